// The macro editor window on the real main window: which macro it shows, the save questions
// of switching, closing and deleting, the compiled flag, the function scan of a library and the
// main window's commands that add a macro.

#include <gtest/gtest.h>

#include "../screens/windowinfolder.h"
#include "addlib.h"
#include "macroedit.h"
#include "macroeditprobe.h"
#include "macrostream.h"
#include "newmacro.h"
#include "tvndatastream.h"

#include <Qsci/qscilexercpp.h>

#include <QApplication>
#include <QBuffer>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <deque>
#include <memory>

namespace {

// Flag and digest are set together, since the tests expect a digest exactly where a macro counts
// as compiled. By default the record is a macro that is not compiled; passing false for macro
// makes a function library.
MacroLib lib(const QString &name, const QString &code, bool macro = true, bool compiled = false)
{
    MacroLib l;
    l.libName = name;
    l.isMacro = macro;
    l.setCode(code);
    if (compiled) {
        l.setCompiled(true);
        l.setMd5(QByteArray(16, '\x5a'));
    }
    return l;
}

// The window in a folder of its own; its dialog runner plays the user: message boxes get the
// queued answers (standard buttons), name dialogs the queued names.
class MacroEditTest : public WindowInFolder
{
protected:
    // The base class has to run first, because it provides the window w. The runner then stands in
    // for running a dialog modally, so a command that asks something returns at once with the
    // queued reply.
    void SetUp() override
    {
        WindowInFolder::SetUp();
        w->resetProject();
        w->dialog_runner = [this](QDialog *d) -> int {
            if (auto *box = qobject_cast<QMessageBox *>(d)) {
                // The question is noted before the answer is looked up, so one that nobody queued
                // an answer for still shows in the count. It then gets Cancel, which leaves macro
                // and edits as they were.
                questions << box->windowTitle() + QLatin1Char('|') + box->text();
                if (answers.empty())
                    return QMessageBox::Cancel;
                const int a = answers.front();
                answers.pop_front();
                return a;
            }
            if (auto *add = qobject_cast<AddLib *>(d)) {
                titles << add->windowTitle();
                if (names.empty())
                    return QDialog::Rejected;
                add->m_lineEdit->setText(names.front());
                names.pop_front();
                // The slot is called by name through the meta-object, so the dialog's own name
                // check runs. Its result is passed on as it stands: a name the dialog refuses does
                // not come back as accepted.
                QMetaObject::invokeMethod(add, "accepted");
                return add->result();
            }
            // An editor opened by a main window command is looked at and turned away at once. What
            // it showed is kept in opened and openedText, as the window itself is gone when the
            // command returns.
            if (auto *editor = qobject_cast<MacroEdit *>(d)) {
                MacroEditProbe p(editor);
                opened << p.shown();
                openedText << p.editor()->text();
                return QDialog::Rejected;
            }
            return QDialog::Rejected;
        };
    }
    // A is the one compiled record, so a lost flag or digest can be seen on it; B and C are there
    // to switch to and to delete.
    void threeMacros()
    {
        w->m_macroLibs = {lib("A", "codeA", true, true), lib("B", "codeB"), lib("C", "codeC")};
    }
    // An empty name opens on the first macro. The window is not shown yet, so tests that close it
    // or check its visibility call show() first. The caller owns it and lets it go before the main
    // window is torn down.
    std::unique_ptr<MacroEdit> open(const QString &name)
    {
        auto e = std::make_unique<MacroEdit>(name, w);
        return e;
    }
    // Real key presses at the very start of the text, so the editor sees a user's edit: "x" typed
    // into "codeA" gives "xcodeA".
    static void type(MacroEditProbe &p, const QString &keys)
    {
        p.editor()->setCursorPosition(0, 0);
        QTest::keyClicks(p.editor(), keys);
    }

