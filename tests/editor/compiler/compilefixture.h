// A small project compiled by the real main window and compile thread in a scratch working
// folder: two screens and one window, shapes on a colour and on a pattern background, and
// widget items whose looks paint colours of their own, so that every picture shows what it was
// taken of.
#ifndef COMPILEFIXTURE_H
#define COMPILEFIXTURE_H

#include <QBrush>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsRectItem>
#include <QMessageBox>
#include <QPen>
#include <QSize>
#include <QTableWidget>
#include <QThread>

#include <functional>
#include <memory>

#include "compilethrd.h"
#include "language.h"
#include "mainwindowservices.h"
#include "mainwindow.h"
#include "modelparam.h"
#include "projectinfo.h"
#include "qrectitem.h"
#include "qvisableitem.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

// A widget item of a chosen kind. Each look (changeItem) and each picture state
// (changePicture) fills the item with a colour of its own and is logged.
class LookItem : public QVisableItem
{
public:
    static QColor lookColour(int state) { return QColor::fromRgb(0, 255 - 60 * state, 60 * state); }
    static QColor pictureColour(int state) { return QColor::fromRgb(255, 255, 40 * state); }

    LookItem(int kind, const QRectF &rect) : m_kind(kind)
    {
        m_frame = new QGraphicsRectItem(rect);
        m_frame->setPen(Qt::NoPen);
        m_frame->setBrush(lookColour(0));
        addToGroup(m_frame);
    }
    int getItemKind() override { return m_kind; }
    QString getItemName() override { return QStringLiteral("Look%1").arg(m_kind); }
    void changeItem(int state, int language) override
    {
        log << QStringLiteral("look(%1,%2)").arg(state).arg(language);
        m_frame->setBrush(lookColour(state));
        m_state = state;
    }
    void changePicture(int state, int language) override
    {
        log << QStringLiteral("picture(%1,%2)").arg(state).arg(language);
        m_frame->setBrush(pictureColour(state));
    }
    int getCurState() override { return m_state; }
    // What an item's record writer finds for it in the compile's tables.
    void compile(int sceneIndex, int *, int itemIndex) override
    {
        ItemCompileContext *context = g_mainServices ? g_mainServices->compileContext() : nullptr;
        if (!context || itemIndex < 0 || itemIndex >= ItemCompileContext::kPictureSlots)
            return;
        compiled << QVector<quint32>{quint32(sceneIndex), quint32(itemIndex), context->m_nItemPicOffset[itemIndex],
                                     context->m_nItemPicSize[itemIndex]};
    }

    int m_kind;
    int m_state = 0;
    QGraphicsRectItem *m_frame;
    QStringList log;
    QVector<QVector<quint32>> compiled; // scene, index, picture offset, picture bytes
};

inline quint16 rgb565(const QColor &c)
{
    return quint16(((c.red() >> 3) << 11) | ((c.green() >> 2) << 5) | (c.blue() >> 3));
}

