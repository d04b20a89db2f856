// The kit's built-in proportional fonts (printable ASCII), rendered at build time from free
// outline fonts into tables of our own. The number is the cell height in pixels.
#pragma once

#include "gui.h"

// The standard set.
extern const GuiFont GuiFont_Prop10;
extern const GuiFont GuiFont_Prop12;
extern const GuiFont GuiFont_Prop13;
extern const GuiFont GuiFont_Prop15;
extern const GuiFont GuiFont_Prop16;
extern const GuiFont GuiFont_Prop20;
extern const GuiFont GuiFont_Prop24;
extern const GuiFont GuiFont_Prop32;
extern const GuiFont GuiFont_Prop33;
extern const GuiFont GuiFont_Prop40;
extern const GuiFont GuiFont_Prop48;
extern const GuiFont GuiFont_Prop64;
extern const GuiFont GuiFont_Prop96;

// The bold set, used where items ask for the kit's second family of heights.
extern const GuiFont GuiFont_Bold16;
extern const GuiFont GuiFont_Bold24;
extern const GuiFont GuiFont_Bold32;
extern const GuiFont GuiFont_Bold40;
extern const GuiFont GuiFont_Bold48;
extern const GuiFont GuiFont_Bold64;
extern const GuiFont GuiFont_Bold95;
