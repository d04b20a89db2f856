// The alarm list dialog and its general page, offscreen in both languages: the defaults of a
// new table, one font size for all languages, the tables it builds and rebuilds with an edited
// grid's proportions, a refused permission address, Cancel, and the main window's commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include "alarmsfixture.h"
#include "movetrack/dialogharness.h"
#include "pagecolors.h"
#include "qalarmcontrolgendlg.h"
#include "qlineitem.h"
#include "qrectitem.h"
#include "securitywidget.h"
#include "tvndrawscene.h"

namespace {

template <typename T>
T *widget(QWidget *w, const char *name)
{
    T *found = w->findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QRectF partRect(QGraphicsItem *item, const QString &name)
{
    QGraphicsItem *c = namedChild(item, name);
    if (!c)
        return QRectF(-1, -1, -1, -1);
    if (c->type() == SimpleTextItemType)
        return static_cast<QSimpleTextItem *>(c)->boundingRect();
    if (c->type() == RectItemType)
        return static_cast<QRectItem *>(c)->rect();
    return c->boundingRect();
}

// The middle of a grid line: its x for a vertical one, its y for a horizontal one.
QPointF lineMiddle(QGraphicsItem *item, const QString &name)
{
    QGraphicsItem *c = namedChild(item, name);
    return c ? c->mapToParent(c->boundingRect().center()) : QPointF(-1, -1);
}

std::unique_ptr<AlarmTableItem> accepted(AlarmListDlg &dialog)
{
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    return std::unique_ptr<AlarmTableItem>(static_cast<AlarmTableItem *>(dialog.takeResultItem()));
}

// A three-column, five-row alarm display whose grid has the given column edges (left edge,
// two lines, right edge) and equal rows: name-only parts stand for the lines.
AlarmItem *editedGrid(const QVector<double> &columns, double height = 150)
{
    auto *item = new AlarmItem();
    const double left = columns.first();
    auto *frame = new QSimpleTextItem(QRectF(0, 0, columns.last() - left, height), QString());
    frame->setName(QStringLiteral("mFramRect"));
    item->addToGroup(frame);
    for (int k = 1; k + 1 < columns.size(); ++k) {
        auto *line = new QSimpleTextItem(QRectF(columns.at(k) - left, 0, 0, height), QString());
        line->setName(QStringLiteral("VLine%1").arg(k));
        item->addToGroup(line);
    }
    for (int j = 0; j < 5; ++j) {
        auto *line = new QSimpleTextItem(QRectF(0, height / 6 * (j + 1), columns.last() - left, 0), QString());
        line->setName(QStringLiteral("HLine%1").arg(j));
        item->addToGroup(line);
    }
    item->setPos(left, 0);
    item->m_attr.rowCount = 5;
    item->m_attr.showTime = item->m_attr.showDate = true;
    item->m_attr.titles = {defaultAlarmTitles()};
    return item;
}

} // namespace

TEST(AlarmListDialog, NewTableDefaultsInBothLanguages)
{
    auto window = projectWindow(2);
    window->m_pSysParameter->model.currentLanguage = 1;
    for (bool english : {false, true}) {
        std::unique_ptr<EnglishInterface> texts(english ? new EnglishInterface() : nullptr);
        for (int kind : {1, 2}) {
            SCOPED_TRACE(testing::Message() << english << " kind " << kind);
            AlarmListDlg dialog(nullptr, kind);
            const char *titles[2][2] = {{"报警显示器", "AlarmDisplay"}, {"历史报警显示器", "History AlarmDisplay"}};
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(titles[kind - 1][english]));
            EXPECT_EQ(dialog.minimumSize(), QSize(818, 526));
            EXPECT_EQ(dialog.maximumSize(), QSize(818, 526));
            auto *tabs = widget<QTabWidget>(&dialog, "tabWidget");
            ASSERT_EQ(tabs->count(), 2);
            EXPECT_EQ(tabs->tabText(0), english ? QStringLiteral("BasicSet") : QStringLiteral("基本设置"));
            EXPECT_EQ(tabs->tabText(1), english ? QStringLiteral("permissionSet") : QStringLiteral("权限设置"));
            auto *box = widget<QDialogButtonBox>(&dialog, "buttonBox");
            EXPECT_EQ(box->button(QDialogButtonBox::Ok)->text(), english ? QStringLiteral("OK") : QStringLiteral("确定"));
            EXPECT_EQ(box->button(QDialogButtonBox::Help)->text(), english ? QStringLiteral("Help") : QStringLiteral("帮助"));
            EXPECT_EQ(dialog.m_scene.items().size(), 1); // the preview picture

            QAlarmControlGenDlg *page = dialog.m_pGenDlg;
            EXPECT_EQ(widget<QComboBox>(page, "fontSize")->currentText(), QStringLiteral("16"));
            EXPECT_EQ(widget<QComboBox>(page, "fontCombox")->currentText(), QStringLiteral("宋体"));
            EXPECT_EQ(widget<QComboBox>(page, "lanCombox")->currentIndex(), 1);
            EXPECT_EQ(widget<QSpinBox>(page, "m_rowspin")->value(), 5);
            EXPECT_TRUE(widget<QCheckBox>(page, "m_timecheck")->isChecked());
            EXPECT_TRUE(widget<QCheckBox>(page, "m_datecheck")->isChecked());
            EXPECT_EQ(shownColor(widget<QPushButton>(page, "m_fbackcolorbtn")), QColor(224, 224, 224));
            EXPECT_EQ(shownColor(widget<QPushButton>(page, "m_tbackcolorbtn")), QColor(255, 255, 0));
            EXPECT_EQ(shownColor(widget<QPushButton>(page, "m_fframcolorbtn")), QColor(Qt::black));
            // The shown language takes the editor language's titles; the other keeps the defaults.
            EXPECT_EQ(widget<QLineEdit>(page, "m_timeedit")->text(), english ? QStringLiteral("Time") : QStringLiteral("时间"));
            EXPECT_EQ(widget<QLineEdit>(page, "m_msgedit")->text(), english ? QStringLiteral("Message") : QStringLiteral("消息"));
            ASSERT_EQ(page->m_titles.size(), 2);
            EXPECT_EQ(page->m_titles.at(0).timeTitle, QStringLiteral("时间"));
            EXPECT_EQ(page->m_titles.at(1).dateTitle, english ? QStringLiteral("Date") : QStringLiteral("日期"));
            widget<QComboBox>(page, "lanCombox")->setCurrentIndex(0);
            EXPECT_EQ(widget<QLineEdit>(page, "m_dateedit")->text(), QStringLiteral("日期"));
            // The permission page offers no touch part; the alarm display's is switched off.
            EXPECT_TRUE(dialog.m_pSecurity->findChild<QGroupBox *>(QStringLiteral("groupBox_Touch"))->isHidden());
            EXPECT_EQ(dialog.m_pSecurity->findChild<QGroupBox *>(QStringLiteral("groupBox_Touch"))->isEnabled(), kind != 1);
            EXPECT_EQ(dialog.resultItem(), nullptr);
        }
    }
}

