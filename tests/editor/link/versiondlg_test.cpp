// The firmware version query against the tests' panel behind the USB link's library table.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCodec>

#include "compilefixture.h"
#include "currentversiondlg.h"
#include "downloadtrd.h"
#include "fakepanel.h"
#include "gb2312codec.h"

namespace {

class VersionQuery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        oldDir = QDir::currentPath();
        g_bEnglish = 1;
        fixture = std::make_unique<CompileFixture>(1, dir.path());
        dialog = std::make_unique<CurrentVersionDlg>(fixture->window.get());
        dialog->link()->setConnectPassDelayMs(1);
        dialog->runBox = [this](QWidget *w) {
            if (auto *b = qobject_cast<QMessageBox *>(w))
                boxes << b->windowTitle() + QLatin1Char('|') + b->text();
            return 0;
        };
    }
    void TearDown() override
    {
        dialog.reset();
        fixture.reset();
        QDir::setCurrent(oldDir);
        g_bEnglish = 0;
    }
    QString panelRow() { return dialog->findChild<QLabel *>(QStringLiteral("VersionLabel"))->text(); }
    void query() { dialog->findChild<QPushButton *>(QStringLiteral("ok_Btn"))->click(); }

    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<CompileFixture> fixture;
    std::unique_ptr<CurrentVersionDlg> dialog;
    QStringList boxes;
};

} // namespace

TEST_F(VersionQuery, ShowsTheEditorVersionAndAsksThePanelWithOneBlock)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Query the underlying version number"));
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("VersionLabel_2"))->text(), QStringLiteral(" V3.3.001.114"));
    // The form's size, widened only by what the longest reply needs beyond its row.
    EXPECT_EQ(dialog->height(), 122);
    EXPECT_GE(dialog->width(), 479);
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    // The form's own texts stay as the form has them.
    EXPECT_EQ(dialog->findChild<QPushButton *>(QStringLiteral("ok_Btn"))->text(), QStringLiteral("查询"));
    FakePanel panel(1);
    panel.versionText = QByteArray("FW 2.7.1\0garbage", 16);
    query();
    EXPECT_EQ(panelRow(), QStringLiteral("FW 2.7.1"));
    ASSERT_EQ(panel.writes.size(), 1);
    EXPECT_EQ(panel.transcript(), QStringList{QStringLiteral("26")});
    // Every query connects anew.
    const int before = panel.disconnects;
    query();
    EXPECT_GT(panel.disconnects, before);
    EXPECT_EQ(panel.writes.size(), 2);
}

TEST_F(VersionQuery, RepliesAndFailuresInTheLowerRow)
{
    // The program's local 8-bit encoding, as the editor sets it at start-up.
    QTextCodec *const before = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(Gb2312Codec::codec());
    struct Case {
        QByteArray reply;
        int connectFailures;
        const char *row;
        bool box;
    };
    const Case cases[] = {
        {QByteArray(32, 'V'), 0, "VVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVV", false},
        {QByteArray(32, 'W'), 0, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", false},
        {QByteArray(32, '@'), 0, "@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@", false},
        // Sixteen two-byte characters fill a block too.
        {QByteArray(16, '\xB0').replace("\xB0", "\xB0\xE6"), 0,
         "\xe7\x89\x88\xe7\x89\x88\xe7\x89\x88\xe7\x89\x88\xe7\x89\x88\xe7\x89\x88\xe7\x89\x88\xe7\x89\x88"
         "\xe7\x89\x88\xe7\x89\x88\xe7\x89\x88\xe7\x89\x88\xe7\x89\x88\xe7\x89\x88\xe7\x89\x88\xe7\x89\x88", false},
        // The panel's text is in its own 8-bit encoding (GB2312): "V2.0 版本" and a zero byte.
        {QByteArray("V2.0 \xB0\xE6\xB1\xBE\0\xB0\xE6", 12), 0, "V2.0 \xe7\x89\x88\xe6\x9c\xac", false},
        {QByteArray(), 0, "查询失败，该底层未添加此功能", false},
        {QByteArray("x", 1), -1, "查询失败！", true},
    };
    for (const Case &c : cases) {
        boxes.clear();
        FakePanel panel(1);
        panel.versionText = c.reply;
        panel.connectFailures = c.connectFailures;
        query();
        EXPECT_EQ(panelRow(), QString::fromUtf8(c.row));
        // The whole reply shows, beside the button and inside the dialog.
        QLabel *row = dialog->findChild<QLabel *>(QStringLiteral("VersionLabel"));
        EXPECT_GE(row->contentsRect().width(), row->fontMetrics().horizontalAdvance(panelRow())) << c.row;
        EXPECT_LE(row->geometry().right(), dialog->findChild<QPushButton *>(QStringLiteral("ok_Btn"))->x());
        EXPECT_LE(dialog->findChild<QPushButton *>(QStringLiteral("ok_Btn"))->geometry().right(), dialog->width());
        EXPECT_EQ(boxes.size(), c.box ? 1 : 0);
        if (c.box) {
            EXPECT_EQ(boxes.first(), QStringLiteral("prompt: Device not connected!|Please confirm whether the USB download cable is connected"));
            EXPECT_TRUE(panel.writes.isEmpty());
        }
    }
    QTextCodec::setCodecForLocale(before);
}
