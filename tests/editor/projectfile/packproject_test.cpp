// The packed project through the main window and the Compress dialog, on real files: packing
// with the pictures the screens show, unpacking into a project that reads back, the dialog's
// refusals and prompts, the template scenes and the project lookups.

#include <gtest/gtest.h>

#include "compress.h"
#include "datadisplayitem.h"
#include "gifdisplayitem.h"
#include "imageitem.h"
#include "itemdatakey.h"
#include "qitemgroup.h"
#include "mfbtnitem.h"
#include "movetrackitem.h"
#include "qrcodeitem.h"
#include "qrectitem.h"
#include "switchitem.h"
#include "language.h"
#include "languageswitcher.h"
#include "mainwindow.h"
#include "mainwindowbinding.h"
#include "plcaddr.h"
#include "projectfile.h"
#include "projectfixture.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "sysparameter.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"
#include "ui_compress.h"
#include "../compiler/testfolders.h"

#include <QDir>
#include <QGraphicsSvgItem>
#include <QSvgRenderer>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

// Runs each test on a MainWindow whose current folder is a temporary program folder and whose
// dialogs are answered by code. A test queues replies in `answers`, triggers an action, then
// compares `boxes` with the questions and errors a user would have met. The current folder and the
// language flag belong to the whole process, so SetUp and TearDown bracket them.
class PackedProjectWindow : public ::testing::Test
{
protected:
    // The folder and the language are set before the window is built, so whatever its constructor
    // looks up already sees them. The space in "program dir" makes each path in these tests one
    // that contains a space.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        program = dir.path() + QStringLiteral("/program dir");
        ASSERT_TRUE(QDir().mkpath(program));
        // Kept because the current folder is shared by the whole process; TearDown puts it back
        // for the tests that follow.
        oldDir = QDir::currentPath();
        QDir::setCurrent(program);
        g_bEnglish = 0;
        window = std::make_unique<MainWindow>();
        w = window.get();
        // Stands in for running a dialog: the returned number is taken as the dialog's result, so
        // no test waits for a click.
        w->dialog_runner = [this](QDialog *d) {
            if (auto *box = qobject_cast<QMessageBox *>(d)) {
                boxes.append(box->windowTitle() + QLatin1Char('|') + box->text());
                // Answers are used up front first, one per message box. With none queued a box
                // gets Ok, so a test that needs a refusal must queue Cancel before the click.
                return answers.isEmpty() ? int(QMessageBox::Ok) : int(answers.takeFirst());
            }
            // A dialog that is no message box counts as cancelled and leaves no entry in `boxes`.
            return int(QDialog::Rejected);
        };
    }
    void TearDown() override
    {
        // The window goes first, while the current folder is still the program folder and the
        // temporary folder still exists.
        window.reset();
        QDir::setCurrent(oldDir);
    }

    // An open project "demo.xdh" with two screens whose backgrounds are two pictures of the
    // same file name from two folders, and a start picture.
    void openProjectWithPictures()
    {
        // Different colours tell the two files named back.png apart after packing has renamed
        // them.
        ASSERT_TRUE(writePicture(dir.path() + "/art/a/back.png", 40, 30, Qt::red));
        ASSERT_TRUE(writePicture(dir.path() + "/art/b/back.png", 40, 30, Qt::blue));
        ASSERT_TRUE(writePicture(dir.path() + "/art/logo.png", 20, 10, Qt::green));
        // The reset comes before the fields are filled, so it cannot undo the values set below.
        w->resetProject();
        w->m_pSysParameter->model.modelName = QStringLiteral("EK070A");
        w->m_pNewProjectInfo->projectName = QStringLiteral("demo.xdh");
        w->m_pProjectSysData->sUploadPWD = QStringLiteral("secret");
        w->m_pSysParameter->startLogoEnabled = true;
        w->m_pSysParameter->startLogoPicture = dir.path() + "/art/logo.png";
        for (const char *folder : {"a", "b"}) {
            TvnDrawScene *scene = makeScene(0, QStringLiteral("s") + QLatin1String(folder));
            scene->setParent(w); // the window's scenes go with it, and their items with them
            scene->setSceneRect(0, 0, 800, 480);
            scene->m_sPicturePath = dir.path() + "/art/" + QLatin1String(folder) + "/back.png";
            w->m_sceneList.append(scene);
        }
        w->m_bNoProject = false;
        w->m_bProjectOpen = true;
        // Starts as saved so that a test can see whether packing marks the project as changed.
        w->m_bSaved = true;
    }

    // Declared before the window, so the folder on disk outlives it even by the order in which
    // members are destroyed.
    QTemporaryDir dir;
    QString program, oldDir;
    std::unique_ptr<MainWindow> window;
    // The same window as `window`, not owned here; it dangles once TearDown has reset the owner.
    MainWindow *w = nullptr;
    // One "title|text" entry per message box, in the order shown. Tests clear it between steps so
    // that a comparison of the whole list also proves that no further box appeared.
    QStringList boxes;
    QList<QMessageBox::StandardButton> answers;
};

