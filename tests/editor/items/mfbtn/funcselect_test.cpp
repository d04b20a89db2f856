// The function selection button and the recipe selector: stored forms written field by field
// on the test side, copies, captions, addresses, and which readers take them.
#include <gtest/gtest.h>

#include "functions/functionsfixture.h"
#include "itemdatakey.h"
#include "language.h"
#include "macroreferencecheck.h"
#include "mfbtnfixture.h"
#include "qdropdownattr.h"
#include "qfoldlineitem.h"
#include "qrcipeitem.h"
#include "sceneitemrecords.h"
#include "tvndrawscene.h"

namespace {

class FuncSelectTest : public testing::Test
{
protected:
    void TearDown() override { g_bEnglish = 0; }
    SwitchFake fake;
};

MfBtnOperation entry(int type, const QStringList &captions)
{
    MfBtnOperation e;
    e.nType = qint16(type);
    e.reservedTexts = QVector<QString>(captions.begin(), captions.end());
    e.bitAddr = internalAddr(QStringLiteral("LB"), 10 + type);
    e.wordAddr = internalAddr(QStringLiteral("LW"), 20 + type);
    e.nBitOper = 2;
    e.nWordOper = -3; // read back widened with its sign
    e.nDataType = 7;
    e.dValue = 0.25;
    e.nScreenOper = 4;
    e.sSceneName = QStringLiteral("Screen %1").arg(type);
    e.bCheckBox = true;
    e.nReserved1 = 9;
    e.sReserved = QStringLiteral("c");
    return e;
}

// The stored form of a function selection button, written field by field.
QByteArray writeSelect(const QVector<MfBtnOperation> &entries, int captions)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    writeItemHead(out);
    out << qint16(entries.size()) << qint32(-70000) << true << QStringLiteral("Pick") << QStringLiteral("pb")
        << QStringLiteral("Mono") << qint16(1) << qint16(-2) << qint16(3) << QColor(4, 5, 6) << QColor() << qint16(8)
        << true << qint32(captions);
    for (const MfBtnOperation &e : entries) {
        out << e.nType;
        for (int l = 0; l < captions; ++l)
            out << e.reservedTexts.value(l);
        out << e.bitAddr << qint16(e.nBitOper) << e.wordAddr << qint16(e.nWordOper) << qint16(e.nDataType) << e.dValue
            << e.bConst;
        if (e.bConst)
            out << e.constAddr;
        out << qint16(e.nScreenOper) << e.sSceneName << e.bCheckBox << qint16(e.nReserved1) << e.sReserved;
    }
    return bytes;
}

std::unique_ptr<QDropdownAttr> threeEntries()
{
    auto item = std::make_unique<QDropdownAttr>();
    MfBtnOperation withAddr = entry(2, {QStringLiteral("w0"), QStringLiteral("w1")});
    withAddr.bConst = true;
    withAddr.constAddr = internalAddr(QStringLiteral("LW"), 500);
    readInto(item.get(),
             writeSelect({entry(1, {QStringLiteral("c0"), QStringLiteral("c1")}),
                          entry(3, {QStringLiteral("s0"), QStringLiteral("s1")}), withAddr},
                         2));
    return item;
}

} // namespace

