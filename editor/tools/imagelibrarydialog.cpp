#include "imagelibrarydialog.h"

#include "colorbutton.h"
#include "dialoghost.h"
#include "language.h"
#include "ui_imagelibrarydialog.h"
#include "userfolders.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsSvgItem>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>

namespace {

// Pictures keep their full path here.
constexpr int kPathKey = 32;
constexpr int kMaxExternCategories = 15;

// The custom page grid: five columns of 120 by 90 cells from (10, 10).
constexpr int kGridColumns = 5;
constexpr int kCellWidth = 120;
constexpr int kCellHeight = 90;
constexpr int kGridOrigin = 10;
constexpr int kPageWidth = 700;
constexpr int kPageHeight = 800;

const char *const kExternLabels[] = {
    "Meter", "Other", "Calibration background", "Light circular button", "Industrial pipeline",
    "Shift knob", "Exhaust fan", "Blender", "Num buttons", "Electric machine",
    "Computers & Peripherals", "Air-condition", "Tank", "Caution light", "Valve",
};

const char *const kExternAddLabels[] = {
    "General manufacturing equipment", "Instrument marks", "Sensor", "Conveyor", "Conveyor sundry",
    "cooling handle", "Refrigeration & Air condition controller", "Fabricating machinery", "Heat treatment",
    "Chemical", "Chemical equipment", "Vessel", "Fundamental figure", "Common keys", "Construction",
    "Breaker", "Shape", "Finished device", "Button", "Control equipment", "Pushbutton",
    "Operation interface", "New draught fan", "Rotary switch", "Heating installation", "Material container",
    "Water & Sewage treatment", "Oil tank", "Pump", "Flowmeter", "Electric machine supplement",
    "electrical equipment", "Wire & cable", "Air-condition", "Air-condition 2", "Symbol", "Simple conveyer",
    "Arrow", "Paper manufacture", "Nature", "Flexible pipe", "Ventilating duct", "Mining", "Boiler",
    "Food production",
};

template <size_t N>
QStringList labelList(const char *const (&labels)[N])
{
    QStringList list;
    for (const char *label : labels)
        list << QString::fromLatin1(label);
    return list;
}

} // namespace

ImageLibraryDialog::ImageLibraryDialog(QWidget *parent) : QDialog(parent), ui(new Ui_ImageLibraryDialog)
{
    ui->setupUi(this);
    // A gallery or category name longer than the tree is wide (English names above all) stays
    // whole: the column takes the longest name and the tree scrolls sideways to it.
    ui->libraryBrowser->header()->setStretchLastSection(false);
    ui->libraryBrowser->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    chooseFolder = [](QWidget *owner, const QString &title, const QString &start) {
        return QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly);
    };
    chooseFile = [](QWidget *owner, const QString &title, const QString &start, const QString &filter) {
        return QFileDialog::getOpenFileName(owner, title, start, filter);
    };
    initExternLibrary();
    initExternAddLibrary();
    initCustomLibrary();
    m_strImagePath = g_userFolders ? g_userFolders->lastPicturePath() : QString();
    ui->imageBrowser->setScene(&m_scene);
    ui->imageBrowser->setInteractive(true);
    // The previous item is not used.
    connect(ui->libraryBrowser, &QTreeWidget::currentItemChanged, this, &ImageLibraryDialog::handleLibraryChanged);
}

ImageLibraryDialog::~ImageLibraryDialog()
{
    // The scene goes before the dialog's base: its own clearing must not reach the handlers.
    disconnect(&m_scene, nullptr, this, nullptr);
    ui->imageBrowser->setScene(nullptr);
    delete ui;
}

// --- Listing -----------------------------------------------------------------------------------

QFileInfoList ImageLibraryDialog::listEntries(const QString &folder, QDir::Filters kinds)
{
    QFileInfoList entries = QDir(folder).entryInfoList(kinds | QDir::NoDotAndDotDot, QDir::Unsorted);
    std::stable_sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.fileName().toLower() < b.fileName().toLower();
    });
    return entries;
}

QString ImageLibraryDialog::tvgPathFor(const QString &destination)
{
    const int slash = destination.lastIndexOf(QLatin1Char('/'));
    const int dot = destination.lastIndexOf(QLatin1Char('.'));
    // Only the file name's own extension goes; dots in folder names stay.
    if (dot > slash)
        return destination.left(dot) + QStringLiteral(".tvg");
    return destination + QStringLiteral(".tvg");
}

