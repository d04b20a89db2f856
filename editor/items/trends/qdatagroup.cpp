/*
 * Runs the data group's property dialog: the constructor builds three tabs and fills them from the
 * item, or with a new item's values when there is none. The channel tab's data type sets the range
 * check of the display tab, once while filling and afterwards through a signal. OK collects the
 * tabs into a fresh item, has its figure built and closes; a tab that refuses its values leaves
 * the dialog open.
 */
#include "qdatagroup.h"

#include <QGraphicsPixmapItem>

#include "datagroupgendlg.h"
#include "dialoghost.h"
#include "itemfigurebuilder.h"
#include "itemkind.h"
#include "language.h"
#include "qdatagroupchartxydlg.h"
#include "qtrenddatagroupattr.h"
#include "securitywidget.h"
#include "ui_qdatagroup.h"

// The preview picture is a resource of the editor's library, which a program links statically.
static void initTrendPictures()
{
    // The static's initialiser runs the registration a single time, however many dialogs are
    // opened. Q_INIT_RESOURCE declares a global function, so this helper has to stay outside any
    // namespace.
    static const bool done = [] {
        Q_INIT_RESOURCE(trends);
        return true;
    }();
    (void)done;
}

QDataGroup::QDataGroup(QTrendDataGroupAttr *item, QWidget *parent) : QDialog(parent), ui(new Ui::QDataGroup)
{
    initTrendPictures();
    ui->setupUi(this);
    setFixedSize(size());
    m_pGenDlg = new DataGroupGenDlg();
    m_pXYDlg = new QDataGroupChartXYDlg(this);
    m_pSecurityWidget = new SecurityWidget(this);
    ui->tabWidget->addTab(m_pGenDlg, pickText(tr("通道设置"), tr("ChannelSet")));
    ui->tabWidget->addTab(m_pXYDlg, pickText(tr("显示设置"), tr("DisplaySet")));
    ui->tabWidget->addTab(m_pSecurityWidget, pickText(tr("权限设置"), tr("PermissionSet")));
    m_pSecurityWidget->setTouchEnabled(false);
    m_pSecurityWidget->setTouchPartVisible(false);
    setWindowTitle(pickText(tr("数据群组"), tr("Data Group")));
    ui->graphicsView_3->setScene(&m_scene);
    const QPixmap picture(QStringLiteral(":/standardtool/images/datagroup.jpg"));
    if (!picture.isNull())
        m_scene.addPixmap(picture.scaled(110, 110, Qt::IgnoreAspectRatio));
    m_opened.keep(item);
    initPages(item);
    m_pXYDlg->hideXRange();
    // Connected after initPages(), so a type change signalled while the channel tab fills does not
    // reach the display tab; initPages() therefore passes the type on itself.
    connect(m_pGenDlg, &DataGroupGenDlg::updateDataType, m_pXYDlg, &QDataGroupChartXYDlg::setDataType);
}

QDataGroup::~QDataGroup()
{
    // The pages go while their Qt parents still exist. A deleted QWidget leaves its parent's child
    // list, so the parents do not delete it again.
    delete m_pGenDlg;
    delete m_pXYDlg;
    delete m_pSecurityWidget;
    delete ui;
    delete m_pItem;
}

void QDataGroup::initPages(QTrendDataGroupAttr *item)
{
    m_pGenDlg->initData(item);
    if (item) {
        m_pXYDlg->initData(item->m_chartXY);
        m_pXYDlg->setDataType(item->m_nDataType);
    } else {
        m_pXYDlg->initData(ChartXYPara());
        m_pXYDlg->setDataType(m_pGenDlg->m_nDataType);
    }
    m_pSecurityWidget->init(item);
}

void QDataGroup::on_accept_clicked()
{
    // A refused tab returns below without accept(), leaving a half-filled item here; the next OK
    // or the destructor frees it.
    delete m_pItem;
    m_pItem = new QTrendDataGroupAttr();
    if (!m_pSecurityWidget->save())
        return;
    m_pItem->setSecurity(m_pSecurityWidget->m_security);
    DataGroupGenDlg *g = m_pGenDlg;
    if (!g->saveData())
        return;
    m_pItem->m_nChannelCount = g->m_nChannelCount;
    m_pItem->m_nDataType = g->m_nDataType;
    m_pItem->m_TriggerAddr = g->m_TriggerAddr;
    m_pItem->m_ReadAddr = g->m_ReadAddr;
    m_pItem->m_SampleAddr = g->m_SampleAddr;
    m_pItem->m_bDrawPoint = g->m_bDrawPoint;
    m_pItem->m_bDrawLine = g->m_bDrawLine;
    m_pItem->m_BackColor = g->m_BackColor;
    m_pItem->m_FrameColor = g->m_FrameColor;
    m_pItem->m_BottomColor = g->m_BottomColor;
    m_pItem->m_vecChannels = g->m_vecChannels;
    m_pItem->m_bLeftToRight = g->m_bLeftToRight;
    m_pItem->m_nSampleMode = g->m_nSampleMode;
    m_pItem->m_nSampleCount = g->m_nSampleCount;
    if (!m_pXYDlg->saveData(m_pItem->m_chartXY))
        return;
    // The figure is drawn afresh from the pages, new sample curves included.
    ItemFigureBuilder builder;
    builder.buildDataGroupFigure(m_pItem);
    // The preview shows a picture, not the item: with no setting changed, the item goes back
    // as read, its shapes where they stood.
    if (m_opened.sameSettings(m_pItem)) {
        delete m_pItem;
        // release() hands over the item kept at opening, and from here the dialog owns it like a
        // built one.
        m_pItem = static_cast<QTrendDataGroupAttr *>(m_opened.release());
    }
    accept();
}

void QDataGroup::on_cancel_clicked()
{
    reject();
}

void QDataGroup::on_help_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_DATA_GROUP);
}
