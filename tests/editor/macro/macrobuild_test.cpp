// The macro build thread over a program folder of the test's own: the header and makefiles it
// writes, the commands real GNU make runs from them, and the single and project builds with a
// make of the test's own that leaves images of chosen sizes, error files or nothing.
#include "macrobuildfixture.h"
#include "macrobuildtexts.h"

#include "addresschecks.h"
#include "devicemd5.h"
#include "language.h"
#include "macrodataarea.h"
#include "projectrecords.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtEndian>
#include <QThread>

#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

QString fromAscii(const char *s)
{
    return QString::fromLatin1(s);
}

// Waits a little for a process that was killed to be gone (or a zombie of its reaper).
bool processGone(const QByteArray &pidText)
{
    // Empty or unreadable text converts to 0 and gives false, so a pid file that was not written
    // fails the caller's check instead of passing as a process that has gone.
    const pid_t pid = pid_t(pidText.trimmed().toInt());
    if (pid <= 0)
        return false;
    // A hundred looks, 20 ms apart, allow the process about two seconds to go.
    for (int i = 0; i < 100; ++i) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray line = stat.readAll();
        // The command name stands in parentheses and may itself contain a closing one, so the
        // search starts from the end. The state letter follows two characters later: in "123
        // (sleep) Z 1" the parenthesis is at index 10 and the Z at 12.
        const int close = line.lastIndexOf(')');
        if (close > 0 && line.mid(close + 2, 1) == "Z")
            return true;
        QThread::msleep(20);
    }
    return false;
}

} // namespace

