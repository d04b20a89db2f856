/*
 * Runs the trend graph's dialog, from filling the pages to building the trend that an accepting OK
 * leaves behind. The constructor creates three pages, places them in the dialog and fills them
 * from the given item. OK then works in a fixed order: check the channels, create a trend, collect
 * each page into it, check the Y range, draw the figure. A page or Y range that fails after the
 * trend is created discards it through dropItem and keeps the dialog open.
 */
#include "trendchartdlg.h"

#include "curvedialogparts.h"
#include "curvevaluecheck.h"
#include "dialoghost.h"
#include "itemfigurebuilder.h"
#include "itemkind.h"
#include "language.h"
#include "qxytrendchartxydlg.h"
#include "securitywidget.h"
#include "trendchartattr.h"
#include "ui_trendchartdlg.h"
#include "xytrendgendlg.h"

QTrend::QTrend(QGraphicsItem *item, QWidget *parent) : QDialog(parent), ui(new Ui::QTrend)
{
    ui->setupUi(this);
    m_pGenDlg = new XYTrendGenDlg();
    m_pChartXYDlg = new QXYTrendChartXYDlg(this);
    m_pSecurityWidget = new SecurityWidget(this);
    setUpCurveDialog(this, ui->tabWidget, ui->graphicsView_3, m_scene, m_pGenDlg, m_pChartXYDlg, m_pSecurityWidget,
                     pickText(tr("趋势图"), tr("Trend")));
    // The cast gives null for a null item or one of another kind, and initData then starts from a
    // default ChartXYPara.
    initData(dynamic_cast<QTrendAttr *>(item));
    // The X axis of a trend is time: its range is not edited.
    m_pChartXYDlg->hideXRange();
}

QTrend::~QTrend()
{
    delete m_pGenDlg;
    delete m_pChartXYDlg;
    delete m_pSecurityWidget;
    delete ui;
    delete m_pNewItem;
}

void QTrend::initData(QTrendAttr *item)
{
    m_pGenDlg->initData(item);
    m_pChartXYDlg->initData(item ? item->m_xyPara : ChartXYPara());
    m_pSecurityWidget->init(item);
}

void QTrend::dropItem()
{
    // Resetting the pointer after the delete keeps the destructor, or a second call, from freeing
    // the same trend twice.
    delete m_pNewItem;
    m_pNewItem = nullptr;
}

void QTrend::on_accept_clicked()
{
    XYTrendGenDlg *g = m_pGenDlg;
    if (!CurveValueCheck::channelsPass(this, g->m_channels, g->m_nDataType, QMessageBox::Warning))
        return;
    dropItem();
    m_pNewItem = new QTrendAttr();
    if (!m_pSecurityWidget->save()) {
        dropItem();
        return;
    }
    m_pNewItem->setSecurity(m_pSecurityWidget->m_security);
    if (!g->saveData()) {
        dropItem();
        return;
    }
    QTrendAttr *t = m_pNewItem;
    t->nChannelCount = g->m_nChannelNum;
    t->nDataType = g->m_nDataType;
    t->addrTrigger = g->m_triggerAddr;
    t->addrRead = g->m_readAddr;
    t->addrClear = g->m_clearAddr;
    t->nTime = g->m_nPeriod;
    t->nLength = g->m_nPointNum;
    t->bIfPoint = g->m_bDrawPoint;
    t->bIfLine = g->m_bDrawLine;
    t->backGroundColor = g->m_backColor;
    t->frameColor = g->m_frameColor;
    t->bottomColor = g->m_bottomColor;
    t->m_channels = g->m_channels;
    t->bLeftToRight = g->m_bLeftToRight;
    m_pChartXYDlg->saveData(t->m_xyPara);
    // The bounds are read back from the new trend, so this check has to follow the chart page's
    // saveData.
    if (!CurveValueCheck::axisPasses(this, t->m_xyPara.dMinY, t->m_xyPara.dMaxY, g->m_nDataType,
                                     QMessageBox::Warning)) {
        dropItem();
        return;
    }
    // The figure is drawn afresh from the pages, new sample curves included.
    ItemFigureBuilder builder;
    builder.buildTrendFigure(t);
    accept();
}

void QTrend::on_cancel_clicked()
{
    reject();
}

void QTrend::on_help_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_TREND);
}
