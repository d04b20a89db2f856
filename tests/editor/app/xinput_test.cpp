// The main window as a person meets it on a real window system: an X server of the test's own
// with a window manager, the window maximised, every click and key a real input event sent
// through the server (xdotool). What the window system itself delivers around a dialog (the
// rest of the click that opened it, the activation that comes back when it closes) is what
// these tests are about; offscreen none of it happens.
#include "../../support/itemdialogok.h"
#include "../../support/keysdelivered.h"
#include "../../support/ownxserver.h"
#include "../../support/keysdelivered.h"
#include "../../support/realinput.h"
#include "../../support/pointerdelivered.h"
#include "../../support/programfolder.h"
#include "../projectfile/newbywizard.h"
#include "../projectfile/projectfixture.h"
#include "itemfamilies.h"
#include "itemkindregistry.h"
#include "language.h"
#include "mainwindow.h"
#include "../../support/popupwatch.h"
#include "newitempictures.h"
#include "packedproject.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "tvndatastream.h"
#include "qnewprodlgex.h"
#include "qnewprojectwizard.h"
#include "ui_qnewprojectwizard.h"
#include "chartitem.h"
#include "compilefilenames.h"
#include "compilethrd.h"
#include "mydockwidget.h"
#include "mygraphicsview.h"
#include "mytreewidget.h"
#include "qitemgroup.h"
#include "qrectitem.h"
#include "settingsdir.h"
#include "switchitem.h"
#include "tvndrawscene.h"
#include "tvndrawtool.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGraphicsPathItem>
#include <QMouseEvent>
#include <QPointer>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QScrollArea>
#include <QSet>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QUndoStack>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <signal.h>
#include <memory>

namespace {

const char *const kOnXFlag = "TVN_MAINWINDOW_ON_X";

TEST(MainWindowOnX, RealClicksOnTheMaximisedWindowUnderAWindowManager)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("MainWindowRealInput.*"));
}

TEST(MainWindowOnX, ProjectAndCompileCommandsWithRealClicksUnderAWindowManager)
{
    runOnOwnXServer(QStringLiteral("1600x1000"), true, kOnXFlag, QStringLiteral("MainWindowCommandsOnX.*"));
}

// What a dialog shows that a stray click changes: its open page, any open list, the choice of
// each list, check box and radio button, and the field that has the focus.
QString dialogState(QDialog *dialog)
{
    QStringList parts;
    for (QTabWidget *tabs : dialog->findChildren<QTabWidget *>())
        parts << QStringLiteral("tab %1").arg(tabs->currentIndex());
    for (QComboBox *combo : dialog->findChildren<QComboBox *>())
        parts << QStringLiteral("%1=%2%3")
                     .arg(combo->objectName())
                     .arg(combo->currentIndex())
                     .arg(combo->view() && combo->view()->isVisible() ? QStringLiteral(" open") : QString());
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        if (button->isCheckable())
            parts << QStringLiteral("%1%2").arg(button->objectName(), button->isChecked() ? "+" : "-");
    if (QApplication::activePopupWidget())
        parts << QStringLiteral("a popup is open");
    // A press on a field gives it the focus before any control sees the press: keys typed next
    // would go into a field the user never chose.
    if (QWidget *focus = dialog->focusWidget())
        parts << QStringLiteral("focus %1").arg(focus->objectName());
    return parts.join(QLatin1Char(' '));
}

QPushButton *cancelButton(QDialog *dialog)
{
    if (auto *box = dialog->findChild<QDialogButtonBox *>())
        if (QPushButton *cancel = box->button(QDialogButtonBox::Cancel))
            return cancel;
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->isVisible() && button->text() == QString::fromUtf8("取消"))
            return button;
    return nullptr;
}

bool clickAt(const QPoint &global, const QStringList &how = {QStringLiteral("click"), QStringLiteral("1")})
{
    return OwnXServer::xdotool(QStringList{QStringLiteral("mousemove"), QString::number(global.x()),
                                           QString::number(global.y())}
                               + how);
}

// Every modal window that comes up while it lives: a message box is answered with its first
// button; a dialog, once it is the active window and has been for the double-click time, is
// noted with its state and answered by the handler (which clicks one of its buttons with real
// input). A person clicks a dialog only once it has been seen; a press sooner than that is the
// rest of the click that opened it and does not reach the dialog.
class DialogWatch
{
public:
    struct Seen {
        QString className;
        QString state;
    };
    std::function<void(QDialog *)> answer;
    QList<Seen> seen;
    QStringList boxes;

    DialogWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            auto *dialog = qobject_cast<QDialog *>(modal);
            if (!dialog || !dialog->isVisible() || dialog == m_answered || !dialog->isActiveWindow())
                return;
            if (dialog != m_active) {
                m_active = dialog;
                m_activeFor.start();
            }
            if (m_activeFor.elapsed() < QApplication::doubleClickInterval())
                return;
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                boxes << box->text();
                box->reject();
                return;
            }
            m_answered = dialog;
            seen << Seen{QString::fromLatin1(dialog->metaObject()->className()), dialogState(dialog)};
            if (answer)
                answer(dialog);
        });
        m_timer.start(10);
    }
    // The dialog answered last has gone: none is open any more.
    bool settled() const { return !QApplication::activeModalWidget() && !QApplication::activePopupWidget(); }

private:
    QTimer m_timer;
    QPointer<QDialog> m_answered;
    QPointer<QDialog> m_active;
    QElapsedTimer m_activeFor;
};

class MainWindowRealInput : public ::testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(settings.dir.isValid());
        oldDir = QDir::currentPath();
        QDir::setCurrent(settings.dir.path());
        g_bEnglish = 0;
        g_currentShapeId = 0;
        g_drawingBusy = 0;
        const QString bin = QStringLiteral(TVN_BIN_DIR);
        for (const char *name : {"EAmodel.dat", "EAmodelInfo.dat"})
            QFile::copy(bin + QLatin1Char('/') + QLatin1String(name), QLatin1String(name));
        Fixture project;
        project.sys.model.modelName = QStringLiteral("EK070A");
        project.scenes = {makeScene(0, QString::fromUtf8("画面1"), false)};
        const QString path = settings.path(QStringLiteral("real.xdh"));
        ASSERT_TRUE(writeFile(path, project.bytes()));
        window = std::make_unique<MainWindow>();
        window->createopenprodlg(path);
        ASSERT_FALSE(window->m_bNoProject);
        // The history data display and the history trend show a data-log group's channels.
        DataLogGroup log;
        log.sHisdatalogName = QStringLiteral("Log");
        HisdatalogData channel;
        channel.sAddrName = QStringLiteral("T1");
        log.channels = {channel};
        window->m_pProjectSysData->dataLogs = {log};
        ASSERT_TRUE(pictures.make(QDir(settings.dir.path())));
        window->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 60000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }, 60000));
        ASSERT_TRUE(window->m_sceneView);
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->m_sceneView->isVisible(); }, 60000));
    }
    void TearDown() override
    {
        if (!window)
            return;
        window.reset();
        g_currentShapeId = 0;
        g_drawingBusy = 0;
        QDir::setCurrent(oldDir);
    }

    TvnDrawScene *scene() const { return window->currentDrawScene(); }
    QPoint onScreen(const QPointF &scenePos) const
    {
        return window->m_sceneView->viewport()->mapToGlobal(window->m_sceneView->mapFromScene(scenePos));
    }

    // Waits until every input event sent so far has been delivered: the server delivers in
    // order, so once a move to a mark point reaches the window, all that came before it has.
    // The mark lies in the top left corner of the widget (the drawing view unless another is
    // named: a modal dialog blocks the view).
    bool inputDelivered(QWidget *on = nullptr)
    {
        return pointerDelivered(on ? on : window->m_sceneView->viewport(), m_marks);
    }

    // The family's item, made by its create command and OK (no real input), placed at the point.
    QGraphicsItem *placeByCommand(const Family &family, const QPointF &at)
    {
        window->dialog_runner = [this](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                return int(box->standardButtons() & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Yes);
            pictures.fill(dialog);
            return pressOk(dialog);
        };
        QMetaObject::invokeMethod(window.get(), family.command);
        window->dialog_runner = nullptr;
        QGraphicsItem *item = window->m_pendingItem;
        if (!item)
            return nullptr;
        scene()->m_pressPos = scene()->m_releasePos = at;
        window->AddItemToScene();
        g_currentShapeId = 0;
        return item->scene() == scene() ? item : nullptr;
    }

    SettingsDir settings;
    QString oldDir;
    std::unique_ptr<MainWindow> window;
    NewItemPictures pictures;

private:
    int m_marks = 0;
};

// The tests below exist only in the copy of this program that MainWindowOnX runs on its own X
// server.
#define REAL_INPUT_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, MainWindowRealInput, name)

// Tab and Control+Tab pressed in the screen view stay there: the scene takes them and walks its
// items, the topmost first. Shift+Tab is no Tab: it moves the focus on as in any widget.
REAL_INPUT_TEST(TabInTheScreenViewGoesToTheSceneAndShiftTabLeavesIt)
{
    TvnDrawScene *s = scene();
    ASSERT_NE(s, nullptr);
    for (QGraphicsItem *item : s->TopItems())
        s->removeItem(item);
    auto *lower = new QRectItem(QRectF(40, 40, 30, 30), nullptr);
    auto *upper = new QRectItem(QRectF(120, 40, 30, 30), nullptr);
    for (QRectItem *item : {lower, upper}) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        s->addItemEx(item, -1.0);
    }
    ASSERT_EQ(s->TopItems(), (QList<QGraphicsItem *>{upper, lower}));
    myGraphicsView *view = window->m_sceneView;
    // The view has the focus, as after a click on it, and nothing is selected.
    view->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([view] { return QApplication::focusWidget() == view; }, 60000));
    ASSERT_TRUE(inputDelivered());
    ASSERT_TRUE(s->selectedItems().isEmpty());

    // The Tab presses that reach the scene, with their modifiers.
    class TabsSeen : public QObject
    {
    public:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab)
                modifiers << int(static_cast<QKeyEvent *>(event)->modifiers());
            return false;
        }
        QList<int> modifiers;
    } tabs;
    s->installEventFilter(&tabs);

    ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("key"), QStringLiteral("Tab")}));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(QApplication::focusWidget(), view);
    EXPECT_EQ(s->selectedItems(), QList<QGraphicsItem *>{upper});
    ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("key"), QStringLiteral("Tab")}));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(QApplication::focusWidget(), view);
    EXPECT_EQ(s->selectedItems(), QList<QGraphicsItem *>{lower});

    ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+Tab")}));
    ASSERT_TRUE(keysDelivered());
    EXPECT_EQ(QApplication::focusWidget(), view);
    EXPECT_EQ(tabs.modifiers, (QList<int>{int(Qt::NoModifier), int(Qt::NoModifier), int(Qt::ControlModifier)}));

    ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("key"), QStringLiteral("shift+Tab")}));
    ASSERT_TRUE(keysDelivered());
    EXPECT_NE(QApplication::focusWidget(), view);
    EXPECT_EQ(tabs.modifiers.size(), 3);
    s->removeEventFilter(&tabs);
}

