// Items that draw their value themselves: bar graphs, meters and donut rings, date and time
// displays built from the panel clock, and roller selectors.
#pragma once

#include <climits>
#include <cstddef>

void Bar_Draw(int item);
void Meter_Draw(int item);
void Donut_Draw(int item);
void DateTime_Draw(int item);
void Roller_Draw(int item);
void ItemFont_SelectBySize(int size);

// The text a date and time item shows now (at most size - 1 bytes).
void DateTime_Text(int item, char *out, size_t size);
// A roller row that shows no number: below any number a row can take, so that a negative number
// is still drawn.
constexpr int ROLLER_ROW_EMPTY = INT_MIN;
// The numbers of a roller's rows from the top, ROLLER_ROW_EMPTY for an empty row; the count of
// rows drawn.
int Roller_Rows(int item, int *rows, int capacity);
// The position of a value on a bar of length length between minimum and maximum.
int Bar_Position(double value, double minimum, double maximum, int length);
