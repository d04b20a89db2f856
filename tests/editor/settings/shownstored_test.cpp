// Every settings dialog on a project that the New command made, and on the same project saved
// and opened again: what the dialog shows when it opens is what the record holds, an OK that
// touches nothing stores what the dialog showed, an OK after one changed field stores that
// field, and the system-data compile writes what the record holds.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <QMessageBox>
#include <QSpinBox>

#include <cstring>
#include <functional>
#include <map>

#include "compilefilenames.h"
#include "datatransdialog.h"
#include "mainwindowservices.h"
#include "newbywizard.h"
#include "projectsysdata.h"
#include "sysparameter.h"
#include "systemdatacompiler.h"
#include "tvndrawscene.h"
#include "windowinsettings.h"

namespace {

// Used twice: the file protection's change enters it, and the runner types it again when the saved
// project is reopened. Both must use the same text or the reopening fails.
const char kPassword[] = "123";

// What the system-data compile wrote, read back from its files.
struct Compiled {
    // The records are value-initialised, so one whose file could not be read compares as zeros and
    // not as leftover memory.
    SysParaRecord sys{};
    AlarmParaRecord alarms{};
    CollectRecord log{};
    bool hasLog = false;
    CurveDataRecord transfer{};
    int transfers = 0;
};

// A value as the widget shows it: a spin box's value, a combo box's index (or its text for a
// list of names), a check box's or checkable group box's tick, a button group's checked id.
QString shownValue(QDialog *dialog, const char *name, bool text)
{
    const QString objectName = QLatin1String(name);
    // A button group is a plain QObject and not a widget, but findChild() finds it by name all the
    // same. With no button checked its id is -1, which is then the value compared.
    if (auto *group = dialog->findChild<QButtonGroup *>(objectName))
        return QString::number(group->checkedId());
    if (auto *spin = dialog->findChild<QSpinBox *>(objectName))
        return QString::number(spin->value());
    if (auto *combo = dialog->findChild<QComboBox *>(objectName))
        return text ? combo->currentText() : QString::number(combo->currentIndex());
    if (auto *box = dialog->findChild<QGroupBox *>(objectName))
        return QString::number(int(box->isChecked()));
    if (auto *button = dialog->findChild<QAbstractButton *>(objectName))
        return QString::number(int(button->isChecked()));
    // No record value reads like this text, so a renamed or missing widget fails the comparison
    // with its name in the message.
    return QStringLiteral("no widget %1").arg(objectName);
}

// Works from a table: entries() describes each dialog, run() opens one and notes what it shows,
// compile() reads back the compiled files, and expectAgreement() compares the three. Every value
// is turned into a QString first, so that widgets, record fields and file fields of different
// types can be compared directly.
class SettingsShownStored : public WindowInSettingsFolder
{
protected:
    // One field seen from three sides: the widget's object name, the value in the project record,
    // and the value in the compiled files. The functions take the fixture as an argument because
    // the window behind it is replaced during the test.
    struct Probe {
        const char *widget;
        bool text; // a combo box of names: its text is stored
        std::function<QString(SettingsShownStored &)> record;
        // Empty where the compile writes nothing of the field (or not in this state).
        std::function<QString(SettingsShownStored &, const Compiled &)> compiled;
    };
    // One dialog with its probes. dialogClass is compared with the exact class name, so dialogs
    // that come up on the way to it are not taken for it.
    struct Entry {
        const char *name;
        const char *dialogClass;
        std::function<void(SettingsShownStored &)> open;
        std::vector<Probe> probes;
        // Changes one field of the open dialog.
        std::function<void(QDialog *)> change;
        // What a user must enter before any OK is taken (a new data log's name).
        std::function<void(QDialog *)> prepare = nullptr;
    };

    void SetUp() override
    {
        WindowInSettingsFolder::SetUp();
        remakeWithDriverCatalogue();
        answer();
        newByWizard(window.get(), QStringLiteral("Shown1"), QStringLiteral("ULK043"));
        // A fatal failure in SetUp() keeps the test body from running, so the body can rely on an
        // open project.
        ASSERT_FALSE(window->m_bNoProject);
    }

