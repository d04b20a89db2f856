// Items in the main window: replacing an edited item, the drawing-tool commands, placing the
// pending item and pasted items, deleting the selection and the property-dialog dispatch.
#include "mainwindow.h"

#include "additemtoscence.h"
#include "arcdlg.h"
#include "arcgendlg.h"
#include "deletecommand.h"
#include "itemcloner.h"
#include "itemdatakey.h"
#include "itemdialogrun.h"
#include "itemmodifier.h"
#include "itemtypeid.h"
#include "mainwindowservices.h"
#include "modifybaseitemcommand.h"
#include "modifyitemcommand.h"
#include "openeditem.h"
#include "pastecommand.h"
#include "qitemgroup.h"
#include "qlinedlg.h"
#include "qrectdlg.h"
#include "qroundedrect.h"
#include "roundedrectdlg.h"
#include "roundedrectgendlg.h"
#include "switchdlg.h"
#include "switchitem.h"
#include "tvndrawitembase.h"
#include "tvndrawscene.h"
#include "tvndrawtool.h"
#include "mygraphicsview.h"
#include "ui_mainwindow.h"

#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace {

// The dialog edits a copy; an accepted copy takes the shape's place as one undo step, a
// rejected one is freed.
template <class Dialog>
void editShapeCopy(MainWindow *window, QGraphicsItem *item)
{
    TvnDrawScene *scene = window->currentDrawScene();
    QGraphicsItem *copy = nullptr;
    ItemCloner().cloneItem(copy, item);
    if (!scene || !copy) {
        delete copy;
        return;
    }
    Dialog dlg(copy, window);
    if (window->runDialog(&dlg) == QDialog::Accepted)
        window->m_pUndoStack->push(new ModifyBaseItemCommand(scene, item, copy));
    else
        delete copy;
}

// The dialog's page edits its own copy, which the dialog keeps; an accepted one is put in
// place through replaceItem.
template <class Dialog>
void editShapeInPage(MainWindow *window, QGraphicsItem *item)
{
    Dialog dlg(item, window);
    if (window->runDialog(&dlg) == QDialog::Accepted)
        window->replaceItem(item, dlg.m_pGenDlg->m_pPreviewItem);
}

int itemKind(QGraphicsItem *item)
{
    return item && item->type() == ItemGroupType ? static_cast<QItemGroup *>(item)->getItemKind() : 0;
}

// A chart whose look keeps its proportions (meter, donut, the pie shapes of the bar chart).
bool keepsProportions(QGraphicsItem *item)
{
    TvnDrawItemBase *base = TvnDrawScene::drawBase(item);
    return itemKind(item) == 11 && base && base->keepsRatioOnResize();
}

template <std::size_t N>
bool oneOf(int value, const int (&list)[N])
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

} // namespace

