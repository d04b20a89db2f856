// The compile as the user runs it: the commands and their refusals, the compile thread with its
// hand-overs to the GUI thread, and the screen and item pictures it leaves in the compile folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <lzo/lzo1x.h>

#include "compiledpictures.h"
#include "compilemarker.h"
#include "compilefixture.h"
#include "itemdatakey.h"
#include "itemkind.h"
#include "../macro/macrobuildfixture.h"
#include "plcaddrfixture.h"
#include "projectsysdata.h"
#include "datadisplayitem.h"
#include "dropdownlistitem.h"
#include "mfbtnitem.h"
#include "movetrackitem.h"
#include "qrcodeitem.h"
#include "qtrenddatagroupattr.h"
#include "switchitem.h"
#include "trendchartattr.h"
#include "xytrend.h"
#include "scenelimit.h"
#include "systemcompilefake.h"

namespace {

class CompileRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        oldDir = QDir::currentPath();
        g_bEnglish = 1;
    }
    void TearDown() override
    {
        fixture.reset();
        QDir::setCurrent(oldDir);
        g_bEnglish = 0;
    }
    CompileFixture &make(int usbKind)
    {
        fixture = std::make_unique<CompileFixture>(usbKind, dir.path());
        return *fixture;
    }
    QString path(const char *relative) const { return dir.path() + QLatin1Char('/') + QLatin1String(relative); }

    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<CompileFixture> fixture;
};

// The internal retentive word "RWI<number>", as the address entry stores it.
PlcAddr retentiveWord(int number)
{
    PlcAddr a;
    a.nLinkNo = 0;
    a.nRegIndex = 2;
    a.nAddrType = 1;
    a.sRegister = QStringLiteral("RWI");
    a.sNumber = QString::number(number);
    a.sText = QStringLiteral("RWI%1").arg(number);
    a.nLength = 1;
    return a;
}

// One scene more than the per-scene tables hold, on a model that would take them.
void addScenesBeyondTheTables(CompileFixture &x)
{
    x.window->m_modelParamMap[QStringLiteral("TestPanel")].maxScreen = 300;
    while (x.window->m_sceneList.size() <= ProjectFile::kMaxScenes)
        x.window->m_sceneList.append(x.scene(1, QStringLiteral("W%1").arg(x.window->m_sceneList.size()), 20, 20));
}

QByteArray unpack(const QByteArray &block, std::size_t rawSize)
{
    QByteArray out(int(rawSize) + 64, '\0');
    lzo_uint length = lzo_uint(out.size());
    const int r = lzo1x_decompress_safe(reinterpret_cast<const unsigned char *>(block.constData()), lzo_uint(block.size()),
                                        reinterpret_cast<unsigned char *>(out.data()), &length, nullptr);
    if (r != LZO_E_OK)
        return QByteArray();
    out.resize(int(length));
    return out;
}

TEST(CompiledPictureRules, RectanglesRoundAndTakeTheMarginOnlyAwayFromTheEdges)
{
    struct Case {
        QRectF bounds;
        int margin;
        QRect expected;
    } cases[] = {
        {QRectF(10.5, 20.4, 99.5, 30.49), 0, QRect(11, 20, 100, 30)},
        {QRectF(1.5, 10, 50, 20), 2, QRect(2, 10, 50, 20)}, // too close to the left edge
        {QRectF(10, 1.9, 50, 20), 2, QRect(10, 2, 50, 20)}, // too close to the top edge
        {QRectF(2, 2, 60, 20), 2, QRect(0, 0, 64, 24)},
        {QRectF(5, 5, 0.4, 10), 0, QRect(5, 5, 0, 10)},
        {QRectF(0, 0, 65536.2, 1), 0, QRect(0, 0, 0, 1)}, // kept to the 16 bits a record holds
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CompiledPictures::pictureRect(c.bounds, c.margin), c.expected)
            << c.bounds.x() << "," << c.bounds.y() << " " << c.bounds.width() << "x" << c.bounds.height();
    }
    EXPECT_EQ(CompiledPictures::itemMargin(KIND_ALARM), 2);
    EXPECT_EQ(CompiledPictures::itemMargin(KIND_HIS_ALARM), 2);
    EXPECT_EQ(CompiledPictures::itemMargin(KIND_HIS_DATA), 2);
    EXPECT_EQ(CompiledPictures::itemMargin(KIND_NUMERIC), 0);
}

TEST_F(CompileRunTest, CompressedPicturesDecodeAtTheirRecordedOffsets)
{
    CompileFixture &f = make(1);
    ASSERT_TRUE(f.window->StartCompileThread());
    ASSERT_TRUE(f.waitForCompile());
    const QStringList lines = f.outputLines();
    ASSERT_TRUE(lines.contains(QStringLiteral("Compile Success..."))) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(f.window->m_bCompiling);
    EXPECT_FALSE(f.window->m_bNeedCompile);
    // Without a start screen there is no start picture, and the hand-shake file is gone all the same.
    EXPECT_FALSE(QFile::exists(path("gSingle")));
    EXPECT_FALSE(QFile::exists(path("compile/LogoPixel.dat")));

    // Backgrounds: one LZO1X block per scene, back to back, found by the recorded lengths.
    const CompileTables &t = f.tables();
    const QByteArray sheets = readAll(path("compile/SheetPixel.dat"));
    const QSize sizes[3] = {{480, 272}, {480, 272}, {200, 100}};
    QByteArray pictures[3];
    qint64 at = 0;
    for (int s = 0; s < 3; ++s) {
        ASSERT_GT(t.m_nSheetPicLen[s], 0u) << s;
        const std::size_t raw = std::size_t(sizes[s].width()) * sizes[s].height() * 2;
        pictures[s] = unpack(sheets.mid(at, t.m_nSheetPicLen[s]), raw);
        ASSERT_EQ(std::size_t(pictures[s].size()), raw) << s;
        at += t.m_nSheetPicLen[s];
    }
    EXPECT_EQ(at, sheets.size());
    EXPECT_EQ(t.m_nSheetPicLen[3], 0u);
    // Screen A: its colour, the shape on it, and no widget item in the background.
    EXPECT_EQ(pixelAt(pictures[0], 480, 5, 5), rgb565(CompileFixture::kScreenColour));
    EXPECT_EQ(pixelAt(pictures[0], 480, 20, 20), rgb565(CompileFixture::kShapeColour));
    EXPECT_EQ(pixelAt(pictures[0], 480, 210, 110), rgb565(CompileFixture::kScreenColour));
    // Screen B: the gradient runs from its front colour on the left to its back colour.
    EXPECT_LT(pixelAt(pictures[1], 480, 1, 136), 0x1000);
    EXPECT_GT(pixelAt(pictures[1], 480, 470, 136), 0xE000);
    EXPECT_EQ(pixelAt(pictures[2], 200, 198, 98), rgb565(CompileFixture::kWindowColour));

    // Item pictures: the numeric display's picture state; on screen B, free-standing items
    // topmost first, the drop-down list at its rounded size and the alarm display with its border.
    EXPECT_EQ(t.m_nScreenPicNum[0], 1u);
    EXPECT_EQ(t.m_nScreenPicNum[1], 2u);
    EXPECT_EQ(t.m_nScreenPicNum[2], 0u);
    const std::size_t numericRaw = 40 * 30 * 2, alarmRaw = 64 * 24 * 2, dropRaw = 50 * 21 * 2;
    EXPECT_EQ(t.m_nScreenPicBytesOf[0], numericRaw);
    EXPECT_EQ(t.m_nScreenPicBytesOf[1], alarmRaw + dropRaw);
    EXPECT_EQ(t.m_nScreenPicBytesOf[2], 0u);
    const QByteArray items = readAll(path("compile/ControlPixel.dat"));
    const quint32 *len0 = &t.m_nPicLen[0];
    const quint32 *len1 = &t.m_nPicLen[CompileTables::kPicturesPerScene];
    EXPECT_EQ(t.m_nScreenPicLen[0], len0[0]);
    EXPECT_EQ(t.m_nScreenPicLen[1], len1[0] + len1[1]);
    ASSERT_EQ(qint64(items.size()), qint64(t.m_nScreenPicLen[0]) + t.m_nScreenPicLen[1]);
    const QByteArray numeric = unpack(items.left(len0[0]), numericRaw);
    const QByteArray drop = unpack(items.mid(len0[0], len1[0]), dropRaw);
    const QByteArray alarm = unpack(items.mid(len0[0] + len1[0], len1[1]), alarmRaw);
    ASSERT_EQ(std::size_t(numeric.size()), numericRaw);
    ASSERT_EQ(std::size_t(alarm.size()), alarmRaw);
    ASSERT_EQ(std::size_t(drop.size()), dropRaw);
    EXPECT_EQ(pixelAt(numeric, 40, 0, 0), rgb565(LookItem::pictureColour(0)));
    EXPECT_EQ(pixelAt(numeric, 40, 39, 29), rgb565(LookItem::pictureColour(0)));
    EXPECT_EQ(pixelAt(alarm, 64, 1, 1), pixelAt(pictures[1], 480, 1, 1)); // the border shows the page
    EXPECT_EQ(pixelAt(alarm, 64, 2, 2), rgb565(LookItem::lookColour(0)));
    EXPECT_EQ(pixelAt(drop, 50, 25, 10), rgb565(LookItem::lookColour(0)));

    // What the record writers found: index, raw offset and raw size of each item's pictures.
    using Row = QVector<quint32>;
    EXPECT_EQ(f.numeric->compiled, QVector<Row>({Row{0, 0, 0, quint32(numericRaw)}}));
    EXPECT_EQ(f.dropdown->compiled, QVector<Row>({Row{1, 0, 0, quint32(dropRaw)}}));
    EXPECT_EQ(f.alarm->compiled, QVector<Row>({Row{1, 1, quint32(dropRaw), quint32(alarmRaw)}}));
    EXPECT_EQ(t.m_nScreenItemCount, 0u); // the window, compiled last, has none

    // The looks each routine asked for, and every item visible in the editor again.
    EXPECT_EQ(f.numeric->log, QStringList({"picture(0,0)", "look(0,0)"}));
    EXPECT_EQ(f.alarm->log, QStringList({"look(0,0)", "look(0,0)"}));
    EXPECT_EQ(f.dropdown->log, QStringList({"look(0,0)"}));
    EXPECT_TRUE(f.numeric->isVisible());
    EXPECT_TRUE(f.alarm->isVisible());
}

