// The screen of a project made by the New command in a maximised main window, for tests that
// run on an X server of their own: real clicks aim at scene points through the drawing view.
#ifndef NEWPROJECTSCREEN_H
#define NEWPROJECTSCREEN_H

#include "../../support/itemdialogok.h"
#include "../../support/pointerdelivered.h"
#include "../projectfile/newbywizard.h"
#include "../projectfile/windowinsettings.h"
#include "mainwindow.h"
#include "mygraphicsview.h"
#include "qrectitem.h"
#include "tvndrawscene.h"
#include "tvndrawtool.h"

#include <QTest>

#include <gtest/gtest.h>

class NewProjectScreenOnX : public WindowInSettingsFolder
{
public:
    void SetUp() override
    {
        WindowInSettingsFolder::SetUp();
        remakeWithDriverCatalogue();
        g_currentShapeId = 0;
        g_drawingBusy = 0;
        window->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 60000));
        newByWizard(window.get(), projectName(), QStringLiteral("ULK070"));
        ASSERT_FALSE(window->m_bNoProject);
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }, 60000));
        ASSERT_TRUE(window->m_sceneView);
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->m_sceneView->isVisible(); }, 60000));
        ASSERT_NE(scene(), nullptr);
        ASSERT_EQ(scene()->views().value(0), window->m_sceneView);
        ASSERT_TRUE(inputDelivered());
    }
    void TearDown() override
    {
        WindowInSettingsFolder::TearDown();
        g_currentShapeId = 0;
        g_drawingBusy = 0;
    }

    TvnDrawScene *scene() const { return window->currentDrawScene(); }
    QPoint onScreen(const QPointF &scenePos) const
    {
        return window->m_sceneView->viewport()->mapToGlobal(window->m_sceneView->mapFromScene(scenePos));
    }
    // A selectable, movable rectangle on top of the screen.
    QRectItem *rectAt(const QRectF &r)
    {
        auto *item = new QRectItem(r, nullptr);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        scene()->addItemEx(item, -1.0);
        return item;
    }

    // A flow block made by its command and the dialog's OK, waiting for its placing click.
    QGraphicsItem *flowBlockWaiting()
    {
        window->dialog_runner = [](QDialog *dialog) { return pressOk(dialog); };
        QMetaObject::invokeMethod(window.get(), "createflowblock");
        window->dialog_runner = nullptr;
        return window->m_pendingItem;
    }

    // Every pointer event sent so far has reached the drawing view.
    bool inputDelivered() { return pointerDelivered(window->m_sceneView->viewport(), m_marks); }

protected:
    virtual QString projectName() const { return QStringLiteral("Menu1"); }

private:
    int m_marks = 0;
};

#endif
