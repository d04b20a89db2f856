#ifndef QRECTDLG_H
#define QRECTDLG_H

#include <QColor>
#include <QDialog>

class QDialogButtonBox;
class QElipseItem;
class QGraphicsItem;
class QGraphicsScene;
class QPolygonItem;
class QRectItem;
class QVBoxLayout;

namespace Ui {
class QRectDlg;
}

// The property dialog of the filled shapes (rectangle, ellipse, polygon, plain or with a
// security record). It edits the copy it is given: every change lands on it at once and shows
// in the preview, and OK applies every control once more, the alpha last so that it ends on
// the opaque swatch colours. The caller puts the copy in place when the dialog is accepted.
class QRectDlg : public QDialog
{
    Q_OBJECT
public:
    QRectDlg(QGraphicsItem *item, QWidget *parent);
    ~QRectDlg() override;

    void initData(QGraphicsItem *item);

    Ui::QRectDlg *ui;

public slots:
    void DrawRect();
    void DrawElipse();
    void DrawPolygon();
    void DrawRect_Addmark();
    void DrawElipse_Addmark();
    void DrawPolygon_Addmark();
    void on_Line_Type_currentIndexChanged(int index);
    void on_Line_Width_currentIndexChanged(int index);
    void on_Pattern_currentIndexChanged(int index);
    void on_Alpha_valueChanged(int value);
    void setCurrentLineColor(const QColor &c);
    void setCurrentBKColor(const QColor &c);
    void setCurrentFrontColor(const QColor &c);
    void on_Line_Color_clicked();
    void on_Back_Color_clicked();
    void on_Fore_Color_clicked();
    void loadHelp();
    void confyButton();

private:
    // Runs f on the shape seen as its class; false for a shape outside the dialog's kinds.
    template <class F>
    bool withShape(F f);
    void preview();
    // Whether the dialog edits a shape of its kinds; a foreign item takes no change or choice.
    bool editsShape() const { return m_pRect || m_pElipse || m_pPolygon; }

    QGraphicsItem *m_pItem = nullptr;
    QRectItem *m_pRect = nullptr;
    QElipseItem *m_pElipse = nullptr;
    QPolygonItem *m_pPolygon = nullptr;
    QGraphicsItem *m_pPreviewItem = nullptr;
    QGraphicsScene *m_pScene = nullptr;
    QDialogButtonBox *m_pButtonBox = nullptr;
    QVBoxLayout *m_pLayout = nullptr;
    bool m_bInitDone = false;
};

#endif
