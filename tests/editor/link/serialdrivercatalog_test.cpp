/*
 * Runs the serial catalogue readers on small trees of driver files written into a temporary
 * folder, and compares the records and labels they return. The two loaders take no path, so the
 * fixture makes that folder the current directory before a test and puts the old one back
 * afterwards; a test has to write its files before it calls a reader. The expectations fix three
 * things: which files and folders count, how element text turns into field values, and what a
 * driver takes over from the one read before it in the same folder.
 */
#include "serialdrivercatalog.h"

#include "gb2312codec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A program folder of its own with a "Link/serial" tree that each test fills.
class SerialCatalogueFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        // The current directory belongs to the whole process, so it has to be put back after each
        // test or later tests would resolve relative paths here.
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    }
    // Runs before m_dir is destroyed, so the process has left the folder by the time it is
    // deleted.
    void TearDown() override { QDir::setCurrent(m_previous); }

    // Creates missing parent folders and replaces a file of the same name. A failed ASSERT in here
    // leaves only this helper, not the test that called it.
    void write(const QString &relative, const QByteArray &content)
    {
        const QString path = m_dir.filePath(QStringLiteral("Link/serial/") + relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QTemporaryDir m_dir;
    QString m_previous;
};

// The text ends in "</CFG>\n", seven bytes, and the test of damaged files cuts off exactly that
// many to reopen the root element. A change to this tail has to be made there too.
QByteArray cfg(const QByteArray &plcs)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CFG>" + plcs + "</CFG>\n";
}

QStringList makersOf(const QVector<SerialMakerEntry> &catalog)
{
    QStringList names;
    for (const SerialMakerEntry &e : catalog)
        names << e.Maker;
    return names;
}

// A file with several drivers shows up once per driver, so comparing this list checks order and
// number together.
QStringList baseNamesOf(const QVector<SerialDriverInfo> &drivers)
{
    QStringList names;
    for (const SerialDriverInfo &d : drivers)
        names << d.DriverFile;
    return names;
}

} // namespace

TEST_F(SerialCatalogueFolder, NoCatalogueFolderGivesAnEmptyCatalogue)
{
    // Nothing has been written yet, so even the "Link" folder is absent: both loaders answer with
    // an empty container.
    EXPECT_TRUE(loadSerialDriverCatalog().isEmpty());
    EXPECT_TRUE(loadSerialMakerLabels().isEmpty());
}

TEST_F(SerialCatalogueFolder, MakersAndDriversComeInNameOrderIgnoringCase)
{
    const QByteArray plc = cfg("<PLC><DriverName>d</DriverName></PLC>");
    write(QStringLiteral("delta/b.ini"), plc);
    write(QStringLiteral("delta/A.INI"), plc);
    write(QStringLiteral("delta/Model.v2.ini"), plc);  // name up to the first dot
    write(QStringLiteral("delta/.hidden.ini"), plc);   // hidden: passed over
    write(QStringLiteral("delta/readme.txt"), plc);
    write(QStringLiteral("ABB/one.ini"), plc);
    write(QStringLiteral("Custom/one.ini"), plc);
    write(QStringLiteral("Empty/notes.txt"), plc);     // no driver file: no entry
    // Baud is closed by the wrong tag, so no driver is completed. The maker then has no entry,
    // just like a folder without a driver file.
    write(QStringLiteral("Broken/x.ini"), "<CFG><PLC><Baud>1</PLC>");
    // Hidden folders are passed over like hidden files, although this one holds a good driver.
    write(QStringLiteral(".hidden/one.ini"), plc);

    const QVector<SerialMakerEntry> catalog = loadSerialDriverCatalog();
    EXPECT_EQ(makersOf(catalog), (QStringList{"ABB", "Custom", "delta"}));
    ASSERT_EQ(catalog.size(), 3);
    // This list proves that case is ignored: a case-sensitive sort would give A, Model, b. A.INI
    // also shows that the extension matches in either case.
    EXPECT_EQ(baseNamesOf(catalog[2].Drivers), (QStringList{"A", "b", "Model"}));
    for (const SerialDriverInfo &d : catalog[2].Drivers) {
        // No file here gives a link kind, so the 1 is set by the reader.
        EXPECT_EQ(d.LinkKind, 1);
        EXPECT_TRUE(d.SpareList.isEmpty());
    }
}

