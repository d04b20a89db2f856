/*
 * Keeps the project's start-logo settings in step with the widgets of the page. A default picture
 * goes through storePath, which fills the line edit, writes flag, picture and delay, and redraws
 * the preview; choosing radioSelect and receiving a model both lead there. A file picked by hand
 * is stored by the button's own slot after a trial load. The parameters are fetched through sys()
 * at each write, so without a project the widgets still react and nothing is stored.
 */
#include "qnewprostartscreen.h"

#include "compilefilenames.h"
#include "language.h"
#include "projectrecords.h"
#include "sysparameter.h"
#include "ui_qnewprostartscreen.h"
#include "userfolders.h"

#include <QDir>
#include <QFileDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPixmap>

namespace {

SysParameter *sys()
{
    return g_projectRecords ? g_projectRecords->sysParam() : nullptr;
}

} // namespace

QNewProStartScreen::QNewProStartScreen(QWidget *parent)
    : QWizardPage(parent), ui(new Ui_QNewProStartScreen)
{
    Q_INIT_RESOURCE(newprojectwizard);
    ui->setupUi(this);
    m_preview = new QGraphicsScene(this);
    ui->graphicsView->setScene(m_preview);
    m_sExternDir = QDir::currentPath() + QStringLiteral("/Extern/");
    ui->label_6->setStyleSheet(QStringLiteral("QLabel{background-image:url(:/standardtool/images/standardtool/%1.jpg);}")
                                   .arg(QString::fromLatin1(CompileFileNames::HMI_START_NAME)));
    // setChecked emits toggled but not clicked, so on_radioSelect_clicked does not run here and no
    // picture path is stored yet.
    ui->radioSelect->setChecked(true);
    // While a start picture is wanted the delay follows the spin box at once.
    connect(ui->spinBox, &QSpinBox::valueChanged, this, [this](int value) {
        if (ui->radioSelect->isChecked() && sys())
            sys()->startLogoTime = qint16(value);
    });
}

QNewProStartScreen::~QNewProStartScreen()
{
    delete ui;
}

QString QNewProStartScreen::defaultPicturePath(const QString &model) const
{
    const QMap<QString, ModelParam> *catalogue =
        g_projectRecords ? g_projectRecords->modelCatalogue() : nullptr;
    // An unknown model, like a missing catalogue, gives a default-made ModelParam rather than an
    // error.
    const ModelParam param = catalogue ? catalogue->value(model) : ModelParam();
    return m_sExternDir + param.startScreen;
}

void QNewProStartScreen::showPreview(const QString &path)
{
    // Clearing deletes the old pixmap item before the load is tried, so an empty path or an
    // unreadable file leaves the preview blank.
    m_preview->clear();
    QImage picture;
    if (path.isEmpty() || !picture.load(path))
        return;
    // Stretched to a square whatever its shape: 800x480 also becomes 110x110.
    m_preview->addPixmap(QPixmap::fromImage(picture.scaled(110, 110, Qt::IgnoreAspectRatio, Qt::FastTransformation)))
        ->setPos(0, 0);
}

void QNewProStartScreen::storePath(const QString &path)
{
    ui->StartScreen_Picture_Lineedit->setText(path);
    if (SysParameter *s = sys()) {
        s->startLogoEnabled = ui->radioSelect->isChecked();
        // With the flag off, the picture and delay stored earlier stay as they are.
        if (s->startLogoEnabled) {
            s->startLogoPicture = path;
            s->startLogoTime = qint16(ui->spinBox->value());
        }
    }
    showPreview(path);
}

void QNewProStartScreen::on_radioSelect_clicked()
{
    ui->StartScreen_Picture_Btn->setEnabled(true);
    ui->StartScreen_Picture_Lineedit->setEnabled(true);
    ui->spinBox->setEnabled(true);
    storePath(defaultPicturePath(m_sModelName));
}

void QNewProStartScreen::receiveData(QString model)
{
    if (ui->radioSelect->isChecked())
        storePath(defaultPicturePath(model));
    // Remembered even while no start picture is wanted, so that a later click on radioSelect finds
    // the default of the current model.
    m_sModelName = model;
}

void QNewProStartScreen::on_radioUnSelete_clicked()
{
    m_preview->clear();
    ui->StartScreen_Picture_Lineedit->clear();
    ui->StartScreen_Picture_Btn->setEnabled(false);
    ui->StartScreen_Picture_Lineedit->setEnabled(false);
    ui->spinBox->setEnabled(false);
    if (SysParameter *s = sys()) {
        s->startLogoEnabled = ui->radioSelect->isChecked();
        // The line edit was cleared above, so this stores an empty path; the delay is left alone.
        s->startLogoPicture = ui->StartScreen_Picture_Lineedit->text();
    }
}

void QNewProStartScreen::on_StartScreen_Picture_Btn_clicked()
{
    m_preview->clear();
    const QString file = QFileDialog::getOpenFileName(this, pickText("打开文件", "Open file"), m_sExternDir,
                                                      QStringLiteral("Images (*.png *.jpeg *.jpg *.bmp)"));
    // Loaded only as a test: a cancelled dialog or a file Qt cannot read as an image ends here,
    // before any setting changes.
    QImage picture;
    if (file.isEmpty() || !picture.load(file))
        return;
    ui->StartScreen_Picture_Lineedit->setText(file);
    if (g_userFolders)
        g_userFolders->setPictureLibraryDir(file);
    if (SysParameter *s = sys()) {
        s->startLogoEnabled = ui->radioSelect->isChecked();
        if (s->startLogoEnabled) {
            s->startLogoPicture = file;
            s->startLogoTime = qint16(ui->spinBox->value());
        }
    }
    showPreview(g_userFolders ? g_userFolders->pictureLibraryDir() : file);
}
