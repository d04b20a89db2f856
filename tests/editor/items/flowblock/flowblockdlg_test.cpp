// The flow block page in a plain host and inside the flow block dialog, driven through their
// own widgets.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QComboBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "../../address/pagetesting.h"
#include "itemdatakey.h"
#include "language.h"
#include "mainwindow.h"
#include "modelparam.h"
#include "qflowblock.h"
#include "qflowblockgendlg.h"
#include "qrectitem.h"
#include "securitywidget.h"
#include "switchfake.h"
#include "sysparameter.h"
#include "ui_qflowblock.h"
#include "ui_qflowblockgendlg.h"

using pagetesting::child;
using pagetesting::closingBoxes;
using pagetesting::pickNumber;

namespace {

// Gives a main window whose model map holds one model, TestPanel, with an address range of 9999,
// and selects that model. The pages and dialogs are built while the returned pointer lives, so a
// test must keep it until its end.
std::unique_ptr<MainWindow> projectWindow()
{
    auto window = std::make_unique<MainWindow>();
    ModelParam model;
    model.addrRange = 9999;
    window->m_modelParamMap.insert(QStringLiteral("TestPanel"), model);
    window->resetProject();
    // The name must equal the key inserted into the map above, or the selected model would not be
    // the one with the range. Name and language count are written after the reset, so nothing the
    // reset does can replace them.
    window->m_pSysParameter->model.modelName = QStringLiteral("TestPanel");
    window->m_pSysParameter->model.languageCount = 1;
    return window;
}

// Switches the global language flag for one scope. The destructor puts the old value back even
// when a failed ASSERT leaves the test early, so no later test inherits the language. The tests
// here create it before the page, so that texts chosen while the page is built follow it too.
struct English {
    // The initialiser reads the flag before the body overwrites it; with the order reversed the
    // old value would be lost.
    explicit English(int on) : saved(g_bEnglish) { g_bEnglish = on; }
    ~English() { g_bEnglish = saved; }
    int saved;
};

// Gives the rectangles of the flow block now in the preview, lowest z value first, or an empty
// list when the dialog holds no item. The pointers belong to that item, so fetch the list again
// after a change on the page.
QList<QRectItem *> previewSegments(qFlowBlock &dialog)
{
    QList<QRectItem *> list;
    if (!dialog.m_pFlowItem)
        return list;
    // The type is compared before the static_cast, which checks nothing itself. Names are not
    // looked at here; the preview test compares them with the index.
    for (QGraphicsItem *c : dialog.m_pFlowItem->childItems())
        if (c->type() == RectItemType)
            list << static_cast<QRectItem *>(c);
    // Segments get rising z values along the flow, so after the sort list index i is segment i.
    std::sort(list.begin(), list.end(), [](QRectItem *a, QRectItem *b) { return a->zValue() < b->zValue(); });
    return list;
}

} // namespace

