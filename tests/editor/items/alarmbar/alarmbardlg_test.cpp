// The alarm bar dialog and its general page offscreen: the page's form, the defaults of a new
// bar, the preview following every control, an edited bar reopened and confirmed, Cancel,
// a refused permission address, the colour dialog cancelled, the shape library and the main
// window's commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "alarmbarfixture.h"
#include "dialoghost.h"
#include "functions/formtable.h"
#include "itemmodifier.h"
#include "loadshape.h"
#include "movetrack/dialogharness.h"
#include "qrectitem.h"
#include "securitywidget.h"
#include "switchfake.h"
#include "tvndrawscene.h"
#include "ui_qdynalarmbargendlg.h"

namespace {

// Each row gives class, object name, parent name, geometry inside that parent and text in the
// Chinese interface. The combo boxes and the spin box have nullptr as text, while the colour
// buttons have an empty string because they are meant to show no caption. The double and single
// spaces inside captions such as the one of label_3 are part of the expected text.
const QList<FormRow> kPageRows = {
    {"QGroupBox", "groupBox_3", "QDynAlarmBarGenDlg", {10, 10, 290, 211}, "填充"},
    {"QLabel", "label_5", "groupBox_3", {20, 31, 61, 21}, "边框色："},
    {"QPushButton", "Frame_Color", "groupBox_3", {90, 28, 121, 25}, ""},
    {"QLabel", "label_11", "groupBox_3", {20, 71, 61, 21}, "前景色："},
    {"QPushButton", "FG_Color", "groupBox_3", {90, 69, 121, 25}, ""},
    {"QLabel", "label_10", "groupBox_3", {20, 111, 61, 21}, "背景色："},
    {"QPushButton", "BG_Color", "groupBox_3", {90, 110, 121, 25}, ""},
    {"QLabel", "label_3", "groupBox_3", {20, 151, 61, 21}, "样  式："},
    {"QComboBox", "Pattern", "groupBox_3", {90, 151, 196, 21}, nullptr},
    {"QGroupBox", "groupBox", "QDynAlarmBarGenDlg", {310, 10, 291, 211}, "其他"},
    {"QLabel", "label_7", "groupBox", {20, 30, 71, 30}, "移动速度："},
    {"QSpinBox", "Speed", "groupBox", {97, 30, 120, 30}, nullptr},
    {"QLabel", "label_4", "groupBox", {220, 30, 61, 30}, "x100ms"},
    {"QGroupBox", "groupBox_5", "groupBox", {12, 70, 270, 51}, "方向"},
    {"QRadioButton", "Left", "groupBox_5", {20, 20, 121, 21}, "向左"},
    {"QRadioButton", "Right", "groupBox_5", {140, 20, 120, 21}, "向右"},
    {"QGroupBox", "groupBox_6", "groupBox", {12, 140, 275, 51}, "报警排序"},
    {"QRadioButton", "Time", "groupBox_6", {10, 20, 121, 21}, "按时间顺序"},
    {"QRadioButton", "Time_Re", "groupBox_6", {136, 20, 134, 21}, "按时间逆序"},
    {"QGroupBox", "groupBox_4", "QDynAlarmBarGenDlg", {10, 230, 561, 91}, "文本"},
    {"QLabel", "label_16", "groupBox_4", {10, 20, 80, 21}, "字体大小："},
    {"QComboBox", "FontSize", "groupBox_4", {95, 20, 121, 22}, nullptr},
    {"QLabel", "label_6", "groupBox_4", {10, 60, 80, 21}, "文 本 色："},
    {"QPushButton", "Text_Color", "groupBox_4", {90, 60, 121, 21}, ""},
};

// English captions keyed by the same object names as kPageRows. Geometry is not repeated here,
// because the form table is compared in the Chinese pass alone.
const QList<std::pair<const char *, const char *>> kPageEnglish = {
    {"groupBox_3", "Fill"}, {"label_5", "BD Color:"}, {"label_11", "FG Color:"}, {"label_10", "BG Color:"},
    {"label_3", "Pattern:"}, {"groupBox", "Other"}, {"label_7", "Move Speed:"}, {"label_4", "x100ms"},
    {"groupBox_5", "Direction"}, {"Left", "Left"}, {"Right", "Right"}, {"groupBox_6", "Alarm Sort"},
    {"Time", "Time sequence"}, {"Time_Re", "By Time Reversal"}, {"groupBox_4", "Text"}, {"label_16", "Font Size"},
    {"label_6", "Text Color:"},
};

// Finds a part of the bar by name and treats it as a rectangle. The cast is unchecked, so the name
// must belong to a QRectItem child, such as mFramRect or mBackRect.
QRectItem *namedRect(QGraphicsItem *item, const char *name)
{
    return static_cast<QRectItem *>(namedChild(item, QLatin1String(name)));
}

// A swatch's colour as the page reads it back.
QColor shownColorOf(const QWidget *button)
{
    // The colour is kept in the Window role of the button's palette, so a swatch needs no text or
    // icon to carry it.
    return button->palette().color(QPalette::Window);
}

// Asks the dialog again at each call, because picking a shape from the library puts another item
// in place of the working bar and an older pointer then no longer names the result. The dynamic
// cast gives null when the result is not a bar.
AlarmBar *workingBar(AlarmbarDlg &dialog)
{
    return dynamic_cast<AlarmBar *>(dialog.resultItem());
}

// Answers the next modal dialog of class T when it shows, with `answer`.
template <typename T>
void answerNext(std::function<void(T *)> answer)
{
    // Must be called before the code that opens the dialog: a modal dialog blocks its caller, and
    // the timer then fires from inside the dialog's own event loop. The timer is on the heap
    // because it outlives this function.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        // Until a visible modal dialog of class T is active, the tick does nothing and the timer
        // tries again 5 ms later. A modal dialog of another class is left alone.
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the answer runs, since the answer may open another event loop in which a
        // further tick would answer a second time. deleteLater puts off the deletion, so the
        // lambda and its captures live until the answer has returned.
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start(5);
}

// A shape library file "shape.tz" in the current folder: page 0 holds a bar with its own
// look and a plain rectangle.
void writeLibrary(AlarmBar *bar)
{
    // The inner block ends the stream and the page before the bytes are written out. The page is a
    // local scene that takes over the bar, and a graphics scene deletes its items with itself, so
    // the caller must not use the bar after this function.
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(1);
        TvnDrawScene page;
        page.setPageRect(0, 0, 800, 200);
        page.addItemEx(bar, 1);
        // The bar starts at x 300 while the rectangle spans x 20 to 100, so the two top items of
        // the page stand apart.
        bar->setPos(300, 20);
        auto *rect = new QRectItem(QRectF(20, 20, 80, 60), nullptr);
        page.addItemEx(rect, 2);
        // A graphics item ignores setSelected unless it is selectable, and pickFromLibrary chooses
        // by selection, so the flag is set on both items before the page is saved.
        for (QGraphicsItem *top : page.TopItems())
            top->setFlag(QGraphicsItem::ItemIsSelectable, true);
        TvnDrawScene::saveScene(out, &page);
    }
    // The name is relative, so the calling test has to switch to a temporary folder first.
    QFile f(QStringLiteral("shape.tz"));
    // A fatal assertion can stand only in a function returning void, and it leaves this helper,
    // not the test that called it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Picks the bar, or the other drawing, of page 0 of the library.
void pickFromLibrary(bool wantBar)
{
    // This merely arms the answer; the picker has to be opened afterwards, by on_Shape_clicked.
    answerNext<LoadShape>([wantBar](LoadShape *picker) {
        // A negative page index means there is no page to take a shape from. Rejecting ends the
        // modal loop, which would otherwise keep the test waiting, and keeps the index away from
        // m_scenes.
        if (picker->m_nPage < 0) {
            picker->reject();
            return;
        }
        auto *page = static_cast<TvnDrawScene *>(picker->m_scenes.at(picker->m_nPage));
        // An item is selected when being a bar agrees with wantBar. With true that is the bar,
        // with false the plain rectangle, so exactly one of the two items from writeLibrary is
        // picked.
        for (QGraphicsItem *top : page->TopItems())
            if ((dynamic_cast<AlarmBar *>(top) != nullptr) == wantBar)
                top->setSelected(true);
        picker->onSelectSingleItem();
    });
}

} // namespace

