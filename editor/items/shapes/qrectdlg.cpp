/*
 * Edits a rectangle, ellipse or polygon through one set of controls with a live preview. A control
 * change runs its slot, which writes the value into the shape through withShape and then redraws
 * the preview. The shape itself is changed at once and rejecting the dialog undoes nothing, so the
 * caller has to pass a copy. OK writes all controls again and accepts. An item of another type
 * leaves the three shape pointers null, and the slots then write nothing.
 */
#include "qrectdlg.h"
#include "ui_qrectdlg.h"

#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QVBoxLayout>

#include "dialogcombos.h"
#include "dialoghost.h"
#include "itemtypeid.h"
#include "language.h"
#include "qelipseitem.h"
#include "qpolygonitem.h"
#include "qrectitem.h"
#include "shapedialogparts.h"

using namespace ShapeDialogParts;

namespace {

struct RectKind {
    int type;
    const char *chinese;
    const char *english;
    int helpTopic; // a twin with a security record shares the plain shape's topic
};

// A type the dialog is to edit needs a row here, and its class must also be one that initData
// casts to. The type number is compared exactly, so a derived class with its own number needs its
// own row.
const RectKind kRectKinds[] = {
    {RectBasicItemType, "矩形", "Rect", RectItemType},
    {ElipseBasicItemType, "圆/椭圆", "Circle/Ellipse", ElipseItemType},
    {PolygonBasicItemType, "多边形", "Polygon", PolygonItemType},
    {RectItemType, "矩形", "Rect", RectItemType},
    {ElipseItemType, "圆/椭圆", "Circle/Ellipse", ElipseItemType},
    {PolygonItemType, "多边形", "Polygon", PolygonItemType},
};

// Gives null both for a null item and for a type that is not in the table; callers test the result
// for both.
const RectKind *rectKind(const QGraphicsItem *item)
{
    if (!item)
        return nullptr;
    for (const RectKind &k : kRectKinds) {
        if (k.type == item->type())
            return &k;
    }
    return nullptr;
}

} // namespace

QRectDlg::QRectDlg(QGraphicsItem *item, QWidget *parent) : QDialog(parent), ui(new Ui::QRectDlg)
{
    // Also connects the on_..._ slots by name, so renaming a widget or such a slot breaks the link
    // without a compile error.
    ui->setupUi(this);
    if (g_dialogHost)
        initPatternCombo(ui->Pattern);
    setWindowColour(this);
    m_pButtonBox = makeButtonBox();
    connect(m_pButtonBox, &QDialogButtonBox::accepted, this, &QRectDlg::confyButton);
    connect(m_pButtonBox, &QDialogButtonBox::rejected, this, &QRectDlg::reject);
    connect(m_pButtonBox, &QDialogButtonBox::helpRequested, this, &QRectDlg::loadHelp);
    fillLineWidths(ui->Line_Width);
    ui->Line_Type->setCurrentIndex(1);
    m_pScene = new QGraphicsScene(this);
    ui->MainView->setScene(m_pScene);
    // Signals sent while the lists were being filled above are ignored; from here on the slots
    // act.
    m_bInitDone = true;
    m_pLayout = new QVBoxLayout;
    m_pLayout->addWidget(ui->tabWidget);
    m_pLayout->addWidget(m_pButtonBox);
    setLayout(m_pLayout);
    setFixedSize(600, 500);
    // Has to be set before initData, whose control changes already call preview, and preview draws
    // this item.
    m_pItem = item;
    // The handlers already act while the controls are filled: the copy takes the values shown
    // at once, so the first preview is what OK gives (the alpha over the outline too).
    initData(item);
}

QRectDlg::~QRectDlg()
{
    // The Ui object is not a QObject, so no parent frees it. The widgets it points to belong to
    // the dialog.
    delete ui;
}

// Calls f with the shape's concrete class, so a generic lambda can use setters that the three
// classes share by name only. Returns false, without calling f, when no shape is being edited; the
// slots use that to skip the preview.
template <class F>
bool QRectDlg::withShape(F f)
{
    if (m_pRect)
        f(m_pRect);
    else if (m_pElipse)
        f(m_pElipse);
    else if (m_pPolygon)
        f(m_pPolygon);
    else
        return false;
    return true;
}

