#include "qtreectrlnewscreendlg.h"
#include "ui_qtreectrlnewscreendlg.h"

#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QTreeWidgetItem>

#include "buttoncolour.h"
#include "dialoghost.h"
#include "language.h"
#include "projectrecords.h"
#include "qrectitem.h"
#include "scenedialogparts.h"
#include "sceneidentity.h"
#include "scenelistedit.h"
#include "scenelisthost.h"
#include "tvndrawscene.h"
#include "userfolders.h"

using namespace SceneDialogParts;

QTreeCtrlNewScreenDlg::QTreeCtrlNewScreenDlg(QWidget *parent)
    : QDialog(parent), ui(new Ui_QTreeCtrlNewScreenDlg)
{
    ui->setupUi(this);
    setFixedSize(size());
    ui->graphicsView->setScene(&m_previewScene);
    ui->newscreen_picture_lineedit->clear();
    fillPatterns(ui->newscreen_style_combobox);
    ui->pushButton_sure->setFocus(Qt::OtherFocusReason);
    // A name holds no ":" (the tree labels a screen "number:name") and at most 50 characters.
    ui->newscreen_name_lineedit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^:]{0,50}")), this));
}

QTreeCtrlNewScreenDlg::~QTreeCtrlNewScreenDlg()
{
    delete ui;
}

bool QTreeCtrlNewScreenDlg::isNameUsed(const QString &name) const
{
    return SceneIdentity::nameUsed(sceneBranches(), name);
}

void QTreeCtrlNewScreenDlg::showColourControls(bool colour)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_bk, ui->label_frontcolor, ui->label_style,
                                                        ui->newscreen_pushButton_bk,
                                                        ui->newscreen_pushButton_frontcolor,
                                                        ui->newscreen_style_combobox})
        w->setVisible(colour);
    ui->newscreen_picture_lineedit->setVisible(!colour);
    ui->newscreen_picture_pushButton->setVisible(!colour);
}

void QTreeCtrlNewScreenDlg::InitScreenDlg()
{
    m_bNew = true;
    m_macroList.clear();
    m_previewScene.clear();
    ui->newscreen_picture_lineedit->clear();
    fillPatterns(ui->newscreen_style_combobox);
    ui->newscreen_name_lineedit->setText(SceneIdentity::freeName(sceneBranches(), pickText("画面", "Screen")));
    ui->spinBox->setValue(SceneIdentity::freeNumber(sceneBranches()));
    ui->newscreen_silence_radiobutton->setChecked(true);
    const QString light = QStringLiteral("background: rgb(197, 222, 255);");
    ui->newscreen_pushButton_bk->setStyleSheet(light);
    ui->newscreen_pushButton_frontcolor->setStyleSheet(light);
    ui->newscreen_style_combobox->setCurrentIndex(0);
    ui->newscreen_picture_lineedit->setEnabled(false);
    showColourControls(true);
    ui->tableWidget->setRowCount(0);
    DrawStaticTexts();
}

void QTreeCtrlNewScreenDlg::InitScreenPropertyDlg()
{
    setWindowTitle(pickText("画面属性", "Screen property"));
    m_bNew = false;
    m_macroList.clear();
    fillPatterns(ui->newscreen_style_combobox);
    TvnDrawScene *scene = g_projectRecords ? g_projectRecords->currentDrawScene() : nullptr;
    if (!scene)
        return;
    ui->newscreen_name_lineedit->setText(scene->m_sName);
    ui->spinBox->setValue(scene->m_sNumber.toInt() % 1000);
    if (scene->m_nBackMode == 0) {
        ui->newscreen_silence_radiobutton->setChecked(true);
    } else if (scene->m_nBackMode == 1) {
        ui->newscreen_picture_radiobutton->setChecked(true);
    }
    setButtonColour(ui->newscreen_pushButton_bk, scene->m_backColor);
    setButtonColour(ui->newscreen_pushButton_frontcolor, scene->m_frontColor);
    ui->newscreen_style_combobox->setCurrentIndex(scene->m_nPattern);
    ui->newscreen_picture_lineedit->setText(scene->m_sPicturePath);
    if (ui->newscreen_silence_radiobutton->isChecked())
        on_newscreen_silence_radiobutton_clicked();
    else
        on_newscreen_picture_radiobutton_clicked();
    fillMacroTable(ui->tableWidget, scene->m_macros, m_bNew);
}

