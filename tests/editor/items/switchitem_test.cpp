// The switch item: its stream form across project versions, its copy, its look per state and
// language, and the lists it gives the editor.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QTemporaryDir>

#include "itemdatakey.h"
#include "language.h"
#include "qsimpletextitem.h"
#include "linkinfo.h"
#include "protocolinfo.h"
#include "sceneitemrecords.h"
#include "siemenss7200link.h"
#include "switchfake.h"
#include "switchitem.h"

namespace {

// Builds one text entry, the cell of a table indexed first by state and then by language. The
// colour is the same for every entry; an empty font name is a case of its own, since reading a
// switch back fills it in.
SwitchStateText text(const QString &t, const QString &font = QStringLiteral("Sans"), int size = 12,
                     int style = 0)
{
    SwitchStateText e;
    e.sText = t;
    e.sFont = font;
    e.nFontSize = size;
    e.textColor = QColor(10, 20, 30);
    e.nStyle = style;
    return e;
}

// Builds the picture record of one state. Alpha and back colour are fixed at values a round trip
// can recognise, and the flicker number is stored as given.
SwitchStatePicture picture(int type, const QString &path, int flicker = 0)
{
    SwitchStatePicture p;
    p.nPicType = type;
    p.sPath = path;
    p.bFlicker = flicker;
    p.nAlpha = 200;
    p.backColor = QColor(1, 2, 3);
    return p;
}

// A switch of the given type with every field of that type and the common ones set.
void fill(SwitchItem &s, int type)
{
    // All five operation records are filled whatever the type is, each with its own recognisable
    // values. A test that sees LB7, LW12 or LW21 therefore knows which record it came from.
    BitOperation bit;
    bit.address = internalAddr("LB", 7);
    bit.nOperateType = 3;
    bit.bOption1 = true;
    bit.nOption = 9;
    WordOperation word;
    word.address = internalAddr("LW", 12);
    word.nOperateType = 4;
    word.nDataType = 6;
    word.dConstant = 2.5;
    word.dMax = 100;
    word.dMin = -5;
    word.nTotalDigits = 6;
    word.nDecimals = 2;
    word.bSecondAddress = true;
    word.secondAddress = internalAddr("LW", 40);
    ScreenOperation screen;
    screen.nOperType = 2;
    screen.sScreenName = QStringLiteral("Popup");
    screen.nScreenIndex = 3;
    screen.bLoginIfLevelLow = true;
    screen.bChangeLevel = true;
    screen.nNewLevel = 4;
    FunctionOperation function;
    function.nFunction = 7;
    function.nParam = 2;
    function.sText = QStringLiteral("fn");
    function.bOption2 = true;
    MStateBtnPara multi;
    multi.nOperation = 1;
    multi.bWriteAsMonitor = false;
    multi.monitorAddr = internalAddr("LW", 20);
    multi.writeAddr = internalAddr("LW", 21);
    multi.nDataType = 1;
    multi.nStateCount = 4;
    multi.stateValues = {0, 10, 20, 30};
    // The type picks which of the five records is stored; the others are dropped. This comes
    // before setMonitor because a multi-state operation also writes the monitor's state count.
    s.setOperation(type, bit, word, screen, function, multi);
    MonitorSetting mo;
    mo.nKind = 1;
    mo.address = internalAddr("LB", 8);
    mo.nBitIndex = 3;
    // The monitor's state count must agree with the operation's: 4 for the multi-state switch,
    // whose record above has four values, and 2 for every other type. The text and picture tables
    // below take their size from it.
    mo.nStateCount = type == SwitchItem::MultiStateSwitch ? 4 : 2;
    mo.customValues = {1.5, 2.5};
    mo.nOption = 5;
    s.setMonitor(mo);
    // One row per state with two languages each. State 1 gets "s1" in language 0 and "t1" in
    // language 1, the latter with an empty font name, size 20 and style 9.
    SwitchTextTable texts(mo.nStateCount);
    for (int i = 0; i < texts.size(); ++i)
        texts[i] = {text(QStringLiteral("s%1").arg(i)), text(QStringLiteral("t%1").arg(i), QString(), 20, 9)};
    // The state number doubles as the flicker value, so state 0 holds 0 and state 1 holds 1, and a
    // swapped or lost record shows up.
    SwitchPictureTable pictures;
    for (int i = 0; i < texts.size(); ++i)
        pictures.append(picture(1, QString::fromLatin1(SwitchItem::kOnPicture), i));
    s.setExterior(true, texts, pictures);
    s.m_bUseMacro = true;
    s.m_sMacroName = QStringLiteral("M1");
    s.m_sMacroFunc = QStringLiteral("MACRO_MAIN");
    s.m_bUseMacro2 = true;
    s.m_sMacroName2 = QStringLiteral("M2");
    s.m_bSpare = true;
    s.m_nSpare = 77;
    // State and language are both 1 rather than 0, so that a value that was not carried can be
    // told from one that was.
    s.m_nCurState = 1;
    s.m_nCurLanguage = 1;
    s.m_nLanguageCount = 2;
    s.m_bCloudUpload = true;
    s.m_security.touchEnabled = true;
}

// Returns only the item's own bytes, without the kind number that stands before it in a project.
// The form is that of the version the fake holds at the time of the call, so the version has to be
// set first.
QByteArray saved(SwitchItem &s)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    s.save(out);
    return bytes;
}

