/*
 * Edits a clone of a sector: initData() keeps it under one of two pointers by its type, and
 * target() hands the base class the one that the item type number selects.
 */
#include "arcgendlg.h"
#include "ui_arcgendlg.h"

#include <QGraphicsScene>

#include "itemcloner.h"
#include "itemtypeid.h"
#include "qarcbasicitem.h"

ArcGenDlg::ArcGenDlg(QWidget *parent) : FilledPathPage(parent), ui(new Ui_ArcGenDlg)
{
    ui->setupUi(this);
    m_nItemType = ArcBasicItemType;
    setUpPage({ui->m_LineColorBtn, ui->m_BackColorBtn, ui->m_FrontColorBtn, ui->m_Pattern, ui->m_LineType,
               ui->m_LineWidth, ui->m_Alpha, ui->MainView});
}

ArcGenDlg::~ArcGenDlg()
{
    delete ui;
}

FilledPathItem *ArcGenDlg::target() const
{
    if (m_nItemType == ArcBasicItemType)
        return m_pBasicItem;
    return m_pArcItem;
}

void ArcGenDlg::initData(QGraphicsItem *item)
{
    m_bInit = false;
    QGraphicsItem *copy = nullptr;
    if (item)
        ItemCloner().cloneItem(copy, item);
    // The cast gives null for a null item and for a copy of another kind; deleting a null copy
    // does nothing.
    if (auto *shape = dynamic_cast<QArcItem *>(copy)) {
        // The pointer is set before fillFrom(), whose widget changes already reach the copy
        // through target().
        if (copy->type() == ArcBasicItemType)
            m_pBasicItem = dynamic_cast<QArcBasicItem *>(copy);
        else
            m_pArcItem = shape;
        fillFrom(shape);
    } else {
        delete copy;
    }
    m_bInit = true;
}

void ArcGenDlg::initDefault()
{
    // The sector without an item changes no list.
    fillDefaults(Qt::black, Qt::red, Qt::black, false);
    m_bInit = true;
}

void ArcGenDlg::DrawArc()
{
    redraw();
}
