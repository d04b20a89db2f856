#include "textwidth.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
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

bool hasText(const QWidget *widget)
{
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget);
}

} // namespace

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
            width = qMax(width, button->fontMetrics().size(Qt::TextShowMnemonic, text).width() + icon.width()
                                    + (icon.isValid() ? 4 : 0) + margins);
        } else {
            width = qMax(width, widget->sizeHint().width());
        }
    }
    setTextOf(widget, kept);
    return width;
}

void TextWidth::fitFixedWidths(const QList<QWidget *> &widgets, const std::function<void(bool english)> &setTexts)
{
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
        if (widget->minimumWidth() != widget->maximumWidth())
            continue;
        const int width = needed(widget, texts.value(widget));
        if (width > widget->minimumWidth())
            widget->setFixedWidth(width);
    }
}
