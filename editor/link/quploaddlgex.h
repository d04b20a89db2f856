#ifndef QUPLOADDLGEX_H
#define QUPLOADDLGEX_H

#include <QDialog>
#include <QString>

#include <atomic>
#include <functional>

class QCloseEvent;
class QTimer;
class UploadTrd;
namespace Ui {
class QUpLoadDlgEx;
}

// Uploads the project a panel keeps into a ".tvr" file through the upload thread: the panel
// series picks the USB library, the thread's messages and progress are shown, and the upload
// password is asked for when the panel wants one. The thread finds the password and its state
// through g_pUpLoadDlg.
class QUpLoadDlgEx : public QDialog
{
    Q_OBJECT

public:
    // The password hand-over: 0 waiting, 1 entered, -1 cancelled. The password is stored before
    // the state changes (release); the thread reads it only after it has seen 1 (acquire).
    std::atomic<int> m_nPasswordState{0};
    QString m_sPassword;

    explicit QUpLoadDlgEx(QWidget *parent = nullptr);
    ~QUpLoadDlgEx() override;

    UploadTrd *uploadThread() const { return m_pUploadTrd; }
    int usbKind() const { return m_nUsbKind; }
    // Run the password dialog, the close question and the file chooser (tests answer them).
    std::function<int(QDialog *dialog)> runDialog;
    std::function<QString()> chooseFile;

public slots:
    void on_btn_close_clicked();
    void on_btn_start_clicked();
    void on_btn_find_clicked();
    void on_modelSelection_comboBox_currentTextChanged(const QString &text);
    void on_radioButton_clicked();
    void on_close();
    void TimeOut();
    void slotPassword(QString text);
    void receiveData(int value);
    void information(QString text, bool ok);
    void information(QString text);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void updateUsbKind();
    void stopUpload();

    QString m_sModel;
    Ui::QUpLoadDlgEx *ui;
    QTimer *m_pTimer;
    UploadTrd *m_pUploadTrd;
    int m_nUsbKind = 0;
};

// The upload dialog constructed last; the upload thread reaches the password through it.
extern QUpLoadDlgEx *g_pUpLoadDlg;

#endif // QUPLOADDLGEX_H