void MainWindow::replaceItem(QGraphicsItem *oldItem, QGraphicsItem *newItem)
{
    TvnDrawScene *scene = currentDrawScene();
    // A dialog that gives back no item leaves the user's item as it is: taking it away here
    // would lose it with no undo step.
    if (!oldItem || !newItem || !scene)
        return;
    const QRectF oldRect = oldItem->sceneBoundingRect();
    const double W = oldRect.width();
    const double H = oldRect.height();

    QGraphicsItem *copy = nullptr;
    ItemCloner().cloneItem(copy, newItem);
    if (!copy)
        return;
    // The item as its record holds it, for an OK that changed nothing.
    OpenedItem asRead;
    asRead.keep(oldItem, true);
    const int tag = oldItem->data(ItemTagKey).toInt();
    const int kind = itemKind(oldItem);
    const int oldType = oldItem->type();
    // The item keeps the number its placement gave it: many dialogs build their item afresh,
    // numbered 0, and the text list and its export would no longer tell the items apart.
    TvnDrawItemBase *oldBase = TvnDrawScene::drawBase(oldItem);
    TvnDrawItemBase *copyBase = TvnDrawScene::drawBase(copy);
    if (oldBase && copyBase)
        copyBase->m_itemId = oldBase->m_itemId;

    ItemModifier modifier(copy);
    if (tag == 120) {
        modifier.setWidth(39);
        modifier.setHeight(39);
    } else if (tag == 115) {
        // keeps its size
    } else if (tag == 36 || tag == 102) {
        const QRectF r = copy->sceneBoundingRect();
        modifier.setWidth(W);
        if (r.width() != 0)
            modifier.setHeight(W * r.height() / r.width());
    } else if (kind == 11) {
        const QRectF r = copy->boundingRect();
        if (keepsProportions(copy) && r.height() != 0) {
            const double ratio = r.width() / r.height();
            if (std::fabs(W) > std::fabs(H)) {
                modifier.setWidth(W);
                modifier.setHeight(std::fabs(W / ratio));
            } else {
                modifier.setHeight(H);
                modifier.setWidth(std::fabs(H * ratio));
            }
        } else {
            modifier.setWidth(W);
            modifier.setHeight(H);
        }
    } else if (oldType == RoundedRectType) {
        // The copy keeps its size; the old one is cut to whole numbers so that an undo brings it
        // back with those.
        QRoundedRect *old = static_cast<QRoundedRect *>(oldItem);
        old->setWidth(std::trunc(old->getWidth()));
        old->setHeight(std::trunc(old->getHeight()));
    } else {
        // A copy the size of the old item is left as it is: scaling it by one would still move
        // its stored numbers in their last digits.
        const QRectF r = copy->sceneBoundingRect();
        if (!qFuzzyCompare(r.width(), W))
            modifier.setWidth(W);
        if (!qFuzzyCompare(copy->sceneBoundingRect().height(), H))
            modifier.setHeight(H);
    }

    if (oldType == SimpleTextItemType || oldType == ArcItemType || tag == 107)
        oldItem->hide();
    scene->removeItemEx(oldItem);

    static const int kPlacedTags[] = {30,  31,  32,  34,  36,  40,  100, 101, 102, 103, 105, 106,
                                      108, 109, 110, 111, 112, 114, 116, 119, 150, 151, 152};
    static const int kPlacedKinds[] = {11, 12, 14, 15, 16, 17, 18, 20, 21, 24, 25, 27, 28, 29, 30, 31, 32,
                                       33, 34, 35, 36, 37, 39, 40, 42, 43, 44, 45, 46, 47, 50, 52, 113};
    const bool place = oneOf(tag, kPlacedTags) || oldType == SimpleTextItemType || oldType == RoundedRectType
        || oldType == ArcItemType || oneOf(kind, kPlacedKinds);
    if (place) {
        const QPointF b = copy->boundingRect().topLeft();
        copy->setPos(oldRect.left() - b.x(), oldRect.top() - b.y());
    }
    if (g_mainServices)
        g_mainServices->fitItemPictures(copy);
    // Drawn to a preview and scaled back, an item stores other numbers for the same look in their
    // last digits, anew on every OK once its numbers are not whole (a turned project's are not):
    // an OK that changed nothing puts back the item as it was read.
    if (asRead.storesAsKept(oldItem) && (asRead.storesNearly(newItem) || asRead.storesNearly(copy))) {
        delete copy;
        copy = asRead.release();
    }
    copy->setFlag(QGraphicsItem::ItemIsMovable, bool(oldItem->flags() & QGraphicsItem::ItemIsMovable));
    copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
    if (!place && tag == 120 && copy->type() == ItemGroupType) {
        if (TvnDrawItemBase *base = TvnDrawScene::drawBase(copy))
            base->m_bHandlesEnabled = false;
    }
    copy->setSelected(true);
    m_pUndoStack->push(new ModifyItemCommand(oldItem, copy, scene, QString(), nullptr));
}

// --- Drawing tools ---------------------------------------------------------------------------

