#ifndef MSGOUTPUT_H
#define MSGOUTPUT_H

class QGraphicsItem;

// The link of an output-pane line to what it is about: the item and its scene's index in the
// main window's scene list (-1 when the scene is not in the list). Made by the sender, kept
// and freed by the main window with its line.
struct MsgOutPut {
    QGraphicsItem *item = nullptr;
    int sceneIndex = -1;
};

#endif
