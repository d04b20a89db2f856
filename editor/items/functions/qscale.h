#ifndef QSCALE_H
#define QSCALE_H

#include <QDialog>

#include "scaleitem.h"

class QGraphicsScene;
class QSimpleTextItem;
class ScalesDlg;

namespace Ui {
class qScale;
}

// The scale's property dialog: its settings page and a preview. Every drawing builds a new
// scale item in the preview; the one built last, carrying the page's record, is the result
// the main window copies when the dialog is accepted. The edited item is never changed.
class qScale : public QDialog
{
    Q_OBJECT

public:
    explicit qScale(QGraphicsItem *item, QWidget *parent = nullptr);
    ~qScale() override;

    // The text of main tick i's label with the page's range, decimals and text direction.
    QString labelText(int i);
    QSimpleTextItem *styleLabel(QSimpleTextItem *label, int i, double x, double y, const QString &text);
    int textWidth(const QString &text, QSimpleTextItem *label);

    ScalesDlg *m_pScalePage;
    ScaleInfo m_ScaleInfo;
    CalibrationItem *m_pScaleItem = nullptr;

public slots:
    void onDrawScales();
    void on_help_clicked();
    void on_cancel_clicked();
    bool on_accept_clicked();

private:
    int fontPixelSize() const;

    Ui::qScale *ui;
    QGraphicsScene *m_pScene;
};

#endif
