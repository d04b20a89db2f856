#ifndef QRCIPEITEM_H
#define QRCIPEITEM_H

#include <QColor>

#include "qvisableitem.h"

// The recipe selector (item kind 29): its look is its stored child parts; it keeps a font name
// and a macro reference, and carries its other values unchanged through save, load and copy.
// It compiles to nothing.
class QRcipeItem : public QVisableItem
{
public:
    QRcipeItem();

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    int checkMacro(QString &macroName) override;
    QString getItemName() override;
    QStringList getFontNames() override;

    qint16 m_nValueA = 0;
    qint16 m_nValueB = 0;
    QString m_sFontName;
    qint16 m_nValueC = 0;
    QColor m_colorA;
    QColor m_colorB;
    qint16 m_nValueD = 0;
    bool m_bUseMacro = false;
    QString m_sMacroName;
    QString m_sTextA;
    qint16 m_nValueE = 0;
};

#endif
