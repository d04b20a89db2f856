// The drop-down list item: its project stream, its compiled record read back from the record
// file it appends to, and the lists it gives the editor.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QTextCodec>

#include <cstring>
#include <memory>

#include "compiledrecord.h"
#include "dropdownfixture.h"
#include "gb2312codec.h"
#include "itemdatakey.h"
#include "itemkind.h"
#include "language.h"
#include "qpixmapitem.h"
#include "sceneitemrecords.h"
#include "tvndatastream.h"

namespace {

QByteArray saved(DropDownListItem &item)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    item.save(out);
    return bytes;
}

// Read as the project reader does: the kind number first, then the item of that kind.
std::unique_ptr<DropDownListItem> reread(const QByteArray &itemBytes, QDataStream::Status *status = nullptr)
{
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(KIND_DROPDOWN);
        out.writeRawData(itemBytes.constData(), int(itemBytes.size()));
    }
    TvnDataStream in(bytes);
    QGraphicsItem *made = nullptr;
    qint32 code = 0;
    in >> code;
    const SceneItemRecords::Outcome outcome =
        SceneItemRecords::readItemData(in, code, SceneItemRecords::ProjectReader, &made);
    if (status)
        *status = in.status();
    if (outcome != SceneItemRecords::Created || in.status() != QDataStream::Ok) {
        delete made;
        return nullptr;
    }
    EXPECT_TRUE(in.atEnd());
    return std::unique_ptr<DropDownListItem>(dynamic_cast<DropDownListItem *>(made));
}

// The list's own fields written field by field after a real item's base part, with as many
// rows as asked, whatever the dialog allows.
QByteArray writtenWithRows(int rows)
{
    std::unique_ptr<DropDownListItem> base(makeList(listPara({QStringLiteral("0")}, {QStringLiteral("a")})));
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    base->QVisableItem::save(out);
    out << qint32(rows) << qint32(0) << internalAddr(QStringLiteral("LW"), 3) << QColor(1, 2, 3) << QColor(4, 5, 6)
        << qint16(0) << qint32(5) << false << QString();
    out << qint32(1) << qint16(2) << qint16(16) << QColor(255, 255, 255);
    out << qint32(rows);
    for (int i = 0; i < rows; ++i)
        out << qint32(i) << QString::number(i) << QStringLiteral("row %1").arg(i);
    return bytes;
}

class DropDownCompile : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fake.recordPath = dir.filePath("ControlPara.dat");
    }

    DropDownListItem *placed(const DropDownListPara &p)
    {
        DropDownListItem *item = makeList(p);
        scene.addItem(item);
        return item;
    }

    // Compiles the item as item 1 of its screen; an empty record when nothing was written.
    Record compile(DropDownListItem *item)
    {
        QFile::remove(fake.recordPath);
        fake.ok = true;
        item->compile(0, nullptr, 1);
        QFile file(fake.recordPath);
        if (!file.open(QIODevice::ReadOnly))
            return Record{};
        Record r{file.readAll()};
        EXPECT_EQ(r.b.size(), DropDownListItem::kRecordSize);
        return r;
    }

    static float f32(const Record &r, int at)
    {
        float v;
        const quint32 bits = r.u32(at);
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }

    QTemporaryDir dir;
    SwitchFake fake;
    QGraphicsScene scene;
};

} // namespace

