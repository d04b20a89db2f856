/*
 * Lets the user choose series, model, direction and folder for a new project, and writes the model
 * choice into the project's system parameters as it is made. A series refills the model list; a
 * change of model looks it up in the catalogue, fills the labels and resets the panel options; the
 * direction turns the screen size. The labels also carry data: on Next the wizard dialog reads
 * folder, resolution and COM text back from them and writes the final values.
 */
#include "qnewprojectwizard.h"

#include "compilefilenames.h"
#include "language.h"
#include "modelcatalog.h"
#include "projectrecords.h"
#include "sysparameter.h"
#include "ui_qnewprojectwizard.h"

#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QPalette>

namespace {

// A code does two jobs: it is the text of a series entry and the part of a model name that puts
// the model in that series. The order counts, since the constructor preselects by position.
const char *const kSeries[] = {"EK", "QRA", "ULK"};

// The screen size a model's Pixels text gives, in the horizontal direction; false for a model
// the catalogue lacks or whose text gives no size.
bool modelSize(const QString &model, int &width, int &height)
{
    const QMap<QString, ModelDesc> &map = ModelCatalog::instance().descMap();
    const auto it = map.constFind(model);
    return it != map.constEnd() && QNewProjectWizard::splitPixels(it->Pixels, width, height);
}

// The project's system parameters, with the model's size as modelSize gives it; null without
// a project or a size.
SysParameter *projectModelSize(const QString &model, int &width, int &height)
{
    SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    return sys && modelSize(model, width, height) ? sys : nullptr;
}

} // namespace

QNewProjectWizard::QNewProjectWizard(QWidget *parent)
    : QWizardPage(parent), ui(new Ui_QNewProjectWizard)
{
    // Registers the page's resources before the form and the style sheet refer to them; resources
    // linked in from a static library are not registered by themselves.
    Q_INIT_RESOURCE(newprojectwizard);
    ui->setupUi(this);
    ui->HMISeries->setCurrentIndex(-1);
    // Qt 6 has no text form of currentIndexChanged: the text is read from the item.
    connect(ui->HMISeries, &QComboBox::currentIndexChanged, this,
            [this](int i) { on_HMISeries_currentIndexChanged(ui->HMISeries->itemText(i)); });
    connect(ui->HMImodel, &QComboBox::currentIndexChanged, this,
            [this](int i) { on_HMImodel_currentIndexChanged(ui->HMImodel->itemText(i)); });
    setFixedSize(size());
    const QString picture = QStringLiteral("QLabel{background-image:url(:/standardtool/images/standardtool/%1.jpg);}")
                                .arg(QString::fromLatin1(CompileFileNames::HMI_START_NAME));
    ui->label_4->setStyleSheet(picture);

    // The connections are already live here: a change of series refills the model list, and the
    // first model added becomes current and is written to the project at once.
    for (const char *series : kSeries)
        ui->HMISeries->addItem(QString::fromLatin1(series));
    ui->HMISeries->setCurrentIndex(2);
    on_showmodel_2_currentIndexChanged(QString());

    // Projects go into "Project" under the program folder unless the user browses elsewhere.
    const QString folder = QDir::currentPath() + QStringLiteral("/Project/");
    // mkdir fails when the folder is already there, which does no harm, so its result is not
    // looked at; Next probes the folder before it goes on.
    QDir().mkdir(folder);
    ui->newpro_label_pos->setText(folder);

    ui->label_2->setText(pickText("存储位置:", "Storage location:"));
    ui->newpro_pushButton->setText(pickText("浏览", "Browse"));
    ui->label_6->setText(pickText("HMI系列:", "HMI series"));
    ui->label_3->setText(pickText("型  号:", "Model:"));
    ui->label_5->setText(pickText("方向:", "Direction:"));
    ui->groupBox_2->setTitle(pickText("模型参数:", "Model parameter:"));
    ui->label_9->setText(pickText("模型大小:", "Model Size:"));
    ui->label_10->setText(pickText("分辨率:", "Resolution:"));
    ui->label_11->setText(pickText("颜色:", "Colour:"));
    ui->label_12->setText(pickText("用户存储:", "User memory:"));
    ui->label_18->setText(pickText("存储空间:", "Memory space:"));
    ui->label_13->setText(pickText("电源供应:", "Supply power:"));
    ui->label_14->setText(pickText("COM口:", "COM port:"));

    // Index 0 must stay horizontal and index 1 vertical: the direction slot and the wizard's Next
    // decide by position, not by the translated text.
    ui->showmodel->addItem(pickText("水平", "Horizontal"));
    ui->showmodel->addItem(pickText("垂直", "vertical"));
    ui->HMImodel->setCurrentIndex(ui->HMImodel->count() - 4);
}

