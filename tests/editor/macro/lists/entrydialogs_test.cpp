// The three entry dialogs (global, initialisation, screen or window macro) driven through
// their widgets: what they offer, what they refuse and what they store.

#include "addlib.h"
#include "addressinputdialog.h"
#include "globalscriptdlg.h"
#include "initscriptdlg.h"
#include "listsfixture.h"
#include "newglobalscriptdlg.h"
#include "marcofinddlg.h"
#include "marcousedisplay.h"
#include "newinitscriptdlg.h"
#include "scriptfun.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

namespace {

enum Kind { Global, Init, Screen };

struct EntryCase
{
    const char *what;
    Kind kind;
    bool change;         // change a stored entry that names `stored` (else a new entry)
    const char *stored;  // the macro the stored entry names
    bool noCompiled;     // the library offers no compiled macro
    bool trigger;        // the controlled trigger (global) or the address trigger (screen)
    const char *typed;   // the address text typed before OK; null leaves the field as it is
    const char *picked;  // an address chosen in the address dialog first; null picks none
    const char *warning; // the refusal, or null when the entry is stored
    // What the stored entry holds.
    const char *name;
    const char *addr;
    int link;
    int thirdByte;
};

class EntryDialogs : public ListsFixture
{
protected:
    // Stores a changeable entry of each list, address-triggered at LB9 where the list has one.
    void storeEntries(const QString &macro)
    {
        GlobalMacroInfo g;
        g.sMacroName = macro;
        g.nRate = 7;
        g.bCtrl = true;
        g.nCtrlAddrSet = 1;
        g.ctrlAddr.sText = QStringLiteral("LB9");
        g.ctrlAddr.sNumber = QStringLiteral("9");
        window->m_pSysParameter->globalMacros = {g};
        InitMacroInfo i;
        i.sMacroName = macro;
        i.sFuncName = QStringLiteral("from a file");
        window->m_pSysParameter->initMacros = {i};
        ScreenMacroInfo s;
        s.sMacroName = macro;
        s.nType = 1;
        s.bCtrl = true;
        s.nAux = 42;
        s.ctrlAddr = g.ctrlAddr;
        screenList = {s};
    }

    // The address dialog of the address button, over the field's text, taking `number`.
    void pickAddress(QDialog *dialog, const char *editName, const char *buttonName, const QString &text)
    {
        child<QLineEdit>(dialog, editName)->setText(text);
        const int run = dialogsRun;
        click(dialog, buttonName);
        EXPECT_EQ(dialogsRun, run + 1) << "the address dialog ran";
    }

    QVector<ScreenMacroInfo> screenList;
};

} // namespace

