#ifndef HOVERFLATFILTER_H
#define HOVERFLATFILTER_H

#include <QObject>

class QPushButton;

// Two looks for one tool-box button: flat while the mouse is elsewhere, raised while it is over
// the button. It starts flat and follows the button's enter and leave events.
class HoverFlatFilter : public QObject
{
    Q_OBJECT

public:
    HoverFlatFilter(QPushButton *button, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *m_button;
};

#endif
