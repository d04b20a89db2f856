// The New command through the wizard's three pages, as a user fills the first one: the project
// name typed, the panel model chosen, Next, Next, Done.
#ifndef NEWBYWIZARD_H
#define NEWBYWIZARD_H

#include "mainwindow.h"
#include "qnewprodlgex.h"
#include "qnewprojectwizard.h"
#include "ui_qnewprodlgex.h"
#include "ui_qnewprojectwizard.h"

#include <QTest>
#include <QTimer>

#include <functional>

// `stayedOpen` runs when the wizard did not take the pages (it is then cancelled, so that the
// command ends). `direction` is the entry of the direction box chosen (1 an upright panel).
inline void newByWizard(MainWindow *window, const QString &name, const QString &model,
                        const std::function<void()> &stayedOpen = nullptr, int direction = 0)
{
    QTimer::singleShot(0, [&] {
        auto *wizard = window->findChild<qNewProDlgEx *>();
        if (!wizard)
            return;
        Ui_QNewProjectWizard *p = wizard->m_pProjectPage->ui;
        QTest::keyClicks(p->newprojectwizard_name, name);
        p->HMImodel->setCurrentIndex(p->HMImodel->findText(model));
        p->showmodel->setCurrentIndex(direction);
        QTest::mouseClick(wizard->form->pushButton_Next, Qt::LeftButton);
        QTest::mouseClick(wizard->form->pushButton_Next, Qt::LeftButton);
        QTest::mouseClick(wizard->form->pushButton_Done, Qt::LeftButton);
        if (stayedOpen && wizard->isVisible()) {
            stayedOpen();
            wizard->reject();
        }
    });
    window->createprodlg();
}

#endif