// Entries with and without a value address read back in step, every field as written.
TEST_F(FuncSelectTest, StoredEntriesWithAndWithoutAValueAddressReadBack)
{
    std::unique_ptr<QDropdownAttr> item = threeEntries();
    ASSERT_EQ(item->m_funcList.size(), 3);
    EXPECT_EQ(item->m_nFuncCount, 3);
    EXPECT_EQ(item->m_nParamA, -70000);
    EXPECT_TRUE(item->m_bUseMacro);
    EXPECT_EQ(item->m_sMacroName, QStringLiteral("Pick"));
    EXPECT_EQ(item->m_sFontName, QStringLiteral("Mono"));
    EXPECT_EQ(item->m_nParamD, -2);
    EXPECT_FALSE(item->m_colorParamG.isValid());
    EXPECT_TRUE(item->m_bParamI);
    const MfBtnOperation &first = item->m_funcList[0];
    EXPECT_EQ(first.reservedTexts, QVector<QString>({QStringLiteral("c0"), QStringLiteral("c1")}));
    EXPECT_FALSE(first.bConst);
    EXPECT_EQ(first.nWordOper, -3);
    EXPECT_EQ(first.sReserved, QStringLiteral("c"));
    const MfBtnOperation &third = item->m_funcList[2];
    EXPECT_TRUE(third.bConst);
    EXPECT_EQ(third.constAddr.sText, QStringLiteral("LW500"));
    EXPECT_EQ(third.sSceneName, QStringLiteral("Screen 2"));
    EXPECT_EQ(third.nReserved1, 9);

    // What it writes is what the test wrote.
    std::unique_ptr<QDropdownAttr> back = std::make_unique<QDropdownAttr>();
    QDataStream::Status status;
    bool atEnd = false;
    readInto(back.get(), saved(*item), &status, &atEnd);
    EXPECT_EQ(status, QDataStream::Ok);
    EXPECT_TRUE(atEnd);
    EXPECT_EQ(back->m_funcList[2].constAddr.sText, QStringLiteral("LW500"));
    EXPECT_EQ(back->m_funcList[1].reservedTexts[1], QStringLiteral("s1"));

    // An empty list stores a caption count of 0 and no entries.
    QDropdownAttr empty;
    QDropdownAttr emptyBack;
    readInto(&emptyBack, saved(empty), &status, &atEnd);
    EXPECT_EQ(status, QDataStream::Ok);
    EXPECT_TRUE(atEnd);
    EXPECT_TRUE(emptyBack.m_funcList.isEmpty());
}

// A count the stream cannot hold is refused rather than sizing the list by it.
TEST_F(FuncSelectTest, ADamagedEntryCountIsRefused)
{
    QByteArray bytes = writeSelect({entry(1, {QStringLiteral("a")})}, 1);
    QDropdownAttr probe;
    QByteArray head;
    {
        QDataStream out(&head, QIODevice::WriteOnly);
        writeItemHead(out);
    }
    // The entry count sits right after the item's head.
    bytes[head.size()] = char(0x7f);
    QDataStream::Status status;
    readInto(&probe, bytes, &status);
    EXPECT_NE(status, QDataStream::Ok);
    EXPECT_TRUE(probe.m_funcList.isEmpty());
}

