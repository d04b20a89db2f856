// An unchanged OK changes nothing: every item family's item, read from stored bytes by the
// project's own reader, is opened in its dialog by a double click and confirmed without a touch,
// and the item put in its place writes the same bytes. The items are the fuzz corpora's seeds
// (each kind as its class makes it), each family's item as its create command and OK leave it,
// and such items holding stored values their dialogs' lists lack or their spin boxes cannot show:
// a data type, a pattern, an alignment, a line style or a count that another writer or a later
// version stored.
#include "../../fuzz/seeditems.h"
#include "../../support/itemdialogok.h"
#include "../projectfile/newbywizard.h"
#include "../projectfile/projectfixture.h"
#include "../compiler/compilefixture.h"
#include "../screens/windowinfolder.h"
#include "alarmbar.h"
#include "imageitem.h"
#include "chartitem.h"
#include "compilefilenames.h"
#include "datadisplayitem.h"
#include "dropdownlistitem.h"
#include "flowblockitem.h"
#include "itemdatakey.h"
#include "itemfamilies.h"
#include "itemkind.h"
#include "itemmodifier.h"
#include "itemkindregistry.h"
#include "itemtypeid.h"
#include "language.h"
#include "mainwindow.h"
#include "modelcatalog.h"
#include "newitempictures.h"
#include "openeditem.h"
#include "projectsysdata.h"
#include "movetrackitem.h"
#include "mygraphicsview.h"
#include "msgdisplayitem.h"
#include "qelipseitem.h"
#include "qfoldlineitem.h"
#include "qhistrendattr.h"
#include "qitemgroup.h"
#include "qlinecirclebasicitem.h"
#include "qlinecircleitem.h"
#include "qlineitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "qtrenddatagroupattr.h"
#include "scaleitem.h"
#include "sceneitemrecords.h"
#include "statictextitem.h"
#include "switchitem.h"
#include "tableitem.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"
#include "tvndrawtool.h"
#include "xytrend.h"
#include "../../support/bytedifference.h"
#include "../items/compiledrecord.h"
#include "alarmitem.h"
#include "macrolib.h"
#include "mfbtnitem.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QPainterPath>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The class of a pointer to member.
template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using Class = C;
};

int kindOf(QGraphicsItem *item)
{
    return item && item->type() == ItemGroupType ? static_cast<QItemGroup *>(item)->getItemKind() : 0;
}

// The item's record as the scene writer stores it: its code and its own data.
QByteArray stored(QGraphicsItem *item)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    EXPECT_TRUE(SceneItemRecords::writeCodeAndData(out, item));
    return bytes;
}

// The item the project reader makes of a stored record; null when it refuses it.
QGraphicsItem *readStored(const QByteArray &bytes)
{
    TvnDataStream in(bytes);
    qint32 code = 0;
    in >> code;
    QGraphicsItem *made = nullptr;
    if (SceneItemRecords::readItemData(in, code, SceneItemRecords::ProjectReader, &made) != SceneItemRecords::Created)
        return nullptr;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(in.atEnd());
    return made;
}

class UnchangedOkTest : public WindowInFolder
{
protected:
    void prepareFolder() override { copyModelCatalogue(); }
    void SetUp() override
    {
        WindowInFolder::SetUp();
        openProjectWithDataLog();
        screen = makeScene(0, QStringLiteral("Main"), false);
        screen->setParent(w);
        w->m_sceneList = {screen};
        ASSERT_EQ(w->currentDrawScene(), screen);
        ASSERT_TRUE(pictures.make(QDir(dir.path())));
        // A message box a dialog runs by itself is answered too, and noted.
        QObject::connect(&boxCloser, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown << QStringLiteral("box:") + box->text();
                box->done(QMessageBox::Ok);
            }
        });
        boxCloser.start(20);
    }

    // Every dialog answered as the user does: a message box with OK (and noted), an item
    // dialog with OK, after a new picture display's picture when `fill`.
    void answer(bool fill)
    {
        window->dialog_runner = [this, fill](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                shown << QStringLiteral("box:") + box->text();
                return int(QMessageBox::Ok);
            }
            shown << QString::fromLatin1(dialog->metaObject()->className());
            if (fill)
                pictures.fill(dialog);
            if (inDialog)
                inDialog(dialog);
            return pressOk(dialog);
        };
    }

    // The family's item as its create command and OK leave it, taken off the window.
    QGraphicsItem *created(const Family &family)
    {
        answer(true);
        shown.clear();
        EXPECT_TRUE(QMetaObject::invokeMethod(window.get(), family.command));
        QGraphicsItem *item = window->m_pendingItem;
        window->m_pendingItem = nullptr;
        EXPECT_NE(item, nullptr) << shown.join(QLatin1Char('|')).toStdString();
        return item;
    }

    // Reads the record onto the screen, opens the item's dialog with a double click and presses
    // its OK untouched; the record of what stands in the item's place afterwards.
    //   `placed`, when given, gets the record of the item as read and placed, before its dialog.
    //   `refused`, when given, is set when the OK was refused with a message, which is then no
    //   failure.
    QByteArray okUnchanged(const QByteArray &record, bool *opened, QByteArray *placed = nullptr,
                           bool *refused = nullptr)
    {
        QGraphicsItem *item = readStored(record);
        EXPECT_NE(item, nullptr) << "the reader refuses the record";
        if (!item)
            return {};
        screen->addItemEx(item, 1);
        if (placed)
            *placed = stored(item);
        QGraphicsItem *now = okInPlace(item, opened, refused);
        QByteArray after = now ? stored(now) : QByteArray();
        // A trend stores the preview curves its OK draws afresh, and reading drops them: what
        // an unchanged OK must keep is everything else, as the next reading gives it.
        if (now && kindOf(now) == KIND_TREND) {
            std::unique_ptr<QGraphicsItem> reread(readStored(after));
            after = reread ? stored(reread.get()) : QByteArray();
        }
        for (QGraphicsItem *top : screen->TopItems()) {
            screen->removeItem(top);
            delete top;
        }
        window->m_pUndoStack->clear();
        return after;
    }

    // Opens the item's dialog with a double click and presses its OK untouched; what stands in
    // the item's place afterwards. `opened` and `refused` as okUnchanged gives them.
    QGraphicsItem *okInPlace(QGraphicsItem *item, bool *opened = nullptr, bool *refused = nullptr)
    {
        const QList<QGraphicsItem *> before = screen->TopItems();
        answer(false);
        shown.clear();
        window->SlotItemDBClick(item);
        if (opened)
            *opened = !shown.isEmpty();
        const bool box = shown.join(QLatin1Char('|')).contains(QLatin1String("box:"));
        if (refused)
            *refused = box;
        else
            EXPECT_FALSE(box) << "the unchanged OK was refused: " << shown.join(QLatin1Char('|')).toStdString();
        QGraphicsItem *now = item->scene() == screen ? item : nullptr;
        for (QGraphicsItem *top : screen->TopItems())
            if (!before.contains(top) && kindOf(top) == kindOf(item))
                now = top;
        EXPECT_NE(now, nullptr) << "nothing stands in the item's place";
        return now;
    }

    void expectSameBytes(const QByteArray &record)
    {
        bool opened = false;
        const QByteArray after = okUnchanged(record, &opened);
        EXPECT_TRUE(after == record) << firstDifference(record, after);
    }

    TvnDrawScene *screen = nullptr;
    NewItemPictures pictures;
    QStringList shown;
    QTimer boxCloser;
    // Runs in an item dialog before its OK is pressed.
    std::function<void(QDialog *)> inDialog;
};

} // namespace

// Each family's item as its create command and OK leave it, stored and read back.
TEST_F(UnchangedOkTest, EveryCreatedItemOkdUnchangedInItsDialogSavesTheSameBytes)
{
    for (int kind : ItemKindRegistry::compositeKinds()) {
        const Family *family = familyOfKind(kind);
        if (!family)
            continue;
        SCOPED_TRACE(family->command);
        std::unique_ptr<QGraphicsItem> item(created(*family));
        ASSERT_NE(item, nullptr);
        bool opened = false;
        QByteArray placed;
        QByteArray after = okUnchanged(stored(item.get()), &opened, &placed);
        EXPECT_TRUE(opened) << "a double click opens no dialog";
        if (kind == KIND_PICTURE) {
            // A new picture display leaves its monitor field empty; opened again, the field shows
            // the address the display holds, and the OK stores that text beside it.
            std::unique_ptr<QGraphicsItem> reread(readStored(after));
            ASSERT_NE(reread, nullptr);
            auto *display = static_cast<ImageItem *>(reread.get());
            EXPECT_EQ(display->m_para.sMonitorAddr, display->m_para.monitorAddr.sText);
            display->m_para.sMonitorAddr = static_cast<ImageItem *>(item.get())->m_para.sMonitorAddr;
            after = stored(reread.get());
        }
        EXPECT_TRUE(after == placed) << firstDifference(placed, after);
    }
}

// Each fuzz seed of a kind the registry holds, as its class makes it, whose dialog a double
// click opens: the shapes and every family a create command makes. A seed is no item a dialog
// made (a family's seed holds none of the shapes its look is drawn with, a shape's seed none of
// the figures its dialog gives it), so its first OK may fill it in, or be refused for want of a
// picture or an address, which leaves the seed as it was; what an OK made, stored and read
// back, an unchanged OK keeps byte for byte.
TEST_F(UnchangedOkTest, EverySeedItemOkdUnchangedInItsDialogSavesTheSameBytes)
{
    const QList<int> composites = ItemKindRegistry::compositeKinds();
    for (const SeedItem &seed : seedItems()) {
        const bool family = composites.contains(seed.code) && familyOfKind(seed.code);
        const ItemKindRegistry::ShapeKind *shape = ItemKindRegistry::shape(seed.code);
        if (!family && !(shape && !shape->basicTwin))
            continue;
        SCOPED_TRACE(seed.name);
        std::unique_ptr<QGraphicsItem> item(seed.make());
        bool opened = false;
        bool refused = false;
        QByteArray placed;
        const QByteArray first = okUnchanged(stored(item.get()), &opened, &placed, &refused);
        if (!opened)
            continue; // a shape whose double click opens nothing (the text, the picture)
        if (refused) {
            EXPECT_TRUE(first == placed) << "a refused OK changed the item: " << firstDifference(placed, first);
            continue;
        }
        const QByteArray second = okUnchanged(first, &opened, &placed);
        EXPECT_TRUE(second == placed) << firstDifference(placed, second);
    }
}

