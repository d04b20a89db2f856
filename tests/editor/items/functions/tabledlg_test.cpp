// The table dialog and its appearance page: the table item the page lays out, the way it keeps
// an edited table's grid, and the dialog's result.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTranslator>

#include "../../../support/answercolour.h"
#include "formtable.h"
#include "giffixture.h"
#include "itemdatakey.h"
#include "qlineitem.h"
#include "switchfake.h"
#include "tabledialog.h"
#include "tabledlg.h"
#include "tableitem.h"
#include "ui_tabledlg.h"

#include <functional>

namespace {

// Looks at direct children, not deeper descendants, and takes the first one whose stored name
// matches exactly. With no match the result is null, and several tests below cast and dereference
// the result without checking it, so the names they pass must exist on the item.
QGraphicsItem *part(QGraphicsItem *item, const QString &name)
{
    for (QGraphicsItem *c : item->childItems())
        if (c->data(ItemNameKey).toString() == name)
            return c;
    return nullptr;
}

// Collects the names in the order childItems() gives them, which is Qt's stacking order and not a
// sorted one. The first test compares the whole list, so it checks the stacking of the lines as
// well as their number. An empty list means that this set of lines is switched off or has a single
// cell.
QStringList lineNames(QGraphicsItem *item, const QString &prefix)
{
    QStringList names;
    for (QGraphicsItem *c : item->childItems())
        if (c->data(ItemNameKey).toString().startsWith(prefix))
            names << c->data(ItemNameKey).toString();
    return names;
}

// The position of a grid line inside the 160 box: y of a horizontal line, x of a vertical one.
double linePos(QGraphicsItem *item, const QString &name)
{
    // The cast gives null both for a missing child and for a child that is not a line.
    auto *line = dynamic_cast<QLineItem *>(part(item, name));
    // A grid line lies between 0 and 160, so -1 cannot pass for an expected position and a missing
    // line fails the comparison instead of crashing the test.
    if (!line)
        return -1;
    // Mapping into the table's own coordinates includes any move of the line but leaves out the
    // table's position and scale. A line drawn at 40 and moved by 20 reads as 60, even when the
    // table itself is scaled by 2.
    const QRectF r = line->mapRectToItem(item, line->path().boundingRect());
    return name.startsWith(QLatin1String("H")) ? r.top() : r.left();
}

// The outline is the child named "mRect"; the result is null if that child is missing or is of
// another type.
QRectItem *rectOf(QGraphicsItem *item)
{
    return dynamic_cast<QRectItem *>(part(item, QStringLiteral("mRect")));
}

// A stored table as the page made it, moved lines and all.
std::unique_ptr<QGraphicsItem> storedTable(TableDlg &page)
{
    // saveData() has to run before the clone, because the tests read the counts, colours and
    // switches from the item's fields after it. EXPECT is used here since ASSERT cannot be used in
    // a function that returns a value. The caller owns the clone, which can then be altered
    // without touching the page's item.
    EXPECT_TRUE(page.saveData());
    return std::unique_ptr<QGraphicsItem>(page.item()->Clone());
}

} // namespace

