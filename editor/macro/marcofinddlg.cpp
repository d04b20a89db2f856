/*
 * Lists the any entry and the project's macros in a combo box and, on OK, hands the chosen text to
 * the caller through m_strMacroName.
 */
#include "marcofinddlg.h"

#include "language.h"
#include "macrolib.h"
#include "projectrecords.h"
#include "ui_marcofinddlg.h"

#include <QPalette>

MarcoFindDlg::MarcoFindDlg(QWidget *parent)
    : QDialog(parent), ui(new Ui_MarcoFindDlg)
{
    ui->setupUi(this);
    QPalette palette;
    palette.setBrush(QPalette::Window, QBrush(QColor(224, 237, 254, 255)));
    setPalette(palette);
    setFixedSize(size());
    ui->comboBox_lib->clear();
    ui->comboBox_lib->addItem(anyEntry());
    if (const QVector<MacroLib> *library = g_projectRecords ? g_projectRecords->macroLibs() : nullptr) {
        for (const MacroLib &lib : std::as_const(*library)) {
            // Uncompiled macros are listed too, unlike in MacroListParts::offeredMacros().
            if (lib.isMacro)
                ui->comboBox_lib->addItem(lib.libName);
        }
    }
}

MarcoFindDlg::~MarcoFindDlg()
{
    delete ui;
}

QString MarcoFindDlg::anyEntry()
{
    return pickText("任意", "Arbitrarily");
}

void MarcoFindDlg::on_m_Ok_clicked()
{
    m_strMacroName = ui->comboBox_lib->currentText();
    accept();
}

void MarcoFindDlg::on_pushButton_cancel_clicked()
{
    // Closing ends the dialog as rejected and leaves m_strMacroName unchanged.
    close();
}
