#include "../../support/keysdelivered.h"
#include "../../support/modaldialogkeys.h"
#include "../../support/ownxserver.h"
#include "../../support/realinput.h"
#include "addresscsv.h"
#include "displayaddressuse.h"
#include "gb2312codec.h"
#include "toolsproject.h"
#include "ui_displayaddressuse.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Items on two screens whose names hold commas, quotes and Chinese text, and one setting.
class AddressUseTest : public ToolsProject
{
protected:
    void SetUp() override
    {
        ToolsProject::SetUp();
        TvnDrawScene *main = addScene(u("主画面"));
        TvnDrawScene *second = addScene(QStringLiteral("Second"));
        pump = addItem(main, u("泵,1 \"主\""), {});
        useAddresses(pump, QStringLiteral("LB0"), QStringLiteral("LW0"));
        valve = addItem(second, QStringLiteral("Valve"), {});
        useAddresses(valve, QStringLiteral("LB12"), QStringLiteral("LW7"));
        RecipeInfo recipe;
        recipe.sRecipeName = QStringLiteral("R1");
        recipe.bWRecipeToPlc = true;
        setAddress(recipe.sWRecipeAddr, QStringLiteral("LW100"), 1, 1);
        window->m_pProjectSysData->recipes = {recipe};
        csv = m_dir.filePath(QStringLiteral("address.csv"));
    }

    static QStringList column(const DisplayAddressUse &dialog, int c) { return tableColumn(dialog.ui->m_table, c); }

    QVector<QStringList> readCsv() const
    {
        QFile file(csv);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return parseCsv(Gb2312Codec::toUnicode(file.readAll()));
    }

    void writeCsv(const QVector<QStringList> &records) const
    {
        QString text;
        for (const QStringList &record : records)
            text += csvLine(record);
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Gb2312Codec::fromUnicode(text));
    }

    TextedItem *pump = nullptr;
    TextedItem *valve = nullptr;
    QString csv;
};

TEST_F(AddressUseTest, TableListsEveryUseWithTheSettingsLast)
{
    DisplayAddressUse dialog(window.get());
    EXPECT_EQ(dialog.windowTitle(), u("地址使用一览表"));
    EXPECT_EQ(column(dialog, 0), QStringList({u("主画面"), u("主画面"), u("Second"), u("Second"), u("工程管理器")}));
    EXPECT_EQ(column(dialog, 1)[0], u("泵,1 \"主\"-触控权限控制地址"));
    EXPECT_EQ(column(dialog, 2), QStringList({"LB0", "LW0", "LB12", "LW7", "LW100"}));
    EXPECT_EQ(dialog.ui->m_table->horizontalHeaderItem(2)->text(), u("所用地址"));

    // One screen: never the settings.
    dialog.ui->m_radio2->click();
    dialog.ui->m_sheetcmb->setCurrentIndex(1);
    EXPECT_EQ(column(dialog, 2), QStringList({"LB12", "LW7"}));
    EXPECT_FALSE(dialog.ui->m_sheetcmb->isHidden());

    // A double click takes the main window to the row's item.
    dialog.on_m_table_cellDoubleClicked(1, 0);
    EXPECT_EQ(window->m_nCurScene, 1);
    EXPECT_TRUE(valve->isSelected());
}

TEST_F(AddressUseTest, FiltersNarrowTheListThatAnExportWrites)
{
    DisplayAddressUse dialog(window.get());
    dialog.ui->m_radio3->click();
    EXPECT_EQ(dialog.ui->keyCombox->count(), 2); // LB, LW
    EXPECT_EQ(column(dialog, 2), QStringList({"LB0", "LB12"}));
    dialog.ui->keyCombox->setCurrentIndex(1);
    EXPECT_EQ(column(dialog, 2), QStringList({"LW0", "LW7", "LW100"}));

    dialog.ui->showType->setCurrentIndex(1);
    EXPECT_FALSE(dialog.ui->label_2->isHidden());
    dialog.ui->label_2->setText(QStringLiteral("0"));
    EXPECT_EQ(column(dialog, 2), QStringList({"LB0", "LW0"}));

    ASSERT_TRUE(dialog.exportTo(csv));
    const QVector<QStringList> records = readCsv();
    ASSERT_EQ(records.size(), 1 + 2 + 3); // the matches of the item with a match, every use of the others
    EXPECT_EQ(records[1], QStringList({u("主画面"), u("泵,1 \"主\"-触控权限控制地址"), "LB0"}));
    EXPECT_EQ(records[5][2], QStringLiteral("LW100"));
}