// Checks a new table twice: first the preview's child items as the page builds them, then the
// fields that saveData() writes on the same item.
TEST(TablePage, ANewTableIsAGreyOpaqueBoxWithASolidBorderAndThreeLinesEachWay)
{
    auto window = gifWindow(0);
    TableDlg page;
    page.initDefault();
    QTableItem *t = page.item();
    ASSERT_NE(t, nullptr);
    QRectItem *rect = rectOf(t);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->rect(), QRectF(0, 0, 160, 160));
    // rgb() reports a colour as opaque whatever its alpha, so the alpha needs the separate check
    // that follows.
    EXPECT_EQ(rect->getBackColor().rgb(), QColor(224, 224, 224).rgb());
    EXPECT_EQ(rect->getBackColor().alpha(), 255);
    EXPECT_EQ(rect->getLineType(), 1);
    EXPECT_EQ(rect->getLineColor(), QColor(Qt::black));
    EXPECT_EQ(lineNames(t, QStringLiteral("HLine")), (QStringList{"HLine1", "HLine2", "HLine3"}));
    EXPECT_EQ(lineNames(t, QStringLiteral("VLine")), (QStringList{"VLine1", "VLine2", "VLine3"}));
    // Four cells in 160 are 40 wide, so the three inner lines lie at 40, 80 and 120 in both
    // directions.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_DOUBLE_EQ(linePos(t, QStringLiteral("HLine%1").arg(i)), 40.0 * i);
        EXPECT_DOUBLE_EQ(linePos(t, QStringLiteral("VLine%1").arg(i)), 40.0 * i);
        auto *line = static_cast<QLineItem *>(part(t, QStringLiteral("HLine%1").arg(i)));
        EXPECT_EQ(line->getLineType(), 1);
        EXPECT_EQ(line->getLineColor(), QColor(Qt::black));
    }
    EXPECT_EQ(t->scene() != nullptr, true);
    EXPECT_FALSE(t->flags() & QGraphicsItem::ItemIsSelectable);

    ASSERT_TRUE(page.saveData());
    // The fields count cells and not lines: three lines each way are stored as 4.
    EXPECT_EQ(t->m_nHNumber, 4);
    EXPECT_EQ(t->m_nVNumber, 4);
    EXPECT_TRUE(t->m_bBorder && t->m_bHLine && t->m_bVLine);
    EXPECT_EQ(t->m_BackColor, QColor(224, 224, 224));
    EXPECT_EQ(t->m_BorderColor, QColor(0, 0, 0));
    EXPECT_EQ(t->m_LineColor, QColor(0, 0, 0));
    EXPECT_EQ(t->m_nLineType, 1);
    EXPECT_EQ(t->m_nTransparent, 255);
    EXPECT_FALSE(t->m_bConstH);
    EXPECT_FALSE(t->m_bConstV);
    EXPECT_EQ(t->m_ConstHAddr.sText, QStringLiteral("LW0"));
    EXPECT_EQ(t->m_ConstVAddr.sText, QStringLiteral("LW0"));
    // isHidden() tells whether the widget itself was hidden. The page is not shown in this test,
    // so isVisible() would be false for every widget and prove nothing.
    EXPECT_TRUE(page.ui->check_const_H->isHidden());
    EXPECT_TRUE(page.ui->lineEdit_V->isHidden());
}

// Covers both ends of the count range, values outside it typed into the spin boxes, and a zero
// that is already in a stored table and so never passed through a spin box.
TEST(TablePage, CountsOfOneAndThirtyAndAStoredZero)
{
    auto window = gifWindow(0);
    struct Case {
        int count;
        int lines;
    };
    // A count of n gives n - 1 inner lines: 1 gives none, 2 gives one and 30 gives 29.
    for (const Case c : {Case{1, 0}, Case{30, 29}, Case{2, 1}}) {
        SCOPED_TRACE(c.count);
        TableDlg page;
        page.initDefault();
        page.ui->m_hnumberspin->setValue(c.count);
        page.ui->m_Vnumberspin->setValue(c.count);
        EXPECT_EQ(lineNames(page.item(), QStringLiteral("HLine")).size(), c.lines);
        EXPECT_EQ(lineNames(page.item(), QStringLiteral("VLine")).size(), c.lines);
        // With a count of 1 there is no last line to measure. Otherwise the last line shows the
        // spacing: 160 * 29 / 30 is about 154.67 for thirty cells, and 160 * 1 / 2 is 80 for two.
        if (c.lines > 0) {
            EXPECT_NEAR(linePos(page.item(), QStringLiteral("VLine%1").arg(c.lines)), 160.0 * c.lines / c.count, 1e-9);
        }
    }
    TableDlg page;
    page.initDefault();
    // QSpinBox clamps a value outside its range instead of refusing it, so 0 becomes 1 and 31
    // becomes 30.
    page.ui->m_hnumberspin->setValue(0);
    page.ui->m_Vnumberspin->setValue(31);
    EXPECT_EQ(page.ui->m_hnumberspin->value(), 1);
    EXPECT_EQ(page.ui->m_Vnumberspin->value(), 30);

    std::unique_ptr<QGraphicsItem> stored = storedTable(page);
    auto *zero = static_cast<QTableItem *>(stored.get());
    // Writing the fields directly gets round the spin box limits. The clone still carries the
    // lines of a table of 1 by 30, so its counts and its children disagree when the page loads it.
    zero->m_nHNumber = 0;
    zero->m_nVNumber = 0;
    TableDlg edit;
    edit.initData(zero);
    EXPECT_EQ(edit.ui->m_hnumberspin->value(), 1);
    EXPECT_EQ(edit.ui->m_Vnumberspin->value(), 1);
    // Saving writes the corrected count back, so the zero does not survive an edit.
    ASSERT_TRUE(edit.saveData());
    EXPECT_EQ(edit.item()->m_nHNumber, 1);
    EXPECT_EQ(edit.item()->m_nVNumber, 1);
}

