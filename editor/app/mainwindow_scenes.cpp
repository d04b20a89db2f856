// The screens' scenes in the main window: the view, the grid, the screen numbers after a delete,
// the template scenes, the scene edits and selection commands that become undo steps, the
// status bar's geometry fields and the language and state preview of items.
#include "mainwindow.h"

#include "aboutdlg.h"
#include "addscenecommand.h"
#include "addwindowcommand.h"
#include "aligncommand.h"
#include "bringbottomcommand.h"
#include "bringtopcommand.h"
#include "deletescenecommand.h"
#include "deletewindowcommand.h"
#include "disgroupcommand.h"
#include "groupcommand.h"
#include "itemcloner.h"
#include "itemdatakey.h"
#include "itemmodifier.h"
#include "itemtypeid.h"
#include "kindnamelabel.h"
#include "language.h"
#include "lineitemcommand.h"
#include "mainwindowbinding.h"
#include "midifylogo.h"
#include "movescommand.h"
#include "msgoutput.h"
#include "mygraphicsview.h"
#include "mytreewidget.h"
#include "polygonitemcommand.h"
#include "projectfile.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "qcopyscreendlg.h"
#include "qcopywindowdlg.h"
#include "qnewwindowdlg.h"
#include "qtreectrlnewscreendlg.h"
#include "openingclick.h"
#include "recentprojectlist.h"
#include "sceneidentity.h"
#include "scenelistedit.h"
#include "qitemgroup.h"
#include "qroundedrect.h"
#include "sizecommand.h"
#include "sysparameter.h"
#include "tvndrawitembase.h"
#include "tvndrawscene.h"
#include "ui_mainwindow.h"
#include "zvaluedownchangecommand.h"
#include "zvalueupchangecommand.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Relative equality of two sizes, as the undo framework's geometry commands compare them.
bool sameLength(double a, double b)
{
    // The tolerance scales with the smaller value: for 100 and 100.00000000005 the gap of 5e-11 is
    // under 1e-10, so they count as equal. When one side is 0 the tolerance is 0 too, and just an
    // exact 0 on the other side matches.
    return std::fabs(a - b) <= 1e-12 * qMin(std::fabs(a), std::fabs(b));
}

// A group's own copy leaves its members' names, tags and id lists behind. Each copied member
// takes them from the source member it was made from: the copy keeps the members' order and
// type, and skips only members it could not copy.
void carryMemberData(QGraphicsItem *source, QGraphicsItem *copy)
{
    const QList<QGraphicsItem *> from = source->childItems();
    const QList<QGraphicsItem *> made = copy->childItems();
    // Both lists are walked once, with s as the next unused source member. With source types rect,
    // line, polygon and a copy holding rect, polygon, the second copied member steps over the line
    // and pairs with the polygon. A copied member with no source of its type left ends the walk,
    // and the later ones keep what they have.
    int s = 0;
    for (QGraphicsItem *member : made) {
        while (s < from.size() && from.at(s)->type() != member->type())
            ++s;
        if (s == from.size())
            return;
        QGraphicsItem *origin = from.at(s++);
        member->setData(ItemIdListKey, origin->data(ItemIdListKey));
        member->setData(ItemTagKey, origin->data(ItemTagKey));
        member->setData(ItemNameKey, origin->data(ItemNameKey));
        // A nested group has members of its own, which lose their data in the same way, so the
        // pairing goes down level by level.
        if (member->type() == ItemGroupType)
            carryMemberData(origin, member);
    }
}

// Selects what meets the scene's page (0, 0, width, height) and nothing else.
void selectPage(TvnDrawScene *scene)
{
    // setSelectionArea replaces the current selection and picks only items whose ItemIsSelectable
    // flag is set. Reverse_selection and selectAllInScene both depend on that. The area starts at
    // 0, 0 whatever the origin of the scene rectangle is; just its width and height are used.
    QPainterPath area;
    area.addRect(0, 0, scene->sceneRect().width(), scene->sceneRect().height());
    scene->setSelectionArea(area);
}

// Locks (not movable) or unlocks the selection; the lock marks follow.
void setSelectionMovable(TvnDrawScene *scene, bool movable)
{
    // The slots pass currentDrawScene() straight in, so null is a normal argument here. The lock
    // is nothing more than the cleared ItemIsMovable flag, and this function puts no step on the
    // undo stack.
    if (!scene)
        return;
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    for (QGraphicsItem *item : selected)
        item->setFlag(QGraphicsItem::ItemIsMovable, movable);
    scene->refreshHandles(false);
}

} // namespace

// Every command slot uses this as its test for an open project: an index outside the list gives
// null. The index alone is no proof, because fixStartScreenAfterDelete leaves it at 0 with an
// empty list. An entry of the list may itself be null, so callers check the result and not the
// index.
TvnDrawScene *MainWindow::currentDrawScene() const
{
    if (m_nCurScene < 0 || m_nCurScene >= m_sceneList.size())
        return nullptr;
    return m_sceneList.at(m_nCurScene);
}

void MainWindow::showInView(TvnDrawScene *scene)
{
    // The layout and the view are made on the first call and reused for every later scene, so
    // switching scenes keeps the view's settings and scroll bars. The other methods test
    // m_sceneView for null because they can run before this one has.
    if (!m_pViewLayout)
        m_pViewLayout = new QVBoxLayout;
    if (!m_sceneView)
        m_sceneView = new myGraphicsView;
    // A scene rectangle set on the view replaces the scene's own for scrolling, so the scroll
    // range is the same for a small window as for a full screen.
    m_sceneView->setSceneRect(0, 0, 1920, 1080);
    m_sceneView->setScene(scene);
    m_sceneView->setDragMode(QGraphicsView::RubberBandDrag);
    m_sceneView->setMouseTracking(true);
    m_sceneView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    arrangeDrawingArea();
    // This runs again for each attached scene. Qt moves a filter that is already installed to the
    // front instead of adding it twice, so the events are still filtered once.
    m_sceneView->verticalScrollBar()->installEventFilter(this);
    screen_view_flag = false;
}

// Call this once per scene. The connections without UniqueConnection would double on a second
// call, and one drag would then push two MovesCommands. The scene should already be in
// m_sceneList, because applySceneGrid at the end walks that list; newWindowScene appends first for
// this reason.
void MainWindow::attachScene(TvnDrawScene *scene)
{
    if (!scene)
        return;
    showInView(scene);

    connect(scene, &TvnDrawScene::DoubleClickItem, this, &MainWindow::SlotItemDBClick);
    // Slots run in the order they were connected, so the status fields and actions are brought in
    // line with the selection before AddItemToScene handles the same click.
    connect(scene, &TvnDrawScene::SingleClickItem, this, &MainWindow::OnSingleClickItem);
    connect(scene, &TvnDrawScene::SingleClickItem, this, &MainWindow::AddItemToScene);
    connect(scene, &TvnDrawScene::itemResize, this, &MainWindow::itemResize);
    connect(scene, &TvnDrawScene::Messageout, this, &MainWindow::MessageOutEx, Qt::UniqueConnection);
    connect(scene, &TvnDrawScene::itemsMoved, this, &MainWindow::itemsMoved);
    // A point drag of a line or polygon on a scene made since the project was opened leaves no
    // undo step, but the project has changed all the same: unmarked, closing would not ask to
    // save and the drag would be lost.
    connect(scene, &TvnDrawScene::lineItemDrag, this, &MainWindow::setModified, Qt::UniqueConnection);
    connect(scene, &TvnDrawScene::polygonDrag, this, &MainWindow::setModified, Qt::UniqueConnection);
    setUnifiedTitleAndToolBarOnMac(true);
    applySceneGrid();
}

void MainWindow::OnSetSceneGrid()
{
    grid_visible = !grid_visible;
    applySceneGrid();
}

// The grid is the fill pattern of each scene's background brush. Taking the existing brush and
// changing just its style keeps the colour, so switching the grid off and on again brings it back
// as it was. All scenes are updated at once, so changing the shown scene needs no grid work.
void MainWindow::applySceneGrid()
{
    for (TvnDrawScene *scene : std::as_const(m_sceneList)) {
        if (!scene)
            continue;
        QBrush brush = scene->backgroundBrush();
        brush.setStyle(grid_visible ? Qt::Dense7Pattern : Qt::NoBrush);
        scene->setBackgroundBrush(brush);
    }
}

