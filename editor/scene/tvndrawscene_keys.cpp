// The scene's keyboard, wheel and event hook, the selection status in the main window's status
// bar and state box, the context menu, same size, alignment and spacing, and the dragging of
// the grid lines of table-like items.

#include "tvndrawscene.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>

#include "itemdatakey.h"
#include "itemkind.h"
#include "itemmodifier.h"
#include "itemtypeid.h"
#include "language.h"
#include "mainwindowservices.h"
#include "qarcitem.h"
#include "qelipseitem.h"
#include "qitemgroup.h"
#include "qlineitem.h"
#include "qrectitem.h"
#include "qroundedrect.h"
#include "tvndrawitembase.h"
#include "tvndrawselecttool.h"
#include "tvndrawtool.h"

namespace {

// Every nudge and keyboard resize is one scene unit.
constexpr double kKeyStep = 1.0;

// The language flag is read at each call, so a text follows a change of language the next time it
// is built. Both variants pass through tr().
QString trPick(const char *chinese, const char *english)
{
    return g_bEnglish ? TvnDrawScene::tr(english) : TvnDrawScene::tr(chinese);
}

// Key press and key release share this test: the press records the positions before a move and the
// release closes that record, so both must agree on what counts as an arrow.
bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

QString geometryText(double v)
{
    return QString::number(v, 'f', 1);
}

// The kind text of a single selected item; empty for the kinds that leave the label alone.
QString kindText(QGraphicsItem *item)
{
    switch (item->type()) {
    case RectItemType: case RectBasicItemType: return trPick("矩形", "Rect");
    case ElipseItemType: case ElipseBasicItemType: return trPick("椭圆", "Ellipse");
    case LineItemType: case LineBasicItemType: return trPick("直线", "Line");
    case PolygonItemType: case PolygonBasicItemType: return trPick("多边形", "Polygon");
    case FoldLineItemType: case FoldLineBasicItemType: return trPick("折线", "PolyLine");
    case FreeLineItemType: case FreeLineBasicItemType: return trPick("自由直线", "FreeLine");
    case SimpleTextItemType: return trPick("静态文本", "StaticText");
    case LineCircleItemType: case LineCircleBasicItemType: return trPick("曲线", "Curve");
    case RoundedRectType: case RoundedRectBasicType: return trPick("圆角矩形", "RoundRect");
    case ArcItemType: case ArcBasicItemType: return trPick("基本扇形", "BasicArc");
    case ItemGroupType:
        if (auto *group = dynamic_cast<QItemGroup *>(item))
            return group->getItemName();
        return QString();
    default:
        // A null string tells updateGeometryDisplay() to leave the name field as it is. An empty
        // string that is not null would clear the field.
        return QString();
    }
}

void setField(QLineEdit *edit, const QString &text)
{
    if (edit)
        edit->setText(text);
}

void enableField(QWidget *widget)
{
    if (widget)
        widget->setEnabled(true);
}

// The main window's view is preferred; the scene's own first view is the fallback. The result can
// be null, so callers test it before they touch the cursor.
QGraphicsView *viewOf(const QGraphicsScene *scene)
{
    if (g_mainServices)
        if (QGraphicsView *view = g_mainServices->mainView())
            return view;
    const QList<QGraphicsView *> views = scene->views();
    return views.isEmpty() ? nullptr : views.first();
}

// Layout geometry of an item: its local bounding rectangle placed at its scene position.
struct LayoutBox
{
    // Only the position is applied, not rotation or scale. A local rectangle starting at x -5 on
    // an item at scene x 100 gives left 95.
    explicit LayoutBox(const QGraphicsItem *item)
        : br(item->boundingRect()), left(br.x() + item->scenePos().x()), top(br.y() + item->scenePos().y())
    {
    }
    // Must stay declared before left and top, because members are initialised in order of
    // declaration and both read it.
    QRectF br;
    double left;
    double top;
    double lead(bool vertical) const { return vertical ? top : left; }
    double extent(bool vertical) const { return vertical ? br.height() : br.width(); }
    double offset(bool vertical) const { return vertical ? br.y() : br.x(); }
};

bool isMovable(const QGraphicsItem *item)
{
    return item->flags() & QGraphicsItem::ItemIsMovable;
}

// Moves the item on one axis so that its leading edge lands on `edge`.
void placeLeadingEdge(QGraphicsItem *item, bool vertical, double edge)
{
    // The offset is taken off because an item's origin need not be its rectangle's corner: for
    // edge 95 and offset -5 the position becomes 100. setX() and setY() work in parent
    // coordinates, so the edge is a scene coordinate only for an item without a parent.
    const LayoutBox box(item);
    if (vertical)
        item->setY(edge - box.offset(true));
    else
        item->setX(edge - box.offset(false));
}

// Entry i belongs to items.at(i). Receivers of itemsMoved() get the two lists side by side, so
// neither may be filtered or sorted alone.
QList<QPointF> positionsOf(const QList<QGraphicsItem *> &items)
{
    QList<QPointF> positions;
    positions.reserve(items.size());
    for (QGraphicsItem *item : items)
        positions.append(item->pos());
    return positions;
}

// Low is the left or top edge and high the right or bottom edge, depending on the axis that goes
// with the mode.
enum AlignMode { AlignLow, AlignHigh, AlignCentre };

} // namespace

// --- Keyboard -----------------------------------------------------------------------------

