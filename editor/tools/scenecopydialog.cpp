/*
 * Checks the typed name when OK is pressed and closes only with a usable one. accept runs the
 * tests in turn; a failed one goes through refuse, which shows the reason and returns to the
 * input, and QDialog::accept is reached only after the last.
 */
#include "scenecopydialog.h"

#include "dialoghost.h"
#include "projectrecords.h"
#include "tvndrawscene.h"
#include "ui_scenecopydialog.h"

#include <QCoreApplication>
#include <QMessageBox>

SceneCopyDialog::SceneCopyDialog(QWidget *parent) : QDialog(parent), ui(new Ui_SceneCopyDialog)
{
    ui->setupUi(this);
}

SceneCopyDialog::~SceneCopyDialog()
{
    delete ui;
}

QString SceneCopyDialog::getSceneName(QWidget *parent)
{
    SceneCopyDialog dialog(parent);
    const int result = runModalDialog(&dialog);
    // The result code decides, since m_sceneName still holds a refused text after a cancel.
    return result == QDialog::Accepted ? dialog.m_sceneName : QString();
}

void SceneCopyDialog::refuse(const char *message)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"),
                    QCoreApplication::translate("SceneCopyDialog", message), QMessageBox::Ok, this);
    if (g_dialogHost)
        g_dialogHost->runDialog(&box);
    else
        box.exec();
    // Selected as a whole, so that typing replaces the refused name.
    ui->sSceneName->selectAll();
    ui->sSceneName->setFocus();
}

void SceneCopyDialog::accept()
{
    // Taken as typed: blanks are part of the name.
    m_sceneName = ui->sSceneName->text();
    // Has to precede at(0), which is not allowed on an empty string.
    if (m_sceneName.isEmpty()) {
        refuse("名称不能为空。");
        return;
    }
    const QChar first = m_sceneName.at(0);
    // "1Main" and " Main" are refused, "Main 1" passes.
    if (first.isSpace() || first.isDigit()) {
        refuse("名称首位不能为空格或者数字。");
        return;
    }
    // Without an open project there is nothing to compare with, and the name is taken.
    if (const QVector<TvnDrawScene *> *scenes = g_projectRecords ? g_projectRecords->scenes() : nullptr) {
        for (const TvnDrawScene *scene : std::as_const(*scenes)) {
            if (scene && scene->m_sName == m_sceneName) {
                refuse("该名称已经存在！");
                return;
            }
        }
    }
    QDialog::accept();
}
