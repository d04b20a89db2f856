// Multiple copy on a real window and screen: the grid walk, the screen's limits, the addresses
// that follow the source item's, and the one undo step, driven through the dialog's form.
#include "../screens/windowinfolder.h"
#include "mainwindow.h"
#include "mytreewidget.h"

#include "commanditems.h"
#include "itemsecurity.h"
#include "language.h"
#include "plcaddr.h"
#include "qmulticopy.h"
#include "qrectitem.h"
#include "qvisableitem.h"
#include "itemtypeid.h"
#include "switchitem.h"
#include "sysparameter.h"
#include "tvndrawscene.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

PlcAddr internalBit(int number)
{
    PlcAddr a;
    a.sRegister = QStringLiteral("LB");
    a.sNumber = QString::number(number);
    a.sText = QStringLiteral("LB%1").arg(number);
    a.nLength = 1;
    return a;
}

// A PLC item drawn as a rectangle that reads one bit and writes a word, as its family names
// them through getAddrs and setAddrs, and whose touch permission is tied to a bit and which
// tells the unlocking to a second bit. The widget base copies nothing itself; its families
// copy their parts, their addresses and their permission, as this one does.
class PlcItem : public QVisableItem
{
public:
    QGraphicsItem *Clone() override
    {
        auto *copy = new PlcItem;
        for (QGraphicsItem *child : childItems()) {
            if (child->type() == RectItemType)
                copy->addToGroup(new QRectItem(child->sceneBoundingRect(), nullptr));
        }
        copy->m_read = m_read;
        copy->m_write = m_write;
        copy->setSecurity(m_security);
        return copy;
    }
    QList<PlcAddr> getAddrs() override { return {m_read, m_write}; }
    void setAddrs(const QList<PlcAddr> &addrs) override
    {
        if (addrs.size() == 2) {
            m_read = addrs.at(0);
            m_write = addrs.at(1);
        }
    }
    QVector<AddrUse> addrList() override
    {
        QVector<AddrUse> uses = QVisableItem::addrList();
        AddrUse read;
        read.addr = &m_read;
        AddrUse write;
        write.addr = &m_write;
        uses.append(read);
        uses.append(write);
        return uses;
    }

    PlcAddr m_read;
    PlcAddr m_write;
};

PlcAddr internalWord(int number)
{
    PlcAddr a;
    a.setDefault(true);
    a.sNumber = QString::number(number);
    a.sText = QStringLiteral("LW%1").arg(number);
    return a;
}

QVisableItem *plcItem(const QRectF &r, int read, int write, int touch = 300, int notify = 310)
{
    auto *item = new PlcItem;
    item->addToGroup(new QRectItem(r, nullptr));
    item->m_read = internalBit(read);
    item->m_write = internalWord(write);
    ItemSecurity s;
    s.touchEnabled = true;
    s.touchMode = ByBit;
    s.touchAddr = internalBit(touch);
    s.notifyEnabled = true;
    s.notifyAddr = internalBit(notify);
    item->setSecurity(s);
    return item;
}

class MultiCopyTest : public WindowInFolder
{
protected:
    void SetUp() override
    {
        WindowInFolder::SetUp();
        w->m_pSysParameter = new SysParameter;
        scene = new TvnDrawScene(w);
        scene->setPageRect(0, 0, 800, 480);
        w->m_sceneList.append(scene);
        w->attachScene(scene);
        w->m_nCurScene = 0;
    }

