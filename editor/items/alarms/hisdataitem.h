#ifndef HISDATAITEM_H
#define HISDATAITEM_H

#include <QColor>
#include <QString>
#include <QVector>

#include "itemtexttable.h"
#include "plcaddr.h"
#include "qvisableitem.h"

class DataLogGroup;

// The column titles of a history data table in one project language.
struct HisDataTitleEntry {
    qint16 fontSize = 16;
    QString fontName;   // not stored
    QString timeTitle;
    QString dateTitle;
    QString indexTitle; // only the text table shows it; not stored

    bool operator==(const HisDataTitleEntry &o) const;
};

// One data column: only its name is used and stored.
struct HisDataColumnEntry {
    int spareValue = 0;
    bool spareFlag = false;
    QString name;
    PlcAddr addr;
};

// The names of the data columns in one project language, one per channel of the first
// data-log group.
struct HisDataColumnList {
    QVector<HisDataColumnEntry> columns;
};

// The history data display: a table of the samples that the project's first data-log group
// logs, one sample per row, with optional time and date columns and one column per shown
// channel. Its dialog builds the children (frame, title bar, titles, grid, first-row texts,
// border lines); the item keeps the settings and the titles and column names per language.
class QHistoryDataShowAttr : public QVisableItem
{
public:
    static constexpr int kRecordSize = 640;
    static constexpr int kMaxRecordedColumns = 32;

    explicit QHistoryDataShowAttr(QGraphicsItem *parent = nullptr);
    ~QHistoryDataShowAttr() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    void changeLanguage(int language) override;
    void changeItem(int state, int language) override;
    int getCurLanguage() override;
    QString getItemName() override;
    QStringList getFontNames() override;
    ItemTextRecord getLanTexts() override;
    void setLanText(int language, int state, const QString &text) override;
    int gridTextLayout() const override;
    // Bytes 0 to 159 of the record: the table items' head, the rectangle grown by 2.
    virtual bool compileHead(ControlParaHead &head, const ItemCompileContext &context, int itemIndex,
                             QStringList *errors);

    // The 640 bytes of the item's record at its index among the screen's compiled items.
    bool buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex, QStringList *errors);
    // Fits the title entries and column lists to the language count: surplus entries go from
    // the end, new ones get the defaults and the channel names.
    void fitLanguages(int languageCount);
    // Rebuilds the per-language data of a project opened from a file before version 112.
    void upgradeOldTitles();

    // The default title entry and a column list named after the first data-log group's
    // channels (empty without a group).
    static HisDataTitleEntry defaultTitleEntry();
    static HisDataColumnList channelColumns();
    static const DataLogGroup *firstDataLog();
    // The titles the table shows in one language: time, date, then the shown columns' names;
    // after 32 shown columns one more adds "..." and ends the list.
    QStringList titlesOf(int language) const;

    QColor m_frameBackColor;
    QColor m_frameLineColor;
    QColor m_gridLineColor;
    qint16 m_dataFontSize = 32;
    qint16 m_rowCount = 5;
    QColor m_dataTextColor;
    bool m_showTime = true;
    bool m_showDate = true;
    QColor m_titleBackColor;
    QColor m_titleTextColor;
    bool m_extraFlag = false;
    bool m_showHLines = true;
    bool m_showVLines = true;
    int m_curLanguage = 0;
    int m_languageCount = 1;
    QString m_titleFontName; // not stored
    qint16 m_titleFontSize = 16; // not stored
    QString m_extraText;
    QVector<HisDataTitleEntry> m_lanTitles;
    QVector<HisDataColumnList> m_lanColumns;
    QVector<bool> m_columnShown;
    ItemTextRecord m_textTable;
};

#endif