TEST(MacroHeader, WorkedExampleAndItsEdges)
{
    ModelParam model;
    model.macrogetData = 0x200;
    model.macroLB = QStringLiteral("0x100");
    model.macroLW = QStringLiteral("0x104");
    model.macroRWI = QStringLiteral("0x108");
    const QByteArray head = "\r\n#ifndef _FUNCTION_\r\n#define _FUNCTION_\r\n#include<math.h>\r\n#include<stdio.h>\r\n"
                            "#include <stdlib.h>\r\n";
    // The whole text is compared, line ends included. A variable takes a four-byte slot whatever
    // its type: the short sits at 0x200 and the char after it at 0x204, although a short fills
    // just two bytes.
    EXPECT_EQ(MacroBuildTexts::macroHeader({macroVar("motorSpeed", 1), macroVar("doorOpen", 0)}, model).toLatin1(),
              head + "#define LocalBit    ((volatile char*)*(unsigned int*)0x100)\r\n"
                     "#define LocalWord    ((volatile short*)*(unsigned int*)0x104)\r\n"
                     "#define RWIWord    ((volatile short*)*(unsigned int*)0x108)\r\n"
                     "#define motorSpeed\t\t(*(volatile short*)0x200)\r\n"
                     "#define doorOpen\t\t(*(volatile char*)0x204)\r\n"
                     "\r\n#endif");
    // No variables, a model the catalogue lacks: empty pointer cells, nothing between.
    EXPECT_EQ(MacroBuildTexts::macroHeader({}, ModelParam()).toLatin1(),
              head + "#define LocalBit    ((volatile char*)*(unsigned int*))\r\n"
                     "#define LocalWord    ((volatile short*)*(unsigned int*))\r\n"
                     "#define RWIWord    ((volatile short*)*(unsigned int*))\r\n"
                     "\r\n#endif");
    // Every type code, and the 25th slot at +96 in lower-case hex.
    QVector<MacroVar> vars;
    // The first ten variables run through the type codes 0 to 9 and the other fifteen use code 3.
    // The last one has index 24, so its address is 0x30000A00 + 96 = 0x30000a60.
    for (int i = 0; i < 25; ++i)
        vars << macroVar(QStringLiteral("v%1").arg(i).toLatin1().constData(), i < 10 ? i : 3);
    model.macrogetData = 0x30000A00;
    const QStringList lines = MacroBuildTexts::macroHeader(vars, model).split(QStringLiteral("\r\n"));
    // Nine lines come before the variables: the empty one made by the leading line break, two
    // guard lines, three includes and three pointer cells. An empty line and the #endif follow
    // them.
    ASSERT_EQ(lines.size(), 9 + 25 + 2);
    // The index is the type code. Several codes share a C type: 2 and 5 are unsigned short, 4 and
    // 6 unsigned int, and 3, 8 and 9 int.
    const char *types[] = {"char", "short", "unsigned short", "int", "unsigned int", "unsigned short", "unsigned int",
                           "float", "int", "int"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(lines.at(9 + i), QStringLiteral("#define v%1\t\t(*(volatile %2*)0x%3)")
                                       .arg(i)
                                       .arg(fromAscii(types[i]))
                                       .arg(0x30000A00 + 4 * i, 0, 16));
    EXPECT_EQ(lines.at(9 + 24), QStringLiteral("#define v24\t\t(*(volatile int*)0x30000a60)"));
}

// The header is C for the cross compiler alone: the build writes each variable's name as it is
// stored, duplicates and all, and the catalogue's pointer cells as C expressions, and runs the
// tool chain on them; the compiler, not the build, says what it cannot read.
TEST(MacroHeader, NamesAndPointerCellsGoInAsStored)
{
    BuildFolder folder;
    // The build removes macro.h when it is done, so the fake make keeps a copy under another name.
    // The eight-byte image is there to make the build count as successful.
    folder.fakeMake("cp macro.h \"$name.h.seen\"\nhead -c 8 /dev/zero > \"$name.bin\"\n");
    ModelParam model = panelModel();
    model.macrogetData = 0x200;
    model.macroLB = QStringLiteral("(0x100 + 0)");
    model.macroLW = QStringLiteral("0x104");
    model.macroRWI = QStringLiteral("0x108");
    TestBuild build(folder, model);
    MacroLib lib = macroRecord(QStringLiteral("Pump"));
    MacroVar chinese = macroVar("x", 0);
    chinese.name = QString::fromUtf8("\xe9\x80\x9f"); // GB2312 CB D9
    lib.setVariables({macroVar("2speed", 1), macroVar("2speed", 7), chinese});
    build.editorBuild({&lib});
    EXPECT_TRUE(lib.isCompiled());
    const QByteArray header = folder.read(QStringLiteral("Pump.h.seen"));
    EXPECT_TRUE(header.contains("#define LocalBit    ((volatile char*)*(unsigned int*)(0x100 + 0))\r\n")) << header.constData();
    // Both variables called 2speed keep a slot and a type of their own, short for code 1 and float
    // for code 7. The third name arrives as its two GB2312 bytes, not as the three UTF-8 bytes it
    // was given in.
    EXPECT_TRUE(header.contains("#define 2speed\t\t(*(volatile short*)0x200)\r\n"
                                "#define 2speed\t\t(*(volatile float*)0x204)\r\n"
                                "#define \xcb\xd9\t\t(*(volatile char*)0x208)\r\n\r\n#endif"))
        << header.constData();
}

TEST(MacroMakefiles, LinesAsTheToolChainReadsThem)
{
    // The number of spaces at the end of a line is kept apart from its text, because trailing
    // spaces in a string literal are easily miscounted or lost in an edit.
    struct Line {
        const char *text;
        int trailing;
    };
    const Line single[] = {
        {"SNAME=Motor_1", 0},
        {"", 10},
        {"ADDR=0x00490000", 19},
        {"CFLAGS=-O0 -g+ -cpu ARM920T -c", 31},
        {"LFLAG=-ro-base $(ADDR) -entry $(ADDR) -map -symbols -list Map.txt -rw-base 0x00360000  -libpath lib", 40},
        {"CC=armcc", 47},
        {"LD=armlink", 54},
        {"$(SNAME).bin:   $(SNAME).o", 55},
        {"\t$(LD) $(LFLAG)  $(SNAME).o script_veylib.a libgui.a -o $(SNAME).bin 2>lerr.txt", 54},
        {"$(SNAME).o:  $(SNAME).c", 2},
        {"", 54},
        {"\t$(CC) $(CFLAGS) $(SNAME).o  $(SNAME).c 2>>cerr.txt", 54},
        {"clean:", 54},
        {"\trm *.o *.axf *.bin2>>error.txt", 0},
    };
    const QStringList lines = MacroBuildTexts::singleMakefile(QStringLiteral("Motor_1"), panelModel()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 14);
    // Text and trailing spaces must match exactly; on a mismatch the message gives the line of the
    // makefile, counted from 1.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(lines.at(i), fromAscii(single[i].text) + QString(single[i].trailing, QLatin1Char(' '))) << i + 1;
    // A model the catalogue lacks leaves two spaces before "-o".
    EXPECT_TRUE(MacroBuildTexts::singleMakefile(QStringLiteral("M"), ModelParam()).contains(QStringLiteral("script_veylib.a  -o")));

    // The two addresses are treated differently. The code address comes without a prefix and gets
    // 0x put in front, so 0030100c00 becomes 0x0030100c00, while the data address already carries
    // its 0x and is written as it is.
    const QByteArray project =
        "SNAME=Motor_1\r\n\r\nADDR=0x0030100c00\r\nRWBASE=0x30080400\r\n\r\nCFLAGS=-O2 -g+ -cpu ARM920T -c\r\n\r\n"
        "LFLAG=-ro-base $(ADDR)  -rw-base $(RWBASE) -map -symbols -list Map.txt -entry $(ADDR) -libpath lib\r\n"
        "CC=armcc\r\n\r\nLD=armlink\r\n\r\n$(SNAME).bin:$(SNAME).axf\r\n\tfromelf -c -bin -output $@ $^\r\n"
        "$(SNAME).axf:  $(SNAME).o\r\n\t$(LD) $(LFLAG)  $(SNAME).o libscript.a libguiT.a -o $(SNAME).axf >lerr.txt\r\n"
        "$(SNAME).o: $(SNAME).c \r\n\t$(CC) $(CFLAGS) $(SNAME).o $(SNAME).c \r\nclean:\r\n\trm *.o *.c *.axf *.bat";
    EXPECT_EQ(MacroBuildTexts::projectMakefile(QStringLiteral("Motor_1"), QStringLiteral("0030100c00"),
                                               QStringLiteral("0x30080400"), panelModel())
                  .toLatin1(),
              project);
}

TEST(MacroMakefiles, RealMakeRunsTheIntendedCommands)
{
    BuildFolder folder;
    // The real make is linked into the script folder under the name make, the same place where the
    // other tests put their fake one.
    ASSERT_TRUE(QFile::link(QStringLiteral(TVN_GNU_MAKE), folder.script(QStringLiteral("make"))));
    // Each tool records its name and arguments and leaves the file its rule promises.
    const QByteArray record = "echo \"$(basename \"$0\") $*\" >> calls.log\n";
    folder.tool(QStringLiteral("armcc"), record + "touch \"$5\"\n");
    // The empty loop leaves the last argument in its variable. Both makefiles end the link command
    // with the output name, and the redirection behind it belongs to the shell and is no argument,
    // so this touches M1.bin in one run and M2.axf in the other.
    folder.tool(QStringLiteral("armlink"), record + "for last; do :; done; touch \"$last\"\n");
    // The fourth argument is the image name that follows -output, M2.bin here.
    folder.tool(QStringLiteral("fromelf"), record + "touch \"$4\"\n");
    TestBuild build(folder);
    folder.write(QStringLiteral("makefile"), MacroBuildTexts::singleMakefile(QStringLiteral("M1"), panelModel()).toLatin1());
    folder.write(QStringLiteral("M1.c"), "void Macro_Entry(void) {}\n");
    // This calls the make step on its own, without the queue around it, which is why the test has
    // to write the makefile and the source itself.
    build.thread.makeBin();
    // M1.bin depends on M1.o, so the compiler is logged before the linker. Variables are expanded
    // by now, and the padding spaces of the makefile are gone because the shell splits the command
    // into arguments.
    EXPECT_EQ(folder.read(QStringLiteral("calls.log")),
              "armcc -O0 -g+ -cpu ARM920T -c M1.o M1.c\n"
              "armlink -ro-base 0x00490000 -entry 0x00490000 -map -symbols -list Map.txt -rw-base 0x00360000 "
              "-libpath lib M1.o script_veylib.a libgui.a -o M1.bin\n");

    // The tools append to the log, so the lines of the first makefile have to go before the second
    // is checked.
    QFile::remove(folder.script(QStringLiteral("calls.log")));
    folder.write(QStringLiteral("makefile"), MacroBuildTexts::projectMakefile(QStringLiteral("M2"), QStringLiteral("30100000"),
                                                                             QStringLiteral("0x30080000"), panelModel())
                                                 .toLatin1());
    folder.write(QStringLiteral("M2.c"), "void Macro_Entry(void) {}\n");
    build.thread.makeBin();
    // The project makefile has one step more: the linker leaves M2.axf and fromelf turns it into
    // the image. Its $@ and $^ stand for the target M2.bin and the prerequisite M2.axf.
    EXPECT_EQ(folder.read(QStringLiteral("calls.log")),
              "armcc -O2 -g+ -cpu ARM920T -c M2.o M2.c\n"
              "armlink -ro-base 0x30100000 -rw-base 0x30080000 -map -symbols -list Map.txt -entry 0x30100000 "
              "-libpath lib M2.o libscript.a libguiT.a -o M2.axf\n"
              "fromelf -c -bin -output M2.bin M2.axf\n");
}

TEST(MacroSingleBuild, DigestFlagLogAndWhatStays)
{
    BuildFolder folder;
    // The image's size and the error files come from the macro's code.
    folder.fakeMake("n=$(head -n 1 \"$name.c\" | tr -d '\\r')\n"
                    "if [ \"$n\" != none ]; then head -c \"$n\" /dev/urandom > \"$name.bin\"; fi\n"
                    "printf 'compiler says\\r\\nline two\\0hidden' >> cerr.txt\n"
                    "printf 'linker says' > lerr.txt\n");
    TestBuild build(folder);
    // Good starts as not compiled and the other two as compiled, so each of the three has to
    // change its flag. A build that left the flags alone would fail for all of them.
    MacroLib good = macroRecord(QStringLiteral("Good"), QStringLiteral("100\r\n"), false);
    MacroLib empty = macroRecord(QStringLiteral("Empty"), QStringLiteral("0\r\n"), true);
    MacroLib none = macroRecord(QStringLiteral("None"), QStringLiteral("none\r\n"), true);
    // If this file were still there after the make, the build of None would look successful
    // although nothing was produced. Other.bin belongs to no queued macro and has to survive.
    folder.write(QStringLiteral("None.bin"), "an image of an earlier build");
    folder.write(QStringLiteral("Other.bin"), "another macro's image");
    QSignalSpy outputs(&build.thread, &MacroCmptrd::signalOutPut);
    build.editorBuild({&good, &empty, &none});

    EXPECT_TRUE(good.isCompiled());
    // The image is random, so the expected digest is worked out from the file that the build left
    // behind.
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(folder.read(QStringLiteral("Good.bin")));
    EXPECT_EQ(good.md5(), hash.result());
    // An empty image is no program, and an earlier build's image does not count.
    for (MacroLib *failed : {&empty, &none}) {
        EXPECT_FALSE(failed->isCompiled()) << failed->libName.toStdString();
        EXPECT_TRUE(failed->md5().isEmpty());
        EXPECT_FALSE(folder.has(failed->libName + QStringLiteral(".bin")));
    }
    // There is one output signal for each queued macro, in queue order, with the name first and
    // the text second.
    ASSERT_EQ(outputs.size(), 3);
    EXPECT_EQ(outputs.at(0).at(0).toString(), QStringLiteral("Good"));
    // The text of cerr.txt ends at its zero byte, so "hidden" is not shown. The text of lerr.txt
    // follows directly with nothing between them, which gives "line twolinker says".
    EXPECT_EQ(outputs.at(0).at(1).toString(), QStringLiteral("compiler says\r\nline twolinker says"));
    // The work files are gone, the images stay.
    for (const char *gone : {"makefile", "macro.h", "Good.c", "Good.o", "cerr.txt", "lerr.txt"})
        EXPECT_FALSE(folder.has(fromAscii(gone))) << gone;
    EXPECT_TRUE(folder.has(QStringLiteral("Good.bin")));
    EXPECT_TRUE(folder.has(QStringLiteral("Other.bin")));
}

TEST(MacroSingleBuild, RunLoopChecksAddressesAndSkipsLibraries)
{
    BuildFolder folder;
    // The make runs in the script folder and adds one line to a log in the folder above it, so the
    // log counts how often a make was started.
    folder.fakeMake("echo built >> ../built.log\nhead -c 64 /dev/zero | tr '\\0' x > \"$name.bin\"\n");
    TestBuild build(folder);
    MacroLib bad = macroRecord(QStringLiteral("Bad"));
    // The first address is good, the second is out of range and the third is empty. Both faulty
    // ones are to be reported, so the check must not stop at the first.
    bad.setVariables({macroVar("ok", 1, "LW5"), macroVar("far", 1, "LW99999"), macroVar("blank", 1, "")});
    MacroLib library = makeNewMacro(QStringLiteral("Lib"), false);
    MacroLib plain = macroRecord(QStringLiteral("Plain"), NEW_MACRO_TEMPLATE(), false);
    QSignalSpy vars(&build.thread, &MacroCmptrd::signalMacroCompileVar);
    QSignalSpy outputs(&build.thread, &MacroCmptrd::signalOutPut);
    QSignalSpy started(&build.thread, &QThread::started);
    QSignalSpy finished(&build.thread, &QThread::finished);
    // The library is queued twice, at the front and between the other two, to show that skipping
    // it neither ends the loop nor produces an output signal: four entries give two outputs.
    build.editorBuild({&library, &bad, &library, &plain});

    ASSERT_EQ(vars.size(), 2);
    EXPECT_EQ(vars.at(0).at(1).toString(), QStringLiteral("far"));
    EXPECT_EQ(vars.at(0).at(2).toString(), QStringLiteral("LW99999"));
    EXPECT_EQ(vars.at(0).at(3).toInt(), int(kAddressOutOfRange));
    EXPECT_EQ(vars.at(1).at(1).toString(), QStringLiteral("blank"));
    EXPECT_EQ(vars.at(1).at(3).toInt(), int(kAddressBadFormat));
    ASSERT_EQ(outputs.size(), 2);
    EXPECT_EQ(outputs.at(0).at(0).toString(), QStringLiteral("Bad"));
    // A macro refused for its addresses still sends its output signal, with a single space as the
    // text. It also loses the compiled flag and the digest it had before.
    EXPECT_EQ(outputs.at(0).at(1).toString(), QStringLiteral(" "));
    EXPECT_EQ(outputs.at(1).at(0).toString(), QStringLiteral("Plain"));
    EXPECT_FALSE(bad.isCompiled());
    EXPECT_TRUE(bad.md5().isEmpty());
    EXPECT_TRUE(plain.isCompiled());
    QFile log(folder.path() + QStringLiteral("/built.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), "built\n"); // the library and the refused macro reach no make

    // An empty queue still starts and finishes.
    build.editorBuild({});
    EXPECT_EQ(started.size(), 2);
    EXPECT_EQ(finished.size(), 2);
}

TEST(MacroSingleBuild, StopAndTimeLimitEndMakeAndItsChildren)
{
    BuildFolder folder;
    // The make starts a child in the background, notes the child's pid and waits for it. Ending
    // the make alone would leave the sleep running, and the pid lets the test see that the child
    // has gone too.
    folder.fakeMake("sleep 60 &\necho $! > sleep.pid\nwait\n");
    {
        TestBuild build(folder);
        // The limit is 400 ms and the child sleeps for 60 seconds, so finishing within the 20
        // seconds allowed below means that the limit ended the build.
        build.thread.makeLimitMs = 400;
        MacroLib lib = macroRecord(QStringLiteral("Slow"));
        QElapsedTimer clock;
        clock.start();
        build.editorBuild({&lib});
        EXPECT_LT(clock.elapsed(), 20000);
        EXPECT_FALSE(lib.isCompiled());
        EXPECT_TRUE(processGone(folder.read(QStringLiteral("sleep.pid"))));
    }
    {
        TestBuild build(folder);
        MacroLib first = macroRecord(QStringLiteral("First"), NEW_MACRO_TEMPLATE(), false);
        MacroLib second = macroRecord(QStringLiteral("Second"), NEW_MACRO_TEMPLATE(), false);
        QSignalSpy outputs(&build.thread, &MacroCmptrd::signalOutPut);
        build.thread.addMacro(&first);
        build.thread.addMacro(&second);
        // The file of the first block has to go before the start; otherwise the loop below would
        // take the old pid for the new child and ask for the stop too early.
        QFile::remove(folder.script(QStringLiteral("sleep.pid")));
        build.thread.startQueued();
        // Waits up to five seconds for the child to exist, so that the stop meets a make that is
        // really running.
        for (int i = 0; i < 500 && !folder.has(QStringLiteral("sleep.pid")); ++i)
            QThread::msleep(10);
        QElapsedTimer clock;
        clock.start();
        build.thread.requestStop();
        // The queue was given the addresses of two local macros. The thread has to end before
        // their flags are read and before they go out of scope.
        ASSERT_TRUE(build.thread.wait(10000));
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_TRUE(processGone(folder.read(QStringLiteral("sleep.pid"))));
        EXPECT_FALSE(first.isCompiled());
        EXPECT_FALSE(second.isCompiled());
        EXPECT_EQ(outputs.size(), 1); // the rest of the queue is not reached
    }
}

TEST(MacroSingleBuild, HostileNamesTouchNothingOutsideTheScriptFolder)
{
    BuildFolder folder;
    folder.fakeMake("echo ran > ../make.ran\n");
    // With .bin added, the name ../victim leads from the script folder to exactly this file, so
    // clearing away an old image under an unchecked name would delete it.
    QFile victim(folder.path() + QStringLiteral("/victim.bin"));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("keep");
    victim.close();
    TestBuild build(folder);
    MacroLib up = macroRecord(QStringLiteral("../victim"));
    MacroLib shell = macroRecord(QStringLiteral("a;touch x"));
    // This name has 22 characters, one more than the longest that is accepted.
    MacroLib longName = macroRecord(QStringLiteral("A23456789012345678901x"));
    QSignalSpy outputs(&build.thread, &MacroCmptrd::signalOutPut);
    build.editorBuild({&up, &shell, &longName});
    ASSERT_EQ(outputs.size(), 3);
    EXPECT_TRUE(outputs.at(0).at(1).toString().contains(QStringLiteral("../victim")));
    for (MacroLib *lib : {&up, &shell, &longName})
        EXPECT_FALSE(lib->isCompiled());
    EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("/victim.bin")));
    // The fake make would have written this file, so its absence shows that no make was started
    // for the three names. The folder listing below shows that no makefile, header or source was
    // left either.
    EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("/make.ran")));
    EXPECT_EQ(QDir(folder.script()).entryList(QDir::Files), QStringList(QStringLiteral("make")));
    // A 21-character name is still a name.
    EXPECT_TRUE(MacroBuildTexts::isBuildableName(QStringLiteral("A2345678901234567890x")));
}

