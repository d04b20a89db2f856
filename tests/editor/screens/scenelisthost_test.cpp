// The screen and window dialogs over the interfaces they reach the editor through, with no
// main window: a scene list host, project records and a dialog host of the test's own.
#include "dialoghost.h"
#include "language.h"
#include "projectrecords.h"
#include "qnewwindowdlg.h"
#include "qtreectrlnewscreendlg.h"
#include "scenelisthost.h"
#include "sysparameter.h"
#include "tvndrawscene.h"
#include "ui_qnewwindowdlg.h"
#include "ui_qtreectrlnewscreendlg.h"

#include <QLineEdit>
#include <QMetaMethod>
#include <QMessageBox>
#include <QSpinBox>
#include <QTreeWidgetItem>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Texts in test messages as text, not as arrays of code units.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// The same form as the tree's labels, number first. Nothing is padded here, so a label like
// 007:Start shows that the dialog itself stored the number as three digits.
QString labelOf(const TvnDrawScene *scene)
{
    return scene->m_sNumber + QLatin1Char(':') + scene->m_sName;
}

// The project's scene list and its system parameters.
class FakeRecords : public ProjectRecords
{
public:
    // The list owns its scenes. A test that takes one out has to delete it itself.
    ~FakeRecords() override { qDeleteAll(list); }
    SysParameter *sysParam() override { return &sys; }
    QVector<TvnDrawScene *> *scenes() override { return &list; }
    int currentScene() const override { return current; }
    void setCurrentScene(int index) override { current = index; }
    TvnDrawScene *currentDrawScene() override
    {
        // An index outside the list gives null, which is how a test sets up the state of having no
        // current scene.
        return current >= 0 && current < list.size() ? list.at(current) : nullptr;
    }
    void setModified() override {}

    // The new scene goes to the end and the current index stays as it was, so moving to the new
    // scene is left to the dialog.
    TvnDrawScene *add(int kind, const QString &number, const QString &name)
    {
        auto *scene = new TvnDrawScene;
        scene->m_kind = qint8(kind);
        scene->m_sNumber = number;
        scene->m_sName = name;
        list.append(scene);
        return scene;
    }

    SysParameter sys;
    QVector<TvnDrawScene *> list;
    int current = 0;
};

// The scene list's host: notes every call, with the label of the scene it concerns as it is
// at that moment, and makes a scene only while the panel model is known.
class FakeSceneList : public SceneListHost
{
public:
    // The two entries carry the labels of the scenes the fixture adds to the records. Nothing
    // keeps them in step afterwards: addSceneEntry only notes its call, so the branches hold these
    // two entries throughout a test.
    explicit FakeSceneList(FakeRecords &records) : m_records(records)
    {
        screens.addChild(new QTreeWidgetItem(QStringList{QStringLiteral("000:Main")}));
        windows.addChild(new QTreeWidgetItem(QStringList{QStringLiteral("001:Pop")}));
    }

    void newScreenScene() override
    {
        calls << QStringLiteral("newScreenScene");
        // With an unknown model the call is noted but no scene is appended. The dialog gets no
        // return value, so only the list itself shows that nothing was made.
        if (modelKnown)
            m_records.add(0, QString(), QString());
    }
    void newWindowScene(int width, int height) override
    {
        calls << QStringLiteral("newWindowScene %1x%2").arg(width).arg(height);
        // The size from the dialog goes into the scene as its page rectangle at the origin, where
        // the test reads it back.
        if (modelKnown)
            m_records.add(1, QString(), QString())->setPageRect(0, 0, width, height);
    }
    void addSceneEntry(int index) override
    {
        // The label is read while the call runs. If the dialog wrote number and name only
        // afterwards, an empty label would be noted here.
        calls << QStringLiteral("addSceneEntry %1 %2").arg(index).arg(labelOf(m_records.list.at(index)));
    }
    void relabelCurrentEntry() override
    {
        // This needs a current scene, as the label is read through its pointer.
        calls << QStringLiteral("relabelCurrentEntry ") + labelOf(m_records.currentDrawScene());
    }
    void showCurrentSceneTitle() override { calls << QStringLiteral("showCurrentSceneTitle"); }
    void saveTreeState() override { calls << QStringLiteral("saveTreeState"); }
    void copyCurrentScene(int kind, const QString &name) override
    {
        calls << QStringLiteral("copyCurrentScene %1 %2").arg(kind).arg(name);
    }
    QString copyScreenName() const override { return QStringLiteral("Main copy"); }
    QString copyWindowName() const override { return QStringLiteral("Pop copy"); }
    // The answer comes from takenNames alone and not from the records, so a test decides which
    // names count as used.
    bool checkSceneNameExists(const QString &name) override
    {
        calls << QStringLiteral("checkSceneNameExists ") + name;
        return takenNames.contains(name);
    }
    bool confirmSceneDelete(const QString &question, const QString &yes) override
    {
        calls << QStringLiteral("confirmSceneDelete %1 %2").arg(question, yes);
        return confirm;
    }
    void removePendingScene() override { calls << QStringLiteral("removePendingScene"); }
    QTreeWidgetItem *masterBranch(int kind) override
    {
        // Kind 0 is the screens' branch and kind 1 the windows', the same numbers add() stores in
        // a scene. Other kinds have no branch.
        return kind == 0 ? &screens : kind == 1 ? &windows : nullptr;
    }