// A right click on a toolbar, the menu bar or a dock's title bar opens no list of the toolbars
// and docks.
REAL_INPUT_TEST(RightClicksOnToolbarsMenuBarAndDockTitlesOpenNoMenu)
{
    struct Place {
        const char *what;
        QWidget *widget;
        QPoint local;
    };
    QToolBar *bar = window->ui->standardToolBar;
    QWidget *menus = window->ui->menuBar;
    QWidget *dock = window->project_dock;
    const Place places[] = {
        {"standard toolbar", bar, bar->widgetForAction(window->ui->action_save)->geometry().center()},
        {"drawing toolbar", window->ui->mapToolBar,
         window->ui->mapToolBar->widgetForAction(window->ui->action_grid)->geometry().center()},
        {"menu bar", menus, QPoint(menus->width() - 8, menus->height() / 2)},
        {"project dock title", dock, QPoint(dock->width() / 2, 6)},
    };
    for (const Place &p : places) {
        SCOPED_TRACE(p.what);
        ASSERT_TRUE(p.widget->isVisible());
        // A menu that shows is recorded and closed again at once, so that no menu's own loop
        // holds the test.
        class MenuSeen : public QObject
        {
        public:
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::ContextMenu)
                    asked = true;
                if (event->type() == QEvent::Show) {
                    if (auto *menu = qobject_cast<QMenu *>(watched)) {
                        shown = true;
                        QMetaObject::invokeMethod(menu, &QMenu::close, Qt::QueuedConnection);
                    }
                }
                return false;
            }
            bool asked = false;
            bool shown = false;
        } seen;
        qApp->installEventFilter(&seen);
        ASSERT_TRUE(clickAt(p.widget->mapToGlobal(p.local), {QStringLiteral("click"), QStringLiteral("3")}));
        ASSERT_TRUE(inputDelivered());
        qApp->removeEventFilter(&seen);
        EXPECT_TRUE(seen.asked) << "the right click reached the window";
        EXPECT_FALSE(seen.shown);
    }
}

// The families a person places, in the registry's order.
QList<const Family *> registeredFamilies()
{
    QList<const Family *> families;
    for (int kind : ItemKindRegistry::compositeKinds())
        if (const Family *family = familyOfKind(kind))
            families << family;
    return families;
}

void runFamilyDialogByCommand(MainWindow *window, const Family &family)
{
    QTimer::singleShot(0, window, [window, &family] { QMetaObject::invokeMethod(window, family.command); });
}

} // namespace

namespace {

// Each family's dialog opened by its command and answered with a real click on OK; then a real
// click on the canvas, at the point where the dialog's first list was, places the item. The
// placing click opens nothing (no dialog, no list), the dialog showed what it shows when the
// command opens it with no click around it, and the item lands at the click.
void placingClickOpensNothing(MainWindowRealInput &t, const QStringList &clickHow)
{
    MainWindow *window = t.window.get();
    for (const Family *family : registeredFamilies()) {
        SCOPED_TRACE(family->command);
        // What the dialog shows when nothing but the command opened it.
        QString expected;
        {
            DialogWatch quiet;
            quiet.answer = [](QDialog *dialog) { dialog->reject(); };
            runFamilyDialogByCommand(window, *family);
            ASSERT_TRUE(QTest::qWaitFor([&] { return quiet.seen.size() == 1 && quiet.settled(); }, 60000));
            expected = quiet.seen.first().state;
        }

        DialogWatch watch;
        QPoint controlAt;
        watch.answer = [&controlAt, &t](QDialog *dialog) {
            t.pictures.fill(dialog);
            QWidget *control = dialog->findChild<QComboBox *>();
            if (!control || !control->isVisible())
                control = dialog;
            controlAt = control->mapToGlobal(control->rect().center());
            QPushButton *ok = itemDialogOkButton(dialog);
            if (ok)
                clickAt(ok->mapToGlobal(ok->rect().center()));
            else
                dialog->accept();
        };
        runFamilyDialogByCommand(window, *family);
        ASSERT_TRUE(QTest::qWaitFor([&] { return watch.seen.size() == 1 && watch.settled(); }, 60000))
            << watch.seen.size();
        EXPECT_EQ(watch.seen.first().state, expected);
        QGraphicsItem *item = window->m_pendingItem;
        ASSERT_NE(item, nullptr) << watch.boxes.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(g_currentShapeId, 32);
        ASSERT_TRUE(window->m_sceneView->viewport()->rect().contains(window->m_sceneView->viewport()->mapFromGlobal(controlAt)));

        ASSERT_TRUE(clickAt(controlAt, clickHow));
        ASSERT_TRUE(QTest::qWaitFor([&] { return item->scene() == t.scene() && watch.settled(); }, 60000));
        ASSERT_TRUE(t.inputDelivered());
        EXPECT_TRUE(watch.settled());
        EXPECT_EQ(watch.seen.size(), 1) << "the placing click opened " << watch.seen.last().className.toStdString();
        const QPointF placed = t.scene()->m_releasePos;
        EXPECT_NEAR(item->sceneBoundingRect().left(), placed.x(), 1.0);
        EXPECT_NEAR(item->sceneBoundingRect().top(), placed.y(), 1.0);
        EXPECT_EQ(g_currentShapeId, 0);
        t.scene()->clearSelection();
    }
}

// A control of a dialog that a stray click would change, and where it lies on the screen.
struct Control {
    QString what;
    QPoint at;
};

// The first list, the first page other than the open one and the first radio button not
// chosen that a click at their place would reach: what a click sent towards the canvas would
// open, turn or choose had the dialog come up under it.
QList<Control> strayTargets(QDialog *dialog)
{
    QList<Control> targets;
    auto reachable = [](QWidget *widget, const QPoint &at) {
        QWidget *under = QApplication::widgetAt(at);
        return widget->isVisible() && widget->isEnabled() && under && (under == widget || widget->isAncestorOf(under));
    };
    for (QComboBox *combo : dialog->findChildren<QComboBox *>()) {
        const QPoint at = combo->mapToGlobal(combo->rect().center());
        if (reachable(combo, at)) {
            targets << Control{QStringLiteral("the list ") + combo->objectName(), at};
            break;
        }
    }
    for (QTabBar *bar : dialog->findChildren<QTabBar *>()) {
        if (bar->count() < 2)
            continue;
        const int other = bar->currentIndex() == 0 ? 1 : 0;
        const QPoint at = bar->mapToGlobal(bar->tabRect(other).center());
        if (reachable(bar, at)) {
            targets << Control{QStringLiteral("the page ") + bar->tabText(other), at};
            break;
        }
    }
    for (QRadioButton *radio : dialog->findChildren<QRadioButton *>()) {
        const QPoint at = radio->mapToGlobal(radio->rect().center());
        if (!radio->isChecked() && reachable(radio, at)) {
            targets << Control{QStringLiteral("the radio button ") + radio->objectName(), at};
            break;
        }
    }
    return targets;
}

// Sends a click through the server at the moment the server first shows the dialog's window,
// before the editor has drawn it: the click of a user who, right after choosing an item in
// the toolbox, clicked the canvas where the dialog then came up. The editor is held inside
// the exposure until the click has been sent, however busy the machine is.
class ClickAsTheDialogComesUp : public QObject
{
public:
    ClickAsTheDialogComesUp(const QPoint &at, const QStringList &how) : m_at(at), m_how(how)
    {
        qApp->installEventFilter(this);
    }
    ~ClickAsTheDialogComesUp() override { qApp->removeEventFilter(this); }
    bool sent = false;
    bool clicked = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (sent || event->type() != QEvent::Expose || !watched->isWindowType())
            return false;
        auto *window = static_cast<QWindow *>(watched);
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (window->isExposed() && dialog && !qobject_cast<QMessageBox *>(dialog) && dialog->windowHandle() == window) {
            sent = true;
            clicked = clickAt(m_at, m_how);
        }
        return false;
    }

private:
    QPoint m_at;
    QStringList m_how;
};

// Each family's dialog opened by its command while the pointer rests on the toolbox; as the
// dialog comes up, a real click lands where one of its lists, pages or radio buttons is. The
// dialog shows what it shows when the command opens it with no click around it, and a click
// aimed at the same control later works.
void aClickAsTheDialogComesUpChangesNothing(MainWindowRealInput &t, const QStringList &clickHow, int targetsPerFamily)
{
    MainWindow *window = t.window.get();
    const QPoint toolbox = window->mapToGlobal(QPoint(window->width() - 80, window->height() / 2));
    int tried = 0;
    for (const Family *family : registeredFamilies()) {
        SCOPED_TRACE(family->command);
        QString expected;
        QRect placed;
        QList<Control> targets;
        {
            DialogWatch quiet;
            quiet.answer = [&](QDialog *dialog) {
                placed = dialog->geometry();
                targets = strayTargets(dialog);
                dialog->reject();
            };
            ASSERT_TRUE(clickAt(toolbox, {}));
            runFamilyDialogByCommand(window, *family);
            ASSERT_TRUE(QTest::qWaitFor([&] { return quiet.seen.size() == 1 && quiet.settled(); }, 60000));
            expected = quiet.seen.first().state;
        }
        for (const Control &target : targets.mid(0, targetsPerFamily)) {
            SCOPED_TRACE(target.what.toStdString());
            ++tried;
            ASSERT_TRUE(clickAt(toolbox, {}));
            ASSERT_TRUE(t.inputDelivered());
            ClickAsTheDialogComesUp stray(target.at, clickHow);
            DialogWatch watch;
            QString shown;
            QStringList faults;
            watch.answer = [&](QDialog *dialog) {
                if (dialog->geometry() != placed)
                    faults << QStringLiteral("the dialog came up elsewhere");
                if (!t.inputDelivered(dialog))
                    faults << QStringLiteral("the input was not delivered");
                if (QApplication::activeModalWidget() != dialog)
                    faults << QStringLiteral("the click opened ")
                                  + QString::fromLatin1(QApplication::activeModalWidget()->metaObject()->className());
                shown = dialogState(dialog);
                if (QWidget *popup = QApplication::activePopupWidget())
                    popup->close();
                QWidget *modal = QApplication::activeModalWidget();
                if (modal && modal != dialog)
                    modal->close();
                dialog->reject();
            };
            runFamilyDialogByCommand(window, *family);
            ASSERT_TRUE(QTest::qWaitFor([&] { return watch.seen.size() == 1 && watch.settled(); }, 60000));
            EXPECT_TRUE(stray.sent && stray.clicked);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1String(", ")).toStdString();
            EXPECT_EQ(shown.toStdString(), expected.toStdString());
        }
    }
    EXPECT_GE(tried, registeredFamilies().size());
}