// A catalogue text that is no plain file name or hexadecimal number stops only the build whose
// makefile names it: the editor's build names the GUI library, the project build the first code
// address and its two link inputs.
TEST(MacroBuildRefusal, CatalogueTextsStopOnlyTheBuildThatWritesThem)
{
    const QString hostile = QStringLiteral("x;touch ../owned");
    struct Case {
        const char *what;
        // A pointer to member lets a row say which catalogue text it spoils; the loop then writes
        // the value into an otherwise valid model.
        QString ModelParam::*field;
        QString value;
        bool projectBuild;
        bool builds;
    };
    // The four texts are tried with both builds, and the expected results are opposite in each
    // pair. The code address fails for its 0x: the project makefile puts a 0x of its own before
    // the text, so it wants bare hexadecimal digits.
    const QVector<Case> cases{
        {"editor build, GUI library", &ModelParam::guilib, hostile, false, false},
        {"editor build, second link input", &ModelParam::guilibT, hostile, false, true},
        {"editor build, first link input", &ModelParam::script, hostile, false, true},
        {"editor build, code address", &ModelParam::macroEntryStr, QStringLiteral("0x30100000"), false, true},
        {"project build, GUI library", &ModelParam::guilib, hostile, true, true},
        {"project build, second link input", &ModelParam::guilibT, hostile, true, false},
        {"project build, first link input", &ModelParam::script, hostile, true, false},
        {"project build, code address", &ModelParam::macroEntryStr, QStringLiteral("0x30100000"), true, false},
    };
    const QString refusal = pickText("型号文件中宏指令的地址或库名称无效，不能编译宏指令",
                                     "The model catalogue's macro addresses or library names are not valid; "
                                     "macros cannot be compiled");
    for (const Case &c : cases) {
        // A fresh folder for each row keeps the image of one row from counting for the next.
        BuildFolder folder;
        folder.fakeMake("head -c 8 /dev/zero > \"$name.bin\"\n");
        ModelParam model = panelModel();
        model.*c.field = c.value;
        TestBuild build(folder, model);
        MacroLib lib = macroRecord(QStringLiteral("Pump"));
        if (c.projectBuild) {
            EXPECT_EQ(build.projectBuild({lib}), c.builds) << c.what;
            // The refusal text has to appear exactly when the build fails, so a failure for some
            // other reason does not pass.
            EXPECT_EQ(build.texts().contains(refusal), !c.builds) << c.what;
        } else {
            QSignalSpy outputs(&build.thread, &MacroCmptrd::signalOutPut);
            build.editorBuild({&lib});
            EXPECT_EQ(lib.isCompiled(), c.builds) << c.what;
            // The editor's build reports the refusal as the output text of the macro, not among
            // the messages that the project build collects.
            ASSERT_EQ(outputs.size(), 1) << c.what;
            EXPECT_EQ(outputs.at(0).at(1).toString() == refusal, !c.builds) << c.what;
        }
        EXPECT_EQ(folder.has(QStringLiteral("Pump.bin")), c.builds) << c.what;
    }
}