// Call this after the scene has left m_sceneList but while m_nCurScene still holds its old index,
// since that index is read as the removed one. Both the three stored scene references and the
// current index are then brought in line with the shortened list.
void MainWindow::fixStartScreenAfterDelete()
{
    const int removed = m_nCurScene;
    const int left = m_sceneList.size();
    if (m_pSysParameter) {
        int firstScreen = -1;
        for (int i = 0; i < left; ++i) {
            if (m_sceneList.at(i) && m_sceneList.at(i)->m_kind == 0) {
                firstScreen = i;
                break;
            }
        }
        // References behind the removed scene move up by one, the one that named it goes to the
        // first screen, and lower ones stay. With scene 2 removed, 3 becomes 2, 2 becomes
        // firstScreen and 1 is unchanged. firstScreen was searched in the shortened list, so it
        // needs no shift of its own.
        for (qint8 *number : {&m_pSysParameter->options.screenRefA, &m_pSysParameter->options.screenRefB, &m_pSysParameter->options.screenRefC}) {
            if (*number > removed)
                --*number;
            else if (*number == removed)
                *number = qint8(firstScreen < 0 ? 0 : firstScreen); // no screen left: the first scene
        }
    }
    // If the last scene was removed, the one before it becomes current. Otherwise the index can
    // stay, because the following scene has moved into that place: removing 1 of 0, 1, 2 leaves
    // the former 2 at index 1. An empty list gives -1 here, which the next test catches.
    if (removed >= left)
        m_nCurScene = left - 1;
    if (m_nCurScene < 0) {
        // Nothing left to show.
        m_nCurScene = 0;
        return;
    }
    if (m_sceneView)
        m_sceneView->setScene(m_sceneList.at(m_nCurScene));
}

// Nothing is left selected when this returns. The selection just serves to collect the items on
// the page of a template scene, which are then fixed in place and deselected one by one. They stay
// selectable, so that a click or a later call can still find them.
void MainWindow::selectAllInScene(int templateIndex)
{
    if (templateIndex < 0 || templateIndex >= m_templateScenes.size() || !m_templateScenes.at(templateIndex))
        return;
    TvnDrawScene *scene = m_templateScenes.at(templateIndex);
    selectPage(scene);
    static const int kNoLockTypes[] = {RectItemType, ElipseItemType, LineItemType, PolygonItemType,
                                       FoldLineItemType, FreeLineItemType, QGraphicsItem::UserType + 22,
                                       ItemGroupType, LineCircleItemType, RoundedRectType, ArcItemType};
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    for (QGraphicsItem *item : selected) {
        item->setFlag(QGraphicsItem::ItemIsMovable, false);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(false);
        // An item that cannot be moved counts as locked, so for these types the lock mark is
        // switched off explicitly. drawBase can give null, hence the test.
        if (std::find(std::begin(kNoLockTypes), std::end(kNoLockTypes), item->type()) != std::end(kNoLockTypes)) {
            if (TvnDrawItemBase *base = TvnDrawScene::drawBase(item))
                base->setShowLock(false);
        }
    }
}

// The reference has the form "index-rest". The part before the first dash chooses the template
// scene, while the whole text has to equal the item's name: "3-Lamp" looks in template scene 3 for
// an item named "3-Lamp". A text with no number in front gives null.
QGraphicsItem *MainWindow::findTemplateItem(const QString &reference)
{
    const QStringList parts = reference.split(QLatin1Char('-'));
    if (reference.isEmpty() || m_templateScenes.isEmpty())
        return nullptr;
    bool ok = false;
    const int index = parts.first().toInt(&ok);
    if (!ok || index < 0 || index >= m_templateScenes.size() || !m_templateScenes.at(index))
        return nullptr;
    const QList<QGraphicsItem *> items = m_templateScenes.at(index)->TopItems();
    for (QGraphicsItem *item : items) {
        if (item->data(ItemNameKey).toString() == reference) {
            // The caller gets a clone and the template keeps its own item. The clone is not put
            // into a scene here, so placing or deleting it is up to the caller. The pointer starts
            // as null, which is what comes back if the cloner sets nothing.
            QGraphicsItem *copy = nullptr;
            ItemCloner().cloneItem(copy, item);
            return copy;
        }
    }
    return nullptr;
}

// --- Scene edits into undo commands -----------------------------------------------------------

void MainWindow::itemsMoved(TvnDrawScene *scene, QList<QGraphicsItem *> items, QList<QPointF> oldPositions)
{
    // push takes ownership of the command and calls its redo() at once. The drag has already moved
    // the items by then, which is why the scene's signals hand over the old positions and sizes:
    // the items themselves no longer know them.
    m_pUndoStack->push(new MovesCommand(scene, items, oldPositions, nullptr));
}

void MainWindow::itemResize(TvnDrawScene *scene, QGraphicsItem *item, QSizeF oldSize, QPointF oldTopLeft)
{
    m_pUndoStack->push(new SizeCommand(scene, item, oldSize, oldTopLeft));
}

void MainWindow::lineItemchanged(TvnDrawScene *scene, QGraphicsItem *item, QPainterPath oldPath, QPainterPath newPath)
{
    m_pUndoStack->push(new LineItemCommand(scene, item, oldPath, newPath));
}

void MainWindow::polygonchanged(TvnDrawScene *scene, QGraphicsItem *item, QPolygonF oldPolygon, QPolygonF newPolygon)
{
    m_pUndoStack->push(new PolygonItemCommand(scene, item, oldPolygon, newPolygon));
}

// --- Selection commands ----------------------------------------------------------------------
// With no scene (no project open) every one of them does nothing.

void MainWindow::OnCopyItem()
{
    if (TvnDrawScene *scene = currentDrawScene())
        scene->copyItems();
}

void MainWindow::OnCutItem()
{
    if (TvnDrawScene *scene = currentDrawScene())
        scene->cutItems();
}

void MainWindow::OnPasteItem()
{
    if (TvnDrawScene *scene = currentDrawScene())
        scene->pasteItems();
}

void MainWindow::OnSetHMirror()
{
    if (TvnDrawScene *scene = currentDrawScene())
        scene->mirrorItems(1);
}

void MainWindow::OnSetVMirror()
{
    if (TvnDrawScene *scene = currentDrawScene())
        scene->mirrorItems(2);
}

void MainWindow::OnLockItem()
{
    setSelectionMovable(currentDrawScene(), false);
}

void MainWindow::OnUnLockItem()
{
    setSelectionMovable(currentDrawScene(), true);
}

void MainWindow::SlecetALL()
{
    // After the page is selected, one item becomes the reference for the edit flag: the leftmost,
    // and among equal lefts the topmost. For corners (40, 0), (10, 50) and (10, 20) it is the
    // third. On a full tie the earlier item in the list stays.
    TvnDrawScene *scene = currentDrawScene();
    if (!scene)
        return;
    selectPage(scene);
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    QGraphicsItem *reference = nullptr;
    for (QGraphicsItem *item : selected) {
        item->setSelected(true);
        if (!reference) {
            reference = item;
            continue;
        }
        const QRectF r = item->sceneBoundingRect();
        const QRectF best = reference->sceneBoundingRect();
        if (r.left() < best.left() || (r.left() == best.left() && r.top() < best.top()))
            reference = item;
    }
    if (reference) {
        scene->setItemEditFlag(reference, true);
        scene->refreshHandles(true);
    }
}

// The items selected so far are made unselectable, which also deselects them, so selecting the
// whole page picks up exactly the others. Afterwards the flag is given back. The list has to be
// taken before the first change, since selectedItems() shrinks as the flags are cleared.
void MainWindow::Reverse_selection()
{
    TvnDrawScene *scene = currentDrawScene();
    if (!scene)
        return;
    const QList<QGraphicsItem *> before = scene->selectedItems();
    for (QGraphicsItem *item : before)
        item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    selectPage(scene);
    for (QGraphicsItem *item : before)
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
}

void MainWindow::on_action_bringtop_triggered()
{
    if (TvnDrawScene *scene = currentDrawScene())
        m_pUndoStack->push(new bringtopCommand(scene));
}

void MainWindow::on_action_sengtoback_triggered()
{
    if (TvnDrawScene *scene = currentDrawScene())
        m_pUndoStack->push(new bringBottomCommand(scene));
}

void MainWindow::on_action_bringforward_triggered()
{
    if (TvnDrawScene *scene = currentDrawScene())
        m_pUndoStack->push(new zValueUpChangeCommand(scene));
}

void MainWindow::on_action_bringback_triggered()
{
    if (TvnDrawScene *scene = currentDrawScene())
        m_pUndoStack->push(new zValueDownChangeCommand(scene));
}

// Each use expands to a slot that calls one operation of the current scene, or does nothing when
// there is none. The slot names must match the declarations in the class. These slots push no
// command themselves, unlike the size commands below.
#define TVN_ALIGN_SLOT(slot, operation)                                                            \
    void MainWindow::slot()                                                                        \
    {                                                                                              \
        if (TvnDrawScene *scene = currentDrawScene())                                              \
            scene->operation();                                                                    \
    }
TVN_ALIGN_SLOT(OnSetLeft, setLeftAlign)
TVN_ALIGN_SLOT(OnSetRight, setRightAlign)
TVN_ALIGN_SLOT(OnSetTop, setTopAlign)
TVN_ALIGN_SLOT(OnSetButtom, setBottomAlign)
TVN_ALIGN_SLOT(OnSetHCenter, setHCenterAlign)
TVN_ALIGN_SLOT(OnSetVCenter, setVCenterAlign)
TVN_ALIGN_SLOT(OnSetHSpacingAlign, setHSpacingAlign)
TVN_ALIGN_SLOT(OnSetVSpacingAlign, setVSpacingAlign)
#undef TVN_ALIGN_SLOT

