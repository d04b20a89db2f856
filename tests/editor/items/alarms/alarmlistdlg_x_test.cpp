// The alarm list dialog under a person's mouse and keyboard on a real window system: an X server
// of the test's own with a window manager, every click and key a real input event sent through
// the server (xdotool). Offscreen, the window system's own focus and modal handling is not there.
#include "../../../support/realinput.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <functional>

#include "alarmsfixture.h"
#include "dialoghost.h"
#include "pagecolors.h"
#include "qalarmcontrolgendlg.h"
#include "ui_qalarmcontrolgendlg.h"

using namespace RealInput;

namespace {

const char *const kOnXFlag = "TVN_ALARM_LIST_DIALOG_ON_X";

TEST(AlarmListDialogOnX, RealClicksAndKeysOnTheAlarmListDialog)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("AlarmListDialogRealInput.*"));
}

// The help requests the dialog makes, instead of a help viewer.
struct HelpRecorder : DialogHost {
    QList<int> topics;
    void loadHelp(int topic) override { topics << topic; }
};

class AlarmListDialogRealInput : public testing::Test
{
protected:
    void SetUp() override
    {
        g_bEnglish = 0;
        window = projectWindow(2);
        host = g_dialogHost;
        g_dialogHost = &recorder;
    }

    void TearDown() override
    {
        dialog.reset();
        g_dialogHost = host;
        window.reset();
    }

    void open(int kind)
    {
        dialog = std::make_unique<AlarmListDlg>(nullptr, kind);
        ASSERT_TRUE(showActive(dialog.get()));
    }

    Ui_QAlarmControlGenDlg *page() const { return dialog->m_pGenDlg->ui; }
    QPushButton *button(QDialogButtonBox::StandardButton which) const
    {
        return dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
    }
    bool focusOn(QWidget *w) const
    {
        return QTest::qWaitFor([w] { return QApplication::focusWidget() == w; }, 60000);
    }
    bool closed() const
    {
        return QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000);
    }
    // The widgets Tab gives the focus to, one key at a time, from the one that has it.
    QStringList tabs(int count) const
    {
        QStringList seen;
        for (int i = 0; i < count; ++i) {
            if (!key("Tab") || !keysDelivered())
                return seen << QStringLiteral("key not delivered");
            QWidget *w = QApplication::focusWidget();
            seen << (w ? w->objectName() : QStringLiteral("none"));
        }
        return seen;
    }

    std::unique_ptr<MainWindow> window;
    DialogHost *host = nullptr;
    HelpRecorder recorder;
    std::unique_ptr<AlarmListDlg> dialog;
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, AlarmListDialogRealInput, name)

// Tab runs through the three titles, the text colour and the rows; an unticked column's title
// is passed over. A title typed there and Return build the table with it, in both kinds.
REAL_INPUT_TEST(TabRunsThroughTheTitlesAndReturnBuildsTheTable)
{
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        open(kind);
        ASSERT_TRUE(clickOn(page()->m_timeedit));
        ASSERT_TRUE(focusOn(page()->m_timeedit));
        EXPECT_EQ(tabs(4), QStringList({"m_dateedit", "m_msgedit", "m_fontcolorbtn", "m_rowspin"}));

        ASSERT_TRUE(clickOn(page()->m_datecheck));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !page()->m_datecheck->isChecked(); }, 60000));
        EXPECT_FALSE(page()->m_dateedit->isEnabled());
        ASSERT_TRUE(clickOn(page()->m_timeedit));
        ASSERT_TRUE(focusOn(page()->m_timeedit));
        EXPECT_EQ(tabs(1), QStringList({"m_msgedit"}));

        ASSERT_TRUE(key("ctrl+a"));
        ASSERT_TRUE(typeText(QStringLiteral("Alarm")));
        ASSERT_TRUE(keysDelivered());
        ASSERT_TRUE(key("Return"));
        ASSERT_TRUE(closed());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        std::unique_ptr<AlarmTableItem> built(static_cast<AlarmTableItem *>(dialog->takeResultItem()));
        ASSERT_TRUE(built);
        EXPECT_EQ(built->getItemKind(), kind == 1 ? KIND_ALARM : KIND_HIS_ALARM);
        EXPECT_FALSE(built->m_attr.showDate);
        EXPECT_EQ(built->m_attr.titles.at(0).messageTitle, QStringLiteral("Alarm"));
        EXPECT_EQ(namedText(built.get(), QStringLiteral("Text1"))->getText(), QStringLiteral("Alarm"));
    }
}