void MainWindow::chooseDrawingTool(int shape, bool checkCompile)
{
    if (checkCompile && m_bCompiling)
        return;
    if (!g_drawingBusy)
        g_currentShapeId = shape;
    // The keys that end the drawing (Escape, Control+Z) go to the scene only while its view
    // holds the focus, not the toolbox button that chose the tool.
    if (m_sceneView) {
        m_sceneView->activateWindow();
        m_sceneView->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::OnDrawEllipse() { chooseDrawingTool(1, true); }
void MainWindow::OnDrawRect() { chooseDrawingTool(2, true); }
void MainWindow::OnDrawLine() { chooseDrawingTool(3, true); }
void MainWindow::OnDrawPolygon() { chooseDrawingTool(4, true); }
void MainWindow::OnDrawFoldLine() { chooseDrawingTool(5, true); }
void MainWindow::OnDrawFreeLine() { chooseDrawingTool(6, true); }
void MainWindow::onDrawBlightCircle() { chooseDrawingTool(7, true); }
void MainWindow::OnCreateRoundedRect() { chooseDrawingTool(16, false); }
void MainWindow::OnCreateArc() { chooseDrawingTool(17, false); }

// --- Placing and deleting --------------------------------------------------------------------

void MainWindow::AddItemToScene()
{
    if (m_pendingItem && g_currentShapeId == 32)
        placeNewItem(m_pendingItem);
    finishPlacement();
}

void MainWindow::finishPlacement()
{
    TvnDrawScene *scene = currentDrawScene();
    if (!scene)
        return;
    if (!scene->m_pasteItems.isEmpty() && !m_pendingItem && g_currentShapeId == 32)
        placeNewItem(nullptr);
    scene->m_bPastePlacing = false;
    // Copies of an abandoned paste never joined the scene and nothing else holds them.
    for (QGraphicsItem *copy : std::as_const(scene->m_pasteItems)) {
        if (!copy->scene())
            delete copy;
    }
    scene->m_pasteItems.clear();
}

void MainWindow::placeNewItem(QGraphicsItem *item)
{
    TvnDrawScene *scene = currentDrawScene();
    if (!scene)
        return;
    double w = std::fabs(scene->m_releasePos.x() - scene->m_pressPos.x());
    double h = std::fabs(scene->m_releasePos.y() - scene->m_pressPos.y());
    const double left = qMin(scene->m_releasePos.x(), scene->m_pressPos.x());
    const double top = qMin(scene->m_releasePos.y(), scene->m_pressPos.y());
    if (w < 10 && h < 10)
        w = h = 40;
    scene->clearSelection();

    if (!item) {
        item = placePastedItems();
        if (!item)
            return;
    } else {
        const int tag = item->data(ItemTagKey).toInt();
        if (tag == 198) {
            ItemModifier modifier(item);
            modifier.setWidth(w);
            modifier.setHeight(h);
            scene->addItemEx(item, -1);
            item->setPos(scene->m_pressPos - item->boundingRect().topLeft());
            item->setFlag(QGraphicsItem::ItemIsMovable, true);
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
            item->setSelected(true);
            m_pendingItem = nullptr;
            m_pUndoStack->push(new addItemToScence(scene, item, true));
            return;
        }
        if (item->type() == ItemGroupType) {
            const QRectF r = item->boundingRect();
            if (keepsProportions(item) && r.height() > 0) {
                const double ratio = r.width() / r.height();
                if (w <= h)
                    w = ratio * h;
                else
                    h = w / ratio;
            }
            ItemModifier modifier(item);
            modifier.setWidth(w);
            modifier.setHeight(h);
        }
        // A placed item is numbered as a drawn shape is: the text list and the id services
        // tell the items apart by it.
        if (TvnDrawItemBase *base = TvnDrawScene::drawBase(item))
            base->m_itemId = newItemId();
        scene->addItemEx(item, -1);
        item->setPos(QPointF(left, top) - item->boundingRect().topLeft());
        if (g_mainServices)
            g_mainServices->addItemToTree(item);
        if (tag == 120 && item->type() == ItemGroupType) {
            if (TvnDrawItemBase *base = TvnDrawScene::drawBase(item))
                base->m_bHandlesEnabled = false;
        }
        m_pUndoStack->push(new addItemToScence(scene, item, true));
    }
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setSelected(true);
    m_pendingItem = nullptr;
}

QGraphicsItem *MainWindow::placePastedItems()
{
    TvnDrawScene *scene = currentDrawScene();
    if (!scene)
        return nullptr;
    const QList<QGraphicsItem *> placed = scene->m_pasteItems;
    const QList<QGraphicsItem *> sources = scene->m_pasteSources;
    const QPointF anchor = scene->m_pressPos;
    if (placed.isEmpty())
        return nullptr;
    if (placed.size() == 1) {
        QGraphicsItem *item = placed.first();
        scene->renewItemId(item);
        scene->addItemEx(item, -1);
        if (g_mainServices)
            g_mainServices->addItemToTree(item);
        item->setPos(anchor - item->boundingRect().topLeft());
        item->setSelected(true);
        m_pUndoStack->push(new pasteCommand(scene, {item}, true));
        return item;
    }
    for (QGraphicsItem *item : placed) {
        scene->renewItemId(item);
        scene->addItemEx(item, -1);
        if (g_mainServices)
            g_mainServices->addItemToTree(item);
    }
    QVector<QRectF> rects;
    double minX = 0;
    double minY = 0;
    for (int i = 0; i < sources.size(); ++i) {
        const QRectF r = getItemRect(sources.at(i));
        rects.append(r);
        if (i == 0 || r.x() < minX)
            minX = i == 0 ? r.x() : qMin(minX, r.x());
        if (i == 0 || r.y() < minY)
            minY = i == 0 ? r.y() : qMin(minY, r.y());
    }
    for (int i = 0; i < placed.size(); ++i) {
        QGraphicsItem *item = placed.at(i);
        const QRectF r = i < rects.size() ? rects.at(i) : QRectF(minX, minY, 0, 0);
        const QPointF b = item->boundingRect().topLeft();
        item->setPos(anchor.x() + r.x() - minX - b.x(), anchor.y() + r.y() - minY - b.y());
        item->setSelected(true);
    }
    m_pUndoStack->push(new pasteCommand(scene, placed, true));
    return nullptr;
}

void MainWindow::OnDeleteItem()
{
    if (m_bCompiling)
        return;
    TvnDrawScene *scene = currentDrawScene();
    if (!scene || scene->selectedItems().isEmpty())
        return;
    m_pUndoStack->push(new DeleteCommand(scene));
    if (itemCountField)
        itemCountField->setText(QString::number(scene->TopItems().size()));
}

// --- Property dialogs ------------------------------------------------------------------------

void MainWindow::SlotItemDBClick(QGraphicsItem *item)
{
    if (m_bCompiling || !item)
        return;
    if (item->type() == ItemGroupType)
        openItemDialogByKind(item);
    else
        openShapeDialog(item);
}

// The property dialogs come with their item families; a kind or shape whose dialog is not part
// of the editor yet opens nothing.
void MainWindow::openItemDialogByKind(QGraphicsItem *item)
{
    if (!item || item->type() != ItemGroupType)
        return;
    switch (itemKind(item)) {
    case KIND_CHART: modifychartdlg(item); break;
    case KIND_SWITCH: modifybitbtndlg(item); break;
    case KIND_DROPDOWN: modifyDropListdlg(item); break;
    case KIND_MOVE_TRACK: modifyMoveTrackdlg(item); break;
    case KIND_QR_CODE: modifyQRcodedlg(item); break;
    case KIND_DATA_GROUP: modifyDataGroupdlg(item); break;
    case KIND_TREND: modifytrendchartdlg(item); break;
    case KIND_XY_TREND: modifyXYtrenddlg(item); break;
    case KIND_HIS_DATA: editHistoryDataShow(item); break;
    case KIND_HIS_TREND: editHisTrendDisplay(item); break;
    case KIND_NUMERIC:
    case KIND_ASCII:
    case KIND_DATETIME: modifyvaluedlg(item); break;
    case KIND_PICTURE: modifyimagedlg(item); break;
    case KIND_FLOW_BLOCK: modifyflowblockdlg(item); break;
    case KIND_STATIC_TEXT: modifystatictextdlg(item); break;
    case KIND_SCALE: modifyScalesdlg(item); break;
    case KIND_GIF: modifystaticpicturedlg(item); break;
    case KIND_TABLE: modifyTabledlg(item); break;
    case KIND_ALARM: modifyalarmcontroldlg(item); break;
    case KIND_HIS_ALARM: modifyhisalarmdlg(item); break;
    case KIND_MESSAGE: modifymsgdisplaydlg(item); break;
    case KIND_ALARM_BAR: modifydynalarmbardlg(item); break;
    case KIND_MULTI_BUTTON: modifyMFbtndlg(item); break;
    default: break;
    }
}

void MainWindow::modifybitbtndlg(QGraphicsItem *item)
{
    modifyByDialog<SwitchDlg>(this, item, &SwitchDlg::item);
}

void MainWindow::modifyRoundedRectdlg(QGraphicsItem *item)
{
    editShapeInPage<RoundedRectDlg>(this, item);
}

void MainWindow::modifyArcdlg(QGraphicsItem *item)
{
    editShapeInPage<ArcDlg>(this, item);
}

void MainWindow::createbitbtndlg()
{
    createByDialog<SwitchDlg>(this, &SwitchDlg::item);
}

void MainWindow::keepAsPending(int dialogResult, QGraphicsItem *made)
{
    if (dialogResult == QDialog::Accepted && made) {
        QGraphicsItem *copy = nullptr;
        ItemCloner().cloneItem(copy, made);
        delete m_pendingItem;
        m_pendingItem = copy;
        g_currentShapeId = copy ? 32 : 0;
        // The click that places the item goes to the drawing view: it must be active again
        // once the dialog is gone, or the scene ignores that first click. It takes the focus
        // too, so that Escape ends the placing, not the toolbox button that opened the dialog.
        if (m_sceneView) {
            m_sceneView->activateWindow();
            m_sceneView->setFocus(Qt::OtherFocusReason);
        }
    } else {
        // A cancelled dialog ends the placing: an item set up before it waits unplaced until
        // the next accepted dialog replaces it.
        g_currentShapeId = 0;
    }
}

void MainWindow::editRectShape(QGraphicsItem *item)
{
    editShapeCopy<QRectDlg>(this, item);
}

void MainWindow::editLineShape(QGraphicsItem *item)
{
    editShapeCopy<QLineDlg>(this, item);
}

void MainWindow::openShapeDialog(QGraphicsItem *item)
{
    if (!item)
        return;
    switch (item->type()) {
    case RectItemType:
    case ElipseItemType:
    case PolygonItemType:
    case RectBasicItemType:
    case ElipseBasicItemType:
    case PolygonBasicItemType:
        editRectShape(item);
        return;
    case LineItemType:
    case FoldLineItemType:
    case FreeLineItemType:
    case LineCircleItemType:
    case LineBasicItemType:
    case FoldLineBasicItemType:
    case FreeLineBasicItemType:
    case LineCircleBasicItemType:
        editLineShape(item);
        return;
    case RoundedRectType:
    case RoundedRectBasicType:
        modifyRoundedRectdlg(item);
        return;
    case ArcItemType:
    case ArcBasicItemType:
        modifyArcdlg(item);
        return;
    default:
        break;
    }
    openItemDialogByKind(item);
}

// --- Wiring ----------------------------------------------------------------------------------

void MainWindow::connectEditingCommands()
{
    // Connected by signature, as the rest of the form is.
    struct Wire {
        const char *sender;
        const char *slot;
    };
    static const Wire wires[] = {
        {"action_checkall", SLOT(SlecetALL())},
        {"action_rect", SLOT(OnDrawRect())},
        {"action_line", SLOT(OnDrawLine())},
        {"action_ellipse", SLOT(OnDrawEllipse())},
        {"action_polygon", SLOT(OnDrawPolygon())},
        {"action_foldline", SLOT(OnDrawFoldLine())},
        {"action_freeline", SLOT(OnDrawFreeLine())},
        {"action_blight_circle", SLOT(onDrawBlightCircle())},
        {"action_RoundedRect", SLOT(OnCreateRoundedRect())},
        {"action_ArcItem", SLOT(OnCreateArc())},
        {"btn_rect", SLOT(OnDrawRect())},
        {"btn_line", SLOT(OnDrawLine())},
        {"btn_elipse", SLOT(OnDrawEllipse())},
        {"btn_polygon", SLOT(OnDrawPolygon())},
        {"btn_foldline", SLOT(OnDrawFoldLine())},
        {"btn_freeline", SLOT(OnDrawFreeLine())},
        {"btn_linecycle", SLOT(onDrawBlightCircle())},
        {"btn_roundrect", SLOT(OnCreateRoundedRect())},
        {"btn_arc", SLOT(OnCreateArc())},
        {"action_bitbutton", SLOT(createbitbtndlg())},
        {"btn_switch", SLOT(createbitbtndlg())},
        {"action_chart", SLOT(createchart())},
        {"graphicsitem", SLOT(createchart())},
        {"btn_metre", SLOT(createchart())},
        {"action_text", SLOT(onDrawText())},
        {"btn_text", SLOT(onDrawText())},
        {"action_mark", SLOT(OnCreateScales())},
        {"btn_scale", SLOT(OnCreateScales())},
        {"action_value", SLOT(createvalue())},
        {"btn_dataDisplay", SLOT(createvalue())},
        {"dataplay", SLOT(createvalue())},
        {"action_image", SLOT(createimage())},
        {"pictruedisplay", SLOT(createimage())},
        {"btn_picture", SLOT(createimage())},
        {"action_flow_block", SLOT(createflowblock())},
        {"btn_flow", SLOT(createflowblock())},
        {"action_droplist", SLOT(createDropListdlg())},
        {"btn_droplist", SLOT(createDropListdlg())},
        {"action_GIFoutput", SLOT(createstaticpicturedlg())},
        {"btn_gif", SLOT(createstaticpicturedlg())},
        {"action_table", SLOT(OnCreateTable())},
        {"btn_table", SLOT(OnCreateTable())},
        {"action_moveTrack", SLOT(createMoveTrack())},
        {"btn_moveTrack", SLOT(createMoveTrack())},
        {"action_qrcode", SLOT(createQRcode())},
        {"btn_qrcode", SLOT(createQRcode())},
        {"action_arlamcontrol", SLOT(createalarmcontroldlg())},
        {"btn_alarmDisplay", SLOT(createalarmcontroldlg())},
        {"action_histotyarlarm", SLOT(createhisalarm())},
        {"btn_hisalarmDisplay", SLOT(createhisalarm())},
        {"action_historyrecord", SLOT(createhisrecord())},
        {"btn_hisdataDisplay", SLOT(createhisrecord())},
        {"action_messagedisplay", SLOT(createmsgdisplay())},
        {"btn_messageDisplay", SLOT(createmsgdisplay())},
        {"action_dynamicarlarm", SLOT(createdynalarmbar())},
        {"btn_alarmbar", SLOT(createdynalarmbar())},
        {"action_MFbtn", SLOT(createMFbtndlg())},
        {"btn_MF", SLOT(createMFbtndlg())},
        {"action_dataGroup", SLOT(createDataGroupdlg())},
        {"btn_dataGroup", SLOT(createDataGroupdlg())},
        {"action_trendchart", SLOT(createtrendchartdlg())},
        {"btn_trend", SLOT(createtrendchartdlg())},
        {"action_X_Y", SLOT(createXYtrend())},
        {"btn_XYtrend", SLOT(createXYtrend())},
        {"action_DatagroupDisplay", SLOT(createHisTrenddlg())},
        {"action_reverse_selection", SLOT(Reverse_selection())},
        {"action_group", SLOT(OnGroupItem())},
        {"action_split", SLOT(OnDisGroupItem())},
        {"action_delete", SLOT(OnDeleteItem())},
        {"action_copy", SLOT(OnCopyItem())},
        {"action_paste", SLOT(OnPasteItem())},
        {"action_lock", SLOT(OnLockItem())},
        {"action_delock", SLOT(OnUnLockItem())},
        {"action_widthsame", SLOT(onWidthSame())},
        {"action_heightsame", SLOT(onHeightSame())},
        {"action_widthheightsame", SLOT(onWidthHeightSame())},
        {"action_right", SLOT(OnSetRight())},
        {"action_left", SLOT(OnSetLeft())},
        {"action_top", SLOT(OnSetTop())},
        {"action_under", SLOT(OnSetButtom())},
        {"action_hcenter", SLOT(OnSetHCenter())},
        {"action_vcenter", SLOT(OnSetVCenter())},
        {"action_horizontal", SLOT(OnSetHSpacingAlign())},
        {"action_vertcal", SLOT(OnSetVSpacingAlign())},
        {"action_grid", SLOT(OnSetSceneGrid())},
        {"action_h", SLOT(OnSetHMirror())},
        {"action_v", SLOT(OnSetVMirror())},
        {"action_cut", SLOT(OnCutItem())},
        // The layer commands are connected by their names when the form is set up.
        {"action_bringtop", nullptr},
        {"action_sengtoback", nullptr},
        {"action_bringforward", nullptr},
        {"action_bringback", nullptr},
    };
    for (const Wire &w : wires) {
        QObject *sender = findChild<QObject *>(QLatin1String(w.sender));
        if (QAction *action = qobject_cast<QAction *>(sender)) {
            if (w.slot)
                connect(action, SIGNAL(triggered()), this, w.slot);
            waiting_actions.removeAll(action);
        } else if (QPushButton *button = qobject_cast<QPushButton *>(sender)) {
            connect(button, SIGNAL(clicked()), this, w.slot);
            button->setEnabled(true);
        }
    }

    // The arrange menus: the command of the button's face, then the entries in menu order.
    struct MenuWire {
        QMenu *menu;
        void (MainWindow::*face)();
        QVector<void (MainWindow::*)()> entries;
    };
    const MenuWire menus[] = {
        {m_spacingMenu, &MainWindow::onWidthHeightSame,
                       {&MainWindow::onWidthSame, &MainWindow::onHeightSame, &MainWindow::onWidthHeightSame,
                        &MainWindow::OnSetHSpacingAlign, &MainWindow::OnSetVSpacingAlign}},
        {m_alignMenu, &MainWindow::OnSetLeft,
                     {&MainWindow::OnSetLeft, &MainWindow::OnSetRight, &MainWindow::OnSetTop,
                      &MainWindow::OnSetButtom, &MainWindow::OnSetHCenter, &MainWindow::OnSetVCenter}},
        {m_layerMenu, &MainWindow::on_action_bringtop_triggered,
                     {&MainWindow::on_action_bringtop_triggered, &MainWindow::on_action_sengtoback_triggered,
                      &MainWindow::on_action_bringforward_triggered, &MainWindow::on_action_bringback_triggered}},
    };
    for (const MenuWire &m : menus) {
        if (!m.menu)
            continue;
        const QList<QAction *> entries = m.menu->actions();
        for (int i = 0; i < entries.size() && i < m.entries.size(); ++i) {
            connect(entries.at(i), &QAction::triggered, this, m.entries.at(i));
            waiting_actions.removeAll(entries.at(i));
            entries.at(i)->setEnabled(true);
        }
        // A click on the toolbar button's face triggers the menu's own action; only its arrow
        // opens the entries.
        connect(m.menu->menuAction(), &QAction::triggered, this, m.face);
        waiting_actions.removeAll(m.menu->menuAction());
    }
    arrangeMenus();
}