    // Replies are taken from the front, one for each dialog. The lists of what was seen grow
    // through the whole test, so a loop that counts questions has to clear them in each round.
    std::deque<int> answers;
    std::deque<QString> names;
    QStringList questions, titles, opened, openedText;
};

TEST_F(MacroEditTest, OpensOnTheStartMacroOrShowsNone)
{
    threeMacros();
    {
        auto e = open(QString());
        MacroEditProbe p(e.get());
        EXPECT_EQ(p.shown(), QStringLiteral("A"));
        EXPECT_EQ(p.startMacro(), QStringLiteral("A"));
        EXPECT_EQ(p.editor()->text(), QStringLiteral("codeA"));
        EXPECT_FALSE(p.editor()->isModified());
        EXPECT_FALSE(p.editor()->isReadOnly());
        // The macro shown and the tree's current item are separate things: A is in the editor
        // although no item is current.
        EXPECT_EQ(p.tree()->currentItem(), nullptr);
        EXPECT_EQ(p.root()->childCount(), 3);
        EXPECT_EQ(e->windowTitle(), QStringLiteral("宏指令编辑器"));
    }
    {
        auto e = open(QStringLiteral("B"));
        EXPECT_EQ(MacroEditProbe(e.get()).editor()->text(), QStringLiteral("codeB"));
    }
    {
        // A name that is not in the list does not fall back to the first macro; the editor stays
        // empty and locked while the tree still lists all three.
        auto e = open(QStringLiteral("nosuch"));
        MacroEditProbe p(e.get());
        EXPECT_EQ(p.current(), nullptr);
        EXPECT_TRUE(p.editor()->isReadOnly());
        EXPECT_TRUE(p.editor()->text().isEmpty());
        EXPECT_EQ(p.root()->childCount(), 3);
    }
    w->m_macroLibs.clear();
    {
        auto e = open(QString());
        MacroEditProbe p(e.get());
        EXPECT_EQ(p.current(), nullptr);
        EXPECT_TRUE(p.editor()->isReadOnly());
        EXPECT_EQ(p.root()->childCount(), 0);
        // The tool bar's New still adds a macro, which is shown writable.
        names.push_back(QStringLiteral("first"));
        p.add();
        EXPECT_EQ(p.shown(), QStringLiteral("first"));
        EXPECT_FALSE(p.editor()->isReadOnly());
        EXPECT_EQ(p.editor()->text(), NEW_MACRO_TEMPLATE());
        ASSERT_EQ(w->m_macroLibs.size(), 1);
        // The title tells the two ways of adding apart: the editor's own New uses this one, the
        // main window's command a longer one.
        EXPECT_EQ(titles, QStringList{QStringLiteral("添加宏")});
    }
}

// One table of the three questions: the edit state, the answer, and what becomes of the
// record of A, of the editor and of the macro shown.
TEST_F(MacroEditTest, SwitchCloseAndDeleteQuestionsByStateAndAnswer)
{
    enum Op { Switch, Close, DeleteShown, DeleteOther };
    struct Case {
        const char *label;
        Op op;
        bool edit;
        int answer; // -1: no question expected
        // A null pointer here means that record A must be gone after the step.
        const char *codeA;
        bool compiledA;
        const char *shownAfter;
        bool modifiedAfter;
        bool closed;
        int macrosLeft;
    };
    const int Ok = QMessageBox::Ok, Cl = QMessageBox::Close, Ca = QMessageBox::Cancel;
    // Ok saves or confirms, Close discards and Cancel stays. In "switch discard" the stored code
    // is still "codeA", yet the flag is gone: the keystroke cleared it and discarding the text
    // does not bring it back. "close discard" leaves the editor marked as modified, because the
    // window closes without loading the old text again.
    const Case cases[] = {
        {"switch clean", Switch, false, -1, "codeA", true, "B", false, false, 3},
        {"switch save", Switch, true, Ok, "xcodeA", false, "B", false, false, 3},
        {"switch discard", Switch, true, Cl, "codeA", false, "B", false, false, 3},
        {"switch cancel", Switch, true, Ca, "codeA", false, "A", true, false, 3},
        {"close clean", Close, false, -1, "codeA", true, "A", false, true, 3},
        {"close save", Close, true, Ok, "xcodeA", false, "A", false, true, 3},
        {"close discard", Close, true, Cl, "codeA", false, "A", true, true, 3},
        {"close cancel", Close, true, Ca, "codeA", false, "A", true, false, 3},
        {"delete shown", DeleteShown, true, Ok, nullptr, false, "B", false, false, 2},
        {"delete shown cancel", DeleteShown, true, Ca, "codeA", false, "A", true, false, 3},
        {"delete other", DeleteOther, true, Ok, "codeA", false, "A", true, false, 2},
    };
    for (const Case &c : cases) {
        // The list and the jar are made anew for each row, as the row before may have saved into
        // A, deleted a macro or removed the file.
        threeMacros();
        QDir().mkpath(QStringLiteral("sdmacro/ml"));
        QFile jar(QStringLiteral("sdmacro/ml/ml.jar"));
        ASSERT_TRUE(jar.open(QIODevice::WriteOnly));
        jar.close();
        questions.clear();
        answers.clear();
        // A row with -1 queues nothing; should a question come up all the same, it gets Cancel and
        // the count check below fails.
        if (c.answer >= 0)
            answers.push_back(c.answer);
        auto e = open(QString());
        MacroEditProbe p(e.get());
        e->show();
        if (c.edit)
            type(p, QStringLiteral("x"));
        bool closed = false;
        switch (c.op) {
        case Switch: p.doubleClick(p.item(QStringLiteral("B"))); break;
        case Close:
            // Escape in the code widget takes the window's close path.
            QTest::keyClick(p.editor(), Qt::Key_Escape);
            closed = !e->isVisible();
            break;
        // The delete question is the one question asked here, although A has unsaved edits: the
        // count below allows no save question beside it.
        case DeleteShown: p.remove(p.item(QStringLiteral("A"))); break;
        case DeleteOther: p.remove(p.item(QStringLiteral("C"))); break;
        }
        EXPECT_EQ(questions.size(), c.answer >= 0 ? 1 : 0) << c.label;
        EXPECT_EQ(w->m_macroLibs.size(), c.macrosLeft) << c.label;
        // A is searched for by name once the step is over, because a deletion moves the records:
        // with A gone, B stands at index 0.
        MacroLib *a = nullptr;
        for (MacroLib &l : w->m_macroLibs)
            if (l.libName == QLatin1String("A"))
                a = &l;
        if (c.codeA) {
            ASSERT_NE(a, nullptr) << c.label;
            EXPECT_EQ(a->code(), QString::fromLatin1(c.codeA)) << c.label;
            EXPECT_EQ(a->isCompiled(), c.compiledA) << c.label;
            // The digest has to be empty exactly when the flag is off, so the two are checked as a
            // pair.
            EXPECT_EQ(a->md5().isEmpty(), !c.compiledA) << c.label;
        } else {
            EXPECT_EQ(a, nullptr) << c.label;
        }
        EXPECT_EQ(p.shown(), QString::fromLatin1(c.shownAfter)) << c.label;
        EXPECT_EQ(p.editor()->isModified(), c.modifiedAfter) << c.label;
        EXPECT_EQ(closed, c.closed) << c.label;
        if (c.op == DeleteShown || c.op == DeleteOther) {
            // A confirmed deletion also removes the jar, whichever macro was deleted; after Cancel
            // it is still there.
            EXPECT_EQ(QFile::exists(QStringLiteral("sdmacro/ml/ml.jar")), c.answer != Ok) << c.label;
            EXPECT_EQ(p.root()->childCount(), c.macrosLeft) << c.label;
        }
        // Hiding sends no close event, so the rows that end with unsaved edits do not raise the
        // save question a second time.
        if (!closed)
            e->hide();
    }
}

TEST_F(MacroEditTest, QuestionTextsInBothLanguages)
{
    for (int english : {0, 1}) {
        // Set before the window is built, so that its texts and those of its questions are in the
        // same language.
        g_bEnglish = english;
        threeMacros();
        questions.clear();
        // Cancel three times keeps A shown and modified, so that the switch, the close and the
        // delete each find the same state and ask their own question.
        answers = {QMessageBox::Cancel, QMessageBox::Cancel, QMessageBox::Cancel};
        auto e = open(QString());
        MacroEditProbe p(e.get());
        e->show();
        type(p, QStringLiteral("y"));
        p.doubleClick(p.item(QStringLiteral("B")));
        e->close();
        p.remove(p.item(QStringLiteral("C")));
        e->hide();
        // The order is that of the three steps. Switching and closing ask differently worded
        // questions about A, and the delete question names C, the macro whose item was used.
        const QStringList expected = english
            ? QStringList{QStringLiteral("Not save|Save code to script:A"),
                          QStringLiteral("Doesn't Save|Save codes to macro Yes or No：A"),
                          QStringLiteral("affirm|Whether delete：C？")}
            : QStringList{QStringLiteral("未保存|是否保存代码到脚本：A"), QStringLiteral("未保存|是否保存代码到宏：A"),
                          QStringLiteral("确认|是否删除：C？")};
        EXPECT_EQ(questions, expected);
    }
    // The language flag is global, so it is put back for the tests that follow.
    g_bEnglish = 0;
}

TEST_F(MacroEditTest, DeletingTheLastMacroLeavesAReadOnlyEditor)
{
    w->m_macroLibs = {lib("only", "code")};
    auto e = open(QString());
    MacroEditProbe p(e.get());
    type(p, QStringLiteral("z"));
    answers = {QMessageBox::Ok};
    p.remove(p.item(QStringLiteral("only")));
    EXPECT_TRUE(w->m_macroLibs.isEmpty());
    EXPECT_EQ(p.current(), nullptr);
    EXPECT_TRUE(p.editor()->isReadOnly());
    EXPECT_TRUE(p.editor()->text().isEmpty());
    // The typed "z" goes with its macro: the emptied editor must not count as modified, or there
    // would be a save question with no macro to save to.
    EXPECT_FALSE(p.editor()->isModified());
}

// The switch question as a real modal box, answered by pressing its Cancel button.
TEST_F(MacroEditTest, RealSwitchBoxCancelKeepsTheEdits)
{
    threeMacros();
    // Without a runner the window runs its message boxes for real, in an event loop of their own.
    w->dialog_runner = nullptr;
    auto e = open(QString());
    MacroEditProbe p(e.get());
    e->show();
    type(p, QStringLiteral("q"));
    QString seen;
    // The timer has to be set before the double click, which does not return until the box is
    // closed. It fires inside the box's event loop and presses the button there; set afterwards,
    // it would never get its turn.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    p.doubleClick(p.item(QStringLiteral("C")));
    EXPECT_EQ(seen, QStringLiteral("是否保存代码到脚本：A"));
    EXPECT_EQ(p.shown(), QStringLiteral("A"));
    EXPECT_EQ(p.editor()->text(), QStringLiteral("qcodeA"));
    EXPECT_TRUE(p.editor()->isModified());
    // The double-clicked item is no current macro, and Escape on a real close box keeps it open.
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        // Escape in a message box counts as its Cancel button, so the editor window must still be
        // visible afterwards.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QTest::keyClick(e.get(), Qt::Key_Escape);
    EXPECT_TRUE(e->isVisible());
    e->hide();
}

TEST_F(MacroEditTest, CompiledFlagByLoadKeystrokeRenameAndSave)
{
    threeMacros();
    // A second compiled macro, so that a switch from one compiled macro to another can be tested.
    w->m_macroLibs.append(lib("D", "codeD", true, true));
    auto e = open(QString());
    MacroEditProbe p(e.get());
    // Records are fetched by name on each use, so a rename shows at once. The static record gives
    // the reference something lasting to point to when no name matches.
    const auto rec = [&](const char *name) -> MacroLib & {
        for (MacroLib &l : w->m_macroLibs)
            if (l.libName == QLatin1String(name))
                return l;
        static MacroLib none;
        return none;
    };
    // Loading compiled macros keeps flag and digest: at opening and on a switch.
    EXPECT_TRUE(rec("A").isCompiled());
    p.doubleClick(p.item(QStringLiteral("D")));
    EXPECT_TRUE(rec("D").isCompiled());
    EXPECT_FALSE(rec("D").md5().isEmpty());
    // Saving an unedited macro leaves it compiled.
    p.save();
    EXPECT_TRUE(rec("D").isCompiled());
    // The first keystroke clears both.
    type(p, QStringLiteral("k"));
    // No save has happened yet: the edit alone makes the built image out of date, so the stored
    // record loses flag and digest right away.
    EXPECT_FALSE(rec("D").isCompiled());
    EXPECT_TRUE(rec("D").md5().isEmpty());
    p.save();
    EXPECT_EQ(rec("D").code(), QStringLiteral("kcodeD"));
    EXPECT_FALSE(p.editor()->isModified());
    // A rename clears the flag and changes neither the text nor the code; the same name in
    // other letters is refused.
    names = {QStringLiteral("a"), QStringLiteral("Renamed")};
    p.rename(p.item(QStringLiteral("A")));
    EXPECT_TRUE(rec("A").isCompiled());
    EXPECT_EQ(titles.last(), QStringLiteral("修改宏名称"));
    p.rename(p.item(QStringLiteral("A")));
    EXPECT_FALSE(rec("Renamed").isCompiled());
    EXPECT_EQ(rec("Renamed").code(), QStringLiteral("codeA"));
    EXPECT_NE(p.item(QStringLiteral("Renamed")), nullptr);
    // D is still the macro shown; renaming A must leave the editor's text alone.
    EXPECT_EQ(p.editor()->text(), QStringLiteral("kcodeD"));
}

// The functions a library's code defines, as the tree lists them under the library.
TEST_F(MacroEditTest, FunctionScanOfALibrary)
{
    struct ScanCase {
        const char *label;
        const char *code;
        QStringList names;
    };
    // 300 characters go past the 256 that a parameter list may have, so this head must not be
    // found.
    const QString longParams(300, QLatin1Char('a'));
    // The table keeps a bare pointer into this array, so it has to live as long as the cases do.
    const QByteArray longHead = "public static int far(" + longParams.toLatin1() + ")\n";
    // A block comment hides the heads inside it, but a line comment hides one only if it directly
    // touches the slashes: "// public static int commented()" lists commented, "//public static
    // int gone()" lists nothing. A line break is allowed within the parameters, not before the
    // parenthesis. A name defined twice is listed once, at its first place, and Go and go are two
    // names.
    const ScanCase cases[] = {
        {"two heads", "public static int start(int a)\n{}\npublic static void stop()\n{}\n", {"start", "stop"}},
        {"block comment", "/* public static int hidden() */\npublic static int shown()\n", {"shown"}},
        {"block comment over lines", "/*\npublic static int hidden()\n*/ public static int b()", {"b"}},
        {"line comment after a space", "// public static int commented()\n", {"commented"}},
        {"line comment straight after the slashes", "//public static int gone()\n", {}},
        {"tab in head", "public\tstatic int t()\n", {}},
        {"line break in head", "public static int\nbroken()\n", {}},
        {"line break before the parenthesis", "public static int late\n()\n", {}},
        {"parameter list over 256", longHead.constData(), {}},
        {"defined twice", "public static int twice()\npublic static int other()\npublic static int twice()\n",
         {"twice", "other"}},
        {"letter case", "public static int Go()\npublic static int go()\n", {"Go", "go"}},
        {"array return type", "public static int[] arr(int x)\n", {"arr"}},
        {"parameters over lines", "public static int multi(int a,\n int b)\n", {"multi"}},
    };
    for (const ScanCase &c : cases) {
        // M stands first so that the library has to be found by its name; its code is empty, so
        // the names listed come from the text set below.
        w->m_macroLibs = {lib("M", "void f(){}"), lib("Lib", QString(), false)};
        auto e = open(QStringLiteral("Lib"));
        MacroEditProbe p(e.get());
        p.editor()->setText(QString::fromLatin1(c.code));
        // Setting the text is enough to bring the tree up to date; the record follows at the save.
        EXPECT_EQ(p.children(QStringLiteral("Lib")), c.names) << c.label;
        // Saving stores the names listed at that moment.
        p.save();
        EXPECT_EQ(w->m_macroLibs.at(1).funcNames, c.names) << c.label;
    }
}

TEST_F(MacroEditTest, StoredFunctionsShownAtOpeningAndMacrosGetNone)
{
    MacroLib l = lib("Motor", "public static int start()\n", false);
    // The code defines start alone, so stop in the tree proves that opening shows the stored names
    // and does not scan the code.
    l.funcNames = {QStringLiteral("start"), QStringLiteral("stop")};
    w->m_macroLibs = {lib("M", "x"), l};
    auto e = open(QString());
    MacroEditProbe p(e.get());
    EXPECT_EQ(p.children(QStringLiteral("Motor")), (QStringList{"start", "stop"}));
    // A macro proper lists no functions even when its code has heads.
    p.editor()->setText(QStringLiteral("public static int f()\n"));
    EXPECT_TRUE(p.children(QStringLiteral("M")).isEmpty());
    p.save();
    EXPECT_TRUE(w->m_macroLibs.at(0).funcNames.isEmpty());
    // Switching to the library rescans its code; the function menu prepares the call text.
    answers = {QMessageBox::Close};
    // A function's item stands for its library: double-clicking start opens Motor. The scan made
    // then drops stop, which the code does not define.
    p.doubleClick(p.item(QStringLiteral("Motor"))->child(0));
    EXPECT_EQ(p.shown(), QStringLiteral("Motor"));
    EXPECT_EQ(p.children(QStringLiteral("Motor")), QStringList{QStringLiteral("start")});
    // The menu blocks until it is closed, so the timer that closes it is set beforehand.
    QTimer::singleShot(0, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    p.showFuncMenu(p.item(QStringLiteral("Motor"))->child(0));
    // The call text is built from the library's name, a dot and the function's name, ready to be
    // put into a macro.
    EXPECT_EQ(p.funcCode(), QStringLiteral("Motor.start( )"));
}

TEST_F(MacroEditTest, MainWindowAddsAMacroAndOpensTheEditorOnIt)
{
    threeMacros();
    // Set to true so that the check further down can show that adding a macro marks the project as
    // unsaved.
    w->m_bSaved = true;
    names = {QStringLiteral("pump")};
    w->slotAddMacro();
    ASSERT_EQ(w->m_macroLibs.size(), 4);
    // This reference points into the list, so it is used just up to the next command that adds a
    // record.
    const MacroLib &m = w->m_macroLibs.last();
    EXPECT_EQ(m.libName, QStringLiteral("pump"));
    EXPECT_TRUE(m.isMacro);
    EXPECT_FALSE(m.isCompiled());
    EXPECT_EQ(m.code(), NEW_MACRO_TEMPLATE());
    EXPECT_EQ(opened, QStringList{QStringLiteral("pump")});
    EXPECT_EQ(openedText, QStringList{NEW_MACRO_TEMPLATE()});
    EXPECT_EQ(titles, QStringList{QStringLiteral("添加宏指令")});
    EXPECT_FALSE(w->m_bSaved);
    // Cancelled: nothing added, nothing opened.
    w->slotAddMacro();
    EXPECT_EQ(w->m_macroLibs.size(), 4);
    EXPECT_EQ(opened.size(), 1);
    // A function library starts empty.
    names = {QStringLiteral("helpers")};
    w->slotAddMacroLib();
    EXPECT_FALSE(w->m_macroLibs.last().isMacro);
    EXPECT_TRUE(w->m_macroLibs.last().code().isEmpty());
    EXPECT_EQ(titles.last(), QStringLiteral("添加函数库"));
    // Opening shows the first macro; a running compile keeps the editor closed.
    w->m_bSaved = true;
    w->slotOpenMacro();
    EXPECT_EQ(opened.last(), QStringLiteral("A"));
    // Opening the editor is enough to mark the project as unsaved, even though nothing was edited.
    EXPECT_FALSE(w->m_bSaved);
    w->m_bCompiling = true;
    w->slotOpenMacro();
    // The three are pump, helpers and A; the call made while a compile is running adds none.
    EXPECT_EQ(opened.size(), 3);
    w->m_bCompiling = false;
}

TEST_F(MacroEditTest, TheHundredAndFirstMacroIsRefusedAndAHundredSaveWhole)
{
    QVector<MacroLib> hundred;
    for (int i = 0; i < kMaxMacroLibs; ++i)
        hundred.append(lib(QStringLiteral("m%1").arg(i), QStringLiteral("code%1").arg(i)));
    w->m_macroLibs = hundred;
    answers = {QMessageBox::Ok, QMessageBox::Ok};
    // Names are queued although none may be taken: if the limit did not hold, the dialog would
    // accept one and the list would grow.
    names = {QStringLiteral("extra"), QStringLiteral("extra")};
    w->slotAddMacro();
    EXPECT_EQ(w->m_macroLibs.size(), kMaxMacroLibs);
    EXPECT_TRUE(titles.isEmpty()) << "no name is asked for";
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().contains(QStringLiteral("100")));
    // Told as a refused create command is: a warning titled after the product.
    EXPECT_TRUE(questions.first().startsWith(QStringLiteral("Pelrin HMI|"))) << questions.first().toStdString();
    {
        auto e = open(QString());
        // The editor's own New keeps to the same limit and asks the second of the two expected
        // questions.
        MacroEditProbe(e.get()).add();
        EXPECT_EQ(w->m_macroLibs.size(), kMaxMacroLibs);
        EXPECT_EQ(questions.size(), 2);
    }
    // The project file's macro part keeps all hundred.
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        w->saveMacros(out);
    }
    // Emptied first, so that what is compared below can come from the bytes alone.
    w->m_macroLibs.clear();
    TvnDataStream in(&bytes, QIODevice::ReadOnly);
    ASSERT_TRUE(w->loadMacros(in));
    ASSERT_EQ(w->m_macroLibs.size(), kMaxMacroLibs);
    for (int i = 0; i < kMaxMacroLibs; ++i) {
        EXPECT_EQ(w->m_macroLibs.at(i).libName, hundred.at(i).libName);
        EXPECT_EQ(w->m_macroLibs.at(i).code(), hundred.at(i).code());
    }
}

