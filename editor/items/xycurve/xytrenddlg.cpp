/*
 * Moves a curve's settings from the opened item into the three pages and, on OK, from the pages
 * into a fresh XYtrend. The OK handler runs its checks in stages and drops the half-built curve at
 * a refusal, which leaves the dialog open with the pages as the user left them. The accepted curve
 * stays with the dialog and is freed with it, so a caller must take its copy before that.
 */
#include "xytrenddlg.h"

#include "curvedialogparts.h"
#include "curvevaluecheck.h"
#include "dialoghost.h"
#include "itemfigurebuilder.h"
#include "itemkind.h"
#include "language.h"
#include "qxytrendchartxydlg.h"
#include "securitywidget.h"
#include "ui_xytrenddlg.h"
#include "xytrend.h"
#include "xytrendgendlg.h"

XYTrendDlg::XYTrendDlg(QGraphicsItem *item, QWidget *parent) : QDialog(parent), ui(new Ui::XYTrendDlg)
{
    ui->setupUi(this);
    m_pGenDlg = new XYTrendGenDlg();
    m_pChartXYDlg = new QXYTrendChartXYDlg();
    m_pSecurityWidget = new SecurityWidget(this);
    setUpCurveDialog(this, ui->tabWidget, ui->graphicsView, m_scene, m_pGenDlg, m_pChartXYDlg, m_pSecurityWidget,
                     pickText(tr("X-Y曲线"), tr("X-Y Curve")));
    // Null for any other kind of item; the pages then show the defaults of a new curve.
    XYtrend *edited = dynamic_cast<XYtrend *>(item);
    m_opened.keep(edited);
    init(edited);
}

XYTrendDlg::~XYTrendDlg()
{
    // Deleting a page also takes it out of its parent's child list, so the base destructor does
    // not free it a second time.
    delete m_pGenDlg;
    delete m_pChartXYDlg;
    delete m_pSecurityWidget;
    delete ui;
    delete m_pItem;
}

void XYTrendDlg::init(XYtrend *item)
{
    m_pGenDlg->initData(item);
    m_pChartXYDlg->initData(item ? item->m_chartXY : ChartXYPara());
    m_pSecurityWidget->init(item);
}

void XYTrendDlg::dropItem()
{
    delete m_pItem;
    m_pItem = nullptr;
}

void XYTrendDlg::on_accept_clicked()
{
    XYTrendGenDlg *g = m_pGenDlg;
    // Pens and data type follow the user's edits at once, so they can be checked before saveData
    // collects the remaining fields.
    if (!CurveValueCheck::channelsPass(this, g->m_channels, g->m_nDataType))
        return;
    dropItem();
    m_pItem = new XYtrend();
    // Must succeed before the copies below, since it moves the page's fields into the members they
    // read.
    if (!g->saveData()) {
        dropItem();
        return;
    }
    m_pItem->m_nChannelNum = g->m_nChannelNum;
    m_pItem->m_nDataType = g->m_nDataType;
    m_pItem->m_triggerAddr = g->m_triggerAddr;
    m_pItem->m_readAddr = g->m_readAddr;
    m_pItem->m_clearAddr = g->m_clearAddr;
    m_pItem->m_nPeriod = g->m_nPeriod;
    m_pItem->m_nPointNum = g->m_nPointNum;
    m_pItem->m_bDrawPoint = g->m_bDrawPoint;
    m_pItem->m_bDrawLine = g->m_bDrawLine;
    m_pItem->m_backColor = g->m_backColor;
    m_pItem->m_frameColor = g->m_frameColor;
    m_pItem->m_bottomColor = g->m_bottomColor;
    m_pItem->m_channels = g->m_channels;
    m_pChartXYDlg->saveData(m_pItem->m_chartXY);
    if (!m_pSecurityWidget->save()) {
        dropItem();
        return;
    }
    m_pItem->setSecurity(m_pSecurityWidget->m_security);
    const ChartXYPara &axes = m_pItem->m_chartXY;
    // The axis limits are first available after the display page has written them into the new
    // curve, so a refusal here has to drop it.
    if (!CurveValueCheck::axisPasses(this, axes.dMinX, axes.dMaxX, g->m_nDataType)
        || !CurveValueCheck::axisPasses(this, axes.dMinY, axes.dMaxY, g->m_nDataType)) {
        dropItem();
        return;
    }
    // The figure is drawn afresh from the pages, new sample curves included.
    ItemFigureBuilder builder;
    builder.buildXYTrendFigure(m_pItem);
    // The preview shows a picture, not the item: with no setting changed, the item goes back
    // as read, its shapes where they stood.
    if (m_opened.sameSettings(m_pItem)) {
        // The new curve served for the comparison; the released one takes its place and now
        // belongs to the dialog.
        delete m_pItem;
        m_pItem = static_cast<XYtrend *>(m_opened.release());
    }
    accept();
}

void XYTrendDlg::on_cancel_clicked()
{
    reject();
}

void XYTrendDlg::on_help_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_XY_TREND);
}
