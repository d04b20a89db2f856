// The link and device commands of the project tree on a real main window, with the dialogs
// played by a script that works their widgets.
#include "linkdialogtest.h"
#include "mytreewidget.h"
#include "newplcctrl.h"
#include "plcaddr.h"
#include "projectsysdata.h"
#include "protocoldlg.h"
#include "ui_newplcctrl.h"
#include "ui_protocoldlg.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidgetItem>

#include <functional>

namespace {

// Gives a catalogue record whose file and shown name are the same text. The line settings are
// catalogue values, not the combo box indexes a link stores, so tests must expect converted
// numbers in the link. LinkKind is 1 here; a test that needs a network driver overwrites it.
SerialDriverInfo lineDriver(const QString &name, int baud, int parity, int dataBits, int stopBits, int workMode)
{
    SerialDriverInfo d;
    d.DriverFile = name;
    d.DriverName = name;
    d.DefaultStation = 1;
    d.DefaultTimeout = 1000;
    d.DefaultMaxRwLen = 32;
    d.Baud = baud;
    d.Parity = parity;
    d.DataBits = dataBits;
    d.StopBits = stopBits;
    d.WorkMode = workMode;
    d.LinkKind = 1;
    return d;
}

// The station goes into commSetting1, the field the tests read back after the dialog's station box
// was changed. commSetting2 and commSetting3 repeat the default timeout and length of lineDriver,
// and the manufacturer is that of the one catalogue group, so the dialog can find the device's
// driver there.
ProtocolInfo device(const QString &name, int station, const QString &protocol = QStringLiteral("Quillon"))
{
    ProtocolInfo p;
    p.deviceName = name;
    p.manufacturer = QStringLiteral("MITSUBISHI");
    p.protocol = protocol;
    p.commSetting1 = station;
    p.commSetting2 = 1000;
    p.commSetting3 = 32;
    p.commSetting5 = 10;
    p.commSetting6 = 5;
    return p;
}

// Takes the device name from between a leading bracket and the last closing one. "[PLC1]D100" has
// that bracket at 5 and gives "PLC1"; "LW0" gives no name; "[PLC1]D[2]" has it at 9 and gives
// "PLC1]D[2", which is no device's name. The rename test depends on this last result.
PlcAddr address(const QString &text, int link)
{
    PlcAddr a;
    a.sText = text;
    // Narrowed to eight signed bits, so a link number above 127 would not survive; the tests use 0
    // to 2.
    a.nLinkNo = qint8(link);
    a.nAddrType = 1;
    const int bracket = text.lastIndexOf(QLatin1Char(']'));
    a.sLinkName = text.startsWith(QLatin1Char('[')) && bracket > 0 ? text.mid(1, bracket - 1) : QString();
    return a;
}

// Fixture for the tree commands. Link data and tree entries are built side by side, a test selects
// an entry and calls a command, and a dialog the command opens comes back through `dialog_runner`
// instead of waiting for a user. `play` and `answer` must therefore be set before the command is
// called, since it returns only after its dialogs are done.
class LinkCommandsTest : public LinkDialogTest
{
protected:
    void SetUp() override
    {
        // The base class supplies `window`, which everything below works on, so its set-up has to
        // come first.
        LinkDialogTest::SetUp();
        // The two drivers differ in every line setting, so a link's values show which driver they
        // were taken from.
        window->m_serialDriverCatalog = {
            {QStringLiteral("MITSUBISHI"),
             {lineDriver(QStringLiteral("Quillon"), 19200, 2, 7, 2, 1),
              lineDriver(QStringLiteral("Pellinore"), 38400, 3, 8, 1, 2)}}};
        window->m_bNoProject = false;
        // Starts as saved, so that a false value after a command shows that the command marked the
        // project.
        window->m_bSaved = true;
        // Only the first link gets a device; the second stays empty for the test of a link's first
        // device. It must be stored before the loop below, which makes the tree entries from the
        // links.
        window->m_pSysParameter->links[0].protocols = {device(QStringLiteral("PLC1"), 1)};
        for (const LinkInfo &link : std::as_const(window->m_pSysParameter->links))
            addLinkEntry(link);
        // Message boxes: recorded and answered with `answer`; other dialogs: played by `play`.
        window->dialog_runner = [this](QDialog *dialog) {
            // Message boxes are sorted out before the counter, so `dialogsRun` counts the other
            // dialogs only and the boxes are found in `warnings`.
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                warnings << box->text();
                // A real click lets the box record which button was pressed. A box without the
                // button in `answer` gets no click, and then only the returned code tells the
                // outcome.
                if (QAbstractButton *b = box->button(answer))
                    b->click();
                // Of all the answers only Ok counts as accepted; No comes back as Rejected.
                return int(answer == QMessageBox::Ok ? QDialog::Accepted : QDialog::Rejected);
            }
            ++dialogsRun;
            // With no script the dialog counts as opened and then cancelled, which the cancel test
            // uses.
            if (!play)
                return int(QDialog::Rejected);
            play(dialog);
            // The script decides the result by what it presses. One that only reads widgets leaves
            // a new dialog's result at 0, which is Rejected, so looking at a dialog changes no
            // project data.
            return dialog->result();
        };
    }