void MainWindow::sameSizeCommand(void (TvnDrawScene::*operation)())
{
    TvnDrawScene *scene = currentDrawScene();
    if (!scene)
        return;
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    // One item has nothing to be matched with, so the call ends before an undo step without effect
    // could be pushed.
    if (selected.size() < 2)
        return;
    // The corners and sizes are read before the operation runs, because afterwards the old
    // geometry is gone. Both lists follow the order of the selected items, and AlignCommand gets
    // all three together, so entry i in each must belong to the same item.
    QList<QPointF> corners;
    QList<QSizeF> sizes;
    for (QGraphicsItem *item : selected) {
        const QRectF r = item->sceneBoundingRect();
        corners.append(r.topLeft());
        sizes.append(r.size());
    }
    (scene->*operation)();
    m_pUndoStack->push(new AlignCommand(scene, selected, sizes, corners));
}

void MainWindow::onWidthHeightSame()
{
    sameSizeCommand(&TvnDrawScene::sameWidthHeight);
}

void MainWindow::onHeightSame()
{
    sameSizeCommand(&TvnDrawScene::sameHeight);
}

void MainWindow::onWidthSame()
{
    sameSizeCommand(&TvnDrawScene::sameWidth);
}

void MainWindow::OnGroupItem()
{
    if (m_bCompiling)
        return;
    if (TvnDrawScene *scene = currentDrawScene()) {
        if (scene->selectedItems().size() >= 2)
            m_pUndoStack->push(new groupCommand(scene));
    }
    ui->action_copym->setEnabled(!isWaitingAction(ui->action_copym));
}

void MainWindow::OnDisGroupItem()
{
    if (m_bCompiling)
        return;
    TvnDrawScene *scene = currentDrawScene();
    if (!scene)
        return;
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    // The tag 199 marks a group, as copyCurrentScene sets it on the ones it builds. Just a single
    // selected group can be split, the same condition under which OnSingleClickItem enables the
    // split action.
    if (selected.size() != 1 || selected.first()->data(ItemTagKey).toInt() != 199)
        return;
    m_pUndoStack->push(new disgroupCommand(scene));
    ui->action_copym->setEnabled(false);
}

// --- The status bar --------------------------------------------------------------------------

void MainWindow::createStatusBar()
{
    // A width of 0 leaves the label at its natural size, which suits the short captions whose
    // length changes with the language.
    auto caption = [](const char *text, int width) {
        // The language application sets the texts of the current language afterwards.
        QLabel *label = new QLabel(QString::fromUtf8(text));
        label->setFrameShadow(QFrame::Sunken);
        if (width > 0)
            label->setFixedWidth(width);
        return label;
    };
    // The fields start disabled and are opened by OnSingleClickItem when exactly one item is
    // selected. The validator is a child of its field and goes with it. It also matters for the
    // handlers: QLineEdit does not emit editingFinished on Enter while the text is not acceptable
    // to it.
    auto field = [](int width) {
        QLineEdit *edit = new QLineEdit;
        edit->setFocusPolicy(Qt::FocusPolicy(edit->focusPolicy() & ~Qt::TabFocus));
        edit->setEnabled(false);
        QDoubleValidator *validator = new QDoubleValidator(edit);
        validator->setDecimals(1);
        edit->setValidator(validator);
        edit->setFixedWidth(width);
        return edit;
    };

    page_memory_label = caption("页面内存", 60);
    m_pageMemoryField = field(60);
    compressed_size_label = caption("压缩大小", 60);
    m_compressedSizeField = field(60);
    item_count_label = caption("控件总数", 80);
    itemCountField = field(60);
    resolution_label = caption("分辨率", 60);
    m_pResolutionEdit = field(80);
    item_name_label = new KindNameLabel(QString::fromUtf8("按钮名称"));
    item_name_label->setFrameShadow(QFrame::Sunken);
    position_label = caption("控件坐标:", 80);
    top_label = caption("上:", 0);
    y_field = field(60);
    left_label = caption("左:", 0);
    x_field = field(60);
    size_label = caption("控件大小:", 0);
    width_label = caption("宽:", 0);
    width_field = field(60);
    height_label = caption("高:", 0);
    height_field = field(60);
    spare_label = caption(" ", 200);

    // The order of this list is the order on screen from left to right; the order in which the
    // widgets were created has no effect. The status bar becomes the parent of each widget and
    // deletes it.
    QStatusBar *bar = ui->statusBar;
    for (QWidget *w : std::initializer_list<QWidget *>{
             compressed_size_label, m_compressedSizeField, page_memory_label, m_pageMemoryField,
             item_count_label, itemCountField, resolution_label, m_pResolutionEdit, item_name_label,
             position_label, left_label, x_field, top_label, y_field, size_label, width_label,
             width_field, height_label, height_field, spare_label})
        bar->addPermanentWidget(w, 0);
    bar->setSizeGripEnabled(true);
    setStatusBarTexts(g_bEnglish != 0);

    item_name_label->setEnabled(false);
    for (QLineEdit *f : {x_field, y_field, width_field, height_field})
        f->setEnabled(false);
    // This has to come after setStatusBarTexts, which gives this label a caption like the others.
    // Until an item is chosen the label should be blank.
    item_name_label->setText(QString());
    for (QLineEdit *f : {x_field, y_field, width_field, height_field, m_pageMemoryField,
                         m_compressedSizeField, m_pResolutionEdit})
        f->setText(QString());

    // editingFinished comes on Enter and also when the field merely loses focus, so these handlers
    // run without any edit too. That is why resizeFromField and moveFromField compare the geometry
    // before and after, and push a command just for a real change.
    connect(x_field, &QLineEdit::editingFinished, this, &MainWindow::changeItem_x);
    connect(y_field, &QLineEdit::editingFinished, this, &MainWindow::changeItem_y);
    connect(width_field, &QLineEdit::editingFinished, this, &MainWindow::changeItem_w);
    connect(height_field, &QLineEdit::editingFinished, this, &MainWindow::changeItem_h);
}

void MainWindow::setStatusBarTexts(bool english)
{
    struct Caption {
        QLabel *label;
        const char *chinese;
        const char *english;
    };
    const Caption captions[] = {
        {compressed_size_label, "压缩大小", "Compressed size"},
        {page_memory_label, "页面内存", "Page memory"},
        {item_count_label, "控件总数", "Total"},
        {resolution_label, "分辨率", "Resolution"},
        {item_name_label, "按钮名称", "Control Name"},
        {position_label, "控件坐标:", "Coordinates:"},
        {left_label, "左:", "Left:"},
        {top_label, "上:", "Top:"},
        {size_label, "控件大小:", "Size:"},
        {width_label, "宽:", "Width:"},
        {height_label, "高:", "Height:"},
        {spare_label, " ", " "},
    };
    for (const Caption &c : captions) {
        // Labels that do not exist yet are skipped. The Chinese texts are UTF-8 literals and need
        // fromUtf8; the English ones are plain ASCII, for which fromLatin1 is enough.
        if (c.label)
            c.label->setText(english ? QString::fromLatin1(c.english) : QString::fromUtf8(c.chinese));
    }
    ui->statusBar->showMessage(english ? QStringLiteral("Ready") : QString::fromUtf8("就绪"));
}

bool MainWindow::isGeometryEditFocused() const
{
    for (QLineEdit *f : {x_field, y_field, width_field, height_field}) {
        if (f && f->hasFocus())
            return true;
    }
    return false;
}

void MainWindow::OnSingleClickItem()
{
    // While this is false, onFrmLanguageChange ignores the language combo, so changes made to the
    // controls during this update cannot start a preview of every scene. It must be set back on
    // the way out, which is why the method has no early return.
    geometry_idle = false;
    TvnDrawScene *scene = currentDrawScene();
    const QList<QGraphicsItem *> selected = scene ? scene->selectedItems() : QList<QGraphicsItem *>();
    const QList<QLineEdit *> fields = {x_field, y_field, width_field, height_field};
    if (selected.size() == 1) {
        QGraphicsItem *item = selected.first();
        ui->action_copym->setEnabled(!isWaitingAction(ui->action_copym));
        for (QLineEdit *f : fields) {
            if (f)
                f->setEnabled(true);
        }
        // Splitting needs a group, and mirroring needs one of the basic shapes listed below.
        // Composite items and groups therefore leave both mirror actions off. An action reported
        // by isWaitingAction stays disabled whatever is selected.
        ui->action_split->setEnabled(item->data(ItemTagKey).toInt() == 199);
        const int t = item->type();
        const bool mirrorable = t == RectBasicItemType || t == ElipseBasicItemType || t == LineBasicItemType
            || t == PolygonBasicItemType || t == FoldLineBasicItemType || t == FreeLineBasicItemType
            || t == LineCircleBasicItemType || t == RoundedRectBasicType;
        ui->action_h->setEnabled(mirrorable && !isWaitingAction(ui->action_h));
        ui->action_v->setEnabled(mirrorable && !isWaitingAction(ui->action_v));
    } else {
        ui->action_h->setEnabled(false);
        ui->action_v->setEnabled(false);
        ui->action_split->setEnabled(false);
        ui->action_copym->setEnabled(false);
        // With no item or several there is no single geometry to show, so the fields are closed
        // and emptied. For one item this method opens the fields but does not write the figures;
        // showSelectionFields gets them from the scene afterwards.
        for (QLineEdit *f : fields) {
            if (f) {
                f->setEnabled(false);
                f->setText(QString());
            }
        }
    }
    geometry_idle = true;
}