// The project build with a make that leaves an image of the size the macro's code names and
// keeps each makefile under the macro's name.
struct ProjectFolder : BuildFolder
{
    // The build deletes its makefile, so a copy is kept as, for example, P0.mk. The macro's whole
    // code is taken as the size: the code 3000 gives an image of 3000 bytes.
    ProjectFolder() { fakeMake("cp makefile \"$name.mk\"\nhead -c \"$(cat \"$name.c\")\" /dev/zero > \"$name.bin\"\n"); }
    // Returns the first line that starts with the key, without the carriage return at its end, or
    // an empty string when there is none. A missing makefile copy therefore shows up as a failed
    // comparison.
    QString makeLine(const QString &name, const char *key) const
    {
        for (const QByteArray &line : read(name + QStringLiteral(".mk")).split('\n'))
            if (line.startsWith(key))
                return QString::fromLatin1(line).trimmed();
        return QString();
    }
};

TEST(MacroProjectBuild, AddressesFollowTheImagesRoundedUp)
{
    ProjectFolder folder;
    ModelParam model = panelModel();
    // The start address is given twice, as a number and as text. The first macro gets the text,
    // upper case kept; the later addresses are calculated from the number and written in lower
    // case. The two have to name the same address.
    model.macroEntry = 0x4A0000;
    model.macroEntryStr = QStringLiteral("004A0000"); // taken character for character
    TestBuild build(folder, model);
    // The sizes lie on, just above and well away from a multiple of 1024. The empty image of P3
    // does not stop the project build, whereas the editor's build counts an empty image as a
    // failure.
    const int sizes[] = {3000, 1024, 1025, 0, 7};
    QVector<MacroLib> macros;
    for (int i = 0; i < 5; ++i)
        macros << macroRecord(QStringLiteral("P%1").arg(i), QString::number(sizes[i]));
    ASSERT_TRUE(build.projectBuild(macros));
    // Each image moves the next address on by its size rounded up to 1024. 3000 bytes take 0xc00,
    // 1024 take 0x400 and 1025 take 0x800, which leads to 0x004a1800. P3 is empty and adds
    // nothing, so P4 gets the same address.
    const char *addresses[] = {"ADDR=0x004A0000", "ADDR=0x004a0c00", "ADDR=0x004a1000", "ADDR=0x004a1800", "ADDR=0x004a1800"};
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("P%1").arg(i);
        EXPECT_EQ(folder.makeLine(name, "ADDR="), fromAscii(addresses[i])) << i;
        // The data address moves by 1024 for each record, whatever the size of its image: P4 has
        // 0x30080000 + 4096 = 0x30081000.
        EXPECT_EQ(folder.makeLine(name, "RWBASE="), QStringLiteral("RWBASE=0x%1").arg(0x30080000 + 1024 * i, 0, 16)) << i;
        EXPECT_EQ(folder.read(name + QStringLiteral(".bin")).size(), sizes[i]);
        EXPECT_FALSE(folder.has(name + QStringLiteral(".c")));
    }
    EXPECT_FALSE(folder.has(QStringLiteral("makefile")));
    EXPECT_FALSE(folder.has(QStringLiteral("macro.h")));
    const QStringList texts = build.texts();
    EXPECT_EQ(texts.first(), pickText("开始编译宏指令：P0", "Start Compile Macro：P0"));
    EXPECT_EQ(texts.last(), pickText("总共编译宏指令：5条", "compile Macros：5"));
    // The images were there at the first look, so the build had no reason to wait.
    EXPECT_TRUE(build.sleeps.empty());
}

