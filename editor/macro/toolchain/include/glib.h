/* The panel's drawing functions and the colours they take. */
#ifndef TVN_GLIB_H
#define TVN_GLIB_H

/* Gives macro code sixteen colour numbers, 0 to 15, and the drawing calls that take one as their
   last argument. */
#define COLOR_BLACK   0
#define COLOR_NAVY    1
#define COLOR_DGREEN  2
#define COLOR_DCYAN   3
#define COLOR_MAROON  4
#define COLOR_PURPLE  5
#define COLOR_OLIVE   6
#define COLOR_LGRAY   7
#define COLOR_DGRAY   8
#define COLOR_BLUE    9
#define COLOR_GREEN   10
#define COLOR_CYAN    11
#define COLOR_RED     12
#define COLOR_MAGENTA 13
#define COLOR_YELLOW  14
#define COLOR_WHITE   15

void PutPixel(int x, int y, int c);
void DrawLine(int x1, int y1, int x2, int y2, int color);
/* The two ends come before the fixed coordinate: DrawHLine(10, 50, 20, COLOR_RED) has x from 10 to
   50 at y 20. */
void DrawHLine(int x1, int x2, int y, int color);
void DrawVLine(int y1, int y2, int x, int color);
void Rectangle(int x1, int y1, int x2, int y2, int color);
void FilledRectangle(int x1, int y1, int x2, int y2, int color);
void Circle(unsigned int x0, unsigned int y0, unsigned int r, int color);
void Fill_Circle(int x0, int y0, int r0, int color);

#endif
