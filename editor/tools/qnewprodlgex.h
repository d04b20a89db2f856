#ifndef QNEWPRODLGEX_H
#define QNEWPRODLGEX_H

#include <QDialog>
#include <QString>

class QNewLinkWizard;
class QNewProjectWizard;
class QNewProStartScreen;
class Ui_qNewProDlgEx;

// The new-project wizard: the project page, the link page and the start-screen page shown one
// after another in one fixed-size dialog. Next checks the project page and copies it into the
// project; Done checks the link page, builds the project's first data and its first screen
// (and the start screen when one is wanted) and accepts. Works on the project objects of the
// main window, which the new-project command has just made fresh.
class qNewProDlgEx : public QDialog
{
    Q_OBJECT

public:
    explicit qNewProDlgEx(QWidget *parent = nullptr);
    ~qNewProDlgEx() override;

    // The defaults that Next and Done put back into the system parameters.
    void setDefaultTextStyle();
    void setDefaultLanguage();
    void setDefaultConnection();

    // The project file the first save writes: folder, name and ".xdh".
    QString projectFilePath() const;

    // Cancel, Escape and the window's close button: no project is open and nothing is unsaved.
    void reject() override;

    QNewProjectWizard *m_pProjectPage = nullptr;
    QNewLinkWizard *m_pLinkPage = nullptr;
    QNewProStartScreen *m_pStartPage = nullptr;
    bool m_bOnProjectPage = true;
    bool m_bOnLinkPage = true;
    bool m_bOverwriteConfirmed = false;
    Ui_qNewProDlgEx *form = nullptr;

signals:
    void sendData(QString model);

public slots:
    void on_pushButton_Next_clicked();
    void on_pushButton_Pre_clicked();
    void on_pushButton_Done_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void showPage(int page);
    // True when a file whose name begins with the project name can be made in the folder;
    // nothing that exists there is touched.
    static bool folderTakesFiles(const QString &folder, const QString &name);
};

#endif
