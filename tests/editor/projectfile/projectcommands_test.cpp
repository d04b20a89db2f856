// The main window's project-file commands on real files: save, open with its checks, save
// as, close, quit and the recent list, each answered through the message boxes and dialogs
// they show.

#include <gtest/gtest.h>

#include <atomic>

#include "../../support/gif89awriter.h"
#include "../../support/itemdialogok.h"
#include "../../support/earlierdigest.h"
#include "compilemarker.h"
#include "compilethrd.h"
#include "itemdatakey.h"
#include "itemkind.h"
#include "language.h"
#include "mainwindow.h"
#include "mainwindowbinding.h"
#include "mainwindowservices.h"
#include "modelcatalog.h"
#include "mydockwidget.h"
#include "newbywizard.h"
#include "projectfile.h"
#include "projectfixture.h"
#include "projectsysdata.h"
#include "qitemgroup.h"
#include "datadisplayitem.h"
#include "qvaluebasedlg.h"
#include "qvaluedlg.h"
#include "ui_qvaluebasedlg.h"
#include "ui_qvaluedlg.h"
#include <QGroupBox>
#include "gifdisplaydlg.h"
#include "qfilepassworddlg.h"
#include "qimageshowdlg.h"
#include "ui_qimageshowdlg.h"
#include "qnewprodlgex.h"
#include "qnewprojectwizard.h"
#include "recentprojectlist.h"
#include "settingsdir.h"
#include "smalldisk.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"
#include "packedproject.h"
#include "../compiler/testfolders.h"
#include "ui_mainwindow.h"
#include "ui_qnewprodlgex.h"
#include "ui_qnewprojectwizard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QThread>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <QUndoStack>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace {

// Answers the modal dialogs as they come, in order, and records what they said. A message box
// without an answer left gets OK.
class ModalAnswers
{
public:
    struct Answer {
        QMessageBox::StandardButton button = QMessageBox::Ok;
        QString text;        // the password or the file name
        bool accept = true;  // for the password prompt and the file dialog
    };

    ModalAnswers()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
    }
    void button(QMessageBox::StandardButton b) { m_answers.append({b, QString(), true}); }
    void text(const QString &t, bool accept = true) { m_answers.append({QMessageBox::Ok, t, accept}); }

    QStringList seen;
    QStringList folders; // where each file dialog started

private:
    Answer next() { return m_answers.isEmpty() ? Answer() : m_answers.takeFirst(); }
    void poll()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            seen << box->windowTitle() + QLatin1Char('|') + box->text();
            const Answer a = next();
            if (QAbstractButton *b = box->button(a.button))
                b->click();
            else
                box->reject();
        } else if (auto *prompt = qobject_cast<QFilePassWordDlg *>(w)) {
            // Typed and pressed as the user does; a wrong entry keeps the prompt open
            // behind its warning, for the next answer.
            // The press comes after this poll, since a refusal's warning runs inside it.
            if (m_typing)
                return;
            m_typing = true;
            seen << QStringLiteral("password");
            const Answer a = next();
            QPointer<QFilePassWordDlg> guard(prompt);
            QTimer::singleShot(0, [this, guard, a] {
                m_typing = false;
                if (!guard)
                    return;
                if (!a.accept) {
                    guard->findChild<QPushButton *>(QStringLiteral("CancelBtn"))->click();
                    return;
                }
                auto *entry = guard->findChild<QLineEdit *>(QStringLiteral("FilePassWordEntry"));
                entry->clear();
                QTest::keyClicks(entry, a.text);
                QTest::keyClick(entry, Qt::Key_Return);
            });
        } else if (auto *files = qobject_cast<QFileDialog *>(w)) {
            seen << QStringLiteral("file:") + files->windowTitle();
            folders << files->directory().absolutePath();
            const Answer a = next();
            if (a.accept) {
                // The dialog's own accept path: its file name field and its accept button.
                if (auto *edit = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    edit->setText(a.text);
                if (auto *buttons = files->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")))
                    buttons->button(files->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                   : QDialogButtonBox::Open)
                        ->click();
            } else {
                files->reject();
            }
        } else if (auto *dialog = qobject_cast<QDialog *>(w)) {
            // Any other dialog (the new-project wizard) is a step the command should not have
            // reached: it is noted and cancelled.
            seen << QStringLiteral("dialog:") + QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        }
    }

    QList<Answer> m_answers;
    QTimer m_timer;
    bool m_typing = false;
};

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

QString backslashed(QString path)
{
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

class ProjectCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settings.dir.isValid());
        oldDir = QDir::currentPath();
        QDir::setCurrent(settings.dir.path());
        g_bEnglish = 0;
        // The shipped model and driver catalogues, as beside the program.
        const QString bin = QStringLiteral(TVN_BIN_DIR);
        for (const char *name : {"EAmodel.dat", "EAmodelInfo.dat"})
            QFile::copy(bin + QLatin1Char('/') + QLatin1String(name), QLatin1String(name));
        QDir().mkpath(QStringLiteral("Link/serial/MODBUS"));
        QFile::copy(bin + QStringLiteral("/Link/serial/serial_driver.ini"), QStringLiteral("Link/serial/serial_driver.ini"));
        QFile::copy(bin + QStringLiteral("/Link/serial/MODBUS/Modbus_RTU.ini"),
                    QStringLiteral("Link/serial/MODBUS/Modbus_RTU.ini"));
        window = std::make_unique<MainWindow>();
    }
    void TearDown() override
    {
        window.reset();
        QDir::setCurrent(oldDir);
    }

    // A project as the new-project wizard leaves it: one screen and one window, model EK070A,
    // unsaved, to be written to <dir>/line1.xdh.
    void makeProject()
    {
        MainWindow *w = window.get();
        w->resetProject();
        w->m_pSysParameter->model.modelName = QStringLiteral("EK070A");
        // The model's catalogue texts, which the wizard fills as an open does.
        ModelCatalog::applyModelTexts(ModelCatalog::instance().descMap().value(QStringLiteral("EK070A")),
                                      w->m_pSysParameter->model);
        w->m_pSysParameter->model.languageNames = {u("中文")};
        w->m_pSysParameter->model.languageCount = 1;
        // The creation record as the wizard makes it.
        w->m_pNewProjectInfo->projectFolder = settings.dir.path() + QLatin1Char('/');
        w->m_pNewProjectInfo->projectName = QStringLiteral("line1");
        w->m_sceneList = {makeScene(0, u("画面1")), makeScene(1, u("窗口1"))};
        // The window's own, as the New command's screens are: they go with the window.
        for (TvnDrawScene *scene : std::as_const(w->m_sceneList))
            scene->setParent(w);
        w->m_bNoProject = false;
        w->m_bProjectOpen = true;
        w->arrangeMenus();
        w->setModified();
    }
    // The project of makeProject saved as <folder>/line1.xdh by the Save command: the bytes
    // written, empty when the save failed.
    QByteArray saveProjectIn(const QString &folder)
    {
        makeProject();
        window->m_pNewProjectInfo->projectFolder = backslashed(folder) + QLatin1Char('\\');
        ModalAnswers answers;
        EXPECT_TRUE(window->createsavedlg()) << answers.seen.join(QLatin1Char('\n')).toStdString();
        return readFile(folder + QStringLiteral("/line1.xdh"));
    }
    // The New command through the wizard's three pages, as a user fills the first one.
    void newByWizard(const QString &name, const QString &model) { ::newByWizard(window.get(), name, model); }
    QString path(const char *name) const { return settings.path(QLatin1String(name)); }
    // Opens a fixture file whose COM1 holds one device, PLC1 of maker MODBUS on Modbus_RTU.
    void openModbusRtuDevice(const char *name)
    {
        Fixture f;
        LinkInfo link(0, QStringLiteral("COM1"));
        ProtocolInfo p;
        p.deviceName = QStringLiteral("PLC1");
        p.manufacturer = QStringLiteral("MODBUS");
        p.protocol = QStringLiteral("Modbus_RTU");
        link.protocols = {p};
        f.sys.links = {link, LinkInfo(1, QStringLiteral("COM2"))};
        const QString file = fixtureFile(name, f);
        ModalAnswers answers;
        window->createopenprodlg(file);
    }
    // A fixture file of one screen on a model the catalogue has.
    QString fixtureFile(const char *name, Fixture &f)
    {
        if (f.sys.model.modelName.isEmpty())
            f.sys.model.modelName = QStringLiteral("EK070A");
        if (f.scenes.isEmpty())
            f.scenes = {makeScene(0, u("画面1"))};
        const QString file = path(name);
        EXPECT_TRUE(writeFile(file, f.bytes()));
        return file;
    }
    // An older file (in the clear) of a project protected by the password "abc".
    QString lockedFile()
    {
        Fixture f;
        f.data.fileProtect.bUsePWD = true;
        f.data.fileProtect.sPWD = QStringLiteral("abc");
        return fixtureFile("locked.xdh", f);
    }
    bool sendClose()
    {
        QCloseEvent event;
        QCoreApplication::sendEvent(window.get(), &event);
        return event.isAccepted();
    }
    void expectNoProject()
    {
        EXPECT_TRUE(window->m_bNoProject);
        EXPECT_TRUE(window->m_sceneList.isEmpty());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Pelrin HMI"));
        ASSERT_NE(window->m_pSysParameter, nullptr);
        ASSERT_NE(window->m_pProjectSysData, nullptr);
    }

    SettingsDir settings;
    QString oldDir;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ProjectCommandsTest, SaveOpenSaveGivesTheSameFile)
{
    makeProject();
    ModalAnswers answers;
    ASSERT_TRUE(window->createsavedlg());
    const QString file = path("line1.xdh");
    EXPECT_TRUE(window->m_bSaved);
    EXPECT_FALSE(window->ui->action_save->isEnabled());
    EXPECT_EQ(RecentProjectList::stored().value(0), file);
    const QByteArray first = readFile(file);
    ASSERT_FALSE(first.isEmpty());

    window->createopenprodlg(file);
    EXPECT_TRUE(answers.seen.isEmpty()) << answers.seen.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(window->m_bNoProject);
    EXPECT_TRUE(window->m_bSaved);
    EXPECT_TRUE(window->m_bFileChosen);
    EXPECT_EQ(window->m_sProjectFile, file);
    ASSERT_EQ(window->m_sceneList.size(), 2);
    EXPECT_EQ(window->m_nCurScene, 0);
    EXPECT_EQ(window->m_pUndoStack->count(), 0);
    EXPECT_FALSE(window->ui->action_save->isEnabled());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pelrin HMI--%1--%2").arg(QDir::toNativeSeparators(file), u("画面1")));
    // The creation record names the project by its own name, without ".xdh", and its folder.
    EXPECT_EQ(window->m_pNewProjectInfo->projectName, QStringLiteral("line1"));
    EXPECT_EQ(window->m_pNewProjectInfo->projectFolder, settings.dir.path() + QLatin1Char('/'));
    EXPECT_EQ(window->m_stateCombo->count(), 256);
    EXPECT_EQ(window->m_nFileVersion, 114);

    // Saving the opened file, opening it and saving it again gives the bytes of the first save.
    window->setModified();
    ASSERT_TRUE(window->createsavedlg());
    EXPECT_EQ(readFile(file), first);
    window->createopenprodlg(file);
    window->setModified();
    ASSERT_TRUE(window->createsavedlg());
    EXPECT_EQ(readFile(file), first);

    const QString again = path("again.xdh");
    ASSERT_TRUE(window->SaveProjectToFile(again, 1));
    EXPECT_EQ(RecentProjectList::stored(), QStringList({again, file}));
}