// Each item picture is asked for through the compile thread's RenderItem signal, which the
// window's RenderWidget slot serves on the GUI thread: the item, its scene, its index among the
// scene's items and the margin flag, one request per picture, in the order of the pictures.
TEST_F(CompileRunTest, ItemPicturesAreAskedForThroughTheRenderItemSignal)
{
    CompileFixture &f = make(1);
    CompileThrd *thrd = f.window->m_pCompileThrd;
    ASSERT_NE(thrd, nullptr);
    EXPECT_GE(MainWindow::staticMetaObject.indexOfSlot("RenderWidget(QItemGroup*,int,int,bool)"), 0);
    // The window's own connection stands from its construction.
    ASSERT_TRUE(QObject::disconnect(thrd, &CompileThrd::RenderItem, f.window.get(), &MainWindow::RenderWidget));
    QObject::connect(thrd, &CompileThrd::RenderItem, f.window.get(), &MainWindow::RenderWidget);
    struct Request {
        QItemGroup *item;
        int screen;
        int index;
        bool margin;
        bool operator==(const Request &o) const
        {
            return item == o.item && screen == o.screen && index == o.index && margin == o.margin;
        }
    };
    QVector<Request> requests;
    QObject::connect(thrd, &CompileThrd::RenderItem, f.window.get(),
                     [&](QItemGroup *item, int screen, int index, bool margin) {
                         EXPECT_EQ(QThread::currentThread(), qApp->thread());
                         requests.append({item, screen, index, margin});
                     });
    ASSERT_TRUE(f.window->StartCompileThread());
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(QStringLiteral("Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();
    const QVector<Request> expected = {{f.numeric, 0, 0, false}, {f.dropdown, 1, 0, false}, {f.alarm, 1, 1, true}};
    EXPECT_TRUE(requests == expected) << requests.size();
    // What the records hold is what the render wrote.
    EXPECT_EQ(f.tables().m_nScreenPicNum[1], 2u);
    EXPECT_EQ(f.tables().m_nScreenPicBytesOf[1], quint32(64 * 24 * 2 + 50 * 21 * 2));
}

// A picture request for an item of no width writes and counts nothing, in either form, and
// leaves its scene as every request does: every widget item shown, none selected.
TEST_F(CompileRunTest, AnItemOfNoWidthWritesNothingAndLeavesItsSceneUnselected)
{
    for (int usb : {0, 1}) {
        SCOPED_TRACE(usb);
        CompileFixture &f = make(usb);
        auto *flat = new LookItem(KIND_NUMERIC, QRectF(300, 10, 0, 8));
        f.screenA->addItemEx(flat, 5);
        f.numeric->setFlag(QGraphicsItem::ItemIsSelectable);
        f.numeric->setSelected(true);
        ASSERT_TRUE(f.numeric->isSelected());
        f.window->RenderWidget(flat, 0, 0, false);
        EXPECT_FALSE(f.numeric->isSelected());
        EXPECT_TRUE(f.numeric->isVisible());
        EXPECT_TRUE(flat->isVisible());
        EXPECT_EQ(f.tables().m_nScreenPicNum[0], 0u);
        EXPECT_EQ(f.tables().m_nScreenPicLen[0], 0u);
        EXPECT_FALSE(QFile::exists(path("compile/ControlPixel.dat")));
        EXPECT_FALSE(QFile::exists(path("compile/ControlPixel0.dat")));
        EXPECT_TRUE(f.window->m_bCompileOk);
        fixture.reset();
        QDir(path("compile")).removeRecursively();
    }
}

// The alarm display is pictured once per language of the project's language count, whatever
// the list of language names holds.
TEST_F(CompileRunTest, AnAlarmDisplayIsPicturedOncePerCountedLanguage)
{
    for (int languages : {0, 2}) {
        SCOPED_TRACE(languages);
        CompileFixture &f = make(1);
        f.window->m_pSysParameter->model.languageCount = qint16(languages);
        ASSERT_EQ(f.window->m_pSysParameter->model.languageNames.size(), 1);
        ASSERT_TRUE(f.window->StartCompileThread());
        ASSERT_TRUE(f.waitForCompile());
        ASSERT_TRUE(f.outputLines().contains(QStringLiteral("Compile Success...")))
            << f.outputLines().join(QLatin1Char('\n')).toStdString();
        QStringList expected;
        for (int l = 0; l < languages; ++l)
            expected << QStringLiteral("look(0,%1)").arg(l);
        expected << QStringLiteral("look(0,0)");
        EXPECT_EQ(f.alarm->log, expected);
        // Scene 1: the drop-down list has index 0, the alarm display index 1, each picture
        // with the margin of 2.
        ASSERT_FALSE(f.alarm->compiled.isEmpty());
        EXPECT_EQ(f.alarm->compiled.last(), (QVector<quint32>{1, 1, 50 * 21 * 2, quint32(languages * 64 * 24 * 2)}));
        EXPECT_EQ(f.tables().m_nScreenPicNum[1], quint32(1 + languages));
        fixture.reset();
        QDir(path("compile")).removeRecursively();
    }
}

// The start screen's picture, raw or compressed by the panel model, holds the start screen
// exactly as it is drawn: a component item on it is part of the picture, and it stays selected.
TEST_F(CompileRunTest, TheStartScreenPictureShowsItsComponentsInEitherForm)
{
    for (int usb : {0, 1}) {
        SCOPED_TRACE(usb);
        CompileFixture &f = make(usb);
        auto *start = f.scene(0, QStringLiteral("Start"), 120, 80);
        start->m_backColor = CompileFixture::kWindowColour;
        auto *component = new LookItem(KIND_NUMERIC, QRectF(20, 20, 40, 30));
        start->addItemEx(component, 1);
        component->setFlag(QGraphicsItem::ItemIsSelectable);
        component->setSelected(true);
        ASSERT_TRUE(component->isSelected());
        f.window->startScene = start;
        ASSERT_TRUE(f.window->StartCompileThread());
        ASSERT_TRUE(f.waitForCompile());
        ASSERT_TRUE(f.outputLines().contains(QStringLiteral("Compile Success...")))
            << f.outputLines().join(QLatin1Char('\n')).toStdString();
        // The hand-shake file goes once the start picture is written, in either form.
        EXPECT_FALSE(QFile::exists(path("gSingle")));

        const QByteArray file = readAll(path("compile/LogoPixel.dat"));
        const std::size_t raw = 120 * 80 * 2;
        const QByteArray picture = usb ? unpack(file, raw) : file;
        ASSERT_EQ(std::size_t(picture.size()), raw);
        EXPECT_EQ(pixelAt(picture, 120, 5, 5), rgb565(CompileFixture::kWindowColour));
        EXPECT_EQ(pixelAt(picture, 120, 40, 35), rgb565(LookItem::lookColour(0)));
        EXPECT_TRUE(component->isVisible());
        EXPECT_TRUE(component->isSelected());
        f.window->startScene = nullptr;
        delete start;
        fixture.reset();
        QDir(path("compile")).removeRecursively();
    }
}

TEST_F(CompileRunTest, RawPicturesGoToOneFilePerScene)
{
    CompileFixture &f = make(0);
    ASSERT_TRUE(f.window->StartCompileThread());
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(QStringLiteral("Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();
    const QByteArray sheets = readAll(path("compile/SheetPixel.dat"));
    ASSERT_EQ(sheets.size(), 2 * 480 * 272 * 2 + 200 * 100 * 2);
    EXPECT_EQ(pixelAt(sheets, 480, 5, 5), rgb565(CompileFixture::kScreenColour));
    EXPECT_EQ(pixelAt(sheets.mid(2 * 480 * 272 * 2), 200, 10, 10), rgb565(CompileFixture::kWindowColour));
    EXPECT_EQ(readAll(path("compile/ControlPixel0.dat")).size(), 40 * 30 * 2);
    const QByteArray second = readAll(path("compile/ControlPixel1.dat"));
    ASSERT_EQ(second.size(), 50 * 21 * 2 + 64 * 24 * 2);
    EXPECT_EQ(pixelAt(second.mid(50 * 21 * 2), 64, 2, 2), rgb565(LookItem::lookColour(0)));
    EXPECT_FALSE(QFile::exists(path("compile/ControlPixel2.dat")));
    EXPECT_FALSE(QFile::exists(path("compile/ControlPixel.dat")));
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(f.tables().m_nSheetPicLen[s], 0u);
}

// The numeric display and a drop-down list above it, put together with a rectangle by Edit >
// Group: each is pictured and recorded under one index, its pictures where its record says, and
// the background shows the rectangle but neither item, nor does either item's picture show the
// other.
TEST_F(CompileRunTest, WidgetItemsInsideAUserGroupArePicturedAndRecordedUnderOneIndex)
{
    CompileFixture &f = make(0);
    auto *drop = new LookItem(KIND_DROPDOWN, QRectF(230, 110, 30, 20));
    f.screenA->addItemEx(drop, 3);
    auto *frame = new QRectItem(QRectF(200, 150, 100, 10), nullptr);
    frame->setBrush(CompileFixture::kShapeColour);
    frame->setPen(Qt::NoPen);
    f.screenA->addItemEx(frame, 4);
    f.window->m_nCurScene = 0;
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(f.numeric), static_cast<QGraphicsItem *>(drop),
                                static_cast<QGraphicsItem *>(frame)}) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
    }
    f.window->OnGroupItem();
    ASSERT_NE(f.numeric->parentItem(), nullptr);
    ASSERT_EQ(f.numeric->parentItem()->data(ItemTagKey).toInt(), 199);

    ASSERT_TRUE(f.window->StartCompileThread());
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(QStringLiteral("Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();
    const quint32 numericRaw = 40 * 30 * 2, dropRaw = 30 * 20 * 2;
    using Row = QVector<quint32>;
    EXPECT_EQ(f.numeric->compiled, QVector<Row>({Row{0, 0, 0, numericRaw}}));
    EXPECT_EQ(drop->compiled, QVector<Row>({Row{0, 1, numericRaw, dropRaw}}));
    EXPECT_EQ(f.tables().m_nScreenPicBytesOf[0], numericRaw + dropRaw);

    const QByteArray pictures = readAll(path("compile/ControlPixel0.dat"));
    ASSERT_EQ(pictures.size(), int(numericRaw + dropRaw));
    const QByteArray numeric = pictures.left(int(numericRaw));
    EXPECT_EQ(pixelAt(numeric, 40, 5, 5), rgb565(LookItem::pictureColour(0)));
    EXPECT_EQ(pixelAt(numeric, 40, 35, 15), rgb565(LookItem::pictureColour(0))) << "the list above it is left out";
    EXPECT_EQ(pixelAt(pictures.mid(int(numericRaw)), 30, 15, 10), rgb565(LookItem::lookColour(0)));

    const QByteArray sheet = readAll(path("compile/SheetPixel.dat"));
    ASSERT_GE(sheet.size(), 480 * 272 * 2);
    EXPECT_EQ(pixelAt(sheet, 480, 205, 105), rgb565(CompileFixture::kScreenColour));
    EXPECT_EQ(pixelAt(sheet, 480, 245, 125), rgb565(CompileFixture::kScreenColour));
    EXPECT_EQ(pixelAt(sheet, 480, 250, 155), rgb565(CompileFixture::kShapeColour));
    EXPECT_TRUE(f.numeric->isVisible());
    EXPECT_TRUE(drop->isVisible());
}

TEST_F(CompileRunTest, AFailedPictureWriteFailsTheCompileWithoutAFollowUp)
{
    CompileFixture &f = make(1);
    // A folder where the background file goes: emptying the compile folder keeps folders, and
    // the first picture cannot be appended.
    QDir().mkpath(path("compile/SheetPixel.dat"));
    int followUps = 0;
    QObject::disconnect(f.window->m_pCompileThrd, &CompileThrd::SignalStartsimulator, f.window.get(), nullptr);
    QObject::connect(f.window->m_pCompileThrd, &CompileThrd::SignalStartsimulator, f.window.get(),
                     [&]() { ++followUps; });
    f.window->ExecuteOffLineMonitor();
    EXPECT_TRUE(QFile::exists(path("gEKip")));
    ASSERT_TRUE(f.waitForCompile());
    const QStringList lines = f.outputLines();
    EXPECT_FALSE(lines.contains(QStringLiteral("Compile Success...")));
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("cannot write the file compile/SheetPixel.dat")))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(followUps, 0);
    EXPECT_EQ(f.tables().m_nSheetPicLen[0], 0u); // a block not written is not recorded
    EXPECT_FALSE(QFile::exists(path("gEKip")));
    EXPECT_FALSE(f.window->m_bCompiling);
    EXPECT_TRUE(f.window->m_bNeedCompile);
    EXPECT_EQ(f.window->m_pCompileThrd->mode(), int(CompileThrd::ModeCompile));

    // The same project compiles once the folder is out of the way: exactly one follow-up.
    QDir(path("compile/SheetPixel.dat")).removeRecursively();
    f.window->ExecuteOffLineMonitor();
    ASSERT_TRUE(f.waitForCompile());
    EXPECT_TRUE(f.outputLines().contains(QStringLiteral("Compile Success...")));
    EXPECT_EQ(followUps, 1);
    EXPECT_FALSE(f.window->m_bNeedCompile);
    // The marker is the follow-up's to remove.
    EXPECT_TRUE(QFile::exists(path("gEKip")));

    // A plain compile after it runs in mode 1 and starts nothing.
    ASSERT_TRUE(f.window->StartCompileThread());
    ASSERT_TRUE(f.waitForCompile());
    EXPECT_EQ(followUps, 1);
}

// A step that stops a compile says why, and no closing line follows: only a failed or late macro
// build is followed by "Compile Fail...".
TEST_F(CompileRunTest, AFailedCompileEndsWithTheReasonItsStepGave)
{
    struct Case {
        const char *name;
        std::function<void(CompileFixture &)> setUp;
        QString reason; // part of an earlier line
    };
    const Case cases[] = {
        {"a picture file that cannot be written",
         // A folder where the background file goes, as a full disk refuses the write.
         [this](CompileFixture &) { QDir().mkpath(path("compile/SheetPixel.dat")); },
         QStringLiteral("Compile error: cannot write the file compile/SheetPixel.dat")},
        {"a system-data error",
         [](CompileFixture &x) {
             ProtocolInfo device;
             device.deviceName = QStringLiteral("Far");
             device.manufacturer = QStringLiteral("Tessmar");
             device.protocol = QStringLiteral("Tessmar");
             x.window->m_pSysParameter->links[1].portIndex = 2;
             x.window->m_pSysParameter->links[1].protocols = {device};
         },
         QStringLiteral("the panel has the PLC serial ports COM1 and COM2 only")},
        {"a stored frame interval the panel cannot keep",
         [](CompileFixture &x) {
             ProtocolInfo device;
             device.deviceName = QStringLiteral("Slow");
             device.manufacturer = QStringLiteral("Tessmar");
             device.protocol = QStringLiteral("Tessmar");
             device.commSetting5 = 1000;
             x.window->m_pSysParameter->links[0].protocols = {device};
         },
         QStringLiteral("The frame interval must be between 0 and 510 ms")},
        {"more scenes than the tables hold",
         addScenesBeyondTheTables,
         QStringLiteral("The project has 201 screens and windows, at most 200 can be compiled")},
        {"a macro with more variables than its record holds",
         [this](CompileFixture &x) {
             linkToolChain(path("script"));
             setPanelMacroFields(x.window->m_modelParamMap[QStringLiteral("TestPanel")]);
             MacroLib many = makeNewMacro(QStringLiteral("Many"), true);
             many.setCode(QStringLiteral("#include \"macro.h\"\r\nvoid Macro_Entry( )\r\n{\r\n}\r\n"));
             for (int i = 0; i < 26; ++i) {
                 MacroVar v;
                 v.name = QStringLiteral("v%1").arg(i);
                 v.addr.setDefault(true);
                 v.dataType = 1;
                 many.variablesInPlace().append(v);
             }
             many.setCompiled(true);
             many.setMd5(QByteArray(16, 'x'));
             x.window->m_macroLibs = {many};
         },
         // This reason says itself that the compile failed, before the closing line does.
         QStringLiteral("A macro instruction support 25 addresses most variables,If you use the internal variables "
                        "of lw, lb, please delete the address variable and use the corresponding LocalWord, "
                        "LocalBit, compile failed...")},
        {"an item whose record cannot be built",
         [](CompileFixture &x) {
             auto *group = new QTrendDataGroupAttr;
             group->addToGroup(new QGraphicsRectItem(QRectF(10, 10, 200, 120)));
             group->m_nChannelCount = QTrendDataGroupAttr::kRecordChannels + 1;
             x.screenA->addItemEx(group, 5);
         },
         QStringLiteral("channels, at most 8 fit.")},
    };
    // The closing line and the step texts that once ended in it as well.
    static const QRegularExpression closing(QStringLiteral("compile fail(ed)?\\.\\.\\.$"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fixture.reset();
        QDir(path("compile")).removeRecursively();
        CompileFixture &f = make(1);
        c.setUp(f);
        ASSERT_TRUE(f.window->StartCompileThread());
        ASSERT_TRUE(f.waitForCompile(120000));
        const QStringList lines = f.outputLines();
        const QString all = lines.join(QLatin1Char('\n'));
        EXPECT_FALSE(lines.contains(QStringLiteral("Compile Success..."))) << all.toStdString();
        EXPECT_TRUE(all.contains(c.reason)) << all.toStdString();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_FALSE(lines.contains(QStringLiteral("Compile Fail..."))) << all.toStdString();
        // Only a reason whose own text ends so says that the compile failed.
        const int ownEnd = c.reason.contains(closing) ? 1 : 0;
        EXPECT_EQ(lines.filter(closing).size(), ownEnd) << all.toStdString();
        EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("compile failed|编译失败"),
                                                  QRegularExpression::CaseInsensitiveOption))
                      .size(),
                  ownEnd)
            << all.toStdString();
        QDir(path("compile/SheetPixel.dat")).removeRecursively();
    }
}

