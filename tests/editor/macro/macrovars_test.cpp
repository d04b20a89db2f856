// The macro editor's variable table (cells, reload on switch and delete, deleting rows), the
// variable file it exports, and the import and export of code files in GB2312.

#include <gtest/gtest.h>

#include "../screens/windowinfolder.h"
#include "macrocodefile.h"
#include "macroedit.h"
#include "macroeditprobe.h"
#include "addressinputdialog.h"
#include "plcregistertable.h"
#include "varsettingwidget.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QTest>
#include <QApplication>
#include <QTimer>
#include <QTemporaryDir>
#include <QTextCodec>

#include <memory>

namespace {

// Fills the fields the table and the variable file show. addr.nLength and addr.nAddrType are not
// set here, so the tests that check those two read variables the dialog has written. type is the
// index into the data type list, link 0 is the panel itself.
MacroVar var(const QString &name, int type, int length, int rw, int link, const QString &text)
{
    MacroVar v;
    v.name = name;
    v.dataType = type;
    v.length = length;
    v.rwMode = rw;
    v.addr.nLinkNo = qint8(link);
    v.addr.sText = text;
    return v;
}

// The library starts out compiled, with a 16-byte digest, so a test can tell from isCompiled()
// whether a command really changed the variables: an edit is expected to clear the flag, a refused
// or cancelled one to leave it. With isMacro false it becomes a function library.
MacroLib macro(const QString &name, const QVector<MacroVar> &vars, bool isMacro = true)
{
    MacroLib l;
    l.libName = name;
    l.isMacro = isMacro;
    l.setCode(QStringLiteral("int x;\r\n"));
    l.setVariables(vars);
    l.setCompiled(true);
    l.setMd5(QByteArray(16, 'm'));
    return l;
}

// A cell without an item gives "-", which keeps it apart from a cell whose item has an empty text.
// The row for a new variable has an item in its first column only, so both kinds occur.
QStringList rowTexts(QTableWidget *t, int row)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << (t->item(row, c) ? t->item(row, c)->text() : QStringLiteral("-"));
    return out;
}

// A file that cannot be opened gives the marker text instead of an empty array, so a missing file
// cannot pass for one that was written empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Base for the tests that need a project window and an editor. Message boxes the window runs
// through dialog_runner never wait for a user: they are noted in messages as "title|text" and
// answered with the value of answer. Other dialogs count as cancelled.
class MacroVarsTest : public WindowInFolder
{
protected:
    void SetUp() override
    {
        WindowInFolder::SetUp();
        w->resetProject();
        // Set after the base SetUp, which provides w. The lambda reads answer when a box comes up,
        // not when it is installed, so a test can change the reply between two commands.
        w->dialog_runner = [this](QDialog *d) -> int {
            if (auto *box = qobject_cast<QMessageBox *>(d)) {
                messages << box->windowTitle() + QLatin1Char('|') + box->text();
                return answer;
            }
            return QDialog::Rejected;
        };
    }
    // Opens the editor on the named macro and turns to page 1, the variable page. The delete
    // command does nothing on page 0, so a test that skipped this step would see no question and
    // no change.
    std::unique_ptr<MacroEdit> open(const QString &name)
    {
        auto e = std::make_unique<MacroEdit>(name, w);
        MacroEditProbe(e.get()).msgTabs()->setCurrentIndex(1);
        return e;
    }
    int answer = QMessageBox::Ok;
    QStringList messages;
};

TEST_F(MacroVarsTest, TheTableShowsEachVariableAsOneRowInBothLanguages)
{
    // One variable for each data type 0 to 7, then "odd" with type 9 and access 5, which have no
    // text and must give empty cells. The lengths show the doubling of 32-bit types: "l" has 3
    // elements and shows 6, while "bcd" with 4 elements of 16 bits shows 4. "odd" is doubled as
    // well, 3 to 6.
    const QVector<MacroVar> vars = {
        var("b", 0, 10, 0, 0, "LB5"),      var("s", 1, 1, 1, 1, "[PLC1]D100"), var("u", 2, 2, 2, 0, "LW1"),
        var("l", 3, 3, 2, 0, "LW10"),      var("lu", 4, 1, 0, 0, "LW20"),      var("bcd", 5, 4, 1, 0, "LW30"),
        var("lbcd", 6, 1, 2, 0, "LW40"),   var("f", 7, 1, 2, 2, "[PLC2]D0"),   var("odd", 9, 3, 5, 0, "LW50"),
    };
    const struct {
        int english;
        QStringList headers;
        QVector<QStringList> rows;
        QString placeholder;
    } cases[] = {
        {0,
         {"变量名", "数据类别", "地址长度", "读写属性", "地址类型", "地址"},
         {{"b", "位", "10", "读", "内部地址", "LB5"},
          {"s", "16位整数", "1", "写", "外部地址", "[PLC1]D100"},
          {"u", "16位正整数", "2", "读写", "内部地址", "LW1"},
          {"l", "32位整数", "6", "读写", "内部地址", "LW10"},
          {"lu", "32位正整数", "2", "读", "内部地址", "LW20"},
          {"bcd", "16位BCD码", "4", "写", "内部地址", "LW30"},
          {"lbcd", "32位BCD码", "2", "读写", "内部地址", "LW40"},
          {"f", "32位浮点数", "2", "读写", "外部地址", "[PLC2]D0"},
          {"odd", "", "6", "", "内部地址", "LW50"}},
         "新建(单击右键)"},
        {1,
         {"Mul-new", "Datetype", "AddrLength", "RWProperty", "AddType", "Addr"},
         {{"b", "bit", "10", "read", "Home Addr", "LB5"},
          {"s", "16bit-int", "1", "write", "extern addr", "[PLC1]D100"},
          {"u", "16bitpos-int", "2", "rd/wt", "Home Addr", "LW1"},
          {"l", "32bit-int", "6", "rd/wt", "Home Addr", "LW10"},
          {"lu", "32bitpos-int", "2", "read", "Home Addr", "LW20"},
          {"bcd", "16bBCDcode", "4", "write", "Home Addr", "LW30"},
          {"lbcd", "32bBCDcode", "2", "rd/wt", "Home Addr", "LW40"},
          {"f", "32bitfloat", "2", "rd/wt", "extern addr", "[PLC2]D0"},
          {"odd", "", "6", "", "Home Addr", "LW50"}},
         "New(right-click)"},
    };
    for (const auto &c : cases) {
        // The language is chosen before the editor is opened, because headers, cell texts and menu
        // are read from an editor built under that setting. Each pass therefore opens its own
        // editor.
        g_bEnglish = c.english;
        w->m_macroLibs = {macro("M", vars)};
        auto e = open(QStringLiteral("M"));
        QTableWidget *t = MacroEditProbe(e.get()).varTable();
        QStringList headers;
        for (int col = 0; col < t->columnCount(); ++col)
            headers << t->horizontalHeaderItem(col)->text();
        EXPECT_EQ(headers, c.headers);
        // One row more than there are variables: the last row is the placeholder for a new one.
        // ASSERT rather than EXPECT, as the loop below would otherwise read rows that may not
        // exist.
        ASSERT_EQ(t->rowCount(), vars.size() + 1);
        for (int r = 0; r < vars.size(); ++r)
            EXPECT_EQ(rowTexts(t, r), c.rows.at(r)) << r;
        EXPECT_EQ(rowTexts(t, vars.size()), (QStringList{c.placeholder, "-", "-", "-", "-", "-"}));
        EXPECT_EQ(t->columnWidth(5), 300);
        EXPECT_EQ(t->columnWidth(0), 100);
        EXPECT_EQ(t->editTriggers(), QAbstractItemView::NoEditTriggers);
        // A disabled action gets "(off)" and so fails the comparison. The order matters too, since
        // other tests fetch the commands by position: 0 new, 1 batch, 2 edit.
        QStringList menu;
        for (QAction *a : t->actions())
            menu << a->text() + (a->isEnabled() ? "" : "(off)");
        const QStringList expectedMenu = c.english
            ? QStringList{"New Variable", "Mul-New", "EditVar", "DelVar"}
            : QStringList{"新建变量", "批量新建", "编辑变量", "删除变量"};
        EXPECT_EQ(menu, expectedMenu);
    }
}

