// The trajectory point page of the animation item.
#include "scatterwidget.h"

#include <QMessageBox>

#include "addresschecks.h"
#include "addressinputdialog.h"
#include "mainwindowservices.h"
#include "qmultistategenelcunstomdlg.h"
#include "ui_scatterwidget.h"

ScatterWidget::ScatterWidget(QWidget *parent) : QWidget(parent), ui(new Ui::ScatterWidget)
{
    // setupUi also connects the slots named after a widget and its signal, so renaming either the
    // widget or the slot here silently cuts the link.
    ui->setupUi(this);
    ui->m_MoveAddrlineEdit->setText(QStringLiteral("LW0"));
}

ScatterWidget::~ScatterWidget()
{
    delete ui;
}

// Index 0 moves by time and enables the mode, interval and start point fields; index 1 moves by
// address and enables the address fields and the preset value button instead. Another index, such
// as the -1 of an emptied combo box, changes nothing.
void ScatterWidget::on_m_MoveCondtionCmBox_currentIndexChanged(int index)
{
    if (index != 0 && index != 1)
        return;
    const bool byTime = index == 0;
    for (QWidget *w : {static_cast<QWidget *>(ui->m_moveTypelabel), static_cast<QWidget *>(ui->m_moveTypecmBox),
                       static_cast<QWidget *>(ui->m_Movelabel), static_cast<QWidget *>(ui->m_MoveTimelabel),
                       static_cast<QWidget *>(ui->m_MoveTimeSpBox), static_cast<QWidget *>(ui->m_Startlabel),
                       static_cast<QWidget *>(ui->m_StartCmBox)})
        w->setEnabled(byTime);
    for (QWidget *w : {static_cast<QWidget *>(ui->m_MoveAddrlabel), static_cast<QWidget *>(ui->m_MoveAddrlineEdit),
                       static_cast<QWidget *>(ui->m_MoveCtrlAddressEntryBtn)})
        w->setEnabled(!byTime);
    ui->btn_customValue->setEnabled(!byTime);
}

// Refills the list from scratch, so n = 3 offers 0, 1 and 2. For an item without points
// initFromItem passes 1, which keeps 0 selectable.
void ScatterWidget::fillStartPoints(int n)
{
    ui->m_StartCmBox->clear();
    for (int i = 0; i < n; ++i)
        ui->m_StartCmBox->addItem(QString::number(i));
}

// Fills the point fields for one item, or resets them when item is null. The points of
// getTrackPoints size the presets and the start list; rebuildTrackPoints then reads the points
// again from the markers, and that result is what m_trackPoints keeps.
void ScatterWidget::initFromItem(AnimationItem *item)
{
    if (!item) {
        on_m_MoveCondtionCmBox_currentIndexChanged(0);
        m_trackPoints.clear();
        ui->m_LocusTotallineEdit->setText(QStringLiteral("0"));
        ui->m_TrackspBox->setRange(0, 0);
        fillStartPoints(1);
        return;
    }
    item->getTrackPoints(m_trackPoints);
    const int n = m_trackPoints.size();
    // Presets already held win over defaults. With none, each point gets its own number, so three
    // points start as 0, 1 and 2.
    if (m_presetPairs.isEmpty()) {
        m_presetValues.resize(n);
        m_presetPairs.resize(n);
        for (int i = 0; i < n; ++i) {
            m_presetValues[i] = i;
            m_presetPairs[i] = TrackPreset{qint16(i), qint16(i)};
        }
    } else {
        m_presetValues.resize(m_presetPairs.size());
        for (int i = 0; i < m_presetPairs.size(); ++i)
            m_presetValues[i] = m_presetPairs.at(i).nValue;
    }
    if (n >= 1) {
        ui->m_TrackspBox->setRange(0, n - 1);
        ui->m_LocusTotallineEdit->setText(QString::number(n));
        fillStartPoints(n);
    } else {
        ui->m_TrackspBox->setRange(0, 0);
        ui->m_LocusTotallineEdit->setText(QStringLiteral("0"));
        fillStartPoints(1);
        // Presets are dropped with the last point, so a later call that finds points starts from
        // the default numbers again.
        m_presetPairs.clear();
    }
    rebuildTrackPoints(item);
}

void ScatterWidget::rebuildTrackPoints(AnimationItem *item)
{
    if (!item)
        return;
    m_trackPoints.clear();
    const QList<QGraphicsItem *> markers = AnimationItem::pointMarkers(item);
    for (QGraphicsItem *marker : markers)
        m_trackPoints.append(AnimationItem::markerPoint(marker));
    // An item without markers has no first point to show: the range stays 0..0 and the
    // coordinate fields are emptied.
    ui->m_TrackspBox->setRange(0, qMax(0, int(m_trackPoints.size()) - 1));
    for (int i = 0; i < m_trackPoints.size(); ++i)
        m_trackPoints[i].nIndex = qint16(i);
    // setValue emits valueChanged only when the value differs, so the page does not rely on it:
    // the signal is blocked and the first point is shown directly below.
    const QSignalBlocker blocker(ui->m_TrackspBox);
    ui->m_TrackspBox->setValue(0);
    if (m_trackPoints.isEmpty()) {
        ui->m_xTracklineEdit->clear();
        ui->m_yTracklineEdit->clear();
    } else {
        showPoint(0);
    }
}

void ScatterWidget::showPoint(int index)
{
    ui->m_xTracklineEdit->setText(QString::number(m_trackPoints.at(index).nX));
    ui->m_yTracklineEdit->setText(QString::number(m_trackPoints.at(index).nY));
}

void ScatterWidget::on_m_TrackspBox_valueChanged(int value)
{
    if (value >= 0 && value < m_trackPoints.size())
        showPoint(value);
}

void ScatterWidget::on_m_MoveCtrlAddressEntryBtn_clicked()
{
    AddressInputDialog dialog(&m_moveCtrlAddr, ui->m_MoveAddrlineEdit->text(), 1, this);
    if (dialog.exec() == QDialog::Accepted)
        ui->m_MoveAddrlineEdit->setText(m_moveCtrlAddr.sText);
}

void ScatterWidget::on_btn_customValue_clicked()
{
    if (m_trackPoints.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Pelrin HMI"), tr("轨迹点个数为0"), QMessageBox::NoButton,
                        this);
        box.addButton(tr("确定"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    auto *table = new QMultiStateGenelCunstomDlg(this);
    // The dialog's values reach m_presetValues, and through it the pairs, only on acceptance. The
    // copy into the pairs narrows each value to 16 bits and stops at the shorter list.
    table->setIntValues(m_presetValues, false);
    if (table->exec() == QDialog::Accepted) {
        m_presetValues = table->m_vValues;
        for (int i = 0; i < m_presetValues.size() && i < m_presetPairs.size(); ++i)
            m_presetPairs[i].nValue = qint16(m_presetValues.at(i));
    }
    // The page is the dialog's parent, so without this each opening would keep a dialog alive
    // until the page itself goes.
    delete table;
}

// The address matters only under condition index 1, so another index passes unchecked. After a
// failed check the focus goes to the address field and the caller gets false.
bool ScatterWidget::checkMoveAddr()
{
    if (ui->m_MoveCondtionCmBox->currentIndex() != 1)
        return true;
    const AddressCheckContext context = g_mainServices ? g_mainServices->addressCheckContext() : AddressCheckContext();
    if (checkAddressEdit(context, m_moveCtrlAddr, tr("移动控制地址"), ui->m_MoveAddrlineEdit, 1, this))
        return true;
    ui->m_MoveAddrlineEdit->setFocus();
    return false;
}
