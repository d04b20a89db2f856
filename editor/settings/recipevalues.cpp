#include "recipevalues.h"

#include <QRegularExpression>

namespace RecipeLimits {

int wordsPerItem(int dataType)
{
    return dataType == 1 || dataType == 3 || dataType == 4 ? 2 : 1;
}

int areaShare(int other, int dataType)
{
    return kAreaWords / (qMax(other, 1) * wordsPerItem(dataType));
}

int lengthMaximum(int count, int dataType)
{
    const int share = areaShare(count, dataType);
    return wordsPerItem(dataType) == 2 ? qMin(share, kMaxLength32) : share;
}

} // namespace RecipeLimits

namespace {

struct Range {
    qint64 low;
    qint64 high;
};

Range rangeOf(int dataType)
{
    switch (dataType) {
    case 0: return {0, 65535};
    case 1: return {0, 4294967295LL};
    case 2: return {-32768, 32767};
    default: return {-2147483648LL, 2147483647LL};
    }
}

// Integer part: "0", or an optional minus and a digit 1 to 9 followed by digits.
const QRegularExpression &integerForm()
{
    static const QRegularExpression form(QStringLiteral("^(0|-?[1-9][0-9]{0,18})$"));
    return form;
}

// The float type: an integer part, or a signed zero that needs its fraction, then at most one
// point with the fraction's digits after it.
const QRegularExpression &floatForm()
{
    static const QRegularExpression form(
        QStringLiteral("^(?:(0|-?[1-9][0-9]{0,18})(?:\\.([0-9]*))?|-?0\\.([0-9]+))$"));
    return form;
}

// The value editor takes up to four digits after a float's point.
constexpr int kTypedFractionDigits = 4;

bool typedFractionFits(int dataType, const QString &text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return dataType != 4 || point < 0 || text.size() - point - 1 <= kTypedFractionDigits;
}

bool inRange(int dataType, const QString &integerPart)
{
    bool ok = false;
    const qint64 value = integerPart.toLongLong(&ok);
    const Range r = rangeOf(dataType);
    return ok && value >= r.low && value <= r.high;
}

} // namespace

bool isRecipeValue(int dataType, const QString &text)
{
    if (dataType < 0 || dataType >= RecipeLimits::kDataTypes)
        return false;
    if (dataType != 4) {
        const QRegularExpressionMatch m = integerForm().match(text);
        return m.hasMatch() && inRange(dataType, text);
    }
    const QRegularExpressionMatch m = floatForm().match(text);
    if (!m.hasMatch())
        return false;
    if (m.captured(1).isEmpty())
        return true; // a signed zero with its fraction
    // The panel's float range: the integer part inside the 32-bit range, and -2147483648 only
    // without a fraction.
    if (!inRange(4, m.captured(1)))
        return false;
    return !(m.captured(1) == QLatin1String("-2147483648") && text.contains(QLatin1Char('.')));
}

RecipeValueValidator::RecipeValueValidator(int dataType, QObject *parent) : QValidator(parent), m_dataType(dataType)
{
}

QValidator::State RecipeValueValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos);
    if (isRecipeValue(m_dataType, input) && typedFractionFits(m_dataType, input))
        return Acceptable;
    const bool signedType = m_dataType >= 2;
    if (input.isEmpty() || (signedType && input == QLatin1String("-")))
        return Intermediate;
    // A float still being typed: its point or the zero before it.
    if (m_dataType == 4
        && (input.endsWith(QLatin1Char('.')) || input == QLatin1String("-0"))
        && isRecipeValue(4, input + QLatin1String(input.endsWith(QLatin1Char('.')) ? "0" : ".0")))
        return Intermediate;
    return Invalid;
}