// Two and fifteen rows read back as written: one style, one text per row, and the bytes of a
// second save are those of the first.
TEST(DropDownListStream, RoundTripsAndSavesTheSameBytesAgain)
{
    SwitchFake fake;
    for (int rows : {2, 15}) {
        QStringList values, texts;
        for (int i = 0; i < rows; ++i) {
            values << QString::number(i * 10);
            texts << QStringLiteral("行%1").arg(i);
        }
        DropDownListPara p = listPara(values, texts);
        p.nDataType = 3;
        p.bUseMacro = true;
        p.sMacroName = QStringLiteral("pick");
        p.nDirection = 1;
        p.nReserved = 77;
        p.textColor = QColor(9, 8, 7);
        p.styles.first().nAlign = 1;
        p.styles.first().nFontSize = 24;
        p.styles.append(DropDownListStyle()); // never stored: one style is all a list keeps
        std::unique_ptr<DropDownListItem> item(makeList(p));
        item->setData(ItemNameKey, QStringLiteral("list"));

        const QByteArray first = saved(*item);
        std::unique_ptr<DropDownListItem> back = reread(first);
        ASSERT_TRUE(back) << rows;
        const DropDownListPara &q = back->para();
        EXPECT_EQ(q.nItemCount, rows);
        EXPECT_EQ(q.nDataType, 3);
        EXPECT_TRUE(q.bUseMacro);
        EXPECT_EQ(q.sMacroName, QStringLiteral("pick"));
        EXPECT_EQ(q.nDirection, 1);
        EXPECT_EQ(q.nReserved, 77);
        EXPECT_EQ(q.textColor, QColor(9, 8, 7));
        EXPECT_EQ(q.backColor, QColor(100, 100, 100));
        EXPECT_EQ(q.monitorAddr.sText, QStringLiteral("LW0"));
        ASSERT_EQ(q.styles.size(), 1);
        EXPECT_EQ(q.styles.first().nAlign, 1);
        EXPECT_EQ(q.styles.first().nFontSize, 24);
        ASSERT_EQ(q.entries.size(), rows);
        for (int i = 0; i < rows; ++i) {
            EXPECT_EQ(q.entries.at(i).nIndex, i);
            EXPECT_EQ(q.entries.at(i).sValue, QString::number(i * 10));
            EXPECT_EQ(q.entries.at(i).texts, QStringList{texts.at(i)});
        }
        EXPECT_EQ(back->data(ItemNameKey).toString(), QStringLiteral("list"));
        EXPECT_EQ(back->childItems().size(), item->childItems().size());
        EXPECT_EQ(saved(*back), first) << rows;
    }
}

// A row count the panel's record has no room for is a damaged file: the reader refuses it
// without reading a thousand rows out of the bytes behind.
TEST(DropDownListStream, AThousandRowsAreRefused)
{
    SwitchFake fake;
    QDataStream::Status status = QDataStream::Ok;
    EXPECT_TRUE(reread(writtenWithRows(16), &status));
    EXPECT_EQ(status, QDataStream::Ok);
    EXPECT_FALSE(reread(writtenWithRows(1000), &status));
    EXPECT_NE(status, QDataStream::Ok);
    EXPECT_FALSE(reread(writtenWithRows(17), &status));
    EXPECT_NE(status, QDataStream::Ok);
    // Cut short inside the rows.
    QByteArray cut = writtenWithRows(4);
    cut.chop(6);
    EXPECT_FALSE(reread(cut, &status));
    EXPECT_NE(status, QDataStream::Ok);
}

TEST_F(DropDownCompile, RecordByteByByte)
{
    const QString longText = QStringLiteral("abcdefghijklmnopqrst"); // 20 bytes
    const QString chinese = QString::fromUtf8("中文字符测试一二三"); // 18 bytes in GB2312
    DropDownListPara p = listPara({QStringLiteral("40000"), QStringLiteral("-5"), QStringLiteral("1.5"),
                                   QStringLiteral("no number"), QStringLiteral("7")},
                                  {QStringLiteral("zero"), longText, chinese, QString(), QStringLiteral("seven")});
    p.monitorAddr = internalAddr(QStringLiteral("LW"), 30);
    p.backColor = QColor(10, 20, 30);
    p.textColor = QColor(200, 150, 100);
    p.styles.first().nFontSize = 24;
    p.styles.first().nAlign = 1;
    p.nDirection = 1;
    p.nReserved = 5;
    p.nDataType = 6;
    p.sMacroName = QStringLiteral("ignored while off");
    fake.addMacro(QStringLiteral("ignored while off"), true);
    DropDownListItem *item = placed(p);
    item->setPos(40, 50);

    const Record r = compile(item);
    ASSERT_EQ(r.b.size(), 640);
    EXPECT_TRUE(fake.ok) << fake.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.u8(0), 39);
    EXPECT_EQ(r.u8(1), 0);
    EXPECT_EQ(r.u8(2), 0);
    EXPECT_EQ(r.u8(160), 6);
    r.expectAddr(164, 'W', 30, 0);
    EXPECT_EQ(r.i32(200), 5);
    // The panel reads the text colour first, the background after it.
    EXPECT_EQ(r.u32(204), 0x006496C8u);
    EXPECT_EQ(r.u32(208), 0x001E140Au);
    EXPECT_EQ(r.i32(212), 24);
    EXPECT_EQ(r.i16(216), 1);
    EXPECT_FLOAT_EQ(f32(r, 220), 40000.0f);
    EXPECT_FLOAT_EQ(f32(r, 224), -5.0f);
    EXPECT_FLOAT_EQ(f32(r, 228), 1.5f);
    EXPECT_FLOAT_EQ(f32(r, 232), 0.0f);
    EXPECT_FLOAT_EQ(f32(r, 236), 7.0f);
    EXPECT_TRUE(r.zero(240, 284));

    EXPECT_EQ(r.b.mid(284, 16), QByteArray("zero").leftJustified(16, '\0'));
    // The panel shows fifteen bytes of a row; the sixteenth stays its terminator.
    EXPECT_EQ(r.b.mid(300, 16), QByteArray("abcdefghijklmno").leftJustified(16, '\0'));
    QTextCodec *gb = Gb2312Codec::codec();
    ASSERT_NE(gb, nullptr);
    const QByteArray seven = gb->fromUnicode(chinese.left(7));
    ASSERT_EQ(seven.size(), 14);
    EXPECT_EQ(r.b.mid(316, 16), seven.leftJustified(16, '\0'));
    EXPECT_TRUE(r.zero(332, 348));
    EXPECT_EQ(r.b.mid(348, 16), QByteArray("seven").leftJustified(16, '\0'));
    EXPECT_TRUE(r.zero(364, 540));
    EXPECT_EQ(r.i16(540), 1);
    EXPECT_TRUE(r.zero(542, 544));
    EXPECT_EQ(r.i32(544), 5);
    EXPECT_TRUE(r.zero(548, 640));
}

