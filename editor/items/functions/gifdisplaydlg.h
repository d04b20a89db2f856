#ifndef GIFDISPLAYDLG_H
#define GIFDISPLAYDLG_H

#include <QDialog>

#include "plcaddr.h"

class QGraphicsItem;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QMovie;
class QPixmapItem;
class QStaticPictureItem;
class QTimer;
class SecurityWidget;
class Ui_QStaticPictureDlg;

// The GIF display's property dialog: the GIF file with a test run of its frames, the control
// bit and its valid state, and the show permissions. It never edits an item in place: after
// Accepted the caller takes m_pItem, a new item.
class QStaticPictureDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxFileSize = 1024000;
    static constexpr int kTickMs = 100;

    // A null item makes a new GIF display; otherwise the item is the one being edited.
    QStaticPictureDlg(QGraphicsItem *item, QWidget *parent = nullptr);
    ~QStaticPictureDlg() override;

    void initData(QStaticPictureItem *item);
    void startTest();
    // Takes the GIF file at path as the chosen picture; false (nothing changed) for a file that
    // is not a readable picture or is too large, the latter with the message.
    bool choosePicture(const QString &path);
    // Escape and the window's close button cancel too: the test run stops with them.
    void reject() override;

    SecurityWidget *m_pSecurity = nullptr;
    Ui_QStaticPictureDlg *ui;
    QGraphicsScene *m_pScene = nullptr;
    QGraphicsPixmapItem *m_pPreview = nullptr;
    QPixmapItem *m_pPixmapItem = nullptr;
    QTimer *m_pTimer = nullptr;
    int m_nFrameCount = 0;
    int m_nCurFrame = 0;
    QMovie *m_pMovie = nullptr;
    PlcAddr m_Addr;
    QStaticPictureItem *m_pItem = nullptr;

private slots:
    void on_m_pathbtn_clicked();
    void on_m_runstopbtn_clicked();
    void OnGifRun();
    void on_IfBitControl_clicked(bool checked);
    void on_pushButton_clicked();
    void confyButton();
    void on_m_cancelBtn_clicked();
    void loadHelp();

private:
    // The scene's frame rectangle and the scaled first frame; the produced item's two parts.
    void showPicture(const QPixmap &picture);
    QStaticPictureItem *makeItem(const QPixmap &picture);
    void showFrame(int frame);
    void setControlWidgetsEnabled(bool enabled);
    void warn(const QString &text);
};

#endif