TEST(AlarmListDialog, OneFontSizeServesEveryLanguage)
{
    auto window = projectWindow(3);
    AlarmListDlg dialog(nullptr, 1);
    QAlarmControlGenDlg *page = dialog.m_pGenDlg;
    widget<QComboBox>(page, "lanCombox")->setCurrentIndex(1);
    widget<QComboBox>(page, "fontSize")->setCurrentIndex(3);
    for (const AlarmTitleEntry &e : page->m_titles)
        EXPECT_EQ(e.fontSize, 48);
    widget<QLineEdit>(page, "m_msgedit")->setText(QStringLiteral("second"));
    widget<QComboBox>(page, "lanCombox")->setCurrentIndex(2);
    EXPECT_EQ(widget<QComboBox>(page, "fontSize")->currentText(), QStringLiteral("48"));
    EXPECT_EQ(widget<QLineEdit>(page, "m_msgedit")->text(), QStringLiteral("消息"));
    auto item = accepted(dialog);
    ASSERT_EQ(item->m_attr.titles.size(), 3);
    EXPECT_EQ(item->m_attr.titles.at(1).messageTitle, QStringLiteral("second"));
    EXPECT_EQ(item->m_attr.fontSize, 48);
    EXPECT_EQ(item->m_attr.curLanguage, 2);
    EXPECT_EQ(item->m_attr.languageCount, 3);
    // Unticking a column disables its edit and label and keeps its title.
    AlarmListDlg again(item.get(), 1);
    auto *time = widget<QCheckBox>(again.m_pGenDlg, "m_timecheck");
    time->click();
    EXPECT_FALSE(widget<QLineEdit>(again.m_pGenDlg, "m_timeedit")->isEnabled());
    EXPECT_FALSE(widget<QWidget>(again.m_pGenDlg, "m_timelable")->isEnabled());
    auto edited = accepted(again);
    EXPECT_FALSE(edited->m_attr.showTime);
    EXPECT_EQ(edited->m_attr.titles.at(2).timeTitle, QStringLiteral("时间"));
}

