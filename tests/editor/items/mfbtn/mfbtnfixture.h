// What the multi-function button tests share: the main window as an item sees it, buttons and
// operations made the way the dialog makes them, and writers of stored streams of any project
// version, written field by field on the test side.
#ifndef MFBTNFIXTURE_H
#define MFBTNFIXTURE_H

#include <QBuffer>
#include <QDataStream>
#include <QGraphicsScene>

#include <optional>

#include "mfbtnitem.h"
#include "qrectitem.h"
#include "switchfake.h"

inline MfBtnOperation coilOp(const QString &reg, int number, int oper)
{
    MfBtnOperation op;
    op.nType = MfBtnOperation::Coil;
    op.bitAddr = internalAddr(reg, number);
    op.nBitOper = oper;
    op.constAddr.setDefault(true);
    return op;
}

inline MfBtnOperation wordOp(int number, int oper, int dataType, double value)
{
    MfBtnOperation op;
    op.nType = MfBtnOperation::Word;
    op.wordAddr = internalAddr(QStringLiteral("LW"), number);
    op.nWordOper = oper;
    op.nDataType = dataType;
    op.dValue = value;
    return op;
}

inline MfBtnOperation screenOp(int oper, const QString &scene)
{
    MfBtnOperation op;
    op.nType = MfBtnOperation::Screen;
    op.nScreenOper = oper;
    op.sSceneName = scene;
    return op;
}

// The group part and permission record every widget item starts its stored form with: one
// rectangle child.
inline void writeItemHead(QDataStream &out)
{
    QVisableItem head;
    head.addToGroup(new QRectItem(QRectF(0, 0, 40, 30), nullptr));
    head.save(out);
}

inline void writeOperation(QDataStream &out, const MfBtnOperation &op)
{
    out << qint16(op.nType) << op.bitAddr << qint16(op.nBitOper) << op.wordAddr << qint16(op.nWordOper)
        << qint16(op.nDataType) << op.dValue << qint16(op.nScreenOper) << op.sSceneName << op.bCheckBox << op.bConst;
    if (op.bConst)
        out << op.constAddr;
    out << op.bExecuteType;
}

// What a stored button holds, as a test states it.
struct StoredButton {
    bool useMacro = true;
    QString macro = QStringLiteral("M2");
    QVector<QVector<QString>> texts = {{QStringLiteral("Go"), QStringLiteral("Los")}};
    QVector<QPair<int, QString>> pictures = {{1, QStringLiteral(":/btn/images/switch_ON.tvg")}};
    QVector<MfBtnOperation> ops;
    qint32 monitorStates = 0;
    qint32 status = 0;
    bool b3D = true;
    qint32 curLan = 1;
    qint32 lanNum = 2;
};

// The stored form of a button written for a project of the given version.
inline QByteArray writeButton(const StoredButton &b, int version, std::optional<qint32> opCount = {})
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    writeItemHead(out);
    out << b.useMacro << b.macro << QStringLiteral("MACRO_MAIN") << qint32(5);
    out << qint32(b.texts.size());
    for (const QVector<QString> &state : b.texts) {
        out << qint32(state.size());
        for (const QString &t : state)
            out << QColor(10, 20, 30) << QStringLiteral("Sans") << qint32(1) << qint32(18) << t;
    }
    out << qint32(b.pictures.size());
    for (const auto &p : b.pictures)
        out << qint32(p.first) << p.second << qint32(2) << qint32(200) << QColor(1, 2, 3);
    out << (opCount ? *opCount : qint32(b.ops.size()));
    for (const MfBtnOperation &op : b.ops)
        writeOperation(out, op);
    out << internalAddr(QStringLiteral("LB"), 3) << true << qint32(4) << false << b.monitorStates << qint32(0)
        << qint32(0) << qint32(1) << 2.5 << qint32(0);
    out << b.status;
    if (version > 102) {
        out << b.b3D;
        if (version > 111)
            out << b.curLan << b.lanNum;
    }
    return bytes;
}

inline void readInto(QGraphicsItem *item, const QByteArray &bytes, QDataStream::Status *status = nullptr,
                     bool *atEnd = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    static_cast<QItemGroup *>(item)->load(in);
    if (status)
        *status = in.status();
    if (atEnd)
        *atEnd = in.atEnd();
}

inline QByteArray saved(QItemGroup &item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    item.save(out);
    return bytes;
}

// A new button as its dialog makes it, placed on a scene of its own.
inline MfBtnItem *placedButton(QGraphicsScene &scene)
{
    auto *b = new MfBtnItem;
    b->createDefaultParts();
    StateTextRecord text;
    text.text = QStringLiteral("Run");
    b->m_text = {{text}};
    b->m_pics = {StatePictureRecord()};
    scene.addItem(b);
    return b;
}

#endif
