// The multi-function button as the project keeps it: stored forms of older and current
// versions, copies, addresses, texts and pictures, and the macro check it shares with the
// function selection button and the recipe selector.
#include <gtest/gtest.h>

#include <QDir>
#include <QGraphicsSvgItem>
#include <QImage>
#include <QTemporaryDir>

#include "itemdatakey.h"
#include "language.h"
#include "functions/functionsfixture.h"
#include "mfbtnfixture.h"
#include "picturelookup.h"
#include "qdropdownattr.h"
#include "qrcipeitem.h"
#include "qpixmapitem.h"
#include "qsimpletextitem.h"

namespace {

class MfBtnItemTest : public testing::Test
{
protected:
    void TearDown() override { g_bEnglish = 0; }
    SwitchFake fake;
    QGraphicsScene scene;
};

StoredButton threeOperations()
{
    StoredButton b;
    MfBtnOperation word = wordOp(10, 2, 7, 1.5);
    word.bConst = true;
    word.constAddr = internalAddr(QStringLiteral("LW"), 77);
    b.ops = {coilOp(QStringLiteral("LB"), 4, 3), word, screenOp(3, QStringLiteral("Window 2"))};
    b.ops[2].bCheckBox = true;
    b.ops[0].bExecuteType = true;
    return b;
}

} // namespace

