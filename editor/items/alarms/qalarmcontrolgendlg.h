#ifndef QALARMCONTROLGENDLG_H
#define QALARMCONTROLGENDLG_H

#include <QWidget>

#include "alarmtableattr.h"

class QGraphicsItem;
class QPushButton;
class Ui_QAlarmControlGenDlg;

// The general page of the alarm display and history alarm display dialog: colours, rows,
// the time and date columns, and per project language the font and the three column titles.
// It edits its own copy of the settings; saveData writes the controls into that copy.
class QAlarmControlGenDlg : public QWidget
{
    Q_OBJECT

public:
    explicit QAlarmControlGenDlg(QWidget *parent = nullptr);
    ~QAlarmControlGenDlg() override;

    // The edited item's settings, or the defaults of a new display for none.
    void initData(QGraphicsItem *item);
    void initDefault();
    void saveData();

    bool m_bInit = false;
    Ui_QAlarmControlGenDlg *ui;
    AlarmTableAttr m_attr;
    QVector<AlarmTitleEntry> m_titles;
    bool m_bAllGroups = true;
    QList<QString> m_groups;

    // No control of the form is named for these, so they are plain members: connecting by
    // name would only complain about them.
    void on_btn_groupset_clicked();
    void on_m_linecolorbtn_clicked();
    void on_m_cleartime_textChanged(const QString &text);
    void on_m_cleardate_textChanged(const QString &text);

public slots:
    void on_fontSize_currentIndexChanged(int index);
    void on_m_fontcolorbtn_clicked();
    void on_m_ttextcolorbtn_clicked();
    void on_m_tbackcolorbtn_clicked();
    void on_m_fframcolorbtn_clicked();
    void on_m_fbackcolorbtn_clicked();
    void on_fontCombox_currentIndexChanged(int index);
    void on_m_msgedit_textChanged(const QString &text);
    void on_m_dateedit_textChanged(const QString &text);
    void on_m_timeedit_textChanged(const QString &text);
    void on_lanCombox_currentIndexChanged(int index);
    void on_m_datecheck_clicked();
    void on_m_timecheck_clicked();
    void setfbackcolorbtnColor(const QColor &color);
    void setfframcolorbtnColor(const QColor &color);
    void setlinecolorbtnColor(const QColor &color);
    void settbackcolorbtnColor(const QColor &color);
    void setttextcolorbtnColor(const QColor &color);
    void setfontcolorbtnColor(const QColor &color);

private:
    // The entry of the language the page shows; null while the project has none.
    AlarmTitleEntry *currentEntry();
    void pickSwatch(QPushButton *button);
};

#endif
