// A movement track and a QR code placed on a screen, compiled by the real main window and
// compile thread, read by the simulator's own loader and run there: the knob stands where the
// word's value puts it, a touch along the track writes the value of its point, and the QR code
// draws the description when its words hold no text.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "internalvalues.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "memoryareas.h"
#include "projectload.h"
#include "shapes.h"
#include "simtestgui.h"
#include "syspara.h"
#include "touchactions.h"
#include "wm.h"
#include <qrencode.h>

#include "../dropdown/compiledrun.h"

#include "../compiler/compilefixture.h"
#include "compiledwriter.h"
#include "itemmodifier.h"
#include "movetrackdlg.h"
#include "movetrackgeneral.h"
#include "ui_movetrackgeneral.h"
#include <QPushButton>
#include <QUndoStack>
#include <QSpinBox>
#include "qrcode/qrfixture.h"
#include "trackfixture.h"
#include "datadisplayfixture.h"
#include <QRect>

extern int Item_Count;

namespace {

constexpr int kTrackX = 20, kTrackY = 150;

int findKind(int kind)
{
    for (int j = 0; j < Item_Count; ++j)
        if (Item_Attr[j].konglx() == kind)
            return j;
    return -1;
}

void expectSlot(ItemAttr &a, int at, char area, uint32_t address)
{
    const ItemAddr *slot = a.addr(at);
    ASSERT_NE(slot, nullptr) << at;
    EXPECT_EQ(slot->link, 0) << at;
    EXPECT_EQ(slot->area, uint8_t(area)) << at;
    EXPECT_EQ(slot->address, address) << at;
}

} // namespace

