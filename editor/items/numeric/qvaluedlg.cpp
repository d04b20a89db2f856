// The numeric display dialog: its three pages, OK and help, and the preview item that the
// pages' changes redraw.
#include "qvaluedlg.h"
#include "ui_qvaluedlg.h"

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTabWidget>

#include "colortext.h"
#include "datadisplayitem.h"
#include "dialoghost.h"
#include "itemdatakey.h"
#include "itemkind.h"
#include "itemmodifier.h"
#include "language.h"
#include "qsimpletextitem.h"
#include "qvaluebasedlg.h"
#include "securitywidget.h"

namespace {

// QGraphicsSvgItem reports this type. The look page makes such items for vector pictures, and
// onAddPicture() uses the number to tell them from pixmap items.
constexpr int kVectorPictureType = 13;

// With d decimals of n digits the point goes in at n - d; a shorter text is filled with blanks
// up to there first.
QString withPoint(QString text, int total, int decimals)
{
    // With 5 digits and 2 decimals "88888" becomes "888.88", and a custom "7" gets two blanks
    // before its point. When the decimals reach the total, as they can for a moment while the
    // digit boxes change, the text comes back without a point.
    if (decimals > 0 && total > decimals) {
        const int at = total - decimals;
        if (text.size() < at)
            text = text.leftJustified(at, QLatin1Char(' '));
        text.insert(at, QLatin1Char('.'));
    }
    return text;
}

// Sample content for the ASCII type: 3 gives "ABC", and 28 runs through Z and ends with "AB"
// again.
QString letters(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(QLatin1Char('A').unicode() + i % 26);
    return text;
}

} // namespace

QValueDlg::QValueDlg(QGraphicsItem *item, QWidget *parent) : QDialog(parent), ui(new Ui_QValueDlg)
{
    // The look page comes first because the basic page is given a pointer to it. The pages are
    // made without a parent; addTab() hands them to the tab widget, which deletes them along with
    // this dialog.
    m_pShowDlg = new QValueShowDlg();
    m_pBaseDlg = new QValueBaseDlg(nullptr, m_pShowDlg);
    m_pSecurityWidget = new SecurityWidget();
    m_pTabWidget = new QTabWidget(this);
    addPages();
    m_pSecurityWidget->setTouchEnabled(false);
    m_pTabWidget->setGeometry(10, 10, 600, 500);

    // Qt calls the slots of one signal in the order they were connected, so on a change of type
    // this dialog switches and redraws before the look page adjusts its controls.
    connect(m_pBaseDlg, &QValueBaseDlg::onTabWightSwitch, this, &QValueDlg::onTabWightSwitch);
    connect(m_pShowDlg, &QValueShowDlg::onDrawSence, this, &QValueDlg::onDrawSence);
    connect(m_pBaseDlg, &QValueBaseDlg::onDrawSence, this, &QValueDlg::onDrawSence);
    connect(m_pBaseDlg, &QValueBaseDlg::onTabWightSwitch, m_pShowDlg, &QValueShowDlg::onTabWightSwitch);
    connect(m_pShowDlg, &QValueShowDlg::addPicture, this, &QValueDlg::onAddPicture);
    connect(m_pBaseDlg, &QValueBaseDlg::setDataLength, m_pShowDlg, &QValueShowDlg::setDataLength);
    connect(m_pBaseDlg, &QValueBaseDlg::getDataLength, m_pShowDlg, &QValueShowDlg::getDataLength);
    connect(m_pShowDlg, &QValueShowDlg::setDatadefault, m_pBaseDlg, &QValueBaseDlg::setDatadefault);
    connect(m_pBaseDlg, &QValueBaseDlg::setTimePara, m_pShowDlg, &QValueShowDlg::setTimePara);

    ui->setupUi(this);
    setFixedSize(size());
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    connect(ui->m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->m_helpBtn, &QPushButton::clicked, this, &QValueDlg::loadHelp);
    connect(ui->m_okBtn, &QPushButton::clicked, this, &QValueDlg::confyButton);

    m_pScene = new QGraphicsScene(this);
    ui->MainView->setScene(m_pScene);

    DataDisplayItem *copy = nullptr;
    // A null item or one of another class leads to a new display. Otherwise the dialog works on a
    // clone; one that turns out to be of another class is deleted here, since nothing would own
    // it.
    if (auto *source = dynamic_cast<DataDisplayItem *>(item)) {
        QGraphicsItem *clone = source->Clone();
        copy = dynamic_cast<DataDisplayItem *>(clone);
        if (!copy)
            delete clone;
    }
    initDialog(copy);
    // Return is OK wherever the focus stands: without a default of its own the dialog would
    // make the push button after the focused OK its default (Cancel), and Return after any
    // choice would drop what the user set.
    ui->m_okBtn->setDefault(true);
    ui->m_okBtn->setFocus();
    // Until this is set, onDrawSence() drops the keyed redraws that filling the pages sets off, so
    // a clone is not redrawn from half-filled pages.
    m_bInit = true;
}