TEST_F(SerialCatalogueFolder, DriverElementsConvertAsTheirKind)
{
    write(QStringLiteral("M/a.ini"), cfg(
        "<PLC name=\"ignored\"><DriverName> Drv </DriverName><WorkMode>rs485</WorkMode>"
        "<Baud>19200</Baud><DataBits>7</DataBits><StopBits>2</StopBits><Parity>3</Parity>"
        "<DefaultStation>5</DefaultStation><DefaultTimeout>800</DefaultTimeout>"
        "<DefaultMaxRwLen>24</DefaultMaxRwLen><DefaultRetryTimes>2</DefaultRetryTimes>"
        "<DefaultIntervalTime>15</DefaultIntervalTime><DefaultCollectRate>50</DefaultCollectRate>"
        "<ALL_ADDR_REG>X,,Y,</ALL_ADDR_REG><BIT_ADDR_REG> X ,Y</BIT_ADDR_REG>"
        "<WORT_ADDR_REG>D</WORT_ADDR_REG><DWORT_ADDR_REG>D</DWORT_ADDR_REG>"
        "<ALL_ADDR_RADIX>8,10</ALL_ADDR_RADIX><ADDR_RANGE>0-377</ADDR_RANGE>"
        "<drivername>lower case: ignored</drivername>"
        "</PLC>"));
    // Two PLC elements in one file: each becomes a record, and both carry the file's base name
    // "b".
    write(QStringLiteral("M/b.ini"), cfg(
        "<PLC><WorkMode>RS 485</WorkMode><Baud>fast</Baud><DataBits/><Group><StopBits>1</StopBits></Group></PLC>"
        "<PLC><WorkMode>RS-422</WorkMode><DriverName>Second</DriverName></PLC>"));

    const QVector<SerialMakerEntry> catalog = loadSerialDriverCatalog();
    ASSERT_EQ(catalog.size(), 1);
    const QVector<SerialDriverInfo> &drivers = catalog[0].Drivers;
    ASSERT_EQ(baseNamesOf(drivers), (QStringList{"a", "b", "b"}));

    const SerialDriverInfo &a = drivers[0];
    // Text is kept with its spaces. The later lower-case "drivername" element would have replaced
    // it if element names were matched without regard to case.
    EXPECT_EQ(a.DriverName, QStringLiteral(" Drv "));
    EXPECT_EQ(a.WorkMode, 1);
    EXPECT_EQ(a.Baud, 19200);
    EXPECT_EQ(a.DataBits, 7);
    EXPECT_EQ(a.StopBits, 2);
    EXPECT_EQ(a.Parity, 3);
    EXPECT_EQ(a.DefaultStation, 5);
    EXPECT_EQ(a.DefaultTimeout, 800);
    EXPECT_EQ(a.DefaultMaxRwLen, 24);
    EXPECT_EQ(a.DefaultRetryTimes, 2);
    EXPECT_EQ(a.DefaultIntervalTime, 15);
    EXPECT_EQ(a.DefaultCollectRate, 50);
    // Lists are split at every comma without trimming or dropping parts: "X,,Y," has three commas
    // and so gives four entries, two of them empty.
    EXPECT_EQ(a.ALL_ADDR_REG, (QStringList{"X", "", "Y", ""}));
    EXPECT_EQ(a.BIT_ADDR_REG, (QStringList{" X ", "Y"}));
    EXPECT_EQ(a.ALL_ADDR_RADIX, (QStringList{"8", "10"}));
    EXPECT_EQ(a.ADDR_RANGE, QStringList{"0-377"});

    // One working record serves the folder: what a driver does not give, the one before left.
    const SerialDriverInfo &b = drivers[1];
    // "RS 485" with a space is not taken for "rs485": the field becomes 3 and does not keep the 1
    // left by a.ini.
    EXPECT_EQ(b.WorkMode, 3);
    // Text that is no number is stored as 0, replacing the 19200 of a.ini, whereas an empty
    // element changes nothing.
    EXPECT_EQ(b.Baud, 0);
    EXPECT_EQ(b.DataBits, 7);     // empty element: unchanged
    EXPECT_EQ(b.StopBits, 1);     // nested deeper inside PLC: read
    EXPECT_EQ(b.DriverName, QStringLiteral(" Drv "));
    EXPECT_EQ(b.ADDR_RANGE, QStringList{"0-377"});
    EXPECT_EQ(b.DefaultStation, 5);
    const SerialDriverInfo &second = drivers[2];
    EXPECT_EQ(second.WorkMode, 3);
    EXPECT_EQ(second.DriverName, QStringLiteral("Second"));
    EXPECT_EQ(second.StopBits, 1);
}