// Takes a typed width or height, limits it to the page, applies it to the one selected item and
// records the old geometry. The old corner and size must be read before the modifier runs, because
// SizeCommand is given just those.
void MainWindow::resizeFromField(QLineEdit *field, bool horizontal)
{
    TvnDrawScene *scene = currentDrawScene();
    if (!scene || !field)
        return;
    const QString text = field->text();
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    if (selected.size() != 1)
        return;
    QGraphicsItem *item = selected.first();
    double value = text.toDouble();
    // The pictures are scaled from where they are shown, not from where the item was placed.
    scene->keepPictureRects();
    const QPointF oldTopLeft = item->sceneBoundingRect().topLeft();
    const QSizeF oldSize = item->boundingRect().size();
    // The limit is the room from the item's left or top edge to the end of the page. On a page 800
    // wide, an item at 700 that is given 150 gets 100.
    const double limit = horizontal ? scene->sceneRect().width() - item->sceneBoundingRect().left()
                                    : scene->sceneRect().height() - item->sceneBoundingRect().top();
    if (value >= limit)
        value = limit;
    // The lower bound is applied last and so wins over the page limit: an item at 800 on an 800
    // page has a limit of 0 and still gets 1. Text that is no number reads as 0 and also ends up
    // as 1.
    if (value < 1.0)
        value = 1.0;
    ItemModifier modifier(item);
    if (horizontal)
        modifier.setWidth(value);
    else
        modifier.setHeight(value);
    scene->refreshHandles(true);
    const QSizeF newSize = item->boundingRect().size();
    if (sameLength(newSize.width(), oldSize.width()) && sameLength(newSize.height(), oldSize.height()))
        return;
    m_pUndoStack->push(new SizeCommand(scene, item, oldSize, oldTopLeft));
}

// Takes a typed coordinate for the left or top edge of the one selected item and turns it into the
// item's position. The old position is kept for the undo step, which is left out when the position
// did not change.
void MainWindow::moveFromField(QLineEdit *field, bool horizontal)
{
    TvnDrawScene *scene = currentDrawScene();
    if (!scene || !field)
        return;
    const QString text = field->text();
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    if (selected.size() != 1)
        return;
    QGraphicsItem *item = selected.first();
    double value = text.toDouble();
    const QPointF oldPos = item->pos();
    const double page = horizontal ? scene->sceneRect().width() : scene->sceneRect().height();
    const double extent = horizontal ? item->boundingRect().width() : item->boundingRect().height();
    // A coordinate beyond the page is replaced by the one that puts the item's far edge on the
    // page's edge: page 800, extent 100 and a typed 900 give 700. Negative input becomes 0. The
    // test looks at the typed coordinate by itself, not at where the item would end.
    if (value > page)
        value = page - extent;
    else if (value < 0)
        value = 0;
    if (item->type() == RoundedRectType) {
        // The rounded rectangle's outline lies half a pen inside its position.
        const int pen = static_cast<QRoundedRect *>(item)->getLineWidth();
        // For a typed 100 and a pen of 4 the position becomes about 102.04 across, or 102.02 down.
        // The divisors differ slightly between the two directions, so they cannot be merged into
        // one. Being doubles, they also keep the integer pen width from being divided as an
        // integer.
        if (horizontal)
            item->setX(value + pen / 1.958);
        else
            item->setY(value + pen / 1.98);
        scene->refreshHandles(false);
    } else {
        // The field shows an edge, while setX moves the item's origin. Subtracting the local left
        // edge makes up for the difference: with a bounding rectangle that starts at -5, a typed
        // 100 sets the position 105, and the edge then stands at 100.
        if (horizontal)
            item->setX(value - item->boundingRect().left());
        else
            item->setY(value - item->boundingRect().top());
        scene->refreshHandles(true);
    }
    const QPointF newPos = item->pos();
    if (std::fabs(newPos.x() - oldPos.x()) > 1e-12 || std::fabs(newPos.y() - oldPos.y()) > 1e-12)
        m_pUndoStack->push(new MovesCommand(scene, {item}, {oldPos}, nullptr));
}

void MainWindow::changeItem_x()
{
    moveFromField(x_field, true);
}

void MainWindow::changeItem_y()
{
    moveFromField(y_field, false);
}

void MainWindow::changeItem_w()
{
    resizeFromField(width_field, true);
}

void MainWindow::changeItem_h()
{
    resizeFromField(height_field, false);
}

// --- Language and state preview --------------------------------------------------------------

namespace {

// A top-level composite item, not a handle or lock mark (those are never composites).
QItemGroup *previewItem(QGraphicsItem *item)
{
    // Members inside a group have a parent and are left out, so the previews act on the outermost
    // item. The type test is also what makes the static_cast below valid: ItemGroupType may be
    // returned by QItemGroup and its subclasses only.
    if (!item || item->type() != ItemGroupType || item->parentItem())
        return nullptr;
    return static_cast<QItemGroup *>(item);
}

} // namespace

void MainWindow::onFrmLanguageChange(int index)
{
    // The combo also changes while it is being filled or while OnSingleClickItem updates the
    // controls. Such changes must not reach the project's stored language or redraw items, so they
    // end here.
    if (!m_bLanguageComboLive || !geometry_idle || !m_pLanguageCombo || m_pLanguageCombo->count() < 1)
        return;
    // A combo without a choice reports -1, which is stored as language 0. Unlike the state
    // preview, the language is applied to the items of all scenes, so a scene opened later already
    // shows it.
    if (m_pSysParameter)
        m_pSysParameter->model.currentLanguage = qint16(index >= 0 ? index : 0);
    const int language = m_pLanguageCombo->currentIndex();
    for (TvnDrawScene *scene : std::as_const(m_sceneList)) {
        if (!scene)
            continue;
        const QList<QGraphicsItem *> items = scene->items();
        for (QGraphicsItem *item : items) {
            if (QItemGroup *group = previewItem(item))
                group->changeLanguage(language);
        }
    }
}

void MainWindow::onFrmStatecmbChange(int index)
{
    TvnDrawScene *scene = currentDrawScene();
    // The index -1 arrives when onScreenChange clears the state combo on a screen change; it must
    // leave the items as they are.
    if (index < 0 || !scene || scene->items().isEmpty())
        return;
    int state = index;
    // A state the combo does not offer falls back to the first one, and the combo is moved along
    // so that it shows what the items show.
    if (m_stateCombo && state >= m_stateCombo->count()) {
        m_stateCombo->setCurrentIndex(0);
        state = 0;
    }
    const int language = m_pLanguageCombo ? m_pLanguageCombo->currentIndex() : 0;
    const QList<QGraphicsItem *> items = scene->items();
    // Selected composites are previewed alone if there are any, whatever number of states they
    // have. Just when none is selected does the state go to the whole scene, and then with the
    // test on the labels below.
    bool anySelected = false;
    for (QGraphicsItem *item : items) {
        QItemGroup *group = previewItem(item);
        if (group && group->isSelected()) {
            group->changeItem(state, language);
            anySelected = true;
        }
    }
    if (!anySelected) {
        for (QGraphicsItem *item : items) {
            QItemGroup *group = previewItem(item);
            // Asked of every item with at least s state labels, one whose count equals s
            // included (what it shows then is its own concern); but never of an item without
            // states: those rebuild their pictures from their defaults on every call, so an
            // untouched project opened and saved would come back with other pictures and places.
            const int labels = group ? group->getStateNames().size() : 0;
            // With three labels, states 0 to 3 are passed on and state 4 is not. For state 0 the
            // second test holds for any count, so it is the first test that keeps items without
            // states out.
            if (labels > 0 && labels >= state)
                group->changeItem(state, language);
        }
    }
    scene->update();
}

// --- Screens and windows ---------------------------------------------------------------------

void MainWindow::RunAboutDlg()
{
    AboutDlg about(this);
    runDialog(&about);
}

// The dialogs and message boxes in these methods all run through here, so a dialog_runner that is
// set replaces the modal loop for each of them. A null dialog counts as rejected, which the
// callers treat like a cancel.
int MainWindow::runDialog(QDialog *dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    // A dialog opened by a click keeps what is left of that click from its controls.
    return dialog_runner ? dialog_runner(dialog) : execDialog(dialog);
}