QValueDlg::~QValueDlg()
{
    // The preview item belongs to the scene, which Qt deletes as a child after this body, so
    // previewItem() is good only as long as the dialog lives. Deleting ui frees the form's
    // structure; its widgets belong to the dialog.
    delete m_pModifier;
    delete ui;
}

void QValueDlg::addPages()
{
    m_pTabWidget->addTab(m_pBaseDlg, g_bEnglish ? tr("BasicSet") : tr("基本"));
    m_pTabWidget->addTab(m_pShowDlg, g_bEnglish ? tr("Display") : tr("显示"));
    m_pTabWidget->addTab(m_pSecurityWidget, g_bEnglish ? tr("PermissionSet") : tr("权限设置"));
}

// Item and modifier must change together, because a modifier is made for one item. Call this
// whenever the scene gets another preview item.
void QValueDlg::bindPreview(DataDisplayItem *item)
{
    m_pItem = item;
    delete m_pModifier;
    m_pModifier = item ? new ItemModifier(item) : nullptr;
}

void QValueDlg::initDialog(DataDisplayItem *copy)
{
    if (!copy) {
        m_bNewItem = true;
        m_pShowDlg->init(nullptr);
        m_pBaseDlg->init(nullptr);
        m_numeric.nReserved1 = m_ascii.nReserved1 = m_dateTime.nReserved1 = 1;
        // The empty key is the one accepted before m_bInit is set. It builds the item from the
        // pages' values, so both pages must have been filled first.
        onDrawSence(QString());
        return;
    }
    // The working records start from the item's own, so that OK keeps what no page edits.
    m_numeric = copy->m_numeric;
    m_ascii = copy->m_ascii;
    m_dateTime = copy->m_dateTime;
    bindPreview(copy);
    m_pModifier->setWidth(70.0);
    m_pModifier->setHeight(50.0);
    // Moves the clone so that its bounds start at the scene's origin: with pos (100, 60) and
    // bounds from (120, 80) the new pos is (-20, -20). The bounds are read after the resizing,
    // which may shift them.
    copy->setPos(copy->pos() - copy->sceneBoundingRect().topLeft());
    m_pScene->clear();
    m_pScene->addItem(copy);
    if (copy->nDisplayType == DataDisplayItem::Numeric && copy->m_numeric.bAllowInput)
        m_pSecurityWidget->setTouchEnabled(true);
    m_pBaseDlg->init(copy);
    m_pShowDlg->init(copy);
    m_pSecurityWidget->init(copy);
}

// Kinds are 0 numeric, 1 ASCII and 2 date/time. Another number only brings the touch setting in
// line with the basic page and leaves kind, pages and preview as they are.
void QValueDlg::onTabWightSwitch(int kind)
{
    if (!m_pTabWidget)
        return;
    m_pSecurityWidget->setTouchEnabled(m_pBaseDlg->isAllowInput());
    if (kind < 0 || kind > 2)
        return;
    m_pBaseDlg->m_nKind = kind;
    // clear() takes the pages out without deleting them, so addPages() can put the same widgets
    // back.
    m_pTabWidget->clear();
    addPages();
    // Must be set before the redraw below, which chooses text, font and alignment by it. OK later
    // saves the record of this kind.
    m_nKind = kind;
    m_pSecurityWidget->setTouchPartVisible(kind != 2);
    onDrawSence(QStringLiteral("Text"));
}

