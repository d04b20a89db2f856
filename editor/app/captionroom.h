#ifndef CAPTIONROOM_H
#define CAPTIONROOM_H

#include <QObject>

class QWidget;

// The forms place their captions in boxes measured for the fonts they were drawn with; a
// caption in the interface's font (English ones above all) can need more. When a dialog is
// first shown (and a page it puts in later, when that shows), each caption that its box would
// cut gets the room it needs where the form leaves that room free: a box placed by hand grows
// into the empty space beside it (to the left for a right-aligned label), a box in a layout asks
// the layout for its width. Nothing is moved, nothing grows over another control or past the
// edge of its parent. What the dialog's code changes once it shows gets its room as it changes:
// a text it sets asks its parent for a new layout, and so does a list whose entries it fills.
// A control it shows later over the place a caption grew into gets that place back, and the
// caption takes its room anew around it. A dialog fixed at its form's width whose layout cannot
// give its captions their room widens as far as the layout needs.
class CaptionRoom : public QObject
{
public:
    using QObject::QObject;

    // Gives every caption under root the room it needs, as far as the form has room free.
    static void makeRoom(QWidget *root);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif
