// Stacking, grouping, equal sizing and deleting shapes on a project that the New command made,
// through the main window's own commands and its one undo stack.
#include <gtest/gtest.h>

#include "additemtoscence.h"
#include "itemdatakey.h"
#include "mygraphicsview.h"
#include "newbywizard.h"
#include "qarcitem.h"
#include "qrectbasicitem.h"
#include "qsimpletextitem.h"
#include "tvndrawscene.h"
#include "../../support/streambytes.h"
#include "tvndrawtexttool.h"
#include "ui_mainwindow.h"
#include "windowinsettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>

#include <functional>
#include <memory>
#include <QUndoStack>

namespace {

class NewProjectUndo : public WindowInSettingsFolder
{
protected:
    void SetUp() override
    {
        WindowInSettingsFolder::SetUp();
        remakeWithDriverCatalogue();
        newByWizard(window.get(), QStringLiteral("Undo1"), QStringLiteral("ULK070"));
        ASSERT_FALSE(window->m_bNoProject);
        screen = window->m_sceneList.at(window->m_nCurScene);
        ASSERT_TRUE(screen);
    }

    // A rectangle as the rectangle tool leaves it: on top, with its id and handles, its
    // creation on the stack.
    QRectBasicItem *draw(const QRectF &r)
    {
        auto *item = new QRectBasicItem(r, nullptr);
        item->m_itemId = window->newItemId();
        screen->addItemEx(item, -1.0);
        window->reserveItemId(item->m_itemId, false);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        item->createHandles(1, screen, item->sceneBoundingRect());
        window->m_pUndoStack->push(new addItemToScence(screen, item, true));
        return item;
    }
    void select(const QList<QGraphicsItem *> &items)
    {
        screen->clearSelection();
        for (QGraphicsItem *item : items)
            item->setSelected(true);
    }
    // Saved: the project no longer counts as changed.
    void save()
    {
        ASSERT_TRUE(window->createsavedlg());
        ASSERT_TRUE(window->m_bSaved);
    }

