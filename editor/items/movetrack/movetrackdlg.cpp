#include "movetrackdlg.h"
#include "ui_movetrackdlg.h"

#include <QGraphicsScene>

#include "dialoghost.h"
#include "itemkind.h"
#include "itemmodifier.h"
#include "language.h"
#include "movetrackgeneral.h"
#include "movetrackitem.h"
#include "pictureitemdialog.h"
#include "securitywidget.h"

moveTrackDlg::moveTrackDlg(moveTrackItem *item, QWidget *parent) : QDialog(parent), ui(new Ui_moveTrackDlg)
{
    ui->setupUi(this);
    setFixedSize(size());
    m_pGeneral = new moveTrackGeneral;
    m_pSecurity = new SecurityWidget;
    m_pScene = PictureItemDialog::setUp(this, ui->tabWidget, m_pGeneral, m_pSecurity, ui->MainView);

    m_opened.keep(item);
    auto *clone = item ? dynamic_cast<moveTrackItem *>(item->Clone()) : nullptr;
    if (!clone) {
        startNew();
        return;
    }
    ItemModifier(clone).setWidth(100);
    ItemModifier(clone).setHeight(100);
    m_pScene->clear();
    m_pScene->addItem(clone);
    m_pItem = clone;
    m_pGeneral->init(clone);
    m_pGeneral->setItem(clone, false);
    m_pSecurity->init(clone);
}

moveTrackDlg::~moveTrackDlg()
{
    delete ui;
}

void moveTrackDlg::startNew()
{
    m_pItem = PictureItemDialog::newPreviewItem<moveTrackItem>(m_pScene);
    m_pGeneral->setItem(m_pItem, true);
    m_pSecurity->init(nullptr);
}

void moveTrackDlg::on_m_okBtn_clicked()
{
    if (!PictureItemDialog::savePages(m_pGeneral, m_pSecurity, m_pItem, m_para, &moveTrackItem::setTrackPara))
        return;
    // The preview is drawn 100 by 100: with no setting changed, the track goes back as read.
    if (m_opened.sameSettings(m_pItem))
        m_pItem = m_opened.as<moveTrackItem>();
    accept();
}

void moveTrackDlg::on_m_cancelBtn_clicked()
{
    close();
}

void moveTrackDlg::on_m_helpBtn_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_MOVE_TRACK);
}