// The page's grid here is 3 rows by 4 columns. Its lines start at 53.33 and 106.67 from the top
// and at 40, 80 and 120 from the left, and two of them are then moved to see when those moves are
// kept and when they are dropped.
TEST(TablePage, AnEditedTableKeepsItsMovedLinesUntilACountChanges)
{
    auto window = gifWindow(0);
    TableDlg page;
    page.initDefault();
    page.ui->m_hnumberspin->setValue(3);
    std::unique_ptr<QGraphicsItem> stored = storedTable(page);
    // The user moved the first horizontal line and the second vertical one; the table was then
    // placed on a screen at twice its size.
    part(stored.get(), QStringLiteral("HLine1"))->moveBy(0, 20);
    // Takes the second vertical line from 80 to 50. It stays between its neighbours at 40 and 120,
    // so the order of the columns is unchanged.
    part(stored.get(), QStringLiteral("VLine2"))->moveBy(-30, 0);
    stored->setTransform(QTransform::fromScale(2, 2));
    stored->setPos(100, 50);

    TableDlg edit;
    // The count is taken after construction, so the difference covers initData() alone: loading a
    // table fills many widgets but must build the preview a single time.
    const int before = edit.buildCount();
    edit.initData(stored.get());
    EXPECT_EQ(edit.buildCount() - before, 1);
    QTableItem *t = edit.item();
    // A third of 160 has no exact binary value, so these positions are compared within 1e-9. The
    // moved line is expected at 53.33 + 20 = 73.33, unaffected by the table's scale of 2 and its
    // position.
    const double third = 160.0 / 3;
    EXPECT_NEAR(linePos(t, QStringLiteral("HLine1")), third + 20, 1e-9);
    EXPECT_NEAR(linePos(t, QStringLiteral("HLine2")), 2 * third, 1e-9);
    EXPECT_NEAR(linePos(t, QStringLiteral("VLine1")), 40, 1e-9);
    EXPECT_NEAR(linePos(t, QStringLiteral("VLine2")), 50, 1e-9);
    EXPECT_NEAR(linePos(t, QStringLiteral("VLine3")), 120, 1e-9);

    // Switching a line set off and on keeps the kept positions.
    edit.ui->m_hcheck->click();
    // Switching the set off takes the lines out of the preview, so the positions that return with
    // the next click cannot be read from the preview's own lines.
    EXPECT_TRUE(lineNames(edit.item(), QStringLiteral("HLine")).isEmpty());
    edit.ui->m_hcheck->click();
    EXPECT_NEAR(linePos(edit.item(), QStringLiteral("HLine1")), third + 20, 1e-9);

    // A changed count spaces both directions evenly; the stored counts bring the lines back.
    edit.ui->m_Vnumberspin->setValue(5);
    // The column count changed, yet the row line goes back from 73.33 to 53.33 too: the kept
    // positions hold for the pair of counts together. Five columns are 32 wide, which puts the
    // second vertical line at 64.
    EXPECT_NEAR(linePos(edit.item(), QStringLiteral("HLine1")), third, 1e-9);
    EXPECT_NEAR(linePos(edit.item(), QStringLiteral("VLine2")), 64, 1e-9);
    // Four columns with the untouched three rows are the stored counts again, so both moved lines
    // return to 73.33 and 50.
    edit.ui->m_Vnumberspin->setValue(4);
    EXPECT_NEAR(linePos(edit.item(), QStringLiteral("HLine1")), third + 20, 1e-9);
    EXPECT_NEAR(linePos(edit.item(), QStringLiteral("VLine2")), 50, 1e-9);

    // A table edited twice keeps the same positions.
    std::unique_ptr<QGraphicsItem> again = storedTable(edit);
    TableDlg second;
    // Loads a clone of a table that was itself loaded from a clone, so a shift added by one load
    // or save would show here as a second offset.
    second.initData(again.get());
    EXPECT_NEAR(linePos(second.item(), QStringLiteral("HLine1")), third + 20, 1e-9);
    EXPECT_NEAR(linePos(second.item(), QStringLiteral("VLine2")), 50, 1e-9);
}

