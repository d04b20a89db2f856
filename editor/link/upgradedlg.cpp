#include "upgradedlg.h"
#include "ui_upgradedlg.h"

#include "downloadtrd.h"
#include "serialdownloadtrd.h"
#include "language.h"
#include "projectrecords.h"
#include "projectsysdata.h"
#include "sysparameter.h"
#include "userfolders.h"

#include <QCoreApplication>
#include <algorithm>
#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

UpGradeDlg::UpGradeDlg(QWidget *parent) : QDialog(parent), ui(new Ui::UpGradeDlg)
{
    ui->setupUi(this);
    setWindowTitle(pickText("升级", "Upgrade"));
    if (g_bEnglish) {
        ui->UpGradeBtn->setText(QStringLiteral("Start Upgrade"));
        ui->FilePathBTN->setText(QStringLiteral("Browse..."));
        ui->label_2->setText(QStringLiteral("Upgrade Path:"));
        ui->USB_radioButton->setText(QStringLiteral("USB DownLoad"));
    }
    ui->Serial_label_3->hide();
    ui->Serial_comboBox->hide();
    fillComPorts();
    fitTexts();
    setFixedSize(size());
    ui->label_3->setText(pickText("升级底层时，请选择安装目录 Firmware文件夹中正确的bin文件",
                                  "When upgrading the underlying machine, select the correct underlying machine in the "
                                  "Install directory Firmware folder."));
    const QString model = modelName();
    if (!model.isEmpty() && g_projectRecords) {
        const ModelParam p = g_projectRecords->getModelInfo(model);
        m_nUsbKind = p.USB;
        m_nDevice = p.Device;
        m_sFirmwareFile = p.fbottomFile;
    }
    const QString remembered = g_userFolders ? g_userFolders->upgradePath() : QString();
    ui->EditFileName->setText(remembered.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/Firmware/")
                                                   : remembered);
    connect(ui->USB_radioButton, &QRadioButton::clicked, this, &UpGradeDlg::on_USB_radioButton_click);
    connect(ui->Serial_radioButton_2, &QRadioButton::clicked, this, &UpGradeDlg::on_Serial_radioButton_2_click);
    m_pUsbTrd = new downloadTrd;
    m_pSerialTrd = new SerialDownLoadTrd;
}

int UpGradeDlg::widthForText(const QWidget *w)
{
    // A push button's size hint is never below 80 pixels, whatever its text; what the text
    // needs is its width and the button's margin and frame.
    if (const auto *button = qobject_cast<const QPushButton *>(w))
        return button->fontMetrics().horizontalAdvance(button->text())
               + button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
               + 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return w->sizeHint().width();
}

void UpGradeDlg::fitTexts()
{
    // The form's places were made for the Chinese texts; a longer text takes room from the
    // path field beside it or from the gap to the next button, and the hint wraps.
    ui->label_3->setWordWrap(true);
    QLineEdit *path = ui->EditFileName;
    const int labelGrowth = std::max(0, widthForText(ui->label_2) - ui->label_2->width());
    ui->label_2->resize(ui->label_2->width() + labelGrowth, ui->label_2->height());
    const int buttonGrowth = std::max(0, widthForText(ui->FilePathBTN) - ui->FilePathBTN->width());
    ui->FilePathBTN->setGeometry(ui->FilePathBTN->geometry().adjusted(-buttonGrowth, 0, 0, 0));
    path->setGeometry(path->geometry().adjusted(labelGrowth, 0, -buttonGrowth, 0));
    auto widenUpTo = [](QWidget *w, int right) {
        w->resize(std::max(w->width(), std::min(widthForText(w), right - w->x())), w->height());
    };
    widenUpTo(ui->USB_radioButton, ui->Serial_radioButton_2->x());
    widenUpTo(ui->Serial_radioButton_2, ui->Serial_label_3->x());
}

UpGradeDlg::~UpGradeDlg()
{
    delete ui;
    delete m_pUsbTrd;
    delete m_pSerialTrd;
}

QString UpGradeDlg::modelName() const
{
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    return sys ? sys->model.modelName : QString();
}

void UpGradeDlg::fillComPorts()
{
    ui->Serial_comboBox->clear();
    for (int i = 0; i < 20; ++i)
        ui->Serial_comboBox->addItem(QStringLiteral("COM%1").arg(i + 1), i);
}

// The dialog's link is its download thread object, keyed by the project's panel family.
void UpGradeDlg::CommonUsb_disconnect()
{
    m_pUsbTrd->setUsbKind(m_nUsbKind);
    m_pUsbTrd->CommonUsb_disconnect();
}

void UpGradeDlg::CommonUsb_init()
{
    m_pUsbTrd->setUsbKind(m_nUsbKind);
    m_pUsbTrd->CommonUsb_init();
}

