// The condition alarm dialog driven as a user would, its limit patterns, and what it stores read
// by the alarm compile.
#include "condalarmdialog.h"
#include "plcdialogtest.h"
#include "projectsysdata.h"
#include "protocolinfo.h"
#include "systemcompilefake.h"
#include "systemdatacompiler.h"
#include "ui_condalarmdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValidator>

#include <cstring>

namespace {

// Runs each TEST_P once per interface language, 0 for Chinese and 1 for English. That is separate
// from the two project languages set up here, for which a zone stores its messages.
class CondAlarmTest : public PlcDialogTest
{
protected:
    void SetUp() override
    {
        // The base set-up goes first because the following lines already work through window.
        PlcDialogTest::SetUp();
        window->m_pSysParameter->model.languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
        // The count is a field of its own beside the name list, so the two have to be kept in step
        // by hand.
        window->m_pSysParameter->model.languageCount = 2;
    }

    // A zone of `words` words stored for `languages` languages, messages "w<word>k<level>l<language>".
    static CondAlarmZone zone(int words, int languages)
    {
        // Entries are stored word by word with the languages inside, so word w in language l sits
        // at limits[w * languages + l]. With two languages, word 1 in language 1 is entry 3. Each
        // entry holds four levels.
        CondAlarmZone z;
        z.sReadAddr.setDefault(true);
        z.sReadAddr.sText = QStringLiteral("LW100");
        z.sReadAddr.sNumber = QStringLiteral("100");
        z.nReadLen = words;
        z.nLanCount = languages;
        // The last language is the current one. For three stored languages that is index 2, which
        // a project with two languages does not have.
        z.nCurLan = languages - 1;
        for (int w = 0; w < words; ++w)
            for (int l = 0; l < languages; ++l) {
                WordAlarmLimits limits;
                for (int k = 0; k < 4; ++k)
                    limits.limit[k].sMessage = QStringLiteral("w%1k%2l%3").arg(w).arg(k).arg(l);
                z.limits << limits;
            }
        return z;
    }

    // A table row whose header item is missing reads as "-", which keeps it apart from a header
    // that exists but is empty, as expected for the three lower rows of each word.
    static QStringList headers(const CondAlarmDialog &d)
    {
        QStringList texts;
        for (int r = 0; r < d.ui->CondAlarmTable->rowCount(); ++r)
            texts << (d.ui->CondAlarmTable->verticalHeaderItem(r) ? d.ui->CondAlarmTable->verticalHeaderItem(r)->text()
                                                                  : QString("-"));
        return texts;
    }
    // Column 1 holds the message. With four rows to a word, level k of word w is in row 4 * w + k,
    // so row 5 is word 1, level 1.
    static QStringList messages(const CondAlarmDialog &d)
    {
        QStringList texts;
        for (int r = 0; r < d.ui->CondAlarmTable->rowCount(); ++r)
            texts << d.ui->CondAlarmTable->item(r, 1)->text();
        return texts;
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, CondAlarmTest, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "English" : "Chinese"; });

// Builds the generated form on a plain QDialog, without CondAlarmDialog, so what is checked comes
// from setupUi alone and not from anything the dialog class adds later.
TEST_P(CondAlarmTest, TheFormCarriesItsObjectsItemsAndRanges)
{
    QDialog bare;
    Ui_CondAlarmDialog form;
    form.setupUi(&bare);
    EXPECT_EQ(bare.objectName(), QStringLiteral("CondAlarmDialog"));
    EXPECT_EQ(bare.size(), QSize(891, 473));
    EXPECT_EQ(bare.windowTitle(), english() ? QStringLiteral("Conditional alarm") : QStringLiteral("条件报警"));
    EXPECT_EQ(form.groupBox->title(), english() ? QStringLiteral("Analog alarm") : QStringLiteral("类比警报"));
    EXPECT_EQ(form.sLimit->parentWidget(), form.groupBox);
    const QStringList types = english()
        ? QStringList{"16-Bit Unsigned Int", "32-Bit Unsigned Int", "16-Bit Signed Int", "32-Bit Signed Int",
                      "16-Bit Unsigned BCD", "32-Bit Unsigned BCD", "32-Bit Float"}
        : QStringList{"16位正整数", "32位正整数", "16位整数", "32位整数", "16位BCD码", "32位BCD码", "32位浮点数"};
    // The second pass reads the items after retranslateUi, which has to replace the seven texts in
    // place. Appending them again would raise the count, and the ASSERT would stop there.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(form.nDataType->count(), 7);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(form.nDataType->itemText(i), types[i]);
        form.retranslateUi(&bare);
    }
    EXPECT_EQ(form.nReadLen->count(), 0);
    EXPECT_EQ(form.lanCombox->count(), 0);
    EXPECT_EQ(form.nScanTime->minimum(), 1);
    EXPECT_EQ(form.nScanTime->maximum(), 3600);
    EXPECT_TRUE(form.sCondAddr->isReadOnly());
    EXPECT_TRUE(form.sCondType->isReadOnly());
    EXPECT_FALSE(form.sLimit->isReadOnly());

