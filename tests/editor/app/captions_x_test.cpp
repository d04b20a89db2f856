// Captions that a dialog's code changes once the dialog shows, met in English as a person meets
// them: an X server of the test's own with a window manager, every click and key a real input
// event sent through the server (xdotool). The list a choice brings up, the message a typed name
// gets, the entries a chosen function fills in: each reads whole once it is there, and a dialog
// fixed at its size that widens for a message is widened on the screen too, where the window
// manager has the last word on a window's size.
#include "../../support/keysdelivered.h"
#include "../../support/ownxserver.h"
#include "../../support/programfolder.h"
#include "../../support/realinput.h"
#include "../projectfile/projectfixture.h"
#include "addlib.h"
#include "cuttexts.h"
#include "fontsubstitution.h"
#include "language.h"
#include "languageswitcher.h"
#include "mainwindow.h"
#include "marcousedisplay.h"
#include "newmacro.h"
#include "projectinfo.h"
#include "switchdlg.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

const char *const kOnXFlag = "TVN_CAPTIONS_ON_X";

TEST(CaptionsOnX, CaptionsChangedOnceADialogShowsReadWholeUnderAWindowManager)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("CaptionsRealInput.*"));
}

class CaptionsRealInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        copyProgramData(QStringLiteral(TVN_BIN_DIR), dir.path());
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        installFontSubstitutions();
        LanguageSwitcher().applyEnglish();
        window = std::make_unique<MainWindow>();
        window->resetProject();
        window->m_pSysParameter->model.modelName = QStringLiteral("EK070A");
        window->m_pNewProjectInfo->projectFolder = dir.path() + QLatin1Char('/');
        window->m_pNewProjectInfo->projectName = QStringLiteral("a.xdh");
        window->m_bNoProject = false;
        window->m_bProjectOpen = true;
        TvnDrawScene *screen = makeScene(0, QStringLiteral("Main"), false);
        screen->setParent(window.get());
        window->m_sceneList = {screen};
    }
    void TearDown() override
    {
        window.reset();
        LanguageSwitcher().applyChinese();
        QDir::setCurrent(oldDir);
    }

    // Waits until the dialog shows every caption whole, as it must once the input has arrived and
    // the window manager has given the window its size; the cuts it still shows when it does not.
    static QStringList cutOnceSettled(QWidget *dialog)
    {
        (void)QTest::qWaitFor([dialog] { return CutTexts::cutNow(dialog, CutTexts::Covers::Counted).isEmpty(); }, 10000);
        return CutTexts::cutNow(dialog, CutTexts::Covers::Counted);
    }

    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<MainWindow> window;
};

#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, CaptionsRealInput, name)

// The click on "Display Assign Screen" brings up the list of screens beside the caption, which
// moves aside for it instead of running on under it.
REAL_INPUT_TEST(TheListOfScreensStandsBesideTheChoiceThatShowsIt)
{
    MarcoUseDisplay table(window.get());
    ASSERT_TRUE(RealInput::showActive(&table));
    auto *one = table.findChild<QAbstractButton *>(QStringLiteral("m_radio2"));
    auto *screens = table.findChild<QComboBox *>(QStringLiteral("m_sheetcmb"));
    ASSERT_TRUE(one && screens);
    ASSERT_EQ(one->text(), QStringLiteral("Display Assign Screen"));
    ASSERT_TRUE(RealInput::clickAt(one, QPoint(8, one->height() / 2)));
    ASSERT_TRUE(keysDelivered());
    ASSERT_TRUE(QTest::qWaitFor([screens] { return screens->isVisible(); }, 10000));
    EXPECT_TRUE(one->isChecked());
    const QStringList cut = cutOnceSettled(&table);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    EXPECT_LT(one->geometry().right(), screens->x());
}

// A name typed and taken back gets the rule for names, an existing name the reason it is
// refused: each whole, in a dialog the window manager has widened for it.
REAL_INPUT_TEST(TheNameDialogsReasonsReadWholeAsTheNameIsTyped)
{
    window->m_macroLibs = {makeNewMacro(QStringLiteral("ABCDEFGHIJKLMNOPQRSTU"), true)};
    AddLib dialog(window->m_macroLibs, window.get());
    dialog.setWindowTitle(QStringLiteral("Add macros"));
    ASSERT_TRUE(RealInput::showActive(&dialog));
    const int given = dialog.width();
    ASSERT_TRUE(keysReach(dialog.m_lineEdit));
    ASSERT_TRUE(RealInput::typeText(QStringLiteral("a")) && RealInput::key("BackSpace") && keysDelivered());
    EXPECT_EQ(dialog.message(), QStringLiteral("Name can only be in English characters, numbers, underscores"));
    QStringList cut = cutOnceSettled(&dialog);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(dialog.width(), given);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "the dialog stays fixed at its size";
    EXPECT_EQ(dialog.windowHandle()->width(), dialog.width()) << "the window on the screen is as wide";

    ASSERT_TRUE(RealInput::typeText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTU")) && RealInput::key("Return")
                && keysDelivered());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.message(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUAlready exists"));
    cut = cutOnceSettled(&dialog);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    dialog.reject();
}

// The function switch's type list, filled as the function is chosen from the list with the
// keyboard, shows the longest of the alarm operations whole.
REAL_INPUT_TEST(TheTypeListOfAChosenFunctionShowsItsEntriesWhole)
{
    SwitchDlg dialog(nullptr, window.get());
    ASSERT_TRUE(RealInput::showActive(&dialog));
    auto *function = dialog.findChild<QAbstractButton *>(QStringLiteral("radio_function"));
    ASSERT_NE(function, nullptr);
    ASSERT_TRUE(RealInput::clickAt(function, QPoint(8, function->height() / 2)) && keysDelivered());
    QComboBox *functions = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        functions = dialog.findChild<QComboBox *>(QStringLiteral("combo_Funciton"));
        return functions && functions->isVisible();
    }, 10000));
    auto *types = dialog.findChild<QComboBox *>(QStringLiteral("combo_Type"));
    ASSERT_NE(types, nullptr);
    // The list takes the keys once it has the focus: down to "Alarm Operation", the twelfth.
    ASSERT_TRUE(RealInput::clickOn(functions) && keysDelivered());
    ASSERT_TRUE(QTest::qWaitFor([functions] { return functions->view()->isVisible(); }, 10000));
    for (int n = 0; n < 11; ++n)
        ASSERT_TRUE(RealInput::key("Down"));
    ASSERT_TRUE(RealInput::key("Return") && keysDelivered());
    ASSERT_EQ(functions->currentText(), QStringLiteral("Alarm Operation"));
    ASSERT_EQ(types->count(), 14);
    EXPECT_TRUE(types->isEnabled());
    const QStringList cut = cutOnceSettled(&dialog);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(types->width(), TextWidth::shownNeed(types));
    dialog.reject();
}

} // namespace
