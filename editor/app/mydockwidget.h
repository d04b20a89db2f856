#ifndef MYDOCKWIDGET_H
#define MYDOCKWIDGET_H

#include <QDockWidget>

// The main window's dock windows. Each carries its number (1 project manager, 2 output pane,
// 3 tool box) and reports it when it is closed, so that the window can clear the check mark of
// the matching View action.
class myDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    myDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    explicit myDockWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~myDockWidget() override;

    int m_nDockId = 0;

signals:
    void dockWidgetClose(int dockId);

protected:
    void closeEvent(QCloseEvent *event) override;
};

#endif
