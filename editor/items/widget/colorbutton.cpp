/*
 * Holds one colour and offers three ways to change it: the colour dialog, the palette cells with
 * the name field, and picking from the screen. All of them end in setColor(), which stores the
 * colour, redraws the swatch and emits the signal. Opening the popup starts picking with an
 * application-wide event filter and an override cursor, and closing it ends both. While picking,
 * the name field is the shared state: pointer moves write the colour under the pointer into it,
 * and a left press outside the popup takes the colour it names.
 */
#include "colorbutton.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

// The eyedropper picture is a resource of the editor's library, which a program links statically.
static void initColorButtonPictures()
{
    // The static initialiser runs the registration once, however many buttons are made. The
    // function stands outside the namespace below because Q_INIT_RESOURCE cannot be used inside
    // one.
    static const bool done = [] {
        Q_INIT_RESOURCE(colorbutton);
        return true;
    }();
    (void)done;
}

namespace {

// Column 1 runs from light grey to black, the other columns are hue families, each row darker
// than the one above.
const QRgb standardColors[ColorButton::kPaletteRows][ColorButton::kPaletteColumns] = {
    {qRgb(214, 214, 214), qRgb(93, 218, 255), qRgb(129, 182, 255), qRgb(186, 0, 255), qRgb(229, 0, 255),
     qRgb(241, 79, 154), qRgb(255, 122, 116), qRgb(251, 205, 95), qRgb(245, 255, 125), qRgb(150, 238, 125)},
    {qRgb(168, 168, 168), qRgb(30, 204, 255), qRgb(88, 152, 255), qRgb(158, 0, 243), qRgb(209, 0, 255),
     qRgb(235, 0, 115), qRgb(255, 70, 53), qRgb(255, 175, 0), qRgb(243, 255, 56), qRgb(107, 231, 72)},
    {qRgb(121, 121, 121), qRgb(26, 173, 224), qRgb(54, 101, 238), qRgb(118, 0, 216), qRgb(166, 0, 196),
     qRgb(188, 0, 88), qRgb(255, 0, 0), qRgb(250, 122, 0), qRgb(247, 255, 0), qRgb(77, 206, 29)},
    {qRgb(70, 70, 70), qRgb(26, 144, 185), qRgb(45, 79, 201), qRgb(79, 0, 154), qRgb(134, 0, 164),
     qRgb(156, 0, 76), qRgb(227, 0, 0), qRgb(222, 87, 0), qRgb(198, 197, 0), qRgb(65, 173, 28)},
    {qRgb(0, 0, 0), qRgb(20, 113, 145), qRgb(28, 51, 135), qRgb(65, 0, 125), qRgb(106, 0, 129),
     qRgb(123, 0, 61), qRgb(173, 0, 0), qRgb(167, 69, 0), qRgb(147, 150, 0), qRgb(50, 135, 18)},
};

QCursor makePickCursor()
{
    // Has to come before the pixmap is loaded, or a statically linked program would not find the
    // path.
    initColorButtonPictures();
    // The hot spot is measured from the top left: a picture 32 pixels high puts it at x 1, y 28.
    const QPixmap picture(QStringLiteral(":/btn/images/pick.gif"));
    // The dropper's tip is near the lower left corner of its picture.
    return QCursor(picture, 1, int(float(picture.height()) * 0.9f));
}

// The colour of the screen pixel at a global position; invalid where nothing can be grabbed
// (no screen there, or a platform without screen contents).
QColor screenColorAt(const QPoint &globalPos)
{
    QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        return QColor();
    // grabWindow counts from the screen's own corner. On a screen that starts at x 1920, global x
    // 1950 becomes local x 30.
    const QPoint local = globalPos - screen->geometry().topLeft();
    const QPixmap pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1);
    if (pixel.isNull())
        return QColor();
    return QColor(pixel.toImage().pixel(0, 0));
}

} // namespace