QString ImageLibraryDialog::customRootPath() const
{
    return QDir::currentPath() + QStringLiteral("/Mycustom");
}

// --- The gallery tree --------------------------------------------------------------------------

QTreeWidgetItem *ImageLibraryDialog::buildGallery(const QString &folderName, const char *chinese, const char *english,
                                                  const QStringList &englishLabels, int maxCategories, bool custom)
{
    const QString galleryPath = QDir::currentPath() + QLatin1Char('/') + folderName;
    auto *root = new QTreeWidgetItem(ui->libraryBrowser);
    root->setText(0, tr(g_bEnglish ? english : chinese));
    const QDir::Filters kinds = custom ? (QDir::Dirs | QDir::Files) : QDir::Dirs;
    int position = 0;
    for (const QFileInfo &entry : listEntries(galleryPath, kinds)) {
        const QString name = entry.fileName();
        if (custom && name == QLatin1String("layout.xml"))
            continue;
        auto *category = new QTreeWidgetItem(root);
        QString text = name;
        // Labels go by position; folders past the end of the list show their own names.
        if (!custom && g_bEnglish && position < englishLabels.size())
            text = tr(englishLabels.at(position).toLatin1().constData());
        category->setText(0, text);
        category->setData(0, Qt::UserRole, galleryPath + QLatin1Char('/') + name);
        ++position;
        if (maxCategories > 0 && position >= maxCategories)
            break;
    }
    return root;
}

void ImageLibraryDialog::initExternLibrary()
{
    m_pExternRoot = buildGallery(QStringLiteral("Extern"), "外部图库", "External gallery", labelList(kExternLabels),
                                 kMaxExternCategories, false);
}

void ImageLibraryDialog::initExternAddLibrary()
{
    m_pExternAddRoot = buildGallery(QStringLiteral("ExternAdd"), "扩展图库", "Extension gallery",
                                    labelList(kExternAddLabels), 0, false);
    ui->label->setText(g_bEnglish ? tr("Attention:Add gallery  is not to add to the custom gallery which is too "
                                       "small too much,Double-click can delete pictures")
                                  : tr("注意:添加图库太小太大的不建议添加到自定义图库，点击图片右键可以删掉图片"));
    ui->pushButton->setText(g_bEnglish ? tr("Add custom library files") : tr("添加自定义图库文件"));
    ui->addmenu->setText(g_bEnglish ? tr("Add custom gallery directory") : tr("添加自定义图库目录"));
    ui->changecolor->setText(g_bEnglish ? tr("Change gallery colour") : tr("修改图库底色"));
}

void ImageLibraryDialog::initCustomLibrary()
{
    m_pCustomRoot = buildGallery(QStringLiteral("Mycustom"), "自定义图库", "Custom gallery", {}, 0, true);
}

int ImageLibraryDialog::findCategoryIndex(QTreeWidgetItem *root, const QString &path)
{
    for (int i = 0; i < root->childCount(); ++i) {
        if (path.contains(root->child(i)->text(0)))
            return i;
    }
    return 0;
}

// --- Choosing a category and a picture --------------------------------------------------------

void ImageLibraryDialog::handleLibraryChanged(QTreeWidgetItem *item)
{
    if (!item)
        return;
    QTreeWidgetItem *parent = item->parent();
    if (!parent) {
        ui->libraryBrowser->setCurrentItem(item);
        return;
    }
    if (parent != m_pExternRoot && parent != m_pExternAddRoot && parent != m_pCustomRoot)
        return;
    ui->libraryBrowser->setCurrentItem(item);
    item->setSelected(true);
    const QString path = item->data(0, Qt::UserRole).toString();
    if (parent == m_pCustomRoot) {
        m_strCustomPath = path;
        loadCustomPage(path);
    } else {
        loadPage(path);
    }
}

void ImageLibraryDialog::handleImageSelectionChanged()
{
    const QList<QGraphicsItem *> selected = m_scene.selectedItems();
    if (!selected.isEmpty()) {
        m_pSelectedImage = static_cast<QGraphicsSvgItem *>(selected.first());
        m_scene.m_curItem = m_pSelectedImage;
        return;
    }
    if (m_pSelectedImage) {
        // Once a picture was chosen the page keeps one; a right press that emptied the
        // selection offers the menu for it.
        m_pSelectedImage->setSelected(true);
        showContextMenu();
        m_scene.m_curItem = m_pSelectedImage;
        return;
    }
    m_scene.m_curItem = nullptr;
}

