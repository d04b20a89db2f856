/*
 * Edits a QR code on a preview copy and leaves the result in m_pItem. The constructor builds the
 * two pages and the scene, keeps the opened item aside, then lets init fill both pages. OK writes
 * the pages into the preview item first and only then compares its settings with those taken at
 * opening, which decides whether the preview item or the kept one is handed over.
 */
#include "qrcodedlg.h"
#include "ui_qrcodedlg.h"

#include <QGraphicsScene>

#include "dialoghost.h"
#include "itemkind.h"
#include "itemmodifier.h"
#include "language.h"
#include "qrcodegeneral.h"
#include "pictureitemdialog.h"
#include "qrcodeitem.h"
#include "securitywidget.h"

QRcodeDlg::QRcodeDlg(QRcodeItem *item, QWidget *parent) : QDialog(parent), ui(new Ui_QRcodeDlg)
{
    ui->setupUi(this);
    setFixedSize(size());
    m_pGeneral = new QRcodeGeneral;
    m_pSecurity = new SecurityWidget;
    // A QR code is shown or hidden; it takes no touch.
    m_pSecurity->setTouchGroupVisible(false);
    m_pSecurity->setNoticeGroupVisible(false);
    m_pScene = PictureItemDialog::setUp(this, ui->tabWidget, m_pGeneral, m_pSecurity, ui->graphicsView);
    m_opened.keep(item);
    init(item ? dynamic_cast<QRcodeItem *>(item->Clone()) : nullptr);
}

QRcodeDlg::~QRcodeDlg()
{
    delete ui;
}

void QRcodeDlg::init(QRcodeItem *item)
{
    if (!item) {
        m_pItem = PictureItemDialog::newPreviewItem<QRcodeItem>(m_pScene);
        m_pGeneral->setItem(m_pItem, true);
        m_pSecurity->init(nullptr);
        return;
    }
    // Taken before the pages are tied to the copy, because the OK handler needs the settings as
    // they were at opening to tell whether anything changed.
    m_openedPara = item->qrPara();
    m_openedSecurity = item->m_security;
    ItemModifier(item).setWidth(100.0);
    ItemModifier(item).setHeight(100.0);
    m_pScene->clear();
    // The scene owns the copy from here on, so the dialog must not delete it itself.
    m_pScene->addItem(item);
    m_pItem = item;
    m_para = item->qrPara();
    m_pGeneral->init(item);
    m_pGeneral->setItem(item, false);
    m_pSecurity->init(item);
}

namespace {

// The monitor address's length is the compile's, given again at every compile: an OK that
// changed no setting of a compiled code is still unchanged.
bool sameSettings(const QRcodePara &a, const QRcodePara &b)
{
    // Giving both sides the same word count takes it out of the comparison: for 25 characters the
    // compile stores 13 words, and a record with any other count there still compares equal.
    PlcAddr monitor = a.writeAddr;
    monitor.nLength = b.writeAddr.nLength;
    return a.sWriteAddr == b.sWriteAddr && a.sLink == b.sLink && monitor == b.writeAddr && a.nLength == b.nLength
        && a.picture.nPicType == b.picture.nPicType && a.picture.sPicPath == b.picture.sPicPath
        && a.picture.nPicReserved1 == b.picture.nPicReserved1 && a.picture.nPicReserved2 == b.picture.nPicReserved2
        && a.picture.picColor == b.picture.picColor;
}

} // namespace

void QRcodeDlg::on_pushButton_Ok_clicked()
{
    // On false the dialog stays open and nothing is compared or accepted.
    if (!PictureItemDialog::savePages(m_pGeneral, m_pSecurity, m_pItem, m_para, &QRcodeItem::setQRcodePara))
        return;
    if (m_opened.item() && sameSettings(m_pItem->qrPara(), m_openedPara) && m_pItem->m_security == m_openedSecurity)
        m_pItem = m_opened.as<QRcodeItem>();
    accept();
}

void QRcodeDlg::on_pushButton_Cancel_clicked()
{
    close();
}

void QRcodeDlg::on_pushButton_Help_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_QR_CODE);
}
