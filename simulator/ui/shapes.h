// Item kinds that draw themselves in their own window: the styled meter needles with the
// four-corner polygon fill and the thick line they use, the movement track's knob, the flow
// block's frames, the message display with its scrolling text, and the QR code.
#pragma once

#include <cstdint>

// 0 drawn (style 5 draws nothing and also gives 0); -1 a point outside the panel; -2 a style
// above 5; -3 the tip equals the centre. Coordinates are in the selected window.
int MeterNeedle_Draw(double tipX, double tipY, double centreX, double centreY, int item,
                     uint32_t style, uint32_t colour);
void Needle_DrawLine(double tx, double ty, double cx, double cy);
void Needle_DrawThick(double tx, double ty, double cx, double cy);
void Needle_DrawKite(double tx, double ty, double cx, double cy);
void Needle_DrawTriangle(double tx, double ty, double px, double py, uint32_t style);
void Needle_DrawArrow(double tx, double ty, double cx, double cy);
void Line_DrawPlusBrush(int x0, int y0, int x1, int y1);
// The kite's two side points, rounded to whole pixels.
void Needle_KitePoints(double tx, double ty, double cx, double cy, int *ax, int *ay, int *bx,
                       int *by);

struct PolygonPoint {
    int32_t x, y;
};
// Fills the polygon of four corners in the current colour, relative to the selected window.
void Polygon_Fill4(const PolygonPoint corners[4]);

void MoveTrack_Draw(int item);
// The knob's offset along the track for the item's value (not held to the range).
int MoveTrack_Offset(int item);
void FlowBlock_Animate(int item);
void MessageDisplay_Draw(int item);
// Where the text of message `index` of the item's group and the current language starts in the
// message area, or -1 when the record lies beyond it.
int64_t MessageDisplay_RecordOffset(int item, int index);

// Where a code of n modules sits in an item of w x h pixels: its side c, module size m, corner.
// The code keeps a light border of QR_QUIET_MODULES modules inside the item, which readers need
// to find it; a module is at least one pixel.
constexpr int QR_QUIET_MODULES = 4;
struct QrGeometry {
    int side, module, x0, y0;
};
QrGeometry Qr_Geometry(int modules, int width, int height);
// The text a QR item encodes: "http://" put in front of a "www." or "WWW." address; false when
// the result does not fit the encoder's text buffer (the code is then not drawn).
bool Qr_EncodedText(const char *text, char *out, int size);
constexpr int QR_TEXT_BUFFER = 120;
void QrItem_Draw(int item);