    // Adds the tree side only; the caller puts the link into `links` itself. Calls must follow the
    // order of `links`, because linkEntry(i) is taken to be the entry of links[i].
    void addLinkEntry(const LinkInfo &link)
    {
        auto *entry = new QTreeWidgetItem(window->linksBranch);
        entry->setText(0, link.name);
        for (const ProtocolInfo &p : link.protocols)
            (new QTreeWidgetItem(entry))->setText(0, p.deviceName);
        window->link_tree_items.append(entry);
    }

    QTreeWidgetItem *linkEntry(int i) const { return window->link_tree_items.at(i); }
    QStringList childTexts(QTreeWidgetItem *entry) const
    {
        QStringList texts;
        for (int i = 0; i < entry->childCount(); ++i)
            texts << entry->child(i)->text(0);
        return texts;
    }
    // The commands take no argument for their target but work on the tree's current item, so this
    // comes before each of them.
    void setCurrent(QTreeWidgetItem *entry) { window->m_projectTree->setCurrentItem(entry); }

    // Plays the device dialog: `edit` changes its widgets, then OK is pressed.
    void playProtocol(const std::function<void(ProtocolDlg &)> &edit)
    {
        // `edit` is copied into the script because the argument may be a temporary that is gone
        // when the command runs. What `edit` itself captures by reference still has to live until
        // the command returns.
        play = [edit](QDialog *dialog) {
            auto *d = qobject_cast<ProtocolDlg *>(dialog);
            // A failed assertion leaves only this lambda, not the test: OK is then not pressed and
            // the command goes on as after a cancel.
            ASSERT_NE(d, nullptr);
            edit(*d);
            // Clicks the button instead of calling accept(), so the dialog's own handling of OK
            // takes part in the test.
            QTest::mouseClick(d->ui->btn_accept, Qt::LeftButton);
        };
    }

    QMessageBox::StandardButton answer = QMessageBox::Ok;
    std::function<void(QDialog *)> play;
    int dialogsRun = 0;
};

// Each test runs twice, with parameter 0 and 1. The returned words become part of the test names,
// so they must differ and hold no spaces or signs.
INSTANTIATE_TEST_SUITE_P(Languages, LinkCommandsTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "English" : "Chinese"; });

TEST_P(LinkCommandsTest, AddingToALinkWithADeviceProposesTheNextNameAndStation)
{
    // A copy, not a reference, since the command changes the link and the old line settings are
    // compared afterwards.
    const LinkInfo before = window->m_pSysParameter->links[0];
    QString proposed;
    // No proposal is expected to be -1, so this value left over would show that the script never
    // ran.
    int station = -1;
    playProtocol([&](ProtocolDlg &d) {
        proposed = d.ui->edit_name->text();
        station = d.ui->spin_stationIndex->value();
        EXPECT_EQ(d.ui->combo_protocol->currentText(), QStringLiteral("Quillon"));
        // The manufacturer cannot be chosen once the link has a device; the new one has to share
        // it.
        EXPECT_FALSE(d.ui->combo_manu->isEnabled());
    });
    setCurrent(linkEntry(0));
    window->addProtocol();
    // The number is appended to the first device's name, not counted up in it: "PLC1" and 2, for
    // the second device, give "PLC12".
    EXPECT_EQ(proposed, QStringLiteral("PLC12"));
    EXPECT_EQ(station, 2);
    EXPECT_EQ(childTexts(linkEntry(0)), (QStringList{"PLC1", "PLC12"}));
    const LinkInfo &after = window->m_pSysParameter->links[0];
    ASSERT_EQ(after.protocols.size(), 2);
    EXPECT_EQ(after.protocols[1].deviceName, QStringLiteral("PLC12"));
    // A further device leaves the line settings as they were; the link takes them from its first
    // device.
    EXPECT_EQ(after.baudRate, before.baudRate);
    EXPECT_EQ(after.rsModeIndex, before.rsModeIndex);
    EXPECT_FALSE(window->m_bSaved);
}

