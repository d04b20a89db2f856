// The upload of the project a panel keeps, against the tests' panel behind the USB link's
// library table, and the export of logged data from real SQLite files into CSV.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "compilefixture.h"
#include "fakepanel.h"
#include "language.h"
#include "packedproject.h"
#include "quploaddlgex.h"
#include "uploadtrd.h"

namespace {

QByteArray reply(const char *text)
{
    QByteArray r(text);
    r.resize(PanelProtocol::kReplySize, '\0');
    return r;
}

// The stream a panel sends: the length big-endian and the project in 32-byte blocks, the end
// marker, and a few blocks more.
QVector<QByteArray> stream(const QByteArray &project, quint32 announced, bool marker = true)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(announced >> (8 * (3 - i)));
    bytes += project;
    bytes.resize((bytes.size() + 31) / 32 * 32, '\0');
    QVector<QByteArray> blocks;
    for (int at = 0; at < bytes.size(); at += 32)
        blocks << bytes.mid(at, 32);
    if (marker) {
        QByteArray end(UploadTrd::CONFIGURE_FINISH);
        end.resize(32, '\0');
        blocks << end;
    }
    for (int i = 0; i < 5; ++i)
        blocks << QByteArray(32, '\0');
    return blocks;
}

class UploadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        g_bEnglish = 1;
    }
    void TearDown() override { g_bEnglish = 0; }

    struct Run {
        QStringList texts;
        QVector<bool> oks;
        int passwordAsked = 0;
        int exited = 0;
    };
    // One upload to path; password answers the password prompt ("" cancels).
    Run upload(FakePanel &panel, int kind, const QString &path, const QStringList &passwords = {})
    {
        Run r;
        // The upload dialog the thread takes the typed password from.
        QUpLoadDlgEx dialog;
        UploadTrd t;
        t.setUsbKind(kind);
        t.setConnectPassDelayMs(1);
        t.setUploadParam(1, QString(), 0, path, path);
        QStringList answers = passwords;
        QObject::connect(&t, &UploadTrd::information, [&r](const QString &text, bool ok) {
            r.texts << text;
            r.oks << ok;
        });
        QObject::connect(&t, &UploadTrd::SignalPassword, [&](const QString &) {
            ++r.passwordAsked;
            const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
            dialog.m_sPassword = answer;
            dialog.m_nPasswordState.store(answer.isEmpty() ? -1 : 1, std::memory_order_release);
        });
        QObject::connect(&t, &UploadTrd::exited, [&r] { ++r.exited; });
        t.start();
        t.wait();
        (void)panel;
        return r;
    }
    int ackBlocks(const FakePanel &panel) const { return int(panel.blocksWithCode(PanelCmd::UploadAckCMD).size()); }

    QTemporaryDir dir;
};

} // namespace

// A packed project the compiler wrote comes back byte for byte and unpacks; only the outside
// libraries acknowledge every block.
TEST_F(UploadTest, ACompiledProjectComesBackByteForByteAndUnpacks)
{
    QByteArray packed;
    {
        CompileFixture fixture(1, dir.path());
        ASSERT_TRUE(fixture.window->StartCompileThread());
        ASSERT_TRUE(fixture.waitForCompile());
        packed = readAll(dir.path() + QStringLiteral("/compile/upLoad.tvr"));
    }
    ASSERT_FALSE(packed.isEmpty());
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        FakePanel panel(kind);
        panel.replies = {reply("TVNNOPASSWORDKiss")};
        panel.replies += stream(packed, quint32(packed.size()));
        const QString path = dir.path() + QStringLiteral("/back%1.tvr").arg(kind);
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older upload that is replaced");
        old.close();
        const Run r = upload(panel, kind, path);
        EXPECT_EQ(r.exited, 1);
        EXPECT_EQ(r.texts.last(), QStringLiteral("Read data correct,upload successful!"));
        EXPECT_EQ(readAll(path), packed);
        EXPECT_EQ(panel.transcript().first(), QStringLiteral("33"));
        // One for the answer to the upload command and one per block read.
        EXPECT_EQ(ackBlocks(panel), kind == 0 ? 0 : 1 + int((packed.size() + 160 + 31) / 32));
        const PackedProject::UnpackResult u =
            PackedProject::unpack(path, dir.path() + QStringLiteral("/unpacked%1.xdh").arg(kind), dir.path(), {});
        EXPECT_TRUE(u.opened);
        EXPECT_TRUE(u.projectWritten);
    }
}

