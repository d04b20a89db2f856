// The recipe size limits in 16-bit words and the number rule of each data type, on the real
// dialog's spin boxes, value editor and OK.
#include "recipefixture.h"
#include "recipevalues.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include "../../link/linkdialogtest.h"

namespace {

class RecipeLimitsTest : public RecipeFixture
{
};

// Starting from a group of the given type, length and count, the one committed change of the
// case leaves these values and maxima.
struct LimitCase {
    const char *what;
    int type;
    int length, count;     // the opened group
    int newLength, newCount; // the committed change (0: left alone)
    int length_, count_;   // the values afterwards
    int lengthMax, countMax;
};

TEST_F(RecipeLimitsTest, CountsStayInsideTheRecipeArea)
{
    const LimitCase cases[] = {
        {"length 512 allows 200 recipes", 0, 4, 1, 512, 0, 512, 1, 102400, 200},
        {"length 513 allows 199", 0, 4, 1, 513, 0, 513, 1, 102400, 199},
        {"length 1000 allows 102", 0, 4, 1, 1000, 0, 1000, 1, 102400, 102},
        {"length 102400 allows one", 0, 4, 1, 102400, 0, 102400, 1, 102400, 1},
        {"length 100 allows 1024 until the count changes", 0, 4, 1, 100, 0, 100, 1, 102400, 1024},
        {"a count stepped past 200 after a length change ends as 200", 0, 4, 1, 100, 201, 100, 200, 512, 200},
        {"count 3 allows length 34133", 2, 4, 1, 0, 3, 4, 3, 34133, 200},
        {"count 200 allows length 512", 0, 4, 1, 0, 200, 4, 200, 512, 200},
        {"a count change gives the count its 200 back", 0, 1000, 50, 0, 51, 1000, 51, 2007, 200},
        {"a typed count over 200 ends as 200", 0, 100, 1, 0, 1000, 100, 200, 512, 200},
        {"a raised count shortens the recipes", 0, 1000, 1, 0, 150, 682, 150, 682, 200},
        {"a length over the area is cut to it", 0, 10, 200, 600, 0, 512, 200, 512, 200},
        // 32-bit items take two words: every maximum halves. A count change gives the length
        // the area's whole share, past the 2048 that a length change allows.
        {"32-bit count 200 allows length 256", 1, 4, 1, 0, 200, 4, 200, 256, 200},
        {"32-bit count 1 allows length 51200", 3, 4, 2, 0, 1, 4, 1, 51200, 200},
        {"32-bit count 3 allows length 17066", 4, 4, 1, 0, 3, 4, 3, 17066, 200},
        {"32-bit count 24 allows length 2133", 1, 4, 1, 0, 24, 4, 24, 2133, 200},
        {"32-bit count 30 allows length 1706", 4, 4, 1, 0, 30, 4, 30, 1706, 200},
        {"32-bit length 2048 allows 25 recipes", 3, 4, 1, 2048, 0, 2048, 1, 2048, 25},
        {"32-bit length 257 allows 199", 1, 4, 1, 257, 0, 257, 1, 2048, 199},
        {"32-bit length 256 allows 200", 1, 4, 1, 256, 0, 256, 1, 2048, 200},
    };
    for (const LimitCase &c : cases) {
        SCOPED_TRACE(c.what);
        record = RecipeInfo();
        record.nDataType = c.type;
        record.nRecipeLen = c.length;
        record.nRecipeTotalNum = c.count;
        open();
        if (c.newLength)
            commitSpin(ui()->nRecipeLen, c.newLength);
        if (c.newCount)
            commitSpin(ui()->nRecipeTotalNum, c.newCount);
        EXPECT_EQ(ui()->nRecipeLen->value(), c.length_);
        EXPECT_EQ(ui()->nRecipeTotalNum->value(), c.count_);
        EXPECT_EQ(ui()->nRecipeLen->maximum(), c.lengthMax);
        EXPECT_EQ(ui()->nRecipeTotalNum->maximum(), c.countMax);
        const qint64 words = qint64(c.length_) * c.count_ * RecipeLimits::wordsPerItem(c.type);
        EXPECT_LE(words, RecipeLimits::kAreaWords);
        EXPECT_EQ(table()->rowCount(), c.length_);
        EXPECT_EQ(table()->columnCount(), c.count_);
    }
}

// The length maximum a count change gives 32-bit items holds until the length changes: the
// length's own change brings it to 2048 at most, and the area is never overrun.
TEST_F(RecipeLimitsTest, A32BitLengthPastTheCountsShareEndsAt2048)
{
    record.nDataType = 1;
    record.nRecipeLen = 4;
    record.nRecipeTotalNum = 1;
    open();
    commitSpin(ui()->nRecipeTotalNum, 2);
    EXPECT_EQ(ui()->nRecipeLen->maximum(), 25600);
    commitSpin(ui()->nRecipeLen, 3000);
    EXPECT_EQ(ui()->nRecipeLen->value(), 2048);
    EXPECT_EQ(ui()->nRecipeLen->maximum(), 2048);
    EXPECT_EQ(ui()->nRecipeTotalNum->maximum(), 25);
    EXPECT_EQ(ui()->sRecMemAddrRange->text(), QStringLiteral("RW1 - RW8192"));
}

TEST_F(RecipeLimitsTest, HelpOpensTheRecipeTopicAndTheDialogStaysOpen)
{
    open();
    dialog->show();
    HelpRecorder recorder;
    ui()->buttonBox->button(QDialogButtonBox::Help)->click();
    EXPECT_EQ(recorder.topics, QList<int>{131});
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(RecipeLimitsTest, ChangingToA32BitTypeHalvesTheLength)
{
    record.nRecipeLen = 512;
    record.nRecipeTotalNum = 200;
    open();
    ui()->nDataType->setCurrentIndex(3);
    EXPECT_EQ(ui()->nRecipeLen->value(), 256);
    EXPECT_EQ(ui()->sRecMemAddrRange->text(), QStringLiteral("RW1 - RW102400"));
    EXPECT_EQ(ui()->sCurrRecAddrRange->text(), QStringLiteral("RWI2 - RWI512"));
    EXPECT_EQ(table()->verticalHeaderItem(2)->text(), QStringLiteral("RWI:6"));
}

TEST_F(RecipeLimitsTest, AStoredGroupOverTheAreaOpensCut)
{
    record.nDataType = 4;
    record.nRecipeLen = 5000;
    record.nRecipeTotalNum = 100;
    open();
    EXPECT_EQ(ui()->nRecipeTotalNum->value(), 100);
    EXPECT_EQ(ui()->nRecipeLen->value(), 512);
}

struct NumberCase {
    int type;
    const char *text;
    bool value;
};

// One rule per data type: the value editor takes exactly what OK accepts, up to four digits
// after a float's point.
TEST_F(RecipeLimitsTest, TheValueEditorAndOkShareOneNumberRule)
{
    const NumberCase cases[] = {
        {0, "65535", true}, {0, "65536", false}, {0, "0", true}, {0, "-1", false}, {0, "007", false},
        {0, "", false}, {0, "+1", false}, {0, " 1", false}, {0, "1.5", false},
        {1, "4294967295", true}, {1, "4294967296", false}, {1, "-1", false},
        {2, "32767", true}, {2, "-32768", true}, {2, "32768", false}, {2, "-32769", false}, {2, "-0", false},
        {3, "2147483647", true}, {3, "-2147483648", true}, {3, "2147483648", false}, {3, "-2147483649", false},
        {3, "0.5", false},
        {4, "0.5", true}, {4, "-0.25", true}, {4, "2.5", true}, {4, "1.", true}, {4, "12", true},
        {4, "1.2345", true}, {4, "1..5", false}, {4, "1.2.3", false}, {4, "007", false},
        {4, "", false}, {4, "-2147483648", true}, {4, "-2147483648.5", false}, {4, "2147483647.9999", true},
        {4, "2147483648", false}, {4, "1e3", false},
    };
    for (const NumberCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("type %1 \"%2\"").arg(c.type).arg(QString::fromUtf8(c.text)).toStdString());
        EXPECT_EQ(isRecipeValue(c.type, QString::fromUtf8(c.text)), c.value);
        record = RecipeInfo();
        record.sRecipeName = QStringLiteral("R");
        record.nDataType = c.type;
        record.nRecipeLen = 1;
        open();
        QString text = QString::fromUtf8(c.text);
        int pos = 0;
        const QValidator *validator = ui()->sRecipeData->validator();
        ASSERT_NE(validator, nullptr);
        EXPECT_EQ(validator->validate(text, pos) == QValidator::Acceptable, c.value);
        ui()->tabWidget->setCurrentIndex(1);
        table()->item(0, 0)->setText(QString::fromUtf8(c.text));
        messages.clear();
        EXPECT_EQ(pressOk(), c.value);
        EXPECT_EQ(messages.isEmpty(), c.value) << messages.join(QLatin1Char('\n')).toStdString();
    }
}

// A float cell that holds more digits after its point than the editor types (a table brought
// in from a file) is a value all the same: OK stores it as it stands.
TEST_F(RecipeLimitsTest, OkStoresAFloatWithMoreDigitsAfterItsPointThanTheEditorTypes)
{
    record.sRecipeName = QStringLiteral("R");
    record.nDataType = 4;
    record.nRecipeLen = 2;
    open();
    ui()->tabWidget->setCurrentIndex(1);
    table()->item(0, 0)->setText(QStringLiteral("1.23456"));
    table()->item(1, 0)->setText(QStringLiteral("-0.000125"));
    messages.clear();
    EXPECT_TRUE(pressOk()) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(record.sRecipeRows.size(), 1);
    EXPECT_EQ(record.sRecipeRows.first(), (QStringList{QStringLiteral("1.23456"), QStringLiteral("-0.000125")}));
}

TEST_F(RecipeLimitsTest, TheEditorLetsAFloatBeTypedAndBlocksWhatCannotBecomeOne)
{
    record.nDataType = 4;
    open();
    const QValidator *validator = ui()->sRecipeData->validator();
    const struct {
        const char *text;
        QValidator::State state;
    } cases[] = {{"", QValidator::Intermediate}, {"-", QValidator::Intermediate}, {"-0", QValidator::Intermediate},
                 {"-0.", QValidator::Intermediate}, {"0.", QValidator::Acceptable}, {"1..", QValidator::Invalid},
                 {"a", QValidator::Invalid}, {"1.23456", QValidator::Invalid}, {"-0.00001", QValidator::Invalid}};
    for (const auto &c : cases) {
        QString text = QString::fromUtf8(c.text);
        int pos = 0;
        EXPECT_EQ(validator->validate(text, pos), c.state) << c.text;
    }
    ui()->nDataType->setCurrentIndex(0);
    QString minus = QStringLiteral("-");
    int pos = 0;
    EXPECT_EQ(ui()->sRecipeData->validator()->validate(minus, pos), QValidator::Invalid);
    EXPECT_EQ(ui()->sRecipeData->toolTip(), QStringLiteral("有效字符:0-65535"));
}

} // namespace
