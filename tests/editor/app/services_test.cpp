/*
 * Exercises the services a MainWindow offers the rest of the editor, and the free functions that
 * go with them, against real files, graphics items, threads and a child process. The fixture makes
 * an empty temporary folder the current directory and builds a window there, so relative file
 * names land in that folder. Tests that need screens lend the window pointers to local scenes
 * through m_sceneList and clear the list before those scenes die. The current directory is shared
 * by the whole process, so whoever changes it sets it back at the end.
 */
#include "compilefilenames.h"
#include "helpviewer.h"
#include "itemdatakey.h"
#include "itemids.h"
#include "language.h"
#include "mainwindow.h"
#include "plcaddr.h"
#include "gifdisplayitem.h"
#include "mainwindowservices.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "switchitem.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPixmap>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// gtest builds a new fixture object for each test, so neither the files a test writes nor the
// state it leaves in the window reach the next one.
class ServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and gtest then skips the test body; no test goes on to
        // write into the folder the program was started from.
        ASSERT_TRUE(dir.isValid());
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        // The flag is global and another test may have changed it, so it is set for each test
        // before the window is built. 0 stands for Chinese, 1 for English.
        g_bEnglish = 0;
        window = std::make_unique<MainWindow>();
    }
    void TearDown() override
    {
        // The window goes first, while the temporary folder is still current. The process then
        // leaves that folder before the QTemporaryDir member, destroyed after TearDown, deletes
        // it.
        window.reset();
        QDir::setCurrent(oldDir);
    }
    // An unopenable file gives "<missing>" instead of an empty array, so a comparison can tell a
    // file that was never written from one that is empty.
    QByteArray read(const QString &name)
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<MainWindow> window;
};

// Builds an item carrying an id text where the label functions look for it: index 19 of the string
// list under ItemIdListKey. The caller owns the item until a scene, a parent or a smart pointer
// takes it.
QGraphicsItem *labelled(const QString &label)
{
    auto *item = new QGraphicsRectItem(0, 0, 10, 10);
    QStringList ids;
    for (int i = 0; i < 20; ++i)
        ids << QString();
    ids[19] = label;
    item->setData(ItemIdListKey, ids);
    return item;
}

} // namespace

TEST_F(ServicesTest, WriteBufToFileTruncatesAppendsAndReportsFailures)
{
    const QString sysPara = QString::fromLatin1(CompileFileNames::SYSPARA_FILE);
    const QString control = QString::fromLatin1(CompileFileNames::CONTROLPARA_FILE);
    // Appending to a missing file creates it; records follow one another.
    EXPECT_TRUE(window->writeBufToFile("abc", 3, control, false));
    EXPECT_TRUE(window->writeBufToFile("de", 2, control, false));
    EXPECT_EQ(read(control), QByteArray("abcde"));
    // A file written whole replaces what was there.
    EXPECT_TRUE(window->writeBufToFile("0123456789", 10, sysPara, true));
    // Two bytes after ten show the truncation: overwriting from the start without it would leave
    // "xy23456789".
    EXPECT_TRUE(window->writeBufToFile("xy", 2, sysPara, true));
    EXPECT_EQ(read(sysPara), QByteArray("xy"));
    // A missing folder: false, nothing created.
    EXPECT_FALSE(window->writeBufToFile("abc", 3, QStringLiteral("nofolder/SysPara.dat"), true));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("nofolder"))).exists());
}

TEST_F(ServicesTest, WriteBufToFileReportsAShortWrite)
{
    // The device opens for writing but refuses every byte: the write must not count as done.
    ASSERT_TRUE(QFile::exists(QStringLiteral("/dev/full"))) << "the test needs /dev/full";
    // A buffered file can accept a few bytes and meet the device's refusal only at the flush. 1 <<
    // 16 = 65536 bytes make it likely that the write itself is refused.
    QByteArray big(1 << 16, 'x');
    EXPECT_FALSE(window->writeBufToFile(big.constData(), big.size(), QStringLiteral("/dev/full"), false));
}

