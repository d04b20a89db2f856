#ifndef TVNDRAWSCENE_H
#define TVNDRAWSCENE_H

#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QVector>

#include "msgtype.h"
#include "editedscene.h"
#include "screenmacroinfo.h"

class QDataStream;
class QGraphicsSceneMouseEvent;
class QLineItem;
class QMenu;
class QTimer;
struct MsgOutPut;
class TvnDrawItemBase;

// One child of a table-like item while one of its grid lines is dragged: the child, the scene
// left and top edges of its bounding rectangle at the press, and whether the press lies on it
// (always set for text parts).
struct GridLineRecord
{
    QGraphicsItem *item = nullptr;
    double sceneLeft = 0;
    double sceneTop = 0;
    bool hit = false;
};

// The drawing surface of one screen, pop-up window or custom keyboard: its document properties
// and the editing state that the mouse and keyboard handlers share between press, move and
// release. The item registry through which every part of the editor adds, removes, lists and
// stacks items, so that resize handles and lock marks stay consistent, is the EditedScene's.
class TvnDrawScene : public EditedScene
{
    Q_OBJECT

public:
    explicit TvnDrawScene(QObject *parent = nullptr);
    ~TvnDrawScene() override;

    void resetPressState();
    // A shape that a drawing tool still holds ends when a command takes it off the scene.
    void itemLeaving(QGraphicsItem *item) override;
    // The status bar: kind, position and size of the selection and the item count of the main
    // window's current scene; nothing while a compile runs. With nothing selected only the
    // count and the blank kind are shown.
    void updateGeometryDisplay();
    // What the item-kind label shows when nothing is selected.
    static QString noKindText();
    void showItemGeometry(QGraphicsItem *item);
    // The right-click menu, built but not run (the caller owns it), and the menu run at the
    // cursor.
    QMenu *buildContextMenu();
    void showContextMenu(QGraphicsSceneMouseEvent *event);
    // The selected items take the width, height or both of the leftmost selected one; no undo
    // step is pushed here.
    void sameWidth();
    void sameHeight();
    void sameWidthHeight();
    // Edge, centre and spacing alignment of the selection, reported through itemsMoved.
    void setLeftAlign();
    void setRightAlign();
    void setTopAlign();
    void setBottomAlign();
    void setVCenterAlign();
    void setHCenterAlign();
    void setHSpacingAlign();
    void setVSpacingAlign();
    // Grid lines of table-like items: the press test (called by the mouse press before the
    // ordinary press handling), one drag step (called by the mouse move), and the texts that
    // follow a column or row line.
    void hitTableGrid();
    void dragTableGrid();
    void moveColumnLine(double x, int index, int count);
    void moveRowLine(double y, int index, int count);

    // Every picture part stores the rectangle it is shown in now, as a resize reads it: the
    // mouse does it at each press and release, a resize typed into the status bar before it
    // scales the item (a placed or moved item's pictures still hold where they were before).
    void keepPictureRects();

    // The end of a mouse gesture (tvndrawscene_mouse.cpp): compares the geometry recorded at the
    // press with the geometry now and emits at most one of lineItemDrag, polygonDrag,
    // itemResize and itemsMoved, naming `scene`; the record is emptied on every path.
    void emitEditResult(TvnDrawScene *scene, QGraphicsSceneMouseEvent *event);

    // A grid drag, from the press on a line of the one selected table-like item to the release.
    QGraphicsItem *m_gridItem = nullptr;
    QRectF m_gridItemRect;
    bool m_gridItemWasMovable = false;
    int m_gridDragMode = -1; // 1 column line, 2 row line
    QLineItem *m_dragLine = nullptr;
    QVector<GridLineRecord> m_columnLines;
    QVector<GridLineRecord> m_rowLines;
    QVector<GridLineRecord> m_gridTexts;
    QGraphicsItem *m_titleRect = nullptr;
    QGraphicsItem *m_leadColumnRect = nullptr;
    QGraphicsItem *m_animMainChild = nullptr;

    // Editing state shared by the handlers and the tools (public: the tools and the main
    // window read and write it).
    QVector<qreal> m_pressOffsets;
    bool m_bPictureDirty;
    QImage m_picture;
    QVector<qint32> m_saveListA;
    QVector<qint32> m_saveListB;
    // m_sName, the scene's name, comes with NamedScene.
    QString m_sNumber;
    QString m_sPicturePath;
    QColor m_backColor;
    QColor m_frontColor;
    int m_nBackMode;
    int m_nPattern;
    bool m_bSpareFlag;
    bool m_bCloseButton;
    bool m_bLogoScreen;
    int m_nSpare1;
    int m_nSpare2;
    int m_nSpare3;
    bool m_bCentered;
    bool m_bSpareWindowFlag;
    QPoint m_windowPos;
    QGraphicsItem *m_editPressedItem;
    QPointF m_editOldTopLeft;
    QPointF m_editPressPos;
    QPointF m_editReleasePos;
    QPainterPath m_editOldPath;
    QPainterPath m_editNewPath;
    QPolygonF m_editOldPolygon;
    QPolygonF m_editNewPolygon;
    QSizeF m_editOldSize;
    QList<QGraphicsItem *> m_editItems;
    QList<QGraphicsItem *> m_guideItems;
    QList<QPointF> m_editOldPositions;
    QList<QPointF> m_editNewPositions;
    QList<QRectF> m_tableOldGeometry;
    QPointF m_pressScreenPos;
    QPointF m_lastPos;
    QPointF m_curPos;
    QTimer *m_pressTimer;
    QList<QGraphicsItem *> m_pasteSources;
    QList<QGraphicsItem *> m_pasteItems;
    bool m_bPastePlacing;

