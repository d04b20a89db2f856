#ifndef CHARTAXESPAGE_H
#define CHARTAXESPAGE_H

#include <QWidget>

#include "chartxypara.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// What the axis pages of the chart dialogs share: the two columns of the same named widgets
// (X_Show_Ticks, Y_Major, ...), the rule that shows a column's rows by its scale, grid and
// marks boxes, the colour buttons and the reading and writing of the common axis fields. The
// form is the subclass's; it calls bindAxisWidgets() once the form is set up.
class ChartAxesPage : public QWidget
{
    Q_OBJECT

public:
    explicit ChartAxesPage(QWidget *parent = nullptr);

    // Range texts: fixed notation with 4 decimals, then trailing zeros and a bare point go.
    static QString trimmedNumber(double value);
    // The colour a colour button shows as its background, opaque.
    static QColor shownColour(const QPushButton *button);
    static void showColour(QPushButton *button, const QColor &colour);
    // Runs the colour dialog on the colour the button shows; true, with the colour in *chosen,
    // when the user accepted one.
    static bool chooseColour(const QPushButton *button, QColor *chosen);

public slots:
    void on_Y_Grid_Color_clicked();
    void on_Y_Axis_Color_clicked();
    void on_X_Grid_Color_clicked();
    void on_X_Axis_Color_clicked();
    void on_Y_If_Show_Marks_clicked(bool checked);
    void on_Y_Show_X_Axis_clicked(bool checked);
    void on_Y_Show_Ticks_clicked(bool checked);
    void on_X_If_Show_Marks_clicked(bool checked);
    void on_X_Show_Y_Axis_clicked(bool checked);
    void on_X_Show_Ticks_clicked(bool checked);
    void setXAxisColor(const QColor &colour);
    void setXGridColor(const QColor &colour);
    void setYAxisColor(const QColor &colour);
    void setYGridColor(const QColor &colour);

protected:
    struct Axis {
        QCheckBox *ticks = nullptr;
        QCheckBox *grid = nullptr;
        QCheckBox *marks = nullptr;
        QPushButton *axisColour = nullptr;
        QPushButton *gridColour = nullptr;
        QSpinBox *major = nullptr;
        QSpinBox *sub = nullptr;
        QComboBox *fontSize = nullptr;
        QLineEdit *min = nullptr;
        QLineEdit *max = nullptr;
        QSpinBox *totalDigits = nullptr;
        QSpinBox *fractional = nullptr;
        QList<QWidget *> axisColourRow, gridColourRow, divisionRows;
        QList<QWidget *> numbers; // shown with the marks box
    };

    // Finds the widgets of both columns; `xNumbers` and `yNumbers` are what the marks boxes show.
    void bindAxisWidgets(const QList<QWidget *> &xNumbers, const QList<QWidget *> &yNumbers);
    // The four range edits, Y first.
    QList<QLineEdit *> rangeEdits() const;
    // The X-Y rows of the record as the pages show them, leaving the range texts alone.
    void showAxis(Axis &axis, bool ticks, bool grid, const QColor &axisColour, const QColor &gridColour, short major,
                  short sub, bool marks, short fontSize, short totalDigits, short fractional);
    // Runs the visibility rule of both columns on the present check states.
    void applyVisibility();
    // Stores the flags, colours, divisions and font size of a column.
    void storeHead(const Axis &axis, bool &ticks, bool &grid, QColor &axisColour, QColor &gridColour, short &major,
                   short &sub, bool &marks, short &fontSize) const;
    void hideXRangeRows();

    Axis m_x;
    Axis m_y;

private:
    void ticksClicked(Axis &axis, bool checked);
    void gridClicked(Axis &axis, bool checked);
    void pickColour(QPushButton *button, void (ChartAxesPage::*setter)(const QColor &));
};

#endif