// Builds the bare form on a plain QWidget, without the page class. The values seen here are those
// of the form alone: an empty pattern list, size 12 current and no radio button checked. The
// dialog tests below see 13 patterns, size 16 and checked radio buttons, which come from the code
// around the form.
TEST(AlarmBarPageForm, BuiltAsLaidOutInBothLanguages)
{
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        // Has to exist before setupUi, which sets the captions, and lives to the end of the pass.
        std::unique_ptr<EnglishInterface> texts(english ? new EnglishInterface() : nullptr);
        QWidget page;
        Ui_QDynAlarmBarGenDlg ui;
        ui.setupUi(&page);
        EXPECT_EQ(page.objectName(), QStringLiteral("QDynAlarmBarGenDlg"));
        EXPECT_EQ(page.size(), QSize(585, 334));
        EXPECT_EQ(page.windowTitle(), QStringLiteral("Form"));
        if (english) {
            for (const auto &t : kPageEnglish) {
                auto *w = page.findChild<QWidget *>(QLatin1String(t.first));
                ASSERT_NE(w, nullptr) << t.first;
                EXPECT_EQ(widgetText(w), QString::fromUtf8(t.second)) << t.first;
            }
        } else {
            expectForm(page, kPageRows);
        }
        QStringList sizes;
        for (int i = 0; i < ui.FontSize->count(); ++i)
            sizes << ui.FontSize->itemText(i);
        EXPECT_EQ(sizes, QStringList({"12", "16", "24", "48", "64"}));
        EXPECT_EQ(ui.FontSize->currentIndex(), 0);
        EXPECT_EQ(ui.Pattern->count(), 0);
        EXPECT_EQ(ui.Speed->value(), 3);
        EXPECT_EQ(ui.Speed->minimum(), 0);
        EXPECT_EQ(ui.Speed->maximum(), 30);
        // One above the maximum: the spin box clamps 31 to 30 instead of refusing it.
        ui.Speed->setValue(31);
        EXPECT_EQ(ui.Speed->value(), 30);
        // The form leaves both pairs undecided, so the page must check one button of each. Without
        // a focus policy these buttons are also skipped by Tab, which is why the tab order below
        // has three stops.
        for (QRadioButton *r : page.findChildren<QRadioButton *>()) {
            EXPECT_FALSE(r->isChecked()) << qPrintable(r->objectName());
            EXPECT_EQ(r->focusPolicy(), Qt::NoFocus) << qPrintable(r->objectName());
        }
        for (QPushButton *b : page.findChildren<QPushButton *>()) {
            EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << qPrintable(b->objectName());
            EXPECT_TRUE(b->text().isEmpty());
        }
        EXPECT_EQ(ui.groupBox_6->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        // Creation order is checked apart from the geometry because it sets the stacking and the
        // default focus order of siblings. It does not follow the layout: Right, for example, is
        // created before Left.
        EXPECT_EQ(creationOrder(page),
                  QStringList({"groupBox", "label_7", "Speed", "label_4", "groupBox_5", "Right", "Left", "groupBox_6",
                               "Time", "Time_Re", "groupBox_4", "label_16", "label_6", "Text_Color", "FontSize",
                               "groupBox_3", "Pattern", "Frame_Color", "FG_Color", "label_5", "label_3", "label_10",
                               "BG_Color", "label_11"}));
        EXPECT_EQ(ui.Time->layoutDirection(), Qt::LeftToRight);
        // The form brings no shape or group button: nothing of it reaches those slots.
        EXPECT_EQ(page.findChild<QWidget *>(QStringLiteral("Shape")), nullptr);
        EXPECT_EQ(page.findChild<QWidget *>(QStringLiteral("btn_groupset")), nullptr);
        QStringList order;
        // The focus chain is a ring that also holds labels, group boxes and the buttons without
        // focus, so widgets that Tab does not reach are skipped. The walk begins with Pattern
        // itself, which therefore counts as the first of the three names.
        for (QWidget *at = ui.Pattern; order.size() < 3; at = at->nextInFocusChain())
            if (at->focusPolicy() & Qt::TabFocus)
                order << at->objectName();
        EXPECT_EQ(order.mid(0, 3), QStringList({"Pattern", "FontSize", "Speed"}));
    }
}

