#ifndef SYSTEMPROPERTYDIALOG_H
#define SYSTEMPROPERTYDIALOG_H

#include <QDialog>
#include <QString>

class ProjectSysData;
class QGraphicsItem;
class QGraphicsScene;
class Ui_SystemPropertyDialog;

// The panel-wide settings of the open project: panel series, model and display mode, the user
// level passwords with the default level, the highest-authority and upload passwords, the start
// and screen-saver screens, flicker time and beeps. Nothing is written before OK; an OK that
// changes the model or the display mode rescales every screen and window to the new page.
class SystemPropertyDialog : public QDialog
{
    Q_OBJECT

public:
    // The series, by the index a model's USB value gives it.
    static constexpr int kSeriesCount = 3;
    static const char *const kSeries[kSeriesCount];
    // The largest scene coordinate a rescaled item's right or bottom edge may reach.
    static constexpr double kSceneLimit = 1174.0;
    // Top-level items with this tag are moved by an adaptation but keep their size.
    static constexpr int kMoveOnlyTag = 120;

    SystemPropertyDialog(QWidget *parent, ProjectSysData *data);
    ~SystemPropertyDialog() override;

    void accept() override;

    // Runs the adaptation when the model or display-mode selection differs from the one shown
    // at opening.
    void adaptIfChanged();
    // Gives the project the model chosen in the model list and the stored display mode: the
    // model's texts and page size, every screen and window rescaled to the new page, custom
    // keyboards refitted, the start screen's page. A model the catalogue lacks, or one whose
    // size is not two positive numbers, leaves everything as it was.
    void adaptScreensToModel();
    // Moves (or makes) the lock mark of a locked item to the item's top-left corner.
    static void moveLockMark(QGraphicsItem *item, QGraphicsScene *scene);

    // Version note of a model name: the note's index (0..2) or -1 for none. The stored model is
    // tested against three names, a chosen one against six.
    static int versionNoteIndex(const QString &model, bool chosen);

private slots:
    void on_comboBox_HMISeries_currentIndexChanged(int index);
    void on_comboBox_currentIndexChanged(int index);
    void on_buttonBox_helpRequested();

private:
    void showVersionNote(int note);
    // The project's model stays listed even where the catalogue lacks it, so that an OK that
    // touches nothing keeps it.
    void fillModels(const QString &series);

    Ui_SystemPropertyDialog *ui;
    ProjectSysData *m_pSysData;
    bool m_bReady = false;
    int m_nOpenModelIndex = -1;
    // The model shown when opening finished: another series lists other models, so the same
    // index may hold another model.
    QString m_sOpenModelName;
    int m_nOpenDisplayIndex = -1;
};

#endif
