/*
 * Supplies two tables of macro functions, system calls and drawing calls, whose entries each carry
 * a name, a help text, a prototype and an example. The source rows hold only raw pieces: build
 * turns each row into an entry, and composeHelp joins the description and usage lines, laid out by
 * section, into one help text. Each table is made on the first call of its accessor, kept in a
 * function-local static and handed out by const reference, so callers share one vector and later
 * calls do no building. Rows keep their order from source to result, and one step for the system
 * table relies on a position.
 */
#include "macrofunctions.h"

#include <QStringList>

namespace {

// The rows below are filled by position, so the order of these fields matters. The first three
// share a type, as do the last two; swapping two of the same type still compiles and puts the text
// in the wrong place. The raw pointers refer to string literals, which live as long as the
// program, so a row may be copied freely.
struct Row
{
    // Goes into the entry only; composeHelp never reads it, so the help text names the function
    // just where the usage or example lines do.
    const char *name;
    // Copied unchanged, spacing included, and not used for the help. The drawing rows repeat the
    // prototype as their first usage line, so a changed signature there has to be edited in both
    // places.
    const char *proto;
    // One literal with its own line breaks and indents, since nothing reformats it. Results stated
    // in its comments are plain text that nothing checks: ADDSUM's bytes 1+2+3+4+0x20 give the
    // 0x2a it promises, so a change to the data needs a new result too.
    const char *example;
    // One element per displayed line. Long text, such as PutPixel's colour names, is split by hand
    // here, because no code wraps it.
    QStringList description;
    // System rows give a single sample call; drawing rows give the prototype followed by one or
    // two lines about the arguments. A drawing row needs at least one line, because composeHelp
    // trims the end of this section.
    QStringList usage;
};

// Indents every line by two spaces and ends it with a space and a newline, so "Get bit value."
// becomes "  Get bit value. \n". An empty list gives an empty string. composeHelp counts on
// exactly those two closing characters, so a change of the ending here must be matched there.
QString section(const QStringList &lines)
{
    QString out;
    for (const QString &line : lines)
        out += QStringLiteral("  ") + line + QStringLiteral(" \n");
    return out;
}

// "[Description]", "[Usage]" and, for a system function, "[Example]" with the example's
// statements; a drawing function's help ends with its usage lines.
QString composeHelp(const Row &row, bool system)
{
    // The description section already ends with a newline, so the one in front of "[Usage]" makes
    // the blank line between the two sections.
    QString help = QStringLiteral("[Description]  \n") + section(row.description) + QStringLiteral("\n[Usage] \n");
    if (!system) {
        // Drawing functions return early from this branch, without an example in the help; build
        // still stores the example in the entry.
        QString usage = section(row.usage);
        // Swaps the final space and newline for a newline alone, which removes the trailing space
        // of the last usage line only; earlier lines keep theirs. The position is size minus 2, so
        // the text must hold at least one laid-out line.
        usage.replace(usage.size() - 2, 2, QStringLiteral("\n"));
        return help + usage;
    }
    // A separate copy for the help: the replacement below changes this string and not the example
    // that build stores from the same row. Only the FLOAT2ASCII row contains the searched call, so
    // for the other rows the replacement does nothing.
    QString example = QString::fromLatin1(row.example);
    // The help shows the call with its arguments the other way round from the example.
    example.replace(QStringLiteral("FLOAT2ASCII(source,result);"), QStringLiteral("FLOAT2ASCII(result,source);"));
    // The two spaces after the heading indent just the first line of the example; its further
    // lines bring their own. No newline is added at the end, so the help ends as the example does.
    return help + section(row.usage) + QStringLiteral("\n[Example] \n  ") + example;
}

// The flag applies to the whole list and decides whether the help gets an example section, so
// system and drawing rows can't be mixed in one call.
QVector<MacroFunction> build(const QVector<Row> &rows, bool system)
{
    QVector<MacroFunction> out;
    // Entries are filled by position as name, help, prototype, example, which differs from the
    // order in Row, where the example comes before the texts that make the help. Row n becomes
    // entry n; nothing is sorted, skipped or checked for duplicates.
    for (const Row &row : rows)
        out.append({QString::fromLatin1(row.name), composeHelp(row, system), QString::fromLatin1(row.proto),
                    QString::fromLatin1(row.example)});
    return out;
}

// Shared by the four serial port rows: GETCHARS, PUTCHARS, GETBUFFERLENGTH and CLEARBUFFER. It is
// set up with this file's other globals, so the system table shouldn't be requested from a global
// initialiser in another file, which could run earlier.
const QString kPort = QStringLiteral("PortID--Serial Port ID,COM1=0, COM2=1");

} // namespace

