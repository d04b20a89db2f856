// The system parameters and the project system data over arbitrary bytes, as a file of the
// version named by the first byte stores them. What read whole is written again in the
// current layout and must read back whole.
#include "fuzzeditor.h"

#include "projectsysdata.h"
#include "projectversion.h"
#include "sysparameter.h"
#include "tvndatastream.h"

namespace {

constexpr int kOldestVersion = 101;

bool read(const QByteArray &bytes, int version, SysParameter &sys, ProjectSysData &data, QStringList &warnings)
{
    TvnDataStream in(bytes);
    return readSysParameter(in, sys, version) && loadSystemData(in, &data, version, &warnings);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    tvnFuzzEditor();
    const int version = kOldestVersion + data[0] % (PROJECT_FILE_VERSION - kOldestVersion + 1);
    SysParameter sys;
    ProjectSysData sysData;
    QStringList warnings;
    if (!read(tvnFuzzBytes(data + 1, size - 1), version, sys, sysData, warnings))
        return 0;
    (void)sys.cutListWarnings();
    (void)sysData.cutListWarnings();

    QByteArray saved;
    {
        TvnDataStream out(&saved, QIODevice::WriteOnly);
        out << sys;
        saveSystemData(out, &sysData);
    }
    SysParameter sysAgain;
    ProjectSysData dataAgain;
    QStringList warningsAgain;
    if (!read(saved, PROJECT_FILE_VERSION, sysAgain, dataAgain, warningsAgain))
        tvnFuzzFail("system data read whole was written in a form its reader refuses");
    return 0;
}
