#include "sceneitemrecords.h"

#include <memory>

#include <QDataStream>

#include "itemkindregistry.h"
#include "itemtypeid.h"
#include "language.h"
#include "qitemgroup.h"
#include "shapeio.h"

namespace {

QString g_recordError;

// The Basic twins of the shapes, which the shape library leaves out.
bool isBasicShape(int code)
{
    const ItemKindRegistry::ShapeKind *kind = ItemKindRegistry::shape(code);
    return kind && kind->basicTwin;
}

// The older code of the history data display, which only the project reader makes an item of.
constexpr int kOlderHistoryDataCode = 27;

// The codes a reader leaves out on purpose although the editor has their class. A record has no
// length, so such a record is still read whole and only then dropped: the next one starts in step.
bool dropsCode(SceneItemRecords::Reader reader, int code)
{
    switch (reader) {
    case SceneItemRecords::LibraryReader: return isBasicShape(code) || code == kOlderHistoryDataCode;
    case SceneItemRecords::ClipboardReader: return code == ItemGroupType || code == kOlderHistoryDataCode;
    case SceneItemRecords::ProjectReader: return false;
    }
    return false;
}

SceneItemRecords::Outcome refuse(QDataStream &in, const QString &text)
{
    g_recordError = text;
    in.setStatus(QDataStream::ReadCorruptData);
    return SceneItemRecords::Refused;
}

} // namespace

int SceneItemRecords::recordCode(QGraphicsItem *item)
{
    if (!item)
        return -1;
    const int t = item->type();
    if (t == ItemGroupType) {
        auto *group = dynamic_cast<QItemGroup *>(item);
        return group ? group->getItemKind() : -1;
    }
    return ShapeIO::handles(t) ? t : -1;
}

bool SceneItemRecords::writeCodeAndData(QDataStream &out, QGraphicsItem *item)
{
    const int code = recordCode(item);
    if (code < 0)
        return false;
    if (item->type() == ItemGroupType) {
        out << qint32(code);
        static_cast<QItemGroup *>(item)->save(out);
        return true;
    }
    return ShapeIO::write(out, item);
}

SceneItemRecords::Outcome SceneItemRecords::readItemData(QDataStream &in, int code, Reader reader,
                                                         QGraphicsItem **item)
{
    *item = nullptr;
    std::unique_ptr<QGraphicsItem> made;
    if (ShapeIO::handles(code)) {
        made.reset(ShapeIO::read(in, code));
    } else if (QItemGroup *group = ItemKindRegistry::makeComposite(code)) {
        made.reset(group);
        group->load(in);
        if (!QItemGroup::loadError().isEmpty())
            return refuse(in, QItemGroup::loadError());
    }
    if (!made)
        return refuse(in, pickText("数据中有本软件无法读取的图元(代码 %1)，读取已停止。",
                                   "The data holds an item of code %1 that this editor cannot read; "
                                   "reading stopped.")
                              .arg(code));
    if (dropsCode(reader, code))
        return Dropped;
    *item = made.release();
    return Created;
}

QString SceneItemRecords::error()
{
    return g_recordError;
}

void SceneItemRecords::clearError()
{
    g_recordError.clear();
}

void SceneItemRecords::setError(const QString &text)
{
    g_recordError = text;
}