// A stored value a dialog's list lacks or its spin box cannot show, from another writer or a later
// version: each family's item as its dialog leaves it, given such a value in its stored record, is
// read, opened and confirmed unchanged, and keeps the value and every other byte.
TEST_F(UnchangedOkTest, AStoredValueItsDialogsListLacksIsKeptByAnUnchangedOk)
{
    struct Case {
        const char *label;
        std::function<QGraphicsItem *()> make; // the item as a dialog left it
        std::function<void(QGraphicsItem *)> lack; // puts the unlisted values in
    };
    const auto family = [this](int kind) {
        return [this, kind]() -> QGraphicsItem * { return created(*familyOfKind(kind)); };
    };
    const auto ring = [this]() -> QGraphicsItem * {
        // The monitor address a new chart's dialog gives.
        std::unique_ptr<QGraphicsItem> bar(created(*familyOfKind(KIND_CHART)));
        const PlcAddr address = static_cast<ChartItem *>(bar.get())->m_commonPara.addrMonitor;
        auto *item = new ChartItem;
        auto *shape = new QElipseItem(QRectF(0, 0, 60, 60));
        shape->setName(QStringLiteral("mDonut"));
        item->addToGroup(shape);
        item->m_nChartType = ChartItem::Ring;
        ChartDonutPara d;
        d.bFullRing = true;
        d.lineColor = QColor(0, 0, 255);
        d.nLineType = 1;
        d.nLineWidth = 2;
        d.nRingWidth = 3;
        d.nRadius = 30;
        d.nSpanAngle = 360;
        d.nAlpha = 255;
        d.dMax = 100;
        d.addrMonitor = address;
        d.sMonitorAddr = d.addrMonitor.sText;
        item->setDonutPara(d);
        return item;
    };
    const Case cases[] = {
        {"drop-down list alignment and opening direction", family(KIND_DROPDOWN),
         [](QGraphicsItem *item) {
             auto *list = static_cast<DropDownListItem *>(item);
             DropDownListPara p = list->para();
             for (DropDownListStyle &style : p.styles)
                 style.nAlign = 7;
             p.nDirection = 3;
             list->setPara(p);
         }},
        {"move track direction", family(KIND_MOVE_TRACK),
         [](QGraphicsItem *item) {
             auto *track = static_cast<moveTrackItem *>(item);
             MoveTrackPara p = track->trackPara();
             p.nDirection = 9;
             track->setTrackPara(p);
         }},
        {"move track distance beyond its spin box", family(KIND_MOVE_TRACK),
         [](QGraphicsItem *item) {
             auto *track = static_cast<moveTrackItem *>(item);
             MoveTrackPara p = track->trackPara();
             p.nMoveDistance = 2000000;
             track->setTrackPara(p);
         }},
        {"history trend data source the data log lacks", family(KIND_HIS_TREND),
         [](QGraphicsItem *item) {
             for (HisChannelPara &c : static_cast<QHistrendAttr *>(item)->m_channels)
                 c.sDataSource = QStringLiteral("Gone");
         }},
        {"ring transparency beyond its spin box", ring,
         [](QGraphicsItem *item) {
             ChartDonutPara d = static_cast<ChartItem *>(item)->m_donutPara;
             d.nAlpha = 300;
             static_cast<ChartItem *>(item)->setDonutPara(d);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<QGraphicsItem> made(c.make());
        ASSERT_NE(made, nullptr);
        // The item as its dialog leaves it, then the values its lists lack.
        bool opened = false;
        const QByteArray asLeft = okUnchanged(stored(made.get()), &opened);
        ASSERT_TRUE(opened);
        std::unique_ptr<QGraphicsItem> item(readStored(asLeft));
        ASSERT_NE(item, nullptr);
        c.lack(item.get());
        const QByteArray record = stored(item.get());
        ASSERT_FALSE(record == asLeft);
        // The OK keeps the values (the look the item is drawn with may follow them), and
        // from then on an unchanged OK keeps every byte.
        QByteArray placed;
        const QByteArray first = okUnchanged(record, &opened, &placed);
        std::unique_ptr<QGraphicsItem> reread(readStored(first));
        ASSERT_NE(reread, nullptr);
        c.lack(reread.get());
        const QByteArray again = stored(reread.get());
        EXPECT_TRUE(again == first) << "a value the list lacks was not kept: " << firstDifference(first, again);
        const QByteArray second = okUnchanged(first, &opened, &placed);
        EXPECT_TRUE(second == placed) << firstDifference(placed, second);
    }
}

// A stored value a dialog shows otherwise (a spin box clamps it to its range, a radio group or a
// list has no entry for it, a choice is named by the list's own text): the dialog stores what it
// shows. Each family's item as its dialog leaves it, given such values in its stored record, is
// read, opened and confirmed unchanged: its record holds what the dialog showed, and a second
// unchanged OK changes no byte.
TEST_F(UnchangedOkTest, AStoredValueItsDialogShowsOtherwiseIsStoredAsShownByAnUnchangedOk)
{
    struct Case {
        const char *label;
        int kind; // the family, as its create command and OK leave its item
        std::function<void(QGraphicsItem *)> put; // the values the dialog shows otherwise
        std::function<void(QGraphicsItem *)> check; // what the OK stored
    };
    const auto bar = [](QGraphicsItem *item) { return static_cast<AlarmBar *>(item); };
    const auto scale = [](QGraphicsItem *item) -> ScaleInfo & { return static_cast<CalibrationItem *>(item)->m_info; };
    const auto text = [](QGraphicsItem *item) -> StaticTextPara & { return static_cast<StaticTextItem *>(item)->m_para; };
    const Case cases[] = {
        {"alarm bar speed above its box", KIND_ALARM_BAR, [&](QGraphicsItem *i) { bar(i)->m_nSpeed = 50; },
         [&](QGraphicsItem *i) { EXPECT_EQ(bar(i)->m_nSpeed, 30); }},
        {"alarm bar speed below its box", KIND_ALARM_BAR, [&](QGraphicsItem *i) { bar(i)->m_nSpeed = -4; },
         [&](QGraphicsItem *i) { EXPECT_EQ(bar(i)->m_nSpeed, 0); }},
        {"alarm bar direction and order no button has, pattern the list lacks", KIND_ALARM_BAR,
         [&](QGraphicsItem *i) {
             bar(i)->m_nDirection = 9;
             bar(i)->m_nOrder = 9;
             bar(i)->m_nPattern = 20;
         },
         [&](QGraphicsItem *i) {
             EXPECT_EQ(bar(i)->m_nDirection, -1);
             EXPECT_EQ(bar(i)->m_nOrder, -1);
             EXPECT_EQ(bar(i)->m_nPattern, -1);
         }},
        {"scale position no button has", KIND_SCALE, [&](QGraphicsItem *i) { scale(i).nDirection = 7; },
         [&](QGraphicsItem *i) {
             EXPECT_EQ(scale(i).nDirection, -1);
             EXPECT_EQ(scale(i).nTextDirection, -1);
             EXPECT_EQ(scale(i).sTextDirection, QString());
         }},
        {"scale divisions beyond the spin boxes", KIND_SCALE,
         [&](QGraphicsItem *i) {
             scale(i).nMainScale = 50;
             scale(i).nSubScale = 99;
         },
         [&](QGraphicsItem *i) {
             EXPECT_EQ(scale(i).nMainScale, 20);
             EXPECT_EQ(scale(i).nSubScale, 5);
         }},
        {"scale text direction the list lacks", KIND_SCALE, [&](QGraphicsItem *i) { scale(i).nTextDirection = 5; },
         [&](QGraphicsItem *i) {
             EXPECT_EQ(scale(i).nTextDirection, -1);
             EXPECT_EQ(scale(i).sTextDirection, QString());
         }},
        {"scale text direction named as a new page names it", KIND_SCALE,
         [&](QGraphicsItem *i) { scale(i).sTextDirection = pickText("向上", "Upward"); },
         [&](QGraphicsItem *i) { EXPECT_EQ(scale(i).sTextDirection, pickText("向上", "Up")); }},
        {"static text spacing and transparency beyond the spin boxes, pattern the list lacks", KIND_STATIC_TEXT,
         [&](QGraphicsItem *i) {
             text(i).nWordInterval = 300;
             text(i).nAlpha = 300;
             text(i).nPattern = 20;
         },
         [&](QGraphicsItem *i) {
             EXPECT_EQ(text(i).nWordInterval, 99);
             EXPECT_EQ(text(i).nAlpha, 255);
             EXPECT_EQ(text(i).nPattern, -1);
         }},
        {"static text language alignment no code of the item's", KIND_STATIC_TEXT,
         [&](QGraphicsItem *i) {
             for (StaticTextLanRecord &r : text(i).vLanguages)
                 r.nAlignment = 9;
         },
         [&](QGraphicsItem *i) {
             for (const StaticTextLanRecord &r : text(i).vLanguages)
                 EXPECT_EQ(r.nAlignment, 5); // centred, as the page shows it
         }},
        {"numeric display digits, decimals and transparency beyond the spin boxes", KIND_NUMERIC,
         [](QGraphicsItem *i) {
             ValueDisplayPara &n = static_cast<DataDisplayItem *>(i)->m_numeric;
             n.nTotalDigits = 300;
             n.nDecimals = 120;
             n.nTransparency = 300;
         },
         [](QGraphicsItem *i) {
             const ValueDisplayPara &n = static_cast<DataDisplayItem *>(i)->m_numeric;
             EXPECT_LT(n.nTotalDigits, 300);
             EXPECT_LT(n.nDecimals, 120);
             EXPECT_EQ(n.nTransparency, 255);
         }},
        {"flow block pattern and direction the lists lack", KIND_FLOW_BLOCK,
         [](QGraphicsItem *i) {
             FlowBlockPara &p = static_cast<FlowBlockItem *>(i)->m_para;
             p.nPattern = 20;
             p.nDirection = 9;
             p.sDirection = QStringLiteral("→←");
         },
         [](QGraphicsItem *i) {
             const FlowBlockPara &p = static_cast<FlowBlockItem *>(i)->m_para;
             EXPECT_EQ(p.nPattern, -1);
             EXPECT_EQ(p.nDirection, -1);
             EXPECT_EQ(p.sDirection, QString());
         }},
        {"flow block mode and speed no button names, shown horizontal and middle", KIND_FLOW_BLOCK,
         [](QGraphicsItem *i) {
             FlowBlockPara &p = static_cast<FlowBlockItem *>(i)->m_para;
             p.nDisplayMode = 7;
             p.nSpeed = 9;
         },
         [](QGraphicsItem *i) {
             const FlowBlockPara &p = static_cast<FlowBlockItem *>(i)->m_para;
             EXPECT_EQ(p.nDisplayMode, 1);
             EXPECT_EQ(p.nSpeed, 4);
         }},
        {"drop-down list font size beyond its spin box", KIND_DROPDOWN,
         [](QGraphicsItem *i) {
             auto *list = static_cast<DropDownListItem *>(i);
             DropDownListPara p = list->para();
             for (DropDownListStyle &style : p.styles)
                 style.nFontSize = 600;
             list->setPara(p);
         },
         [](QGraphicsItem *i) {
             const DropDownListPara p = static_cast<DropDownListItem *>(i)->para();
             ASSERT_FALSE(p.styles.isEmpty());
             EXPECT_LT(p.styles.first().nFontSize, 600);
         }},
        {"table transparency beyond its spin box", KIND_TABLE,
         [](QGraphicsItem *i) { static_cast<QTableItem *>(i)->m_nTransparent = 300; },
         [](QGraphicsItem *i) { EXPECT_EQ(static_cast<QTableItem *>(i)->m_nTransparent, 255); }},
        {"picture display monitor text other than its address's", KIND_PICTURE,
         [](QGraphicsItem *i) { static_cast<ImageItem *>(i)->m_para.sMonitorAddr = QStringLiteral("LW 0"); },
         [](QGraphicsItem *i) {
             const ImageShowPara &p = static_cast<ImageItem *>(i)->m_para;
             EXPECT_EQ(p.sMonitorAddr, p.monitorAddr.sText);
         }},
        {"picture display interval beyond its spin box", KIND_PICTURE,
         [](QGraphicsItem *i) { static_cast<ImageItem *>(i)->m_para.nTime = 32000; },
         [](QGraphicsItem *i) { EXPECT_EQ(static_cast<ImageItem *>(i)->m_para.nTime, 1000); }},
        {"X-Y trend sample time, divisions and digits beyond the spin boxes", KIND_XY_TREND,
         [](QGraphicsItem *i) {
             auto *trend = static_cast<XYtrend *>(i);
             trend->m_nPeriod = 300;
             trend->m_chartXY.nMajorX = 99;
             trend->m_chartXY.nSubY = 99;
             trend->m_chartXY.nTotalDigitsX = 40;
             trend->m_chartXY.nFractionalY = 40;
         },
         [](QGraphicsItem *i) {
             auto *trend = static_cast<XYtrend *>(i);
             EXPECT_LT(trend->m_nPeriod, 300);
             EXPECT_LT(trend->m_chartXY.nMajorX, 99);
             EXPECT_LT(trend->m_chartXY.nSubY, 99);
             EXPECT_LT(trend->m_chartXY.nTotalDigitsX, 40);
             EXPECT_LT(trend->m_chartXY.nFractionalY, 40);
         }},
        {"data group divisions and digits beyond the spin boxes", KIND_DATA_GROUP,
         [](QGraphicsItem *i) {
             ChartXYPara &a = static_cast<QTrendDataGroupAttr *>(i)->m_chartXY;
             a.nMajorY = 99;
             a.nSubX = 99;
             a.nTotalDigitsY = 40;
             a.nFractionalX = 40;
         },
         [](QGraphicsItem *i) {
             const ChartXYPara &a = static_cast<QTrendDataGroupAttr *>(i)->m_chartXY;
             EXPECT_LT(a.nMajorY, 99);
             EXPECT_LT(a.nSubX, 99);
             EXPECT_LT(a.nTotalDigitsY, 40);
             EXPECT_LT(a.nFractionalX, 40);
         }},
        {"history trend time span and divisions beyond the spin boxes", KIND_HIS_TREND,
         [](QGraphicsItem *i) {
             ChartXYPara &a = static_cast<QHistrendAttr *>(i)->m_chartXY;
             a.nHour = 99;
             a.nMinute = 75;
             a.nSecond = 75;
             a.nMajorX = 40;
             a.nFractionalY = 9;
         },
         [](QGraphicsItem *i) {
             const ChartXYPara &a = static_cast<QHistrendAttr *>(i)->m_chartXY;
             EXPECT_LT(a.nHour, 99);
             EXPECT_LT(a.nMinute, 75);
             EXPECT_LT(a.nSecond, 75);
             EXPECT_LT(a.nMajorX, 40);
             EXPECT_LT(a.nFractionalY, 9);
         }},
    };
    for (int english : {0, 1}) {
        g_bEnglish = english;
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.label) + (english ? " (English)" : " (Chinese)"));
            std::unique_ptr<QGraphicsItem> made(created(*familyOfKind(c.kind)));
            ASSERT_NE(made, nullptr);
            bool opened = false;
            std::unique_ptr<QGraphicsItem> item(readStored(okUnchanged(stored(made.get()), &opened)));
            ASSERT_TRUE(opened);
            ASSERT_NE(item, nullptr);
            c.put(item.get());
            QByteArray placed;
            const QByteArray first = okUnchanged(stored(item.get()), &opened, &placed);
            std::unique_ptr<QGraphicsItem> reread(readStored(first));
            ASSERT_NE(reread, nullptr);
            c.check(reread.get());
            const QByteArray second = okUnchanged(first, &opened, &placed);
            EXPECT_TRUE(second == placed) << firstDifference(placed, second);
        }
    }
    g_bEnglish = 0;
}

