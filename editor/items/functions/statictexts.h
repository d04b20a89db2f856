#ifndef STATICTEXTS_H
#define STATICTEXTS_H

#include <QDialog>

#include "statictextrecords.h"

class QGraphicsItem;
class QGraphicsScene;
class SecurityWidget;
class StaticTextDlg;
class StaticTextItem;

namespace Ui {
class StaticTexts;
}

// The static text's property dialog: the appearance page, the permission page and a preview
// of the language the page shows. The preview item is the result: on OK it is drawn anew and
// given the permission record, the page's settings and the edited item's name; the main window
// copies it. The edited item is read through a copy only.
class StaticTexts : public QDialog
{
    Q_OBJECT

public:
    explicit StaticTexts(QGraphicsItem *item, QWidget *parent = nullptr);
    ~StaticTexts() override;

    StaticTextItem *previewItem() const { return m_pPreviewItem; }

    StaticTextDlg *m_pPage;
    SecurityWidget *m_pSecurity;

public slots:
    void DrawStaticTexts();
    void on_accept_clicked();
    void on_cancel_clicked();
    void on_help_clicked();

private:
    Ui::StaticTexts *ui;
    QGraphicsScene *m_pScene;
    QString m_sItemName;
    StaticTextItem *m_pPreviewItem = nullptr;
    StaticTextPara m_para;
};

#endif
