// The compile of one screen or window: the item pass, which puts the items in their compile
// order and has each one append its record, and the screen pass, which appends the scene's
// macro records and its SheetParaEntry.

#include "tvndrawscene.h"

#include <QHash>
#include <QPainterPath>
#include <QVector>

#include <algorithm>

#include "addresschecks.h"
#include "addresscompiler.h"
#include "compilefilenames.h"
#include "itemdatakey.h"
#include "itemkind.h"
#include "itemtypeid.h"
#include "language.h"
#include "macrolib.h"
#include "mainwindowservices.h"
#include "msgoutput.h"
#include "qvisableitem.h"
#include "screenmacrorecord.h"
#include "sheetparaentry.h"
#include "sysparameter.h"

namespace {

int projectLanguageCount()
{
    SysParameter *sys = g_mainServices ? g_mainServices->sysParam() : nullptr;
    return sys ? sys->model.languageCount : 1;
}

} // namespace

bool TvnDrawScene::isIndexedItem(QGraphicsItem *item)
{
    if (item->type() != ItemGroupType)
        return false;
    auto *group = dynamic_cast<QItemGroup *>(item);
    if (!group)
        return false;
    switch (group->getItemKind()) {
    case KIND_SWITCH: case KIND_CHART: case KIND_NUMERIC: case KIND_DATA_GROUP: case KIND_PICTURE:
    case KIND_ASCII: case KIND_DATETIME: case KIND_ALARM: case KIND_ALARM_BAR: case KIND_HIS_ALARM:
    case KIND_FLOW_BLOCK: case KIND_HIS_DATA: case KIND_GIF: case KIND_MESSAGE: case KIND_MULTI_BUTTON:
    case KIND_DROPDOWN: case KIND_XY_TREND: case KIND_HIS_TREND: case KIND_MOVE_TRACK: case KIND_QR_CODE:
    case KIND_TREND:
        return true;
    case KIND_STATIC_TEXT: {
        if (projectLanguageCount() != 1)
            return true;
        auto *visable = dynamic_cast<QVisableItem *>(item);
        return visable && visable->m_security.showEnabled;
    }
    default:
        return false;
    }
}

namespace {

void failCompile(const QString &text)
{
    if (!g_mainServices)
        return;
    g_mainServices->emitInformation(text, MSG_ERROR);
    g_mainServices->setCompileOk(false);
}

bool appendToFile(const QByteArray &bytes, const char *path)
{
    if (g_mainServices
        && g_mainServices->writeBufToFile(bytes.constData(), int(bytes.size()), QString::fromLatin1(path), false))
        return true;
    failCompile(CompileFileNames::cannotWriteCompiledText(QString::fromLatin1(path)));
    return false;
}

// The record-count byte of a scene's entry holds items and macros together.
bool checkRecordCount(const QString &name, int items, int macros)
{
    if (items + macros <= TvnDrawScene::kMaxSheetRecords)
        return true;
    failCompile(pickText("画面:%1 有 %2 个元件和 %3 个画面宏，合计超过每个画面 %4 条记录的上限。",
                         "Screen:%1 holds %2 items and %3 macros, more than the %4 records a screen can hold.")
                    .arg(name)
                    .arg(items)
                    .arg(macros)
                    .arg(TvnDrawScene::kMaxSheetRecords));
    return false;
}

// A project stored before its pages refused read-only registers can still hold a writer on
// one; the panel would send nothing for it, so the compile refuses it as the pages do.
bool checkWrittenAddresses(const QString &name, const QList<QGraphicsItem *> &compiled)
{
    MainWindowServices *mw = g_mainServices;
    ItemCompileContext *compileContext = mw ? mw->compileContext() : nullptr;
    SysParameter *sys = mw ? mw->sysParam() : nullptr;
    const QVector<LinkInfo> *links = compileContext ? &compileContext->links : sys ? &sys->links : nullptr;
    AddressCheckContext context;
    context.links = links;
    bool ok = true;
    for (QGraphicsItem *item : compiled) {
        auto *group = dynamic_cast<QItemGroup *>(item);
        if (!group)
            continue;
        const QVector<AddrUse> uses = group->addrList();
        for (const AddrUse &use : uses) {
            if (!use.written || !use.addr)
                continue;
            const QString refusal = writeRefusalText(context, *use.addr);
            if (refusal.isEmpty())
                continue;
            failCompile(pickText("画面:%1 的 %2（%3，%4）：%5", "Screen:%1, %2 (%3, %4): %5")
                            .arg(name, group->getItemName(), use.text, use.addr->sText, refusal));
            ok = false;
        }
    }
    return ok;
}

} // namespace