    // The widgets in the order the form makes them, the limit's editors inside the group box.
    auto names = [](const QObject *parent) {
        QStringList out;
        // children() gives direct children in the order they were made, so the group box's own
        // widgets have to be listed by a second call.
        for (const QObject *child : parent->children())
            out << child->objectName();
        return out;
    };
    EXPECT_EQ(names(&bare), (QStringList{"buttonBox", "CondAlarmTable", "nScanTime", "nReadLen", "label", "label_3",
                                         "label_2", "groupBox", "sReadAddr", "pushButton_addrBegin", "label_9",
                                         "lanLabel", "lanCombox", "upload"}));
    EXPECT_EQ(names(form.groupBox), (QStringList{"label_4", "sCondAddr", "label_5", "sCondType", "label_6",
                                                 "nDataType", "label_7", "sLimit", "label_8", "sMessage"}));
    EXPECT_EQ(form.upload->styleSheet(), QString::fromUtf8("font: 10pt \"宋体\";"));
    EXPECT_TRUE(form.pushButton_addrBegin->isFlat());
    EXPECT_TRUE(form.pushButton_addrBegin->autoDefault());
    EXPECT_TRUE(form.pushButton_addrBegin->text().isEmpty());
    EXPECT_FALSE(form.pushButton_addrBegin->icon().isNull());
    // Cells stay editable in place and the dialog gets no input method hint, unlike the bit
    // alarm form.
    EXPECT_EQ(form.CondAlarmTable->editTriggers(), QTableWidget().editTriggers());
    EXPECT_EQ(bare.inputMethodHints(), Qt::ImhNone);

    // A dialog that has a name already keeps it.
    QDialog named;
    named.setObjectName(QStringLiteral("OwnName"));
    Ui_CondAlarmDialog second;
    second.setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("OwnName"));
}

// Tries each text against the validator of each type. For the whole numbers in the table the float
// type accepts the same ones as the signed 32-bit type: 99999999 and -2147483648 pass, 2147483648
// does not. BCD types go by digits, so 9999 fits bcd16 and 65535 does not.
TEST(CondAlarmLimits, ThePatternsAcceptWhatTheirTypeHolds)
{
    // Types: 0 u16, 1 u32, 2 s16, 3 s32, 4 bcd16, 5 bcd32, 6 float.
    const struct { const char *text; bool accepted[7]; } cases[] = {
        {"65535", {true, true, false, true, false, true, true}},
        {"65536", {false, true, false, true, false, true, true}},
        {"4294967295", {false, true, false, false, false, false, false}},
        {"4294967296", {false, false, false, false, false, false, false}},
        {"2147483648", {false, true, false, false, false, false, false}},
        {"-2147483648", {false, false, false, true, false, false, true}},
        {"9999", {true, true, true, true, true, true, true}},
        {"99999999", {false, true, false, true, false, true, true}},
        {"1.2345", {false, false, false, false, false, false, true}},
        {"1..5", {false, false, false, false, false, false, false}},
        {"0.5", {false, false, false, false, false, false, true}},
        {"", {true, true, true, true, true, true, true}},
        {"\t", {false, true, false, true, true, true, true}},
    };
    // Parent of the validators made in the loop, which it deletes when the test ends.
    QObject owner;
    for (int type = 0; type < 7; ++type) {
        QValidator *v = CondAlarmDialog::limitValidator(type, &owner);
        ASSERT_NE(v, nullptr);
        for (const auto &c : cases) {
            // validate takes its text by non-const reference and may change it, so each check
            // starts from a fresh copy.
            QString text = QString::fromUtf8(c.text);
            int pos = 0;
            const QValidator::State state = v->validate(text, pos);
            // An integer validator's empty text is intermediate, not refused: the field may be empty.
            const bool accepted = state == QValidator::Acceptable
                || (std::strlen(c.text) == 0 && state == QValidator::Intermediate);
            EXPECT_EQ(accepted, c.accepted[type]) << "type " << type << " text '" << c.text << "'";
        }
    }
    // 7 is one past the last type and yields no validator at all.
    EXPECT_EQ(CondAlarmDialog::limitValidator(7, &owner), nullptr);
}

