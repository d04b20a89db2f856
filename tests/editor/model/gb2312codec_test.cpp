#include "gb2312codec.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(Gb2312Codec, EncodesChineseAsTheWindowsCodePage)
{
    // "宋体" in GB2312 is CB CE CC E5, whatever the machine's locale is.
    const QByteArray expected = QByteArray::fromHex("cbcecce5");
    EXPECT_EQ(Gb2312Codec::fromUnicode(QString::fromUtf8("宋体")), expected);
    EXPECT_EQ(Gb2312Codec::toUnicode(expected), QString::fromUtf8("宋体"));
}

TEST(Gb2312Codec, KeepsAsciiAsOneBytePerCharacter)
{
    const QString text = QStringLiteral("LW3970 Sys_CurSec");
    EXPECT_EQ(Gb2312Codec::fromUnicode(text), text.toLatin1());
    EXPECT_EQ(Gb2312Codec::toUnicode("abc\0def", 3), QStringLiteral("abc"));
}

TEST(Gb2312Codec, RoundTripsMixedText)
{
    const QString text = QString::fromUtf8("报警 Alarm 123：温度过高");
    const QByteArray bytes = Gb2312Codec::fromUnicode(text);
    EXPECT_EQ(bytes.size(), 6 * 2 + 10 + 2); // six CJK characters, ten ASCII, a full-width colon
    EXPECT_EQ(Gb2312Codec::toUnicode(bytes), text);
}
