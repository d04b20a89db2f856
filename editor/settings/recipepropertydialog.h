#ifndef RECIPEPROPERTYDIALOG_H
#define RECIPEPROPERTYDIALOG_H

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <functional>

#include "plcaddr.h"

class QMessageBox;
class RecipeInfo;
class Ui_RecipePropertyDialog;
struct RecipeCsvGroup;

// The project's recipe group: its name and description, its shape (elements per recipe,
// recipes, data type) inside the panel's recipe area, the PLC write and read addresses and the
// table of values, one column per recipe. The record is written only by an OK whose checks
// all passed; Export and Import exchange the group with a CSV file.
class RecipePropertyDialog : public QDialog
{
    Q_OBJECT

public:
    RecipePropertyDialog(QWidget *parent, RecipeInfo *recipe, int recipeIndex);
    ~RecipePropertyDialog() override;

    void accept() override;

    // The file dialogs of export and import: (parent, caption, start path, filter) -> the
    // chosen path, empty when cancelled. Tests put their own choice here.
    using FileChooser = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;
    FileChooser chooseSaveFile;
    FileChooser chooseOpenFile;

    // Where the file dialogs start: the user's desktop folder, the home folder without one.
    static QString startFolder();

    Ui_RecipePropertyDialog *ui;

public slots:
    void updateUIStatus();
    void updateAddrRange();
    void updateRecipeTable();
    void updateRecipeLenMaximum();
    void updateRecipeTotalNumMaximum();
    void handleTabChanged(int index);
    void cell_active_changed(int row, int column);
    void handleRecipeHeadNameChanged(const QString &text);
    void handleRecipeDataChanged(const QString &text);
    void handleCopyRecipe();
    void exportCsv();
    void importCsv();
    void on_pushButton_addrBegin_2_clicked();
    void on_pushButton_addrBegin_clicked();
    void on_lanCombox_currentIndexChanged(int index);
    void on_buttonBox_helpRequested();

private:
    void updateDataValidator(int dataType);
    // Puts the working copies of names and values into the table, as far as both reach.
    void fillTableFromCopies();
    // The working copies from the table.
    void takeTableCopies();
    RecipeCsvGroup csvGroup() const;
    void applyCsv(const RecipeCsvGroup &group, int dataType);
    int runImportBox(QMessageBox *box, const QString &text);

    RecipeInfo *m_pRecipeInfo;
    int m_nRecipeIndex;
    PlcAddr m_writeAddr;
    PlcAddr m_readAddr;
    int m_nMaxRecipeWords;
    QVector<QStringList> recipeData;
    QStringList recipeHeadNames;
};

#endif
