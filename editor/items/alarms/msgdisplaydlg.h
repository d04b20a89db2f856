#ifndef MSGDISPLAYDLG_H
#define MSGDISPLAYDLG_H

#include <QDialog>

class QGraphicsItem;
class QGraphicsScene;
class QItemGroup;
class QMessageShowAttr;
class SecurityWidget;
class qMessageShowOne;

namespace Ui {
class qMessageShow;
}

// The message display's property dialog: the state page, the permission page and a preview of
// the current state in the current language. It never changes the item it is given; OK builds
// a new message display from the pages, which the dialog keeps and frees with itself.
class qMessageShow : public QDialog
{
    Q_OBJECT

public:
    explicit qMessageShow(QGraphicsItem *item, QWidget *parent = nullptr);
    ~qMessageShow() override;

    // The item OK built; null before that.
    QMessageShowAttr *result() const { return m_pResult; }
    qMessageShowOne *page() const { return m_pPage; }
    SecurityWidget *securityPage() const { return m_pSecurity; }
    QItemGroup *previewGroup() const { return m_pPreview; }

public slots:
    void on_accept_clicked();
    void on_cancel_clicked();
    void on_help_clicked();
    void redraw();

private:
    void initFromItem(QMessageShowAttr *item);

    Ui::qMessageShow *ui;
    qMessageShowOne *m_pPage = nullptr;
    SecurityWidget *m_pSecurity = nullptr;
    QGraphicsScene *m_pScene = nullptr;
    QItemGroup *m_pPreview = nullptr;
    QMessageShowAttr *m_pResult = nullptr;
};

#endif