TEST_F(CompileRunTest, EveryBoundIsAnErrorBeforeAnythingIsWrittenBeyondIt)
{
    struct Case {
        const char *name;
        std::function<void(CompileFixture &)> setUp;
        QString expected; // part of an error line
    };
    const Case cases[] = {
        {"a page larger than the pixel buffer",
         [](CompileFixture &x) {
             x.screenB->m_pageRect = QRectF(0, 0, 1000, 700);
             x.screenB->setPageRect(0, 0, 1000, 700);
         },
         QStringLiteral("a picture of 1000×700 is larger than the 1258800-byte picture buffer")},
        {"an item picture larger than the panel reads",
         [](CompileFixture &x) { x.screenA->addItemEx(new LookItem(KIND_ASCII, QRectF(0, 0, 1800, 900)), 5); },
         QStringLiteral("a picture of 1800×900 is larger than the 3075000-byte picture buffer")},
        {"more scenes than the tables hold",
         addScenesBeyondTheTables,
         QStringLiteral("The project has 201 screens and windows, at most 200 can be compiled")},
        {"more items than a screen's records hold",
         [](CompileFixture &x) {
             x.window->m_modelParamMap[QStringLiteral("TestPanel")].maxControl = 300;
             for (int i = 0; i < 256; ++i)
                 x.screenA->addItemEx(new LookItem(KIND_ASCII, QRectF(i % 16 * 4, 200 + i / 16 * 4, 3, 3)), 10 + i);
         },
         QStringLiteral("more than the 255 records a screen can hold")},
    };
    for (const Case &c : cases) {
        fixture.reset();
        QDir(path("compile")).removeRecursively();
        CompileFixture &x = make(1);
        c.setUp(x);
        ASSERT_TRUE(x.window->StartCompileThread()) << c.name;
        ASSERT_TRUE(x.waitForCompile()) << c.name;
        const QString lines = x.outputLines().join(QLatin1Char('\n'));
        EXPECT_FALSE(lines.contains(QStringLiteral("Compile Success..."))) << c.name;
        EXPECT_TRUE(lines.contains(c.expected)) << c.name << ":\n" << lines.toStdString();
        if (std::string(c.name) == "an item picture larger than the panel reads") {
            // The item reaching beyond the page is named in the output pane.
            EXPECT_TRUE(lines.contains(QStringLiteral("[Main]:[Look16] Out of screen range"))) << lines.toStdString();
        }
        EXPECT_FALSE(x.window->m_bCompiling) << c.name;
        // What was written before the error is whole: every recorded length has its block.
        quint64 sheets = 0;
        for (quint32 l : x.tables().m_nSheetPicLen)
            sheets += l;
        EXPECT_EQ(qint64(sheets), readAll(path("compile/SheetPixel.dat")).size()) << c.name;
    }
}

