// A key that should open a message box, pressed for real: what the box showed, noted before a
// real Return closes it.
#ifndef KEYOPENSBOX_H
#define KEYOPENSBOX_H

#include "realinput.h"

namespace RealInput {

struct BoxSeen {
    QString title;
    QString text;
    QString buttons; // button texts joined by "|"
};

// Presses the key and waits until the box it opened has been noted and closed again; false when
// the key could not be sent or no box came and went.
inline bool keyOpensBox(const char *name, BoxSeen &seen)
{
    QTimer watch;
    answerNextBox(watch, [&seen](QMessageBox *box) { seen = {box->windowTitle(), box->text(), buttonTexts(box)}; });
    return key(name) && QTest::qWaitFor([&seen] {
        return !seen.text.isEmpty() && !qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    }, 60000);
}

} // namespace RealInput

#endif
