// The multi-state operation page on its own and inside the switch dialog, driven through its
// widgets against a main window with a project.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTranslator>

#include "../dropdown/modalcloser.h"
#include "exteriorwidget.h"
#include "languageswitcher.h"
#include "linkinfo.h"
#include "../dropdown/dialogsupport.h"
#include "mainwindow.h"
#include "modelparam.h"
#include "protocolinfo.h"
#include "qmstatebtn.h"
#include "switchdlg.h"
#include "switchitem.h"
#include "sysparameter.h"
#include "ui_qmstatebtn.h"

namespace {

// A link of the project with an S7-200 device named "PLC"; its number counts from 1.
int addS7200Link(MainWindow &window)
{
    LinkInfo link(1, QStringLiteral("COM1"));
    ProtocolInfo device;
    device.deviceName = QStringLiteral("PLC");
    device.protocol = QStringLiteral("Siemens_S7_200");
    link.protocols.append(device);
    window.m_pSysParameter->links.append(link);
    return int(window.m_pSysParameter->links.size());
}

PlcAddr vdRegister(int link)
{
    PlcAddr a;
    a.nLinkNo = link;
    a.sLinkName = QStringLiteral("PLC");
    a.sRegister = QStringLiteral("VD");
    a.sNumber = QStringLiteral("100");
    a.sText = QStringLiteral("[PLC]VD100");
    a.nAddrType = 1;
    return a;
}

PlcAddr word(int n)
{
    PlcAddr a;
    a.sRegister = QStringLiteral("LW");
    a.sNumber = QString::number(n);
    a.sText = QStringLiteral("LW") + a.sNumber;
    a.nAddrType = 1;
    return a;
}

} // namespace

// Each change of the state count gives the states their index as value and is announced once.
TEST(MultiStatePage, StateCountChangesGiveTheValuesAndOneSignalEach)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    QMStateBtn page;
    auto *count = child<QSpinBox>(page, "SP_TotalNO");
    EXPECT_EQ(count->value(), 3);
    EXPECT_EQ(count->minimum(), 2);
    EXPECT_EQ(count->maximum(), 32);
    EXPECT_EQ(child<QLineEdit>(page, "LE_Monitor")->text(), QStringLiteral("LW0"));
    EXPECT_EQ(child<QLineEdit>(page, "LE_WriteAddr")->text(), QStringLiteral("LW0"));
    EXPECT_TRUE(child<QRadioButton>(page, "RB_keyinput")->isChecked());

    QSignalSpy spy(&page, &QMStateBtn::StatusCountChanged);
    page.on_SP_TotalNO_valueChanged(3); // as the switch dialog does when it builds the page
    EXPECT_EQ(page.stateValues(), (QVector<double>{0, 1, 2}));
    count->setValue(5);
    EXPECT_EQ(page.stateValues(), (QVector<double>{0, 1, 2, 3, 4}));
    count->setValue(2);
    EXPECT_EQ(page.stateValues(), (QVector<double>{0, 1}));
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 5);
    EXPECT_EQ(spy.at(2).at(0).toInt(), 2);

    child<QRadioButton>(page, "RB_DecreaseProRE")->setChecked(true);
    child<QLineEdit>(page, "LE_Monitor")->setText(QStringLiteral("LW12"));
    child<QLineEdit>(page, "LE_WriteAddr")->setText(QStringLiteral("LW14"));
    child<QComboBox>(page, "CB_DataType")->setCurrentIndex(1);
    ASSERT_TRUE(page.save());
    EXPECT_EQ(page.m_info.nOperation, 4);
    EXPECT_EQ(page.m_info.nDataType, 1);
    EXPECT_EQ(page.m_info.nStateCount, 2);
    EXPECT_EQ(page.m_info.monitorAddr.sText, QStringLiteral("LW12"));
    EXPECT_EQ(page.m_info.writeAddr.sText, QStringLiteral("LW14"));
    EXPECT_FALSE(page.m_info.bWriteAsMonitor);
    EXPECT_EQ(page.m_info.stateValues, (QVector<double>{0, 1}));
}

// A double-word register of an S7-200 device cannot be watched as a 16-bit word: the stored
// switch opens with the 32-bit type, and choosing 16 bits snaps back.
TEST(MultiStatePage, AnS7200DoubleWordRegisterKeepsTheThirtyTwoBitType)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    const int link = addS7200Link(*window);
    QMStateBtn page;
    MStateBtnPara stored;
    stored.monitorAddr = vdRegister(link);
    stored.writeAddr = vdRegister(link);
    stored.nDataType = 0;
    stored.nStateCount = 4;
    stored.nOperation = 2;
    QSignalSpy spy(&page, &QMStateBtn::StatusCountChanged);
    page.init(stored);
    auto *type = child<QComboBox>(page, "CB_DataType");
    EXPECT_EQ(type->currentIndex(), 1);
    EXPECT_TRUE(child<QRadioButton>(page, "RB_DecreasePro")->isChecked());
    EXPECT_EQ(child<QSpinBox>(page, "SP_TotalNO")->value(), 4);
    EXPECT_EQ(spy.count() >= 1, true);
    EXPECT_EQ(spy.last().at(0).toInt(), 4);
    type->setCurrentIndex(0);
    EXPECT_EQ(type->currentIndex(), 1);

    // An internal word takes either type.
    QMStateBtn plain;
    MStateBtnPara internal;
    internal.monitorAddr = word(3);
    internal.writeAddr = word(3);
    plain.init(internal);
    auto *plainType = child<QComboBox>(plain, "CB_DataType");
    plainType->setCurrentIndex(1);
    plainType->setCurrentIndex(0);
    EXPECT_EQ(plainType->currentIndex(), 0);
}

