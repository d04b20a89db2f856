// The data transfer entry dialog and the list dialog of the project tree's data transfer
// entry, on a real main window: the address kinds the data type asks for, the length, the
// trigger, the 20-entry limit and what OK and Cancel leave in the project.
#include "datalogtest.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

#include "datatransdialog.h"
#include "datatranspropertydialog.h"
#include "hisdatalogpropertydialog.h"
#include "mainwindowservices.h"
#include "systemdatacompiler.h"
#include "ui_datatransdialog.h"
#include "ui_datatranspropertydialog.h"

namespace {

// The Chinese texts are UTF-8 in the source, so they can't go through QLatin1String as the
// addresses do.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Builds a word transfer that passes the dialog's checks as long as the source is a word address
// and the length is 1 to 64. The target is the same for each entry, so tests tell entries apart by
// their source; the trigger fields keep their defaults.
DataTransProperty entryFrom(const char *src, int length)
{
    DataTransProperty e;
    e.nDataType = 1;
    e.nDataLen = length;
    e.sSrcAddr.sText = QLatin1String(src);
    e.sDestAddr.sText = QStringLiteral("LW900");
    return e;
}

using DataTransEntry = DataLogTest;

// Each case fills a new dialog over a default entry and presses OK. An accepted case must store
// what the widgets held; a refused one must show one message, focus the field at fault and leave
// the entry equal to the copy taken before.
TEST_F(DataTransEntry, TypeAddressKindTriggerAndLength)
{
    struct Case {
        const char *what;
        int type;           // 0 bit, 1 word, 2 double word
        bool addressTrigger;
        const char *trigger, *src, *dest;
        const char *length;
        const char *message; // the refusal's start, "" when OK passes
        const char *focus;
    };
    // Some rows also fix what is checked and in which order. The empty trigger comes with the
    // unusable addresses "QQ" and still gets the trigger's message, so the trigger is checked
    // before source and target. With a timed transfer the same "QQ" as trigger passes, because it
    // isn't checked then.
    const Case cases[] = {
        {"bits between bit addresses", 0, false, "LB0", "LB5", "LB6", "1", "", ""},
        {"words between word addresses", 1, false, "LB0", "LW5", "LW6", "64", "", ""},
        {"double words between word addresses", 2, true, "LB7", "LW5", "LW6", "10", "", ""},
        {"a bit source for words", 1, false, "LB0", "LB5", "LW6", "1", "源地址：", "sSrcAddr"},
        {"a bit target for double words", 2, false, "LB0", "LW5", "LB6", "1", "目标地址：", "sDestAddr"},
        {"a word source for bits", 0, false, "LB0", "LW5", "LB6", "1", "源地址：", "sSrcAddr"},
        {"an empty trigger when triggered", 1, true, "", "QQ", "QQ", "1", "触发地址：", "sTriggerAddr"},
        {"a word trigger when triggered", 1, true, "LW3", "LW5", "LW6", "1", "触发地址：", "sTriggerAddr"},
        {"the trigger unread when timed", 1, false, "QQ", "LW5", "LW6", "1", "", ""},
        {"length 65", 1, false, "LB0", "LW5", "LW6", "65", "长度要在1-64之间", "nDataLen"},
        {"length 999999", 1, false, "LB0", "LW5", "LW6", "999999", "长度要在1-64之间", "nDataLen"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        DataTransProperty entry;
        const DataTransProperty before = entry;
        DataTransPropertyDialog dialog(window.get(), &entry);
        dialog.show();
        // The type has to be set before the addresses: a change of type resets source and target,
        // and would overwrite texts entered earlier.
        dialog.ui->nDataType->setCurrentIndex(c.type);
        (c.addressTrigger ? dialog.ui->bAddrTrigger : dialog.ui->bTimeInterval)->setChecked(true);
        dialog.ui->sTriggerAddr->setText(QLatin1String(c.trigger));
        dialog.ui->sSrcAddr->setText(QLatin1String(c.src));
        dialog.ui->sDestAddr->setText(QLatin1String(c.dest));
        // A spin box clamps setValue to its range, so 999999 may arrive as a smaller number. The
        // two refused lengths need the widget's maximum to be above 64; otherwise the value would
        // be cut to a valid one and no message would come.
        dialog.ui->nDataLen->setValue(QString::fromLatin1(c.length).toInt());
        // 12 differs from the default interval of 1, so finding it in the entry shows that OK
        // wrote it. It is expected for address-triggered transfers too.
        dialog.ui->nTimeInterval->setValue(12);
        const int result = pressOk(&dialog);
        if (!*c.message) {
            ASSERT_EQ(result, QDialog::Accepted) << messages.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(entry.nDataType, c.type);
            EXPECT_EQ(entry.nDataLen, QString::fromLatin1(c.length).toInt());
            EXPECT_EQ(entry.nTriggerType, c.addressTrigger ? 1 : 0);
            EXPECT_EQ(entry.nTimeInterval, 12);
            EXPECT_EQ(entry.sSrcAddr.sText, QLatin1String(c.src));
            EXPECT_EQ(entry.sDestAddr.sText, QLatin1String(c.dest));
            // A timed transfer keeps the working trigger address, not the edit's text.
            EXPECT_EQ(entry.sTriggerAddr.sText, c.addressTrigger ? QLatin1String(c.trigger) : QLatin1String("LB0"));
            continue;
        }
        EXPECT_EQ(result, QDialog::Rejected);
        ASSERT_EQ(messages.size(), 1);
        // Only the start is compared, because an address refusal names the field first and may go
        // on with the reason.
        EXPECT_TRUE(messages[0].startsWith(u(c.message))) << messages[0].toStdString();
        ASSERT_NE(dialog.focusWidget(), nullptr);
        // The focus may sit on the named field itself or on a child widget inside it, so the
        // parent's name counts as well.
        EXPECT_TRUE(dialog.focusWidget()->objectName() == QLatin1String(c.focus)
                    || dialog.focusWidget()->parentWidget()->objectName() == QLatin1String(c.focus))
            << dialog.focusWidget()->objectName().toStdString();
        EXPECT_TRUE(entry == before) << "a refused OK writes nothing";
    }
}

// A stored value the widgets lack shows as the nearest the spin box holds or as no choice, and
// an untouched OK stores and compiles what was shown.
TEST_F(DataTransEntry, StoredValuesTheWidgetsLackAreStoredAndCompiledAsShown)
{
    struct Case {
        const char *what;
        int type, trigger, interval;
        int shownType, shownInterval;
        bool timed, triggered; // the radio buttons shown checked
    };
    // The interval's spin box shows 0 as 1 and 100 as 60, the ends of its range. Trigger type 5
    // matches no radio button, so neither is checked, and data type 7 leaves the combo box at -1,
    // no choice.
    const Case cases[] = {
        {"interval 0", 1, 0, 0, 1, 1, true, false},
        {"interval 100", 1, 0, 100, 1, 60, true, false},
        {"trigger type 5", 1, 5, 30, 1, 30, false, false},
        {"data type 7", 7, 1, 5, -1, 5, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        DataTransProperty entry = entryFrom("LW5", 2);
        entry.nDataType = c.type;
        entry.nTriggerType = c.trigger;
        entry.nTimeInterval = c.interval;
        DataTransPropertyDialog dialog(window.get(), &entry);
        dialog.show();
        EXPECT_EQ(dialog.ui->nDataType->currentIndex(), c.shownType);
        EXPECT_EQ(dialog.ui->nTimeInterval->value(), c.shownInterval);
        EXPECT_EQ(dialog.ui->bTimeInterval->isChecked(), c.timed);
        EXPECT_EQ(dialog.ui->bAddrTrigger->isChecked(), c.triggered);
        // Read before OK, so the stored value is compared with what was on view. checkedId gives
        // -1 when no button is checked, which is the case for trigger type 5.
        const int shownTrigger = dialog.findChild<QButtonGroup *>(QStringLiteral("nTriggerType"))->checkedId();
        ASSERT_EQ(pressOk(&dialog), QDialog::Accepted) << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(entry.nDataType, c.shownType);
        EXPECT_EQ(entry.nTriggerType, shownTrigger);
        EXPECT_EQ(entry.nTimeInterval, c.shownInterval);
        // The list is replaced, not extended, so each case compiles one transfer and its record is
        // at index 0.
        window->m_pProjectSysData->dataTrans = {entry};
        SystemDataCompiler compiler(g_mainServices, dir.path());
        compiler.compileDataTransfers();
        ASSERT_EQ(compiler.dataTransCount(), 1);
        EXPECT_EQ(compiler.dataTransTable()[0].timeInterval, c.shownInterval);
        // The record holds one byte here, so the expected value is narrowed the same way: a
        // trigger type of -1 becomes 255. The data type below follows the same rule.
        EXPECT_EQ(compiler.dataTransTable()[0].triggerType, quint8(shownTrigger));
        EXPECT_EQ(compiler.dataTransTable()[0].dataType, quint8(c.shownType));
    }
}

TEST_F(DataTransEntry, ADataTypeChangeResetsSourceAndTarget)
{
    DataTransProperty stored = entryFrom("LW10", 5);
    stored.nDataType = 2;
    stored.nTriggerType = 1;
    stored.sTriggerAddr.sText = QStringLiteral("LB44");
    DataTransPropertyDialog dialog(window.get(), &stored);
    // Showing the stored entry resets nothing.
    EXPECT_EQ(dialog.ui->nDataType->currentIndex(), 2);
    EXPECT_EQ(dialog.ui->sSrcAddr->text(), QStringLiteral("LW10"));
    EXPECT_EQ(dialog.ui->sDestAddr->text(), QStringLiteral("LW900"));
    EXPECT_TRUE(dialog.ui->bAddrTrigger->isChecked());
    // This dialog is not shown, so isVisible would be false for each of its children. isHidden
    // tells whether the frame itself was hidden, whatever the state of the window.
    EXPECT_TRUE(dialog.ui->fTimeInterval->isHidden());
    EXPECT_FALSE(dialog.ui->fAddrTrigger->isHidden());
    struct Step {
        int type;
        const char *shown;
    };
    // The dialog starts at type 2, and each step picks a type other than the current one, since
    // choosing the same index again raises no change signal. The expected addresses alternate
    // between LW0 and LB0, so the target is seen to change each time too. The trigger keeps LB44,
    // as it is a bit address for each type.
    for (const Step &s : {Step{1, "LW0"}, Step{0, "LB0"}, Step{2, "LW0"}}) {
        dialog.ui->sSrcAddr->setText(QStringLiteral("typed"));
        dialog.ui->nDataType->setCurrentIndex(s.type);
        EXPECT_EQ(dialog.ui->sSrcAddr->text(), QLatin1String(s.shown)) << s.type;
        EXPECT_EQ(dialog.ui->sDestAddr->text(), QLatin1String(s.shown)) << s.type;
        EXPECT_EQ(dialog.ui->sTriggerAddr->text(), QStringLiteral("LB44"));
    }
    dialog.ui->bTimeInterval->setChecked(true);
    EXPECT_FALSE(dialog.ui->fTimeInterval->isHidden());
    EXPECT_TRUE(dialog.ui->fAddrTrigger->isHidden());

    // A new entry: bit, length 1, timed every second, LB0 everywhere.
    DataTransProperty fresh;
    DataTransPropertyDialog blank(window.get(), &fresh);
    EXPECT_EQ(blank.ui->nDataType->currentIndex(), 0);
    EXPECT_EQ(blank.ui->nDataLen->value(), 1);
    EXPECT_TRUE(blank.ui->bTimeInterval->isChecked());
    EXPECT_EQ(blank.ui->nTimeInterval->value(), 1);
    EXPECT_TRUE(blank.ui->fAddrTrigger->isHidden());
    for (QLineEdit *edit : {blank.ui->sTriggerAddr, blank.ui->sSrcAddr, blank.ui->sDestAddr})
        EXPECT_EQ(edit->text(), QStringLiteral("LB0"));
}

// ------------------------------------------------------------------ the list dialog

using DataTransList = DataLogTest;

// Reads column 0, the source address, in row order. Together with the overload for the project's
// list it lets a test compare the rows on view with the stored entries, order included.
QStringList sources(QTreeWidget *tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(0);
    return out;
}

QStringList sources(const QVector<DataTransProperty> &list)
{
    QStringList out;
    for (const DataTransProperty &e : list)
        out << e.sSrcAddr.sText;
    return out;
}

// Gives each entry its own source, so a lost, doubled or moved one shows up: numbered(3) has LW0,
// LW1 and LW2.
QVector<DataTransProperty> numbered(int count)
{
    QVector<DataTransProperty> list;
    for (int i = 0; i < count; ++i)
        list << entryFrom(QByteArray("LW" + QByteArray::number(i)).constData(), 1);
    return list;
}

// Adds one transfer through the list dialog, first with one place free and then with the list full
// in both languages. The full list must refuse before an entry dialog opens, which the recorded
// class names show.
TEST_F(DataTransList, NewStopsAtTwentyWithTheListsOwnText)
{
    // The list holds what a project keeps; the compile tells when the panel runs fewer.
    const int limit = ProjectSysData::kMaxDataTrans;
    const struct { int rows; int english; } cases[] = {{limit - 1, 0}, {limit, 0}, {limit, 1}};
    for (const auto &c : cases) {
        const int rows = c.rows;
        // Only the flag is switched; the window stays and no translator is installed. The
        // refusal's text therefore has to follow the flag alone.
        g_bEnglish = c.english;
        SCOPED_TRACE(rows);
        SCOPED_TRACE(c.english);
        window->m_pProjectSysData->dataTrans = numbered(rows);
        messages.clear();
        opened.clear();
        script = [](QDialog *d) {
            if (auto *list = qobject_cast<DataTransDialog *>(d)) {
                // The slot is called by name through the meta-object. It returns only after the
                // entry dialog it may open has been answered, so the OK below sees the finished
                // list.
                QMetaObject::invokeMethod(list, "handleNewDataTrans");
                return pressOk(d);
            }
            // A new entry starts as a bit transfer, so its source must be a bit address; a word
            // address such as LW77 would be refused.
            d->findChild<QLineEdit *>(QStringLiteral("sSrcAddr"))->setText(QStringLiteral("LB77"));
            return pressOk(d);
        };
        // Set to true so that the list's OK can be seen to clear it. It is cleared also when New
        // was refused and the list is unchanged.
        window->m_bSaved = true;
        window->treeItemLDclick(window->tree_data_transfer, 0);
        EXPECT_FALSE(window->m_bSaved);
        if (rows == limit - 1) {
            EXPECT_EQ(opened, QStringList({QStringLiteral("DataTransDialog"), QStringLiteral("DataTransPropertyDialog")}));
            ASSERT_EQ(window->m_pProjectSysData->dataTrans.size(), limit);
            EXPECT_EQ(window->m_pProjectSysData->dataTrans.last().sSrcAddr.sText, QStringLiteral("LB77"));
            EXPECT_TRUE(messages.isEmpty());
        } else {
            EXPECT_EQ(opened, QStringList{QStringLiteral("DataTransDialog")});
            EXPECT_EQ(messages, QStringList{g_bEnglish ? QStringLiteral("The maximum number of data transfers is 20")
                                                       : u("资料传输最多只支持20条")});
            EXPECT_EQ(window->m_pProjectSysData->dataTrans.size(), limit);
        }
    }
    // The flag is global and the last case left it at English, so it is put back for whatever runs
    // next.
    g_bEnglish = 0;
}

// The project reader keeps the first 20 transfers of a file, so a longer list never comes from
// one; the dialog still shows whatever the list holds and gives it back whole.
TEST_F(DataTransList, AListOfMoreThanTwentyIsShownAndGivenBackWhole)
{
    window->m_pProjectSysData->dataTrans = numbered(25);
    const QStringList before = sources(window->m_pProjectSysData->dataTrans);
    QStringList shown;
    // The rows are read before New is tried, so they show what the dialog loaded. If an entry
    // dialog opened all the same, the last line would accept it, and the checks of opened and of
    // the stored list would fail.
    script = [&](QDialog *d) {
        if (auto *list = qobject_cast<DataTransDialog *>(d)) {
            shown = sources(list->ui->vDataTrans);
            QMetaObject::invokeMethod(list, "handleNewDataTrans");
            return pressOk(d);
        }
        return int(QDialog::Accepted);
    };
    window->treeItemLDclick(window->tree_data_transfer, 0);
    EXPECT_EQ(shown, before);
    EXPECT_EQ(opened, QStringList{QStringLiteral("DataTransDialog")});
    EXPECT_EQ(sources(window->m_pProjectSysData->dataTrans), before);
}

// Each case runs an edit in the list dialog and then closes it with OK or Cancel. The dialog edits
// its own rows, and the project's list takes them over on OK only.
TEST_F(DataTransList, ChangeDeleteOkAndCancel)
{
    const QVector<DataTransProperty> three = {entryFrom("LW1", 1), entryFrom("LW2", 2), entryFrom("LW3", 3)};
    struct Case {
        const char *what;
        std::function<void(DataTransDialog *)> edit;
        bool ok;
        QStringList after;
    };
    // Makes a row current, because Delete and Edit act on the current row; the "delete with no
    // row" case leaves this out on purpose and expects nothing to change.
    const auto select = [](DataTransDialog *list, int row) {
        list->ui->vDataTrans->setCurrentItem(list->ui->vDataTrans->topLevelItem(row));
    };
    const Case cases[] = {
        {"OK keeps the order", [](DataTransDialog *) {}, true, {"LW1", "LW2", "LW3"}},
        {"delete the second, then OK", [&](DataTransDialog *l) { select(l, 1); l->ui->DeleteButton->click(); }, true,
         {"LW1", "LW3"}},
        {"delete, then Cancel", [&](DataTransDialog *l) { select(l, 1); l->ui->DeleteButton->click(); }, false,
         {"LW1", "LW2", "LW3"}},
        {"delete with no row", [](DataTransDialog *l) { l->ui->DeleteButton->click(); }, true, {"LW1", "LW2", "LW3"}},
        {"change accepted", [&](DataTransDialog *l) { select(l, 2); l->ui->EditButton->click(); }, true,
         {"LW1", "LW2", "LW55"}},
        {"new, then Cancel", [](DataTransDialog *l) { l->ui->NewButton->click(); }, false, {"LW1", "LW2", "LW3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        window->m_pProjectSysData->dataTrans = three;
        QStringList rowsAfterEdit;
        // Clicking Edit inside c.edit opens the entry dialog, which enters this script again and
        // gets the lower part. The rows are read once that has finished and before the list
        // closes.
        script = [&](QDialog *d) {
            if (auto *list = qobject_cast<DataTransDialog *>(d)) {
                c.edit(list);
                rowsAfterEdit = sources(list->ui->vDataTrans);
                if (c.ok)
                    list->ui->OKButton->click();
                else
                    list->ui->CancelButton->click();
                return list->result();
            }
            d->findChild<QLineEdit *>(QStringLiteral("sSrcAddr"))->setText(QStringLiteral("LW55"));
            return pressOk(d);
        };
        window->treeItemLDclick(window->tree_data_transfer, 0);
        EXPECT_EQ(sources(window->m_pProjectSysData->dataTrans), c.after);
        // After Cancel the rows and the project differ by design: deleting the second row leaves
        // LW1 and LW3 on view while the project keeps all three. The rows are therefore compared
        // for the OK cases only.
        if (c.ok) {
            EXPECT_EQ(rowsAfterEdit, c.after);
        }
    }

    // A cancelled change leaves the row's entry and texts.
    window->m_pProjectSysData->dataTrans = three;
    // Built here instead of through the tree, so that the row can still be looked at after the
    // entry dialog has closed.
    DataTransDialog list(window.get(), &window->m_pProjectSysData->dataTrans);
    QTreeWidgetItem *row = list.ui->vDataTrans->topLevelItem(0);
    list.ui->vDataTrans->setCurrentItem(row);
    const QString shown = row->text(3);
    // This has to replace the loop's script before another dialog opens, because that one refers
    // to variables that ended with the loop.
    script = [](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("sSrcAddr"))->setText(QStringLiteral("LW66"));
        d->reject();
        return int(QDialog::Rejected);
    };
    // Emitting the signal starts the change as a double click would, without needing the dialog on
    // screen.
    emit list.ui->vDataTrans->itemDoubleClicked(row, 0);
    EXPECT_EQ(opened.last(), QStringLiteral("DataTransPropertyDialog"));
    EXPECT_EQ(row->text(0), QStringLiteral("LW1"));
    EXPECT_EQ(row->text(3), shown);
    // The row carries its whole entry as user data in column 0. Checking it beside the texts shows
    // that the cancelled LW66 reached neither.
    EXPECT_TRUE(row->data(0, Qt::UserRole).value<DataTransProperty>() == three[0]);
}

TEST_F(DataTransList, RowTextsInBothLanguages)
{
    struct Case {
        int type, trigger, interval;
        const char *triggerAddr;
        const char *chinese[2];
        const char *english[2];
    };
    // The trigger column shows only what applies: the interval for a timed transfer, the address
    // for a triggered one. The texts are compared character by character, so the full-width colon
    // in the English trigger text belongs to the expectation.
    const Case cases[] = {
        {0, 0, 5, "LB0", {"位", "时间触发：频率 = 5秒"}, {"bit", "Time to trigger: frequency = 5sec"}},
        {1, 1, 1, "LB0", {"字", "地址触发：地址 = LB0"}, {"word", "Address the trigger：addr = LB0"}},
        {2, 1, 1, "LB12", {"双字", "地址触发：地址 = LB12"}, {"Dword", "Address the trigger：addr = LB12"}},
    };
    // The window is opened anew for each language, which also loads or removes the English
    // catalogue, before the dialog builds its rows.
    for (int english : {0, 1}) {
        reopen(english);
        QVector<DataTransProperty> list;
        for (const Case &c : cases) {
            // The source is a word address for the bit entry as well. The list shows the stored
            // text as it is; the check of address against type belongs to the entry dialog's OK.
            DataTransProperty e = entryFrom("LW7", 33);
            e.nDataType = c.type;
            e.nTriggerType = c.trigger;
            e.nTimeInterval = c.interval;
            e.sTriggerAddr.sText = QLatin1String(c.triggerAddr);
            list << e;
        }
        DataTransDialog dialog(window.get(), &list);
        QTreeWidget *tree = dialog.ui->vDataTrans;
        ASSERT_EQ(tree->topLevelItemCount(), 3);
        EXPECT_EQ(tree->columnCount(), 5);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const Case &c = cases[i];
            QTreeWidgetItem *row = tree->topLevelItem(i);
            EXPECT_EQ(row->text(0), QStringLiteral("LW7"));
            EXPECT_EQ(row->text(1), QStringLiteral("LW900"));
            EXPECT_EQ(row->text(2), u(english ? c.english[0] : c.chinese[0]));
            EXPECT_EQ(row->text(3), u(english ? c.english[1] : c.chinese[1]));
            EXPECT_EQ(row->text(4), QStringLiteral("33"));
        }
    }
}

} // namespace

namespace {

// The refusals' boxes as shown: the length one titled "Pelrin HMI" with one button in the
// editor's language, over the entry dialog; the data log's own with no title and one OK button.
TEST_F(DataTransEntry, RefusalBoxesTitlesAndButtonsInBothLanguages)
{
    for (int english : {0, 1}) {
        SCOPED_TRACE(english ? "English" : "Chinese");
        reopen(english);
        struct Seen {
            QString title, text, buttons;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QWidget *parent = nullptr;
        };
        QList<Seen> seen;
        // Replaces the fixture's runner, which records only a box's text. It has to come after
        // reopen, since that installs the fixture's runner on the new window.
        window->dialog_runner = [&seen](QDialog *d) {
            auto *box = qobject_cast<QMessageBox *>(d);
            if (!box)
                return int(QDialog::Rejected);
            QStringList buttons;
            // The captions are joined with '|', so one button gives its bare caption and two would
            // give one separator. The data log's check counts separators for that reason.
            for (QAbstractButton *b : box->buttons())
                buttons << b->text();
            seen << Seen{box->windowTitle(), box->text(), buttons.join(QLatin1Char('|')), box->icon(),
                         box->parentWidget()};
            return int(QMessageBox::Ok);
        };

        // Only the length is out of range, one above the limit of 64; type and addresses are
        // valid, so the length's message is the one box expected.
        DataTransProperty entry = entryFrom("LW5", 65);
        DataTransPropertyDialog transfer(window.get(), &entry);
        EXPECT_EQ(pressOk(&transfer), QDialog::Rejected);
        ASSERT_EQ(seen.size(), 1);
        EXPECT_EQ(seen[0].title, QStringLiteral("Pelrin HMI"));
        EXPECT_EQ(seen[0].text, english ? QStringLiteral("The length should be between 1-64") : u("长度要在1-64之间"));
        EXPECT_EQ(seen[0].buttons, english ? QStringLiteral("OK") : u("确定"));
        EXPECT_EQ(seen[0].icon, QMessageBox::Warning);
        EXPECT_EQ(seen[0].parent, &transfer);
        // focusWidget gives the child that last asked for the focus in this window, so it can be
        // checked although the dialog was not shown.
        EXPECT_EQ(transfer.focusWidget(), transfer.ui->nDataLen);

        // Cleared so that the size check and seen[0] below refer to the data log's box alone.
        seen.clear();
        // A default group has no name, which is what this dialog's OK refuses here.
        DataLogGroup group;
        HisdatalogPropertyDialog log(window.get(), &group, -1);
        EXPECT_EQ(pressOk(&log), QDialog::Rejected);
        ASSERT_EQ(seen.size(), 1);
        EXPECT_EQ(seen[0].title, QString());
        EXPECT_EQ(seen[0].text, english ? QStringLiteral("Data collection name cannot be empty") : u("数据采集名称不能为空"));
        EXPECT_EQ(seen[0].buttons.count(QLatin1Char('|')), 0) << "one button";
        EXPECT_EQ(seen[0].icon, QMessageBox::Warning);
        EXPECT_EQ(seen[0].parent, &log);
    }
}

} // namespace