// A page filled from no item must save a complete record. The two rounds differ only in the
// direction text: nDirection is a language-neutral number, while sDirection is stored in the words
// of the interface.
TEST(FlowBlockPage, ANewFlowBlockSavesItsDefaultsInEitherLanguage)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    for (int english : {0, 1}) {
        English language(english);
        QFlowBlockGenDlg page;
        // These four checks come before initData, so they hold for a page that is only
        // constructed: middle speed, no orientation chosen, and the pattern list already filled.
        EXPECT_TRUE(page.ui->middle->isChecked());
        EXPECT_FALSE(page.ui->m_Hradio->isChecked());
        EXPECT_FALSE(page.ui->m_Vradio->isChecked());
        EXPECT_EQ(page.ui->m_patterncmb->count(), 13);
        page.initData(nullptr);
        FlowBlockPara record;
        record.nReserved6 = 66; // fields the page does not write stay
        ASSERT_TRUE(page.saveData(record));
        EXPECT_EQ(record.sFlowFrontColor, QStringLiteral("255+255+255"));
        EXPECT_EQ(record.sFlowBackColor, QStringLiteral("255+0+0"));
        EXPECT_EQ(record.sPipeFrontColor, QStringLiteral("255+255+255"));
        EXPECT_EQ(record.sPipeBackColor, QStringLiteral("255+255+255"));
        EXPECT_EQ(record.sFramColor, QStringLiteral("0+0+0"));
        // Index 5 is also the pattern a click on the horizontal button sets, and mode 1 below is
        // the horizontal one.
        EXPECT_EQ(record.nPattern, 5);
        // The trigger address is held twice in the record, as plain text and inside the structured
        // address, and both have to agree.
        EXPECT_EQ(record.sTriggerAddr, QStringLiteral("LB0"));
        EXPECT_EQ(record.triggerAddr.sText, QStringLiteral("LB0"));
        EXPECT_EQ(record.nDisplayMode, 1);
        EXPECT_EQ(record.nDirection, 0);
        EXPECT_EQ(record.sDirection, english ? QStringLiteral("turnLeft") : QStringLiteral("向左"));
        EXPECT_EQ(record.nCount, 3);
        EXPECT_TRUE(record.bNoFram);
        // The middle button stands for 4; the other tests open a speed of 3 as low and 5 as high.
        EXPECT_EQ(record.nSpeed, 4);
        EXPECT_EQ(record.nReserved6, 66);
    }
}

// A click on either orientation refills the direction list in the current language, selects its
// first entry and sets the pattern that belongs to the orientation: 3 for vertical, 5 for
// horizontal.
TEST(FlowBlockPage, OrientationClicksResetDirectionAndPattern)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    const struct {
        int english;
        const char *button;
        QStringList directions;
        int pattern;
    } cases[] = {
        {1, "m_Vradio", {"up", "down"}, 3},
        {0, "m_Vradio", {"向上", "向下"}, 3},
        {1, "m_Hradio", {"turnLeft", "turnRight"}, 5},
        {0, "m_Hradio", {"向左", "向右"}, 5},
    };
    for (const auto &c : cases) {
        English language(c.english);
        QFlowBlockGenDlg page;
        page.initData(nullptr);
        page.show();
        // Pattern 7 and direction 1 occur in no expected result, so a control that the click
        // failed to reset is noticed.
        page.ui->m_patterncmb->setCurrentIndex(7);
        page.ui->m_drectioncmb->setCurrentIndex(1);
        // The spy starts after the two changes above, which could redraw as well. The check below
        // is for at least one signal, since a single click changes several controls.
        QSignalSpy redraws(&page, &QFlowBlockGenDlg::DrawFlow);
        // Also the orientation already checked resets both.
        child<QRadioButton>(page, c.button)->click();
        // The whole list is compared and not only the current entry, so entries left over from the
        // other orientation would show.
        QStringList shown;
        for (int i = 0; i < page.ui->m_drectioncmb->count(); ++i)
            shown << page.ui->m_drectioncmb->itemText(i);
        EXPECT_EQ(shown, c.directions) << c.button;
        EXPECT_EQ(page.ui->m_drectioncmb->currentIndex(), 0) << c.button;
        EXPECT_EQ(page.ui->m_patterncmb->currentIndex(), c.pattern) << c.button;
        EXPECT_GE(redraws.count(), 1) << c.button;
    }
}

