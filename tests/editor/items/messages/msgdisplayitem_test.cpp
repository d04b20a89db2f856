// The message display item: its stored form (both blocks, old data, damage), the fitting of
// its texts to the project's languages (by the item and by its state page), how it shows a
// state, and the lists it lends to the editor.
#include <gtest/gtest.h>

#include <QtEndian>

#include <QComboBox>

#include "editorpanes.h"
#include "itemdatakey.h"
#include "msgdisplayfixture.h"
#include "msgstatepage.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "itemreread.h"
#include "tvndrawscene.h"

namespace {

// Googletest builds a new fixture object for each test, so a version or language count that one
// test changes in the fake does not reach the next.
class MessageItem : public testing::Test
{
protected:
    void SetUp() override
    {
        // Count and name list are kept at the same length here, and the test that changes the
        // count rebuilds the list with it.
        fake.sys.model.languageCount = 2;
        fake.sys.model.languageNames = {QStringLiteral("L0"), QStringLiteral("L1")};
    }
    MessageFake fake;
};

// Looks through the direct children only and gives the first whose ItemNameKey text matches, or
// null. A static_cast of that null stays null, so callers can check the pointer after casting.
QGraphicsItem *part(QGraphicsItem *item, const char *name)
{
    for (QGraphicsItem *c : item->childItems())
        if (c->data(ItemNameKey).toString() == QLatin1String(name))
            return c;
    return nullptr;
}

} // namespace

// Within the changed text record the colours and numbers all differ, so two fields of one type
// read in swapped order would not compare equal.
TEST_F(MessageItem, BothBlocksComeBackWithEveryField)
{
    std::unique_ptr<QMessageShowAttr> item(makeMessage(3, 2));
    item->m_sExtra = QStringLiteral("extra");
    item->m_b32Bit = true;
    item->m_nMoveMode = 2;
    item->m_nMoveSpeed = 9;
    item->m_nCurState = 2;
    item->m_nCurLan = 1;
    item->m_states[1].nExtra = 77;
    item->m_states[2].nStyle = 5;
    MessageText &t = item->m_states[2].texts[1];
    t.sFont = QStringLiteral("黑体");
    t.nFontIndex = 3;
    t.nFontSize = 48;
    t.fontColor = QColor(1, 2, 3);
    t.frameColor = QColor(4, 5, 6);
    t.foreColor = QColor(7, 8, 9);
    t.bkColor = QColor(10, 11, 12);
    t.nStyle = 7;
    t.sText = QStringLiteral("温度过高");

    QDataStream::Status status;
    const auto back = loadedFrom(storedForm(*item), &status);
    EXPECT_EQ(status, QDataStream::Ok);
    EXPECT_EQ(back->m_sExtra, item->m_sExtra);
    EXPECT_TRUE(back->m_b32Bit);
    EXPECT_EQ(back->m_monitorAddr, item->m_monitorAddr);
    EXPECT_EQ(back->m_nStateCount, 3);
    EXPECT_EQ(back->m_nMoveMode, 2);
    EXPECT_EQ(back->m_nMoveSpeed, 9);
    EXPECT_EQ(back->m_nCurState, 2);
    EXPECT_EQ(back->m_nCurLan, 1);
    // The changed fields of states 1 and 2 are checked only through MessageState's operator==. A
    // field added to the stored form must be added to that operator too, or its loss would go
    // unnoticed here.
    EXPECT_TRUE(back->m_states == item->m_states);
    // loadedFrom starts with an item that has no parts, so the three children must have come out
    // of the stream.
    EXPECT_EQ(back->childItems().size(), 3);
}

