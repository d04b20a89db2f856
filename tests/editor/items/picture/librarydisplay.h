// A picture display of two library pictures switched by a bit, as its dialog makes it for a user
// who picks the pictures and types a good address.
#ifndef LIBRARYDISPLAY_H
#define LIBRARYDISPLAY_H

#include <QPushButton>
#include <QTableWidget>

#include <memory>

#include "imageitem.h"
#include "qimageshowdlg.h"
#include "ui_qimageshowdlg.h"

// A copy of the display the dialog's OK gives, with the vector picture in both states and the
// monitor bit LB3; null when the dialog did not accept.
inline std::unique_ptr<ImageItem> libraryDisplay(QWidget *parent, const QString &vector)
{
    QImageShowDlg made(nullptr, parent);
    made.ui->m_MutilradioBtn->click();
    made.ui->m_StatuspBox->setValue(2);
    made.ui->m_BitradioBtn->click();
    made.chooseLibraryPicture = [vector](QWidget *, const QString &) { return vector; };
    for (int row : {1, 0}) {
        made.ui->m_tableWidget->setCurrentCell(row, 1);
        made.ui->m_SelectLibpushBtn->click();
    }
    made.ui->m_MonitorAddress->setText(QStringLiteral("LB3"));
    made.ui->m_okBtn->click();
    if (made.result() != QDialog::Accepted || !made.m_pNewItem)
        return nullptr;
    return std::unique_ptr<ImageItem>(static_cast<ImageItem *>(made.m_pNewItem->Clone()));
}

#endif
