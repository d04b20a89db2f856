/*
 * Holds a bar graph's look in its widgets and shows it as a preview. A change of colour, pattern
 * or direction ends in reDrawBar, which builds a fresh ChartItem from the widgets, drops the old
 * one from the scene and turns the new one. While m_bInit is false the colour setters and combo
 * slots do not draw, so init can fill the widgets undisturbed. save reads the same widgets back
 * into the record.
 */
#include "qchartcmcolor.h"

#include <QGraphicsScene>

#include "chartdataranges.h"
#include "chartitem.h"
#include "dialogcombos.h"
#include "dialoghost.h"
#include "itemdatakey.h"
#include "itemmodifier.h"
#include "qrectitem.h"
#include "ui_qchartcmcolor.h"

using namespace ChartDataRanges;

namespace {

// Direction index of the combo and the record's code, with the preview's turn.
struct Direction {
    int code;
    // Positive turns are clockwise on screen, since the scene's y axis points down.
    qreal degrees;
};
// Unturned, the bar fills the lower half. Row 2 of the combo, for instance, stores code 3 and
// turns by 270 degrees, which brings the bar to the right half.
const Direction kDirections[] = {{5, 0}, {6, 180}, {3, 270}, {4, 90}};

} // namespace

QChartCmColor::QChartCmColor(QWidget *parent) : QWidget(parent), ui(new Ui::QChartCmColor)
{
    ui->setupUi(this);
    m_pScene = new QGraphicsScene(this);
    ui->MainView->setScene(m_pScene);
    // The fill patterns are offered in a dialog over the main window only.
    if (g_dialogHost)
        initPatternCombo(ui->m_patterncmbox);
    // A new bar has pattern 0, whose second colour does not apply.
    ui->m_patterncmbox->setCurrentIndex(0);
    // Called by hand because setCurrentIndex sends no signal when the row was 0 already.
    // m_bCreated is still false, so this sets the enabled states without drawing.
    on_m_patterncmbox_currentIndexChanged(ui->m_patterncmbox->currentIndex());
    m_bCreated = true;
}

QChartCmColor::~QChartCmColor()
{
    // Deleted before the item it was made for: the scene is a child of this page and goes, with
    // its items, after this body.
    delete m_pModifier;
    delete ui;
}

void QChartCmColor::init(ChartItem *item)
{
    // Holds back the rebuilds that the setters and combo slots below would otherwise start with
    // half the values in place.
    m_bInit = false;
    if (item) {
        const ChartCommonPara &c = item->m_commonPara;
        setshowcolorbtnColor(ItemModifier::stringToColor(c.sShowColor));
        setbackgroudbtnColor(ItemModifier::stringToColor(c.sBackColor));
        setshapecolorbtnColor(ItemModifier::stringToColor(c.sShapeColor));
        ui->m_patterncmbox->setCurrentIndex(c.nPattern);
        m_ringPara = c.ring;
        // A code that names no direction leaves the list where it stands.
        for (int i = 0; i < 4; ++i)
            if (kDirections[i].code == c.nDirection)
                ui->direct_Combobox->setCurrentIndex(i);
        delete m_pModifier;
        m_pModifier = nullptr;
        m_pScene->clear();
        m_pScene->addItem(item);
        m_pBarItem = item;
        // Must precede reDrawBar, whose drawBar returns early without it. The rebuild clears the
        // scene and so deletes the item just added; the caller's pointer is dead on return.
        m_bInit = true;
        reDrawBar();
        return;
    }
    setbackgroudbtnColor(QColor(255, 255, 0));
    setshapecolorbtnColor(QColor(0, 0, 0));
    setshowcolorbtnColor(QColor(255, 0, 0));
    ChartRingPara r;
    r.ptRingPos = QPoint(0, 0);
    r.ptRingPos2 = QPoint(25, 25);
    r.sRingColor = QStringLiteral("255+0+0");
    r.sRingColor2 = QStringLiteral("255+255+255");
    r.nRingSpan = 180;
    r.nRingScaleStart = 90;
    r.nRingScaleSpan = 180;
    r.nRingMainScale = 4;
    m_ringPara = r;
    buildBar();
    m_bInit = true;
}

bool QChartCmColor::save(ChartCommonPara &r)
{
    r.sShowColor = colorText(buttonColor(ui->m_showcolorbtn));
    r.sBackColor = colorText(buttonColor(ui->m_backgroudcolorbtn));
    r.sShapeColor = colorText(buttonColor(ui->m_shapecolorbtn));
    r.nPattern = qint16(ui->m_patterncmbox->currentIndex());
    r.nShapeId = m_pBarItem ? m_pBarItem->data(ItemNameKey).toString().toInt() : 0;
    const int d = ui->direct_Combobox->currentIndex();
    // With no row chosen (-1) the record keeps the direction it came with.
    if (d >= 0 && d < 4)
        r.nDirection = kDirections[d].code;
    r.ring = m_ringPara;
    return true;
}

