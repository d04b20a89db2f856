// The screen and window commands on the real main window, with a script in place of the user.
#include "addscenecommand.h"
#include "compilethrd.h"
#include "deletewindowcommand.h"
#include "itemdatakey.h"
#include "language.h"
#include "languageswitcher.h"
#include "mainwindow.h"
#include "mfbtnitem.h"
#include "mygraphicsview.h"
#include "mytreewidget.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "qcopyscreendlg.h"
#include "qcopywindowdlg.h"
#include "qdropdownattr.h"
#include "qitemgroup.h"
#include "qnewwindowdlg.h"
#include "qrectitem.h"
#include "qroundedrectbasic.h"
#include "qtreectrlnewscreendlg.h"
#include "scenedialogparts.h"
#include "switchitem.h"
#include "sysparameter.h"
#include "tvndrawroundedrecttool.h"
#include "tvndrawscene.h"
#include "ui_qnewwindowdlg.h"
#include "ui_qtreectrlnewscreendlg.h"
#include "windowinfolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// A jump button's id list: kind "SB" with a target number and name.
QStringList jumpIds(const QString &id, int target, const QString &name)
{
    QStringList ids;
    for (int i = 0; i < 58; ++i)
        ids << QString();
    ids[19] = id;
    ids[48] = QString::number(target);
    ids[56] = name;
    return ids;
}

// The items that name scenes in their own records, on one screen: a switch leading to a
// screen, a second one inside a group, a multi-function button that opens the screen, goes
// back and opens a window; and a function selection whose entry opens the screen, which the
// button only stores and which no rename or removal touches.
struct SceneNamers
{
    SwitchItem *toScreen = nullptr;
    SwitchItem *grouped = nullptr;
    MfBtnItem *button = nullptr;
    QDropdownAttr *select = nullptr;

    QStringList names() const
    {
        QStringList all;
        for (QItemGroup *item : {static_cast<QItemGroup *>(toScreen), static_cast<QItemGroup *>(grouped),
                                 static_cast<QItemGroup *>(button)})
            all << item->getScreenRefs();
        return all;
    }
};

SwitchItem *screenSwitch(const QString &target)
{
    auto *s = new SwitchItem;
    s->initDefault();
    ScreenOperation op;
    op.sScreenName = target;
    s->setScreenOperation(op);
    return s;
}

MfBtnOperation screenOperation(int oper, const QString &target)
{
    MfBtnOperation op;
    op.nType = MfBtnOperation::Screen;
    op.nScreenOper = oper;
    op.sSceneName = target;
    return op;
}

SceneNamers addSceneNamers(TvnDrawScene *scene, const QString &screen, const QString &window)
{
    SceneNamers n;
    n.toScreen = screenSwitch(screen);
    scene->addItem(n.toScreen);
    n.grouped = screenSwitch(screen);
    auto *group = new QItemGroup;
    scene->addItem(group);
    group->addToGroup(n.grouped);
    n.button = new MfBtnItem;
    n.button->createDefaultParts();
    n.button->m_operations = {screenOperation(1, screen), screenOperation(2, screen), screenOperation(3, window)};
    scene->addItem(n.button);
    n.select = new QDropdownAttr;
    n.select->m_funcList = {screenOperation(1, screen)};
    n.select->m_nFuncCount = 1;
    scene->addItem(n.select);
    return n;
}

class ScreensTest : public WindowInFolder
{
protected:
    void prepareFolder() override { copyModelCatalogue(); }
    void SetUp() override
    {
        WindowInFolder::SetUp();
        if (HasFatalFailure())
            return;
        openEmptyProject();
        w->setWindowTitle(QStringLiteral("Pelrin HMI--D:\\p\\a.xdh--x"));
        // The user's part: message boxes are answered with `answer` (else their first
        // button) and noted; a dialog gets the script, which presses its buttons.
        w->dialog_runner = [this](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                messages << box->text();
                // An answer the box does not offer picks its last button (No).
                QAbstractButton *pick = answer.isEmpty() ? box->buttons().value(0) : box->buttons().value(box->buttons().size() - 1);
                for (QAbstractButton *b : box->buttons()) {
                    if (!answer.isEmpty() && b->text() == answer)
                        pick = b;
                }
                if (pick)
                    pick->click();
                return box->result();
            }
            dialog->setResult(QDialog::Rejected);
            if (script)
                script(dialog);
            return dialog->result();
        };
    }
    // New screen through the command, named name (the dialog's proposal when empty).
    void newScreen(const QString &name = QString())
    {
        script = [name](QDialog *d) {
            auto *dlg = qobject_cast<QTreeCtrlNewScreenDlg *>(d);
            ASSERT_NE(dlg, nullptr);
            if (!name.isEmpty())
                dlg->ui->newscreen_name_lineedit->setText(name);
            QTest::mouseClick(dlg->ui->pushButton_sure, Qt::LeftButton);
        };
        w->tree_newscreen();
    }
    void newWindow(const QString &name)
    {
        script = [name](QDialog *d) {
            auto *dlg = qobject_cast<QNewWindowDlg *>(d);
            ASSERT_NE(dlg, nullptr);
            dlg->ui->lineEdit_name->setText(name);
            QTest::mouseClick(dlg->ui->pushButton_ok, Qt::LeftButton);
        };
        w->tree_newWindow();
    }
    void copyCurrent(const QString &name, bool window)
    {
        script = [name](QDialog *d) {
            QLineEdit *field = d->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
            ASSERT_NE(field, nullptr);
            field->setText(name);
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("pushButton_ok")), Qt::LeftButton);
        };
        if (window)
            w->newswindow_copy();
        else
            w->newscreen_copy();
    }
    QStringList masterLabels(QTreeWidgetItem *branch) const
    {
        QStringList labels;
        for (int i = 0; i < branch->childCount(); ++i)
            labels << branch->child(i)->text(0);
        return labels;
    }
    QStringList sceneNames() const
    {
        QStringList names;
        for (TvnDrawScene *s : std::as_const(w->m_sceneList))
            names << s->m_sName;
        return names;
    }
    QStringList tabs() const
    {
        QStringList names;
        for (int i = 0; i < w->m_screenTabs->count(); ++i)
            names << w->m_screenTabs->tabText(i);
        return names;
    }
    // The scene list, the tree's masters, the entry table and the tabs tell the same story.
    void expectInStep() const
    {
        ASSERT_EQ(w->sceneTreeEntries.size(), w->m_sceneList.size());
        for (int i = 0; i < w->m_sceneList.size(); ++i) {
            TvnDrawScene *s = w->m_sceneList.at(i);
            QTreeWidgetItem *entry = w->sceneTreeEntry(i);
            ASSERT_NE(entry, nullptr) << i;
            EXPECT_EQ(entry->text(0), s->m_sNumber + QLatin1Char(':') + s->m_sName);
            EXPECT_EQ(entry->parent(), s->m_kind == 0 ? w->screensBranch : w->windowsBranch);
        }
        EXPECT_EQ(w->screensBranchShown->childCount(), w->screensBranch->childCount());
        EXPECT_EQ(w->windowsBranchShown->childCount(), w->windowsBranch->childCount());
        EXPECT_EQ(tabs().size(), w->m_sceneList.size());
    }

    std::function<void(QDialog *)> script;
    QStringList messages;
    QString answer;
};