TEST_F(EntryDialogs, OfferRefuseAndStoreByModeMacroTriggerAndAddress)
{
    const EntryCase cases[] = {
        // Global entries.
        {"global new at once", Global, false, nullptr, false, false, nullptr, nullptr, nullptr, "Mc", "LB0", 0, 0},
        {"global new controlled, address untouched", Global, false, nullptr, false, true, nullptr, nullptr, nullptr, "Mc", "LB0", 0, 100},
        {"global new controlled LB5", Global, false, nullptr, false, true, "LB5", nullptr, nullptr, "Mc", "LB5", 0, 100},
        {"global word address", Global, false, nullptr, false, true, "LW0", nullptr, "受控地址：寄存器类型与地址要求不匹配！", nullptr, nullptr, 0, 0},
        {"global PLC bit typed", Global, false, nullptr, false, true, "[PLC1]M5", nullptr, "受控地址只能为内部地址!", nullptr, nullptr, 0, 0},
        {"global internal typed after a PLC pick", Global, false, nullptr, false, true, "LB7", "[PLC1]M5", nullptr, "Mc", "LB7", 0, -1},
        {"global nothing compiled", Global, false, nullptr, true, false, nullptr, nullptr, "宏指令库名称不能为空!", nullptr, nullptr, 0, 0},
        {"global change of an uncompiled macro", Global, true, "Mu", false, true, nullptr, nullptr, "宏指令库名称不能为空!", nullptr, nullptr, 0, 0},
        {"global change, trigger cleared drops the address", Global, true, "Md", false, false, "LB3", nullptr, nullptr, "Md", "LB0", 0, 0},
        {"global change keeps a controlled address", Global, true, "Md", false, true, nullptr, nullptr, nullptr, "Md", "LB9", 0, 0},
        // Initialisation entries.
        {"init new", Init, false, nullptr, false, false, nullptr, nullptr, nullptr, "Mc", nullptr, 0, 0},
        {"init nothing compiled", Init, false, nullptr, true, false, nullptr, nullptr, "宏指令库名称不能为空!", nullptr, nullptr, 0, 0},
        {"init change of a function library", Init, true, "Fl", false, false, nullptr, nullptr, "宏指令库名称不能为空!", nullptr, nullptr, 0, 0},
        {"init change", Init, true, "Md", false, false, nullptr, nullptr, nullptr, "Md", nullptr, 0, 0},
        // Screen and window entries.
        {"screen new unconditional", Screen, false, nullptr, false, false, nullptr, nullptr, nullptr, "Mc", "LB0", 0, 0},
        {"screen new triggered LB5", Screen, false, nullptr, false, true, "LB5", nullptr, nullptr, "Mc", "LB5", 0, 0},
        {"screen word address", Screen, false, nullptr, false, true, "LW0", nullptr, "受控地址寄存器类型与地址要求不匹配！", nullptr, nullptr, 0, 0},
        {"screen empty address", Screen, false, nullptr, false, true, "", nullptr, "受控地址输入格式错误！", nullptr, nullptr, 0, 0},
        {"screen PLC bit", Screen, false, nullptr, false, true, "[PLC1]M5", nullptr, nullptr, "Mc", "[PLC1]M5", 1, 0},
        {"screen nothing compiled", Screen, false, nullptr, true, false, nullptr, nullptr, "脚本库名称不能为空!", nullptr, nullptr, 0, 0},
        {"screen change to unconditional stores LB0", Screen, true, "Md", false, false, "LB4", nullptr, nullptr, "Md", "LB0", 0, 0},
        {"screen change of an uncompiled macro", Screen, true, "Mu", false, true, nullptr, nullptr, "脚本库名称不能为空!", nullptr, nullptr, 0, 0},
    };
    for (const EntryCase &c : cases) {
        SCOPED_TRACE(c.what);
        openWindow(0);
        if (c.noCompiled)
            window->m_macroLibs = {libRecord(QStringLiteral("Mu"), true, false), libRecord(QStringLiteral("Fl"), false, true)};
        storeEntries(c.stored ? QString::fromUtf8(c.stored) : QStringLiteral("Md"));
        if (!c.change) {
            window->m_pSysParameter->globalMacros.clear();
            window->m_pSysParameter->initMacros.clear();
            screenList.clear();
        }
        const auto before = std::make_tuple(window->m_pSysParameter->globalMacros, window->m_pSysParameter->initMacros, screenList);
        const int mode = c.kind == Screen ? (c.change ? 0 : 1) : (c.change ? 2 : 1);
        const int index = c.change ? 0 : -1;
        std::unique_ptr<QDialog> dialog;
        if (c.kind == Global)
            dialog = std::make_unique<newGlobalScriptDlg>(mode, index, nullptr);
        else if (c.kind == Init)
            dialog = std::make_unique<newInitScriptDlg>(mode, index, nullptr);
        else
            dialog = std::make_unique<scriptFun>(mode, index, false, &screenList, nullptr);
        auto *combo = child<QComboBox>(dialog.get(), c.kind == Screen ? "comboBox_name" : "libcmb");
        EXPECT_EQ(comboTexts(combo), c.noCompiled ? QStringList() : QStringList({"Mc", "Md"}));

        play = [](QDialog *d) {
            // The address dialog opens on the field's text and is taken as it stands.
            if (qobject_cast<AddressInputDialog *>(d)) {
                QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("pushbtnintput")), Qt::LeftButton);
                return d->result();
            }
            return int(QDialog::Rejected);
        };
        const char *edit = c.kind == Screen ? "lineEdit_addr" : "addredit";
        if (c.kind == Global) {
            auto *check = child<QCheckBox>(dialog.get(), "bctrlcheck");
            if (check->isChecked() != c.trigger)
                check->click();
            EXPECT_EQ(child<QGroupBox>(dialog.get(), "ctrlgroupBox")->isEnabled(), c.trigger);
        } else if (c.kind == Screen) {
            child<QComboBox>(dialog.get(), "comboBox_type")->setCurrentIndex(c.trigger ? 1 : 0);
            EXPECT_EQ(child<QLineEdit>(dialog.get(), edit)->isHidden(), !c.trigger);
        }
        if (c.picked)
            pickAddress(dialog.get(), edit, c.kind == Screen ? "pushButton_addr" : "addrbtn", QString::fromUtf8(c.picked));
        if (c.typed)
            child<QLineEdit>(dialog.get(), edit)->setText(QString::fromUtf8(c.typed));

        boxes.clear();
        answeringBoxes([&] { click(dialog.get(), c.kind == Global || c.kind == Init ? "Ok" : "pushButton_sure"); });
        if (c.warning) {
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_EQ(boxes.first(), QStringLiteral("Pelrin HMI|") + QString::fromUtf8(c.warning));
            EXPECT_NE(dialog->result(), QDialog::Accepted);
            EXPECT_TRUE(before == std::make_tuple(window->m_pSysParameter->globalMacros, window->m_pSysParameter->initMacros, screenList))
                << "a refused entry writes nothing";
            continue;
        }
        EXPECT_TRUE(boxes.isEmpty()) << qPrintable(boxes.join(QLatin1Char('\n')));
        ASSERT_EQ(dialog->result(), QDialog::Accepted);
        const QString name = QString::fromUtf8(c.name);
        if (c.kind == Global) {
            ASSERT_EQ(window->m_pSysParameter->globalMacros.size(), 1);
            const GlobalMacroInfo &g = window->m_pSysParameter->globalMacros.first();
            EXPECT_EQ(g.sMacroName, name);
            EXPECT_EQ(g.sFuncName, QStringLiteral("MACRO_MAIN"));
            EXPECT_EQ(g.bCtrl, c.trigger);
            EXPECT_EQ(g.nCtrlAddrSet, c.trigger ? 1 : 0);
            EXPECT_EQ(g.nCtrlType, 0);
            EXPECT_EQ(g.ctrlAddr.sText, QString::fromUtf8(c.addr));
            EXPECT_EQ(g.ctrlAddr.nLinkNo, c.link);
            if (c.thirdByte >= 0) {
                EXPECT_EQ(g.ctrlAddr.nStation, c.thirdByte);
            }
            EXPECT_EQ(g.nRate, c.change ? 7 : 1);
        } else if (c.kind == Init) {
            ASSERT_EQ(window->m_pSysParameter->initMacros.size(), 1);
            EXPECT_EQ(window->m_pSysParameter->initMacros.first().sMacroName, name);
            EXPECT_TRUE(window->m_pSysParameter->initMacros.first().sFuncName.isEmpty());
        } else {
            ASSERT_EQ(screenList.size(), 1);
            const ScreenMacroInfo &s = screenList.first();
            EXPECT_EQ(s.sMacroName, name);
            EXPECT_EQ(s.sFuncName, QStringLiteral("MACRO_MAIN"));
            EXPECT_EQ(s.nType, c.trigger ? 1 : 0);
            // A new entry's address counts as in use exactly for a trigger; a changed one keeps
            // the stored entry's flag.
            EXPECT_EQ(s.bCtrl, c.change ? true : c.trigger);
            EXPECT_EQ(s.nAux, c.change ? 42 : 0);
            EXPECT_EQ(s.ctrlAddr.sText, QString::fromUtf8(c.addr));
            EXPECT_EQ(s.ctrlAddr.nLinkNo, c.link);
            EXPECT_EQ(s.nFreq, 10);
            EXPECT_EQ(static_cast<scriptFun *>(dialog.get())->m_macroInfo, s);
        }
    }
}

