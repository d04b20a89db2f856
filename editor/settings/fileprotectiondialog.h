#ifndef FILEPROTECTIONDIALOG_H
#define FILEPROTECTIONDIALOG_H

#include <QDialog>

class FileProtectSetting;
class QRegularExpressionValidator;
class Ui_FileProtectionDialog;

// Switches the project file's password on or off and edits it. The field shows the stored
// password masked; OK stores the field's text as typed, with the protection on or off.
class FileProtectionDialog : public QDialog
{
    Q_OBJECT

public:
    FileProtectionDialog(QWidget *parent, FileProtectSetting *setting);
    ~FileProtectionDialog() override;

    void accept() override;

    Ui_FileProtectionDialog *ui;

private slots:
    void on_buttonBox_helpRequested();

private:
    FileProtectSetting *m_setting;
    QRegularExpressionValidator *m_validator;
};

#endif
