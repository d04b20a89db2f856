#ifndef ALARMBAR_H
#define ALARMBAR_H

#include <QColor>
#include <QStringList>
#include <QVector>

#include "qvisableitem.h"

// The dynamic alarm bar (kind 19): one line of the active alarms' texts that the panel scrolls
// through a framed bar. Its children are the frame "mFramRect", the fill "mBackRect" and the
// text "mText", whose scene rectangle is where the panel scrolls. The members are written by
// the dialog's general page; the item never applies them to its children itself.
class AlarmBar : public QVisableItem
{
public:
    static constexpr int kRecordSize = 640;

    AlarmBar();
    ~AlarmBar() override;

    int getItemKind() override;
    // A copy of the children and every member; none for a bar without children.
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    // After the permission record, the settings in their stored (interleaved) order.
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    // The editor shows the sample text; the compiler's picture holds none.
    void changeItem(int state, int language) override;
    void changePicture(int state, int language) override;
    QString getItemName() override;
    QVector<AddrUse> addrList() override;

    // The frame, fill and text children of a new bar; the group is named "mMain".
    void createChildren();
    // Bytes 0 to 639 of the bar's record at its index among the screen's compiled items.
    bool buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex, QStringList *errors);

    int m_nReserved1 = 0;
    QColor m_frameColor;
    QColor m_backColor;
    QColor m_foreColor;
    QColor m_textColor;
    int m_nPattern = 0;
    int m_nFontSize = 0;
    bool m_bAllGroups = false;
    int m_nReserved2 = 0;
    int m_nReserved3 = 0;
    int m_nSpeed = 0;
    // 1 scrolls to the left, 2 to the right.
    int m_nDirection = 0;
    // 1 in time order, 2 reversed.
    int m_nOrder = 0;
    QStringList m_groups;
    QVector<AddrUse> m_addrs;

    // The text shown in the editor in place of the alarms.
    static QString sampleText();

private:
    void setSampleText(const QString &text);
};

#endif
