// The message display dialog, its preview and the item its OK builds.
#include "msgdisplaydlg.h"

#include <QGraphicsScene>

#include "addresschecks.h"
#include "dialoghost.h"
#include "itemfigurebuilder.h"
#include "itemkind.h"
#include "language.h"
#include "mainwindowservices.h"
#include "msgdisplayitem.h"
#include "msgstatepage.h"
#include "securitywidget.h"
#include "sysparameter.h"
#include "ui_msgdisplaydlg.h"
#include "ui_msgstatepage.h"

qMessageShow::qMessageShow(QGraphicsItem *item, QWidget *parent) : QDialog(parent), ui(new Ui::qMessageShow)
{
    ui->setupUi(this);
    setFixedSize(850, 629);
    m_pPage = new qMessageShowOne();
    ui->tabWidget->addTab(m_pPage, pickText(tr("一般"), tr("General")));
    m_pSecurity = new SecurityWidget(this);
    ui->tabWidget->addTab(m_pSecurity, pickText(tr("权限设置"), tr("PermissionSet")));
    // A message display is never touched.
    m_pSecurity->setTouchEnabled(false);
    m_pSecurity->setTouchPartVisible(false);
    setWindowTitle(pickText(tr("消息显示器"), tr("MessageDisplay")));
    m_pScene = new QGraphicsScene(this);
    ui->graphicsView->setScene(m_pScene);
    connect(m_pPage, &qMessageShowOne::changeCondition, this, &qMessageShow::redraw);
    initFromItem(dynamic_cast<QMessageShowAttr *>(item));
}

qMessageShow::~qMessageShow()
{
    delete m_pPage;
    delete m_pResult;
    delete ui;
}

void qMessageShow::initFromItem(QMessageShowAttr *item)
{
    m_pPage->initFromItem(item);
    m_pSecurity->init(item);
    ItemFigureBuilder builder;
    m_pPreview = builder.createFrameTextGroup(m_pScene);
    redraw();
}

void qMessageShow::redraw()
{
    if (const MessageText *r = m_pPage->currentRecord(); r && m_pPreview)
        QMessageShowAttr::applyRecordTo(m_pPreview, *r, true);
}

void qMessageShow::on_accept_clicked()
{
    const AddressCheckContext context = g_mainServices ? g_mainServices->addressCheckContext() : AddressCheckContext();
    QLineEdit *edit = m_pPage->form()->lineEdit_addr;
    PlcAddr monitor = m_pPage->m_monitorAddr;
    if (!checkAddressEdit(context, monitor, QString::fromUtf8("监视地址"), edit, 1, this)) {
        edit->setFocus();
        return;
    }
    m_pPage->m_monitorAddr = monitor;
    if (!m_pSecurity->save())
        return;

    delete m_pResult;
    auto *made = new QMessageShowAttr();
    made->setSecurity(m_pSecurity->m_security);
    made->m_nCurState = m_pPage->m_nCurState;
    made->m_sExtra = m_pPage->m_sExtra;
    made->m_b32Bit = m_pPage->m_b32Bit;
    made->m_monitorAddr = m_pPage->m_monitorAddr;
    made->m_nStateCount = m_pPage->m_nStateCount;
    made->m_nMoveMode = m_pPage->m_nMoveMode;
    made->m_nMoveSpeed = m_pPage->m_nMoveSpeed;
    made->m_nCurLan = m_pPage->m_nCurLan;
    SysParameter *sys = g_mainServices ? g_mainServices->sysParam() : nullptr;
    const int languages = sys ? int(sys->model.languageNames.size()) : 1;
    for (int s = 0; s < m_pPage->m_nStateCount && s < m_pPage->m_states.size(); ++s) {
        const MessageState &from = m_pPage->m_states.at(s);
        MessageState state;
        state.frameColor = from.frameColor;
        state.foreColor = from.foreColor;
        state.bkColor = from.bkColor;
        state.nStyle = from.nStyle;
        state.nExtra = from.nExtra;
        for (int l = 0; l < languages; ++l)
            state.texts.append(l < from.texts.size() ? from.texts.at(l) : QMessageShowAttr::defaultText(s));
        made->m_states.append(state);
    }
    ItemFigureBuilder builder;
    for (QGraphicsItem *part : builder.createFrameTextItems())
        made->addToGroup(part);
    if (const MessageText *r = m_pPage->currentRecord())
        QMessageShowAttr::applyRecordTo(made, *r, true);
    m_pResult = made;
    accept();
}

void qMessageShow::on_cancel_clicked()
{
    close();
}

void qMessageShow::on_help_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_MESSAGE);
}
