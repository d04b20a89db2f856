#ifndef ITEMFIGUREBUILDER_H
#define ITEMFIGUREBUILDER_H

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QVector>

#include "channelpara.h"
#include "chartxypara.h"
#include "hischannelpara.h"

class QComboBox;
class QGraphicsItem;
class QGraphicsScene;
class QHistrendAttr;
class QItemGroup;
class QPixmap;
class QSimpleTextItem;
class QTrendAttr;
class QTrendDataGroupAttr;
class XYtrend;

// Assembles the named child parts of composite items: framed texts, tables, selection boxes,
// charts, meters, donuts and scales. A caller makes a builder, calls one build operation,
// takes the result and deletes the builder. Property lists are read by position; a list too
// short for the entries an operation reads gives an empty figure.
class ItemFigureBuilder
{
public:
    ItemFigureBuilder() {}

    // The combo box whose current index is the language the editor shows item texts in; by
    // default the main window's language selector, and language 0 without either.
    static void setLanguageSelector(QComboBox *selector);
    // The sample curves of the data group, X-Y curve and trend figures are random, seeded from
    // the clock once per figure; a fixed seed makes them repeatable.
    void setRandomSeed(unsigned seed);

    // A half-size rectangle at position 1..9 of frame (a 3 x 3 grid read row by row) with the
    // given margin; with keepFrame set or another position, the frame itself.
    static QRectF alignedRect(QGraphicsItem *item, int position, int margin, bool keepFrame, int unused,
                              const QRectF &frame);

    // Framed texts: "mFramRect", "mBackRect" and "mText".
    QItemGroup *createFrameTextGroup(QGraphicsScene *scene);
    QList<QGraphicsItem *> createFrameTextItems();
    // A label "Date<index>" centred below the point (x, y), one text height lower when `lower`.
    QSimpleTextItem *createDateText(int index, double x, double y, const QString &text, int pixelSize,
                                    const QColor &colour, bool lower);

    // The item's children in a new group, with a square picture (50 or 100 wide) in place of
    // the first picture, or without pictures when `picture` is null and `removePictures` set.
    QItemGroup *regroupWithPicture(QGraphicsItem *item, QPixmap *picture, bool large, bool removePictures);
    // The item's children in a new group, with `picture` as "mLibrary" inside "mBackRect".
    QItemGroup *regroupLibraryPicture(QGraphicsItem *item, QPixmap *picture, int position, int margin,
                                      bool keepSize, bool remove);

    // List figures 480 wide with a 25-unit title row and rows.
    QItemGroup *buildListTableFigure(const QStringList &properties);
    QItemGroup *buildTwoColumnTableFigure(const QStringList &properties);

    // The date (kind other than 1) or time (kind 1) at division i of n between start and end.
    static QString divisionTimeText(const QDateTime &start, const QDateTime &end, int n, int i, int code,
                                    int kind);

    // A list box (style 0) or a closed drop-down box (style 1).
    QItemGroup *buildSelectionFigure(const QStringList &properties);

    // Chart figures in a 400 x 250 frame, drawn from the item's own settings and added to it
    // as its children.
    QHistrendAttr *buildHisTrendFigure(QHistrendAttr *item);
    void buildDataGroupFigure(QTrendDataGroupAttr *item);
    void buildXYTrendFigure(XYtrend *item);
    void buildTrendFigure(QTrendAttr *item);

    // The text of one axis label: a value of the range (modes 1, 2, 4, and 3 with direction 1)
    // or a time offset (mode 3 with direction 0).
    static QString axisLabelText(double rangeStart, double rangeEnd, int divisions, int decimals, int totalDigits,
                                 int direction, int index, int mode);
    // Sizes the label to its text and hangs it below (orientation 0) or left of the anchor.
    static QSimpleTextItem *placeAxisText(QSimpleTextItem *text, int index, double x, double y,
                                          const QString &label, int pixelSize, const QColor &colour,
                                          int orientation);

    // Circular figures in a 100 x 100 frame, added to the scene (when one is given); the group
    // stays in m_group.
    QItemGroup *buildMeterFigure(QGraphicsScene *scene, int dialKind, int pointerType, int valueDirection,
                                 int mainCount, int subCount, double A, double B, int decimals, int pixelSize);
    QItemGroup *buildDonutFigure(QGraphicsScene *scene, int dialKind, int valueDirection, int mainCount,
                                 int subCount, double A, double B, int decimals, int pixelSize);
    void buildMeterPointer(int pointerType, int dialKind);
    void buildCircularScale(int dialKind, int valueDirection, int mainCount, int subCount, double A, double B,
                            int decimals, int pixelSize);
    // v rounded to a whole number of units of the last of `decimals` places, as text: 5 with
    // two places is 0.05; zero never has a minus sign.
    static QString scaleValueText(double v, int decimals);

    // A straight scale with a pointer, from a list of 16 properties.
    QItemGroup *buildLinearScaleFigure(const QStringList &properties);
    static QString scaleLabelText(int index, double A, double B, int mainCount, int valueDirection, int decimals);
    static int labelTextWidth(const QString &text, QSimpleTextItem *item, int pixelSize);
    static QSimpleTextItem *setupScaleLabel(QSimpleTextItem *item, int index, double x, double y,
                                            const QString &text, int pixelSize, const QColor &colour);

    QItemGroup *m_group = nullptr; // the figure under construction (meters, donuts, framed texts)

private:
    enum class ChartKind { HisTrend, DataGroup, XYTrend, Trend };
    struct ChartInput;
    void buildChart(QItemGroup *item, const ChartInput &in);
    void seedRandom();

    bool m_fixedSeed = false;
    unsigned m_seed = 0;
};

#endif
