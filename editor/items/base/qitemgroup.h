#ifndef QITEMGROUP_H
#define QITEMGROUP_H

#include <QColor>
#include <QList>
#include <QStringList>
#include <QVector>

#include "addruse.h"
#include "graphicsitemgrouptesext.h"
#include "itemkind.h"
#include "itemtexttable.h"
#include "itemtypeid.h"
#include "plcaddr.h"

class QDataStream;
struct ItemSecurity;

// The base of every composite item of a screen: a group of named child parts (shapes, texts,
// pictures, vector pictures and further groups). A plain group is what the user gets by
// combining items; every item that talks to the PLC derives from it. It declares the virtual
// operations of the whole item family with their default bodies. All composite items report
// type() ItemGroupType and are told apart by getItemKind().
class QItemGroup : public GraphicsItemGroupTesExt
{
public:
    explicit QItemGroup(QGraphicsItem *parent = nullptr);
    ~QItemGroup() override;

    int type() const override { return ItemGroupType; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    virtual int getItemKind();
    qreal aspectRatio() override;
    // A copy of the group with copies of its children, or null when nothing could be copied.
    QGraphicsItem *Clone() override;
    virtual void compile(int sceneIndex, int *compileState, int itemIndex);
    // The head of every item record: the children, each under its type or kind number, then
    // the tag, the name, the bounds of tags 100 and 101, and the item id.
    virtual void save(QDataStream &stream);
    // Reads what save wrote, recreating every child as its own class, which the shapes and the
    // item families register with ItemKindRegistry. A child number that names
    // no class that this editor has stops the read with the stream marked corrupt and
    // loadError() telling why: without a length field such a child cannot be stepped over.
    virtual void load(QDataStream &stream);
    virtual void setText(const QString &text);
    virtual void setFontSize(int pixelSize);
    virtual void setFontName(const QString &family);
    virtual void setAlignment(int code);
    virtual QGraphicsItem *setPicture(const QString &path, int kind, int value, const QColor &color);
    virtual void setSecurity(const ItemSecurity &security);
    virtual QGraphicsItem *getTextItem();
    virtual QGraphicsItem *getPicItem();
    virtual QList<PlcAddr> getAddrs();
    virtual void setAddrs(const QList<PlcAddr> &addrs);
    // The names of the screens and windows the item leads to, in its own order; setScreenRefs
    // takes a list of the same length back (a shorter one leaves the rest as they are). They
    // let a rename or a removal of a scene follow into every item that names it.
    virtual QStringList getScreenRefs();
    virtual void setScreenRefs(const QStringList &names);
    virtual void setFontBold(bool bold);
    virtual void setFontItalic(bool italic);
    virtual void setFontUnderline(bool underline);
    virtual void setTextColor(const QColor &color);
    virtual void changeLanguage(int language);
    virtual void setLanguageCount(int count);
    virtual void changeItem(int state, int language);
    virtual void changePicture(int state, int language);
    virtual int getCurState();
    virtual int getCurLanguage();
    virtual int checkMacro(QString &macroName);
    virtual QString getItemName();
    virtual QStringList getStateNames();
    virtual QStringList getFontNames();
    virtual void spareOperation();
    virtual QVector<AddrUse> addrList();
    virtual ItemTextRecord getLanTexts();
    virtual void setLanText(int language, int state, const QString &text);
    virtual void setPicPath(const QString &path);
    virtual QString getPicPath();

    // Why the last load refused its stream; empty after a load that met no unknown child.
    static QString loadError();

protected:
    QGraphicsItem *m_backItem;    // child that draws the background or frame; not owned
    QGraphicsItem *m_pictureItem; // picture child; not owned
    QGraphicsItem *m_textItem;    // text child; not owned
    QString m_picturePath;        // path of the vector picture that a vector picture child shows
};

#endif
