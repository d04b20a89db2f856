// The life of a project's scenes and of the undo history around them: Close, New and Open
// after edits whose commands still hold items (grouped, cut, deleted, pasted, undone and
// redone), with and without a save first; the view going with a closed project; scenes read
// from a file going with the window. Run under the sanitizer build, a freed item read or an
// item left behind fails the test.

#include <gtest/gtest.h>

#include "additemtoscence.h"
#include "itemdatakey.h"
#include "language.h"
#include "mainwindow.h"
#include "mygraphicsview.h"
#include "projectfixture.h"
#include "qitemgroup.h"
#include "qrectitem.h"
#include "settingsdir.h"
#include "tvndrawtool.h"
#include "windowinsettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QUndoStack>
#include <QWheelEvent>

#include <functional>
#include <memory>

namespace {

class LifecycleTest : public WindowInSettingsFolder
{
public:
    // A project opened from <dir>/life.xdh as a user would: one screen and one window, each
    // with a rectangle, the screen on the view.
    void openProject()
    {
        window->createopenprodlg(writeProject("life.xdh", {makeScene(0, QString::fromUtf8("画面1")),
                                                           makeScene(1, QString::fromUtf8("窗口1"))}));
        ASSERT_FALSE(window->m_bNoProject);
        ASSERT_EQ(window->m_sceneList.size(), 2);
        ASSERT_NE(window->m_sceneView, nullptr);
    }
    TvnDrawScene *scene() const { return window->currentDrawScene(); }
    // A rectangle drawn on the current screen, as the drawing tools leave it: on the scene,
    // selected, with its add step on the undo stack.
    QGraphicsItem *draw(const QRectF &r)
    {
        auto *item = new QRectItem(r, nullptr);
        scene()->clearSelection();
        scene()->addItemEx(item, -1);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        window->m_pUndoStack->push(new addItemToScence(scene(), item, true));
        item->setSelected(true);
        return item;
    }
    void selectAll()
    {
        for (QGraphicsItem *item : scene()->TopItems())
            item->setSelected(true);
    }
    // Two more rectangles, and the screen's three grouped into one.
    void drawTwoAndGroup()
    {
        draw(QRectF(10, 10, 40, 30));
        draw(QRectF(80, 10, 40, 30));
        selectAll();
        window->OnGroupItem();
    }
    // A click on the screen ends a paste: the copies are placed there.
    void placePaste(const QPointF &at)
    {
        scene()->m_pressPos = scene()->m_releasePos = at;
        window->finishPlacement();
    }
    // A project file of these scenes (and start screen) on a model the catalogue has.
    QString writeProject(const char *name, const QVector<TvnDrawScene *> &scenes, TvnDrawScene *logo = nullptr)
    {
        Fixture f;
        f.sys.model.modelName = QStringLiteral("EK070A");
        f.scenes = scenes;
        f.logo = logo;
        f.sys.startLogoEnabled = logo != nullptr;
        f.sys.startLogoPicture = QStringLiteral("start.png");
        const QString path = settings.path(QLatin1String(name));
        EXPECT_TRUE(writeFile(path, f.bytes()));
        return path;
    }
};

// The edits, each leaving its commands on the undo stack in the state named.
struct History {
    const char *name;
    std::function<void(LifecycleTest &)> edit;
};

// How the project goes: the three commands, each with or without a save just before.
enum class Ending { Close, New, Open, SaveThenClose, SaveThenNew, SaveThenOpen };

class HistoryThenEnding : public LifecycleTest,
                          public ::testing::WithParamInterface<std::tuple<int, Ending>>
{
};

const QList<History> &histories()
{
    static const QList<History> list = {
        {"Group", [](LifecycleTest &t) { t.drawTwoAndGroup(); }},
        {"GroupUndone", [](LifecycleTest &t) {
             t.drawTwoAndGroup();
             t.window->m_pUndoStack->undo();
         }},
        {"GroupUndoneRedone", [](LifecycleTest &t) {
             t.drawTwoAndGroup();
             t.window->m_pUndoStack->undo();
             t.window->m_pUndoStack->redo();
         }},
        {"GroupThenDeleted", [](LifecycleTest &t) {
             t.drawTwoAndGroup();
             t.window->OnDeleteItem();
         }},
        {"GroupThenCut", [](LifecycleTest &t) {
             t.drawTwoAndGroup();
             t.window->OnCutItem();
         }},
        {"GroupThenUngrouped", [](LifecycleTest &t) {
             t.drawTwoAndGroup();
             t.window->OnDisGroupItem();
         }},
        {"Cut", [](LifecycleTest &t) {
             t.draw(QRectF(10, 10, 40, 30));
             t.window->OnCutItem();
         }},
        {"CutUndone", [](LifecycleTest &t) {
             t.draw(QRectF(10, 10, 40, 30));
             t.window->OnCutItem();
             t.window->m_pUndoStack->undo();
         }},
        {"Deleted", [](LifecycleTest &t) {
             t.draw(QRectF(10, 10, 40, 30));
             t.window->OnDeleteItem();
         }},
        {"DeletedUndoneRedone", [](LifecycleTest &t) {
             t.draw(QRectF(10, 10, 40, 30));
             t.window->OnDeleteItem();
             t.window->m_pUndoStack->undo();
             t.window->m_pUndoStack->redo();
         }},
        {"DrawnUndone", [](LifecycleTest &t) {
             t.draw(QRectF(10, 10, 40, 30));
             t.window->m_pUndoStack->undo();
         }},
        {"PastePlaced", [](LifecycleTest &t) {
             t.draw(QRectF(10, 10, 40, 30));
             t.draw(QRectF(80, 10, 40, 30));
             t.selectAll();
             t.window->OnCopyItem();
             t.window->OnPasteItem();
             t.placePaste(QPointF(200, 200));
         }},
        {"PastePlacedUndone", [](LifecycleTest &t) {
             t.draw(QRectF(10, 10, 40, 30));
             t.window->OnCopyItem();
             t.window->OnPasteItem();
             t.placePaste(QPointF(200, 200));
             t.window->m_pUndoStack->undo();
         }},
        {"PasteNotPlaced", [](LifecycleTest &t) {
             t.draw(QRectF(10, 10, 40, 30));
             t.draw(QRectF(80, 10, 40, 30));
             t.selectAll();
             t.window->OnCopyItem();
             t.window->OnPasteItem();
         }},
        {"PastedTwiceNotPlaced", [](LifecycleTest &t) {
             t.draw(QRectF(10, 10, 40, 30));
             t.selectAll();
             t.window->OnCopyItem();
             t.window->OnPasteItem();
             t.window->OnPasteItem();
         }},
        {"GroupCutPastedBack", [](LifecycleTest &t) {
             t.drawTwoAndGroup();
             t.window->OnCutItem();
             t.window->OnPasteItem();
             t.placePaste(QPointF(100, 100));
             t.window->m_pUndoStack->undo();
             t.window->m_pUndoStack->undo();
         }},
    };
    return list;
}

TEST_P(HistoryThenEnding, LeavesNoFreedItemBehind)
{
    const History &history = histories().at(std::get<0>(GetParam()));
    const Ending ending = std::get<1>(GetParam());
    openProject();
    history.edit(*this);
    ASSERT_GT(window->m_pUndoStack->count(), 0) << history.name;

    const bool save = ending == Ending::SaveThenClose || ending == Ending::SaveThenNew
                      || ending == Ending::SaveThenOpen;
    ModalAnswerer answers(QMessageBox::No);
    if (save) {
        ASSERT_TRUE(window->createsavedlg());
        EXPECT_TRUE(window->m_bSaved);
        // The saved project keeps its history.
        EXPECT_GT(window->m_pUndoStack->count(), 0);
    }
    switch (ending) {
    case Ending::Close:
    case Ending::SaveThenClose:
        window->closeProject();
        EXPECT_TRUE(window->m_bNoProject);
        break;
    case Ending::New:
    case Ending::SaveThenNew:
        window->createprodlg();
        EXPECT_EQ(answers.dialogs, 1); // the wizard came and was cancelled
        break;
    case Ending::Open:
    case Ending::SaveThenOpen:
        window->createopenprodlg(writeProject("other.xdh", {makeScene(0, QString::fromUtf8("画面9"))}));
        ASSERT_FALSE(window->m_bNoProject);
        ASSERT_EQ(window->m_sceneList.size(), 1);
        EXPECT_EQ(window->m_sceneList.first()->m_sName, QString::fromUtf8("画面9"));
        break;
    }
    EXPECT_EQ(answers.boxes, save ? 0 : 1) << "the save question";
    EXPECT_EQ(window->m_pUndoStack->count(), 0);

    // The editor goes on working with what is open now.
    if (TvnDrawScene *now = window->currentDrawScene()) {
        draw(QRectF(5, 5, 20, 20));
        window->m_pUndoStack->undo();
        window->m_pUndoStack->redo();
        EXPECT_EQ(window->m_pUndoStack->count(), 1);
        EXPECT_EQ(now->TopItems().size(), 2);
    }
}

std::string historyName(const ::testing::TestParamInfo<std::tuple<int, Ending>> &info)
{
    static const char *endings[] = {"Close", "New", "Open", "SaveThenClose", "SaveThenNew", "SaveThenOpen"};
    return std::string(histories().at(std::get<0>(info.param)).name) + "_"
           + endings[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Edits, HistoryThenEnding,
                         ::testing::Combine(::testing::Range(0, int(histories().size())),
                                            ::testing::Values(Ending::Close, Ending::New, Ending::Open,
                                                              Ending::SaveThenClose, Ending::SaveThenNew,
                                                              Ending::SaveThenOpen)),
                         historyName);

// Closing without a save question deletes the view; its scroll bar goes with it and must not
// be looked at through the dying view.
TEST_F(LifecycleTest, ClosedProjectTakesItsViewAndTheWheelFilterStillWorksAfter)
{
    openProject();
    QPointer<QScrollBar> bar = window->m_sceneView->verticalScrollBar();
    window->closeProject();
    EXPECT_EQ(window->m_sceneView, nullptr);
    EXPECT_TRUE(bar.isNull());

    // The next project gets a new view whose scroll bar is filtered again: Control with the
    // wheel is kept from it, a plain wheel reaches it.
    openProject();
    QScrollBar *next = window->m_sceneView->verticalScrollBar();
    const QPointF at(2, 2);
    QWheelEvent controlWheel(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                             Qt::NoScrollPhase, false);
    EXPECT_TRUE(window->eventFilter(next, &controlWheel));
    QWheelEvent plainWheel(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                           false);
    EXPECT_FALSE(window->eventFilter(next, &plainWheel));
}

// Scenes read from a file belong to the window like those of a new project: a window closed
// with the project open, and history on its stack, takes them along.
TEST_F(LifecycleTest, WindowDestroyedWithAnOpenedProjectTakesItsScenes)
{
    window->createopenprodlg(writeProject("logo.xdh", {makeScene(0, QString::fromUtf8("画面1")),
                                                       makeScene(1, QString::fromUtf8("窗口1"))},
                                          makeScene(3, QString::fromUtf8("启动"))));
    ASSERT_EQ(window->m_sceneList.size(), 2);
    QList<QPointer<TvnDrawScene>> read;
    for (TvnDrawScene *s : std::as_const(window->m_sceneList))
        read.append(s);
    ASSERT_NE(window->startScene, nullptr);
    read.append(window->startScene);
    draw(QRectF(10, 10, 40, 30));
    selectAll();
    window->OnGroupItem();
    window->OnDeleteItem();
    window->m_pUndoStack->undo();
    window->OnCutItem();
    ASSERT_EQ(window->m_pUndoStack->count(), 3);

    window.reset();
    for (const QPointer<TvnDrawScene> &s : std::as_const(read)) {
        EXPECT_TRUE(s.isNull());
        delete s.data(); // a scene left behind is not reported twice
    }
}

} // namespace