// Escape closes the dialog as Cancel does: nothing is built, whatever was typed.
REAL_INPUT_TEST(EscapeAndCancelBuildNothing)
{
    for (const char *how : {"Escape", "Cancel"}) {
        SCOPED_TRACE(how);
        open(1);
        ASSERT_TRUE(clickOn(page()->m_msgedit));
        ASSERT_TRUE(focusOn(page()->m_msgedit));
        ASSERT_TRUE(typeText(QStringLiteral("gone")));
        ASSERT_TRUE(keysDelivered());
        if (QLatin1String(how) == QLatin1String("Escape"))
            ASSERT_TRUE(key("Escape"));
        else
            ASSERT_TRUE(clickOn(button(QDialogButtonBox::Cancel)));
        ASSERT_TRUE(closed());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(dialog->resultItem(), nullptr);
    }
}

// Help asks for the topic of the dialog's kind and leaves the dialog open.
REAL_INPUT_TEST(HelpOpensTheTopicOfTheKind)
{
    for (int kind : {1, 2}) {
        open(kind);
        const int before = int(recorder.topics.size());
        ASSERT_TRUE(clickOn(button(QDialogButtonBox::Help)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.topics.size() > before; }, 60000));
        EXPECT_TRUE(dialog->isVisible());
        dialog.reset();
    }
    EXPECT_EQ(recorder.topics, (QList<int>{18, 20}));
}

// A swatch opens the colour dialog on its colour: a cancelled dialog leaves the swatch as it
// was, an accepted one gives it the colour chosen, which OK stores.
REAL_INPUT_TEST(ASwatchTakesOnlyAnAcceptedColour)
{
    open(1);
    QPushButton *swatch = page()->m_tbackcolorbtn;
    ASSERT_EQ(shownColor(swatch), QColor(255, 255, 0));
    // The colour dialog runs its own loop inside the click: what the user does there is done
    // from a watch on that loop, once the dialog has become the active window.
    const auto inColourDialog = [&](const std::function<void(QColorDialog *)> &act) {
        bool done = false;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto *picker = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            if (!picker || !picker->isActiveWindow())
                return;
            watch.stop();
            act(picker);
            done = true;
        });
        watch.start();
        EXPECT_TRUE(clickOn(swatch));
        EXPECT_TRUE(QTest::qWaitFor([&] { return done && !QApplication::activeModalWidget(); }, 60000));
        EXPECT_TRUE(QTest::qWaitFor([this] { return dialog->isActiveWindow(); }, 60000));
    };

    QColor offered;
    inColourDialog([&](QColorDialog *picker) {
        offered = picker->currentColor();
        key("Escape");
    });
    EXPECT_EQ(offered, QColor(255, 255, 0));
    EXPECT_EQ(shownColor(swatch), QColor(255, 255, 0));

    inColourDialog([&](QColorDialog *picker) {
        // The dialog's HTML field: the one line edit that is not part of a spin box.
        QLineEdit *html = nullptr;
        for (QLineEdit *edit : picker->findChildren<QLineEdit *>())
            if (!qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
                html = edit;
        ASSERT_NE(html, nullptr);
        ASSERT_TRUE(clickOn(html));
        ASSERT_TRUE(focusOn(html));
        key("ctrl+a");
        typeText(QStringLiteral("#102030"));
        ASSERT_TRUE(keysDelivered());
        key("Return");
    });
    EXPECT_EQ(shownColor(swatch), QColor(0x10, 0x20, 0x30));

    ASSERT_TRUE(clickOn(button(QDialogButtonBox::Ok)));
    ASSERT_TRUE(closed());
    std::unique_ptr<AlarmTableItem> built(static_cast<AlarmTableItem *>(dialog->takeResultItem()));
    ASSERT_TRUE(built);
    EXPECT_EQ(built->m_attr.titleBackColor, QColor(0x10, 0x20, 0x30));
}

} // namespace
