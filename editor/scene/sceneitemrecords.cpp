#include "sceneitemrecords.h"

#include <memory>

#include <QDataStream>

#include "alarmbar.h"
#include "alarmitem.h"
#include "hisalarmitem.h"
#include "hisdataitem.h"
#include "chartitem.h"
#include "qtrenddatagroupattr.h"
#include "qhistrendattr.h"
#include "trendchartattr.h"
#include "xytrend.h"
#include "datadisplayitem.h"
#include "dropdownlistitem.h"
#include "itemkind.h"
#include "itemtypeid.h"
#include "language.h"
#include "movetrackitem.h"
#include "qitemgroup.h"
#include "qrcodeitem.h"
#include "scaleitem.h"
#include "shapeio.h"
#include "statictextitem.h"
#include "switchitem.h"
#include "gifdisplayitem.h"
#include "tableitem.h"
#include "imageitem.h"
#include "flowblockitem.h"
#include "mfbtnitem.h"
#include "msgdisplayitem.h"
#include "qdropdownattr.h"
#include "qrcipeitem.h"
#include "keyboarditem.h"
#include "animationitem.h"
#include "msgboarditem.h"
#include "rotaryitem.h"
#include "scheduleitem.h"

namespace {

QString g_recordError;

bool isPrimitiveShape(int code)
{
    switch (code) {
    case RectItemType: case ElipseItemType: case LineItemType: case PolygonItemType:
    case FoldLineItemType: case FreeLineItemType: case SimpleTextItemType: case PixmapItemType:
    case LineCircleItemType: case RoundedRectType: case ArcItemType:
        return true;
    default:
        return false;
    }
}

bool isBasicShape(int code)
{
    switch (code) {
    case RectBasicItemType: case ElipseBasicItemType: case LineBasicItemType:
    case PolygonBasicItemType: case FoldLineBasicItemType: case FreeLineBasicItemType:
    case LineCircleBasicItemType: case RoundedRectBasicType: case ArcBasicItemType:
        return true;
    default:
        return false;
    }
}

// The codes a reader leaves out on purpose although the editor has their class.
bool dropsCode(SceneItemRecords::Reader reader, int code)
{
    switch (reader) {
    case SceneItemRecords::LibraryReader: return isBasicShape(code);
    case SceneItemRecords::ClipboardReader: return code == ItemGroupType;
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

// Groups recreate their composite children through the records' own factory: one map from
// the stored kind to the class, whoever reads.
const struct CompositeFactoryRegistration {
    CompositeFactoryRegistration() { QItemGroup::setCompositeFactory(&SceneItemRecords::createComposite); }
} g_compositeFactoryRegistration;

} // namespace

// The composite items this editor has a class for, by the code they are stored under. The
// widget families register here as they join the editor.
QItemGroup *SceneItemRecords::createComposite(int code)
{
    switch (code) {
    case KIND_GROUP:
    case ItemGroupType: return new QItemGroup();
    case KIND_SWITCH: return new SwitchItem();
    case KIND_GIF: return new QStaticPictureItem();
    case KIND_TABLE: return new QTableItem();
    case KIND_PICTURE: return new ImageItem();
    case KIND_FLOW_BLOCK: return new FlowBlockItem();
    case KIND_CHART: return new ChartItem();
    case KIND_DATA_GROUP: return new QTrendDataGroupAttr();
    case KIND_TREND: return new QTrendAttr();
    case KIND_XY_TREND: return new XYtrend();
    case KIND_HIS_TREND: return new QHistrendAttr();
    case KIND_DROPDOWN: return new DropDownListItem();
    case KIND_MOVE_TRACK: return new moveTrackItem();
    case KIND_QR_CODE: return new QRcodeItem();
    case KIND_NUMERIC:
    case KIND_ASCII:
    case KIND_DATETIME: return new DataDisplayItem();
    case KIND_STATIC_TEXT: return new StaticTextItem();
    case KIND_SCALE: return new CalibrationItem();
    case KIND_ALARM: return new AlarmItem();
    case KIND_HIS_ALARM: return new HisAlarmItem();
    case KIND_HIS_DATA: return new QHistoryDataShowAttr();
    case KIND_MESSAGE: return new QMessageShowAttr();
    case KIND_ALARM_BAR: return new AlarmBar();
    case KIND_MULTI_BUTTON: return new MfBtnItem();
    case KIND_FUNC_SELECT: return new QDropdownAttr();
    case KIND_RECIPE_SELECT: return new QRcipeItem();
    case KIND_KEYBOARD: return new KeyBoardItem();
    case KIND_ANIMATION: return new AnimationItem();
    case KIND_MESSAGE_BOARD: return new qMessageBoradAttr();
    case KIND_SCHEDULER: return new SchedulerItem();
    case KIND_ROTARY: return new rollGraphicItem();
    default: return nullptr;
    }
}

int SceneItemRecords::recordCode(QGraphicsItem *item)
{
    if (!item)
        return -1;
    const int t = item->type();
    if (t == ItemGroupType) {
        auto *group = dynamic_cast<QItemGroup *>(item);
        return group ? group->getItemKind() : -1;
    }
    return isPrimitiveShape(t) || isBasicShape(t) ? t : -1;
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
    if (isPrimitiveShape(code) || isBasicShape(code)) {
        made.reset(ShapeIO::read(in, code));
    } else if (QItemGroup *group = createComposite(code)) {
        made.reset(group);
        group->load(in);
        if (!QItemGroup::loadError().isEmpty())
            return refuse(in, QItemGroup::loadError());
    }
    if (!made || (reader != ProjectReader && code == 27))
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
