// The GIF display's dialog: choosing the file, the test run, the control bit and the OK path.
#include "gifdisplaydlg.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QMovie>
#include <QPushButton>
#include <QTimer>

#include <memory>

#include "addresschecks.h"
#include "addressinputdialog.h"
#include "dialoghost.h"
#include "gifdisplayitem.h"
#include "gifframes.h"
#include "itemkind.h"
#include "language.h"
#include "mainwindowservices.h"
#include "projectaddresses.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "securitywidget.h"
#include "ui_gifdisplaydlg.h"
#include "userfolders.h"

namespace {

// New and edited pictures alike are stretched to this size without keeping their ratio: a 200 x 50
// GIF fills 100 x 100.
const QSize kItemSize(100, 100);

// The frame rectangle of the preview and of the item: transparent, with no outline.
QRectItem *frameRect()
{
    auto *rect = new QRectItem(QRectF(QPointF(0, 0), QSizeF(kItemSize)), nullptr);
    rect->setBackColor(Qt::transparent);
    rect->setFrontColor(Qt::black);
    rect->setLineType(0);
    return rect;
}

QPixmap scaledFrame(const QPixmap &picture)
{
    return picture.scaled(kItemSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

// Works on a clone of the edited item, which initData reads and which is freed when the
// constructor ends, so Cancel leaves the original as it was. A null item, or one of another class,
// reaches initData as null and starts a new display.
QStaticPictureDlg::QStaticPictureDlg(QGraphicsItem *item, QWidget *parent)
    : QDialog(parent), ui(new Ui_QStaticPictureDlg)
{
    ui->setupUi(this);
    setFixedSize(size());
    // The movie and the timer get no parent, so the destructor has to delete them.
    m_pMovie = new QMovie();
    m_pTimer = new QTimer();
    m_pSecurity = new SecurityWidget();
    ui->tabWidget->addTab(m_pSecurity, pickText(tr("权限设置"), tr("permissionSet")));
    // A GIF display has show conditions only.
    m_pSecurity->setTouchEnabled(false);
    m_pSecurity->setTouchPartVisible(false);
    connect(ui->m_helpBtn, &QPushButton::clicked, this, &QStaticPictureDlg::loadHelp);
    connect(ui->m_okBtn, &QPushButton::clicked, this, &QStaticPictureDlg::confyButton);
    connect(m_pTimer, &QTimer::timeout, this, &QStaticPictureDlg::OnGifRun);
    m_pScene = new QGraphicsScene(this);
    ui->MainView->setScene(m_pScene);
    ui->ControlBit->setText(g_projectAddresses ? g_projectAddresses->getDefaultAddrText(0)
                                               : QStringLiteral("LB0"));

    std::unique_ptr<QGraphicsItem> copy;
    if (auto *edited = dynamic_cast<QStaticPictureItem *>(item))
        copy.reset(edited->Clone());
    initData(dynamic_cast<QStaticPictureItem *>(copy.get()));
    // Return is OK wherever the focus stands: without a default of its own the dialog would
    // make the push button after the focused OK its default (Cancel), and Return after any
    // choice would drop what the user set.
    ui->m_okBtn->setDefault(true);
    ui->m_okBtn->setFocus();
}

// Deletes m_pItem too, after OK as after Cancel. A caller that keeps the accepted item has to
// clear the pointer before the dialog goes, or it is left with a deleted item.
QStaticPictureDlg::~QStaticPictureDlg()
{
    m_pTimer->stop();
    delete m_pTimer;
    delete m_pMovie;
    delete m_pItem;
    delete ui;
}

void QStaticPictureDlg::setControlWidgetsEnabled(bool enabled)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->label_3), static_cast<QWidget *>(ui->ControlBit),
                       static_cast<QWidget *>(ui->pushButton), static_cast<QWidget *>(ui->label_4),
                       static_cast<QWidget *>(ui->available_1), static_cast<QWidget *>(ui->available_0)})
        w->setEnabled(enabled);
}

void QStaticPictureDlg::on_IfBitControl_clicked(bool checked)
{
    setControlWidgetsEnabled(checked);
}

void QStaticPictureDlg::warn(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"), text, QMessageBox::NoButton, this);
    box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
    if (g_dialogHost)
        g_dialogHost->runDialog(&box);
    else
        box.exec();
}