// Read as the project reader does: the kind number first, then the item of that kind.
std::unique_ptr<SwitchItem> reread(const QByteArray &itemBytes)
{
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(KIND_SWITCH);
        // writeRawData adds no length in front. Streaming the QByteArray with << would put its
        // size before the item, and the reader would take that for the first field.
        out.writeRawData(itemBytes.constData(), int(itemBytes.size()));
    }
    TvnDataStream in(bytes);
    QGraphicsItem *made = nullptr;
    qint32 code = 0;
    in >> code;
    // Any result but Created gives null, which the callers stop on with ASSERT_TRUE before they
    // touch the item.
    if (SceneItemRecords::readItemData(in, code, SceneItemRecords::ProjectReader, &made) != SceneItemRecords::Created)
        return nullptr;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    // The read must use up exactly the bytes the save wrote. A field written but not read, or read
    // at a version that does not carry it, shows here even when the fields compared later happen
    // to match.
    EXPECT_TRUE(in.atEnd());
    return std::unique_ptr<SwitchItem>(dynamic_cast<SwitchItem *>(made));
}

} // namespace

// Each operation type at each version that changed the form: the fields the version carries
// come back, those it lacks keep the reader's defaults.
TEST(SwitchItemStream, EveryTypeRoundTripsAtEveryVersionThatChangedTheForm)
{
    SwitchFake fake;
    fake.sys.model.languageCount = 2;
    // The versions lie on both sides of each border that the expectations below test: 100 and 101
    // for the digits, 102 and 103 for the 3D flag, 106 and 107 for the level change, 111 and 112
    // for the languages, 112 and 113 for the cloud flag.
    const int versions[] = {100, 101, 102, 103, 106, 107, 111, 112, 113, 114};
    for (int type = 0; type <= 5; ++type)
        for (int version : versions) {
            SCOPED_TRACE(testing::Message() << "type " << type << " version " << version);
            // Both numbers change before the item is made and saved, so that the writer and the
            // reader work on the same form.
            fake.version = fake.opened = version;
            SwitchItem source;
            source.initDefault();
            fill(source, type);
            std::unique_ptr<SwitchItem> back = reread(saved(source));
            ASSERT_TRUE(back);
            SwitchItem fresh;
            EXPECT_EQ(back->m_nSwitchType, type);
            switch (type) {
            case 0:
                EXPECT_EQ(back->m_bitOperation.address.sText, "LB7");
                EXPECT_EQ(back->m_bitOperation.nOperateType, 3);
                EXPECT_TRUE(back->m_bitOperation.bOption1);
                EXPECT_EQ(back->m_bitOperation.nOption, 9);
                break;
            case 1:
                EXPECT_EQ(back->m_wordOperation.address.sText, "LW12");
                EXPECT_EQ(back->m_wordOperation.nOperateType, 4);
                EXPECT_EQ(back->m_wordOperation.nDataType, 6);
                EXPECT_EQ(back->m_wordOperation.dMin, -5);
                EXPECT_EQ(back->m_wordOperation.secondAddress.sText, "LW40");
                // The digit counts are in the stream from version 101 on. A version 100 stream
                // lacks them, so the 6 and 2 that fill set come back as the default 0.
                EXPECT_EQ(back->m_wordOperation.nTotalDigits, version > 100 ? 6 : 0);
                EXPECT_EQ(back->m_wordOperation.nDecimals, version > 100 ? 2 : 0);
                break;
            case 2:
                EXPECT_EQ(back->m_screenOperation.sScreenName, "Popup");
                EXPECT_EQ(back->m_screenOperation.nScreenIndex, 3);
                EXPECT_TRUE(back->m_screenOperation.bLoginIfLevelLow);
                // The level change is carried from version 107 on: at 106 the flag comes back
                // false and the level 0, at 107 they come back as true and 4.
                EXPECT_EQ(back->m_screenOperation.bChangeLevel, version > 106);
                EXPECT_EQ(back->m_screenOperation.nNewLevel, version > 106 ? 4 : 0);
                break;
            case 3:
                EXPECT_EQ(back->m_functionOperation.nFunction, 7);
                EXPECT_EQ(back->m_functionOperation.nParam, 2);
                EXPECT_EQ(back->m_functionOperation.sText, "fn");
                EXPECT_TRUE(back->m_functionOperation.bOption2);
                break;
            case 4:
                // An indicator has no operation address for its monitor to follow.
                EXPECT_FALSE(back->m_monitor.bFollowOperation);
                break;
            case 5:
                EXPECT_EQ(back->m_multiStateOperation.nStateCount, 4);
                EXPECT_EQ(back->m_multiStateOperation.stateValues, QVector<double>({0, 10, 20, 30}));
                EXPECT_EQ(back->m_multiStateOperation.writeAddr.sText, "LW21");
                break;
            }
            EXPECT_EQ(back->m_sMacroName, "M1");
            EXPECT_EQ(back->m_sMacroName2, "M2");
            EXPECT_TRUE(back->m_bSpare);
            EXPECT_EQ(back->m_nSpare, 77);
            EXPECT_EQ(back->m_monitor.address.sText, "LB8");
            EXPECT_EQ(back->m_monitor.customValues, QVector<double>({1.5, 2.5}));
            EXPECT_EQ(back->m_monitor.nOption, 5);
            EXPECT_EQ(back->m_nCurState, 1);
            EXPECT_TRUE(back->m_security.touchEnabled);
            // The sizes are asserted before the entries are indexed, because at(1) on a table that
            // came back short would be out of range.
            ASSERT_EQ(back->m_text.size(), source.m_text.size());
            EXPECT_EQ(back->m_text.at(1).at(0).sText, "s1");
            EXPECT_EQ(back->m_text.at(1).at(1).nStyle, 9);
            ASSERT_EQ(back->m_pictures.size(), source.m_pictures.size());
            EXPECT_EQ(back->m_pictures.at(1).bFlicker, 1);
            EXPECT_EQ(back->m_pictures.at(1).backColor, QColor(1, 2, 3));
            // fill turned the 3D look on, so a false here at versions 100 to 102 is the reader's
            // default and not a saved value.
            EXPECT_EQ(back->m_b3D, version > 102);
            EXPECT_EQ(back->m_nCurLanguage, version > 111 && version >= 112 ? 1 : 0);
            // The language count appears in the stream together with the current language. At 111
            // the switch comes back with language 0 of 1, at 112 with language 1 of 2.
            EXPECT_EQ(back->m_nLanguageCount, version > 111 ? 2 : 1);
            EXPECT_EQ(back->m_bCloudUpload, version > 112);
            EXPECT_TRUE(back->getPicItem());
            EXPECT_TRUE(back->getTextItem());
        }
}