void MainWindow::createSceneDialogs()
{
    // Made before the form and before pwnd is set: they read nothing of the window.
    newScreenDialog = new QTreeCtrlNewScreenDlg(this);
    startLogoDialog = new MidifyLogo(this);
    newWindowDialog = new QNewWindowDlg(this);
    copyScreenDialog = new QCopyScreenDlg(this);
    copyWindowDialog = new QCopyWindowDlg(this);
}

// The window's signals drive the dialogs' slots, so createSceneDialogs must have run before. Both
// sides live in the same thread, which makes the calls direct: when an emit returns, the slot has
// finished. The add and copy methods rely on this when they compare the number of scenes right
// after an emit.
void MainWindow::connectSceneDialogs()
{
    QTreeCtrlNewScreenDlg *s = newScreenDialog;
    connect(this, &MainWindow::InitScreenDlg, s, &QTreeCtrlNewScreenDlg::InitScreenDlg);
    connect(this, &MainWindow::InitScreenPropertyDlg, s, &QTreeCtrlNewScreenDlg::InitScreenPropertyDlg);
    connect(this, &MainWindow::newscreen_Assign, s, &QTreeCtrlNewScreenDlg::newscreen_Assign);
    connect(this, &MainWindow::screenProperty_assign, s, &QTreeCtrlNewScreenDlg::screenProperty_assign);
    connect(this, &MainWindow::copyScreen, s, &QTreeCtrlNewScreenDlg::copyScreen);
    connect(this, &MainWindow::deleteScreen, s, &QTreeCtrlNewScreenDlg::deleteScreen);
    QNewWindowDlg *w = newWindowDialog;
    connect(this, &MainWindow::InitWindowDlg, w, &QNewWindowDlg::InitWindowDlg);
    connect(this, &MainWindow::InitWindowPropertyDlg, w, &QNewWindowDlg::InitWindowPropertyDlg);
    connect(this, &MainWindow::newwindow_Assign, w, &QNewWindowDlg::newwindow_Assign);
    connect(this, &MainWindow::windowProperty_assign, w, &QNewWindowDlg::windowProperty_assign);
    connect(this, &MainWindow::copyWindow, w, &QNewWindowDlg::copyWindow);
    connect(this, &MainWindow::deleteWindow, w, &QNewWindowDlg::deleteWindow);
}

void MainWindow::setSceneTreeEntry(int index, QTreeWidgetItem *entry)
{
    if (index < 0)
        return;
    // Entries are kept under the same index as their scene in m_sceneList. Growing fills the gap
    // with null: with two entries, setting index 5 leaves 2, 3 and 4 empty, and sceneTreeEntry
    // returns null for them.
    if (sceneTreeEntries.size() <= index)
        sceneTreeEntries.resize(index + 1);
    sceneTreeEntries[index] = entry;
}

QTreeWidgetItem *MainWindow::sceneTreeEntry(int index) const
{
    return index >= 0 && index < sceneTreeEntries.size() ? sceneTreeEntries.at(index) : nullptr;
}

void MainWindow::addSceneEntry(int index)
{
    if (index < 0 || index >= m_sceneList.size() || !m_sceneList.at(index))
        return;
    TvnDrawScene *scene = m_sceneList.at(index);
    // Screens (kind 0) and windows (kind 1) have a branch of their own. Other kinds, such as the
    // custom keyboards of kind 2, get no entry, so code that looks one up by scene index has to
    // expect null.
    QTreeWidgetItem *branch = scene->m_kind == 0 ? screensBranch : scene->m_kind == 1 ? windowsBranch : nullptr;
    if (!branch)
        return;
    // Creating the item with the branch as parent appends it there and makes the branch its owner;
    // sceneTreeEntries just refers to it.
    QTreeWidgetItem *entry = new QTreeWidgetItem(branch);
    entry->setText(0, SceneIdentity::label(scene->m_sNumber, scene->m_sName));
    setSceneTreeEntry(index, entry);
}

void MainWindow::relabelCurrentEntry()
{
    TvnDrawScene *scene = currentDrawScene();
    if (QTreeWidgetItem *entry = sceneTreeEntry(m_nCurScene); entry && scene)
        entry->setText(0, SceneIdentity::label(scene->m_sNumber, scene->m_sName));
}

// This is the place within the entry's own branch, which differs from the scene index as soon as
// the kinds are mixed: with screen, window, screen the third scene has index 2 but position 1.
// Without an entry, or for one outside a branch, it is -1.
int MainWindow::treePositionOf(int index) const
{
    QTreeWidgetItem *entry = sceneTreeEntry(index);
    return entry && entry->parent() ? entry->parent()->indexOfChild(entry) : -1;
}

void MainWindow::buildWindowTitle(QString &title, const QString &screenName)
{
    // What stands before the project file's extension stays, the screen after it changes.
    const QString current = windowTitle();
    const qsizetype cut = current.indexOf(QLatin1String(".xdh"));
    // "D:/p/Demo.xdh--Main" with the screen "Alarm" becomes "D:/p/Demo.xdh--Alarm". A title
    // without the extension is kept whole, and the extension and screen name are added behind it.
    title = (cut < 0 ? current : current.left(cut)) + QStringLiteral(".xdh--") + screenName;
}

void MainWindow::showCurrentSceneTitle()
{
    if (TvnDrawScene *scene = currentDrawScene()) {
        QString title;
        buildWindowTitle(title, scene->m_sName);
        setWindowTitle(title);
    }
}

bool MainWindow::sceneLimitReached()
{
    // All entries of the list count, windows and keyboards included. The message carries the
    // number in its text, so a change of kMaxScenes needs the text changed as well. Callers stop
    // on true, the user having been told already.
    if (m_sceneList.size() < ProjectFile::kMaxScenes)
        return false;
    QMessageBox box(QMessageBox::Information, pickText("提示", "Prompt"),
                    pickText("最多只支持200个画面", "The maximum number of Screens is 200"), QMessageBox::Ok, this);
    runDialog(&box);
    return true;
}

void MainWindow::newWindowScene(int width, int height)
{
    // A portrait project's window starts with its width and height swapped; the dialog then
    // gives it the page it asked for.
    const int orientation =
        isVerticalDirection(m_pNewProjectInfo ? m_pNewProjectInfo->orientationText : QString()) ? 1 : 0;
    TvnDrawScene *scene = makeScene(orientation, width, height);
    scene->m_kind = 1;
    m_sceneList.append(scene);
    attachScene(scene);
}

QString MainWindow::copyScreenName() const
{
    return copyScreenDialog ? copyScreenDialog->nameEdit()->text() : QString();
}

QString MainWindow::copyWindowName() const
{
    return copyWindowDialog ? copyWindowDialog->nameEdit()->text() : QString();
}

// Makes an empty scene of the wanted kind, gives it the source's settings, a free number and a
// tree entry, then clones the items into it. The source pointer is fetched first, because from the
// middle of the method on the copy is the current scene.
void MainWindow::copyCurrentScene(int kind, const QString &name)
{
    TvnDrawScene *source = currentDrawScene();
    if (!source)
        return;
    const int before = m_sceneList.size();
    const int width = int(source->sceneRect().width());
    const int height = int(source->sceneRect().height());
    if (kind == 0)
        newScreenScene();
    else
        newWindowScene(width, height);
    // No scene was made (a model the catalogue lacks): nothing is written into another one.
    if (m_sceneList.size() == before)
        return;
    TvnDrawScene *copy = m_sceneList.last();
    // newWindowScene may have made the page with its sides swapped for a portrait project. The
    // source's own width and height are set again here so that the copy has the same page.
    if (kind == 1 && newWindowDialog) {
        copy->setPageRect(0, 0, width, height);
        newWindowDialog->showSize(width, height);
    }
    copy->m_sName = name;
    copy->m_kind = kind == 0 ? 0 : source->m_kind;
    copy->m_backColor = source->m_backColor;
    copy->m_frontColor = source->m_frontColor;
    copy->m_nBackMode = source->m_nBackMode;
    copy->m_nPattern = source->m_nPattern;
    copy->m_sPicturePath = source->m_sPicturePath;
    copy->m_bSpareFlag = source->m_bSpareFlag;
    copy->m_macros = source->m_macros;
    copy->m_bCloseButton = source->m_bCloseButton;
    if (kind == 0) {
        copy->m_bLogoScreen = source->m_bLogoScreen;
        copy->m_nSpare1 = source->m_nSpare1;
        copy->m_nSpare2 = source->m_nSpare2;
        copy->m_bPictureDirty = source->m_bPictureDirty;
    } else {
        copy->m_bCentered = source->m_bCentered;
        copy->m_bSpareWindowFlag = source->m_bSpareWindowFlag;
        copy->m_windowPos = source->m_windowPos;
    }
    // The number is looked for in both branches, so a screen and a window do not share one. It has
    // to be set before addSceneEntry, which builds the entry's label from it.
    copy->m_sNumber = SceneIdentity::numberText(SceneIdentity::freeNumber({screensBranch, windowsBranch}));
    // The copy must become current before any item is cloned: addGroupItemsToScene puts members
    // into whatever currentDrawScene() returns, which would otherwise still be the source.
    m_nCurScene = m_sceneList.size() - 1;
    addSceneEntry(m_nCurScene);
    copy->setBackgroundBrush(source->backgroundBrush());

    const QList<QGraphicsItem *> items = source->TopItems();
    for (QGraphicsItem *item : items) {
        QGraphicsItem *clone = nullptr;
        ItemCloner().cloneItem(clone, item);
        if (!clone)
            continue;
        const int z = int(item->zValue());
        QGraphicsItem *placed = clone;
        // A plain item goes into the copy as it is. A group is taken apart and built again, so
        // that each member passes through the scene, gets an id of its own and an entry in the
        // tree.
        if (item->data(ItemTagKey).toInt() != 199) {
            copy->addItemEx(clone, -1);
            clone->setZValue(z);
            copy->renewItemId(clone);
            addItemToTree(clone);
            upDatetreeScreenItem();
        } else {
            // The data has to be carried over while the clone still holds its members. The next
            // call moves them out, and the pairing with the source would find nothing.
            carryMemberData(item, clone);
            addGroupItemsToScene(clone);
            QItemGroup *group = new QItemGroup;
            for (QGraphicsItem *member : std::as_const(groupCopyItems))
                group->addToGroup(member);
            // The list collects the members of one group at a time. Left filled, it would put
            // these members into the next group as well.
            groupCopyItems.clear();
            copy->addItemEx(group, -1);
            group->setData(ItemTagKey, 199);
            group->setZValue(z);
            delete clone; // its members now belong to the new group
            placed = group;
        }
        // The copies start unlocked, even where the source item was locked.
        placed->setFlag(QGraphicsItem::ItemIsMovable, true);
        placed->setFlag(QGraphicsItem::ItemIsSelectable, true);
    }
    if (m_sceneView)
        m_sceneView->setScene(copy);
    copy->clearSelection();
    showCurrentSceneTitle();
}