TEST(TrackAndQrInTheSimulator, TheKnobFollowsTheWordATouchWritesAndTheCodeIsDrawn)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    f.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;

    MoveTrackPara p = newTrackPara();
    p.sMinValue = QStringLiteral("100");
    p.sMaxValue = QStringLiteral("200");
    p.writeAddr = internalAddr(QStringLiteral("LW"), 5);
    p.sWriteAddr = QStringLiteral("LW5");
    p.minAddr = internalAddr(QStringLiteral("LW"), 7);
    p.maxAddr = internalAddr(QStringLiteral("LW"), 8);
    moveTrackItem *track = makeTrack(p);
    f.screenA->addItemEx(track, 10);
    track->setPos(kTrackX, kTrackY);
    ItemSecurity showBit;
    showBit.showEnabled = true;
    showBit.showAddr = internalAddr(QStringLiteral("LB"), 4);
    track->setSecurity(showBit);

    placeQr(f.screenA, QRect(300, 20, 100, 80), 11);

    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();

    startSimGui(CompileFixture::kWidth, CompileFixture::kHeight, true);
    SysPara_Load();
    Read_Message();
    Memory_ClearAreas();
    Item_Count = Sheet_ItemCount[0];
    for (int j = 0; j < Item_Count; ++j) {
        Item_LoadRecord(j, ItemSource, 0);
        Item_Attr[j].u8(ITEM_VISIBLE) = 1;
    }
    const int t = findKind(KIND_MOVE_TRACK);
    const int c = findKind(KIND_QR_CODE);
    ASSERT_GE(t, 0);
    ASSERT_GE(c, 0);

    // The track's slots: the three head addresses, then the write, maximum and minimum words.
    ItemAttr &ta = Item_Attr[t];
    EXPECT_EQ(ta.u16(ITEM_X), kTrackX);
    EXPECT_EQ(ta.u16(ITEM_Y), kTrackY);
    EXPECT_EQ(ta.u16(ITEM_W), 100);
    expectSlot(ta, 124, 'B', 4);
    expectSlot(ta, 180, 'W', 5);
    expectSlot(ta, 216, 'W', 8);
    expectSlot(ta, 252, 'W', 7);
    EXPECT_EQ(ta.u32(160), 100u);
    EXPECT_EQ(ta.u16(164), 3);
    EXPECT_EQ(int32_t(ta.u32(172)), 100);
    EXPECT_EQ(int32_t(ta.u32(176)), 200);
    // The QR code's slots: the head's, then the monitor words.
    ItemAttr &ca = Item_Attr[c];
    expectSlot(ca, 52, 'B', 0);
    expectSlot(ca, 164, 'W', 40);
    EXPECT_EQ(ca.u16(ITEM_W), 100);
    EXPECT_EQ(ca.u16(ITEM_H), 80);

    // Value 150 of the range 100..200: half of the 200 pixels the knob travels over.
    LocalWord[5] = 150;
    Items_RefreshInternal();
    EXPECT_EQ(ta.addr(180)->value, 150.0);
    EXPECT_EQ(MoveTrack_Offset(t), 100);

    // A touch a quarter along the track writes the value of that point.
    GuiTouchState touch{kTrackX + 50, kTrackY + 40, 1};
    Gui_TouchStoreState(&touch);
    EXPECT_EQ(Touch_DragItems(), 1);
    EXPECT_EQ(LocalWord[5], 125);

    // The monitor words hold no text, so the code is the description's: a version-2 code of
    // 25 modules, 2 pixels each, centred in the 100 x 80 item inside a light border.
    Wm_Init();
    Item_Draw(c, c + 1, 0);
    EXPECT_STREQ(reinterpret_cast<const char *>(Item_Attr[c].data + ITEM_CHAR_READ_VALUE), "PANEL");
    // Drawn again on the bare desktop, whose origin is the panel's.
    Wm_SelectWindow(Wm_GetDesktopWindow());
    Gui_SetClipRect(nullptr);
    Gui_SetBkColor(0xFFFFFF);
    Gui_Clear();
    QrItem_Draw(c);
    QRcode *code = QRcode_encodeData(5, reinterpret_cast<const unsigned char *>("PANEL"), 2, QR_ECLEVEL_M);
    ASSERT_NE(code, nullptr);
    ASSERT_EQ(code->width, 25);
    const QrGeometry g = Qr_Geometry(25, 100, 80);
    EXPECT_EQ(g.x0, 25);
    EXPECT_EQ(g.y0, 15);
    EXPECT_EQ(g.module, 2);
    auto dark = [](int x, int y) { return LCD_Reduce(framePixel(x, y)) == 0; };
    auto module = [&](int row, int column) { return dark(g.x0 + column * g.module + 1, g.y0 + row * g.module + 1); };
    // The finder's corner, its white ring, its centre, and the first data module.
    EXPECT_TRUE(module(0, 0));
    EXPECT_FALSE(module(1, 1));
    EXPECT_TRUE(module(3, 3));
    EXPECT_EQ(module(8, 8), bool(code->data[8 * 25 + 8] & 1));
    EXPECT_FALSE(dark(g.x0 - 1, g.y0 + 1));
    EXPECT_FALSE(dark(5, 40));
    QRcode_free(code);

    // Text in the monitor words, two characters a word, takes the description's place.
    LocalWord[40] = uint16_t('A' | ('B' << 8));
    LocalWord[41] = uint16_t('C');
    Item_Draw(c, c + 1, 0);
    EXPECT_STREQ(reinterpret_cast<const char *>(Item_Attr[c].data + ITEM_CHAR_READ_VALUE), "ABC");
}

// A double click's dialog on a placed track: OK puts the result in its place as one undo step,
// and undoing it brings the old track back. The QR code command keeps its result to place.
TEST(TrackAndQrInTheSimulator, EditingAPlacedTrackIsOneUndoStep)
{
    SimWorkDir dir;
    CompileFixture f(1, QString::fromStdString(dir.path()));
    moveTrackItem *track = makeTrack(newTrackPara());
    f.screenA->addItemEx(track, 10);
    track->setPos(kTrackX, kTrackY);
    f.window->selectScene(f.screenA);
    const int steps = f.window->m_pUndoStack->count();
    f.window->dialog_runner = [](QDialog *d) {
        auto *dialog = qobject_cast<moveTrackDlg *>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->m_pGeneral->ui->moveDistance_spinBox->setValue(250);
        dialog->findChild<QPushButton *>(QStringLiteral("m_okBtn"))->click();
        return dialog->result();
    };
    f.window->openItemDialogByKind(track);
    EXPECT_EQ(f.window->m_pUndoStack->count(), steps + 1);
    QList<moveTrackItem *> tracks;
    for (QGraphicsItem *item : f.screenA->items())
        if (auto *t = dynamic_cast<moveTrackItem *>(item))
            tracks << t;
    ASSERT_EQ(tracks.size(), 1);
    EXPECT_EQ(tracks.first()->trackPara().nMoveDistance, 250);
    EXPECT_EQ(tracks.first()->sceneBoundingRect().topLeft().toPoint(), QPoint(kTrackX, kTrackY));
    f.window->m_pUndoStack->undo();
    tracks.clear();
    for (QGraphicsItem *item : f.screenA->items())
        if (auto *t = dynamic_cast<moveTrackItem *>(item))
            tracks << t;
    ASSERT_EQ(tracks.size(), 1);
    EXPECT_EQ(tracks.first()->trackPara().nMoveDistance, 100);

    f.window->dialog_runner = [](QDialog *d) {
        d->findChild<QPushButton *>(QStringLiteral("pushButton_Ok"))->click();
        return d->result();
    };
    f.window->createQRcode();
    auto *pending = dynamic_cast<QRcodeItem *>(f.window->m_pendingItem);
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->qrPara().nLength, 25);
    // Taken as the next click on the scene would take it: the window does not free a pending
    // item when it closes.
    f.window->m_pendingItem = nullptr;
    delete pending;
}

