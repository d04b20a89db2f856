// The scale: its record's stream order, its copy, the dialog's drawing from the page and the
// dialog's range check.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QGraphicsScene>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QSpinBox>
#include <QFontMetrics>

#include <memory>

#include "formtable.h"
#include "functionsfixture.h"
#include "itemdatakey.h"
#include "itemfigurebuilder.h"
#include "itemtypeid.h"
#include "mainwindow.h"
#include "modelparam.h"
#include "qlineitem.h"
#include "qscale.h"
#include "qsimpletextitem.h"
#include "scalesdlg.h"
#include "sceneitemrecords.h"
#include "sysparameter.h"
#include "tvndatastream.h"

namespace {

// The five reserved fields hold 11 to 55, so any two swapped in the stream are noticed. Font index
// 9 belongs with "14" because the size list starts at 5, and direction 3 is one for which "向右" is
// the second choice, index 1.
ScaleInfo sampleInfo()
{
    ScaleInfo i;
    i.nReservedA = 11;
    i.sLineColor = QStringLiteral("1+2+3");
    i.sTextColor = QStringLiteral("4+5+6");
    i.nDirection = 3;
    i.nTextDirection = 1;
    i.sTextDirection = QStringLiteral("向右");
    i.nMainScale = 7;
    i.nSubScale = 2;
    i.bShowText = true;
    i.sMax = QStringLiteral("250");
    i.sMin = QStringLiteral("-20");
    i.nPointNum = 2;
    i.nFontSize = 9;
    i.sFontSize = QStringLiteral("14");
    i.nReservedB = 22;
    i.nReservedC = 33;
    i.nReservedD = 44;
    i.nReservedE = 55;
    return i;
}

// Builds a scale whose record asks for 7 main divisions while only a main line is attached, so a
// test can tell stored parts from redrawn ones. The one part is needed: a scale without children
// has no clone. The caller owns the result.
CalibrationItem *sampleScale()
{
    auto *scale = new CalibrationItem();
    QPainterPath path(QPointF(0, 0));
    path.lineTo(100, 0);
    auto *line = new QLineItem(path);
    line->setName(QStringLiteral("MainLine"));
    scale->addToGroup(line);
    scale->setScaleInfo(sampleInfo());
    return scale;
}

// The children of a drawn scale by their names.
QMap<QString, QGraphicsItem *> partsOf(QGraphicsItem *item)
{
    // The map sorts by name and keeps the last of two parts with the same name, so it suits
    // lookups; tests of order or number go to childItems() itself.
    QMap<QString, QGraphicsItem *> parts;
    for (QGraphicsItem *c : item->childItems())
        parts.insert(c->data(ItemNameKey).toString(), c);
    return parts;
}

QLineF segment(QGraphicsItem *item)
{
    // A segment of no length keeps only its start point in the path.
    const QPainterPath path = static_cast<QLineItem *>(item)->path();
    // An empty path gives a null line, and a path of one element gives a line from that point to
    // itself, so a collapsed scale can be compared like any other. The cast above requires a
    // QLineItem.
    if (path.elementCount() == 0)
        return QLineF();
    return QLineF(path.elementAt(0), path.elementAt(path.elementCount() > 1 ? 1 : 0));
}

} // namespace