TEST_P(LinkCommandsTest, TheFirstDeviceOfALinkGivesItsLineSettings)
{
    playProtocol([](ProtocolDlg &d) {
        EXPECT_EQ(d.ui->edit_name->text(), QStringLiteral("Quillon"));
        d.ui->spin_stationIndex->setValue(4); // station 1 is PLC1's on the same port
    });
    setCurrent(linkEntry(1));
    window->addProtocol();
    const LinkInfo &link = window->m_pSysParameter->links[1];
    ASSERT_EQ(link.protocols.size(), 1);
    EXPECT_EQ(link.protocols[0].protocol, QStringLiteral("Quillon"));
    // The baud rate is stored as the number itself, the others as indexes: Quillon's parity 2
    // becomes 1, its 7 data bits become 0 and its 2 stop bits become 1, while work mode 1 stays 1.
    EXPECT_EQ(link.baudRate, 19200);
    EXPECT_EQ(link.parityIndex, 1);
    EXPECT_EQ(link.dataBitsIndex, 0);
    EXPECT_EQ(link.stopBitsIndex, 1);
    EXPECT_EQ(link.rsModeIndex, 1);
    EXPECT_EQ(childTexts(linkEntry(1)), QStringList{"Quillon"});
}

// The device dialog offers the network drivers for the links named as the Ethernet kinds and
// the serial ones for every other name; a link with devices proposes the next name and station
// from its own first device, whichever place the link has, and a link of another name than the
// two serial ones from an empty record.
TEST_P(LinkCommandsTest, TheDeviceDialogsKindAndProposalFollowTheLinkEntry)
{
    // `zero` and `com1` refer into the links vector. The appends further down may move its
    // elements, so neither reference may be used after them.
    LinkInfo &zero = window->m_pSysParameter->links[0];
    zero.name = QStringLiteral("Zero");
    zero.protocols.clear();
    // takeChild hands the entry over to the caller, so it has to be deleted here. The tree then
    // matches the link, whose devices were cleared above.
    delete linkEntry(0)->takeChild(0);
    linkEntry(0)->setText(0, zero.name);
    LinkInfo &com1 = window->m_pSysParameter->links[1];
    com1.name = QStringLiteral("COM1");
    com1.protocols = {device(QStringLiteral("Q1"), 7), device(QStringLiteral("Q2"), 9)};
    linkEntry(1)->setText(0, com1.name);
    for (const ProtocolInfo &p : std::as_const(com1.protocols))
        (new QTreeWidgetItem(linkEntry(1)))->setText(0, p.deviceName);
    // Built with number 2 although it ends up at place 5, behind the three links appended in the
    // loop below.
    LinkInfo line(2, QStringLiteral("Line"));
    line.protocols = {device(QStringLiteral("D"), 4)};
    for (const QString &name : {QString::fromUtf8("以太网"), QString::fromUtf8("网络"), QStringLiteral("COM3")}) {
        // The size is read before the append, so it is the new link's own place: 2, 3 and 4 in
        // turn.
        window->m_pSysParameter->links.append(LinkInfo(window->m_pSysParameter->links.size(), name));
        addLinkEntry(window->m_pSysParameter->links.last());
    }
    window->m_pSysParameter->links.append(line);
    addLinkEntry(line);

    // The network driver is listed only where the dialog offers network drivers.
    SerialDriverInfo network = lineDriver(QStringLiteral("Netline"), 9600, 1, 8, 1, 0);
    network.LinkKind = 2;
    window->m_serialDriverCatalog[0].Drivers.append(network);

    struct Seen { QStringList drivers; bool fixed = false; QString name; int station = -1; };
    Seen seen;
    // Only reads the widgets and presses nothing, so every case ends as a cancel and the links
    // stay the same from case to case.
    play = [&seen](QDialog *dialog) {
        auto *d = qobject_cast<ProtocolDlg *>(dialog);
        ASSERT_NE(d, nullptr);
        for (int i = 0; i < d->ui->combo_protocol->count(); ++i)
            seen.drivers << d->ui->combo_protocol->itemText(i);
        seen.fixed = !d->ui->combo_manu->isEnabled();
        seen.name = d->ui->edit_name->text();
        seen.station = d->ui->spin_stationIndex->value();
    };
    const QStringList serial{QStringLiteral("Quillon"), QStringLiteral("Pellinore")};
    const QStringList net{QStringLiteral("Netline")};
    struct Case { int link; QStringList drivers; bool fixed; QString name; int station; };
    // Q13 is "Q1" with 3 appended, for a third device, and 10 is one above Q2's station 9. The
    // last link holds device D at station 4, yet it proposes "2" and station 1: an empty name with
    // 2 appended, and 0 plus 1. A station of -1 means that it is not compared.
    const Case cases[] = {
        {1, serial, true, QStringLiteral("Q13"), 10},
        {2, net, false, QStringLiteral("Netline"), -1},
        {3, net, false, QStringLiteral("Netline"), -1},
        {4, serial, false, QStringLiteral("Quillon"), -1},
        {5, serial, true, QStringLiteral("2"), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(linkEntry(c.link)->text(0).toStdString());
        // The script appends to the driver list, so without a fresh record the drivers of earlier
        // cases would still be in it.
        seen = Seen();
        const int before = dialogsRun;
        setCurrent(linkEntry(c.link));
        window->addProtocol();
        // Stops here if no dialog opened, since the comparisons below would then only look at the
        // empty record.
        ASSERT_EQ(dialogsRun, before + 1);
        EXPECT_EQ(seen.drivers, c.drivers);
        EXPECT_EQ(seen.fixed, c.fixed);
        EXPECT_EQ(seen.name, c.name);
        if (c.station >= 0) {
            EXPECT_EQ(seen.station, c.station);
        }
    }
    EXPECT_EQ(window->m_pSysParameter->links[1].protocols.size(), 2);
}

// A connection kind's text opens the link at its fixed place, whatever that link is named; a
// name that no link has and a place that holds no link open nothing. A cancelled dialog
// changes nothing; from the link entry's menu the project is marked all the same.
TEST_P(LinkCommandsTest, ConnectionKindsOpenTheLinkAtTheirPlace)
{
    for (const QString &name : {QStringLiteral("Third"), QStringLiteral("Fourth")}) {
        LinkInfo link(window->m_pSysParameter->links.size(), name);
        // Read before the append, so the port equals the link's place and no two added links share
        // one.
        link.portIndex = window->m_pSysParameter->links.size();
        window->m_pSysParameter->links.append(link);
        addLinkEntry(link);
    }
    QString shown;
    play = [&](QDialog *dialog) {
        auto *d = qobject_cast<NewPLCCtrl *>(dialog);
        ASSERT_NE(d, nullptr);
        shown = d->ui->edit_name->text();
    };
    // The text opened, and the name of the link its dialog shows (none: no dialog).
    struct Case { QString text; QString shown; };
    // Both Ethernet words lead to place 3, where "Fourth" stands. The CAN word leads to place 4,
    // which is still empty with four links. COM2 is found by its name.
    const Case cases[] = {
        {QString::fromUtf8("以太网"), QStringLiteral("Fourth")},
        {QString::fromUtf8("网络"), QStringLiteral("Fourth")},
        {QString::fromUtf8("CAN总线"), QString()},
        {QStringLiteral("COM2"), QStringLiteral("COM2")},
        {QStringLiteral("Nowhere"), QString()},
    };
    // Kept by value, so each case can be compared with the links as they were before the first
    // one.
    const QVector<LinkInfo> before = window->m_pSysParameter->links;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        shown.clear();
        const int runs = dialogsRun;
        window->m_bSaved = true;
        window->openLink(c.text);
        EXPECT_EQ(dialogsRun, runs + (c.shown.isEmpty() ? 0 : 1));
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(window->m_bSaved);
        EXPECT_TRUE(window->m_pSysParameter->links == before);
    }
    LinkInfo fifth(4, QStringLiteral("Fifth"));
    fifth.portIndex = 4;
    // Fills place 4, so the same CAN text that opened nothing now opens a dialog. No tree entry is
    // made for this link: the place is looked up in the links alone.
    window->m_pSysParameter->links.append(fifth);
    window->openLink(QString::fromUtf8("CAN总线"));
    EXPECT_EQ(shown, QStringLiteral("Fifth"));

    setCurrent(linkEntry(1));
    shown.clear();
    window->m_bSaved = true;
    window->tree_Linkproperty();
    EXPECT_EQ(shown, QStringLiteral("COM2"));
    EXPECT_FALSE(window->m_bSaved);
    EXPECT_EQ(linkEntry(1)->text(0), QStringLiteral("COM2"));
}