// Opens a vertical item with values away from the page's defaults, then saves the page into an
// empty record. What comes back must equal what went in, with the two text fields, sDirection and
// sTriggerAddr, produced by the page.
TEST(FlowBlockPage, FillingFromAnItemEmitsNoRedrawAndReopensItsDirection)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    English language(1);
    FlowBlockItem item;
    FlowBlockPara p;
    // All fifteen colour components differ, so two colours exchanged on the way in or out cannot
    // go unnoticed.
    p.sFlowFrontColor = QStringLiteral("1+2+3");
    p.sFlowBackColor = QStringLiteral("4+5+6");
    p.sPipeFrontColor = QStringLiteral("7+8+9");
    p.sPipeBackColor = QStringLiteral("10+11+12");
    p.sFramColor = QStringLiteral("13+14+15");
    p.nPattern = 8;
    // Only the structured address is filled. The plain text sTriggerAddr stays unset here, and the
    // last check on the saved record shows that saveData writes it.
    p.triggerAddr.sText = QStringLiteral("LB44");
    p.triggerAddr.sRegister = QStringLiteral("LB");
    p.triggerAddr.sNumber = QStringLiteral("44");
    p.nDisplayMode = 2;
    p.nDirection = 1;
    p.nCount = 17;
    p.bNoFram = false;
    p.nSpeed = 5;
    // No segments are added to the item: the page needs its parameters only, not its drawing.
    item.setFlowData(p);

    QFlowBlockGenDlg page;
    // The spy has to exist before initData, because the silence of the fill itself is what is
    // checked.
    QSignalSpy redraws(&page, &QFlowBlockGenDlg::DrawFlow);
    page.initData(&item);
    EXPECT_EQ(redraws.count(), 0);
    EXPECT_TRUE(page.ui->m_Vradio->isChecked());
    // Mode 2 has to fill the list with the vertical words before index 1 is selected; in the
    // horizontal list the same index would read turnRight.
    EXPECT_EQ(page.ui->m_drectioncmb->currentText(), QStringLiteral("down"));
    EXPECT_TRUE(page.ui->high->isChecked());
    EXPECT_EQ(page.ui->m_countspinBox->value(), 17);
    EXPECT_EQ(page.ui->Monitor_Address->text(), QStringLiteral("LB44"));
    FlowBlockPara back;
    ASSERT_TRUE(page.saveData(back));
    EXPECT_EQ(back.sFlowFrontColor, p.sFlowFrontColor);
    EXPECT_EQ(back.sFlowBackColor, p.sFlowBackColor);
    EXPECT_EQ(back.sPipeFrontColor, p.sPipeFrontColor);
    EXPECT_EQ(back.sPipeBackColor, p.sPipeBackColor);
    EXPECT_EQ(back.sFramColor, p.sFramColor);
    EXPECT_EQ(back.nPattern, 8);
    EXPECT_EQ(back.nDisplayMode, 2);
    EXPECT_EQ(back.nDirection, 1);
    EXPECT_EQ(back.sDirection, QStringLiteral("down"));
    EXPECT_FALSE(back.bNoFram);
    EXPECT_EQ(back.nSpeed, 5);
    EXPECT_EQ(back.sTriggerAddr, QStringLiteral("LB44"));

    // After the fill the count and the pattern redraw again; the spin box keeps 1 to 30.
    page.ui->m_countspinBox->setValue(0);
    // The box goes from 17 to 1 because 0 is below its minimum, and then from 1 to 30 because 31
    // is above its maximum. Each call changes the value once, hence exactly two redraws below.
    EXPECT_EQ(page.ui->m_countspinBox->value(), 1);
    page.ui->m_countspinBox->setValue(31);
    EXPECT_EQ(page.ui->m_countspinBox->value(), 30);
    EXPECT_EQ(redraws.count(), 2);
}

