#ifndef FILLEDPATHPAGE_H
#define FILLEDPATHPAGE_H

#include <QColor>
#include <QWidget>

class FilledPathItem;
class QComboBox;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QPushButton;
class QSpinBox;

// The general page of the filled path shapes (rounded rectangle, sector): it edits a copy of
// the shape live, shown in a 100 x 100 preview, and the dialog hands that copy to its caller.
// Filling the page from the copy changes it only where a box cannot show its value: the line
// type and transparency boxes act at once, the pattern and line width lists wait.
class FilledPathPage : public QWidget
{
    Q_OBJECT
public:
    explicit FilledPathPage(QWidget *parent) : QWidget(parent) {}
    ~FilledPathPage() override;

    void setItemType(int type) { m_nItemType = type; }
    // Every change already sits in the copy.
    void saveData() {}

    // The edited copy, owned by the page: the caller takes its own copy of it on OK; null
    // without an item. The preview shows a copy of it stretched to 100 x 100, so that the
    // shape keeps its own size.
    QGraphicsItem *m_pPreviewItem = nullptr;
    QGraphicsScene *m_pScene = nullptr;
    // False while the page fills itself: the pattern and line width slots do nothing then.
    bool m_bInit = false;
    int m_nItemType = 0;

public slots:
    void on_m_FrontColorBtn_clicked();
    void on_m_BackColorBtn_clicked();
    void on_m_LineColorBtn_clicked();
    void SetLineColor(const QColor &c);
    void SetBackColor(const QColor &c);
    void SetFrontColor(const QColor &c);
    void on_m_Pattern_currentIndexChanged(int index);
    void on_m_LineWidth_currentIndexChanged(int index);
    void on_m_LineType_currentIndexChanged(int index);
    void on_m_Alpha_valueChanged(int value);

protected:
    struct Widgets {
        QPushButton *line, *back, *front;
        QComboBox *pattern, *lineType, *lineWidth;
        QSpinBox *alpha;
        QGraphicsView *view;
    };
    // The lists, the widths and the preview scene, once the form is set up.
    void setUpPage(const Widgets &widgets);
    // The copy being edited; null without one.
    virtual FilledPathItem *target() const = 0;
    // The widgets take the copy's values; the copy becomes the edited one.
    void fillFrom(FilledPathItem *copy);
    // Shows the edited copy again after a change.
    void redraw();
    // Without an item: the given swatch colours and, when `selectEntries`, line type entry 1
    // and width entry 0; otherwise the lists stay as the form made them.
    void fillDefaults(const QColor &line, const QColor &back, const QColor &front, bool selectEntries);

    Widgets m_w {};
};

#endif