    // Message boxes are answered with OK; the dialog of the entry under test is looked at and
    // confirmed, and the data-transfer list opens its entry dialog (a new entry when it has
    // none) and is confirmed after it.
    void answer()
    {
        // The runner is set on the window held at this moment. A new MainWindow does not have it,
        // so answer() has to be called again after the window is replaced and before anything on
        // it raises a dialog.
        window->dialog_runner = [this](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                boxes << box->text();
                return int(QMessageBox::Ok);
            }
            // The slots are invoked by name and, being on the same thread, run at once. The entry
            // dialog they raise therefore comes back through this same runner, reaches onDialog
            // and is closed before the list itself is accepted. If the list is still empty, New
            // makes the first transfer; later visits edit row 0, so repeated runs do not pile up
            // transfers.
            if (auto *list = qobject_cast<DataTransDialog *>(dialog)) {
                auto *rows = list->findChild<QTreeWidget *>(QStringLiteral("vDataTrans"));
                if (rows && rows->topLevelItemCount() > 0) {
                    rows->setCurrentItem(rows->topLevelItem(0));
                    QMetaObject::invokeMethod(list, "handleEditDataTrans");
                } else {
                    QMetaObject::invokeMethod(list, "handleNewDataTrans");
                }
                list->accept();
                return list->result();
            }
            // The reopened project is protected by the password the file protection's change set.
            if (QLatin1String(dialog->metaObject()->className()) == QLatin1String("QFilePassWordDlg"))
                for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
                    edit->setText(QLatin1String(kPassword));
            // Empty except during run(), so dialogs raised by the wizard, by saving or by
            // reopening are simply accepted.
            if (onDialog)
                onDialog(dialog);
            dialog->accept();
            // Read before the possible reject(), which would overwrite the result with Rejected.
            const int result = dialog->result();
            if (dialog->isVisible())
                dialog->reject();
            return result;
        };
    }

    // Both accessors go through the window on every call, so they follow it when it is replaced. A
    // reference kept across the reopening would dangle.
    ProjectSysData &data() { return *window->m_pProjectSysData; }
    SysParameter &sys() { return *window->m_pSysParameter; }

    // The screen of the compiled index, as the compile names it (255: none).
    QString screenAt(int index) const
    {
        // Turns a compiled index back into a name that can be compared with the record: with two
        // screens, 1 gives the second one's name, while 255 lies past the end and gives an empty
        // string.
        return index >= 0 && index < window->m_sceneList.size() ? window->m_sceneList.at(index)->m_sName : QString();
    }
    // What a screen list shows for a stored name: the name, or the first screen for a name
    // that no screen has.
    QString shownScreen(const QString &name) const
    {
        // Only screens of kind 0 count. With screens "A" and "B", a stored "B" gives "B", while a
        // stored empty name or "X" gives "A". Without any such screen the result is empty.
        QString first;
        for (const TvnDrawScene *scene : std::as_const(window->m_sceneList)) {
            if (!scene || scene->m_kind != 0)
                continue;
            if (scene->m_sName == name)
                return name;
            if (first.isEmpty())
                first = scene->m_sName;
        }
        return first;
    }

    // Runs the system-data compile into the scratch folder and copies the files' bytes into the
    // record structures. It is called after each OK, since a result describes the project only as
    // it stood at that moment.
    Compiled compile()
    {
        Compiled out;
        QDir().mkpath(settings.dir.path() + QStringLiteral("/compile"));
        SystemDataCompiler compiler(g_mainServices, settings.dir.path());
        compiler.compileSystemData();
        // The bytes are copied over the structure as they are, so the file must be exactly as long
        // as the record. A different length is reported as a failure and nothing is copied, which
        // keeps memcpy() within both buffers. A file that does not open just gives false, and the
        // caller decides whether that is a failure.
        auto read = [this](const char *name, void *into, size_t size) {
            QFile file(CompileFileNames::inWorkDir(settings.dir.path(), name));
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const QByteArray bytes = file.readAll();
            EXPECT_EQ(size_t(bytes.size()), size) << name;
            if (size_t(bytes.size()) != size)
                return false;
            std::memcpy(into, bytes.constData(), size);
            return true;
        };
        EXPECT_TRUE(read(CompileFileNames::SYSPARA_FILE, &out.sys, sizeof out.sys));
        EXPECT_TRUE(read(CompileFileNames::ALARMPARA_FILE, &out.alarms, sizeof out.alarms));
        // Unlike the two files above, this one may be absent: a project without a data log is a
        // valid state, so a failed open is noted and not reported.
        out.hasLog = read(CompileFileNames::COLLECT_FILE, &out.log, sizeof out.log);
        out.transfers = compiler.dataTransCount();
        // The first row is copied out because the compiler is local to this function. With no
        // transfers the table is not touched and the record stays zeroed.
        if (out.transfers > 0)
            out.transfer = compiler.dataTransTable()[0];
        return out;
    }

