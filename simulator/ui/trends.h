// Trend graphs: the recent samples of up to eight pens against the sample number, inside a plot
// rectangle over the item's background; the curve sampling clock and the lookup from an item to
// its curve.
#pragma once

constexpr int CURVE_NONE = 100;

void Curve_SampleClock();
int Curve_FindIndex(int item);
void Trend_Draw(int item);
// The y of a value in a plot of height h at top y0 between bottom and top, clamped to the plot.
int Plot_Y(double value, double bottom, double top, int y0, int h);
