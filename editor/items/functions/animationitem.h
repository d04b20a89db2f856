#ifndef ANIMATIONITEM_H
#define ANIMATIONITEM_H

#include <array>
#include <functional>

#include <QString>
#include <QVector>

#include "plcaddr.h"
#include "qvisableitem.h"

class QItemGroup;

// One state's picture: a picture file (sources 0 and 2) or an item of the template scenes
// (source 1: "<template index>-<rest>"); any other source shows nothing.
struct AnimationPicture {
    QString sPicTextA;
    qint16 nPicValue = 0;
    QString sPicPath;
    qint32 nPicSource = 0;
    qint16 nPicValueB = 0;
    qint16 nPicValueC = 0;
    bool bPicFlag = false;
};

// One state's text: sStateText is what the state's text children show.
struct AnimationText {
    qint16 nTextValue = 0;
    QString sTextNote;
    std::array<qint16, 4> nTextValues{};
    QString sStateText;
};

struct AnimationAux {
    QString sTextA;
    QString sTextB;
    QString sTextC;
    qint32 nValue = 0;
};

// A trajectory point: its number and the scene position of its marker in whole units.
struct TrackPoint {
    qint16 nIndex = 0;
    qint16 nX = 0;
    qint16 nY = 0;
};

// The animation record; copied whole into and out of the item. The control addresses and the
// values marked copied only are not stored: a reopened item has default ones.
struct AnimationPara {
    std::array<qint16, 4> nAnimValues{};
    PlcAddr addrCtrlA;
    PlcAddr addrCtrlB;
    qint32 nAnimParamA = 0;
    qint32 nAnimParamB = 0;
    QString sAnimTextA;
    QString sAnimTextB;
    QVector<AnimationPicture> picEntries;
    PlcAddr addrCtrlC;
    qint16 nStateCount = 0;
    qint16 nAnimParamC = 0;
    qint16 nAnimParamD = 0;
    QVector<AnimationAux> auxEntries;
    QVector<AnimationText> textEntries;
    std::array<qint32, 4> nAnimTail{};
};

// The animation item (item kind 22): a picture per state shown in its main group "mMain" and a
// trajectory of points, each shown by an ellipse marker with a red number below it. The editor
// keeps, stores, copies and draws it and switches its picture by state; it does not move it,
// and the compile writes nothing for it.
class AnimationItem : public QVisableItem
{
public:
    AnimationItem();

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    // Shows the state's picture and text in a new "mMain"; the language is not used. A state
    // outside the states or picture entries, no "mMain" or no picture changes nothing.
    void changeItem(int state, int language) override;
    int getCurState() override;
    QString getItemName() override;
    QStringList getStateNames() override;
    QStringList getFontNames() override;
    // The movement, X and Y control addresses (controls A, B and C), then the security ones.
    QVector<AddrUse> addrList() override;
    ItemTextRecord getLanTexts() override;
    void setLanText(int language, int state, const QString &text) override;

    void setAnimationData(const AnimationPara &para) { m_para = para; }
    void getAnimationData(AnimationPara &out) const { out = m_para; }
    void setTrackPoints(const QVector<TrackPoint> &points) { m_trackPoints = points; }
    void getTrackPoints(QVector<TrackPoint> &out) const { out = m_trackPoints; }
    void setCurState(qint16 state) { m_nCurState = state; }
    // Takes the marker positions back into the points, as far as both go.
    void syncTrackPoints();

    // The point markers: direct ellipse children not named "mMain", in child order, and the
    // trajectory position of one (scene position plus its rectangle's corner, cut toward zero).
    static QList<QGraphicsItem *> pointMarkers(const QGraphicsItem *item);
    static TrackPoint markerPoint(const QGraphicsItem *marker);

    // Where source-1 pictures come from: a copy of the template item a reference names, owned
    // by the caller, or null. The main window's template scenes unless a test puts its own.
    static std::function<QGraphicsItem *(const QString &reference)> templateLookup;

private:
    QGraphicsItem *buildStatePicture(const AnimationPicture &entry, const QRectF &box);

    AnimationPara m_para;
    qint16 m_nCurState = 0;
    QVector<TrackPoint> m_trackPoints;
    QVector<AddrUse> m_addrUses;
};

#endif
