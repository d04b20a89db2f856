/*
 * Runs an address check with the open project's limits, or a default context without one, and
 * returns the focus to a refused edit.
 */
#include "pageaddressedit.h"

#include "addresschecks.h"
#include "projectaddresses.h"

#include <QLineEdit>

bool checkPageAddressEdit(PlcAddr &record, const QString &fieldLabel, QLineEdit *edit, int kind, QWidget *page)
{
    const AddressCheckContext context = g_projectAddresses ? g_projectAddresses->addressCheckContext() : AddressCheckContext();
    if (!checkAddressEdit(context, record, fieldLabel, edit, kind, page)) {
        edit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}