// Opens the dialog with no item to edit, checks what the controls and the preview show, then
// confirms without touching anything. The values stored in the bar are thus the defaults of the
// page.
TEST(AlarmBarDialog, NewBarDefaultsAndPreview)
{
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        auto window = projectWindow(1);
        std::unique_ptr<EnglishInterface> texts(english ? new EnglishInterface() : nullptr);
        AlarmbarDlg dialog(nullptr, window.get());
        EXPECT_EQ(dialog.windowTitle(), english ? QStringLiteral("DynamicAlarm List") : QStringLiteral("动态报警条"));
        auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        ASSERT_EQ(tabs->count(), 2);
        EXPECT_EQ(tabs->tabText(0), english ? QStringLiteral("BasicSet") : QStringLiteral("基本设置"));
        EXPECT_EQ(tabs->tabText(1), english ? QStringLiteral("permissionSet") : QStringLiteral("权限设置"));
        // Equal minimum and maximum sizes make the dialog's size fixed.
        EXPECT_EQ(dialog.minimumSize(), QSize(818, 528));
        EXPECT_EQ(dialog.maximumSize(), QSize(818, 528));
        // Only the show conditions are offered.
        for (const char *name : {"groupBox_Touch", "groupBox_TouchByBit", "groupBox_Notice"}) {
            auto *group = dialog.m_pSecurity->findChild<QGroupBox *>(QLatin1String(name));
            ASSERT_NE(group, nullptr) << name;
            // isVisibleTo tells whether the group would appear if its page were shown. The dialog
            // is never shown in this test, so isVisible would be false for each group, hidden on
            // purpose or not.
            EXPECT_FALSE(group->isVisibleTo(dialog.m_pSecurity)) << name;
        }
        EXPECT_TRUE(dialog.m_pSecurity->findChild<QGroupBox *>(QStringLiteral("groupBox_ShowByBit"))
                        ->isVisibleTo(dialog.m_pSecurity));

        AlarmBar *bar = workingBar(dialog);
        ASSERT_NE(bar, nullptr);
        // The bar already lives in the preview scene before OK; accepting fills in its fields.
        EXPECT_EQ(bar->scene(), &dialog.m_scene);
        EXPECT_EQ(bar->sceneBoundingRect().size(), QSizeF(100, 100));
        EXPECT_EQ(namedText(bar, QStringLiteral("mText"))->getText(), QStringLiteral("Sample Message"));
        EXPECT_EQ(namedText(bar, QStringLiteral("mText"))->getFont().pixelSize(), 16);
        const Ui_QDynAlarmBarGenDlg *ui = dialog.m_pGenDlg->ui;
        // The form by itself starts at 12; a new bar moves the list to 16, in step with the
        // preview text.
        EXPECT_EQ(ui->FontSize->currentText(), QStringLiteral("16"));
        // The entries are added by code, as the form's own list is empty. Valid indexes are
        // therefore 0 to 12.
        EXPECT_EQ(ui->Pattern->count(), 13);
        EXPECT_EQ(ui->Pattern->currentIndex(), 1);
        EXPECT_TRUE(ui->Left->isChecked());
        EXPECT_TRUE(ui->Time->isChecked());

        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        bar = workingBar(dialog);
        EXPECT_EQ(bar->m_frameColor, QColor(224, 224, 224));
        EXPECT_EQ(bar->m_backColor, QColor(192, 192, 192));
        EXPECT_EQ(bar->m_foreColor, QColor(0, 0, 0));
        EXPECT_EQ(bar->m_textColor, QColor(0, 0, 0));
        EXPECT_EQ(bar->m_nPattern, 1);
        EXPECT_EQ(bar->m_nFontSize, 16);
        EXPECT_EQ(bar->m_nSpeed, 3);
        // Left and Time are stored as 1, Right and Time_Re as 2. A bar whose dialog was never
        // confirmed still holds 0, as the cancel tests show.
        EXPECT_EQ(bar->m_nDirection, 1);
        EXPECT_EQ(bar->m_nOrder, 1);
        EXPECT_TRUE(bar->m_bAllGroups);
        EXPECT_TRUE(bar->m_groups.isEmpty());
        EXPECT_EQ(bar->m_nReserved1 + bar->m_nReserved2 + bar->m_nReserved3, 0);
    }
}

