#ifndef QSIMPLETEXTITEM_H
#define QSIMPLETEXTITEM_H

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QStringList>

#include "graphicssimpletextitemtesext.h"
#include "itemtypeid.h"
#include "textpart.h"

class QDataStream;
class QItemGroup;

// Where a text sits in its box: 1..9 a three-by-three grid read row by row from the top.
using TextAlignCode = int;

// The text shape: one text in one font and colour inside a rectangle that may carry a frame
// and a fill; aligned at one of nine places or stretched to fill the rectangle.
class QSimpleTextItem : public GraphicsSimpleTextItemTesExt, public TextPart
{
public:
    QSimpleTextItem(const QRectF &rect, const QString &text);
    explicit QSimpleTextItem(const QString &text);
    QSimpleTextItem();

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return SimpleTextItemType; }
    QSimpleTextItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex);

    void setText(const QString &text) override;
    void setFontSize(int pixelSize) override;
    void setFontFamily(const QString &family) override;
    void setFontBold(bool bold) override;
    void setFontItalic(bool italic) override;
    void setUnderline(bool underline) override;
    void setWordInterval(int spacing);
    void setFontColor(const QColor &c) override;
    void setLineInterval(int interval);
    // Codes 1..9: a three-by-three grid, row by row from the top; any other code is stored
    // and leaves the drawing alignment as it was.
    void setAlignment(TextAlignCode code);
    void setGroupAlignment(int code) override;
    void setShowFrame(bool show);
    void setFrameColor(const QColor &c);
    void setBackColor(const QColor &c);
    void setFrontColor(const QColor &c);
    void setAlpha(int alpha);
    void setPattern(int pattern);
    void setRect(const QRectF &rect);
    void setWidth(int width);
    void setHeight(int height);
    void setFitSize(bool fit) { m_fitSize = fit; }
    void setName(const QString &name);
    void setAuxInt(int value);
    void setIdList(const QStringList &ids);

    QString getText() const { return m_text; }
    QFont getFont() const { return m_font; }
    QColor getFontColor() const { return m_textColor; }
    QColor getBackColor() const { return m_backColor; }
    QColor getFrontColor() const { return m_frontColor; }
    QColor getFrameColor() const { return m_frameColor; }
    TextAlignCode getAlignment() const { return m_alignCode; }
    int getDrawAlignment() const { return m_drawAlign; }
    int getPattern() const { return m_pattern; }
    bool getShowFrame() const { return m_showFrame; }
    int getLineInterval() const { return m_lineInterval; }
    int getWidth() const { return int(m_rect.width()); }
    int getHeight() const { return int(m_rect.height()); }
    int getWordInterval() const { return int(m_font.letterSpacing()); }
    bool isUnderline() const { return m_font.underline(); }
    bool isItalic() const { return m_font.style() != QFont::StyleNormal; }
    bool isBold() const { return m_font.weight() > QFont::Normal; }
    QString getFontFamily() const { return m_font.family(); }
    int getFontSize() const { return m_font.pixelSize(); }
    int getAlpha() const { return m_frontColor.alpha(); }
    bool getFitSize() const { return m_fitSize; }
    QString getName() const;
    int getAuxInt() const;
    QStringList getIdList() const;
    // The brush that fills the rectangle, made from the pattern and the two colours.
    QBrush fillBrush() const { return m_fill; }

    // Whether a part of that name is a label of a chart, meter or scale figure. Such a label
    // keeps its font when its figure is made smaller, so its box may come out smaller than its
    // text: it is then drawn scaled down to fit, whole, where another text is cut at its box.
    static bool isFigureLabel(const QString &name);

private:
    void drawWhole(QPainter *painter, const QString &shown) const;

    void initDefaults();
    void refresh() { update(m_rect); }

    QRectF m_rect;
    QString m_text;
    QColor m_textColor;
    QColor m_backColor;
    QColor m_frontColor;
    TextAlignCode m_alignCode;
    int m_drawAlign;
    QBrush m_fill;
    int m_pattern;
    bool m_showFrame;
    QColor m_frameColor;
    int m_lineInterval;
    QFont m_font;
    bool m_fitSize;

    friend QDataStream &operator<<(QDataStream &out, QSimpleTextItem *item);
    friend QDataStream &operator>>(QDataStream &in, QSimpleTextItem *item);
};

QDataStream &operator<<(QDataStream &out, QSimpleTextItem *item);
QDataStream &operator>>(QDataStream &in, QSimpleTextItem *item);

#endif
