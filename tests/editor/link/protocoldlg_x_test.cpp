// The device protocol dialog on a real window system: an X server of the test's own with a
// window manager, every key and click a real input event sent through the server (xdotool).
// Offscreen, where the focus goes and which button Return presses are not what a user meets.
#include "../../support/keysdelivered.h"
#include "../../support/ownxserver.h"
#include "../../support/realinput.h"
#include "language.h"
#include "linkinfo.h"
#include "mainwindow.h"
#include "protocoldlg.h"
#include "sysparameter.h"
#include "ui_protocoldlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

const char *const kOnXFlag = "TVN_PROTOCOLDLG_ON_X";

TEST(ProtocolDlgOnX, RealKeysAndClicksOnTheDeviceProtocolDialog)
{
    runOnOwnXServer(QStringLiteral("1280x1024"), true, kOnXFlag, QStringLiteral("ProtocolDlgRealInput.*"));
}

SerialDriverInfo quillon()
{
    SerialDriverInfo d;
    d.DriverName = d.DriverFile = QStringLiteral("Quillon");
    d.DefaultStation = 1;
    d.DefaultTimeout = 1000;
    d.DefaultMaxRwLen = 64;
    d.DefaultRetryTimes = 3;
    d.DefaultIntervalTime = 10;
    d.DefaultCollectRate = 100;
    d.LinkKind = 1;
    return d;
}

// A main window in English over a working folder of the test's own, with the catalogue maker
// MITSUBISHI and its driver Quillon, and COM1 holding the device PLC1; message boxes run as the
// program runs them.
class ProtocolDlgRealInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
        g_bEnglish = 1;
        window = std::make_unique<MainWindow>();
        window->m_serialDriverCatalog = {{QStringLiteral("MITSUBISHI"), {quillon()}}};
        window->m_serialMakerLabels.clear();
        window->m_pSysParameter = new SysParameter;
        LinkInfo com1(0, QStringLiteral("COM1"));
        ProtocolInfo plc1;
        plc1.deviceName = QStringLiteral("PLC1");
        plc1.commSetting1 = 1;
        com1.protocols = {plc1};
        window->m_pSysParameter->links = {com1};
    }
    void TearDown() override
    {
        dialog.reset();
        window.reset();
        g_bEnglish = 0;
        QDir::setCurrent(previous);
    }

    void open(int index)
    {
        ProtocolInfo p = window->m_pSysParameter->links[0].protocols[0];
        dialog = std::make_unique<ProtocolDlg>(p, index, 1, window.get());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), 60000));
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->isActiveWindow(); }, 60000));
    }
    Ui_ProtocolDlg *ui() const { return dialog->ui; }

    static bool xdotool(const QStringList &args) { return OwnXServer::xdotool(args); }
    static bool key(const QString &name) { return xdotool({QStringLiteral("key"), name}); }
    static bool clickOn(QWidget *w)
    {
        const QPoint p = w->mapToGlobal(w->rect().center());
        return xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                        QStringLiteral("click"), QStringLiteral("1")});
    }

    QTemporaryDir dir;
    QString previous;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ProtocolDlg> dialog;
};

// The focus starts on the maker box and Tab walks the form's order, passing over the hidden
// minimum-cycle box; a further device, whose two lists are disabled, starts on the station.
OWN_X_SERVER_TEST(kOnXFlag, ProtocolDlgRealInput, FocusStartsOnTheFirstControlAndTabWalksTheFormsOrder)
{
    open(-1);
    EXPECT_EQ(QApplication::focusWidget(), ui()->combo_manu);
    const QList<QWidget *> order = {ui()->combo_protocol, ui()->spin_stationIndex, ui()->spin_time,
                                    ui()->spin_length,    ui()->spin_retry,        ui()->spin_interval,
                                    ui()->edit_name,      ui()->btn_default,       ui()->btn_cancel,
                                    ui()->btn_accept,     ui()->btn_help,          ui()->combo_manu};
    for (QWidget *next : order) {
        ASSERT_TRUE(key(QStringLiteral("Tab")));
        ASSERT_TRUE(keysDelivered());
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    dialog.reset();
    open(1);
    EXPECT_EQ(QApplication::focusWidget(), ui()->spin_stationIndex);
}

// Return in a field is OK: the dialog is accepted with the times and lengths typed, whatever
// field holds the focus; the defaults are restored only by their button. Escape rejects.
OWN_X_SERVER_TEST(kOnXFlag, ProtocolDlgRealInput, ReturnInAFieldIsOkWithWhatWasTypedAndEscapeRejects)
{
    const struct {
        const char *field;
    } cases[] = {{"spin_time"}, {"spin_length"}, {"edit_name"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        open(0);
        EXPECT_TRUE(ui()->btn_accept->isDefault());
        EXPECT_EQ(ui()->spin_time->value(), 50); // the stored time-out 0 at the bottom of its range
        for (const auto &[spin, typed] : {std::pair{ui()->spin_time, "2500"}, std::pair{ui()->spin_length, "32"}}) {
            ASSERT_TRUE(clickOn(spin));
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == spin; }, 60000));
            ASSERT_TRUE(key(QStringLiteral("ctrl+a")));
            ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
                                 QLatin1String(typed)}));
        }
        QWidget *field = dialog->findChild<QWidget *>(QLatin1String(c.field));
        ASSERT_TRUE(field);
        ASSERT_TRUE(clickOn(field));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }, 60000));
        ASSERT_TRUE(key(QStringLiteral("Return")));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000));
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->m_protocolInfo.commSetting2, 2500);
        EXPECT_EQ(dialog->m_protocolInfo.commSetting3, 32);
        EXPECT_EQ(dialog->m_protocolInfo.deviceName, QStringLiteral("PLC1"));
    }

    open(0);
    ASSERT_TRUE(clickOn(ui()->spin_time));
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == ui()->spin_time; }, 60000));
    ASSERT_TRUE(key(QStringLiteral("Escape")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

// OK with a taken name: one warning titled "Pelrin HMI" with the one button "OK", which Return
// closes; the dialog stays open with what the user typed, and OK again gives the same warning.
OWN_X_SERVER_TEST(kOnXFlag, ProtocolDlgRealInput, ATakenNameWarnsOnceAndTheDialogStaysOpen)
{
    open(-1);
    ui()->edit_name->setText(QStringLiteral("PLC1"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        QStringList seen;
        QTimer watch;
        RealInput::answerNextBox(watch, [&](QMessageBox *box) {
            seen << box->windowTitle() << box->text() << RealInput::buttonTexts(box)
                 << QString::number(int(box->icon())) << (box->parentWidget() == dialog.get() ? "over the dialog" : "");
        });
        ASSERT_TRUE(clickOn(ui()->btn_accept));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty() && !QApplication::activeModalWidget(); }, 60000));
        EXPECT_EQ(seen, (QStringList{QStringLiteral("Pelrin HMI"), QStringLiteral("Protocol name \"PLC1\" already exists"),
                                     QStringLiteral("OK"), QString::number(int(QMessageBox::Warning)),
                                     QStringLiteral("over the dialog")}));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(ui()->edit_name->text(), QStringLiteral("PLC1"));
    }
}

} // namespace
