// The main window as the scene, the tools and the undo commands see it: an undo stack, a view,
// item ids taken from the drawn items of one scene, and a log of the services called.
#ifndef FAKEMAINWINDOW_H
#define FAKEMAINWINDOW_H

#include <QGraphicsView>
#include <QStringList>
#include <QUndoStack>

#include "mainwindowservices.h"
#include "tvndrawitembase.h"
#include "tvndrawscene.h"

// Stands in for the main window behind the global g_mainServices pointer, which is set on
// construction and cleared on destruction, so code reaching for the services during a test finds
// this object. Only one instance should live at a time, and it must outlive the calls made through
// that pointer. A test fills in the public fields (scene, view, pending) and reads back the
// counters, lists and logs that the calls leave behind.
class FakeMainWindow : public MainWindowServices
{
public:
    FakeMainWindow() { g_mainServices = this; }
    ~FakeMainWindow() override { g_mainServices = nullptr; }

    int newItemId() override
    {
        // Starting at -1 makes the first id 0 when there is no scene, or no drawn item and no
        // reserved id.
        int top = -1;
        if (scene)
            for (QGraphicsItem *item : scene->TopItems())
                if (TvnDrawItemBase *base = TvnDrawScene::drawBase(item))
                    top = qMax(top, base->m_itemId);
        // Reserved ids count even when no item carries them yet: items 4 and 7 with 9 reserved
        // give 10. The result is not reserved itself, so a second call gives the same id until an
        // item or a reservation takes it.
        for (int id : reserved)
            top = qMax(top, id);
        return top + 1;
    }
    bool reserveItemId(int id, bool) override
    {
        const bool free = !reserved.contains(id);
        // A repeated id is reported as taken but is still appended, so the list holds one entry
        // for each call.
        reserved.append(id);
        return free;
    }
    QUndoStack *undoStack() override { return &stack; }
    QGraphicsView *mainView() override { return view; }
    bool isCompiling() const override { return false; }
    QGraphicsItem *pendingItem() const override { return pending; }
    void setModified() override { ++modifiedCount; log << "setModified"; }
    // The cast is unchecked: a test may only pass scenes that are TvnDrawScene objects.
    void selectScene(EditedScene *s) override { selected = static_cast<TvnDrawScene *>(s); log << "selectScene"; }
    void PreviewWindow() override { log << "PreviewWindow"; }
    void OnSingleClickItem() override { log << "OnSingleClickItem"; }
    void AddItemToScene() override { log << "AddItemToScene"; }
    void addItemToTree(QGraphicsItem *item) override { tree.append(item); }
    void upDatetreeScreenItem() override {}
    void removeTreeEntriesOfItems(const QList<QGraphicsItem *> &items) override
    {
        for (QGraphicsItem *item : items)
            tree.removeAll(item);
    }
    void emitInformation(QString text, MSG_TYPE type) override
    {
        // Stored as number, colon, text. The text is put in last, so a percent sign followed by a
        // digit inside it is not taken for a placeholder.
        messages << QString("%1:%2").arg(int(type)).arg(text);
    }

    TvnDrawScene *scene = nullptr;
    QGraphicsView *view = nullptr;
    QGraphicsItem *pending = nullptr;
    QUndoStack stack;
    QList<int> reserved;
    QList<QGraphicsItem *> tree;
    TvnDrawScene *selected = nullptr;
    int modifiedCount = 0;
    QStringList log;
    QStringList messages;
};

#endif