// What the project holds that the panel could not carry fails the compile with a line that
// names it, and the compile never reports success over it.
TEST_F(CompileRunTest, WhatThePanelCannotCarryFailsTheCompileNamingIt)
{
    const ProtocolInfo device = compileDevice(QStringLiteral("Tessmar"), QStringLiteral("Tessmar"), 1);
    struct Case {
        const char *name;
        std::function<void(CompileFixture &)> setUp;
        QString expected; // part of an error line
    };
    const Case cases[] = {
        {"devices on COM3",
         [&](CompileFixture &x) { x.window->m_pSysParameter->links = {fixtureLink(0, {device}), fixtureLink(2, {device})}; },
         QStringLiteral("Link COM3: the panel has the PLC serial ports COM1 and COM2 only; the devices on COM3 cannot "
                        "be served")},
        {"alarm texts beyond the panel's text area",
         [](CompileFixture &x) {
             x.window->m_pSysParameter->model.languageCount = 5;
             BitAlarmZone &bits = x.window->m_pProjectSysData->bitAlarm;
             bits.nReadLen = 511;
             bits.nLanCount = 5;
             bits.messages = QVector<BitAlarmMessage>(511 * 5, BitAlarmMessage{true, QStringLiteral("Overheat")});
             bits.sJumpScreens = QVector<QString>(511, QStringLiteral("No Use"));
             bits.sBackScreens = QVector<QString>(511, QStringLiteral("No Use"));
             CondAlarmZone &conds = x.window->m_pProjectSysData->condAlarm;
             conds.sReadAddr.setDefault(true);
             conds.nReadLen = 4;
             conds.nLanCount = 5;
             conds.limits = QVector<WordAlarmLimits>(4 * 5);
         },
         // 5 languages of 511 bit alarms and 4 x 4 condition alarm zones, 50 bytes each.
         QStringLiteral("The alarm texts take 131750 bytes (5 languages), more than the 131072 bytes")},
        {"an address the panel cannot read",
         [&](CompileFixture &x) {
             x.window->m_pSysParameter->links = {fixtureLink(0, {device}), fixtureLink(1, {})};
             // The clock is read as seven words: from D8188 they run past D8191.
             ClockSetting &clock = x.window->m_pProjectSysData->clock;
             clock.bReadFromPLC = true;
             clock.read.sAddr = plcAddr(device.deviceName, QStringLiteral("D"), 8188);
         },
         QStringLiteral("the panel cannot read these addresses: [DEV1]D8188 (length 7)")},
        {"a trend on the retentive words",
         [](CompileFixture &x) {
             x.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
             auto *trend = new QTrendAttr;
             trend->addToGroup(new QGraphicsRectItem(QRectF(10, 10, 200, 120)));
             trend->addrRead = retentiveWord(10);
             x.screenA->addItemEx(trend, 5);
         },
         QStringLiteral("reads RWI10 in the retentive area RWI; the panel samples curves from LW words only.")},
        {"an X-Y curve on the retentive words",
         [](CompileFixture &x) {
             x.window->m_modelParamMap[QStringLiteral("TestPanel")].addrRange = 9999;
             auto *curve = new XYtrend;
             curve->addToGroup(new QGraphicsRectItem(QRectF(10, 10, 200, 120)));
             curve->m_channels = QVector<ChannelPara>(1);
             curve->m_readAddr = retentiveWord(20);
             x.screenA->addItemEx(curve, 5);
         },
         QStringLiteral("reads RWI20 in the retentive area RWI; the panel samples curves from LW words only.")},
        {"an 11-digit highest-authority password",
         [](CompileFixture &x) {
             x.window->m_pProjectSysData->bHighLevelPWD = true;
             x.window->m_pProjectSysData->sHighLevelPWD = QStringLiteral("12345678901");
         },
         QStringLiteral("The Supreme Authority Password is not valid: a password must be a number from 1 to 4294967295")},
    };
    for (const Case &c : cases) {
        fixture.reset();
        QDir(path("compile")).removeRecursively();
        CompileFixture &x = make(1);
        c.setUp(x);
        ASSERT_TRUE(x.window->StartCompileThread()) << c.name << ": " << x.outputLines().join('\n').toStdString();
        ASSERT_TRUE(x.waitForCompile()) << c.name;
        const QString lines = x.outputLines().join(QLatin1Char('\n'));
        EXPECT_FALSE(lines.contains(QStringLiteral("Compile Success..."))) << c.name << ":\n" << lines.toStdString();
        EXPECT_TRUE(lines.contains(c.expected)) << c.name << ":\n" << lines.toStdString();
        EXPECT_FALSE(lines.contains(QStringLiteral("12345678901"))) << c.name;
        EXPECT_FALSE(x.window->m_bCompiling) << c.name;
        EXPECT_TRUE(x.window->m_bNeedCompile) << c.name;
    }
}

