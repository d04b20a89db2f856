// A real main window whose working folder and settings store are a temporary folder holding
// the panel model catalogue, and an answerer for the modal windows it brings up.
#ifndef WINDOWINSETTINGS_H
#define WINDOWINSETTINGS_H

#include <gtest/gtest.h>

#include "language.h"
#include "mainwindow.h"
#include "settingsdir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <memory>

// Answers every modal window as it comes up: a message box with the given button (and what
// it said is kept), any other dialog (the new-project wizard) is cancelled.
class ModalAnswerer
{
public:
    explicit ModalAnswerer(QMessageBox::StandardButton button) : m_button(button)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !w->isVisible())
                return;
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                ++boxes;
                texts << box->text();
                if (QAbstractButton *b = box->button(m_button))
                    b->click();
                else
                    box->reject();
            } else if (auto *dialog = qobject_cast<QDialog *>(w)) {
                ++dialogs;
                dialog->reject();
            }
        });
        m_timer.start(5);
    }
    int boxes = 0;
    int dialogs = 0;
    QStringList texts;

private:
    QMessageBox::StandardButton m_button;
    QTimer m_timer;
};

class WindowInSettingsFolder : public ::testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(settings.dir.isValid());
        oldDir = QDir::currentPath();
        QDir::setCurrent(settings.dir.path());
        g_bEnglish = 0;
        const QString bin = QStringLiteral(TVN_BIN_DIR);
        for (const char *name : {"EAmodel.dat", "EAmodelInfo.dat"})
            QFile::copy(bin + QLatin1Char('/') + QLatin1String(name), QLatin1String(name));
        window = std::make_unique<MainWindow>();
    }
    void TearDown() override
    {
        window.reset();
        QDir::setCurrent(oldDir);
    }
    // The driver catalogue the wizard's link page offers, as beside the program; the window is
    // made again after it, as the program finds the catalogue there when it starts.
    void remakeWithDriverCatalogue()
    {
        window.reset();
        const QString bin = QStringLiteral(TVN_BIN_DIR);
        QDir().mkpath(QStringLiteral("Link/serial/MODBUS"));
        QFile::copy(bin + QStringLiteral("/Link/serial/serial_driver.ini"), QStringLiteral("Link/serial/serial_driver.ini"));
        QFile::copy(bin + QStringLiteral("/Link/serial/MODBUS/Modbus_RTU.ini"),
                    QStringLiteral("Link/serial/MODBUS/Modbus_RTU.ini"));
        window = std::make_unique<MainWindow>();
    }

    SettingsDir settings;
    QString oldDir;
    std::unique_ptr<MainWindow> window;
};

#endif