void QRectDlg::initData(QGraphicsItem *item)
{
    setDialogFlags(this);
    const RectKind *kind = rectKind(item);
    if (!kind) {
        ui->tabWidget->setTabText(0, QStringLiteral("error"));
        return;
    }
    const QString title = pickText(kind->chinese, kind->english);
    ui->tabWidget->setTabText(0, title);
    setWindowTitle(title);
    // The pointers must be set before the controls are filled, because the slots reach the shape
    // through them.
    m_pRect = dynamic_cast<QRectItem *>(item);
    m_pElipse = dynamic_cast<QElipseItem *>(item);
    m_pPolygon = dynamic_cast<QPolygonItem *>(item);
    // A control whose value changes here runs its slot and writes the value back; one that already
    // shows the value sends no signal. The width list counts from 0, so width 3 selects index 2,
    // and the slot turns that back into 3.
    withShape([this](auto *shape) {
        ui->Alpha->setValue(shape->getAlpha());
        ui->Line_Type->setCurrentIndex(shape->getLineType());
        ui->Line_Width->setCurrentIndex(shape->getLineWidth() - 1);
        setSwatch(ui->Line_Color, shape->getLineColor());
        ui->Pattern->setCurrentIndex(shape->getPattern());
        setSwatch(ui->Back_Color, shape->getBackColor());
        setSwatch(ui->Fore_Color, shape->getFrontColor());
    });
    preview();
}

void QRectDlg::preview()
{
    if (editsShape())
        m_pPreviewItem = drawPreview(m_pScene, m_pItem);
}

// The six drawing slots do the same thing, since preview works from m_pItem whatever its kind.
void QRectDlg::DrawRect() { preview(); }
void QRectDlg::DrawElipse() { preview(); }
void QRectDlg::DrawPolygon() { preview(); }
void QRectDlg::DrawRect_Addmark() { preview(); }
void QRectDlg::DrawElipse_Addmark() { preview(); }
void QRectDlg::DrawPolygon_Addmark() { preview(); }

void QRectDlg::on_Line_Type_currentIndexChanged(int index)
{
    // A combo box reports -1 when nothing is selected, and that must not reach the shape.
    if (m_bInitDone && index >= 0 && withShape([index](auto *shape) { shape->setLineType(index); }))
        preview();
}

void QRectDlg::on_Line_Width_currentIndexChanged(int index)
{
    if (m_bInitDone && index >= 0 && withShape([index](auto *shape) { shape->setLineWidth(index + 1); }))
        preview();
}

void QRectDlg::on_Pattern_currentIndexChanged(int index)
{
    if (m_bInitDone && index >= 0 && withShape([index](auto *shape) { shape->setPattern(index); }))
        preview();
}

void QRectDlg::on_Alpha_valueChanged(int value)
{
    if (m_bInitDone && withShape([value](auto *shape) { shape->setAlpha(value); }))
        preview();
}

void QRectDlg::setCurrentLineColor(const QColor &c)
{
    if (!m_bInitDone || !editsShape())
        return;
    // The swatch is set first and the shape then takes its colour from it, so a live change and OK
    // write the same value. The two fill colours work the same way.
    setSwatch(ui->Line_Color, c);
    if (withShape([this](auto *shape) { shape->setLineColor(swatchColour(ui->Line_Color)); }))
        preview();
}

void QRectDlg::setCurrentBKColor(const QColor &c)
{
    if (!m_bInitDone || !editsShape())
        return;
    setSwatch(ui->Back_Color, c);
    if (withShape([this](auto *shape) { shape->setBackColor(swatchColour(ui->Back_Color)); }))
        preview();
}

void QRectDlg::setCurrentFrontColor(const QColor &c)
{
    if (!m_bInitDone || !editsShape())
        return;
    setSwatch(ui->Fore_Color, c);
    if (withShape([this](auto *shape) { shape->setFrontColor(swatchColour(ui->Fore_Color)); }))
        preview();
}

void QRectDlg::on_Line_Color_clicked()
{
    if (editsShape())
        chooseColour(ui->Line_Color, [this](const QColor &c) { setCurrentLineColor(c); });
}

void QRectDlg::on_Back_Color_clicked()
{
    if (editsShape())
        chooseColour(ui->Back_Color, [this](const QColor &c) { setCurrentBKColor(c); });
}

void QRectDlg::on_Fore_Color_clicked()
{
    if (editsShape())
        chooseColour(ui->Fore_Color, [this](const QColor &c) { setCurrentFrontColor(c); });
}

void QRectDlg::loadHelp()
{
    const RectKind *kind = rectKind(m_pItem);
    // Without a known shape or a host the help button does nothing.
    if (kind && g_dialogHost)
        g_dialogHost->loadHelp(kind->helpTopic);
}

void QRectDlg::confyButton()
{
    withShape([this](auto *shape) {
        shape->setLineType(ui->Line_Type->currentIndex());
        shape->setLineWidth(ui->Line_Width->currentIndex() + 1);
        shape->setLineColor(swatchColour(ui->Line_Color));
        shape->setPattern(ui->Pattern->currentIndex());
        shape->setBackColor(swatchColour(ui->Back_Color));
        shape->setFrontColor(swatchColour(ui->Fore_Color));
        // Must stay last. The colour setters bring the alpha of the swatch colours with them: with
        // the control at 128 and opaque swatches, a polygon's fills would stay at 255 if this came
        // earlier.
        shape->setAlpha(ui->Alpha->value());
    });
    // Closes the dialog as accepted even when there was no shape to write to.
    accept();
}