// A device that no link holds opens no dialog and only marks the project; an entry under a
// parent without a text does nothing at all.
TEST_P(LinkCommandsTest, ADeviceNoLinkHoldsOpensNothing)
{
    window->m_bSaved = true;
    // The first call fails on the link's name, the second on the device's name within a link that
    // exists.
    window->openProtocol(QStringLiteral("Nowhere"), QStringLiteral("PLC1"));
    window->openProtocol(QStringLiteral("COM1"), QStringLiteral("Nobody"));
    EXPECT_EQ(dialogsRun, 0);
    EXPECT_FALSE(window->m_bSaved);

    window->m_bSaved = true;
    auto *unnamed = new QTreeWidgetItem(window->linksBranch);
    auto *under = new QTreeWidgetItem(unnamed);
    // PLC1 is the name of a real device, so it is the parent's missing text alone that stops the
    // command.
    under->setText(0, QStringLiteral("PLC1"));
    setCurrent(under);
    window->openCurProtocol();
    EXPECT_EQ(dialogsRun, 0);
    EXPECT_TRUE(window->m_bSaved);
}

TEST_P(LinkCommandsTest, ACancelledDeviceDialogChangesNothingButMarksModified)
{
    setCurrent(linkEntry(0));
    window->addProtocol();
    // No script is set, so the runner counted the dialog and answered with a cancel.
    EXPECT_EQ(dialogsRun, 1);
    EXPECT_EQ(window->m_pSysParameter->links[0].protocols.size(), 1);
    EXPECT_EQ(linkEntry(0)->childCount(), 1);
    EXPECT_FALSE(window->m_bSaved);
}

