#ifndef CHARTRANGEPATTERNS_H
#define CHARTRANGEPATTERNS_H

#include <QString>

// The texts the value-range fields of the chart axis pages accept, plus the empty text and a
// single tab (both read as 0). A text is acceptable when the pattern matches all of it; a
// beginning of an acceptable text stays while typing.
namespace ChartRangePatterns {

// The trend graph's and X-Y curve's page: 0, or two to eleven integer digits with one or more
// points and up to four decimals, or 0 with one or more points and one to four decimals, each
// with an optional minus.
QString general();
// The data group's page by data type, each taking exactly the numbers of its range, with at
// most one decimal point (0 16-bit signed, 1 32-bit signed, 2 16-bit unsigned, 3 32-bit
// unsigned, 4 16-bit BCD, 5 32-bit BCD, 6 32-bit float with up to four decimals); a null text
// for any other type.
QString forDataType(int dataType);
// Whether the pattern matches the whole text.
bool accepts(const QString &pattern, const QString &text);

} // namespace ChartRangePatterns

#endif
