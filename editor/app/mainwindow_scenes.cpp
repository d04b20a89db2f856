// The screens' scenes in the main window: the view, the grid, the screen numbers after a delete,
// the template scenes, the scene edits and selection commands that become undo steps, the
// status bar's geometry fields and the language and state preview of items.
#include "mainwindow.h"

#include "aligncommand.h"
#include "bringbottomcommand.h"
#include "bringtopcommand.h"
#include "disgroupcommand.h"
#include "groupcommand.h"
#include "itemcloner.h"
#include "itemdatakey.h"
#include "itemmodifier.h"
#include "itemtypeid.h"
#include "language.h"
#include "lineitemcommand.h"
#include "mainwindowbinding.h"
#include "movescommand.h"
#include "mygraphicsview.h"
#include "polygonitemcommand.h"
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
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Relative equality of two sizes, as the undo framework's geometry commands compare them.
bool sameLength(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * qMin(std::fabs(a), std::fabs(b));
}

// Selects what meets the scene's page (0, 0, width, height) and nothing else.
void selectPage(TvnDrawScene *scene)
{
    QPainterPath area;
    area.addRect(0, 0, scene->sceneRect().width(), scene->sceneRect().height());
    scene->setSelectionArea(area);
}

// Locks (not movable) or unlocks the selection; the lock marks follow.
void setSelectionMovable(TvnDrawScene *scene, bool movable)
{
    if (!scene)
        return;
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    for (QGraphicsItem *item : selected)
        item->setFlag(QGraphicsItem::ItemIsMovable, movable);
    scene->refreshHandles(false);
}

} // namespace

TvnDrawScene *MainWindow::currentDrawScene() const
{
    if (current_scene < 0 || current_scene >= scenes.size())
        return nullptr;
    return scenes.at(current_scene);
}

void MainWindow::attachScene(TvnDrawScene *scene)
{
    if (!scene)
        return;
    if (!view_layout)
        view_layout = new QVBoxLayout;
    if (!view)
        view = new myGraphicsView;
    view->setSceneRect(0, 0, 1920, 1080);
    view->setScene(scene);
    view->setDragMode(QGraphicsView::RubberBandDrag);
    view->setMouseTracking(true);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (view_layout->indexOf(view) < 0)
        view_layout->addWidget(view);
    if (ui->centralWidget->layout() != view_layout)
        ui->centralWidget->setLayout(view_layout);
    view->verticalScrollBar()->installEventFilter(this);

    connect(scene, &TvnDrawScene::DoubleClickItem, this, &MainWindow::SlotItemDBClick);
    connect(scene, &TvnDrawScene::SingleClickItem, this, &MainWindow::OnSingleClickItem);
    connect(scene, &TvnDrawScene::SingleClickItem, this, &MainWindow::AddItemToScene);
    connect(scene, &TvnDrawScene::itemResize, this, &MainWindow::itemResize);
    connect(scene, &TvnDrawScene::itemsMoved, this, &MainWindow::itemsMoved);
    setUnifiedTitleAndToolBarOnMac(true);

    screen_view_flag = false;
    applySceneGrid();
}

void MainWindow::OnSetSceneGrid()
{
    grid_visible = !grid_visible;
    applySceneGrid();
}

void MainWindow::applySceneGrid()
{
    for (TvnDrawScene *scene : std::as_const(scenes)) {
        if (!scene)
            continue;
        QBrush brush = scene->backgroundBrush();
        brush.setStyle(grid_visible ? Qt::Dense7Pattern : Qt::NoBrush);
        scene->setBackgroundBrush(brush);
    }
}

void MainWindow::fixStartScreenAfterDelete()
{
    const int removed = current_scene;
    const int left = scenes.size();
    if (sys_param) {
        int firstScreen = -1;
        for (int i = 0; i < left; ++i) {
            if (scenes.at(i) && scenes.at(i)->m_kind == 0) {
                firstScreen = i;
                break;
            }
        }
        for (qint8 *number : {&sys_param->options.screenRefA, &sys_param->options.screenRefB, &sys_param->options.screenRefC}) {
            if (*number > removed)
                --*number;
            else if (*number == removed)
                *number = qint8(firstScreen < 0 ? 0 : firstScreen); // no screen left: the first scene
        }
    }
    if (removed >= left)
        current_scene = left - 1;
    if (current_scene < 0) {
        // Nothing left to show.
        current_scene = 0;
        return;
    }
    if (view)
        view->setScene(scenes.at(current_scene));
}

