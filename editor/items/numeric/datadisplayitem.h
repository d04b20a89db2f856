#ifndef DATADISPLAYITEM_H
#define DATADISPLAYITEM_H

#include <QByteArray>
#include <QColor>
#include <QStringList>

#include "datadisplayrecords.h"
#include "qvisableitem.h"

struct PackedPicture;

class QSimpleTextItem;

// A screen item that shows a PLC value and, when input is allowed, lets the operator enter a
// new one. Its display type picks the kind: 0 numeric (12), 1 ASCII (16), 2 date and time (17).
// It keeps a record for each display type; only the current one is saved, compiled and drawn.
class DataDisplayItem : public QVisableItem
{
public:
    enum DisplayType { Numeric = 0, Ascii = 1, DateTime = 2 };
    static constexpr int kRecordSize = 640;

    DataDisplayItem();
    ~DataDisplayItem() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    void setText(const QString &text) override;
    void setFontSize(int pixelSize) override;
    void setAlignment(int code) override;
    QGraphicsItem *setPicture(const QString &path, int kind, int value, const QColor &color) override;
    QList<PlcAddr> getAddrs() override;
    void setAddrs(const QList<PlcAddr> &addrs) override;
    void changeItem(int state, int language) override;
    void changePicture(int state, int language) override;
    int getCurState() override;
    int checkMacro(QString &macroName) override;
    QString getItemName() override;
    QStringList getFontNames() override;
    QVector<AddrUse> addrList() override;

    void setNumericPara(const ValueDisplayPara &para);
    void setAsciiPara(const AsciiDisplayPara &para);
    void setDateTimePara(const DateTimeDisplayPara &para);

    // The text child's alignment code (4 left, 5 centred, 6 right); 0 without a text child.
    int getTextAlignment();
    QString getText();
    int getTextPattern();
    void setTextAlpha(int alpha);
    void setTextPattern(int pattern);
    void setTextFontColor(const QColor &color);
    void setTextBackColor(const QColor &color);
    // Puts the current record's picture behind the text again.
    void refreshPicture();
    // The picture files the item shows, for a packed project.
    QVector<PackedPicture> packedPictures();
    QGraphicsItem *findFrameRect();
    // The picture child the display holds: the dialog's frame picture, or the one a compile's
    // redraw put in its place under the item's tag; null when it holds none.
    QGraphicsItem *findPictureChild();

    // The keyboard of a numeric input is the panel's own: these do nothing for this item.
    void setKeyboardName(const QString &name, int index);
    void clearKeyboard();
    QString getKeyboardName();

    // Pixel size of a font size index: the large list for numbers and ASCII text, the small
    // list for GB2312 text and the clock; 16 outside the list.
    static int pixelSize(int index, bool smallList);
    // The record of the current display type, bytes 0 to 639; false with the reasons in
    // *errors when it cannot be compiled (a missing macro, an address the project cannot
    // compile).
    bool buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex, QStringList *errors);
    // The item's and its text child's scene rectangles into the current record.
    void storeGeometry();

    QVector<AddrUse> m_addrList;
    int nDisplayType = 0;
    QString m_text;
    bool m_bTextSaved = false;
    ValueDisplayPara m_numeric;
    AsciiDisplayPara m_ascii;
    DateTimeDisplayPara m_dateTime;
    int nPicType = 0;

private:
    // The text child, found among the children when the item was built rather than read.
    QSimpleTextItem *textChild();
    bool usesSmallFonts() const;
    int currentTransparency() const;
    QString currentBackColor() const;
    const QString &currentPicPath() const;
    void styleTexts(int state, bool restore);
};

#endif