// A reopened switch whose addresses were chosen in the address dialog (which gives an internal
// address the station byte 100, compiled into the panel's record) keeps both records whole
// through an unchanged OK.
TEST(MultiStatePage, AnUnchangedSaveKeepsTheStoredAddressRecords)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    const auto chosen = [](int n) {
        PlcAddr a = word(n);
        a.nRegIndex = 1;
        a.nStation = 100;
        return a;
    };
    for (const auto &[monitor, written, same] :
         {std::tuple{chosen(7), chosen(7), true}, std::tuple{chosen(7), chosen(9), false}}) {
        QMStateBtn page;
        MStateBtnPara stored;
        stored.monitorAddr = monitor;
        stored.writeAddr = written;
        stored.bWriteAsMonitor = same;
        stored.nDataType = 1;
        stored.nStateCount = 4;
        page.init(stored);
        ModalCloser closer;
        ASSERT_TRUE(page.save()) << closer.texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(page.m_info.monitorAddr == monitor) << int(page.m_info.monitorAddr.nStation);
        EXPECT_TRUE(page.m_info.writeAddr == written) << int(page.m_info.writeAddr.nStation);
    }
}

// The same-address box copies the monitor word into the write edit and locks both; with an
// empty monitor edit it changes neither.
TEST(MultiStatePage, TheSameAddressBox)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    QMStateBtn page;
    auto *monitor = child<QLineEdit>(page, "LE_Monitor");
    auto *write = child<QLineEdit>(page, "LE_WriteAddr");
    auto *same = child<QCheckBox>(page, "CK_ASSame");
    monitor->clear();
    write->setText(QStringLiteral("LW8"));
    same->click();
    EXPECT_TRUE(same->isChecked());
    EXPECT_EQ(write->text(), QStringLiteral("LW8"));
    EXPECT_TRUE(monitor->isEnabled());
    EXPECT_TRUE(write->isEnabled());

    same->click();
    monitor->setText(QStringLiteral("LW5"));
    same->click();
    EXPECT_EQ(write->text(), QStringLiteral("LW5"));
    EXPECT_FALSE(monitor->isEnabled());
    EXPECT_FALSE(write->isEnabled());
    same->click();
    EXPECT_TRUE(monitor->isEnabled());
    EXPECT_TRUE(write->isEnabled());
}

// A model that bounds the states lowers the preset count; a model the catalogue lacks keeps
// the form's 2 to 32 and is reported once in each main window, a later one's too.
TEST(MultiStatePage, TheModelBoundsTheStateCount)
{
    {
        std::unique_ptr<MainWindow> window = projectWindow(2);
        QMStateBtn page;
        auto *count = child<QSpinBox>(page, "SP_TotalNO");
        EXPECT_EQ(count->maximum(), 2);
        EXPECT_EQ(count->value(), 2);
    }
    for (const char *which : {"first window", "later window"}) {
        SCOPED_TRACE(which);
        std::unique_ptr<MainWindow> window = projectWindow(0, false, QStringLiteral("NoSuchPanel"));
        QSignalSpy reports(window.get(), &MainWindow::SignalInformation);
        QMStateBtn first;
        QMStateBtn second;
        EXPECT_EQ(child<QSpinBox>(first, "SP_TotalNO")->minimum(), 2);
        EXPECT_EQ(child<QSpinBox>(first, "SP_TotalNO")->maximum(), 32);
        EXPECT_EQ(child<QSpinBox>(second, "SP_TotalNO")->maximum(), 32);
        ASSERT_EQ(reports.count(), 1);
        EXPECT_TRUE(reports.first().at(0).toString().contains(QStringLiteral("NoSuchPanel")));
    }
}

