// The connection settings dialog driven as a user would, in both interface languages.
#include "captionroom.h"
#include "linkdialogtest.h"
#include "linkinfo.h"
#include "mainwindow.h"
#include "newplcctrl.h"
#include "protocoldlg.h"
#include "qnewlinkwizard.h"
#include "qnewprojectwizard.h"
#include "qvardlg.h"
#include "sysparameter.h"
#include "ui_newplcctrl.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

SerialDriverInfo lineDriver(const QString &name, int baud, int parity, int dataBits, int stopBits, int workMode)
{
    SerialDriverInfo d;
    d.DriverFile = name;
    d.Baud = baud;
    d.Parity = parity;
    d.DataBits = dataBits;
    d.StopBits = stopBits;
    d.WorkMode = workMode;
    return d;
}

ProtocolInfo device(const QString &maker, const QString &protocol)
{
    ProtocolInfo p;
    p.deviceName = protocol;
    p.manufacturer = maker;
    p.protocol = protocol;
    return p;
}

class NewPLCCtrlTest : public LinkDialogTest
{
protected:
    void SetUp() override
    {
        LinkDialogTest::SetUp();
        window->m_serialDriverCatalog = {
            {QStringLiteral("DELTA"),
             {lineDriver(QStringLiteral("Even7"), 19200, 2, 7, 2, 1),
              lineDriver(QStringLiteral("Odd8"), 115200, 3, 8, 1, 2)}},
            {QStringLiteral("ODD"),
             {lineDriver(QStringLiteral("NoBaud"), 0, 4, 9, 3, 3), lineDriver(QStringLiteral("Zero"), 4800, 0, 8, 1, 0)}},
        };
    }

    QStringList lineTexts(const NewPLCCtrl &d) const
    {
        return {d.ui->combo_baudrate->currentText(), d.ui->combo_databits->currentText(), d.ui->stopbits->currentText(),
                d.ui->combo_checkType->currentText(), d.ui->combo_rsmode->currentText()};
    }

};

INSTANTIATE_TEST_SUITE_P(Languages, NewPLCCtrlTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "English" : "Chinese"; });