void ImageLibraryDialog::showContextMenu()
{
    if (QApplication::mouseButtons() != Qt::RightButton)
        return;
    QTreeWidgetItem *current = ui->libraryBrowser->currentItem();
    if (!current || !m_pCustomRoot || current->parent() != m_pCustomRoot)
        return;
    QMenu menu(this);
    QAction *remove = menu.addAction(tr("删除"));
    connect(remove, &QAction::triggered, this, &ImageLibraryDialog::handleDelFileLibrary);
    menu.exec(QCursor::pos());
}

void ImageLibraryDialog::accept()
{
    const QList<QGraphicsItem *> selected = m_scene.selectedItems();
    if (!selected.isEmpty()) {
        m_strImagePath = selected.first()->data(kPathKey).toString();
        if (g_userFolders)
            g_userFolders->setLastPicturePath(m_strImagePath);
    } else {
        m_strImagePath.clear();
    }
    QDialog::accept();
}

void ImageLibraryDialog::on_changecolor_clicked()
{
    // The dialog starts from black, the colour a new chooser holds.
    QColor chosen;
    if (ColorButton::chooseColor(QColor(Qt::black), &chosen))
        ui->imageBrowser->setStyleSheet(QStringLiteral("background:%1").arg(chosen.name()));
}

QString ImageLibraryDialog::getImage(QWidget *parent, const QString &currentPath)
{
    ImageLibraryDialog dialog(parent);
    dialog.ui->libraryBrowser->expandAll();
    QTreeWidgetItem *root = dialog.m_pExternRoot;
    bool search = true;
    if (currentPath.contains(QLatin1String("Extern")) && !currentPath.contains(QLatin1String("ExternAdd")))
        root = dialog.m_pExternRoot;
    else if (currentPath.contains(QLatin1String("Mycustom")))
        root = dialog.m_pCustomRoot;
    else if (currentPath.contains(QLatin1String("ExternAdd")))
        root = dialog.m_pExternAddRoot;
    else
        search = false;
    if (root && root->childCount() > 0)
        dialog.handleLibraryChanged(root->child(search ? findCategoryIndex(root, currentPath) : 0));
    const int result = runModalDialog(&dialog);
    return result == QDialog::Accepted ? dialog.m_strImagePath : QString();
}

// --- Pages --------------------------------------------------------------------------------------

void ImageLibraryDialog::emptyPage()
{
    m_pSelectedImage = nullptr;
    m_scene.m_curItem = nullptr;
    disconnect(&m_scene, nullptr, this, nullptr);
    ui->imageBrowser->setScene(nullptr);
    m_scene.clear();
}

void ImageLibraryDialog::loadPage(const QString &folder)
{
    if (folder == m_strCurrentDir)
        return;
    buildPage(folder, true);
}

void ImageLibraryDialog::buildPage(const QString &folder, bool centre)
{
    const QString layoutPath = folder + QStringLiteral("/layout.xml");
    QFile file(layoutPath);
    QDomDocument document;
    const bool parsed = file.open(QIODevice::ReadOnly) && document.setContent(&file);
    file.close();
    m_strCurrentDir = folder;
    emptyPage();
    if (!parsed) {
        qDebug().noquote() << tr("无效的layout文件：") + layoutPath;
        return;
    }
    const QDomElement root = document.documentElement();
    const float width = root.attribute(QStringLiteral("width")).toFloat();
    const float height = root.attribute(QStringLiteral("height")).toFloat();
    // A page without a size spans its own pictures, set once they are placed below: the scene's
    // own extent only ever grows, so it would keep the pictures of every page shown before.
    const bool sized = width != 0 || height != 0;
    m_scene.setSceneRect(sized ? QRectF(0, 0, width, height) : QRectF());

    QGraphicsSvgItem *first = nullptr;
    const QDomNodeList items = root.elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.size(); ++i) {
        const QDomElement element = items.at(i).toElement();
        const QString path = folder + QLatin1Char('/') + element.attribute(QStringLiteral("src"));
        auto *picture = new QGraphicsSvgItem(path);
        picture->setPos(element.attribute(QStringLiteral("x")).toFloat(), element.attribute(QStringLiteral("y")).toFloat());
        picture->setFlags(QGraphicsItem::ItemIsSelectable);
        picture->setData(kPathKey, path);
        m_scene.addItem(picture);
        if (path == m_strImagePath)
            m_pSelectedImage = picture;
        if (!first)
            first = picture;
    }
    if (!sized && first)
        m_scene.setSceneRect(m_scene.itemsBoundingRect());
    if (!m_pSelectedImage)
        m_pSelectedImage = first;
    if (m_pSelectedImage)
        m_pSelectedImage->setSelected(true);
    ui->imageBrowser->setScene(&m_scene);
    if (centre && m_pSelectedImage)
        ui->imageBrowser->centerOn(m_pSelectedImage);
    m_scene.m_curItem = m_pSelectedImage;
    connect(&m_scene, &QGraphicsScene::selectionChanged, this, &ImageLibraryDialog::handleImageSelectionChanged);
    connect(&m_scene, &myQGraphicsScene::doubleclick, this, &ImageLibraryDialog::accept);
}