// --- Preview ---------------------------------------------------------------------------------

QString QValueDlg::valueText(int kind, bool input) const
{
    const bool custom = m_pShowDlg->isCustom();
    const int total = m_pShowDlg->totalDigits();
    QString text;
    bool addressLine = m_pBaseDlg->isShowMonitorAddr();
    // With 5 digits and 1 decimal the plain text is "8888.8". A custom text replaces the eights
    // and still gets the point, but as input text it is shown just as typed.
    if (kind == 0) {
        if (input)
            text = custom ? m_pShowDlg->customText() : QStringLiteral("input");
        else
            text = withPoint(custom ? m_pShowDlg->customText() : QString(qMax(0, total), QLatin1Char('8')), total,
                             m_pShowDlg->decimals());
    } else if (kind == 1) {
        text = input ? QStringLiteral("input") : letters(total);
    } else {
        text = m_pBaseDlg->previewText();
        addressLine = addressLine && input;
    }
    if (addressLine)
        text += QLatin1Char('\n') + m_pBaseDlg->monitorAddrText();
    return text;
}

void QValueDlg::buildDefaultItem(const QString &text)
{
    auto *item = new DataDisplayItem();
    auto *child = new QSimpleTextItem(QRectF(15, 25, 70, 50), QString());
    // The name has to be "mText": onDrawSence() reaches the child's font and size through the
    // paths "mText.Font" and "mText.FontSize".
    child->setData(ItemNameKey, QStringLiteral("mText"));
    child->setName(QStringLiteral("mText"));
    child->setShowFrame(false);
    child->setZValue(3);
    child->setFlag(QGraphicsItem::ItemIsSelectable, false);
    child->setPattern(1);
    child->setFontSize(m_pShowDlg->fontSize());
    child->setText(text);
    child->setFontColor(m_pShowDlg->valueColor());
    child->setBackColor(m_pShowDlg->valueBackColor());
    child->setFontFamily(m_pShowDlg->fontName());
    item->addToGroup(child);
    item->getTextItem();
    m_pScene->clear();
    m_pScene->addItem(item);
    bindPreview(item);
}

void QValueDlg::onDrawSence(const QString &key)
{
    // The look page keeps its own copy of the basic page's two input flags. They are passed on
    // ahead of the key checks, so its inputKey() can choose between "Input" and "Text" by them.
    m_pShowDlg->receiveState(m_pBaseDlg->isAllowInput(), m_pBaseDlg->isShowInputFlag());
    QString text;
    if (!m_bInit) {
        if (!key.isEmpty())
            return;
        text = valueText(0, false);
        buildDefaultItem(text);
    } else if (m_pItem) {
        if (key == QLatin1String("FontColor")) {
            m_pItem->setTextFontColor(m_pShowDlg->valueColor());
        } else if (key == QLatin1String("BackColor")) {
            m_pItem->setTextBackColor(m_pShowDlg->valueBackColor());
        } else if (key == QLatin1String("Alpha")) {
            m_pItem->setTextAlpha(m_pShowDlg->transparency());
        } else if (key == QLatin1String("Input") || key == QLatin1String("Text") || key == QLatin1String("Custom")) {
            // "Custom" and "Text" build the same text, as valueText() looks at the custom box
            // itself. Font and size are set again too, because a switch of type also arrives as
            // "Text" and date/time takes its font from the basic page.
            text = valueText(m_nKind, key == QLatin1String("Input"));
            if (m_nKind == 2)
                m_pItem->setAlignment(5);
            m_pModifier->setChildProperty(QStringLiteral("mText.Font"), m_nKind == 2 ? m_pBaseDlg->fontName()
                                                                                      : m_pShowDlg->fontName());
            m_pModifier->setChildProperty(QStringLiteral("mText.FontSize"), m_pShowDlg->fontSize());
            m_pItem->setText(text);
        } else if (key == QLatin1String("4") || key == QLatin1String("5") || key == QLatin1String("6")) {
            m_pItem->setAlignment(key.toInt());
        } else if (key == QLatin1String("Font")) {
            m_pModifier->setChildProperty(QStringLiteral("mText.Font"), m_pShowDlg->fontName());
        } else if (key == QLatin1String("FontSize")) {
            m_pModifier->setChildProperty(QStringLiteral("mText.FontSize"), m_pShowDlg->fontSize());
        }
    }
    if (m_pItem && !text.isEmpty())
        m_pItem->m_text = text;
    applyTextAlpha();
    fitPreviewText();
}

