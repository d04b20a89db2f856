// The system settings dialog opened from the project tree: what it shows of the project, what
// OK writes back and what it refuses.
#include "settingsfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include "modelparam.h"

namespace {

using SystemSettings = SettingsFixture;

TEST_F(SystemSettings, OkOnAnUntouchedDialogStoresTheScreensItShowsAndChangesNothingElse)
{
    // A usbInParams of -1 leaves the parameter map as it is. Only the last row adds an entry, for
    // a model name that does not itself begin with its series.
    struct Case { const char *what; const char *model; int mode; int usbInParams; };
    const Case cases[] = {
        {"a catalogue model", "ULK070", 1, -1},
        {"a vertical catalogue model", "QRA043", 2, -1},
        {"a model the catalogue lacks", "XYZ999", 1, -1},
        {"a model of the ULK series missing from the ULK list", "PANEL7", 2, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Mode 2 is vertical, so width and height change places: 480 by 800 where mode 1 has 800
        // by 480.
        openWindow(0, QString::fromLatin1(c.model), c.mode, c.mode == 2 ? 480 : 800, c.mode == 2 ? 800 : 480);
        if (c.usbInParams >= 0) {
            ModelParam p;
            p.USB = c.usbInParams;
            window->m_modelParamMap.insert(QString::fromLatin1(c.model), p);
        }
        TvnDrawScene *screen = addScene(0, QStringLiteral("Main"), 800, 480);
        // A marker for unwanted rescaling. If OK treated the untouched model or mode as changed
        // and adapted the screens to it, the rectangle would leave 400, 240.
        auto *rect = new QGraphicsRectItem(0, 0, 100, 50);
        rect->setPos(400, 240);
        screen->addItem(rect);
        // The screen names are left as a new project has them (none): the lists show the
        // first screen, and OK stores what they show.
        ASSERT_TRUE(window->m_pProjectSysData->sFirstScene.isEmpty());
        ASSERT_TRUE(window->m_pProjectSysData->sScreensaver.isEmpty());
        const SysParameter sysBefore = *window->m_pSysParameter;
        // The expected record is a copy of the current one with just the two screen names
        // replaced. Comparing whole records later also covers the fields this test does not name.
        ProjectSysData dataAfter = *window->m_pProjectSysData;
        dataAfter.sFirstScene = QStringLiteral("Main");
        dataAfter.sScreensaver = QStringLiteral("Main");
        QString shownModel, shownFirst, shownSaver;
        // The callback only reads, so the OK that follows is an untouched one. The texts are
        // copied out because the widgets belong to the dialog.
        ASSERT_EQ(openEntry(window->tree_sys_param, [&](QDialog *d) {
                      shownModel = child<QComboBox>(d, "comboBox")->currentText();
                      shownFirst = child<QComboBox>(d, "sFirstScene")->currentText();
                      shownSaver = child<QComboBox>(d, "sScreensaver")->currentText();
                  }),
                  QDialog::Accepted);
        EXPECT_EQ(shownModel, QString::fromLatin1(c.model));
        EXPECT_EQ(shownFirst, QStringLiteral("Main"));
        EXPECT_EQ(shownSaver, QStringLiteral("Main"));
        EXPECT_TRUE(*window->m_pSysParameter == sysBefore);
        EXPECT_EQ(window->m_pProjectSysData->sFirstScene, QStringLiteral("Main"));
        EXPECT_EQ(window->m_pProjectSysData->sScreensaver, QStringLiteral("Main"));
        EXPECT_TRUE(*window->m_pProjectSysData == dataAfter);
        EXPECT_EQ(rect->pos(), QPointF(400, 240));
        // openEntry() had set the flag to true, so it was cleared while the dialog was handled.
        EXPECT_FALSE(window->m_bSaved) << "the project is marked modified";
    }
}

TEST_F(SystemSettings, ASeriesWithoutTheDefaultEntryLeavesNoModelAndOkKeepsTheStoredOne)
{
    // Starts on a ULK model, so that switching the series leaves the stored model without a place
    // in the new list.
    openWindow(0, QStringLiteral("ULK070"), 1, 800, 480);
    TvnDrawScene *screen = addScene(0, QStringLiteral("Main"), 800, 480);
    auto *rect = new QGraphicsRectItem(0, 0, 100, 50);
    rect->setPos(400, 240);
    screen->addItem(rect);
    const ModelSetup before = window->m_pSysParameter->model;
    // Starts with a text the box cannot show. An empty string afterwards proves that the callback
    // ran and that the box really was empty.
    QString shown = QStringLiteral("unset");
    QString named;
    openEntry(window->tree_sys_param, [&](QDialog *d) {
        // Index 1 is the QRA series, whose list holds two models.
        child<QComboBox>(d, "comboBox_HMISeries")->setCurrentIndex(1);
        auto *models = child<QComboBox>(d, "comboBox");
        shown = models->currentText();
        // What the empty box shows: the model OK keeps.
        named = models->currentIndex() < 0 ? models->placeholderText() : QString();
    });
    EXPECT_EQ(shown, QString()) << "two QRA models and no third entry to fall back on";
    EXPECT_EQ(named, QStringLiteral("ULK070"));
    // OK was pressed with no model selected, so the stored setup has to survive whole, and the
    // rectangle shows that the screen was not rescaled either.
    EXPECT_TRUE(window->m_pSysParameter->model == before);
    EXPECT_EQ(rect->pos(), QPointF(400, 240));
}

TEST_F(SystemSettings, SeriesAndDisplayModesFollowTheModel)
{
    // modes is the number of entries in the mode list, and storedMode is the orientation after OK.
    // The EK row shows why they are separate: mode 3 does not exist in a list of two, so the
    // dialog shows the first entry, and OK stores 1 in place of 3. The ULK series has four modes
    // and keeps 3 and 4 as they are.
    struct Case { const char *model; int mode; int english; const char *series; int modes; const char *shownMode; int storedMode; };
    const Case cases[] = {
        {"ULK070", 4, 0, "ULK", 4, "垂直旋转180", 4},
        {"ULK070", 4, 1, "ULK", 4, "Vertical Rotary 180", 4},
        {"ULK043", 3, 0, "ULK", 4, "水平旋转180", 3},
        {"EK070A", 3, 0, "EK", 2, "水平", 1},
        {"QRA070", 2, 0, "QRA", 2, "垂直", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " mode " + std::to_string(c.mode));
        openWindow(c.english, QString::fromLatin1(c.model), c.mode);
        QString series, shownMode;
        int modes = 0;
        // Closed with OK, since the stored mode is part of what is checked.
        openEntry(window->tree_sys_param, [&](QDialog *d) {
            series = child<QComboBox>(d, "comboBox_HMISeries")->currentText();
            auto *mode = child<QComboBox>(d, "nDisplayMode");
            modes = mode->count();
            shownMode = mode->currentText();
        });
        EXPECT_EQ(series, QString::fromLatin1(c.series));
        EXPECT_EQ(modes, c.modes);
        EXPECT_EQ(shownMode, QString::fromUtf8(c.shownMode));
        EXPECT_EQ(window->m_pSysParameter->model.orientation, c.storedMode);
    }
}

TEST_F(SystemSettings, SwitchingSeriesListsItsModelsAndBringsTheStoredModeBack)
{
    // Mode 4 exists only in the list of four, so it cannot stay selected while a series with two
    // modes is chosen.
    openWindow(0, QStringLiteral("ULK070"), 4, 480, 800);
    QStringList qraModels, ekModes;
    int ulkModes = 0;
    QString backMode;
    openEntry(window->tree_sys_param, [&](QDialog *d) {
        auto *series = child<QComboBox>(d, "comboBox_HMISeries");
        auto *mode = child<QComboBox>(d, "nDisplayMode");
        // The series are addressed by position: 0 is EK, 1 is QRA and 2 is ULK. The way back to
        // ULK comes last, after the two-entry list has replaced the modes, so the stored mode 4
        // must have been kept apart from the list's selection.
        series->setCurrentIndex(1);
        qraModels = comboItems(child<QComboBox>(d, "comboBox"));
        series->setCurrentIndex(0);
        ekModes = comboItems(mode);
        series->setCurrentIndex(2);
        ulkModes = mode->count();
        backMode = mode->currentText();
    }, false);
    EXPECT_EQ(qraModels, (QStringList{QStringLiteral("QRA043"), QStringLiteral("QRA070")}));
    EXPECT_EQ(ekModes, (QStringList{QStringLiteral("水平"), QStringLiteral("垂直")}));
    EXPECT_EQ(ulkModes, 4);
    EXPECT_EQ(backMode, QStringLiteral("垂直旋转180"));
}

TEST_F(SystemSettings, VersionNoteTestsTheStoredModelWithThreeNamesAndAChosenOneWithSix)
{
    // The expected note on opening, before anything is chosen. An empty text goes with the plain
    // grey, as for MV070B, which gets a note only when it is chosen by hand further down.
    struct Case { const char *model; int english; const char *openText; QColor openColour; };
    const Case cases[] = {
        {"QRA070", 0, "7寸8M版本", QColor(85, 255, 255)},
        {"QRA070", 1, "Version:7inch 8M", QColor(85, 255, 255)},
        {"ULK050K", 0, "5寸32M高清版本", QColor(0, 255, 127)},
        {"EK070A", 0, "", QColor(240, 240, 240)},
        {"MV070B", 0, "", QColor(240, 240, 240)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        openWindow(c.english, QString::fromLatin1(c.model));
        QString text;
        QColor colour;
        openEntry(window->tree_sys_param, [&](QDialog *d) {
            auto *label = child<QLabel>(d, "label_prompt");
            text = label->text();
            // A palette holds a separate colour for each group. Naming the group keeps the result
            // independent of whether the window happens to be active.
            colour = label->palette().color(QPalette::Inactive, QPalette::Window);
        }, false);
        EXPECT_EQ(text, QString::fromUtf8(c.openText));
        EXPECT_EQ(colour, c.openColour);
    }
    // The model the catalogue lacks stays listed; chosen again it is tested with six names.
    openWindow(0, QStringLiteral("MV070B"));
    QString chosenText;
    QColor chosenColour;
    openEntry(window->tree_sys_param, [&](QDialog *d) {
        auto *models = child<QComboBox>(d, "comboBox");
        const int own = models->findText(QStringLiteral("MV070B"));
        // A failed assertion leaves only the callback. The texts then stay empty, and the
        // comparisons after it fail as well.
        ASSERT_GE(own, 0);
        // Selecting the index that is already current sends no change signal, so the selection
        // first moves away, to 1 if the model is at 0 and otherwise to 0, and then comes back.
        models->setCurrentIndex(own == 0 ? 1 : 0);
        models->setCurrentIndex(own);
        auto *label = child<QLabel>(d, "label_prompt");
        chosenText = label->text();
        chosenColour = label->palette().color(QPalette::Active, QPalette::Window);
    }, false);
    EXPECT_EQ(chosenText, QStringLiteral("7寸8M版本"));
    EXPECT_EQ(chosenColour, QColor(85, 255, 255));
}

TEST_F(SystemSettings, PasswordFieldsTakeAtMostTwentyOneDigitsAndMaskThem)
{
    QString typed, lettered;
    bool masked = true;
    openEntry(window->tree_sys_param, [&](QDialog *d) {
        // The byte array made by toLatin1() is a temporary that lives until the end of the full
        // statement, so its pointer may be used in the call but must not be stored.
        for (int i = 1; i <= 8; ++i)
            masked = masked && child<QLineEdit>(d, QStringLiteral("sUser%1PWD").arg(i).toLatin1().constData())->echoMode() == QLineEdit::Password;
        auto *level1 = child<QLineEdit>(d, "sUser1PWD");
        level1->clear();
        // Typed key by key, because setText() does not consult a validator. Of the 22 digits sent,
        // the last is dropped.
        QTest::keyClicks(level1, QStringLiteral("1234567890123456789012"));
        typed = level1->text();
        child<QCheckBox>(d, "bHighLevelPWD")->setChecked(true);
        auto *high = child<QLineEdit>(d, "sHighLevelPWD");
        // The letter is dropped on its own and typing goes on after it, so "12a3" gives "123".
        // That is also a valid password, so the OK that follows is accepted.
        QTest::keyClicks(high, QStringLiteral("12a3"));
        lettered = high->text();
    });
    EXPECT_TRUE(masked);
    EXPECT_EQ(typed, QStringLiteral("123456789012345678901"));
    EXPECT_EQ(lettered, QStringLiteral("123"));
    // The fields count from 1 and the list from 0, so level 1 is stored at index 0.
    EXPECT_EQ(window->m_pProjectSysData->sUserPasswords.value(0), QStringLiteral("123456789012345678901"));
}

TEST_F(SystemSettings, OkWritesEveryFieldAndOnlyTheEightLevelsOfALongerPasswordList)
{
    // Two entries more than the dialog has fields. Indexes 8 and 9 must come through the OK
    // unchanged, which would fail if the dialog rebuilt the list from its eight fields.
    window->m_pProjectSysData->sUserPasswords.resize(10);
    window->m_pProjectSysData->sUserPasswords[8] = QStringLiteral("kept9");
    window->m_pProjectSysData->sUserPasswords[9] = QStringLiteral("kept10");
    addScene(0, QStringLiteral("Main"), 800, 480);
    addScene(0, QStringLiteral("Second"), 800, 480);
    openEntry(window->tree_sys_param, [&](QDialog *d) {
        // Gives each level its own value, from 11 for the first to 88 for the eighth, so that
        // swapped levels would be noticed.
        for (int i = 1; i <= 8; ++i)
            child<QLineEdit>(d, QStringLiteral("sUser%1PWD").arg(i).toLatin1().constData())->setText(QString::number(i * 11));
        child<QSpinBox>(d, "nDefautUser")->setValue(5);
        child<QSpinBox>(d, "nScreensaver")->setValue(30);
        child<QSpinBox>(d, "nFlickFqc")->setValue(7);
        child<QCheckBox>(d, "bAlarmVoice")->setChecked(true);
        child<QCheckBox>(d, "bTouchVoice")->setChecked(false);
        child<QCheckBox>(d, "bScreensaver")->setChecked(true);
        // Index 1 is "Second". The first entry would prove little, because the lists show it
        // anyway when no name is stored.
        child<QComboBox>(d, "sScreensaver")->setCurrentIndex(1);
        child<QComboBox>(d, "sFirstScene")->setCurrentIndex(1);
        child<QCheckBox>(d, "bHighLevelPWD")->setChecked(true);
        child<QLineEdit>(d, "sHighLevelPWD")->setText(QStringLiteral("999"));
        child<QCheckBox>(d, "bOperate")->setChecked(true);
        child<QCheckBox>(d, "bNeedUpLoad")->setChecked(true);
        child<QCheckBox>(d, "bUploadPWD")->setChecked(true);
        child<QLineEdit>(d, "sUploadPWD")->setText(QStringLiteral("up"));
    });
    const ProjectSysData &p = *window->m_pProjectSysData;
    EXPECT_EQ(p.sUserPasswords, (QVector<QString>{"11", "22", "33", "44", "55", "66", "77", "88", "kept9", "kept10"}));
    EXPECT_EQ(p.nDefautUser, 5);
    EXPECT_EQ(p.nScreensaver, 30);
    EXPECT_EQ(p.nFlickFqc, 7);
    EXPECT_TRUE(p.bAlarmVoice);
    EXPECT_FALSE(p.bTouchVoice);
    EXPECT_TRUE(p.bScreensaver);
    EXPECT_EQ(p.sScreensaver, QStringLiteral("Second"));
    EXPECT_EQ(p.sFirstScene, QStringLiteral("Second"));
    EXPECT_TRUE(p.bHighLevelPWD && p.bOperate && p.bNeedUpLoad && p.bUploadPWD);
    EXPECT_EQ(p.sHighLevelPWD, QStringLiteral("999"));
    EXPECT_EQ(p.sUploadPWD, QStringLiteral("up"));
}

TEST_F(SystemSettings, ASwitchedOnPasswordLeftEmptyOrOutOfRangeIsRefusedByName)
{
    // Rows that leave out the text get an empty one and test the message for an empty password.
    // The others test the limits: "12345678901" and "4294967296" lie above the largest 32-bit
    // number, the latter by exactly one, and "000" is a zero that is not empty.
    struct Case { const char *check; const char *edit; int english; const char *message; const char *text = ""; };
    const Case cases[] = {
        {"bHighLevelPWD", "sHighLevelPWD", 0, "最高权限密码不能为空！"},
        {"bHighLevelPWD", "sHighLevelPWD", 1, "Supreme Authority Password can not be empty!"},
        // The panel keeps ten bytes of it.
        {"bUploadPWD", "sUploadPWD", 1, "The upload password can hold at most 10 bytes!", "abcdefghijk"},
        // The panel holds the highest-authority password as a 32-bit number, and 0 opens to anyone.
        {"bHighLevelPWD", "sHighLevelPWD", 1,
         "The Supreme Authority Password is not valid: a password must be a number from 1 to 4294967295",
         "12345678901"},
        {"bHighLevelPWD", "sHighLevelPWD", 0, "最高权限密码无效：密码必须是1到4294967295之间的数字", "4294967296"},
        {"bHighLevelPWD", "sHighLevelPWD", 1,
         "The Supreme Authority Password is not valid: a password must be a number from 1 to 4294967295", "000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.check);
        openWindow(c.english);
        // openWindow() does not clear the recorded messages, and the comparison below expects
        // exactly one.
        messages.clear();
        const ProjectSysData before = *window->m_pProjectSysData;
        const int result = openEntry(window->tree_sys_param, [&](QDialog *d) {
            child<QCheckBox>(d, c.check)->setChecked(true);
            // setText() gets past the limits on typing, so it is the check on OK that has to
            // refuse the value.
            child<QLineEdit>(d, c.edit)->setText(QString::fromLatin1(c.text));
            // A valid change next to the refused one. It must not reach the record either, so the
            // dialog has to check everything before it writes anything.
            child<QSpinBox>(d, "nDefautUser")->setValue(4);
        });
        // A dialog's result starts at 0, which is Rejected, so an OK that was refused and left the
        // dialog open reads as Rejected here.
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(*window->m_pProjectSysData == before);
    }
}

// The upload password is taken as typed, an empty one too: the panel is told that an upload
// asks for a password, and the empty text is that password.
TEST_F(SystemSettings, ASwitchedOnUploadPasswordLeftEmptyIsTaken)
{
    for (int english : {0, 1}) {
        SCOPED_TRACE(english);
        openWindow(english);
        messages.clear();
        // Set beforehand so that the empty value at the end proves that OK wrote the field and did
        // not just leave it empty.
        window->m_pProjectSysData->sUploadPWD = QStringLiteral("old");
        const int result = openEntry(window->tree_sys_param, [&](QDialog *d) {
            child<QCheckBox>(d, "bUploadPWD")->setChecked(true);
            child<QLineEdit>(d, "sUploadPWD")->clear();
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(window->m_pProjectSysData->bUploadPWD);
        // In Qt a null string and an empty one compare equal, so either of them passes.
        EXPECT_EQ(window->m_pProjectSysData->sUploadPWD, QString());
    }
}

// The ten bytes the panel keeps of the upload password are counted in the panel's own encoding,
// two bytes a Chinese character: five of them are taken, a sixth is refused.
TEST_F(SystemSettings, AnUploadPasswordOfTenPanelBytesIsTaken)
{
    struct Case { const char *text; int result; };
    // Five characters make 10 bytes and pass, and six make 12 and are refused. The mixed text has
    // only seven characters but 3 + 8 = 11 bytes, so counting characters would wrongly let it
    // through. Counting in UTF-8, at three bytes a character, would refuse the first one.
    const Case cases[] = {{"上载密码十", QDialog::Accepted}, {"上载密码十个", QDialog::Rejected}, {"abc上载密码", QDialog::Rejected}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        openWindow(0);
        messages.clear();
        const int result = openEntry(window->tree_sys_param, [&](QDialog *d) {
            child<QCheckBox>(d, "bUploadPWD")->setChecked(true);
            child<QLineEdit>(d, "sUploadPWD")->setText(QString::fromUtf8(c.text));
        });
        EXPECT_EQ(result, c.result);
        if (c.result == QDialog::Accepted) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(window->m_pProjectSysData->sUploadPWD, QString::fromUtf8(c.text));
        } else {
            // A refusal must come with exactly this one message, so a second box would fail the
            // test too.
            EXPECT_EQ(messages, QStringList{QString::fromUtf8("上载密码最多10个字节！")});
        }
    }
}

TEST_F(SystemSettings, CancelWritesNothingAndMarksTheProjectModified)
{
    // Copies, not references: the records are compared after the dialog has closed, and a
    // reference would compare a record with itself.
    const SysParameter sysBefore = *window->m_pSysParameter;
    const ProjectSysData dataBefore = *window->m_pProjectSysData;
    openEntry(window->tree_sys_param, [&](QDialog *d) {
        // The display mode belongs to the system parameters and the flicker value to the project
        // data, so each of the two records has an edit that Cancel must discard.
        child<QComboBox>(d, "nDisplayMode")->setCurrentIndex(1);
        child<QSpinBox>(d, "nFlickFqc")->setValue(3);
    }, false);
    EXPECT_TRUE(*window->m_pSysParameter == sysBefore);
    EXPECT_TRUE(*window->m_pProjectSysData == dataBefore);
    // openEntry() set the flag to true, so although both records are unchanged, opening the dialog
    // alone marked the project as modified.
    EXPECT_FALSE(window->m_bSaved);
}

} // namespace