TEST_F(SerialCatalogueFolder, DamagedFilesKeepTheDriversReadBeforeTheDamage)
{
    // Dropping the closing root tag lets a second PLC follow inside the same CFG. The file ends
    // before that PLC is closed, so "good" is kept and "cut" is not.
    write(QStringLiteral("M/a.ini"), cfg("<PLC><DriverName>good</DriverName></PLC>").chopped(7) +
                                         "<PLC><DriverName>cut</DriverName>");
    write(QStringLiteral("M/b.ini"), "<CFG><PLC><DriverName>bad</Driver></PLC></CFG>");
    // A sound file after the damaged ones shows that the scan goes on to the next file.
    write(QStringLiteral("M/c.ini"), cfg("<PLC><DriverName>after</DriverName></PLC>"));

    const QVector<SerialDriverInfo> drivers = scanSerialMakerDir(m_dir.filePath(QStringLiteral("Link/serial/M")));
    ASSERT_EQ(baseNamesOf(drivers), (QStringList{"a", "c"}));
    EXPECT_EQ(drivers[0].DriverName, QStringLiteral("good"));
    EXPECT_EQ(drivers[1].DriverName, QStringLiteral("after"));
}

// The first line gives the number of lines to read, and each line is stored under its text before
// the first "(". A line without a bracket is its own key, a space before the bracket stays in the
// key, and a repeated key keeps the last line. A count beyond the end of the file adds one entry
// with empty key and text, however large it is; a count that is zero, negative or no number gives
// no labels.
TEST_F(SerialCatalogueFolder, MakerLabelsComeFromTheCountedLinesInTheLocalEncoding)
{
    const struct {
        const char *text;
        QMap<QString, QString> labels;
    } cases[] = {
        {"2\r\nDELTA(台达)\r\nSIEMENS(西门子)\r\nOMRON(欧姆龙)\r\n",
         {{"DELTA", "DELTA(台达)"}, {"SIEMENS", "SIEMENS(西门子)"}}},
        {"3\nPLAIN\nDELTA (台达)\nDELTA(a)(b)\n",
         {{"PLAIN", "PLAIN"}, {"DELTA ", "DELTA (台达)"}, {"DELTA", "DELTA(a)(b)"}}},
        {"2\nDELTA(1)\nDELTA(2)\n", {{"DELTA", "DELTA(2)"}}},
        {"3\nDELTA(台达)", {{"DELTA", "DELTA(台达)"}, {"", ""}}},
        {"2000000000\nDELTA(台达)\n", {{"DELTA", "DELTA(台达)"}, {"", ""}}},
        {"<?xml version=\"1.0\"?>\nDELTA(台达)\n", {}},
        {"0\nDELTA(台达)\n", {}},
        {"-1\nDELTA(台达)\n", {}},
    };
    for (const auto &c : cases) {
        // Each case overwrites the same file. The text is encoded by Gb2312Codec, so these cases
        // alone cannot show that real GB2312 bytes are understood; the byte string after the loop
        // does that.
        write(QStringLiteral("serial_driver.ini"), Gb2312Codec::fromUnicode(QString::fromUtf8(c.text)));
        EXPECT_EQ(loadSerialMakerLabels(), c.labels) << c.text;
    }
    // The bytes of a GB2312 file as such: "台达" is CC A8 B4 EF, not UTF-8.
    write(QStringLiteral("serial_driver.ini"), QByteArray("1\r\nDELTA(\xcc\xa8\xb4\xef)\r\n"));
    EXPECT_EQ(loadSerialMakerLabels(), (QMap<QString, QString>{{"DELTA", QString::fromUtf8("DELTA(台达)")}}));
}