TEST(MacroProjectBuild, HundredAndOneRecordsBuildAHundred)
{
    ProjectFolder folder;
    QFile marker(folder.path() + QStringLiteral("/gEKip"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    TestBuild build(folder);
    QVector<MacroLib> macros;
    // The names run from M0 to M100. M99 is the hundredth and last to be built; M100 is left out
    // without failing the build, and the closing message still gives the length of the list, 101.
    for (int i = 0; i < 101; ++i)
        macros << macroRecord(QStringLiteral("M%1").arg(i), QStringLiteral("16"));
    ASSERT_TRUE(build.projectBuild(macros));
    EXPECT_TRUE(folder.has(QStringLiteral("M99.bin")));
    EXPECT_FALSE(folder.has(QStringLiteral("M100.bin")));
    EXPECT_EQ(build.texts().last(), pickText("总共编译宏指令：101条", "compile Macros：101"));
    // The highest data address in use is 0x30080000 + 99 * 1024 = 0x30098c00.
    EXPECT_EQ(folder.makeLine(QStringLiteral("M99"), "RWBASE="), QStringLiteral("RWBASE=0x%1").arg(0x30080000 + 1024 * 99, 0, 16));
    EXPECT_TRUE(marker.exists()); // a successful build leaves the compile's marker
}

TEST(MacroProjectBuild, FailuresStopTheBuildAndRemoveTheMarker)
{
    struct Case {
        const char *what;
        QVector<MacroLib> macros;
        QString failed;      // m_failedMacro afterwards
        int imagesBefore;    // images of earlier records that stay
        QString message;     // the last message
    };
    MacroLib notCompiled = macroRecord(QStringLiteral("C2"), QStringLiteral("8"), false);
    MacroLib library = makeNewMacro(QStringLiteral("Funcs"), false);
    // With the compiled flag set, this library is refused for being a library, before C0 is built.
    // The one below lacks the flag and is met only when the walk reaches it, after C0 has its
    // image.
    library.setCompiled(true);
    MacroLib neverBuilt = makeNewMacro(QStringLiteral("Funcs2"), false);
    // If a shell expanded this name, it would create the file owned above the script folder; the
    // loop checks that no such file exists.
    MacroLib hostile = macroRecord(QStringLiteral("x$(touch ../owned)"), QStringLiteral("8"));
    MacroLib noImage = macroRecord(QStringLiteral("NoImage"), QStringLiteral("none"));
    MacroLib damaged = macroRecord(QStringLiteral("Damaged"), QStringLiteral("damaged"));
    // The failed name stays empty when a record was simply not compiled, and is set for the other
    // failures. In the last row the count of two takes in the image of Damaged itself, which the
    // make had written before its linker output was found unreadable.
    const QVector<Case> cases{
        {"not compiled", {macroRecord("C0", "8"), macroRecord("C1", "8"), notCompiled}, QString(), 2,
         QStringLiteral("C2") + pickText("没有编译，请先编译该条宏指令", "not compile,please compile!!!")},
        {"a library", {macroRecord("C0", "8"), library}, QStringLiteral("Funcs"), 0, QString()},
        // A library that was never built stops the walk like any record not compiled.
        {"a library never built", {macroRecord("C0", "8"), neverBuilt}, QString(), 1,
         QStringLiteral("Funcs2") + pickText("没有编译，请先编译该条宏指令", "not compile,please compile!!!")},
        {"a hostile name", {macroRecord("C0", "8"), hostile}, hostile.libName, 0, QString()},
        {"no image", {macroRecord("C0", "8"), noImage}, QStringLiteral("NoImage"), 1, QString()},
        {"a linker output that is no ELF file", {macroRecord("C0", "8"), damaged}, QStringLiteral("Damaged"), 2,
         pickText("宏指令Damaged的链接结果无法读取，无法检查其数据区",
                  "The linker output of macro Damaged cannot be read; its data area cannot be checked")},
    };
    for (const Case &c : cases) {
        ProjectFolder folder;
        folder.fakeMake("cp makefile \"$name.mk\"\nn=$(cat \"$name.c\")\n"
                        "if [ \"$n\" = damaged ]; then head -c 8 /dev/zero > \"$name.bin\"; echo x > \"$name.axf\"\n"
                        "elif [ \"$n\" != none ]; then head -c \"$n\" /dev/zero > \"$name.bin\"; fi\n");
        // An image from earlier that belongs to no record. It has to be still there when the list
        // is refused before the first build.
        folder.write(QStringLiteral("stale.bin"), "an old image");
        QFile marker(folder.path() + QStringLiteral("/gEKip"));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.close();
        TestBuild build(folder);
        EXPECT_FALSE(build.projectBuild(c.macros)) << c.what;
        EXPECT_EQ(build.thread.m_failedMacro, c.failed) << c.what;
        EXPECT_FALSE(marker.exists()) << c.what;
        int images = 0;
        for (const MacroLib &lib : c.macros)
            images += folder.has(lib.libName + QStringLiteral(".bin")) ? 1 : 0;
        EXPECT_EQ(images, c.imagesBefore) << c.what;
        const QStringList texts = build.texts();
        ASSERT_FALSE(texts.isEmpty()) << c.what;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(texts.last(), c.message) << c.what;
        }
        if (c.imagesBefore == 0 && c.failed != QStringLiteral("NoImage")) {
            // Refused before anything was built: the folder is as it was, the message names it.
            EXPECT_TRUE(folder.has(QStringLiteral("stale.bin"))) << c.what;
            EXPECT_EQ(texts.size(), 1) << c.what;
            EXPECT_TRUE(texts.last().contains(c.failed)) << c.what;
            EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("/owned"))) << c.what;
        }
        if (c.failed == QStringLiteral("NoImage")) {
            // Each entry is one wait of 3000 ms, so the build gives a missing image 18 seconds in
            // all.
            EXPECT_EQ(build.sleeps, std::vector<int>(6, 3000));
        } // six looks, then the build gives up
    }
}