// A stored project can hold a writer on a register its driver only reads (saved before the pages
// refused it): the compile refuses each one, naming the item, the address and the register,
// whatever family writes it. An item that only reads the register (the QR code's monitor words)
// compiles.
TEST_F(CompileRunTest, AWriterOnAReadOnlyRegisterFailsTheCompileNamingItAndTheRegister)
{
    const ProtocolInfo device = compileDevice(QStringLiteral("MITSUBISHI"), QStringLiteral("Pellinore"), 1);
    struct Case {
        const char *name;
        bool bit; // a bit writer: X is read-only and Y written, else R and D
        std::function<QGraphicsItem *(const PlcAddr &)> make;
        QString role; // how the item names the address
        bool writes = true; // false: the panel only reads the address
    };
    const Case cases[] = {
        {"bit switch", true,
         [](const PlcAddr &a) {
             auto *item = new SwitchItem;
             item->m_nSwitchType = SwitchItem::BitSwitch;
             item->m_bitOperation.address = a;
             return item;
         },
         QStringLiteral("Switch--Bit addr")},
        {"word switch", false,
         [](const PlcAddr &a) {
             auto *item = new SwitchItem;
             item->m_nSwitchType = SwitchItem::WordSwitch;
             item->m_wordOperation.address = a;
             return item;
         },
         QStringLiteral("Switch--Word addr")},
        {"multi-state switch", false,
         [](const PlcAddr &a) {
             auto *item = new SwitchItem;
             item->m_nSwitchType = SwitchItem::MultiStateSwitch;
             item->m_multiStateOperation.bWriteAsMonitor = false;
             item->m_multiStateOperation.writeAddr = a;
             return item;
         },
         QStringLiteral("MS_SWITCH--Data write addr")},
        {"numeric input", false,
         [](const PlcAddr &a) {
             auto *item = new DataDisplayItem;
             item->nDisplayType = DataDisplayItem::Numeric;
             item->m_numeric.bAllowInput = true;
             item->m_numeric.bInputIsMonitor = false;
             item->m_numeric.inputAddr = a;
             return item;
         },
         QStringLiteral("Date display input addr")},
        {"numeric input into its monitored word", false,
         [](const PlcAddr &a) {
             auto *item = new DataDisplayItem;
             item->nDisplayType = DataDisplayItem::Numeric;
             item->m_numeric.bAllowInput = true;
             item->m_numeric.bInputIsMonitor = true;
             item->m_numeric.monitorAddr = a;
             return item;
         },
         QStringLiteral("Display date monitoring word addr")},
        {"drop-down list", false,
         [](const PlcAddr &a) {
             auto *item = new DropDownListItem;
             DropDownListPara para = item->para();
             para.monitorAddr = a;
             item->setPara(para);
             return item;
         },
         QStringLiteral("DropDownList--monitor addr")},
        {"QR code", false,
         [](const PlcAddr &a) {
             auto *item = new QRcodeItem;
             QRcodePara para = item->qrPara();
             para.writeAddr = a;
             item->setQRcodePara(para);
             return item;
         },
         QStringLiteral("QuickMark-Monitor Addr"), false},
        {"movement track", false,
         [](const PlcAddr &a) {
             auto *item = new moveTrackItem;
             MoveTrackPara para = item->trackPara();
             para.writeAddr = a;
             item->setTrackPara(para);
             return item;
         },
         QStringLiteral("Move track--Write address")},
        {"multi-function button word action", false,
         [](const PlcAddr &a) {
             auto *item = new MfBtnItem;
             MfBtnOperation op;
             op.nType = MfBtnOperation::Word;
             op.wordAddr = a;
             item->m_operations = {op};
             return item;
         },
         QStringLiteral("Multi-button--word switch")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString readOnly = c.bit ? QStringLiteral("X") : QStringLiteral("R");
        for (const QString &reg : {readOnly, c.bit ? QStringLiteral("Y") : QStringLiteral("D")}) {
            PlcAddr addr = plcAddr(device.deviceName, reg, 13);
            addr.nAddrType = c.bit ? 0 : 1;
            fixture.reset();
            QDir(path("compile")).removeRecursively();
            CompileFixture &x = make(1);
            x.window->m_pSysParameter->links = {fixtureLink(0, {device}), fixtureLink(1, {})};
            QGraphicsItem *item = c.make(addr);
            item->setPos(20, 20);
            x.screenA->addItemEx(item, 5);
            ASSERT_TRUE(x.window->StartCompileThread()) << x.boxTexts.join('\n').toStdString();
            ASSERT_TRUE(x.waitForCompile());
            const QString lines = x.outputLines().join(QLatin1Char('\n'));
            const bool refused = c.writes && reg == readOnly;
            EXPECT_EQ(lines.contains(QStringLiteral("Compile Success...")), !refused) << lines.toStdString();
            const QString refusal = QStringLiteral("Screen:Main, %1 (%2, [DEV1]%3): The register %4 of the protocol "
                                                   "Pellinore can only be read; the panel cannot write it!")
                                        .arg(dynamic_cast<QItemGroup *>(item)->getItemName(), c.role,
                                             readOnly + QStringLiteral("13"), readOnly);
            EXPECT_EQ(lines.contains(refusal), refused) << lines.toStdString();
        }
    }
}

// The project's own writers to the PLC take the same refusal: a data transfer's target, the
// clock written to the PLC and a variable a macro writes (their dialogs take the address; the
// compile is where a register the driver only reads is refused).
TEST_F(CompileRunTest, ASettingThatWritesAReadOnlyRegisterFailsTheCompileNamingIt)
{
    const ProtocolInfo device = compileDevice(QStringLiteral("MITSUBISHI"), QStringLiteral("Pellinore"), 1);
    struct Case {
        const char *name;
        std::function<void(CompileFixture &, const PlcAddr &)> setUp;
        QString setting;
    };
    const Case cases[] = {
        {"data transfer target",
         [](CompileFixture &x, const PlcAddr &a) {
             DataTransProperty t;
             t.nDataType = 1;
             t.sTriggerAddr.setDefault(false);
             t.sSrcAddr.setDefault(true);
             t.sDestAddr = a;
             x.window->m_pProjectSysData->dataTrans = {t};
         },
         QStringLiteral("Data transfer 1, target address")},
        {"clock written to the PLC",
         [](CompileFixture &x, const PlcAddr &a) {
             ClockSetting &clock = x.window->m_pProjectSysData->clock;
             clock.bWriteToPLC = true;
             clock.write.sAddr = a;
         },
         QStringLiteral("Clock write address")},
        {"variable a macro writes",
         [this](CompileFixture &x, const PlcAddr &a) {
             linkToolChain(path("script"));
             setPanelMacroFields(x.window->m_modelParamMap[QStringLiteral("TestPanel")]);
             MacroLib m = makeNewMacro(QStringLiteral("M"), true);
             m.setCode(QStringLiteral("#include \"macro.h\"\r\nvoid Macro_Entry( )\r\n{\r\n}\r\n"));
             MacroVar v;
             v.name = QStringLiteral("v");
             v.addr = a;
             v.dataType = 1;
             v.rwMode = 1;
             m.variablesInPlace().append(v);
             m.setCompiled(true);
             m.setMd5(QByteArray(16, 'x'));
             x.window->m_macroLibs = {m};
         },
         QStringLiteral("Macro M, variable v")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString &reg : {QStringLiteral("R"), QStringLiteral("D")}) {
            fixture.reset();
            QDir(path("compile")).removeRecursively();
            CompileFixture &x = make(1);
            x.window->m_pSysParameter->links = {fixtureLink(0, {device}), fixtureLink(1, {})};
            c.setUp(x, plcAddr(device.deviceName, reg, 13));
            ASSERT_TRUE(x.window->StartCompileThread()) << x.boxTexts.join('\n').toStdString();
            ASSERT_TRUE(x.waitForCompile());
            const QString lines = x.outputLines().join(QLatin1Char('\n'));
            const bool refused = reg == QLatin1String("R");
            EXPECT_EQ(lines.contains(QStringLiteral("Compile Success...")), !refused) << lines.toStdString();
            EXPECT_EQ(lines.contains(c.setting + QStringLiteral(" ([DEV1]R13): The register R of the protocol Pellinore "
                                                                "can only be read; the panel cannot write it!")),
                      refused)
                << lines.toStdString();
        }
    }
}

// The compile empties "compile", "Fonts" and "resource" before it starts; one of them that is a
// link to a folder of the user's is removed as a link and the compile writes into a folder of its
// own, leaving the user's files where they are.
TEST_F(CompileRunTest, WorkingFoldersThatAreLinksKeepTheFilesTheyPointAt)
{
    CompileFixture &f = make(1);
    QDir(path("")).mkpath(QStringLiteral("mine"));
    QFile keep(path("mine/keep.dat"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("the user's own");
    keep.close();
    QDir(path("compile")).removeRecursively();
    for (const char *folder : {"compile", "Fonts", "resource"})
        ASSERT_TRUE(QFile::link(path("mine"), path(folder))) << folder;
    ASSERT_TRUE(f.window->StartCompileThread());
    ASSERT_TRUE(f.waitForCompile());
    EXPECT_TRUE(f.outputLines().contains(QStringLiteral("Compile Success...")))
        << f.outputLines().join('\n').toStdString();
    EXPECT_EQ(readAll(path("mine/keep.dat")), QByteArray("the user's own"));
    EXPECT_EQ(QDir(path("mine")).entryList(QDir::Files), QStringList{QStringLiteral("keep.dat")});
    EXPECT_FALSE(QFileInfo(path("compile")).isSymLink());
    EXPECT_TRUE(QFile::exists(path("compile/SysPara.dat")));
}

// A macro whose data would run into the next macro's on the panel fails the compile, built by
// the real cross tool chain.
TEST_F(CompileRunTest, AMacroOverItsDataAreaFailsTheCompile)
{
    CompileFixture &f = make(1);
    linkToolChain(path("script"));
    setPanelMacroFields(f.window->m_modelParamMap[QStringLiteral("TestPanel")]);
    MacroLib big = makeNewMacro(QStringLiteral("Big"), true);
    big.setCode(QStringLiteral("#include \"macro.h\"\r\n#include \"include\\macrolib.h\"\r\n"
                               "int history[300];\r\n"
                               "void Macro_Entry( )\r\n{\r\nhistory[LocalWord[0]] = LocalWord[1];\r\n}\r\n"));
    big.setCompiled(true);
    big.setMd5(QByteArray(16, 'x'));
    f.window->m_macroLibs = {big};
    ASSERT_TRUE(f.window->StartCompileThread()) << f.outputLines().join('\n').toStdString();
    ASSERT_TRUE(f.waitForCompile(120000));
    const QString lines = f.outputLines().join(QLatin1Char('\n'));
    EXPECT_FALSE(lines.contains(QStringLiteral("Compile Success..."))) << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Macro Big needs 1200 bytes of data (0 bytes initialised, 1200 bytes "
                                              "zero-filled), more than the 1024-byte data area each macro has")))
        << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Compile Macro :Big Error..."))) << lines.toStdString();
    EXPECT_FALSE(f.window->m_bCompiling);
}

TEST_F(CompileRunTest, PicturesBeyondWhatAScreenHoldsAreCountedNotStored)
{
    CompileFixture &f = make(1);
    // Two pictures per language: 1002 pictures and the numeric display's one.
    f.window->m_pSysParameter->model.languageCount = 501;
    auto *button = new LookItem(KIND_MULTI_BUTTON, QRectF(300, 10, 8, 8));
    f.screenA->addItemEx(button, 5);
    ASSERT_TRUE(f.window->StartCompileThread());
    ASSERT_TRUE(f.waitForCompile());
    EXPECT_FALSE(f.outputLines().contains(QStringLiteral("Compile Success...")));
    const CompileTables &t = f.tables();
    EXPECT_EQ(t.m_nScreenPicCount, 1003u);
    EXPECT_EQ(t.m_nScreenPicNum[0], quint32(CompileTables::kPicturesPerScene));
    quint64 stored = 0;
    for (int k = 0; k < CompileTables::kPicturesPerScene; ++k)
        stored += t.m_nPicLen[k];
    EXPECT_EQ(stored, t.m_nScreenPicLen[0]);
    EXPECT_EQ(qint64(stored), readAll(path("compile/ControlPixel.dat")).size());
    // The scene after it was not compiled.
    EXPECT_EQ(t.m_nSheetPicLen[1], 0u);
}

TEST_F(CompileRunTest, APictureLengthFileWaitsForAStartLogoStepHoweverLateItRuns)
{
    CompileFixture &f = make(1);
    // The start-logo step runs well over half a minute after the worker asked for it, as on
    // a machine busy elsewhere: the worker waits for it and the compile succeeds.
    MainWindow *window = f.window.get();
    QObject::disconnect(window->m_pCompileThrd, &CompileThrd::WriteLogoScreenMap, window, nullptr);
    QElapsedTimer asked;
    QObject::connect(window->m_pCompileThrd, &CompileThrd::WriteLogoScreenMap, window, [window, &asked]() {
        asked.start();
        QTimer::singleShot(35000, Qt::PreciseTimer, window, &MainWindow::writeLogoBitmap);
    });
    ASSERT_TRUE(f.window->StartCompileThread());
    ASSERT_TRUE(f.waitForCompile(180000));
    const QStringList lines = f.outputLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("Compile Success..."))) << lines.join(QLatin1Char('\n')).toStdString();
    // The step ran no sooner than asked, and the compile ended after it.
    EXPECT_GE(asked.elapsed(), 34000);
    EXPECT_TRUE(QFile::exists(path("compile/PicLenPara.dat")));
    EXPECT_FALSE(QFile::exists(QString::fromLatin1(CompileThrd::kLogoMarker)));
}