inline quint16 pixelAt(const QByteArray &picture, int width, int x, int y)
{
    const int at = 2 * (y * width + x);
    return quint16(quint8(picture.at(at)) | (quint8(picture.at(at + 1)) << 8));
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A panel model with room for everything a test compiles: ten screens, the given number of
// items, and files and logs far beyond what a test writes.
inline ModelParam roomyModel(int usbKind, int maxControl)
{
    ModelParam model;
    model.USB = usbKind;
    model.maxControl = maxControl;
    model.maxScreen = 10;
    model.Pagenocolect = model.Pagecolect = 4 << 20;
    model.UploadSize = model.controlFileSize = model.screenFileSize = model.controlParaFileSize = 16 << 20;
    model.macrofileSize = 1 << 20;
    return model;
}

// Serves the GUI thread until the window's compile has ended and its finish handler has run.
inline bool waitForWindowCompile(MainWindow &window, int timeoutMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (window.m_pCompileThrd->isRunning()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // A thread counts as not running from the moment it begins to finish, before it sends
    // the finished signal the finish handler (load.bin, Usbload.bin) runs on: under load that
    // signal came after a test had gone on to download the files the handler was still
    // writing. Once the thread has ended the signal is queued here, and is served.
    if (!window.m_pCompileThrd->wait(QDeadlineTimer(qMax<qint64>(0, timeoutMs - clock.elapsed()))))
        return false;
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    return true;
}

// Every cell of the window's output pane, row by row.
inline QStringList windowOutputLines(const MainWindow &window)
{
    QStringList lines;
    for (int r = 0; r < window.m_outputTable->rowCount(); ++r)
        for (int c = 0; c < window.m_outputTable->columnCount(); ++c)
            if (QTableWidgetItem *cell = window.m_outputTable->item(r, c))
                lines << cell->text();
    return lines;
}

// The fixture in a main window: its panel model (compressed or raw pictures) is entered into
// the window's catalogue, so the compile reads it like a shipped one.
class CompileFixture
{
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 272;
    static constexpr int kWindowWidth = 200;
    static constexpr int kWindowHeight = 100;
    inline static const QColor kScreenColour = QColor(200, 16, 16);
    inline static const QColor kShapeColour = QColor(16, 16, 200);
    inline static const QColor kWindowColour = QColor(40, 120, 80);

    // The screens are the panel's size; the window keeps its size on every panel.
    explicit CompileFixture(int usbKind, const QString &workDir, const QSize &panel = QSize(kWidth, kHeight))
        : panelSize(panel)
    {
        QDir::setCurrent(workDir);
        window = std::make_unique<MainWindow>();
        window->dialog_runner = [this](QDialog *dialog) {
            boxes << dialog->windowTitle();
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                boxTexts << box->text();
            return answer;
        };
        window->m_modelParamMap.insert(QStringLiteral("TestPanel"), roomyModel(usbKind, 20));
        window->resetProject();
        window->m_pSysParameter->model.modelName = QStringLiteral("TestPanel");
        window->m_pSysParameter->model.pixelText = QStringLiteral("%1*%2").arg(panel.width()).arg(panel.height());
        window->m_pSysParameter->model.languageCount = 1;
        window->m_pSysParameter->options.screenWidth = panel.width();
        window->m_pSysParameter->options.screenHeight = panel.height();

        screenA = scene(0, QStringLiteral("Main"), panel.width(), panel.height());
        screenA->m_backColor = kScreenColour;
        auto *shape = new QRectItem(QRectF(0, 0, 100, 50), nullptr);
        shape->setBrush(kShapeColour);
        shape->setPen(Qt::NoPen);
        shape->setPos(10, 10);
        screenA->addItemEx(shape, 1);
        numeric = new LookItem(KIND_NUMERIC, QRectF(200, 100, 40, 30));
        screenA->addItemEx(numeric, 2);

        screenB = scene(0, QStringLiteral("Trend"), panel.width(), panel.height());
        screenB->m_backColor = QColor(255, 255, 255);
        screenB->m_frontColor = QColor(0, 0, 0);
        screenB->m_nPattern = 1; // a gradient from left to right
        alarm = new LookItem(KIND_ALARM, QRectF(2, 2, 60, 20));
        screenB->addItemEx(alarm, 1);
        dropdown = new LookItem(KIND_DROPDOWN, QRectF(300, 200, 50.4, 20.5));
        screenB->addItemEx(dropdown, 2);

        popup = scene(1, QStringLiteral("Popup"), kWindowWidth, kWindowHeight);
        popup->m_backColor = kWindowColour;

        window->m_sceneList = {screenA, screenB, popup};
        // Shown and connected as the editor's own scenes are: the output pane takes the scenes'
        // notices.
        for (TvnDrawScene *s : std::as_const(window->m_sceneList))
            window->attachScene(s);
        window->m_bNoProject = false;
        window->m_bProjectOpen = true;
        window->m_bSaved = true;
    }

    ~CompileFixture()
    {
        if (window)
            window->stopCompile(30000);
    }

    TvnDrawScene *scene(int kind, const QString &name, int w, int h)
    {
        auto *s = new TvnDrawScene;
        s->m_kind = qint8(kind);
        s->m_sName = name;
        s->m_sNumber = QString::number(window->m_sceneList.size() + number++);
        s->m_pageRect = QRectF(0, 0, w, h);
        s->setPageRect(0, 0, w, h);
        s->m_nBackMode = 0;
        s->m_nPattern = 0;
        s->setParent(window.get());
        return s;
    }

    // Serves the GUI thread until the compile has ended and its finish handler has run.
    bool waitForCompile(int timeoutMs = 60000) { return waitForWindowCompile(*window, timeoutMs); }

    QStringList outputLines() const { return windowOutputLines(*window); }

    const CompileTables &tables() const { return window->m_pCompileThrd->tables; }

    QSize panelSize;
    std::unique_ptr<MainWindow> window;
    TvnDrawScene *screenA = nullptr;
    TvnDrawScene *screenB = nullptr;
    TvnDrawScene *popup = nullptr;
    LookItem *numeric = nullptr;
    LookItem *alarm = nullptr;
    LookItem *dropdown = nullptr;
    int answer = QMessageBox::Ok;
    int number = 0;
    QStringList boxes;
    QStringList boxTexts;
};

#endif