// Takes an item out of every group above it, keeping where it stands: each group gives its
// placement back as ungrouping does, one level at a time, so a member keeps its own position
// and none of it counts twice.
static void takeOutOfGroups(QGraphicsItem *item)
{
    // removeFromGroup hands the item to the group's own parent, so each round climbs one level
    // until no parent is left.
    while (QGraphicsItem *parent = item->parentItem()) {
        if (auto *group = dynamic_cast<QGraphicsItemGroup *>(parent)) {
            group->removeFromGroup(item);
            continue;
        }
        // Clearing a plain parent keeps the item's own position and transform but drops the
        // parent's share, so the last line adds it back. An item at 5 in a parent at 100 stands at
        // 105; alone it would stand at 5, so its transform gains 100 and it is at 105 again.
        const QTransform placement = item->sceneTransform();
        item->setParentItem(nullptr);
        item->setTransform(placement * item->sceneTransform().inverted() * item->transform());
    }
}

void MainWindow::addGroupItemsToScene(QGraphicsItem *group)
{
    TvnDrawScene *scene = currentDrawScene();
    if (!group || !scene)
        return;
    // childItems() returns a copy of the list, which is needed because takeOutOfGroups removes
    // children from the group during the loop.
    const QList<QGraphicsItem *> children = group->childItems();
    for (QGraphicsItem *child : children) {
        // A nested group is dissolved: its members join the same list, and the caller's new group
        // holds them all on one level. The emptied inner group stays a child of the outer clone
        // and is deleted with it.
        if (child->data(ItemTagKey).toInt() == 199) {
            addGroupItemsToScene(child);
            continue;
        }
        takeOutOfGroups(child);
        scene->renewItemId(child);
        scene->addItemEx(child, -1);
        addItemToTree(child);
        upDatetreeScreenItem();
        groupCopyItems.append(child);
    }
}

bool MainWindow::checkSceneNameExists(const QString &name)
{
    // Both branches are searched, so a window cannot take the name of a screen either. The scene
    // maps and jump references find scenes by name, which needs the names to be distinct.
    if (!SceneIdentity::nameUsed({screensBranch, windowsBranch}, name))
        return false;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"),
                    pickText("名字已经存在，请重新输入", "Name already exists, please re-enter"), QMessageBox::NoButton, this);
    box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
    runDialog(&box);
    return true;
}

bool MainWindow::confirmSceneDelete(const QString &question, const QString &yes)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Pelrin HMI"), question, QMessageBox::NoButton, this);
    QPushButton *accept = box.addButton(yes, QMessageBox::AcceptRole);
    box.addButton(pickText("否", "No"), QMessageBox::NoRole);
    runDialog(&box);
    // With buttons added by hand the result of the dialog does not tell which one was pressed, so
    // the button itself is compared. Closing the box in another way counts as no, and the scene
    // stays.
    return box.clickedButton() == accept;
}

void MainWindow::removePendingScene()
{
    // deleteCurrentScene sets this record just for the time of its signal; at other moments it is
    // null and nothing is removed. Index, count and title are read before redoDelete, which
    // changes them.
    SceneListEdit *removal = pending_scene_removal;
    if (!removal)
        return;
    const int at = removal->m_sceneIndex;
    const int before = m_sceneList.size();
    const QString title = windowTitle();
    // The undo record takes the scene out, keeping what the removal rewrites.
    removal->redoDelete();
    if (removal->m_kind != 1 || m_sceneList.size() == before)
        return;
    // A window's delete writes the labels of the entries that moved up with three digits again
    // (a loaded project may hold "7:Alarm"); the numbers themselves stay.
    // The delete command rebuilds the shown branches afterwards.
    for (int k = qMax(at, 0); k < sceneTreeEntries.size(); ++k) {
        QTreeWidgetItem *entry = sceneTreeEntries.at(k);
        if (entry && (entry->parent() == screensBranch || entry->parent() == windowsBranch))
            entry->setText(0, renumberedSceneLabel(entry->text(0)));
    }
    // The title names a screen or a window; a custom keyboard that is now current leaves it.
    if (TvnDrawScene *scene = currentDrawScene(); scene && scene->m_kind == 2)
        setWindowTitle(title);
}

void MainWindow::updateScreenSwitchRefs()
{
    // The removed number is read from the label of the current entry, so this has to run while the
    // scene to go is still current and still has its entry.
    QTreeWidgetItem *entry = sceneTreeEntry(m_nCurScene);
    if (!entry)
        return;
    const int removed = SceneIdentity::labelNumber(entry->text(0));
    QString firstName;
    for (TvnDrawScene *scene : std::as_const(m_sceneList)) {
        if (scene && (scene->m_kind == 0 || scene->m_kind == 1)) {
            firstName = scene->m_sName;
            break;
        }
    }
    // Screen numbers stay what their dialogs set: only a reference to the removed number has
    // lost its screen. It now leads to the first screen, by number 0 and by name (the compile
    // follows the name).
    editJumpIdLists([removed, &firstName](const QString &kind, QStringList &ids) {
        bool changed = false;
        // Entry 48 holds the target's number and entry 56 its name, so both are rewritten
        // together. The size test covers the higher of the two. With 7 removed, an entry "7" turns
        // into "0" and the name into that of the first scene.
        if (kind == QLatin1String("SB") && ids.size() > 56) {
            if (ids.at(48).toInt() == removed) {
                ids[48] = QStringLiteral("0");
                ids[56] = firstName;
                changed = true;
            }
        } else if (kind == QLatin1String("MF") && ids.size() > 120) {
            const int n = ids.at(120).toInt();
            // Entry 120 gives the number of actions; action j has its type at 101 + 2j and its
            // value at 102 + 2j, so for j = 2 they are 105 and 106. The second condition stops a
            // count that is larger than the list.
            for (int j = 0; j < n && 102 + 2 * j < ids.size(); ++j) {
                const QString &value = ids.at(102 + 2 * j);
                // Just type 4 carries a screen number. The values "f" and "p" must be passed over
                // before the comparison, since toInt turns them into 0 and they would match a
                // removed screen with number 0.
                if (ids.at(101 + 2 * j).toInt() != 4 || value == QLatin1String("f") || value == QLatin1String("p"))
                    continue;
                if (value.toInt() == removed) {
                    ids[102 + 2 * j] = QStringLiteral("0");
                    ids[94] = firstName;
                    changed = true;
                }
            }
        }
        return changed;
    });
    // Items that name scenes in their own records keep the removed scene's name: the compile
    // then names each of them and the screen it no longer finds.
}