// The items put on the screen and grouped with a rectangle by Edit > Group, as a user groups them.
void groupOnScreen(CompileFixture &x, TvnDrawScene *screen, int sceneIndex, const QList<QGraphicsItem *> &items)
{
    auto *frame = new QRectItem(QRectF(90, 90, 300, 60), nullptr);
    screen->addItemEx(frame, 10);
    screen->clearSelection();
    for (QGraphicsItem *item : items)
        screen->addItemEx(item, 11);
    x.window->m_nCurScene = sceneIndex;
    for (QGraphicsItem *item : items + QList<QGraphicsItem *>{frame}) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
    }
    x.window->OnGroupItem();
}

TEST_F(CompileRunTest, RefusedCommandsLeaveFlagsAndMarkerAsTheTableSays)
{
    struct Case {
        const char *name;
        std::function<void(CompileFixture &)> setUp;
        enum Command { Compile, Offline, Download } command;
        QString box;
    };
    const Case cases[] = {
        {"save declined",
         [](CompileFixture &x) {
             x.window->m_bSaved = false;
             x.answer = QMessageBox::Cancel;
         },
         Case::Compile, QStringLiteral("need to save current project before compiled,yes or no?")},
        {"download, save declined",
         [](CompileFixture &x) {
             x.window->m_bSaved = false;
             x.answer = QMessageBox::Cancel;
         },
         Case::Download, QStringLiteral("need to save current project before compiled,yes or no?")},
        {"screen over the model's item limit",
         [](CompileFixture &x) { x.window->m_modelParamMap[QStringLiteral("TestPanel")].maxControl = 0; }, Case::Offline,
         QStringLiteral("[ Main ]screen can't have more than 0 items,please delete some item")},
        {"download, screen over the model's item limit",
         [](CompileFixture &x) { x.window->m_modelParamMap[QStringLiteral("TestPanel")].maxControl = 0; }, Case::Download,
         QStringLiteral("[ Main ]screen can't have more than 0 items,please delete some item")},
        // Items inside a group the user made compile through it, so they count as they compile.
        {"history trend inside a user group without data collection",
         [](CompileFixture &x) {
             groupOnScreen(x, x.screenB, 1, {new LookItem(KIND_HIS_TREND, QRectF(100, 100, 30, 30))});
         },
         Case::Offline,
         QStringLiteral("Data collection is not established, and historical data displays and historical trend "
                        "graphs cannot be used. Please delete and retry.")},
        {"download, grouped items over the model's item limit",
         [](CompileFixture &x) {
             x.window->m_modelParamMap[QStringLiteral("TestPanel")].maxControl = 1;
             groupOnScreen(x, x.screenA, 0,
                           {new LookItem(KIND_DROPDOWN, QRectF(230, 110, 30, 20)),
                            new LookItem(KIND_DROPDOWN, QRectF(300, 110, 30, 20))});
         },
         Case::Download, QStringLiteral("[ Main ]screen can't have more than 1 items,please delete some item")},
        {"history trend without data collection",
         [](CompileFixture &x) { x.screenB->addItemEx(new LookItem(KIND_HIS_TREND, QRectF(100, 100, 30, 30)), 3); },
         Case::Offline,
         QStringLiteral("Data collection is not established, and historical data displays and historical trend "
                        "graphs cannot be used. Please delete and retry.")},
    };
    for (const Case &c : cases) {
        fixture.reset();
        QFile::remove(path("gEKip"));
        CompileFixture &x = make(1);
        c.setUp(x);
        if (c.command == Case::Offline) {
            x.window->m_bSaved = true;
            x.window->ExecuteOffLineMonitor();
        } else if (c.command == Case::Download) {
            x.window->m_bNeedCompile = true;
            x.window->USB_DownLoad();
        } else {
            EXPECT_FALSE(x.window->StartCompileThread()) << c.name;
        }
        EXPECT_FALSE(x.window->m_pCompileThrd->isRunning()) << c.name;
        EXPECT_TRUE(x.boxTexts.contains(c.box)) << c.name << ": " << x.boxTexts.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(x.window->m_bCompiling) << c.name;
        EXPECT_FALSE(QFile::exists(path("gEKip"))) << c.name;
        EXPECT_EQ(x.window->m_pCompileThrd->mode(), int(CompileThrd::ModeCompile)) << c.name;
    }
    // The refused scene becomes the current one.
    EXPECT_EQ(fixture->window->m_nCurScene, 1);
}

