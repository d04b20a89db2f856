#ifndef LOADSHAPE_H
#define LOADSHAPE_H

#include <QDialog>
#include <QVector>

class QDataStream;
class QGraphicsItem;
class QGraphicsScene;
class Ui_LoadShape;

// Shows one page of a shape library (a file of ready-made drawings beside the program) and
// hands back a copy of the drawing the user clicks. A library that is missing, empty or
// damaged, or a page it does not have, gives an empty view that can only be closed.
class LoadShape : public QDialog
{
    Q_OBJECT
public:
    explicit LoadShape(QWidget *parent);
    ~LoadShape() override;

    // Reads the pages of a library, then shows the page the main window asks for.
    void loadLibrary(const QString &path);

    // The pages are scenes of the drawing surface, which stands beside the shapes: the scene
    // hands in how one page is read from the library stream and how a single click on one of
    // its drawings reaches the dialog's onSelectSingleItem. The reader gives null, and leaves
    // the stream marked, for a page that does not read cleanly.
    using PageReader = QGraphicsScene *(*)(QDataStream &in, LoadShape *dialog);
    static void setPageReader(PageReader reader);

    Ui_LoadShape *ui;
    QVector<QGraphicsScene *> m_scenes;
    // The page shown; -1 when the library has no such page.
    int m_nPage = -1;
    // The copy of the clicked drawing, taken over by the caller after acceptance.
    QGraphicsItem *m_pSelectItem = nullptr;

public slots:
    void onSelectSingleItem();
};

#endif
