// The start picture dialog and the start screen it builds, on the real main window with a script
// in place of the user; and the check of the start-up and screen-saver screen names.
#include "languageswitcher.h"
#include "language.h"
#include "mainwindow.h"
#include "midifylogo.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "qnewwindowdlg.h"
#include "qtreectrlnewscreendlg.h"
#include "sysparameter.h"
#include "tvndrawscene.h"
#include "ui_midifylogo.h"
#include "ui_qnewwindowdlg.h"
#include "ui_qtreectrlnewscreendlg.h"
#include "windowinfolder.h"
#include "mygraphicsview.h"
#include "mytreewidget.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Decodes the literal as UTF-8, so the Chinese texts in this file must be saved in that encoding.
// The expected texts go through here before they meet what a widget shows.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// A radio button takes a click on its indicator, not on the empty space right of its text.
void clickRadio(QRadioButton *radio)
{
    // Six pixels in from the left edge and half way down, so the click follows the height the
    // button has at that moment.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

// Each test begins with an open project of two scenes, a screen at index 0 and the window "窗口2" at
// index 1, and no start screen. Dialogs the main window runs land in dialog_runner, which notes
// the title and lets script play the user.
class StartScreenTest : public WindowInFolder
{
protected:
    // Called by the base SetUp once the temporary folder is the current one and before the main
    // window is constructed, so the relative paths below land in that folder.
    void prepareFolder() override
    {
        copyModelCatalogue();
        const QString bin = QStringLiteral(TVN_BIN_DIR);
        // The folder must exist first: QFile::copy does not create missing directories.
        QDir().mkdir(QStringLiteral("Extern"));
        QFile::copy(bin + QStringLiteral("/Extern/Start800x480.png"), QStringLiteral("Extern/Start800x480.png"));
        // Kept as an absolute path because the tests compare it literally with the path the
        // project stores.
        picture = QDir::current().absoluteFilePath(QStringLiteral("Extern/Start800x480.png"));
        // A file with a picture's suffix and plain text inside: its name fits, but it cannot be
        // loaded as an image.
        QFile text(QStringLiteral("Extern/notes.png"));
        // A failed assertion here leaves just this function; SetUp finds out through
        // HasFatalFailure.
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        notPicture = QDir::current().absoluteFilePath(QStringLiteral("Extern/notes.png"));
    }
    void SetUp() override
    {
        WindowInFolder::SetUp();
        // ASSERT macros return from the function they stand in, not from its caller. Without this
        // check a failed base SetUp would be followed by calls through w while it may still be
        // null.
        if (HasFatalFailure())
            return;
        openEmptyProject();
        // Two different colours, so that a test can tell which project colour became the scene's
        // back colour and which its front colour.
        w->m_pNewProjectInfo->screenColour1 = QColor(1, 2, 3);
        w->m_pNewProjectInfo->screenColour2 = QColor(4, 5, 6);
        // Takes the place of the modal run. The result is put to Rejected before the script plays,
        // so a dialog left alone counts as cancelled, and one opened a second time does not carry
        // over an earlier Accepted.
        w->dialog_runner = [this](QDialog *dialog) {
            titles << dialog->windowTitle();
            dialog->setResult(QDialog::Rejected);
            if (script)
                script(dialog);
            return dialog->result();
        };
        // This is the fixture's own connect below, not QObject::connect, which it hides inside the
        // class.
        connect();
        // A script must be set before the command that opens its dialog, because the command plays
        // it before returning. If the dialog is of another type, the assertion ends the script and
        // the dialog stays rejected.
        script = [](QDialog *d) {
            auto *dlg = qobject_cast<QTreeCtrlNewScreenDlg *>(d);
            ASSERT_NE(dlg, nullptr);
            QTest::mouseClick(dlg->ui->pushButton_sure, Qt::LeftButton);
        };
        w->tree_newscreen();
        script = [](QDialog *d) {
            auto *dlg = qobject_cast<QNewWindowDlg *>(d);
            ASSERT_NE(dlg, nullptr);
            // The name is set explicitly because the tests of the start-up and screen-saver names
            // refer to this window by it.
            dlg->ui->lineEdit_name->setText(u("窗口2"));
            QTest::mouseClick(dlg->ui->pushButton_ok, Qt::LeftButton);
        };
        w->tree_newWindow();
        w->newscreen_open();
        // One screen and one window. When this fails googletest does not run the test body, so the
        // tests may use index 1 freely.
        ASSERT_EQ(w->m_sceneList.size(), 2);
        // Without this reset the next dialog would be handed the script for the window dialog, and
        // the titles of the two dialogs above would stand in front of those a test expects.
        script = nullptr;
        titles.clear();
    }
    void connect()
    {
        // The window is also the context object, so the connection ends with it in TearDown, while
        // messages still exists. The type is stored as an int to keep the pair simple to compare.
        QObject::connect(w, &MainWindow::SignalInformation, w,
                         [this](QString text, MSG_TYPE type) { messages << qMakePair(text, int(type)); });
    }
    // Runs the start-screen command; the user picks "Need StartScreen" (with path shown in the
    // path field) or "No StartScreen" and presses OK, or Cancel.
    void runCommand(bool want, const QString &path, bool ok = true)
    {
        // Captures by copy, since the script stays set after this function returns and would be
        // played again by a later opening of the dialog.
        script = [=](QDialog *d) {
            auto *dlg = qobject_cast<MidifyLogo *>(d);
            ASSERT_NE(dlg, nullptr);
            clickRadio(want ? dlg->ui->radioButton : dlg->ui->radioButton_2);
            // The path field is read-only for the user, but setText still works on it; this stands
            // in for a picture chosen with the file button.
            if (want)
                dlg->ui->newscreen_picture_lineedit->setText(path);
            QTest::mouseClick(ok ? dlg->ui->pushButton_sure : dlg->ui->pushButton_cancel, Qt::LeftButton);
        };
        w->tree_modifylogoscreen();
    }
    // Checks the places a start screen leaves traces in: the scene, its tree entry, the branch,
    // and the view, which must show the current scene again. It needs a valid m_nCurScene, as at()
    // does not accept an index out of range.
    void expectNoStartScreen() const
    {
        EXPECT_EQ(w->startScene, nullptr);
        EXPECT_EQ(w->startScreenEntry, nullptr);
        EXPECT_EQ(w->startScreenBranch->childCount(), 0);
        EXPECT_EQ(w->m_sceneView->scene(), w->m_sceneList.at(w->m_nCurScene));
    }

    // Absolute path of the copied start picture, which does load.
    QString picture;
    // Absolute path of an existing file that does not load as a picture.
    QString notPicture;
    // What the user does in the next dialogs; it stays in force until replaced. Empty means the
    // dialog is closed as rejected.
    std::function<void(QDialog *)> script;
    // The title of each dialog run, in order, read before the script touches the dialog.
    QStringList titles;
    // Text and MSG_TYPE of the window's messages since its set-up. Nothing clears them between the
    // steps of a test, so a test with several cases does it itself.
    QList<QPair<QString, int>> messages;
};

// The second acceptance meets a project that already has a start screen, so it has to replace the
// scene and the entry instead of adding to them.
TEST_F(StartScreenTest, AcceptedPictureBuildsOneStartSceneHoweverOftenItIsAccepted)
{
    runCommand(true, picture);
    runCommand(true, picture);
    // The title depends on what the project had when the dialog opened: nothing the first time, a
    // start picture the second time.
    EXPECT_EQ(titles, (QStringList{u("添加启动画面"), u("修改/删除启动画面")}));
    ASSERT_EQ(w->startScreenBranch->childCount(), 1);
    EXPECT_EQ(w->startScreenBranch->child(0), w->startScreenEntry);
    EXPECT_EQ(w->startScreenEntry->text(0), u("启动"));
    TvnDrawScene *logo = w->startScene;
    ASSERT_NE(logo, nullptr);
    // The list holds 2 scenes, so 3 are expected below the window. A first start scene left alive
    // there would make 4.
    EXPECT_EQ(w->findChildren<TvnDrawScene *>().size(), w->m_sceneList.size() + 1) << "the first start scene is gone";
    // The start scene stays outside the list, so the indexes of the screens and windows do not
    // shift when it comes or goes.
    EXPECT_FALSE(w->m_sceneList.contains(logo));
    EXPECT_EQ(w->m_sceneView->scene(), logo);
    EXPECT_EQ(logo->m_sName, u("启动"));
    EXPECT_EQ(logo->m_sNumber, u("000"));
    EXPECT_EQ(logo->m_kind, 0);
    EXPECT_EQ(logo->m_nBackMode, 1);
    EXPECT_EQ(logo->m_sPicturePath, picture);
    EXPECT_TRUE(logo->m_bPictureDirty);
    EXPECT_EQ(logo->m_backColor, QColor(1, 2, 3));
    EXPECT_EQ(logo->m_frontColor, QColor(4, 5, 6));
    EXPECT_EQ(logo->m_nPattern, 0);
    EXPECT_FALSE(logo->m_bCloseButton);
    EXPECT_TRUE(logo->m_bLogoScreen);
    // Checks the sum of the three, not how it is divided among them.
    EXPECT_EQ(logo->m_nSpare1 + logo->m_nSpare2 + logo->m_nSpare3, 3);
    // A false m_bSaved marks the project as changed.
    EXPECT_FALSE(w->m_bSaved);
    EXPECT_TRUE(w->m_pSysParameter->startLogoEnabled);
    EXPECT_EQ(w->m_pSysParameter->startLogoPicture, picture);
}

// Made by the command, the start scene and its entry read "启动" in English too (the English
// translation renders "Start" so); an open of the saved project labels the entry by the
// interface language instead.
TEST_F(StartScreenTest, TheCommandsStartLabelReadsTheSameInEnglish)
{
    LanguageSwitcher().applyEnglish();
    runCommand(true, picture);
    ASSERT_NE(w->startScene, nullptr);
    ASSERT_NE(w->startScreenEntry, nullptr);
    // Both texts are copied before the language is switched back, so the comparison sees them as
    // they were in the English interface.
    const QString sceneName = w->startScene->m_sName;
    const QString entry = w->startScreenEntry->text(0);
    LanguageSwitcher().applyChinese();
    EXPECT_EQ(sceneName, u("启动"));
    EXPECT_EQ(entry, u("启动"));
}

// Two ways lead to the same removal: the user declines a start screen, or wants one but leaves the
// path empty.
TEST_F(StartScreenTest, AcceptedWithoutAPictureRemovesTheStartScreen)
{
    struct Case {
        const char *name;
        bool want;
    } const cases[] = {{"No StartScreen", false}, {"Need StartScreen with an empty path", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        runCommand(true, picture);
        ASSERT_NE(w->startScene, nullptr);
        // Makes scene 1 the current one and then puts the start scene back into the view, so the
        // removal has to bring back scene 1 by itself; a fallback to the first scene would show.
        w->showSceneAt(1);
        w->m_sceneView->setScene(w->startScene);
        // Building the start scene has already marked the project as changed, so the flag is set
        // back to let the removal prove that it marks it too.
        w->m_bSaved = true;
        runCommand(c.want, QString());
        expectNoStartScreen();
        EXPECT_EQ(w->m_sceneView->scene(), w->m_sceneList.at(1));
        EXPECT_FALSE(w->m_bSaved);
        // The flag follows the chosen radio button, not the presence of a picture. With "Need
        // StartScreen" and an empty path it is true although no start scene exists, so the flag
        // alone does not tell whether there is one.
        EXPECT_EQ(w->m_pSysParameter->startLogoEnabled, c.want);
        // Without a wanted picture the stored path stays as it was.
        EXPECT_EQ(w->m_pSysParameter->startLogoPicture, c.want ? QString() : picture);
    }
}

// Taking the start screen away shows the current scene again and nothing more: the screen
// selector, the tabs and the tree keep what they showed (after the next-screen command they still
// name the scene shown before it).
TEST_F(StartScreenTest, RemovingTheStartScreenShowsTheCurrentSceneAndMovesNothingElse)
{
    // Brings the current scene to a known 0 by way of the tabs, so that the next-screen command
    // must lead to 1.
    w->m_screenTabs->setCurrentIndex(0);
    ASSERT_EQ(w->m_nCurScene, 0);
    w->OnSetTheNextScreen();
    ASSERT_EQ(w->m_nCurScene, 1);
    runCommand(true, picture);
    ASSERT_EQ(w->m_sceneView->scene(), w->startScene);
    w->m_projectTree->clearSelection();
    // Selects an entry that has nothing to do with screens; a removal that selected the shown
    // scene in the tree would replace it.
    w->tree_clock->setSelected(true);
    const QString title = w->windowTitle();

    runCommand(false, QString());
    expectNoStartScreen();
    EXPECT_EQ(w->m_nCurScene, 1);
    EXPECT_EQ(w->m_sceneView->scene(), w->m_sceneList.at(1));
    // Scene 1 is shown while the selector and the tabs still stand at 0. A removal that went
    // through the ordinary scene selection would move them to 1.
    EXPECT_EQ(w->screenCombo->currentIndex(), 0);
    EXPECT_EQ(w->m_screenTabs->currentIndex(), 0);
    EXPECT_EQ(w->m_projectTree->selectedItems(), QList<QTreeWidgetItem *>{w->tree_clock});
    EXPECT_EQ(w->windowTitle(), title);
}

TEST_F(StartScreenTest, CancelChangesNothing)
{
    // Runs with the project saved and then changed, since Cancel must neither set the flag nor
    // clear it.
    for (bool modified : {false, true}) {
        SCOPED_TRACE(modified);
        w->m_bSaved = !modified;
        runCommand(true, picture, false);
        EXPECT_EQ(w->m_bSaved, !modified);
        expectNoStartScreen();
        EXPECT_FALSE(w->m_pSysParameter->startLogoEnabled);
        EXPECT_TRUE(w->m_pSysParameter->startLogoPicture.isEmpty());
    }
    // A project with a start picture: a picked path and delay are forgotten, the next opening
    // shows the stored ones again.
    runCommand(true, picture);
    // Written straight into the project and different from the 9 the script enters, so a stored 9
    // would be noticed.
    w->m_pSysParameter->startLogoTime = 4;
    TvnDrawScene *logo = w->startScene;
    script = [](QDialog *d) {
        auto *dlg = qobject_cast<MidifyLogo *>(d);
        dlg->ui->newscreen_picture_lineedit->setText(QStringLiteral("/elsewhere.png"));
        dlg->ui->spinBox->setValue(9);
        QTest::mouseClick(dlg->ui->pushButton_cancel, Qt::LeftButton);
    };
    w->tree_modifylogoscreen();
    EXPECT_EQ(w->startScene, logo);
    EXPECT_EQ(w->m_pSysParameter->startLogoPicture, picture);
    EXPECT_EQ(w->m_pSysParameter->startLogoTime, 4);
    // The signal makes the dialog load the project's values without passing through dialog_runner:
    // the script is still set and would otherwise put "/elsewhere.png" into the field again.
    emit w->ModifyLogoScreenDlg();
    EXPECT_EQ(w->startLogoDialog->ui->newscreen_picture_lineedit->text(), picture);
    EXPECT_EQ(w->startLogoDialog->ui->spinBox->value(), 4);
    EXPECT_EQ(w->startLogoDialog->m_preview->items().size(), 1);
}

// A name is checked when its flag is set, and it must be that of a screen; a window's name is
// refused like an unknown one. An empty start-up name is replaced by "画面1" whatever the flag and
// the result, as the last two rows show.
TEST_F(StartScreenTest, StartUpAndScreenSaverNamesMustBeScreens)
{
    const QString initError = u("工程管理器:显示设置 启动logo画面号错误");
    const QString saverError = u("工程管理器:显示设置 待机画面号错误");
    struct Case {
        const char *name;
        bool init;
        const char *initName;
        bool saver;
        const char *saverName;
        bool result;
        QStringList errors;
        const char *initAfter;
    } const cases[] = {
        {"start-up screen is a window", true, "窗口2", false, "", false, {initError}, "窗口2"},
        {"screen-saver screen is a window", false, "画面1", true, "窗口2", false, {saverError}, "画面1"},
        {"both missing", true, "Nothing", true, "None", false, {initError, saverError}, "Nothing"},
        {"names differ in case", true, "画面1", true, "X", false, {saverError}, "画面1"},
        {"both name the screen", true, "画面1", true, "画面1", true, {}, "画面1"},
        {"both clear, no start-up name", false, "", false, "Nothing", true, {}, "画面1"},
        {"both set, no start-up name", true, "", true, "画面1", false, {initError}, "画面1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the messages of the row before must go.
        messages.clear();
        // The check may fill in an empty start-up name, yet it must not mark the project as
        // changed; the end of the loop looks at this flag.
        w->m_bSaved = true;
        w->m_pProjectSysData->bInitScene = c.init;
        w->m_pProjectSysData->sThirdScene = u(c.initName);
        w->m_pProjectSysData->bScreensaver = c.saver;
        w->m_pProjectSysData->sScreensaver = u(c.saverName);
        EXPECT_EQ(w->checkStartScreens(), c.result);
        QStringList errors;
        for (const auto &m : std::as_const(messages)) {
            errors << m.first;
            EXPECT_EQ(m.second, int(MSG_ERROR));
        }
        // Compares the order as well: with both names wrong, the start-up error comes before the
        // screen-saver error.
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(w->m_pProjectSysData->sThirdScene, u(c.initAfter));
        EXPECT_TRUE(w->m_bSaved);
    }
    // The compile's address check stops at a refused name.
    w->m_pProjectSysData->bInitScene = true;
    // The last row left the screen saver set to "画面1", which is accepted, so of the two names this
    // one is refused.
    w->m_pProjectSysData->sThirdScene = u("窗口2");
    EXPECT_FALSE(w->checkProjectAddresses());
}

TEST_F(StartScreenTest, TreeMenuEntryNamesTheCommandAndRunsIt)
{
    struct Case {
        bool english;
        bool hasPicture;
        const char *entry;
    } const cases[] = {
        {false, false, "添加启动画面"},
        {false, true, "修改/删除启动画面"},
        {true, false, "Add StartScreen"},
        {true, true, "Modify/delete start screen"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        // Sets the flag alone and loads no translation, so the entry text has to be chosen by the
        // flag.
        g_bEnglish = c.english;
        w->m_pSysParameter->startLogoEnabled = c.hasPicture;
        w->m_pSysParameter->startLogoPicture = c.hasPicture ? picture : QString();
        // Ties the branch to the menu kind that is filled next; filling the menu by its kind alone
        // would not show that the branch leads to it.
        ASSERT_EQ(w->treeMenuFor(w->startScreenBranch), MainWindow::StartScreenMenu);
        QMenu menu;
        w->fillTreeMenu(&menu, MainWindow::StartScreenMenu);
        ASSERT_EQ(menu.actions().size(), 1);
        QAction *entry = menu.actions().first();
        EXPECT_EQ(entry->text(), u(c.entry));
        EXPECT_TRUE(entry->isEnabled());
        titles.clear();
        // With no script the triggered command opens the dialog, has its title noted and is
        // rejected, so the project stays as the row set it.
        script = nullptr;
        entry->trigger();
        EXPECT_EQ(titles, QStringList{u(c.entry)}) << "the dialog is titled as the entry";
    }
    // The flag is global and the last row leaves it set. If an assertion ends the loop early,
    // TearDown resets it.
    g_bEnglish = 0;
}

// The dialog on its own, its texts in both languages and the file dialog played by the user.
TEST_F(StartScreenTest, DialogLoadsTheProjectAndStoresOnlyOnOk)
{
    // The window holds this dialog before the command has run for the first time, and the same
    // object serves later openings. This is why its fields can outlast a closing.
    MidifyLogo *dlg = w->startLogoDialog;
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->parent(), w);
    EXPECT_EQ(dlg->size(), QSize(543, 296));
    // Equal limits make the size fixed.
    EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize());
    EXPECT_EQ(dlg->ui->spinBox->minimum(), 0);
    EXPECT_EQ(dlg->ui->spinBox->maximum(), 99);
    EXPECT_TRUE(dlg->ui->newscreen_picture_lineedit->isReadOnly());

    SysParameter *s = w->m_pSysParameter;
    s->startLogoEnabled = true;
    s->startLogoPicture = picture;
    s->startLogoTime = 5;
    emit w->ModifyLogoScreenDlg();
    EXPECT_TRUE(dlg->ui->radioButton->isChecked());
    EXPECT_EQ(dlg->ui->newscreen_picture_lineedit->text(), picture);
    EXPECT_EQ(dlg->ui->spinBox->value(), 5);
    // Must hold before first() is called below, which needs a list that is not empty.
    ASSERT_EQ(dlg->m_preview->items().size(), 1);
    // The cast gives null for a graphics item of another type.
    auto *shown = qgraphicsitem_cast<QGraphicsPixmapItem *>(dlg->m_preview->items().first());
    ASSERT_NE(shown, nullptr);
    // Measures the pixmap itself, so a scale set on the graphics item would not count.
    EXPECT_EQ(shown->pixmap().size(), QSize(200, 130));
    EXPECT_EQ(shown->pos(), QPointF(0, 0));
    for (QWidget *control : {static_cast<QWidget *>(dlg->ui->newscreen_picture_pushButton),
                             static_cast<QWidget *>(dlg->ui->newscreen_picture_lineedit),
                             static_cast<QWidget *>(dlg->ui->spinBox)})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();

    // "No StartScreen" then OK: only the flag changes.
    clickRadio(dlg->ui->radioButton_2);
    // The preview goes and the fields are disabled as soon as the radio button changes, before OK.
    EXPECT_TRUE(dlg->m_preview->items().isEmpty());
    EXPECT_FALSE(dlg->ui->spinBox->isEnabled());
    // setValue works on a disabled spin box too. The 8 differs from the stored 5, so the check
    // after OK can tell that the delay was not stored.
    dlg->ui->spinBox->setValue(8);
    QTest::mouseClick(dlg->ui->pushButton_sure, Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_FALSE(s->startLogoEnabled);
    EXPECT_EQ(s->startLogoPicture, picture);
    EXPECT_EQ(s->startLogoTime, 5);

    // Opening again for a project without a start picture: greyed out, no preview, the fields
    // as the last opening left them.
    emit w->ModifyLogoScreenDlg();
    EXPECT_TRUE(dlg->ui->radioButton_2->isChecked());
    EXPECT_FALSE(dlg->ui->radioButton->isChecked());
    EXPECT_TRUE(dlg->m_preview->items().isEmpty());
    EXPECT_FALSE(dlg->ui->newscreen_picture_pushButton->isEnabled());
    EXPECT_FALSE(dlg->ui->newscreen_picture_lineedit->isEnabled());
    EXPECT_EQ(dlg->ui->newscreen_picture_lineedit->text(), picture);
    // The 8 is still the value typed before; the project holds 5, so loading a project without a
    // start picture does not overwrite the fields.
    EXPECT_EQ(dlg->ui->spinBox->value(), 8);

    // "Need StartScreen" previews the stored picture and OK stores the shown path and delay.
    clickRadio(dlg->ui->radioButton);
    EXPECT_EQ(dlg->m_preview->items().size(), 1);
    EXPECT_TRUE(dlg->ui->spinBox->isEnabled());
    QTest::mouseClick(dlg->ui->pushButton_sure, Qt::LeftButton);
    EXPECT_TRUE(s->startLogoEnabled);
    // The same 8 that OK did not store with "No StartScreen" is stored now.
    EXPECT_EQ(s->startLogoTime, 8);
}

TEST_F(StartScreenTest, PictureButtonTakesOnlyAFileThatLoads)
{
    MidifyLogo *dlg = w->startLogoDialog;
    w->m_pSysParameter->startLogoEnabled = true;
    w->m_pSysParameter->startLogoPicture = picture;
    struct Case {
        const char *name;
        QString choice; // empty: the file dialog is cancelled
        // Whether the path field takes the choice.
        bool taken;
    } const cases[] = {
        {"cancelled", QString(), false},
        {"no picture", notPicture, false},
        {"a picture", picture, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        emit w->ModifyLogoScreenDlg();
        // The opening has just put the stored picture into the field, which is also the choice of
        // the last row. With another path in its place, a field that took the choice differs from
        // one left alone.
        dlg->ui->newscreen_picture_lineedit->setText(QStringLiteral("/before.png"));
        QString caption;
        QString folder;
        // The file dialog runs modally: play the user's part once it is up.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Null or another widget while the file dialog is not up yet; the next tick tries
            // again.
            auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!files)
                return;
            // Stopped before the dialog is answered, so a further tick cannot answer it twice.
            poll.stop();
            caption = files->windowTitle();
            folder = files->directory().absolutePath();
            if (c.choice.isEmpty()) {
                files->reject();
            } else {
                // The user types the file's full name and presses Open.
                auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                // The object name belongs to the line edit of Qt's own file dialog; a native
                // dialog has no such child.
                ASSERT_NE(name, nullptr);
                name->setText(c.choice);
                // accept is protected in QFileDialog, so it is called by name through the
                // meta-object.
                QMetaObject::invokeMethod(files, "accept");
            }
        });
        // Must start before the click, which does not return until the file dialog has closed; the
        // ticks arrive through the event loop the dialog runs.
        poll.start(20);
        QTest::mouseClick(dlg->ui->newscreen_picture_pushButton, Qt::LeftButton);
        EXPECT_EQ(caption, u("打开文件"));
        // The file dialog starts in Extern although the field names a path elsewhere.
        EXPECT_EQ(folder, QDir::current().absoluteFilePath(QStringLiteral("Extern")));
        EXPECT_EQ(dlg->ui->newscreen_picture_lineedit->text(), c.taken ? picture : QStringLiteral("/before.png"));
        EXPECT_EQ(dlg->m_preview->items().size(), c.taken ? 1 : 0);
        EXPECT_EQ(w->m_pSysParameter->startLogoPicture, picture) << "nothing is stored before OK";
    }
}

TEST_F(StartScreenTest, FormTextsFollowTheInterfaceLanguage)
{
    MidifyLogo *dlg = w->startLogoDialog;
    // Reads the texts afresh at each call, so one helper serves before and after a change of
    // language.
    const auto textsOf = [dlg] {
        const Ui_MidifyLogo *f = dlg->ui;
        return QStringList{dlg->windowTitle(), f->radioButton_2->text(), f->radioButton->text(), f->label->text(),
                           f->label_2->text(),  f->label_3->text(),      f->pushButton_sure->text(),
                           f->pushButton_cancel->text(), f->pushButton_help->text()};
    };
    LanguageSwitcher().applyEnglish();
    // The title here is the form's own "MidifyLogo". The command gives the dialog another one when
    // it opens it, as the titles below show.
    EXPECT_EQ(textsOf(), (QStringList{"MidifyLogo", "No StartScreen", "Need StartScreen", "StartTime:", "Sec",
                                      "Picture Position:", "Ok", "Cancel", "Help"}));
    script = nullptr;
    titles.clear();
    w->tree_modifylogoscreen();
    EXPECT_EQ(titles, QStringList{"Add StartScreen"});
    LanguageSwitcher().applyChinese();
    // The command has changed the title, so a known wrong one is set to show that the
    // retranslation writes the title as well as the controls.
    dlg->setWindowTitle(QStringLiteral("x"));
    retranslateMidifyLogo(dlg);
    EXPECT_EQ(textsOf(), (QStringList{u("Dialog"), u("不需要启动画面"), u("需要启动画面"), u("启动时间:"), u("秒"),
                                      u("图片位置:"), u("确定"), u("取消"), u("帮助")}));
}

} // namespace
