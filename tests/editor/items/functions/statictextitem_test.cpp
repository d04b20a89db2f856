// The static text item: its stream across the version that brought per-language looks, its
// language records, how it shows a language, its copy and its compiled record.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "compiledrecord.h"
#include "functionsfixture.h"
#include "itemdatakey.h"
#include "language.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"
#include "sceneitemrecords.h"
#include "statictextitem.h"
#include "switchfake.h"
#include "tvndrawscene.h"

namespace {

// Builds one language record with almost every field set, so a field lost on the way shows up as a
// difference. The defaults, pattern 2 and spacing 3, lie inside the limits the reader applies (12
// and 99), so a test meets the replacement rule only when it passes larger values.
StaticTextLanRecord lan(const QString &text, int pattern = 2, int spacing = 3)
{
    StaticTextLanRecord r;
    r.sText = text;
    r.nTextSize = 18;
    r.nTextSizeIndex = 13;
    r.sFontName = QStringLiteral("Sans");
    r.nFontIndex = 7;
    r.nAlignment = 4;
    r.sFontColor = QStringLiteral("#102030");
    r.bFitSize = true;
    r.bBold = true;
    r.bItalic = false;
    r.bUnderline = true;
    r.sSpare = QStringLiteral("spare");
    r.nPattern = pattern;
    r.nAlpha = 200;
    r.nWordInterval = spacing;
    r.sBackColor = QStringLiteral("#0000ff");
    r.sFrontColor = QStringLiteral("#00ff00");
    return r;
}

// The single look differs on purpose from what lan() gives: pattern 6 against 2, alpha 77 against
// 200, spacing 4 against 3, and other colour strings. A test can therefore tell which of the two a
// value came from. Keep them apart when changing either helper.
StaticTextPara para()
{
    StaticTextPara p;
    p.sText = QStringLiteral("single");
    p.nFontIndex = 5;
    p.sFontName = QStringLiteral("Serif");
    p.nTextSizeIndex = 6;
    p.nTextSize = 11;
    p.bCopyFirstLan = true;
    // The seven spare numbers are all different, so a pair written in one order and read in
    // another ends up visibly in the wrong place.
    p.nSpare1 = 101;
    p.nStyle = 9;
    p.bBold = true;
    p.bUnderline = true;
    p.nWordInterval = 4;
    p.nAlignIndex = 2;
    p.sFontColor = QStringLiteral("1+2+3");
    p.nPattern = 6;
    p.nAlpha = 77;
    p.sBackColor = QStringLiteral("4+5+6");
    p.sFrontColor = QStringLiteral("7+8+9");
    p.nSpare2 = 102;
    p.nSpare3 = 103;
    p.nSpare4 = 104;
    p.nSpare5 = 105;
    p.nSpare6 = 106;
    p.nSpare7 = 107;
    p.bFitSize = true;
    p.vLanguages = {lan(QStringLiteral("zero")), lan(QStringLiteral("one"))};
    p.nCurLan = 1;
    p.nLanCount = 2;
    return p;
}

// Returns only what save() writes, without the kind number; reread() puts that in front. The
// layout follows the version set in the SwitchFake at the moment of the call.
QByteArray saved(StaticTextItem &s)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    s.save(out);
    return bytes;
}

// Read as the project reader does: the kind number first, then the item of that kind.
std::unique_ptr<StaticTextItem> reread(const QByteArray &itemBytes, QDataStream::Status *status = nullptr)
{
    // The writer lives in its own block, so it is gone before the reader opens the same bytes.
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(KIND_STATIC_TEXT);
        // Raw bytes, because streaming the QByteArray with << would put a four-byte length before
        // the item and shift every field after it.
        out.writeRawData(itemBytes.constData(), int(itemBytes.size()));
    }
    TvnDataStream in(bytes);
    qint32 code = 0;
    in >> code;
    QGraphicsItem *made = nullptr;
    const auto outcome = SceneItemRecords::readItemData(in, code, SceneItemRecords::ProjectReader, &made);
    // A caller that passes a status expects damage and judges the stream itself. Without one, the
    // read must end Ok and exactly at the last byte: bytes left over would mean that save and load
    // disagree on the layout, and in a project the next item would start in the wrong place.
    if (status)
        *status = in.status();
    else {
        EXPECT_EQ(in.status(), QDataStream::Ok);
        EXPECT_TRUE(in.atEnd());
    }
    // Whatever the reader made is deleted unless it reports Created; deleting a null pointer does
    // nothing. The caller gets null and has to check for it.
    if (outcome != SceneItemRecords::Created) {
        delete made;
        return nullptr;
    }
    // An item of another class becomes null through the dynamic_cast, so the caller's ASSERT_TRUE
    // also covers the type.
    return std::unique_ptr<StaticTextItem>(dynamic_cast<StaticTextItem *>(made));
}