// The password exchange: asked once and accepted, a wrong password ends it, a cancel ends it,
// an unreadable answer asks again; the password travels as at most ten bytes.
TEST_F(UploadTest, PasswordExchange)
{
    const QByteArray project(100, 'p');
    struct Case {
        const char *what;
        QVector<QByteArray> answers; // the panel's replies after the first "password please"
        QStringList typed;
        const char *last;
        int asked;
        QByteArray sentPassword;
    };
    const Case cases[] = {
        {"accepted", {reply("TVNNOPASSWORDKiss")}, {QStringLiteral("secret")}, "Read data correct,upload successful!", 1,
         QByteArray("secret")},
        {"long password", {reply("TVNNOPASSWORDKiss")}, {QStringLiteral("abcdefghijklmn")},
         "Read data correct,upload successful!", 1, QByteArray("abcdefghij")},
        {"wrong", {reply("TVNPLEASEPASSWORD")}, {QStringLiteral("guess")}, "password error!", 1, QByteArray("guess")},
        {"cancelled", {}, {}, "Cancel upload!", 1, QByteArray()},
        {"garbled answer", {reply("TVNSOMETHINGELSE!")}, {QStringLiteral("x")}, "Communication error", 1, QByteArray("x")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakePanel panel(1);
        panel.replies = {reply("TVNPLEASEPASSWORD")};
        panel.replies += c.answers;
        if (!c.answers.isEmpty() && c.answers.first() == reply("TVNNOPASSWORDKiss"))
            panel.replies += stream(project, 100);
        const QString path = dir.path() + QStringLiteral("/pw.tvr");
        QFile::remove(path);
        const Run r = upload(panel, 1, path, c.typed);
        EXPECT_EQ(r.texts.last(), QString::fromUtf8(c.last));
        EXPECT_EQ(r.passwordAsked, c.asked);
        // The wait for the typed password says that the upload is checking.
        const int asking = int(r.texts.indexOf(QStringLiteral("Checking password")));
        ASSERT_GE(asking, 0);
        EXPECT_EQ(r.texts.value(asking + 1), QStringLiteral("Checking....."));
        const QVector<QByteArray> sent = panel.blocksWithCode(PanelCmd::PasswordCMD);
        if (c.sentPassword.isEmpty()) {
            EXPECT_TRUE(sent.isEmpty());
        } else {
            ASSERT_EQ(sent.size(), 1);
            QByteArray field = c.sentPassword;
            field.resize(14, '\0');
            EXPECT_EQ(sent.first().mid(18), field);
        }
        EXPECT_EQ(QFile::exists(path), r.exited == 1);
    }
}

// What a panel's stream can do wrong, and a file that cannot be written: nothing is saved and
// the reason is said.
TEST_F(UploadTest, BadStreamsAndAFailedSaveSaveNothing)
{
    const QByteArray project(100, 'p');
    struct Case {
        const char *what;
        QVector<QByteArray> replies;
        const char *path;
        const char *last;
    };
    const Case cases[] = {
        {"over 7 MiB", QVector<QByteArray>{reply("TVNNOPASSWORDKiss")} + stream(project, UploadTrd::kMaxProject + 1), "a.tvr",
         "File over 7M,upload failed!"},
        {"nothing kept", QVector<QByteArray>{reply("TVNNOPASSWORDKiss")} + stream(QByteArray(), 0), "b.tvr",
         "The panel keeps no project to upload"},
        {"no end marker", QVector<QByteArray>{reply("TVNNOPASSWORDKiss")} + stream(project, 100, false), "c.tvr",
         "Reading data error,upload failed!"},
        {"another answer", {reply("HELLOHELLOHELLO!!")}, "d.tvr", "Communication error"},
        {"a folder that is not there", QVector<QByteArray>{reply("TVNNOPASSWORDKiss")} + stream(project, 100),
         "missing/e.tvr", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakePanel panel(0);
        panel.replies = c.replies;
        const QString path = dir.path() + QLatin1Char('/') + QLatin1String(c.path);
        const Run r = upload(panel, 0, path);
        EXPECT_EQ(r.exited, 0);
        EXPECT_FALSE(r.oks.last());
        EXPECT_EQ(r.texts.last(), c.last ? QString::fromUtf8(c.last)
                                         : QStringLiteral("The uploaded project could not be saved: ") + path);
        EXPECT_FALSE(QFile::exists(path));
    }
}

// The end marker long before the announced length, then silence: the bytes the panel never
// sent are not saved.
TEST_F(UploadTest, AnEndMarkerBeforeTheAnnouncedBytesSavesNothing)
{
    FakePanel panel(1);
    panel.replies = QVector<QByteArray>{reply("TVNNOPASSWORDKiss")} + stream(QByteArray(), 1000);
    panel.afterWrite = [&panel](int) {
        if (panel.replies.isEmpty())
            panel.silentAfterCode = PanelCmd::UploadAckCMD;
    };
    const QString path = dir.path() + QStringLiteral("/short.tvr");
    const Run r = upload(panel, 1, path);
    EXPECT_EQ(r.exited, 0);
    EXPECT_EQ(r.texts.last(), QStringLiteral("Reading data error,upload failed!"));
    EXPECT_FALSE(r.oks.last());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(UploadTest, NoPanelIsReported)
{
    FakePanel panel(1);
    panel.connectFailures = -1;
    const Run r = upload(panel, 1, dir.path() + QStringLiteral("/x.tvr"));
    EXPECT_EQ(r.texts, (QStringList{QStringLiteral("start upload"), QStringLiteral("device not connected")}));
    EXPECT_TRUE(panel.writes.isEmpty());
}

// What the thread's process writes reaches the message line one line at a time, up to its
// first zero byte.
TEST(UploadProcessOutput, EachLineTheProcessWritesIsAMessage)
{
    UploadTrd t;
    QStringList texts;
    QVector<bool> oks;
    QObject::connect(&t, &UploadTrd::information, [&](const QString &text, bool ok) {
        texts << text;
        oks << ok;
    });
    t.process()->start(QStringLiteral("/bin/sh"),
                       {QStringLiteral("-c"), QStringLiteral("printf 'one\\r\\ntwo\\r\\n\\r\\nthree\\000four\\r\\n'")});
    ASSERT_TRUE(t.process()->waitForFinished(60000));
    t.showBatMsg();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
    EXPECT_EQ(oks, (QVector<bool>{true, true, true}));
}

namespace {

// The panel's two logged-data files, written with SQLite by the test.
void makeDatabases(const QString &folder, int addressColumns = 14)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(folder + QStringLiteral("/sd.dat"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        QStringList cols;
        for (int i = 0; i < addressColumns; ++i)
            cols << QStringLiteral("c%1").arg(i);
        ASSERT_TRUE(q.exec(QStringLiteral("create table dataCollectAddr (%1)").arg(cols.join(QLatin1Char(',')))));
        const struct {
            int group;
            const char *name;
        } addrs[] = {{1, "Temp"}, {2, "Other"}, {1, "Pressure"}, {1, "Level"}};
        for (const auto &a : addrs) {
            QStringList values;
            for (int i = 0; i < addressColumns; ++i)
                values << (i == 1 ? QString::number(a.group) : i == 12 ? QStringLiteral("'%1'").arg(a.name) : QStringLiteral("0"));
            ASSERT_TRUE(q.exec(QStringLiteral("insert into dataCollectAddr values (%1)").arg(values.join(QLatin1Char(',')))));
        }
        db.close();
        db.setDatabaseName(folder + QStringLiteral("/dataCollectSave.db"));
        ASSERT_TRUE(db.open());
        QSqlQuery s(db);
        ASSERT_TRUE(s.exec(QStringLiteral("create table collectGroupName (id, num, name)")));
        for (const char *row : {"(0, '1', 'Line A')", "(1, '2', '../escape')", "(2, '3', 'Empty')", "(3, '1; drop table x', 'Odd')",
                                "(4, '4', '/abs')", "(5, '5', 'Tank..2')", "(6, '6', 'C:x')", "(7, '7', '..')"})
            ASSERT_TRUE(s.exec(QStringLiteral("insert into collectGroupName values %1").arg(QLatin1String(row))));
        ASSERT_TRUE(s.exec(QStringLiteral("create table dataCollect1 (id, t, v0, v1, v2, v3, v4, v5)")));
        ASSERT_TRUE(s.exec(QStringLiteral("insert into dataCollect1 values (0, '1577836800123', 1, 2, 3, 4, 5, 6)")));
        ASSERT_TRUE(s.exec(QStringLiteral("insert into dataCollect1 values (1, '1577836861000', 7, 8, 9, 10, 11, 12.5)")));
        ASSERT_TRUE(s.exec(QStringLiteral("create table dataCollect2 (id, t, v0)")));
        ASSERT_TRUE(s.exec(QStringLiteral("insert into dataCollect2 values (0, '1577836800000', 1)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

} // namespace

// One CSV per group with a plain name and a numeric group; a hostile name (a folder part, a
// drive, the parent folder) writes nothing; the two files are removed after a whole export.
TEST_F(UploadTest, LoggedDataBecomesOneCsvPerGroup)
{
    makeDatabases(dir.path());
    const QString out = dir.path() + QStringLiteral("/out/csv");
    ASSERT_TRUE(UploadTrd::exportHisDataToCsv(out, dir.path()));
    EXPECT_EQ(QString::fromLocal8Bit(readAll(out + QStringLiteral("/Line A.csv"))),
              QStringLiteral("Date,Time,Temp,Pressure,Level,Data3,Data4,Data5,\r\n"
                             "2020-01-01,00:00:00,1,2,3,4,5,6,\r\n"
                             "2020-01-01,00:01:01,7,8,9,10,11,12.5,\r\n"));
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/Empty.csv")));
    EXPECT_TRUE(readAll(out + QStringLiteral("/Empty.csv")).isEmpty());
    // Two dots inside a name are no folder part: that group has its file.
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("Empty.csv"), QStringLiteral("Line A.csv"), QStringLiteral("Tank..2.csv")}));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/out/escape.csv")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/sd.dat")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/dataCollectSave.db")));
    // The export ran on the process's default connection, which stays registered, closed.
    ASSERT_TRUE(QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)));
    const QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    EXPECT_EQ(db.driverName(), QStringLiteral("QSQLITE"));
    EXPECT_FALSE(db.isOpen());
}

// The Chinese labels go into the files in GB2312, as every other text of the export.
TEST_F(UploadTest, TheChineseLabelsAreWrittenInGb2312)
{
    g_bEnglish = 0;
    makeDatabases(dir.path());
    const QString out = dir.path() + QStringLiteral("/out");
    ASSERT_TRUE(UploadTrd::exportHisDataToCsv(out, dir.path()));
    // 日期,时间,Temp,Pressure,Level,数据3,数据4,数据5,
    const QByteArray header = QByteArray::fromHex("c8d5c6da2ccab1bce42c") + "Temp,Pressure,Level,"
        + QByteArray::fromHex("cafdbedd33") + "," + QByteArray::fromHex("cafdbedd34") + ","
        + QByteArray::fromHex("cafdbedd35") + ",\r\n";
    const QByteArray file = readAll(out + QStringLiteral("/Line A.csv"));
    EXPECT_EQ(file.left(header.size()).toHex().toStdString(), header.toHex().toStdString());
}

// A line of the thread's log is the time, a colon and the message in GB2312.
TEST(UploadLog, ALogLineIsTheTimeAndTheMessageInGb2312)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    UploadTrd::writeLog(QString::fromUtf8("上载完成"));
    UploadTrd::writeLog(QStringLiteral("done"));
    const QByteArray log = readAll(dir.filePath(QStringLiteral("log.txt")));
    QDir::setCurrent(before);
    const QList<QByteArray> lines = log.split('\n');
    ASSERT_EQ(lines.size(), 3) << log.toHex().toStdString();
    EXPECT_TRUE(lines.at(2).isEmpty());
    const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d:"));
    EXPECT_TRUE(time.match(QString::fromLatin1(lines.at(0))).hasMatch()) << lines.at(0).toStdString();
    EXPECT_EQ(lines.at(0).mid(13).toHex().toStdString(), QByteArray::fromHex("c9cfd4d8cdeab3c9").toHex().toStdString());
    EXPECT_EQ(lines.at(1).mid(13), QByteArray("done"));
}

TEST_F(UploadTest, AShortAddressRowStopsTheExportAndKeepsTheFiles)
{
    makeDatabases(dir.path(), 13);
    const QString out = dir.path() + QStringLiteral("/out");
    EXPECT_FALSE(UploadTrd::exportHisDataToCsv(out, dir.path()));
    EXPECT_FALSE(QDir(out).exists());
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/sd.dat")));
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/dataCollectSave.db")));
    EXPECT_FALSE(UploadTrd::exportHisDataToCsv(QString(), dir.path()));
    QTemporaryDir empty;
    EXPECT_FALSE(UploadTrd::exportHisDataToCsv(out, empty.path()));
    EXPECT_FALSE(QFile::exists(empty.path() + QStringLiteral("/sd.dat")));
}

namespace {

void putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// A folder copied whole into a missing target, then again over files already there: kept
// without overwrite (the copy reports the failure), replaced with it.
TEST(UploadFileHelpers, AFolderIsCopiedWholeAndReplacesFilesOnlyWhenAsked)
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("from"));
    ASSERT_TRUE(QDir().mkpath(from + QStringLiteral("/sub/deeper")));
    putFile(from + QStringLiteral("/a.dat"), "A");
    putFile(from + QStringLiteral("/sub/b.dat"), "B");
    putFile(from + QStringLiteral("/sub/deeper/c.dat"), "C");
    const QString to = dir.filePath(QStringLiteral("to/nested"));

    ASSERT_TRUE(UploadTrd::copyDirectory(from, to, false));
    EXPECT_EQ(fileBytes(to + QStringLiteral("/a.dat")), QByteArray("A"));
    EXPECT_EQ(fileBytes(to + QStringLiteral("/sub/b.dat")), QByteArray("B"));
    EXPECT_EQ(fileBytes(to + QStringLiteral("/sub/deeper/c.dat")), QByteArray("C"));

    putFile(from + QStringLiteral("/sub/b.dat"), "B2");
    EXPECT_FALSE(UploadTrd::copyDirectory(from, to, false));
    EXPECT_EQ(fileBytes(to + QStringLiteral("/sub/b.dat")), QByteArray("B"));
    EXPECT_TRUE(UploadTrd::copyDirectory(from, to, true));
    EXPECT_EQ(fileBytes(to + QStringLiteral("/sub/b.dat")), QByteArray("B2"));

    // A target that cannot be made: a file stands where its folder would go.
    putFile(dir.filePath(QStringLiteral("blocked")), "x");
    EXPECT_FALSE(UploadTrd::copyDirectory(from, dir.filePath(QStringLiteral("blocked/inner")), false));
}

