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

// Gives every widget whose width is fixed at least the width its text needs in both languages.
// setTexts(english) sets the texts of one language on all of them; each widget gets back the
// text it had before.
void fitFixedWidths(const QList<QWidget *> &widgets, const std::function<void(bool english)> &setTexts);

} // namespace TextWidth

#endif