// Goes the whole way round: packs, checks that the open project is untouched, unpacks, then parses
// the unpacked file with the ProjectFile readers rather than through the window.
TEST_F(PackedProjectWindow, PackThenUnpackGivesTheProjectWithItsPictures)
{
    openProjectWithPictures();
    QList<int> progress;
    // Without a context object the lambda is called directly by the emit, so the list is complete
    // when packProject returns.
    QObject::connect(w, &MainWindow::SignalCompressProgress, [&](int v) { progress.append(v); });

    ASSERT_TRUE(w->packProject(program + "/out.tvr"));
    // Only the first two steps and the last are pinned; the number of steps between 10 and 100 may
    // change.
    EXPECT_EQ(progress.first(), 0);
    EXPECT_EQ(progress.at(1), 10);
    EXPECT_EQ(progress.last(), 100);
    // The open project refers to its pictures as before and is still saved.
    EXPECT_EQ(w->m_sceneList.at(0)->m_sPicturePath, dir.path() + "/art/a/back.png");
    EXPECT_EQ(w->m_sceneList.at(1)->m_sPicturePath, dir.path() + "/art/b/back.png");
    EXPECT_EQ(w->m_pSysParameter->startLogoPicture, dir.path() + "/art/logo.png");
    // Packing rewrites paths for the package, yet that must not count as an edit by the user.
    EXPECT_TRUE(w->m_bSaved);
    // The project copy stays in the compile folder: it is what the package holds, rewritten paths
    // and all (read back below from the unpacked file).
    QFile copy(program + "/compile/prj.bin");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // Read now, to be compared byte for byte with the project that comes out of the package.
    const QByteArray copied = copy.readAll();

    // With this folder gone, the pictures found after unpacking must have come out of the package.
    QDir(program + "/resource").removeRecursively();
    // The result is the error text, so an empty string means success and a failure prints its
    // reason in the test output.
    ASSERT_EQ(w->readPackedProject(program + "/out.tvr", program + "/back.xdh"), QString());
    // Both backgrounds are called back.png, so the second gets a number: back.PNG and back_1.PNG.
    // The original folders a and b leave no trace in the names.
    EXPECT_EQ(filesBelow(program + "/Picture"),
              (QStringList{"demo.xdh/back.PNG", "demo.xdh/back_1.PNG", "demo.xdh/logo.PNG"}));

    QFile file(program + "/back.xdh");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), copied);
    // The comparison above read to the end of the file; the parser has to start at the first byte
    // again.
    ASSERT_TRUE(file.seek(0));
    TvnDataStream in(&file);
    QString header;
    qint32 version = 0;
    // The readers must run in file order: header, objects, scenes. The version found in the header
    // is handed to the other two, and the system parameters read second are handed to the scene
    // reader.
    ASSERT_EQ(ProjectFile::readHeader(in, header, version), ProjectFile::ReadResult::Ok);
    SysParameter sys;
    ProjectSysData data;
    ASSERT_EQ(ProjectFile::readObjects(in, version, sys, data), ProjectFile::ReadResult::Ok);
    QVector<TvnDrawScene *> read;
    TvnDrawScene *logo = nullptr;
    ASSERT_EQ(ProjectFile::readScenes(in, version, sys, read, logo), ProjectFile::ReadResult::Ok);
    ASSERT_EQ(read.size(), 2);
    // The path is relative, so it resolves only against the program folder. That is also why the
    // images below can be opened by the paths the scenes hold.
    EXPECT_EQ(sys.startLogoPicture, QStringLiteral("Picture/demo.xdh/logo.PNG"));
    EXPECT_EQ(data.sUploadPWD, QStringLiteral("secret"));
    // Each screen finds its own picture, not the other one of the same name.
    EXPECT_EQ(QImage(read.at(0)->m_sPicturePath).pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(QImage(read.at(1)->m_sPicturePath).pixelColor(5, 5), QColor(Qt::blue));
    // The scenes and the logo scene read here belong to the caller. The logo may still be null,
    // which delete accepts.
    qDeleteAll(read);
    delete logo;
}

// Walks the compress half of the dialog in the order a user meets it: file name check, missing
// folder, existing file. Each stage compares the full list of boxes, so an extra prompt fails as
// well as a missing one.
TEST_F(PackedProjectWindow, DialogRefusesBadNamesAndAsksBeforeItWrites)
{
    openProjectWithPictures();
    Compress dialog(w->services_binding, w);
    EXPECT_TRUE(dialog.ui->groupBox->isEnabled());
    EXPECT_EQ(dialog.ui->progressBar->value(), 0);

    // Each name breaks the rule in its own way: a leading underscore, dot or blank, a suffix in
    // capitals, and a suffix that is not the last one.
    for (const char *name : {"_a.tvr", ".a.tvr", " a.tvr", "a.TVR", "a.tvr.bak"}) {
        // Cleared for each name, so the comparison below means exactly one box per click.
        boxes.clear();
        dialog.ui->EditFileName->setText(program + "/" + QLatin1String(name));
        dialog.ui->StartCompress->click();
        EXPECT_EQ(boxes, QStringList{QString::fromUtf8("文件名不正确|请保存为“.tvr”格式")}) << name;
    }
    // The filter matches anywhere in a path, so a file such as a.tvr.bak would be found here too.
    EXPECT_TRUE(filesBelow(program).filter(".tvr").isEmpty());

    // A missing folder: Cancel leaves everything, Yes creates it and packs.
    boxes.clear();
    // Covers two things at once: a folder that is not there yet and a file name outside Latin
    // letters.
    const QString target = program + QString::fromUtf8("/new/中文.tvr");
    // Typed with the platform's own separators, as a user or a file dialog would enter it, while
    // the checks below use forward slashes.
    dialog.ui->EditFileName->setText(QDir::toNativeSeparators(target));
    answers = {QMessageBox::Cancel};
    dialog.ui->StartCompress->click();
    EXPECT_FALSE(QDir(program + "/new").exists());
    answers = {QMessageBox::Ok};
    dialog.ui->StartCompress->click();
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(dialog.ui->progressBar->value(), 100);
    // One question for each of the two clicks. The second click packed successfully and opened no
    // further box.
    EXPECT_EQ(boxes, (QStringList{QString::fromUtf8("路径不存在|是否创建该路径"),
                                  QString::fromUtf8("路径不存在|是否创建该路径")}));

    // An existing file: Cancel keeps it as it is.
    boxes.clear();
    // Cut to three bytes so that a rewritten package would show by its size alone.
    QFile::resize(target, 3);
    answers = {QMessageBox::Cancel};
    dialog.ui->StartCompress->click();
    EXPECT_EQ(QFileInfo(target).size(), 3);
    EXPECT_EQ(boxes, QStringList{QString::fromUtf8("文件已存在|是否覆盖该文件")});
}

