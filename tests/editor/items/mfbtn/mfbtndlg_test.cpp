// The multi-function button dialog offscreen, driven through its own widgets, on a project
// with screens and windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>

#include <optional>

#include "dialogharness.h"
#include "dialoghost.h"
#include "language.h"
#include "macrolib.h"
#include "mfbtndlg.h"
#include "mfbtnfixture.h"
#include "tvndrawscene.h"
#include "ui_mfbtndlg.h"

namespace {

class MfBtnDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        window = panelProjectWindow();
        const struct {
            int kind;
            const char *name;
        } scenes[] = {{0, "Main"}, {1, "Pop A"}, {0, "Second"}, {1, "Pop B"}};
        for (const auto &s : scenes) {
            auto *scene = new TvnDrawScene;
            scene->m_kind = qint8(s.kind);
            scene->m_sName = QString::fromLatin1(s.name);
            scene->setParent(window.get());
            window->m_sceneList.append(scene);
        }
    }
    void TearDown() override { g_bEnglish = 0; }

    static void add(MFBtnDlg &, QPushButton *button, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            button->click();
    }

    std::unique_ptr<MainWindow> window;
};

QStringList rows(const MFBtnDlg &d)
{
    QStringList texts;
    for (int i = 0; i < d.ui->listWidget->count(); ++i)
        texts << d.ui->listWidget->item(i)->text();
    return texts;
}

// The English interface: the language flag and the catalogue the program installs.
class English
{
public:
    English()
    {
        g_bEnglish = 1;
        loaded = translator.load(QStringLiteral(":/language/images/language/En.qm"));
        QCoreApplication::installTranslator(&translator);
    }
    ~English()
    {
        QCoreApplication::removeTranslator(&translator);
        g_bEnglish = 0;
    }
    bool loaded = false;
    QTranslator translator;
};

} // namespace

TEST_F(MfBtnDialog, ANewButtonStartsWithOneSetOnCoilOperationInEitherLanguage)
{
    {
        MFBtnDlg d(nullptr, window.get());
        ASSERT_NE(d.m_pItem, nullptr);
        EXPECT_EQ(d.m_pItem->scene(), &d.m_scene);
        EXPECT_EQ(rows(d), QStringList({QStringLiteral("线圈操作-置位")}));
        EXPECT_EQ(d.ui->edit_operatingAddr->text(), QStringLiteral("LB0"));
        EXPECT_EQ(d.ui->edit_operatingAddr_2->text(), QStringLiteral("LW0"));
        EXPECT_FALSE(d.ui->group_macro->isChecked());
        EXPECT_FALSE(d.ui->group_macro->isEnabled());
        EXPECT_TRUE(d.ui->groupBox->isEnabled());
        EXPECT_FALSE(d.ui->groupBox_2->isEnabled());
        // The delete button opens enabled; with the one operation a press deletes nothing.
        EXPECT_TRUE(d.ui->pushButton_del->isEnabled());
        d.ui->pushButton_del->click();
        EXPECT_EQ(rows(d), QStringList({QStringLiteral("线圈操作-置位")}));
        EXPECT_EQ(d.m_operations.size(), 1);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("多功能按钮"));
        EXPECT_EQ(d.ui->tabWidget->count(), 3);
        EXPECT_EQ(d.size(), QSize(821, 548));
        EXPECT_EQ(d.m_operations[0].constAddr.sText, QStringLiteral("LW0"));
    }
    English english;
    ASSERT_TRUE(english.loaded);
    MFBtnDlg d(nullptr, window.get());
    EXPECT_EQ(rows(d), QStringList({QStringLiteral("Coil Operation-Set ON")}));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Multifunction button"));
    EXPECT_EQ(d.ui->tabWidget->tabText(1), QStringLiteral("AppearanceSet"));
    EXPECT_EQ(d.ui->pushButton_bit->text(), QStringLiteral("Add a coil operation"));
    EXPECT_EQ(d.ui->comboBox_dataType->itemText(2), QStringLiteral("16-Bit Unsigned Int"));
    EXPECT_EQ(d.ui->label_8->text(), QStringLiteral("Bit Addr："));
}

