// The multiple copy command of the Edit menu.
#include "mainwindow.h"

#include "qmulticopy.h"
#include "tvndrawscene.h"

#include <QLineEdit>

void MainWindow::MultiCopyDlg()
{
    QMultiCopy dialog(this);
    runDialog(&dialog);
}