void TvnDrawScene::keyPressEvent(QKeyEvent *event)
{
    // A scene with no view in the active window drops the key here. The event is not accepted,
    // which event() relies on when it hands Tab over first.
    if (!isActive())
        return;
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const QList<QGraphicsItem *> sel = selectedItems();
    const double pageRight = m_pageRect.x() + m_pageRect.width();
    const double pageBottom = m_pageRect.y() + m_pageRect.height();

    // Shift with an arrow resizes by one unit. A keyboard resize is no undo step of its own;
    // an undo of an earlier move or resize puts back what that step recorded.
    if (mods == Qt::ShiftModifier && isArrowKey(key)) {
        for (QGraphicsItem *item : sel) {
            if (item->data(ItemTagKey).toInt() == 120 || !isMovable(item))
                continue;
            const QRectF r = item->sceneBoundingRect();
            ItemModifier modifier(item);
            switch (key) {
            case Qt::Key_Left:
                // The remaining size must stay above zero: a width of 1.5 may shrink to 0.5, while
                // a width of 1.0 is left alone.
                if (r.width() - kKeyStep > 0)
                    modifier.setWidth(r.width() - kKeyStep);
                break;
            case Qt::Key_Right:
                if (r.right() < pageRight)
                    modifier.setWidth(r.width() + kKeyStep);
                break;
            case Qt::Key_Up:
                if (r.height() - kKeyStep > 0)
                    modifier.setHeight(r.height() - kKeyStep);
                break;
            default:
                if (r.bottom() < pageBottom)
                    modifier.setHeight(r.height() + kKeyStep);
                break;
            }
        }
        if (!sel.isEmpty()) {
            refreshHandles(false);
            if (g_mainServices)
                g_mainServices->setModified();
        }
        update();
        // The arrow ends here, so the nudge below cannot move the items that were just resized.
        event->accept();
        return;
    }

    // The positions are taken before the move. keyReleaseEvent() compares them with the positions
    // it finds then and reports the difference as one step.
    if (isArrowKey(key)) {
        m_editItems = sel;
        if (!sel.isEmpty())
            m_editOldPositions = positionsOf(sel);
    }

    double left = 0, top = 0, right = 0, bottom = 0;
    // The page limits are tested against the joint box of the selection, so when one item reaches
    // an edge the whole selection stops and the items keep their distances. With no selection the
    // box stays zero, and the test before the move keeps it from being used.
    if (!sel.isEmpty()) {
        const QRectF first = sel.first()->sceneBoundingRect();
        left = first.left();
        top = first.top();
        right = first.right();
        bottom = first.bottom();
        for (QGraphicsItem *item : sel) {
            const QRectF r = item->sceneBoundingRect();
            left = qMin(left, r.left());
            top = qMin(top, r.top());
            right = qMax(right, r.right());
            bottom = qMax(bottom, r.bottom());
        }
    }

    // The limits differ by direction: up and left stop at the page rectangle, down and right at
    // the view's scene rectangle, with the page's far edges as the fallback when there is no main
    // view.
    QGraphicsView *view = g_mainServices ? g_mainServices->mainView() : nullptr;
    QPointF step;
    bool nudge = false;
    switch (key) {
    case Qt::Key_Escape:
        // The tool lookup comes first; id 32 ends a placement only if no tool answers to it.
        // Escape is not accepted here and goes on to the base handler.
        if (TvnDrawTool *tool = TvnDrawTool::findTool(g_currentShapeId))
            tool->endDrawing(this);
        else if (g_currentShapeId == 32)
            endPlacement();
        break;
    case Qt::Key_Up:
        nudge = m_pageRect.y() < top;
        step = QPointF(0, -kKeyStep);
        break;
    case Qt::Key_Down:
        nudge = bottom < (view ? view->sceneRect().bottom() : pageBottom);
        step = QPointF(0, kKeyStep);
        break;
    case Qt::Key_Left:
        nudge = m_pageRect.x() < left;
        step = QPointF(-kKeyStep, 0);
        break;
    case Qt::Key_Right:
        nudge = right < (view ? view->sceneRect().right() : pageRight);
        step = QPointF(kKeyStep, 0);
        break;
    case Qt::Key_Tab:
    case Qt::Key_End: {
        const QList<QGraphicsItem *> tops = TopItems();
        // With one item selected the selection moves to the next top item and wraps: of three
        // items, index 2 leads to (2 + 1) % 3 = 0. A selected item that is not a top item stays
        // selected. With none or several selected, the first top item is added to the selection.
        if (sel.size() == 1) {
            const int i = tops.indexOf(sel.first());
            if (i >= 0) {
                // Deselecting comes before selecting. With a single top item the next one is the
                // item itself, and the other order would leave nothing selected.
                sel.first()->setSelected(false);
                tops.at((i + 1) % tops.size())->setSelected(true);
                update();
            }
        } else if (!tops.isEmpty()) {
            tops.first()->setSelected(true);
        }
        event->accept();
        return;
    }
    case Qt::Key_A:
        // The modifiers must be exactly Control and Shift; another combination with A does nothing
        // here and goes on to the base handler.
        if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
            QPainterPath area;
            area.addRect(QRectF(0, 0, sceneRect().width(), sceneRect().height()));
            setSelectionArea(area);
        }
        break;
    default:
        break;
    }

    // For an item without parent, rotation or scale the two corners differ by just pos(), so the
    // item moves by step. Scene left 95 with a local left of -5 gives 100, then 101 for a step to
    // the right.
    if (nudge && !sel.isEmpty()) {
        for (QGraphicsItem *item : sel)
            if (isMovable(item))
                item->setPos(item->sceneBoundingRect().topLeft() - item->boundingRect().topLeft() + step);
        refreshHandles(false);
        if (g_mainServices)
            g_mainServices->setModified();
        update();
        event->accept();
        return;
    }
    // Keys not consumed above reach the base class, which passes them to the item that has the
    // focus. An arrow stopped at a limit gets here too.
    QGraphicsScene::keyPressEvent(event);
}

void TvnDrawScene::keyReleaseEvent(QKeyEvent *event)
{
    QGraphicsScene::keyReleaseEvent(event);
    if (!isArrowKey(event->key()))
        return;
    // The recorded items are measured, not the current selection, so a selection that changed
    // while the key was down does not mix up the pairs.
    m_editNewPositions = positionsOf(m_editItems);
    // Lists of different length count as a difference. This also keeps the loop from reading past
    // the end of the old positions.
    bool differs = m_editOldPositions.size() != m_editNewPositions.size();
    for (int i = 0; !differs && i < m_editNewPositions.size(); ++i)
        differs = !TvnDrawTool::samePoint(m_editOldPositions.at(i), m_editNewPositions.at(i));
    if (!m_editItems.isEmpty() && differs)
        emit itemsMoved(this, m_editItems, m_editOldPositions);
    // Emptying both lists keeps a later release without a recorded press from reporting the same
    // move twice.
    m_editOldPositions.clear();
    m_editItems.clear();
}

void TvnDrawScene::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    // Control must be the only modifier. A delta of zero changes no zoom, and in each case the
    // event still goes on to the base class.
    if (event->modifiers() == Qt::ControlModifier && g_mainServices) {
        if (event->delta() < 0)
            g_mainServices->OnSetZoomSmall();
        else if (event->delta() > 0)
            g_mainServices->OnSetZoomEnlarge();
    }
    QGraphicsScene::wheelEvent(event);
}

