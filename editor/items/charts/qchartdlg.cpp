/*
 * Edits a chart as one of three kinds: bar graph, meter or ring. The pages of all kinds live as
 * long as the dialog; showKind decides which are tabs and whose scene is the preview. init gives a
 * clone of the chart to the pages of its kind and defaults to the others, so the user can switch
 * kinds. The meter's two pages are joined by the slots near the end, which copy settings across
 * and redraw. OK saves the current kind's pages into a record, puts it on that kind's preview item
 * and leaves that item in m_pItem.
 */
#include "qchartdlg.h"

#include <QGraphicsScene>

#include "chartitem.h"
#include "dialoghost.h"
#include "donutdlg.h"
#include "itemkind.h"
#include "language.h"
#include "qchartcmcolor.h"
#include "qchartcommon.h"
#include "qchartmecolor.h"
#include "qchartmeter.h"
#include "securitywidget.h"
#include "ui_qchartdlg.h"

namespace {

// The four angles of the meter figure by meter shape; other shapes keep theirs.
void applyShapeAngles(MeterPara &p)
{
    struct Angles {
        int circleStart, circleSpan, scaleStart, scaleSpan;
    };
    // Shape 3 shows how the two conventions meet: the dial starts at 315, lower right, and runs
    // 270 degrees over the top to the lower left; the scale starts at its own 315, which is that
    // lower left, and runs to the lower right. Shapes 1 and 2 are full dials with the scale
    // starting at 12 and at 6 o'clock.
    static const Angles shapes[] = {{0, 180, 0, 180}, {0, 360, 90, 360}, {0, 360, 270, 360}, {315, 270, 315, 270}};
    if (p.nShape < 0 || p.nShape > 3)
        return;
    const Angles &a = shapes[p.nShape];
    p.nCircleStart = a.circleStart;
    p.nCircleSpan = a.circleSpan;
    p.nScaleStart = a.scaleStart;
    p.nScaleSpan = a.scaleSpan;
}

// The 32-bit data types read two words at every address of the record.
template <typename Record>
void setAddressLengths(Record &r)
{
    if (ChartItem::wordLength(r.nDataType) != 2)
        return;
    for (PlcAddr *a : {&r.addrMonitor, &r.addrSourceMax, &r.addrSourceMin, &r.addrAlarmMin, &r.addrAlarmMax})
        a->nLength = 2;
}

} // namespace

