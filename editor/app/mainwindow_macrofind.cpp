// The macro search: where the project runs a macro, listed in the output pane.

#include "mainwindow.h"

#include "language.h"
#include "macrouselisting.h"
#include "marcofinddlg.h"
#include "mydockwidget.h"
#include "sysparameter.h"
#include "ui_mainwindow.h"

#include <QTableWidget>

void MainWindow::searchScreenItems(const QString &key, const QString &second, QStringList &out)
{
    Q_UNUSED(second);
    // The dialog's any entry stands for every macro: "任意", and in the English interface the
    // word the dialog offers there. In the Chinese interface that word is a macro's name.
    const bool any = key == QString::fromUtf8("任意") || (g_bEnglish && key == QLatin1String("Arbitrarily"));
    ::searchScreenItems(m_sceneList, m_pSysParameter, key, any, out);
}

void MainWindow::on_action_macro_find_triggered()
{
    MarcoFindDlg dialog(this);
    if (runDialog(&dialog) != QDialog::Accepted)
        return;
    const QString name = dialog.m_strMacroName;
    clearMessage();
    const QString heading = pickText("正在查找宏指令:", "Are looking for macro instruction:") + name
                            + pickText("(库名)...", "( library)...");
    if (m_pOutputDock && m_pOutputDock->isHidden()) {
        m_pOutputDock->show();
        ui->action_41->setChecked(true);
    }
    m_outputTable->setRowCount(1);
    m_outputTable->setColumnCount(1);
    m_outputTable->setColumnWidth(0, 2000);
    m_outputTable->setRowHeight(0, 20);
    m_outputTable->setItem(0, 0, new QTableWidgetItem(heading));

    m_macroFindList.clear();
    searchScreenItems(name, QString(), m_macroFindList);
    const int n = m_macroFindList.size();
    for (int i = 0; i < n; ++i) {
        m_outputTable->insertRow(i + 1);
        m_outputTable->setRowHeight(i + 1, 20);
        m_outputTable->setItem(i + 1, 0, new QTableWidgetItem(m_macroFindList.at(i)));
    }
    const QString closing = n > 0 ? QString::number(n) + pickText(" 个结果被找到.", " is finding.")
                                  : pickText("没有找到对应的脚本 !", "Could not find the corresponding script");
    m_outputTable->insertRow(n + 1);
    m_outputTable->setRowHeight(n + 1, 20);
    m_outputTable->setItem(n + 1, 0, new QTableWidgetItem(closing));
    m_outputTable->setCurrentCell(n + 1, 0);
}
