// The shipped model catalogue's item limit against the simulator program each model names: a
// compile that passes the limit must not have the panel drop an item of the screen.

#include <gtest/gtest.h>

#include <QDir>

#include "modelcatalog.h"
#include "simconfig.h"

#include <cstring>

namespace {

const SimBuildConfig *simulatorNamed(bool online, const QString &program)
{
    for (int i = 0; i < SIM_CONFIG_COUNT; ++i) {
        const SimBuildConfig &c = SimConfig_Table()[i];
        if (bool(c.online) == online && program == QLatin1String(c.programName))
            return &c;
    }
    return nullptr;
}

TEST(ShippedModelLimits, EachModelsItemLimitIsWhatItsSimulatorsLoad)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(TVN_BIN_DIR)));
    ModelCatalog catalog;
    const bool read = catalog.loadModelParamFile();
    const QMap<QString, ModelParam> params = catalog.paramMap();
    QDir::setCurrent(previous);
    ASSERT_TRUE(read);
    ASSERT_FALSE(params.isEmpty());

    QSet<int> limits;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const ModelParam &p = it.value();
        const SimBuildConfig *offline = simulatorNamed(false, p.offlineExe);
        const SimBuildConfig *online = simulatorNamed(true, p.onlineExe);
        ASSERT_NE(offline, nullptr) << p.offlineExe.toStdString();
        ASSERT_NE(online, nullptr) << p.onlineExe.toStdString();
        // At the limit every item is loaded by both programs; the panel's record table ends
        // there too, so one item more would be dropped by at least one of them.
        EXPECT_EQ(p.maxControl, std::min(offline->itemLoadBound, online->itemLoadBound));
        EXPECT_LE(p.maxControl, std::min(offline->itemTableSize, online->itemTableSize));
        limits.insert(p.maxControl);
    }
    // The compressed 480x272 programs load the full 255, the others 99.
    EXPECT_EQ(limits, (QSet<int>{99, 255}));
}

} // namespace
