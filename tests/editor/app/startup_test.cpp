/*
 * Checks how the language flag is read from an ini file, which version text the splash shows in
 * each language, that no elevation is asked for, and that packed data can be unpacked by the LZO
 * library itself. The ini tests write each case with writeIni and hand the path to
 * readLanguageFlag, which answers 1 for English and 0 for Chinese.
 */
#include "language.h"
#include "minilzo.h"
#include "startup.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <lzo/lzo1x.h>

#include <vector>

namespace {

// The local QFile flushes and closes on return, so the content is on disk before the caller reads
// it.
QString writeIni(const QTemporaryDir &dir, const QByteArray &content)
{
    // A file of its own per case: the settings store caches what it has read by file name.
    static int serial = 0;
    const QString path = dir.filePath(QStringLiteral("language%1.ini").arg(++serial));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

} // namespace

TEST(LanguageIni, ValuesChooseTheLanguage)
{
    // Only the exact values "chinese" and "ChineseTrad" give 0; another value, even an empty one,
    // gives 1. Without a key in the group the answer is 0.
    struct Case {
        const char *content;
        int english;
    } cases[] = {
        {"[language]\nlanguage=chinese\n", 0},
        {"[language]\nlanguage=ChineseTrad\n", 0},
        {"[language]\nlanguage=english\n", 1},
        {"[language]\nlanguage=English\n", 1},
        {"[language]\nlanguage=Chinese\n", 1}, // the comparison is case-sensitive
        {"[language]\nlanguage=\n", 1},
        {"[other]\nlanguage=english\n", 0},   // no group "language": Chinese
        {"[language]\n", 0},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        EXPECT_EQ(readLanguageFlag(writeIni(dir, c.content)), c.english) << c.content;
    }
}

TEST(LanguageIni, LastKeyDecidesAndMissingFileIsChinese)
{
    // The key's name does not matter. In the first file b=english sorts last and wins, although
    // a=chinese is written after it.
    QTemporaryDir dir;
    // The store lists keys in sorted order: "a" before "b".
    EXPECT_EQ(readLanguageFlag(writeIni(dir, "[language]\nb=english\na=chinese\n")), 1);
    EXPECT_EQ(readLanguageFlag(writeIni(dir, "[language]\na=english\nb=chinese\n")), 0);
    EXPECT_EQ(readLanguageFlag(dir.filePath(QStringLiteral("missing.ini"))), 0);
}

// The splash's version line: the word, three blanks, then the version, in either language.
TEST(Startup, TheSplashShowsTheVersionThreeBlanksAfterTheWord)
{
    // The flag is global, so its value is put back for later tests.
    const int kept = g_bEnglish;
    g_bEnglish = 0;
    EXPECT_EQ(splashVersionText(), QString::fromUtf8("版本   V3.3.001"));
    g_bEnglish = 1;
    EXPECT_EQ(splashVersionText(), QStringLiteral("Versions   V3.3.001"));
    g_bEnglish = kept;
}

TEST(Startup, TheEditorNeedsNoElevation)
{
    EXPECT_TRUE(isRunAsAdministrator());
}

TEST(MiniLzo, CompressesToAStreamThatLzoDecompresses)
{
    ASSERT_EQ(MiniLZO_init(), 0);
    std::vector<unsigned char> source(100000);
    // In each 91 bytes, 7 vary and 84 are 0x55, so the data must shrink.
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<unsigned char>((i / 7) % 13 == 0 ? i * 31 : 0x55);
    std::vector<unsigned char> packed(MiniLZO_worstCase(source.size()));
    uint32_t packedLength = 0;
    ASSERT_EQ(MiniLZO_Compress(source.data(), uint32_t(source.size()), packed.data(), &packedLength), 0);
    EXPECT_GT(packedLength, 0u);
    EXPECT_LT(packedLength, source.size());

    std::vector<unsigned char> back(source.size());
    // Goes in as the buffer's capacity and comes out as the number of bytes unpacked.
    lzo_uint backLength = back.size();
    ASSERT_EQ(lzo1x_decompress_safe(packed.data(), packedLength, back.data(), &backLength, nullptr), LZO_E_OK);
    ASSERT_EQ(backLength, source.size());
    EXPECT_EQ(back, source);
}

TEST(MiniLzo, IncompressibleDataStaysWithinTheWorstCase)
{
    std::vector<unsigned char> source(4096);
    // A fixed seed gives the same noise on each run. The top byte is used because the low bits of
    // such a generator repeat quickly.
    uint32_t x = 12345;
    for (auto &b : source) {
        x = x * 1103515245u + 12345u;
        b = static_cast<unsigned char>(x >> 24);
    }
    std::vector<unsigned char> packed(MiniLZO_worstCase(source.size()));
    uint32_t packedLength = 0;
    ASSERT_EQ(MiniLZO_Compress(source.data(), uint32_t(source.size()), packed.data(), &packedLength), 0);
    EXPECT_LE(packedLength, packed.size());
    // A null source with a non-zero length is refused with -1.
    EXPECT_EQ(MiniLZO_Compress(nullptr, 1, packed.data(), &packedLength), -1);
}