TEST_F(MacroVarsTest, SwitchingAndDeletingMacrosReloadTheTable)
{
    w->m_macroLibs = {macro("A", {var("a1", 1, 1, 2, 0, "LW0")}), macro("B", {}), macro("Lib", {}, false)};
    auto e = open(QStringLiteral("A"));
    MacroEditProbe p(e.get());
    // The pointer is taken once and used through the switches and removals below, so the test also
    // relies on the editor refilling the same table widget instead of making another.
    QTableWidget *t = p.varTable();
    EXPECT_EQ(t->rowCount(), 2);
    EXPECT_TRUE(t->isEnabled());
    p.doubleClick(p.item(QStringLiteral("B")));
    EXPECT_EQ(t->rowCount(), 1);
    // The text expected here is the short one, without the right-click hint that other tests find
    // in the same cell.
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("新建"));
    // A function library has no variables: the table cannot be reached.
    p.doubleClick(p.item(QStringLiteral("Lib")));
    EXPECT_FALSE(t->isEnabled());
    // Going back from the library must enable the table again and bring A's own variables, not
    // leave B's bare table behind.
    p.doubleClick(p.item(QStringLiteral("A")));
    EXPECT_TRUE(t->isEnabled());
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("a1"));
    // Deleting the shown macro shows the first remaining one with its variables; deleting the
    // last leaves the bare table.
    p.remove(p.item(QStringLiteral("A")));
    EXPECT_EQ(p.shown(), QStringLiteral("B"));
    EXPECT_EQ(t->rowCount(), 1);
    p.remove(p.item(QStringLiteral("B")));
    p.remove(p.item(QStringLiteral("Lib")));
    // With no macro left there is no current item, yet the table keeps its six columns and its
    // placeholder row.
    EXPECT_EQ(p.current(), nullptr);
    EXPECT_EQ(t->rowCount(), 1);
    EXPECT_EQ(t->columnCount(), 6);
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("新建"));
}

// The variables' names in stored order, to compare the project's data and not only what the table
// shows.
QStringList names(const MacroLib &l)
{
    QStringList out;
    for (const MacroVar &v : l.variables())
        out << v.name;
    return out;
}

TEST_F(MacroVarsTest, DeletingABlockRunsBottomUpAndTheNewRowStopsIt)
{
    const QVector<MacroVar> five = {var("v1", 1, 1, 2, 0, "LW1"), var("v2", 1, 1, 2, 0, "LW2"),
                                    var("v3", 1, 1, 2, 0, "LW3"), var("v4", 1, 1, 2, 0, "LW4"),
                                    var("v5", 1, 1, 2, 0, "LW5")};
    // Five variables fill rows 0 to 4, row 5 is the placeholder. Rows 1 to 3 go and leave v1 and
    // v5. For rows 3 to 5 the run from the bottom meets row 5 first and ends there, so v4 and v5
    // stay and the macro remains compiled. Cancelling the question changes nothing either.
    const struct {
        const char *label;
        int top, bottom;
        int answer;
        QStringList left;
        bool compiled;
    } cases[] = {
        {"rows two to four", 1, 3, QMessageBox::Ok, {"v1", "v5"}, false},
        {"a block reaching the new row", 3, 5, QMessageBox::Ok, {"v1", "v2", "v3", "v4", "v5"}, true},
        {"the question cancelled", 0, 1, QMessageBox::Cancel, {"v1", "v2", "v3", "v4", "v5"}, true},
    };
    for (const auto &c : cases) {
        // A fresh library for each case, since the deletion and the cleared compile flag of one
        // case would spoil the next.
        w->m_macroLibs = {macro("M", five)};
        auto e = open(QStringLiteral("M"));
        MacroEditProbe p(e.get());
        QTableWidget *t = p.varTable();
        t->setRangeSelected(QTableWidgetSelectionRange(c.top, 0, c.bottom, 5), true);
        answer = c.answer;
        messages.clear();
        p.deleteVars();
        // One question for the whole block, not one per row, and it is asked even when the block
        // takes in the placeholder row and nothing will be deleted.
        EXPECT_EQ(messages, QStringList(QStringLiteral("提示|是否删除变量？"))) << c.label;
        EXPECT_EQ(names(w->m_macroLibs.at(0)), c.left) << c.label;
        EXPECT_EQ(w->m_macroLibs.at(0).isCompiled(), c.compiled) << c.label;
        QStringList shown;
        // r + 1 leaves out the last row, the placeholder, so that the table's names can be
        // compared directly with the stored ones.
        for (int r = 0; r + 1 < t->rowCount(); ++r)
            shown << t->item(r, 0)->text();
        EXPECT_EQ(shown, c.left) << c.label;
    }
    // Only on the variable page.
    w->m_macroLibs = {macro("M", five)};
    auto e = open(QStringLiteral("M"));
    MacroEditProbe p(e.get());
    // Page 0 is shown while a row of the hidden table is selected: the command must go by the
    // page, not by the selection, and not even ask.
    p.msgTabs()->setCurrentIndex(0);
    p.varTable()->selectRow(0);
    messages.clear();
    p.deleteVars();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(names(w->m_macroLibs.at(0)).size(), 5);
}

