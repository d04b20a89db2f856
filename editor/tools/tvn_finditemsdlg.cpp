/*
 * Lists the top-level items of the scenes in a table and turns a click on a row into a jump to
 * that item. fillTable does the building: it picks scene indexes from m_nShowMode and the combo
 * text, sizes the table, then writes the cells and m_rowLinks under the same row numbers. The
 * click handler trusts those numbers, so table and map have to be rebuilt together. The radio and
 * combo handlers set the mode before they refill, and m_bInit holds them off while the constructor
 * runs.
 */
#include "tvn_finditemsdlg.h"

#include "itemnavigation.h"
#include "itemtypeid.h"
#include "language.h"
#include "projectrecords.h"
#include "qitemgroup.h"
#include "tvndrawscene.h"
#include "ui_tvn_finditemsdlg.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {

// A text of the dialog in the interface language, through its translation context.
QString pick(const char *chinese, const char *english)
{
    // Either literal serves as the lookup key; one without a translation comes back unchanged.
    return QCoreApplication::translate("Tvn_FindItemsDlg", g_bEnglish ? english : chinese);
}

} // namespace

Tvn_FindItemsDlg::Tvn_FindItemsDlg(QWidget *parent) : QDialog(parent), ui(new Ui_Tvn_FindItemsDlg)
{
    ui->setupUi(this);
    // Adding the first scene name moves an empty combo from index -1 to 0. Without this flag the
    // slot for that change would switch to mode 1 and fill the table too early.
    m_bInit = false;
    setFixedSize(size());
    setWindowTitle(pick("控件使用一览表", "ControlUsedTable"));
    ui->m_radio1->setChecked(true);
    ui->m_sheetcmb->hide();
    for (const TvnDrawScene *scene : listedScenes())
        ui->m_sheetcmb->addItem(scene ? scene->m_sName : QString());
    ui->m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_nShowMode = 0;
    setShowTypeVisible(false);
    fillTable();
    m_bInit = true;
}

Tvn_FindItemsDlg::~Tvn_FindItemsDlg()
{
    delete ui;
}

void Tvn_FindItemsDlg::setShowTypeVisible(bool visible)
{
    ui->showType->setVisible(visible);
}

QString Tvn_FindItemsDlg::controlName(QGraphicsItem *item) const
{
    if (!item)
        return QString();
    switch (item->type()) {
    case RectItemType:
    case RectBasicItemType:
        return pick("矩形", "Rect");
    case ElipseItemType:
    case ElipseBasicItemType:
        return pick("椭圆", "Ellipse");
    case LineItemType:
    case LineBasicItemType:
        return pick("直线", "Line");
    case PolygonItemType:
    case PolygonBasicItemType:
        return pick("多边形", "Polygon");
    case FoldLineItemType:
    case FoldLineBasicItemType:
        return pick("折线", "PolyLine");
    case FreeLineItemType:
    case FreeLineBasicItemType:
        return pick("自由直线", "FreeLine");
    case LineCircleItemType:
    case LineCircleBasicItemType:
        return pick("曲线", "Curve");
    case RoundedRectType:
    case RoundedRectBasicType:
        return pick("圆角矩形", "RoundRect");
    case ArcItemType:
    case ArcBasicItemType:
        return pick("基本扇形", "BasicArc");
    case ItemGroupType:
        // A group has no fixed kind name, so its own item name stands in for it; countKindItems
        // matches groups by that same name.
        if (auto *group = dynamic_cast<QItemGroup *>(item))
            return group->getItemName();
        return QString();
    default:
        return QString();
    }
}

// Counts the scene's top-level items that match the given one, itself included: with three groups
// named "Pump" in the scene, a click on one of them gives 3. A bad index, a null scene or a null
// item gives 0.
int Tvn_FindItemsDlg::countKindItems(int sceneIndex, QGraphicsItem *item, const QString &name) const
{
    const QVector<TvnDrawScene *> &scenes = listedScenes();
    if (sceneIndex < 0 || sceneIndex >= scenes.size() || !scenes[sceneIndex] || !item)
        return 0;
    int count = 0;
    for (QGraphicsItem *other : scenes[sceneIndex]->TopItems()) {
        if (!other)
            continue;
        // Groups are kept out of the type test because they share ItemGroupType and would match
        // each other whatever their names.
        if (other->type() != ItemGroupType && other->type() == item->type())
            ++count;
        else if (auto *group = dynamic_cast<QItemGroup *>(other); group && group->getItemName() == name)
            ++count;
    }
    return count;
}

