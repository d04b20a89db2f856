// Every item family that shows a picture, packed as a user packs a project, its picture files
// then removed, the package unpacked and the project opened in the program's folder as the
// editor runs there: the opened project shows each family's picture from the package's copy,
// and its compile carries the pictures, as the simulator's own loaders read them.
#include <gtest/gtest.h>

// The simulator's headers come before Qt's, whose keyword macros they use as names.
#include "../../../simulator/kernel/startup.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "pictures.h"
#include "projectload.h"
#include "screens.h"
#include "simtestgui.h"
#include "syspara.h"

#include "compiledwriter.h"
#include "compilefixture.h"
#include "datadisplayfixture.h"
#include "giffixture.h"
#include "imageitem.h"
#include "itemchildren.h"
#include "itemmodifier.h"
#include "keyboarditem.h"
#include "mfbtnitem.h"
#include "modelcatalog.h"
#include "movetrackitem.h"
#include "pictureitemsupport.h"
#include "projectinfo.h"
#include "qrcodeitem.h"
#include "switchitem.h"

#include <QGraphicsSvgItem>
#include <QPainter>

#include <functional>

extern int Item_Count;

namespace {

// A vector picture of one colour, as the custom gallery keeps its pictures.
QString writeSolidVector(const QString &path, const QColor &colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'>"
                              "<rect width='40' height='30' fill='%1'/></svg>")
                   .arg(colour.name())
                   .toLatin1());
    return path;
}

// What the user sees of a screen at a point: the scene rendered as the editor's view renders it.
QColor shownAt(QGraphicsScene *scene, const QPointF &at)
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene->render(&painter, QRectF(0, 0, 1, 1), QRectF(at, QSizeF(1, 1)));
    painter.end();
    return image.pixelColor(0, 0);
}

// Two points of a box where a picture covering it shows, clear of a caption in its middle.
QList<QPointF> inside(const QRect &box)
{
    return {QPointF(box.x() + box.width() / 4, box.y() + box.height() / 4),
            QPointF(box.x() + box.width() * 3 / 4 + 0.5, box.y() + box.height() * 3 / 4 + 0.5)};
}

QItemGroup *itemAt(TvnDrawScene *scene, int kind, const QPointF &at)
{
    for (QGraphicsItem *top : scene->TopItems())
        if (auto *item = dynamic_cast<QItemGroup *>(top); item && item->getItemKind() == kind
                                                           && item->sceneBoundingRect().contains(at))
            return item;
    return nullptr;
}

// One family that shows a picture: how a user's item of it is made with its picture, and the
// reference of the picture it shows once opened again.
struct Family {
    const char *name;
    int kind;
    QRect box;
    QColor colour;
    QString file; // the picture the item shows, under the program's or the user's folder
    std::function<QItemGroup *(const QString &picture)> make;
    std::function<QString(QItemGroup *)> shownReference;
    bool compiled = true; // false: the panel gets it in the screen's background
};

// A switch whose every state shows the small caption "RUN" in its middle.
SwitchItem *makeSwitch(int type, const QVector<SwitchStatePicture> &pictures)
{
    auto *item = new SwitchItem;
    item->initDefault();
    item->m_nSwitchType = type;
    SwitchStateText caption;
    caption.sText = QStringLiteral("RUN");
    caption.nFontSize = 8;
    item->setExterior(false, QVector<QVector<SwitchStateText>>(pictures.size(), {caption}), pictures);
    item->changeItem(0, 0);
    return item;
}

SwitchStatePicture vectorState(const QString &path)
{
    SwitchStatePicture p;
    p.nPicType = 1;
    p.sPath = path;
    return p;
}

StatePictureRecord vectorRecord(const QString &path)
{
    StatePictureRecord r;
    r.pictureKind = 1;
    r.picturePath = path;
    return r;
}

class PackedPictureFamilies : public ::testing::Test
{
protected:
    void SetUp() override
    {
        program = QString::fromStdString(work.path());
        // The program's folder as it is installed: the model catalogue and the shipped gallery.
        const QString bin = QStringLiteral(TVN_BIN_DIR);
        for (const char *name : {"EAmodel.dat", "EAmodelInfo.dat"})
            ASSERT_TRUE(QFile::copy(bin + QLatin1Char('/') + QLatin1String(name), program + QLatin1Char('/') + QLatin1String(name)));
        shipped = program + QString::fromUtf8("/Extern/仪表/meter_green.svg");
        ASSERT_TRUE(QDir().mkpath(QFileInfo(shipped).absolutePath()));
        ASSERT_TRUE(QFile::copy(bin + QString::fromUtf8("/Extern/仪表/meter_green.svg"), shipped));
        ASSERT_TRUE(QDir().mkpath(user.path() + "/projects"));
    }