// The monitor word covers two words for the 32-bit types, one for the others; the item keeps
// the length it compiled with.
TEST_F(DropDownCompile, MonitorLengthFollowsTheDataType)
{
    DropDownListItem *item = placed(listPara({QStringLiteral("0"), QStringLiteral("1")}, {QStringLiteral("a"), QStringLiteral("b")}));
    for (int type = 0; type < 7; ++type) {
        DropDownListPara p = item->para();
        p.nDataType = type;
        item->setPara(p);
        const Record r = compile(item);
        ASSERT_EQ(r.b.size(), 640) << type;
        EXPECT_EQ(r.u8(160), type);
        const int words = (type == 1 || type == 3 || type == 5 || type == 6) ? 2 : 1;
        EXPECT_EQ(item->para().monitorAddr.nLength, words) << type;
        std::unique_ptr<DropDownListItem> back = reread(saved(*item));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->para().monitorAddr.nLength, words) << type;
    }
}

// Head bytes 1 and 2 carry the macro's place only when the list runs one; a macro the library
// lacks fails the compile with the list's name rather than pointing past the table.
TEST_F(DropDownCompile, MacroBytesAndAMissingMacro)
{
    fake.addMacro(QStringLiteral("first"), true);
    fake.addMacro(QStringLiteral("pick"), true);
    DropDownListPara p = listPara({QStringLiteral("0"), QStringLiteral("1")}, {QStringLiteral("a"), QStringLiteral("b")});
    p.bUseMacro = true;
    p.sMacroName = QStringLiteral("pick");
    DropDownListItem *item = placed(p);
    item->setData(ItemNameKey, QStringLiteral("mode list"));
    Record r = compile(item);
    ASSERT_EQ(r.b.size(), 640);
    EXPECT_EQ(r.u8(1), 1);
    EXPECT_EQ(r.u8(2), 1);
    QString name;
    EXPECT_EQ(item->checkMacro(name), 1);
    EXPECT_EQ(name, QStringLiteral("pick"));

    p.bUseMacro = false;
    item->setPara(p);
    r = compile(item);
    EXPECT_EQ(r.u8(1), 0);
    EXPECT_EQ(r.u8(2), 0);

    p.bUseMacro = true;
    p.sMacroName = QStringLiteral("deleted");
    item->setPara(p);
    fake.messages.clear();
    r = compile(item);
    EXPECT_TRUE(r.b.isEmpty());
    EXPECT_FALSE(fake.ok);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages.first().contains(QStringLiteral("deleted")));
    EXPECT_TRUE(fake.messages.first().contains(QStringLiteral("mode list")));
    EXPECT_EQ(item->checkMacro(name), -1);
}