// A device renamed PLC1 -> PLC9: every address that names it follows, whatever link number
// it was entered with (the compile finds a device by its name alone); those of other devices
// stay.
TEST_P(LinkCommandsTest, RenamingADeviceRewritesTheAddressesThatNameIt)
{
    window->m_pSysParameter->links[1].protocols = {device(QStringLiteral("PLC2"), 5)};
    (new QTreeWidgetItem(linkEntry(1)))->setText(0, QStringLiteral("PLC2"));
    // Made only when the window has none yet, so an existing object is neither replaced nor
    // leaked.
    if (!window->m_pProjectSysData)
        window->m_pProjectSysData = new ProjectSysData;
    ProjectSysData &data = *window->m_pProjectSysData;
    // Every address in the table below has its switch turned on here and in the next lines, so the
    // expected texts do not depend on how a switched-off address is treated.
    data.hmiStatus.bCurSceneId = data.hmiStatus.bCurRecipeId = data.hmiStatus.bCurUserLevel = true;
    data.plcControl.bCtlSceneSwitch = data.plcControl.bCtlRecipeChange = data.plcControl.bCtlRecipeWrite = true;
    data.plcControl.bCtlCurUserId = true;
    struct Case { PlcAddr *addr; QString text; int link; QString expected; };
    // Only a whole bracketed name counts: PLC10 merely begins with PLC1 and stays. "[PLC1]D7" is
    // rewritten although its link number is 2. "LW0" names no device, and "[PLC1]D[2]" stays
    // because its name is read up to the last bracket.
    const Case cases[] = {
        {&data.hmiStatus.sCurSceneAddr, QStringLiteral("[PLC1]D100"), 1, QStringLiteral("[PLC9]D100")},
        {&data.hmiStatus.sCurRecipeAddr, QStringLiteral("[PLC1]X3"), 1, QStringLiteral("[PLC9]X3")},
        {&data.hmiStatus.sCurUserLevelAddr, QStringLiteral("[PLC10]D5"), 1, QStringLiteral("[PLC10]D5")},
        {&data.plcControl.sSwitchSceneAddr, QStringLiteral("LW0"), 0, QStringLiteral("LW0")},
        {&data.plcControl.sChangeRecipeAddr, QStringLiteral("[PLC1]D[2]"), 1, QStringLiteral("[PLC1]D[2]")},
        {&data.plcControl.sWriteRecipeAddr, QStringLiteral("[PLC1]D7"), 2, QStringLiteral("[PLC9]D7")},
        {&data.plcControl.sCtlUserIdAddr, QStringLiteral("[PLC2]D8"), 2, QStringLiteral("[PLC2]D8")},
    };
    // The addresses have to be in place before the dialog runs, because the rewriting happens
    // within the command.
    for (const Case &c : cases)
        *c.addr = address(c.text, c.link);
    playProtocol([](ProtocolDlg &d) { d.ui->edit_name->setText(QStringLiteral("PLC9")); });
    setCurrent(linkEntry(0)->child(0));
    window->openCurProtocol();
    for (const Case &c : cases) {
        EXPECT_EQ(c.addr->sText, c.expected) << c.text.toStdString() << " link " << c.link;
        const bool renamed = c.expected != c.text;
        // A rewritten address must carry the new name in this field as well as in its text. For
        // the others the expected value is worked out anew by address(), so "[PLC1]D[2]" is held
        // to "PLC1]D[2".
        EXPECT_EQ(c.addr->sLinkName, renamed ? QStringLiteral("PLC9") : address(c.text, c.link).sLinkName)
            << c.text.toStdString();
    }
    EXPECT_EQ(window->m_pSysParameter->links[0].protocols[0].deviceName, QStringLiteral("PLC9"));
    EXPECT_EQ(window->m_pSysParameter->links[1].protocols[0].deviceName, QStringLiteral("PLC2"));
    EXPECT_EQ(childTexts(linkEntry(0)), QStringList{"PLC9"});
    EXPECT_EQ(childTexts(linkEntry(1)), QStringList{"PLC2"});
}

