// What the tests of the property pages share: a child of a page by its form name, message
// boxes closed as they come, and the address input dialog answered.
#ifndef PAGETESTING_H
#define PAGETESTING_H

#include "addressinputdialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace pagetesting {

template <class T> T *child(QWidget &page, const char *name)
{
    T *w = page.findChild<T *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Runs f while a timer closes every message box with OK; gives the texts of the boxes seen.
inline QStringList closingBoxes(const std::function<void()> &f)
{
    QStringList texts;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    closer.start();
    f();
    closer.stop();
    return texts;
}

// Clicks the address button; the address input dialog it opens is given the number (and its
// input button pressed) or, for an empty number, cancelled.
inline void pickNumber(QPushButton *button, const QString &number)
{
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<AddressInputDialog *>(QApplication::activeModalWidget());
        opened = dialog != nullptr;
        if (!dialog)
            return;
        if (number.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("addressinputdialog_address_lineedit"))->setText(number);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushbtnintput")), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(opened);
}

} // namespace pagetesting

#endif
