// What the editor's fuzz targets share: one offscreen QApplication with the main window's
// services played by the scene stream tests' fake, and the first things the editor does with
// items it has just read (geometry, outline, a paint), where a damaged value would show.
#ifndef TVN_FUZZEDITOR_H
#define TVN_FUZZEDITOR_H

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

class QGraphicsItem;
class QGraphicsScene;
class SceneStreamFake;

// Starts the application once and returns the fake main window; later calls return the same
// fake with its message list emptied.
SceneStreamFake &tvnFuzzEditor();

// The input as a byte array that borrows the fuzzer's buffer.
inline QByteArray tvnFuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Asks every item, children included, what the editor asks right after a read, and paints
// the scene into a small picture.
void tvnFuzzUseItems(const QList<QGraphicsItem *> &items);
void tvnFuzzUseScene(QGraphicsScene *scene);

// Reports a broken promise of the code under test and stops, so that the fuzzer keeps the input.
[[noreturn]] void tvnFuzzFail(const char *what);

#endif
