#ifndef IMAGEITEM_H
#define IMAGEITEM_H

#include <QByteArray>
#include <QString>
#include <QVector>

#include "plcaddr.h"
#include "qvisableitem.h"

struct PackedPicture;

// One state of a picture display: the picture it shows and where it comes from.
struct StatePicture {
    QString sName;      // file name part of sPath; empty: the state has no picture
    QString sPath;      // a picture file, or a library vector picture
    qint32 nSource = 0; // 0 picture file, 1 library vector picture; 2 is drawn like 0
    qint16 nValue = 0;  // the state's value (the dialog gives each new row its index)
};

// The picture display's settings, in field order.
struct ImageShowPara {
    quint16 nLeft = 0, nTop = 0, nWidth = 0, nHeight = 0; // not saved
    qint16 nShowType = 0;   // 0 static picture, 1 multiple pictures
    bool bFlash = false;    // the static picture flashes
    qint16 nSwitchCond = 0; // 0 time, 1 bit, 2 value
    QString sMonitorAddr;   // as typed
    PlcAddr monitorAddr;
    qint16 nStatusCount = 0;
    qint16 nTime = 0;       // interval in units of 100 ms
    qint16 nReserved = 0;   // not saved
    bool bReserved = false;
    qint16 nReserved2 = 0;
};

// The picture display: one picture per state, switched on the panel by time, by a bit or by a
// word value, or one static picture. Its picture child shows the current state's picture.
class ImageItem : public QVisableItem
{
public:
    static constexpr int kRecordSize = 640;
    // The most states the dialog offers; a stored count beyond it is damage.
    static constexpr int kMaxStates = 512;

    ImageItem();
    ~ImageItem() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    // A state count beyond kMaxStates or beyond what the stream holds stops the read with the
    // stream marked corrupt; nothing is sized by it.
    void load(QDataStream &stream) override;
    QList<PlcAddr> getAddrs() override;
    void setAddrs(const QList<PlcAddr> &addrs) override;
    void changeItem(int state, int language) override;
    int getCurState() override;
    QString getItemName() override;
    QStringList getStateNames() override;
    QVector<AddrUse> addrList() override;

    qint16 curState() const { return m_nCurState; }
    void setCurState(qint16 state) { m_nCurState = state; }
    // The child that shows the current picture: a pixmap, a vector picture or a child tagged 198.
    QGraphicsItem *pictureChild() const;
    // How many pictures the compile renders: the state count of a multi-picture display, one
    // for a static picture.
    int pictureCount() const;
    // The picture files the item shows, for a packed project.
    QVector<PackedPicture> packedPictures();

    // The record, bytes 0 to 639; false with the reasons in *errors when it cannot be built
    // (a multi-picture display without states, an address the project cannot compile).
    bool buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex, QStringList *errors);

    // The states whose picture cannot be found, each "<state>\t<picture name>"; the compile
    // refuses the item naming them.
    QStringList lostPictures() const;

    // The file name part of a path: the last non-empty part after "/".
    static QString fileNameOf(const QString &path);

    QVector<AddrUse> m_addrUses;
    QVector<StatePicture> m_states;
    ImageShowPara m_para;
    qint16 m_nCurState = 0;

private:
    // Shows a state's picture in the picture child.
    void showStatePicture(int state);
};

#endif