TEST_P(LinkCommandsTest, AnotherDriverForTheFirstDeviceGivesTheLinkItsLineSettings)
{
    playProtocol([](ProtocolDlg &d) {
        // Looked up by text, so the test does not depend on the driver's place in the list.
        d.ui->combo_protocol->setCurrentIndex(d.ui->combo_protocol->findText(QStringLiteral("Pellinore")));
    });
    setCurrent(linkEntry(0)->child(0));
    window->openCurProtocol();
    const LinkInfo &link = window->m_pSysParameter->links[0];
    EXPECT_EQ(link.protocols[0].protocol, QStringLiteral("Pellinore"));
    // Pellinore's values in the form a link stores: the baud rate as it is, parity 3 as index 2
    // and work mode 2 unchanged.
    EXPECT_EQ(link.baudRate, 38400);
    EXPECT_EQ(link.parityIndex, 2);
    EXPECT_EQ(link.rsModeIndex, 2);
    // The device dialog's name follows the new protocol; the tree entry follows the name.
    EXPECT_EQ(childTexts(linkEntry(0)), QStringList{link.protocols[0].deviceName});
}

TEST_P(LinkCommandsTest, DeletingADeviceRefusesTheOnlyAndCOM1sFirstAndAsksFirst)
{
    const QString only = english() ? QStringLiteral("The only protocol cannot be deleted") : QStringLiteral("唯一一条协议不能删除");
    const QString first = english() ? QStringLiteral("Can't delete the first Protocol") : QStringLiteral("第一条协议不能删除");
    const QString ask = english() ? QStringLiteral("Whether or not sure delete the Protocol") : QStringLiteral("是否确定删除协议");
    // With two devices on the first link, the refusal there can only be due to the device being
    // the first, not the only one.
    window->m_pSysParameter->links[0].protocols.append(device(QStringLiteral("PLC2"), 2));
    (new QTreeWidgetItem(linkEntry(0)))->setText(0, QStringLiteral("PLC2"));
    // A and B have different drivers, so deleting A must show in the link's baud rate.
    window->m_pSysParameter->links[1].protocols = {device(QStringLiteral("A"), 3, QStringLiteral("Pellinore")),
                                             device(QStringLiteral("B"), 4)};
    // device() fills in no line settings. They are copied from the catalogue's first driver,
    // Quillon, so that B has something to give the link when it becomes the first device.
    MainWindow::copyCatalogDriverFields(window->m_pSysParameter->links[1].protocols[1],
                                        window->m_serialDriverCatalog[0].Drivers[0]);
    for (const QString &n : {QStringLiteral("A"), QStringLiteral("B")})
        (new QTreeWidgetItem(linkEntry(1)))->setText(0, n);

    struct Case { int link; int row; QMessageBox::StandardButton answer; QStringList boxes; QStringList left; };
    // The cases build on each other and must keep their order. On the second link No leaves A and
    // B, Ok then removes A, and B is refused as the only device left. The last case removes the
    // second row of the first link, which only its first row refuses.
    const Case cases[] = {
        {0, 0, QMessageBox::Ok, {first}, {"PLC1", "PLC2"}},
        {1, 0, QMessageBox::No, {ask}, {"A", "B"}},
        {1, 0, QMessageBox::Ok, {ask}, {"B"}},
        {1, 0, QMessageBox::Ok, {only}, {"B"}},
        {0, 1, QMessageBox::Ok, {ask}, {"PLC1"}},
    };
    for (const Case &c : cases) {
        // The runner adds to this list, so it is emptied for each case to hold that case's boxes
        // alone.
        warnings.clear();
        window->m_bSaved = true;
        answer = c.answer;
        setCurrent(linkEntry(c.link)->child(c.row));
        window->delProtocol();
        EXPECT_EQ(warnings, c.boxes);
        EXPECT_EQ(childTexts(linkEntry(c.link)), c.left);
        QStringList names;
        for (const ProtocolInfo &p : std::as_const(window->m_pSysParameter->links[c.link].protocols))
            names << p.deviceName;
        EXPECT_EQ(names, c.left);
        // The project is marked only when the question was asked and answered with Ok; a refusal
        // and a No both leave it saved.
        EXPECT_EQ(window->m_bSaved, c.boxes != QStringList{ask} || c.answer != QMessageBox::Ok ? true : false)
            << c.link << c.row;
    }
    // B, now COM2's first device, gave the link the settings of its driver.
    EXPECT_EQ(window->m_pSysParameter->links[1].baudRate, 19200);
}

