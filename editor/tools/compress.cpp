/*
 * Packs the project into a compressed file, or unpacks such a file into a project file, with a
 * progress bar. The browse buttons only fill in the path fields, which may also be typed, so paths
 * are checked when a start button is pressed. A start button has acceptTarget settle the name,
 * folder and overwriting with the user, then hands the paths to the ProjectPacking object. That
 * object's progress signals are connected to the bar just for the run, and a failure is shown once
 * they are disconnected.
 */
#include "compress.h"

#include "dialoghost.h"
#include "language.h"
#include "projectpacking.h"
#include "ui_compress.h"
#include "userfolders.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

const char kPackedSuffix[] = ".tvr";

// The user's path with either separator; the folder part ends before the last one.
QString usablePath(const QString &text)
{
    return QString(text).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

Compress::Compress(ProjectPacking *packing, QWidget *parent)
    : QDialog(parent), ui(new Ui_Compress), m_packing(packing)
{
    ui->setupUi(this);
    setWindowTitle(tr("压缩/解压"));
    ui->progressBar->setValue(0);
    ui->progressBar->setMaximum(100);
    choose_file = [this](Chooser which, const QString &title, const QString &folder, const QString &filter) {
        if (which == PackedFileToRead)
            return QFileDialog::getOpenFileName(this, title, folder, filter);
        // The file dialog's own overwrite question is switched off because acceptTarget asks it
        // when the work starts, which also covers a path typed by hand.
        return QFileDialog::getSaveFileName(this, title, folder, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
}

Compress::~Compress()
{
    delete ui;
}

void Compress::setCompressDisabled(bool disabled)
{
    ui->groupBox->setDisabled(disabled);
}

void Compress::SetProgress(int value)
{
    // A value of -1 moves the bar one step, from 40 to 41 for instance; other values are
    // positions, and QProgressBar ignores those outside its range.
    ui->progressBar->setValue(value == -1 ? ui->progressBar->value() + 1 : value);
}

void Compress::SignalGetvalue(int &value)
{
    value = ui->progressBar->value();
}

void Compress::on_close_clicked()
{
    close();
}

int Compress::ask(const QString &title, const QString &text, bool twoButtons)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::NoButton, this);
    box.setWindowFlags(box.windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    if (twoButtons) {
        // Standard buttons are relabelled rather than replaced by custom ones, so callers can
        // compare the answer with QMessageBox::Ok and Cancel.
        box.addButton(QMessageBox::Ok)->setText(tr("是"));
        box.addButton(QMessageBox::Cancel)->setText(tr("取消"));
    } else {
        box.addButton(QMessageBox::Ok)->setText(tr("确定"));
    }
    const int answer = runModalDialog(&box);
    return answer;
}

void Compress::choose(Chooser which, const QString &title, const QString &filter, QLineEdit *edit)
{
    const QString chosen =
        choose_file(which, title, g_userFolders ? g_userFolders->lastFileDir() : QString(), filter);
    if (chosen.isEmpty())
        return;
    // The last slash stays in the remembered folder: "C:/work/a.tvr" leaves "C:/work/".
    if (g_userFolders)
        g_userFolders->setLastFileDir(chosen.left(chosen.lastIndexOf(QLatin1Char('/')) + 1));
    edit->setText(QString(chosen).replace(QLatin1Char('/'), QLatin1Char('\\')));
}

void Compress::on_FilePathBTN_clicked()
{
    choose(PackedFileToWrite, tr("选择要存储的位置"),
           QStringLiteral("Compressed Files (*") + QLatin1String(kPackedSuffix) + QStringLiteral(" )"),
           ui->EditFileName);
}

void Compress::on_FileNameBTN_2_clicked()
{
    choose(PackedFileToRead, tr("选择要解压的文件"),
           QStringLiteral("Compressed File (*") + QLatin1String(kPackedSuffix) + QStringLiteral(" )"),
           ui->EditFilePath_2);
}

void Compress::on_FilePathBTN_2_clicked()
{
    choose(ProjectFileToWrite, tr("选择要存储的位置"), QStringLiteral("Smart Device Files (*.xdh)"),
           ui->EditFileName_2);
}

// Returns true once the target may be written. For "D:\out\demo.tvr" and the pattern "*.tvr", the
// folder is "D:/out" and the name "demo.tvr". A text without a separator has no folder part, so
// the folder question is skipped. suffixText appears only in the message about a wrong name.
bool Compress::acceptTarget(const QString &text, const QString &pattern, const QString &suffixText)
{
    const QString path = usablePath(text);
    const int cut = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(cut + 1);
    const QString suffix = pattern.mid(1); // the pattern is "*" + suffix
    // The comparison is case-sensitive, so "demo.TVR" is refused, and the first-character test
    // refuses a bare ".tvr".
    if (!name.endsWith(suffix) || name.isEmpty() || !name.at(0).isLetterOrNumber()) {
        ask(tr("文件名不正确"), tr("请保存为“") + suffixText + tr("”格式"), false);
        return false;
    }
    const QString folder = cut < 0 ? QString() : path.left(cut);
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        if (ask(tr("路径不存在"), tr("是否创建该路径"), true) != QMessageBox::Ok)
            return false;
        QDir().mkdir(folder);
    }
    if (QFile::exists(path) && ask(tr("文件已存在"), tr("是否覆盖该文件"), true) == QMessageBox::Cancel)
        return false;
    return true;
}

void Compress::on_StartCompress_clicked()
{
    // The folder is relative to the process's working directory; files directly in it are removed,
    // while subfolders stay.
    const QDir resource(QStringLiteral("resource"));
    if (resource.exists()) {
        for (const QString &file : resource.entryList(QDir::Files))
            QFile::remove(resource.filePath(file));
    }
    const QString text = ui->EditFileName->text();
    if (text.isEmpty() || !m_packing)
        return;
    const QString suffix = QLatin1String(kPackedSuffix);
    if (!acceptTarget(text, QLatin1Char('*') + suffix, suffix))
        return;
    PackingProgress *progress = m_packing->packingProgress();
    // Direct, because the slot answers by writing into the emitter's variable through a reference,
    // which has to be done before the emit returns.
    connect(progress, &PackingProgress::SignalGetvalue, this, &Compress::SignalGetvalue,
            Qt::DirectConnection);
    connect(progress, &PackingProgress::SignalCompressProgress, this, &Compress::SetProgress,
            Qt::DirectConnection);
    m_packing->setPackingForCompile(false);
    const bool packed = m_packing->packProject(usablePath(text));
    // A connection left in place would be doubled by the next run, and each -1 would then move the
    // bar two steps.
    disconnect(progress, &PackingProgress::SignalCompressProgress, this, &Compress::SetProgress);
    disconnect(progress, &PackingProgress::SignalGetvalue, this, &Compress::SignalGetvalue);
    if (!packed)
        ask(tr("压缩/解压"), pickText("无法写入压缩文件：", "Cannot write the compressed file: ") + text, false);
}

void Compress::on_StartUncompress_clicked()
{
    const QString packedText = ui->EditFilePath_2->text();
    const QString target = ui->EditFileName_2->text();
    if (packedText.isEmpty() || !QFile::exists(usablePath(packedText))) {
        ask(tr("文件不存在"), tr("请检查路径是否正确"), false);
        return;
    }
    if (target.isEmpty() || !m_packing)
        return;
    if (!acceptTarget(target, QStringLiteral("*.xdh"), QStringLiteral("*.xdh")))
        return;
    PackingProgress *progress = m_packing->packingProgress();
    connect(progress, &PackingProgress::SignalCompressProgress, this, &Compress::SetProgress,
            Qt::DirectConnection);
    // The returned text is the failure message; an empty one means success.
    const QString failure = m_packing->readPackedProject(usablePath(packedText), usablePath(target));
    // Fills the bar whatever the steps reported added up to; a failure is told by the message
    // below.
    ui->progressBar->setValue(100);
    disconnect(progress, &PackingProgress::SignalCompressProgress, this, &Compress::SetProgress);
    if (!failure.isEmpty())
        ask(tr("压缩/解压"), failure, false);
}