// A typed address that fails its check names its field in the interface language, and the
// edit shows the stored address again; a word operation's does so before anything is added.
TEST_F(MfBtnDialog, ARefusedAddressNamesItsFieldInTheInterfaceLanguage)
{
    for (bool inEnglish : {false, true}) {
        SCOPED_TRACE(inEnglish ? "English" : "Chinese");
        std::optional<English> english;
        if (inEnglish)
            english.emplace();
        MFBtnDlg d(nullptr, window.get());
        MessageWatcher watcher;
        d.ui->edit_operatingAddr->setText(QStringLiteral("LQ5"));
        emit d.ui->edit_operatingAddr->editingFinished();
        EXPECT_EQ(d.ui->edit_operatingAddr->text(), QStringLiteral("LB0"));
        d.ui->edit_operatingAddr_2->setText(QStringLiteral("LQ6"));
        add(d, d.ui->pushButton_word);
        EXPECT_EQ(d.m_operations.size(), 1);
        ASSERT_EQ(watcher.texts.size(), 2);
        EXPECT_TRUE(watcher.texts[0].startsWith(inEnglish ? QStringLiteral("Bit Addr") : QString::fromUtf8("位地址")))
            << watcher.texts[0].toStdString();
        EXPECT_TRUE(watcher.texts[1].startsWith(inEnglish ? QStringLiteral("Word Addr") : QString::fromUtf8("字地址")))
            << watcher.texts[1].toStdString();
    }
}

// At eight operations every add button refuses with its own English text (the coil's with two
// blanks before "command"), and the limit is tested before the one-screen rule.
TEST_F(MfBtnDialog, TheLimitOfEightComesFirstInBothLanguages)
{
    for (int english : {0, 1}) {
        SCOPED_TRACE(english);
        g_bEnglish = english;
        MFBtnDlg d(nullptr, window.get());
        add(d, d.ui->pushButton_pic);
        add(d, d.ui->pushButton_bit, 6);
        ASSERT_EQ(d.m_operations.size(), 8);
        MessageWatcher watcher;
        add(d, d.ui->pushButton_bit);
        add(d, d.ui->pushButton_word);
        add(d, d.ui->pushButton_pic);
        EXPECT_EQ(d.m_operations.size(), 8);
        EXPECT_EQ(d.ui->listWidget->count(), 8);
        const QString limit = QStringLiteral("最多只能添加8个操作命令");
        EXPECT_EQ(watcher.texts,
                  english ? QStringList({QStringLiteral("Don't over eight operation  command"),
                                         QStringLiteral("Don't over eight operation cmd"),
                                         QStringLiteral("Don't over eight operation cmd")})
                          : QStringList({limit, limit, limit}));
    }
}

TEST_F(MfBtnDialog, OneScreenOperationAndOneUserInputAtMost)
{
    MFBtnDlg d(nullptr, window.get());
    add(d, d.ui->pushButton_pic);
    MessageWatcher watcher;
    add(d, d.ui->pushButton_pic);
    EXPECT_EQ(watcher.texts, QStringList({QStringLiteral("只能添加一项画面操作")}));
    EXPECT_EQ(d.m_operations.size(), 2);

    d.ui->comboBox_operateType_2->setCurrentIndex(0);
    add(d, d.ui->pushButton_word);
    ASSERT_EQ(d.m_operations.size(), 3);
    EXPECT_EQ(d.m_operations[2].nWordOper, 1);
    // A second user input is refused and the combo goes to set data; the next press adds one.
    d.ui->comboBox_operateType_2->setCurrentIndex(0);
    watcher.texts.clear();
    add(d, d.ui->pushButton_word);
    EXPECT_EQ(d.m_operations.size(), 3);
    EXPECT_TRUE(watcher.texts.contains(QStringLiteral("只能添加一项用户输入功能")));
    EXPECT_EQ(d.ui->comboBox_operateType_2->currentIndex(), 1);
    add(d, d.ui->pushButton_word);
    ASSERT_EQ(d.m_operations.size(), 4);
    EXPECT_EQ(d.m_operations[3].nWordOper, 2);
    EXPECT_EQ(rows(d).last(), QStringLiteral("字操作-设置数据"));
}