namespace {

constexpr QRect kQrRect(300, 20, 100, 80);
constexpr QRect kDisplayRect(340, 150, 90, 30);
const QColor kDisplayColour(240, 200, 0);

// A track whose knob moves right along y 150 from x 20 to 220, a QR code far from the knob's
// path and a numeric display beside its end, run by the simulator's own kernel.
class TrackBesideItemsRun : public CompiledRun
{
protected:
    void place(CompileFixture &f) override
    {
        moveTrackItem *track = makeTrack(newTrackPara());
        f.screenA->addItemEx(track, 10);
        track->setPos(kTrackX, kTrackY);

        placeQr(f.screenA, kQrRect, 11);

        DataDisplayItem *display =
            makeFilledNumeric(kDisplayRect.size(), kDisplayColour, QStringLiteral("LW"), 10);
        f.screenA->addItemEx(display, 12);
        display->setPos(kDisplayRect.topLeft());
    }

    static std::vector<uint16_t> pixelsOf(const QRect &r)
    {
        std::vector<uint16_t> out;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                out.push_back(pixel(x, y));
        return out;
    }

    static int darkPixels(const QRect &r)
    {
        int n = 0;
        for (uint16_t p : pixelsOf(r))
            n += p == 0 ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(TrackBesideItemsRun, MovingTheKnobLeavesTheOtherItemsAsTheyWere)
{
    LocalWord[10] = 1234;
    ASSERT_TRUE(OS_TickStep(600));
    const int t = findKind(KIND_MOVE_TRACK);
    ASSERT_GE(t, 0);
    const int knobW = Item_Attr[t].u16(ITEM_W), knobH = Item_Attr[t].u16(ITEM_H);
    const std::vector<uint16_t> qr = pixelsOf(kQrRect);
    const std::vector<uint16_t> display = pixelsOf(kDisplayRect);
    ASSERT_GT(darkPixels(kQrRect), 600) << "the code is drawn";
    // The display shows its value on its own colour.
    EXPECT_EQ(pixel(kDisplayRect.left() + 2, kDisplayRect.top() + 2), rgb565(kDisplayColour));
    const uint16_t screen = rgb565(CompileFixture::kScreenColour);

    // Moved by the word, then by a touch along the track, then back to its start.
    for (const int value : {50, 100}) {
        SCOPED_TRACE(value);
        LocalWord[0] = uint16_t(value);
        ASSERT_TRUE(OS_TickStep(300));
        EXPECT_EQ(pixelsOf(kQrRect), qr);
        EXPECT_EQ(pixelsOf(kDisplayRect), display);
        // The knob stands at its value's place (the 100 values span the travel and the knob's
        // width, 200 pixels), and the place it left shows the screen again.
        const int knobX = kTrackX + 2 * value;
        EXPECT_NE(pixel(knobX + knobW / 2, kTrackY + knobH / 2), screen);
        EXPECT_EQ(pixel(kTrackX + 2, kTrackY + knobH / 2), screen);
    }
    tap(kTrackX + 50, kTrackY + knobH / 2);
    ASSERT_TRUE(OS_TickStep(300));
    EXPECT_EQ(pixelsOf(kQrRect), qr);
    EXPECT_EQ(pixelsOf(kDisplayRect), display);
    EXPECT_EQ(LocalWord[0], 25);
    LocalWord[0] = 0;
    ASSERT_TRUE(OS_TickStep(300));
    EXPECT_EQ(pixelsOf(kQrRect), qr);
    EXPECT_EQ(pixelsOf(kDisplayRect), display);
    EXPECT_GT(darkPixels(kQrRect), 600);
}
