// The keyboard component: its stream, copy, picture child and its picture in packed projects.
#include "itemkindregistry.h"
#include "keyboarditem.h"

#include <QDataStream>
#include <QGraphicsScene>
#include <QImageReader>
#include <QPixmap>

#include "functionsitemcopy.h"
#include "itemchildren.h"
#include "itemdatakey.h"
#include "language.h"
#include "packedpictures.h"
#include "qpixmapitem.h"
#include "qrectitem.h"

namespace {

QRectItem *namedRect(QGraphicsItem *group, const char *name)
{
    const QList<QGraphicsItem *> children = group->childItems();
    for (QGraphicsItem *child : children)
        if (child->data(ItemNameKey).toString() == QLatin1String(name))
            return child->type() == RectItemType ? static_cast<QRectItem *>(child) : nullptr;
    return nullptr;
}

} // namespace

KeyBoardItem::KeyBoardItem() : QVisableItem(nullptr)
{
}

int KeyBoardItem::getItemKind()
{
    return KIND_KEYBOARD;
}

QString KeyBoardItem::getItemName()
{
    return pickText("键盘组件", "Keyboard");
}

void KeyBoardItem::compile(int, int *, int)
{
}

QRectItem *KeyBoardItem::findFrameRect()
{
    return namedRect(this, "mFramRect");
}

QRectItem *KeyBoardItem::findBackRect()
{
    return namedRect(this, "mBackRect");
}

void KeyBoardItem::findChildParts()
{
    m_textItem = getTextItem();
    m_pBackRect = findBackRect();
    m_backItem = findFrameRect();
}

void KeyBoardItem::save(QDataStream &stream)
{
    QVisableItem::save(stream);
    const KeyBoardPara &p = m_para;
    for (const QColor &c : p.colorsA)
        stream << c;
    stream << p.nValueA;
    for (const QColor &c : p.colorsB)
        stream << c;
    stream << p.nValueB << p.nValueC << p.sTextA << p.nValueD << p.sTextB << p.sTextC << p.nValueE << p.colorC;
    for (qint16 v : p.nValuesF)
        stream << v;
    stream << p.bUsePicture << p.sPicturePath;
}

void KeyBoardItem::load(QDataStream &stream)
{
    QVisableItem::load(stream);
    // The two unsaved fields keep what the item had. A damaged stream is read on as it
    // stands: its reader sees the failure and discards the item.
    KeyBoardPara &p = m_para;
    for (QColor &c : p.colorsA)
        stream >> c;
    stream >> p.nValueA;
    for (QColor &c : p.colorsB)
        stream >> c;
    stream >> p.nValueB >> p.nValueC >> p.sTextA >> p.nValueD >> p.sTextB >> p.sTextC >> p.nValueE >> p.colorC;
    for (qint16 &v : p.nValuesF)
        stream >> v;
    stream >> p.bUsePicture >> p.sPicturePath;
    findChildParts();
}

QGraphicsItem *KeyBoardItem::Clone()
{
    auto *copy = new KeyBoardItem();
    if (!copyItemParts(this, copy)) {
        delete copy;
        return nullptr;
    }
    copy->m_para = m_para;
    copy->setSecurity(m_security);
    copy->findChildParts();
    return copy;
}

void KeyBoardItem::changeItem(int, int)
{
    if (!m_para.bUsePicture)
        return;
    QSimpleTextItem *text = ItemChildren::asText(m_textItem);
    auto *frame = m_backItem;
    if (m_para.sPicturePath.isEmpty() || !m_pBackRect || !text || !frame)
        return;
    const QRectF r = text->sceneBoundingRect();
    QImageReader reader(m_para.sPicturePath);
    const QImage image = reader.read();
    if (image.isNull())
        return;
    auto *picture = new QPixmapItem(QPixmap::fromImage(image), QSize(qRound(r.width()), qRound(r.height())));
    picture->setPos(r.topLeft() - picture->boundingRect().topLeft());
    picture->setZValue(3);

    removeFromGroup(m_pBackRect);
    removeFromGroup(text);
    removeFromGroup(frame);
    // What is left is an earlier picture, made here or stored with the item: it is freed, so
    // that the group holds one picture however often this runs.
    const QList<QGraphicsItem *> rest = childItems();
    for (QGraphicsItem *child : rest) {
        ItemChildren::detach(child);
        delete child;
    }
    frame->setZValue(1);
    m_pBackRect->setZValue(2);
    text->setZValue(5);
    addToGroup(frame);
    addToGroup(m_pBackRect);
    addToGroup(picture);
    addToGroup(text);
}

void KeyBoardItem::setKeyTextColor(const QColor &color)
{
    setTextColor(color);
}

void KeyBoardItem::setKeyBold(bool on)
{
    setFontBold(on);
}

void KeyBoardItem::setKeyItalic(bool on)
{
    setFontItalic(on);
}

void KeyBoardItem::setKeyUnderline(bool on)
{
    setFontUnderline(on);
}

void KeyBoardItem::setFrameColor(const QColor &color)
{
    if (m_backItem && m_backItem->type() == RectItemType)
        static_cast<QRectItem *>(m_backItem)->setBackColor(color);
}

void KeyBoardItem::setBackColor(const QColor &color)
{
    if (m_pBackRect)
        m_pBackRect->setBackColor(color);
}

void KeyBoardItem::setFrontColor(const QColor &color)
{
    if (m_pBackRect)
        m_pBackRect->setFrontColor(color);
}

void KeyBoardItem::setPattern(int pattern)
{
    if (m_pBackRect)
        m_pBackRect->setPattern(pattern);
}

void KeyBoardItem::collectPicture(QMap<QString, QString> &packedNames, const QString &projectFileName,
                                  const PictureCopier &copy)
{
    // The picture lies over the back rectangle and is sized by it: without one it is not shown.
    if (!m_para.bUsePicture || !m_pBackRect)
        return;
    PackedPictures::collect({{&m_para.sPicturePath, m_pBackRect->sceneBoundingRect().size(), false}}, packedNames,
                            projectFileName, copy);
}

void KeyBoardItem::restorePicture(const QMap<QString, QString> &packedNames)
{
    if (m_para.bUsePicture)
        PackedPictures::restore({{&m_para.sPicturePath, QSizeF(), false}}, packedNames);
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<KeyBoardItem> kKeyBoardItemKind({KIND_KEYBOARD});
} // namespace