// Uses EXPECT throughout, so one run reports each differing field instead of stopping at the
// first. A field added to the record needs a line here as well, or its loss in the stream goes
// unnoticed.
void expectSameRecord(const StaticTextLanRecord &a, const StaticTextLanRecord &b)
{
    EXPECT_EQ(a.sText, b.sText);
    EXPECT_EQ(a.nTextSize, b.nTextSize);
    EXPECT_EQ(a.nTextSizeIndex, b.nTextSizeIndex);
    EXPECT_EQ(a.sFontName, b.sFontName);
    EXPECT_EQ(a.nFontIndex, b.nFontIndex);
    EXPECT_EQ(a.nAlignment, b.nAlignment);
    EXPECT_EQ(a.sFontColor, b.sFontColor);
    EXPECT_EQ(a.bFitSize, b.bFitSize);
    EXPECT_EQ(a.bBold, b.bBold);
    EXPECT_EQ(a.bItalic, b.bItalic);
    EXPECT_EQ(a.bUnderline, b.bUnderline);
    EXPECT_EQ(a.sSpare, b.sSpare);
    EXPECT_EQ(a.nPattern, b.nPattern);
    EXPECT_EQ(a.nAlpha, b.nAlpha);
    EXPECT_EQ(a.nWordInterval, b.nWordInterval);
    EXPECT_EQ(a.sBackColor, b.sBackColor);
    EXPECT_EQ(a.sFrontColor, b.sFrontColor);
}

} // namespace

TEST(StaticTextStream, EveryFieldComesBackAtVersion114)
{
    // Declared before the items, so it is destroyed after them. It keeps its default version here.
    SwitchFake fake;
    std::unique_ptr<StaticTextItem> item(makeStaticText());
    item->setData(ItemNameKey, QStringLiteral("TEXT"));
    item->m_security.showEnabled = true;
    item->setPara(para());
    auto back = reread(saved(*item));
    ASSERT_TRUE(back);
    const StaticTextPara &a = item->para();
    const StaticTextPara &b = back->para();
    EXPECT_EQ(b.sText, a.sText);
    EXPECT_EQ(b.nFontIndex, a.nFontIndex);
    EXPECT_EQ(b.sFontName, a.sFontName);
    EXPECT_EQ(b.nTextSizeIndex, a.nTextSizeIndex);
    EXPECT_EQ(b.nTextSize, a.nTextSize);
    EXPECT_EQ(b.bCopyFirstLan, a.bCopyFirstLan);
    EXPECT_EQ(b.nStyle, a.nStyle);
    EXPECT_EQ(b.bBold, a.bBold);
    EXPECT_EQ(b.bItalic, a.bItalic);
    EXPECT_EQ(b.bUnderline, a.bUnderline);
    EXPECT_EQ(b.nWordInterval, a.nWordInterval);
    EXPECT_EQ(b.nAlignIndex, a.nAlignIndex);
    EXPECT_EQ(b.sFontColor, a.sFontColor);
    EXPECT_EQ(b.nPattern, a.nPattern);
    EXPECT_EQ(b.nAlpha, a.nAlpha);
    EXPECT_EQ(b.sBackColor, a.sBackColor);
    EXPECT_EQ(b.sFrontColor, a.sFrontColor);
    // Compared with the literal numbers rather than with the source item, which also catches a
    // change made by setPara() before saving.
    EXPECT_EQ(QList<int>({b.nSpare1, b.nSpare2, b.nSpare3, b.nSpare4, b.nSpare5, b.nSpare6, b.nSpare7}),
              QList<int>({101, 102, 103, 104, 105, 106, 107}));
    EXPECT_EQ(b.bFitSize, a.bFitSize);
    // ASSERT, not EXPECT: the at() calls below must not run on a shorter list.
    ASSERT_EQ(b.vLanguages.size(), 2);
    expectSameRecord(b.vLanguages.at(0), a.vLanguages.at(0));
    expectSameRecord(b.vLanguages.at(1), a.vLanguages.at(1));
    EXPECT_EQ(b.nCurLan, 1);
    EXPECT_EQ(b.nLanCount, 2);
    EXPECT_TRUE(back->m_security.showEnabled);
    EXPECT_EQ(back->data(ItemNameKey).toString(), QStringLiteral("TEXT"));
    // Loading reads the records without showing one.
    EXPECT_EQ(textPart(back.get())->getText(), QStringLiteral("TEXT"));
}