// Registers whose names differ only in case are two entries of the register combo, and
// either shows the uses of both.
TEST_F(AddressUseTest, RegisterFilterIgnoresCaseButListsEverySpelling)
{
    // Spelled as a PLC whose register names differ only in case would spell them.
    PlcAddr &odd = pump->m_security.touchAddr;
    odd.sRegister = QStringLiteral("lb");
    odd.sNumber = QStringLiteral("3");
    odd.sText = QStringLiteral("lb3");
    DisplayAddressUse dialog(window.get());
    dialog.ui->m_radio3->click();
    QStringList registers;
    for (int i = 0; i < dialog.ui->keyCombox->count(); ++i)
        registers << dialog.ui->keyCombox->itemText(i);
    EXPECT_EQ(registers, QStringList({"lb", "LW", "LB"}));
    EXPECT_EQ(column(dialog, 2), QStringList({"lb3", "LB12"}));
    dialog.ui->keyCombox->setCurrentIndex(2);
    EXPECT_EQ(column(dialog, 2), QStringList({"lb3", "LB12"}));
}

// The view of one screen has fewer rows than the list has uses: an import there is refused
// whole; a double click on the settings' row goes nowhere.
TEST_F(AddressUseTest, ImportInTheViewOfOneScreenIsRefusedAndTheSettingsRowLeadsNowhere)
{
    DisplayAddressUse dialog(window.get());
    ASSERT_TRUE(dialog.exportTo(csv));
    QVector<QStringList> records = readCsv();
    records[3][2] = QStringLiteral("LB13");
    writeCsv(records);
    dialog.ui->m_radio2->click();
    dialog.ui->m_sheetcmb->setCurrentIndex(1);
    ASSERT_EQ(dialog.ui->m_table->rowCount(), 2);
    EXPECT_FALSE(dialog.importFrom(csv));
    EXPECT_EQ(boxes.last(), u("导入数据|导入数据错误,请确认导入数据是否正确！"));
    EXPECT_EQ(valve->m_security.touchAddr.sText, QStringLiteral("LB12"));

    dialog.ui->m_radio1->click();
    window->m_nCurScene = 1;
    valve->setSelected(true);
    dialog.on_m_table_cellDoubleClicked(4, 1);
    EXPECT_EQ(window->m_nCurScene, 1);
    EXPECT_TRUE(valve->isSelected()) << "nothing is done for the settings";
    // The whole list again: the import is taken.
    ASSERT_TRUE(dialog.importFrom(csv));
    EXPECT_EQ(valve->m_security.touchAddr.sText, QStringLiteral("LB13"));
}

TEST_F(AddressUseTest, ExportAndImportRoundTripNamesWithCommasQuotesAndChineseText)
{
    DisplayAddressUse dialog(window.get());
    ASSERT_TRUE(dialog.exportTo(csv));
    EXPECT_EQ(boxes.last(), u("导出数据|导出数据成功!"));
    QFile raw(csv);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_TRUE(bytes.startsWith(Gb2312Codec::fromUnicode(u("画面名称,控件名称,所用地址\r\n"))));
    EXPECT_TRUE(bytes.contains(Gb2312Codec::fromUnicode(u("\"泵,1 \"\"主\"\"-触控权限控制地址\""))));

    QVector<QStringList> records = readCsv();
    ASSERT_EQ(records.size(), 6);
    EXPECT_EQ(records[5], QStringList({u("工程管理器"), u("配方：R1写配方到PLC地址"), "LW100"}));
    records[1][1] = u("新,名 \"甲\"");
    records[1][2] = QStringLiteral("LB5");
    records[4][2] = QStringLiteral("LW9");
    records[5][2] = QStringLiteral("LW200");
    writeCsv(records);

    ASSERT_TRUE(dialog.importFrom(csv));
    EXPECT_EQ(boxes.last(), u("导入数据|导入成功"));
    EXPECT_EQ(pump->m_security.touchAddr.sText, QStringLiteral("LB5"));
    EXPECT_EQ(pump->m_security.touchAddr.sNumber, QStringLiteral("5"));
    EXPECT_EQ(pump->m_security.touchAddr.nLength, 3) << "the length is kept";
    EXPECT_EQ(valve->m_security.notifyAddr.sText, QStringLiteral("LW9"));
    EXPECT_EQ(valve->m_security.notifyAddr.nLength, 5);
    EXPECT_EQ(window->m_pProjectSysData->recipes[0].sWRecipeAddr.sText, QStringLiteral("LW200"));
    EXPECT_EQ(column(dialog, 1)[0], u("新,名 \"甲\""));
    EXPECT_EQ(column(dialog, 2), QStringList({"LB5", "LW0", "LB12", "LW9", "LW200"}));
}

