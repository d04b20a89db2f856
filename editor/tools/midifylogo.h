#ifndef MIDIFYLOGO_H
#define MIDIFYLOGO_H

#include <QDialog>

class QGraphicsScene;
class Ui_MidifyLogo;

// Adds, changes or removes the start picture of the open project: whether the panel shows
// one, which picture file (used where it lies, never copied) and the start delay. The dialog
// keeps no copy of the project's values: it loads them from the system parameters when it is
// opened and writes them back only on OK. The main window makes one and reuses it.
class MidifyLogo : public QDialog
{
    Q_OBJECT

public:
    explicit MidifyLogo(QWidget *parent = nullptr);
    ~MidifyLogo() override;

    Ui_MidifyLogo *ui = nullptr;
    QGraphicsScene *m_preview = nullptr;

public slots:
    // Loads the project's start picture settings into the controls; run before each opening.
    void ModifyLogoScreenDlg();
    void on_pushButton_help_clicked();
    void on_pushButton_cancel_clicked();
    void on_pushButton_sure_clicked();
    void on_radioButton_2_clicked();
    void on_radioButton_clicked();
    void on_newscreen_picture_pushButton_clicked();

private:
    void showPreview(const QString &path);
    void setPictureControlsEnabled(bool enabled);
};

// Runs the form's text pass again, after the interface language changed; for code outside this
// folder, where the form's header is not generated.
void retranslateMidifyLogo(MidifyLogo *dialog);

#endif
