#ifndef QNEWWINDOWDLG_H
#define QNEWWINDOWDLG_H

#include <QDialog>
#include <QGraphicsScene>
#include <QVector>

#include "screenmacroinfo.h"

class QLineEdit;
class Ui_QNewWindowDlg;
class TvnDrawScene;

// The new-window and window-property dialog. The main window makes one, drives it through its
// own signals (connected to the slots of the same names) and reads nothing back but the result
// of the modal run and the name field. It also performs the copy and the delete of a window.
class QNewWindowDlg : public QDialog
{
    Q_OBJECT

public:
    explicit QNewWindowDlg(QWidget *parent = nullptr);
    ~QNewWindowDlg() override;

    // True when a screen or window already has the name.
    bool isNameUsed(const QString &name) const;

    // The name field.
    QLineEdit *nameEdit() const;
    // The width and height fields, as far as their ranges allow.
    void showSize(int width, int height);

    Ui_QNewWindowDlg *ui;
    QGraphicsScene m_previewScene;
    bool m_bNew = true;
    // The macros of the window being made (property mode edits the window's own list).
    QVector<ScreenMacroInfo> m_macroList;

public slots:
    void on_radioButton_center_clicked();
    void on_radioButton_pos_clicked();
    void on_tableWidget_cellDoubleClicked(int row, int column);
    void on_helpbtn_clicked();
    void on_pushButton_ch_clicked();
    void on_pushButton_del_clicked();
    void on_pushButton_new_clicked();
    void on_newscreen_silence_radiobutton_clicked();
    void on_newscreen_picture_radiobutton_clicked();
    void on_newscreen_picture_pushButton_clicked();
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();
    void on_newscreen_pushButton_frontcolor_clicked();
    void on_BK_Color_clicked();
    void InitWindowDlg();
    void InitWindowPropertyDlg();
    void newwindow_Assign();
    void windowProperty_assign();
    void copyWindow();
    void deleteWindow();
    void setCurrentBKColor(QColor colour);
    void setCurrentFrontColor(QColor colour);

private:
    void showColourControls(bool colour);
    void showPosition(bool atPosition);
    // The width and height bounded by the panel.
    void setSizeRanges();
    void writeInto(TvnDrawScene *scene);
};

// Runs the form's text pass again, after the interface language changed; for code outside this
// folder, where the form's header is not generated.
void retranslateNewWindowDlg(QNewWindowDlg *dialog);

#endif
