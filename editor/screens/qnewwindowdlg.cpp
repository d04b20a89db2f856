#include "qnewwindowdlg.h"
#include "ui_qnewwindowdlg.h"

#include <QMessageBox>
#include <QRegularExpressionValidator>

#include "buttoncolour.h"
#include "dialoghost.h"
#include "language.h"
#include "projectrecords.h"
#include "scenedialogparts.h"
#include "sceneidentity.h"
#include "scenelisthost.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

using namespace SceneDialogParts;

QNewWindowDlg::QNewWindowDlg(QWidget *parent)
    : QDialog(parent), ui(new Ui_QNewWindowDlg)
{
    ui->setupUi(this);
    setFixedSize(size());
    ui->graphicsView->setScene(&m_previewScene);
    // A name holds no ":" (the tree labels a window "number:name") and at most 50 characters.
    ui->lineEdit_name->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^:]{0,50}")), this));
    fillPatterns(ui->newscreen_style_combobox);
}

QNewWindowDlg::~QNewWindowDlg()
{
    delete ui;
}

bool QNewWindowDlg::isNameUsed(const QString &name) const
{
    return SceneIdentity::nameUsed(sceneBranches(), name);
}

void QNewWindowDlg::showColourControls(bool colour)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_8, ui->label_frontcolor, ui->label_style, ui->BK_Color,
                                                        ui->newscreen_pushButton_frontcolor,
                                                        ui->newscreen_style_combobox})
        w->setVisible(colour);
    ui->newscreen_picture_lineedit->setVisible(!colour);
    ui->newscreen_picture_pushButton->setVisible(!colour);
}

void QNewWindowDlg::showPosition(bool atPosition)
{
    ui->radioButton_center->setChecked(!atPosition);
    ui->radioButton_pos->setChecked(atPosition);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->spinBox_x, ui->spinBox_y, ui->label_x, ui->label_y})
        w->setVisible(atPosition);
}

void QNewWindowDlg::setSizeRanges()
{
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    if (!sys)
        return;
    const QSize extent = SceneIdentity::panelExtent(*sys);
    ui->spinBox_w->setRange(0, extent.width());
    ui->spinBox_h->setRange(0, extent.height());
}

void QNewWindowDlg::InitWindowDlg()
{
    m_bNew = true;
    m_macroList.clear();
    m_previewScene.clear();
    setWindowTitle(pickText("新建窗口", "New Window"));
    fillPatterns(ui->newscreen_style_combobox);
    ui->lineEdit_name->setText(SceneIdentity::freeName(sceneBranches(), pickText("窗口", "Window")));
    ui->spinBox->setValue(SceneIdentity::freeNumber(sceneBranches()));
    ui->newscreen_silence_radiobutton->setChecked(true);
    setButtonColour(ui->BK_Color, QColor(197, 222, 255));
    setButtonColour(ui->newscreen_pushButton_frontcolor, QColor(197, 222, 255));
    ui->newscreen_style_combobox->setCurrentIndex(0);
    ui->newscreen_picture_lineedit->clear();
    on_newscreen_silence_radiobutton_clicked();
    ui->radioButton_close->setChecked(true);
    showPosition(false);
    setSizeRanges();
    ui->spinBox_w->setValue(240);
    ui->spinBox_h->setValue(180);
    ui->tableWidget->setRowCount(0);
}

void QNewWindowDlg::InitWindowPropertyDlg()
{
    m_bNew = false;
    m_macroList.clear();
    setWindowTitle(pickText("窗口属性", "Window property"));
    fillPatterns(ui->newscreen_style_combobox);
    TvnDrawScene *w = g_projectRecords ? g_projectRecords->currentDrawScene() : nullptr;
    if (!w)
        return;
    ui->lineEdit_name->setText(w->m_sName);
    ui->spinBox->setValue(w->m_sNumber.toInt() % 1000);
    if (w->m_nBackMode == 0)
        ui->newscreen_silence_radiobutton->setChecked(true);
    else if (w->m_nBackMode == 1)
        ui->newscreen_picture_radiobutton->setChecked(true);
    setButtonColour(ui->BK_Color, w->m_backColor);
    setButtonColour(ui->newscreen_pushButton_frontcolor, w->m_frontColor);
    ui->newscreen_style_combobox->setCurrentIndex(w->m_nPattern);
    ui->newscreen_picture_lineedit->setText(w->m_sPicturePath);
    if (ui->newscreen_silence_radiobutton->isChecked())
        on_newscreen_silence_radiobutton_clicked();
    else
        on_newscreen_picture_radiobutton_clicked();
    ui->radioButton_close->setChecked(w->m_bCloseButton);
    showPosition(!w->m_bCentered);
    if (!w->m_bCentered) {
        ui->spinBox_x->setValue(w->m_windowPos.x());
        ui->spinBox_y->setValue(w->m_windowPos.y());
    }
    setSizeRanges();
    ui->spinBox_w->setValue(int(w->m_pageRect.width()));
    ui->spinBox_h->setValue(int(w->m_pageRect.height()));
    fillMacroTable(ui->tableWidget, w->m_macros, m_bNew);
}

