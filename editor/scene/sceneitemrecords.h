#ifndef SCENEITEMRECORDS_H
#define SCENEITEMRECORDS_H

#include <QString>

class QDataStream;
class QGraphicsItem;

// The item records of the scene's stored form and of the clipboard: a type code, the item's
// own data as its class writes it, and the z value. For a composite item the code is its kind,
// so that a reader can pick the class; for every other item its type number.
//
// The records carry no length, so a reader that meets a code it has no class for cannot step
// over the record: it refuses the rest of the stream instead of reading on out of step. A
// record of a class that one reader deliberately leaves out (the library reader and the Basic
// shapes, for example) is read by its class and dropped, which keeps the reader in place.
class SceneItemRecords
{
public:
    // Which reader asks: each one knows its own set of codes.
    enum Reader { ProjectReader, LibraryReader, ClipboardReader };

    // The code under which the item is written, or -1 for an item that is never written
    // (handles, lock marks, guide lines and any type without a class).
    static int recordCode(QGraphicsItem *item);
    // The code and the item's own data (not the z value); false, and nothing written, for an
    // item that is never written.
    static bool writeCodeAndData(QDataStream &out, QGraphicsItem *item);

    enum Outcome {
        Created, // a new item, filled from the stream
        Dropped, // read by its class and thrown away: this reader leaves the code out
        Refused  // no class: the stream is marked corrupt and error() tells why
    };
    // Creates the item of the code and fills it from the stream (the z value is the caller's).
    // Composite items come without a parent and without a redraw.
    static Outcome readItemData(QDataStream &in, int code, Reader reader, QGraphicsItem **item);

    // Why the last read of any scene or clipboard stream was refused; empty when none was.
    static QString error();
    static void clearError();
    static void setError(const QString &text);
};

#endif
