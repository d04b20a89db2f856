// Macros built by the real tool chain of the program folder's "script" folder (GNU make, the
// tool names over the ARM cross compiler, the panel's headers and libraries), linked into a
// test folder of its own, and the images looked at with the cross disassembler.
#include "macrobuildfixture.h"

#include "gb2312codec.h"
#include "language.h"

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
    objdump.start(QStringLiteral(TVN_ARM_OBJDUMP), {QStringLiteral("-D"), QStringLiteral("-b"), QStringLiteral("binary"),
                                                    QStringLiteral("-marm"),
                                                    QStringLiteral("--adjust-vma=0x%1").arg(base, 0, 16), image});
    EXPECT_TRUE(objdump.waitForFinished(30000));
    QList<quint32> values;
    const QRegularExpression word(QStringLiteral("^\\s*[0-9a-f]+:\\s+([0-9a-f]{8})\\s"));
    const QRegularExpression immediate(QStringLiteral("#(\\d+)\\s+@ 0x[0-9a-f]+"));
    for (const QString &text : QString::fromLatin1(objdump.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch w = word.match(text);
        if (w.hasMatch())
            values << w.captured(1).toUInt(nullptr, 16);
        const QRegularExpressionMatch i = immediate.match(text);
        if (i.hasMatch())
            values << i.captured(1).toUInt();
    }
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
    TestBuild build(folder);
    MacroLib fresh = macroRecord(QStringLiteral("Fresh"), newMacroTemplate(), false);
    MacroLib broken = macroRecord(QStringLiteral("Broken"), entryCode(QStringLiteral("int x = ;")), true);
    // A comment in the panel's own encoding passes the compiler.
    MacroLib chinese = macroRecord(QStringLiteral("Chinese"), entryCode(QStringLiteral("// 设置电机速度\r\nLocalWord[3] = 7;")), false);
    QSignalSpy outputs(&build.thread, &MacroCmptrd::signalOutPut);
    build.editorBuild({&fresh, &broken, &chinese});

    ASSERT_TRUE(fresh.isCompiled()) << outputs.at(0).at(1).toString().toStdString();
    const QByteArray image = folder.read(QStringLiteral("Fresh.bin"));
    EXPECT_GT(image.size(), 0);
    EXPECT_EQ(fresh.md5(), QCryptographicHash::hash(image, QCryptographicHash::Md5));
    EXPECT_FALSE(broken.isCompiled());
    EXPECT_TRUE(broken.md5().isEmpty());
    const QString log = outputs.at(1).at(1).toString();
    EXPECT_TRUE(log.contains(QRegularExpression(QStringLiteral("Broken\\.c:8:\\d+: error")))) << log.toStdString();
    EXPECT_TRUE(chinese.isCompiled()) << outputs.at(2).at(1).toString().toStdString();
    // The compiler's copy of a source leaves nothing behind.
    EXPECT_TRUE(QDir(folder.script()).entryList({QStringLiteral(".arm*")}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST(MacroToolChain, EveryFunctionLibraryExampleLinks)
{
    ToolChainFolder folder;
    TestBuild build(folder);
    QString body;
    for (const char *example : kExamples)
        body += QStringLiteral("{\n") + QString::fromLatin1(example) + QStringLiteral("\n}\n");
    MacroLib all = macroRecord(QStringLiteral("Examples"), entryCode(body), false);
    QSignalSpy outputs(&build.thread, &MacroCmptrd::signalOutPut);
    build.editorBuild({&all});
    ASSERT_EQ(outputs.size(), 1);
    EXPECT_TRUE(all.isCompiled()) << outputs.at(0).at(1).toString().toStdString();
    EXPECT_FALSE(outputs.at(0).at(1).toString().contains(QStringLiteral("undefined reference")));
}

TEST(MacroToolChain, VariablesAreReachedThroughTheirSlots)
{
    ToolChainFolder folder;
    TestBuild build(folder);
    MacroLib lib = macroRecord(QStringLiteral("TwoVars"), entryCode(QStringLiteral("speed = 12;\r\ntotal = 34;")), false);
    lib.setVariables({macroVar("speed", 1, "LW10"), macroVar("total", 3, "LW20")});
    build.editorBuild({&lib});
    ASSERT_TRUE(lib.isCompiled());
    const QList<quint32> words = disassembledValues(folder.script(QStringLiteral("TwoVars.bin")), 0x00490000);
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
    MacroLib first = macroRecord(QStringLiteral("First"),
                                 entryCode(storeEntry + QStringLiteral("\r\n*(volatile char*)0x30000008 = pad[LocalWord[0]];"),
                                           QStringLiteral("const char pad[1500] = {1, 2, 3};\r\n")));
    MacroLib second = macroRecord(QStringLiteral("Second"),
                                  entryCode(storeEntry + QStringLiteral("\r\ncounter++;\r\n*(volatile unsigned int*)0x30000004 = (unsigned int)&counter;"),
                                            QStringLiteral("int counter = 5;\r\n")));
    ASSERT_TRUE(build.projectBuild({first, second})) << build.texts().join(QLatin1Char('\n')).toStdString();

    const ModelParam model = panelModel();
    const QString firstImage = folder.script(QStringLiteral("First.bin"));
    const qint64 firstSize = QFileInfo(firstImage).size();
    ASSERT_GT(firstSize, 1024);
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
    EXPECT_EQ(secondBytes.right(4), QByteArray("\x05\0\0\0", 4));
}
