// Every dialog the user reaches, in English and in Chinese, shows its captions whole: the item
// dialogs that each button of the tool box opens, and the dialogs behind the entries of the
// project tree (settings, links, alarms, recipes, screens). Each dialog is measured as it runs,
// on every page of its tabs, then closed.
#include "mainwindow.h"

#include "captionroom.h"

#include "cuttexts.h"
#include "fontsubstitution.h"
#include "addlib.h"
#include "finddialog.h"
#include "imagelibrarydialog.h"
#include "itemkindregistry.h"
#include "qitemgroup.h"
#include "qelipseitem.h"
#include "qfoldlineitem.h"
#include "qlinecircleitem.h"
#include "qpolygonitem.h"
#include "qsimpletextitem.h"
#include "language.h"
#include "newglobalscriptdlg.h"
#include "languageswitcher.h"
#include "newmacro.h"
#include "mytreewidget.h"
#include "projectinfo.h"
#include "qfilepassworddlg.h"
#include "qarcitem.h"
#include "qlineitem.h"
#include "qrectitem.h"
#include "qroundedrect.h"
#include "sysparameter.h"
#include "tvndrawscene.h"
#include "tvndrawtool.h"
#include "ui_mainwindow.h"

#include "../../support/programfolder.h"
#include "../projectfile/projectfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "allforms_headers.inc"

