#ifndef OUTPUTPANE_H
#define OUTPUTPANE_H

#include <QString>

#include "msgtype.h"

// The output pane at the foot of the main window: a line of text with its kind.
class OutputPane
{
public:
    virtual ~OutputPane() = default;

    // Hands a line to the output pane from any thread.
    virtual void emitInformation(QString text, MSG_TYPE type) = 0;
    // Writes a line into the output pane at once; the GUI thread only.
    virtual void MessageOut(QString text, MSG_TYPE type) { emitInformation(text, type); }
};

// The output pane, or null while there is no main window.
extern OutputPane *g_outputPane;

#endif
