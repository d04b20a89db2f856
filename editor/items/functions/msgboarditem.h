#ifndef MSGBOARDITEM_H
#define MSGBOARDITEM_H

#include <QColor>
#include <QString>
#include <QVector>

#include "qvisableitem.h"

// One language's column titles of a message board.
struct MsgBoardTitle {
    qint32 nLanguage = 0;
    QString sNumber;
    QString sDate;
    QString sTime;
    QString sMessage;

    bool operator==(const MsgBoardTitle &other) const;
    bool operator!=(const MsgBoardTitle &other) const { return !(*this == other); }
};

// The message board (item kind 37): only carried. Its table is its stored child parts; the
// board keeps the column titles per language and shows those of a language in its text
// children. It compiles to nothing. The values and colours without an editor operation are
// stored, read back and copied unchanged, so they are named by their place in the record.
class qMessageBoradAttr : public QVisableItem
{
public:
    // Field codes of the titles, as the text list and the stream order them.
    enum TitleCode { DateTitle = 0, MessageTitle = 1, NumberTitle = 2, TimeTitle = 3 };

    explicit qMessageBoradAttr(QGraphicsItem *parent = nullptr);
    ~qMessageBoradAttr() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    void changeLanguage(int language) override;
    void setLanguageCount(int count) override;
    QString getItemName() override;
    QStringList getFontNames() override;
    ItemTextRecord getLanTexts() override;
    void setLanText(int language, int state, const QString &text) override;
    // With the number column shown the scene's grid drags treat it as a leading column.
    int gridTextLayout() const override;

    bool bShowNumber = false;
    bool bShowTime = false;
    qint16 nValue3 = 0;
    bool bShowDate = false;
    qint16 nValue5 = 0;
    qint16 nTitleFontSize = 0;
    QString sTitleFont;
    QColor color8;
    QColor color9;
    qint16 nValue10 = 0;
    QColor color11;
    qint16 nValue12 = 0;
    QColor color13;
    QColor color14;
    qint16 nValue15 = 0;
    QString sSecondFont;
    QColor color17;
    qint32 nValue18 = 0;
    QVector<MsgBoardTitle> m_titles;
    ItemTextRecord m_textTable;
};

#endif