QStringList g_saveDebugLines;

void keepSaveDebugLine(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtDebugMsg)
        g_saveDebugLines << text;
}

TEST_F(ProjectCommandsTest, SaveUnderTheCreationRecord)
{
    makeProject();
    window->m_pNewProjectInfo->projectFolder = backslashed(path("work"));
    window->m_pNewProjectInfo->projectName = QStringLiteral("LINE2.XDH");
    ModalAnswers answers;
    ASSERT_TRUE(window->createsavedlg());
    // The record keeps the separator it was given; the missing folder one level deep is made.
    EXPECT_TRUE(window->m_pNewProjectInfo->projectFolder.endsWith(QLatin1Char('\\')));
    EXPECT_TRUE(QFile::exists(path("work/LINE2.XDH")));
    EXPECT_FALSE(QFile::exists(path("work/LINE2.XDH.xdh")));

    // Two missing levels cannot be saved: the message, the debug line alone, nothing marked
    // saved.
    window->setModified();
    window->m_pNewProjectInfo->projectFolder = backslashed(path("a/b"));
    g_saveDebugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepSaveDebugLine);
    const bool saved = window->createsavedlg();
    qInstallMessageHandler(previous);
    EXPECT_FALSE(saved);
    EXPECT_EQ(answers.seen, QStringList({u("保存文件出错|请检查路径是否正确或者规范")}));
    EXPECT_EQ(g_saveDebugLines.filter(QStringLiteral("save file")), QStringList({QStringLiteral("save file error !")}));
    EXPECT_FALSE(window->m_bSaved);
}

TEST_F(ProjectCommandsTest, RefusedOrFailedSaveLeavesTheOldFileAsItWas)
{
    makeProject();
    ModalAnswers answers;
    ASSERT_TRUE(window->createsavedlg());
    const QString file = path("line1.xdh");
    const QByteArray before = readFile(file);

    window->m_nOpenedFileVersion = 100;
    while (window->m_sceneList.size() <= ProjectFile::kMaxScenes) {
        window->m_sceneList.append(makeScene(0, QStringLiteral("s%1").arg(window->m_sceneList.size()), false));
        window->m_sceneList.last()->setParent(window.get());
    }
    window->setModified();
    EXPECT_FALSE(window->createsavedlg());
    EXPECT_EQ(answers.seen, QStringList({u("|保存工程出错")}));
    EXPECT_EQ(readFile(file), before);
    EXPECT_FALSE(window->m_bSaved);
    EXPECT_EQ(window->m_nOpenedFileVersion, 114);
    EXPECT_EQ(QDir(settings.dir.path()).entryList(QDir::Files).filter(QStringLiteral("line1")).size(), 1);
}

// A save aimed at a pipe (as at a device) writes through it and leaves it a pipe; with
// nobody reading it the save is refused at once instead of waiting at the open or putting a
// file of its own in the pipe's place.
TEST_F(ProjectCommandsTest, SaveOntoAPipeWritesThroughItOrIsRefusedAndNeverReplacesIt)
{
    makeProject();
    ModalAnswers answers;
    const QString pipe = path("pipe.xdh");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(window->SaveProjectToFile(path("plain.xdh"), 0));
    const QByteArray expected = readFile(path("plain.xdh"));
    ASSERT_FALSE(expected.isEmpty());

    // The reader is there before the save, and reads until the writer closes.
    const int readEnd = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(readEnd, 0);
    // A writer of the test's own keeps the reads waiting, not at an end, until the save is over.
    const int holdOpen = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(holdOpen, 0);
    ::fcntl(readEnd, F_SETFL, ::fcntl(readEnd, F_GETFL) & ~O_NONBLOCK);
    QByteArray received;
    std::thread reader([&] {
        char chunk[4096];
        for (ssize_t n; (n = ::read(readEnd, chunk, sizeof chunk)) != 0;)
            if (n > 0)
                received.append(chunk, int(n));
            else if (errno != EINTR && errno != EAGAIN)
                break;
    });
    const bool saved = window->SaveProjectToFile(pipe, 0);
    ::close(holdOpen);
    reader.join();
    ::close(readEnd);
    EXPECT_TRUE(saved);
    EXPECT_EQ(received, expected);
    EXPECT_TRUE(QFileInfo(pipe).isSymLink() || !QFileInfo(pipe).isFile()) << "the pipe was replaced by a file";
    EXPECT_TRUE(answers.seen.isEmpty()) << answers.seen.join(QLatin1Char('/')).toStdString();

    EXPECT_FALSE(window->SaveProjectToFile(pipe, 0));
    EXPECT_EQ(answers.seen, QStringList({u("保存文件出错|请检查路径是否正确或者规范")}));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(ProjectCommandsTest, OpenFailuresLeaveNoProject)
{
    struct Case {
        const char *name;
        std::function<void(Fixture &)> prepare;
        std::function<void(QByteArray &)> damage;
        QString message;
    };
    const QString wrongHeader = u("错误|不是*.xdh支持的文件格式，或者工程文件已损坏");
    const Case cases[] = {
        {"wrong header", [](Fixture &f) { f.header = QStringLiteral("TolvaneStudio-V1.0.1"); }, nullptr, wrongHeader},
        {"version 116", [](Fixture &f) { f.version = 116; }, nullptr,
         u("错误|该组态是高版本软件生成，请将软件升级到最新版本")},
        {"no scene", [](Fixture &f) { f.sceneCount = 0; }, nullptr, u("打开工程出错|请检查工程版本是否相符！")},
        {"201 scenes", [](Fixture &f) { f.sceneCount = 201; }, nullptr, u("打开工程出错|请检查工程版本是否相符！")},
        {"model missing", [](Fixture &f) { f.sys.model.modelName = QStringLiteral("NOPE"); }, nullptr,
         u("打开文件失败|此工程型号不正确，请确认")},
        {"cut in the scenes", nullptr, [](QByteArray &b) { b.chop(b.size() / 3); }, wrongHeader},
        {"cut in the creation record", nullptr, [](QByteArray &b) { b.chop(40); }, wrongHeader},
        {"cut in the screen table", nullptr, [](QByteArray &b) { b.chop(1); }, wrongHeader},
    };
    for (const Case &c : cases) {
        Fixture f;
        if (c.prepare)
            c.prepare(f);
        const QString file = fixtureFile("bad.xdh", f);
        if (c.damage) {
            QByteArray bytes = readFile(file);
            c.damage(bytes);
            writeFile(file, bytes);
        }
        ModalAnswers answers;
        window->createopenprodlg(file);
        EXPECT_EQ(answers.seen, QStringList({c.message})) << c.name;
        expectNoProject();
        EXPECT_TRUE(RecentProjectList::stored().isEmpty()) << c.name;
    }
}

// The Open command's dialog starts in the project dialogs' start folder while the recent list
// holds nothing, and beside the newest recent project once it does; a cancelled dialog opens
// nothing.
TEST_F(ProjectCommandsTest, OpenDialogStartsBesideTheNewestRecentProjectOrInTheStartFolder)
{
    ASSERT_TRUE(RecentProjectList::stored().isEmpty());
    EXPECT_EQ(window->m_sDialogDir, QDir::homePath()) << "the start folder of a window just made";
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("start")));
    window->m_sDialogDir = path("start");
    {
        ModalAnswers answers;
        answers.text(QString(), false);
        window->createopenprodlg();
        EXPECT_EQ(answers.seen, QStringList({u("file:打开文件")}));
        EXPECT_EQ(answers.folders, QStringList({path("start")}));
        EXPECT_EQ(window->m_sDialogDir, path("start"));
        expectNoProject();
        for (QComboBox *combo : {window->m_pLanguageCombo, window->screenCombo, window->m_stateCombo}) {
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->count(), 0);
            EXPECT_FALSE(combo->isEnabled());
        }
    }
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("sub")));
    ASSERT_FALSE(saveProjectIn(path("sub")).isEmpty());
    {
        ModalAnswers answers;
        answers.text(QString(), false);
        window->createopenprodlg();
        EXPECT_EQ(answers.folders, QStringList({path("sub")}));
        expectNoProject();
    }
}

// Opened by a bare file name (as from the command line, in the current folder): the creation
// record takes the project's name and an empty folder.
TEST_F(ProjectCommandsTest, ABareFileNameOpensWithAnEmptyRecordFolder)
{
    Fixture f;
    fixtureFile("bare.xdh", f);
    ModalAnswers answers;
    window->createopenprodlg(QStringLiteral("bare.xdh"));
    ASSERT_FALSE(window->m_bNoProject) << answers.seen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window->m_pNewProjectInfo->projectName, QStringLiteral("bare"));
    EXPECT_EQ(window->m_pNewProjectInfo->projectFolder, QString());
}

