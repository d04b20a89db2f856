/*
 * Loads a password flag and text into a check box and a masked edit, and writes both back to the
 * caller's setting only when OK is accepted. The check box drives whether the edit is enabled, and
 * an empty password is refused only while the box is ticked.
 */
#include "fileprotectiondialog.h"
#include "ui_fileprotectiondialog.h"

#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "dialoghost.h"
#include "language.h"
#include "plcaddressrows.h"
#include "projectsysdata.h"
#include "settingsaddress.h"

namespace {
constexpr int kMaxPasswordLength = 11;
}

// The notice's warning picture is a resource of the editor's library, which a program links
// statically.
static void initFileProtectionPictures()
{
    // The static initialiser runs once, however many dialogs are opened. Q_INIT_RESOURCE cannot be
    // used inside a namespace, so the function stays outside the anonymous one.
    static const bool done = [] {
        Q_INIT_RESOURCE(fileprotection);
        return true;
    }();
    (void)done;
}

FileProtectionDialog::FileProtectionDialog(QWidget *parent, FileProtectSetting *setting)
    : QDialog(parent), ui(new Ui_FileProtectionDialog), m_setting(setting)
{
    initFileProtectionPictures();
    ui->setupUi(this);
    setFixedSize(size());
    ui->bUsePWD->setChecked(m_setting->bUsePWD);
    ui->sPWD->setText(m_setting->sPWD);
    m_validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[a-zA-Z0-9]+$")), ui->sPWD);
    ui->sPWD->setValidator(m_validator);
    // toggled reports changes only, so the starting state is set by hand here and the connection
    // below follows the later ticks.
    ui->sPWD->setEnabled(ui->bUsePWD->isChecked());
    // Also cuts a longer stored password to its first 11 characters, which is then what OK stores.
    ui->sPWD->setMaxLength(kMaxPasswordLength);
    ui->sPWD->setEchoMode(QLineEdit::Password);
    ui->sPWD->setToolTip(pickText("有效字符:0-9，大小写字母，最大长度11",
                                  "Valid characters :0-9, upper and lower case letters, maximum length 11"));
    labelDialogButtons(ui->buttonBox);
    connect(ui->bUsePWD, &QAbstractButton::toggled, ui->sPWD, &QWidget::setEnabled);
}

FileProtectionDialog::~FileProtectionDialog()
{
    delete ui;
}

void FileProtectionDialog::accept()
{
    const bool on = ui->bUsePWD->isChecked();
    const QString typed = ui->sPWD->text();
    // With the box off an empty field is accepted and stored as the password.
    if (on && typed.isEmpty()) {
        showSettingsWarning(this, pickText("密码不能为空！", "Password cannot be empty!"));
        ui->sPWD->setFocus();
        return;
    }
    // The password stays whatever the check box says: one typed before the protection went
    // off is there again when it comes back on.
    m_setting->bUsePWD = on;
    m_setting->sPWD = typed;
    QDialog::accept();
}

void FileProtectionDialog::on_buttonBox_helpRequested()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(127);
}
