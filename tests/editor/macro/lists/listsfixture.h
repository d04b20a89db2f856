// A main window with a project of its own in a scratch folder, a macro library of a compiled
// macro, an uncompiled macro and a compiled function library, two links with PLC devices, and
// every modal dialog run through the window's runner: message boxes are recorded and
// answered, other dialogs go to `play`.
#ifndef LISTSFIXTURE_H
#define LISTSFIXTURE_H

#include "language.h"
#include "macrolib.h"
#include "mainwindow.h"
#include "modelparam.h"
#include "projectlinks.h"
#include "projectsysdata.h"
#include "sysparameter.h"
#include "toolsproject.h"
#include "tvndrawscene.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

inline MacroLib libRecord(const QString &name, bool isMacro, bool compiled)
{
    MacroLib lib;
    lib.libName = name;
    lib.isMacro = isMacro;
    lib.setMd5(compiled ? QByteArray(16, '\x5a') : QByteArray());
    lib.setCompiled(compiled);
    return lib;
}

inline QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The English catalogue of the forms, installed while the object lives when english is set.
class EnglishForms
{
public:
    explicit EnglishForms(int english)
    {
        if (english && m_catalogue.load(QStringLiteral(":/language/images/language/En.qm")))
            m_installed = QCoreApplication::installTranslator(&m_catalogue);
        EXPECT_EQ(m_installed, bool(english));
    }
    ~EnglishForms()
    {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_catalogue);
    }

private:
    QTranslator m_catalogue;
    bool m_installed = false;
};

template <typename T> T *child(QObject *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

inline void click(QObject *dialog, const char *button)
{
    if (QPushButton *b = child<QPushButton>(dialog, button))
        b->click();
}

class ListsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        openWindow(0);
    }
    void TearDown() override
    {
        window.reset();
        g_bEnglish = 0;
        QDir::setCurrent(m_previous);
    }

    void openWindow(int english)
    {
        window.reset();
        g_bEnglish = english;
        window = std::make_unique<MainWindow>();
        window->resetProject();
        window->m_pSysParameter->model.modelName = QStringLiteral("ListsModel");
        ModelParam model;
        model.addrRange = 65535;
        window->m_modelParamMap.insert(QStringLiteral("ListsModel"), model);
        window->m_pSysParameter->links = testLinks();
        window->m_macroLibs = {libRecord(QStringLiteral("Mc"), true, true), libRecord(QStringLiteral("Mu"), true, false),
                              libRecord(QStringLiteral("Fl"), false, true), libRecord(QStringLiteral("Md"), true, true)};
        window->m_bNoProject = false;
        window->m_bProjectOpen = true;
        window->arrangeMenus(); // the project's commands are enabled
        window->dialog_runner = [this](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                boxes << box->windowTitle() + QLatin1Char('|') + box->text();
                return int(QMessageBox::Ok);
            }
            ++dialogsRun;
            return play ? play(dialog) : int(QDialog::Rejected);
        };
    }

    // Runs work while a timer answers the message boxes that are run by their own exec (the
    // address check's), recording them like the others.
    void answeringBoxes(const std::function<void()> &work)
    {
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxes << box->windowTitle() + QLatin1Char('|') + box->text();
                box->accept();
            }
        });
        timer.start();
        work();
    }

    // A dialog played by the test: what it does, then the result it returns when it has not
    // closed itself (a refused OK leaves it open; the result is then Rejected).
    static int finish(QDialog *dialog)
    {
        const int result = dialog->isVisible() || dialog->result() != QDialog::Accepted ? QDialog::Rejected
                                                                                          : QDialog::Accepted;
        return result;
    }

    TvnDrawScene *addScene(int kind, const QString &name)
    {
        auto *scene = new TvnDrawScene(window.get());
        scene->m_kind = qint8(kind);
        scene->m_sName = name;
        scene->m_sNumber = QString::number(window->m_sceneList.size());
        window->m_sceneList.append(scene);
        return scene;
    }

    QTemporaryDir m_dir;
    QString m_previous;
    std::unique_ptr<MainWindow> window;
    std::function<int(QDialog *)> play;
    QStringList boxes;
    int dialogsRun = 0;
};

#endif
