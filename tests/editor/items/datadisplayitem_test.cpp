// The numeric, ASCII and date/time display: its stream form across project versions, its
// copy, and the lists it gives the editor.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <memory>

#include "datadisplayfixture.h"
#include "itemkind.h"
#include "language.h"
#include "macroreferences.h"
#include "picturelookup.h"
#include "tvndrawscene.h"
#include "sceneitemrecords.h"
#include "tvndatastream.h"

namespace {

QByteArray saved(DataDisplayItem &item)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    item.save(out);
    return bytes;
}

// Read as the project reader does: the kind number first, then the item of that kind.
std::unique_ptr<DataDisplayItem> reread(int kind, const QByteArray &itemBytes)
{
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(kind);
        out.writeRawData(itemBytes.constData(), int(itemBytes.size()));
    }
    TvnDataStream in(bytes);
    QGraphicsItem *made = nullptr;
    qint32 code = 0;
    in >> code;
    if (SceneItemRecords::readItemData(in, code, SceneItemRecords::ProjectReader, &made) != SceneItemRecords::Created)
        return nullptr;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(in.atEnd());
    return std::unique_ptr<DataDisplayItem>(dynamic_cast<DataDisplayItem *>(made));
}

} // namespace

// A numeric record as made, before any owner fills it: six default bit addresses and no text;
// the display item gives it the scaling gain and offset and the transparency it starts with.
TEST(DataDisplayItem, AFreshNumericRecordHoldsSixDefaultAddresses)
{
    const ValueDisplayPara n;
    for (const PlcAddr *a : {&n.monitorAddr, &n.highLimitAddr, &n.lowLimitAddr, &n.maxLimitAddr, &n.minLimitAddr,
                             &n.inputAddr}) {
        EXPECT_EQ(a->sText, QStringLiteral("LB0"));
        EXPECT_EQ(a->sRegister, QStringLiteral("LB"));
        EXPECT_EQ(a->sNumber, QStringLiteral("0"));
        EXPECT_EQ(a->nLength, 1);
    }
    for (const QString *t : {&n.sPicPath, &n.sMonitorAddr, &n.sCustomText, &n.sFontName, &n.sValueColor,
                             &n.sValueBackColor, &n.sHighColor, &n.sLowColor, &n.sReserved, &n.sHighLimit,
                             &n.sLowLimit, &n.sMacroName, &n.sMacroEntry, &n.sMaxLimit, &n.sMinLimit,
                             &n.sGain, &n.sOffset})
        EXPECT_TRUE(t->isEmpty());
    EXPECT_NE(n.nTransparency, 255);

    const DataDisplayItem item;
    EXPECT_EQ(item.m_numeric.sGain, QStringLiteral("1"));
    EXPECT_EQ(item.m_numeric.sOffset, QStringLiteral("0"));
    EXPECT_EQ(item.m_numeric.nTransparency, 255);
    EXPECT_TRUE(item.m_numeric.sCustomText.isEmpty());
    EXPECT_FALSE(item.m_numeric.bShowMonitorAddr || item.m_numeric.bShowInputFlag || item.m_numeric.bCustomShow
                 || item.m_numeric.bAutoWrap);

    // A copy is the record's own, member by member.
    ValueDisplayPara copy = item.m_numeric;
    copy.monitorAddr.sText = QStringLiteral("LW3");
    copy.sGain = QStringLiteral("2");
    EXPECT_EQ(item.m_numeric.monitorAddr.sText, QStringLiteral("LB0"));
    EXPECT_EQ(item.m_numeric.sGain, QStringLiteral("1"));
}

TEST(DataDisplayItem, KindsAndNamesByDisplayType)
{
    SwitchFake fake;
    const struct {
        int type;
        int kind;
    } cases[] = {{0, KIND_NUMERIC}, {1, KIND_ASCII}, {2, KIND_DATETIME}, {5, KIND_DATETIME}};
    for (const auto &c : cases) {
        std::unique_ptr<DataDisplayItem> item(makeDisplay(c.type));
        EXPECT_EQ(item->getItemKind(), c.kind) << c.type;
        g_bEnglish = 0;
        EXPECT_EQ(item->getItemName(), QStringLiteral("数值显示器"));
        g_bEnglish = 1;
        EXPECT_EQ(item->getItemName(), QStringLiteral("Data display"));
        EXPECT_EQ(item->getCurState(), 1);
    }
}