void MainWindow::editJumpIdLists(const std::function<bool(const QString &kind, QStringList &ids)> &edit)
{
    for (TvnDrawScene *scene : std::as_const(m_sceneList)) {
        if (!scene || scene->m_kind == 2)
            continue;
        // items() also returns the members inside groups, so nested items are reached without a
        // descent of their own.
        const QList<QGraphicsItem *> items = scene->items();
        for (QGraphicsItem *item : items) {
            // The callback works on a copy of the list and reports whether it changed something;
            // just then is the copy written back. Lists under 20 entries are skipped because entry
            // 19, whose first two letters are the kind, must exist.
            QStringList ids = item->data(ItemIdListKey).toStringList();
            if (ids.size() < 20)
                continue;
            if (edit(ids.at(19).left(2), ids))
                item->setData(ItemIdListKey, ids);
        }
    }
}

void MainWindow::editItemScreenRefs(const std::function<bool(QString &name)> &edit)
{
    for (auto &[item, names] : itemScreenRefs(m_sceneList)) {
        bool changed = false;
        // The call has to stand before changed in this expression. The other way round, the first
        // change would short-circuit the rest and the later names would not be edited.
        for (QString &name : names)
            changed = edit(name) || changed;
        if (changed)
            item->setScreenRefs(names);
    }
}

void MainWindow::saveTreeState()
{
    if (!m_projectTree)
        return;
    m_nTreeScroll = m_projectTree->verticalScrollBar()->value();
    // The branch must still be in a tree, because an item outside one has no expansion state to
    // report.
    m_bScreensExpanded = screensBranchShown && screensBranchShown->treeWidget() && screensBranchShown->isExpanded();
    m_bWindowsExpanded = windowsBranchShown && windowsBranchShown->treeWidget() && windowsBranchShown->isExpanded();
    m_bLinksExpanded = linksBranch && linksBranch->treeWidget() && linksBranch->isExpanded();
    if (linksBranch && linksBranch->childCount() > 0)
        m_bLink1Expanded = linksBranch->child(0)->isExpanded();
    if (linksBranch && linksBranch->childCount() > 1)
        m_bLink2Expanded = linksBranch->child(1)->isExpanded();
    // Marks that there is a state to bring back. restoreTreeState clears it, so a saved state is
    // used once and later calls leave alone what the user has opened or closed since.
    m_bRestoreTree = true;
}

void MainWindow::restoreTreeState()
{
    if (!m_bRestoreTree || !m_projectTree)
        return;
    if (screensBranchShown && screensBranchShown->treeWidget())
        screensBranchShown->setExpanded(m_bScreensExpanded);
    if (windowsBranchShown && windowsBranchShown->treeWidget())
        windowsBranchShown->setExpanded(m_bWindowsExpanded);
    if (linksBranch) {
        if (linksBranch->treeWidget())
            linksBranch->setExpanded(m_bLinksExpanded);
        if (linksBranch->childCount() > 0)
            linksBranch->child(0)->setExpanded(m_bLink1Expanded);
        if (linksBranch->childCount() > 1)
            linksBranch->child(1)->setExpanded(m_bLink2Expanded);
    }
    // The scroll position comes last: the scroll bar's range depends on which branches are open,
    // and a value set earlier could be cut to the shorter range.
    m_projectTree->verticalScrollBar()->setValue(m_nTreeScroll);
    m_bRestoreTree = false;
}

namespace {

// Makes the entry of the new scene, found by its name part in the shown branch, current and
// selected.
void selectNewEntry(MainWindow *w, QTreeWidgetItem *shown, const QString &name)
{
    QTreeWidget *tree = w->m_projectTree;
    if (!tree || !shown)
        return;
    if (w->m_nCurScene >= 0 && w->m_nCurScene < shown->childCount())
        tree->setCurrentItem(shown->child(w->m_nCurScene));
    else
        tree->setCurrentItem(nullptr);
    tree->setFocus();
    // The entry found by name replaces the choice made above. The loop goes on after a match, so
    // with equal names the last entry ends up current.
    for (int i = 0; i < shown->childCount(); ++i) {
        if (SceneIdentity::labelName(shown->child(i)->text(0)) == name) {
            tree->setCurrentItem(shown->child(i), 0, QItemSelectionModel::SelectCurrent);
            tree->setFocus();
        }
    }
}

// The scene just added is shown in the tabs, becomes the current entry under its root in the
// tree, and its addition goes onto the undo stack.
template <class Command>
void settleAddedScene(MainWindow *w, QTreeWidgetItem *root)
{
    w->updateScreenTabs();
    // The current scene must already have a tree entry, since it is used here without a test. The
    // callers ensure their part by leaving early when no scene was added.
    selectNewEntry(w, root, SceneIdentity::labelName(w->sceneTreeEntry(w->m_nCurScene)->text(0)));
    // The last argument separates an addition (true) from a delete (false, in deleteCurrentScene).
    // push calls redo() at once, although the scene is already in the list.
    w->m_pUndoStack->push(new Command(w->currentDrawScene(), w->m_nCurScene, w->treePositionOf(w->m_nCurScene), true));
}

} // namespace

void MainWindow::OnAddNewScreen()
{
    tree_newscreen();
}

void MainWindow::tree_newscreen()
{
    if (m_bCompiling || m_bNoProject || !newScreenDialog)
        return;
    const int before = m_sceneList.size();
    emit InitScreenDlg();
    if (sceneLimitReached())
        return;
    newScreenDialog->setWindowTitle(pickText("新建画面", "NewScreen"));
    if (runDialog(newScreenDialog) != QDialog::Accepted)
        return;
    setModified();
    emit newscreen_Assign();
    // The dialog's slot makes the scene, and it may decline. An unchanged count means there is
    // nothing to show or to undo, and going on would record the scene that was current before.
    if (m_sceneList.size() == before)
        return;
    upDatetreeScreenItem();
    QString name = newScreenDialog->nameEdit()->text();
    QString sameName = currentDrawScene()->m_sName;
    updateScreenSwitchItems(sameName, name);
    settleAddedScene<AddSceneCommand>(this, screensBranchShown);
}

void MainWindow::tree_newWindow()
{
    if (m_bCompiling || m_bNoProject || !newWindowDialog)
        return;
    const int before = m_sceneList.size();
    if (sceneLimitReached())
        return;
    emit InitWindowDlg();
    if (runDialog(newWindowDialog) != QDialog::Accepted)
        return;
    setModified();
    emit newwindow_Assign();
    if (m_sceneList.size() == before)
        return;
    upDatetreeScreenItem();
    settleAddedScene<AddWindowCommand>(this, windowsBranchShown);
}

void MainWindow::newscreen_copy()
{
    // sceneLimitReached stands last because it shows a message: the user hears about the limit
    // just when a copy would otherwise be possible.
    if (m_bCompiling || m_bNoProject || !copyScreenDialog || !currentDrawScene() || sceneLimitReached())
        return;
    copyScreenDialog->nameEdit()->clear();
    if (runDialog(copyScreenDialog) != QDialog::Accepted)
        return;
    const int before = m_sceneList.size();
    setModified();
    emit copyScreen();
    if (m_sceneList.size() == before)
        return;
    upDatetreeScreenItem();
    update();
    if (m_projectTree) {
        m_projectTree->collapseAll();
        m_projectTree->expandAll();
    }
    settleAddedScene<AddSceneCommand>(this, screensBranchShown);
}

void MainWindow::newswindow_copy()
{
    if (m_bCompiling || m_bNoProject || !copyWindowDialog || !currentDrawScene() || sceneLimitReached())
        return;
    copyWindowDialog->nameEdit()->clear();
    copyWindowDialog->nameEdit()->setFocus();
    if (runDialog(copyWindowDialog) != QDialog::Accepted)
        return;
    const int before = m_sceneList.size();
    setModified();
    emit copyWindow();
    if (m_sceneList.size() == before)
        return;
    upDatetreeScreenItem();
    update();
    settleAddedScene<AddWindowCommand>(this, windowsBranchShown);
}

namespace {

// Runs one delete of the current scene: the dialog asks and removes through the record that
// becomes the undo step; nothing is recorded when the scene stayed.
template <typename Command>
bool deleteCurrentScene(MainWindow *w, void (MainWindow::*signal)())
{
    TvnDrawScene *scene = w->currentDrawScene();
    if (!scene)
        return false;
    w->setModified();
    // The command is built while the scene is still in place, because its index and its position
    // in the tree cannot be found afterwards. The record inside it is what removePendingScene uses
    // during the signal.
    auto *command = new Command(scene, w->m_nCurScene, w->treePositionOf(w->m_nCurScene), false);
    w->pending_scene_removal = &command->m_record;
    emit(w->*signal)();
    // The pointer leads into the command, which may be deleted a few lines further down, so it is
    // cleared as soon as the signal has returned.
    w->pending_scene_removal = nullptr;
    w->upDatetreeScreenItem();
    w->updateScreenTabs();
    // Whether the delete took place is read from the list itself. If the user declined, the scene
    // is still there, and the unused command is deleted because the undo stack has not taken it
    // over.
    if (w->m_sceneList.contains(scene)) {
        delete command;
        return false;
    }
    w->m_pUndoStack->push(command);
    return true;
}

} // namespace

