// What a shown dialog cuts off its own texts: every caption it shows (labels, buttons, group
// boxes, choices, tab titles, the headers and entries of its trees, lists and tables), on every
// page of its tabs, against the room its widget has once the dialog is laid out as the user sees
// it.
#ifndef CUTTEXTS_H
#define CUTTEXTS_H

#include "textwidth.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>

#include <functional>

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

// Cuts found and left: forms whose given geometry leaves no room for the caption, where moving
// their controls is not this test's to decide. Each is named where it is met.
inline bool knownLeft(const QString &line)
{
    static const char *const left[] = {
        // The data transfer list sets its columns' widths, and the scale page fits its labels to
        // their texts, in code: the bare forms cut what the running dialogs, measured as the
        // project tree and the tool box open them, show whole.
        "editor/settings/datatransdialog.ui: QTreeWidget/vDataTrans header 2 ",
        "editor/items/pages/scalesdlg.ui: QLabel/label_9 ",
        "editor/items/pages/scalesdlg.ui: QLabel/label_3 ",
        "editor/items/pages/scalesdlg.ui: QLabel/label_8 ",
        "editor/items/functions/scatterwidget.ui: QLabel/m_MoveCondtionlabel ",
        "editor/items/functions/scatterwidget.ui: QComboBox/m_MoveCondtionCmBox ",
        // The connection dialog hides the number row, which the bare form places over the name
        // row: there the two captions bar each other's room. The dialog shows the name whole.
        "editor/link/newplcctrl.ui: QLabel/label_number ",
        "editor/link/newplcctrl.ui: QLabel/label_name ",
        // The copy dialogs are built before any catalogue is installed and never translated
        // again: they show their Chinese captions, whole, in both languages, and their forms'
        // English texts never show.
        "editor/screens/qcopyscreendlg.ui: QLabel/label ",
        "editor/screens/qcopywindowdlg.ui: QLabel/label ",
    };
    for (const char *where : left)
        if (line.contains(QLatin1String(where)))
            return true;
    return false;
}

// Whether the view shows the row of the index (a tree row under a collapsed parent still counts:
// the user opens it).
inline bool rowShown(const QAbstractItemView *view, const QModelIndex &index)
{
    if (auto *tree = qobject_cast<const QTreeView *>(view))
        return !tree->isRowHidden(index.row(), index.parent()) && !tree->isColumnHidden(index.column());
    if (auto *table = qobject_cast<const QTableView *>(view))
        return !table->isRowHidden(index.row()) && !table->isColumnHidden(index.column());
    if (auto *list = qobject_cast<const QListView *>(view))
        return !list->isRowHidden(index.row());
    return true;
}

inline bool wraps(const QAbstractItemView *view)
{
    if (auto *tree = qobject_cast<const QTreeView *>(view))
        return tree->wordWrap();
    if (auto *table = qobject_cast<const QTableView *>(view))
        return table->wordWrap();
    if (auto *list = qobject_cast<const QListView *>(view))
        return list->wordWrap();
    return false;
}

