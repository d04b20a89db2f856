#include "scenedialogparts.h"

#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidgetItem>

#include "buttoncolour.h"
#include "colorbutton.h"
#include "dialogcombos.h"
#include "dialoghost.h"
#include "language.h"
#include "projectrecords.h"
#include "scenelisthost.h"
#include "scriptfun.h"
#include "sceneidentity.h"
#include "tvndrawscene.h"
#include "userfolders.h"

namespace SceneDialogParts {

bool chooseButtonColour(QPushButton *button)
{
    QColor chosen;
    if (!ColorButton::chooseColor(buttonColour(button), &chosen))
        return false;
    setButtonColour(button, chosen);
    return true;
}

void fillPatterns(QComboBox *combo)
{
    combo->clear();
    initPatternCombo(combo);
    if (combo->count() > 0)
        combo->removeItem(0);
}

QString choosePicture(QDialog *parent)
{
    const QString start = g_userFolders ? g_userFolders->pictureLibraryDir() : QString();
    const QString path = QFileDialog::getOpenFileName(parent, QString::fromUtf8("打开文件"), start,
                                                      QStringLiteral("Images (*.png *.jpeg *.jpg *.bmp)"));
    if (path.isEmpty() || QPixmap(path).isNull())
        return QString();
    if (g_userFolders)
        g_userFolders->setPictureLibraryDir(path);
    return path;
}

void showPicture(QGraphicsScene *preview, const QString &path)
{
    const QPixmap picture(path);
    if (!picture.isNull())
        preview->addPixmap(picture.scaled(110, 110, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

namespace {

// The five texts of a macro table row.
QStringList macroRowTexts(const ScreenMacroInfo &m, bool creating)
{
    return {m.sMacroName, QString::number(m.nFreq * 100), QString::number(m.nCount),
            m.nType == 1 ? pickText("地址触发", "Address Trigger") : pickText("无条件执行", "Unconditional Execution"),
            // A pending list of a new scene shows every controlled address; a scene's own list
            // only those of address-triggered macros.
            m.bCtrl && (creating || m.nType == 1) ? m.ctrlAddr.sText : QString()};
}

} // namespace

void addMacroRow(QTableWidget *table, const QVector<ScreenMacroInfo> &macros, int index, bool creating)
{
    if (index < 0 || index >= macros.size())
        return;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, 20);
    const QStringList cells = macroRowTexts(macros.at(index), creating);
    for (int c = 0; c < cells.size(); ++c)
        table->setItem(row, c, new QTableWidgetItem(cells.at(c)));
}

void updateMacroRow(QTableWidget *table, const QVector<ScreenMacroInfo> &macros, int row, bool creating)
{
    if (row < 0 || row >= macros.size() || row >= table->rowCount())
        return;
    const QStringList cells = macroRowTexts(macros.at(row), creating);
    for (int c = 0; c < cells.size(); ++c) {
        if (QTableWidgetItem *cell = table->item(row, c))
            cell->setText(cells.at(c));
    }
}

void fillMacroTable(QTableWidget *table, const QVector<ScreenMacroInfo> &macros, bool creating)
{
    table->setRowCount(0);
    for (int i = 0; i < macros.size(); ++i)
        addMacroRow(table, macros, i, creating);
}

void deleteMacroRow(QTableWidget *table, QVector<ScreenMacroInfo> &macros)
{
    const int r = table->currentRow();
    if (r < 0)
        return;
    table->removeRow(r);
    if (r < macros.size())
        macros.remove(r);
    if (r - 1 >= 0) {
        table->setCurrentCell(r - 1, 0);
        if (QTableWidgetItem *item = table->item(r - 1, 0))
            item->setSelected(true);
    }
}

void addMacroEntry(QWidget *parent, bool creating, QTableWidget *table, QVector<ScreenMacroInfo> &macros)
{
    scriptFun dialog(1, -1, creating, &macros, parent);
    if (!g_dialogHost || g_dialogHost->runDialog(&dialog) != QDialog::Accepted)
        return;
    if (creating)
        macros.append(dialog.m_macroInfo);
    addMacroRow(table, macros, int(macros.size()) - 1, creating);
}

void changeMacroEntry(QWidget *parent, bool creating, QTableWidget *table, QVector<ScreenMacroInfo> &macros)
{
    const int row = table->currentRow();
    if (row < 0 || row >= macros.size())
        return;
    scriptFun dialog(0, row, creating, &macros, parent);
    if (!g_dialogHost || g_dialogHost->runDialog(&dialog) != QDialog::Accepted)
        return;
    updateMacroRow(table, macros, row, creating);
}

QVector<ScreenMacroInfo> *macrosInUse(bool creating, QVector<ScreenMacroInfo> &pending)
{
    if (creating)
        return &pending;
    TvnDrawScene *scene = g_projectRecords ? g_projectRecords->currentDrawScene() : nullptr;
    return scene ? &scene->m_macros : nullptr;
}

QList<QTreeWidgetItem *> sceneBranches()
{
    if (!g_sceneListHost)
        return {};
    return {g_sceneListHost->masterBranch(0), g_sceneListHost->masterBranch(1)};
}

bool numberTaken(int number, bool propertyMode)
{
    const QVector<TvnDrawScene *> *scenes = g_projectRecords ? g_projectRecords->scenes() : nullptr;
    if (!scenes)
        return false;
    QList<int> used;
    for (TvnDrawScene *scene : std::as_const(*scenes)) {
        if (scene && scene->m_kind != 2)
            used.append(scene->m_sNumber.toInt());
    }
    if (propertyMode) {
        if (TvnDrawScene *current = g_projectRecords->currentDrawScene())
            used.removeOne(current->m_sNumber.toInt() % 1000);
    }
    return used.contains(number);
}

void showError(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, pickText("错误", "Error"), text, QMessageBox::NoButton, parent);
    box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
    if (g_dialogHost)
        g_dialogHost->runDialog(&box);
}

void showPictureMissing(QWidget *parent)
{
    QMessageBox box(parent);
    box.setText(pickText("请选择一张图片！", "Please select a picture!"));
    box.addButton(pickText("确定", "OK"), QMessageBox::AcceptRole);
    if (g_dialogHost)
        g_dialogHost->runDialog(&box);
}

void applyAppearance(TvnDrawScene *scene, const Appearance &a, int kind)
{
    scene->m_sName = a.name;
    scene->m_sNumber = SceneIdentity::numberText(a.number);
    scene->m_kind = qint8(kind);
    scene->m_backColor = a.back;
    scene->m_frontColor = a.front;
    scene->m_nPattern = a.pattern;
    scene->m_sPicturePath = a.picturePath;
    scene->m_bPictureDirty = true;
    if (a.backMode >= 0)
        scene->m_nBackMode = a.backMode;
    scene->update();
}

} // namespace SceneDialogParts
