// A drop-down list placed and compiled by the editor, read by the simulator's own loader and
// run by its kernel: the list shows the row of the word's value and a chosen row writes its
// value into the panel's memory.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "dropdown.h"
#include "dropdownitem.h"
#include "itemrecord.h"
#include "projectload.h"
#include "screens.h"
#include "simwindow.h"
#include "syspara.h"

#include "compiledrun.h"

#include "dropdownfixture.h"
#include "dropdownlistdlg.h"
#include "qrcode/qrfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>
#include <QValidator>

#include "modalcloser.h"

extern int Item_Count;

namespace {

constexpr int kListX = 40, kListY = 150;

DropDownListPara rowsOnLW30()
{
    DropDownListPara p = listPara({QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")},
                                  {QStringLiteral("ten"), QStringLiteral("twenty"), QStringLiteral("thirty")});
    p.monitorAddr = internalAddr(QStringLiteral("LW"), 30);
    return p;
}

DropDownListItem *placeList(TvnDrawScene *screen, const DropDownListPara &p, int id)
{
    DropDownListItem *list = makeList(p);
    screen->addItemEx(list, id);
    list->setPos(kListX, kListY);
    return list;
}

int findKind(int kind)
{
    for (int j = 0; j < Item_Count; ++j)
        if (Item_Attr[j].konglx() == kind)
            return j;
    return -1;
}

class DropDownRun : public CompiledRun
{
protected:
    void place(CompileFixture &f) override { placeList(f.screenA, rowsOnLW30(), 10); }
};

} // namespace

// The loader takes the list's record field by field: its word address slot and the head's
// permission slots, its rows and colours.
TEST(DropDownInTheSimulator, TheLoaderReadsTheCompiledList)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    DropDownListPara p = rowsOnLW30();
    p.textColor = QColor(255, 0, 0);
    p.backColor = QColor(0, 0, 255);
    DropDownListItem *list = placeList(f.screenA, p, 10);
    ItemSecurity security;
    security.touchEnabled = true;
    security.touchAddr = internalAddr(QStringLiteral("LB"), 7);
    security.showEnabled = true;
    security.showAddr = internalAddr(QStringLiteral("LB"), 9);
    security.notifyEnabled = true;
    security.notifyAddr = internalAddr(QStringLiteral("LB"), 8);
    list->setSecurity(security);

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
    const int at = findKind(KIND_DROPDOWN);
    ASSERT_GE(at, 0);
    ItemAttr &a = Item_Attr[at];
    EXPECT_EQ(a.u16(4), kListX);
    EXPECT_EQ(a.u16(6), kListY);
    EXPECT_EQ(a.u32(200), 3u);
    EXPECT_EQ(a.u32(204), 0x0000FFu); // the text colour, red
    EXPECT_EQ(a.u32(208), 0xFF0000u); // the background, blue
    EXPECT_EQ(a.addr(164)->area, quint8('W'));
    EXPECT_EQ(a.addr(164)->address, 30u);
    EXPECT_EQ(a.addr(52)->area, quint8('B'));
    EXPECT_EQ(a.addr(52)->address, 7u);
    EXPECT_EQ(a.addr(88)->area, quint8('B'));
    EXPECT_EQ(a.addr(88)->address, 8u);
    EXPECT_EQ(a.addr(124)->area, quint8('B'));
    EXPECT_EQ(a.addr(124)->address, 9u);
    float second;
    std::memcpy(&second, a.data + 224, sizeof second);
    EXPECT_EQ(second, 20.0f);
    EXPECT_STREQ(reinterpret_cast<const char *>(a.data + 284 + 16), "twenty");
}

// Running: the list shows row 0 while the word matches no row, follows the word's value, and a
// row chosen by touch writes that row's value.
TEST_F(DropDownRun, TheListShowsTheWordAndAChosenRowWritesIt)
{
    ASSERT_TRUE(OS_TickStep(600));
    const int item = findKind(KIND_DROPDOWN);
    ASSERT_GE(item, 0);
    const WmHWin widget = DropDown_Widget(item);
    ASSERT_NE(widget, 0);
    EXPECT_EQ(Dropdown_GetSel(widget), 0);

    LocalWord[30] = 20;
    ASSERT_TRUE(OS_TickStep(600));
    EXPECT_EQ(Dropdown_GetSel(widget), 1);

    tap(kListX + 20, kListY + 8);
    ASSERT_TRUE(Dropdown_IsOpen(widget));
    GuiRect row{};
    ASSERT_TRUE(Dropdown_RowRect(widget, 2, &row));
    tap((row.x0 + row.x1) / 2, (row.y0 + row.y1) / 2);
    EXPECT_FALSE(Dropdown_IsOpen(widget));
    EXPECT_EQ(LocalWord[30], 30);
    ASSERT_TRUE(OS_TickStep(300));
    EXPECT_EQ(Dropdown_GetSel(widget), 2);
}

