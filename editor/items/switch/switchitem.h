#ifndef SWITCHITEM_H
#define SWITCHITEM_H

#include <array>

#include "qvisableitem.h"
#include "switchrecords.h"

struct PackedPicture;

// A button or lamp of a panel screen (item kind 10). Its operation type decides what a touch
// does; its monitor decides which state it shows; each state has a picture and, per project
// language, a text.
class SwitchItem : public QVisableItem
{
public:
    enum Type { BitSwitch = 0, WordSwitch = 1, ScreenSwitch = 2, FunctionSwitch = 3, IndicatorLamp = 4,
                MultiStateSwitch = 5 };
    static constexpr int kRecordSize = 640;
    static constexpr int kFilledSize = 344;
    static constexpr char kOffPicture[] = ":/btn/images/switch_OFF.tvg";
    static constexpr char kOnPicture[] = ":/btn/images/switch_ON.tvg";

    SwitchItem();
    ~SwitchItem() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int screenIndex, int *byteCount, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QGraphicsItem *setPicture(const QString &path, int kind, int value, const QColor &color) override;
    QList<PlcAddr> getAddrs() override;
    void setAddrs(const QList<PlcAddr> &addrs) override;
    QStringList getScreenRefs() override;
    void setScreenRefs(const QStringList &names) override;
    void changeLanguage(int language) override;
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

    // The three child parts of a new switch: back rectangle, the off picture, the text "OFF".
    void initDefault();
    // Replaces the picture child by the picture of a state (the framework's setPicture).
    QGraphicsItem *setStatePicture(const QString &path, int type, int transparency, const QColor &background);

    void setBitOperation(const BitOperation &op);
    void setWordOperation(const WordOperation &op);
    void setScreenOperation(const ScreenOperation &op);
    void setFunctionOperation(const FunctionOperation &op);
    void setIndicator();
    void setMultiStateOperation(const MStateBtnPara &op);
    void setOperation(int type, const BitOperation &bit, const WordOperation &word, const ScreenOperation &screen,
                      const FunctionOperation &function, const MStateBtnPara &multi);
    void setMonitor(const MonitorSetting &monitor);
    void setExterior(bool b3D, const SwitchTextTable &texts, const SwitchPictureTable &pictures);
    // Gives the first stateCount states as many default texts as they lack for languageCount.
    void fitLanguages(int stateCount, int languageCount);
    // The multi-state count for a multi-state switch, the monitor's count otherwise.
    int stateCount() const;
    // The picture files the item shows, for a packed project.
    QVector<PackedPicture> packedPictures();
    // Whether the switch leads to a scene of its own: a screen change or a window it opens.
    bool namesScene() const;

    // The switch's record, bytes 0 to 639; false with the reasons in *errors when it cannot be
    // compiled (a missing macro, an address the project cannot compile).
    bool buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex, QStringList *errors);

    int m_nSwitchType = 0;
    BitOperation m_bitOperation;
    WordOperation m_wordOperation;
    ScreenOperation m_screenOperation;
    FunctionOperation m_functionOperation;
    MStateBtnPara m_multiStateOperation;
    bool m_bCloudUpload = false;
    bool m_bUseMacro = false;
    bool m_bSpare = false;
    bool m_b3D = false;
    QString m_sMacroName;
    QString m_sMacroFunc;
    bool m_bUseMacro2 = false;
    QString m_sMacroName2;
    MonitorSetting m_monitor;
    int m_nSpare = 0;
    int m_nCurState = 0;
    int m_nCurLanguage = 0;
    int m_nLanguageCount = 1;
    SwitchTextTable m_text;
    SwitchPictureTable m_pictures;
    QVector<AddrUse> m_addrUses;
    ItemTextRecord m_lanTexts;

private:
    using Body = std::array<quint8, kFilledSize>;
    bool compileBody(Body &body, const ItemCompileContext &context, QStringList *errors);
    bool compileMonitor(Body &body, const ItemCompileContext &context, QStringList *errors);
    void styleText(const SwitchStateText &entry, bool withText);
};

#endif
