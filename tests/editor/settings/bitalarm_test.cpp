// The bit alarm dialog driven as a user would, and what it stores read by the alarm compile.
#include "bitalarmdialog.h"
#include "../address/projectlinks.h"
#include "addresscompiler.h"
#include "plcdialogtest.h"
#include "projectsysdata.h"
#include "systemcompilefake.h"
#include "systemdatacompiler.h"
#include "tvndrawscene.h"
#include "ui_bitalarmdialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {

class BitAlarmTest : public PlcDialogTest
{
protected:
    void SetUp() override
    {
        PlcDialogTest::SetUp();
        window->m_pSysParameter->model.languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
        for (const char *name : {"Main", "Second"}) {
            scenes.emplace_back(new TvnDrawScene);
            scenes.back()->m_sName = QLatin1String(name);
            window->m_sceneList.append(scenes.back().get());
        }
    }
    void TearDown() override
    {
        window->m_sceneList.clear();
        PlcDialogTest::TearDown();
    }

    // A zone of `rows` rows stored for `languages` languages, messages "r<row>l<language>".
    static BitAlarmZone zone(int rows, int languages)
    {
        BitAlarmZone z;
        z.sReadAddr.setDefault(false);
        z.sReadAddr.sText = QStringLiteral("LB0");
        z.nReadLen = rows;
        z.nLanCount = languages;
        z.nCurLan = languages - 1;
        z.sJumpScreens.clear();
        z.sBackScreens.clear();
        z.messages.clear();
        for (int r = 0; r < rows; ++r) {
            z.sJumpScreens << QStringLiteral("Main");
            z.sBackScreens << QStringLiteral("未使用");
            for (int l = 0; l < languages; ++l)
                z.messages << BitAlarmMessage{r != 1, QStringLiteral("r%1l%2").arg(r).arg(l)};
        }
        return z;
    }

    static QStringList column(const BitAlarmDialog &d, int c)
    {
        QStringList texts;
        for (int r = 0; r < d.ui->BitAlarmTable->rowCount(); ++r)
            texts << (d.ui->BitAlarmTable->item(r, c) ? d.ui->BitAlarmTable->item(r, c)->text() : QString("-"));
        return texts;
    }

    static void typeMessage(BitAlarmDialog &d, int row, const QString &text)
    {
        d.ui->BitAlarmTable->setCurrentCell(row, 2);
        d.ui->sMessage->clear();
        QTest::keyClicks(d.ui->sMessage, text);
    }

    std::vector<std::unique_ptr<TvnDrawScene>> scenes;
};

INSTANTIATE_TEST_SUITE_P(Languages, BitAlarmTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "English" : "Chinese"; });

