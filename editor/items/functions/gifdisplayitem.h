#ifndef GIFDISPLAYITEM_H
#define GIFDISPLAYITEM_H

#include <QVector>

#include "plcaddr.h"
#include "qvisableitem.h"

struct PackedPicture;

class QMovie;

// The GIF display (item kind 34): plays an animated GIF on the panel, optionally only while a
// control bit is in its valid state. In the editor it shows one frame of the file in its
// picture child; the panel gets one picture per frame and a record with the frame count and
// the bit control.
class QStaticPictureItem : public QVisableItem
{
public:
    static constexpr int kRecordSize = 640;

    explicit QStaticPictureItem(QGraphicsItem *parent = nullptr);
    ~QStaticPictureItem() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QList<PlcAddr> getAddrs() override;
    void setAddrs(const QList<PlcAddr> &addrs) override;
    // Shows frame state × step of the file, the step spreading the frames the panel gets
    // evenly over the animation; the language is not used.
    void changeItem(int state, int language) override;
    QString getItemName() override;
    QVector<AddrUse> addrList() override;

    // The frames the panel gets: the file's frame count (0 or negative for a missing or
    // unreadable file), cut to the panel model's GIF frame limit when it has one.
    int checkGifFrames();
    // The file's own frame count, as a movie reports it: -1 when there is no file to read.
    static int fileFrameCount(const QString &path);
    // The picture files the item shows, for a packed project.
    QVector<PackedPicture> packedPictures();
    // Bytes 0 to 639 of the item's record at its index among the screen's compiled items.
    bool buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex, QStringList *errors);

    qint32 m_nReserved = 0;
    qint16 m_nBitControl = 0;
    qint16 m_nValidState = 0;
    QString m_sControlBit;
    PlcAddr m_controlAddr;
    QString m_sGifPath;
    qint16 m_nGifWidth = 0;
    qint16 m_nGifHeight = 0;
    QMovie *m_pMovie = nullptr;
    QVector<AddrUse> m_addrUses;
};

#endif
