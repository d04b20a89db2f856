#ifndef MFBTNDLG_H
#define MFBTNDLG_H

#include <QDialog>
#include <QGraphicsScene>
#include <QStringList>
#include <QVector>

#include "mfbtnoperation.h"

class ExteriorWidget;
class MfBtnItem;
class QGraphicsItem;
class QMouseEvent;
class SecurityWidget;
class Ui_MFBtnDlg;

// The property dialog of the multi-function button: the operation list with the editors of
// the selected operation and the macro group, the appearance page and the permission page. It
// works on a button of its own (a copy of the edited one, or a new one) shown in its preview;
// the caller copies m_pItem after OK.
class MFBtnDlg : public QDialog
{
    Q_OBJECT

public:
    MFBtnDlg(QGraphicsItem *item, QWidget *parent = nullptr);
    ~MFBtnDlg() override;

    Ui_MFBtnDlg *ui;
    QStringList m_coilOperNames;
    QStringList m_wordOperNames;
    QStringList m_screenOperNames;
    QVector<MfBtnOperation> m_operations;
    ExteriorWidget *m_pExterior = nullptr;
    SecurityWidget *m_pSecurity = nullptr;
    QGraphicsScene m_scene;
    MfBtnItem *m_pItem = nullptr;

signals:
    void StatusCountChanged(int count);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_buttonBox_helpRequested();
    void on_pushButton_bit_clicked();
    void on_pushButton_word_clicked();
    void on_pushButton_pic_clicked();
    void on_pushButton_del_clicked();
    void on_listWidget_currentRowChanged(int row);
    void on_edit_operatingAddr_editingFinished();
    void on_btn_bitAddr_clicked();
    void on_comboBox_operateType_currentIndexChanged(int index);
    void on_edit_operatingAddr_2_editingFinished();
    void on_btn_wordAddr_clicked();
    void on_comboBox_operateType_2_currentIndexChanged(int index);
    void on_comboBox_dataType_currentIndexChanged(int index);
    void on_edit_value_editingFinished();
    void on_comboBox_operType_currentIndexChanged(int index);
    void on_comboBox_ScreenIndex_currentIndexChanged(int index);
    void on_group_macro_clicked(bool checked);
    void on_btn_new_clicked();

private:
    // The form has no constant-address edit, no check box and no execution-type list, so
    // these do nothing and stay plain members: connecting by name would only complain. The
    // constant address's length follows the data type, and bExecuteType and bCheckBox are
    // carried unchanged.
    void on_edit_const_editingFinished();
    void on_checkBox_clicked(bool checked);
    void on_btn_wordAddr_const_clicked();
    void on_comboBox_executeType_currentIndexChanged(int index);

    void init(QGraphicsItem *copy);
    void fillMacroList();
    // The operation of the current row, null when the row names none.
    MfBtnOperation *current();
    QString rowText(const MfBtnOperation &op) const;
    void appendRow(const MfBtnOperation &op);
    void showGroup(int type);
    void updateDeleteButton();
    // Scene names: kind 0 the screens, 1 the windows, -1 both, in the project's order.
    QStringList sceneNames(int kind) const;
    void fillScenes(const QStringList &names);
    bool hasUserInput(int except) const;
    // The value edit takes the range of the data type listed at index.
    void setValueRange(int index);
};

#endif
