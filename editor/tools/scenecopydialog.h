#ifndef SCENECOPYDIALOG_H
#define SCENECOPYDIALOG_H

#include <QDialog>
#include <QString>

class Ui_SceneCopyDialog;

// Asks for the name of a copy of a screen or window and takes only a name a scene may carry:
// not empty, not starting with a blank or a digit, and held by no scene of the project. It
// changes nothing in the project itself.
class SceneCopyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SceneCopyDialog(QWidget *parent = nullptr);
    ~SceneCopyDialog() override;

    // Runs the dialog over parent; the accepted name, or a null text when it was left any
    // other way.
    static QString getSceneName(QWidget *parent);

    void accept() override;

    Ui_SceneCopyDialog *ui = nullptr;
    // The text read at the last OK, kept also when it was refused.
    QString m_sceneName;

private:
    void refuse(const char *message);
};

#endif
