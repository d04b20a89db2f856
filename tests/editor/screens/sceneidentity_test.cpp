/*
 * Checks how a new scene gets a free default name and number, how labels such as 007:Main are put
 * together and taken apart, and which extent bounds a window. The branches helper builds two
 * parent items, one for screens and one for windows, with a child for each label and no tree
 * widget around them. Both go to SceneIdentity in one list, so names and numbers are shared
 * between screens and windows.
 */
#include "sceneidentity.h"
#include "sysparameter.h"

#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Branches {
    std::unique_ptr<QTreeWidgetItem> screens = std::make_unique<QTreeWidgetItem>();
    std::unique_ptr<QTreeWidgetItem> windows = std::make_unique<QTreeWidgetItem>();
    // The pointers are borrowed: they are valid only while this object lives, and deleting a
    // parent item deletes its children too.
    QList<QTreeWidgetItem *> list() const { return {screens.get(), windows.get()}; }
};

Branches branches(const QStringList &screens, const QStringList &windows)
{
    Branches b;
    for (const QString &s : screens)
        new QTreeWidgetItem(b.screens.get(), QStringList(s));
    for (const QString &w : windows)
        new QTreeWidgetItem(b.windows.get(), QStringList(w));
    return b;
}

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST(SceneIdentity, DefaultNamesAndNumbers)
{
    struct Case {
        const char *what;
        QStringList screens;
        QStringList windows;
        QString name;
        int number;
    };
    // The expected names start at the number of entries plus one and go down past taken ones: with
    // one screen and two windows, 画面4 is taken by a window, so 画面3 is offered. The expected number
    // is the lowest unused one: 0, 1 and 4 are in use, so 2.
    const Case cases[] = {
        {"empty project", {}, {}, u("画面1"), 0},
        {"three in order", {u("000:画面1"), u("001:画面2"), u("002:画面3")}, {}, u("画面4"), 3},
        {"taken from the top down", {u("000:画面3"), u("001:画面2")}, {}, u("画面1"), 2},
        {"a gap in the numbers", {u("000:a"), u("001:b"), u("003:c")}, {}, u("画面4"), 2},
        {"a window blocks name and number", {u("000:画面1")}, {u("001:画面4"), u("004:x")}, u("画面3"), 2},
        {"numbers taken modulo 1000", {u("1000:a")}, {u("1005:b")}, u("画面3"), 1},
        {"a label that is no number counts as 0", {u("x:a")}, {}, u("画面2"), 1},
    };
    for (const Case &c : cases) {
        const Branches b = branches(c.screens, c.windows);
        EXPECT_EQ(SceneIdentity::freeName(b.list(), u("画面")), c.name) << c.what;
        EXPECT_EQ(SceneIdentity::freeNumber(b.list()), c.number) << c.what;
    }
    QStringList all;
    for (int i = 0; i < 1000; ++i)
        all << SceneIdentity::label(SceneIdentity::numberText(i), QString::number(i));
    // With all thousand numbers in use the answer is 0, so a 0 does not prove that the number is
    // free.
    EXPECT_EQ(SceneIdentity::freeNumber(branches(all, {}).list()), 0);
}

TEST(SceneIdentity, LabelsAndNumbers)
{
    EXPECT_EQ(SceneIdentity::numberText(7), QStringLiteral("007"));
    EXPECT_EQ(SceneIdentity::numberText(42), QStringLiteral("042"));
    EXPECT_EQ(SceneIdentity::numberText(999), QStringLiteral("999"));
    EXPECT_EQ(SceneIdentity::labelName(QStringLiteral("007:Main")), QStringLiteral("Main"));
    // The leading zero does not make the number octal: 012 is read as 12.
    EXPECT_EQ(SceneIdentity::labelNumber(QStringLiteral("012:Pump")), 12);
    const Branches b = branches({QStringLiteral("000:Main")}, {QStringLiteral("001:Pop")});
    EXPECT_TRUE(SceneIdentity::nameUsed(b.list(), QStringLiteral("Pop")));
    EXPECT_FALSE(SceneIdentity::nameUsed(b.list(), QStringLiteral("main"))) << "names differ by case";
}

// The design size is stored in the chosen orientation: a window is bounded by it as it stands,
// for every rotation code.
TEST(SceneIdentity, PanelExtentIsTheStoredDesignSize)
{
    SysParameter sys;
    // A landscape and a portrait size are both tried, so swapping width and height for some code
    // would show.
    for (const QSize stored : {QSize(800, 480), QSize(480, 800)}) {
        sys.options.screenWidth = stored.width();
        sys.options.screenHeight = stored.height();
        for (int code : {1, 2, 3, 4}) {
            sys.model.orientation = code;
            EXPECT_EQ(SceneIdentity::panelExtent(sys), stored) << code;
        }
    }
}
