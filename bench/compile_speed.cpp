// What a compile costs against the floor of its own work: projects of 10, 50 and 200 screens of
// 50 items each at 800x480 (shapes and texts, with a share of switches, numeric displays, charts
// and alarm displays) are compiled by the real main window and compile thread, offscreen; in the
// same run the same items of every screen are painted with QPainter into an RGB565 picture,
// compressed with LZO1X-1 and as many bytes as the compile left are written to a file. Printed
// per size: the compile's and the floor's milliseconds, their ratio, the bytes, and the
// compile's CPU and wall time.
//
//   bench_compile_speed [SCREENS ...]
//
// Run by hand from any folder (each compile works in a temporary folder); it is not a test.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTableWidget>
#include <QTemporaryDir>

#include <lzo/lzo1x.h>

#include <cstdio>
#include <memory>
#include <vector>

#include <sys/resource.h>

#include "compilethrd.h"
#include "datadisplayitem.h"
#include "itemkind.h"
#include "itemkindregistry.h"
#include "language.h"
#include "mainwindow.h"
#include "modelparam.h"
#include "qelipseitem.h"
#include "qitemgroup.h"
#include "qlineitem.h"
#include "qpolygonitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kItemsPerScreen = 50;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QPainterPath polyline(const QList<QPointF> &points)
{
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    return path;
}

// Item i of a screen: mostly shapes and texts, every fifth a widget item.
QGraphicsItem *makeItem(int screen, int i)
{
    const QColor colour = QColor::fromHsv((screen * 37 + i * 11) % 360, 200, 220);
    switch (i % 10) {
    case 0: case 5: {
        static const int widgets[] = {KIND_SWITCH, KIND_NUMERIC, KIND_CHART, KIND_ALARM};
        return ItemKindRegistry::makeComposite(widgets[(i / 5) % 4]);
    }
    case 1: case 6: {
        auto *r = new QRectItem(QRectF(0, 0, 60, 40), nullptr);
        r->setBrush(colour);
        return r;
    }
    case 2: {
        auto *e = new QElipseItem(QRectF(0, 0, 50, 30));
        e->setBrush(colour);
        return e;
    }
    case 3: return new QLineItem(polyline({{0, 0}, {70, 25}}));
    case 4: case 9: return new QSimpleTextItem(QRectF(0, 0, 90, 24), QStringLiteral("Text %1 文字").arg(i));
    case 7: {
        auto *p = new QPolygonItem(QPolygonF({{0, 0}, {60, 0}, {30, 45}}));
        p->setBrush(colour);
        return p;
    }
    default: {
        auto *r = new QRectItem(QRectF(0, 0, 40, 40), nullptr);
        r->setPen(QPen(colour, 3));
        return r;
    }
    }
}

TvnDrawScene *makeScreen(MainWindow &window, int n)
{
    auto *s = new TvnDrawScene;
    s->m_kind = 0;
    s->m_sName = QStringLiteral("S%1").arg(n);
    s->m_sNumber = QString::number(n);
    s->m_pageRect = QRectF(0, 0, kWidth, kHeight);
    s->setPageRect(0, 0, kWidth, kHeight);
    s->m_nBackMode = 0;
    s->m_nPattern = 0;
    s->m_backColor = QColor(230, 230, 240);
    s->setParent(&window);
    for (int i = 0; i < kItemsPerScreen; ++i) {
        QGraphicsItem *item = makeItem(n, i);
        item->setPos(10 + 78 * (i % 10), 10 + 92 * (i / 10));
        s->addItemEx(item, i + 1);
    }
    return s;
}

qint64 folderBytes(const QString &path)
{
    qint64 total = 0;
    QDir dir(path);
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        total += info.isDir() ? folderBytes(info.filePath()) : info.size();
    }
    return total;
}

struct Result {
    double compileMs = 0, cpuS = 0;
    double floorMs = 0;
    qint64 bytes = 0;
    bool ok = false;
};

