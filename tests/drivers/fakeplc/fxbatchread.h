// The check that the FX drivers' tests share for batch reads against a simulated PLC: a batch
// is carried whole or refused before anything goes out, never cut short.
#ifndef TVN_FXBATCHREAD_H
#define TVN_FXBATCHREAD_H

#include "driverhost.h"
#include "fakeplcpeer.h"
#include "fxtestsupport.h"

#include <gtest/gtest.h>

#include <functional>

// Reads `count` words of D from `first` as one batch. Refused (`carried` false): no frame
// went out and the PLC saw nothing. Carried: every reply passed and word i is expected(i).
inline void expectBatchReadWholeOrRefused(DriverHost &host, FdTransport &line, FakePlcPeer &plc,
                                          int32_t first, uint16_t count, bool carried,
                                          const std::function<uint16_t(int)> &expected)
{
    SCOPED_TRACE(count);
    DriverHost::prepareBatch('D', 1, uint32_t(first), {});
    host.prepare('D', 1, first, count, REQ_BATCH_READ);
    const int before = plc.requests();
    const CycleResult r = host.runCycle(line, 500);
    if (!carried) {
        EXPECT_TRUE(r.framesSent.empty());
        EXPECT_EQ(host.frameCount(), 0);
        EXPECT_EQ(plc.requests(), before);
        return;
    }
    ASSERT_TRUE(r.ok());
    const std::vector<uint16_t> words = fxWords(fxUnpacked(r.replies, 2));
    ASSERT_EQ(words.size(), size_t(count));
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(words[size_t(i)], expected(i)) << i;
}

#endif