ColorButton::ColorButton(QWidget *parent) : QToolButton(parent), m_pickCursor(makePickCursor())
{
    setAutoFillBackground(true);
    setPopupMode(QToolButton::MenuButtonPopup);
    // The menu must exist before the connections below, which go through menu().
    setMenu(createColorMenu());
    // No outside receiver can be connected yet, so this first colorChanged goes unheard by the
    // button's users.
    setColor(QColor(Qt::black));
    m_bChosen = false;
    connect(this, &QToolButton::clicked, this, &ColorButton::showColorDialog);
    connect(menu(), &QMenu::aboutToShow, this, &ColorButton::handleShowColorPicker);
    connect(menu(), &QMenu::aboutToHide, this, &ColorButton::handleHideColorPicker);
}

QColor ColorButton::standardColor(int row, int column)
{
    // Both indexes count from 0, so row 2, column 6 is pure red; anything outside the table gives
    // an invalid colour.
    if (row < 0 || row >= kPaletteRows || column < 0 || column >= kPaletteColumns)
        return QColor();
    return QColor(standardColors[row][column]);
}

void ColorButton::setColor(const QColor &c)
{
    m_color = c;
    updateIcon();
    emit colorChanged(m_color);
}

void ColorButton::showColorDialog()
{
    // Hiding the popup ends picking first. With the application-wide filter still in place, clicks
    // in the dialog would be taken as picks from the screen.
    if (QMenu *popup = menu())
        popup->hide();
    const QColor chosen = QColorDialog::getColor(m_color, this);
    if (!chosen.isValid())
        return;
    m_bChosen = true;
    setColor(chosen);
}

bool ColorButton::chooseColor(const QColor &current, QColor *chosen)
{
    ColorButton chooser;
    // Presetting does not mark a colour as chosen, so isColorChosen() below reports the dialog's
    // outcome alone.
    chooser.setColor(current);
    chooser.showColorDialog();
    if (!chooser.isColorChosen())
        return false;
    *chosen = chooser.color();
    return true;
}

QIcon ColorButton::createColorIcon(const QColor &color, const QSize &size)
{
    QPixmap swatch(size);
    swatch.fill(color);
    return QIcon(swatch);
}

void ColorButton::updateIcon()
{
    // The swatch leaves 8 pixels of the width free: a button of 60 by 24 gets one of 52 by 24.
    const QSize swatch(width() - 8, height());
    setIconSize(swatch);
    setIcon(createColorIcon(m_color, swatch));
}

void ColorButton::paintEvent(QPaintEvent *event)
{
    // Follows a resize. The test is needed because setting an icon asks for another repaint, so
    // doing it on each paint would never come to rest.
    if (iconSize() != QSize(width() - 8, height()))
        updateIcon();
    QToolButton::paintEvent(event);
}

QMenu *ColorButton::createColorMenu()
{
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    grid->setAlignment(Qt::AlignCenter);
    for (int r = 0; r < kPaletteRows; ++r) {
        for (int c = 0; c < kPaletteColumns; ++c) {
            const QColor colour = standardColor(r, c);
            auto *action = new QAction(this);
            // The action carries its colour as data, read by handleColorSelected() on a click and
            // by eventFilter() when the pointer is over the cell.
            action->setData(colour);
            action->setIcon(createColorIcon(colour, QSize(24, 24)));
            connect(action, &QAction::triggered, this, &ColorButton::handleColorSelected);
            auto *cell = new QToolButton;
            cell->setFixedSize(24, 24);
            cell->setAutoRaise(true);
            cell->setDefaultAction(action);
            grid->addWidget(cell, r, c);
        }
    }
    auto *palette = new QWidget;
    palette->setLayout(grid);

    auto *nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(2, 0, 2, 0);
    auto *preview = new QLabel;
    // updateColorName() and the two name handlers find these widgets by object name; a name
    // changed here alone would make them silently do nothing.
    preview->setObjectName(QStringLiteral("CurrentColor"));
    preview->setFixedSize(20, 20);
    auto *name = new QLineEdit;
    name->setObjectName(QStringLiteral("ColorName"));
    name->setFrame(false);
    // textChanged also fires for setText(), so the preview follows colours read from the screen as
    // well as typed ones.
    connect(name, &QLineEdit::textChanged, this, &ColorButton::handleColorNameChanged);
    connect(name, &QLineEdit::returnPressed, this, &ColorButton::handleColorNameFinalChanged);
    auto *more = new QToolButton;
    more->setAutoRaise(true);
    more->setText(tr("更多颜色…"));
    connect(more, &QToolButton::clicked, this, &ColorButton::showColorDialog);
    nameRow->addWidget(preview);
    nameRow->addWidget(name);
    nameRow->addWidget(more);

    auto *column = new QVBoxLayout;
    column->addWidget(palette);
    column->addLayout(nameRow);
    // The button owns the popup, and the layout makes the fields the popup's descendants, which is
    // how findChild() on the button reaches them.
    auto *popup = new QMenu(this);
    popup->setLayout(column);
    return popup;
}