TEST(AlarmListDialog, BuiltTablesFollowRowsAndColumns)
{
    auto window = projectWindow(1);
    struct Case {
        int rows;
        bool time;
        bool date;
        QStringList titles; // Text0.. in order
        double width;       // of each column
    };
    const Case cases[] = {
        {5, true, true, {"时间", "日期", "消息"}, 160},
        {1, false, false, {"消息"}, 480},
        {20, false, true, {"日期", "消息"}, 240},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << c.time << c.date);
        AlarmListDlg dialog(nullptr, 1);
        widget<QSpinBox>(dialog.m_pGenDlg, "m_rowspin")->setValue(c.rows);
        widget<QCheckBox>(dialog.m_pGenDlg, "m_timecheck")->setChecked(c.time);
        widget<QCheckBox>(dialog.m_pGenDlg, "m_datecheck")->setChecked(c.date);
        auto item = accepted(dialog);
        ASSERT_TRUE(item);
        const double h = 25.0 * (c.rows + 1);
        EXPECT_EQ(partRect(item.get(), QStringLiteral("mFramRect")), QRectF(0, 0, 480, h));
        EXPECT_EQ(partRect(item.get(), QStringLiteral("mTitleRect")), QRectF(0, 0, 480, 25));
        const int n = int(c.titles.size());
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(partRect(item.get(), QStringLiteral("Text%1").arg(i)), QRectF(i * c.width, 0, c.width, 25));
            EXPECT_EQ(namedText(item.get(), QStringLiteral("Text%1").arg(i))->getText(), c.titles.at(i));
            EXPECT_EQ(partRect(item.get(), QStringLiteral("DateText%1").arg(i)), QRectF(i * c.width, 25, c.width, 25));
        }
        EXPECT_EQ(namedChild(item.get(), QStringLiteral("Text%1").arg(n)), nullptr);
        for (int j = 0; j < c.rows; ++j)
            EXPECT_DOUBLE_EQ(lineMiddle(item.get(), QStringLiteral("HLine%1").arg(j)).y(), 25.0 * (j + 1)) << j;
        EXPECT_EQ(namedChild(item.get(), QStringLiteral("HLine%1").arg(c.rows)), nullptr);
        for (int k = 1; k < n; ++k)
            EXPECT_DOUBLE_EQ(lineMiddle(item.get(), QStringLiteral("VLine%1").arg(k)).x(), k * c.width) << k;
        EXPECT_EQ(namedChild(item.get(), QStringLiteral("VLine%1").arg(n)), nullptr);
        EXPECT_EQ(item->m_attr.rowCount, c.rows);
        for (QGraphicsItem *child : item->childItems())
            EXPECT_FALSE(child->flags() & QGraphicsItem::ItemIsSelectable);
    }
}

// An edited table with as many columns and rows keeps its proportions; a changed row count, or
// a grid that spans nothing, takes the equal grid.
TEST(AlarmListDialog, EditedGridKeepsItsProportions)
{
    auto window = projectWindow(1);
    struct Case {
        QVector<double> columns;
        int rows;
        QVector<double> texts; // widths of Text0..2
        QVector<double> lines; // x of VLine1, VLine2
    };
    const Case cases[] = {
        {{10, 60, 110, 310}, 5, {80, 80, 320}, {80, 160}},
        {{10, 60, 110, 310}, 6, {160, 160, 160}, {160, 320}},
        {{10, 10, 10, 10}, 5, {160, 160, 160}, {160, 320}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns.at(1) << " rows " << c.rows);
        std::unique_ptr<AlarmItem> edited(editedGrid(c.columns));
        AlarmListDlg dialog(edited.get(), 1);
        EXPECT_EQ(dialog.m_vLinePos, c.columns);
        ASSERT_EQ(dialog.m_hLinePos.size(), 7);
        widget<QSpinBox>(dialog.m_pGenDlg, "m_rowspin")->setValue(c.rows);
        auto item = accepted(dialog);
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(partRect(item.get(), QStringLiteral("Text%1").arg(i)).width(), c.texts.at(i)) << i;
        for (int k = 1; k <= 2; ++k)
            EXPECT_DOUBLE_EQ(lineMiddle(item.get(), QStringLiteral("VLine%1").arg(k)).x(), c.lines.at(k - 1)) << k;
        EXPECT_EQ(partRect(item.get(), QStringLiteral("mFramRect")), QRectF(0, 0, 480, 25.0 * (c.rows + 1)));
    }
}

