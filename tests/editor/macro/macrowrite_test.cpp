// The "写宏" button of an item dialog (the switch's, the drop-down list's, and the numeric entry's page): a new macro
// written in the macro editor over the dialog, the dialog's list of compiled macros refilled,
// no macro past what the project file keeps, and the macro group locked on an existing switch
// until a double click.
#include "../screens/windowinfolder.h"
#include "addlib.h"
#include "dropdownlistdlg.h"
#include "dropdownlistitem.h"
#include "macrobuildfixture.h"
#include "macroedit.h"
#include "macrostream.h"
#include "qvaluebasedlg.h"
#include "qvaluedlg.h"
#include "ui_qvaluebasedlg.h"
#include "switchdlg.h"
#include "switchitem.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <tuple>

namespace {

class MacroWriteTest : public WindowInFolder
{
protected:
    void SetUp() override
    {
        WindowInFolder::SetUp();
        w->resetProject();
        resetMacros();
        w->dialog_runner = [this](QDialog *d) -> int {
            if (auto *add = qobject_cast<AddLib *>(d)) {
                titles << add->windowTitle();
                parents << add->parentWidget();
                if (name.isEmpty())
                    return QDialog::Rejected;
                add->m_lineEdit->setText(name);
                QMetaObject::invokeMethod(add, "accepted");
                return add->result();
            }
            if (auto *editor = qobject_cast<MacroEdit *>(d)) {
                parents << editor->parentWidget();
                // The user builds the new macro in the editor.
                for (MacroLib &lib : w->m_macroLibs)
                    if (lib.libName == name) {
                        lib.setCompiled(true);
                        lib.setMd5(QByteArray(16, 'n'));
                    }
                return QDialog::Rejected;
            }
            return QDialog::Rejected;
        };
    }
    void resetMacros()
    {
        w->m_macroLibs = {macroRecord(QStringLiteral("Old")), macroRecord(QStringLiteral("Draft"), NEW_MACRO_TEMPLATE(), false),
                         makeNewMacro(QStringLiteral("Funcs"), false)};
    }
    static QStringList entries(QComboBox *combo)
    {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }

