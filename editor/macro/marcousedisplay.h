#ifndef MARCOUSEDISPLAY_H
#define MARCOUSEDISPLAY_H

#include "macroreferences.h"

#include <QDialog>
#include <QVector>

class Ui_MarcoUseDisplay;

// The read-only table of every place that runs a macro: items, global and initialisation
// macros, screen and window macros; all of them, or only the rows placed on one chosen scene.
class MarcoUseDisplay : public QDialog
{
    Q_OBJECT

public:
    explicit MarcoUseDisplay(QWidget *parent);
    ~MarcoUseDisplay() override;

    // Rebuilds the rows from m_macroUses under m_nShowMode.
    void fillTable();

    Ui_MarcoUseDisplay *ui = nullptr;
    QVector<MacroUseRow> m_macroUses; // collected once, when the dialog is built
    int m_nShowMode = 0;              // 0 every row, 1 the rows of the chosen scene

public slots:
    void on_m_radio1_clicked();
    void on_m_radio2_clicked();
    void on_m_sheetcmb_currentIndexChanged(int index);
    // Its rows carry no way to the place they name, so a double click leads nowhere.
    void on_m_table_cellDoubleClicked(int row, int column);
};

#endif
