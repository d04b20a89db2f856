/*
 * Checks the way from a maker's key to the text shown for it, and the searches that go back from
 * that text to a maker or driver. The catalogues are built in memory, so no files are read. The
 * display text depends on the global g_bEnglish, which the tests set through a scoped object, on a
 * fixed table and, in Chinese, on a map of labels.
 */
#include "serialmakernames.h"

#include "language.h"

#include <gtest/gtest.h>

namespace {

// Sets the interface language for one test and puts the previous one back.
class Language
{
public:
    // The old value is saved in the initializer list, before the body overwrites the global. The
    // object needs a name: a temporary would restore the language at the end of its own statement.
    explicit Language(int english) : m_previous(g_bEnglish) { g_bEnglish = english; }
    ~Language() { g_bEnglish = m_previous; }

private:
    int m_previous;
};

// The station mostly serves as a mark that tells a test which record a search returned.
SerialDriverInfo driver(const char *name, int portType = 1, int station = 0)
{
    SerialDriverInfo d;
    d.DriverFile = QString::fromUtf8(name);
    d.LinkKind = portType;
    d.DefaultStation = station;
    return d;
}

SerialMakerEntry maker(const char *key, QVector<SerialDriverInfo> drivers)
{
    SerialMakerEntry e;
    e.Maker = QString::fromUtf8(key);
    e.Drivers = drivers;
    return e;
}

const QMap<QString, QString> kNoLabels;

} // namespace

TEST(SerialMakerNames, DisplayTextIsTheKeyAndTheTableSuffix)
{
    Language english(1);
    // An empty text means that the table has no such key. MODBUS is in the table without a suffix,
    // so it shows as itself, while "delta" fails because case counts.
    const struct { const char *key; const char *text; } cases[] = {
        {"DELTA", "DELTA(台达)"}, {"MODBUS", "MODBUS"}, {"Graphic", "Graphic"}, {"Tessmar", "Tessmar(泰斯)"},
        {"Q-Dar", "Q-Dar(奎达)"}, {"SORVIK", "SORVIK(索维)"}, {"delta", ""}, {"ABB", ""},
    };
    // Labels are for the Chinese interface only.
    const QMap<QString, QString> labels{{"DELTA", "DELTA(台达电子)"}};
    for (const auto &c : cases)
        EXPECT_EQ(makerDisplayText(QString::fromUtf8(c.key), labels), QString::fromUtf8(c.text)) << c.key;
}

TEST(SerialMakerNames, LabelledMakersShowTheirLabelLineInChinese)
{
    Language chinese(0);
    const QMap<QString, QString> labels{
        {"DELTA", "DELTA(台达)"}, {"ABB", "ABB(艾波比)"}, {"OMRON", "OMRON"}};
    const struct { const char *key; const char *text; } cases[] = {
        {"DELTA", "DELTA(台达)"},       // a label line, not an empty entry
        {"ABB", "ABB(艾波比)"},         // labelled although the fixed table lacks it
        {"OMRON", "OMRON(欧姆龙)"},     // a label that is just the key: the table's text
        {"SIEMENS", "SIEMENS(西门子)"}, // no label: the table's text
        {"ACME", ""},
    };
    for (const auto &c : cases) {
        const QString text = makerDisplayText(QString::fromUtf8(c.key), labels);
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.key;
        // What the dialogs store is the display text cut before its first or last "(": the key.
        if (!text.isEmpty()) {
            // Both cuts give the key only while the text holds a single "(". With "DELTA(a)(b)"
            // the second cut would leave "DELTA(a)".
            EXPECT_EQ(text.left(text.indexOf(QLatin1Char('('))), QString::fromUtf8(c.key));
            EXPECT_EQ(text.left(text.lastIndexOf(QLatin1Char('('))), QString::fromUtf8(c.key));
        }
    }
    // A label that is another table key shows that key's text.
    EXPECT_EQ(makerDisplayText(QStringLiteral("ZETA"), {{"ZETA", "DELTA"}}), QStringLiteral("DELTA(台达)"));
    EXPECT_EQ(localizedMakerName(QStringLiteral("DELTA"), labels), QStringLiteral("DELTA(台达)"));
    // Lives inside the scope of the Chinese object. The two are destroyed in reverse order, so the
    // language goes back to 0 and then to its value before the test.
    Language english(1);
    EXPECT_EQ(localizedMakerName(QStringLiteral("DELTA"), labels), QStringLiteral("DELTA"));
}

