// The second macro form's rewriting of value writes into method calls, and its class check.
#include "macrocmptrd.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Runs each row through the same MacroCmptrd, which rewrites the text in place, and checks the
// returned flag as well as the text. The first argument of a generated call is the index in
// brackets, or -1 for a write without one: "a.v[2] += x;" gives "a.add(2, x);" and "a.v -= 3;"
// gives "a.plus(-1, 3);".
TEST(MacroJavaConversion, WritesBecomeCalls)
{
    struct Case {
        const char *before;
        const char *after;
        bool changed;
    };
    // The flag reports a rewritten write, not a changed text: a text that is only a block comment
    // comes back empty with false. Block comments go even inside a string literal, while a line
    // comment stays and the write in it is converted.
    const Case cases[] = {
        {"a.v = 5;", "a.setValue(-1, 5);", true},
        {"a.v[2] += x;", "a.add(2, x);", true},
        {"a.v -= 3;", "a.plus(-1, 3);", true},
        {"a.v[i] *= 2;", "a.multiply(i, 2);", true},
        {"a.v /= 4;", "a.divide(-1, 4);", true},
        {"a.v++;", "a.increase(-1);", true},
        {"a.v[3]--;", "a.decrease(3);", true},
        {"x.v [2]++;", "x.increase(2);", true},
        {"x.v = y.v;", "x.setValue(-1, y.v);", true},
        {"if (a.v == 3) b.v = 4;", "if (a.v == 3) b.setValue(-1, 4);", true},
        {"a.v[1]+=2;b.v=3;", "a.add(1,2);b.setValue(-1,3);", true},
        {"a . v [ 2 ] = 7 ;", "a .setValue( 2 , 7 );", true},
        {"x.v[a[1]] = 2;", "x.v[a[1]] = 2;", false},
        {"a.value = 1;", "a.value = 1;", false},
        {"", "", false},
        {"/* a.v = 1; */", "", false},
        {"/* c.v = 1; */ d.v = 2; // e.v = 3;", " d.setValue(-1, 2); // e.setValue(-1, 3);", true},
        {"a.v = 1 +\n 2;", "a.setValue(-1, 1 +\n 2);", true},
        {"s.v = \"x;y\";", "s.setValue(-1, \"x;y\");", true},
        {"s.v = \"x;", "s.v = \"x;", false},
        {"s.v = t == \"q\";", "s.v = t == \"q\";", false},
        {"s.v = \"a=b\";", "s.setValue(-1, \"a=b\");", true},
        {"s.v = \"a/*b*/c\";", "s.setValue(-1, \"ac\");", true},
        // An index or a value that holds a "%" sign goes into the call as it stands.
        {"a.v[i%2] = 3;", "a.setValue(i%2, 3);", true},
        {"a.v[i%2] += k%1;", "a.add(i%2, k%1);", true},
    };
    MacroCmptrd thread;
    for (const Case &c : cases) {
        QString text = QString::fromLatin1(c.before);
        EXPECT_EQ(thread.convertJavaMacro(text), c.changed) << c.before;
        EXPECT_EQ(text, QString::fromLatin1(c.after)) << c.before;
    }
}

TEST(MacroJavaConversion, ClassCheckComparesTheRecordedDigest)
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    // The class file and the templates are looked up by relative paths, so the folder has to
    // change before anything is written or checked.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QDir().mkpath(QStringLiteral("sdmacro/ml/class/jml"));
    QFile cls(QStringLiteral("sdmacro/ml/class/jml/Motor.class"));
    ASSERT_TRUE(cls.open(QIODevice::WriteOnly));
    cls.write("\xca\xfe\xba\xbe class bytes");
    cls.close();
    const QByteArray digest = QCryptographicHash::hash("\xca\xfe\xba\xbe class bytes", QCryptographicHash::Md5);
    EXPECT_TRUE(MacroCmptrd::isClassUpToDate(QStringLiteral("Motor"), digest));
    EXPECT_FALSE(MacroCmptrd::isClassUpToDate(QStringLiteral("Motor"), QByteArray(16, 'x')));
    EXPECT_FALSE(MacroCmptrd::isClassUpToDate(QStringLiteral("Motor"), QByteArray()));
    // A class file that is absent must not count as matching an empty digest.
    EXPECT_FALSE(MacroCmptrd::isClassUpToDate(QStringLiteral("Missing"), QByteArray()));
    // The templates are read from the current folder when the thread object is made.
    QFile head(QStringLiteral("sdmacro/head.raw"));
    ASSERT_TRUE(head.open(QIODevice::WriteOnly));
    head.write("head\r\ntext");
    head.close();
    MacroCmptrd thread;
    // Line ends are normalised on loading, "\r\n" to "\n". The static template was not written
    // here, so its text stays empty.
    EXPECT_EQ(thread.m_headRaw, QStringLiteral("head\ntext"));
    EXPECT_TRUE(thread.m_staticRaw.isEmpty());
    QDir::setCurrent(old);
}