// Checks both directions between window and dialog: a progress signal moves the bar, and a
// question from the window is answered with the bar's value.
TEST_F(PackedProjectWindow, WhileTheDialogPacksTheWindowsProgressMovesItsBarAndAsksItsValue)
{
    openProjectWithPictures();
    Compress dialog(w->services_binding, w);
    // At each step the window reports, the value it would be told is the bar's.
    QList<QPair<int, int>> told;
    QObject::connect(w, &MainWindow::SignalCompressProgress, [&](int) {
        // Stays -1 if nobody answers, a value that cannot be confused with a bar position between
        // 0 and 100.
        int value = -1;
        // The answer comes back through the reference argument, so the receiver has to fill it
        // before the emit returns.
        emit w->SignalGetvalue(value);
        told.append(qMakePair(value, dialog.ui->progressBar->value()));
    });
    dialog.ui->EditFileName->setText(program + "/steps.tvr");
    dialog.ui->StartCompress->click();
    ASSERT_TRUE(QFile::exists(program + "/steps.tvr"));
    // Guards the loop below against passing on an empty or nearly empty list.
    ASSERT_GE(told.size(), 3);
    for (const auto &step : std::as_const(told))
        EXPECT_EQ(step.first, step.second);
    EXPECT_EQ(told.last().second, 100);
    // Once the dialog is done, nothing answers the window.
    int after = -1;
    // The dialog object still exists here; what has ended is its packing, and with it the answer
    // to this signal.
    emit w->SignalGetvalue(after);
    EXPECT_EQ(after, -1);
}

// Three failures in turn: a target that cannot be written, an empty source path, and a package
// whose picture folder is refused.
TEST_F(PackedProjectWindow, DialogSaysSoWhenAPackingOrUnpackingFails)
{
    openProjectWithPictures();
    Compress dialog(w->services_binding, w);
    // A plain file takes the place of the folder. Making "taken/" then fails whatever rights the
    // user running the tests has.
    QFile blocker(program + "/taken");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The folder is a file: it cannot be made, and the packed file cannot be written.
    dialog.ui->EditFileName->setText(program + "/taken/a.tvr");
    // Answers the question about the missing folder. The error box after it finds the queue empty
    // and gets the default Ok.
    answers = {QMessageBox::Ok};
    dialog.ui->StartCompress->click();
    // The first box asks whether to create the folder, the second reports that the packed file
    // could not be written.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes.at(1).contains(QString::fromUtf8("无法写入压缩文件"))) << boxes.at(1).toStdString();

    boxes.clear();
    // An empty path gets the same message as a file that does not exist.
    dialog.ui->EditFilePath_2->setText(QString());
    dialog.ui->StartUncompress->click();
    EXPECT_EQ(boxes, QStringList{QString::fromUtf8("文件不存在|请检查路径是否正确")});

    // A packed file that names a picture folder outside "Picture".
    QByteArray payload;
    {
        // The payload is written by hand in the package's order: begin marker, project bytes, end
        // marker, picture folder, number of pictures, then a name and the bytes for each picture.
        // The inner braces end the stream before the payload is compressed.
        TvnDataStream out(&payload, QIODevice::WriteOnly);
        out << QStringLiteral("begin save project") << QByteArray("prj") << QStringLiteral("end save project")
            << QStringLiteral("Picture/..") << qint32(1) << QStringLiteral("resource/evil.png") << QByteArray("x");
    }
    QFile hostile(program + "/hostile.tvr");
    ASSERT_TRUE(hostile.open(QIODevice::WriteOnly));
    // A packed file is this payload compressed as one block, which is what the unpacking expects
    // to read.
    hostile.write(qCompress(payload, 5));
    hostile.close();
    boxes.clear();
    dialog.ui->EditFilePath_2->setText(program + "/hostile.tvr");
    dialog.ui->EditFileName_2->setText(program + "/h.xdh");
    dialog.ui->StartUncompress->click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.at(0).contains(QStringLiteral("Picture"))) << boxes.at(0).toStdString();
    // The project part comes first in the payload and is already written when the picture folder
    // is refused, so the project file exists although an error was shown.
    EXPECT_TRUE(QFile::exists(program + "/h.xdh"));
    // "Picture/.." joined with evil.png would resolve to the program folder itself, so that is
    // where a stray file would turn up.
    EXPECT_FALSE(QFile::exists(program + "/evil.png"));
    // The bar runs to its end after a failed unpacking as well; a full bar is no sign of success.
    EXPECT_EQ(dialog.ui->progressBar->value(), 100);
}

TEST_F(PackedProjectWindow, WithoutAProjectOnlyUnpackingIsOffered)
{
    Compress dialog(w->services_binding, w);
    // The window is fresh and has no project, so its flag is true here and only the packing half
    // is switched off.
    dialog.setCompressDisabled(w->m_bNoProject);
    EXPECT_FALSE(dialog.ui->groupBox->isEnabled());
    EXPECT_TRUE(dialog.ui->groupBox_2->isEnabled());
    // The menu entry must stay usable without a project, since the dialog behind it still unpacks.
    EXPECT_TRUE(w->findChild<QAction *>("actionCompress")->isEnabled());
}

