#ifndef OPENINGCLICK_H
#define OPENINGCLICK_H

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QDialog;

// A dialog that a click opens shows up where the pointer is (over the canvas, over the menu
// that opened it) while that click may not be over: the release of the press that opened it,
// or the second press of a double click whose first click did, would land on whatever control
// lies under the pointer and open a colour chooser or a list the user never aimed at. While
// the dialog runs, those events are kept from its controls:
// - a release or a moving drag of a button that was not pressed inside the dialog;
// - a press at the pointer's place within the double-click time after the dialog opened.
// Every later press, and every press elsewhere, reaches the dialog as usual.
class OpeningClickFilter : public QObject
{
public:
    explicit OpeningClickFilter(QDialog *dialog);
    ~OpeningClickFilter() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inDialog(QObject *watched) const;

    QPointer<QDialog> m_dialog;
    QElapsedTimer m_opened;
    QPoint m_pointer;
    Qt::MouseButtons m_pressedInside;
};

// Runs the dialog's own event loop with the filter above; its result.
int execDialog(QDialog *dialog);

#endif
