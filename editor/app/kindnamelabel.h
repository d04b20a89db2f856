#ifndef KINDNAMELABEL_H
#define KINDNAMELABEL_H

#include <QLabel>

// The status bar's name of the selected item's kind. It is 80 pixels wide, wider when the name
// it shows needs more ("Composite figure", "History data display"), and it keeps that width
// when the bar runs short of room, as it does at the window's first size with the captions of
// either language: the bar then cuts its blank end, never the name.
class KindNameLabel : public QLabel
{
public:
    using QLabel::QLabel;

    QSize sizeHint() const override { return atLeastTheBarsWidth(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return atLeastTheBarsWidth(QLabel::minimumSizeHint()); }

private:
    static QSize atLeastTheBarsWidth(QSize size)
    {
        size.setWidth(qMax(size.width(), 80));
        return size;
    }
};

#endif