// A version-100 word switch written by hand, field by field, as an old project holds it.
TEST(SwitchItemStream, AnOldWordSwitchWrittenFieldByFieldIsRead)
{
    SwitchFake fake;
    // The version is set before base.save below, since the common part of the item must be written
    // in the same old form as the fields that follow it.
    fake.version = fake.opened = 100;
    QVisableItem base;
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        base.save(out);
        // The C++ type of each value decides how many bytes it takes, hence the qint32 casts and
        // the double literals. After the switch type 1 and the address come data type 2, operation
        // 5 and constant 7.0; the expectations below check this order.
        out << qint32(1) << internalAddr("LW", 3) << qint32(2) << qint32(5) << 7.0 << false << 9.0 << 1.0
            << false;                                                   // no second address, no digits
        out << false << false << QString() << QString() << false << QString();
        out << internalAddr("LW", 3) << false << qint32(0) << true << qint32(2) << qint32(0) << qint32(2)
            << qint32(0) << qint32(0);                                  // monitor, no custom values
        out << qint32(0) << qint32(0);
        // Two states, each led by its own language count of 1. State 0 brings the font "Serif" and
        // the text "A", state 1 an empty font name and the text "B".
        out << qint32(2) << qint32(1) << QColor(255, 0, 0) << QString("Serif") << qint32(0) << qint32(14)
            << QString("A") << qint32(1) << QColor(0, 255, 0) << QString() << qint32(1) << qint32(18)
            << QString("B");
        out << qint32(1) << qint32(1) << QString(":/btn/images/switch_OFF.tvg") << qint32(1) << qint32(0)
            << QColor(9, 9, 9);
    }
    std::unique_ptr<SwitchItem> s = reread(bytes);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->m_wordOperation.nDataType, 2);
    EXPECT_EQ(s->m_wordOperation.nOperateType, 5);
    EXPECT_EQ(s->m_wordOperation.dConstant, 7.0);
    EXPECT_FALSE(s->m_wordOperation.bSecondAddress);
    // The stream says there is no second address and holds none, so the address keeps the default
    // of a fresh switch.
    EXPECT_EQ(s->m_wordOperation.secondAddress.sText, "LB0");
    EXPECT_EQ(s->m_wordOperation.nTotalDigits, 0);
    // State 1's empty font name takes state 0 language 0's.
    EXPECT_EQ(s->m_text.at(1).at(0).sFont, "Serif");
    EXPECT_EQ(s->m_text.at(1).at(0).sText, "B");
    EXPECT_EQ(s->m_pictures.at(0).sPath, ":/btn/images/switch_OFF.tvg");
    EXPECT_FALSE(s->m_b3D);
    EXPECT_EQ(s->m_nLanguageCount, 1);
}

