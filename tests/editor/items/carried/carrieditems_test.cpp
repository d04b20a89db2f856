// The message board, rotary button and schedule: stored forms read back and written again
// byte for byte, damaged counts, copies, texts per language and address lists.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QGraphicsSvgItem>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>
#include <memory>
#include <tuple>

#include "carriedfixture.h"
#include "itemreread.h"
#include "language.h"
#include "picturelookup.h"
#include "qpixmapitem.h"

namespace {

// Switches the language for one scope: the constructor remembers g_bEnglish and sets the new
// value, the destructor puts the old one back. This also holds when an ASSERT leaves the test
// early, so a later test does not start in the wrong language.
struct LanguageFlag {
    explicit LanguageFlag(bool english) : saved(g_bEnglish) { g_bEnglish = english; }
    ~LanguageFlag() { g_bEnglish = saved; }
    bool saved;
};

// The project's languages as the language dialog leaves them: their count and their names.
void setLanguages(SysParameter &sys, int count)
{
    // Count and names are set together, so code that reads either one sees the same number of
    // languages. The names are rebuilt from nothing: a call with 2 after one with 4 leaves just L0
    // and L1.
    sys.model.languageCount = qint16(count);
    sys.model.languageNames.clear();
    for (int l = 0; l < count; ++l)
        sys.model.languageNames.append(QStringLiteral("L%1").arg(l));
}

// Writes the kind as a qint32 in front of the item's own record, which is the layout readRecord
// takes apart. Whole byte arrays from here are compared with each other, so kind and contents are
// checked in one step.
QByteArray savedWithKind(QItemGroup &item)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(item.getItemKind());
    item.save(out);
    return bytes;
}

// What the project reader makes of a record that begins with its kind.
std::unique_ptr<QGraphicsItem> readRecord(const QByteArray &bytes, QDataStream::Status *status = nullptr)
{
    TvnDataStream in(bytes);
    qint32 code = 0;
    in >> code;
    // Starts as null, so that a reader that makes no item gives the caller an empty pointer and
    // not a wild one.
    QGraphicsItem *made = nullptr;
    SceneItemRecords::readItemData(in, code, SceneItemRecords::ProjectReader, &made);
    // A caller that passes a status expects that reading may stop early and judges the result
    // itself. Without one the record counts as sound, and it must be used up to its last byte; a
    // reader that takes too little fails here.
    if (status)
        *status = in.status();
    else
        EXPECT_TRUE(in.atEnd());
    // The item passes to the caller, who deletes it together with its children.
    return std::unique_ptr<QGraphicsItem>(made);
}

} // namespace

// --- Stored form ---------------------------------------------------------------------------

struct RoundTripCase {
    // One item to send through saving and reading. make returns a new item that the loop owns;
    // same gets the original first and the read item second and compares the fields that matter
    // for this kind.
    const char *name;
    std::function<QItemGroup *()> make;
    std::function<void(QItemGroup *made, QItemGroup *read)> same;
};