TEST_F(ProjectCommandsTest, MissingFileFromTheRecentListLeavesTheList)
{
    const QString gone = path("gone.xdh");
    const QString other = path("other.xdh");
    RecentProjectList::store({gone, other});
    window->refreshRecentProjectMenu();
    ASSERT_TRUE(window->m_recentProjectActions[0]->isVisible());
    ModalAnswers answers;
    window->m_recentProjectActions[0]->trigger();
    EXPECT_EQ(answers.seen, QStringList({u("打开文件失败|请确认文件是否存在！")}));
    EXPECT_EQ(RecentProjectList::stored(), QStringList({other}));
    expectNoProject();

    // From the command line the list stays as it is.
    window->createopenprodlg(other);
    EXPECT_EQ(answers.seen.size(), 2);
    EXPECT_EQ(RecentProjectList::stored(), QStringList({other}));
}

TEST_F(ProjectCommandsTest, PasswordPrompt)
{
    const QString file = lockedFile();

    // Cancelled: no project, and valid empty objects instead of none.
    {
        ModalAnswers answers;
        answers.text(QString(), false);
        window->createopenprodlg(file);
        EXPECT_EQ(answers.seen, QStringList({QStringLiteral("password")}));
        expectNoProject();
        EXPECT_FALSE(window->m_pProjectSysData->fileProtect.bUsePWD);
    }
    // A wrong entry is refused and asked again.
    {
        ModalAnswers answers;
        answers.text(QStringLiteral("abd"));
        answers.button(QMessageBox::Ok);
        answers.text(QStringLiteral("abc"));
        window->createopenprodlg(file);
        EXPECT_EQ(answers.seen, QStringList({QStringLiteral("password"), u("Pelrin HMI|请输入正确的文件密码！"),
                                             QStringLiteral("password")}));
        EXPECT_FALSE(window->m_bNoProject);
        EXPECT_EQ(window->m_pProjectSysData->fileProtect.sPWD, QStringLiteral("abc"));
    }
    // Saved, the file is the one it was read from, at version 114; a case or space difference
    // does not open it.
    const QByteArray before = readFile(file);
    ASSERT_TRUE(window->createsavedlg());
    const QByteArray bytes = readFile(file);
    EXPECT_EQ(bytes.mid(44, 4), QByteArray::fromHex("00000072"));
    EXPECT_TRUE(bytes.contains(QByteArray::fromHex("0100000006006100620063"))) << "the flag and \"abc\" as typed";
    window->closeProject();
    {
        ModalAnswers answers;
        answers.text(QStringLiteral("ABC"));
        answers.button(QMessageBox::Ok);
        answers.text(QStringLiteral("abc "));
        answers.button(QMessageBox::Ok);
        answers.text(QStringLiteral("abc"));
        window->createopenprodlg(file);
        EXPECT_EQ(answers.seen,
                  QStringList({QStringLiteral("password"), u("Pelrin HMI|请输入正确的文件密码！"),
                               QStringLiteral("password"), u("Pelrin HMI|请输入正确的文件密码！"),
                               QStringLiteral("password")}));
        EXPECT_FALSE(window->m_bNoProject);
    }

    // A password kept while the protection is off is not asked for and stays.
    window->closeProject();
    Fixture off;
    off.data.fileProtect.sPWD = QStringLiteral("abc");
    const QString open = fixtureFile("unlocked.xdh", off);
    {
        ModalAnswers answers;
        window->createopenprodlg(open);
        EXPECT_TRUE(answers.seen.isEmpty());
        EXPECT_FALSE(window->m_bNoProject);
        EXPECT_FALSE(window->m_pProjectSysData->fileProtect.bUsePWD);
        EXPECT_EQ(window->m_pProjectSysData->fileProtect.sPWD, QStringLiteral("abc"));
    }
    ASSERT_TRUE(window->createsavedlg());
    EXPECT_TRUE(readFile(open).contains(QByteArray::fromHex("0000000006006100620063")));
}

