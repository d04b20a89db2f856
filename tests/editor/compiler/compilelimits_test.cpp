// The panel model's limits checked against the compiled project: each limit at its boundary,
// the order in which they are reported and their texts; the compiled files are real files.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "compilelimits.h"
#include "language.h"
#include "systemcompilefake.h"

#include <functional>

namespace {

// Holds a three-scene project that passes every limit, plus the tables and folder the check reads.
// A test pushes one quantity over by writing an array element or sizing a file under "compile",
// then calls check() and reads the result and the collected lines.
class CompileLimitsTest : public ::testing::Test
{
public: // the cases of the table below set the fields
    CompileLimitsTest()
    {
        // fileOf() opens files below this folder, and QFile::open does not create missing folders.
        QDir(dir.path()).mkpath(QStringLiteral("compile"));
        for (int i = 0; i < 3; ++i) {
            fake.addScene(QStringLiteral("Page%1").arg(i));
            fake.sceneList.last()->m_sNumber = QString::number(i + 1);
            input.scenes.append(fake.sceneList.last());
        }
        ModelParam &m = input.model;
        // Equal to the number of scenes added above, so the page count already sits at its
        // boundary and one more scene exceeds it.
        m.maxScreen = 3;
        // The raw-picture limit without data logs; Pagecolect below replaces it once hasDataLogs
        // is set. The limits all differ, so a case cannot pass by being measured against another's
        // value.
        m.Pagenocolect = 200000;
        m.Pagecolect = 100000;
        m.SigleScreen = 50000;
        m.SigleScreenBK = 60000;
        m.UploadSize = 4000;
        m.controlFileSize = 5000;
        m.screenFileSize = 6000;
        m.controlParaFileSize = 7000;
        // The input points at the fixture's own arrays, so a value a test writes later is seen by
        // the next check() without setting the input again.
        input.screenPicBytesOf = raw;
        input.screenPicLen = packed;
        input.sheetPicLen = sheet;
        input.workDir = dir.path();
    }
    // The language flag is global and outlives the fixture; left at 1, it would turn the Chinese
    // texts expected by other tests into English.
    ~CompileLimitsTest() override { g_bEnglish = 0; }
    // Gives the file an exact size without writing content. A failed ASSERT leaves only this
    // helper, not the calling test.
    void fileOf(const char *name, qint64 size)
    {
        QFile f(dir.path() + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(f.resize(size));
    }
    // Clears the lines first, so they belong to the latest run only. Each report must be of type
    // MSG_ERROR, even the packed project's, which does not make the result false.
    bool check()
    {
        lines.clear();
        return checkCompileLimits(input, [this](const QString &text, MSG_TYPE type) {
            EXPECT_EQ(type, MSG_ERROR);
            lines << text;
        });
    }

    QTemporaryDir dir;
    SystemCompileFake fake;
    CompileLimitInput input;
    quint32 raw[200] = {};
    quint32 packed[200] = {};
    quint32 sheet[200] = {};
    QStringList lines;
};

TEST_F(CompileLimitsTest, EachLimitPassesAtItsValueAndFailsOneByteAbove)
{
    struct Case {
        const char *what;
        std::function<void(CompileLimitsTest &, qint64)> set;
        qint64 limit;
        const char *english; // a piece of the English report
        bool fails = true;   // the packed project's limit is told and the compile goes on
    };
    const Case cases[] = {
        {"raw pictures", [](CompileLimitsTest &t, qint64 v) { t.raw[1] = quint32(v); }, 200000,
         "Compile error: NO2Page: [Page1] ,Items more than page memory195KB, , the lower part"},
        {"compressed pictures", [](CompileLimitsTest &t, qint64 v) { t.packed[2] = quint32(v); }, 50000,
         "Compile error: NO3Page: [Page2] ,The image length of a single screen compression control is 48KB，"
         "Exceeding the maximum limit 48KB，"},
        {"background", [](CompileLimitsTest &t, qint64 v) { t.sheet[0] = quint32(v); }, 60000,
         "Compile error: NO1Page: [Page0] ,Screen background image occupies memory as 58KB，More than 512KB"},
        {"packed project", [](CompileLimitsTest &t, qint64 v) { t.fileOf("compile/upLoad.tvr", v); }, 4000,
         "Compile error: The uploadfile is too big! The current configuration size is 3KB，Over the maximum "
         "limit3KB。Please delete", false},
        {"item picture file", [](CompileLimitsTest &t, qint64 v) { t.fileOf("compile/ControlPixel.dat", v); }, 5000,
         "Compile error: Items image occupies memory as 4KB，Items image Max limit 4KB exceeded"},
        {"screen picture file", [](CompileLimitsTest &t, qint64 v) { t.fileOf("compile/SheetPixel.dat", v); }, 6000,
         "Compile error: The current configuration page of memory occupied is 5KB，The maximum memory limit of "
         "the page is 5KB,"},
        {"item record file", [](CompileLimitsTest &t, qint64 v) { t.fileOf("compile/ControlPara.dat", v); }, 7000,
         "The controls over maximum memory limit, we can not support, please delete some"},
    };
    g_bEnglish = 1;
    for (const Case &c : cases) {
        // At the exact limit the check must pass, for example 200000 raw bytes; 200001 is then the
        // first value reported.
        c.set(*this, c.limit);
        EXPECT_TRUE(check()) << c.what << ": " << lines.join('\n').toStdString();
        c.set(*this, c.limit + 1);
        EXPECT_EQ(check(), !c.fails) << c.what;
        // Stops the test before first() is called on an empty list, and proves that no second
        // limit is reported.
        ASSERT_EQ(lines.size(), 1) << c.what;
        EXPECT_TRUE(lines.first().startsWith(QString::fromUtf8(c.english))) << c.what << ": " << lines.first().toStdString();
        // Back to zero, or this case's excess would show up in the next one. For a file case this
        // leaves an empty file.
        c.set(*this, 0);
    }
}

TEST_F(CompileLimitsTest, PageCountIsCheckedBeforeAnySceneIsMeasured)
{
    raw[0] = 999999999;
    // The same scene listed again makes four against a maximum of three; raw[0] is also far over,
    // yet only the page count may be reported.
    input.scenes.append(input.scenes.first());
    EXPECT_FALSE(check());
    EXPECT_EQ(lines, QStringList{QStringLiteral("此型号最大支持页面数为:3")});
    input.scenes.removeLast();
    EXPECT_FALSE(check());
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("编译错误：第1页面: [Page0] ,控件占用页面内存超过 195KB, 下位无法支持")))
        << lines.first().toStdString();
}

