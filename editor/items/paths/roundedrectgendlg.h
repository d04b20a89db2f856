#ifndef ROUNDEDRECTGENDLG_H
#define ROUNDEDRECTGENDLG_H

#include "filledpathpage.h"

class QRoundedRect;
class QRoundedRectBasic;
class Ui_RoundedRectGenDlg;

// The general page of the rounded rectangle: the filled-shape settings and the two corner
// radii (whole numbers 0..99 in the boxes).
class RoundedRectGenDlg : public FilledPathPage
{
    Q_OBJECT
public:
    explicit RoundedRectGenDlg(QWidget *parent);
    ~RoundedRectGenDlg() override;

    void initData(QGraphicsItem *item);
    void initDefault();

    Ui_RoundedRectGenDlg *ui;
    QRoundedRectBasic *m_pBasicItem = nullptr;
    QRoundedRect *m_pRoundedRect = nullptr;

public slots:
    void on_m_YR_valueChanged(int value);
    void on_m_XR_valueChanged(int value);
    void DrawRoundedRect();

protected:
    FilledPathItem *target() const override;
};

#endif
