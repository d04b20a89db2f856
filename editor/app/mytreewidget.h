#ifndef MYTREEWIDGET_H
#define MYTREEWIDGET_H

#include <QTreeWidget>

// The project tree. It asks its dock for a tall, narrow place whatever it holds.
class mytreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    using QTreeWidget::QTreeWidget;
    ~mytreeWidget() override;

    QSize sizeHint() const override;
};

#endif