TEST_P(BitAlarmTest, TheFormCarriesItsObjectsItemsAndRanges)
{
    QDialog bare;
    Ui_BitAlarmDialog form;
    form.setupUi(&bare);
    EXPECT_EQ(bare.objectName(), QStringLiteral("BitAlarmDialog"));
    EXPECT_EQ(bare.size(), QSize(891, 484));
    EXPECT_EQ(bare.windowTitle(), english() ? QStringLiteral("MulBit address alarm") : QStringLiteral("数位地址报警"));
    const QStringList types = english() ? QStringList{"Bits", "Bits of word", "value of word"}
                                        : QStringList{"连续位", "连续字的位", "字的值"};
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(form.nAlarmType->count(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(form.nAlarmType->itemText(i), types[i]);
        ASSERT_EQ(form.nJumpScreen->count(), 1);
        ASSERT_EQ(form.nBackScreen->count(), 1);
        EXPECT_EQ(form.nJumpScreen->itemText(0), english() ? QStringLiteral("No Use") : QStringLiteral("未使用"));
        form.retranslateUi(&bare);
    }
    EXPECT_EQ(form.nReadLen->count(), 0);
    EXPECT_EQ(form.lanCombox->count(), 0);
    EXPECT_EQ(form.nScanTime->minimum(), 1);
    EXPECT_EQ(form.nScanTime->maximum(), 3600);
    EXPECT_EQ(form.BitAlarmTable->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(form.sMessageType->isReadOnly());
    EXPECT_EQ(form.upload->styleSheet(), QString::fromUtf8("font: 10pt \"宋体\";"));
    EXPECT_EQ(form.label_9->text(), english() ? QString::fromUtf8("Bit：") : QStringLiteral("位    号："));
    EXPECT_EQ(form.label_8->text(), english() ? QStringLiteral("Word:") : QStringLiteral("报警消息："));
    EXPECT_TRUE(form.pushButton_addrBegin->isFlat());
}

// The zone stored for fewer, as many and more languages than the project has: it is stored again
// for the project's two languages, the messages of a language the project no longer has gone.
TEST_P(BitAlarmTest, StoredLanguagesAreReconciledWithTheProjects)
{
    const struct { int stored; QStringList shownInLanguage1; int curLanAfterOpen; } cases[] = {
        {1, {"", "", ""}, 0},
        {2, {"r0l1", "r1l1", "r2l1"}, 1},
        {3, {"r0l1", "r1l1", "r2l1"}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        BitAlarmZone z = zone(3, c.stored);
        BitAlarmDialog d(window.get(), &z);
        EXPECT_EQ(z.nCurLan, c.curLanAfterOpen);
        EXPECT_EQ(d.ui->lanCombox->currentIndex(), c.curLanAfterOpen);
        EXPECT_EQ(column(d, 2), (QStringList{"r0l" + QString::number(c.curLanAfterOpen),
                                             "r1l" + QString::number(c.curLanAfterOpen),
                                             "r2l" + QString::number(c.curLanAfterOpen)}));
        d.ui->lanCombox->setCurrentIndex(1);
        EXPECT_EQ(column(d, 2), c.shownInLanguage1);
        d.accept();
        EXPECT_EQ(z.nLanCount, 2);
        EXPECT_EQ(z.nCurLan, 1);
        ASSERT_EQ(z.messages.size(), 3 * 2);
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(z.messages[r * 2].sMessage, QStringLiteral("r%1l0").arg(r));
            EXPECT_EQ(z.messages[r * 2 + 1].sMessage, c.shownInLanguage1[r]);
        }
    }
}

TEST_P(BitAlarmTest, AShrinkIsConfirmedOrCancelledAndGrowingAddsTickedEmptyRows)
{
    BitAlarmZone z = zone(5, 2);
    BitAlarmDialog d(window.get(), &z);
    answer = QMessageBox::Cancel;
    d.ui->nReadLen->setCurrentIndex(2);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0], pickText("减小报警区大小将会导致丢失一些报警定义",
                                    "Reduce the alarm zone size will lead to lose some alarm definition"));
    EXPECT_EQ(d.ui->nReadLen->currentIndex(), 5);
    EXPECT_EQ(d.ui->BitAlarmTable->rowCount(), 5);
    answer = QMessageBox::Ok;
    d.ui->nReadLen->setCurrentIndex(2);
    EXPECT_EQ(d.ui->BitAlarmTable->rowCount(), 2);
    d.ui->nReadLen->setCurrentIndex(4);
    EXPECT_EQ(warnings.size(), 2);
    EXPECT_EQ(column(d, 2), (QStringList{"r0l1", "r1l1", "", ""}));
    EXPECT_EQ(column(d, 0), (QStringList{"LB0", "LB1", "LB2", "LB3"}));
    EXPECT_EQ(d.ui->BitAlarmTable->item(3, 1)->checkState(), Qt::Checked);
    EXPECT_EQ(column(d, 3)[3], d.ui->nJumpScreen->itemText(0));
    d.accept();
    ASSERT_EQ(z.messages.size(), 8);
    EXPECT_EQ(z.messages[6].sMessage, QString());
    EXPECT_TRUE(z.messages[6].bUse);
    EXPECT_EQ(z.sJumpScreens.size(), 4);
}

