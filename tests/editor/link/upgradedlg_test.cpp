// The USB firmware upgrade against the tests' panel: the file and model checks, the header's
// length and byte sum, the data, the segment end and the finish command, and where it stops.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTranslator>

#include "compilefixture.h"
#include "downloadtrd.h"
#include "fakepanel.h"
#include "upgradedlg.h"

namespace {

// Each test runs the dialog in the same way: open() builds the project window and the dialog on
// it, firmware() writes a file into the temporary folder, and start() enters its path and clicks
// the upgrade button. The outcome is then read from three places: the blocks that the FakePanel
// recorded, the texts gathered in boxes, and the status label.
class UpgradeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        oldDir = QDir::currentPath();
        // The language switch is a global, and the tests compare English texts. TearDown sets it
        // back to 0 for the tests that follow in the same process.
        g_bEnglish = 1;
    }
    void TearDown() override
    {
        // The window goes while its project folder still exists: dir is removed only when the test
        // object itself is destroyed, after TearDown. By then the working directory is back
        // outside that folder.
        fixture.reset();
        QDir::setCurrent(oldDir);
        g_bEnglish = 0;
    }
    // A project whose panel model is of the given family, reports code 5 and takes
    // "Tolvane043.bin".
    UpGradeDlg *open(int kind)
    {
        // The assignment builds the new fixture before it destroys an old one. A test that opens
        // several dialogs therefore calls fixture.reset() between them, so that two windows never
        // exist at once.
        fixture = std::make_unique<CompileFixture>(kind, dir.path());
        // A reference, so the code and file name set below land in the window's own map, where the
        // dialog's model check finds them.
        ModelParam &m = fixture->window->m_modelParamMap[QStringLiteral("TestPanel")];
        m.Device = 5;
        m.fbottomFile = QStringLiteral("Tolvane043.bin");
        dialog = new UpGradeDlg(fixture->window.get());
        // Keeps the pause between connection attempts at one millisecond, so the case without a
        // panel ends quickly.
        dialog->usbLink()->setConnectPassDelayMs(1);
        // Stands in for running a box: it keeps the text of a message box and answers 0 at once,
        // so no test waits for a click.
        dialog->runBox = [this](QWidget *w) {
            if (auto *b = qobject_cast<QMessageBox *>(w))
                boxes << b->text();
            return 0;
        };
        return dialog;
    }
    // Opening for writing truncates, so a second call with the same name replaces the file. The
    // QFile closes as the function returns, so all bytes are on disk before the dialog reads them.
    QString firmware(const char *name, const QByteArray &bytes)
    {
        const QString path = dir.path() + QLatin1Char('/') + QLatin1String(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    QString status() { return dialog->findChild<QLabel *>(QStringLiteral("label"))->text(); }
    // The upgrade runs inside click(): when start() returns it has ended, and tests check the
    // result without waiting.
    void start(const QString &path)
    {
        dialog->findChild<QLineEdit *>(QStringLiteral("EditFileName"))->setText(path);
        dialog->findChild<QPushButton *>(QStringLiteral("UpGradeBtn"))->click();
    }

    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<CompileFixture> fixture;
    // TearDown does not touch this pointer, so a test may delete the dialog itself and leave the
    // pointer as it is.
    UpGradeDlg *dialog = nullptr;
    QStringList boxes;
};

} // namespace

TEST_F(UpgradeTest, AFirmwareFileGoesWithItsLengthAndSumThenTheEnd)
{
    FakePanel panel(0);
    panel.modelCode = 5;
    open(0);
    // The sum takes bytes as unsigned: 1 + 2 + 255 = 258, which is 0x0102. Read as signed, FF
    // would count as -1 and the sum would be 2.
    start(firmware("Tolvane043.bin", QByteArray("\x01\x02\xFF", 3)));
    EXPECT_EQ(status(), QStringLiteral("upgrade successful"));
    // In the header the length stands at offset 4 and the sum at offset 8, both with the low byte
    // first: 03 00 00 00 for three bytes, 02 01 for 258. The data block is listed by its byte
    // count and sum.
    EXPECT_EQ(panel.transcript(), (QStringList{QStringLiteral("31"), QStringLiteral("69 00 00 00 03 00 00 00 02 01"),
                                               QStringLiteral("data 3 258"), QStringLiteral("35"), QStringLiteral("6A")}));
    // An upgrade leaves the full file path here, while the browse button stores only the folder.
    EXPECT_EQ(fixture->window->m_sUpgradePath, dir.path() + QStringLiteral("/Tolvane043.bin"));

    // An empty file: length and sum 0, no data, then the two closing blocks.
    panel.writes.clear();
    start(firmware("Tolvane043.bin", QByteArray()));
    // The transcript leaves out the zeros at the end of a block, so a header whose length and sum
    // are both 0 reads as 69 alone.
    EXPECT_EQ(panel.transcript(),
              (QStringList{QStringLiteral("31"), QStringLiteral("69"), QStringLiteral("35"), QStringLiteral("6A")}));
}

