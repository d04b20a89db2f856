// What the movement track and QR code dialogs share: the two tabs and the preview, the new
// item in the preview, and OK's saving of both pages into the dialog's item.
#ifndef PICTUREITEMDIALOG_H
#define PICTUREITEMDIALOG_H

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTabWidget>

#include "language.h"
#include "securitywidget.h"

namespace PictureItemDialog {

// Adds the general page and the permission page as the two tabs and gives the view a preview
// scene owned by the dialog, which it returns.
inline QGraphicsScene *setUp(QDialog *dialog, QTabWidget *tabs, QWidget *general, SecurityWidget *security,
                             QGraphicsView *view)
{
    tabs->addTab(general, pickText("外观设置", "AppearanceSet"));
    tabs->addTab(security, pickText("权限设置", "PermissionSet"));
    tabs->setCurrentIndex(0);
    auto *scene = new QGraphicsScene(dialog);
    view->setScene(scene);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scene;
}

// A new item with its default look, fixed in the preview.
template <typename Item>
Item *newPreviewItem(QGraphicsScene *scene)
{
    auto *made = new Item;
    made->initDefaultLook();
    made->setFlag(QGraphicsItem::ItemIsMovable, false);
    made->setFlag(QGraphicsItem::ItemIsSelectable, false);
    scene->addItem(made);
    return made;
}

// OK: the general page into the record and the record into the item, then the permission
// page into the item. False, with the page's message shown, keeps the dialog open.
template <typename Item, typename Page, typename Para, typename Setter>
bool savePages(Page *general, SecurityWidget *security, Item *item, Para &para, Setter setRecord)
{
    if (!general->save(para))
        return false;
    (item->*setRecord)(para);
    if (!security->save())
        return false;
    item->setSecurity(security->m_security);
    return true;
}

} // namespace PictureItemDialog

#endif
