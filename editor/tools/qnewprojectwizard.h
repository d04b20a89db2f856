#ifndef QNEWPROJECTWIZARD_H
#define QNEWPROJECTWIZARD_H

#include <QString>
#include <QWizardPage>

class Ui_QNewProjectWizard;

// The first page of the new-project wizard: project name and folder, panel series, model and
// screen direction, with the chosen model's parameters. Every change of model or direction is
// written into the project's system parameters at once; the wizard frame reads the page's
// widgets by their object names when the user goes on.
class QNewProjectWizard : public QWizardPage
{
    Q_OBJECT

public:
    explicit QNewProjectWizard(QWidget *parent = nullptr);
    ~QNewProjectWizard() override;

    // Writes the current model's screen size into the system parameters as the catalogue gives
    // it; the stored direction stays as it is.
    void SetScreenSize();
    // Writes the current model and its fixed option defaults into the system parameters.
    void applyModel();

    // A resolution text "width*height": true, with the two numbers, when it is two positive
    // decimal numbers joined by one "*". Any other text gives no screen size (a text without
    // "*" is no square screen): false, and 0 for both.
    static bool splitPixels(const QString &text, int &first, int &second);
    // Why a model whose resolution text splitPixels refuses cannot be used, in the interface
    // language.
    static QString pixelsRefusal(const QString &model, const QString &pixels);

    // The version hint of a model name in the current language, and its background colour.
    static QString versionHint(const QString &model, QColor *background);

    Ui_QNewProjectWizard *ui = nullptr;

public slots:
    // The models of the catalogue listed for a series, in the catalogue's key order. Qt 6 has
    // no text form of currentIndexChanged, so the constructor connects this and the next one.
    void on_HMISeries_currentIndexChanged(const QString &series);
    // Shows the model's parameters and applies it; a name the catalogue lacks changes nothing.
    void on_HMImodel_currentIndexChanged(const QString &model);
    void on_showmodel_currentIndexChanged(int index);
    // Refills the model list for the series shown and selects the second-to-last model. No
    // widget carries its name: only the constructor calls it.
    void on_showmodel_2_currentIndexChanged(const QString &unused);
    void on_newpro_pushButton_clicked();

private:
    void fillModelList(const QString &series);
};

#endif