TEST(ScaleItemStream, TheRecordComesBackAndIsWrittenInStreamOrder)
{
    std::unique_ptr<CalibrationItem> scale(sampleScale());
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        // The kind code goes in front of the item's own bytes. The reading side takes it off first
        // and passes it to readItemData(), which picks the class to create from it.
        out << qint32(KIND_SCALE);
        scale->save(out);
    }
    TvnDataStream in(bytes);
    qint32 code = 0;
    in >> code;
    QGraphicsItem *made = nullptr;
    ASSERT_EQ(SceneItemRecords::readItemData(in, code, SceneItemRecords::ProjectReader, &made),
              SceneItemRecords::Created);
    // Ownership is taken before the cast, so the item is deleted even when the assertion on its
    // type ends the test early.
    std::unique_ptr<QGraphicsItem> owner(made);
    auto *back = dynamic_cast<CalibrationItem *>(made);
    ASSERT_TRUE(back);
    // Nothing may be left over: an item that reads too little would make the next one in a project
    // start in the wrong place.
    EXPECT_TRUE(in.atEnd());
    const ScaleInfo &a = scale->m_info;
    const ScaleInfo &b = back->m_info;
    EXPECT_EQ(QList<int>({b.nReservedA, b.nReservedB, b.nReservedC, b.nReservedD, b.nReservedE}),
              QList<int>({a.nReservedA, a.nReservedB, a.nReservedC, a.nReservedD, a.nReservedE}));
    EXPECT_EQ(QStringList({b.sLineColor, b.sTextColor, b.sTextDirection, b.sMax, b.sMin, b.sFontSize}),
              QStringList({a.sLineColor, a.sTextColor, a.sTextDirection, a.sMax, a.sMin, a.sFontSize}));
    EXPECT_EQ(QList<int>({b.nDirection, b.nTextDirection, b.nMainScale, b.nSubScale, b.nPointNum, b.nFontSize}),
              QList<int>({a.nDirection, a.nTextDirection, a.nMainScale, a.nSubScale, a.nPointNum, a.nFontSize}));
    EXPECT_EQ(b.bShowText, a.bShowText);
    // The single stored part comes back and nothing is drawn from the record, which would have
    // given 7 main ticks.
    EXPECT_EQ(back->childItems().size(), 1);

    // The record's tail as the stream holds it, written field by field in the stream's order.
    QByteArray tail;
    {
        TvnDataStream out(&tail, QIODevice::WriteOnly);
        // This order follows neither the meaning of the fields nor the order of sampleInfo():
        // reserved fields stand between used ones, and each text lies apart from or beside its
        // index. It is part of the stored format, so a field added or moved here changes how saved
        // scales are read.
        out << a.bShowText << a.sTextDirection << a.nReservedA << a.nDirection << a.nReservedE << a.nReservedD
            << a.nPointNum << a.sLineColor << a.nMainScale << a.sMax << a.sMin << a.nSubScale << a.nTextDirection
            << a.nReservedB << a.nReservedC << a.sTextColor << a.nFontSize << a.sFontSize;
    }
    // The round trip above would still pass if save() and load() were both reordered in the same
    // way; comparing with bytes written by hand catches that.
    EXPECT_TRUE(bytes.endsWith(tail));
}