void QStaticPictureDlg::showPicture(const QPixmap &picture)
{
    // clear() deletes the scene's items, the old preview among them, so m_pPreview is stale until
    // it is set again below.
    m_pScene->clear();
    m_pScene->addItem(frameRect());
    m_pPreview = m_pScene->addPixmap(scaledFrame(picture));
}

// The group becomes the parent of both parts and frees them with itself. m_pPixmapItem merely
// points into the newest item and must not be used once that item is deleted.
QStaticPictureItem *QStaticPictureDlg::makeItem(const QPixmap &picture)
{
    auto *made = new QStaticPictureItem();
    m_pPixmapItem = new QPixmapItem(picture, kItemSize);
    made->addToGroup(frameRect());
    made->addToGroup(m_pPixmapItem);
    return made;
}

// Fills the widgets from the item and builds a separate result item with the same settings. For
// null it just disables the control bit widgets; m_pItem stays null, and OK refuses until
// choosePicture has made an item.
void QStaticPictureDlg::initData(QStaticPictureItem *item)
{
    if (!item) {
        on_IfBitControl_clicked(false);
        return;
    }
    if (item->m_nBitControl == 1) {
        ui->IfBitControl->setChecked(true);
        // The address is loaded along with its text, because OK checks m_Addr together with the
        // field.
        m_Addr = item->m_controlAddr;
        ui->ControlBit->setText(m_Addr.sText);
        (item->m_nValidState == 1 ? ui->available_1 : ui->available_0)->setChecked(true);
        setControlWidgetsEnabled(true);
    } else {
        ui->IfBitControl->setChecked(false);
        setControlWidgetsEnabled(false);
    }
    m_pSecurity->init(item);
    m_pMovie->setFileName(item->m_sGifPath);
    m_nFrameCount = m_pMovie->frameCount();
    // An edited item whose file is gone keeps its settings with an empty picture.
    const QPixmap picture(item->m_sGifPath);
    showPicture(picture);
    m_nCurFrame = 0;
    GifFrames::jumpTo(*m_pMovie, 0);
    // The bit control fields are carried over even when the bit is off, so an address stored
    // earlier survives an edit that leaves it off.
    QStaticPictureItem *made = makeItem(picture);
    made->m_nReserved = item->m_nReserved;
    made->m_nBitControl = item->m_nBitControl;
    made->m_nValidState = item->m_nValidState;
    made->m_sControlBit = item->m_sControlBit;
    made->m_controlAddr = item->m_controlAddr;
    made->m_sGifPath = item->m_sGifPath;
    made->m_nGifWidth = item->m_nGifWidth;
    made->m_nGifHeight = item->m_nGifHeight;
    made->setSecurity(item->m_security);
    delete m_pItem;
    m_pItem = made;
}

bool QStaticPictureDlg::choosePicture(const QString &path)
{
    // Both refusals come before the first change, so a rejected file leaves the preview, the movie
    // and m_pItem as they were.
    const QPixmap picture(path);
    if (picture.isNull())
        return false;
    // A file of exactly 1024000 bytes passes; one of 1024001 is refused.
    if (QFileInfo(path).size() > kMaxFileSize) {
        warn(pickText("GIF大小超过1M，无法添加！", "GIF size over 1M, cannot be added!"));
        return false;
    }
    // Remembers the folder for the next file dialog. Splitting drops the leading slash, so it is
    // put back: /home/a/x.gif gives /home/a, while C:/pics/x.gif gives C:/pics.
    if (g_userFolders) {
        QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (!parts.isEmpty())
            parts.removeLast();
        const QString root = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
        g_userFolders->setLastPicturePath(root + parts.join(QLatin1Char('/')));
    }
    showPicture(picture);
    m_pMovie->setFileName(path);
    m_nFrameCount = m_pMovie->frameCount();
    m_nCurFrame = 0;
    GifFrames::jumpTo(*m_pMovie, 0);
    // A new picture starts a new item: nothing of the edited one that OK does not set again.
    QStaticPictureItem *made = makeItem(picture);
    made->m_sGifPath = path;
    made->m_nGifWidth = qint16(picture.width());
    made->m_nGifHeight = qint16(picture.height());
    delete m_pItem;
    m_pItem = made;
    return true;
}

