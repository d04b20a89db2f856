/*
 * Passes changes of the page's widgets straight to the shape that target() returns and redraws the
 * preview. setUpPage() comes first and stores the widgets that the other methods use; then
 * fillFrom() or fillDefaults() gives them their values. Both leave m_bInit false, so the caller
 * sets it to true afterwards, or the pattern and line width lists would go on changing nothing.
 */
#include "filledpathpage.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPushButton>
#include <QSpinBox>

#include "dialogcombos.h"
#include "dialoghost.h"
#include "qroundedrect.h"
#include "shapedialogparts.h"

using namespace ShapeDialogParts;

FilledPathPage::~FilledPathPage()
{
    delete m_pPreviewItem;
}

void FilledPathPage::redraw()
{
    if (m_pPreviewItem)
        drawPreview(m_pScene, m_pPreviewItem);
}

void FilledPathPage::setUpPage(const Widgets &widgets)
{
    m_w = widgets;
    m_pScene = new QGraphicsScene(this);
    m_w.view->setScene(m_pScene);
    // Filling an empty combo box selects its first entry and so can call the slots below before a
    // shape exists.
    m_bInit = false;
    if (g_dialogHost)
        initPatternCombo(m_w.pattern);
    fillLineWidths(m_w.lineWidth);
    m_bInit = true;
}

void FilledPathPage::fillFrom(FilledPathItem *copy)
{
    m_bInit = false;
    // The transparency comes before the swatches: its slot may write one alpha into all the copy's
    // colours, and the buttons then show the result.
    m_w.alpha->setValue(copy->getAlpha());
    m_w.lineType->setCurrentIndex(copy->getLineType());
    // The list counts from 0 and widths from 1: width 3 selects entry 2, and the slot adds the 1
    // back.
    m_w.lineWidth->setCurrentIndex(copy->getLineWidth() - 1);
    setSwatch(m_w.line, copy->getLineColor());
    m_w.pattern->setCurrentIndex(copy->getPattern());
    setSwatch(m_w.back, copy->getBackColor());
    setSwatch(m_w.front, copy->getFrontColor());
    // Set after the widgets, so on a first fill the redraw() calls from their slots find null and
    // the preview is drawn once, complete.
    m_pPreviewItem = copy;
    redraw();
}

void FilledPathPage::fillDefaults(const QColor &line, const QColor &back, const QColor &front, bool selectEntries)
{
    m_bInit = false;
    setSwatch(m_w.line, line);
    setSwatch(m_w.back, back);
    setSwatch(m_w.front, front);
    if (selectEntries) {
        m_w.lineType->setCurrentIndex(1);
        m_w.lineWidth->setCurrentIndex(0);
    }
}

void FilledPathPage::on_m_FrontColorBtn_clicked()
{
    chooseColour(m_w.front, [this](const QColor &c) { SetFrontColor(c); });
}

void FilledPathPage::on_m_BackColorBtn_clicked()
{
    chooseColour(m_w.back, [this](const QColor &c) { SetBackColor(c); });
}

void FilledPathPage::on_m_LineColorBtn_clicked()
{
    chooseColour(m_w.line, [this](const QColor &c) { SetLineColor(c); });
}

void FilledPathPage::SetLineColor(const QColor &c)
{
    setSwatch(m_w.line, c);
    if (FilledPathItem *shape = target())
        shape->setLineColor(c);
    redraw();
}

void FilledPathPage::SetBackColor(const QColor &c)
{
    setSwatch(m_w.back, c);
    if (FilledPathItem *shape = target())
        shape->setBackColor(c);
    redraw();
}

void FilledPathPage::SetFrontColor(const QColor &c)
{
    setSwatch(m_w.front, c);
    if (FilledPathItem *shape = target())
        shape->setFrontColor(c);
    redraw();
}

void FilledPathPage::on_m_Pattern_currentIndexChanged(int index)
{
    FilledPathItem *shape = target();
    // The index is -1 when the list has no entry selected.
    if (m_bInit && shape && index >= 0)
        shape->setPattern(index);
    redraw();
}

void FilledPathPage::on_m_LineWidth_currentIndexChanged(int index)
{
    FilledPathItem *shape = target();
    if (m_bInit && shape && index >= 0)
        shape->setLineWidth(index + 1);
    redraw();
}

void FilledPathPage::on_m_LineType_currentIndexChanged(int index)
{
    // Acts also while the page fills itself: the copy then takes the entry shown.
    FilledPathItem *shape = target();
    if (shape && index >= 0)
        shape->setLineType(index);
    redraw();
}

void FilledPathPage::on_m_Alpha_valueChanged(int value)
{
    // Acts also while the page fills itself: the front colour's alpha shown goes to the back
    // and pen colours too.
    if (FilledPathItem *shape = target())
        shape->setAlpha(value);
    redraw();
}