REAL_INPUT_TEST(APlacingClickWhereTheDialogWasOpensNothingForEveryFamily)
{
    placingClickOpensNothing(*this, {QStringLiteral("click"), QStringLiteral("1")});
}

REAL_INPUT_TEST(ASlowPlacingClickWhereTheDialogWasOpensNothingForEveryFamily)
{
    placingClickOpensNothing(*this, {QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"),
                                     QStringLiteral("0.12"), QStringLiteral("mouseup"), QStringLiteral("1")});
}

REAL_INPUT_TEST(AClickSentAsTheDialogComesUpChangesNoListPageOrRadioButtonOfItForEveryFamily)
{
    aClickAsTheDialogComesUpChangesNothing(*this, {QStringLiteral("click"), QStringLiteral("1")}, 3);
}

REAL_INPUT_TEST(ASlowClickSentAsTheDialogComesUpChangesNoControlOfItForEveryFamily)
{
    aClickAsTheDialogComesUpChangesNothing(*this, {QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"),
                                                   QStringLiteral("0.12"), QStringLiteral("mouseup"), QStringLiteral("1")},
                                           1);
}

// The choices of an item dialog that change the pages it shows: the chart's kinds and the
// switch's operations. Each entry is the object names clicked in turn; one shown at a time.
struct PageChoice {
    const char *command;
    QList<const char *> clicks;
};
const PageChoice kPageChoices[] = {
    {"createchart", {"m_MeterButton_2"}},
    {"createchart", {"m_DonutBtn"}},
    {"createchart", {"m_MeterButton_2", "m_CommonButton_2"}},
    {"createchart", {"m_DonutBtn", "m_MeterButton_2"}},
    {"createbitbtndlg", {"radio_word"}},
    {"createbitbtndlg", {"radio_scene"}},
    {"createbitbtndlg", {"radio_function"}},
    {"createbitbtndlg", {"radio_Mstate"}},
    {"createbitbtndlg", {"radio_indicator"}},
    {"createbitbtndlg", {"radio_word", "radio_bit"}},
};

// Stands for the first text field the dialog shows, which a click puts the focus into.
const char kAnyField[] = "a text field";

// The shown widget of that name in the dialog (or its first shown, enabled text field); null
// when none is shown.
QWidget *shownPart(QDialog *dialog, const char *name)
{
    if (qstrcmp(name, kAnyField) == 0) {
        for (QLineEdit *field : dialog->findChildren<QLineEdit *>())
            if (field->isVisible() && field->isEnabled() && !field->isReadOnly()
                && !qobject_cast<QComboBox *>(field->parentWidget()))
                return field;
        return nullptr;
    }
    for (QWidget *widget : dialog->findChildren<QWidget *>(QLatin1String(name)))
        if (widget->isVisible())
            return widget;
    return nullptr;
}

// The dialog that Return opens in place of OK, by family. The drop-down list's form makes no
// button the default: the dialog takes the first push button of its page after the focus, the
// background colour's, and Return opens its colour dialog and makes no item.
const char *returnOpens(const Family &family)
{
    return family.kind == KIND_DROPDOWN ? "QColorDialog" : nullptr;
}

// Return and Escape typed into every item dialog as a person types them: on the dialog as the
// command opens it, and after each choice that changes its pages. Return is the dialog's OK
// (its own handler makes the item, nothing else opens) unless its form gives it another
// default, Escape its Cancel (no item); and no dialog opens with the focus on a push button
// that does something else.
REAL_INPUT_TEST(ReturnAndEscapeInEveryItemDialogAreItsOkAndCancel)
{
    MainWindow *w = window.get();
    QList<PageChoice> cases;
    for (const Family *family : registeredFamilies())
        cases << PageChoice{family->command, {}} << PageChoice{family->command, {kAnyField}};
    for (const PageChoice &choice : kPageChoices)
        cases << choice;
    int tried = 0;
    for (const PageChoice &c : cases) {
        const Family *family = nullptr;
        for (const Family &f : kFamilies)
            if (qstrcmp(f.command, c.command) == 0)
                family = &f;
        ASSERT_NE(family, nullptr) << c.command;
        for (const char *key : {"Return", "Escape"}) {
            QStringList trace = {QLatin1String(c.command)};
            for (const char *click : c.clicks)
                trace << QLatin1String(click);
            trace << QLatin1String(key);
            SCOPED_TRACE(trace.join(QLatin1Char(' ')).toStdString());
            delete w->m_pendingItem;
            w->m_pendingItem = nullptr;
            g_currentShapeId = 0;
            DialogWatch watch;
            QStringList faults;
            QStringList others;
            QPointer<QDialog> first;
            bool answered = false;
            bool noField = false;
            bool sent = false;
            watch.answer = [&](QDialog *dialog) {
                if (answered) {
                    others << QString::fromLatin1(dialog->metaObject()->className());
                    dialog->reject();
                    // The item dialog under it is left open by the key: the walk closes it.
                    if (first)
                        QTimer::singleShot(0, first.data(), [d = first] {
                            if (d)
                                d->reject();
                        });
                    return;
                }
                answered = true;
                first = dialog;
                pictures.fill(dialog);
                if (auto *button = qobject_cast<QPushButton *>(dialog->focusWidget());
                    button && button != itemDialogOkButton(dialog))
                    faults << QStringLiteral("opens with the focus on the button ") + button->objectName();
                for (const char *name : c.clicks) {
                    QWidget *part = shownPart(dialog, name);
                    if (!part && qstrcmp(name, kAnyField) == 0) {
                        noField = true;
                        break;
                    }
                    if (!part) {
                        faults << QStringLiteral("shows no ") + QLatin1String(name);
                        break;
                    }
                    // A radio button takes a click on its mark and its text, not on the rest
                    // of its box: the click goes to its mark.
                    clickAt(part->mapToGlobal(QPoint(qMin(8, part->width() / 2), part->height() / 2)));
                    if (!inputDelivered(dialog)) {
                        faults << QStringLiteral("the click on %1 was not delivered").arg(QLatin1String(name));
                        break;
                    }
                }
                if (!faults.isEmpty() || noField) {
                    dialog->reject();
                    return;
                }
                sent = OwnXServer::xdotool({QStringLiteral("key"), QLatin1String(key)});
            };
            runFamilyDialogByCommand(w, *family);
            ASSERT_TRUE(QTest::qWaitFor([&] { return answered && watch.settled(); }, 60000));
            ASSERT_TRUE(inputDelivered());
            ASSERT_TRUE(QTest::qWaitFor([&] { return watch.settled(); }, 60000));
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1String(", ")).toStdString();
            if (!faults.isEmpty() || noField)
                continue;
            ++tried;
            EXPECT_TRUE(sent);
            if (qstrcmp(key, "Return") == 0 && returnOpens(*family)) {
                EXPECT_EQ(others, QStringList{QLatin1String(returnOpens(*family))});
                EXPECT_EQ(w->m_pendingItem, nullptr) << "Return made an item";
                continue;
            }
            EXPECT_TRUE(others.isEmpty()) << "the key opened " << others.join(QLatin1Char(' ')).toStdString();
            EXPECT_TRUE(watch.boxes.isEmpty()) << watch.boxes.join(QLatin1Char('|')).toStdString();
            if (qstrcmp(key, "Escape") == 0) {
                EXPECT_EQ(w->m_pendingItem, nullptr) << "Escape made an item";
                continue;
            }
            auto *made = dynamic_cast<QItemGroup *>(w->m_pendingItem);
            EXPECT_NE(made, nullptr) << "Return made no item";
            if (!made)
                continue;
            EXPECT_EQ(made->getItemKind(), family->kind);
            // The chart is of the kind chosen last.
            if (auto *chart = dynamic_cast<ChartItem *>(made); chart && !c.clicks.isEmpty()) {
                const QByteArray last = c.clicks.last();
                const int type = last == "m_MeterButton_2" ? ChartItem::Meter
                                 : last == "m_DonutBtn"    ? ChartItem::Ring
                                                           : ChartItem::BarGraph;
                EXPECT_EQ(chart->m_nChartType, type);
            }
        }
    }
    delete w->m_pendingItem;
    w->m_pendingItem = nullptr;
    g_currentShapeId = 0;
    // Most dialogs show a text field on their first page.
    EXPECT_GE(tried, 2 * (registeredFamilies().size() * 3 / 2 + int(std::size(kPageChoices))));
}

// A double click on an item opens its dialog every time: right after another item's dialog was
// closed with a real click, and right after the window got the focus back from a file dialog.
REAL_INPUT_TEST(EveryDoubleClickOnAnItemOpensItsDialogRightAfterAnotherDialogClosed)
{
    QList<QGraphicsItem *> items;
    QStringList dialogs;
    int at = 0;
    for (const Family *family : registeredFamilies()) {
        QGraphicsItem *item = placeByCommand(*family, QPointF(20 + 110 * (at % 7), 20 + 100 * (at / 7)));
        ++at;
        ASSERT_NE(item, nullptr) << family->command;
        items << item;
        dialogs << QString::fromLatin1(family->dialog);
    }
    scene()->clearSelection();
    DialogWatch watch;
    watch.answer = [](QDialog *dialog) {
        QPushButton *cancel = cancelButton(dialog);
        if (cancel)
            clickAt(cancel->mapToGlobal(cancel->rect().center()));
        else
            dialog->reject();
    };
    // Twice round: each double click comes right after the dialog before it closed.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(dialogs.at(i).toStdString());
            const QRectF r = items.at(i)->sceneBoundingRect();
            const int before = watch.seen.size();
            ASSERT_TRUE(clickAt(onScreen(r.center()), {QStringLiteral("click"), QStringLiteral("--repeat"),
                                                       QStringLiteral("2"), QStringLiteral("--delay"),
                                                       QStringLiteral("80"), QStringLiteral("1")}));
            // The dialog runs inside the double click, and the window is blocked while it runs: what
            // was sent is known to be delivered only once the dialog has gone.
            const bool opened = QTest::qWaitFor([&] { return watch.seen.size() > before && watch.settled(); }, 60000);
            ASSERT_TRUE(inputDelivered());
            EXPECT_TRUE(opened) << "round " << round << ": the double click opened no dialog";
            if (watch.seen.size() > before) {
                EXPECT_EQ(watch.seen.last().className, dialogs.at(i));
            }
            // The next double click goes to another item while this one is still selected.
        }
    }
}

