// The multi-function button dialog on a real window system: an X server of the test's own with
// a window manager, every key and click a real input event. Which button Return presses, what
// Escape does, the double click that unlocks the macro group and the boxes of the operation
// list's limits are what a user meets only there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QAbstractItemView>
#include <QTest>
#include <QTimer>

#include "../../../support/keysdelivered.h"
#include "../../../support/ownxserver.h"
#include "../../../support/realinput.h"
#include "dialogharness.h"
#include "languageswitcher.h"
#include "mfbtndlg.h"
#include "mfbtnitem.h"
#include "tvndrawscene.h"
#include "ui_mfbtndlg.h"

namespace {

const char *const kOnXFlag = "TVN_MFBTN_ON_X";

TEST(MfBtnDialogOnX, RealKeysAndClicksOnTheMultiFunctionButtonDialog)
{
    runOnOwnXServer(QStringLiteral("1280x1024"), true, kOnXFlag, QStringLiteral("MfBtnDialogRealInput.*"));
}

class MfBtnDialogRealInput : public ::testing::Test
{
protected:
    void SetUp() override { open(false); }
    // The dialog goes before the window it reaches, and the next test starts in Chinese.
    void TearDown() override
    {
        dialog = nullptr;
        window = nullptr;
        LanguageSwitcher().applyChinese();
    }
    // A new button's dialog over a project window with a screen and a window, in the
    // interface language asked for.
    void open(bool inEnglish)
    {
        TearDown();
        LanguageSwitcher switcher;
        inEnglish ? switcher.applyEnglish() : switcher.applyChinese();
        window = panelProjectWindow();
        for (int kind : {0, 1}) {
            auto *scene = new TvnDrawScene;
            scene->m_kind = qint8(kind);
            scene->m_sName = kind == 0 ? QStringLiteral("Main") : QStringLiteral("Pop");
            scene->setParent(window.get());
            window->m_sceneList.append(scene);
        }
        dialog = std::make_unique<MFBtnDlg>(nullptr, window.get());
        ui = dialog->ui;
    }
    QPushButton *box(QDialogButtonBox::StandardButton which) const { return ui->buttonBox->button(which); }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MFBtnDlg> dialog;
    Ui_MFBtnDlg *ui = nullptr;
};

// The focus starts on OK, which Return presses; a Return typed into the bit address field
// stores the typed address and presses OK too.
OWN_X_SERVER_TEST(kOnXFlag, MfBtnDialogRealInput, ReturnPressesOkFromTheFirstFocusAndFromAField)
{
    ASSERT_TRUE(RealInput::showActive(dialog.get()));
    EXPECT_EQ(QApplication::focusWidget(), box(QDialogButtonBox::Ok));
    ASSERT_TRUE(RealInput::key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    open(false);
    ASSERT_TRUE(RealInput::showActive(dialog.get()));
    ASSERT_TRUE(RealInput::clickOn(ui->edit_operatingAddr));
    ASSERT_TRUE(QTest::qWaitFor([this] { return ui->edit_operatingAddr->hasFocus(); }, 60000));
    ui->edit_operatingAddr->selectAll();
    ASSERT_TRUE(RealInput::typeText(QStringLiteral("LB7")));
    ASSERT_TRUE(RealInput::key("Return"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(dialog->m_pItem->m_operations.size(), 1);
    EXPECT_EQ(dialog->m_pItem->m_operations[0].bitAddr.sText, QStringLiteral("LB7"));
}

// A bit address that fails its check, left with Tab, gives one box; the edit then shows the
// stored address again and keeps the focus.
OWN_X_SERVER_TEST(kOnXFlag, MfBtnDialogRealInput, ARefusedBitAddressGivesOneBoxAndShowsTheStoredOne)
{
    ASSERT_TRUE(RealInput::showActive(dialog.get()));
    ASSERT_TRUE(RealInput::clickOn(ui->edit_operatingAddr));
    ASSERT_TRUE(QTest::qWaitFor([this] { return ui->edit_operatingAddr->hasFocus(); }, 60000));
    ui->edit_operatingAddr->selectAll();
    ASSERT_TRUE(RealInput::typeText(QStringLiteral("LQ5")));
    QTimer watch;
    QStringList seen;
    RealInput::answerNextBox(watch, [&seen](QMessageBox *b) {
        seen << b->windowTitle() + QLatin1Char('|') + b->text() + QLatin1Char('|') + RealInput::buttonTexts(b);
    });
    ASSERT_TRUE(RealInput::key("Tab"));
    ASSERT_TRUE(QTest::qWaitFor([&seen] { return !seen.isEmpty(); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->isActiveWindow(); }, 60000));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(seen, QStringList(QString::fromUtf8("Pelrin HMI|位地址输入格式错误！|确定")));
    EXPECT_EQ(ui->edit_operatingAddr->text(), QStringLiteral("LB0"));
    EXPECT_TRUE(ui->edit_operatingAddr->hasFocus());
    EXPECT_EQ(dialog->m_operations[0].bitAddr.sText, QStringLiteral("LB0"));
    EXPECT_TRUE(dialog->isVisible());
}

// Escape closes the dialog rejected; what was added stays in the dialog's own list.
OWN_X_SERVER_TEST(kOnXFlag, MfBtnDialogRealInput, EscapeClosesWithoutWritingTheButton)
{
    ASSERT_TRUE(RealInput::showActive(dialog.get()));
    ASSERT_TRUE(RealInput::clickOn(ui->pushButton_bit));
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->m_operations.size() == 2; }, 60000));
    ASSERT_TRUE(RealInput::key("Escape"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, 60000));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(dialog->m_pItem->m_operations.isEmpty());
}

// A real double click beside the locked macro group leaves it locked; one on it unlocks it,
// and a click on its tick box then opens the name list, the name and the write button.
OWN_X_SERVER_TEST(kOnXFlag, MfBtnDialogRealInput, ADoubleClickOnTheLockedMacroGroupUnlocksIt)
{
    ASSERT_TRUE(RealInput::showActive(dialog.get()));
    QGroupBox *group = ui->group_macro;
    ASSERT_FALSE(group->isEnabled());
    auto doubleClick = [](QWidget *w, const QPoint &local) {
        return RealInput::at(w->mapToGlobal(local),
                             {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                              QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("1")});
    };
    // The free room of the page between the list's buttons and the macro group.
    const QPoint beside = ui->layoutWidget->mapTo(ui->tab, QPoint(-10, ui->layoutWidget->height() / 2));
    ASSERT_TRUE(doubleClick(ui->tab, beside));
    ASSERT_TRUE(keysDelivered());
    EXPECT_FALSE(group->isEnabled());
    ASSERT_TRUE(doubleClick(group, QPoint(group->width() - 60, group->height() / 2)));
    ASSERT_TRUE(QTest::qWaitFor([group] { return group->isEnabled(); }, 60000));
    EXPECT_FALSE(group->isChecked());
    EXPECT_FALSE(ui->combo_macroIndex->isEnabled());

    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = group->alignment();
    const QRect tick = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, group);
    ASSERT_TRUE(RealInput::clickAt(group, tick.center()));
    ASSERT_TRUE(QTest::qWaitFor([group] { return group->isChecked(); }, 60000));
    EXPECT_TRUE(ui->combo_macroIndex->isEnabled());
    EXPECT_TRUE(ui->label_5->isEnabled());
    EXPECT_TRUE(ui->btn_new->isEnabled());
}

