#ifndef CHARTDATARANGES_H
#define CHARTDATARANGES_H

#include <QList>
#include <QString>

#include <QColor>

class PlcAddr;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

// What the chart pages share about the monitor word's data types: each type's value range,
// the validators of the range edits and the numbers they show.
namespace ChartDataRanges {

struct Range {
    double bottom;
    double top;
};

// 0..6 as in the chart records; any other type gives 0..100.
Range of(int dataType);
bool isFloat(int dataType);
// A number in the general format with `precision` significant digits; trailing zeros dropped.
QString text(double value, int precision = 10);
// A text as a number; text that is not one gives 0.
double number(const QString &text);
// One validator, a child of `owner`, shared by the edits: the float pattern (four decimals)
// for the float type, else the type's range without decimals.
void installValidators(QObject *owner, int dataType, const QList<QLineEdit *> &edits);
// An empty edit, or one whose number lies outside the range, takes `limit`.
void clamp(QLineEdit *edit, const Range &range, double limit);

// The address entry of a page: the address dialog on the record and the edit's text; an
// accepted dialog puts the record's text into the edit.
void enterAddress(QWidget *page, PlcAddr &record, QLineEdit *edit);

// Colour buttons show their colour as their background; the colour is also kept on the button
// so that it reads back exactly, shown or not.
void setButtonColor(QPushButton *button, const QColor &color);
QColor buttonColor(const QPushButton *button);
// A colour as the records keep it: red, green and blue joined by "+".
QString colorText(const QColor &color);
// The colour dialog preset with the button's colour; false when the user chose none.
bool chooseColor(QPushButton *button, QColor *chosen);

} // namespace ChartDataRanges

#endif