TEST_F(MacroEditTest, ToolBarOrderAndEveryCommandEnabled)
{
    // The language has to be set before the window is opened, as the tool bar gets its texts when
    // it is built.
    g_bEnglish = 1;
    threeMacros();
    auto e = open(QString());
    QStringList texts, disabled, tips;
    for (QAction *a : MacroEditProbe(e.get()).toolBar()->actions()) {
        texts << a->iconText();
        tips << a->toolTip();
        if (!a->isEnabled())
            disabled << a->text();
    }
    // The icon texts begin with a line break and the tips do not. Comparing whole lists fixes the
    // order too, and an added or missing action fails the test.
    EXPECT_EQ(texts, (QStringList{"\nNew", "\nUndo", "\nRedo", "\nSave", "\nCopy", "\nPaste", "\nCut", "\nImport",
                                  "\nExport", "\nCompile", "\nAll Compile", "\nSpread/Put", "\nFind"}));
    EXPECT_EQ(tips, (QStringList{"New", "Undo", "Redo", "Save", "Copy", "Paste", "Cut", "Import", "Export", "Compile",
                                 "All Compile", "Put information output window", "Find"}));
    EXPECT_TRUE(disabled.isEmpty()) << disabled.join(',').toStdString();
    g_bEnglish = 0;
}

