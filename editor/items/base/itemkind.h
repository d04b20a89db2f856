#ifndef ITEMKIND_H
#define ITEMKIND_H

// Kind numbers of the composite items (getItemKind). They also number the help topics of the
// item dialogs and the control types of the panel. A group writes a child group under its kind.
enum ItemKind {
    KIND_SWITCH = 10,
    KIND_CHART = 11,
    KIND_NUMERIC = 12,
    KIND_DATA_GROUP = 14,
    KIND_PICTURE = 15,
    KIND_ASCII = 16,
    KIND_DATETIME = 17,
    KIND_ALARM = 18,
    KIND_ALARM_BAR = 19,
    KIND_HIS_ALARM = 20,
    KIND_FLOW_BLOCK = 21,
    KIND_ANIMATION = 22,
    KIND_KEYBOARD = 23,
    KIND_FUNC_SELECT = 27,
    KIND_STATIC_TEXT = 28,
    KIND_RECIPE_SELECT = 29,
    KIND_SCALE = 31,
    KIND_HIS_DATA = 32,
    // Older codes of the rotary button and of the data display: read, never written.
    KIND_ROTARY_ALT = 33,
    KIND_GIF = 34,
    KIND_MESSAGE = 35,
    KIND_TABLE = 36,
    KIND_MESSAGE_BOARD = 37,
    KIND_MULTI_BUTTON = 38,
    KIND_DROPDOWN = 39,
    KIND_XY_TREND = 40,
    KIND_SCHEDULER = 41,
    KIND_DATA_DISPLAY_ALT = 43,
    KIND_ROTARY = 44,
    KIND_HIS_TREND = 47,
    KIND_MOVE_TRACK = 50,
    KIND_QR_CODE = 52,
    KIND_GROUP = 100,
    KIND_TREND = 113
};

#endif
