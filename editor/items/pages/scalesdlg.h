#ifndef SCALESDLG_H
#define SCALESDLG_H

#include <QColor>
#include <QWidget>

class QButtonGroup;
class QLineEdit;
class CalibrationItem;
struct ScaleInfo;

namespace Ui {
class ScalesDlg;
}

// The settings page of a scale: position, divisions, the values it writes and its colours.
// Its owner draws the scale from the page's widgets whenever the page signals DrawScales.
class ScalesDlg : public QWidget
{
    Q_OBJECT

public:
    explicit ScalesDlg(QWidget *parent = nullptr);
    ~ScalesDlg() override;

    void initDefault();
    void initData(CalibrationItem *item);
    void saveData(ScaleInfo *info);

    // The position id (1 left, 2 right, 3 up, 4 down), -1 when none is chosen.
    int direction() const;
    QColor lineColor() const;
    QColor textColor() const;
    int mainCount() const;
    int subCount() const;
    bool showsText() const;
    int fontPixelSize() const;
    int fontIndex() const;
    int textDirection() const;
    int decimals() const;
    QString minText() const;
    QString maxText() const;
    QLineEdit *minEdit() const;

    Ui::ScalesDlg *ui;
    bool m_bInit = false;
    QButtonGroup *m_directionGroup;

signals:
    void DrawScales();

public slots:
    void OnScaleDirectionChange(int id);
    void OnSetTextColor(const QColor &color);
    void OnSetLineColor(const QColor &color);

private slots:
    void on_m_showtextcheck_clicked();
    void on_m_showtextcheck_clicked(bool checked);
    void on_m_pointnumcmb_currentIndexChanged(int);
    void on_m_pointnumcmb_highlighted(int);
    void on_m_fontsizecmb_currentIndexChanged(int);
    void on_m_textdirectioncmb_currentIndexChanged(int);
    void on_m_maxedit_textChanged(const QString &);
    void on_m_minedit_textChanged(const QString &);
    void on_m_mainspin_valueChanged(int);
    void on_m_subspin_valueChanged(int);
    void on_m_textcolorbtn_clicked();
    void on_m_linecolorbtn_clicked();

private:
    void changed();
    void fillTextDirections(const char *first, const char *second, const char *firstEnglish,
                            const char *secondEnglish);
};

#endif
