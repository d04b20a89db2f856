// The shape library picker over libraries written by the editor's own scene writer: the
// library and page the main window names, a click that picks one drawing, and libraries that
// are missing, empty, short or damaged.
#include "../screens/windowinfolder.h"
#include "../../support/realinput.h"

#include "itemtypeid.h"
#include "loadshape.h"
#include "qelipseitem.h"
#include "qpolygonitem.h"
#include "qrectitem.h"
#include "tvndatastream.h"
#include "tvndrawscene.h"
#include "ui_loadshape.h"

#include <QFile>
#include <QGraphicsView>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Page i holds i + 1 drawings of its kind: a rectangle page, an ellipse page, a polygon page.
QGraphicsItem *drawing(int page, int n)
{
    const QRectF r(20 + 110 * n, 20, 80, 60);
    if (page == 0)
        return new QRectItem(r, nullptr);
    if (page == 1)
        return new QElipseItem(r);
    return new QPolygonItem(QPolygonF({r.topLeft(), r.topRight(), r.bottomLeft()}));
}

QByteArray library(int pages, qint32 count)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    out << count;
    for (int p = 0; p < pages; ++p) {
        TvnDrawScene scene;
        scene.setPageRect(0, 0, 800, 120);
        for (int n = 0; n <= p; ++n) {
            QGraphicsItem *item = drawing(p, n);
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
            scene.addItem(item);
        }
        TvnDrawScene::saveScene(out, &scene);
    }
    return bytes;
}

void writeFile(const char *name, const QByteArray &bytes)
{
    QFile f(QString::fromLatin1(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class LoadShapeTest : public WindowInFolder
{
protected:
    std::unique_ptr<LoadShape> open(int libraryNumber, int page)
    {
        w->m_nShapeLibrary = libraryNumber;
        w->m_nShapePage = page;
        return std::make_unique<LoadShape>(w);
    }
    // A press and release on the view at a scene point of the shown page.
    static void clickAt(LoadShape &d, const QPointF &scenePoint)
    {
        QGraphicsView *view = d.ui->graphicsView;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(scenePoint));
    }
};

} // namespace

TEST_F(LoadShapeTest, ShowsTheNamedPageAndAcceptsAClickOnOneDrawing)
{
    writeFile("shape.tz", library(3, 3));
    auto d = open(0, 2);
    ASSERT_EQ(d->m_scenes.size(), 3);
    EXPECT_EQ(d->m_nPage, 2);
    EXPECT_EQ(d->ui->graphicsView->scene(), d->m_scenes.at(2));
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("外形"));
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    const int onPage = int(static_cast<TvnDrawScene *>(d->m_scenes.at(2))->TopItems().size());
    clickAt(*d, QPointF(700, 110)); // empty space
    EXPECT_EQ(d->m_pSelectItem, nullptr);
    EXPECT_TRUE(d->isVisible());
    clickAt(*d, QPointF(140, 30)); // the second polygon
    ASSERT_NE(d->m_pSelectItem, nullptr);
    std::unique_ptr<QGraphicsItem> picked(d->m_pSelectItem);
    EXPECT_EQ(d->result(), int(QDialog::Accepted));
    EXPECT_EQ(picked->type(), int(PolygonItemType));
    EXPECT_FALSE(picked->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_EQ(picked->scene(), nullptr);
    EXPECT_EQ(int(static_cast<TvnDrawScene *>(d->m_scenes.at(2))->TopItems().size()), onPage);
    EXPECT_EQ(onPage, 3);
}

// The main window's library number chooses the file: 1 the second library, anything else the
// first.
TEST_F(LoadShapeTest, LibraryNumberChoosesTheFile)
{
    writeFile("shape.tz", library(1, 1));   // rectangles
    writeFile("android.tz", library(2, 2)); // rectangles, ellipses
    EXPECT_EQ(open(1, 0)->m_scenes.size(), 2);
    EXPECT_EQ(open(0, 0)->m_scenes.size(), 1);
    EXPECT_EQ(open(2, 0)->m_scenes.size(), 1);
}

// What the user gets from a library that cannot give the page: an empty view that only closes,
// and a selection on another page is never read.
TEST_F(LoadShapeTest, MissingEmptyShortAndDamagedLibrariesGiveAnEmptyView)
{
    const QByteArray three = library(3, 3);
    struct Case {
        const char *what;
        QByteArray bytes; // empty: no file
        int page;
        int pagesRead;
    };
    const std::vector<Case> cases = {
        {"missing file", QByteArray(), 0, 0},
        {"count 0", library(0, 0), 0, 0},
        {"page beyond the count", three, 3, 3},
        {"negative page", three, -1, 3},
        {"truncated in the third page", three.left(three.size() - 20), 2, 2},
        {"count beyond the pages", library(1, 0x7fffffff), 1, 1},
        {"count cut short", three.left(2), 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(QStringLiteral("shape.tz"));
        if (!c.bytes.isEmpty())
            writeFile("shape.tz", c.bytes);
        auto d = open(0, c.page);
        EXPECT_EQ(d->m_scenes.size(), c.pagesRead);
        EXPECT_EQ(d->ui->graphicsView->scene(), nullptr);
        EXPECT_EQ(d->m_nPage, -1);
        if (!d->m_scenes.isEmpty())
            d->m_scenes.first()->items().first()->setSelected(true);
        d->onSelectSingleItem();
        EXPECT_EQ(d->m_pSelectItem, nullptr);
        EXPECT_NE(d->result(), int(QDialog::Accepted));
    }
}

namespace {

const char *const kOnXFlag = "TVN_LOADSHAPE_ON_X";

TEST(LoadShapeOnX, RealClicksOnAPage)
{
    runOnOwnXServer(QStringLiteral("1400x900"), true, kOnXFlag, QStringLiteral("LoadShapeRealInput.*"));
}

class LoadShapeRealInput : public LoadShapeTest
{
};

// Counts the releases of the mouse button that reach a widget.
class ReleaseCount : public QObject
{
public:
    int releases = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            ++releases;
        return false;
    }
};

} // namespace

// As a person picks on the window system: a click beside the drawings leaves the picker open
// with nothing taken, a click on a drawing of the page shown closes it with a copy of that one.
OWN_X_SERVER_TEST(kOnXFlag, LoadShapeRealInput, AClickBesideTheDrawingsKeepsThePickerAndAClickOnOneTakesIt)
{
    writeFile("shape.tz", library(3, 3));
    auto d = open(0, 1);
    QGraphicsView *view = d->ui->graphicsView;
    ASSERT_TRUE(RealInput::showActive(d.get()));
    ReleaseCount count;
    view->viewport()->installEventFilter(&count);
    ASSERT_TRUE(RealInput::clickAt(view->viewport(), view->mapFromScene(QPointF(700, 110))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return count.releases == 1; }, 60000));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->m_pSelectItem, nullptr);
    ASSERT_TRUE(RealInput::clickAt(view->viewport(), view->mapFromScene(QPointF(170, 50)))); // the second ellipse
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d->isVisible(); }, 60000));
    EXPECT_EQ(d->result(), int(QDialog::Accepted));
    ASSERT_NE(d->m_pSelectItem, nullptr);
    std::unique_ptr<QGraphicsItem> picked(d->m_pSelectItem);
    EXPECT_EQ(picked->type(), int(ElipseItemType));
    EXPECT_EQ(picked->sceneBoundingRect().center(), QPointF(170, 50));
    EXPECT_FALSE(picked->flags() & QGraphicsItem::ItemIsSelectable);
}
