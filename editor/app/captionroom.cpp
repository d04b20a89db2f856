#include "captionroom.h"

#include "textwidth.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLayout>

namespace {

// On a dialog: its captions get their room from its first showing on.
const char kDone[] = "tvnCaptionRoom";
// On a box grown by hand: the box its form (or its dialog's code) gave it, and the box it grew to.
const char kGiven[] = "tvnCaptionGiven";
const char kGrown[] = "tvnCaptionGrown";
// On a list: a change of its entries asks for a new layout.
const char kWatched[] = "tvnCaptionWatched";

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
    const QRect before = widget->geometry();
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
            break;
    }
    if (widget->geometry() == before)
        return;
    // A box grown before keeps the box it was given, unless its dialog has placed it since.
    if (widget->property(kGrown).toRect() != before)
        widget->setProperty(kGiven, before);
    widget->setProperty(kGrown, widget->geometry());
}

// The siblings that grew over the place of a control shown since give that place back and take
// their room anew from the boxes they were given, now that the control bars it.
void yieldTo(QWidget *shown)
{
    QWidget *parent = shown->parentWidget();
    if (!parent)
        return;
    for (QObject *child : parent->children()) {
        auto *sibling = qobject_cast<QWidget *>(child);
        if (!sibling || sibling == shown || sibling->isWindow() || !sibling->property(kGrown).isValid())
            continue;
        const QRect grown = sibling->property(kGrown).toRect();
        if (sibling->geometry() != grown || !grown.intersects(shown->geometry()))
            continue;
        sibling->setGeometry(sibling->property(kGiven).toRect());
        sibling->setProperty(kGrown, QVariant());
        growPlaced(sibling, TextWidth::shownNeed(sibling));
    }
}

// A list whose entries change asks its parent for a new layout, as a caption whose text changes
// does by itself.
void watchEntries(QWidget *widget)
{
    auto *combo = qobject_cast<QComboBox *>(widget);
    if (!combo || combo->isEditable() || !combo->model() || combo->property(kWatched).toBool())
        return;
    combo->setProperty(kWatched, true);
    QAbstractItemModel *model = combo->model();
    const auto changed = [combo] { combo->updateGeometry(); };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, combo, changed);
    QObject::connect(model, &QAbstractItemModel::dataChanged, combo, changed);
    QObject::connect(model, &QAbstractItemModel::modelReset, combo, changed);
}

// Forgets the sizes the layout and the layouts nested in it have worked out, which a caption's new
// least width makes stale before the layout is next run.
void invalidateAll(QLayout *layout)
{
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout *nested = layout->itemAt(i)->layout())
            invalidateAll(nested);
    layout->invalidate();
}

// A dialog fixed at a width its layout can no longer give its captions widens to the width the
// layout needs, and stays fixed there.
void widenFixedWindow(QWidget *window)
{
    QLayout *layout = window->layout();
    if (!layout || !qobject_cast<QDialog *>(window) || window->minimumWidth() != window->maximumWidth())
        return;
    invalidateAll(layout);
    const int needed = layout->totalMinimumSize().width();
    if (needed > window->width())
        window->setFixedWidth(needed);
}

} // namespace

void CaptionRoom::makeRoom(QWidget *root)
{
    bool laidOutGrew = false;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (widget->isWindow() || !widget->parentWidget())
            continue;
        watchEntries(widget);
        const int needed = TextWidth::shownNeed(widget);
        if (needed <= widget->width() || widget->maximumWidth() < needed)
            continue;
        if (TextWidth::laidOut(widget)) {
            widget->setMinimumWidth(needed);
            laidOutGrew = true;
        } else {
            growPlaced(widget, needed);
        }
    }
    if (laidOutGrew)
        widenFixedWindow(root->window());
}

bool CaptionRoom::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::LayoutRequest) || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    const bool shownDialog = widget->window()->property(kDone).toBool();
    if (type == QEvent::Show) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        if (dialog && !shownDialog) {
            dialog->setProperty(kDone, true);
            makeRoom(dialog);
        } else if (!widget->isWindow() && shownDialog) {
            // A control a dialog shows after it was first shown (the list a choice brings up, the
            // operation page it puts in) takes back the place a caption grew into, and gets its
            // own captions' room.
            yieldTo(widget);
            makeRoom(widget);
        }
    } else if (shownDialog && widget->isVisible()) {
        // A caption whose text or entries the dialog's code changed asks its parent for a layout.
        makeRoom(widget);
    }
    return QObject::eventFilter(watched, event);
}