// Data from before per-language looks: the records take the single look, the old fallback
// family is renamed, and language 0 of one is shown.
TEST(StaticTextStream, Version111RecordsAreCompletedFromTheSingleFields)
{
    SwitchFake fake;
    // Both numbers are set before anything is saved or read, so the write and the read below work
    // at 111.
    fake.version = fake.opened = 111;
    std::unique_ptr<StaticTextItem> item(makeStaticText());
    StaticTextPara p = para();
    // Only the second record gets the old family. The first keeps "Sans", which shows that other
    // family names are left alone.
    p.vLanguages[1].sFontName = QStringLiteral("Droid Sans Fallback");
    item->setPara(p);
    const QByteArray bytes = saved(*item);
    auto back = reread(bytes);
    ASSERT_TRUE(back);
    const StaticTextPara &b = back->para();
    ASSERT_EQ(b.vLanguages.size(), 2);
    // The records went in with lan()'s own look, for example pattern 2, alpha 200 and spacing 3,
    // and come back with the single look: 6, 77 and 4. The texts stay each record's own, since the
    // old form does hold them.
    for (const StaticTextLanRecord &r : b.vLanguages) {
        EXPECT_EQ(r.sBackColor, p.sBackColor);
        EXPECT_EQ(r.sFrontColor, p.sFrontColor);
        EXPECT_EQ(r.nAlpha, p.nAlpha);
        EXPECT_EQ(r.nPattern, p.nPattern);
        EXPECT_EQ(r.nWordInterval, p.nWordInterval);
        EXPECT_EQ(r.sText.isEmpty(), false);
    }
    EXPECT_EQ(b.vLanguages.at(0).sFontName, QStringLiteral("Sans"));
    EXPECT_EQ(b.vLanguages.at(1).sFontName, QStringLiteral("宋体"));
    // The item was saved with language 1 of 2 current. The old form has no room for these
    // counters, so the reader sets 0 and 1, even though two records were read.
    EXPECT_EQ(b.nCurLan, 0);
    EXPECT_EQ(b.nLanCount, 1);
    // The old form is shorter by the five look fields of each record and the two counters.
    fake.version = 114;
    // Per record two seven-letter colour names and three integers.
    EXPECT_EQ(saved(*item).size() - bytes.size(), 2 * (2 * (4 + 2 * 7) + 3 * 4) + 8);
}

// A stored pattern past the page's last one (12) or a spacing past 99 takes the first
// record's; the first record keeps whatever it holds.
TEST(StaticTextStream, OutOfRangePatternAndSpacingTakeTheFirstRecords)
{
    SwitchFake fake;
    struct Case {
        int firstPattern, pattern, firstSpacing, spacing;
        int wantFirstPattern, wantPattern, wantFirstSpacing, wantSpacing;
    };
    // The second row tests just past the pattern limit and exactly on the spacing limit: 13
    // becomes 3, while 99 stays. The third row does the same for pattern 12, which stays. In the
    // fourth, the first record's own 20 and 120 are out of range but kept, and the second record
    // takes them over, so a replaced value is not necessarily within the limits.
    const Case cases[] = {
        {3, 20, 5, 150, 3, 3, 5, 5},
        {3, 13, 5, 99, 3, 3, 5, 99},
        {3, 12, 5, 99, 3, 12, 5, 99},
        {20, 14, 120, 100, 20, 20, 120, 120},
        {0, 12, 0, 0, 0, 12, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstPattern << " " << c.pattern << " " << c.spacing);
        std::unique_ptr<StaticTextItem> item(makeStaticText());
        StaticTextPara p = para();
        p.vLanguages = {lan(QStringLiteral("a"), c.firstPattern, c.firstSpacing),
                        lan(QStringLiteral("b"), c.pattern, c.spacing)};
        item->setPara(p);
        auto back = reread(saved(*item));
        ASSERT_TRUE(back);
        const auto &l = back->para().vLanguages;
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l.at(0).nPattern, c.wantFirstPattern);
        EXPECT_EQ(l.at(1).nPattern, c.wantPattern);
        EXPECT_EQ(l.at(0).nWordInterval, c.wantFirstSpacing);
        EXPECT_EQ(l.at(1).nWordInterval, c.wantSpacing);
    }
}