// Each item is saved, read, compared and saved again. Equal bytes alone are not enough: a field
// missing from both save and read would still give two equal records, and only the comparison in
// same would notice the lost value.
TEST(CarriedItems, EachKindReadsBackAndSavesAgainByteForByte)
{
    SwitchFake fake;
    const RoundTripCase cases[] = {
        {"message board", [] { return makeBoard(); },
         [](QItemGroup *a, QItemGroup *b) {
             // The made item's type is known from the case, so a static cast will do. The read
             // item's type is part of what is tested, so it gets a dynamic cast and a null check.
             auto *x = static_cast<qMessageBoradAttr *>(a);
             auto *y = dynamic_cast<qMessageBoradAttr *>(b);
             ASSERT_NE(y, nullptr);
             EXPECT_EQ(y->m_titles, x->m_titles);
             EXPECT_EQ(y->sTitleFont, x->sTitleFont);
             EXPECT_EQ(y->color9, x->color9);
             EXPECT_EQ(y->nValue18, x->nValue18);
         }},
        {"message board without titles", [] {
             // With no titles the board's record ends in a title count of zero, which must come
             // back as an empty list and not as default rows.
             qMessageBoradAttr *b = makeBoard();
             b->m_titles.clear();
             return b;
         },
         [](QItemGroup *, QItemGroup *b) { EXPECT_TRUE(dynamic_cast<qMessageBoradAttr *>(b)->m_titles.isEmpty()); }},
        {"rotary button", [] { return makeRotary(); },
         [](QItemGroup *a, QItemGroup *b) {
             auto *y = dynamic_cast<rollGraphicItem *>(b);
             ASSERT_NE(y, nullptr);
             EXPECT_TRUE(y->m_para == static_cast<rollGraphicItem *>(a)->m_para);
         }},
        {"schedule at the top level", [] { return makeSchedule(); },
         [](QItemGroup *a, QItemGroup *b) {
             auto *x = static_cast<SchedulerItem *>(a);
             auto *y = dynamic_cast<SchedulerItem *>(b);
             ASSERT_NE(y, nullptr);
             EXPECT_EQ(y->m_nAttr, x->m_nAttr);
             EXPECT_TRUE(y->m_cmds == x->m_cmds);
             // The outer index of m_text is the row, the inner one the language: makeSchedule
             // stores one row holding Title0 and Title1.
             ASSERT_EQ(y->m_text.size(), 1);
             ASSERT_EQ(y->m_text.first().size(), 2);
             // A null font family and an empty one stay apart.
             EXPECT_TRUE(y->m_text.first().at(0).fontFamily.isNull());
             EXPECT_FALSE(y->m_text.first().at(1).fontFamily.isNull());
             EXPECT_EQ(y->m_text.first().at(1).text, QStringLiteral("Title1"));
             EXPECT_EQ(y->m_pics.first().flicker, 2);
             EXPECT_NE(y->getTextItem(), nullptr);
         }},
        {"schedule in a group", [] { return groupWithSchedule(makeSchedule()); },
         [](QItemGroup *a, QItemGroup *b) {
             // childOf looks at direct children only and returns the first match, which is enough
             // because groupWithSchedule puts the schedule directly into the group beside a plain
             // rectangle.
             auto *x = childOf<SchedulerItem>(a);
             auto *y = childOf<SchedulerItem>(b);
             ASSERT_NE(y, nullptr);
             EXPECT_TRUE(y->m_cmds == x->m_cmds);
             EXPECT_EQ(y->m_text.first().at(0).text, QStringLiteral("Title0"));
         }},
        {"schedule with empty lists", [] {
             SchedulerItem *s = makeSchedule();
             // One row without any language in it. The empty row must survive as a row, so the
             // read item has m_text of size 1 and not of size 0.
             s->m_text = {{}};
             s->m_pics.clear();
             s->m_cmds = {scheduleCmd(internalAddr(QStringLiteral("LB"), 1), 0, 0)};
             // units drops to 0 entries while descriptions keeps its one, so the two text lists of
             // the stored operation differ in length.
             s->m_cmds.first().units.clear();
             return s;
         },
         [](QItemGroup *, QItemGroup *b) {
             auto *y = dynamic_cast<SchedulerItem *>(b);
             ASSERT_NE(y, nullptr);
             EXPECT_EQ(y->m_text.size(), 1);
             EXPECT_TRUE(y->m_text.first().isEmpty());
             EXPECT_TRUE(y->m_cmds.first().values.isEmpty());
         }},
    };
    for (const RoundTripCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QItemGroup> made(c.make());
        const QByteArray first = savedWithKind(*made);
        std::unique_ptr<QGraphicsItem> read = readRecord(first);
        auto *group = dynamic_cast<QItemGroup *>(read.get());
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->getItemKind(), made->getItemKind());
        // Parts are stored with the item, so a lost or doubled child shows here even if the item's
        // own fields are right.
        EXPECT_EQ(group->childItems().size(), made->childItems().size());
        c.same(made.get(), group);
        EXPECT_EQ(savedWithKind(*group), first);
    }
}

// Pins the order in which the rotary's fields stand in the stream. That order does not follow the
// field numbers, so sorting the writes in save would break stored projects while the round trip
// test still passed, as long as reading were sorted too.
TEST(CarriedItems, RotaryFieldsAreStoredInTheFixedPositionOrder)
{
    SwitchFake fake;
    rollGraphicItem item;
    item.addToGroup(plainRect(QRectF(0, 0, 10, 10), Qt::red));
    item.m_para = filledRollPara();
    const QByteArray all = savedItem(item);
    QByteArray base;
    {
        // The qualified call skips the rotary's own save and writes only the base part. Its bytes
        // must be the start of the full record; what follows them is the rotary's own data.
        TvnDataStream out(&base, QIODevice::WriteOnly);
        item.QVisableItem::save(out);
    }
    ASSERT_TRUE(all.startsWith(base));
    TvnDataStream in(all.mid(base.size()));
    // The variables carry the field numbers and are declared in stream order. Their types matter
    // as much as their order: a qint16 takes two bytes and a qint32 four, so one wrong type would
    // shift each field behind it.
    bool b11, b13, b12;
    qint16 s22, s17, s15;
    QString t18, t19;
    qint32 n8;
    qint16 s9, s21;
    qint32 n5;
    bool b24;
    qint16 s16, s20;
    PlcAddr write;
    QString t25;
    qint32 n4;
    QString t26;
    qint32 n3;
    QString t6, t7, t10, t14;
    qint32 n1, n2;
    QString t23;
    PlcAddr a28, a29;
    in >> b11 >> b13 >> b12 >> s22 >> s17 >> s15 >> t18 >> t19 >> n8 >> s9 >> s21 >> n5 >> b24 >> s16 >> s20 >> write
        >> t25 >> n4 >> t26 >> n3 >> t6 >> t7 >> t10 >> t14 >> n1 >> n2 >> t23 >> a28 >> a29;
    ASSERT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(in.atEnd());
    // From here the values are sorted by field number, not by stream position, to match
    // filledRollPara. The numeric fields there hold their own number, so field 9 must give 9, and
    // two swapped numbers of the same width cannot go unnoticed.
    EXPECT_EQ(std::make_tuple(b11, b12, b13, b24), std::make_tuple(true, false, true, true));
    EXPECT_EQ(std::make_tuple(s9, s15, s16, s17, s20, s21, s22),
              std::make_tuple(qint16(9), qint16(15), qint16(16), qint16(17), qint16(20), qint16(21), qint16(22)));
    EXPECT_EQ(std::make_tuple(n1, n2, n3, n4, n5, n8), std::make_tuple(1, 2, 3, 4, 5, 8));
    EXPECT_EQ(QStringList({t6, t7, t10, t14, t18, t19, t23, t25, t26}),
              QStringList({"six", "seven", "ten", "fourteen", "eighteen", "nineteen", "LW23", "twentyfive",
                           "twentysix"}));
    EXPECT_EQ(write.sText, QStringLiteral("LW23"));
    EXPECT_EQ(a28.sText, QStringLiteral("LW28"));
    EXPECT_EQ(a29.sText, QStringLiteral("LB29"));
}