TEST_F(PackedProjectWindow, TheEnglishInterfaceShowsTheDialogInEnglish)
{
    g_bEnglish = 1;
    // Sets the texts to English beyond the flag alone. Both steps come before the dialog is built,
    // because its captions are checked right after construction.
    LanguageSwitcher().applyEnglish();
    {
        // Lives in its own block so that it is gone before the interface is switched back to
        // Chinese.
        Compress dialog(w->services_binding, w);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Compress/UnCompress"));
        EXPECT_EQ(dialog.ui->StartCompress->text(), QStringLiteral("Start Compress"));
        EXPECT_EQ(dialog.ui->groupBox_2->title(), QStringLiteral("Unzip the files"));
        dialog.ui->EditFileName->setText(program + "/a.TVR");
        // The refusal of a bad name has to follow the language too, not just the captions of the
        // dialog.
        dialog.ui->StartCompress->click();
        EXPECT_EQ(boxes, QStringList{QStringLiteral("File Name Error|Please save as.tvrFormat")});
    }
    // The language is shared by the whole process. The checks above are EXPECTs, which do not
    // leave the test, so this line is reached even when one of them fails.
    LanguageSwitcher().applyChinese();
    g_bEnglish = 0;
}

TEST_F(PackedProjectWindow, TemplateScenesLoadOnceAndStopAtTheEndOfTheirFile)
{
    QFile file(program + "/android_new.tz");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    {
        TvnDataStream out(&file);
        // The count claims a million scenes while three follow. A loader that trusted it would go
        // on past the end of the data.
        out << qint32(1000000); // far more than the file holds
        for (int i = 0; i < 3; ++i) {
            // Needed only while it is written; the loaded scenes are new objects owned by the
            // window.
            std::unique_ptr<TvnDrawScene> scene(makeScene(0, QStringLiteral("t%1").arg(i)));
            TvnDrawScene::saveScene(out, scene.get());
        }
    }
    // Closed before loading so that the buffered bytes are on disk.
    file.close();
    // Loading leaves a filled list alone, as the end of this test shows, so scenes the window
    // already holds have to go first.
    qDeleteAll(w->m_templateScenes);
    w->m_templateScenes.clear();
    w->loadTemplateScenes();
    ASSERT_EQ(w->m_templateScenes.size(), 3);
    for (TvnDrawScene *scene : std::as_const(w->m_templateScenes)) {
        // Page size and copy flag are given by the loader to each scene, whatever the file's
        // scenes were made with.
        EXPECT_EQ(scene->m_pageRect, QRectF(0, 0, 618, 1000));
        EXPECT_FALSE(scene->m_bCtrlDragCopy);
        EXPECT_EQ(scene->TopItems().size(), 1);
    }
    EXPECT_EQ(w->m_templateScenes.at(2)->m_sName, QStringLiteral("t2"));
    TvnDrawScene *first = w->m_templateScenes.first();
    // The second call must keep the list: the count alone would also fit a reload, the unchanged
    // first pointer shows that the scenes are the same objects.
    w->loadTemplateScenes();
    EXPECT_EQ(w->m_templateScenes.size(), 3);
    EXPECT_EQ(w->m_templateScenes.first(), first);
}

TEST_F(PackedProjectWindow, DefaultAddressesAndDriverLookup)
{
    // False asks for a word address, which gets a filled record. True gives a record with nothing
    // set, so a caller cannot take the bit default from it.
    const PlcAddr word = w->getDefaultAddr(false);
    EXPECT_EQ(word.nLinkNo, 0);
    EXPECT_EQ(word.sRegister, QStringLiteral("LW"));
    EXPECT_EQ(word.sText, QStringLiteral("LW0"));
    EXPECT_EQ(word.sNumber, QStringLiteral("0"));
    EXPECT_EQ(word.nLength, 1);
    // Only the register and the text name the word: register index, station and kind stay
    // those of a new record.
    EXPECT_EQ(word.nRegIndex, 0);
    EXPECT_EQ(word.nStation, 0);
    EXPECT_EQ(word.nAddrType, 0);
    EXPECT_TRUE(word.sLinkName.isEmpty());
    EXPECT_TRUE(w->getDefaultAddr(true) == PlcAddr());
    // The text lookup does know both defaults: 0 gives LB0, 1 gives LW0. Any other index, such as
    // 2 or -1, gives a null string rather than a fallback.
    EXPECT_EQ(w->getDefaultAddrText(0), QStringLiteral("LB0"));
    EXPECT_EQ(w->getDefaultAddrText(1), QStringLiteral("LW0"));
    EXPECT_TRUE(w->getDefaultAddrText(2).isNull());
    EXPECT_TRUE(w->getDefaultAddrText(-1).isNull());

    SerialDriverInfo a, b;
    a.DriverFile = QStringLiteral("one");
    b.DriverFile = QStringLiteral("two");
    b.DefaultStation = 7;
    // Both entries carry the maker name "M" and only the second holds driver "two". A search that
    // stopped at the first matching maker would miss it.
    w->m_serialDriverCatalog = {SerialMakerEntry{QStringLiteral("M"), {a}}, SerialMakerEntry{QStringLiteral("M"), {b}}};
    SerialDriverInfo found;
    ASSERT_TRUE(w->findSerialDriver(found, QStringLiteral("M"), QStringLiteral("two")));
    EXPECT_EQ(found.DefaultStation, 7);
    // Changed from 7 to 3 so that a failed search that still wrote to its output would be noticed.
    found.DefaultStation = 3;
    // Maker names are compared with case: "m" does not find "M", and the caller's record stays as
    // it was.
    EXPECT_FALSE(w->findSerialDriver(found, QStringLiteral("m"), QStringLiteral("two")));
    EXPECT_EQ(found.DefaultStation, 3);
}