TEST_F(ServicesTest, Rgb565BytesAreLowByteFirst)
{
    // A pixel is 16 bits: five of red on top, six of green, five of blue. Pure red is 0xF800,
    // stored as 0x00, 0xF8; pure green is 0x07E0, stored as 0xE0, 0x07. For (7, 3, 7) the shifts 7
    // >> 3, 3 >> 2 and 7 >> 3 all give 0, where rounding would give 1 for each.
    struct Case {
        QRgb colour;
        unsigned char lo, hi;
    } cases[] = {
        {qRgb(255, 0, 0), 0x00, 0xF8},
        {qRgb(0, 255, 0), 0xE0, 0x07},
        {qRgb(0, 0, 255), 0x1F, 0x00},
        {qRgb(255, 255, 255), 0xFF, 0xFF},
        {qRgba(255, 0, 0, 128), 0x00, 0xF8}, // alpha is dropped
        {qRgb(7, 3, 7), 0x00, 0x00},          // components are cut, not rounded
    };
    for (const Case &c : cases) {
        QImage img(1, 1, QImage::Format_ARGB32);
        img.setPixel(0, 0, c.colour);
        // No case expects 0xAA, so a byte the conversion fails to write shows up as a mismatch.
        unsigned char buf[2] = {0xAA, 0xAA};
        window->imageToRgb565(img, buf);
        EXPECT_EQ(buf[0], c.lo) << std::hex << c.colour;
        EXPECT_EQ(buf[1], c.hi) << std::hex << c.colour;
    }
    // Rows top to bottom, pixels left to right, no padding; an indexed picture reads the same.
    QImage img(3, 2, QImage::Format_RGB888);
    // A new QImage has undefined pixels; without the fill the four untouched ones could hold
    // anything.
    img.fill(Qt::black);
    img.setPixel(2, 0, qRgb(255, 255, 255));
    img.setPixel(0, 1, qRgb(0, 0, 255));
    // 3 x 2 pixels at two bytes make 12. QImage aligns its own rows to four bytes, so a 9-byte
    // RGB888 row takes 12 in the source, while the output rows are 6 bytes each. Pixel (2, 0)
    // therefore lands at bytes 4 and 5, and pixel (0, 1) at 6 and 7.
    unsigned char buf[12];
    window->imageToRgb565(img, buf);
    const unsigned char expected[12] = {0, 0, 0, 0, 0xFF, 0xFF, 0x1F, 0, 0, 0, 0, 0};
    EXPECT_EQ(QByteArray(reinterpret_cast<char *>(buf), 12), QByteArray(reinterpret_cast<const char *>(expected), 12));
}

TEST_F(ServicesTest, ColourTextForms)
{
    EXPECT_EQ(window->colorToString(QColor(255, 0, 128)), QStringLiteral("255+0+128"));
    // An invalid colour is written like black, so the text form cannot tell the two apart.
    EXPECT_EQ(window->colorToString(QColor()), QStringLiteral("0+0+0"));
    // Empty pieces between plus signs are skipped, so "12++34+56" still has three numbers. Fewer
    // than three pieces give black, a piece that is no number reads as 0, and pieces after the
    // third are ignored.
    struct Case {
        const char *text;
        QColor colour;
    } cases[] = {
        {"255+0+128", QColor(255, 0, 128)},
        {"12++34+56", QColor(12, 34, 56)},
        {"12+34", QColor(0, 0, 0)},
        {"a+b+c", QColor(0, 0, 0)},
        {"1+2+3+4", QColor(1, 2, 3)},
        {"", QColor(0, 0, 0)},
    };
    for (const Case &c : cases) {
        const QColor got = window->stringToColor(QString::fromLatin1(c.text));
        // QColor(0, 0, 0) is a valid colour and differs from a default QColor(), so an unusable
        // text has to yield real black and not an invalid colour.
        EXPECT_EQ(got, c.colour) << c.text;
        EXPECT_EQ(got.alpha(), 255) << c.text;
    }
}

