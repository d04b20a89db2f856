#ifndef MFBTNITEM_H
#define MFBTNITEM_H

#include <QByteArray>
#include <QStringList>
#include <QVector>

#include "exteriorrecords.h"
#include "mfbtnoperation.h"
#include "qvisableitem.h"

struct PackedPicture;

// The monitor record a multi-function button keeps. Its dialog has no monitor page, so for a
// button these stay at their defaults; the state count and monitor type are still read.
struct MonitorPara {
    int nMonitorType = 0;
    bool bBitOption = false;
    int nBitValue = 0;
    bool bUseOperAddr = false;
    PlcAddr monitorAddr;
    int nDataType = 0;
    int nStatusCount = 0;
    int nReserved = 0;
    QVector<double> customValues;
};

// The multi-function button (item kind 38): a touch performs its coil and word operations in
// list order, then its screen operation, and without one its macro. It shows a picture and a
// text per state and language, edited by the shared appearance page.
class MfBtnItem : public QVisableItem
{
public:
    static constexpr int kRecordSize = 640;
    static constexpr int kMaxOperations = 8; // what the record has room for
    static constexpr int kMaxStoredOperations = 16; // what the reader keeps of a stored button
    static constexpr int kEntryBase = 168;
    static constexpr int kEntrySize = 52;
    static constexpr char kDefaultPicture[] = ":/btn/images/switch_ON.tvg";

    MfBtnItem();
    ~MfBtnItem() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QGraphicsItem *setPicture(const QString &path, int kind, int alpha, const QColor &color) override;
    QList<PlcAddr> getAddrs() override;
    void setAddrs(const QList<PlcAddr> &addrs) override;
    QStringList getScreenRefs() override;
    void setScreenRefs(const QStringList &names) override;
    void changeLanguage(int language) override;
    void setLanguageCount(int count) override;
    void changeItem(int state, int language) override;
    void changePicture(int state, int language) override;
    int getCurState() override;
    int getCurLanguage() override;
    int checkMacro(QString &macroName) override;
    QString getItemName() override;
    QStringList getStateNames() override;
    QStringList getFontNames() override;
    QVector<AddrUse> addrList() override;
    ItemTextRecord getLanTexts() override;
    void setLanText(int language, int state, const QString &text) override;

    // The back rectangle, the built-in picture and an empty text of a new button.
    void createDefaultParts();
    // Gives the first stateCount states as many default texts as they lack for languageCount.
    void fitLanguages(int stateCount, int languageCount);
    // The picture files the item shows, for a packed project.
    QVector<PackedPicture> packedPictures();
    void setMonitor(const MonitorPara &monitor);
    // The version of the project being read or written: 114 for one in memory, an older file's
    // own while it is read.
    static int projectVersion();
    // Empties the text part and gives it the style of the current state's text in a language.
    void applyTextStyle(int language);

    // The button's record, bytes 0 to 639; false with the reasons in *errors when it cannot be
    // compiled (more operations than the record holds, a screen the project lacks, a macro
    // beyond what its byte holds, an address the project cannot compile).
    bool buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex, QStringList *errors);

    bool m_bUseMacro = false;
    bool m_b3D = false;
    QString m_sMacroName;
    QString m_sMacroFunc;
    QVector<MfBtnOperation> m_operations;
    int m_nAttr = 0;
    int m_nStatus = 0;
    int m_nCurLan = 0;
    int m_nLanNum = 1;
    StateTextTable m_text;
    StatePictureTable m_pics;
    MonitorPara m_monitor;
    ItemTextRecord m_textTable;
    QVector<AddrUse> m_addrUses;

private:
    bool styleFor(int language, bool withText);
};

#endif
