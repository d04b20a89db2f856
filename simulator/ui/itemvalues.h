// What numeric and text items show: the display value of a numeric item (scaling, decimal places,
// number bases), its padding and password mask, the limit zone that picks its colour set, the
// text item's characters with their swapping and wrapping, and the item fonts by size code. Also
// the number ranges the keyboards enforce, by data type, and the choice of the keyboard for an
// item.
#pragma once

#include "gui.h"
#include "wm.h"

#include <cstdint>

constexpr int NUM_TEXT_SIZE = 256;

// Numeric data types of a numeric item.
enum NumDataType : uint16_t {
    NUM_S16 = 0, NUM_U16 = 1, NUM_BCD16 = 2, NUM_OCT16 = 3, NUM_HEX16 = 4, NUM_S32 = 5,
    NUM_U32 = 6, NUM_BCD32 = 7, NUM_FLOAT = 8, NUM_OCT32 = 9, NUM_HEX32 = 10, NUM_BIN16 = 11,
};

// Bases of NumItem_Draw.
constexpr int NUM_BASE_HEX = 0;
constexpr int NUM_BASE_OCT = 1;
constexpr int NUM_BASE_DEC = 2;
constexpr int NUM_BASE_BIN = 3;

// The value the numeric formatters share, and the text they build (one item at a time, in the
// drawing pass).
extern double Num_DisplayValue;
extern char Num_Text[NUM_TEXT_SIZE];

void NumItem_EvalValue(int item);
void NumItem_EvalHex(int item);
void NumItem_EvalOctal(int item);
void NumItem_EvalBinary(int item);
// The numeric item's value step of the drawing pass: the evaluation that fits its data type.
void NumItem_Eval(int item);
// The limit zone of the raw value (before scaling): 0 below the minimum, 1 at it, 2 between, 3 at
// the maximum, 4 above; 2 with limit colours off.
int NumItem_LimitZone(int item);
// Formats the display value in the base and shows it in the item's window, with the colour set of
// the limit zone.
void NumItem_Draw(int item, int zone, int base);
// Builds the text of NumItem_Draw into Num_Text (no drawing); returns its length.
int NumItem_FormatText(int item, int base);
int Text_PadDigits(int item, int length, char *text);
int Text_PadDecimal(int item, int length, char *text);
void Text_ToBinary(char *buffer, uint32_t value);

void AsciiItem_Draw(int item);
// The characters of the text item as shown (swapped when asked), into `text` of 257 bytes.
int AsciiItem_Text(int item, char *text);
void Text_WrapToWidth(char *text, int width);

// Item fonts by size code.
const GuiFont *Font_NumericFont(int sizeCode, int family);
const GuiFont *Font_ItemFont(int sizeCode, int chinese);
// The fonts of the two columns set on an item's text window.
void Font_SetNumericFont(int sizeCode, WmHWin widget, int family);
void Font_SetItemFont(int sizeCode, WmHWin widget, int chinese);
const GuiFont *Font_TextFont(int sizeCode, int flag);
void Font_SetDrawFont(int sizeCode, int chinese);
void Font_SetTextFont(int sizeCode, int flag);

// The keyboard limits: mode 1 the given limits held to the type, mode 0 the type's full range,
// other modes keep KbdMax and KbdMin; the result is in the entry's decimal units.
void Keyboard_SetNumericLimits(int mode, double minimum, double maximum, int decimals, int type,
                               int item);
void Keyboard_SetWordLimits(int type, int decimals, int mode, double minimum, double maximum);
// Clears the request bytes and asks for the keyboard that fits KbdTarget; sets the open-window
// kind.
void Keyboard_RequestForItem();