// The text holds seven fields, each closed by '#': sText, nLinkNo, nRegIndex, nStation, sNumber,
// sRegister, nAddrType. sLinkName and nLength have no place in it, so a round trip cannot restore
// them.
TEST_F(ServicesTest, AddressTextForm)
{
    PlcAddr a;
    a.sText = QStringLiteral("LB0");
    a.nLinkNo = 0;
    a.nRegIndex = 0;
    a.nStation = 0;
    a.nAddrType = 0;
    a.sNumber = QStringLiteral("0");
    a.sRegister = QStringLiteral("LB");
    EXPECT_EQ(window->addrToString(a), QStringLiteral("LB0#0#0#0#0#LB#0#"));

    PlcAddr b = a;
    b.sText = QStringLiteral("[PLC1]D100");
    b.nLinkNo = qint8(200); // stored in a signed byte, written unsigned
    b.nRegIndex = 3;
    b.nStation = 7;
    b.nAddrType = 1;
    b.sNumber = QStringLiteral("100");
    b.sRegister = QStringLiteral("D");
    b.sLinkName = QStringLiteral("PLC1");
    b.nLength = 4;
    const QString text = window->addrToString(b);
    EXPECT_EQ(text, QStringLiteral("[PLC1]D100#200#3#7#100#D#1#"));

    // The two fields missing from the text are preset here; reading must leave them at "kept" and
    // 9 instead of clearing them.
    PlcAddr c;
    c.sLinkName = QStringLiteral("kept");
    c.nLength = 9;
    window->stringToAddr(c, text);
    EXPECT_EQ(c.sText, b.sText);
    // qint8(200) holds -56, so the value is cast back to unsigned before it is compared with 200.
    EXPECT_EQ(quint8(c.nLinkNo), 200);
    EXPECT_EQ(c.nRegIndex, 3);
    EXPECT_EQ(c.nStation, 7);
    EXPECT_EQ(c.nAddrType, 1);
    EXPECT_EQ(c.sNumber, b.sNumber);
    EXPECT_EQ(c.sRegister, b.sRegister);
    EXPECT_EQ(c.sLinkName, QStringLiteral("kept"));
    EXPECT_EQ(c.nLength, 9);

    // This text stops after six fields. Reading is all or nothing: d must still equal a, with no
    // field taken over from the part that could be read.
    PlcAddr d = a;
    window->stringToAddr(d, QStringLiteral("X#1#2#3#4#Y"));
    EXPECT_TRUE(d == a);
}

TEST_F(ServicesTest, SetModifiedMarksTheProjectChanged)
{
    // Both flags start at the opposite of the expected value, so leaving either one alone fails
    // the test.
    window->m_bSaved = true;
    window->m_bNeedCompile = false;
    window->setModified();
    EXPECT_FALSE(window->m_bSaved);
    EXPECT_TRUE(window->m_bNeedCompile);
}

TEST_F(ServicesTest, InformationReachesTheSignalFromAnotherThread)
{
    // A queued connection copies its arguments into an event and needs the type registered under
    // this name; otherwise Qt prints a warning and drops the call.
    qRegisterMetaType<MSG_TYPE>("MSG_TYPE");
    QStringList got;
    // The window is also the context object, so the lambda runs in the thread the window lives in,
    // the test's own. That is why got needs no lock although the worker does the emitting.
    QObject::connect(window.get(), &MainWindow::SignalInformation, window.get(),
                     [&](const QString &text, MSG_TYPE type) { got << QStringLiteral("%1:%2").arg(text).arg(int(type)); },
                     Qt::QueuedConnection);
    QThread *worker = QThread::create([&] {
        window->emitInformation(QStringLiteral("one"), MSG_INFO);
        window->emitInformation(QStringLiteral("two"), MSG_ERROR);
    });
    worker->start();
    // Waiting guarantees that the worker has made both calls, and a QThread must not be deleted
    // while it runs. The texts are still only queued at this point.
    worker->wait();
    delete worker;
    // Delivers the queued calls in the order they were posted; without it got would stay empty,
    // because the test runs no event loop of its own.
    QCoreApplication::processEvents();
    EXPECT_EQ(got, QStringList({"one:0", "two:2"}));
}

TEST(ItemIds, IdsOfDrawnItemsAndTheirReservation)
{
    QRectItem a, b, c;
    a.m_itemId = 0;
    b.m_itemId = 5;
    c.m_itemId = 2;
    QGraphicsRectItem plain; // no drawable part: passed over
    QList<int> ids;
    // Ids come out in the order of the items, neither sorted nor checked for gaps: 0, 5, 2.
    collectItemIds({&a, &plain, &b, &c}, ids);
    EXPECT_EQ(ids, QList<int>({0, 5, 2}));

    // Reserving fails for an id already in the list and leaves the list as it is; a free id is
    // added.
    EXPECT_FALSE(reserveInList(ids, 5));
    EXPECT_EQ(ids.size(), 3);
    EXPECT_TRUE(reserveInList(ids, 6));
    // -1 is the exception: it can be reserved again and again with success, yet the list holds it
    // only once.
    EXPECT_TRUE(reserveInList(ids, -1));
    EXPECT_TRUE(reserveInList(ids, -1));
    EXPECT_EQ(ids.count(-1), 1);
}

