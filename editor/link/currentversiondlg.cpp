#include "currentversiondlg.h"
#include "ui_currentversiondlg.h"

#include "downloadtrd.h"
#include "gb2312codec.h"
#include "language.h"
#include "projectrecords.h"
#include "sysparameter.h"

#include <QFontMetrics>
#include <QMessageBox>

#include <algorithm>
#include <cstring>

CurrentVersionDlg::CurrentVersionDlg(QWidget *parent) : QDialog(parent), ui(new Ui::CurrentVersionDlg)
{
    ui->setupUi(this);
    makeRoomForReply();
    setFixedSize(size());
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    const QString model = sys ? sys->model.modelName : QString();
    const ModelParam param = g_projectRecords ? g_projectRecords->getModelInfo(model) : ModelParam();
    m_link = new downloadTrd;
    m_link->setUsbKind(param.USB);
    setWindowTitle(pickText("查询底层版本号", "Query the underlying version number"));
    ui->VersionLabel_2->setText(editorVersion());
}

CurrentVersionDlg::~CurrentVersionDlg()
{
    delete ui;
    delete m_link;
}

void CurrentVersionDlg::makeRoomForReply()
{
    // The panel's reply is up to a whole block of text, which the form's row cuts in English
    // fonts: the row is widened to hold the widest reply, and the button and the dialog's right
    // edge move out by as much.
    const QFontMetrics metrics(ui->VersionLabel->font());
    // A block holds 32 one-byte characters or 16 two-byte ones.
    int widest = metrics.horizontalAdvance(QString(PanelProtocol::kReplySize / 2, QChar(0x4E2D)));
    for (char c = ' '; c <= '~'; ++c)
        widest = std::max(widest, metrics.horizontalAdvance(QString(PanelProtocol::kReplySize, QLatin1Char(c))));
    const int grow = widest + 2 * ui->VersionLabel->margin() - ui->VersionLabel->width();
    if (grow <= 0)
        return;
    ui->VersionLabel->resize(ui->VersionLabel->width() + grow, ui->VersionLabel->height());
    ui->ok_Btn->move(ui->ok_Btn->x() + grow, ui->ok_Btn->y());
    resize(width() + grow, height());
}

QString CurrentVersionDlg::editorVersion()
{
    return QStringLiteral(" V3.3.001") + tr(".") + QString::number(114);
}

QString CurrentVersionDlg::replyText(const char *bytes, int length)
{
    const char *end = static_cast<const char *>(std::memchr(bytes, 0, size_t(length)));
    // The panel writes its text in its own 8-bit encoding, whatever the PC's locale is.
    return Gb2312Codec::toUnicode(bytes, end ? int(end - bytes) : length);
}

void CurrentVersionDlg::on_ok_Btn_clicked()
{
    m_link->CommonUsb_disconnect();
    m_link->CommonUsb_init();
    if (m_link->ConnecttoUsb() == 0) {
        ui->VersionLabel->setText(QStringLiteral("查询失败！"));
        QMessageBox box(QMessageBox::Information, pickText("提示：设备未连接！", "prompt: Device not connected!"),
                        pickText("请确认USB下载线是否已连接", "Please confirm whether the USB download cable is connected"),
                        QMessageBox::Ok, this, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        runBox ? runBox(&box) : box.exec();
        return;
    }
    PanelCmdBlock block(PanelCmd::GetVersionCMD);
    if (m_link->CommonUsb_writeRaw(block.data(), PanelProtocol::kBlockSize) != 1)
        return;
    char reply[PanelProtocol::kReplySize] = {};
    const int got = m_link->CommonUsb_readRaw(reply, PanelProtocol::kReplySize);
    if (got <= 0) {
        // A panel firmware without the version command gives no answer.
        ui->VersionLabel->setText(QStringLiteral("查询失败，该底层未添加此功能"));
        return;
    }
    ui->VersionLabel->setText(replyText(reply, std::min(got, PanelProtocol::kReplySize)));
}
