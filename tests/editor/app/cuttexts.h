// What a shown dialog cuts off its own texts: every caption it shows, on every page of its tabs,
// against the room its widget has once the dialog is laid out as the user sees it.
#ifndef CUTTEXTS_H
#define CUTTEXTS_H

#include "textwidth.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>

namespace CutTexts {

inline QString nameOf(const QWidget *widget)
{
    return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('/') + widget->objectName();
}

inline QString captionOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        return box->title();
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        return entries.join(QLatin1Char('|'));
    }
    return QString();
}

// One line per caption the widgets under `root` now show cut: where, the text, the width it needs
// and the width it has. Hidden widgets and pages not shown are not looked at.
inline QStringList cutNow(QWidget *root)
{
    QStringList cut;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(root) || widget->isWindow())
            continue;
        const int needed = TextWidth::shownNeed(widget);
        int has = widget->width();
        int neededHeight = 0;
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->wordWrap() && needed)
            neededHeight = label->heightForWidth(label->width());
        // A box pushed partly past its parent's side shows its text clipped there.
        const QWidget *parent = widget->parentWidget();
        const bool clipped = needed && parent
            && (widget->x() < 0 || widget->x() + qMin(needed, has) > parent->width());
        if (needed > has || neededHeight > widget->height() || clipped)
            cut << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                       .arg(nameOf(widget), captionOf(widget))
                       .arg(needed).arg(neededHeight).arg(has).arg(widget->height())
                   + (clipped ? QStringLiteral(" at %1,%2 past its parent's edge").arg(widget->x()).arg(widget->y()) : QString());
    }
    return cut;
}

// Shows the dialog, then every page of each of its tab widgets in turn, and gives every cut
// caption met, each once.
inline QStringList cutOnEveryPage(QDialog *dialog)
{
    dialog->show();
    QApplication::processEvents();
    QStringList cut = cutNow(dialog);
    for (QTabWidget *tabs : dialog->findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(dialog))
            continue;
        const int kept = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            cut += cutNow(tabs->widget(i));
        }
        tabs->setCurrentIndex(kept);
    }
    cut.removeDuplicates();
    return cut;
}

} // namespace CutTexts

#endif
