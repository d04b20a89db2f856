// Two message displays made through their dialog in a two-language project, compiled by the
// real main window on internal words and run by the simulator's own loader and screen passes:
// each shows the state of its word's value (the last state for values from its state count
// up) in the panel's language and in the colour of that state's record.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names; its
// start-up header shares its name with one of the editor's.
#include "../../../../simulator/kernel/startup.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "lcd.h"
#include "memoryareas.h"
#include "projectload.h"
#include "runtimepasses.h"
#include "screenpasses.h"
#include "screenproject.h"
#include "screens.h"
#include "simconfig.h"
#include "simtestgui.h"
#include "syspara.h"

#include "../../compiler/compilefixture.h"
#include "compiledwriter.h"
#include "itemmodifier.h"
#include "msgdisplaydlg.h"
#include "msgdisplayitem.h"
#include "msgstatepage.h"
#include "switchfake.h"
#include "ui_msgstatepage.h"

#include <QLineEdit>
#include <QSpinBox>

namespace {

constexpr int kStates = 3;

// The colour of state s's text in language l: one of its own for each.
QColor stateColour(int s, int l)
{
    static const QColor colours[2][kStates] = {{QColor(255, 0, 0), QColor(0, 160, 0), QColor(0, 0, 255)},
                                               {QColor(255, 0, 255), QColor(0, 160, 160), QColor(160, 160, 0)}};
    return colours[l][s];
}

QMessageShowAttr *placeDisplay(TvnDrawScene *screen, int word, const QRectF &at, int id)
{
    qMessageShow dialog(nullptr);
    Ui::qMessageShowOne *ui = dialog.page()->form();
    ui->spinBox_total->setValue(kStates);
    ui->lineEdit_addr->setText(QStringLiteral("LW%1").arg(word));
    dialog.on_accept_clicked();
    EXPECT_NE(dialog.result(), nullptr);
    auto *item = static_cast<QMessageShowAttr *>(dialog.result()->Clone());
    for (int s = 0; s < kStates; ++s)
        for (int l = 0; l < 2; ++l) {
            MessageText &t = item->m_states[s].texts[l];
            t.sText = QStringLiteral("MSG%1%2").arg(s).arg(l);
            t.fontColor = stateColour(s, l);
            t.nFontSize = 16;
        }
    screen->addItemEx(item, id);
    ItemModifier(item).setWidth(at.width());
    ItemModifier(item).setHeight(at.height());
    item->setPos(at.topLeft() - item->sceneBoundingRect().topLeft() + item->pos());
    return item;
}

int colourPixels(const QRectF &box, const QColor &c)
{
    const quint16 colour = rgb565(c);
    int n = 0;
    for (int y = int(box.top()); y < int(box.bottom()); ++y)
        for (int x = int(box.left()); x < int(box.right()); ++x)
            n += LCD_Reduce(framePixel(x, y)) == colour ? 1 : 0;
    return n;
}

void settle()
{
    for (int round = 0; round < 4; ++round) {
        DataRefresh_Pass();
        ScreenPasses_RunScreen();
        ScreenPasses_RunSysWindows();
    }
}

// Which state's colour (in language l) fills the box, -1 for none or several.
int shownState(const QRectF &box, int l)
{
    int shown = -1;
    for (int s = 0; s < kStates; ++s) {
        if (colourPixels(box, stateColour(s, l)) > 10) {
            if (shown >= 0)
                return -1;
            shown = s;
        }
    }
    return shown;
}

int findRecords(int kind, int *second)
{
    int first = -1;
    for (int j = 0; j < Sheet_ItemCount[0]; ++j) {
        if (Item_Attr[j].konglx() != kind)
            continue;
        if (first < 0)
            first = j;
        else
            *second = j;
    }
    return first;
}

// `raw`: the panel build that reads each screen's item-picture file whole (family 0 writes them).
void runProject(int usbKind, bool raw = false)
{
    SimWorkDir dir;
    CompileFixture f(usbKind, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    f.window->m_pSysParameter->model.languageCount = 2;
    f.window->m_pSysParameter->model.languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
    const QRectF boxA(20, 120, 150, 40);
    const QRectF boxB(250, 120, 150, 40);
    placeDisplay(f.screenA, 40, boxA, 20);
    placeDisplay(f.screenA, 41, boxB, 21);

    ASSERT_TRUE(f.window->StartCompileThread()) << f.boxTexts.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();

    // The message file behind its index: two blocks of 3 states x 2 languages.
    QFile sim(QString::fromStdString(dir.path()) + QStringLiteral("/compile/SimMessage.dat"));
    ASSERT_TRUE(sim.open(QIODevice::ReadOnly));
    const QByteArray bytes = sim.readAll();
    ASSERT_EQ(bytes.size(), 512 + 2 * 624);
    EXPECT_EQ(quint8(bytes.at(0)), 2);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 2), 624);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 4), 624);

    startScreenRuntime();
    if (raw)
        SimConfig_Set(*SimConfig_Find(false, CompileFixture::kWidth, CompileFixture::kHeight, true));
    dir.linkFont();
    Memory_ClearAreas();
    SysPara_Load();
    Read_Message();
    Screen_Change(0);
    int b = -1;
    const int a = findRecords(KIND_MESSAGE, &b);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_EQ(Item_Attr[a].u8(161) + Item_Attr[b].u8(161), 1);
    // The second font size is there in the long layout only.
    EXPECT_EQ(Item_Attr[a].u32(232), usbKind == 2 ? 16u : 0u);

    struct Case {
        int language;
        quint16 wordA, wordB;
        int stateA, stateB;
    } cases[] = {
        {0, 0, 2, 0, 2},
        {0, 7, 1, 2, 1},
        {1, 0, 3, 0, 2},
        {1, 2, 0, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << " words " << c.wordA << ", " << c.wordB);
        SysPara_Language = (2u << 16) | uint32_t(c.language);
        LocalWord[40] = c.wordA;
        LocalWord[41] = c.wordB;
        for (int j : {a, b})
            Item_Attr[j].u8(ITEM_REDRAW) = 1;
        settle();
        EXPECT_EQ(shownState(boxA, c.language), c.stateA);
        EXPECT_EQ(shownState(boxB, c.language), c.stateB);
    }
    g_projectLoaded = 0;
}

} // namespace

TEST(MessageDisplaysInTheSimulator, StatesFollowTheWordsInBothLanguages)
{
    runProject(2);
}

// The short layout (any panel family but 2) carries one font size; shown in language 1 the
// panel falls back to its 16-pixel font and keeps running.
TEST(MessageDisplaysInTheSimulator, AShortLayoutRecordShownInLanguageOne)
{
    runProject(1);
}

// Family 0 writes one uncompressed item-picture file per screen; the build that reads those
// redraws each display's own background under its changing text.
TEST(MessageDisplaysInTheSimulator, AnUncompressedPanelShowsTheStatesOverTheirOwnBackground)
{
    runProject(0, true);
}
