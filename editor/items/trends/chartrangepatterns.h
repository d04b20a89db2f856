#ifndef CHARTRANGEPATTERNS_H
#define CHARTRANGEPATTERNS_H

#include <QString>

// The texts the value-range fields of the chart axis pages accept. Each pattern takes exactly
// the numbers of its range, with at most one decimal point, plus the empty text and a single
// tab (both read as 0). A text is acceptable when the pattern matches all of it.
namespace ChartRangePatterns {

// The trend graph's and X-Y curve's page: up to eleven integer digits and four decimals.
QString general();
// The data group's page by data type (0 16-bit signed, 1 32-bit signed, 2 16-bit unsigned,
// 3 32-bit unsigned, 4 16-bit BCD, 5 32-bit BCD, 6 32-bit float with up to four decimals);
// a null text for any other type.
QString forDataType(int dataType);
// Whether the pattern matches the whole text.
bool accepts(const QString &pattern, const QString &text);

} // namespace ChartRangePatterns

#endif