namespace {

// Global because a Qt message handler is a plain function and cannot carry a pointer to the test.
QStringList g_debugLines;

void keepDebugLine(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // Messages of other types are dropped while this handler is installed, not passed on to the
    // previous one.
    if (type == QtDebugMsg)
        g_debugLines << text;
}

} // namespace

// A driver file is read in the encoding its declaration names, UTF-8 when it names none; a
// driver cut off by the end of its file or by an XML error is not added but leaves the values it
// gave to the next driver of the folder, and each damaged file gives one line of debug output
// that names it.
TEST_F(SerialCatalogueFolder, FilesReadInTheirDeclaredEncodingAndDamageGoesToTheDebugOutput)
{
    write(QStringLiteral("M/a.ini"), "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<CFG><PLC><DriverName>"
                                         + Gb2312Codec::fromUnicode(QString::fromUtf8("三菱")) + "</DriverName></PLC></CFG>");
    write(QStringLiteral("M/b.ini"), "<CFG><PLC><DriverName>" + QString::fromUtf8("台达").toUtf8()
                                         + "</DriverName></PLC></CFG>");
    write(QStringLiteral("M/c.ini"), "<CFG><PLC><Baud>4800</Baud><DriverName>cut</DriverName>");
    write(QStringLiteral("M/d.ini"), "<CFG><PLC><DataBits>7</DataBits><Baud>1</Baud></Driver></PLC></CFG>");
    write(QStringLiteral("M/e.ini"), cfg("<PLC><StopBits>2</StopBits></PLC>"));

    g_debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepDebugLine);
    const QVector<SerialDriverInfo> drivers = scanSerialMakerDir(m_dir.filePath(QStringLiteral("Link/serial/M")));
    // Put back before the first check, since a failing ASSERT returns at once and would leave the
    // handler in place for later tests.
    qInstallMessageHandler(previous);

    ASSERT_EQ(baseNamesOf(drivers), (QStringList{"a", "b", "e"}));
    EXPECT_EQ(drivers[0].DriverName, QString::fromUtf8("三菱"));
    EXPECT_EQ(drivers[1].DriverName, QString::fromUtf8("台达"));
    // e gives the stop bits only: the rest is what the cut-off c and the broken d left.
    EXPECT_EQ(drivers[2].DriverName, QStringLiteral("cut"));
    // c.ini set 4800 before it was cut off, then d.ini set 1 before its error, so the later value
    // wins.
    EXPECT_EQ(drivers[2].Baud, 1);
    EXPECT_EQ(drivers[2].DataBits, 7);
    EXPECT_EQ(drivers[2].StopBits, 2);
    // Must stop the test on a wrong count, because the next lines index the list.
    ASSERT_EQ(g_debugLines.size(), 2) << g_debugLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(g_debugLines[0].contains(QStringLiteral("c.ini"))) << g_debugLines[0].toStdString();
    EXPECT_TRUE(g_debugLines[1].contains(QStringLiteral("d.ini"))) << g_debugLines[1].toStdString();
}
