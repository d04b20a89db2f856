// The project open path over arbitrary bytes: the header, the records, the scenes, the macro
// part and the tail in the steps the open takes, then the first use of the items read. A file
// read whole is saved again, and what the writer makes of it must read back whole.
#include "fuzzeditor.h"
#include "projectopen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    tvnFuzzEditor();
    OpenedProject project;
    const bool whole = openProject(tvnFuzzBytes(data, size), project);
    for (TvnDrawScene *scene : project.scenes())
        tvnFuzzUseScene(scene);
    tvnFuzzUseScene(project.logo.get());
    (void)project.sys.cutListWarnings();
    (void)project.data.cutListWarnings();
    if (!whole)
        return 0;

    const QByteArray saved = saveProject(project);
    if (saved.isEmpty())
        tvnFuzzFail("a project read whole could not be written again");
    OpenedProject again;
    if (!openProject(saved, again))
        tvnFuzzFail("a project read whole was written in a form its reader refuses");
    return 0;
}
