#ifndef QVALUEDLG_H
#define QVALUEDLG_H

#include <QDialog>

#include "datadisplayrecords.h"
#include "qvalueshowdlg.h"

class QGraphicsItem;
class QGraphicsScene;
class QTabWidget;
class DataDisplayItem;
class ItemModifier;
class QValueBaseDlg;
class SecurityWidget;
class Ui_QValueDlg;

// The property dialog of the numeric, ASCII and date/time display. It edits its own preview
// item, a copy of the edited display or a new one, and never the item on the screen: after OK
// the opener takes a copy of previewItem().
class QValueDlg : public QDialog
{
    Q_OBJECT

public:
    QValueDlg(QGraphicsItem *item, QWidget *parent = nullptr);
    ~QValueDlg() override;

    DataDisplayItem *previewItem() const { return m_pItem; }
    int kind() const { return m_nKind; }

    QValueBaseDlg *m_pBaseDlg = nullptr;
    QValueShowDlg *m_pShowDlg = nullptr;
    SecurityWidget *m_pSecurityWidget = nullptr;
    QTabWidget *m_pTabWidget = nullptr;
    Ui_QValueDlg *ui;

public slots:
    void onTabWightSwitch(int kind);
    void onSetColor(const QString &part);
    void onDrawSence(const QString &key);
    void onAddPicture(QGraphicsItem *picture, QPixmap *pixmap, const QString &path, EITEM_TYPE kind);
    void confyButton();
    void loadHelp();
    // Nothing connects to it; it changes nothing.
    void onScaleClicked(bool);
    // No widget bears the name, so only a caller reaches it: once the dialog is ready it shows
    // the preview's text unfilled (true) or on its back colour (false).
    void on_m_PatternckBox_clicked(bool noFill);

private:
    void initDialog(DataDisplayItem *copy);
    void addPages();
    void bindPreview(DataDisplayItem *item);
    void buildDefaultItem(const QString &text);
    QString valueText(int kind, bool input) const;
    void fitPreviewText();
    void applyTextAlpha();

    DataDisplayItem *m_pItem = nullptr;
    QGraphicsScene *m_pScene = nullptr;
    ItemModifier *m_pModifier = nullptr;
    bool m_bInit = false;
    bool m_bNewItem = false;
    int m_nKind = 0;
    ValueDisplayPara m_numeric;
    AsciiDisplayPara m_ascii;
    DateTimeDisplayPara m_dateTime;
};

#endif