void QStaticPictureDlg::on_m_pathbtn_clicked()
{
    const QString start = g_userFolders ? g_userFolders->lastPicturePath() : QString();
    const QString path = QFileDialog::getOpenFileName(this, pickText("打开文件", "Open File"), start,
                                                      QStringLiteral("Images (*.gif)"));
    if (!path.isEmpty())
        choosePicture(path);
}

// The button's text is the state of the test run. With a text other than these two the click does
// nothing, so the caption and the run text have to stay the same string.
void QStaticPictureDlg::on_m_runstopbtn_clicked()
{
    const QString run = tr("运行测试");
    const QString stop = tr("停止运行");
    if (ui->m_runstopbtn->text() == run) {
        // Set before startTest, which puts the run text back when there is nothing to play.
        ui->m_runstopbtn->setText(stop);
        startTest();
    } else if (ui->m_runstopbtn->text() == stop) {
        ui->m_runstopbtn->setText(run);
        m_pTimer->stop();
    }
}

void QStaticPictureDlg::showFrame(int frame)
{
    GifFrames::jumpTo(*m_pMovie, frame);
    const QPixmap picture = m_pMovie->currentPixmap();
    // When the movie has no picture to give, the preview keeps the last one.
    if (!picture.isNull() && m_pPreview)
        m_pPreview->setPixmap(scaledFrame(picture));
}

// An empty scene means that no picture has been loaded yet. Otherwise the run goes on from
// m_nCurFrame, so a stopped test resumes where it was, at one frame per 100 ms whatever delays the
// GIF carries.
void QStaticPictureDlg::startTest()
{
    if (m_pScene->items().isEmpty()) {
        ui->m_runstopbtn->setText(tr("运行测试"));
        return;
    }
    m_pTimer->start(kTickMs);
    showFrame(m_nCurFrame);
}

// Frames run from 0 to m_nFrameCount - 1: with 3 frames the order is 0, 1, 2, 0. A count of 0 or
// less gives frame 0 on each tick.
void QStaticPictureDlg::OnGifRun()
{
    m_nCurFrame += 1;
    if (m_nCurFrame >= m_nFrameCount)
        m_nCurFrame = 0;
    showFrame(m_nCurFrame);
}

void QStaticPictureDlg::on_pushButton_clicked()
{
    AddressInputDialog dialog(&m_Addr, ui->ControlBit->text(), 0, this);
    if (dialog.exec() == QDialog::Accepted)
        ui->ControlBit->setText(m_Addr.sText);
}

// Closes the dialog only when the address check and the permissions page both pass; a refusal
// leaves it open. The values go straight into m_pItem, so after a refusal by the permissions page
// it already holds the control bit settings, which the next OK writes again.
void QStaticPictureDlg::confyButton()
{
    if (!m_pItem) {
        warn(pickText("没有选择图片！", "No image selection!"));
        return;
    }
    m_pTimer->stop();
    if (ui->IfBitControl->isChecked()) {
        // The refusal names the field by its Chinese label in both interface languages.
        const AddressCheckContext context =
            g_mainServices ? g_mainServices->addressCheckContext() : AddressCheckContext();
        if (!checkAddressEdit(context, m_Addr, QString::fromUtf8("控制位地址"), ui->ControlBit, 0, this)) {
            ui->ControlBit->setFocus();
            return;
        }
        m_pItem->m_controlAddr = m_Addr;
        m_pItem->m_sControlBit = ui->ControlBit->text();
        m_pItem->m_nBitControl = 1;
        m_pItem->m_nValidState = ui->available_1->isChecked() ? 1 : 0;
    } else {
        // Only the flag is cleared; the item keeps its address and valid state.
        m_pItem->m_nBitControl = 0;
    }
    if (!m_pSecurity->save())
        return;
    m_pItem->setSecurity(m_pSecurity->m_security);
    accept();
}

void QStaticPictureDlg::on_m_cancelBtn_clicked()
{
    reject();
}

void QStaticPictureDlg::reject()
{
    m_pTimer->stop();
    QDialog::reject();
}

void QStaticPictureDlg::loadHelp()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_GIF);
}
