#ifndef MYTREEWIDGET_H
#define MYTREEWIDGET_H

#include <QTreeWidget>

// The project tree. It asks its dock for a tall, narrow place whatever it holds; it adds no
// signals or slots, and so no meta-object of its own: it answers as a tree widget.
class mytreeWidget : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;
    ~mytreeWidget() override;

    QSize sizeHint() const override;
};

#endif
