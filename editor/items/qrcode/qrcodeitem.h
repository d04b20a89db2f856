#ifndef QRCODEITEM_H
#define QRCODEITEM_H

#include <QByteArray>
#include <QStringList>

#include "qrcoderecords.h"
#include "qvisableitem.h"

struct PackedPicture;

// A QR code on the panel (item kind 52): the panel encodes the text it reads from the monitor
// words, or the description when they hold none. The editor has no encoder and shows the QR
// mark in its place.
class QRcodeItem : public QVisableItem
{
public:
    static constexpr int kRecordSize = 640;
    // The description's field; the panel reads it up to the first zero byte.
    static constexpr int kLinkField = 256;
    static constexpr int kMaxLinkBytes = kLinkField - 1;

    QRcodeItem();
    ~QRcodeItem() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QGraphicsItem *setPicture(const QString &path, int kind, int alpha, const QColor &color) override;
    QList<PlcAddr> getAddrs() override;
    void setAddrs(const QList<PlcAddr> &addrs) override;
    void changePicture(int state, int language) override;
    QString getItemName() override;
    QVector<AddrUse> addrList() override;
    // The 160-byte head of the record: the common head without macro bytes.
    virtual bool compileHead(ControlParaHead &head, const ItemCompileContext &context, int itemIndex,
                             QStringList *errors);

    // The path of the QR mark every QR code item shows.
    static QString markPath();
    // The frame and the QR mark of a new item.
    void initDefaultLook();
    void setQRcodePara(const QRcodePara &para);
    const QRcodePara &qrPara() const { return m_para; }
    // The picture files the item shows, for a packed project.
    QVector<PackedPicture> packedPictures();

    // The description's GB2312 bytes, cut after the last whole character that fits the field;
    // *cut tells whether anything was left out.
    static QByteArray panelLink(const QString &text, bool *cut = nullptr);
    // The words the panel reads for a character length: two characters to a word. The compile
    // gives the monitor address this length, and the item keeps it.
    static int addressWords(int length) { return (length + 1) / 2; }
    // The record, bytes 0 to 639; false with the reasons in *errors when an address cannot be
    // compiled. The monitor address takes the words that the character length needs.
    bool buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex, QStringList *errors);

    QVector<AddrUse> m_addrUses;

private:
    QRcodePara m_para;
};

#endif