TEST_F(MacroVarsTest, TheVariableFileByteForByte)
{
    // The path is relative to the working folder. The writer does not create this folder itself,
    // as the end of the test shows, so it has to be made first.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("script")));
    w->m_macroLibs = {macro("Empty", {}),
                     macro("Three", {var("a<b", 0, 1, 0, 0, "LB5"), var("c", 3, 3, 2, 1, "[PLC1]D&1"),
                                     var("d", 7, 1, 1, 0, "LW9")})};
    {
        auto e = open(QStringLiteral("Empty"));
        // The name is passed with its trailing dot, the form baseName() returns, and only "xml" is
        // added: "empty." becomes script/empty.xml.
        EXPECT_TRUE(MacroEditProbe(e.get()).saveVarXml(QStringLiteral("empty.")));
        EXPECT_EQ(readAll(QStringLiteral("script/empty.xml")),
                  QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<宏指令变量/>\n"));
    }
    // The first editor is closed by its scope before the language changes. In English the elements
    // inside a variable take the English column titles and values, while the root and the variable
    // element keep their Chinese names.
    g_bEnglish = 1;
    auto e = open(QStringLiteral("Three"));
    EXPECT_TRUE(MacroEditProbe(e.get()).saveVarXml(QStringLiteral("three.")));
    // The file holds what the table shows, not the raw fields: variable c has length 3 but is
    // written as 6 because its type has 32 bits. "<" and "&" in names and addresses must come out
    // escaped.
    EXPECT_EQ(readAll(QStringLiteral("script/three.xml")),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<宏指令变量>\n"
                         "<变量>\n<Mul-new>a&lt;b</Mul-new>\n<Datetype>bit</Datetype>\n<AddrLength>1</AddrLength>\n"
                         "<RWProperty>read</RWProperty>\n<AddType>Home Addr</AddType>\n<Addr>LB5</Addr>\n</变量>\n"
                         "<变量>\n<Mul-new>c</Mul-new>\n<Datetype>32bit-int</Datetype>\n<AddrLength>6</AddrLength>\n"
                         "<RWProperty>rd/wt</RWProperty>\n<AddType>extern addr</AddType>\n<Addr>[PLC1]D&amp;1</Addr>\n</变量>\n"
                         "<变量>\n<Mul-new>d</Mul-new>\n<Datetype>32bitfloat</Datetype>\n<AddrLength>2</AddrLength>\n"
                         "<RWProperty>write</RWProperty>\n<AddType>Home Addr</AddType>\n<Addr>LW9</Addr>\n</变量>\n"
                         "</宏指令变量>\n"));
    // Without the script folder nothing is written and the writer says so.
    ASSERT_TRUE(QDir(QStringLiteral("script")).removeRecursively());
    EXPECT_FALSE(MacroEditProbe(e.get()).saveVarXml(QStringLiteral("three.")));
    // The failed write must not have made the folder on its way.
    EXPECT_FALSE(QFile::exists(QStringLiteral("script")));
}

TEST(MacroCodeFileTest, BaseNames)
{
    // Only the last extension is cut and the dot stays: "a.b.txt" gives "a.b.". A name without an
    // extension gets a dot, so "plain" gives "plain.", and the dot in the folder "/d.ir" does not
    // count. The "txt" that begins "txtcode" is left alone.
    const struct {
        const char *path;
        const char *base;
    } cases[] = {
        {"/x/y/pump.txt", "pump."}, {"a.b.txt", "a.b."}, {"/t/txtcode.txt", "txtcode."},
        {"/d.ir/plain", "plain."},  {"code.c", "code."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(macrocodefile::baseName(QString::fromUtf8(c.path)), QString::fromUtf8(c.base)) << c.path;
}

// Import and export through the real file commands, the file dialogs answered by the test.
class MacroCodeIoTest : public MacroVarsTest
{
protected:
    // Needs the script folder, because an export writes the variables there beside the code file.
    // The macro Pump has one variable, "level", whose name the round trip looks for in that file.
    void SetUp() override
    {
        MacroVarsTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("script")));
        w->m_macroLibs = {macro("Pump", {var("level", 1, 1, 2, 0, "LW3")})};
        e = open(QStringLiteral("Pump"));
        p = std::make_unique<MacroEditProbe>(e.get());
        const auto answerWith = [this](QString *chosen) {
            return [this, chosen](QWidget *, const QString &caption, const QString &start, const QString &filter) {
                dialogs << caption + QLatin1Char('|') + start + QLatin1Char('|') + filter;
                return *chosen;
            };
        };
        e->chooseOpenFile = answerWith(&openPath);
        e->chooseSaveFile = answerWith(&savePath);
        // The dialogs are expected to start in this folder, which the round trip checks through
        // the noted start folder.
        w->m_sDialogDir = folder.path();
    }
    // The probe goes first because it works on the editor's raw pointer, then the editor, which
    // was built on w, and the base fixture last.
    void TearDown() override
    {
        p.reset();
        e.reset();
        MacroVarsTest::TearDown();
    }
    // Code files go to the temporary folder, while the variable files go to "script" in the
    // working folder. Keeping the two apart lets a test make one of them fail alone.
    QString at(const QString &name) const { return folder.filePath(name); }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // and the failure is reported here. The file is closed when f goes out of scope, before the
    // import reads it.
    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir folder;
    std::unique_ptr<MacroEdit> e;
    std::unique_ptr<MacroEditProbe> p;
    QString openPath, savePath;
    QStringList dialogs;
};