TEST_P(BitAlarmTest, RowLabelsFollowTheAlarmType)
{
    BitAlarmZone z = zone(3, 2);
    z.sReadAddr.sText = QStringLiteral("LB10");
    z.sReadAddr.sNumber = QStringLiteral("10");
    BitAlarmDialog d(window.get(), &z);
    EXPECT_EQ(column(d, 0), (QStringList{"LB10", "LB11", "LB12"}));
    answer = QMessageBox::Cancel;
    d.ui->nAlarmType->setCurrentIndex(1);
    EXPECT_EQ(d.ui->nAlarmType->currentIndex(), 0);
    EXPECT_EQ(d.ui->sReadAddr->text(), QStringLiteral("LB10"));
    answer = QMessageBox::Ok;
    for (int type : {1, 2}) {
        d.ui->nAlarmType->setCurrentIndex(type);
        EXPECT_EQ(column(d, 0), (QStringList{"0", "1", "2"}));
        EXPECT_EQ(d.ui->sReadAddr->text(), QStringLiteral("LW0"));
        EXPECT_EQ(d.ui->BitAlarmTable->horizontalHeaderItem(0)->text(),
                  type == 1 ? pickText("位号", "BitNum") : pickText("值", "Value"));
    }
    EXPECT_EQ(warnings, (QStringList{3, pickText("是否更改当前报警类型", "Whether to change the current alarm type")}));
    // Messages and ticks stay; a word address is now what OK wants.
    EXPECT_EQ(column(d, 2), (QStringList{"r0l1", "r1l1", "r2l1"}));
    d.ui->sReadAddr->setText(QStringLiteral("LB0"));
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(z.BitAlarmType, 0);
    d.ui->sReadAddr->setText(QStringLiteral("LW4"));
    d.accept();
    EXPECT_EQ(z.BitAlarmType, 2);
    EXPECT_EQ(z.sReadAddr.sText, QStringLiteral("LW4"));
}

// The rows name the working address: a typed read address relabels nothing (a wrong text
// neither) until OK reads it into the zone; the dialog opened again names its rows from it.
// Column 0 names the read address and the bits after it also for a PLC's read address: the
// rows of [Tessmar]X20 are the device's own next bits, as the address library counts them.
TEST_P(BitAlarmTest, RowLabelsOfAPlcReadAddressNameItsBits)
{
    window->m_pSysParameter->links[0].protocols.append(
        testDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 1));
    BitAlarmZone z = zone(3, 2);
    {
        BitAlarmDialog d(window.get(), &z);
        d.ui->sReadAddr->setText(QStringLiteral("[Tessmar]X20"));
        d.accept();
        ASSERT_EQ(d.result(), QDialog::Accepted) << warnings.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(z.sReadAddr.sText, QStringLiteral("[Tessmar]X20"));
    }
    QStringList expected{z.sReadAddr.sText};
    for (const PlcAddr &next : sequentialPlcAddrs(window->m_pSysParameter->links, z.sReadAddr, 1, 2))
        expected << next.sText;
    BitAlarmDialog again(window.get(), &z);
    EXPECT_EQ(column(again, 0), expected);
    for (const QString &label : column(again, 0))
        EXPECT_TRUE(label.startsWith(QLatin1String("[Tessmar]X"))) << label.toStdString();
}

TEST_P(BitAlarmTest, RowLabelsNameTheWorkingAddressNotTheTypedText)
{
    BitAlarmZone z = zone(3, 2);
    {
        BitAlarmDialog d(window.get(), &z);
        EXPECT_EQ(column(d, 0), (QStringList{"LB0", "LB1", "LB2"}));
        d.ui->sReadAddr->clear();
        QTest::keyClicks(d.ui->sReadAddr, QStringLiteral("LB100"));
        EXPECT_EQ(column(d, 0), (QStringList{"LB0", "LB1", "LB2"}));
        d.ui->sReadAddr->setText(QStringLiteral("LB1x"));
        EXPECT_EQ(column(d, 0), (QStringList{"LB0", "LB1", "LB2"}));
        d.ui->sReadAddr->setText(QStringLiteral("LB20"));
        answer = QMessageBox::Ok;
        d.ui->nReadLen->setCurrentIndex(4);
        EXPECT_EQ(column(d, 0), (QStringList{"LB0", "LB1", "LB2", "LB3"}));
        d.accept();
        EXPECT_EQ(z.sReadAddr.sText, QStringLiteral("LB20"));
    }
    BitAlarmDialog again(window.get(), &z);
    EXPECT_EQ(column(again, 0), (QStringList{"LB20", "LB21", "LB22", "LB23"}));
}