// Follows single settings into the preview: line type, border switch, transparency and two
// colours. The preview item is asked for again after the later changes, so those checks do not
// rely on a change keeping the same item.
TEST(TablePage, TheLineTypeTakesOnlyTheGridLinesAndAColourPickReappliesTheAlpha)
{
    auto window = gifWindow(0);
    TableDlg page;
    page.initDefault();
    // The index in the box is the line type itself, so index 3 must appear as type 3 on the grid
    // lines.
    page.ui->m_linetypecmb->setCurrentIndex(3);
    QTableItem *t = page.item();
    for (const QString &name : lineNames(t, QStringLiteral("HLine")) + lineNames(t, QStringLiteral("VLine")))
        EXPECT_EQ(static_cast<QLineItem *>(part(t, name))->getLineType(), 3) << name.toStdString();
    EXPECT_EQ(rectOf(t)->getLineType(), 1);
    // Without a border the outline item stays, with line type 0, and the border's colour button
    // and label are hidden. The second click must bring back type 1 and not the grid's type 3.
    page.ui->m_bordercheck->click();
    EXPECT_EQ(rectOf(page.item())->getLineType(), 0);
    EXPECT_TRUE(page.ui->m_bordercolorbtn->isHidden());
    EXPECT_TRUE(page.ui->m_borderlable->isHidden());
    page.ui->m_bordercheck->click();
    EXPECT_EQ(rectOf(page.item())->getLineType(), 1);

    // The transparency is set before the colour on purpose: the colour passed next is opaque, so
    // an alpha of 90 afterwards shows that the page applied the spin box value to the new colour.
    page.ui->m_TransparentspBox->setValue(90);
    page.OnSetBackColor(QColor(10, 200, 30));
    QRectItem *rect = rectOf(page.item());
    EXPECT_EQ(rect->getBackColor().rgb(), QColor(10, 200, 30).rgb());
    EXPECT_EQ(rect->getBackColor().alpha(), 90);
    // The button shows its colour through its style sheet in hexadecimal: 10, 200 and 30 are 0a,
    // c8 and 1e.
    EXPECT_EQ(page.ui->m_backcolorbtn->styleSheet(), QStringLiteral("background:#0ac81e"));
    page.OnSetLineColor(QColor(255, 0, 0));
    EXPECT_EQ(static_cast<QLineItem *>(part(page.item(), QStringLiteral("VLine1")))->getLineColor(), QColor(255, 0, 0));
    ASSERT_TRUE(page.saveData());
    // The saved fill is the opaque colour, and its alpha goes separately into m_nTransparent.
    EXPECT_EQ(page.item()->m_BackColor, QColor(10, 200, 30));
    EXPECT_EQ(page.item()->m_LineColor, QColor(255, 0, 0));
    EXPECT_EQ(page.item()->m_nTransparent, 90);
}