// The reference stays valid until the program's statics are destroyed, and the vector doesn't
// change after it is built, so callers may keep indexes into it.
const QVector<MacroFunction> &systemMacroFunctions()
{
    // The lambda lets the finished list be altered before it is stored in a const static. It runs
    // once, on the first call, and the language makes concurrent first callers wait for it.
    static const QVector<MacroFunction> functions = [] {
        // Kept non-const because the entry at index 26 gets its help replaced after building.
        // Counting from ADDSUM as 0, that is DISABLELCD. A row added, removed or moved ahead of it
        // shifts the index, and the special text would then land on a different function, so new
        // rows go after it or the index changes too.
        QVector<MacroFunction> list = build(
            {
                {"ADDSUM", "short ADDSUM(char source[],short num);",
                 "char data[5];\n short checksum;\n data[0] =0x1;\n data[1] =0x2;\n data[2] =0x3; \n data[3] =0x4;\n data[4] =0x20; \n checksum=ADDSUM(data, 5); //checksum=0x2a;",
                 {"Use addition to calculate checksum."}, {"checksum=ADDSUM(data, sizeof(data));"}},
                {"ASCII2DEC", "short ASCII2DEC(char source[],char num);",
                 "char source[4];\n  short result;\n source[0] ='2'; \n source[1] ='3';\n source[2] ='4';\n source[3] ='5'; \n  result=ASCII2DEC(source , 4);//  result=2345;",
                 {"Convert a string to a decimal value."}, {"result=ASCII2DEC(source , sizeof(source));"}},
                {"ASCII2FLOAT", "float ASCII2FLOAT(char source[],int num);",
                 "char source[4];\n  float result;\n source[0] ='5'; \n source[1] ='.';\n source[2] ='7';\n source[3] ='8';\n  result=ASCII2FLOAT(source,4);//  result = 5.78;",
                 {"Convert a string to a float value."}, {"result=ASCII2FLOAT(source,sizeof(source));"}},
                {"ASCII2HEX", "short ASCII2HEX(char source[],int num);",
                 "char source[4]; \n  short result; \n source[0] ='1'; \n source[1] ='6';\n source[2] ='3';\n source[3] ='4';   \n  result=ASCII2HEX(source,4);//  result = 0x1634;",
                 {"Convert a string to a hexadecimal value."}, {"result=ASCII2HEX(source,sizeof(source));"}},
                {"BCD2BIN", "short BCD2BIN(short source);",
                 "short source = 0x2648;  \n  short result;   \n  result=BCD2BIN(source);//  result = 2648;",
                 {"Convert a BCD value to a decimal value."}, {"result=BCD2BIN(source);"}},
                {"BIN2BCD", "short BIN2BCD(short source);",
                 "short source = 1234;   \n  short result;   \n  result=BIN2BCD(source);//  result = 0x1234;",
                 {"Convert a decimal value to a BCD value."}, {"result=BIN2BCD(source);"}},
                {"CRC", "short CRC(char source[],int num);",
                 "char source[5]; \n  short bit_CRC; \n source[0] =0x1; \n source[1] =0x2;\n source[2] =0x3;\n source[3] =0x4;\n source[4] =0x5;\n  bit_CRC=CRC(source,5);",
                 {"Get 16-bit CRC."}, {"bit_CRC=CRC(source,sizeof(source));"}},
                {"DEC2ASCII", "void DEC2ASCII(char *dest,short source, char number);",
                 "short source = 5678; \n  char result[4]; \n  DEC2ASCII(result,source,4); \n  //result[0] = '5', result[1] = '6', result[2] = '7', result[3] = '8';",
                 {"Convert a decimal value to a string."}, {"DEC2ASCII(dest,source,sizeof(dest));"}},
                {"FLOAT2ASCII", "void FLOAT2ASCII(float source,unsigned char *dest);",
                 "float source = 56.8;\n  unsigned char result[10];\n  FLOAT2ASCII(source,result); \n//result[0] = '5',result[1] = '6',result[2] = '.',result[3] = '8';",
                 {"Convert a float value to a string."}, {"FLOAT2ASCII(source,result);"}},
                {"GETBIT", "short GETBIT(short source, short bit_pos);",
                 "short source = 0x5, bit_pos = 0 ,result; \n  result = GETBIT(source,bit_pos);//  result = 1;",
                 {"Get bit value."}, {"GETBIT(source, bit_pos);"}},
                {"GETCHARS", "int GETCHARS(char PortID,char *pData);",
                 "char Data[20]; \n  char PortID,Result; \n  PortID=0; \n  Result=GETCHARS(PortID,Data);",
                 {"Get data from communication port.", kPort, "Success return counts of data, fail return -1 or -2"},
                 {"GETCHARS(PortID, Data);"}},
                {"HEX2ASCII", "void HEX2ASCII(short source,char *dest);",
                 "short source = 0x5678; \n  char result[4]; \n  HEX2ASCII(source,result);  \n//result[0] = '5', result[1] = '6', result[2] = '7', result[3] = '8';",
                 {"Convert a hexadecimal value to a string."}, {"HEX2ASCII(char *dest,source, result[start]);"}},
                {"HIBYTE", "short HIBYTE(short source);",
                 "short source = 0x1234,result; \n  result=HIBYTE(source);//  result = 0x12;",
                 {"Retrieve the high byte from the low word of a specified value."}, {"result=HIBYTE(source);"}},
                {"HIWORD", "int HIWORD(int source);",
                 "int source = 0x12345678,result; \n  result=HIWORD(source);//  result = 0x1234;",
                 {"Retrieve the high word from the specified value."}, {"result=HIWORD(source);"}},
                {"INVBIT", "short INVBIT(short source,short result);",
                 "short source = 0x6,  bit_pos =1 ,result; \n  result=INVBIT(source, bit_pos);//  result = 4;",
                 {"Set specific bit to be inversed (ON->OFF, OFF->ON)."}, {"INVBIT(source, result);"}},
                {"LOBYTE", "short LOBYTE(short source);",
                 "short source = 0x1234,result; \n  result= LOBYTE(source);//  result = 0x34;",
                 {"Retrieve the low byte from the specified value."}, {"result=LOBYTE(source);"}},
                {"LOWORD", "int LOWORD(int source);",
                 "int source = 0x12345678,result;  \n  result=LOWORD(source);//  result = 0x5678;",
                 {"Retrieve the low word from the specified value."}, {"result=LOWORD(source);"}},
                {"PUTCHARS", "void PUTCHARS(char PortID,char *pData,unsigned char Length);",
                 "char Data[5],PortID; \n  unsigned char Length; \n Data[0] = 0x02;\n Data[1] = 0x30;\n Data[2] = 0x31;\n Data[3] = 0x4d;\n Data[4] = 0x5e; \n  Length=5;    \n  PortID=0;   \n  PUTCHARS(PortID,Data, Length);",
                 {"Send data to communication port.", kPort, "success return 1, fail return 0"},
                 {"PUTCHARS(PortID, Data, Length);"}},
                {"SWAPB", "short SWAPB(short source);",
                 "short source = 0x1234,result;   \n  result=SWAPB(source);//  result = 0x3412;",
                 {"Swap the low byte and high byte of the specified value."}, {"result=SWAPB(source);"}},
                {"SWAPW", "int SWAPW(int source);",
                 "int  source = 0x12345678;  \n  int  result;   \n  result=SWAPW(source);//  result = 0x56781234;",
                 {"Swap the low word and high word of the specified value."}, {"result=SWAPW(source);"}},
                {"SETBIT", "short SETBIT(short source,short bit_pos,char b);",
                 "short  source = 0x4;   \n  short bit_pos = 2, result;  \n  result = SETBIT(source,bit_pos,1);//  result = 4;",
                 {"Set specific bit to be ON or OFF."}, {"result = SETBIT(source,bit_pos,1);"}},
                {"XORSUM", "short XORSUM(char source[], int num);",
                 "char source[5];\n  short checksum;   \n source[0] =0x1; \n source[1] =0x2;\n source[2] =0x3;\n source[3] =0x48;\n source[4] =0x5;    \n  checksum = XORSUM(source, 5); //checksum =0x4d;",
                 {"Use XOR to calculate checksum."}, {"checksum = XORSUM(source, sizeof(source));"}},
                {"DELAY", "void DELAY(int sec);", "int millsec = 100;   \n  DELAY(millsec);",
                 {"This command tells the system to sleep the specified amount of time. Time base on milliseconds."},
                 {"DELAY(millsec);"}},
                {"GETBUFFERLENGTH", "int GETBUFFERLENGTH(int PortID);",
                 "int bufferlen,PortID;  \n  PortID=0;    \n  bufferlen=GETBUFFERLENGTH(PortID);",
                 {"Get buffer length from communication port.", kPort, "Success return bufferlength, fail return -1"},
                 {"GETBUFFERLENGTH(PortID);"}},
                {"CLEARBUFFER", "int CLEARBUFFER(int PortID);",
                 "int Clearresult,PortID;   \n  PortID=0;  \n  Clearresult=CLEARBUFFER(PortID);",
                 {"Clear buffer of communication port.", kPort, "Success return 1, fail return 0"},
                 {"CLEARBUFFER(PortID);"}},
                {"ScreenOpen", "void ScreenOpen(short screenindex)",
                 "short screenindex;\n screenindex = 1;\n ScreenOpen(screenindex);\n",
                 {"Jump to picture When the Screen having Opening"}, {"ScreenOpen(screenindex);"}},
                {"DISABLELCD", "void DISABLELCD(void);", "DISABLELCD();\n", {"Extinguish LCD screen"}, {"DISABLELCD();"}},
                {"ENABLELCD", "void ENABLELCD(void);", "ENABLELCD();\n", {"Lighting the LCD screen"}, {"ENABLELCD();"}},
            },
            true);
        // This one help text has a spacing of its own.
        list[26].help = QStringLiteral("[Description]  \n  Extinguish LCD screen \n\n [Usage]  \n  DISABLELCD();   \n\n"
                                       "[Example]     \n  DISABLELCD();");
        return list;
    }();
    return functions;
}

