/*
 * Brings the pages together and turns their settings into a table made of rectangles, texts and
 * lines. The constructor builds the pages and fills them from the edited item, whose edge
 * positions are recorded as well. On OK a new item takes the values of the pages first, and
 * buildTable then reads them from it to add the parts. The two language boxes are kept in step by
 * connecting each page's sendCurLan to the other's getCurLan.
 */
#include "qhistorydatashow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsPixmapItem>

#include "alarmlistdlg.h"
#include "dialoghost.h"
#include "hisdataitem.h"
#include "language.h"
#include "qhisrecorddisplaydatadlg.h"
#include "qhisrecorddisplaygendlg.h"
#include "qlineitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "securitywidget.h"
#include "ui_qhisrecorddisplaygendlg.h"
#include "ui_qhistorydatashow.h"

// Outside the unnamed namespace: the resource's initialiser is declared where it is used.
static void initHisDataResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(hisdata);
        done = true;
    }
}

QHistoryDataShow::QHistoryDataShow(QGraphicsItem *item, QWidget *parent)
    : QDialog(parent), ui(new Ui_QHistoryDataShow)
{
    initHisDataResources();
    ui->setupUi(this);
    // Freezes the dialog at the size the form has just given it.
    setFixedSize(size());
    m_pGenPage = new QHisRecordDisplayGenDlg(this);
    m_pDataPage = new QHisRecordDisplaydataDlg(this);
    m_pSecurityPage = new SecurityWidget(this);
    ui->tabWidget->addTab(m_pGenPage, pickText(tr("一般"), tr("General")));
    ui->tabWidget->addTab(m_pDataPage, pickText(tr("数据"), tr("Data")));
    ui->tabWidget->addTab(m_pSecurityPage, pickText(tr("权限设置"), tr("permissionSet")));
    m_pSecurityPage->setTouchGroupVisible(false);
    m_pSecurityPage->setNoticeGroupVisible(false);
    m_pSecurityPage->setTouchEnabled(false);
    setWindowTitle(pickText(tr("历史数据显示器"), tr("Historical Data Display")));
    ui->graphicsView->setScene(&m_previewScene);
    const QPixmap preview(QStringLiteral(":/standardtool/images/standardtool/trend.png"));
    if (!preview.isNull())
        m_previewScene.addPixmap(preview.scaled(110, 110, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // The cast gives null for an item of another type, which then opens with the defaults like a
    // new display. The language connections follow only afterwards, so filling one page does not
    // switch the other.
    initData(dynamic_cast<QHistoryDataShowAttr *>(item));
    connect(m_pDataPage, &QHisRecordDisplaydataDlg::sendCurLan, m_pGenPage, &QHisRecordDisplayGenDlg::getCurLan);
    connect(m_pGenPage, &QHisRecordDisplayGenDlg::sendCurLan, m_pDataPage, &QHisRecordDisplaydataDlg::getCurLan);
}

QHistoryDataShow::~QHistoryDataShow()
{
    // The item goes with the dialog, so a caller must have taken its copy by then. Before the
    // first OK the pointer is null and the delete does nothing.
    delete m_pItem;
    delete ui;
}

void QHistoryDataShow::initData(QHistoryDataShowAttr *item)
{
    if (!item) {
        m_pGenPage->initData(nullptr);
        m_pDataPage->initData(nullptr);
        m_pSecurityPage->init(nullptr);
        return;
    }
    // buildTable passes these positions to chooseEdges; for a null item both lists stay empty.
    TableGrid::recordEdges(item, m_vLinePos, m_hLinePos);
    // The general page comes first because it may set the item's current language back to 0, and
    // the data page then reads the same language.
    m_pGenPage->initData(item);
    m_pDataPage->initData(item);
    m_pSecurityPage->init(item);
}

void QHistoryDataShow::on_help_clicked()
{
    if (g_dialogHost)
        g_dialogHost->loadHelp(KIND_HIS_DATA);
}

void QHistoryDataShow::on_cancel_clicked()
{
    reject();
}

// When the permission page's save() returns false the dialog stays open, and the next OK replaces
// the item made here. The pages must be saved before buildTable, which reads its colours, titles
// and row count from the item.
void QHistoryDataShow::on_accept_clicked()
{
    delete m_pItem;
    m_pItem = new QHistoryDataShowAttr();
    if (!m_pSecurityPage->save())
        return;
    m_pItem->setSecurity(m_pSecurityPage->m_security);
    m_pGenPage->saveData(m_pItem);
    m_pDataPage->saveData(m_pItem);
    buildTable();
    QDialog::accept();
}

void QHistoryDataShow::buildTable()
{
    using TableGrid::addPart;
    using TableGrid::gridLine;
    using TableGrid::kRowHeight;
    using TableGrid::kTableWidth;
    QHistoryDataShowAttr *item = m_pItem;
    const int rows = qMax(0, int(item->m_rowCount));
    const int language = m_pGenPage->ui->lanCombox->currentIndex();
    // The extra row is the title row: 4 data rows make a height of 5 rows.
    const double h = kRowHeight * (rows + 1);
    const QStringList titles = item->titlesOf(language);
    const int n = int(titles.size());

    auto *frameRect = new QRectItem(QRectF(0, 0, kTableWidth, h), nullptr);
    frameRect->setBackColor(item->m_frameBackColor);
    frameRect->setLineColor(item->m_frameLineColor);
    frameRect->setName(QStringLiteral("mFramRect"));
    addPart(item, frameRect);

    // The edited table's proportions are kept while its columns and rows stay as many; edges
    // that span nothing give the equal grid.
    const double w = n > 0 ? double(int(kTableWidth) / n) : 0;
    // The width w is cut to whole units, so 400 over 3 titles would give 133. Without titles it is
    // 0, which avoids a division by zero.
    const TableGrid::Edges grid = TableGrid::chooseEdges(m_vLinePos, m_hLinePos, n, rows, h, w);
    const QVector<double> &x = grid.x;
    const QVector<double> &y = grid.y;

    // When the old edges are reused, the title background follows the old height of the first row.
    auto *titleRect = new QRectItem(QRectF(0, 0, kTableWidth, grid.reused ? y[1] - y[0] : kRowHeight), nullptr);
    titleRect->setBackColor(item->m_titleBackColor);
    titleRect->setLineType(0);
    titleRect->setName(QStringLiteral("mTitleRect"));
    addPart(item, titleRect);

    for (int i = 0; i < n; ++i) {
        auto *text = new QSimpleTextItem(QRectF(x[i], 0, grid.width(i), grid.height(0)), titles.at(i));
        text->setName(QStringLiteral("Text%1").arg(i));
        // A size the selector did not list is stored as 0, which no font takes.
        if (item->m_titleFontSize > 0)
            text->setFontSize(item->m_titleFontSize);
        text->setFontFamily(item->m_titleFontName);
        text->setFontColor(item->m_titleTextColor);
        text->setShowFrame(false);
        addPart(item, text);
    }
    // Line j lies below row j, counting the title as row 0: with 3 data rows the lines are at
    // y[1], y[2] and y[3], and the bottom edge is left to the frame.
    if (item->m_showHLines)
        for (int j = 0; j < rows; ++j)
            addPart(item, gridLine(QPointF(0, y[j + 1]), QPointF(kTableWidth, y[j + 1]),
                                   QStringLiteral("HLine%1").arg(j), item->m_gridLineColor));
    if (item->m_showVLines) {
        // Starts at 1 because x[0] is the left edge of the frame: 3 columns get VLine1 and VLine2.
        for (int k = 1; k < n; ++k)
            addPart(item, gridLine(QPointF(x[k], 0), QPointF(x[k], h), QStringLiteral("VLine%1").arg(k),
                                   item->m_gridLineColor));
        const QString song = tr("宋体");
        for (int i = 0; i < n; ++i) {
            // An empty text in the first data row of each column, which carries the font and
            // colour for the data.
            auto *text = new QSimpleTextItem(QRectF(x[i], y[1], grid.width(i), grid.height(1)), QString());
            text->setName(QStringLiteral("DateText%1").arg(i));
            text->setFontSize(item->m_dataFontSize / 2);
            text->setFontFamily(song);
            text->setFontColor(item->m_dataTextColor);
            text->setShowFrame(false);
            addPart(item, text);
        }
    }
    // The outer edges are separate unnamed lines in the frame colour: top, bottom, left and right.
    // They are added after the grid lines that end on them.
    const QPointF corners[][2] = {{{0, 0}, {kTableWidth, 0}},
                                  {{0, h}, {kTableWidth, h}},
                                  {{0, 0}, {0, h}},
                                  {{kTableWidth, 0}, {kTableWidth, h}}};
    for (const auto &edge : corners)
        addPart(item, gridLine(edge[0], edge[1], QString(), item->m_frameLineColor));
}
