/*
 * Holds the steps shared by dialogs that pair a check box with a word address: show the flag,
 * enable the fields, enter, check and store. The dialog owns the rows' widgets and addresses;
 * these functions only work through the pointers.
 */
#include "plcaddressrows.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "addresschecks.h"
#include "language.h"
#include "settingsaddress.h"

namespace {
constexpr int kWordAddress = 1;
}

QAbstractButton *rowCheckBox(QDialog *dialog, const PlcAddressRow &row)
{
    // The flag name must equal the check box's object name in the form, or the row is found to
    // have no box.
    return dialog->findChild<QAbstractButton *>(QLatin1String(row.flagName));
}

void showRowFlag(QDialog *dialog, const PlcAddressRow &row, bool flag)
{
    if (QAbstractButton *box = rowCheckBox(dialog, row))
        box->setChecked(flag);
}

void enableRow(const PlcAddressRow &row, bool on)
{
    row.edit->setEnabled(on);
    row.button->setEnabled(on);
}

void enterRowAddress(QDialog *dialog, const PlcAddressRow &row)
{
    enterSettingsAddress(dialog, row.working, row.edit, kWordAddress);
}

bool checkTickedRows(QDialog *dialog, const QVector<PlcAddressRow> &rows)
{
    const AddressCheckContext context = settingsCheckContext();
    for (const PlcAddressRow &row : rows) {
        QAbstractButton *box = rowCheckBox(dialog, row);
        // A row without a box counts as off.
        if (!box || !box->isChecked())
            continue;
        if (!checkAddressEdit(context, *row.working, pickText(row.chinese, row.english), row.edit, kWordAddress,
                              dialog))
            return false;
    }
    return true;
}

void storeRowFlag(QDialog *dialog, const PlcAddressRow &row, bool &flag)
{
    if (QAbstractButton *box = rowCheckBox(dialog, row))
        flag = box->isChecked();
}

void labelDialogButtons(QDialogButtonBox *box)
{
    // button() returns null for a button the box lacks, so the form must supply all three.
    box->button(QDialogButtonBox::Ok)->setText(pickText("确定", "OK"));
    box->button(QDialogButtonBox::Cancel)->setText(pickText("取消", "Cancel"));
    box->button(QDialogButtonBox::Help)->setText(pickText("帮助", "Help"));
}
