// Trend graphs: the recent samples of up to eight pens against the sample number, inside a plot
// rectangle over the item's background; the curve sampling clock and the lookup from an item to
// its curve.
#pragma once

constexpr int CURVE_NONE = 100;

void Curve_SampleClock();
int Curve_FindIndex(int item);
void Trend_Draw(int item);
// The pen's latest value pair, truncated, as the newest point of an X-Y curve's history unless
// it equals the newest point; 1 when a point was added. A trigger of 0 adds nothing.
int Curve_PushPoint(int curve, int pen, int trigger);
void XYCurve_Draw(int item);
// Start-up state of the drawing: the first X-Y curve drawn marks its pens' newest points.
void Trends_Reset();
// The y of a value in a plot of height h at top y0 between bottom and top, clamped to the plot.
int Plot_Y(double value, double bottom, double top, int y0, int h);
