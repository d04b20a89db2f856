// The item families a person places from the toolbox: each one's create command, the kind its
// item is stored under and the class of the dialog the command runs. The tests that must hold
// for every family walk the kinds the registry holds and look each one up here, so a family
// that registers a kind fails them until it is listed.
#ifndef ITEMFAMILIES_H
#define ITEMFAMILIES_H

#include "itemkind.h"
#include "itemtypeid.h"

struct Family {
    const char *command;
    int kind;
    const char *dialog;
};

inline const Family kFamilies[] = {
    {"createbitbtndlg", KIND_SWITCH, "SwitchDlg"},
    {"createchart", KIND_CHART, "QChartDlg"},
    {"onDrawText", KIND_STATIC_TEXT, "StaticTexts"},
    {"OnCreateScales", KIND_SCALE, "qScale"},
    {"createvalue", KIND_NUMERIC, "QValueDlg"},
    {"createimage", KIND_PICTURE, "QImageShowDlg"},
    {"createflowblock", KIND_FLOW_BLOCK, "qFlowBlock"},
    {"createDropListdlg", KIND_DROPDOWN, "DropDownListDlg"},
    {"createstaticpicturedlg", KIND_GIF, "QStaticPictureDlg"},
    {"OnCreateTable", KIND_TABLE, "Table"},
    {"createMoveTrack", KIND_MOVE_TRACK, "moveTrackDlg"},
    {"createQRcode", KIND_QR_CODE, "QRcodeDlg"},
    {"createalarmcontroldlg", KIND_ALARM, "AlarmListDlg"},
    {"createhisalarm", KIND_HIS_ALARM, "AlarmListDlg"},
    {"createhisrecord", KIND_HIS_DATA, "QHistoryDataShow"},
    {"createmsgdisplay", KIND_MESSAGE, "qMessageShow"},
    {"createdynalarmbar", KIND_ALARM_BAR, "AlarmbarDlg"},
    {"createMFbtndlg", KIND_MULTI_BUTTON, "MFBtnDlg"},
    {"createDataGroupdlg", KIND_DATA_GROUP, "QDataGroup"},
    {"createtrendchartdlg", KIND_TREND, "QTrend"},
    {"createXYtrend", KIND_XY_TREND, "XYTrendDlg"},
    {"createHisTrenddlg", KIND_HIS_TREND, "QHisTrendDisplayDlg"},
};

// Kinds the registry reads that no create command makes: a group is made of placed items, the
// numeric display's other modes come from its own dialog, and the rest arrive with stored
// projects (the older codes of the rotary button and the data display are read, never written).
// A kind the registry gains belongs in one of the two lists.
inline const int kKindsMadeOtherwise[] = {KIND_GROUP,     ItemGroupType,      KIND_ASCII,         KIND_DATETIME,
                                          KIND_ANIMATION, KIND_KEYBOARD,      KIND_FUNC_SELECT,   KIND_RECIPE_SELECT,
                                          KIND_MESSAGE_BOARD, KIND_SCHEDULER, KIND_ROTARY,    KIND_ROTARY_ALT,
                                          KIND_DATA_DISPLAY_ALT};

// The family whose item is stored under the kind; null for a kind no create command makes.
inline const Family *familyOfKind(int kind)
{
    for (const Family &family : kFamilies)
        if (family.kind == kind)
            return &family;
    return nullptr;
}

#endif
