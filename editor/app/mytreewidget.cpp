/*
 * Reports a constant preferred size of 200 by 900, whatever the tree holds.
 */
#include "mytreewidget.h"

mytreeWidget::~mytreeWidget() = default;

QSize mytreeWidget::sizeHint() const
{
    return QSize(200, 900);
}