TEST_F(EntryDialogs, AGlobalEntryOfTheWordTypeShowsAndStoresTheBitType)
{
    GlobalMacroInfo g;
    g.sMacroName = QStringLiteral("Mc");
    g.bCtrl = true;
    g.nCtrlType = 1;
    g.ctrlAddr.sText = QStringLiteral("LB2");
    window->m_pSysParameter->globalMacros = {g};
    newGlobalScriptDlg dialog(2, 0, nullptr);
    EXPECT_EQ(dialog.windowTitle(), u("全局宏属性修改"));
    EXPECT_EQ(child<QComboBox>(&dialog, "typecmb")->currentIndex(), 0);
    EXPECT_EQ(child<QLineEdit>(&dialog, "addredit")->text(), QStringLiteral("LB2"));
    answeringBoxes([&] { click(&dialog, "Ok"); });
    EXPECT_TRUE(boxes.isEmpty()) << qPrintable(boxes.join(QLatin1Char('\n')));
    EXPECT_EQ(window->m_pSysParameter->globalMacros.first().nCtrlType, 0);
    EXPECT_EQ(window->m_pSysParameter->globalMacros.first().ctrlAddr.sText, QStringLiteral("LB2"));
}

// A controlled address refused for naming a PLC link is only warned about; the focus stays where
// the user had it. An address the check refuses takes the focus to the address field.
TEST_F(EntryDialogs, AGlobalTriggerOnAPlcLinkIsWarnedAboutWithoutMovingTheFocus)
{
    const struct
    {
        const char *typed;
        const char *warning;
        const char *focus;
    } cases[] = {
        {"[PLC1]M5", "受控地址只能为内部地址!", "libcmb"},
        {"LW0", "受控地址：寄存器类型与地址要求不匹配！", "addredit"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        newGlobalScriptDlg dialog(1, -1, nullptr);
        dialog.show();
        child<QCheckBox>(&dialog, "bctrlcheck")->click();
        child<QLineEdit>(&dialog, "addredit")->setText(QString::fromUtf8(c.typed));
        child<QComboBox>(&dialog, "libcmb")->setFocus();
        boxes.clear();
        answeringBoxes([&] { child<QPushButton>(&dialog, "Ok")->click(); });
        ASSERT_EQ(boxes, QStringList{QStringLiteral("Pelrin HMI|") + QString::fromUtf8(c.warning)});
        EXPECT_TRUE(window->m_pSysParameter->globalMacros.isEmpty());
        ASSERT_NE(dialog.focusWidget(), nullptr);
        EXPECT_EQ(dialog.focusWidget()->objectName(), QLatin1String(c.focus));
    }
}

// An entry's in-use flag is its own: whatever OK changes, or when it changes nothing, the
// flag stays as the entry had it, so the scene's tables, the address-use report and the saved
// scene come out as they were.
TEST_F(EntryDialogs, ChangingAScreenEntryKeepsItsOwnInUseFlag)
{
    struct FlagCase
    {
        const char *what;
        int storedType;
        bool storedFlag;
        int typeOnOk; // -1 leaves the run mode as it is
    };
    const FlagCase cases[] = {
        {"triggered, not in use, OK untouched", 1, false, -1},
        {"unconditional, in use, OK untouched", 0, true, -1},
        {"triggered, not in use, made unconditional", 1, false, 0},
        {"unconditional, not in use, made triggered", 0, false, 1},
        {"triggered, in use, made unconditional", 1, true, 0},
    };
    for (const FlagCase &c : cases) {
        SCOPED_TRACE(c.what);
        openWindow(0);
        storeEntries(QStringLiteral("Md"));
        screenList.first().nType = qint16(c.storedType);
        screenList.first().bCtrl = c.storedFlag;
        const ScreenMacroInfo stored = screenList.first();
        scriptFun dialog(0, 0, false, &screenList, nullptr);
        if (c.typeOnOk >= 0)
            child<QComboBox>(&dialog, "comboBox_type")->setCurrentIndex(c.typeOnOk);
        boxes.clear();
        answeringBoxes([&] { click(&dialog, "pushButton_sure"); });
        EXPECT_TRUE(boxes.isEmpty()) << qPrintable(boxes.join(QLatin1Char('\n')));
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(screenList.size(), 1);
        EXPECT_EQ(screenList.first().bCtrl, c.storedFlag);
        EXPECT_EQ(dialog.m_macroInfo.bCtrl, c.storedFlag);
        if (c.typeOnOk < 0 && c.storedType == 1) {
            EXPECT_EQ(screenList.first(), stored) << "an OK without an edit keeps the whole entry";
        }
    }
}

TEST_F(EntryDialogs, TitlesAndFormTextsInBothLanguages)
{
    struct Title
    {
        int english;
        const char *globalNew, *globalChange, *initNew, *initChange, *screenNew, *screenChange, *write;
    };
    const Title titles[] = {
        {0, "新建全局宏", "全局宏属性修改", "新建初始化宏", "初始化宏属性修改", "新建脚本", "修改脚本属性", "写脚本"},
        {1, "New GlobelMacro", "Change GlobalMacro Property", "New InitMacro", "Macro Prop", "NewScript", "Change macro Prop", "Write Macro"},
    };
    for (const Title &t : titles) {
        SCOPED_TRACE(t.english);
        openWindow(t.english);
        storeEntries(QStringLiteral("Mc"));
        EXPECT_EQ(newGlobalScriptDlg(1, -1, nullptr).windowTitle(), u(t.globalNew));
        EXPECT_EQ(newGlobalScriptDlg(2, 0, nullptr).windowTitle(), u(t.globalChange));
        EXPECT_EQ(newInitScriptDlg(1, -1, nullptr).windowTitle(), u(t.initNew));
        EXPECT_EQ(newInitScriptDlg(2, 0, nullptr).windowTitle(), u(t.initChange));
        EXPECT_EQ(scriptFun(1, -1, false, &screenList, nullptr).windowTitle(), u(t.screenNew));
        EXPECT_EQ(scriptFun(0, 0, false, &screenList, nullptr).windowTitle(), u(t.screenChange));
        newGlobalScriptDlg global(1, -1, nullptr);
        EXPECT_EQ(child<QPushButton>(&global, "btn_new")->text(), u(t.write));
        scriptFun screen(1, -1, false, &screenList, nullptr);
        EXPECT_EQ(child<QComboBox>(&screen, "comboBox_type")->itemText(1), t.english ? u("Addr Trigger") : u("地址触发"));
        EXPECT_EQ(child<QSpinBox>(&screen, "spinBox_freq")->value(), 10);
    }
}

TEST_F(EntryDialogs, WriteMacroAddsAnUncompiledMacroThatIsNotOfferedAndKeepsTheChoice)
{
    struct WriteCase
    {
        Kind kind;
        const char *title;
        bool accepted;
    };
    const WriteCase cases[] = {
        {Global, "添加宏指令", false}, {Global, "添加宏指令", true}, {Init, "添加宏", false},
        {Init, "添加宏", true},        {Screen, "添加脚本", false},  {Screen, "添加脚本", true},
    };
    for (const WriteCase &c : cases) {
        SCOPED_TRACE(std::string(c.title) + (c.accepted ? " accepted" : " cancelled"));
        openWindow(0);
        std::unique_ptr<QDialog> dialog;
        if (c.kind == Global)
            dialog = std::make_unique<newGlobalScriptDlg>(1, -1, nullptr);
        else if (c.kind == Init)
            dialog = std::make_unique<newInitScriptDlg>(1, -1, nullptr);
        else
            dialog = std::make_unique<scriptFun>(1, -1, false, &screenList, nullptr);
        auto *combo = child<QComboBox>(dialog.get(), c.kind == Screen ? "comboBox_name" : "libcmb");
        combo->setCurrentIndex(1); // "Md"
        QStringList titles;
        play = [&](QDialog *d) {
            titles << d->windowTitle();
            if (auto *add = qobject_cast<AddLib *>(d)) {
                if (!c.accepted)
                    return int(QDialog::Rejected);
                add->m_lineEdit->setText(QStringLiteral("Fresh"));
                add->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
                return add->result();
            }
            return int(QDialog::Rejected); // the macro editor closes without building
        };
        window->m_bSaved = true;
        click(dialog.get(), "btn_new");
        ASSERT_FALSE(titles.isEmpty());
        EXPECT_EQ(titles.first(), u(c.title));
        EXPECT_EQ(window->m_macroLibs.size(), c.accepted ? 5 : 4);
        if (c.accepted) {
            const MacroLib &fresh = window->m_macroLibs.last();
            EXPECT_EQ(fresh.libName, QStringLiteral("Fresh"));
            EXPECT_TRUE(fresh.isMacro);
            EXPECT_FALSE(fresh.isCompiled());
            EXPECT_EQ(titles.size(), 2) << "the macro editor ran on the new macro";
            EXPECT_FALSE(window->m_bSaved) << "the project is marked modified";
        }
        EXPECT_EQ(comboTexts(combo), QStringList({"Mc", "Md"})) << "a macro not compiled is not offered";
        EXPECT_EQ(combo->currentText(), QStringLiteral("Md"));
        click(dialog.get(), c.kind == Screen ? "pushButton_cancel" : "Cancel");
        EXPECT_TRUE(window->m_pSysParameter->globalMacros.isEmpty());
        EXPECT_TRUE(window->m_pSysParameter->initMacros.isEmpty());
        EXPECT_TRUE(screenList.isEmpty());
    }
}

// Write Macro is the default button of the global and initialisation entry dialogs, so Return
// on the macro choice asks for a new macro's name instead of storing the entry.
TEST_F(EntryDialogs, ReturnOnTheMacroChoiceRunsWriteMacro)
{
    for (const Kind kind : {Global, Init}) {
        SCOPED_TRACE(kind == Global ? "global" : "init");
        openWindow(0);
        std::unique_ptr<QDialog> dialog;
        if (kind == Global)
            dialog = std::make_unique<newGlobalScriptDlg>(1, -1, nullptr);
        else
            dialog = std::make_unique<newInitScriptDlg>(1, -1, nullptr);
        QStringList titles;
        play = [&](QDialog *d) {
            titles << d->windowTitle();
            return int(QDialog::Rejected);
        };
        dialog->show();
        auto *combo = child<QComboBox>(dialog.get(), "libcmb");
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Return);
        ASSERT_FALSE(titles.isEmpty()) << "Return ran no command";
        EXPECT_EQ(titles.first(), u(kind == Global ? "添加宏指令" : "添加宏"));
        EXPECT_TRUE(dialog->isVisible()) << "OK did not take the Return";
    }
}