TEST(ItemIds, NextFreeLabelOfAPrefix)
{
    // These items belong to no scene, so the vector of unique_ptr frees them; the QList is just
    // the view passed to the function.
    std::vector<std::unique_ptr<QGraphicsItem>> owned;
    QList<QGraphicsItem *> items;
    for (const char *label : {"ABC0000", "ABC0001", "ABC0003", "ABD0002", "abc0002"}) {
        owned.emplace_back(labelled(QString::fromLatin1(label)));
        items << owned.back().get();
    }
    // Nineteen entries end at index 18, so this item has no id text. Its "ABC0002" strings must
    // not mark number 2 as used.
    auto *shortList = new QGraphicsRectItem;
    shortList->setData(ItemIdListKey, QStringList(19, QStringLiteral("ABC0002")));
    owned.emplace_back(shortList);
    items << shortList;

    // ABC0000 and ABC0001 are taken, so 2 is the first gap. "ABD0002" has another prefix and
    // "abc0002" another case, so neither blocks it; the later ABC0003 does not matter.
    EXPECT_EQ(freeLabelNumber(QStringLiteral("ABC"), items), QStringLiteral("0002"));
    EXPECT_EQ(freeLabelNumber(QStringLiteral("XY"), items), QStringLiteral("0000"));

    // With 0000 to 9999 all in use the number grows to a fifth digit; it neither wraps round nor
    // comes back empty.
    std::vector<std::unique_ptr<QGraphicsItem>> full;
    QList<QGraphicsItem *> all;
    for (int i = 0; i < 10000; ++i) {
        full.emplace_back(labelled(QStringLiteral("ABC%1").arg(i, 4, 10, QLatin1Char('0'))));
        all << full.back().get();
    }
    EXPECT_EQ(freeLabelNumber(QStringLiteral("ABC"), all), QStringLiteral("10000"));
}

TEST_F(ServicesTest, IdServicesOfAWindowWithoutScenes)
{
    EXPECT_EQ(window->newItemId(), 0);
    QString prefix = QStringLiteral("SB");
    // The label is returned and also written into the argument, so the caller's prefix variable no
    // longer holds the bare prefix afterwards.
    EXPECT_EQ(window->nextItemLabel(prefix), QStringLiteral("SB0000"));
    EXPECT_EQ(prefix, QStringLiteral("SB0000"));
    // With true the ids reserved by earlier calls still count, so 3 can be had once and is refused
    // the second time.
    EXPECT_TRUE(window->reserveItemId(3, true));
    EXPECT_FALSE(window->reserveItemId(3, true));
    EXPECT_TRUE(window->reserveItemId(3, false)); // rebuilt from the (empty) scenes first
}

TEST_F(ServicesTest, IdAndLabelServicesWalkEveryScene)
{
    TvnDrawScene first, second, empty;
    auto *a = new QRectItem;
    auto *b = new QRectItem;
    auto *c = new QRectItem;
    a->m_itemId = 0;
    b->m_itemId = 5;
    c->m_itemId = 2;
    first.addItem(a);
    first.addItem(b);
    second.addItem(c);
    second.addItem(labelled(QStringLiteral("SB0000")));
    first.addItem(labelled(QStringLiteral("SB0001")));
    // The window only borrows these pointers. The empty scene stands first, so a walk that gave up
    // at a scene without items would find nothing.
    window->m_sceneList = {&empty, &first, &second};
    // A new id is the highest in use plus one, not the first gap: with 0, 2 and 5 taken the answer
    // is 6, although 1, 3 and 4 are free.
    EXPECT_EQ(window->newItemId(), 6);
    EXPECT_FALSE(window->reserveItemId(5, false));
    EXPECT_TRUE(window->reserveItemId(6, false));
    EXPECT_TRUE(window->reserveItemId(6, false)); // rebuilt from the scenes: 6 is free again
    QString prefix = QStringLiteral("SB");
    // SB0001 is in one scene and SB0000 in the other; only a search through both arrives at 2.
    EXPECT_EQ(window->nextItemLabel(prefix), QStringLiteral("SB0002"));
    // The local scenes die at the end of this body, but the window lives on until TearDown and
    // would be left with dangling pointers.
    window->m_sceneList.clear();
}

