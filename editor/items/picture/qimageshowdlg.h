#ifndef QIMAGESHOWDLG_H
#define QIMAGESHOWDLG_H

#include <QDialog>
#include <functional>
#include <memory>
#include <QModelIndex>
#include <QVector>

#include "imageitem.h"
#include "openeditem.h"
#include "plcaddr.h"

class QGraphicsItem;
class QGraphicsScene;
class SecurityWidget;
class Ui_QImageShowDlg;

// The picture display's property dialog. It never changes the edited item: it reads a copy,
// and every preview or picture choice builds a fresh picture display that becomes the result
// (m_pNewItem), which the dialog owns until it goes.
class QImageShowDlg : public QDialog
{
    Q_OBJECT

public:
    QImageShowDlg(QGraphicsItem *item, QWidget *parent = nullptr);
    ~QImageShowDlg() override;

    ImageItem *m_pNewItem = nullptr;
    Ui_QImageShowDlg *ui;
    SecurityWidget *m_pSecurityWidget = nullptr;
    QGraphicsScene *m_pScene = nullptr;
    QVector<StatePicture> m_states;
    PlcAddr m_wordAddr;
    PlcAddr m_bitAddr;
    QString m_sBitAddrText;
    QString m_sWordAddrText;
    bool m_bInited = false;

    // The file chooser and the library picker, replaceable by tests: both give the chosen
    // paths, none when nothing was chosen.
    std::function<QStringList(QWidget *parent, const QString &title, const QString &start, const QString &filter)> chooseFiles;
    std::function<QString(QWidget *parent, const QString &currentPicture)> chooseLibraryPicture;

public slots:
    void confyButton();
    void loadHelp();
    void on_m_SingleradioBtn_clicked(bool flag);
    void on_m_MutilradioBtn_clicked(bool flag);
    void on_m_TimeradioBtn_clicked();
    void on_m_BitradioBtn_clicked(bool flag);
    void on_m_FixedradioBtn_clicked(bool flag);
    void on_groupBox_3_clicked();
    void on_m_StatuspBox_valueChanged(int value);
    void on_m_MonitorAddress_editingFinished();
    void on_Monitor_Address_EntryBtn_clicked();
    void on_m_SelectPicpushBtn_clicked();
    void on_m_SelectLibpushBtn_clicked();
    void on_m_deletepicbtn_clicked();
    void on_m_tableWidget_clicked(const QModelIndex &index);

private:
    void initData(ImageItem *item);
    void showStatePicture(int state);
    void selectPicture(int source);
    void selectLibraryPicture();
    void showStateName(int row);
    void setStateCount(int count);
    bool saveSettings(ImageShowPara &para);
    static QString fileNameOf(const QString &path);
    // The condition operations: 0 time, 1 bit, 2 value.
    void applyCondition(int condition);
    void showLowestPicture();
    void setNewItem(ImageItem *item);
    QPointF newItemCorner() const;
    int currentState() const;
    bool isStatic() const;
    // Whether the pictures of the item the dialog was opened on are still the ones the states
    // name and it shows the state it was opened in: the OK then gives that item back with the
    // settings, its pictures and shapes as stored, where they stand, rather than drawn again from
    // the file (a new encoding of the same picture) at the preview's place.
    bool storedPictureFits() const;

    // The item the dialog was opened on, as its record holds it.
    OpenedItem m_opened;
};

#endif
