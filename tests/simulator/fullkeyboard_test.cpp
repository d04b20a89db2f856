// The full keyboard of text items with the Chinese-font setting, touched on the kit: English
// typing with caps and symbols, pinyin letters with their candidates and pages, and Save.
#include "button.h"
#include "fullkeyboard.h"
#include "itemrecord.h"
#include "memoryareas.h"
#include "multiedit.h"
#include "syswindowtest.h"
#include "textwidget.h"
#include "touchactions.h"
#include "writequeue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class FullKeyboardTest : public SysWindowTest {
protected:
    void SetUp() override
    {
        SysWindowTest::SetUp();
        WriteQueue_Reset();
        Memory_ClearAreas();
        std::memset(&Item_Attr[0], 0, sizeof(ItemAttr));
        Item_Count = 1;
    }
    // A text item on LW10 with the Chinese-font setting, its keyboard opened as a touch opens it.
    void open(int length)
    {
        ItemAttr &a = Item_Attr[0];
        a.u8(ITEM_KONGLX) = KIND_ASCII;
        a.u8(165) = 1;
        a.setU16(184, uint16_t(length));
        a.setU16(186, 1);
        ItemAddr *w = a.addr(268);
        w->link = 0;
        w->area = 'W';
        w->address = 10;
        AsciiEntry_OpenKeyboard(0);
        g_sysWindowOpen = 0;
        Keyboard_OpenRequested();
        ASSERT_NE(FullKeyboard_Frame, 0);
    }
    // The key that shows the label now.
    static int keyOf(const std::string &label)
    {
        for (int id = FULLKBD_ID_FIRST_KEY; id < FULLKBD_ID_FIRST_KEY + FULLKBD_KEY_COUNT; ++id)
            if (label == FullKeyboard_KeyLabel(id))
                return id;
        return 0;
    }
    // A touch on the key window's child with the id.
    static void touchKey(int id)
    {
        for (WmHWin h = 1; h < WM_MAX_WINDOWS; ++h) {
            if (Wm_IsWindow(h) && Wm_GetParent(h) == FullKeyboard_Keys && Wm_GetId(h) == id) {
                const GuiRect r = Wm_GetWindowRect(h);
                tap((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
                return;
            }
        }
        ADD_FAILURE() << "no key " << id;
    }
    static void press(const std::string &label)
    {
        const int id = keyOf(label);
        ASSERT_NE(id, 0) << label;
        touchKey(id);
    }
    static void type(const std::string &letters)
    {
        for (char c : letters)
            press(std::string(1, c));
    }
    static std::string entry() { return MultiEdit_GetText(FullKeyboard_Entry); }
    static int candidateButtons()
    {
        int n = 0;
        for (WmHWin h : FullKeyboard.candidateButtons)
            n += h != 0;
        return n;
    }
};

TEST_F(FullKeyboardTest, EnglishTypingWithCapsSymbolsAndCursor)
{
    open(20);
    type("ab");
    press("Caps");
    type("C");
    press("Caps");
    press("Sym");
    press("!");
    press("Sym");
    press("<");
    press("1");
    EXPECT_EQ(entry(), "abC1!");
    press("Back");
    EXPECT_EQ(entry(), "abC!");
    press("Ent");
    EXPECT_EQ(entry(), "abC\n!") << "the line break goes in at the cursor";
    press("Clr");
    EXPECT_EQ(entry(), "");
}

TEST_F(FullKeyboardTest, PinyinLettersOfferCandidatesSevenAPage)
{
    open(20);
    press("c/E");
    EXPECT_STREQ(FullKeyboard_KeyLabel(keyOf("C/e")), "C/e");
    type("ji");
    EXPECT_TRUE(Wm_IsVisible(FullKeyboard_PinyinLine));
    EXPECT_STREQ(Text_GetText(FullKeyboard_PinyinLine), "ji");
    EXPECT_EQ(FullKeyboard.paging.shown, 7);
    EXPECT_EQ(candidateButtons(), 8) << "seven and >";
    press(">");
    EXPECT_EQ(candidateButtons(), 9) << "seven, < and >";
    press("<");
    EXPECT_EQ(candidateButtons(), 8);
    // The first candidate goes into the entry and the letters are gone.
    touchKey(FULLKBD_ID_FIRST_CANDIDATE);
    const std::string first(Pinyin_Lookup("ji", 2), 2);
    EXPECT_EQ(entry(), first);
    EXPECT_EQ(FullKeyboard.letterCount, 0);
    EXPECT_EQ(candidateButtons(), 0);
    EXPECT_FALSE(Wm_IsVisible(FullKeyboard_PinyinLine));

    // A first letter without syllables offers nothing; Ent then puts the letter itself.
    type("v");
    EXPECT_EQ(candidateButtons(), 0);
    press("Ent");
    EXPECT_EQ(entry(), first + "v");
    // c/E with letters pending adds them as typed; Caps in Chinese mode does nothing.
    press("Caps");
    EXPECT_EQ(FullKeyboard.caps, 0);
    type("zh");
    press("C/e");
    EXPECT_EQ(entry(), first + "vzh");
    EXPECT_EQ(FullKeyboard.english, 1);
}

TEST_F(FullKeyboardTest, LettersBeyondTheBufferAreNotTaken)
{
    open(20);
    press("c/E");
    for (int i = 0; i < 300; ++i)
        press("a");
    EXPECT_EQ(FullKeyboard.letterCount, FULLKBD_MAX_LETTERS);
    EXPECT_EQ(std::strlen(FullKeyboard.letters), size_t(FULLKBD_MAX_LETTERS));
    press("Clr");
    EXPECT_EQ(FullKeyboard.letterCount, 0);
}

TEST_F(FullKeyboardTest, SaveCutsTheTextToTheItemsLength)
{
    struct Case {
        int length;
        std::string buffer;
    };
    for (const Case &c : {Case{4, std::string("abcd", 4)}, Case{5, std::string("abcde\0", 6)}}) {
        SetUp();
        std::memset(Item_Attr[0].data + ITEM_KBD_TEXT, 'x', 16);
        open(c.length);
        type("abcdefghij");
        press("Save");
        EXPECT_EQ(FullKeyboard_Frame, 0);
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(Item_Attr[0].data + ITEM_KBD_TEXT),
                              c.buffer.size()),
                  c.buffer);
        EXPECT_EQ(Memory_ReadWord('W', 10), uint16_t('a' | 'b' << 8));
        EXPECT_EQ(system_parameter.openWindowKind, 0);
    }
    // Esc hands back nothing.
    SetUp();
    open(4);
    type("zz");
    press("Esc");
    EXPECT_EQ(FullKeyboard_Frame, 0);
    EXPECT_EQ(Memory_ReadWord('W', 10), 0);
}

}  // namespace