// Accepts exactly two positive whole numbers around one '*': "800*480" gives 800 and 480, while
// "800x480", "800*480*2" and "0*480" are refused. On false both outputs are 0, since they are set
// only after both parts have passed.
bool QNewProjectWizard::splitPixels(const QString &text, int &first, int &second)
{
    first = 0;
    second = 0;
    const QStringList parts = text.split(QLatin1Char('*'));
    if (parts.size() != 2)
        return false;
    bool firstOk = false;
    bool secondOk = false;
    const int w = parts.at(0).toInt(&firstOk);
    const int h = parts.at(1).toInt(&secondOk);
    if (!firstOk || !secondOk || w <= 0 || h <= 0)
        return false;
    first = w;
    second = h;
    return true;
}

QString QNewProjectWizard::pixelsRefusal(const QString &model, const QString &pixels)
{
    // The two sentences name model and resolution in opposite order, so their arguments are
    // swapped as well. Passing both to one arg call keeps a percent sign in the first text from
    // being taken for the second place marker.
    return pickText(QString::fromUtf8("型号 %1 的分辨率“%2”不是“宽*高”的形式，得不出画面大小").arg(model, pixels),
                    QStringLiteral("The resolution \"%1\" of the model %2 is not of the form width*height: it gives "
                                   "no screen size")
                        .arg(pixels, model));
}

QNewProjectWizard::~QNewProjectWizard()
{
    delete ui;
}

void QNewProjectWizard::fillModelList(const QString &series)
{
    // Clearing reports an empty model name to the model slot, which ignores it, so labels and
    // parameters keep the last model until an entry is added.
    ui->HMImodel->clear();
    const QMap<QString, ModelDesc> &map = ModelCatalog::instance().descMap();
    // The map runs in key order, so the list is sorted by model name, and the presets counted from
    // its end depend on that order. A series outside kSeries leaves the list empty.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QString &name = it.key();
        for (const char *code : kSeries) {
            const QString c = QString::fromLatin1(code);
            if (name.contains(c) && series == c) {
                ui->HMImodel->addItem(name);
                break;
            }
        }
    }
}

void QNewProjectWizard::on_HMISeries_currentIndexChanged(const QString &series)
{
    fillModelList(series);
}

void QNewProjectWizard::on_showmodel_2_currentIndexChanged(const QString &)
{
    fillModelList(ui->HMISeries->currentText());
    ui->HMImodel->setCurrentIndex(ui->HMImodel->count() - 2);
    // Called directly because the combo box signals only a change: with two models, count - 2 is
    // index 0, which is already current.
    on_HMImodel_currentIndexChanged(ui->HMImodel->currentText());
}

QString QNewProjectWizard::versionHint(const QString &m, QColor *background)
{
    struct Hint {
        const char *a, *b, *chinese, *english;
        QColor colour;
    };
    static const Hint hints[] = {
        {"QRA070", "MV070", "7寸8M版本", "Version: 7inch 8M", QColor(85, 255, 255)},
        {"QRB070", "MW070", "7寸32M版本", "Version: 7inch 32M", QColor(0, 255, 127)},
        {"050K", "MV050K", "5寸32M高清版本", "Version: 5inch 32M", QColor(0, 255, 127)},
    };
    // The first row with either text anywhere in the model name wins, so a more specific text has
    // to stand before a more general one.
    for (const Hint &h : hints) {
        if (m.contains(QLatin1String(h.a)) || m.contains(QLatin1String(h.b))) {
            if (background)
                *background = h.colour;
            return pickText(h.chinese, h.english);
        }
    }
    // The neutral grey and the empty text wipe the hint of the model chosen before.
    if (background)
        *background = QColor(240, 240, 240);
    return QString();
}

