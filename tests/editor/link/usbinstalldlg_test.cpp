// The USB driver installers started from the program folder: a real program of the test's
// own records its arguments; a missing one gives the designed message.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include "language.h"
#include "usbinstalldlg.h"

namespace {

class UsbInstall : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dialog.setProgramDir(dir.path());
        dialog.runBox = [this](QWidget *w) {
            if (auto *b = qobject_cast<QMessageBox *>(w)) {
                QStringList buttons;
                for (QAbstractButton *button : b->buttons())
                    buttons << button->text();
                boxes << b->windowTitle() + QLatin1Char('|') + b->text() + QLatin1Char('|') + buttons.join(QLatin1Char(','));
            }
            return 0;
        };
    }
    void TearDown() override { g_bEnglish = 0; }
    // An installer that appends its arguments to a file beside it.
    void installer(const char *name)
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho \"$0 $1 $2\" >> \"$(dirname \"$0\")/started.txt\"\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    QStringList started(int expected)
    {
        QElapsedTimer clock;
        clock.start();
        QStringList lines;
        while (clock.elapsed() < 10000) {
            QFile f(dir.filePath(QStringLiteral("started.txt")));
            if (f.open(QIODevice::ReadOnly))
                lines = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (lines.size() >= expected)
                break;
            QThread::msleep(20);
        }
        return lines;
    }
    void click(const char *button) { dialog.findChild<QPushButton *>(QLatin1String(button))->click(); }

    QTemporaryDir dir;
    UsbInstallDlg dialog;
    QStringList boxes;
};

} // namespace

TEST_F(UsbInstall, EachButtonStartsItsInstallerWithTheLanguageFlag)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("驱动安装"));
    installer("PLC_USB.EXE");
    installer("PelrinHMIusb.exe");
    g_bEnglish = 1;
    click("PLC_Install");
    g_bEnglish = 0;
    click("PLC_Install");
    click("Usb_Install");
    const QStringList lines = started(3);
    const QString plc = dir.filePath(QStringLiteral("PLC_USB.EXE"));
    const QString usb = dir.filePath(QStringLiteral("PelrinHMIusb.exe"));
    EXPECT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.contains(plc + QStringLiteral(" 0 1")));
    EXPECT_TRUE(lines.contains(plc + QStringLiteral(" 0 0")));
    EXPECT_TRUE(lines.contains(usb + QStringLiteral(" 0 0")));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(UsbInstall, AMissingInstallerIsReportedInTheChosenLanguage)
{
    click("Usb_Install");
    g_bEnglish = 1;
    click("PLC_Install");
    EXPECT_EQ(boxes, (QStringList{QStringLiteral("Pelrin HMI|更新usb驱动 PelrinHMIusb.exe 失败，请重新更新操作！|确定"),
                                  QStringLiteral("Pelrin HMI|Update usb driver PLC_USB.EXE failed,please Update operation "
                                                 "again|Ensure")}));
}