TEST_F(ScreensTest, NewCopyDeleteWithUndoAndRedoKeepEverythingInStep)
{
    newScreen();
    ASSERT_EQ(sceneNames(), QStringList{u("画面1")});
    newWindow(u("窗口2"));
    newScreen();
    EXPECT_EQ(sceneNames(), (QStringList{u("画面1"), u("窗口2"), u("画面3")}));
    EXPECT_EQ(masterLabels(w->screensBranch), (QStringList{u("000:画面1"), u("002:画面3")}));
    EXPECT_EQ(masterLabels(w->windowsBranch), QStringList{u("001:窗口2")});
    EXPECT_EQ(w->windowTitle(), u("Pelrin HMI--D:\\p\\a.xdh--画面3"));
    expectInStep();
    // Tabs follow the tree: screens first.
    EXPECT_EQ(tabs(), (QStringList{u("画面1"), u("画面3"), u("窗口2")}));

    w->m_nCurScene = 0;
    copyCurrent(u("Copy"), false);
    EXPECT_EQ(sceneNames().last(), u("Copy"));
    EXPECT_EQ(w->m_sceneList.last()->m_sNumber, u("003"));
    EXPECT_EQ(w->m_nCurScene, 3);
    expectInStep();

    w->m_nCurScene = 1;
    answer = u("是");
    w->newswindow_delete(); // the window asks with "确定"
    EXPECT_EQ(sceneNames().size(), 4) << "the question was not answered yes";
    answer = u("确定");
    w->newswindow_delete();
    EXPECT_EQ(sceneNames(), (QStringList{u("画面1"), u("画面3"), u("Copy")}));
    expectInStep();

    const int steps = w->m_pUndoStack->count();
    EXPECT_EQ(steps, 5);
    w->m_pUndoStack->undo(); // the window comes back where it was
    EXPECT_EQ(sceneNames(), (QStringList{u("画面1"), u("窗口2"), u("画面3"), u("Copy")}));
    EXPECT_EQ(masterLabels(w->windowsBranch), QStringList{u("001:窗口2")});
    expectInStep();
    w->m_pUndoStack->undo(); // and the copy goes
    EXPECT_EQ(sceneNames(), (QStringList{u("画面1"), u("窗口2"), u("画面3")}));
    expectInStep();
    w->m_pUndoStack->redo();
    w->m_pUndoStack->redo();
    EXPECT_EQ(sceneNames(), (QStringList{u("画面1"), u("画面3"), u("Copy")}));
    expectInStep();
    while (w->m_pUndoStack->canUndo())
        w->m_pUndoStack->undo();
    // Undo of the first screen's add is refused: a project keeps its last screen.
    EXPECT_EQ(sceneNames(), QStringList{u("画面1")});
    expectInStep();
}

TEST_F(ScreensTest, CancelAndDeclineChangeNothing)
{
    newScreen(u("Main"));
    newScreen(u("Second"));
    const int steps = w->m_pUndoStack->count();
    script = [](QDialog *d) { d->reject(); };
    w->tree_newscreen();
    w->newscreen_copy();
    EXPECT_EQ(w->m_pUndoStack->count(), steps);
    EXPECT_EQ(w->m_sceneList.size(), 2);

    w->m_pProjectSysData->sFirstScene = u("Second");
    w->m_projectTree->setCurrentItem(w->screensBranchShown->child(1));
    w->m_nCurScene = 1;
    answer = u("否");
    w->newscreen_delete();
    EXPECT_EQ(w->m_sceneList.size(), 2);
    EXPECT_EQ(w->m_pUndoStack->count(), steps);
    EXPECT_EQ(w->m_pProjectSysData->sFirstScene, u("Second"));
    answer = u("是");
    w->m_projectTree->setCurrentItem(w->screensBranchShown->child(1));
    w->newscreen_delete();
    EXPECT_EQ(sceneNames(), QStringList{u("Main")});
    EXPECT_EQ(w->m_pProjectSysData->sFirstScene, u("Main")) << "the first-screen setting named it";

    // The last screen stays, with its message.
    messages.clear();
    w->m_projectTree->setCurrentItem(w->screensBranchShown->child(0));
    w->newscreen_delete();
    EXPECT_EQ(sceneNames(), QStringList{u("Main")});
    EXPECT_EQ(messages, QStringList{u("最后一个画面不可以删除")});
}

// An undo step that would take the project's last screen, or a screen it no longer holds, is
// refused in a box with no title of its own and one OK in the interface's language.
TEST_F(ScreensTest, TheLastScreensRefusalIsAnUntitledBoxWithItsOk)
{
    newScreen(u("Main"));
    ASSERT_EQ(w->m_sceneList.size(), 1);
    TvnDrawScene *only = w->m_sceneList.first();
    struct Case { int english; int index; const char *text; const char *ok; };
    const Case cases[] = {
        {0, 0, "最后一个画面不可以删除", "确定"},
        {1, 0, "The last one screen can't be delete", "OK"},
        {1, 5, "please choose a item to delete", "OK"},
    };
    for (const Case &c : cases) {
        c.english ? LanguageSwitcher().applyEnglish() : LanguageSwitcher().applyChinese();
        ASSERT_EQ(g_bEnglish, c.english);
        QStringList seen;
        w->dialog_runner = [&seen](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                QStringList buttons;
                for (QAbstractButton *b : box->buttons())
                    buttons << b->text();
                seen << box->windowTitle() << box->text() << buttons.join(QLatin1Char(','));
            }
            return int(QMessageBox::Ok);
        };
        AddSceneCommand add(only, c.index, 0, true);
        add.undo();
        EXPECT_EQ(seen, (QStringList{QString(), u(c.text), u(c.ok)})) << c.text;
        EXPECT_EQ(w->m_sceneList.size(), 1);
    }
    LanguageSwitcher().applyChinese();
}

TEST_F(ScreensTest, NoSceneMadeWritesIntoNoOtherScene)
{
    newScreen(u("Main"));
    newWindow(u("Pop"));
    TvnDrawScene *main = w->m_sceneList.at(0);
    TvnDrawScene *pop = w->m_sceneList.at(1);
    const QString mainNumber = main->m_sNumber;
    const QString popNumber = pop->m_sNumber;
    const int steps = w->m_pUndoStack->count();
    // The catalogue has no such model: no page size, so no scene.
    w->m_pSysParameter->model.modelName = QStringLiteral("NO-SUCH-MODEL");
    w->m_outputTable->setRowCount(0);
    struct Path {
        const char *what;
        std::function<void()> run;
    };
    const Path paths[] = {
        {"new screen", [&] { newScreen(u("More")); }},
        {"copy screen", [&] { w->m_nCurScene = 0; copyCurrent(u("More"), false); }},
    };
    for (const Path &p : paths) {
        p.run();
        ASSERT_EQ(w->m_sceneList.size(), 2) << p.what;
        EXPECT_EQ(sceneNames(), (QStringList{u("Main"), u("Pop")})) << p.what;
        EXPECT_EQ(main->m_sNumber, mainNumber) << p.what;
        EXPECT_EQ(pop->m_sNumber, popNumber) << p.what;
        EXPECT_EQ(w->m_pUndoStack->count(), steps) << p.what;
        expectInStep();
    }
    QCoreApplication::processEvents();
    EXPECT_GE(w->m_outputTable->rowCount(), 1) << "the missing model is reported";
}