// A colour dialog closed without a choice changes nothing and asks for no redraw; the address
// dialog asks for one however it closes, and only its acceptance changes the address.
TEST(FlowBlockPage, ClosedColourAndAddressDialogs)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    QFlowBlockGenDlg page;
    page.initData(nullptr);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QSignalSpy redraws(&page, &QFlowBlockGenDlg::DrawFlow);

    // Must be called before the click that opens the dialog, because that click does not return
    // until the dialog is closed. The zero timer fires inside the dialog's own event loop. The
    // flag is captured by value, as the outer call has long returned by then.
    const auto closeColourDialog = [](bool choose) {
        QTimer::singleShot(0, [choose] {
            auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (choose) {
                dialog->setCurrentColor(QColor(0, 128, 0));
                dialog->accept();
            } else {
                // Another colour is set before the rejection as well, so a page that read the
                // dialog's current colour without asking for its result would turn blue and fail.
                dialog->setCurrentColor(QColor(0, 0, 255));
                dialog->reject();
            }
        });
    };
    closeColourDialog(false);
    // The border starts black, and after the rejected blue it must still be black; the second
    // round accepts green, which gives the single redraw.
    QTest::mouseClick(page.ui->m_framcolorbtn, Qt::LeftButton);
    EXPECT_EQ(redraws.count(), 0);
    EXPECT_EQ(QFlowBlockGenDlg::buttonColor(page.ui->m_framcolorbtn), QColor(0, 0, 0));
    closeColourDialog(true);
    QTest::mouseClick(page.ui->m_framcolorbtn, Qt::LeftButton);
    EXPECT_EQ(redraws.count(), 1);
    EXPECT_EQ(QFlowBlockGenDlg::buttonColor(page.ui->m_framcolorbtn), QColor(0, 128, 0));

    // Starts the count afresh, so the address dialog's signals are not mixed with the one from the
    // accepted colour.
    redraws.clear();
    pickNumber(page.ui->Monitor_Address_Btn, QString());
    EXPECT_EQ(redraws.count(), 1);
    EXPECT_EQ(page.ui->Monitor_Address->text(), QStringLiteral("LB0"));
    // The page keeps a structured address beside the visible text; both have to stay at LB0 here.
    EXPECT_EQ(page.m_Addr.sText, QStringLiteral("LB0"));
    pickNumber(page.ui->Monitor_Address_Btn, QStringLiteral("7"));
    EXPECT_EQ(redraws.count(), 2);
    EXPECT_EQ(page.ui->Monitor_Address->text(), QStringLiteral("LB7"));
    FlowBlockPara record;
    ASSERT_TRUE(page.saveData(record));
    EXPECT_EQ(record.triggerAddr.sText, QStringLiteral("LB7"));
    // The accepted green QColor(0, 128, 0) is stored as its three components joined by plus signs.
    EXPECT_EQ(record.sFramColor, QStringLiteral("0+128+0"));
}

// The page's widgets stand where its form puts them: the host reads them by name and place.
// The pattern list alone is wider, holding its longest English entry whole.
TEST(FlowBlockForms, ThePageWidgetsGeometry)
{
    // The form is set up on a bare widget without the page class, so the numbers are those of the
    // form alone and no page code can have moved anything.
    QWidget host;
    Ui_QFlowBlockGenDlg page;
    page.setupUi(&host);
    EXPECT_EQ(host.size(), QSize(591, 450));
    // Positions are relative to each widget's parent, as geometry() reports them. Moving a group
    // box therefore changes its own row and not the rows of the widgets inside it.
    const struct {
        QWidget *widget;
        QRect geometry;
    } cases[] = {
        {page.groupBox_3, {290, 220, 271, 51}},        {page.label_10, {16, 10, 75, 21}},
        {page.Monitor_Address, {105, 10, 101, 20}},    {page.Monitor_Address_Btn, {230, 10, 21, 21}},
        {page.groupBox_6, {10, 10, 571, 175}},         {page.label_4, {270, 30, 131, 21}},
        {page.label_5, {10, 30, 115, 20}},             {page.m_flowfrontcolorbtn, {130, 30, 130, 25}},
        {page.m_flowbackcolorbtn, {390, 30, 141, 25}}, {page.m_pipebackcolorbtn, {390, 70, 141, 25}},
        {page.m_pipefrontcolorbtn, {130, 70, 130, 25}}, {page.label_6, {270, 70, 115, 21}},
        {page.label_7, {25, 70, 101, 20}},             {page.m_framcolorbtn, {130, 110, 130, 25}},
        {page.label_8, {25, 110, 101, 21}},            {page.label_9, {270, 110, 115, 21}},
        {page.m_patterncmb, {370, 110, 196, 22}},      {page.groupBox_4, {10, 210, 261, 221}},
        {page.label_12, {20, 20, 71, 21}},             {page.m_drectioncmb, {100, 20, 131, 22}},
        {page.label_14, {20, 70, 71, 30}},             {page.m_countspinBox, {100, 70, 131, 30}},
        {page.low, {100, 127, 80, 23}},                {page.middle, {100, 160, 80, 23}},
        {page.high, {100, 190, 80, 23}},               {page.label_15, {20, 126, 71, 21}},
        {page.groupBox, {290, 290, 271, 141}},         {page.m_Hradio, {20, 25, 120, 21}},
        {page.m_Vradio, {20, 52, 120, 21}},            {page.m_noframcheck, {20, 80, 120, 21}},
    };
    // Turns a rectangle into readable text, so a mismatch prints both sides in plain numbers:
    // {290, 220, 271, 51} becomes "290,220 271x51".
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    for (const auto &c : cases)
        EXPECT_EQ(text(c.widget->geometry()), text(c.geometry)) << c.widget->objectName().toStdString();
    // A click on one of these must not take the keyboard focus from the field being edited. The
    // speed buttons are not part of this rule.
    for (QWidget *noFocus : std::initializer_list<QWidget *>{page.Monitor_Address_Btn, page.m_flowfrontcolorbtn,
                                                             page.m_flowbackcolorbtn, page.m_pipebackcolorbtn,
                                                             page.m_pipefrontcolorbtn, page.m_framcolorbtn,
                                                             page.m_Hradio, page.m_Vradio, page.m_noframcheck})
        EXPECT_EQ(noFocus->focusPolicy(), Qt::NoFocus) << noFocus->objectName().toStdString();
}

