/*
 * Builds the C header and the two makefiles for a macro build as plain strings, and tests the
 * names and numbers that go into the makefiles. Nothing here touches the disk or keeps state; the
 * caller writes the results out. The refusal functions are meant to run first, because the
 * makefile builders insert their arguments unquoted and unchecked. An empty refusal means the
 * build may go on.
 */
#include "macrobuildtexts.h"

#include "language.h"

#include <QRegularExpression>
#include <QStringList>

namespace MacroBuildTexts {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString spaces(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The anchored pattern has to cover the text from its first to its last character. Unanchored, a
// text such as "a b" would pass a name test on its "a" alone.
bool matchesWhole(const char *pattern, const QString &text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern))).match(text).hasMatch();
}

// Takes up to eight digits, the width of a 32-bit address, without a "0x" prefix. An empty text
// passes.
bool isHexDigits(const QString &text)
{
    return matchesWhole("[0-9A-Fa-f]{0,8}", text);
}

// The first character can be neither a dot nor a dash, so the name cannot be read as a command
// line option or a parent folder. Slashes, blanks and dollar signs fail at any position. The limit
// is 64 characters, and an empty text passes.
bool isPlainFileName(const QString &text)
{
    return text.isEmpty() || matchesWhole("[A-Za-z0-9_][A-Za-z0-9_.+-]{0,63}", text);
}

} // namespace

// Several codes share a type: 2 and 5 are both unsigned short, 4 and 6 both unsigned int. An
// unknown code falls back to int.
QString cTypeOf(qint32 dataType)
{
    switch (dataType) {
    case 0:
        return QStringLiteral("char");
    case 1:
        return QStringLiteral("short");
    case 2:
    case 5:
        return QStringLiteral("unsigned short");
    case 3:
        return QStringLiteral("int");
    case 4:
    case 6:
        return QStringLiteral("unsigned int");
    case 7:
        return QStringLiteral("float");
    default:
        return QStringLiteral("int");
    }
}

QString macroHeader(const QVector<MacroVar> &vars, const ModelParam &model)
{
    QString text = kCrLf;
    for (const char *line : {"#ifndef _FUNCTION_", "#define _FUNCTION_", "#include<math.h>", "#include<stdio.h>",
                             "#include <stdlib.h>"})
        text += QLatin1String(line) + kCrLf;
    // Each of these three names reads a pointer out of the cell at the model's address and casts
    // it, so macro code can index it like an array: LocalWord[2] is the third short behind the
    // stored pointer.
    text += QStringLiteral("#define LocalBit    ((volatile char*)*(unsigned int*)") + model.macroLB + QStringLiteral(")") + kCrLf;
    text += QStringLiteral("#define LocalWord    ((volatile short*)*(unsigned int*)") + model.macroLW + QStringLiteral(")") + kCrLf;
    text += QStringLiteral("#define RWIWord    ((volatile short*)*(unsigned int*)") + model.macroRWI + QStringLiteral(")") + kCrLf;
    for (int i = 0; i < vars.size(); ++i) {
        // Slots are four bytes apart whatever the variable's type, and the position in vars alone
        // decides the address. With macrogetData at 0x1000, the third variable (i = 2) gets
        // 0x1008, so reordering the variables moves their slots.
        const quint32 slot = model.macrogetData + 4u * quint32(i);
        text += QStringLiteral("#define ") + vars.at(i).name + QStringLiteral("\t\t(*(volatile ") + cTypeOf(vars.at(i).dataType)
              + QStringLiteral("*)0x") + QString::number(slot, 16) + QStringLiteral(")") + kCrLf;
    }
    text += kCrLf + QStringLiteral("#endif");
    return text;
}

