// Preparing the scene for the compiler's pictures: the background picture without the items
// that the panel draws itself, and one picture per such item. Nothing of the editing state
// (selection, lock marks) may show in them.

#include "tvndrawscene.h"

#include "itemkind.h"
#include "itemtypeid.h"
#include "keyboardfitter.h"
#include "mainwindowservices.h"
#include "qvisableitem.h"
#include "sysparameter.h"
#include "tvndrawitembase.h"

namespace {

bool isLockMarkKind(int kind)
{
    switch (kind) {
    case KIND_SWITCH: case KIND_CHART: case KIND_NUMERIC: case KIND_DATA_GROUP: case KIND_PICTURE:
    case KIND_ASCII: case KIND_DATETIME: case KIND_ALARM: case KIND_ALARM_BAR: case KIND_HIS_ALARM:
    case KIND_FLOW_BLOCK: case KIND_STATIC_TEXT: case KIND_SCALE: case KIND_HIS_DATA: case KIND_GIF:
    case KIND_MESSAGE: case KIND_TABLE: case KIND_MULTI_BUTTON: case KIND_DROPDOWN: case KIND_XY_TREND:
    case KIND_HIS_TREND: case KIND_MOVE_TRACK: case KIND_QR_CODE: case KIND_TREND:
        return true;
    default:
        return false;
    }
}

int componentKind(QGraphicsItem *item)
{
    if (item->type() != ItemGroupType)
        return -1;
    auto *group = dynamic_cast<QItemGroup *>(item);
    return group ? group->getItemKind() : -1;
}

// The lock mark these helpers look after, or null: every locked item's mark, whatever its kind,
// for the mark is the editor's own and never part of a picture the panel shows.
QGraphicsItem *managedLockMark(QGraphicsItem *item)
{
    TvnDrawItemBase *base = TvnDrawScene::drawBase(item);
    return base ? base->m_lockRect : nullptr;
}

bool isShownByBit(QGraphicsItem *item)
{
    auto *visable = dynamic_cast<QVisableItem *>(item);
    return visable && visable->m_security.showEnabled;
}

} // namespace

bool TvnDrawScene::isSeparateWidget(QGraphicsItem *item)
{
    if (!item)
        return false;
    switch (componentKind(item)) {
    case KIND_SWITCH: case KIND_CHART: case KIND_NUMERIC: case KIND_DATA_GROUP: case KIND_ASCII:
    case KIND_DATETIME: case KIND_ALARM: case KIND_ALARM_BAR: case KIND_HIS_ALARM: case KIND_FLOW_BLOCK:
    case KIND_HIS_DATA: case KIND_GIF: case KIND_MESSAGE: case KIND_MULTI_BUTTON: case KIND_DROPDOWN:
    case KIND_XY_TREND: case KIND_HIS_TREND: case KIND_MOVE_TRACK: case KIND_QR_CODE: case KIND_TREND:
        return true;
    case KIND_PICTURE:
        return isShownByBit(item);
    case KIND_STATIC_TEXT: {
        SysParameter *sys = g_mainServices ? g_mainServices->sysParam() : nullptr;
        const int languages = sys ? sys->model.languageCount : 1;
        return languages != 1 || isShownByBit(item);
    }
    default:
        return false;
    }
}

// A widget item inside a group the user made is drawn by the panel as a free one is: it stays
// out of the background and of the other items' pictures.
void TvnDrawScene::setSeparateWidgetsVisible(const QList<QGraphicsItem *> &tops, bool visible)
{
    for (QGraphicsItem *top : tops) {
        const QList<QGraphicsItem *> items = throughUserGroup(top);
        for (QGraphicsItem *item : items)
            if (isSeparateWidget(item))
                item->setVisible(visible);
    }
}

void TvnDrawScene::hideWidgetItems()
{
    const QList<QGraphicsItem *> tops = TopItems();
    for (QGraphicsItem *item : tops) {
        item->setSelected(false);
        if (QGraphicsItem *mark = managedLockMark(item))
            mark->setVisible(false);
    }
    setSeparateWidgetsVisible(tops, false);
}

void TvnDrawScene::showWidgetItems()
{
    const QList<QGraphicsItem *> tops = TopItems();
    for (QGraphicsItem *item : tops)
        if (QGraphicsItem *mark = managedLockMark(item))
            if (!(item->flags() & QGraphicsItem::ItemIsMovable))
                mark->setVisible(true);
    setSeparateWidgetsVisible(tops, true);
}

void TvnDrawScene::setLockMarkHidden(QGraphicsItem *item, bool hide)
{
    if (!item || (item->flags() & QGraphicsItem::ItemIsMovable))
        return;
    const int kind = componentKind(item);
    if (kind == KIND_SCALE || !isLockMarkKind(kind))
        return;
    if (TvnDrawItemBase *base = drawBase(item))
        if (base->m_lockRect)
            base->m_lockRect->setVisible(!hide);
}

void TvnDrawScene::isolateItemForRender(QGraphicsItem *item, bool on)
{
    setLockMarkHidden(item, on);
    if (on) {
        hideWidgetItems();
        if (item)
            item->setVisible(true);
    } else {
        showWidgetItems();
    }
}

void TvnDrawScene::adaptToScreenSize()
{
    SysParameter *sys = g_mainServices ? g_mainServices->sysParam() : nullptr;
    if (!sys)
        return;
    const QSize page = KeyboardFitter::pageSizeFor(sys->model.modelName);
    if (page.isValid())
        KeyboardFitter::fit(this, page);
}
