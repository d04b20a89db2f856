#ifndef QNEWPROSTARTSCREEN_H
#define QNEWPROSTARTSCREEN_H

#include <QString>
#include <QWizardPage>

class QGraphicsScene;
class Ui_QNewProStartScreen;

// The last page of the new-project wizard: whether the panel shows a start picture, which one,
// and the start delay. Each choice goes at once into the project's system parameters
// (start-logo flag, picture and time); the wizard builds the start screen from them on Done.
class QNewProStartScreen : public QWizardPage
{
    Q_OBJECT

public:
    explicit QNewProStartScreen(QWidget *parent = nullptr);
    ~QNewProStartScreen() override;

    // The default start picture of a model: the picture folder followed by the model's
    // start-picture name (the folder alone for a model without one).
    QString defaultPicturePath(const QString &model) const;

    Ui_QNewProStartScreen *ui = nullptr;
    QGraphicsScene *m_preview = nullptr;
    QString m_sModelName;
    QString m_sExternDir; // the picture folder "Extern" of the program folder, with a final "/"

public slots:
    void on_radioUnSelete_clicked();
    void on_radioSelect_clicked();
    void on_StartScreen_Picture_Btn_clicked();
    // The model chosen on the project page, sent on every accepted Next.
    void receiveData(QString model);

private:
    void storePath(const QString &path);
    void showPreview(const QString &path);
};

#endif
