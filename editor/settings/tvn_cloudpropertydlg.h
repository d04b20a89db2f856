#ifndef TVN_CLOUDPROPERTYDLG_H
#define TVN_CLOUDPROPERTYDLG_H

#include <QDialog>

class Ui_Tvn_CloudPropertyDlg;

// The project's cloud protocol: the default (0) or one of six numbered protocols. Only OK
// writes the chosen index.
class Tvn_CloudPropertyDlg : public QDialog
{
    Q_OBJECT

public:
    Tvn_CloudPropertyDlg(QWidget *parent, qint32 *cloudIndex);
    ~Tvn_CloudPropertyDlg() override;

    void accept() override;

private slots:
    void on_buttonBox_helpRequested();
    void on_cloudComboBox_currentIndexChanged(int index);

private:
    Ui_Tvn_CloudPropertyDlg *ui;
    qint32 *m_index;
};

#endif
