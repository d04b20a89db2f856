// The serial driver catalogue the suite ships, read from the program folder with the real
// readers: it must describe exactly the registers that the address conversion and the drivers
// of ours serve, and the new-project defaults must find their driver in it.
#include "addressmap_table.h"
#include "commondll.h"
#include "language.h"
#include "modelcatalog.h"
#include "plcregistertable.h"
#include "serialdrivercatalog.h"
#include "serialmakernames.h"

#include <gtest/gtest.h>

#include <QDir>

#include <QSet>

#include <algorithm>

namespace {

class ShippedCatalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QStringLiteral(TVN_BIN_DIR)));
        m_catalog = loadSerialDriverCatalog();
        m_labels = loadSerialMakerLabels();
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

    const SerialDriverInfo *find(const QString &maker, const QString &protocol) const
    {
        for (const SerialMakerEntry &entry : m_catalog) {
            if (entry.Maker != maker)
                continue;
            for (const SerialDriverInfo &driver : entry.Drivers) {
                if (driver.DriverFile == protocol)
                    return &driver;
            }
        }
        return nullptr;
    }

    QString m_previous;
    QVector<SerialMakerEntry> m_catalog;
    QMap<QString, QString> m_labels;
};

QString inRadix(int64_t value, int radix)
{
    return QString::number(value, radix).toUpper();
}

// The lists a catalogue entry must hold for a protocol table of ours.
void expectListsOf(const SerialDriverInfo &driver, const PlcProtocolDef &def)
{
    QStringList all, bits, words, radixes, ranges;
    for (int i = 0; i < def.registerCount; ++i) {
        const PlcRegisterDef &reg = def.registers[i];
        const QString name = QString::fromLatin1(reg.name);
        all << name;
        if (reg.kind == PlcRegKind::Bit || reg.kind == PlcRegKind::BitInWord)
            bits << name;
        else
            words << name;
        radixes << QString::number(reg.radix);
        ranges << inRadix(reg.minValue, reg.radix) + QLatin1Char('-') + inRadix(reg.maxValue, reg.radix);
    }
    // In table order: the address compiler's register index is a position in this list.
    EXPECT_EQ(driver.ALL_ADDR_REG, all);
    EXPECT_EQ(driver.BIT_ADDR_REG, bits);
    EXPECT_EQ(driver.WORT_ADDR_REG, words);
    EXPECT_EQ(driver.DWORT_ADDR_REG, words);
    EXPECT_EQ(driver.ALL_ADDR_RADIX, radixes);
    EXPECT_EQ(driver.ADDR_RANGE, ranges);
    EXPECT_EQ(driver.DriverName, QString::fromLatin1(def.driver));
    EXPECT_GT(driver.Baud, 0);
    EXPECT_GE(driver.DefaultTimeout, 50);
    EXPECT_GE(driver.DefaultMaxRwLen, 1);
    EXPECT_LE(driver.DefaultMaxRwLen, 256);
    EXPECT_GE(driver.DefaultCollectRate, 1);
    EXPECT_LT(driver.WorkMode, 3);
}

} // namespace

TEST_F(ShippedCatalogue, EveryDrivenProtocolListsTheRegistersOfItsTable)
{
    for (const PlcProtocolDef *def : PlcRegisterTable::protocols()) {
        SCOPED_TRACE(def->protocol);
        const SerialDriverInfo *driver = find(QString::fromLatin1(def->manufacturer), QString::fromLatin1(def->protocol));
        ASSERT_NE(driver, nullptr);
        expectListsOf(*driver, *def);
    }
}

TEST_F(ShippedCatalogue, EveryAgreedAddressIsARegisterOfItsKindInTheCatalogue)
{
    for (const AddressMapRow &row : kAddressMapRows) {
        SCOPED_TRACE(std::string(row.protocol) + " " + row.reg + row.number);
        std::vector<CatalogRegister> regs;
        ASSERT_TRUE(PlcRegisterTable::loadCatalogRegisters(row.manufacturer, row.protocol, &regs));
        const auto reg = std::find_if(regs.begin(), regs.end(), [&](const CatalogRegister &r) { return r.name == row.reg; });
        ASSERT_NE(reg, regs.end());
        EXPECT_EQ(reg->bit, row.kind == 0);
        EXPECT_EQ(reg->word, row.kind == 1);
    }
}