// One compile-order pass over the scene's top items. Two items touch when either one's bounding
// rectangle meets the other's outline mapped into it: the test collidesWithItem makes in its
// bounding-rectangle mode. That test builds the other item's outline (a stroked path) anew on
// every call, and the pass asks it of every pair of items, so the pass builds each outline once
// and asks the same question of it. Items whose rectangles in the scene lie apart cannot touch
// and are not asked at all.
class TvnDrawScene::TouchPass
{
public:
    explicit TouchPass(const TvnDrawScene &scene) : tops(scene.TopItems())
    {
        for (QGraphicsItem *item : tops) {
            Extent extent;
            extent.clipped = item->isClipped();
            if (!extent.clipped) {
                extent.outline = item->shape();
                extent.outlineInScene = item->sceneTransform().map(extent.outline).controlPointRect();
                extent.boundsInScene = item->sceneBoundingRect();
            }
            m_extents.insert(item, extent);
        }
    }

    QList<QGraphicsItem *> collidingTopItems(QGraphicsItem *item)
    {
        QList<QGraphicsItem *> result;
        for (QGraphicsItem *t : std::as_const(tops))
            if (touches(t, item) || touches(item, t))
                result.append(t);
        return result;
    }

    const QList<QGraphicsItem *> tops;

private:
    struct Extent {
        bool clipped = false;
        QPainterPath outline;
        QRectF outlineInScene, boundsInScene;
    };

    // A margin far wider than any rounding of the mapping between item and scene.
    static bool apart(const QRectF &a, const QRectF &b)
    {
        return !a.adjusted(-1, -1, 1, 1).intersects(b.adjusted(-1, -1, 1, 1));
    }

    bool touches(QGraphicsItem *self, QGraphicsItem *other)
    {
        if (self == other)
            return true;
        const auto s = m_extents.constFind(self), o = m_extents.constFind(other);
        // Items that clip, or are not among the pass's, are asked the toolkit's own question.
        if (s == m_extents.constEnd() || o == m_extents.constEnd() || s->clipped || o->clipped)
            return self->collidesWithItem(other, Qt::IntersectsItemBoundingRect);
        if (apart(s->boundsInScene, o->outlineInScene))
            return false;
        return self->collidesWithPath(self->mapFromItem(other, o->outline), Qt::IntersectsItemBoundingRect);
    }

    QHash<const QGraphicsItem *, Extent> m_extents;
};

void TvnDrawScene::collectItems(QGraphicsItem *item, QList<QGraphicsItem *> &list, TouchPass &pass)
{
    if (!list.contains(item))
        list.append(item);
    const QList<QGraphicsItem *> touching = pass.collidingTopItems(item);
    for (QGraphicsItem *c : touching)
        if (!list.contains(c) && !c->parentItem())
            collectItems(c, list, pass);
}

QList<QGraphicsItem *> TvnDrawScene::compileOrder()
{
    TouchPass pass(*this);
    QList<QGraphicsItem *> remaining = pass.tops;
    QList<QGraphicsItem *> overlapping;
    QList<QGraphicsItem *> freeStanding;
    while (!remaining.isEmpty()) {
        QGraphicsItem *first = remaining.takeFirst();
        QList<QGraphicsItem *> group;
        collectItems(first, group, pass);
        if (group.size() == 1) {
            if (!freeStanding.contains(first))
                freeStanding.append(first);
        } else {
            for (QGraphicsItem *member : std::as_const(group))
                if (!overlapping.contains(member))
                    overlapping.append(member);
        }
        for (QGraphicsItem *member : std::as_const(group))
            remaining.removeAll(member);
    }
    // Equal z keeps the order of discovery: only a strictly smaller later z swaps.
    for (int round = 0; round < overlapping.size(); ++round)
        for (int i = 0; i + 1 < overlapping.size() - round; ++i)
            if (overlapping.at(i + 1)->zValue() < overlapping.at(i)->zValue())
                overlapping.swapItemsAt(i, i + 1);
    return overlapping + freeStanding;
}

bool TvnDrawScene::isUserGroup(QGraphicsItem *item)
{
    return item && item->type() == ItemGroupType && item->data(ItemTagKey).toInt() == 199;
}