TEST_F(MacroCodeIoTest, ExportAndImportRoundTripInGb2312WithTheirLineEnds)
{
    QTextCodec *gb = QTextCodec::codecForName("GB2312");
    ASSERT_NE(gb, nullptr);
    // One text with CRLF and one with LF line ends: neither export nor import may turn one into
    // the other.
    for (const QString &text : {QStringLiteral("// 水泵\r\nint level;\r\n"), QStringLiteral("// 水泵\nint level;\n")}) {
        p->editor()->setText(text);
        savePath = at(QStringLiteral("pump.txt"));
        writeBytes(savePath, QByteArray(400, 'x')); // an older, longer file is replaced whole
        messages.clear();
        p->exportAct()->trigger();
        // The code file is compared as bytes, so leftovers of the 400 older bytes or converted
        // line ends would show.
        EXPECT_EQ(readAll(savePath), gb->fromUnicode(text));
        EXPECT_EQ(messages, QStringList(QStringLiteral("|导出成功")));
        EXPECT_TRUE(readAll(QStringLiteral("script/pump.xml")).contains("<变量名>level</变量名>"));

        // Another text and a cleared flag, so that the checks after the import prove that it
        // brought the text back and marked the editor as modified.
        p->editor()->setText(QStringLiteral("other"));
        p->editor()->setModified(false);
        openPath = savePath;
        messages.clear();
        p->importAct()->trigger();
        EXPECT_EQ(p->editor()->text(), text);
        EXPECT_TRUE(p->editor()->isModified());
        EXPECT_EQ(messages, QStringList(QStringLiteral("|导入成功")));
    }
    // Entry 0 is the export and entry 1 the import of the first pass. The save filter offers only
    // .txt, the open filter .c as well.
    EXPECT_EQ(dialogs.value(0), QStringLiteral("选择要存储的位置|") + folder.path() + QStringLiteral("|TEXT Files (*.txt)"));
    EXPECT_EQ(dialogs.value(1), QStringLiteral("选择要载入的文件|") + folder.path() + QStringLiteral("|TEXT Files (*.c *.txt)"));
    // Several dots: the variable file keeps all but the last part.
    savePath = at(QStringLiteral("a.b.txt"));
    p->exportAct()->trigger();
    EXPECT_TRUE(QFile::exists(QStringLiteral("script/a.b.xml")));
}

TEST_F(MacroCodeIoTest, ATextGb2312CannotHoldKeepsEveryCharacterThroughExportAndImport)
{
    QTextCodec *gb = QTextCodec::codecForName("GB2312");
    ASSERT_NE(gb, nullptr);
    const struct {
        const char *label;
        QString text;
    } cases[] = {
        {"Chinese only", QStringLiteral("// 水泵\r\nint a;\r\n")},
        {"a German comment", QStringLiteral("// Größe ändern\nint a;\n")},
        {"a euro sign beside Chinese", QStringLiteral("// 价格 € 泵\n")},
        {"Korean beside Chinese", QStringLiteral("// 펌프 泵\n")},
        {"a character beyond the basic plane", QStringLiteral("// ok \U0001F600\n")},
    };
    // No case states its encoding. The expected bytes are worked out below with the same codec, so
    // the test holds for whatever characters that codec covers.
    for (const auto &c : cases) {
        p->editor()->setText(c.text);
        savePath = at(QStringLiteral("code.txt"));
        messages.clear();
        p->exportAct()->trigger();
        EXPECT_EQ(messages, QStringList(QStringLiteral("|导出成功"))) << c.label;
        const QByteArray bytes = readAll(savePath);
        // None of the texts contains a question mark, so one in the file would mean that a
        // character was replaced because the encoding could not hold it.
        EXPECT_FALSE(bytes.contains('?')) << c.label;
        // GB2312 as other tools read it wherever it holds the text, else UTF-8 behind its mark.
        const QByteArray local = gb->fromUnicode(c.text);
        // The text is encoded and decoded again. If it comes back unchanged, plain GB2312 bytes
        // without a mark are expected, otherwise UTF-8 behind EF BB BF, the mark by which the
        // import later recognises it.
        if (gb->toUnicode(local) == c.text)
            EXPECT_EQ(bytes, local) << c.label;
        else
            EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF") + c.text.toUtf8()) << c.label;

        // The editor's text is replaced first, so an import that did nothing could not pass.
        p->editor()->setText(QStringLiteral("other"));
        openPath = savePath;
        p->importAct()->trigger();
        EXPECT_EQ(p->editor()->text(), c.text) << c.label;
    }
}

TEST_F(MacroCodeIoTest, AByteOrderMarkChoosesTheEncoding)
{
    // The same bytes serve two cases: behind the mark they are read as UTF-8, without it as
    // GB2312, which gives different characters. The import must follow the mark and not guess from
    // the content.
    const QByteArray utf8 = QStringLiteral("int 温度;\r\n").toUtf8();
    // The UTF-16 case takes the three units of "ab" and a line feed straight from memory, 3 times
    // 2 bytes making 6, so it fits the FF FE mark on a little-endian machine. The empty file has
    // no mark and must give an empty text.
    const struct {
        const char *label;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"UTF-8 with a mark", QByteArray("\xEF\xBB\xBF") + utf8, QStringLiteral("int 温度;\r\n")},
        {"the same bytes without the mark, as GB2312", utf8, QTextCodec::codecForName("GB2312")->toUnicode(utf8)},
        {"UTF-16 little-endian with a mark",
         QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(u"ab\n"), 6), QStringLiteral("ab\n")},
        {"an empty file", QByteArray(), QString()},
    };
    for (const auto &c : cases) {
        openPath = at(QStringLiteral("in.c"));
        writeBytes(openPath, c.bytes);
        // Cleared before each import, as the import itself has to set it, even for the empty file.
        p->editor()->setModified(false);
        p->importAct()->trigger();
        EXPECT_EQ(p->editor()->text(), c.text) << c.label;
        EXPECT_TRUE(p->editor()->isModified()) << c.label;
    }
}