// Names GB2312 has no character for are exported as they are (the file is then marked UTF-8)
// and read back equal by the export's own import.
TEST_F(AddressUseTest, ExportKeepsEveryCharacterOfTheNames)
{
    TvnDrawScene *size = addScene(QString::fromUtf8("Größe"));
    TextedItem *cafe = addItem(size, QString::fromUtf8("café"), {});
    useAddresses(cafe, QStringLiteral("LB3"), QStringLiteral("LW3"));
    TextedItem *pumpItem = addItem(size, u("泵"), {});
    useAddresses(pumpItem, QStringLiteral("LB4"), QStringLiteral("LW4"));
    DisplayAddressUse dialog(window.get());
    ASSERT_TRUE(dialog.exportTo(csv));
    EXPECT_EQ(boxes.last(), u("导出数据|导出数据成功!"));
    QFile raw(csv);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_FALSE(bytes.contains('?'));
    const QVector<QStringList> records = parseCsv(decodeCsvText(bytes));
    QStringList screens, names;
    for (const QStringList &record : records) {
        screens << record.value(0);
        names << record.value(1);
    }
    EXPECT_TRUE(screens.contains(QString::fromUtf8("Größe")));
    EXPECT_TRUE(names.filter(QString::fromUtf8("café")).size() == 2) << names.join('/').toStdString();
    EXPECT_TRUE(names.filter(u("泵")).size() >= 2);

    // Read back by the import, which replaces the addresses by what the file holds.
    QVector<QStringList> edited = records;
    for (QStringList &record : edited)
        if (record.value(1).startsWith(QString::fromUtf8("café")) && record.value(2) == QStringLiteral("LB3"))
            record[2] = QStringLiteral("LB30");
    QFile out(csv);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QString text;
    for (const QStringList &record : edited)
        text += csvLine(record);
    out.write(encodeCsvText(text));
    out.close();
    ASSERT_TRUE(dialog.importFrom(csv));
    EXPECT_EQ(cafe->m_security.touchAddr.sText, QStringLiteral("LB30"));
}