TEST(UploadFileHelpers, AFileCopyTakesForwardSlashesAndKnowsItsOwnSource)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("s.dat"));
    putFile(source, "S");
    QString target = QDir::toNativeSeparators(dir.filePath(QStringLiteral("t.dat"))).replace(QLatin1Char('/'), QLatin1Char('\\'));
    ASSERT_TRUE(UploadTrd::copyFile(source, target, false));
    EXPECT_EQ(target, dir.filePath(QStringLiteral("t.dat")));
    EXPECT_EQ(fileBytes(target), QByteArray("S"));

    putFile(source, "S2");
    EXPECT_FALSE(UploadTrd::copyFile(source, target, false));
    EXPECT_EQ(fileBytes(target), QByteArray("S"));
    EXPECT_TRUE(UploadTrd::copyFile(source, target, true));
    EXPECT_EQ(fileBytes(target), QByteArray("S2"));

    QString same = source;
    EXPECT_TRUE(UploadTrd::copyFile(source, same, true));
    EXPECT_EQ(fileBytes(source), QByteArray("S2"));
    QString elsewhere = dir.filePath(QStringLiteral("u.dat"));
    EXPECT_FALSE(UploadTrd::copyFile(dir.filePath(QStringLiteral("none.dat")), elsewhere, true));
    EXPECT_FALSE(QFile::exists(elsewhere));
}