TEST_F(PackedProjectWindow, PanelFontListAndNamedMapLists)
{
    // The test makes the folder itself; the font list is then expected inside it as "fontdir".
    ASSERT_TRUE(QDir().mkpath(program + "/Fonts"));
    QByteArray payload;
    {
        // The same bytes go two ways, into the file on disk and into this payload; both are
        // compared below.
        TvnDataStream out(&payload, QIODevice::WriteOnly);
        w->writePanelFontDir({"simsun", QString::fromUtf8("黑体")}, out);
    }
    QFile fonts(program + "/Fonts/fontdir");
    ASSERT_TRUE(fonts.open(QIODevice::ReadOnly));
    const QByteArray lines = fonts.readAll();
    EXPECT_TRUE(lines.startsWith("simsun simsun.ttf FT n 50 0 su\n"));
    // Two fonts give two lines, each with its own line feed, the last one included.
    EXPECT_EQ(lines.count('\n'), 2);
    // Written as text on Windows the line ends would gain a carriage return; the list must have
    // bare line feeds on each platform.
    EXPECT_FALSE(lines.contains('\r'));
    TvnDataStream in(payload);
    QString begin, end;
    QByteArray bytes;
    in >> begin >> bytes >> end;
    // The list is framed by the same two markers that frame the project inside a package.
    EXPECT_EQ(begin, QStringLiteral("begin save project"));
    EXPECT_EQ(bytes, lines);
    EXPECT_EQ(end, QStringLiteral("end save project"));

    QMap<QString, QVariant> one{{"a", 1}}, two{{"b", 2}};
    w->setNamedMapList("first", {one});
    w->setNamedMapList("second", {one});
    // Setting a list under a known name replaces it where it stands: "first" keeps position 0 and
    // now holds two maps, and no third entry is added.
    w->setNamedMapList("first", {two, two});
    ASSERT_EQ(w->m_namedMapLists.size(), 2);
    EXPECT_EQ(w->m_namedMapLists.at(0).first, QStringLiteral("first"));
    EXPECT_EQ(w->m_namedMapLists.at(0).second.size(), 2);
    EXPECT_EQ(w->m_namedMapLists.at(0).second.at(0), two);
}

