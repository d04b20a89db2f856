#ifndef QDYNALARMBARGENDLG_H
#define QDYNALARMBARGENDLG_H

#include <QColor>
#include <QStringList>
#include <QWidget>

#include "itemsecurity.h"

class AlarmBar;
class ItemModifier;
class QButtonGroup;
class QGraphicsItem;
class QPushButton;
class Ui_QDynAlarmBarGenDlg;

// The general page of the alarm bar dialog. It owns the working bar the dialog previews:
// every change is applied at once to the bar's named children, and the bar's settings are
// written only by saveData on OK.
class QDynAlarmBarGenDlg : public QWidget
{
    Q_OBJECT

public:
    explicit QDynAlarmBarGenDlg(QWidget *parent = nullptr);
    ~QDynAlarmBarGenDlg() override;

    // Once, with the dialog's preview copy of the edited bar, or none for a new bar.
    void initData(AlarmBar *bar);
    // The controls into the page's members and these, with the permission record, into the
    // working bar.
    void saveData(const ItemSecurity &security);

    // The working bar; the dialog's preview scene owns it once it was added there.
    QGraphicsItem *m_pItem = nullptr;
    Ui_QDynAlarmBarGenDlg *ui;
    QButtonGroup *m_directionGroup = nullptr;
    QButtonGroup *m_orderGroup = nullptr;
    ItemModifier *m_pModifier = nullptr;
    bool m_bInit = false;

    int m_nReserved1 = 0;
    QColor m_frameColor;
    QColor m_backColor;
    QColor m_foreColor;
    QColor m_textColor;
    int m_nPattern = 0;
    int m_nFontSize = 0;
    bool m_bAllGroups = false;
    int m_nReserved2 = 0;
    int m_nReserved3 = 0;
    int m_nSpeed = 0;
    int m_nDirection = 0;
    int m_nOrder = 0;
    QStringList m_groups;
    bool m_bAllGroupsEdit = false;
    QStringList m_groupsEdit;
    // A shape was picked from the shape library: the working bar has its look.
    bool m_bShapePicked = false;

public slots:
    // No control of the form is named for these two: the connection by name finds no signal
    // for them and says so on the console.
    void on_btn_groupset_clicked();
    // Gives the bar the look of a shape picked from the shape library.
    void on_Shape_clicked();
    void on_Text_Color_clicked();
    void on_BG_Color_clicked();
    void on_FG_Color_clicked();
    void on_Frame_Color_clicked();
    void on_FontSize_currentIndexChanged(int index);
    void on_Pattern_currentIndexChanged(int index);
    void setFrameColor(const QColor &color);
    void setFGColor(const QColor &color);
    void setBGColor(const QColor &color);
    void setTextColor(const QColor &color);

private:
    void setWorkingItem(QGraphicsItem *item);
    void setColorOf(QPushButton *button, const char *key, const QColor &color);
    void pickFor(QPushButton *button, void (QDynAlarmBarGenDlg::*apply)(const QColor &));
};

#endif