// Controls act in two stages: colours, font size and pattern change the parts of the preview bar
// at once, while the m_ fields of the bar are written on accept. The first half checks the parts,
// the second half the fields.
TEST(AlarmBarDialog, PreviewFollowsEveryControl)
{
    auto window = projectWindow(1);
    AlarmbarDlg dialog(nullptr, window.get());
    QDynAlarmBarGenDlg *page = dialog.m_pGenDlg;
    AlarmBar *bar = workingBar(dialog);
    // Three colours that differ in all components, so that a setter reaching the wrong rectangle
    // or the wrong role shows up.
    const QColor c(10, 120, 230), dark(5, 60, 115), light(20, 180, 240);
    page->setFrameColor(c);
    EXPECT_EQ(namedRect(bar, "mFramRect")->getBackColor(), c);
    page->setBGColor(dark);
    EXPECT_EQ(namedRect(bar, "mBackRect")->getBackColor(), dark);
    // Foreground and background both belong to mBackRect, as its front and back colours; the frame
    // colour is the back colour of mFramRect.
    page->setFGColor(light);
    EXPECT_EQ(namedRect(bar, "mBackRect")->getFrontColor(), light);
    page->setTextColor(QColor(1, 2, 3));
    EXPECT_EQ(namedText(bar, QStringLiteral("mText"))->getFontColor(), QColor(1, 2, 3));
    // Each swatch shows its colour and is read back from it.
    EXPECT_EQ(shownColorOf(page->ui->Frame_Color), c);

    const int sizes[] = {12, 16, 24, 48, 64};
    // A combo box signals only a change of index. The list stands at index 1 on entry, so index 0
    // is a change too and each step has to reach the preview.
    for (int i = 0; i < 5; ++i) {
        page->ui->FontSize->setCurrentIndex(i);
        EXPECT_EQ(namedText(bar, QStringLiteral("mText"))->getFont().pixelSize(), sizes[i]);
    }
    struct PatternCase {
        int index;
        int frame;
    };
    // The fill takes the index as it is, while the frame gets 0 for pattern 0 and 1 for the others
    // tried. The order matters: from the initial 1 the steps are 0, 3, 1 and 12, so no step
    // repeats the index before it and each one signals.
    for (const PatternCase &p : {PatternCase{0, 0}, PatternCase{3, 1}, PatternCase{1, 1}, PatternCase{12, 1}}) {
        page->ui->Pattern->setCurrentIndex(p.index);
        EXPECT_EQ(namedRect(bar, "mBackRect")->getPattern(), p.index);
        EXPECT_EQ(namedRect(bar, "mFramRect")->getPattern(), p.frame) << p.index;
    }
    // Speed, direction and sorting have no preview part checked here; their values are seen in the
    // fields after accept.
    page->ui->Speed->setValue(17);
    page->ui->Right->setChecked(true);
    page->ui->Time_Re->setChecked(true);
    page->ui->Pattern->setCurrentIndex(0);
    page->ui->FontSize->setCurrentIndex(4);
    dialog.accept();
    // The pointer taken at the start is still the result, because no shape was picked from the
    // library in between.
    EXPECT_EQ(bar->m_frameColor, c);
    EXPECT_EQ(bar->m_backColor, dark);
    EXPECT_EQ(bar->m_foreColor, light);
    EXPECT_EQ(bar->m_textColor, QColor(1, 2, 3));
    EXPECT_EQ(bar->m_nSpeed, 17);
    EXPECT_EQ(bar->m_nDirection, 2);
    EXPECT_EQ(bar->m_nOrder, 2);
    EXPECT_EQ(bar->m_nPattern, 0);
    EXPECT_EQ(bar->m_nFontSize, 64);
}

// With no font size current the bar is confirmed with size 0, as with a size that the list
// cannot name; the preview's text keeps the size it showed.
TEST(AlarmBarDialog, NoCurrentFontSizeStoresSizeZero)
{
    auto window = projectWindow(1);
    AlarmbarDlg dialog(nullptr, window.get());
    QDynAlarmBarGenDlg *page = dialog.m_pGenDlg;
    AlarmBar *bar = workingBar(dialog);
    page->ui->FontSize->setCurrentIndex(-1);
    EXPECT_EQ(namedText(bar, QStringLiteral("mText"))->getFont().pixelSize(), 16);
    dialog.accept();
    // 0 is what gets stored, not the 16 that the preview still shows: the field follows the list
    // and not the text item.
    EXPECT_EQ(bar->m_nFontSize, 0);
}

