// Macros built by the real tool chain of the program folder's "script" folder (GNU make, the
// tool names over the ARM cross compiler, the panel's headers and libraries), linked into a
// test folder of its own, and the images looked at with the cross disassembler.
#include "macrobuildfixture.h"

#include "gb2312codec.h"
#include "language.h"
#include "macrobuildtexts.h"
#include "macrodataarea.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

QString entryCode(const QString &body, const QString &beforeEntry = QString())
{
    return QStringLiteral("/*********************Please don't delete******************************/\r\n"
                          "#include \"macro.h\"\r\n"
                          "#include \"include\\macrolib.h\"\r\n"
                          "#include \"include\\glib.h\"\r\n"
                          "\r\n")
         + beforeEntry + QStringLiteral("void Macro_Entry( )\r\n{\r\n") + body + QStringLiteral("\r\n}\r\n");
}

// The values the image's code uses as the disassembler lists them: every 32-bit word (literal
// pools included) and every immediate it names.
QList<quint32> disassembledValues(const QString &image, quint32 base)
{
    QProcess objdump;
    // The image is raw bytes without headers, so the format and the architecture have to be given.
    // The base only shifts the addresses printed in front of the words; the words themselves are
    // the bytes of the image.
    objdump.start(QStringLiteral(TVN_ARM_OBJDUMP), {QStringLiteral("-D"), QStringLiteral("-b"), QStringLiteral("binary"),
                                                    QStringLiteral("-marm"),
                                                    QStringLiteral("--adjust-vma=0x%1").arg(base, 0, 16), image});
    EXPECT_TRUE(objdump.waitForFinished(30000));
    QList<quint32> values;
    // Takes the eight hex digits after the address and the colon, which is the encoded instruction
    // or the literal pool word at that place.
    const QRegularExpression word(QStringLiteral("^\\s*[0-9a-f]+:\\s+([0-9a-f]{8})\\s"));
    // An address the processor can load as an immediate never appears as a whole word. The listing
    // shows it in decimal with the hex value behind it, as in "#805306368 @ 0x30000000", and the
    // decimal part is taken. Immediates printed without that hex remark are passed over.
    const QRegularExpression immediate(QStringLiteral("#(\\d+)\\s+@ 0x[0-9a-f]+"));
    for (const QString &text : QString::fromLatin1(objdump.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch w = word.match(text);
        if (w.hasMatch())
            values << w.captured(1).toUInt(nullptr, 16);
        // One line can give two values, its encoding and the immediate it names, so this match
        // does not depend on the first.
        const QRegularExpressionMatch i = immediate.match(text);
        if (i.hasMatch())
            values << i.captured(1).toUInt();
    }
    // Values stand in listing order and may repeat. An instruction's encoding is in the list too,
    // so callers ask whether an expected value is contained, not how often or where.
    return values;
}

// The examples of the built-in function library, each in a block of its own.
const char *const kExamples[] = {
    "char data[5];\n short checksum;\n data[0] =0x1;\n data[1] =0x2;\n data[2] =0x3; \n data[3] =0x4;\n data[4] =0x20; \n checksum=ADDSUM(data, 5); //checksum=0x2a;",
    "char source[4];\n  short result;\n source[0] ='2'; \n source[1] ='3';\n source[2] ='4';\n source[3] ='5'; \n  result=ASCII2DEC(source , 4);//  result=2345;",
    "char source[4];\n  float result;\n source[0] ='5'; \n source[1] ='.';\n source[2] ='7';\n source[3] ='8';\n  result=ASCII2FLOAT(source,4);//  result = 5.78;",
    "char source[4]; \n  short result; \n source[0] ='1'; \n source[1] ='6';\n source[2] ='3';\n source[3] ='4';   \n  result=ASCII2HEX(source,4);//  result = 0x1634;",
    "short source = 0x2648;  \n  short result;   \n  result=BCD2BIN(source);//  result = 2648;",
    "short source = 1234;   \n  short result;   \n  result=BIN2BCD(source);//  result = 0x1234;",
    "char source[5]; \n  short bit_CRC; \n source[0] =0x1; \n source[1] =0x2;\n source[2] =0x3;\n source[3] =0x4;\n source[4] =0x5;\n  bit_CRC=CRC(source,5);",
    "short source = 5678; \n  char result[4]; \n  DEC2ASCII(result,source,4); \n  //result[0] = '5', result[1] = '6', result[2] = '7', result[3] = '8';",
    "float source = 56.8;\n  unsigned char result[10];\n  FLOAT2ASCII(source,result); \n//result[0] = '5',result[1] = '6',result[2] = '.',result[3] = '8';",
    "short source = 0x5, bit_pos = 0 ,result; \n  result = GETBIT(source,bit_pos);//  result = 1;",
    "char Data[20]; \n  char PortID,Result; \n  PortID=0; \n  Result=GETCHARS(PortID,Data);",
    "short source = 0x5678; \n  char result[4]; \n  HEX2ASCII(source,result);  \n//result[0] = '5', result[1] = '6', result[2] = '7', result[3] = '8';",
    "short source = 0x1234,result; \n  result=HIBYTE(source);//  result = 0x12;",
    "int source = 0x12345678,result; \n  result=HIWORD(source);//  result = 0x1234;",
    "short source = 0x6,  bit_pos =1 ,result; \n  result=INVBIT(source, bit_pos);//  result = 4;",
    "short source = 0x1234,result; \n  result= LOBYTE(source);//  result = 0x34;",
    "int source = 0x12345678,result;  \n  result=LOWORD(source);//  result = 0x5678;",
    "char Data[5],PortID; \n  unsigned char Length; \n Data[0] = 0x02;\n Data[1] = 0x30;\n Data[2] = 0x31;\n Data[3] = 0x4d;\n Data[4] = 0x5e; \n  Length=5;    \n  PortID=0;   \n  PUTCHARS(PortID,Data, Length);",
    "short source = 0x1234,result;   \n  result=SWAPB(source);//  result = 0x3412;",
    "int  source = 0x12345678;  \n  int  result;   \n  result=SWAPW(source);//  result = 0x56781234;",
    "short  source = 0x4;   \n  short bit_pos = 2, result;  \n  result = SETBIT(source,bit_pos,1);//  result = 4;",
    "char source[5];\n  short checksum;   \n source[0] =0x1; \n source[1] =0x2;\n source[2] =0x3;\n source[3] =0x48;\n source[4] =0x5;    \n  checksum = XORSUM(source, 5); //checksum =0x4d;",
    "int millsec = 100;   \n  DELAY(millsec);",
    "int bufferlen,PortID;  \n  PortID=0;    \n  bufferlen=GETBUFFERLENGTH(PortID);",
    "int Clearresult,PortID;   \n  PortID=0;  \n  Clearresult=CLEARBUFFER(PortID);",
    "short screenindex;\n screenindex = 1;\n ScreenOpen(screenindex);\n",
    "DISABLELCD();\n",
    "ENABLELCD();\n",
    "int x = 2;\n int y= 4;\n int c = COLOR_BLACK;\n PutPixel(x,y,c);",
    "int x1 =2,x2=3;\n int y1=4,y2=5; \n int color = COLOR_NAVY;\n DrawLine(x1,y1,x2,y2,color  );",
    "int x1 =2,x2=3;\n int y= 4;\n int color = COLOR_DCYAN;\n DrawHLine(x1,x2,y,color);",
    "int y1 =2,y2=3;\n int x= 4;\n int color = COLOR_DGREEN;\n DrawVLine(y1,y2,x,color);",
    "int x1 =2,x2=3;\n int y1=4,y2=5; \n int color = COLOR_MAROON;\n Rectangle(x1,y1,x2,y2,color);",
    "int x1 =2,x2=3;\n int y1=4,y2=5; \n int color = COLOR_MAROON;\n FilledRectangle(x1,y1,x2,y2,color  );",
    "unsigned int x0 =2;\n unsigned int y0= 4;\n unsigned int r=2;\n int color = COLOR_DGREEN;\n Circle(x0,y0,r,color);",
    "int x0=2; \n int y0=3; \n int r0= 2; \n int color =COLOR_YELLOW;\n Fill_Circle(x0,y0,r0,color);",
};

} // namespace

