/*
 * Setting a colour replaces the button's whole style sheet; reading takes the palette's current
 * group.
 */
#include "buttoncolour.h"

#include <QPalette>
#include <QPushButton>

QColor buttonColour(const QPushButton *button)
{
    return button->palette().color(QPalette::Current, QPalette::Window);
}

void setButtonColour(QPushButton *button, const QColor &colour)
{
    // name() has the form #rrggbb: pure red gives background:#ff0000, and alpha is not carried.
    button->setStyleSheet(QStringLiteral("background:%1").arg(colour.name()));
}