bool TvnDrawScene::event(QEvent *event)
{
    // ShortcutOverride is sent before the framework matches shortcuts, and a matched shortcut can
    // swallow the key press itself. One stroke may come through here as several of these types, so
    // endDrawing() and endPlacement() can be called again with nothing left in progress.
    if (event && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
                  || event->type() == QEvent::ShortcutOverride)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Control+Z ends an unfinished drawing or placement before the undo runs.
        if (key->key() == Qt::Key_Z && key->modifiers() == Qt::ControlModifier) {
            if (TvnDrawTool *tool = TvnDrawTool::findTool(g_currentShapeId))
                tool->endDrawing(this);
            else if (g_currentShapeId == 32)
                endPlacement();
        }
    }
    // The display is refreshed before the event only: it shows the state the event found.
    if (event && g_mainServices && !g_mainServices->isGeometryEditFocused() && isActive())
        updateGeometryDisplay();
    // The framework spends Tab on its focus chain before any key handler sees it; Tab walks the
    // items here, so it goes to the key handler first.
    if (event && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Tab with Control or Alt is left to the framework, since those combinations do not walk
        // the items.
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // A key event starts out accepted. Clearing that first makes isAccepted() tell whether
            // keyPressEvent() took the key; if it returned early, the event continues on the
            // normal way below.
            key->ignore();
            keyPressEvent(key);
            if (key->isAccepted())
                return true;
        }
    }
    return QGraphicsScene::event(event);
}

// --- Selection status -----------------------------------------------------------------------

QString TvnDrawScene::noKindText()
{
    return tr("          ");
}

// event() calls this for each event the active scene receives while no geometry field has the
// focus, as a refresh would overwrite what the user is typing. It therefore runs very often and
// must not change the selection or the items.
void TvnDrawScene::updateGeometryDisplay()
{
    if (!g_mainServices || g_mainServices->isCompiling())
        return;
    const QList<QGraphicsItem *> sel = selectedItems();
    // With nothing selected every field keeps what it shows.
    if (sel.isEmpty())
        return;
    const MainWindowServices::StatusFields f = g_mainServices->statusFields();

    // The count is that of the main window's current screen, whichever scene asks.
    const TvnDrawScene *current = this;
    if (QVector<TvnDrawScene *> *list = g_mainServices->scenes()) {
        // An index outside the list gives no scene and a count of 0. Without a list the count is
        // that of this scene.
        const int index = g_mainServices->currentScene();
        current = index >= 0 && index < list->size() ? list->at(index) : nullptr;
    }
    setField(f.itemCount, QString::number(current ? current->TopItems().size() : 0));

    enableField(f.itemName);
    enableField(f.left);
    enableField(f.top);
    enableField(f.width);
    enableField(f.height);
    if (sel.size() > 1) {
        if (f.itemName)
            f.itemName->setText(trPick("图形组", "GraphicsGroup"));
        // The true joint box of the selection, negative coordinates included.
        QRectF box;
        for (QGraphicsItem *item : sel)
            if (item)
                box = box.isNull() ? item->sceneBoundingRect() : box.united(item->sceneBoundingRect());
        setField(f.left, geometryText(box.left()));
        setField(f.top, geometryText(box.top()));
        setField(f.width, geometryText(box.width()));
        setField(f.height, geometryText(box.height()));
        return;
    }
    const QString kind = kindText(sel.first());
    if (f.itemName && !kind.isNull())
        f.itemName->setText(kind);
    showItemGeometry(sel.first());
}

void TvnDrawScene::showItemGeometry(QGraphicsItem *item)
{
    if (!isActive() || !item || !g_mainServices)
        return;
    const MainWindowServices::StatusFields f = g_mainServices->statusFields();
    const QRectF r = item->sceneBoundingRect();
    // A single item that starts below zero shows 0.0, while a multiple selection shows the
    // negative value. The item itself is not moved.
    setField(f.left, r.left() < 0 ? QStringLiteral("0.0") : geometryText(r.left()));
    setField(f.top, r.top() < 0 ? QStringLiteral("0.0") : geometryText(r.top()));
    // The scene bounding rectangle is the default size. The kinds handled below report their own
    // width and height instead, since a bounding rectangle may include more than the shape, such
    // as the pen's width.
    double w = r.width();
    double h = r.height();
    switch (item->type()) {
    case RectItemType:
        if (auto *rect = dynamic_cast<QRectItem *>(item)) {
            w = rect->getWidth();
            h = rect->getHeight();
        }
        break;
    case RoundedRectType:
        if (auto *rounded = dynamic_cast<QRoundedRect *>(item)) {
            w = rounded->getWidth();
            h = rounded->getHeight();
        }
        break;
    case ElipseItemType:
    case ElipseBasicItemType:
        if (auto *ellipse = dynamic_cast<QElipseItem *>(item)) {
            w = ellipse->getWidth();
            h = ellipse->getHeight();
        }
        break;
    case ArcItemType:
    case ArcBasicItemType:
        if (auto *arc = dynamic_cast<QArcItem *>(item)) {
            setField(f.width, geometryText(arc->getWidth()));
            setField(f.height, geometryText(arc->getHeight()));
            // An arc shows where its own rectangle starts, off the page or not.
            setField(f.left, geometryText(r.left()));
            setField(f.top, geometryText(r.top()));
            // Setting a text leaves the cursor at its end. Moving it to 0 makes a narrow field
            // show the start of a long number.
            for (QLineEdit *edit : {f.width, f.height, f.left, f.top})
                if (edit)
                    edit->setCursorPosition(0);
            // Returns before the common code at the end, which would write the bounding size over
            // the arc's own size.
            return;
        }
        break;
    default:
        break;
    }
    setField(f.width, geometryText(w));
    setField(f.height, geometryText(h));
}

void TvnDrawScene::multiStatus()
{
    QComboBox *combo = g_mainServices ? g_mainServices->statusFields().stateCombo : nullptr;
    if (!combo)
        return;
    // Read before the box is emptied, since clear() resets the current index to -1. This old index
    // survives when the selection holds no group.
    int index = combo->currentIndex();
    int count = 0;
    // Emptied while the main window still listens, so that it sees the box change.
    combo->clear();
    // While compiling or with nothing selected the box offers 256 states, numbered 0 to 255, with
    // none chosen.
    if (g_mainServices->isCompiling() || selectedItems().isEmpty()) {
        index = -1;
        count = 256;
    } else {
        const QList<QGraphicsItem *> all = items();
        for (QGraphicsItem *item : all) {
            // Only selected groups at top level count. The box gets as many entries as the group
            // with the most states has, so groups with 3 and 5 states give 5. The index comes from
            // the group visited last.
            if (item->type() != ItemGroupType || !item->isSelected() || item->parentItem())
                continue;
            auto *group = dynamic_cast<QItemGroup *>(item);
            if (!group)
                continue;
            const int states = group->getStateNames().size();
            const int state = group->getCurState();
            index = state < 0 ? 0 : state;
            count = qMax(count, states);
        }
    }
    // A state beyond the list falls back to the first one: state 6 with 4 entries becomes 0. An
    // index of -1 passes unchanged and means that none is chosen.
    if (count <= index && index > 0)
        index = 0;
    // Filling the box must not switch any component's state.
    const QSignalBlocker blocker(combo);
    combo->setEnabled(true);
    const QString prefix = trPick("状态", "St");
    for (int i = 0; i < count; ++i)
        combo->addItem(prefix + QString::number(i));
    // Must follow the filling, because the first entry added to an empty box becomes the current
    // one. Setting -1 here takes that choice away again.
    combo->setCurrentIndex(index);
}