// The refusal names the field by its Chinese label in either language, then the reason in the
// interface's own.
TEST(FlowBlockPage, ABadTriggerAddressKeepsTheRecordAndTakesTheFocus)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    for (int english : {0, 1}) {
        // Adds the language number to each failure message, as both rounds run the same lines.
        SCOPED_TRACE(english);
        English language(english);
        QFlowBlockGenDlg page;
        page.initData(nullptr);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        // LW3 is refused for its register type, not for its form; the dialog test below uses a
        // text that is no address at all.
        page.ui->Monitor_Address->setText(QStringLiteral("LW3"));
        FlowBlockPara record;
        // Differs from the 3 the page would write, so a count written in spite of the refusal
        // would show.
        record.nCount = 9;
        // Starts as true, so the false expected below can only come from saveData.
        bool saved = true;
        // The refusal opens a message box, which would block the test, so the call runs inside
        // closingBoxes and its result leaves through the captured variable.
        const QStringList boxes = closingBoxes([&] { saved = page.saveData(record); });
        EXPECT_FALSE(saved);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes.first(), QString::fromUtf8("写入地址")
                                     + (english ? QStringLiteral("Register type does not match address request!")
                                                : QString::fromUtf8("寄存器类型与地址要求不匹配！")));
        EXPECT_EQ(record.sFlowBackColor, QStringLiteral("255+0+0")); // colours written first
        // saveData writes the count only after the address has passed. A refused record is thus
        // partly filled, with new colours and the old count, and a caller must go by the return
        // value.
        EXPECT_EQ(record.nCount, 9);
        EXPECT_EQ(page.focusWidget(), page.ui->Monitor_Address);
    }
}