void Tvn_FindItemsDlg::fillTable()
{
    QTableWidget *table = ui->m_table;
    table->setColumnCount(3);
    table->setRowCount(0);
    table->setColumnWidth(0, 150);
    table->setColumnWidth(1, 150);
    table->setColumnWidth(2, 430);
    m_rowLinks.clear();
    // clear() drops the header texts as well, so the labels have to be set after it.
    table->clear();
    table->setHorizontalHeaderLabels({pick("画面名称", "ScreenName"), pick("控件名称", "CtrlName"), pick("控件信息", "Info")});
    const QString left = pick("左：", "Left: ");
    const QString top = pick("上：", "Top: ");
    const QString width = pick("宽：", "Width: ");
    const QString height = pick("高：", "Height: ");

    const QVector<TvnDrawScene *> &scenes = listedScenes();
    QVector<int> shown;
    if (m_nShowMode == 0) {
        for (int i = 0; i < scenes.size(); ++i)
            shown << i;
    } else {
        // The scene is found by name, and the first match wins. Without a match, shown stays empty
        // and the table has no rows.
        const QString chosen = ui->m_sheetcmb->currentText();
        for (int i = 0; i < scenes.size(); ++i) {
            if (scenes[i] && scenes[i]->m_sName == chosen) {
                shown << i;
                break;
            }
        }
    }
    // The rows are counted up front because setItem ignores a cell outside the table's row count.
    // Null items count too, which keeps base + j within range.
    int rows = 0;
    for (int i : std::as_const(shown))
        rows += scenes[i] ? int(scenes[i]->TopItems().size()) : 0;
    table->setRowCount(rows);

    int base = 0;
    for (int i : std::as_const(shown)) {
        const TvnDrawScene *scene = scenes[i];
        if (!scene)
            continue;
        const QList<QGraphicsItem *> items = scene->TopItems();
        for (int j = 0; j < items.size(); ++j) {
            QGraphicsItem *item = items[j];
            if (!item)
                continue;
            // The position is in scene coordinates while the size is in the item's own, so a scale
            // on the item can move Left and Top but leaves Width and Height alone.
            const QRectF place = item->sceneBoundingRect();
            const QRectF own = item->boundingRect();
            const QString info = left + QString::number(place.left()) + QStringLiteral("\t  ") + top +
                                 QString::number(place.top()) + QStringLiteral(" \t") + width +
                                 QString::number(own.width()) + QStringLiteral("\t  ") + height +
                                 QString::number(own.height());
            table->setItem(base + j, 0, new QTableWidgetItem(scene->m_sName));
            table->setItem(base + j, 1, new QTableWidgetItem(controlName(item)));
            table->setItem(base + j, 2, new QTableWidgetItem(info));
            m_rowLinks.insert(base + j, RowLink{item, i});
        }
        // Advances by the full item count, null items included: scenes with 3 and 2 items take
        // rows 0 to 2 and 3 to 4. A null item's row stays blank and has no link, so a click on it
        // does nothing.
        base += int(items.size());
    }
}

void Tvn_FindItemsDlg::on_m_table_cellClicked(int row, int column)
{
    const QString have = pick("有：", " have: ");
    const QString unit = pick("个", " ");
    if (!ui->m_table->item(row, column) || !m_rowLinks.contains(row))
        return;
    const RowLink link = m_rowLinks.value(row);
    // The item pointer dates from the last fill, so nothing here looks into it until
    // showListedItem has returned a scene.
    TvnDrawScene *scene = showListedItem(link.sceneIndex, link.item, false);
    if (!scene)
        return;

    const QString name = controlName(link.item);
    const int count = countKindItems(g_projectRecords->currentScene(), link.item, name);
    ui->label_info->setText(scene->m_sName + have + QString::number(count) + unit + name);
    QFont font;
    font.setPixelSize(16);
    ui->label_info->setFont(font);
}

void Tvn_FindItemsDlg::on_m_table_cellDoubleClicked(int, int)
{
}

void Tvn_FindItemsDlg::on_m_sheetcmb_currentIndexChanged(int)
{
    if (!m_bInit)
        return;
    // Picking a scene implies the single-scene mode, and fillTable reads the mode, so it is set
    // first.
    m_nShowMode = 1;
    fillTable();
}

void Tvn_FindItemsDlg::on_m_radio2_clicked()
{
    if (!m_bInit)
        return;
    m_nShowMode = 1;
    fillTable();
    ui->m_sheetcmb->show();
    setShowTypeVisible(false);
}

void Tvn_FindItemsDlg::on_m_radio1_clicked()
{
    if (!m_bInit)
        return;
    m_nShowMode = 0;
    fillTable();
    ui->m_sheetcmb->hide();
    setShowTypeVisible(false);
}