// A new word operation is a 16-bit unsigned word whatever the type combo showed; its address
// must pass its check, or nothing is added.
TEST_F(MfBtnDialog, ANewWordOperationIsUnsignedAndNeedsAValidAddress)
{
    MFBtnDlg d(nullptr, window.get());
    d.ui->comboBox_dataType->setCurrentIndex(6);
    d.ui->edit_operatingAddr_2->setText(QStringLiteral("LW12"));
    d.ui->edit_value->setText(QStringLiteral("7"));
    add(d, d.ui->pushButton_word);
    ASSERT_EQ(d.m_operations.size(), 2);
    const MfBtnOperation &op = d.m_operations[1];
    EXPECT_EQ(op.nDataType, 3);
    EXPECT_EQ(op.wordAddr.sText, QStringLiteral("LW12"));
    EXPECT_EQ(op.wordAddr.nLength, 1);
    EXPECT_EQ(op.dValue, 7);
    EXPECT_EQ(d.ui->comboBox_dataType->currentIndex(), 2);
    EXPECT_EQ(d.ui->listWidget->currentRow(), 1);
    EXPECT_TRUE(d.ui->groupBox_2->isEnabled());
    EXPECT_FALSE(d.ui->groupBox->isEnabled());

    d.ui->edit_operatingAddr_2->setText(QStringLiteral("LQ5"));
    MessageWatcher watcher;
    add(d, d.ui->pushButton_word);
    EXPECT_EQ(d.m_operations.size(), 2);
    EXPECT_EQ(watcher.texts.size(), 1);
}

