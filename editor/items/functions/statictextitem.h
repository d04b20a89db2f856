#ifndef STATICTEXTITEM_H
#define STATICTEXTITEM_H

#include "qvisableitem.h"
#include "statictextrecords.h"

// A fixed text on a rectangle (item kind 28). The text and its look exist once per project
// language; the item shows one language's record at a time. Its children are the text part
// "mText" and the rectangle beneath it.
class StaticTextItem : public QVisableItem
{
public:
    static constexpr int kRecordSize = 640;

    StaticTextItem();
    ~StaticTextItem() override;

    int getItemKind() override;
    QGraphicsItem *Clone() override;
    // Appends the item's record; the screen compiler asks for it only when the project has
    // several languages or the item's show-by-bit control is on.
    void compile(int sceneIndex, int *compileState, int itemIndex) override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    void changeLanguage(int language) override;
    void setLanguageCount(int count) override;
    void changeItem(int state, int language) override;
    void changePicture(int state, int language) override;
    int getCurState() override;
    int getCurLanguage() override;
    QString getItemName() override;
    QStringList getFontNames() override;
    QVector<AddrUse> addrList() override;
    ItemTextRecord getLanTexts() override;
    void setLanText(int language, int state, const QString &text) override;

    void setPara(const StaticTextPara &para);
    const StaticTextPara &para() const { return m_para; }
    // Fits the language records to the project's language count before the compile renders
    // one picture per language; the state count is not used.
    void fitLanguages(int stateCount, int languageCount);

    // Bytes 0 to 639 of the item's record at its index among the screen's compiled items.
    bool buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex, QStringList *errors);

    ItemTextRecord m_textTable;
    StaticTextPara m_para;
    QVector<AddrUse> m_addrUses;

private:
    void showLanguage(int language);
};

#endif
