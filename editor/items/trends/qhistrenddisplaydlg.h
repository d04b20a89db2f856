#ifndef QHISTRENDDISPLAYDLG_H
#define QHISTRENDDISPLAYDLG_H

#include <QDialog>
#include <QGraphicsScene>

namespace Ui {
class QHisTrendDisplayDlg;
}
class QDialogButtonBox;
class QGraphicsItem;
class QHisTrendDisplayGenDlg;
class QHisTrendDisplayXYDlg;
class QHistrendAttr;
class QVBoxLayout;
class SecurityWidget;

// The history trend's property dialog: the general, axis and permission tabs beside a fixed
// preview picture. It never writes into the item it was opened for: OK checks the value axis
// and every curve's range, builds a new history trend from the pages and keeps it in m_pItem
// for the main window, which copies it before the dialog goes.
class QHisTrendDisplayDlg : public QDialog
{
    Q_OBJECT

public:
    // Edits the item when it is a history trend; anything else (or null) makes a new one.
    QHisTrendDisplayDlg(QGraphicsItem *item, QWidget *parent = nullptr);
    ~QHisTrendDisplayDlg() override;

    QHisTrendDisplayGenDlg *m_pGenDlg = nullptr;
    QHisTrendDisplayXYDlg *m_pXYDlg = nullptr;
    SecurityWidget *m_pSecurityWidget = nullptr;
    QDialogButtonBox *m_pButtonBox = nullptr;
    // The item the accepting OK built, owned by the dialog; null until an OK builds one.
    QHistrendAttr *m_pItem = nullptr;

public slots:
    void accept() override;
    void loadHelp();

private:
    void initPages(QHistrendAttr *item);
    // False, after telling the user which channel, when the lower value exceeds the upper one.
    bool checkMinMax(double min, double max, int channel);

    Ui::QHisTrendDisplayDlg *ui;
    QGraphicsScene m_scene;
    QVBoxLayout *m_pLayout = nullptr;
};

#endif