// Captions by language then entry; the language count changes every entry alike; edits land
// only where the table has a text.
TEST_F(FuncSelectTest, CaptionsFollowTheLanguagesOfTheProject)
{
    std::unique_ptr<QDropdownAttr> item = threeEntries();
    const ItemTextRecord table = item->getLanTexts();
    EXPECT_EQ(table.languages, QVector<int>({0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(table.states, QVector<int>({0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(table.stateLabels[5], QStringLiteral("下拉列表:2"));
    EXPECT_EQ(table.texts[4], QStringLiteral("s1"));

    const struct {
        int language;
        int row;
    } refused[] = {{-1, 0}, {2, 0}, {0, 3}, {0, -1}};
    for (const auto &r : refused)
        item->setLanText(r.language, r.row, QStringLiteral("x"));
    EXPECT_EQ(item->getLanTexts().texts, table.texts);
    item->setLanText(1, 2, QStringLiteral("new"));
    EXPECT_EQ(item->m_funcList[2].reservedTexts[1], QStringLiteral("new"));

    item->setLanguageCount(3);
    for (const MfBtnOperation &e : item->m_funcList) {
        ASSERT_EQ(e.reservedTexts.size(), 3);
        EXPECT_EQ(e.reservedTexts[2], QStringLiteral("功能1"));
    }
    item->setLanguageCount(1);
    for (const MfBtnOperation &e : item->m_funcList)
        EXPECT_EQ(e.reservedTexts.size(), 1);
    EXPECT_EQ(item->m_funcList[0].reservedTexts[0], QStringLiteral("c0"));

    // Neither the added caption nor the row label has an English text of its own: the English
    // interface shows them as they stand.
    EnglishInterface english;
    ASSERT_TRUE(english.loaded());
    item->setLanguageCount(2);
    for (const MfBtnOperation &e : item->m_funcList)
        EXPECT_EQ(e.reservedTexts.value(1), QStringLiteral("功能1"));
    EXPECT_EQ(item->getLanTexts().stateLabels.value(4), QStringLiteral("下拉列表:1"));
}

// Coil and word entries give their addresses in list order; the security addresses follow in
// the address-use list, all under the item's own texts.
TEST_F(FuncSelectTest, AddressesOfCoilAndWordEntries)
{
    std::unique_ptr<QDropdownAttr> item = threeEntries();
    const QList<PlcAddr> addrs = item->getAddrs();
    ASSERT_EQ(addrs.size(), 2);
    EXPECT_EQ(addrs[0].sText, QStringLiteral("LB11"));
    EXPECT_EQ(addrs[1].sText, QStringLiteral("LW22"));
    item->setAddrs({internalAddr(QStringLiteral("LB"), 1), internalAddr(QStringLiteral("LW"), 2)});
    EXPECT_EQ(item->m_funcList[0].bitAddr.sText, QStringLiteral("LB1"));
    EXPECT_EQ(item->m_funcList[2].wordAddr.sText, QStringLiteral("LW2"));
    EXPECT_EQ(item->m_funcList[1].wordAddr.sText, QStringLiteral("LW23"));

    item->m_security.showEnabled = true;
    item->m_security.showMode = ByBit;
    g_bEnglish = 1;
    const QVector<AddrUse> uses = item->addrList();
    ASSERT_EQ(uses.size(), 3);
    EXPECT_EQ(uses[0].text, QStringLiteral("drop-down box--Position switch"));
    EXPECT_EQ(uses[1].text, QStringLiteral("drop-down box--Word switch"));
    EXPECT_EQ(uses[1].kind, 1);
    EXPECT_EQ(uses[2].text, QStringLiteral("drop-down box--Permission to address"));
    EXPECT_EQ(uses[2].addr, &item->m_security.showAddr);
}

// The drop-down look, and a copy that keeps the name but not the tag and has no part pointers.
TEST_F(FuncSelectTest, TheDropDownLookAndItsCopy)
{
    std::unique_ptr<QDropdownAttr> item = threeEntries();
    item->buildParts(QColor(255, 255, 255), 200);
    ASSERT_NE(item->m_pFramRect, nullptr);
    ASSERT_NE(item->m_pLine, nullptr);
    EXPECT_EQ(item->m_pFramRect->rect(), QRectF(0, 0, 108, 18));
    EXPECT_EQ(item->m_pBackRect->rect(), QRectF(84, 0, 24, 18));
    EXPECT_EQ(item->m_pLine->zValue(), 4);
    item->setData(ItemNameKey, QStringLiteral("FS_1"));
    item->setData(ItemTagKey, 5);
    std::unique_ptr<QDropdownAttr> copy(static_cast<QDropdownAttr *>(item->Clone()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->data(ItemNameKey).toString(), QStringLiteral("FS_1"));
    EXPECT_FALSE(copy->data(ItemTagKey).isValid());
    EXPECT_EQ(copy->m_pFramRect, nullptr);
    EXPECT_EQ(copy->m_funcList.size(), 3);
    EXPECT_EQ(copy->m_funcList[2].constAddr.sText, QStringLiteral("LW500"));
    EXPECT_EQ(copy->getFontNames(), QStringList({QStringLiteral("Mono")}));
}

// The recipe selector's eleven fields pass through its stored form exactly, invalid colours
// and empty texts included.
TEST_F(FuncSelectTest, TheRecipeSelectorKeepsItsElevenFields)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        writeItemHead(out);
        out << qint16(-1) << qint16(2) << QString() << qint16(3) << QColor() << QColor(9, 8, 7) << qint16(4) << true
            << QStringLiteral("R") << QStringLiteral("t") << qint16(-5);
    }
    QRcipeItem item;
    QDataStream::Status status;
    bool atEnd = false;
    readInto(&item, bytes, &status, &atEnd);
    ASSERT_EQ(status, QDataStream::Ok);
    EXPECT_TRUE(atEnd);
    EXPECT_EQ(item.m_nValueA, -1);
    EXPECT_EQ(item.m_nValueC, 3);
    EXPECT_FALSE(item.m_colorA.isValid());
    EXPECT_EQ(item.m_colorB, QColor(9, 8, 7));
    EXPECT_EQ(item.m_nValueD, 4);
    EXPECT_TRUE(item.m_bUseMacro);
    EXPECT_EQ(item.m_sMacroName, QStringLiteral("R"));
    EXPECT_EQ(item.m_sTextA, QStringLiteral("t"));
    EXPECT_EQ(item.m_nValueE, -5);
    EXPECT_EQ(item.getFontNames(), QStringList({QString()}));
    EXPECT_EQ(saved(item), bytes);
    std::unique_ptr<QRcipeItem> copy(static_cast<QRcipeItem *>(item.Clone()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(saved(*copy), bytes);
}

// The project reader takes all three kinds; the library and clipboard readers make no item of
// the function selection button's code and leave its record out.
TEST_F(FuncSelectTest, WhichReadersTakeTheThreeKinds)
{
    MfBtnItem button;
    button.createDefaultParts();
    QRcipeItem recipe;
    recipe.addToGroup(new QRectItem(QRectF(0, 0, 5, 5), nullptr));
    std::unique_ptr<QDropdownAttr> select = threeEntries();
    QItemGroup *items[] = {&button, &recipe, select.get()};
    // No reader makes a function selection button: the project reader takes its code 27 as the
    // history data display's, the others read the record and drop it.
    const struct {
        SceneItemRecords::Reader reader;
        bool takes27;
    } readers[] = {{SceneItemRecords::ProjectReader, true},
                   {SceneItemRecords::LibraryReader, false},
                   {SceneItemRecords::ClipboardReader, false}};
    for (const auto &r : readers) {
        for (QItemGroup *item : items) {
            SCOPED_TRACE(item->getItemKind());
            const QByteArray bytes = saved(*item);
            QDataStream in(bytes);
            QGraphicsItem *made = nullptr;
            const auto outcome = SceneItemRecords::readItemData(in, item->getItemKind(), r.reader, &made);
            std::unique_ptr<QGraphicsItem> owner(made);
            if (item->getItemKind() == KIND_FUNC_SELECT) {
                EXPECT_EQ(dynamic_cast<QDropdownAttr *>(made), nullptr);
                if (!r.takes27) {
                    EXPECT_EQ(outcome, SceneItemRecords::Dropped);
                    EXPECT_EQ(made, nullptr);
                }
                continue;
            }
            EXPECT_EQ(outcome, SceneItemRecords::Created);
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(static_cast<QItemGroup *>(made)->getItemKind(), item->getItemKind());
            EXPECT_TRUE(in.atEnd());
        }
    }
    // A group holding a button reads it back as a button.
    QItemGroup group;
    std::unique_ptr<QGraphicsItem> copy(button.Clone());
    group.addToGroup(copy.release());
    QItemGroup back;
    readInto(&back, saved(group));
    ASSERT_EQ(back.childItems().size(), 1);
    EXPECT_NE(dynamic_cast<MfBtnItem *>(back.childItems().first()), nullptr);
}

// Before a compile the three kinds are asked for their macro like every item that runs one:
// a missing macro and one not compiled are each reported with the item that names it.
TEST_F(FuncSelectTest, TheCompilesMacroCheckReportsTheThreeKinds)
{
    fake.addMacro(QStringLiteral("Built"), true);
    fake.addMacro(QStringLiteral("Draft"), false);
    TvnDrawScene screen;
    screen.m_sName = QStringLiteral("Main");
    auto *button = new MfBtnItem;
    button->createDefaultParts();
    button->m_bUseMacro = true;
    button->m_sMacroName = QStringLiteral("Gone");
    std::unique_ptr<QDropdownAttr> owned = threeEntries();
    QDropdownAttr *select = owned.release();
    select->m_sMacroName = QStringLiteral("Draft");
    auto *recipe = new QRcipeItem;
    recipe->addToGroup(new QRectItem(QRectF(0, 0, 5, 5), nullptr));
    recipe->m_bUseMacro = true;
    recipe->m_sMacroName = QStringLiteral("Built");
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(button), static_cast<QGraphicsItem *>(select),
                                static_cast<QGraphicsItem *>(recipe)})
        screen.addItem(item);
    const QVector<MacroReferenceRow> rows = macroReferenceErrors(fake.macros, nullptr, {&screen});
    ASSERT_EQ(rows.size(), 2);
    QVector<QGraphicsItem *> named;
    for (const MacroReferenceRow &row : rows)
        named << row.item;
    EXPECT_TRUE(named.contains(button));
    EXPECT_TRUE(named.contains(select));
    for (const MacroReferenceRow &row : rows) {
        const bool missing = row.item == button;
        EXPECT_TRUE(row.text.contains(missing ? QStringLiteral("Gone") : QStringLiteral("Draft")));
        EXPECT_TRUE(row.text.contains(missing ? QStringLiteral("不存在") : QStringLiteral("未编译")));
    }
}