TEST_F(MessageItem, OldDataGetsOneRecordPerLanguageInSongTi16)
{
    std::unique_ptr<QMessageShowAttr> item(makeMessage(2, 1));
    item->m_states[1].texts[0].fontColor = QColor(255, 0, 0);
    item->m_states[1].texts[0].nFontSize = 24;
    item->m_states[1].frameColor = QColor(9, 9, 9);
    item->m_states[1].nStyle = 4;
    // Neither storedForm nor loadedFrom takes a version: the one set in the fake holds for both
    // the save and the load, so it has to be set before the first of them.
    fake.version = 111;
    const QByteArray bytes = storedForm(*item);
    QDataStream::Status status;
    const auto back = loadedFrom(bytes, &status);
    EXPECT_EQ(status, QDataStream::Ok);
    ASSERT_EQ(back->m_states.size(), 2);
    for (int s = 0; s < 2; ++s) {
        const MessageState &st = back->m_states.at(s);
        ASSERT_EQ(st.texts.size(), 2) << s;
        EXPECT_EQ(st.nExtra, 0);
        for (const MessageText &r : st.texts) {
            // The single stored text serves both languages: state 1 reads "S1L0" in record 0 and
            // in record 1.
            EXPECT_EQ(r.sText, QStringLiteral("S%1L0").arg(s));
            EXPECT_EQ(r.sFont, QStringLiteral("宋体"));
            // State 1 was given size 24 before saving, yet 16 is expected: in this older form the
            // record's font size does not survive.
            EXPECT_EQ(r.nFontSize, 16);
            EXPECT_EQ(r.nFontIndex, 0);
            // Frame colour and style are filled from the state and not from the saved record, so
            // both records of state 1 get (9, 9, 9) and 4.
            EXPECT_EQ(r.frameColor, st.frameColor);
            EXPECT_EQ(r.nStyle, st.nStyle);
        }
    }
    // Unlike the size, the text colour does survive, and it is copied into the record for language
    // 1, which the saved item never had.
    EXPECT_EQ(back->m_states[1].texts[1].fontColor, QColor(255, 0, 0));
    EXPECT_EQ(back->m_states[1].texts[1].nStyle, 4);
    // The newer block is not in such data: the stream ends after the older one.
    fake.version = 114;
    EXPECT_LT(bytes.size(), storedForm(*item).size());
}

