/*
 * Drives the picture library dialog against small galleries that the tests write to disk, and
 * checks the dialog's tree, its page and the files it leaves behind. The galleries lie in
 * "Extern", "ExternAdd" and "Mycustom" under the current directory, and the dialog reads them when
 * it is built, so what a test writes must come before the dialog that should list it. The free
 * helpers write files and read tree and scene back as plain lists and paths. In the first part
 * `play` answers a dialog instead of its event loop, and handlers are called directly. In the
 * second part the same fixture runs on an X server, where `play` runs the real loop and a timer
 * sends clicks and keys into it.
 */
#include "../../../support/realinput.h"
#include "imagelibrarydialog.h"
#include "myqgraphicsscene.h"
#include "qimageshowdlg.h"
#include "qvalueshowdlg.h"
#include "toolsproject.h"
#include "ui_imagelibrarydialog.h"
#include "ui_qimageshowdlg.h"
#include "ui_qvalueshowdlg.h"

#include <QDomDocument>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSvgItem>
#include <QImage>
#include <QMenu>
#include <QTimer>
#include <QPushButton>
#include <QTreeWidget>

#include <unistd.h>

namespace {

// The picture measures 40 by 30, and expected page extents further down repeat that size: placed
// at 600,700 it gives the extent 600,700 40x30. Copies are also compared with these very bytes, so
// a change here must be carried into those rectangles.
const QByteArray kSquareSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
                              "<rect width=\"40\" height=\"30\" fill=\"#36c\"/></svg>\n";

// False when the file cannot be opened or was written short. The && keeps write() from running on
// a file that did not open.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    // QFile creates a file but no folders, so the missing part of the path is made first; callers
    // may name a gallery folder that does not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing or unreadable file gives the same empty array as an empty one, so a comparison with
// known bytes fails for it, while a test for emptiness could not tell the cases apart.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A category folder of SVG pictures placed in a row by its layout file.
void makeCategory(const QString &folder, const QStringList &pictures)
{
    // The layout is built up next to the files it names, and `src` holds the bare file name,
    // relative to the category's folder.
    QByteArray layout = "<layout width=\"700\" height=\"800\">\n";
    for (int i = 0; i < pictures.size(); ++i) {
        writeFile(folder + QLatin1Char('/') + pictures.at(i), kSquareSvg);
        // Places are 60 apart and the pictures 40 wide, so no two overlap: the first lies at x 10,
        // the second at x 70. A point inside one picture therefore never hits another.
        layout += QStringLiteral("  <item src=\"%1\" x=\"%2\" y=\"10\"/>\n").arg(pictures.at(i)).arg(10 + 60 * i).toUtf8();
    }
    // Written for an empty list too: the category then exists with a layout that has no items,
    // which is how the tests get an empty page.
    writeFile(folder + QStringLiteral("/layout.xml"), layout + "</layout>\n");
}

// Direct children only, in the order the tree shows them, so a comparison checks sorting as well
// as content.
QStringList childTexts(QTreeWidgetItem *root)
{
    QStringList texts;
    for (int i = 0; i < root->childCount(); ++i)
        texts << root->child(i)->text(0);
    return texts;
}

// An entry keeps its folder or file path under Qt::UserRole, apart from the text shown; an entry
// without one would appear as an empty string.
QStringList childPaths(QTreeWidgetItem *root)
{
    QStringList paths;
    for (int i = 0; i < root->childCount(); ++i)
        paths << root->child(i)->data(0, Qt::UserRole).toString();
    return paths;
}

// The comparison is exact and respects case. Null means that no such entry exists, which tests
// also use to show that an entry is gone.
QTreeWidgetItem *childNamed(QTreeWidgetItem *root, const QString &text)
{
    for (int i = 0; i < root->childCount(); ++i) {
        if (root->child(i)->text(0) == text)
            return root->child(i);
    }
    return nullptr;
}

// A picture on the page carries its file path as item data under key 32. The result is meant for a
// page with at most one selected picture, since the order of selectedItems() is not defined; no
// selection gives an empty string.
QString selectedPath(ImageLibraryDialog &dialog)
{
    const QList<QGraphicsItem *> selected = dialog.m_scene.selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->data(32).toString();
}

// EXPECT is used because ASSERT needs a function that returns void. After a failure the caller
// goes on with an empty document, whose root element is null and whose attributes read as empty
// strings.
QDomDocument readXml(const QString &path)
{
    QDomDocument document;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    EXPECT_TRUE(document.setContent(&file)) << qPrintable(path);
    return document;
}

// Adds the three gallery places and small pictures to the project fixture, whose `window`, `m_dir`
// and `play` the tests share. Galleries are not made in the set-up, because several tests need to
// start with some of them absent.
class ImageLibraryTest : public ToolsProject
{
protected:
    // Asked anew at each call, so the paths follow the current directory at that moment, which is
    // where the dialog looks for its galleries.
    QString here() const { return QDir::currentPath(); }
    // The path alone; nothing creates the folder here. One test relies on "Mycustom" being absent
    // until a picture is really added.
    QString custom() const { return here() + QStringLiteral("/Mycustom"); }

