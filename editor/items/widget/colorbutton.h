#ifndef COLORBUTTON_H
#define COLORBUTTON_H

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QToolButton>

class QMenu;

// The editor's one colour chooser: a tool button whose icon is a swatch of its colour. A click
// runs the standard colour dialog; the menu arrow opens a popup with a palette of 50 colours, a
// colour name field with a preview square and "More Color", and while that popup is open the
// pointer reads the colour of any pixel on the screen.
//
// Dialogs that show their colours on plain push buttons use it modally through chooseColor():
// one without a parent, given the colour their push button shows, runs showColorDialog(), and
// its color() is taken when isColorChosen(). The button is never shown in that use.
class ColorButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ColorButton(QWidget *parent = nullptr);

    // Makes c the button's colour, redraws the swatch and emits colorChanged, also when c is
    // the colour already held.
    void setColor(const QColor &c);
    const QColor &color() const { return m_color; }
    // True once the user has accepted a colour in the colour dialog; nothing resets it.
    bool isColorChosen() const { return m_bChosen; }

    // The modal use in one call: a chooser that is never shown runs the colour dialog preset
    // with current. True, with *chosen set, when the user accepted a colour; false, *chosen
    // untouched, when the dialog was cancelled.
    static bool chooseColor(const QColor &current, QColor *chosen);

    // The fixed palette, five rows of ten opaque colours.
    static QColor standardColor(int row, int column);
    static constexpr int kPaletteRows = 5;
    static constexpr int kPaletteColumns = 10;

public slots:
    // Closes the popup and runs the colour dialog preset with the current colour; an accepted
    // valid colour is marked chosen and set, a cancelled dialog changes nothing.
    void showColorDialog();

signals:
    void colorChanged(const QColor &color);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

protected slots:
    void handleColorSelected();
    void handleColorNameChanged(const QString &name);
    void handleColorNameFinalChanged();
    void handleShowColorPicker();
    void handleHideColorPicker();

private:
    QMenu *createColorMenu();
    static QIcon createColorIcon(const QColor &color, const QSize &size);
    void updateIcon();
    void updateColorName(const QColor &color);
    bool insidePopup(const QPoint &globalPos) const;

    QColor m_color;
    bool m_bPicking = false;
    bool m_bChosen = false;
    QCursor m_pickCursor;
};

#endif