void QValueDlg::fitPreviewText()
{
    // The text is drawn within its box: a date and time wider than the new item's box showed
    // cut at both ends. The box grows to the text, and the view shows the whole item however
    // wide it is. An item being edited keeps the size the user gave it.
    if (!m_bNewItem || m_nKind != 2 || !m_pItem || !m_pModifier)
        return;
    auto *text = dynamic_cast<QSimpleTextItem *>(m_pItem->getTextItem());
    if (!text || text->type() != SimpleTextItemType)
        return;
    const QFontMetrics metrics(text->getFont());
    int needed = 0;
    for (const QString &line : text->getText().split(QLatin1Char('\n')))
        needed = qMax(needed, metrics.horizontalAdvance(line));
    needed += 4; // the text is set a little in from the box's edges
    const double shown = text->sceneBoundingRect().width();
    // The item grows by what the text lacks: a line needing 124 in a box of 70 takes an item 70
    // wide to 124. A text that fits changes nothing, so the box never shrinks here.
    if (needed > shown)
        m_pModifier->setWidth(m_pItem->sceneBoundingRect().width() + needed - shown);
    QGraphicsView *view = ui->MainView;
    const QRectF area = m_pItem->sceneBoundingRect();
    // The scene's own rectangle follows its items only later; the view shows this item.
    view->setSceneRect(area);
    // Drops the scale of an earlier fit, so the comparison with the viewport starts at scale 1 and
    // a preview that fits is shown at its natural size.
    view->resetTransform();
    if (area.width() > view->viewport()->width() || area.height() > view->viewport()->height())
        view->fitInView(area, Qt::KeepAspectRatio);
    view->centerOn(area.center());
}

void QValueDlg::applyTextAlpha()
{
    // With one child the text stands alone and takes the look page's transparency. A picture adds
    // a second child, and then the text's alpha changes only through the "Alpha" key.
    if (m_pItem && m_pItem->childItems().size() <= 1)
        m_pItem->setTextAlpha(m_pShowDlg->transparency());
}

void QValueDlg::onSetColor(const QString &part)
{
    if (!m_pModifier)
        return;
    if (part == QLatin1String("mBackRect"))
        m_pModifier->setChildProperty(QStringLiteral("mBackRect.BackColor"),
                                      g_dialogHost ? colorToString(m_pShowDlg->valueBackColor()) : QString());
    else if (part == QLatin1String("mFramRect"))
        m_pModifier->setChildProperty(QStringLiteral("mFramRect.BackColor"),
                                      g_dialogHost ? colorToString(m_pShowDlg->valueColor()) : QString());
}

