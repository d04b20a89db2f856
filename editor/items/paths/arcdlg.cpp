/*
 * Shows a sector's property page in a dialog and, on accepting, stamps the edited copy with its
 * type number before closing.
 */
#include "arcdlg.h"

#include <QDialogButtonBox>
#include <QTabWidget>

#include "arcgendlg.h"
#include "dialoghost.h"
#include "itemdatakey.h"
#include "itemtypeid.h"
#include "language.h"
#include "shapedialogparts.h"

ArcDlg::ArcDlg(QGraphicsItem *item, QWidget *parent)
    : QDialog(parent), m_pGenDlg(new ArcGenDlg(nullptr)), m_pButtonBox(ShapeDialogParts::makeButtonBox())
{
    // Filling the page fires its widget slots, and these find the shape through the type number,
    // so the type goes in before initData().
    if (item)
        m_pGenDlg->setItemType(item->type());
    if (item)
        m_pGenDlg->initData(item);
    else
        m_pGenDlg->initDefault();
    ShapeDialogParts::framePage(this, m_pGenDlg, g_bEnglish ? tr("Arc") : tr("扇形"), m_pButtonBox);
    m_pTabWidget = findChild<QTabWidget *>();
    connect(m_pButtonBox, &QDialogButtonBox::accepted, this, &ArcDlg::accept);
    connect(m_pButtonBox, &QDialogButtonBox::rejected, this, &ArcDlg::reject);
    connect(m_pButtonBox, &QDialogButtonBox::helpRequested, this, &ArcDlg::loadHelp);
}

void ArcDlg::accept()
{
    // Null when the dialog was opened without an item or the page could not use its copy.
    if (m_pGenDlg->m_pPreviewItem)
        m_pGenDlg->m_pPreviewItem->setData(ItemTagKey, int(ArcItemType));
    m_pGenDlg->saveData();
    QDialog::accept();
}

void ArcDlg::loadHelp()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(65563);
}