TEST(MacroProjectBuild, ImageWaitsAndSecondOpening)
{
    ProjectFolder folder;
    TestBuild build(folder);
    // The image appears after four sleeps; the second opening fails twice.
    int looks = 0, secondTries = 0;
    // Replaces the real waiting: it notes the requested time and returns at once. The image is
    // written during the fourth call, so the look after that one is the first to find it.
    build.thread.sleeper = [&](int ms) {
        build.sleeps.push_back(ms);
        if (++looks == 4)
            folder.write(QStringLiteral("Late.bin"), QByteArray(10, 'x'));
    };
    // The build opens the image twice and tells the opener which time it is. The first opening
    // works here, while the second is refused two times and succeeds on the third try.
    build.thread.opener = [&](QFile &file, bool second) {
        if (second && ++secondTries <= 2)
            return false;
        return file.open(QIODevice::ReadOnly);
    };
    MacroLib late = macroRecord(QStringLiteral("Late"), QStringLiteral("0"));
    // This make does nothing, so the image can come only from the sleeper above.
    folder.fakeMake(":\n");
    EXPECT_TRUE(build.projectBuild({late}));
    // The two failed openings add no waits: when the build starts over, the image is still there.
    EXPECT_EQ(build.sleeps, std::vector<int>(4, 3000));
    EXPECT_EQ(secondTries, 3);

    // Ten restarts are all a build gets: the eleventh failed second opening ends it.
    TestBuild stubborn(folder);
    stubborn.thread.opener = [](QFile &file, bool second) { return !second && file.open(QIODevice::ReadOnly); };
    folder.fakeMake("head -c 8 /dev/zero > \"$name.bin\"\n");
    EXPECT_FALSE(stubborn.projectBuild({macroRecord(QStringLiteral("Locked"), QStringLiteral("8"))}));
    // A build that ends this way names the macro in its last message only; the field for the
    // failed macro stays empty.
    EXPECT_TRUE(stubborn.thread.m_failedMacro.isEmpty());
    EXPECT_EQ(stubborn.texts().last(), pickText("编译宏指令错误：Locked", "compile Macro Error：Locked"));
}