// Works the page's controls inside the dialog and compares the drawn segments after each case,
// without pressing OK: the preview has to follow by itself.
TEST(FlowBlockDialog, PreviewSegmentsFollowThePage)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    qFlowBlock dialog(nullptr, window.get());
    Ui_QFlowBlockGenDlg *page = dialog.m_pFlowPage->ui;
    // Covers both ends of the count range and both orientations. All cases run on one dialog, so
    // each starts from the state the previous one left.
    const struct {
        int count;
        bool vertical;
        bool noFrame;
    } cases[] = {{1, false, true}, {30, false, false}, {1, true, false}};
    for (const auto &c : cases) {
        (c.vertical ? page->m_Vradio : page->m_Hradio)->click();
        page->m_countspinBox->setValue(c.count);
        // A click flips the check box, so it is made only when the state differs. The orientation
        // buttons can be clicked regardless, since a second click leaves them checked.
        if (page->m_noframcheck->isChecked() != c.noFrame)
            page->m_noframcheck->click();
        const QList<QRectItem *> parts = previewSegments(dialog);
        // Each block consists of three segments, so 30 blocks give 90.
        ASSERT_EQ(parts.size(), 3 * c.count);
        EXPECT_EQ(dialog.m_nPartCount, 3 * c.count);
        // The view shows only the newest flow block.
        int flowBlocks = 0;
        // items() lists children as well as top-level items, so the cast picks out the flow
        // blocks; each hit adds 1.
        for (QGraphicsItem *top : dialog.m_pScene->items())
            flowBlocks += dynamic_cast<FlowBlockItem *>(top) != nullptr;
        EXPECT_EQ(flowBlocks, 1);
        // The strip is 108 long whatever the count: one block gives segments of 36, thirty blocks
        // give segments of 1.2.
        const qreal length = 108.0 / (3 * c.count);
        for (int i = 0; i < parts.size(); ++i) {
            QRectItem *s = parts[i];
            EXPECT_EQ(s->data(ItemNameKey).toString(), QStringLiteral("Flow%1").arg(i));
            const QRectF r = s->sceneBoundingRect().adjusted(0.5, 0.5, -0.5, -0.5);
            if (c.vertical) {
                // Across the flow the strip keeps a fixed place and thickness, 50 and 18; only the
                // measure along the flow depends on the count.
                EXPECT_NEAR(s->rect().left(), 50, 1e-9);
                EXPECT_NEAR(s->rect().width(), 18, 1e-9);
                EXPECT_NEAR(s->rect().height(), length, 1e-9);
            } else {
                EXPECT_NEAR(s->rect().top(), 50, 1e-9);
                EXPECT_NEAR(s->rect().height(), 18, 1e-9);
                EXPECT_NEAR(s->rect().width(), length, 1e-9);
            }
            Q_UNUSED(r);
            // The preview shows phase 0, in which the last of every three segments, 2, 5, 8 and so
            // on, has the pipe colour. White and red are the page's default background colours.
            const bool pipe = i % 3 == 2;
            EXPECT_EQ(s->getBackColor(), pipe ? QColor(255, 255, 255) : QColor(255, 0, 0)) << i;
            EXPECT_EQ(s->getLineType(), c.noFrame ? 0 : 1) << i;
        }
    }
}

// OK first saves the page. If that is refused, the dialog stays open with the focus in the address
// field, and the same dialog can be corrected and accepted.
TEST(FlowBlockDialog, OkGivesTheResultItsSettingsAndABadAddressKeepsItOpen)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    qFlowBlock dialog(nullptr, window.get());
    EXPECT_EQ(dialog.windowTitle(), pickText("流动块", "FlowBlock"));
    EXPECT_EQ(dialog.ui->tabWidget->count(), 2);
    EXPECT_EQ(dialog.size(), QSize(826, 532));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.m_pFlowPage->ui->Monitor_Address->setText(QStringLiteral("nonsense"));
    auto *accept = child<QPushButton>(dialog, "accept");
    // The refused click opens a message box and returns only when that is closed, hence
    // closingBoxes around it.
    const QStringList boxes = closingBoxes([&] { accept->click(); });
    ASSERT_EQ(boxes.size(), 1);
    // Only the field's name is compared, not the reason that follows. It is another label than the
    // one shown for LW3 in the page test.
    EXPECT_TRUE(boxes.first().startsWith(QStringLiteral("触发地址")));
    EXPECT_TRUE(dialog.isVisible());
    // A dialog that was never accepted has the result 0, the same value as QDialog::Rejected.
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(dialog.focusWidget(), dialog.m_pFlowPage->ui->Monitor_Address);

    dialog.m_pFlowPage->ui->Monitor_Address->setText(QStringLiteral("LB12"));
    dialog.m_pFlowPage->ui->m_Vradio->click();
    accept->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    // After OK the caller finds the edited flow block in m_pFlowItem. Mode 2 comes from the
    // vertical button, and the count of 3 is the untouched default.
    ASSERT_NE(dialog.m_pFlowItem, nullptr);
    EXPECT_EQ(dialog.m_pFlowItem->m_para.triggerAddr.sText, QStringLiteral("LB12"));
    EXPECT_EQ(dialog.m_pFlowItem->m_para.nDisplayMode, 2);
    EXPECT_EQ(dialog.m_pFlowItem->m_para.nCount, 3);
}