// Opens the same bar in both languages and confirms it without a change. The settings must pass
// through the controls and back unaltered, and the bar that was handed in must stay as it was.
TEST(AlarmBarDialog, EditedBarReopensAndConfirmsUnchanged)
{
    auto window = projectWindow(1);
    struct Case {
        int fontSize;
        int shownIndex;
    };
    // The two ends of the size list. Index 0 is also where the bare form starts, so choosing 12
    // may bring no change signal, and the size must arrive all the same.
    for (const Case &c : {Case{64, 4}, Case{12, 0}}) {
        SCOPED_TRACE(c.fontSize);
        std::unique_ptr<AlarmBar> edited(dialogBar());
        giveDistinctValues(*edited);
        edited->m_nFontSize = c.fontSize;
        edited->m_security.showEnabled = true;
        edited->m_security.showMode = ByBit;
        edited->m_security.showAddr = internalAddr("LB", 12);
        // A size far from the preview's, to show that the dialog neither takes it over nor alters
        // it on the edited bar.
        ItemModifier(edited.get()).setWidth(300);
        ItemModifier(edited.get()).setHeight(40);
        // The stored form serves as a snapshot of the whole bar, so a change in a field that no
        // line here names is noticed as well.
        const QByteArray before = storedForm(edited.get());
        for (bool english : {false, true}) {
            std::unique_ptr<EnglishInterface> texts(english ? new EnglishInterface() : nullptr);
            AlarmbarDlg dialog(edited.get(), window.get());
            EXPECT_EQ(dialog.m_pGenDlg->ui->FontSize->currentIndex(), c.shownIndex);
            EXPECT_EQ(dialog.m_pGenDlg->ui->FontSize->currentText(), QString::number(c.fontSize));
            AlarmBar *bar = workingBar(dialog);
            ASSERT_NE(bar, nullptr);
            // The dialog works on a bar of its own, which is why Cancel has nothing to undo on the
            // edited one.
            EXPECT_NE(bar, edited.get());
            // The preview is 100 by 100 although the edited bar is 300 by 40. The main window
            // gives the result the old size when it replaces the bar, as
            // CommandsPlaceAndReplaceBars checks.
            EXPECT_EQ(bar->sceneBoundingRect().size(), QSizeF(100, 100));
            // For an edited bar m_pItem is an item of the preview scene; it is null when the
            // dialog opens with a new bar, as AnotherCompositeOpensAsANewBar shows.
            EXPECT_EQ(dialog.m_scene.items().contains(dialog.m_pItem), true);
            EXPECT_EQ(dialog.m_pGenDlg->ui->Speed->value(), 7);
            EXPECT_TRUE(dialog.m_pGenDlg->ui->Right->isChecked());
            EXPECT_TRUE(dialog.m_pGenDlg->ui->Time_Re->isChecked());
            EXPECT_EQ(dialog.m_pGenDlg->ui->Pattern->currentIndex(), 5);
            dialog.accept();
            // Built from the same values rather than taken from the dialog. It lacks the
            // permission set above, so m_security is compared separately with the edited bar's.
            AlarmBar expected;
            giveDistinctValues(expected);
            expected.m_nFontSize = c.fontSize;
            expectSameSettings(*bar, expected);
            EXPECT_EQ(bar->m_security, edited->m_security);
        }
        // The dialogs never touched the edited bar.
        EXPECT_EQ(storedForm(edited.get()), before);
    }
}

// A stored font size or pattern the lists do not hold selects no entry: the preview's text is
// given size 0, which no font takes, so it keeps the size it showed, and its fill gets the
// pattern -1 (the frame pattern 1); OK stores what the page shows, size 0 and pattern -1.
TEST(AlarmBarDialog, UnlistedSizeAndPatternShowNoEntryAndStoreIt)
{
    auto window = projectWindow(1);
    std::unique_ptr<AlarmBar> edited(dialogBar());
    // 20 falls between the listed sizes 16 and 24, and pattern 20 lies beyond the last index 12.
    edited->m_nFontSize = 20;
    edited->m_nPattern = 20;
    AlarmbarDlg dialog(edited.get(), window.get());
    QDynAlarmBarGenDlg *page = dialog.m_pGenDlg;
    EXPECT_EQ(page->ui->FontSize->currentIndex(), -1);
    // The unlisted size is not added to the list as a sixth entry.
    EXPECT_EQ(page->ui->FontSize->count(), 5);
    EXPECT_EQ(page->ui->Pattern->currentIndex(), -1);
    AlarmBar *bar = workingBar(dialog);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(namedText(bar, QStringLiteral("mText"))->getFont().pixelSize(), 16);
    EXPECT_EQ(namedRect(bar, "mBackRect")->getPattern(), -1);
    EXPECT_EQ(namedRect(bar, "mFramRect")->getPattern(), 1);
    dialog.accept();
    EXPECT_EQ(bar->m_nFontSize, 0);
    EXPECT_EQ(bar->m_nPattern, -1);
}

