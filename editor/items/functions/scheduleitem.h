#ifndef SCHEDULEITEM_H
#define SCHEDULEITEM_H

#include <QStringList>
#include <QVector>

#include "exteriorrecords.h"
#include "plcaddr.h"
#include "qvisableitem.h"

// One value entry of a schedule operation: three numbers the editor carries unchanged and the
// entry's description per language.
struct ScheduleValue {
    double dValue1 = 0;
    QVector<QString> texts; // by language
    double dValue2 = 0;
    double dValue3 = 0;

    bool operator==(const ScheduleValue &other) const;
};

// One operation of a schedule: its address, a data type code (0 a bit address, otherwise a
// word address), two parameters carried unchanged, unit and description texts per language
// and the value entries.
struct ScheduleCmd {
    PlcAddr addr;
    qint32 nDataType = 0;
    qint32 nParamA = 0;
    qint32 nParamB = 0;
    QStringList units;        // by language
    QStringList descriptions; // by language
    QVector<ScheduleValue> values;

    bool operator==(const ScheduleCmd &other) const;
};

// The schedule (item kind 41): only carried, normally as a part of a composite group. It shows
// the title of a language over the picture of its first record and lists the addresses of its
// operations; it compiles to nothing.
class SchedulerItem : public QVisableItem
{
public:
    static constexpr char kDefaultPicture[] = ":/btn/images/default.tvg";

    SchedulerItem();
    ~SchedulerItem() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QGraphicsItem *setPicture(const QString &path, int kind, int alpha, const QColor &color) override;
    QList<PlcAddr> getAddrs() override;
    void setAddrs(const QList<PlcAddr> &addrs) override;
    void changeLanguage(int language) override;
    void setLanguageCount(int count) override;
    void changeItem(int state, int language) override;
    int getCurState() override;
    int getCurLanguage() override;
    int checkMacro(QString &macroName) override;
    QString getItemName() override;
    QStringList getStateNames() override;
    QStringList getFontNames() override;
    QVector<AddrUse> addrList() override;
    // Per language: 0 the title, then per operation its description, its unit and the texts
    // of its value entries, numbered on from there.
    ItemTextRecord getLanTexts() override;
    // Writes one text of that numbering back, after giving every language of the project a
    // place for each text.
    void setLanText(int language, int state, const QString &text) override;

    // Gives the first rowCount rows as many default titles as they lack for languageCount.
    void fitLanguages(int rowCount, int languageCount);
    // The back rectangle, the built-in picture and an empty text.
    void createDefaultParts();

    qint32 m_nAttr = 0;
    int m_nStatus = 0;
    StateTextTable m_text;   // row 0: the title per language
    StatePictureTable m_pics; // entry 0 is drawn
    QVector<ScheduleCmd> m_cmds;
    ItemTextRecord m_textTable;
    QVector<AddrUse> m_addrUses;
};

#endif