    // A PNG picture of a known size outside the galleries.
    QString png(const QString &path, QSize size = QSize(20, 10))
    {
        // A new QImage has undefined pixels, hence the fill that follows.
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(200, 30, 30));
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The format is named outright, so the ending of the path does not decide it: "logo.bmp"
        // further down holds PNG data.
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // The two installed galleries and a custom one, small.
    void makeGalleries()
    {
        // The order in which the categories are listed matters to the tests: 仪表 is the first of
        // "Extern" and 其他 the second, which one test reaches as child(0) and child(1), and which
        // decides their English labels.
        makeCategory(here() + u("/Extern/仪表"), {QStringLiteral("m1.svg")});
        makeCategory(here() + u("/Extern/其他"), {QStringLiteral("o1.svg"), QStringLiteral("o2.svg")});
        makeCategory(here() + u("/Extern/空白"), {});
        makeCategory(here() + u("/ExternAdd/一般"), {QStringLiteral("g1.svg")});
        makeCategory(here() + u("/ExternAdd/传感器"), {QStringLiteral("s1.svg")});
        // No layout file is written here: the dialog writes one itself when it shows a custom
        // page.
        writeFile(custom() + QStringLiteral("/Valves/v1.tvg"), kSquareSvg);
    }
};

TEST_F(ImageLibraryTest, TreeListsTheGalleriesInBothLanguages)
{
    // Created out of order and in mixed case, so that the expected Alpha, beta, Gamma shows
    // sorting that ignores case.
    for (const QString &name : {QStringLiteral("beta"), QStringLiteral("Alpha"), QStringLiteral("Gamma")})
        QDir().mkpath(here() + QStringLiteral("/Extern/") + name);
    // With the three above this makes 20 folders, of which the tree shows 15: the last five, x13
    // to x17, must not appear. The zero padding keeps x02 ahead of x10 when sorted as text.
    for (int i = 1; i <= 17; ++i)
        QDir().mkpath(here() + QStringLiteral("/Extern/x%1").arg(i, 2, 10, QLatin1Char('0')));
    // A plain file lying in an installed gallery is no category and must not be listed.
    png(here() + QStringLiteral("/Extern/Start800x480.png"));
    // Three near misses for the custom gallery: the page file "layout.xml" is left out,
    // "Layout.xml" differs in case and counts as a picture, and "logo.tvg" is an ordinary entry.
    for (const char *file : {"layout.xml", "Layout.xml", "logo.tvg"})
        writeFile(custom() + QLatin1Char('/') + QLatin1String(file), kSquareSvg);
    QDir().mkpath(custom() + QStringLiteral("/Valves"));

    QStringList chineseExtern = {QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("Gamma")};
    for (int i = 1; i <= 12; ++i)
        chineseExtern << QStringLiteral("x%1").arg(i, 2, 10, QLatin1Char('0'));
    // The labels go by position, not by folder name: the first folder, Alpha, reads "Meter" and
    // the second, beta, reads "Other". The list has 15 labels, as many as the folders shown.
    const QStringList englishExtern = {"Meter", "Other", "Calibration background", "Light circular button",
                                       "Industrial pipeline", "Shift knob", "Exhaust fan", "Blender", "Num buttons",
                                       "Electric machine", "Computers & Peripherals", "Air-condition", "Tank",
                                       "Caution light", "Valve"};
    struct Case {
        int english;
        QStringList tops;
        QStringList externTexts;
        QStringList buttons; // add file, add folder, background colour
    } cases[] = {
        {0, {u("外部图库"), u("扩展图库"), u("自定义图库")}, chineseExtern,
         {u("添加自定义图库文件"), u("添加自定义图库目录"), u("修改图库底色")}},
        {1, {"External gallery", "Extension gallery", "Custom gallery"}, englishExtern,
         {"Add custom library files", "Add custom gallery directory", "Change gallery colour"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.english);
        // Set before the dialog is built, because the texts are compared right after construction
        // with nothing in between that could refresh them.
        g_bEnglish = c.english;
        ImageLibraryDialog dialog;
        QTreeWidget *tree = dialog.ui->libraryBrowser;
        // Asserted, since the lines below take items 0 to 2 without checking for null.
        ASSERT_EQ(tree->topLevelItemCount(), 3);
        EXPECT_EQ(tree->topLevelItem(0), dialog.m_pExternRoot);
        EXPECT_EQ(tree->topLevelItem(1), dialog.m_pExternAddRoot);
        EXPECT_EQ(tree->topLevelItem(2), dialog.m_pCustomRoot);
        QStringList tops;
        for (int i = 0; i < 3; ++i) {
            tops << tree->topLevelItem(i)->text(0);
            EXPECT_FALSE(tree->topLevelItem(i)->data(0, Qt::UserRole).isValid()) << "top items carry no path";
        }
        EXPECT_EQ(tops, c.tops);
        EXPECT_EQ(QStringList({dialog.ui->pushButton->text(), dialog.ui->addmenu->text(), dialog.ui->changecolor->text()}),
                  c.buttons);
        EXPECT_EQ(childTexts(dialog.m_pExternRoot), c.externTexts);
        // One list of expected paths serves both languages: the English labels replace what is
        // shown, never the folder an entry stands for.
        QStringList externPaths;
        for (const QString &name : chineseExtern)
            externPaths << here() + QStringLiteral("/Extern/") + name;
        EXPECT_EQ(childPaths(dialog.m_pExternRoot), externPaths) << "real folders, '/' and no trailing one";
        EXPECT_EQ(dialog.m_pExternAddRoot->childCount(), 0) << "no folder, an empty gallery";
        // Files and folders are sorted together without regard to case. By character code "Valves"
        // would come before "logo.tvg", as capitals sort before small letters.
        EXPECT_EQ(childTexts(dialog.m_pCustomRoot),
                  QStringList({QStringLiteral("Layout.xml"), QStringLiteral("logo.tvg"), QStringLiteral("Valves")}));
        EXPECT_EQ(childPaths(dialog.m_pCustomRoot).last(), custom() + QStringLiteral("/Valves"));
    }
}

TEST_F(ImageLibraryTest, PickerOpensTheGalleryAndCategoryOfTheCurrentPath)
{
    makeGalleries();
    const QString ext = here() + QStringLiteral("/Extern/");
    const QString add = here() + QStringLiteral("/ExternAdd/");
    // The path selects the gallery first and then the category. A category that is gone falls back
    // to the first one of the same gallery, so "ExternAdd/Renamed" opens 一般; an empty path or one
    // outside the galleries opens the first category of "Extern".
    struct Case {
        QString path;
        QString category;
    } cases[] = {
        {ext + u("其他/o2.svg"), ext + u("其他")},
        {add + u("传感器/s1.svg"), add + u("传感器")},
        {custom() + QStringLiteral("/Valves/v1.tvg"), custom() + QStringLiteral("/Valves")},
        {QString(), ext + u("仪表")},
        {QStringLiteral("/elsewhere/pump.svg"), ext + u("仪表")},
        {ext + QStringLiteral("Renamed/o2.svg"), ext + u("仪表")},
        {add + QStringLiteral("Renamed/s1.svg"), add + u("一般")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.path));
        QString current;
        QString shown;
        // Called in place of the dialog's own loop, with the dialog fully set up. What the test
        // needs is copied out here, while the dialog is at hand, and compared after getImage has
        // returned.
        play = [&](QDialog *d) {
            auto *dialog = static_cast<ImageLibraryDialog *>(d);
            QTreeWidgetItem *item = dialog->ui->libraryBrowser->currentItem();
            // Without a current item the string is left empty, so the comparison below fails with
            // a message instead of the test crashing.
            current = item ? item->data(0, Qt::UserRole).toString() : QString();
            shown = dialog->m_strCurrentDir;
            return int(QDialog::Rejected);
        };
        EXPECT_TRUE(ImageLibraryDialog::getImage(nullptr, c.path).isEmpty()) << "cancelled";
        // The tree's current entry and the folder of the page shown are checked separately, since
        // one could move without the other.
        EXPECT_EQ(current, c.category);
        EXPECT_EQ(shown, c.category);
    }
}

TEST_F(ImageLibraryTest, LastPickIsHighlightedOnItsOwnPageAndOnlyAPickChangesIt)
{
    makeGalleries();
    const QString o2 = here() + u("/Extern/其他/o2.svg");
    // o2 is the second picture of its category, so a highlight on it cannot come from the rule
    // that a page selects its first picture.
    window->m_strLastPicPath = o2;
    QString highlighted;
    QString firstOnOtherPage;
    play = [&](QDialog *d) {
        auto *dialog = static_cast<ImageLibraryDialog *>(d);
        highlighted = selectedPath(*dialog);
        // Away to the other page and back again, all in the same dialog, to see the selection that
        // each page starts with.
        dialog->handleLibraryChanged(dialog->m_pExternRoot->child(0));
        firstOnOtherPage = selectedPath(*dialog);
        // Back on its own page the last pick is selected again rather than o1, the first picture
        // there. That is why OK, pressed without any further choice, returns o2.
        dialog->handleLibraryChanged(dialog->m_pExternRoot->child(1));
        dialog->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        return dialog->result();
    };
    EXPECT_EQ(ImageLibraryDialog::getImage(nullptr, o2), o2);
    EXPECT_EQ(highlighted, o2);
    EXPECT_EQ(firstOnOtherPage, here() + u("/Extern/仪表/m1.svg")) << "another page selects its first picture";
    EXPECT_EQ(window->m_strLastPicPath, o2);

    // OK on an empty page and Cancel after a selection return nothing and keep the last pick.
    window->m_strLastPicPath = here() + u("/Extern/仪表/m1.svg");
    // The stored last pick is now m1 while o2 is handed to getImage, so an unwanted write of
    // either the argument or an empty result would show in the final check.
    play = [&](QDialog *d) {
        auto *dialog = static_cast<ImageLibraryDialog *>(d);
        dialog->handleLibraryChanged(childNamed(dialog->m_pExternRoot, u("空白")));
        dialog->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        return dialog->result();
    };
    EXPECT_EQ(ImageLibraryDialog::getImage(nullptr, o2), QString());
    play = [&](QDialog *d) {
        // Proves that a picture was selected at the moment of Cancel; otherwise the empty result
        // could come from an empty selection.
        EXPECT_FALSE(selectedPath(*static_cast<ImageLibraryDialog *>(d)).isEmpty());
        static_cast<ImageLibraryDialog *>(d)->ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
        return d->result();
    };
    EXPECT_EQ(ImageLibraryDialog::getImage(nullptr, o2), QString());
    EXPECT_EQ(window->m_strLastPicPath, here() + u("/Extern/仪表/m1.svg"));
}

// In English the categories show English labels, which the path of the last pick does not
// hold: the picker opens on the gallery's first category, and a picture the user then chooses
// on another category comes back with its real path.
TEST_F(ImageLibraryTest, InEnglishAPictureChosenFromTheLibraryComesBack)
{
    makeGalleries();
    const QString o2 = here() + u("/Extern/其他/o2.svg");
    const QString s1 = here() + u("/ExternAdd/传感器/s1.svg");
    // The label follows the position within its own gallery, so the second category reads "Other"
    // in "Extern" and "Instrument marks" in "ExternAdd".
    struct Case {
        QString picked;
        QString opened; // the category the picker opens on
        QString label;  // what the user reads on the category of the picture
    } cases[] = {
        {o2, here() + u("/Extern/仪表"), QStringLiteral("Other")},
        {s1, here() + u("/ExternAdd/一般"), QStringLiteral("Instrument marks")},
    };
    g_bEnglish = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.picked));
        QString opened, label;
        play = [&](QDialog *d) {
            auto *dialog = static_cast<ImageLibraryDialog *>(d);
            opened = dialog->m_strCurrentDir;
            // The test is for "ExternAdd" because "Extern" is a part of both gallery names and
            // would match either path.
            QTreeWidgetItem *root = c.picked.contains(QLatin1String("ExternAdd")) ? dialog->m_pExternAddRoot
                                                                                 : dialog->m_pExternRoot;
            // The category is looked up by its stored folder, since in English its text no longer
            // contains the folder's name.
            const QString folder = QFileInfo(c.picked).absolutePath();
            for (int i = 0; i < root->childCount(); ++i)
                if (root->child(i)->data(0, Qt::UserRole).toString() == folder) {
                    label = root->child(i)->text(0);
                    // Going through the tree's current item makes the page change as it does for a
                    // user. It must happen before the loop over the scene, which looks for the
                    // picture on the new page.
                    dialog->ui->libraryBrowser->setCurrentItem(root->child(i));
                }
            // Sets the flag on all items, so the first picture that the page selected by itself is
            // deselected and just the wanted one remains for OK.
            for (QGraphicsItem *item : dialog->m_scene.items())
                item->setSelected(item->data(32).toString() == c.picked);
            dialog->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
            return dialog->result();
        };
        EXPECT_EQ(ImageLibraryDialog::getImage(nullptr, c.picked), c.picked);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(label, c.label);
        // A path put together from the English label would name no file, so the file's existence
        // confirms that the real folder is meant.
        EXPECT_TRUE(QFileInfo::exists(c.picked));
    }
}