// An edited table whose counts were taken from addresses comes back with constant counts and
// both addresses "LW0": the page hides the count-by-address boxes, unchecked, and saves them so.
TEST(TableDialog, OkTagsTheResultAndATableWithCountsByAddressSavesThemOff)
{
    auto window = gifWindow(0);
    std::unique_ptr<QGraphicsItem> stored;
    {
        // The dialog lives in this inner block, so the clone taken at the end has to stand on its
        // own once the dialog and its page are gone.
        Table dialog(nullptr, window.get());
        ASSERT_NE(dialog.item(), nullptr);
        // Marks the item with a wrong tag and a wrong id list, so the checks after accept() show
        // that both are replaced: the tag by 105 and the list by 51 empty strings.
        dialog.item()->setData(ItemTagKey, 7);
        dialog.item()->setData(ItemIdListKey, QStringList{QStringLiteral("x")});
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.item()->data(ItemTagKey).toInt(), 105);
        EXPECT_EQ(dialog.item()->data(ItemIdListKey).toStringList(), QStringList(QVector<QString>(51).toList()));
        stored.reset(dialog.item()->Clone());
    }
    // A plain view of the clone for setting its fields; stored keeps the ownership.
    auto *counted = static_cast<QTableItem *>(stored.get());
    counted->m_bConstH = true;
    counted->m_ConstHAddr = internalAddr(QStringLiteral("LW"), 30);
    counted->m_bConstV = true;
    counted->m_ConstVAddr = internalAddr(QStringLiteral("LW"), 31);

    Table edit(stored.get(), window.get());
    edit.page()->ui->m_hnumberspin->setValue(6);
    edit.accept();
    ASSERT_EQ(edit.result(), QDialog::Accepted);
    QTableItem *t = edit.item();
    // The dialog edits an item of its own, so the caller has to take the result from item() and
    // not from the table it passed in.
    EXPECT_NE(t, counted);
    EXPECT_EQ(t->m_nHNumber, 6);
    // isVisibleTo() asks whether the box would be seen if the dialog were shown, so the check
    // works although the dialog is never opened.
    EXPECT_FALSE(edit.page()->ui->check_const_H->isVisibleTo(&edit));
    EXPECT_FALSE(t->m_bConstH);
    EXPECT_EQ(t->m_ConstHAddr.sText, QStringLiteral("LW0"));
    EXPECT_FALSE(t->m_bConstV);
    EXPECT_EQ(t->m_ConstVAddr.sText, QStringLiteral("LW0"));
    // The edited table itself is left as it was.
    EXPECT_EQ(counted->m_nHNumber, 4);

    EXPECT_EQ(edit.windowTitle(), pickText("表格", "Table"));
    EXPECT_EQ(edit.findChild<QTabWidget *>()->tabText(0), pickText("外观设置", "AppearanceSet"));
}

