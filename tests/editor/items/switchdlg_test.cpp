// The switch dialog on a new switch and on a copy of an existing one, driven through its own
// widgets.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "../../support/disabledlook.h"
#include "bitwidget.h"
#include "dialoghost.h"
#include "macrolib.h"
#include "mainwindow.h"
#include "modelparam.h"
#include "sysparameter.h"
#include "switchdlg.h"
#include "switchfake.h"
#include "switchitem.h"
#include "wordwidget.h"

namespace {

// A main window with a project on a panel model whose internal memory the pages check against.
std::unique_ptr<MainWindow> projectWindow()
{
    auto window = std::make_unique<MainWindow>();
    ModelParam model;
    model.addrRange = 9999;
    window->m_modelParamMap.insert(QStringLiteral("TestPanel"), model);
    window->resetProject();
    window->m_pSysParameter->model.modelName = QStringLiteral("TestPanel");
    window->m_pSysParameter->model.languageCount = 1;
    return window;
}

template <typename T>
T *child(QWidget &dialog, const char *name)
{
    T *w = dialog.findChild<T *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// A word switch on LW12 on the screen.
SwitchItem *placedWordSwitch(QGraphicsScene &screen)
{
    auto *source = new SwitchItem;
    source->initDefault();
    screen.addItem(source);
    WordOperation word;
    word.address = internalAddr("LW", 12);
    word.nOperateType = 4;
    word.nDataType = 2;
    word.dConstant = 3;
    source->setWordOperation(word);
    return source;
}

} // namespace

TEST(SwitchDialog, ANewSwitchStartsAsABitSwitchAndBecomesAnIndicatorOnRequest)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    SwitchDlg dialog(nullptr, window.get());
    ASSERT_TRUE(dialog.item());
    EXPECT_EQ(dialog.item()->scene() != nullptr, true);
    auto *bit = child<QRadioButton>(dialog, "radio_bit");
    EXPECT_TRUE(bit->isChecked());
    EXPECT_FALSE(bit->isEnabled());
    EXPECT_TRUE(dialog.findChild<BitWidget *>());
    // A new switch's macro group is open (the project has no compiled macro to offer yet).
    EXPECT_TRUE(child<QGroupBox>(dialog, "groupBox_macro")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(dialog, "radio_Mstate")->isEnabled());
    auto *tabs = child<QTabWidget>(dialog, "tabWidget");
    EXPECT_EQ(tabs->count(), 4);

    child<QRadioButton>(dialog, "radio_indicator")->click();
    EXPECT_FALSE(child<QRadioButton>(dialog, "radio_indicator")->isEnabled());
    EXPECT_TRUE(bit->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(dialog, "radio_Mstate")->isEnabled());
    EXPECT_EQ(tabs->currentIndex(), 1);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.item()->m_nSwitchType, SwitchItem::IndicatorLamp);
}

// The chosen operation's button is disabled, so that it cannot be chosen again, and it is drawn
// as any disabled button is: each operation chosen in turn, as the user clicks it.
TEST(SwitchDialog, TheChosenOperationsButtonIsDrawnDisabled)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    SwitchDlg dialog(nullptr, window.get());
    for (const char *name : {"radio_bit", "radio_word", "radio_scene", "radio_function", "radio_Mstate",
                             "radio_indicator", "radio_bit"}) {
        SCOPED_TRACE(name);
        auto *radio = child<QRadioButton>(dialog, name);
        if (radio->isEnabled())
            radio->click();
        ASSERT_TRUE(radio->isChecked());
        ASSERT_FALSE(radio->isEnabled());
        EXPECT_TRUE(looksDisabled(radio)) << "the chosen button is drawn as an enabled one";
    }
}

// OK on a copy keeps what the dialog does not edit: the macro, and the language and cloud
// fields also while an older project is open.
TEST(SwitchDialog, OkOnAnExistingSwitchKeepsWhatTheDialogDoesNotEdit)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    window->m_nFileVersion = window->m_nOpenedFileVersion = 110;
    QGraphicsScene screen;
    SwitchItem *source = placedWordSwitch(screen);
    source->setExterior(false, {{SwitchStateText()}}, {SwitchStatePicture()});
    MonitorSetting none;
    none.nStateCount = 1;
    source->setMonitor(none);
    source->m_bUseMacro = true;
    source->m_sMacroName = QStringLiteral("NotCompiled");
    source->m_sMacroFunc = QStringLiteral("MACRO_MAIN");
    source->m_bCloudUpload = true;
    MacroLib lib;
    lib.libName = QStringLiteral("NotCompiled");
    lib.isMacro = true;
    window->m_macroLibs.append(lib);

    SwitchDlg dialog(source, window.get());
    ASSERT_TRUE(dialog.item());
    ASSERT_NE(dialog.item(), source);
    EXPECT_TRUE(child<QRadioButton>(dialog, "radio_word")->isChecked());
    auto *page = dialog.findChild<WordWidget *>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->addressText(), "LW12");
    EXPECT_TRUE(child<QCheckBox>(dialog, "check_cloud")->isChecked());
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    SwitchItem *edited = dialog.item();
    EXPECT_EQ(edited->m_nSwitchType, SwitchItem::WordSwitch);
    EXPECT_EQ(edited->m_wordOperation.address.sText, "LW12");
    EXPECT_EQ(edited->m_wordOperation.nOperateType, 4);
    EXPECT_TRUE(edited->m_bUseMacro);
    EXPECT_EQ(edited->m_sMacroName, "NotCompiled");
    EXPECT_TRUE(edited->m_bCloudUpload);
    // The switch on the screen is untouched.
    EXPECT_EQ(source->m_wordOperation.nOperateType, 4);
}

