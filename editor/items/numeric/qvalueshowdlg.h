#ifndef QVALUESHOWDLG_H
#define QVALUESHOWDLG_H

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include "datadisplayrecords.h"
#include "plcaddr.h"

class QGraphicsItem;
class QPushButton;
class DataDisplayItem;
class Ui_QValueShowDlg;

// The picture kind handed with a new picture: 0 raster, 1 vector, 3 picture removed.
enum EITEM_TYPE { ITEM_PIXMAP = 0, ITEM_SVG = 1, ITEM_PIXMAP2 = 2, ITEM_NONE = 3 };
Q_DECLARE_METATYPE(EITEM_TYPE)

// The look page of the numeric display dialog: font, digits, colours, the custom text, the
// range colours with their limits and the picture. It never touches the item: the dialog reads
// its accessors for the preview and has it save into the working record on OK.
class QValueShowDlg : public QWidget
{
    Q_OBJECT

public:
    explicit QValueShowDlg(QWidget *parent = nullptr);
    ~QValueShowDlg() override;

    void init(DataDisplayItem *item);
    bool saveNumeric(ValueDisplayPara &para);
    bool saveAscii(AsciiDisplayPara &para);
    void saveDateTime(DateTimeDisplayPara &para);

    QColor valueColor() const;
    QColor valueBackColor() const;
    QColor highColor() const;
    QColor lowColor() const;
    int fontSize() const;
    QString fontName() const;
    bool isCustom() const;
    QString customText() const;
    int transparency() const;
    int totalDigits() const;
    int decimals() const;
    // The picture file chosen in the file dialog: a ".tvg" file in any letter case is a vector
    // picture, anything else that loads a raster picture; a file that does not load changes nothing.
    void takePicture(const QString &path);

    // The base page's input flags, also set by the dialog before every preview redraw.
    bool m_bAllowInput = false;
    bool m_bShowInputFlag = false;

    Ui_QValueShowDlg *ui;

signals:
    void onDrawSence(const QString &key);
    void setDatadefault(int digits, bool force);
    void addPicture(QGraphicsItem *item, QPixmap *pixmap, const QString &path, EITEM_TYPE kind);

public slots:
    void onTabWightSwitch(int kind);
    void setDataLength(int minimum, int maximum, bool initialised, bool decimals);
    void getDataLength(int &digits);
    void setTimePara(bool gb2312);
    void receiveState(bool allowInput, bool showInputFlag);
    void onSetValueColor(const QColor &color);
    void onSetValueBackColor(const QColor &color);
    void onSetHightColor(const QColor &color);
    void onSetLowColor(const QColor &color);

    void on_m_DataColorBtn_clicked();
    void on_m_DataBackColorBtn_clicked();
    void on_m_HightColorBtn_clicked();
    void on_m_LowColorBtn_clicked();
    void on_spin_Trans_valueChanged(int value);
    void on_CustomLineEdit_textChanged(const QString &text);
    void on_m_customBox_clicked(bool on);
    void on_m_totalspBox_valueChanged(int total);
    void on_m_DecimalspBox_valueChanged(int decimals);
    void on_m_AligentCbBox_currentIndexChanged(int index);
    void on_m_fontCbBox_currentIndexChanged(int index);
    void on_m_fontSizecbBox_currentIndexChanged(int index);
    void on_m_LimitSourcecbBox_currentIndexChanged(int index);
    void on_m_sHighAddress_EntryBtn_clicked();
    void on_m_sLowAddress_EntryBtn_clicked();
    void on_m_SelectPicpushBtn_clicked();
    void on_m_SelectLibpushBtn_clicked();
    void on_m_deletepicbtn_clicked();
    // No widget of the form bears these two names, so they are never reached; they name the
    // preview keys a text-font and a back-colour choice would send.
    void on_m_textcbBox_currentIndexChanged(int index);
    void on_m_TransparentspBox_valueChanged(int value);
    // They change nothing: the form's 3D box and range group reach the two that name them.
    void recoverPara(bool);
    void on_checkBox_3D_clicked();
    void on_groupBox_Range_clicked();
    void on_m_codeFomatcmbBox_currentIndexChanged(int);

private:
    QString inputKey() const;
    void selectFont(const QString &name);
    void pickLimitAddress(PlcAddr &record, class QLineEdit *edit);

    bool m_bInit = false;
    PlcAddr m_lowLimitAddr;
    PlcAddr m_highLimitAddr;
    QGraphicsItem *m_pictureItem = nullptr;
    QPixmap m_picture;
};

#endif
