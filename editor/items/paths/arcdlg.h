#ifndef ARCDLG_H
#define ARCDLG_H

#include <QDialog>

class ArcGenDlg;
class QDialogButtonBox;
class QGraphicsItem;
class QTabWidget;

// The property dialog of a sector: one general page that edits a copy of the
// shape; on OK the caller takes the page's m_pPreviewItem and puts it in the shape's place.
class ArcDlg : public QDialog
{
    Q_OBJECT
public:
    ArcDlg(QGraphicsItem *item, QWidget *parent);

    void accept() override;

    ArcGenDlg *m_pGenDlg;
    QTabWidget *m_pTabWidget = nullptr;
    QDialogButtonBox *m_pButtonBox;

public slots:
    void loadHelp();
};

#endif