TEST(MacroProjectBuild, EmptyListTouchesNothing)
{
    BuildFolder folder;
    folder.write(QStringLiteral("old.bin"), "x");
    TestBuild build(folder);
    // An empty list is a success that sends no message and leaves old images where they are.
    EXPECT_TRUE(build.projectBuild({}));
    EXPECT_TRUE(folder.has(QStringLiteral("old.bin")));
    EXPECT_TRUE(build.texts().isEmpty());
}

TEST(MacroFileDigest, SizesMissingFileAndFailingReads)
{
    QTemporaryDir dir;
    // An empty file, one of exactly 4096 bytes and one that goes a single byte beyond, so that a
    // last piece of one byte has to reach the digest too.
    for (int size : {0, 4096, 4097}) {
        const QString path = dir.filePath(QStringLiteral("f%1").arg(size));
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char(i * 7);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        EXPECT_EQ(getFileMd5(path), QCryptographicHash::hash(bytes, QCryptographicHash::Md5)) << size;
    }
    // An empty result means failure. It cannot be confused with the digest of the empty file
    // above, which has sixteen bytes like any MD5.
    EXPECT_TRUE(getFileMd5(dir.filePath(QStringLiteral("missing"))).isEmpty());

    // A file that shrinks after it was opened: the read yields nothing before the size.
    const QString path = dir.filePath(QStringLiteral("f4097"));
    QFile shrinking(path);
    ASSERT_TRUE(shrinking.open(QIODevice::ReadOnly));
    // The size is taken before the file is cut, so the digest is asked for 4097 bytes while 100
    // can be read. It has to end with an empty result, neither waiting for the rest nor returning
    // the digest of the part.
    const qint64 size = shrinking.size();
    ASSERT_EQ(::truncate(path.toLocal8Bit().constData(), 100), 0);
    EXPECT_TRUE(getDeviceMd5(shrinking, size).isEmpty());

    // A read that fails: a folder opened as a file.
    const int fd = ::open(dir.path().toLocal8Bit().constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    QFile folderAsFile;
    // Linux opens a folder for reading but refuses to read from it, which gives a dependable read
    // error. Without a buffer the read goes straight to the system, and the QFile takes over the
    // descriptor and closes it.
    ASSERT_TRUE(folderAsFile.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle));
    EXPECT_TRUE(getDeviceMd5(folderAsFile, 4096).isEmpty());
}

// The rebuild pass walks the project's own macro list and writes the new digests into it.
TEST(MacroRebuild, ChangedCompiledMacrosOfTheProjectAreBuiltAgainUpToTheFirstFailure)
{
    // A minimal project: it hands out a pointer to its own list, so the digests and flags that the
    // rebuild writes can be read here afterwards.
    struct MacroListRecords : ProjectRecords {
        QVector<MacroLib> libs;
        QVector<MacroLib> *macroLibs() override { return &libs; }
        void setModified() override {}
    };
    BuildFolder folder;
    folder.fakeMake("n=$(head -n 1 \"$name.c\" | tr -d '\\r')\n"
                    "[ \"$n\" = none ] || head -c \"$n\" /dev/zero > \"$name.bin\"\n");
    const QString old = QDir::currentPath();
    // The class files are looked up by a relative path, so the working folder of the process has
    // to be the test's folder. It is put back at the end for later tests.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    QDir().mkpath(QStringLiteral("sdmacro/ml/class/jml"));
    QFile cls(QStringLiteral("sdmacro/ml/class/jml/Current.class"));
    ASSERT_TRUE(cls.open(QIODevice::WriteOnly));
    cls.write("class");
    cls.close();
    TestBuild build(folder);
    MacroListRecords project;
    // Changed has no class file and is built with 40 bytes. Current and Never would both fail if
    // they were built, since their code gives no image, so reaching Failing proves that they were
    // skipped. After would fail as well, but the walk ends before it.
    project.libs = {macroRecord(QStringLiteral("Changed"), QStringLiteral("40")),
                    macroRecord(QStringLiteral("Current"), QStringLiteral("none")),
                    macroRecord(QStringLiteral("Never"), QStringLiteral("none"), false),
                    macroRecord(QStringLiteral("Failing"), QStringLiteral("none")),
                    macroRecord(QStringLiteral("After"), QStringLiteral("none"))};
    QVector<MacroLib> &libs = project.libs;
    // A macro is up to date when its stored digest matches that of its class file; this gives
    // Current the digest of the five bytes written above.
    libs[1].setMd5(QCryptographicHash::hash("class", QCryptographicHash::Md5));
    EXPECT_TRUE(libs.at(1).isUpToDate());
    EXPECT_FALSE(libs.at(0).isUpToDate());
    ProjectRecords *const before = g_projectRecords;
    // The rebuild finds the project through this global pointer. It has to be put back before the
    // test ends, because the project is a local object.
    g_projectRecords = &project;
    QString failed;
    EXPECT_FALSE(build.thread.rebuildChangedMacros(failed));
    EXPECT_EQ(failed, QStringLiteral("Failing"));
    EXPECT_EQ(libs.at(0).md5(), QCryptographicHash::hash(QByteArray(40, '\0'), QCryptographicHash::Md5));
    EXPECT_TRUE(libs.at(1).isCompiled()); // up to date: not built
    EXPECT_FALSE(libs.at(2).isCompiled());
    EXPECT_FALSE(libs.at(3).isCompiled());
    EXPECT_TRUE(libs.at(4).isCompiled()); // after the failure: untouched
    // These sixteen letters are the digest the record started with, so the walk did not touch it.
    EXPECT_EQ(libs.at(4).md5(), QByteArray(16, 'x'));
    // With an empty list the rebuild succeeds and names no macro. The name is cleared first
    // because it still holds Failing.
    project.libs.clear();
    failed.clear();
    EXPECT_TRUE(build.thread.rebuildChangedMacros(failed));
    EXPECT_TRUE(failed.isEmpty());
    g_projectRecords = before;
    QDir::setCurrent(old);
}