TEST_F(MacroCodeIoTest, FailuresKeepTheEditsAndAreReported)
{
    g_bEnglish = 1;
    p->editor()->setText(QStringLiteral("kept edits"));
    // A file that cannot be read leaves the editor's text as it was.
    openPath = at(QStringLiteral("missing.c"));
    p->importAct()->trigger();
    EXPECT_EQ(p->editor()->text(), QStringLiteral("kept edits"));
    EXPECT_EQ(messages, QStringList(QStringLiteral("|load failed")));
    // Cancelled dialogs: nothing happens.
    openPath.clear();
    savePath.clear();
    messages.clear();
    p->importAct()->trigger();
    p->exportAct()->trigger();
    EXPECT_EQ(p->editor()->text(), QStringLiteral("kept edits"));
    EXPECT_TRUE(messages.isEmpty());
    // A code file in a folder that does not exist is reported although the variable file is written.
    savePath = at(QStringLiteral("no/such/folder/x.txt"));
    p->exportAct()->trigger();
    EXPECT_EQ(messages, QStringList(QStringLiteral("|export failed")));
    EXPECT_TRUE(QFile::exists(QStringLiteral("script/x.xml")));
    // Without the script folder the code is written and the variables' failure told.
    ASSERT_TRUE(QDir(QStringLiteral("script")).removeRecursively());
    messages.clear();
    savePath = at(QStringLiteral("y.txt"));
    p->exportAct()->trigger();
    EXPECT_EQ(messages, QStringList(QStringLiteral("|export failed,address export failed")));
    // The text is plain ASCII, which is the same bytes in GB2312. The code file must be complete
    // although the second part of the export failed.
    EXPECT_EQ(readAll(savePath), QByteArray("kept edits"));
    // An empty editor exports nothing and asks nothing.
    p->editor()->clear();
    dialogs.clear();
    messages.clear();
    p->exportAct()->trigger();
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace

namespace {

// The variable dialog driven through the editor's commands; the dialog runner plays the user.
class VarDialogTest : public MacroVarsTest
{
protected:
    // The address checks judge against a real panel model's ranges.
    void prepareFolder() override { copyModelCatalogue(); }
    // The base SetUp must run first, since it installs its own dialog_runner, which is replaced
    // here. Variable dialogs are then passed to the test's fill function instead of being
    // cancelled.
    void SetUp() override
    {
        MacroVarsTest::SetUp();
        openEmptyProject();
        w->dialog_runner = [this](QDialog *d) -> int {
            if (auto *box = qobject_cast<QMessageBox *>(d)) {
                messages << box->windowTitle() + QLatin1Char('|') + box->text();
                return QMessageBox::Ok;
            }
            if (auto *dialog = qobject_cast<varSettingWidget *>(d)) {
                // Noted before fill is looked at, so seen tells whether the dialog was opened at
                // all, whatever became of it. The QPointer turns null when the dialog is deleted
                // and so never dangles.
                seen << dialog;
                if (!fill)
                    return QDialog::Rejected;
                // The dialog runs no event loop of its own here. fill presses its buttons, and
                // result() then tells whether OK was accepted; it stays 0 when a check refused the
                // input.
                fill(*dialog);
                return dialog->result();
            }
            // Opened by the address button, so this branch runs while fill is still at work in the
            // variable dialog. It types picked and presses the button that takes it over.
            if (qobject_cast<AddressInputDialog *>(d)) {
                d->findChild<QLineEdit *>(QStringLiteral("addressinputdialog_address_lineedit"))->setText(picked);
                QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("pushbtnintput")), Qt::LeftButton);
                return d->result();
            }
            return QDialog::Rejected;
        };
        // The address check shows its warning itself: it is recorded and closed.
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                messages << QStringLiteral("address check|") + box->text();
                box->done(QMessageBox::Ok);
            }
        });
        // A warning that runs its own modal loop blocks the test's code, but timers still fire
        // inside that loop. Every 20 ms the handler looks for such a box, notes its text and
        // closes it; otherwise the test would hang.
        closer.start(20);
    }
    // Types the fields and presses OK (as often as the list says, changing the count between).
    static void type(varSettingWidget &d, const QString &name, int dataType, const QString &addr)
    {
        // The name is typed key by key so that the field's input rule applies, which setText()
        // would pass by. The address is set as a whole. The click is handled before mouseClick()
        // returns, so a caller can read result() at once.
        d.m_nameEdit->clear();
        QTest::keyClicks(d.m_nameEdit, name);
        d.m_dataTypeCombo->setCurrentIndex(dataType);
        d.m_addrEdit->setText(addr);
        QTest::mouseClick(d.m_okButton, Qt::LeftButton);
    }
    // Often set to a lambda that refers to the variables of a loop. It is only called while a
    // command is triggered in the same pass, so those references still hold.
    std::function<void(varSettingWidget &)> fill;
    QTimer closer;
    QList<QPointer<varSettingWidget>> seen;
    QString picked;
};

// Makes n read-write 16-bit variables v0, v1 and so on at LW0, LW1 and so on, with no name or
// address used twice.
QVector<MacroVar> numbered(int n)
{
    QVector<MacroVar> out;
    for (int i = 0; i < n; ++i)
        out << var(QStringLiteral("v%1").arg(i), 1, 1, 2, 0, QStringLiteral("LW%1").arg(i));
    return out;
}