// A double click on an item right after the dialog over it closed opens the item's dialog,
// for every family, even while the window manager has not yet taken the closed dialog's frame
// away: the manager is held up from before the dialog closes until the double click has been
// sent, so both its clicks are made where the frame still lingers.
REAL_INPUT_TEST(ADoubleClickWhereADialogJustClosedOpensTheItemsDialogWhileTheWindowManagerLags)
{
    const qint64 manager = OwnXServer::windowManagerProcess();
    ASSERT_GT(manager, 0) << "the test needs its window manager";
    const QStringList doubleClick = {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                     QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")};
    // Where the dialogs come up: over the middle of the window.
    const QPointF middle = window->m_sceneView->mapToScene(window->m_sceneView->viewport()->mapFromGlobal(window->geometry().center()));
    for (const Family *family : registeredFamilies()) {
        SCOPED_TRACE(family->command);
        QGraphicsItem *item = placeByCommand(*family, middle - QPointF(20, 20));
        ASSERT_NE(item, nullptr);
        scene()->clearSelection();
        const QPoint at = onScreen(item->sceneBoundingRect().center());
        DialogWatch watch;
        bool heldUp = false;
        QRect dialogArea;
        watch.answer = [&](QDialog *dialog) {
            if (watch.seen.size() > 1) {
                dialog->reject();
                return;
            }
            dialogArea = dialog->frameGeometry();
            heldUp = ::kill(pid_t(manager), SIGSTOP) == 0;
            OwnXServer::xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        };
        ASSERT_TRUE(clickAt(at, doubleClick));
        ASSERT_TRUE(QTest::qWaitFor([&] { return watch.seen.size() == 1 && watch.settled(); }, 60000));
        ASSERT_TRUE(heldUp);
        const bool sent = clickAt(at, doubleClick);
        ::kill(pid_t(manager), SIGCONT);
        ASSERT_TRUE(sent);
        EXPECT_TRUE(dialogArea.contains(at)) << "the item lies under its dialog";
        const bool opened = QTest::qWaitFor([&] { return watch.seen.size() == 2 && watch.settled(); }, 30000);
        ASSERT_TRUE(inputDelivered());
        EXPECT_TRUE(opened) << "the double click right after the dialog closed opened no dialog";
        scene()->clearSelection();
    }
}

// While a fold line is drawn, left clicks add its vertices, a double click adds one, and a
// right click finishes it: the select tool is current again and the toolbox switches tools.
REAL_INPUT_TEST(ARightClickFinishesAFoldLineDrawnWithRealClicks)
{
    window->OnDrawFoldLine();
    ASSERT_EQ(g_currentShapeId, 5);
    const QPointF a(60, 60), b(200, 80), c(260, 200);
    for (const QPointF &p : {a, b}) {
        ASSERT_TRUE(clickAt(onScreen(p)));
        ASSERT_TRUE(inputDelivered());
    }
    ASSERT_TRUE(clickAt(onScreen(c), {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                      QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")}));
    ASSERT_TRUE(inputDelivered());
    EXPECT_EQ(g_drawingBusy, 1);
    // The toolbox switches no tool while the line is open, but stays enabled as the project
    // left it.
    auto *rectButton = window->findChild<QPushButton *>(QStringLiteral("btn_rect"));
    ASSERT_NE(rectButton, nullptr);
    EXPECT_TRUE(rectButton->isEnabled());
    // The release of the right click that finishes the line opens the canvas menu, as every
    // right click on the page does; it is closed as soon as it shows.
    {
        PopupWatch menus;
        ASSERT_TRUE(clickAt(onScreen(QPointF(300, 120)), {QStringLiteral("click"), QStringLiteral("3")}));
        ASSERT_TRUE(inputDelivered());
        ASSERT_TRUE(QTest::qWaitFor([&menus] { return menus.opened > 0; }, 10000));
        EXPECT_EQ(menus.opened, 1);
    }
    EXPECT_EQ(g_drawingBusy, 0);
    EXPECT_EQ(g_currentShapeId, 0);
    const QList<QGraphicsItem *> shapes = scene()->TopItems();
    ASSERT_EQ(shapes.size(), 1);
    auto *line = dynamic_cast<QGraphicsPathItem *>(shapes.first());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->path().elementCount(), 4) << "a, b, c once, and the right click's point";
    ASSERT_TRUE(rectButton->isEnabled());
    ASSERT_TRUE(rectButton->isVisible());
    // The output pane below leaves the toolbox less room: the button is scrolled into sight.
    window->toolbox_scroll->ensureWidgetVisible(rectButton);
    ASSERT_TRUE(inputDelivered());
    ASSERT_TRUE(clickAt(rectButton->mapToGlobal(rectButton->rect().center())));
    ASSERT_TRUE(inputDelivered());
    EXPECT_EQ(g_currentShapeId, 2) << "the toolbox switches tools again";
    g_currentShapeId = 0;
}

// The state, language and screen selectors take the focus from a click or the wheel, never from
// the Tab key: Tab pressed through the whole window passes them by.
REAL_INPUT_TEST(TabNeverMovesTheFocusIntoTheSelectorsOfTheToolbar)
{
    MainWindow *w = window.get();
    const QList<QWidget *> selectors = {w->m_stateCombo, w->m_pLanguageCombo, w->screenCombo};
    for (QWidget *selector : selectors)
        ASSERT_TRUE(selector->isVisible());
    QList<QWidget *> focused;
    const QMetaObject::Connection noting = QObject::connect(
        qApp, &QApplication::focusChanged, [&focused](QWidget *, QWidget *now) {
            if (now)
                focused << now;
        });
    // From the output pane both ways round: the drawing view keeps Tab for its items, so the
    // way forward ends there, the way back passes the tool bars.
    QWidget *pane = w->m_outputTable;
    w->m_pOutputDock->show();
    ASSERT_TRUE(QTest::qWaitFor([pane] { return pane->isVisible(); }, 60000));
    for (const char *key : {"shift+Tab", "Tab"}) {
        ASSERT_TRUE(clickAt(pane->mapToGlobal(pane->rect().center())));
        ASSERT_TRUE(inputDelivered(pane));
        for (int i = 0; i < 30; ++i)
            ASSERT_TRUE(OwnXServer::xdotool({QStringLiteral("key"), QLatin1String(key)}));
        ASSERT_TRUE(keysDelivered());
    }
    QObject::disconnect(noting);
    ASSERT_GE(QSet<QWidget *>(focused.begin(), focused.end()).size(), 3) << "Tab moves the focus in the window";
    for (QWidget *selector : selectors)
        EXPECT_FALSE(focused.contains(selector)) << qPrintable(selector->objectName());
}

// The language menu picked with real clicks: the window comes back in the other language with
// the project's title, and nothing of the project changes.
REAL_INPUT_TEST(TheLanguageMenuSwitchesTheInterfaceAndLeavesTheProjectAsItWas)
{
    MainWindow *w = window.get();
    w->setWindowTitle(QStringLiteral("Pelrin HMI - real.xdh"));
    const bool saved = w->m_bSaved;
    const int undoSteps = w->m_pUndoStack->count();
    const int items = scene()->items().size();
    auto pick = [w, this](QAction *entry) {
        QMenuBar *bar = w->menuBar();
        const QRect title = bar->actionGeometry(w->ui->menu_2->menuAction());
        if (!clickAt(bar->mapToGlobal(title.center())))
            return false;
        if (!QTest::qWaitFor([w] { return w->ui->menu_2->isVisible(); }, 60000))
            return false;
        QMenu *menu = w->ui->menu_2;
        if (!clickAt(menu->mapToGlobal(menu->actionGeometry(entry).center())))
            return false;
        return QTest::qWaitFor([menu] { return !menu->isVisible(); }, 60000) && inputDelivered();
    };
    struct Step {
        QAction *entry;
        int english; // the language afterwards
    };
    // The entry of the language already on switches to the other one.
    const Step clicks[] = {{w->ui->action_english, 1}, {w->ui->action_english, 0}, {w->ui->action_chinese, 1},
                           {w->ui->action_english, 0}};
    for (const Step &step : clicks) {
        SCOPED_TRACE(qPrintable(step.entry->objectName()));
        ASSERT_TRUE(pick(step.entry));
        EXPECT_EQ(g_bEnglish, step.english);
        EXPECT_EQ(w->ui->action_english->isChecked(), step.english == 1);
        EXPECT_EQ(w->ui->action_chinese->isChecked(), step.english == 0);
        EXPECT_EQ(w->ui->menu_2->title(), step.english ? QStringLiteral("Language(&L)") : QString::fromUtf8("语言(&R)"));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Pelrin HMI - real.xdh"));
        EXPECT_EQ(w->m_bSaved, saved);
        EXPECT_EQ(w->m_pUndoStack->count(), undoSteps);
        EXPECT_EQ(scene()->items().size(), items);
    }
}

} // namespace

// ---------------------------------------------------------------- project and compile commands

namespace {

// Every message box that comes up while it lives is noted and, once it has been the active
// window for the double-click time, answered with a real click on the button the next answer
// names (the first button when no answer is left).
class BoxClicks
{
public:
    QList<QMessageBox::StandardButton> answers;
    QStringList texts;

    BoxClicks()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == m_answered || !box->isActiveWindow())
                return;
            if (box != m_active) {
                m_active = box;
                m_activeFor.start();
            }
            if (m_activeFor.elapsed() < QApplication::doubleClickInterval())
                return;
            m_answered = box;
            texts << box->text();
            QAbstractButton *button = answers.isEmpty() ? nullptr : box->button(answers.takeFirst());
            if (!button)
                button = box->buttons().value(0);
            if (button)
                clickAt(button->mapToGlobal(button->rect().center()));
        });
        m_timer.start(10);
    }
    bool settled() const { return !QApplication::activeModalWidget(); }