QList<QGraphicsItem *> TvnDrawScene::throughUserGroup(QGraphicsItem *item)
{
    if (!isUserGroup(item))
        return {item};
    QList<QGraphicsItem *> found;
    // The children come in the group's stacking order, lowest first.
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children)
        found += throughUserGroup(child);
    std::stable_sort(found.begin(), found.end(),
                     [](const QGraphicsItem *a, const QGraphicsItem *b) { return a->zValue() < b->zValue(); });
    return found;
}

QList<QGraphicsItem *> TvnDrawScene::compiledItems()
{
    QList<QGraphicsItem *> compiled;
    const QList<QGraphicsItem *> order = compileOrder();
    for (QGraphicsItem *top : order) {
        const QList<QGraphicsItem *> items = throughUserGroup(top);
        for (QGraphicsItem *item : items)
            if (isIndexedItem(item))
                compiled.append(item);
    }
    return compiled;
}

void TvnDrawScene::checkItemsInScreen(int index, int *passOn)
{
    const QList<QGraphicsItem *> compiled = compiledItems();
    // Refused before any record is written: the scene's entry counts items and macros in one
    // byte, and the picture pass numbers no more items than that.
    if (!checkRecordCount(m_sName, int(compiled.size()), int(m_macros.size()))
        || !checkWrittenAddresses(m_sName, compiled))
        return;
    int number = 0;
    for (QGraphicsItem *item : std::as_const(compiled))
        compileItem(item, index, passOn, number++);
}

void TvnDrawScene::compileItem(QGraphicsItem *item, int index, int *passOn, int number)
{
    auto *group = dynamic_cast<QItemGroup *>(item);
    if (!group)
        return;
    group->compile(index, passOn, number);
    const QString name = group->getItemName();

    const QRectF r = item->sceneBoundingRect();
    const QRectF s = sceneRect();
    if (!(r.x() + r.width() > s.x() + s.width() + 1 || r.y() + r.height() > s.y() + s.height() + 1))
        return;
    int sceneIndex = -1;
    if (g_mainServices)
        if (QVector<TvnDrawScene *> *list = g_mainServices->scenes())
            for (int i = 0; i < list->size(); ++i)
                if (list->at(i) && list->at(i)->m_sName == m_sName) {
                    sceneIndex = i;
                    break;
                }
    auto *link = new MsgOutPut;
    link->item = item;
    link->sceneIndex = sceneIndex;
    const QString suffix = g_bEnglish ? tr("] Out of screen range") : tr("] 超出画面");
    emit Messageout(QStringLiteral("[") + m_sName + QStringLiteral("]:[") + name + suffix, MSG_NOTICE, link);
}

bool TvnDrawScene::compileScreens(int index)
{
    const bool window = m_kind == 1;
    if (m_kind != 0 && !window) {
        // A custom keyboard (or any scene of another kind a file holds) has had its background,
        // item pictures and item records written like a screen's, and the panel finds every
        // sheet's records and pictures by its place in the screen table: without an entry of
        // its own, every later scene would be read from its neighbour's place. It says nothing.
        compileScreen(index);
        return true;
    }
    const QString start = window ? (g_bEnglish ? tr("Start Compile window:%1") : tr("开始编译窗口：%1"))
                                 : (g_bEnglish ? tr("Start Compile Screen:%1") : tr("开始编译画面：%1"));
    const QString stop = window ? (g_bEnglish ? tr("Stop Compile window:%1") : tr("结束编译窗口：%1"))
                                : (g_bEnglish ? tr("Stop Compile Screen:%1") : tr("结束编译画面：%1"));
    if (g_mainServices)
        g_mainServices->emitInformation(start.arg(m_sName), MSG_INFO);
    if (window)
        compileWindow(index);
    else
        compileScreen(index);
    if (g_mainServices)
        g_mainServices->emitInformation(stop.arg(m_sName), MSG_INFO);
    return true;
}

void TvnDrawScene::compileScreen(int index)
{
    compileSheet(index, false);
}

void TvnDrawScene::compileWindow(int index)
{
    compileSheet(index, true);
}

