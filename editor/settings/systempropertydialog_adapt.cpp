// The adaptation of every screen and window to a new panel model or display mode.
#include "systempropertydialog.h"
#include "ui_systempropertydialog.h"

#include <QGraphicsItem>
#include <QLineEdit>
#include <QUndoStack>

#include "alarmtableitem.h"
#include "editorpanes.h"
#include "itemdatakey.h"
#include "itemmodifier.h"
#include "mainwindowservices.h"
#include "modelcatalog.h"
#include "panelresolution.h"
#include "projectinfo.h"
#include "projectrecords.h"
#include "qarcitem.h"
#include "qlinecircleitem.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "sysparameter.h"
#include "tvndrawitembase.h"
#include "tvndrawscene.h"

namespace {

// The width and height of a "width*height" text; false unless both are whole numbers of at
// least 1 (a zero would make the scale factors divide by zero).
bool parsePixels(const QString &pixels, int &width, int &height)
{
    const int star = pixels.indexOf(QLatin1Char('*'));
    if (star < 0)
        return false;
    bool okW = false;
    bool okH = false;
    width = pixels.left(star).trimmed().toInt(&okW);
    height = pixels.mid(star + 1).trimmed().toInt(&okH);
    return okW && okH && width >= 1 && height >= 1;
}

void collectPictures(QGraphicsItem *item, QList<QPixmapItem *> &out)
{
    if (item->type() == PixmapItemType)
        out << static_cast<QPixmapItem *>(item);
    for (QGraphicsItem *child : item->childItems())
        collectPictures(child, out);
}

// One top-level item resized by the factors, keeping its line width and end mark, held within
// the scene limit, its pictures refitted and its lock mark moved along.
void resizeItem(QGraphicsItem *item, TvnDrawScene *scene, double fx, double fy)
{
    int endMark = 0;
    int lineWidth = 1;
    auto *curve = dynamic_cast<QLineCircleItem *>(item);
    auto *rect = dynamic_cast<QRectItem *>(item);
    // The modifier scales pens and end marks with the shape; both are set aside for the resize.
    if (curve) {
        endMark = curve->getArrowType();
        curve->setArrowType(0);
    } else if (rect) {
        lineWidth = rect->getLineWidth();
        if (lineWidth != 1)
            rect->setLineWidth(1);
    }
    {
        ItemModifier modifier(item);
        modifier.setWidth(item->sceneBoundingRect().width() / fx);
        modifier.setHeight(item->sceneBoundingRect().height() / fy);
    }
    if (curve && endMark != 0)
        curve->setArrowType(endMark);
    if (rect && lineWidth != 1)
        rect->setLineWidth(lineWidth);

    const double limit = SystemPropertyDialog::kSceneLimit;
    QRectF r = item->sceneBoundingRect();
    if (r.top() + r.height() > limit)
        item->setY(limit - r.height() - item->boundingRect().top());
    r = item->sceneBoundingRect();
    if (r.left() + r.width() > limit)
        item->setX(limit - r.width() - item->boundingRect().left());

    // An alarm table's font stays as it was while its rows and columns shrink: it takes the
    // largest of its sizes that still fits, so that neither the editor nor the panel cuts it.
    if (auto *table = dynamic_cast<AlarmTableItem *>(item))
        table->fitFontToTable();
    if (g_mainServices)
        g_mainServices->fitItemPictures(item);
    if (!(item->flags() & QGraphicsItem::ItemIsMovable))
        SystemPropertyDialog::moveLockMark(item, scene);
}

void adaptScene(TvnDrawScene *scene, double fx, double fy, int pageWidth, int pageHeight)
{
    const QList<QGraphicsItem *> tops = scene->TopItems();
    for (QGraphicsItem *item : tops)
        item->setSelected(false);
    for (QGraphicsItem *item : tops) {
        const QRectF b = item->boundingRect();
        const QPointF p = item->pos();
        item->setX((b.left() + p.x()) / fx - b.left());
        item->setY((b.top() + p.y()) / fy - b.top());
    }
    QList<QPixmapItem *> pictures;
    for (QGraphicsItem *item : tops)
        collectPictures(item, pictures);
    for (QPixmapItem *picture : std::as_const(pictures))
        picture->setRect(picture->sceneBoundingRect());
    for (QGraphicsItem *item : tops) {
        if (item->data(ItemTagKey).toInt() == SystemPropertyDialog::kMoveOnlyTag)
            continue;
        resizeItem(item, scene, fx, fy);
    }
    scene->refreshHandles(false);
    if (scene->m_kind == 0) {
        scene->setPageRect(0, 0, pageWidth, pageHeight);
    } else {
        const QRectF page = scene->m_pageRect;
        scene->setPageRect(0, 0, page.width() / fx, page.height() / fy);
    }
}

} // namespace

void SystemPropertyDialog::moveLockMark(QGraphicsItem *item, QGraphicsScene *scene)
{
    TvnDrawItemBase *base = TvnDrawScene::drawBase(item);
    if (!base)
        return;
    QPointF corner = item->sceneBoundingRect().topLeft();
    if (item->type() == ArcItemType || item->type() == ArcBasicItemType)
        if (auto *arc = dynamic_cast<QArcItem *>(item))
            corner = arc->mapRectToScene(arc->rect).topLeft();
    base->showLock(corner, scene, true);
}

void SystemPropertyDialog::adaptScreensToModel()
{
    ProjectRecords *records = g_projectRecords;
    if (!records || !records->sysParam())
        return;
    const QString model = ui->comboBox->currentText();
    const QMap<QString, ModelDesc> &descs = ModelCatalog::instance().descMap();
    if (!descs.contains(model))
        return;
    const ModelDesc desc = descs.value(model);
    int w = 0;
    int h = 0;
    if (!parsePixels(desc.pixels(), w, h))
        return;

    SysParameter *sys = records->sysParam();
    ModelSetup &m = sys->model;
    ModelCatalog::applyModelTexts(desc, m);
    m.modelName = model;
    if (ProjectInfo *info = records->projectInfo())
        info->modelName = model;

    const bool vertical = m.orientation == 2 || m.orientation == 4;
    const int pageW = vertical ? h : w;
    const int pageH = vertical ? w : h;
    const double fx = double(m.panelWidth) / pageW;
    const double fy = double(m.panelHeight) / pageH;
    m.panelWidth = pageW;
    m.panelHeight = pageH;
    // Both size pairs are kept in the chosen orientation: the compile centres windows with them.
    sys->options.screenWidth = pageW;
    sys->options.screenHeight = pageH;

    if (const QVector<TvnDrawScene *> *scenes = records->scenes()) {
        for (TvnDrawScene *scene : std::as_const(*scenes)) {
            if (!scene)
                continue;
            if (scene->m_kind == 2) {
                scene->adaptToScreenSize();
                continue;
            }
            adaptScene(scene, fx, fy, pageW, pageH);
        }
    }
    TvnDrawScene *logo = records->logoScene();
    if (logo && records->hasStartPicture())
        logo->setPageRect(0, 0, pageW, pageH);
    QLineEdit *resolution = g_editorPanes ? g_editorPanes->resolutionField() : nullptr;
    if (resolution)
        resolution->setText(shownResolution(m));
    // The earlier geometry steps would put items back at their places on the old page.
    QUndoStack *undo = g_editorPanes ? g_editorPanes->undoStack() : nullptr;
    if (undo)
        undo->clear();
    // The status bar shows the selection's geometry on the new page.
    if (TvnDrawScene *current = records->currentDrawScene())
        current->updateGeometryDisplay();
}