TEST(CarriedItems, SchedulePicturePathsAreLookedUpFromVersion110)
{
    SwitchFake fake;
    const QString stored = QStringLiteral("/no/such/folder/picture.png");
    std::unique_ptr<SchedulerItem> made(makeSchedule());
    // The fixture's picture is of kind 3 with a null path. Kind 0 with a path gives the reader a
    // file name to look up.
    made->m_pics.first().pictureKind = 0;
    made->m_pics.first().picturePath = stored;
    // release hands the schedule over to the group, which deletes its children. Keeping it in made
    // as well would delete it twice.
    std::unique_ptr<QItemGroup> group(groupWithSchedule(made.release()));
    const QByteArray bytes = savedWithKind(*group);
    for (int version : {109, 110}) {
        SCOPED_TRACE(version);
        // The bytes are the same in both rounds and only the version changes. 109 must return the
        // path as stored, 110 the path that PictureLookup finds.
        fake.version = version;
        std::unique_ptr<QGraphicsItem> read = readRecord(bytes);
        auto *schedule = childOf<SchedulerItem>(read.get());
        ASSERT_NE(schedule, nullptr);
        int kind = 0;
        const QString expected = version == 109 ? stored
                                                : PictureLookup::findPicturePath(stored, kind, QCoreApplication::applicationDirPath());
        EXPECT_EQ(schedule->m_pics.first().picturePath, expected);
    }
    int kind = 0;
    // Makes sure the lookup really changes this path. If it returned the stored one, both versions
    // would expect the same string and the loop above could not tell them apart.
    EXPECT_NE(PictureLookup::findPicturePath(stored, kind, QCoreApplication::applicationDirPath()), stored);
}

// The counts of the schedule's lists and of the board's title rows stand at the end of an
// empty item's record; a damaged one is refused before any list is sized by it.
TEST(CarriedItems, DamagedCountsFailTheStreamWithoutSizingAList)
{
    SwitchFake fake;
    struct Case {
        const char *name;
        bool board;
        int fromEnd; // bytes from the end of the record to the count
        qint32 count;
        bool corrupt;
    };
    // An empty schedule ends in three counts of four bytes: rows 12 bytes from the end, pictures
    // 8, operations 4. An empty board ends in its title count. A negative count fails the stream
    // for the schedule, but the board takes -1 as no titles and the stream stays Ok.
    const Case cases[] = {
        {"schedule rows huge", false, 12, 0x7fffffff, true},
        {"schedule rows negative", false, 12, -1, true},
        {"schedule pictures huge", false, 8, 0x10000000, true},
        {"schedule operations huge", false, 4, 0x7ffffff0, true},
        {"schedule operations negative", false, 4, -5, true},
        {"board titles huge", true, 4, 0x7fffffff, true},
        {"board titles negative", true, 4, -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The item's own lists stay empty. With entries in them, their data would follow the
        // counts and fromEnd would no longer point at the right place.
        std::unique_ptr<QVisableItem> empty;
        if (c.board) {
            auto *b = new qMessageBoradAttr();
            b->addToGroup(plainRect(QRectF(0, 0, 5, 5), Qt::red));
            empty.reset(b);
        } else {
            auto *s = new SchedulerItem();
            s->addToGroup(plainRect(QRectF(0, 0, 5, 5), Qt::red));
            empty.reset(s);
        }
        QByteArray bytes = savedWithKind(*empty);
        // Overwrites the four bytes of one count in place, in the big-endian order that
        // QDataStream uses by default, so the record keeps its length. With fromEnd 8 in a record
        // of 100 bytes, bytes 92 to 95 change.
        qToBigEndian(c.count, bytes.data() + bytes.size() - c.fromEnd);
        // readRecord fills this in. Passing it also turns off the check for a fully read record,
        // which a refused count cannot meet.
        QDataStream::Status status;
        std::unique_ptr<QGraphicsItem> read = readRecord(bytes, &status);
        EXPECT_EQ(status != QDataStream::Ok, c.corrupt);
        // The reader may return no item for a damaged record: both casts then give null and
        // nothing more is checked. If it does return one, its lists must be empty.
        if (auto *s = dynamic_cast<SchedulerItem *>(read.get())) {
            EXPECT_TRUE(s->m_text.isEmpty());
            EXPECT_TRUE(s->m_pics.isEmpty());
            EXPECT_TRUE(s->m_cmds.isEmpty());
        } else if (auto *b = dynamic_cast<qMessageBoradAttr *>(read.get())) {
            EXPECT_TRUE(b->m_titles.isEmpty());
        }
    }
}

// --- Copies --------------------------------------------------------------------------------

TEST(CarriedItems, CopiesKeepPartsAndFieldsAndNeedAPartToCopy)
{
    SwitchFake fake;
    // A permission setting with an address of its own, given to each item before copying, so that
    // the copy is compared on values that differ from the defaults.
    ItemSecurity security;
    security.touchEnabled = true;
    security.touchMode = ByBit;
    security.touchAddr = internalAddr(QStringLiteral("LB"), 77);

    std::unique_ptr<qMessageBoradAttr> board(makeBoard());
    std::unique_ptr<rollGraphicItem> rotary(makeRotary());
    std::unique_ptr<SchedulerItem> schedule(makeSchedule());
    for (QVisableItem *item : {static_cast<QVisableItem *>(board.get()), static_cast<QVisableItem *>(rotary.get()),
                               static_cast<QVisableItem *>(schedule.get())}) {
        SCOPED_TRACE(item->getItemKind());
        item->setSecurity(security);
        item->m_itemId = 321;
        std::unique_ptr<QGraphicsItem> copied(item->Clone());
        auto *copy = dynamic_cast<QVisableItem *>(copied.get());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getItemKind(), item->getItemKind());
        EXPECT_EQ(copy->childItems().size(), item->childItems().size());
        for (QGraphicsItem *child : copy->childItems())
            EXPECT_FALSE(child->flags() & QGraphicsItem::ItemIsSelectable);
        EXPECT_TRUE(copy->m_security == security);
        EXPECT_EQ(copy->m_itemId, 321);
        EXPECT_EQ(copy->data(ItemNameKey).toString(), item->data(ItemNameKey).toString());
        // The copy stores what the original stores.
        EXPECT_EQ(savedWithKind(*copy), savedWithKind(*item));
    }
    // The copy has to find the text and picture among its own new parts. Equal stored bytes alone
    // would not show that it does.
    std::unique_ptr<QGraphicsItem> scheduleCopy(schedule->Clone());
    EXPECT_NE(static_cast<SchedulerItem *>(scheduleCopy.get())->getTextItem(), nullptr);
    EXPECT_NE(static_cast<SchedulerItem *>(scheduleCopy.get())->getPicItem(), nullptr);

    // Items whose parts are of no type a copy takes yield no copy.
    qMessageBoradAttr bareBoard;
    rollGraphicItem bareRotary;
    SchedulerItem bareSchedule;
    for (QItemGroup *bare : {static_cast<QItemGroup *>(&bareBoard), static_cast<QItemGroup *>(&bareRotary),
                             static_cast<QItemGroup *>(&bareSchedule)}) {
        // The group takes the plain rectangle as a child and deletes it when the item on the stack
        // goes out of scope. With this as its only part, Clone must return null and not an empty
        // item.
        bare->addToGroup(new QGraphicsRectItem(0, 0, 4, 4));
        EXPECT_EQ(bare->Clone(), nullptr);
    }
}

