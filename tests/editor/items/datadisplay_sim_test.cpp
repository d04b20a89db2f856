// Numeric and ASCII displays placed on a screen, compiled by the real main window and compile
// thread, and read by the simulator's own loader: every field the panel uses lands where the
// simulator reads it.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
// The simulator's start-up header shares its name with one of the editor's.
#include "../../../simulator/kernel/startup.h"
#include "charts.h"
#include "itemrecord.h"
#include "projectload.h"
#include "simconfig.h"
#include "syspara.h"

#include "../compiler/compilefixture.h"
#include "compiledwriter.h"
#include "datadisplayfixture.h"

extern int Item_Count;

namespace {

// The real main window's compile of the fixture's project, which must succeed, and the
// simulator's loader reading the first screen's records.
void compileAndLoad(CompileFixture &f)
{
    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();
    SimConfig_Set(*SimConfig_Find(false, CompileFixture::kWidth, CompileFixture::kHeight, false));
    SysPara_Load();
    Read_Message();
    Item_Count = Sheet_ItemCount[0];
    for (int j = 0; j < Item_Count; ++j)
        Item_LoadRecord(j, ItemSource, 0);
}

} // namespace

TEST(DataDisplayInTheSimulator, TheLoaderReadsTheCompiledDisplays)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;

    DataDisplayItem *numeric = makeDisplay(0, QRectF(0, 0, 90, 30));
    ValueDisplayPara n = fullNumeric();
    n.bUseMacro = false;
    n.nDataType = 10; // 32-bit hexadecimal
    n.nLimitSource = 0;
    n.sMaxLimit = QStringLiteral("FFFF");
    n.sMinLimit = QStringLiteral("10");
    numeric->setNumericPara(n);
    f.screenA->addItemEx(numeric, 10);
    numeric->setPos(300, 40);

    DataDisplayItem *text = makeDisplay(1, QRectF(0, 0, 120, 30));
    AsciiDisplayPara a = fullAscii();
    a.bUseMacro = false;
    a.bInputIsMonitor = true;
    text->setAsciiPara(a);
    f.screenA->addItemEx(text, 11);
    text->setPos(300, 120);

    ASSERT_NO_FATAL_FAILURE(compileAndLoad(f));
    int numIndex = -1, textIndex = -1;
    for (int j = 0; j < Item_Count; ++j) {
        if (Item_Attr[j].konglx() == KIND_ASCII)
            textIndex = j;
        else if (Item_Attr[j].konglx() == KIND_NUMERIC && Item_Attr[j].u16(4) == 300)
            numIndex = j;
    }
    ASSERT_GE(numIndex, 0);
    ASSERT_GE(textIndex, 0);

    ItemAttr &num = Item_Attr[numIndex];
    EXPECT_EQ(num.u16(6), 40);
    EXPECT_EQ(num.u16(8), 90);
    EXPECT_EQ(num.u8(165), 1);       // input allowed
    EXPECT_EQ(num.u16(184), 7);      // digits
    EXPECT_EQ(num.u16(186), 2);      // decimals
    EXPECT_EQ(num.u16(188), 10);     // data type
    EXPECT_EQ(num.f64(212), 2.5);    // gain
    EXPECT_EQ(num.f64(244), 65535.0);
    EXPECT_EQ(num.f64(252), 16.0);
    EXPECT_EQ(num.u32(196), 0x0000ffu); // red value colour
    EXPECT_EQ(num.addr(260)->area, quint8('W'));
    EXPECT_EQ(num.addr(260)->address, 10u);
    EXPECT_EQ(num.addr(440)->address, 40u);

    ItemAttr &t = Item_Attr[textIndex];
    EXPECT_EQ(t.u16(4), 300);
    EXPECT_EQ(t.u16(6), 120);
    EXPECT_EQ(t.u16(184), 5);  // characters
    EXPECT_EQ(t.u8(167), 1);   // bytes swapped
    EXPECT_EQ(t.addr(196)->address, 50u);
    EXPECT_EQ(t.addr(268)->address, 50u); // input goes to the monitor address
}

// A date and time display as the real compile writes it: the panel builds its text from the
// parts, formats and language the dialog chose.
TEST(DataDisplayInTheSimulator, TheDateAndTimeDisplayShowsItsPartsInItsFormats)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    DataDisplayItem *clock = makeDisplay(2, QRectF(0, 0, 300, 30));
    DateTimeDisplayPara &d = clock->m_dateTime;
    d.bShowDate = true;
    d.bShowTime = true;
    d.bShowWeek = true;
    d.nDateFormat = 6; // day/month/year
    d.nTimeFormat = 1; // hours, minutes and seconds
    d.sTextColor = QStringLiteral("255+0+0");
    f.screenA->addItemEx(clock, 10);
    clock->setPos(100, 200);

    ASSERT_NO_FATAL_FAILURE(compileAndLoad(f));
    int index = -1;
    for (int j = 0; j < Item_Count; ++j)
        if (Item_Attr[j].konglx() == KIND_DATETIME)
            index = j;
    ASSERT_GE(index, 0);
    EXPECT_EQ(Item_Attr[index].u32(188), 0x0000ffu); // red text

    // Tuesday 2 January 2024, 09:05:03.
    const PanelClockRecord saved = PanelClock;
    PanelClock = PanelClockRecord{3, 5, 9, 2, 2, 1, 2024};
    const uint32_t language = SysPara_Language;
    struct Case {
        uint32_t language;
        const char *text;
    } cases[] = {
        {1, "02/01/2024  Tuesday 09:05:03"},
        // "星期二" in the panel's GB2312 text.
        {0, "02/01/2024 \xD0\xC7\xC6\xDA\xB6\xFE" "09:05:03"},
    };
    for (const Case &c : cases) {
        SysPara_Language = (language & 0xFFFF0000u) | c.language;
        char text[128];
        DateTime_Text(index, text, sizeof text);
        EXPECT_STREQ(text, c.text) << "language " << c.language;
    }
    SysPara_Language = language;
    PanelClock = saved;
}