// Pins the form's geometry, texts, ranges and line type list, then looks up some of the same
// source texts in the English catalogue.
TEST(TableDialog, TheFormHasItsWidgetsTextsAndRanges)
{
    auto window = gifWindow(0);
    TableDlg page;
    EXPECT_EQ(page.objectName(), QStringLiteral("TableDlg"));
    EXPECT_EQ(page.size(), QSize(527, 440));
    // The count labels and their spin boxes are widened for "Horizontal Number"; the address
    // edits and buttons, which the page always keeps hidden, stay where the form puts them.
    expectForm(page, {
        {"QGroupBox", "groupBox", "TableDlg", QRect(10, 20, 251, 131), ""},
        {"QLabel", "label_3", "groupBox", QRect(10, 10, 115, 30), "横向个数："},
        {"QPushButton", "btnAddr_const_V", "groupBox", QRect(200, 60, 21, 23), ""},
        {"QLineEdit", "lineEdit_H", "groupBox", QRect(90, 10, 121, 21), nullptr},
        {"QSpinBox", "m_hnumberspin", "groupBox", QRect(128, 10, 113, 30), nullptr},
        {"QComboBox", "m_linetypecmb", "groupBox", QRect(90, 90, 151, 22), nullptr},
        {"QSpinBox", "m_Vnumberspin", "groupBox", QRect(128, 50, 113, 30), nullptr},
        {"QPushButton", "btnAddr_const_H", "groupBox", QRect(200, 10, 21, 23), ""},
        {"QLabel", "label_5", "groupBox", QRect(10, 90, 80, 21), "线条类型："},
        {"QLabel", "label_4", "groupBox", QRect(10, 50, 115, 30), "纵向个数："},
        {"QLineEdit", "lineEdit_V", "groupBox", QRect(100, 50, 121, 30), nullptr},
        {"QGroupBox", "groupBox_2", "TableDlg", QRect(280, 20, 201, 221), "预览"},
        {"QGraphicsView", "MainView", "groupBox_2", QRect(10, 20, 181, 181), nullptr},
        {"QGroupBox", "groupBox_4", "TableDlg", QRect(10, 330, 471, 61), ""},
        {"QCheckBox", "m_vcheck", "groupBox_4", QRect(10, 20, 70, 20), "垂直"},
        {"QCheckBox", "m_hcheck", "groupBox_4", QRect(160, 20, 70, 20), "水平"},
        {"QCheckBox", "m_bordercheck", "groupBox_4", QRect(310, 20, 70, 20), "描边"},
        {"QGroupBox", "groupBox_5", "TableDlg", QRect(280, 250, 201, 61), "透明度："},
        {"QSpinBox", "m_TransparentspBox", "groupBox_5", QRect(20, 20, 121, 30), nullptr},
        {"QGroupBox", "groupBox_3", "TableDlg", QRect(10, 160, 251, 121), "填充"},
        {"QPushButton", "m_bordercolorbtn", "groupBox_3", QRect(90, 50, 151, 23), ""},
        {"QLabel", "label", "groupBox_3", QRect(10, 80, 80, 21), "背 景 色："},
        {"QPushButton", "m_backcolorbtn", "groupBox_3", QRect(90, 80, 151, 23), ""},
        {"QLabel", "label_6", "groupBox_3", QRect(10, 20, 80, 21), "线条颜色："},
        {"QPushButton", "m_linecolorbtn", "groupBox_3", QRect(90, 20, 151, 23), ""},
        {"QLabel", "m_borderlable", "groupBox_3", QRect(10, 50, 80, 21), "边 框 色："},
        {"QCheckBox", "check_const_V", "TableDlg", QRect(140, 290, 100, 21), "动态控制"},
        {"QCheckBox", "check_const_H", "TableDlg", QRect(20, 290, 101, 21), "动态控制"},
    });
    EXPECT_EQ(page.ui->m_hnumberspin->minimum(), 1);
    EXPECT_EQ(page.ui->m_hnumberspin->maximum(), 30);
    EXPECT_EQ(page.ui->m_Vnumberspin->minimum(), 1);
    EXPECT_EQ(page.ui->m_TransparentspBox->minimum(), 0);
    EXPECT_EQ(page.ui->m_TransparentspBox->maximum(), 255);
    EXPECT_EQ(page.ui->m_TransparentspBox->value(), 255);
    EXPECT_EQ(page.ui->m_vcheck->focusPolicy(), Qt::NoFocus);
    QComboBox *types = page.ui->m_linetypecmb;
    // The loop below reads six entries, so a different count has to stop the test first. The order
    // matters as well, because the index of an entry is used as the line type.
    ASSERT_EQ(types->count(), 6);
    const char *const names[] = {"透明线", "实线", "虚线", "短划线", "点划线", "两点划线"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(types->itemText(i), QString::fromUtf8(names[i]));
        EXPECT_FALSE(types->itemIcon(i).isNull()) << i;
    }
    EXPECT_FALSE(page.ui->btnAddr_const_H->icon().isNull());
    EXPECT_TRUE(page.ui->btnAddr_const_H->isFlat());

    // The English catalogue's texts for the page.
    QTranslator english;
    // The translator is loaded but not installed, so the page keeps its source texts and the
    // catalogue is asked directly with a context and a source text.
    ASSERT_TRUE(english.load(QStringLiteral(":/language/images/language/En.qm")));
    const struct {
        const char *context, *source, *english;
    } texts[] = {
        {"TableDlg", "横向个数：", "Horizontal Number"}, {"TableDlg", "纵向个数：", "Vertical Number:"},
        {"TableDlg", "透明线", "Transparent Line"},     {"TableDlg", "两点划线", "Tpoints"},
        {"TableDlg", "边 框 色：", "BD Color:"},         {"TableDlg", "动态控制", "Dynamic control"},
        {"TableDlg", "预览", "preview"},                {"Table", "外观设置", "AppearanceSet"},
    };
    for (const auto &t : texts)
        EXPECT_EQ(english.translate(t.context, t.source), QString::fromUtf8(t.english)) << t.source;
}