void ImageLibraryDialog::loadCustomPage(const QString &path)
{
    if (path == m_strCurrentDir)
        return;
    const QFileInfo entry(path);
    QString folder;
    if (entry.isDir()) {
        folder = path;
    } else if (entry.isFile()) {
        folder = customRootPath();
        m_bLayoutRebuilt = false;
    } else {
        return;
    }
    // The folder's own order: the grid follows it.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    const QString layoutPath = folder + QStringLiteral("/layout.xml");
    if (!m_bLayoutRebuilt) {
        QFile::remove(layoutPath);
        writeLayoutFile(layoutPath, files, path);
        m_bLayoutRebuilt = true;
    }
    if (QFileInfo::exists(layoutPath))
        buildPage(folder, false);
    else
        writeLayoutFile(layoutPath, files, path);
    showContextMenu();
}

void ImageLibraryDialog::writeLayoutFile(const QString &layoutFile, const QFileInfoList &files, const QString &entryPath)
{
    QStringList names;
    if (QFileInfo(entryPath).isFile()) {
        names << QFileInfo(entryPath).fileName();
    } else {
        for (const QFileInfo &file : files) {
            if (file.fileName() != QLatin1String("layout.xml"))
                names << file.fileName();
        }
    }
    // The rows go on as long as there are files, and the page grows to hold its last row.
    const int rows = (int(names.size()) + kGridColumns - 1) / kGridColumns;
    const int height = std::max(kPageHeight, kGridOrigin + kCellHeight * rows);

    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("layout"));
    root.setAttribute(QStringLiteral("width"), kPageWidth);
    root.setAttribute(QStringLiteral("height"), height);
    document.appendChild(root);
    for (int i = 0; i < names.size(); ++i) {
        QDomElement item = document.createElement(QStringLiteral("item"));
        item.setAttribute(QStringLiteral("src"), names.at(i));
        item.setAttribute(QStringLiteral("x"), kGridOrigin + kCellWidth * (i % kGridColumns));
        item.setAttribute(QStringLiteral("y"), kGridOrigin + kCellHeight * (i / kGridColumns));
        root.appendChild(item);
    }
    QSaveFile file(layoutFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // UTF-8 without a declaration, which is how the reader takes a file without one.
    file.write(document.toByteArray(4));
    if (!file.commit())
        qDebug().noquote() << tr("无效的layout文件：") + layoutFile;
}

// --- The custom gallery -------------------------------------------------------------------------

void ImageLibraryDialog::appendCustomCategory(const QString &name, const QString &path)
{
    if (!m_pCustomRoot)
        return;
    auto *category = new QTreeWidgetItem(m_pCustomRoot);
    category->setText(0, name);
    category->setData(0, Qt::UserRole, path);
}

bool ImageLibraryDialog::generaSvg(const QString &source, const QString &destination, int mode)
{
    const QString sourceName = QFileInfo(source).fileName();
    const int dot = sourceName.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot >= 0 ? sourceName.mid(dot + 1) : QString();
    const QString tvgPath = tvgPathFor(destination);
    if (extension.toUpper() == QLatin1String("SVG")) {
        // An existing copy is kept: QFile::copy never replaces.
        if (!QFile::copy(source, tvgPath))
            return false;
    } else {
        // A source that is no readable picture still gives a drawing, one with nothing in it:
        // the gallery keeps a place for every file it was given.
        QPixmap picture;
        picture.load(source);
        // The picture fills the mode's box, stretched to it: 80 by 60 for a folder's pictures,
        // 640 by 480 for a single one.
        const QSize size = mode == 1 ? QSize(80, 60) : QSize(640, 480);
        QSaveFile out(tvgPath);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        {
            QSvgGenerator generator;
            generator.setOutputDevice(&out);
            generator.setTitle(tvgPath);
            generator.setDescription(tr("An SVG drawing created by the SVG Generator Example provided with Qt."));
            QPainter painter;
            if (!painter.begin(&generator)) {
                out.cancelWriting();
                return false;
            }
            if (!picture.isNull())
                painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
            painter.end();
        }
        // A full disk shows here; the gallery keeps no half-written picture.
        if (!out.commit())
            return false;
    }
    if (mode == 0)
        appendCustomCategory(QFileInfo(tvgPath).fileName(), QFileInfo(tvgPath).absoluteFilePath());
    return true;
}