// Each project version reads the fields it has; later ones keep their defaults, and the
// stream is read to its end in step.
TEST_F(MfBtnItemTest, StreamsOfEachVersionReadTheirOwnFields)
{
    struct Case {
        int version;
        bool b3D;
        int curLan;
        int lanNum;
    };
    const Case cases[] = {{102, false, 0, 1}, {111, true, 0, 1}, {114, true, 1, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        fake.version = c.version;
        const StoredButton stored = threeOperations();
        MfBtnItem b;
        QDataStream::Status status;
        bool atEnd = false;
        readInto(&b, writeButton(stored, c.version), &status, &atEnd);
        ASSERT_EQ(status, QDataStream::Ok);
        EXPECT_TRUE(atEnd);
        EXPECT_EQ(b.m_b3D, c.b3D);
        EXPECT_EQ(b.m_nCurLan, c.curLan);
        EXPECT_EQ(b.m_nLanNum, c.lanNum);
        EXPECT_TRUE(b.m_bUseMacro);
        EXPECT_EQ(b.m_sMacroName, QStringLiteral("M2"));
        EXPECT_EQ(b.m_sMacroFunc, QStringLiteral("MACRO_MAIN"));
        EXPECT_EQ(b.m_nAttr, 5);
        ASSERT_EQ(b.m_text.size(), 1);
        ASSERT_EQ(b.m_text[0].size(), 2);
        EXPECT_EQ(b.m_text[0][1].text, QStringLiteral("Los"));
        EXPECT_EQ(b.m_text[0][1].fontSize, 18);
        EXPECT_EQ(b.m_text[0][1].style, 1);
        EXPECT_EQ(b.m_text[0][1].textColor, QColor(10, 20, 30));
        ASSERT_EQ(b.m_pics.size(), 1);
        EXPECT_EQ(b.m_pics[0].flicker, 2);
        EXPECT_EQ(b.m_pics[0].transparency, 200);
        ASSERT_EQ(b.m_operations.size(), 3);
        const MfBtnOperation &coil = b.m_operations[0];
        EXPECT_EQ(coil.nType, 1);
        EXPECT_EQ(coil.bitAddr.sText, QStringLiteral("LB4"));
        EXPECT_EQ(coil.nBitOper, 3);
        EXPECT_TRUE(coil.bExecuteType);
        EXPECT_FALSE(coil.bConst);
        const MfBtnOperation &word = b.m_operations[1];
        EXPECT_EQ(word.wordAddr.sText, QStringLiteral("LW10"));
        EXPECT_EQ(word.nWordOper, 2);
        EXPECT_EQ(word.nDataType, 7);
        EXPECT_EQ(word.dValue, 1.5);
        // A flagged operation carries its second address right behind the flag.
        EXPECT_TRUE(word.bConst);
        EXPECT_EQ(word.constAddr.sText, QStringLiteral("LW77"));
        const MfBtnOperation &screen = b.m_operations[2];
        EXPECT_EQ(screen.nScreenOper, 3);
        EXPECT_EQ(screen.sSceneName, QStringLiteral("Window 2"));
        EXPECT_TRUE(screen.bCheckBox);
        EXPECT_EQ(screen.nSceneIndex, 0);
        EXPECT_EQ(b.m_monitor.monitorAddr.sText, QStringLiteral("LB3"));
        EXPECT_EQ(b.m_monitor.customValues, QVector<double>({2.5}));
        EXPECT_EQ(b.childItems().size(), 1);
    }
}

// The reader reads every operation the stream holds, so that the fields behind them are read
// in step, and keeps the first sixteen; the compile is what refuses a button the record cannot
// hold.
TEST_F(MfBtnItemTest, SeventeenStoredOperationsAreReadSixteenKeptAndTheFieldsBehindThemFollow)
{
    StoredButton stored;
    for (int i = 0; i < 17; ++i)
        stored.ops.append(coilOp(QStringLiteral("LB"), i, 1 + i % 4));
    stored.status = 0;
    stored.curLan = 1;
    MfBtnItem b;
    QDataStream::Status status;
    bool atEnd = false;
    readInto(&b, writeButton(stored, 114), &status, &atEnd);
    ASSERT_EQ(status, QDataStream::Ok);
    EXPECT_TRUE(atEnd);
    ASSERT_EQ(b.m_operations.size(), 16);
    EXPECT_EQ(b.m_operations[15].bitAddr.sText, QStringLiteral("LB15"));
    EXPECT_EQ(b.m_operations[15].nBitOper, 4);
    EXPECT_TRUE(b.m_b3D);
    EXPECT_EQ(b.m_nCurLan, 1);
}

// A count that no stream of this length can hold is a damaged stream: the read stops with the
// stream marked, before any vector is sized by it.
TEST_F(MfBtnItemTest, ADamagedOperationCountStopsTheRead)
{
    const qint32 counts[] = {-1, 1000, 100000000};
    for (qint32 count : counts) {
        SCOPED_TRACE(count);
        StoredButton stored;
        stored.ops = {coilOp(QStringLiteral("LB"), 1, 1)};
        MfBtnItem b;
        QDataStream::Status status;
        readInto(&b, writeButton(stored, 114, count), &status);
        EXPECT_NE(status, QDataStream::Ok);
        EXPECT_LE(b.m_operations.size(), 1);
    }
}

// A stored picture goes through the picture lookup: a vector picture of an unpacked project
// that is gone becomes the built-in stand-in, its JPG kind a raster picture; a file that is
// there stays.
TEST_F(MfBtnItemTest, StoredPicturePathsGoThroughTheLookup)
{
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("Picture/kept.tvg"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Picture"))));
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>");
    file.close();
    StoredButton stored;
    stored.pictures = {{1, QStringLiteral("/elsewhere/Picture/gone.JPG")}, {1, kept}};
    MfBtnItem b;
    readInto(&b, writeButton(stored, 114));
    ASSERT_EQ(b.m_pics.size(), 2);
    EXPECT_EQ(b.m_pics[0].picturePath, QLatin1String(PictureLookup::kLostVector));
    EXPECT_EQ(b.m_pics[0].pictureKind, 0);
    EXPECT_EQ(b.m_pics[1].picturePath, kept);
    EXPECT_EQ(b.m_pics[1].pictureKind, 1);
}

// What the button writes it reads back; the dialog's scene position is not stored, and the
// codes pass as their low 16 bits.
TEST_F(MfBtnItemTest, ASavedButtonReadsBackWhatItStores)
{
    MfBtnItem *b = placedButton(scene);
    MfBtnOperation screen = screenOp(1, QStringLiteral("Main"));
    screen.nSceneIndex = 4;
    b->m_operations = {coilOp(QStringLiteral("LB"), 2, 4), wordOp(20, 1, 2, -7), screen};
    b->m_b3D = true;
    b->m_nCurLan = 2;
    b->m_nLanNum = 3;
    b->m_security.touchEnabled = true;
    b->m_security.touchMode = ByBit;
    b->m_security.touchAddr = internalAddr(QStringLiteral("LB"), 9);
    MfBtnItem back;
    QDataStream::Status status;
    readInto(&back, saved(*b), &status);
    ASSERT_EQ(status, QDataStream::Ok);
    ASSERT_EQ(back.m_operations.size(), 3);
    EXPECT_EQ(back.m_operations[0].nBitOper, 4);
    EXPECT_EQ(back.m_operations[1].nDataType, 2);
    EXPECT_EQ(back.m_operations[1].dValue, -7);
    EXPECT_EQ(back.m_operations[2].sSceneName, QStringLiteral("Main"));
    EXPECT_EQ(back.m_operations[2].nSceneIndex, 0);
    EXPECT_EQ(back.m_text[0][0].text, QStringLiteral("Run"));
    EXPECT_TRUE(back.m_b3D);
    EXPECT_EQ(back.m_nCurLan, 2);
    EXPECT_EQ(back.m_nLanNum, 3);
    EXPECT_EQ(back.m_security, b->m_security);
    EXPECT_EQ(back.childItems().size(), 3);
    EXPECT_NE(back.getTextItem(), nullptr);
}

// A copy is the same button with parts of its own; its vector picture is built anew from the
// picture path, at the source part's size and place.
TEST_F(MfBtnItemTest, ACopyHasItsOwnPartsAndTheSameFields)
{
    MfBtnItem *b = placedButton(scene);
    b->setPos(30, 40);
    b->setData(ItemNameKey, QStringLiteral("MF_7"));
    b->m_operations = {coilOp(QStringLiteral("LB"), 1, 1), screenOp(2, QString())};
    b->m_bUseMacro = true;
    b->m_sMacroName = QStringLiteral("Mx");
    b->m_nCurLan = 1;
    b->m_nLanNum = 2;
    std::unique_ptr<MfBtnItem> copy(static_cast<MfBtnItem *>(b->Clone()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->data(ItemNameKey).toString(), QStringLiteral("MF_7"));
    EXPECT_EQ(copy->m_operations.size(), 2);
    EXPECT_EQ(copy->m_sMacroName, QStringLiteral("Mx"));
    EXPECT_EQ(copy->m_nCurLan, 1);
    EXPECT_EQ(copy->m_nLanNum, 2);
    EXPECT_EQ(copy->getPicPath(), QLatin1String(MfBtnItem::kDefaultPicture));
    QGraphicsItem *picture = copy->getPicItem();
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture, b->getPicItem());
    EXPECT_NE(dynamic_cast<QGraphicsSvgItem *>(picture), nullptr);
    EXPECT_EQ(picture->sceneBoundingRect().size().toSize(), b->getPicItem()->sceneBoundingRect().size().toSize());
    EXPECT_EQ(picture->sceneBoundingRect().topLeft().toPoint(), b->getPicItem()->sceneBoundingRect().topLeft().toPoint());
    // A button without parts has nothing to copy.
    MfBtnItem empty;
    EXPECT_EQ(empty.Clone(), nullptr);
    // While a project of version 111 or older is read, a copy keeps the language defaults.
    for (int version : {111, 112}) {
        SCOPED_TRACE(version);
        fake.version = version;
        std::unique_ptr<MfBtnItem> older(static_cast<MfBtnItem *>(b->Clone()));
        ASSERT_TRUE(older);
        EXPECT_EQ(older->m_nCurLan, version > 111 ? 1 : 0);
        EXPECT_EQ(older->m_nLanNum, version > 111 ? 2 : 1);
        EXPECT_EQ(older->m_operations.size(), 2);
    }
}

// The addresses of coil and word operations in list order; screens have none.
TEST_F(MfBtnItemTest, AddressesAreTheCoilAndWordOperationsInOrder)
{
    MfBtnItem *b = placedButton(scene);
    b->m_operations = {coilOp(QStringLiteral("LB"), 1, 1), screenOp(1, QStringLiteral("S")), wordOp(5, 2, 3, 0)};
    const QList<PlcAddr> addrs = b->getAddrs();
    ASSERT_EQ(addrs.size(), 2);
    EXPECT_EQ(addrs[0].sText, QStringLiteral("LB1"));
    EXPECT_EQ(addrs[1].sText, QStringLiteral("LW5"));
    b->setAddrs({internalAddr(QStringLiteral("LB"), 11), internalAddr(QStringLiteral("LW"), 15)});
    EXPECT_EQ(b->m_operations[0].bitAddr.sText, QStringLiteral("LB11"));
    EXPECT_EQ(b->m_operations[2].wordAddr.sText, QStringLiteral("LW15"));
    EXPECT_EQ(b->m_operations[1].sSceneName, QStringLiteral("S"));
    // A shorter list leaves the rest as it was.
    b->setAddrs({internalAddr(QStringLiteral("LB"), 12)});
    EXPECT_EQ(b->m_operations[2].wordAddr.sText, QStringLiteral("LW15"));

    b->m_security.notifyEnabled = true;
    b->m_security.notifyAddr = internalAddr(QStringLiteral("LB"), 99);
    for (int english : {0, 1}) {
        g_bEnglish = english;
        const QVector<AddrUse> uses = b->addrList();
        ASSERT_EQ(uses.size(), 3);
        EXPECT_EQ(uses[0].addr, &b->m_operations[0].bitAddr);
        EXPECT_EQ(uses[0].kind, 0);
        EXPECT_EQ(uses[1].addr, &b->m_operations[2].wordAddr);
        EXPECT_EQ(uses[1].kind, 1);
        EXPECT_EQ(uses[2].addr, &b->m_security.notifyAddr);
        EXPECT_EQ(uses[0].text, english ? QStringLiteral("Multi-button--bit switch") : QStringLiteral("多功能按钮--位开关"));
        EXPECT_EQ(uses[1].text, english ? QStringLiteral("Multi-button--word switch") : QStringLiteral("多功能按钮--字开关"));
        EXPECT_EQ(uses[2].text,
                  english ? QStringLiteral("Multi-button--Permission Addr") : QStringLiteral("多功能按钮--权限地址"));
    }
}

// The text list gets every text, language by language, and an edit in it reaches the button.
TEST_F(MfBtnItemTest, TheTextTableListsEveryTextAndTakesEditsBack)
{
    MfBtnItem *b = placedButton(scene);
    StateTextRecord t;
    b->m_text = {{t, t}, {t, t}};
    b->m_text[1][0].text = QStringLiteral("s1l0");
    const ItemTextRecord table = b->getLanTexts();
    EXPECT_EQ(table.languages, QVector<int>({0, 0, 1, 1}));
    EXPECT_EQ(table.states, QVector<int>({0, 1, 0, 1}));
    EXPECT_EQ(table.stateLabels[3], QStringLiteral("状态:1"));
    EXPECT_EQ(table.texts[1], QStringLiteral("s1l0"));
    EXPECT_TRUE(b->getStateNames().isEmpty());

    b->setLanText(1, 1, QStringLiteral("edited"));
    EXPECT_EQ(b->m_text[1][1].text, QStringLiteral("edited"));
    // Places the table does not list change nothing.
    const StateTextTable before = b->m_text;
    b->setLanText(2, 0, QStringLiteral("x"));
    b->setLanText(0, 2, QStringLiteral("x"));
    b->setLanText(-1, 0, QStringLiteral("x"));
    EXPECT_EQ(b->m_text.size(), before.size());
    EXPECT_EQ(b->m_text[0][0].text, QString());

    // The compile's language count gives state 0 default texts for the languages it lacks.
    b->m_text = {{t}};
    b->m_text[0][0].fontSize = 30;
    b->fitLanguages(1, 3);
    ASSERT_EQ(b->m_text[0].size(), 3);
    EXPECT_EQ(b->m_text[0][0].fontSize, 30);
    EXPECT_EQ(b->m_text[0][2].fontSize, 16);
    EXPECT_EQ(b->m_text[0][2].textColor, QColor(0, 0, 0));
    EXPECT_TRUE(b->m_text[0][2].text.isEmpty());

    // The state and row labels have no English text of their own: the English interface shows
    // them as they stand.
    EnglishInterface english;
    ASSERT_TRUE(english.loaded());
    EXPECT_EQ(b->getLanTexts().stateLabels.value(0), QStringLiteral("状态:0"));
    b->m_monitor.nStatusCount = 2;
    EXPECT_EQ(b->getStateNames(), QStringList({QStringLiteral("状态0"), QStringLiteral("状态1")}));
}

// Showing a state and language styles the text part; a state or language the tables lack
// leaves the parts as they are.
TEST_F(MfBtnItemTest, ChangingStateAndLanguageStylesTheTextAndIgnoresMissingEntries)
{
    MfBtnItem *b = placedButton(scene);
    StateTextRecord second;
    second.text = QStringLiteral("Zwei");
    second.fontSize = 24;
    second.style = 1 | 8;
    b->m_text[0].append(second);
    b->changeItem(0, 1);
    auto *text = static_cast<QSimpleTextItem *>(b->getTextItem());
    EXPECT_EQ(text->getText(), QStringLiteral("Zwei"));
    EXPECT_EQ(b->m_nCurLan, 0);

    QGraphicsItem *picture = b->getPicItem();
    b->changeItem(3, 0); // no such state: the picture stays, the current state's text shows
    EXPECT_EQ(b->getPicItem(), picture);
    EXPECT_EQ(b->m_nStatus, 0);
    EXPECT_EQ(text->getText(), QStringLiteral("Run"));
    b->changeLanguage(5);
    EXPECT_EQ(text->getText(), QStringLiteral("Run"));
}

// A plain picture has a black frame only when it is not see-through; a picture file that does
// not load shows the built-in picture and the record keeps naming the file, as a later save
// stores it.
TEST_F(MfBtnItemTest, PicturesOfEachKindAndAMissingFileKeepTheRecord)
{
    MfBtnItem *b = placedButton(scene);
    for (int alpha : {0, 128}) {
        auto *rect = dynamic_cast<QRectItem *>(b->setPicture(QString(), 3, alpha, QColor(200, 0, 0)));
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->pen().style() == Qt::NoPen, alpha == 0) << alpha;
    }
    QTemporaryDir dir;
    // A bitmap that loads takes the old picture's place and size.
    b->setPos(12, 34);
    const QRectF place = b->getPicItem()->sceneBoundingRect();
    const QString there = dir.filePath(QStringLiteral("there.png"));
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(there));
    auto *bitmap = dynamic_cast<QPixmapItem *>(b->setPicture(there, 0, 0, QColor()));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->pictureRect().toRect(), place.toRect());
    EXPECT_EQ(b->getPicItem(), bitmap);
    EXPECT_EQ(b->childItems().last(), b->getTextItem());
    const QString gone = dir.filePath(QStringLiteral("gone.png"));
    b->m_pics = {StatePictureRecord()};
    b->m_pics[0].pictureKind = 0;
    b->m_pics[0].picturePath = gone;
    b->changePicture(0, 0);
    EXPECT_NE(dynamic_cast<QGraphicsSvgItem *>(b->getPicItem()), nullptr);
    EXPECT_EQ(b->m_pics[0].picturePath, gone);
    EXPECT_EQ(b->m_pics[0].pictureKind, 0);
    MfBtnItem back;
    readInto(&back, saved(*b));
    ASSERT_EQ(back.m_pics.size(), 1);
    EXPECT_EQ(back.m_pics[0].pictureKind, 0);
}