// Every item family that shows a picture from a file takes it into the package: the package
// carries the files, the packed project names them by their packed names, and the open
// project keeps its own references. A shipped library picture stays a reference; a GIF file
// travels byte for byte, also one that this editor's reader cannot decode.
TEST_F(PackedProjectWindow, EveryPictureFileAnItemShowsTravelsInThePackage)
{
    openProjectWithPictures();
    const QString art = dir.path() + "/art/items/";
    for (const char *name : {"track", "qr", "switch", "image", "button", "value"})
        ASSERT_TRUE(writePicture(art + name + ".png", 30, 20, Qt::darkCyan));
    // What makes this a library picture is the folder name Extern in its path, even though the
    // folder lies outside the program folder.
    ASSERT_TRUE(writePicture(dir.path() + "/art/Extern/library.png", 30, 20, Qt::yellow));
    // A one-pixel GIF picture, and the same GIF cut short.
    const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00"
                         "\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
                         43);
    // The data holds zero bytes, hence its explicit length of 43. The cut file keeps the first 20
    // of them and is no longer a complete picture.
    for (const auto &[name, bytes] : {std::pair<const char *, QByteArray>{"anim.gif", gif},
                                      std::pair<const char *, QByteArray>{"cut.gif", gif.left(20)}}) {
        QFile file(art + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    TvnDrawScene *scene = w->m_sceneList.first();
    // Gives an item made without its default look a 30 by 20 rectangle, so that it has an extent
    // on the screen.
    auto frame = [](QItemGroup *item) { item->addToGroup(new QRectItem(QRectF(0, 0, 30, 20), nullptr)); };

    auto *track = new moveTrackItem;
    track->initDefaultLook();
    // A changed copy of the settings, so the new picture takes effect only through setTrackPara;
    // the QR code below works the same way.
    MoveTrackPara trackPara = track->trackPara();
    trackPara.picture.nPicType = 0;
    trackPara.picture.sPicPath = art + "track.png";
    track->setTrackPara(trackPara);
    auto *qr = new QRcodeItem;
    qr->initDefaultLook();
    QRcodePara qrPara = qr->qrPara();
    qrPara.picture.nPicType = 0;
    qrPara.picture.sPicPath = art + "qr.png";
    qr->setQRcodePara(qrPara);
    auto *button = new SwitchItem;
    frame(button);
    // Two states, one with a picture of the user's own and one from the library: the choice
    // between copying and referring is made per state, not per item.
    button->m_pictures = {SwitchStatePicture{0, art + "switch.png", 0, 0, QColor()}, SwitchStatePicture{0, dir.path() + "/art/Extern/library.png", 0, 0, QColor()}};
    auto *image = new ImageItem;
    frame(image);
    image->m_states = {StatePicture{QStringLiteral("image.png"), art + "image.png", 0}};
    auto *animation = new QStaticPictureItem;
    frame(animation);
    animation->m_sGifPath = art + "anim.gif";
    auto *cut = new QStaticPictureItem;
    frame(cut);
    cut->m_sGifPath = art + "cut.gif";
    auto *multi = new MfBtnItem;
    frame(multi);
    StatePictureRecord state;
    state.pictureKind = 0;
    state.picturePath = art + "button.png";
    multi->m_pics = {state};
    auto *value = new DataDisplayItem;
    frame(value);
    value->nPicType = 0;
    value->m_numeric.sPicPath = art + "value.png";
    int id = 10;
    for (QVisableItem *item : std::initializer_list<QVisableItem *>{track, qr, button, image, animation, cut, multi, value})
        scene->addItemEx(item, id++);

    ASSERT_TRUE(w->packProject(program + "/out.tvr"));
    // The open project refers to its own files as before.
    EXPECT_EQ(track->trackPara().picture.sPicPath, art + "track.png");
    EXPECT_EQ(qr->qrPara().picture.sPicPath, art + "qr.png");
    EXPECT_EQ(button->m_pictures.at(0).sPath, art + "switch.png");
    EXPECT_EQ(image->m_states.at(0).sPath, art + "image.png");
    EXPECT_EQ(animation->m_sGifPath, art + "anim.gif");
    EXPECT_EQ(cut->m_sGifPath, art + "cut.gif");
    EXPECT_EQ(multi->m_pics.at(0).picturePath, art + "button.png");
    EXPECT_EQ(value->m_numeric.sPicPath, art + "value.png");
    EXPECT_TRUE(w->m_bSaved);

    QDir(program + "/resource").removeRecursively();
    ASSERT_EQ(w->readPackedProject(program + "/out.tvr", program + "/back.xdh"), QString());
    // Eleven files: eight from the items and three from the fixture's backgrounds and start
    // picture. The library picture is missing on purpose. PNG copies get a suffix in capitals, GIF
    // copies keep theirs.
    const QStringList packed{"demo.xdh/anim.gif",  "demo.xdh/back.PNG",   "demo.xdh/back_1.PNG", "demo.xdh/button.PNG", "demo.xdh/cut.gif",
                             "demo.xdh/image.PNG", "demo.xdh/logo.PNG",   "demo.xdh/qr.PNG",     "demo.xdh/switch.PNG",
                             "demo.xdh/track.PNG", "demo.xdh/value.PNG"};
    EXPECT_EQ(filesBelow(program + "/Picture"), packed);
    EXPECT_EQ(readFile(program + "/Picture/demo.xdh/anim.gif"), gif);
    // Even the damaged file arrives with its 20 bytes, so packing a GIF does not go through
    // decoding it.
    EXPECT_EQ(readFile(program + "/Picture/demo.xdh/cut.gif"), gif.left(20));

    // The unpacked project names every packed picture by its packed name, and the library
    // picture by its own path.
    QFile back(program + "/back.xdh");
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    const QByteArray project = back.readAll();
    // Searches the raw project bytes, so a path is found wherever an item stores it. QDataStream
    // writes strings as UTF-16 with the high byte first: "P" becomes 00 50.
    const auto stored = [&project](const QString &text) {
        QByteArray utf16;
        for (QChar c : text)
            utf16 += char(c.unicode() >> 8), utf16 += char(c.unicode() & 0xFF);
        return project.contains(utf16);
    };
    const std::pair<const char *, const char *> copies[] = {
        {"track.PNG", "track.png"},   {"qr.PNG", "qr.png"},         {"switch.PNG", "switch.png"}, {"image.PNG", "image.png"},
        {"anim.gif", "anim.gif"},     {"button.PNG", "button.png"}, {"value.PNG", "value.png"},
        {"cut.gif", "cut.gif"},
    };
    for (const auto &[copy, source] : copies) {
        EXPECT_TRUE(stored(QStringLiteral("Picture/demo.xdh/") + QLatin1String(copy))) << copy;
        // The absence matters as much as the copy's name: a path of this machine left in the
        // project would lead nowhere on another one.
        EXPECT_FALSE(stored(art + QLatin1String(source))) << source;
    }
    EXPECT_TRUE(stored(dir.path() + "/art/Extern/library.png"));
}

// The walk of one packing over composites: tagged groups are entered (an inner one too), other
// children passed over; one file shown three times is one copy under one name; a library
// picture of a switch stays, while a GIF display's library picture travels; a file that is gone
// and a picture of another kind keep their references; afterwards every reference is as before.
TEST_F(PackedProjectWindow, TheItemWalkEntersTaggedGroupsAndPutsEveryReferenceBack)
{
    openProjectWithPictures();
    const QString art = dir.path() + "/art/walk/";
    ASSERT_TRUE(writePicture(art + "state.png", 30, 20, Qt::darkCyan));
    ASSERT_TRUE(writePicture(art + "inner.png", 30, 20, Qt::darkRed));
    ASSERT_TRUE(writePicture(art + "Extern/lib.png", 30, 20, Qt::yellow));
    ASSERT_TRUE(writePicture(art + "kind2.png", 30, 20, Qt::yellow));
    {
        QFile gif(art + "Extern/anim.gif");
        ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
        gif.write(QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00"
                             "\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
                             43));
    }
    const QString gone = art + "gone.png";
    auto frame = [](QItemGroup *item) { item->addToGroup(new QRectItem(QRectF(0, 0, 30, 20), nullptr)); };

    // Builds a group holding a switch, a bare shape, a tagged inner group with an image, and an
    // untagged group with another image.
    auto *outer = new QItemGroup;
    outer->setData(ItemTagKey, 199);
    auto *button = new SwitchItem;
    frame(button);
    // Five states for five cases: the same file twice, the same file under another picture kind, a
    // library picture, and a file that does not exist.
    button->m_pictures = {SwitchStatePicture{0, art + "state.png", 0, 0, QColor()},
                          SwitchStatePicture{0, art + "state.png", 0, 0, QColor()},
                          SwitchStatePicture{1, art + "state.png", 0, 0, QColor()},
                          SwitchStatePicture{0, art + "Extern/lib.png", 0, 0, QColor()},
                          SwitchStatePicture{0, gone, 0, 0, QColor()}};
    auto *shape = new QRectItem(QRectF(0, 0, 5, 5), nullptr);
    auto *inner = new QItemGroup;
    inner->setData(ItemTagKey, 199);
    auto *image = new ImageItem;
    frame(image);
    image->m_states = {StatePicture{QStringLiteral("inner.png"), art + "inner.png", 0}};
    inner->addToGroup(image);
    auto *untagged = new QItemGroup; // a group of tag 0 is no walked group
    auto *hidden = new ImageItem;
    frame(hidden);
    hidden->m_states = {StatePicture{QStringLiteral("inner.png"), art + "kind2.png", 0}};
    untagged->addToGroup(hidden);
    outer->addToGroup(button);
    outer->addToGroup(shape);
    outer->addToGroup(inner);
    outer->addToGroup(untagged);
    auto *animation = new QStaticPictureItem;
    frame(animation);
    // Lies in a folder named Extern like the switch's library picture, yet is expected to be
    // copied, because the library exception does not hold for GIF displays.
    animation->m_sGifPath = art + "Extern/anim.gif";
    auto *value = new DataDisplayItem;
    frame(value);
    // The file exists, so only this kind keeps it from being collected.
    value->nPicType = 2;
    value->m_numeric.sPicPath = art + "kind2.png";
    TvnDrawScene *scene = w->m_sceneList.first();
    for (QGraphicsItem *item : std::initializer_list<QGraphicsItem *>{outer, animation, value})
        scene->addItem(item);

    // Maps each packed name to the file it was copied from. One map serves all three calls, since
    // restoring needs the names of the whole walk.
    QMap<QString, QString> names;
    for (QGraphicsItem *item : std::initializer_list<QGraphicsItem *>{outer, animation, value})
        w->collectItemPictures(item, names);
    const QString packed = QStringLiteral("Picture/demo.xdh/");
    EXPECT_EQ(button->m_pictures.at(0).sPath, packed + "state.PNG");
    EXPECT_EQ(button->m_pictures.at(1).sPath, packed + "state.PNG");
    EXPECT_EQ(button->m_pictures.at(2).sPath, packed + "state.PNG");
    EXPECT_EQ(button->m_pictures.at(3).sPath, art + "Extern/lib.png");
    EXPECT_EQ(button->m_pictures.at(4).sPath, gone);
    EXPECT_EQ(image->m_states.at(0).sPath, packed + "inner.PNG");
    EXPECT_EQ(hidden->m_states.at(0).sPath, art + "kind2.png");
    EXPECT_EQ(animation->m_sGifPath, packed + "anim.gif");
    EXPECT_EQ(value->m_numeric.sPicPath, art + "kind2.png");
    // Only copied pictures are listed; the library picture, the missing file and the passed-over
    // ones do not appear.
    EXPECT_EQ(names, (QMap<QString, QString>{{packed + "state.PNG", art + "state.png"},
                                             {packed + "inner.PNG", art + "inner.png"},
                                             {packed + "anim.gif", art + "Extern/anim.gif"}}));
    // Three distinct files give three copies, although state.png is shown by three states.
    EXPECT_EQ(w->picture_copies.copies().size(), 3);

    // Looks up each packed name in the map and puts its source path back. It needs the very map
    // the collecting filled.
    for (QGraphicsItem *item : std::initializer_list<QGraphicsItem *>{outer, animation, value})
        w->restoreItemPictures(item, names);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(button->m_pictures.at(i).sPath, art + "state.png") << i;
    // References that were left alone are not in the map and must come through the restoring
    // unchanged.
    EXPECT_EQ(button->m_pictures.at(3).sPath, art + "Extern/lib.png");
    EXPECT_EQ(button->m_pictures.at(4).sPath, gone);
    EXPECT_EQ(image->m_states.at(0).sPath, art + "inner.png");
    EXPECT_EQ(animation->m_sGifPath, art + "Extern/anim.gif");
    EXPECT_EQ(value->m_numeric.sPicPath, art + "kind2.png");
}

