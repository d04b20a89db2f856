// The static text: its language records, how it shows one of them, its copy and the lists it
// lends to the rest of the editor.
#include "itemkindregistry.h"
#include "statictextitem.h"

#include <QColor>
#include <QCoreApplication>
#include <QVariant>

#include "functionsitemcopy.h"
#include "itemdatakey.h"
#include "itemmodifier.h"
#include "language.h"
#include "mainwindowservices.h"

namespace {

int dataVersion()
{
    return g_mainServices ? g_mainServices->streamVersion() : PROJECT_FILE_VERSION;
}

// A colour name as the "r+g+b" text the child properties take; an empty or unreadable name
// is black.
QString colourText(const QString &name)
{
    const QColor c(name);
    const QColor use = c.isValid() ? c : QColor(Qt::black);
    return QStringLiteral("%1+%2+%3").arg(use.red()).arg(use.green()).arg(use.blue());
}

QString songTi()
{
    return QCoreApplication::translate("StaticTextItem", "宋体");
}

} // namespace

StaticTextItem::StaticTextItem() = default;

StaticTextItem::~StaticTextItem() = default;

int StaticTextItem::getItemKind()
{
    return KIND_STATIC_TEXT;
}

QString StaticTextItem::getItemName()
{
    return pickText("静态文本", "Static text");
}

int StaticTextItem::getCurState()
{
    return 0;
}

int StaticTextItem::getCurLanguage()
{
    return m_para.nCurLan;
}

void StaticTextItem::setPara(const StaticTextPara &para)
{
    m_para = para;
}

// --- Languages -------------------------------------------------------------------------------

void StaticTextItem::showLanguage(int language)
{
    if (language < 0 || language >= m_para.vLanguages.size())
        return;
    m_para.nCurLan = language;
    const StaticTextLanRecord &r = m_para.vLanguages.at(language);
    ItemModifier m(this);
    m.setChildProperty(QStringLiteral("mText.bFitSize"), r.bFitSize);
    m.setChildProperty(QStringLiteral("mText.Text"), r.sText);
    m.setChildProperty(QStringLiteral("mText.FontSize"), r.nTextSize);
    m.setChildProperty(QStringLiteral("mText.FontColor"), colourText(r.sFontColor));
    m.setChildProperty(QStringLiteral("mText.FontBold"), r.bBold);
    m.setChildProperty(QStringLiteral("mText.FontItalic"), r.bItalic);
    m.setChildProperty(QStringLiteral("mText.UnderLine"), r.bUnderline);
    m.setChildProperty(QStringLiteral("mText.Alignment"), r.nAlignment);
    m.setChildProperty(QStringLiteral("mText.Font"), r.sFontName);
    // The rectangle is "mFramRect" in items the dialog builds and "mBackRect" in older ones:
    // either takes the language's fill, so each language's picture has the look it was given.
    for (const char *rect : {"mBackRect", "mFramRect"}) {
        const QString name = QString::fromLatin1(rect);
        m.setChildProperty(name + QStringLiteral(".Pattern"), r.nPattern);
        m.setChildProperty(name + QStringLiteral(".FrontColor"), colourText(r.sFrontColor));
        m.setChildProperty(name + QStringLiteral(".BackColor"), colourText(r.sBackColor));
    }
    if (dataVersion() >= 112) {
        m.setChildProperty(QStringLiteral("mText.WordInterval"), r.nWordInterval);
        m.setChildProperty(QStringLiteral("mText.Alpha"), r.nAlpha);
        // The colour texts above are opaque; the dialog's frame takes the language's
        // transparency as the dialog drew it, so the picture is not a solid rectangle.
        m.setChildProperty(QStringLiteral("mFramRect.Alpha"), r.nAlpha);
    }
    update();
}

void StaticTextItem::changeLanguage(int language)
{
    showLanguage(language);
}

void StaticTextItem::changePicture(int, int language)
{
    showLanguage(language);
}

void StaticTextItem::changeItem(int state, int language)
{
    changePicture(state, language);
    changeLanguage(language);
}