// The dialog edits a flow block of its own. Changes on the page reach that one, and a rejected
// dialog leaves the item it was given as it was.
TEST(FlowBlockDialog, EditingACopyLeavesTheItemUntilOk)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    auto item = std::make_unique<FlowBlockItem>();
    FlowBlockPara p;
    p.sFlowBackColor = QStringLiteral("0+0+255");
    p.nCount = 2;
    p.nDisplayMode = 1;
    p.nSpeed = 3;
    p.triggerAddr.sText = QStringLiteral("LB5");
    p.triggerAddr.sRegister = QStringLiteral("LB");
    p.triggerAddr.sNumber = QStringLiteral("5");
    item->setFlowData(p);
    // Two blocks make six segments of width 10 in the area of 60, the number compared in the
    // preview and again at the end.
    FlowBlockItem::addSegments(item.get(), QRectF(0, 0, 60, 18), p, 0);
    item->m_security.showEnabled = true;
    {
        qFlowBlock dialog(item.get(), window.get());
        EXPECT_TRUE(dialog.m_pFlowPage->ui->low->isChecked());
        EXPECT_EQ(previewSegments(dialog).size(), 6);
        EXPECT_EQ(previewSegments(dialog).first()->getBackColor(), QColor(0, 0, 255));
        // The permission page offers the show conditions only.
        EXPECT_FALSE(child<QWidget>(*dialog.m_pSecurityPage, "groupBox_TouchByBit")->isVisibleTo(dialog.m_pSecurityPage));
        // Nine blocks would mean 27 segments, so a change that leaked into the original item could
        // not be missed.
        dialog.m_pFlowPage->ui->m_countspinBox->setValue(9);
        dialog.reject();
    }
    // Checked after the inner scope has ended, so the dialog's destruction is covered too.
    EXPECT_EQ(item->m_para.nCount, 2);
    EXPECT_EQ(item->childItems().size(), 6);
}

// Of the permission page only the show conditions reach the result: an edited flow block that
// carried touch and notice conditions loses them at OK, and keeps its show condition and its
// trigger address whole.
TEST(FlowBlockDialog, OkLeavesTheResultOnlyTheShowConditions)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    auto item = std::make_unique<FlowBlockItem>();
    FlowBlockPara p;
    p.nCount = 1;
    p.nDisplayMode = 1;
    p.nSpeed = 4;
    p.triggerAddr = internalAddr("LB", 5);
    p.triggerAddr.nStation = 100; // as the address dialog gives it; the text does not hold it
    item->setFlowData(p);
    FlowBlockItem::addSegments(item.get(), QRectF(0, 0, 60, 18), p, 0);
    item->m_security.touchEnabled = true;
    item->m_security.touchMode = ByBit;
    // The three conditions use the neighbouring addresses 20, 21 and 22, so a mix-up between them
    // would be visible in the result.
    item->m_security.touchAddr = internalAddr("LB", 20);
    item->m_security.notifyEnabled = true;
    item->m_security.notifyAddr = internalAddr("LB", 21);
    item->m_security.showEnabled = true;
    item->m_security.showMode = ByBit;
    item->m_security.showAddr = internalAddr("LB", 22);

    qFlowBlock dialog(item.get(), window.get());
    auto *touch = child<QGroupBox>(*dialog.m_pSecurityPage, "groupBox_Touch");
    auto *notice = child<QGroupBox>(*dialog.m_pSecurityPage, "groupBox_Notice");
    // Both groups are already off when the dialog opens; the conditions are lost through this and
    // not through any input by the user.
    EXPECT_FALSE(touch->isChecked());
    EXPECT_FALSE(notice->isChecked());
    EXPECT_FALSE(touch->isEnabled());
    // LB5 is a valid address, so no message box is expected and the click needs no closingBoxes.
    // The result is asserted at once because everything below reads the accepted item.
    child<QPushButton>(dialog, "accept")->click();
    ASSERT_EQ(dialog.result(), int(QDialog::Accepted));
    const ItemSecurity &s = dialog.m_pFlowItem->m_security;
    EXPECT_FALSE(s.touchEnabled);
    EXPECT_FALSE(s.notifyEnabled);
    EXPECT_TRUE(s.showEnabled);
    EXPECT_EQ(s.showAddr.sText, QStringLiteral("LB22"));
    // The trigger address reopens as the item holds it, also in what its text does not show.
    EXPECT_EQ(dialog.m_pFlowItem->m_para.triggerAddr.nStation, 100);
    // The flow block's own permission record is never given anything.
    EXPECT_FALSE(dialog.m_pFlowItem->m_flowSecurity.showEnabled);
}