TEST_F(ScreensTest, NoPathGoesBeyondTwoHundredScenes)
{
    newScreen(u("Main"));
    while (w->m_sceneList.size() < 199) {
        auto *s = new TvnDrawScene(w);
        s->m_kind = 1;
        s->m_sName = QStringLiteral("W%1").arg(w->m_sceneList.size());
        s->m_sNumber = QStringLiteral("%1").arg(w->m_sceneList.size(), 3, 10, QLatin1Char('0'));
        w->m_sceneList.append(s);
        w->addSceneEntry(w->m_sceneList.size() - 1);
    }
    w->m_nCurScene = 0;
    newScreen(u("Last"));
    ASSERT_EQ(w->m_sceneList.size(), 200) << "the 200th is made";
    const QString limit = u("最多只支持200个画面");
    struct Path {
        const char *what;
        std::function<void()> run;
    };
    const Path paths[] = {
        {"new screen", [&] { newScreen(u("More")); }},
        {"new window", [&] { newWindow(u("More")); }},
        {"copy screen", [&] { w->m_nCurScene = 0; copyCurrent(u("More"), false); }},
        {"copy window", [&] { w->m_nCurScene = 1; copyCurrent(u("More"), true); }},
    };
    for (const Path &p : paths) {
        messages.clear();
        p.run();
        EXPECT_EQ(w->m_sceneList.size(), 200) << p.what;
        EXPECT_EQ(messages, QStringList{limit}) << p.what;
    }
}

TEST_F(ScreensTest, DeleteLeavesEveryOtherReferenceOnItsScreenAndUndoPutsThemBack)
{
    newScreen(u("A"));
    newScreen(u("B"));
    newScreen(u("C"));
    // Jump buttons on A lead to B (001) and C (002).
    auto *toB = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
    toB->setData(ItemIdListKey, jumpIds(QStringLiteral("SB0001"), 1, u("B")));
    auto *toC = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
    toC->setData(ItemIdListKey, jumpIds(QStringLiteral("SB0002"), 2, u("C")));
    auto *lower = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
    lower->setData(ItemIdListKey, jumpIds(QStringLiteral("sb0003"), 1, u("B")));
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(toB), static_cast<QGraphicsItem *>(toC),
                                static_cast<QGraphicsItem *>(lower)})
        w->m_sceneList.at(0)->addItem(item);
    const QStringList bBefore = toB->data(ItemIdListKey).toStringList();

    w->m_nCurScene = 1;
    w->m_projectTree->setCurrentItem(w->screensBranchShown->child(1));
    answer = u("是");
    w->newscreen_delete();
    ASSERT_EQ(sceneNames(), (QStringList{u("A"), u("C")}));
    const QStringList b = toB->data(ItemIdListKey).toStringList();
    EXPECT_EQ(b.at(48), u("0"));
    EXPECT_EQ(b.at(56), u("A"));
    const QStringList c = toC->data(ItemIdListKey).toStringList();
    EXPECT_EQ(c.at(48), u("2")) << "C keeps its number, so its references keep it";
    EXPECT_EQ(c.at(56), u("C"));
    EXPECT_EQ(lower->data(ItemIdListKey).toStringList().at(48), u("1")) << "the kind is compared exactly";
    EXPECT_EQ(w->windowTitle(), u("Pelrin HMI--D:\\p\\a.xdh--C"));

    w->m_pUndoStack->undo();
    EXPECT_EQ(sceneNames(), (QStringList{u("A"), u("B"), u("C")}));
    EXPECT_EQ(toB->data(ItemIdListKey).toStringList(), bBefore);
    w->m_pUndoStack->redo();
    EXPECT_EQ(toB->data(ItemIdListKey).toStringList().at(48), u("0"));

    expectInStep();
}

// The settings that name a deleted screen lead to the first screen, as the jump buttons do,
// so the compile finds a screen for each; a window is no start-up or screen-saver screen.
// Undo gives every setting back its name; a redo takes the same road again.
TEST_F(ScreensTest, DeletingAScreenLeadsTheSettingsThatNamedItToTheFirstScreenAndUndoPutsThemBack)
{
    newWindow(u("Pop"));
    newScreen(u("A"));
    newScreen(u("B"));
    ProjectSysData *data = w->m_pProjectSysData;
    data->sFirstScene = u("b"); // the compile matches names without regard to case
    data->sScreensaver = data->sThirdScene = u("B");
    data->bitAlarm.nReadLen = 3;
    data->bitAlarm.sJumpScreens = {u("B"), u("A"), u("未使用")};
    data->bitAlarm.sBackScreens = {u("Pop"), u("B"), u("B")};
    const ProjectSysData before = *data;
    const int b = int(sceneNames().indexOf(u("B")));
    ASSERT_GE(b, 0);
    w->m_nCurScene = b;
    w->m_projectTree->setCurrentItem(w->screensBranchShown->child(1));
    answer = u("是");
    w->newscreen_delete();
    ASSERT_EQ(sceneNames(), (QStringList{u("Pop"), u("A")}));
    EXPECT_EQ(data->sFirstScene, u("A"));
    EXPECT_EQ(data->sScreensaver, u("A"));
    EXPECT_EQ(data->sThirdScene, u("A"));
    EXPECT_EQ(data->bitAlarm.sJumpScreens, (QVector<QString>{u("Pop"), u("A"), u("未使用")}));
    EXPECT_EQ(data->bitAlarm.sBackScreens, (QVector<QString>{u("Pop"), u("Pop"), u("Pop")}));
    for (const QString &name : {data->sFirstScene, data->sScreensaver, data->sThirdScene})
        EXPECT_GE(ProjectSysData::findSceneIndex(sceneNames(), name), 0) << name.toStdString();

    w->m_pUndoStack->undo();
    EXPECT_TRUE(*data == before);
    w->m_pUndoStack->redo();
    EXPECT_EQ(data->sScreensaver, u("A"));
    EXPECT_EQ(data->bitAlarm.sJumpScreens.value(0), u("Pop"));
    w->m_pUndoStack->undo();
    EXPECT_TRUE(*data == before);
    expectInStep();
}

// The first scene of the list is still in it when the first screen's name is taken: a jump to
// it is named after that scene itself; undo puts the jump back as it was.
TEST_F(ScreensTest, RemovingTheFirstSceneNamesItsReferencesAfterThatScene)
{
    newScreen(u("A"));
    newScreen(u("B"));
    auto *toA = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
    toA->setData(ItemIdListKey, jumpIds(QStringLiteral("SB0001"), 0, u("B")));
    w->m_sceneList.at(1)->addItem(toA);
    const QStringList before = toA->data(ItemIdListKey).toStringList();
    w->m_nCurScene = 0;
    w->m_projectTree->setCurrentItem(w->screensBranchShown->child(0));
    answer = u("是");
    w->newscreen_delete();
    ASSERT_EQ(sceneNames(), QStringList{u("B")});
    const QStringList after = toA->data(ItemIdListKey).toStringList();
    EXPECT_EQ(after.at(48), u("0"));
    EXPECT_EQ(after.at(56), u("A"));
    w->m_pUndoStack->undo();
    ASSERT_EQ(sceneNames(), (QStringList{u("A"), u("B")}));
    EXPECT_EQ(toA->data(ItemIdListKey).toStringList(), before);
}