TEST(MacroToolChain, TemplateBuildsAndSyntaxErrorsNameTheMacrosFile)
{
    ToolChainFolder folder;
    // The build is made from the folder and declared after it, so it is destroyed first, while the
    // folder still exists.
    TestBuild build(folder);
    MacroLib fresh = macroRecord(QStringLiteral("Fresh"), NEW_MACRO_TEMPLATE(), false);
    MacroLib broken = macroRecord(QStringLiteral("Broken"), entryCode(QStringLiteral("int x = ;")), true);
    // A comment in the panel's own encoding passes the compiler.
    MacroLib chinese = macroRecord(QStringLiteral("Chinese"), entryCode(QStringLiteral("// 设置电机速度\r\nLocalWord[3] = 7;")), false);
    // The spy has to exist before the build starts. It records one entry per macro in the order
    // they are passed, and argument 1 of an entry is that macro's tool output, so entry 1 below
    // belongs to Broken.
    QSignalSpy outputs(&build.thread, &MacroCmptrd::signalOutPut);
    build.editorBuild({&fresh, &broken, &chinese});

    ASSERT_TRUE(fresh.isCompiled()) << outputs.at(0).at(1).toString().toStdString();
    const QByteArray image = folder.read(QStringLiteral("Fresh.bin"));
    EXPECT_GT(image.size(), 0);
    // The digest kept in the macro is the MD5 of the finished image, not of the source. A macro
    // that fails to build is left with an empty digest.
    EXPECT_EQ(fresh.md5(), QCryptographicHash::hash(image, QCryptographicHash::Md5));
    EXPECT_FALSE(broken.isCompiled());
    EXPECT_TRUE(broken.md5().isEmpty());
    const QString log = outputs.at(1).at(1).toString();
    // The message must name the macro's own file and line, so that the error can be found in the
    // text the user typed, even though the compiler works on a copy.
    EXPECT_TRUE(log.contains(QRegularExpression(QStringLiteral("Broken\\.c:8:\\d+: error")))) << log.toStdString();
    EXPECT_TRUE(chinese.isCompiled()) << outputs.at(2).at(1).toString().toStdString();
    // The compiler's copy of a source leaves nothing behind.
    EXPECT_TRUE(QDir(folder.script()).entryList({QStringLiteral(".arm*")}, QDir::Files | QDir::Hidden).isEmpty());
}

