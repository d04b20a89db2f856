// A keyboard and an animation item as stored projects hold them: the keyboard's frame, back
// rectangle and text, every stored field of its record set; the animation's main group, two
// point markers with their labels, three states with text and picture entries.
#ifndef KEYANIMFIXTURE_H
#define KEYANIMFIXTURE_H

#include <QColor>
#include <QImage>
#include <QString>

#include "animationitem.h"
#include "itemdatakey.h"
#include "keyboarditem.h"
#include "qelipseitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"

// Full opacity keeps the fill colour exact, which tests that compare painted pixels depend on. The
// rectangle is the item's geometry; its position stays at the origin. The caller owns the result
// until a group or scene takes it.
inline QRectItem *namedRect(const QRectF &r, const QColor &fill, const char *name)
{
    auto *rect = new QRectItem(r, nullptr);
    rect->setBackColor(fill);
    rect->setAlpha(255);
    rect->setLineType(0);
    rect->setData(ItemNameKey, QString::fromLatin1(name));
    return rect;
}

// The values are chosen to show losses: 70000 and -90000 do not fit into 16 bits, some colours are
// invalid, one has an alpha value, and a null string stands beside an empty one, which QDataStream
// writes differently.
inline KeyBoardPara filledKeyBoardPara()
{
    KeyBoardPara p;
    p.sText0 = QStringLiteral("unsaved");
    p.nValue0 = {1, 2, 3, 4};
    p.colorsA = {QColor(1, 2, 3), QColor(4, 5, 6, 7), QColor()};
    p.nValueA = -5;
    p.colorsB = {QColor(10, 20, 30), QColor(), QColor(40, 50, 60)};
    p.nValueB = 6;
    p.nValueC = 70000;
    p.sTextA = QStringLiteral("A");
    p.nValueD = -8;
    p.sTextB = QString();
    p.sTextC = QStringLiteral("");
    p.nValueE = -90000;
    p.colorC = QColor(99, 98, 97);
    p.nValuesF = {11, -12, 13};
    p.bUsePicture = false;
    p.sPicturePath = QString();
    return p;
}

// A 100 x 40 key at the origin; with `picture`, the record shows that file.
inline KeyBoardItem *makeKeyboard(const QColor &back = QColor(0, 160, 0), const QString &picture = QString())
{
    auto *k = new KeyBoardItem();
    k->addToGroup(namedRect(QRectF(0, 0, 100, 40), QColor(90, 90, 90), "mFramRect"));
    k->addToGroup(namedRect(QRectF(4, 4, 92, 32), back, "mBackRect"));
    auto *text = new QSimpleTextItem(QRectF(10, 10, 80, 20), QStringLiteral("Key"));
    text->setData(ItemNameKey, QStringLiteral("mText"));
    k->addToGroup(text);
    k->setData(ItemNameKey, QStringLiteral("Key1"));
    KeyBoardPara p = filledKeyBoardPara();
    p.bUsePicture = !picture.isEmpty();
    p.sPicturePath = picture;
    k->setKeyBoardPara(p);
    // What a load does: the children are found by name.
    k->findChildParts();
    return k;
}

// Starts from the default address and then sets number and text, in this order so that the
// defaults do not overwrite them: 10 gives "LW10".
inline PlcAddr internalWord(int number)
{
    PlcAddr addr;
    addr.setDefault(true);
    addr.sNumber = QString::number(number);
    addr.sText = QStringLiteral("LW") + addr.sNumber;
    return addr;
}

// The two counts are separate so that a test can leave a state without a picture: (3, 2) gives
// three states and texts, but no picture for state 2. The state count follows the first argument
// alone. Fields that are not stored get values other than their defaults, so their loss in a
// reread can be seen.
inline AnimationPara filledAnimationPara(int states, int pictures)
{
    AnimationPara p;
    p.nAnimValues = {1, 2, 3, 4};
    p.addrCtrlA = internalWord(10);
    p.addrCtrlB = internalWord(11);
    p.addrCtrlC = internalWord(12);
    p.nAnimParamA = 5;
    p.nAnimParamB = -6;
    p.sAnimTextA = QStringLiteral("a");
    p.sAnimTextB = QStringLiteral("b");
    p.nStateCount = qint16(states);
    p.nAnimParamC = 7;
    p.nAnimParamD = 8;
    p.auxEntries = {AnimationAux{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), 9}};
    p.nAnimTail = {10, 11, 12, 13};
    for (int i = 0; i < states; ++i) {
        AnimationText t;
        t.nTextValue = qint16(i + 20);
        t.sTextNote = QStringLiteral("note%1").arg(i);
        t.nTextValues = {1, 1, 1, 1};
        t.sStateText = QStringLiteral("S%1").arg(i);
        p.textEntries.append(t);
    }
    for (int i = 0; i < pictures; ++i) {
        AnimationPicture pic;
        pic.sPicTextA = QStringLiteral("pic%1").arg(i);
        pic.nPicValue = qint16(-i);
        // Names a file that is not there; a test that wants a visible picture puts a real path in
        // its place.
        pic.sPicPath = QStringLiteral("missing%1.png").arg(i);
        pic.nPicSource = 0;
        pic.nPicValueB = 3;
        pic.bPicFlag = true;
        p.picEntries.append(pic);
    }
    return p;
}

// An animation whose main group (40 x 40 at 20, 20) holds a rectangle and a text, with point
// markers at (20, 100) and (80, 120).
inline AnimationItem *makeAnimation(int states = 3, int pictures = 3, const QColor &fill = QColor(200, 0, 0))
{
    // The caller owns the item until a scene takes it. The main group is filled and named before
    // it is added.
    auto *a = new AnimationItem();
    auto *main = new QItemGroup();
    main->addToGroup(namedRect(QRectF(20, 20, 40, 40), fill, "mPic"));
    main->addToGroup(new QSimpleTextItem(QRectF(25, 30, 30, 14), QStringLiteral("old")));
    main->setData(ItemNameKey, QStringLiteral("mMain"));
    a->addToGroup(main);
    const QPointF points[] = {{20, 100}, {80, 120}};
    QVector<TrackPoint> track;
    for (int i = 0; i < 2; ++i) {
        auto *marker = new QElipseItem(QRectF(points[i].x(), points[i].y(), 6, 6));
        marker->setData(ItemNameKey, QString::number(i));
        a->addToGroup(marker);
        // Marker and label get the same name and differ only in type. The label starts 5 below the
        // marker, which is 6 high: for the marker at 100 that is 111.
        auto *label = new QSimpleTextItem(QRectF(points[i].x(), points[i].y() + 11, 10, 10), QString::number(i));
        label->setData(ItemNameKey, QString::number(i));
        a->addToGroup(label);
        TrackPoint p;
        p.nIndex = qint16(i);
        // The points repeat the corners of the marker rectangles, so record and drawing agree from
        // the start.
        p.nX = qint16(points[i].x());
        p.nY = qint16(points[i].y());
        track.append(p);
    }
    a->setAnimationData(filledAnimationPara(states, pictures));
    a->setTrackPoints(track);
    // State 1 lies between the other two, so a test can tell a switch to 0 or 2 from a state that
    // was kept.
    a->setCurState(1);
    a->setData(ItemNameKey, QStringLiteral("Anim1"));
    return a;
}

// A one-colour PNG file.
inline bool writePicture(const QString &path, const QColor &colour, const QSize &size = QSize(16, 16))
{
    // This format has no alpha channel, so the picture is opaque. The file type is named outright
    // and does not depend on the path's ending. The result is false if the file cannot be written,
    // so callers should assert it.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

#endif
