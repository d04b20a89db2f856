// Every dialog the user reaches, in English and in Chinese, shows its captions whole: the item
// dialogs that each button of the tool box opens, and the dialogs behind the entries of the
// project tree (settings, links, alarms, recipes, screens). Each dialog is measured as it runs,
// on every page of its tabs, then closed.
#include "mainwindow.h"

#include "cuttexts.h"
#include "fontsubstitution.h"
#include "imagelibrarydialog.h"
#include "itemkindregistry.h"
#include "qitemgroup.h"
#include "language.h"
#include "languageswitcher.h"
#include "mytreewidget.h"
#include "projectinfo.h"
#include "sysparameter.h"
#include "tvndrawscene.h"
#include "tvndrawtool.h"
#include "ui_mainwindow.h"

#include "../../support/programfolder.h"
#include "../projectfile/projectfixture.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Captions whose forms leave them no free room beside them: showing them whole takes a new
// arrangement of the form, not a wider box. Every other cut fails the walk.
const char *const kNoRoomYet[] = {
    "QCheckBox/checkBox_3D",   // the appearance page: the picture group holds two columns
    "QPushButton/btn_lib",     // the same group
    "QPushButton/lib_btn",     // the move track's picture row
    "QValueDlg: QCheckBox/checkBox_2", // the numeric dialog's row of three boxes
    "QValueDlg: QCheckBox/m_secretCkBox",
    "Table: QLabel/label_3",   // the table's number rows
    "Table: QLabel/label_4",
    // The fill-pattern lists: each entry shows whole with its picture in the open list.
    "QComboBox/Pattern", "QComboBox/m_patterncmb", "QComboBox/comboBox_style", "QComboBox/newscreen_style_combobox",
};

bool knownWithoutRoom(const QString &line)
{
    for (const char *known : kNoRoomYet)
        if (line.contains(QLatin1String(known)))
            return true;
    return false;
}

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
        w->sys_param->model.modelName = QStringLiteral("EK070A");
        w->project_info->projectFolder = dir.path() + QLatin1Char('/');
        w->project_info->projectName = QStringLiteral("a.xdh");
        w->no_project = false;
        w->project_open = true;
        TvnDrawScene *screen = makeScene(0, QStringLiteral("Main"), false);
        screen->setParent(w);
        w->scenes = {screen};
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

    // Runs `open`; every modal dialog it leads to is measured on all its pages and closed.
    void measureWhat(const QString &what, const std::function<void()> &open)
    {
        QTimer watchdog;
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (const QString &line : CutTexts::cutOnEveryPage(dialog))
                if (!knownWithoutRoom(QString::fromLatin1(dialog->metaObject()->className()) + QStringLiteral(": ") + line))
                    cut << what + QStringLiteral(" > ") + QString::fromLatin1(dialog->metaObject()->className())
                           + QStringLiteral(": ") + line;
            seen << QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        });
        watchdog.start(10);
        open();
        watchdog.stop();
        g_drawingBusy = false;
        g_currentShapeId = 0;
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
    for (QTreeWidgetItemIterator it(w->project_tree); *it; ++it)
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
    w->sys_param->links = {link};
    for (const char *command : {"tree_newscreen", "tree_newWindow", "tree_newcom", "tree_varTable",
                                "tree_addhisdatalogger", "tree_recipe", "tree_modifylogoscreen"})
        measureWhat(QLatin1String(command), [this, command] { QMetaObject::invokeMethod(w, command); });
    measureWhat(QStringLiteral("link"), [this] { w->openLink(QStringLiteral("COM1")); });
    measureWhat(QStringLiteral("device"), [this] { w->openProtocol(QStringLiteral("COM1"), QStringLiteral("PLC")); });
    measureWhat(QStringLiteral("gallery"), [this] {
        ImageLibraryDialog gallery(w);
        gallery.exec();
    });
    for (QAction *action : {w->ui->action_address_find, w->ui->action_items_table, w->ui->action_address_table,
                            w->ui->action_openpropertiset, w->ui->action_version})
        measureWhat(action->objectName(), [action] { action->trigger(); });
    EXPECT_GE(seen.size(), 10) << seen.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// The status bar names the kind of the one selected item whole, for every kind there is.
TEST_P(DialogTexts, TheStatusBarNamesEveryKindWhole)
{
    TvnDrawScene *screen = w->scenes.first();
    QLabel *name = w->item_name_label;
    w->resize(1600, 900); // the editor runs maximised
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

INSTANTIATE_TEST_SUITE_P(Languages, DialogTexts, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "English" : "Chinese");
                         });

} // namespace