// The dialog's own table after an edit: a placed table re-edited without a change of rows or
// columns comes back with the grid it had, and the edited item itself is never touched.
TEST(AlarmListDialog, CancelAndReeditLeaveThePlacedTable)
{
    auto window = projectWindow(2);
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<AlarmTableItem> placed(builtTable(kind));
        placed->setPos(30, 40);
        QGraphicsItem *line = namedChild(placed.get(), QStringLiteral("VLine1"));
        line->setX(line->x() + 48); // the user dragged the first column line
        const QByteArray before = storedForm(placed.get());
        {
            AlarmListDlg dialog(placed.get(), kind);
            widget<QSpinBox>(dialog.m_pGenDlg, "m_rowspin")->setValue(9);
            dialog.reject();
        }
        EXPECT_EQ(storedForm(placed.get()), before);

        AlarmListDlg dialog(placed.get(), kind);
        auto item = accepted(dialog);
        EXPECT_EQ(storedForm(placed.get()), before);
        EXPECT_NEAR(lineMiddle(item.get(), QStringLiteral("VLine1")).x(), 208, 1);
        EXPECT_NEAR(lineMiddle(item.get(), QStringLiteral("VLine2")).x(), 320, 1);
        EXPECT_EQ(item->m_attr.titles, placed->m_attr.titles);
        EXPECT_EQ(item->getItemKind(), placed->getItemKind());
    }
}

// A permission address the check refuses keeps the dialog open with nothing built.
TEST(AlarmListDialog, RefusedPermissionAddressKeepsTheDialogOpen)
{
    auto window = projectWindow(1);
    AlarmListDlg dialog(nullptr, 2);
    dialog.show();
    for (const char *name : {"GroupV", "groupBox_ShowByBit"}) {
        auto *group = dialog.m_pSecurity->findChild<QGroupBox *>(QLatin1String(name));
        ASSERT_NE(group, nullptr) << name;
        group->setChecked(true);
    }
    dialog.m_pSecurity->findChild<QLineEdit *>(QStringLiteral("edit_ctlAddrV"))->setText(QStringLiteral("QQ#1"));
    // The address check's own warning is answered as it comes up.
    {
        MessageWatcher watcher;
        dialog.accept();
        EXPECT_EQ(watcher.texts.size(), 1);
    }
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.resultItem(), nullptr);
    dialog.m_pSecurity->findChild<QLineEdit *>(QStringLiteral("edit_ctlAddrV"))->setText(QStringLiteral("LB12"));
    auto item = accepted(dialog);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->m_security.showEnabled);
    EXPECT_EQ(item->m_security.showAddr.sText, QStringLiteral("LB12"));
}

// The page keeps an edited item's titles, fitted to the project's languages as they are now,
// and leaves the opened file's version alone however old it is.
TEST(AlarmListDialog, PageFitsTitlesToTheProjectLanguages)
{
    struct Case {
        int languages;
        int opened;
    };
    const Case cases[] = {{3, 114}, {1, 114}, {3, 100}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.languages << " from " << c.opened);
        auto window = projectWindow(c.languages);
        window->m_nOpenedFileVersion = c.opened;
        std::unique_ptr<AlarmTableItem> item(builtTable(1));
        AlarmTitleEntry first = defaultAlarmTitles(24);
        first.messageTitle = QStringLiteral("kept0");
        AlarmTitleEntry second = first;
        second.messageTitle = QStringLiteral("kept1");
        item->m_attr.titles = {first, second};
        item->m_attr.fontSize = 24;
        item->m_attr.languageCount = 2;
        item->m_attr.curLanguage = 1;
        AlarmListDlg dialog(item.get(), 1);
        const QVector<AlarmTitleEntry> &t = dialog.m_pGenDlg->m_titles;
        ASSERT_EQ(t.size(), c.languages);
        EXPECT_EQ(t.at(0).messageTitle, QStringLiteral("kept0"));
        if (c.languages == 3) {
            EXPECT_EQ(t.at(1).messageTitle, QStringLiteral("kept1"));
            EXPECT_EQ(t.at(2).messageTitle, QStringLiteral("消息"));
            EXPECT_EQ(t.at(2).fontSize, 24);
        }
        EXPECT_EQ(widget<QComboBox>(dialog.m_pGenDlg, "lanCombox")->currentIndex(), 0);
        EXPECT_EQ(window->m_nOpenedFileVersion, c.opened);
    }
}