// A rename through the property dialogs follows into every item that names the screen or
// window, and into the settings that name the screen; the saved file holds the new names.
TEST_F(ScreensTest, RenameFollowsIntoEveryItemThatNamesTheSceneAndIntoTheSavedFile)
{
    newScreen(u("S2"));
    newScreen(u("C3x"));
    newWindow(u("W"));
    const SceneNamers n = addSceneNamers(w->m_sceneList.at(0), u("C3x"), u("W"));
    // Back names no scene of its own: it is not a reference and is left alone.
    ASSERT_EQ(n.names(), (QStringList{u("C3x"), u("C3x"), u("C3x"), u("W")}));
    w->m_pProjectSysData->sFirstScene = u("C3x");
    w->m_pProjectSysData->bitAlarm.sJumpScreens = {u("C3x"), u("S2")};

    w->m_nCurScene = 1;
    script = [](QDialog *d) {
        auto *dlg = qobject_cast<QTreeCtrlNewScreenDlg *>(d);
        ASSERT_NE(dlg, nullptr);
        dlg->ui->newscreen_name_lineedit->setText(u("C4"));
        QTest::mouseClick(dlg->ui->pushButton_sure, Qt::LeftButton);
    };
    w->newscreen_property();
    ASSERT_EQ(w->m_sceneList.at(1)->m_sName, u("C4"));
    w->m_nCurScene = 2;
    script = [](QDialog *d) {
        auto *dlg = qobject_cast<QNewWindowDlg *>(d);
        ASSERT_NE(dlg, nullptr);
        dlg->ui->lineEdit_name->setText(u("W2"));
        QTest::mouseClick(dlg->ui->pushButton_ok, Qt::LeftButton);
    };
    w->newswindow_property();
    ASSERT_EQ(w->m_sceneList.at(2)->m_sName, u("W2"));

    EXPECT_EQ(n.names(), (QStringList{u("C4"), u("C4"), u("C4"), u("W2")}));
    EXPECT_EQ(n.select->m_funcList.first().sSceneName, u("C3x")) << "the function selection keeps its entry";
    EXPECT_EQ(n.button->m_operations.at(1).sSceneName, u("C3x"));
    EXPECT_EQ(w->m_pProjectSysData->sFirstScene, u("C4"));
    EXPECT_EQ(w->m_pProjectSysData->bitAlarm.sJumpScreens, (QVector<QString>{u("C4"), u("S2")}));

    // The function selection stays out of the saved file: its code 27 reads back as the
    // history data display's, and no reader makes the button from a stored record.
    w->m_sceneList.at(0)->removeItem(n.select);
    delete n.select;
    const QString file = dir.filePath(QStringLiteral("renamed.xdh"));
    ASSERT_TRUE(w->SaveProjectToFile(file, 1));
    w->createopenprodlg(file);
    ASSERT_EQ(sceneNames(), (QStringList{u("S2"), u("C4"), u("W2")}));
    QStringList reopened;
    for (QGraphicsItem *item : w->m_sceneList.at(0)->items())
        if (item->type() == ItemGroupType)
            reopened << static_cast<QItemGroup *>(item)->getScreenRefs();
    reopened.sort();
    EXPECT_EQ(reopened, (QStringList{u("C4"), u("C4"), u("C4"), u("W2")}));
}

// Deleting a scene that items name in their own records leaves those items as they are: they
// still name the scene, so the compile names each item and the screen it no longer finds.
// Undo and redo change none of them either.
TEST_F(ScreensTest, DeleteLeavesTheItemsThatNameTheSceneAloneAndTheCompileNamesThem)
{
    newScreen(u("S2"));
    newScreen(u("C3x"));
    newWindow(u("W"));
    const SceneNamers n = addSceneNamers(w->m_sceneList.at(0), u("C3x"), u("W"));
    const QStringList before = n.names();
    ASSERT_EQ(before, (QStringList{u("C3x"), u("C3x"), u("C3x"), u("W")}));
    // What the compile says of each item that names a scene.
    const auto compileFaults = [&n]() {
        QStringList faults;
        QByteArray record;
        n.toScreen->buildRecord(record, ItemCompileContext(), 0, &faults);
        n.grouped->buildRecord(record, ItemCompileContext(), 0, &faults);
        n.button->buildRecord(record, ItemCompileContext(), 0, &faults);
        return faults.join(QLatin1Char('\n'));
    };
    ASSERT_FALSE(compileFaults().contains(u("不存在"))) << compileFaults().toStdString();

    w->m_nCurScene = 1;
    w->m_projectTree->setCurrentItem(w->screensBranchShown->child(1));
    answer = u("是");
    w->newscreen_delete();
    ASSERT_EQ(sceneNames(), (QStringList{u("S2"), u("W")}));
    EXPECT_EQ(n.names(), before);
    EXPECT_EQ(n.select->m_funcList.first().sSceneName, u("C3x"));
    EXPECT_EQ(n.button->m_operations.at(1).sSceneName, u("C3x"));
    const QString faults = compileFaults();
    EXPECT_EQ(faults.count(u("打开的画面 C3x 不存在")), 3) << faults.toStdString();
    EXPECT_FALSE(faults.contains(u("画面 W 不存在"))) << faults.toStdString();

    w->m_pUndoStack->undo();
    ASSERT_EQ(sceneNames(), (QStringList{u("S2"), u("C3x"), u("W")}));
    EXPECT_EQ(n.names(), before);
    EXPECT_FALSE(compileFaults().contains(u("不存在"))) << compileFaults().toStdString();
    w->m_pUndoStack->redo();
    EXPECT_EQ(n.names(), before);
    // A target the user set while the screen was out stays when the removal is undone.
    n.toScreen->setScreenRefs({u("S2")});
    w->m_pUndoStack->undo();
    EXPECT_EQ(n.names(), (QStringList{u("S2"), u("C3x"), u("C3x"), u("W")}));
    n.toScreen->setScreenRefs({u("C3x")});

    // A window's removal leaves its openers alone as well.
    w->m_nCurScene = 2;
    answer = u("确定");
    w->newswindow_delete();
    ASSERT_EQ(sceneNames(), (QStringList{u("S2"), u("C3x")}));
    EXPECT_EQ(n.names(), before);
    EXPECT_TRUE(compileFaults().contains(u("打开的画面 W 不存在"))) << compileFaults().toStdString();
    expectInStep();
}

// An undo or redo of a command on another screen shows that screen, and the tab bar, the
// screen selector, the title and the tree show it too, with one tree entry selected.
TEST_F(ScreensTest, UndoAndRedoOnAnotherScreenBringTheTabsTitleAndTreeAlong)
{
    newScreen(u("A"));
    newScreen(u("B"));
    w->show();
    w->m_screenTabs->setCurrentIndex(0);
    ASSERT_EQ(w->m_nCurScene, 0);
    TvnDrawScene *a = w->m_sceneList.at(0);
    auto *item = new QRectItem(QRectF(0, 0, 30, 20), nullptr);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    a->addItem(item);
    item->setSelected(true);
    w->OnDeleteItem();
    ASSERT_EQ(item->scene(), nullptr);

    auto expectShown = [this](const QString &name, int index, bool treeToo = true) {
        EXPECT_EQ(w->m_nCurScene, index);
        EXPECT_EQ(w->m_sceneView->scene(), w->m_sceneList.at(index));
        EXPECT_EQ(w->m_screenTabs->tabText(w->m_screenTabs->currentIndex()), name);
        EXPECT_EQ(w->screenCombo->currentText(), name);
        EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("--") + name)) << w->windowTitle().toStdString();
        if (!treeToo)
            return;
        // The screen's own entry among the screens is added to what the tree marks.
        EXPECT_TRUE(w->m_projectTree->selectedItems().contains(w->screensBranch->child(index)));
    };
    w->m_screenTabs->setCurrentIndex(1);
    expectShown(u("B"), 1, false);
    w->m_undoAction->trigger();
    EXPECT_EQ(item->scene(), a);
    expectShown(u("A"), 0);

    w->m_screenTabs->setCurrentIndex(1);
    w->m_projectTree->setCurrentItem(w->screensBranchShown->child(1));
    w->m_redoAction->trigger();
    EXPECT_EQ(item->scene(), nullptr);
    expectShown(u("A"), 0);
}

