// The connection settings dialog driven as a user would, in both interface languages.
#include "captionroom.h"
#include "languageswitcher.h"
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
#include <QGroupBox>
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

// Makes one catalogue entry. Parity and work mode are the driver's own codes, not list positions:
// the tests below expect parity 2 to show as EVEN, which is item 1 of the parity list, and 3 as
// ODD, which is item 2. Work modes 0, 1 and 2 show as 232, 485 and 422.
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

// The protocol name also goes in as the device name, so a lookup finds the same text whichever of
// the two it reads. The maker has to equal a key of the catalogue, and the protocol the DriverFile
// of one of its entries, for the device to have a driver.
ProtocolInfo device(const QString &maker, const QString &protocol)
{
    ProtocolInfo p;
    p.deviceName = protocol;
    p.manufacturer = maker;
    p.protocol = protocol;
    return p;
}

// Adds a small driver catalogue to the window and the two links of the base fixture. Each TEST_P
// runs once per language, and a fresh window is built for each run, so changes to its links or
// catalogue do not reach the next test.
class NewPLCCtrlTest : public LinkDialogTest
{
protected:
    void SetUp() override
    {
        // Has to come first: it creates the window and empties the catalogue, which would wipe the
        // entries set below.
        LinkDialogTest::SetUp();
        // DELTA holds two complete drivers that differ in every line setting, so a mix-up between
        // them shows. ODD is a maker's name here, not a parity: its NoBaud has a zero rate and
        // values that none of the lists offer, while Zero uses code 0 for parity and work mode.
        window->m_serialDriverCatalog = {
            {QStringLiteral("DELTA"),
             {lineDriver(QStringLiteral("Even7"), 19200, 2, 7, 2, 1),
              lineDriver(QStringLiteral("Odd8"), 115200, 3, 8, 1, 2)}},
            {QStringLiteral("ODD"),
             {lineDriver(QStringLiteral("NoBaud"), 0, 4, 9, 3, 3), lineDriver(QStringLiteral("Zero"), 4800, 0, 8, 1, 0)}},
        };
    }

    // Reads the five line settings in a fixed order: baud rate, data bits, stop bits, parity, line
    // mode. The expected lists in the tests follow the same order. A list with nothing selected
    // gives an empty text.
    QStringList lineTexts(const NewPLCCtrl &d) const
    {
        return {d.ui->combo_baudrate->currentText(), d.ui->combo_databits->currentText(), d.ui->stopbits->currentText(),
                d.ui->combo_checkType->currentText(), d.ui->combo_rsmode->currentText()};
    }

};

// The parameter is what SetUp puts in g_bEnglish, and the generator turns it into the suffix of
// the test name, so a failure tells which language it came from.
INSTANTIATE_TEST_SUITE_P(Languages, NewPLCCtrlTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "English" : "Chinese"; });