    QTreeWidgetItem screens;
    QTreeWidgetItem windows;
    QStringList calls;
    QStringList takenNames;
    // By default scenes can be made and a delete question is declined; tests change these to reach
    // the other paths.
    bool modelKnown = true;
    bool confirm = false;

private:
    FakeRecords &m_records;
};

// Message boxes are noted with their parent and closed; other dialogs are rejected.
class FakeDialogs : public DialogHost
{
public:
    // No dialog is executed, so nothing blocks. Text and parent are noted together, which keeps
    // the two lists in step: entry 0 of one belongs to entry 0 of the other.
    int runDialog(QDialog *dialog) override
    {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            messages << box->text();
            parents << box->parentWidget();
        }
        return QDialog::Rejected;
    }
    QWidget *mainWidget() override { return &main; }

    QWidget main;
    QStringList messages;
    QList<QWidget *> parents;
};

class SceneDialogsOverInterfaces : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The flag is global and the expected texts are Chinese, so it is set for each test and
        // not left to whatever ran before.
        g_bEnglish = 0;
        records.sys.options.screenWidth = 800;
        records.sys.options.screenHeight = 480;
        records.add(0, QStringLiteral("000"), QStringLiteral("Main"));
        records.add(1, QStringLiteral("001"), QStringLiteral("Pop"));
        // The interfaces are in place before the dialogs are made, and TearDown removes the
        // dialogs before it clears them, so a dialog finds them during construction and
        // destruction alike.
        g_projectRecords = &records;
        g_sceneListHost = &host;
        g_dialogHost = &dialogs;
        screenDialog = std::make_unique<QTreeCtrlNewScreenDlg>();
        windowDialog = std::make_unique<QNewWindowDlg>();
    }
    void TearDown() override
    {
        screenDialog.reset();
        windowDialog.reset();
        // The globals point at members of this fixture, which is destroyed after each test, so
        // they must not keep their values.
        g_projectRecords = nullptr;
        g_sceneListHost = nullptr;
        g_dialogHost = nullptr;
    }

    FakeRecords records;
    // The host keeps a reference to the records, which therefore have to be declared before it.
    FakeSceneList host{records};
    FakeDialogs dialogs;
    std::unique_ptr<QTreeCtrlNewScreenDlg> screenDialog;
    std::unique_ptr<QNewWindowDlg> windowDialog;
};

