/*
 * Loads the project's system settings into the widgets, keeps the series, model and display lists
 * in step while the user chooses, and writes the settings back once OK has passed its checks.
 * Plain fields travel through name tables that both the constructor and accept() walk. The series
 * slot rebuilds the display modes and, through fillModels(), the model list; a model choice then
 * updates the coloured version note. The constructor remembers the model and display mode it ended
 * with, and accept() compares against them to decide whether the screens are adapted. The settings
 * live partly in the ProjectSysData passed in and partly in the project-wide SysParameter.
 */
#include "systempropertydialog.h"
#include "ui_systempropertydialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include <algorithm>

#include "dialoghost.h"
#include "gb2312codec.h"
#include "language.h"
#include "modelcatalog.h"
#include "projectinfo.h"
#include "projectrecords.h"
#include "projectsysdata.h"
#include "settingsaddress.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

// The position is the catalogue's USB value for the series, so the order matters: a model with USB
// 2 opens the dialog on "ULK".
const char *const SystemPropertyDialog::kSeries[kSeriesCount] = {"EK", "QRA", "ULK"};

namespace {

constexpr int kUserFields = ProjectSysData::kUserLevels;
constexpr int kPasswordDigits = 21;

// The fields moved by name between the record and the widgets of the same name.
struct IntField { const char *name; qint32 ProjectSysData::*field; };
struct BoolField { const char *name; bool ProjectSysData::*field; };
struct TextField { const char *name; QString ProjectSysData::*field; };

// Each name must equal the object name of a widget of the matching type. A name without such a
// widget is skipped silently, both when loading and when storing, so a renamed widget loses its
// field without an error.
const IntField kIntFields[] = {
    {"nScreensaver", &ProjectSysData::nScreensaver},
    {"nFlickFqc", &ProjectSysData::nFlickFqc},
    {"nDefautUser", &ProjectSysData::nDefautUser},
};
const BoolField kBoolFields[] = {
    {"bAlarmVoice", &ProjectSysData::bAlarmVoice},   {"bTouchVoice", &ProjectSysData::bTouchVoice},
    {"bScreensaver", &ProjectSysData::bScreensaver}, {"bHighLevelPWD", &ProjectSysData::bHighLevelPWD},
    {"bNeedUpLoad", &ProjectSysData::bNeedUpLoad},   {"bOperate", &ProjectSysData::bOperate},
    {"bUploadPWD", &ProjectSysData::bUploadPWD},
};
const TextField kTextFields[] = {
    {"sUploadPWD", &ProjectSysData::sUploadPWD},
    {"sHighLevelPWD", &ProjectSysData::sHighLevelPWD},
};

// The model list's entry chosen when the project's model is not in the series' list.
int defaultModelEntry(const QString &series)
{
    // These are rows of the sorted list fillModels() builds, not model names, so a model added to
    // the catalogue can shift which one is the default.
    if (series == QLatin1String("ULK"))
        return 8;
    if (series == QLatin1String("EK"))
        return 1;
    return 2;
}

bool inSeries(const QString &model, const QString &series)
{
    if (model.contains(series))
        return true;
    // The QRA series also covers the QRB models, whose names do not contain the series text.
    return series == QLatin1String("QRA") && (model.contains(QLatin1String("QRA")) || model.contains(QLatin1String("QRB")));
}

// The series index a model belongs to by its catalogue USB value; a model the catalogue lacks,
// or a value beyond the series, counts as the first series.
int seriesIndexOf(const QString &model)
{
    const int usb = g_projectRecords ? g_projectRecords->getModelInfo(model).USB : 0;
    return usb >= 0 && usb < SystemPropertyDialog::kSeriesCount ? usb : 0;
}

// A field shown as it was stored and not changed keeps its stored text (a stored null text is
// shown as an empty one).
void keepUnlessEdited(QString &field, const QString &shown)
{
    if (shown != field)
        field = shown;
}

// Null without project records; callers then fall back to an empty model name and orientation 1,
// or skip storing.
SysParameter *sysParam() { return g_projectRecords ? g_projectRecords->sysParam() : nullptr; }

} // namespace

