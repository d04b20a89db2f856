// The PLC type and subtype that the editor compiles for each protocol it offers must lead the
// simulator to the driver library that the editor names for it, letter case and all.
#include "linkdriver.h"
#include "plcregistertable.h"

#include <gtest/gtest.h>

#include <string>

TEST(LinkDriverMap, EveryEditorProtocolFindsItsDriverLibrary)
{
    const std::vector<const PlcProtocolDef *> protocols = PlcRegisterTable::protocols();
    ASSERT_FALSE(protocols.empty());
    for (const PlcProtocolDef *p : protocols) {
        SCOPED_TRACE(p->protocol);
        const char *name = PlcDriver_ProtocolName(p->plcType, p->plcSubtype);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(std::string(name), p->driver);
    }
}
