#ifndef COMPRESS_H
#define COMPRESS_H

#include <QDialog>
#include <QString>

#include <functional>

class ProjectPacking;
class Ui_Compress;

// Packs the open project into a ".tvr" file of the user's choosing and unpacks such a file into
// an ".xdh" project with its pictures, showing the progress of either. The packing itself is
// the project's, given at construction.
class Compress : public QDialog
{
    Q_OBJECT

public:
    explicit Compress(ProjectPacking *packing, QWidget *parent = nullptr);
    ~Compress() override;

    // Greys out the packing half (no project open).
    void setCompressDisabled(bool disabled);

    // The file choosers; tests put a script here that plays the user's choice (empty: cancel).
    enum Chooser { PackedFileToWrite, PackedFileToRead, ProjectFileToWrite };
    std::function<QString(Chooser which, const QString &title, const QString &folder, const QString &filter)>
        choose_file;

    Ui_Compress *ui = nullptr;

public slots:
    void on_StartUncompress_clicked();
    void on_FilePathBTN_2_clicked();
    void on_FileNameBTN_2_clicked();
    void on_StartCompress_clicked();
    void on_FilePathBTN_clicked();
    void on_close_clicked();
    void SetProgress(int value);
    void SignalGetvalue(int &value);

private:
    void choose(Chooser which, const QString &title, const QString &filter, class QLineEdit *edit);
    // The file-name rule and the folder and file prompts; false when the operation stops.
    bool acceptTarget(const QString &path, const QString &pattern, const QString &suffixText);
    int ask(const QString &title, const QString &text, bool twoButtons);

    ProjectPacking *m_packing;
};

#endif
