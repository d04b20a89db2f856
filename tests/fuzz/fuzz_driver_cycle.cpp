// A driver's request cycle as the host runs it, over arbitrary requests and arbitrary replies:
// the request (and batch) record filled from the input, the build, then every frame answered
// with the input's next reply and checked. The driver must stay inside the buffers the
// contract gives it whatever it is asked and whatever comes back.
#include "driverfuzz.h"
#include "driverhost.h"

#include <deque>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const char *name = kFuzzDrivers[input.u8() % kFuzzDriverCount];
    const uint8_t flags = input.u8();
    DriverHost host(driverPath(name), flags & kFuzzLink2 ? 2 : 1);
    if (!host.loaded())
        return 0;

    PlcRequest &r = host.request();
    if (flags & kFuzzRawRequest) {
        input.into(&r, sizeof r);
    } else {
        FuzzRequestFields f;
        readRequestFields(input, f);
        host.prepare(char(f.area), f.station, f.address, f.count, f.operation);
        host.setBitValue(f.bitValue);
        std::memcpy(r.writeData, f.writeData, sizeof r.writeData);
        r.linkUnpackMode = f.linkUnpackMode;
    }
    readBatch(input, DriverHost::batch());

    std::deque<Bytes> replies;
    while (input.left() > 0)
        replies.push_back(input.bytes(input.u16()));
    ScriptedTransport line([&replies](const Bytes &) {
        if (replies.empty())
            return Bytes();
        Bytes next = std::move(replies.front());
        replies.pop_front();
        return next;
    });
    (void)host.runCycle(line, 0);
    return 0;
}
