/*
 * Supplies the pieces that shape dialogs share: window look, buttons, line widths, colour
 * swatches, preview and page frame. A swatch button itself carries the current colour, which
 * chooseColour reads as its starting point; showing the new choice is left to the apply callback.
 */
#include "shapedialogparts.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "buttoncolour.h"
#include "colorbutton.h"
#include "itemcloner.h"
#include "itemmodifier.h"
#include "language.h"

namespace ShapeDialogParts {

void setWindowColour(QDialog *dialog)
{
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::All, QPalette::Window, QColor(224, 237, 254));
    dialog->setPalette(palette);
}

void setDialogFlags(QDialog *dialog)
{
    // This replaces all the window flags, and Qt hides a window whose flags change, so call it
    // before the dialog is shown.
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
}

QDialogButtonBox *makeButtonBox()
{
    // The box has no parent until a layout takes it, as in framePage; it owns its buttons. The
    // caller connects its signals.
    auto *box = new QDialogButtonBox;
    box->addButton(new QPushButton(pickText("确定", "OK")), QDialogButtonBox::AcceptRole);
    box->addButton(new QPushButton(pickText("取消", "Cancel")), QDialogButtonBox::RejectRole);
    box->addButton(new QPushButton(pickText("帮助", "Help")), QDialogButtonBox::HelpRole);
    return box;
}

void fillLineWidths(QComboBox *combo)
{
    combo->clear();
    combo->setMaxCount(100);
    // Index 0 stands for width 1 and index 8 for width 9. Filling changes the current index, so
    // slots already connected to it run here.
    for (int i = 1; i <= 9; ++i)
        combo->addItem(QString::number(i));
    combo->setCurrentIndex(0);
}

void setSwatch(QPushButton *swatch, const QColor &colour)
{
    QColor opaque = colour;
    // The alpha is dropped here, so a colour read back from a swatch cannot restore the shape's
    // transparency.
    opaque.setAlpha(255);
    setButtonColour(swatch, opaque);
    // The style sheet reaches the palette when the button is polished.
    swatch->ensurePolished();
}

QColor swatchColour(const QPushButton *swatch)
{
    return buttonColour(swatch);
}

void chooseColour(QPushButton *swatch, const std::function<void(const QColor &)> &apply)
{
    QColor chosen;
    if (ColorButton::chooseColor(swatchColour(swatch), &chosen))
        apply(chosen);
}

QGraphicsItem *drawPreview(QGraphicsScene *scene, QGraphicsItem *shape)
{
    // Clearing deletes the earlier preview, so the caller must replace its old pointer with the
    // result, even when that is null.
    scene->clear();
    QGraphicsItem *copy = nullptr;
    ItemCloner().cloneItem(copy, shape);
    if (!copy)
        return nullptr;
    ItemModifier modifier(copy);
    modifier.setWidth(100.0);
    modifier.setHeight(100.0);
    scene->addItem(copy);
    // Switched off on the finished copy, since cloning a shape can turn both flags on, as
    // QRectItem's copyInto does.
    copy->setFlag(QGraphicsItem::ItemIsSelectable, false);
    copy->setFlag(QGraphicsItem::ItemIsMovable, false);
    return copy;
}

void framePage(QDialog *dialog, QWidget *page, const QString &title, QDialogButtonBox *box)
{
    auto *tabs = new QTabWidget(dialog);
    tabs->addTab(page, title);
    dialog->setWindowTitle(title);
    dialog->setFixedSize(600, 500);
    // The dialog must not have a layout yet; this one makes the tabs and the box its children.
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(tabs);
    layout->addWidget(box);
    setDialogFlags(dialog);
}

} // namespace ShapeDialogParts
