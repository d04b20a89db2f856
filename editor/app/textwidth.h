#ifndef TEXTWIDTH_H
#define TEXTWIDTH_H

#include <QList>
#include <QStringList>

#include <functional>

class QWidget;

// Widths that show a widget's text whole in either interface language. A form that fixes a
// width must fix the larger of the two: the language can change while the window is open.
namespace TextWidth {

// The width the label or button needs to show each of the texts, the largest of them, measured
// with the widget's own font, frame and margins: a label its longest line (its longest word when
// it wraps words), a push button its text and margins, other buttons their size hint. The
// widget keeps the text it had. Widgets of other kinds need no width.
int needed(QWidget *widget, const QStringList &texts);

// The width the widget needs to show the caption it now shows whole, measured as `needed` does;
// a group box its title (and tick), a fixed list of choices (a combo box the user cannot type
// in) the longest of its entries. 0 for a widget that shows no caption: a picture, rich text,
// data the user types.
int shownNeed(QWidget *widget);

// Whether the layout of the widget's parent places it (directly or in a nested layout); a widget
// it does not place keeps the geometry its form gave it.
bool laidOut(const QWidget *widget);

// Gives every widget whose width is fixed at least the width its text needs in both languages.
// setTexts(english) sets the texts of one language on all of them; each widget gets back the
// text it had before.
void fitFixedWidths(const QList<QWidget *> &widgets, const std::function<void(bool english)> &setTexts);

} // namespace TextWidth

#endif
