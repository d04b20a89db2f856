// The system data the fuzz corpora start from besides the defaults: a project's settings with
// a record in every table (macros, variables, links, recipes, data logs, transfers, alarms),
// shared with the tests that read such settings back.
#ifndef TVN_SEEDSYSTEM_H
#define TVN_SEEDSYSTEM_H

#include "linkinfo.h"
#include "projectsysdata.h"
#include "protocolinfo.h"
#include "sysparameter.h"

inline void populate(SysParameter &sys)
{
    InitMacroInfo init;
    init.sMacroName = QStringLiteral("Init");
    sys.initMacros = {init};
    GlobalMacroInfo global;
    global.sMacroName = QStringLiteral("Cycle");
    sys.globalMacros = {global};
    VarRecord var;
    var.sName = QStringLiteral("speed");
    var.nDataType = 2;
    sys.variables = {var};
    // Two links with a device each.
    LinkInfo com1(0, QStringLiteral("COM1"));
    ProtocolInfo modbus;
    modbus.deviceName = QStringLiteral("PLC1");
    modbus.manufacturer = QStringLiteral("Modbus");
    modbus.protocol = QStringLiteral("Modbus RTU");
    modbus.commSetting1 = 1;
    modbus.commSetting2 = 1000;
    com1.protocols = {modbus};
    LinkInfo com2(1, QStringLiteral("COM2"));
    ProtocolInfo fx = modbus;
    fx.deviceName = QStringLiteral("PLC2");
    com2.protocols = {fx};
    sys.links = {com1, com2};
    sys.startLogoEnabled = true;
    sys.startLogoPicture = QStringLiteral("Extern/Start480x272.png");
    sys.startLogoTime = 3;
}

inline void populate(ProjectSysData &d)
{
    RecipeInfo recipe;
    recipe.sRecipeName = QStringLiteral("Mix");
    recipe.nRecipeLen = 2;
    recipe.nRecipeTotalNum = 2;
    recipe.sRecipeNames = {QStringLiteral("A"), QStringLiteral("B")};
    recipe.sRecipeRows = {{QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("3"), QStringLiteral("4")}};
    d.recipes = {recipe};
    DataLogGroup log;
    log.bUsed = true;
    log.sHisdatalogName = QStringLiteral("Log");
    HisdatalogData channel;
    channel.sAddrName = QStringLiteral("D0");
    log.channels = {channel, channel};
    d.dataLogs = {log};
    d.dataTrans = {DataTransProperty(), DataTransProperty()};
    // Bit alarms in two languages and condition alarms with their four limits.
    d.bitAlarm.nReadLen = 2;
    d.bitAlarm.nLanCount = 2;
    d.bitAlarm.sJumpScreens = {QStringLiteral("画面1"), QString()};
    d.bitAlarm.sBackScreens = {QString(), QString()};
    BitAlarmMessage message;
    message.sMessage = QStringLiteral("Pump fault");
    BitAlarmMessage chinese;
    chinese.sMessage = QStringLiteral("泵故障");
    d.bitAlarm.messages = {message, chinese, message, chinese};
    d.condAlarm.nReadLen = 1;
    d.condAlarm.nLanCount = 1;
    WordAlarmLimits limits;
    limits.limit[0].sMessage = QStringLiteral("High");
    limits.limit[0].sLimit = QStringLiteral("100");
    d.condAlarm.limits = {limits};
    d.sFirstScene = QStringLiteral("画面1");
    d.bHighLevelPWD = true;
    d.sHighLevelPWD = QStringLiteral("1234");
    d.fileProtect.sPWD = QStringLiteral("x");
}

#endif
