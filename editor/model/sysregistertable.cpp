/*
 * Maps the panel's register names to address texts and answers lookups in both directions. The
 * compact runs are expanded once into a sorted map, which sysRegisterTable keeps for the rest of
 * the program and all the queries share. Exact lookups go through the map's key, while searches
 * that ignore case or go by address walk the whole table.
 */
#include "sysregistertable.h"

#include <initializer_list>

namespace {

// Must stay an aggregate: only when the braces fill the members directly do the name arrays behind
// the initializer lists live as long as the static runs. A constructor taking the list would leave
// names dangling.
struct Run
{
    const char *reg;
    int first;
    std::initializer_list<const char *> names;
};

} // namespace

SysRegisterTable initSysRegisterTable()
{
    // Consecutive addresses, each run naming its addresses in ascending order.
    static const Run runs[] = {
        {"LW", 3920, {"Sys_CurSec", "Sys_CurMin", "Sys_CurHour", "Sys_CurDate", "Sys_CurMon", "Sys_CurYear",
                      "Sys_CurWeek"}},
        {"LW", 3927, {"Sys_CurSysLevl", "Sys_CurSysPaswa", "Sys_CurSysPaswb"}},
        {"LW", 3930, {"One_Paswa", "One_Paswb", "Two_Paswa", "Two_Paswb", "Three_Paswa", "Three_Paswb",
                      "Four_Paswa", "Four_Paswb", "Five_Paswa", "Five_Paswb", "Six_Paswa", "Six_Paswb",
                      "Seven_Paswa", "Seven_Paswb", "Eight_Paswa", "Eight_Paswb"}},
        {"LW", 3946, {"ScrennPro", "LighFlastim", "Touch_X", "Touch_Y", "isTouch"}},
        {"LW", 3951, {"COM1_Chk", "COM1_Baud", "COM1_Stop", "COM1_Len", "COM1_HMI", "COM1_PLCadr", "COM1_PLC",
                      "COM1_PLCtp"}},
        // Stored with a lower-case first letter since the first projects; it is still a word.
        {"lW", 3959, {"COM2_Chk"}},
        {"LW", 3960, {"COM2_Baud", "COM2_Stop", "COM2_Len", "COM2_HMIadr", "COM2_PLCadr", "COM2_PLC",
                      "COM2_PLCtp"}},
        {"LW", 3967, {"Sys_AlarmNum", "Sys_ReCount", "sftware_vers"}},
        // The panel keeps its touch-sound flag in LW3970; LW3972 is its alarm-sound flag.
        {"LW", 3970, {"IsTochsound"}},
        {"LW", 3971, {"IsEnorCh"}},
        {"LW", 3993, {"Timerout", "COM1_SdCmdFrm", "COM2_SdCmdFrm", "COM1_rerrFrm", "COM2_rerrFrm"}},
        {"LB", 3990, {"RecipeDwld", "Recipeupld", "Recipesave", "RecipeDwin", "Recipeupin", "RestaTouch",
                      "Touch_Lighctl", "COM1_comStafla", "COM2_comStafla", "IsChangeCOM1"}},
        {"LB", 3980, {"IsChangeCOM2", "IsupdtPasw", "Isupdtscrnp", "IsDplayconerr"}},
    };

    SysRegisterTable table;
    for (const Run &run : runs) {
        // The run starting at LW3927 with three names gives LW3927, LW3928 and LW3929, so a name
        // added or removed inside a run moves the address of every name after it.
        int number = run.first;
        for (const char *name : run.names)
            table.insert(QLatin1String(name), QLatin1String(run.reg) + QString::number(number++));
    }
    return table;
}

const SysRegisterTable &sysRegisterTable()
{
    static const SysRegisterTable table = initSysRegisterTable();
    return table;
}

QString sysRegisterAddress(const QString &name)
{
    return sysRegisterTable().value(name);
}

bool isSysRegisterWord(const QString &name)
{
    // An unknown name gives an empty address, which has no such prefix and so counts as no word.
    return sysRegisterAddress(name).startsWith(QLatin1String("LW"), Qt::CaseInsensitive);
}

QStringList sysRegisterNames(bool word)
{
    const QLatin1String kind(word ? "LW" : "LB");
    QStringList names;
    for (auto it = sysRegisterTable().cbegin(); it != sysRegisterTable().cend(); ++it) {
        // Ignoring case keeps COM2_Chk, held as "lW3959", among the words.
        if (it.value().startsWith(kind, Qt::CaseInsensitive))
            names << it.key();
    }
    return names;
}

bool isSysRegisterText(const QString &text)
{
    if (text.isEmpty())
        return false;
    const SysRegisterTable &table = sysRegisterTable();
    // The map's own lookup respects case and knows only names, hence the walk over keys and
    // values.
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (it.key().compare(text, Qt::CaseInsensitive) == 0 || it.value().compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
