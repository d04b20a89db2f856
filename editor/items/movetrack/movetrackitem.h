#ifndef MOVETRACKITEM_H
#define MOVETRACKITEM_H

#include <QByteArray>
#include <QStringList>

#include "movetrackrecords.h"
#include "qvisableitem.h"

struct PackedPicture;

// A picture that the panel moves along a straight track by the value of a PLC word (item kind
// 50); a touch along the track writes the value of its point. The editor shows the picture at
// the start of the track over an invisible frame; the track itself is not drawn.
class moveTrackItem : public QVisableItem
{
public:
    static constexpr int kRecordSize = 640;
    static constexpr char kGrayPicture[] = ":/btn/images/gray.tvg";
    static constexpr char kDefaultPicture[] = ":/btn/images/default.tvg";

    moveTrackItem();
    ~moveTrackItem() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QGraphicsItem *setPicture(const QString &path, int kind, int alpha, const QColor &color) override;
    QList<PlcAddr> getAddrs() override;
    void setAddrs(const QList<PlcAddr> &addrs) override;
    void changeItem(int state, int language) override;
    void changePicture(int state, int language) override;
    QString getItemName() override;
    QVector<AddrUse> addrList() override;
    // The 160-byte head of the record: the common head without macro bytes.
    virtual bool compileHead(ControlParaHead &head, const ItemCompileContext &context, int itemIndex,
                             QStringList *errors);

    // The frame and the grey picture of a new item; the record is left to the dialog.
    void initDefaultLook();
    void setTrackPara(const MoveTrackPara &para);
    const MoveTrackPara &trackPara() const { return m_para; }
    // The picture files the item shows, for a packed project.
    QVector<PackedPicture> packedPictures();

    // The record, bytes 0 to 639; false with the reasons in *errors when an address cannot be
    // compiled.
    bool buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex, QStringList *errors);

    QVector<AddrUse> m_addrUses;

private:
    MoveTrackPara m_para;
};

#endif