// The status bar's size and position fields act on the current screen's selection: after a
// change of tab an item still selected on the screen left behind is not changed, and the
// fields show the selection of the screen shown.
TEST_F(ScreensTest, TheSizeFieldsActOnTheCurrentScreensSelectionOnly)
{
    newScreen(u("A"));
    newScreen(u("B"));
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->m_screenTabs->setCurrentIndex(0);
    TvnDrawScene *a = w->m_sceneList.at(0);
    auto *item = new QRectItem(QRectF(0, 0, 30, 20), nullptr);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    a->addItemEx(item, -1);
    item->setSelected(true);
    w->OnSingleClickItem();
    ASSERT_TRUE(w->width_field->isEnabled());
    const QRectF before = item->sceneBoundingRect();

    w->m_screenTabs->setCurrentIndex(1);
    ASSERT_EQ(w->m_nCurScene, 1);
    EXPECT_FALSE(w->width_field->isEnabled()) << "nothing is selected on B";
    for (QLineEdit *field : {w->width_field, w->height_field, w->x_field, w->y_field}) {
        field->setEnabled(true); // as a field a user could still reach
        field->setText(QStringLiteral("150"));
        emit field->editingFinished();
    }
    EXPECT_EQ(item->sceneBoundingRect(), before);
    EXPECT_TRUE(item->isSelected()) << "A keeps its own selection";

    // Back on A the fields show and change A's item.
    w->m_screenTabs->setCurrentIndex(0);
    EXPECT_TRUE(w->width_field->isEnabled());
    w->width_field->setText(QStringLiteral("150"));
    emit w->width_field->editingFinished();
    EXPECT_NEAR(item->sceneBoundingRect().width(), 150, 1.5);
}

TEST_F(ScreensTest, CopyOfAScreenWithANestedGroupHasOneGroupOfFreshLeaves)
{
    newScreen(u("A"));
    TvnDrawScene *a = w->m_sceneList.at(0);
    auto leaf = [](const QString &id, qreal x) {
        auto *r = new QRectItem(QRectF(x, 0, 10, 10), nullptr);
        QStringList ids;
        for (int i = 0; i < 20; ++i)
            ids << QString();
        ids[19] = id;
        r->setData(ItemIdListKey, ids);
        return r;
    };
    auto *inner = new QItemGroup;
    inner->setData(ItemTagKey, 199);
    inner->addToGroup(leaf(QStringLiteral("RE0001"), 0));
    auto *outer = new QItemGroup;
    outer->setData(ItemTagKey, 199);
    outer->addToGroup(leaf(QStringLiteral("RE0002"), 20));
    outer->addToGroup(inner);
    a->addItem(outer);

    copyCurrent(u("B"), false);
    ASSERT_EQ(sceneNames(), (QStringList{u("A"), u("B")}));
    const QList<QGraphicsItem *> top = w->m_sceneList.at(1)->TopItems();
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(top.first()->data(ItemTagKey).toInt(), 199);
    const QList<QGraphicsItem *> members = top.first()->childItems();
    ASSERT_EQ(members.size(), 2) << "the inner group is flattened into the copy";
    QStringList ids;
    for (QGraphicsItem *m : members) {
        EXPECT_NE(m->data(ItemTagKey).toInt(), 199);
        const QString id = m->data(ItemIdListKey).toStringList().value(19);
        EXPECT_TRUE(id.startsWith(QStringLiteral("RE"))) << "the leaf keeps an id of its kind: " << id.toStdString();
        ids << id;
    }
    EXPECT_EQ(ids.size(), 2);
    EXPECT_NE(ids.value(0), ids.value(1));
    EXPECT_FALSE(ids.contains(QStringLiteral("RE0001")));
    EXPECT_FALSE(ids.contains(QStringLiteral("RE0002")));
    QTreeWidgetItem *entry = w->sceneTreeEntry(1);
    QStringList entries;
    for (int i = 0; i < entry->childCount(); ++i)
        entries << entry->child(i)->text(0);
    ids.sort();
    entries.sort();
    EXPECT_EQ(entries, ids) << "every leaf has its tree entry";
    EXPECT_TRUE(top.first()->flags() & QGraphicsItem::ItemIsMovable);
}

// Every shape of a copied screen stands where it stood, grouped or not: a rounded rectangle the
// tool placed at (52,41) keeps (52,41) inside its group, and so do the members of a group the
// user moved and of a group inside another.
TEST_F(ScreensTest, CopyOfAScreenKeepsEveryGroupedShapeWhereItStands)
{
    newScreen(u("A"));
    TvnDrawScene *a = w->m_sceneList.at(0);
    // The editor's own rounded-rectangle tool places the shape, by its top-left point.
    auto *roundedTool = static_cast<TvnDrawRoundedRectTool *>(TvnDrawTool::findTool(16));
    ASSERT_NE(roundedTool, nullptr);
    TvnDrawRoundedRectTool &tool = *roundedTool;
    const auto groupOf = [&](const QList<QGraphicsItem *> &members) {
        a->clearSelection();
        for (QGraphicsItem *m : members)
            m->setSelected(true);
        w->OnGroupItem();
        const QList<QGraphicsItem *> selected = a->selectedItems();
        EXPECT_EQ(selected.size(), 1);
        return selected.value(0);
    };
    QGraphicsItem *rounded = tool.createItem(QPointF(52, 41), a);
    ASSERT_NE(rounded, nullptr);
    auto *beside = new QRectItem(QRectF(120, 90, 30, 20), nullptr);
    a->addItemEx(beside, -1);
    QGraphicsItem *first = groupOf({rounded, beside});
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->data(ItemTagKey).toInt(), 199);

    // A second group, moved after grouping, that holds a group of its own.
    QGraphicsItem *inner = groupOf({tool.createItem(QPointF(300, 20), a), tool.createItem(QPointF(330, 160), a)});
    QGraphicsItem *outer = groupOf({inner, tool.createItem(QPointF(260, 200), a)});
    ASSERT_NE(outer, nullptr);
    outer->moveBy(15, 25);

    const auto placedShapes = [](TvnDrawScene *scene) {
        QStringList shapes;
        for (QGraphicsItem *item : scene->items()) {
            if (item->data(ItemTagKey).toInt() == 199 || item->type() < QGraphicsItem::UserType
                || item->type() >= QGraphicsItem::UserType + 997) // handles and lock marks
                continue;
            const QRectF r = item->sceneBoundingRect();
            shapes << QStringLiteral("%1 %2,%3 %4x%5").arg(item->type()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }
        shapes.sort();
        return shapes.join(QStringLiteral(" | ")).toStdString();
    };
    const std::string before = placedShapes(a);
    ASSERT_EQ(std::count(before.begin(), before.end(), '|'), 4) << before;
    ASSERT_NE(before.find(" 52,41 "), std::string::npos) << before;

    copyCurrent(u("B"), false);
    ASSERT_EQ(sceneNames(), (QStringList{u("A"), u("B")}));
    TvnDrawScene *b = w->m_sceneList.at(1);
    EXPECT_EQ(placedShapes(b), before);
    EXPECT_EQ(placedShapes(a), before) << "the screen copied from is left as it was";
    EXPECT_EQ(b->TopItems().size(), 2) << "two groups, the inner one flattened into its copy";
}

