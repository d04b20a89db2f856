#ifndef POPUPWATCH_H
#define POPUPWATCH_H

#include <QApplication>
#include <QMenu>
#include <QTimer>

// Counts the popup menus that open while it lives and closes every one at once, so that a
// menu's own event loop never holds the test.
class PopupWatch
{
public:
    PopupWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                if (qobject_cast<QMenu *>(popup))
                    ++opened;
                popup->close();
            }
        });
        m_timer.start(0);
    }
    ~PopupWatch() { m_timer.stop(); }
    PopupWatch(const PopupWatch &) = delete;
    PopupWatch &operator=(const PopupWatch &) = delete;

    int opened = 0;

private:
    QTimer m_timer;
};

#endif
