// The Compress dialog over a packing of the test's own, with no main window: the progress it
// follows while its own packing or unpacking runs and not after, the packing's flag, the paths
// it hands over and the failures it tells.
#include "compress.h"
#include "dialoghost.h"
#include "projectpacking.h"
#include "ui_compress.h"
#include "userfolders.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes nothing: each packing or unpacking reports a step to 30, one step on, and keeps the
// value the progress display answered after each.
class FakePacking : public ProjectPacking
{
public:
    void setPackingForCompile(bool forCompile) override
    {
        calls << QStringLiteral("forCompile=%1").arg(int(forCompile));
    }
    bool packProject(const QString &outPath) override
    {
        calls << QStringLiteral("pack ") + outPath;
        report();
        return packs;
    }
    QString readPackedProject(const QString &packedPath, const QString &xdhPath) override
    {
        calls << QStringLiteral("unpack ") + packedPath + QLatin1Char(' ') + xdhPath;
        report();
        return failure;
    }
    PackingProgress *packingProgress() override { return &progress; }

    void report()
    {
        emit progress.SignalCompressProgress(30);
        shown << ask();
        emit progress.SignalCompressProgress(-1);
        shown << ask();
    }
    // The value a progress display answers; kNoAnswer when none does.
    static constexpr int kNoAnswer = -7;
    int ask()
    {
        int value = kNoAnswer;
        emit progress.SignalGetvalue(value);
        return value;
    }

    PackingProgress progress;
    QStringList calls;
    QList<int> shown;
    bool packs = true;
    QString failure;
};

// Answers every message box with OK and keeps its title and text.
class BoxHost : public DialogHost
{
public:
    int runDialog(QDialog *dialog) override
    {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            boxes << box->windowTitle() + QLatin1Char('|') + box->text();
        return int(QMessageBox::Ok);
    }
    QStringList boxes;
};

class CompressOverPacking : public ::testing::Test
{
protected:
    // The packing empties the "resource" folder of the current folder first: the test's own.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        m_previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        m_previousHost = g_dialogHost;
        g_dialogHost = &host;
    }
    void TearDown() override
    {
        g_dialogHost = m_previousHost;
        QDir::setCurrent(m_previousFolder);
    }

    QTemporaryDir dir;
    FakePacking packing;
    BoxHost host;
    QString m_previousFolder;
    DialogHost *m_previousHost = nullptr;
};

TEST_F(CompressOverPacking, TheBarFollowsEachPackingWhileItRunsAndNotAfter)
{
    Compress dialog(&packing);
    const QString target = dir.filePath(QStringLiteral("a.tvr"));
    // The user's path may use either separator.
    dialog.ui->EditFileName->setText(QString(target).replace(QLatin1Char('/'), QLatin1Char('\\')));
    dialog.ui->StartCompress->click();
    EXPECT_EQ(packing.calls, (QStringList{QStringLiteral("forCompile=0"), QStringLiteral("pack ") + target}));
    EXPECT_EQ(packing.shown, (QList<int>{30, 31}));
    EXPECT_EQ(dialog.ui->progressBar->value(), 31);
    EXPECT_TRUE(host.boxes.isEmpty()) << host.boxes.join(QLatin1Char('\n')).toStdString();

    // Done: the dialog neither follows nor answers any more.
    emit packing.progress.SignalCompressProgress(80);
    EXPECT_EQ(dialog.ui->progressBar->value(), 31);
    EXPECT_EQ(packing.ask(), FakePacking::kNoAnswer);

    // A second packing is followed once, not once for every run before it; one that cannot
    // write its file says so.
    packing.calls.clear();
    packing.shown.clear();
    packing.packs = false;
    dialog.ui->StartCompress->click();
    EXPECT_EQ(packing.calls, (QStringList{QStringLiteral("forCompile=0"), QStringLiteral("pack ") + target}));
    EXPECT_EQ(packing.shown, (QList<int>{30, 31}));
    EXPECT_EQ(host.boxes, QStringList{QString::fromUtf8("压缩/解压|无法写入压缩文件：") + dialog.ui->EditFileName->text()});
}