// Covers the two ways a dialog may end without storing: reject, and an accept that stops at the
// permission page. The second part then corrects the address in the same dialog to show that it
// remains usable.
TEST(AlarmBarDialog, CancelAndRefusedAddressStoreNothing)
{
    auto window = projectWindow(1);
    std::unique_ptr<AlarmBar> edited(dialogBar());
    giveDistinctValues(*edited);
    const QByteArray before = storedForm(edited.get());
    {
        AlarmbarDlg dialog(edited.get(), window.get());
        dialog.m_pGenDlg->setFrameColor(Qt::red);
        dialog.m_pGenDlg->ui->Speed->setValue(1);
        dialog.reject();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        // The working bar keeps what it had: only OK writes the settings.
        expectSameSettings(*workingBar(dialog), *edited);
    }
    EXPECT_EQ(storedForm(edited.get()), before);

    AlarmbarDlg dialog(nullptr, window.get());
    dialog.show();
    // Both groups are switched on so that the address field counts when OK checks the permission
    // page.
    for (const char *name : {"GroupV", "groupBox_ShowByBit"})
        dialog.m_pSecurity->findChild<QGroupBox *>(QLatin1String(name))->setChecked(true);
    dialog.m_pSecurity->findChild<QLineEdit *>(QStringLiteral("edit_ctlAddrV"))->setText(QStringLiteral("QQ#1"));
    dialog.m_pGenDlg->ui->Speed->setValue(9);
    {
        // Catches the message box raised by the refusal. Its scope ends before the second accept,
        // which has to pass without one.
        MessageWatcher watcher;
        dialog.accept();
        EXPECT_EQ(watcher.texts.size(), 1);
    }
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The general page was valid, yet its speed 9 is not stored either: the address is checked
    // before anything is written, so a refused OK leaves the bar entirely as it was.
    EXPECT_EQ(workingBar(dialog)->m_nSpeed, 0);
    EXPECT_FALSE(workingBar(dialog)->m_security.showEnabled);
    dialog.m_pSecurity->findChild<QLineEdit *>(QStringLiteral("edit_ctlAddrV"))->setText(QStringLiteral("LB12"));
    // The speed typed before the refusal is still on the page, so it is stored now together with
    // the corrected address.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(workingBar(dialog)->m_nSpeed, 9);
    EXPECT_TRUE(workingBar(dialog)->m_security.showEnabled);
    EXPECT_EQ(workingBar(dialog)->m_security.showAddr.sText, QStringLiteral("LB12"));
}

TEST(AlarmBarDialog, ColourDialogChoosesOrChangesNothing)
{
    auto window = projectWindow(1);
    AlarmbarDlg dialog(nullptr, window.get());
    QDynAlarmBarGenDlg *page = dialog.m_pGenDlg;
    AlarmBar *bar = workingBar(dialog);
    // Armed before the click, because click does not return until the colour dialog has closed.
    answerNext<QColorDialog>([](QColorDialog *d) { d->reject(); });
    page->ui->BG_Color->click();
    // Swatch and preview are checked as a pair: after a cancelled choice both keep the default,
    // after an accepted one both take the new colour.
    EXPECT_EQ(shownColorOf(page->ui->BG_Color), QColor(192, 192, 192));
    EXPECT_EQ(namedRect(bar, "mBackRect")->getBackColor(), QColor(192, 192, 192));
    answerNext<QColorDialog>([](QColorDialog *d) {
        d->setCurrentColor(QColor(0, 128, 64));
        d->accept();
    });
    page->ui->BG_Color->click();
    EXPECT_EQ(shownColorOf(page->ui->BG_Color), QColor(0, 128, 64));
    EXPECT_EQ(namedRect(bar, "mBackRect")->getBackColor(), QColor(0, 128, 64));
}