// The download command makes the marker as the offline simulation command does; one held by a
// compile under way is pointed out first, and declining leaves it and compiles nothing.
TEST_F(CompileRunTest, TheDownloadCommandMakesTheMarkerOrAsksAboutAHeldOne)
{
    CompileFixture &f = make(1);
    int followUps = 0;
    QObject::disconnect(f.window->m_pCompileThrd, &CompileThrd::SignalStartDownload, f.window.get(), nullptr);
    QObject::connect(f.window->m_pCompileThrd, &CompileThrd::SignalStartDownload, f.window.get(),
                     [&]() { ++followUps; });
    f.window->m_bSaved = true;
    f.window->m_bNeedCompile = true;
    f.window->USB_DownLoad();
    EXPECT_TRUE(f.boxTexts.isEmpty()) << f.boxTexts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFile::exists(path("gEKip")));
    ASSERT_TRUE(f.waitForCompile());
    EXPECT_TRUE(f.outputLines().contains(QStringLiteral("Compile Success...")));
    EXPECT_EQ(followUps, 1);

    f.answer = QMessageBox::Cancel;
    f.window->m_bNeedCompile = true;
    ASSERT_TRUE(CompileMarker::isHeld());
    f.window->USB_DownLoad();
    EXPECT_EQ(f.boxTexts,
              QStringList{QStringLiteral("There are other configurations are being compiled, continue to be possible "
                                         "to cause the file conflict, whether to continue?")});
    EXPECT_FALSE(f.window->m_pCompileThrd->isRunning());
    EXPECT_FALSE(f.window->m_bCompiling);
    EXPECT_TRUE(QFile::exists(path("gEKip")));
    EXPECT_EQ(f.window->m_pCompileThrd->mode(), int(CompileThrd::ModeCompile));
    EXPECT_EQ(followUps, 1);
}

