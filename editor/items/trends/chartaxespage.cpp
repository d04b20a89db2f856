/*
 * Backs the paired X and Y axis columns of a chart dialog page: it finds the form's widgets by
 * name, fills them from a record's values, shows or hides their rows and reads them back. Both
 * columns share the same code through an Axis struct, and the thin named slots only pick m_x or
 * m_y. bindAxisWidgets must run first, because the other axis methods use its pointers; then
 * showAxis fills a column, applyVisibility settles its rows and storeHead reads it. Colours are
 * kept nowhere but in the buttons' style sheets, written by showColour and parsed by shownColour.
 */
#include "chartaxespage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include "dialogcombos.h"
#include "colorbutton.h"

namespace {

void setShown(const QList<QWidget *> &widgets, bool shown)
{
    // Entries are dereferenced without a check, so no list passed here may hold a null pointer.
    for (QWidget *w : widgets)
        w->setVisible(shown);
}

// The label a form places beside a field.
QWidget *labelBeside(QWidget *page, const char *name)
{
    return page->findChild<QLabel *>(QLatin1String(name));
}

} // namespace

ChartAxesPage::ChartAxesPage(QWidget *parent) : QWidget(parent) {}

QString ChartAxesPage::trimmedNumber(double value)
{
    // Four decimals give a finite value a point, so zeros of the integer part survive: 100 becomes
    // "100.0000" and then "100", 2.5 ends as "2.5", and 0.00001 rounds to "0.0000" and ends as
    // "0".
    static const QRegularExpression trailing(QStringLiteral("((\\.){0,1}0+$)"));
    return QString::number(value, 'f', 4).remove(trailing);
}

QColor ChartAxesPage::shownColour(const QPushButton *button)
{
    const QString sheet = button->styleSheet();
    // The colour is the whole text after the first colon, as in "background:#ff0000". A sheet
    // without a colon, or with a semicolon after the colour, gives no valid name and reads as
    // black.
    const int at = sheet.indexOf(QLatin1Char(':'));
    const QColor colour(at >= 0 ? sheet.mid(at + 1).trimmed() : QString());
    return colour.isValid() ? QColor(colour.rgb()) : QColor(0, 0, 0);
}

void ChartAxesPage::showColour(QPushButton *button, const QColor &colour)
{
    // name() yields "#rrggbb", which drops any alpha. No semicolon may follow it, because
    // shownColour would take it as part of the name.
    button->setStyleSheet(QStringLiteral("background:%1").arg(colour.name()));
}

void ChartAxesPage::bindAxisWidgets(const QList<QWidget *> &xNumbers, const QList<QWidget *> &yNumbers)
{
    auto bind = [this](Axis &a, const char *p, const char *curve, const char *const labels[4]) {
        auto find = [this, p](const char *name) {
            return QLatin1String(p) + QLatin1Char('_') + QLatin1String(name);
        };
        a.ticks = findChild<QCheckBox *>(find("Show_Ticks"));
        // The grid box is named after the opposite axis: X_Show_Y_Axis in the X column,
        // Y_Show_X_Axis in the Y column.
        a.grid = findChild<QCheckBox *>(find(curve));
        a.marks = findChild<QCheckBox *>(find("If_Show_Marks"));
        a.axisColour = findChild<QPushButton *>(find("Axis_Color"));
        a.gridColour = findChild<QPushButton *>(find("Grid_Color"));
        a.major = findChild<QSpinBox *>(find("Major"));
        a.sub = findChild<QSpinBox *>(find("Sub"));
        a.fontSize = findChild<QComboBox *>(find("Font_Size"));
        a.min = findChild<QLineEdit *>(find("Min"));
        a.max = findChild<QLineEdit *>(find("Max"));
        a.totalDigits = findChild<QSpinBox *>(find("TotalDigits"));
        a.fractional = findChild<QSpinBox *>(find("Fractional"));
        a.axisColourRow = {labelBeside(this, labels[0]), a.axisColour};
        a.gridColourRow = {labelBeside(this, labels[1]), a.gridColour};
        // The marks box counts as one of the division rows, so it disappears with them when scale
        // and grid are both off.
        a.divisionRows = {labelBeside(this, labels[2]), a.major, labelBeside(this, labels[3]), a.sub, a.marks};
    };
    // Object names of the labels beside axis colour, grid colour, major and sub, in that order;
    // bind indexes them by position, and renaming one in the form breaks its lookup.
    static const char *const xLabels[4] = {"label", "label_2", "label_3", "label_4"};
    static const char *const yLabels[4] = {"label_6", "label_7", "label_8", "label_9"};
    bind(m_x, "X", "Show_Y_Axis", xLabels);
    bind(m_y, "Y", "Show_X_Axis", yLabels);
    m_x.numbers = xNumbers;
    m_y.numbers = yNumbers;
}

