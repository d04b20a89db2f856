// A main window with an open project in a scratch working folder holding the shipped model
// catalogue, and the dialogs of the project tree run through the window's dialog runner.
#ifndef SETTINGSFIXTURE_H
#define SETTINGSFIXTURE_H

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "language.h"
#include "mainwindow.h"
#include "modelcatalog.h"
#include "projectinfo.h"
#include "projectsysdata.h"
#include "sysparameter.h"
#include "tvndrawscene.h"

class SettingsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char *file : {"EAmodel.dat", "EAmodelInfo.dat"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TVN_BIN_DIR "/") + QLatin1String(file),
                                    dir.path() + QLatin1Char('/') + QLatin1String(file)));
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        ModelCatalog::instance();
        openWindow(0);
    }
    void TearDown() override
    {
        window.reset();
        g_bEnglish = 0;
        QDir::setCurrent(oldDir);
    }

    // A fresh window in a language with an empty project on the given model and page.
    void openWindow(int english, const QString &model = QStringLiteral("EK070A"), int mode = 1,
                    int width = 800, int height = 480)
    {
        window.reset();
        g_bEnglish = english;
        window = std::make_unique<MainWindow>();
        window->resetProject();
        window->dialog_runner = [this](QDialog *dialog) { return runner(dialog); };
        ModelSetup &m = window->m_pSysParameter->model;
        m.modelName = model;
        m.orientation = mode;
        m.panelWidth = width;
        m.panelHeight = height;
        window->m_pSysParameter->options.screenWidth = width;
        window->m_pSysParameter->options.screenHeight = height;
        window->m_bNoProject = false;
        window->m_bProjectOpen = true;
    }

    TvnDrawScene *addScene(int kind, const QString &name, qreal w, qreal h)
    {
        auto *s = new TvnDrawScene(window.get());
        s->m_kind = qint8(kind);
        s->m_sName = name;
        s->m_sNumber = QString::number(window->m_sceneList.size());
        s->setPageRect(0, 0, w, h);
        window->m_sceneList.append(s);
        return s;
    }

    // Opens the tree entry's dialog; `edit` works on the dialog, which is then closed with OK
    // (or Cancel). Message boxes the dialog raises are recorded and answered.
    int openEntry(QTreeWidgetItem *entry, const std::function<void(QDialog *)> &edit, bool ok = true)
    {
        editor = edit;
        accept = ok;
        window->m_bSaved = true;
        window->treeItemLDclick(entry, 0);
        return lastResult;
    }

    int runner(QDialog *dialog)
    {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            messages << box->text();
            return QMessageBox::Ok;
        }
        ++dialogsRun;
        if (editor)
            editor(dialog);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
        lastResult = dialog->result();
        // A refused OK leaves the dialog open; the test closes it.
        if (dialog->isVisible() || lastResult != QDialog::Accepted)
            dialog->reject();
        return lastResult;
    }

    template <typename T> static T *child(QDialog *d, const char *name)
    {
        T *w = d->findChild<T *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<MainWindow> window;
    std::function<void(QDialog *)> editor;
    bool accept = true;
    int lastResult = -1;
    int dialogsRun = 0;
    QStringList messages;
};

inline QStringList comboItems(QComboBox *combo)
{
    QStringList items;
    for (int i = 0; combo && i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Closes every message box that opens while `run` runs, keeping its text: for checks that show
// their box themselves.
inline QStringList answerBoxes(const std::function<void()> &run)
{
    QStringList texts;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&texts] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    timer.start();
    run();
    return texts;
}

#endif