// The three kinds that may start a macro judge their reference by one rule: the first macro
// of exactly that name decides, and the name is handed out in every case.
TEST_F(MfBtnItemTest, TheMacroCheckIsOneRuleForTheThreeKinds)
{
    struct Macro {
        const char *name;
        bool compiled;
    };
    struct Case {
        const char *what;
        bool use;
        const char *name;
        QVector<Macro> macros;
        int answer;
    };
    const Case cases[] = {
        {"off", false, "Gone", {}, 1},
        {"empty list", true, "M", {}, -1},
        {"letter case", true, "m", {{"M", true}}, -1},
        {"first of duplicates, compiled", true, "M", {{"M", true}, {"M", false}}, 1},
        {"first of duplicates, not compiled", true, "M", {{"M", false}, {"M", true}}, 0},
        {"not compiled", true, "M", {{"A", true}, {"M", false}}, 0},
    };
    MfBtnItem button;
    QDropdownAttr select;
    QRcipeItem recipe;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fake.macros.clear();
        for (const Macro &m : c.macros)
            fake.addMacro(QString::fromLatin1(m.name), m.compiled);
        button.m_bUseMacro = select.m_bUseMacro = recipe.m_bUseMacro = c.use;
        button.m_sMacroName = select.m_sMacroName = recipe.m_sMacroName = QString::fromLatin1(c.name);
        QItemGroup *items[] = {&button, &select, &recipe};
        for (QItemGroup *item : items) {
            QString name;
            EXPECT_EQ(item->checkMacro(name), c.answer) << item->getItemKind();
            EXPECT_EQ(name, QString::fromLatin1(c.name));
        }
    }
}
