#ifndef IMAGELIBRARYDIALOG_H
#define IMAGELIBRARYDIALOG_H

#include "myqgraphicsscene.h"

#include <QDialog>
#include <QDir>
#include <QFileInfoList>
#include <QString>
#include <QStringList>

#include <functional>

class QGraphicsSvgItem;
class QTreeWidgetItem;
class Ui_ImageLibraryDialog;

// The picture library, from which item pages take vector pictures. Its pictures lie in three
// galleries beside the program: "Extern" and "ExternAdd", installed with the editor, and the
// user's own "Mycustom". The tree on the left holds one top item per gallery and one child per
// category (a folder of SVG pictures with its "layout.xml"); the right side shows one category's
// page. Item pages reach it through getImage().
class ImageLibraryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ImageLibraryDialog(QWidget *parent = nullptr);
    ~ImageLibraryDialog() override;

    // Opens the library on the gallery and category of currentPath and returns the absolute
    // path of the picked SVG file, or an empty text when nothing was picked.
    static QString getImage(QWidget *parent, const QString &currentPath);

    // The entries of a folder in the library's order: names lower-cased and compared by their
    // UTF-16 code units, equal names in the order the folder gives them; never hidden ones.
    static QFileInfoList listEntries(const QString &folder, QDir::Filters kinds);
    // The name a converted picture takes: the file name's extension replaced by ".tvg".
    static QString tvgPathFor(const QString &destination);

    // Converts source into the custom gallery under destination's name with ".tvg": an SVG
    // source is copied byte for byte (an existing copy is not replaced), anything else is drawn
    // as a picture of 80 by 60 (mode 1) or 640 by 480, an empty drawing when it is no readable
    // picture. Mode 0 adds a category for the result. False when no file was written.
    bool generaSvg(const QString &source, const QString &destination, int mode);
    // Writes a custom page's layout file: one picture for a single-file entry, else every
    // listed file but "layout.xml" on a grid of five columns, as many rows as it takes.
    void writeLayoutFile(const QString &layoutFile, const QFileInfoList &files, const QString &entryPath);

    void accept() override;

    // The file and folder choosers of the add commands; tests replace them.
    std::function<QString(QWidget *parent, const QString &title, const QString &start)> chooseFolder;
    std::function<QString(QWidget *parent, const QString &title, const QString &start, const QString &filter)>
        chooseFile;

    Ui_ImageLibraryDialog *ui = nullptr;
    myQGraphicsScene m_scene;
    QString m_strImagePath;
    QString m_strCurrentDir;
    QGraphicsSvgItem *m_pSelectedImage = nullptr;
    QTreeWidgetItem *m_pExternRoot = nullptr;
    QTreeWidgetItem *m_pExternAddRoot = nullptr;
    QTreeWidgetItem *m_pCustomRoot = nullptr;
    bool m_bLayoutRebuilt = false;
    QString m_strCustomPath;
    int m_nSvgMode = 0;

public slots:
    void handleLibraryChanged(QTreeWidgetItem *item);
    void handleImageSelectionChanged();
    void on_changecolor_clicked();
    void on_addmenu_clicked();
    void on_pushButton_clicked();
    void handleDelFileLibrary();

private:
    void initExternLibrary();
    void initExternAddLibrary();
    void initCustomLibrary();
    QTreeWidgetItem *buildGallery(const QString &folderName, const char *chinese, const char *english,
                                  const QStringList &englishLabels, int maxCategories, bool custom);
    static int findCategoryIndex(QTreeWidgetItem *root, const QString &path);
    void showContextMenu();
    void loadPage(const QString &folder);
    void loadCustomPage(const QString &path);
    void buildPage(const QString &folder, bool centre);
    void emptyPage();
    QString customRootPath() const;
    void appendCustomCategory(const QString &name, const QString &path);
};

#endif
