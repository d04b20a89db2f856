#include "captionroom.h"

#include "textwidth.h"

#include <QDialog>
#include <QEvent>
#include <QLabel>

namespace {

const char kDone[] = "tvnCaptionRoom";

// The widest the box can be made, growing from its own edge in one direction, before it meets a
// sibling it does not already overlap or its parent's edge.
int roomTowards(QWidget *widget, bool right)
{
    QWidget *parent = widget->parentWidget();
    const QRect own = widget->geometry();
    const QRect area = parent->contentsRect();
    int edge = right ? area.right() : area.left();
    for (QObject *child : parent->children()) {
        auto *sibling = qobject_cast<QWidget *>(child);
        if (!sibling || sibling == widget || sibling->isWindow() || sibling->isHidden())
            continue;
        const QRect other = sibling->geometry();
        // Only what lies level with the box can stand in its way. What it already overlaps was
        // placed so by the form: a control that starts inside the box still bars that side, one
        // the box lies on (a frame drawn behind it) does not.
        if (other.bottom() < own.top() || other.top() > own.bottom())
            continue;
        if (other.intersects(own)) {
            if (right && other.left() > own.left())
                edge = qMin(edge, own.right());
            else if (!right && other.right() < own.right())
                edge = qMax(edge, own.left());
            continue;
        }
        if (right && other.left() > own.right())
            edge = qMin(edge, other.left() - 1);
        else if (!right && other.right() < own.left())
            edge = qMax(edge, other.right() + 1);
    }
    return right ? edge - own.left() + 1 : own.right() - edge + 1;
}

void growPlaced(QWidget *widget, int needed)
{
    auto *label = qobject_cast<QLabel *>(widget);
    const bool rightAligned = label && (label->alignment() & Qt::AlignRight);
    // A right-aligned label keeps its right edge; anything else its left one, and turns to the
    // other side only when that one is taken.
    for (bool right : {!rightAligned, rightAligned}) {
        // The room on the second side is measured from where the first growth left the box.
        const QRect own = widget->geometry();
        const int width = qMin(needed, roomTowards(widget, right));
        if (width <= widget->width())
            continue;
        if (right)
            widget->setGeometry(own.left(), own.top(), width, own.height());
        else
            widget->setGeometry(own.right() + 1 - width, own.top(), width, own.height());
        if (widget->width() >= needed)
            return;
    }
}

} // namespace

void CaptionRoom::makeRoom(QWidget *root)
{
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (widget->isWindow() || !widget->parentWidget())
            continue;
        const int needed = TextWidth::shownNeed(widget);
        if (needed <= widget->width() || widget->maximumWidth() < needed)
            continue;
        if (TextWidth::laidOut(widget))
            widget->setMinimumWidth(needed);
        else
            growPlaced(widget, needed);
    }
}

bool CaptionRoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (dialog && !dialog->property(kDone).toBool()) {
            dialog->setProperty(kDone, true);
            makeRoom(dialog);
        } else if (!widget->isWindow() && !widget->property(kDone).toBool()
                   && widget->window()->property(kDone).toBool()) {
            // A page a dialog puts in after it was first shown (the operation page a choice
            // brings up) gets its room when it first shows.
            widget->setProperty(kDone, true);
            makeRoom(widget);
        }
    }
    return QObject::eventFilter(watched, event);
}
