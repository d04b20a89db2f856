// The carried items as a project file holds them: a message board with its title texts, a
// rotary button with every field of its record set, and a schedule with a picture, a title
// and two operations, to be nested in a group.
#ifndef CARRIEDFIXTURE_H
#define CARRIEDFIXTURE_H

#include <QColor>

#include "itemdatakey.h"
#include "msgboarditem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "rotaryitem.h"
#include "scheduleitem.h"
#include "switchfake.h"

inline QRectItem *plainRect(const QRectF &r, const QColor &fill)
{
    auto *rect = new QRectItem(r, nullptr);
    rect->setBackColor(fill);
    rect->setAlpha(255);
    rect->setLineType(0);
    return rect;
}

inline MsgBoardTitle boardTitle(int language, const QString &tag)
{
    MsgBoardTitle t;
    t.nLanguage = language;
    t.sNumber = QStringLiteral("N") + tag;
    t.sDate = QStringLiteral("D") + tag;
    t.sTime = QStringLiteral("T") + tag;
    t.sMessage = QStringLiteral("M") + tag;
    return t;
}

// A board whose header is a frame and four text children; every own field differs from its
// default, and the titles of two languages.
inline qMessageBoradAttr *makeBoard(const QColor &fill = QColor(200, 200, 0))
{
    auto *b = new qMessageBoradAttr();
    b->addToGroup(plainRect(QRectF(0, 0, 200, 80), fill));
    for (int i = 0; i < 4; ++i)
        b->addToGroup(new QSimpleTextItem(QRectF(50 * i, 0, 50, 20), QStringLiteral("t%1").arg(i)));
    b->setData(ItemNameKey, QStringLiteral("Board1"));
    b->bShowNumber = true;
    b->bShowTime = false;
    b->nValue3 = -3;
    b->bShowDate = true;
    b->nValue5 = 5;
    b->nTitleFontSize = 14;
    b->sTitleFont = QStringLiteral("TitleFace");
    b->color8 = QColor(8, 8, 8);
    b->color9 = QColor(9, 9, 9, 90);
    b->nValue10 = 10;
    b->color11 = QColor(11, 11, 11);
    b->nValue12 = -12;
    b->color13 = QColor(13, 13, 13);
    b->color14 = QColor(14, 14, 14);
    b->nValue15 = 15;
    b->sSecondFont = QStringLiteral("SecondFace");
    b->color17 = QColor(17, 17, 17);
    b->nValue18 = 180000;
    b->m_titles = {boardTitle(0, QStringLiteral("0")), boardTitle(1, QStringLiteral("1"))};
    return b;
}

inline RollKeyPara filledRollPara()
{
    RollKeyPara p;
    p.nValue1 = 1; p.nValue2 = 2; p.nValue3 = 3; p.nValue4 = 4; p.nValue5 = 5;
    p.sText6 = QStringLiteral("six"); p.sText7 = QStringLiteral("seven");
    p.nValue8 = 8; p.nShort9 = 9; p.sText10 = QStringLiteral("ten");
    p.bFlag11 = true; p.bFlag12 = false; p.bFlag13 = true;
    p.sText14 = QStringLiteral("fourteen");
    p.nShort15 = 15; p.nShort16 = 16; p.nShort17 = 17;
    p.sText18 = QStringLiteral("eighteen"); p.sText19 = QStringLiteral("nineteen");
    p.nShort20 = 20; p.nShort21 = 21; p.nShort22 = 22;
    p.sWriteAddrText = QStringLiteral("LW23");
    p.bFlag24 = true;
    p.sText25 = QStringLiteral("twentyfive"); p.sText26 = QStringLiteral("twentysix");
    p.writeAddr = internalAddr(QStringLiteral("LW"), 23);
    p.addr28 = internalAddr(QStringLiteral("LW"), 28);
    p.addr29 = internalAddr(QStringLiteral("LB"), 29);
    return p;
}

inline rollGraphicItem *makeRotary(const QColor &fill = QColor(0, 200, 0))
{
    auto *r = new rollGraphicItem();
    r->addToGroup(plainRect(QRectF(0, 0, 60, 60), fill));
    r->setData(ItemNameKey, QStringLiteral("Rotary1"));
    r->m_para = filledRollPara();
    return r;
}

inline StateTextRecord titleRecord(const QString &text, const QString &font)
{
    StateTextRecord t;
    t.text = text;
    t.fontFamily = font;
    t.fontSize = 18;
    t.textColor = QColor(1, 2, 3);
    t.style = 1 | 8;
    return t;
}

inline ScheduleCmd scheduleCmd(const PlcAddr &addr, int dataType, int values)
{
    ScheduleCmd c;
    c.addr = addr;
    c.nDataType = dataType;
    c.nParamA = 7 + dataType;
    c.nParamB = -7;
    c.units = {QStringLiteral("u0")};
    c.descriptions = {QStringLiteral("d0")};
    for (int j = 0; j < values; ++j) {
        ScheduleValue v;
        v.dValue1 = 1.5 + j;
        v.dValue2 = -2.25;
        v.dValue3 = 1e9;
        v.texts = {QStringLiteral("v%1").arg(j)};
        c.values.append(v);
    }
    return c;
}

// A schedule with a back rectangle of the colour, a picture child, a title of two languages (one with a null
// font family, one with an empty one) and two operations, the first with two value entries.
inline SchedulerItem *makeSchedule(const QColor &fill = QColor(0, 0, 200))
{
    auto *s = new SchedulerItem();
    s->addToGroup(plainRect(QRectF(0, 0, 100, 50), fill));
    QRectItem *picture = plainRect(QRectF(10, 10, 80, 30), fill.darker());
    picture->setData(ItemNameKey, 1000);
    s->addToGroup(picture);
    auto *text = new QSimpleTextItem(QRectF(0, 0, 100, 50), QString());
    text->setShowFrame(false);
    s->addToGroup(text);
    s->setData(ItemNameKey, QStringLiteral("Schedule1"));
    s->m_nAttr = 41;
    s->m_text = {{titleRecord(QStringLiteral("Title0"), QString()), titleRecord(QStringLiteral("Title1"), QStringLiteral(""))}};
    StatePictureRecord pic;
    pic.pictureKind = 3;
    pic.picturePath = QString();
    pic.flicker = 2;
    pic.transparency = 0;
    pic.backColor = QColor(10, 20, 30);
    s->m_pics = {pic};
    s->m_cmds = {scheduleCmd(internalAddr(QStringLiteral("LB"), 4), 0, 2),
                 scheduleCmd(internalAddr(QStringLiteral("LW"), 9), 3, 0)};
    return s;
}

// A group holding the schedule beside a shape, as project files hold schedules.
inline QItemGroup *groupWithSchedule(SchedulerItem *schedule)
{
    auto *group = new QItemGroup();
    group->addToGroup(plainRect(QRectF(0, 60, 100, 10), QColor(90, 90, 90)));
    group->addToGroup(schedule);
    return group;
}

template <typename T>
T *childOf(QGraphicsItem *item)
{
    for (QGraphicsItem *c : item->childItems())
        if (auto *t = dynamic_cast<T *>(c))
            return t;
    return nullptr;
}

#endif
