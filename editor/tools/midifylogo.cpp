/*
 * Lets the user edit the start picture settings held in the project's SysParameter.
 * ModifyLogoScreenDlg fills the controls before an opening, the two radio button slots switch the
 * picture controls and the preview on or off, and the OK slot writes the controls back. The slots
 * named on_..._clicked are connected by name in setupUi, so renaming one or its widget in the form
 * breaks the link without a build error.
 */
#include "midifylogo.h"

#include "dialoghost.h"
#include "language.h"
#include "projectrecords.h"
#include "sysparameter.h"
#include "ui_midifylogo.h"

#include <QDir>
#include <QFileDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPixmap>

namespace {

// Null while there are no project records, so callers test the result before they use it.
SysParameter *sys()
{
    return g_projectRecords ? g_projectRecords->sysParam() : nullptr;
}

} // namespace

MidifyLogo::MidifyLogo(QWidget *parent) : QDialog(parent), ui(new Ui_MidifyLogo)
{
    // Registers the resources by hand, which Qt needs when they come from a static library. It
    // runs before setupUi so that they are available while the form is built.
    Q_INIT_RESOURCE(newprojectwizard);
    ui->setupUi(this);
    // Owned by the dialog as its QObject parent, so the destructor deletes only ui.
    m_preview = new QGraphicsScene(this);
    ui->graphicsView->setScene(m_preview);
    setFixedSize(size());
}

MidifyLogo::~MidifyLogo()
{
    delete ui;
}

// Adds to the scene without clearing it, so callers clear first or pictures would pile up. The
// picture is stretched to 200 by 130 whatever its shape; an empty path or unreadable file adds
// nothing.
void MidifyLogo::showPreview(const QString &path)
{
    QImage picture;
    if (path.isEmpty() || !picture.load(path))
        return;
    m_preview->addPixmap(QPixmap::fromImage(picture.scaled(200, 130, Qt::IgnoreAspectRatio, Qt::FastTransformation)))
        ->setPos(0, 0);
}

void MidifyLogo::setPictureControlsEnabled(bool enabled)
{
    ui->newscreen_picture_pushButton->setEnabled(enabled);
    ui->newscreen_picture_lineedit->setEnabled(enabled);
    ui->spinBox->setEnabled(enabled);
}

void MidifyLogo::ModifyLogoScreenDlg()
{
    const SysParameter *s = sys();
    if (!s)
        return;
    if (!s->startLogoEnabled) {
        // The path field and the delay keep what the previous opening left.
        ui->radioButton_2->setChecked(true);
        // setChecked does not emit clicked, so the slot is called directly to bring the preview
        // and controls in line.
        on_radioButton_2_clicked();
        return;
    }
    // The stored values first: the preview follows the path field.
    ui->newscreen_picture_lineedit->setText(s->startLogoPicture);
    ui->spinBox->setValue(s->startLogoTime);
    ui->radioButton->setChecked(true);
    on_radioButton_clicked();
}

void MidifyLogo::on_pushButton_help_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(48);
}

void MidifyLogo::on_pushButton_cancel_clicked()
{
    reject();
}

void MidifyLogo::on_pushButton_sure_clicked()
{
    if (SysParameter *s = sys()) {
        // With the start picture off, only this flag changes; the stored path and delay stay in
        // the project.
        s->startLogoEnabled = ui->radioButton->isChecked();
        // Stored as shown, even empty or naming no picture: the main window then builds no
        // start screen.
        if (s->startLogoEnabled) {
            s->startLogoPicture = ui->newscreen_picture_lineedit->text();
            s->startLogoTime = qint16(ui->spinBox->value());
        }
    }
    accept();
}

void MidifyLogo::on_radioButton_2_clicked()
{
    m_preview->clear();
    setPictureControlsEnabled(false);
}

void MidifyLogo::on_radioButton_clicked()
{
    // The preview shows the picture that OK would store: the path field's.
    m_preview->clear();
    showPreview(ui->newscreen_picture_lineedit->text());
    setPictureControlsEnabled(true);
}

void MidifyLogo::on_newscreen_picture_pushButton_clicked()
{
    m_preview->clear();
    const QString file = QFileDialog::getOpenFileName(this, pickText("打开文件", "open file"),
                                                      QDir::currentPath() + QStringLiteral("/Extern/"),
                                                      QStringLiteral("Images (*.png *.jpeg *.jpg *.bmp)"));
    // Loaded here as a test: only a file that Qt can read as a picture reaches the path field.
    QImage picture;
    if (file.isEmpty() || !picture.load(file))
        return;
    ui->newscreen_picture_lineedit->setText(file);
    showPreview(file);
}

void retranslateMidifyLogo(MidifyLogo *dialog)
{
    if (dialog)
        dialog->ui->retranslateUi(dialog);
}
