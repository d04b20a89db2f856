// The history data display dialog with its general and column pages, offscreen: defaults, the
// linked language boxes, what the pages fit of an edited item, the tables OK builds (equal
// and reused grids) and the create and property commands with and without a data-log group.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPainterPath>

#include "hisdatafixture.h"
#include "pagecolors.h"
#include "qlineitem.h"
#include "qsimpletextitem.h"
#include "securitywidget.h"
#include "ui_qhistorydatashow.h"

namespace {

QString textOf(QGraphicsItem *item, const QString &name)
{
    auto *text = dynamic_cast<QSimpleTextItem *>(namedPart(item, name));
    return text ? text->getText() : QStringLiteral("<none>");
}

// A display with three columns and `rows` rows whose grid has the given edges: name-only
// parts stand for the lines.
QHistoryDataShowAttr *editedGrid(const QVector<double> &columns, const QVector<double> &rowEdges, int rows)
{
    auto *item = new QHistoryDataShowAttr();
    // The edges are scene positions, while the parts are laid out from the item's own corner. With
    // columns {100, 160, 220, 400} the frame is 300 wide, the lines stand at 60 and 120, and the
    // final setPos brings them back to 160 and 220.
    const double left = columns.first();
    const double top = rowEdges.first();
    const double width = columns.last() - left;
    const double height = rowEdges.last() - top;
    auto *frame = new QSimpleTextItem(QRectF(0, 0, width, height), QString());
    frame->setName(QStringLiteral("mFramRect"));
    item->addToGroup(frame);
    // The first and last edges are the frame's sides, so lines are made for the inner edges alone;
    // {50, 50} gives none. Vertical names count from 1.
    for (int k = 1; k + 1 < columns.size(); ++k) {
        auto *line = new QSimpleTextItem(QRectF(columns.at(k) - left, 0, 0, height), QString());
        line->setName(QStringLiteral("VLine%1").arg(k));
        item->addToGroup(line);
    }
    // Horizontal names count from 0: HLine0 is the border between the title row and the first data
    // row.
    for (int j = 1; j + 1 < rowEdges.size(); ++j) {
        auto *line = new QSimpleTextItem(QRectF(0, rowEdges.at(j) - top, width, 0), QString());
        line->setName(QStringLiteral("HLine%1").arg(j - 1));
        item->addToGroup(line);
    }
    // The move comes after the parts are in the group. addToGroup keeps a part's scene position,
    // so parts added to a group already moved would stay near the origin and the edges would come
    // out wrong.
    item->setPos(left, top);
    item->m_rowCount = qint16(rows);
    // Time, date and the first of two channels make the three columns that a grid of four column
    // edges needs.
    item->m_showTime = item->m_showDate = true;
    item->m_columnShown = {true, false};
    item->fitLanguages(1);
    return item;
}

} // namespace