// Without a title entry for the shown language the table is built with empty titles.
TEST(AlarmListDialog, MissingTitleEntryBuildsEmptyTitles)
{
    auto window = projectWindow(1);
    AlarmListDlg dialog(nullptr, 1);
    dialog.m_pGenDlg->m_titles.clear();
    auto item = accepted(dialog);
    ASSERT_TRUE(item);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(namedText(item.get(), QStringLiteral("Text%1").arg(i))->getText().isEmpty());
}

// The commands: a new table waits to be placed; a placed one is replaced in its place.
TEST(AlarmListDialog, CommandsPlaceAndReplaceTables)
{
    auto window = projectWindow(1);
    window->dialog_runner = [](QDialog *dialog) {
        dialog->accept();
        return dialog->result();
    };
    window->createalarmcontroldlg();
    auto *pending = dynamic_cast<AlarmItem *>(window->m_pendingItem);
    ASSERT_NE(pending, nullptr);
    window->createhisalarm();
    ASSERT_NE(dynamic_cast<HisAlarmItem *>(window->m_pendingItem), nullptr);

    auto *scene = new TvnDrawScene;
    scene->m_sName = QStringLiteral("Main");
    scene->setParent(window.get());
    window->m_sceneList.append(scene);
    ASSERT_EQ(window->currentDrawScene(), scene);
    AlarmTableItem *placed = builtTable(1);
    scene->addItemEx(placed, 5);
    placed->setPos(50, 60);
    const QRectF where = placed->sceneBoundingRect();
    window->openItemDialogByKind(placed);
    AlarmItem *replacement = nullptr;
    for (QGraphicsItem *i : scene->items())
        if (auto *a = dynamic_cast<AlarmItem *>(i); a && a != placed && !a->parentItem())
            replacement = a;
    ASSERT_NE(replacement, nullptr);
    EXPECT_NEAR(replacement->sceneBoundingRect().x(), where.x(), 0.5);
    EXPECT_NEAR(replacement->sceneBoundingRect().width(), where.width(), 0.5);
}

// The page offers one font. Titles kept in a font it does not list show that one font, keep
// their own through an OK, and the settings take the page's font.
TEST(AlarmListDialog, TheFontListHoldsItsOneFont)
{
    auto window = projectWindow(2);
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<AlarmTableItem> item(builtTable(kind));
        item->m_attr.titles = {defaultAlarmTitles(), defaultAlarmTitles()};
        item->m_attr.titles[0].fontName = QStringLiteral("Arial");
        item->m_attr.titles[1].fontName = QStringLiteral("Courier");
        item->m_attr.fontName = QStringLiteral("Arial");
        item->m_attr.languageCount = 2;
        AlarmListDlg dialog(item.get(), kind);
        auto *fonts = widget<QComboBox>(dialog.m_pGenDlg, "fontCombox");
        auto *languages = widget<QComboBox>(dialog.m_pGenDlg, "lanCombox");
        EXPECT_EQ(fonts->count(), 1);
        EXPECT_EQ(fonts->currentText(), QStringLiteral("宋体"));
        languages->setCurrentIndex(1);
        EXPECT_EQ(fonts->count(), 1);
        EXPECT_EQ(fonts->currentText(), QStringLiteral("宋体"));
        auto built = accepted(dialog);
        EXPECT_EQ(built->m_attr.fontName, QStringLiteral("宋体"));
        ASSERT_EQ(built->m_attr.titles.size(), 2);
        EXPECT_EQ(built->m_attr.titles.at(0).fontName, QStringLiteral("Arial"));
        EXPECT_EQ(built->m_attr.titles.at(1).fontName, QStringLiteral("Courier"));
    }
}