// A protected project's file that an earlier build wrote at version 115, its password a salted
// digest, still opens with its password, whatever its flag byte says, and is saved in the
// stated form. Version 115 with anything else in the password's place is a newer editor's file.
TEST_F(ProjectCommandsTest, AnEarlierBuildsProtectedFileStillOpens)
{
    const QString newer = u("错误|该组态是高版本软件生成，请将软件升级到最新版本");
    const struct {
        const char *what;
        QString password;
        bool flag;
        bool opens;
    } cases[] = {
        {"the digest", earlierDigest(QStringLiteral("abc")), true, true},
        {"the digest, the flag byte cleared", earlierDigest(QStringLiteral("abc")), false, true},
        {"a clear password", QStringLiteral("x"), true, false},
        {"no password", QString(), false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.version = 115;
        f.data.fileProtect.bUsePWD = c.flag;
        f.data.fileProtect.sPWD = c.password;
        const QString file = fixtureFile("earlier.xdh", f);
        ModalAnswers answers;
        if (!c.opens) {
            window->createopenprodlg(file);
            EXPECT_EQ(answers.seen, QStringList({newer}));
            expectNoProject();
            continue;
        }
        answers.text(QStringLiteral("x"));
        answers.button(QMessageBox::Ok);
        answers.text(QStringLiteral("abc"));
        window->createopenprodlg(file);
        EXPECT_EQ(answers.seen, QStringList({QStringLiteral("password"), u("Pelrin HMI|请输入正确的文件密码！"),
                                             QStringLiteral("password")}));
        ASSERT_FALSE(window->m_bNoProject);
        EXPECT_TRUE(window->m_pProjectSysData->fileProtect.bUsePWD);
        EXPECT_EQ(window->m_pProjectSysData->fileProtect.sPWD, QStringLiteral("abc"));
        ASSERT_TRUE(window->createsavedlg());
        const QByteArray saved = readFile(file);
        EXPECT_EQ(saved.mid(44, 4), QByteArray::fromHex("00000072"));
        EXPECT_TRUE(saved.contains(QByteArray::fromHex("0100000006006100620063")));
        window->closeProject();
    }
}

TEST_F(ProjectCommandsTest, OlderVerticalProjectsTakeTheTurnedModelSize)
{
    for (const qint32 version : {113, 114}) {
        Fixture f;
        f.version = version;
        f.sys.model.orientation = 2;
        f.sys.model.panelWidth = 123;
        f.sys.model.panelHeight = 456;
        const QString file = fixtureFile("vertical.xdh", f);
        ModalAnswers answers;
        window->createopenprodlg(file);
        ASSERT_FALSE(window->m_bNoProject) << version;
        EXPECT_EQ(window->m_pSysParameter->model.panelWidth, version == 113 ? 480 : 123) << version;
        EXPECT_EQ(window->m_pSysParameter->model.panelHeight, version == 113 ? 800 : 456) << version;
        EXPECT_EQ(window->m_pSysParameter->model.pixelText, QStringLiteral("800*480"));
        EXPECT_EQ(window->m_nOpenedFileVersion, version);
        EXPECT_EQ(window->m_nFileVersion, 114);
    }
}

TEST_F(ProjectCommandsTest, ProtocolsTakeTheirDriverFieldsFromTheCatalogue)
{
    openModbusRtuDevice("link.xdh");
    ASSERT_FALSE(window->m_bNoProject);
    const ProtocolInfo &back = window->m_pSysParameter->links[0].protocols[0];
    EXPECT_EQ(back.text1, QStringLiteral("Tessmar"));
    EXPECT_EQ(back.driverBaud, 9600);
    EXPECT_EQ(back.driverDataBits, 8);
    EXPECT_EQ(back.driverWorkMode, 1);
    EXPECT_FALSE(back.registerLists[2].isEmpty());
    // The tree shows the links with their devices; the model has COM1 and COM2.
    ASSERT_EQ(window->linksBranch->childCount(), 2);
    EXPECT_EQ(window->linksBranch->child(0)->child(0)->text(0), QStringLiteral("PLC1"));
}

// Two makers of one name in the catalogue, both with the device's driver: the open applies
// every match in catalogue order, so the device ends with the later entry's fields.
TEST_F(ProjectCommandsTest, AnOpenedDeviceTakesTheFieldsOfEveryMatchingCatalogueEntryTheLastOneKept)
{
    SerialDriverInfo later;
    later.DriverFile = QStringLiteral("Modbus_RTU");
    later.DriverName = QStringLiteral("Later");
    later.ALL_ADDR_REG = {QStringLiteral("Q")};
    later.Baud = 19200;
    later.LinkKind = 1;
    SerialDriverInfo other = later;
    other.DriverFile = QStringLiteral("Modbus_ASCII");
    other.DriverName = QStringLiteral("Other");
    window->m_serialDriverCatalog.append(SerialMakerEntry{QStringLiteral("MODBUS"), {later, other}});
    ASSERT_GE(window->m_serialDriverCatalog.size(), 2);
    openModbusRtuDevice("twomakers.xdh");
    ASSERT_FALSE(window->m_bNoProject);
    const ProtocolInfo &back = window->m_pSysParameter->links[0].protocols[0];
    EXPECT_EQ(back.text1, QStringLiteral("Later"));
    EXPECT_EQ(back.registerLists[0], QStringList{QStringLiteral("Q")});
    EXPECT_EQ(back.driverBaud, 19200);
}

// While a compile runs, New, Open, a recent entry and Close do nothing: no question, the
// screen tabs stay, the project stays as it is.
TEST_F(ProjectCommandsTest, ProjectCommandsDoNothingDuringACompile)
{
    const QString file = path("line1.xdh");
    ASSERT_FALSE(saveProjectIn(settings.dir.path()).isEmpty());
    {
        ModalAnswers answers;
        window->createopenprodlg(file);
    }
    ASSERT_FALSE(window->m_bNoProject);
    window->setModified();
    const int tabs = window->m_screenTabs->count();
    ASSERT_GT(tabs, 0);
    window->refreshRecentProjectMenu();
    ASSERT_TRUE(window->m_recentProjectActions[0]->isVisible());
    window->m_bCompiling = true;
    const std::pair<const char *, std::function<void()>> commands[] = {
        {"New", [this] { window->createprodlg(); }},
        {"Open", [this] { window->createopenprodlg(); }},
        {"recent entry", [this] { window->m_recentProjectActions[0]->trigger(); }},
        {"Close", [this] { window->closeProject(); }},
    };
    for (const auto &[name, run] : commands) {
        ModalAnswers answers;
        run();
        EXPECT_TRUE(answers.seen.isEmpty()) << name << ": " << answers.seen.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(window->m_screenTabs->count(), tabs) << name;
        EXPECT_FALSE(window->m_bNoProject) << name;
        EXPECT_FALSE(window->m_bSaved) << name;
        EXPECT_EQ(window->m_sceneList.size(), 2) << name;
        EXPECT_FALSE(window->m_bOpenRecentPending) << name;
    }
    window->m_bCompiling = false;
}

// Every command that asks whether to save, cancelled at its question: the project stays as it
// was, its language selector live, and the command leaves no pending open, no compile marker,
// no compile mode and no lock behind. The next plain Open asks and then shows its file dialog.
TEST_F(ProjectCommandsTest, EveryCommandCancelledAtItsSaveQuestionLeavesNothingBehind)
{
    makeProject();
    {
        ModalAnswers answers;
        ASSERT_TRUE(window->createsavedlg());
    }
    const QString file = path("line1.xdh");
    const auto reopen = [&] {
        ModalAnswers answers;
        window->createopenprodlg(file);
        ASSERT_FALSE(window->m_bNoProject) << answers.seen.join(QLatin1Char('\n')).toStdString();
        window->refreshRecentProjectMenu();
        ASSERT_TRUE(window->m_recentProjectActions[0]->isVisible());
    };
    reopen();
    const QString openQuestion = u("提示|是否保存当前工程？");
    const QString compileQuestion = u("提示|编译之前要保存当前工程，是否保存？");
    struct Command {
        const char *name;
        std::function<void()> run;
        QString question;
        // Offline Simulation makes its marker before it asks to save, and a declined save
        // leaves it for the next command to ask about.
        bool markerStays = false;
    };
    const Command commands[] = {
        {"New", [this] { window->ui->action_new_pro->trigger(); }, openQuestion},
        {"Open", [this] { window->ui->action_open_pro->trigger(); }, openQuestion},
        {"recent entry", [this] { window->m_recentProjectActions[0]->trigger(); }, openQuestion},
        {"Close", [this] { window->ui->action_close->trigger(); }, u("提示|是否保存当前工程")},
        {"Quit", [this] { window->ui->action_quit->trigger(); }, openQuestion},
        {"Compile", [this] { window->ui->action_compile->trigger(); }, compileQuestion},
        {"Download", [this] { window->USB_DownLoad(); }, compileQuestion},
        {"Offline simulation", [this] { window->ExecuteOffLineMonitor(); },
         u("提示|运行离线模拟之前要保存工程，是否保存?"), true},
        {"Online simulation", [this] { window->on_action_online_simulation_triggered(); },
         u("提示|运行在线模拟之前要保存工程，是否保存？")},
    };
    for (const Command &c : commands) {
        SCOPED_TRACE(c.name);
        window->setModified();
        {
            ModalAnswers answers;
            answers.button(QMessageBox::Cancel);
            c.run();
            EXPECT_EQ(answers.seen, QStringList({c.question}));
        }
        EXPECT_FALSE(window->m_bNoProject);
        EXPECT_FALSE(window->m_bSaved);
        EXPECT_EQ(window->m_sceneList.size(), 2);
        EXPECT_EQ(window->m_screenTabs->count(), 2);
        EXPECT_FALSE(window->m_bOpenRecentPending);
        EXPECT_TRUE(window->m_bLanguageComboLive) << "the language selector still previews";
        EXPECT_EQ(CompileMarker::isHeld(), c.markerStays);
        EXPECT_EQ(QFile::exists(QStringLiteral("gEKip")), c.markerStays);
        CompileMarker::remove();
        EXPECT_FALSE(window->m_bCompiling);
        EXPECT_FALSE(window->m_pCompileThrd->isRunning());
        EXPECT_EQ(window->m_pCompileThrd->mode(), int(CompileThrd::ModeCompile));

        // The next plain Open: its question, answered No, then its file dialog.
        {
            ModalAnswers answers;
            answers.button(QMessageBox::No);
            answers.text(file);
            window->ui->action_open_pro->trigger();
            EXPECT_EQ(answers.seen, QStringList({openQuestion, u("file:打开文件")}));
        }
        ASSERT_FALSE(window->m_bNoProject);
        reopen();
    }
}

// However a project is opened (File > Open, the recent list, the command line, a packed copy
// unpacked), its creation record takes the project's own name, the file name without ".xdh",
// as the new-project wizard gives it: the save writes that name and a pack files the pictures
// under "Picture/" and that name.
TEST_F(ProjectCommandsTest, EveryOpenPathSavesAndPacksUnderTheProjectsOwnName)
{
    makeProject();
    ASSERT_TRUE(writePicture(path("art/back.png"), 40, 30, Qt::red));
    window->m_sceneList.first()->m_sPicturePath = path("art/back.png");
    {
        ModalAnswers answers;
        ASSERT_TRUE(window->createsavedlg());
    }
    const QString file = path("line1.xdh");
    const QByteArray first = readFile(file);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(window->packProject(path("line1.tvr")));
    ASSERT_TRUE(QDir().mkpath(path("unpacked")));
    ASSERT_TRUE(PackedProject::unpack(path("line1.tvr"), path("unpacked/line1.xdh"), QString(), nullptr).projectWritten);
    ASSERT_TRUE(QFile::exists(path("Picture/line1/back.PNG")));
    window->m_bSaved = true;
    window->closeProject();

    // The record as it stands in a file: its name and folder, one after the other.
    const auto record = [](const QString &name, const QString &folder) {
        QByteArray bytes;
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        out << name << folder;
        return bytes;
    };
    ASSERT_TRUE(first.contains(record(QStringLiteral("line1"), settings.dir.path() + QLatin1Char('/'))));

    struct Path {
        const char *name;
        QString file;
        std::function<void(ModalAnswers &)> open;
    };
    const QString unpacked = path("unpacked/line1.xdh");
    const Path paths[] = {
        {"File > Open", file, [this, file](ModalAnswers &answers) {
             answers.text(file);
             window->ui->action_open_pro->trigger();
         }},
        {"the recent list", file, [this, file](ModalAnswers &) {
             window->addRecentProject(file);
             window->refreshRecentProjectMenu();
             window->m_recentProjectActions[0]->trigger();
         }},
        // As start-up opens the first argument, a name relative to the folder it started in.
        {"the command line", file, [this](ModalAnswers &) {
             window->createopenprodlg(QDir(QDir::currentPath()).absoluteFilePath(QStringLiteral("line1.xdh")));
         }},
        {"a packed copy unpacked", unpacked, [this, unpacked](ModalAnswers &answers) {
             answers.text(unpacked);
             window->ui->action_open_pro->trigger();
         }},
    };
    for (const Path &p : paths) {
        SCOPED_TRACE(p.name);
        {
            ModalAnswers answers;
            p.open(answers);
            ASSERT_FALSE(window->m_bNoProject) << answers.seen.join(QLatin1Char('\n')).toStdString();
        }
        const QString folder = QFileInfo(p.file).absolutePath() + QLatin1Char('/');
        EXPECT_EQ(window->m_pNewProjectInfo->projectName, QStringLiteral("line1"));
        EXPECT_EQ(window->m_pNewProjectInfo->projectFolder, folder);
        window->setModified();
        {
            ModalAnswers answers;
            ASSERT_TRUE(window->createsavedlg());
        }
        const QByteArray saved = readFile(p.file);
        EXPECT_TRUE(saved.contains(record(QStringLiteral("line1"), folder)));
        EXPECT_FALSE(saved.contains(record(QStringLiteral("line1.xdh"), folder)));
        if (p.file == file) {
            EXPECT_TRUE(saved == first) << "the save writes the record it read";
        }

        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        ASSERT_TRUE(window->packProject(path("again.tvr")));
        ASSERT_TRUE(PackedProject::unpack(path("again.tvr"), work.path() + QStringLiteral("/p.xdh"), work.path(), nullptr)
                        .projectWritten);
        EXPECT_EQ(filesBelow(work.path() + QStringLiteral("/Picture")), QStringList({QStringLiteral("line1/back.PNG")}));
        window->m_bSaved = true;
        window->closeProject();
    }
}

// A file named only by the extension opens as a project without a name; packed from there, it
// unpacks with its pictures into the picture folder itself.
TEST_F(ProjectCommandsTest, AProjectFileNamedOnlyByItsExtensionPacksIntoAFileItsUnpackerReads)
{
    makeProject();
    ASSERT_TRUE(writePicture(path("art/back.png"), 40, 30, Qt::red));
    window->m_sceneList.first()->m_sPicturePath = path("art/back.png");
    const QString file = path(".xdh");
    ASSERT_TRUE(window->SaveProjectToFile(file, 1));
    window->m_bSaved = true;
    window->closeProject();
    {
        ModalAnswers answers;
        window->createopenprodlg(file);
        ASSERT_FALSE(window->m_bNoProject) << answers.seen.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(window->m_pNewProjectInfo->projectName, QString());

    ASSERT_TRUE(window->packProject(path("nameless.tvr")));
    ASSERT_TRUE(QDir().mkpath(path("unpacked")));
    EXPECT_EQ(window->readPackedProject(path("nameless.tvr"), path("unpacked/nameless.xdh")), QString());
    EXPECT_FALSE(readFile(path("unpacked/nameless.xdh")).isEmpty());
    EXPECT_EQ(QImage(path("Picture/back.PNG")).pixelColor(5, 5), QColor(Qt::red));
    window->m_bSaved = true;
    window->closeProject();
}

// The packer's copy (save kind 0) carries 0 and counts as no save: the flags, the Save command
// and the recent list stay as they were.
TEST_F(ProjectCommandsTest, ThePackersCopyIsNoSave)
{
    makeProject();
    window->m_bFileChosen = true;
    ASSERT_TRUE(window->ui->action_save->isEnabled());
    const QString copy = path("prj.bin");
    ModalAnswers answers;
    ASSERT_TRUE(window->SaveProjectToFile(copy, 0));
    EXPECT_TRUE(answers.seen.isEmpty());
    EXPECT_FALSE(window->m_bSaved);
    EXPECT_TRUE(window->m_bFileChosen);
    EXPECT_TRUE(window->ui->action_save->isEnabled());
    EXPECT_TRUE(RecentProjectList::stored().isEmpty());
    ASSERT_TRUE(window->SaveProjectToFile(path("kind1.xdh"), 1));
    // The two files differ only in the save kind.
    QByteArray zero = readFile(copy);
    QByteArray one = readFile(path("kind1.xdh"));
    ASSERT_EQ(zero.size(), one.size());
    int differing = 0;
    for (int i = 0; i < zero.size(); ++i) {
        if (zero.at(i) != one.at(i)) {
            ++differing;
            EXPECT_EQ(zero.at(i), 0);
            EXPECT_EQ(one.at(i), 1);
        }
    }
    EXPECT_EQ(differing, 1);
}

TEST_F(ProjectCommandsTest, SaveQuestionBeforeOpenAndClose)
{
    makeProject();
    const QString other = path("other.xdh");
    Fixture f;
    fixtureFile("other.xdh", f);

    // Cancel keeps the project.
    {
        ModalAnswers answers;
        answers.button(QMessageBox::Cancel);
        window->createopenprodlg(other);
        EXPECT_EQ(answers.seen, QStringList({u("提示|是否保存当前工程？")}));
        EXPECT_FALSE(window->m_bNoProject);
        EXPECT_EQ(window->m_sceneList.size(), 2);
    }
    // A save that fails keeps it too, with the save's message.
    window->m_pNewProjectInfo->projectFolder = backslashed(path("a/b"));
    {
        ModalAnswers answers;
        answers.button(QMessageBox::Ok);
        answers.button(QMessageBox::Ok);
        window->closeProject();
        EXPECT_EQ(answers.seen, QStringList({u("提示|是否保存当前工程"), u("保存文件出错|请检查路径是否正确或者规范")}));
        EXPECT_FALSE(window->m_bNoProject);
        EXPECT_EQ(window->m_sceneList.size(), 2);
    }
    // No discards it without writing.
    {
        ModalAnswers answers;
        answers.button(QMessageBox::No);
        window->createopenprodlg(other);
        EXPECT_EQ(answers.seen.size(), 1);
        EXPECT_FALSE(window->m_bNoProject);
        EXPECT_EQ(window->m_sceneList.size(), 1);
        EXPECT_FALSE(QFile::exists(path("line1.xdh")));
    }
    // A saved project closes without a question, and its view goes.
    {
        ModalAnswers answers;
        window->closeProject();
        EXPECT_TRUE(answers.seen.isEmpty());
        EXPECT_TRUE(window->m_bNoProject);
        EXPECT_EQ(window->m_sceneView, nullptr);
        EXPECT_TRUE(window->m_sceneList.isEmpty());
        EXPECT_FALSE(window->ui->action_save->isEnabled());
        EXPECT_FALSE(window->ui->action_close->isEnabled());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Pelrin HMI"));
        EXPECT_EQ(window->linksBranch->childCount(), 0);
    }
}

class Busy : public CompileThrd
{
public:
    Busy() : CompileThrd(pwnd->services_binding) {}

    // A compile stuck where it never looks at a stop request.
    std::atomic<bool> stubborn{false};

protected:
    void run() override
    {
        while (stubborn || !isInterruptionRequested())
            msleep(1);
    }
};

TEST_F(ProjectCommandsTest, CloseEventDecisions)
{
    struct Case {
        const char *name;
        bool project;
        bool saved;
        bool compiling;
        bool failingSave;
        QList<QMessageBox::StandardButton> answers;
        bool accepted;
        int questions;
        bool stubborn = false;
    };
    const Case cases[] = {
        {"no project", false, false, false, false, {}, true, 0},
        {"saved", true, true, false, false, {}, true, 0},
        {"unsaved, OK", true, false, false, false, {QMessageBox::Ok}, true, 1},
        {"unsaved, OK, save fails", true, false, false, true, {QMessageBox::Ok, QMessageBox::Ok}, false, 2},
        {"unsaved, No", true, false, false, false, {QMessageBox::No}, true, 1},
        {"unsaved, Cancel", true, false, false, false, {QMessageBox::Cancel}, false, 1},
        {"compiling, No", true, false, true, false, {QMessageBox::No}, false, 1},
        {"compiling, OK", true, false, true, false, {QMessageBox::Ok}, true, 1},
        // OK closes the window also when the compile does not stop when asked.
        {"compiling, OK, the compile does not stop", true, false, true, false, {QMessageBox::Ok}, true, 1, true},
    };
    for (const Case &c : cases) {
        window = std::make_unique<MainWindow>();
        QFile::remove(QStringLiteral("language.ini"));
        QFile::remove(path("line1.xdh"));
        if (c.project) {
            makeProject();
            window->m_bSaved = c.saved;
        }
        if (c.failingSave)
            window->m_pNewProjectInfo->projectFolder = backslashed(path("a/b"));
        Busy busy;
        busy.stubborn = c.stubborn;
        CompileThrd *const own = window->m_pCompileThrd;
        if (c.compiling) {
            busy.start();
            window->m_pCompileThrd = &busy;
        }
        ModalAnswers answers;
        for (QMessageBox::StandardButton b : c.answers)
            answers.button(b);
        EXPECT_EQ(sendClose(), c.accepted) << c.name;
        EXPECT_EQ(answers.seen.size(), c.questions) << c.name;
        EXPECT_EQ(QFile::exists(QStringLiteral("language.ini")), c.accepted) << c.name;
        EXPECT_EQ(QFile::exists(path("line1.xdh")), c.name == std::string("unsaved, OK")) << c.name;
        if (c.compiling && c.accepted) {
            EXPECT_FALSE(busy.isRunning()) << c.name << ": the compile is stopped before the window closes";
        }
        busy.stubborn = false;
        busy.requestInterruption();
        busy.wait();
        window->m_pCompileThrd = own;
    }
    QSettings ini(QStringLiteral("language.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("language/language")).toString(), QStringLiteral("chinese"));
}

TEST_F(ProjectCommandsTest, SaveAs)
{
    makeProject();
    // A name the file cannot take (a folder of that name is in the way): the failure is told,
    // and the title, the project's file and the stored folder take the name all the same.
    QDir().mkdir(path("blocked.xdh"));
    {
        ModalAnswers answers;
        answers.text(path("blocked"));
        answers.button(QMessageBox::Ok);
        window->on_action_save_as_triggered();
        ASSERT_EQ(answers.seen.size(), 2) << answers.seen.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(answers.seen.at(1), u("保存文件出错|请检查路径是否正确或者规范"));
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("Pelrin HMI--%1--%2").arg(QDir::toNativeSeparators(path("blocked.xdh")), u("画面1")));
        EXPECT_TRUE(window->m_bFileChosen);
        EXPECT_EQ(window->m_sProjectFile, path("blocked"));
        EXPECT_EQ(SaveAsFolderSetting::stored(), settings.dir.path());
        EXPECT_FALSE(window->m_bSaved);
        EXPECT_TRUE(QFileInfo(path("blocked.xdh")).isDir()) << "nothing written over what was in the way";
    }
    {
        ModalAnswers answers;
        answers.text(path("copy"));
        window->on_action_save_as_triggered();
        EXPECT_EQ(answers.seen.size(), 1);
        EXPECT_TRUE(QFile::exists(path("copy.xdh")));
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("Pelrin HMI--%1--%2").arg(QDir::toNativeSeparators(path("copy.xdh")), u("画面1")));
        EXPECT_EQ(SaveAsFolderSetting::stored(), settings.dir.path());
        EXPECT_TRUE(window->m_bSaved);
        EXPECT_EQ(RecentProjectList::stored().value(0), path("copy.xdh"));
    }
    // Cancelled: nothing changes.
    {
        const QString title = window->windowTitle();
        ModalAnswers answers;
        answers.text(QString(), false);
        window->on_action_save_as_triggered();
        EXPECT_EQ(window->windowTitle(), title);
    }
}

TEST_F(ProjectCommandsTest, RecentMenuShowsFourNewestFirst)
{
    EXPECT_FALSE(window->ui->menu_recentFile->isEnabled());
    for (int i = 1; i <= 5; ++i)
        window->addRecentProject(path(QStringLiteral("p%1.xdh").arg(i).toLatin1().constData()));
    const QStringList stored = RecentProjectList::stored();
    ASSERT_EQ(stored.size(), 4);
    EXPECT_EQ(stored.first(), path("p5.xdh"));
    EXPECT_EQ(stored.last(), path("p2.xdh"));
    EXPECT_TRUE(window->ui->menu_recentFile->isEnabled());
    EXPECT_EQ(window->m_recentProjectActions[0]->text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(path("p5.xdh")));
    EXPECT_EQ(window->m_recentProjectActions[0]->data().toString(), path("p5.xdh"));

    window->addRecentProject(path("UPPER.XDH"));
    EXPECT_EQ(RecentProjectList::stored().size(), 4);
    EXPECT_TRUE(window->m_recentProjectActions[2]->isVisible());
    EXPECT_FALSE(window->m_recentProjectActions[3]->isVisible());
    EXPECT_EQ(window->m_recentProjectActions[0]->data().toString(), path("p5.xdh"));
}

// A list with nothing to show disables the submenu and leaves the entries as they were.
TEST_F(ProjectCommandsTest, ARecentListWithNothingToShowLeavesTheEntriesAsTheyWere)
{
    window->addRecentProject(path("a.xdh"));
    window->addRecentProject(path("b.xdh"));
    ASSERT_TRUE(window->ui->menu_recentFile->isEnabled());
    RecentProjectList::store({path("C.XDH"), path("d.txt")});
    window->refreshRecentProjectMenu();
    EXPECT_FALSE(window->ui->menu_recentFile->isEnabled());
    const QAction *first = window->m_recentProjectActions[0];
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(path("b.xdh")));
    EXPECT_EQ(first->data().toString(), path("b.xdh"));
    EXPECT_TRUE(window->m_recentProjectActions[1]->isVisible());
    EXPECT_FALSE(window->m_recentProjectActions[2]->isVisible());
}

// Choosing an entry hands the open its path and marks the project being opened as one from
// the recent list before anything is asked; a save question cancelled leaves that mark and
// the project open, with no open pending.
TEST_F(ProjectCommandsTest, ARecentEntryMarksTheOpenAsOneFromTheRecentList)
{
    makeProject();
    {
        ModalAnswers answers;
        ASSERT_TRUE(window->createsavedlg());
    }
    const QString file = path("line1.xdh");
    {
        ModalAnswers answers;
        window->createopenprodlg(file);
        ASSERT_FALSE(window->m_bNoProject);
    }
    ASSERT_FALSE(window->m_bOpenedFromRecent);
    window->refreshRecentProjectMenu();
    ASSERT_TRUE(window->m_recentProjectActions[0]->isVisible());
    window->setModified();
    ModalAnswers answers;
    answers.button(QMessageBox::Cancel);
    window->m_recentProjectActions[0]->trigger();
    EXPECT_EQ(answers.seen, QStringList({u("提示|是否保存当前工程？")}));
    EXPECT_TRUE(window->m_bOpenedFromRecent);
    EXPECT_FALSE(window->m_bOpenRecentPending);
    EXPECT_EQ(window->m_sRecentProjectPath, file);
    EXPECT_FALSE(window->m_bNoProject);
}

// Choosing an entry while a compile runs does nothing: no open, no hand-over, the tabs stay.
TEST_F(ProjectCommandsTest, ARecentEntryChosenDuringACompileDoesNothing)
{
    Fixture f;
    const QString file = fixtureFile("busy.xdh", f);
    {
        ModalAnswers answers;
        window->createopenprodlg(file);
    }
    ASSERT_FALSE(window->m_bNoProject);
    const QString other = path("other.xdh");
    RecentProjectList::store({other});
    window->refreshRecentProjectMenu();
    const int tabs = window->m_screenTabs->count();
    ASSERT_GT(tabs, 0);
    window->m_bCompiling = true;
    ModalAnswers answers;
    window->m_recentProjectActions[0]->trigger();
    window->m_bCompiling = false;
    EXPECT_TRUE(answers.seen.isEmpty()) << answers.seen.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(window->m_bOpenRecentPending);
    EXPECT_FALSE(window->m_bOpenedFromRecent);
    EXPECT_TRUE(window->m_sRecentProjectPath.isEmpty());
    EXPECT_EQ(window->m_screenTabs->count(), tabs);
    EXPECT_EQ(window->m_sProjectFile, file);
    EXPECT_EQ(RecentProjectList::stored(), QStringList({other}));
}

TEST_F(ProjectCommandsTest, TreeRebuildFromAnOpenedProject)
{
    Fixture f;
    f.scenes = {makeScene(0, u("画面1")), makeScene(2, QStringLiteral("kb"), false), makeScene(1, u("窗口1"))};
    QStringList ids;
    for (int i = 0; i < 21; ++i)
        ids << QString();
    ids[19] = QStringLiteral("RC0001");
    f.scenes[2]->TopItems().first()->setData(ItemIdListKey, ids);
    RecipeInfo recipe;
    recipe.sRecipeName = QStringLiteral("R1");
    f.data.recipes = {recipe};
    f.sys.model.modelName = QStringLiteral("EK035A"); // COM1 only
    f.sys.links = {LinkInfo(0, QStringLiteral("COM1")), LinkInfo(1, QStringLiteral("COM2"))};
    const QString file = fixtureFile("tree.xdh", f);
    ModalAnswers answers;
    window->createopenprodlg(file);
    ASSERT_FALSE(window->m_bNoProject);
    ASSERT_NE(window->sceneTreeEntry(0), nullptr);
    EXPECT_EQ(window->sceneTreeEntry(0)->text(0), u("000:画面1"));
    EXPECT_EQ(window->sceneTreeEntry(1), nullptr);
    ASSERT_NE(window->sceneTreeEntry(2), nullptr);
    EXPECT_EQ(window->sceneTreeEntry(2)->parent(), window->windowsBranch);
    ASSERT_EQ(window->itemTreeEntries.size(), 1);
    EXPECT_EQ(window->itemTreeEntries[0]->text(0), QStringLiteral("RC0001"));
    EXPECT_EQ(window->itemTreeEntries[0]->parent(), window->sceneTreeEntry(2));
    EXPECT_TRUE(window->itemTreeEntries[0]->isHidden());
    ASSERT_EQ(window->recipeBranch->childCount(), 1);
    EXPECT_EQ(window->recipeBranch->child(0)->text(0), QStringLiteral("R1"));
    EXPECT_FALSE(window->linksBranch->child(0)->isDisabled());
    EXPECT_TRUE(window->linksBranch->child(1)->isDisabled());

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pelrin HMI--%1--%2").arg(QDir::toNativeSeparators(file), u("画面1")));

    // Closing takes the scenes' part back; the recipes go with the project.
    window->closeProject();
    EXPECT_EQ(window->sceneTreeEntry(0), nullptr);
    EXPECT_TRUE(window->itemTreeEntries.isEmpty());
    EXPECT_TRUE(window->m_pProjectSysData->recipes.isEmpty());
    EXPECT_EQ(window->screensBranch->childCount(), 0);
}

// A link entry is grey exactly when the panel lacks the port its link is set to: on a one-port
// model the entry of the link set to COM2 is grey in whichever order the project lists its
// links; on a two-port model every entry is live, two links set to one port included.
TEST_F(ProjectCommandsTest, TreeGreysTheLinkOnTheMissingPortInEitherListOrder)
{
    LinkInfo second(1, QStringLiteral("COM1b"));
    second.portIndex = 0;
    const struct {
        const char *what;
        const char *model;
        QVector<LinkInfo> links;
        QVector<bool> greyed;
    } cases[] = {
        {"COM1 listed first", "EK035A", {LinkInfo(0, QStringLiteral("COM1")), LinkInfo(1, QStringLiteral("COM2"))},
         {false, true}},
        {"COM1 listed second", "EK035A", {LinkInfo(1, QStringLiteral("COM2")), LinkInfo(0, QStringLiteral("COM1"))},
         {true, false}},
        {"two links on COM1 of a two-port model", "EK070A", {LinkInfo(0, QStringLiteral("COM1")), second},
         {false, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.scenes = {makeScene(0, u("画面1"))};
        f.sys.model.modelName = QLatin1String(c.model); // EK035A: COM1 only; EK070A: COM1 and COM2
        f.sys.links = c.links;
        const QString file = fixtureFile("order.xdh", f);
        ModalAnswers answers;
        window->createopenprodlg(file);
        ASSERT_FALSE(window->m_bNoProject);
        ASSERT_EQ(window->linksBranch->childCount(), c.links.size());
        for (int i = 0; i < c.links.size(); ++i) {
            EXPECT_EQ(window->linksBranch->child(i)->text(0), c.links[i].name);
            EXPECT_EQ(window->linksBranch->child(i)->isDisabled(), c.greyed[i]) << i;
        }
        window->closeProject();
    }
}

// Ends a test's child process: what went wrong on its error output, and exit code 0 only when
// nothing did.
[[noreturn]] void exitWithFaults(const QStringList &faults)
{
    std::fprintf(stderr, "faults: %s\n", faults.join(QStringLiteral("; ")).toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(faults.isEmpty() ? 0 : 1);
}

// What the save failures below show: the title and the text, in the interface language.
QString saveFailure(const char *chineseText, const char *englishText)
{
    return g_bEnglish ? QStringLiteral("Save file error|") + QLatin1String(englishText)
                      : u("保存文件出错|") + u(chineseText);
}

const char kDiskFullChinese[] = "磁盘已满，工程没有保存，磁盘上的文件保持原样";
const char kDiskFullEnglish[] = "The disk is full: the project was not saved and the file on disk is unchanged";
const char kWriteFailedChinese[] = "文件写入失败，工程没有保存，磁盘上的文件保持原样";
const char kWriteFailedEnglish[] = "The file could not be written: the project was not saved and the file on disk is unchanged";

// Every command that saves before it goes on, with the save failing: Save itself, then Close,
// New, Open and Quit, each answered OK at its save question. Each must show the failure
// (starting with `failure`), keep the project open and modified and leave `file` with the
// bytes `before`. Returns what went wrong.
QStringList failedSaveRoads(MainWindow &w, const QString &file, const QByteArray &before, const QString &failure,
                            const QString &other)
{
    QStringList faults;
    const int sceneCount = w.m_sceneList.size();
    const QString prompt = g_bEnglish ? QStringLiteral("Prompt|Is Save The Current Project ?") : u("提示|是否保存当前工程？");
    const QString closePrompt = g_bEnglish ? prompt : u("提示|是否保存当前工程");
    struct Road {
        const char *name;
        QString question; // empty: the command asks nothing first
        std::function<void()> run;
    };
    const Road roads[] = {
        {"save", QString(), [&] { w.createsavedlg(); }},
        {"close", closePrompt, [&] { w.closeProject(); }},
        {"new", prompt, [&] { w.createprodlg(); }},
        {"open", prompt, [&] { w.createopenprodlg(other); }},
        {"quit", prompt, [&] {
             QCloseEvent event;
             QCoreApplication::sendEvent(&w, &event);
             if (event.isAccepted())
                 faults << QStringLiteral("quit: the window closed");
         }},
    };
    for (const Road &road : roads) {
        const QString name = QLatin1String(road.name);
        ModalAnswers answers;
        road.run();
        const QStringList seen = answers.seen;
        const int at = road.question.isEmpty() ? 0 : 1;
        if (at == 1 && seen.value(0) != road.question)
            faults << name + QStringLiteral(": asked ") + seen.value(0);
        if (seen.size() != at + 1 || !seen.value(at).startsWith(failure))
            faults << name + QStringLiteral(": showed ") + seen.join(QStringLiteral(" / "));
        if (readFile(file) != before)
            faults << name + QStringLiteral(": the file changed");
        if (w.m_bSaved || !w.ui->action_save->isEnabled())
            faults << name + QStringLiteral(": the project was marked saved");
        if (w.m_bNoProject || w.m_sceneList.size() != sceneCount)
            faults << name + QStringLiteral(": the project went");
        if (w.m_sProjectFile == other)
            faults << name + QStringLiteral(": the other project was opened");
    }
    // No half-written copy is left beside the file.
    const QStringList copies =
        QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files).filter(QFileInfo(file).fileName());
    if (copies.size() != 1)
        faults << QStringLiteral("beside the file: ") + copies.join(QLatin1Char(' '));
    return faults;
}

TEST_F(ProjectCommandsTest, SaveOntoAFullDiskKeepsTheOldFileAndTheProject)
{
    SmallDisk disk(path("disk"), 256);
    ASSERT_TRUE(disk.mounted()) << "the test mounts a small disk of its own: " << disk.why.toStdString();
    const QByteArray before = saveProjectIn(path("disk"));
    ASSERT_FALSE(before.isEmpty());
    const QString file = disk.path(QStringLiteral("line1.xdh"));
    Fixture f;
    const QString other = fixtureFile("other.xdh", f);
    ASSERT_TRUE(disk.fill());

    // A changed project, to be saved onto the disk that has no room left.
    window->m_sceneList.first()->addItemEx(new QRectItem(QRectF(0, 0, 5, 5), nullptr), 3);
    window->setModified();
    for (const int english : {0, 1}) {
        g_bEnglish = english;
        const QStringList faults = failedSaveRoads(*window, file, before, saveFailure(kDiskFullChinese, kDiskFullEnglish), other);
        EXPECT_TRUE(faults.isEmpty()) << "english " << english << ": " << faults.join(QLatin1Char('\n')).toStdString();
    }
    g_bEnglish = 0;
}

TEST_F(ProjectCommandsTest, SaveBeyondTheFileSizeLimitKeepsTheOldFileAndTheProject)
{
    const QByteArray before = saveProjectIn(settings.dir.path());
    ASSERT_GT(before.size(), 600);
    const QString file = path("line1.xdh");
    Fixture f;
    const QString other = fixtureFile("other.xdh", f);
    window->setModified();

    // A child process whose files may grow to half the project's size; the signal that would
    // end it at the limit is ignored, so the write itself fails.
    auto child = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit;
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t unlimited = limit.rlim_cur;
        limit.rlim_cur = rlim_t(before.size() / 2);
        setrlimit(RLIMIT_FSIZE, &limit);
        QStringList faults;
        for (const int english : {0, 1}) {
            g_bEnglish = english;
            faults += failedSaveRoads(*window, file, before, saveFailure(kWriteFailedChinese, kWriteFailedEnglish),
                                      other);
        }
        // The limit lifted again for the report.
        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &limit);
        exitWithFaults(faults);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
    // The parent's file is untouched by whatever the child did.
    EXPECT_EQ(readFile(file), before);
}

TEST_F(ProjectCommandsTest, OpenReportsTheDataTransfersItCannotKeep)
{
    struct Case {
        int transfers;
        int english;
        QString row; // empty: no row
    };
    const Case cases[] = {
        {20, 0, QString()},
        {21, 0, u("数据传输共 21 项, 只保留前 20 项")},
        {40, 1, QStringLiteral("40 data transfers: only the first 20 are kept")},
    };
    for (const Case &c : cases) {
        g_bEnglish = c.english;
        Fixture f;
        f.data.dataTrans = QVector<DataTransProperty>(c.transfers);
        for (int i = 0; i < c.transfers; ++i)
            f.data.dataTrans[i].nDataLen = i + 1;
        const QString file = fixtureFile("transfers.xdh", f);
        ModalAnswers answers;
        window->createopenprodlg(file);
        ASSERT_FALSE(window->m_bNoProject) << c.transfers;
        EXPECT_EQ(window->m_pProjectSysData->dataTrans.size(), qMin(c.transfers, 20));
        EXPECT_EQ(window->m_pProjectSysData->dataTrans.last().nDataLen, qMin(c.transfers, 20));
        QStringList rows;
        for (int r = 0; r < window->m_outputTable->rowCount(); ++r)
            rows << (window->m_outputTable->item(r, 0) ? window->m_outputTable->item(r, 0)->text() : QString());
        EXPECT_EQ(rows, c.row.isEmpty() ? QStringList() : QStringList(c.row)) << c.transfers;
        // The open hides the pane; a row of a list cut short shows it, ticked.
        EXPECT_EQ(window->m_pOutputDock->isHidden(), c.row.isEmpty()) << c.transfers;
        EXPECT_EQ(window->ui->action_41->isChecked(), !c.row.isEmpty()) << c.transfers;
    }
    g_bEnglish = 0;
}

TEST_F(ProjectCommandsTest, TitleNamesTheProjectFileAfterNewOpenAndSaveAs)
{
    auto title = [](const QString &file, const QString &screen) {
        return QStringLiteral("Pelrin HMI--") + QDir::toNativeSeparators(file) + QStringLiteral("--") + screen;
    };
    ModalAnswers answers;
    // New, through the wizard's three pages.
    newByWizard(QStringLiteral("Line1"), QStringLiteral("ULK070"));
    ASSERT_FALSE(window->m_bNoProject) << answers.seen.join(QLatin1Char('\n')).toStdString();
    const QString made = QDir::currentPath() + QStringLiteral("/Project/Line1.xdh");
    // The wizard titles the window with the project file's path; the screen selector's first
    // entry then puts the screen after it by the title rule.
    EXPECT_EQ(window->windowTitle(), QDir::toNativeSeparators(made) + QStringLiteral("--") + u("画面1"));

    // Open, after the Save command wrote it.
    ASSERT_TRUE(window->createsavedlg());
    window->createopenprodlg(made);
    ASSERT_FALSE(window->m_bNoProject);
    EXPECT_EQ(window->windowTitle(), title(made, u("画面1")));
    // The screen commands build their titles by the same rule.
    QString screenTitle;
    g_mainServices->buildWindowTitle(screenTitle, u("窗口1"));
    EXPECT_EQ(screenTitle, title(made, u("窗口1")));

    // Save As, given a name without the extension: the title names the file written.
    answers.text(path("copy"));
    window->on_action_save_as_triggered();
    ASSERT_TRUE(QFile::exists(path("copy.xdh")));
    EXPECT_EQ(window->windowTitle(), title(path("copy.xdh"), u("画面1")));
    EXPECT_EQ(window->m_recentProjectActions[0]->text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(path("copy.xdh")));
    EXPECT_EQ(window->m_recentProjectActions[1]->text(), QStringLiteral("&2 ") + QDir::toNativeSeparators(made));
    EXPECT_TRUE(answers.seen.filter(QStringLiteral("dialog:")).isEmpty()) << answers.seen.join(QLatin1Char('\n')).toStdString();
}

// A numeric display in a project the wizard made: its dialog opens with scaling off at gain 1
// and offset 0 and the macro group open; what OK stored comes back after Save and Open, with
// the macro group of the placed display locked until a double click opens it.
TEST_F(ProjectCommandsTest, ANumericDisplayOfANewProjectKeepsItsScalingThroughSaveAndOpen)
{
    ModalAnswers answers;
    newByWizard(QStringLiteral("Scaled"), QStringLiteral("ULK070"));
    ASSERT_FALSE(window->m_bNoProject) << answers.seen.join(QLatin1Char('\n')).toStdString();

    struct Seen {
        bool scaling = false, macroEnabled = false, macroTicked = true;
        QString gain, offset;
    };
    QList<Seen> seen;
    QString gain, offset;
    window->dialog_runner = [&](QDialog *dialog) {
        auto *values = qobject_cast<QValueDlg *>(dialog);
        if (!values)
            return int(QDialog::Rejected);
        Ui_QValueBaseDlg *base = values->m_pBaseDlg->ui;
        seen.append({base->m_scalGroupBox->isChecked(), base->m_UseMacroCkkgroupBox->isEnabled(),
                     base->m_UseMacroCkkgroupBox->isChecked(), base->m_GainBox->text(), base->m_OffsetBox->text()});
        if (!gain.isNull()) {
            base->m_scalGroupBox->setChecked(true);
            base->m_GainBox->setText(gain);
            base->m_OffsetBox->setText(offset);
        }
        values->ui->m_okBtn->click();
        return values->result();
    };
    // One display OK'd as it came, one with scaling set.
    struct Made {
        const char *gain, *offset;
        QPointF at;
    };
    const Made made[] = {{nullptr, nullptr, QPointF(20, 20)}, {"2.5", "-3", QPointF(200, 120)}};
    for (const Made &m : made) {
        gain = m.gain ? QString::fromLatin1(m.gain) : QString();
        offset = m.offset ? QString::fromLatin1(m.offset) : QString();
        window->createvalue();
        QGraphicsItem *pending = window->m_pendingItem;
        ASSERT_NE(dynamic_cast<DataDisplayItem *>(pending), nullptr);
        TvnDrawScene *screen = window->currentDrawScene();
        ASSERT_NE(screen, nullptr);
        screen->m_pressPos = m.at;
        screen->m_releasePos = m.at + QPointF(60, 40);
        window->AddItemToScene();
        ASSERT_EQ(pending->scene(), screen);
    }
    ASSERT_EQ(seen.size(), 2);
    for (const Seen &s : seen) {
        EXPECT_FALSE(s.scaling);
        EXPECT_EQ(s.gain, QStringLiteral("1"));
        EXPECT_EQ(s.offset, QStringLiteral("0"));
        EXPECT_TRUE(s.macroEnabled);
        EXPECT_FALSE(s.macroTicked);
    }

    ASSERT_TRUE(window->createsavedlg());
    const QString file = QDir::currentPath() + QStringLiteral("/Project/Scaled.xdh");
    ASSERT_TRUE(QFile::exists(file));
    window->createopenprodlg(file);
    ASSERT_FALSE(window->m_bNoProject);
    QList<DataDisplayItem *> displays;
    for (QGraphicsItem *item : window->currentDrawScene()->TopItems())
        if (auto *d = dynamic_cast<DataDisplayItem *>(item))
            displays << d;
    ASSERT_EQ(displays.size(), 2);
    std::sort(displays.begin(), displays.end(),
              [](DataDisplayItem *a, DataDisplayItem *b) { return a->sceneBoundingRect().left() < b->sceneBoundingRect().left(); });
    EXPECT_FALSE(displays[0]->m_numeric.bScale);
    EXPECT_TRUE(displays[1]->m_numeric.bScale);
    EXPECT_EQ(displays[1]->m_numeric.sGain, QStringLiteral("2.5"));
    EXPECT_EQ(displays[1]->m_numeric.sOffset, QStringLiteral("-3"));

    seen.clear();
    gain = QString();
    for (DataDisplayItem *d : displays)
        window->SlotItemDBClick(d);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_FALSE(seen[0].scaling);
    EXPECT_EQ(seen[0].gain, QStringLiteral("1"));
    EXPECT_EQ(seen[0].offset, QStringLiteral("0"));
    EXPECT_TRUE(seen[1].scaling);
    EXPECT_EQ(seen[1].gain, QStringLiteral("2.5"));
    EXPECT_EQ(seen[1].offset, QStringLiteral("-3"));
    for (const Seen &s : seen)
        EXPECT_FALSE(s.macroEnabled);
    window->dialog_runner = nullptr;
}

// A catalogue entry whose resolution is not two numbers joined by "*" gives no screen size:
// the open of an older vertical project, whose size comes from the model, is refused; a
// project that keeps its stored size opens. The entry joins the process's one catalogue, so
// the test runs in a process of its own.
TEST_F(ProjectCommandsTest, OpenRefusesAModelWithoutAScreenSizeOnlyWhereTheSizeComesFromIt)
{
    auto child = [&] {
        writeFile(QStringLiteral("EKsquare.dat"),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EKModel>\n"
                  "  <Model name=\"EK080Q\"><Inch>8</Inch><Pixels>800</Pixels><COM1>true</COM1></Model>\n"
                  "</EKModel>\n");
        QStringList faults;
        if (!ModelCatalog::instance().loadModelCatalogue(QStringLiteral("EKsquare.dat")))
            faults << QStringLiteral("catalogue not read");
        for (const int english : {0, 1}) {
            g_bEnglish = english;
            Fixture f;
            f.version = 113;
            f.sys.model.modelName = QStringLiteral("EK080Q");
            f.sys.model.orientation = 2;
            const QString file = fixtureFile("square.xdh", f);
            ModalAnswers answers;
            window->createopenprodlg(file);
            const QString expected = english
                ? QStringLiteral("Open file failed|The resolution \"800\" of the model EK080Q is not of the form "
                                 "width*height: it gives no screen size")
                : u("打开文件失败|型号 EK080Q 的分辨率“800”不是“宽*高”的形式，得不出画面大小");
            if (answers.seen != QStringList(expected))
                faults << QStringLiteral("showed ") + answers.seen.join(QStringLiteral(" / "));
            if (!window->m_bNoProject || !window->m_sceneList.isEmpty())
                faults << QStringLiteral("a project was opened");
        }
        g_bEnglish = 0;
        struct Kept {
            qint32 version;
            int orientation;
        };
        for (const Kept k : {Kept{114, 2}, Kept{114, 0}, Kept{113, 0}}) {
            const QString which = QStringLiteral("version %1 orientation %2: ").arg(k.version).arg(k.orientation);
            Fixture f;
            f.version = k.version;
            f.sys.model.modelName = QStringLiteral("EK080Q");
            f.sys.model.orientation = k.orientation;
            f.sys.model.panelWidth = 640;
            f.sys.model.panelHeight = 320;
            const QString file = fixtureFile("kept.xdh", f);
            ModalAnswers answers;
            window->createopenprodlg(file);
            if (!answers.seen.isEmpty())
                faults << which + QStringLiteral("showed ") + answers.seen.join(QStringLiteral(" / "));
            if (window->m_bNoProject || window->m_sceneList.size() != 1)
                faults << which + QStringLiteral("not opened");
            else if (window->m_pSysParameter->model.panelWidth != 640 || window->m_pSysParameter->model.panelHeight != 320)
                faults << which + QStringLiteral("the stored size changed");
        }
        exitWithFaults(faults);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
}

} // namespace

namespace {

QString firstDifference(const QByteArray &a, const QByteArray &b)
{
    int at = 0;
    while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
        ++at;
    return QStringLiteral("sizes %1 and %2, first difference at byte %3").arg(a.size()).arg(b.size()).arg(at);
}

} // namespace

// An item of every family that a command makes, each taken from its dialog at once and placed
// with a click, in a project as New leaves it: saving it, opening the file and saving again
// writes the very same bytes, and so does a second round.
TEST_F(ProjectCommandsTest, AProjectOfEveryItemFamilyOpensAndSavesToTheSameBytes)
{
    makeProject();
    MainWindow *w = window.get();
    DataLogGroup log;
    log.sHisdatalogName = QStringLiteral("Log");
    HisdatalogData channel;
    channel.sAddrName = QStringLiteral("T1");
    log.channels = {channel, channel};
    log.channels[1].sAddrName = QStringLiteral("T2");
    w->m_pProjectSysData->dataLogs = {log};
    // The picture displays need their pictures: a PNG and a GIF of the test's own.
    const QString png = path("state.png");
    QPixmap pixels(24, 16);
    pixels.fill(QColor(20, 120, 220));
    ASSERT_TRUE(pixels.save(png));
    const QString gif = path("moving.gif");
    ASSERT_TRUE(Gif89a::write(gif, Gif89a::make(16, 12, 3)));
    w->dialog_runner = [&](QDialog *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            return int(box->standardButtons() & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Yes);
        if (auto *image = qobject_cast<QImageShowDlg *>(dialog)) {
            image->chooseFiles = [&](QWidget *, const QString &, const QString &, const QString &) {
                return QStringList{png};
            };
            image->ui->m_SelectPicpushBtn->click();
        } else if (auto *moving = qobject_cast<QStaticPictureDlg *>(dialog)) {
            EXPECT_TRUE(moving->choosePicture(gif));
        }
        return pressOk(dialog);
    };
    w->showSceneAt(0);
    TvnDrawScene *screen = w->m_sceneList.first();
    const int before = int(screen->TopItems().size());
    const char *commands[] = {
        "createbitbtndlg()",     "createchart()",           "onDrawText()",         "OnCreateScales()",
        "createvalue()",         "createimage()",           "createflowblock()",    "createDropListdlg()",
        "createstaticpicturedlg()", "OnCreateTable()",      "createMoveTrack()",    "createQRcode()",
        "createalarmcontroldlg()", "createhisalarm()",      "createhisrecord()",    "createmsgdisplay()",
        "createdynalarmbar()",   "createMFbtndlg()",        "createDataGroupdlg()", "createtrendchartdlg()",
        "createXYtrend()",       "createHisTrenddlg()",
    };
    QSet<int> kinds;
    int placed = 0;
    bool trendCurveSeen = false;
    for (const char *command : commands) {
        SCOPED_TRACE(command);
        ModalAnswers answers;
        const QByteArray slot = QByteArray(command).left(int(qstrlen(command)) - 2);
        ASSERT_TRUE(QMetaObject::invokeMethod(w, slot.constData())) << command;
        EXPECT_NE(w->m_pendingItem, nullptr) << answers.seen.join(QLatin1Char('|')).toStdString();
        QGraphicsItem *item = w->m_pendingItem;
        if (!item)
            continue;
        const QPointF at(20 + 120 * (placed % 6), 20 + 110 * (placed / 6));
        screen->m_pressPos = at;
        screen->m_releasePos = at + QPointF(100, 90);
        w->AddItemToScene();
        ASSERT_EQ(item->scene(), screen) << command;
        if (item->type() == ItemGroupType)
            if (auto *group = dynamic_cast<QItemGroup *>(item))
                kinds.insert(group->getItemKind());
        ++placed;
        // The trend shows its preview curve until the project is read back.
        if (kinds.contains(KIND_TREND) && !trendCurveSeen) {
            trendCurveSeen = true;
            bool curve = false;
            for (QGraphicsItem *child : item->childItems())
                curve = curve || child->data(ItemNameKey).toString() == QLatin1String("PenLine0");
            EXPECT_TRUE(curve);
        }
    }
    for (int kind : {KIND_SWITCH, KIND_CHART, KIND_NUMERIC, KIND_PICTURE, KIND_FLOW_BLOCK, KIND_DROPDOWN, KIND_GIF,
                     KIND_TABLE, KIND_MOVE_TRACK, KIND_QR_CODE, KIND_ALARM, KIND_HIS_ALARM, KIND_HIS_DATA,
                     KIND_MESSAGE, KIND_ALARM_BAR, KIND_MULTI_BUTTON, KIND_DATA_GROUP, KIND_TREND, KIND_XY_TREND,
                     KIND_HIS_TREND, KIND_STATIC_TEXT, KIND_SCALE})
        EXPECT_TRUE(kinds.contains(kind)) << kind;
    w->dialog_runner = nullptr;

    ModalAnswers answers;
    ASSERT_TRUE(w->createsavedlg());
    const QString file = path("line1.xdh");
    // The first save keeps the trend's preview curves among its parts, which reading drops: the
    // file the first opening saves is the one every later round writes.
    const QByteArray made = readFile(file);
    QByteArray first;
    for (int round = 0; round <= 2; ++round) {
        w->createopenprodlg(file);
        ASSERT_FALSE(w->m_bNoProject) << answers.seen.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(w->m_sceneList.first()->TopItems().size(), before + placed) << round;
        ASSERT_TRUE(w->SaveProjectToFile(file, 1));
        const QByteArray again = readFile(file);
        if (round == 0) {
            EXPECT_GT(made.size(), again.size());
            first = again;
            continue;
        }
        EXPECT_TRUE(again == first) << "round " << round << ": " << firstDifference(first, again).toStdString();
    }
    EXPECT_TRUE(answers.seen.isEmpty()) << answers.seen.join(QLatin1Char('\n')).toStdString();
}