// A line whose address does not check ends the import with its box: the lines before it are
// applied, that use and the ones after it keep their addresses, and the table still shows the
// texts from before. A wrong number of lines changes nothing.
TEST_F(AddressUseTest, ImportStopsAtTheFirstBadLineWithTheLinesBeforeApplied)
{
    struct Case {
        const char *why;
        int line;
        QStringList record;
        QString box;
        QString pumpTouch;  // line 1
        QString valveTouch; // line 3
    };
    const Case cases[] = {
        {"not an address", 4, {u("Second"), "x", "abc"}, u("格式错误|abc地址格式出错"), "LB3", "LB13"},
        {"a line short of fields", 3, {u("Second")}, u("格式错误|地址格式出错"), "LB3", "LB12"},
        {"out of the model's range", 2, {"", "", "LW70000"}, u("格式错误|LW70000地址格式出错"), "LB3", "LB12"},
        {"the first line", 1, {"", "", "abc"}, u("格式错误|abc地址格式出错"), "LB0", "LB12"},
        {"a line too many", 6, {"", "", "LB1"}, u("导入数据|导入数据错误,请确认导入数据是否正确！"), "LB0", "LB12"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        useAddresses(pump, QStringLiteral("LB0"), QStringLiteral("LW0"));
        useAddresses(valve, QStringLiteral("LB12"), QStringLiteral("LW7"));
        DisplayAddressUse dialog(window.get());
        ASSERT_TRUE(dialog.exportTo(csv));
        QVector<QStringList> records = readCsv();
        records[1][2] = QStringLiteral("LB3");
        records[3][2] = QStringLiteral("LB13");
        records[4][2] = QStringLiteral("LW8");
        if (c.line < records.size())
            records[c.line] = c.record;
        else
            records.append(c.record);
        writeCsv(records);
        EXPECT_FALSE(dialog.importFrom(csv));
        EXPECT_EQ(boxes.last(), c.box);
        EXPECT_EQ(pump->m_security.touchAddr.sText, c.pumpTouch);
        EXPECT_EQ(valve->m_security.touchAddr.sText, c.valveTouch);
        EXPECT_EQ(valve->m_security.notifyAddr.sText, QStringLiteral("LW7"));
        EXPECT_EQ(column(dialog, 2), QStringList({"LB0", "LW0", "LB12", "LW7", "LW100"}));
    }
}

TEST_F(AddressUseTest, ImportAfterAnItemWasDeletedSkipsItsUses)
{
    DisplayAddressUse dialog(window.get());
    ASSERT_TRUE(dialog.exportTo(csv));
    QVector<QStringList> records = readCsv();
    records[1][2] = QStringLiteral("LB1");
    records[3][2] = QStringLiteral("LB13");
    writeCsv(records);

    delete pump; // the list still points into it
    pump = nullptr;
    ASSERT_TRUE(dialog.importFrom(csv));
    EXPECT_EQ(valve->m_security.touchAddr.sText, QStringLiteral("LB13"));
    EXPECT_EQ(column(dialog, 2), QStringList({"LB13", "LW7", "LW100"}));
    EXPECT_EQ(window->m_outputTable->rowCount(), 2); // one row per skipped use
    // Nothing in the dialog reads the freed item's records any more.
    ASSERT_TRUE(dialog.exportTo(csv));
    EXPECT_EQ(readCsv().size(), 1 + 3);
    dialog.on_m_table_cellDoubleClicked(0, 0);
}

TEST_F(AddressUseTest, EmptyProjectAndTheEnglishLabels)
{
    window->m_sceneList.clear();
    window->m_pProjectSysData->recipes.clear();
    g_bEnglish = 1;
    DisplayAddressUse dialog(window.get());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("AddrUsedTable"));
    EXPECT_EQ(dialog.ui->m_table->rowCount(), 0);
    EXPECT_EQ(dialog.ui->m_table->horizontalHeaderItem(0)->text(), QStringLiteral("ScreenName"));
    ASSERT_TRUE(dialog.exportTo(csv));
    EXPECT_EQ(readCsv(), QVector<QStringList>({{"ScreenName", "CtrlName", "UsedAddr"}}));
    ASSERT_TRUE(dialog.importFrom(csv));
    EXPECT_EQ(boxes.last(), QStringLiteral("Import data|Import successfully"));
    EXPECT_FALSE(dialog.exportTo(m_dir.filePath(QStringLiteral("missing/folder/address.csv"))));
    EXPECT_EQ(boxes.last(), QStringLiteral("Export Data|Export Failed,Please close address.csv file!"));
}

// Return in the list does not close it: the form names no default button. Whatever window it
// opens over the list (the import's file chooser) is closed unanswered and changes no address.
TEST_F(AddressUseTest, ReturnLeavesTheListOpenAndImportsNothing)
{
    DisplayAddressUse dialog(window.get());
    dialog.show();
    const QStringList before = column(dialog, 2);
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != &dialog)
            modal->close();
    });
    guard.start(20);
    QTest::keyClick(dialog.ui->m_table, Qt::Key_Return);
    guard.stop();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(column(dialog, 2), before);
    EXPECT_EQ(pump->m_security.touchAddr.sText, QStringLiteral("LB0"));
    EXPECT_EQ(pump->m_security.notifyAddr.sText, QStringLiteral("LW0"));
}