TEST(HisDataPages, ANewDisplayShowsTheDefaultsInEitherInterfaceLanguage)
{
    auto window = hisDataWindow(2, 3);
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        // Declared ahead of the dialog, so that the interface language is set before the dialog
        // takes its texts and stays until the dialog is gone.
        std::unique_ptr<EnglishInterface> interface;
        if (english)
            interface = std::make_unique<EnglishInterface>();
        QHistoryDataShow dialog(nullptr);
        Ui_QHisRecordDisplayGenDlg *g = dialog.m_pGenPage->ui;
        EXPECT_EQ(shownColor(g->FG_Color), QColor(224, 224, 224));
        EXPECT_EQ(shownColor(g->Frame_Color), QColor(Qt::black));
        EXPECT_EQ(shownColor(g->m_linecolorbtn), QColor(0, 192, 0));
        EXPECT_EQ(shownColor(g->BG_Color), QColor(255, 255, 0));
        EXPECT_TRUE(g->m_verticalcheck->isChecked() && g->m_horizontalcheck->isChecked());
        EXPECT_TRUE(g->m_timecheck->isChecked() && g->m_datecheck->isChecked());
        EXPECT_EQ(g->m_tfontsizecmb->currentText(), QStringLiteral("16"));
        EXPECT_EQ(g->m_rowspin->value(), 5);
        EXPECT_EQ(g->m_timeedit->text(), english ? QStringLiteral("Time") : QStringLiteral("时间"));
        EXPECT_EQ(g->m_dateedit->text(), english ? QStringLiteral("Date") : QStringLiteral("日期"));
        EXPECT_EQ(dialog.windowTitle(), english ? QStringLiteral("Historical Data Display") : QStringLiteral("历史数据显示器"));
        EXPECT_EQ(dialog.ui->tabWidget->tabText(0), english ? QStringLiteral("General") : QStringLiteral("一般"));
        EXPECT_EQ(dialog.ui->tabWidget->tabText(1), english ? QStringLiteral("Data") : QStringLiteral("数据"));
        EXPECT_EQ(dialog.ui->tabWidget->tabText(2), english ? QStringLiteral("permissionSet") : QStringLiteral("权限设置"));
        EXPECT_FALSE(dialog.m_previewScene.items().isEmpty());
        // The forms' texts come from the English catalogue.
        EXPECT_EQ(g->groupBox_4->title(), english ? QStringLiteral("Title column") : QStringLiteral("标题列"));
        EXPECT_EQ(g->m_datecheck->text(), english ? QStringLiteral("Date Display") : QStringLiteral("日期显示"));
        EXPECT_EQ(dialog.m_pDataPage->ui->HisDataTable->horizontalHeaderItem(1)->text(),
                  english ? QStringLiteral("Display") : QStringLiteral("显示"));
        // The column page: one checked row per channel, named after it.
        QTableWidget *table = dialog.m_pDataPage->ui->HisDataTable;
        // An ASSERT, because the cells of row 2 are dereferenced right after it. Three channels
        // give rows 0 to 2, the last one named CH2.
        ASSERT_EQ(table->rowCount(), 3);
        EXPECT_EQ(table->item(2, 0)->text(), QStringLiteral("CH2"));
        EXPECT_EQ(table->item(2, 1)->checkState(), Qt::Checked);
        // builtDisplay() goes through a dialog of its own, so the defaults are also checked in the
        // item that OK makes, not just in the widgets above.
        std::unique_ptr<QHistoryDataShowAttr> made(builtDisplay());
        EXPECT_EQ(made->m_columnShown, QVector<bool>(3, true));
        // There is one title entry for each of the project's two languages. The second entry too
        // gets its default from the interface language.
        ASSERT_EQ(made->m_lanTitles.size(), 2);
        EXPECT_EQ(made->m_lanTitles[1].timeTitle, english ? QStringLiteral("Time") : QStringLiteral("时间"));
        EXPECT_EQ(made->m_titleFontSize, 16);
        EXPECT_EQ(made->m_dataFontSize, 32);
        EXPECT_EQ(made->m_languageCount, 2);
    }
}