// A numeric item keeps every stored field; the wrap flag is not stored and comes back off.
TEST(DataDisplayItem, NumericRoundTripKeepsEveryStoredField)
{
    SwitchFake fake;
    std::unique_ptr<DataDisplayItem> item(makeDisplay(0));
    item->setNumericPara(fullNumeric());
    item->m_numeric.sPicPath.clear();
    const QByteArray bytes = saved(*item);
    std::unique_ptr<DataDisplayItem> back = reread(KIND_NUMERIC, bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(saved(*back), bytes);
    const ValueDisplayPara &n = back->m_numeric;
    EXPECT_FALSE(n.bAutoWrap);
    EXPECT_EQ(n.sGain, QStringLiteral("2.5"));
    EXPECT_EQ(n.nTransparency, 128);
    EXPECT_EQ(n.inputAddr, internalAddr("LW", 40));
    EXPECT_TRUE(n.b3D && n.bShowInputFlag && n.bCustomShow && n.bPassword);
    EXPECT_EQ(back->nPicType, 3); // no picture
    EXPECT_EQ(back->getText(), QStringLiteral("1234"));
}

// Each version that changed the form: the fields it carries come back, the later ones keep
// their defaults, and the reader ends exactly where the writer did.
TEST(DataDisplayItem, StreamFieldsFollowTheProjectVersion)
{
    SwitchFake fake;
    for (int version : {102, 103, 111, 112, 113, 114}) {
        fake.version = version;
        std::unique_ptr<DataDisplayItem> numeric(makeDisplay(0));
        numeric->setNumericPara(fullNumeric());
        std::unique_ptr<DataDisplayItem> n = reread(KIND_NUMERIC, saved(*numeric));
        ASSERT_TRUE(n) << version;
        EXPECT_EQ(n->m_numeric.b3D, version >= 103) << version;
        EXPECT_EQ(n->m_numeric.sGain, version >= 111 ? QStringLiteral("2.5") : QStringLiteral("1")) << version;
        EXPECT_EQ(n->m_numeric.sOffset, version >= 111 ? QStringLiteral("-3") : QStringLiteral("0")) << version;
        EXPECT_EQ(n->m_numeric.nTransparency, version >= 112 ? 128 : 255) << version;
        EXPECT_EQ(n->m_numeric.bShowMonitorAddr, version >= 112) << version;
        EXPECT_EQ(n->m_numeric.sMaxLimit, QStringLiteral("LW30"));

        std::unique_ptr<DataDisplayItem> ascii(makeDisplay(1));
        ascii->setAsciiPara(fullAscii());
        std::unique_ptr<DataDisplayItem> a = reread(KIND_ASCII, saved(*ascii));
        ASSERT_TRUE(a) << version;
        EXPECT_EQ(a->m_ascii.bAutoWrap, version >= 114) << version;
        EXPECT_EQ(a->m_ascii.nTransparency, version >= 112 ? 99 : 255) << version;
        EXPECT_EQ(a->m_ascii.b3D, version >= 103) << version;
        EXPECT_EQ(a->m_ascii.auxAddr, internalAddr("LW", 60));
        EXPECT_TRUE(a->m_ascii.bSwapBytes);
        EXPECT_FALSE(a->m_ascii.bReserved);

        std::unique_ptr<DataDisplayItem> clock(makeDisplay(2));
        clock->m_dateTime.nDateFormat = 4;
        clock->m_dateTime.nTimeFormat = 3;
        clock->m_dateTime.bShowWeek = true;
        clock->m_dateTime.sPreview = QStringLiteral("2026/12/26");
        clock->m_dateTime.nTransparency = 7;
        std::unique_ptr<DataDisplayItem> d = reread(KIND_DATETIME, saved(*clock));
        ASSERT_TRUE(d) << version;
        EXPECT_EQ(d->m_dateTime.nDateFormat, 4);
        EXPECT_EQ(d->m_dateTime.nTimeFormat, 3);
        EXPECT_TRUE(d->m_dateTime.bShowWeek);
        EXPECT_EQ(d->m_dateTime.sPreview, QStringLiteral("2026/12/26"));
        EXPECT_EQ(d->m_dateTime.nTransparency, version >= 112 ? 7 : 255) << version;
    }
}

// Projects up to version 110 name a library vector picture only by its path: a path holding
// both "Picture" and "tvg" reads as a vector picture, later versions keep the stored kind; the
// path found for it is named by all three records, and an empty path means no picture.
TEST(DataDisplayItem, OldProjectsNameTheirVectorPicturesByPath)
{
    SwitchFake fake;
    const struct {
        int version;
        const char *path;
        int storedKind, kind;
        const char *found;
    } cases[] = {
        {110, "Picture/lamp.tvg", 0, 1, PictureLookup::kLostVector},
        {102, "Picture/lamp.tvg", 0, 1, PictureLookup::kLostVector},
        {111, "Picture/lamp.tvg", 0, 0, PictureLookup::kLostRaster},
        {110, "picture/lamp.tvg", 0, 0, nullptr},
        {110, "", 1, 3, ""},
        {114, "", 0, 3, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " " << c.path);
        fake.version = c.version;
        for (int type : {0, 1, 2}) {
            std::unique_ptr<DataDisplayItem> item(makeDisplay(type));
            item->nPicType = c.storedKind;
            item->m_numeric.sPicPath = item->m_ascii.sPicPath = item->m_dateTime.sPicPath = QLatin1String(c.path);
            std::unique_ptr<DataDisplayItem> back = reread(item->getItemKind(), saved(*item));
            ASSERT_TRUE(back) << type;
            EXPECT_EQ(back->nPicType, c.kind) << type;
            // The picture lookup's own rules place a path outside the library folders.
            if (c.found) {
                EXPECT_EQ(back->m_numeric.sPicPath, QLatin1String(c.found)) << type;
            }
            EXPECT_EQ(back->m_ascii.sPicPath, back->m_numeric.sPicPath) << type;
            EXPECT_EQ(back->m_dateTime.sPicPath, back->m_numeric.sPicPath) << type;
        }
    }
}

// An unknown display type carries only the type and the picture kind.
TEST(DataDisplayItem, AnUnknownDisplayTypeCarriesOnlyItsTypeAndPictureKind)
{
    SwitchFake fake;
    std::unique_ptr<DataDisplayItem> item(makeDisplay(5));
    item->nPicType = 1;
    const QByteArray bytes = saved(*item);
    std::unique_ptr<DataDisplayItem> plain(makeDisplay(5));
    QByteArray head;
    {
        TvnDataStream out(&head, QIODevice::WriteOnly);
        plain->QVisableItem::save(out);
    }
    EXPECT_EQ(bytes.size(), head.size() + 8);
    std::unique_ptr<DataDisplayItem> back = reread(KIND_DATETIME, bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->nDisplayType, 5);
    EXPECT_EQ(back->nPicType, 1);
    EXPECT_TRUE(back->getAddrs().isEmpty());
}

// The display reads its record field by field with no check of its own: a stream cut near the
// record's end has filled the fields before the cut, and its status tells the project loader.
TEST(DataDisplayItem, AStreamCutInsideTheRecordHasFilledTheFieldsBeforeTheCut)
{
    SwitchFake fake;
    std::unique_ptr<DataDisplayItem> item(makeDisplay(0));
    item->setNumericPara(fullNumeric());
    const QByteArray bytes = saved(*item);
    std::unique_ptr<DataDisplayItem> target(makeDisplay(0));
    // The last field (one byte) and the end of the custom text are gone.
    QByteArray cut = bytes.left(bytes.size() - 5);
    TvnDataStream in(cut);
    target->load(in);
    EXPECT_NE(in.status(), QDataStream::Ok);
    EXPECT_TRUE(target->m_numeric.bAllowInput);
    EXPECT_EQ(target->m_numeric.sMonitorAddr, QStringLiteral("LW10"));
    EXPECT_EQ(target->m_numeric.sGain, QStringLiteral("2.5"));
    EXPECT_EQ(target->m_numeric.sOffset, QStringLiteral("-3"));
    EXPECT_TRUE(target->m_numeric.bCustomShow);
}

TEST(DataDisplayItem, CloneCopiesRecordsChildrenAndSecurity)
{
    SwitchFake fake;
    std::unique_ptr<DataDisplayItem> item(makeDisplay(1));
    item->setAsciiPara(fullAscii());
    item->m_ascii.bReserved = true;
    item->m_numeric = fullNumeric();
    item->m_text = QStringLiteral("abc");
    item->m_security.touchEnabled = true;
    item->setData(ItemNameKey, QStringLiteral("DD_3"));
    std::unique_ptr<DataDisplayItem> copy(static_cast<DataDisplayItem *>(item->Clone()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->nDisplayType, 1);
    EXPECT_TRUE(copy->m_ascii.bReserved);
    EXPECT_EQ(copy->m_numeric.sGain, QStringLiteral("2.5"));
    EXPECT_EQ(copy->m_text, QStringLiteral("abc"));
    EXPECT_FALSE(copy->m_bTextSaved);
    EXPECT_TRUE(copy->m_security.touchEnabled);
    EXPECT_EQ(copy->data(ItemNameKey).toString(), QStringLiteral("DD_3"));
    EXPECT_EQ(copy->getText(), QStringLiteral("1234"));
    EXPECT_EQ(copy->childItems().size(), 2);
    EXPECT_TRUE(copy->findFrameRect());

    DataDisplayItem empty;
    EXPECT_EQ(empty.Clone(), nullptr);
}

TEST(DataDisplayItem, AddressListsByDisplayTypeAndInputSettings)
{
    SwitchFake fake;
    g_bEnglish = 1;
    std::unique_ptr<DataDisplayItem> item(makeDisplay(0));
    ValueDisplayPara n = fullNumeric();
    n.bInputIsMonitor = true;
    item->setNumericPara(n);
    QVector<AddrUse> uses = item->addrList();
    ASSERT_EQ(uses.size(), 3);
    EXPECT_EQ(uses.at(0).addr, &item->m_numeric.monitorAddr);
    EXPECT_EQ(uses.at(0).text, QStringLiteral("Display date monitoring word addr"));
    EXPECT_EQ(uses.at(1).addr, &item->m_numeric.maxLimitAddr);
    EXPECT_EQ(uses.at(2).addr, &item->m_numeric.minLimitAddr);

    item->m_numeric.bInputIsMonitor = false;
    item->m_numeric.nLimitSource = 0;
    uses = item->addrList();
    ASSERT_EQ(uses.size(), 2);
    EXPECT_EQ(uses.at(1).addr, &item->m_numeric.inputAddr);

    item->nDisplayType = 1;
    item->m_ascii = fullAscii();
    uses = item->addrList();
    ASSERT_EQ(uses.size(), 2);
    EXPECT_EQ(uses.at(0).text, QStringLiteral("The numerical display monitor word address"));
    EXPECT_EQ(item->getAddrs(), QList<PlcAddr>{internalAddr("LW", 50)});

    item->nDisplayType = 2;
    EXPECT_TRUE(item->addrList().isEmpty());
    EXPECT_TRUE(item->getAddrs().isEmpty());
}

// With the address shown, a new monitor address replaces the text's last line only.
TEST(DataDisplayItem, SetAddrsRewritesTheShownAddressLine)
{
    SwitchFake fake;
    std::unique_ptr<DataDisplayItem> item(makeDisplay(0));
    item->m_numeric.bShowMonitorAddr = true;
    item->m_text = QStringLiteral("8888\nLW10");
    item->setAddrs({internalAddr("LW", 77)});
    EXPECT_EQ(item->m_text, QStringLiteral("8888\nLW77"));
    EXPECT_EQ(item->getText(), QStringLiteral("8888\nLW77"));
    EXPECT_EQ(item->m_numeric.sMonitorAddr, QStringLiteral("LW77"));

    item->m_numeric.bShowMonitorAddr = false;
    item->setAddrs({internalAddr("LW", 5)});
    EXPECT_EQ(item->m_text, QStringLiteral("8888\nLW77"));
    EXPECT_EQ(item->m_numeric.monitorAddr, internalAddr("LW", 5));
    item->setAddrs({});
    EXPECT_EQ(item->m_numeric.monitorAddr, internalAddr("LW", 5));
}

TEST(DataDisplayItem, CheckMacroByTheLibrary)
{
    SwitchFake fake;
    fake.addMacro(QStringLiteral("calc"), false);
    fake.addMacro(QStringLiteral("calc"), true);
    std::unique_ptr<DataDisplayItem> item(makeDisplay(0));
    QString name;
    EXPECT_EQ(item->checkMacro(name), 1);
    item->m_numeric.bUseMacro = true;
    item->m_numeric.sMacroName = QStringLiteral("calc");
    EXPECT_EQ(item->checkMacro(name), 1); // the last entry of that name decides
    EXPECT_EQ(name, QStringLiteral("calc"));
    item->m_numeric.sMacroName = QStringLiteral("gone");
    EXPECT_EQ(item->checkMacro(name), -1);
    item->nDisplayType = 2;
    EXPECT_EQ(item->checkMacro(name), 1);
}

// The render pass draws the three backgrounds without text and puts the text back after.
TEST(DataDisplayItem, RenderStatesAndTheirEnd)
{
    SwitchFake fake;
    QGraphicsScene scene;
    DataDisplayItem *item = makeDisplay(0);
    scene.addItem(item);
    item->setNumericPara(fullNumeric());
    item->m_numeric.sPicPath.clear();
    item->setPos(300, 40);
    const QRectF placedAt = item->sceneBoundingRect();
    auto *text = static_cast<QSimpleTextItem *>(item->getTextItem());
    item->changePicture(0, 0);
    EXPECT_TRUE(item->m_bTextSaved);
    EXPECT_EQ(item->m_text, QStringLiteral("1234"));
    EXPECT_TRUE(text->getText().isEmpty());
    EXPECT_EQ(text->getBackColor().rgb(), QColor(0, 0, 255).rgb());
    EXPECT_EQ(text->getFont().pixelSize(), 40); // index 3 of the large list
    item->changePicture(1, 0);
    EXPECT_EQ(text->getBackColor().rgb(), QColor(1, 2, 3).rgb());
    EXPECT_EQ(text->zValue(), 3);
    item->changePicture(2, 0);
    EXPECT_EQ(text->getBackColor().rgb(), QColor(4, 5, 6).rgb());
    item->changeItem(0, 0);
    EXPECT_FALSE(item->m_bTextSaved);
    text = static_cast<QSimpleTextItem *>(item->getTextItem());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getText(), QStringLiteral("1234"));
    EXPECT_EQ(text->zValue(), 1);
    EXPECT_EQ(item->sceneBoundingRect(), placedAt); // the new background takes the old one's place

    EXPECT_EQ(DataDisplayItem::pixelSize(5, false), 64);
    EXPECT_EQ(DataDisplayItem::pixelSize(5, true), 96);
    EXPECT_EQ(DataDisplayItem::pixelSize(8, false), 16);
    EXPECT_EQ(DataDisplayItem::pixelSize(-1, true), 16);
}

// The keyboard passes of the undo commands and the paste find nothing to change here.
TEST(DataDisplayItem, KeyboardMembersChangeNothing)
{
    SwitchFake fake;
    std::unique_ptr<DataDisplayItem> item(makeDisplay(0));
    item->setNumericPara(fullNumeric());
    const QByteArray before = saved(*item);
    item->setKeyboardName(QStringLiteral("kb"), 2);
    item->clearKeyboard();
    EXPECT_TRUE(item->getKeyboardName().isEmpty());
    EXPECT_EQ(saved(*item), before);
}

// The macro use table lists the displays that run a macro after input, by their kind.
TEST(DataDisplayItem, MacroReferencesNameTheDisplaysThatRunAMacro)
{
    SwitchFake fake;
    g_bEnglish = 1;
    TvnDrawScene scene;
    scene.m_sName = QStringLiteral("Main");
    DataDisplayItem *numeric = makeDisplay(0);
    numeric->setNumericPara(fullNumeric());
    DataDisplayItem *text = makeDisplay(1);
    text->setAsciiPara(fullAscii());
    DataDisplayItem *silent = makeDisplay(0);
    DataDisplayItem *clock = makeDisplay(2);
    for (DataDisplayItem *item : {numeric, text, silent, clock})
        scene.addItem(item);
    const QVector<TvnDrawScene *> scenes{&scene};
    QVector<MacroUseRow> rows;
    findMacroReferences(&scenes, nullptr, rows);
    ASSERT_EQ(rows.size(), 2);
    QStringList seen;
    for (const MacroUseRow &row : rows)
        seen << row.place + QLatin1Char('|') + row.owner + QLatin1Char('|') + row.macro + QLatin1Char('|') + row.entry;
    seen.sort();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Main|ASCII Display|text|MACRO_MAIN"),
                                 QStringLiteral("Main|Value Display|calc|MACRO_MAIN")}));
}