// Every control of the macro list forms sits where its form table places it (x, y, width,
// height inside its parent), and each dialog has its fixed size. Where an English caption needs
// more room than its row leaves, the control beside it stands further right and narrower, its
// right edge kept.
TEST_F(EntryDialogs, EveryMacroListFormPlacesItsControlsAsItsTableGives)
{
    openWindow(0);
    struct Place
    {
        const char *object;
        QRect rect;
    };
    struct FormCase
    {
        const char *form;
        std::function<QWidget *()> build;
        QSize size;
        QList<Place> places;
    };
    const FormCase forms[] = {
        {"globalScriptDlg", [] { return new globalScriptDlg(nullptr); }, {662, 461},
         {{"groupBox", {10, 10, 641, 401}},  {"table", {10, 17, 618, 371}},     {"newadd", {10, 419, 101, 31}},
          {"deletebtn", {140, 420, 101, 31}}, {"alterbtn", {270, 420, 101, 31}}, {"exsitbtn", {400, 420, 101, 31}},
          {"helpbtn", {520, 420, 101, 31}}}},
        {"newGlobalScriptDlg", [] { return new newGlobalScriptDlg(1, -1, nullptr); }, {440, 358},
         {{"groupBox", {30, 10, 345, 131}},      {"label", {15, 20, 90, 21}},        {"libcmb", {110, 20, 191, 22}},
          {"label_3", {15, 50, 71, 30}},         {"ratespin", {130, 50, 131, 30}},   {"label_4", {260, 51, 61, 30}},
          {"label_8", {15, 90, 71, 30}},         {"m_ScriptCount", {110, 90, 111, 30}}, {"label_9", {225, 90, 115, 30}},
          {"bctrlcheck", {30, 160, 100, 30}},    {"ctrlgroupBox", {30, 190, 345, 91}}, {"label_5", {10, 15, 71, 21}},
          {"typecmb", {90, 15, 191, 22}},        {"label_6", {10, 52, 71, 21}},      {"addredit", {100, 52, 161, 20}},
          {"addrbtn", {260, 50, 21, 23}},        {"btn_new", {30, 320, 111, 30}},    {"Ok", {200, 320, 91, 30}},
          {"Cancel", {330, 320, 91, 30}}}},
        {"initScriptDlg", [] { return new initScriptDlg(nullptr); }, {412, 454},
         {{"groupBox", {10, 10, 391, 401}}, {"table", {10, 20, 371, 371}},    {"newadd", {10, 420, 75, 23}},
          {"deletebtn", {90, 420, 75, 23}}, {"alterbtn", {170, 420, 75, 23}}, {"exsitbtn", {250, 420, 75, 23}},
          {"helpbtn", {330, 420, 75, 23}}}},
        {"newInitScriptDlg", [] { return new newInitScriptDlg(1, -1, nullptr); }, {317, 80},
         {{"label", {10, 10, 71, 21}}, {"libcmb", {90, 10, 211, 22}}, {"btn_new", {7, 45, 131, 23}},
          {"Ok", {147, 45, 75, 23}},   {"Cancel", {227, 45, 75, 23}}}},
        {"scriptFun", [] { return new scriptFun(1, -1, false, nullptr, nullptr); }, {334, 258},
         {{"label_6", {10, 10, 81, 21}},         {"comboBox_type", {100, 10, 171, 22}}, {"label_5", {10, 40, 81, 21}},
          {"lineEdit_addr", {100, 40, 151, 20}}, {"pushButton_addr", {260, 40, 16, 20}}, {"label_3", {10, 100, 128, 30}},
          {"spinBox_freq", {140, 100, 121, 30}}, {"label_4", {270, 100, 61, 30}},     {"label_7", {10, 140, 81, 30}},
          {"spinBox_count", {90, 140, 121, 30}}, {"label_8", {220, 140, 101, 30}},    {"label", {10, 180, 104, 21}},
          {"comboBox_name", {116, 180, 145, 22}}, {"btn_new", {10, 220, 111, 30}},    {"pushButton_sure", {140, 220, 75, 30}},
          {"pushButton_cancel", {230, 220, 75, 30}}}},
        {"MarcoFindDlg", [] { return new MarcoFindDlg(nullptr); }, {280, 72},
         {{"label", {10, 10, 71, 21}}, {"comboBox_lib", {86, 10, 181, 22}}, {"m_Ok", {111, 40, 75, 23}},
          {"pushButton_cancel", {192, 40, 75, 23}}}},
        {"MarcoUseDisplay", [] { return new MarcoUseDisplay(nullptr); }, {711, 357},
         {{"m_table", {5, 0, 701, 291}},     {"groupBox", {5, 300, 701, 51}},   {"m_radio1", {80, 20, 140, 21}},
          {"m_radio2", {310, 19, 135, 21}}, {"m_sheetcmb", {450, 20, 211, 20}}}},
    };
    for (const FormCase &f : forms) {
        SCOPED_TRACE(f.form);
        std::unique_ptr<QWidget> dialog(f.build());
        EXPECT_EQ(dialog->size(), f.size);
        EXPECT_EQ(dialog->minimumSize(), f.size) << "fixed";
        EXPECT_EQ(dialog->maximumSize(), f.size) << "fixed";
        for (const Place &p : f.places) {
            auto *widget = dialog->findChild<QWidget *>(QLatin1String(p.object));
            ASSERT_NE(widget, nullptr) << p.object;
            EXPECT_EQ(widget->geometry(), p.rect) << p.object;
        }
    }
}