TEST_F(SceneDialogsOverInterfaces, NewSceneIsWrittenOnlyIntoTheSceneTheHostAppended)
{
    struct Case {
        const char *what;
        bool window;
        bool modelKnown;
        QStringList calls;
    };
    // The expected calls also fix their order: the scene is made, then entered at index 2 with its
    // final label, then the title is shown. For an unknown model the sequence stops after the
    // first call.
    const Case cases[] = {
        {"screen", false, true,
         {u("newScreenScene"), u("addSceneEntry 2 007:Start"), u("showCurrentSceneTitle")}},
        {"window", true, true,
         {u("newWindowScene 300x200"), u("addSceneEntry 2 007:Start"), u("showCurrentSceneTitle")}},
        {"screen of an unknown model", false, false, {u("newScreenScene")}},
        {"window of an unknown model", true, false, {u("newWindowScene 300x200")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the scene made by the case before, so that each case starts with the fixture's
        // two.
        while (records.list.size() > 2)
            delete records.list.takeLast();
        // Neither the value the new scene will have, 2, nor the fixture's default, 0. So 2
        // afterwards proves that the dialog moved on to the new scene, and 1 that it left the
        // index alone.
        records.current = 1;
        host.calls.clear();
        host.modelKnown = c.modelKnown;
        if (c.window) {
            windowDialog->InitWindowDlg();
            // The offer takes the host's branches: two entries, numbers 0 and 1 in use.
            EXPECT_EQ(windowDialog->ui->lineEdit_name->text(), u("窗口3"));
            // Numbers 0 and 1 are used by one entry in each branch, so a window's offer has to
            // count the screens as well.
            EXPECT_EQ(windowDialog->ui->spinBox->value(), 2);
            windowDialog->ui->lineEdit_name->setText(QStringLiteral("Start"));
            windowDialog->ui->spinBox->setValue(7);
            // The size passes through the dialog's controls and comes back in the noted call as
            // 300x200.
            windowDialog->showSize(300, 200);
            // The assign step is called directly, without OK, so no name check appears among the
            // calls.
            windowDialog->newwindow_Assign();
        } else {
            screenDialog->InitScreenDlg();
            EXPECT_EQ(screenDialog->ui->newscreen_name_lineedit->text(), u("画面3"));
            EXPECT_EQ(screenDialog->ui->spinBox->value(), 2);
            screenDialog->ui->newscreen_name_lineedit->setText(QStringLiteral("Start"));
            screenDialog->ui->spinBox->setValue(7);
            screenDialog->newscreen_Assign();
        }
        EXPECT_EQ(host.calls, c.calls);
        // The scenes that were there before keep their labels in every case. Without a new scene,
        // a dialog that simply wrote to the last one would rename Pop.
        EXPECT_EQ(labelOf(records.list.at(0)), u("000:Main"));
        EXPECT_EQ(labelOf(records.list.at(1)), u("001:Pop"));
        if (!c.modelKnown) {
            EXPECT_EQ(records.list.size(), 2);
            EXPECT_EQ(records.current, 1);
            continue;
        }
        // The scene at index 2 is read below, so a wrong count must end the test first.
        ASSERT_EQ(records.list.size(), 3);
        EXPECT_EQ(records.current, 2);
        TvnDrawScene *made = records.list.at(2);
        EXPECT_EQ(int(made->m_kind), c.window ? 1 : 0);
        if (c.window) {
            // The host set this rectangle when it made the scene; the check shows that the
            // dialog's later writing left it as it was.
            EXPECT_EQ(made->m_pageRect, QRectF(0, 0, 300, 200));
        }
    }
}

TEST_F(SceneDialogsOverInterfaces, OkAsksTheHostAboutTheNameOnlyWhenTheSceneChangesIt)
{
    host.takenNames = QStringList{QStringLiteral("Pop")};
    // A new screen named like the window is refused; a free name is accepted.
    screenDialog->InitScreenDlg();
    screenDialog->ui->newscreen_name_lineedit->setText(QStringLiteral("Pop"));
    // The dialog is never shown, so its result is the only trace of OK. It is set beforehand so
    // that Accepted can only come from the slot.
    screenDialog->setResult(QDialog::Rejected);
    screenDialog->on_pushButton_sure_clicked();
    EXPECT_EQ(screenDialog->result(), QDialog::Rejected);
    screenDialog->ui->newscreen_name_lineedit->setText(QStringLiteral("Other"));
    screenDialog->on_pushButton_sure_clicked();
    EXPECT_EQ(screenDialog->result(), QDialog::Accepted);
    EXPECT_EQ(host.calls, (QStringList{u("checkSceneNameExists Pop"), u("checkSceneNameExists Other")}));

    // The window's property dialog keeping the window's own name does not ask.
    host.calls.clear();
    // Index 1 is the window Pop, and the host still reports that name as taken. If the dialog did
    // ask, its own name would be refused.
    records.current = 1;
    windowDialog->InitWindowPropertyDlg();
    windowDialog->setResult(QDialog::Rejected);
    windowDialog->on_pushButton_ok_clicked();
    EXPECT_EQ(windowDialog->result(), QDialog::Accepted);
    EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(QLatin1Char('|')).toStdString();
    // This covers the refused screen name above as well: the dialog put up no box of its own
    // through the dialog host then.
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();

    // Its OK writes the edit before the entry is relabelled and the tree state kept.
    windowDialog->ui->lineEdit_name->setText(QStringLiteral("Popup"));
    // The name has changed, but the check belongs to OK, which is not pressed here, so only the
    // two calls that follow the edit are noted.
    windowDialog->windowProperty_assign();
    EXPECT_EQ(host.calls, (QStringList{u("relabelCurrentEntry 001:Popup"), u("saveTreeState")}));
}

TEST_F(SceneDialogsOverInterfaces, CopyAndDeleteGoThroughTheHost)
{
    // The kind follows from the dialog used and not from the current scene, which is a screen for
    // both calls. The names are the ones the host proposes.
    screenDialog->copyScreen();
    windowDialog->copyWindow();
    EXPECT_EQ(host.calls, (QStringList{u("copyCurrentScene 0 Main copy"), u("copyCurrentScene 1 Pop copy")}));

    // A declined question removes nothing; an accepted one removes the prepared scene.
    for (bool confirm : {false, true}) {
        host.calls.clear();
        host.confirm = confirm;
        records.current = 0;
        screenDialog->deleteScreen();
        windowDialog->deleteWindow();
        // The two questions are compared exactly and differ in more than the noun: the screen's
        // ends in a full-width question mark and has 是 as its button, the window's ends in an
        // ASCII one and has 确定.
        QStringList expected{u("confirmSceneDelete 是否删除所选画面？ 是")};
        if (confirm)
            expected << u("removePendingScene");
        expected << u("confirmSceneDelete 是否删除所选窗口? 确定");
        if (confirm)
            expected << u("removePendingScene");
        EXPECT_EQ(host.calls, expected) << confirm;
    }

    // No current scene, then the last one: the box says why, over the dialog and over the
    // main window, and the host is not asked.
    host.calls.clear();
    // The list has two scenes, so index 5 makes currentDrawScene return null.
    records.current = 5;
    screenDialog->deleteScreen();
    // Only Main is left after this, which makes it the last screen.
    delete records.list.takeLast();
    records.current = 0;
    screenDialog->deleteScreen();
    EXPECT_EQ(dialogs.messages, (QStringList{u("请选择一个要删除的项"), u("最后一个画面不可以删除")}));
    // The parents differ by case: the box about the missing choice belongs to the dialog, the one
    // about the last screen to the main window.
    EXPECT_EQ(dialogs.parents, (QList<QWidget *>{screenDialog.get(), &dialogs.main}));
    EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(QLatin1Char('|')).toStdString();
}

TEST_F(SceneDialogsOverInterfaces, WithoutAMainWindowEveryStepDoesNothing)
{
    // The dialogs already exist and only lose their interfaces, so each step below has to cope
    // with the null pointers by itself.
    g_projectRecords = nullptr;
    g_sceneListHost = nullptr;
    g_dialogHost = nullptr;
    const std::function<void()> steps[] = {
        [&] { screenDialog->InitScreenDlg(); },
        [&] { screenDialog->InitScreenPropertyDlg(); },
        [&] { screenDialog->on_pushButton_sure_clicked(); },
        [&] { screenDialog->newscreen_Assign(); },
        [&] { screenDialog->screenProperty_assign(); },
        [&] { screenDialog->copyScreen(); },
        [&] { screenDialog->deleteScreen(); },
        [&] { screenDialog->on_pushButton_help_clicked(); },
        [&] { windowDialog->InitWindowDlg(); },
        [&] { windowDialog->InitWindowPropertyDlg(); },
        [&] { windowDialog->on_pushButton_ok_clicked(); },
        [&] { windowDialog->newwindow_Assign(); },
        [&] { windowDialog->windowProperty_assign(); },
        [&] { windowDialog->copyWindow(); },
        [&] { windowDialog->deleteWindow(); },
        [&] { windowDialog->on_helpbtn_clicked(); },
    };
    for (const auto &step : steps)
        step();
    // The fixture's own objects can still be read although the globals are null, so any write or
    // call that got through would show here.
    EXPECT_EQ(records.list.size(), 2);
    EXPECT_EQ(labelOf(records.list.at(0)), u("000:Main"));
    EXPECT_EQ(labelOf(records.list.at(1)), u("001:Pop"));
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace

namespace {

// The screen dialog's slots stand in its meta-object in the order its class declares them.
TEST(ScreenDialogSlots, StandInTheirDeclaredOrder)
{
    const QMetaObject &meta = QTreeCtrlNewScreenDlg::staticMetaObject;
    QStringList names;
    // Starting at methodOffset leaves out the methods inherited from the base classes, and the
    // type check leaves out signals.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == QMetaMethod::Slot)
            names << QString::fromLatin1(meta.method(i).methodSignature());
    // Joined into one string, so a slot that is added, dropped, moved or given other parameter
    // types shows up as a difference. The signatures hold types only, without parameter names.
    EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(),
              "on_tableWidget_cellDoubleClicked(int,int) on_pushButton_help_clicked() on_pushButton_ch_clicked() "
              "on_pushButton_del_clicked() on_pushButton_new_clicked() on_pushButton_cancel_clicked() "
              "on_pushButton_sure_clicked() on_newscreen_silence_radiobutton_clicked() "
              "on_newscreen_picture_radiobutton_clicked() on_newscreen_picture_pushButton_clicked() "
              "on_newscreen_pushButton_bk_clicked() on_newscreen_pushButton_frontcolor_clicked() "
              "on_newscreen_style_combobox_currentIndexChanged(int) InitScreenDlg() InitScreenPropertyDlg() "
              "newscreen_Assign() screenProperty_assign() copyScreen() deleteScreen() setCurrentBKColor(QColor) "
              "setCurrentFrontColor(QColor) DrawStaticTexts()");
}

// A first property run on a screen whose background is of neither kind leaves both choices as
// the form has them, neither checked, and so shows the picture controls: the picture path and
// its browse button, and a preview of the picture (none for a path that names none), never the
// colour fill's rectangle.
TEST_F(SceneDialogsOverInterfaces, AFirstPropertyRunOnABackgroundOfAnotherKindShowsThePictureControls)
{
    TvnDrawScene *screen = records.list.at(0);
    // The value is neither of the two kinds the radio buttons stand for, so no choice is there to
    // be checked.
    screen->m_nBackMode = 2;
    screen->m_sPicturePath = QStringLiteral("no-such-picture.png");
    records.current = 0;
    const Ui_QTreeCtrlNewScreenDlg *ui = screenDialog->ui;
    // The state is read before the run too, so the checks after it show that the run changed
    // neither button.
    EXPECT_FALSE(ui->newscreen_silence_radiobutton->isChecked());
    EXPECT_FALSE(ui->newscreen_picture_radiobutton->isChecked());
    screenDialog->InitScreenPropertyDlg();
    EXPECT_FALSE(ui->newscreen_silence_radiobutton->isChecked());
    EXPECT_FALSE(ui->newscreen_picture_radiobutton->isChecked());
    // isHidden is asked because the dialog is never shown: isVisible would be false for every
    // control, while isHidden tells which ones were hidden on purpose.
    EXPECT_FALSE(ui->newscreen_picture_lineedit->isHidden());
    EXPECT_FALSE(ui->newscreen_picture_pushButton->isHidden());
    EXPECT_EQ(ui->newscreen_picture_lineedit->text(), QStringLiteral("no-such-picture.png"));
    // The casts give the list one element type, as the controls are labels, buttons and a combo
    // box.
    for (const QWidget *colour : {static_cast<QWidget *>(ui->label_bk), static_cast<QWidget *>(ui->label_frontcolor),
                                  static_cast<QWidget *>(ui->label_style), static_cast<QWidget *>(ui->newscreen_pushButton_bk),
                                  static_cast<QWidget *>(ui->newscreen_pushButton_frontcolor),
                                  static_cast<QWidget *>(ui->newscreen_style_combobox)})
        EXPECT_TRUE(colour->isHidden()) << colour->objectName().toStdString();
    EXPECT_TRUE(screenDialog->m_previewScene.items().isEmpty());
}

} // namespace
