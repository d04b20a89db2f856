/*
 * Compares the figures that ItemFigureBuilder makes from flat string lists, and its date and time
 * labels, with known geometry, colours, names and flags. The helpers start from a blank list and
 * fill in the indexes a test depends on; the builder turns the list into a group, whose parts are
 * then looked up by name. A list that is too short or a style that is not known still gives a
 * group, but one without children. The language selector is shared static state, so the fixture
 * sets it before a test and clears it afterwards.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <memory>

#include "figuretest.h"
#include "itemfigurebuilder.h"
#include "qfoldlineitem.h"
#include "qitemgroup.h"
#include "qlineitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"

using namespace FigureTest;

namespace {

// The length matters as much as the contents, because the builders reject lists that end too
// early. Entries left blank act as unset values, for example a blank row count gives no rows.
QStringList blankList(int size)
{
    QStringList list;
    for (int k = 0; k < size; ++k)
        list << QString();
    return list;
}

// The one-column list: frame colours, title colours, rows and one (size, family, title)
// triple per language from entry 35 on.
QStringList listTable(int rows, int languages = 2)
{
    // Two languages make 35 + 6 = 41 entries, one language 38.
    QStringList list = blankList(35 + 3 * languages);
    list[20] = "200+200+200";
    list[21] = "10+20+30";
    list[25] = "0+0+128";
    list[26] = "255+255+0";
    list[27] = QString::number(rows);
    for (int l = 0; l < languages; ++l) {
        // The values differ by language so that a test can tell which triple was used: l = 1
        // writes 13, "Family1" and "Title1" to entries 38 to 40.
        list[35 + 3 * l] = QString::number(12 + l);
        list[36 + 3 * l] = QStringLiteral("Family%1").arg(l);
        list[37 + 3 * l] = QStringLiteral("Title%1").arg(l);
    }
    return list;
}

// The colour entries use different greys, so a mixed-up index shows in the result: 2 belongs to
// the frame line, 3 to the column line, 4 to the back of the title row and 5 to its text. Entry 43
// is the last one needed, so 44 is the smallest length that works.
QStringList twoColumnTable(int rows, bool first, bool second, bool columnLine, bool rowLines)
{
    QStringList list = blankList(44);
    list[21] = "1+1+1";
    list[22] = "2+2+2";
    list[23] = "3+3+3";
    list[24] = "4+4+4";
    list[25] = "5+5+5";
    list[27] = columnLine ? "1" : "0";
    list[28] = rowLines ? "1" : "0";
    list[31] = first ? "1" : "0";
    list[32] = second ? "1" : "0";
    list[33] = QString::number(rows);
    list[40] = "14";
    list[41] = "Sans";
    list[42] = "Time";
    list[43] = "Message";
    return list;
}

// The cast is unchecked: the item has to be a path item, as the line and fold line parts are, and
// its path must not be empty, because element 0 is read without a test.
QPointF lineStart(const QGraphicsItem *item)
{
    const QPainterPath path = static_cast<const QGraphicsPathItem *>(item)->path();
    return QPointF(path.elementAt(0).x, path.elementAt(0).y);
}

// Reads the last path element, so for a line with bends this is the far end and not the first
// corner.
QPointF lineEnd(const QGraphicsItem *item)
{
    const QPainterPath path = static_cast<const QGraphicsPathItem *>(item)->path();
    return QPointF(path.elementAt(path.elementCount() - 1).x, path.elementAt(path.elementCount() - 1).y);
}

// Gives each test a fresh combo box with two languages and registers it with the builder. As a
// widget, the box needs a running QApplication.
class LanguageSelector : public ::testing::Test
{
protected:
    void SetUp() override
    {
        combo.addItems({"Chinese", "English"});
        ItemFigureBuilder::setLanguageSelector(&combo);
    }
    // The builder holds a static pointer to the combo box, which dies with the fixture. Clearing
    // it here, before that happens, keeps later tests from reading a dead widget.
    void TearDown() override { ItemFigureBuilder::setLanguageSelector(nullptr); }

    QComboBox combo;
};

} // namespace

TEST(FrameText, GroupOfFrameBackAndText)
{
    ItemFigureBuilder builder;
    std::unique_ptr<QItemGroup> loose(builder.createFrameTextGroup(nullptr));
    // m_group points to the group last made by createFrameTextGroup without owning it; here the
    // unique_ptr does.
    EXPECT_EQ(builder.m_group, loose.get());
    EXPECT_EQ(loose->scene(), nullptr);
    EXPECT_EQ(childNames(loose.get()), QStringList({"mFramRect", "mBackRect", "mText"}));
    EXPECT_FALSE(loose->flags() & (QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable));
    for (QGraphicsItem *part : loose->childItems())
        EXPECT_FALSE(part->flags() & QGraphicsItem::ItemIsSelectable);
    auto *back = child<QRectItem>(loose.get(), "mBackRect");
    // The back is inset by 4 on every side of the 100 by 100 frame: 100 - 2 * 4 = 92.
    EXPECT_EQ(back->rect(), QRectF(4, 4, 92, 92));
    EXPECT_EQ(back->getBackColor(), QColor(192, 192, 192));
    EXPECT_EQ(back->getLineType(), 0);
    EXPECT_EQ(child<QRectItem>(loose.get(), "mFramRect")->getBackColor(), QColor(224, 224, 224));
    EXPECT_FALSE(child<QSimpleTextItem>(loose.get(), "mText")->getShowFrame());

    QGraphicsScene scene;
    // A group placed in a scene belongs to that scene, so it must not go into a unique_ptr as
    // well.
    QItemGroup *placed = builder.createFrameTextGroup(&scene);
    EXPECT_EQ(placed->scene(), &scene);
    EXPECT_EQ(builder.m_group, placed);

    // The same three parts come back without a parent and m_group stays as it was. The caller owns
    // them, hence the qDeleteAll below.
    const QList<QGraphicsItem *> items = builder.createFrameTextItems();
    EXPECT_EQ(builder.m_group, placed);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(nameOf(items.at(2)), QStringLiteral("mText"));
    qDeleteAll(items);
}

TEST(FrameText, DateLabelIsCentredBelowThePoint)
{
    ItemFigureBuilder builder;
    for (bool lower : {false, true}) {
        std::unique_ptr<QSimpleTextItem> label(
            builder.createDateText(3, 100, 50, QStringLiteral("2012/03/01"), 12, Qt::blue, lower));
        // Text size depends on the fonts of the machine, so the expected box is measured with the
        // label's own font and not written as fixed numbers.
        QFont font = label->getFont();
        font.setPixelSize(12);
        const QRect box = QFontMetrics(font).boundingRect(QStringLiteral("2012/03/01"));
        EXPECT_EQ(nameOf(label.get()), QStringLiteral("Date3"));
        EXPECT_EQ(label->boundingRect(), QRectF(0, 0, box.width() + 5, box.height()));
        // The integer division matters for odd widths: a box 61 wide gives 100 - 30 - 2 = 68. The
        // upper label starts 6 below the point, and the lower one is moved down by one more box
        // height.
        EXPECT_EQ(label->pos(), QPointF(100 - box.width() / 2 - 2, lower ? 50 + box.height() + 6 : 56));
        EXPECT_EQ(label->getFontColor(), QColor(Qt::blue));
        EXPECT_EQ(label->getFontSize(), 12);
    }
}

TEST_F(LanguageSelector, ListTableTakesTheTitleOfTheShownLanguage)
{
    ItemFigureBuilder builder;
    // The selector's index picks the triple: index 1 starts at entry 35 + 3 = 38, which explains
    // the size 13.
    combo.setCurrentIndex(1);
    std::unique_ptr<QItemGroup> figure(builder.buildListTableFigure(listTable(3)));
    auto *title = child<QSimpleTextItem>(figure.get(), "Text0");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getText(), QStringLiteral("Title1"));
    EXPECT_EQ(title->getFontFamily(), QStringLiteral("Family1"));
    EXPECT_EQ(title->getFontSize(), 13);

    // With nothing selected, Qt reports -1 and the builder falls back to the first language.
    combo.setCurrentIndex(-1);
    std::unique_ptr<QItemGroup> none(builder.buildListTableFigure(listTable(3)));
    EXPECT_EQ(child<QSimpleTextItem>(none.get(), "Text0")->getText(), QStringLiteral("Title0"));

    // A list without the triple of the shown language gives an empty figure.
    combo.setCurrentIndex(1);
    // One language ends the list at entry 37, but index 1 would need entries 38 to 40.
    std::unique_ptr<QItemGroup> shortList(builder.buildListTableFigure(listTable(3, 1)));
    EXPECT_TRUE(shortList->childItems().isEmpty());
}

TEST(ListTable, FrameTitleAndRowLines)
{
    ItemFigureBuilder builder;
    std::unique_ptr<QItemGroup> empty(builder.buildListTableFigure(listTable(0)));
    EXPECT_EQ(childNames(empty.get()), QStringList({"mFramRect", "mTitleRect", "Text0"}));
    // The title row counts towards the height: (0 + 1) * 25 = 25, and with three rows (3 + 1) * 25
    // = 100.
    EXPECT_EQ(child<QRectItem>(empty.get(), "mFramRect")->rect(), QRectF(0, 0, 480, 25));

    std::unique_ptr<QItemGroup> figure(builder.buildListTableFigure(listTable(3)));
    EXPECT_EQ(childNames(figure.get()),
              QStringList({"mFramRect", "mTitleRect", "Text0", "HLine0", "HLine1", "HLine2"}));
    auto *frame = child<QRectItem>(figure.get(), "mFramRect");
    EXPECT_EQ(frame->rect(), QRectF(0, 0, 480, 100));
    EXPECT_EQ(frame->getBackColor(), QColor(200, 200, 200));
    EXPECT_EQ(frame->getLineColor(), QColor(10, 20, 30));
    auto *titleRow = child<QRectItem>(figure.get(), "mTitleRect");
    EXPECT_EQ(titleRow->getBackColor(), QColor(0, 0, 128));
    EXPECT_EQ(titleRow->getLineType(), 0);
    auto *title = child<QSimpleTextItem>(figure.get(), "Text0");
    EXPECT_EQ(title->boundingRect(), QRectF(0, 0, 480, 25));
    EXPECT_EQ(title->getFontColor(), QColor(255, 255, 0));
    EXPECT_FALSE(title->getShowFrame());
    for (int i = 0; i < 3; ++i) {
        QGraphicsItem *row = child(figure.get(), QStringLiteral("HLine%1").arg(i));
        // Line i lies on the upper edge of row i, so the lines are at 25, 50 and 75. The bottom
        // edge at 100 has no line of its own because the frame closes it.
        EXPECT_EQ(lineStart(row), QPointF(0, 25 + 25 * i));
        EXPECT_EQ(lineEnd(row), QPointF(480, 25 + 25 * i));
        EXPECT_EQ(static_cast<QLineItem *>(row)->getLineColor(), QColor(Qt::black));
    }
    for (QGraphicsItem *part : figure->childItems())
        EXPECT_FALSE(part->flags() & QGraphicsItem::ItemIsSelectable);

    // Unreadable entries do not empty the figure. A blank row count works as 0, which leaves the
    // title row, and a colour with two parts in place of three becomes black.
    QStringList garbled = listTable(3);
    garbled[27] = QString();
    garbled[20] = "9+9";
    std::unique_ptr<QItemGroup> odd(builder.buildListTableFigure(garbled));
    EXPECT_EQ(child<QRectItem>(odd.get(), "mFramRect")->rect(), QRectF(0, 0, 480, 25));
    EXPECT_EQ(child<QRectItem>(odd.get(), "mFramRect")->getBackColor(), QColor(0, 0, 0));

    std::unique_ptr<QItemGroup> shortList(builder.buildListTableFigure(blankList(20)));
    EXPECT_TRUE(shortList->childItems().isEmpty());
}

TEST(TwoColumnTable, ColumnsAndLinesFollowTheirFlags)
{
    ItemFigureBuilder builder;
    struct Case
    {
        // A column line needs both columns as well as its own flag, so the first two cases have
        // none. Row lines depend on their flag and the row count: two rows give "HLine0" and
        // "HLine1".
        bool first, second, columnLine, rowLines;
        QStringList names;
    } cases[] = {
        {false, false, true, false, {"mFramRect", "mTitleRect"}},
        {false, true, true, false, {"mFramRect", "mTitleRect", "Text0"}},
        {true, true, true, false, {"mFramRect", "mTitleRect", "Text0", "Text1", "VLine1"}},
        {true, true, false, true, {"mFramRect", "mTitleRect", "Text0", "Text1", "HLine0", "HLine1"}},
    };
    for (const Case &c : cases) {
        std::unique_ptr<QItemGroup> figure(builder.buildTwoColumnTableFigure(
            twoColumnTable(2, c.first, c.second, c.columnLine, c.rowLines)));
        EXPECT_EQ(childNames(figure.get()), c.names);
    }

    // A lone second column moves into the first place: its title comes from entry 43 but the part
    // is called "Text0" and takes the full width of 480. With both columns shown, each gets 240.
    std::unique_ptr<QItemGroup> second(builder.buildTwoColumnTableFigure(twoColumnTable(2, false, true, true, false)));
    auto *only = child<QSimpleTextItem>(second.get(), "Text0");
    EXPECT_EQ(only->getText(), QStringLiteral("Message"));
    EXPECT_EQ(only->boundingRect(), QRectF(0, 0, 480, 25));

    std::unique_ptr<QItemGroup> both(builder.buildTwoColumnTableFigure(twoColumnTable(3, true, true, true, true)));
    EXPECT_EQ(child<QSimpleTextItem>(both.get(), "Text0")->boundingRect(), QRectF(0, 0, 240, 25));
    EXPECT_EQ(child<QSimpleTextItem>(both.get(), "Text1")->boundingRect(), QRectF(240, 0, 240, 25));
    EXPECT_EQ(child<QSimpleTextItem>(both.get(), "Text1")->getFontColor(), QColor(5, 5, 5));
    QGraphicsItem *column = child(both.get(), "VLine1");
    EXPECT_EQ(lineStart(column), QPointF(240, 0));
    // The column line runs through the title row too, down to (3 + 1) * 25 = 100.
    EXPECT_EQ(lineEnd(column), QPointF(240, 100));
    EXPECT_EQ(static_cast<QLineItem *>(column)->getLineColor(), QColor(3, 3, 3));
    EXPECT_EQ(child<QRectItem>(both.get(), "mFramRect")->getLineColor(), QColor(2, 2, 2));
    EXPECT_EQ(child<QRectItem>(both.get(), "mTitleRect")->getBackColor(), QColor(4, 4, 4));

    std::unique_ptr<QItemGroup> shortList(builder.buildTwoColumnTableFigure(blankList(43)));
    EXPECT_TRUE(shortList->childItems().isEmpty());
}

TEST(DivisionTime, LabelsOfEqualDivisions)
{
    const QDateTime start(QDate(2012, 3, 1), QTime(0, 0, 0));
    const QDateTime end = start.addSecs(10);
    // The offset is cut to whole seconds: 10 / 3 gives 3 and 20 / 3 gives 6, while the last label
    // meets the end exactly.
    const QStringList expected = {"00:00:00", "00:00:03", "00:00:06", "00:00:10"};
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(ItemFigureBuilder::divisionTimeText(start, end, 3, i, 1, 1), expected.at(i));

    // Before the start: the offset truncates toward zero.
    EXPECT_EQ(ItemFigureBuilder::divisionTimeText(start, start.addSecs(-10), 4, 1, 1, 1), QStringLiteral("23:59:58"));

    // Four hours across midnight in four parts make steps of one hour: division 1 is 23:00 on the
    // first day, division 3 is 01:00 on the next. Division 5 lies past the end and simply
    // continues to 03:00.
    const QDateTime evening(QDate(2012, 3, 1), QTime(22, 0, 0));
    const QDateTime morning(QDate(2012, 3, 2), QTime(2, 0, 0));
    EXPECT_EQ(ItemFigureBuilder::divisionTimeText(evening, morning, 4, 1, 2, 0), QStringLiteral("2012-03-01"));
    EXPECT_EQ(ItemFigureBuilder::divisionTimeText(evening, morning, 4, 3, 2, 2), QStringLiteral("2012-03-02"));
    EXPECT_EQ(ItemFigureBuilder::divisionTimeText(evening, morning, 4, 5, 1, 1), QStringLiteral("03:00:00"));

    // Division 4 is 02:00 on 2 March 2012. Kind 0 prints the date and kind 1 the time. Code 4 puts
    // the month first and code 8 the day; date codes 9 and -1 and time code 4 fall back to the
    // format of code 0.
    struct Format
    {
        int code, kind;
        const char *text;
    } formats[] = {{0, 0, "2012/03/02"}, {4, 0, "03.02.2012"}, {8, 0, "02-03-2012"}, {9, 0, "2012/03/02"},
                   {-1, 0, "2012/03/02"}, {0, 1, "02:00"}, {3, 1, "02-00-00"}, {4, 1, "02:00"}};
    for (const Format &f : formats)
        EXPECT_EQ(ItemFigureBuilder::divisionTimeText(evening, morning, 4, 4, f.code, f.kind), QLatin1String(f.text));

    // Zero divisions would mean dividing by zero; the end time is returned for that case.
    EXPECT_EQ(ItemFigureBuilder::divisionTimeText(start, end, 0, 2, 1, 1), QStringLiteral("00:00:10"));
}

TEST(SelectionFigure, ListBoxOrDropDownBox)
{
    ItemFigureBuilder builder;
    QStringList list = blankList(46);
    // Entry 43 is the background colour, entry 40 the style and entry 45 the number of rows, so 46
    // entries are the minimum.
    list[43] = "10+200+30";

    list[40] = "0";
    list[45] = "4";
    std::unique_ptr<QItemGroup> box(builder.buildSelectionFigure(list));
    EXPECT_EQ(childNames(box.get()), QStringList({"mRect", "HLine1", "HLine2", "HLine3"}));
    EXPECT_EQ(child<QRectItem>(box.get(), "mRect")->getBackColor(), QColor(10, 200, 30));
    // The box is 100 high, so four rows are 25 apart. Lines are drawn between rows, which makes
    // one fewer than there are rows, and numbering starts at 1.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(lineStart(child(box.get(), QStringLiteral("HLine%1").arg(i))), QPointF(0, 25 * i));

    list[45] = "3";
    std::unique_ptr<QItemGroup> thirds(builder.buildSelectionFigure(list));
    // Row height is not rounded to whole pixels: 100 / 3 stays a fraction, hence the comparison
    // with a tolerance.
    EXPECT_NEAR(lineStart(child(thirds.get(), "HLine1")).y(), 33.333333, 1e-5);
    // A single row has nothing to separate, and zero or an unreadable count ends the same way,
    // with the bare rectangle.
    for (const char *rows : {"1", "0", "x"}) {
        list[45] = rows;
        std::unique_ptr<QItemGroup> single(builder.buildSelectionFigure(list));
        EXPECT_EQ(childNames(single.get()), QStringList({"mRect"}));
    }

    list[40] = "1";
    std::unique_ptr<QItemGroup> drop(builder.buildSelectionFigure(list));
    EXPECT_EQ(childNames(drop.get()), QStringList({"mFramRect", "mBackRect", "mLine"}));
    auto *frame = child<QRectItem>(drop.get(), "mFramRect");
    auto *button = child<QRectItem>(drop.get(), "mBackRect");
    auto *arrow = child<QFoldLineItem>(drop.get(), "mLine");
    EXPECT_EQ(frame->rect(), QRectF(0, 0, 108, 18));
    EXPECT_EQ(frame->getBackColor(), QColor(10, 200, 30));
    // The button fills the right end of the frame: 84 + 24 = 108.
    EXPECT_EQ(button->rect(), QRectF(84, 0, 24, 18));
    EXPECT_EQ(arrow->getLineWidth(), 2);
    EXPECT_EQ(arrow->getLineColor(), QColor(77, 97, 133));
    EXPECT_LT(frame->zValue(), button->zValue());
    EXPECT_LT(button->zValue(), arrow->zValue());
    EXPECT_EQ(lineEnd(arrow), QPointF(102, 7));

    for (const char *style : {"2", "-1"}) {
        list[40] = style;
        std::unique_ptr<QItemGroup> none(builder.buildSelectionFigure(list));
        EXPECT_TRUE(none->childItems().isEmpty());
        EXPECT_FALSE(none->flags() & (QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable));
    }
    std::unique_ptr<QItemGroup> shortList(builder.buildSelectionFigure(blankList(45)));
    EXPECT_TRUE(shortList->childItems().isEmpty());
}

TEST(FrameText, BothBuildersMakeTheSameParts)
{
    ItemFigureBuilder builder;
    std::unique_ptr<QItemGroup> group(builder.createFrameTextGroup(nullptr));
    QItemGroup adopted;
    // These parts arrive without a parent, so adding them to the group also settles who deletes
    // them.
    for (QGraphicsItem *part : builder.createFrameTextItems())
        adopted.addToGroup(part);
    for (const QItemGroup *made : {static_cast<const QItemGroup *>(group.get()), static_cast<const QItemGroup *>(&adopted)}) {
        auto *frame = child<QRectItem>(made, "mFramRect");
        auto *text = child<QSimpleTextItem>(made, "mText");
        ASSERT_TRUE(frame && text);
        EXPECT_EQ(frame->rect(), QRectF(0, 0, 100, 100));
        EXPECT_EQ(frame->getLineType(), 0);
        EXPECT_EQ(frame->getBackColor(), QColor(224, 224, 224, 255));
        EXPECT_EQ(child<QRectItem>(made, "mBackRect")->getBackColor(), QColor(192, 192, 192, 255));
        EXPECT_EQ(text->boundingRect(), QRectF(4, 4, 92, 92));
        EXPECT_TRUE(text->getText().isEmpty());
        // The parts share z value 0, so the order in which they were added decides the stacking.
        // Adding the text before the back would let the back cover it.
        EXPECT_EQ(made->childItems().last(), text) << "the text lies on top";
        for (QGraphicsItem *part : made->childItems())
            EXPECT_EQ(part->zValue(), 0.0);
    }
}

TEST(SelectionFigure, DropDownLooksAndTheFlagsEachStyleLeaves)
{
    ItemFigureBuilder builder;
    QStringList list = blankList(46);
    list[43] = "250+240+230";

    list[40] = "1";
    list[45] = "7"; // the drop-down box has no rows
    std::unique_ptr<QItemGroup> drop(builder.buildSelectionFigure(list));
    // Building a selection figure does not set m_group, which follows the frame and text group
    // instead.
    EXPECT_EQ(builder.m_group, nullptr);
    auto *frame = child<QRectItem>(drop.get(), "mFramRect");
    auto *button = child<QRectItem>(drop.get(), "mBackRect");
    auto *arrow = child<QFoldLineItem>(drop.get(), "mLine");
    ASSERT_TRUE(frame && button && arrow);
    EXPECT_EQ(frame->getLineColor(), QColor(127, 157, 185, 255));
    EXPECT_EQ(frame->getPattern(), 1);
    EXPECT_EQ(frame->getBackColor(), QColor(250, 240, 230));
    EXPECT_EQ(button->getBackColor(), QColor(183, 211, 252, 255));
    EXPECT_EQ(button->getLineType(), 0);
    EXPECT_EQ(arrow->getLineType(), 1);
    const QPainterPath chevron = arrow->path();
    // elementAt does not check its index, so the test stops here if the path has fewer than three
    // points.
    ASSERT_GE(chevron.elementCount(), 3);
    EXPECT_EQ(QPointF(chevron.elementAt(0)), QPointF(90, 7));
    // The tip sits in the middle of the button, at 84 + 24 / 2 = 96, and the arms reach 6 to
    // either side.
    EXPECT_EQ(QPointF(chevron.elementAt(1)), QPointF(96, 11));
    EXPECT_EQ(QPointF(chevron.elementAt(2)), QPointF(102, 7));
    EXPECT_EQ(frame->zValue(), 1.0);
    EXPECT_EQ(button->zValue(), 2.0);
    EXPECT_EQ(arrow->zValue(), 4.0);
    for (QGraphicsItem *part : drop->childItems())
        EXPECT_FALSE(part->flags() & QGraphicsItem::ItemIsSelectable) << nameOf(part).toStdString();
    EXPECT_FALSE(drop->flags() & (QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable));

    // The list box's parts keep the flags their constructors give them.
    list[40] = "0";
    list[45] = "2";
    std::unique_ptr<QItemGroup> box(builder.buildSelectionFigure(list));
    // A rectangle straight from the constructor serves as the reference, so the checks hold
    // whatever its defaults are and fail if the builder starts to alter them.
    const QRectItem fresh(QRectF(0, 0, 100, 100), nullptr);
    auto *rect = child<QRectItem>(box.get(), "mRect");
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->flags() & QGraphicsItem::ItemIsSelectable, fresh.flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_EQ(rect->getPattern(), fresh.getPattern());
    EXPECT_EQ(rect->getLineType(), fresh.getLineType());
    auto *row = child<QLineItem>(box.get(), "HLine1");
    ASSERT_TRUE(row);
    EXPECT_EQ(lineStart(row), QPointF(0, 50));
    EXPECT_EQ(row->getLineColor(), QColor(Qt::black));
    EXPECT_EQ(row->getLineType(), 1);
    EXPECT_TRUE(row->flags() & QGraphicsItem::ItemIsSelectable);
    // The group's own flags are cleared for the list box as well, although its row line stays
    // selectable.
    EXPECT_FALSE(box->flags() & (QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable));
}