// A stored choice that is no entry of its dialog's list (a data type, pattern, shape, format,
// line style, font size or range source that another writer stored): the list shows no entry,
// and an untouched OK stores what the dialog gives for that, the list's own index -1 or, for a
// list of sizes or styles read back from the entry's text, 0; a second untouched OK changes no
// byte. A macro or data source the project no longer offers is the one choice kept: binding the
// item to another would change what it does on the panel, so the box shows the kept name.
// The stored values are set by hand in the record of the item as its dialog left it.
TEST_F(UnchangedOkTest, AStoredChoiceItsListLacksShowsNoEntryAndIsStoredAsTheDialogGivesIt)
{
    // One stored choice: the list that shows it, the value stored, what the OK stores.
    struct Choice {
        const char *list;
        std::function<void(QGraphicsItem *)> put;
        std::function<int(QGraphicsItem *)> held;
        int stored;
    };
    const auto choice = [](const char *list, auto record, auto field, int lacked, int stored) {
        using Item = typename MemberOf<decltype(record)>::Class;
        return Choice{list, [=](QGraphicsItem *i) { (static_cast<Item *>(i)->*record).*field = lacked; },
                      [=](QGraphicsItem *i) { return int((static_cast<Item *>(i)->*record).*field); }, stored};
    };
    const auto own = [](const char *list, auto field, int lacked, int stored) {
        using Item = typename MemberOf<decltype(field)>::Class;
        return Choice{list, [=](QGraphicsItem *i) { static_cast<Item *>(i)->*field = lacked; },
                      [=](QGraphicsItem *i) { return int(static_cast<Item *>(i)->*field); }, stored};
    };
    // The first channel's line style, of a list of channels.
    const auto style = [](auto channels) {
        using Item = typename MemberOf<decltype(channels)>::Class;
        return Choice{"CB_lineStyle",
                      [=](QGraphicsItem *i) {
                          for (auto &c : static_cast<Item *>(i)->*channels)
                              c.nLineStyle = 9;
                      },
                      [=](QGraphicsItem *i) {
                          const auto &list = static_cast<Item *>(i)->*channels;
                          return list.isEmpty() ? -2 : int(list.first().nLineStyle);
                      },
                      0};
    };
    struct Case {
        const char *label;
        std::function<QGraphicsItem *()> make; // the item as its create command and OK leave it
        std::vector<Choice> choices;
        const char *kept = nullptr; // the list that shows a kept name, and the name
        std::function<void(QGraphicsItem *)> putName = nullptr;
        std::function<QString(QGraphicsItem *)> heldName = nullptr;
    };
    const auto family = [this](int kind, const char *button = nullptr) {
        return [this, kind, button]() -> QGraphicsItem * {
            if (button)
                inDialog = [button](QDialog *dialog) {
                    auto *kindButton = dialog->findChild<QAbstractButton *>(QString::fromLatin1(button));
                    ASSERT_NE(kindButton, nullptr) << button;
                    kindButton->click();
                };
            QGraphicsItem *made = created(*familyOfKind(kind));
            inDialog = nullptr;
            return made;
        };
    };
    const QString gone = QStringLiteral("Gone");
    const auto list = [](QGraphicsItem *i) { return static_cast<DropDownListItem *>(i); };
    const auto track = [](QGraphicsItem *i) { return static_cast<moveTrackItem *>(i); };
    const auto history = [](QGraphicsItem *i) { return static_cast<QHistrendAttr *>(i); };
    const Case cases[] = {
        {"numeric display data type, leading style and font size", family(KIND_NUMERIC),
         {choice("m_DataTypefontCmbBox", &DataDisplayItem::m_numeric, &ValueDisplayPara::nDataType, 20, -1),
          choice("m_adjust", &DataDisplayItem::m_numeric, &ValueDisplayPara::nLeadingStyle, 7, -1),
          choice("m_fontSizecbBox", &DataDisplayItem::m_numeric, &ValueDisplayPara::nFontSizeIndex, 9, -1)}},
        {"numeric display range source and input range source", family(KIND_NUMERIC),
         {choice("groupBox_Range", &DataDisplayItem::m_numeric, &ValueDisplayPara::bRangeShow, 1, 1),
          choice("m_AllowInputckBox", &DataDisplayItem::m_numeric, &ValueDisplayPara::bAllowInput, 1, 1),
          choice("checkBox_2", &DataDisplayItem::m_numeric, &ValueDisplayPara::bInputIsMonitor, 1, 1),
          choice("m_LimitSourcecbBox", &DataDisplayItem::m_numeric, &ValueDisplayPara::nRangeSource, 4, -1),
          choice("m_LimitSourcecbBox", &DataDisplayItem::m_numeric, &ValueDisplayPara::nLimitSource, 4, -1)}},
        {"numeric display macro the project no longer offers", family(KIND_NUMERIC),
         {choice("m_MacroCmBox", &DataDisplayItem::m_numeric, &ValueDisplayPara::bUseMacro, 1, 1)}, "m_MacroCmBox",
         [&](QGraphicsItem *i) { static_cast<DataDisplayItem *>(i)->m_numeric.sMacroName = gone; },
         [](QGraphicsItem *i) { return static_cast<DataDisplayItem *>(i)->m_numeric.sMacroName; }},
        {"date and time display formats", family(KIND_NUMERIC, "m_timeInputBtn"),
         {choice("m_DatecbBox", &DataDisplayItem::m_dateTime, &DateTimeDisplayPara::nDateFormat, 9, -1),
          choice("m_TimecbBox", &DataDisplayItem::m_dateTime, &DateTimeDisplayPara::nTimeFormat, 9, -1)}},
        {"bar graph data type, range type and pattern", family(KIND_CHART),
         {choice("Date_type", &ChartItem::m_commonPara, &ChartCommonPara::nDataType, 9, -1),
          choice("range_Combox", &ChartItem::m_commonPara, &ChartCommonPara::nRangeType, 5, -1),
          choice("m_patterncmbox", &ChartItem::m_commonPara, &ChartCommonPara::nPattern, 20, -1)}},
        {"meter data type, pointer type and shape", family(KIND_CHART, "m_MeterButton_2"),
         {choice("datatype_comboBox", &ChartItem::m_meterPara, &ChartMeterPara::nDataType, 9, -1),
          choice("m_PointTypecbBox", &ChartItem::m_meterPara, &ChartMeterPara::nPointerType, 9, -1),
          choice("m_load_shape", &ChartItem::m_meterPara, &ChartMeterPara::nShape, 9, -1)}},
        {"ring data type and ring width", family(KIND_CHART, "m_DonutBtn"),
         {choice("Date_type", &ChartItem::m_donutPara, &ChartDonutPara::nDataType, 9, -1),
          choice("Load_LineWid", &ChartItem::m_donutPara, &ChartDonutPara::nRingWidth, 40, -1)}},
        {"drop-down list data type, and a macro the project no longer offers", family(KIND_DROPDOWN),
         {{"comboBox_dataType",
           [&](QGraphicsItem *i) {
               DropDownListPara p = list(i)->para();
               p.nDataType = 9;
               p.bUseMacro = true;
               list(i)->setPara(p);
           },
           [&](QGraphicsItem *i) { return list(i)->para().nDataType; }, -1}},
         "comboBox_macroIndex",
         [&](QGraphicsItem *i) {
             DropDownListPara p = list(i)->para();
             p.sMacroName = gone;
             list(i)->setPara(p);
         },
         [&](QGraphicsItem *i) { return list(i)->para().sMacroName; }},
        {"move track range type", family(KIND_MOVE_TRACK),
         {{"range_Combox",
           [&](QGraphicsItem *i) {
               MoveTrackPara p = track(i)->trackPara();
               p.nRangeType = 5;
               track(i)->setTrackPara(p);
           },
           [&](QGraphicsItem *i) { return int(track(i)->trackPara().nRangeType); }, -1}}},
        {"data group data type, line style and font sizes", family(KIND_DATA_GROUP),
         {own("comboBox_dataType", &QTrendDataGroupAttr::m_nDataType, 9, -1), style(&QTrendDataGroupAttr::m_vecChannels),
          choice("X_Font_Size", &QTrendDataGroupAttr::m_chartXY, &ChartXYPara::nFontSizeX, 20, 0),
          choice("Y_Font_Size", &QTrendDataGroupAttr::m_chartXY, &ChartXYPara::nFontSizeY, 20, 0)}},
        {"history trend time format, line style and font sizes", family(KIND_HIS_TREND),
         {choice("X_Time", &QHistrendAttr::m_chartXY, &ChartXYPara::nTimeFormat, 5, -1), style(&QHistrendAttr::m_channels),
          choice("X_Font", &QHistrendAttr::m_chartXY, &ChartXYPara::nFontSizeX, 20, 0),
          choice("Y_FontSize", &QHistrendAttr::m_chartXY, &ChartXYPara::nFontSizeY, 20, 0)}},
        {"history trend data source the data log lacks", family(KIND_HIS_TREND), {}, "CB_DataSource",
         [&](QGraphicsItem *i) {
             for (HisChannelPara &c : history(i)->m_channels)
                 c.sDataSource = gone;
         },
         [&](QGraphicsItem *i) {
             return history(i)->m_channels.isEmpty() ? QString() : history(i)->m_channels.last().sDataSource;
         }},
        {"X-Y curve line style and axis font sizes", family(KIND_XY_TREND),
         {style(&XYtrend::m_channels),
          choice("X_Font_Size", &XYtrend::m_chartXY, &ChartXYPara::nFontSizeX, 20, 0),
          choice("Y_Font_Size", &XYtrend::m_chartXY, &ChartXYPara::nFontSizeY, 20, 0)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<QGraphicsItem> made(c.make());
        ASSERT_NE(made, nullptr);
        bool opened = false;
        std::unique_ptr<QGraphicsItem> item(readStored(okUnchanged(stored(made.get()), &opened)));
        ASSERT_TRUE(opened);
        ASSERT_NE(item, nullptr);
        for (const Choice &ch : c.choices)
            ch.put(item.get());
        if (c.putName)
            c.putName(item.get());
        QStringList shownEmpty;
        QString keptShown;
        inDialog = [&](QDialog *dialog) {
            for (QComboBox *box : dialog->findChildren<QComboBox *>())
                if (box->currentIndex() < 0)
                    shownEmpty << box->objectName() + QLatin1Char('=') + box->placeholderText();
        };
        QByteArray placed;
        const QByteArray first = okUnchanged(stored(item.get()), &opened, &placed);
        inDialog = nullptr;
        std::unique_ptr<QGraphicsItem> reread(readStored(first));
        ASSERT_NE(reread, nullptr);
        for (const Choice &ch : c.choices) {
            // A list stands for each stored choice; the flags that open a list are no ch.
            if (ch.stored <= 0) {
                EXPECT_TRUE(shownEmpty.contains(QString::fromLatin1(ch.list) + QLatin1Char('=')))
                    << ch.list << " shows an entry: " << shownEmpty.join(QLatin1Char(' ')).toStdString();
            }
            EXPECT_EQ(ch.held(reread.get()), ch.stored) << ch.list;
        }
        if (c.kept) {
            EXPECT_TRUE(shownEmpty.contains(QString::fromLatin1(c.kept) + QLatin1Char('=') + gone))
                << c.kept << " does not show the kept name: " << shownEmpty.join(QLatin1Char(' ')).toStdString();
            EXPECT_EQ(c.heldName(reread.get()), gone);
        }
        const QByteArray second = okUnchanged(first, &opened, &placed);
        EXPECT_TRUE(second == placed) << firstDifference(placed, second);
    }
}

// The numeric, ASCII and date/time displays share one dialog, which shows the item small at the
// preview's origin: an unchanged OK gives it back its place and its text child's own rectangle
// and position, wherever the user moved it.
TEST_F(UnchangedOkTest, ADisplayOkdUnchangedKeepsItsPlaceAndItsTextsLayout)
{
    struct Case {
        const char *label;
        DataDisplayItem::DisplayType type;
        QPointF moved;
        QSizeF size; // empty: the size it was made at
    };
    const Case cases[] = {
        {"numeric where it was made", DataDisplayItem::Numeric, {0, 0}, {}},
        {"numeric moved", DataDisplayItem::Numeric, {33, 47}, {}},
        {"numeric moved up and left", DataDisplayItem::Numeric, {-12.5, -40}, {}},
        {"numeric moved and resized", DataDisplayItem::Numeric, {33, 47}, {157, 83}},
        {"ASCII moved", DataDisplayItem::Ascii, {33, 47}, {}},
        {"ASCII moved and resized", DataDisplayItem::Ascii, {33, 47}, {41, 120}},
        {"date and time moved", DataDisplayItem::DateTime, {33, 47}, {}},
    };
    std::unique_ptr<QGraphicsItem> made(created(*familyOfKind(KIND_NUMERIC)));
    ASSERT_NE(made, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The display as a first OK leaves it in its kind (made as a numeric display, with the
        // numeric display's address), then moved.
        std::unique_ptr<QGraphicsItem> item(readStored(stored(made.get())));
        ASSERT_NE(item, nullptr);
        auto *display = static_cast<DataDisplayItem *>(item.get());
        display->nDisplayType = c.type;
        display->m_ascii.monitorAddr = display->m_ascii.inputAddr = display->m_numeric.monitorAddr;
        display->m_ascii.sMonitorAddr = display->m_numeric.sMonitorAddr;
        bool opened = false;
        item.reset(readStored(okUnchanged(stored(item.get()), &opened)));
        ASSERT_NE(item, nullptr);
        // The text child laid out as a new display's is, its rectangle off its origin.
        auto *text = dynamic_cast<QSimpleTextItem *>(static_cast<DataDisplayItem *>(item.get())->getTextItem());
        ASSERT_NE(text, nullptr);
        text->setRect(text->boundingRect().translated(15, 25));
        text->setPos(text->pos() - QPointF(15, 25));
        item->setPos(c.moved);
        if (!c.size.isEmpty()) {
            ItemModifier resize(item.get());
            resize.setWidth(c.size.width());
            resize.setHeight(c.size.height());
        }
        QByteArray placed;
        const QByteArray after = okUnchanged(stored(item.get()), &opened, &placed);
        ASSERT_TRUE(opened);
        EXPECT_TRUE(after == placed) << firstDifference(placed, after);
    }
}

// A curve line's path holds curves: read and OK'd unchanged, its first OK already saves the
// record as it was stored, with and without an end mark, not the curves cut into straight pieces.
TEST_F(UnchangedOkTest, ACurveLineOkdUnchangedKeepsItsStoredPath)
{
    QPainterPath path(QPointF(10, 10));
    path.lineTo(60, 10);
    path.cubicTo(QPointF(80, 10), QPointF(90, 30), QPointF(90, 60));
    path.moveTo(90, 60);
    path.quadTo(QPointF(120, 90), QPointF(150, 60));
    for (int arrow : {0, 2}) {
        for (bool basic : {false, true}) {
            SCOPED_TRACE(std::to_string(arrow) + (basic ? " basic" : ""));
            std::unique_ptr<QGraphicsItem> line;
            if (basic)
                line.reset(new QLineCircleBasicItem(path, nullptr));
            else
                line.reset(new QLineCircleItem(path, nullptr));
            if (arrow)
                static_cast<QLineCircleItem *>(line.get())->setArrowType(arrow);
            const QByteArray record = stored(line.get());
            bool opened = false;
            const QByteArray after = okUnchanged(record, &opened);
            ASSERT_TRUE(opened);
            EXPECT_TRUE(after == record) << firstDifference(record, after);
        }
    }
}

// The X-Y curve and data group figures draw random sample curves: an unchanged OK keeps the
// curves the item was stored with (points no build of today's clock makes, half a unit off the
// whole numbers the generator gives), rather than drawing new ones from the clock. (A trend
// read back has none; its OK draws them afresh.)
TEST_F(UnchangedOkTest, ACurveItemsStoredSampleCurvesAreKeptByAnUnchangedOk)
{
    for (int kind : {KIND_XY_TREND, KIND_DATA_GROUP}) {
        SCOPED_TRACE(familyOfKind(kind)->command);
        std::unique_ptr<QGraphicsItem> made(created(*familyOfKind(kind)));
        ASSERT_NE(made, nullptr);
        int curves = 0;
        for (QGraphicsItem *child : made->childItems()) {
            auto *curve = dynamic_cast<QFoldLineItem *>(child);
            if (!curve || !child->data(ItemNameKey).toString().startsWith(QLatin1String("PenLine")))
                continue;
            QPainterPath path = curve->path();
            for (int i = 0; i < path.elementCount(); ++i)
                path.setElementPositionAt(i, path.elementAt(i).x, path.elementAt(i).y + 0.5);
            curve->setPath(path);
            ++curves;
        }
        ASSERT_GT(curves, 0) << "the figure has no sample curve";
        const QByteArray record = stored(made.get());
        bool opened = false;
        QByteArray placed;
        const QByteArray after = okUnchanged(record, &opened, &placed);
        ASSERT_TRUE(opened);
        EXPECT_TRUE(after == placed) << firstDifference(placed, after);
    }
}

// A project holding an item of every family the registry holds, as its create command and OK
// make it, placed by a click and OK'd in its dialog (the QR code then sized in the status bar),
// saved with the creation record the wizard makes, is opened again as a user opens it; every
// item is OK'd unchanged in its dialog and the project saved: the file holds the bytes of the
// first save. In both languages, since the scale's page lists other texts in English.
TEST_F(UnchangedOkTest, AReopenedProjectsItemsOkdUnchangedAndItsSaveKeepTheFilesBytes)
{
    // The trend stores sample curves its OK draws afresh from the clock, which reading drops: its
    // unchanged OK is held on its own record after one re-read (above), not on the file.
    QList<int> kinds;
    for (int kind : ItemKindRegistry::compositeKinds())
        if (familyOfKind(kind) && kind != KIND_TREND)
            kinds << kind;
    for (int english : {0, 1}) {
        SCOPED_TRACE(english ? "English" : "Chinese");
        g_bEnglish = english;
        openProjectWithDataLog();
        // One language, counted as the New command's language step counts it.
        w->m_pSysParameter->model.languageCount = 1;
        screen = makeScene(0, QStringLiteral("Main"), false);
        screen->setParent(w);
        w->m_sceneList = {screen};
        w->m_nCurScene = 0;
        const QString folder = dir.path() + QStringLiteral("/Project/");
        ASSERT_TRUE(QDir().mkpath(folder));
        w->m_pNewProjectInfo->projectFolder = folder;
        w->m_pNewProjectInfo->projectName = QStringLiteral("p");
        // The model's catalogue texts, which the wizard fills as an open does.
        ModelCatalog::applyModelTexts(ModelCatalog::instance().descMap().value(QStringLiteral("EK070A")),
                                      w->m_pSysParameter->model);
        w->m_bFileChosen = false;
        w->m_sProjectFile.clear();

        int placed = 0;
        for (int kind : kinds) {
            const Family *family = familyOfKind(kind);
            ASSERT_NE(family, nullptr);
            SCOPED_TRACE(family->command);
            QGraphicsItem *item = created(*family);
            ASSERT_NE(item, nullptr);
            window->m_pendingItem = item;
            g_currentShapeId = 32;
            const QPointF where(20 + 125 * (placed % 6), 20 + 115 * (placed / 6));
            screen->m_pressPos = screen->m_releasePos = where;
            window->AddItemToScene();
            ASSERT_EQ(item->scene(), screen);
            ++placed;
            // Looked at once in its dialog, as a user checks what was placed: the OK changes
            // nothing of what the placement stored. The scale's page names its text direction otherwise once it is filled from the
            // item ("Up", a new page's "Upward" in English), and stores the name it shows. The window
            // leaves a switch, an alarm bar and a multi-function button at the
            // place its copy gives, which holds the item's place in its shapes, fits a picture
            // display's pictures to the size placed, and a history data display's OK builds its
            // table afresh: those first OKs store other numbers for the same look, and every
            // later one keeps them.
            static const QList<int> newNumbers = {KIND_SWITCH, KIND_ALARM_BAR, KIND_MULTI_BUTTON, KIND_PICTURE,
                                                  KIND_HIS_DATA, KIND_SCALE};
            {
                const QByteArray asPlaced = stored(item);
                const QRectF where = item->sceneBoundingRect();
                item = okInPlace(item);
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->sceneBoundingRect(), where);
                const QByteArray afterOk = stored(item);
                if (!newNumbers.contains(kind)) {
                    EXPECT_TRUE(afterOk == asPlaced) << "first OK: " << firstDifference(asPlaced, afterOk);
                }
            }
            if (kind == KIND_QR_CODE) {
                screen->clearSelection();
                item->setSelected(true);
                window->OnSingleClickItem();
                window->width_field->setText(QString::number(std::round(item->sceneBoundingRect().width() + 17)));
                window->changeItem_w();
            }
        }
        w->setModified();
        ASSERT_TRUE(w->createsavedlg()) << shown.join(QLatin1Char('|')).toStdString();
        const QString file = folder + QStringLiteral("p.xdh");
        const QByteArray first = readFile(file);
        ASSERT_FALSE(first.isEmpty());

        answer(false);
        shown.clear();
        window->createopenprodlg(file);
        ASSERT_FALSE(window->m_bNoProject) << shown.join(QLatin1Char('|')).toStdString();
        TvnDrawScene *opened = window->currentDrawScene();
        ASSERT_NE(opened, nullptr);
        screen = opened;
        for (QGraphicsItem *item : opened->TopItems()) {
            if (!familyOfKind(kindOf(item)))
                continue;
            SCOPED_TRACE(familyOfKind(kindOf(item))->command);
            const QByteArray before = stored(item);
            QGraphicsItem *now = okInPlace(item);
            ASSERT_NE(now, nullptr);
            const QByteArray after = stored(now);
            EXPECT_TRUE(after == before) << firstDifference(before, after);
        }
        // The open names the creation record with the project's own name, as it was saved: only
        // the items could make the save differ.
        EXPECT_EQ(window->m_pNewProjectInfo->projectName, QStringLiteral("p"));
        ASSERT_TRUE(window->createsavedlg());
        const QByteArray second = readFile(file);
        EXPECT_TRUE(second == first) << firstDifference(first, second);
        window->m_bSaved = true;
        window->closeProject();
    }
}

namespace {

// Where a widget stands in its dialog: its object names (or places among its siblings) from the
// dialog down.
QString widgetPath(const QWidget *widget, const QWidget *dialog)
{
    QStringList names;
    for (const QObject *at = widget; at && at != dialog; at = at->parent()) {
        QString name = at->objectName();
        if (name.isEmpty() && at->parent())
            name = QStringLiteral("#%1").arg(at->parent()->children().indexOf(const_cast<QObject *>(at)));
        names.prepend(name);
    }
    return names.join(QLatin1Char('/'));
}

// What a dialog shows: every spin box, list, check or radio button, colour swatch and text field
// with its value, by its place in the dialog.
QStringList shownValues(const QDialog *dialog)
{
    QStringList values;
    for (const QWidget *widget : dialog->findChildren<QWidget *>()) {
        QString value;
        if (auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
            value = spin->text();
        else if (auto *combo = qobject_cast<const QComboBox *>(widget))
            value = QStringLiteral("%1 %2").arg(combo->currentIndex()).arg(combo->currentText());
        else if (auto *button = qobject_cast<const QAbstractButton *>(widget))
            value = button->isCheckable() ? QString::number(button->isChecked()) : button->styleSheet();
        else if (auto *edit = qobject_cast<const QLineEdit *>(widget)) {
            if (qobject_cast<const QAbstractSpinBox *>(edit->parent()) || qobject_cast<const QComboBox *>(edit->parent()))
                continue;
            value = edit->text();
        } else if (auto *text = qobject_cast<const QPlainTextEdit *>(widget))
            value = text->toPlainText();
        else
            continue;
        values << widgetPath(widget, dialog) + QLatin1Char('=') + value;
    }
    return values;
}

// The first spin box of the dialog's first page a user can change, or null.
QSpinBox *changeableSpinBox(QDialog *dialog)
{
    QWidget *page = dialog;
    if (auto *tabs = dialog->findChild<QTabWidget *>())
        if (tabs->count() > 0)
            page = tabs->widget(0);
    for (QSpinBox *spin : page->findChildren<QSpinBox *>())
        if (spin->isVisibleTo(dialog) && spin->isEnabled() && !spin->isReadOnly() && spin->minimum() < spin->maximum())
            return spin;
    return nullptr;
}

// The files a compile stamps with its own time (the system parameters and the bundles holding
// them), and the project copy the compile packs ("prj.bin", held in "upLoad.tvr" too), which is
// the project file itself and follows every item an OK builds afresh: none is what the panel runs.
bool stampedFile(const QString &name)
{
    static const QStringList stamped = {QStringLiteral("SysPara.dat"), QStringLiteral("Usbload.bin"),
                                        QStringLiteral("compile.bin"), QStringLiteral("load.tvn"),
                                        QStringLiteral("upLoad.tvr"), QStringLiteral("prj.bin")};
    return stamped.contains(QFileInfo(name).fileName());
}

// Every file the compile wrote, by name.
QMap<QString, QByteArray> compiledFiles(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder + QStringLiteral("/compile"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!stampedFile(path) && file.open(QIODevice::ReadOnly))
            files.insert(path.mid(folder.size()), file.readAll());
    }
    return files;
}

QString differingFiles(const QMap<QString, QByteArray> &a, const QMap<QString, QByteArray> &b)
{
    QStringList names;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (b.value(it.key()) != it.value())
            names << it.key();
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (!a.contains(it.key()))
            names << it.key();
    return names.join(QLatin1Char(' '));
}

// The New command's project, with the driver catalogue its wizard's link page offers.
class NewProjectItemDialogs : public UnchangedOkTest
{
protected:
    void prepareFolder() override
    {
        UnchangedOkTest::prepareFolder();
        const QString bin = QStringLiteral(TVN_BIN_DIR);
        QDir().mkpath(QStringLiteral("Link/serial/MODBUS"));
        QFile::copy(bin + QStringLiteral("/Link/serial/serial_driver.ini"), QStringLiteral("Link/serial/serial_driver.ini"));
        QFile::copy(bin + QStringLiteral("/Link/serial/MODBUS/Modbus_RTU.ini"),
                    QStringLiteral("Link/serial/MODBUS/Modbus_RTU.ini"));
    }

    // The item as an untouched OK of its dialog leaves it, read back from its record; `made` is
    // freed. Null when no dialog opened or the record was not read.
    std::unique_ptr<QGraphicsItem> leftByItsDialog(QGraphicsItem *made)
    {
        const std::unique_ptr<QGraphicsItem> owned(made);
        bool opened = false;
        std::unique_ptr<QGraphicsItem> left(owned ? readStored(okUnchanged(stored(owned.get()), &opened)) : nullptr);
        return opened ? std::move(left) : nullptr;
    }

    // The fixture's project closed, the New command's project of that name open on a 7-inch
    // panel (upright for the direction entry 1), and its first screen the one the tests place
    // items on (null when none opened).
    void newProject(const QString &name, int direction = 0)
    {
        window->m_bSaved = true;
        window->closeProject();
        newByWizard(window.get(), name, QStringLiteral("ULK070"), nullptr, direction);
        screen = window->m_bNoProject ? nullptr : window->m_sceneList.value(window->m_nCurScene);
    }

    // The history families read a data log, which a new project has none of.
    void giveDataLog()
    {
        DataLogGroup log;
        log.sHisdatalogName = QStringLiteral("Log");
        HisdatalogData channel;
        channel.sAddrName = QStringLiteral("T1");
        log.channels = {channel};
        window->m_pProjectSysData->dataLogs = {log};
    }

    // Every family's item placed on the New command's project of that name (the trend left out
    // when asked), then turns of `step` followed by a save, on that project and on it saved and
    // opened again (`before` run ahead of the turns on each): a second turn adds nothing to an
    // item's stored record nor to the saved file.
    void turnsGrowNothing(const QString &name, bool withTrend, const std::function<void()> &step,
                          const std::function<void()> &before = [] {})
    {
        newProject(name);
        ASSERT_NE(screen, nullptr);
        const QString folder = dir.path() + QStringLiteral("/Project/");
        ASSERT_TRUE(QDir().mkpath(folder));
        window->m_pNewProjectInfo->projectFolder = folder;
        giveDataLog();
        const int placed = placeEveryFamily(withTrend, [](int n) { return QPointF(20 + 125 * (n % 6), 20 + 115 * (n / 6)); });
        // One turn: the step, then each item's record by its kind, and the saved file.
        const auto turn = [&](QMap<int, QByteArray> *records) {
            step();
            records->clear();
            for (QGraphicsItem *top : screen->TopItems())
                if (familyOfKind(kindOf(top)))
                    records->insert(kindOf(top), stored(top));
            return saveProject(folder);
        };
        const auto turns = [&] {
            before();
            QMap<int, QByteArray> first, second;
            const QByteArray once = turn(&first);
            const QByteArray twice = turn(&second);
            ASSERT_EQ(first.size(), placed);
            // What a turn must not do is add to an item: a data group's sample values may be
            // drawn otherwise by a compile, its size stays.
            for (auto it = first.cbegin(); it != first.cend(); ++it) {
                SCOPED_TRACE(familyOfKind(it.key())->command);
                EXPECT_EQ(second.value(it.key()).size(), it.value().size())
                    << firstDifference(it.value(), second.value(it.key()));
            }
            EXPECT_FALSE(once.isEmpty());
            EXPECT_EQ(twice.size(), once.size()) << firstDifference(once, twice);
        };
        {
            SCOPED_TRACE("new project");
            turns();
        }
        reopenProject(folder);
        ASSERT_NE(screen, nullptr);
        {
            SCOPED_TRACE("reopened project");
            turns();
        }
    }

    // Every family's item (the trend left out when asked) made by its create command and placed
    // on the screen, the n-th at where(n); `then` runs on each once it is placed. The number
    // placed.
    int placeEveryFamily(bool withTrend, const std::function<QPointF(int)> &where,
                         const std::function<void(QGraphicsItem *)> &then = nullptr)
    {
        int placed = 0;
        for (int kind : ItemKindRegistry::compositeKinds()) {
            if (!familyOfKind(kind) || (kind == KIND_TREND && !withTrend))
                continue;
            SCOPED_TRACE(familyOfKind(kind)->command);
            QGraphicsItem *item = created(*familyOfKind(kind));
            EXPECT_NE(item, nullptr);
            if (!item)
                continue;
            window->m_pendingItem = item;
            g_currentShapeId = 32;
            screen->m_pressPos = screen->m_releasePos = where(placed);
            window->AddItemToScene();
            EXPECT_EQ(item->scene(), screen);
            if (then)
                then(item);
            ++placed;
        }
        return placed;
    }

    // The open project saved into the folder: the one project file there, read; empty when the
    // save failed or left no single file.
    QByteArray saveProject(const QString &folder)
    {
        EXPECT_TRUE(window->createsavedlg()) << shown.join(QLatin1Char('|')).toStdString();
        const QStringList saved = QDir(folder).entryList({QStringLiteral("*.xdh")});
        return saved.size() == 1 ? readFile(folder + saved.first()) : QByteArray();
    }

    // The project saved in the folder closed and opened again; `screen` is its current screen
    // (null when none opened).
    void reopenProject(const QString &folder)
    {
        const QStringList saved = QDir(folder).entryList({QStringLiteral("*.xdh")});
        screen = nullptr;
        ASSERT_EQ(saved.size(), 1);
        window->m_bSaved = true;
        window->closeProject();
        answer(false);
        window->createopenprodlg(folder + saved.first());
        ASSERT_FALSE(window->m_bNoProject) << shown.join(QLatin1Char('|')).toStdString();
        screen = window->currentDrawScene();
    }

    // The fixture's project closed and a new one made by the New command, in the folder a user
    // browses to, with a data log; false when there is no screen to place items on.
    bool startProject(const QString &name)
    {
        newProject(name);
        if (!screen)
            return false;
        window->m_pNewProjectInfo->projectFolder = dir.path() + QStringLiteral("/Project/");
        giveDataLog();
        return screen && QDir().mkpath(window->m_pNewProjectInfo->projectFolder);
    }

    // The compile of the open project, which must succeed; every file it wrote.
    QMap<QString, QByteArray> compile()
    {
        window->m_outputTable->setRowCount(0);
        EXPECT_TRUE(window->StartCompileThread());
        EXPECT_TRUE(waitForWindowCompile(*window));
        const QStringList lines = windowOutputLines(*window);
        EXPECT_TRUE(lines.contains(pickText("编译成功...", "Compile Success..."))) << lines.join(QLatin1Char('|')).toStdString();
        return compiledFiles(dir.path());
    }

    // The item's dialog opened with a double click and confirmed; `change` may edit it first.
    // What it showed when it opened (and after `change`); what stands in the item's place.
    QGraphicsItem *confirm(QGraphicsItem *item, QStringList *opened, QStringList *confirmed,
                           const std::function<void(QDialog *)> &change = nullptr)
    {
        inDialog = [&](QDialog *dialog) {
            *opened = shownValues(dialog);
            if (change)
                change(dialog);
            *confirmed = shownValues(dialog);
        };
        QGraphicsItem *now = okInPlace(item);
        inDialog = nullptr;
        return now;
    }
};

} // namespace

// Where the walk below puts the items: the New command's panel direction (the wizard's
// direction box entry: 0 level, 1 upright), whether they stand on a window the New Window
// command made rather than on the first screen (drawn by a drag to a size of no whole number
// of pixels, as a zoomed view gives it), and the interface's language.
struct WalkProject {
    const char *label;
    int direction;
    bool onWindow;
    int english;
};

void PrintTo(const WalkProject &project, std::ostream *out)
{
    *out << project.label;
}

class ItemDialogsWalk : public NewProjectItemDialogs, public ::testing::WithParamInterface<WalkProject>
{
protected:
    // The window dialog answered with its OK after `fill`; a message box with OK, and noted.
    void answerWindowDialog(const std::function<void(QDialog *)> &fill)
    {
        window->dialog_runner = [this, fill](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                shown << QStringLiteral("box:") + box->text();
                return int(QMessageBox::Ok);
            }
            if (fill)
                fill(dialog);
            dialog->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
            return dialog->result();
        };
        shown.clear();
    }

    // A window made by the New Window command and its dialog's OK, made the current scene.
    TvnDrawScene *newWindow()
    {
        answerWindowDialog([](QDialog *dialog) {
            // The user sizes the window to hold the items, nearly the upright page, and places
            // it inside that page.
            dialog->findChild<QSpinBox *>(QStringLiteral("spinBox_w"))->setValue(470);
            dialog->findChild<QSpinBox *>(QStringLiteral("spinBox_h"))->setValue(790);
            dialog->findChild<QRadioButton *>(QStringLiteral("radioButton_pos"))->click();
            dialog->findChild<QSpinBox *>(QStringLiteral("spinBox_x"))->setValue(5);
            dialog->findChild<QSpinBox *>(QStringLiteral("spinBox_y"))->setValue(5);
        });
        const int scenes = window->m_sceneList.size();
        window->tree_newWindow();
        EXPECT_EQ(window->m_sceneList.size(), scenes + 1);
        TvnDrawScene *made = window->m_sceneList.size() > scenes ? window->m_sceneList.last() : nullptr;
        showScene(made);
        if (made) {
            EXPECT_EQ(made->m_pageRect, QRectF(0, 0, 470, 790));
            EXPECT_FALSE(made->m_bCentered);
            EXPECT_EQ(made->m_windowPos, QPoint(5, 5));
        }
        return made;
    }

    void showScene(TvnDrawScene *scene)
    {
        window->selectScene(scene);
        window->m_sceneView->setScene(scene);
        EXPECT_EQ(window->currentDrawScene(), scene);
    }

    // The scene as the project writer stores it, its items included.
    static QByteArray sceneRecord(TvnDrawScene *scene)
    {
        QByteArray bytes;
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        TvnDrawScene::saveScene(out, scene);
        return bytes;
    }

    // The window's property dialog opened and confirmed untouched.
    void okWindowUnchanged()
    {
        answerWindowDialog(nullptr);
        window->newswindow_property();
        EXPECT_FALSE(shown.join(QLatin1Char('|')).contains(QLatin1String("box:")))
            << "the untouched OK was refused: " << shown.join(QLatin1Char('|')).toStdString();
    }
};

// Every family's item made as a user makes it, on a project the New command made and on that
// project saved and opened again: after its dialog opens, after an untouched OK, after a second
// untouched OK and after one changed field, what the dialog shows, what the item's record holds
// and what the compile writes agree. The dialog shows after an OK what it showed before it; a
// second untouched OK changes no byte of the record or of the compile; a changed field shows as
// changed when the dialog opens again and reaches the record and the compile; on the reopened
// project the first untouched OK changes no byte and moves nothing. On an upright panel the
// items stand on a window, whose own untouched OK changes no byte of it or of its items.
TEST_P(ItemDialogsWalk, WhatEveryItemDialogShowsItsRecordHoldsAndTheCompileWrites)
{
    const WalkProject project = GetParam();
    g_bEnglish = project.english;
    // The fixture's project closed: the window starts as a user finds it.
    window->m_bSaved = true;
    window->closeProject();
    ASSERT_TRUE(window->m_bNoProject);
    newByWizard(window.get(), QStringLiteral("Walk"), QStringLiteral("ULK070"), nullptr, project.direction);
    ASSERT_FALSE(window->m_bNoProject);
    ASSERT_EQ(window->m_pNewProjectInfo->projectName, QStringLiteral("Walk"));
    screen = window->m_sceneList.at(window->m_nCurScene);
    ASSERT_NE(screen, nullptr);
    if (project.onWindow) {
        screen = newWindow();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->m_kind, 1);
    }
    giveDataLog();
    // The folder the wizard offers is the Windows one it names: the project goes where a user
    // would browse to.
    const QString folder = dir.path() + QStringLiteral("/Project/");
    ASSERT_TRUE(QDir().mkpath(folder));
    window->m_pNewProjectInfo->projectFolder = folder;

    // The trend draws its preview curves afresh on every OK; they are held on their own above.
    QList<int> kinds;
    for (int kind : ItemKindRegistry::compositeKinds())
        if (familyOfKind(kind) && kind != KIND_TREND)
            kinds << kind;
    int placed = 0;
    for (int kind : kinds) {
        SCOPED_TRACE(familyOfKind(kind)->command);
        QGraphicsItem *item = created(*familyOfKind(kind));
        ASSERT_NE(item, nullptr);
        window->m_pendingItem = item;
        g_currentShapeId = 32;
        // Four to a row on the window, six on the level screen.
        const int columns = project.onWindow ? 4 : 6;
        const QPointF where(20 + (project.onWindow ? 115 : 125) * (placed % columns), 20 + 115 * (placed / columns));
        screen->m_pressPos = where;
        // On the window each item is drawn by a drag.
        screen->m_releasePos = project.onWindow ? where + QPointF(90.4, 100) : where;
        window->AddItemToScene();
        ASSERT_EQ(item->scene(), screen);
        ++placed;
    }

    const auto walk = [&](bool reopened) {
        const auto items = [&] {
            QList<QGraphicsItem *> found;
            for (QGraphicsItem *top : screen->TopItems())
                if (familyOfKind(kindOf(top)))
                    found << top;
            return found;
        };
        QMap<QGraphicsItem *, QStringList> before;
        QMap<QGraphicsItem *, QByteArray> first;
        // The first untouched OK: many dialogs build their item afresh, which may store other
        // numbers for the same look; nothing moves, and the panel gets what it got.
        const QMap<QString, QByteArray> compiledBefore = reopened ? compile() : QMap<QString, QByteArray>();
        if (project.onWindow) {
            // The window's own untouched OK: its page, its place and every item as they were.
            const QByteArray asStored = sceneRecord(screen);
            okWindowUnchanged();
            const QByteArray afterOk = sceneRecord(screen);
            EXPECT_TRUE(afterOk == asStored) << "window OK: " << firstDifference(asStored, afterOk);
        }
        for (QGraphicsItem *item : items()) {
            SCOPED_TRACE(familyOfKind(kindOf(item))->command);
            const QRectF at = item->sceneBoundingRect();
            QStringList opened, confirmed;
            QGraphicsItem *now = confirm(item, &opened, &confirmed);
            ASSERT_NE(now, nullptr);
            EXPECT_EQ(now->sceneBoundingRect(), at);
            before[now] = opened;
            first[now] = stored(now);
        }
        // The second untouched OK: the dialog shows what it showed, and nothing changes.
        for (QGraphicsItem *item : items()) {
            SCOPED_TRACE(familyOfKind(kindOf(item))->command);
            const QRectF at = item->sceneBoundingRect();
            QStringList opened, confirmed;
            QGraphicsItem *now = confirm(item, &opened, &confirmed);
            ASSERT_NE(now, nullptr);
            EXPECT_EQ(now->sceneBoundingRect(), at);
            EXPECT_EQ(opened, before.value(item)) << "the dialog shows otherwise after its OK";
            const QByteArray second = stored(now);
            EXPECT_TRUE(second == first.value(item)) << "second OK: " << firstDifference(first.value(item), second);
        }
        if (reopened) {
            // An OK that draws an item's picture afresh from its file, as the GIF display's
            // dialog builds it, may encode the compiled pictures otherwise; every record the
            // panel reads stays as it was.
            QMap<QString, QByteArray> compiledFirst = compile();
            QMap<QString, QByteArray> was = compiledBefore;
            for (const QString &pictures : {QStringLiteral("/compile/ControlPixel.dat"),
                                            QStringLiteral("/compile/SheetPixel.dat"),
                                            QStringLiteral("/compile/PicLenPara.dat")}) {
                compiledFirst.remove(pictures);
                was.remove(pictures);
            }
            EXPECT_TRUE(compiledFirst == was) << differingFiles(was, compiledFirst).toStdString();
        }
        // One changed field: the first spin box of the first page a step up (or down). It
        // reaches the record, the dialog shows it when it opens again, and an untouched OK
        // then changes nothing.
        QMap<QGraphicsItem *, QStringList> changed;
        QMap<QGraphicsItem *, QByteArray> changedRecord;
        for (QGraphicsItem *item : items()) {
            SCOPED_TRACE(familyOfKind(kindOf(item))->command);
            const QByteArray old = stored(item);
            bool stepped = false;
            QStringList opened, confirmed;
            QGraphicsItem *now = confirm(item, &opened, &confirmed, [&](QDialog *dialog) {
                if (QSpinBox *spin = changeableSpinBox(dialog)) {
                    spin->setValue(spin->value() < spin->maximum() ? spin->value() + 1 : spin->value() - 1);
                    stepped = true;
                }
            });
            ASSERT_NE(now, nullptr);
            if (!stepped)
                continue;
            changed[now] = confirmed;
            changedRecord[now] = stored(now);
            EXPECT_FALSE(changedRecord[now] == old) << "the changed field did not reach the record";
        }
        for (QGraphicsItem *item : items()) {
            if (!changed.contains(item))
                continue;
            SCOPED_TRACE(familyOfKind(kindOf(item))->command);
            const QRectF at = item->sceneBoundingRect();
            QStringList opened, confirmed;
            QGraphicsItem *now = confirm(item, &opened, &confirmed);
            ASSERT_NE(now, nullptr);
            EXPECT_EQ(now->sceneBoundingRect(), at);
            EXPECT_EQ(opened, changed.value(item)) << "the dialog shows otherwise than it stored";
            changedRecord.remove(item);
            changedRecord[now] = stored(now);
        }
        // And the next untouched OK changes no byte.
        for (QGraphicsItem *item : items()) {
            if (!changedRecord.contains(item))
                continue;
            SCOPED_TRACE(familyOfKind(kindOf(item))->command);
            QGraphicsItem *now = okInPlace(item);
            ASSERT_NE(now, nullptr);
            const QByteArray again = stored(now);
            EXPECT_TRUE(again == changedRecord.value(item)) << firstDifference(changedRecord.value(item), again);
        }
    };
    // The compile: every item's untouched OK leaves what it writes as it was; a changed field
    // reaches it.
    const auto compiles = [&] {
        const auto items = [&] {
            QList<QGraphicsItem *> found;
            for (QGraphicsItem *top : screen->TopItems())
                if (familyOfKind(kindOf(top)))
                    found << top;
            return found;
        };
        QStringList shownNow;
        const QMap<QString, QByteArray> compiled = compile();
        for (QGraphicsItem *item : items())
            ASSERT_NE(okInPlace(item), nullptr);
        const QMap<QString, QByteArray> again = compile();
        EXPECT_TRUE(again == compiled) << differingFiles(compiled, again).toStdString();
        for (QGraphicsItem *item : items()) {
            if (kindOf(item) != KIND_ALARM_BAR)
                continue;
            confirm(item, &shownNow, &shownNow, [](QDialog *dialog) {
                QSpinBox *spin = changeableSpinBox(dialog);
                ASSERT_NE(spin, nullptr);
                spin->setValue(spin->value() < spin->maximum() ? spin->value() + 1 : spin->value() - 1);
            });
        }
        const QMap<QString, QByteArray> changedCompile = compile();
        EXPECT_FALSE(changedCompile == again) << "the alarm bar's changed speed did not reach the compile";
    };
    {
        SCOPED_TRACE("new project");
        walk(false);
    }
    ASSERT_TRUE(window->createsavedlg()) << shown.join(QLatin1Char('|')).toStdString();
    {
        SCOPED_TRACE("new project compiled");
        compiles();
    }
    const QStringList saved = QDir(folder).entryList({QStringLiteral("*.xdh")});
    ASSERT_EQ(saved.size(), 1);
    const QString file = folder + saved.first();
    window->m_bSaved = true;
    window->closeProject();
    answer(false);
    window->createopenprodlg(file);
    ASSERT_FALSE(window->m_bNoProject) << shown.join(QLatin1Char('|')).toStdString();
    screen = window->currentDrawScene();
    if (project.onWindow) {
        const auto opened = std::find_if(window->m_sceneList.cbegin(), window->m_sceneList.cend(),
                                         [](const TvnDrawScene *scene) { return scene && scene->m_kind == 1; });
        ASSERT_NE(opened, window->m_sceneList.cend());
        screen = *opened;
        showScene(screen);
    }
    ASSERT_NE(screen, nullptr);
    {
        SCOPED_TRACE("reopened project");
        walk(true);
        compiles();
    }
    g_bEnglish = 0;
}