// Qt's messages of one category, gathered while the object lives.
class CategoryMessages
{
public:
    explicit CategoryMessages(const char *category) : m_category(category)
    {
        // Set before the handler is installed, so that the first message already finds its object.
        s_current = this;
        m_previous = qInstallMessageHandler(&CategoryMessages::handle);
    }
    ~CategoryMessages()
    {
        // The previous handler returns before the pointer is cleared. Only one such object may
        // live at a time, since they share s_current.
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList lines;

private:
    // Static because Qt takes a plain function pointer; the object is reached through s_current
    // instead.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // The category may be null, so it is tested before its text is compared. Messages of other
        // categories go on to the previous handler and are not lost.
        if (s_current && context.category && QByteArray(context.category) == s_current->m_category)
            s_current->lines << text;
        else if (s_current && s_current->m_previous)
            s_current->m_previous(type, context, text);
    }
    static inline CategoryMessages *s_current = nullptr;
    QByteArray m_category;
    QtMessageHandler m_previous = nullptr;
};

// A GIF display whose file is gone is packed as it stands, its reference kept, and its file is
// not handed to the vector reader, which only complained on the error output.
TEST_F(PackedProjectWindow, AGifWhoseFileIsGoneIsPackedWithoutTheVectorReader)
{
    openProjectWithPictures();
    const QString gone = dir.path() + "/art/items/gone.gif";
    // Makes sure the case is the intended one: the file must be missing before packing begins.
    ASSERT_FALSE(QFile::exists(gone));
    auto *animation = new QStaticPictureItem;
    animation->addToGroup(new QRectItem(QRectF(0, 0, 30, 20), nullptr));
    animation->m_sGifPath = gone;
    w->m_sceneList.first()->addItemEx(animation, 10);
    // Created just before packing, so that messages from setting up the scene are not counted.
    CategoryMessages svg("qt.svg");
    ASSERT_TRUE(w->packProject(program + "/out.tvr"));
    EXPECT_EQ(animation->m_sGifPath, gone);
    EXPECT_TRUE(svg.lines.isEmpty()) << qPrintable(svg.lines.join('\n'));
}

} // namespace