// Return presses OK, the dialog's default button, whether the message field or the table has
// the focus: the dialog closes accepted and the zone holds the message typed. The table's cells
// take no edits of their own: keys typed on it change no message.
TEST_P(BitAlarmTest, ReturnPressesOkAndKeysOnTheTableEditNoCell)
{
    for (const bool onTable : {false, true}) {
        SCOPED_TRACE(onTable ? "table" : "message");
        BitAlarmZone z = zone(3, 2);
        BitAlarmDialog d(window.get(), &z);
        d.show();
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QTableWidget *table = d.ui->BitAlarmTable;
        table->setCurrentCell(1, 2);
        ASSERT_EQ(QApplication::focusWidget(), d.ui->sMessage);
        QTest::keyClick(d.ui->sMessage, Qt::Key_End);
        QTest::keyClicks(d.ui->sMessage, QStringLiteral(" again"));
        EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("r1l1 again"));
        QWidget *target = d.ui->sMessage;
        if (onTable) {
            table->setFocus();
            QTest::keyClicks(table, QStringLiteral("xy"));
            EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("r1l1 again"));
            EXPECT_EQ(d.ui->sMessage->text(), QStringLiteral("r1l1 again"));
            EXPECT_EQ(QApplication::focusWidget(), table);
            target = table;
        }
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(z.messages[1 * 2 + 1].sMessage, QStringLiteral("r1l1 again"));
    }
}

// A tick edited with the second language selected reaches the first language's entries that
// the alarm compile reads; messages stay per language. The stored not-used text of the other
// editor language is no item of the list: the list shows none, the row keeps the text, and it
// compiles as no screen.
TEST_P(BitAlarmTest, EditsInTheSecondLanguageReachTheCompiledAlarms)
{
    BitAlarmZone z = zone(3, 2);
    z.nCurLan = 0;
    z.sBackScreens[0] = QStringLiteral("No Use");
    z.sBackScreens[2] = QStringLiteral("Second");
    {
        BitAlarmDialog d(window.get(), &z);
        d.ui->lanCombox->setCurrentIndex(1);
        d.ui->BitAlarmTable->item(0, 1)->setCheckState(Qt::Unchecked);
        d.ui->BitAlarmTable->item(1, 1)->setCheckState(Qt::Checked);
        typeMessage(d, 2, QStringLiteral("hot"));
        d.ui->BitAlarmTable->setCurrentCell(0, 0);
        EXPECT_EQ(d.ui->nBackScreen->currentIndex(), english() ? 0 : -1);
        EXPECT_EQ(column(d, 4)[0], QStringLiteral("No Use"));
        d.ui->BitAlarmTable->setCurrentCell(1, 0);
        d.ui->nJumpScreen->setCurrentIndex(2);
        d.accept();
    }
    ASSERT_EQ(z.messages.size(), 6);
    EXPECT_FALSE(z.messages[0].bUse);
    EXPECT_FALSE(z.messages[1].bUse);
    EXPECT_TRUE(z.messages[2].bUse);
    EXPECT_TRUE(z.messages[3].bUse);
    EXPECT_EQ(z.messages[4].sMessage, QStringLiteral("r2l0"));
    EXPECT_EQ(z.messages[5].sMessage, QStringLiteral("hot"));
    EXPECT_EQ(z.sJumpScreens[1], QStringLiteral("Second"));
    EXPECT_EQ(z.sBackScreens[0], QStringLiteral("No Use"));

    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("compile")));
    {
        SystemCompileFake fake;
        fake.addScene(QStringLiteral("Main"));
        fake.addScene(QStringLiteral("Second"));
        fake.data.sFirstScene = fake.data.sScreensaver = fake.data.sThirdScene = QStringLiteral("Main");
        fake.data.bitAlarm = z;
        SystemDataCompiler compiler(&fake, dir.path());
        compiler.compileSystemData();
    }
    QFile para(dir.filePath(QStringLiteral("compile/AlarmPara.dat")));
    ASSERT_TRUE(para.open(QIODevice::ReadOnly));
    const QByteArray bytes = para.readAll();
    ASSERT_GE(bytes.size(), 44 + 76 * 3);
    const auto entry = [&](int a, int offset) { return quint8(bytes[44 + 76 * a + offset]); };
    const auto u16 = [&](int a, int offset) { return quint16(entry(a, offset) | entry(a, offset + 1) << 8); };
    EXPECT_EQ(entry(0, 0), 0);
    EXPECT_EQ(entry(1, 0), 1);
    EXPECT_EQ(u16(0, 4), 0xFFFF); // "No Use" is no screen
    EXPECT_EQ(u16(1, 2), 1);      // Second
    EXPECT_EQ(u16(2, 4), 1);
}