TEST(AlarmBarDialog, ShapeLibraryGivesTheBarAnotherLookOrIsRefused)
{
    auto window = projectWindow(1);
    QTemporaryDir dir;
    // The library is looked up in the current folder. The old folder is restored at the end of the
    // test, before the temporary one is removed.
    const QString was = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    AlarmBar *look = dialogBar();
    // Size 240 by 30 and line type 2 mark this bar, so the picked look can be told from the 100 by
    // 100 bar the dialog makes itself.
    ItemModifier(look).setWidth(240);
    ItemModifier(look).setHeight(30);
    namedRect(look, "mFramRect")->setLineType(2);
    writeLibrary(look);

    AlarmbarDlg dialog(nullptr, window.get());
    QDynAlarmBarGenDlg *page = dialog.m_pGenDlg;
    // Set before anything is picked, since the picked bar must take the page's settings and not
    // bring its own.
    page->setTextColor(QColor(200, 0, 0));
    page->ui->FontSize->setCurrentIndex(3);
    page->ui->Pattern->setCurrentIndex(4);
    QGraphicsItem *first = dialog.resultItem();
    // The new shape is placed by its top left corner; its size comes from the library.
    const QPointF corner = first->sceneBoundingRect().topLeft();

    // Cancelled: nothing changes.
    answerNext<LoadShape>([](LoadShape *picker) { picker->reject(); });
    // The slot is called directly, because the form has no Shape button whose click could reach
    // it.
    page->on_Shape_clicked();
    EXPECT_EQ(dialog.resultItem(), first);

    // Another shape than a bar could not take the settings: refused, the bar stays.
    {
        MessageWatcher watcher;
        pickFromLibrary(false);
        page->on_Shape_clicked();
        EXPECT_EQ(watcher.texts.size(), 1);
    }
    EXPECT_EQ(dialog.resultItem(), first);
    // The bar is still in the preview scene and was not added twice.
    EXPECT_EQ(dialog.m_scene.items().count(first), 1);

    pickFromLibrary(true);
    page->on_Shape_clicked();
    AlarmBar *picked = workingBar(dialog);
    ASSERT_NE(picked, nullptr);
    EXPECT_NE(static_cast<QGraphicsItem *>(picked), first);
    EXPECT_EQ(picked->scene(), &dialog.m_scene);
    EXPECT_EQ(picked->sceneBoundingRect().topLeft(), corner);
    EXPECT_NEAR(picked->sceneBoundingRect().width(), 240, 1);
    // Line type and width come from the library, whereas text, colours, font size and pattern come
    // from the page: index 3 gives 48, pattern 4 is the one chosen above, and the background is
    // the untouched default.
    EXPECT_EQ(namedRect(picked, "mFramRect")->getLineType(), 2);
    EXPECT_EQ(namedText(picked, QStringLiteral("mText"))->getText(), QStringLiteral("Sample Message"));
    EXPECT_EQ(namedText(picked, QStringLiteral("mText"))->getFontColor(), QColor(200, 0, 0));
    EXPECT_EQ(namedText(picked, QStringLiteral("mText"))->getFont().pixelSize(), 48);
    EXPECT_EQ(namedRect(picked, "mBackRect")->getPattern(), 4);
    EXPECT_EQ(namedRect(picked, "mBackRect")->getBackColor(), QColor(192, 192, 192));
    dialog.accept();
    // The picked bar, not the one the dialog began with, receives the fields on accept.
    EXPECT_EQ(picked->m_nFontSize, 48);
    EXPECT_EQ(picked->m_textColor, QColor(200, 0, 0));

    // On a bar edited with every setting left as it was, the picked look is still the result.
    {
        std::unique_ptr<AlarmBar> edited(dialogBar());
        AlarmbarDlg again(edited.get(), window.get());
        pickFromLibrary(true);
        again.m_pGenDlg->on_Shape_clicked();
        again.accept();
        auto *result = dynamic_cast<AlarmBar *>(again.resultItem());
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(namedRect(result, "mFramRect")->getLineType(), 2);
        EXPECT_NEAR(result->sceneBoundingRect().width(), 240, 1);
    }
    QDir::setCurrent(was);
}

TEST(AlarmBarDialog, CommandsPlaceAndReplaceBars)
{
    auto window = projectWindow(1);
    int runs = 0;
    // Takes the place of running the dialog modally, so the window's commands finish without user
    // input. Speed 12 differs from the default 3 and proves that a bar came through this dialog;
    // the counter shows that each command opened just one.
    window->dialog_runner = [&runs](QDialog *dialog) {
        ++runs;
        if (auto *bar = qobject_cast<AlarmbarDlg *>(dialog))
            bar->m_pGenDlg->ui->Speed->setValue(12);
        dialog->accept();
        return dialog->result();
    };
    window->createdynalarmbar();
    // The create command leaves the confirmed bar here instead of adding it to a scene.
    auto *pending = dynamic_cast<AlarmBar *>(window->m_pendingItem);
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->m_nSpeed, 12);
    // Removed and reset to null, so that the check after the button click can succeed only through
    // a new bar.
    delete window->m_pendingItem;
    window->m_pendingItem = nullptr;
    auto *button = window->findChild<QPushButton *>(QStringLiteral("btn_alarmbar"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    button->click();
    EXPECT_NE(dynamic_cast<AlarmBar *>(window->m_pendingItem), nullptr);
    EXPECT_EQ(runs, 2);

    auto *scene = new TvnDrawScene;
    scene->m_sName = QStringLiteral("Main");
    // The window becomes the scene's parent and thus deletes it. The scene must also be in
    // m_sceneList for currentDrawScene to return it.
    scene->setParent(window.get());
    window->m_sceneList.append(scene);
    ASSERT_EQ(window->currentDrawScene(), scene);
    AlarmBar *placed = dialogBar();
    scene->addItemEx(placed, 5);
    ItemModifier(placed).setWidth(320);
    ItemModifier(placed).setHeight(36);
    placed->setPos(50, 60);
    // Taken before the dialog opens, because placed may no longer be in use once it has been
    // replaced; later it is just compared by address.
    const QRectF where = placed->sceneBoundingRect();
    window->openItemDialogByKind(placed);
    AlarmBar *replacement = nullptr;
    // The replacement is found by search, as the command does not hand it back: a bar without a
    // parent that is not the old one.
    for (QGraphicsItem *i : scene->items())
        if (auto *b = dynamic_cast<AlarmBar *>(i); b && b != placed && !b->parentItem())
            replacement = b;
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->m_nSpeed, 12);
    EXPECT_NEAR(replacement->sceneBoundingRect().x(), where.x(), 0.5);
    EXPECT_NEAR(replacement->sceneBoundingRect().y(), where.y(), 0.5);
    // The preview bar was 100 by 100, so the window must bring it to the old bar's 320 by 36 as
    // well as to its position.
    EXPECT_NEAR(replacement->sceneBoundingRect().width(), where.width(), 0.5);
    EXPECT_NEAR(replacement->sceneBoundingRect().height(), where.height(), 0.5);
    EXPECT_EQ(runs, 3);
}

