// What every item family's property dialog draws, as the main window runs it: a kind or
// operation chosen among radio buttons is drawn as the live choice it is, while a radio button
// that does not apply now looks disabled.
#include "../projectfile/projectfixture.h"
#include "../screens/windowinfolder.h"
#include "itemfamilies.h"
#include "mainwindow.h"
#include "projectsysdata.h"
#include "tvndrawscene.h"
#include "tvndrawtool.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DialogDrawingTest : public WindowInFolder
{
protected:
    void SetUp() override
    {
        WindowInFolder::SetUp();
        g_drawingBusy = false;
        g_currentShapeId = 0;
        openEmptyProject();
        DataLogGroup log;
        log.sHisdatalogName = QStringLiteral("Log");
        HisdatalogData channel;
        channel.sAddrName = QStringLiteral("T1");
        log.channels = {channel};
        w->project_data->dataLogs = {log};
        TvnDrawScene *screen = makeScene(0, QStringLiteral("Main"), false);
        screen->setParent(w);
        w->scenes = {screen};
    }
    void TearDown() override
    {
        WindowInFolder::TearDown();
        g_drawingBusy = false;
        g_currentShapeId = 0;
    }

    // Runs the family's create command and hands its dialog, shown, to `look` before
    // cancelling it; message boxes get OK.
    void inspect(const Family &family, const std::function<void(QDialog *)> &look)
    {
        w->dialog_runner = [&look](QDialog *dialog) {
            if (qobject_cast<QMessageBox *>(dialog))
                return int(QMessageBox::Ok);
            dialog->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
            look(dialog);
            dialog->reject();
            return dialog->result();
        };
        EXPECT_TRUE(QMetaObject::invokeMethod(w, family.command));
        w->dialog_runner = nullptr;
    }

};

// The radio buttons with which a dialog chooses its item's kind or operation: the chosen one
// is disabled, so that it cannot be chosen twice, and each is chosen in turn here.
struct KindChoice {
    const char *command;
    QStringList buttons;
};

const KindChoice kKindChoices[] = {
    {"createbitbtndlg",
     {QStringLiteral("radio_word"), QStringLiteral("radio_scene"), QStringLiteral("radio_function"),
      QStringLiteral("radio_Mstate"), QStringLiteral("radio_indicator"), QStringLiteral("radio_bit")}},
    {"createvalue", {QStringLiteral("m_asciiInputBtn"), QStringLiteral("m_timeInputBtn"), QStringLiteral("m_dateInputBtn")}},
    {"createchart", {QStringLiteral("m_CommonButton_2")}},
};

const KindChoice *kindChoiceOf(const char *command)
{
    for (const KindChoice &choice : kKindChoices)
        if (qstrcmp(choice.command, command) == 0)
            return &choice;
    return nullptr;
}

// How the radio button looks as it is and how it would look enabled, with its group.
std::pair<QImage, QImage> looks(QRadioButton *radio)
{
    const QImage asIs = radio->grab().toImage();
    QWidget *group = radio->parentWidget();
    const bool groupWas = group->isEnabled();
    const bool ownWas = radio->testAttribute(Qt::WA_ForceDisabled);
    group->setEnabled(true);
    radio->setEnabled(true);
    const QImage enabled = radio->grab().toImage();
    radio->setEnabled(!ownWas);
    group->setEnabled(groupWas);
    EXPECT_EQ(radio->grab().toImage(), asIs) << "the look came back";
    return {asIs, enabled};
}

// Every checked, disabled radio button on every page of every dialog: a chosen kind looks as it
// does enabled; any other (a choice that does not apply now, a button of a disabled group)
// looks disabled.
TEST_F(DialogDrawingTest, EveryDialogDrawsItsChosenKindAsALiveChoiceAndWhatDoesNotApplyAsDisabled)
{
    QStringList chosenSeen;
    int othersSeen = 0;
    for (const Family &family : kFamilies) {
        SCOPED_TRACE(family.command);
        const KindChoice *choice = kindChoiceOf(family.command);
        inspect(family, [&](QDialog *dialog) {
            // Each kind chosen in turn, as the user clicks it.
            if (choice) {
                for (const QString &name : choice->buttons) {
                    SCOPED_TRACE(name.toStdString());
                    auto *radio = dialog->findChild<QRadioButton *>(name);
                    ASSERT_TRUE(radio);
                    if (radio->isEnabled())
                        radio->click();
                    ASSERT_TRUE(radio->isChecked());
                    ASSERT_FALSE(radio->isEnabled());
                    const auto [asIs, enabled] = looks(radio);
                    EXPECT_EQ(asIs, enabled) << "the chosen button is drawn disabled";
                    chosenSeen << QString::fromLatin1(family.command) + QLatin1Char(':') + name;
                }
            }
            QList<QTabWidget *> tabs = dialog->findChildren<QTabWidget *>();
            tabs.prepend(nullptr);
            for (QTabWidget *tab : tabs) {
                for (int page = 0; page < (tab ? tab->count() : 1); ++page) {
                    if (tab)
                        tab->setCurrentIndex(page);
                    for (QRadioButton *radio : dialog->findChildren<QRadioButton *>()) {
                        if (!radio->isVisible() || !radio->isChecked() || radio->isEnabled()
                            || (choice && choice->buttons.contains(radio->objectName())))
                            continue;
                        SCOPED_TRACE(radio->objectName().toStdString());
                        const auto [asIs, enabled] = looks(radio);
                        EXPECT_NE(asIs, enabled) << "a button that does not apply looks enabled";
                        ++othersSeen;
                    }
                }
            }
        });
    }
    int expected = 0;
    for (const KindChoice &choice : kKindChoices)
        expected += int(choice.buttons.size());
    EXPECT_EQ(chosenSeen.size(), expected) << chosenSeen.join(' ').toStdString();
    EXPECT_GT(othersSeen, 0);
}

} // namespace