TEST_F(ShippedCatalogue, TheNewProjectDefaultsResolveToTheGenericModbusDriver)
{
    // "MODBUS" / "Modbus_RTU" is served by the Tessmar driver, whose map is plain Modbus RTU.
    const SerialDriverInfo *modbus = find(QStringLiteral("MODBUS"), QStringLiteral("Modbus_RTU"));
    ASSERT_NE(modbus, nullptr);
    expectListsOf(*modbus, *PlcRegisterTable::findProtocol("Tessmar"));
    EXPECT_EQ(modbus->WorkMode, 1);

    for (int english : {0, 1}) {
        const int previous = g_bEnglish;
        g_bEnglish = english;
        EXPECT_EQ(findDriverByDisplayText(m_catalog, m_labels, QStringLiteral("MODBUS"), QStringLiteral("Modbus_RTU"),
                                          "QNewLinkWizard"), modbus);
        g_bEnglish = previous;
    }
    // The address checks read the same entry, so the default device takes Tessmar's addresses;
    // bits of words ("D_BIT2.03") only where the table of a driven protocol spells them.
    const PlcProtocolDef *tessmar = PlcRegisterTable::findProtocol("Tessmar");
    for (const AddressMapRow &row : kAddressMapRows) {
        if (std::string(row.protocol) != "Tessmar" ||
            PlcRegisterTable::findRegister(*tessmar, row.reg)->kind == PlcRegKind::BitInWord)
            continue;
        CommonDllAddrRecord answer{};
        EXPECT_EQ(checkStrAddr(CommonDllAddrArg{"MODBUS", "Modbus_RTU", std::string(row.reg) + row.number},
                               row.kind + 1, &answer), kAddrValid) << row.reg << row.number;
    }
}

TEST_F(ShippedCatalogue, EveryMakerShowsAndStoresItsFolderNameInBothLanguages)
{
    ASSERT_FALSE(m_labels.isEmpty());
    QStringList makers;
    for (const SerialMakerEntry &entry : m_catalog) {
        makers << entry.Maker;
        EXPECT_FALSE(entry.Drivers.isEmpty());
        for (const SerialDriverInfo &driver : entry.Drivers) {
            EXPECT_EQ(driver.LinkKind, 1);
            EXPECT_FALSE(driver.ALL_ADDR_REG.isEmpty());
        }
        for (int english : {0, 1}) {
            const int previous = g_bEnglish;
            g_bEnglish = english;
            const QString text = makerDisplayText(entry.Maker, m_labels);
            g_bEnglish = previous;
            ASSERT_FALSE(text.isEmpty()) << entry.Maker.toStdString();
            const int first = text.indexOf(QLatin1Char('('));
            const int last = text.lastIndexOf(QLatin1Char('('));
            EXPECT_EQ(first < 0 ? text : text.left(first), entry.Maker);
            EXPECT_EQ(last < 0 ? text : text.left(last), entry.Maker);
        }
    }
    // The label file is GB2312: its lines decode to the makers' Chinese names.
    EXPECT_EQ(m_labels, (QMap<QString, QString>{{"MITSUBISHI", QString::fromUtf8("MITSUBISHI(三菱)")},
                                                {"SORVIK", QString::fromUtf8("SORVIK(索维)")},
                                                {"Tessmar", QString::fromUtf8("Tessmar(泰斯)")}}));
    for (const QString &key : m_labels.keys())
        EXPECT_TRUE(makers.contains(key)) << key.toStdString();
    EXPECT_EQ(makers, (QStringList{"MITSUBISHI", "MODBUS", "SORVIK", "Tessmar"}));
}

// A panel answers the download's handshake with its model code in one signed byte, and 0 or a
// negative value stand for an exchange that failed: every model needs its own code from 1 to
// 127, or no panel of it could pass the model check or be told apart from another model.
TEST_F(ShippedCatalogue, EveryPanelModelHasItsOwnHandshakeCodeInOneSignedByte)
{
    ModelCatalog catalog;
    ASSERT_TRUE(catalog.loadModelParamFile());
    const QMap<QString, ModelParam> params = catalog.paramMap();
    ASSERT_FALSE(params.isEmpty());
    QSet<int> codes;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_GE(it.value().Device, 1);
        EXPECT_LE(it.value().Device, 127);
        EXPECT_FALSE(codes.contains(it.value().Device));
        codes.insert(it.value().Device);
    }
}
