// What the dialog tests of the drop-down list and the multi-state page share: a main window
// with a project on a panel model, and the widgets of a form by object name.
#ifndef DIALOGSUPPORT_H
#define DIALOGSUPPORT_H

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

#include "mainwindow.h"
#include "modelparam.h"
#include "sysparameter.h"

inline std::unique_ptr<MainWindow> projectWindow(int maxStates = 32, bool modelKnown = true,
                                                 const QString &modelName = QStringLiteral("TestPanel"))
{
    auto window = std::make_unique<MainWindow>();
    if (modelKnown) {
        ModelParam model;
        model.addrRange = 9999;
        model.MfbStates = maxStates;
        window->m_modelParamMap.insert(modelName, model);
    }
    window->resetProject();
    window->m_pSysParameter->model.modelName = modelName;
    window->m_pSysParameter->model.languageCount = 1;
    return window;
}

template <typename T>
T *child(QWidget &w, const char *name)
{
    T *c = w.findChild<T *>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

#endif