// The grid of an edited table is read from its direct children by name, case and all: every
// child whose name holds "VLine" or "HLine" anywhere, in any order, ties kept, sorted, with the
// item's edges around them. A new table has no grid.
TEST(AlarmListDialog, TheEditedGridIsReadByNameAndSorted)
{
    auto window = projectWindow(1);
    auto *item = new AlarmItem();
    std::unique_ptr<AlarmItem> owner(item);
    const auto part = [item](const QString &name, const QRectF &rect) {
        auto *p = new QSimpleTextItem(rect, QString());
        p->setName(name);
        item->addToGroup(p);
        return p;
    };
    part(QStringLiteral("mFramRect"), QRectF(0, 0, 400, 150));
    part(QStringLiteral("VLine2"), QRectF(300, 0, 0, 150));
    part(QStringLiteral("aVLine"), QRectF(100, 0, 0, 150));
    part(QStringLiteral("vline"), QRectF(50, 0, 0, 150));
    part(QStringLiteral("VLine1"), QRectF(300, 0, 0, 150));
    part(QStringLiteral("HLine1"), QRectF(0, 100, 400, 0));
    part(QStringLiteral("HLine0"), QRectF(0, 50, 400, 0));
    part(QStringLiteral("hline"), QRectF(0, 25, 400, 0));
    part(QStringLiteral("VLineHLine"), QRectF(200, 75, 0, 0));
    // A grid line inside a child part is not the table's.
    QSimpleTextItem *inner = part(QStringLiteral("mTitleRect"), QRectF(0, 0, 400, 25));
    auto *nested = new QSimpleTextItem(QRectF(250, 10, 0, 0), QString());
    nested->setName(QStringLiteral("VLine9"));
    nested->setParentItem(inner);
    item->setPos(10, 20);
    item->m_attr.titles = {defaultAlarmTitles()};
    item->m_attr.rowCount = 3;

    AlarmListDlg dialog(item, 1);
    EXPECT_EQ(dialog.m_vLinePos, (QVector<double>{10, 110, 210, 310, 310, 410}));
    EXPECT_EQ(dialog.m_hLinePos, (QVector<double>{20, 70, 95, 120, 170}));

    AlarmListDlg fresh(nullptr, 1);
    EXPECT_TRUE(fresh.m_vLinePos.isEmpty());
    EXPECT_TRUE(fresh.m_hLinePos.isEmpty());
}

// What no control of the page edits comes through an OK as the item held it: the clear-time
// and clear-date titles, the spare value and flag, the group flag and the group list.
TEST(AlarmListDialog, WhatNoControlEditsPassesThroughAnOk)
{
    auto window = projectWindow(2);
    for (int kind : {1, 2}) {
        for (bool allGroups : {true, false}) {
            SCOPED_TRACE(testing::Message() << kind << " all groups " << allGroups);
            std::unique_ptr<AlarmTableItem> item(builtTable(kind));
            AlarmTableAttr &a = item->m_attr;
            a.titles = {defaultAlarmTitles(), defaultAlarmTitles()};
            a.titles[0].clearTimeTitle = QStringLiteral("ct0");
            a.titles[1].clearDateTitle = QStringLiteral("cd1");
            a.languageCount = 2;
            a.spareValue = 9;
            a.spareFlag = true;
            a.allGroups = allGroups;
            a.groups = {QStringLiteral("g1"), QStringLiteral("g2")};
            AlarmListDlg dialog(item.get(), kind);
            // An edit, so that the table is built anew from the page.
            widget<QSpinBox>(dialog.m_pGenDlg, "m_rowspin")->setValue(8);
            auto built = accepted(dialog);
            const AlarmTableAttr &b = built->m_attr;
            EXPECT_EQ(b.rowCount, 8);
            EXPECT_EQ(b.titles.at(0).clearTimeTitle, QStringLiteral("ct0"));
            EXPECT_EQ(b.titles.at(1).clearDateTitle, QStringLiteral("cd1"));
            EXPECT_EQ(b.spareValue, 9);
            EXPECT_TRUE(b.spareFlag);
            EXPECT_EQ(b.allGroups, allGroups);
            EXPECT_EQ(b.groups, (QList<QString>{QStringLiteral("g1"), QStringLiteral("g2")}));
        }
    }
}

// A font size the list does not offer, as a hand-edited or damaged project can hold, opens with
// no size chosen and the list as it is, and an OK stores the 0 of no choice.
TEST(AlarmListDialog, AnUnlistedFontSizeShowsNoSizeAndIsStoredAsNone)
{
    auto window = projectWindow(1);
    std::unique_ptr<AlarmTableItem> item(builtTable(1));
    item->m_attr.fontSize = 20;
    item->m_attr.titles = {defaultAlarmTitles(20)};
    AlarmListDlg dialog(item.get(), 1);
    auto *sizes = widget<QComboBox>(dialog.m_pGenDlg, "fontSize");
    EXPECT_EQ(sizes->currentIndex(), -1);
    EXPECT_EQ(sizes->count(), 7);
    widget<QSpinBox>(dialog.m_pGenDlg, "m_rowspin")->setValue(6);
    auto built = accepted(dialog);
    EXPECT_EQ(built->m_attr.fontSize, 0);
}

