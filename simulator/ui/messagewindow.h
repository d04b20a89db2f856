// The message window: the panel's one box for short system messages, a frame titled
// "Message Show" with a title line and a text that the caller sets before showing it.
#pragma once

#include <cstdint>

extern const char *MessageTitle;
extern const char *MessageText;
extern uint32_t MessageWindow_Flag;

void SysMessage_Show();
void MessageWindow_Create(int x, int y, int width, int height);
void MessageWindow_Update();
void MessageWindow_Close();

// The frame's place and size for the build and the current orientation.
void MessageWindow_Geometry(int *x, int *y, int *width, int *height);
void MessageWindow_Reset();