private:
    QTimer m_timer;
    QPointer<QMessageBox> m_answered;
    QPointer<QMessageBox> m_active;
    QElapsedTimer m_activeFor;
};

// The status bar's geometry fields as a person uses them: a click gives a field the focus, a
// number typed and Return resize or move the one selected item as one undo step; while a field
// holds a typed number, the pointer crossing the screen does not overwrite it; Tab never brings
// the focus into another geometry field.
REAL_INPUT_TEST(TheGeometryFieldsTakeATypedNumberAfterAClick)
{
    TvnDrawScene *s = scene();
    auto *item = new QRectItem(QRectF(100, 100, 80, 40), nullptr);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    s->addItemEx(item, -1);
    s->clearSelection();
    item->setSelected(true);
    window->OnSingleClickItem();
    s->updateGeometryDisplay();
    QLineEdit *width = window->width_field;
    ASSERT_TRUE(width->isEnabled());
    ASSERT_EQ(width->text(), QStringLiteral("80.0"));
    const int before = window->m_pUndoStack->count();

    ASSERT_TRUE(RealInput::clickOn(width));
    ASSERT_TRUE(QTest::qWaitFor([width] { return width->hasFocus(); }, 60000));
    ASSERT_TRUE(RealInput::key("ctrl+a"));
    ASSERT_TRUE(RealInput::typeText(QStringLiteral("150")));
    ASSERT_TRUE(keysDelivered());
    ASSERT_EQ(width->text(), QStringLiteral("150"));
    for (const QPointF &p : {QPointF(300, 300), QPointF(140, 120), QPointF(500, 200)})
        ASSERT_TRUE(RealInput::at(onScreen(p), {}));
    ASSERT_TRUE(inputDelivered());
    EXPECT_EQ(width->text(), QStringLiteral("150")) << "the pointer over the screen left the typed number";
    EXPECT_EQ(window->m_pUndoStack->count(), before) << "nothing confirmed yet";
    ASSERT_TRUE(RealInput::key("Return"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_NEAR(item->sceneBoundingRect().width(), 150, 1.0);
    EXPECT_EQ(window->m_pUndoStack->count(), before + 1);

    QLineEdit *x = window->x_field;
    ASSERT_TRUE(RealInput::clickOn(x));
    ASSERT_TRUE(QTest::qWaitFor([x] { return x->hasFocus(); }, 60000));
    ASSERT_TRUE(RealInput::key("ctrl+a"));
    ASSERT_TRUE(RealInput::typeText(QStringLiteral("20")));
    ASSERT_TRUE(RealInput::key("Return"));
    ASSERT_TRUE(keysDelivered());
    EXPECT_NEAR(item->sceneBoundingRect().left(), 20, 0.01);
    EXPECT_NEAR(item->sceneBoundingRect().width(), 150, 1.0);

    ASSERT_TRUE(RealInput::key("Tab"));
    ASSERT_TRUE(keysDelivered());
    for (QLineEdit *other : {window->y_field, window->width_field, window->height_field})
        EXPECT_FALSE(other->hasFocus()) << "Tab reached a geometry field";
}

// Each side and bottom dock closed with its own title-bar button, clicked with the real mouse:
// the dock is hidden and reports its id, which unticks the dock's View entry.
REAL_INPUT_TEST(ADockClosedByItsButtonHidesAndUnticksItsEntry)
{
    struct Case {
        const char *label;
        myDockWidget *dock;
        QAction *entry;
    };
    window->m_pOutputDock->show();
    window->ui->action_41->setChecked(true);
    window->project_dock->show();
    window->ui->action_42->setChecked(true);
    const Case cases[] = {
        {"output", window->m_pOutputDock, window->ui->action_41},
        {"project", window->project_dock, window->ui->action_42},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(QTest::qWaitFor([&c] { return c.dock->isVisible(); }, 60000));
        QAbstractButton *close = c.dock->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"));
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([close] { return close->isVisible(); }, 60000));
        ASSERT_TRUE(c.entry->isChecked());
        ASSERT_TRUE(RealInput::clickOn(close));
        ASSERT_TRUE(QTest::qWaitFor([&c] { return !c.dock->isVisible(); }, 60000));
        EXPECT_FALSE(c.entry->isChecked());
    }
}

class MainWindowCommandsOnX : public MainWindowRealInput
{
public:
    void SetUp() override
    {
        // The wizard lists the shipped serial drivers and start pictures, which the window
        // reads when it is made.
        ASSERT_TRUE(settings.dir.isValid());
        copyProgramData(QStringLiteral(TVN_BIN_DIR), settings.dir.path());
        MainWindowRealInput::SetUp();
        if (HasFatalFailure())
            return;
        // These commands compile: no data-log group whose channels name no address.
        window->m_pProjectSysData->dataLogs.clear();
        // The offline simulator is not installed here: a successful compile only counts.
        QObject::disconnect(window->m_pCompileThrd, &CompileThrd::SignalStartsimulator, window.get(), nullptr);
        QObject::connect(window->m_pCompileThrd, &CompileThrd::SignalStartsimulator, window.get(),
                         [this] { ++simulatorStarts; });
    }
    void TearDown() override
    {
        if (window) {
            EXPECT_TRUE(window->stopCompile(60000));
        }
        MainWindowRealInput::TearDown();
    }

    // The output pane is on the screen where the window shows it: a real click in it reaches it.
    bool paneTakesARealClick()
    {
        QWidget *pane = window->m_outputTable ? window->m_outputTable->viewport() : nullptr;
        if (!pane || !pane->isVisible())
            return false;
        bool pressed = false;
        PressSeen filter(pane, &pressed);
        qApp->installEventFilter(&filter);
        const bool sent = clickAt(pane->mapToGlobal(pane->rect().center()));
        const bool delivered = sent && inputDelivered();
        qApp->removeEventFilter(&filter);
        return delivered && pressed;
    }
    // A real click on the tool bar button of the action.
    bool clickToolButton(QAction *action)
    {
        for (QToolBar *bar : window->findChildren<QToolBar *>()) {
            QWidget *button = bar->widgetForAction(action);
            if (button && button->isVisible())
                return clickAt(button->mapToGlobal(button->rect().center()));
        }
        return false;
    }
    QStringList outputRows() const
    {
        QStringList rows;
        for (int r = 0; r < window->m_outputTable->rowCount(); ++r)
            rows << (window->m_outputTable->item(r, 0) ? window->m_outputTable->item(r, 0)->text() : QString());
        return rows;
    }
    bool compileEnded()
    {
        return QTest::qWaitFor([this] { return !window->m_pCompileThrd->isRunning() && !window->m_bCompiling; }, 120000);
    }
    // Offline Simulation from its tool button with a real click, its save prompt answered OK by
    // a real click: the prompts shown, and whether the compile ended and started the simulator.
    bool offlineSimulationStarts(QStringList *prompts)
    {
        const int before = simulatorStarts;
        BoxClicks boxes;
        boxes.answers = {QMessageBox::Ok};
        const bool started = clickToolButton(window->ui->action_offline_simulation)
            && QTest::qWaitFor([&] { return boxes.texts.size() == 1 && boxes.settled(); }, 60000) && compileEnded()
            // The follow-up of a compile that succeeded reaches the window after the compile's end.
            && QTest::qWaitFor([&] { return simulatorStarts == before + 1; }, 30000);
        *prompts = boxes.texts;
        return started;
    }

    // Offline Simulation from its tool button with a real click, each box that comes up answered
    // by a real click on the next of the answers: whether all of them came and were answered, and
    // their texts.
    bool offlineSimulationAnswered(const QList<QMessageBox::StandardButton> &answers, QStringList *texts)
    {
        BoxClicks boxes;
        boxes.answers = answers;
        const bool answered = clickToolButton(window->ui->action_offline_simulation)
            && QTest::qWaitFor([&] { return boxes.texts.size() == answers.size() && boxes.settled(); }, 60000)
            && inputDelivered();
        *texts = boxes.texts;
        return answered;
    }

    // Opens a project of the EK070A panel that holds the scenes, numbered in their order: whether
    // the window holds them then.
    bool openProjectOf(const QVector<TvnDrawScene *> &scenes, const QString &file)
    {
        Fixture project;
        project.sys.model.modelName = QStringLiteral("EK070A");
        project.scenes = scenes;
        for (int i = 0; i < scenes.size(); ++i)
            scenes[i]->m_sNumber = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        const QString path = settings.path(file);
        if (!writeFile(path, project.bytes()))
            return false;
        window->createopenprodlg(path);
        return !window->m_bNoProject && window->m_sceneList.size() == scenes.size();
    }

    int simulatorStarts = 0;

private:
    class PressSeen : public QObject
    {
    public:
        PressSeen(QWidget *target, bool *seen) : m_target(target), m_seen(seen) {}
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched == m_target && event->type() == QEvent::MouseButtonPress)
                *m_seen = true;
            return false;
        }

    private:
        QWidget *m_target;
        bool *m_seen;
    };
};

#define COMMANDS_ON_X_TEST(name) OWN_X_SERVER_TEST(kOnXFlag, MainWindowCommandsOnX, name)

const QString kSavePrompt = QStringLiteral("运行离线模拟之前要保存工程，是否保存?");

