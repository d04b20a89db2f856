// The screen operation page over a main window's scene list.
#include "addressproject.h"
#include "screenwidget.h"
#include "tvndrawscene.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

using addressproject::AddressProjectTest;

namespace {

class ScreenPage : public AddressProjectTest
{
protected:
    // The project's scenes, in order, each a name and a kind (0 screen, 1 window, 2 keyboard).
    void useScenes(const QVector<QPair<const char *, int>> &scenes)
    {
        for (const auto &entry : scenes) {
            auto *scene = new TvnDrawScene(window);
            scene->m_sName = QLatin1String(entry.first);
            scene->m_kind = qint8(entry.second);
            window->m_sceneList.append(scene);
        }
    }
};

struct Page
{
    ScreenWidget page;
    QComboBox *combo(const char *name) { return page.findChild<QComboBox *>(QLatin1String(name)); }
    QComboBox *operation() { return combo("comboBox_operType"); }
    QComboBox *names() { return combo("comboBox_ScreenIndex"); }
    QStringList listed()
    {
        QStringList entries;
        for (int i = 0; i < names()->count(); ++i)
            entries << names()->itemText(i);
        return entries;
    }
    QLabel *nameLabel() { return page.findChild<QLabel *>(QStringLiteral("label_4")); }
};

} // namespace

TEST_P(ScreenPage, OperationsListTheScreensOrTheWindows)
{
    useScenes({{"A", 0}, {"K", 2}, {"W", 1}, {"B", 0}});
    Page p;
    p.page.show();
    EXPECT_EQ(p.listed(), (QStringList{"A", "B"}));
    EXPECT_EQ(p.nameLabel()->text(), text("画面名称：", "Screen Name:"));
    p.operation()->setCurrentIndex(2);
    EXPECT_EQ(p.listed(), QStringList{"W"});
    EXPECT_EQ(p.nameLabel()->text(), english() ? QStringLiteral("windows name") : QString::fromUtf8("窗口名称："));
    for (int hidden : {1, 3}) {
        p.operation()->setCurrentIndex(hidden);
        EXPECT_FALSE(p.names()->isVisible()) << hidden;
        EXPECT_FALSE(p.nameLabel()->isVisible()) << hidden;
        EXPECT_EQ(p.listed(), QStringList{"W"}) << hidden;
    }
    p.operation()->setCurrentIndex(0);
    EXPECT_TRUE(p.names()->isVisible());
    EXPECT_EQ(p.listed(), (QStringList{"A", "B"}));
}

// Each control changed, then saved: every field of the record.
TEST_P(ScreenPage, EveryControlEditsItsField)
{
    useScenes({{"A", 0}, {"W", 1}, {"B", 0}, {"V", 1}});
    Page p;
    p.operation()->setCurrentIndex(2);
    p.names()->setCurrentIndex(1);
    p.page.findChild<QGroupBox *>(QStringLiteral("groupBox"))->setChecked(true);
    p.combo("comboBox_UserLevel")->setCurrentIndex(4);
    p.page.findChild<QCheckBox *>(QStringLiteral("checkBox"))->setChecked(true);
    ASSERT_TRUE(p.page.save());
    const ScreenSwitchInfo &info = p.page.m_info;
    EXPECT_EQ(info.operation, 2);
    EXPECT_EQ(info.screenName, QStringLiteral("V"));
    EXPECT_EQ(info.screenIndex, 3);
    EXPECT_TRUE(info.changeUserLevel);
    EXPECT_EQ(info.newUserLevel, 5);
    EXPECT_TRUE(info.loginIfLevelLow);
    EXPECT_EQ(info.itemValue, 0);
}

// The stored position is that of the first scene whose name matches with letter case ignored,
// whatever its kind: a window MAIN before the screen Main is the one found.
TEST_P(ScreenPage, ScreenNamedLikeAWindowSavesTheFirstMatch)
{
    useScenes({{"MAIN", 1}, {"main", 2}, {"Main", 0}});
    Page p;
    ASSERT_EQ(p.listed(), QStringList{"Main"});
    ASSERT_TRUE(p.page.save());
    EXPECT_EQ(p.page.m_info.screenName, QStringLiteral("Main"));
    EXPECT_EQ(p.page.m_info.screenIndex, 0);
    p.operation()->setCurrentIndex(2);
    ASSERT_EQ(p.listed(), QStringList{"MAIN"});
    ASSERT_TRUE(p.page.save());
    EXPECT_EQ(p.page.m_info.screenIndex, 0);
}

// A stored record shown and saved unchanged comes back as it was (itemValue aside).
TEST_P(ScreenPage, StoredRecordsRoundTrip)
{
    useScenes({{"A", 0}, {"W", 1}, {"B", 0}});
    struct Case { ScreenSwitchInfo stored; ScreenSwitchInfo saved; } cases[] = {
        {{0, 0, "B", 2, true, false, 3}, {0, 0, "B", 2, true, false, 3}},
        {{2, 7, "W", 1, false, true, 8}, {2, 0, "W", 1, false, true, 8}},
        // Hidden lists still name their current entry.
        {{1, 0, "B", 2, false, false, 1}, {1, 0, "B", 2, false, false, 1}},
        // A name the list lacks keeps the first entry; no level or operation selects none.
        {{0, 0, "Gone", 9, false, false, 0}, {0, 0, "A", 0, false, false, 0}},
        {{5, 0, "A", 0, false, false, 9}, {-1, 0, "A", 0, false, false, 0}},
    };
    for (const Case &c : cases) {
        Page p;
        p.page.init(c.stored);
        ASSERT_TRUE(p.page.save());
        const ScreenSwitchInfo &got = p.page.m_info;
        const std::string at = c.stored.screenName.toStdString();
        EXPECT_EQ(got.operation, c.saved.operation) << at;
        EXPECT_EQ(got.itemValue, 0) << at;
        EXPECT_EQ(got.screenName, c.saved.screenName) << at;
        EXPECT_EQ(got.screenIndex, c.saved.screenIndex) << at;
        EXPECT_EQ(got.loginIfLevelLow, c.saved.loginIfLevelLow) << at;
        EXPECT_EQ(got.changeUserLevel, c.saved.changeUserLevel) << at;
        EXPECT_EQ(got.newUserLevel, c.saved.newUserLevel) << at;
    }
}

TEST_P(ScreenPage, ProjectWithoutScenesSavesAnEmptyName)
{
    Page p;
    ASSERT_TRUE(p.page.save());
    EXPECT_TRUE(p.page.m_info.screenName.isEmpty());
    EXPECT_EQ(p.page.m_info.screenIndex, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenPage, ::testing::Values(0, 1));