TEST_F(CompileLimitsTest, OnlyTheFirstExceededLimitIsReported)
{
    // Two scenes over: the first in list order; within a scene the raw pictures first.
    packed[1] = 60000;
    // Scene 1 now exceeds both its raw and its compressed limit, and scene 2 its background limit.
    raw[1] = 300000;
    sheet[2] = 70000;
    EXPECT_FALSE(check());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().contains(QStringLiteral("[Page1]")));
    EXPECT_TRUE(lines.first().contains(QStringLiteral("控件占用页面内存超过")));

    // Both picture files too large: the item pictures.
    std::fill(std::begin(raw), std::end(raw), 0u);
    std::fill(std::begin(packed), std::end(packed), 0u);
    std::fill(std::begin(sheet), std::end(sheet), 0u);
    // The tables had to be zeroed first, because an exceeded scene limit would be reported instead
    // of these files. Both exceed their limits of 5000 and 6000.
    fileOf("compile/ControlPixel.dat", 9000);
    fileOf("compile/SheetPixel.dat", 9000);
    EXPECT_FALSE(check());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().contains(QStringLiteral("控件图像占用内存为8KB，超过控件图像最大限制4KB")))
        << lines.first().toStdString();
}

TEST_F(CompileLimitsTest, SwitchedOffChecksAndTheDataLogPageLimit)
{
    // Zero and a negative limit both switch a check off, so even the largest 32-bit length passes.
    input.model.SigleScreen = 0;
    input.model.SigleScreenBK = -1;
    packed[0] = sheet[0] = 0xFFFFFFFFu;
    EXPECT_TRUE(check()) << lines.join('\n').toStdString();

    input.hasDataLogs = true;
    // One byte over Pagecolect but well below Pagenocolect, so it fails only because data logs are
    // present; 100000 / 1024 gives the 97KB in the text.
    raw[2] = 100001;
    EXPECT_FALSE(check());
    EXPECT_TRUE(lines.first().contains(QStringLiteral("超过 97KB"))) << lines.first().toStdString();
}

TEST_F(CompileLimitsTest, SizesInKilobytesRoundTowardZero)
{
    EXPECT_EQ(kbText(1536), QStringLiteral("1"));
    EXPECT_EQ(kbText(1023), QStringLiteral("0"));
    input.model.UploadSize = 1536;
    // 2047 bytes exceed 1536, yet both are shown as 1KB: the comparison uses bytes and only the
    // text is rounded.
    fileOf("compile/upLoad.tvr", 2047);
    EXPECT_TRUE(check());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().contains(QStringLiteral("当前文件大小为1KB，超过最大限制1KB。"))) << lines.first().toStdString();
}

// The packed project's limit only reports: the checks after it still run and decide.
TEST_F(CompileLimitsTest, AnOversizedPackedProjectIsToldAndTheLaterLimitsStillDecide)
{
    input.model.UploadSize = 1000;
    fileOf("compile/upLoad.tvr", 5000);
    fileOf("compile/ControlPixel.dat", 9000);
    EXPECT_FALSE(check());
    // The packed project's line comes first, and the item picture file, 9000 bytes against 5000,
    // then makes the result false.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(0).contains(QStringLiteral("上载文件过大！"))) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).contains(QStringLiteral("控件图像占用内存为8KB"))) << lines.at(1).toStdString();
}

TEST_F(CompileLimitsTest, AModelTheCatalogueLacksRefusesEveryProject)
{
    // A default-constructed model stands for one without catalogue data; it refuses the three
    // scenes although their tables are all zero.
    input.model = ModelParam();
    EXPECT_FALSE(check());
    input.scenes.clear();
    EXPECT_TRUE(check()); // nothing compiled, nothing over
}

} // namespace