// However a project comes (Open, the recent list, the new-project wizard), the output pane is
// hidden and its View entry unticked, whatever they were before; the entry shows it again.
COMMANDS_ON_X_TEST(ANewAndAnOpenedProjectHideTheOutputPaneAndUntickItsEntry)
{
    const QString path = window->m_sProjectFile;
    EXPECT_FALSE(window->ui->action_41->isChecked()) << "opened";
    EXPECT_FALSE(paneTakesARealClick()) << "opened";
    window->ui->action_41->trigger();
    ASSERT_TRUE(window->ui->action_41->isChecked());
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->m_outputTable->viewport()->isVisible(); }, 60000));
    EXPECT_TRUE(paneTakesARealClick()) << "shown by its entry";

    window->addRecentProject(path);
    window->refreshRecentProjectMenu();
    ASSERT_TRUE(window->m_recentProjectActions[0]);
    window->m_recentProjectActions[0]->trigger();
    ASSERT_FALSE(window->m_bNoProject);
    ASSERT_TRUE(inputDelivered());
    EXPECT_FALSE(window->ui->action_41->isChecked()) << "from the recent list";
    EXPECT_FALSE(paneTakesARealClick()) << "from the recent list";
    window->ui->action_41->trigger();
    ASSERT_TRUE(window->m_pOutputDock->isVisible());

    bool driven = false;
    BoxClicks boxes;
    QTimer::singleShot(0, window.get(), [&] {
        auto *wizard = window->findChild<qNewProDlgEx *>();
        if (!wizard)
            return;
        Ui_QNewProjectWizard *page = wizard->m_pProjectPage->ui;
        page->newprojectwizard_name->setText(QStringLiteral("Fresh"));
        wizard->on_pushButton_Next_clicked();
        wizard->on_pushButton_Next_clicked();
        wizard->on_pushButton_Done_clicked();
        driven = true;
    });
    window->createprodlg();
    ASSERT_TRUE(driven);
    EXPECT_EQ(boxes.texts, QStringList());
    ASSERT_FALSE(window->m_bNoProject);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->m_sceneView && window->m_sceneView->isVisible(); }, 60000));
    ASSERT_TRUE(inputDelivered());
    EXPECT_FALSE(window->ui->action_41->isChecked()) << "made by the wizard";
    EXPECT_FALSE(paneTakesARealClick()) << "made by the wizard";
    EXPECT_TRUE(window->toolboxDock->isVisible());
}

// Right presses on the project tree, as a person makes them: the links branch and a device
// under the Ethernet link open no menu; a serial link and its device open theirs.
COMMANDS_ON_X_TEST(OnlyTheSerialLinksAndTheirDevicesOpenTreeMenus)
{
    QTreeWidgetItem *links = window->linksBranch;
    ASSERT_NE(links, nullptr);
    QTreeWidgetItem *com1 = nullptr;
    for (int i = 0; i < links->childCount(); ++i)
        if (links->child(i)->text(0) == QStringLiteral("COM1"))
            com1 = links->child(i);
    // The stored project may name its links otherwise: the serial link's entry as a new
    // project has it.
    if (!com1)
        com1 = new QTreeWidgetItem(links, QStringList(QStringLiteral("COM1")));
    auto *serialDevice = new QTreeWidgetItem(com1, QStringList(QStringLiteral("Serial")));
    auto *ethernet = new QTreeWidgetItem(links, QStringList(QString::fromUtf8("以太网")));
    auto *ethernetDevice = new QTreeWidgetItem(ethernet, QStringList(QStringLiteral("OverIp")));
    QTreeWidget *tree = window->m_projectTree;
    tree->expandAll();
    struct Case { QTreeWidgetItem *entry; const char *label; int menus; };
    const Case cases[] = {
        {links, "the links branch", 0},
        {ethernetDevice, "a device under the Ethernet link", 0},
        {ethernet, "the Ethernet link", 0},
        {serialDevice, "a device under COM1", 1},
        {com1, "COM1", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        tree->scrollToItem(c.entry);
        QTest::qWait(0);
        const QRect r = tree->visualItemRect(c.entry);
        ASSERT_TRUE(r.isValid());
        PopupWatch menus;
        ASSERT_TRUE(clickAt(tree->viewport()->mapToGlobal(r.center()), {QStringLiteral("click"), QStringLiteral("3")}));
        ASSERT_TRUE(inputDelivered(tree->viewport()));
        ASSERT_EQ(tree->currentItem(), c.entry) << "the press reached the entry";
        EXPECT_EQ(menus.opened, c.menus);
    }
}

// A right press on a screen's or a window's entry, made with the real mouse, makes that scene
// current and shown and the title names it, also when the screen selector already names it
// (the next-screen command moves neither the selector nor the tabs). The menu is dismissed.
COMMANDS_ON_X_TEST(ARightPressOnAScreenEntryTitlesTheWindowWithThatScreen)
{
    ASSERT_TRUE(openProjectOf({makeScene(0, QString::fromUtf8("画面1"), false), makeScene(0, QString::fromUtf8("画面2"), false),
                               makeScene(1, QString::fromUtf8("窗口1"), false)},
                              QStringLiteral("three.xdh")));
    QTreeWidget *tree = window->m_projectTree;
    const auto entryOf = [](QTreeWidgetItem *branch, const QString &name) -> QTreeWidgetItem * {
        for (int i = 0; branch && i < branch->childCount(); ++i)
            if (branch->child(i)->text(0).section(QLatin1Char(':'), 1, 1) == name)
                return branch->child(i);
        return nullptr;
    };
    struct Case {
        const char *label;
        int startAt;     // the scene shown before the next-screen command
        bool screens;    // the entry is under the screens branch
        const char *pressed;
        int expected;
    };
    const Case cases[] = {
        {"the screen the selector still names", 0, true, "画面1", 0},
        {"the window the selector still names", 2, false, "窗口1", 2},
        {"another screen", 1, true, "画面1", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        window->showSceneAt(c.startAt);
        window->showCurrentSceneTitle();
        ASSERT_EQ(window->m_nCurScene, c.startAt);
        // The Edit menu's next-screen command moves away (from the last scene, the previous-screen one).
        (c.startAt == 2 ? window->ui->action_upscreen : window->ui->action_nextscreen)->trigger();
        ASSERT_NE(window->m_nCurScene, c.startAt) << "the command moved";
        const QString away = window->m_sceneList.at(window->m_nCurScene)->m_sName;
        ASSERT_TRUE(window->windowTitle().endsWith(QStringLiteral("--") + away)) << window->windowTitle().toStdString();

        QTreeWidgetItem *entry = entryOf(c.screens ? window->screensBranchShown : window->windowsBranchShown,
                                         QString::fromUtf8(c.pressed));
        ASSERT_NE(entry, nullptr);
        tree->scrollToItem(entry);
        QTest::qWait(0);
        const QRect r = tree->visualItemRect(entry);
        ASSERT_TRUE(r.isValid());
        PopupWatch menus;
        ASSERT_TRUE(clickAt(tree->viewport()->mapToGlobal(r.center()), {QStringLiteral("click"), QStringLiteral("3")}));
        ASSERT_TRUE(inputDelivered(tree->viewport()));
        EXPECT_EQ(menus.opened, 1);
        EXPECT_EQ(window->m_nCurScene, c.expected);
        EXPECT_EQ(window->m_sceneView->scene(), window->m_sceneList.at(c.expected));
        EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(".xdh--") + QString::fromUtf8(c.pressed)))
            << window->windowTitle().toStdString();
    }
}

// Offline Simulation on a project whose check fails: the save prompt answered with a real click,
// the pane shows why nothing was compiled, also after the user closed the pane.
COMMANDS_ON_X_TEST(AFailedCompileFromOfflineSimulationShowsItsMessages)
{
    window->m_pProjectSysData->bInitScene = true;
    window->m_pProjectSysData->sThirdScene = QStringLiteral("nowhere");
    const QString fault = QString::fromUtf8("工程管理器:显示设置 启动logo画面号错误");
    for (bool paneClosed : {false, true}) {
        SCOPED_TRACE(paneClosed ? "with the pane closed first" : "as the project came");
        if (paneClosed) {
            window->m_pOutputDock->close();
            ASSERT_FALSE(window->ui->action_41->isChecked());
        }
        window->setModified();
        BoxClicks boxes;
        boxes.answers = {QMessageBox::Ok};
        ASSERT_TRUE(clickToolButton(window->ui->action_offline_simulation));
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts.size() == 1 && boxes.settled(); }, 60000));
        ASSERT_TRUE(compileEnded());
        ASSERT_TRUE(inputDelivered());
        EXPECT_EQ(boxes.texts, QStringList{kSavePrompt});
        EXPECT_TRUE(outputRows().join(QLatin1Char('\n')).contains(fault)) << outputRows().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(window->ui->action_41->isChecked());
        EXPECT_TRUE(paneTakesARealClick());
        EXPECT_FALSE(QFile::exists(QStringLiteral("gEKip")));
        EXPECT_EQ(simulatorStarts, 0);
    }
}

// A save prompt of Offline Simulation cancelled with a real click ends the command with the
// marker it made still there: the next Offline Simulation asks about it first, then to save,
// and answered OK both times compiles and starts the simulator.
COMMANDS_ON_X_TEST(ACancelledSavePromptLeavesItsMarkerForTheNextOfflineSimulationToAskAbout)
{
    window->setModified();
    QFile::remove(QStringLiteral("gEKip"));
    {
        BoxClicks boxes;
        boxes.answers = {QMessageBox::Cancel};
        ASSERT_TRUE(clickToolButton(window->ui->action_offline_simulation));
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts.size() == 1 && boxes.settled(); }, 60000));
        ASSERT_TRUE(inputDelivered());
        EXPECT_EQ(boxes.texts, QStringList{kSavePrompt});
        EXPECT_TRUE(QFile::exists(QStringLiteral("gEKip")));
        EXPECT_FALSE(window->m_pCompileThrd->isRunning());
        EXPECT_FALSE(window->m_bSaved);
    }
    const QString question = QString::fromUtf8("有其他组态正在编译中，继续可能会造成文件冲突，是否继续");
    QStringList prompts;
    ASSERT_TRUE(offlineSimulationAnswered({QMessageBox::Ok, QMessageBox::Ok}, &prompts));
    EXPECT_EQ(prompts, (QStringList{question, kSavePrompt}));
    ASSERT_TRUE(compileEnded());
    ASSERT_TRUE(QTest::qWaitFor([&] { return simulatorStarts == 1; }, 30000)) << outputRows().join(QLatin1Char('|')).toStdString();
}

