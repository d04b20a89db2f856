#ifndef FINDADDRDLG_H
#define FINDADDRDLG_H

#include <QDialog>
#include <QString>

class QButtonGroup;
class Ui_FindAddrDlg;

// Collects one project-wide search: find an address (type 0), find a text (1) or replace a
// text (2). It only holds the request; the main window's find command runs it. The request
// members are written only when OK is pressed, whatever the fields hold (an empty find text
// too); Cancel leaves them as they were.
class FindAddrDlg : public QDialog
{
    Q_OBJECT

public:
    explicit FindAddrDlg(QWidget *parent = nullptr);
    ~FindAddrDlg() override;

    Ui_FindAddrDlg *ui = nullptr;
    QButtonGroup *m_typeGroup = nullptr;

    QString m_findText;
    bool m_bCaseSensitive = false;
    bool m_bExactMatch = false;
    int m_nFindType = 0;
    QString m_replaceText;

public slots:
    void selectType(int type);
    void on_m_ok_clicked();
    void on_m_cancel_clicked();

private:
};

#endif