    QString name;
    QStringList titles;
    QList<QWidget *> parents;
};

// The switch's and the drop-down list's "写宏": each dialog names its own title, and what OK
// stores is read back from the item the dialog built.
TEST_F(MacroWriteTest, WriteMacroAddsItAndTheListOffersItOnceCompiled)
{
    struct Row {
        const char *what;
        std::function<QDialog *()> make;
        const char *button;
        const char *group;
        QString title;
        // Accepts the dialog and gives back (use macro, macro name, entry) of the built item.
        std::function<std::tuple<bool, QString, QString>(QDialog *)> accepted;
    };
    const Row rows[] = {
        {"switch", [this] { return new SwitchDlg(nullptr, w); }, "btn_new", "groupBox_macro",
         pickText("添加宏", "Add Macro"),
         [](QDialog *d) {
             auto *dialog = static_cast<SwitchDlg *>(d);
             dialog->accept();
             EXPECT_EQ(dialog->result(), QDialog::Accepted);
             return std::make_tuple(dialog->item()->m_bUseMacro, dialog->item()->m_sMacroName,
                                    dialog->item()->m_sMacroFunc);
         }},
        {"drop-down list", [this] { return new DropDownListDlg(nullptr, w); }, "btn_writeMacro", "macro_groupBox",
         pickText("添加宏", "Add Macro"),
         [](QDialog *d) {
             auto *dialog = static_cast<DropDownListDlg *>(d);
             dialog->findChild<QPushButton *>(QStringLiteral("m_okBtn"))->click();
             EXPECT_EQ(dialog->result(), QDialog::Accepted);
             if (!dialog->m_pItem)
                 return std::make_tuple(false, QString(), QString());
             return std::make_tuple(dialog->m_pItem->para().bUseMacro, dialog->m_pItem->para().sMacroName,
                                    QStringLiteral("MACRO_MAIN"));
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        resetMacros();
        titles.clear();
        parents.clear();
        std::unique_ptr<QDialog> dialog(row.make());
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_macroIndex"));
        auto *button = dialog->findChild<QPushButton *>(QString::fromLatin1(row.button));
        auto *group = dialog->findChild<QGroupBox *>(QString::fromLatin1(row.group));
        ASSERT_TRUE(combo && button && group);
        EXPECT_EQ(entries(combo), QStringList{QStringLiteral("Old")});
        group->setChecked(true);
        EXPECT_TRUE(button->isEnabled());
        combo->setCurrentIndex(0);

        name = QStringLiteral("Fresh");
        w->m_bSaved = true;
        button->click();
        EXPECT_EQ(titles, QStringList{row.title});
        ASSERT_EQ(parents.size(), 2);
        EXPECT_EQ(parents.at(0), dialog.get());
        EXPECT_EQ(parents.at(1), dialog.get());
        ASSERT_EQ(w->m_macroLibs.size(), 4);
        EXPECT_EQ(w->m_macroLibs.last().libName, QStringLiteral("Fresh"));
        EXPECT_EQ(w->m_macroLibs.last().code(), NEW_MACRO_TEMPLATE());
        EXPECT_FALSE(w->m_bSaved);
        EXPECT_EQ(entries(combo), (QStringList{QStringLiteral("Old"), QStringLiteral("Fresh")}));
        EXPECT_EQ(combo->currentText(), QStringLiteral("Old")); // the choice is kept

        // Cancelled: nothing is added, the list stays.
        name.clear();
        button->click();
        EXPECT_EQ(w->m_macroLibs.size(), 4);
        EXPECT_EQ(entries(combo), (QStringList{QStringLiteral("Old"), QStringLiteral("Fresh")}));

        combo->setCurrentIndex(1);
        const auto [use, macro, entry] = row.accepted(dialog.get());
        EXPECT_TRUE(use);
        EXPECT_EQ(macro, QStringLiteral("Fresh"));
        EXPECT_EQ(entry, QStringLiteral("MACRO_MAIN"));
    }
}

// The numeric entry's page has a button of its own that runs the same command: the page is the
// parent, the built macro joins its list with the choice kept, and a project that holds as many
// macros as its file keeps is told so and gets no more (one added past that would be lost at
// the next save).
TEST_F(MacroWriteTest, TheNumericPagesButtonWritesTheSameWayAndStopsAtTheFilesLimit)
{
    QStringList boxes;
    const auto runner = w->dialog_runner;
    w->dialog_runner = [&](QDialog *d) -> int {
        if (auto *box = qobject_cast<QMessageBox *>(d)) {
            boxes << box->text();
            return QMessageBox::Ok;
        }
        return runner(d);
    };
    QValueDlg dialog(nullptr);
    QValueBaseDlg *page = dialog.m_pBaseDlg;
    Ui_QValueBaseDlg *base = page->ui;
    dialog.show();
    if (!base->m_UseMacroCkkgroupBox->isEnabled()) {
        // The macro group of a new entry opens with a double click, as on a placed one.
        const QPointF at = base->m_UseMacroCkkgroupBox->geometry().center();
        QMouseEvent click(QEvent::MouseButtonDblClick, at, page->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(page, &click);
    }
    base->m_UseMacroCkkgroupBox->setChecked(true);
    ASSERT_TRUE(base->btn_new->isEnabled());
    EXPECT_EQ(entries(base->m_MacroCmBox), QStringList{QStringLiteral("Old")});
    base->m_MacroCmBox->setCurrentIndex(0);

    name = QStringLiteral("Fresh");
    w->m_bSaved = true;
    base->btn_new->click();
    EXPECT_EQ(titles, QStringList{QStringLiteral("添加宏")});
    EXPECT_EQ(parents, (QList<QWidget *>{page, page}));
    ASSERT_EQ(w->m_macroLibs.size(), 4);
    EXPECT_EQ(w->m_macroLibs.last().libName, QStringLiteral("Fresh"));
    EXPECT_EQ(w->m_macroLibs.last().code(), NEW_MACRO_TEMPLATE());
    EXPECT_FALSE(w->m_bSaved);
    EXPECT_EQ(entries(base->m_MacroCmBox), (QStringList{QStringLiteral("Old"), QStringLiteral("Fresh")}));
    EXPECT_EQ(base->m_MacroCmBox->currentText(), QStringLiteral("Old"));
    EXPECT_TRUE(boxes.isEmpty());

    // In English the name dialog reads "Add Macro".
    g_bEnglish = 1;
    titles.clear();
    name = QStringLiteral("Second");
    base->btn_new->click();
    g_bEnglish = 0;
    EXPECT_EQ(titles, QStringList{QStringLiteral("Add Macro")});

    while (w->m_macroLibs.size() < kMaxMacroLibs)
        w->m_macroLibs.append(makeNewMacro(QStringLiteral("m%1").arg(w->m_macroLibs.size()), true));
    titles.clear();
    name = QStringLiteral("Extra");
    base->btn_new->click();
    EXPECT_EQ(w->m_macroLibs.size(), kMaxMacroLibs);
    EXPECT_TRUE(titles.isEmpty()) << "no name is asked for";
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().contains(QString::number(kMaxMacroLibs)));
}

TEST_F(MacroWriteTest, AnExistingSwitchsMacroIsLockedUntilADoubleClick)
{
    QGraphicsScene screen;
    auto *source = new SwitchItem;
    source->initDefault();
    screen.addItem(source);
    source->setExterior(false, {{SwitchStateText()}}, {SwitchStatePicture()});
    source->m_bUseMacro = true;
    source->m_sMacroName = QStringLiteral("Old");
    source->m_sMacroFunc = QStringLiteral("MACRO_MAIN");
    SwitchDlg dialog(source, w);
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("comboBox_macroIndex"));
    auto *group = dialog.findChild<QGroupBox *>(QStringLiteral("groupBox_macro"));
    ASSERT_TRUE(combo && group);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Old"));
    EXPECT_FALSE(group->isEnabled());
    // A double click beside the group leaves it locked; on it unlocks it.
    QTest::mouseDClick(&dialog, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(group->isEnabled());
    QTest::mouseDClick(&dialog, Qt::LeftButton, {}, group->mapTo(&dialog, group->rect().center()));
    EXPECT_TRUE(group->isEnabled());
    group->setChecked(false);
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.item()->m_bUseMacro);
    EXPECT_EQ(dialog.item()->m_sMacroName, QStringLiteral("Old"));
}

} // namespace
