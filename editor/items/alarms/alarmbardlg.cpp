#include "alarmbardlg.h"
#include "ui_alarmbardlg.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include "alarmbar.h"
#include "dialoghost.h"
#include "itemmodifier.h"
#include "language.h"
#include "qdynalarmbargendlg.h"
#include "securitywidget.h"

AlarmbarDlg::AlarmbarDlg(QGraphicsItem *item, QWidget *parent) : QDialog(parent), ui(new Ui_AlarmbarDlg)
{
    ui->setupUi(this);
    setWindowTitle(pickText(tr("动态报警条"), tr("DynamicAlarm List")));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(pickText(tr("确定"), tr("OK")));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(pickText(tr("取消"), tr("Cancel")));
    ui->buttonBox->button(QDialogButtonBox::Help)->setText(pickText(tr("帮助"), tr("Help")));
    setFixedSize(size());
    ui->View->setScene(&m_scene);
    if (item && item->type() == ItemGroupType)
        m_pItem = static_cast<QItemGroup *>(item)->Clone();
    if (dynamic_cast<AlarmBar *>(item))
        m_opened.keep(item, true);

    m_pGenDlg = new QDynAlarmBarGenDlg();
    m_pSecurity = new SecurityWidget(this);
    ui->tabWidget->addTab(m_pGenDlg, pickText(tr("基本设置"), tr("BasicSet")));
    ui->tabWidget->addTab(m_pSecurity, pickText(tr("权限设置"), tr("permissionSet")));
    // A display-only item: only the show conditions stay editable.
    m_pSecurity->setTouchEnabled(false);
    m_pSecurity->setTouchPartVisible(false);
    initPreview();
}

AlarmbarDlg::~AlarmbarDlg()
{
    // The page's working bar and the preview copy belong to the preview scene, which goes
    // with the dialog; the page must not reach its bar after that.
    delete m_pGenDlg;
    m_pGenDlg = nullptr;
    delete ui;
}

QGraphicsItem *AlarmbarDlg::resultItem() const
{
    return m_opened.handOver(m_pGenDlg ? m_pGenDlg->m_pItem : nullptr, m_bUnchanged);
}

void AlarmbarDlg::initPreview()
{
    auto *bar = dynamic_cast<AlarmBar *>(m_pItem);
    if (m_pItem && !bar) {
        // A composite of another kind cannot be edited as a bar: a new bar is offered instead.
        delete m_pItem;
        m_pItem = nullptr;
    }
    if (bar) {
        ItemModifier modifier(bar);
        modifier.setWidth(100);
        modifier.setHeight(100);
        m_scene.addItem(bar);
        m_pGenDlg->initData(bar);
        m_pSecurity->init(bar);
    } else {
        m_pGenDlg->initData(nullptr);
        m_pSecurity->init(nullptr);
    }
    m_pSecurity->setTouchDisabled(true);
    if (m_pGenDlg->m_pItem)
        m_scene.addItem(m_pGenDlg->m_pItem);
}

void AlarmbarDlg::accept()
{
    if (!m_pSecurity->save())
        return;
    const ItemSecurity security = m_pSecurity->m_security;
    m_pGenDlg->saveData(security);
    // The preview draws the bar 100 by 100 and the window scales the result back to the bar's
    // size, which moves its shapes in their last digits on every OK: with no setting changed
    // and no shape picked, the bar goes back as it was read.
    m_bUnchanged = !m_pGenDlg->m_bShapePicked && m_opened.sameSettings(m_pGenDlg->m_pItem);
    QDialog::accept();
}

void AlarmbarDlg::on_buttonBox_helpRequested()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_ALARM_BAR);
}

void AlarmbarDlg::on_buttonBox_accepted()
{
}
