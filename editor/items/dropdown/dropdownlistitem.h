#ifndef DROPDOWNLISTITEM_H
#define DROPDOWNLISTITEM_H

#include <QByteArray>
#include <QStringList>

#include "dropdownlistrecords.h"
#include "qvisableitem.h"

// A drop-down list bound to one PLC word (item kind 39): the panel shows the row whose value
// the word holds and writes the value of the row the operator picks. The editor shows it only
// through its drawn child shapes.
class DropDownListItem : public QVisableItem
{
public:
    static constexpr int kRecordSize = 640;
    // The row text slots of the compiled record; the panel shows one byte less.
    static constexpr int kTextSlot = 16;
    static constexpr int kShownTextBytes = 15;

    DropDownListItem();
    ~DropDownListItem() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QList<PlcAddr> getAddrs() override;
    void setAddrs(const QList<PlcAddr> &addrs) override;
    void changeItem(int state, int language) override;
    int checkMacro(QString &macroName) override;
    QString getItemName() override;
    QStringList getStateNames() override;
    QVector<AddrUse> addrList() override;
    // The text table of the project's text list: one row per entry, no languages.
    ItemTextRecord getLanTexts() override;

    void setPara(const DropDownListPara &para);
    // The drawn look: a 108 x 18 box with its outline, the list's background, the button at the
    // right end and the arrow pointing the way the list opens (0 down, 1 up).
    void buildLook(const QColor &background, int direction);
    const DropDownListPara &para() const { return m_para; }

    // The record, bytes 0 to 639; false with the reasons in *errors when it cannot be compiled
    // (a missing macro, an address the project cannot compile).
    bool buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex, QStringList *errors);
    // The GB2312 bytes of a row text, cut after the last whole character within the bytes the
    // panel shows.
    static QByteArray panelText(const QString &text);

    QVector<AddrUse> m_addrUses;
    ItemTextRecord m_textTable;

private:
    static QString stateLabel();
    DropDownListPara m_para;
};

#endif
