#ifndef QTREECTRLNEWSCREENDLG_H
#define QTREECTRLNEWSCREENDLG_H

#include <QDialog>
#include <QGraphicsScene>
#include <QVector>

#include "screenmacroinfo.h"

class QLineEdit;
class Ui_QTreeCtrlNewScreenDlg;

// The new-screen and screen-property dialog. The main window makes one, drives it through its
// own signals (connected to the slots of the same names) and reads nothing back but the result
// of the modal run and the name field. It also performs the copy and the delete of a screen.
class QTreeCtrlNewScreenDlg : public QDialog
{
    Q_OBJECT

public:
    explicit QTreeCtrlNewScreenDlg(QWidget *parent = nullptr);
    ~QTreeCtrlNewScreenDlg() override;

    // True when a screen or window already has the name.
    bool isNameUsed(const QString &name) const;

    // The name field.
    QLineEdit *nameEdit() const;

    Ui_QTreeCtrlNewScreenDlg *ui;
    QGraphicsScene m_previewScene;
    bool m_bNew = true;
    // The macros of the screen being made (property mode edits the screen's own list).
    QVector<ScreenMacroInfo> m_macroList;

public slots:
    void on_tableWidget_cellDoubleClicked(int row, int column);
    void on_pushButton_help_clicked();
    void on_pushButton_ch_clicked();
    void on_pushButton_del_clicked();
    void on_pushButton_new_clicked();
    void on_pushButton_cancel_clicked();
    void on_pushButton_sure_clicked();
    void on_newscreen_silence_radiobutton_clicked();
    void on_newscreen_picture_radiobutton_clicked();
    void on_newscreen_picture_pushButton_clicked();
    void on_newscreen_pushButton_bk_clicked();
    void on_newscreen_pushButton_frontcolor_clicked();
    void on_newscreen_style_combobox_currentIndexChanged(int index);
    void InitScreenDlg();
    void InitScreenPropertyDlg();
    void newscreen_Assign();
    void screenProperty_assign();
    void copyScreen();
    void deleteScreen();
    void setCurrentBKColor(QColor colour);
    void setCurrentFrontColor(QColor colour);
    void DrawStaticTexts();

private:
    void showColourControls(bool colour);
};

// Runs the form's text pass again, after the interface language changed; for code outside this
// folder, where the form's header is not generated.
void retranslateNewScreenDlg(QTreeCtrlNewScreenDlg *dialog);

#endif
