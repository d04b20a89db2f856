// The custom state value table: filling, the row moves, the value editor's bounds per data
// type, and the values handed back by OK.
#include "language.h"
#include "qmultistategenelcunstomdlg.h"
#include "ui_qmultistategenelcunstomdlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <limits>

namespace {

template <class W>
W *child(QDialog &d, const char *name)
{
    return d.findChild<W *>(QLatin1String(name));
}

QTableWidget *table(QDialog &d) { return child<QTableWidget>(d, "tableWidget"); }
QString value(QDialog &d, int row) { return table(d)->item(row, 1)->text(); }
bool redAt(QDialog &d, int row) { return table(d)->item(row, 1)->background().color() == QColor(125, 0, 0); }

} // namespace

TEST(ValueTable, FillsAtMost512RowsAndOkTruncatesTowardZero)
{
    QMultiStateGenelCunstomDlg dlg(nullptr);
    QVector<double> values(600);
    for (int i = 0; i < values.size(); ++i)
        values[i] = i;
    values[0] = 12.7;
    values[1] = -3.9;
    dlg.setDoubleValues(values, false);
    ASSERT_EQ(table(dlg)->rowCount(), 512);
    EXPECT_EQ(table(dlg)->item(7, 0)->text(), QStringLiteral("7"));
    EXPECT_EQ(value(dlg, 0), QStringLiteral("12.7"));
    EXPECT_EQ(child<QLineEdit>(dlg, "sData")->text(), QStringLiteral("12.7"));
    EXPECT_EQ(dlg.getValues().size(), 512);
    EXPECT_DOUBLE_EQ(dlg.getValues().at(0), 12.7);
    child<QPushButton>(dlg, "pushButton_ok")->click();
    EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
    ASSERT_EQ(dlg.m_vValues.size(), 512);
    EXPECT_EQ(dlg.m_vValues.at(0), 12);
    EXPECT_EQ(dlg.m_vValues.at(1), -3);
    EXPECT_EQ(dlg.m_vValues.at(511), 511);
}

TEST(ValueTable, IntegersAndRowNumbers)
{
    QMultiStateGenelCunstomDlg dlg(nullptr);
    dlg.setIntValues({5, 6, 7}, false);
    EXPECT_EQ(value(dlg, 2), QStringLiteral("7"));
    QMultiStateGenelCunstomDlg numbers(nullptr);
    numbers.setIntValues({5, 6, 7}, true);
    EXPECT_EQ(value(numbers, 2), QStringLiteral("2"));
}

// A click on a state number picks the row for moving; the value travels with the moves and
// the buttons follow the ends of the list; a click on a value clears the choice.
TEST(ValueTable, MovesCarryTheValueAndFollowTheEnds)
{
    QMultiStateGenelCunstomDlg dlg(nullptr);
    dlg.setIntValues({10, 20, 30}, false);
    auto *up = child<QPushButton>(dlg, "pushButton_up");
    auto *down = child<QPushButton>(dlg, "pushButton_down");
    EXPECT_FALSE(up->isEnabled());
    EXPECT_FALSE(down->isEnabled());
    dlg.setBtn(0, 0);
    EXPECT_TRUE(redAt(dlg, 0));
    EXPECT_FALSE(up->isEnabled());
    EXPECT_TRUE(down->isEnabled());
    down->click();
    down->click();
    EXPECT_EQ(value(dlg, 0), QStringLiteral("20"));
    EXPECT_EQ(value(dlg, 1), QStringLiteral("30"));
    EXPECT_EQ(value(dlg, 2), QStringLiteral("10"));
    EXPECT_EQ(dlg.m_nCurRow, 2);
    EXPECT_TRUE(redAt(dlg, 2));
    EXPECT_FALSE(redAt(dlg, 0));
    EXPECT_FALSE(down->isEnabled());
    EXPECT_TRUE(up->isEnabled());
    up->click();
    EXPECT_EQ(value(dlg, 1), QStringLiteral("10"));
    EXPECT_TRUE(redAt(dlg, 1));
    dlg.setBtn(1, 1);
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(redAt(dlg, row));
    EXPECT_FALSE(up->isEnabled());
    EXPECT_FALSE(down->isEnabled());
    // What is typed lands in the current row.
    child<QLineEdit>(dlg, "sData")->setText(QStringLiteral("99"));
    EXPECT_EQ(value(dlg, 1), QStringLiteral("99"));
}

