// Writes the shape libraries that ship beside the editor ("shape.tz", "android.tz"): pages of
// frames, arrows, bars and pointers drawn with the editor's own shapes and stored with its own
// scene writer, a page count followed by one scene record per page.
#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <functional>
#include <memory>
#include <vector>

#include "qelipseitem.h"
#include "qlineitem.h"
#include "qpolygonitem.h"
#include "qrectitem.h"
#include "qroundedrect.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"

namespace {

using Page = std::function<void(TvnDrawScene *)>;

const QColor kFrame(40, 60, 90);
const QColor kBlue(70, 130, 200);
const QColor kLight(220, 232, 246);
const QColor kRed(200, 50, 40);
const QColor kGreen(60, 160, 80);

// The page takes the item over, as graphics scenes do, so the shapes created with new below are
// not deleted here.
void add(TvnDrawScene *page, QGraphicsItem *item)
{
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    page->addItem(item);
}

// Gives a shape the common outline colour and its fill, and returns it under its own type, so that
// calls can be nested in add or followed by setters of that type.
template <class T>
T *filled(T *shape, const QColor &back, const QColor &front, int pattern, int width = 2)
{
    shape->setLineColor(kFrame);
    shape->setLineWidth(width);
    shape->setBackColor(back);
    shape->setFrontColor(front);
    shape->setPattern(pattern);
    return shape;
}

// The points are relative to the figure's own origin; dx and dy move it to its place on the page.
// With an offset of (20, 20) the point (0, 15) lands on (20, 35). Both fill colours are the same.
QPolygonItem *polygon(const QVector<QPointF> &points, double dx, double dy, const QColor &back)
{
    QPolygonF p;
    for (const QPointF &pt : points)
        p << pt + QPointF(dx, dy);
    return filled(new QPolygonItem(p), back, back, 1);
}

QRoundedRect *rounded(const QRectF &r, double radius, const QColor &back, const QColor &front, int pattern)
{
    auto *shape = filled(new QRoundedRect(), back, front, pattern);
    shape->setRectKeepPen(r);
    shape->setXRadius(radius);
    shape->setYRadius(radius);
    return shape;
}

// Five shapes in one row from x 20 to 780, 30 apart, which fits the 800 wide page that
// writeLibrary sets. Both libraries use this page.
void frames(TvnDrawScene *page)
{
    add(page, filled(new QRectItem(QRectF(20, 20, 120, 80), nullptr), kLight, kLight, 1, 3));
    add(page, rounded(QRectF(170, 20, 120, 80), 14, kLight, kBlue, 4));
    add(page, filled(new QElipseItem(QRectF(320, 20, 120, 80)), kLight, kBlue, 12));
    add(page, rounded(QRectF(470, 20, 160, 50), 25, kBlue, kLight, 2));
    add(page, filled(new QRectItem(QRectF(660, 20, 120, 80), nullptr), Qt::white, kLight, 5, 1));
}

void arrows(TvnDrawScene *page)
{
    const QVector<QPointF> right = {{0, 15}, {50, 15}, {50, 0}, {80, 30}, {50, 60}, {50, 45}, {0, 45}};
    const QVector<QPointF> up = {{15, 80}, {15, 30}, {0, 30}, {30, 0}, {60, 30}, {45, 30}, {45, 80}};
    const QVector<QPointF> twoWay = {{0, 30}, {25, 0}, {25, 15}, {75, 15}, {75, 0}, {100, 30},
                                     {75, 60}, {75, 45}, {25, 45}, {25, 60}};
    add(page, polygon(right, 20, 20, kGreen));
    add(page, polygon(up, 140, 20, kBlue));
    add(page, polygon(twoWay, 240, 20, kRed));
    // One line for each arrow type from 1 to 5, 18 apart: y runs 28, 46, 64, 82, 100.
    for (int mark = 1; mark <= 5; ++mark) {
        QPainterPath path(QPointF(380, 10 + 18 * mark));
        path.lineTo(520, 10 + 18 * mark);
        auto *line = new QLineItem(path);
        line->setLineColor(kFrame);
        line->setLineWidth(2);
        line->setArrowType(mark);
        add(page, line);
    }
}

void barsAndPointers(TvnDrawScene *page)
{
    // The bars stand on a common base at y 100, so the top is 100 minus the height: the third, 80
    // high, starts at y 20. Steps of 30 with a width of 22 leave gaps of 8.
    const int heights[] = {30, 55, 80, 45};
    for (int i = 0; i < 4; ++i)
        add(page, filled(new QRectItem(QRectF(20 + 30 * i, 100 - heights[i], 22, heights[i]), nullptr), kBlue,
                         kLight, 4, 1));
    add(page, filled(new QRectItem(QRectF(160, 40, 160, 24), nullptr), kGreen, kLight, 2, 1));
    // A pointer with its tip down at (366, 90); the next one points left, with its tip at (400,
    // 70).
    add(page, polygon({{0, 0}, {12, 0}, {6, 70}}, 360, 20, kRed));
    add(page, polygon({{0, 10}, {70, 0}, {70, 20}}, 400, 60, kRed));
    add(page, filled(new QElipseItem(QRectF(500, 20, 80, 80)), Qt::white, kLight, 12, 2));
    // The fourth point pulls the back edge inwards, which makes a notched dart pointing right.
    add(page, polygon({{0, 0}, {20, 10}, {0, 20}, {5, 10}}, 600, 50, kFrame));
}

void panelButtons(TvnDrawScene *page)
{
    add(page, rounded(QRectF(20, 20, 140, 50), 10, kBlue, Qt::white, 4));
    add(page, rounded(QRectF(190, 20, 140, 50), 25, kGreen, Qt::white, 4));
    add(page, rounded(QRectF(360, 20, 140, 50), 4, kRed, Qt::white, 4));
    // Starting at y 15 with a height of 60, the circle is centred on y 45 like the 50 high buttons
    // that start at y 20.
    add(page, filled(new QElipseItem(QRectF(530, 15, 60, 60)), kBlue, Qt::white, 12));
}

bool writeLibrary(const QString &path, const std::vector<Page> &pages)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed run
    // leaves an existing library untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::vector<std::unique_ptr<TvnDrawScene>> scenes;
    TvnDataStream out(&file);
    // The cast fixes the count at 32 bits in the file, whatever the width of size_t. It must match
    // the number of scene records that follow.
    out << qint32(pages.size());
    for (const Page &draw : pages) {
        scenes.push_back(std::make_unique<TvnDrawScene>());
        TvnDrawScene *scene = scenes.back().get();
        scene->setPageRect(0, 0, 800, 120);
        draw(scene);
        TvnDrawScene::saveScene(out, scene);
    }
    // The stream status is tested first: after a write error commit is not called, and the
    // temporary file is dropped.
    return out.status() == QDataStream::Ok && file.commit();
}

} // namespace

int main(int argc, char **argv)
{
    // Needed before any scene is built. It also removes Qt's own options from argc, so the test
    // below counts only what is left: with "-platform offscreen out" argc falls from 4 to 2.
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: makeshapelibrary <output folder>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // A failure of the first library skips the second; a failure of the second leaves the first in
    // place.
    const bool ok = writeLibrary(folder + QStringLiteral("shape.tz"), {frames, arrows, barsAndPointers})
                    && writeLibrary(folder + QStringLiteral("android.tz"), {panelButtons, frames});
    if (!ok)
        QTextStream(stderr) << "makeshapelibrary: cannot write the libraries into " << folder << '\n';
    // Exit codes: 0 for success, 1 for a failed write, 2 for wrong usage.
    return ok ? 0 : 1;
}