TEST_P(CondAlarmTest, StoredLanguagesAreReconciledWithTheProjects)
{
    // One stored language is fewer than the project's two, two match, and three are one too many.
    for (int stored : {1, 2, 3}) {
        SCOPED_TRACE(stored);
        CondAlarmZone z = zone(2, stored);
        CondAlarmDialog d(window.get(), &z);
        // Opening the dialog already corrects the zone. The helper set the last language: 1 is
        // kept for two stored languages, while 2, for three, is out of range and falls back to 0.
        EXPECT_EQ(z.nCurLan, stored == 2 ? 1 : 0);
        d.ui->lanCombox->setCurrentIndex(1);
        // Row 5 is word 1, level 1. With one stored language there is nothing to show for the
        // second, so the message is empty.
        EXPECT_EQ(messages(d)[5], stored == 1 ? QString() : QStringLiteral("w1k1l1"));
        d.ui->lanCombox->setCurrentIndex(0);
        EXPECT_EQ(messages(d)[5], QStringLiteral("w1k1l0"));
        d.accept();
        // Stored for the project's two languages: a language the project no longer has is gone.
        EXPECT_EQ(z.nLanCount, 2);
        ASSERT_EQ(z.limits.size(), 2 * 2);
        // Entry 3 is word 1, language 1 in the new layout. With three stored languages that text
        // came from entry 1 * 3 + 1 = 4, so the entries must be moved to their new places. Cutting
        // the list to four would leave word 0's third language at index 2.
        EXPECT_EQ(z.limits[3].limit[1].sMessage, stored == 1 ? QString() : QStringLiteral("w1k1l1"));
        EXPECT_EQ(z.limits[2].limit[1].sMessage, QStringLiteral("w1k1l0"));
        EXPECT_EQ(z.limits[1].limit[1].sMessage, stored == 1 ? QString() : QStringLiteral("w0k1l1"));
    }
}

