/*
 * Pins down the byte format of the project's data stream, since stored files depend on it. Values
 * are compared with fixed hex bytes, and streams built on a byte array, on a file and by adjusting
 * a plain QDataStream must all agree.
 */
#include "tvndatastream.h"
#include "../../support/streambytes.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

template <typename T> QByteArray bytesOf(const T &value)
{
    return streamBytes(value);
}

} // namespace

TEST(TvnDataStream, WritesTheStoredFormat)
{
    // The length counts bytes, not characters: two UTF-16 characters give 4, followed by 0061 and
    // 0062 with the high byte first.
    EXPECT_EQ(bytesOf(QStringLiteral("ab")).toHex(), QByteArray("0000000400610062"));
    EXPECT_EQ(bytesOf(3.5).toHex(), QByteArray("400c000000000000"));
    // Floats are stored as 64-bit doubles too.
    EXPECT_EQ(bytesOf(3.5f).toHex(), QByteArray("400c000000000000"));
    EXPECT_EQ(bytesOf(qint32(-2)).toHex(), QByteArray("fffffffe"));
    EXPECT_EQ(bytesOf(QString()).toHex(), QByteArray("ffffffff"));
    EXPECT_EQ(bytesOf(true).toHex(), QByteArray("01"));
}

TEST(TvnDataStream, EveryConstructorUsesTheSameFormat)
{
    // The text "ab" in 8 bytes followed by 3.5 as an 8-byte double.
    QByteArray stored = QByteArray::fromHex("0000000400610062400c000000000000");

    TvnDataStream fromBytes(stored);
    QString text;
    double value = 0;
    fromBytes >> text >> value;
    EXPECT_EQ(fromBytes.status(), QDataStream::Ok);
    EXPECT_EQ(text, QStringLiteral("ab"));
    EXPECT_EQ(value, 3.5);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("sample.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    {
        TvnDataStream out(&file);
        EXPECT_EQ(out.version(), int(QDataStream::Qt_4_6));
        // The number is checked next to the enum because it is the number that fixes the format.
        EXPECT_EQ(out.version(), 12);
        out << QStringLiteral("ab") << 3.5;
    }
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), stored);

    // A stream opened elsewhere is brought into the same format.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QDataStream plain(&buffer);
    // Set wrongly on purpose: applyFormat has to undo it, or the bytes of 3.5 would come out
    // reversed.
    plain.setByteOrder(QDataStream::LittleEndian);
    TvnDataStream::applyFormat(plain);
    plain << 3.5;
    EXPECT_EQ(buffer.data().toHex(), QByteArray("400c000000000000"));
}

TEST(TvnDataStream, TruncatedInputSetsTheStatusInsteadOfReadingGarbage)
{
    // The length announces 4 bytes but only 3 follow. The preset text shows that the failed read
    // empties the string.
    TvnDataStream in(QByteArray::fromHex("00000004006100"));
    QString text = QStringLiteral("unchanged");
    in >> text;
    EXPECT_EQ(in.status(), QDataStream::ReadPastEnd);
    EXPECT_TRUE(text.isEmpty());
}
