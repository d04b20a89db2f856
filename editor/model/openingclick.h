#ifndef OPENINGCLICK_H
#define OPENINGCLICK_H

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QDialog;
class QMouseEvent;

// A dialog that a click opens shows up where the pointer is (over the canvas, over the menu
// that opened it) while that click, or the next one, may not be over: the release of the press
// that opened it, the second press of a double click whose first click did, or a click the
// user sent towards the canvas before the dialog came up would land on whatever control lies
// under the pointer and open a list, turn a page or flip a radio button the user never aimed
// at. While the dialog runs, those events are kept from its controls:
// - a press made before the dialog was drawn, or within the double-click time after;
// - the release or the moving drag of a button whose press did not reach the dialog.
// Every later press, and what follows it, reaches the dialog as usual.
//
// "Made" is the moment the user pressed, not the moment the editor reads the event: a busy
// editor reads a click long after it was made, and that click was still not aimed at a dialog
// that was not there yet. On an X server each mouse event carries the server's time of the
// press, and the moment the dialog was drawn is read off the same clock; elsewhere the
// editor's own clock stands in.
class OpeningClickFilter : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit OpeningClickFilter(QDialog *dialog);
    ~OpeningClickFilter() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inDialog(QObject *watched) const;
    bool exposed() const;
    void noteDrawn();
    bool aimed(const QMouseEvent *press) const;

    QPointer<QDialog> m_dialog;
    Qt::MouseButtons m_pressedInside;
    // Since the dialog was first drawn, on the editor's clock.
    QElapsedTimer m_drawn;
    // The window server's time of that moment: asked for when it was drawn, known once the
    // server's answer has been read.
    bool m_serverTimeAsked = false;
    bool m_serverTimeKnown = false;
    quint32 m_drawnAt = 0;
};

// Runs the dialog's own event loop with the filter above; its result.
int execDialog(QDialog *dialog);

#endif
