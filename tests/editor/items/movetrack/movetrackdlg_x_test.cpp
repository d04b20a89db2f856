// The movement track dialog on a real window system: an X server of the test's own with a
// window manager, every key and click a real input event. Which button Return presses, where the
// focus starts and where it goes after a refused address are what a user meets only there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "../../../support/keysdelivered.h"
#include "../../../support/ownxserver.h"
#include "../../../support/realinput.h"
#include "dialogharness.h"
#include "languageswitcher.h"
#include "movetrackdlg.h"
#include "movetrackgeneral.h"
#include "movetrackitem.h"
#include "ui_movetrackgeneral.h"

namespace {

const char *const kOnXFlag = "TVN_MOVETRACK_ON_X";

TEST(TrackDialogOnX, RealKeysAndClicksOnTheMovementTrackDialog)
{
    runOnOwnXServer(QStringLiteral("1280x1024"), true, kOnXFlag, QStringLiteral("TrackDialogRealInput.*"));
}

class TrackDialogRealInput : public ::testing::Test
{
protected:
    void SetUp() override { open(false); }
    void TearDown() override
    {
        dialog.reset();
        window.reset();
        LanguageSwitcher().applyChinese();
    }
    // A new track's dialog over a project window, in the interface language asked for.
    void open(bool inEnglish)
    {
        dialog.reset();
        window.reset();
        if (inEnglish)
            LanguageSwitcher().applyEnglish();
        else
            LanguageSwitcher().applyChinese();
        english = inEnglish;
        window = panelProjectWindow();
        dialog = std::make_unique<moveTrackDlg>(nullptr, window.get());
        ui = dialog->m_pGeneral->ui;
    }
    QPushButton *button(const char *name) const { return dialog->findChild<QPushButton *>(QLatin1String(name)); }

    // Notes the next box's title, text and buttons and closes it with a real Return.
    void answerNextBox(QTimer &watch, QStringList &seen)
    {
        RealInput::answerNextBox(watch, [&seen](QMessageBox *box) {
            seen << box->windowTitle() << box->text() << RealInput::buttonTexts(box);
        });
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<moveTrackDlg> dialog;
    Ui_moveTrackGeneral *ui = nullptr;
    bool english = false;
};

// The focus starts on OK, which Return presses; a Return typed into a field presses OK too.
OWN_X_SERVER_TEST(kOnXFlag, TrackDialogRealInput, ReturnPressesOkFromTheFirstFocusAndFromAField)
{
    ASSERT_TRUE(RealInput::showActive(dialog.get()));
    EXPECT_EQ(QApplication::focusWidget(), button("m_okBtn"));
    ASSERT_TRUE(RealInput::clickOn(ui->writeAddr_lineEdit));
    ASSERT_TRUE(QTest::qWaitFor([this] { return ui->writeAddr_lineEdit->hasFocus(); }, 60000));
    ui->writeAddr_lineEdit->selectAll();
    ASSERT_TRUE(RealInput::typeText(QStringLiteral("LW5")));
    ASSERT_TRUE(RealInput::key("Return"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->m_pItem->trackPara().writeAddr.sText, QStringLiteral("LW5"));
    EXPECT_EQ(dialog->m_pItem->trackPara().nMoveDistance, 100);
}

OWN_X_SERVER_TEST(kOnXFlag, TrackDialogRealInput, EscapeClosesWithoutTakingTheItem)
{
    ASSERT_TRUE(RealInput::showActive(dialog.get()));
    ASSERT_TRUE(RealInput::clickOn(ui->moveDistance_spinBox));
    ASSERT_TRUE(RealInput::key("Escape"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->m_pItem->trackPara().nMoveDistance, 0);
}

// A refused address names its field in the interface language, keeps the dialog open and hands
// the focus to the field, so that the next Return tries again.
OWN_X_SERVER_TEST(kOnXFlag, TrackDialogRealInput, ARefusedAddressNamesItsFieldAndTakesTheFocus)
{
  for (bool inEnglish : {false, true}) {
    SCOPED_TRACE(inEnglish ? "English" : "Chinese");
    open(inEnglish);
    ASSERT_TRUE(RealInput::showActive(dialog.get()));
    const QString ok = english ? QStringLiteral("OK") : QString::fromUtf8("确定");
    struct Case {
        QLineEdit *field;
        QString english;
        const char *chinese;
    };
    const Case cases[] = {
        {ui->writeAddr_lineEdit, QStringLiteral("Write address"), "写入地址"},
        {ui->minAddr_lineEdit, QStringLiteral("Minimum address"), "最小值地址"},
        {ui->maxAddr_lineEdit, QStringLiteral("Maximum address"), "最大值地址"},
    };
    ui->range_Combox->setCurrentIndex(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        // The fields before this one hold good addresses; this one is emptied.
        for (QLineEdit *edit : {ui->writeAddr_lineEdit, ui->minAddr_lineEdit, ui->maxAddr_lineEdit})
            edit->setText(QStringLiteral("LW1"));
        c.field->clear();
        ASSERT_TRUE(RealInput::clickOn(ui->moveDistance_spinBox));
        ASSERT_TRUE(QTest::qWaitFor([this] { return ui->moveDistance_spinBox->hasFocus(); }, 60000));
        QTimer watch;
        QStringList seen;
        answerNextBox(watch, seen);
        ASSERT_TRUE(RealInput::key("Return"));
        ASSERT_TRUE(QTest::qWaitFor([&seen] { return !seen.isEmpty(); }, 60000));
        ASSERT_TRUE(keysDelivered());
        ASSERT_EQ(seen.size(), 3);
        EXPECT_EQ(seen.at(0), QStringLiteral("Pelrin HMI"));
        // The field's name, then the reason of the address check.
        const QString label = english ? c.english : QString::fromUtf8(c.chinese);
        EXPECT_TRUE(seen.at(1).startsWith(label)) << seen.at(1).toStdString();
        EXPECT_GT(seen.at(1).size(), label.size());
        EXPECT_EQ(seen.at(2), ok);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), c.field);
    }
  }
}

} // namespace