    QGraphicsItem *put(QGraphicsItem *item, bool select = true)
    {
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        scene->addItemEx(item, -1);
        item->setSelected(select);
        return item;
    }
    // The command run with the form set by fill, confirmed with OK.
    void runCommand(const std::function<void(QMultiCopy &)> &fill)
    {
        bool ran = false;
        w->dialog_runner = [&](QDialog *dialog) {
            auto *copy = qobject_cast<QMultiCopy *>(dialog);
            EXPECT_NE(copy, nullptr);
            if (!copy)
                return int(QDialog::Rejected);
            ran = true;
            fill(*copy);
            QTest::mouseClick(copy->findChild<QPushButton *>(QStringLiteral("OK")), Qt::LeftButton);
            return copy->result();
        };
        w->OnSingleClickItem(); // what a click on the item tells the window
        EXPECT_TRUE(w->ui->action_copym->isEnabled());
        w->ui->action_copym->trigger();
        EXPECT_TRUE(ran);
    }
    static void setSpin(QMultiCopy &d, const char *name, int value)
    {
        d.findChild<QSpinBox *>(QLatin1String(name))->setValue(value);
    }
    // Takes every item off the screen and frees it with its handles, as a deletion does.
    void clearScreen()
    {
        const QList<QGraphicsItem *> items = scene->TopItems();
        CommandItems::takeOut(scene, items);
        CommandItems::disposeAll(items);
    }
    // The top items other than the source, in the order the scene lists them.
    int copiesOnScreen(QGraphicsItem *source) const { return int(scene->TopItems().size()) - (source ? 1 : 0); }

    TvnDrawScene *scene = nullptr;
};

} // namespace

// 5 x 5 with gaps of 10 from the top left: 24 copies, rows first, one undo step.
TEST_F(MultiCopyTest, DefaultGridIsTwentyFourCopiesInOneUndoStep)
{
    QGraphicsItem *source = put(new QRectItem(QRectF(0, 0, 100, 40), nullptr));
    const QRectF own = source->boundingRect();
    const qreal stepX = 10 + int(own.width());
    const qreal stepY = 10 + int(own.height());
    const int before = w->m_pUndoStack->count();
    // The command and its dialog refresh no tree entry; the count follows the undo stack's
    // change, as after every undo step.
    ASSERT_NE(w->itemCountField, nullptr);
    w->itemCountField->setText(QStringLiteral("1"));
    QStringList treeBefore;
    for (QTreeWidgetItemIterator it(w->m_projectTree); *it; ++it)
        treeBefore << (*it)->text(0);
    runCommand([](QMultiCopy &) {});
    ASSERT_EQ(w->m_pUndoStack->count(), before + 1);
    ASSERT_EQ(copiesOnScreen(source), 24);
    EXPECT_EQ(w->itemCountField->text(), QString::number(scene->TopItems().size()));
    QStringList treeAfter;
    for (QTreeWidgetItemIterator it(w->m_projectTree); *it; ++it)
        treeAfter << (*it)->text(0);
    EXPECT_EQ(treeAfter, treeBefore);

    // Row by row, each row's first item made before the rest of the row.
    QList<QGraphicsItem *> top = scene->TopItems();
    top.removeOne(source);
    QVector<QPointF> places;
    for (QGraphicsItem *item : top)
        places.append(item->sceneBoundingRect().topLeft() - source->sceneBoundingRect().topLeft());
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            if (r || c) {
                EXPECT_TRUE(places.contains(QPointF(c * stepX, r * stepY))) << r << "," << c;
            }
        }
    }
    for (QGraphicsItem *item : top) {
        EXPECT_TRUE(item->flags() & QGraphicsItem::ItemIsMovable);
        EXPECT_TRUE(item->flags() & QGraphicsItem::ItemIsSelectable);
    }

    w->m_pUndoStack->undo();
    EXPECT_EQ(copiesOnScreen(source), 0);
    w->m_pUndoStack->redo();
    EXPECT_EQ(copiesOnScreen(source), 24);
}

struct GridCase
{
    const char *name;
    QRectF source;
    int columns, columnGap, rows, rowGap, direction;
    QVector<QPointF> offsets; // of the copies from the source, in the order they are made
};