namespace {

// A 32-bit little-endian ARM ELF file with no program and three sections: the null section,
// 300 bytes of writable data and 40 bytes of writable zero-filled data, plus a read-only one.
QByteArray armElf()
{
    // 52 bytes of file header and four section headers of 40 bytes make 212 bytes. There are no
    // section contents, because the sizes being tested stand in the headers.
    QByteArray bytes(52 + 4 * 40, '\0');
    char *p = bytes.data();
    // The literal is split because E is a hexadecimal digit and would be read as part of \x7f. The
    // three ones after the magic stand for 32-bit, little-endian and ELF version 1.
    std::memcpy(p, "\x7f" "ELF\x01\x01\x01", 7);
    qToLittleEndian<quint16>(2, p + 16);  // executable
    qToLittleEndian<quint16>(40, p + 18); // ARM
    qToLittleEndian<quint32>(52, p + 32); // section headers right behind the file header
    // Offset 46 holds the size of one section header and offset 48 their number.
    qToLittleEndian<quint16>(40, p + 46);
    qToLittleEndian<quint16>(4, p + 48);
    // Type 1 has contents in the file and type 8 is zero-filled. Flags 3 mean writable and loaded,
    // 2 loaded but not writable, so the 5000 bytes of the last section must not appear in either
    // sum.
    const struct { quint32 type, flags, size; } sections[] = {{0, 0, 0}, {1, 3, 300}, {8, 3, 40}, {1, 2, 5000}};
    for (int i = 0; i < 4; ++i) {
        // Within a section header the type is at offset 4, the flags at 8 and the size at 20. For
        // the third section the header starts at 52 + 80 = 132, so its size is at 152.
        char *h = p + 52 + 40 * i;
        qToLittleEndian<quint32>(sections[i].type, h + 4);
        qToLittleEndian<quint32>(sections[i].flags, h + 8);
        qToLittleEndian<quint32>(sections[i].size, h + 20);
    }
    return bytes;
}

} // namespace

TEST(MacroDataArea, WritableSectionsOfTheLinkerOutputAndDamagedFiles)
{
    const QByteArray good = armElf();
    QByteArray notArm = good;
    // Offset 18 names the machine; any value but 40 is not ARM.
    qToLittleEndian<quint16>(3, notArm.data() + 18);
    QByteArray bigEndian = good;
    // Byte 5 gives the byte order, and 2 stands for big-endian.
    bigEndian[5] = 2;
    QByteArray tableOutside = good;
    // The four headers would end at 0x7FFFFFF0 + 160, which is beyond the largest signed 32-bit
    // number. A range check done in that type would overflow instead of refusing the file.
    qToLittleEndian<quint32>(0x7FFFFFF0u, tableOutside.data() + 32);
    QByteArray manySections = good;
    // 65535 headers of 40 bytes would need over 2.6 million bytes, and the file has 212.
    qToLittleEndian<quint16>(0xFFFF, manySections.data() + 48);
    // The first damaged row ends at byte 142, inside the third header and after the complete one
    // for 300 bytes. Its expected sums are still 0, so what was counted before the damage must not
    // be handed out.
    const struct { const char *what; QByteArray bytes; bool read; qint64 data, bss; } cases[] = {
        {"a linker output", good, true, 300, 40},
        {"cut inside the section table", good.left(52 + 2 * 40 + 10), false, 0, 0},
        {"cut inside the file header", good.left(30), false, 0, 0},
        {"empty", QByteArray(), false, 0, 0},
        {"text", QByteArray("not an ELF file at all, just some words long enough"), false, 0, 0},
        {"another machine", notArm, false, 0, 0},
        {"big-endian", bigEndian, false, 0, 0},
        {"a section table beyond the file", tableOutside, false, 0, 0},
        {"more sections than the file holds", manySections, false, 0, 0},
    };
    for (const auto &c : cases) {
        QTemporaryFile file;
        ASSERT_TRUE(file.open());
        file.write(c.bytes);
        // Closing writes out the buffered bytes, which the reader needs because it opens the file
        // again by name. The file itself stays until the object is destroyed.
        file.close();
        const MacroDataArea area = MacroDataArea::ofLinkerOutput(file.fileName());
        EXPECT_EQ(area.read, c.read) << c.what;
        EXPECT_EQ(area.dataBytes, c.data) << c.what;
        EXPECT_EQ(area.bssBytes, c.bss) << c.what;
    }
    EXPECT_FALSE(MacroDataArea::ofLinkerOutput(QStringLiteral("/nonexistent/macro.axf")).read);
}