SystemPropertyDialog::SystemPropertyDialog(QWidget *parent, ProjectSysData *data)
    : QDialog(parent), ui(new Ui_SystemPropertyDialog), m_pSysData(data)
{
    ui->setupUi(this);
    m_bReady = false;
    setFixedSize(size());
    SysParameter *sys = sysParam();

    for (const IntField &f : kIntFields)
        if (auto *box = findChild<QSpinBox *>(QLatin1String(f.name)))
            box->setValue(m_pSysData->*f.field);
    for (const BoolField &f : kBoolFields)
        if (auto *box = findChild<QCheckBox *>(QLatin1String(f.name)))
            box->setChecked(m_pSysData->*f.field);
    for (const TextField &f : kTextFields)
        if (auto *edit = findChild<QLineEdit *>(QLatin1String(f.name)))
            edit->setText(m_pSysData->*f.field);

    // The first item added to the empty box makes it current, which already runs the series slot
    // and fills the model list. Choosing the project's series below runs it again when that is
    // another row.
    for (const char *series : kSeries)
        ui->comboBox_HMISeries->addItem(tr(series));
    const QString model = sys ? sys->model.modelName : QString();
    ui->comboBox_HMISeries->setCurrentIndex(seriesIndexOf(model));

    if (const QVector<TvnDrawScene *> *scenes = g_projectRecords ? g_projectRecords->scenes() : nullptr) {
        for (TvnDrawScene *scene : std::as_const(*scenes)) {
            // Only scenes of kind 0 are offered, as first screen and as screensaver alike.
            if (!scene || scene->m_kind != 0)
                continue;
            ui->sFirstScene->addItem(scene->m_sName);
            ui->sScreensaver->addItem(scene->m_sName);
        }
    }
    // Takes the last row with the name, or row 0 when none has it: for the rows A, B, A and the
    // name A it selects row 2. An empty list is left without a selection.
    auto selectLast = [](QComboBox *combo, const QString &name) {
        int row = 0;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i) == name)
                row = i;
        if (combo->count() > 0)
            combo->setCurrentIndex(row);
    };
    selectLast(ui->sFirstScene, m_pSysData->sFirstScene);
    selectLast(ui->sScreensaver, m_pSysData->sScreensaver);
    ui->bScreensaver->setChecked(m_pSysData->bScreensaver);

    auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    const QString tip = pickText("有效字符:0-9", "Valid characters:0-9");
    QList<QLineEdit *> digitFields;
    // The widgets count from 1 and the password list from 0, so digitFields[0] is sUser1PWD. A
    // missing widget stays in the list as null to keep that mapping, and sHighLevelPWD comes last
    // for the same reason.
    for (int i = 1; i <= kUserFields; ++i)
        digitFields << findChild<QLineEdit *>(QStringLiteral("sUser%1PWD").arg(i));
    digitFields << ui->sHighLevelPWD;
    for (QLineEdit *edit : std::as_const(digitFields)) {
        if (!edit)
            continue;
        edit->setValidator(digits);
        edit->setToolTip(tip);
        edit->setMaxLength(kPasswordDigits);
    }
    // A file may carry more passwords than there are levels; only the eight fields are shown.
    const int shown = std::min<int>(kUserFields, m_pSysData->sUserPasswords.size());
    for (int i = 0; i < shown; ++i)
        if (digitFields[i])
            digitFields[i]->setText(m_pSysData->sUserPasswords[i]);

    // Set by hand once, because toggled only reports later changes and the boxes were filled
    // before these connections existed.
    ui->fHighLevelPWD->setEnabled(ui->bHighLevelPWD->isChecked());
    ui->sScreensaver->setEnabled(ui->bScreensaver->isChecked());
    ui->sUploadPWD->setEnabled(ui->bUploadPWD->isChecked());
    connect(ui->bHighLevelPWD, &QCheckBox::toggled, ui->fHighLevelPWD, &QWidget::setEnabled);
    connect(ui->bScreensaver, &QCheckBox::toggled, ui->sScreensaver, &QWidget::setEnabled);
    connect(ui->bUploadPWD, &QCheckBox::toggled, ui->sUploadPWD, &QWidget::setEnabled);

    // From here on a model change counts as the user's choice. The changes made while filling the
    // lists were ignored by the model slot, so the first note is set explicitly below.
    m_bReady = true;
    // The state adaptIfChanged() compares with; it has to be taken after the lists are filled and
    // their rows chosen.
    m_nOpenModelIndex = ui->comboBox->currentIndex();
    m_sOpenModelName = ui->comboBox->currentText();
    m_nOpenDisplayIndex = ui->nDisplayMode->currentIndex();
    showVersionNote(versionNoteIndex(model, false));

    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(pickText("确定", "OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(pickText("取消", "Cancel"));
    ui->buttonBox->button(QDialogButtonBox::Help)->setText(pickText("帮助", "Help"));
}

SystemPropertyDialog::~SystemPropertyDialog()
{
    delete ui;
}

// The row of showVersionNote()'s colours and texts, or -1 for no note. The MV070 and MW070 names
// count only when the user picked the model, so a project stored with one opens without a note and
// gets it once the model is chosen again.
int SystemPropertyDialog::versionNoteIndex(const QString &model, bool chosen)
{
    if (model.contains(QLatin1String("QRA070")) || (chosen && model.contains(QLatin1String("MV070"))))
        return 0;
    if (model.contains(QLatin1String("QRB070")) || (chosen && model.contains(QLatin1String("MW070"))))
        return 1;
    if (model.contains(QLatin1String("050K")))
        return 2;
    return -1;
}

void SystemPropertyDialog::showVersionNote(int note)
{
    static const QColor kColours[] = {QColor(85, 255, 255), QColor(0, 255, 127), QColor(0, 255, 127)};
    QString text;
    QColor colour(240, 240, 240);
    switch (note) {
    case 0: text = pickText("7寸8M版本", "Version:7inch 8M"); break;
    case 1: text = pickText("7寸32M版本", "Version:7inch 32M"); break;
    case 2: text = pickText("5寸32M高清版本", "Version:5inch 32M"); break;
    default: break;
    }
    // Any other number leaves the text empty and the background light grey, which clears an
    // earlier note.
    if (note >= 0 && note < 3)
        colour = kColours[note];
    ui->label_prompt->setText(text);
    // Without this the label would not paint the Window colour set below; setting it for all three
    // groups keeps the note's colour when the dialog is inactive or disabled.
    ui->label_prompt->setAutoFillBackground(true);
    QPalette palette = ui->label_prompt->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, colour);
    ui->label_prompt->setPalette(palette);
}