// The record count of a damaged file: negative, or far more records than the bytes hold.
TEST(StaticTextStream, ADamagedRecordCountFailsTheReadWithoutSizingAList)
{
    SwitchFake fake;
    std::unique_ptr<StaticTextItem> item(makeStaticText());
    StaticTextPara p = para();
    p.vLanguages = {lan(QStringLiteral("x"))};
    // The count stands right before the records and the two trailing counters.
    StaticTextPara none = p;
    // With no records, the stream ends in the count and the two counters, three integers of four
    // bytes, so the count starts 12 bytes before the end. The offset also fits the full stream,
    // because the two saves differ only in what follows the count.
    none.vLanguages.clear();
    item->setPara(none);
    const qsizetype at = saved(*item).size() - 12;
    item->setPara(p);
    const QByteArray good = saved(*item);
    // -1 tests the sign. 0x7fffffff is the largest positive count, for which a list sized in
    // advance would need far more memory than the few bytes present justify.
    for (qint32 damaged : {qint32(-1), qint32(0x7fffffff)}) {
        SCOPED_TRACE(damaged);
        QByteArray bytes = good;
        // QDataStream writes integers big-endian by default, so the patched count must have the
        // same byte order on every machine.
        qToBigEndian(damaged, bytes.data() + at);
        QDataStream::Status status = QDataStream::Ok;
        auto back = reread(bytes, &status);
        EXPECT_NE(status, QDataStream::Ok);
        // The reader may hand back an item or none after the failure; both are accepted. If there
        // is an item, it must not carry half-read records.
        if (back) {
            EXPECT_TRUE(back->para().vLanguages.isEmpty());
        }
    }
}

// New records by paste (setLanguageCount) and by the compile (fitLanguages), side by side.
TEST(StaticTextLanguages, PasteAndCompileAppendTheirOwnDefaults)
{
    SwitchFake fake;
    struct Expect {
        QString text;
        int size, sizeIndex, fontIndex;
        QString fontColor, backColor, frontColor;
        int alpha;
    };
    struct Case {
        const char *name;
        bool compile;
        bool copyFirst;
        Expect want;
    };
    // The two ways give the same size, 16, but different indexes: size index 11 and font index 51
    // by paste, 10 and 16 by compile. Copying the first record takes over its text, font and font
    // colour only; its fill colours and its alpha of 200 are not copied, so these stay empty and
    // 0.
    const Case cases[] = {
        {"paste", false, false, {QStringLiteral("TEXT"), 16, 11, 51, QStringLiteral("#000000"), QString(), QString(), 0}},
        {"paste copying the first", false, true,
         {QStringLiteral("first"), 18, 13, 7, QStringLiteral("#102030"), QString(), QString(), 0}},
        {"compile", true, false,
         {QString(), 16, 10, 16, QStringLiteral("#ffffff"), QStringLiteral("#ffffff"), QStringLiteral("#ff0000"), 255}},
        {"compile ignores the copy flag", true, true,
         {QString(), 16, 10, 16, QStringLiteral("#ffffff"), QStringLiteral("#ffffff"), QStringLiteral("#ff0000"), 255}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StaticTextItem item;
        StaticTextPara p;
        p.bCopyFirstLan = c.copyFirst;
        // One record is there at the start, so asking for three appends indexes 1 and 2. The item
        // has no text or rectangle part, and neither call needs one.
        p.vLanguages = {lan(QStringLiteral("first"))};
        item.setPara(p);
        if (c.compile)
            item.fitLanguages(5, 3);
        else
            item.setLanguageCount(3);
        const auto &l = item.para().vLanguages;
        ASSERT_EQ(l.size(), 3);
        // Starts at 1 because record 0 is the one that was there before; only the appended ones
        // have defaults to check.
        for (int i = 1; i < 3; ++i) {
            const StaticTextLanRecord &r = l.at(i);
            EXPECT_EQ(r.sText, c.want.text);
            EXPECT_EQ(r.nTextSize, c.want.size);
            EXPECT_EQ(r.nTextSizeIndex, c.want.sizeIndex);
            EXPECT_EQ(r.nFontIndex, c.want.fontIndex);
            EXPECT_EQ(r.sFontName, c.copyFirst && !c.compile ? QStringLiteral("Sans") : QStringLiteral("宋体"));
            EXPECT_EQ(r.sFontColor, c.want.fontColor);
            EXPECT_EQ(r.sBackColor, c.want.backColor);
            EXPECT_EQ(r.sFrontColor, c.want.frontColor);
            EXPECT_EQ(r.nAlpha, c.want.alpha);
            // The first record holds "spare" here, so this shows that the copy leaves the field
            // out too.
            EXPECT_TRUE(r.sSpare.isEmpty());
        }
        // Fewer languages keep the first records only.
        if (c.compile)
            item.fitLanguages(0, 1);
        else
            item.setLanguageCount(1);
        ASSERT_EQ(item.para().vLanguages.size(), 1);
        EXPECT_EQ(item.para().vLanguages.at(0).sText, QStringLiteral("first"));
    }
    // Copying the first record with none there yet appends the plain defaults.
    StaticTextItem empty;
    StaticTextPara p;
    p.bCopyFirstLan = true;
    empty.setPara(p);
    empty.setLanguageCount(1);
    ASSERT_EQ(empty.para().vLanguages.size(), 1);
    EXPECT_EQ(empty.para().vLanguages.at(0).sText, QStringLiteral("TEXT"));
}

// Each language shows its own text, fit and fill, whichever name the rectangle has.
TEST(StaticTextLanguages, ShowingALanguageStylesTheTextAndTheRectangle)
{
    SwitchFake fake;
    for (const QString &rectName : {QStringLiteral("mFramRect"), QStringLiteral("mBackRect")}) {
        SCOPED_TRACE(rectName.toStdString());
        std::unique_ptr<StaticTextItem> item(makeStaticText(QStringLiteral("TEXT"), rectName));
        StaticTextPara p;
        // The two records differ in each property checked after both switches, so a value left
        // over from the other language cannot pass.
        StaticTextLanRecord zero = lan(QStringLiteral("zero"), 1, 2);
        zero.bFitSize = false;
        StaticTextLanRecord one = lan(QStringLiteral("one"), 4, 6);
        one.sBackColor = QStringLiteral("#ff00ff");
        one.sFrontColor = QString(); // black
        one.nTextSize = 25;
        one.nAlignment = 6;
        p.vLanguages = {zero, one};
        item->setPara(p);
        item->changeLanguage(1);
        EXPECT_EQ(item->getCurLanguage(), 1);
        // These pointers are fetched once and used again after the next switch. The test thus
        // relies on a language being shown by restyling the existing parts, not by replacing them.
        QSimpleTextItem *text = textPart(item.get());
        QRectItem *rect = rectPart(item.get());
        EXPECT_EQ(text->getText(), QStringLiteral("one"));
        EXPECT_EQ(text->getFontSize(), 25);
        EXPECT_EQ(text->getAlignment(), 6);
        EXPECT_EQ(text->getWordInterval(), 6);
        EXPECT_TRUE(text->getFitSize());
        EXPECT_EQ(text->getFontColor().name(), QStringLiteral("#102030"));
        EXPECT_EQ(rect->getPattern(), 4);
        EXPECT_EQ(rect->getBackColor().name(), QStringLiteral("#ff00ff"));
        EXPECT_EQ(rect->getFrontColor().name(), QStringLiteral("#000000"));
        item->changeItem(0, 0);
        EXPECT_EQ(text->getText(), QStringLiteral("zero"));
        EXPECT_FALSE(text->getFitSize());
        EXPECT_EQ(rect->getPattern(), 1);
        EXPECT_EQ(rect->getBackColor().name(), QStringLiteral("#0000ff"));
        // A language the item has no record of changes nothing.
        item->changePicture(0, 2);
        item->changeLanguage(-1);
        EXPECT_EQ(item->getCurLanguage(), 0);
        EXPECT_EQ(text->getText(), QStringLiteral("zero"));
        // The first argument is the language. Record 1 is changed while language 0 is the one
        // shown. Language 2 has no record, so the second call is dropped and the list does not
        // grow to make room.
        item->setLanText(1, 0, QStringLiteral("eins"));
        item->setLanText(2, 0, QStringLiteral("none"));
        EXPECT_EQ(item->para().vLanguages.at(1).sText, QStringLiteral("eins"));
        EXPECT_EQ(item->para().vLanguages.size(), 2);
    }
    // Before version 112 the spacing is not the language's to set.
    fake.version = 111;
    // The record asks for a spacing of 9, but at version 111 showing it leaves the text part at 0.
    std::unique_ptr<StaticTextItem> old(makeStaticText());
    StaticTextPara p;
    p.vLanguages = {lan(QStringLiteral("a"), 1, 9)};
    old->setPara(p);
    old->changeLanguage(0);
    EXPECT_EQ(textPart(old.get())->getWordInterval(), 0);
}

TEST(StaticTextItem, CopyTextTableFontsAndAddresses)
{
    SwitchFake fake;
    std::unique_ptr<StaticTextItem> item(makeStaticText());
    StaticTextPara p;
    // The middle record has no text. It must keep its row in the text table below but add nothing
    // to the font list.
    p.vLanguages = {lan(QStringLiteral("a")), lan(QString()), lan(QStringLiteral("c"))};
    p.vLanguages[2].sFontName = QStringLiteral("Mono");
    p.nCurLan = 2;
    item->setPara(p);
    item->changeLanguage(2);
    item->m_security.showEnabled = true;
    item->m_security.showMode = ByBit;
    item->m_security.showAddr = internalAddr("LB", 5);
    item->m_itemId = 42;
    // The result is dropped on purpose: the call gives the original a text table to hold, so that
    // the empty table expected in the copy below means something.
    item->getLanTexts();

    std::unique_ptr<StaticTextItem> copy(static_cast<StaticTextItem *>(item->Clone()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getItemKind(), KIND_STATIC_TEXT);
    EXPECT_EQ(copy->para().vLanguages.size(), 3);
    EXPECT_EQ(copy->getCurLanguage(), 2);
    EXPECT_EQ(textPart(copy.get())->getText(), QStringLiteral("c"));
    // One text and one rectangle: the copy must not end up with its parts doubled.
    EXPECT_EQ(copy->childItems().size(), 2);
    EXPECT_TRUE(copy->m_textTable.texts.isEmpty());
    EXPECT_TRUE(copy->m_security.showEnabled);
    EXPECT_EQ(copy->m_itemId, 42);

    // The three lists run in parallel, one entry per language record. Entry 1 is language 1, state
    // 0 and an empty text; leaving it out would shift the entries after it.
    const ItemTextRecord t = copy->getLanTexts();
    EXPECT_EQ(t.languages, QVector<int>({0, 1, 2}));
    EXPECT_EQ(t.states, QVector<int>({0, 0, 0}));
    EXPECT_EQ(t.texts, QVector<QString>({QStringLiteral("a"), QString(), QStringLiteral("c")}));
    EXPECT_EQ(t.stateLabels.at(0), QStringLiteral("文本内容:"));
    EXPECT_EQ(t.name, QStringLiteral("静态文本"));
    {
        // The label has no English text of its own; the item's name has.
        EnglishInterface english;
        // The English texts apply only while this object lives, so the block keeps them away from
        // the checks that follow.
        ASSERT_TRUE(english.loaded());
        const ItemTextRecord inEnglish = copy->getLanTexts();
        EXPECT_EQ(inEnglish.stateLabels.at(0), QStringLiteral("文本内容:"));
        EXPECT_EQ(inEnglish.name, QStringLiteral("Static text"));
    }

    // Fonts are listed for the texts named as the number entry's labels only, and only for
    // records with a text.
    EXPECT_TRUE(copy->getFontNames().isEmpty());
    // The same records give no fonts before the item has this name. With it, "a" gives Sans, the
    // empty text is passed over and "c" gives Mono, in record order.
    copy->setData(ItemNameKey, QStringLiteral("TEXT"));
    EXPECT_EQ(copy->getFontNames(), QStringList({QStringLiteral("Sans"), QStringLiteral("Mono")}));

    // Only the permission addresses: the static text has none of its own.
    const QVector<AddrUse> uses = copy->addrList();
    // The one use comes from the show address set on the original, so it also shows that the copy
    // took the address over.
    EXPECT_EQ(uses.size(), 1);

    // An item without its text and rectangle parts cannot be cloned and gives null, so a caller
    // has to check the result.
    StaticTextItem bare;
    EXPECT_EQ(bare.Clone(), nullptr);
}

// The compiled record: the common head under kind 28, the language count at 162.
TEST(StaticTextRecord, TheRecordCarriesTheHeadAndTheLanguageCount)
{
    QTemporaryDir dir;
    SwitchFake fake;
    fake.recordPath = dir.filePath(QStringLiteral("ControlPara.dat"));
    struct Case {
        int languages;
        bool showByBit;
        bool recorded;
    };
    // An item gets a record when there is more than one language or when it is shown by a bit. The
    // first row has neither and is left out; each of the other two has just one of the reasons.
    const Case cases[] = {{1, false, false}, {1, true, true}, {3, false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.languages << " " << c.showByBit);
        // Each round starts without a file, so the size and the bytes checked below come from this
        // round's compile alone.
        QFile::remove(fake.recordPath);
        fake.sys.model.languageCount = c.languages;
        auto *item = new StaticTextItem();
        // The sizes and the position below test the rounding: 10.4 becomes 10, 20.5 goes up to 21
        // and 99.6 becomes 100. The height of 0.3 would round to 0, but the record must hold at
        // least 1.
        auto *text = new QSimpleTextItem(QRectF(0, 0, 99.6, 0.3), QStringLiteral("x"));
        text->setName(QStringLiteral("mText"));
        item->addToGroup(text);
        item->setPos(10.4, 20.5);
        item->m_security.showEnabled = c.showByBit;
        item->m_security.showAddr = internalAddr("LB", 3);
        TvnDrawScene scene;
        // The scene takes ownership of the item and deletes it at the end of the round, which is
        // why the item is a plain pointer here.
        scene.addItem(item);
        EXPECT_EQ(TvnDrawScene::isIndexedItem(item), c.recorded);
        if (!c.recorded)
            continue;
        // Index 4 is the same number that compile() gets as its last argument. A wrong index would
        // not bring 1234 and 5678 to offsets 12 and 16.
        fake.context.m_nItemPicOffset[4] = 1234;
        fake.context.m_nItemPicSize[4] = 5678;
        item->compile(0, nullptr, 4);
        // The file is closed when the lambda returns. If it cannot be opened, the array is empty
        // and the size check stops the test before any offset is read.
        Record r{[&] {
            QFile f(fake.recordPath);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }()};
        ASSERT_EQ(r.b.size(), StaticTextItem::kRecordSize);
        EXPECT_EQ(r.u8(0), 28);
        // The end is exclusive: bytes 1 to 3 are zero, and the x position starts at byte 4.
        EXPECT_TRUE(r.zero(1, 4));
        EXPECT_EQ(r.u16(4), 10);
        EXPECT_EQ(r.u16(6), 21);
        EXPECT_EQ(r.u16(8), 100);
        EXPECT_EQ(r.u16(10), 1);
        EXPECT_EQ(r.u32(12), 1234u);
        EXPECT_EQ(r.u32(16), 5678u);
        EXPECT_EQ(r.u8(21), c.showByBit ? 1 : 0);
        EXPECT_EQ(r.u16(160), 0);
        EXPECT_EQ(r.u16(162), c.languages);
        EXPECT_TRUE(r.zero(164, 640));
        EXPECT_TRUE(fake.ok);
    }
}

// A record file that cannot be written fails the compile, with the reason in the output.
TEST(StaticTextRecord, AnUnwritableRecordFileFailsTheCompile)
{
    SwitchFake fake;
    QTemporaryDir dir;
    // The directory "missing" is never created, and opening a file for writing does not create its
    // parents, so the open fails on each platform without changing any permissions.
    fake.recordPath = dir.filePath(QStringLiteral("missing/ControlPara.dat"));
    std::unique_ptr<StaticTextItem> item(makeStaticText());
    item->compile(0, nullptr, 0);
    EXPECT_FALSE(fake.ok);
    EXPECT_FALSE(fake.messages.isEmpty());
}