    // The macros the panel runs for this screen or window, in list order.
    QVector<ScreenMacroInfo> m_macros;

    // --- The stored form (tvndrawscene_stream.cpp). The writer may be called from any thread:
    // off the scene's own thread it has that thread write the run, so the items are never
    // walked while the user edits them. The readers fill a freshly made scene and stop, with
    // the stream marked corrupt and sceneLoadError() telling why, at a record they cannot
    // read; the library reader is called on the scene it fills.
    static QDataStream &saveScene(QDataStream &out, TvnDrawScene *scene);
    static QDataStream &loadProjectScene(QDataStream &in, TvnDrawScene *scene);
    QDataStream &loadScene(QDataStream &in, TvnDrawScene *scene);
    static QString sceneLoadError();

    // --- Clipboard (tvndrawscene_clipboard.cpp): the selection as "Tolvane_Item" data, and
    // the pasted copies prepared for placement by the next click.
    void copyItems();
    void cutItems();
    void pasteItems();
    // Frees what the last paste read and copied but never placed (items that joined no scene;
    // a placed copy is its scene's or an undo command's) and empties both lists.
    void dropUnplacedPaste();
    QGraphicsItem *createItemFromStream(QDataStream &in, int code) override;
    // A new id text for a copy: the same prefix, the next free number across the project.
    void renewItemId(QGraphicsItem *item);

    // Flips the one selected line or polygon: direction 1 left to right, 2 top to bottom.
    void mirrorItems(int direction);

    // --- Compile (tvndrawscene_compile.cpp). A scene holds at most this many records, items
    // and macros together: its entry counts them in one byte.
    static constexpr int kMaxSheetRecords = 255;
    // The top items in compile order: overlapping items by ascending z, then free-standing
    // ones topmost first. The compiled items are numbered in this order (compiledItems).
    QList<QGraphicsItem *> compileOrder();
    // A group the user made (Edit > Group) is no item of the panel's: the items inside it are.
    static bool isUserGroup(QGraphicsItem *item);
    // What stands for a top item in the compile: the item itself, or for a group the user made
    // the items inside it, through the groups made within it, ordered by their own z value
    // (equal z in the group's stacking order).
    static QList<QGraphicsItem *> throughUserGroup(QGraphicsItem *item);
    // The items that take an index, in the order of their indices: the top items in compile
    // order, each group the user made standing for the items inside it. Both the picture pass
    // and the record pass walk this list, so an item's pictures and its record share the index.
    QList<QGraphicsItem *> compiledItems();
    // Whether the item takes an index (and a record) among the scene's compiled items: the widget
    // items of the kinds the panel draws from pictures, static texts only when they can change.
    static bool isIndexedItem(QGraphicsItem *item);
    void checkItemsInScreen(int index, int *passOn);
    void compileItem(QGraphicsItem *item, int index, int *passOn, int number);
    class TouchPass;
    void collectItems(QGraphicsItem *item, QList<QGraphicsItem *> &list, TouchPass &pass);
    bool compileScreens(int index);
    void compileScreen(int index);
    void compileWindow(int index);

    // --- Pictures for the compiler (tvndrawscene_render.cpp).
    bool isSeparateWidget(QGraphicsItem *item);
    void hideWidgetItems();
    void showWidgetItems();
    void setLockMarkHidden(QGraphicsItem *item, bool hide);
    void isolateItemForRender(QGraphicsItem *item, bool on);
    // A custom keyboard takes the page of the panel model's size class, its items scaled along.
    void adaptToScreenSize();

signals:
    void itemsMoved(TvnDrawScene *scene, QList<QGraphicsItem *> items, QList<QPointF> oldPositions);
    void itemResize(TvnDrawScene *scene, QGraphicsItem *item, QSizeF oldSize, QPointF oldTopLeft);
    void lineItemDrag(TvnDrawScene *scene, QGraphicsItem *item, QPainterPath oldPath, QPainterPath newPath);
    void polygonDrag(TvnDrawScene *scene, QGraphicsItem *item, QPolygonF oldPolygon, QPolygonF newPolygon);
    // Once per pasted item: the copy made for placement and the item read from the clipboard.
    void key_paste(QGraphicsItem *copy, QGraphicsItem *source);
    void DoubleClickItem(QGraphicsItem *item);
    void SingleClickItem();
    // A line of the output pane, linked to an item (the receiver keeps the link).
    void Messageout(QString text, MSG_TYPE type, MsgOutPut *link);

public slots:
    void selItemsChanged() override;
    // Refills the main window's state box with the states of the selected components.
    void multiStatus();
    // The property dialog of the one selected item.
    void Thing_property();
    // Makes a clone of the pasted copy the main window's pending item (placement mode 32).
    void Onkey_paste(QGraphicsItem *copy, QGraphicsItem *source);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    // The brush of the colour or pattern background; false when the index sets none.
    bool patternBrush(QBrush &brush) const;
    // Ends a placement (mode 32): back to the select tool, arrow cursor, no rubber band.
    void endPlacement();
    void compileSheet(int index, bool window);
    // Hides or shows the separately drawn items among the top items and inside the user's groups.
    void setSeparateWidgetsVisible(const QList<QGraphicsItem *> &tops, bool visible);
};

#endif