TEST_F(UpgradeTest, WhatStopsAnUpgrade)
{
    // Each row changes one condition of an upgrade and gives the message box, the status text and
    // the number of blocks expected from it. An empty box text means that no box may appear.
    struct Case {
        const char *what;
        int kind;
        const char *file;
        int panelCode;
        // -1 stands for a panel that never connects.
        int connectFailures;
        // Index of the block the panel refuses, counted from 0: handshake 0, header 1, data 2,
        // segment end 3, finish 4. With -1 none is refused.
        int failWrite;
        QString box;
        QString statusText;
        // A refused block is counted too, so a refusal at index 2 gives 3 writes. The suffix is
        // checked before anything is sent (0 writes), the model code and the file name only after
        // the handshake (1 write).
        int writes;
    } cases[] = {
        {"suffix in capitals", 0, "Tolvane043.BIN", 5, 0, -1,
         QStringLiteral("Please click the Browse button to select the file to upgrade"), QString(), 0},
        {"no panel", 0, "Tolvane043.bin", 5, -1, -1, QString(), QStringLiteral("device not connected"), 0},
        {"another model's code", 0, "Tolvane043.bin", 6, 0, -1,
         QStringLiteral("The upgrade file does not match the current device model!"), QString(), 1},
        {"another file name", 2, "Tolvane070.bin", 5, 0, -1,
         QStringLiteral("The upgrade file does not match the current device model!"), QString(), 1},
        // The first family's name test looks for the model name in the file name.
        {"model name in the file name", 1, "fw_TestPanel_v2.bin", 5, 0, -1, QString(), QStringLiteral("upgrade successful"), 5},
        {"data refused", 0, "Tolvane043.bin", 5, 0, 2, QString(), QStringLiteral("upgrade failed"), 3},
        {"finish refused", 0, "Tolvane043.bin", 5, 0, 4, QString(), QStringLiteral("upgrade failed"), 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The panel and the project get the same family. Declared inside the loop, the panel
        // outlives the dialog and window deleted at the end of the round.
        FakePanel panel(c.kind);
        panel.modelCode = c.panelCode;
        panel.connectFailures = c.connectFailures;
        panel.failWriteIndex = c.failWrite;
        open(c.kind);
        // Four bytes fit into one data block, so a complete upgrade makes 5 writes.
        start(firmware(c.file, QByteArray(4, 7)));
        EXPECT_EQ(boxes, c.box.isEmpty() ? QStringList() : QStringList{c.box});
        EXPECT_EQ(status(), c.statusText);
        EXPECT_EQ(panel.writes.size(), c.writes);
        // The list belongs to the test object and would otherwise carry this round's box into the
        // next comparison.
        boxes.clear();
        // The dialog was built on the fixture's window, so it goes first.
        delete dialog;
        fixture.reset();
    }
}

// A start request that reaches the dialog while an upgrade runs shows the busy box and sends
// nothing; the running upgrade goes on to its end, and the next request starts anew.
TEST_F(UpgradeTest, ASecondStartWhileAnUpgradeRunsShowsTheBusyBoxAndStartsNothing)
{
    FakePanel panel(0);
    panel.modelCode = 5;
    open(0);
    const QString path = firmware("Tolvane043.bin", QByteArray(4, 7));
    int requestsDuringUpgrade = 0;
    // The hook runs inside the first upgrade, so this click arrives while start() is still on the
    // stack. The counter is raised only at index 1 and lets the click through once.
    panel.afterWrite = [&](int index) {
        // After the header: the file's checksum has been computed.
        if (index == 1 && requestsDuringUpgrade++ == 0)
            dialog->findChild<QPushButton *>(QStringLiteral("UpGradeBtn"))->click();
    };
    start(path);
    EXPECT_EQ(boxes, QStringList{QString::fromUtf8("The software is being upgraded .....Waiting\xef\xbc\x81")});
    // Four bytes of 7 add up to 28, hence 1C. A single sequence shows that the second click put no
    // block between those of the first.
    EXPECT_EQ(panel.transcript(), (QStringList{QStringLiteral("31"), QStringLiteral("69 00 00 00 04 00 00 00 1C"),
                                               QStringLiteral("data 4 28"), QStringLiteral("35"), QStringLiteral("6A")}));
    EXPECT_EQ(status(), QStringLiteral("upgrade successful"));
    boxes.clear();
    panel.writes.clear();
    panel.afterWrite = nullptr;
    // All five blocks again and no box: the busy state ended with the first upgrade.
    start(path);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(panel.writes.size(), 5);
}

// Past the model check a file that cannot be read sends nothing more and shows nothing.
TEST_F(UpgradeTest, AFileThatCannotBeReadSendsNothingAfterTheHandshake)
{
    FakePanel panel(0);
    panel.modelCode = 5;
    open(0);
    start(dir.path() + QStringLiteral("/Tolvane043.bin")); // never written
    EXPECT_TRUE(status().isEmpty());
    EXPECT_TRUE(boxes.isEmpty());
    // The name check needs only the path and the panel's code matches, so the handshake has
    // already gone out when reading the file fails.
    EXPECT_EQ(panel.transcript(), QStringList{QStringLiteral("31")});
}

// The folder is remembered in the window, not in the dialog: browsing writes it to m_sUpgradePath,
// and a second dialog on the same window starts from it.
TEST_F(UpgradeTest, OpensOnTheLastFolderWithUsbChosen)
{
    open(0);
    EXPECT_EQ(dialog->size(), QSize(594, 300));
    EXPECT_TRUE(dialog->findChild<QRadioButton *>(QStringLiteral("USB_radioButton"))->isChecked());
    EXPECT_TRUE(dialog->findChild<QRadioButton *>(QStringLiteral("Serial_radioButton_2"))->isEnabled());
    EXPECT_TRUE(dialog->findChild<QLineEdit *>(QStringLiteral("EditFileName"))->text().endsWith(QStringLiteral("/Firmware/")));
    // Replaces the file dialog. The fw folder is never created, as browsing only takes over the
    // path.
    dialog->chooseFile = [this](const QString &) { return dir.path() + QStringLiteral("/fw/Tolvane043.bin"); };
    dialog->findChild<QPushButton *>(QStringLiteral("FilePathBTN"))->click();
    // The path is cut after its last slash, so the file name is dropped and the slash stays.
    EXPECT_EQ(fixture->window->m_sUpgradePath, dir.path() + QStringLiteral("/fw/"));
    // A cancelled file dialog changes neither the field nor the remembered folder.
    const QString shown = dialog->findChild<QLineEdit *>(QStringLiteral("EditFileName"))->text();
    dialog->chooseFile = [](const QString &) { return QString(); };
    dialog->findChild<QPushButton *>(QStringLiteral("FilePathBTN"))->click();
    EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("EditFileName"))->text(), shown);
    EXPECT_EQ(fixture->window->m_sUpgradePath, dir.path() + QStringLiteral("/fw/"));
    delete dialog;
    dialog = new UpGradeDlg(fixture->window.get());
    EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("EditFileName"))->text(), dir.path() + QStringLiteral("/fw/"));
    delete dialog;
}

