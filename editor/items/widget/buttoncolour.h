#ifndef BUTTONCOLOUR_H
#define BUTTONCOLOUR_H

#include <QColor>

class QPushButton;

// The dialogs that show a colour on a plain push button keep it in the button's style sheet as
// its background; the button's palette then reads it back once the button is polished.

// The colour a button shows (its palette's window colour).
QColor buttonColour(const QPushButton *button);
// The style sheet that shows colour as the button's background.
void setButtonColour(QPushButton *button, const QColor &colour);

#endif
