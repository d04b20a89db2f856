/*
 * Builds four line edits in a row with dot labels between them, and turns dotted text into box
 * values and back. Incoming text passes through setText() and then setValues(), which writes the
 * boxes only after all four numbers prove to be in range. Keys typed in a box reach eventFilter()
 * first, which moves the focus between boxes and leaves other keys to the line edit.
 */
#include "ipaddresswidget.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QIntValidator>

IpAddressWidget::IpAddressWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    for (int i = 0; i < 4; ++i) {
        auto *box = new QLineEdit(this);
        box->setValidator(new QIntValidator(0, 255, box));
        box->setAlignment(Qt::AlignCenter);
        box->setFixedSize(30, 18);
        box->installEventFilter(this);
        m_boxes[i] = box;
        layout->addWidget(box);
        if (i < 3) {
            auto *dot = new QLabel(m_separator, this);
            dot->setAlignment(Qt::AlignCenter);
            dot->setFixedSize(10, 18);
            m_dots[i] = dot;
            layout->addWidget(dot);
        }
    }
}

// An empty last box is let through: 10, 0, 0 and an empty box give "10.0.0.", which setText()
// reads back with 0 as the last part.
QString IpAddressWidget::text() const
{
    QStringList parts;
    for (int i = 0; i < 4; ++i) {
        const QString part = m_boxes[i]->text();
        if (part.isEmpty() && i < 3)
            return QString();
        parts << part;
    }
    return parts.join(m_separator);
}

bool IpAddressWidget::isDigits(const QString &part)
{
    for (QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool IpAddressWidget::setText(const QString &text)
{
    const QStringList parts = text.split(m_separator);
    if (parts.size() != 4)
        return false;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        if (!isDigits(parts[i]))
            return false;
        // Leading zeros count for nothing; a run of digits too long for a number is above 255
        // rather than the 0 a failed conversion gives.
        QStringView digits(parts[i]);
        while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
            digits = digits.mid(1);
        // "007" has been cut to "7" and gives 7; "0300" gives 300 and "1234" gives 256, and
        // setValues() refuses both.
        values[i] = digits.isEmpty() ? 0 : digits.size() > 3 ? 256 : digits.toInt();
    }
    return setValues(values);
}

bool IpAddressWidget::setValues(const int values[4])
{
    for (int i = 0; i < 4; ++i) {
        if (values[i] < 0 || values[i] > 255)
            return false;
    }
    for (int i = 0; i < 4; ++i)
        m_boxes[i]->setText(QString::number(values[i]));
    return true;
}

bool IpAddressWidget::eventFilter(QObject *watched, QEvent *event)
{
    int index = -1;
    for (int i = 0; i < 4; ++i) {
        if (watched == m_boxes[i])
            index = i;
    }
    if (index < 0)
        return QWidget::eventFilter(watched, event);
    QLineEdit *box = m_boxes[index];
    if (event->type() == QEvent::FocusIn) {
        box->selectAll();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // The key is consumed in the last box too, where the focus stays.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Period) {
        if (index < 3)
            m_boxes[index + 1]->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (box->text() == QLatin1String("0"))
        box->clear();
    // The filter runs before the line edit applies the key, so Backspace on a lone 5 only empties
    // the box, and the next Backspace moves back.
    if (key->key() == Qt::Key_Backspace && box->text().isEmpty() && index > 0)
        m_boxes[index - 1]->setFocus(Qt::BacktabFocusReason);
    return false;
}