QList<QLineEdit *> ChartAxesPage::rangeEdits() const
{
    return {m_y.max, m_y.min, m_x.max, m_x.min};
}

void ChartAxesPage::showAxis(Axis &a, bool ticks, bool grid, const QColor &axisColour, const QColor &gridColour,
                             short major, short sub, bool marks, short fontSize, short totalDigits, short fractional)
{
    // setChecked does not emit clicked, so the visibility slots stay silent here and
    // applyVisibility has to follow once both boxes are set.
    a.ticks->setChecked(ticks);
    a.grid->setChecked(grid);
    showColour(a.axisColour, axisColour);
    showColour(a.gridColour, gridColour);
    a.major->setValue(major);
    a.sub->setValue(sub);
    a.marks->setChecked(marks);
    setShown(a.numbers, marks);
    // A size the list lacks selects no entry, and an OK then stores 0.
    a.fontSize->setCurrentIndex(a.fontSize->findText(QString::number(fontSize), Qt::MatchExactly));
    a.totalDigits->setValue(totalDigits);
    a.fractional->setValue(fractional);
}

void ChartAxesPage::applyVisibility()
{
    // Each call also looks at the other box of its column, so the order does not matter. With
    // ticks off and grid on, the ticks call hides only the axis colour, and the grid call shows
    // the grid colour, the divisions and, if marks is checked, the numbers.
    on_X_Show_Ticks_clicked(m_x.ticks->isChecked());
    on_X_Show_Y_Axis_clicked(m_x.grid->isChecked());
    on_Y_Show_X_Axis_clicked(m_y.grid->isChecked());
    on_Y_Show_Ticks_clicked(m_y.ticks->isChecked());
}

// The range texts and the two digit counts are not read here, so a caller has to store them
// itself.
void ChartAxesPage::storeHead(const Axis &a, bool &ticks, bool &grid, QColor &axisColour, QColor &gridColour,
                              short &major, short &sub, bool &marks, short &fontSize) const
{
    ticks = a.ticks->isChecked();
    grid = a.grid->isChecked();
    axisColour = shownColour(a.axisColour);
    gridColour = shownColour(a.gridColour);
    major = short(a.major->value());
    sub = short(a.sub->value());
    marks = a.marks->isChecked();
    fontSize = a.fontSize->currentIndex() < 0 ? short(0) : short(a.fontSize->currentText().toInt());
}

void ChartAxesPage::hideXRangeRows()
{
    // A label the form lacks is skipped, but the four fields below must have been found by
    // bindAxisWidgets.
    for (const char *name : {"label_15", "label_17", "label_16", "label_18"})
        if (QWidget *w = labelBeside(this, name))
            w->hide();
    m_x.min->hide();
    m_x.max->hide();
    m_x.totalDigits->hide();
    m_x.fractional->hide();
}

// --- Visibility rule -------------------------------------------------------------------------

