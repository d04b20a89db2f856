#ifndef SCREENWIDGET_H
#define SCREENWIDGET_H

#include "screenswitchinfo.h"

#include <QWidget>

class Ui_ScreenWidget;

// The screen operation page of the switch dialog: reads the project's screens and windows and
// fills m_info in save().
class ScreenWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenWidget(QWidget *parent = nullptr);
    ~ScreenWidget() override;

    void init(const ScreenSwitchInfo &info);
    bool save();

    ScreenSwitchInfo m_info;

private slots:
    void on_comboBox_operType_currentIndexChanged(int index);

private:
    // Lists the names of the scenes of one kind (0 screens, 1 windows), in project order.
    void listScenes(int kind);

    Ui_ScreenWidget *ui;
};

#endif