// The value edit takes the range and decimals of the shown data type, and the type sets the
// word count of the operation's addresses.
TEST_F(MfBtnDialog, TheValueEditFollowsTheDataType)
{
    MFBtnDlg d(nullptr, window.get());
    add(d, d.ui->pushButton_word);
    const struct {
        int index;
        const char *text;
        bool accepted;
        int words;
    } cases[] = {
        {0, "-32768", true, 1}, {0, "32768", false, 1},  {0, "1.5", false, 1},
        {2, "65535", true, 1},  {2, "-1", false, 1},     {4, "9998.1234", true, 1},
        {4, "10000", false, 1}, {4, "1.12345", false, 1}, {6, "-1.5", true, 2},
        {3, "4294967295", true, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        d.ui->comboBox_dataType->setCurrentIndex(c.index);
        const QValidator *v = d.ui->edit_value->validator();
        ASSERT_NE(v, nullptr);
        QString text = QString::fromLatin1(c.text);
        int pos = 0;
        EXPECT_EQ(v->validate(text, pos) == QValidator::Acceptable, c.accepted);
        EXPECT_EQ(d.m_operations[1].nDataType, c.index + 1);
        EXPECT_EQ(d.m_operations[1].wordAddr.nLength, c.words);
        EXPECT_EQ(d.m_operations[1].constAddr.nLength, c.words);
    }
}

// Open screen lists the screens, open window the windows; back and close hide the list and
// keep the stored name.
TEST_F(MfBtnDialog, TheSceneListFollowsTheScreenOperation)
{
    MFBtnDlg d(nullptr, window.get());
    add(d, d.ui->pushButton_pic);
    QComboBox *scenes = d.ui->comboBox_ScreenIndex;
    auto items = [&] {
        QStringList names;
        for (int i = 0; i < scenes->count(); ++i)
            names << scenes->itemText(i);
        return names;
    };
    EXPECT_EQ(items(), QStringList({QStringLiteral("Main"), QStringLiteral("Second")}));
    EXPECT_EQ(d.m_operations[1].sSceneName, QStringLiteral("Main"));
    EXPECT_EQ(rows(d)[1], QStringLiteral("画面操作-打开画面"));
    d.ui->comboBox_operType->setCurrentIndex(2);
    EXPECT_EQ(items(), QStringList({QStringLiteral("Pop A"), QStringLiteral("Pop B")}));
    EXPECT_EQ(d.m_operations[1].sSceneName, QStringLiteral("Pop A"));
    EXPECT_EQ(d.m_operations[1].nScreenOper, 3);
    scenes->setCurrentIndex(1);
    EXPECT_EQ(d.m_operations[1].sSceneName, QStringLiteral("Pop B"));
    d.ui->comboBox_operType->setCurrentIndex(3);
    EXPECT_TRUE(scenes->isHidden());
    EXPECT_TRUE(d.ui->label_16->isHidden());
    EXPECT_EQ(d.m_operations[1].sSceneName, QStringLiteral("Pop B"));
    EXPECT_EQ(rows(d)[1], QStringLiteral("画面操作-关闭窗口"));
}

// Adding the screen operation fills the scene list while the operation shown before is still
// current: the fill's first scene goes into that operation's name, whatever its kind, and the
// new operation names the first screen.
TEST_F(MfBtnDialog, TheSceneFillNamesItsFirstSceneInTheOperationShownBefore)
{
    for (bool word : {false, true}) {
        SCOPED_TRACE(word);
        MFBtnDlg d(nullptr, window.get());
        if (word)
            add(d, d.ui->pushButton_word);
        const int before = d.ui->listWidget->currentRow();
        ASSERT_TRUE(d.m_operations[before].sSceneName.isEmpty());
        add(d, d.ui->pushButton_pic);
        EXPECT_EQ(d.m_operations[before].sSceneName, QStringLiteral("Main"));
        EXPECT_EQ(d.m_operations.last().sSceneName, QStringLiteral("Main"));
    }
}

// Deleting shows the operation that takes the row's place, or the one above; the last one
// stays.
TEST_F(MfBtnDialog, DeletingKeepsOneOperationAndShowsItsNeighbour)
{
    const struct {
        int row;
        int shownAfter;
        const char *addr;
    } cases[] = {{0, 0, "LB1"}, {2, 1, "LB1"}, {1, 0, "LB0"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        MFBtnDlg d(nullptr, window.get());
        for (const char *a : {"LB1", "LB2"}) {
            d.ui->edit_operatingAddr->setText(QString::fromLatin1(a));
            add(d, d.ui->pushButton_bit);
        }
        ASSERT_EQ(d.m_operations.size(), 3);
        d.ui->listWidget->setCurrentRow(c.row);
        add(d, d.ui->pushButton_del);
        EXPECT_EQ(d.m_operations.size(), 2);
        EXPECT_EQ(d.ui->listWidget->count(), 2);
        EXPECT_EQ(d.ui->listWidget->currentRow(), c.shownAfter);
        EXPECT_EQ(d.ui->edit_operatingAddr->text(), QString::fromLatin1(c.addr));
        add(d, d.ui->pushButton_del);
        EXPECT_EQ(d.m_operations.size(), 1);
        EXPECT_FALSE(d.ui->pushButton_del->isEnabled());
        add(d, d.ui->pushButton_del);
        EXPECT_EQ(d.m_operations.size(), 1);
    }
}

// Only a double click on the locked macro group opens it; its tick then opens the name list.
TEST_F(MfBtnDialog, ADoubleClickOnTheMacroGroupUnlocksIt)
{
    MFBtnDlg d(nullptr, window.get());
    QGroupBox *group = d.ui->group_macro;
    auto doubleClick = [&](const QPoint &at) {
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(at), QPointF(d.mapToGlobal(at)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&d, &event);
    };
    doubleClick(QPoint(5, 5));
    EXPECT_FALSE(group->isEnabled());
    doubleClick(group->mapTo(&d, group->rect().center()));
    EXPECT_TRUE(group->isEnabled());
    EXPECT_FALSE(d.ui->combo_macroIndex->isEnabled());
    group->setChecked(true);
    emit group->clicked(true);
    EXPECT_TRUE(d.ui->combo_macroIndex->isEnabled());
    EXPECT_TRUE(d.ui->btn_new->isEnabled());
}

// On a placed button: its operations and macro load, a macro not offered now is listed and
// shown chosen and stays the button's on OK, with the entry function OK names, a bad permission address keeps the dialog open, and Cancel changes nothing
// on the screen.
TEST_F(MfBtnDialog, EditingAPlacedButton)
{
    TvnDrawScene *screen = window->m_sceneList.first();
    MfBtnItem *placed = placedButton(*screen);
    placed->m_operations = {coilOp(QStringLiteral("LB"), 5, 3), wordOp(8, 2, 7, 1.5), screenOp(1, QStringLiteral("Gone"))};
    placed->m_bUseMacro = true;
    placed->m_sMacroName = QStringLiteral("Later");
    placed->m_sMacroFunc = QStringLiteral("OWN");
    placed->setTransform(QTransform::fromScale(3, 2));
    {
        MFBtnDlg d(placed, window.get());
        EXPECT_EQ(rows(d), QStringList({QStringLiteral("线圈操作-交替"), QStringLiteral("字操作-设置数据"),
                                        QStringLiteral("画面操作-打开画面")}));
        EXPECT_EQ(d.ui->listWidget->currentRow(), 0);
        EXPECT_TRUE(d.ui->pushButton_del->isEnabled());
        EXPECT_EQ(d.ui->edit_operatingAddr->text(), QStringLiteral("LB5"));
        EXPECT_EQ(d.ui->edit_value->text(), QStringLiteral("1.5"));
        EXPECT_EQ(d.m_pItem->sceneBoundingRect().size().toSize(), QSize(100, 100));
        EXPECT_TRUE(d.ui->group_macro->isChecked());
        EXPECT_EQ(d.ui->combo_macroIndex->currentText(), QStringLiteral("Later"));
        // The screen operation whose screen is gone was shown with the whole list and names
        // the first screen now.
        EXPECT_EQ(d.ui->comboBox_ScreenIndex->count(), 4);
        EXPECT_EQ(d.ui->comboBox_ScreenIndex->currentText(), QStringLiteral("Main"));
        EXPECT_EQ(d.m_operations[2].sSceneName, QStringLiteral("Main"));

        d.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.m_pItem->m_sMacroName, QStringLiteral("Later"));
        EXPECT_EQ(d.m_pItem->m_sMacroFunc, QStringLiteral("MACRO_MAIN"));
        EXPECT_EQ(d.m_pItem->m_operations.size(), 3);
    }
    {
        MFBtnDlg d(placed, window.get());
        auto *touch = d.findChild<QGroupBox *>(QStringLiteral("groupBox_Touch"));
        auto *byBit = d.findChild<QGroupBox *>(QStringLiteral("groupBox_TouchByBit"));
        auto *addr = d.findChild<QLineEdit *>(QStringLiteral("edit_ctlAddrT"));
        ASSERT_TRUE(touch && byBit && addr);
        touch->setChecked(true);
        byBit->setChecked(true);
        addr->setText(QStringLiteral("LW3"));
        d.ui->edit_operatingAddr->setText(QStringLiteral("LB9"));
        emit d.ui->edit_operatingAddr->editingFinished();
        MessageWatcher watcher;
        d.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(watcher.texts.size(), 1);
        d.ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    EXPECT_EQ(placed->m_operations[0].bitAddr.sText, QStringLiteral("LB5"));
    EXPECT_FALSE(placed->m_security.touchEnabled);
    EXPECT_EQ(placed->scene(), screen);
}

// The write button rebuilds the name list from the compiled macros, whether or not a macro was
// added: the name chosen before stays chosen while it is listed; a list that had none chosen
// shows its first macro, as its refill leaves it; a new macro not compiled yet is not offered.
// A macro the button is bound to and the project has not built since is listed after them.
TEST_F(MfBtnDialog, WritingAMacroRebuildsTheListOfCompiledMacros)
{
    class WritingHost : public DialogHost
    {
    public:
        bool writeMacroFromDialog(QWidget *, const QString &) override
        {
            ++asked;
            if (!add)
                return false;
            MacroLib fresh;
            fresh.libName = QStringLiteral("Fresh");
            fresh.isMacro = true;
            libs->append(fresh);
            return true;
        }
        QVector<MacroLib> *libs = nullptr;
        bool add = false;
        int asked = 0;
    };
    const struct {
        const char *name;
        bool compiled;
        bool macro;
    } macros[] = {{"M1", true, true}, {"Lib", true, false}, {"M2", false, true}, {"M3", true, true}};
    for (const auto &m : macros) {
        MacroLib lib;
        lib.libName = QString::fromLatin1(m.name);
        lib.isMacro = m.macro;
        lib.setCompiled(m.compiled);
        window->m_macroLibs.append(lib);
    }
    WritingHost host;
    host.libs = &window->m_macroLibs;
    DialogHost *const before = g_dialogHost;
    g_dialogHost = &host;

    const struct {
        const char *stored;
        bool add;
        const char *shown;
        QStringList listed;
    } cases[] = {{"M3", false, "M3", {"M1", "M3"}},
                 {"", false, "M1", {"M1", "M3"}},
                 {"M3", true, "M3", {"M1", "M3"}},
                 {"M2", false, "M2", {"M1", "M3", "M2"}}};
    TvnDrawScene *screen = window->m_sceneList.first();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        MfBtnItem *placed = placedButton(*screen);
        placed->m_bUseMacro = true;
        placed->m_sMacroName = QString::fromLatin1(c.stored);
        MFBtnDlg d(placed, window.get());
        QComboBox *names = d.ui->combo_macroIndex;
        // As the double click leaves it: unlocked, ticked as the button has it.
        d.ui->group_macro->setEnabled(true);
        host.add = c.add;
        host.asked = 0;
        d.ui->btn_new->click();
        EXPECT_EQ(host.asked, 1);
        QStringList offered;
        for (int i = 0; i < names->count(); ++i)
            offered << names->itemText(i);
        EXPECT_EQ(offered, c.listed);
        EXPECT_EQ(names->currentText(), QString::fromLatin1(c.shown));
        if (host.asked && c.add)
            window->m_macroLibs.removeLast();
        delete placed;
    }
    g_dialogHost = before;
}

// OK takes the macro group's tick even while the group is still locked; a ticked group stores
// the chosen macro with the entry function the panel calls, an unticked one leaves the name
// and function the button had.
TEST_F(MfBtnDialog, OkStoresTheMacroGroupAsItIsTicked)
{
    for (const char *name : {"M1", "M3"}) {
        MacroLib lib;
        lib.libName = QString::fromLatin1(name);
        lib.isMacro = true;
        lib.setCompiled(true);
        window->m_macroLibs.append(lib);
    }
    const struct {
        const char *what;
        bool storedUse;
        int tick;           // -1: the group as the button opens it
        const char *choose; // null: the name as the button opens it
        bool use;
        const char *name;
        const char *func;
    } cases[] = {
        {"opened as it was", true, -1, nullptr, true, "M3", "MACRO_MAIN"},
        {"unticked", true, 0, nullptr, false, "M3", "OWN"},
        {"ticked while locked", false, 1, "M1", true, "M1", "MACRO_MAIN"},
    };
    TvnDrawScene *screen = window->m_sceneList.first();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MfBtnItem *placed = placedButton(*screen);
        placed->m_bUseMacro = c.storedUse;
        placed->m_sMacroName = QStringLiteral("M3");
        placed->m_sMacroFunc = QStringLiteral("OWN");
        {
            MFBtnDlg d(placed, window.get());
            EXPECT_EQ(d.ui->group_macro->isChecked(), c.storedUse);
            EXPECT_EQ(d.ui->combo_macroIndex->currentText(), QStringLiteral("M3"));
            EXPECT_FALSE(d.ui->group_macro->isEnabled());
            if (c.tick >= 0)
                d.ui->group_macro->setChecked(c.tick == 1);
            if (c.choose)
                d.ui->combo_macroIndex->setCurrentIndex(d.ui->combo_macroIndex->findText(QString::fromLatin1(c.choose)));
            d.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
            ASSERT_EQ(d.result(), QDialog::Accepted);
            EXPECT_EQ(d.m_pItem->m_bUseMacro, c.use);
            EXPECT_EQ(d.m_pItem->m_sMacroName, QString::fromLatin1(c.name));
            EXPECT_EQ(d.m_pItem->m_sMacroFunc, QString::fromLatin1(c.func));
        }
        // The button on the screen is only read.
        EXPECT_EQ(placed->m_bUseMacro, c.storedUse);
        EXPECT_EQ(placed->m_sMacroFunc, QStringLiteral("OWN"));
        delete placed;
    }
}