// --- Message board texts -------------------------------------------------------------------

TEST(CarriedItems, BoardShowsTheTitlesItsFlagsChooseInChildOrder)
{
    SwitchFake fake;
    struct Case {
        bool number, time, date;
        QStringList shown; // the four text children after showing language 1
    };
    // The chosen titles fill the text children from the first on, in the order number, time, date,
    // message; the message is shown in each case. With only time chosen, T1 goes to child 0 and M1
    // to child 1, while children 2 and 3 keep the t2 and t3 from makeBoard.
    const Case cases[] = {
        {true, true, true, {"N1", "T1", "D1", "M1"}},
        {false, true, false, {"T1", "M1", "t2", "t3"}},
        {true, false, true, {"N1", "D1", "M1", "t3"}},
        {false, false, false, {"M1", "t1", "t2", "t3"}},
    };
    for (const Case &c : cases) {
        std::unique_ptr<qMessageBoradAttr> board(makeBoard());
        board->bShowNumber = c.number;
        board->bShowTime = c.time;
        board->bShowDate = c.date;
        board->changeLanguage(1);
        QStringList texts;
        // The board's frame is a child too. The cast skips it and leaves the four texts in child
        // order.
        for (QGraphicsItem *child : board->childItems())
            if (auto *t = dynamic_cast<QSimpleTextItem *>(child))
                texts << t->getText();
        EXPECT_EQ(texts, c.shown);
        auto *first = childOf<QSimpleTextItem>(board.get());
        // Font and size come from sTitleFont and nTitleFontSize, with the size in pixels. The
        // second font plays no part in the title texts.
        EXPECT_EQ(first->getFont().family(), QStringLiteral("TitleFace"));
        EXPECT_EQ(first->getFont().pixelSize(), 14);
        // A language the table lacks changes nothing.
        board->changeLanguage(2);
        board->changeLanguage(-1);
        EXPECT_EQ(childOf<QSimpleTextItem>(board.get())->getText(), c.shown.first());
        // Of the three flags only the number decides the layout: the first and third cases have a
        // leading column, the other two do not, whatever time and date are set to.
        EXPECT_EQ(board->gridTextLayout(),
                  c.number ? TvnDrawItemBase::GridTextsLeadingColumn : TvnDrawItemBase::GridTextsPlain);
    }
}