TEST_P(NewPLCCtrlTest, ANewConnectionShowsNoPortAndTheStartSettings)
{
    NewPLCCtrl dialog(-1, window.get());
    EXPECT_EQ(dialog.windowTitle(), english() ? QStringLiteral("ConnectSet") : QStringLiteral("连接设置"));
    EXPECT_EQ(dialog.ui->combo_serialport->currentIndex(), -1);
    EXPECT_TRUE(dialog.ui->edit_name->text().isEmpty());
    EXPECT_EQ(lineTexts(dialog), (QStringList{"9600", "8", "1", "NONE", "232"}));
    for (QWidget *w : {static_cast<QWidget *>(dialog.ui->label_number), static_cast<QWidget *>(dialog.ui->edit_number),
                       static_cast<QWidget *>(dialog.ui->label_HMInumber),
                       static_cast<QWidget *>(dialog.ui->spin_HMInumber)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(dialog.size(), QSize(633, 356));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.ui->combo_serialport->count(), 20);
    EXPECT_EQ(dialog.ui->combo_serialport->itemText(19), QStringLiteral("COM20"));
    EXPECT_EQ(dialog.ui->combo_baudrate->itemText(8), QStringLiteral("187500"));
}

// Open a stored connection and press OK: nothing changes, also for settings the lists lack.
TEST_P(NewPLCCtrlTest, OkOnAStoredConnectionChangesNothing)
{
    struct Case { int baud; int rsMode; int parity; };
    for (const Case &c : {Case{19200, 1, 2}, Case{14400, 2, 1}, Case{0, 3, 0}, Case{230400, 0, 5}}) {
        LinkInfo link = window->m_pSysParameter->links[1];
        link.baudRate = c.baud;
        link.rsModeIndex = c.rsMode;
        link.parityIndex = c.parity;
        link.hmiStation = 7;
        link.number = 1;
        link.ipAddress = QStringLiteral("10.0.0.9");
        link.ipPort = 502;
        link.role3 = 4;
        link.protocols = {device(QStringLiteral("DELTA"), QStringLiteral("Even7"))};
        NewPLCCtrl dialog(1, window.get());
        dialog.setConnection(link, false);
        QTest::mouseClick(dialog.ui->pushButton_sure, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.baud;
        EXPECT_TRUE(dialog.m_linkInfo == link) << c.baud << " -> " << dialog.m_linkInfo.baudRate;
        EXPECT_TRUE(warnings.isEmpty());
    }
}

TEST_P(NewPLCCtrlTest, OkChecksTheNameAndThePortInListOrder)
{
    const QString m1 = english() ? QStringLiteral("Connection Name can not be null") : QStringLiteral("连接名称不能为空");
    const auto m2 = [&](const QString &n) {
        return english() ? QStringLiteral("Connection Name \"%1\" Already exists").arg(n)
                         : QStringLiteral("连接名称 \"%1\" 已存在").arg(n);
    };
    struct Case { int index; QString name; int port; QString warning; };
    const Case cases[] = {
        {-1, QString(), 2, m1},
        {-1, QStringLiteral(" "), 2, QString()},
        {-1, QStringLiteral("A#B"), 2, QString()},
        {-1, QStringLiteral("COM2"), 2, m2(QStringLiteral("COM2"))},
        {-1, QStringLiteral("COM2"), 0, QStringLiteral("连接端口COM1已被使用")}, // the earlier link's port first
        {1, QStringLiteral("COM2"), 1, QString()},                         // its own name and port
        {1, QStringLiteral("COM2"), 0, QStringLiteral("连接端口COM1已被使用")},
    };
    for (const Case &c : cases) {
        warnings.clear();
        NewPLCCtrl dialog(c.index, window.get());
        if (c.index >= 0)
            dialog.setConnection(window->m_pSysParameter->links[c.index], false);
        dialog.show();
        dialog.ui->edit_name->setText(c.name);
        dialog.ui->combo_serialport->setCurrentIndex(c.port);
        const LinkInfo before = dialog.m_linkInfo;
        QTest::mouseClick(dialog.ui->pushButton_sure, Qt::LeftButton);
        const std::string what = c.name.toStdString() + " @" + std::to_string(c.index);
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(warnings.isEmpty()) << what << warnings.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << what;
            EXPECT_EQ(dialog.m_linkInfo.name, c.name) << what;
            EXPECT_EQ(dialog.m_linkInfo.portIndex, c.port) << what;
            continue;
        }
        EXPECT_EQ(warnings, QStringList{c.warning}) << what;
        EXPECT_NE(dialog.result(), QDialog::Accepted) << what;
        EXPECT_TRUE(dialog.m_linkInfo == before) << what;
        if (c.warning == m1) {
            EXPECT_EQ(dialog.focusWidget(), dialog.ui->edit_name);
        }
    }
}

// Restore defaults puts the port of the connection's place in the list back (COM2 for the
// second connection, whatever port it is set to) and the line settings of the last of its
// devices whose driver the catalogue holds.
TEST_P(NewPLCCtrlTest, RestoreDefaultsTakesThePortOfItsPlaceAndTheLastDriver)
{
    struct Case { QVector<ProtocolInfo> devices; QStringList shown; };
    const Case cases[] = {
        {{device(QStringLiteral("DELTA"), QStringLiteral("Even7"))}, {"19200", "7", "2", "EVEN", "485"}},
        {{device(QStringLiteral("DELTA"), QStringLiteral("Even7")), device(QStringLiteral("DELTA"), QStringLiteral("Odd8"))},
         {"115200", "8", "1", "ODD", "422"}},
        {{device(QStringLiteral("ODD"), QStringLiteral("Zero"))}, {"4800", "8", "1", "NONE", "232"}},
        {{device(QStringLiteral("delta"), QStringLiteral("Even7"))}, {"9600", "8", "1", "NONE", "232"}},
        {{}, {"9600", "8", "1", "NONE", "232"}},
    };
    // The tree's current entry names another link: the edited connection's devices decide.
    window->m_pSysParameter->links[0].protocols = {device(QStringLiteral("DELTA"), QStringLiteral("Odd8"))};
    for (const Case &c : cases) {
        LinkInfo link = window->m_pSysParameter->links[1];
        link.portIndex = 0;
        link.hmiStation = 9;
        link.protocols = c.devices;
        NewPLCCtrl dialog(1, window.get());
        dialog.setConnection(link, false);
        EXPECT_EQ(dialog.ui->combo_serialport->currentText(), QStringLiteral("COM1"));
        dialog.ui->edit_name->setText(QStringLiteral("Typed"));
        dialog.ui->combo_serialport->setCurrentIndex(5);
        QTest::mouseClick(dialog.ui->DefaultSet, Qt::LeftButton);
        EXPECT_EQ(lineTexts(dialog), c.shown);
        EXPECT_EQ(dialog.ui->combo_serialport->currentText(), QStringLiteral("COM2"));
        EXPECT_EQ(dialog.ui->edit_name->text(), QStringLiteral("Typed"));
        EXPECT_EQ(dialog.ui->spin_HMInumber->value(), 1);
    }
    // A new connection has no place yet: no port is chosen.
    NewPLCCtrl fresh(-1, window.get());
    fresh.ui->combo_serialport->setCurrentIndex(3);
    QTest::mouseClick(fresh.ui->DefaultSet, Qt::LeftButton);
    EXPECT_EQ(fresh.ui->combo_serialport->currentIndex(), -1);
    EXPECT_EQ(lineTexts(fresh), (QStringList{"9600", "8", "1", "NONE", "232"}));
}

// A driver without a baud rate or with an unknown work mode selects nothing; OK then keeps the
// connection's own values instead of storing 0 or -1.
TEST_P(NewPLCCtrlTest, RestoreDefaultsFromAnIncompleteDriverNeverStoresZero)
{
    LinkInfo link = window->m_pSysParameter->links[1];
    link.baudRate = 38400;
    link.rsModeIndex = 1;
    link.protocols = {device(QStringLiteral("ODD"), QStringLiteral("NoBaud"))};
    NewPLCCtrl dialog(1, window.get());
    dialog.setConnection(link, false);
    QTest::mouseClick(dialog.ui->DefaultSet, Qt::LeftButton);
    EXPECT_EQ(dialog.ui->combo_baudrate->currentIndex(), -1);
    EXPECT_EQ(dialog.ui->combo_rsmode->currentIndex(), -1);
    EXPECT_EQ(dialog.ui->combo_checkType->currentText(), QStringLiteral("NONE"));
    EXPECT_EQ(dialog.ui->combo_databits->currentText(), QStringLiteral("7"));
    EXPECT_EQ(dialog.ui->stopbits->currentText(), QStringLiteral("1"));
    QTest::mouseClick(dialog.ui->pushButton_sure, Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_linkInfo.baudRate, 38400);
    EXPECT_EQ(dialog.m_linkInfo.rsModeIndex, 1);
    EXPECT_EQ(dialog.m_linkInfo.dataBitsIndex, 0);
}

TEST_P(NewPLCCtrlTest, CancelAfterRestoreDefaultsRejects)
{
    NewPLCCtrl dialog(0, window.get());
    dialog.setConnection(window->m_pSysParameter->links[0], false);
    dialog.show();
    QTest::mouseClick(dialog.ui->DefaultSet, Qt::LeftButton);
    QTest::mouseClick(dialog.ui->pushButton_cancel, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace

namespace {

// The captions and button texts of a form that do not show whole in their place. A framed
// label displays a value (the project folder), not a caption, and is left out.
QStringList cutTexts(QWidget *form)
{
    QStringList cut;
    for (QLabel *label : form->findChildren<QLabel *>()) {
        if (label->isVisibleTo(form) && label->frameShape() == QFrame::NoFrame && !label->text().isEmpty()
            && label->width() < label->sizeHint().width())
            cut << QStringLiteral("%1 \"%2\" (%3 of %4 px)")
                       .arg(label->objectName(), label->text())
                       .arg(label->width())
                       .arg(label->sizeHint().width());
    }
    for (QPushButton *button : form->findChildren<QPushButton *>()) {
        if (button->isVisibleTo(form) && !button->text().isEmpty()
            && button->width() < button->fontMetrics().horizontalAdvance(button->text()) + 8)
            cut << QStringLiteral("%1 \"%2\"").arg(button->objectName(), button->text());
    }
    return cut;
}

} // namespace

// The connection, device protocol and variable table dialogs and the new-project wizard's
// project and link pages in English: every English text shown fits its place.
TEST(LinkDialogForms, EveryEnglishCaptionShowsWhole)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/language/images/language/En.qm")));
    QCoreApplication::installTranslator(&english);
    const int previous = g_bEnglish;
    g_bEnglish = 1;
    {
        NewPLCCtrl connection(-1);
        ProtocolDlg protocol(ProtocolInfo(), -1, 1);
        QVardlg variables;
        QNewProjectWizard projectPage;
        QNewLinkWizard linkPage;
        for (QWidget *dialog : {static_cast<QWidget *>(&connection), static_cast<QWidget *>(&protocol),
                                static_cast<QWidget *>(&variables), static_cast<QWidget *>(&projectPage),
                                static_cast<QWidget *>(&linkPage)}) {
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            // As the program does when a dialog first shows: captions take the free room beside them.
            CaptionRoom::makeRoom(dialog);
            EXPECT_EQ(cutTexts(dialog).join(QStringLiteral("; ")).toStdString(), std::string())
                << dialog->objectName().toStdString();
        }
    }
    g_bEnglish = previous;
    QCoreApplication::removeTranslator(&english);
}
