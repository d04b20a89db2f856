/*
 * Edits a copy of a rounded rectangle, held in one of two pointers by its type; target() returns
 * the one that the current type selects, and the radius boxes write to it and redraw.
 */
#include "roundedrectgendlg.h"
#include "ui_roundedrectgendlg.h"

#include <QGraphicsScene>

#include <cmath>

#include "itemcloner.h"
#include "itemtypeid.h"
#include "qroundedrectbasic.h"

namespace {

int radiusShown(double r)
{
    // The negated test also sends NaN to 0, since converting NaN to int is undefined. A radius of
    // 12.7 shows as 12, and 150 as 99.
    if (!(r > 0))
        return 0;
    return r >= 99 ? 99 : int(std::trunc(r));
}

} // namespace

RoundedRectGenDlg::RoundedRectGenDlg(QWidget *parent) : FilledPathPage(parent), ui(new Ui_RoundedRectGenDlg)
{
    ui->setupUi(this);
    m_nItemType = RoundedRectBasicType;
    setUpPage({ui->m_LineColorBtn, ui->m_BackColorBtn, ui->m_FrontColorBtn, ui->m_Pattern, ui->m_LineType,
               ui->m_LineWidth, ui->m_Alpha, ui->MainView});
}

RoundedRectGenDlg::~RoundedRectGenDlg()
{
    delete ui;
}

FilledPathItem *RoundedRectGenDlg::target() const
{
    if (m_nItemType == RoundedRectBasicType)
        return m_pBasicItem;
    return m_pRoundedRect;
}

void RoundedRectGenDlg::initData(QGraphicsItem *item)
{
    m_bInit = false;
    QGraphicsItem *copy = nullptr;
    if (item)
        ItemCloner().cloneItem(copy, item);
    if (auto *shape = dynamic_cast<QRoundedRect *>(copy)) {
        if (copy->type() == RoundedRectType)
            m_pRoundedRect = shape;
        else
            m_pBasicItem = dynamic_cast<QRoundedRectBasic *>(copy);
        // The boxes act at once: a radius whose whole part differs from the box's 10 goes to
        // the copy as shown (above 99 as 99), one equal to it leaves the copy's value.
        ui->m_XR->setValue(radiusShown(shape->getXRadius()));
        ui->m_YR->setValue(radiusShown(shape->getYRadius()));
        fillFrom(shape);
    } else {
        // A copy of another kind is dropped and both pointers stay as they were; deleting null
        // does nothing.
        delete copy;
    }
    m_bInit = true;
}

void RoundedRectGenDlg::initDefault()
{
    fillDefaults(Qt::black, Qt::white, Qt::black, true);
    m_bInit = true;
}

void RoundedRectGenDlg::on_m_YR_valueChanged(int value)
{
    // Before a shape exists target() gives null, so the value is not stored and only the redraw
    // runs.
    if (auto *shape = static_cast<QRoundedRect *>(target()))
        shape->setYRadius(value);
    redraw();
}

void RoundedRectGenDlg::on_m_XR_valueChanged(int value)
{
    if (auto *shape = static_cast<QRoundedRect *>(target()))
        shape->setXRadius(value);
    redraw();
}

void RoundedRectGenDlg::DrawRoundedRect()
{
    redraw();
}
