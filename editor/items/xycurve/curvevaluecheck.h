#ifndef CURVEVALUECHECK_H
#define CURVEVALUECHECK_H

// The one value check of the curve dialogs: a channel's or an axis's minimum and maximum must
// be a value of the curve's data type (0 16-bit signed, 1 32-bit signed, 2 16-bit unsigned,
// 3 32-bit unsigned, 4 16-bit BCD, 5 32-bit BCD, 6 32-bit float), and the minimum must not lie
// above the maximum. A check answers with the message to show, empty when the value passes.
#include <QMessageBox>
#include <QString>
#include <QVector>

#include "channelpara.h"

class QWidget;

namespace CurveValueCheck {

enum Which { Minimum = 0, Maximum = 1 };
// The channel number a check reports for the axes of the display page.
constexpr int kAxes = -1;

// The text a value is checked as: four fraction digits with the trailing zeros dropped, and the
// point with them when nothing is left behind it.
QString valueText(double value);
// Whether the text has the form of the data type; every text fails an unknown type.
bool textFits(const QString &text, int dataType);

// The message for a value of channel `channel` (from 0; kAxes for the axes) that fails the
// data type, or an empty text when it passes.
QString checkValue(double value, int dataType, Which which, int channel);
// The message for a minimum above the maximum, or an empty text.
QString checkMinMax(double minimum, double maximum, int channel);

// Shows a refused check in a message box with its one OK button, with the icon of the dialog
// that asks (the X-Y curve's box is critical, the trend's a warning); false when there was a
// message to show.
bool passes(QWidget *parent, const QString &message, QMessageBox::Icon icon = QMessageBox::Critical);

// The checks of OK over the channel pens, in order: for each channel its range order, then its
// minimum, then its maximum; the first refusal is shown and ends the checks.
bool channelsPass(QWidget *parent, const QVector<ChannelPara> &channels, int dataType,
                  QMessageBox::Icon icon = QMessageBox::Critical);
// The checks of one axis range of the display page: minimum, maximum, then their order.
bool axisPasses(QWidget *parent, double minimum, double maximum, int dataType,
                QMessageBox::Icon icon = QMessageBox::Critical);

} // namespace CurveValueCheck

#endif