// Opens the properties of exactly one item. The menu connects its entry to this for a selection of
// any size, so with several items selected the entry does nothing.
void TvnDrawScene::Thing_property()
{
    const QList<QGraphicsItem *> sel = selectedItems();
    if (sel.size() == 1 && g_mainServices)
        g_mainServices->SlotItemDBClick(sel.first());
}

// --- Context menu ---------------------------------------------------------------------------

QMenu *TvnDrawScene::buildContextMenu()
{
    // The entries are the main window's own actions and menus, found by object name. A name that
    // is not found gives null and its entry is left out without a message, so renaming one in the
    // main window removes it from this menu.
    QWidget *main = g_mainServices ? g_mainServices->mainWidget() : nullptr;
    auto action = [main](const char *name) -> QAction * {
        return main ? main->findChild<QAction *>(QLatin1String(name)) : nullptr;
    };
    auto subMenu = [main](const char *name) -> QMenu * {
        return main ? main->findChild<QMenu *>(QLatin1String(name)) : nullptr;
    };

    // This menu is also the context object of the connection below. If it is destroyed first, the
    // connection goes with it and nothing is deleted twice.
    auto *stateMenu = new QMenu(trPick("模拟状态", "State"));
    if (QAction *on = action("action_stateon"))
        stateMenu->addAction(on);
    if (QAction *off = action("action_state0"))
        stateMenu->addAction(off);

    // The caller owns the returned menu. Adding an action or a submenu does not hand over its
    // ownership, so deleting this menu leaves the main window's entries alive.
    auto *menu = new QMenu(main);
    // The state menu has no parent of its own: it goes with the menu that shows it.
    connect(menu, &QObject::destroyed, stateMenu, [stateMenu] { delete stateMenu; });

    QAction *property = menu->addAction(trPick("属性", "property"));
    // Counted once while the menu is built. It decides what the property entry opens: the selected
    // item, or with no selection the properties that go with m_kind.
    const int selected = selectedItems().size();
    if (selected > 0) {
        connect(property, &QAction::triggered, this, &TvnDrawScene::Thing_property);
    } else if (m_kind == 0) {
        connect(property, &QAction::triggered, this, [] { if (g_mainServices) g_mainServices->newscreen_property(); });
    } else if (m_kind == 1) {
        connect(property, &QAction::triggered, this, [] { if (g_mainServices) g_mainServices->newswindow_property(); });
    } else if (m_kind == 2) {
        connect(property, &QAction::triggered, this,
                [] { if (g_mainServices) g_mainServices->tree_UserKeyboardproperty(); });
    }

    auto addAction = [menu](QAction *a) {
        if (a)
            menu->addAction(a);
    };
    auto addMenu = [menu](QMenu *m) {
        if (m)
            menu->addMenu(m);
    };
    menu->addSeparator();
    addMenu(subMenu("menu_thing"));
    menu->addSeparator();
    addAction(action("action_cut"));
    addAction(action("action_copy"));
    if (QAction *copym = action("action_copym")) {
        // The action is shared with the main window, so the enabled state set here stays in force
        // after the menu has closed.
        copym->setEnabled(selected == 1);
        menu->addAction(copym);
    }
    addAction(action("action_paste"));
    addAction(action("action_delete"));
    addAction(action("action_checkall"));
    menu->addSeparator();
    addMenu(subMenu("menu_subalign"));
    addMenu(subMenu("menu_sublayout"));
    menu->addSeparator();
    addMenu(subMenu("menu_subgroup"));
    menu->addSeparator();
    addMenu(subMenu("menu_subpictureratio"));
    menu->addSeparator();
    addAction(action("action_grid"));
    menu->addSeparator();
    menu->addMenu(stateMenu);
    menu->addSeparator();
    return menu;
}

void TvnDrawScene::showContextMenu(QGraphicsSceneMouseEvent *event)
{
    Q_UNUSED(event);
    QMenu *menu = buildContextMenu();
    // exec() returns after the menu has closed and a chosen entry has run, so the menu can be
    // deleted right after it. The menu opens at the cursor, not at a position from the event.
    menu->exec(QCursor::pos());
    delete menu;
}

// --- Same size --------------------------------------------------------------------------------

static void sameSizeBy(TvnDrawScene *scene, int flags)
{
    // The select tool, registered under id 0, does the resizing. The cast yields null for a
    // missing or different tool; then no size changes and only the handles and the display are
    // refreshed.
    if (auto *tool = dynamic_cast<TvnDrawSelectTool *>(TvnDrawTool::findTool(0)))
        tool->sameSize(flags, scene);
    scene->refreshHandles(false);
    scene->update();
}

void TvnDrawScene::sameWidthHeight()
{
    // The flags combine by bits: 0x01 stands for the width and 0x10 for the height, so 0x11 asks
    // for both.
    sameSizeBy(this, 0x11);
}

void TvnDrawScene::sameHeight()
{
    sameSizeBy(this, 0x10);
}

void TvnDrawScene::sameWidth()
{
    sameSizeBy(this, 0x01);
}

// --- Alignment and spacing --------------------------------------------------------------------

static void alignSelection(TvnDrawScene *scene, bool vertical, AlignMode mode)
{
    const QList<QGraphicsItem *> sel = scene->selectedItems();
    if (sel.size() < 2)
        return;
    // Taken before anything moves, as the signal at the end must carry the old positions.
    const QList<QPointF> old = positionsOf(sel);
    const LayoutBox first(sel.first());
    double low = first.lead(vertical);
    double high = low + first.extent(vertical);
    for (int i = 1; i < sel.size(); ++i) {
        const LayoutBox box(sel.at(i));
        if (low > box.lead(vertical))
            low = box.lead(vertical);
        if (box.lead(vertical) + box.extent(vertical) > high)
            high = box.lead(vertical) + box.extent(vertical);
    }
    // Items that cannot move keep their place, but they have already counted towards the joint
    // range, so the others can align to them.
    for (QGraphicsItem *item : sel) {
        if (!isMovable(item))
            continue;
        // With a range from 10 to 110 and an extent of 40, the leading edge lands on 10 for low,
        // on 110 - 40 = 70 for high and on 10 + (100 - 40) * 0.5 = 40 for centre.
        const double extent = LayoutBox(item).extent(vertical);
        const double edge = mode == AlignLow    ? low
                            : mode == AlignHigh ? high - extent
                                                : low + ((high - low) - extent) * 0.5;
        placeLeadingEdge(item, vertical, edge);
    }
    scene->refreshHandles(false);
    emit scene->itemsMoved(scene, sel, old);
}

