// The new-macro name dialog: which names it accepts and which reason it gives for the others.

#include <gtest/gtest.h>

#include "addlib.h"
#include "language.h"
#include "newmacro.h"

#include <QLineEdit>
#include <QTest>

namespace {

MacroLib named(const char *name)
{
    MacroLib lib;
    lib.libName = QString::fromLatin1(name);
    lib.isMacro = true;
    return lib;
}

struct NameCase {
    const char *name;
    bool accepted;
    const char *message; // "" when accepted
};

TEST(AddLibTest, AcceptsOnlyNewIdentifiersAndNamesTheReason)
{
    g_bEnglish = 0;
    // "while" is a macro of the list: the existing-name check comes before the reserved words.
    const QVector<MacroLib> libs{named("Pump"), named("while")};
    const NameCase cases[] = {
        {"valve_1", true, ""},
        {"_x", true, ""},
        {"abcdefghijklmnopqrstu", true, ""},                     // 21 characters
        {"abcdefghijklmnopqrstuv", false, "名称只能为中英文字符、数字、下划线"}, // 22
        {"1pump", false, "名称只能为中英文字符、数字、下划线"},
        {"pu mp", false, "名称只能为中英文字符、数字、下划线"},
        {"", false, "名称不能为空！"},
        {"int", false, "int是保留关键字"},
        {"Int", true, ""},
        {"INT", true, ""},
        {"finall", false, "finall是保留关键字"},
        {"finally", false, "finally是保留关键字"},
        {"final", true, ""},
        {"String", false, "String是保留关键字"},
        {"string", true, ""},
        {"PUMP", false, "PUMP已存在"},
        {"pump", false, "pump已存在"},
        {"While", false, "While已存在"},
        {"while", false, "while已存在"},
    };
    for (const NameCase &c : cases) {
        AddLib dialog(libs);
        dialog.m_lineEdit->setText(QString::fromLatin1(c.name));
        QMetaObject::invokeMethod(&dialog, "accepted");
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.name;
        EXPECT_EQ(dialog.message(), QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(dialog.m_name, QString::fromLatin1(c.name));
    }
}

TEST(AddLibTest, EntryTakesAtMost21IdentifierCharactersAndExplainsAtOnce)
{
    g_bEnglish = 1;
    AddLib dialog({});
    QTest::keyClicks(dialog.m_lineEdit, QStringLiteral("9a-b c"));
    EXPECT_EQ(dialog.m_lineEdit->text(), QStringLiteral("abc"));
    dialog.m_lineEdit->clear();
    QTest::keyClicks(dialog.m_lineEdit, QString(25, QLatin1Char('q')));
    EXPECT_EQ(dialog.m_lineEdit->text().size(), 21);
    EXPECT_TRUE(dialog.message().isEmpty());
    // Clearing shows the pattern reason at once; OK on the empty entry names the empty name.
    dialog.m_lineEdit->clear();
    EXPECT_EQ(dialog.message(), QStringLiteral("Name can only be in English characters, numbers, underscores"));
    QMetaObject::invokeMethod(&dialog, "accepted");
    EXPECT_EQ(dialog.message(), QStringLiteral("Name can not be empty!"));
    // A preset name that breaks the pattern is reported the moment it is set.
    dialog.m_lineEdit->setText(QStringLiteral("9lives"));
    EXPECT_EQ(dialog.message(), QStringLiteral("Name can only be in English characters, numbers, underscores"));
    g_bEnglish = 0;
}

TEST(NewMacroTest, TemplateIsTheNineLinesByteForByteAndLibrariesStartEmpty)
{
    const QByteArray expected = "/*********************Please don't delete******************************/\r\n"
                                "#include \"macro.h\"\r\n"
                                "#include \"include\\macrolib.h\"\r\n"
                                "#include \"include\\glib.h\"\r\n"
                                "\r\n"
                                "void Macro_Entry( )\r\n"
                                "{\r\n"
                                "// TO DO\r\n"
                                "}\r\n";
    EXPECT_EQ(expected.size(), 191);
    EXPECT_EQ(NEW_MACRO_TEMPLATE().toLatin1(), expected);
    EXPECT_EQ(NEW_MACRO_TEMPLATE().count(QLatin1Char('\\')), 2);

    const MacroLib macro = makeNewMacro(QStringLiteral("m"), true);
    EXPECT_TRUE(macro.isMacro);
    EXPECT_FALSE(macro.isCompiled());
    EXPECT_EQ(macro.code(), NEW_MACRO_TEMPLATE());
    const MacroLib lib = makeNewMacro(QStringLiteral("l"), false);
    EXPECT_FALSE(lib.isMacro);
    EXPECT_TRUE(lib.code().isEmpty());
    EXPECT_TRUE(lib.md5().isEmpty());
}

} // namespace
