// The table's appearance page: the widgets, the preview it builds as the table item, and the
// write-back into that item.
#include "tabledlg.h"

#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPainterPath>

#include <algorithm>

#include "addresschecks.h"
#include "addressinputdialog.h"
#include "colorbutton.h"
#include "itemdatakey.h"
#include "itemmodifier.h"
#include "mainwindowservices.h"
#include "qlineitem.h"
#include "qrectitem.h"
#include "tableitem.h"
#include "ui_tabledlg.h"

namespace {

// Name of the dynamic property in which showColour keeps a button's colour and buttonColour finds
// it again.
const char kColourProperty[] = "tableColour";

// Gives red, green and blue in decimal, such as "224+224+224", the form in which colours are
// passed to setKey. Alpha is dropped.
QString colourText(const QColor &c)
{
    return QStringLiteral("%1+%2+%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Where a child part lies on the screen, without the width of its pen.
QRectF geometryInScene(QGraphicsItem *child)
{
    // The item's own bounding rectangle would include half the pen: a vertical line at x 50 with a
    // pen 2 wide would seem to start at 49, and the captured grid would drift.
    if (auto *path = dynamic_cast<QGraphicsPathItem *>(child))
        return path->mapRectToScene(path->path().boundingRect());
    if (auto *rect = dynamic_cast<QGraphicsRectItem *>(child))
        return rect->mapRectToScene(rect->rect());
    return child->sceneBoundingRect();
}

// Brings the boundaries into the box; an already fitted list stays as it is.
void fitToBox(QVector<double> &v)
{
    // First and span are taken before the loop because the loop overwrites the list. Boundaries
    // 20, 50 and 120 become 0, 30% and 100% of kBox. The list must not be empty; if its ends
    // coincide, each boundary becomes 0.
    const double first = v.first();
    const double span = v.last() - first;
    for (double &p : v)
        p = span != 0.0 ? TableDlg::kBox * (p - first) / span : 0.0;
}

void addressDefault(PlcAddr &addr)
{
    addr = PlcAddr();
    addr.sText = QStringLiteral("LW0");
}

} // namespace

TableDlg::TableDlg(QWidget *parent) : QWidget(parent), ui(new Ui_TableDlg)
{
    // setupUi also connects the on_..._ slots by name, so renaming a widget or its slot breaks the
    // link without a compile error.
    ui->setupUi(this);
    // At least one row and one column, since DrawTable divides the box by these counts.
    ui->m_hnumberspin->setMinimum(1);
    ui->m_Vnumberspin->setMinimum(1);
    m_pScene = new QGraphicsScene(this);
    ui->MainView->setScene(m_pScene);
}

TableDlg::~TableDlg()
{
    // The modifier works on the table in the scene, so it goes before the scene deletes that
    // table.
    m_pModifier.reset();
    delete m_pScene;
    m_pScene = nullptr;
    delete ui;
}

void TableDlg::showColour(QPushButton *button, const QColor &colour)
{
    button->setStyleSheet(QStringLiteral("background:%1").arg(colour.name()));
    // The style sheet only paints the button; the property is what gets read back. Building the
    // colour from rgb() makes it opaque.
    button->setProperty(kColourProperty, QColor(colour.rgb()));
}

QColor TableDlg::buttonColour(const QPushButton *button)
{
    // Until showColour has run for a button, its palette colour stands in.
    const QVariant kept = button->property(kColourProperty);
    return kept.isValid() ? kept.value<QColor>() : button->palette().color(QPalette::Current, QPalette::Window);
}

void TableDlg::setKey(const QString &key, const QVariant &value)
{
    // Changes one property of a named part in place, with keys such as "mRect.LineType". Without a
    // table on the scene the change is dropped.
    if (m_pModifier)
        m_pModifier->setChildProperty(key, value);
}

void TableDlg::rebuild()
{
    // The order matters: the modifier and the pointer are let go before clear() deletes the table
    // they refer to.
    m_pModifier.reset();
    m_pItem = nullptr;
    m_pScene->clear();
    DrawTable();
}

void TableDlg::DrawTable()
{
    // The look is read from the widgets, not from an earlier item. The new item's own setting
    // fields are not filled here; saveData does that at the end.
    const QColor back = buttonColour(ui->m_backcolorbtn);
    const QColor border = buttonColour(ui->m_bordercolorbtn);
    const QColor line = buttonColour(ui->m_linecolorbtn);
    // A count taken from the PLC is not known here: the preview shows 4.
    const int rows = ui->check_const_H->isChecked() ? 4 : ui->m_hnumberspin->value();
    const int columns = ui->check_const_V->isChecked() ? 4 : ui->m_Vnumberspin->value();
    const bool withBorder = ui->m_bordercheck->isChecked();
    const bool hLines = ui->m_hcheck->isChecked();
    const bool vLines = ui->m_vcheck->isChecked();
    const int lineType = ui->m_linetypecmb->currentIndex();
    const int alpha = ui->m_TransparentspBox->value();

    auto *table = new QTableItem();
    auto *rect = new QRectItem(QRectF(0, 0, kBox, kBox), nullptr);
    rect->setBackColor(back);
    rect->setName(QStringLiteral("mRect"));
    rect->setAlpha(alpha);
    table->addToGroup(rect);
    // The outline colour comes after the alpha: a border is drawn opaque.
    if (withBorder) {
        rect->setLineType(1);
        rect->setLineColor(border);
    } else {
        rect->setLineType(0);
    }

    // A grid has one boundary more than it has cells: 3 columns and 2 rows need 4 and 3 entries.
    // If either list does not match, both directions are spaced evenly. The lists are kept, so
    // going back to the captured counts brings the uneven spacing back.
    const bool kept = m_vColumnPos.size() == columns + 1 && m_vRowPos.size() == rows + 1;
    if (kept) {
        fitToBox(m_vColumnPos);
        fitToBox(m_vRowPos);
    }
    // Adds one grid line to the group. The name matters: setKey finds the line by it, and
    // captureGrid recognises lines by "HLine" and "VLine".
    auto addLine = [&](const QPointF &from, const QPointF &to, const QString &name) {
        QPainterPath path(from);
        path.lineTo(to);
        auto *part = new QLineItem(path, nullptr);
        part->setLineColor(line);
        part->setLineType(lineType);
        part->setName(name);
        table->addToGroup(part);
    };
    // Only inner lines are drawn; the outer edge belongs to the rectangle. Four evenly spaced rows
    // give HLine1 to HLine3 at a quarter, a half and three quarters of the box.
    if (hLines && rows > 1)
        for (int i = 1; i < rows; ++i) {
            const double y = kept ? m_vRowPos.at(i) : i * kBox / rows;
            addLine(QPointF(0, y), QPointF(kBox, y), QStringLiteral("HLine%1").arg(i));
        }
    if (vLines && columns > 1)
        for (int i = 1; i < columns; ++i) {
            const double x = kept ? m_vColumnPos.at(i) : i * kBox / columns;
            addLine(QPointF(x, 0), QPointF(x, kBox), QStringLiteral("VLine%1").arg(i));
        }

    // From here the scene owns the table, and clearing the scene deletes it.
    m_pScene->addItem(table);
    table->setFlag(QGraphicsItem::ItemIsSelectable, false);
    table->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_pItem = table;
    m_pModifier = std::make_unique<ItemModifier>(table);
    ++m_nBuilds;
}

void TableDlg::initDefault()
{
    // While this is false, the change slots return early, so filling the widgets does not rebuild
    // the table once per value. DrawTable is then called once at the end.
    m_bInitDone = false;
    showColour(ui->m_backcolorbtn, QColor(224, 224, 224));
    showColour(ui->m_bordercolorbtn, QColor(0, 0, 0));
    showColour(ui->m_linecolorbtn, QColor(0, 0, 0));
    ui->m_bordercheck->setChecked(true);
    ui->m_borderlable->show();
    ui->m_bordercolorbtn->show();
    ui->m_linetypecmb->setCurrentIndex(1);
    ui->m_hcheck->setChecked(true);
    ui->m_vcheck->setChecked(true);
    ui->lineEdit_H->setText(QStringLiteral("LW0"));
    ui->lineEdit_V->setText(QStringLiteral("LW0"));
    // The widgets for counts taken from the PLC are hidden and unchecked below, so the counts come
    // from the spin boxes.
    for (QWidget *w : {static_cast<QWidget *>(ui->lineEdit_H), static_cast<QWidget *>(ui->check_const_H),
                       static_cast<QWidget *>(ui->btnAddr_const_H), static_cast<QWidget *>(ui->lineEdit_V),
                       static_cast<QWidget *>(ui->check_const_V), static_cast<QWidget *>(ui->btnAddr_const_V)})
        w->hide();
    ui->check_const_H->setChecked(false);
    ui->check_const_V->setChecked(false);
    DrawTable();
    m_bInitDone = true;
}

void TableDlg::captureGrid(QGraphicsItem *item)
{
    // The whole group's bounds serve only if no child is named "mRect", since they can include pen
    // widths.
    QRectF r = item->sceneBoundingRect();
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children)
        if (child->data(ItemNameKey).toString() == QLatin1String("mRect")) {
            r = geometryInScene(child);
            break;
        }
    // Each list starts with the near edge, then takes the lines and is sorted, because children
    // need not come in order of position. The far edge is added last. With left 10, width 75 and
    // lines at 60 and 35, the columns become 10, 35, 60, 85.
    m_vColumnPos = {r.left()};
    m_vRowPos = {r.top()};
    for (QGraphicsItem *child : children) {
        const QString name = child->data(ItemNameKey).toString();
        const QRectF g = geometryInScene(child);
        if (name.contains(QLatin1String("VLine")))
            m_vColumnPos.append(g.left());
        if (name.contains(QLatin1String("HLine")))
            m_vRowPos.append(g.top());
    }
    std::sort(m_vColumnPos.begin(), m_vColumnPos.end());
    std::sort(m_vRowPos.begin(), m_vRowPos.end());
    m_vColumnPos.append(r.left() + r.width());
    m_vRowPos.append(r.top() + r.height());
}

void TableDlg::initData(QGraphicsItem *item)
{
    auto *table = dynamic_cast<QTableItem *>(item);
    // An item that is not a table, or a null one, fills no widget and draws no preview.
    if (!table) {
        m_bInitDone = true;
        return;
    }
    m_bInitDone = false;
    // The positions must be captured before DrawTable, which uses them to rebuild the table with
    // its uneven cells.
    captureGrid(table);
    showColour(ui->m_backcolorbtn, table->m_BackColor);
    showColour(ui->m_bordercolorbtn, table->m_BorderColor);
    showColour(ui->m_linecolorbtn, table->m_LineColor);
    ui->m_bordercheck->setChecked(table->m_bBorder);
    // A stored count of 0 is shown as 1, the smallest the spin box takes.
    ui->m_hnumberspin->setValue(table->m_nHNumber == 0 ? 1 : table->m_nHNumber);
    ui->m_Vnumberspin->setValue(table->m_nVNumber == 0 ? 1 : table->m_nVNumber);
    ui->m_hcheck->setChecked(table->m_bHLine);
    ui->m_vcheck->setChecked(table->m_bVLine);
    ui->m_linetypecmb->setCurrentIndex(table->m_nLineType);
    ui->m_TransparentspBox->setValue(table->m_nTransparent);
    ui->m_hnumberspin->show();
    ui->m_Vnumberspin->show();
    ui->lineEdit_H->setText(table->m_ConstHAddr.sText);
    ui->lineEdit_V->setText(table->m_ConstVAddr.sText);
    for (QWidget *w : {static_cast<QWidget *>(ui->lineEdit_H), static_cast<QWidget *>(ui->check_const_H),
                       static_cast<QWidget *>(ui->btnAddr_const_H), static_cast<QWidget *>(ui->lineEdit_V),
                       static_cast<QWidget *>(ui->check_const_V), static_cast<QWidget *>(ui->btnAddr_const_V)})
        w->hide();
    DrawTable();
    // setChecked does not emit clicked(), so the slot is called by hand to show or hide the border
    // colour widgets. It has no m_bInitDone check and so works during the fill.
    on_m_bordercheck_clicked();
    m_bInitDone = true;
}

bool TableDlg::saveData()
{
    const AddressCheckContext context = g_mainServices ? g_mainServices->addressCheckContext() : AddressCheckContext();
    // Settles one direction's count address. Unchecked, it resets the address to LW0 whatever the
    // field holds. Checked, the field's text must pass the address check; if not, the field gets
    // the focus and the save stops.
    auto countAddress = [&](QCheckBox *check, QLineEdit *edit, bool &flag, PlcAddr &addr) {
        flag = check->isChecked();
        if (!flag) {
            addressDefault(addr);
            return true;
        }
        addr = PlcAddr();
        if (!checkAddressEdit(context, addr, writeAddressLabel(), edit, 1, this)) {
            edit->setFocus();
            return false;
        }
        return true;
    };
    // Both addresses are gathered in locals, and the item is written only after both have passed.
    // A refused column address therefore leaves the row settings untouched too.
    bool constH = false, constV = false;
    PlcAddr hAddr, vAddr;
    if (!countAddress(ui->check_const_H, ui->lineEdit_H, constH, hAddr))
        return false;
    if (!countAddress(ui->check_const_V, ui->lineEdit_V, constV, vAddr))
        return false;
    if (!m_pItem)
        return false;
    QTableItem &t = *m_pItem;
    t.m_nHNumber = qint16(ui->m_hnumberspin->value());
    t.m_nVNumber = qint16(ui->m_Vnumberspin->value());
    t.m_bBorder = ui->m_bordercheck->isChecked();
    t.m_bHLine = ui->m_hcheck->isChecked();
    t.m_bVLine = ui->m_vcheck->isChecked();
    t.m_BackColor = buttonColour(ui->m_backcolorbtn);
    t.m_BorderColor = buttonColour(ui->m_bordercolorbtn);
    t.m_LineColor = buttonColour(ui->m_linecolorbtn);
    t.m_nLineType = qint16(ui->m_linetypecmb->currentIndex());
    t.m_nTransparent = qint16(ui->m_TransparentspBox->value());
    t.m_bConstH = constH;
    t.m_ConstHAddr = hAddr;
    t.m_bConstV = constV;
    t.m_ConstVAddr = vAddr;
    return true;
}

void TableDlg::on_m_hnumberspin_valueChanged(int)
{
    // A new count changes the number of lines, so the table is built anew rather than altered in
    // place.
    if (m_bInitDone)
        rebuild();
}

void TableDlg::on_m_Vnumberspin_valueChanged(int)
{
    if (m_bInitDone)
        rebuild();
}

void TableDlg::on_m_hcheck_clicked(bool)
{
    if (m_bInitDone)
        rebuild();
}

void TableDlg::on_m_vcheck_clicked(bool)
{
    if (m_bInitDone)
        rebuild();
}

void TableDlg::on_m_TransparentspBox_valueChanged(int)
{
    if (m_bInitDone)
        rebuild();
}

void TableDlg::on_m_linetypecmb_currentIndexChanged(int index)
{
    if (!m_bInitDone)
        return;
    // Only the grid lines; the border keeps its own line type.
    for (int i = 1; i < ui->m_hnumberspin->value(); ++i)
        setKey(QStringLiteral("HLine%1.LineType").arg(i), index);
    for (int i = 1; i < ui->m_Vnumberspin->value(); ++i)
        setKey(QStringLiteral("VLine%1.LineType").arg(i), index);
}

void TableDlg::on_m_bordercheck_clicked()
{
    if (!ui->m_bordercheck->isChecked()) {
        ui->m_borderlable->hide();
        ui->m_bordercolorbtn->hide();
        setKey(QStringLiteral("mRect.LineType"), 0);
    } else {
        ui->m_borderlable->show();
        ui->m_bordercolorbtn->show();
        // The line type brings the outline back, and the colour is sent with it because a table
        // drawn without a border was given no outline colour.
        setKey(QStringLiteral("mRect.LineType"), 1);
        setKey(QStringLiteral("mRect.LineColor"), colourText(buttonColour(ui->m_bordercolorbtn)));
    }
}

void TableDlg::pickColour(QPushButton *button, void (TableDlg::*apply)(const QColor &))
{
    QColor chosen;
    // A cancelled colour choice leaves both the button and the table as they were; otherwise the
    // given method updates the two together.
    if (ColorButton::chooseColor(buttonColour(button), &chosen))
        (this->*apply)(chosen);
}

void TableDlg::on_m_backcolorbtn_clicked()
{
    pickColour(ui->m_backcolorbtn, &TableDlg::OnSetBackColor);
}

void TableDlg::on_m_bordercolorbtn_clicked()
{
    pickColour(ui->m_bordercolorbtn, &TableDlg::OnSetBorderColor);
}

void TableDlg::on_m_linecolorbtn_clicked()
{
    pickColour(ui->m_linecolorbtn, &TableDlg::OnSetLineColor);
}

void TableDlg::OnSetBackColor(const QColor &colour)
{
    showColour(ui->m_backcolorbtn, colour);
    setKey(QStringLiteral("mRect.BackColor"), colourText(colour));
    // The alpha is set again after the colour, the same order as in DrawTable.
    setKey(QStringLiteral("mRect.Alpha"), ui->m_TransparentspBox->value());
}

void TableDlg::OnSetBorderColor(const QColor &colour)
{
    showColour(ui->m_bordercolorbtn, colour);
    setKey(QStringLiteral("mRect.LineColor"), colourText(colour));
}

void TableDlg::OnSetLineColor(const QColor &colour)
{
    showColour(ui->m_linecolorbtn, colour);
    // The colour applies to the grid lines alone, and the rebuild reads it back from the button.
    if (m_bInitDone)
        rebuild();
}

void TableDlg::on_check_const_H_clicked()
{
    // Swaps the spin box for the address field and its button. The spin box keeps its value: with
    // 7 rows set, the preview shows 4 while this is on and 7 again when it is off.
    const bool on = ui->check_const_H->isChecked();
    ui->m_hnumberspin->setVisible(!on);
    ui->btnAddr_const_H->setVisible(on);
    ui->lineEdit_H->setVisible(on);
    rebuild();
}

void TableDlg::on_check_const_V_clicked()
{
    const bool on = ui->check_const_V->isChecked();
    ui->m_Vnumberspin->setVisible(!on);
    ui->btnAddr_const_V->setVisible(on);
    ui->lineEdit_V->setVisible(on);
    rebuild();
}

void TableDlg::on_btnAddr_const_H_clicked()
{
    if (!m_pItem)
        return;
    // The dialog works on the item's address, and the field takes over its text only on OK. What
    // counts in the end is the field: saveData checks its text and fills a fresh address from it.
    AddressInputDialog dialog(&m_pItem->m_ConstHAddr, ui->lineEdit_H->text(), 1, this);
    if (dialog.exec() == QDialog::Accepted)
        ui->lineEdit_H->setText(m_pItem->m_ConstHAddr.sText);
}

void TableDlg::on_btnAddr_const_V_clicked()
{
    if (!m_pItem)
        return;
    // As for the rows, but with the column address and its field.
    AddressInputDialog dialog(&m_pItem->m_ConstVAddr, ui->lineEdit_V->text(), 1, this);
    if (dialog.exec() == QDialog::Accepted)
        ui->lineEdit_V->setText(m_pItem->m_ConstVAddr.sText);
}
