#ifndef MACRODLG_H
#define MACRODLG_H

#include <QDialog>

class Ui_MacroDlg;

// A small form that shows a macro name beside its caption. Nothing in the editor opens it yet;
// it has no buttons and closes by its window's close button or Escape, both rejecting it.
class MacroDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MacroDlg(QWidget *parent = nullptr);
    ~MacroDlg() override;

    Ui_MacroDlg *ui = nullptr;
};

#endif
