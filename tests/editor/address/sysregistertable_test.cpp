/*
 * Checks the table of system register names from both ends: a walk over the entries tests the form
 * and uniqueness of the addresses, and fixed samples test the lookups by name and by text. Both
 * tests go through the same lookup functions, so a changed entry can fail in either.
 */
#include "sysregistertable.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(SysRegisterTable, EveryNameResolvesToAnInternalAddress)
{
    const SysRegisterTable table = initSysRegisterTable();
    EXPECT_EQ(table.size(), 71);
    EXPECT_EQ(sysRegisterTable(), table);
    QStringList seen;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_GE(it.key().size(), 7);
        EXPECT_LE(it.key().size(), 15);
        EXPECT_EQ(sysRegisterAddress(it.key()), it.value());
        // Either letter case passes because COM2_Chk is stored as "lW3959".
        EXPECT_TRUE(it.value().contains(QRegularExpression(QStringLiteral("^[Ll][WB][0-9]{4}$"))));
        // Ignoring case here makes "lW3959" and "LW3959" count as the same address.
        EXPECT_FALSE(seen.contains(it.value(), Qt::CaseInsensitive)) << "two names share one address";
        seen << it.value();
    }
    // Word and bit names together make up the table: 57 + 14 = 71.
    EXPECT_EQ(sysRegisterNames(true).size(), 57);
    EXPECT_EQ(sysRegisterNames(false).size(), 14);
}

TEST(SysRegisterTable, LookupsFollowThePanelsRegisters)
{
    struct Case
    {
        const char *name, *address;
        bool word;
    };
    // The last row differs from Sys_CurSec only in case, so it finds no address and is not a word.
    const Case cases[] = {
        {"Sys_CurSec", "LW3920", true},     {"Eight_Paswb", "LW3945", true},   {"COM2_Chk", "lW3959", true},
        {"COM2_Baud", "LW3960", true},      {"sftware_vers", "LW3969", true},  {"IsTochsound", "LW3970", true},
        {"IsEnorCh", "LW3971", true},       {"COM2_rerrFrm", "LW3997", true},  {"IsChangeCOM2", "LB3980", false},
        {"IsDplayconerr", "LB3983", false}, {"RecipeDwld", "LB3990", false},   {"IsChangeCOM1", "LB3999", false},
        {"sys_cursec", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sysRegisterAddress(QLatin1String(c.name)), QLatin1String(c.address));
        EXPECT_EQ(isSysRegisterWord(QLatin1String(c.name)), c.word);
    }
    // The alarm-sound flag has no name of its own.
    EXPECT_FALSE(isSysRegisterText(QStringLiteral("LW3972")));
    // Unlike the address lookup, this check ignores case, and it accepts a register's address as
    // well as its name.
    EXPECT_TRUE(isSysRegisterText(QStringLiteral("sys_cursec")));
    EXPECT_TRUE(isSysRegisterText(QStringLiteral("lw3959")));
    EXPECT_FALSE(isSysRegisterText(QStringLiteral("LW100")));

    const QStringList names = sysRegisterTable().keys();
    EXPECT_EQ(names.mid(0, 3), (QStringList{"COM1_Baud", "COM1_Chk", "COM1_HMI"}));
    // Keys sort by character code, capitals first, so "isTouch" follows "Two_Paswb".
    EXPECT_EQ(names.mid(names.size() - 3), (QStringList{"Two_Paswb", "isTouch", "sftware_vers"}));
}