TEST_P(LinkCommandsTest, ANewLinkComesLastAndItsDialogRenamesAnOpenedOne)
{
    play = [](QDialog *dialog) {
        auto *d = qobject_cast<NewPLCCtrl *>(dialog);
        ASSERT_NE(d, nullptr);
        d->ui->edit_name->setText(QStringLiteral("Line3"));
        // Index 2 is the third port in the list, and the link is expected to store that same
        // number.
        d->ui->combo_serialport->setCurrentIndex(2);
        QTest::mouseClick(d->ui->pushButton_sure, Qt::LeftButton);
    };
    window->tree_newcom();
    ASSERT_EQ(window->m_pSysParameter->links.size(), 3);
    EXPECT_EQ(window->m_pSysParameter->links[2].name, QStringLiteral("Line3"));
    EXPECT_EQ(window->m_pSysParameter->links[2].portIndex, 2);
    EXPECT_EQ(window->linksBranch->child(window->linksBranch->childCount() - 1)->text(0), QStringLiteral("Line3"));
    // The window's own list of entries has to grow together with the tree, or later lookups by
    // link number would miss the new link.
    EXPECT_EQ(window->link_tree_items.size(), 3);
    EXPECT_FALSE(window->m_bSaved);

    // A double click on a link entry opens it; the accepted name renames the entry.
    play = [](QDialog *dialog) {
        auto *d = qobject_cast<NewPLCCtrl *>(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->ui->edit_name->text(), QStringLiteral("COM2"));
        d->ui->edit_name->setText(QStringLiteral("Second"));
        QTest::mouseClick(d->ui->pushButton_sure, Qt::LeftButton);
    };
    setCurrent(linkEntry(1));
    window->treeItemLDclick(linkEntry(1), 0);
    EXPECT_EQ(window->m_pSysParameter->links[1].name, QStringLiteral("Second"));
    EXPECT_EQ(linkEntry(1)->text(0), QStringLiteral("Second"));
}

TEST_P(LinkCommandsTest, ADoubleClickOnADeviceOpensItsDialog)
{
    playProtocol([](ProtocolDlg &d) { d.ui->spin_stationIndex->setValue(9); });
    setCurrent(linkEntry(0)->child(0));
    window->treeItemLDclick(linkEntry(0)->child(0), 0);
    EXPECT_EQ(dialogsRun, 1);
    // The station typed in the dialog lands in commSetting1 of the stored device.
    EXPECT_EQ(window->m_pSysParameter->links[0].protocols[0].commSetting1, 9);
    EXPECT_FALSE(window->m_bSaved);
}