// A left double click delivered to the scene at a point of it.
void doubleClickScene(QGraphicsScene *scene, QPointF at)
{
    // Sent straight to the scene, without a view and without the presses and releases that
    // surround a real double click. sendEvent delivers at once, so the effect can be checked on
    // the next line.
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
    event.setScenePos(at);
    event.setButton(Qt::LeftButton);
    event.setButtons(Qt::LeftButton);
    QCoreApplication::sendEvent(scene, &event);
}

TEST_F(ImageLibraryTest, DoubleClickPicksOnlyOverTheCurrentPicture)
{
    makeGalleries();
    ImageLibraryDialog dialog;
    dialog.handleLibraryChanged(childNamed(dialog.m_pExternRoot, u("其他")));
    // A freshly shown page has its first picture, o1, as the current one. Asserted because the
    // pointer is followed below.
    ASSERT_TRUE(dialog.m_scene.m_curItem);
    int accepted = 0;
    QObject::connect(&dialog, &QDialog::accepted, [&] { ++accepted; });
    auto doubleClick = [&](QPointF at) { doubleClickScene(&dialog.m_scene, at); };
    // The pictures lie at 10,10 and 70,10 and measure 40 by 30, so 400,400 is far from both.
    doubleClick(QPointF(400, 400));
    EXPECT_EQ(accepted, 0) << "the background picks nothing";
    // The middle of o1, at 30,25. The count is kept across both double clicks, so 1 also proves
    // that the first one accepted nothing.
    doubleClick(dialog.m_scene.m_curItem->sceneBoundingRect().center());
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(dialog.m_strImagePath, here() + u("/Extern/其他/o1.svg"));

    // Clicking the background keeps the picture selected last.
    dialog.m_scene.clearSelection();
    // An emptied selection is what a click on the background leaves in a scene; the dialog answers
    // by selecting the current picture again.
    EXPECT_EQ(selectedPath(dialog), here() + u("/Extern/其他/o1.svg"));
}

// The page's scene keeps every double click from its items: without a current picture it does
// nothing at all, and over the current picture it only reports the double click.
TEST(PictureLibraryScene, ADoubleClickReachesNoItemOfThePage)
{
    // Counts the double clicks that reach it. If the scene passed the event on to its base class,
    // an item under the pointer would receive it and the count would rise.
    struct Picture : QGraphicsRectItem {
        using QGraphicsRectItem::QGraphicsRectItem;
        void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *) override { ++doubleClicks; }
        int doubleClicks = 0;
    };
    myQGraphicsScene scene;
    EXPECT_EQ(scene.m_curItem, nullptr);
    // The scene owns the item once it is added and deletes it with itself, so the raw pointer
    // needs no delete.
    auto *picture = new Picture(0, 0, 100, 100);
    picture->setFlag(QGraphicsItem::ItemIsSelectable);
    scene.addItem(picture);
    int reported = 0;
    QObject::connect(&scene, &myQGraphicsScene::doubleclick, [&] { ++reported; });
    auto doubleClick = [&](QPointF at) { doubleClickScene(&scene, at); };
    // The point lies on the picture, yet the scene has no current one, so being over an item is
    // not enough to be reported.
    doubleClick(QPointF(50, 50));
    EXPECT_EQ(reported, 0) << "no current picture: nothing happens";
    // Set by hand here; the scene does not take the item under the pointer as its current picture
    // by itself.
    scene.m_curItem = picture;
    doubleClick(QPointF(50, 50));
    EXPECT_EQ(reported, 1);
    doubleClick(QPointF(300, 300));
    EXPECT_EQ(reported, 1) << "beside the current picture nothing is reported";
    // Checked after all three double clicks, thus for the reported one as well as for the two
    // ignored.
    EXPECT_EQ(picture->doubleClicks, 0);
}