    SimWorkDir work;
    QTemporaryDir user; // the user's own folders: pictures and projects
    QString program, shipped;
};

TEST_F(PackedPictureFamilies, EveryFamilyShowsAndCompilesThePackagesCopyOfItsPicture)
{
    CompileFixture f(1, program);
    MainWindow *w = f.window.get();
    ASSERT_TRUE(ModelCatalog::instance().descMap().contains(QStringLiteral("QRA043")));
    w->m_pSysParameter->model.modelName = QStringLiteral("QRA043");
    ModelCatalog::applyModelTexts(ModelCatalog::instance().descMap().value(QStringLiteral("QRA043")), w->m_pSysParameter->model);
    w->m_pNewProjectInfo->projectName = QStringLiteral("demo.xdh");
    // The fixture's stand-in display is no item a project file can hold.
    delete f.numeric;
    delete f.alarm;
    delete f.dropdown;

    const QString custom = program + "/Mycustom/";
    const QString art = user.path() + "/art/";
    const Family families[] = {
        {"switch", KIND_SWITCH, QRect(10, 62, 100, 100), QColor(200, 0, 0), custom + "switch.tvg",
         [](const QString &p) { return makeSwitch(SwitchItem::BitSwitch, {vectorState(p), vectorState(p)}); },
         [](QItemGroup *i) { return static_cast<SwitchItem *>(i)->m_pictures.value(0).sPath; }},
        // The lamp's second state shows a picture of the shipped gallery, which every
        // installation has: it stays a reference to the gallery.
        {"indicator lamp", KIND_SWITCH, QRect(120, 62, 100, 100), QColor(0, 0, 200), custom + "lamp.tvg",
         [this](const QString &p) { return makeSwitch(SwitchItem::IndicatorLamp, {vectorState(p), vectorState(shipped)}); },
         [](QItemGroup *i) { return static_cast<SwitchItem *>(i)->m_pictures.value(0).sPath; }},
        {"multi-function button", KIND_MULTI_BUTTON, QRect(230, 62, 100, 100), QColor(0, 160, 0), custom + "button.tvg",
         [](const QString &p) {
             auto *item = new MfBtnItem;
             item->createDefaultParts();
             item->m_text = {{StateTextRecord()}};
             item->m_pics = {vectorRecord(p)};
             item->changeItem(0, 0);
             return item;
         },
         [](QItemGroup *i) { return static_cast<MfBtnItem *>(i)->m_pics.value(0).picturePath; }},
        {"movement track", KIND_MOVE_TRACK, QRect(340, 62, 100, 100), QColor(200, 0, 200), custom + "track.tvg",
         [](const QString &p) {
             auto *item = new moveTrackItem;
             item->initDefaultLook();
             MoveTrackPara para = item->trackPara();
             para.sWriteAddr = QStringLiteral("LW0");
             para.writeAddr = internalAddr(QStringLiteral("LW"), 0);
             para.nMoveDistance = 10;
             para.sMinValue = QStringLiteral("0");
             para.sMaxValue = QStringLiteral("100");
             para.picture.nPicType = 1;
             para.picture.sPicPath = p;
             item->setTrackPara(para);
             item->changeItem(0, 0);
             return item;
         },
         [](QItemGroup *i) { return static_cast<moveTrackItem *>(i)->trackPara().picture.sPicPath; }},
        {"QR code", KIND_QR_CODE, QRect(10, 165, 100, 100), QColor(0, 200, 200), custom + "qr.tvg",
         [](const QString &p) {
             auto *item = new QRcodeItem;
             item->initDefaultLook();
             QRcodePara para = item->qrPara();
             para.sWriteAddr = QStringLiteral("LW40");
             para.writeAddr = internalAddr(QStringLiteral("LW"), 40);
             para.nLength = 10;
             para.picture.nPicType = 1;
             para.picture.sPicPath = p;
             item->setQRcodePara(para);
             item->changePicture(0, 0);
             return item;
         },
         [](QItemGroup *i) { return static_cast<QRcodeItem *>(i)->qrPara().picture.sPicPath; }},
        {"picture display", KIND_PICTURE, QRect(120, 165, 100, 100), QColor(200, 200, 0), custom + "image.tvg",
         [](const QString &p) {
             auto *item = new ImageItem;
             item->m_states = {fileState(p, 0, 1)};
             item->setPicPath(p);
             auto *child = new QGraphicsSvgItem(p);
             ItemChildren::coverSize(child, 100, 100);
             item->addToGroup(child);
             return item;
         },
         [](QItemGroup *i) { return static_cast<ImageItem *>(i)->m_states.value(0).sPath; }},
        {"GIF display", KIND_GIF, QRect(230, 165, 100, 100), Gif89a::frameColor(0), art + "anim.gif",
         [](const QString &p) { return makeGifItem(p); },
         [](QItemGroup *i) { return static_cast<QStaticPictureItem *>(i)->m_sGifPath; }},
        {"numeric display", KIND_NUMERIC, QRect(340, 165, 80, 30), QColor(120, 60, 0), custom + "value.tvg",
         [](const QString &p) {
             DataDisplayItem *item = makeFilledNumeric(QSizeF(80, 30), Qt::white, QStringLiteral("LW"), 60);
             // The frame without a line, as its page sets it.
             for (QGraphicsItem *child : item->childItems())
                 if (auto *frame = dynamic_cast<QRectItem *>(child))
                     frame->setLineType(0);
             item->nPicType = 1;
             item->m_numeric.sPicPath = p;
             item->refreshPicture();
             return item;
         },
         [](QItemGroup *i) { return static_cast<DataDisplayItem *>(i)->m_numeric.sPicPath; }},
        {"keyboard", KIND_KEYBOARD, QRect(340, 205, 60, 60), QColor(90, 0, 160), art + "keys.png",
         [](const QString &p) {
             auto *item = new KeyBoardItem;
             for (const char *name : {"mFramRect", "mBackRect"}) {
                 auto *rect = new QRectItem(QRectF(0, 0, 60, 60), nullptr);
                 rect->setData(ItemNameKey, QLatin1String(name));
                 item->addToGroup(rect);
             }
             item->addToGroup(new QSimpleTextItem(QRectF(0, 0, 60, 60), QString()));
             KeyBoardPara para;
             para.bUsePicture = true;
             para.sPicturePath = p;
             item->setKeyBoardPara(para);
             item->findChildParts();
             item->changeItem(0, 0);
             return item;
         },
         [](QItemGroup *i) { return static_cast<KeyBoardItem *>(i)->keyBoardPara().sPicturePath; },
         false},
    };

    int id = 10;
    for (const Family &family : families) {
        SCOPED_TRACE(family.name);
        if (family.kind == KIND_GIF) {
            QDir().mkpath(art);
            ASSERT_TRUE(Gif89a::write(family.file, Gif89a::make(16, 12, 2)));
        } else if (family.file.endsWith(QLatin1String(".png"))) {
            ASSERT_FALSE(writePng(QDir().mkpath(art) ? art : QString(), QFileInfo(family.file).fileName(), family.colour).isEmpty());
        } else {
            ASSERT_FALSE(writeSolidVector(family.file, family.colour).isEmpty());
        }
        QItemGroup *item = family.make(family.file);
        f.screenA->addItemEx(item, id++);
        item->setPos(family.box.topLeft() - item->sceneBoundingRect().topLeft().toPoint());
        if (item->sceneBoundingRect().size().toSize() != family.box.size()) {
            ItemModifier(item).setWidth(family.box.width());
            ItemModifier(item).setHeight(family.box.height());
        }
        ASSERT_EQ(item->sceneBoundingRect().toRect(), family.box);
        // The item shows its picture before it is packed.
        for (const QPointF &at : inside(family.box))
            EXPECT_EQ(shownAt(f.screenA, at), family.colour);
    }

    // Packed as the Compress dialog packs; the pictures it was made from are then gone.
    ASSERT_TRUE(w->packProject(user.path() + "/projects/demo.tvr"));
    for (const Family &family : families)
        ASSERT_TRUE(QFile::remove(family.file)) << family.name;
    QDir(program + "/resource").removeRecursively();
    const QString opened = user.path() + "/projects/back/demo.xdh";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(opened).absolutePath()));
    ASSERT_EQ(w->readPackedProject(user.path() + "/projects/demo.tvr", opened), QString());

    w->m_bSaved = true;
    w->createopenprodlg(opened);
    ASSERT_FALSE(w->m_bNoProject) << f.boxTexts.join(QLatin1Char('\n')).toStdString();
    TvnDrawScene *screen = w->m_sceneList.value(0);
    ASSERT_TRUE(screen);
    for (const Family &family : families) {
        SCOPED_TRACE(family.name);
        QItemGroup *item = itemAt(screen, family.kind, QRectF(family.box).center());
        ASSERT_TRUE(item);
        const QString copy = program + "/Picture/demo.xdh/" + QFileInfo(family.file).completeBaseName();
        EXPECT_EQ(QFileInfo(family.shownReference(item)).absoluteFilePath().section(QLatin1Char('.'), 0, -2), copy);
        // In its place and at its size.
        EXPECT_EQ(item->sceneBoundingRect(), QRectF(family.box));
        for (const QPointF &at : inside(family.box))
            EXPECT_EQ(shownAt(screen, at), family.colour) << at.x() << "," << at.y();
        if (auto *button = dynamic_cast<SwitchItem *>(item)) {
            // The caption stays with the picture drawn again.
            auto *caption = ItemChildren::asText(button->getTextItem());
            ASSERT_TRUE(caption);
            EXPECT_EQ(caption->getText(), QStringLiteral("RUN"));
            if (button->m_nSwitchType == SwitchItem::IndicatorLamp) {
                EXPECT_EQ(button->m_pictures.value(1).sPath, shipped);
            }
        }
    }

    // The opened project compiles, and the panel shows what the editor showed.
    ASSERT_TRUE(w->StartCompileThread());
    ASSERT_TRUE(f.waitForCompile());
    ASSERT_TRUE(f.outputLines().contains(pickText("编译成功...", "Compile Success...")))
        << f.outputLines().join(QLatin1Char('\n')).toStdString();
    startSimGui(CompileFixture::kWidth, CompileFixture::kHeight, true);
    SysPara_Load();
    Read_Message();
    Item_Count = Sheet_ItemCount[0];
    for (int j = 0; j < Item_Count; ++j)
        Item_LoadRecord(j, ItemSource, 0);
    g_itemPictureBase = ControlPixel_LoadScreen(0);
    ASSERT_TRUE(g_itemPictureBase);
    ASSERT_TRUE(SheetPixel_Read(0));
    Sheet_DrawBackground(0, 0);
    for (const Family &family : families) {
        SCOPED_TRACE(family.name);
        const QPoint quarter(family.box.width() / 4, family.box.height() / 4);
        if (!family.compiled) {
            const QPoint at = family.box.topLeft() + quarter;
            EXPECT_EQ(LCD_Reduce(framePixel(at.x(), at.y())), rgb565(family.colour));
            continue;
        }
        int index = -1;
        for (int j = 0; j < Item_Count; ++j)
            if (Item_Attr[j].konglx() == family.kind && Item_Attr[j].u16(ITEM_X) == family.box.x()
                && Item_Attr[j].u16(ITEM_Y) == family.box.y())
                index = j;
        ASSERT_GE(index, 0);
        const ItemAttr &a = Item_Attr[index];
        const uint32_t one = 2u * a.u16(ITEM_W) * a.u16(ITEM_H);
        ASSERT_GT(one, 0u);
        ASSERT_GE(a.u32(16), one);
        // Some picture of the item (a state, a frame) shows the family's picture.
        QList<uint16_t> seen;
        for (uint32_t k = 0; k < a.u32(16) / one; ++k) {
            const uint8_t *p = Item_PictureAddress(index, int(k), one);
            ASSERT_NE(p, nullptr);
            const int at = 2 * (quarter.y() * a.u16(ITEM_W) + quarter.x());
            seen << uint16_t(p[at] | (p[at + 1] << 8));
        }
        EXPECT_TRUE(seen.contains(rgb565(family.colour))) << family.colour.name().toStdString();
    }

    // The panel keeps the compile's package for upload, with the vector pictures rendered as
    // raster pictures: uploaded and opened, the project shows every family's picture as well.
    QDir(program + "/Picture").removeRecursively();
    const QString uploaded = user.path() + "/projects/uploaded/demo.xdh";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(uploaded).absolutePath()));
    ASSERT_EQ(w->readPackedProject(program + "/compile/upLoad.tvr", uploaded), QString());
    w->m_bSaved = true;
    w->createopenprodlg(uploaded);
    ASSERT_FALSE(w->m_bNoProject) << f.boxTexts.join(QLatin1Char('\n')).toStdString();
    for (const Family &family : families) {
        SCOPED_TRACE(family.name);
        QItemGroup *item = itemAt(w->m_sceneList.value(0), family.kind, QRectF(family.box).center());
        ASSERT_TRUE(item);
        EXPECT_EQ(item->sceneBoundingRect(), QRectF(family.box));
        for (const QPointF &at : inside(family.box)) {
            const QColor shown = shownAt(w->m_sceneList.value(0), at);
            // A rendered copy is a JPG picture, a few steps off the colour.
            EXPECT_LE(qAbs(shown.red() - family.colour.red()) + qAbs(shown.green() - family.colour.green())
                          + qAbs(shown.blue() - family.colour.blue()),
                      12)
                << shown.name().toStdString() << " at " << at.x() << "," << at.y();
        }
    }
}

} // namespace