// Rebuilds the preview as a new group: the text child moves over, the picture goes beneath it, and
// the old group is deleted. A null picture takes the present one away.
void QValueDlg::onAddPicture(QGraphicsItem *picture, QPixmap *, const QString &path, EITEM_TYPE kind)
{
    if (!m_pItem)
        return;
    auto *text = static_cast<QSimpleTextItem *>(m_pItem->getTextItem());
    if (!text || text->type() != SimpleTextItemType)
        return;
    const QRectF textRect = text->sceneBoundingRect();
    DataDisplayItem *old = m_pItem;
    auto *item = new DataDisplayItem();
    // What the display holds besides its look goes over with the text.
    item->m_numeric = old->m_numeric;
    item->m_ascii = old->m_ascii;
    item->m_dateTime = old->m_dateTime;
    item->nDisplayType = old->nDisplayType;
    item->m_text = old->m_text;
    item->setSecurity(old->m_security);
    item->m_itemId = old->m_itemId;
    // The text has to leave the old group before that is deleted, since a group deletes its
    // children.
    old->removeFromGroup(text);
    text->setZValue(3);
    item->addToGroup(text);
    item->getTextItem();
    // The path goes into the working records of the three types as well as the item's, because OK
    // hands a working record to the item and the user may switch type before that.
    m_numeric.sPicPath = m_ascii.sPicPath = m_dateTime.sPicPath = path;
    item->m_numeric.sPicPath = item->m_ascii.sPicPath = item->m_dateTime.sPicPath = path;
    if (!picture) {
        text->setAlpha(m_pShowDlg->transparency());
        text->setPattern(1);
        item->nPicType = 0;
    } else {
        if (picture->type() == kVectorPictureType)
            item->setPicPath(path);
        ItemModifier fit(picture);
        // The picture is scaled to the text's box first and moved after, because the move is
        // worked out from its scaled bounds.
        fit.setWidth(text->boundingRect().width());
        fit.setHeight(text->boundingRect().height());
        picture->setZValue(1);
        picture->setPos(picture->pos() + textRect.topLeft() - picture->sceneBoundingRect().topLeft());
        picture->setFlag(QGraphicsItem::ItemIsSelectable, false);
        item->addToGroup(picture);
        // Without fill or frame the text lets the picture show behind it.
        text->setPattern(0);
        text->setShowFrame(false);
        item->nPicType = kind;
    }
    m_pScene->removeItem(old);
    delete old;
    m_pScene->clear();
    m_pScene->addItem(item);
    bindPreview(item);
    applyTextAlpha();
}

// --- OK and help -----------------------------------------------------------------------------

void QValueDlg::confyButton()
{
    // A page refuses by returning false, and the dialog then stays open. The security page is
    // asked before anything is written to the item.
    if (!m_pItem || !m_pSecurityWidget->save())
        return;
    m_pItem->setSecurity(m_pSecurityWidget->m_security);
    switch (m_nKind) {
    case 0:
        // The pages write into the working record, and the item gets it only when both have
        // agreed, so a refusal does not leave the item with a half-filled record.
        if (!m_pBaseDlg->saveNumeric(m_numeric) || !m_pShowDlg->saveNumeric(m_numeric))
            return;
        m_pItem->setNumericPara(m_numeric);
        // The other types' records take the same path, so the check of the numeric path after the
        // switch holds for whichever type was saved.
        m_pItem->m_ascii.sPicPath = m_pItem->m_dateTime.sPicPath = m_numeric.sPicPath;
        break;
    case 1:
        if (!m_pBaseDlg->saveAscii(m_ascii) || !m_pShowDlg->saveAscii(m_ascii))
            return;
        m_pItem->setAsciiPara(m_ascii);
        m_pItem->m_dateTime.sPicPath = m_pItem->m_numeric.sPicPath = m_ascii.sPicPath;
        break;
    default:
        if (!m_pBaseDlg->saveDateTime(m_dateTime))
            return;
        m_pShowDlg->saveDateTime(m_dateTime);
        m_pItem->setDateTimePara(m_dateTime);
        m_pItem->m_ascii.sPicPath = m_pItem->m_numeric.sPicPath = m_dateTime.sPicPath;
        break;
    }
    // A display without a picture holds the kind "no picture", as its stored form reads back.
    if (m_pItem->m_numeric.sPicPath.isEmpty())
        m_pItem->nPicType = 3;
    accept();
}

void QValueDlg::loadHelp()
{
    // The topic follows the basic page's kind, with numeric for anything but 1 and 2. Without a
    // dialog host the button does nothing.
    const int topic = m_pBaseDlg->m_nKind == 1 ? KIND_ASCII : m_pBaseDlg->m_nKind == 2 ? KIND_DATETIME : KIND_NUMERIC;
    if (g_dialogHost)
        g_dialogHost->loadHelp(topic);
}

void QValueDlg::onScaleClicked(bool) {}

void QValueDlg::on_m_PatternckBox_clicked(bool noFill)
{
    if (m_bInit && m_pItem)
        m_pItem->setTextPattern(noFill ? 0 : 1);
}