// A table saved with one line set off keeps no boundaries in that direction, so the other set
// comes back evenly spaced; a line type then reaches the lines there are and never the outline.
TEST(TablePage, ATableWithALineSetOffComesBackEvenlySpacedAndALineTypeTakesOnlyItsLines)
{
    auto window = gifWindow(0);
    TableDlg page;
    page.initDefault();
    page.ui->m_vcheck->click();
    ASSERT_TRUE(lineNames(page.item(), QStringLiteral("VLine")).isEmpty());
    std::unique_ptr<QGraphicsItem> stored = storedTable(page);
    // The switch and the count are stored apart: the vertical lines are off, but their count of 4
    // is kept.
    EXPECT_FALSE(static_cast<QTableItem *>(stored.get())->m_bVLine);
    EXPECT_EQ(static_cast<QTableItem *>(stored.get())->m_nVNumber, 4);
    // Moves the line from 40 to 65. After loading it is expected at 40 again, which shows that the
    // move was dropped.
    part(stored.get(), QStringLiteral("HLine1"))->moveBy(0, 25);

    TableDlg edit;
    edit.initData(stored.get());
    // Four rows have five boundaries, the two edges and three lines. The columns have just two
    // although their count is 4, and this mismatch is what makes the page space the rows evenly.
    EXPECT_EQ(edit.m_vColumnPos.size(), 2);
    EXPECT_EQ(edit.m_vRowPos.size(), 5);
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(linePos(edit.item(), QStringLiteral("HLine%1").arg(i)), 40.0 * i, 1e-9) << i;
    EXPECT_TRUE(lineNames(edit.item(), QStringLiteral("VLine")).isEmpty());

    for (bool border : {true, false}) {
        SCOPED_TRACE(border ? "border" : "no border");
        // click() toggles, so it is sent only when the box is not yet in the state this pass
        // needs.
        if (edit.ui->m_bordercheck->isChecked() != border)
            edit.ui->m_bordercheck->click();
        // The two passes use different types, so the second cannot succeed on what the first left
        // behind. Neither type equals the outline's 1 or 0, so a type that reached the outline
        // would show.
        const int type = border ? 4 : 2;
        edit.ui->m_linetypecmb->setCurrentIndex(type);
        QTableItem *t = edit.item();
        EXPECT_EQ(lineNames(t, QStringLiteral("HLine")).size(), 3);
        for (const QString &name : lineNames(t, QStringLiteral("HLine")))
            EXPECT_EQ(static_cast<QLineItem *>(part(t, name))->getLineType(), type) << name.toStdString();
        EXPECT_TRUE(lineNames(t, QStringLiteral("VLine")).isEmpty());
        EXPECT_EQ(rectOf(t)->getLineType(), border ? 1 : 0);
    }
    ASSERT_TRUE(edit.saveData());
    // The saved values are those of the last pass: type 2 and no border.
    EXPECT_EQ(edit.item()->m_nLineType, 2);
    EXPECT_FALSE(edit.item()->m_bBorder);
    EXPECT_FALSE(edit.item()->m_bVLine);
}