// The same choice made with the window's mouse, whose release carries no position of its own.
TEST_F(DropDownRun, ARowChosenWithTheWindowsMouseWritesIt)
{
    ASSERT_TRUE(OS_TickStep(600));
    const int item = findKind(KIND_DROPDOWN);
    ASSERT_GE(item, 0);
    const WmHWin widget = DropDown_Widget(item);
    ASSERT_NE(widget, 0);
    auto click = [](int x, int y) {
        Window_MouseDown(x, y);
        ASSERT_TRUE(OS_TickStep(60));
        Touch_Release();
        ASSERT_TRUE(OS_TickStep(60));
    };
    click(kListX + 20, kListY + 8);
    ASSERT_TRUE(Dropdown_IsOpen(widget));
    GuiRect row{};
    ASSERT_TRUE(Dropdown_RowRect(widget, 1, &row));
    click((row.x0 + row.x1) / 2, (row.y0 + row.y1) / 2);
    EXPECT_FALSE(Dropdown_IsOpen(widget));
    EXPECT_EQ(LocalWord[30], 20);
    ASSERT_TRUE(OS_TickStep(300));
    EXPECT_EQ(Dropdown_GetSel(widget), 1);
}

namespace {

// Every data type's smallest and largest row as the dialog takes it, and the bits the panel must
// leave in memory for each (two words: low word first).
struct RowLimits {
    int type;
    const char *low, *high;             // the dialog's bounds
    const char *belowLow, *aboveHigh;   // just past them: refused
    uint32_t lowBits, highBits;
    int words;
};

const RowLimits kRowLimits[] = {
    {0, "0", "65535", "-1", "65536", 0x0000u, 0xFFFFu, 1},
    {1, "0", "16777216", "-1", "16777217", 0x00000000u, 0x01000000u, 2},
    {2, "-32767", "32767", "-32768", "32768", 0x8001u, 0x7FFFu, 1},
    {3, "-16777216", "16777216", "-16777217", "16777217", 0xFF000000u, 0x01000000u, 2},
    {4, "0", "9999", "-1", "10000", 0x0000u, 0x9999u, 1},
    {5, "0", "16777216", "-1", "16777217", 0x00000000u, 0x16777216u, 2},
    // A float row is the nearest float: -2147483647 is kept as -2^31.
    {6, "-2147483647", "2147483648", "-2147483648", "2147483649", 0xCF000000u, 0x4F000000u, 2},
};

QPoint limitListPlace(int type)
{
    return QPoint(10 + 118 * (type % 4), 10 + 130 * (type / 4));
}

uint32_t limitListWord(int type)
{
    return 40 + 4 * uint32_t(type);
}

// The two rows typed into the value cells of a new list as the user types them: the cell
// editor's validator takes the bounds and refuses what lies past them. The list writes the
// type's own word unless it is given one.
DropDownListItem *madeWithTheDialog(MainWindow *window, const RowLimits &limits, int word = -1)
{
    DropDownListDlg dialog(nullptr, window);
    dialog.findChild<QComboBox *>(QStringLiteral("comboBox_dataType"))->setCurrentIndex(limits.type);
    dialog.findChild<QLineEdit *>(QStringLiteral("edit_operatingAddr"))
        ->setText(QStringLiteral("LW%1").arg(word < 0 ? limitListWord(limits.type) : uint32_t(word)));
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    const char *values[2] = {limits.low, limits.high};
    const char *past[2] = {limits.belowLow, limits.aboveHigh};
    for (int row = 0; row < 2; ++row) {
        table->setCurrentCell(row, 1);
        auto *editor = qobject_cast<QLineEdit *>(table->cellWidget(row, 1));
        EXPECT_TRUE(editor && editor->validator()) << limits.type;
        if (!editor || !editor->validator())
            return nullptr;
        QString text = QString::fromLatin1(past[row]);
        int pos = 0;
        EXPECT_EQ(editor->validator()->validate(text, pos), QValidator::Invalid) << limits.type << " " << past[row];
        text = QString::fromLatin1(values[row]);
        EXPECT_EQ(editor->validator()->validate(text, pos), QValidator::Acceptable) << limits.type << " " << values[row];
        editor->setText(text);
        emit editor->editingFinished();
    }
    table->setCurrentCell(0, 2);
    ModalCloser closer;
    dialog.findChild<QPushButton *>(QStringLiteral("m_okBtn"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << limits.type << " " << closer.texts.join(QLatin1Char(' ')).toStdString();
    if (dialog.result() != QDialog::Accepted || !dialog.m_pItem)
        return nullptr;
    return dynamic_cast<DropDownListItem *>(dialog.m_pItem->Clone());
}

class DropDownLimitsRun : public CompiledRun
{
protected:
    void place(CompileFixture &f) override
    {
        for (const RowLimits &limits : kRowLimits) {
            DropDownListItem *list = madeWithTheDialog(f.window.get(), limits);
            ASSERT_TRUE(list) << limits.type;
            f.screenA->addItemEx(list, 20 + limits.type);
            list->setPos(limitListPlace(limits.type));
        }
    }

    int listAt(const QPoint &at)
    {
        for (int j = 0; j < Item_Count; ++j)
            if (Item_Attr[j].konglx() == KIND_DROPDOWN && Item_Attr[j].u16(4) == at.x() && Item_Attr[j].u16(6) == at.y())
                return j;
        return -1;
    }

    // Opens the list by a touch and touches one of its rows.
    void choose(int item, const QPoint &at, int row)
    {
        const WmHWin widget = DropDown_Widget(item);
        ASSERT_NE(widget, 0);
        tap(at.x() + 20, at.y() + 8);
        ASSERT_TRUE(Dropdown_IsOpen(widget));
        GuiRect r{};
        ASSERT_TRUE(Dropdown_RowRect(widget, row, &r));
        tap((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
        ASSERT_FALSE(Dropdown_IsOpen(widget));
        ASSERT_TRUE(OS_TickStep(300));
    }

    static uint32_t written(uint32_t word, int words)
    {
        return words == 1 ? LocalWord[word] : uint32_t(LocalWord[word]) | (uint32_t(LocalWord[word + 1]) << 16);
    }
};

} // namespace

// The dialog takes each data type's bounds and nothing past them, and the panel writes the row
// chosen as exactly that value: a signed 16-bit row of -32767, a BCD row in BCD, a 32-bit row
// of 16777216 as it was typed.
TEST_F(DropDownLimitsRun, EveryTypesSmallestAndLargestRowIsWrittenAsTyped)
{
    ASSERT_TRUE(OS_TickStep(600));
    for (const RowLimits &limits : kRowLimits) {
        SCOPED_TRACE(limits.type);
        const QPoint at = limitListPlace(limits.type);
        const int item = listAt(at);
        ASSERT_GE(item, 0);
        EXPECT_EQ(Item_Attr[item].u8(160), limits.type);
        const uint32_t word = limitListWord(limits.type);
        choose(item, at, 1);
        EXPECT_EQ(written(word, limits.words), limits.highBits);
        choose(item, at, 0);
        EXPECT_EQ(written(word, limits.words), limits.lowBits);
        if (limits.words == 1) {
            EXPECT_EQ(LocalWord[word + 1], 0) << "a 16-bit row writes one word";
        }
        // The list shows the row of the value it wrote.
        EXPECT_EQ(Dropdown_GetSel(DropDown_Widget(item)), 0);
    }
}

namespace {

// Seven lists made with the dialog, of the 16-bit unsigned and the 16-bit BCD type in turn, each
// on a word of its own: four in a row along the top, over the screen's blue shape, and three
// just below them, where the list of the one above opens over them.
QPoint sevenListsPlace(int k)
{
    return k < 4 ? QPoint(10 + 120 * k, 10) : QPoint(10 + 120 * (k - 4), 40);
}

class SevenListsRun : public DropDownLimitsRun
{
protected:
    static constexpr int kLists = 7;

    void place(CompileFixture &f) override
    {
        // The fixture's stand-in items compile no records: only the lists are on the screens,
        // so that the records of a pop-up's items lie where the loader looks for them.
        for (LookItem **stand : {&f.numeric, &f.alarm, &f.dropdown}) {
            delete *stand;
            *stand = nullptr;
        }
        for (int k = 0; k < kLists; ++k) {
            DropDownListItem *list = madeWithTheDialog(f.window.get(), kRowLimits[k % 2 ? 4 : 0], 100 + 2 * k);
            ASSERT_TRUE(list) << k;
            f.screenA->addItemEx(list, 20 + k);
            list->setPos(sevenListsPlace(k));
        }
    }

    static GuiRect rectOf(int item)
    {
        const ItemAttr &a = Item_Attr[item];
        return GuiRect{a.u16(ITEM_X), a.u16(ITEM_Y), a.u16(ITEM_X) + a.u16(ITEM_W) - 1,
                       a.u16(ITEM_Y) + a.u16(ITEM_H) - 1};
    }

    static std::vector<uint16_t> panel()
    {
        std::vector<uint16_t> out;
        for (int y = 0; y < CompileFixture::kHeight; ++y)
            for (int x = 0; x < CompileFixture::kWidth; ++x)
                out.push_back(pixel(x, y));
        return out;
    }

    // The places where two pictures of the panel differ outside the rectangle `except`.
    static std::vector<std::pair<int, int>> changedOutside(const std::vector<uint16_t> &before,
                                                           const std::vector<uint16_t> &after,
                                                           const GuiRect &except)
    {
        std::vector<std::pair<int, int>> changed;
        for (int y = 0; y < CompileFixture::kHeight; ++y)
            for (int x = 0; x < CompileFixture::kWidth; ++x) {
                const bool inside = x >= except.x0 && x <= except.x1 && y >= except.y0 && y <= except.y1;
                const size_t at = size_t(x + y * CompileFixture::kWidth);
                if (!inside && before[at] != after[at])
                    changed.emplace_back(x, y);
            }
        return changed;
    }
};

} // namespace

// Choosing a row closes the list over the screen: what it covered is drawn again and every other
// list, covered by the open list or not, shows what it showed before; the chosen list shows its
// new row.
TEST_F(SevenListsRun, ChoosingARowLeavesEveryOtherListAsItWas)
{
    ASSERT_TRUE(OS_TickStep(600));
    int items[kLists];
    for (int k = 0; k < kLists; ++k) {
        items[k] = listAt(sevenListsPlace(k));
        ASSERT_GE(items[k], 0) << k;
        ASSERT_NE(DropDown_Widget(items[k]), 0) << k;
    }
    // The lists are drawn: no list shows the screen's colour where its row text stands.
    const uint16_t screen = rgb565(CompileFixture::kScreenColour);
    for (int k = 0; k < kLists; ++k) {
        const GuiRect r = rectOf(items[k]);
        EXPECT_NE(pixel(r.x0 + 2, r.y0 + 2), screen) << k;
    }
    // The open list of a top list lies over the list below it.
    const GuiRect below = rectOf(items[4]);
    ASSERT_LT(below.y0, rectOf(items[0]).y1 + 1 + 2 * (rectOf(items[0]).y1 - rectOf(items[0]).y0 + 1));

    for (int k = 0; k < kLists; ++k) {
        SCOPED_TRACE(k);
        const std::vector<uint16_t> before = panel();
        const WmHWin widget = DropDown_Widget(items[k]);
        const GuiRect box = rectOf(items[k]);
        tap(box.x0 + 20, box.y0 + 8);
        ASSERT_TRUE(Dropdown_IsOpen(widget));
        ASSERT_TRUE(OS_TickStep(120));
        GuiRect row{};
        ASSERT_TRUE(Dropdown_RowRect(widget, 1, &row));
        EXPECT_FALSE(changedOutside(before, panel(), box).empty()) << "the open list shows over the screen";
        tap((row.x0 + row.x1) / 2, (row.y0 + row.y1) / 2);
        ASSERT_FALSE(Dropdown_IsOpen(widget));
        ASSERT_TRUE(OS_TickStep(300));
        EXPECT_EQ(Dropdown_GetSel(widget), 1);
        EXPECT_EQ(LocalWord[100 + 2 * k], k % 2 ? 0x9999 : 0xFFFF);
        const std::vector<uint16_t> after = panel();
        const std::vector<std::pair<int, int>> changed = changedOutside(before, after, box);
        EXPECT_TRUE(changed.empty()) << changed.size() << " pixels changed, the first at ("
                                     << changed.front().first << ", " << changed.front().second << ")";
        EXPECT_NE(pixel(box.x0 + 2, box.y0 + 2), screen) << "the chosen list is drawn";
    }
}

namespace {

constexpr QRect kQrUnderList(10, 70, 100, 80);

// The seven lists and a QR code of the text in LW40.. below the lower left list, where that
// list's open list reaches over the code's top part.
class ListOverQrRun : public SevenListsRun
{
protected:
    void place(CompileFixture &f) override
    {
        SevenListsRun::place(f);
        placeQr(f.screenA, kQrUnderList, 60);
    }

    static std::vector<uint16_t> pixelsOf(const GuiRect &r)
    {
        std::vector<uint16_t> out;
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                out.push_back(pixel(x, y));
        return out;
    }

    static int differing(const std::vector<uint16_t> &a, const std::vector<uint16_t> &b)
    {
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            n += a[i] != b[i] ? 1 : 0;
        return n + int(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
    }
};

} // namespace

// An item drawing beneath an open list leaves the list as it is; when the list closes the item
// shows whole again, as a drawing of its own would show it.
TEST_F(ListOverQrRun, AnItemBeneathAnOpenListDoesNotDrawOverIt)
{
    ASSERT_TRUE(OS_TickStep(600));
    const int qr = findKind(KIND_QR_CODE);
    ASSERT_GE(qr, 0);
    const GuiRect code = rectOf(qr);
    const int item = listAt(sevenListsPlace(4));
    ASSERT_GE(item, 0);
    const WmHWin widget = DropDown_Widget(item);
    const GuiRect box = rectOf(item);
    tap(box.x0 + 20, box.y0 + 8);
    ASSERT_TRUE(Dropdown_IsOpen(widget));
    GuiRect first{}, second{};
    ASSERT_TRUE(Dropdown_RowRect(widget, 0, &first));
    ASSERT_TRUE(Dropdown_RowRect(widget, 1, &second));
    const GuiRect open{first.x0, first.y0, second.x1, second.y1};
    ASSERT_GT(open.y1, code.y0) << "the open list reaches over the code";
    ASSERT_TRUE(OS_TickStep(120));
    const std::vector<uint16_t> list = pixelsOf(open);
    const std::vector<uint16_t> codeBefore = pixelsOf(GuiRect{code.x0, open.y1 + 1, code.x1, code.y1});

    // A new text: the code is drawn again, all but the part under the list.
    LocalWord[40] = uint16_t('A' | ('B' << 8));
    LocalWord[41] = uint16_t('C');
    ASSERT_TRUE(OS_TickStep(300));
    EXPECT_STREQ(reinterpret_cast<const char *>(Item_Attr[qr].data + ITEM_CHAR_READ_VALUE), "ABC");
    EXPECT_GT(differing(pixelsOf(GuiRect{code.x0, open.y1 + 1, code.x1, code.y1}), codeBefore), 0);
    EXPECT_EQ(differing(pixelsOf(open), list), 0) << "pixels of the open list drawn over";

    tap((second.x0 + second.x1) / 2, (second.y0 + second.y1) / 2);
    ASSERT_FALSE(Dropdown_IsOpen(widget));
    ASSERT_TRUE(OS_TickStep(300));
    const std::vector<uint16_t> shown = pixelsOf(code);
    Item_Attr[qr].u8(ITEM_REDRAW) = 1;
    ASSERT_TRUE(OS_TickStep(300));
    EXPECT_EQ(differing(pixelsOf(code), shown), 0) << "pixels the closing list left wrong";
}

namespace {

// The same screen with a list near the bottom edge of the pop-up window, whose open list reaches
// past the pop-up over the screen's QR code.
class PopupListRun : public ListOverQrRun
{
protected:
    void place(CompileFixture &f) override
    {
        ListOverQrRun::place(f);
        DropDownListItem *list = madeWithTheDialog(f.window.get(), kRowLimits[4], 150);
        ASSERT_TRUE(list);
        f.popup->addItemEx(list, 70);
        list->setPos(10, 70);
    }
};

} // namespace

// Beneath an open pop-up the screen does not paint again: a list of the pop-up that closes over
// the screen gives it back its own pixels, the QR code's among them.
TEST_F(PopupListRun, AListClosingOverTheScreenBeneathAPopupLeavesItAsItWas)
{
    ASSERT_TRUE(OS_TickStep(600));
    Screen_ChangeMode = 2;
    Screen_ChangeTarget = 2;
    ASSERT_TRUE(OS_TickStep(700));
    ASSERT_EQ(system_parameter.Window_Flag, 1);
    int item = -1;
    for (int j = Sheet_ItemCount[0]; j < Item_Count; ++j)
        if (Item_Attr[j].konglx() == KIND_DROPDOWN)
            item = j;
    ASSERT_GE(item, 0);
    const WmHWin widget = DropDown_Widget(item);
    ASSERT_NE(widget, 0);
    const GuiRect box = Wm_GetWindowRect(widget);
    const GuiRect popup = Wm_GetWindowRect(Wm_GetParent(widget));
    const std::vector<uint16_t> before = panel();

    tap(box.x0 + 20, box.y0 + 8);
    ASSERT_TRUE(Dropdown_IsOpen(widget));
    GuiRect row{};
    ASSERT_TRUE(Dropdown_RowRect(widget, 1, &row));
    ASSERT_GT(row.y1, popup.y1) << "the open list reaches past the pop-up";
    ASSERT_LE(row.y0, rectOf(findKind(KIND_QR_CODE)).y1);
    ASSERT_TRUE(OS_TickStep(120));
    EXPECT_FALSE(changedOutside(before, panel(), box).empty()) << "the open list shows";
    tap((row.x0 + row.x1) / 2, (row.y0 + row.y1) / 2);
    ASSERT_FALSE(Dropdown_IsOpen(widget));
    ASSERT_TRUE(OS_TickStep(300));
    EXPECT_EQ(Dropdown_GetSel(widget), 1);
    EXPECT_EQ(LocalWord[150], 0x9999);
    const std::vector<std::pair<int, int>> changed = changedOutside(before, panel(), box);
    EXPECT_TRUE(changed.empty()) << changed.size() << " pixels changed, the first at ("
                                 << changed.front().first << ", " << changed.front().second << ")";
}

// A double click's dialog on a placed list: OK puts the result in its place as one undo step and
// undoing it brings the old list back. The list command keeps its result as the item to place.
TEST(DropDownInTheEditor, EditingAPlacedListIsOneUndoStep)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
    placeList(f.screenA, rowsOnLW30(), 10);
    f.window->selectScene(f.screenA);
    auto lists = [&] {
        QList<DropDownListItem *> found;
        for (QGraphicsItem *item : f.screenA->items())
            if (auto *l = dynamic_cast<DropDownListItem *>(item))
                found << l;
        return found;
    };
    const int steps = f.window->m_pUndoStack->count();
    f.window->dialog_runner = [](QDialog *d) {
        auto *dialog = qobject_cast<DropDownListDlg *>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->findChild<QLineEdit *>(QStringLiteral("edit_operatingAddr"))->setText(QStringLiteral("LW44"));
        dialog->findChild<QPushButton *>(QStringLiteral("m_okBtn"))->click();
        return dialog->result();
    };
    f.window->openItemDialogByKind(lists().first());
    EXPECT_EQ(f.window->m_pUndoStack->count(), steps + 1);
    ASSERT_EQ(lists().size(), 1);
    EXPECT_EQ(lists().first()->para().monitorAddr.sText, QStringLiteral("LW44"));
    EXPECT_EQ(lists().first()->para().entries.size(), 3);
    EXPECT_EQ(lists().first()->sceneBoundingRect().topLeft().toPoint(), QPoint(kListX, kListY));
    f.window->m_pUndoStack->undo();
    ASSERT_EQ(lists().size(), 1);
    EXPECT_EQ(lists().first()->para().monitorAddr.sText, QStringLiteral("LW30"));

    f.window->dialog_runner = [](QDialog *d) {
        d->findChild<QPushButton *>(QStringLiteral("m_okBtn"))->click();
        return d->result();
    };
    f.window->createDropListdlg();
    auto *pending = dynamic_cast<DropDownListItem *>(f.window->m_pendingItem);
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->para().entries.size(), 2);
    EXPECT_EQ(pending->para().nReserved, 5);
    // Never placed: the window leaves a waiting item to whoever places it.
    delete pending;
    f.window->m_pendingItem = nullptr;
}