void QTreeCtrlNewScreenDlg::on_newscreen_silence_radiobutton_clicked()
{
    m_previewScene.clear();
    showColourControls(true);
    DrawStaticTexts();
}

void QTreeCtrlNewScreenDlg::on_newscreen_picture_radiobutton_clicked()
{
    if (g_userFolders)
        g_userFolders->setPictureLibraryDir(ui->newscreen_picture_lineedit->text());
    m_previewScene.clear();
    showPicture(&m_previewScene, ui->newscreen_picture_lineedit->text());
    showColourControls(false);
}

void QTreeCtrlNewScreenDlg::on_newscreen_picture_pushButton_clicked()
{
    m_previewScene.clear();
    const QString path = choosePicture(this);
    if (path.isEmpty())
        return;
    ui->newscreen_picture_lineedit->setText(path);
    showPicture(&m_previewScene, path);
}

void QTreeCtrlNewScreenDlg::on_newscreen_pushButton_bk_clicked()
{
    chooseButtonColour(ui->newscreen_pushButton_bk);
    DrawStaticTexts();
}

void QTreeCtrlNewScreenDlg::on_newscreen_pushButton_frontcolor_clicked()
{
    chooseButtonColour(ui->newscreen_pushButton_frontcolor);
    DrawStaticTexts();
}

void QTreeCtrlNewScreenDlg::on_newscreen_style_combobox_currentIndexChanged(int index)
{
    Q_UNUSED(index);
    DrawStaticTexts();
}

void QTreeCtrlNewScreenDlg::setCurrentBKColor(QColor colour)
{
    setButtonColour(ui->newscreen_pushButton_bk, colour);
}

void QTreeCtrlNewScreenDlg::setCurrentFrontColor(QColor colour)
{
    setButtonColour(ui->newscreen_pushButton_frontcolor, colour);
}

void QTreeCtrlNewScreenDlg::DrawStaticTexts()
{
    m_previewScene.clear();
    QRectItem *sample = new QRectItem(QRectF(0, 0, 110, 110), nullptr);
    sample->setLineType(0);
    sample->setPattern(0);
    sample->setZValue(1.0);
    sample->setName(QStringLiteral("mFramRect"));
    sample->setFrontColor(buttonColour(ui->newscreen_pushButton_frontcolor));
    sample->setBackColor(buttonColour(ui->newscreen_pushButton_bk));
    sample->setFlag(QGraphicsItem::ItemIsSelectable, false);
    sample->setPattern(ui->newscreen_style_combobox->currentIndex() + 1);
    m_previewScene.addItem(sample);
}

void QTreeCtrlNewScreenDlg::on_pushButton_help_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(143);
}

void QTreeCtrlNewScreenDlg::on_pushButton_cancel_clicked()
{
    reject();
}

void QTreeCtrlNewScreenDlg::on_pushButton_sure_clicked()
{
    const QString name = ui->newscreen_name_lineedit->text();
    if (name.isEmpty()) {
        showError(this, pickText("画面名字不能为空，请输入一个名字", "Screen name cannot be empty, please enter a name"));
        ui->newscreen_name_lineedit->setFocus();
        return;
    }
    if (ui->newscreen_picture_radiobutton->isChecked() && ui->newscreen_picture_lineedit->text().isEmpty()) {
        showPictureMissing(this);
        return;
    }
    if (numberTaken(ui->spinBox->value(), !m_bNew)) {
        showError(this, pickText("画面和窗口编号不能重复", "The screen and window numbers cannot be repeated"));
        ui->spinBox->setFocus();
        return;
    }
    TvnDrawScene *current = g_projectRecords ? g_projectRecords->currentDrawScene() : nullptr;
    const bool keepsName = !m_bNew && current && current->m_sName == name;
    const bool taken = !keepsName && g_sceneListHost && g_sceneListHost->checkSceneNameExists(name);
    ui->newscreen_name_lineedit->setFocus();
    if (!taken)
        accept();
}

