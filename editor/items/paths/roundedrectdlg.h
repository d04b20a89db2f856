#ifndef ROUNDEDRECTDLG_H
#define ROUNDEDRECTDLG_H

#include <QDialog>

class RoundedRectGenDlg;
class QDialogButtonBox;
class QGraphicsItem;
class QTabWidget;

// The property dialog of a rounded rectangle: one general page that edits a copy of the
// shape; on OK the caller takes the page's m_pPreviewItem and puts it in the shape's place.
class RoundedRectDlg : public QDialog
{
    Q_OBJECT
public:
    RoundedRectDlg(QGraphicsItem *item, QWidget *parent);

    void accept() override;

    RoundedRectGenDlg *m_pGenDlg;
    QTabWidget *m_pTabWidget = nullptr;
    QDialogButtonBox *m_pButtonBox;

public slots:
    void loadHelp();
};

#endif