// The entries of a tree, list or table that their cells cut: each text against the width (and,
// where the view wraps, the height) its cell gives it, measured as the view's delegate draws it.
inline QStringList cutEntries(QAbstractItemView *view)
{
    QStringList cut;
    QAbstractItemModel *model = view->model();
    if (!model || (view->viewport() && view->viewport()->width() <= 0))
        return cut;
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.textElideMode = view->textElideMode();
    const QSize icons = view->iconSize();
    const int small = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    option.decorationSize = icons.isValid() ? icons : QSize(small, small);
    option.showDecorationSelected = view->style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, view);
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex index = model->index(row, column, parent);
                if (!rowShown(view, index) || view->indexWidget(index))
                    continue;
                const QString text = index.data(Qt::DisplayRole).toString();
                const QRect cell = view->visualRect(index);
                if (!text.trimmed().isEmpty() && cell.width() > 0) {
                    QAbstractItemDelegate *delegate = view->itemDelegateForIndex(index);
                    QStyleOptionViewItem one = option;
                    one.rect = QRect(QPoint(0, 0), QSize(cell.width(), cell.height()));
                    one.features &= ~QStyleOptionViewItem::WrapText;
                    const QSize line = delegate->sizeHint(one, index);
                    bool tooSmall = line.width() > cell.width();
                    QSize wrapped = line;
                    if (tooSmall && wraps(view)) {
                        one.features |= QStyleOptionViewItem::WrapText;
                        wrapped = delegate->sizeHint(one, index);
                        tooSmall = wrapped.width() > cell.width() || wrapped.height() > qMax(cell.height(), line.height());
                    }
                    if (tooSmall)
                        cut << QStringLiteral("%1 entry %2,%3 \"%4\" needs %5x%6, has %7x%8")
                                   .arg(nameOf(view))
                                   .arg(row)
                                   .arg(column)
                                   .arg(text)
                                   .arg(wrapped.width())
                                   .arg(wrapped.height())
                                   .arg(cell.width())
                                   .arg(cell.height());
                }
                if (column == 0 && qobject_cast<QTreeView *>(view))
                    walk(index);
            }
        }
    };
    walk(view->rootIndex());
    // The captions of the view's headers.
    for (QHeaderView *header : {qobject_cast<QTableView *>(view) ? qobject_cast<QTableView *>(view)->horizontalHeader()
                                                                 : qobject_cast<QTreeView *>(view)
                                        ? qobject_cast<QTreeView *>(view)->header()
                                        : nullptr,
                                qobject_cast<QTableView *>(view) ? qobject_cast<QTableView *>(view)->verticalHeader()
                                                                 : nullptr}) {
        if (!header || header->isHidden() || !header->model())
            continue;
        const bool across = header->orientation() == Qt::Horizontal;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString text = header->model()->headerData(section, header->orientation()).toString();
            if (text.trimmed().isEmpty())
                continue;
            const int room = across ? header->sectionSize(section) : header->width();
            // The caption's own width, with the header's margins on both sides.
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            int needed = 0;
            for (const QString &part : text.split(QLatin1Char('\n')))
                needed = qMax(needed, header->fontMetrics().horizontalAdvance(part) + 2 * margin);
            if (needed > room)
                cut << QStringLiteral("%1 header %2 \"%3\" needs %4, has %5")
                           .arg(nameOf(view))
                           .arg(section)
                           .arg(text)
                           .arg(needed)
                           .arg(room);
        }
    }
    return cut;
}

// The titles of a tab bar its tabs cut (a bar that scrolls its tabs keeps each tab whole).
inline QStringList cutTabs(QTabBar *bar)
{
    QStringList cut;
    if (bar->usesScrollButtons() && bar->elideMode() == Qt::ElideNone)
        return cut;
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        QString text = bar->tabText(i);
        text.remove(QLatin1Char('&'));
        int needed = bar->fontMetrics().horizontalAdvance(text) + space;
        if (!bar->tabIcon(i).isNull())
            needed += bar->iconSize().width() + 4;
        const int has = bar->tabRect(i).width();
        if (needed > has)
            cut << QStringLiteral("%1 tab %2 \"%3\" needs %4, has %5").arg(nameOf(bar)).arg(i).arg(text).arg(needed).arg(has);
    }
    return cut;
}

// The part of the widget's box its caption's ink lies in, the caption `needed` wide: where its
// alignment puts it along the box, less the blank its first and last letters leave at its ends;
// down the box a label's lines where its alignment puts them, a check box's or radio button's
// line in the middle, a group box's title along its top, all of a push button's or a list's box.
inline QRect captionPart(QWidget *widget, int needed)
{
    const int width = qMin(needed, widget->width());
    const QFontMetrics metrics = widget->fontMetrics();
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    int height = widget->height();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        height = label->wordWrap()
            ? label->heightForWidth(label->width())
            : metrics.height() * int(label->text().count(QLatin1Char('\n')) + 1) + 2 * label->frameWidth();
    } else if (qobject_cast<QPushButton *>(widget)) {
        align = Qt::AlignCenter;
    } else if (qobject_cast<QAbstractButton *>(widget)) {
        height = metrics.height();
    } else if (qobject_cast<QGroupBox *>(widget)) {
        align = Qt::AlignLeft | Qt::AlignTop;
        height = metrics.height();
    }
    height = qMin(height, widget->height());
    int left = 0;
    if (align & Qt::AlignRight)
        left = widget->width() - width;
    else if (align & Qt::AlignHCenter)
        left = (widget->width() - width) / 2;
    int top = (widget->height() - height) / 2;
    if (align & Qt::AlignTop)
        top = 0;
    else if (align & Qt::AlignBottom)
        top = widget->height() - height;
    QRect part(widget->x() + left, widget->y() + top, width, height);
    // A one-line caption's letters leave their side bearings blank at its two ends.
    QString text = captionOf(widget);
    text.remove(QLatin1Char('&'));
    if (!text.isEmpty() && !text.contains(QLatin1Char('\n')) && !qobject_cast<QComboBox *>(widget))
        part.adjust(qMax(0, metrics.leftBearing(text.front())), 0, -qMax(0, metrics.rightBearing(text.back())), 0);
    return part;
}

