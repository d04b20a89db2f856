#ifndef FILEPROTECTIONDIALOG_H
#define FILEPROTECTIONDIALOG_H

#include <QDialog>

class FileProtectSetting;
class QRegularExpressionValidator;
class Ui_FileProtectionDialog;

// Switches the project file's password on or off. The project keeps only a digest of the
// password, so the field never shows a stored one: it opens empty, and left empty with the
// protection on, OK keeps the stored password. A typed password is stored as its digest;
// switching the protection off forgets the password.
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