// The window's slots stand in its meta-object in the order its callers and connections name
// them (the one slot that nothing in the system reaches, clicked, is left out).
TEST_F(MacroEditTest, SlotsStandInTheMetaObjectInTheirDeclaredOrder)
{
    auto e = open(QString());
    const QMetaObject *meta = e->metaObject();
    QStringList names;
    // Starting at methodOffset leaves out what the base classes declare; the type check then drops
    // signals. Signatures come in Qt's normalised form, so a const QString & parameter reads as
    // QString.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Slot)
            names << QString::fromLatin1(meta->method(i).methodSignature());
    EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(),
              "onModified() save() compile() insertFunction() AddFunction() AddDrawFunction() CopyFuncExple() "
              "CopyDrawFuncExple() treeItemChanged(QTreeWidgetItem*,int) showMacroMenu() "
              "pressTree(QTreeWidgetItem*,int) pressFunctree(QTreeWidgetItem*,int) "
              "pressDrawFunctree(QTreeWidgetItem*,int) onNewVar() onEditVar() onDelVar() onSaveCode() onLoadCode() "
              "onCompileAll() onFind() onNewMulti() hideMsgWindow() libChanged(QString) funcChanged(int) addMacro() "
              "showErrorLog(QString,QString) showAddrCompileErr(QString,QString,QString,int) "
              "getCompileRestlt(QString,bool) disableUi() enableUi() slotAddJML() insertFuncCode() newFuncCode() "
              "toolbarInsertFunc() slotDelete() slotEdit() findFirst(QString,bool,bool,bool,bool,bool) findNext() "
              "replace(QString) rename()");
}

