// The main window as the scene's stream, clipboard and compile see it: an undo stack, a
// pending item, a macro library, the compile flags, the project's system parameters, and a
// file writer that appends to real files.
#ifndef SCENESTREAMFAKE_H
#define SCENESTREAMFAKE_H

#include <QFile>
#include <QGraphicsItem>
#include <QStringList>
#include <QUndoStack>

#include "itemdatakey.h"
#include "macrolib.h"
#include "mainwindowservices.h"
#include "qvisableitem.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

// Stands in for the main window through the global g_mainServices, so scene code under test
// reaches this object's plain members instead of an editor. A test sets members such as compiling
// or failWrites before a call and reads the recorded ones afterwards. Only one should live at a
// time, since construction takes the global and destruction clears it. KindItem is a scene item
// whose compile does nothing but log its call.
class SceneStreamFake : public MainWindowServices
{
public:
    SceneStreamFake() { g_mainServices = this; }
    ~SceneStreamFake() override
    {
        // Cleared first, so the pending item's destructor and the undo stack, destroyed after this
        // body, run with no services registered.
        g_mainServices = nullptr;
        delete pending;
    }

    int newItemId() override { return 0; }
    bool reserveItemId(int, bool) override { return true; }
    QUndoStack *undoStack() override { return &stack; }
    QGraphicsView *mainView() override { return nullptr; }
    bool isCompiling() const override { return compiling; }
    QGraphicsItem *pendingItem() const override { return pending; }
    void setModified() override {}
    void selectScene(EditedScene *) override {}
    void PreviewWindow() override {}
    void OnSingleClickItem() override {}
    void AddItemToScene() override {}
    void addItemToTree(QGraphicsItem *) override {}
    void upDatetreeScreenItem() override {}
    void removeTreeEntriesOfItems(const QList<QGraphicsItem *> &items) override { removedFromTree += items; }
    void emitInformation(QString text, MSG_TYPE type) override
    {
        // The text goes in last, so a %1 inside it stays as written.
        messages << QString("%1:%2").arg(int(type)).arg(text);
    }

    QVector<TvnDrawScene *> *scenes() override { return &sceneList; }
    SysParameter *sysParam() override { return &sys; }
    // Does not delete the item it replaces; the destructor deletes just the one still held.
    void setPendingItem(QGraphicsItem *item) override { pending = item; }
    // The id texts of every item of every listed scene, as the main window numbers them.
    QString nextItemLabel(QString &prefix) override
    {
        QSet<int> used;
        for (TvnDrawScene *scene : std::as_const(sceneList))
            for (QGraphicsItem *item : scene->items()) {
                const QStringList ids = item->data(ItemIdListKey).toStringList();
                // The size check keeps at(19) in range. Text after the prefix that is not a number
                // counts as 0.
                if (ids.size() >= 20 && ids.at(19).startsWith(prefix))
                    used.insert(ids.at(19).mid(prefix.size()).toInt());
            }
        int n = 0;
        // Takes the lowest gap: with 0, 1 and 3 used, n stops at 2 and the prefix "AB" becomes
        // "AB0002", in the caller's string too.
        while (used.contains(n))
            ++n;
        prefix += QString::number(n).rightJustified(4, QLatin1Char('0'));
        return prefix;
    }
    QVector<MacroLib> *macroLibs() override { return &library; }
    bool compileOk() const override { return ok; }
    void setCompileOk(bool value) override { ok = value; }
    ItemCompileContext *compileContext() override { return &context; }
    int compiledItemCount() const override { return itemCount; }
    quint32 itemPictureTotal() const override { return pictureTotal; }
    bool writeBufToFile(const void *data, int length, const QString &path, bool truncate) override
    {
        // Fails before the file is opened, so its existing content stays untouched.
        if (failWrites)
            return false;
        QFile file(path);
        // Either mode creates a missing file, but not a missing folder.
        if (!file.open(QIODevice::WriteOnly | (truncate ? QIODevice::Truncate : QIODevice::Append)))
            return false;
        return file.write(static_cast<const char *>(data), length) == length;
    }

    QUndoStack stack;
    QGraphicsItem *pending = nullptr;
    bool compiling = false;
    // Not owned: a test lists its own scenes and must take them out before they die if labels are
    // still to be asked for.
    QVector<TvnDrawScene *> sceneList;
    SysParameter sys;
    QVector<MacroLib> library;
    bool ok = true;
    ItemCompileContext context;
    int itemCount = 0;
    quint32 pictureTotal = 0;
    bool failWrites = false;
    QList<QGraphicsItem *> removedFromTree;
    QStringList messages;
};

// A component of a given kind that records the numbers its compile is called with.
class KindItem : public QVisableItem
{
public:
    KindItem(int kind, const QRectF &rect, QList<QPair<KindItem *, int>> *log = nullptr)
        : m_kind(kind), m_log(log)
    {
        auto *frame = new QGraphicsRectItem(rect);
        frame->setPen(Qt::NoPen); // the bounds are the rectangle itself
        addToGroup(frame);
    }
    int getItemKind() override { return m_kind; }
    void compile(int, int *, int number) override
    {
        if (m_log)
            m_log->append({this, number});
    }
    QString getItemName() override { return QStringLiteral("Kind%1").arg(m_kind); }

    int m_kind;
    // Not owned and may be null; items sharing one list show the order of their compile calls.
    QList<QPair<KindItem *, int>> *m_log;
};

#endif