TEST(CarriedItems, BoardTextTableListsTheTitlesInCodeOrderAndTakesThemBack)
{
    SwitchFake fake;
    std::unique_ptr<qMessageBoradAttr> board(makeBoard());
    const ItemTextRecord table = board->getLanTexts();
    EXPECT_EQ(table.name, QStringLiteral("留言板"));
    // languages, states, stateLabels and texts are parallel lists: entry 5 is language 1, state 1,
    // text M1. The states run date, message, number, time, which is not the order in which the
    // children show them.
    EXPECT_EQ(table.languages, QVector<int>({0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(table.states, QVector<int>({0, 1, 2, 3, 0, 1, 2, 3}));
    const QVector<QString> labels = {"日期:", "留言信息:", "编号:", "时间:"};
    EXPECT_EQ(table.stateLabels, labels + labels);
    EXPECT_EQ(table.texts, QVector<QString>({"D0", "M0", "N0", "T0", "D1", "M1", "N1", "T1"}));

    // The arguments are language, state and text, with the states numbered as in the table: 0
    // date, 1 message, 2 number, 3 time.
    board->setLanText(1, 0, QStringLiteral("date"));
    board->setLanText(1, 1, QStringLiteral("msg"));
    board->setLanText(0, 2, QStringLiteral("no"));
    board->setLanText(0, 3, QStringLiteral("time"));
    // State 4 and the languages 2 and -1 lie outside the table of four states and two languages.
    // These calls must change nothing, which the full comparison of the texts below confirms.
    board->setLanText(0, 4, QStringLiteral("x"));
    board->setLanText(2, 0, QStringLiteral("x"));
    board->setLanText(-1, 0, QStringLiteral("x"));
    EXPECT_EQ(board->m_titles.at(1).sDate, QStringLiteral("date"));
    EXPECT_EQ(board->m_titles.at(1).sMessage, QStringLiteral("msg"));
    EXPECT_EQ(board->m_titles.at(0).sNumber, QStringLiteral("no"));
    EXPECT_EQ(board->m_titles.at(0).sTime, QStringLiteral("time"));
    EXPECT_EQ(board->getLanTexts().texts, QVector<QString>({"D0", "M0", "no", "time", "date", "msg", "N1", "T1"}));
    // The children show a stored title only at the next change of language.
    board->bShowTime = true;
    board->changeLanguage(0);
    auto *first = childOf<QSimpleTextItem>(board.get());
    EXPECT_EQ(first->getText(), QStringLiteral("no"));
    board->setLanText(0, 2, QStringLiteral("again"));
    EXPECT_EQ(first->getText(), QStringLiteral("no"));
    board->changeLanguage(0);
    EXPECT_EQ(first->getText(), QStringLiteral("again"));
    EXPECT_EQ(board->getFontNames(), QStringList({"TitleFace", "SecondFace"}));

    // Set only now, because the table above was expected to carry the Chinese name.
    LanguageFlag english(true);
    EXPECT_EQ(board->getItemName(), QStringLiteral("Message board"));
}

TEST(CarriedItems, PastedBoardFitsTheProjectsLanguageCount)
{
    SwitchFake fake;
    std::unique_ptr<qMessageBoradAttr> board(makeBoard());
    // Leaves the title of language 0 only, like a board pasted from a project with one language.
    board->m_titles.resize(1);
    board->setLanguageCount(2);
    ASSERT_EQ(board->m_titles.size(), 2);
    EXPECT_EQ(board->m_titles.at(0), boardTitle(0, QStringLiteral("0")));
    const MsgBoardTitle &added = board->m_titles.at(1);
    // An added title gets its own index as language number and default captions. These have no
    // colon, unlike the labels of the text table.
    EXPECT_EQ(added.nLanguage, 1);
    EXPECT_EQ(QStringList({added.sNumber, added.sDate, added.sTime, added.sMessage}),
              QStringList({"编号", "日期", "时间", "留言信息"}));

    // Three titles for two languages: the surplus one is dropped from the end. A count of 0 then
    // empties the list, and the text table has no entries left.
    board->m_titles.append(boardTitle(2, QStringLiteral("2")));
    board->setLanguageCount(2);
    EXPECT_EQ(board->m_titles.size(), 2);
    board->setLanguageCount(0);
    EXPECT_TRUE(board->m_titles.isEmpty());
    EXPECT_TRUE(board->getLanTexts().texts.isEmpty());
}

// --- Schedule look and texts ---------------------------------------------------------------

TEST(CarriedItems, ScheduleTextTableNumbersTitleOperationsAndValues)
{
    SwitchFake fake;
    // The number of languages in the table comes from the project and not from the item, whose
    // operations hold texts for one language only.
    setLanguages(fake.sys, 2);
    std::unique_ptr<SchedulerItem> schedule(makeSchedule());
    const ItemTextRecord table = schedule->getLanTexts();
    EXPECT_EQ(table.name, QStringLiteral("时间表"));
    // State 0 is the title. Each operation then takes one state for its description, one for its
    // unit and one per value: the first operation, with two values, has 1 to 4, the second, with
    // none, has 5 and 6. That makes seven states per language.
    EXPECT_EQ(table.states, QVector<int>({0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(table.languages, QVector<int>({0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(table.stateLabels.mid(0, 7),
              QVector<QString>({"文本", "命令:0描述", "命令:0单位", "命令:0操作描述", "命令:0操作描述", "命令:1描述",
                                "命令:1单位"}));
    // Language 1 has a title but no operation texts yet.
    EXPECT_EQ(table.texts, QVector<QString>({"Title0", "d0", "u0", "v0", "v1", "d0", "u0", "Title1", "", "", "", "", "",
                                             ""}));
}

TEST(CarriedItems, ScheduleSetLanTextFillsEveryLanguageFirst)
{
    SwitchFake fake;
    setLanguages(fake.sys, 3);
    std::unique_ptr<SchedulerItem> schedule(makeSchedule());
    // One title is left while the project has three languages, so a text for language 2 has no
    // place to go until the list is filled up.
    schedule->m_text.first().resize(1);
    schedule->setLanText(2, 0, QStringLiteral("third"));
    ASSERT_EQ(schedule->m_text.first().size(), 3);
    // The title in between was added only to reach language 2: it has no text, size 16 and a null
    // font family.
    EXPECT_EQ(schedule->m_text.first().at(1).text, QString());
    EXPECT_EQ(schedule->m_text.first().at(1).fontSize, 16);
    EXPECT_TRUE(schedule->m_text.first().at(1).fontFamily.isNull());
    EXPECT_EQ(schedule->m_text.first().at(2).text, QStringLiteral("third"));
    // Setting a title also fills the operations. Their units, descriptions and value texts grow
    // from one language to three, although the call named none of them.
    for (const ScheduleCmd &c : schedule->m_cmds) {
        EXPECT_EQ(c.units.size(), 3);
        EXPECT_EQ(c.descriptions.size(), 3);
        for (const ScheduleValue &v : c.values)
            EXPECT_EQ(v.texts.size(), 3);
    }
    // Each place of the table takes its text back; a state beyond the table changes nothing.
    for (int state = 1; state <= 6; ++state)
        schedule->setLanText(1, state, QStringLiteral("s%1").arg(state));
    // States end at 6 and languages at 2, so both calls are one past the end and must be ignored.
    schedule->setLanText(1, 7, QStringLiteral("beyond"));
    schedule->setLanText(3, 0, QStringLiteral("beyond"));
    const ItemTextRecord table = schedule->getLanTexts();
    QVector<QString> language1;
    for (int i = 0; i < table.texts.size(); ++i)
        if (table.languages.at(i) == 1)
            language1 << table.texts.at(i);
    // The loop began at state 1, so the title of language 1 is still the empty one added by the
    // filling.
    EXPECT_EQ(language1, QVector<QString>({"", "s1", "s2", "s3", "s4", "s5", "s6"}));
    EXPECT_FALSE(table.texts.contains(QStringLiteral("beyond")));

    // Titles added on a 7-inch panel model take the larger font.
    fake.sys.model.modelText1 = QStringLiteral("TP7.0 inch");
    // A fourth language makes the next call add a title at index 3. The panel model is set before
    // that call, because the font size is chosen when the title is added. The text itself goes to
    // language 0.
    setLanguages(fake.sys, 4);
    schedule->setLanText(0, 0, QStringLiteral("x"));
    EXPECT_EQ(schedule->m_text.first().at(3).fontSize, 30);
}

TEST(CarriedItems, ScheduleShowsStatusZeroOnlyForAKnownLanguage)
{
    SwitchFake fake;
    std::unique_ptr<SchedulerItem> schedule(makeSchedule());
    auto *text = static_cast<QSimpleTextItem *>(schedule->getTextItem());
    ASSERT_NE(text, nullptr);
    QGraphicsItem *picture = schedule->getPicItem();
    // An unknown state, a negative language and language 2, one past the two titles. Each call
    // must leave both the picture child and the empty text as they were.
    for (auto [state, language] : {std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 2}}) {
        schedule->changeItem(state, language);
        EXPECT_EQ(schedule->getPicItem(), picture);
        EXPECT_EQ(text->getText(), QString());
    }
    schedule->changeItem(0, 1);
    EXPECT_EQ(text->getText(), QStringLiteral("Title1"));
    // titleRecord sets style to 1 | 8. The two bits together show as bold and underline, and
    // italic stays off.
    EXPECT_TRUE(text->getFont().bold());
    EXPECT_TRUE(text->getFont().underline());
    EXPECT_FALSE(text->getFont().italic());
    EXPECT_EQ(text->getFontColor(), QColor(1, 2, 3));
    // The plain-rectangle record (transparency 0) drew a new picture behind the text.
    auto *drawn = dynamic_cast<QRectItem *>(schedule->getPicItem());
    ASSERT_NE(drawn, nullptr);
    // Transparency 0 gives line type 2. The test of the picture kinds passes 128 and gets line
    // type 1.
    EXPECT_EQ(drawn->getLineType(), 2);
    const QList<QGraphicsItem *> children = schedule->childItems();
    // Later children are drawn over earlier ones, so the picture must have the smaller index or it
    // would cover the title.
    EXPECT_LT(children.indexOf(drawn), children.indexOf(text));
    EXPECT_EQ(schedule->getCurState(), 0);
    // Language 1 has just been shown and the result is still -1, so getCurLanguage does not tell
    // which language is on display.
    EXPECT_EQ(schedule->getCurLanguage(), -1);
}

TEST(CarriedItems, SchedulePictureKindsAndAMissingBitmapKeepsItsRecord)
{
    SwitchFake fake;
    QGraphicsScene scene;
    std::unique_ptr<SchedulerItem> owner(makeSchedule());
    SchedulerItem *schedule = owner.get();
    // The scene owns the schedule from here on; the plain pointer stays usable as long as the
    // scene lives.
    scene.addItem(owner.release());
    const int before = schedule->childItems().size();
    QGraphicsItem *stored = schedule->getPicItem();
    ASSERT_NE(stored, nullptr);

    // The arguments are path, kind, transparency and colour. The call takes the old picture out of
    // item and scene, so stored may be compared as an address afterwards but no longer used as an
    // item.
    schedule->setPicture(QString(), 3, 128, QColor(1, 1, 1));
    EXPECT_NE(schedule->getPicItem(), stored);
    auto *solid = dynamic_cast<QRectItem *>(schedule->getPicItem());
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->getLineType(), 1);

    // A bitmap that does not load shows the built-in picture; the record still names the file.
    const QString missing = QStringLiteral("/no/such/picture.png");
    schedule->m_pics.first().pictureKind = 0;
    schedule->m_pics.first().picturePath = missing;
    schedule->changeItem(0, 0);
    auto *svg = dynamic_cast<QGraphicsSvgItem *>(schedule->getPicItem());
    ASSERT_NE(svg, nullptr);
    EXPECT_TRUE(svg->renderer()->isValid());
    // getPicPath names the picture on display, the record the one the user chose. Keeping them
    // apart means that saving the project does not replace the missing file's name with the
    // built-in picture.
    EXPECT_EQ(schedule->getPicPath(), QString::fromLatin1(SchedulerItem::kDefaultPicture));
    EXPECT_EQ(schedule->m_pics.first().pictureKind, 0);
    EXPECT_EQ(schedule->m_pics.first().picturePath, missing);

    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::green);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("carried-schedule.png"));
    ASSERT_TRUE(image.save(file));
    // Measured before the call, since setPicture replaces the child it is taken from. The expected
    // size is then cut to whole pixels: a width of 80.6 would give 80.
    const QRectF place = schedule->getPicItem()->sceneBoundingRect();
    schedule->setPicture(file, 2, 0, QColor());
    auto *bitmap = dynamic_cast<QPixmapItem *>(schedule->getPicItem());
    ASSERT_NE(bitmap, nullptr);
    // The bitmap takes the place the scaled vector picture had, not that file's own size.
    EXPECT_EQ(bitmap->sceneBoundingRect().size(), QSizeF(int(place.width()), int(place.height())));
    EXPECT_EQ(bitmap->sceneBoundingRect().topLeft(), place.topLeft());

    // Every replacement leaves one picture child: the old one is gone from item and scene.
    EXPECT_EQ(schedule->childItems().size(), before);
    // The scene counts the schedule itself as well as its children, hence one more than before. A
    // picture removed from the item but left in the scene would make this number larger.
    EXPECT_EQ(scene.items().size(), before + 1);
}

// A new picture goes in behind the text, which comes back as the last child of the item, on
// top of every other part, and where it stood: the item stands off the scene's origin here.
TEST(CarriedItems, ScheduleRedrawPutsTheTextBackLastWhereItStood)
{
    SwitchFake fake;
    QGraphicsScene scene;
    std::unique_ptr<SchedulerItem> owner(makeSchedule());
    SchedulerItem *schedule = owner.get();
    // A frame stored after the text child.
    schedule->addToGroup(plainRect(QRectF(0, 0, 100, 4), QColor(5, 5, 5)));
    scene.addItem(owner.release());
    schedule->setPos(30, 40);
    QGraphicsItem *text = schedule->getTextItem();
    ASSERT_NE(text, nullptr);
    // Taken after setPos, because scene coordinates include the item's position. Putting the text
    // back without allowing for that offset of 30 and 40 would move it.
    const QRectF textPlace = text->sceneBoundingRect();
    const int count = schedule->childItems().size();

    for (auto [kind, path] : {std::pair{3, QString()}, std::pair{1, QString::fromLatin1(SchedulerItem::kDefaultPicture)}}) {
        SCOPED_TRACE(kind);
        schedule->m_pics.first().pictureKind = kind;
        schedule->m_pics.first().picturePath = path;
        schedule->changeItem(0, 0);
        const QList<QGraphicsItem *> children = schedule->childItems();
        ASSERT_EQ(children.size(), count);
        EXPECT_EQ(children.last(), text);
        // The item starts as back rectangle, picture, text, frame. After a redraw the back
        // rectangle and the frame come first, then the picture at index 2 and the text at index 3.
        EXPECT_EQ(children.at(count - 2), schedule->getPicItem());
        EXPECT_EQ(schedule->getTextItem(), text);
        EXPECT_EQ(text->sceneBoundingRect(), textPlace);
        EXPECT_EQ(static_cast<QSimpleTextItem *>(text)->getText(), QStringLiteral("Title0"));
    }
    // The stored child order follows: the text is the last part written.
    std::unique_ptr<QGraphicsItem> back = readRecord(savedWithKind(*schedule));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->childItems().last()->type(), int(SimpleTextItemType));
}

TEST(CarriedItems, ScheduleFontNamesAndName)
{
    SwitchFake fake;
    std::unique_ptr<SchedulerItem> schedule(makeSchedule());
    schedule->m_text.first()[0].fontFamily = QStringLiteral("Face");
    schedule->m_text.first()[1].fontFamily = QStringLiteral("Face");
    schedule->m_text.append({titleRecord(QString(), QStringLiteral("Unused"))});
    // Two languages with the same font give the name twice: duplicates are kept. The font of the
    // second row is not listed.
    EXPECT_EQ(schedule->getFontNames(), QStringList({"Face", "Face"}));
    // Both rows grow to three languages, the first from two titles and the second from one.
    schedule->fitLanguages(2, 3);
    EXPECT_EQ(schedule->m_text.at(0).size(), 3);
    EXPECT_EQ(schedule->m_text.at(1).size(), 3);
    LanguageFlag english(true);
    EXPECT_EQ(schedule->getItemName(), QStringLiteral("Schedule"));
}

// --- Address lists -------------------------------------------------------------------------

TEST(CarriedItems, AddressListsInBothLanguages)
{
    SwitchFake fake;
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        LanguageFlag flag(english);
        std::unique_ptr<SchedulerItem> schedule(makeSchedule());
        schedule->m_security.touchEnabled = true;
        schedule->m_security.touchMode = ByBit;
        const QVector<AddrUse> uses = schedule->addrList();
        ASSERT_EQ(uses.size(), 2); // the operations only, no permission address
        // The entries point into the item itself and are no copies. The operations must not be
        // added to or removed while such a list is in use, or the pointers may dangle.
        EXPECT_EQ(uses.at(0).addr, &schedule->m_cmds[0].addr);
        EXPECT_EQ(uses.at(0).kind, 0);
        EXPECT_EQ(uses.at(1).kind, 1);
        EXPECT_EQ(uses.at(0).text, english ? QStringLiteral("Schedule-operation addr") : QStringLiteral("时间表--操作地址"));
        // The schedule offers no address for multiple copy and ignores those it is given: its
        // second operation stays at LW9.
        EXPECT_TRUE(schedule->getAddrs().isEmpty());
        schedule->setAddrs({internalAddr(QStringLiteral("LW"), 500)});
        EXPECT_EQ(schedule->m_cmds.at(1).addr.sText, QStringLiteral("LW9"));

        std::unique_ptr<rollGraphicItem> rotary(makeRotary());
        QVector<AddrUse> rotaryUses = rotary->addrList();
        ASSERT_EQ(rotaryUses.size(), 1);
        EXPECT_EQ(rotaryUses.at(0).addr, &rotary->m_para.writeAddr);
        EXPECT_EQ(rotaryUses.at(0).kind, 1);
        EXPECT_EQ(rotaryUses.at(0).text,
                  english ? QStringLiteral("Rotary button--Write addr") : QStringLiteral("旋转按钮--写入地址"));
        rotary->m_security.touchEnabled = true;
        rotary->m_security.touchMode = ByBit;
        // The list is built anew, since the earlier one does not follow later changes of the item.
        // The permission address comes after the write address and is of kind 0.
        rotaryUses = rotary->addrList();
        ASSERT_EQ(rotaryUses.size(), 2);
        EXPECT_EQ(rotaryUses.at(1).addr, &rotary->m_security.touchAddr);
        EXPECT_EQ(rotaryUses.at(1).kind, 0);
        EXPECT_EQ(rotaryUses.at(1).text, english ? QStringLiteral("Rotary button--permissions addr")
                                                 : QStringLiteral("旋转按钮--权限地址"));
        // The English item name and the English address texts use different words for the same
        // item, while the Chinese ones agree.
        EXPECT_EQ(rotary->getItemName(), english ? QStringLiteral("Spin button") : QStringLiteral("旋转按钮"));

        std::unique_ptr<qMessageBoradAttr> board(makeBoard());
        EXPECT_TRUE(board->addrList().isEmpty());
        // The board has no address of its own; the single entry comes from its notification
        // setting.
        board->m_security.notifyEnabled = true;
        EXPECT_EQ(board->addrList().size(), 1);
    }
}

TEST(CarriedItems, RotaryWriteAddressTakesPartInMultipleCopy)
{
    SwitchFake fake;
    std::unique_ptr<rollGraphicItem> rotary(makeRotary());
    // Only the write address takes part. The other two addresses of the record, addr28 and addr29,
    // are not offered.
    const QList<PlcAddr> addrs = rotary->getAddrs();
    ASSERT_EQ(addrs.size(), 1);
    EXPECT_EQ(addrs.first(), rotary->m_para.writeAddr);

    // An empty list changes nothing, so a caller with no addresses to set does not clear the one
    // in place.
    rotary->setAddrs({});
    EXPECT_EQ(rotary->m_para.writeAddr.sText, QStringLiteral("LW23"));
    const PlcAddr shifted = internalAddr(QStringLiteral("LW"), 33);
    // Only the first address is used and LW99 is ignored. The stored text of the write address has
    // to follow the address itself, or the record would hold LW33 and LW23 side by side.
    rotary->setAddrs({shifted, internalAddr(QStringLiteral("LW"), 99)});
    EXPECT_EQ(rotary->m_para.writeAddr, shifted);
    EXPECT_EQ(rotary->m_para.sWriteAddrText, QStringLiteral("LW33"));
    EXPECT_EQ(rotary->m_para.addr28.sText, QStringLiteral("LW28"));

    // A copy shifted the way multiple copy does it keeps the original's address.
    std::unique_ptr<QGraphicsItem> copied(rotary->Clone());
    auto *copy = static_cast<rollGraphicItem *>(copied.get());
    copy->setAddrs({internalAddr(QStringLiteral("LW"), 34)});
    EXPECT_EQ(copy->m_para.sWriteAddrText, QStringLiteral("LW34"));
    EXPECT_EQ(rotary->m_para.sWriteAddrText, QStringLiteral("LW33"));
}
