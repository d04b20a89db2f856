#include "colorbutton.h"

#include <QColorDialog>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

ColorButton::ColorButton(QWidget *parent) : QToolButton(parent)
{
}

void ColorButton::setColor(const QColor &c)
{
    m_color = c;
    QPixmap swatch(16, 16);
    swatch.fill(c.isValid() ? c : QColor(Qt::transparent));
    setIcon(QIcon(swatch));
    emit colorChanged(c);
}

void ColorButton::showColorDialog()
{
    if (QMenu *m = menu())
        m->hide();
    const QColor chosen = QColorDialog::getColor(m_color, this);
    if (!chosen.isValid())
        return;
    m_chosen = true;
    setColor(chosen);
}
