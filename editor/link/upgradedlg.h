#ifndef UPGRADEDLG_H
#define UPGRADEDLG_H

#include <QDialog>
#include <QString>

#include <functional>

class downloadTrd;
class SerialDownLoadTrd;
namespace Ui {
class UpGradeDlg;
}

// Sends a firmware file to a panel over USB with a model check, or over a serial port with a
// check of the file against the model's family; the transfer runs on the GUI thread through
// download thread objects used only as links.
class UpGradeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit UpGradeDlg(QWidget *parent = nullptr);
    ~UpGradeDlg() override;

    bool upgradeUsb();
    bool upgradeSerial();
    // The width a label's or button's text needs to show whole.
    static int widthForText(const QWidget *w);
    // Whether a firmware file's name fits the family of a model name (the serial upgrade's
    // check); the folders of the path play no part. A model whose name is of no family is of the
    // family of its own firmware file in the model catalogue (`modelFirmware`).
    static bool firmwareFitsFamily(const QString &modelName, const QString &modelFirmware, const QString &path);
    bool checkFirmwareModel(const QString &modelName, const QString &path, int code) const;
    void fillComPorts();
    downloadTrd *usbLink() const { return m_pUsbTrd; }
    SerialDownLoadTrd *serialLink() const { return m_pSerialTrd; }
    // Runs the message boxes and the file chooser (tests answer them).
    std::function<int(QWidget *dialog)> runBox;
    std::function<QString(const QString &start)> chooseFile;

    void CommonUsb_disconnect();
    void CommonUsb_init();
    int CommonUsb_writeRaw(char *buf, int len);

signals:
    void information(QString text);
    void signalProgress(int value);

public slots:
    void on_UpGradeBtn_clicked();
    void on_FilePathBTN_clicked();
    // The radio buttons' handlers: no signal of a button bears these names, so the constructor
    // connects them to the buttons' clicked().
    void on_USB_radioButton_click();
    void on_Serial_radioButton_2_click();

private:
    void tell(const QString &text, const QString &button);
    // Gives a text longer than its place in the form the room it needs.
    void fitTexts();
    QString modelName() const;

    downloadTrd *m_pUsbTrd = nullptr;
    SerialDownLoadTrd *m_pSerialTrd = nullptr;
    Ui::UpGradeDlg *ui;
    qint32 m_nUsbKind = -1;
    qint32 m_nDevice = -1;
    QString m_sFirmwareFile;
    bool m_bUpgrading = false;
};

#endif // UPGRADEDLG_H
