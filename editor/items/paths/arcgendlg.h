#ifndef ARCGENDLG_H
#define ARCGENDLG_H

#include "filledpathpage.h"

class QArcBasicItem;
class QArcItem;
class Ui_ArcGenDlg;

// The general page of the sector: the filled-shape settings; its angles are left alone.
class ArcGenDlg : public FilledPathPage
{
    Q_OBJECT
public:
    explicit ArcGenDlg(QWidget *parent);
    ~ArcGenDlg() override;

    void initData(QGraphicsItem *item);
    void initDefault();

    Ui_ArcGenDlg *ui;
    QArcBasicItem *m_pBasicItem = nullptr;
    QArcItem *m_pArcItem = nullptr;

public slots:
    void DrawArc();

protected:
    FilledPathItem *target() const override;
};

#endif
