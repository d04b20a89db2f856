#ifndef TEXTPART_H
#define TEXTPART_H

class QColor;
class QString;

// What a composite item asks of its text child. The text shape stands above the item base,
// so the base reaches it through this face only.
class TextPart
{
public:
    virtual void setText(const QString &text) = 0;
    virtual void setFontSize(int pixelSize) = 0;
    virtual void setFontFamily(const QString &family) = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual void setFontItalic(bool italic) = 0;
    virtual void setUnderline(bool underline) = 0;
    virtual void setFontColor(const QColor &color) = 0;
    // Stores a composite item's alignment code; 4, 5 and 6 (left, centre, right) also set the
    // drawing flags composite items always had, any other code leaves them as they are.
    virtual void setGroupAlignment(int code) = 0;

protected:
    ~TextPart() = default;
};

#endif
