#ifndef KEYBOARDITEM_H
#define KEYBOARDITEM_H

#include <array>
#include <functional>

#include <QColor>
#include <QMap>
#include <QSizeF>
#include <QString>

#include "packedpictures.h"
#include "qvisableitem.h"

class QRectItem;

// The keyboard's property record. The editor itself uses the picture flag and path; the other
// fields travel unchanged through save, load and copy. The first two are never stored.
struct KeyBoardPara {
    QString sText0;
    std::array<qint16, 4> nValue0{};
    std::array<QColor, 3> colorsA;
    qint16 nValueA = 0;
    std::array<QColor, 3> colorsB;
    qint16 nValueB = 0;
    qint32 nValueC = 0;
    QString sTextA;
    qint16 nValueD = 0;
    QString sTextB;
    QString sTextC;
    qint32 nValueE = 0;
    QColor colorC;
    std::array<qint16, 3> nValuesF{};
    bool bUsePicture = false;
    QString sPicturePath;
};

// The keyboard component (item kind 23): a frame rectangle "mFramRect", a back rectangle
// "mBackRect", a text child and, with a picture chosen, a picture over the back rectangle. It
// comes only from stored data and copies, has no dialog and compiles to nothing.
class KeyBoardItem : public QVisableItem
{
public:
    KeyBoardItem();

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    // Both arguments are ignored: the chosen picture, when it loads, replaces any earlier one.
    void changeItem(int state, int language) override;
    QString getItemName() override;

    void setKeyTextColor(const QColor &color);
    void setKeyBold(bool on);
    void setKeyItalic(bool on);
    void setKeyUnderline(bool on);
    void setFrameColor(const QColor &color);
    void setBackColor(const QColor &color);
    void setFrontColor(const QColor &color);
    void setPattern(int pattern);
    void setKeyBoardPara(const KeyBoardPara &para) { m_para = para; }
    const KeyBoardPara &keyBoardPara() const { return m_para; }

    QRectItem *findFrameRect();
    QRectItem *findBackRect();
    QGraphicsItem *frameRect() const { return m_backItem; }
    QRectItem *backRect() const { return m_pBackRect; }
    QGraphicsItem *textChild() const { return m_textItem; }

    // Packing: the background picture goes into the package only while it is switched on, its
    // path is set, the back rectangle exists and the file loads as a picture, so that a crafted
    // project cannot pull any other file into a package. `copy` makes the copy for a box (empty
    // when it could not) and the reference becomes "Picture/<project file>/<copy name>".
    using PictureCopier = PackedPictures::Copier;
    void collectPicture(QMap<QString, QString> &packedNames, const QString &projectFileName,
                        const PictureCopier &copy);
    void restorePicture(const QMap<QString, QString> &packedNames);

    // Sets the text-child, back and frame pointers from the children, as load and copy do.
    void findChildParts();

private:

    QRectItem *m_pBackRect = nullptr; // the "mBackRect" child; owned by the group
    KeyBoardPara m_para;
};

#endif