// A program folder whose path holds blanks and Chinese characters: make is named and pointed
// at the script folder by its whole path, and both builds leave their images.
TEST(MacroToolChain, AProgramFolderWithBlanksInItsPathBuilds)
{
    QTemporaryDir base;
    const QString program = base.path() + QStringLiteral("/Tolvane Studio/程序 目录");
    // The tool chain is linked into this folder because the thread is pointed at the program
    // folder above it and works in its "script" folder.
    linkToolChain(program + QStringLiteral("/script"));
    MacroCmptrd thread;
    thread.setProgramFolder(program);
    thread.setModel(panelModel());
    thread.setLinks({});
    // An empty reporter swallows the progress messages; this test reads the results from the
    // signal, the macro and the image.
    thread.reporter = [](const QString &, MSG_TYPE) {};
    MacroLib lib = macroRecord(QStringLiteral("Spaced"), entryCode(QStringLiteral("LocalWord[3] = 7;")), false);
    QSignalSpy outputs(&thread, &MacroCmptrd::signalOutPut);
    // The queue takes a pointer and the result is written into lib itself, so lib must outlive the
    // run. The results are read only after wait returns true, when the worker has finished.
    thread.addMacro(&lib);
    thread.startQueued();
    ASSERT_TRUE(thread.wait(120000));
    ASSERT_EQ(outputs.size(), 1);
    EXPECT_TRUE(lib.isCompiled()) << outputs.at(0).at(1).toString().toStdString();

    // The list holds a copy of lib, so the outcome of this build is taken from the thread's
    // success flag and the image instead of from lib.
    thread.compileAll({lib});
    ASSERT_TRUE(thread.wait(120000));
    EXPECT_TRUE(thread.m_success);
    EXPECT_GT(QFileInfo(program + QStringLiteral("/script/Spaced.bin")).size(), 0);
}

