// The recent-project list: additions, the shown entries and their menu texts.

#include <gtest/gtest.h>

#include "recentprojectlist.h"
#include "settingsdir.h"

namespace {

TEST(RecentProjectList, AdditionsKeepOneCopyAtTheFrontAndFourEntries)
{
    struct Case {
        const char *name;
        QStringList before;
        QString path;
        QStringList after;
    };
    // An addition already in the list moves to the front, and a fifth entry pushes out the last
    // one, "/1.xdh". Entries match by their exact text, so another case or separator makes a
    // second entry.
    const Case cases[] = {
        {"first", {}, "/p/a.xdh", {"/p/a.xdh"}},
        {"again", {"/p/b.xdh", "/p/a.xdh"}, "/p/a.xdh", {"/p/a.xdh", "/p/b.xdh"}},
        {"fifth", {"/4.xdh", "/3.xdh", "/2.xdh", "/1.xdh"}, "/5.xdh", {"/5.xdh", "/4.xdh", "/3.xdh", "/2.xdh"}},
        {"case counts", {"C:\\p\\a.xdh"}, "c:\\p\\a.xdh", {"c:\\p\\a.xdh", "C:\\p\\a.xdh"}},
        {"separators count", {"/p/a.xdh"}, "\\p\\a.xdh", {"\\p\\a.xdh", "/p/a.xdh"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RecentProjectList::withAdded(c.before, c.path), c.after) << c.name;
}

TEST(RecentProjectList, ShownEntriesAndMenuTexts)
{
    // ".XDH" and other extensions stay stored but are not shown.
    const QStringList stored = {"/p/a.xdh", "/p/B.XDH", "/p/c.xdh", "/p/d.txt"};
    EXPECT_EQ(RecentProjectList::shown(stored), QStringList({"/p/a.xdh", "/p/c.xdh"}));
    // Texts shorter than the extension are shown as well.
    EXPECT_EQ(RecentProjectList::shown({"dh", "h", ".xdh"}), QStringList({"dh", "h", ".xdh"}));
    // Paths in the platform's own separators; the entry's own text is not touched otherwise.
    EXPECT_EQ(RecentProjectList::menuText(0, "/home/u/a.xdh"),
              QStringLiteral("&1 ") + QDir::toNativeSeparators(QStringLiteral("/home/u/a.xdh")));
    // The index counts from 0 and the menu number from 1, so 3 gives "&4". A "%1" inside a path
    // must come through unchanged and not be taken for a placeholder.
    EXPECT_EQ(RecentProjectList::menuText(3, "a%1.xdh"), QStringLiteral("&4 a%1.xdh"));
}

TEST(RecentProjectList, StoredListAndRemoval)
{
    // This has to stand before the first access, as the next line expects an empty list.
    SettingsDir settings;
    EXPECT_TRUE(RecentProjectList::stored().isEmpty());
    RecentProjectList::store({"/a.xdh", "/b.xdh", "/a.xdh"});
    EXPECT_TRUE(RecentProjectList::removeStored("/a.xdh"));
    // Storing keeps duplicates, and a removal takes out only the first copy, so the later "/a.xdh"
    // remains.
    EXPECT_EQ(RecentProjectList::stored(), QStringList({"/b.xdh", "/a.xdh"}));
    // Removing a path that is not stored reports false.
    EXPECT_FALSE(RecentProjectList::removeStored("/c.xdh"));

    // The folder is kept apart from the list: it is still empty after the list was stored.
    EXPECT_TRUE(SaveAsFolderSetting::stored().isEmpty());
    SaveAsFolderSetting::store("/home/u/p");
    EXPECT_EQ(SaveAsFolderSetting::stored(), QStringLiteral("/home/u/p"));
}

} // namespace