// Index -1 stands for a connection that is not in the list yet. Nothing is loaded with
// setConnection, so what is checked here comes from the constructor alone.
TEST_P(NewPLCCtrlTest, ANewConnectionShowsNoPortAndTheStartSettings)
{
    NewPLCCtrl dialog(-1, window.get());
    EXPECT_EQ(dialog.windowTitle(), english() ? QStringLiteral("ConnectSet") : QStringLiteral("连接设置"));
    EXPECT_EQ(dialog.ui->combo_serialport->currentIndex(), -1);
    EXPECT_TRUE(dialog.ui->edit_name->text().isEmpty());
    EXPECT_EQ(lineTexts(dialog), (QStringList{"9600", "8", "1", "NONE", "232"}));
    // Asks isHidden and not isVisible: the dialog is never shown here, so isVisible would be false
    // for every widget and prove nothing.
    for (QWidget *w : {static_cast<QWidget *>(dialog.ui->label_number), static_cast<QWidget *>(dialog.ui->edit_number),
                       static_cast<QWidget *>(dialog.ui->label_HMInumber),
                       static_cast<QWidget *>(dialog.ui->spin_HMInumber)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(dialog.size(), QSize(633, 356));
    // Equal limits mean that the user cannot resize the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.ui->combo_serialport->count(), 20);
    // Port positions count from 0, so item 19 is COM20 and a portIndex of 1 means COM2.
    EXPECT_EQ(dialog.ui->combo_serialport->itemText(19), QStringLiteral("COM20"));
    EXPECT_EQ(dialog.ui->combo_baudrate->itemText(8), QStringLiteral("187500"));
}

// Open a stored connection and press OK: a connection whose settings the lists show is kept
// as it was. A rate none of the lists holds shows no selection and OK stores 0; an index past a
// list's items shows none and OK stores -1.
TEST_P(NewPLCCtrlTest, OkStoresWhatTheListsShow)
{
    // The first three values go into the link before it is opened, the last three are what OK has
    // to leave in it. The rate is stored as a number, line mode and parity as positions in their
    // lists.
    struct Case { int baud; int rsMode; int parity; int storedBaud; int storedRsMode; int storedParity; };
    // The first three rows come back unchanged. 14400 is not among the rates, so it turns into 0.
    // Line mode 3 is past the three items 232, 485 and 422, and parity 5 is past NONE, EVEN and
    // ODD, so both turn into -1.
    const Case cases[] = {
        {19200, 1, 2, 19200, 1, 2},
        {187500, 2, 0, 187500, 2, 0},
        {230400, 0, 1, 230400, 0, 1},
        {14400, 2, 1, 0, 2, 1},
        {0, 3, 0, 0, -1, 0},
        {9600, 0, 5, 9600, 0, -1},
    };
    for (const Case &c : cases) {
        // A copy, so the window's own link stays as SetUp made it and each row starts from the
        // same COM2.
        LinkInfo link = window->m_pSysParameter->links[1];
        link.baudRate = c.baud;
        link.rsModeIndex = c.rsMode;
        link.parityIndex = c.parity;
        // These values are not start settings and play no part in the rows. They are here to show
        // that OK carries them through and does not reset what the line lists do not cover.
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
        // Starts from the whole input and changes just the three fields under test, so an
        // unexpected change in any other field that the comparison covers fails the row too.
        LinkInfo expected = link;
        expected.baudRate = c.storedBaud;
        expected.rsModeIndex = c.storedRsMode;
        expected.parityIndex = c.storedParity;
        EXPECT_TRUE(dialog.m_linkInfo == expected)
            << c.baud << " -> " << dialog.m_linkInfo.baudRate << ", " << dialog.m_linkInfo.rsModeIndex << ", "
            << dialog.m_linkInfo.parityIndex;
        EXPECT_TRUE(warnings.isEmpty());
    }
}

// The name is first checked for being empty, then name and port are compared with the links in
// list order, and the first clash decides the message. A connection that is being edited is not
// compared with itself.
TEST_P(NewPLCCtrlTest, OkChecksTheNameAndThePortInListOrder)
{
    const QString m1 = english() ? QStringLiteral("Connection Name can not be null") : QStringLiteral("连接名称不能为空");
    const auto m2 = [&](const QString &n) {
        return english() ? QStringLiteral("Connection Name \"%1\" Already exists").arg(n)
                         : QStringLiteral("连接名称 \"%1\" 已存在").arg(n);
    };
    // An empty warning means that OK has to accept the input. Port is a position in the list, -1
    // for none chosen.
    struct Case { int index; QString name; int port; QString warning; };
    // Just a truly empty name counts as missing; a single blank passes. In the fifth row the name
    // clashes with the second link and the port with the first, and the first link is looked at
    // earlier, so the port is reported.
    const Case cases[] = {
        {-1, QString(), 2, m1},
        {-1, QStringLiteral(" "), 2, QString()},
        {-1, QStringLiteral("A#B"), 2, QString()},
        {-1, QStringLiteral("COM2"), 2, m2(QStringLiteral("COM2"))},
        {-1, QStringLiteral("COM2"), 0, QStringLiteral("连接端口COM1已被使用")}, // the earlier link's port first
        {1, QStringLiteral("COM2"), 1, QString()},                         // its own name and port
        {1, QStringLiteral("COM2"), 0, QStringLiteral("连接端口COM1已被使用")},
        {-1, QStringLiteral("Spare"), -1, QString()},                     // no port chosen
    };
    for (const Case &c : cases) {
        // The fixture collects the texts over the whole test, so without this a row would also see
        // the warnings of the rows before it.
        warnings.clear();
        NewPLCCtrl dialog(c.index, window.get());
        if (c.index >= 0)
            dialog.setConnection(window->m_pSysParameter->links[c.index], false);
        dialog.show();
        dialog.ui->edit_name->setText(c.name);
        dialog.ui->combo_serialport->setCurrentIndex(c.port);
        // Taken after the fields are filled in, so the comparison below shows that a refused OK
        // writes none of them into m_linkInfo.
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
        // Comparing the whole list also proves that a single box came up: checking stops at the
        // first problem.
        EXPECT_EQ(warnings, QStringList{c.warning}) << what;
        // The dialog stays open after a warning, so its result is just required not to be
        // Accepted.
        EXPECT_NE(dialog.result(), QDialog::Accepted) << what;
        EXPECT_TRUE(dialog.m_linkInfo == before) << what;
        // After the empty-name warning the cursor is back in the name field, ready for typing.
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
    // The devices given to the edited link, and the line settings expected after the button, in
    // the order of lineTexts.
    struct Case { QVector<ProtocolInfo> devices; QStringList shown; };
    // Even7 carries 19200, parity 2, 7 data bits, 2 stop bits and mode 1, shown as EVEN and 485.
    // With two devices the later one, Odd8, wins. "delta" finds nothing because the maker's name
    // is matched with its case, and then, as with no devices, the start settings come back.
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
        // Three different ports are in play: 0 (COM1) is stored, 5 (COM6) is picked below, and the
        // place in the list, 1, gives COM2. So the COM2 expected at the end can come from the
        // place alone.
        link.portIndex = 0;
        // Differs from the 1 expected after the button, so the check on the spin box shows a real
        // reset. The typed name, in contrast, has to survive.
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
    // Picks COM4 first; otherwise the -1 checked below would merely be the state in which a new
    // dialog starts.
    fresh.ui->combo_serialport->setCurrentIndex(3);
    QTest::mouseClick(fresh.ui->DefaultSet, Qt::LeftButton);
    EXPECT_EQ(fresh.ui->combo_serialport->currentIndex(), -1);
    EXPECT_EQ(lineTexts(fresh), (QStringList{"9600", "8", "1", "NONE", "232"}));
}

// A driver without a baud rate or with an unknown work mode selects nothing, and OK stores what
// the lists then show: no rate (0) and no line mode (-1).
TEST_P(NewPLCCtrlTest, RestoreDefaultsFromAnIncompleteDriverStoresWhatItShows)
{
    // The stored rate 38400 and line mode 1 are both valid, so the 0 and -1 at the end cannot be
    // values left over from the link.
    LinkInfo link = window->m_pSysParameter->links[1];
    link.baudRate = 38400;
    link.rsModeIndex = 1;
    link.protocols = {device(QStringLiteral("ODD"), QStringLiteral("NoBaud"))};
    NewPLCCtrl dialog(1, window.get());
    dialog.setConnection(link, false);
    QTest::mouseClick(dialog.ui->DefaultSet, Qt::LeftButton);
    // Baud rate and line mode lose their selection, while the other three fall back to their first
    // item: parity 4 shows NONE, 9 data bits show 7 and 3 stop bits show 1.
    EXPECT_EQ(dialog.ui->combo_baudrate->currentIndex(), -1);
    EXPECT_EQ(dialog.ui->combo_rsmode->currentIndex(), -1);
    EXPECT_EQ(dialog.ui->combo_checkType->currentText(), QStringLiteral("NONE"));
    EXPECT_EQ(dialog.ui->combo_databits->currentText(), QStringLiteral("7"));
    EXPECT_EQ(dialog.ui->stopbits->currentText(), QStringLiteral("1"));
    QTest::mouseClick(dialog.ui->pushButton_sure, Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // The rate is read as a number from the list, and no selection gives 0; the other fields take
    // the list's position, so no selection gives -1 and the first item gives 0.
    EXPECT_EQ(dialog.m_linkInfo.baudRate, 0);
    EXPECT_EQ(dialog.m_linkInfo.rsModeIndex, -1);
    EXPECT_EQ(dialog.m_linkInfo.parityIndex, 0);
    EXPECT_EQ(dialog.m_linkInfo.dataBitsIndex, 0);
    EXPECT_EQ(dialog.m_linkInfo.stopBitsIndex, 0);
}

// The form as its table gives it, in both languages: each widget in its creation order, where it
// stands and in what, its items, limits and texts.
TEST_P(NewPLCCtrlTest, TheFormBuildsEachWidgetWhereAndAsItsTableSays)
{
    // The language has to be in place before setupUi, which fills in the translated texts as it
    // builds the form.
    if (english())
        LanguageSwitcher().applyEnglish();
    else
        LanguageSwitcher().applyChinese();
    // A plain QDialog, so that the form is seen without what NewPLCCtrl changes afterwards. That
    // is why the title differs from ConnectSet, and why the lists stand on their first item and
    // not on the start settings.
    QDialog dialog;
    Ui_NewPLCCtrl form;
    form.setupUi(&dialog);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("NewPLCCtrl"));
    EXPECT_EQ(dialog.size(), QSize(633, 356));
    EXPECT_EQ(dialog.windowTitle(), english() ? QStringLiteral("NewPLCCtrl") : QStringLiteral("Dialog"));
    EXPECT_FALSE(dialog.font().bold());
    EXPECT_EQ(dialog.font().weight(), QFont::Normal);
    EXPECT_FALSE(dialog.acceptDrops());
    // Null texts mark a widget without a caption, whose text is not checked; an empty string, as
    // for label_12, demands an empty caption. The geometry is x, y, width and height inside the
    // parent.
    struct Row { const char *name; const char *parent; QRect geometry; const char *chinese; const char *english; };
    const Row rows[] = {
        {"label_12", "NewPLCCtrl", {312, 137, 16, 16}, "", ""},
        {"DefaultSet", "NewPLCCtrl", {40, 310, 211, 30}, "恢复默认设置", "Restore Default Set"},
        {"groupBox", "NewPLCCtrl", {10, 10, 561, 101}, "连接属性", "Connection Properties"},
        {"edit_name", "groupBox", {120, 40, 121, 30}, nullptr, nullptr},
        {"label_number", "groupBox", {30, 20, 81, 30}, "连接编号：", "Connection number:"},
        {"label_name", "groupBox", {31, 40, 81, 30}, "连接名称：", "Connection Name:"},
        {"edit_number", "groupBox", {120, 20, 121, 30}, nullptr, nullptr},
        {"spin_HMInumber", "groupBox", {390, 20, 121, 30}, nullptr, nullptr},
        {"label_HMInumber", "groupBox", {299, 20, 91, 30}, "本机编号：", "Machine ID:"},
        {"combo_serialport", "groupBox", {390, 40, 120, 30}, nullptr, nullptr},
        {"label_serial", "groupBox", {300, 40, 91, 30}, "连接端口：", "Link Port:"},
        {"groupBox_2", "NewPLCCtrl", {10, 130, 561, 151}, "协议属性", "Protocol Properties:"},
        {"stopbits", "groupBox_2", {390, 20, 121, 30}, nullptr, nullptr},
        {"combo_baudrate", "groupBox_2", {120, 20, 121, 30}, nullptr, nullptr},
        {"label_check", "groupBox_2", {30, 60, 71, 30}, "检  验：", "Check:"},
        {"combo_checkType", "groupBox_2", {120, 60, 121, 30}, nullptr, nullptr},
        {"combo_databits", "groupBox_2", {120, 100, 121, 30}, nullptr, nullptr},
        {"label_bit", "groupBox_2", {30, 100, 71, 30}, "数据位：", "DataBits:"},
        {"label_stopbit", "groupBox_2", {303, 20, 71, 30}, "停止位：", "StopBits:"},
        {"label_baudrate", "groupBox_2", {30, 20, 71, 30}, "波特率：", "Baud rate:"},
        {"label_stopbit_2", "groupBox_2", {303, 60, 81, 30}, "通信方式：", "Communication mode:"},
        {"combo_rsmode", "groupBox_2", {390, 60, 121, 30}, nullptr, nullptr},
        {"pushButton_sure", "NewPLCCtrl", {330, 310, 70, 30}, "确定", "Ok"},
        {"pushButton_sure_2", "NewPLCCtrl", {490, 310, 70, 30}, "帮助", "Help"},
        {"pushButton_cancel", "NewPLCCtrl", {410, 310, 70, 30}, "取消", "Cancel"},
    };
    // Creation order is the order of the children of each parent.
    QStringList made, listed;
    // Goes inside the two group boxes only, since other widgets can have inner widgets of their
    // own, such as the line edit of a spin box, which the table does not list. The contents of a
    // box follow right after the box, as in the table.
    for (QObject *child : dialog.children())
        if (child->isWidgetType()) {
            made << child->objectName();
            for (QObject *inner : child->children())
                if (inner->isWidgetType() && (child == form.groupBox || child == form.groupBox_2))
                    made << inner->objectName();
        }
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        listed << QLatin1String(row.name);
        auto *w = dialog.findChild<QWidget *>(QLatin1String(row.name));
        // Has to stop the test here, because the lines below use the pointer.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(row.parent));
        EXPECT_EQ(w->geometry(), row.geometry);
        if (!row.chinese)
            continue;
        // A row with texts must be a group box, a push button or a label: whatever is not one of
        // the first two is read as a label without a further check.
        const QString text = QString::fromUtf8(english() ? row.english : row.chinese);
        if (auto *box = qobject_cast<QGroupBox *>(w))
            EXPECT_EQ(box->title(), text);
        else if (auto *button = qobject_cast<QPushButton *>(w))
            EXPECT_EQ(button->text(), text);
        else
            EXPECT_EQ(qobject_cast<QLabel *>(w)->text(), text);
    }
    // Catches what the loop over the rows cannot: a widget that the form has but the table lacks,
    // or one made in a different order.
    EXPECT_EQ(made, listed);

    // The items, the same in both languages, with the first current.
    QStringList ports;
    for (int i = 1; i <= 20; ++i)
        ports << QStringLiteral("COM%1").arg(i);
    struct Items { QComboBox *combo; QStringList items; };
    // The order of the items matters as much as their texts, because links store positions: moving
    // EVEN would change the meaning of every stored parity of 1.
    for (const Items &list : {Items{form.combo_serialport, ports}, Items{form.stopbits, {"1", "2"}},
                              Items{form.combo_baudrate,
                                    {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200", "187500", "230400"}},
                              Items{form.combo_checkType, {"NONE", "EVEN", "ODD"}}, Items{form.combo_databits, {"7", "8"}},
                              Items{form.combo_rsmode, {"232", "485", "422"}}}) {
        SCOPED_TRACE(list.combo->objectName().toStdString());
        QStringList shown;
        for (int i = 0; i < list.combo->count(); ++i)
            shown << list.combo->itemText(i);
        EXPECT_EQ(shown, list.items);
        EXPECT_EQ(list.combo->currentIndex(), 0);
    }
    EXPECT_EQ(form.spin_HMInumber->minimum(), 0);
    EXPECT_EQ(form.spin_HMInumber->maximum(), 255);
    EXPECT_EQ(form.spin_HMInumber->value(), 0);
    EXPECT_FALSE(form.edit_number->isEnabled());
    EXPECT_FALSE(form.edit_number->isReadOnly());
    EXPECT_EQ(form.edit_number->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(form.edit_number->text().isEmpty());
    EXPECT_EQ(form.edit_name->maxLength(), 99);
    EXPECT_TRUE(form.edit_name->text().isEmpty());
    EXPECT_EQ(form.edit_name->toolTip(), english() ? QStringLiteral("Link name cannot contain '#' number")
                                                   : QStringLiteral("链接名称中不能包含'#'号"));
    // Fills the field to its limit of 99 characters, so the key typed next has to be refused and
    // the text stays the same.
    form.edit_name->setText(QString(99, QLatin1Char('n')));
    QTest::keyClick(form.edit_name, Qt::Key_X);
    EXPECT_EQ(form.edit_name->text(), QString(99, QLatin1Char('n')));

    // A dialog that carries a name keeps it.
    QDialog named;
    // setupUi gives the dialog the form's name only when it has none, so a name set beforehand
    // stays.
    named.setObjectName(QStringLiteral("Mine"));
    Ui_NewPLCCtrl().setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("Mine"));
    // The switch reaches beyond this test, and TearDown resets g_bEnglish only, so the Chinese
    // texts are put back here for the tests that follow.
    LanguageSwitcher().applyChinese();
}

TEST_P(NewPLCCtrlTest, CancelAfterRestoreDefaultsRejects)
{
    NewPLCCtrl dialog(0, window.get());
    dialog.setConnection(window->m_pSysParameter->links[0], false);
    // Shown so that the last check means something: a dialog that was never shown would be
    // invisible anyway. Rejected is also the result a dialog starts with, so it is the closing
    // that proves Cancel worked.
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
    // isVisibleTo asks whether the label would show along with the form, so captions that are
    // hidden on purpose are skipped. The entry names the width it has and the width it needs.
    for (QLabel *label : form->findChildren<QLabel *>()) {
        if (label->isVisibleTo(form) && label->frameShape() == QFrame::NoFrame && !label->text().isEmpty()
            && label->width() < label->sizeHint().width())
            cut << QStringLiteral("%1 \"%2\" (%3 of %4 px)")
                       .arg(label->objectName(), label->text())
                       .arg(label->width())
                       .arg(label->sizeHint().width());
    }
    // Buttons are measured by their text plus 8 pixels, not by their size hint, which also counts
    // the padding of the style. On a button 70 pixels wide a text of 62 still fits, while one of
    // 63 is reported.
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
    // This test does not use the fixture, so it loads and installs the English texts itself. It
    // has to do so before the dialogs are built, as they take their texts while being set up.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/language/images/language/En.qm")));
    QCoreApplication::installTranslator(&english);
    const int previous = g_bEnglish;
    g_bEnglish = 1;
    {
        // The inner block destroys all five before the language flag and the translator are put
        // back, so none of them lives through the change of language.
        NewPLCCtrl connection(-1);
        ProtocolDlg protocol(ProtocolInfo(), -1, 1);
        QVardlg variables;
        QNewProjectWizard projectPage;
        QNewLinkWizard linkPage;
        for (QWidget *dialog : {static_cast<QWidget *>(&connection), static_cast<QWidget *>(&protocol),
                                static_cast<QWidget *>(&variables), static_cast<QWidget *>(&projectPage),
                                static_cast<QWidget *>(&linkPage)}) {
            // Widths are measured only once the window is really on screen, when its layouts have
            // been applied; before that, widgets may still have provisional sizes.
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            // As the program does when a dialog first shows: captions take the free room beside them.
            CaptionRoom::makeRoom(dialog);
            // Comparing the joined list with an empty string puts each cut text into the failure
            // message, not just the fact that there was one.
            EXPECT_EQ(cutTexts(dialog).join(QStringLiteral("; ")).toStdString(), std::string())
                << dialog->objectName().toStdString();
        }
    }
    // Puts back the value found at the start and not a fixed one, as other tests in the same
    // program read this flag.
    g_bEnglish = previous;
    QCoreApplication::removeTranslator(&english);
}