TEST_F(MultiCopyTest, GridWalkAndTheScreensLimits)
{
    const GridCase cases[] = {
        {"a row that would leave the screen gets no copies, the rows below their first item",
         QRectF(700, 0, 100, 40), 5, 10, 3, 10, 1, {{0, 50}, {0, 100}}},
        {"one column, three rows", QRectF(0, 0, 100, 40), 1, 10, 3, 10, 1, {{0, 50}, {0, 100}}},
        {"an item over the right edge still gets the rows below", QRectF(750, 0, 100, 40), 5, 10, 3, 10, 1,
         {{0, 50}, {0, 100}}},
        {"an item over the bottom edge still gets its row", QRectF(0, 460, 100, 40), 3, 10, 2, 10, 1,
         {{110, 0}, {220, 0}}},
        {"columns first: the first copy lies below", QRectF(0, 0, 100, 40), 2, 0, 2, 5, 2,
         {{0, 45}, {100, 0}, {100, 45}}},
        {"an edge touching the screen's edge is allowed, one beyond ends the walk",
         QRectF(0, 0, 100, 40), 9, 0, 14, 0, 1,
         {{100, 0}, {200, 0}, {300, 0}, {400, 0}, {500, 0}, {600, 0}, {700, 0}, {0, 40}, {100, 40}, {200, 40},
          {300, 40}, {400, 40}, {500, 40}, {600, 40}, {700, 40}, {0, 80}, {100, 80}, {200, 80}, {300, 80},
          {400, 80}, {500, 80}, {600, 80}, {700, 80}}},
    };
    for (const GridCase &c : cases) {
        auto *rect = new QRectItem(c.source, nullptr);
        rect->setPen(Qt::NoPen);
        QGraphicsItem *source = put(rect);
        const QList<QGraphicsItem *> copies =
            QMultiCopy::copyIntoGrid(scene, source, c.columns, c.columnGap, c.rows, c.rowGap, c.direction);
        QVector<QPointF> offsets;
        for (QGraphicsItem *copy : copies)
            offsets.append(copy->sceneBoundingRect().topLeft() - source->sceneBoundingRect().topLeft());
        if (QString::fromUtf8(c.name).startsWith(QStringLiteral("an edge"))) {
            // 480 high with rows of 40: twelve rows fit, the last reaching the bottom exactly.
            EXPECT_EQ(offsets.size(), 12 * 8 - 1) << c.name;
            EXPECT_TRUE(offsets.contains(QPointF(700, 440))) << c.name;
            offsets.resize(c.offsets.size());
        }
        EXPECT_EQ(offsets, c.offsets) << c.name;
        clearScreen();
    }
}