void ColorButton::updateColorName(const QColor &color)
{
    if (auto *name = findChild<QLineEdit *>(QStringLiteral("ColorName")))
        name->setText(color.name());
}

void ColorButton::handleColorNameChanged(const QString &name)
{
    if (auto *preview = findChild<QLabel *>(QStringLiteral("CurrentColor")))
        preview->setStyleSheet(QStringLiteral("background:%1").arg(name));
}

void ColorButton::handleColorNameFinalChanged()
{
    // Runs for the return key and for a left press outside the popup. Hiding ends picking but
    // leaves the field's text, which is read next.
    if (QMenu *popup = menu())
        popup->hide();
    auto *name = findChild<QLineEdit *>(QStringLiteral("ColorName"));
    if (!name)
        return;
    qDebug() << "set selectcolor 0";
    // A text that names no colour gives an invalid colour, taken and announced like any other.
    setColor(QColor::fromString(name->text()));
}

void ColorButton::handleColorSelected()
{
    if (QMenu *popup = menu())
        popup->hide();
    // The sender is the action of the cell that was clicked; without one there is no colour to
    // take.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    setColor(action->data().value<QColor>());
}

void ColorButton::handleShowColorPicker()
{
    m_bPicking = true;
    // The filter sits on the application because the moves and presses of interest may go to any
    // of its widgets, not just to this button.
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(m_pickCursor);
    updateColorName(m_color);
}

void ColorButton::handleHideColorPicker()
{
    m_bPicking = false;
    qApp->removeEventFilter(this);
    // Takes off the one cursor pushed when the popup opened; the two calls must stay paired.
    QApplication::restoreOverrideCursor();
}

bool ColorButton::insidePopup(const QPoint &globalPos) const
{
    const QMenu *popup = menu();
    if (!popup)
        return false;
    // The frame's edge pixels count as inside; the pixel beside the frame is the screen's.
    return popup->frameGeometry().contains(globalPos);
}

bool ColorButton::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_bPicking)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto *press = static_cast<QMouseEvent *>(event);
        const QPoint at = press->globalPosition().toPoint();
        if (press->button() == Qt::LeftButton) {
            // A press on a cell, the name field or the dialog button goes on to that widget.
            if (insidePopup(at))
                return false;
            handleColorNameFinalChanged();
            // The press has done its work as a pick, so it is kept from the widget it was meant
            // for.
            return true;
        }
        // Any other mouse button closes the popup without taking a colour.
        if (QMenu *popup = menu())
            popup->hide();
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        auto *move = static_cast<QMouseEvent *>(event);
        const QPoint at = move->globalPosition().toPoint();
        if (insidePopup(at)) {
            // Replaces the cursor on top of the stack instead of pushing another, so a single
            // restore is enough at the end.
            QApplication::changeOverrideCursor(Qt::ArrowCursor);
            if (auto *cell = qobject_cast<QToolButton *>(QApplication::widgetAt(at))) {
                // The button that opens the dialog has no default action, so hovering over it
                // leaves the name field alone.
                if (QAction *action = cell->defaultAction()) {
                    const QColor colour = action->data().value<QColor>();
                    if (colour.isValid())
                        updateColorName(colour);
                }
            }
            return true;
        }
        QApplication::changeOverrideCursor(m_pickCursor);
        // A platform that cannot grab the screen leaves the field as it was.
        const QColor under = screenColorAt(at);
        if (under.isValid())
            updateColorName(under);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
