/*
 * Reads a shape library into one graphics scene per page, shows a single page and hands out a copy
 * of the drawing picked on it. The constructor loads at once, so the page reader must be set
 * before a dialog is built, or the dialog stays empty. The dialog deletes the scenes itself; the
 * view only displays one of them.
 */
#include "loadshape.h"
#include "ui_loadshape.h"

#include <QFile>
#include <QGraphicsScene>
#include <QScrollBar>

#include "dialoghost.h"
#include "itemcloner.h"
#include "tvndatastream.h"

namespace {

// Shared by all dialogs; while it is null, the loading loop reads no page.
LoadShape::PageReader g_pageReader = nullptr;

} // namespace

void LoadShape::setPageReader(PageReader reader)
{
    g_pageReader = reader;
}

LoadShape::LoadShape(QWidget *parent) : QDialog(parent), ui(new Ui_LoadShape)
{
    ui->setupUi(this);
    setWindowTitle(tr("外形"));
    ui->graphicsView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int library = g_dialogHost ? g_dialogHost->shapeLibrary() : 0;
    loadLibrary(QLatin1String(library == 1 ? "android.tz" : "shape.tz"));
}

LoadShape::~LoadShape()
{
    ui->graphicsView->setScene(nullptr);
    qDeleteAll(m_scenes);
    m_scenes.clear();
    delete ui;
}

void LoadShape::loadLibrary(const QString &path)
{
    // When the file does not open, the pages loaded before stay as they are, because the clearing
    // comes only after this check.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    ui->graphicsView->setScene(nullptr);
    qDeleteAll(m_scenes);
    m_scenes.clear();
    m_nPage = -1;
    TvnDataStream in(&file);
    qint32 count = 0;
    in >> count;
    // The count is not trusted: pages are read one by one while the stream holds them, and a
    // page that does not read cleanly ends the library there.
    for (qint32 i = 0; g_pageReader && i < count && in.status() == QDataStream::Ok && !in.atEnd(); ++i) {
        QGraphicsScene *page = g_pageReader(in, this);
        if (!page)
            break;
        m_scenes.append(page);
    }
    file.close();
    const int wanted = g_dialogHost ? g_dialogHost->shapePage() : 0;
    if (wanted >= 0 && wanted < m_scenes.size()) {
        m_nPage = wanted;
        ui->graphicsView->setScene(m_scenes.at(m_nPage));
    }
    QScrollBar *bar = ui->graphicsView->verticalScrollBar();
    bar->setMinimum(bar->pageStep());
}

void LoadShape::onSelectSingleItem()
{
    if (m_nPage < 0 || m_nPage >= m_scenes.size())
        return;
    const QList<QGraphicsItem *> selected = m_scenes.at(m_nPage)->selectedItems();
    if (selected.size() != 1)
        return;
    QGraphicsItem *copy = nullptr;
    ItemCloner().cloneItem(copy, selected.first());
    if (!copy)
        return;
    // A copy is handed out because the destructor deletes the page together with its own drawings.
    m_pSelectItem = copy;
    accept();
}