// The combo box index equals the number of words and each word has four rows. Index 5 therefore
// means 20 rows and index 3 means 12.
TEST_P(CondAlarmTest, AShrinkIsConfirmedOrCancelledAndGrowingAddsTickedDefaultWords)
{
    CondAlarmZone z = zone(5, 2);
    CondAlarmDialog d(window.get(), &z);
    answer = QMessageBox::Cancel;
    d.ui->nReadLen->setCurrentIndex(3);
    // A cancelled shrink puts the combo box back and keeps all rows, so nothing is lost before the
    // user agrees.
    EXPECT_EQ(d.ui->nReadLen->currentIndex(), 5);
    EXPECT_EQ(d.ui->CondAlarmTable->rowCount(), 20);
    answer = QMessageBox::Ok;
    d.ui->nReadLen->setCurrentIndex(3);
    EXPECT_EQ(d.ui->CondAlarmTable->rowCount(), 12);
    d.ui->nReadLen->setCurrentIndex(4);
    // Two warnings come from the two attempts to shrink. Growing from 3 to 4 words adds none.
    EXPECT_EQ(warnings.size(), 2);
    // Row 13 is word 3, level 1. The word dropped by the shrink had a message there, so the empty
    // text expected below shows that growing makes a new word and does not bring the old one back.
    EXPECT_EQ(d.ui->CondAlarmTable->item(13, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(d.ui->CondAlarmTable->item(13, 0)->text(), pickText("低", "low"));
    EXPECT_EQ(messages(d)[13], QString());
    // The answer is still Ok, so this shrink goes through. With no words there is no row to edit,
    // and the editors have to be off until a word is added again.
    d.ui->nReadLen->setCurrentIndex(0);
    EXPECT_FALSE(d.ui->sLimit->isEnabled());
    EXPECT_FALSE(d.ui->nDataType->isEnabled());
    d.ui->nReadLen->setCurrentIndex(1);
    EXPECT_TRUE(d.ui->sLimit->isEnabled());
    d.accept();
    // One word times two languages. The word was added after the zone had been emptied, so its
    // limit is the default "0".
    ASSERT_EQ(z.limits.size(), 2);
    EXPECT_EQ(z.limits[0].limit[0].sLimit, QStringLiteral("0"));
}

// A 32-bit type takes two registers per word, so the same three words start at LW100, LW102 and
// LW104 rather than one apart. The second half checks the static function that raises a 16-bit
// type to its 32-bit partner.
TEST_P(CondAlarmTest, RowAddressesStepByTheDataTypeAndTheVdRegister)
{
    CondAlarmZone z = zone(3, 2);
    CondAlarmDialog d(window.get(), &z);
    const QStringList sixteen{"LW100", "", "", "", "LW101", "", "", "", "LW102", "", "", ""};
    const QStringList thirtyTwo{"LW100", "", "", "", "LW102", "", "", "", "LW104", "", "", ""};
    EXPECT_EQ(headers(d), sixteen);
    d.ui->nDataType->setCurrentIndex(3);
    EXPECT_EQ(headers(d), thirtyTwo);
    d.ui->nDataType->setCurrentIndex(2);
    EXPECT_EQ(headers(d), sixteen);

    // A 16-bit type on VD of an S7-200 device turns into its 32-bit type.
    for (const auto &[series, in, out] : {std::tuple{"Siemens_S7_200", 0, 1}, {"Siemens_S7_200", 2, 3},
                                          {"Siemens_S7_200", 4, 5}, {"Siemens_S7_200", 6, 6},
                                          {"Siemens_S7_300", 0, 0}}) {
        ProtocolInfo device;
        device.deviceName = QStringLiteral("PLC1");
        device.protocol = QLatin1String(series);
        // The device sits in links[0] and is found through link number 1 below.
        window->m_pSysParameter->links[0].protocols = {device};
        int type = in;
        CondAlarmDialog::adjustDataTypeForLink(1, QStringLiteral("PLC1"), QStringLiteral("VD"), type);
        EXPECT_EQ(type, out) << series << " " << in;
        // The function changes type in place, so it is set back before the next call.
        type = in;
        CondAlarmDialog::adjustDataTypeForLink(1, QStringLiteral("PLC1"), QStringLiteral("VW"), type);
        EXPECT_EQ(type, in);
        // Link number 0 leaves the type alone even for a VD address.
        CondAlarmDialog::adjustDataTypeForLink(0, QStringLiteral("PLC1"), QStringLiteral("VD"), type);
        EXPECT_EQ(type, in);
    }
}

// A typed read address relabels no row: the rows name the working address until OK reads the
// text into the zone. Return in the message presses OK, the dialog's default button, which
// stores the message and the typed address.
TEST_P(CondAlarmTest, RowsNameTheWorkingAddressAndReturnPressesOk)
{
    CondAlarmZone z = zone(2, 2);
    CondAlarmDialog d(window.get(), &z);
    d.show();
    QApplication::setActiveWindow(&d);
    // Focus and key events need an active window. Without this the focus check further down would
    // fail for reasons that have nothing to do with the dialog.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    const QStringList opened = headers(d);
    ASSERT_EQ(opened.value(0), z.sReadAddr.sText);
    d.ui->sReadAddr->clear();
    QTest::keyClicks(d.ui->sReadAddr, QStringLiteral("LW200"));
    EXPECT_EQ(headers(d), opened);
    EXPECT_EQ(d.ui->sCondAddr->text(), z.sReadAddr.sText);
    // Moving to a row puts the focus in the message edit. Nothing clears the edit before typing,
    // yet the row must end as "high" and not as a mix with its old "w1k1l1", so the old text has
    // to be replaced by the first key.
    d.ui->CondAlarmTable->setCurrentCell(5, 1);
    ASSERT_EQ(QApplication::focusWidget(), d.ui->sMessage);
    QTest::keyClicks(d.ui->sMessage, QStringLiteral("high"));
    EXPECT_EQ(messages(d).value(5), QStringLiteral("high"));
    QTest::keyClick(d.ui->sMessage, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(z.sReadAddr.sText, QStringLiteral("LW200"));
    // The zone's current language is its last, 1, so word 1 is found at entry 1 * 2 + 1 = 3.
    EXPECT_EQ(z.limits[1 * 2 + 1].limit[1].sMessage, QStringLiteral("high"));
}

// Use, data type and limit edited with the second language selected reach the first
// language's entries that the alarm compile reads; messages stay per language.
TEST_P(CondAlarmTest, EditsInTheSecondLanguageReachTheCompiledAlarms)
{
    CondAlarmZone z = zone(2, 2);
    // Opens on the first language, so that choosing index 1 below is a real change of language.
    z.nCurLan = 0;
    {
        // The inner block ends the dialog before its stored zone is checked and compiled.
        CondAlarmDialog d(window.get(), &z);
        d.ui->lanCombox->setCurrentIndex(1);
        // Row 2 is word 0, level 2.
        d.ui->CondAlarmTable->item(2, 0)->setCheckState(Qt::Unchecked);
        // The float type has to be chosen before typing: "12.5" has a decimal point, which the
        // integer validators refuse.
        d.ui->nDataType->setCurrentIndex(6);
        d.ui->CondAlarmTable->setCurrentCell(5, 1);
        d.ui->sLimit->clear();
        QTest::keyClicks(d.ui->sLimit, QStringLiteral("12.5"));
        d.ui->sMessage->clear();
        QTest::keyClicks(d.ui->sMessage, QStringLiteral("cold"));
        d.accept();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    ASSERT_EQ(z.limits.size(), 4);
    // Both languages' entries must agree on use, limit and type, although the edits were made with
    // the second one shown. Entries l belong to word 0 and entries 2 + l to word 1.
    for (int l = 0; l < 2; ++l) {
        EXPECT_FALSE(z.limits[l].limit[2].bUse) << l;
        EXPECT_EQ(z.limits[2 + l].limit[1].sLimit, QStringLiteral("12.5")) << l;
        EXPECT_EQ(z.limits[l].limit[0].nDataType, 6) << l;
    }
    // The first language keeps its own message for the same word and level.
    EXPECT_EQ(z.limits[2].limit[1].sMessage, QStringLiteral("w1k1l0"));
    EXPECT_EQ(z.limits[3].limit[1].sMessage, QStringLiteral("cold"));

    QTemporaryDir dir;
    // The compiled file is read back from this folder, which is made before the compiler runs.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("compile")));
    {
        SystemCompileFake fake;
        fake.addScene(QStringLiteral("Main"));
        // All three scene names point at the single scene added above.
        fake.data.sFirstScene = fake.data.sScreensaver = fake.data.sThirdScene = QStringLiteral("Main");
        fake.data.condAlarm = z;
        // The texts are laid out by language, so the compile must count as many languages as the
        // dialog stored.
        fake.sys.model.languageCount = window->m_pSysParameter->model.languageCount;
        SystemDataCompiler compiler(&fake, dir.path());
        compiler.compileSystemData();
    }
    QFile muti(dir.filePath(QStringLiteral("compile/AlarmMuti.dat")));
    ASSERT_TRUE(muti.open(QIODevice::ReadOnly));
    // Word 1, language 1, level 1: the slot after 4 levels x (word 0's 2 languages + 1) + 1.
    const QByteArray texts = muti.readAll();
    // Each slot is 50 bytes, so the text begins at 50 * 13 = 650. Five bytes are compared so that
    // the zero after "cold" is checked too.
    EXPECT_EQ(texts.mid(50 * (4 * 3 + 1), 5), QByteArray("cold\0", 5));
}

// Changing the type does not alter limits already typed, so a limit can end up outside its type.
// The sign is therefore checked again on OK.
TEST_P(CondAlarmTest, ANegativeLimitIsRefusedAfterAChangeToAnUnsignedType)
{
    CondAlarmZone z = zone(1, 2);
    CondAlarmDialog d(window.get(), &z);
    // Signed 16-bit first, since the validator of an unsigned type would not let the minus sign be
    // typed.
    d.ui->nDataType->setCurrentIndex(2);
    d.ui->CondAlarmTable->setCurrentCell(0, 1);
    d.ui->sLimit->clear();
    QTest::keyClicks(d.ui->sLimit, QStringLiteral("-5"));
    EXPECT_EQ(d.ui->sLimit->text(), QStringLiteral("-5"));
    // Taken after typing. The comparison below shows that the refused OK, with the type changed as
    // well, left the zone as it was.
    const CondAlarmZone before = z;
    d.ui->nDataType->setCurrentIndex(0);
    d.accept();
    EXPECT_EQ(warnings, QStringList{pickText("该数据类型界限值不能为负数，请重新设置",
                                             "The data type limit value cannot be negative, please reset")});
    // The result is Rejected from the start, so this shows that accept() returned without
    // finishing the dialog.
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(z == before);
    // A float may be negative, so the same dialog with the same text now passes, and "-5" is
    // stored unchanged.
    d.ui->nDataType->setCurrentIndex(6);
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(z.limits[0].limit[0].sLimit, QStringLiteral("-5"));
}

TEST_P(CondAlarmTest, AShortRecordReadsMissingEntriesAsDefaults)
{
    CondAlarmZone z = zone(3, 2);
    // Three words in two languages need six entries. Keeping three leaves both languages of word 0
    // and the first language of word 1.
    z.limits.resize(3);
    CondAlarmDialog d(window.get(), &z);
    d.ui->lanCombox->setCurrentIndex(0);
    // Row 4 is word 1, level 0, whose first-language entry is still there. Row 8 is word 2, which
    // has none and shows an empty message.
    EXPECT_EQ(messages(d)[4], QStringLiteral("w1k0l0"));
    EXPECT_EQ(messages(d)[8], QString());
    d.accept();
    // OK stores the full six entries again, and entry 5, word 2 in the second language, has the
    // default limit.
    EXPECT_EQ(z.limits.size(), 6);
    EXPECT_EQ(z.limits[5].limit[0].sLimit, QStringLiteral("0"));
}

} // namespace

namespace {

// The read address button asks for a word; a quit puts the working address back over a typed
// text, a picked one renames the words. Help opens topic 130 and leaves the dialog open.
TEST_P(CondAlarmTest, TheAddressButtonAsksForAWordAndHelpOpensItsTopic)
{
    QString number;
    // The runner keeps a pointer to number, so the text in it at the time of a click decides the
    // answer. Left empty, it stands for the quit.
    window->dialog_runner = addressAnswer(&number);
    CondAlarmZone z;
    // Two words but no limit entries, so the eight rows are filled from defaults.
    z.nReadLen = 2;
    CondAlarmDialog d(window.get(), &z);
    d.show();
    d.ui->sReadAddr->setText(QStringLiteral("LW40"));
    // Cleared first, so that the 1 expected next can only have been set by the click.
    window->m_nAddrKind = 0;
    d.ui->pushButton_addrBegin->click();
    EXPECT_EQ(window->m_nAddrKind, 1);
    // The typed LW40 was never taken over as the working address, which is still the default LW0.
    EXPECT_EQ(d.ui->sReadAddr->text(), QStringLiteral("LW0"));
    number = QStringLiteral("8");
    d.ui->pushButton_addrBegin->click();
    EXPECT_EQ(d.ui->sReadAddr->text(), QStringLiteral("LW8"));
    ASSERT_EQ(d.ui->CondAlarmTable->rowCount(), 8);
    EXPECT_EQ(d.ui->CondAlarmTable->verticalHeaderItem(0)->text(), QStringLiteral("LW8"));
    // Row 4 begins the second word, one register on because the default type is 16 bits wide.
    EXPECT_EQ(d.ui->CondAlarmTable->verticalHeaderItem(4)->text(), QStringLiteral("LW9"));

    EXPECT_EQ(helpTopicsOf(d.ui->buttonBox), QList<int>{130});
    EXPECT_TRUE(d.isVisible());
    // Removed before number goes out of scope, since window outlives this function and the runner
    // would be left with a dangling pointer.
    window->dialog_runner = nullptr;
}

} // namespace
