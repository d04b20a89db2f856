// How the pages show and pick their colours: a button shows its colour as its background.
#include "pagecolors.h"

#include <QWidget>

#include "colorbutton.h"

QColor shownColor(const QWidget *button)
{
    return button->palette().color(QPalette::Button);
}

void showColor(QWidget *button, const QColor &color)
{
    button->setStyleSheet(QStringLiteral("background:%1").arg(color.name()));
    QPalette p = button->palette();
    p.setColor(QPalette::Button, color);
    p.setColor(QPalette::Window, color);
    button->setPalette(p);
}

bool pickColor(const QColor &current, QColor *chosen)
{
    ColorButton picker;
    picker.setColor(current);
    picker.showColorDialog();
    if (!picker.isColorChosen())
        return false;
    *chosen = picker.color();
    return true;
}
