#ifndef SCATTERWIDGET_H
#define SCATTERWIDGET_H

#include <QPointF>
#include <QVector>
#include <QWidget>

#include "animationitem.h"
#include "plcaddr.h"

namespace Ui {
class ScatterWidget;
}

// Per trajectory point: its number and its preset value.
struct TrackPreset {
    qint16 nPoint = 0;
    qint16 nValue = 0;
};

// The trajectory point page of the animation item: shows the item's points and edits the
// movement settings (switch condition, control address, interval, initial point, mode and a
// preset value per point). It keeps what it edits in its own members and widgets; a host that
// shows it fills it with initFromItem and calls checkMoveAddr before accepting.
class ScatterWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ScatterWidget(QWidget *parent = nullptr);
    ~ScatterWidget() override;

    void initFromItem(AnimationItem *item);
    bool checkMoveAddr();
    void fillStartPoints(int n);
    void rebuildTrackPoints(AnimationItem *item);

    QVector<TrackPoint> m_trackPoints;
    Ui::ScatterWidget *ui;
    PlcAddr m_moveCtrlAddr;
    QVector<TrackPreset> m_presetPairs;
    QVector<int> m_presetValues;

signals:
    void onResetpoint(int index, QPointF pos);

public slots:
    void on_m_MoveCondtionCmBox_currentIndexChanged(int index);
    void on_m_MoveCtrlAddressEntryBtn_clicked();
    void on_m_TrackspBox_valueChanged(int value);
    void on_btn_customValue_clicked();

private:
    void showPoint(int index);
};

#endif