// The families that show a picture of the custom library are packed with a copy of it; the
// library file is then removed and the package unpacked where the editor looks up pictures:
// the unpacked project shows the package's copy, never the removed library file.
TEST_F(PackedProjectWindow, AnUnpackedProjectShowsItsOwnCopyOfALibraryPicture)
{
    openProjectWithPictures();
    ASSERT_TRUE(QDir().mkpath(program + "/Mycustom"));
    const QString library = program + "/Mycustom/mypic.tvg";
    QFile svg(library);
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'><rect width='20' height='10' fill='red'/></svg>");
    // Closed so that the picture is complete on disk before the items below read it.
    svg.close();
    auto *image = new ImageItem;
    image->m_states = {StatePicture{QStringLiteral("mypic.tvg"), library, 1}};
    image->setPicPath(library);
    image->addToGroup(new QGraphicsSvgItem(library));
    w->m_sceneList.first()->addItemEx(image, 10);
    auto *button = new SwitchItem;
    button->initDefault();
    SwitchStatePicture vector;
    vector.nPicType = 1;
    vector.sPath = library;
    button->setExterior(false, {{SwitchStateText()}, {SwitchStateText()}}, {vector, vector});
    button->changeItem(0, 0);
    // Confirms that the switch really shows the library file; otherwise the checks after unpacking
    // would prove nothing.
    ASSERT_EQ(button->getPicPath(), library);
    w->m_sceneList.first()->addItemEx(button, 11);

    ASSERT_TRUE(w->packProject(program + "/out.tvr"));
    EXPECT_EQ(image->m_states.at(0).sPath, library);
    EXPECT_EQ(button->m_pictures.at(0).sPath, library);
    // From here on an item that still pointed at the library would have no picture to show.
    ASSERT_TRUE(QFile::remove(library));
    // The project file goes to a folder of its own, while its pictures are still expected below
    // the program folder, where the relative paths lead.
    const QString elsewhere = dir.path() + "/elsewhere/back.xdh";
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/elsewhere"));
    ASSERT_EQ(w->readPackedProject(program + "/out.tvr", elsewhere), QString());
    // The canonical path is empty when the file does not exist, so the check below also proves
    // that the copy was unpacked.
    const QString copy = QFileInfo(program + "/Picture/demo.xdh/mypic.tvg").canonicalFilePath();
    ASSERT_FALSE(copy.isEmpty());

    QFile file(elsewhere);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    TvnDataStream in(&file);
    QString header;
    qint32 version = 0;
    ASSERT_EQ(ProjectFile::readHeader(in, header, version), ProjectFile::ReadResult::Ok);
    SysParameter sys;
    ProjectSysData data;
    ASSERT_EQ(ProjectFile::readObjects(in, version, sys, data), ProjectFile::ReadResult::Ok);
    QVector<TvnDrawScene *> read;
    TvnDrawScene *logo = nullptr;
    ASSERT_EQ(ProjectFile::readScenes(in, version, sys, read, logo), ProjectFile::ReadResult::Ok);
    ImageItem *backImage = nullptr;
    SwitchItem *backButton = nullptr;
    for (QGraphicsItem *item : read.first()->items()) {
        if (auto *found = dynamic_cast<ImageItem *>(item))
            backImage = found;
        if (auto *found = dynamic_cast<SwitchItem *>(item))
            backButton = found;
    }
    // Built before the items are known to be found, hence the tests for null; a missing item is
    // reported inside the loop under its family's name.
    const struct {
        const char *family;
        QItemGroup *item;
        QString statePath;
    } cases[] = {
        {"picture display", backImage, backImage ? backImage->m_states.at(0).sPath : QString()},
        {"switch", backButton, backButton ? backButton->m_pictures.value(0).sPath : QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.family);
        ASSERT_TRUE(c.item);
        // The stored path may be relative, so both sides are compared as canonical paths of the
        // same file.
        EXPECT_EQ(QFileInfo(c.statePath).canonicalFilePath(), copy);
        EXPECT_EQ(c.item->getPicPath(), c.statePath);
        // A right path is not enough: the item must hold a vector child whose renderer has loaded
        // the copy and which takes up room on the screen.
        auto *shown = dynamic_cast<QGraphicsSvgItem *>(c.item->getPicItem());
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->renderer()->isValid());
        EXPECT_GT(shown->sceneBoundingRect().width(), 0);
    }
    EXPECT_TRUE(backImage->lostPictures().isEmpty());
    qDeleteAll(read);
    delete logo;
}