// Copy i gets the i-th address after each of the source's own addresses (getAddrs), step
// apart; step 0 repeats them. The addresses of the item's security are no addresses of its
// own: every copy keeps the source's.
TEST_F(MultiCopyTest, CopiesTakeTheFollowingAddresses)
{
    struct Case
    {
        int step;
        bool down;
        QVector<int> read; // of the copies in order
    };
    for (const Case &c : {Case{1, false, {11, 12, 13}}, Case{5, true, {15, 20, 25}}, Case{0, false, {10, 10, 10}}}) {
        auto *source = static_cast<PlcItem *>(plcItem(QRectF(0, 0, 100, 40), 10, 50));
        put(source);
        runCommand([&](QMultiCopy &d) {
            setSpin(d, "Column", 2);
            setSpin(d, "Row", 2);
            QCheckBox *box = d.findChild<QCheckBox *>(QStringLiteral("if_Increse_Address"));
            QTest::mouseClick(box, Qt::LeftButton);
            EXPECT_TRUE(d.findChild<QSpinBox *>(QStringLiteral("Increse_Interval"))->isVisibleTo(&d));
            setSpin(d, "Increse_Interval", c.step);
            if (c.down)
                d.findChild<QRadioButton *>(QStringLiteral("Increse_Down"))->setChecked(true);
        });
        QList<QGraphicsItem *> top = scene->TopItems();
        top.removeOne(source);
        ASSERT_EQ(top.size(), 3);
        // The copies by the order they were made: below first when going down.
        std::sort(top.begin(), top.end(), [&](QGraphicsItem *a, QGraphicsItem *b) {
            const QPointF pa = a->sceneBoundingRect().topLeft(), pb = b->sceneBoundingRect().topLeft();
            return c.down ? std::make_pair(pa.x(), pa.y()) < std::make_pair(pb.x(), pb.y())
                          : std::make_pair(pa.y(), pa.x()) < std::make_pair(pb.y(), pb.x());
        });
        for (int i = 0; i < 3; ++i) {
            auto *copy = dynamic_cast<PlcItem *>(top.at(i));
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->m_read.sText, QStringLiteral("LB%1").arg(c.read.at(i))) << c.step << " " << i;
            EXPECT_EQ(copy->m_write.sText, QStringLiteral("LW%1").arg(c.read.at(i) + 40)) << c.step << " " << i;
            EXPECT_EQ(copy->m_write.nAddrType, 1);
            EXPECT_EQ(copy->m_security.touchAddr.sText, QStringLiteral("LB300")) << c.step << " " << i;
            EXPECT_EQ(copy->m_security.notifyAddr.sText, QStringLiteral("LB310")) << c.step << " " << i;
        }
        EXPECT_EQ(source->m_read.sText, QStringLiteral("LB10"));
        EXPECT_EQ(source->m_write.sText, QStringLiteral("LW50"));
        clearScreen();
    }

    // Without the box the copies keep the source's addresses.
    auto *source = static_cast<PlcItem *>(plcItem(QRectF(0, 0, 100, 40), 10, 50));
    put(source);
    runCommand([&](QMultiCopy &d) {
        setSpin(d, "Column", 2);
        setSpin(d, "Row", 1);
        setSpin(d, "Increse_Interval", 3);
    });
    QList<QGraphicsItem *> top = scene->TopItems();
    top.removeOne(source);
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(dynamic_cast<PlcItem *>(top.first())->m_read.sText, QStringLiteral("LB10"));
    EXPECT_EQ(dynamic_cast<PlcItem *>(top.first())->m_write.sText, QStringLiteral("LW50"));
}

// A bit switch as its family makes it: its operation address steps on, its lamp that follows the
// operation with it, and the bit that grants its touch stays the source's.
TEST_F(MultiCopyTest, BitSwitchCopiesStepTheirOperationAndKeepTheirPermission)
{
    auto *source = new SwitchItem;
    source->initDefault();
    source->m_nSwitchType = SwitchItem::BitSwitch;
    source->m_bitOperation.address = internalBit(20);
    source->m_monitor.nKind = 1;
    source->m_monitor.bFollowOperation = true;
    source->m_monitor.address = internalBit(20);
    ItemSecurity s;
    s.touchEnabled = true;
    s.touchMode = ByBit;
    s.touchAddr = internalBit(300);
    source->setSecurity(s);
    put(source);
    runCommand([&](QMultiCopy &d) {
        setSpin(d, "Column", 3);
        setSpin(d, "Row", 1);
        QTest::mouseClick(d.findChild<QCheckBox *>(QStringLiteral("if_Increse_Address")), Qt::LeftButton);
        setSpin(d, "Increse_Interval", 2);
    });
    QList<QGraphicsItem *> top = scene->TopItems();
    top.removeOne(source);
    ASSERT_EQ(top.size(), 2);
    std::sort(top.begin(), top.end(), [](QGraphicsItem *a, QGraphicsItem *b) {
        return a->sceneBoundingRect().left() < b->sceneBoundingRect().left();
    });
    for (int i = 0; i < 2; ++i) {
        auto *copy = dynamic_cast<SwitchItem *>(top.at(i));
        ASSERT_NE(copy, nullptr);
        const QString next = QStringLiteral("LB%1").arg(22 + 2 * i);
        EXPECT_EQ(copy->m_bitOperation.address.sText, next) << i;
        EXPECT_EQ(copy->m_bitOperation.address.sNumber, QString::number(22 + 2 * i)) << i;
        EXPECT_EQ(copy->m_monitor.address.sText, next) << i;
        EXPECT_EQ(copy->m_security.touchAddr.sText, QStringLiteral("LB300")) << i;
    }
    EXPECT_EQ(source->m_bitOperation.address.sText, QStringLiteral("LB20"));
}