void TvnDrawScene::compileSheet(int index, bool window)
{
    Q_UNUSED(index);
    MainWindowServices *mw = g_mainServices;
    if (!mw)
        return;
    const QString missing = window ? (g_bEnglish ? tr("Window:%1 window macro %2 is not exist or compile failed")
                                                 : tr("窗口:%1 窗口宏%2不存在或者未编译成功"))
                                   : (g_bEnglish ? tr("Screen:%1 %2 macronot is not exist or compile failed")
                                                 : tr("画面:%1 画面宏%2不存在或者未编译成功"));
    const int items = mw->compiledItemCount();
    const QVector<ScreenMacroInfo> macros = m_macros;
    bool numberOk = false;
    const int number = m_sNumber.toInt(&numberOk);
    if (numberOk && (number < 0 || number > 255)) {
        failCompile(pickText("画面:%1 的编号 %2 超出 0 到 255 的范围。", "Screen:%1 has the number %2, outside 0 to 255.")
                        .arg(m_sName, m_sNumber));
        return;
    }

    if (!macros.isEmpty()) {
        const QVector<MacroLib> library = mw->macroLibs() ? *mw->macroLibs() : QVector<MacroLib>();
        if (library.isEmpty()) {
            for (const ScreenMacroInfo &macro : macros)
                mw->emitInformation(missing.arg(m_sName, macro.sMacroName), MSG_ERROR);
            mw->setCompileOk(false);
            return;
        }
        ItemCompileContext *context = mw->compileContext();
        const QVector<LinkInfo> links = context ? context->links : QVector<LinkInfo>();
        UsedAddrMap *used = context ? context->usedAddrs : nullptr;
        for (const ScreenMacroInfo &macro : macros) {
            int libraryIndex = -1;
            for (int i = 0; i < library.size(); ++i)
                if (library.at(i).libName == macro.sMacroName) {
                    libraryIndex = i;
                    break;
                }
            if (libraryIndex < 0) {
                failCompile(missing.arg(m_sName, macro.sMacroName));
                return;
            }
            const MacroLib &lib = library.at(libraryIndex);
            if (lib.isMacro && lib.isCompiled()) {
                // Only for the used-address map: write-only variables stay out of it.
                const QVector<MacroVar> vars = lib.variables();
                for (const MacroVar &var : vars) {
                    CompiledAddr scratch{};
                    AddrUseArgs use;
                    use.accessKind = 4;
                    use.dataType = var.rwMode == 1 ? 2 : 8;
                    compileAddress(links, used, var.addr, &scratch, use);
                }
            }
            CompiledAddr addr{};
            AddrUseArgs use;
            use.accessKind = 4;
            use.dataType = 8;
            QString reason;
            const bool addressOk = compileAddress(links, used, macro.ctrlAddr, &addr, use, &reason);
            // A macro run by its trigger address would never run on an address that names nothing.
            if (!addressOk && macro.nType == 1) {
                failCompile(pickText("画面:%1 画面宏%2 的控制地址 %3 无法编译：%4",
                                     "Screen:%1 macro %2 has the trigger address %3, which cannot be compiled: %4")
                                .arg(m_sName, macro.sMacroName, macro.ctrlAddr.sText, reason));
                return;
            }
            const QByteArray record = ScreenMacroRecord::build(quint16(libraryIndex), quint16(macro.nType),
                                                               quint32(macro.nFreq), quint32(macro.nCount), addr);
            if (!appendToFile(record, CompileFileNames::CONTROLPARA_FILE))
                return;
        }
    }

    SheetParaEntry entry;
    entry.kind = quint8(m_kind);
    entry.recordCount = quint8(items + macros.size());
    entry.number = quint8(numberOk ? number : 0);
    entry.name = m_sName;
    entry.width = quint16(int(sceneRect().width()));
    entry.height = quint16(int(sceneRect().height()));
    entry.pictureTotal = mw->itemPictureTotal();
    if (window) {
        entry.centred = m_bCentered ? 1 : 0;
        entry.spareWindowFlag = m_bSpareWindowFlag ? 1 : 0;
        entry.closeButton = m_bCloseButton ? 1 : 0;
        if (m_bCentered) {
            SysParameter *sys = mw->sysParam();
            const int panelW = sys ? sys->options.screenWidth : 800;
            const int panelH = sys ? sys->options.screenHeight : 480;
            entry.x = quint16(int((panelW - m_pageRect.width()) * 0.5));
            entry.y = quint16(int((panelH - m_pageRect.height()) * 0.5));
        } else {
            entry.x = quint16(m_windowPos.x());
            entry.y = quint16(m_windowPos.y());
        }
    }
    appendToFile(entry.toBytes(), CompileFileNames::SHEETPARA_FILE);
}