static void spaceSelection(TvnDrawScene *scene, bool vertical)
{
    const QList<QGraphicsItem *> sel = scene->selectedItems();
    // Spacing moves the items between the two outer ones, so three are needed. This also keeps the
    // divisor n - 1 below from becoming zero.
    if (sel.size() < 3)
        return;
    const QList<QPointF> old = positionsOf(sel);

    struct Entry
    {
        QGraphicsItem *item;
        double lead;
        double extent;
    };
    // At most 200 items take part; the rest stay where they are.
    QVector<Entry> table;
    for (int i = 0; i < sel.size() && i < 200; ++i) {
        const LayoutBox box(sel.at(i));
        table.append({sel.at(i), box.lead(vertical), box.extent(vertical)});
    }
    // Neighbours swap only when the earlier one lies strictly further on: ties keep their order.
    const int n = table.size();
    // Each pass carries the item lying furthest on to the end of the range, so the next pass can
    // stop one place earlier.
    for (int pass = 0; pass < n - 1; ++pass)
        for (int k = 0; k + 1 < n - pass; ++k)
            if (table[k].lead > table[k + 1].lead)
                std::swap(table[k], table[k + 1]);

    double middle = 0;
    for (int k = 1; k < n - 1; ++k)
        middle += table[k].extent;
    // The free length between the outer items, less the extents of the middle ones, is shared
    // among n - 1 gaps. Leads 0, 30, 100 with extents 20, 10, 20 give ((100 - 20) - 10) / 2 = 35,
    // and the middle item goes to 55. The gap is negative when the items need more room than there
    // is, and they then overlap evenly.
    const double gap = ((table[n - 1].lead - (table[0].lead + table[0].extent)) - middle) / (n - 1);
    double previousLead = table[0].lead;
    for (int k = 1; k < n - 1; ++k) {
        const double lead = previousLead + table[k - 1].extent + gap;
        // An item that cannot move still uses up its slot: the next lead is computed from the
        // planned place, not from where the item stands.
        if (isMovable(table[k].item))
            placeLeadingEdge(table[k].item, vertical, lead);
        previousLead = lead;
    }
    scene->refreshHandles(false);
    // The whole selection is reported, including items beyond the 200 that took part, so that sel
    // and old still match by index.
    emit scene->itemsMoved(scene, sel, old);
}

void TvnDrawScene::setLeftAlign()
{
    alignSelection(this, false, AlignLow);
}

void TvnDrawScene::setRightAlign()
{
    alignSelection(this, false, AlignHigh);
}

void TvnDrawScene::setTopAlign()
{
    alignSelection(this, true, AlignLow);
}

void TvnDrawScene::setBottomAlign()
{
    alignSelection(this, true, AlignHigh);
}

// The items move along x until their centres share one vertical line; hence the horizontal axis is
// passed.
void TvnDrawScene::setVCenterAlign()
{
    alignSelection(this, false, AlignCentre);
}

// The items move along y until their centres share one horizontal line, the counterpart of
// setVCenterAlign().
void TvnDrawScene::setHCenterAlign()
{
    alignSelection(this, true, AlignCentre);
}

void TvnDrawScene::setHSpacingAlign()
{
    spaceSelection(this, false);
}

void TvnDrawScene::setVSpacingAlign()
{
    spaceSelection(this, true);
}

// --- Table grid -------------------------------------------------------------------------------

namespace {

constexpr double GRID_HIT_TOLERANCE = 2.0;
constexpr double CORNER_HIT_TOLERANCE = 4.0;
// Smallest distance kept between a dragged line and its neighbour or the item's edge.
constexpr double MIN_GRID_CELL = 10.0;
constexpr double MIN_ANIM_MAIN_SIZE = 20.0;
// Item data set to kGridChanged on an item whose grid a drag has changed; the release records
// the drag for undo only then.
constexpr int kGridChangedKey = 142;
constexpr int kGridChanged = 100;
// The recipe display reports this kind; no item class of the editor has it yet.
constexpr int KIND_RECIPE_DISPLAY = 30;

// The grid code recognises lines, frames and texts by this stored name alone. Changing a child's
// name changes which part it plays in a drag.
QString childName(const QGraphicsItem *child)
{
    return child->data(ItemNameKey).toString();
}

// What the grid undo step keeps of a child: its position in the item and its bounding size.
QRectF childGeometry(const QGraphicsItem *child)
{
    return QRectF(child->pos(), child->boundingRect().size());
}

// An item that is not a group yields -1, which hitTableGrid() takes as having no grid.
int itemKind(QGraphicsItem *item)
{
    auto *group = dynamic_cast<QItemGroup *>(item);
    return group ? group->getItemKind() : -1;
}

bool hasDraggableGrid(int kind)
{
    return kind == KIND_TABLE || kind == KIND_ALARM || kind == KIND_HIS_ALARM || kind == KIND_HIS_DATA
           || kind == KIND_RECIPE_DISPLAY || kind == KIND_MESSAGE_BOARD;
}

// The kinds whose texts follow their grid lines; the table's texts do not.
bool hasGridTexts(int kind)
{
    return kind == KIND_ALARM || kind == KIND_HIS_ALARM || kind == KIND_HIS_DATA || kind == KIND_RECIPE_DISPLAY
           || kind == KIND_MESSAGE_BOARD;
}

// A narrower set than the kinds with grid texts. For these kinds the drag also sizes the data
// texts, those with DateText in their names.
bool isAlarmFamily(int kind)
{
    return kind == KIND_ALARM || kind == KIND_HIS_ALARM || kind == KIND_HIS_DATA;
}

// The recipe display has a fixed layout and is answered without a lookup. The alarm kind is plain,
// and the other kinds ask their draw base, with plain as the fallback when there is none.
int gridLayout(QGraphicsItem *item, int kind)
{
    if (kind == KIND_RECIPE_DISPLAY)
        return TvnDrawItemBase::GridTextsLeadingColumn;
    if (kind == KIND_HIS_ALARM || kind == KIND_HIS_DATA || kind == KIND_MESSAGE_BOARD)
        if (TvnDrawItemBase *base = TvnDrawScene::drawBase(item))
            return base->gridTextLayout();
    return TvnDrawItemBase::GridTextsPlain;
}

// Moves a child along one axis so that its bounding rectangle's left (horizontal) or top edge
// lands on scene coordinate v.
void moveChildTo(QGraphicsItem *child, double v, bool horizontal)
{
    QGraphicsItem *parent = child->parentItem();
    // The value v serves as both coordinates and just the wanted one is read back. That holds
    // while the parent is not rotated, as x would otherwise depend on y. With the parent at scene
    // x 100, v 150 and a local left of -2, the child goes to 50 + 2 = 52 and its edge lands on
    // 150.
    const QPointF target = parent ? parent->mapFromScene(QPointF(v, v)) : QPointF(v, v);
    const QRectF br = child->boundingRect();
    if (horizontal)
        child->setX(target.x() - br.x());
    else
        child->setY(target.y() - br.y());
}

using TextGroup = QVector<QGraphicsItem *>;

// Size steps on the text at place k of a group; nothing when the group has no text there.
void setGroupWidth(const TextGroup &group, int k, double w)
{
    // The range test lets callers compute places freely: size() - 2 is -1 for a group of one text,
    // and the step is then skipped.
    if (k >= 0 && k < group.size())
        ItemModifier(group.at(k)).setWidth(w);
}

void setGroupWidthAt(const TextGroup &group, int k, double w, double x)
{
    if (k >= 0 && k < group.size()) {
        // Resizing comes first, because the move reads the bounding rectangle and the resize may
        // have changed it.
        ItemModifier(group.at(k)).setWidth(w);
        moveChildTo(group.at(k), x, true);
    }
}

void setGroupHeight(const TextGroup &group, int k, double h)
{
    if (k >= 0 && k < group.size())
        ItemModifier(group.at(k)).setHeight(h);
}

void setGroupHeightAt(const TextGroup &group, int k, double h, double y)
{
    if (k >= 0 && k < group.size()) {
        ItemModifier(group.at(k)).setHeight(h);
        moveChildTo(group.at(k), y, false);
    }
}

} // namespace