TEST_F(ImageLibraryTest, LayoutWriterPlacesFilesOnAGridThatGrowsWithItsRows)
{
    // Five pictures make a row, with columns 120 and rows 90 apart, starting at 10,10. File 49 is
    // in row 9, column 4: x is 10 + 4 * 120 = 490 and y is 10 + 9 * 90 = 820. File 50 opens the
    // eleventh row at y 910, which raises the page height from 800 to 1000.
    struct Case {
        int files;
        int height;
        QVector<QPair<int, QPoint>> places; // file index, grid place
    } cases[] = {
        {0, 800, {}},
        {6, 800, {{0, {10, 10}}, {5, {10, 100}}}},
        {51, 1000, {{0, {10, 10}}, {5, {10, 100}}, {49, {490, 820}}, {50, {10, 910}}}},
    };
    ImageLibraryDialog dialog;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.files);
        const QString folder = here() + QStringLiteral("/grid%1").arg(c.files);
        QDir().mkpath(folder);
        // Two digits in each name make the sorted order equal to the number order, so the file
        // index in the table is also the index of its item.
        for (int i = 0; i < c.files; ++i)
            writeFile(folder + QStringLiteral("/p%1.svg").arg(i, 2, 10, QLatin1Char('0')), kSquareSvg);
        // An older page file is in the folder: it must be replaced as a whole and must not be laid
        // out as a picture.
        writeFile(folder + QStringLiteral("/layout.xml"), "old");
        const QString layout = folder + QStringLiteral("/layout.xml");
        dialog.writeLayoutFile(layout, ImageLibraryDialog::listEntries(folder, QDir::Files), folder);
        const QDomElement root = readXml(layout).documentElement();
        EXPECT_EQ(root.tagName(), QStringLiteral("layout"));
        EXPECT_EQ(root.attribute("width"), QStringLiteral("700"));
        EXPECT_EQ(root.attribute("height").toInt(), c.height);
        const QDomNodeList items = root.elementsByTagName("item");
        ASSERT_EQ(items.size(), c.files) << "layout.xml itself takes no place";
        for (const auto &place : c.places) {
            const QDomElement item = items.at(place.first).toElement();
            EXPECT_EQ(item.attribute("src"), QStringLiteral("p%1.svg").arg(place.first, 2, 10, QLatin1Char('0')));
            EXPECT_EQ(QPoint(item.attribute("x").toInt(), item.attribute("y").toInt()), place.second) << place.first;
        }
        // The file begins directly with its root element. readXml has already parsed it above, so
        // this cannot pass merely because an unreadable file gives an empty array.
        EXPECT_FALSE(readFile(layout).startsWith("<?xml"));
    }

    // Shown as a custom page, the 51st picture lies in its own place on the page.
    for (int i = 0; i < 51; ++i)
        writeFile(custom() + QStringLiteral("/Many/p%1.svg").arg(i, 2, 10, QLatin1Char('0')), kSquareSvg);
    // A second dialog, because the first one was built before the folder "Many" existed and has no
    // entry for it.
    ImageLibraryDialog shown;
    shown.handleLibraryChanged(childNamed(shown.m_pCustomRoot, QStringLiteral("Many")));
    // Read unsorted, since a custom page follows the folder's own order; the 51st picture need not
    // be p50. Showing the page has written "layout.xml" there, hence 52 names for 51 pictures.
    const QStringList many =
        QDir(custom() + QStringLiteral("/Many")).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    ASSERT_EQ(many.size(), 52) << "the pictures and the page file";
    QStringList pictures = many;
    // The page file can stand anywhere in the unsorted list and takes no place in the grid, so it
    // is removed before counting up to index 50.
    pictures.removeAll(QStringLiteral("layout.xml"));
    QGraphicsItem *last = nullptr;
    // The scene's item list is not in page order, so the picture is found by its path. The leading
    // slash makes the whole file name match.
    for (QGraphicsItem *item : shown.m_scene.items()) {
        if (item->data(32).toString().endsWith(QLatin1Char('/') + pictures.at(50)))
            last = item;
    }
    ASSERT_TRUE(last);
    // Index 50 is row 10, column 0, as in the table above. The scene must also reach down to it,
    // or the view could not scroll there.
    EXPECT_EQ(last->pos(), QPointF(10, 910));
    EXPECT_TRUE(shown.m_scene.sceneRect().contains(last->sceneBoundingRect()));
}

// A page whose layout gives it no size spans its own pictures, whichever page was shown before
// it; a page with a size spans that size.
TEST_F(ImageLibraryTest, APageWithoutASizeSpansItsOwnPictures)
{
    // `extent` is the scene rectangle expected once the page is shown: the picture's own rectangle
    // when the layout gives no usable size, otherwise the size from the origin.
    struct Page {
        const char *name;
        const char *size; // the root's size attributes
        QPoint at;        // the one picture's place
        QRectF extent;
    };
    // A size counts as absent when it is missing, when it is zero, and when just a zero width is
    // given. The picture of "Sized" lies at x 900, outside its 700 wide page, and still does not
    // widen it.
    const Page pages[] = {
        {"Z1", "", {600, 700}, {600, 700, 40, 30}},
        {"Z2", " width=\"0\" height=\"0\"", {7, 8}, {7, 8, 40, 30}},
        {"Sized", " width=\"700\" height=\"800\"", {900, 20}, {0, 0, 700, 800}},
        {"Z3", " width=\"0\"", {50, 60}, {50, 60, 40, 30}},
    };
    for (const Page &p : pages) {
        const QString folder = here() + QStringLiteral("/Extern/") + QLatin1String(p.name);
        ASSERT_TRUE(writeFile(folder + QStringLiteral("/a.svg"), kSquareSvg));
        ASSERT_TRUE(writeFile(folder + QStringLiteral("/layout.xml"),
                              QStringLiteral("<layout%1><item src=\"a.svg\" x=\"%2\" y=\"%3\"/></layout>\n")
                                  .arg(QLatin1String(p.size))
                                  .arg(p.at.x())
                                  .arg(p.at.y())
                                  .toUtf8()));
    }
    ImageLibraryDialog dialog;
    // Each page in turn, and the first once more after all the others.
    QList<const Page *> order;
    for (const Page &p : pages)
        order << &p;
    // A QGraphicsScene without a set rectangle grows with its items and never shrinks. Returning
    // to Z1 after the larger and differently placed pages shows that nothing of them is left in
    // its extent.
    order << &pages[0];
    for (const Page *p : std::as_const(order)) {
        SCOPED_TRACE(p->name);
        QTreeWidgetItem *category = childNamed(dialog.m_pExternRoot, QLatin1String(p->name));
        ASSERT_TRUE(category);
        dialog.handleLibraryChanged(category);
        // One item means that the pictures of the page before were taken away, not just covered.
        ASSERT_EQ(dialog.m_scene.items().size(), 1);
        // Compared as text so that a mismatch prints readable numbers, such as "600,700 40x30".
        const auto text = [](const QRectF &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
        };
        EXPECT_EQ(text(dialog.m_scene.sceneRect()), text(p->extent));
    }
}

