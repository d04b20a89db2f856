/*
 * Runs the flow block's property dialog, in which the preview item itself becomes the result. The
 * constructor fills both pages from a copy of the opened item, or with defaults, and draws once;
 * after that each DrawFlow from the appearance page makes onDrawFlow replace the item in the
 * scene. OK validates the address, then stores the page values and the permission record in the
 * item now shown, so m_pFlowItem has to come from the latest draw.
 */
#include "qflowblock.h"
#include "ui_qflowblock.h"
#include "ui_qflowblockgendlg.h"

#include <QGraphicsScene>
#include <QSpinBox>

#include "dialoghost.h"
#include "itemdatakey.h"
#include "itemkind.h"
#include "language.h"
#include "pageaddressedit.h"
#include "qflowblockgendlg.h"
#include "qrectitem.h"
#include "securitywidget.h"

qFlowBlock::qFlowBlock(QGraphicsItem *item, QWidget *parent) : QDialog(parent), ui(new Ui::qFlowBlock)
{
    ui->setupUi(this);
    setFixedSize(size());
    m_FlowData.triggerAddr = PlcAddr();
    m_pScene = new QGraphicsScene(this);
    ui->LView->setScene(m_pScene);

    // Both pages start without a parent; addTab hands them to the tab widget, so the destructor
    // deletes only the ui structure.
    m_pFlowPage = new QFlowBlockGenDlg;
    m_pSecurityPage = new SecurityWidget;
    ui->tabWidget->addTab(m_pFlowPage, pickText("外观设置", "AppearanceSet"));
    ui->tabWidget->addTab(m_pSecurityPage, pickText("权限设置", "permissionSet"));
    m_pSecurityPage->setTouchPartVisible(false);

    auto *edited = dynamic_cast<FlowBlockItem *>(item);
    m_opened.keep(edited);
    // The appearance page reads its values from this copy, which is freed when the constructor
    // ends. A null or foreign item gives no copy and leads to the defaults.
    std::unique_ptr<QGraphicsItem> copy(edited ? edited->Clone() : nullptr);
    auto *source = dynamic_cast<FlowBlockItem *>(copy.get());
    if (source) {
        connect(m_pFlowPage, &QFlowBlockGenDlg::DrawFlow, this, &qFlowBlock::onDrawFlow);
        initFlowPage(source);
        m_pSecurityPage->init(source);
        m_FlowParts.clear();
        m_pScene->clear();
        onDrawFlow();
    } else {
        // A new flow block, or one whose copy could not be made: the page's defaults.
        initFlowPage(nullptr);
        m_pSecurityPage->init(nullptr);
        m_pScene->clear();
        onDrawFlow();
        connect(m_pFlowPage, &QFlowBlockGenDlg::DrawFlow, this, &qFlowBlock::onDrawFlow);
    }
    setWindowTitle(pickText("流动块", "FlowBlock"));
    m_pSecurityPage->setTouchEnabled(false);
}

qFlowBlock::~qFlowBlock()
{
    delete ui;
}

void qFlowBlock::initFlowPage(FlowBlockItem *item)
{
    m_pFlowPage->initData(item);
}

// Phase 0 is drawn over a pipe of 108 by 18. With 3 blocks that is 9 segments, each 12 long.
void qFlowBlock::onDrawFlow()
{
    Ui_QFlowBlockGenDlg *page = m_pFlowPage->ui;
    // Despite its name this holds the orientation, 1 for vertical, and not the flow direction.
    m_nDirection = page->m_Vradio->isChecked() ? 1 : 0;
    FlowBlockPara look = m_pFlowPage->shownValues();
    look.nDisplayMode = m_nDirection == 1 ? 2 : 1;
    auto *item = new FlowBlockItem;
    if (!m_FlowParts.isEmpty()) {
        // The segments are children of the old item, so they are taken out and deleted before
        // clear() frees that item. The list must be emptied too, or the next redraw would delete
        // them again.
        for (QRectItem *part : std::as_const(m_FlowParts))
            if (part->scene())
                part->scene()->removeItem(part);
        qDeleteAll(m_FlowParts);
        m_pScene->clear();
        m_FlowParts.clear();
    }
    const QRectF pipe = m_nDirection == 1 ? QRectF(kPreviewOffset, 0, kPreviewThickness, kPreviewLength)
                                          : QRectF(0, kPreviewOffset, kPreviewLength, kPreviewThickness);
    FlowBlockItem::addSegments(item, pipe, look, 0);
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children)
        if (child->type() == RectItemType)
            m_FlowParts << static_cast<QRectItem *>(child);
    m_pScene->addItem(item);
    m_pFlowItem = item;
    m_nPartCount = int(m_FlowParts.size());
}

void qFlowBlock::on_accept_clicked()
{
    if (!checkPageAddressEdit(m_pFlowPage->m_Addr, tr("触发地址"), m_pFlowPage->ui->Monitor_Address, 0,
                              this))
        return;
    if (!m_pFlowPage->saveData(m_FlowData))
        return;
    m_pFlowItem->setFlowData(m_FlowData);
    if (!m_pSecurityPage->save())
        return;
    m_pFlowItem->setSecurity(m_pSecurityPage->m_security);
    // The preview given up here stays in m_pScene and is freed with it.
    if (m_opened.sameSettings(m_pFlowItem))
        m_pFlowItem = m_opened.as<FlowBlockItem>();
    accept();
}

void qFlowBlock::on_cancel_clicked()
{
    reject();
}

void qFlowBlock::on_help_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_FLOW_BLOCK);
}