    std::vector<Entry> entries();

    // Opens the entry's dialog and notes what it shows; `edit` runs on it before OK.
    std::map<std::string, QString> run(const Entry &entry, const std::function<void(QDialog *)> &edit)
    {
        std::map<std::string, QString> shown;
        bool seen = false;
        // The order inside matters: first whatever OK requires, then the edit, and only then the
        // reading of the widgets. The returned map therefore already includes the change, and the
        // runner presses OK right after this function returns.
        onDialog = [&](QDialog *dialog) {
            if (QLatin1String(dialog->metaObject()->className()) != QLatin1String(entry.dialogClass))
                return;
            seen = true;
            if (entry.prepare)
                entry.prepare(dialog);
            if (edit)
                edit(dialog);
            for (const Probe &p : entry.probes)
                shown[p.widget] = shownValue(dialog, p.widget, p.text);
        };
        entry.open(*this);
        // The function captures local variables by reference, so it must not stay installed once
        // run() returns.
        onDialog = nullptr;
        // Without this check an entry that opens nothing, or another dialog, would only show up
        // later as a missing key in the map.
        EXPECT_TRUE(seen) << entry.dialogClass << " did not open";
        return shown;
    }

    // Takes one dialog through two rounds, an OK without edits and an OK after one change. It
    // leaves the changed values in the project, so the entries that follow, and the later pass on
    // the reopened project, start from these and not from the defaults.
    void expectAgreement(const Entry &entry, const char *when)
    {
        SCOPED_TRACE(std::string(entry.name) + ", " + when);
        boxes.clear();
        // What the dialog shows of the record as it stands.
        std::map<std::string, QString> before;
        // Read before the dialog opens, because the OK at the end of run() may already rewrite the
        // record.
        for (const Probe &p : entry.probes)
            before[p.widget] = p.record(*this);
        const std::map<std::string, QString> opened = run(entry, nullptr);
        for (const Probe &p : entry.probes) {
            // A stored screen name may be one that no screen has, while the list still shows an
            // entry. On a project with an empty first screen name the dialog is expected to show
            // the first screen, not an empty text.
            const QString expected = p.text ? shownScreen(before[p.widget]) : before[p.widget];
            EXPECT_EQ(opened.at(p.widget).toStdString(), expected.toStdString()) << p.widget << ": shown on opening";
        }
        // The untouched OK stores what was shown, and the compile writes it.
        Compiled c = compile();
        // Compares with what was shown and not with the earlier record: an empty screen name is
        // expected to become the name of the screen the list displayed.
        for (const Probe &p : entry.probes) {
            EXPECT_EQ(p.record(*this).toStdString(), opened.at(p.widget).toStdString())
                << p.widget << ": stored by an untouched OK";
            if (p.compiled) {
                EXPECT_EQ(p.compiled(*this, c).toStdString(), p.record(*this).toStdString()) << p.widget << ": compiled";
            }
        }
        // One changed field: the dialog shows the change, OK stores it, the compile writes it.
        const std::map<std::string, QString> changed = run(entry, entry.change);
        // Guards the second round: if the edit had no effect, all the comparisons below would pass
        // without testing anything.
        EXPECT_NE(changed, opened) << "the change shows";
        // The earlier result describes the project before the change, so it has to be compiled
        // again.
        c = compile();
        for (const Probe &p : entry.probes) {
            EXPECT_EQ(p.record(*this).toStdString(), changed.at(p.widget).toStdString())
                << p.widget << ": stored after a change";
            if (p.compiled) {
                EXPECT_EQ(p.compiled(*this, c).toStdString(), p.record(*this).toStdString())
                    << p.widget << ": compiled after a change";
            }
        }
        // None of these steps should raise a message box. Comparing the joined texts, and not a
        // count, puts the unexpected message into the failure output.
        EXPECT_EQ(boxes.join(QLatin1Char('|')).toStdString(), "");
    }