TEST_F(MessageItem, DamagedCountsFailTheReadInsteadOfSizingLists)
{
    std::unique_ptr<QMessageShowAttr> item(makeMessage(2, 2));
    const QByteArray good = storedForm(*item);
    // The state count sits right after the three qint16 fields that follow the address: find
    // it as the first qint32 2 behind the shared head, and damage the states' and a state's
    // text count in turn.
    QByteArray head;
    {
        // Given the same parts as makeMessage gives, so that the shared head comes out byte for
        // byte as in the full item.
        QMessageShowAttr bare;
        ItemFigureBuilder builder;
        for (QGraphicsItem *p : builder.createFrameTextItems())
            bare.addToGroup(p);
        TvnDataStream out(&head, QIODevice::WriteOnly);
        // The qualified call bypasses the override and writes the base class's part alone. The
        // message item's own leading fields are then added by hand.
        bare.QVisableItem::save(out);
        // Order and integer widths must follow the item's save(). If a field is added there before
        // the state count, the startsWith check below fails until this line is changed too.
        out << qint32(item->m_nCurState) << item->m_sExtra << item->m_b32Bit << item->m_monitorAddr
            << item->m_nStateCount << item->m_nMoveMode << item->m_nMoveSpeed;
    }
    ASSERT_TRUE(good.startsWith(head));
    // The head ends where the state count begins, so its length is the count's offset. The count
    // takes four bytes, which puts state 0's text count at countAt + 4.
    const int countAt = int(head.size());
    // The third case appends 129 * 200 = 25800 zero bytes, so that the limit of 128 states has to
    // refuse the count and not a mere lack of data.
    struct Case {
        const char *name;
        int at;
        qint32 value;
        int pad; // zero bytes behind the data, enough to read as states
    } cases[] = {
        {"negative state count", countAt, -1, 0},
        {"state count beyond the bytes", countAt, 0x7fffffff, 0},
        {"more than 128 states", countAt, 129, 129 * 200},
        {"text count beyond the bytes", countAt + 4, 0x7fffffff, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bad = good + QByteArray(c.pad, '\0');
        // Overwrites four bytes in place, in QDataStream's default big-endian order, so the rest
        // of the data keeps its position and only the count is wrong.
        qToBigEndian<qint32>(c.value, bad.data() + c.at);
        QDataStream::Status status;
        const auto back = loadedFrom(bad, &status);
        EXPECT_NE(status, QDataStream::Ok);
        // An empty list and a list of the states read before the damage both pass; a list sized by
        // the damaged count does not.
        EXPECT_LE(back->m_states.size(), 2);
    }
    // Cut short anywhere in the item's own part: a failed stream, never a crash.
    for (int cut = countAt; cut < good.size(); cut += 7) {
        // The step of 7 is odd, so successive cuts fall at different offsets within the two-byte
        // and four-byte fields.
        QDataStream::Status status;
        // The returned item is not kept, so each half-read item is also destroyed here.
        loadedFrom(good.left(cut), &status);
        EXPECT_NE(status, QDataStream::Ok) << cut;
    }
}

// The item's fitting and its state page's fitting when the dialog opens give the same states.
TEST_F(MessageItem, ItemAndPageFitEveryStateToTheLanguages)
{
    struct Case {
        const char *name;
        int languages;         // the project's
        QVector<int> records;  // per state, before
    } cases[] = {
        {"three languages on two", 3, {2, 2, 2}},
        {"one language on two", 1, {2, 2, 2}},
        {"a later state shorter than state 0", 2, {2, 1, 2}},
        {"already fitted", 2, {2, 2, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fake.sys.model.languageCount = qint16(c.languages);
        fake.sys.model.languageNames.clear();
        for (int l = 0; l < c.languages; ++l)
            fake.sys.model.languageNames.append(QStringLiteral("L%1").arg(l));
        // Every state starts with two records and is then cut down to the case's number. With {2,
        // 1, 2} only state 1 loses its second one.
        std::unique_ptr<QMessageShowAttr> item(makeMessage(int(c.records.size()), 2));
        item->m_states[0].texts[0].nFontSize = 24;
        item->m_states[0].texts[0].fontColor = QColor(0, 0, 255);
        for (int s = 0; s < c.records.size(); ++s) {
            item->m_states[s].texts.resize(c.records.at(s));
            // A colour unlike the default (224, 224, 224), so that a state whose frame colour was
            // reset can be told from one left alone.
            item->m_states[s].frameColor = QColor(1, 1, 1);
        }
        const QVector<MessageState> before = item->m_states;
        qMessageShowOne page;
        // The page must read the item before the item fits itself. In the other order it would be
        // handed fitted states, and the comparison would say nothing about the page's own fitting.
        page.initFromItem(item.get());
        item->fitLanguages(1, c.languages);
        EXPECT_TRUE(page.m_states == item->m_states);
        for (int s = 0; s < item->m_states.size(); ++s) {
            const MessageState &st = item->m_states.at(s);
            ASSERT_EQ(st.texts.size(), c.languages) << s;
            // Only a state that gains a record has its frame colour reset. For {2, 1, 2} on two
            // languages that is state 1, while states 0 and 2 keep (1, 1, 1).
            const bool grew = before.at(s).texts.size() < c.languages;
            EXPECT_EQ(st.frameColor, grew ? QColor(224, 224, 224) : QColor(1, 1, 1)) << s;
            for (int l = 0; l < c.languages; ++l) {
                const MessageText &r = st.texts.at(l);
                if (l < before.at(s).texts.size()) {
                    EXPECT_TRUE(r == before.at(s).texts.at(l)) << s << l;
                } else {
                    // An added record's text is the bare state index, so state 2 gets "2".
                    EXPECT_EQ(r.sText, QString::number(s)) << s << l;
                    EXPECT_EQ(r.nState, s);
                    // Size 24 and blue were set on state 0's first record alone, yet records added
                    // to later states carry them as well: that record is the pattern for new ones.
                    EXPECT_EQ(r.nFontSize, 24);
                    EXPECT_EQ(r.fontColor, QColor(0, 0, 255));
                }
            }
        }
    }
}

TEST_F(MessageItem, ShowingAStateSetsTheNineChildProperties)
{
    std::unique_ptr<QMessageShowAttr> item(makeMessage(5, 2));
    MessageText &r = item->m_states[3].texts[1];
    r.nFontSize = 24;
    r.fontColor = QColor(10, 20, 30);
    r.frameColor = QColor(200, 0, 0);
    r.nStyle = 7;
    auto *text = static_cast<QSimpleTextItem *>(part(item.get(), "mText"));
    auto *frame = static_cast<QRectItem *>(part(item.get(), "mFramRect"));
    auto *back = static_cast<QRectItem *>(part(item.get(), "mBackRect"));
    ASSERT_TRUE(text && frame && back);

    item->changeItem(3, 1);
    EXPECT_EQ(item->getCurState(), 3);
    EXPECT_EQ(item->getCurLanguage(), 1);
    EXPECT_EQ(text->getText(), QStringLiteral("S3L1"));
    EXPECT_EQ(text->getFontColor(), QColor(10, 20, 30));
    // The record's style goes to the background as its pattern, while the frame gets 1 for style 7
    // and, further down, 0 for style 0.
    EXPECT_EQ(back->getPattern(), 7);
    EXPECT_EQ(frame->getPattern(), 1);
    EXPECT_EQ(frame->getBackColor(), QColor(200, 0, 0));

    // Past the last state only the language is taken.
    item->changeItem(5, 0);
    // Five states are numbered 0 to 4, so 5 is the first index past the end. The language changes
    // without a redraw, which is why the text still reads "S3L1".
    EXPECT_EQ(item->getCurLanguage(), 0);
    EXPECT_EQ(item->getCurState(), 3);
    EXPECT_EQ(text->getText(), QStringLiteral("S3L1"));

    // The picture is drawn without the text, from the current state.
    item->changePicture(0, 1);
    EXPECT_EQ(text->getText(), QString());
    // Pattern 7 was set on state 3's record for language 1. The picture thus follows the language
    // passed in, while the 0 passed first does not select state 0.
    EXPECT_EQ(back->getPattern(), 7);

    item->m_states[3].texts[0].nStyle = 0;
    item->changeLanguage(0);
    // The redraw also brings back the text that changePicture had blanked.
    EXPECT_EQ(text->getText(), QStringLiteral("S3L0"));
    EXPECT_EQ(frame->getPattern(), 0);
    EXPECT_EQ(back->getPattern(), 0);
    // A language the item has no record for waits for the fitting.
    item->changeLanguage(4);
    EXPECT_EQ(item->getCurLanguage(), 0);
}

namespace {

// The main window's language selector, offering `count` languages.
class SelectorPanes : public EditorPanes
{
public:
    // Registers itself as the global panes and resets the pointer to null when destroyed, without
    // restoring an earlier value, so two of these must not overlap in lifetime.
    explicit SelectorPanes(int count)
    {
        for (int i = 0; i < count; ++i)
            selector.addItem(QStringLiteral("L%1").arg(i));
        g_editorPanes = this;
    }
    ~SelectorPanes() override { g_editorPanes = nullptr; }
    QComboBox *languageSelector() override { return &selector; }
    QComboBox selector;
};

} // namespace

TEST_F(MessageItem, AnItemWithFewerRecordsThanTheSelectorOffersKeepsItsLanguage)
{
    const struct {
        int offered;
        int from;
        int to;
        int shownLanguage;
    } cases[] = {
        {3, 0, 1, 0}, // not fitted yet: another language waits for the fitting
        {3, 1, 1, 1}, // the language it shows is drawn again
        {2, 0, 1, 1}, // fitted: the switch is taken
        {1, 1, 0, 0}, // more records than offered: the switch is taken
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.offered << " offered, " << c.from << " -> " << c.to);
        // Declared before the item and therefore destroyed after it, so the selector is there for
        // as long as the item lives.
        SelectorPanes panes(c.offered);
        std::unique_ptr<QMessageShowAttr> item(makeMessage(2, 2));
        item->m_nCurState = 1;
        item->changeItem(1, c.from);
        // Changed after the item was drawn, so "again" can appear on screen only if changeLanguage
        // draws the same language once more.
        item->m_states[1].texts[c.from].sText = QStringLiteral("again");
        auto *text = static_cast<QSimpleTextItem *>(part(item.get(), "mText"));
        ASSERT_TRUE(text);

        item->changeLanguage(c.to);
        EXPECT_EQ(item->getCurLanguage(), c.shownLanguage);
        // With 3 offered and a switch 0 -> 1, the language stays 0 and the text drawn earlier,
        // "S1L0", remains. With 2 offered the same switch gives "S1L1".
        const QString shown = c.to == c.from ? QStringLiteral("again")
                              : c.shownLanguage == c.from ? QStringLiteral("S1L%1").arg(c.from)
                                                          : QStringLiteral("S1L%1").arg(c.to);
        EXPECT_EQ(text->getText(), shown);
    }
}

TEST_F(MessageItem, ListsOfStatesTextsAndAddresses)
{
    std::unique_ptr<QMessageShowAttr> item(makeMessage(3, 2));
    EXPECT_EQ(item->getStateNames(),
              (QStringList{QStringLiteral("状态0"), QStringLiteral("状态1"), QStringLiteral("状态2")}));
    const ItemTextRecord table = item->getLanTexts();
    // Rows run through all states of one language before the next, so a row is language * 3 +
    // state: row 4 is language 1, state 1.
    ASSERT_EQ(table.texts.size(), 6);
    EXPECT_EQ(table.languages, (QVector<int>{0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(table.states, (QVector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(table.stateLabels.at(4), QStringLiteral("状态:1"));
    EXPECT_EQ(table.texts.at(4), QStringLiteral("S1L1"));

    // Language comes first and state second, the reverse of changeItem.
    item->setLanText(1, 2, QStringLiteral("new"));
    EXPECT_EQ(item->m_states[2].texts[1].sText, QStringLiteral("new"));
    const QVector<MessageState> before = item->m_states;
    // Each index is tried at one past its end and at -1 while the other is valid, so both bounds
    // of both indexes are covered.
    for (auto [l, s] : {std::pair{2, 0}, std::pair{-1, 0}, std::pair{0, 3}, std::pair{0, -1}})
        item->setLanText(l, s, QStringLiteral("x"));
    EXPECT_TRUE(item->m_states == before);

    item->m_security.showEnabled = true;
    item->m_security.showMode = ByBit;
    const QVector<AddrUse> uses = item->addrList();
    ASSERT_EQ(uses.size(), 2);
    // The list points at the item's own address fields and holds no copies, so its entries are
    // valid only while the item lives.
    EXPECT_EQ(uses.at(0).addr, &item->m_monitorAddr);
    EXPECT_EQ(uses.at(0).kind, 1);
    EXPECT_EQ(uses.at(0).text, QStringLiteral("消息显示器--监视地址"));
    EXPECT_EQ(uses.at(1).addr, &item->m_security.showAddr);
    EXPECT_EQ(uses.at(1).text, QStringLiteral("消息显示器--权限地址"));

    PlcAddr other;
    other.setDefault(true);
    other.sText = QStringLiteral("LW9");
    // An empty list leaves the monitored address as it was, at LW0.
    item->setAddrs({});
    EXPECT_EQ(item->getAddrs().first().sText, QStringLiteral("LW0"));
    item->setAddrs({other});
    EXPECT_EQ(item->getAddrs().first().sText, QStringLiteral("LW9"));
}

TEST_F(MessageItem, CloneCopiesEverythingAndAPartlessItemGivesNone)
{
    std::unique_ptr<QMessageShowAttr> item(makeMessage(2, 2));
    item->m_sExtra = QStringLiteral("e");
    item->m_nCurLan = 1;
    item->m_nMoveMode = 1;
    std::unique_ptr<QGraphicsItem> copy(item->Clone());
    auto *c = dynamic_cast<QMessageShowAttr *>(copy.get());
    ASSERT_NE(c, nullptr);
    // Comparing stored bytes covers each field that save() writes without naming it; state that is
    // not stored is outside this check.
    EXPECT_EQ(storedForm(*c), storedForm(*item));
    QMessageShowAttr bare;
    EXPECT_EQ(bare.Clone(), nullptr);
}

// Data of version 110 and older shows the background in the state's own look, whatever the
// language's record holds.
TEST_F(MessageItem, OldDataShowsTheStatesOwnBackground)
{
    std::unique_ptr<QMessageShowAttr> item(makeMessage(2, 2));
    MessageState &s = item->m_states[1];
    s.nStyle = 0;
    s.frameColor = QColor(1, 2, 3);
    s.bkColor = QColor(4, 5, 6);
    s.texts[1].nStyle = 5;
    s.texts[1].bkColor = QColor(200, 200, 200);
    auto *frame = static_cast<QRectItem *>(part(item.get(), "mFramRect"));
    auto *back = static_cast<QRectItem *>(part(item.get(), "mBackRect"));
    auto *text = static_cast<QSimpleTextItem *>(part(item.get(), "mText"));
    // The same item is shown under both versions without being reloaded, so the version has to be
    // looked up on each changeItem and not remembered from loading.
    for (int version : {110, 114}) {
        SCOPED_TRACE(version);
        fake.version = version;
        item->changeItem(1, 1);
        EXPECT_EQ(text->getText(), QStringLiteral("S1L1"));
        EXPECT_EQ(back->getPattern(), version == 110 ? 0 : 5);
        EXPECT_EQ(back->getBackColor(), version == 110 ? QColor(4, 5, 6) : QColor(200, 200, 200));
        // No frame colour is set on the record here, so under version 114 its default of 224
        // shows, while version 110 takes the state's (1, 2, 3).
        EXPECT_EQ(frame->getBackColor(), version == 110 ? QColor(1, 2, 3) : QColor(224, 224, 224));
    }
}

// A screen read from the project shows each message display in the state and language it was
// saved in, whatever its text part held.
TEST_F(MessageItem, AReadScreenShowsTheStoredStateInTheStoredLanguage)
{
    TvnDrawScene screen;
    screen.setPageRect(0, 0, 800, 480);
    QMessageShowAttr *item = makeMessage(3, 2);
    // Set directly and not through changeItem, so the text part is not brought up to date before
    // saving. "S2L1" after reading must then come from the loader showing the stored state.
    item->m_nCurState = 2;
    item->m_nCurLan = 1;
    screen.addItemEx(item, 1);
    const QByteArray bytes = savedScene(screen);
    TvnDrawScene read;
    TvnDataStream in(bytes);
    TvnDrawScene::loadProjectScene(in, &read);
    ASSERT_EQ(read.TopItems().size(), 1);
    auto *text = dynamic_cast<QSimpleTextItem *>(part(read.TopItems().first(), "mText"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getText(), QStringLiteral("S2L1"));
}