// The parts of a built table, in the order they are added, with the page's colours and the
// shown language's font: the frame and title rectangles outlined in the frame colour, the
// titles in the title text colour and the entry's family, the first-row texts in the fixed
// family, the grid lines grey; no text draws its frame.
TEST(AlarmListDialog, BuiltPartsComeInOrderWithThePageLook)
{
    auto window = projectWindow(2);
    const QColor frame(10, 20, 30), frameBack(40, 50, 60), titleBack(70, 80, 90), titleText(100, 110, 120);
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        AlarmListDlg dialog(nullptr, kind);
        QAlarmControlGenDlg *page = dialog.m_pGenDlg;
        page->setfframcolorbtnColor(frame);
        page->setfbackcolorbtnColor(frameBack);
        page->settbackcolorbtnColor(titleBack);
        page->setttextcolorbtnColor(titleText);
        widget<QComboBox>(page, "lanCombox")->setCurrentIndex(1);
        auto *fonts = widget<QComboBox>(page, "fontCombox");
        fonts->addItem(QStringLiteral("Sans"));
        fonts->setCurrentIndex(fonts->count() - 1);
        widget<QComboBox>(page, "fontSize")->setCurrentIndex(2);
        widget<QSpinBox>(page, "m_rowspin")->setValue(2);
        widget<QCheckBox>(page, "m_timecheck")->setChecked(false);
        auto item = accepted(dialog);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->getItemKind(), kind == 1 ? 18 : 20);

        QStringList names;
        for (QGraphicsItem *c : item->childItems())
            names << c->data(ItemNameKey).toString();
        EXPECT_EQ(names, QStringList({"mFramRect", "mTitleRect", "Text0", "Text1", "HLine0", "HLine1", "DateText0",
                                      "DateText1", "VLine1"}));
        auto *frameRect = static_cast<QRectItem *>(namedChild(item.get(), QStringLiteral("mFramRect")));
        EXPECT_EQ(frameRect->getBackColor(), frameBack);
        EXPECT_EQ(frameRect->getLineColor(), frame);
        auto *titleRect = static_cast<QRectItem *>(namedChild(item.get(), QStringLiteral("mTitleRect")));
        EXPECT_EQ(titleRect->getBackColor(), titleBack);
        EXPECT_EQ(titleRect->getLineColor(), frame);
        EXPECT_EQ(titleRect->getLineType(), 1);
        for (int i = 0; i < 2; ++i) {
            QSimpleTextItem *title = namedText(item.get(), QStringLiteral("Text%1").arg(i));
            EXPECT_EQ(title->getFontColor(), titleText);
            EXPECT_EQ(title->getFontFamily(), QStringLiteral("Sans"));
            EXPECT_EQ(title->getFontSize(), 24);
            EXPECT_FALSE(title->getShowFrame());
            QSimpleTextItem *first = namedText(item.get(), QStringLiteral("DateText%1").arg(i));
            EXPECT_TRUE(first->getText().isEmpty());
            EXPECT_EQ(first->getFontFamily(), QStringLiteral("宋体"));
            EXPECT_EQ(first->getFontSize(), 24);
            EXPECT_FALSE(first->getShowFrame());
        }
        // The titles are those of the language shown at OK.
        EXPECT_EQ(namedText(item.get(), QStringLiteral("Text0"))->getText(), page->m_titles.at(1).dateTitle);
        EXPECT_EQ(namedText(item.get(), QStringLiteral("Text1"))->getText(), page->m_titles.at(1).messageTitle);
        for (const char *line : {"HLine0", "HLine1", "VLine1"})
            EXPECT_EQ(static_cast<QLineItem *>(namedChild(item.get(), QLatin1String(line)))->getLineColor(),
                      QColor(192, 192, 192, 255))
                << line;
        EXPECT_EQ(item->m_attr.frameColor, frame);
        EXPECT_EQ(item->m_attr.titleTextColor, titleText);
    }
}