// A wrong address keeps the page open; the refusal names the field in the interface's
// language.
TEST(MultiStatePage, AWrongAddressIsRefusedUnderItsFieldName)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    const struct {
        int english;
        const char *field;
        const char *label;
    } cases[] = {{0, "LE_Monitor", "监控地址"},
                 {0, "LE_WriteAddr", "写入地址"},
                 {1, "LE_Monitor", "Monitor address: "},
                 {1, "LE_WriteAddr", "Write address: "}};
    for (const auto &c : cases) {
        if (c.english)
            LanguageSwitcher().applyEnglish();
        QMStateBtn page;
        child<QLineEdit>(page, c.field)->setText(QStringLiteral("QQ##"));
        ModalCloser closer;
        EXPECT_FALSE(page.save()) << c.field;
        LanguageSwitcher().applyChinese();
        ASSERT_EQ(closer.texts.size(), 1) << c.field;
        EXPECT_TRUE(closer.texts.first().startsWith(QString::fromUtf8(c.label))) << closer.texts.first().toStdString();
    }
}

// The switch dialog's sixth operation shows the page; OK hands its record to the switch, and
// the dialog on that switch shows it again.
TEST(MultiStatePage, InTheSwitchDialog)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    SwitchDlg dialog(nullptr, window.get());
    auto *mstate = child<QRadioButton>(dialog, "radio_Mstate");
    ASSERT_TRUE(mstate->isEnabled());
    auto *exterior = dialog.findChild<ExteriorWidget *>();
    ASSERT_TRUE(exterior);
    mstate->click();
    QMStateBtn *page = dialog.findChild<QMStateBtn *>();
    ASSERT_TRUE(page);
    EXPECT_EQ(exterior->m_picture.size(), 3);
    child<QSpinBox>(*page, "SP_TotalNO")->setValue(4);
    EXPECT_EQ(exterior->m_picture.size(), 4);
    child<QRadioButton>(*page, "RB_IncreaseProRe")->setChecked(true);
    child<QLineEdit>(*page, "LE_Monitor")->setText(QStringLiteral("LW40"));
    child<QCheckBox>(*page, "CK_ASSame")->click();
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    SwitchItem *s = dialog.item();
    EXPECT_EQ(s->m_nSwitchType, SwitchItem::MultiStateSwitch);
    EXPECT_EQ(s->m_multiStateOperation.nOperation, 3);
    EXPECT_EQ(s->m_multiStateOperation.nStateCount, 4);
    EXPECT_EQ(s->stateCount(), 4);
    EXPECT_TRUE(s->m_multiStateOperation.bWriteAsMonitor);
    EXPECT_EQ(s->m_multiStateOperation.monitorAddr.sText, QStringLiteral("LW40"));
    EXPECT_EQ(s->m_multiStateOperation.writeAddr.sText, QStringLiteral("LW40"));
    EXPECT_EQ(s->m_pictures.size(), 4);

    SwitchDlg again(s, window.get());
    QMStateBtn *shown = again.findChild<QMStateBtn *>();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(child<QRadioButton>(*shown, "RB_IncreaseProRe")->isChecked());
    EXPECT_EQ(child<QSpinBox>(*shown, "SP_TotalNO")->value(), 4);
    EXPECT_EQ(child<QLineEdit>(*shown, "LE_Monitor")->text(), QStringLiteral("LW40"));
    EXPECT_TRUE(child<QCheckBox>(*shown, "CK_ASSame")->isChecked());
    EXPECT_FALSE(child<QLineEdit>(*shown, "LE_WriteAddr")->isEnabled());
}

// The form alone on a bare widget: its defaults, and its texts in English where the catalogue
// has them.
TEST(MultiStatePage, TheFormInBothLanguages)
{
    QWidget host;
    Ui_QMStateBtn form;
    form.setupUi(&host);
    EXPECT_EQ(host.size(), QSize(597, 241));
    EXPECT_TRUE(form.RB_keyinput->isChecked());
    EXPECT_EQ(form.CB_DataType->currentText(), QString::fromUtf8("16位正整数"));
    EXPECT_EQ(form.SP_TotalNO->value(), 3);
    EXPECT_EQ(form.SP_TotalNO->minimum(), 2);
    EXPECT_EQ(form.SP_TotalNO->maximum(), 32);
    EXPECT_FALSE(form.CK_ASSame->isChecked());
    // Neither the box nor the address buttons take the keyboard focus.
    for (QWidget *w : std::initializer_list<QWidget *>{form.CK_ASSame, form.PB_MonitorAddr, form.PB_WriteAddr})
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->objectName().toStdString();
    EXPECT_EQ(form.LE_Monitor->text(), QStringLiteral("LW0"));
    EXPECT_EQ(form.LE_WriteAddr->text(), QStringLiteral("LW0"));

    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/language/images/language/En.qm")));
    QCoreApplication::installTranslator(&english);
    form.retranslateUi(&host);
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(form.RB_IncreasePro->text(), QStringLiteral("increase "));
    EXPECT_EQ(form.RB_Holding->text(), QString::fromUtf8("保持"));
    EXPECT_EQ(form.CK_ASSame->text(), QStringLiteral("Monitor Address Identical to Write Address"));
    EXPECT_EQ(form.groupBox_2->title(), QStringLiteral("Function"));
}