namespace {

struct Form {
    const char *file;
    // Builds the form on a new widget of its own class.
    std::function<QWidget *()> make;
};

#define TVN_FORM(cls, base, file)                                                                    \
    Form{file, [] {                                                                                  \
             auto *widget = new base;                                                                \
             Ui::cls form;                                                                           \
             form.setupUi(widget);                                                                   \
             return static_cast<QWidget *>(widget);                                                  \
         }},

const Form kForms[] = {
#include "allforms.inc"
};

#undef TVN_FORM


class DialogTexts : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        copyProgramData(QStringLiteral(TVN_BIN_DIR), dir.path());
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        installFontSubstitutions();
        if (GetParam())
            LanguageSwitcher().applyEnglish();
        else
            LanguageSwitcher().applyChinese();
        window = std::make_unique<MainWindow>();
        w = window.get();
        w->resetProject();
        w->m_pSysParameter->model.modelName = QStringLiteral("EK070A");
        w->m_pNewProjectInfo->projectFolder = dir.path() + QLatin1Char('/');
        w->m_pNewProjectInfo->projectName = QStringLiteral("a.xdh");
        w->m_bNoProject = false;
        w->m_bProjectOpen = true;
        TvnDrawScene *screen = makeScene(0, QStringLiteral("Main"), false);
        screen->setParent(w);
        w->m_sceneList = {screen};
        w->openPro_reTreeCtl();
        w->arrangeMenus();
        g_drawingBusy = false;
        g_currentShapeId = 0;
    }
    void TearDown() override
    {
        window.reset();
        LanguageSwitcher().applyChinese();
        g_drawingBusy = false;
        g_currentShapeId = 0;
        QDir::setCurrent(oldDir);
    }

    // Runs `open`; every modal dialog it leads to is measured on all its pages, again after each
    // choice it offers, and closed.
    // `choose`, when given, is what the user does in the first dialog before it is measured;
    // `confirm` closes that dialog with its OK button instead of cancelling it.
    void measureWhat(const QString &what, const std::function<void()> &open,
                     const std::function<void(QDialog *)> &choose = nullptr, bool confirm = false)
    {
        QTimer watchdog;
        QDialog *handling = nullptr;
        bool first = true;
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog == handling)
                return;
            QDialog *outer = handling;
            handling = dialog;
            const bool chosen = first;
            first = false;
            if (chosen && choose) {
                choose(dialog);
                QApplication::processEvents();
            }
            QStringList lines = CutTexts::cutOnEveryPage(dialog);
            lines += cutAfterEveryChoice(dialog);
            lines.removeDuplicates();
            for (const QString &line : std::as_const(lines)) {
                const QString where = what + QStringLiteral(" > ")
                    + QString::fromLatin1(dialog->metaObject()->className()) + QStringLiteral(": ") + line;
                if (!CutTexts::knownLeft(where))
                    cut << where;
            }
            seen << QString::fromLatin1(dialog->metaObject()->className());
            auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("m_okBtn"));
            if (chosen && confirm && ok)
                ok->click();
            if (dialog->isVisible())
                dialog->reject();
            handling = outer;
        });
        watchdog.start(10);
        open();
        watchdog.stop();
        g_drawingBusy = false;
        g_currentShapeId = 0;
    }

    // What a choice sets off: the layouts it asks for, each asking its parent in turn.
    static void settle()
    {
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
    }

    // Every choice the dialog offers once it shows, made one after the other as a user makes
    // them: each entry of each of its lists, each of its radio buttons and check boxes, on every
    // page of its tabs. After each the dialog is measured again, so that what its code sets,
    // fills or shows upon a choice is measured as the user then sees it. A dialog a choice opens
    // is closed.
    QStringList cutAfterEveryChoice(QDialog *dialog)
    {
        QList<QPointer<QWidget>> choices;
        for (QWidget *widget : dialog->findChildren<QWidget *>()) {
            auto *combo = qobject_cast<QComboBox *>(widget);
            if ((combo && !combo->isEditable()) || qobject_cast<QRadioButton *>(widget)
                || qobject_cast<QCheckBox *>(widget))
                choices << widget;
        }
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [dialog] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *other = qobject_cast<QDialog *>(modal); other && other != dialog)
                other->reject();
        });
        closer.start(10);
        QStringList lines;
        for (const QPointer<QWidget> &choice : std::as_const(choices)) {
            if (!choice || !dialog->isVisible())
                break;
            // A choice on a page not shown is made with its page shown.
            for (QWidget *up = choice->parentWidget(); up && up != dialog; up = up->parentWidget())
                if (auto *tabs = qobject_cast<QTabWidget *>(up->parentWidget() ? up->parentWidget()->parentWidget() : nullptr);
                    tabs && tabs->indexOf(up) >= 0)
                    tabs->setCurrentWidget(up);
            QApplication::processEvents();
            if (!choice || !choice->isVisibleTo(dialog) || !choice->isEnabled())
                continue;
            if (auto *combo = qobject_cast<QComboBox *>(choice.data())) {
                for (int i = 0; combo && i < combo->count(); ++i) {
                    combo->setCurrentIndex(i);
                    emit combo->activated(i);
                    emit combo->textActivated(combo->itemText(i));
                    settle();
                    lines += CutTexts::cutNow(dialog, CutTexts::Covers::Counted);
                }
            } else if (auto *button = qobject_cast<QAbstractButton *>(choice.data())) {
                button->click();
                settle();
                lines += CutTexts::cutNow(dialog, CutTexts::Covers::Counted);
            }
        }
        lines.removeDuplicates();
        return lines;
    }

    // A fixed-size dialog that gives its tabs less than the least they need squeezes the captions
    // of their pages, however much room each caption was given: each such tab widget is noted
    // as cut.
    void squeezedTabs(const QString &what, QDialog *dialog)
    {
        QApplication::processEvents();
        for (QTabWidget *tabs : dialog->findChildren<QTabWidget *>())
            if (tabs->isVisibleTo(dialog) && tabs->width() < tabs->minimumSizeHint().width())
                cut << QStringLiteral("%1 > %2: %3 needs %4, has %5")
                           .arg(what, QString::fromLatin1(dialog->metaObject()->className()), tabs->objectName())
                           .arg(tabs->minimumSizeHint().width())
                           .arg(tabs->width());
    }

    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<MainWindow> window;
    MainWindow *w = nullptr;
    QStringList cut;
    QStringList seen;
};