// In English the dialog's texts are the form's English ones and each fits its place; in
// Chinese the form's places stand as they are.
TEST_F(UpgradeTest, TextsFitTheirPlacesInBothLanguages)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/language/images/language/En.qm")));
    for (int language : {1, 0}) {
        SCOPED_TRACE(language);
        g_bEnglish = language;
        // Installed before open(), because the dialog must find the translator when it sets its
        // texts.
        if (language)
            QCoreApplication::installTranslator(&english);
        open(0);
        // Needed for the loop below, which skips whatever isVisible() reports as hidden; in a
        // dialog not shown that would be every widget.
        dialog->show();
        if (language) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Upgrade"));
            EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("label_2"))->text(), QStringLiteral("Upgrade Path:"));
            EXPECT_EQ(dialog->findChild<QRadioButton *>(QStringLiteral("USB_radioButton"))->text(),
                      QStringLiteral("USB DownLoad"));
            EXPECT_EQ(dialog->findChild<QPushButton *>(QStringLiteral("UpGradeBtn"))->text(),
                      QStringLiteral("Start Upgrade"));
        } else {
            EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("EditFileName"))->geometry(), QRect(90, 30, 401, 20));
            EXPECT_EQ(dialog->findChild<QPushButton *>(QStringLiteral("FilePathBTN"))->geometry(), QRect(500, 30, 71, 23));
        }
        for (QWidget *w : dialog->findChildren<QWidget *>()) {
            if (!w->isVisible() || !(qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)))
                continue;
            auto *label = qobject_cast<QLabel *>(w);
            // A wrapping label makes room by height, so it is measured at its present width; the
            // other texts must fit on one line.
            if (label && label->wordWrap())
                EXPECT_GE(w->height(), label->heightForWidth(w->width())) << w->objectName().toStdString();
            else
                EXPECT_GE(w->width(), UpGradeDlg::widthForText(w)) << w->objectName().toStdString();
        }
        // Nothing overlaps on the path's row.
        const QRect label = dialog->findChild<QLabel *>(QStringLiteral("label_2"))->geometry();
        const QRect edit = dialog->findChild<QLineEdit *>(QStringLiteral("EditFileName"))->geometry();
        const QRect button = dialog->findChild<QPushButton *>(QStringLiteral("FilePathBTN"))->geometry();
        // QRect::right() is left + width - 1. In Chinese the path field ends at 90 + 401 - 1 =
        // 490, left of the button at 500.
        EXPECT_LE(label.right(), edit.left());
        EXPECT_LE(edit.right(), button.left());
        // In the Chinese round the translator is not installed, and removing it then has no
        // effect.
        QCoreApplication::removeTranslator(&english);
        delete dialog;
        fixture.reset();
    }
}