// The boxes of the list's rules in both languages: the limit and the second user input on an
// add button are about boxes without a title; choosing user input in the word combo while
// another operation has it is a warning titled "警告" (none in English) with one OK button,
// after which the combo and the operation stay on set data.
OWN_X_SERVER_TEST(kOnXFlag, MfBtnDialogRealInput, TheBoxesOfTheListsRules)
{
    for (bool inEnglish : {false, true}) {
        SCOPED_TRACE(inEnglish ? "English" : "Chinese");
        open(inEnglish);
        const QString ok = inEnglish ? QStringLiteral("OK") : QString::fromUtf8("确定");
        const QString second = inEnglish ? QStringLiteral("Can't add second user input operation!")
                                         : QString::fromUtf8("只能添加一项用户输入功能");
        ASSERT_TRUE(RealInput::showActive(dialog.get()));
        ui->comboBox_operateType_2->setCurrentIndex(0);
        ASSERT_TRUE(RealInput::clickOn(ui->pushButton_word));
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->m_operations.size() == 2; }, 60000));
        EXPECT_EQ(dialog->m_operations[1].nWordOper, 1);

        QTimer watch;
        QStringList seen;
        auto note = [&seen](QMessageBox *b) {
            seen << b->windowTitle() + QLatin1Char('|') + b->text() + QLatin1Char('|') + RealInput::buttonTexts(b);
        };
        RealInput::answerNextBox(watch, note);
        ASSERT_TRUE(RealInput::clickOn(ui->pushButton_word));
        ASSERT_TRUE(QTest::qWaitFor([&seen] { return seen.size() == 1; }, 60000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->isActiveWindow(); }, 60000));
        EXPECT_EQ(seen.value(0), QStringLiteral("|") + second + QStringLiteral("|") + ok);
        EXPECT_EQ(dialog->m_operations.size(), 2);
        EXPECT_EQ(ui->comboBox_operateType_2->currentIndex(), 1);

        ASSERT_TRUE(RealInput::clickOn(ui->pushButton_word));
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->m_operations.size() == 3; }, 60000));
        EXPECT_EQ(dialog->m_operations[2].nWordOper, 2);

        // The user picks user input on the shown set-data operation with the keyboard.
        seen.clear();
        QTimer warn;
        RealInput::answerNextBox(warn, note);
        ASSERT_TRUE(RealInput::clickOn(ui->comboBox_operateType_2));
        ASSERT_TRUE(QTest::qWaitFor([this] { return ui->comboBox_operateType_2->view()->isVisible(); }, 60000));
        ASSERT_TRUE(RealInput::key("Up"));
        ASSERT_TRUE(RealInput::key("Return"));
        ASSERT_TRUE(QTest::qWaitFor([&seen] { return seen.size() == 1; }, 60000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->isActiveWindow(); }, 60000));
        EXPECT_EQ(seen.value(0), (inEnglish ? QString() : QString::fromUtf8("警告")) + QLatin1Char('|') + second
                                     + QLatin1Char('|') + ok);
        EXPECT_EQ(ui->comboBox_operateType_2->currentIndex(), 1);
        EXPECT_EQ(dialog->m_operations[2].nWordOper, 2);
        EXPECT_EQ(dialog->m_operations[1].nWordOper, 1);

        // The user input operation itself goes to set data, and its row is renamed.
        ASSERT_TRUE(RealInput::clickAt(ui->listWidget, ui->listWidget->visualItemRect(ui->listWidget->item(1)).center()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return ui->listWidget->currentRow() == 1; }, 60000));
        ASSERT_EQ(ui->comboBox_operateType_2->currentIndex(), 0);
        ASSERT_TRUE(RealInput::clickOn(ui->comboBox_operateType_2));
        ASSERT_TRUE(QTest::qWaitFor([this] { return ui->comboBox_operateType_2->view()->isVisible(); }, 60000));
        ASSERT_TRUE(RealInput::key("Down"));
        ASSERT_TRUE(RealInput::key("Return"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->m_operations[1].nWordOper == 2; }, 60000));
        EXPECT_EQ(ui->listWidget->item(1)->text(), inEnglish ? QStringLiteral("Word Operation-Set Data")
                                                             : QString::fromUtf8("字操作-设置数据"));
        EXPECT_EQ(seen.size(), 1);

        // At eight the coil button's box comes first, with its own English text.
        for (int i = 0; i < 5; ++i)
            ui->pushButton_bit->click();
        ASSERT_EQ(dialog->m_operations.size(), 8);
        seen.clear();
        QTimer limit;
        RealInput::answerNextBox(limit, note);
        ASSERT_TRUE(RealInput::clickOn(ui->pushButton_bit));
        ASSERT_TRUE(QTest::qWaitFor([&seen] { return seen.size() == 1; }, 60000));
        EXPECT_EQ(seen.value(0), QStringLiteral("|")
                                     + (inEnglish ? QStringLiteral("Don't over eight operation  command")
                                                  : QString::fromUtf8("最多只能添加8个操作命令"))
                                     + QStringLiteral("|") + ok);
        EXPECT_EQ(dialog->m_operations.size(), 8);
    }
}

} // namespace