QChartDlg::QChartDlg(QGraphicsItem *item, QWidget *parent) : QDialog(parent), ui(new Ui::QChartDlg)
{
    ui->setupUi(this);
    setFixedSize(size());
    // Made without a parent: a page gets one when it first becomes a tab, and removeTab does not
    // delete it, so the destructor deletes the pages by hand.
    m_pCommonPage = new QChartCommon();
    m_pBarPage = new QChartCmColor();
    m_pDonutPage = new DonutDlg();
    m_pMeterPage = new QChartMeter();
    m_pMeterColorPage = new QChartMeColor();
    m_pSecurityPage = new SecurityWidget();
    // A chart takes no touch input.
    m_pSecurityPage->setTouchEnabled(false);
    m_pSecurityPage->setTouchPartVisible(false);
    // Inside a tab the ring page is a page, not a window of its own.
    m_pDonutPage->setWindowFlags(Qt::Widget);

    ui->tabWidget->addTab(m_pCommonPage, pickText(tr("基本"), tr("BasicSet")));
    ui->tabWidget->addTab(m_pBarPage, pickText(tr("外形"), tr("Shape")));
    ui->tabWidget->addTab(m_pSecurityPage, pickText(tr("权限设置"), tr("permissionSet")));

    connect(m_pDonutPage, &DonutDlg::meterclick, this, &QChartDlg::reload_tabwidget);
    connect(m_pDonutPage, &DonutDlg::commonclick, this, &QChartDlg::reload_common);
    connect(m_pCommonPage, &QChartCommon::donutclick, this, &QChartDlg::reload_Donut);
    connect(m_pCommonPage, &QChartCommon::meterclick, this, &QChartDlg::reload_tabwidget);
    connect(m_pMeterPage, &QChartMeter::donutclick, this, &QChartDlg::reload_Donut);
    connect(m_pMeterPage, &QChartMeter::commonclick, this, &QChartDlg::reload_common);
    connect(m_pMeterColorPage, &QChartMeColor::SetMeterPointColor, this, &QChartDlg::setMeterPointColor);
    connect(m_pMeterColorPage, &QChartMeColor::SetMeterBackColor, this, &QChartDlg::setMeterBackColor);
    connect(m_pMeterColorPage, &QChartMeColor::reDrawMeter, this, &QChartDlg::reDrawMeter);
    connect(m_pMeterColorPage, &QChartMeColor::scalechange, this, &QChartDlg::setMeterScaleColor);
    connect(m_pCommonPage, &QChartCommon::setRange, m_pBarPage, &QChartCmColor::setdataRange);
    connect(m_pCommonPage, &QChartCommon::reDrawBar, m_pBarPage, &QChartCmColor::reDrawBar);
    connect(m_pMeterPage, &QChartMeter::setRange, m_pMeterColorPage, &QChartMeColor::setdataRange);
    // The pages' other signals, connected though none of them is ever emitted.
    connect(m_pMeterPage, &QChartMeter::onGetShowValue, m_pMeterColorPage, &QChartMeColor::onGetShowValue);
    connect(m_pCommonPage, &QChartCommon::directionchange, this, &QChartDlg::change_direction);
    connect(m_pCommonPage, &QChartCommon::setCommonShapeType, this, &QChartDlg::setCommonShapeType);
    connect(m_pCommonPage, &QChartCommon::drawCenterCircle, m_pBarPage, &QChartCmColor::drawCenterCircle);
    connect(m_pBarPage, &QChartCmColor::onSetPoint, m_pCommonPage, &QChartCommon::onSetPoint);
    connect(m_pBarPage, &QChartCmColor::onGetDirection, m_pCommonPage, &QChartCommon::onGetDirection);
    connect(m_pBarPage, &QChartCmColor::onGetPointType, m_pCommonPage, &QChartCommon::onGetPointType);
    connect(m_pBarPage, &QChartCmColor::onGetStartAngle, m_pCommonPage, &QChartCommon::onGetStartAngle);
    connect(m_pBarPage, &QChartCmColor::onGetCircleAlpha, m_pCommonPage, &QChartCommon::onGetCircleAlpha);
    connect(m_pBarPage, &QChartCmColor::onGetShowFrame, m_pCommonPage, &QChartCommon::onGetShowFrame);
    connect(m_pMeterPage, &QChartMeter::onGetPointType, m_pMeterColorPage, &QChartMeColor::onGetPointType);
    connect(m_pBarPage, &QChartCmColor::onGetdataRange, m_pCommonPage, &QChartCommon::onGetdataRange);
    connect(m_pBarPage, &QChartCmColor::onGetroleCheck, m_pCommonPage, &QChartCommon::onGetroleCheck);
    connect(m_pCommonPage, &QChartCommon::enablePointType, m_pBarPage, &QChartCmColor::enablePointType);

    ui->MainView->setScene(m_pBarPage->m_pScene);
    connect(ui->m_cancelBtn, &QPushButton::clicked, this, &QChartDlg::cancelButton);
    connect(ui->m_helpBtn, &QPushButton::clicked, this, &QChartDlg::loadHelp);
    connect(ui->m_okBtn, &QPushButton::clicked, this, &QChartDlg::confyButton);
    // init does not call showKind for a null item or an unknown type, so this value and the tabs
    // added above then stand until the user picks a kind.
    m_nCurKind = 0;

    auto *chart = dynamic_cast<ChartItem *>(item);
    // Working on a clone leaves the chart itself alone on Cancel. An item that is no chart, or
    // none, starts a new chart.
    ChartItem *copy = chart ? static_cast<ChartItem *>(chart->Clone()) : nullptr;
    // The bar page takes its copy over (and replaces it at once); the other pages only read theirs.
    const bool takenOver = copy && copy->m_nChartType == ChartItem::BarGraph;
    // takenOver is worked out before this call, because for a bar graph the clone is deleted
    // during it, when the scene is cleared; reading the clone afterwards would touch freed memory.
    init(copy);
    if (!takenOver)
        delete copy;
    // Return is OK wherever the focus stands: without a default of its own the dialog would
    // make the push button after the focused OK its default (Cancel), and Return after any
    // choice would drop what the user set.
    ui->m_okBtn->setDefault(true);
    ui->m_okBtn->setFocus();
}

