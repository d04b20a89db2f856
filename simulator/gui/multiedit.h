// The kit's multi-line edit widget: a text of ASCII and GB2312 characters with a cursor, wrapped
// at the widget's width and at line breaks; characters are added at the cursor, the backspace
// removes the character before it, and the cursor moves by whole characters.
#pragma once

#include "wm.h"

constexpr int MULTIEDIT_MAX_LENGTH = 512;

WmHWin MultiEdit_Create(int x, int y, int w, int h, WmHWin parent, int id, int flags);
bool MultiEdit_IsMultiEdit(WmHWin h);
void MultiEdit_SetText(WmHWin h, const char *text);
const char *MultiEdit_GetText(WmHWin h);  // "" for no widget
// Adds the text at the cursor, as far as the widget's room goes; the cursor follows it.
void MultiEdit_AddText(WmHWin h, const char *text);
void MultiEdit_Backspace(WmHWin h);
void MultiEdit_CursorLeft(WmHWin h);
void MultiEdit_CursorRight(WmHWin h);
int MultiEdit_GetCursor(WmHWin h);  // byte offset
void MultiEdit_SetFont(WmHWin h, const GuiFont *font);