void QNewProjectWizard::on_HMImodel_currentIndexChanged(const QString &m)
{
    const QMap<QString, ModelDesc> &map = ModelCatalog::instance().descMap();
    const auto it = map.constFind(m);
    if (it == map.constEnd())
        return;
    const ModelDesc &d = *it;
    ui->modelsize->setText(d.inchText());
    // Next splits this label's text again for the panel size, so it must stay the bare catalogue
    // text, without a unit or caption.
    ui->resolution->setText(d.Pixels);
    ui->color->setText(d.lcdText());
    ui->usermemory->setText(d.Memory);
    ui->usermemory_2->setText(d.flashText());
    ui->powersupply->setText(d.Voltage);
    ui->com1->setText(d.comText());
    ui->usb->setText(d.usbText());
    applyModel();

    QColor background;
    ui->label_prompt->setText(versionHint(m, &background));
    QPalette palette = ui->label_prompt->palette();
    palette.setColor(QPalette::All, QPalette::Window, background);
    ui->label_prompt->setPalette(palette);
    // Without this a label does not paint its Window colour, and the hint's background would not
    // show.
    ui->label_prompt->setAutoFillBackground(true);
}

void QNewProjectWizard::applyModel()
{
    SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    if (!sys)
        return;
    SysParameter &s = *sys;
    s.model.modelName = ui->HMImodel->currentText();
    PanelOptions &o = s.options;
    o.setting1 = 0;
    o.screenRefC = 0;
    o.setting2 = 1;
    o.setting3 = 10;
    o.flag1 = false;
    o.flag2 = true;
    o.flag3 = false;
    o.flag4 = false;
    o.screenRefA = 0;
    o.screenRefB = 0;
    o.setting4 = 0;
    o.setting5 = 0;
    // The four further options: the three after the next eight, and the one after those but
    // one (flag11 keeps its value).
    o.flag8 = false;
    o.flag9 = false;
    o.flag10 = false;
    o.flag12 = false;
    // The two texts that follow the model name in the record.
    s.model.modelText1.clear();
    // Stays empty only until Next stores the resolution label's text here.
    s.model.pixelText.clear();
    SetScreenSize();
}

void QNewProjectWizard::SetScreenSize()
{
    // The model's own width and height as the screens' size; the direction, and the size turned
    // to it, are written by the direction list and again by the wizard's Next from what the
    // page shows.
    int w = 0;
    int h = 0;
    if (SysParameter *s = projectModelSize(ui->HMImodel->currentText(), w, h)) {
        s->options.screenWidth = w;
        s->options.screenHeight = h;
    }
}

void QNewProjectWizard::on_showmodel_currentIndexChanged(int index)
{
    int w = 0;
    int h = 0;
    SysParameter *s = projectModelSize(ui->HMImodel->currentText(), w, h);
    if (!s)
        return;
    // For a model of 800*480, index 0 stores 800 by 480 with orientation 1, and index 1 stores 480
    // by 800 with orientation 2.
    const bool horizontal = index == 0;
    s->options.screenWidth = horizontal ? w : h;
    s->options.screenHeight = horizontal ? h : w;
    s->model.orientation = horizontal ? 1 : 2;
}

void QNewProjectWizard::on_newpro_pushButton_clicked()
{
    const QString dir = QFileDialog::getExistingDirectory(
        nullptr, QString(), QStringLiteral("/home"),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // An empty path means the dialog was cancelled; the folder shown before stays.
    if (dir.isEmpty())
        return;
    QString folder = QDir::fromNativeSeparators(dir);
    // The project path is folder and name joined with nothing between, so "/home/a" must become
    // "/home/a/"; a root such as "/" already ends in the slash.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    ui->newpro_label_pos->setText(folder);
}