QChartDlg::~QChartDlg()
{
    delete m_pCommonPage;
    delete m_pBarPage;
    delete m_pMeterPage;
    delete m_pMeterColorPage;
    delete m_pDonutPage;
    delete m_pSecurityPage;
    delete ui;
}

void QChartDlg::init(ChartItem *item)
{
    if (!item) {
        m_pCommonPage->init(nullptr);
        m_pBarPage->init(nullptr);
        m_pMeterPage->init(nullptr);
        m_pMeterColorPage->init(nullptr);
        m_pSecurityPage->init(nullptr);
        m_pDonutPage->initData(nullptr);
        return;
    }
    // OK writes only the fields its pages own: the rest stays as the chart holds it. Taken
    // first, as the bar page takes the item over and replaces it.
    m_commonRecord = item->m_commonPara;
    m_meterRecord = item->m_meterPara;
    m_donutRecord = item->m_donutPara;
    m_pSecurityPage->setSecurityData(item->m_security);
    switch (item->m_nChartType) {
    case ChartItem::Meter:
        m_pMeterPage->init(item);
        m_pMeterColorPage->init(item);
        reload_tabwidget();
        m_pCommonPage->init(nullptr);
        m_pBarPage->init(nullptr);
        m_pDonutPage->initData(nullptr);
        break;
    case ChartItem::Ring:
        m_pDonutPage->initData(item);
        reload_Donut();
        m_pCommonPage->init(nullptr);
        m_pBarPage->init(nullptr);
        m_pMeterPage->init(nullptr);
        m_pMeterColorPage->init(nullptr);
        break;
    case ChartItem::BarGraph:
        // The common page must read the item first: the bar page's init deletes it.
        m_pCommonPage->init(item);
        m_pBarPage->init(item);
        reload_common();
        m_pMeterPage->init(nullptr);
        m_pMeterColorPage->init(nullptr);
        m_pDonutPage->initData(nullptr);
        break;
    default:
        // A chart of no known type is edited as a new bar graph would be.
        m_pCommonPage->init(nullptr);
        m_pBarPage->init(nullptr);
        m_pMeterPage->init(nullptr);
        m_pMeterColorPage->init(nullptr);
        m_pDonutPage->initData(nullptr);
        break;
    }
}

void QChartDlg::showKind(int kind)
{
    if (!ui->tabWidget)
        return;
    m_nCurKind = kind;
    // removeTab just detaches a page, so its entries survive a switch of kind and back.
    while (ui->tabWidget->count() > 0)
        ui->tabWidget->removeTab(0);
    const QString basic = pickText(tr("基本"), tr("BasicSet"));
    const QString shape = pickText(tr("外形"), tr("Shape"));
    QGraphicsScene *preview = nullptr;
    if (kind == ChartItem::BarGraph) {
        m_pCommonPage->checkCommonButton();
        ui->tabWidget->addTab(m_pCommonPage, basic);
        ui->tabWidget->addTab(m_pBarPage, shape);
        preview = m_pBarPage->m_pScene;
    } else if (kind == ChartItem::Meter) {
        m_pMeterPage->checkMeterButton();
        ui->tabWidget->addTab(m_pMeterPage, basic);
        ui->tabWidget->addTab(m_pMeterColorPage, shape);
        preview = m_pMeterPage->m_pScene;
    } else {
        // A value other than the two above is shown as a ring, and confyButton splits the kinds
        // the same way.
        m_pDonutPage->selectDonutKind();
        ui->tabWidget->addTab(m_pDonutPage, basic);
        preview = m_pDonutPage->m_pScene;
    }
    ui->tabWidget->addTab(m_pSecurityPage, pickText(tr("权限设置"), tr("permissionSet")));
    m_pSecurityPage->setTouchPartVisible(false);
    ui->MainView->setScene(preview);
}

void QChartDlg::reload_common()
{
    showKind(ChartItem::BarGraph);
}

void QChartDlg::reload_tabwidget()
{
    showKind(ChartItem::Meter);
}

void QChartDlg::reload_Donut()
{
    showKind(ChartItem::Ring);
}