    std::function<void(QDialog *)> onDialog;
    // Emptied at the start of each expectAgreement(), so boxes from the wizard or from reopening
    // do not count against a dialog.
    QStringList boxes;
};

// Gives booleans, enumerations and integers the same notation: true becomes "1", just as
// shownValue() writes a ticked box.
QString number(qint64 value) { return QString::number(value); }

// Changes a field as a user would: a spin box or list one step on (one back at its end), a
// check box clicked.
template <typename T> void changeChild(QDialog *d, const char *name)
{
    T *w = d->findChild<T *>(QLatin1String(name));
    // A fatal assertion leaves only this helper, not the test. The missing change is then also
    // caught by the check that the two shown states differ.
    ASSERT_NE(w, nullptr) << name;
    // A spin box at 5 with maximum 10 goes to 6, and at 10 it goes back to 9, so the value changes
    // at the upper end too. A list on its last entry steps back in the same way; it needs at least
    // two entries, since a single one would step to -1, no selection. Other widgets are clicked,
    // which also emits clicked(), a signal setChecked() does not send.
    if constexpr (std::is_same_v<T, QSpinBox>)
        w->setValue(w->value() < w->maximum() ? w->value() + 1 : w->value() - 1);
    else if constexpr (std::is_same_v<T, QComboBox>)
        w->setCurrentIndex(w->currentIndex() + 1 < w->count() ? w->currentIndex() + 1 : w->currentIndex() - 1);
    else
        w->click();
}