// The code widget colours C keywords in their own letter case only, as C reads them.
TEST_F(MacroEditTest, KeywordsAreColouredInTheirOwnLetterCaseOnly)
{
    threeMacros();
    auto e = open(QString());
    QsciScintillaEx *editor = MacroEditProbe(e.get()).editor();
    editor->setReadOnly(false);
    editor->setText(QStringLiteral("int a; INT b; Int c;"));
    // Colours the whole text at once, as the window is not shown and no painting would do it.
    editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    const auto styleAt = [editor](int pos) { return int(editor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos)); };
    // Each declaration with its following space takes seven characters, so int starts at 0, INT at
    // 7 and Int at 14.
    EXPECT_EQ(styleAt(0), int(QsciLexerCPP::Keyword));
    EXPECT_NE(styleAt(7), int(QsciLexerCPP::Keyword));
    EXPECT_NE(styleAt(14), int(QsciLexerCPP::Keyword));
}

} // namespace

// A project-level macro variable joins the list unless one of exactly its name is there: a name
// that differs only in letter case is another variable. What joined is what the project's macro
// part stores.
TEST_F(MacroEditTest, AGlobalMacroVariableJoinsUnlessItsExactNameIsTaken)
{
    w->m_globalMacroVars.clear();
    const auto var = [](const char *name, int type) {
        MacroVar v;
        v.name = QString::fromLatin1(name);
        v.dataType = type;
        return v;
    };
    // The second level is refused because that exact name is held, while Level and LEVEL join. The
    // list ends as level, Level, flow, LEVEL, in the order of joining.
    struct Case {
        const char *name;
        int type;
        bool joins;
    } const cases[] = {{"level", 1, true}, {"level", 2, false}, {"Level", 3, true}, {"flow", 4, true},
                       {"flow", 5, false}, {"LEVEL", 6, true}};
    QStringList expected;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(w->addGlobalMacroVar(var(c.name, c.type)), c.joins);
        if (c.joins)
            expected << QString::fromLatin1(c.name);
    }
    QStringList names;
    for (const MacroVar &v : w->m_globalMacroVars)
        names << v.name;
    EXPECT_EQ(names, expected);
    // The refused level came with type 2, so a 1 here shows that it did not overwrite the variable
    // already held.
    EXPECT_EQ(w->m_globalMacroVars.first().dataType, 1) << "a refused variable leaves the one held as it was";

    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        writeMacroPart(out, w->m_macroLibs, w->m_globalMacroVars);
    }
    TvnDataStream in(bytes);
    QVector<MacroLib> libs;
    QVector<MacroVar> vars;
    ASSERT_TRUE(readMacroPart(in, libs, vars));
    // Whole variables are compared, not just their names, so a field changed by writing and
    // reading would show up if it counts in the comparison.
    EXPECT_EQ(vars, w->m_globalMacroVars);
}
