#ifndef MSGDISPLAYITEM_H
#define MSGDISPLAYITEM_H

#include <QColor>
#include <QString>
#include <QVector>

#include "itemtexttable.h"
#include "plcaddr.h"
#include "qvisableitem.h"

// One state of a message display in one project language: its text and the look it is shown in.
struct MessageText {
    qint16 nState = 0;
    QString sText;
    QString sFont;
    qint32 nFontIndex = 0;
    qint16 nFontSize = 16;
    QColor fontColor;
    QColor frameColor;
    QColor foreColor;
    QColor bkColor;
    qint32 nStyle = 0;

    bool operator==(const MessageText &o) const;
};

// One state: its own look (the default the language records start from) and one text record
// per project language, in the project's language order. spareTexts is never stored.
struct MessageState {
    QColor frameColor;
    QColor foreColor;
    QColor bkColor;
    qint32 nStyle = 0;
    qint32 nExtra = 0;
    QVector<MessageText> texts;
    QVector<MessageText> spareTexts;

    bool operator==(const MessageState &o) const;
};

// The message display (item kind 35): one of up to 128 prepared texts, chosen on the panel by
// the value of a PLC word and shown still or scrolling. Its children are the frame "mFramRect",
// the background "mBackRect" and the text "mText".
class QMessageShowAttr : public QVisableItem
{
public:
    static constexpr int kRecordSize = 640;
    static constexpr int kLongLayout = 252;  // six font sizes (UsbKind 2)
    static constexpr int kShortLayout = 232; // one font size
    static constexpr int kEntrySize = 104;
    static constexpr int kEntryText = 100;
    static constexpr int kMaxStates = 128;
    static constexpr int kFontSlots = 6;
    // Data of this version and older holds one text per state only.
    static constexpr int kPerLanguageVersion = 111;

    explicit QMessageShowAttr(QGraphicsItem *parent = nullptr);
    ~QMessageShowAttr() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QList<PlcAddr> getAddrs() override;
    void setAddrs(const QList<PlcAddr> &addrs) override;
    void changeLanguage(int language) override;
    // After a paste and before a compile: every state gets one record per project language.
    void setLanguageCount(int count) override;
    void changeItem(int state, int language) override;
    void changePicture(int state, int language) override;
    int getCurState() override;
    int getCurLanguage() override;
    QString getItemName() override;
    QStringList getStateNames() override;
    QVector<AddrUse> addrList() override;
    ItemTextRecord getLanTexts() override;
    void setLanText(int language, int state, const QString &text) override;

    // Every state gets exactly languageCount text records: surplus ones are dropped, missing
    // ones copy the look of state 0's first record with the state's number as their text.
    void fitLanguages(int ignored, int languageCount);
    // The same on any list of states; the style of new records comes from state 0's first
    // record (or the default record when it has none).
    static void fitStates(QVector<MessageState> &states, int languageCount);
    // The look of a new state and the record of a new item's state in one language.
    static MessageState defaultState();
    static MessageText defaultText(int state);
    // Turns the one-text states of old data into per-language records (after a load of data
    // version 111 or older).
    void convertOldTexts();

    // The kind-specific bytes of the record (the head and what follows it, 640 bytes), the
    // block of message entries and the block's index among the compile's message displays.
    // False, with the reasons in *errors, when an address cannot be compiled.
    bool buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex, int blockIndex,
                     bool longLayout, QStringList *errors);
    // The states that reach the panel: the count, but never more than there are state records.
    int compiledStateCount() const;
    // The entries of every state in the first `languages` languages, language by language,
    // written into `out` (which must hold them all); the number of bytes written.
    int buildBlock(uchar *out, int languages) const;
    // A text as the panel reads it: at most 99 bytes of GB2312, never ending inside a
    // character, so that the zero the panel stops at always follows.
    static QByteArray panelText(const QString &text);
    // Red + green x 256 + blue x 65536.
    static quint32 packColor(const QColor &c);

    // The nine child properties that show a record; the text is left empty when withText is false.
    void applyRecord(const MessageText &r, bool withText);
    // The same on any frame-text group (the dialog's preview and result).
    static void applyRecordTo(QGraphicsItem *group, const MessageText &r, bool withText);

    QString m_sExtra;
    bool m_b32Bit = false;
    PlcAddr m_monitorAddr;
    qint16 m_nStateCount = 2;
    qint16 m_nCurLan = 0;
    qint16 m_nMoveMode = 0;
    qint16 m_nMoveSpeed = 5;
    QVector<MessageState> m_states;
    qint32 m_nCurState = 0;
    ItemTextRecord m_textTable;
    QVector<AddrUse> m_addrUses;

private:
    // True when the states were read from the older block alone.
    bool m_bReadOldBlock = false;
};

#endif