TEST(SerialMakerNames, MakersAndDriversAreFoundByDisplayTextFirstMatchOnly)
{
    Language english(1);
    const QVector<SerialMakerEntry> catalog{
        maker("ACME", {driver("Acme_1")}),               // no table row: empty display text
        maker("DELTA", {driver("DVP", 1, 1), driver("DVP_ETH", 2), driver("DVP_ANY", 3)}),
        maker("DELTA", {driver("Only_Second")}),         // same display text, never searched
    };
    EXPECT_EQ(findMakerByDisplayText(catalog, kNoLabels, QStringLiteral("DELTA(台达)")), 1);
    // ACME has no display text, so an empty search text matches it and gives index 0, not -1.
    EXPECT_EQ(findMakerByDisplayText(catalog, kNoLabels, QString()), 0);
    EXPECT_EQ(findMakerByDisplayText(catalog, kNoLabels, QStringLiteral("DELTA")), -1);

    // A driver of port type 3 is listed for 1 and for 2, but the request for 0 below gets nothing,
    // not even that driver.
    EXPECT_EQ(protocolsForPortType(catalog[1], 1), (QStringList{"DVP", "DVP_ANY"}));
    EXPECT_EQ(protocolsForPortType(catalog[1], 2), (QStringList{"DVP_ETH", "DVP_ANY"}));
    EXPECT_TRUE(protocolsForPortType(catalog[1], 0).isEmpty());

    // The pointer refers to the record inside the catalogue, so it is valid only while the
    // catalogue lives unchanged.
    const SerialDriverInfo *found = findDriverByDisplayText(catalog, kNoLabels, "DELTA(台达)", "DVP");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->DefaultStation, 1);
    EXPECT_EQ(findDriverByDisplayText(catalog, kNoLabels, "DELTA(台达)", "dvp"), nullptr);
    // The driver exists, but under the second DELTA entry: the search ends with the first maker
    // whose text matches.
    EXPECT_EQ(findDriverByDisplayText(catalog, kNoLabels, "DELTA(台达)", "Only_Second"), nullptr);
    EXPECT_EQ(findDriverByDisplayText(catalog, kNoLabels, "OMRON(欧姆龙)", "DVP"), nullptr);
}

// The SORVIK protocols XC and XCM put the protocol name into the note, PANASONIC with FP puts the
// maker text. Both arguments count: FP without a maker gives no note, nor does "sorvik_xc" in
// lower case.
TEST(SerialMakerNames, LengthNoteNamesTheProtocolOrTheMaker)
{
    const struct {
        int english;
        const char *maker;
        const char *protocol;
        const char *note;
    } cases[] = {
        {0, "SORVIK(索维)", "Sorvik_XCM", "温馨提示：Sorvik_XCM最大读写长度不能超过24"},
        {1, "SORVIK(索维)", "Sorvik_XC", "Prompt: Sorvik_XCThe maximum read write length cannot exceed 24"},
        {0, "PANASONIC(松下)", "FP", "温馨提示：PANASONIC(松下)最大读写长度不能超过24"},
        {1, "PANASONIC(松下)", "FP", "Prompt: PANASONIC(松下)The maximum read write length cannot exceed 24"},
        {0, "SORVIK(索维)", "Sorvik_XD", ""},
        {0, "SORVIK(索维)", "sorvik_xc", ""},
        {0, "", "FP", ""},
    };
    for (const auto &c : cases) {
        // Created anew in each round, so one case's language is undone before the next is set.
        Language language(c.english);
        EXPECT_EQ(lengthNoteText(QString::fromUtf8(c.maker), QString::fromUtf8(c.protocol)), QString::fromUtf8(c.note))
            << c.maker << " " << c.protocol;
    }
}
