#ifndef QMULTICOPY_H
#define QMULTICOPY_H

#include <QDialog>
#include <QList>

class QButtonGroup;
class QGraphicsItem;
class TvnDrawScene;
class Ui_QMultiCopy;

// Copies the one selected item of the current screen into a grid of rows and columns at fixed
// gaps, optionally giving each copy the addresses that follow the source item's; the copies
// are one undo step.
class QMultiCopy : public QDialog
{
    Q_OBJECT

public:
    explicit QMultiCopy(QWidget *parent = nullptr);
    ~QMultiCopy() override;

    // The grid walk over the scene: the copies in the order they were made, already on the
    // scene. Rows first for direction 1, columns first for 2.
    static QList<QGraphicsItem *> copyIntoGrid(TvnDrawScene *scene, QGraphicsItem *source, int columns,
                                               int columnGap, int rows, int rowGap, int direction);
    // Gives copy i the i-th of the addresses that follow each of the source's addresses, step
    // apart.
    static void increaseAddresses(QGraphicsItem *source, const QList<QGraphicsItem *> &copies, int step);

private slots:
    void on_if_Increse_Address_clicked(bool checked);
    void on_cancel_clicked();
    void on_OK_clicked();

private:
    void showAddressWidgets(bool shown);

    Ui_QMultiCopy *ui;
    QButtonGroup *m_direction;
};

#endif