TEST_F(ImageLibraryTest, ConvertedPicturesAreCopiesOrDrawingsOfTheirMode)
{
    ImageLibraryDialog dialog;
    // Made by the test, as the conversion does not create missing folders; the case with "gone" at
    // the end relies on that.
    QDir().mkpath(custom());
    const QString pics = m_dir.path() + QStringLiteral("/pics");
    // An SVG source is copied byte for byte and an existing copy is kept.
    const QString icon = pics + QStringLiteral("/Icon.SVG");
    writeFile(icon, kSquareSvg);
    // The destination is given with the source's ending, and the file written ends in ".tvg"
    // instead. The capital ".SVG" is still recognised as an SVG source, which is copied and not
    // redrawn.
    EXPECT_TRUE(dialog.generaSvg(icon, custom() + QStringLiteral("/Icon.SVG"), 0));
    EXPECT_EQ(readFile(custom() + QStringLiteral("/Icon.tvg")), kSquareSvg);
    EXPECT_EQ(childTexts(dialog.m_pCustomRoot), QStringList({QStringLiteral("Icon.tvg")}));
    EXPECT_EQ(childPaths(dialog.m_pCustomRoot), QStringList({custom() + QStringLiteral("/Icon.tvg")}));
    // The source is changed first, so that an overwritten copy would differ from the first bytes.
    // The refusal also must not add a second entry to the tree.
    writeFile(icon, "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    EXPECT_FALSE(dialog.generaSvg(icon, custom() + QStringLiteral("/Icon.SVG"), 0));
    EXPECT_EQ(readFile(custom() + QStringLiteral("/Icon.tvg")), kSquareSvg);
    EXPECT_EQ(dialog.m_pCustomRoot->childCount(), 1);

    // A drawing holds the picture stretched to the mode's box, whatever its own size and
    // proportions: 80 by 60 for a folder's pictures, 640 by 480 for a single file.
    struct Case {
        // The mode decides the box and whether an entry is added: mode 1 draws 80 by 60 and adds
        // none, as the folder has an entry of its own, while mode 0 draws 640 by 480 and adds one
        // entry for the picture.
        int mode;
        QString name;
        QSize source;
        QSize size;
        int categoriesAdded;
    } cases[] = {
        {1, QStringLiteral("small.png"), QSize(30, 20), QSize(80, 60), 0},
        {1, QStringLiteral("square.png"), QSize(160, 160), QSize(80, 60), 0},
        {0, QStringLiteral("icon.png"), QSize(80, 80), QSize(640, 480), 1},
        {0, QStringLiteral("large.png"), QSize(30, 20), QSize(640, 480), 1},
        {0, QStringLiteral("wide.png"), QSize(1280, 480), QSize(640, 480), 1},
        {0, QStringLiteral("tall.png"), QSize(800, 1000), QSize(640, 480), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Counted anew for each case, as the dialog is shared and its entries pile up over the
        // loop.
        const int before = dialog.m_pCustomRoot->childCount();
        const QString source = png(pics + QLatin1Char('/') + c.name, c.source);
        const QString tvg = ImageLibraryDialog::tvgPathFor(custom() + QLatin1Char('/') + c.name);
        ASSERT_TRUE(dialog.generaSvg(source, custom() + QLatin1Char('/') + c.name, c.mode));
        const QDomElement root = readXml(tvg).documentElement();
        EXPECT_EQ(root.tagName(), QStringLiteral("svg"));
        // The root carries no size of its own, so the extent of the drawing comes from the image
        // element inside it.
        EXPECT_FALSE(root.hasAttribute("width") || root.hasAttribute("height") || root.hasAttribute("viewBox"));
        EXPECT_EQ(root.firstChildElement("title").text(), tvg);
        EXPECT_EQ(root.firstChildElement("desc").text(),
                  QStringLiteral("An SVG drawing created by the SVG Generator Example provided with Qt."));
        const QDomNodeList images = root.elementsByTagName("image");
        ASSERT_EQ(images.size(), 1);
        const QDomElement image = images.at(0).toElement();
        EXPECT_EQ(QSize(image.attribute("width").toInt(), image.attribute("height").toInt()), c.size);
        // The picture is embedded as PNG data, so the drawing goes on working when the source file
        // is moved or deleted.
        EXPECT_TRUE(image.attribute("xlink:href").startsWith(QLatin1String("data:image/png;base64,")));
        EXPECT_EQ(dialog.m_pCustomRoot->childCount(), before + c.categoriesAdded);
        // The page shows the drawing at that size.
        ImageLibraryDialog shown;
        if (c.mode == 0) {
            // The new dialog has read its tree from disk, so this also shows that the drawing is
            // found again without the entry added above.
            shown.handleLibraryChanged(childNamed(shown.m_pCustomRoot, QFileInfo(tvg).fileName()));
            ASSERT_EQ(shown.m_scene.items().size(), 1);
            EXPECT_EQ(shown.m_scene.items().first()->boundingRect().size().toSize(), c.size);
        }
    }

    // A source that is no readable picture gives a drawing that holds none, and its category;
    // a place that cannot be written gives nothing.
    writeFile(pics + QStringLiteral("/notes.txt"), "not a picture");
    // The first source exists but is no picture, the second does not exist at all; both are
    // treated alike and reported as success.
    for (const char *name : {"notes.txt", "missing.png"}) {
        SCOPED_TRACE(name);
        const int before = dialog.m_pCustomRoot->childCount();
        const QString destination = custom() + QLatin1Char('/') + QLatin1String(name);
        ASSERT_TRUE(dialog.generaSvg(pics + QLatin1Char('/') + QLatin1String(name), destination, 0));
        const QDomElement root = readXml(ImageLibraryDialog::tvgPathFor(destination)).documentElement();
        EXPECT_EQ(root.tagName(), QStringLiteral("svg"));
        EXPECT_EQ(root.elementsByTagName("image").size(), 0);
        EXPECT_EQ(dialog.m_pCustomRoot->childCount(), before + 1);
    }
    const int before = dialog.m_pCustomRoot->childCount();
    // The source was read without trouble in the loop above, so the missing folder "gone" alone
    // makes this fail.
    EXPECT_FALSE(dialog.generaSvg(pics + QStringLiteral("/large.png"), custom() + QStringLiteral("/gone/large.png"), 0));
    EXPECT_EQ(dialog.m_pCustomRoot->childCount(), before);

    // Only the file name is searched for an ending: the dot in the folder "Tanks 2.0" is left
    // alone, and a name without an ending gets ".tvg" appended.
    EXPECT_EQ(ImageLibraryDialog::tvgPathFor(QStringLiteral("/a/Tanks 2.0/README")),
              QStringLiteral("/a/Tanks 2.0/README.tvg"));
}

TEST_F(ImageLibraryTest, AddedFoldersAndFilesAreKeptOnDiskAndDeletedWithTheirEntries)
{
    const QString pics = m_dir.path() + QStringLiteral("/pics");
    // The folder to be added holds a picture to draw, an SVG to copy and a subfolder with one more
    // picture, which must not be taken along.
    png(pics + QStringLiteral("/Valves/a.png"));
    writeFile(pics + QStringLiteral("/Valves/B.svg"), kSquareSvg);
    png(pics + QStringLiteral("/Valves/old/c.png"));
    png(pics + QStringLiteral("/logo.bmp"));
    window->m_sDialogDir = QStringLiteral("/start/");

    ImageLibraryDialog dialog;
    QString asked;
    // The choosers are replaceable functions, so no file dialog opens in the test. An empty string
    // stands for a cancelled choice.
    dialog.chooseFolder = [&](QWidget *, const QString &, const QString &start) {
        asked = start;
        return QString();
    };
    dialog.chooseFile = [&](QWidget *, const QString &, const QString &start, const QString &) {
        asked = start;
        return QString();
    };
    dialog.on_addmenu_clicked();
    dialog.on_pushButton_clicked();
    EXPECT_EQ(asked, QStringLiteral("/start/"));
    EXPECT_EQ(window->m_sDialogDir, QStringLiteral("/start/")) << "cancelled choices change nothing";
    // The root folder is made when something is really added, not when a command is merely
    // started.
    EXPECT_FALSE(QFileInfo::exists(custom()));

    dialog.chooseFolder = [&](QWidget *, const QString &, const QString &) { return pics + QStringLiteral("/Valves"); };
    dialog.on_addmenu_clicked();
    // The folder containing the chosen one is remembered, with a closing slash, and becomes the
    // start of the next choice.
    EXPECT_EQ(window->m_sDialogDir, pics + QLatin1Char('/'));
    // Two entries, a.tvg and B.tvg: the subfolder "old" was neither copied nor flattened into the
    // category.
    EXPECT_EQ(ImageLibraryDialog::listEntries(custom() + QStringLiteral("/Valves"), QDir::AllEntries).size(), 2);
    EXPECT_EQ(readFile(custom() + QStringLiteral("/Valves/B.tvg")), kSquareSvg);
    EXPECT_TRUE(readFile(custom() + QStringLiteral("/Valves/a.tvg")).contains("<image"));
    dialog.chooseFile = [&](QWidget *, const QString &, const QString &, const QString &) {
        return pics + QStringLiteral("/logo.bmp");
    };
    // Set by hand so that the check after the command can see it being cleared.
    dialog.m_bLayoutRebuilt = true;
    dialog.on_pushButton_clicked();
    EXPECT_FALSE(dialog.m_bLayoutRebuilt);
    EXPECT_TRUE(QFileInfo::exists(custom() + QStringLiteral("/logo.tvg")));
    // New entries are appended at the end. A dialog opened later would sort them and show
    // "logo.tvg" first.
    EXPECT_EQ(childTexts(dialog.m_pCustomRoot), QStringList({QStringLiteral("Valves"), QStringLiteral("logo.tvg")}));
    EXPECT_EQ(childPaths(dialog.m_pCustomRoot).first(), custom() + QStringLiteral("/Valves"));

    // The single picture shows as a page of its own; deleting it takes file and entry.
    dialog.handleLibraryChanged(childNamed(dialog.m_pCustomRoot, QStringLiteral("logo.tvg")));
    EXPECT_EQ(selectedPath(dialog), custom() + QStringLiteral("/logo.tvg"));
    // Deleting takes no argument and acts on the page being shown, so handleLibraryChanged has to
    // select the right category before each delete.
    dialog.handleDelFileLibrary();
    EXPECT_FALSE(QFileInfo::exists(custom() + QStringLiteral("/logo.tvg")));
    EXPECT_FALSE(childNamed(dialog.m_pCustomRoot, QStringLiteral("logo.tvg")));

    // A gallery folder goes with its files; "Mycustom" stays while anything lies in it, here the
    // page file that showing the single picture wrote there.
    EXPECT_TRUE(QFileInfo::exists(custom() + QStringLiteral("/layout.xml")));
    dialog.handleLibraryChanged(childNamed(dialog.m_pCustomRoot, QStringLiteral("Valves")));
    EXPECT_EQ(dialog.m_strCustomPath, custom() + QStringLiteral("/Valves"));
    dialog.handleDelFileLibrary();
    EXPECT_EQ(dialog.m_pCustomRoot->childCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(custom() + QStringLiteral("/Valves")));
    EXPECT_TRUE(QFileInfo::exists(custom() + QStringLiteral("/layout.xml")));
    // The deleted pictures must leave the scene too, or one of them could still be selected and
    // picked.
    EXPECT_TRUE(dialog.m_scene.items().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(pics + QStringLiteral("/Valves/a.png"))) << "the sources stay";

    // The last gallery folder of an otherwise empty "Mycustom" takes the root with it, and the
    // next add command makes the root again.
    ASSERT_TRUE(QFile::remove(custom() + QStringLiteral("/layout.xml")));
    // chooseFolder still answers with the "Valves" source folder from above, so the same category
    // is made a second time.
    dialog.on_addmenu_clicked();
    dialog.handleLibraryChanged(childNamed(dialog.m_pCustomRoot, QStringLiteral("Valves")));
    ASSERT_EQ(dialog.m_strCustomPath, custom() + QStringLiteral("/Valves"));
    dialog.handleDelFileLibrary();
    // Unlike the delete before, nothing else is left in "Mycustom" now, so the root folder is
    // removed together with its last category.
    EXPECT_EQ(dialog.m_pCustomRoot->childCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(custom()));
    // chooseFile still answers with logo.bmp, and the command has to make "Mycustom" again before
    // it can write the drawing.
    dialog.on_pushButton_clicked();
    EXPECT_TRUE(QFileInfo::exists(custom() + QStringLiteral("/logo.tvg")));

    // Deleting a single picture removes that file alone, also when it was the last entry.
    dialog.handleLibraryChanged(childNamed(dialog.m_pCustomRoot, QStringLiteral("logo.tvg")));
    dialog.handleDelFileLibrary();
    EXPECT_EQ(dialog.m_pCustomRoot->childCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(custom() + QStringLiteral("/logo.tvg")));
    // Showing the single picture wrote the page file into "Mycustom" itself. It survives the
    // delete, and with it the root folder.
    EXPECT_TRUE(QFileInfo::exists(custom() + QStringLiteral("/layout.xml")));

    // A hidden file in a gallery folder is not deleted, so the folder stays on disk while its
    // entry goes.
    writeFile(custom() + QStringLiteral("/Kept/.notes"), "mine");
    writeFile(custom() + QStringLiteral("/Kept/k.tvg"), kSquareSvg);
    // A new dialog, since "Kept" was written to disk directly and the tree of the first one does
    // not know it.
    ImageLibraryDialog again;
    again.handleLibraryChanged(childNamed(again.m_pCustomRoot, QStringLiteral("Kept")));
    again.handleDelFileLibrary();
    EXPECT_FALSE(childNamed(again.m_pCustomRoot, QStringLiteral("Kept")));
    EXPECT_FALSE(QFileInfo::exists(custom() + QStringLiteral("/Kept/k.tvg")));
    EXPECT_TRUE(QFileInfo::exists(custom() + QStringLiteral("/Kept/.notes")));
}

// The grid of a custom page follows the order in which the folder gives its files, not their
// names.
TEST_F(ImageLibraryTest, ACustomPageLaysItsFilesOutInTheFoldersOwnOrder)
{
    const QString folder = custom() + QStringLiteral("/Mixed");
    // Sixteen names in no alphabetical order, enough that a folder is unlikely to hand them back
    // sorted by chance.
    const QStringList created = {"k", "c", "q", "a", "x", "f", "m", "b", "t", "e", "z", "h", "p", "d", "w", "g"};
    for (const QString &name : created)
        writeFile(folder + QLatin1Char('/') + name + QStringLiteral(".svg"), kSquareSvg);
    // Read before the page is shown, while the folder holds no "layout.xml" that would have to be
    // taken out of the list.
    const QStringList ownOrder = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    QStringList byName = ownOrder;
    byName.sort(Qt::CaseInsensitive);
    // The order depends on the file system. Where it happens to equal the name order, sorting and
    // not sorting look the same, so the test stops instead of passing without having shown
    // anything.
    ASSERT_NE(ownOrder, byName) << "the folder gives its files in name order here; the case shows nothing";

    ImageLibraryDialog dialog;
    dialog.handleLibraryChanged(childNamed(dialog.m_pCustomRoot, QStringLiteral("Mixed")));
    const QDomNodeList items = readXml(folder + QStringLiteral("/layout.xml")).documentElement().elementsByTagName("item");
    QStringList laidOut;
    for (int i = 0; i < items.size(); ++i)
        laidOut << items.at(i).toElement().attribute("src");
    EXPECT_EQ(laidOut, ownOrder);
    EXPECT_EQ(items.at(0).toElement().attribute("x"), QStringLiteral("10"));
    // The sixth picture begins the second row: y is 10 + 90 = 100.
    EXPECT_EQ(items.at(5).toElement().attribute("y"), QStringLiteral("100"));
}

TEST_F(ImageLibraryTest, DeletingNeverFollowsASymbolicLink)
{
    const QString outside = m_dir.path() + QStringLiteral("/outside");
    writeFile(outside + QStringLiteral("/keep.tvg"), kSquareSvg);
    writeFile(outside + QStringLiteral("/alone.tvg"), kSquareSvg);
    QDir().mkpath(custom() + QStringLiteral("/Pumps"));
    writeFile(custom() + QStringLiteral("/Pumps/p.tvg"), kSquareSvg);
    // symlink() takes the target first and the link second, and returns 0 on success. This link
    // makes a whole outside folder appear as a category; the next one puts a link to a single
    // outside file into a real category.
    ASSERT_EQ(::symlink(qPrintable(outside), qPrintable(custom() + QStringLiteral("/Linked"))), 0);
    ASSERT_EQ(::symlink(qPrintable(outside + QStringLiteral("/alone.tvg")),
                        qPrintable(custom() + QStringLiteral("/Pumps/alone.tvg"))),
              0);

    ImageLibraryDialog dialog;
    // A link to a folder is listed like a folder, so a user can open it and delete it.
    ASSERT_EQ(childTexts(dialog.m_pCustomRoot), QStringList({QStringLiteral("Linked"), QStringLiteral("Pumps")}));
    dialog.handleLibraryChanged(childNamed(dialog.m_pCustomRoot, QStringLiteral("Linked")));
    dialog.handleDelFileLibrary();
    // isSymLink() looks at the link itself, whereas exists() would answer for the target.
    EXPECT_FALSE(QFileInfo(custom() + QStringLiteral("/Linked")).isSymLink()) << "the link goes";
    EXPECT_EQ(readFile(outside + QStringLiteral("/keep.tvg")), kSquareSvg) << "its target's files stay";

    dialog.handleLibraryChanged(childNamed(dialog.m_pCustomRoot, QStringLiteral("Pumps")));
    dialog.handleDelFileLibrary();
    // The folder can go only when it is empty, so the link inside it was removed as an entry,
    // while the file it led to is checked next.
    EXPECT_FALSE(QFileInfo::exists(custom() + QStringLiteral("/Pumps")));
    EXPECT_EQ(readFile(outside + QStringLiteral("/alone.tvg")), kSquareSvg);
    EXPECT_TRUE(QFileInfo::exists(outside));
}

// Deleting a gallery folder deletes its files alone: a link to a folder and a link that leads
// nowhere are no files, so they stay, and with them the folder, while its entry goes.
TEST_F(ImageLibraryTest, DeletingAGalleryFolderLeavesWhatIsNoFile)
{
    const QString outside = m_dir.path() + QStringLiteral("/outside");
    writeFile(outside + QStringLiteral("/keep.tvg"), kSquareSvg);
    const QString tanks = custom() + QStringLiteral("/Tanks");
    writeFile(tanks + QStringLiteral("/t.tvg"), kSquareSvg);
    // A link to a folder and, below it, a link whose target was never made. Neither counts as a
    // file, in contrast to the link to an existing file in the test before.
    ASSERT_EQ(::symlink(qPrintable(outside), qPrintable(tanks + QStringLiteral("/more"))), 0);
    ASSERT_EQ(::symlink(qPrintable(m_dir.path() + QStringLiteral("/gone.tvg")), qPrintable(tanks + QStringLiteral("/gone.tvg"))), 0);

    ImageLibraryDialog dialog;
    dialog.handleLibraryChanged(childNamed(dialog.m_pCustomRoot, QStringLiteral("Tanks")));
    // Asserted before the delete, so that nothing is deleted when another page is being shown.
    ASSERT_EQ(dialog.m_strCustomPath, tanks);
    dialog.handleDelFileLibrary();
    EXPECT_FALSE(childNamed(dialog.m_pCustomRoot, QStringLiteral("Tanks")));
    EXPECT_FALSE(QFileInfo::exists(tanks + QStringLiteral("/t.tvg")));
    // isSymLink() is needed for the dangling link as well: exists() follows the link and would
    // report it as missing although it is still there.
    EXPECT_TRUE(QFileInfo(tanks + QStringLiteral("/more")).isSymLink());
    EXPECT_TRUE(QFileInfo(tanks + QStringLiteral("/gone.tvg")).isSymLink());
    EXPECT_TRUE(QFileInfo(tanks).isDir());
    EXPECT_EQ(readFile(outside + QStringLiteral("/keep.tvg")), kSquareSvg);
}

TEST_F(ImageLibraryTest, APickedPictureReachesTheItemPages)
{
    makeGalleries();
    const QString picked = here() + u("/ExternAdd/传感器/s1.svg");
    // With the last pick set, the library opens on that picture's category and has it selected, so
    // pressing OK is enough to choose it.
    window->m_strLastPicPath = picked;
    int opened = 0;
    play = [&](QDialog *d) {
        ++opened;
        // `play` receives whatever dialog the pages open. One of another class is recorded as a
        // failure and rejected, so the pointer is not used as a library.
        auto *dialog = qobject_cast<ImageLibraryDialog *>(d);
        EXPECT_TRUE(dialog);
        if (!dialog)
            return int(QDialog::Rejected);
        EXPECT_EQ(selectedPath(*dialog), picked);
        dialog->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        return dialog->result();
    };

    QImageShowDlg pictures(nullptr, window.get());
    ASSERT_TRUE(pictures.ui->m_SelectLibpushBtn->isEnabled());
    // The click returns after `play` has answered the library, so the results can be read at once.
    pictures.ui->m_SelectLibpushBtn->click();
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(pictures.m_states.at(0).sPath, picked);
    EXPECT_EQ(pictures.m_states.at(0).nSource, 1) << "a library picture";
    // The table shows the bare file name, while the state above keeps the whole path.
    EXPECT_EQ(pictures.ui->m_tableWidget->item(0, 1)->text(), QStringLiteral("s1.svg"));

    QValueShowDlg look;
    QString shown;
    int kind = -1;
    std::unique_ptr<QGraphicsItem> received; // the page's host owns what the page hands it
    // The item arrives as a bare pointer and is taken over at once, so it is freed when the test
    // ends or another one replaces it.
    QObject::connect(&look, &QValueShowDlg::addPicture,
                     [&](QGraphicsItem *item, QPixmap *, const QString &path, EITEM_TYPE k) {
                         received.reset(item);
                         shown = path;
                         kind = k;
                     });
    ASSERT_TRUE(look.ui->m_SelectLibpushBtn->isEnabled());
    look.ui->m_SelectLibpushBtn->click();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(shown, picked);
    EXPECT_EQ(kind, ITEM_SVG);
    // Zero stands for no item received, so a missing signal fails the comparison instead of
    // following a null pointer.
    EXPECT_EQ(received ? received->type() : 0, QGraphicsSvgItem::Type);

    // Cancel leaves the page as it was.
    play = [&](QDialog *) { return int(QDialog::Rejected); };
    // Cleared first, so that a signal sent in spite of the cancel would leave a path here.
    shown.clear();
    look.ui->m_SelectLibpushBtn->click();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(window->m_strLastPicPath, picked);
}


// --- On a real window system ---------------------------------------------------------------------
// Clicks, double clicks and keys as a person gives them: offscreen, neither the double click the
// window system makes of two presses nor the window activation a modal dialog waits for is there.

const char *const kOnXFlag = "TVN_IMAGE_LIBRARY_ON_X";

TEST(ImageLibraryOnX, RealClicksAndKeysOnThePictureLibrary)
{
    // The pattern must match the name of the fixture below, as it selects the tests to run on the
    // server.
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("ImageLibraryRealInput.*"));
}

class ImageLibraryRealInput : public ImageLibraryTest
{
protected:
    void SetUp() override
    {
        ImageLibraryTest::SetUp();
        // The dialog runs its own event loop here, since real clicks and keys reach it only while
        // events are handled. getImage therefore blocks, and whatever acts on the dialog must be
        // started by a timer beforehand.
        play = [](QDialog *dialog) { return dialog->exec(); };
    }

    static bool xdotool(const QStringList &args) { return OwnXServer::xdotool(args); }
    // The point of the page's scene on the screen.
    static QPoint onScreen(ImageLibraryDialog &dialog, QPointF scenePoint)
    {
        QGraphicsView *view = dialog.ui->imageBrowser;
        // mapFromScene gives coordinates of the viewport, not of the view with its frame, so the
        // step to the screen has to start from the viewport.
        return view->viewport()->mapToGlobal(view->mapFromScene(scenePoint));
    }
    // Presses at the point, then waits until the input and all before it has arrived.
    static bool press(const QPoint &at, const QStringList &what)
    {
        // The pointer first goes 7 pixels aside and then to the point, so a real move arrives even
        // if it already stood there: for 100,100 it goes by way of 107,107. The chain stops with
        // false at the first command that fails.
        return xdotool({QStringLiteral("mousemove"), QString::number(at.x() + 7), QString::number(at.y() + 7)})
            && xdotool(QStringList{QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())} + what)
            && keysDelivered();
    }
    // Buttons are numbered as in X: 1 is the left one, 3 the right one.
    static QStringList click(int button) { return {QStringLiteral("click"), QString::number(button)}; }
    static QStringList doubleClick()
    {
        // Two clicks 80 milliseconds apart, close enough to be taken as a double click.
        return {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                QStringLiteral("80"), QStringLiteral("1")};
    }
    // A point of the shown page where no picture lies.
    static QPointF background(ImageLibraryDialog &dialog)
    {
        QGraphicsView *view = dialog.ui->imageBrowser;
        // 20 pixels in from the lower right corner of what is visible. The pictures of these pages
        // lie at the upper left; the check below fails if one covers the point.
        const QPointF p = view->mapToScene(view->viewport()->rect().bottomRight() - QPoint(20, 20));
        EXPECT_FALSE(dialog.m_scene.itemAt(p, QTransform())) << "the page's corner is free";
        return p;
    }
    static QPointF pictureAt(ImageLibraryDialog &dialog, const QString &path)
    {
        for (QGraphicsItem *item : dialog.m_scene.items()) {
            if (item->data(32).toString() == path)
                return item->sceneBoundingRect().center();
        }
        // The failure is recorded but the function goes on, so the caller still gets a point, the
        // scene's origin.
        ADD_FAILURE() << "no picture " << qPrintable(path);
        return QPointF();
    }
    // Runs `work` on the picture library once it is the active modal window.
    static void whenActive(QTimer &watch, const std::function<void(ImageLibraryDialog &)> &work)
    {
        // Looks every 20 milliseconds. `work` is copied into the handler and so outlives this
        // call, but the timer is held by reference and must live until the dialog is closed.
        watch.setInterval(20);
        watch.setSingleShot(false);
        QObject::connect(&watch, &QTimer::timeout, [&watch, work] {
            // With no modal widget the cast gives null. A modal dialog that is not yet the active
            // window is passed over too, since keys sent before that would not reach it.
            auto *dialog = qobject_cast<ImageLibraryDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isActiveWindow())
                return;
            // Stopped before the work starts: the work waits for input while events go on, and a
            // further tick in that time would start it a second time.
            watch.stop();
            work(*dialog);
        });
        watch.start();
    }
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, ImageLibraryRealInput, name)

