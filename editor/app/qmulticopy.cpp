#include "qmulticopy.h"

#include "addresscompiler.h"
#include "editorpanes.h"
#include "itemcloner.h"
#include "itemtypeid.h"
#include "mainwindowservices.h"
#include "multicopycommand.h"
#include "projectrecords.h"
#include "qvisableitem.h"
#include "sysparameter.h"
#include "tvndrawscene.h"
#include "ui_qmulticopy.h"

#include <QButtonGroup>
#include <QUndoStack>

namespace {

// A copy of the template placed so that it covers the template's place moved by offset, however
// the copy carries the template's position.
QGraphicsItem *placeCopy(TvnDrawScene *scene, QGraphicsItem *templ, const QPointF &offset)
{
    QGraphicsItem *copy = nullptr;
    ItemCloner().cloneItem(copy, templ);
    if (!copy)
        return nullptr;
    scene->addItemEx(copy, -1);
    const QPointF target = templ->sceneBoundingRect().topLeft() + offset;
    const QPointF shift = target - copy->sceneBoundingRect().topLeft();
    copy->moveBy(shift.x(), shift.y());
    copy->setFlag(QGraphicsItem::ItemIsMovable, true);
    copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
    return copy;
}

} // namespace

QMultiCopy::QMultiCopy(QWidget *parent) : QDialog(parent), ui(new Ui_QMultiCopy)
{
    ui->setupUi(this);
    showAddressWidgets(false);
    m_direction = new QButtonGroup(this);
    m_direction->addButton(ui->Increse_Right, 1);
    m_direction->addButton(ui->Increse_Down, 2);
    setWindowTitle(tr("多重复制"));
}

QMultiCopy::~QMultiCopy()
{
    delete ui;
}

void QMultiCopy::showAddressWidgets(bool shown)
{
    ui->Increse_Interval->setVisible(shown);
    ui->label_5->setVisible(shown);
    ui->Increse_Right->setVisible(shown);
    ui->Increse_Down->setVisible(shown);
}

void QMultiCopy::on_if_Increse_Address_clicked(bool checked)
{
    showAddressWidgets(checked);
}

void QMultiCopy::on_cancel_clicked()
{
    reject();
}

QList<QGraphicsItem *> QMultiCopy::copyIntoGrid(TvnDrawScene *scene, QGraphicsItem *source, int columns,
                                                int columnGap, int rows, int rowGap, int direction)
{
    QList<QGraphicsItem *> copies;
    if (!scene || !source)
        return copies;
    const QRectF own = source->boundingRect();
    const QPointF stepX(columnGap + int(own.width()), 0);
    const QPointF stepY(0, rowGap + int(own.height()));
    const qreal width = scene->sceneRect().width();
    const qreal height = scene->sceneRect().height();
    // Whether a rectangle moved by offset stays within the screen on the side it moves toward;
    // touching the edge is allowed. The other side is not looked at: an item that already
    // hangs over it is still copied along.
    auto fits = [&](const QRectF &r, const QPointF &offset, bool horizontal) {
        return horizontal ? r.right() + offset.x() <= width : r.bottom() + offset.y() <= height;
    };

    const bool rowsFirst = direction != 2;
    const QPointF along = rowsFirst ? stepX : stepY;    // from one copy of a line to the next
    const QPointF across = rowsFirst ? stepY : stepX;   // from one line to the next
    const int alongCount = rowsFirst ? columns : rows;  // items of a line, its template counted
    const int lineCount = rowsFirst ? rows : columns;

    QGraphicsItem *templ = source;
    for (int line = 0; line < lineCount && templ; ++line) {
        const QRectF extent = templ->sceneBoundingRect();
        for (int k = 1; k < alongCount; ++k) {
            const QPointF offset = along * k;
            if (!fits(extent, offset, rowsFirst))
                break;
            if (QGraphicsItem *copy = placeCopy(scene, templ, offset))
                copies.append(copy);
        }
        if (line == lineCount - 1)
            break;
        const QPointF offset = across * (line + 1);
        if (!fits(source->sceneBoundingRect(), offset, !rowsFirst))
            break;
        templ = placeCopy(scene, source, offset);
        if (templ)
            copies.append(templ);
    }
    return copies;
}

void QMultiCopy::increaseAddresses(QGraphicsItem *source, const QList<QGraphicsItem *> &copies, int step)
{
    auto *item = source && source->type() == ItemGroupType ? dynamic_cast<QVisableItem *>(source) : nullptr;
    if (!item || copies.isEmpty())
        return;
    // The addresses an item's family names as its own (what it reads and writes); the
    // permission addresses of its security stay shared by the copies.
    const QList<PlcAddr> addrs = item->getAddrs();
    if (addrs.isEmpty())
        return;
    const SysParameter *param = g_projectRecords ? g_projectRecords->sysParam() : nullptr;
    const QVector<LinkInfo> links = param ? param->links : QVector<LinkInfo>();
    QVector<QVector<PlcAddr>> sequences;
    for (const PlcAddr &addr : addrs)
        sequences.append(sequentialPlcAddrs(links, addr, step, int(copies.size())));
    for (int i = 0; i < copies.size(); ++i) {
        auto *copy = copies.at(i)->type() == ItemGroupType ? dynamic_cast<QVisableItem *>(copies.at(i)) : nullptr;
        if (!copy)
            continue;
        QList<PlcAddr> following;
        for (const QVector<PlcAddr> &sequence : std::as_const(sequences))
            following.append(sequence.at(i));
        copy->setAddrs(following);
    }
}

void QMultiCopy::on_OK_clicked()
{
    TvnDrawScene *scene = g_projectRecords ? g_projectRecords->currentDrawScene() : nullptr;
    const QList<QGraphicsItem *> selected = scene ? scene->selectedItems() : QList<QGraphicsItem *>();
    if (selected.size() != 1) {
        accept();
        return;
    }
    QGraphicsItem *source = selected.first();
    const QList<QGraphicsItem *> copies = copyIntoGrid(scene, source, ui->Column->value(), ui->Column_Interval->value(),
                                                       ui->Row->value(), ui->Row_Interval->value(),
                                                       m_direction->checkedId());
    if (ui->if_Increse_Address->isChecked())
        increaseAddresses(source, copies, ui->Increse_Interval->value());
    if (QUndoStack *undo = g_editorPanes ? g_editorPanes->undoStack() : nullptr)
        undo->push(new multiCopyCommand(scene, copies, true));
    if (g_mainServices)
        g_mainServices->PreviewWindow();
    accept();
}
