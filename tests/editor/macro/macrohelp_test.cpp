// The macro editor's code help: the find-and-replace window and its searches in the code
// widget, the function library tree with its help texts, and the inserts of prototypes,
// examples and call texts.

#include <gtest/gtest.h>

#include "../screens/windowinfolder.h"
#include "finddialog.h"
#include "macroedit.h"
#include "macroeditprobe.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <memory>

namespace {

// What one click of the dialog asked for, in a comparable form.
QString emitted(QSignalSpy &first, QSignalSpy &next, QSignalSpy &replace)
{
    // The output is grouped by signal (findFirst, findNext, replace), not by the time of emission.
    // One click with no option set gives, for example, "findFirst(abc,0,0,0,1,1)".
    QStringList out;
    for (const QList<QVariant> &args : first) {
        QStringList parts{args.at(0).toString()};
        // Argument 0 is the text and arguments 1 to 5 are flags. Argument 2 follows the
        // letter-case box, and argument 5 falls to 0 when the search runs toward the start.
        for (int i = 1; i < 6; ++i)
            parts << (args.at(i).toBool() ? QStringLiteral("1") : QStringLiteral("0"));
        out << QStringLiteral("findFirst(") + parts.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    for (int i = 0; i < next.count(); ++i)
        out << QStringLiteral("findNext");
    for (const QList<QVariant> &args : replace)
        out << QStringLiteral("replace(") + args.at(0).toString() + QLatin1Char(')');
    // Emptying the spies makes a later call report just the requests made since this one.
    first.clear();
    next.clear();
    replace.clear();
    return out.join(QLatin1Char(' '));
}

// One row of the request table: "before" runs on a dialog whose texts are already filled in, then
// one button is clicked, and the joined text from emitted() must equal "expected".
struct FindCase {
    const char *label;
    std::function<void(FindDialogProbe &, FindDialog &)> before;
    bool replaceClick;
    const char *expected;
};

TEST(FindDialogTest, FlagsAndClickDecideTheRequest)
{
    // The returned lambda outlives this call, so it copies the two booleans; references to them
    // would dangle by the time a case runs.
    const auto flags = [](bool first, bool canReplace) {
        return [=](FindDialogProbe &, FindDialog &d) {
            d.setFindFirst(first);
            d.setCanReplace(canReplace);
        };
    };
    // Find looks at the find-first flag, Replace at the can-replace flag. That is why Replace with
    // both flags false starts a new search instead of sending findNext.
    const FindCase cases[] = {
        {"new search", flags(true, false), false, "findFirst(abc,0,0,0,1,1)"},
        {"continued search", flags(false, false), false, "findNext"},
        {"match ready: replace", flags(false, true), true, "replace(xy)"},
        {"no match ready: replace searches", flags(false, false), true, "findFirst(abc,0,0,0,1,1)"},
        {"all options, toward the start",
         [](FindDialogProbe &p, FindDialog &) {
             // All four boxes on turn the first three flags to 1 and the last to 0, while the
             // fourth stays 1: "abc,1,1,1,1,0".
             for (QCheckBox *c : {p.caseCheck(), p.backwardCheck(), p.wholeWordCheck(), p.regExpCheck()})
                 c->setChecked(true);
         },
         false, "findFirst(abc,1,1,1,1,0)"},
        {"an option toggled makes the next Find new",
         [](FindDialogProbe &p, FindDialog &d) {
             // The flags are first put in the "continue" state, where Find would send findNext.
             // Getting findFirst instead proves that the toggle reset them.
             d.setFindFirst(false);
             d.setCanReplace(true);
             p.caseCheck()->setChecked(true);
         },
         false, "findFirst(abc,0,1,0,1,1)"},
        {"the find text edited makes the next Replace search",
         [](FindDialogProbe &p, FindDialog &d) {
             // Without the reset caused by the edit, can-replace would still be true and the click
             // would send replace(xy).
             d.setFindFirst(false);
             d.setCanReplace(true);
             p.findEdit()->setText(QStringLiteral("abcd"));
         },
         true, "findFirst(abcd,0,0,0,1,1)"},
        {"the replacement edited makes the next Replace search",
         [](FindDialogProbe &p, FindDialog &d) {
             // The search text stays "abc" here, yet changing the replacement alone is enough to
             // turn replace(xyz) into a new search.
             d.setFindFirst(false);
             d.setCanReplace(true);
             p.replaceEdit()->setText(QStringLiteral("xyz"));
         },
         true, "findFirst(abc,0,0,0,1,1)"},
    };
    for (const FindCase &c : cases) {
        // A new dialog for each case keeps flags and boxes from leaking into the next one.
        FindDialog d;
        FindDialogProbe p(&d);
        QSignalSpy first(&d, &FindDialog::findFirst), next(&d, &FindDialog::findNext), rep(&d, &FindDialog::replace);
        // Two edits in a row show that the request carries the latest text. The text also has to
        // be there before the click, since Find is disabled while it is empty.
        p.findEdit()->setText(QStringLiteral("ab"));
        p.findEdit()->setText(QStringLiteral("abc"));
        p.replaceEdit()->setText(QStringLiteral("xy"));
        // Has to follow the text edits above: editing a field resets the flags, which would undo
        // what the case sets.
        c.before(p, d);
        QTest::mouseClick(c.replaceClick ? p.replaceButton() : p.findButton(), Qt::LeftButton);
        EXPECT_EQ(emitted(first, next, rep), QString::fromLatin1(c.expected)) << c.label;
    }
}

// Compares the two ways to dismiss the dialog, in both languages: Escape keeps texts and boxes,
// while the Close button empties them and restores the flags of a new search.
TEST(FindDialogTest, EmptyTextDisablesFindAndCloseForgetsWhileEscapeKeeps)
{
    for (int english : {0, 1}) {
        // Set before the dialog is built, because the expected captions are those chosen for the
        // language in force at construction.
        g_bEnglish = english;
        auto parent = std::make_unique<QWidget>();
        // The parent owns the dialog and deletes it at the end of each round.
        auto *d = new FindDialog(parent.get());
        FindDialogProbe p(d);
        EXPECT_EQ(d->windowTitle(), english ? QStringLiteral("Find(&F)") : QStringLiteral("查找(&F)"));
        EXPECT_EQ(p.backwardCheck()->text(), english ? QStringLiteral("Forward search (&S)") : QStringLiteral("向前查找(&S)"));
        EXPECT_EQ(d->width(), 400);
        EXPECT_FALSE(p.findButton()->isEnabled());
        EXPECT_TRUE(p.findButton()->isDefault());
        // Replace stays enabled with an empty find text; just Find depends on it.
        EXPECT_TRUE(p.replaceButton()->isEnabled());
        d->show();
        QTest::keyClicks(p.findEdit(), QStringLiteral("pump"));
        EXPECT_TRUE(p.findButton()->isEnabled());
        p.replaceEdit()->setText(QStringLiteral("valve"));
        p.caseCheck()->setChecked(true);
        p.regExpCheck()->setChecked(true);
        // Escape hides and keeps everything for the next opening.
        QTest::keyClick(d, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(p.findEdit()->text(), QStringLiteral("pump"));
        EXPECT_TRUE(p.caseCheck()->isChecked());
        d->show();
        // Both flags are set to the opposite of what is expected after Close, so the checks below
        // can't pass by leftover state.
        d->setFindFirst(false);
        d->setCanReplace(true);
        QTest::mouseClick(p.closeButton(), Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(p.findEdit()->text().isEmpty());
        EXPECT_TRUE(p.replaceEdit()->text().isEmpty());
        EXPECT_FALSE(p.caseCheck()->isChecked() || p.regExpCheck()->isChecked());
        EXPECT_FALSE(p.findButton()->isEnabled());
        EXPECT_TRUE(p.findFirstFlag());
        EXPECT_FALSE(p.canReplaceFlag());
    }
    // The language is a global, so it is put back for the tests that run after this one.
    g_bEnglish = 0;
}

// The editor window on the real main window; message boxes are recorded and answered OK.
class MacroHelpTest : public WindowInFolder
{
protected:
    // The base class comes first because it provides w. The macro list is filled before the editor
    // is built on it, and the dialog runner is in place by then too, so a message box is answered
    // without blocking the test.
    void SetUp() override
    {
        WindowInFolder::SetUp();
        w->resetProject();
        MacroLib l;
        l.libName = QStringLiteral("Main");
        l.isMacro = true;
        l.setCode(QStringLiteral("int x;\n"));
        w->m_macroLibs = {l};
        // A box is noted as "title|text" along with its button captions. Dialogs of other kinds
        // are rejected.
        w->dialog_runner = [this](QDialog *d) -> int {
            if (auto *box = qobject_cast<QMessageBox *>(d)) {
                messages << box->windowTitle() + QLatin1Char('|') + box->text();
                for (QAbstractButton *b : box->buttons())
                    buttons << b->text();
                return QMessageBox::Ok;
            }
            return QDialog::Rejected;
        };
        e = std::make_unique<MacroEdit>(QString(), w);
        p = std::make_unique<MacroEditProbe>(e.get());
    }
    // The probe points into the editor and the editor was built on w, so they go in that order,
    // before the base class takes its window down.
    void TearDown() override
    {
        p.reset();
        e.reset();
        WindowInFolder::TearDown();
    }
    QString selected() const { return p->editor()->selectedText(); }
    // Line and index where the selection starts.
    QString selection() const
    {
        // Positions count from 0. With nothing selected the editor component fills in -1, so the
        // result reads "-1:-1".
        int l0, i0, l1, i1;
        p->editor()->getSelection(&l0, &i0, &l1, &i1);
        return QStringLiteral("%1:%2").arg(l0).arg(i0);
    }

    std::unique_ptr<MacroEdit> e;
    std::unique_ptr<MacroEditProbe> p;
    // Both lists keep growing during a test; clear them before counting the boxes of a single
    // step.
    QStringList messages, buttons;
};

TEST_F(MacroHelpTest, FindStepsThroughMatchesAndReplaceAlternates)
{
    e->show();
    p->editor()->setText(QStringLiteral("pump = 1;\nvalve = pump + Pump;\n"));
    p->editor()->setCursorPosition(0, 0);
    // The last tool bar action is the find command, and the dialog pointer is read after it has
    // run.
    p->toolBar()->actions().last()->trigger();
    FindDialog *d = p->findDlg();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    FindDialogProbe f(d);
    f.findEdit()->setText(QStringLiteral("pump"));
    // Returns the selection after the click as "line:index text", so position and matched spelling
    // are checked together.
    const auto click = [&](QPushButton *b) {
        QTest::mouseClick(b, Qt::LeftButton);
        return selection() + QLatin1Char(' ') + selected();
    };
    // In the second line "valve = " takes 8 characters and "pump + " another 7, which gives the
    // expected matches at 1:8 and 1:15.
    EXPECT_EQ(click(f.findButton()), QStringLiteral("0:0 pump"));
    EXPECT_EQ(click(f.findButton()), QStringLiteral("1:8 pump"));
    // Without letter case the third match is "Pump"; the option change searches anew from
    // there, wrapping past the end.
    EXPECT_EQ(click(f.findButton()), QStringLiteral("1:15 Pump"));
    f.caseCheck()->setChecked(true);
    EXPECT_EQ(click(f.findButton()), QStringLiteral("0:0 pump"));
    f.replaceEdit()->setText(QStringLiteral("motor"));
    // Editing the replacement has just reset the search, so the first Replace click looks for a
    // match from this cursor and selects 0:0. The second click replaces it, and the third searches
    // again and stops at 1:8.
    p->editor()->setCursorPosition(0, 0);
    EXPECT_EQ(click(f.replaceButton()), QStringLiteral("0:0 pump"));
    click(f.replaceButton());
    EXPECT_EQ(p->editor()->text(), QStringLiteral("motor = 1;\nvalve = pump + Pump;\n"));
    EXPECT_EQ(click(f.replaceButton()), QStringLiteral("1:8 pump"));
    // The wrapped searches above all found something, so no "cannot find" box may have appeared.
    EXPECT_TRUE(messages.isEmpty());
    // The same window comes back on the next find command, with its texts.
    d->hide();
    p->toolBar()->actions().last()->trigger();
    EXPECT_EQ(p->findDlg(), d);
    EXPECT_EQ(f.findEdit()->text(), QStringLiteral("pump"));
}

// Searches toward the start and wraps nothing: two matches lie before the cursor. Then a text that
// does not occur is searched for twice in each language.
TEST_F(MacroHelpTest, BackwardSearchAndTheNotFoundMessageInBothLanguages)
{
    p->editor()->setText(QStringLiteral("ab ab ab"));
    // Index 5 is just behind the second "ab", which covers 3 and 4. The search back therefore
    // finds 3 first and 0 next.
    p->editor()->setCursorPosition(0, 5);
    p->editor()->findAction();
    FindDialogProbe f(p->findDlg());
    f.findEdit()->setText(QStringLiteral("ab"));
    f.backwardCheck()->setChecked(true);
    QTest::mouseClick(f.findButton(), Qt::LeftButton);
    EXPECT_EQ(selection(), QStringLiteral("0:3"));
    QTest::mouseClick(f.findButton(), Qt::LeftButton);
    EXPECT_EQ(selection(), QStringLiteral("0:0"));
    for (int english : {0, 1}) {
        g_bEnglish = english;
        messages.clear();
        buttons.clear();
        // In the second round the field already holds "abc", so this sets nothing new. The click
        // still searches because the miss before it left the dialog ready for a new search.
        f.findEdit()->setText(QStringLiteral("abc"));
        QTest::mouseClick(f.findButton(), Qt::LeftButton);
        EXPECT_EQ(messages, QStringList(english ? QStringLiteral("Pelrin HMI|Cannot Find\"abc\"")
                                                : QStringLiteral("Pelrin HMI|找不到\"abc\"")));
        EXPECT_EQ(buttons, QStringList(english ? QStringLiteral("OK") : QStringLiteral("确定")));
        // After the miss the next click searches anew and misses again.
        QTest::mouseClick(f.findButton(), Qt::LeftButton);
        // Two clicks, two boxes: a miss must not turn the next click into a silent findNext.
        EXPECT_EQ(messages.size(), 2);
    }
}

// The functions a panel header declares, in order: the names before "(" on the lines ending ");".
QStringList declaredFunctions(const QString &header)
{
    // Reads the panel's real header, so the tree is compared with the declarations themselves and
    // not with a second list kept here.
    QFile file(QStringLiteral(TVN_SCRIPT_DIR "/include/") + header);
    // ASSERT can't be used in a function that returns a value. A header that fails to open is
    // reported here and then yields an empty list.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << header.toStdString();
    QStringList names;
    // The lazy prefix leaves the last word before "(" to the capture: "short ADDSUM(char
    // source[],short num);" gives ADDSUM. A declaration has to stand on one line, and a "*" before
    // the name prevents a match.
    const QRegularExpression decl(QStringLiteral("^[\\w ]*?\\b(\\w+)\\(.*\\);$"));
    // Trimming drops indentation and a carriage return, either of which could keep the pattern's
    // ends from matching.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QRegularExpressionMatch m = decl.match(QString::fromLatin1(line.trimmed()));
        if (m.hasMatch())
            names << m.captured(1);
    }
    return names;
}

QStringList childTexts(QTreeWidgetItem *group)
{
    QStringList out;
    for (int i = 0; i < group->childCount(); ++i)
        out << group->child(i)->text(0);
    return out;
}

// Exact match among the direct children, or nullptr. The tests here use the result without a
// check, so pass names that the group contains.
QTreeWidgetItem *child(QTreeWidgetItem *group, const QString &name)
{
    for (int i = 0; i < group->childCount(); ++i)
        if (group->child(i)->text(0) == name)
            return group->child(i);
    return nullptr;
}

TEST_F(MacroHelpTest, TheLibraryListsThePanelHeadersFunctionsWithTheirHelp)
{
    QTreeWidget *tree = p->funcTree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("系统函数"));
    EXPECT_EQ(p->funcRoot()->text(0), QStringLiteral("函数库"));
    EXPECT_EQ(p->drawRoot()->text(0), QStringLiteral("图形库"));
    const QStringList system = childTexts(p->funcRoot());
    const QStringList draw = childTexts(p->drawRoot());
    // List equality covers order as well as names, so a function moved in the header must move in
    // the tree too.
    EXPECT_EQ(system, declaredFunctions(QStringLiteral("macrolib.h")));
    EXPECT_EQ(draw, declaredFunctions(QStringLiteral("glib.h")));
    // The fixed counts also catch both lists shrinking together, down to two empty ones that would
    // compare equal.
    EXPECT_EQ(system.size(), 28);
    EXPECT_EQ(draw.size(), 8);
    EXPECT_EQ(system.mid(20, 3), (QStringList{"SETBIT", "XORSUM", "DELAY"}));
    EXPECT_TRUE(p->funcRoot()->toolTip(0).isEmpty());
    EXPECT_TRUE(tree->isEnabled());

    // Tool tips are compared character by character, including the trailing blanks before line
    // breaks.
    EXPECT_EQ(child(p->funcRoot(), "DISABLELCD")->toolTip(0),
              QStringLiteral("[Description]  \n  Extinguish LCD screen \n\n [Usage]  \n  DISABLELCD();   \n\n[Example]     \n  DISABLELCD();"));
    EXPECT_EQ(child(p->funcRoot(), "CLEARBUFFER")->toolTip(0),
              QStringLiteral("[Description]  \n  Clear buffer of communication port. \n  PortID--Serial Port ID,COM1=0, COM2=1 \n"
                             "  Success return 1, fail return 0 \n\n[Usage] \n  CLEARBUFFER(PortID); \n\n[Example] \n"
                             "  int Clearresult,PortID;   \n  PortID=0;  \n  Clearresult=CLEARBUFFER(PortID);"));
    EXPECT_EQ(child(p->drawRoot(), "DrawLine")->toolTip(0),
              QStringLiteral("[Description]  \n  Use addition to draw Line. \n\n[Usage] \n"
                             "  void DrawLine(int x1,int y1,int x2,int y2,int color); \n"
                             "  x1, x2 and y1, y2 is coordinate,color is draw color.\n"));
    EXPECT_EQ(child(p->funcRoot(), "ScreenOpen")->toolTip(0),
              QStringLiteral("[Description]  \n  Jump to picture When the Screen having Opening \n\n[Usage] \n"
                             "  ScreenOpen(screenindex); \n\n[Example] \n"
                             "  short screenindex;\n screenindex = 1;\n ScreenOpen(screenindex);\n"));
    // The help shows the float conversion's arguments swapped against its example.
    const QString floatHelp = child(p->funcRoot(), "FLOAT2ASCII")->toolTip(0);
    EXPECT_TRUE(floatHelp.contains(QStringLiteral("[Example] \n  float source = 56.8;\n  unsigned char result[10];\n  FLOAT2ASCII(result,source); \n")));
    EXPECT_TRUE(floatHelp.contains(QStringLiteral("[Usage] \n  FLOAT2ASCII(source,result); \n")));
    for (int row = 0; row < draw.size(); ++row)
        EXPECT_FALSE(p->drawRoot()->child(row)->toolTip(0).contains(QStringLiteral("[Example]"))) << row;
    // Weak but complete check: the help of each system function must mention its own name followed
    // by "(", which would reveal texts shifted by a row.
    for (int row = 0; row < system.size(); ++row)
        EXPECT_TRUE(p->funcRoot()->child(row)->toolTip(0).contains(system.at(row) + QLatin1Char('('))) << row;

    // The language must change before the second window is built; the first keeps its Chinese
    // captions. The headings differ between the two windows, while the help text is the same.
    g_bEnglish = 1;
    MacroEdit english(QString(), w);
    MacroEditProbe pe(&english);
    EXPECT_EQ(pe.funcTree()->headerItem()->text(0), QStringLiteral("Func"));
    EXPECT_EQ(pe.funcRoot()->text(0), QStringLiteral("FunLib"));
    EXPECT_EQ(pe.drawRoot()->text(0), QStringLiteral("DrawLib"));
    EXPECT_EQ(child(pe.funcRoot(), "CRC")->toolTip(0), child(p->funcRoot(), "CRC")->toolTip(0));
}

TEST_F(MacroHelpTest, ADoubleClickInsertsThePrototypeAtTheCursor)
{
    QTreeWidget *tree = p->funcTree();
    // The ScreenOpen prototype is expected without a semicolon, and a group node inserts nothing.
    const struct {
        QTreeWidgetItem *item;
        const char *inserted;
    } cases[] = {
        {child(p->funcRoot(), "ADDSUM"), "short ADDSUM(char source[],short num);"},
        {child(p->drawRoot(), "PutPixel"), "void PutPixel(int x,int y,int c);"},
        {child(p->funcRoot(), "ScreenOpen"), "void ScreenOpen(short screenindex)"},
        {p->funcRoot(), ""},
    };
    e->show();
    for (const auto &c : cases) {
        p->editor()->setText(QStringLiteral("ab\ncd"));
        p->editor()->setCursorPosition(1, 1);
        tree->setFocus();
        // Emitting the signal does not move the tree's current item as a real double click would,
        // so it is set by hand.
        tree->setCurrentItem(c.item);
        emit tree->itemDoubleClicked(c.item, 0);
        EXPECT_EQ(p->editor()->text(), QStringLiteral("ab\nc") + QString::fromLatin1(c.inserted) + QStringLiteral("d"));
    }
    // The last case was the group node, so the focus is expected in the editor even when nothing
    // was inserted.
    EXPECT_EQ(e->focusWidget(), p->editor());
    // A selection stays in place beside the inserted text.
    p->editor()->setText(QStringLiteral("one two"));
    p->editor()->setSelection(0, 4, 0, 7);
    tree->setCurrentItem(child(p->funcRoot(), "DELAY"));
    emit tree->itemDoubleClicked(tree->currentItem(), 0);
    // The two texts are checked separately, which leaves open on which side of the selection the
    // prototype lands.
    EXPECT_TRUE(p->editor()->text().contains(QStringLiteral("one two")));
    EXPECT_TRUE(p->editor()->text().contains(QStringLiteral("void DELAY(int sec);")));
    // A read-only editor takes nothing.
    p->editor()->setText(QStringLiteral("x"));
    p->editor()->setReadOnly(true);
    emit tree->itemDoubleClicked(tree->currentItem(), 0);
    EXPECT_EQ(p->editor()->text(), QStringLiteral("x"));
}

// The slots that nothing in the window connects are reached through the meta-object: the
// prototype slot inserts the system function funcChanged chose (the first one until then), and
// the digest slot reads the compiled class file of a macro or a function library.
TEST_F(MacroHelpTest, TheUnconnectedSlotsInsertTheChosenPrototypeAndDigestAClassFile)
{
    e->show();
    p->editor()->setText(QString());
    // Two results to keep apart: invokeMethod returns whether the slot was found and called, while
    // this variable receives the slot's own answer.
    bool inserted = false;
    ASSERT_TRUE(QMetaObject::invokeMethod(e.get(), "insertFunction", Q_RETURN_ARG(bool, inserted)));
    EXPECT_TRUE(inserted);
    EXPECT_EQ(p->editor()->text(), QStringLiteral("short ADDSUM(char source[],short num);"));
    EXPECT_EQ(e->focusWidget(), p->editor());
    const int delay = p->funcRoot()->indexOfChild(child(p->funcRoot(), "DELAY"));
    // An index above 0 matters: DELAY must differ from the first function, which is what the slot
    // inserts by default.
    ASSERT_GT(delay, 0);
    ASSERT_TRUE(QMetaObject::invokeMethod(e.get(), "funcChanged", Q_ARG(int, delay)));
    p->editor()->setText(QString());
    ASSERT_TRUE(QMetaObject::invokeMethod(e.get(), "insertFunction", Q_RETURN_ARG(bool, inserted)));
    EXPECT_EQ(p->editor()->text(), QStringLiteral("void DELAY(int sec);"));
    // A row far past the end is accepted by funcChanged; the insert then answers false and leaves
    // the text as it was.
    ASSERT_TRUE(QMetaObject::invokeMethod(e.get(), "funcChanged", Q_ARG(int, 100000)));
    ASSERT_TRUE(QMetaObject::invokeMethod(e.get(), "insertFunction", Q_RETURN_ARG(bool, inserted)));
    EXPECT_FALSE(inserted);
    EXPECT_EQ(p->editor()->text(), QStringLiteral("void DELAY(int sec);"));

    ASSERT_TRUE(QDir().mkpath(QStringLiteral("sdmacro/ml/class/jml")));
    QFile cls(QStringLiteral("sdmacro/ml/class/jml/Motor.class"));
    ASSERT_TRUE(cls.open(QIODevice::WriteOnly));
    // The digest expected below is the MD5 of exactly these three bytes, so nothing else may be
    // written.
    cls.write("abc");
    // Closing flushes the bytes to disk before the slot opens the file.
    cls.close();
    const struct {
        const char *name;
        bool macro;
        QByteArray digest;
    } cases[] = {
        {"Motor", true, QByteArray::fromHex("900150983cd24fb0d6963f7d28e17f72")},
        {"Motor", false, QByteArray()}, // a function library's class lies in the other folder
        {"Pump", true, QByteArray()},
    };
    for (const auto &c : cases) {
        // The filler text shows that an empty result really came from the slot and is not just an
        // untouched variable.
        QByteArray digest("unset");
        ASSERT_TRUE(QMetaObject::invokeMethod(e.get(), "getCompileRestlt", Q_RETURN_ARG(QByteArray, digest),
                                              Q_ARG(QString, QString::fromLatin1(c.name)), Q_ARG(bool, c.macro)));
        EXPECT_EQ(digest, c.digest) << c.name << c.macro;
    }
}

TEST_F(MacroHelpTest, TheExampleMenuOnlyForTheRightButtonAloneOnAnEditableEditor)
{
    // A marker text: it must still be there at the end, which shows that the example is not
    // inserted by way of the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    e->resize(900, 700);
    e->show();
    QTreeWidget *tree = p->funcTree();
    tree->window()->activateWindow();
    // Children of a collapsed node have no visible rectangle, and the presses below are aimed at
    // one.
    tree->expandAll();
    // The tree sits on a tab page, so its page is brought to the front for it to be laid out and
    // receive the mouse.
    for (QTabWidget *tabs : e->findChildren<QTabWidget *>())
        if (tabs->indexOf(tree) >= 0)
            tabs->setCurrentWidget(tree);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(e.get()));

    // One press on a tree item and its outcome. An empty "menu" means that no popup may open, in
    // which case "inserted" is empty too.
    struct PressCase {
        const char *label;
        QTreeWidgetItem *item;
        Qt::MouseButton button;
        bool alsoLeft;
        bool readOnly;
        QString menu;     // the entry's text, empty for no menu
        QString inserted; // what the entry puts in
    };
    const PressCase cases[] = {
        {"system function", child(p->funcRoot(), "DISABLELCD"), Qt::RightButton, false, false, "插入例子", "DISABLELCD();\n"},
        {"drawing function", child(p->drawRoot(), "Fill_Circle"), Qt::RightButton, false, false, "插入例子",
         "int x0=2; \n int y0=3; \n int r0= 2; \n int color =COLOR_YELLOW;\n Fill_Circle(x0,y0,r0,color);"},
        {"group node", p->drawRoot(), Qt::RightButton, false, false, "", ""},
        {"left button", child(p->funcRoot(), "CRC"), Qt::LeftButton, false, false, "", ""},
        {"right with left held", child(p->funcRoot(), "CRC"), Qt::RightButton, true, false, "", ""},
        {"read-only editor", child(p->funcRoot(), "CRC"), Qt::RightButton, false, true, "", ""},
    };
    for (const PressCase &c : cases) {
        // The case before may have left the editor read-only, so it is unlocked while the text is
        // reset and then set as this case wants.
        p->editor()->setReadOnly(false);
        p->editor()->setText(QStringLiteral("{}"));
        p->editor()->setCursorPosition(0, 1);
        p->editor()->setReadOnly(c.readOnly);
        QString shown;
        // Queued before the press, because an open menu can hold up the code that follows. The
        // lambda writes to locals of this round by reference, so it has to fire before the round
        // ends: 50 ms against the wait of 100 ms below.
        QTimer::singleShot(50, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                shown = menu->actions().value(0)->text();
                menu->actions().value(0)->trigger();
                // Triggering an entry from code does not close the popup, so it is closed
                // explicitly.
                menu->close();
            }
        });
        const QPoint at = tree->visualItemRect(c.item).center();
        // The left button goes down first and stays down during the right press, which must then
        // open no menu.
        if (c.alsoLeft)
            QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mousePress(tree->viewport(), c.button, {}, at);
        QTest::qWait(100);
        QTest::mouseRelease(tree->viewport(), c.button, {}, at);
        if (c.alsoLeft)
            QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(shown, c.menu) << c.label;
        // The cursor stood between the braces, so an insert shows up inside them and a refused
        // press leaves "{}".
        EXPECT_EQ(p->editor()->text(), QLatin1Char('{') + c.inserted + QLatin1Char('}')) << c.label;
    }
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip"));
}

TEST_F(MacroHelpTest, TheCallTextOfALibraryFunctionGoesInAtTheCursor)
{
    // The library is added before a second editor is built, since the fixture's own editor was
    // made without it and the new one lists it in its tree.
    MacroLib motor;
    motor.libName = QStringLiteral("Motor");
    motor.isMacro = false;
    motor.funcNames = {QStringLiteral("start")};
    w->m_macroLibs.append(motor);
    MacroEdit edit(QStringLiteral("Main"), w);
    MacroEditProbe pe(&edit);
    // showFuncMenu does not return while its menu is open, so the answer is queued first and runs
    // from the menu's own event loop.
    QTimer::singleShot(0, [] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            menu->actions().value(0)->trigger();
            menu->close();
        }
    });
    // Index 4 lies between "int " and "x", so the call text "Motor.start( )" ends up directly
    // before the "x".
    pe.editor()->setCursorPosition(0, 4);
    pe.showFuncMenu(pe.item(QStringLiteral("Motor"))->child(0));
    EXPECT_EQ(pe.editor()->text(), QStringLiteral("int Motor.start( )x;\n"));
}

} // namespace
