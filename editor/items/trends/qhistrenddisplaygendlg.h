#ifndef QHISTRENDDISPLAYGENDLG_H
#define QHISTRENDDISPLAYGENDLG_H

#include <QColor>
#include <QVector>
#include <QWidget>

#include "hischannelpara.h"

namespace Ui {
class QHisTrendDisplayGenDlg;
}
class QDoubleValidator;
class QHistrendAttr;
class QPushButton;

// The general tab of the history trend dialog: the project's first data-log group, how many
// curves the trend draws (at most 8, at most the group's channels) and for each curve its data
// source, line type, colour and display range; and the two fill colours. Every edit of a curve
// goes straight into the record of the channel the current-channel list shows; the host checks
// the ranges and then lets the page write itself into the new item.
class QHisTrendDisplayGenDlg : public QWidget
{
    Q_OBJECT

public:
    explicit QHisTrendDisplayGenDlg(QWidget *parent = nullptr);
    ~QHisTrendDisplayGenDlg() override;

    // Fills the page from the item, or with a new item's settings when it is null. An item
    // asking for more curves than the group now has channels is lowered to that number.
    void initData(QHistrendAttr *item);
    void initDefault();
    void saveData(QHistrendAttr *item);

    // One record per curve; it grows with the curve count and never shrinks while the page is
    // open.
    QVector<HisChannelPara> m_vecChannels;

public slots:
    // The data source list's selection changed to `index` (its text is the source's name).
    void on_CB_DataSource_currentIndexChanged(int index);
    void on_CB_lineStyle_currentIndexChanged(int index);
    void on_LE_Max_editingFinished();
    void on_LE_Min_editingFinished();
    void on_NumberofCurve_currentIndexChanged(int index);
    void on_CB_CurrentValue_currentIndexChanged(int index);
    void on_BGColor_clicked();
    void on_BackColor_clicked();
    void on_PB_showColor_clicked();
    void setBackColor(const QColor &colour);
    void setBGColor(const QColor &colour);
    void setCheckLineColor(const QColor &colour);

private:
    // The record of the channel the current-channel list selects, the list grown to hold it;
    // null when no channel is selected.
    HisChannelPara *selectedChannel();
    void pickColour(QPushButton *button, void (QHisTrendDisplayGenDlg::*setter)(const QColor &));

    Ui::QHisTrendDisplayGenDlg *ui;
    QDoubleValidator *validator = nullptr;
};

#endif