// Works like the system accessor but stores the result of build directly, as no entry needs
// changing afterwards.
const QVector<MacroFunction> &drawMacroFunctions()
{
    // Closing usage line of the four shape rows, Rectangle to Fill_Circle; the pixel and line rows
    // word the colour in their own text. It must stand before the table, whose initialiser reads
    // it.
    static const QString colours = QStringLiteral("color is draw color.");
    // Built with the flag false, so the help stops after the usage lines. For DrawLine that means
    // the last line ends in "draw color." and a newline, with no space between.
    static const QVector<MacroFunction> functions = build(
        {
            {"PutPixel", "void PutPixel(int x,int y,int c);",
             "int x = 2;\n int y= 4;\n int c = COLOR_BLACK;\n PutPixel(x,y,c);",
             {"Use addition to put pixel.", "Color:COLOR_BLACK COLOR_NAVY COLOR_DGREEN",
              "COLOR_DCYAN COLOR_MAROON COLOR_PURPLE", "COLOR_OLIVE COLOR_LGRAY COLOR_DGRAY",
              "COLOR_BLUE COLOR_GREEN COLOR_CYAN COLOR_RED", "COLOR_MAGENTA COLOR_YELLOW COLOR_WHITE"},
             {"void PutPixel(int x,int y,int c);", "x and y is coordinate,c is draw color."}},
            {"DrawLine", "void DrawLine(int x1,int y1,int x2,int y2,int color  );",
             "int x1 =2,x2=3;\n int y1=4,y2=5; \n int color = COLOR_NAVY;\n DrawLine(x1,y1,x2,y2,color  );",
             {"Use addition to draw Line."},
             {"void DrawLine(int x1,int y1,int x2,int y2,int color);", "x1, x2 and y1, y2 is coordinate,color is draw color."}},
            {"DrawHLine", "void DrawHLine(int x1,int x2,int y,int color);",
             "int x1 =2,x2=3;\n int y= 4;\n int color = COLOR_DCYAN;\n DrawHLine(x1,x2,y,color);",
             {"Use addition to draw HLine."},
             {"void DrawHLine(int x1,int x2,int y,int color);", "x1, x2 and y is coordinate,color is draw color."}},
            {"DrawVLine", "void DrawVLine(int y1,int y2,int x,int color);",
             "int y1 =2,y2=3;\n int x= 4;\n int color = COLOR_DGREEN;\n DrawVLine(y1,y2,x,color);",
             {"Use addition to draw VLine."},
             {"void DrawVLine(int y1,int y2,int x,int color);", "y1, x2 and x is coordinate,color is draw color."}},
            {"Rectangle", "void Rectangle(int x1,int y1,int x2,int y2,int color  );",
             "int x1 =2,x2=3;\n int y1=4,y2=5; \n int color = COLOR_MAROON;\n Rectangle(x1,y1,x2,y2,color);",
             {"Use addition to draw Rectangle."},
             {"void Rectangle(int x1,int y1,int x2,int y2,int color);", "x1, x2 and y1, y2 is coordinate", colours}},
            {"FilledRectangle", "void FilledRectangle(int x1,int y1,int x2,int y2,int color  );",
             "int x1 =2,x2=3;\n int y1=4,y2=5; \n int color = COLOR_MAROON;\n FilledRectangle(x1,y1,x2,y2,color  );",
             {"Use addition to filled Rectangle."},
             {"void FilledRectangle(int x1,int y1,int x2,int y2,int color);", "x1, x2 and y1, y2 is coordinate.", colours}},
            {"Circle", "void Circle(unsigned int x0,unsigned int y0,unsigned int r,int color  );",
             "unsigned int x0 =2;\n unsigned int y0= 4;\n unsigned int r=2;\n int color = COLOR_DGREEN;\n Circle(x0,y0,r,color);",
             {"Use addition to draw Circle."},
             {"void Circle(unsigned int x0,unsigned int y0,unsigned int r,int color);", "x0 and y0 is coordinate,r is Radius",
              colours}},
            {"Fill_Circle", "void Fill_Circle(int x0,int y0,int r0,int color  );",
             "int x0=2; \n int y0=3; \n int r0= 2; \n int color =COLOR_YELLOW;\n Fill_Circle(x0,y0,r0,color);",
             {"Use addition to filled Circle."},
             {"void Fill_Circle(int x0,int y0,int r0,int color);", "x0 and y0 is coordinate,r0 is Radius", colours}},
        },
        false);
    return functions;
}
