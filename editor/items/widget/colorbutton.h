#ifndef COLORBUTTON_H
#define COLORBUTTON_H

#include <QColor>
#include <QToolButton>

// The colour tool button of the property pages. Dialogs that show their colours on plain push
// buttons make one without a parent only to run its colour dialog; it is then never shown.
// Its colour starts invalid and not chosen.
class ColorButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ColorButton(QWidget *parent = nullptr);

    // Makes c the button's colour, redraws the swatch and emits colorChanged.
    void setColor(const QColor &c);
    const QColor &color() const { return m_color; }
    // True once the user has accepted a colour in the colour dialog.
    bool isColorChosen() const { return m_chosen; }

public slots:
    // Closes the button's menu and runs the colour dialog preset with the current colour; an
    // accepted valid colour is marked chosen and set, a cancelled dialog changes nothing.
    void showColorDialog();

signals:
    void colorChanged(const QColor &c);

private:
    QColor m_color;
    bool m_chosen = false;
};

#endif