TEST(HisDataPages, TheLanguageBoxesFollowEachOtherAndTitlesAndNamesArePerLanguage)
{
    auto window = hisDataWindow(3, 3);
    QHistoryDataShow dialog(nullptr);
    Ui_QHisRecordDisplayGenDlg *g = dialog.m_pGenPage->ui;
    Ui_QHisRecordDisplaydataDlg *d = dialog.m_pDataPage->ui;
    // Index 2 is the third project language. Moving one page's box must move the other's, so the
    // title and the column name entered next both belong to that language.
    g->lanCombox->setCurrentIndex(2);
    EXPECT_EQ(d->lanCombox->currentIndex(), 2);
    g->m_timeedit->setText(QStringLiteral("T2"));
    // Index 3 is the size 48, which is expected below in the titles of all three languages.
    g->m_tfontsizecmb->setCurrentIndex(3);
    // Makes row 1 the current row, so the name field edits channel 1. The text set a few lines on
    // must land in this row and in language 2.
    d->HisDataTable->setCurrentCell(1, 0);
    // A click on a row puts its name, selected, into the name field.
    EXPECT_EQ(d->sDataNameEdit->text(), QStringLiteral("CH1"));
    EXPECT_EQ(d->sDataNameEdit->selectedText(), QStringLiteral("CH1"));
    d->sDataNameEdit->setText(QStringLiteral("Druck"));
    // Hides channel 0 while language 2 is selected. The box has no language of its own, so it must
    // still be unchecked after the switch to language 1.
    showColumn(dialog, 0, false);
    d->lanCombox->setCurrentIndex(1);
    EXPECT_EQ(g->lanCombox->currentIndex(), 1);
    // Names and titles of other languages stay; boxes are the same in every language.
    EXPECT_EQ(d->HisDataTable->item(1, 0)->text(), QStringLiteral("CH1"));
    EXPECT_EQ(d->HisDataTable->item(0, 1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(g->m_timeedit->text(), QStringLiteral("时间"));
    dialog.on_accept_clicked();
    QHistoryDataShowAttr *made = dialog.m_pItem;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->m_curLanguage, 1);
    EXPECT_EQ(made->m_lanTitles[2].timeTitle, QStringLiteral("T2"));
    EXPECT_EQ(made->m_lanTitles[0].timeTitle, QStringLiteral("时间"));
    // The title size is one for all languages.
    for (const HisDataTitleEntry &e : made->m_lanTitles)
        EXPECT_EQ(e.fontSize, 48);
    EXPECT_EQ(made->m_lanColumns[2].columns[1].name, QStringLiteral("Druck"));
    EXPECT_EQ(made->m_lanColumns[1].columns[1].name, QStringLiteral("CH1"));
    EXPECT_EQ(made->m_columnShown, QVector<bool>({false, true, true}));
    // The table shows the language selected at OK.
    EXPECT_EQ(textOf(made, QStringLiteral("Text2")), QStringLiteral("CH1"));
}

TEST(HisDataPages, AnEditedItemIsFittedToTheProjectsLanguagesAndColumns)
{
    auto window = hisDataWindow(2, 3);
    std::unique_ptr<QHistoryDataShowAttr> item(builtDisplay());
    // The edits are made in language 1 and the flags differ from the all-shown default, so
    // anything the fitting loses or resets can be told from a default.
    item->m_lanColumns[1].columns[0].name = QStringLiteral("keep");
    item->m_lanTitles[1].dateTitle = QStringLiteral("Datum");
    item->m_curLanguage = 1;
    item->m_columnShown = {false, true, false};
    struct Case {
        const char *what;
        int languages;
        int channels;
        int sampleLen;
        int curLanguageBefore;
        int expectLanguage;
        int expectRows;
    } cases[] = {
        {"as saved", 2, 3, 3, 1, 1, 3},
        {"a language more: the first is shown", 3, 3, 3, 1, 0, 3},
        {"fewer languages than the selected one", 1, 3, 3, 1, 0, 3},
        {"more channels", 2, 5, 5, 1, 1, 5},
        {"fewer channels", 2, 2, 2, 1, 1, 2},
        {"channel rows short of the sample", 2, 2, 4, 1, 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // One window serves all the cases, so the languages and the data-log group are built anew
        // on each pass.
        window->m_pSysParameter->model.languageNames.clear();
        for (int i = 0; i < c.languages; ++i)
            window->m_pSysParameter->model.languageNames << QStringLiteral("L%1").arg(i);
        window->m_pProjectSysData->dataLogs.clear();
        // The sample length is set apart from the channel names. The dialog takes the smaller of
        // the two: in the last case 2 names against a length of 4 give 2 rows.
        addDataLog(*window, channelNames(c.channels)).nSampleLen = c.sampleLen;
        // Opening the dialog fits the item passed to it in place, before OK is pressed. Each case
        // therefore works on a clone, and the original keeps its two languages and three columns
        // for the next one.
        std::unique_ptr<QHistoryDataShowAttr> edited(static_cast<QHistoryDataShowAttr *>(item->Clone()));
        edited->m_curLanguage = c.curLanguageBefore;
        QHistoryDataShow dialog(edited.get());
        Ui_QHisRecordDisplaydataDlg *d = dialog.m_pDataPage->ui;
        // The selected language survives when the number of languages is unchanged. With 3 or 1
        // languages against the item's 2, both boxes go back to index 0.
        EXPECT_EQ(dialog.m_pGenPage->ui->lanCombox->currentIndex(), c.expectLanguage);
        EXPECT_EQ(d->lanCombox->currentIndex(), c.expectLanguage);
        ASSERT_EQ(d->HisDataTable->rowCount(), c.expectRows);
        EXPECT_EQ(edited->m_lanTitles.size(), c.languages);
        EXPECT_EQ(edited->m_lanColumns.size(), c.languages);
        for (const HisDataColumnList &list : edited->m_lanColumns)
            EXPECT_EQ(list.columns.size(), c.expectRows);
        // The saved flags of the first two channels stay whatever is added or dropped behind them.
        // All the cases have at least two rows, so both cells exist.
        EXPECT_EQ(d->HisDataTable->item(1, 1)->checkState(), Qt::Checked);
        EXPECT_EQ(d->HisDataTable->item(0, 1)->checkState(), Qt::Unchecked);
        if (c.expectRows > 3) {
            // New columns are shown and named after their own channel.
            EXPECT_EQ(d->HisDataTable->item(4, 1)->checkState(), Qt::Checked);
            EXPECT_EQ(edited->m_lanColumns[1].columns[4].name, QStringLiteral("CH4"));
        }
        // The saved name can be seen in the table just where language 1 is still the selected one.
        if (c.expectLanguage == 1) {
            EXPECT_EQ(d->HisDataTable->item(0, 0)->text(), QStringLiteral("keep"));
        }
        dialog.on_accept_clicked();
        EXPECT_EQ(dialog.m_pItem->m_columnShown.size(), c.expectRows);
        EXPECT_EQ(dialog.m_pItem->m_languageCount, c.languages);
    }
}

TEST(HisDataPages, OlderFilesNoGroupAndUnlistedSizes)
{
    auto window = hisDataWindow(2, 2);
    std::unique_ptr<QHistoryDataShowAttr> item(builtDisplay());
    item->m_lanTitles[1].timeTitle = QStringLiteral("Zeit");
    item->m_lanColumns[1].columns[0].name = QStringLiteral("Druck");
    // 20 is not among the sizes the selector offers.
    item->m_lanTitles[0].fontSize = 20;
    {
        // A project opened from an older file and not yet saved: Chinese titles and channel
        // names in every language, whatever the item held.
        window->m_nOpenedFileVersion = 111;
        QHistoryDataShow dialog(item.get());
        // The version is put back as soon as the dialog exists: the rewriting takes place while it
        // is constructed, and the next dialogs must not see an older file. The item is changed
        // although OK was never pressed.
        window->m_nOpenedFileVersion = 114;
        EXPECT_EQ(item->m_lanTitles[1].timeTitle, QStringLiteral("时间"));
        EXPECT_EQ(item->m_lanColumns[1].columns[0].name, QStringLiteral("CH0"));
    }
    {
        // Set again, since the dialog above has rewritten the item's titles and this one needs an
        // unlisted size.
        item->m_lanTitles[0].fontSize = 20;
        QHistoryDataShow dialog(item.get());
        // No size entry matches: the selector offers its four sizes with none selected, OK
        // writes the title font size 0 and the titles keep their own size.
        QComboBox *sizes = dialog.m_pGenPage->ui->m_tfontsizecmb;
        EXPECT_EQ(sizes->currentIndex(), -1);
        ASSERT_EQ(sizes->count(), 4);
        EXPECT_EQ(sizes->itemText(3), QStringLiteral("48"));
        dialog.on_accept_clicked();
        ASSERT_NE(dialog.m_pItem, nullptr);
        EXPECT_EQ(dialog.m_pItem->m_titleFontSize, 0);
        EXPECT_EQ(dialog.m_pItem->m_lanTitles[0].fontSize, 20);
        EXPECT_EQ(dialog.m_pItem->m_lanTitles[1].fontSize, 16);
    }
    {
        // The data-log group was deleted after the display was placed: no rows, no name to
        // edit, no flag.
        window->m_pProjectSysData->dataLogs.clear();
        QHistoryDataShow dialog(item.get());
        Ui_QHisRecordDisplaydataDlg *d = dialog.m_pDataPage->ui;
        EXPECT_EQ(d->HisDataTable->rowCount(), 0);
        EXPECT_FALSE(d->sDataNameEdit->isEnabled());
        // setText() works on a disabled field and still emits its change signal, so this runs the
        // name handling with no row to write to.
        d->sDataNameEdit->setText(QStringLiteral("x"));
        dialog.on_accept_clicked();
        EXPECT_TRUE(dialog.m_pItem->m_columnShown.isEmpty());
        EXPECT_EQ(textOf(dialog.m_pItem, QStringLiteral("Text1")), QStringLiteral("日期"));
        // Time and date alone are left as Text0 and Text1. The columns the item held before have
        // no channel behind them now and get no title.
        EXPECT_EQ(namedPart(dialog.m_pItem, QStringLiteral("Text2")), nullptr);
    }
}

// The title font is the page's own: whatever family the edited item carries, the selector
// offers "宋体" alone and OK stores it.
TEST(HisDataPages, TheTitleFontSelectorKeepsItsOneFamily)
{
    auto window = hisDataWindow(1, 2);
    std::unique_ptr<QHistoryDataShowAttr> item(builtDisplay());
    item->m_titleFontName = QStringLiteral("Arial");
    QHistoryDataShow dialog(item.get());
    QComboBox *fonts = dialog.m_pGenPage->ui->m_tfontcmb;
    EXPECT_EQ(fonts->count(), 1);
    EXPECT_EQ(fonts->currentText(), QString::fromUtf8("宋体"));
    dialog.on_accept_clicked();
    ASSERT_NE(dialog.m_pItem, nullptr);
    EXPECT_EQ(dialog.m_pItem->m_titleFontName, QString::fromUtf8("宋体"));
}

TEST(HisDataTable, TheTablesOkBuilds)
{
    auto window = hisDataWindow(1, 7);
    // n is the number of columns: the shown data columns plus one each for time and date. w is 480
    // / n cut to whole pixels, so 7 columns get 68 instead of 68.57, and no column at all gives 0.
    struct Case {
        const char *what;
        int rows;
        bool time, date;
        int dataShown;
        bool hLines, vLines;
        int n;
        double w;
    } cases[] = {
        {"four columns of 120", 5, true, true, 2, true, true, 4, 120},
        // Every column is as wide as the others, the time and date columns too: the seventh
        // ends at 476, short of the frame.
        {"seven columns", 5, true, true, 5, true, true, 7, 68},
        {"seven columns without the date", 5, true, false, 6, true, true, 7, 68},
        {"seven columns without the time", 5, false, true, 6, true, true, 7, 68},
        {"eight columns", 5, true, true, 6, true, true, 8, 60},
        {"seven data columns", 5, false, false, 7, true, true, 7, 68},
        {"vertical grid off", 5, true, true, 2, true, false, 4, 120},
        {"horizontal grid off", 5, true, true, 2, false, true, 4, 120},
        {"no data row", 0, true, true, 2, true, true, 4, 120},
        {"data columns only", 3, false, false, 2, true, true, 2, 240},
        {"no column", 5, false, false, 0, true, true, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QHistoryDataShowAttr> item(builtDisplay(nullptr, [&](QHistoryDataShow &d) {
            Ui_QHisRecordDisplayGenDlg *g = d.m_pGenPage->ui;
            g->m_rowspin->setValue(c.rows);
            g->m_timecheck->setChecked(c.time);
            g->m_datecheck->setChecked(c.date);
            g->m_horizontalcheck->setChecked(c.hLines);
            g->m_verticalcheck->setChecked(c.vLines);
            d.m_pGenPage->setLineColor(QColor(1, 2, 3));
            d.m_pGenPage->setFontColor(QColor(4, 5, 6));
            // Hides the last of the window's 7 channels, so the shown ones are the first
            // dataShown, starting with CH0. The expected titles below count on that.
            for (int i = c.dataShown; i < 7; ++i)
                showColumn(d, i, false);
        }));
        ASSERT_NE(item, nullptr);
        // The title row and the data rows are 25 high: 5 rows give 150, and no data row leaves the
        // title's 25.
        const double h = 25.0 * (c.rows + 1);
        // The names are compared as one ordered list, so the order in which the parts come is
        // tested along with their presence.
        QStringList names = {"mFramRect", "mTitleRect"};
        for (int i = 0; i < c.n; ++i)
            names << QStringLiteral("Text%1").arg(i);
        // There are as many horizontal lines as data rows, since the first lies under the title.
        // With 5 rows they run from 25 to 125, and 150 is the frame's bottom.
        for (int j = 0; c.hLines && j < c.rows; ++j)
            names << QStringLiteral("HLine%1").arg(j);
        // Lines stand between columns, so n columns have n - 1 of them: four columns of 120 have
        // lines at 120, 240 and 360.
        for (int k = 1; c.vLines && k < c.n; ++k)
            names << QStringLiteral("VLine%1").arg(k);
        // The DateText cells depend on the vertical grid. They are there even without data rows,
        // and missing when the vertical grid is off.
        for (int i = 0; c.vLines && i < c.n; ++i)
            names << QStringLiteral("DateText%1").arg(i);
        // Four parts without a name close the list in all the cases, whichever grid lines are
        // switched on.
        names << QString() << QString() << QString() << QString();
        EXPECT_EQ(partNames(item.get()), names);
        EXPECT_EQ(partRect(item.get(), QStringLiteral("mFramRect")), QRectF(0, 0, 480, h));
        EXPECT_EQ(partRect(item.get(), QStringLiteral("mTitleRect")), QRectF(0, 0, 480, 25));
        // Title n belongs to column n: time first, then date, then the shown channels in their
        // order. A hidden column leaves no gap, so without the time the date becomes Text0.
        QStringList titles;
        if (c.time)
            titles << QStringLiteral("时间");
        if (c.date)
            titles << QStringLiteral("日期");
        for (int i = 0; i < c.dataShown; ++i)
            titles << QStringLiteral("CH%1").arg(i);
        const auto edge = [&c](int i) { return i * c.w; };
        const auto width = [&c](int) { return c.w; };
        for (int i = 0; i < c.n; ++i) {
            EXPECT_EQ(partRect(item.get(), QStringLiteral("Text%1").arg(i)), QRectF(edge(i), 0, width(i), 25)) << i;
            EXPECT_EQ(textOf(item.get(), QStringLiteral("Text%1").arg(i)), titles.at(i)) << i;
        }
        for (int j = 0; c.hLines && j < c.rows; ++j)
            EXPECT_DOUBLE_EQ(lineMiddle(item.get(), QStringLiteral("HLine%1").arg(j)).y(), 25.0 * (j + 1)) << j;
        for (int k = 1; c.vLines && k < c.n; ++k) {
            EXPECT_DOUBLE_EQ(lineMiddle(item.get(), QStringLiteral("VLine%1").arg(k)).x(), edge(k)) << k;
            EXPECT_EQ(static_cast<QLineItem *>(namedPart(item.get(), QStringLiteral("VLine%1").arg(k)))->getLineColor(),
                      QColor(1, 2, 3));
        }
        for (int i = 0; c.vLines && i < c.n; ++i) {
            // The cells are one row deep and start right below the title, at 25, whatever the row
            // count is.
            EXPECT_EQ(partRect(item.get(), QStringLiteral("DateText%1").arg(i)), QRectF(edge(i), 25, width(i), 25)) << i;
            auto *cell = static_cast<QSimpleTextItem *>(namedPart(item.get(), QStringLiteral("DateText%1").arg(i)));
            // The cell text is 16 high, although a new display's own data font size is 32.
            EXPECT_EQ(cell->getFontSize(), 16);
            EXPECT_EQ(cell->getFontColor(), QColor(4, 5, 6));
        }
        for (QGraphicsItem *child : item->childItems())
            EXPECT_FALSE(child->flags() & QGraphicsItem::ItemIsSelectable);
    }
}

TEST(HisDataTable, AnEditedGridKeepsItsProportionsWhileItFits)
{
    auto window = hisDataWindow(1, 2);
    struct Case {
        // The edited grid is stretched to the new table, 480 wide and 25 per row high. Columns 100
        // to 400 span 300, a factor of 1.6, so the inner edges 60 and 120 become 96 and 192. Rows
        // 50 to 130 span 80 and go into 75, a factor of 0.9375, so 30 and 55 become 28.125 and
        // 51.5625.
        const char *what;
        QVector<double> columns, rows;
        int rowCount;
        QVector<double> expectX; // column edges of the new table
        QVector<double> expectY; // row edges
    } cases[] = {
        {"three columns, rows unchanged", {100, 160, 220, 400}, {0, 25, 50, 75, 100, 125, 150}, 5,
         {0, 96, 192, 480}, {0, 25, 50, 75, 100, 125, 150}},
        {"rows of other heights", {0, 160, 320, 480}, {50, 80, 105, 130}, 2, {0, 160, 320, 480}, {0, 28.125, 51.5625, 75}},
        // A changed row count takes the equal grid.
        {"one row more", {100, 160, 220, 400}, {0, 25, 50, 75}, 3, {0, 160, 320, 480}, {0, 25, 50, 75, 100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The edges are one more than the rows, and one of the rows is the title: seven edges mean
        // five data rows.
        const int editedRows = int(c.rows.size()) - 2;
        std::unique_ptr<QHistoryDataShowAttr> edited(editedGrid(c.columns, c.rows, editedRows));
        std::unique_ptr<QHistoryDataShowAttr> item(builtDisplay(edited.get(), [&](QHistoryDataShow &d) {
            // This runs while the dialog is open, before OK. The recorded positions are still the
            // edited grid's scene positions, not yet moved to the origin or scaled.
            EXPECT_EQ(d.m_vLinePos, c.columns);
            EXPECT_EQ(d.m_hLinePos, c.rows);
            // In the first two cases this sets the value already there, so the grid is reused. In
            // the third it goes from 2 to 3, and then the columns turn equal as well, although
            // their number is the same.
            d.m_pGenPage->ui->m_rowspin->setValue(c.rowCount);
        }));
        ASSERT_NE(item, nullptr);
        const QVector<double> &x = c.expectX;
        const QVector<double> &y = c.expectY;
        for (int i = 0; i < 3; ++i) {
            const QRectF r = partRect(item.get(), QStringLiteral("Text%1").arg(i));
            EXPECT_DOUBLE_EQ(r.x(), x[i]) << i;
            // Cells start at the exact edge, but their sizes are cut to whole pixels: a title row
            // of 28.125 gives cells 28 high, and a data row of 23.4375 gives 23.
            EXPECT_DOUBLE_EQ(r.width(), double(int(x[i + 1] - x[i]))) << i;
            EXPECT_DOUBLE_EQ(r.height(), double(int(y[1] - y[0]))) << i;
            const QRectF cell = partRect(item.get(), QStringLiteral("DateText%1").arg(i));
            EXPECT_DOUBLE_EQ(cell.y(), y[1]) << i;
            EXPECT_DOUBLE_EQ(cell.height(), double(int(y[2] - y[1]))) << i;
        }
        // Unlike the text cells, the title rectangle keeps the uncut height, such as 28.125.
        EXPECT_DOUBLE_EQ(partRect(item.get(), QStringLiteral("mTitleRect")).height(), y[1] - y[0]);
        for (int k = 1; k < 3; ++k)
            EXPECT_DOUBLE_EQ(lineMiddle(item.get(), QStringLiteral("VLine%1").arg(k)).x(), x[k]) << k;
        // The edges number two more than the data rows, so this visits one line per data row.
        // HLine j lies at edge j + 1, because edge 0 is the frame's top.
        for (int j = 0; j + 2 < y.size(); ++j)
            EXPECT_DOUBLE_EQ(lineMiddle(item.get(), QStringLiteral("HLine%1").arg(j)).y(), y[j + 1]) << j;
    }
}

TEST(HisDataTable, AGridThatSpansNothingTakesTheEqualGrid)
{
    auto window = hisDataWindow(1, 2);
    // One column (the time) over a frame of no width, and a title row of no height.
    std::unique_ptr<QHistoryDataShowAttr> edited(editedGrid({50, 50}, {10, 10}, 0));
    std::unique_ptr<QHistoryDataShowAttr> item(builtDisplay(edited.get(), [](QHistoryDataShow &d) {
        // With the date and both channels hidden and no data row, the new table has one column and
        // one row, just like the edited grid. The counts match, so what rules out the reuse is the
        // empty span.
        Ui_QHisRecordDisplayGenDlg *g = d.m_pGenPage->ui;
        g->m_rowspin->setValue(0);
        g->m_datecheck->setChecked(false);
        showColumn(d, 0, false);
        showColumn(d, 1, false);
    }));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(partRect(item.get(), QStringLiteral("Text0")), QRectF(0, 0, 480, 25));
    EXPECT_EQ(partRect(item.get(), QStringLiteral("DateText0")), QRectF(0, 25, 480, 25));
}

TEST(HisDataDialog, TheEditedGridIsRecordedAndThePermissionPageShowsOnlyItsShowPart)
{
    auto window = hisDataWindow(1, 3);
    // VLine1 is put at 320 and VLine2 at 160. The dialog must order the lines by position and not
    // by name.
    std::unique_ptr<QHistoryDataShowAttr> edited(editedGrid({0, 320, 160, 480}, {0, 25, 50, 75, 100, 125, 150}, 5));
    QHistoryDataShow dialog(edited.get());
    EXPECT_EQ(dialog.m_vLinePos, QVector<double>({0, 160, 320, 480}));
    EXPECT_EQ(dialog.m_hLinePos, QVector<double>({0, 25, 50, 75, 100, 125, 150}));
    auto group = [&](const char *name) {
        auto *box = dialog.m_pSecurityPage->findChild<QGroupBox *>(QLatin1String(name));
        EXPECT_NE(box, nullptr) << name;
        // isVisibleTo() tells whether the box would show if its page did. The dialog is never
        // shown here, so isVisible() would be false for all the boxes.
        return box && box->isVisibleTo(dialog.m_pSecurityPage);
    };
    EXPECT_FALSE(group("groupBox_Touch"));
    EXPECT_FALSE(group("groupBox_Notice"));
    EXPECT_TRUE(group("GroupV"));
    // Cancel leaves nothing made.
    dialog.on_cancel_clicked();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.m_pItem, nullptr);
}

TEST(HisDataCommands, WithoutADataLogGroupNeitherCommandOpensTheDialog)
{
    auto window = projectWindow(1);
    QStringList shown;
    // The runner stands in for running a dialog and its return value is the answer the command
    // gets. Message boxes are noted by title and text; any other dialog adds the word "dialog",
    // which would fail the comparison below.
    window->dialog_runner = [&shown](QDialog *d) {
        if (auto *box = qobject_cast<QMessageBox *>(d)) {
            shown << box->windowTitle() + QLatin1Char('|') + box->text();
            return int(QMessageBox::Ok);
        }
        shown << QStringLiteral("dialog");
        return int(QDialog::Rejected);
    };
    window->createhisrecord();
    EXPECT_EQ(window->m_pendingItem, nullptr);
    QHistoryDataShowAttr placed;
    window->editHistoryDataShow(&placed);
    // One entry from each command, and no "dialog" entry: both stop at the message.
    EXPECT_EQ(shown, QStringList({"Pelrin HMI|没有建立数据采集", "Pelrin HMI|没有建立数据采集"}));

    // With a group the dialog runs; its accepted display waits to be placed.
    addDataLog(*window, channelNames(2));
    shown.clear();
    // This runner presses OK in the dialog and hands back the dialog's own result, so the command
    // goes on as it does after a user's OK.
    window->dialog_runner = [&shown](QDialog *d) {
        auto *dialog = qobject_cast<QHistoryDataShow *>(d);
        shown << (dialog ? QStringLiteral("history data dialog") : QStringLiteral("other"));
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->on_accept_clicked();
        return dialog->result();
    };
    window->createhisrecord();
    EXPECT_EQ(shown, QStringList({"history data dialog"}));
    ASSERT_NE(window->m_pendingItem, nullptr);
    EXPECT_EQ(static_cast<QItemGroup *>(window->m_pendingItem)->getItemKind(), KIND_HIS_DATA);
    // Time, date and the two channels are Text0 to Text3, so the presence of Text3 shows that both
    // channels of the new group reached the table.
    EXPECT_NE(namedPart(window->m_pendingItem, QStringLiteral("Text3")), nullptr);
}