int UpGradeDlg::CommonUsb_writeRaw(char *buf, int len)
{
    m_pUsbTrd->setUsbKind(m_nUsbKind);
    return m_pUsbTrd->CommonUsb_writeRaw(buf, len);
}

void UpGradeDlg::tell(const QString &text, const QString &button)
{
    QMessageBox box(QMessageBox::Information, pickText("提示", "Tips"), text, QMessageBox::NoButton, this);
    box.addButton(button, QMessageBox::AcceptRole);
    runBox ? runBox(&box) : box.exec();
}

void UpGradeDlg::on_USB_radioButton_click()
{
    ui->Serial_label_3->hide();
    ui->Serial_comboBox->hide();
}

void UpGradeDlg::on_Serial_radioButton_2_click()
{
    ui->Serial_label_3->show();
    ui->Serial_comboBox->show();
}

void UpGradeDlg::on_FilePathBTN_clicked()
{
    ui->label->clear();
    const QString start = ui->EditFileName->text();
    const QString chosen = chooseFile ? chooseFile(start)
                                      : QFileDialog::getOpenFileName(this, pickText("选择要升级的文件", "Select upgrade file"),
                                                                     start, QStringLiteral("UpGrade File (*.bin )"));
    if (chosen.isEmpty())
        return;
    if (g_userFolders)
        g_userFolders->setUpgradePath(QFileInfo(chosen).path() + QLatin1Char('/'));
    ui->EditFileName->setText(chosen);
}

void UpGradeDlg::on_UpGradeBtn_clicked()
{
    ui->label->clear();
    if (m_bUpgrading) {
        tell(pickText("软件正在升级中.....请稍候！", "The software is being upgraded .....Waiting！"), pickText("取消", "Cancel"));
        return;
    }
    if (ui->USB_radioButton->isChecked())
        upgradeUsb();
    else if (ui->Serial_radioButton_2->isChecked())
        upgradeSerial();
    m_bUpgrading = false;
}

bool UpGradeDlg::checkFirmwareModel(const QString &model, const QString &path, int code) const
{
    if (m_nUsbKind < 0 || path.isEmpty() || m_sFirmwareFile.isEmpty())
        return false;
    const QString name = QFileInfo(path).fileName();
    const bool nameFits = m_nUsbKind == 1 ? name.contains(model) : name == m_sFirmwareFile;
    return nameFits && code == m_nDevice;
}

bool UpGradeDlg::upgradeUsb()
{
    if (m_nUsbKind < 0)
        return false;
    ui->label->clear();
    const QString path = ui->EditFileName->text();
    const QString model = modelName();
    const QFileInfo info(path);
    if (info.isDir() || info.fileName().section(QLatin1Char('.'), -1) != QLatin1String("bin")
        || !info.fileName().contains(QLatin1Char('.'))) {
        QMessageBox box(QMessageBox::Information, pickText("提示", "Tips"),
                        pickText("请单击“浏览”按钮选择要升级的文件", "Please click the Browse button to select the file to upgrade"),
                        QMessageBox::Ok, this);
        runBox ? runBox(&box) : box.exec();
        return false;
    }
    m_pUsbTrd->setUsbKind(m_nUsbKind);
    if (const ProjectSysData *data = g_projectRecords ? g_projectRecords->projectData() : nullptr) {
        DownloadInputs &in = m_pUsbTrd->inputs();
        in.uploadPassword = data->bUploadPWD;
        in.highLevelPassword = data->bHighLevelPWD;
        in.needUpload = data->bNeedUpLoad;
        in.uploadPasswordText = data->sUploadPWD;
    }
    CommonUsb_disconnect();
    CommonUsb_init();
    if (m_pUsbTrd->ConnecttoUsb() == 0) {
        ui->label->setText(pickText("设备未连接", "device not connected"));
        return false;
    }
    const int code = m_pUsbTrd->check_model();
    emit signalProgress(10);
    if (!checkFirmwareModel(model, path, code)) {
        CommonUsb_disconnect();
        tell(pickText("升级型号与当前设备型号不匹配！", "The upgrade file does not match the current device model!"),
             pickText("取消", "Cancel"));
        return false;
    }
    QFile file(path);
    // Nothing is sent for a file that cannot be read, and nothing is shown.
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray content = file.readAll();
    file.close();
    qDebug() << "length" << content.size();
    const quint32 sum = byteSum(int(content.size()), reinterpret_cast<const unsigned char *>(content.constData()));
    qDebug() << "copy end";
    qDebug() << "CaHe" << sum;
    m_bUpgrading = true;
    PanelCmdBlock header(PanelCmd::UpgradeCMD);
    header.setU32LittleEndian(21, quint32(content.size()));
    header.setU32LittleEndian(25, sum);
    if (CommonUsb_writeRaw(header.data(), PanelProtocol::kBlockSize) != 1)
        return false;
    if (!m_pUsbTrd->sendFile(path)) {
        ui->label->setText(pickText("升级失败", "upgrade failed"));
        return false;
    }
    if (!m_pUsbTrd->writeSegEnd()) {
        qDebug() << "upgrade error";
        ui->label->setText(pickText("升级失败", "upgrade failed"));
        return false;
    }
    qDebug() << "upgrade end";
    PanelCmdBlock end(PanelCmd::UpgradeEndCMD);
    // Success is shown only once the panel has been told that the image is complete.
    if (CommonUsb_writeRaw(end.data(), PanelProtocol::kBlockSize) != 1) {
        ui->label->setText(pickText("升级失败", "upgrade failed"));
        return false;
    }
    ui->label->setText(pickText("升级成功", "upgrade successful"));
    if (g_userFolders)
        g_userFolders->setUpgradePath(path);
    return true;
}