TEST_F(CompressOverPacking, UnpackingMovesTheBarEndsItFullAndTellsTheFailure)
{
    const QString packed = dir.filePath(QStringLiteral("p.tvr"));
    const QString project = dir.filePath(QStringLiteral("p.xdh"));
    QFile file(packed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    packing.failure = QStringLiteral("no project in it");

    Compress dialog(&packing);
    dialog.ui->EditFilePath_2->setText(packed);
    dialog.ui->EditFileName_2->setText(project);
    dialog.ui->StartUncompress->click();
    EXPECT_EQ(packing.calls, QStringList{QStringLiteral("unpack ") + packed + QLatin1Char(' ') + project});
    // The unpacking moves the bar but is not told its value.
    EXPECT_EQ(packing.shown, (QList<int>{FakePacking::kNoAnswer, FakePacking::kNoAnswer}));
    EXPECT_EQ(dialog.ui->progressBar->value(), 100);
    EXPECT_EQ(host.boxes, QStringList{QString::fromUtf8("压缩/解压|no project in it")});

    emit packing.progress.SignalCompressProgress(5);
    EXPECT_EQ(dialog.ui->progressBar->value(), 100);
}

TEST_F(CompressOverPacking, WithoutAPackingNeitherHalfRuns)
{
    const QString packed = dir.filePath(QStringLiteral("p.tvr"));
    QFile file(packed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    Compress dialog(nullptr);
    dialog.ui->EditFileName->setText(dir.filePath(QStringLiteral("a.tvr")));
    dialog.ui->StartCompress->click();
    dialog.ui->EditFilePath_2->setText(packed);
    dialog.ui->EditFileName_2->setText(dir.filePath(QStringLiteral("p.xdh")));
    dialog.ui->StartUncompress->click();
    EXPECT_EQ(dialog.ui->progressBar->value(), 0);
    EXPECT_TRUE(host.boxes.isEmpty()) << host.boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a.tvr"))));
}

// Keeps the last-used folder the choosers start in and are given.
class FolderMemory : public UserFolders
{
public:
    QString lastFileDir() const override { return folder; }
    void setLastFileDir(const QString &path) override { folder = path; }
    QString folder;
};

TEST_F(CompressOverPacking, EachChooserShowsItsChoiceWithBackslashesAndKeepsItsFolder)
{
    FolderMemory folders;
    UserFolders *previous = g_userFolders;
    g_userFolders = &folders;
    struct Case {
        QPushButton *Ui_Compress::*button;
        QLineEdit *Ui_Compress::*edit;
        Compress::Chooser chooser;
        const char *title;
        QString filter;
        QString chosen;
    };
    const Case cases[] = {
        {&Ui_Compress::FilePathBTN, &Ui_Compress::EditFileName, Compress::PackedFileToWrite, "选择要存储的位置",
         QStringLiteral("Compressed Files (*.tvr )"), QStringLiteral("/srv/out dir/a.tvr")},
        {&Ui_Compress::FileNameBTN_2, &Ui_Compress::EditFilePath_2, Compress::PackedFileToRead, "选择要解压的文件",
         QStringLiteral("Compressed File (*.tvr )"), QStringLiteral("/srv/in/b.tvr")},
        {&Ui_Compress::FilePathBTN_2, &Ui_Compress::EditFileName_2, Compress::ProjectFileToWrite, "选择要存储的位置",
         QStringLiteral("Smart Device Files (*.xdh)"), QStringLiteral("/home/u/c.xdh")},
    };
    for (const Case &c : cases) {
        Compress dialog(&packing);
        folders.folder = QStringLiteral("/start/");
        QStringList asked;
        QString answer = c.chosen;
        dialog.choose_file = [&](Compress::Chooser which, const QString &title, const QString &folder,
                                 const QString &filter) {
            asked << QStringLiteral("%1|%2|%3|%4").arg(int(which)).arg(title, folder, filter);
            return answer;
        };
        (dialog.ui->*(c.button))->click();
        EXPECT_EQ(asked, QStringList{QStringLiteral("%1|%2|/start/|%3")
                                         .arg(int(c.chooser))
                                         .arg(QString::fromUtf8(c.title), c.filter)});
        EXPECT_EQ((dialog.ui->*(c.edit))->text(), QString(c.chosen).replace(QLatin1Char('/'), QLatin1Char('\\')));
        EXPECT_EQ(folders.folder, c.chosen.left(c.chosen.lastIndexOf(QLatin1Char('/')) + 1));

        // Cancelling the chooser changes neither the line edit nor the folder.
        answer.clear();
        (dialog.ui->*(c.edit))->setText(QStringLiteral("kept"));
        (dialog.ui->*(c.button))->click();
        EXPECT_EQ((dialog.ui->*(c.edit))->text(), QStringLiteral("kept"));
        EXPECT_EQ(folders.folder, c.chosen.left(c.chosen.lastIndexOf(QLatin1Char('/')) + 1));
    }
    g_userFolders = previous;
}

} // namespace