// Prepares a grid drag from the press position: it finds the line or corner that was hit, stops
// the item from moving and keeps the old child geometry for undo. dragTableGrid() then works from
// the records collected here.
void TvnDrawScene::hitTableGrid()
{
    // Cleared ahead of every early return, so a press that hits nothing leaves no geometry of an
    // earlier drag behind.
    m_tableOldGeometry.clear();
    const QList<QGraphicsItem *> sel = selectedItems();
    if (sel.size() != 1)
        return;
    QGraphicsItem *item = sel.first();
    const int kind = itemKind(item);
    if (kind < 0)
        return;
    const QPointF p = m_pressPos;
    QGraphicsView *view = viewOf(this);
    auto keepOldGeometry = [this](QGraphicsItem *of) {
        const QList<QGraphicsItem *> children = of->childItems();
        for (QGraphicsItem *child : children)
            m_tableOldGeometry.append(childGeometry(child));
    };

    if (hasDraggableGrid(kind)) {
        m_gridItemRect = item->sceneBoundingRect();
        if (TvnDrawItemBase *base = drawBase(item))
            if (base->handleAt(p, m_gridItemRect, true) > 0)
                return; // the resize handle takes the press
        if (!m_gridItemRect.contains(p))
            return;
        // The records are rebuilt for each press inside the item. They hold the positions at the
        // press and are not updated by the drag, so the limits and sizes in a drag are measured
        // from there.
        m_columnLines.clear();
        m_rowLines.clear();
        m_gridTexts.clear();
        m_titleRect = nullptr;
        m_leadColumnRect = nullptr;
        bool started = false;
        auto startDrag = [&](QGraphicsItem *child, int mode) {
            // Lines hit together start one drag: the item's movability is that before the press.
            if (!started)
                m_gridItemWasMovable = item->flags() & QGraphicsItem::ItemIsMovable;
            started = true;
            // While the item stays movable, the scene's own dragging would carry it along with the
            // pointer instead of moving one line.
            item->setFlag(QGraphicsItem::ItemIsMovable, false);
            if (view)
                view->setCursor(mode == 1 ? Qt::SplitHCursor : Qt::SplitVCursor);
            // A press on a crossing can hit a column and a row line. The child visited last then
            // sets the mode and the dragged line.
            m_gridDragMode = mode;
            m_gridItem = item;
            item->setData(kGridChangedKey, kGridChanged);
            m_dragLine = dynamic_cast<QLineItem *>(child);
            // Several lines hit together share one snapshot, taken before the drag changes any
            // child.
            if (m_tableOldGeometry.isEmpty())
                keepOldGeometry(item);
        };
        const QList<QGraphicsItem *> children = item->childItems();
        // The lines are listed in the order of childItems(), and the drag treats entries i - 1 and
        // i + 1 as neighbours. The children must therefore come from left to right and from top to
        // bottom.
        for (QGraphicsItem *child : children) {
            GridLineRecord record;
            record.item = child;
            const QRectF br = child->boundingRect();
            record.sceneLeft = child->scenePos().x() + br.x();
            record.sceneTop = child->scenePos().y() + br.y();
            const QString name = childName(child);
            if (name.contains(QLatin1String("VLine"))) {
                GridLineRecord line = record;
                // The range includes its lower end but not its upper one: a press at x 100 hits
                // lines from 98 up to, but not including, 102.
                line.hit = p.x() - GRID_HIT_TOLERANCE <= line.sceneLeft && line.sceneLeft < p.x() + GRID_HIT_TOLERANCE;
                if (line.hit)
                    startDrag(child, 1);
                m_columnLines.append(line);
            }
            if (name.contains(QLatin1String("HLine"))) {
                GridLineRecord line = record;
                line.hit = p.y() - GRID_HIT_TOLERANCE <= line.sceneTop && line.sceneTop < p.y() + GRID_HIT_TOLERANCE;
                if (line.hit)
                    startDrag(child, 2);
                m_rowLines.append(line);
            }
            if (name.contains(QLatin1String("mTitleRect")))
                m_titleRect = child;
            if (name.contains(QLatin1String("mCloumRect")))
                m_leadColumnRect = child;
            if (child->type() == SimpleTextItemType) {
                GridLineRecord text = record;
                text.hit = true;
                m_gridTexts.append(text);
            }
        }
        return;
    }

    if (kind == KIND_ANIMATION) {
        const QList<QGraphicsItem *> children = item->childItems();
        for (QGraphicsItem *child : children) {
            if (childName(child) != QLatin1String("mMain"))
                continue;
            const QRectF br = child->boundingRect();
            const double right = child->scenePos().x() + br.x() + br.width();
            const double bottom = child->scenePos().y() + br.y() + br.height();
            // Both distances must fit, so the press has to be near the lower right corner and not
            // merely near one edge.
            if (qAbs(right - p.x()) <= CORNER_HIT_TOLERANCE && qAbs(bottom - p.y()) <= CORNER_HIT_TOLERANCE) {
                if (view)
                    view->setCursor(Qt::SizeFDiagCursor);
                m_gridItemWasMovable = item->flags() & QGraphicsItem::ItemIsMovable;
                item->setFlag(QGraphicsItem::ItemIsMovable, false);
                m_animMainChild = child;
                // Here the children of the main part are kept, not those of the whole item.
                keepOldGeometry(child);
            }
        }
    }
}

