/* The drawing functions as the host build links them: the panel's screen is not here, so
 * they draw nothing. */
#include "glib.h"

void PutPixel(int x, int y, int c) { (void)x; (void)y; (void)c; }
void DrawLine(int x1, int y1, int x2, int y2, int color) { (void)x1; (void)y1; (void)x2; (void)y2; (void)color; }
void DrawHLine(int x1, int x2, int y, int color) { (void)x1; (void)x2; (void)y; (void)color; }
void DrawVLine(int y1, int y2, int x, int color) { (void)y1; (void)y2; (void)x; (void)color; }
void Rectangle(int x1, int y1, int x2, int y2, int color) { (void)x1; (void)y1; (void)x2; (void)y2; (void)color; }
void FilledRectangle(int x1, int y1, int x2, int y2, int color) { (void)x1; (void)y1; (void)x2; (void)y2; (void)color; }
void Circle(unsigned int x0, unsigned int y0, unsigned int r, int color) { (void)x0; (void)y0; (void)r; (void)color; }
void Fill_Circle(int x0, int y0, int r0, int color) { (void)x0; (void)y0; (void)r0; (void)color; }