namespace {

Appearance screenAppearance(Ui_QTreeCtrlNewScreenDlg *ui)
{
    Appearance a;
    a.name = ui->newscreen_name_lineedit->text();
    a.number = ui->spinBox->value();
    a.back = buttonColour(ui->newscreen_pushButton_bk);
    a.front = buttonColour(ui->newscreen_pushButton_frontcolor);
    a.pattern = ui->newscreen_style_combobox->currentIndex();
    a.picturePath = ui->newscreen_picture_lineedit->text();
    a.backMode = ui->newscreen_silence_radiobutton->isChecked() ? 0
        : ui->newscreen_picture_radiobutton->isChecked()        ? 1
                                                                : -1;
    return a;
}

} // namespace

void QTreeCtrlNewScreenDlg::newscreen_Assign()
{
    QVector<TvnDrawScene *> *scenes = g_projectRecords ? g_projectRecords->scenes() : nullptr;
    if (!scenes || !g_sceneListHost)
        return;
    const int before = scenes->size();
    g_sceneListHost->newScreenScene();
    // A model the catalogue lacks makes no scene: nothing is written into another one.
    if (scenes->size() == before)
        return;
    g_projectRecords->setCurrentScene(scenes->size() - 1);
    TvnDrawScene *scene = scenes->last();
    applyAppearance(scene, screenAppearance(ui), 0);
    scene->m_macros = m_macroList;
    g_sceneListHost->addSceneEntry(g_projectRecords->currentScene());
    g_sceneListHost->showCurrentSceneTitle();
}

void QTreeCtrlNewScreenDlg::screenProperty_assign()
{
    TvnDrawScene *scene = g_projectRecords ? g_projectRecords->currentDrawScene() : nullptr;
    if (!scene)
        return;
    applyAppearance(scene, screenAppearance(ui), 0);
    if (g_sceneListHost) {
        g_sceneListHost->relabelCurrentEntry();
        g_sceneListHost->saveTreeState();
    }
}

void QTreeCtrlNewScreenDlg::copyScreen()
{
    if (g_sceneListHost)
        g_sceneListHost->copyCurrentScene(0, g_sceneListHost->copyScreenName());
}

void QTreeCtrlNewScreenDlg::deleteScreen()
{
    const QVector<TvnDrawScene *> *scenes = g_projectRecords ? g_projectRecords->scenes() : nullptr;
    if (!scenes || !g_dialogHost || !g_sceneListHost)
        return;
    const int n = scenes->size();
    const int current = g_projectRecords->currentScene();
    if (current < 0 || current >= n) {
        QMessageBox box(this);
        box.setText(pickText("请选择一个要删除的项", "Please choose a term to delete"));
        g_dialogHost->runDialog(&box);
        return;
    }
    if (n == 1) {
        QMessageBox box(g_dialogHost->mainWidget());
        box.setText(pickText("最后一个画面不可以删除", "The last one screen can't be delete"));
        g_dialogHost->runDialog(&box);
        return;
    }
    if (g_sceneListHost->confirmSceneDelete(pickText("是否删除所选画面？", "Whether delete choose screen?"), pickText("是", "Yes")))
        g_sceneListHost->removePendingScene();
}

void QTreeCtrlNewScreenDlg::on_pushButton_new_clicked()
{
    if (QVector<ScreenMacroInfo> *macros = macrosInUse(m_bNew, m_macroList))
        addMacroEntry(this, m_bNew, ui->tableWidget, *macros);
}

void QTreeCtrlNewScreenDlg::on_pushButton_ch_clicked()
{
    if (QVector<ScreenMacroInfo> *macros = macrosInUse(m_bNew, m_macroList))
        changeMacroEntry(this, m_bNew, ui->tableWidget, *macros);
}

void QTreeCtrlNewScreenDlg::on_tableWidget_cellDoubleClicked(int row, int column)
{
    if (row >= 0 && column >= 0)
        on_pushButton_ch_clicked();
}

void QTreeCtrlNewScreenDlg::on_pushButton_del_clicked()
{
    if (QVector<ScreenMacroInfo> *macros = macrosInUse(m_bNew, m_macroList))
        deleteMacroRow(ui->tableWidget, *macros);
}

QLineEdit *QTreeCtrlNewScreenDlg::nameEdit() const
{
    return ui->newscreen_name_lineedit;
}

void retranslateNewScreenDlg(QTreeCtrlNewScreenDlg *dialog)
{
    if (dialog)
        dialog->ui->retranslateUi(dialog);
}
