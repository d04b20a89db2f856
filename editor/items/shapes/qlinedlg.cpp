/*
 * Edits one line item of four possible classes through a single form. initData finds the item's
 * class and fills the controls; from then on each control writes its value straight into the item
 * that was passed in and redraws the preview, so changes do not wait for the dialog to be
 * accepted. withShape carries nearly all of this access, which lets one generic lambda serve the
 * four classes. An item of another type leaves the form showing an error title.
 */
#include "qlinedlg.h"
#include "ui_qlinedlg.h"

#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QVBoxLayout>

#include "dialoghost.h"
#include "itemtypeid.h"
#include "language.h"
#include "qfoldlineitem.h"
#include "qlinecircleitem.h"
#include "qlineitem.h"
#include "shapedialogparts.h"

using namespace ShapeDialogParts;

namespace {

struct LineKind {
    int type;
    const char *chinese; // null: the plain kinds keep the form's title
    const char *english;
    int helpTopic;
};

// Looked up by type number, first match wins. Each kind has two rows, a basic one with its own
// title and a plain one without, and both lead to the same help topic.
const LineKind kLineKinds[] = {
    {LineBasicItemType, "直线", "Line", LineItemType},
    {FoldLineBasicItemType, "折线", "Fold Line", FoldLineItemType},
    {FreeLineBasicItemType, "自由直线", "Free Line", FreeLineItemType},
    {LineCircleBasicItemType, "曲线/圆弧", "Curve/Arc", 65557},
    {LineItemType, nullptr, nullptr, LineItemType},
    {FoldLineItemType, nullptr, nullptr, FoldLineItemType},
    {FreeLineItemType, nullptr, nullptr, FreeLineItemType},
    {LineCircleItemType, nullptr, nullptr, 65557},
};

// Gives null for no item and for a type outside the table; the callers take that as nothing to
// fill in or to look up.
const LineKind *lineKind(const QGraphicsItem *item)
{
    if (!item)
        return nullptr;
    for (const LineKind &k : kLineKinds) {
        if (k.type == item->type())
            return &k;
    }
    return nullptr;
}

// The straight line keeps its cap under its own name; the other lines share the pen base.
void setCap(QLineItem *line, int code) { line->setLineCap(code); }
// For a QLineItem pointer the ordinary function wins over the equally good template below, so the
// same call in a generic lambda reaches getLineCap here and getEndCap for the other lines.
int capOf(QLineItem *line) { return line->getLineCap(); }
template <class T>
void setCap(T *line, int code) { line->setEndCap(code); }
template <class T>
int capOf(T *line) { return line->getEndCap(); }

} // namespace

QLineDlg::QLineDlg(QGraphicsItem *item, QWidget *parent) : QDialog(parent), ui(new Ui::QLineDlg)
{
    ui->setupUi(this);
    m_pScene = new QGraphicsScene(this);
    ui->MainView->setScene(m_pScene);
    setFixedSize(size());
    m_pButtonBox = makeButtonBox();
    connect(m_pButtonBox, &QDialogButtonBox::accepted, this, &QLineDlg::confyButton);
    connect(m_pButtonBox, &QDialogButtonBox::rejected, this, &QLineDlg::reject);
    connect(m_pButtonBox, &QDialogButtonBox::helpRequested, this, &QLineDlg::loadHelp);
    fillLineWidths(ui->Line_Width);
    ui->Line_Type->setCurrentIndex(1);
    m_pLayout = new QVBoxLayout;
    m_pLayout->addWidget(ui->tabWidget);
    m_pLayout->addWidget(m_pButtonBox);
    // The layout was made without a parent; from here on the dialog owns it.
    setLayout(m_pLayout);
    initData(item);
    m_pItem = item;
    // Set last: filling the controls above fires their change signals, and the slots must not
    // write half-filled values back into the item.
    m_bInitDone = true;
}

QLineDlg::~QLineDlg()
{
    delete ui;
}

// Calls f with the one pointer that is set and tells whether there was one. A generic lambda is
// compiled for all four classes, so it may use only what they have in common; the cap goes through
// setCap and capOf for that reason.
template <class F>
bool QLineDlg::withShape(F f)
{
    if (m_pLine)
        f(m_pLine);
    else if (m_pFoldLine)
        f(m_pFoldLine);
    else if (m_pFreeLine)
        f(m_pFreeLine);
    else if (m_pLineCircle)
        f(m_pLineCircle);
    else
        return false;
    return true;
}