void TvnDrawScene::dragTableGrid()
{
    if (m_dragLine && m_bPressed && (m_gridDragMode == 1 || m_gridDragMode == 2)) {
        const bool column = m_gridDragMode == 1;
        const QVector<GridLineRecord> &lines = column ? m_columnLines : m_rowLines;
        const int n = lines.size();
        // The first line marked as hit gives the index i, which decides the neighbours and which
        // texts follow.
        int i = 0;
        while (i < n && !lines.at(i).hit)
            ++i;
        if (i == n)
            return;
        auto linePos = [&](int k) { return column ? lines.at(k).sceneLeft : lines.at(k).sceneTop; };
        double v = column ? m_curPos.x() : m_curPos.y();
        const double d = v - (column ? m_lastPos.x() : m_lastPos.y());
        // The line's position at the press, not its present one. It serves to judge whether the
        // line had room to move at all.
        const double a = linePos(i);
        const double L = column ? m_gridItemRect.left() : m_gridItemRect.top();
        const double H = column ? m_gridItemRect.right() : m_gridItemRect.bottom();

        bool ignore = false;
        // A single line is bounded by the item itself: in an item from 0 to 100 it stays between
        // 10 and 90.
        if (n == 1) {
            const double lo = L + MIN_GRID_CELL;
            const double hi = H - MIN_GRID_CELL;
            if (lo <= hi) {
                v = qBound(lo, v, hi);
            } else {
                // An item too small for two cells: a column follows the pointer outside the
                // overlap, a row line only when it started outside it.
                const double probe = column ? v : a;
                ignore = probe > hi && probe < lo;
            }
        } else {
            // The outer lines use the item's edge in place of the missing neighbour. With lines at
            // 40, 80 and 120, the middle one may go from 50 to 110.
            const double lo = i == 0 ? L + MIN_GRID_CELL : linePos(i - 1) + MIN_GRID_CELL;
            const double hi = i == n - 1 ? H - MIN_GRID_CELL : linePos(i + 1) - MIN_GRID_CELL;
            const bool middleRow = !column && i > 0 && i < n - 1;
            // A middle row line is blocked as soon as it started too close to either neighbour.
            // Other lines are blocked only when too close to both sides: between lines at 40 and
            // 52, a column at 45 has lo 50 and hi 42 and stays put.
            const bool blocked = middleRow ? (a < lo || a > hi) : (a < lo && a > hi);
            if (blocked) {
                ignore = true;
            } else if (v <= lo) {
                // Beyond a limit the direction decides. With lo 50 and the pointer at 47, a
                // further move down is ignored, while a move back up puts the line on 50. It is
                // also ignored when the two limits leave no room between them.
                if (v >= hi || d < 0)
                    ignore = true;
                else
                    v = lo;
            } else if (v >= hi) {
                if (d > 0)
                    ignore = true;
                else
                    v = hi;
            }
        }
        if (ignore)
            return;
        // The texts are sized from the press records and the limited value v, so they end where
        // the line will stand.
        if (column) {
            moveColumnLine(v, i, n);
            // The limited value replaces the pointer's coordinate, so later reads of m_curPos see
            // the line's place. The other coordinate is left as it was.
            m_curPos.setX(v);
        } else {
            moveRowLine(v, i, n);
            m_curPos.setY(v);
        }
        // Done for every kind with a grid. For a table this is the whole effect, since the two
        // calls above return without touching its texts.
        moveChildTo(m_dragLine, v, column);
    }

    if (m_animMainChild && m_bPressed) {
        const QRectF itemRect = topParentItem(m_animMainChild)->sceneBoundingRect();
        const QRectF mainRect = m_animMainChild->sceneBoundingRect();
        const QPointF p = m_curPos;
        const double h = p.y() - mainRect.top();
        // Height and width are tested separately, so one can follow the pointer while the other is
        // held. The size must exceed 20 and the pointer must stay inside the top item: with the
        // top at 100, a pointer at 120 is refused and one at 125 gives a height of 25.
        if (h > MIN_ANIM_MAIN_SIZE && p.y() < itemRect.bottom())
            ItemModifier(m_animMainChild).setHeight(h);
        const double w = p.x() - mainRect.left();
        if (w > MIN_ANIM_MAIN_SIZE && p.x() < itemRect.right())
            ItemModifier(m_animMainChild).setWidth(w);
    }
}