// A copy's id text keeps its prefix and takes the smallest number that no item of any screen
// uses, the parts of composites counted too.
TEST_F(ServicesTest, ARenewedIdTextTakesTheSmallestNumberFreeInTheWholeProject)
{
    TvnDrawScene first, second;
    for (const char *label : {"SW0000", "SW0001", "SW0002"})
        first.addItem(labelled(QLatin1String(label)));
    second.addItem(labelled(QStringLiteral("SW0004")));
    // The composite has no id text of its own. SW0003 sits on a child, so a search of top-level
    // items alone would wrongly offer 3.
    auto *composite = new QGraphicsRectItem(0, 0, 10, 10);
    labelled(QString())->setParentItem(composite); // a part without an id text
    QGraphicsItem *part = labelled(QStringLiteral("SW0003"));
    part->setParentItem(composite);
    second.addItem(composite);
    second.addItem(labelled(QStringLiteral("SWAB"))); // letters after the prefix count as 0
    window->m_sceneList = {&first, &second};

    struct Case {
        const char *before;
        const char *after;
    };
    const Case cases[] = {
        {"SW0001", "SW0005"},
        {"SW10000", "SW10000"}, // five digits: the last four are cut, leaving the prefix SW1
        {"ABC", "ABC0000"}, // fewer than four characters: the whole text is the prefix
        {"0007", "0001"}, // four characters: the empty prefix; every whole id text that is no number reads 0
        {"SW9", "SW90000"},
    };
    // The first case, traced: SW0001 loses its last four characters, leaving SW. Numbers 0, 1 and
    // 2 are in the first scene, 3 in the composite and 4 in the second scene, so the text becomes
    // SW0005.
    for (const Case &c : cases) {
        QGraphicsRectItem copy(0, 0, 1, 1);
        QStringList ids(20);
        ids[19] = QLatin1String(c.before);
        // A marker at another index: the comparison covers the whole list, so renewing may replace
        // entry 19 and nothing else.
        ids[3] = QStringLiteral("kept");
        copy.setData(ItemIdListKey, ids);
        first.renewItemId(&copy);
        ids[19] = QLatin1String(c.after);
        EXPECT_EQ(copy.data(ItemIdListKey).toStringList(), ids) << c.before;
    }
    window->m_sceneList.clear();
}

TEST_F(ServicesTest, ItemRectangle)
{
    QGraphicsRectItem tagged(0, 0, 10, 10);
    // An item with this tag answers with the rectangle stored in its data, not with its geometry.
    // Until one is stored the result is a null rectangle, even though the item itself measures 10
    // by 10.
    tagged.setData(ItemTagKey, 100);
    EXPECT_EQ(window->getItemRect(&tagged), QRectF());
    tagged.setData(QGraphicsItem::UserType + 1006, QRectF(1, 2, 3, 4));
    EXPECT_EQ(window->getItemRect(&tagged), QRectF(1, 2, 3, 4));
    QGraphicsRectItem plain(0, 0, 10, 10);
    // Moving the item makes scene and item coordinates differ, so a rectangle given in the item's
    // own coordinates would be noticed.
    plain.setPos(5, 5);
    EXPECT_EQ(window->getItemRect(&plain), plain.sceneBoundingRect());
}