INSTANTIATE_TEST_SUITE_P(Projects, ItemDialogsWalk,
                         ::testing::Values(WalkProject{"LevelScreen", 0, false, 1}, WalkProject{"UprightWindow", 1, true, 0}),
                         [](const ::testing::TestParamInfo<WalkProject> &info) { return std::string(info.param.label); });

// A compile redraws each item's looks on its screen. Compiled, confirmed untouched and compiled
// again, over and over, no family's item as a user makes it grows in its stored record, nor the
// saved project, on the New command's project and on that project saved and opened.
TEST_F(NewProjectItemDialogs, CompilesAndUntouchedOksInTurnGrowNoItemsStoredRecord)
{
    // The trend draws its preview curves afresh on every OK.
    turnsGrowNothing(QStringLiteral("Turns"), false, [&] {
        for (QGraphicsItem *top : screen->TopItems()) {
            if (familyOfKind(kindOf(top))) {
                EXPECT_NE(okInPlace(top), nullptr);
            }
        }
        compile();
    }, [&] { compile(); });
}

// The state chosen on the toolbar with nothing selected redraws the items of the screen; chosen
// and saved, over and over, it grows no item's stored record nor the saved project, on the New
// command's project and on that project saved and opened.
TEST_F(NewProjectItemDialogs, StateChosenWithNothingSelectedGrowsNoSavedProject)
{
    turnsGrowNothing(QStringLiteral("States"), true, [&] {
        screen->clearSelection();
        window->onFrmStatecmbChange(0);
    });
}