void SystemPropertyDialog::on_comboBox_HMISeries_currentIndexChanged(int index)
{
    const QString series = ui->comboBox_HMISeries->itemText(index);
    SysParameter *sys = sysParam();
    const int mode = sys ? sys->model.orientation : 1;
    // Orientation counts from 1 and rows from 0. The row comes from the stored orientation, so
    // changing the series returns the display mode to the stored one, even if another was picked
    // meanwhile.
    int row = mode - 1;
    if (series == QLatin1String("ULK")) {
        // The limit must be raised before adding, since a full combo box ignores new items. The
        // count check keeps a second visit to this series from adding the two rotated modes twice.
        ui->nDisplayMode->setMaxCount(4);
        if (ui->nDisplayMode->count() < 4) {
            ui->nDisplayMode->addItem(pickText("水平旋转180", "Horizontal Rotary 180"));
            ui->nDisplayMode->addItem(pickText("垂直旋转180", "Vertical Rotary 180"));
        }
    } else {
        // Lowering the limit also removes the rows beyond it. A stored orientation of 3 or 4 then
        // has no row here and falls back to row 0.
        ui->nDisplayMode->setMaxCount(2);
        if (mode > 2)
            row = 0;
    }
    ui->nDisplayMode->setCurrentIndex(row);
    fillModels(series);
}

void SystemPropertyDialog::fillModels(const QString &series)
{
    SysParameter *sys = sysParam();
    const QString stored = sys ? sys->model.modelName : QString();
    QStringList names;
    const QMap<QString, ModelDesc> &descs = ModelCatalog::instance().descMap();
    for (auto it = descs.cbegin(); it != descs.cend(); ++it)
        if (inSeries(it.key(), series))
            names << it.key();
    // A stored model whose name does not match the series is still listed under the series its USB
    // value gives, so opening the dialog does not replace it. Sorting again puts it in its place
    // among the catalogue's names, which the map already delivers in order.
    if (!stored.isEmpty() && !names.contains(stored) && seriesIndexOf(stored) == ui->comboBox_HMISeries->findText(series)) {
        names << stored;
        names.sort();
    }
    ui->comboBox->clear();
    ui->comboBox->addItems(names);
    // A series listing neither the stored model nor its default entry selects none, and OK
    // keeps the stored model rather than storing none: the empty box names it.
    ui->comboBox->setPlaceholderText(stored);
    const int row = names.indexOf(stored);
    // The stored model comes first, then the series' default row if the list reaches that far,
    // otherwise no selection. With six ULK names the default row 8 is out of reach, so the result
    // is -1.
    ui->comboBox->setCurrentIndex(row >= 0 ? row : (defaultModelEntry(series) < names.size() ? defaultModelEntry(series) : -1));
}

void SystemPropertyDialog::on_comboBox_currentIndexChanged(int index)
{
    if (!m_bReady)
        return;
    showVersionNote(versionNoteIndex(ui->comboBox->itemText(index), true));
}

