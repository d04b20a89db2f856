// What the item pages share: colour buttons that show their colour as their background, and
// labels as wide as their texts.
#include "pagecolors.h"

#include <QLabel>
#include <QWidget>

#include "colorbutton.h"

QColor shownColor(const QWidget *button)
{
    return button->palette().color(QPalette::Button);
}

// The style sheet paints the button; the palette's Button role is what shownColor() reads back, so
// both are set. name() gives "#rrggbb" and drops any alpha.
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
    return ColorButton::chooseColor(current, chosen);
}

void fitLabels(QWidget *page)
{
    for (QLabel *label : page->findChildren<QLabel *>()) {
        const int need = label->fontMetrics().horizontalAdvance(label->text()) + 2;
        const int grow = need - label->width();
        if (grow <= 0)
            continue;
        // Taken before the resize: the search below measures against the label's old right edge.
        const QRect row = label->geometry();
        QWidget *field = nullptr;
        for (QObject *o : label->parentWidget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            // A field counts as on the row when its top is within 5 pixels of the label's; the
            // leftmost one wins.
            if (!w || w == label || qAbs(w->y() - row.y()) > 5 || w->x() < row.right())
                continue;
            if (!field || w->x() < field->x())
                field = w;
        }
        label->resize(need, row.height());
        // With grow 20, a field at x 50 and 100 wide becomes x 70 and 80 wide, still ending at
        // 150.
        if (field)
            field->setGeometry(field->x() + grow, field->y(), qMax(20, field->width() - grow), field->height());
    }
}

