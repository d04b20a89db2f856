// The numeric line-edit validator: the decisions keystroke by keystroke, the same in every
// locale.
#include <gtest/gtest.h>

#include <QLocale>

#include "doublevalidator.h"

namespace {

// Tables of typed texts, each with the state the validator must return, run against validators
// built with different ranges, decimals and radixes. The tables run once under the C default
// locale and once under a German one, so an answer that followed the default locale would fail in
// one of the two tests. A last test checks the radix each constructor leaves.
struct Case {
    QString text;
    QValidator::State expected;
};

void expectTable(const DoubleValidator &v, const QList<Case> &cases, const char *what)
{
    // validate() takes text and cursor by non-const reference, so each case passes its own copy,
    // which must come back unchanged.
    for (Case c : cases) {
        int pos = 0;
        QString text = c.text;
        EXPECT_EQ(v.validate(text, pos), c.expected) << what << ": \"" << c.text.toStdString() << "\"";
        EXPECT_EQ(text, c.text);
    }
}

void runTables()
{
    using S = QValidator::State;
    DoubleValidator signedRange(-100, 100, 2, nullptr);
    expectTable(signedRange,
                {{"", S::Intermediate}, {"-", S::Intermediate}, {".", S::Intermediate}, {"-.", S::Intermediate},
                 {"-5", S::Acceptable}, {"12.5", S::Acceptable}, {"12.25", S::Acceptable}, {"1e2", S::Acceptable},
                 {"12.255", S::Invalid}, {"101", S::Invalid}, {"1 0", S::Invalid}, {" 1", S::Invalid},
                 {"abc", S::Invalid}, {"-100", S::Acceptable}, {"-100.01", S::Invalid}},
                "-100..100, 2 decimals");

    // With a minimum of 0 even a lone minus is Invalid, where the signed range above holds it as
    // Intermediate.
    DoubleValidator word(0, 65535, 0, nullptr);
    expectTable(word, {{"-", S::Invalid}, {"-1", S::Invalid}, {"1.5", S::Invalid}, {"1.", S::Invalid},
                       {"65535", S::Acceptable}, {"65536", S::Invalid}, {"0", S::Acceptable}},
                "0..65535, 0 decimals");

    // This constructor takes no range, so setRange supplies it; the limits are plain numbers, and
    // "10000" read in radix 16 is 65536, one past the top.
    DoubleValidator hex(nullptr, 16);
    hex.setRange(0, 65535, 0);
    expectTable(hex, {{"ff", S::Acceptable}, {"FFFF", S::Acceptable}, {"10000", S::Invalid}, {"g", S::Invalid}},
                "radix 16");
    DoubleValidator binary(nullptr, 2);
    binary.setRange(0, 255, 0);
    expectTable(binary, {{"1010", S::Acceptable}, {"2", S::Invalid}, {"100000000", S::Invalid}}, "radix 2");

    // A number below the minimum is Invalid, not Intermediate, even though "1" begins "150".
    DoubleValidator narrow(100, 200, 0, nullptr);
    expectTable(narrow, {{"1", S::Invalid}, {"150", S::Acceptable}}, "100..200");

    DoubleValidator exponent(0, 1000000, 0, nullptr);
    expectTable(exponent, {{"1e5", S::Acceptable}, {"1E5", S::Acceptable}, {"1e7", S::Invalid}}, "exponent");

    // The decimal separator is the point everywhere; a comma does not make a number.
    DoubleValidator decimals(-1000, 1000, 3, nullptr);
    expectTable(decimals, {{"1,5", S::Invalid}, {"1.5", S::Acceptable}, {"1.2345", S::Invalid}}, "separator");
}

} // namespace

TEST(DoubleValidator, EdgeCasesInTheCLocale)
{
    QLocale::setDefault(QLocale::c());
    runTables();
}

TEST(DoubleValidator, SameAnswersUnderAGermanLocale)
{
    const QLocale saved;
    // German writes the decimal separator as a comma. The default is process-wide, so the saved
    // locale is put back afterwards for later tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    runTables();
    QLocale::setDefault(saved);
}

TEST(DoubleValidator, RadixConstructorKeepsItsRadix)
{
    DoubleValidator v(nullptr, 8);
    EXPECT_EQ(v.radix(), 8);
    EXPECT_EQ(v.notation(), QDoubleValidator::StandardNotation);
    DoubleValidator d(0, 1, 0, nullptr);
    EXPECT_EQ(d.radix(), 10);
}
