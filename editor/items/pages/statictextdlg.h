#ifndef STATICTEXTDLG_H
#define STATICTEXTDLG_H

#include <functional>

#include <QColor>
#include <QVector>
#include <QWidget>

class StaticTextItem;
struct StaticTextPara;

namespace Ui {
class StaticTextDlg;
}

// The appearance page of a static text: its text and look, one record per project language.
// Every edit lands in the record of the language the page's list shows.
class StaticTextDlg : public QWidget
{
    Q_OBJECT

public:
    // One language's text and look as the page edits it; the alignment is the position of the
    // alignment list (0 centre, 1 left, 2 right) and colours are colour names.
    struct LanStyle {
        QString sText;
        int nFontSize = 0;
        int nFontSizeIndex = 0;
        QString sFont;
        int nFontIndex = 0;
        int nAlignment = 0; // the list's place; -1 for a stored code the list lacks
        QString sFontColor;
        bool bAdaptText = false;
        bool bBold = false;
        bool bItalic = false;
        bool bUnderline = false;
        int nPattern = 0;
        int nAlpha = 0;
        int nWordInterval = 0;
        QString sReserved;
        QString sBackColor;
        QString sFrontColor;
    };

    explicit StaticTextDlg(QWidget *parent = nullptr);
    ~StaticTextDlg() override;

    void initDefault();
    // Fills the page from a copy of the edited item, whose records this fits to the project.
    void initData(StaticTextItem *item);
    void saveData(StaticTextPara *para);
    void fitItemLanguages(StaticTextItem *item, int count);

    // What the preview is drawn from: the record of the language shown and the widgets.
    int currentLanguage() const;
    const LanStyle &currentStyle() const;
    int alignmentIndex() const;
    QString fontFamily() const;
    QColor fontColor() const;
    QColor backColor() const;
    QColor frontColor() const;
    bool isBold() const;
    bool isItalic() const;
    bool isUnderline() const;
    int wordInterval() const;
    int alpha() const;
    int pattern() const;

    Ui::StaticTextDlg *ui;
    bool m_bInit = false;
    QVector<LanStyle> m_lanStyles;

signals:
    void DrawTextView();

public slots:
    void setCurrentFontColor(const QColor &color);
    void setCurrentBKColor(const QColor &color);
    void setCurrentFrontColor(const QColor &color);

private slots:
    void on_plainTextEdit_textChanged();
    void on_font_currentIndexChanged(int index);
    void on_FontSize_currentIndexChanged(int index);
    void on_WordInterval_valueChanged(int value);
    void on_combo_Alignment_currentIndexChanged(int index);
    void on_IfBold_clicked(bool checked);
    void on_IfItalic_clicked(bool checked);
    void on_m_underlinecheck_clicked(bool checked);
    void on_Alpha_valueChanged(int value);
    void on_Pattern_currentIndexChanged(int index);
    void on_adaptText_clicked(bool checked);
    void on_FontColor_clicked();
    void on_BackColor_clicked();
    void on_FrontColor_clicked();
    void on_lanCombox_currentIndexChanged(int index);

private:
    LanStyle *record();
    // Changes the record of the language shown, once the page is filled, and redraws.
    void editRecord(const std::function<void(LanStyle &)> &change);
    void selectFont(const QString &family, const QString &fallback);
    // Shows a record's font size by the size it keeps: an older list's place of it may name
    // another size, and a size the list lacks is added, so that OK keeps it.
    void selectFontOrSystem(const QString &family);
    void selectFontSize(int size);
    void setSizeRowsEnabled(bool enabled);
};

#endif
