#ifndef IPADDRESSWIDGET_H
#define IPADDRESSWIDGET_H

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

// Entry of a dotted IPv4 address in four number boxes of 0 to 255 (line edits, so that a box
// can stay empty). Tab or "." moves to the
// next box, Backspace in an empty box to the previous one, and a box that shows 0 takes a
// typed digit in place of the 0.
class IpAddressWidget : public QWidget
{
    Q_OBJECT

public:
    explicit IpAddressWidget(QWidget *parent = nullptr);

    // The four boxes' texts joined by "."; empty when one of the first three boxes is empty.
    QString text() const;
    // Takes exactly four parts of digits only (an empty part counts as 0), each at most 255;
    // anything else returns false and leaves every box as it was.
    bool setText(const QString &text);

    static bool isDigits(const QString &part);

    QLineEdit *m_boxes[4] = {};
    QLabel *m_dots[3] = {};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool setValues(const int values[4]);

    const QString m_separator = QStringLiteral(".");
};

#endif