void QChartCmColor::buildBar()
{
    const QRectF r(0, 0, 100, 100);
    auto *item = new ChartItem();
    auto *frame = new QRectItem(r, nullptr);
    frame->setBackColor(buttonColor(ui->m_backgroudcolorbtn));
    frame->setLineType(0);
    frame->setPattern(1);
    frame->setZValue(1);
    frame->setName(QStringLiteral("mFramRect"));
    frame->setFlag(QGraphicsItem::ItemIsMovable, true);
    frame->setFlag(QGraphicsItem::ItemIsSelectable, false);
    item->addToGroup(frame);
    buildShowRect(item, r);
    // The modifier goes first, then clear() deletes the previous figure. Copies of the old
    // m_pBarItem pointer are invalid after that.
    m_pBarItem = item;
    delete m_pModifier;
    m_pModifier = nullptr;
    m_pScene->clear();
    m_pScene->addItem(item);
    const QRectF box = item->sceneBoundingRect();
    item->moveBy(-box.x(), -box.y());
    m_pModifier = new ItemModifier(item);
    m_pModifier->setWidth(100);
    m_pModifier->setHeight(100);
}

// Adds the bar above the frame (z 2 over 1). For the rectangle 0, 0, 100, 100 it covers 0, 50,
// 100, 50; other directions come from turning the whole figure in drawBar, not from another
// rectangle.
void QChartCmColor::buildShowRect(ChartItem *item, const QRectF &r)
{
    auto *bar = new QRectItem(QRectF(r.x(), r.y() + r.height() * 0.5, r.width(), r.height() * 0.5), nullptr);
    bar->setBackColor(buttonColor(ui->m_showcolorbtn));
    bar->setLineType(0);
    bar->setZValue(2);
    bar->setName(QStringLiteral("mShowRect"));
    bar->setPattern(ui->m_patterncmbox->currentIndex());
    bar->setFrontColor(buttonColor(ui->m_shapecolorbtn));
    bar->setFlag(QGraphicsItem::ItemIsSelectable, false);
    bar->setFlag(QGraphicsItem::ItemIsMovable, false);
    item->addToGroup(bar);
}

void QChartCmColor::drawBar(int index)
{
    if (!m_bInit || !m_pBarItem)
        return;
    // Done before the index check, so an index outside the table leaves the figure unturned.
    m_pBarItem->resetTransform();
    if (index < 0 || index >= 4)
        return;
    const QRectF b = m_pBarItem->boundingRect();
    const QPointF c(b.x() + b.width() * 0.5, b.y() + b.height() * 0.5);
    QTransform t;
    // These calls act on a point in reverse order: the centre goes to the origin, the turn
    // follows, then the way back. The figure turns on its spot, and as the frame is square a
    // quarter turn fills the same box.
    t.translate(c.x(), c.y());
    t.rotate(kDirections[index].degrees);
    t.translate(-c.x(), -c.y());
    m_pBarItem->setTransform(t);
    m_pBarItem->setPos(-b.x(), -b.y());
}

void QChartCmColor::reDrawBar()
{
    buildBar();
    drawBar(ui->direct_Combobox->currentIndex());
}

void QChartCmColor::setshowcolorbtnColor(const QColor &color)
{
    setButtonColor(ui->m_showcolorbtn, color);
    if (m_bInit)
        reDrawBar();
}

void QChartCmColor::setbackgroudbtnColor(const QColor &color)
{
    setButtonColor(ui->m_backgroudcolorbtn, color);
    if (m_bInit)
        reDrawBar();
}

void QChartCmColor::setshapecolorbtnColor(const QColor &color)
{
    setButtonColor(ui->m_shapecolorbtn, color);
    if (m_bInit)
        reDrawBar();
}

void QChartCmColor::on_m_showcolorbtn_clicked()
{
    QColor c;
    if (chooseColor(ui->m_showcolorbtn, &c))
        setshowcolorbtnColor(c);
}

void QChartCmColor::on_m_backgroudcolorbtn_clicked()
{
    QColor c;
    if (chooseColor(ui->m_backgroudcolorbtn, &c))
        setbackgroudbtnColor(c);
}

void QChartCmColor::on_m_shapecolorbtn_clicked()
{
    QColor c;
    if (chooseColor(ui->m_shapecolorbtn, &c))
        setshapecolorbtnColor(c);
}

void QChartCmColor::on_m_patterncmbox_currentIndexChanged(int index)
{
    ui->label_10->setEnabled(index != 0);
    ui->m_shapecolorbtn->setEnabled(index != 0);
    if (m_bCreated && m_bInit)
        reDrawBar();
}

void QChartCmColor::on_direct_Combobox_currentIndexChanged(int)
{
    // The combo already holds the new row when the signal arrives, and reDrawBar reads it from
    // there.
    if (m_bCreated && m_bInit)
        reDrawBar();
}


void QChartCmColor::drawCenterCircle(bool on, int size)
{
    // Kept for save, which writes m_ringPara to the record; the figure built here does not show
    // it.
    m_ringPara.bCenterCircle = on ? 1 : 0;
    m_ringPara.nCenterCircleSize = size;
    reDrawBar();
}

void QChartCmColor::setshowframebtnColor(const QColor &) {}
void QChartCmColor::setAlarmShowBtnColor(const QColor &) {}
void QChartCmColor::setAlarmShapeBtnColor(const QColor &) {}
void QChartCmColor::enablePointType(bool) {}
void QChartCmColor::on_m_framecolorbtn_clicked() {}
void QChartCmColor::on_m_Alarmshowcolorbtn_clicked() {}
void QChartCmColor::on_m_Alarmshapecolorbtn_clicked() {}
void QChartCmColor::on_m_AlarmckBox_clicked() {}
void QChartCmColor::on_m_AddressMin_EntryBtn_clicked() {}
void QChartCmColor::on_m_AddressMax_EntryBtn_clicked() {}
void QChartCmColor::on_m_AlarmcbBox_currentIndexChanged(int) {}
