/*
 * Edits an alarm display or a history alarm display by building a new table from the pages'
 * settings, not by altering the old one. The constructor clones the edited item, and initData
 * records where its grid lines lie and fills the pages. On OK the pages are saved first, then the
 * table is built from them, and last it receives the settings and is compared with the item as
 * opened. The recorded edges carry the user's column and row proportions into the new table, and
 * they are found by the line names that the build gives out, so both sides must agree on those
 * names.
 */
#include "alarmlistdlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGraphicsPixmapItem>
#include <QPainterPath>
#include <QPushButton>

#include "alarmitem.h"
#include "dialoghost.h"
#include "hisalarmitem.h"
#include "itemdatakey.h"
#include "language.h"
#include "qalarmcontrolgendlg.h"
#include "qlineitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "securitywidget.h"
#include "ui_alarmlistdlg.h"
#include "ui_qalarmcontrolgendlg.h"

// Outside the unnamed namespace: the resource's initialiser is declared where it is used.
static void initAlarmResources()
{
    static bool done = false;
    // The flag limits the registration to the first dialog of the process.
    if (!done) {
        Q_INIT_RESOURCE(alarms);
        done = true;
    }
}

namespace {

using TableGrid::kRowHeight;
using TableGrid::kTableWidth;
const QColor kGridColor(192, 192, 192, 255);

void sortAscending(QVector<double> &v)
{
    // Sorts in place by exchange; the quadratic cost is no matter for the few lines of a grid.
    for (int i = 0; i < v.size(); ++i)
        for (int j = i + 1; j < v.size(); ++j)
            if (v.at(i) > v.at(j))
                std::swap(v[i], v[j]);
}

} // namespace

void TableGrid::recordEdges(QGraphicsItem *table, QVector<double> &columns, QVector<double> &rows)
{
    const QRectF r = table->sceneBoundingRect();
    // Each list ends up as outer edge, inner lines, outer edge. A table 300 wide at x = 0 with
    // lines at 100 and 200 gives 0, 100, 200, 300, so n columns yield n + 1 entries.
    columns = {r.x()};
    rows = {r.y()};
    for (QGraphicsItem *child : table->childItems()) {
        const QPointF p = child->scenePos();
        const QRectF b = child->boundingRect();
        const QString name = child->data(ItemNameKey).toString();
        // Matching a part of the name catches the numbered lines, VLine1, VLine2 and so on.
        if (name.contains(QLatin1String("VLine")))
            columns << p.x() + b.x();
        if (name.contains(QLatin1String("HLine")))
            rows << p.y() + b.y();
    }
    // The children need not come in order of position, so the lines are sorted before the far edge
    // is appended as the last entry, which normalise relies on.
    sortAscending(columns);
    columns << r.x() + r.width();
    sortAscending(rows);
    rows << r.y() + r.height();
}

bool TableGrid::normalise(QVector<double> &edges, double size)
{
    // The list must not be empty. Edges 50, 100, 250 with size 400 have a span of 200 and become
    // 0, 100, 400.
    const double start = edges.first();
    const double span = edges.last() - start;
    // A collapsed table has no proportions to keep; the edges stay as they were and no division by
    // zero takes place.
    if (span == 0)
        return false;
    for (double &e : edges)
        e = (e - start) * size / span;
    return true;
}

TableGrid::Edges TableGrid::chooseEdges(QVector<double> &columns, QVector<double> &rows, int n, int rowCount,
                                        double tableHeight, double columnWidth)
{
    Edges e;
    e.columnWidth = columnWidth;
    // The counts are tested first, so normalise never sees an empty list. Three columns need 4
    // column edges; three rows need 5 row edges, as the title row adds one. normalise rescales the
    // caller's lists in place.
    e.reused = n == columns.size() - 1 && rowCount == rows.size() - 2 && normalise(columns, kTableWidth)
               && normalise(rows, tableHeight);
    e.x.resize(n + 1);
    e.y.resize(rowCount + 2);
    for (int i = 0; i <= n; ++i)
        e.x[i] = e.reused ? columns.at(i) : columnWidth * i;
    for (int j = 0; j <= rowCount + 1; ++j)
        e.y[j] = e.reused ? rows.at(j) : kRowHeight * j;
    return e;
}

double TableGrid::Edges::width(int column) const
{
    // Reused widths are cut to whole units: edges at 100.4 and 250.1 give 149.
    return reused ? double(int(x[column + 1] - x[column])) : x[column + 1] - x[column];
}

double TableGrid::Edges::height(int row) const
{
    if (!reused)
        return kRowHeight;
    // The last edge has no row below it, so asking for that row gives the height of the title row.
    // This happens for a table with no alarm rows, where the build still asks for row 1.
    const int below = row + 1 < y.size() ? row : 0;
    return double(int(y[below + 1] - y[below]));
}