REAL_INPUT_TEST(ADoubleClickPicksThePictureUnderItAndNeverTheBackground)
{
    makeGalleries();
    const QString o1 = here() + u("/Extern/其他/o1.svg");
    const QString o2 = here() + u("/Extern/其他/o2.svg");
    window->m_strLastPicPath = o1;
    QTimer watch;
    // Shows that the work ran at all. Its checks sit in a timer's handler and would otherwise be
    // skipped without notice.
    bool acted = false;
    whenActive(watch, [&](ImageLibraryDialog &dialog) {
        acted = true;
        EXPECT_EQ(selectedPath(dialog).toStdString(), o1.toStdString()) << "the last pick is highlighted";
        // A double click on the background picks nothing and keeps the picture selected last.
        ASSERT_TRUE(press(onScreen(dialog, background(dialog)), doubleClick()));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(selectedPath(dialog).toStdString(), o1.toStdString());
        // Choosing the gallery's top item keeps the page.
        QTreeWidget *tree = dialog.ui->libraryBrowser;
        // The click lands on the middle of the top item's text row, found through the tree's
        // viewport.
        ASSERT_TRUE(press(tree->viewport()->mapToGlobal(tree->visualItemRect(dialog.m_pExternRoot).center()), click(1)));
        // The tree does move to the top item, but that item carries no path, so the page and its
        // selection stay.
        EXPECT_EQ(tree->currentItem(), dialog.m_pExternRoot);
        EXPECT_EQ(dialog.m_strCurrentDir.toStdString(), (here() + u("/Extern/其他")).toStdString());
        EXPECT_EQ(selectedPath(dialog).toStdString(), o1.toStdString());
        // The second picture double-clicked is the one picked.
        ASSERT_TRUE(press(onScreen(dialog, pictureAt(dialog, o2)), doubleClick()));
    });
    // Blocks until the last double click in the work above accepts the dialog; the work had to be
    // armed before this call.
    const QString picked = ImageLibraryDialog::getImage(window.get(), o1);
    EXPECT_TRUE(acted);
    EXPECT_EQ(picked.toStdString(), o2.toStdString());
    EXPECT_EQ(window->m_strLastPicPath.toStdString(), o2.toStdString());

    // Escape after choosing another picture picks nothing and keeps the last pick.
    QTimer watchAgain;
    // A second timer for the second dialog. o1 is selected by a real click first, so an Escape
    // that took over the selection would show as a changed last pick.
    whenActive(watchAgain, [&](ImageLibraryDialog &dialog) {
        ASSERT_TRUE(press(onScreen(dialog, pictureAt(dialog, o1)), click(1)));
        EXPECT_EQ(selectedPath(dialog).toStdString(), o1.toStdString());
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    });
    EXPECT_EQ(ImageLibraryDialog::getImage(window.get(), o2), QString());
    EXPECT_EQ(window->m_strLastPicPath.toStdString(), o2.toStdString());
}