bool UpGradeDlg::firmwareFitsFamily(const QString &model, const QString &modelFirmware, const QString &path)
{
    static const QStringList kFamilies[] = {
        {QStringLiteral("035"), QStringLiteral("3.5")},
        {QStringLiteral("043"), QStringLiteral("4.3")},
        {QStringLiteral("045"), QStringLiteral("4.5")},
        {QStringLiteral("070"), QStringLiteral("7.0"), QStringLiteral("701")},
        {QStringLiteral("M5528")},
    };
    // Only the file's own name says which panels it is for: a folder named after another
    // family says nothing about the file in it.
    const QString name =
        path.mid(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
    const auto familyOf = [](const QString &text) -> const QStringList * {
        for (const QStringList &keys : kFamilies)
            if (std::any_of(keys.cbegin(), keys.cend(), [&](const QString &k) { return text.contains(k); }))
                return &keys;
        return nullptr;
    };
    // A model named after no family (a 5-inch panel that runs the 7-inch firmware) takes the
    // family of the firmware the catalogue ships for it; without either no file is accepted.
    const QStringList *keys = familyOf(model);
    if (!keys)
        keys = familyOf(modelFirmware);
    return keys && std::any_of(keys->cbegin(), keys->cend(), [&](const QString &k) { return name.contains(k); });
}

bool UpGradeDlg::upgradeSerial()
{
    ui->label->clear();
    const QString path = ui->EditFileName->text();
    m_pSerialTrd->setComPort(ui->Serial_comboBox->currentIndex());
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    if (sys)
        takeProjectLinks(m_pSerialTrd->inputs(), sys->links);
    m_pSerialTrd->Serial_init();
    if (!m_pSerialTrd->isPortOpen()) {
        ui->label->setText(pickText("串口未打开", "Serial port not opened"));
        return false;
    }
    if (!firmwareFitsFamily(modelName(), m_sFirmwareFile, path)) {
        m_pSerialTrd->closePort();
        tell(pickText("升级文件与当前设备型号不符合！", "The upgrade file does not match the current device model!"),
             pickText("取消", "Cancel"));
        return false;
    }
    // Every way out gives the port back, so that the next try opens the port chosen then.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_pSerialTrd->closePort();
        return true;
    }
    const QByteArray content = file.readAll();
    file.close();
    const quint32 sum = SerialDownLoadTrd::byteSum(int(content.size()), reinterpret_cast<const unsigned char *>(content.constData()));
    qDebug() << "CaHe" << sum;
    m_bUpgrading = true;
    PanelCmdBlock header(PanelCmd::UpgradeCMD);
    header.setU32LittleEndian(21, quint32(content.size()));
    header.setU32LittleEndian(25, sum);
    const bool sent = m_pSerialTrd->writeRaw(header.data(), PanelProtocol::kBlockSize) == 1
        && m_pSerialTrd->check_ok() == 1 && m_pSerialTrd->writeFile(path) == 1 && m_pSerialTrd->writeSegEnd() == 1;
    if (!sent) {
        m_pSerialTrd->closePort();
        return false;
    }
    qDebug() << "upgrade end";
    PanelCmdBlock end(PanelCmd::UpgradeEndCMD);
    // Success is shown only once the panel has been told that the image is complete.
    if (m_pSerialTrd->writeRaw(end.data(), PanelProtocol::kBlockSize) != 1) {
        m_pSerialTrd->closePort();
        ui->label->setText(pickText("升级失败", "upgrade failed"));
        return false;
    }
    m_pSerialTrd->closePort();
    // The serial upgrade has no English for its success.
    ui->label->setText(QStringLiteral("升级成功"));
    if (g_userFolders)
        g_userFolders->setUpgradePath(path);
    return true;
}