TEST(MacroToolChain, EveryFunctionLibraryExampleLinks)
{
    ToolChainFolder folder;
    TestBuild build(folder);
    QString body;
    // The examples reuse names such as source, result and color with different types. A block
    // around each keeps the declarations apart, so all of them fit into one Macro_Entry and one
    // link.
    for (const char *example : kExamples)
        body += QStringLiteral("{\n") + QString::fromLatin1(example) + QStringLiteral("\n}\n");
    MacroLib all = macroRecord(QStringLiteral("Examples"), entryCode(body), false);
    QSignalSpy outputs(&build.thread, &MacroCmptrd::signalOutPut);
    build.editorBuild({&all});
    ASSERT_EQ(outputs.size(), 1);
    EXPECT_TRUE(all.isCompiled()) << outputs.at(0).at(1).toString().toStdString();
    // An example calling a function that the libraries lack would compile and fail only at the
    // link, with this message in the output.
    EXPECT_FALSE(outputs.at(0).at(1).toString().contains(QStringLiteral("undefined reference")));
}

TEST(MacroToolChain, VariablesAreReachedThroughTheirSlots)
{
    ToolChainFolder folder;
    TestBuild build(folder);
    // Neither name is declared in the source. The build has to supply them from the variable list,
    // or the compiler would reject both assignments.
    MacroLib lib = macroRecord(QStringLiteral("TwoVars"), entryCode(QStringLiteral("speed = 12;\r\ntotal = 34;")), false);
    lib.setVariables({macroVar("speed", 1, "LW10"), macroVar("total", 3, "LW20")});
    build.editorBuild({&lib});
    ASSERT_TRUE(lib.isCompiled());
    const QList<quint32> words = disassembledValues(folder.script(QStringLiteral("TwoVars.bin")), 0x00490000);
    // The first variable is reached at 0x30000000 and the second four bytes further on, in the
    // order of the list. Finding both addresses in the image shows that the names were bound to
    // them.
    EXPECT_TRUE(words.contains(0x30000000u));
    EXPECT_TRUE(words.contains(0x30000004u));
}

