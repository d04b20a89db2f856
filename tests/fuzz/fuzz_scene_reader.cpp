// One stored scene over arbitrary bytes, through the project file's reader or the libraries'
// reader (the first byte picks), then the first use of the items read. A scene the reader
// accepted is written again, and the writer's bytes must read back.
#include "fuzzeditor.h"

#include "tvndatastream.h"
#include "tvndrawscene.h"

namespace {

bool read(const QByteArray &bytes, bool library, TvnDrawScene &scene)
{
    TvnDataStream in(bytes);
    if (library)
        scene.loadScene(in, &scene);
    else
        TvnDrawScene::loadProjectScene(in, &scene);
    return in.status() == QDataStream::Ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    tvnFuzzEditor();
    const bool library = data[0] & 1;
    TvnDrawScene scene;
    const bool ok = read(tvnFuzzBytes(data + 1, size - 1), library, scene);
    tvnFuzzUseScene(&scene);
    (void)TvnDrawScene::sceneLoadError();
    if (!ok)
        return 0;

    QByteArray saved;
    {
        TvnDataStream out(&saved, QIODevice::WriteOnly);
        TvnDrawScene::saveScene(out, &scene);
    }
    TvnDrawScene again;
    if (!read(saved, library, again))
        tvnFuzzFail("a scene the reader accepted was written in a form it refuses");
    return 0;
}
