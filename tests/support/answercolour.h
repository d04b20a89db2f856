#ifndef TVN_TESTS_ANSWERCOLOUR_H
#define TVN_TESTS_ANSWERCOLOUR_H

// Answers the colour dialog that the next click on a colour button runs modally.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QTimer>

#include <functional>

// The answer runs from inside the colour dialog's own event loop, which the click enters
// before any posted timer can fire, so the dialog is there when it runs.
inline void answerColourDialog(const std::function<void(QColorDialog *)> &answer)
{
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

#endif