// Each colour button opens the colour dialog on its colour: a cancelled choice changes neither
// the button nor the preview, an accepted one reaches the part that the button colours.
TEST(TablePage, AColourCancelledChangesNothingAndAColourChosenColoursItsPart)
{
    auto window = gifWindow(0);
    TableDlg page;
    page.initDefault();
    page.ui->m_TransparentspBox->setValue(90);
    // Pairs a button with a way to read the colour of its part. The functions fetch page.item() on
    // each call, so they read the current preview even if a colour change built a new item.
    const struct {
        QPushButton *button;
        std::function<QColor()> shown;
    } cases[] = {
        {page.ui->m_backcolorbtn, [&] { return rectOf(page.item())->getBackColor(); }},
        {page.ui->m_bordercolorbtn, [&] { return rectOf(page.item())->getLineColor(); }},
        {page.ui->m_linecolorbtn,
         [&] { return static_cast<QLineItem *>(part(page.item(), QStringLiteral("VLine2")))->getLineColor(); }},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        const QString sheet = c.button->styleSheet();
        const QColor before = c.shown();
        QColor offered;
        // The answer has to be set up before the click that opens the dialog, because the test
        // reads the result as soon as click() returns. The handler notes the colour the dialog
        // starts with and then cancels.
        answerColourDialog([&offered](QColorDialog *d) {
            offered = d->currentColor();
            d->reject();
        });
        c.button->click();
        // The button's colour is read back from its style sheet by cutting off "background:". The
        // comparison uses rgb(), which leaves the alpha out.
        EXPECT_EQ(offered.rgb(), QColor(sheet.mid(QStringLiteral("background:").size())).rgb());
        EXPECT_EQ(c.button->styleSheet(), sheet);
        EXPECT_EQ(c.shown(), before);

        // The red part is 30, 60 and 90 in turn, so a colour that landed on the wrong part would
        // be noticed in the final checks.
        const QColor chosen(30 * ++n, 100, 200);
        answerColourDialog([chosen](QColorDialog *d) {
            d->setCurrentColor(chosen);
            d->accept();
        });
        c.button->click();
        EXPECT_EQ(c.button->styleSheet(), QStringLiteral("background:") + chosen.name());
        // Compared without alpha, since the fill is shown with the transparency of 90 while the
        // chosen colour is opaque.
        EXPECT_EQ(c.shown().rgb(), chosen.rgb());
    }
    // The fill takes the transparency again; border and grid lines are opaque.
    EXPECT_EQ(rectOf(page.item())->getBackColor().alpha(), 90);
    EXPECT_EQ(rectOf(page.item())->getLineColor().alpha(), 255);
    ASSERT_TRUE(page.saveData());
    EXPECT_EQ(page.item()->m_BackColor, QColor(30, 100, 200));
    EXPECT_EQ(page.item()->m_BorderColor, QColor(60, 100, 200));
    EXPECT_EQ(page.item()->m_LineColor, QColor(90, 100, 200));
}