// Changing the operation type unlocks the macro group; a macro edited since its last build is
// listed after the compiled ones and shown chosen, and OK keeps that binding. A choice replaces it.
TEST(SwitchDialog, OkAfterAnOperationChangeKeepsABindingToAMacroThatIsNotCompiledNow)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    QGraphicsScene screen;
    SwitchItem *source = placedWordSwitch(screen);
    source->m_bUseMacro = true;
    source->m_sMacroName = QStringLiteral("Edited");
    source->m_sMacroFunc = QStringLiteral("MACRO_MAIN");
    for (const char *name : {"Edited", "Ready"}) {
        MacroLib lib;
        lib.libName = QString::fromLatin1(name);
        lib.isMacro = true;
        lib.setCompiled(lib.libName == QLatin1String("Ready"));
        window->m_macroLibs.append(lib);
    }

    for (const bool choose : {false, true}) {
        SCOPED_TRACE(choose);
        SwitchDlg dialog(source, window.get());
        auto *macros = child<QComboBox>(dialog, "comboBox_macroIndex");
        EXPECT_EQ(macros->currentText(), QStringLiteral("Edited"));
        EXPECT_EQ(macros->findText(QStringLiteral("Ready")), 0);
        child<QRadioButton>(dialog, "radio_bit")->click();
        ASSERT_TRUE(child<QGroupBox>(dialog, "groupBox_macro")->isEnabled());
        child<QLineEdit>(dialog, "edit_operatingAddr")->setText(QStringLiteral("LB3"));
        if (choose)
            macros->setCurrentIndex(macros->findText(QStringLiteral("Ready")));
        dialog.accept();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        SwitchItem *edited = dialog.item();
        EXPECT_EQ(edited->m_nSwitchType, SwitchItem::BitSwitch);
        EXPECT_TRUE(edited->m_bUseMacro);
        EXPECT_EQ(edited->m_sMacroName, choose ? QStringLiteral("Ready") : QStringLiteral("Edited"));
    }
}

namespace {

// Write Macro as the main window does it, the macro being compiled or not by the time the
// editor closes, with the name dialog and the editor left out.
class MacroWriter : public DialogHost
{
public:
    MacroWriter(MainWindow &window, const char *name, bool compiled)
        : m_window(window), m_name(QString::fromLatin1(name)), m_compiled(compiled)
    {
    }
    bool writeMacroFromDialog(QWidget *dialog, const QString &title) override
    {
        parent = dialog;
        this->title = title;
        MacroLib lib;
        lib.libName = m_name;
        lib.isMacro = true;
        lib.setCompiled(m_compiled);
        m_window.m_macroLibs.append(lib);
        return true;
    }
    QWidget *parent = nullptr;
    QString title = QStringLiteral("not asked");

private:
    MainWindow &m_window;
    QString m_name;
    bool m_compiled;
};

} // namespace

// The offer after Write Macro: the compiled macros in project order, the choice kept while it
// is offered, else the first one.
TEST(SwitchDialog, WriteMacroOffersTheCompiledMacrosAgainKeepingTheChoice)
{
    struct Case {
        const char *chosen; // null: nothing chosen before
        bool compiled;
        QStringList offered;
        const char *current;
    };
    const Case cases[] = {
        {"B", false, {"A", "B"}, "B"},
        {"B", true, {"A", "B", "New"}, "B"},
        {nullptr, false, {"A", "B"}, "A"},
        {nullptr, true, {"A", "B", "New"}, "A"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.chosen ? c.chosen : "-")).arg(c.compiled).toStdString());
        std::unique_ptr<MainWindow> window = projectWindow();
        for (const char *name : {"A", "Draft", "B"}) {
            MacroLib lib;
            lib.libName = QString::fromLatin1(name);
            lib.isMacro = true;
            lib.setCompiled(lib.libName != QLatin1String("Draft"));
            window->m_macroLibs.append(lib);
        }
        SwitchDlg dialog(nullptr, window.get());
        auto *macros = child<QComboBox>(dialog, "comboBox_macroIndex");
        ASSERT_EQ(macros->count(), 2);
        macros->setCurrentIndex(c.chosen ? macros->findText(QString::fromLatin1(c.chosen)) : -1);

        DialogHost *mainHost = g_dialogHost;
        MacroWriter writer(*window, "New", c.compiled);
        g_dialogHost = &writer;
        child<QGroupBox>(dialog, "groupBox_macro")->setChecked(true);
        child<QPushButton>(dialog, "btn_new")->click();
        g_dialogHost = mainHost;

        EXPECT_EQ(writer.parent, &dialog);
        EXPECT_TRUE(writer.title.isEmpty());
        QStringList offered;
        for (int i = 0; i < macros->count(); ++i)
            offered << macros->itemText(i);
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(macros->currentText(), QString::fromLatin1(c.current));
    }
}