// The value editor refuses keystrokes outside each data type's bounds and decimals.
TEST(ValueTable, EditorBoundsPerDataType)
{
    struct Case {
        int type;
        const char *typed;
        bool accepted;
    } cases[] = {
        {0, "-", false},      {0, "65535", true},        {0, "65536", false}, {0, "1.5", false},
        {1, "4294967295", true}, {1, "-1", false},       {2, "-", true},      {2, "-32768", true},
        {2, "-32769", false}, {3, "-2147483648", true},  {4, "1.5", true},    {4, "0.12345678901", false},
        {4, "0.1234567890", true}, {9, "2147483648", false}, {9, "-5", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " type " + std::to_string(c.type));
        QMultiStateGenelCunstomDlg dlg(nullptr);
        dlg.setDataType(c.type);
        dlg.setIntValues({0}, false);
        auto *edit = child<QLineEdit>(dlg, "sData");
        edit->clear();
        QTest::keyClicks(edit, QLatin1String(c.typed));
        EXPECT_EQ(edit->text() == QLatin1String(c.typed), c.accepted) << edit->text().toStdString();
    }
}

// Without a data type the editor takes any text; a row that is no number reads as 0.
TEST(ValueTable, TextThatIsNoNumberReadsAsZero)
{
    QMultiStateGenelCunstomDlg dlg(nullptr);
    dlg.setIntValues({4, 5}, false);
    child<QLineEdit>(dlg, "sData")->setText(QStringLiteral("abc"));
    EXPECT_EQ(dlg.getValues(), QVector<double>({0.0, 5.0}));
    dlg.on_pushButton_ok_clicked();
    EXPECT_EQ(dlg.m_vValues, QVector<int>({0, 5}));
}

// A 32-bit unsigned value beyond the int range comes back as the largest int, not an
// undefined conversion.
TEST(ValueTable, UnsignedValueAboveIntRangeIsHeld)
{
    QMultiStateGenelCunstomDlg dlg(nullptr);
    dlg.setDataType(1);
    dlg.setDoubleValues({4294967295.0, -1e12}, false);
    EXPECT_EQ(value(dlg, 0), QStringLiteral("4294967295"));
    dlg.on_pushButton_ok_clicked();
    EXPECT_EQ(dlg.m_vValues,
              QVector<int>({std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}));
    EXPECT_DOUBLE_EQ(dlg.getValues().at(0), 4294967295.0);
}

// An empty list gives an empty table; OK gives an empty list and Cancel keeps m_vValues.
TEST(ValueTable, EmptyListGivesEmptyTable)
{
    QMultiStateGenelCunstomDlg dlg(nullptr);
    dlg.setDoubleValues({}, false);
    EXPECT_EQ(table(dlg)->rowCount(), 0);
    child<QLineEdit>(dlg, "sData")->setText(QStringLiteral("3"));
    dlg.on_pushButton_up_clicked();
    dlg.on_pushButton_down_clicked();
    EXPECT_TRUE(dlg.getValues().isEmpty());
    dlg.m_vValues = {7};
    child<QPushButton>(dlg, "pushButton_cancle")->click();
    EXPECT_EQ(dlg.result(), int(QDialog::Rejected));
    EXPECT_EQ(dlg.m_vValues, QVector<int>({7}));
    dlg.on_pushButton_ok_clicked();
    EXPECT_TRUE(dlg.m_vValues.isEmpty());
}

// The form alone: placeholders counting from 0 in the cells and from 1 in the row titles, an
// empty editor, and its English texts.
TEST(ValueTable, FormTexts)
{
    QDialog host;
    Ui::QMultiStateGenelCunstomDlg form;
    form.setupUi(&host);
    EXPECT_EQ(host.size(), QSize(273, 399));
    EXPECT_TRUE(form.sData->text().isEmpty());
    EXPECT_EQ(form.tableWidget->item(0, 0)->text(), QStringLiteral("0"));
    EXPECT_EQ(form.tableWidget->verticalHeaderItem(0)->text(), QStringLiteral("1"));
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/language/images/language/En.qm")));
    QCoreApplication::installTranslator(&english);
    form.retranslateUi(&host);
    QMultiStateGenelCunstomDlg dlg(nullptr);
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(form.tableWidget->horizontalHeaderItem(1)->text(), QStringLiteral("value"));
    EXPECT_EQ(form.pushButton_ok->text(), QStringLiteral("Ok"));
    EXPECT_EQ(form.pushButton_down->text(), QStringLiteral("down"));
    EXPECT_EQ(form.label->text(), QStringLiteral("setValue:"));
    EXPECT_EQ(host.windowTitle(), QStringLiteral("MultiStateGenelCunstom"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Custom State Values"));
}