// The recipes send the compiler's messages to cerr.txt and the linker's to lerr.txt.
// MacroCmptrd::compileSingleMacros reads both files under these names, so they must change
// together.
QString singleMakefile(const QString &name, const ModelParam &model)
{
    const QStringList lines{
        QStringLiteral("SNAME=") + name,
        spaces(10),
        QStringLiteral("ADDR=0x00490000") + spaces(19),
        QStringLiteral("CFLAGS=-O0 -g+ -cpu ARM920T -c") + spaces(31),
        QStringLiteral("LFLAG=-ro-base $(ADDR) -entry $(ADDR) -map -symbols -list Map.txt -rw-base 0x00360000 "
                       " -libpath lib") + spaces(40),
        QStringLiteral("CC=armcc") + spaces(47),
        QStringLiteral("LD=armlink") + spaces(54),
        QStringLiteral("$(SNAME).bin:   $(SNAME).o") + spaces(55),
        QStringLiteral("\t$(LD) $(LFLAG)  $(SNAME).o script_veylib.a ") + model.guilib
            + QStringLiteral(" -o $(SNAME).bin 2>lerr.txt") + spaces(54),
        QStringLiteral("$(SNAME).o:  $(SNAME).c") + spaces(2),
        spaces(54),
        QStringLiteral("\t$(CC) $(CFLAGS) $(SNAME).o  $(SNAME).c 2>>cerr.txt") + spaces(54),
        QStringLiteral("clean:") + spaces(54),
        QStringLiteral("\trm *.o *.axf *.bin2>>error.txt"),
    };
    return lines.join(kCrLf);
}

// Links to an .axf first and then extracts the .bin from it with fromelf; the .axf remains, so the
// data area can be measured from it. The .bin rule comes first because make builds the first
// target by default. The "0x" of the code address is added here, whereas rwBaseText must bring its
// own.
QString projectMakefile(const QString &name, const QString &addrText, const QString &rwBaseText, const ModelParam &model)
{
    const QStringList lines{
        QStringLiteral("SNAME=") + name,
        QString(),
        QStringLiteral("ADDR=0x") + addrText,
        QStringLiteral("RWBASE=") + rwBaseText,
        QString(),
        QStringLiteral("CFLAGS=-O2 -g+ -cpu ARM920T -c"),
        QString(),
        QStringLiteral("LFLAG=-ro-base $(ADDR)  -rw-base $(RWBASE) -map -symbols -list Map.txt -entry $(ADDR) -libpath lib"),
        QStringLiteral("CC=armcc"),
        QString(),
        QStringLiteral("LD=armlink"),
        QString(),
        QStringLiteral("$(SNAME).bin:$(SNAME).axf"),
        QStringLiteral("\tfromelf -c -bin -output $@ $^"),
        QStringLiteral("$(SNAME).axf:  $(SNAME).o"),
        QStringLiteral("\t$(LD) $(LFLAG)  $(SNAME).o ") + model.script + QLatin1Char(' ') + model.guilibT
            + QStringLiteral(" -o $(SNAME).axf >lerr.txt"),
        QStringLiteral("$(SNAME).o: $(SNAME).c "),
        QStringLiteral("\t$(CC) $(CFLAGS) $(SNAME).o $(SNAME).c "),
        QStringLiteral("clean:"),
        QStringLiteral("\trm *.o *.c *.axf *.bat"),
    };
    return lines.join(kCrLf);
}

bool isBuildableName(const QString &name)
{
    // One leading character plus up to twenty more makes the limit of 21; an empty name fails.
    return matchesWhole("[A-Za-z_][0-9A-Za-z_]{0,20}", name);
}

QString refusalOf(const MacroLib &lib)
{
    if (!isBuildableName(lib.libName))
        return pickText("宏指令名称“%1”不是C标识符（最多21个字母、数字或下划线，不以数字开头），不能编译",
                        "The macro name \"%1\" is no C identifier (at most 21 letters, digits or underscores, "
                        "not starting with a digit); it cannot be compiled")
            .arg(lib.libName);
    return QString();
}

QString refusalOfModel(const ModelParam &model, bool projectBuild)
{
    // Only the first code address arrives as catalogue text. Later ones are formatted from a
    // number during the build and need no test.
    const bool ok = projectBuild ? isHexDigits(model.macroEntryStr) && isPlainFileName(model.guilibT)
                                       && isPlainFileName(model.script)
                                 : isPlainFileName(model.guilib);
    if (ok)
        return QString();
    return pickText("型号文件中宏指令的地址或库名称无效，不能编译宏指令",
                    "The model catalogue's macro addresses or library names are not valid; macros cannot be compiled");
}

} // namespace MacroBuildTexts
