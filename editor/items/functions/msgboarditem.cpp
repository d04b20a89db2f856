#include "msgboarditem.h"

#include <QCoreApplication>
#include <QDataStream>

#include "itemchildren.h"
#include "itemdatakey.h"
#include "itemkindregistry.h"
#include "language.h"
#include "streamlists.h"

namespace {

QString boardText(const char *text)
{
    return QCoreApplication::translate("qMessageBoradAttr", text);
}

// Label and title of each field code.
struct TitleField {
    const char *label;
    QString MsgBoardTitle::*title;
};

const TitleField kTitleFields[] = {
    {"日期:", &MsgBoardTitle::sDate},
    {"留言信息:", &MsgBoardTitle::sMessage},
    {"编号:", &MsgBoardTitle::sNumber},
    {"时间:", &MsgBoardTitle::sTime},
};

// A title row takes its language number and four text lengths at least.
constexpr int kTitleRowBytes = 4 + 4 * 4;

} // namespace

bool MsgBoardTitle::operator==(const MsgBoardTitle &o) const
{
    return nLanguage == o.nLanguage && sNumber == o.sNumber && sDate == o.sDate && sTime == o.sTime
           && sMessage == o.sMessage;
}

qMessageBoradAttr::qMessageBoradAttr(QGraphicsItem *parent) : QVisableItem(parent)
{
}

qMessageBoradAttr::~qMessageBoradAttr() = default;

int qMessageBoradAttr::getItemKind()
{
    return KIND_MESSAGE_BOARD;
}

QString qMessageBoradAttr::getItemName()
{
    return g_bEnglish ? boardText("Message board") : boardText("留言板");
}

int qMessageBoradAttr::gridTextLayout() const
{
    return bShowNumber ? GridTextsLeadingColumn : GridTextsPlain;
}

QGraphicsItem *qMessageBoradAttr::Clone()
{
    auto *copy = new qMessageBoradAttr();
    cloneChildrenInto(copy);
    copy->setData(ItemNameKey, data(ItemNameKey).toString());
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setSecurity(m_security);
    copy->bShowNumber = bShowNumber;
    copy->bShowTime = bShowTime;
    copy->nValue3 = nValue3;
    copy->bShowDate = bShowDate;
    copy->nValue5 = nValue5;
    copy->nTitleFontSize = nTitleFontSize;
    copy->sTitleFont = sTitleFont;
    copy->color8 = color8;
    copy->color9 = color9;
    copy->nValue10 = nValue10;
    copy->color11 = color11;
    copy->nValue12 = nValue12;
    copy->color13 = color13;
    copy->color14 = color14;
    copy->nValue15 = nValue15;
    copy->sSecondFont = sSecondFont;
    copy->color17 = color17;
    copy->nValue18 = nValue18;
    copy->m_titles = m_titles;
    copy->m_itemId = m_itemId;
    return copy;
}

void qMessageBoradAttr::compile(int, int *, int)
{
}

void qMessageBoradAttr::save(QDataStream &stream)
{
    QVisableItem::save(stream);
    stream << bShowNumber << bShowTime << nValue3 << bShowDate << nValue5 << nTitleFontSize << sTitleFont << color8
           << color9 << nValue10 << color11 << nValue12 << color13 << color14 << nValue15 << sSecondFont << color17
           << nValue18;
    stream << qint32(m_titles.size());
    for (const MsgBoardTitle &t : std::as_const(m_titles))
        stream << t.nLanguage << t.sDate << t.sMessage << t.sNumber << t.sTime;
}

void qMessageBoradAttr::load(QDataStream &stream)
{
    QVisableItem::load(stream);
    if (stream.status() != QDataStream::Ok)
        return;
    stream >> bShowNumber >> bShowTime >> nValue3 >> bShowDate >> nValue5 >> nTitleFontSize >> sTitleFont >> color8
        >> color9 >> nValue10 >> color11 >> nValue12 >> color13 >> color14 >> nValue15 >> sSecondFont >> color17
        >> nValue18;
    m_titles.clear();
    qint32 count = 0;
    stream >> count;
    // A count below 1 stands for an empty table; a count the bytes left cannot hold is damage.
    if (stream.status() != QDataStream::Ok || count < 1)
        return;
    const qint64 left = streamBytesLeft(stream);
    if (left >= 0 && qint64(count) * kTitleRowBytes > left) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        MsgBoardTitle t;
        stream >> t.nLanguage >> t.sDate >> t.sMessage >> t.sNumber >> t.sTime;
        if (stream.status() == QDataStream::Ok)
            m_titles.append(t);
    }
}

void qMessageBoradAttr::changeLanguage(int language)
{
    if (language < 0 || language >= m_titles.size())
        return;
    const MsgBoardTitle &row = m_titles.at(language);
    QStringList shown;
    if (bShowNumber)
        shown << row.sNumber;
    if (bShowTime)
        shown << row.sTime;
    if (bShowDate)
        shown << row.sDate;
    shown << row.sMessage;
    int next = 0;
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (next >= shown.size())
            break;
        QSimpleTextItem *text = ItemChildren::asText(child);
        if (!text)
            continue;
        text->setText(shown.at(next++));
        text->setFontFamily(sTitleFont);
        text->setFontSize(nTitleFontSize);
    }
}

void qMessageBoradAttr::setLanguageCount(int count)
{
    if (count < 0)
        return;
    if (count < m_titles.size())
        m_titles.resize(count);
    while (m_titles.size() < count) {
        MsgBoardTitle t;
        t.nLanguage = qint32(m_titles.size());
        t.sNumber = boardText("编号");
        t.sDate = boardText("日期");
        t.sTime = boardText("时间");
        t.sMessage = boardText("留言信息");
        m_titles.append(t);
    }
}

QStringList qMessageBoradAttr::getFontNames()
{
    return {sTitleFont, sSecondFont};
}

ItemTextRecord qMessageBoradAttr::getLanTexts()
{
    m_textTable = ItemTextRecord();
    m_textTable.name = getItemName();
    for (int r = 0; r < m_titles.size(); ++r)
        for (int c = 0; c < 4; ++c) {
            m_textTable.languages.append(r);
            m_textTable.states.append(c);
            m_textTable.stateLabels.append(boardText(kTitleFields[c].label));
            m_textTable.texts.append(m_titles.at(r).*kTitleFields[c].title);
        }
    return m_textTable;
}

void qMessageBoradAttr::setLanText(int language, int state, const QString &text)
{
    if (language < 0 || language >= m_titles.size() || state < 0 || state > 3)
        return;
    m_titles[language].*kTitleFields[state].title = text;
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<qMessageBoradAttr> kqMessageBoradAttrKind({KIND_MESSAGE_BOARD});
} // namespace