void SystemPropertyDialog::on_buttonBox_helpRequested()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(123);
}

// All checks run before the first store, so a refused OK leaves the record as it was and the
// dialog open with the offending field focused.
void SystemPropertyDialog::accept()
{
    auto refuseText = [this](QLineEdit *edit, const QString &text) {
        showSettingsWarning(this, text);
        edit->setFocus();
    };
    auto refuse = [&refuseText](QLineEdit *edit, const char *chinese, const char *english) {
        refuseText(edit, pickText(chinese, english));
    };
    // The panel holds the highest-authority password as a 32-bit number; an empty one, a
    // longer one or 0 would compile to 0 and open the highest level to whoever types 0.
    if (ui->bHighLevelPWD->isChecked() && ui->sHighLevelPWD->text().isEmpty()) {
        refuse(ui->sHighLevelPWD, "最高权限密码不能为空！", "Supreme Authority Password can not be empty!");
        return;
    }
    if (ui->bHighLevelPWD->isChecked() && ProjectSysData::panelPasswordValue(ui->sHighLevelPWD->text()) == 0) {
        refuseText(ui->sHighLevelPWD,
                   pickText("最高权限密码无效：", "The Supreme Authority Password is not valid: ")
                       + ProjectSysData::panelPasswordRule());
        return;
    }
    // The panel keeps ten bytes of the upload password, in its own encoding; a longer one would
    // be cut without a word.
    if (ui->bUploadPWD->isChecked() && Gb2312Codec::fromUnicode(ui->sUploadPWD->text()).size() > 10) {
        // The limit counts bytes, not characters: GB2312 takes two for a Chinese character and one
        // for an ASCII one, so six Chinese characters make 12 bytes and are refused.
        refuse(ui->sUploadPWD, "上载密码最多10个字节！", "The upload password can hold at most 10 bytes!");
        return;
    }

    for (const IntField &f : kIntFields)
        if (auto *box = findChild<QSpinBox *>(QLatin1String(f.name)))
            m_pSysData->*f.field = box->value();
    for (const BoolField &f : kBoolFields)
        if (auto *box = findChild<QCheckBox *>(QLatin1String(f.name)))
            m_pSysData->*f.field = box->isChecked();
    for (const TextField &f : kTextFields)
        if (auto *edit = findChild<QLineEdit *>(QLatin1String(f.name)))
            keepUnlessEdited(m_pSysData->*f.field, edit->text());

    SysParameter *sys = sysParam();
    // A box without a selection gives -1, which is stored as orientation 1. Odd rows are the
    // vertical modes: row 3, vertical rotated by 180, stores orientation 4 and the vertical text.
    const int display = std::max(0, ui->nDisplayMode->currentIndex());
    if (sys)
        sys->model.orientation = display + 1;
    if (ProjectInfo *info = g_projectRecords ? g_projectRecords->projectInfo() : nullptr)
        info->orientationText = tr(display % 2 ? "垂直" : "水平");

    // Runs when the new orientation is already stored but the model name is still the old one;
    // moving either store changes what the record holds during the adaptation.
    adaptIfChanged();

    // The screens shown are stored: a name the lists lack, or none, shows (and becomes) the
    // first screen, which the panel can start on.
    m_pSysData->sFirstScene = ui->sFirstScene->currentText();
    m_pSysData->sScreensaver = ui->sScreensaver->currentText();
    m_pSysData->bScreensaver = ui->bScreensaver->isChecked();
    // No selection keeps the stored model rather than storing none.
    if (sys && !ui->comboBox->currentText().isEmpty())
        sys->model.modelName = ui->comboBox->currentText();
    // The password list keeps its length: with ten stored passwords the first eight are updated
    // and the last two stay untouched.
    const int stored = std::min<int>(kUserFields, m_pSysData->sUserPasswords.size());
    for (int i = 0; i < stored; ++i)
        if (auto *edit = findChild<QLineEdit *>(QStringLiteral("sUser%1PWD").arg(i + 1)))
            keepUnlessEdited(m_pSysData->sUserPasswords[i], edit->text());
    QDialog::accept();
}

void SystemPropertyDialog::adaptIfChanged()
{
    // The row alone is not enough, because the same row in another series is a different model. A
    // choice changed and put back before OK counts as unchanged.
    if (ui->comboBox->currentIndex() != m_nOpenModelIndex || ui->comboBox->currentText() != m_sOpenModelName
        || ui->nDisplayMode->currentIndex() != m_nOpenDisplayIndex)
        adaptScreensToModel();
}