// The indicator lamp runs no macro: choosing it unticks the macro group, and OK stores the
// switch without its macro flag, also for a switch that was loaded with its group locked. The
// macro's name stays as it was.
TEST(SwitchDialog, AnIndicatorChosenOnAnySwitchStoresNoMacroFlag)
{
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing);
        std::unique_ptr<MainWindow> window = projectWindow();
        MacroLib lib;
        lib.libName = QStringLiteral("Ready");
        lib.isMacro = true;
        lib.setCompiled(true);
        window->m_macroLibs.append(lib);
        QGraphicsScene screen;
        SwitchItem *source = placedWordSwitch(screen);
        source->m_bUseMacro = true;
        source->m_sMacroName = QStringLiteral("Ready");
        source->m_sMacroFunc = QStringLiteral("MACRO_MAIN");

        SwitchDlg dialog(existing ? source : nullptr, window.get());
        auto *macro = child<QGroupBox>(dialog, "groupBox_macro");
        if (!existing) {
            macro->setChecked(true);
            ASSERT_EQ(child<QComboBox>(dialog, "comboBox_macroIndex")->currentText(), QStringLiteral("Ready"));
        }
        ASSERT_TRUE(macro->isChecked());
        child<QRadioButton>(dialog, "radio_indicator")->click();
        EXPECT_FALSE(macro->isChecked());
        EXPECT_FALSE(macro->isEnabled());
        dialog.accept();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        SwitchItem *edited = dialog.item();
        EXPECT_EQ(edited->m_nSwitchType, SwitchItem::IndicatorLamp);
        EXPECT_FALSE(edited->m_bUseMacro);
        EXPECT_EQ(edited->m_sMacroName, existing ? QStringLiteral("Ready") : QString());
    }
}

// A new switch changed to a word, screen or function operation stores no monitor; an existing switch
// changed to a word, screen or function operation keeps the monitor it was loaded with. Opening
// an existing bit switch keeps the bit page the dialog was built with.
TEST(SwitchDialog, AnOperationChangeResetsTheMonitorOfANewSwitchOnly)
{
    std::unique_ptr<MainWindow> window = projectWindow();
    for (int id : {int(SwitchItem::WordSwitch), int(SwitchItem::ScreenSwitch), int(SwitchItem::FunctionSwitch)}) {
        SCOPED_TRACE(id);
        {
            // The operation's button, as the user chooses it: the monitor page hides or drops
            // its lamp, and the new switch stores none, with the one state its look shows.
            SwitchDlg fresh(nullptr, window.get());
            fresh.findChild<QButtonGroup *>(QStringLiteral("buttonGroup"))->button(id)->click();
            fresh.accept();
            ASSERT_EQ(fresh.result(), QDialog::Accepted);
            EXPECT_EQ(fresh.item()->m_monitor.nKind, 0);
            EXPECT_EQ(fresh.item()->m_monitor.nStateCount, 1);
            EXPECT_EQ(fresh.item()->m_pictures.size(), 1);
        }

        QGraphicsScene screen;
        auto *source = new SwitchItem;
        source->initDefault();
        screen.addItem(source);
        BitOperation bit;
        bit.address = internalAddr("LB", 7);
        source->setBitOperation(bit);
        MonitorSetting lamp;
        lamp.nKind = 1;
        lamp.address = internalAddr("LB", 8);
        lamp.nStateCount = 2;
        source->setMonitor(lamp);
        source->setExterior(false, {{SwitchStateText()}, {SwitchStateText()}}, {SwitchStatePicture(), SwitchStatePicture()});
        SwitchDlg existing(source, window.get());
        EXPECT_EQ(existing.findChildren<BitWidget *>().size(), 1);
        existing.functionChanged(id);
        existing.accept();
        ASSERT_EQ(existing.result(), QDialog::Accepted);
        EXPECT_EQ(existing.item()->m_nSwitchType, id);
        EXPECT_EQ(existing.item()->m_monitor.nKind, 1);
        EXPECT_EQ(existing.item()->m_monitor.address.sText, "LB8");
    }
}