// The page's slots, in the order it declares them; the form reaches the colour, font size and
// pattern slots by name and the colour buttons open the colour dialog for their own swatch.
TEST(AlarmBarDialog, PageSlotsAndTheirConnectionsByName)
{
    const QMetaObject &meta = QDynAlarmBarGenDlg::staticMetaObject;
    const char *declared[] = {"on_btn_groupset_clicked()", "on_Shape_clicked()", "on_Text_Color_clicked()",
                           "on_BG_Color_clicked()", "on_FG_Color_clicked()", "on_Frame_Color_clicked()",
                           "on_FontSize_currentIndexChanged(int)", "on_Pattern_currentIndexChanged(int)",
                           "setFrameColor(QColor)", "setFGColor(QColor)", "setBGColor(QColor)", "setTextColor(QColor)"};
    // indexOfSlot returns -1 for an unknown signature. Starting from -1 and asking for a strictly
    // greater index therefore fails both for a missing slot and for one declared out of order.
    int last = -1;
    for (const char *slot : declared) {
        const int at = meta.indexOfSlot(slot);
        EXPECT_GT(at, last) << slot;
        last = at;
    }

    auto window = projectWindow(1);
    AlarmbarDlg dialog(nullptr, window.get());
    QDynAlarmBarGenDlg *page = dialog.m_pGenDlg;
    AlarmBar *bar = workingBar(dialog);
    struct Swatch {
        QPushButton *button;
        // Reads the colour from the part of the bar that belongs to the button, so the swatch and
        // the preview can be checked by the same loop.
        std::function<QColor()> shownOnBar;
    };
    const Swatch swatches[] = {
        {page->ui->Frame_Color, [bar] { return namedRect(bar, "mFramRect")->getBackColor(); }},
        {page->ui->FG_Color, [bar] { return namedRect(bar, "mBackRect")->getFrontColor(); }},
        {page->ui->BG_Color, [bar] { return namedRect(bar, "mBackRect")->getBackColor(); }},
        {page->ui->Text_Color, [bar] { return namedText(bar, QStringLiteral("mText"))->getFontColor(); }},
    };
    int n = 0;
    for (const Swatch &s : swatches) {
        SCOPED_TRACE(s.button->objectName().toStdString());
        const QColor before = shownColorOf(s.button);
        const QColor onBar = s.shownOnBar();
        answerNext<QColorDialog>([](QColorDialog *d) { d->reject(); });
        s.button->click();
        EXPECT_EQ(shownColorOf(s.button), before);
        EXPECT_EQ(s.shownOnBar(), onBar);
        // The red part becomes 20, 40, 60 and 80 in turn. With a different colour for each button,
        // a click that reached another button's swatch would not pass.
        const QColor chosen(20 * ++n, 100, 200);
        answerNext<QColorDialog>([chosen](QColorDialog *d) {
            d->setCurrentColor(chosen);
            d->accept();
        });
        s.button->click();
        EXPECT_EQ(shownColorOf(s.button), chosen);
        EXPECT_EQ(s.shownOnBar(), chosen);
    }
}

// Help asks for topic 19 in both languages and leaves the dialog open.
TEST(AlarmBarDialog, HelpOpensTopic19)
{
    // Stands in for the dialog host and notes the requested topics instead of opening help.
    struct HelpRecorder : DialogHost
    {
        QList<int> topics;
        void loadHelp(int topic) override { topics << topic; }
    } recorder;
    auto window = projectWindow(1);
    for (bool english : {false, true}) {
        std::unique_ptr<EnglishInterface> texts(english ? new EnglishInterface() : nullptr);
        AlarmbarDlg dialog(nullptr, window.get());
        dialog.show();
        // The global host is exchanged just for the click, which runs its slot before returning,
        // and put back before the dialog and the window are destroyed.
        DialogHost *const host = g_dialogHost;
        g_dialogHost = &recorder;
        dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Help)->click();
        g_dialogHost = host;
        EXPECT_TRUE(dialog.isVisible());
    }
    // One request per language: a second entry in either pass, or none, would fail here.
    EXPECT_EQ(recorder.topics, (QList<int>{19, 19}));
}

// A composite of another kind handed to the dialog cannot be edited as a bar: the dialog
// offers a new bar instead of treating the table as one.
TEST(AlarmBarDialog, AnotherCompositeOpensAsANewBar)
{
    auto window = projectWindow(1);
    std::unique_ptr<AlarmTableItem> table(builtTable(1));
    const QByteArray before = storedForm(table.get());
    AlarmbarDlg dialog(table.get(), window.get());
    // The table is not taken as the edited item, although the dialog still has a working bar of
    // its own.
    EXPECT_EQ(dialog.m_pItem, nullptr);
    AlarmBar *bar = workingBar(dialog);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(namedText(bar, QStringLiteral("mText"))->getText(), QStringLiteral("Sample Message"));
    dialog.accept();
    // The speed of a new bar, so nothing was read from the table, and the last check shows that
    // nothing was written to it.
    EXPECT_EQ(bar->m_nSpeed, 3);
    EXPECT_EQ(storedForm(table.get()), before);
}