TEST_F(ScreensTest, OkChecksReportTheFirstProblemInTheirOrder)
{
    newScreen(u("Main"));
    newWindow(u("Pop"));
    struct Case {
        const char *what;
        bool window;
        std::function<void(QDialog *)> fill;
        QString message;
    };
    const Case cases[] = {
        {"screen: empty name before a missing picture", false,
         [](QDialog *d) {
             auto *dlg = static_cast<QTreeCtrlNewScreenDlg *>(d);
             dlg->ui->newscreen_name_lineedit->clear();
             dlg->ui->newscreen_picture_radiobutton->setChecked(true);
         },
         u("画面名字不能为空，请输入一个名字")},
        {"screen: a window's number", false,
         [](QDialog *d) { static_cast<QTreeCtrlNewScreenDlg *>(d)->ui->spinBox->setValue(1); },
         u("画面和窗口编号不能重复")},
        {"screen: a window's name", false,
         [](QDialog *d) { static_cast<QTreeCtrlNewScreenDlg *>(d)->ui->newscreen_name_lineedit->setText(u("Pop")); },
         u("名字已经存在，请重新输入")},
        {"window: a missing picture before an empty name", true,
         [](QDialog *d) {
             auto *dlg = static_cast<QNewWindowDlg *>(d);
             dlg->ui->lineEdit_name->clear();
             dlg->ui->newscreen_picture_radiobutton->setChecked(true);
         },
         u("请选择一张图片！")},
        {"window: a position beyond the panel", true,
         [](QDialog *d) {
             auto *dlg = static_cast<QNewWindowDlg *>(d);
             dlg->ui->radioButton_pos->click();
             dlg->ui->spinBox_x->setValue(1000);
         },
         u("X坐标输入超过范围")},
        {"window: a screen's number", true, [](QDialog *d) { static_cast<QNewWindowDlg *>(d)->ui->spinBox->setValue(0); },
         u("画面和窗口编号不能重复")},
    };
    for (const Case &c : cases) {
        messages.clear();
        const int before = w->m_sceneList.size();
        script = [c](QDialog *d) {
            c.fill(d);
            QTest::mouseClick(d->findChild<QPushButton *>(c.window ? QStringLiteral("pushButton_ok")
                                                                     : QStringLiteral("pushButton_sure")),
                              Qt::LeftButton);
        };
        if (c.window)
            w->tree_newWindow();
        else
            w->tree_newscreen();
        EXPECT_EQ(messages, QStringList{c.message}) << c.what;
        EXPECT_EQ(w->m_sceneList.size(), before) << c.what;
    }
    // The property dialog lets a screen keep its own name and number.
    w->m_nCurScene = 0;
    messages.clear();
    script = [](QDialog *d) { QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("pushButton_sure")), Qt::LeftButton); };
    w->newscreen_property();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// The design size is stored turned for an upright panel (codes 2 and 4), as the wizard and the
// system settings leave it: a window ranges over it as it stands, and OK keeps a window at a
// given position inside it, whatever the code.
TEST_F(ScreensTest, WindowSizeRangesAndPositionFollowTheRotation)
{
    newScreen(u("Main"));
    for (int code : {1, 2, 3, 4}) {
        const QSize stored = code % 2 ? QSize(800, 480) : QSize(480, 800);
        w->m_pSysParameter->options.screenWidth = stored.width();
        w->m_pSysParameter->options.screenHeight = stored.height();
        w->m_pSysParameter->model.orientation = code;
        QSize seen;
        QStringList refusals;
        bool fits = false;
        script = [&](QDialog *d) {
            auto *dlg = static_cast<QNewWindowDlg *>(d);
            seen = QSize(dlg->ui->spinBox_w->maximum(), dlg->ui->spinBox_h->maximum());
            dlg->ui->radioButton_pos->click();
            const int x = stored.width() - 240, y = stored.height() - 180;
            for (const QPoint at : {QPoint(x + 1, y), QPoint(x, y + 1), QPoint(x, y)}) {
                messages.clear();
                dlg->ui->spinBox_x->setValue(at.x());
                dlg->ui->spinBox_y->setValue(at.y());
                QTest::mouseClick(dlg->ui->pushButton_ok, Qt::LeftButton);
                refusals << messages.join(QLatin1Char('|'));
            }
            fits = d->result() == QDialog::Accepted;
            d->setResult(QDialog::Rejected);
        };
        w->tree_newWindow();
        EXPECT_EQ(seen, stored) << code;
        EXPECT_EQ(refusals, (QStringList{u("X坐标输入超过范围"), u("Y坐标输入超过范围"), QString()})) << code;
        EXPECT_TRUE(fits) << code;
    }
}

// The macro table of a property run edits the screen's or window's own list: a deleted entry is
// gone from the scene at once and stays gone after Cancel, as after OK.
TEST_F(ScreensTest, PropertyRunsMacroEditsReachTheSceneAtOnceAndStayAfterCancel)
{
    newScreen(u("Main"));
    newWindow(u("Pop"));
    ScreenMacroInfo m1;
    m1.sMacroName = QStringLiteral("one");
    ScreenMacroInfo m2;
    m2.sMacroName = QStringLiteral("two");
    ScreenMacroInfo m3;
    m3.sMacroName = QStringLiteral("three");
    struct Case { int scene; const char *ok; void (MainWindow::*command)(); };
    const Case cases[] = {{0, "pushButton_sure", &MainWindow::newscreen_property},
                          {1, "pushButton_ok", &MainWindow::newswindow_property}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ok);
        TvnDrawScene *s = w->m_sceneList.at(c.scene);
        s->m_macros = {m1, m2, m3};
        w->m_nCurScene = c.scene;
        int seenDuringRun = -1;
        auto deleteFirst = [&](QDialog *d) {
            auto *table = d->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
            ASSERT_NE(table, nullptr);
            ASSERT_EQ(table->rowCount(), int(s->m_macros.size()));
            table->setCurrentCell(0, 0);
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("pushButton_del")), Qt::LeftButton);
            seenDuringRun = int(s->m_macros.size());
        };
        script = [&](QDialog *d) {
            deleteFirst(d);
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("pushButton_cancel")), Qt::LeftButton);
        };
        MainWindow *window = w;
        (window->*c.command)();
        EXPECT_EQ(seenDuringRun, 2) << "the delete reaches the scene while the dialog is open";
        ASSERT_EQ(s->m_macros.size(), 2) << "Cancel leaves the deletion in place";
        EXPECT_EQ(s->m_macros.first().sMacroName, QStringLiteral("two"));
        script = [&](QDialog *d) {
            deleteFirst(d);
            QTest::mouseClick(d->findChild<QPushButton *>(QLatin1String(c.ok)), Qt::LeftButton);
        };
        (window->*c.command)();
        ASSERT_EQ(s->m_macros.size(), 1);
        EXPECT_EQ(s->m_macros.first().sMacroName, QStringLiteral("three"));
    }
}