TEST_F(AddressUseTest, CommandMarksTheProjectModified)
{
    window->m_bSaved = true;
    play = [](QDialog *dialog) {
        EXPECT_NE(qobject_cast<DisplayAddressUse *>(dialog), nullptr);
        return int(QDialog::Rejected);
    };
    window->OnDisplayAddrUseDlg();
    EXPECT_FALSE(window->m_bSaved);
}

TEST(AddressCsv, FieldsComeBackAsTheyWentOut)
{
    const QVector<QStringList> records = {
        {"a", "b,c", "\"q\"", "7\" panel", "\"open"}, {"", "line\nbreak", u("中文")}, {""}, {"x", ""}};
    QString text;
    for (const QStringList &record : records)
        text += csvLine(record);
    EXPECT_EQ(csvLine({"a", "b,c", "\"q\""}), QStringLiteral("a,\"b,c\",\"\"\"q\"\"\"\r\n"));
    // A quote inside a field is written as it is; one that opens it is quoted.
    EXPECT_EQ(csvLine({"7\" panel", "a\"b\""}), QStringLiteral("7\" panel,a\"b\"\r\n"));
    EXPECT_EQ(parseCsv(text), records);
    EXPECT_EQ(parseCsv(QStringLiteral("a,b\nc")), QVector<QStringList>({{"a", "b"}, {"c"}}));
    // A file written without quoting: a quote that opens no well-formed quoted field is part of
    // the text, wherever it stands.
    const struct { const char *text; QVector<QStringList> records; } plain[] = {
        {"\"open", {{"\"open"}}},
        {"7\" panel,x", {{"7\" panel", "x"}}},
        {"\"a\" b,c\n\"d", {{"\"a\" b", "c"}, {"\"d"}}},
        {"\"a,b\" c,d", {{"\"a", "b\" c", "d"}}},
        {"x,\"y\"", {{"x", "y"}}},
    };
    for (const auto &c : plain)
        EXPECT_EQ(parseCsv(QString::fromUtf8(c.text)), c.records) << c.text;
}

// The list on a real window system: an X server of the test's own with a window manager, keys
// and clicks sent through the server.
const char *const kOnXFlag = "TVN_ADDRESSUSE_ON_X";

TEST(AddressUseOnX, RealInputOnTheAddressUseList)
{
    runOnOwnXServer(QStringLiteral("1024x768"), true, kOnXFlag, QStringLiteral("AddressUseRealInput.*"));
}

class AddressUseRealInput : public AddressUseTest
{
};

// Return in the address field neither closes the list nor drops the filter typed there; Escape
// closes it.
OWN_X_SERVER_TEST(kOnXFlag, AddressUseRealInput, ReturnInTheAddressFieldLeavesTheListOpen)
{
    DisplayAddressUse dialog(window.get());
    ModalDialogKeys::openModal(&dialog);
    ASSERT_TRUE(RealInput::clickOn(dialog.ui->m_radio3)
                && QTest::qWaitFor([&] { return dialog.ui->m_radio3->isChecked(); }, 60000));
    dialog.ui->showType->setCurrentIndex(1);
    QLineEdit *field = dialog.ui->label_2;
    // The field shown by the address choice has its place once its column's layout has run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ASSERT_TRUE(field->isVisible());
    ASSERT_TRUE(RealInput::clickOn(field) && QTest::qWaitFor([&] { return field->hasFocus(); }, 60000));
    ASSERT_TRUE(RealInput::key("ctrl+a") && RealInput::typeText(QStringLiteral("12"))
                && QTest::qWaitFor([&] { return field->text() == QStringLiteral("12"); }, 60000));
    ASSERT_EQ(column(dialog, 2), QStringList{QStringLiteral("LB12")});

    // A window that Return opens over the list (a file to import) is closed unanswered.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&dialog] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != &dialog)
            modal->close();
    });
    watch.start(20);
    ASSERT_TRUE(RealInput::key("Return") && keysDelivered());
    watch.stop();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(field->text(), QStringLiteral("12"));
    EXPECT_EQ(column(dialog, 2), QStringList{QStringLiteral("LB12")});
    ModalDialogKeys::closesWith(&dialog, "Escape", QDialog::Rejected);
}

} // namespace