namespace {

// The value a dialog shows in the control of that object name, as shownValues gives it ("index
// text" for a list); an empty text when the dialog has no such control.
QString shownIn(const QStringList &values, const QString &name)
{
    for (const QString &value : values) {
        const QString place = value.section(QLatin1Char('='), 0, 0);
        if (place.section(QLatin1Char('/'), -1) == name)
            return value.section(QLatin1Char('='), 1);
    }
    return QString();
}

} // namespace

// A stored value no entry of its dialog's list names, as a hand-edited or damaged project can
// hold, is no value of a valid file: the dialog shows what its list makes of it and an untouched
// OK stores that, which the compile then writes; a second untouched OK changes no byte. A macro
// the project holds but the list does not offer now (edited since its last build) is a valid
// binding: it is listed, shown chosen and kept. Each item is made as a user makes it on the New
// command's project, and given the stored value by hand, which the New path never writes.
TEST_F(NewProjectItemDialogs, AStoredValueItsListLacksIsShownStoredAndCompiledAsTheListShowsIt)
{
    newProject(QStringLiteral("Lacks"));
    ASSERT_NE(screen, nullptr);
    for (const bool compiled : {true, false}) {
        MacroLib lib;
        lib.libName = QString::fromLatin1(compiled ? "Ready" : "Later");
        lib.isMacro = true;
        lib.setCompiled(compiled);
        window->m_macroLibs.append(lib);
    }

    const auto family = [this](int kind) {
        return [this, kind]() -> QGraphicsItem * { return created(*familyOfKind(kind)); };
    };
    const auto rect = [] { return static_cast<QGraphicsItem *>(new QRectItem(QRectF(0, 0, 40, 30), nullptr)); };
    const auto line = [] {
        QPainterPath path(QPointF(0, 0));
        path.lineTo(40, 10);
        return static_cast<QGraphicsItem *>(new QLineItem(path));
    };
    const auto table = [](QGraphicsItem *i) { return static_cast<QTableItem *>(i); };
    const auto button = [](QGraphicsItem *i) { return static_cast<SwitchItem *>(i); };
    const auto alarm = [](QGraphicsItem *i) { return static_cast<AlarmItem *>(i); };
    // The macro binding of a switch or a multi-function button: set to "Later", or checked.
    const auto binding = [](QGraphicsItem *i, const std::function<void(bool &, QString &, QString &)> &f) {
        if (auto *s = dynamic_cast<SwitchItem *>(i))
            f(s->m_bUseMacro, s->m_sMacroName, s->m_sMacroFunc);
        else if (auto *m = dynamic_cast<MfBtnItem *>(i))
            f(m->m_bUseMacro, m->m_sMacroName, m->m_sMacroFunc);
        else
            ADD_FAILURE() << "no macro binding";
    };
    const auto bindLater = [&](QGraphicsItem *i) {
        binding(i, [](bool &use, QString &name, QString &entry) {
            use = true;
            name = QStringLiteral("Later");
            entry = QStringLiteral("MACRO_MAIN");
        });
    };
    const auto boundToLater = [&](QGraphicsItem *i) {
        binding(i, [](bool &use, QString &name, QString &entry) {
            EXPECT_TRUE(use);
            EXPECT_EQ(name, QStringLiteral("Later"));
            EXPECT_EQ(entry, QStringLiteral("MACRO_MAIN"));
        });
    };
    struct Case {
        const char *label;
        std::function<QGraphicsItem *()> make; // the item as its dialog leaves it
        std::function<void(QGraphicsItem *)> put; // the stored value
        QList<QPair<const char *, const char *>> shown; // control, what it shows
        std::function<void(QGraphicsItem *)> stored; // what the OK stored
        std::function<void(QGraphicsItem *)> compiles; // what the compile writes of it, where it has a record
    };
    // The rectangle and the line with the pen their dialogs list (line type and width) and a third
    // listed field (the fill pattern, the end mark) stored beyond the lists: the lists show no
    // entry, and OK stores -1 for each list and the width 0 that no width entry gives (drawn as 1).
    const auto withShape = [](QGraphicsItem *i, auto f) {
        if (auto *r = dynamic_cast<QRectItem *>(i))
            f(r, [r](int v) { r->setPattern(v); }, [r] { return r->getPattern(); });
        else if (auto *l = dynamic_cast<QLineItem *>(i))
            f(l, [l](int v) { l->setArrowType(v); }, [l] { return l->getArrowType(); });
        else
            ADD_FAILURE() << "no shape";
    };
    const auto shapeCase = [&](const char *label, std::function<QGraphicsItem *()> make, const char *third) {
        return Case{label, make,
                    [&](QGraphicsItem *i) {
                        withShape(i, [](auto *shape, auto setThird, auto) {
                            shape->setLineType(9);
                            shape->setLineWidth(40);
                            setThird(20);
                        });
                    },
                    {{"Line_Type", "-1 "}, {"Line_Width", "-1 "}, {third, "-1 "}},
                    [&](QGraphicsItem *i) {
                        withShape(i, [](auto *shape, auto, auto third) {
                            EXPECT_EQ(shape->getLineType(), -1);
                            EXPECT_EQ(shape->pen().width(), 0);
                            EXPECT_EQ(third(), -1);
                        });
                    },
                    nullptr};
    };
    const Case cases[] = {
        shapeCase("rectangle line type, width and pattern", rect, "Pattern"),
        shapeCase("line type, width and end mark", line, "End_Arrow"),
        {"table line type", family(KIND_TABLE), [&](QGraphicsItem *i) { table(i)->m_nLineType = 9; },
         {{"m_linetypecmb", "-1 "}}, [&](QGraphicsItem *i) { EXPECT_EQ(table(i)->m_nLineType, -1); }, nullptr},
        {"table counts by address its page hides", family(KIND_TABLE),
         [&](QGraphicsItem *i) {
             table(i)->m_bConstH = true;
             table(i)->m_ConstHAddr.sText = QStringLiteral("LW30");
             table(i)->m_bConstV = true;
             table(i)->m_ConstVAddr.sText = QStringLiteral("LW31");
         },
         {{"check_const_H", "0"}, {"check_const_V", "0"}},
         [&](QGraphicsItem *i) {
             EXPECT_FALSE(table(i)->m_bConstH);
             EXPECT_EQ(table(i)->m_ConstHAddr.sText, QStringLiteral("LW0"));
             EXPECT_FALSE(table(i)->m_bConstV);
             EXPECT_EQ(table(i)->m_ConstVAddr.sText, QStringLiteral("LW0"));
         },
         nullptr},
        {"switch function no button names", family(KIND_SWITCH), [&](QGraphicsItem *i) { button(i)->m_nSwitchType = 9; },
         {{"radio_bit", "1"}, {"edit_operatingAddr", "LB0"}},
         [&](QGraphicsItem *i) { EXPECT_EQ(button(i)->m_nSwitchType, int(SwitchItem::BitSwitch)); },
         [&](QGraphicsItem *i) { EXPECT_EQ(builtRecord(*button(i), 0, 0, 0).u16(162), SwitchItem::BitSwitch); }},
        {"switch permission levels the lists lack", family(KIND_SWITCH),
         [&](QGraphicsItem *i) {
             ItemSecurity s = button(i)->m_security;
             s.touchEnabled = true;
             s.touchMode = 1; // by user level
             s.touchLevel = 9;
             s.showEnabled = true;
             s.showMode = 1;
             s.showLevel = -3;
             button(i)->setSecurity(s);
         },
         {{"comboBox_Touch_UserLevel", "-1 "}, {"comboBox_Show_UserLevel", "-1 "}},
         [&](QGraphicsItem *i) {
             EXPECT_EQ(button(i)->m_security.touchLevel, -1);
             EXPECT_EQ(button(i)->m_security.showLevel, -1);
         },
         [&](QGraphicsItem *i) {
             const Record r = builtRecord(*button(i), 0, 0, 0);
             EXPECT_EQ(r.i32(32), -1); // written as the item holds it
             EXPECT_EQ(r.i32(48), -1);
         }},
        {"alarm display font size the list lacks", family(KIND_ALARM),
         [&](QGraphicsItem *i) {
             alarm(i)->m_attr.fontSize = 20;
             for (AlarmTitleEntry &e : alarm(i)->m_attr.titles)
                 e.fontSize = 20;
         },
         {{"fontSize", "-1 "}}, [&](QGraphicsItem *i) { EXPECT_EQ(alarm(i)->m_attr.fontSize, 0); },
         [&](QGraphicsItem *i) { EXPECT_EQ(builtRecord(*alarm(i), 0, 0, 0).i32(184), 0); }},
        {"switch bound to a macro not built since its last edit", family(KIND_SWITCH), bindLater,
         {{"comboBox_macroIndex", "1 Later"}}, boundToLater, nullptr},
        {"multi-function button bound to a macro not built since its last edit", family(KIND_MULTI_BUTTON), bindLater,
         {{"combo_macroIndex", "1 Later"}}, boundToLater, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const std::unique_ptr<QGraphicsItem> item = leftByItsDialog(c.make());
        ASSERT_NE(item, nullptr);
        c.put(item.get());
        QGraphicsItem *placed = readStored(stored(item.get()));
        ASSERT_NE(placed, nullptr);
        screen->addItemEx(placed, 1);
        QStringList shownOpened, shownConfirmed;
        QGraphicsItem *now = confirm(placed, &shownOpened, &shownConfirmed);
        ASSERT_NE(now, nullptr);
        for (const auto &control : c.shown)
            EXPECT_EQ(shownIn(shownOpened, QString::fromLatin1(control.first)), QString::fromUtf8(control.second))
                << control.first;
        std::unique_ptr<QGraphicsItem> reread(readStored(stored(now)));
        ASSERT_NE(reread, nullptr);
        c.stored(reread.get());
        if (c.compiles)
            c.compiles(reread.get());
        const QByteArray first = stored(now);
        QGraphicsItem *again = okInPlace(now);
        ASSERT_NE(again, nullptr);
        const QByteArray second = stored(again);
        EXPECT_TRUE(second == first) << firstDifference(first, second);
        for (QGraphicsItem *top : screen->TopItems()) {
            screen->removeItem(top);
            delete top;
        }
        window->m_pUndoStack->clear();
    }
}

// A stored choice its dialog's list lacks, in an item of a project the New command made, set in
// the placed item's record by hand (another writer's value): after an untouched OK the compile
// writes what the dialog stored for it, the list's index -1, and succeeds.
TEST_F(NewProjectItemDialogs, AStoredChoiceItsListLacksIsCompiledAsItsUntouchedOkStoresIt)
{
    struct Field {
        int at; // offset in the item's compiled record
        int size; // bytes, little-endian
    };
    struct Case {
        int kind;
        std::function<void(QGraphicsItem *)> put;
        std::vector<Field> compiled; // the fields that hold the list's index -1
    };
    const Case cases[] = {
        {KIND_NUMERIC,
         [](QGraphicsItem *i) {
             ValueDisplayPara &n = static_cast<DataDisplayItem *>(i)->m_numeric;
             n.nDataType = 20;
             n.nLeadingStyle = 7;
             n.nFontSizeIndex = 9;
         },
         {{182, 2}, {188, 2}, {190, 2}}},
        {KIND_CHART,
         [](QGraphicsItem *i) {
             ChartCommonPara &c = static_cast<ChartItem *>(i)->m_commonPara;
             c.nDataType = 9;
             c.nRangeType = 5;
         },
         {{166, 2}, {168, 2}}},
        {KIND_MOVE_TRACK,
         [](QGraphicsItem *i) {
             auto *track = static_cast<moveTrackItem *>(i);
             MoveTrackPara p = track->trackPara();
             p.nRangeType = 5;
             track->setTrackPara(p);
         },
         {{166, 2}}},
        {KIND_HIS_TREND, [](QGraphicsItem *i) { static_cast<QHistrendAttr *>(i)->m_chartXY.nTimeFormat = 5; },
         {{170, 2}}},
        {KIND_DATA_GROUP, [](QGraphicsItem *i) { static_cast<QTrendDataGroupAttr *>(i)->m_nDataType = 9; },
         {{176, 1}}},
    };
    ASSERT_TRUE(startProject(QStringLiteral("Lacks")));
    for (const Case &c : cases) {
        SCOPED_TRACE(familyOfKind(c.kind)->command);
        for (QGraphicsItem *top : screen->TopItems()) {
            screen->removeItem(top);
            delete top;
        }
        QGraphicsItem *item = created(*familyOfKind(c.kind));
        ASSERT_NE(item, nullptr);
        window->m_pendingItem = item;
        screen->m_pressPos = screen->m_releasePos = QPointF(40, 40);
        window->AddItemToScene();
        ASSERT_EQ(item->scene(), screen);
        c.put(item);
        ASSERT_NE(okInPlace(item), nullptr);
        compile();
        QFile file(dir.path() + QLatin1Char('/') + QString::fromLatin1(CompileFileNames::CONTROLPARA_FILE));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray records = file.readAll();
        ASSERT_GE(records.size(), 640);
        const QByteArray record = records.left(640);
        EXPECT_EQ(quint8(record.at(0)), quint8(c.kind));
        for (const Field &f : c.compiled)
            EXPECT_EQ(record.mid(f.at, f.size), QByteArray(f.size, char(0xFF))) << "at " << f.at;
    }
}


// A project turned level and back upright in the system settings holds places and sizes of no
// whole pixels. Every family's item as a user makes it (and a bit lamp) and looks at it once in
// its dialog, OK'd untouched after the turns, keeps every byte of its record, on every OK, and the saved file its
// bytes; so on that project saved and opened again. The one exception is the first OK of a
// history data display, which builds its table afresh in whole units of its grid: it keeps every
// setting, and every later OK every byte. The trend is left out: its OK draws its preview curves
// afresh.
TEST_F(NewProjectItemDialogs, OnAProjectTurnedLevelAndBackEveryUntouchedOkKeepsTheItemsBytes)
{
    newProject(QStringLiteral("Turned"), 1);
    ASSERT_NE(screen, nullptr);
    const QString folder = dir.path() + QStringLiteral("/Project/");
    ASSERT_TRUE(QDir().mkpath(folder));
    window->m_pNewProjectInfo->projectFolder = folder;
    giveDataLog();
    const auto where = [](int n) { return QPointF(20 + 115 * (n % 4), 20 + 100 * (n / 4)); };
    int placed = placeEveryFamily(false, where, [&](QGraphicsItem *item) { EXPECT_NE(okInPlace(item), nullptr); });
    // A bit lamp: the switch dialog's indicator, whose lamp a bit lights.
    inDialog = [](QDialog *dialog) { dialog->findChild<QAbstractButton *>(QStringLiteral("radio_indicator"))->click(); };
    auto *lamp = static_cast<SwitchItem *>(created(*familyOfKind(KIND_SWITCH)));
    inDialog = nullptr;
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->m_nSwitchType, int(SwitchItem::IndicatorLamp));
    EXPECT_EQ(lamp->m_monitor.nKind, 1);
    window->m_pendingItem = lamp;
    screen->m_pressPos = screen->m_releasePos = where(placed);
    window->AddItemToScene();
    ASSERT_NE(okInPlace(lamp), nullptr);
    ++placed;
    const auto turn = [&](int mode) {
        window->dialog_runner = [this, mode](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                shown << QStringLiteral("box:") + box->text();
                return int(QMessageBox::Ok);
            }
            dialog->findChild<QComboBox *>(QStringLiteral("nDisplayMode"))->setCurrentIndex(mode);
            return pressOk(dialog);
        };
        shown.clear();
        window->treeItemLDclick(window->tree_sys_param, 0);
        EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
    };
    turn(0);
    EXPECT_EQ(screen->m_pageRect, QRectF(0, 0, 800, 480));
    turn(1);
    EXPECT_EQ(screen->m_pageRect, QRectF(0, 0, 480, 800));
    // Each item OK'd untouched; `rebuilt` lets a history data display keep only its settings.
    const auto okEachUntouched = [&](bool rebuilt) {
        int confirmed = 0;
        for (QGraphicsItem *top : screen->TopItems()) {
            if (!familyOfKind(kindOf(top)))
                continue;
            SCOPED_TRACE(familyOfKind(kindOf(top))->command);
            const QByteArray before = stored(top);
            OpenedItem asBefore;
            asBefore.keep(top, true);
            QGraphicsItem *now = okInPlace(top);
            ASSERT_NE(now, nullptr);
            const QByteArray after = stored(now);
            if (rebuilt && kindOf(now) == KIND_HIS_DATA) {
                EXPECT_TRUE(asBefore.sameSettings(now));
            } else {
                EXPECT_TRUE(after == before) << firstDifference(before, after);
            }
            ++confirmed;
        }
        EXPECT_EQ(confirmed, placed);
    };
    okEachUntouched(true);
    const QByteArray first = saveProject(folder);
    ASSERT_FALSE(first.isEmpty());
    okEachUntouched(false);
    const QByteArray second = saveProject(folder);
    EXPECT_TRUE(second == first) << firstDifference(first, second);

    reopenProject(folder);
    ASSERT_NE(screen, nullptr);
    SCOPED_TRACE("reopened project");
    okEachUntouched(false);
    const QByteArray reopened = saveProject(folder);
    EXPECT_TRUE(reopened == first) << firstDifference(first, reopened);
}