std::vector<SettingsShownStored::Entry> SettingsShownStored::entries()
{
    using S = SettingsShownStored;
    // Captures which entry to open, not the item itself. The item is fetched from the fixture's
    // current window at the time of the call, so one table serves the window of the new project
    // and that of the reopened one.
    auto tree = [](QTreeWidgetItem *MainWindow::*entry) {
        return [entry](S &t) { t.window->treeItemLDclick(t.window.get()->*entry, 0); };
    };
    std::vector<Entry> list;

    // Some compiled fields are stored differently from the record. The two voice settings are
    // written as "off" flags and are negated here. The screens are written as indexes and are
    // turned back into names. The display mode counts from 0 in the list and in the file but from
    // 1 in the record, so orientation 1 has to read "0" in all three places.
    list.push_back({"system", "SystemPropertyDialog", tree(&MainWindow::tree_sys_param),
        {
            {"nScreensaver", false, [](S &t) { return number(t.data().nScreensaver); },
             [](S &, const Compiled &c) { return number(c.sys.system.screensaverMinutes); }},
            {"nFlickFqc", false, [](S &t) { return number(t.data().nFlickFqc); },
             [](S &, const Compiled &c) { return number(c.sys.system.flickFqc); }},
            {"nDefautUser", false, [](S &t) { return number(t.data().nDefautUser); },
             [](S &, const Compiled &c) { return number(c.sys.system.defaultUser); }},
            {"bAlarmVoice", false, [](S &t) { return number(t.data().bAlarmVoice); },
             [](S &, const Compiled &c) { return number(!c.sys.system.alarmVoiceOff); }},
            {"bTouchVoice", false, [](S &t) { return number(t.data().bTouchVoice); },
             [](S &, const Compiled &c) { return number(!c.sys.system.touchVoiceOff); }},
            {"bScreensaver", false, [](S &t) { return number(t.data().bScreensaver); },
             [](S &, const Compiled &c) { return number(c.sys.system.screensaverOn); }},
            {"sFirstScene", true, [](S &t) { return t.data().sFirstScene; },
             [](S &t, const Compiled &c) { return t.screenAt(c.sys.system.firstScreen); }},
            {"sScreensaver", true, [](S &t) { return t.data().sScreensaver; },
             [](S &t, const Compiled &c) { return t.screenAt(c.sys.system.screensaverScreen); }},
            {"nDisplayMode", false, [](S &t) { return number(t.sys().model.orientation - 1); },
             [](S &, const Compiled &c) { return number(c.sys.system.orientation); }},
        },
        [](QDialog *d) { changeChild<QCheckBox>(d, "bScreensaver"); }});

    // Data type and data length have no compiled counterpart to compare, hence the null functions.
    // The cast to qint32 makes a trigger type print as a signed number: with all 32 bits set it
    // reads -1 and not 4294967295, which matches a button group with nothing checked.
    list.push_back({"clock", "ClockPropertyDialog", tree(&MainWindow::tree_clock),
        {
            {"bDownloadToHMI", false, [](S &t) { return number(t.data().clock.bDownloadToHMI); },
             [](S &, const Compiled &c) { return number(c.sys.clock.downloadToHmi); }},
            {"bWriteToPLC", false, [](S &t) { return number(t.data().clock.bWriteToPLC); },
             [](S &, const Compiled &c) { return number(c.sys.clock.writeToPlc); }},
            {"bReadFromPLC", false, [](S &t) { return number(t.data().clock.bReadFromPLC); },
             [](S &, const Compiled &c) { return number(c.sys.clock.readFromPlc); }},
            {"nWriteDataType", false, [](S &t) { return number(t.data().clock.write.nDataType); }, nullptr},
            {"nWriteDataLen", false, [](S &t) { return number(t.data().clock.write.nDataLen); }, nullptr},
            {"nWriteTriggerType", false, [](S &t) { return number(t.data().clock.write.nTriggerType); },
             [](S &, const Compiled &c) { return number(qint32(c.sys.clock.write.triggerType)); }},
            {"nWriteTimeInterval", false, [](S &t) { return number(t.data().clock.write.nTimeInterval); },
             [](S &, const Compiled &c) { return number(c.sys.clock.write.interval); }},
            {"nReadTriggerType", false, [](S &t) { return number(t.data().clock.read.nTriggerType); },
             [](S &, const Compiled &c) { return number(qint32(c.sys.clock.read.triggerType)); }},
            {"nReadTimeInterval", false, [](S &t) { return number(t.data().clock.read.nTimeInterval); },
             [](S &, const Compiled &c) { return number(c.sys.clock.read.interval); }},
        },
        [](QDialog *d) { changeChild<QSpinBox>(d, "nWriteTimeInterval"); }});

    // The compiled flags have no names, only positions: 0 for the screen, 1 for the recipe and 2
    // for the user level. Changing just the last one shows a mix-up of positions, because the
    // other two must keep their values.
    list.push_back({"panel status", "HMIStatusDialog", tree(&MainWindow::tree_hmi_status),
        {
            {"bCurSceneId", false, [](S &t) { return number(t.data().hmiStatus.bCurSceneId); },
             [](S &, const Compiled &c) { return number(c.sys.panelStatus.entries[0].flag); }},
            {"bCurRecipeId", false, [](S &t) { return number(t.data().hmiStatus.bCurRecipeId); },
             [](S &, const Compiled &c) { return number(c.sys.panelStatus.entries[1].flag); }},
            {"bCurUserLevel", false, [](S &t) { return number(t.data().hmiStatus.bCurUserLevel); },
             [](S &, const Compiled &c) { return number(c.sys.panelStatus.entries[2].flag); }},
        },
        [](QDialog *d) { changeChild<QCheckBox>(d, "bCurUserLevel"); }});

    // Here too the position in the compiled array decides which flag is meant, in the order of the
    // probes from 0 to 3.
    list.push_back({"PLC control", "PLCControlDialog", tree(&MainWindow::tree_plc_control),
        {
            {"bCtlSceneSwitch", false, [](S &t) { return number(t.data().plcControl.bCtlSceneSwitch); },
             [](S &, const Compiled &c) { return number(c.sys.plcControl.entries[0].flag); }},
            {"bCtlRecipeChange", false, [](S &t) { return number(t.data().plcControl.bCtlRecipeChange); },
             [](S &, const Compiled &c) { return number(c.sys.plcControl.entries[1].flag); }},
            {"bCtlRecipeWrite", false, [](S &t) { return number(t.data().plcControl.bCtlRecipeWrite); },
             [](S &, const Compiled &c) { return number(c.sys.plcControl.entries[2].flag); }},
            {"bCtlCurUserId", false, [](S &t) { return number(t.data().plcControl.bCtlCurUserId); },
             [](S &, const Compiled &c) { return number(c.sys.plcControl.entries[3].flag); }},
        },
        [](QDialog *d) { changeChild<QCheckBox>(d, "bCtlSceneSwitch"); }});

    list.push_back({"file protection", "FileProtectionDialog", tree(&MainWindow::tree_file_protect),
        {
            {"bUsePWD", false, [](S &t) { return number(t.data().fileProtect.bUsePWD); }, nullptr},
        },
        [](QDialog *d) {
            // The click switches the protection over and the password goes in with it. The project
            // is saved after this entry has run, which is why reopening it may ask for the
            // password.
            changeChild<QCheckBox>(d, "bUsePWD");
            if (auto *edit = d->findChild<QLineEdit *>(QStringLiteral("sPWD")))
                edit->setText(QLatin1String(kPassword));
        }});

    // The alarm zones are compiled once they hold alarms: the change gives each one alarm.
    list.push_back({"bit alarms", "BitAlarmDialog", tree(&MainWindow::tree_bit_alarms),
        {
            {"nReadLen", false, [](S &t) { return number(t.data().bitAlarm.nReadLen); },
             [](S &, const Compiled &c) { return number(c.alarms.bits.count); }},
            {"nScanTime", false, [](S &t) { return number(t.data().bitAlarm.nScanTime); },
             [](S &t, const Compiled &c) {
                 // A zone that is not in use offers no compiled scan time, so the record's own
                 // value is returned and the comparison holds by itself. The compiled value counts
                 // once inUse is set, which the change below brings about.
                 return c.alarms.bits.inUse ? number(c.alarms.bits.scanTime) : number(t.data().bitAlarm.nScanTime);
             }},
        },
        [](QDialog *d) {
            // The index of this list is itself the stored length and the compiled count: one step
            // from index 0 to 1 makes a length of 1.
            changeChild<QComboBox>(d, "nReadLen");
            changeChild<QSpinBox>(d, "nScanTime");
        }});

    list.push_back({"condition alarms", "CondAlarmDialog", tree(&MainWindow::tree_cond_alarms),
        {
            {"nReadLen", false, [](S &t) { return number(t.data().condAlarm.nReadLen); },
             [](S &, const Compiled &c) { return number(c.alarms.conditions.count); }},
            {"nScanTime", false, [](S &t) { return number(t.data().condAlarm.nScanTime); },
             [](S &t, const Compiled &c) {
                 // As with the bit alarms, the scan time is compared with the file only while the
                 // zone is in use.
                 return c.alarms.conditions.inUse ? number(c.alarms.conditions.scanTime)
                                                  : number(t.data().condAlarm.nScanTime);
             }},
        },
        [](QDialog *d) {
            changeChild<QComboBox>(d, "nReadLen");
            changeChild<QSpinBox>(d, "nScanTime");
        }});

    // A new project has no data log: its create command makes the group, its open command
    // opens it from then on.
    auto logValue = [](auto field) {
        // Takes a pointer to a field and returns the function that reads it. While the project has
        // no log, the value comes from a default-constructed group, which is what the dialog for a
        // new log is expected to show.
        return [field](S &t) {
            return t.data().dataLogs.isEmpty() ? number(DataLogGroup().*field) : number(t.data().dataLogs.first().*field);
        };
    };
    list.push_back({"data log", "HisdatalogPropertyDialog",
        [](S &t) {
            // Decided at each call: the first run creates the group, and the later ones open group
            // 0. Creating one every time would leave more than the single log the test asserts.
            if (t.data().dataLogs.isEmpty())
                t.window->handleCreateHisdatalog();
            else
                t.window->handleOpenHisdatalog(0);
        },
        {
            {"nSampleLen", false, logValue(&DataLogGroup::nSampleLen),
             [](S &, const Compiled &c) { return number(c.log.sampleLen); }},
            {"nSampleSize", false, logValue(&DataLogGroup::nSampleSize),
             [](S &, const Compiled &c) { return number(c.log.sampleSize); }},
            {"nSampleType", false, logValue(&DataLogGroup::nSampleType),
             [](S &, const Compiled &c) { return number(c.log.sampleType); }},
            {"nTimeInterval", false, logValue(&DataLogGroup::nTimeInterval),
             [](S &, const Compiled &c) { return number(c.log.timeInterval); }},
            {"nTriggerTime", false, logValue(&DataLogGroup::nTriggerTime),
             [](S &, const Compiled &c) { return number(c.log.triggerTime); }},
            {"nFullNoticPercent", false, logValue(&DataLogGroup::nFullNoticPercent),
             [](S &, const Compiled &c) { return number(c.log.fullNoticePercent); }},
            {"combox_Trigger", false, logValue(&DataLogGroup::TriggerModel),
             [](S &, const Compiled &c) { return number(c.log.triggerModel); }},
        },
        [](QDialog *d) { changeChild<QSpinBox>(d, "nTimeInterval"); },
        [](QDialog *d) {
            // Filled in only when empty, so a log that already has its name keeps it. The name is
            // not probed and does not affect the comparisons.
            auto *name = d->findChild<QLineEdit *>(QStringLiteral("sHisdatalogName"));
            if (name && name->text().isEmpty())
                name->setText(QStringLiteral("Log"));
        }});

    // A new project has no data transfer: the list's New makes the first, its edit opens it.
    auto transferValue = [](auto field) {
        // The same pattern as for the data log: defaults while there is no transfer, the first
        // transfer afterwards.
        return [field](S &t) {
            return t.data().dataTrans.isEmpty() ? number(DataTransProperty().*field)
                                                : number(t.data().dataTrans.first().*field);
        };
    };
    // The tree entry opens the list of transfers, not this dialog. The runner handles the list and
    // opens the entry dialog from it, and that inner dialog is the one probed.
    list.push_back({"data transfer", "DataTransPropertyDialog", tree(&MainWindow::tree_data_transfer),
        {
            {"nDataType", false, transferValue(&DataTransProperty::nDataType),
             [](S &, const Compiled &c) { return number(c.transfer.dataType); }},
            {"nDataLen", false, transferValue(&DataTransProperty::nDataLen),
             [](S &, const Compiled &c) { return number(c.transfer.dataLen); }},
            {"nTriggerType", false, transferValue(&DataTransProperty::nTriggerType),
             [](S &, const Compiled &c) { return number(c.transfer.triggerType); }},
            {"nTimeInterval", false, transferValue(&DataTransProperty::nTimeInterval),
             [](S &, const Compiled &c) { return number(c.transfer.timeInterval); }},
        },
        [](QDialog *d) { changeChild<QSpinBox>(d, "nTimeInterval"); }});
    return list;
}