// A marker file in the program folder, which no running editor holds, is asked about when
// Offline Simulation is clicked: a real click on Cancel ends the command with the file in
// place and nothing compiled; asked again, a real click on OK compiles and starts the simulator.
COMMANDS_ON_X_TEST(AMarkerFileInTheFolderIsAskedAboutAndCancelStopsOfflineSimulation)
{
    const QString question = QString::fromUtf8("有其他组态正在编译中，继续可能会造成文件冲突，是否继续");
    QFile marker(QStringLiteral("gEKip"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    window->m_bSaved = true;
    QStringList texts;
    ASSERT_TRUE(offlineSimulationAnswered({QMessageBox::Cancel}, &texts));
    EXPECT_EQ(texts, QStringList{question});
    EXPECT_TRUE(QFile::exists(QStringLiteral("gEKip")));
    EXPECT_FALSE(window->m_pCompileThrd->isRunning());
    EXPECT_FALSE(window->m_bCompiling);
    EXPECT_EQ(simulatorStarts, 0);

    ASSERT_TRUE(offlineSimulationAnswered({QMessageBox::Ok}, &texts));
    EXPECT_EQ(texts, QStringList{question});
    ASSERT_TRUE(compileEnded());
    ASSERT_TRUE(QTest::qWaitFor([&] { return simulatorStarts == 1; }, 30000)) << outputRows().join(QLatin1Char('|')).toStdString();
}

// Offline Simulation clicked on a project whose second screen holds more items than the panel
// model takes: after the refusal's box the second screen is shown, with the tab and the screen
// selector on it, while the project tree keeps the entry the user had selected.
COMMANDS_ON_X_TEST(AnItemLimitRefusalShowsTheScreenAndLeavesTheTreeSelection)
{
    ASSERT_TRUE(openProjectOf({makeScene(0, QString::fromUtf8("画面1"), false), makeScene(0, QString::fromUtf8("画面2"), false)},
                              QStringLiteral("two.xdh")));
    window->m_pProjectSysData->dataLogs.clear();
    auto *counted = new SwitchItem;
    counted->initDefault();
    window->m_sceneList.at(1)->addItemEx(counted, -1);
    window->m_modelParamMap[QStringLiteral("EK070A")].maxControl = 0;
    window->m_bSaved = true;
    QFile::remove(QStringLiteral("gEKip"));

    // The user selects the first screen's entry with a real click.
    QTreeWidget *tree = window->m_projectTree;
    QTreeWidgetItem *first = window->screensBranchShown ? window->screensBranchShown->child(0) : nullptr;
    ASSERT_NE(first, nullptr);
    tree->scrollToItem(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->isVisible() && tree->visualItemRect(first).isValid(); }, 60000));
    ASSERT_TRUE(clickAt(tree->viewport()->mapToGlobal(tree->visualItemRect(first).center())));
    ASSERT_TRUE(inputDelivered(tree->viewport()));
    ASSERT_EQ(tree->selectedItems(), QList<QTreeWidgetItem *>{first});
    window->m_screenTabs->setCurrentIndex(0);
    ASSERT_EQ(window->m_nCurScene, 0);

    QStringList texts;
    ASSERT_TRUE(offlineSimulationAnswered({QMessageBox::Ok}, &texts));
    EXPECT_EQ(texts, QStringList{QString::fromUtf8("[ 画面2 ]画面，控件数量不能大于0个，请删除一些控件")});
    EXPECT_FALSE(window->m_pCompileThrd->isRunning());
    EXPECT_EQ(window->m_nCurScene, 1);
    EXPECT_EQ(window->m_sceneView->scene(), window->m_sceneList.at(1));
    EXPECT_EQ(window->m_screenTabs->currentIndex(), 1);
    EXPECT_EQ(window->screenCombo->currentText(), QString::fromUtf8("画面2"));
    EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem *>{first}) << "the tree keeps the user's selection";
    EXPECT_FALSE(QFile::exists(QStringLiteral("gEKip")));
    EXPECT_EQ(simulatorStarts, 0);
}

// A new project's screen saver turned on in the system settings and nothing else, with real
// clicks: the dialog shows the project's screen as start and screen-saver screen, OK stores
// them, and Offline Simulation compiles the settings (no screen-saver screen error) and starts
// the simulator.
COMMANDS_ON_X_TEST(ANewProjectsScreenSaverTurnedOnInItsSettingsAloneCompilesAndStartsTheOfflineSimulation)
{
    bool stayedOpen = false;
    newByWizard(window.get(), QStringLiteral("Saver"), QStringLiteral("ULK043"), [&] { stayedOpen = true; });
    ASSERT_FALSE(stayedOpen);
    ASSERT_FALSE(window->m_bNoProject);
    ASSERT_EQ(window->m_pSysParameter->model.modelName, QStringLiteral("ULK043"));
    QStringList screens;
    for (const TvnDrawScene *s : std::as_const(window->m_sceneList))
        if (s && s->m_kind == 0)
            screens << s->m_sName;
    ASSERT_EQ(screens.size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->m_sceneView && window->m_sceneView->isVisible(); }, 60000));
    ASSERT_TRUE(inputDelivered());

    QStringList shown;
    bool okSent = false;
    // The watch answers the settings dialog only; it is gone before the save prompt comes.
    auto watch = std::make_unique<DialogWatch>();
    watch->answer = [&](QDialog *dialog) {
        auto *saver = dialog->findChild<QCheckBox *>(QStringLiteral("bScreensaver"));
        auto *first = dialog->findChild<QComboBox *>(QStringLiteral("sFirstScene"));
        auto *saverScreen = dialog->findChild<QComboBox *>(QStringLiteral("sScreensaver"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        if (!saver || !first || !saverScreen || !buttons || saver->isChecked()) {
            dialog->reject();
            return;
        }
        shown << first->currentText() << saverScreen->currentText();
        // The tick takes a click on its mark.
        clickAt(saver->mapToGlobal(QPoint(8, saver->height() / 2)));
        if (!QTest::qWaitFor([saver] { return saver->isChecked(); }, 60000)) {
            dialog->reject();
            return;
        }
        okSent = RealInput::clickOn(buttons->button(QDialogButtonBox::Ok));
    };
    QTreeWidgetItem *entry = window->tree_sys_param;
    ASSERT_TRUE(entry);
    for (QTreeWidgetItem *up = entry->parent(); up; up = up->parent())
        up->setExpanded(true);
    QTreeWidget *tree = entry->treeWidget();
    tree->scrollToItem(entry);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->isVisible() && tree->visualItemRect(entry).isValid(); }, 60000));
    ASSERT_TRUE(clickAt(tree->viewport()->mapToGlobal(tree->visualItemRect(entry).center()),
                        {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                         QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watch->seen.isEmpty() && watch->settled(); }, 60000));
    watch.reset();
    ASSERT_TRUE(okSent);
    EXPECT_EQ(shown, (QStringList{screens.first(), screens.first()}));
    EXPECT_TRUE(window->m_pProjectSysData->bScreensaver);
    EXPECT_EQ(window->m_pProjectSysData->sFirstScene, screens.first());
    EXPECT_EQ(window->m_pProjectSysData->sScreensaver, screens.first());

    window->setModified();
    QStringList prompts;
    EXPECT_TRUE(offlineSimulationStarts(&prompts)) << outputRows().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(outputRows().join(QLatin1Char('\n')).contains(QString::fromUtf8("待机画面号错误")));
    EXPECT_EQ(prompts, QStringList{kSavePrompt});
    // The compiled system block starts on the screen and shows it as screen saver.
    QFile compiled(QString::fromLatin1(CompileFileNames::SYSPARA_FILE));
    ASSERT_TRUE(compiled.open(QIODevice::ReadOnly));
    const QByteArray bytes = compiled.read(16);
    ASSERT_EQ(bytes.size(), 16);
    EXPECT_EQ(quint8(bytes.at(2)), 0) << "first screen";
    EXPECT_EQ(quint8(bytes.at(9)), 1) << "screen saver on";
    EXPECT_EQ(quint8(bytes.at(10)), 0) << "screen-saver screen";
}

// Switch set up through the toolbox and OK, then the toolbox's numeric display cancelled, both
// with real clicks: the cancel goes back to the selection tool, and the next real click on the
// page places nothing.
COMMANDS_ON_X_TEST(ACancelledSecondToolEndsThePlacingOfTheFirstItem)
{
    auto *switchButton = window->findChild<QPushButton *>(QStringLiteral("btn_switch"));
    auto *numericButton = window->findChild<QPushButton *>(QStringLiteral("btn_dataDisplay"));
    ASSERT_TRUE(switchButton && numericButton);
    ASSERT_TRUE(switchButton->isVisible() && numericButton->isVisible());
    window->toolbox_scroll->ensureWidgetVisible(switchButton);
    window->toolbox_scroll->ensureWidgetVisible(numericButton);
    ASSERT_TRUE(inputDelivered());
    DialogWatch watch;
    QStringList answers = {QStringLiteral("ok"), QStringLiteral("cancel")};
    watch.answer = [&](QDialog *dialog) {
        const bool ok = !answers.isEmpty() && answers.takeFirst() == QStringLiteral("ok");
        if (ok)
            pictures.fill(dialog);
        QPushButton *button = ok ? itemDialogOkButton(dialog) : cancelButton(dialog);
        if (button)
            clickAt(button->mapToGlobal(button->rect().center()));
        else if (ok)
            dialog->accept();
        else
            dialog->reject();
    };
    ASSERT_TRUE(clickAt(switchButton->mapToGlobal(switchButton->rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.seen.size() == 1 && watch.settled(); }, 60000));
    ASSERT_TRUE(inputDelivered());
    QGraphicsItem *pending = window->m_pendingItem;
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(watch.seen.first().className, QStringLiteral("SwitchDlg"));

    ASSERT_TRUE(clickAt(numericButton->mapToGlobal(numericButton->rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.seen.size() == 2 && watch.settled(); }, 60000));
    ASSERT_TRUE(inputDelivered());
    EXPECT_EQ(watch.seen.last().className, QStringLiteral("QValueDlg"));
    EXPECT_EQ(window->m_pendingItem, pending);

    EXPECT_EQ(g_currentShapeId, 0) << "the cancel went back to the selection tool";

    const int steps = window->m_pUndoStack->count();
    ASSERT_TRUE(clickAt(onScreen(QPointF(150, 120))));
    ASSERT_TRUE(inputDelivered());
    EXPECT_EQ(pending->scene(), nullptr) << "the click placed the switch set up first";
    EXPECT_EQ(window->m_pendingItem, pending);
    EXPECT_EQ(window->m_pUndoStack->count(), steps);
    EXPECT_EQ(g_currentShapeId, 0);
    EXPECT_EQ(watch.seen.size(), 2) << "the click opened nothing";
}

