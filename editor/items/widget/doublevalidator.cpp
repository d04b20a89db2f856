/*
 * Judges typed numbers in steps: forbidden characters first, then unfinished beginnings, then the
 * value itself, its decimals and its range. Decimal text is read in the C locale, and radix 16, 8
 * or 2 as an unsigned integer.
 */
#include "doublevalidator.h"

#include <QLocale>
#include <QRegularExpression>

DoubleValidator::DoubleValidator(double bottom, double top, int decimals, QObject *parent)
    : QDoubleValidator(bottom, top, decimals, parent), m_nBase(10)
{
    setLocale(QLocale::c());
}

DoubleValidator::DoubleValidator(QObject *parent, int radix) : QDoubleValidator(parent), m_nBase(radix)
{
    setLocale(QLocale::c());
    setNotation(QDoubleValidator::StandardNotation);
}

QValidator::State DoubleValidator::validate(QString &input, int &) const
{
    if (input.contains(QLatin1Char(' ')))
        return Invalid;
    if (decimals() == 0 && input.contains(QLatin1Char('.')))
        return Invalid;
    if (bottom() >= 0 && input.startsWith(QLatin1Char('-')))
        return Invalid;
    // Matches an empty text, "-", "." and "-.", which are no numbers yet but may become one.
    static const QRegularExpression incomplete(QStringLiteral("\\A-?\\.?\\z"));
    if (incomplete.match(input).hasMatch())
        return Intermediate;

    bool ok = false;
    double value = 0;
    // In radix 16, "FF" becomes 255, and that value is held against the range below.
    if (m_nBase == 16 || m_nBase == 8 || m_nBase == 2)
        value = double(input.toUInt(&ok, m_nBase));
    else
        value = QLocale::c().toDouble(input, &ok);
    if (!ok)
        return Invalid;

    if (!input.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        int sep = input.indexOf(QLatin1Char(','));
        if (sep < 0)
            sep = input.indexOf(QLatin1Char('.'));
        // Counts the digits after the separator: "1.25" has two and is refused when one decimal is
        // allowed. Text with an exponent skips this count.
        if (sep >= 0) {
            int digits = 0;
            for (int i = sep + 1; i < input.size() && input.at(i).isDigit(); ++i)
                ++digits;
            if (digits > decimals())
                return Invalid;
        }
    }
    if (value < bottom() || value > top())
        return Invalid;
    return Acceptable;
}