// The part of its box a widget paints over what lies behind it: a caption's ink, a picture, a
// drawn frame or filled background, all of a control's box; nothing for a bare container or an
// empty label.
inline QRect paintedPart(QWidget *widget)
{
    const bool filled = widget->autoFillBackground();
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (filled || label->frameShape() != QFrame::NoFrame || !label->pixmap().isNull() || label->movie())
            return widget->geometry();
        if (label->text().isEmpty())
            return QRect();
        const int needed = TextWidth::shownNeed(label);
        return needed ? captionPart(label, needed) : widget->geometry();
    }
    if (qobject_cast<QAbstractButton *>(widget) && !qobject_cast<QPushButton *>(widget))
        return filled ? widget->geometry() : captionPart(widget, qMax(TextWidth::shownNeed(widget), widget->sizeHint().width()));
    if (qobject_cast<QGroupBox *>(widget))
        return filled ? widget->geometry() : captionPart(widget, TextWidth::shownNeed(widget));
    const QLatin1String kind(widget->metaObject()->className());
    const bool bare = kind == QLatin1String("QWidget") || kind == QLatin1String("QFrame");
    return bare && !filled ? QRect() : widget->geometry();
}

// The shown sibling stacked above the widget that paints over the part its caption is drawn in,
// which hides that part of the caption; none when no sibling does.
inline QWidget *coveringSibling(QWidget *widget, int needed)
{
    QWidget *parent = widget->parentWidget();
    if (!parent || !needed)
        return nullptr;
    const QRect part = captionPart(widget, needed);
    const QObjectList &siblings = parent->children();
    // Later children are drawn over earlier ones.
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        auto *sibling = qobject_cast<QWidget *>(siblings.at(i));
        if (sibling && !sibling->isWindow() && sibling->isVisible() && paintedPart(sibling).intersects(part))
            return sibling;
    }
    return nullptr;
}

// How a caption is looked at: against its own box only (a bare form, whose dialog may still hide
// or move what lies over it), or also against the siblings shown over it (a running dialog).
enum class Covers { Ignored, Counted };

// One line per caption the widgets under `root` now show cut: where, the text, the width it needs
// and the width it has, or the sibling that covers it. Hidden widgets and pages not shown are not
// looked at.
inline QStringList cutNow(QWidget *root, Covers covers)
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
        else if (QWidget *over = covers == Covers::Counted ? coveringSibling(widget, needed) : nullptr)
            cut << QStringLiteral("%1 \"%2\" is covered by %3").arg(nameOf(widget), captionOf(widget), nameOf(over));
        if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && !qobject_cast<QComboBox *>(view->parentWidget()))
            cut += cutEntries(view);
        if (auto *bar = qobject_cast<QTabBar *>(widget))
            cut += cutTabs(bar);
    }
    return cut;
}

// Shows the dialog, then every page of each of its tab widgets in turn, and gives every cut
// caption met, each once.
inline QStringList cutOnEveryPage(QWidget *dialog, Covers covers = Covers::Counted)
{
    dialog->show();
    QApplication::processEvents();
    // Every branch of a tree is looked at as the user opens it.
    for (QTreeView *tree : dialog->findChildren<QTreeView *>())
        tree->expandAll();
    QApplication::processEvents();
    QStringList cut = cutNow(dialog, covers);
    for (QTabWidget *tabs : dialog->findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(dialog))
            continue;
        const int kept = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            cut += cutNow(tabs->widget(i), covers);
        }
        tabs->setCurrentIndex(kept);
    }
    cut.removeDuplicates();
    return cut;
}

} // namespace CutTexts

#endif
