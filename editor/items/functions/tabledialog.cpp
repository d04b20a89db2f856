/*
 * Puts the table's appearance page above OK, Cancel and Help and hands out the page's item as the
 * result. The page starts from the given item, or from defaults when there is none. OK closes the
 * dialog only once the page has saved its widgets into its own item, which then receives its tag
 * and id list. That item lives in the page's scene and goes with it, so a caller must take what it
 * needs before the dialog is destroyed.
 */
#include "tabledialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialoghost.h"
#include "itemdatakey.h"
#include "itemkind.h"
#include "language.h"
#include "tabledlg.h"
#include "tableitem.h"

Table::Table(QGraphicsItem *item, QWidget *parent) : QDialog(parent)
{
    m_pTabWidget = new QTabWidget(this);
    setFixedSize(600, 500);
    m_pPage = new TableDlg();
    m_pTabWidget->addTab(m_pPage, pickText(tr("外观设置"), tr("AppearanceSet")));
    m_pIdList = new QStringList();
    for (int i = 0; i < 51; ++i)
        m_pIdList->append(QString());
    if (item)
        m_pPage->initData(item);
    else
        m_pPage->initDefault();

    m_pButtonBox = new QDialogButtonBox();
    m_pButtonBox->addButton(pickText("确定", "OK"), QDialogButtonBox::AcceptRole);
    m_pButtonBox->addButton(pickText("取消", "Cancel"), QDialogButtonBox::RejectRole);
    m_pButtonBox->addButton(pickText("帮助", "Help"), QDialogButtonBox::HelpRole);
    connect(m_pButtonBox, &QDialogButtonBox::accepted, this, &Table::accept);
    connect(m_pButtonBox, &QDialogButtonBox::rejected, this, &Table::reject);
    connect(m_pButtonBox, &QDialogButtonBox::helpRequested, this, &Table::loadHelp);

    m_pLayout = new QVBoxLayout();
    m_pLayout->addWidget(m_pTabWidget);
    m_pLayout->addWidget(m_pButtonBox);
    setLayout(m_pLayout);
    setWindowTitle(pickText("表格", "Table"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    resize(600, 500);
}

Table::~Table()
{
    delete m_pPage;
    m_pPage = nullptr;
    delete m_pLayout;
    m_pLayout = nullptr;
    delete m_pButtonBox;
    m_pButtonBox = nullptr;
    delete m_pTabWidget;
    m_pTabWidget = nullptr;
    delete m_pIdList;
    m_pIdList = nullptr;
}

QTableItem *Table::item() const
{
    return m_pPage ? m_pPage->item() : nullptr;
}

void Table::accept()
{
    // When a count address is refused, the dialog stays open and the item gets neither tag nor id
    // list.
    if (!m_pPage->saveData())
        return;
    if (QTableItem *result = m_pPage->item()) {
        result->setData(ItemTagKey, 105);
        result->setData(ItemIdListKey, *m_pIdList);
    }
    QDialog::accept();
}

void Table::loadHelp()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_TABLE);
}
