/*
 * Copies a button's active colours over its disabled ones for as long as the button counts as
 * chosen. Enabled changes of the button or its parent, seen through an event filter, and the
 * toggled signal all lead to update(), which touches the palette only when the wanted look differs
 * from m_live.
 */
#include "chosenbuttonlook.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPalette>

namespace {

class ChosenButtonLook : public QObject
{
public:
    explicit ChosenButtonLook(QAbstractButton *button) : QObject(button), m_button(button)
    {
        button->installEventFilter(this);
        // A disabled button hears nothing of its group's disabling: the group tells.
        if (QWidget *parent = button->parentWidget())
            parent->installEventFilter(this);
        connect(button, &QAbstractButton::toggled, this, &ChosenButtonLook::update);
        // A button already checked and disabled at this point would send no event to start from.
        update();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange && !m_updating
            && (watched == m_button || watched == m_button->parentWidget()))
            update();
        // Events are only watched: the base filter returns false, so they still reach their
        // widget.
        return QObject::eventFilter(watched, event);
    }

private:
    bool isChosen() const
    {
        const QWidget *parent = m_button->parentWidget();
        // Checked and disabled in an enabled group gives true; once the group is disabled too, the
        // parent test makes it false.
        return m_button->isChecked() && !m_button->isEnabled() && (!parent || parent->isEnabled());
    }

    void update()
    {
        const bool chosen = isChosen();
        if (chosen == m_live)
            return;
        // Enabled changes that arrive while the palette is being set are ignored, so update() is
        // not entered again from the filter.
        m_updating = true;
        m_live = chosen;
        if (chosen) {
            QPalette live = m_button->palette();
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto r = QPalette::ColorRole(role);
                live.setBrush(QPalette::Disabled, r, live.brush(QPalette::Active, r));
            }
            m_button->setPalette(live);
        } else {
            // An empty palette gives the button back the one it inherits.
            m_button->setPalette(QPalette());
        }
        m_updating = false;
    }

    QAbstractButton *m_button;
    bool m_live = false;
    bool m_updating = false;
};

} // namespace

void keepChosenButtonLook(QAbstractButton *button)
{
    if (button)
        new ChosenButtonLook(button);
}
