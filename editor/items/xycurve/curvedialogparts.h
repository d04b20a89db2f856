#ifndef CURVEDIALOGPARTS_H
#define CURVEDIALOGPARTS_H

// What the X-Y curve and trend graph dialogs build alike: the channel, display and permission
// tabs, the permission tab with only its show part, the title and the preview picture.
#include <QString>

class QDialog;
class QGraphicsScene;
class QGraphicsView;
class QTabWidget;
class QWidget;
class SecurityWidget;

void setUpCurveDialog(QDialog *dialog, QTabWidget *tabs, QGraphicsView *preview, QGraphicsScene &scene,
                      QWidget *channelPage, QWidget *displayPage, SecurityWidget *security, const QString &title);

#endif
