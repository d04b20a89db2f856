#ifndef QHISRECORDDISPLAYGENDLG_H
#define QHISRECORDDISPLAYGENDLG_H

#include <QVector>
#include <QWidget>

#include "hisdataitem.h"

class Ui_QHisRecordDisplayGenDlg;

// The first page of the history data display dialog: the title row's colours, font and size,
// the grid lines, the fill, frame and text colours, the row count, the time and date columns
// and their titles in every project language. It works on its own copy of the titles until
// saveData writes everything into an item.
class QHisRecordDisplayGenDlg : public QWidget
{
    Q_OBJECT

public:
    explicit QHisRecordDisplayGenDlg(QWidget *parent = nullptr);
    ~QHisRecordDisplayGenDlg() override;

    // Fills the page from the edited item (null: a new display's defaults). The item's title
    // list is fitted to the project's languages here, and a language it no longer has gives
    // way to the first.
    void initData(QHistoryDataShowAttr *item);
    void saveData(QHistoryDataShowAttr *item);

    Ui_QHisRecordDisplayGenDlg *ui;
    bool m_bInit = false;
    QVector<HisDataTitleEntry> m_titleParas;

signals:
    void sendCurLan(int language);

public slots:
    void getCurLan(int language);
    void on_lanCombox_currentIndexChanged(int index);
    void on_m_timeedit_textChanged(const QString &text);
    void on_m_dateedit_textChanged(const QString &text);
    void on_m_tfontsizecmb_currentIndexChanged(int index);
    void on_BG_Color_clicked();
    void on_Text_Color_clicked();
    void on_m_linecolorbtn_clicked();
    void on_FG_Color_clicked();
    void on_Frame_Color_clicked();
    void on_m_fontcolorbtn_clicked();
    void setBGColor(const QColor &color);
    void setTextColor(const QColor &color);
    void setLineColor(const QColor &color);
    void setFGColor(const QColor &color);
    void setFrameColor(const QColor &color);
    void setFontColor(const QColor &color);

private:
    void initDefault();
    void fitTitleParas(int oldCount, int newCount, QHistoryDataShowAttr *item);
    HisDataTitleEntry *currentTitles();
};

// What both history data pages do with the project's languages: one entry per language name
// in the box (one unnamed entry for a project without names), and the count of languages.
int fillHisDataLanguages(class QComboBox *box);

#endif