void TableGrid::addPart(QItemGroup *table, QGraphicsItem *part)
{
    // A part must not be selectable on its own, apart from its table.
    part->setFlag(QGraphicsItem::ItemIsSelectable, false);
    table->addToGroup(part);
}

QLineItem *TableGrid::gridLine(const QPointF &from, const QPointF &to, const QString &name, const QColor &color)
{
    // The line is returned without a parent and belongs to the caller until addPart puts it into a
    // table.
    QPainterPath path(from);
    path.lineTo(to);
    auto *line = new QLineItem(path);
    line->setLineColor(color);
    line->setName(name);
    return line;
}

AlarmListDlg::AlarmListDlg(QGraphicsItem *item, int kind, QWidget *parent)
    : QDialog(parent), m_nKind(kind), ui(new Ui_AlarmListDlg)
{
    initAlarmResources();
    ui->setupUi(this);
    const bool alarm = m_nKind == AlarmDisplay;
    setWindowTitle(alarm ? pickText(tr("报警显示器"), tr("AlarmDisplay"))
                         : pickText(tr("历史报警显示器"), tr("History AlarmDisplay")));
    setFixedSize(size());
    ui->View->setScene(&m_scene);
    const QPixmap preview(QStringLiteral(":/standardtool/images/hisAlarm.png"));
    if (!preview.isNull())
        m_scene.addPixmap(preview.scaled(110, 110, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    // The type check is what makes the cast to a group valid. The dialog works on a clone, so
    // Cancel leaves the edited item as it was.
    if (item && item->type() == ItemGroupType) {
        m_pItem = static_cast<QItemGroup *>(item)->Clone();
        m_ownsItem = true;
        m_opened.keep(item);
    }
    m_pGenDlg = new QAlarmControlGenDlg(this);
    m_pSecurity = new SecurityWidget(this);
    m_pSecurity->setTouchPartVisible(false);
    ui->tabWidget->addTab(m_pGenDlg, pickText(tr("基本设置"), tr("BasicSet")));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(pickText(tr("确定"), tr("OK")));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(pickText(tr("取消"), tr("Cancel")));
    ui->buttonBox->button(QDialogButtonBox::Help)->setText(pickText(tr("帮助"), tr("Help")));
    ui->tabWidget->addTab(m_pSecurity, pickText(tr("权限设置"), tr("permissionSet")));
    // Touch settings can be edited for the history display only.
    m_pSecurity->setTouchEnabled(!alarm);
    // Comes last because it fills both pages, which have to exist by then.
    initData();
}

AlarmListDlg::~AlarmListDlg()
{
    // The main window places or exchanges a copy of the result; the dialog's own item, the
    // working copy or the built table, goes with the dialog.
    if (m_ownsItem)
        delete m_pItem;
    delete ui;
}

QGraphicsItem *AlarmListDlg::takeResultItem()
{
    // Ownership passes to the caller, the destructor no longer frees the item, and a second call
    // returns null.
    QGraphicsItem *item = m_pItem;
    m_pItem = nullptr;
    m_ownsItem = false;
    return item;
}

void AlarmListDlg::initData()
{
    // A new table has no edges to record, so the build falls back to equal columns and standard
    // rows.
    if (!m_pItem) {
        m_pGenDlg->initData(nullptr);
        m_pSecurity->init(nullptr);
        return;
    }
    TableGrid::recordEdges(m_pItem, m_vLinePos, m_hLinePos);
    auto *group = static_cast<QItemGroup *>(m_pItem);
    m_pGenDlg->initData(group);
    m_pSecurity->init(group);
}

void AlarmListDlg::accept()
{
    // A refused permission page keeps the dialog open before anything has been rebuilt.
    if (!m_pSecurity->save())
        return;
    // Must precede the build, which takes its colours and titles from what this stores in the
    // page.
    m_pGenDlg->saveData();
    buildAlarmTable();
    // The cast holds because the build has just replaced m_pItem with one of the two alarm table
    // classes.
    auto *table = static_cast<AlarmTableItem *>(m_pItem);
    table->m_attr = m_pGenDlg->m_attr;
    table->setSecurity(m_pSecurity->m_security);
    // The table is built afresh from its settings: with none changed, it goes back as read.
    m_bUnchanged = m_opened.sameSettings(table);
    QDialog::accept();
}

void AlarmListDlg::buildAlarmTable()
{
    using TableGrid::addPart;
    using TableGrid::gridLine;
    AlarmTableItem *item = nullptr;
    if (m_nKind == AlarmDisplay)
        item = new AlarmItem();
    else
        item = new HisAlarmItem();

    const Ui_QAlarmControlGenDlg *page = m_pGenDlg->ui;
    const int rows = page->m_rowspin->value();
    const bool showTime = page->m_timecheck->checkState() != Qt::Unchecked;
    const bool showDate = page->m_datecheck->checkState() != Qt::Unchecked;
    const int language = page->lanCombox->currentIndex();
    const QColor frame = m_pGenDlg->m_attr.frameColor;
    const QColor frameBack = m_pGenDlg->m_attr.frameBackColor;
    const QColor titleBack = m_pGenDlg->m_attr.titleBackColor;
    const QColor titleText = m_pGenDlg->m_attr.titleTextColor;
    // Without an entry for the language the titles stay empty.
    AlarmTitleEntry entry;
    // A combo box without a selection gives -1, which the lower bound catches.
    if (language >= 0 && language < m_pGenDlg->m_titles.size())
        entry = m_pGenDlg->m_titles.at(language);

    QStringList titles;
    if (showTime)
        titles << entry.timeTitle;
    if (showDate)
        titles << entry.dateTitle;
    // The message column is unconditional, so n is at least 1 and the division for the column
    // width never meets zero.
    titles << entry.messageTitle;
    const int n = int(titles.size());
    // One row more than the alarm rows, for the title: 4 rows make 5 row heights.
    const double h = kRowHeight * (rows + 1);
    // Whole-number division: a width of 400 over 3 columns would give 133 each and leave one unit
    // free at the right.
    const double w = double(int(kTableWidth) / n);

    auto *frameRect = new QRectItem(QRectF(0, 0, kTableWidth, h), nullptr);
    frameRect->setBackColor(frameBack);
    frameRect->setLineColor(frame);
    frameRect->setName(QStringLiteral("mFramRect"));
    // Added first, so that with equal z values the later parts are painted over it.
    addPart(item, frameRect);

    // The edited table's proportions are kept while its columns and rows stay as many.
    const TableGrid::Edges grid = TableGrid::chooseEdges(m_vLinePos, m_hLinePos, n, rows, h, w);
    const QVector<double> &x = grid.x;
    const QVector<double> &y = grid.y;

    // Takes the exact height, while the title texts use the one cut to whole units: a row of 30.6
    // gets a rectangle of 30.6 and texts of 30.
    auto *titleRect = new QRectItem(QRectF(0, 0, kTableWidth, grid.reused ? y[1] - y[0] : kRowHeight), nullptr);
    titleRect->setBackColor(titleBack);
    titleRect->setLineColor(frame);
    titleRect->setLineType(1);
    titleRect->setName(QStringLiteral("mTitleRect"));
    addPart(item, titleRect);

    for (int i = 0; i < n; ++i) {
        auto *text = new QSimpleTextItem(QRectF(x[i], 0, grid.width(i), grid.height(0)), titles.at(i));
        text->setName(QStringLiteral("Text%1").arg(i));
        text->setFontSize(entry.fontSize);
        text->setFontFamily(entry.fontName);
        text->setFontColor(titleText);
        text->setShowFrame(false);
        addPart(item, text);
    }
    // HLine0 lies under the title and the last line above the last row; the bottom border is that
    // of the frame. Three rows give lines at y[1] to y[3].
    for (int j = 0; j < rows; ++j)
        addPart(item, gridLine(QPointF(0, y[j + 1]), QPointF(kTableWidth, y[j + 1]), QStringLiteral("HLine%1").arg(j),
                               kGridColor));
    const QString song = tr("宋体");
    // Only the first row under the title gets cells, one empty text per column.
    for (int i = 0; i < n; ++i) {
        auto *text = new QSimpleTextItem(QRectF(x[i], y[1], grid.width(i), grid.height(1)), QString());
        text->setName(QStringLiteral("DateText%1").arg(i));
        text->setFontSize(entry.fontSize);
        text->setFontFamily(song);
        text->setShowFrame(false);
        addPart(item, text);
    }
    // Starts at 1 and stops before n because the frame draws the outer borders: three columns give
    // VLine1 and VLine2.
    for (int k = 1; k < n; ++k)
        addPart(item, gridLine(QPointF(x[k], 0), QPointF(x[k], h), QStringLiteral("VLine%1").arg(k), kGridColor));

    // Frees the working copy, or the table built by an earlier OK, once the new table is complete.
    if (m_ownsItem)
        delete m_pItem;
    m_pItem = item;
    m_ownsItem = true;
}

void AlarmListDlg::on_buttonBox_helpRequested()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(m_nKind == AlarmDisplay ? KIND_ALARM : KIND_HIS_ALARM);
}