namespace {

// The dialog's meta-object holds its two signals and its four slots, in their order, and the
// radio buttons' slots are what their clicks reach: the serial one shows the port list with
// COM1 current, the USB one hides it again, and nothing else changes.
TEST_F(UpgradeTest, TheRadioButtonsSlotsShowAndHideThePortList)
{
    const QMetaObject &meta = UpGradeDlg::staticMetaObject;
    EXPECT_GE(meta.indexOfSignal("information(QString)"), 0);
    EXPECT_GE(meta.indexOfSignal("signalProgress(int)"), 0);
    const char *names[] = {"on_UpGradeBtn_clicked()", "on_FilePathBTN_clicked()", "on_USB_radioButton_click()",
                           "on_Serial_radioButton_2_click()"};
    // indexOfSlot() gives -1 for an unknown slot, so starting at -1 checks with one comparison
    // that each slot exists and follows the one before.
    int previous = -1;
    for (const char *slot : names) {
        const int index = meta.indexOfSlot(slot);
        EXPECT_GT(index, previous) << slot;
        previous = index;
    }

    open(0);
    auto *serial = dialog->findChild<QRadioButton *>(QStringLiteral("Serial_radioButton_2"));
    auto *usb = dialog->findChild<QRadioButton *>(QStringLiteral("USB_radioButton"));
    auto *ports = dialog->findChild<QComboBox *>(QStringLiteral("Serial_comboBox"));
    auto *caption = dialog->findChild<QLabel *>(QStringLiteral("Serial_label_3"));
    const QString path = dialog->findChild<QLineEdit *>(QStringLiteral("EditFileName"))->text();
    // The dialog is never shown here, so isVisible() would be false throughout; isVisibleTo()
    // tells whether the widget would appear along with the dialog.
    EXPECT_FALSE(ports->isVisibleTo(dialog));
    EXPECT_FALSE(caption->isVisibleTo(dialog));
    QMetaObject::invokeMethod(dialog, "on_Serial_radioButton_2_click");
    EXPECT_TRUE(ports->isVisibleTo(dialog));
    EXPECT_TRUE(caption->isVisibleTo(dialog));
    QMetaObject::invokeMethod(dialog, "on_USB_radioButton_click");
    EXPECT_FALSE(ports->isVisibleTo(dialog));
    // click is not a signal of QRadioButton, so Qt's connection by slot name cannot serve the two
    // _click slots. Real clicks show that they are connected all the same.
    serial->click();
    EXPECT_TRUE(serial->isChecked());
    EXPECT_TRUE(ports->isVisibleTo(dialog));
    EXPECT_EQ(ports->currentText(), QStringLiteral("COM1"));
    EXPECT_EQ(ports->count(), 20);
    EXPECT_EQ(ports->itemText(19), QStringLiteral("COM20"));
    // The item data counts from 0: COM20 is item 19 and carries 19.
    EXPECT_EQ(ports->itemData(19).toInt(), 19);
    usb->click();
    EXPECT_FALSE(ports->isVisibleTo(dialog));
    EXPECT_FALSE(caption->isVisibleTo(dialog));
    EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("EditFileName"))->text(), path);
    EXPECT_TRUE(status().isEmpty());
    delete dialog;
}

} // namespace