TEST_P(DialogTexts, EveryToolboxDialogShowsItsCaptionsWhole)
{
    for (QPushButton *button : w->ui->m_toolwidgetCtl->findChildren<QPushButton *>()) {
        if (!button->isEnabled())
            continue;
        measureWhat(button->objectName(), [button] { button->click(); });
    }
    EXPECT_GE(seen.size(), 20) << seen.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

TEST_P(DialogTexts, EveryProjectTreeDialogShowsItsCaptionsWhole)
{
    QList<QTreeWidgetItem *> entries;
    for (QTreeWidgetItemIterator it(w->m_projectTree); *it; ++it)
        if ((*it)->parent() && !(*it)->isDisabled())
            entries << *it;
    for (QTreeWidgetItem *entry : entries)
        measureWhat(entry->text(0), [this, entry] { w->treeItemLDclick(entry, 0); });
    EXPECT_GE(seen.size(), 10) << seen.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// The dialogs of the project's commands: new screens and windows, links and their devices, the
// variable table, data logs, recipes, the start screen, and the tools of the menus.
TEST_P(DialogTexts, EveryProjectCommandDialogShowsItsCaptionsWhole)
{
    LinkInfo link(0, QStringLiteral("COM1"));
    ProtocolInfo device;
    device.deviceName = QStringLiteral("PLC");
    link.protocols.append(device);
    w->m_pSysParameter->links = {link};
    for (const char *command : {"tree_newscreen", "tree_newWindow", "tree_newcom", "tree_varTable",
                                "tree_addhisdatalogger", "tree_recipe", "tree_modifylogoscreen"})
        measureWhat(QLatin1String(command), [this, command] { QMetaObject::invokeMethod(w, command); });
    measureWhat(QStringLiteral("link"), [this] { w->openLink(QStringLiteral("COM1")); });
    measureWhat(QStringLiteral("device"), [this] { w->openProtocol(QStringLiteral("COM1"), QStringLiteral("PLC")); });
    // The galleries' category folders, named by position: the English names of the categories
    // take their places.
    for (const auto &[gallery, count] : {std::pair{"Extern", 15}, std::pair{"ExternAdd", 45}})
        for (int n = 0; n < count; ++n)
            ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("%1/c%2").arg(QLatin1String(gallery)).arg(n, 2, 10, QLatin1Char('0'))));
    measureWhat(QStringLiteral("gallery"), [this] {
        ImageLibraryDialog gallery(w);
        gallery.exec();
    });
    for (QAction *action : {w->ui->action_address_find, w->ui->action_items_table, w->ui->action_address_table,
                            w->ui->action_openpropertiset, w->ui->action_version, w->ui->actionCompress,
                            w->ui->action_TextView, w->ui->action_macro_admin, w->ui->action_macro_find,
                            w->ui->action_datasamp, w->ui->action_waring, w->ui->action_conalarm, w->ui->action_rep,
                            w->ui->action_upload, w->ui->action_USBdownload, w->ui->action_upgrade, w->ui->action_usbdriver})
        measureWhat(action->objectName(), [action] { action->trigger(); });
    // The macro use table with one screen chosen, which brings up its list of screens.
    measureWhat(QStringLiteral("macro use of one screen"), [this] { w->ui->action_macro_admin->trigger(); },
                [](QDialog *dialog) {
                    if (auto *one = dialog->findChild<QAbstractButton *>(QStringLiteral("m_radio2")))
                        one->click();
                    else
                        ADD_FAILURE() << "no choice of one screen";
                });
    EXPECT_GE(seen.size(), 10) << seen.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// The dialogs of the drawn shapes, which a double click on a rectangle, a line, a rounded
// rectangle or an arc opens.
TEST_P(DialogTexts, EveryShapeDialogShowsItsCaptionsWhole)
{
    QPainterPath line(QPointF(20, 20));
    line.lineTo(120, 60);
    const std::function<QGraphicsItem *()> shapes[] = {
        [] { return new QRectItem(QRectF(10, 10, 60, 40), nullptr); },
        [&line] { return new QLineItem(line); },
        [] { return new QRoundedRect(); },
        [] { return new QArcItem(); },
    };
    for (const auto &make : shapes) {
        QGraphicsItem *item = make();
        w->m_sceneList.first()->addItem(item);
        measureWhat(QStringLiteral("shape %1").arg(item->type()), [this, item] { w->openShapeDialog(item); });
    }
    EXPECT_EQ(seen.size(), 4) << seen.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// The chart dialog shows the pages of each kind of chart whole: on a new chart turned into
// that kind, and on a placed chart of that kind opened again, whose dialog sets its pages up
// before it is first shown.
TEST_P(DialogTexts, EveryChartKindShowsItsPagesWhole)
{
    // The kind button of the basic page; none for a bar graph, the kind a new chart starts as.
    for (const char *kind : {"", "m_MeterButton_2", "m_DonutBtn"}) {
        SCOPED_TRACE(kind);
        const QString name = QLatin1String(*kind ? kind : "bar graph");
        measureWhat(QStringLiteral("new ") + name, [this] { w->createchart(); },
                    [this, kind, name](QDialog *dialog) {
                        if (auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(kind)); button && *kind)
                            button->click();
                        squeezedTabs(QStringLiteral("new ") + name, dialog);
                    },
                    true);
        QGraphicsItem *made = w->m_pendingItem;
        ASSERT_NE(made, nullptr) << cut.join(QLatin1Char('\n')).toStdString();
        w->m_pendingItem = nullptr;
        w->m_sceneList.first()->addItem(made);
        measureWhat(QStringLiteral("reopened ") + name, [this, made] { w->SlotItemDBClick(made); },
                    [this, name](QDialog *dialog) { squeezedTabs(QStringLiteral("reopened ") + name, dialog); });
    }
    EXPECT_EQ(seen.size(), 6) << seen.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// The switch dialog shows the page of each of its operations whole, as the choice of the
// operation brings it up; the screen operation's page also with each operation that names a
// screen or a window, and the function page with each function whose type list it fills once the
// function is chosen.
TEST_P(DialogTexts, EverySwitchOperationShowsItsPageWhole)
{
    const struct {
        const char *operation;
        const char *list; // a list of the operation's page chosen from after it shows; none when null
        int entry;
    } choices[] = {{"radio_bit", nullptr, -1},
                   {"radio_word", nullptr, -1},
                   {"radio_scene", nullptr, -1},
                   {"radio_scene", "comboBox_operType", 2},
                   {"radio_function", nullptr, -1},
                   // History data, recipe, alarm, language switching and download.
                   {"radio_function", "combo_Funciton", 9},
                   {"radio_function", "combo_Funciton", 10},
                   {"radio_function", "combo_Funciton", 11},
                   {"radio_function", "combo_Funciton", 12},
                   {"radio_function", "combo_Funciton", 15},
                   {"radio_Mstate", nullptr, -1},
                   {"radio_indicator", nullptr, -1}};
    for (const auto &c : choices) {
        measureWhat(QStringLiteral("switch %1 %2 %3").arg(QLatin1String(c.operation), QLatin1String(c.list)).arg(c.entry),
                    [this] { w->createbitbtndlg(); },
                    [c](QDialog *dialog) {
                        if (auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(c.operation));
                            button && button->isEnabled())
                            button->click();
                        if (!c.list)
                            return;
                        QApplication::processEvents();
                        if (auto *combo = dialog->findChild<QComboBox *>(QLatin1String(c.list)))
                            combo->setCurrentIndex(c.entry);
                        else
                            ADD_FAILURE() << "no list " << c.list;
                    });
    }
    EXPECT_EQ(seen.size(), int(std::size(choices))) << seen.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// The numeric display dialog shows its pages whole in each of its kinds, whose choice renames
// the display page's digit and colour captions.
TEST_P(DialogTexts, EveryNumericDisplayKindShowsItsPagesWhole)
{
    const char *const kinds[] = {"m_dateInputBtn", "m_asciiInputBtn", "m_timeInputBtn"};
    for (const char *kind : kinds) {
        measureWhat(QStringLiteral("numeric display %1").arg(QLatin1String(kind)), [this] { w->createvalue(); },
                    [kind](QDialog *dialog) {
                        if (auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(kind));
                            button && button->isEnabled())
                            button->click();
                    });
    }
    EXPECT_EQ(seen.size(), int(std::size(kinds))) << seen.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// The dialogs of a new and of a listed global macro, which the global macro list opens.
TEST_P(DialogTexts, TheGlobalMacroDialogsShowTheirCaptionsWhole)
{
    GlobalMacroInfo listed;
    listed.bCtrl = true;
    w->m_pSysParameter->globalMacros = {listed};
    for (int mode : {1, 2})
        measureWhat(QStringLiteral("global macro %1").arg(mode), [this, mode] {
            newGlobalScriptDlg dialog(mode, 0, w);
            dialog.exec();
        });
    EXPECT_EQ(seen.size(), 2) << seen.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// The macro editor over a macro and a function library with a function, its find dialog, and the
// name dialog with each reason it gives for a refused name.
TEST_P(DialogTexts, TheMacroEditorAndItsDialogsShowTheirCaptionsWhole)
{
    MacroLib library = makeNewMacro(QStringLiteral("Conveyor_library_01"), false);
    library.setCode(QStringLiteral("public static int countPulses(int a)\n{\n return a;\n}\n"));
    library.funcNames = {QStringLiteral("countPulses")};
    w->m_macroLibs = {makeNewMacro(QStringLiteral("Motor_start_sequence1"), true), library};
    measureWhat(QStringLiteral("macro editor"), [this] { w->slotOpenMacro(); });
    EXPECT_EQ(seen, QStringList{QStringLiteral("MacroEdit")});

    const auto measure = [this](const QString &what, QWidget *dialog) {
        for (const QString &line : CutTexts::cutOnEveryPage(dialog))
            cut << what + QStringLiteral(": ") + line;
        dialog->hide();
    };
    FindDialog find(w);
    measure(QStringLiteral("find"), &find);

    // Each reason as the user meets it: the dialog shown, the name typed, then OK pressed or not.
    // The longest name there can be, in capitals, names a macro of the list.
    w->m_macroLibs << makeNewMacro(QStringLiteral("ABCDEFGHIJKLMNOPQRSTU"), true);
    const std::pair<const char *, bool> refusals[] = {
        {"", false}, {"", true}, {"ABCDEFGHIJKLMNOPQRSTU", true}, {"synchronized", true}};
    for (const auto &[name, pressOk] : refusals) {
        seen.clear();
        measureWhat(QStringLiteral("name dialog after \"%1\"%2").arg(QLatin1String(name), pressOk ? " and OK" : ""),
                    [this] {
                        AddLib dialog(w->m_macroLibs, w);
                        dialog.setWindowTitle(pickText("添加宏", "Add macros"));
                        dialog.exec();
                    },
                    [name = name, pressOk = pressOk](QDialog *dialog) {
                        auto *add = static_cast<AddLib *>(dialog);
                        // A text typed and taken back leaves the entry empty.
                        add->m_lineEdit->setText(QString::fromLatin1(*name ? name : "a"));
                        if (!*name)
                            add->m_lineEdit->clear();
                        if (pressOk)
                            add->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
                        EXPECT_FALSE(add->message().isEmpty()) << name;
                    });
        EXPECT_EQ(seen, QStringList{QStringLiteral("AddLib")}) << name;
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// The file password prompt, as the opening of a protected project shows it.
TEST_P(DialogTexts, TheFilePasswordPromptShowsItsCaptionsWhole)
{
    measureWhat(QStringLiteral("file password"), [this] {
        QFilePassWordDlg prompt(QStringLiteral("Open1"), w);
        prompt.exec();
    });
    EXPECT_EQ(seen, QStringList{QStringLiteral("QFilePassWordDlg")});
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// The status bar names the kind of the one selected item whole, for every kind there is, also
// in a window too narrow for the whole bar.
TEST_P(DialogTexts, TheStatusBarNamesEveryKindWhole)
{
    TvnDrawScene *screen = w->m_sceneList.first();
    QLabel *name = w->item_name_label;
    // At the window's first size, where the bar has less room than its widgets ask for.
    ASSERT_EQ(w->size(), QSize(1373, 892));
    w->show();
    int named = 0;
    for (int kind : ItemKindRegistry::compositeKinds()) {
        QItemGroup *item = ItemKindRegistry::makeComposite(kind);
        ASSERT_NE(item, nullptr) << kind;
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        screen->addItem(item);
        screen->clearSelection();
        item->setSelected(true);
        screen->updateGeometryDisplay();
        QApplication::processEvents();
        if (!name->text().trimmed().isEmpty()) {
            ++named;
            EXPECT_GE(name->width(), TextWidth::needed(name, {name->text()})) << kind << " " << name->text().toStdString();
        }
        screen->removeItem(item);
        delete item;
    }
    EXPECT_GT(named, 20);
}

// The status bar names every drawn shape whole, and the group of a multiple selection.
TEST_P(DialogTexts, TheStatusBarNamesEveryShapeAndAMultipleSelectionWhole)
{
    TvnDrawScene *screen = w->m_sceneList.first();
    QLabel *name = w->item_name_label;
    // At the window's first size, where the bar has less room than its widgets ask for.
    ASSERT_EQ(w->size(), QSize(1373, 892));
    w->show();
    using Maker = QGraphicsItem *(*)();
    const Maker makers[] = {
        [] () -> QGraphicsItem * { return new QRectItem; },       [] () -> QGraphicsItem * { return new QElipseItem; },
        [] () -> QGraphicsItem * { return new QLineItem; },       [] () -> QGraphicsItem * { return new QPolygonItem; },
        [] () -> QGraphicsItem * { return new QFoldLineItem; },   [] () -> QGraphicsItem * { return new QFreeLineItem; },
        [] () -> QGraphicsItem * { return new QSimpleTextItem; }, [] () -> QGraphicsItem * { return new QLineCircleItem; },
        [] () -> QGraphicsItem * { return new QRoundedRect; },    [] () -> QGraphicsItem * { return new QArcItem; },
    };
    auto show = [&](const QList<QGraphicsItem *> &items) {
        screen->clearSelection();
        for (QGraphicsItem *item : items) {
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
            screen->addItem(item);
            item->setSelected(true);
        }
        name->clear();
        screen->updateGeometryDisplay();
        QApplication::processEvents();
        EXPECT_FALSE(name->text().trimmed().isEmpty()) << items.first()->type();
        EXPECT_GE(name->width(), TextWidth::needed(name, {name->text()})) << name->text().toStdString();
        for (QGraphicsItem *item : items) {
            screen->removeItem(item);
            delete item;
        }
    };
    for (Maker make : makers)
        show({make()});
    show({makers[0](), makers[1]()});
}

// The tool bar's selectors are laid out empty when the window is built; the language names and
// states a project brings show whole once it is open.
TEST_P(DialogTexts, TheToolBarSelectorsShowTheProjectsEntriesWhole)
{
    w->resize(1600, 900);
    w->show();
    QApplication::processEvents();
    ASSERT_FALSE(w->m_pSysParameter->model.languageNames.isEmpty());
    w->m_pLanguageCombo->clear();
    for (const QString &name : std::as_const(w->m_pSysParameter->model.languageNames))
        w->m_pLanguageCombo->addItem(name);
    w->m_stateCombo->clear();
    for (int n = 0; n < 256; ++n)
        w->m_stateCombo->addItem(pickText("状态", "St") + QString::number(n));
    // The boxes ask their group for room, the group asks the tool bar: one pass each.
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    for (QComboBox *combo : {w->m_pLanguageCombo, w->m_stateCombo})
        EXPECT_GE(combo->width(), TextWidth::shownNeed(combo)) << combo->itemText(combo->count() - 1).toStdString();
}

// Every form of the editor, set up as its dialog or page sets it up, shows its captions, tab
// titles, headers and entries whole.
TEST_P(DialogTexts, EveryFormShowsItsCaptionsAndEntriesWhole)
{
    ASSERT_GT(std::size(kForms), 100u);
    for (const Form &form : kForms) {
        std::unique_ptr<QWidget> built(form.make());
        // A page is measured where its dialog puts it: inside a dialog of its own size.
        std::unique_ptr<QWidget> holder;
        QWidget *shown = built.get();
        if (!qobject_cast<QDialog *>(built.get()) && !qobject_cast<QMainWindow *>(built.get())) {
            // A dialog's layout gives a page that lays out its widgets at least the least room
            // they need.
            const QSize size = built->layout() ? built->size().expandedTo(built->minimumSizeHint()) : built->size();
            holder = std::make_unique<QDialog>();
            holder->resize(size);
            built->setParent(holder.get());
            built->setGeometry(QRect(QPoint(0, 0), size));
            built.release();
            shown = holder.get();
        }
        for (const QString &line : CutTexts::cutOnEveryPage(shown, CutTexts::Covers::Ignored)) {
            const QString where = QLatin1String(form.file) + QStringLiteral(": ") + line;
            if (!CutTexts::knownLeft(where))
                cut << where;
        }
        shown->hide();
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " cut:\n" << cut.join(QLatin1Char('\n')).toStdString();
}

// A caption placed by hand grows into the room free beside it and no further: it stays inside
// its parent, and a control that starts inside its box bars that side while a frame drawn behind
// it does not.
TEST(CaptionRoom, ACaptionGrowsIntoFreeRoomOnly)
{
    struct Case {
        const char *name;
        int neighbourFromNeed; // a control at the label's left + need - this, 0 for none
        bool frameBehind;
        bool neighbourInside;  // the control starts inside the label's own box
        int left, width;       // the label afterwards, -1 for need
    };
    QWidget probe;
    QLabel measure(QStringLiteral("Total state number:"), &probe);
    const int need = TextWidth::shownNeed(&measure);
    ASSERT_GT(need, 60);
    const Case cases[] = {
        {"right room first, the rest on the left", 10, false, false, 10, -1},
        {"a frame behind it is no bar", 0, true, false, 20, -1},
        {"a control starting inside it bars the right", 0, false, true, 0, 60},
    };
    for (const Case &c : cases) {
        QWidget parent;
        parent.resize(need + 200, 60);
        if (c.frameBehind)
            (new QFrame(&parent))->setGeometry(0, 0, need + 200, 60);
        auto *label = new QLabel(QStringLiteral("Total state number:"), &parent);
        label->setGeometry(20, 10, 40, 22);
        if (c.neighbourFromNeed)
            (new QLineEdit(&parent))->setGeometry(20 + need - c.neighbourFromNeed, 10, 80, 22);
        if (c.neighbourInside)
            (new QLineEdit(&parent))->setGeometry(50, 10, 80, 22);
        label->raise();
        CaptionRoom::makeRoom(&parent);
        EXPECT_EQ(label->x(), c.left) << c.name;
        EXPECT_EQ(label->width(), c.width < 0 ? need : c.width) << c.name;
        EXPECT_GE(label->x(), 0) << c.name;
    }
}

// What a dialog's code changes once the dialog shows gets its room as it changes: a text it sets,
// entries it fills into a list, a control it shows over the place a caption grew into (the
// caption then grows on its other side), a message that the layout of a dialog fixed at its
// size cannot hold (the dialog widens, and stays fixed).
TEST(CaptionRoom, WhatADialogChangesOnceShownGetsItsRoomThen)
{
    CaptionRoom room;
    qApp->installEventFilter(&room);
    const QString longText = QStringLiteral("Historical alarm control alarm down page");
    const auto settle = [] {
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
    };
    struct Case {
        const char *name;
        // Builds the dialog's controls and gives the one whose caption is looked at.
        std::function<QWidget *(QDialog &)> build;
        // What the dialog's code does once it shows.
        std::function<void(QDialog &, QWidget *)> change;
        bool fixedLayout = false;
    };
    const Case cases[] = {
        {"a text set",
         [](QDialog &dialog) {
             auto *label = new QLabel(QStringLiteral("Type:"), &dialog);
             label->setGeometry(10, 10, 60, 20);
             return label;
         },
         [&](QDialog &, QWidget *caption) { static_cast<QLabel *>(caption)->setText(longText); }},
        {"entries filled",
         [](QDialog &dialog) {
             auto *list = new QComboBox(&dialog);
             list->setGeometry(10, 10, 60, 22);
             return list;
         },
         [&](QDialog &, QWidget *caption) { static_cast<QComboBox *>(caption)->addItems({QStringLiteral("USB"), longText}); }},
        {"a control shown over the grown caption",
         [](QDialog &dialog) {
             auto *choice = new QRadioButton(QStringLiteral("Display Assign Screen"), &dialog);
             choice->setGeometry(300, 10, 60, 20);
             auto *list = new QComboBox(&dialog);
             list->setObjectName(QStringLiteral("list"));
             list->setGeometry(365, 10, 100, 20);
             list->hide();
             return choice;
         },
         [](QDialog &dialog, QWidget *) { dialog.findChild<QWidget *>(QStringLiteral("list"))->show(); }},
        {"a message in a fixed layout",
         [](QDialog &dialog) {
             auto *grid = new QGridLayout(&dialog);
             auto *message = new QLabel(&dialog);
             grid->addWidget(message, 0, 0);
             grid->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog), 0, 1);
             return message;
         },
         [&](QDialog &, QWidget *caption) { static_cast<QLabel *>(caption)->setText(longText); },
         true},
    };
    for (const Case &c : cases) {
        QDialog dialog;
        dialog.resize(500, 80);
        QWidget *caption = c.build(dialog);
        if (c.fixedLayout)
            dialog.setFixedSize(300, 80);
        dialog.show();
        settle();
        c.change(dialog, caption);
        settle();
        const int need = TextWidth::shownNeed(caption);
        ASSERT_GT(need, 100) << c.name;
        EXPECT_GE(caption->width(), need) << c.name;
        EXPECT_GE(caption->x(), 0) << c.name;
        EXPECT_LE(caption->geometry().right(), dialog.width()) << c.name;
        for (QWidget *other : dialog.findChildren<QWidget *>()) {
            if (other != caption && other->isVisible() && other->parentWidget() == &dialog) {
                EXPECT_FALSE(other->geometry().intersects(caption->geometry()))
                    << c.name << " over " << other->metaObject()->className();
            }
        }
        if (c.fixedLayout) {
            EXPECT_GT(dialog.width(), 300) << c.name;
            EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << c.name << " stays fixed";
        }
    }
    qApp->removeEventFilter(&room);
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogTexts, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "English" : "Chinese");
                         });

} // namespace
