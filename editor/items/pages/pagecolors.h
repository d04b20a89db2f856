#ifndef PAGECOLORS_H
#define PAGECOLORS_H

#include <QColor>

class QWidget;

// The colour a colour button of a page shows (its background, set by its style sheet).
QColor shownColor(const QWidget *button);
// Shows a colour on a colour button of a page.
void showColor(QWidget *button, const QColor &color);
// Runs the colour dialog preset to `current`; true with the chosen colour in *chosen.
bool pickColor(const QColor &current, QColor *chosen);

// Every label of the page whose text is wider than the form made it (English texts often are)
// grows to fit it; the field beside it on its row moves right by as much and keeps its right
// edge.
void fitLabels(QWidget *page);

#endif