TEST_F(MultiCopyTest, NoneOrTwoSelectedChangesNothing)
{
    QGraphicsItem *a = put(new QRectItem(QRectF(0, 0, 50, 20), nullptr), false);
    const int before = w->m_pUndoStack->count();
    w->OnSingleClickItem();
    EXPECT_FALSE(w->ui->action_copym->isEnabled()) << "nothing selected";
    // The command itself refuses too.
    w->dialog_runner = [](QDialog *d) {
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("OK")), Qt::LeftButton);
        return d->result();
    };
    w->MultiCopyDlg();
    EXPECT_EQ(copiesOnScreen(a), 0);
    put(new QRectItem(QRectF(100, 100, 50, 20), nullptr));
    a->setSelected(true);
    w->MultiCopyDlg();
    EXPECT_EQ(int(scene->TopItems().size()), 2);
    EXPECT_EQ(w->m_pUndoStack->count(), before);
}

// With no screen the command still opens its dialog, and its OK copies nothing.
TEST_F(MultiCopyTest, WithoutAScreenTheDialogOpensAndOkCopiesNothing)
{
    const QVector<TvnDrawScene *> screens = w->m_sceneList;
    w->m_sceneList.clear();
    const int before = w->m_pUndoStack->count();
    int opened = 0;
    w->dialog_runner = [&opened](QDialog *d) {
        ++opened;
        EXPECT_NE(qobject_cast<QMultiCopy *>(d), nullptr);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("OK")), Qt::LeftButton);
        return d->result();
    };
    w->MultiCopyDlg();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(w->m_pUndoStack->count(), before);
    w->m_sceneList = screens;
}

// One by one makes no copy, yet the command is still one undo step, which changes nothing.
TEST_F(MultiCopyTest, AGridOfOneIsAnUndoStepWithoutCopies)
{
    QGraphicsItem *source = put(new QRectItem(QRectF(0, 0, 50, 20), nullptr));
    const int before = w->m_pUndoStack->count();
    runCommand([](QMultiCopy &d) {
        setSpin(d, "Column", 1);
        setSpin(d, "Row", 1);
    });
    EXPECT_EQ(w->m_pUndoStack->count(), before + 1);
    EXPECT_EQ(copiesOnScreen(source), 0);
    w->m_pUndoStack->undo();
    EXPECT_EQ(copiesOnScreen(source), 0);
    EXPECT_TRUE(scene->TopItems().contains(source));
}

TEST_F(MultiCopyTest, FormStartsAsTheCommandExpects)
{
    QMultiCopy d(w);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("多重复制"));
    EXPECT_EQ(d.findChild<QSpinBox *>(QStringLiteral("Column"))->value(), 5);
    EXPECT_EQ(d.findChild<QSpinBox *>(QStringLiteral("Row_Interval"))->maximum(), 480);
    EXPECT_EQ(d.findChild<QSpinBox *>(QStringLiteral("Column_Interval"))->maximum(), 800);
    for (const char *name : {"Increse_Interval", "label_5", "Increse_Right", "Increse_Down"})
        EXPECT_FALSE(d.findChild<QWidget *>(QLatin1String(name))->isVisibleTo(&d)) << name;
    EXPECT_TRUE(d.findChild<QRadioButton *>(QStringLiteral("Increse_Right"))->isChecked());
    QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("cancel")), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Rejected);
}