TEST_P(BitAlarmTest, ANewProjectOpensEmptyAndCancelWritesNothingButTheFirstEntry)
{
    ProjectSysData data;
    BitAlarmZone &z = data.bitAlarm;
    const BitAlarmZone before = z;
    {
        BitAlarmDialog d(window.get(), &z);
        EXPECT_EQ(d.ui->BitAlarmTable->rowCount(), 0);
        EXPECT_EQ(d.ui->nReadLen->count(), 512);
        EXPECT_EQ(d.ui->nJumpScreen->count(), 3);
        QTest::keyClicks(d.ui->sMessage, QStringLiteral("x"));
        d.reject();
    }
    ASSERT_EQ(z.messages.size(), 1);
    EXPECT_TRUE(z.messages[0].bUse);
    EXPECT_EQ(z.nLanCount, before.nLanCount);
    EXPECT_EQ(z.nReadLen, 0);
    {
        BitAlarmDialog d(window.get(), &z);
        d.ui->nReadLen->setCurrentIndex(2);
        typeMessage(d, 1, QStringLiteral("door open"));
        d.accept();
    }
    EXPECT_EQ(z.nLanCount, 2);
    ASSERT_EQ(z.messages.size(), 4);
    EXPECT_EQ(z.messages[2].sMessage, QStringLiteral("door open"));
    // Opening again shows what OK stored.
    BitAlarmDialog again(window.get(), &z);
    EXPECT_EQ(column(again, 2), (QStringList{"", "door open"}));
}

// A record holding fewer entries than rows x languages reads the missing ones as defaults.
TEST_P(BitAlarmTest, AShortRecordReadsMissingEntriesAsDefaults)
{
    BitAlarmZone z = zone(3, 2);
    z.messages.resize(3);
    z.sJumpScreens.resize(1);
    BitAlarmDialog d(window.get(), &z);
    d.ui->lanCombox->setCurrentIndex(0);
    EXPECT_EQ(column(d, 2), (QStringList{"r0l0", "r1l0", ""}));
    EXPECT_EQ(column(d, 3), (QStringList{"Main", "", ""}));
    d.accept();
    EXPECT_EQ(z.messages.size(), 6);
}

} // namespace

namespace {

// The screens of files of old versions are converted when the file is read; the dialog leaves
// the version mark and the stored screens alone, so opening and cancelling changes nothing.
TEST_P(BitAlarmTest, OpeningAndCancellingLeavesTheVersionMarkAndTheScreens)
{
    window->m_nOpenedFileVersion = 110;
    BitAlarmZone z = zone(2, 2);
    z.nCurLan = 1;
    const BitAlarmZone before = z;
    {
        BitAlarmDialog d(window.get(), &z);
        EXPECT_EQ(column(d, 3), (QStringList{"Main", "Main"}));
        d.reject();
    }
    EXPECT_EQ(window->m_nOpenedFileVersion, 110);
    EXPECT_TRUE(z == before);
}

} // namespace

namespace {

// The read address button asks for a bit under the bit type and for a word under the others; a
// quit puts the working address back over a typed text, a picked one relabels the rows. Help
// opens topic 129 and leaves the dialog open.
TEST_P(BitAlarmTest, TheAddressButtonAsksForTheTypesKindAndHelpOpensItsTopic)
{
    QString number;
    window->dialog_runner = addressAnswer(&number);
    BitAlarmZone z = zone(3, 2);
    BitAlarmDialog d(window.get(), &z);
    d.show();
    d.ui->sReadAddr->setText(QStringLiteral("LB40"));
    window->m_nAddrKind = 1;
    d.ui->pushButton_addrBegin->click();
    EXPECT_EQ(window->m_nAddrKind, 0);
    EXPECT_EQ(d.ui->sReadAddr->text(), QStringLiteral("LB0"));
    EXPECT_EQ(column(d, 0), (QStringList{"LB0", "LB1", "LB2"}));
    number = QStringLiteral("8");
    d.ui->pushButton_addrBegin->click();
    EXPECT_EQ(d.ui->sReadAddr->text(), QStringLiteral("LB8"));
    EXPECT_EQ(column(d, 0), (QStringList{"LB8", "LB9", "LB10"}));
    answer = QMessageBox::Ok;
    d.ui->nAlarmType->setCurrentIndex(1);
    number.clear();
    d.ui->pushButton_addrBegin->click();
    EXPECT_EQ(window->m_nAddrKind, 1);
    EXPECT_EQ(d.ui->sReadAddr->text(), QStringLiteral("LW0"));

    EXPECT_EQ(helpTopicsOf(d.ui->buttonBox), QList<int>{129});
    EXPECT_TRUE(d.isVisible());
    window->dialog_runner = nullptr;
}

} // namespace