// The page's picture of that path, scrolled into the view as a person scrolls to it; its middle on
// the screen.
QPoint scrolledTo(ImageLibraryDialog &dialog, const QString &path)
{
    QGraphicsView *view = dialog.ui->imageBrowser;
    for (QGraphicsItem *item : dialog.m_scene.items()) {
        if (item->data(32).toString() != path)
            continue;
        // Scrolling moves the picture within the viewport, so its place is worked out only
        // afterwards.
        view->ensureVisible(item);
        const QPoint local = view->mapFromScene(item->sceneBoundingRect().center());
        EXPECT_TRUE(view->viewport()->rect().contains(local)) << "the picture is in sight";
        return view->viewport()->mapToGlobal(local);
    }
    ADD_FAILURE() << "no picture " << qPrintable(path);
    return QPoint();
}

// The one menu that a right press at `at` shows: its texts, and then the entry `choose` taken with
// a real click, or the menu closed with Escape; empty when no menu showed.
QStringList menuOfRightPress(const QPoint &at, const QString &choose = QString())
{
    QStringList texts;
    bool answered = false;
    QTimer watch;
    watch.setInterval(10);
    // The handler also runs while an open menu handles its own events, and that is how the menu
    // can be answered from inside the call that waits for the press to arrive.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // The menu stays visible for some ticks until the answer reaches it. Without the flag its
        // texts would be collected again and a second click or Escape sent.
        if (answered || !menu || !menu->isVisible())
            return;
        answered = true;
        QAction *chosen = nullptr;
        for (QAction *a : menu->actions()) {
            texts << a->text();
            if (a->text() == choose)
                chosen = a;
        }
        // The entry is clicked at its real place on the screen, so the choice goes through the
        // menu's own handling of the mouse.
        if (chosen) {
            const QPoint p = menu->mapToGlobal(menu->actionGeometry(chosen).center());
            OwnXServer::xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                                 QStringLiteral("click"), QStringLiteral("1")});
        } else {
            OwnXServer::xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        }
    });
    // Started before the right press, so that a menu is seen from the moment it opens.
    watch.start();
    EXPECT_TRUE(OwnXServer::xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                     QStringLiteral("click"), QStringLiteral("3")}));
    EXPECT_TRUE(keysDelivered());
    // Waits for the popup to be gone, so that the caller's next press is not swallowed by a menu
    // still open. With no menu it returns at once and the list stays empty.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 60000)) << "the menu closed";
    return texts;
}

