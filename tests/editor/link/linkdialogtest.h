#ifndef LINKDIALOGTEST_H
#define LINKDIALOGTEST_H

#include "dialoghost.h"
#include "language.h"
#include "linkinfo.h"
#include "mainwindow.h"
#include "sysparameter.h"

#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Makes the folder the current one and the home of the settings every save writes; the folder
// that was current goes to `previous`.
inline bool workInFolder(const QTemporaryDir &dir, QString *previous)
{
    if (!dir.isValid())
        return false;
    *previous = QDir::currentPath();
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    return QDir::setCurrent(dir.path());
}

// Takes the help requests while it lives, in place of the window's help viewer.
struct HelpRecorder : DialogHost
{
    HelpRecorder() : m_host(g_dialogHost) { g_dialogHost = this; }
    ~HelpRecorder() override { g_dialogHost = m_host; }
    HelpRecorder(const HelpRecorder &) = delete;
    HelpRecorder &operator=(const HelpRecorder &) = delete;
    void loadHelp(int topic) override { topics << topic; }

    QList<int> topics;

private:
    DialogHost *m_host;
};

// A main window over a working folder of the test's own, in the language of the parameter (0
// Chinese, 1 English), with the links COM1 and COM2 and no catalogue; every message box is
// answered at once and its text kept in `warnings`.
class LinkDialogTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(workInFolder(m_dir, &m_previous));
        g_bEnglish = GetParam();
        window = std::make_unique<MainWindow>();
        window->m_serialDriverCatalog.clear();
        window->m_serialMakerLabels.clear();
        window->m_pSysParameter = new SysParameter;
        LinkInfo com2(1, QStringLiteral("COM2"));
        com2.portIndex = 1;
        window->m_pSysParameter->links = {LinkInfo(0, QStringLiteral("COM1")), com2};
        window->dialog_runner = [this](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                warnings << box->text();
            return int(QDialog::Rejected);
        };
    }
    void TearDown() override
    {
        window.reset();
        g_bEnglish = 0;
        QDir::setCurrent(m_previous);
    }

    bool english() const { return GetParam() != 0; }

    QTemporaryDir m_dir;
    QString m_previous;
    std::unique_ptr<MainWindow> window;
    QStringList warnings;
};

#endif
