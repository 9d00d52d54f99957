#pragma once

// Command and resource numbers.
enum CommandId : int {
    ID_SYSTEM_TYPE1 = 32774,
    ID_SYSTEM_TYPE2 = 32775,
    ID_SYSTEM_TYPE3 = 32776,
    ID_SYSTEM_TYPE4 = 32789,
    ID_SYSTEM_TYPE5 = 32794,

    ID_STEP_001 = 32781,
    ID_STEP_005 = 32782,
    ID_STEP_01 = 32783,

    ID_TOTAL_TIME_BUTTON = 32814,
    ID_TOTAL_TIME_5 = 32827,
    ID_TOTAL_TIME_10 = 32828,
    ID_TOTAL_TIME_15 = 32841,
    ID_TOTAL_TIME_20 = 32842,
    ID_TOTAL_TIME_50 = 32833,
    ID_TOTAL_TIME_75 = 32834,
    ID_TOTAL_TIME_100 = 32835,
    ID_TOTAL_TIME_150 = 32844,
    ID_TOTAL_TIME_200 = 32838,
    ID_TOTAL_TIME_400 = 32839,
    ID_TOTAL_TIME_OTHER = 32843,

    ID_DIAGRAM_AMPLITUDE = 32896,
    ID_DIAGRAM_PHASE = 32894,
    ID_DIAGRAM_NYQUIST = 32895,

    ID_MODEL_START = 32890,
    ID_MODEL_STOP = 32889,
    ID_MODEL_PAUSE = 32897,
    ID_FRAME_BACK = 32898,
    ID_FRAME_FORWARD = 32899,

    ID_SPEED_BUTTON = 32900,
    ID_SPEED_QUARTER = 32901,
    ID_SPEED_HALF = 32902,
    ID_SPEED_TIMES1 = 32903,
    ID_SPEED_TIMES2 = 32904,
    ID_SPEED_TIMES4 = 32905,
    ID_SPEED_REAL_TIME = 32906,

    ID_STYLE_STUDIO2005 = 32859,
    ID_STYLE_OFFICE2003 = 32860,
    ID_STYLE_OFFICEXP = 32864,
    ID_STYLE_OFFICE2000 = 32863,

    ID_VIEW_MENUBAR = 32866,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STYLEBAR = 4,
    ID_VIEW_STATUS_BAR = 59393,
    ID_VIEW_TIMEBAR = 32907,
    ID_VIEW_RESULTS = 32908,

    ID_SWEEP_TAKE = 32909,
    ID_PIN_RUN = 32910,
    ID_PINS_CLEAR = 32911,
    ID_DRIVE_FORCE = 32912,

    ID_APP_EXIT = 57665,
    ID_HELP_CONTENTS = 57670,
    ID_APP_ABOUT = 57664,
};

// Menus, toolbars, dialogs and their controls.
enum ResourceId : int {
    IDR_MAINFRAME = 128,       // main menu, main toolbar, program icon
    IDR_STYLEBAR = 4,          // style toolbar
    IDR_TOTAL_TIME_MENU = 144, // drop-down menu of the total-time button
    IDR_SPEED_MENU = 146,      // drop-down menu of the speed button
    IDR_TIMEBAR = 147,         // the time scrubber's bar
    IDR_RESULTS = 148,         // the results panel's dock
    IDD_ABOUTBOX = 100,
    IDD_TIME_SEL = 145,
    IDC_TIME_SLIDER = 1025,
    IDC_TIME_VALUE = 1026,
    IDW_SPLITTER = 59648,      // the pane layout
};

// Status bar indicators.
enum IndicatorId : int {
    ID_INDICATOR_CAPS = 59137,
    ID_INDICATOR_NUM = 59138,
    ID_INDICATOR_SCRL = 59139,
};
