/*
 * Measures how wide a widget must be to show its captions whole, and widens fixed widths that are
 * too small. Labels and buttons are measured by putting each text on the live widget, asking for
 * the width and restoring the text it had. Group boxes and combo boxes are measured through style
 * options instead, which leaves their contents untouched.
 */
#include "textwidth.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QWidget>

namespace {

QString textOf(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return QString();
}

void setTextOf(QWidget *widget, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
}

// Names the kinds that textOf reads and setTextOf writes; the three must agree, or needed would
// measure a text it never set.
bool hasText(const QWidget *widget)
{
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget);
}

// widget must not be null: the widget() of a spacer or nested layout is null too and would count
// as a match, so laidOut checks it first. The recursion ends where entry->layout() is null.
bool inLayout(const QLayout *layout, const QWidget *widget)
{
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *entry = layout->itemAt(i);
        if (entry->widget() == widget || inLayout(entry->layout(), widget))
            return true;
    }
    return false;
}

} // namespace

bool TextWidth::laidOut(const QWidget *widget)
{
    return widget && widget->parentWidget() && inLayout(widget->parentWidget()->layout(), widget);
}

int TextWidth::needed(QWidget *widget, const QStringList &texts)
{
    if (!widget || !hasText(widget))
        return 0;
    // The style sheets that set the font apply when the widget is polished.
    widget->ensurePolished();
    const QString kept = textOf(widget);
    int width = 0;
    for (const QString &text : texts) {
        setTextOf(widget, text);
        if (qobject_cast<QLabel *>(widget)) {
            // A label that wraps its words needs its longest word; any other its longest line.
            width = qMax(width, widget->minimumSizeHint().width());
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            // The text and the button's margins; the style's wish for a wider button is no need.
            QStyleOptionButton option;
            option.initFrom(button);
            const QSize icon = button->icon().isNull() ? QSize() : button->iconSize();
            const int margins = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
                + 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
            // A text 40 pixels wide, a 16-pixel icon, a button margin of 6 and a frame of 1 need
            // 40 + 16 + 4 + 6 + 2 * 1 = 68. TextShowMnemonic leaves the & of a shortcut out of the
            // width.
            width = qMax(width, button->fontMetrics().size(Qt::TextShowMnemonic, text).width() + icon.width()
                                    + (icon.isValid() ? 4 : 0) + margins);
        } else {
            width = qMax(width, widget->sizeHint().width());
        }
    }
    setTextOf(widget, kept);
    return width;
}

int TextWidth::shownNeed(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        const QString text = label->text();
        // mightBeRichText catches labels whose format is left automatic but whose text holds
        // markup.
        if (text.isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
            return 0;
        return needed(label, {text});
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text().isEmpty() ? 0 : needed(button, {button->text()});
    if (auto *box = qobject_cast<QGroupBox *>(widget)) {
        if (box->title().isEmpty())
            return 0;
        box->ensurePolished();
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | (box->isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
        option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        // The rectangle is in the box's own coordinates and right() is its last pixel inside: a
        // label at x 9 that is 50 wide has right() 58, so the need is 59.
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        // Without a tick this is a null QRect, whose right() is -1, so the label decides the
        // maximum below.
        const QRect check = box->isCheckable()
            ? box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box)
            : QRect();
        // The title runs from the box's left edge to the right end of its text.
        return qMax(label.right(), check.right()) + 1;
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // A box the user types in scrolls its text; a list of fonts shows names the machine
        // has, not captions of the form.
        if (combo->isEditable() || combo->inherits("QFontComboBox")
            || combo->objectName().contains(QLatin1String("font"), Qt::CaseInsensitive))
            return 0;
        combo->ensurePolished();
        int longest = 0;
        for (int i = 0; i < combo->count(); ++i) {
            const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
            longest = qMax(longest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + icon);
        }
        // Zero means no entries, or only empty ones without icons; the frame and arrow alone are
        // not reported as a need.
        if (!longest)
            return 0;
        // The frame, the arrow and the margins the style draws the shown entry within, as the
        // box itself sizes to its contents.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(longest, combo->height()), combo).width();
    }
    return 0;
}

void TextWidth::fitFixedWidths(const QList<QWidget *> &widgets, const std::function<void(bool english)> &setTexts)
{
    // Keyed by widget, so one listed twice is measured once, and null entries drop out here. The
    // texts must be saved before setTexts overwrites them.
    QMap<QWidget *, QString> kept;
    for (QWidget *widget : widgets) {
        if (widget)
            kept.insert(widget, textOf(widget));
    }
    QMap<QWidget *, QStringList> texts;
    for (bool english : {false, true}) {
        setTexts(english);
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            texts[it.key()] << textOf(it.key());
    }
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        QWidget *widget = it.key();
        setTextOf(widget, it.value());
        // Equal limits mark a fixed width; other widgets keep their limits. Widths are only
        // raised: one fixed at 80 with needs of 60 and 95 becomes 95, with needs of 60 and 70 it
        // stays 80.
        if (widget->minimumWidth() != widget->maximumWidth())
            continue;
        const int width = needed(widget, texts.value(widget));
        if (width > widget->minimumWidth())
            widget->setFixedWidth(width);
    }
}