TEST(VarSettingWidgetTest, BatchNames)
{
    // Index 0 keeps the name. Otherwise the index is added to the number at its end: "Temp9" and 1
    // give "Temp10", "a1b2" and 3 give "a1b5", and leading zeros are lost, "Var007" giving "Var8".
    // A number too big for an int counts as 0, so the x name with 2 gives "x2", while 2147483647
    // and 1 give 2147483648 without wrapping round.
    const struct {
        const char *base;
        int index;
        const char *name;
    } cases[] = {
        {"Temp", 0, "Temp"},   {"Temp", 1, "Temp1"},  {"Temp", 2, "Temp2"},   {"Temp9", 1, "Temp10"},
        {"Var007", 1, "Var8"}, {"a1b2", 3, "a1b5"},   {"x99999999999", 2, "x2"},
        {"t2147483647", 1, "t2147483648"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(varSettingWidget::getBatchVarName(QString::fromLatin1(c.base), c.index), QString::fromLatin1(c.name))
            << c.base << " " << c.index;
}

TEST_F(VarDialogTest, TheFormInBothLanguagesAndItsNameRule)
{
    for (int english : {0, 1}) {
        g_bEnglish = english;
        for (bool batch : {false, true}) {
            varSettingWidget d(nullptr, batch);
            // A child widget reports isVisible() only once its window is shown, so without this
            // the count field would seem hidden in batch mode too.
            d.show();
            EXPECT_EQ(d.m_countSpin->isVisible(), batch);
            EXPECT_EQ(d.m_countLabel->isVisible(), batch);
            EXPECT_EQ(d.m_countLabel->text(), QStringLiteral("个数:"));
            EXPECT_EQ(d.m_countSpin->minimum(), 1);
            // The largest batch equals the number of variables one macro may hold, the limit a
            // later test checks.
            EXPECT_EQ(d.m_countSpin->maximum(), 25);
            EXPECT_EQ(d.m_lengthEdit->text(), QStringLiteral("1"));
            EXPECT_FALSE(d.m_lengthEdit->isEnabled());
            EXPECT_EQ(d.m_rwCombo->currentText(), english ? QStringLiteral("Rd/Wt") : QStringLiteral("读/写"));
            EXPECT_EQ(d.m_dataTypeCombo->itemText(2), english ? QStringLiteral("16 positive int") : QStringLiteral("16位正整型"));
            EXPECT_EQ(d.m_dataTypeLabel->text(), english ? QStringLiteral("Date type:") : QStringLiteral("数据类型:"));
            EXPECT_EQ(d.windowTitle(), english ? QStringLiteral("Variable set") : QStringLiteral("变量设定"));
            EXPECT_EQ(d.m_nameEdit->toolTip(), QStringLiteral("有效字符:A-Z,a-z,0-9,_"));
            // Equal minimum and maximum mean that the dialog's height is fixed, here in single and
            // batch mode alike.
            EXPECT_EQ(d.minimumHeight(), d.maximumHeight());
            // The flat address button shows its picture, its only face.
            EXPECT_TRUE(d.m_addrButton->text().isEmpty());
            EXPECT_FALSE(d.m_addrButton->icon().pixmap(16, 16).isNull());
        }
    }
    varSettingWidget d(nullptr, false);
    // A refused key is dropped and typing goes on: "9abc" loses its leading digit, "a-b" its
    // hyphen. A leading underscore is allowed. The long name has 22 letters and its last one is
    // refused, so 21 is the limit.
    const struct {
        const char *typed;
        const char *kept;
    } names[] = {{"9abc", "abc"}, {"a", "a"}, {"_x1", "_x1"}, {"abcdefghijklmnopqrstuv", "abcdefghijklmnopqrstu"}, {"a-b", "ab"}};
    for (const auto &n : names) {
        d.m_nameEdit->clear();
        QTest::keyClicks(d.m_nameEdit, QString::fromLatin1(n.typed));
        EXPECT_EQ(d.m_nameEdit->text(), QString::fromLatin1(n.kept)) << n.typed;
    }
}

TEST_F(VarDialogTest, SingleVariablesThroughTheCommandsWithTheirChecks)
{
    w->m_macroLibs = {macro("M", {var("keep", 3, 3, 2, 0, "LW100")})};
    MacroVar shared = var("shared", 1, 1, 2, 0, "LW0");
    // A variable shared by the whole project. The macro does not list it, yet its name must be
    // refused as a duplicate.
    w->m_globalMacroVars = {shared};
    auto e = open(QStringLiteral("M"));
    MacroEditProbe p(e.get());
    QTableWidget *t = p.varTable();
    QAction *newVar = t->actions().at(0);
    QAction *editVar = t->actions().at(2);
    // An empty name: no message, the dialog stays; a shared name is taken, another letter case not.
    fill = [](varSettingWidget &d) {
        type(d, QString(), 1, QStringLiteral("LW5"));
        // 0 means that OK did not close the dialog, so the same dialog can be filled in again, as
        // a user would do after a refusal.
        EXPECT_EQ(d.result(), 0);
        type(d, QStringLiteral("shared"), 1, QStringLiteral("LW5"));
        EXPECT_EQ(d.result(), 0);
        type(d, QStringLiteral("Shared"), 7, QStringLiteral("LW5"));
    };
    newVar->trigger();
    EXPECT_EQ(messages, QStringList(QStringLiteral("|shared 已存在")));
    QVector<MacroVar> vars = w->m_macroLibs.at(0).variables();
    // The two refused attempts must have stored nothing: only "keep" and the accepted "Shared" are
    // there, the new one at the end.
    ASSERT_EQ(vars.size(), 2);
    EXPECT_EQ(vars.at(1).name, QStringLiteral("Shared"));
    EXPECT_EQ(vars.at(1).dataType, 7);
    EXPECT_EQ(vars.at(1).addr.sText, QStringLiteral("LW5"));
    EXPECT_EQ(vars.at(1).addr.nLength, 2); // a 32-bit type takes two words an element
    EXPECT_FALSE(w->m_macroLibs.at(0).isCompiled());
    EXPECT_EQ(t->item(2, 0)->text(), QStringLiteral("新建(单击右键)"));

    // Editing keeps a length of 3 while the type stays; the name may stay as it is.
    fill = [](varSettingWidget &d) {
        EXPECT_EQ(d.m_lengthEdit->text(), QStringLiteral("3"));
        QTest::mouseClick(d.m_okButton, Qt::LeftButton);
    };
    // The edit command works on the row of the current cell, here "keep" with 3 elements of 32
    // bits, whose address must therefore cover 6 words.
    t->setCurrentCell(0, 0);
    editVar->trigger();
    vars = w->m_macroLibs.at(0).variables();
    EXPECT_EQ(vars.at(0).length, 3);
    EXPECT_EQ(vars.at(0).addr.nLength, 6);
    // Another type resets the length to 1; renaming onto another variable is refused.
    fill = [](varSettingWidget &d) {
        type(d, QStringLiteral("Shared"), 1, QStringLiteral("LW100"));
        EXPECT_EQ(d.result(), 0);
        type(d, QStringLiteral("kept"), 2, QStringLiteral("LW100"));
    };
    messages.clear();
    // The current cell is not set again: the edit before must have left row 0 current. "Shared" is
    // refused because it now belongs to another row, whereas keeping a variable's own name was
    // accepted above.
    editVar->trigger();
    EXPECT_EQ(messages, QStringList(QStringLiteral("|Shared 已存在")));
    vars = w->m_macroLibs.at(0).variables();
    EXPECT_EQ(vars.at(0).name, QStringLiteral("kept"));
    // The type went from 3 to 2, so the former 3 elements are dropped, and one 16-bit element
    // takes one word.
    EXPECT_EQ(vars.at(0).length, 1);
    EXPECT_EQ(vars.at(0).addr.nLength, 1);
    EXPECT_EQ(rowTexts(t, 0), (QStringList{"kept", "16位正整数", "1", "读写", "内部地址", "LW100"}));

    // The address button: a bit address picked while the type is bit.
    picked = QStringLiteral("7");
    fill = [](varSettingWidget &d) {
        d.m_nameEdit->setText(QStringLiteral("flag"));
        d.m_dataTypeCombo->setCurrentIndex(0);
        d.m_addrEdit->setText(QStringLiteral("LB3"));
        // Picking 7 while LB3 stands in the field must give LB7: the register name stays and only
        // the number is replaced. The bit type is chosen first so that a bit address is asked for.
        QTest::mouseClick(d.m_addrButton, Qt::LeftButton);
        EXPECT_EQ(d.m_addrEdit->text(), QStringLiteral("LB7"));
        QTest::mouseClick(d.m_okButton, Qt::LeftButton);
    };
    newVar->trigger();
    EXPECT_EQ(w->m_macroLibs.at(0).variables().last().addr.sText, QStringLiteral("LB7"));
    EXPECT_EQ(w->m_macroLibs.at(0).variables().last().addr.nAddrType, 0);
}

// The dialog checks a variable's address as an address of its kind, whatever the variable's
// access: one the macro writes is taken on a register the device's driver only reads (the
// compile refuses it there), as one it only reads is.
TEST_F(VarDialogTest, AVariableOnARegisterTheDriverOnlyReadsIsTakenInEveryAccess)
{
    ProtocolInfo device;
    device.deviceName = QStringLiteral("FX");
    device.manufacturer = QStringLiteral("MITSUBISHI");
    device.protocol = QStringLiteral("Pellinore");
    device.commSetting1 = 1;
    // The device gets the register names from the driver's own table. If the protocol were not
    // found, the list would stay empty and the address would name no register of the device.
    if (const PlcProtocolDef *def = PlcRegisterTable::findProtocol("Pellinore"))
        for (int i = 0; i < def->registerCount; ++i)
            device.registerLists[0].append(QString::fromLatin1(def->registers[i].name));
    w->m_pSysParameter->links[0].protocols = {device};
    for (int english : {0, 1}) {
        for (int rwMode : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(english) + " mode " + std::to_string(rwMode));
            g_bEnglish = english;
            w->m_macroLibs = {macro("M", {})};
            auto e = open(QStringLiteral("M"));
            MacroEditProbe p(e.get());
            QAction *newVar = p.varTable()->actions().at(0);
            // The access is chosen before OK is pressed. Should the address be refused, the dialog
            // is rejected, and the checks below fail on the noted warning and the missing
            // variable.
            fill = [&](varSettingWidget &d) {
                d.m_rwCombo->setCurrentIndex(rwMode);
                type(d, QStringLiteral("v"), 2, QStringLiteral("[FX]R13"));
                if (d.result() == 0)
                    d.reject();
            };
            messages.clear();
            newVar->trigger();
            // This covers both ways a warning can appear, through dialog_runner and through the
            // timer, since both add to messages.
            EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
            ASSERT_EQ(w->m_macroLibs.at(0).variables().size(), 1);
            EXPECT_EQ(w->m_macroLibs.at(0).variables().at(0).rwMode, rwMode);
            EXPECT_EQ(w->m_macroLibs.at(0).variables().at(0).addr.sText, QStringLiteral("[FX]R13"));
        }
    }
    g_bEnglish = 0;
}

TEST_F(VarDialogTest, EditingTheThirdOfFiveKeepsItsPlace)
{
    w->m_macroLibs = {macro("M", numbered(5))};
    auto e = open(QStringLiteral("M"));
    QTableWidget *t = MacroEditProbe(e.get()).varTable();
    fill = [](varSettingWidget &d) { type(d, QStringLiteral("third"), 4, QStringLiteral("LW40")); };
    // Row 2 is the third variable. The edited one must be put back at the same index, not removed
    // and added at the end.
    t->setCurrentCell(2, 0);
    t->actions().at(2)->trigger();
    EXPECT_EQ(names(w->m_macroLibs.at(0)), (QStringList{"v0", "v1", "third", "v3", "v4"}));
    EXPECT_EQ(t->item(2, 0)->text(), QStringLiteral("third"));
    EXPECT_EQ(t->item(3, 0)->text(), QStringLiteral("v3"));
}

TEST_F(VarDialogTest, TheLimitOfTwentyFiveVariables)
{
    // With 25 variables the command warns before any dialog opens. With 23 the dialog opens, and
    // only OK shows that 23 + 3 is more than 25; then none of the three is stored, not even the
    // two that would fit. 23 + 2 reaches 25 exactly and passes.
    const struct {
        const char *label;
        int have;
        int action; // 0 new, 1 batch
        int count;
        int after;
        bool warned;
        bool dialog;
    } cases[] = {
        {"24 take one more", 24, 0, 1, 25, false, true},
        {"25 refuse a new one", 25, 0, 1, 25, true, false},
        {"25 refuse a batch", 25, 1, 1, 25, true, false},
        {"a batch of 3 on 23 is refused", 23, 1, 3, 23, true, true},
        {"a batch of 2 on 23 fills up", 23, 1, 2, 25, false, true},
    };
    for (const auto &c : cases) {
        w->m_macroLibs = {macro("M", numbered(c.have))};
        auto e = open(QStringLiteral("M"));
        messages.clear();
        seen.clear();
        fill = [&](varSettingWidget &d) {
            // Set for single variables too, where the count field is hidden and the value is 1.
            // The base name "n" cannot clash with v0, v1 and so on, so only the limit can cause a
            // message.
            d.m_countSpin->setValue(c.count);
            type(d, QStringLiteral("n"), 1, QStringLiteral("LW500"));
        };
        MacroEditProbe(e.get()).varTable()->actions().at(c.action)->trigger();
        EXPECT_EQ(w->m_macroLibs.at(0).variables().size(), c.after) << c.label;
        EXPECT_EQ(!messages.isEmpty(), c.warned) << c.label << messages.join(QLatin1Char(10)).toStdString();
        if (c.warned) {
            EXPECT_EQ(messages.value(0), QStringLiteral("警告！|每条宏指令最多只支持建立25个地址变量，请适当删除！")) << c.label;
        }
        EXPECT_EQ(!seen.isEmpty(), c.dialog) << c.label;
    }
}

// Joins name and address as "name@address", so one comparison checks names, addresses and their
// order together.
QStringList addrTexts(const QVector<MacroVar> &vars, int from)
{
    QStringList out;
    for (int i = from; i < vars.size(); ++i)
        out << vars.at(i).name + QLatin1Char('@') + vars.at(i).addr.sText;
    return out;
}

TEST_F(VarDialogTest, BatchesAtConsecutiveAddresses)
{
    // The step between addresses follows the type: one word for 16 bits, two words for 32 bits
    // (LW10, LW12, LW14), so that neighbours do not overlap, and one bit for bits. The first
    // variable takes the typed name and address unchanged.
    const struct {
        const char *label;
        int type;
        const char *start;
        QStringList made;
    } cases[] = {
        {"16-bit", 1, "LW10", {"Temp@LW10", "Temp1@LW11", "Temp2@LW12"}},
        {"32-bit", 3, "LW10", {"Temp@LW10", "Temp1@LW12", "Temp2@LW14"}},
        {"bit", 0, "LB5", {"Temp@LB5", "Temp1@LB6", "Temp2@LB7"}},
    };
    for (const auto &c : cases) {
        w->m_macroLibs = {macro("M", {})};
        auto e = open(QStringLiteral("M"));
        messages.clear();
        fill = [&](varSettingWidget &d) {
            d.m_countSpin->setValue(3);
            type(d, QStringLiteral("Temp"), c.type, QString::fromLatin1(c.start));
        };
        MacroEditProbe(e.get()).varTable()->actions().at(1)->trigger();
        EXPECT_EQ(addrTexts(w->m_macroLibs.at(0).variables(), 0), c.made) << c.label;
        EXPECT_EQ(MacroEditProbe(e.get()).varTable()->item(3, 0)->text(), QStringLiteral("新建(单击右键)"));
    }
    // A batch running past the panel's last internal word is refused, naming the first
    // address that does not exist, rather than giving two variables one address.
    {
        // The last word comes from the panel model in use instead of a fixed number. Three words
        // from last - 1 need last - 1, last and last + 1, so the third is the first one missing
        // and must be the address named in the message.
        const int last = w->addressCheckContext().addrRange;
        ASSERT_GT(last, 0);
        w->m_macroLibs = {macro("M", {})};
        auto e = open(QStringLiteral("M"));
        messages.clear();
        fill = [&](varSettingWidget &d) {
            d.m_countSpin->setValue(3);
            type(d, QStringLiteral("Temp"), 1, QStringLiteral("LW%1").arg(last - 1));
            EXPECT_EQ(d.result(), 0);
        };
        MacroEditProbe(e.get()).varTable()->actions().at(1)->trigger();
        // The two addresses that do exist must not be stored either: the batch is taken whole or
        // not at all.
        EXPECT_TRUE(w->m_macroLibs.at(0).variables().isEmpty());
        EXPECT_EQ(messages, QStringList(QStringLiteral("Pelrin HMI|写入地址LW%1 不存在：批量的地址超出范围").arg(last + 1)));
    }
    // A generated name that exists stops the batch; OK again with the count 1 gives one variable.
    w->m_macroLibs = {macro("M", {var("Temp2", 1, 1, 2, 0, "LW0")})};
    auto e = open(QStringLiteral("M"));
    messages.clear();
    fill = [](varSettingWidget &d) {
        d.m_countSpin->setValue(3);
        type(d, QStringLiteral("Temp"), 1, QStringLiteral("LW10"));
        EXPECT_EQ(d.result(), 0);
        d.m_countSpin->setValue(1);
        QTest::mouseClick(d.m_okButton, Qt::LeftButton);
    };
    MacroEditProbe(e.get()).varTable()->actions().at(1)->trigger();
    EXPECT_EQ(messages, QStringList(QStringLiteral("|Temp2 已存在")));
    EXPECT_EQ(addrTexts(w->m_macroLibs.at(0).variables(), 0), (QStringList{"Temp2@LW0", "Temp@LW10"}));
}

} // namespace
