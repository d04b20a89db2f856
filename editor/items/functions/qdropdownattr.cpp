// The function selection button: its stream, copy, captions, addresses and drop-down look.
#include "qdropdownattr.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QPainterPath>

#include "itemdatakey.h"
#include "language.h"
#include "qfoldlineitem.h"
#include "qlineitem.h"
#include "qrectitem.h"

namespace {

// Fields the entry record holds as int are 16 bits wide in the stream, so they are read through a
// qint16 and widened. The sign survives: the stored bits 0xFFFE come back as -2, not 65534.
int readShort(QDataStream &in)
{
    qint16 v = 0;
    in >> v;
    return v;
}

// Mirror of readEntry: the stream carries no field names or lengths, so any change of order or
// width here has to be made there too. The caption count is not written per entry; save stores it
// once ahead of the list, which is why each entry must write exactly that many strings.
void writeEntry(QDataStream &out, const MfBtnOperation &e, int captions)
{
    out << e.nType;
    // A short entry is padded with empty strings and a long one is cut. With captions 2 and a
    // single text, that text and one empty string go out, so the next field starts where the
    // reader expects it.
    for (int l = 0; l < captions; ++l)
        out << (l < e.reservedTexts.size() ? e.reservedTexts.at(l) : QString());
    out << e.bitAddr << qint16(e.nBitOper) << e.wordAddr << qint16(e.nWordOper) << qint16(e.nDataType) << e.dValue
        << e.bConst;
    // The constant's address is in the stream only when the flag just written is true; the reader
    // decides by the same flag, so the flag has to come first.
    if (e.bConst)
        out << e.constAddr;
    out << qint16(e.nScreenOper) << e.sSceneName << e.bCheckBox << qint16(e.nReserved1) << e.sReserved;
}

// Returns whatever was read even when the stream breaks off midway, so the caller has to check the
// stream's status before it keeps the entry.
MfBtnOperation readEntry(QDataStream &in, int captions)
{
    MfBtnOperation e;
    in >> e.nType;
    // The status test ends the loop at the first failed read. Without it a large caption count on
    // a broken stream would go on appending empty strings.
    for (int l = 0; l < captions && in.status() == QDataStream::Ok; ++l) {
        QString caption;
        in >> caption;
        e.reservedTexts.append(caption);
    }
    in >> e.bitAddr;
    e.nBitOper = readShort(in);
    in >> e.wordAddr;
    e.nWordOper = readShort(in);
    e.nDataType = readShort(in);
    in >> e.dValue >> e.bConst;
    if (e.bConst)
        in >> e.constAddr;
    e.nScreenOper = readShort(in);
    in >> e.sSceneName >> e.bCheckBox;
    e.nReserved1 = readShort(in);
    in >> e.sReserved;
    return e;
}

// A count that the rest of the stream cannot hold is a damaged stream.
bool fits(QDataStream &in, qint64 count, int entryBytes)
{
    // On a sequential device the remaining size is unknown, so there only a negative count is
    // refused. Otherwise 10 entries of 60 bytes need 600 bytes left, and 599 are refused. The
    // 64-bit count keeps the product from overflowing for the values load passes.
    if (count < 0 || (in.device() && !in.device()->isSequential()
                      && count * entryBytes > in.device()->bytesAvailable())) {
        // Marking the stream lets the code that called load see the failure, since load itself
        // returns nothing.
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

const QColor kEdgeColor(127, 157, 185);

} // namespace

QDropdownAttr::QDropdownAttr(QGraphicsItem *parent) : QVisableItem(parent)
{
}

// Qt takes a deleted item off its parent, so the base destructor does not meet these three parts
// again. They are null in an item that never ran buildParts, and deleting null does nothing.
QDropdownAttr::~QDropdownAttr()
{
    delete m_pFramRect;
    delete m_pBackRect;
    delete m_pLine;
}

int QDropdownAttr::getItemKind()
{
    return KIND_FUNC_SELECT;
}

QString QDropdownAttr::getItemName()
{
    return pickText("功能选择按钮", "Function Selection button");
}

// The first entry speaks for the whole list: the stream, the language count and the text table all
// take their number of languages from here, so entries are expected to hold equally many captions.
int QDropdownAttr::captionCount() const
{
    return m_funcList.isEmpty() ? 0 : int(m_funcList.first().reservedTexts.size());
}

// The result is null when no child part could be cloned, so callers must test it. The three part
// pointers are not carried over: they stay null in the copy, whose cloned parts are reached as its
// children.
QGraphicsItem *QDropdownAttr::Clone()
{
    auto *copy = new QDropdownAttr();
    cloneChildrenInto(copy);
    copy->setData(ItemNameKey, data(ItemNameKey).toString());
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setSecurity(m_security);
    copy->m_nFuncCount = m_nFuncCount;
    copy->m_nParamA = m_nParamA;
    copy->m_bUseMacro = m_bUseMacro;
    copy->m_sMacroName = m_sMacroName;
    copy->m_sParamB = m_sParamB;
    copy->m_funcList = m_funcList;
    copy->m_sFontName = m_sFontName;
    copy->m_nParamC = m_nParamC;
    copy->m_nParamD = m_nParamD;
    copy->m_nParamE = m_nParamE;
    copy->m_colorParamF = m_colorParamF;
    copy->m_colorParamG = m_colorParamG;
    copy->m_nParamH = m_nParamH;
    copy->m_bParamI = m_bParamI;
    copy->m_itemId = m_itemId;
    return copy;
}

void QDropdownAttr::compile(int, int *, int)
{
}

void QDropdownAttr::save(QDataStream &stream)
{
    QVisableItem::save(stream);
    const int captions = captionCount();
    // The count is taken from the list, not from m_nFuncCount, so it agrees with the entries that
    // follow. The casts fix the widths that load reads: 16 bits for the functions, 32 for the
    // captions.
    stream << qint16(m_funcList.size()) << m_nParamA << m_bUseMacro << m_sMacroName << m_sParamB << m_sFontName
           << m_nParamC << m_nParamD << m_nParamE << m_colorParamF << m_colorParamG << m_nParamH << m_bParamI
           << qint32(captions);
    for (const MfBtnOperation &e : std::as_const(m_funcList))
        writeEntry(stream, e, captions);
}

void QDropdownAttr::load(QDataStream &stream)
{
    QVisableItem::load(stream);
    // Stopping here keeps the present values; further reads from a failed stream would overwrite
    // them with zeros and empty strings.
    if (stream.status() != QDataStream::Ok)
        return;
    qint32 captions = 0;
    stream >> m_nFuncCount >> m_nParamA >> m_bUseMacro >> m_sMacroName >> m_sParamB >> m_sFontName >> m_nParamC
        >> m_nParamD >> m_nParamE >> m_colorParamF >> m_colorParamG >> m_nParamH >> m_bParamI >> captions;
    if (stream.status() != QDataStream::Ok)
        return;
    // Every entry takes at least 60 bytes and every caption 4.
    if (!fits(stream, m_nFuncCount, 60) || !fits(stream, qint64(captions) * qMax<qint64>(m_nFuncCount, 0), 4)) {
        m_nFuncCount = 0;
        return;
    }
    // Loading replaces the list, so entries from an earlier load do not stay in front of the new
    // ones.
    m_funcList.clear();
    for (int i = 0; i < m_nFuncCount; ++i) {
        const MfBtnOperation e = readEntry(stream, captions);
        // The test stands before the append, so a half-read entry is dropped and the complete ones
        // before it are kept.
        if (stream.status() != QDataStream::Ok)
            break;
        m_funcList.append(e);
    }
    // Brings the count back in line with the list after an early stop: if 5 were announced and the
    // third broke off, it becomes 2.
    m_nFuncCount = qint16(m_funcList.size());
}

QList<PlcAddr> QDropdownAttr::getAddrs()
{
    return operationAddrs(m_funcList);
}

void QDropdownAttr::setAddrs(const QList<PlcAddr> &addrs)
{
    setOperationAddrs(m_funcList, addrs);
}

QVector<AddrUse> QDropdownAttr::addrList()
{
    const QVector<AddrUse> security = QVisableItem::addrList();
    const OperationAddrLabels labels{pickText("下拉框--位开关", "drop-down box--Position switch"),
                                     pickText("下拉框--字开关", "drop-down box--Word switch"),
                                     pickText("下拉框--权限地址", "drop-down box--Permission to address")};
    m_addrUses = operationAddrUses(m_funcList, security, labels);
    m_addrRefs = m_addrUses;
    return m_addrUses;
}

void QDropdownAttr::setLanguageCount(int count)
{
    if (m_funcList.isEmpty() || count < 0)
        return;
    // Taken before the loop because the loop changes the first entry, which captionCount reads.
    // Going from 3 languages to 2, a fresh call after the first entry would give 2, and the other
    // entries would keep their third caption.
    const int now = captionCount();
    // The caption and the row label have no English text of their own: the translation
    // catalogue decides.
    const QString added = QCoreApplication::translate("QDropdownAttr", "功能1");
    for (MfBtnOperation &e : m_funcList) {
        while (e.reservedTexts.size() < count)
            e.reservedTexts.append(added);
        if (count < now)
            e.reservedTexts.resize(count);
    }
}

// Builds four parallel lists with the language as the outer loop, so the text of language l and
// row r sits at l * rows + r. With 2 languages and 3 functions, index 4 is language 1, row 1.
ItemTextRecord QDropdownAttr::getLanTexts()
{
    m_textTable = ItemTextRecord();
    m_textTable.name = getItemName();
    const int captions = captionCount();
    const QString label = QCoreApplication::translate("QDropdownAttr", "下拉列表:");
    for (int l = 0; l < captions; ++l)
        for (int r = 0; r < m_funcList.size(); ++r) {
            m_textTable.languages.append(l);
            m_textTable.states.append(r);
            m_textTable.stateLabels.append(label + QString::number(r));
            // A missing caption still adds an empty text; skipping it would shift the lists
            // against each other.
            m_textTable.texts.append(l < m_funcList.at(r).reservedTexts.size() ? m_funcList.at(r).reservedTexts.at(l)
                                                                           : QString());
        }
    return m_textTable;
}

// Takes the language and row numbers that getLanTexts hands out and ignores a pair outside the
// list. The row's own caption count is tested as well, since captionCount looks only at the first
// entry.
void QDropdownAttr::setLanText(int language, int row, const QString &text)
{
    if (language < 0 || language >= captionCount() || row < 0 || row >= m_funcList.size()
        || language >= m_funcList.at(row).reservedTexts.size())
        return;
    m_funcList[row].reservedTexts[language] = text;
}

int QDropdownAttr::checkMacro(QString &macroName)
{
    // The name is handed back whether or not the macro is switched on; the return value carries
    // the verdict.
    macroName = m_sMacroName;
    return checkMacroReference(m_bUseMacro, m_sMacroName);
}

QStringList QDropdownAttr::getFontNames()
{
    return {m_sFontName};
}

// Draws the box in the item's own coordinates from (0, 0) to (108, 18). The background colour goes
// to the frame only, and the alpha to the frame and the button area, not to the lines.
void QDropdownAttr::buildParts(const QColor &backColor, qint16 alpha)
{
    delete m_pFramRect;
    delete m_pBackRect;
    delete m_pLine;
    m_pFramRect = nullptr;
    m_pBackRect = nullptr;
    m_pLine = nullptr;

    const QLineF edges[] = {{0, 0, 108, 0}, {0, 0, 0, 18}, {108, 0, 108, 18}, {0, 18, 108, 18}};
    for (const QLineF &edge : edges) {
        QPainterPath path(edge.p1());
        path.lineTo(edge.p2());
        auto *line = new QLineItem(path);
        line->setLineColor(kEdgeColor);
        line->setFlag(QGraphicsItem::ItemIsSelectable, false);
        addToGroup(line);
    }

    auto *frame = new QRectItem(QRectF(0, 0, 108, 18), nullptr);
    frame->setLineColor(kEdgeColor);
    frame->setPattern(1);
    frame->setBackColor(backColor);
    frame->setName(QStringLiteral("mFramRect"));
    frame->setZValue(1);
    frame->setAlpha(alpha);
    frame->setFlag(QGraphicsItem::ItemIsSelectable, false);
    addToGroup(frame);
    m_pFramRect = frame;

    // Covers the right 24 units of the box, 84 to 108. Its higher z value puts it over the frame,
    // and the arrow's puts that over both.
    auto *button = new QRectItem(QRectF(84, 0, 24, 18), nullptr);
    button->setBackColor(QColor(183, 211, 252));
    button->setLineType(0);
    button->setName(QStringLiteral("mBackRect"));
    button->setZValue(2);
    button->setAlpha(alpha);
    button->setFlag(QGraphicsItem::ItemIsSelectable, false);
    addToGroup(button);
    m_pBackRect = button;

    // The arrow is centred in the button area: its tip is at x = 84 + 24 / 2 = 96, and its heights
    // 7 and 11 lie evenly about the middle, 9.
    QPainterPath arrow(QPointF(90, 7));
    arrow.lineTo(96, 11);
    arrow.lineTo(102, 7);
    auto *fold = new QFoldLineItem(arrow, nullptr);
    fold->setLineType(1);
    fold->setLineWidth(2);
    fold->setLineColor(QColor(77, 97, 133));
    fold->setName(QStringLiteral("mLine"));
    fold->setZValue(4);
    fold->setFlag(QGraphicsItem::ItemIsSelectable, false);
    addToGroup(fold);
    m_pLine = fold;
}
