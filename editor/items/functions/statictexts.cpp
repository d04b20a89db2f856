// The static text dialog and its preview.
#include "statictexts.h"

#include <QGraphicsScene>

#include "dialoghost.h"
#include "itemdatakey.h"
#include "itemkind.h"
#include "itemmodifier.h"
#include "language.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "securitywidget.h"
#include "statictextdlg.h"
#include "statictextitem.h"
#include "ui_statictexts.h"

namespace {

// The text part's alignment code for a position of the page's alignment list.
int alignmentCode(int index)
{
    // The list runs centre, left, right, while the text part counts 4 left, 5 centre, 6 right,
    // hence the crossed values. -1 means no code, as for a list without a selection, and the
    // preview then leaves the alignment unset.
    switch (index) {
    case 0: return 5;
    case 1: return 4;
    case 2: return 6;
    default: return -1;
    }
}

} // namespace

StaticTexts::StaticTexts(QGraphicsItem *item, QWidget *parent) : QDialog(parent), ui(new Ui::StaticTexts)
{
    ui->setupUi(this);
    setFixedSize(812, 550);
    m_pScene = new QGraphicsScene(this);
    ui->MainView->setScene(m_pScene);
    // The page is created without a parent; addTab puts it under the tab widget, as it does the
    // permission page.
    m_pPage = new StaticTextDlg();
    ui->tabWidget->addTab(m_pPage, pickText(tr("外观设置"), tr("AppearanceSet")));
    m_pSecurity = new SecurityWidget();
    ui->tabWidget->addTab(m_pSecurity, pickText(tr("权限设置"), tr("permission setting")));
    ui->tabWidget->setCurrentIndex(0);
    connect(m_pPage, &StaticTextDlg::DrawTextView, this, &StaticTexts::DrawStaticTexts);

    auto *edited = dynamic_cast<StaticTextItem *>(item);
    // The copy is freed when the constructor ends, so neither page may go on using the item it is
    // handed below.
    std::unique_ptr<QGraphicsItem> copy(edited ? edited->Clone() : nullptr);
    if (auto *text = dynamic_cast<StaticTextItem *>(copy.get())) {
        // The name is read from the edited item itself and kept, because the preview is a new item
        // at each draw and gets the name back on OK.
        m_sItemName = item->data(ItemNameKey).toString();
        m_pPage->initData(text);
        m_pSecurity->init(text);
    } else {
        // Reached for a null item and for one of another kind; the dialog then starts a new text.
        m_pPage->initDefault();
        m_pSecurity->init(nullptr);
    }
    m_pSecurity->setTouchGroupVisible(false);
    m_pSecurity->setNoticeGroupVisible(false);
    m_pScene->clear();
    DrawStaticTexts();
    setWindowTitle(pickText(tr("静态文本"), tr("StaticText")));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    m_pSecurity->setTouchEnabled(false);
}

StaticTexts::~StaticTexts()
{
    // Both pages go before the ui. A deleted widget leaves its parent, so the tab widget does not
    // delete them a second time.
    delete m_pPage;
    delete m_pSecurity;
    delete ui;
}

void StaticTexts::DrawStaticTexts()
{
    // Clearing the scene deletes the previous preview, so a pointer taken from previewItem() is
    // good only until the next draw.
    m_pScene->clear();
    m_pPreviewItem = nullptr;
    const StaticTextDlg::LanStyle &r = m_pPage->currentStyle();

    auto *text = new QSimpleTextItem(QRectF(0, 0, 100, 100), r.sText);
    // A text that fits its box ignores the page's size and alignment: it starts at size 5,
    // centred. Otherwise both come from the page.
    if (!r.bAdaptText) {
        text->setFontSize(r.nFontSize);
        const int code = alignmentCode(m_pPage->alignmentIndex());
        if (code >= 0)
            text->setAlignment(code);
    } else {
        text->setFontSize(5);
        text->setAlignment(5);
    }
    text->setFontFamily(m_pPage->fontFamily());
    text->setFitSize(r.bAdaptText);
    text->setFontColor(m_pPage->fontColor());
    text->setFontBold(m_pPage->isBold());
    text->setFontItalic(m_pPage->isItalic());
    text->setWordInterval(m_pPage->wordInterval());
    text->setUnderline(m_pPage->isUnderline());
    text->setShowFrame(false);
    text->setName(QStringLiteral("mText"));
    text->setFlag(QGraphicsItem::ItemIsSelectable, false);
    // Above the rectangle, which has Z value 1 and would otherwise cover the text.
    text->setZValue(2);

    auto *frame = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    frame->setLineType(0);
    frame->setPattern(0);
    frame->setZValue(1);
    frame->setData(ItemNameKey, QStringLiteral("mFramRect"));
    frame->setFrontColor(m_pPage->frontColor());
    frame->setBackColor(m_pPage->backColor());
    frame->setFlag(QGraphicsItem::ItemIsSelectable, false);
    frame->setAlpha(m_pPage->alpha());
    frame->setPattern(m_pPage->pattern());

    auto *item = new StaticTextItem();
    item->addToGroup(text);
    item->addToGroup(frame);
    m_pScene->addItem(item);
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_pPreviewItem = item;
    ItemModifier modifier(item);
    modifier.setHeight(100);
    modifier.setWidth(100);
}

void StaticTexts::on_accept_clicked()
{
    // Drawing first makes the result match the page. If the permission page then refuses to save,
    // the dialog stays open with that fresh preview and no settings written to it.
    DrawStaticTexts();
    if (!m_pSecurity->save())
        return;
    m_pPreviewItem->setSecurity(m_pSecurity->m_security);
    m_para = StaticTextPara();
    m_pPage->saveData(&m_para);
    m_pPreviewItem->setPara(m_para);
    // The item shows its language as its record gives it, as it will once read back: the
    // record's font is the one the item keeps, even where the font list lacks it.
    m_pPreviewItem->changeLanguage(m_para.nCurLan);
    m_pPreviewItem->setData(ItemNameKey, m_sItemName);
    accept();
}

void StaticTexts::on_cancel_clicked()
{
    close();
}

void StaticTexts::on_help_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_STATIC_TEXT);
}
