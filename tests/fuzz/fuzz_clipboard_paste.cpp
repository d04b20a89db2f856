// A paste of arbitrary bytes: the payload goes on the clipboard under the editor's item format
// and the scene pastes it, as Ctrl+V does; then the copies waiting for their click are used
// as the editor uses them, and a second paste replaces the first.
#include "fuzzeditor.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "itemclipboardpayload.h"
#include "scenestreamfake.h"
#include "tvndrawscene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SceneStreamFake &fake = tvnFuzzEditor();
    auto *mime = new QMimeData();
    mime->setData(QString::fromLatin1(ItemClipboardPayload::kMimeType),
                  QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);

    TvnDrawScene scene;
    fake.sceneList = {&scene};
    scene.pasteItems();
    tvnFuzzUseItems(scene.m_pasteItems);
    scene.pasteItems();
    tvnFuzzUseItems(scene.m_pasteItems);
    fake.sceneList.clear();
    delete fake.pending;
    fake.pending = nullptr;
    return 0;
}