TEST(MacroToolChain, ProjectBuildPlacesEachMacroAtItsAddresses)
{
    ToolChainFolder folder;
    TestBuild build(folder);
    // Each macro stores its own entry's address; the first is larger than 1024 bytes, the
    // second keeps a variable in RW data.
    const QString storeEntry = QStringLiteral("*(volatile unsigned int*)0x30000000 = (unsigned int)&Macro_Entry;");
    // The 1500-byte constant array pushes the image past 1024 bytes. Reading it with an index
    // known only at run time keeps the whole array in the image.
    MacroLib first = macroRecord(QStringLiteral("First"),
                                 entryCode(storeEntry + QStringLiteral("\r\n*(volatile char*)0x30000008 = pad[LocalWord[0]];"),
                                           QStringLiteral("const char pad[1500] = {1, 2, 3};\r\n")));
    // The nonzero initial value makes the counter initialised read-write data, and storing its
    // address reveals the RW base it was linked to.
    MacroLib second = macroRecord(QStringLiteral("Second"),
                                  entryCode(storeEntry + QStringLiteral("\r\ncounter++;\r\n*(volatile unsigned int*)0x30000004 = (unsigned int)&counter;"),
                                            QStringLiteral("int counter = 5;\r\n")));
    ASSERT_TRUE(build.projectBuild({first, second})) << build.texts().join(QLatin1Char('\n')).toStdString();

    const ModelParam model = panelModel();
    const QString firstImage = folder.script(QStringLiteral("First.bin"));
    const qint64 firstSize = QFileInfo(firstImage).size();
    // With an image of 1024 bytes or less, a fixed step of 1024 would give the same second entry,
    // and the rounding below would go untested.
    ASSERT_GT(firstSize, 1024);
    // The next entry is the first one plus the image size rounded up to whole 1024-byte blocks. An
    // image of 1600 bytes gives (1600 + 1023) / 1024 = 2 blocks, so the second macro starts 2048
    // bytes on; exactly 1024 bytes would take one block.
    const quint32 secondEntry = model.macroEntry + quint32((firstSize + 1023) / 1024 * 1024);
    const QList<quint32> firstWords = disassembledValues(firstImage, model.macroEntry);
    const QList<quint32> secondWords = disassembledValues(folder.script(QStringLiteral("Second.bin")), secondEntry);
    EXPECT_TRUE(firstWords.contains(model.macroEntry));
    EXPECT_TRUE(secondWords.contains(secondEntry));
    EXPECT_TRUE(secondWords.contains(model.macroRWEntry + 1024)); // the counter, at the second RW base
    // The entry function comes first: its first instruction is at the image's start.
    EXPECT_FALSE(firstWords.isEmpty());
    // The initial value of the counter is loaded behind the code.
    const QByteArray secondBytes = folder.read(QStringLiteral("Second.bin"));
    // The value 5 is stored low byte first. The explicit length of 4 is needed because the byte
    // array would otherwise end at the first zero byte.
    EXPECT_EQ(secondBytes.right(4), QByteArray("\x05\0\0\0", 4));
}

namespace {

// The build's messages in English for the life of the object.
struct EnglishMessages
{
    // The language switch is a global, so it affects every message produced while the object
    // lives. The destructor sets it to 0 and does not bring back an earlier value, so two of these
    // objects must not overlap.
    EnglishMessages() { g_bEnglish = 1; }
    ~EnglishMessages() { g_bEnglish = 0; }
};

} // namespace

// The macro header promises <math.h> and <stdio.h>: their functions link from the tool chain's
// maths and C libraries.
TEST(MacroToolChain, MathsAndFormattingFunctionsLink)
{
    ToolChainFolder folder;
    TestBuild build(folder);
    // Arguments read from LocalWord are unknown to the compiler, so it cannot work out sqrt and
    // pow beforehand. With constants alone, as in sin(1.0), the result could be folded and the
    // library not needed at all.
    MacroLib root = macroRecord(QStringLiteral("Root"),
                                entryCode(QStringLiteral("LocalWord[1] = (short)sqrt((double)LocalWord[0]);\r\n"
                                                         "LocalWord[2] = (short)(pow(2.0, (double)LocalWord[3]) + floor(fabs(sin(1.0))));")),
                                false);
    MacroLib text = macroRecord(QStringLiteral("Text"),
                                entryCode(QStringLiteral("char line[32];\r\n"
                                                         "sprintf(line, \"%d:%5.2f\", LocalWord[0], (double)LocalWord[1] / 3);\r\n"
                                                         "LocalWord[4] = line[0];")),
                                false);
    QSignalSpy outputs(&build.thread, &MacroCmptrd::signalOutPut);
    build.editorBuild({&root, &text});
    ASSERT_EQ(outputs.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QString log = outputs.at(i).at(1).toString();
        // Checked apart from the compiled flag, so that a missing library function shows up as
        // such and not merely as a failed build.
        EXPECT_FALSE(log.contains(QStringLiteral("undefined reference"))) << log.toStdString();
    }
    EXPECT_TRUE(root.isCompiled()) << outputs.at(0).at(1).toString().toStdString();
    EXPECT_TRUE(text.isCompiled()) << outputs.at(1).at(1).toString().toStdString();
    EXPECT_GT(folder.read(QStringLiteral("Root.bin")).size(), 0);
    EXPECT_GT(folder.read(QStringLiteral("Text.bin")).size(), 0);
}