void QLineDlg::initData(QGraphicsItem *item)
{
    setDialogFlags(this);
    const LineKind *kind = lineKind(item);
    if (!kind) {
        ui->tabWidget->setTabText(0, QStringLiteral("error"));
        return;
    }
    if (kind->chinese) {
        const QString title = pickText(kind->chinese, kind->english);
        ui->tabWidget->setTabText(0, title);
        setWindowTitle(title);
    }
    // The casts also accept classes built on these four, which the type number alone would not
    // show. A cast that does not fit gives null, and withShape passes over it.
    m_pLine = dynamic_cast<QLineItem *>(item);
    m_pFoldLine = dynamic_cast<QFoldLineItem *>(item);
    m_pFreeLine = dynamic_cast<QFreeLineItem *>(item);
    m_pLineCircle = dynamic_cast<QLineCircleItem *>(item);
    withShape([this](auto *line) {
        ui->Alpha->setValue(line->getAlpha());
        ui->Line_Type->setCurrentIndex(line->getLineType());
        // The list starts at width 1, so width 3 is entry 2; the width slot and confyButton add
        // the 1 again.
        ui->Line_Width->setCurrentIndex(line->getLineWidth() - 1);
        setSwatch(ui->Line_Color, line->getLineColor());
        ui->End_Arrow->setCurrentIndex(line->getArrowType());
        ui->End_Cap->setCurrentIndex(capOf(line));
    });
    m_pPreviewItem = nullptr;
    if (editsShape())
        m_pPreviewItem = drawPreview(m_pScene, item);
}

void QLineDlg::preview()
{
    if (m_pItem && editsShape())
        m_pPreviewItem = drawPreview(m_pScene, m_pItem);
}

// These eight all redraw the same preview; the item decides what is drawn, not the method called.
void QLineDlg::DrawLines() { preview(); }
void QLineDlg::DrawFoldLines() { preview(); }
void QLineDlg::DrawFreeLines() { preview(); }
void QLineDlg::DrawLineCircles() { preview(); }
void QLineDlg::DrawLines_Addmark() { preview(); }
void QLineDlg::DrawFoldLines_Addmark() { preview(); }
void QLineDlg::DrawFreeLines_Addmark() { preview(); }
void QLineDlg::DrawLineCircles_Addmark() { preview(); }

void QLineDlg::on_Line_Type_currentIndexChanged(int index)
{
    // A combo box reports -1 when nothing is selected, which is no line type. The tests run from
    // left to right, so the item is changed only after the first two hold, and the preview follows
    // only if a shape took the value.
    if (m_bInitDone && index >= 0 && withShape([index](auto *line) { line->setLineType(index); }))
        preview();
}

void QLineDlg::on_Line_Width_currentIndexChanged(int index)
{
    if (m_bInitDone && index >= 0 && withShape([index](auto *line) { line->setLineWidth(index + 1); }))
        preview();
}

void QLineDlg::on_Alpha_valueChanged(int value)
{
    if (m_bInitDone && withShape([value](auto *line) { line->setAlpha(value); }))
        preview();
}

void QLineDlg::on_End_Arrow_currentIndexChanged(int index)
{
    if (m_bInitDone && index >= 0 && withShape([index](auto *line) { line->setArrowType(index); }))
        preview();
}

void QLineDlg::on_End_Cap_currentIndexChanged(int index)
{
    if (m_bInitDone && index >= 0 && withShape([index](auto *line) { setCap(line, index); }))
        preview();
}

void QLineDlg::setCurrentLineColor(const QColor &c)
{
    if (!m_bInitDone || !editsShape())
        return;
    // The swatch is set first and the item's colour is read back from it, the same source
    // confyButton uses, so the two agree.
    setSwatch(ui->Line_Color, c);
    if (withShape([this](auto *line) { line->setLineColor(swatchColour(ui->Line_Color)); }))
        preview();
}

void QLineDlg::on_Line_Color_clicked()
{
    if (m_bInitDone && editsShape())
        chooseColour(ui->Line_Color, [this](const QColor &c) { setCurrentLineColor(c); });
}

void QLineDlg::loadHelp()
{
    const LineKind *kind = lineKind(m_pItem);
    // Without a known kind or a main window to show the topic, the help button does nothing.
    if (kind && g_dialogHost)
        g_dialogHost->loadHelp(kind->helpTopic);
}

void QLineDlg::confyButton()
{
    // Writes the state of all controls once more, including those the user never touched. Alpha
    // comes after the colour, so the control's value has the last word on the opacity.
    if (withShape([this](auto *line) {
            line->setLineType(ui->Line_Type->currentIndex());
            line->setLineWidth(ui->Line_Width->currentIndex() + 1);
            line->setLineColor(swatchColour(ui->Line_Color));
            line->setAlpha(ui->Alpha->value());
            line->setArrowType(ui->End_Arrow->currentIndex());
            setCap(line, ui->End_Cap->currentIndex());
        }))
        preview();
    // Reached even if no shape was found, so the dialog closes as accepted in that case too.
    accept();
}
