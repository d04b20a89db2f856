// A QR code as the tests place it: the text of the words LW40.., ten bytes long, and the
// description "PANEL" while those words hold none.
#ifndef QRFIXTURE_H
#define QRFIXTURE_H

#include "itemmodifier.h"
#include "qrcodeitem.h"
#include "switchfake.h"
#include "tvndrawscene.h"

#include <QRect>

inline QRcodeItem *placeQr(TvnDrawScene *screen, const QRect &at, int id)
{
    auto *qr = new QRcodeItem;
    qr->initDefaultLook();
    QRcodePara q;
    q.sWriteAddr = QStringLiteral("LW40");
    q.writeAddr = internalAddr(QStringLiteral("LW"), 40);
    q.nLength = 10;
    q.sLink = QStringLiteral("PANEL");
    q.picture.nPicType = 1;
    q.picture.sPicPath = QRcodeItem::markPath();
    qr->setQRcodePara(q);
    screen->addItemEx(qr, id);
    qr->setPos(at.topLeft());
    ItemModifier(qr).setWidth(at.width());
    ItemModifier(qr).setHeight(at.height());
    return qr;
}

#endif
