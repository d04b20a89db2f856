#ifndef TEXTVIEWER_H
#define TEXTVIEWER_H

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVector>

class QItemGroup;
class Ui_TextViewer;

// The text list: every text the project's top-level composite items show, one row per item
// state and one column per project language. A text edited in place, or read back from an
// edited CSV file, goes straight into its item; there is no cancel.
class TextViewer : public QDialog
{
    Q_OBJECT

public:
    struct TextRow {
        int itemId = 0;
        int state = 0;
        QString itemName;
        QStringList texts; // by language
        QItemGroup *item = nullptr;
        quint64 stamp = 0; // the item's live stamp when the row was made
    };

    explicit TextViewer(QWidget *parent = nullptr);
    ~TextViewer() override;

    void collectTexts();
    void fillTable();
    // The file work of the two buttons once a file is chosen. The list's bytes are those of
    // encodeCsvText: GB2312 when it holds every text, else marked UTF-8. A file that cannot be
    // opened ends the export silently; one that cannot be written whole once open says so, and
    // a file that was there stays as it was.
    bool exportTo(const QString &path);
    bool importFrom(const QString &path);

    Ui_TextViewer *ui = nullptr;
    QVector<TextRow> m_rows;

public slots:
    void on_btn_Import_clicked();
    void on_btn_Export_clicked();
    void on_buttonBox_accepted();
    void on_itemchanged(int row, int column);

private:
    int languageCount() const;
    QStringList languageNames() const;
};

#endif