// The project has two languages, so the valid parameters are 0 and 1, and 3 lies past them. The
// last check shows that the saved switch itself holds 0 afterwards too, not only the one read
// back.
TEST(SwitchItemStream, ALanguageSwitchPastTheProjectsLanguagesIsSavedAsLanguageZero)
{
    SwitchFake fake;
    fake.sys.model.languageCount = 2;
    SwitchItem s;
    FunctionOperation f;
    f.nFunction = FunctionOperation::kLanguageSwitch;
    f.nParam = 3;
    s.setFunctionOperation(f);
    std::unique_ptr<SwitchItem> back = reread(saved(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_functionOperation.nParam, 0);
    EXPECT_EQ(s.m_functionOperation.nParam, 0);
}

// Damages the state count of a saved multi-state switch and checks that the reader ends with an
// error status instead of accepting the count.
TEST(SwitchItemStream, AMultiStateCountBeyondTheStreamStopsTheRead)
{
    SwitchFake fake;
    SwitchItem s;
    s.initDefault();
    fill(s, SwitchItem::MultiStateSwitch);
    QByteArray bytes = saved(s);
    // The state count sits right before the four values at the end of the operation part.
    QByteArray count;
    {
        TvnDataStream out(&count, QIODevice::WriteOnly);
        // The count 4 alone could match other places in the item, so the search pattern also takes
        // the first two state values, 0 and 10.
        out << qint32(4) << 0.0 << 10.0;
    }
    const int at = int(bytes.indexOf(count));
    // indexOf gives -1 when the pattern is not found. The assertion stops the test before that is
    // used as an index.
    ASSERT_GT(at, 0);
    // Only the first byte of the count changes. In QDataStream's default big-endian order that is
    // the highest one, so 4 becomes 0x7f000004, over two thousand million states, far more than
    // the bytes that follow can hold.
    bytes[at] = char(0x7f);
    QByteArray framed;
    {
        TvnDataStream out(&framed, QIODevice::WriteOnly);
        out << qint32(KIND_SWITCH);
        out.writeRawData(bytes.constData(), int(bytes.size()));
    }
    TvnDataStream in(framed);
    qint32 code = 0;
    in >> code;
    QGraphicsItem *made = nullptr;
    SceneItemRecords::readItemData(in, code, SceneItemRecords::ProjectReader, &made);
    // Only the stream's status is checked, and not which error it is. Whether an item was handed
    // out is left open; made starts as null, so the delete below works in both cases.
    EXPECT_NE(in.status(), QDataStream::Ok);
    delete made;
}

// A copy is the same switch whatever the version of the open project.
TEST(SwitchItemCopy, ACopyKeepsEveryFieldAlsoUnderAnOlderProject)
{
    SwitchFake fake;
    // Version 110 carries neither the language fields nor the cloud flag. A copy that kept only
    // what this stream form holds would lose them, which is what the checks at the end look for.
    fake.version = fake.opened = 110;
    SwitchItem s;
    s.initDefault();
    fill(s, SwitchItem::WordSwitch);
    // Clone hands back a new item that belongs to the caller, so the unique_ptr frees it.
    std::unique_ptr<SwitchItem> copy(static_cast<SwitchItem *>(s.Clone()));
    ASSERT_TRUE(copy);
    // The kept integer is the one field a copy does not take.
    EXPECT_EQ(copy->m_nSpare, 0);
    // The spare integer is part of the stream, so it is evened out first; otherwise the byte
    // comparison would fail on this known difference alone. The comparison runs at version 110 and
    // so says nothing about the language count, current language and cloud flag, which are checked
    // one by one after it.
    copy->m_nSpare = s.m_nSpare;
    EXPECT_EQ(saved(*copy), saved(s));
    EXPECT_EQ(copy->m_nLanguageCount, 2);
    EXPECT_EQ(copy->m_nCurLanguage, 1);
    EXPECT_TRUE(copy->m_bCloudUpload);
    EXPECT_EQ(copy->childItems().size(), 3);
    EXPECT_TRUE(copy->getPicItem());
    EXPECT_EQ(copy->getPicPath(), QString::fromLatin1(SwitchItem::kOffPicture));
}

// Drives one switch through changes of state, flicker and language and checks what its child items
// show after each. The steps build on each other: a call that must change nothing is checked
// against what the call before it left.
TEST(SwitchItemLook, StatesAndLanguagesShowTheirTextsAndPictures)
{
    SwitchFake fake;
    QGraphicsScene scene;
    // The scene owns the switch once it is added. The scene is declared after the fake and so goes
    // first, while the fake is still installed.
    auto *s = new SwitchItem;
    s->initDefault();
    scene.addItem(s);
    MonitorSetting mo;
    // Without a monitor the current state is always 0, so the monitor must be set before state 1
    // can be shown.
    mo.nKind = 1;
    s->setMonitor(mo);
    // The rows differ in length: state 0 has texts in two languages and state 1 only in language
    // 0. The short row serves the missing-text case below.
    SwitchTextTable texts = {{text("off0"), text("off1")}, {text("on0", "Serif", 20, 1 | 2 | 8)}};
    SwitchPictureTable pictures = {picture(3, QString()), picture(1, QString::fromLatin1(SwitchItem::kOnPicture))};
    s->setExterior(false, texts, pictures);

    s->changeItem(1, 0);
    auto *t = static_cast<QSimpleTextItem *>(s->getTextItem());
    EXPECT_EQ(s->getCurState(), 1);
    EXPECT_EQ(t->getText(), "on0");
    EXPECT_EQ(t->getFontSize(), 20);
    EXPECT_TRUE(t->isUnderline());
    EXPECT_EQ(s->getPicItem()->type(), QGraphicsSvgItem::Type);
    EXPECT_EQ(s->getPicPath(), QString::fromLatin1(SwitchItem::kOnPicture));
    // The text lies above the picture, and the old picture child is gone.
    EXPECT_EQ(s->childItems().last(), s->getTextItem());
    // The count is still three after the picture changed, so the new picture took the place of the
    // old one and was not added beside it.
    EXPECT_EQ(s->childItems().size(), 3);

    // State 1 has no text in language 1: nothing changes.
    s->changeItem(1, 1);
    EXPECT_EQ(t->getText(), "on0");
    // A state equal to the state count changes nothing either.
    s->changePicture(2, 0);
    EXPECT_EQ(s->m_nCurState, 1);

    // The flicker frame: the picture with an empty text.
    s->changePicture(0, 1);
    EXPECT_EQ(t->getText(), "");
    EXPECT_EQ(s->getPicItem()->data(ItemNameKey).toInt(), 1000);
    // The text for state 0 comes back from the table, which shows that the flicker frame emptied
    // only the text on display and not the stored entry.
    s->changeLanguage(1);
    EXPECT_EQ(t->getText(), "off1");

    // Without a monitor the switch always shows state 0.
    mo.nKind = 0;
    s->setMonitor(mo);
    EXPECT_EQ(s->getCurState(), 0);
}

// When the picture file cannot be found, the switch shows a built-in picture and rewrites its
// record to match. This happens only for the current state, and the picture depends on that state:
// state 1 gets kOnPicture.
TEST(SwitchItemLook, AMissingPictureFileShowsTheBuiltInPicture)
{
    SwitchFake fake;
    QTemporaryDir dir;
    SwitchItem s;
    s.initDefault();
    // The directory exists but the file in it was never created, so both states name a picture
    // that is missing.
    s.setExterior(false, {{text("a")}, {text("b")}},
                  {picture(0, dir.filePath("gone.png")), picture(0, dir.filePath("gone.png"))});
    s.m_nCurState = 1;
    s.setStatePicture(dir.filePath("gone.png"), 0, 0, QColor());
    EXPECT_EQ(s.getPicItem()->type(), QGraphicsSvgItem::Type);
    EXPECT_EQ(s.m_pictures.at(1).nPicType, 1);
    EXPECT_EQ(s.m_pictures.at(1).sPath, QString::fromLatin1(SwitchItem::kOnPicture));
    // State 0 names the same missing file, but its record keeps type 0, because only the state
    // being shown was replaced.
    EXPECT_EQ(s.m_pictures.at(0).nPicType, 0);
    // Both built-in pictures are part of the editor.
    EXPECT_TRUE(QFile::exists(QString::fromLatin1(SwitchItem::kOnPicture)));
    EXPECT_TRUE(QFile::exists(QString::fromLatin1(SwitchItem::kOffPicture)));
}

// Compares two lists for each operation type. getAddrs gives the addresses that setAddrs takes
// back, addrList gives each use with its label. A bit switch shows the difference: LB7 alone in
// the first, but the operation and the monitor in the second.
TEST(SwitchItemLists, AddressesByOperationType)
{
    SwitchFake fake;
    // The labels depend on this global, so it is set to English and put back at the end for the
    // tests that run later. The local name hides the function saved() within this test.
    const int saved = g_bEnglish;
    g_bEnglish = 1;
    struct Case {
        int type;
        QStringList addrs;
        QStringList uses;
    } cases[] = {
        {0, {"LB7"}, {"Switch--Bit addr", "Switch--Bit monitor address"}},
        {1, {"LW12"}, {"Switch--Word addr", "Switch--Bit monitor address"}},
        {2, {}, {"Switch--Bit monitor address"}},
        {3, {}, {"Switch--Bit monitor address"}},
        {4, {"LB8"}, {"Switch--Bit monitor address"}},
        {5, {"LW20", "LW21"}, {"MS_SWITCH--Data monitor addr", "MS_SWITCH--Data write addr"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        SwitchItem s;
        fill(s, c.type);
        // fill turns touch security on. It is turned off so that the expected lists need to hold
        // only the operation's and the monitor's entries.
        s.m_security.touchEnabled = false;
        QStringList addrs;
        for (const PlcAddr &a : s.getAddrs())
            addrs << a.sText;
        EXPECT_EQ(addrs, c.addrs);
        QStringList uses;
        for (const AddrUse &u : s.addrList())
            uses << u.text;
        EXPECT_EQ(uses, c.uses);
    }
    // A multi-state switch has no monitor of its own, and a tied write address is the monitor's.
    SwitchItem multi;
    fill(multi, 5);
    multi.m_security.touchEnabled = false;
    multi.m_multiStateOperation.bWriteAsMonitor = true;
    const QVector<AddrUse> uses = multi.addrList();
    // fill passed a monitor of kind 1, yet the kind is 0 here: a multi-state switch does not keep
    // one.
    EXPECT_EQ(multi.m_monitor.nKind, 0);
    ASSERT_EQ(uses.size(), 2);
    // The list still has two uses, but the write use now points at the monitor address LW20 and no
    // longer at LW21.
    EXPECT_EQ(uses.at(1).addr->sText, "LW20");
    // A bit of a word is a word use.
    SwitchItem bitOfWord;
    fill(bitOfWord, 2);
    // The label and kind follow the address, not the switch type: LB8 was listed as a bit monitor,
    // LW4 is listed as a word.
    bitOfWord.m_monitor.address = internalAddr("LW", 4);
    const QVector<AddrUse> wordUse = bitOfWord.addrList();
    EXPECT_EQ(wordUse.last().text, "Switch--Word monitor address");
    EXPECT_EQ(wordUse.last().kind, 1);

    // setAddrs takes the same shape back; the monitor follows a bit operation.
    SwitchItem bit;
    fill(bit, 0);
    // With this flag set, the single address given to setAddrs lands in both the operation and the
    // monitor.
    bit.m_monitor.bFollowOperation = true;
    bit.setAddrs({internalAddr("LB", 99)});
    EXPECT_EQ(bit.m_bitOperation.address.sText, "LB99");
    EXPECT_EQ(bit.m_monitor.address.sText, "LB99");
    SwitchItem screen;
    fill(screen, 2);
    // A screen switch lists no address of its own, so the one handed in goes nowhere and the
    // monitor stays on LB8.
    screen.setAddrs({internalAddr("LB", 99)});
    EXPECT_EQ(screen.m_monitor.address.sText, "LB8");
    g_bEnglish = saved;
}

// A "VD" register of an S7-200 device holds 32 bits: the word, monitor and multi-state pages
// hand the data type they chose by pointer, and a 16-bit type comes back as its 32-bit one.
TEST(SwitchItemLists, AnS7200DoubleWordRaisesASixteenBitDataType)
{
    SwitchFake fake;
    // The link lookup reads the project through this second global, which the fake does not
    // manage. It is set by hand and reset to null at the end, before the fake is destroyed.
    g_projectRecords = &fake;
    LinkInfo link(1, QStringLiteral("COM1"));
    ProtocolInfo other;
    other.deviceName = QStringLiteral("Plc");
    other.protocol = QStringLiteral("Modbus_RTU");
    ProtocolInfo s7;
    s7.deviceName = QStringLiteral("Plc");
    s7.protocol = QStringLiteral("Siemens_S7_200");
    // Both devices have the name "Plc" and differ in protocol. The order matters because the last
    // match decides, which here is the S7-200.
    link.protocols = {other, s7};
    fake.sys.links = {link};
    // Link number, device name, register, data type chosen, data type handed back.
    struct Case {
        int linkNumber;
        const char *device, *reg;
        int type, expected;
    } cases[] = {
        {1, "Plc", "VD", 0, 1}, {1, "Plc", "VD", 2, 3}, {1, "Plc", "VD", 4, 5}, {1, "Plc", "VD", 6, 6},
        {1, "Plc", "VD", 3, 3}, {1, "Plc", "VW", 2, 2}, {1, "Other", "VD", 2, 2}, {0, "Plc", "VD", 2, 2},
        {2, "Plc", "VD", 2, 2},
    };
    // Types 0, 2 and 4 are raised by one, to 1, 3 and 5, while 3 and 6 stay as they are. The
    // remaining rows each break one condition, the register, the device name or the link number,
    // and the type comes back unchanged.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.linkNumber) + " " + c.device + " " + c.reg + " " + std::to_string(c.type));
        // The function writes its answer through the pointer, so it gets a copy and the table row
        // stays intact.
        int type = c.type;
        isSiemensS7200Link(0, c.linkNumber, QLatin1String(c.device), QLatin1String(c.reg), &type);
        EXPECT_EQ(type, c.expected);
    }
    // The last device of the name on the link decides: here not an S7-200.
    std::swap(fake.sys.links[0].protocols[0], fake.sys.links[0].protocols[1]);
    // The same call raised 2 to 3 in the table above. After the swap the Modbus device is last,
    // and 2 stays 2.
    int type = 2;
    isSiemensS7200Link(0, 1, QStringLiteral("Plc"), QStringLiteral("VD"), &type);
    EXPECT_EQ(type, 2);
    g_projectRecords = nullptr;
}

// Checks the text table over all states and languages, the font and state name lists, and the
// macro status. All of them work on one switch with three states in a project with two languages.
TEST(SwitchItemLists, TextsFontsAndMacroStatus)
{
    SwitchFake fake;
    fake.sys.model.languageCount = 2;
    const int saved = g_bEnglish;
    g_bEnglish = 1;
    SwitchItem s;
    MStateBtnPara multi;
    multi.nStateCount = 3;
    s.setMultiStateOperation(multi);
    EXPECT_EQ(s.m_monitor.nStateCount, 3);
    // Each state gets a text in language 0 only, so the entries for language 1 have to be filled
    // in by the switch.
    s.setExterior(false, {{text("a")}, {text("b", QString())}, {text("", "Mono")}}, {});
    const ItemTextRecord table = s.getLanTexts();
    // Three states in two languages make six entries, ordered by language first. Index 4 is
    // therefore language 1, state 1, and index 1 is language 0, state 1, the text "b".
    ASSERT_EQ(table.texts.size(), 6);
    EXPECT_EQ(table.languages, QVector<int>({0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(table.stateLabels.at(4), "State:1");
    EXPECT_EQ(table.texts.at(1), "b");
    EXPECT_EQ(s.m_text.at(0).at(1).nFontSize, 16);
    // The arguments are language and then state, the reverse of the order in which m_text is
    // indexed.
    s.setLanText(1, 2, QStringLiteral("c1"));
    EXPECT_EQ(s.m_text.at(2).at(1).sText, "c1");
    // The project's languages are 0 and 1, so language 2 does not exist. The call must get by
    // without a matching entry.
    s.setLanText(2, 0, QStringLiteral("x"));
    // A font counts only when its entry has both a text and a font name. "b" has no font name and
    // the "Mono" entry has no text, which leaves "Sans".
    EXPECT_EQ(s.getFontNames(), QStringList({"Sans"}));
    EXPECT_EQ(s.getStateNames(), QStringList({"State0", "State1", "State2"}));

    QString name;
    // The result is 1 when no macro is used or the macro is compiled, 0 when it is in the project
    // but not compiled, and -1 when the project has no macro of that name. The name comes back
    // through the argument.
    EXPECT_EQ(s.checkMacro(name), 1);
    s.m_bUseMacro = true;
    s.m_sMacroName = QStringLiteral("Gone");
    EXPECT_EQ(s.checkMacro(name), -1);
    EXPECT_EQ(name, "Gone");
    fake.addMacro(QStringLiteral("Gone"), false);
    EXPECT_EQ(s.checkMacro(name), 0);
    // The switch looks the macro up in the fake's list on each call, so changing the list is
    // enough and the switch itself stays as it is.
    fake.macros[0].setCompiled(true);
    EXPECT_EQ(s.checkMacro(name), 1);
    g_bEnglish = saved;
}

// A switch the user grouped with other items comes back inside its group.
TEST(SwitchItemStream, ASwitchInsideAGroupIsReadBack)
{
    SwitchFake fake;
    QGraphicsScene scene;
    auto *group = new QItemGroup;
    auto *s = new SwitchItem;
    s->initDefault();
    fill(*s, SwitchItem::BitSwitch);
    // The group takes the switch as its child and the scene then takes the group, so nothing here
    // is deleted by hand.
    group->addToGroup(s);
    scene.addItem(group);
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        group->save(out);
    }
    QItemGroup back;
    TvnDataStream in(bytes);
    back.load(in);
    // The stream status alone is not enough: the group reports its own load error separately, and
    // both have to be clear before the children are looked at.
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(QItemGroup::loadError().isEmpty());
    ASSERT_EQ(back.childItems().size(), 1);
    auto *read = dynamic_cast<SwitchItem *>(back.childItems().first());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_bitOperation.address.sText, "LB7");
}

// The setters: the indicator and a type no operation has store only the type; a multi-state
// operation hands its state count to the monitor; fitting languages pads each state with
// default texts and keeps the ones there.
TEST(SwitchItemSetters, TypesWithoutARecordTouchNoRecordAndLanguagesArePadded)
{
    SwitchFake fake;
    // 7 lies outside the operation types 0 to 5 and stands for any number without a record. It
    // must behave as the indicator does.
    for (int type : {int(SwitchItem::IndicatorLamp), 7}) {
        SwitchItem s;
        fill(s, SwitchItem::BitSwitch);
        BitOperation otherBit;
        // LB99 and the state count 9 differ from everything fill set, so either of them turning up
        // below would mean that a record was stored after all.
        otherBit.address = internalAddr("LB", 99);
        MStateBtnPara otherMulti;
        otherMulti.nStateCount = 9;
        s.setOperation(type, otherBit, WordOperation(), ScreenOperation(), FunctionOperation(), otherMulti);
        EXPECT_EQ(s.m_nSwitchType, type);
        EXPECT_EQ(s.m_bitOperation.address.sText, "LB7") << type;
        // fill offered a count of 4, but for a bit switch, so that record was not stored either.
        // The 3 is the default of a fresh multi-state record.
        EXPECT_EQ(s.m_multiStateOperation.nStateCount, 3) << type;
        EXPECT_EQ(s.m_monitor.nStateCount, 2) << type;
    }
    SwitchItem multi;
    MStateBtnPara six;
    six.nStateCount = 6;
    multi.setMultiStateOperation(six);
    EXPECT_EQ(multi.m_nSwitchType, int(SwitchItem::MultiStateSwitch));
    EXPECT_EQ(multi.m_monitor.nStateCount, 6);
    // The state names follow the count that the operation handed to the monitor, so six states
    // give six names without a call to setMonitor.
    EXPECT_EQ(multi.getStateNames().size(), 6);

    SwitchItem padded;
    padded.setExterior(false, {{text(QStringLiteral("kept"), QStringLiteral("Serif"), 30, 1)}}, {});
    // One state and three languages are asked for. Language 0 exists with size 30, so only
    // languages 1 and 2 are added.
    padded.fitLanguages(1, 3);
    ASSERT_EQ(padded.m_text.size(), 1);
    ASSERT_EQ(padded.m_text.at(0).size(), 3);
    EXPECT_EQ(padded.m_text.at(0).at(0).sText, "kept");
    EXPECT_EQ(padded.m_text.at(0).at(0).nFontSize, 30);
    for (int l : {1, 2}) {
        const SwitchStateText &e = padded.m_text.at(0).at(l);
        EXPECT_TRUE(e.sText.isEmpty() && e.sFont.isEmpty()) << l;
        EXPECT_EQ(e.nFontSize, 16) << l;
        EXPECT_EQ(e.textColor, QColor(Qt::black)) << l;
        EXPECT_EQ(e.nStyle, 0) << l;
    }
}

// A text saved without a font name comes back with state 0 language 0's; that entry's own
// empty name stays empty.
TEST(SwitchItemStream, AnEmptyFontNameTakesTheFirstTextsFont)
{
    SwitchFake fake;
    // With "Serif" first, the two empty names come back as "Serif". With an empty first name there
    // is nothing to take over, and they stay empty. "Mono" is kept in both runs.
    for (const QString &first : {QStringLiteral("Serif"), QString()}) {
        SwitchItem s;
        s.initDefault();
        fill(s, SwitchItem::BitSwitch);
        // Replaces only the texts that fill set. The pictures are passed back as they are, so the
        // two text rows still match two picture records.
        s.setExterior(false,
                      {{text(QStringLiteral("a"), first), text(QStringLiteral("b"), QString())},
                       {text(QStringLiteral("c"), QString()), text(QStringLiteral("d"), QStringLiteral("Mono"))}},
                      s.m_pictures);
        std::unique_ptr<SwitchItem> back = reread(saved(s));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->m_text.at(0).at(0).sFont, first);
        EXPECT_EQ(back->m_text.at(0).at(1).sFont, first);
        EXPECT_EQ(back->m_text.at(1).at(0).sFont, first);
        EXPECT_EQ(back->m_text.at(1).at(1).sFont, "Mono");
    }
}