// A marker file in the folder is asked about whoever left it (here no editor holds it, as after
// an editor that was killed): Cancel ends the command with the file in place and nothing
// compiled, OK compiles and leads to the follow-up.
TEST_F(CompileRunTest, TheDownloadAndOfflineCommandsAskAboutAnyMarkerFileInTheFolder)
{
    const QString question = QStringLiteral("There are other configurations are being compiled, continue to be "
                                            "possible to cause the file conflict, whether to continue?");
    struct Case {
        const char *name;
        bool download;
        int answer;
    };
    const Case cases[] = {
        {"download, Cancel", true, QMessageBox::Cancel},
        {"download, OK", true, QMessageBox::Ok},
        {"offline simulation, Cancel", false, QMessageBox::Cancel},
        {"offline simulation, OK", false, QMessageBox::Ok},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fixture.reset();
        CompileFixture &f = make(1);
        int followUps = 0;
        CompileThrd *thread = f.window->m_pCompileThrd;
        if (c.download) {
            QObject::disconnect(thread, &CompileThrd::SignalStartDownload, f.window.get(), nullptr);
            QObject::connect(thread, &CompileThrd::SignalStartDownload, f.window.get(), [&]() { ++followUps; });
        } else {
            QObject::disconnect(thread, &CompileThrd::SignalStartsimulator, f.window.get(), nullptr);
            QObject::connect(thread, &CompileThrd::SignalStartsimulator, f.window.get(), [&]() { ++followUps; });
        }
        // An empty file no editor holds a lock on.
        QFile marker(path("gEKip"));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.close();

        f.answer = c.answer;
        f.window->m_bSaved = true;
        f.window->m_bNeedCompile = true;
        if (c.download)
            f.window->USB_DownLoad();
        else
            f.window->ExecuteOffLineMonitor();
        EXPECT_EQ(f.boxTexts, QStringList{question});
        if (c.answer == QMessageBox::Cancel) {
            EXPECT_FALSE(f.window->m_pCompileThrd->isRunning());
            EXPECT_FALSE(f.window->m_bCompiling);
            EXPECT_TRUE(QFile::exists(path("gEKip")));
            EXPECT_EQ(f.window->m_pCompileThrd->mode(), int(CompileThrd::ModeCompile));
            EXPECT_TRUE(f.outputLines().isEmpty()) << f.outputLines().join(QLatin1Char('|')).toStdString();
        } else {
            ASSERT_TRUE(f.waitForCompile());
            EXPECT_TRUE(f.outputLines().contains(QStringLiteral("Compile Success...")));
            EXPECT_EQ(followUps, 1);
        }
        EXPECT_EQ(f.boxTexts.size(), 1);
    }
}

TEST_F(CompileRunTest, ACommandDuringACompileChangesNothing)
{
    CompileFixture &f = make(1);
    ASSERT_TRUE(f.window->StartCompileThread());
    // The worker now waits for the GUI thread, which this test does not serve yet.
    ASSERT_TRUE(f.window->m_pCompileThrd->isRunning());
    f.window->ExecuteOffLineMonitor();
    f.window->on_action_online_simulation_triggered();
    EXPECT_FALSE(f.window->StartCompileThread());
    EXPECT_TRUE(f.window->m_bCompiling);
    EXPECT_FALSE(QFile::exists(path("gEKip")));
    EXPECT_EQ(f.window->m_pCompileThrd->mode(), int(CompileThrd::ModeCompile));
    ASSERT_TRUE(f.waitForCompile());
    EXPECT_TRUE(f.outputLines().contains(QStringLiteral("Compile Success...")));
}

TEST_F(CompileRunTest, ClosingTheEditorDuringACompileStopsItCleanly)
{
    CompileFixture &f = make(1);
    f.window->m_bSaved = true;
    ASSERT_TRUE(f.window->StartCompileThread());
    ASSERT_TRUE(f.window->m_pCompileThrd->isRunning());
    // The worker waits in a hand-over to the GUI thread; the close asks whether to stop it.
    f.answer = QMessageBox::Ok;
    QMessageBox::StandardButton seen = QMessageBox::NoButton;
    QTimer::singleShot(0, [&]() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                seen = QMessageBox::Ok;
                box->done(QMessageBox::Ok);
            }
    });
    EXPECT_TRUE(f.window->close());
    EXPECT_EQ(seen, QMessageBox::Ok);
    EXPECT_TRUE(f.window->m_pCompileThrd->isFinished());
    EXPECT_FALSE(f.window->m_pCompileThrd->isRunning());
    // Whatever hand-over the worker gave up never runs later.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace
