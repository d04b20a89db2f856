// The QR code item: its mark, project stream and compiled record read back from the record
// file it appends to, and the addresses it enters into the project's used-address map.
#include <gtest/gtest.h>

#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "compiledrecord.h"
#include "gb2312codec.h"
#include "itemdatakey.h"
#include "projectlinks.h"
#include "qrcodeitem.h"
#include "trackfixture.h"

namespace {

// Parameters equal to what the dialog gives a new code. The address is set twice, as text and as a
// parsed address, because the record takes a value from each.
QRcodePara newQrPara()
{
    QRcodePara p;
    p.sWriteAddr = QStringLiteral("LW0");
    p.writeAddr = internalAddr(QStringLiteral("LW"), 0);
    p.nLength = 25;
    p.picture.nPicType = 1;
    p.picture.sPicPath = QRcodeItem::markPath();
    return p;
}

// Fixture that compiles items through a fake whose record path lies in a temporary directory. The
// fake also carries the compile's context in, and its messages and success flag out.
class QrFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test compiles into an
        // invalid directory.
        ASSERT_TRUE(dir.isValid());
        fake.recordPath = dir.filePath("ControlPara.dat");
    }

    // The scene owns the item. Tests that call this in a loop leave the earlier items on the
    // scene, which does not affect the record of the one compiled.
    QRcodeItem *placed(const QRcodePara &p)
    {
        auto *item = new QRcodeItem;
        item->initDefaultLook();
        item->setQRcodePara(p);
        scene.addItem(item);
        return item;
    }

    Record compile(QRcodeItem *item) { return compiledRecord(item, fake); }

    // Declared first and so destroyed last, after the fake that holds a path into it.
    QTemporaryDir dir;
    SwitchFake fake;
    QGraphicsScene scene;
};

} // namespace

TEST_F(QrFiles, ANewQrCodeShowsTheMarkOverAnInvisibleFrame)
{
    QRcodeItem *item = placed(newQrPara());
    // The two children are the frame and the mark.
    ASSERT_EQ(item->childItems().size(), 2);
    QGraphicsItem *mark = item->getPicItem();
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->type(), QGraphicsSvgItem::Type);
    EXPECT_TRUE(static_cast<QGraphicsSvgItem *>(mark)->renderer()->isValid());
    EXPECT_NEAR(mark->sceneBoundingRect().width(), 100, 0.01);
    EXPECT_EQ(item->getPicPath(), QStringLiteral(":/btn/images/other_QuickMark.tvg"));
    EXPECT_EQ(item->getItemKind(), KIND_QR_CODE);
    // The render pass redraws the same mark at the item's size.
    item->changePicture(3, 1);
    // Still two children: the redraw replaces the mark instead of adding a second one. The mark is
    // fetched again here because the earlier pointer may no longer be valid.
    EXPECT_EQ(item->childItems().size(), 2);
    EXPECT_EQ(item->getPicItem()->type(), QGraphicsSvgItem::Type);
    EXPECT_NEAR(item->getPicItem()->sceneBoundingRect().width(), 100, 0.01);
}

// All nine fields come back, the address length that a compile gave included, and a second
// save writes the same bytes.
TEST_F(QrFiles, StreamRoundTripKeepsTheCompiledAddressLength)
{
    QRcodePara p = newQrPara();
    p.sWriteAddr = QStringLiteral("LW100");
    p.writeAddr = internalAddr(QStringLiteral("LW"), 100);
    p.sLink = QString::fromUtf8("扫码 看看");
    p.nLength = 9;
    // Distinct values other than zero, so that a reserved field that is dropped or swapped with
    // its neighbour would show.
    p.picture.nPicReserved1 = 3;
    p.picture.nPicReserved2 = 4;
    QRcodeItem *item = placed(p);
    // Called for its effect on the item: 9 characters become 5 words in the address, and the save
    // that follows must carry that 5.
    compile(item);
    EXPECT_EQ(item->qrPara().writeAddr.nLength, 5);
    const QByteArray first = savedItem(*item);
    std::unique_ptr<QRcodeItem> back = rereadItem<QRcodeItem>(KIND_QR_CODE, first);
    ASSERT_TRUE(back);
    const QRcodePara &q = back->qrPara();
    EXPECT_EQ(q.sWriteAddr, QStringLiteral("LW100"));
    EXPECT_EQ(q.sLink, p.sLink);
    EXPECT_EQ(q.nLength, 9);
    EXPECT_EQ(q.writeAddr.sText, QStringLiteral("LW100"));
    EXPECT_EQ(q.writeAddr.nLength, 5);
    EXPECT_EQ(q.picture.nPicType, 1);
    EXPECT_EQ(q.picture.sPicPath, QRcodeItem::markPath());
    EXPECT_EQ(q.picture.nPicReserved1, 3);
    EXPECT_EQ(q.picture.nPicReserved2, 4);
    // The colour was never set, and an invalid colour must come back as invalid, not as black.
    EXPECT_FALSE(q.picture.picColor.isValid());
    ASSERT_TRUE(back->getPicItem());
    EXPECT_EQ(savedItem(*back), first);
}

// The word count is half the character count rounded up, and the item's address and the
// used-address map must agree on it.
TEST_F(QrFiles, TheCharacterLengthGivesTheWordsOfTheMonitorAddress)
{
    const QVector<LinkInfo> links = testLinks();
    struct Case {
        int length;
        int words;
    };
    for (const Case c : {Case{25, 13}, Case{24, 12}, Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.length);
        // A new map for each case, so that exactly one entry is expected each time.
        UsedAddrMap used;
        fake.context.links = links;
        fake.context.usedAddrs = &used;
        QRcodePara p = newQrPara();
        p.nLength = c.length;
        p.writeAddr.nLinkNo = 1;
        p.writeAddr.sLinkName = QStringLiteral("PLC1");
        p.writeAddr.sRegister = QStringLiteral("D");
        p.writeAddr.sNumber = QStringLiteral("200");
        p.writeAddr.nAddrType = 1;
        // Called after the link, register and number are filled in by hand, to bring the address's
        // text in line with them. The separate sWriteAddr still says LW0, and the compile uses the
        // parsed address.
        refreshAddrText(p.writeAddr);
        QRcodeItem *item = placed(p);
        const Record r = compile(item);
        ASSERT_EQ(r.b.size(), QRcodeItem::kRecordSize);
        EXPECT_EQ(item->qrPara().writeAddr.nLength, c.words);
        // The record keeps the length in characters; only the address and the map count in words.
        EXPECT_EQ(r.i32(456), c.length);
        EXPECT_EQ(r.u8(164), 1); // a device on the first link
        ASSERT_EQ(used.size(), 1);
        // A length of 0 still enters the address, with 0 words.
        EXPECT_EQ(used.first().length, quint32(c.words));
        EXPECT_EQ(used.first().offset, 200u);
        // The fake outlives this round's map, so its pointer is cleared before the map goes out of
        // scope.
        fake.context.usedAddrs = nullptr;
    }
}

// The typed address text and the parsed address land in different fields. Text that is a plain
// number is stored at 160, so "100" gives 100, while "LW100" and other text give 0.
TEST_F(QrFiles, RecordFields)
{
    struct Case {
        QString writeText;
        qint32 number;
        QString link;
    };
    const QString chinese = QString::fromUtf8("二维码描述");
    const Case cases[] = {
        {QStringLiteral("100"), 100, QString()},
        {QStringLiteral("LW100"), 0, chinese},
        {QStringLiteral("www.example.org"), 0, QStringLiteral("www.example.org")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.writeText.toStdString());
        QRcodePara p = newQrPara();
        p.sWriteAddr = c.writeText;
        // The same address in all cases, so a difference at 160 can only come from the text.
        p.writeAddr = internalAddr(QStringLiteral("LW"), 100);
        p.sLink = c.link;
        QRcodeItem *item = placed(p);
        item->setPos(5, 6);
        const Record r = compile(item);
        ASSERT_EQ(r.b.size(), QRcodeItem::kRecordSize);
        EXPECT_TRUE(fake.ok);
        EXPECT_EQ(r.u8(0), KIND_QR_CODE);
        EXPECT_EQ(r.u8(1), 0);
        EXPECT_EQ(r.u8(2), 0);
        EXPECT_EQ(r.u16(4), 5);
        EXPECT_EQ(r.u16(6), 6);
        EXPECT_EQ(r.i32(160), c.number);
        r.expectAddr(164, 'W', 100, 0);
        const QByteArray bytes = Gb2312Codec::fromUnicode(c.link);
        EXPECT_EQ(r.b.mid(200, bytes.size()), bytes);
        // The rest of the description field is zero up to 455. With the 10 bytes of the Chinese
        // text, for example, that is 210 to 455; the length follows at 456.
        EXPECT_TRUE(r.zero(200 + int(bytes.size()), 456));
        EXPECT_EQ(r.i32(456), 25);
        EXPECT_TRUE(r.zero(460, 640));
    }
    // Makes sure the codec really encoded the five characters, two bytes each; an empty result
    // would have passed the comparison in the loop.
    EXPECT_EQ(Gb2312Codec::fromUnicode(chinese).size(), 10);
}

// A description that does not fit the field is cut after its last whole character, with a
// notice in the compile's output.
TEST_F(QrFiles, ALongDescriptionIsCutAtAWholeCharacter)
{
    QRcodePara p = newQrPara();
    p.sLink = QStringLiteral("a") + QString(200, QChar(0x4E2D)); // 1 + 400 bytes
    QRcodeItem *item = placed(p);
    const Record r = compile(item);
    ASSERT_EQ(r.b.size(), QRcodeItem::kRecordSize);
    EXPECT_TRUE(fake.ok);
    // The letter and 127 characters take 1 + 2 * 127 = 255 bytes. One more character would need
    // 257.
    const QByteArray expected = Gb2312Codec::fromUnicode(p.sLink.left(1 + 127)); // 255 bytes
    ASSERT_EQ(expected.size(), 255);
    EXPECT_EQ(r.b.mid(200, 255), expected);
    // The last byte of the field stays zero, so the text is terminated even when it is cut.
    EXPECT_EQ(r.u8(455), 0);
    // One notice, of the cut.
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages.at(0).contains(QString::number(QRcodeItem::kMaxLinkBytes))) << fake.messages.at(0).toStdString();

    // An even length: 254 bytes and a zero, never half a character.
    p.sLink = QString(200, QChar(0x4E2D));
    item->setQRcodePara(p);
    const Record even = compile(item);
    // 127 characters fill 254 bytes. The 255th could hold only the first half of the next
    // character, so it stays zero.
    EXPECT_EQ(even.b.mid(200, 254), Gb2312Codec::fromUnicode(p.sLink.left(127)));
    EXPECT_TRUE(even.zero(454, 456));
}

// The show condition's bit on a PLC is read only when the used-address map lists it.
TEST_F(QrFiles, AShowConditionBitOnAPlcEntersTheUsedAddressMap)
{
    UsedAddrMap used;
    fake.context.links = testLinks();
    fake.context.usedAddrs = &used;
    QRcodeItem *item = placed(newQrPara());
    ItemSecurity s;
    s.showEnabled = true;
    s.showMode = ByBit;
    s.showAddr.nLinkNo = 1;
    s.showAddr.sLinkName = QStringLiteral("PLC1");
    s.showAddr.sRegister = QStringLiteral("M");
    s.showAddr.sNumber = QStringLiteral("12");
    // A bit register here, with type 0; the word register D in the length test has type 1.
    s.showAddr.nAddrType = 0;
    refreshAddrText(s.showAddr);
    item->setSecurity(s);
    const Record r = compile(item);
    ASSERT_EQ(r.b.size(), QRcodeItem::kRecordSize);
    EXPECT_EQ(r.u8(21), 1);
    EXPECT_EQ(r.u8(124), 1);
    // The only entry is M12. The monitor address LW0 lies in the panel's internal memory and is
    // not entered.
    ASSERT_EQ(used.size(), 1);
    EXPECT_EQ(used.first().offset, 12u);
    EXPECT_EQ(used.first().useCode, 8u);
    fake.context.usedAddrs = nullptr;

    // Unlike the map, this list also names the internal monitor address, ahead of the show
    // condition's address.
    const QVector<AddrUse> uses = item->addrList();
    ASSERT_EQ(uses.size(), 2);
    EXPECT_EQ(uses.at(0).text, QString::fromUtf8("二维码-监视地址"));
    EXPECT_EQ(uses.at(0).kind, 1);
    EXPECT_EQ(uses.at(1).text, QString::fromUtf8("权限地址"));
}

TEST_F(QrFiles, ARecordThatCannotBeWrittenFailsTheCompile)
{
    QRcodeItem *item = placed(newQrPara());
    // Opening a file does not create its directory, so the record cannot be written to this path.
    fake.recordPath = dir.filePath("missing/ControlPara.dat");
    // Set beforehand, so a false afterwards can only come from this compile.
    fake.ok = true;
    // Called directly and not through the fixture's helper, because there is no record to read
    // back.
    item->compile(0, nullptr, 1);
    EXPECT_FALSE(fake.ok);
}

TEST_F(QrFiles, CloneAndAddressReplacement)
{
    QRcodePara p = newQrPara();
    p.sLink = QStringLiteral("link");
    QRcodeItem *item = placed(p);
    item->setData(ItemNameKey, QStringLiteral("qr"));
    // The caller owns the clone, which is on no scene.
    std::unique_ptr<QGraphicsItem> copy(item->Clone());
    auto *qr = dynamic_cast<QRcodeItem *>(copy.get());
    ASSERT_TRUE(qr);
    // Comparing the saved streams covers every stored field at once.
    EXPECT_EQ(savedItem(*qr), savedItem(*item));
    // An empty list changes nothing; a list with an address replaces both the parsed address and
    // its text.
    item->setAddrs({});
    EXPECT_EQ(item->qrPara().sWriteAddr, QStringLiteral("LW0"));
    item->setAddrs({internalAddr(QStringLiteral("LW"), 8)});
    EXPECT_EQ(item->qrPara().sWriteAddr, QStringLiteral("LW8"));
    ASSERT_EQ(item->getAddrs().size(), 1);
    EXPECT_EQ(item->getAddrs().first().sText, QStringLiteral("LW8"));

    // An item that was given neither a default look nor parameters cannot be cloned and yields
    // null, so callers have to check the result.
    QRcodeItem bare;
    EXPECT_EQ(bare.Clone(), nullptr);
}