void MainWindow::selectAllInScene(int templateIndex)
{
    if (templateIndex < 0 || templateIndex >= template_scenes.size() || !template_scenes.at(templateIndex))
        return;
    TvnDrawScene *scene = template_scenes.at(templateIndex);
    selectPage(scene);
    static const int kNoLockTypes[] = {RectItemType, ElipseItemType, LineItemType, PolygonItemType,
                                       FoldLineItemType, FreeLineItemType, QGraphicsItem::UserType + 22,
                                       ItemGroupType, LineCircleItemType, RoundedRectType, ArcItemType};
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    for (QGraphicsItem *item : selected) {
        item->setFlag(QGraphicsItem::ItemIsMovable, false);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(false);
        if (std::find(std::begin(kNoLockTypes), std::end(kNoLockTypes), item->type()) != std::end(kNoLockTypes)) {
            if (TvnDrawItemBase *base = TvnDrawScene::drawBase(item))
                base->setLockMarkEnabled(false);
        }
    }
}

QGraphicsItem *MainWindow::findTemplateItem(const QString &reference)
{
    const QStringList parts = reference.split(QLatin1Char('-'));
    if (reference.isEmpty() || template_scenes.isEmpty())
        return nullptr;
    bool ok = false;
    const int index = parts.first().toInt(&ok);
    if (!ok || index < 0 || index >= template_scenes.size() || !template_scenes.at(index))
        return nullptr;
    const QList<QGraphicsItem *> items = template_scenes.at(index)->TopItems();
    for (QGraphicsItem *item : items) {
        if (item->data(ItemNameKey).toString() == reference) {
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
    undo_stack->push(new MovesCommand(scene, items, oldPositions, nullptr));
}

void MainWindow::itemResize(TvnDrawScene *scene, QGraphicsItem *item, QSizeF oldSize, QPointF oldTopLeft)
{
    undo_stack->push(new SizeCommand(scene, item, oldSize, oldTopLeft));
}

void MainWindow::lineItemchanged(TvnDrawScene *scene, QGraphicsItem *item, QPainterPath oldPath, QPainterPath newPath)
{
    undo_stack->push(new LineItemCommand(scene, item, oldPath, newPath));
}

void MainWindow::polygonchanged(TvnDrawScene *scene, QGraphicsItem *item, QPolygonF oldPolygon, QPolygonF newPolygon)
{
    undo_stack->push(new PolygonItemCommand(scene, item, oldPolygon, newPolygon));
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
        undo_stack->push(new bringtopCommand(scene));
}

void MainWindow::on_action_sengtoback_triggered()
{
    if (TvnDrawScene *scene = currentDrawScene())
        undo_stack->push(new bringBottomCommand(scene));
}

void MainWindow::on_action_bringforward_triggered()
{
    if (TvnDrawScene *scene = currentDrawScene())
        undo_stack->push(new zValueUpChangeCommand(scene));
}

void MainWindow::on_action_bringback_triggered()
{
    if (TvnDrawScene *scene = currentDrawScene())
        undo_stack->push(new zValueDownChangeCommand(scene));
}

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
    if (selected.size() < 2)
        return;
    QList<QPointF> corners;
    QList<QSizeF> sizes;
    for (QGraphicsItem *item : selected) {
        const QRectF r = item->sceneBoundingRect();
        corners.append(r.topLeft());
        sizes.append(r.size());
    }
    (scene->*operation)();
    undo_stack->push(new AlignCommand(scene, selected, sizes, corners));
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
    if (compiling)
        return;
    if (TvnDrawScene *scene = currentDrawScene()) {
        if (scene->selectedItems().size() >= 2)
            undo_stack->push(new groupCommand(scene));
    }
    ui->action_copym->setEnabled(!isWaitingAction(ui->action_copym));
}

void MainWindow::OnDisGroupItem()
{
    if (compiling)
        return;
    TvnDrawScene *scene = currentDrawScene();
    if (!scene)
        return;
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    if (selected.size() != 1 || selected.first()->data(ItemTagKey).toInt() != 199)
        return;
    undo_stack->push(new disgroupCommand(scene));
    ui->action_copym->setEnabled(false);
}

// --- The status bar --------------------------------------------------------------------------

void MainWindow::createStatusBar()
{
    auto caption = [](const char *text, int width) {
        // The language application sets the texts of the current language afterwards.
        QLabel *label = new QLabel(QString::fromUtf8(text));
        label->setFrameShadow(QFrame::Sunken);
        if (width > 0)
            label->setFixedWidth(width);
        return label;
    };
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
    page_memory_field = field(60);
    compressed_size_label = caption("压缩大小", 60);
    compressed_size_field = field(60);
    item_count_label = caption("控件总数", 80);
    item_count_field = field(60);
    resolution_label = caption("分辨率", 60);
    resolution_field = field(80);
    item_name_label = caption("按钮名称", 80);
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

    QStatusBar *bar = ui->statusBar;
    for (QWidget *w : std::initializer_list<QWidget *>{
             compressed_size_label, compressed_size_field, page_memory_label, page_memory_field,
             item_count_label, item_count_field, resolution_label, resolution_field, item_name_label,
             position_label, left_label, x_field, top_label, y_field, size_label, width_label,
             width_field, height_label, height_field, spare_label})
        bar->addPermanentWidget(w, 0);
    bar->setSizeGripEnabled(true);
    setStatusBarTexts(g_bEnglish != 0);

    item_name_label->setEnabled(false);
    for (QLineEdit *f : {x_field, y_field, width_field, height_field})
        f->setEnabled(false);
    item_name_label->setText(QString());
    for (QLineEdit *f : {x_field, y_field, width_field, height_field, page_memory_field,
                         compressed_size_field, resolution_field})
        f->setText(QString());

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
        {item_name_label, "按钮名称", "Contrl Name"},
        {position_label, "控件坐标:", "Coordinates:"},
        {left_label, "左:", "Left:"},
        {top_label, "上:", "Top:"},
        {size_label, "控件大小:", "Size:"},
        {width_label, "宽:", "Width:"},
        {height_label, "高:", "Height:"},
        {spare_label, " ", " "},
    };
    for (const Caption &c : captions) {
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
        for (QLineEdit *f : fields) {
            if (f) {
                f->setEnabled(false);
                f->setText(QString());
            }
        }
    }
    geometry_idle = true;
}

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
    const QPointF oldTopLeft = item->sceneBoundingRect().topLeft();
    const QSizeF oldSize = item->boundingRect().size();
    const double limit = horizontal ? scene->sceneRect().width() - item->sceneBoundingRect().left()
                                    : scene->sceneRect().height() - item->sceneBoundingRect().top();
    if (value >= limit)
        value = limit;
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
    undo_stack->push(new SizeCommand(scene, item, oldSize, oldTopLeft));
}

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
    if (value > page)
        value = page - extent;
    else if (value < 0)
        value = 0;
    if (item->type() == RoundedRectType) {
        // The rounded rectangle's outline lies half a pen inside its position.
        const int pen = static_cast<QRoundedRect *>(item)->getLineWidth();
        if (horizontal)
            item->setX(value + pen / 1.958);
        else
            item->setY(value + pen / 1.98);
        scene->refreshHandles(false);
    } else {
        if (horizontal)
            item->setX(value - item->boundingRect().left());
        else
            item->setY(value - item->boundingRect().top());
        scene->refreshHandles(true);
    }
    const QPointF newPos = item->pos();
    if (std::fabs(newPos.x() - oldPos.x()) > 1e-12 || std::fabs(newPos.y() - oldPos.y()) > 1e-12)
        undo_stack->push(new MovesCommand(scene, {item}, {oldPos}, nullptr));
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
    if (!item || item->type() != ItemGroupType || item->parentItem())
        return nullptr;
    return static_cast<QItemGroup *>(item);
}

} // namespace

void MainWindow::onFrmLanguageChange(int index)
{
    if (!languages_changed || !geometry_idle || !language_combo || language_combo->count() < 1)
        return;
    if (sys_param)
        sys_param->model.currentLanguage = qint16(index >= 0 ? index : 0);
    const int language = language_combo->currentIndex();
    for (TvnDrawScene *scene : std::as_const(scenes)) {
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
    if (index < 0 || !scene || scene->items().isEmpty())
        return;
    int state = index;
    if (state_combo && state >= state_combo->count()) {
        state_combo->setCurrentIndex(0);
        state = 0;
    }
    const int language = language_combo ? language_combo->currentIndex() : 0;
    const QList<QGraphicsItem *> items = scene->items();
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
            // An item shows state s only when it has a label for it (index s < count).
            if (group && state < group->getStateNames().size())
                group->changeItem(state, language);
        }
    }
    scene->update();
}