// The OK checks of the property dialogs are the name, the picture, the number and the name's
// use: a macro whose trigger address the current links do not take (as a project read from a
// file may hold) is the compile's to report, and the renamed screen or window is taken.
TEST_F(ScreensTest, PropertyOkTakesAScreenWhoseMacroTriggerTheLinksRefuse)
{
    newScreen(u("Main"));
    newWindow(u("Pop"));
    ScreenMacroInfo m;
    m.sMacroName = QStringLiteral("run");
    m.nType = 1;
    m.bCtrl = true;
    m.ctrlAddr.sText = QStringLiteral("QQ77");
    for (TvnDrawScene *s : std::as_const(w->m_sceneList))
        s->m_macros = {m};
    struct Case { int scene; const char *ok; QLineEdit *(*name)(QDialog *); void (MainWindow::*command)(); };
    const Case cases[] = {
        {0, "pushButton_sure",
         [](QDialog *d) -> QLineEdit * {
             auto *screen = qobject_cast<QTreeCtrlNewScreenDlg *>(d);
             return screen ? screen->ui->newscreen_name_lineedit : nullptr;
         },
         &MainWindow::newscreen_property},
        {1, "pushButton_ok",
         [](QDialog *d) -> QLineEdit * {
             auto *window = qobject_cast<QNewWindowDlg *>(d);
             return window ? window->ui->lineEdit_name : nullptr;
         },
         &MainWindow::newswindow_property},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ok);
        w->m_nCurScene = c.scene;
        messages.clear();
        script = [c](QDialog *d) {
            QLineEdit *name = c.name(d);
            QPushButton *ok = d->findChild<QPushButton *>(QLatin1String(c.ok));
            ASSERT_NE(name, nullptr) << d->metaObject()->className();
            ASSERT_NE(ok, nullptr);
            name->setText(QStringLiteral("Renamed") + QString::number(c.scene));
            QTest::mouseClick(ok, Qt::LeftButton);
        };
        MainWindow *window = w;
        (window->*c.command)();
        EXPECT_EQ(messages, QStringList());
        EXPECT_EQ(w->m_sceneList.at(c.scene)->m_sName, QStringLiteral("Renamed") + QString::number(c.scene));
        EXPECT_EQ(w->m_sceneList.at(c.scene)->m_macros.size(), 1);
    }
}

// Deleting a window writes the labels of the entries behind it with three digits again, the
// numbers unchanged; a custom keyboard that becomes current leaves the title as it was, a
// screen or window that does gets its name there.
TEST_F(ScreensTest, WindowDeleteWritesTheLaterLabelsInThreeDigitsAndTitlesOnlyScreensAndWindows)
{
    newScreen(u("Main"));
    newWindow(u("A"));
    newWindow(u("B"));
    newScreen(u("C"));
    // A project read from a file keeps the number texts it was saved with.
    TvnDrawScene *b = w->m_sceneList.at(2);
    b->m_sNumber = QStringLiteral("7");
    w->sceneTreeEntry(2)->setText(0, QStringLiteral("7:B"));
    w->sceneTreeEntry(3)->setText(0, QStringLiteral("12:C"));
    auto *k = new TvnDrawScene(w);
    k->m_kind = 2;
    k->m_sName = u("K");
    w->m_sceneList.append(k);
    w->setSceneTreeEntry(4, nullptr);
    w->upDatetreeScreenItem();

    answer = u("确定");
    w->m_nCurScene = 1;
    w->setWindowTitle(QStringLiteral("Pelrin HMI--/p/a.xdh--A"));
    w->newswindow_delete();
    ASSERT_EQ(sceneNames(), (QStringList{u("Main"), u("B"), u("C"), u("K")}));
    EXPECT_EQ(masterLabels(w->windowsBranch), QStringList{u("007:B")});
    EXPECT_EQ(masterLabels(w->screensBranch), (QStringList{u("000:Main"), u("012:C")}));
    EXPECT_EQ(masterLabels(w->windowsBranchShown), QStringList{u("007:B")});
    EXPECT_EQ(b->m_sNumber, QStringLiteral("7")) << "numbers stay";
    EXPECT_EQ(w->windowTitle(), u("Pelrin HMI--/p/a.xdh--B"));

    // Window B before the keyboard K: K becomes current and the delete leaves the title (what
    // the command's rebuild of the tabs does afterwards is its own), as the delete command
    // runs it.
    w->m_sceneList.move(1, 2); // Main, C, B, K
    std::swap(w->sceneTreeEntries[1], w->sceneTreeEntries[2]);
    w->m_nCurScene = 2;
    w->setWindowTitle(QStringLiteral("Pelrin HMI--/p/a.xdh--B"));
    auto *removal = new DeleteWindowCommand(b, 2, w->treePositionOf(2), false);
    w->pending_scene_removal = &removal->m_record;
    emit w->deleteWindow();
    w->pending_scene_removal = nullptr;
    w->m_pUndoStack->push(removal);
    ASSERT_EQ(sceneNames(), (QStringList{u("Main"), u("C"), u("K")}));
    EXPECT_EQ(w->m_nCurScene, 2);
    EXPECT_EQ(w->windowTitle(), u("Pelrin HMI--/p/a.xdh--B"));
}

TEST_F(ScreensTest, NextAndPreviousPassOverKeyboards)
{
    newScreen(u("A"));
    auto *k = new TvnDrawScene(w);
    k->m_kind = 2;
    k->m_sName = u("K");
    w->m_sceneList.append(k);
    w->setSceneTreeEntry(1, nullptr);
    newScreen(u("B"));
    newWindow(u("W"));
    // The title that stays after the next screen names the project by its creation record,
    // whatever the title said; the record itself is left as it is.
    w->m_pNewProjectInfo->projectFolder = u("\\srv\\p\\");
    w->m_pNewProjectInfo->projectName = u("a.XDH");
    w->setWindowTitle(u("Pelrin HMI--/elsewhere/old.xdh--A"));
    QTreeWidgetItem *marked = w->m_projectTree->topLevelItem(0);
    w->m_projectTree->setCurrentItem(marked);
    w->m_nCurScene = 0;
    w->OnSetTheNextScreen();
    EXPECT_EQ(w->m_nCurScene, 2);
    EXPECT_EQ(w->windowTitle(), u("Pelrin HMI--/srv/p/a.xdh--B"));
    EXPECT_EQ(w->m_pNewProjectInfo->projectFolder, u("\\srv\\p\\"));
    EXPECT_EQ(w->m_pNewProjectInfo->projectName, u("a.XDH"));
    w->OnSetTheNextScreen();
    EXPECT_EQ(w->m_nCurScene, 3) << "windows are not passed over";
    w->OnSetTheNextScreen();
    EXPECT_EQ(w->m_nCurScene, 3) << "no wrap-around";
    w->m_nCurScene = 2;
    w->setWindowTitle(u("Pelrin HMI"));
    w->OnSetTheFrontScreen();
    EXPECT_EQ(w->m_nCurScene, 0);
    EXPECT_EQ(w->windowTitle(), u("Pelrin HMI.xdh--A")) << "the previous screen sets the title rule's title only";
    w->OnSetTheFrontScreen();
    EXPECT_EQ(w->m_nCurScene, 0);
    EXPECT_EQ(w->m_projectTree->currentItem(), marked) << "neither command selects in the tree";
}