TEST(FlowBlockForms, EnglishTextsOfThePageAndTheDialog)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/language/images/language/En.qm")));
    // The translator has to be installed before setupUi, which fetches the texts once. The bare
    // hosts do not fetch them again on a language change, so the English texts remain after the
    // translator is removed.
    QCoreApplication::installTranslator(&english);
    QWidget pageHost;
    Ui_QFlowBlockGenDlg page;
    page.setupUi(&pageHost);
    QDialog dialogHost;
    Ui::qFlowBlock dialog;
    dialog.setupUi(&dialogHost);
    QCoreApplication::removeTranslator(&english);
    // label_9 is expected in Chinese even under the English translator.
    const struct {
        QWidget *widget;
        const char *text;
    } cases[] = {
        {page.label_10, "Trigger Addr"},   {page.label_4, "BG Color:"},     {page.label_5, "FG Color:"},
        {page.label_6, "Pipe BG Color"},   {page.label_7, "Pipe FG Color:"}, {page.label_8, "Border Color:"},
        {page.label_9, "样      式："},     {page.label_12, "Direction:"},   {page.label_14, "Blocks:"},
        {page.label_15, "Flow velocity:"}, {page.low, "Low"},               {page.middle, "Middle"},
        {page.high, "High"},               {page.m_Hradio, "Horizontal"},   {page.m_Vradio, "Vertical"},
        {page.m_noframcheck, "No Border"}, {dialog.cancel, "Cancel"},       {dialog.help, "Help"},
        {dialog.accept, "Ok"},
    };
    for (const auto &c : cases) {
        // Reading the text as a property lets labels, radio buttons, check boxes and push buttons
        // share one table.
        const QString shown = c.widget->property("text").toString();
        EXPECT_EQ(shown, QString::fromUtf8(c.text)) << c.widget->objectName().toStdString();
    }
    // Group boxes and windows have a title and no text property, so they are checked apart from
    // the table.
    EXPECT_EQ(page.groupBox_6->title(), QStringLiteral("Color"));
    EXPECT_EQ(page.groupBox_4->title(), QStringLiteral("Property"));
    EXPECT_EQ(page.groupBox->title(), QStringLiteral("Display Type"));
    EXPECT_EQ(dialog.groupBox_preview->title(), QStringLiteral("preview"));
    EXPECT_EQ(dialogHost.windowTitle(), QStringLiteral("FlowBlock"));
    EXPECT_EQ(pageHost.windowTitle(), QStringLiteral("Form"));
    // The form's own defaults: middle speed, no orientation yet, 1 to 30 blocks.
    EXPECT_TRUE(page.middle->isChecked());
    EXPECT_FALSE(page.m_Hradio->isChecked() || page.m_Vradio->isChecked());
    // The page test relies on this range when it expects 0 to become 1 and 31 to become 30.
    EXPECT_EQ(page.m_countspinBox->minimum(), 1);
    EXPECT_EQ(page.m_countspinBox->maximum(), 30);
}
