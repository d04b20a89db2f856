#ifndef FUNCTIONWDIGET_H
#define FUNCTIONWDIGET_H

#include "functionswitchinfo.h"

#include <QWidget>

class Ui_FunctionWdiget;

// The function operation page of the switch dialog: a panel function and, for some, its type.
class FunctionWdiget : public QWidget
{
    Q_OBJECT

public:
    explicit FunctionWdiget(QWidget *parent = nullptr);
    ~FunctionWdiget() override;

    void init(const FunctionSwitchInfo &info);
    bool save();

    FunctionSwitchInfo m_info;

private slots:
    void on_combo_Funciton_currentIndexChanged(int index);

private:
    Ui_FunctionWdiget *ui;
};

#endif