void StaticTextItem::fitLanguages(int, int languageCount)
{
    QVector<StaticTextLanRecord> &list = m_para.vLanguages;
    if (languageCount < 0)
        return;
    if (languageCount < list.size()) {
        list.resize(languageCount);
        return;
    }
    while (list.size() < languageCount) {
        StaticTextLanRecord r;
        // The list places are stored as they always were; the page shows a record by its size.
        r.nTextSize = 16;
        r.nTextSizeIndex = 10;
        r.sFontName = songTi();
        r.nFontIndex = 16;
        r.nAlignment = 0;
        r.sFontColor = QColor(Qt::white).name();
        r.nPattern = 0;
        r.nAlpha = 255;
        r.nWordInterval = 0;
        r.sBackColor = QColor(Qt::white).name();
        r.sFrontColor = QColor(255, 0, 0).name();
        list.append(r);
    }
}

void StaticTextItem::setLanguageCount(int count)
{
    QVector<StaticTextLanRecord> &list = m_para.vLanguages;
    if (count < 0 || count == list.size())
        return;
    if (count < list.size()) {
        list.resize(count);
        return;
    }
    const bool copyFirst = m_para.bCopyFirstLan && !list.isEmpty();
    const StaticTextLanRecord first = copyFirst ? list.first() : StaticTextLanRecord();
    while (list.size() < count) {
        StaticTextLanRecord r;
        if (copyFirst) {
            r.sText = first.sText;
            r.nTextSize = first.nTextSize;
            r.nTextSizeIndex = first.nTextSizeIndex;
            r.sFontName = first.sFontName;
            r.nFontIndex = first.nFontIndex;
            r.nAlignment = first.nAlignment;
            r.sFontColor = first.sFontColor;
            r.bFitSize = first.bFitSize;
            r.bBold = first.bBold;
            r.bItalic = first.bItalic;
            r.bUnderline = first.bUnderline;
        } else {
            r.sText = QStringLiteral("TEXT");
            r.nTextSize = 16;
            r.nTextSizeIndex = 11;
            r.sFontName = songTi();
            r.nFontIndex = 51;
            r.nAlignment = 0;
            r.sFontColor = QColor(Qt::black).name();
        }
        list.append(r);
    }
}

void StaticTextItem::setLanText(int language, int, const QString &text)
{
    if (language >= 0 && language < m_para.vLanguages.size())
        m_para.vLanguages[language].sText = text;
}

// --- Lists -----------------------------------------------------------------------------------

ItemTextRecord StaticTextItem::getLanTexts()
{
    m_textTable = ItemTextRecord();
    m_textTable.name = getItemName();
    // The label has no English text of its own: the translation catalogue decides.
    const QString label = QCoreApplication::translate("StaticTextItem", "文本内容:");
    for (int i = 0; i < m_para.vLanguages.size(); ++i) {
        m_textTable.languages.append(i);
        m_textTable.states.append(0);
        m_textTable.stateLabels.append(label);
        m_textTable.texts.append(m_para.vLanguages.at(i).sText);
    }
    return m_textTable;
}

QStringList StaticTextItem::getFontNames()
{
    QStringList names;
    const QString name = data(ItemNameKey).toString();
    if (name != QLatin1String("TEXT") && name != QLatin1String("MIN") && name != QLatin1String("MAX"))
        return names;
    for (const StaticTextLanRecord &r : std::as_const(m_para.vLanguages))
        if (!r.sText.isEmpty() && !r.sFontName.isEmpty())
            names.append(r.sFontName);
    return names;
}

QVector<AddrUse> StaticTextItem::addrList()
{
    m_addrUses = QVisableItem::addrList();
    return m_addrUses;
}

// --- Copy ------------------------------------------------------------------------------------

QGraphicsItem *StaticTextItem::Clone()
{
    auto *copy = new StaticTextItem();
    if (!copyItemParts(this, copy)) {
        delete copy;
        return nullptr;
    }
    copy->m_para = m_para;
    copy->setSecurity(m_security);
    return copy;
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<StaticTextItem> kStaticTextItemKind({KIND_STATIC_TEXT});
} // namespace