    TvnDrawScene *screen = nullptr;
};

TEST_F(NewProjectUndo, StackingCommandsRenumberAndUndoRestoresTheRecordedValues)
{
    QRectBasicItem *top = draw(QRectF(0, 0, 40, 40));
    QRectBasicItem *middle = draw(QRectF(20, 20, 40, 40));
    QRectBasicItem *low = draw(QRectF(40, 40, 40, 40));
    top->setZValue(5);
    middle->setZValue(2.5);
    low->setZValue(1);
    save();

    select({low});
    window->on_action_bringtop_triggered();
    EXPECT_EQ(low->zValue(), 3);
    EXPECT_EQ(top->zValue(), 2);
    EXPECT_EQ(middle->zValue(), 1);
    EXPECT_FALSE(window->m_bSaved);

    save();
    window->m_pUndoStack->undo();
    EXPECT_EQ(top->zValue(), 5);
    EXPECT_EQ(middle->zValue(), 2.5);
    EXPECT_EQ(low->zValue(), 1);
    EXPECT_FALSE(window->m_bSaved);
    window->m_pUndoStack->redo();
    EXPECT_EQ(low->zValue(), 3);

    // One step down on the lowest changes nothing, but is a step that marks the project.
    select({middle});
    const int steps = window->m_pUndoStack->count();
    save();
    window->on_action_bringback_triggered();
    EXPECT_EQ(window->m_pUndoStack->count(), steps + 1);
    EXPECT_EQ(middle->zValue(), 1);
    EXPECT_FALSE(window->m_bSaved);

    // Without exactly one selected item the step only marks the project.
    select({top, middle});
    const double topZ = top->zValue();
    save();
    window->on_action_bringforward_triggered();
    EXPECT_EQ(top->zValue(), topZ);
    EXPECT_FALSE(window->m_bSaved);
}

TEST_F(NewProjectUndo, GroupingAndUngroupingTagTheCompositeAndEnableUngroup)
{
    QRectBasicItem *a = draw(QRectF(0, 0, 40, 40));
    QRectBasicItem *b = draw(QRectF(50, 0, 40, 40));
    a->setZValue(3);
    b->setZValue(1);
    QRectBasicItem *other = draw(QRectF(0, 100, 10, 10));
    select({a, b});
    window->OnGroupItem();
    auto *group = a->parentItem();
    ASSERT_TRUE(group);
    EXPECT_EQ(b->parentItem(), group);
    EXPECT_EQ(group->data(ItemTagKey).toInt(), 199);
    EXPECT_TRUE(group->isSelected());
    EXPECT_EQ(group->zValue(), other->zValue() + 1.0);
    EXPECT_FALSE(a->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_TRUE(a->flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_TRUE(window->ui->action_split->isEnabled());

    window->m_pUndoStack->undo();
    EXPECT_EQ(group->scene(), nullptr);
    EXPECT_EQ(a->parentItem(), nullptr);
    EXPECT_EQ(a->zValue(), 3);
    EXPECT_EQ(b->zValue(), 1);
    EXPECT_TRUE(a->isSelected() && b->isSelected());
    window->m_pUndoStack->redo();
    EXPECT_EQ(a->parentItem(), group);

    // Ungrouping through the ungroup action: the parts come out on top in child order, the
    // lower part first, so the upper one ends topmost.
    select({group});
    const double groupZ = group->zValue();
    window->ui->action_split->trigger();
    EXPECT_EQ(a->parentItem(), nullptr);
    EXPECT_EQ(group->scene(), nullptr);
    const double otherZ = other->zValue();
    EXPECT_EQ(b->zValue(), otherZ + 1.0);
    EXPECT_EQ(a->zValue(), otherZ + 2.0);
    // Undo rebuilds the composite at its old place; the parts keep the z values they were
    // given on top, which stack them inside it as before.
    window->m_pUndoStack->undo();
    EXPECT_EQ(a->parentItem(), group);
    EXPECT_EQ(b->parentItem(), group);
    EXPECT_EQ(group->zValue(), groupZ);
    EXPECT_EQ(b->zValue(), otherZ + 1.0);
    EXPECT_EQ(a->zValue(), otherZ + 2.0);
    EXPECT_TRUE(group->isSelected());
    EXPECT_TRUE(window->ui->action_split->isEnabled());
}

// Equal sizing changes what is saved, so both ways leave the project to be saved again: a
// close after either would otherwise lose the change without asking.
TEST_F(NewProjectUndo, EqualSizingAndItsUndoLeaveTheProjectToBeSaved)
{
    QRectBasicItem *wide = draw(QRectF(0, 0, 80, 30));
    QRectBasicItem *narrow = draw(QRectF(0, 50, 20, 30));
    save();
    select({wide, narrow});
    // The wide one is the reference, as a press on it makes it.
    screen->setItemEditFlag(wide, true);
    window->onWidthSame();
    EXPECT_DOUBLE_EQ(narrow->sceneBoundingRect().width(), wide->sceneBoundingRect().width());
    EXPECT_FALSE(window->m_bSaved);
    save();
    window->m_pUndoStack->undo();
    EXPECT_FALSE(window->m_bSaved);
}

// Undo of a step on the screen while the window is on display shows the screen again.
TEST_F(NewProjectUndo, UndoOfADeletionOnAnotherSceneShowsThatScene)
{
    // A window through the New Window command and its dialog's OK.
    window->dialog_runner = [](QDialog *dialog) {
        if (qobject_cast<QMessageBox *>(dialog))
            return int(QMessageBox::Ok);
        dialog->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
        return dialog->result();
    };
    window->tree_newWindow();
    ASSERT_EQ(window->m_sceneList.size(), 2);
    window->selectScene(screen);
    window->m_sceneView->setScene(screen);
    QRectBasicItem *item = draw(QRectF(10, 10, 30, 30));
    const double z = item->zValue();
    select({item});
    window->OnDeleteItem();
    EXPECT_EQ(item->scene(), nullptr);
    TvnDrawScene *other = window->m_sceneList.at(1);
    window->selectScene(other);
    window->m_sceneView->setScene(other);
    ASSERT_EQ(window->m_sceneList.at(window->m_nCurScene), other);
    window->m_pUndoStack->undo();
    EXPECT_EQ(item->scene(), screen);
    EXPECT_EQ(item->zValue(), z);
    EXPECT_EQ(window->m_sceneView->scene(), screen);
    EXPECT_EQ(window->m_sceneList.at(window->m_nCurScene), screen);
}


// A replaced arc or text is hidden before it leaves the scene; undo brings it back in sight,
// selected, each time.
TEST_F(NewProjectUndo, UndoOfAReplacementBringsAHiddenOldItemBackInSight)
{
    const std::function<QGraphicsItem *()> makers[] = {
        [] {
            auto *arc = new QArcItem();
            arc->setRect(QRectF(10, 10, 60, 40));
            return static_cast<QGraphicsItem *>(arc);
        },
        [] { return static_cast<QGraphicsItem *>(new QSimpleTextItem(QRectF(10, 10, 60, 20), QStringLiteral("T"))); },
    };
    for (const auto &make : makers) {
        QGraphicsItem *old = make();
        screen->addItemEx(old, -1.0);
        old->setFlag(QGraphicsItem::ItemIsSelectable, true);
        old->setFlag(QGraphicsItem::ItemIsMovable, true);
        // The dialog's item stays the caller's: the window places a copy of it.
        const std::unique_ptr<QGraphicsItem> edited(make());
        window->replaceItem(old, edited.get());
        ASSERT_EQ(old->scene(), nullptr);
        for (int round = 0; round < 2; ++round) {
            window->m_pUndoStack->undo();
            EXPECT_EQ(old->scene(), screen) << old->type();
            EXPECT_TRUE(old->isVisible()) << old->type();
            EXPECT_TRUE(old->isSelected()) << old->type();
            window->m_pUndoStack->redo();
            EXPECT_EQ(old->scene(), nullptr) << old->type();
        }
    }
}

} // namespace

// A screen the New command made records no undo step for a point drag of a line or polygon, yet
// the drag is a change: the project must count as unsaved, or closing would drop it unasked.
TEST_F(NewProjectUndo, APointDragOnANewScreenMarksTheProjectChangedWithoutAnUndoStep)
{
    QRectBasicItem *shape = draw(QRectF(0, 0, 40, 40));
    struct Case {
        const char *name;
        std::function<void()> drag;
    };
    const Case cases[] = {
        {"line point", [&] {
             QPainterPath before, after;
             before.moveTo(0, 0);
             before.lineTo(10, 10);
             after.moveTo(0, 0);
             after.lineTo(20, 5);
             emit screen->lineItemDrag(screen, shape, before, after);
         }},
        {"polygon point", [&] {
             emit screen->polygonDrag(screen, shape, QPolygonF({{0, 0}, {10, 0}, {5, 8}}),
                                      QPolygonF({{0, 0}, {12, 0}, {5, 8}}));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        save();
        const int steps = window->m_pUndoStack->count();
        c.drag();
        EXPECT_FALSE(window->m_bSaved);
        EXPECT_EQ(window->m_pUndoStack->count(), steps);
    }
}

// A text that the text tool placed on a screen of a new project, with its drawing settings
// changed, is read back from the saved file as it was drawn, and saving the opened project
// again writes its stream unchanged.
TEST_F(NewProjectUndo, ATextFromTheTextToolComesBackFromItsFileAndSavesItsSameBytes)
{
    TvnDrawTextTool *tool = nullptr;
    for (TvnDrawTool *each : std::as_const(TvnDrawTool::c_tools))
        if (auto *textTool = dynamic_cast<TvnDrawTextTool *>(each))
            tool = textTool;
    ASSERT_TRUE(tool);
    QSimpleTextItem *text = tool->createItem(QRectF(20, 30, 120, 40), screen);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getText(), QStringLiteral("Simple Text"));
    text->setText(QString::fromUtf8("温度\n°C"));
    text->setAlignment(3);
    text->setPattern(1);
    text->setBackColor(QColor(10, 200, 30));
    text->setLineInterval(2);
    text->setFitSize(true);
    text->setFontSize(20);
    const QByteArray drawn = streamBytes(text);
    save();
    QDirIterator files(QDir::currentPath(), {QStringLiteral("*.xdh")}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(files.hasNext());
    const QString path = files.next();
    QFile first(path);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray saved = first.readAll();
    first.close();
    EXPECT_TRUE(saved.contains(drawn)) << "the file carries the text's own stream";

    window->createopenprodlg(path);
    ASSERT_FALSE(window->m_bNoProject);
    TvnDrawScene *opened = window->m_sceneList.at(0);
    QSimpleTextItem *back = nullptr;
    for (QGraphicsItem *item : opened->items())
        if (item->type() == SimpleTextItemType)
            back = static_cast<QSimpleTextItem *>(item);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getText(), QString::fromUtf8("温度\n°C"));
    EXPECT_EQ(back->sceneBoundingRect(), QRectF(20, 30, 120, 40));
    EXPECT_EQ(back->getDrawAlignment(), int(Qt::AlignRight | Qt::AlignTop));
    EXPECT_EQ(back->fillBrush().color(), QColor(10, 200, 30));
    EXPECT_EQ(back->getLineInterval(), 2);
    EXPECT_TRUE(back->getFitSize());
    EXPECT_EQ(back->getFontSize(), 20);

    EXPECT_EQ(streamBytes(back), drawn) << "the opened text is written as it was read";
    ASSERT_TRUE(window->createsavedlg());
    QFile second(path);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_TRUE(second.readAll().contains(drawn));
}