REAL_INPUT_TEST(ARightClickOffersDeleteOnlyOnCustomPages)
{
    makeGalleries();
    ImageLibraryDialog dialog(window.get());
    dialog.ui->libraryBrowser->expandAll();
    const QString o1 = here() + u("/Extern/其他/o1.svg");
    dialog.handleLibraryChanged(childNamed(dialog.m_pExternRoot, u("其他")));
    // The dialog is shown without a loop of its own here, so the test goes on by itself and must
    // first wait for the window to be active.
    ASSERT_TRUE(RealInput::showActive(&dialog));
    const QString o2 = here() + u("/Extern/其他/o2.svg");
    // The press goes to o2 while o1 is selected; a press on o1 could not show whether a right
    // click changes the selection.
    EXPECT_EQ(menuOfRightPress(scrolledTo(dialog, o2)), QStringList()) << "no menu on an installed gallery's page";
    EXPECT_EQ(selectedPath(dialog).toStdString(), o1.toStdString()) << "a right press selects nothing new";

    // On a custom page a right press offers Delete; Escape leaves everything, the entry deletes
    // the category without a question.
    const QString valves = custom() + QStringLiteral("/Valves");
    const QString v1 = valves + QStringLiteral("/v1.tvg");
    dialog.handleLibraryChanged(childNamed(dialog.m_pCustomRoot, QStringLiteral("Valves")));
    ASSERT_EQ(dialog.m_strCurrentDir.toStdString(), valves.toStdString());
    // Presses apart by more than a double click's reach, so that each is a press of its own.
    EXPECT_EQ(menuOfRightPress(scrolledTo(dialog, v1) - QPoint(10, 0)), QStringList({u("删除")}));
    // The first menu was closed with Escape, so the picture must still be on disk and selected.
    EXPECT_TRUE(QFileInfo::exists(v1));
    EXPECT_EQ(selectedPath(dialog).toStdString(), v1.toStdString());
    // The two presses lie 10 to the left and 10 to the right of the middle, 20 apart, and both are
    // still on the picture, which is 40 wide.
    EXPECT_EQ(menuOfRightPress(scrolledTo(dialog, v1) + QPoint(10, 0), u("删除")), QStringList({u("删除")}));
    EXPECT_FALSE(QFileInfo::exists(valves));
    EXPECT_FALSE(childNamed(dialog.m_pCustomRoot, QStringLiteral("Valves")));
    EXPECT_TRUE(dialog.isVisible());
    // Deleting asks nothing and reports nothing, so no box may be left waiting over the library.
    EXPECT_FALSE(QApplication::activeModalWidget()) << "no message";
}

} // namespace
