// The project languages dialog opened from the project tree, and the cloud settings dialog:
// what they show, what OK publishes and what Cancel leaves.
#include "settingsfixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTranslator>

#include "mainwindowservices.h"
#include "systemdatacompiler.h"
#include "tvn_cloudpropertydlg.h"
#include "tvn_mullanguagedlg.h"

#include "../link/linkdialogtest.h"

namespace {

// The tests open the languages dialog through its tree entry with openEntry(), whose callback
// works on the open dialog; a final false ends it with Cancel instead of OK. The outcome is then
// read where it has to arrive: the project's LanguageSetting record, the model in the system
// parameters, the toolbar's language combo and the compiled SysPara.dat. The record stores the
// number of languages in use less one in m_nCurLan and the zero-based current language in
// m_nCurLanNum, whereas the model holds the plain count. The cloud dialog is built directly on a
// qint32 and writes to it on OK.
class Languages : public SettingsFixture
{
protected:
    // The compiled system parameters: of the whole system-data compile, or of the step that
    // writes the parameters alone; empty when nothing was written.
    QByteArray compiledSysPara(bool wholeSystemData)
    {
        // The result is read from this folder, so it is created before compiling. mkpath also
        // succeeds when the folder exists, which lets a test call the helper once per case.
        QDir(dir.path()).mkpath(QStringLiteral("compile"));
        SystemDataCompiler compiler(g_mainServices, dir.path());
        if (wholeSystemData)
            compiler.compileSystemData();
        else
            compiler.compileSystemParaOnly();
        QFile para(dir.path() + QStringLiteral("/compile/SysPara.dat"));
        // A file that can't be opened gives an empty array, so callers check the size before they
        // index into it.
        return para.open(QIODevice::ReadOnly) ? para.readAll() : QByteArray();
    }
};

// A record as an earlier OK would leave it. inUse is a count and current an index: initialised(4,
// 0) means A to D in use, with A current.
LanguageSetting initialised(int inUse, int current)
{
    LanguageSetting s;
    // With this flag set the dialog keeps the names given here; without it the first opening fills
    // in the defaults.
    s.m_nInit = true;
    // The number of name slots, which stays 6 however many languages are in use.
    s.m_nLanNum = 6;
    s.sLanguageNames = {"A", "B", "C", "D", "E", "F"};
    s.m_nCurLan = inUse - 1;
    s.m_nCurLanNum = current;
    return s;
}

TEST_F(Languages, ANewProjectOpensOnTheSixDefaultsInEitherInterface)
{
    // The first two names are the same in both cases: with the English catalogue installed they
    // still read 中文 and 英语.
    struct Case { int english; QStringList names; };
    const Case cases[] = {
        {0, {"中文", "英语", "德语", "韩语", "日语", "法语"}},
        {1, {"中文", "英语", "German", "Korean", "Japanese", "French"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.english);
        openWindow(c.english);
        QTranslator english;
        if (c.english) {
            // The catalogue has to be installed before the entry is opened, because the default
            // names are made in the interface language at that moment.
            ASSERT_TRUE(english.load(QStringLiteral(":/language/images/language/En.qm")));
            QCoreApplication::installTranslator(&english);
        }
        QStringList counts, current, names;
        // Starts with the value the test rejects, so it also fails if the callback never runs.
        bool secondShown = true;
        openEntry(window->tree_languages, [&](QDialog *d) {
            auto *dlg = static_cast<Tvn_MulLanguageDlg *>(d);
            counts = comboItems(child<QComboBox>(d, "lanComboBox"));
            current = comboItems(child<QComboBox>(d, "curLanComboBox"));
            // isHidden() tells whether the edit itself was hidden; isVisible() would also be false
            // just because a parent isn't shown.
            secondShown = !child<QLineEdit>(d, "lineEdit_2")->isHidden();
            for (const QString &n : dlg->working().sLanguageNames)
                names << n;
        });
        QCoreApplication::removeTranslator(&english);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(counts, (QStringList{"1", "2", "3", "4", "5", "6"}));
        // One language is in use on a new project, so the list of current languages holds the
        // first name alone, although all six slots have names.
        EXPECT_EQ(current, QStringList{c.names[0]});
        EXPECT_FALSE(secondShown);
        EXPECT_EQ(window->m_pSysParameter->model.languageCount, 1);
        EXPECT_EQ(window->m_pSysParameter->model.languageNames, QVector<QString>{c.names[0]});
        EXPECT_EQ(comboItems(window->m_pLanguageCombo), QStringList{c.names[0]});
        EXPECT_TRUE(window->m_pProjectSysData->languages.m_nInit);
    }
}

TEST_F(Languages, OkPublishesTheLanguagesInUseAndKeepsEverySlotsName)
{
    // inUse and newCount are counts from 1, current and newCurrent are indexes from 0.
    struct Case { const char *what; int inUse, current, newCount, newCurrent; };
    const Case cases[] = {
        {"count 4 down to 2", 4, 0, 2, 0},
        {"the third language current", 3, 0, 3, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openWindow(0);
        window->m_pProjectSysData->languages = initialised(c.inUse, c.current);
        openEntry(window->tree_languages, [&](QDialog *d) {
            // The count is set before the current language, because the second combo lists only
            // the languages in use. A count of 2 is index 1.
            child<QComboBox>(d, "lanComboBox")->setCurrentIndex(c.newCount - 1);
            child<QComboBox>(d, "curLanComboBox")->setCurrentIndex(c.newCurrent);
        });
        const LanguageSetting &s = window->m_pProjectSysData->languages;
        EXPECT_EQ(s.m_nCurLan, c.newCount - 1);
        EXPECT_EQ(s.m_nCurLanNum, c.newCurrent);
        // Going down to two languages drops no names: the record keeps all six, and only the
        // model's list is cut to the count.
        EXPECT_EQ(s.sLanguageNames.size(), 6);
        // A reference, so the toolbar change further down can be seen through it.
        const ModelSetup &m = window->m_pSysParameter->model;
        EXPECT_EQ(m.languageCount, c.newCount);
        EXPECT_EQ(m.currentLanguage, c.newCurrent);
        EXPECT_EQ(m.languageNames, QVector<QString>(s.sLanguageNames.begin(), s.sLanguageNames.begin() + c.newCount));
        EXPECT_EQ(window->m_pLanguageCombo->currentText(), s.sLanguageNames[c.newCurrent]);
        EXPECT_TRUE(window->m_bLanguageComboLive);
        // After OK a language chosen in the toolbar is the project's.
        window->m_pLanguageCombo->setCurrentIndex(c.newCount - 1 == c.newCurrent ? 0 : c.newCount - 1);
        // The index chosen above always differs from the current one, otherwise the combo would
        // signal no change: the first case goes from 0 to 1, the second from 2 to 0.
        EXPECT_EQ(m.currentLanguage, window->m_pLanguageCombo->currentIndex());
        // Put back, because the compiled bytes below are compared with newCurrent.
        window->m_pLanguageCombo->setCurrentIndex(c.newCurrent);

        // The compiled system parameters carry the current language and the count.
        const QByteArray b = compiledSysPara(false);
        ASSERT_GE(b.size(), 2168);
        // The words are little-endian, low byte first: current language 2 is 02 00. The cast to
        // quint8 keeps a byte above 127 from turning negative, and << binds tighter than |.
        EXPECT_EQ(quint8(b[2164]) | quint8(b[2165]) << 8, c.newCurrent);
        EXPECT_EQ(quint8(b[2166]) | quint8(b[2167]) << 8, c.newCount);
    }
}

TEST_F(Languages, CancelKeepsTheTypedNamesAndTheFirstOpeningsDefaultsAndLeavesTheRest)
{
    // On purpose: a name is the project's once typed and the first opening's defaults once
    // shown; the count, the current language, the parameters and the selector wait for OK.
    struct Case
    {
        const char *what;
        bool initialised;
        QVector<QString> names; // the record's names after Cancel
    };
    const Case cases[] = {
        {"a rename", true, {"A", "Renamed", "C", "D", "E", "F"}},
        {"the first opening", false, {"中文", "Renamed", "德语", "韩语", "日语", "法语"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openWindow(0);
        if (c.initialised)
            window->m_pProjectSysData->languages = initialised(3, 1);
        // The model, the combo and the live flag get known values by hand, so that anything Cancel
        // changes in them shows up.
        window->m_pSysParameter->model.languageCount = 3;
        window->m_pSysParameter->model.languageNames = {"A", "B", "C"};
        window->m_pLanguageCombo->clear();
        window->m_pLanguageCombo->addItems({"A", "B", "C"});
        window->m_bLanguageComboLive = true;
        // Copies, not references: they have to keep the state from before the dialog.
        const LanguageSetting before = window->m_pProjectSysData->languages;
        const ModelSetup modelBefore = window->m_pSysParameter->model;
        bool freedWhileOpen = true;
        QStringList currentAfterRename;
        openEntry(window->tree_languages, [&](QDialog *d) {
            freedWhileOpen = window->m_bLanguageComboLive;
            // A first opening has one language in use, so the second name would not be in the
            // current list. Index 2 raises the count to 3, which the record of the other case
            // already has.
            if (!c.initialised)
                child<QComboBox>(d, "lanComboBox")->setCurrentIndex(2);
            child<QLineEdit>(d, "lineEdit_2")->setText(QStringLiteral("Renamed"));
            // Read straight after setText(), so the rename must reach the list without the edit
            // losing focus.
            currentAfterRename = comboItems(child<QComboBox>(d, "curLanComboBox"));
        }, false);
        EXPECT_FALSE(freedWhileOpen);
        EXPECT_EQ(currentAfterRename, (QStringList{c.names[0], "Renamed", c.names[2]}));
        const LanguageSetting &after = window->m_pProjectSysData->languages;
        EXPECT_EQ(after.sLanguageNames, c.names);
        EXPECT_TRUE(after.m_nInit);
        EXPECT_EQ(after.m_nLanNum, 6);
        // In the first-opening case the count was raised to 3 in the dialog, and Cancel must not
        // carry that into the record.
        EXPECT_EQ(after.m_nCurLan, before.m_nCurLan);
        EXPECT_EQ(after.m_nCurLanNum, before.m_nCurLanNum);
        EXPECT_TRUE(window->m_pSysParameter->model == modelBefore);
        EXPECT_EQ(comboItems(window->m_pLanguageCombo), (QStringList{"A", "B", "C"}));
        // Even a cancelled dialog leaves the project unsaved, because the typed name is already in
        // the record.
        EXPECT_FALSE(window->m_bSaved);

        // After a Cancel the toolbar selector switches nothing: choosing a language there
        // leaves the project's current language as it was.
        EXPECT_FALSE(window->m_bLanguageComboLive);
        const qint16 shown = window->m_pSysParameter->model.currentLanguage;
        window->m_pLanguageCombo->setCurrentIndex(2);
        EXPECT_EQ(window->m_pSysParameter->model.currentLanguage, shown);

        // The next opening shows the kept names.
        QString second;
        // The flag set by the first opening matters here: the defaults are not filled in again
        // over the typed name.
        openEntry(window->tree_languages, [&](QDialog *d) {
            second = child<QLineEdit>(d, "lineEdit_2")->text();
        }, false);
        EXPECT_EQ(second, QStringLiteral("Renamed"));
    }
}

TEST_F(Languages, ADamagedRecordOpensWithinItsRanges)
{
    // Every number is beyond its range and four names are missing: index 7 would mean eight
    // languages in use, and 12 is no slot at all.
    LanguageSetting damaged;
    damaged.m_nInit = true;
    damaged.m_nLanNum = 9;
    damaged.m_nCurLan = 7;
    damaged.m_nCurLanNum = 12;
    damaged.sLanguageNames = {"A", "B"};
    window->m_pProjectSysData->languages = damaged;
    QStringList counts, current;
    openEntry(window->tree_languages, [&](QDialog *d) {
        counts = comboItems(child<QComboBox>(d, "lanComboBox"));
        current = comboItems(child<QComboBox>(d, "curLanComboBox"));
    });
    EXPECT_EQ(counts, (QStringList{"1", "2", "3", "4", "5", "6"}));
    // The count index 7 comes down to 5, which is six languages, and the missing names are filled
    // up with empty ones, so the list has six entries.
    EXPECT_EQ(current, (QStringList{"A", "B", "", "", "", ""}));
    const LanguageSetting &s = window->m_pProjectSysData->languages;
    EXPECT_EQ(s.m_nLanNum, 6);
    EXPECT_EQ(s.m_nCurLan, 5);
    EXPECT_EQ(s.m_nCurLanNum, 5);
    EXPECT_EQ(s.sLanguageNames.size(), 6);
    // The model gets the corrected count, 5 + 1 = 6.
    EXPECT_EQ(window->m_pSysParameter->model.languageCount, 6);
}

TEST_F(Languages, CloudProtocolIsWrittenOnlyByOk)
{
    // A chosen value of -1 leaves the combo untouched, and ok false ends the dialog with Cancel.
    // The case {2, 5, false, 2} picks 5 and must still end with 2.
    struct Case { int stored; int chosen; bool ok; int expected; };
    const Case cases[] = {{0, 3, true, 3}, {2, 5, false, 2}, {4, -1, true, 4}, {6, 0, true, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        qint32 index = c.stored;
        Tvn_CloudPropertyDlg dialog(window.get(), &index);
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("cloudComboBox"));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->currentIndex(), c.stored);
        if (c.chosen >= 0) {
            // A detour over index 1, so the combo changes more than once before the end; none of
            // these steps may reach index.
            combo->setCurrentIndex(1);
            combo->setCurrentIndex(c.chosen);
        }
        EXPECT_EQ(index, c.stored) << "nothing is written while the dialog is open";
        if (c.ok)
            dialog.accept();
        else
            dialog.reject();
        EXPECT_EQ(index, c.expected);
    }
}

TEST_F(Languages, CloudHelpOpensItsTopicAndLeavesTheDialogOpen)
{
    qint32 index = 2;
    Tvn_CloudPropertyDlg dialog(window.get(), &index);
    // Shown because the check after the click asks isVisible(), which is false for a dialog that
    // was never opened.
    dialog.show();
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    // Created before the click, so that it is there when the help is asked for.
    HelpRecorder recorder;
    buttons->button(QDialogButtonBox::Help)->click();
    // Comparing the whole list also says that the topic was asked for exactly once.
    EXPECT_EQ(recorder.topics, QList<int>{145});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(index, 2);
}

// A fresh project opens on the default protocol; the one chosen with OK is what the compiled
// system parameters carry, in the word after the number of languages.
TEST_F(Languages, TheChosenCloudProtocolReachesTheCompiledParameters)
{
    // A reference to the project's own field: the dialog writes into it, and the compile below
    // works from the same project.
    qint32 &stored = window->m_pProjectSysData->m_nCloudIndex;
    EXPECT_EQ(stored, 0);
    {
        Tvn_CloudPropertyDlg dialog(window.get(), &stored);
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("cloudComboBox"));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->currentText(), QString::fromUtf8("默认"));
        combo->setCurrentIndex(4);
        dialog.accept();
    }
    EXPECT_EQ(stored, 4);
    // Goes through the whole system-data compile, whereas the languages test above runs only the
    // step for the parameters.
    const QByteArray b = compiledSysPara(true);
    // Byte 2169 is the last one read, so the file needs at least 2170 bytes.
    ASSERT_GE(b.size(), 2170);
    EXPECT_EQ(quint8(b[2168]) | quint8(b[2169]) << 8, 4);
}

} // namespace
