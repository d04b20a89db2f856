#ifndef DOUBLEVALIDATOR_H
#define DOUBLEVALIDATOR_H

#include <QDoubleValidator>

// The validator of the numeric line edits of the item pages. It decides keystroke by keystroke:
// a number outside the range is refused at once (not left intermediate), and the text can be
// read in radix 16, 8 or 2 as well as decimal. Numbers are read in the C locale, so the same
// text gives the same answer on every machine.
class DoubleValidator : public QDoubleValidator
{
public:
    DoubleValidator(double bottom, double top, int decimals, QObject *parent);
    explicit DoubleValidator(QObject *parent, int radix = 10);

    State validate(QString &input, int &pos) const override;

    int radix() const { return m_nBase; }

private:
    int m_nBase;
};

#endif