TEST(ScaleItem, CopyKeepsTheRecordAndTheDrawnChildren)
{
    std::unique_ptr<CalibrationItem> scale(sampleScale());
    // The name and the visibility settings are not part of ScaleInfo, so they check that Clone()
    // copies more than the record.
    scale->setData(ItemNameKey, QStringLiteral("ruler"));
    scale->m_security.showEnabled = true;
    std::unique_ptr<CalibrationItem> copy(static_cast<CalibrationItem *>(scale->Clone()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getItemKind(), KIND_SCALE);
    EXPECT_EQ(copy->m_info.nReservedE, 55);
    EXPECT_EQ(copy->m_info.sMin, QStringLiteral("-20"));
    EXPECT_EQ(copy->data(ItemNameKey).toString(), QStringLiteral("ruler"));
    EXPECT_TRUE(copy->m_security.showEnabled);
    EXPECT_EQ(partsOf(copy.get()).keys(), QStringList({QStringLiteral("MainLine")}));
    // A new record does not redraw: the children stay as drawn.
    ScaleInfo other = sampleInfo();
    other.nMainScale = 10;
    copy->setScaleInfo(other);
    EXPECT_EQ(copy->childItems().size(), 1);
    // With no parts there is nothing to copy, and Clone() returns null, though the item can still
    // give its name.
    CalibrationItem bare;
    EXPECT_EQ(bare.Clone(), nullptr);
    EXPECT_EQ(bare.getItemName(), QStringLiteral("刻度"));
}

// The labels' texts: ends exact, no minus zero, the decimal point placed D digits from the right.
TEST(ScaleDrawing, LabelTexts)
{
    auto window = projectWindow();
    // The limits are texts as typed into the page, M is the number of main ticks, D the number of
    // decimals, and labels lists the expected texts from tick 0 onwards.
    struct Case {
        const char *min, *max;
        int M, textDirection, D;
        QStringList labels;
    };
    // Neighbouring labels differ by (max - min) / (M - 1). For 0 to 100 with M 4 that is 33.33,
    // rounded to 67 and 33 while both ends stay exact. Text direction 0 starts from the maximum, 1
    // from the minimum. D only places the point: 750 with D 1 reads 75.0, and 5 with D 3 is filled
    // up to 0.005. Zero is written as a bare 0 whatever D is.
    const QList<Case> cases = {
        {"0", "100", 4, 0, 0, {"100", "67", "33", "0"}},
        {"0", "1000", 5, 0, 1, {"100.0", "75.0", "50.0", "25.0", "0"}},
        {"-50", "50", 3, 1, 2, {"-0.50", "0", "0.50"}},
        {"5", "5", 3, 0, 3, {"0.005", "0.005", "0.005"}},
        {"-5", "-5", 2, 0, 2, {"-0.05", "-0.05"}},
        {"-1", "1", 3, 0, 0, {"1", "0", "-1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " M " << c.M << " D " << c.D);
        qScale dialog(nullptr, window.get());
        ScalesDlg *page = dialog.m_pScalePage;
        child<QLineEdit>(*page, "m_minedit")->setText(QString::fromLatin1(c.min));
        child<QLineEdit>(*page, "m_maxedit")->setText(QString::fromLatin1(c.max));
        child<QSpinBox>(*page, "m_mainspin")->setValue(c.M);
        child<QComboBox>(*page, "m_textdirectioncmb")->setCurrentIndex(c.textDirection);
        child<QComboBox>(*page, "m_pointnumcmb")->setCurrentIndex(c.D);
        QStringList labels;
        // labelText() counts from the same end as the ticks, so label i belongs to main tick i.
        for (int i = 0; i < c.M; ++i)
            labels << dialog.labelText(i);
        EXPECT_EQ(labels, c.labels);
    }
    // The number formatting is the one the meter's dial uses.
    EXPECT_EQ(ItemFigureBuilder::scaleValueText(-5, 2), QStringLiteral("-0.05"));
}

// The drawing over direction, main and sub divisions: counts, names, tick ends and labels.
TEST(ScaleDrawing, TicksAndLabelsByDirection)
{
    auto window = projectWindow();
    // One row gives the page settings, then the expected name pattern, the ends of three ticks in
    // the 100 by 100 drawing, and the label alignment.
    struct Case {
        int direction, M, S;
        bool labels;
        // Left scales call their main ticks MLine0, MLine1 and so on, while the other three
        // directions call them SubLine0, SubLine1. In spite of the word, a SubLine is a main tick;
        // the sub ticks are the SLine parts.
        QString mainName;
        QLineF firstMain, lastMain, firstSub;
        // Compared only in rows that show labels, so the value for direction 3 is not checked.
        int alignment;
    };
    // Main ticks are 25 long and sub ticks 12.5, both touching the main line at 50. Main ticks
    // stand 100 / (M - 1) apart and sub ticks step by 100 / ((M - 1) * (S + 1)): M 4 with S 1
    // gives 100 / 6, M 3 with S 2 also 100 / 6, and M 20 with S 5 gives 100 / 114. With S 0 there
    // is no sub tick, hence the null line.
    const QList<Case> cases = {
        {1, 4, 1, true, QStringLiteral("MLine%1"), QLineF(25, 0, 50, 0), QLineF(25, 100, 50, 100),
         QLineF(37.5, 100.0 / 6, 50, 100.0 / 6), 6},
        {2, 2, 0, true, QStringLiteral("SubLine%1"), QLineF(50, 0, 75, 0), QLineF(50, 100, 75, 100), QLineF(), 4},
        {3, 3, 2, false, QStringLiteral("SubLine%1"), QLineF(0, 25, 0, 50), QLineF(100, 25, 100, 50),
         QLineF(100.0 / 6, 37.5, 100.0 / 6, 50), 5},
        {4, 20, 5, true, QStringLiteral("SubLine%1"), QLineF(0, 50, 0, 75), QLineF(100, 50, 100, 75),
         QLineF(100.0 / 114, 50, 100.0 / 114, 62.5), 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << " M " << c.M << " S " << c.S);
        qScale dialog(nullptr, window.get());
        ScalesDlg *page = dialog.m_pScalePage;
        // click() sends the signals of a user's press, which the page's redraw relies on.
        page->m_directionGroup->button(c.direction)->click();
        child<QSpinBox>(*page, "m_mainspin")->setValue(c.M);
        child<QSpinBox>(*page, "m_subspin")->setValue(c.S);
        // A click toggles the box, so it is sent only when the present state differs from the
        // wanted one.
        if (child<QCheckBox>(*page, "m_showtextcheck")->isChecked() != c.labels)
            child<QCheckBox>(*page, "m_showtextcheck")->click();
        // Fetched after the last change to the page, because an edit draws the scale anew and a
        // pointer taken earlier may be stale.
        CalibrationItem *scale = dialog.m_pScaleItem;
        ASSERT_TRUE(scale);
        // Exactly one item in the preview, the latest drawing.
        EXPECT_EQ(scale->scene()->items().size(), 1 + scale->childItems().size());
        const auto parts = partsOf(scale);
        // There are M - 1 gaps between main ticks with S sub ticks in each; M 20 with S 5 gives 19
        // * 5 = 95.
        const int subs = (c.M - 1) * c.S;
        // One main line, M main ticks, M labels if they are shown, and the sub ticks. The largest
        // row comes to 1 + 20 + 20 + 95 = 136 parts.
        EXPECT_EQ(scale->childItems().size(), 1 + c.M + (c.labels ? c.M : 0) + subs);
        ASSERT_TRUE(parts.contains(QStringLiteral("MainLine")));
        const QLineF main = segment(parts.value(QStringLiteral("MainLine")));
        // Directions 1 and 2 stand upright at x 50, and 3 and 4 lie flat at y 50, so the direction
        // tells on which side of the line the ticks are.
        EXPECT_EQ(main, c.direction <= 2 ? QLineF(50, 0, 50, 100) : QLineF(0, 50, 100, 50));
        ASSERT_TRUE(parts.contains(c.mainName.arg(0)));
        EXPECT_EQ(segment(parts.value(c.mainName.arg(0))), c.firstMain);
        EXPECT_EQ(segment(parts.value(c.mainName.arg(c.M - 1))), c.lastMain);
        if (subs > 0) {
            // Sub ticks are numbered from 1, since place 0 belongs to the first main tick.
            ASSERT_TRUE(parts.contains(QStringLiteral("SLine1")));
            const QLineF sub = segment(parts.value(QStringLiteral("SLine1")));
            // Sixths and 114ths have no exact binary value, so the result depends on the order of
            // the arithmetic and is compared with a tolerance.
            EXPECT_NEAR(sub.x1(), c.firstSub.x1(), 1e-9);
            EXPECT_NEAR(sub.y1(), c.firstSub.y1(), 1e-9);
            EXPECT_NEAR(sub.x2(), c.firstSub.x2(), 1e-9);
            EXPECT_NEAR(sub.y2(), c.firstSub.y2(), 1e-9);
            EXPECT_FALSE(parts.contains(QStringLiteral("SLine%1").arg(c.S + 1))); // a main tick's place
        }
        EXPECT_EQ(parts.contains(QStringLiteral("Txt0")), c.labels);
        if (!c.labels)
            continue;
        auto *label = static_cast<QSimpleTextItem *>(parts.value(QStringLiteral("Txt0")));
        EXPECT_EQ(label->getAlignment(), c.alignment);
        EXPECT_EQ(label->getFontSize(), 16);
        // The width is measured by the dialog and not written as a number, because it varies with
        // the fonts installed on the machine.
        const int w = dialog.textWidth(label->getText(), label);
        EXPECT_EQ(label->getWidth(), w + 5);
        // Font index 11 (16 pixels) raises the labels of the vertical scales by 9.
        switch (c.direction) {
        // The box is w + 5 wide, so starting at 14 - w it ends at x 19, which is 6 short of the
        // tick's outer end at 25 however long the text is.
        case 1: EXPECT_EQ(label->pos(), QPointF(14 - w, -9)); break;
        // To the right of the line the gap does not depend on the text: the box starts at 84, 9
        // beyond the tick's end at 75.
        case 2: EXPECT_EQ(label->pos(), QPointF(84, -9)); break;
        // Half the text width plus 2 to the left puts the middle of the w + 5 box on the tick at x
        // 0. The division is between integers, so an odd width is off by half a pixel. The top at
        // 79 leaves 4 below the tick.
        case 4: EXPECT_EQ(label->pos(), QPointF(0 - w / 2 - 2, 79)); break;
        default: break;
        }
    }
}

// The children come main line first, then each main tick followed by its label, then the sub
// ticks in rising order; lines take the page's line colour, labels its text colour, a box as
// wide as the text plus 5 and as high as the text, and no frame.
TEST(ScaleDrawing, ChildrenComeInDrawingOrderInThePagesColours)
{
    auto window = projectWindow();
    qScale dialog(nullptr, window.get());
    ScalesDlg *page = dialog.m_pScalePage;
    // Two different colours are set, so a line drawn in the text colour, or a label in the line
    // colour, is noticed.
    page->OnSetLineColor(QColor(10, 20, 30));
    page->OnSetTextColor(QColor(200, 100, 50));
    page->m_directionGroup->button(3)->click();
    child<QSpinBox>(*page, "m_mainspin")->setValue(3);
    child<QSpinBox>(*page, "m_subspin")->setValue(2);
    QStringList names;
    // childItems() returns siblings in stacking order, which for equal z values is the order they
    // were added in.
    for (QGraphicsItem *c : dialog.m_pScaleItem->childItems()) {
        names << c->data(ItemNameKey).toString();
        if (c->type() == LineItemType) {
            EXPECT_EQ(static_cast<QLineItem *>(c)->getLineColor(), QColor(10, 20, 30)) << qPrintable(names.last());
            // A line holds its place in its path and stays at the origin, which is why segment()
            // can read path points without adding a position.
            EXPECT_EQ(c->pos(), QPointF(0, 0)) << qPrintable(names.last());
            continue;
        }
        // Whatever is not a line has to be a label, and this check is what makes the cast below
        // valid.
        ASSERT_EQ(c->type(), SimpleTextItemType) << qPrintable(names.last());
        auto *label = static_cast<QSimpleTextItem *>(c);
        EXPECT_EQ(label->getFontColor(), QColor(200, 100, 50));
        EXPECT_FALSE(label->getShowFrame());
        QFont font = label->getFont();
        // The expected box is measured at 16 pixels, the size a new page starts with, using the
        // label's own font family.
        font.setPixelSize(16);
        const QRect box = QFontMetrics(font).boundingRect(label->getText());
        EXPECT_EQ(label->getWidth(), box.width() + 5);
        EXPECT_EQ(label->getHeight(), box.height());
    }
    // With M 3 and S 2 the places run from 0 to 6 and every third one is a main tick, so SLine3 is
    // missing between SLine2 and SLine4.
    EXPECT_EQ(names, QStringList({"MainLine", "SubLine0", "Txt0", "SubLine1", "Txt1", "SubLine2", "Txt2", "SLine1",
                                  "SLine2", "SLine4", "SLine5"}));
    EXPECT_FALSE(dialog.m_pScaleItem->flags() & (QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable));
}

TEST(ScaleDrawing, FontIndex10RaisesVerticalLabelsBy8AndNoDirectionCollapsesTheScale)
{
    auto window = projectWindow();
    qScale dialog(nullptr, window.get());
    // Index 10 is 15 pixels. Changing it redraws the preview, so the parts are collected
    // afterwards.
    child<QComboBox>(*dialog.m_pScalePage, "m_fontsizecmb")->setCurrentIndex(10);
    auto parts = partsOf(dialog.m_pScaleItem);
    // A new scale has 4 main ticks on an upright line, so tick 1 lies at 100 / 3 and its label 8
    // above that.
    EXPECT_EQ(parts.value(QStringLiteral("Txt1"))->pos().y(), 100.0 / 3 - 8);

    // A stored direction outside 1..4 selects no button: only the main line, at one point.
    std::unique_ptr<CalibrationItem> odd(sampleScale());
    // Written straight into the record, as a stored file could hold it; the scale has a part, so
    // the dialog can still copy it and fill the page.
    odd->m_info.nDirection = 7;
    qScale edit(odd.get(), window.get());
    EXPECT_EQ(edit.m_pScalePage->direction(), -1);
    ASSERT_EQ(edit.m_pScaleItem->childItems().size(), 1);
    // With no direction the main line has both ends at the origin, and segment() reports that
    // single point as a line of no length.
    EXPECT_EQ(segment(edit.m_pScaleItem->childItems().first()), QLineF(0, 0, 0, 0));
}

// OK refuses a minimum above the maximum with the message and the minimum focused.
TEST(ScaleDialog, AMinimumAboveTheMaximumIsRefusedAndEqualOnesAccepted)
{
    auto window = projectWindow();
    QStringList shown;
    // The runner takes the place of the box's own modal loop, so the test is not blocked. It notes
    // the text and the first button, then answers as if OK had been pressed.
    window->dialog_runner = [&shown](QDialog *d) {
        if (auto *box = qobject_cast<QMessageBox *>(d))
            shown << box->text() << box->buttons().first()->text();
        return int(QMessageBox::Ok);
    };
    qScale dialog(nullptr, window.get());
    dialog.show();
    QLineEdit *min = child<QLineEdit>(*dialog.m_pScalePage, "m_minedit");
    QLineEdit *max = child<QLineEdit>(*dialog.m_pScalePage, "m_maxedit");
    min->setText(QStringLiteral("10"));
    max->setText(QStringLiteral("5"));
    EXPECT_FALSE(dialog.on_accept_clicked());
    EXPECT_EQ(shown, QStringList({QStringLiteral("最小值不能大于最大值"), QStringLiteral("确定")}));
    // A refusal must leave the result at its initial 0, as the dialog has not been ended.
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(dialog.focusWidget(), min);
    // The whole text is selected, so the next typing replaces the refused value.
    EXPECT_EQ(min->selectedText(), QStringLiteral("10"));

    // The maximum is still 5, so both ends are now equal: only a minimum strictly above the
    // maximum is refused.
    min->setText(QStringLiteral("5"));
    EXPECT_TRUE(dialog.on_accept_clicked());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const ScaleInfo &info = dialog.m_pScaleItem->m_info;
    EXPECT_EQ(info.sMin, QStringLiteral("5"));
    EXPECT_EQ(info.sMax, QStringLiteral("5"));
    // From here on the record shows what an otherwise untouched page writes. Font size and text
    // direction are stored twice, as index and as text, and the two must agree: index 11 is "16".
    EXPECT_EQ(info.nDirection, 2);
    EXPECT_EQ(info.nMainScale, 4);
    EXPECT_EQ(info.nSubScale, 1);
    EXPECT_EQ(info.nFontSize, 11);
    EXPECT_EQ(info.sFontSize, QStringLiteral("16"));
    EXPECT_EQ(info.sLineColor, QStringLiteral("0+0+0"));
    EXPECT_TRUE(info.bShowText);
    EXPECT_EQ(info.sTextDirection, QStringLiteral("向上"));
}

// A page filled from an item shows its record; the edited item is never touched.
TEST(ScaleDialog, EditingShowsTheItemsRecordAndLeavesTheItem)
{
    auto window = projectWindow();
    std::unique_ptr<CalibrationItem> scale(sampleScale());
    qScale dialog(scale.get(), window.get());
    ScalesDlg *page = dialog.m_pScalePage;
    // The values are those of sampleInfo(), which differ from a new scale's defaults, so a page
    // left unfilled would fail here.
    EXPECT_EQ(page->direction(), 3);
    EXPECT_EQ(child<QComboBox>(*page, "m_textdirectioncmb")->currentText(), QStringLiteral("向右"));
    EXPECT_EQ(child<QSpinBox>(*page, "m_mainspin")->value(), 7);
    EXPECT_EQ(child<QComboBox>(*page, "m_fontsizecmb")->currentText(), QStringLiteral("14"));
    // The record keeps a colour as text with its red, green and blue parts joined by plus signs,
    // so "1+2+3" becomes QColor(1, 2, 3).
    EXPECT_EQ(page->lineColor(), QColor(1, 2, 3));
    // Clicking left offers up and down, the first current.
    page->m_directionGroup->button(1)->click();
    EXPECT_EQ(child<QComboBox>(*page, "m_textdirectioncmb")->currentText(), QStringLiteral("向上"));
    child<QSpinBox>(*page, "m_mainspin")->setValue(3);
    dialog.reject();
    // The page asked for 3 divisions and redrew its preview, but the dialog works on its own
    // drawing, so the item still has 7 and its single part.
    EXPECT_EQ(scale->m_info.nMainScale, 7);
    EXPECT_EQ(scale->childItems().size(), 1);
    // Values off: the range, size and decimals rows are off with them.
    child<QCheckBox>(*page, "m_showtextcheck")->click();
    // One row each is checked for the range and the size.
    EXPECT_FALSE(child<QLineEdit>(*page, "m_minedit")->isEnabled());
    EXPECT_FALSE(child<QComboBox>(*page, "m_fontsizecmb")->isEnabled());
}

// A stored scale without parts has no copy to fill the page from: the page keeps its form's own
// settings rather than a new scale's defaults, and the edited item keeps its record.
TEST(ScaleDialog, AScaleWithoutPartsLeavesThePageAsItsFormHasIt)
{
    auto window = projectWindow();
    CalibrationItem bare;
    bare.setScaleInfo(sampleInfo());
    ASSERT_EQ(bare.Clone(), nullptr);
    qScale dialog(&bare, window.get());
    ScalesDlg *page = dialog.m_pScalePage;
    // With no copy to read from, no position button is checked, and the text direction list below
    // is empty because its entries depend on the position.
    EXPECT_EQ(page->direction(), -1);
    EXPECT_TRUE(page->maxText().isEmpty());
    EXPECT_TRUE(page->minText().isEmpty());
    EXPECT_EQ(child<QComboBox>(*page, "m_textdirectioncmb")->count(), 0);
    // The page's edits redraw the preview once it is filled.
    page->m_directionGroup->button(4)->click();
    // The dialog stays usable all the same: choosing position 4 draws a scale, whose first main
    // tick is SubLine0.
    EXPECT_EQ(partsOf(dialog.m_pScaleItem).count(QStringLiteral("SubLine0")), 1);
    dialog.reject();
    EXPECT_EQ(bare.m_info.nDirection, 3);
    EXPECT_EQ(bare.m_info.sMax, QStringLiteral("250"));
}

TEST(ScaleForms, ThePageAndTheDialogAreBuiltAsLaidOut)
{
    auto window = projectWindow();
    qScale dialog(nullptr, window.get());
    EXPECT_EQ(dialog.size(), QSize(728, 514));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("刻度"));
    // A row names class, object, parent, rectangle and text. The rectangle is relative to the
    // parent, so moving a group box changes its own row and not those of its children.
    expectForm(dialog, {
        {"QPushButton", "help", "qScale", QRect(630, 470, 75, 30), "帮助"},
        {"QTabWidget", "tabWidget", "qScale", QRect(10, 10, 691, 441), nullptr},
        {"QPushButton", "cancel", "qScale", QRect(550, 470, 75, 30), "取消"},
        {"QGroupBox", "groupBox_preview", "qScale", QRect(470, 53, 171, 211), "预览"},
        {"QGraphicsView", "MainView", "groupBox_preview", QRect(10, 22, 151, 171), nullptr},
        {"QPushButton", "accept", "qScale", QRect(470, 470, 71, 30), "确定"},
    });
    // Being the default button is what makes Return in a field of the page accept the dialog.
    EXPECT_TRUE(dialog.findChild<QPushButton *>(QStringLiteral("accept"))->isDefault());

    ScalesDlg &page = *dialog.m_pScalePage;
    // The radio buttons m_radio1 to m_radio4 stand for directions 1 to 4, left, right, up and
    // down. The drawing tests press them by these numbers, so their order must not change.
    expectForm(page, {
        {"QFrame", "frame", "ScalesDlg", QRect(0, 0, 461, 401), nullptr},
        {"QGroupBox", "groupBox_4", "frame", QRect(260, 20, 171, 91), "位置"},
        {"QRadioButton", "m_radio1", "groupBox_4", QRect(90, 30, 51, 16), "左"},
        {"QRadioButton", "m_radio2", "groupBox_4", QRect(90, 70, 51, 16), "右"},
        {"QRadioButton", "m_radio3", "groupBox_4", QRect(20, 30, 51, 16), "上"},
        {"QRadioButton", "m_radio4", "groupBox_4", QRect(20, 70, 51, 16), "下"},
        {"QGroupBox", "groupBox", "frame", QRect(260, 130, 171, 121), ""},
        {"QLabel", "label_2", "groupBox", QRect(10, 20, 61, 21), "文本色："},
        {"QPushButton", "m_textcolorbtn", "groupBox", QRect(70, 20, 91, 23), ""},
        {"QLabel", "label", "groupBox", QRect(10, 50, 61, 21), "线条色："},
        {"QPushButton", "m_linecolorbtn", "groupBox", QRect(70, 50, 91, 23), ""},
        {"QGroupBox", "groupBox_3", "frame", QRect(10, 20, 241, 91), "属性"},
        {"QLabel", "label_7", "groupBox_3", QRect(20, 20, 75, 22), "字体大小："},
        {"QComboBox", "m_fontsizecmb", "groupBox_3", QRect(100, 20, 121, 22), nullptr},
        {"QLabel", "label_9", "groupBox_3", QRect(20, 50, 75, 22), "文本方向："},
        {"QComboBox", "m_textdirectioncmb", "groupBox_3", QRect(100, 50, 121, 22), nullptr},
        {"QGroupBox", "groupBox_2", "frame", QRect(10, 260, 421, 131), ""},
        {"QCheckBox", "m_showtextcheck", "groupBox_2", QRect(20, 10, 171, 16), "显示刻度值"},
        {"QLabel", "label_3", "groupBox_2", QRect(20, 40, 111, 30), "主刻度分割数："},
        {"QSpinBox", "m_mainspin", "groupBox_2", QRect(140, 40, 111, 30), nullptr},
        {"QLabel", "label_4", "groupBox_2", QRect(20, 80, 111, 30), "副刻度分割数："},
        {"QSpinBox", "m_subspin", "groupBox_2", QRect(140, 80, 111, 30), nullptr},
        {"QGroupBox", "groupBox_5", "frame", QRect(10, 120, 231, 131), "显示范围"},
        {"QLabel", "label_5", "groupBox_5", QRect(10, 30, 75, 23), "最小值："},
        {"QLineEdit", "m_minedit", "groupBox_5", QRect(90, 30, 121, 23), nullptr},
        {"QLabel", "label_6", "groupBox_5", QRect(10, 60, 75, 23), "最大值："},
        {"QLineEdit", "m_maxedit", "groupBox_5", QRect(90, 60, 121, 23), nullptr},
        {"QLabel", "label_8", "groupBox_5", QRect(10, 90, 75, 23), "小数位："},
        {"QComboBox", "m_pointnumcmb", "groupBox_5", QRect(90, 90, 121, 23), nullptr},
    });
    auto *sizes = child<QComboBox>(page, "m_fontsizecmb");
    // The list runs from 5 to 20 without gaps, so the pixel size is always the index plus 5; the
    // stored indexes 9, 10 and 11 are 14, 15 and 16 pixels.
    ASSERT_EQ(sizes->count(), 16);
    EXPECT_EQ(sizes->itemText(0), QStringLiteral("5"));
    EXPECT_EQ(sizes->itemText(15), QStringLiteral("20"));
    // Two is the least the drawing can work with, as the distance between main ticks is 100 / (M -
    // 1).
    EXPECT_EQ(child<QSpinBox>(page, "m_mainspin")->minimum(), 2);
    EXPECT_EQ(child<QSpinBox>(page, "m_mainspin")->maximum(), 20);
    EXPECT_EQ(child<QSpinBox>(page, "m_subspin")->maximum(), 5);
    EXPECT_EQ(child<QLineEdit>(page, "m_minedit")->maxLength(), 15);
    // The position buttons take no keyboard focus, so a click on one leaves the focus in the field
    // being edited.
    EXPECT_EQ(child<QRadioButton>(page, "m_radio1")->focusPolicy(), Qt::NoFocus);
    // A new scale: right, "向上" first, 4 and 1 divisions, values 0 to 100, size 16, black.
    EXPECT_EQ(page.direction(), 2);
    EXPECT_EQ(child<QComboBox>(page, "m_textdirectioncmb")->currentText(), QStringLiteral("向上"));
    EXPECT_EQ(page.mainCount(), 4);
    EXPECT_EQ(page.subCount(), 1);
    EXPECT_EQ(page.minText(), QStringLiteral("0"));
    EXPECT_EQ(page.maxText(), QStringLiteral("100"));
    EXPECT_EQ(page.fontPixelSize(), 16);
    EXPECT_EQ(page.textColor(), QColor(Qt::black));
}

TEST(ScaleForms, TheDialogReadsInEnglishAndItsRangeMessageStaysChinese)
{
    auto window = projectWindow();
    // Created before the dialog, so that the dialog's texts are looked up in English while it is
    // being built.
    EnglishInterface english;
    ASSERT_TRUE(english.loaded());
    QStringList shown;
    window->dialog_runner = [&shown](QDialog *d) {
        if (auto *box = qobject_cast<QMessageBox *>(d))
            shown << box->text() << box->buttons().first()->text();
        return int(QMessageBox::Ok);
    };
    qScale dialog(nullptr, window.get());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Scale"));
    EXPECT_EQ(child<QPushButton>(dialog, "accept")->text(), QStringLiteral("Ok"));
    EXPECT_EQ(child<QPushButton>(dialog, "help")->text(), QStringLiteral("Help"));
    EXPECT_EQ(child<QTabWidget>(dialog, "tabWidget")->tabText(0), QStringLiteral("AppearanceSet"));
    EXPECT_EQ(child<QRadioButton>(*dialog.m_pScalePage, "m_radio1")->text(), QStringLiteral("Left"));
    // The form has fixed rectangles and English texts can be longer than the Chinese ones, so each
    // label is checked for room to show its whole text.
    for (QLabel *label : dialog.m_pScalePage->findChildren<QLabel *>())
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << qPrintable(label->objectName());
    // A new page offers its own names; a position change the short ones.
    auto *directions = child<QComboBox>(*dialog.m_pScalePage, "m_textdirectioncmb");
    EXPECT_EQ(directions->itemText(0), QStringLiteral("Upward"));
    dialog.m_pScalePage->m_directionGroup->button(2)->click();
    EXPECT_EQ(directions->itemText(0), QStringLiteral("Up"));
    // One above the default maximum of 100 is enough to be refused, and the box then shows its
    // Chinese text and button even though the dialog around it is in English.
    child<QLineEdit>(*dialog.m_pScalePage, "m_minedit")->setText(QStringLiteral("101"));
    EXPECT_FALSE(dialog.on_accept_clicked());
    EXPECT_EQ(shown, QStringList({QStringLiteral("最小值不能大于最大值"), QStringLiteral("确定")}));
}