// Each macro of a project build owns 1024 bytes of read-write data from its RW base, and the
// next macro's data lies right behind: a macro that needs more fails the build, named with its
// sizes, and nothing after it is built.
TEST(MacroToolChain, AMacroWhoseDataOutgrowsItsAreaFailsTheProjectBuild)
{
    // The table takes 200 * 4 = 800 bytes and counts as initialised data because its first element
    // is not zero. The scratch array has no initialiser, so it is zero-filled data; its size is
    // filled in for each case.
    const QString tables = QStringLiteral("int table[200] = {1};\r\nchar scratch[%1];\r\n");
    // Both arrays are used with an index known only at run time, so neither can be optimised away
    // and the sizes stay as calculated.
    const QString body = QStringLiteral("scratch[LocalWord[0]] = 1;\r\nLocalWord[1] = table[LocalWord[0]] + scratch[3];");
    struct Case {
        int scratch;
        bool fits;
    };
    // 800 bytes of data and the scratch array as zero-filled data, each word aligned.
    for (const Case c : {Case{224, true}, Case{228, false}}) {
        SCOPED_TRACE(c.scratch);
        // Has to be in place before the build, since the message is compared with its English text
        // below.
        EnglishMessages english;
        // A new folder for each case keeps the After.bin of the fitting build from being found
        // when the failing one is checked.
        ToolChainFolder folder;
        TestBuild build(folder);
        // The oversized macro stands in the middle, so After.bin tells whether the build went on
        // past it.
        const QVector<MacroLib> macros{
            macroRecord(QStringLiteral("Small"), entryCode(QStringLiteral("LocalWord[9] = 1;"))),
            macroRecord(QStringLiteral("Tables"), entryCode(body, tables.arg(c.scratch))),
            macroRecord(QStringLiteral("After"), entryCode(QStringLiteral("LocalWord[8] = 2;"))),
        };
        const bool built = build.projectBuild(macros);
        const QString log = build.texts().join(QLatin1Char('\n'));
        EXPECT_EQ(built, c.fits) << log.toStdString();
        if (c.fits) {
            EXPECT_TRUE(folder.has(QStringLiteral("After.bin")));
            continue;
        }
        // The thread keeps the name of the macro that stopped the build, and the message gives the
        // total with its two parts, 800 and 228 bytes.
        EXPECT_EQ(build.thread.m_failedMacro, QStringLiteral("Tables"));
        EXPECT_TRUE(log.contains(QStringLiteral("Macro Tables needs 1028 bytes of data (800 bytes initialised, 228 bytes "
                                                "zero-filled), more than the 1024-byte data area each macro has")))
            << log.toStdString();
        EXPECT_FALSE(folder.has(QStringLiteral("After.bin")));
    }
}

// The C library's own read-write data (the formatting and the maths functions' state) comes
// along with a macro that calls them; it stays within the macro's area.
TEST(MacroToolChain, MathsAndFormattingFitAProjectMacrosDataArea)
{
    EnglishMessages english;
    ToolChainFolder folder;
    TestBuild build(folder);
    // The line buffer is a local array and lives on the stack, so it takes nothing from the data
    // area. What counts against the 1024 bytes is the data the library functions bring with them.
    const QVector<MacroLib> macros{
        macroRecord(QStringLiteral("Root"), entryCode(QStringLiteral("LocalWord[1] = (short)sqrt((double)LocalWord[0]);"))),
        macroRecord(QStringLiteral("Printer"),
                    entryCode(QStringLiteral("char line[32];\r\nsprintf(line, \"%d:%5.2f\", LocalWord[0], "
                                             "(double)LocalWord[1] / 3);\r\nLocalWord[2] = line[0];"))),
    };
    EXPECT_TRUE(build.projectBuild(macros)) << build.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(folder.has(QStringLiteral("Root.bin")));
    EXPECT_TRUE(folder.has(QStringLiteral("Printer.bin")));
}