void ImageLibraryDialog::on_addmenu_clicked()
{
    const QString title = g_bEnglish ? tr("Add custom gallery directory") : tr("选择添加自定义图库目录");
    const QString chosen =
        chooseFolder(this, title, g_userFolders ? g_userFolders->lastFileDir() : QString());
    if (chosen.isEmpty())
        return;
    if (g_userFolders)
        g_userFolders->setLastFileDir(chosen.left(chosen.lastIndexOf(QLatin1Char('/')) + 1));
    const QString filename = QDir::toNativeSeparators(chosen);
    m_nSvgMode = 1;
    qDebug() << "filename" << filename;
    const QString root = customRootPath();
    QDir().mkpath(root);
    const QDir oldDir(filename);
    qDebug() << "oldDir->absolutePath()" << oldDir.absolutePath();
    const QString name = oldDir.dirName();
    const QString gallery = root + QLatin1Char('/') + name + QLatin1Char('/');
    if (!QDir(gallery).exists()) {
        QDir().mkpath(gallery);
        qDebug() << "libdir not exists";
    }
    qDebug() << " dir.fileName()" << name;
    for (const QFileInfo &file : listEntries(oldDir.absolutePath(), QDir::Files)) {
        const QString destination = gallery + file.fileName();
        qDebug() << "name" << file.absoluteFilePath();
        qDebug() << "pathFile" << destination;
        if (generaSvg(file.absoluteFilePath(), destination, m_nSvgMode))
            qDebug() << "generaSvg success";
    }
    appendCustomCategory(name, root + QLatin1Char('/') + name);
}

void ImageLibraryDialog::on_pushButton_clicked()
{
    // "*" rather than "*.*": on this platform "*.*" would hide files without an extension.
    const QString filter = QStringLiteral("Custom File (") + QStringLiteral("*") + QStringLiteral(" )");
    const QString title = g_bEnglish ? tr("Add custom library files") : tr("选择添加自定义图库文件");
    const QString chosen =
        chooseFile(this, title, g_userFolders ? g_userFolders->lastFileDir() : QString(), filter);
    if (chosen.isEmpty())
        return;
    if (g_userFolders)
        g_userFolders->setLastFileDir(chosen.left(chosen.lastIndexOf(QLatin1Char('/')) + 1));
    const QString path = QDir::toNativeSeparators(chosen);
    m_nSvgMode = 0;
    const QString root = customRootPath();
    QDir().mkpath(root);
    const QString destination = QDir(root).absolutePath() + QLatin1Char('/') + QFileInfo(chosen).fileName();
    if (generaSvg(path, destination, m_nSvgMode))
        qDebug() << "generaSvg success";
    m_bLayoutRebuilt = false;
}

void ImageLibraryDialog::handleDelFileLibrary()
{
    const QString path = m_strCustomPath;
    if (path.isEmpty())
        return;
    const QFileInfo entry(path);
    QTreeWidgetItem *current = ui->libraryBrowser->currentItem();
    if (current && current->parent() != m_pCustomRoot)
        current = nullptr;

    // A linked entry goes as a link: its target and the target's files are not the gallery's.
    if (entry.isDir() && !entry.isSymLink()) {
        emptyPage();
        // Files only, no hidden ones; a link among them goes as the link itself.
        const QFileInfoList files = QDir(path).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
        for (const QFileInfo &file : files)
            QFile::remove(file.filePath());
        delete current;
        // Either goes only when nothing is left in it.
        QDir().rmdir(path);
        QDir().rmdir(customRootPath());
        m_bLayoutRebuilt = false;
        return;
    }
    if (!entry.exists() && !entry.isSymLink())
        return;
    if (!QFile::remove(path))
        return;
    emptyPage();
    if (current) {
        current->parent()->removeChild(current);
        delete current;
    }
    m_bLayoutRebuilt = false;
}
