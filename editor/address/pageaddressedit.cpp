#include "pageaddressedit.h"

#include "addresschecks.h"
#include "mainwindow.h"

#include <QLineEdit>

bool checkPageAddressEdit(PlcAddr &record, const QString &fieldLabel, QLineEdit *edit, int kind, QWidget *page)
{
    const AddressCheckContext context = pwnd ? pwnd->addressCheckContext() : AddressCheckContext();
    if (!checkAddressEdit(context, record, fieldLabel, edit, kind, page)) {
        edit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}