TEST_P(LinkCommandsTest, DeletingAllLinksAsksAndThenRemovesLinksAndEntries)
{
    // Declined first, so the same window shows that nothing is lost before the accepted run
    // empties it.
    answer = QMessageBox::No;
    window->tree_deleteAllLink();
    EXPECT_EQ(window->m_pSysParameter->links.size(), 2);
    EXPECT_EQ(window->linksBranch->childCount(), 2);
    EXPECT_TRUE(window->m_bSaved);

    answer = QMessageBox::Ok;
    window->tree_deleteAllLink();
    EXPECT_TRUE(window->m_pSysParameter->links.isEmpty());
    EXPECT_EQ(window->linksBranch->childCount(), 0);
    // The list holds pointers to the tree's entries, so it has to be emptied when they are
    // removed.
    EXPECT_TRUE(window->link_tree_items.isEmpty());
    EXPECT_FALSE(window->m_bSaved);
}

// The links branch opens no menu from the tree; its menu's commands, where it is shown, work.
TEST_P(LinkCommandsTest, TheLinksBranchMenuOffersItsCommandsEnabled)
{
    EXPECT_EQ(window->treeMenuFor(window->linksBranch), MainWindow::NoTreeMenu);
    QMenu menu;
    // Filled directly by its kind, since the tree gives no menu for this entry.
    window->fillTreeMenu(&menu, MainWindow::LinkRootMenu);
    ASSERT_EQ(menu.actions().size(), 3);
    // The captions are expected in Chinese under both language parameters, unlike the message
    // texts of the delete test.
    EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("添加连接"));
    EXPECT_EQ(menu.actions()[1]->text(), QStringLiteral("删除全部链接"));
    EXPECT_EQ(menu.actions()[2]->text(), QStringLiteral("变量表设定"));
    for (const MainWindow::TreeMenu kind : {MainWindow::LinkRootMenu, MainWindow::LinkMenu, MainWindow::ProtocolMenu}) {
        QMenu m;
        window->fillTreeMenu(&m, kind);
        for (QAction *a : m.actions())
            EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    }
}

// Addresses read after the project was opened ask the window's own links, as they are now.
TEST_P(LinkCommandsTest, TheProtocolQueryFollowsTheLinks)
{
    // True because of PLC1, which the fixture put on the first link with the Quillon protocol.
    EXPECT_TRUE(PlcAddr::projectHasProtocol(QStringLiteral("Quillon")));
    EXPECT_FALSE(PlcAddr::projectHasProtocol(QStringLiteral("OMRON_CP1H")));
    // Written straight into the links with no command and no notice to anyone, so the query must
    // read them at the time it is asked.
    window->m_pSysParameter->links[1].protocols = {device(QStringLiteral("Om"), 2, QStringLiteral("OMRON_CP1H"))};
    EXPECT_TRUE(PlcAddr::projectHasProtocol(QStringLiteral("OMRON_CP1H")));
    // With the window gone there are no links to ask, and the query must answer false even for a
    // protocol it found before.
    window.reset();
    EXPECT_FALSE(PlcAddr::projectHasProtocol(QStringLiteral("Quillon")));
}

} // namespace

namespace {

TEST_P(LinkCommandsTest, TheLastDeviceGivesTheDefaultAddressTexts)
{
    struct Case { int kind; bool bit; QString expected; };
    window->m_pSysParameter->links[1].protocols = {device(QStringLiteral("Last"), 2)};
    // Differs from the manufacturer device() sets, so the text for kind 0 shows that it came from
    // this device and not from PLC1 on the first link.
    window->m_pSysParameter->links[1].protocols[0].manufacturer = QStringLiteral("DELTA");
    // Kind 1 gives an address on the last link's device, X0 for a bit and D0 for a word. Kind 0
    // gives the manufacturer whatever the flag, and kind 2 gives nothing.
    for (const Case &c : {Case{1, true, QStringLiteral("[Last]X0")}, Case{1, false, QStringLiteral("[Last]D0")},
                          Case{0, false, QStringLiteral("DELTA")}, Case{2, true, QString()}})
        EXPECT_EQ(window->lastProtocolAddressText(c.kind, c.bit), c.expected) << c.kind;
    // With no device left, kind 1 still gives an address with empty brackets, while kind 0 has no
    // manufacturer to name.
    for (LinkInfo &link : window->m_pSysParameter->links)
        link.protocols.clear();
    EXPECT_EQ(window->lastProtocolAddressText(1, false), QStringLiteral("[]D0"));
    EXPECT_EQ(window->lastProtocolAddressText(0, false), QString());
}

} // namespace