// The floor: every screen's items painted into one RGB565 picture, compressed and written, and
// the compile's byte count written in all.
double floorMs(const QVector<TvnDrawScene *> &screens, qint64 bytes, const QString &folder)
{
    static std::vector<unsigned char> work(LZO1X_1_MEM_COMPRESS);
    QElapsedTimer clock;
    clock.start();
    QFile out(folder + QStringLiteral("/floor.bin"));
    out.open(QIODevice::WriteOnly);
    qint64 written = 0;
    std::vector<unsigned char> packed(size_t(kWidth) * kHeight * 2 * 2);
    for (TvnDrawScene *scene : screens) {
        QImage image(kWidth, kHeight, QImage::Format_RGB16);
        image.fill(scene->m_backColor);
        QPainter painter(&image);
        scene->render(&painter, QRectF(0, 0, kWidth, kHeight), QRectF(0, 0, kWidth, kHeight));
        painter.end();
        lzo_uint length = 0;
        lzo1x_1_compress(image.constBits(), lzo_uint(image.sizeInBytes()), packed.data(), &length, work.data());
        written += out.write(reinterpret_cast<const char *>(packed.data()), qint64(length));
    }
    const QByteArray filler(1 << 20, '\0');
    while (written < bytes)
        written += out.write(filler.constData(), qMin<qint64>(filler.size(), bytes - written));
    out.close();
    return double(clock.nsecsElapsed()) / 1e6;
}

Result run(int screenCount)
{
    Result r;
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    {
        auto window = std::make_unique<MainWindow>();
        window->dialog_runner = [](QDialog *) { return 0; };
        ModelParam model;
        model.USB = 1;
        model.maxControl = 200;
        model.maxScreen = 200;
        model.Pagenocolect = model.Pagecolect = 64 << 20;
        model.UploadSize = model.controlFileSize = model.screenFileSize = model.controlParaFileSize = 256 << 20;
        model.macrofileSize = 1 << 20;
        window->m_modelParamMap.insert(QStringLiteral("BenchPanel"), model);
        window->resetProject();
        window->m_pSysParameter->model.modelName = QStringLiteral("BenchPanel");
        window->m_pSysParameter->model.pixelText = QStringLiteral("800*480");
        window->m_pSysParameter->model.languageCount = 1;
        window->m_pSysParameter->options.screenWidth = kWidth;
        window->m_pSysParameter->options.screenHeight = kHeight;
        QVector<TvnDrawScene *> screens;
        for (int n = 0; n < screenCount; ++n)
            screens << makeScreen(*window, n);
        window->m_sceneList = screens;
        for (TvnDrawScene *s : std::as_const(window->m_sceneList))
            window->attachScene(s);
        window->m_bNoProject = false;
        window->m_bProjectOpen = true;
        window->m_bSaved = true;

        const double cpu0 = cpuSeconds();
        QElapsedTimer clock;
        clock.start();
        if (window->StartCompileThread()) {
            while (window->m_pCompileThrd->isRunning())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QCoreApplication::processEvents();
        }
        r.compileMs = double(clock.nsecsElapsed()) / 1e6;
        r.cpuS = cpuSeconds() - cpu0;
        for (int row = 0; row < window->m_outputTable->rowCount(); ++row)
            for (int c = 0; c < window->m_outputTable->columnCount(); ++c)
                if (QTableWidgetItem *cell = window->m_outputTable->item(row, c))
                    r.ok = r.ok || cell->text() == pickText("编译成功...", "Compile Success...");
        r.bytes = folderBytes(dir.filePath(QStringLiteral("compile")));
        r.floorMs = floorMs(screens, r.bytes, dir.path());
        window->stopCompile(30000);
    }
    QDir::setCurrent(old);
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (lzo_init() != LZO_E_OK)
        return 1;
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QString::fromLocal8Bit(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {10, 50, 200};
    std::printf("%8s %12s %10s %7s %12s %8s %8s\n", "screens", "compile ms", "floor ms", "ratio", "bytes", "cpu s", "wall s");
    for (int screens : sizes) {
        const Result r = run(screens);
        std::printf("%8d %12.0f %10.0f %7.2f %12lld %8.2f %8.2f%s\n", screens, r.compileMs, r.floorMs,
                    r.floorMs > 0 ? r.compileMs / r.floorMs : 0.0, static_cast<long long>(r.bytes), r.cpuS,
                    r.compileMs / 1000.0, r.ok ? "" : "  (compile failed)");
        std::fflush(stdout);
    }
    return 0;
}
