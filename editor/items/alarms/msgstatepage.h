#ifndef MSGSTATEPAGE_H
#define MSGSTATEPAGE_H

#include <QWidget>

#include "msgdisplayitem.h"

class QPushButton;

namespace Ui {
class qMessageShowOne;
}

// The first page of the message display dialog: a working copy of a message display's data,
// its states with their texts per language and the look of each language. A text is edited
// per state and language; a style setting applies to the edited language in every state.
class qMessageShowOne : public QWidget
{
    Q_OBJECT

public:
    explicit qMessageShowOne(QWidget *parent = nullptr);
    ~qMessageShowOne() override;

    // Loads the working copy and every widget from the item, or the defaults of a new message
    // display without one. Called once.
    void initFromItem(QMessageShowAttr *item);
    void initCombos();

    // The record of the current state in the current language; null while there is none.
    const MessageText *currentRecord() const;
    Ui::qMessageShowOne *form() const { return ui; }

    // The working copy, under the item's names.
    qint32 m_nCurState = 0;
    QString m_sExtra;
    bool m_b32Bit = false;
    PlcAddr m_monitorAddr;
    qint16 m_nStateCount = 2;
    qint16 m_nMoveMode = 0;
    qint16 m_nMoveSpeed = 5;
    qint16 m_nCurLan = 0;
    QVector<MessageState> m_states;

signals:
    void changeCondition();

public slots:
    void on_spinBox_total_valueChanged(int n);
    void on_comboBox_dataType_currentIndexChanged(int i);
    void on_pushButton_addr_clicked();
    void on_comboBox_move_currentIndexChanged(int i);
    void on_spinBox_valueChanged(int v);
    void on_lanCombox_currentIndexChanged(int l);
    void on_fontSize_currentIndexChanged(int i);
    void on_comboBox_style_currentIndexChanged(int i);
    void set_pushButton_fontColor(const QColor &c);
    void set_pushButton_foreColor(const QColor &c);
    void set_pushButton_bkColor(const QColor &c);
    void set_pushButton_frameColor(const QColor &c);
    void on_pushButton_fontColor_clicked();
    void on_pushButton_foreColor_clicked();
    void on_pushButton_bkColor_clicked();
    void on_pushButton_frameColor_clicked();
    void on_tableWidget_cellClicked(int row, int column);
    void on_plainTextEdit_textChanged();

private:
    MessageText *record();
    // Copies one field of the current language's record into that language's record of every state.
    template <typename T>
    void copyToAllStates(T MessageText::*field);
    // A colour of the background or frame: the states' own look and the language's record in
    // every state.
    void setLookColour(QPushButton *swatch, QColor MessageState::*own, QColor MessageText::*field, const QColor &c);
    void showSpeedRow();
    // The style widgets from the current record (the state's own look for old files).
    void refreshStyle(bool stateLook, bool withSize);
    void setRow(int row);
    void paintSwatch(QPushButton *button, const QColor &c);
    void chooseColour(QPushButton *button, void (qMessageShowOne::*apply)(const QColor &));

    Ui::qMessageShowOne *ui;
    bool m_bInit = false;
};

#endif
