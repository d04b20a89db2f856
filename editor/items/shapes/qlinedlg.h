#ifndef QLINEDLG_H
#define QLINEDLG_H

#include <QColor>
#include <QDialog>

class QDialogButtonBox;
class QFoldLineItem;
class QFreeLineItem;
class QGraphicsItem;
class QGraphicsScene;
class QLineCircleItem;
class QLineItem;
class QVBoxLayout;

namespace Ui {
class QLineDlg;
}

// The property dialog of the line shapes (straight, fold, free-hand and curve lines, plain or
// with a security record): line type, width, colour, alpha, end mark and end cap, with a live
// preview. It edits the copy it is given; OK applies every control once more, the alpha after
// the colour, and the caller puts the copy in place.
class QLineDlg : public QDialog
{
    Q_OBJECT
public:
    QLineDlg(QGraphicsItem *item, QWidget *parent);
    ~QLineDlg() override;

    void initData(QGraphicsItem *item);

    Ui::QLineDlg *ui;

public slots:
    void DrawLines();
    void DrawFoldLines();
    void DrawFreeLines();
    void DrawLineCircles();
    void DrawLines_Addmark();
    void DrawFoldLines_Addmark();
    void DrawFreeLines_Addmark();
    void DrawLineCircles_Addmark();
    void on_Line_Type_currentIndexChanged(int index);
    void on_Line_Width_currentIndexChanged(int index);
    void on_Alpha_valueChanged(int value);
    void on_End_Arrow_currentIndexChanged(int index);
    void on_End_Cap_currentIndexChanged(int index);
    void setCurrentLineColor(const QColor &c);
    void on_Line_Color_clicked();
    void loadHelp();
    void confyButton();

private:
    template <class F>
    bool withShape(F f);
    void preview();
    // Whether the dialog edits a line of its kinds; a foreign item takes no change or choice.
    bool editsShape() const { return m_pLine || m_pFoldLine || m_pFreeLine || m_pLineCircle; }

    QGraphicsItem *m_pItem = nullptr;
    QLineItem *m_pLine = nullptr;
    QFoldLineItem *m_pFoldLine = nullptr;
    QFreeLineItem *m_pFreeLine = nullptr;
    QLineCircleItem *m_pLineCircle = nullptr;
    QGraphicsItem *m_pPreviewItem = nullptr;
    QGraphicsScene *m_pScene = nullptr;
    QDialogButtonBox *m_pButtonBox = nullptr;
    QVBoxLayout *m_pLayout = nullptr;
    bool m_bInitDone = false;
};

#endif
