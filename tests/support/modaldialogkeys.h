// For dialog tests on an X server of their own: a dialog run modal as its opener runs it, keys
// sent to it through the server, and the message boxes it runs through the dialog host noted
// and answered without being shown, so that the dialog under test keeps the window system's
// focus.
#ifndef MODALDIALOGKEYS_H
#define MODALDIALOGKEYS_H

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include "dialoghost.h"
#include "language.h"
#include "keysdelivered.h"
#include "realinput.h"

// Notes each message box as "title|text" (with withButtons, "title|text|buttons") and answers
// it with its first button.
class NotingDialogHost : public DialogHost
{
public:
    explicit NotingDialogHost(bool withButtons = false) : m_withButtons(withButtons) {}
    int runDialog(QDialog *dialog) override
    {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            return DialogHost::runDialog(dialog);
        boxes << box->windowTitle() + QLatin1Char('|') + box->text()
                + (m_withButtons ? QLatin1Char('|') + RealInput::buttonTexts(box) : QString());
        if (!box->buttons().isEmpty())
            box->buttons().first()->click();
        return box->result();
    }
    QStringList boxes;

private:
    bool m_withButtons;
};

namespace ModalDialogKeys {

// Shows the dialog as its opener runs it (modal) and waits until the window system has made it
// the active window.
inline void openModal(QDialog *dialog)
{
    dialog->open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, 60000));
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }, 60000));
}

// Sends the key and waits until the dialog has closed with the result.
inline void closesWith(QDialog *dialog, const char *name, int result)
{
    ASSERT_TRUE(RealInput::key(name));
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 60000)) << name;
    EXPECT_EQ(dialog->result(), result) << name;
}

// Sends the key; once it has arrived the dialog is still open.
inline void staysOpenAfter(QDialog *dialog, const char *name)
{
    ASSERT_TRUE(RealInput::key(name));
    ASSERT_TRUE(keysDelivered());
    EXPECT_TRUE(dialog->isVisible()) << name;
}

} // namespace ModalDialogKeys

// The fixture of such a test: the Chinese interface, the noting host as the dialog host, and the
// helpers by short names.
class ModalDialogTest : public ::testing::Test
{
protected:
    explicit ModalDialogTest(bool boxButtons = false) : host(boxButtons) {}
    void SetUp() override
    {
        g_bEnglish = 0;
        g_dialogHost = &host;
    }
    void TearDown() override { g_dialogHost = nullptr; }

    static QString u(const char *text) { return QString::fromUtf8(text); }
    template <class T> static T *child(QWidget *in, const char *name) { return in->findChild<T *>(QLatin1String(name)); }
    static bool clickOn(QWidget *w) { return RealInput::clickOn(w); }
    static bool key(const char *name) { return RealInput::key(name); }
    static void openModal(QDialog *dialog) { ModalDialogKeys::openModal(dialog); }
    static void closesWith(QDialog *dialog, const char *name, int result) { ModalDialogKeys::closesWith(dialog, name, result); }
    static void staysOpenAfter(QDialog *dialog, const char *name) { ModalDialogKeys::staysOpenAfter(dialog, name); }

    NotingDialogHost host;
};

#endif
