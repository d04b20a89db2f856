#ifndef MSGTYPE_H
#define MSGTYPE_H

#include <QMetaType>

// The kind of a line of the output pane and of a compiler message. Registered with the
// meta-type system at start-up, so that the compile thread's messages can be queued.
enum MSG_TYPE {
    MSG_INFO = 0,   // information, white background
    MSG_NOTICE = 1, // a notice, brown-orange text
    MSG_ERROR = 2   // an error, red text
};
Q_DECLARE_METATYPE(MSG_TYPE)

#endif
