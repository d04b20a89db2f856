#ifndef ALARMTABLEITEM_H
#define ALARMTABLEITEM_H

#include "alarmtableattr.h"
#include "qvisableitem.h"

// What the alarm display and the history alarm display share: a table whose named children
// (frame "mFramRect", title bar "mTitleRect", title texts "Text0".., grid lines "HLine0"..
// and "VLine1"..., first-row texts "DateText0"..) its dialog builds, its settings record with
// one title entry per project language, the language switch, the text table and the 640-byte
// compiled record. The two kinds differ in their kind, name, text table rows, stored form and
// the tail of their record.
class AlarmTableItem : public QVisableItem
{
public:
    static constexpr int kRecordSize = 640;
    static constexpr int kTitleBytes = 10;

    AlarmTableItem();
    ~AlarmTableItem() override;

    void changeLanguage(int language) override;
    void changeItem(int state, int language) override;
    int getCurState() override;
    int getCurLanguage() override;
    QStringList getFontNames() override;
    QVector<AddrUse> addrList() override;
    ItemTextRecord getLanTexts() override;
    void setLanText(int language, int state, const QString &text) override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;

    // Bytes 0 to 639 of the item's record at its index among the screen's compiled items.
    bool buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex, QStringList *errors);
    // The names of the title texts of the time, date and message columns as the table's
    // flags number them; empty for a column not shown.
    QString timeTitleName() const;
    QString dateTitleName() const;
    QString messageTitleName() const;
    // What the table items' records share: a colour packed as blue, green, red from the high
    // byte down (0 for an invalid one); bytes 160 to 175, the data area below the title row of
    // the scene rectangle grown as the head grows it, with its whole left edge and width; the
    // scene x of the children named "VLine..", ascending.
    static quint32 packedColor(const QColor &c);
    static void putDataArea(uchar *record, QRectF sceneRect, int rowCount, quint32 *left, quint32 *width);
    static QVector<double> columnLineXs(const QGraphicsItem *table);

    // The font sizes the general page offers, smallest first.
    static const QVector<int> &fontSizes();
    // The largest of those sizes, never above the table's own, at which its texts fit the table
    // as it now stands: a row holds the font's height, the time and date columns the panel's
    // stamps in half-width glyphs ("00:00:00", "0000/00/00"), and each column its titles in
    // every language. 0 when even the smallest does not fit.
    int fittingFontSize() const;
    // After a resize that scaled the table but not its font (a new panel model): the fitting
    // size, or the smallest when none fits, becomes the table's, every language's and every
    // text child's. A font that fits is kept.
    void fitFontToTable();

    ItemTextRecord m_textTable;
    AlarmTableAttr m_attr;
    QVector<AddrUse> m_addrs;

protected:
    // One text of an entry in the text table: state, labels and the field it shows.
    struct TitleRow {
        const char *chinese;
        const char *english;
        QString AlarmTitleEntry::*field;
    };
    virtual QVector<TitleRow> titleRows() const = 0;
    // Where the record puts the shown language (-1: nowhere) and the two column boundaries.
    virtual int languageOffset() const = 0;
    virtual int boundaryOffset() const = 0;
    // The copy's parts and settings; false (nothing to copy) for an item without children.
    bool copyInto(AlarmTableItem *copy);
};

#endif
