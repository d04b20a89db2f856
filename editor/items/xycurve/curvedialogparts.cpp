#include "curvedialogparts.h"

#include <QDialog>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPixmap>
#include <QTabWidget>

#include "language.h"
#include "securitywidget.h"

// The preview picture is a resource of the editor's library, which a program links statically.
static void initCurvePictures()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(curves);
        return true;
    }();
    (void)done;
}

void setUpCurveDialog(QDialog *dialog, QTabWidget *tabs, QGraphicsView *preview, QGraphicsScene &scene,
                      QWidget *channelPage, QWidget *displayPage, SecurityWidget *security, const QString &title)
{
    initCurvePictures();
    dialog->setFixedSize(dialog->size());
    tabs->addTab(channelPage, pickText(QObject::tr("通道设置"), QObject::tr("ChannelSet")));
    tabs->addTab(displayPage, pickText(QObject::tr("显示设置"), QObject::tr("DisplaySet")));
    tabs->addTab(security, pickText(QObject::tr("权限设置"), QObject::tr("PermissionSet")));
    // A curve is never touched: only its show condition is set.
    security->setTouchEnabled(false);
    security->setTouchPartVisible(false);
    dialog->setWindowTitle(title);
    preview->setScene(&scene);
    const QPixmap picture(QStringLiteral(":/standardtool/images/trend.png"));
    if (!picture.isNull())
        scene.addPixmap(picture.scaled(110, 110, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}