// File > Close, answered either way the project's state allows: every tab is taken away and
// the strip itself stays where it stood; the next open brings the tabs back.
COMMANDS_ON_X_TEST(FileCloseRemovesEveryTabAndTheNextOpenBringsThemBack)
{
    const QString path = window->m_sProjectFile;
    ASSERT_TRUE(window->m_screenTabs->isVisible());
    for (bool modified : {true, false}) {
        SCOPED_TRACE(modified ? "answered No to the save question" : "unchanged project");
        if (modified)
            window->setModified();
        BoxClicks boxes;
        boxes.answers = {QMessageBox::No};
        QTimer::singleShot(0, window.get(), [this] { window->ui->action_close->trigger(); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->m_bNoProject && boxes.settled(); }, 60000));
        ASSERT_TRUE(inputDelivered(window->ui->centralWidget));
        EXPECT_EQ(boxes.texts.size(), modified ? 1 : 0);
        EXPECT_EQ(window->m_screenTabs->count(), 0);
        EXPECT_TRUE(window->m_screenTabs->isVisible()) << "Close hides nothing";
        window->createopenprodlg(path);
        ASSERT_FALSE(window->m_bNoProject);
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->m_sceneView && window->m_sceneView->isVisible(); }, 60000));
        EXPECT_TRUE(window->m_screenTabs->isVisible());
        EXPECT_EQ(window->m_screenTabs->count(), 1);
    }
}


// The save question of New, Open, Close and of closing the window, met with a real Escape key
// in either language: its title, text and buttons are the command's own, and the project stays
// open as it was, nothing written.
COMMANDS_ON_X_TEST(EscapeAtEverySaveQuestionKeepsTheProject)
{
    const QString path = window->m_sProjectFile;
    const QByteArray before = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(before.isEmpty());
    struct Command {
        const char *name;
        bool questionMark;
        std::function<void()> run;
    };
    const Command commands[] = {
        {"New", true, [this] { window->ui->action_new_pro->trigger(); }},
        {"Open", true, [this] { window->ui->action_open_pro->trigger(); }},
        {"Close", false, [this] { window->ui->action_close->trigger(); }},
        {"closing the window", true, [this] { window->close(); }},
    };
    for (int english : {0, 1}) {
        g_bEnglish = english;
        for (const Command &c : commands) {
            SCOPED_TRACE(std::string(c.name) + (english ? " (English)" : " (Chinese)"));
            window->setModified();
            QString seen;
            QTimer watch;
            RealInput::answerNextBox(watch, [&seen](QMessageBox *box) {
                            QStringList buttons;
                for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::No, QMessageBox::Cancel})
                    buttons << (box->button(b) ? box->button(b)->text() : QStringLiteral("-"));
                seen = box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|')
                       + buttons.join(QLatin1Char('|')) + QLatin1Char('|')
                       + QString::number(box->buttons().size());
            }, "Escape");
            c.run();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty() && !QApplication::activeModalWidget(); }, 60000));
            const QString question = english ? QStringLiteral("Prompt|Is Save The Current Project ?|OK|No|Cancel|3")
                                     : c.questionMark ? QString::fromUtf8("提示|是否保存当前工程？|确定|否|取消|3")
                                                      : QString::fromUtf8("提示|是否保存当前工程|确定|否|取消|3");
            EXPECT_EQ(seen, question);
            EXPECT_FALSE(window->m_bNoProject);
            EXPECT_TRUE(window->isVisible());
            EXPECT_FALSE(window->m_bSaved);
            ASSERT_EQ(window->m_sceneList.size(), 1);
            EXPECT_EQ(window->m_screenTabs->count(), 1);
            EXPECT_EQ(window->m_sProjectFile, path);
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.readAll() == before) << "nothing written";
        }
    }
    g_bEnglish = 0;
}

// Every file dialog that comes up while it lives is noted; once it has been the active window
// for the double-click time it is answered with real keys: the file name typed into its name
// field and Return, or Escape when no name is to be given.
class FileDialogKeys
{
public:
    QString name; // typed and accepted; empty: the dialog is cancelled
    int seen = 0;

    FileDialogKeys()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { step(); });
        m_timer.start(10);
    }

private:
    void step()
    {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || !dialog->isActiveWindow())
            return;
        if (dialog != m_dialog) {
            m_dialog = dialog;
            m_state = 0;
            m_activeFor.start();
            ++seen;
        }
        if (m_activeFor.elapsed() < QApplication::doubleClickInterval())
            return;
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        switch (m_state) {
        case 0:
            m_state = 1;
            if (name.isEmpty() || !edit) {
                RealInput::key("Escape");
                m_state = 3;
            } else {
                RealInput::typeText(name);
            }
            break;
        case 1:
            // Typed whole: a completion list the name opened goes first, so that Return reaches
            // the dialog.
            if (edit->text() != name)
                break;
            if (QApplication::activePopupWidget()) {
                RealInput::key("Escape");
                m_state = 2;
            } else {
                RealInput::key("Return");
                m_state = 3;
            }
            break;
        case 2:
            if (!QApplication::activePopupWidget()) {
                RealInput::key("Return");
                m_state = 3;
            }
            break;
        default:
            break;
        }
    }

    QTimer m_timer;
    QPointer<QFileDialog> m_dialog;
    int m_state = 0;
    QElapsedTimer m_activeFor;
};

// The record of a project as it stands in its file: the name, then the folder.
QByteArray storedRecord(const QString &name, const QString &folder)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    out << name << folder;
    return bytes;
}

// A real click on the menu bar's title of the menu, then on the entry of the action in it
// (through the submenu when one is named). The click on the entry is sent; what it runs runs.
bool chooseFromMenu(MainWindow *w, QMenu *menu, QAction *entry, QMenu *submenu = nullptr)
{
    QMenuBar *bar = w->menuBar();
    if (!clickAt(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).center())))
        return false;
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 60000))
        return false;
    QMenu *from = menu;
    if (submenu) {
        if (!clickAt(menu->mapToGlobal(menu->actionGeometry(submenu->menuAction()).center())))
            return false;
        if (!QTest::qWaitFor([submenu] { return submenu->isVisible(); }, 60000))
            return false;
        from = submenu;
    }
    return clickAt(from->mapToGlobal(from->actionGeometry(entry).center()));
}

// A project saved under the name the new-project wizard gave it, opened again through File >
// Open and its file dialog with real input, saves under that name (not the file name with its
// extension) and packs its pictures under "Picture/" and that name.
COMMANDS_ON_X_TEST(AProjectReopenedByFileOpenSavesAndPacksUnderItsOwnName)
{
    MainWindow *w = window.get();
    const QString folder = settings.dir.path() + QLatin1Char('/');
    QImage back(40, 30, QImage::Format_RGB32);
    back.fill(Qt::red);
    ASSERT_TRUE(back.save(settings.path(QStringLiteral("back.png")), "PNG"));
    w->m_sceneList.first()->m_sPicturePath = settings.path(QStringLiteral("back.png"));
    // The record and the file choice as the New command leaves them.
    w->m_pNewProjectInfo->projectName = QStringLiteral("walk8");
    w->m_pNewProjectInfo->projectFolder = folder;
    w->m_sProjectFile.clear();
    w->m_bFileChosen = false;
    ASSERT_TRUE(w->createsavedlg());
    const QString file = folder + QStringLiteral("walk8.xdh");
    const QByteArray first = readFile(file);
    ASSERT_TRUE(first.contains(storedRecord(QStringLiteral("walk8"), folder)));

    FileDialogKeys files;
    files.name = file;
    ASSERT_TRUE(chooseFromMenu(w, w->ui->menu_F, w->ui->action_open_pro));
    ASSERT_TRUE(QTest::qWaitFor([&] { return files.seen == 1 && !QApplication::activeModalWidget() && !w->m_bNoProject
                                             && w->m_sProjectFile == file; },
                                60000));
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->m_sceneView && w->m_sceneView->isVisible(); }, 60000));
    EXPECT_EQ(w->m_pNewProjectInfo->projectName, QStringLiteral("walk8"));

    w->setModified();
    ASSERT_TRUE(clickToolButton(w->ui->action_save));
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->m_bSaved; }, 60000));
    ASSERT_TRUE(inputDelivered());
    const QByteArray saved = readFile(file);
    EXPECT_TRUE(saved.contains(storedRecord(QStringLiteral("walk8"), folder)));
    EXPECT_FALSE(saved.contains(storedRecord(QStringLiteral("walk8.xdh"), folder)));
    EXPECT_TRUE(saved == first) << "the save writes the record it read";

    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    ASSERT_TRUE(w->packProject(settings.path(QStringLiteral("walk8.tvr"))));
    ASSERT_TRUE(PackedProject::unpack(settings.path(QStringLiteral("walk8.tvr")), work.path() + QStringLiteral("/w.xdh"),
                                      work.path(), nullptr)
                    .projectWritten);
    EXPECT_EQ(QDir(work.path() + QStringLiteral("/Picture")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("walk8")});
}

// A recent project chosen from File > Recent Projects with real clicks while the project has
// changes, and the save question cancelled: the project stays, and the next File > Open asks
// again and then shows its file dialog, as it always does.
COMMANDS_ON_X_TEST(ARecentOpenCancelledAtItsQuestionLeavesTheNextOpenItsFileDialog)
{
    MainWindow *w = window.get();
    const QString path = w->m_sProjectFile;
    w->refreshRecentProjectMenu();
    QAction *recent = w->m_recentProjectActions[0];
    ASSERT_TRUE(recent && recent->isVisible());
    ASSERT_EQ(recent->data().toString(), path);
    w->setModified();
    {
        BoxClicks boxes;
        boxes.answers = {QMessageBox::Cancel};
        ASSERT_TRUE(chooseFromMenu(w, w->ui->menu_F, recent, w->ui->menu_recentFile));
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts.size() == 1 && boxes.settled(); }, 60000));
        ASSERT_TRUE(inputDelivered());
        EXPECT_EQ(boxes.texts, QStringList{QString::fromUtf8("是否保存当前工程？")});
        EXPECT_FALSE(w->m_bNoProject);
        EXPECT_FALSE(w->m_bSaved);
    }
    BoxClicks boxes;
    boxes.answers = {QMessageBox::No};
    FileDialogKeys files;
    files.name = path;
    ASSERT_TRUE(chooseFromMenu(w, w->ui->menu_F, w->ui->action_open_pro));
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts.size() == 1 && !w->m_bNoProject && w->m_bSaved
                                             && !QApplication::activeModalWidget(); },
                                60000));
    ASSERT_TRUE(inputDelivered());
    EXPECT_EQ(files.seen, 1) << "the Open command showed its file dialog";
    EXPECT_EQ(w->m_sProjectFile, path);
}

} // namespace
