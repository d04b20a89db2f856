#ifndef QDROPDOWNATTR_H
#define QDROPDOWNATTR_H

#include <QColor>

#include "mfbtnoperation.h"
#include "qvisableitem.h"

class QFoldLineItem;
class QRectItem;

// The function selection button (item kind 27): a list of functions, each a coil, word or
// screen operation with a caption per project language, shown as a drop-down box. Its other
// values travel unchanged through save, load and copy; it compiles to nothing.
class QDropdownAttr : public QVisableItem
{
public:
    explicit QDropdownAttr(QGraphicsItem *parent = nullptr);
    ~QDropdownAttr() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QList<PlcAddr> getAddrs() override;
    void setAddrs(const QList<PlcAddr> &addrs) override;
    void setLanguageCount(int count) override;
    int checkMacro(QString &macroName) override;
    QString getItemName() override;
    QStringList getFontNames() override;
    QVector<AddrUse> addrList() override;
    ItemTextRecord getLanTexts() override;
    void setLanText(int language, int row, const QString &text) override;

    // Rebuilds the drop-down look: a 108 x 18 box with a button area and a down arrow.
    void buildParts(const QColor &backColor, qint16 alpha);
    // The caption count of the first entry, 0 for an empty list.
    int captionCount() const;

    qint16 m_nFuncCount = 0;
    qint32 m_nParamA = 0;
    bool m_bUseMacro = false;
    QString m_sMacroName;
    QString m_sParamB;
    QVector<MfBtnOperation> m_funcList;
    QString m_sFontName;
    qint16 m_nParamC = 0;
    qint16 m_nParamD = 0;
    qint16 m_nParamE = 0;
    QColor m_colorParamF;
    QColor m_colorParamG;
    qint16 m_nParamH = 0;
    bool m_bParamI = false;
    QRectItem *m_pFramRect = nullptr;
    QRectItem *m_pBackRect = nullptr;
    QFoldLineItem *m_pLine = nullptr;
    ItemTextRecord m_textTable;
    QVector<AddrUse> m_addrUses;
};

#endif
