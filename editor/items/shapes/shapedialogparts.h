#ifndef SHAPEDIALOGPARTS_H
#define SHAPEDIALOGPARTS_H

#include <QColor>

#include <functional>

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QGraphicsItem;
class QGraphicsScene;
class QPushButton;
class QString;
class QWidget;

// What the property dialogs of the drawn shapes share: the window look, the OK / Cancel / Help
// box, the line-width list, the colour swatches and the 100 x 100 preview.
namespace ShapeDialogParts {

// The light blue window colour for every colour group.
void setWindowColour(QDialog *dialog);
// A dialog with a system menu and a minimise button, without the context-help button.
void setDialogFlags(QDialog *dialog);
// A box without a parent holding OK, Cancel and Help in the interface language; the caller
// connects it and frees it.
QDialogButtonBox *makeButtonBox();
// "1" .. "9" with "1" current: entry i stands for a pen width of i + 1.
void fillLineWidths(QComboBox *combo);

// A swatch shows its colour opaque as its background and gives it back from its palette.
void setSwatch(QPushButton *swatch, const QColor &colour);
QColor swatchColour(const QPushButton *swatch);
// Runs the colour dialog at the swatch's colour; an accepted colour goes to apply.
void chooseColour(QPushButton *swatch, const std::function<void(const QColor &)> &apply);

// Clears the scene (freeing the previous copy) and shows a copy of shape stretched to
// 100 x 100, neither selectable nor movable; the copy, owned by the scene, is returned.
QGraphicsItem *drawPreview(QGraphicsScene *scene, QGraphicsItem *shape);

// The frame of the one-page dialogs: the page as the only tab under title, the box below it,
// a fixed 600 x 500.
void framePage(QDialog *dialog, QWidget *page, const QString &title, QDialogButtonBox *box);

} // namespace ShapeDialogParts

#endif