// More rows than the record has slots for (a list built in code, not by the dialog) never
// write past the record.
TEST_F(DropDownCompile, RowsPastTheSixteenSlotsStayOut)
{
    QStringList values, texts;
    for (int i = 0; i < 20; ++i) {
        values << QString::number(100 + i);
        texts << QStringLiteral("r%1").arg(i);
    }
    DropDownListItem *item = placed(listPara(values, texts));
    const Record r = compile(item);
    ASSERT_EQ(r.b.size(), 640);
    EXPECT_EQ(r.i32(200), 16);
    EXPECT_FLOAT_EQ(f32(r, 220 + 4 * 15), 115.0f);
    EXPECT_EQ(r.b.mid(284 + 16 * 15, 16), QByteArray("r15").leftJustified(16, '\0'));
    EXPECT_EQ(r.i16(540), 0);
    EXPECT_EQ(r.i32(544), 5);
}

// The record file lies on a full disk: the append fails and so does the compile.
TEST(DropDownCompileOnAFullDisk, TheFailedAppendFailsTheCompile)
{
    ASSERT_TRUE(QFile::exists(QStringLiteral("/dev/full"))) << "the test needs /dev/full";
    // Written as the main window writes: the bytes reach the device when the file is closed.
    struct FullDisk : SwitchFake {
        bool writeBufToFile(const void *data, int length, const QString &, bool) override
        {
            QFile file(QStringLiteral("/dev/full"));
            if (!file.open(QIODevice::WriteOnly))
                return false;
            const qint64 written = file.write(static_cast<const char *>(data), length);
            file.close();
            return written == length && file.error() == QFileDevice::NoError;
        }
    } fake;
    QGraphicsScene scene;
    DropDownListItem *item = makeList(listPara({QStringLiteral("0"), QStringLiteral("1")}, {QStringLiteral("a"), QStringLiteral("b")}));
    scene.addItem(item);
    item->compile(0, nullptr, 1);
    EXPECT_FALSE(fake.ok);
    EXPECT_EQ(fake.messages.size(), 1);
}

TEST(DropDownListItem, ListsCopyAndPictures)
{
    SwitchFake fake;
    DropDownListPara p = listPara({QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")},
                                  {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    std::unique_ptr<DropDownListItem> item(makeList(p));
    item->setData(ItemNameKey, QStringLiteral("named"));
    EXPECT_EQ(item->getItemKind(), 39);
    // The rows' labels read the same in either language.
    for (int english : {0, 1}) {
        g_bEnglish = english;
        EXPECT_EQ(item->getStateNames(), (QStringList{QStringLiteral("状态0"), QStringLiteral("状态1"), QStringLiteral("状态2")}))
            << english;
        EXPECT_EQ(item->getLanTexts().stateLabels,
                  (QVector<QString>{QStringLiteral("状态0"), QStringLiteral("状态1"), QStringLiteral("状态2")}))
            << english;
    }
    g_bEnglish = 0;

    const ItemTextRecord table = item->getLanTexts();
    EXPECT_TRUE(table.languages.isEmpty());
    EXPECT_EQ(table.texts, (QVector<QString>{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}));
    EXPECT_EQ(table.states, (QVector<int>{0, 1, 2}));

    const QVector<AddrUse> uses = item->addrList();
    ASSERT_EQ(uses.size(), 1);
    EXPECT_EQ(uses.first().kind, 1);
    EXPECT_EQ(uses.first().addr->sText, QStringLiteral("LW0"));
    item->setAddrs({});
    EXPECT_EQ(item->getAddrs().first().sText, QStringLiteral("LW0"));
    item->setAddrs({internalAddr(QStringLiteral("LW"), 9)});
    EXPECT_EQ(item->getAddrs().first().sText, QStringLiteral("LW9"));

    std::unique_ptr<QGraphicsItem> copied(item->Clone());
    auto *copy = dynamic_cast<DropDownListItem *>(copied.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->data(ItemNameKey).toString(), QStringLiteral("named"));
    EXPECT_EQ(copy->para().entries.size(), 3);
    EXPECT_EQ(copy->para().monitorAddr.sText, QStringLiteral("LW9"));
    EXPECT_EQ(copy->childItems().size(), item->childItems().size());

    DropDownListItem bare;
    EXPECT_EQ(bare.Clone(), nullptr);

    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    auto *picture = new QPixmapItem(pixmap, QSize(4, 4));
    item->addToGroup(picture);
    const int before = int(item->childItems().size());
    item->changeItem(0, 0);
    EXPECT_EQ(int(item->childItems().size()), before - 1);
}