void MainWindow::newscreen_delete()
{
    if (m_bCompiling || m_bNoProject)
        return;
    QTreeWidgetItem *entry = m_projectTree ? m_projectTree->currentItem() : nullptr;
    QTreeWidgetItem *parent = entry ? entry->parent() : nullptr;
    // A project keeps at least one screen. The branch is taken from the tree's current entry, and
    // it may be the shown branch or the full one; windows have no such minimum.
    if (parent && (parent == screensBranchShown || parent == screensBranch)) {
        if (parent->childCount() == 1) {
            QMessageBox box(QMessageBox::Information, pickText("提示", "refer"),
                            pickText("最后一个画面不可以删除", "The last one screen can't be delete"), QMessageBox::NoButton,
                            this);
            box.addButton(pickText("是", "Yes"), QMessageBox::AcceptRole);
            runDialog(&box);
            return;
        }
    }
    // The removal itself points the start-up screen and the other settings that named the
    // screen at the first screen, and its undo puts them back.
    deleteCurrentScene<DeleteSceneCommand>(this, &MainWindow::deleteScreen);
}

void MainWindow::newswindow_delete()
{
    if (m_bCompiling || m_bNoProject)
        return;
    deleteCurrentScene<DeleteWindowCommand>(this, &MainWindow::deleteWindow);
}

void MainWindow::newscreen_open()
{
    setModified();
    if (m_sceneView && currentDrawScene())
        m_sceneView->setScene(currentDrawScene());
    showCurrentSceneTitle();
}

void MainWindow::newswindow_open()
{
    newscreen_open();
}

namespace {

// The property run of a screen (kind 0) or window dialog; no undo step.
void runPropertyDialog(MainWindow *w, QDialog *dialog, QLineEdit *nameField, bool &pending,
                       void (MainWindow::*init)(), void (MainWindow::*assign)())
{
    TvnDrawScene *scene = w->currentDrawScene();
    if (!scene || !dialog || w->m_bCompiling || w->m_bNoProject)
        return;
    w->showCurrentSceneTitle();
    emit(w->*init)();
    // The flag belongs to the caller and is true for as long as the dialog runs, assignment
    // included. It is cleared after a cancel as well.
    pending = true;
    if (w->runDialog(dialog) == QDialog::Accepted) {
        // The old name is copied before the assign signal, which may rename the scene. Afterwards
        // the references could not be matched to the name they still carry.
        QString oldName = scene->m_sName;
        QString newName = nameField->text();
        w->updateScreenSwitchItems(oldName, newName);
        w->setModified();
        emit(w->*assign)();
        w->upDatetreeScreenItem();
        w->update();
    }
    pending = false;
    w->updateScreenTabs();
}

} // namespace

void MainWindow::newscreen_property()
{
    if (newScreenDialog)
        runPropertyDialog(this, newScreenDialog, newScreenDialog->nameEdit(), screenPropertyPending,
                          &MainWindow::InitScreenPropertyDlg, &MainWindow::screenProperty_assign);
}

void MainWindow::newswindow_property()
{
    if (newWindowDialog)
        runPropertyDialog(this, newWindowDialog, newWindowDialog->nameEdit(), windowPropertyPending,
                          &MainWindow::InitWindowPropertyDlg, &MainWindow::windowProperty_assign);
}

void MainWindow::OnOpenPropertyDlg()
{
    TvnDrawScene *scene = currentDrawScene();
    if (!scene)
        return;
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    // One selected item opens its own dialog, as a double click does. An empty selection means the
    // page itself, so the screen's or window's dialog opens. Several items, or a custom keyboard
    // with nothing selected, open none.
    if (selected.size() == 1) {
        SlotItemDBClick(selected.first());
    } else if (selected.isEmpty()) {
        if (scene->m_kind == 0)
            newscreen_property();
        else if (scene->m_kind == 1)
            newswindow_property();
    }
}

// --- Navigation ------------------------------------------------------------------------------

namespace {

// The first scene from `from` in steps of `step` that is no custom keyboard; -1 for none.
int nextNavigable(const QVector<TvnDrawScene *> &scenes, int from, int step)
{
    // Both ends are tested, so the same loop serves either direction. With the kinds 0, 2, 1,
    // going forward from index 1 skips the keyboard and gives 2; going back from 1 gives 0. A
    // start outside the list gives -1 at once.
    for (int i = from; i >= 0 && i < scenes.size(); i += step) {
        if (scenes.at(i) && scenes.at(i)->m_kind != 2)
            return i;
    }
    return -1;
}

} // namespace

void MainWindow::OnSetTheNextScreen()
{
    const int c = m_nCurScene;
    if (c < 0 || c >= m_sceneList.size() - 1)
        return;
    const int target = nextNavigable(m_sceneList, c + 1, 1);
    // If just keyboards follow, the current scene stays and is shown again.
    m_nCurScene = target < 0 ? c : target;
    if (m_sceneView)
        m_sceneView->setScene(m_sceneList.at(m_nCurScene));
    showCurrentSceneTitle();
    // The title that stays names the project by its creation record.
    showJumpTitle();
    showSelectionFields();
}

void MainWindow::showJumpTitle()
{
    TvnDrawScene *scene = currentDrawScene();
    if (!m_pNewProjectInfo || !scene)
        return;
    QString name = m_pNewProjectInfo->projectName;
    // The name may be stored with or without the extension, in any case. Cutting it off and adding
    // it below gives "Demo.xdh" for "Demo" and for "Demo.XDH". Folder and name are joined without
    // a separator, so the folder has to bring its own at the end.
    if (name.endsWith(QLatin1String(".xdh"), Qt::CaseInsensitive))
        name.chop(4);
    // The record is left as it is: it is stored with the project.
    QString folder = m_pNewProjectInfo->projectFolder;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    setWindowTitle(projectWindowTitle(folder + name + QStringLiteral(".xdh"), scene->m_sName));
}

void MainWindow::OnSetTheFrontScreen()
{
    const int c = m_nCurScene;
    if (c <= 0 || c >= m_sceneList.size())
        return;
    const int target = nextNavigable(m_sceneList, c - 1, -1);
    m_nCurScene = target < 0 ? c : target;
    if (m_sceneView)
        m_sceneView->setScene(m_sceneList.at(m_nCurScene));
    showCurrentSceneTitle();
    showSelectionFields();
}

// The common end of a tab or selector change. It checks the index itself, so callers can pass what
// they found in the name map. The view goes back to the top left corner, because the scroll
// position belonged to the scene shown before.
void MainWindow::showChosenScene(int index)
{
    if (index < 0 || index >= m_sceneList.size() || !m_sceneList.at(index))
        return;
    m_nCurScene = index;
    if (m_sceneView) {
        m_sceneView->setScene(m_sceneList.at(index));
        m_sceneView->horizontalScrollBar()->setValue(0);
        m_sceneView->verticalScrollBar()->setValue(0);
    }
    showCurrentSceneTitle();
    if (itemCountField)
        itemCountField->setText(QString::number(m_sceneList.at(index)->TopItems().size()));
    // The project tree keeps its selection: a tab or the selector shows a screen, not an entry.
    showSelectionFields();
}

void MainWindow::showSelectionFields()
{
    // This order matters: the first call opens or empties the fields according to the selection of
    // the new scene, and the scene then writes its figures into them.
    OnSingleClickItem();
    if (TvnDrawScene *scene = currentDrawScene())
        scene->updateGeometryDisplay();
}

void MainWindow::pTabScreenChange(int index)
{
    if (index < 0)
        return;
    m_nCurScene = index;
    // The selector and the tabs set each other. Qt's change signal comes just when the index
    // really changes, so when the selector's handler sets the tab to the index it already has, the
    // chain ends there.
    if (screenCombo)
        screenCombo->setCurrentIndex(index);
    // The combo's handler, run by the line above when it moved, found the scene by its name;
    // otherwise the tab's entry is looked up the same way.
    if (m_screenTabs && m_screenTabs->currentIndex() == index)
        m_nCurScene = m_sceneNameMap.value(m_screenTabs->tabText(index), m_nCurScene);
    showChosenScene(m_nCurScene);
    // The figures of the last compile follow the screen shown; a screen whose picture file the
    // compile did not write shows 0 here, where the selector keeps what was shown.
    showCompiledSizes(true);
}

void MainWindow::onScreenChange(int index)
{
    if (index < 0 || !screenCombo)
        return;
    // The state preview belongs to the screen that was shown before. Index -1 clears the choice,
    // and onFrmStatecmbChange ignores it, so no item is changed.
    if (m_stateCombo)
        m_stateCombo->setCurrentIndex(-1);
    if (m_screenTabs)
        m_screenTabs->setCurrentIndex(index);
    // A name the map does not hold leaves the shown scene and the compile figures alone. The saved
    // state of the tree is brought back in either case.
    const auto found = m_sceneNameMap.constFind(screenCombo->itemText(index));
    if (found != m_sceneNameMap.constEnd()) {
        showChosenScene(found.value());
        showCompiledSizes();
    }
    restoreTreeState();
}