TEST_F(SettingsShownStored, EveryDialogStoresWhatItShowsAndTheCompileWritesItOnANewAndAReopenedProject)
{
    // Built once for both passes. This works because the functions in the table hold no window or
    // record, only the fields and entries to look up.
    const std::vector<Entry> list = entries();
    for (const Entry &entry : list)
        expectAgreement(entry, "new project");
    // Both dialogs have run twice by now. Exactly one log and one transfer shows that the second
    // run edited the first one's result and did not add another.
    ASSERT_EQ(data().dataLogs.size(), 1);
    ASSERT_EQ(data().dataTrans.size(), 1);

    // The wizard puts a new project into the folder "Project" under the working folder.
    ASSERT_TRUE(window->createsavedlg());
    const QString path = settings.dir.path() + QStringLiteral("/Project/Shown1.xdh");
    ASSERT_TRUE(QFile::exists(path));
    // The new window starts without a dialog runner, so answer() has to come before the opening,
    // which may already ask for the password.
    window = std::make_unique<MainWindow>();
    answer();
    window->createopenprodlg(path);
    ASSERT_FALSE(window->m_bNoProject);
    // This pass starts from the record as read from the file. The log and the transfer now exist,
    // so their dialogs take the open and edit paths from the first run on.
    for (const Entry &entry : list)
        expectAgreement(entry, "reopened project");
}

} // namespace
