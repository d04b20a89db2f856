/*
 * Wraps a single general page in a dialog: the page is filled from the given item, or with
 * defaults when there is none. accept() tags the page's preview and has the page save before the
 * dialog closes.
 */
#include "roundedrectdlg.h"

#include <QDialogButtonBox>
#include <QTabWidget>

#include "dialoghost.h"
#include "roundedrectgendlg.h"
#include "itemdatakey.h"
#include "itemtypeid.h"
#include "language.h"
#include "shapedialogparts.h"

RoundedRectDlg::RoundedRectDlg(QGraphicsItem *item, QWidget *parent)
    : QDialog(parent), m_pGenDlg(new RoundedRectGenDlg(nullptr)), m_pButtonBox(ShapeDialogParts::makeButtonBox())
{
    // The type goes in before initData, because the page's target() picks its shape pointer by
    // type and the radius boxes already act through target() while they are filled.
    if (item)
        m_pGenDlg->setItemType(item->type());
    if (item)
        m_pGenDlg->initData(item);
    else
        m_pGenDlg->initDefault();
    ShapeDialogParts::framePage(this, m_pGenDlg, g_bEnglish ? tr("RoundRect") : tr("圆角矩形"), m_pButtonBox);
    m_pTabWidget = findChild<QTabWidget *>();
    connect(m_pButtonBox, &QDialogButtonBox::accepted, this, &RoundedRectDlg::accept);
    connect(m_pButtonBox, &QDialogButtonBox::rejected, this, &RoundedRectDlg::reject);
    connect(m_pButtonBox, &QDialogButtonBox::helpRequested, this, &RoundedRectDlg::loadHelp);
}

void RoundedRectDlg::accept()
{
    if (m_pGenDlg->m_pPreviewItem)
        m_pGenDlg->m_pPreviewItem->setData(ItemTagKey, int(RoundedRectType));
    m_pGenDlg->saveData();
    QDialog::accept();
}

void RoundedRectDlg::loadHelp()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(65562);
}
