/*
 * Runs the settings page of a ring chart and keeps its preview in step. initData copies a record
 * into the members and then into the widgets, whose change handlers update the members and call
 * redraw; saveData carries the result back to a record. Each redraw builds a new ChartItem from
 * the members and swaps it into the scene, so a pointer to the preview lasts only until the next
 * change. The members hold angles in sixteenths of a degree, the record in whole degrees. Handlers
 * are connected by name in setupUi, so renaming a widget or slot breaks the link.
 */
#include "donutdlg.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyleOptionGraphicsItem>

#include "chartdataranges.h"
#include "chartitem.h"
#include "dialogcombos.h"
#include "itemdatakey.h"
#include "itemmodifier.h"
#include "pageaddressedit.h"
#include "qarcitem.h"
#include "ui_donutdlg.h"

using namespace ChartDataRanges;

namespace {

// Text that is not a whole number counts as 0: " 45 " gives 45, while "4.5" and "" give 0.
int wholeNumber(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

// The centre is fixed at (30, 30): radius 12 fills the square from 18 to 42 both ways.
void DonutShape::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawEllipse(QRectF(30 - m_nRadius, 30 - m_nRadius, 2.0 * m_nRadius, 2.0 * m_nRadius));
}

DonutDlg::DonutDlg(QWidget *parent) : QDialog(parent), ui(new Ui::DonutDlg)
{
    ui->setupUi(this);
    ui->m_DonutBtn->setEnabled(false);
    ui->m_DonutBtn->setChecked(true);
    ui->LineWidth->clear();
    ui->Load_LineWid->clear();
    // The members and the record hold the list index, not the number shown: the entry "3" is
    // stored as 2.
    for (int i = 1; i <= 32; ++i) {
        ui->LineWidth->addItem(QString::number(i));
        ui->Load_LineWid->addItem(QString::number(i));
    }
    ui->Monitor_Address->setText(QStringLiteral("LW0"));
    m_pScene = new QGraphicsScene(this);
    ui->drawCirclecRadio->setChecked(true);
    // Filling the empty lists above already sends index changes, and a redraw then would have had
    // no scene. The handlers that test this flag ignore everything up to here.
    m_bInit = true;
}

DonutDlg::~DonutDlg()
{
    // The modifier goes while its preview still exists. The preview belongs to the scene, which
    // the dialog deletes later as its child.
    delete m_pModifier;
    delete ui;
}

// setChecked sends no clicked signal, so setting the buttons here does not emit meterclick or
// commonclick.
void DonutDlg::selectDonutKind()
{
    ui->m_DonutBtn->setEnabled(false);
    ui->m_DonutBtn->setChecked(true);
    ui->m_MeterButton_2->setEnabled(true);
    ui->m_MeterButton_2->setChecked(false);
    ui->m_CommonButton_2->setEnabled(true);
    ui->m_CommonButton_2->setChecked(false);
}

void DonutDlg::setDefaults()
{
    // The members are set directly as well as through the widgets, because a widget that already
    // shows the value sends no change.
    m_nLineType = 1;
    m_nLineWidth = 2;
    m_nFillLineWidth = 2;
    m_nRadius = 12;
    // The full turn in sixteenths of a degree, 5760.
    m_nSpanAngle = 360 * 16;
    m_nStartAngle = 0;
    m_nAlpha = 255;
    m_nDonutExtra = 1;
    m_bDrawRing = true;
    m_lineColor = QColor(255, 0, 0);
    m_frontColor = QColor(0, 0, 0);
    m_backColor = QColor(255, 255, 255);
    ui->radiusEdit->setText(QStringLiteral("12"));
    ui->radiusAngle->setText(QStringLiteral("360"));
    ui->radiusStarAngle->setText(QStringLiteral("0"));
    setButtonColor(ui->LineColorBtn, m_lineColor);
    ui->min_spinBox->setText(QStringLiteral("0"));
    ui->max_spinBox->setText(QStringLiteral("100"));
    ui->drawCirclecRadio->setChecked(true);
    ui->LineType->setCurrentIndex(1);
    ui->LineWidth->setCurrentIndex(2);
    ui->Load_LineWid->setCurrentIndex(2);
    // A new ring's limits take plain digits until a data type is chosen, which brings its range.
    if (!isFloat(ui->Date_type->currentIndex())) {
        // The pattern admits neither a sign nor a decimal point, but does admit an empty text.
        auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
        ui->min_spinBox->setValidator(digits);
        ui->max_spinBox->setValidator(digits);
    }
}

// A null item means a new ring. Otherwise the item must not be this page's own preview: the
// redraws set off below delete that one while d still refers to its record.
void DonutDlg::initData(ChartItem *item)
{
    if (!item) {
        setDefaults();
        redraw();
        return;
    }
    const ChartDonutPara &d = item->m_donutPara;
    m_sName = item->data(ItemNameKey).toString();
    // All these members come before the first widget, since one changed text already redraws from
    // the whole set.
    m_nLineType = d.nLineType;
    m_nLineWidth = d.nLineWidth;
    m_nFillLineWidth = d.nRingWidth;
    m_lineColor = d.lineColor;
    m_backColor = d.backColor;
    m_bDrawRing = d.bFullRing;
    m_nAlpha = d.nAlpha;
    m_nDonutExtra = d.nSpare2;
    m_nRadius = d.nRadius;
    // An angle of 90 degrees in the record becomes 1440 here.
    m_nSpanAngle = d.nSpanAngle * 16;
    m_nStartAngle = d.nStartAngle * 16;
    // The widgets' handlers take what they show, as the user's changes would.
    ui->radiusEdit->setText(QString::number(m_nRadius));
    ui->radiusAngle->setText(QString::number(d.nSpanAngle));
    ui->radiusStarAngle->setText(QString::number(d.nStartAngle));
    setButtonColor(ui->LineColorBtn, m_lineColor);
    ui->m_Alpha->setValue(m_nAlpha);
    ui->LineType->setCurrentIndex(m_nLineType);
    ui->LineWidth->setCurrentIndex(m_nLineWidth);
    ui->Load_LineWid->setCurrentIndex(m_nFillLineWidth);
    ui->Monitor_Address->setText(d.addrMonitor.sText);
    // A change of data type brings its range and validators before the stored limits are shown.
    ui->Date_type->setCurrentIndex(d.nDataType);
    ui->min_spinBox->setText(text(d.dMin));
    ui->max_spinBox->setText(text(d.dMax));
    // The radio handlers listen to clicks only, so setChecked does not reach them and m_bDrawRing
    // must already be right.
    if (m_bDrawRing)
        ui->drawCirclecRadio->setChecked(true);
    else
        ui->drawArcRadio->setChecked(true);
    // Built here in any case, as widgets that already showed the record's values have triggered no
    // redraw.
    ChartItem *preview = buildPreview(1);
    preview->setData(ItemNameKey, m_sName);
    showPreview(preview);
}

// Returns false with the record untouched when the address check fails.
bool DonutDlg::saveData(ChartDonutPara &r)
{
    if (!checkPageAddressEdit(m_monitorAddr, tr("监控字地址"), ui->Monitor_Address, 1, this))
        return false;
    r.sMonitorAddr = ui->Monitor_Address->text();
    r.nDataType = qint16(ui->Date_type->currentIndex());
    r.addrMonitor = m_monitorAddr;
    // The division loses nothing, because the members are always whole degrees times 16: 1440
    // gives 90 again.
    r.nSpanAngle = m_nSpanAngle / 16;
    r.nStartAngle = m_nStartAngle / 16;
    r.nRadius = m_nRadius;
    r.nLineType = m_nLineType;
    r.nLineWidth = m_nLineWidth;
    // This list has no change handler, so its index is fetched only now.
    m_nFillLineWidth = ui->Load_LineWid->currentIndex();
    r.nRingWidth = m_nFillLineWidth;
    r.lineColor = m_lineColor;
    r.nAlpha = m_nAlpha;
    r.bFullRing = m_bDrawRing;
    r.nSpare2 = m_nDonutExtra;
    r.dMin = number(ui->min_spinBox->text());
    r.dMax = number(ui->max_spinBox->text());
    return true;
}

// The caller takes over the new item; both callers pass it straight to showPreview. The alpha is
// written into the colour members themselves, not just into the parts.
ChartItem *DonutDlg::buildPreview(double z)
{
    auto *item = new ChartItem();
    // The page's colours take its transparency, the line colour the record gets with them.
    m_lineColor.setAlpha(m_nAlpha);
    m_frontColor.setAlpha(m_nAlpha);
    m_backColor.setAlpha(m_nAlpha);
    const QColor line = m_lineColor;
    const QColor front = m_frontColor;
    const QColor back = m_backColor;
    if (m_bDrawRing) {
        auto *ring = new DonutShape(m_nRadius);
        // ringColoursFromShape finds the part by this name when a saved ring is loaded.
        ring->setName(QStringLiteral("mDonut"));
        ring->setPattern(0);
        ring->setLineWidth(m_nLineWidth);
        ring->setLineType(m_nLineType);
        ring->setFrontColor(front);
        ring->setBackColor(back);
        ring->setLineColor(line);
        ring->setZValue(z);
        item->addToGroup(ring);
    } else {
        // The panel draws the arc itself; the preview shows none.
        auto *arc = new QArcItem();
        arc->setPartFlag(1);
        arc->setRect(QRectF(0, 0, 60, 60));
        // The arc takes sixteenths of a degree, so the members go in unconverted.
        arc->setStartAngle(m_nStartAngle);
        arc->setSpanAngle(m_nSpanAngle);
        arc->setName(QStringLiteral("mDonut"));
        arc->setPattern(0);
        arc->setLineWidth(m_nLineWidth);
        arc->setLineType(m_nLineType);
        arc->setFrontColor(front);
        arc->setBackColor(back);
        arc->setLineColor(line);
        arc->setZValue(z);
        arc->setVisible(false);
        item->addToGroup(arc);
    }
    return item;
}

void DonutDlg::showPreview(ChartItem *item)
{
    if (m_pPreview) {
        // removeItem hands the old preview back from the scene, which makes deleting it this
        // method's task.
        m_pScene->removeItem(m_pPreview);
        delete m_pPreview;
    }
    delete m_pModifier;
    m_pModifier = nullptr;
    m_pPreview = item;
    m_pScene->addItem(item);
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
    // Brings the top left corner of the bounds to the scene's origin: a box starting at (-1, -1)
    // moves by (1, 1).
    const QRectF box = item->sceneBoundingRect();
    item->moveBy(-box.x(), -box.y());
    m_pModifier = new ItemModifier(item);
    m_pModifier->setWidth(60);
    m_pModifier->setHeight(60);
}

void DonutDlg::redraw()
{
    ChartItem *item = buildPreview(0);
    item->setData(ItemNameKey, m_sName);
    showPreview(item);
}

void DonutDlg::SetLineColor(const QColor &color)
{
    setButtonColor(ui->LineColorBtn, color);
    m_lineColor = color;
    redraw();
}

// The validators of the new type come first, then both limits are fitted to its range. No redraw
// follows, as the preview shows neither type nor limits.
void DonutDlg::on_Date_type_currentIndexChanged(int index)
{
    if (!m_bInit)
        return;
    installValidators(this, index, {ui->min_spinBox, ui->max_spinBox});
    const Range r = of(index);
    clamp(ui->max_spinBox, r, r.top);
    clamp(ui->min_spinBox, r, r.bottom);
}

void DonutDlg::on_Monitor_Address_EntryBtn_clicked()
{
    enterAddress(this, m_monitorAddr, ui->Monitor_Address);
}

// The page does not switch itself; it only reports the wish through the signal.
void DonutDlg::on_m_MeterButton_2_clicked()
{
    emit meterclick();
}

void DonutDlg::on_m_CommonButton_2_clicked()
{
    emit commonclick();
}

void DonutDlg::on_m_Alpha_valueChanged(int value)
{
    if (!m_bInit)
        return;
    // buildPreview applies the value to the line, front and back colours together.
    m_nAlpha = value;
    redraw();
}

void DonutDlg::on_radiusStarAngle_textChanged(const QString &text)
{
    // While the field is empty during typing the last angle stays; 45 becomes 720.
    if (!m_bInit || text.isEmpty())
        return;
    m_nStartAngle = wholeNumber(text) * 16;
    redraw();
}

void DonutDlg::on_radiusAngle_textChanged(const QString &text)
{
    // Unlike the start angle and the radius, an empty text is not skipped here and gives a span of
    // 0.
    if (!m_bInit)
        return;
    m_nSpanAngle = wholeNumber(text) * 16;
    redraw();
}

void DonutDlg::on_radiusEdit_textChanged(const QString &text)
{
    if (!m_bInit || text.isEmpty())
        return;
    m_nRadius = wholeNumber(text);
    // Called with the unchanged colour for the redraw it brings.
    SetLineColor(m_lineColor);
}

void DonutDlg::on_drawArcRadio_clicked(bool checked)
{
    if (!checked)
        return;
    m_bDrawRing = false;
    redraw();
}

void DonutDlg::on_drawCirclecRadio_clicked(bool checked)
{
    if (!checked)
        return;
    m_bDrawRing = true;
    redraw();
}

void DonutDlg::on_LineType_currentIndexChanged(int index)
{
    if (!m_bInit)
        return;
    m_nLineType = index;
    redraw();
}

void DonutDlg::on_LineWidth_currentIndexChanged(int index)
{
    if (!m_bInit)
        return;
    m_nLineWidth = index;
    redraw();
}

void DonutDlg::on_LineColorBtn_clicked()
{
    QColor c;
    // The colour stays as it was unless chooseColor returns true.
    if (chooseColor(ui->LineColorBtn, &c))
        SetLineColor(c);
}