void QNewWindowDlg::on_newscreen_silence_radiobutton_clicked()
{
    showColourControls(true);
}

void QNewWindowDlg::on_newscreen_picture_radiobutton_clicked()
{
    showColourControls(false);
}

void QNewWindowDlg::on_radioButton_center_clicked()
{
    showPosition(false);
}

void QNewWindowDlg::on_radioButton_pos_clicked()
{
    showPosition(true);
}

void QNewWindowDlg::setCurrentBKColor(QColor colour)
{
    setButtonColour(ui->BK_Color, colour);
}

void QNewWindowDlg::setCurrentFrontColor(QColor colour)
{
    setButtonColour(ui->newscreen_pushButton_frontcolor, colour);
}

void QNewWindowDlg::on_BK_Color_clicked()
{
    chooseButtonColour(ui->BK_Color);
}

void QNewWindowDlg::on_newscreen_pushButton_frontcolor_clicked()
{
    chooseButtonColour(ui->newscreen_pushButton_frontcolor);
}

void QNewWindowDlg::on_newscreen_picture_pushButton_clicked()
{
    m_previewScene.clear();
    const QString path = choosePicture(this);
    if (path.isEmpty())
        return;
    ui->newscreen_picture_lineedit->setText(path);
    showPicture(&m_previewScene, path);
}

void QNewWindowDlg::on_helpbtn_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(144);
}

void QNewWindowDlg::on_pushButton_cancel_clicked()
{
    reject();
}

void QNewWindowDlg::on_pushButton_ok_clicked()
{
    if (ui->newscreen_picture_radiobutton->isChecked() && ui->newscreen_picture_lineedit->text().isEmpty()) {
        showPictureMissing(this);
        return;
    }
    const SysParameter *sys = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    if (ui->radioButton_pos->isChecked() && sys) {
        const QSize extent = SceneIdentity::panelExtent(*sys);
        const bool xOut = ui->spinBox_x->value() > extent.width() - ui->spinBox_w->value();
        const bool yOut = ui->spinBox_y->value() > extent.height() - ui->spinBox_h->value();
        if (xOut || yOut) {
            QMessageBox box;
            box.setText(xOut ? pickText("X坐标输入超过范围", "X coordinate input out of range")
                             : pickText("Y坐标输入超过范围", "Y coordinate input out of range"));
            box.setStandardButtons(QMessageBox::Ok);
            box.button(QMessageBox::Ok)->setText(pickText("确定", "OK"));
            if (g_dialogHost)
                g_dialogHost->runDialog(&box);
            QSpinBox *field = xOut ? ui->spinBox_x : ui->spinBox_y;
            field->setFocus();
            field->selectAll();
            return;
        }
    }
    if (numberTaken(ui->spinBox->value(), !m_bNew)) {
        showError(this, pickText("画面和窗口编号不能重复", "The screen and window numbers cannot be repeated"));
        ui->spinBox->setFocus();
        return;
    }
    const QString name = ui->lineEdit_name->text();
    if (name.isEmpty()) {
        showError(this, pickText("窗口名字不能为空，请输入一个名字", "Window name cannot be empty, please enter a name"));
        ui->lineEdit_name->setFocus();
        return;
    }
    TvnDrawScene *current = g_projectRecords ? g_projectRecords->currentDrawScene() : nullptr;
    const bool keepsName = !m_bNew && current && current->m_sName == name;
    const bool taken = !keepsName && g_sceneListHost && g_sceneListHost->checkSceneNameExists(name);
    ui->lineEdit_name->setFocus();
    if (!taken)
        accept();
}