void TvnDrawScene::moveColumnLine(double x, int i, int n)
{
    // n and i must fit the recorded lines, as the neighbours are read from that list without a
    // further test.
    if (!m_gridItem || n < 1 || i < 0 || i >= n || n > m_columnLines.size())
        return;
    const int kind = itemKind(m_gridItem);
    if (!hasGridTexts(kind))
        return;
    const int layout = gridLayout(m_gridItem, kind);
    const double Lf = m_gridItemRect.left();
    const double Rt = m_gridItemRect.right();
    auto c = [this](int k) { return m_columnLines.at(k).sceneLeft; };
    // The groups overlap: each text is in all, and titles and data pick from it by name. A name
    // such as DateText1 does not start with Text, so it is not a title. The order is that of the
    // children, which the places used below depend on.
    TextGroup all, titles, data;
    for (const GridLineRecord &record : std::as_const(m_gridTexts)) {
        const QString name = childName(record.item);
        all.append(record.item);
        if (name.startsWith(QLatin1String("Text")))
            titles.append(record.item);
        if (name.contains(QLatin1String("DateText")))
            data.append(record.item);
    }
    const bool alarms = isAlarmFamily(kind);
    const bool first = n == 1 || i == 0;
    // With a single line this stays false, so that line is handled as the first one.
    const bool last = n > 1 && i == n - 1;

    if (layout == TvnDrawItemBase::GridTextsLeadingColumn && !last) {
        if (first) {
            // The column to the right ends at the next line, or at the item's right edge when
            // there is no other line. With the item's left at 100, the line at 140 and the next at
            // 220, the leading texts become 40 wide and the first column 80.
            const double right = n == 1 ? Rt : c(1);
            for (QGraphicsItem *text : std::as_const(all)) {
                const QString name = childName(text);
                if (name.contains(QLatin1String("NoText")))
                    ItemModifier(text).setWidth(x - Lf);
                if (name == QLatin1String("Text1") || name == QLatin1String("DateText1")) {
                    ItemModifier(text).setWidth(right - x);
                    moveChildTo(text, x, true);
                }
            }
            if (n == 1 && kind == KIND_HIS_ALARM)
                setGroupWidthAt(data, 0, Rt - x, x);
            if (m_leadColumnRect)
                ItemModifier(m_leadColumnRect).setWidth(x - Lf);
            return;
        }
        // A middle line: the leading column shifts the numbering of the titles by one.
        setGroupWidth(titles, i - 1, x - c(i - 1));
        setGroupWidthAt(titles, i, c(i + 1) - x, x);
        if (kind == KIND_HIS_ALARM) {
            setGroupWidth(data, i - 1, x - c(i - 1));
            setGroupWidthAt(data, i, c(i + 1) - x, x);
        }
        return;
    }
    if (first) {
        // In this layout the first column line moves alone and no text follows it.
        if (layout == TvnDrawItemBase::GridTextsLineOnlyFirst)
            return;
        const double right = n == 1 ? Rt : c(1);
        setGroupWidth(all, 0, x - Lf);
        setGroupWidthAt(all, 1, right - x, x);
        // A single line needs exactly two data texts, one on each side. With more lines the first
        // two are taken and the rest are left alone.
        if (alarms && (n == 1 ? data.size() == 2 : data.size() >= 2)) {
            setGroupWidth(data, 0, x - Lf);
            setGroupWidthAt(data, 1, right - x, x);
        }
        return;
    }
    if (!last) {
        if (alarms) {
            setGroupWidth(data, i, x - c(i - 1));
            setGroupWidthAt(data, i + 1, c(i + 1) - x, x);
        }
        // Without a leading column the numbering is not shifted: the title at place i ends at line
        // i and the next one starts there.
        setGroupWidth(titles, i, x - c(i - 1));
        setGroupWidthAt(titles, i + 1, c(i + 1) - x, x);
        return;
    }
    // Both the plain and the leading-column layout get here for the last line. Counting from the
    // end of the group makes the shifted numbering irrelevant.
    if (alarms) {
        setGroupWidth(data, data.size() - 2, x - c(n - 2));
        setGroupWidthAt(data, data.size() - 1, Rt - x, x);
    }
    setGroupWidth(titles, titles.size() - 2, x - c(n - 2));
    setGroupWidthAt(titles, titles.size() - 1, Rt - x, x);
}

void TvnDrawScene::moveRowLine(double y, int i, int n)
{
    if (!m_gridItem || n < 1 || i < 0 || i >= n || n > m_rowLines.size())
        return;
    const int kind = itemKind(m_gridItem);
    if (!hasGridTexts(kind))
        return;
    const int layout = gridLayout(m_gridItem, kind);
    const bool leading = layout == TvnDrawItemBase::GridTextsLeadingColumn;
    const double Top = m_gridItemRect.top();
    const double Bot = m_gridItemRect.bottom();
    // Row positions at the press; for the dragged line the limited y takes the place of its entry.
    auto r = [this](int k) { return m_rowLines.at(k).sceneTop; };
    // Each text belongs to the first of the title, leading and data groups whose name it fits.
    TextGroup titles, leads, data;
    for (const GridLineRecord &record : std::as_const(m_gridTexts)) {
        const QString name = childName(record.item);
        if (name.startsWith(QLatin1String("Text")))
            titles.append(record.item);
        else if (name.contains(QLatin1String("NoText")))
            leads.append(record.item);
        else if (name.contains(QLatin1String("DateText")))
            data.append(record.item);
    }
    const bool alarms = isAlarmFamily(kind);
    // The title texts and the title frame reach from the item's top to the dragged line. They are
    // stretched, not moved, since their top edge stays where it is.
    auto titleBar = [&] {
        for (QGraphicsItem *text : std::as_const(titles))
            ItemModifier(text).setHeight(y - Top);
        if (m_titleRect)
            ItemModifier(m_titleRect).setHeight(y - Top);
    };
    // All data texts get the same height. They are moved only when the dragged line is their upper
    // border; otherwise their top stays in place.
    auto allData = [&](double h, bool move) {
        for (QGraphicsItem *text : std::as_const(data)) {
            ItemModifier(text).setHeight(h);
            if (move)
                moveChildTo(text, y, false);
        }
    };
    // Below the title bar: the first leading text, the leading-column frame of a recipe
    // display, and the second leading text down to `below`.
    auto leadingTop = [&](double below) {
        setGroupHeight(leads, 0, y - Top);
        if (kind == KIND_RECIPE_DISPLAY && m_leadColumnRect) {
            ItemModifier(m_leadColumnRect).setHeight(Bot - y);
            moveChildTo(m_leadColumnRect, y, false);
        }
        setGroupHeightAt(leads, 1, below - y, y);
    };

    if (n == 1) {
        titleBar();
        if (layout == TvnDrawItemBase::GridTextsLineOnlyFirst)
            return;
        // Without a leading column, the data texts of the two history kinds fill the space below
        // the line. For the other kinds only the title bar changes.
        if (!leading) {
            if (kind == KIND_HIS_ALARM || kind == KIND_HIS_DATA)
                allData(Bot - y, true);
            return;
        }
        leadingTop(Bot);
        if (kind == KIND_HIS_ALARM && leads.size() == 2) {
            leadingTop(Bot);
            allData(Bot - y, true);
        }
        return;
    }
    if (i == 0) {
        titleBar();
        if (alarms)
            allData(r(1) - y, true);
        if (leading)
            leadingTop(r(1));
        return;
    }
    if (i < n - 1) {
        if (alarms && i == 1)
            allData(y - r(0), false);
        if (leading) {
            // The leading text at place i lies above line i and the next one below it; the one at
            // place 0 sits beside the title bar.
            setGroupHeight(leads, i, y - r(i - 1));
            setGroupHeightAt(leads, i + 1, r(i + 1) - y, y);
        }
        return;
    }
    // For the last line the two final leading texts are resized, the lower one down to the item's
    // bottom. Without a leading column no text follows this line.
    if (leading) {
        setGroupHeight(leads, leads.size() - 2, y - r(n - 2));
        setGroupHeightAt(leads, leads.size() - 1, Bot - y, y);
        // The data row lies between row lines 0 and 1, so it ends at the dragged line.
        if (kind == KIND_HIS_ALARM && n == 2)
            allData(y - r(0), false);
    }
}