// The title rule keeps what stands before the first ".xdh" (in that case) and puts the screen
// after it, whatever the title held before.
TEST_F(ScreensTest, TheTitleRuleCutsAtTheFirstExtension)
{
    newScreen(u("A"));
    newScreen(u("B"));
    ASSERT_EQ(w->m_screenTabs->count(), 2);
    struct Case { const char *before; const char *after; };
    const Case cases[] = {
        {"Pelrin HMI--/p/a.xdh--A", "Pelrin HMI--/p/a.xdh--B"},
        {"Pelrin HMI", "Pelrin HMI.xdh--B"},
        {"", ".xdh--B"},
        {"Pelrin HMI--/p/a.xdh/b.xdh--A", "Pelrin HMI--/p/a.xdh--B"},
        {"Pelrin HMI--/p/A.XDH--A", "Pelrin HMI--/p/A.XDH--A.xdh--B"},
        {"/p/new.xdh", "/p/new.xdh--B"},
    };
    for (const Case &c : cases) {
        w->setWindowTitle(u(c.before));
        QString title;
        w->buildWindowTitle(title, u("B"));
        EXPECT_EQ(title, u(c.after)) << c.before;
    }
    // The same through a tab: a new project's title gains the extension and the screen.
    w->setWindowTitle(u("Pelrin HMI"));
    w->m_screenTabs->setCurrentIndex(0);
    w->m_screenTabs->setCurrentIndex(1);
    EXPECT_EQ(w->windowTitle(), u("Pelrin HMI.xdh--") + w->m_sceneList.at(w->m_nCurScene)->m_sName);
}

// The status bar's page-memory and compressed-size fields show the last compile's figures for
// the screen shown, by the tab bar and by the selector alike, and nothing once another project
// is opened.
TEST_F(ScreensTest, TheCompiledFiguresFollowTheScreenShown)
{
    newScreen(u("A"));
    newScreen(u("B"));
    newScreen(u("C"));
    CompileThrd *compile = w->m_pCompileThrd;
    ASSERT_NE(compile, nullptr);
    const auto fields = [this] { return w->m_pageMemoryField->text() + QLatin1Char('|') + w->m_compressedSizeField->text(); };
    const auto byTab = [this](int i) { w->m_screenTabs->setCurrentIndex(i); };
    const auto byCombo = [this](int i) { w->screenCombo->setCurrentIndex(i); };
    // Figures in place before the compile has finished are not shown.
    compile->m_modelParam.USB = 1;
    compile->tables.m_nScreenPicBytesOf = {};
    compile->tables.m_nScreenPicLen = {};
    for (int i = 0; i < 3; ++i) {
        compile->tables.m_nScreenPicBytesOf[i] = quint32(2048 * (i + 1) + 1000);
        compile->tables.m_nScreenPicLen[i] = quint32(1024 * (i + 4));
    }
    w->m_pageMemoryField->setText(u("x"));
    w->m_compressedSizeField->setText(u("y"));
    byTab(1);
    EXPECT_EQ(fields(), u("x|y"));

    compile->m_bHasCompiledSizes = true;
    byTab(0);
    EXPECT_EQ(fields(), u("2KB|4KB"));
    byCombo(2);
    EXPECT_EQ(fields(), u("6KB|6KB"));

    // A model that keeps raw pictures: the screen's picture file gives the page memory; the
    // compressed size stays. Without a file the tab bar shows 0, the selector keeps the text.
    compile->m_modelParam.USB = 0;
    ASSERT_TRUE(QDir().mkpath(compile->filePath("compile")));
    QFile raw(compile->filePath("compile/ControlPixel1.dat"));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    raw.write(QByteArray(3 * 1024 + 5, '\0'));
    raw.close();
    byTab(1);
    EXPECT_EQ(fields(), u("3KB|6KB"));
    byTab(0);
    EXPECT_EQ(fields(), u("0KB|6KB"));
    byCombo(1);
    EXPECT_EQ(fields(), u("3KB|6KB"));
    // The finished compile's refresh, on a screen without its file, keeps what was shown.
    w->m_nCurScene = 2;
    w->showCompiledSizes();
    EXPECT_EQ(fields(), u("3KB|6KB"));

    // The figures belong to the project they were compiled for.
    const QString file = dir.filePath(QStringLiteral("figures.xdh"));
    ASSERT_TRUE(w->SaveProjectToFile(file, 1));
    w->createopenprodlg(file);
    ASSERT_FALSE(w->m_bNoProject);
    EXPECT_FALSE(compile->m_bHasCompiledSizes);
    EXPECT_EQ(fields(), u("|"));
    byTab(1);
    EXPECT_EQ(fields(), u("|"));
}

} // namespace

// The address column: a scene's own list shows the address of an address-triggered entry only;
// the pending list of a scene being created shows every entry's controlled address.
TEST(MacroTable, TheAddressColumnFollowsTheListsMode)
{
    ScreenMacroInfo unconditional;
    unconditional.sMacroName = QStringLiteral("u");
    unconditional.nType = 0;
    unconditional.bCtrl = true;
    unconditional.ctrlAddr.sText = QStringLiteral("LB1");
    ScreenMacroInfo triggered = unconditional;
    triggered.nType = 1;
    triggered.ctrlAddr.sText = QStringLiteral("LB2");
    ScreenMacroInfo unflagged = triggered;
    unflagged.bCtrl = false;
    const struct {
        bool creating;
        QStringList shown;
    } cases[] = {
        {false, {QString(), QStringLiteral("LB2"), QString()}},
        {true, {QStringLiteral("LB1"), QStringLiteral("LB2"), QString()}},
    };
    for (const auto &c : cases) {
        QTableWidget table(0, 5);
        SceneDialogParts::fillMacroTable(&table, {unconditional, triggered, unflagged}, c.creating);
        ASSERT_EQ(table.rowCount(), 3);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(table.item(row, 4)->text(), c.shown.at(row)) << c.creating << " row " << row;
    }
}

// A changed entry has the texts of its own row rewritten in place; an added one gets a row of
// 20 pixels at the end; an index past the list adds or changes nothing.
TEST(MacroTable, AddAndUpdateTouchOneRow)
{
    QVector<ScreenMacroInfo> macros(2);
    macros[0].sMacroName = QStringLiteral("a");
    macros[1].sMacroName = QStringLiteral("b");
    QTableWidget table(0, 5);
    SceneDialogParts::fillMacroTable(&table, macros, false);
    QTableWidgetItem *first = table.item(0, 0);
    table.setCurrentCell(1, 2);

    macros[1].nFreq = 25;
    macros[1].nCount = 3;
    macros[1].nType = 1;
    macros[1].bCtrl = true;
    macros[1].ctrlAddr.sText = QStringLiteral("LB4");
    SceneDialogParts::updateMacroRow(&table, macros, 1, false);
    ASSERT_EQ(table.rowCount(), 2);
    const QStringList changed = {QStringLiteral("b"), QStringLiteral("2500"), QStringLiteral("3"),
                                 QString::fromUtf8("地址触发"), QStringLiteral("LB4")};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(table.item(1, c)->text(), changed.at(c)) << c;
    EXPECT_EQ(table.item(0, 0), first) << "the other rows stay as they were";
    EXPECT_EQ(table.currentRow(), 1);
    EXPECT_EQ(table.currentColumn(), 2);

    macros.append(macros[0]);
    macros.last().sMacroName = QStringLiteral("c");
    SceneDialogParts::addMacroRow(&table, macros, 2, false);
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.item(2, 0)->text(), QStringLiteral("c"));
    EXPECT_EQ(table.item(2, 1)->text(), QStringLiteral("1000"));
    EXPECT_EQ(table.rowHeight(2), 20);

    SceneDialogParts::addMacroRow(&table, macros, 3, false);
    SceneDialogParts::updateMacroRow(&table, macros, 3, false);
    EXPECT_EQ(table.rowCount(), 3);
}