void QNewWindowDlg::writeInto(TvnDrawScene *scene)
{
    Appearance a;
    a.name = ui->lineEdit_name->text();
    a.number = ui->spinBox->value();
    a.back = buttonColour(ui->BK_Color);
    a.front = buttonColour(ui->newscreen_pushButton_frontcolor);
    a.pattern = ui->newscreen_style_combobox->currentIndex();
    a.picturePath = ui->newscreen_picture_lineedit->text();
    a.backMode = ui->newscreen_silence_radiobutton->isChecked() ? 0
        : ui->newscreen_picture_radiobutton->isChecked()        ? 1
                                                                : -1;
    scene->setPageRect(0, 0, ui->spinBox_w->value(), ui->spinBox_h->value());
    applyAppearance(scene, a, 1);
    scene->m_bCloseButton = ui->radioButton_close->isChecked();
    scene->m_bCentered = ui->radioButton_center->isChecked();
    if (!scene->m_bCentered)
        scene->m_windowPos = QPoint(ui->spinBox_x->value(), ui->spinBox_y->value());
}

void QNewWindowDlg::newwindow_Assign()
{
    QVector<TvnDrawScene *> *scenes = g_projectRecords ? g_projectRecords->scenes() : nullptr;
    if (!scenes || !g_sceneListHost)
        return;
    const int before = scenes->size();
    g_sceneListHost->newWindowScene(ui->spinBox_w->value(), ui->spinBox_h->value());
    if (scenes->size() == before)
        return;
    g_projectRecords->setCurrentScene(scenes->size() - 1);
    writeInto(scenes->last());
    scenes->last()->m_macros = m_macroList;
    g_sceneListHost->addSceneEntry(g_projectRecords->currentScene());
    g_sceneListHost->showCurrentSceneTitle();
}

void QNewWindowDlg::windowProperty_assign()
{
    TvnDrawScene *scene = g_projectRecords ? g_projectRecords->currentDrawScene() : nullptr;
    if (!scene)
        return;
    writeInto(scene);
    if (g_sceneListHost) {
        g_sceneListHost->relabelCurrentEntry();
        g_sceneListHost->saveTreeState();
    }
}

void QNewWindowDlg::copyWindow()
{
    if (g_sceneListHost)
        g_sceneListHost->copyCurrentScene(1, g_sceneListHost->copyWindowName());
}

void QNewWindowDlg::deleteWindow()
{
    if (g_sceneListHost
        && g_sceneListHost->confirmSceneDelete(pickText("是否删除所选窗口?", "Is delete the select window?"), pickText("确定", "OK")))
        g_sceneListHost->removePendingScene();
}

void QNewWindowDlg::on_pushButton_new_clicked()
{
    if (QVector<ScreenMacroInfo> *macros = macrosInUse(m_bNew, m_macroList))
        addMacroEntry(this, m_bNew, ui->tableWidget, *macros);
}

void QNewWindowDlg::on_pushButton_ch_clicked()
{
    // The window dialog places the macro dialog on its own, not over itself.
    if (QVector<ScreenMacroInfo> *macros = macrosInUse(m_bNew, m_macroList))
        changeMacroEntry(nullptr, m_bNew, ui->tableWidget, *macros);
}

void QNewWindowDlg::on_tableWidget_cellDoubleClicked(int row, int column)
{
    if (row >= 0 && column >= 0)
        on_pushButton_ch_clicked();
}

void QNewWindowDlg::on_pushButton_del_clicked()
{
    if (QVector<ScreenMacroInfo> *macros = macrosInUse(m_bNew, m_macroList))
        deleteMacroRow(ui->tableWidget, *macros);
}

QLineEdit *QNewWindowDlg::nameEdit() const
{
    return ui->lineEdit_name;
}

void QNewWindowDlg::showSize(int width, int height)
{
    ui->spinBox_w->setValue(width);
    ui->spinBox_h->setValue(height);
}

void retranslateNewWindowDlg(QNewWindowDlg *dialog)
{
    if (dialog)
        dialog->ui->retranslateUi(dialog);
}
