#ifndef EXTERIORWIDGET_H
#define EXTERIORWIDGET_H

#include "exteriorrecords.h"

#include <QWidget>

class QItemGroup;
class Ui_ExteriorWidget;

// The appearance page of the switch and multi-function button dialogs: per state the text of
// every project language and the picture. Every text or picture edit goes at once to the
// owner's working item, so its preview follows; the owner copies m_b3D, m_text and m_picture
// back on OK.
class ExteriorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ExteriorWidget(QWidget *parent = nullptr);
    ~ExteriorWidget() override;

    void setOperateType(int type);
    // Takes the owner's working item. Unless it is new, the page loads the exterior that the
    // item keeps (stored, as its dialog read it from the item); a stored exterior whose
    // language count is not the project's gets its current language set to 0.
    void init(QItemGroup *item, bool newItem, ItemExterior *stored = nullptr);
    bool checkData();
    int currentStatus() const;
    int currentLanguage() const;
    int languageCount() const;

    bool m_b3D = false;
    int m_nOperateType = 0;
    StateTextTable m_text;
    StatePictureTable m_picture;

public slots:
    void slotStatusCountChanged(int count);
    void slotBitLamp();
    void setTextColor(const QColor &color);
    void setBackColor(const QColor &color);
    void pictureChanged();
    void resizeStatusText();

private slots:
    void on_combo_Font_currentIndexChanged(int index);
    void on_combo_Alignment_currentIndexChanged(int index);
    void on_btn_bold_clicked(bool checked);
    void on_btn_Italic_clicked(bool checked);
    void on_btn_underline_clicked(bool checked);
    void on_btn_color_clicked();
    void on_btn_copyText_clicked();
    void on_lanCombox_currentIndexChanged(int index);
    void on_spin_StatusIndex_valueChanged(int state);
    void on_btn_picture_clicked();
    void on_btn_lib_clicked();
    void on_btn_no_clicked();
    void on_btn_backcolor_clicked();
    void on_spin_Trans_valueChanged(int value);
    void on_btn_copyPic_clicked();
    void on_check_Flick_clicked(bool checked);
    void on_checkBox_3D_clicked();

private:
    // Connected by the page itself, not by name.
    void on_textChanged();
    void textSizeChange(int size);
    void storeTextStyle();
    void showStateText(int state, int language);
    void showFontFamily(const QString &family);
    void showStatePicture(int state);
    // Enables the path for a picture, the colour and its transparency for kind 3 (colour only).
    void showPictureKind(int kind);
    void setStateCount(int count);
    // The record that edits go to, null when the tables hold no such state or language (a
    // panel model the catalogue lacks gives no states at all).
    StateTextRecord *currentText();
    StatePictureRecord *currentPicture();
    // The state that the copy buttons copy from.
    int copySource() const;
    // A picture chosen by the user for the current state.
    void choosePicture(int kind, const QString &path);

    StateTextRecord m_defaultText;
    StatePictureRecord m_defaultPicture;
    int m_languageCount = 0;
    bool m_ready = false;
    bool m_showingFamily = false; // a stored record's family is being put into the font box
    int m_stateCount = 0;
    Ui_ExteriorWidget *ui;
    QItemGroup *m_item = nullptr;
};

#endif