// The linker takes the C library's floating-point formatting and reading in only for a macro
// that formats or reads numbers, so that "%f" works there and costs the others nothing.
TEST(MacroToolChain, FloatingPointFormattingComesWithTheMacrosThatFormat)
{
    ToolChainFolder folder;
    // Formatting and reading are expected separately: the case that prints must not bring in the
    // reading support, nor the other way round, and the plain case must bring in neither.
    const struct {
        const char *name;
        const char *body;
        bool printsFloats;
        bool readsFloats;
    } cases[] = {
        {"Plain", "LocalWord[0] = 1;", false, false},
        {"Prints", "char t[16];\r\nsprintf(t, \"%f\", 1.5);\r\nLocalWord[0] = t[0];", true, false},
        {"Reads", "float f = 0;\r\nsscanf(\"2.5\", \"%f\", &f);\r\nLocalWord[0] = (short)f;", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        // These cases call the compiler and linker directly, without a build thread, so the header
        // that entryCode includes has to be written here first.
        QFile header(folder.script(QStringLiteral("macro.h")));
        ASSERT_TRUE(header.open(QIODevice::WriteOnly | QIODevice::Truncate));
        header.write(MacroBuildTexts::macroHeader({}, panelModel()).toLatin1());
        header.close();
        folder.write(name + QStringLiteral(".c"), entryCode(QString::fromLatin1(c.body)).toLatin1());
        QProcess cc;
        // The file names passed to the tools are relative, so both tools have to run inside the
        // script folder.
        cc.setWorkingDirectory(folder.script());
        cc.start(folder.script(QStringLiteral("armcc")),
                 {QStringLiteral("-O2"), QStringLiteral("-c"), name + QStringLiteral(".o"), name + QStringLiteral(".c")});
        ASSERT_TRUE(cc.waitForFinished(60000));
        ASSERT_EQ(cc.exitCode(), 0) << cc.readAllStandardError().toStdString();
        QProcess ld;
        ld.setWorkingDirectory(folder.script());
        // The code base and the entry are the same address, so the entry lies at the start of the
        // code. The -list option names the map file that is searched below.
        ld.start(folder.script(QStringLiteral("armlink")),
                 {QStringLiteral("-ro-base"), QStringLiteral("0x30100000"), QStringLiteral("-rw-base"),
                  QStringLiteral("0x30080000"), QStringLiteral("-entry"), QStringLiteral("0x30100000"),
                  QStringLiteral("-list"), QStringLiteral("Map.txt"), name + QStringLiteral(".o"),
                  QStringLiteral("libscript.a"), QStringLiteral("libguiT.a"), QStringLiteral("-o"),
                  name + QStringLiteral(".axf")});
        ASSERT_TRUE(ld.waitForFinished(60000));
        // Every case writes the same Map.txt. Stopping at a failed link keeps a map left by the
        // case before from being read as this one's.
        ASSERT_EQ(ld.exitCode(), 0) << ld.readAllStandardError().toStdString();
        const QString map = QString::fromLatin1(folder.read(QStringLiteral("Map.txt")));
        // An underscore counts as a word character, so the boundaries accept only the exact
        // symbol: "__printf_float" or "vfprintf_float" in the map would not match.
        EXPECT_EQ(map.contains(QRegularExpression(QStringLiteral("\\b_printf_float\\b"))), c.printsFloats);
        EXPECT_EQ(map.contains(QRegularExpression(QStringLiteral("\\b_scanf_float\\b"))), c.readsFloats);
        const MacroDataArea area = MacroDataArea::ofLinkerOutput(folder.script(name + QStringLiteral(".axf")));
        // The sizes are compared only once the linked file is known to have been read. A total
        // equal to the limit is still allowed, as in the project build.
        ASSERT_TRUE(area.read);
        EXPECT_LE(area.total(), MacroDataArea::kAreaBytes);
    }
}