// Refitting pictures: a switch's bitmap and every picture of a GIF display come to cover their
// item's rectangle, wherever they stood; a switch showing a vector picture and a plain shape
// are left as they are.
TEST_F(ServicesTest, FitItemPicturesCoversTheItemsRectangle)
{
    // The later calls go through this global pointer; stopping here gives a plain failure instead
    // of a crash.
    ASSERT_TRUE(g_mainServices);
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QPixmap pixmap = QPixmap::fromImage(image);
    QGraphicsScene scene;

    auto *button = new SwitchItem;
    // The group covers 120 x 80 while the picture is 40 x 20, so the picture has to change size
    // for the checks to pass. The group owns its members and the scene will own the group.
    button->addToGroup(new QRectItem(QRectF(0, 0, 120, 80), nullptr));
    auto *shown = new QPixmapItem(pixmap, QSize(40, 20));
    button->addToGroup(shown);
    SwitchStatePicture bitmap;
    // Type 0 is a bitmap state, which is refitted; the test later switches the same state to 1, a
    // vector picture.
    bitmap.nPicType = 0;
    button->m_pictures = {bitmap};
    scene.addItem(button);
    button->setPos(30, 40);
    ASSERT_EQ(button->getPicItem(), shown);

    auto *gif = new QStaticPictureItem;
    gif->addToGroup(new QRectItem(QRectF(0, 0, 90, 60), nullptr));
    auto *frame = new QPixmapItem(pixmap, QSize(40, 20));
    gif->addToGroup(frame);
    scene.addItem(gif);
    gif->setPos(200, 10);

    struct Fitted {
        const char *what;
        QGraphicsItem *item;
        QPixmapItem *picture;
    };
    for (const Fitted &f : {Fitted{"switch", button, shown}, Fitted{"GIF display", gif, frame}}) {
        SCOPED_TRACE(f.what);
        g_mainServices->fitItemPictures(f.item);
        // Both rectangles are read in scene coordinates after the call. The items stand at (30,
        // 40) and (200, 10), so a picture placed without regard to the item's position would miss
        // the corner.
        const QRectF rect = f.item->sceneBoundingRect();
        EXPECT_EQ(f.picture->sceneBoundingRect().topLeft(), rect.topLeft());
        EXPECT_EQ(f.picture->pixmap().size(), QSize(QPixmapItem::roundedSize(rect.width()),
                                                    QPixmapItem::roundedSize(rect.height())));
    }

    // A vector state keeps the picture as it is; so does a shape, and a null item is nothing.
    shown->applyRect(QRectF(50, 50, 40, 20));
    // The picture has just been set back to 40 x 20, a size the fit would change. Finding it still
    // 40 x 20 after the call proves that the vector state was skipped.
    button->m_pictures[0].nPicType = 1;
    g_mainServices->fitItemPictures(button);
    EXPECT_EQ(shown->pixmap().size(), QSize(40, 20));
    // Nothing is checked for the plain shape or the null pointer; both calls just have to return.
    QRectItem plain(QRectF(0, 0, 10, 10), nullptr);
    g_mainServices->fitItemPictures(&plain);
    g_mainServices->fitItemPictures(nullptr);
}

TEST_F(ServicesTest, PatternAndFontSizeCombos)
{
    QComboBox patterns;
    // Entries already in the box must go: 13 is the count after filling, not 15.
    patterns.addItems({"old", "older"});
    window->initPatternCombo(&patterns);
    EXPECT_EQ(patterns.count(), 13);
    EXPECT_EQ(patterns.currentIndex(), 1);
    EXPECT_EQ(patterns.itemText(1), QString::fromUtf8("纯色"));
    EXPECT_FALSE(patterns.itemIcon(12).isNull());
    g_bEnglish = 1;
    // Filling the same box again follows the current language flag; the texts change while each
    // pattern keeps its index.
    window->initPatternCombo(&patterns);
    EXPECT_EQ(patterns.itemText(10), QStringLiteral("top right-Spoke"));
    EXPECT_EQ(patterns.itemText(0), QStringLiteral("Transition"));
    g_bEnglish = 0;

    EXPECT_FALSE(window->initFontSizeCombo(nullptr));
    QComboBox sizes;
    ASSERT_TRUE(window->initFontSizeCombo(&sizes));
    // Steps of one from 5 to 256 make 252 entries, which agrees with index 251 showing 256.
    EXPECT_EQ(sizes.count(), 252);
    EXPECT_EQ(sizes.currentText(), QStringLiteral("21"));
    EXPECT_EQ(sizes.itemText(251), QStringLiteral("256"));
    // validate() takes the text and the cursor position by non-const reference, so both have to be
    // variables.
    int pos = 0;
    QString text = QStringLiteral("300");
    // Depending on the validator, a number that is too large can be Invalid or Intermediate;
    // either keeps it from being accepted.
    EXPECT_NE(sizes.validator()->validate(text, pos), QValidator::Acceptable);
    text = QStringLiteral("12");
    EXPECT_EQ(sizes.validator()->validate(text, pos), QValidator::Acceptable);
    // The window owns the validator.
    EXPECT_EQ(sizes.validator()->parent(), window.get());

    SysParameter param;
    param.model.modelText1 = QStringLiteral("7.0 inch");
    // With a 7.0 inch model the preselected size is 15 instead of 21. The pointer refers to a
    // local object, so it is reset below before that object dies and the window is torn down.
    window->m_pSysParameter = &param;
    QComboBox seven;
    window->initFontSizeCombo(&seven);
    EXPECT_EQ(seven.currentText(), QStringLiteral("15"));
    window->m_pSysParameter = nullptr;
}