// On the reused grid the cells are whole units, cut toward zero, while the positions of the
// cells and of the lines keep their fractions; the title row keeps its own height.
TEST(AlarmListDialog, ReusedGridCutsCellSizesNotPositions)
{
    auto window = projectWindow(1);
    // 50.375 of 300 is 80.6 of 480: the first column 80 wide, the second at 80.6, 79 wide.
    std::unique_ptr<AlarmItem> edited(editedGrid({0, 50.375, 100, 300}, 155));
    AlarmListDlg dialog(edited.get(), 1);
    auto item = accepted(dialog);
    ASSERT_TRUE(item);
    EXPECT_EQ(partRect(item.get(), QStringLiteral("Text0")).width(), 80);
    EXPECT_DOUBLE_EQ(namedChild(item.get(), QStringLiteral("Text1"))->mapToParent(
                         partRect(item.get(), QStringLiteral("Text1")).topLeft()).x(),
                     80.6);
    EXPECT_EQ(partRect(item.get(), QStringLiteral("Text1")).width(), 79);
    EXPECT_DOUBLE_EQ(lineMiddle(item.get(), QStringLiteral("VLine1")).x(), 80.6);
    // Rows of 155 / 6 stretched to 150: 25 each, whole.
    EXPECT_EQ(partRect(item.get(), QStringLiteral("Text0")).height(), 25);
    EXPECT_EQ(partRect(item.get(), QStringLiteral("DateText0")).height(), 25);
    EXPECT_EQ(partRect(item.get(), QStringLiteral("mTitleRect")), QRectF(0, 0, 480, 25));
}

// Every control of the page reaches its slot by its name: each colour button opens the colour
// dialog and takes the colour accepted there (a cancelled dialog leaves the swatch), the check
// boxes enable their edits, the three edits and the font list write the shown entry.
TEST(AlarmListDialog, EveryControlOfThePageReachesItsSlot)
{
    auto window = projectWindow(1);
    AlarmListDlg dialog(nullptr, 1);
    QAlarmControlGenDlg *page = dialog.m_pGenDlg;
    for (const char *name : {"m_tbackcolorbtn", "m_ttextcolorbtn", "m_fframcolorbtn", "m_fbackcolorbtn", "m_fontcolorbtn"}) {
        SCOPED_TRACE(name);
        auto *button = widget<QPushButton>(page, name);
        const QColor before = shownColor(button);
        const QColor chosen(before.red() ^ 0x55, 33, 77);
        for (bool accept : {false, true}) {
            bool opened = false;
            auto *timer = new QTimer;
            QObject::connect(timer, &QTimer::timeout, [timer, accept, chosen, &opened] {
                auto *colours = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
                if (!colours || !colours->isVisible())
                    return;
                opened = true;
                timer->stop();
                timer->deleteLater();
                if (accept) {
                    colours->setCurrentColor(chosen);
                    colours->accept();
                } else {
                    colours->reject();
                }
            });
            timer->start(5);
            button->click();
            EXPECT_TRUE(opened);
            EXPECT_EQ(shownColor(button), accept ? chosen : before) << accept;
        }
    }
    auto *date = widget<QCheckBox>(page, "m_datecheck");
    date->click();
    EXPECT_FALSE(widget<QLineEdit>(page, "m_dateedit")->isEnabled());
    EXPECT_FALSE(widget<QWidget>(page, "m_datalable")->isEnabled());
    date->click();
    EXPECT_TRUE(widget<QLineEdit>(page, "m_dateedit")->isEnabled());
    auto *time = widget<QCheckBox>(page, "m_timecheck");
    time->click();
    EXPECT_FALSE(widget<QLineEdit>(page, "m_timeedit")->isEnabled());
    time->click();
    EXPECT_TRUE(widget<QLineEdit>(page, "m_timeedit")->isEnabled());
    widget<QLineEdit>(page, "m_timeedit")->setText(QStringLiteral("T"));
    widget<QLineEdit>(page, "m_dateedit")->setText(QStringLiteral("D"));
    widget<QLineEdit>(page, "m_msgedit")->setText(QStringLiteral("M"));
    auto *fonts = widget<QComboBox>(page, "fontCombox");
    fonts->addItem(QStringLiteral("Sans"));
    fonts->setCurrentIndex(fonts->count() - 1);
    ASSERT_EQ(page->m_titles.size(), 1);
    EXPECT_EQ(page->m_titles.at(0).timeTitle, QStringLiteral("T"));
    EXPECT_EQ(page->m_titles.at(0).dateTitle, QStringLiteral("D"));
    EXPECT_EQ(page->m_titles.at(0).messageTitle, QStringLiteral("M"));
    EXPECT_EQ(page->m_titles.at(0).fontName, QStringLiteral("Sans"));
}