void QChartDlg::confyButton()
{
    // A check that fails here or below returns before accept(), so the dialog stays open with the
    // entries in place.
    if (!m_pSecurityPage->save())
        return;
    ChartItem *p = nullptr;
    if (m_nCurKind == ChartItem::Meter) {
        p = m_pMeterPage->m_pMeterItem;
        // Both pages write into one record, which init filled from the chart, so fields that
        // neither page owns keep their values. The tests stop at the first refusal; a record half
        // written by then is not put on the item, and the next OK saves into it again.
        if (!p || !m_pMeterPage->save(&m_meterRecord) || !m_pMeterColorPage->save(&m_meterRecord))
            return;
        setAddressLengths(m_meterRecord);
        p->m_nChartType = ChartItem::Meter;
        p->setMeterPara(m_meterRecord);
    } else if (m_nCurKind == ChartItem::BarGraph) {
        p = m_pBarPage->m_pBarItem;
        if (!p || !m_pCommonPage->save(m_commonRecord) || !m_pBarPage->save(m_commonRecord))
            return;
        // Must follow the saves, which store the data type read here and replace the monitor
        // address, and with it a length set earlier.
        setAddressLengths(m_commonRecord);
        p->m_nChartType = ChartItem::BarGraph;
        p->setCommonPara(m_commonRecord);
    } else {
        p = m_pDonutPage->previewItem();
        if (!p || !m_pDonutPage->saveData(m_donutRecord))
            return;
        p->m_nChartType = ChartItem::Ring;
        p->setDonutPara(m_donutRecord);
    }
    // The result is the preview item itself, not a copy. A bar graph's item still lies in its
    // page's scene and is destroyed with it, so the caller must take it out before the dialog
    // goes.
    m_pItem = p;
    m_pItem->setSecurity(m_pSecurityPage->m_security);
    accept();
}

void QChartDlg::cancelButton()
{
    reject();
}

void QChartDlg::loadHelp()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_CHART);
}

// Carries the meter's colours and scale settings from the look page to the settings the preview is
// drawn from. Shape, name, pointer type and font size are not among them; the slots that need
// those copy them on their own.
void QChartDlg::copyMeterColours()
{
    MeterPara &p = m_pMeterPage->m_meterPara;
    const QChartMeColor *c = m_pMeterColorPage;
    p.sPointerColor = c->m_sPointerColor;
    p.nMainScale = c->getMainScale();
    p.nSubScale = c->getSubScale();
    p.sScaleColor = c->getScaleColor();
    p.sBackColor = c->m_sBackColor;
    p.bShowScaleValue = c->isShowScale();
}

void QChartDlg::setMeterBackColor()
{
    // Just the background travels here; the other settings stay as the last copy left them.
    m_pMeterPage->m_meterPara.sBackColor = m_pMeterColorPage->m_sBackColor;
    m_pMeterPage->drawMeter();
}

void QChartDlg::setMeterPointColor()
{
    copyMeterColours();
    m_pMeterPage->drawMeter();
}

void QChartDlg::setMeterScaleColor()
{
    copyMeterColours();
    m_pMeterPage->m_meterPara.nPointerType = m_pMeterColorPage->m_nPointerType;
    // The font size is a field of the meter page, beside the figure's settings and not in them.
    m_pMeterPage->m_nFontSize = qint16(m_pMeterColorPage->m_nFontSize);
    m_pMeterPage->drawMeter();
}

void QChartDlg::reDrawMeter()
{
    // Background colour, scale visibility and pointer type are not copied here and keep their last
    // values.
    MeterPara &p = m_pMeterPage->m_meterPara;
    const QChartMeColor *c = m_pMeterColorPage;
    p.nShape = c->m_nShape;
    p.sName = c->getName();
    p.sScaleColor = c->getScaleColor();
    p.nMainScale = c->getMainScale();
    p.nSubScale = c->getSubScale();
    p.sPointerColor = c->m_sPointerColor;
    // Reads the nShape set above, so it must come after it and before drawMeter. Going from shape
    // 0 to 1, for example, changes the dial's span from 180 to 360 and the scale's start from 0 to
    // 90.
    applyShapeAngles(p);
    m_pMeterPage->drawMeter();
}

void QChartDlg::setCommonScaleColor() {}

void QChartDlg::setCommonShapeType() {}

// Nothing is left to do here: the bar page redraws itself when its direction combo changes.
void QChartDlg::change_direction() {}