TEST_F(ServicesTest, HelpWithoutItsLibraryWarnsOnce)
{
    // The test program's folder holds no help library.
    QString shown;
    // loadHelp blocks in the modal box, so the answer has to be queued beforehand: the zero timer
    // fires inside the box's own event loop, notes the text and closes it. It fires once, so a
    // second box would leave the test hanging.
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    window->loadHelp(136);
    EXPECT_EQ(shown, QString::fromUtf8("Panelcraft_HelpDoc.dll no find！"));
}

TEST(HelpViewer, StartsTheConfiguredViewerWithFileAndPage)
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // Sends the user's settings into the temporary folder, so the viewer entry made below does not
    // touch the real ones. It has to precede the first QSettings object used here.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    // A default-constructed QSettings finds its file through the organisation name and does not
    // work without one.
    QCoreApplication::setOrganizationName(QStringLiteral("HelpViewerTest"));

    const QString record = dir.filePath(QStringLiteral("args.txt"));
    const QString viewer = dir.filePath(QStringLiteral("viewer.sh"));
    QFile script(viewer);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\n").arg(record).toUtf8());
    // Closing flushes the script, and Linux refuses to execute a file that is still open for
    // writing.
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    QSettings().setValue(QStringLiteral("help/viewer"), viewer);

    // Another form of command line: nothing starts.
    const HelpStart foreign = startHelpViewer(QStringLiteral("rm -rf /"));
    EXPECT_EQ(foreign.outcome, HelpStart::ViewerNotStarted);
    EXPECT_EQ(foreign.viewer, viewer);

    // No help file: nothing starts, and the file is named.
    const QString line = QStringLiteral("hh.exe mk:@MSITStore:Panelcraft.chm::/Switch/Switch.htm; rm x");
    // The name before "::/" is resolved against the current directory, so the reported path lies
    // in the temporary folder.
    const HelpStart missing = startHelpViewer(line);
    EXPECT_EQ(missing.outcome, HelpStart::FileMissing);
    EXPECT_EQ(missing.helpFile, dir.filePath(QStringLiteral("Panelcraft.chm")));

    QFile chm(dir.filePath(QStringLiteral("Panelcraft.chm")));
    ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
    // An empty file will do: the start depends on the help file existing, not on its content.
    chm.close();
    ASSERT_EQ(startHelpViewer(line).outcome, HelpStart::Started);
    // Started says nothing about the viewer having finished, so the record is polled every 20 ms
    // for up to 10 seconds.
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(record) && t.elapsed() < 10000)
        QThread::msleep(20);
    QFile args(record);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    // Exactly two lines mean two arguments. The page is everything after "::/", and "; rm x" stays
    // part of it as plain text; a shell would have split it off.
    EXPECT_EQ(QString::fromUtf8(args.readAll()),
              dir.filePath(QStringLiteral("Panelcraft.chm")) + QStringLiteral("\nSwitch/Switch.htm; rm x\n"));

    QSettings().remove(QStringLiteral("help/viewer"));
    QCoreApplication::setOrganizationName(QString());
    QDir::setCurrent(old);
}

TEST(ModelLookup, TheCatalogueRecordOfAModelByItsExactName)
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QFile catalogue(dir.filePath(QStringLiteral("EAmodelInfo.dat")));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    catalogue.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EKModel>\n"
                    "  <Model name=\"EK070A\">\n    <Device>7001</Device>\n    <USB>1</USB>\n"
                    "    <offlineExe>Simulation_800x480</offlineExe>\n  </Model>\n</EKModel>\n");
    // Closing writes the buffered text to disk before the window opens the catalogue by name.
    catalogue.close();
    {
        // The inner block destroys the window while the temporary folder is still the current
        // directory.
        MainWindow window;
        const ModelParam found = window.getModelInfo(QStringLiteral("EK070A"));
        EXPECT_EQ(found.Device, 7001);
        EXPECT_EQ(found.USB, 1);
        EXPECT_EQ(found.offlineExe, QStringLiteral("Simulation_800x480"));
        // Another case, an empty name and a mere beginning of the name all miss. A miss is no
        // error: it yields a record with Device 0 and empty texts.
        for (const char *name : {"ek070a", "", "EK070"}) {
            const ModelParam none = window.getModelInfo(QString::fromLatin1(name));
            EXPECT_EQ(none.Device, 0) << name;
            EXPECT_TRUE(none.offlineExe.isEmpty()) << name;
        }
    }
    QDir::setCurrent(old);
}