void ChartAxesPage::ticksClicked(Axis &a, bool checked)
{
    // Divisions and numbers serve the scale and the grid alike, so they go only when both are off.
    // The grid colour row is left untouched while the grid box still decides it.
    if (checked) {
        setShown(a.axisColourRow, true);
        setShown(a.divisionRows, true);
        setShown(a.numbers, a.marks->isChecked());
    } else if (a.grid->isChecked()) {
        setShown(a.axisColourRow, false);
    } else {
        setShown(a.axisColourRow, false);
        setShown(a.gridColourRow, false);
        setShown(a.divisionRows, false);
        setShown(a.numbers, false);
    }
}

void ChartAxesPage::gridClicked(Axis &a, bool checked)
{
    // Mirror of ticksClicked: the axis colour row is left alone unless both boxes are off.
    if (checked) {
        setShown(a.gridColourRow, true);
        setShown(a.divisionRows, true);
        setShown(a.numbers, a.marks->isChecked());
    } else if (a.ticks->isChecked()) {
        setShown(a.gridColourRow, false);
    } else {
        setShown(a.axisColourRow, false);
        setShown(a.gridColourRow, false);
        setShown(a.divisionRows, false);
        setShown(a.numbers, false);
    }
}

// The slot names follow Qt's on_object_signal pattern, by which a form's setup connects them, so
// they must change together with the widget names.
void ChartAxesPage::on_X_Show_Ticks_clicked(bool checked)
{
    ticksClicked(m_x, checked);
}

void ChartAxesPage::on_X_Show_Y_Axis_clicked(bool checked)
{
    gridClicked(m_x, checked);
}

void ChartAxesPage::on_Y_Show_Ticks_clicked(bool checked)
{
    ticksClicked(m_y, checked);
}

void ChartAxesPage::on_Y_Show_X_Axis_clicked(bool checked)
{
    gridClicked(m_y, checked);
}

// Ticks and grid need no test here, because the marks box is itself hidden when both are off.
void ChartAxesPage::on_X_If_Show_Marks_clicked(bool checked)
{
    setShown(m_x.numbers, checked);
}

void ChartAxesPage::on_Y_If_Show_Marks_clicked(bool checked)
{
    setShown(m_y.numbers, checked);
}

// --- Colours ---------------------------------------------------------------------------------

bool ChartAxesPage::chooseColour(const QPushButton *button, QColor *chosen)
{
    return ColorButton::chooseColor(shownColour(button), chosen);
}

// The setter is a member pointer, so one routine serves the four colour buttons; a cancelled
// dialog leaves the button as it was.
void ChartAxesPage::pickColour(QPushButton *button, void (ChartAxesPage::*setter)(const QColor &))
{
    QColor chosen;
    if (chooseColour(button, &chosen))
        (this->*setter)(chosen);
}

void ChartAxesPage::on_X_Axis_Color_clicked()
{
    pickColour(m_x.axisColour, &ChartAxesPage::setXAxisColor);
}

void ChartAxesPage::on_X_Grid_Color_clicked()
{
    pickColour(m_x.gridColour, &ChartAxesPage::setXGridColor);
}

void ChartAxesPage::on_Y_Axis_Color_clicked()
{
    pickColour(m_y.axisColour, &ChartAxesPage::setYAxisColor);
}

void ChartAxesPage::on_Y_Grid_Color_clicked()
{
    pickColour(m_y.gridColour, &ChartAxesPage::setYGridColor);
}

// Only the button changes here; the record gets the colour when storeHead reads the button back.
void ChartAxesPage::setXAxisColor(const QColor &colour)
{
    showColour(m_x.axisColour, colour);
}

void ChartAxesPage::setXGridColor(const QColor &colour)
{
    showColour(m_x.gridColour, colour);
}

void ChartAxesPage::setYAxisColor(const QColor &colour)
{
    showColour(m_y.axisColour, colour);
}

void ChartAxesPage::setYGridColor(const QColor &colour)
{
    showColour(m_y.gridColour, colour);
}
