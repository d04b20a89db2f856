#include "chartdataranges.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "addressinputdialog.h"
#include "colorbutton.h"
#include "doublevalidator.h"

namespace ChartDataRanges {

Range of(int dataType)
{
    switch (dataType) {
    case 0: return {0, 65535};
    case 1: return {0, 4294967295.0};
    case 2: return {-32768, 32767};
    case 3: return {-2147483648.0, 2147483647.0};
    case 4: return {0, 9999};
    case 5: return {0, 99999999};
    case 6: return {-2147483648.0, 2147483647.0};
    default: return {0, 100};
    }
}

bool isFloat(int dataType)
{
    return dataType == 6;
}

QString text(double value, int precision)
{
    return QString::number(value, 'g', precision);
}

double number(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

void installValidators(QObject *owner, int dataType, const QList<QLineEdit *> &edits)
{
    QValidator *validator = nullptr;
    if (isFloat(dataType)) {
        validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[-+]?[0-9]+(.[0-9]{4})?$")), owner);
    } else {
        const Range r = of(dataType);
        auto *d = new DoubleValidator(r.bottom, r.top, 0, owner);
        d->setNotation(QDoubleValidator::StandardNotation);
        validator = d;
    }
    for (QLineEdit *edit : edits)
        edit->setValidator(validator);
}

void clamp(QLineEdit *edit, const Range &range, double limit)
{
    const QString t = edit->text();
    const double v = number(t);
    if (t.isEmpty() || v > range.top || v < range.bottom)
        edit->setText(text(limit));
}

void enterAddress(QWidget *page, PlcAddr &record, QLineEdit *edit)
{
    AddressInputDialog dialog(&record, edit->text(), 1, page);
    if (dialog.exec() == QDialog::Accepted)
        edit->setText(record.sText);
}

void setButtonColor(QPushButton *button, const QColor &color)
{
    button->setStyleSheet(QStringLiteral("background:%1").arg(color.name()));
    button->setProperty("chartColor", color);
}

QColor buttonColor(const QPushButton *button)
{
    const QVariant kept = button->property("chartColor");
    return kept.isValid() ? kept.value<QColor>() : button->palette().color(QPalette::Window);
}

QString colorText(const QColor &c)
{
    return QStringLiteral("%1+%2+%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

bool chooseColor(QPushButton *button, QColor *chosen)
{
    return ColorButton::chooseColor(buttonColor(button), chosen);
}

} // namespace ChartDataRanges
