#ifndef MOVETRACKGENERAL_H
#define MOVETRACKGENERAL_H

#include <QWidget>

#include "movetrackrecords.h"

class moveTrackItem;
class Ui_moveTrackGeneral;

// The general page of the movement track dialog: picture, direction, travel distance, write
// address and range. A chosen picture shows on the dialog's item at once; the other fields
// reach the record only when the page is saved.
class moveTrackGeneral : public QWidget
{
    Q_OBJECT

public:
    explicit moveTrackGeneral(QWidget *parent = nullptr);
    ~moveTrackGeneral() override;

    void init(moveTrackItem *item);
    void setItem(moveTrackItem *item, bool isNew);
    // Fills the record from the page; false (the message shown, the failing field focused)
    // when an address does not pass its check.
    bool save(MoveTrackPara &para);
    void showPicture();
    void applyPicture();
    // Takes a file the user chose: a raster picture that loads, or a vector picture by its
    // ".tvg" suffix. Anything else changes nothing and gives false.
    bool takePictureFile(const QString &path);

    const PictureBlock &picture() const { return m_picture; }
    Ui_moveTrackGeneral *ui;

private slots:
    void on_btn_picture_clicked();
    void on_lib_btn_clicked();
    void on_moveDistance_spinBox_valueChanged(int value);
    void on_direction_comboBox_currentIndexChanged(int index);
    void on_minAddr_btn_clicked();
    void on_maxAddr_btn_clicked();
    void on_write_btn_clicked();
    void on_range_Combox_currentIndexChanged(int index);

private:
    void setPictureChoice(int kind, const QString &path);

    PictureBlock m_picture;
    qint32 m_nDistance = 0;
    qint16 m_nDirection = 0;
    PlcAddr m_writeAddr;
    PlcAddr m_minAddr;
    PlcAddr m_maxAddr;
    moveTrackItem *m_pItem = nullptr;
};

#endif
