#pragma once
// Command ids of the editor frame: its menu "EditorMenu", its accelerators,
// the buttons of its palettes and the recent-file items. Macros, so that the
// resource scripts read the same names as the code. A command's status text
// is the string resource with its id, a palette button's tool tip the string
// resource with its id + CM_TIP_OFFSET.

// File.
#define CM_NEW_SYSTEM 10045
#define CM_OPEN_SYSTEM 10050
#define CM_SAVE_SYSTEM 10065
#define CM_SAVE_SYSTEM_AS 10060
#define CM_PRINT 10055
#define CM_EXIT 24310
// Recent files: id CM_RECENT_FILE_FIRST + n opens the (n + 1)-th most recent.
#define CM_RECENT_FILE_FIRST 18000
#define CM_RECENT_FILE_LAST 18004

// Edit.
#define CM_UNDO 10035
#define CM_REDO 10025
#define CM_SELECT 10030
#define CM_DELETE 10020
#define CM_CUT 13036
#define CM_COPY 13047
#define CM_PASTE 13056

// Alignment.
#define CM_ALIGNMENT 10005
#define CM_DECENTER 10015
#define CM_TILT 10010

// Resource.
#define CM_NEW_SINGLE_SURFACE 10120
#define CM_NEW_ELEMENT 10115
#define CM_INSERT_CONFIGURATION 106
#define CM_ADD_CONFIGURATION 107
#define CM_DELETE_CONFIGURATION 108
#define CM_COMPONENT_LIBRARY 13151
#define CM_EDIT_AS_TABLE 10105
#define CM_EDMUND_CATALOG 101

// Tools.
#define CM_BEST_INSTALLATION 10140
#define CM_TURN_SYSTEM 10142
#define CM_SPOT_DIAGRAM 10135
#define CM_ABERRATIONS 10155
#define CM_PSF_MTF 10130
#define CM_IMAGE_SYNTHESIS 10145
#define CM_BEAM_ANIMATION 10017
#define CM_LENS_ANIMATION 11002
#define CM_EDIT_ANIMATION 10018
#define CM_THERMO 10172
#define CM_NARCISSUS 10143

// Report.
#define CM_VIEW_REPORT 12501
#define CM_SAVE_CURRENT_STEP 12201
#define CM_SAVE_EACH_STEP 12202
#define CM_CANCEL_SAVING 12500

// View.
#define CM_REFRESH 10180
#define CM_BASE_CONFIGURATION 10102
#define CM_NEXT_CONFIGURATION 10103
#define CM_PREVIOUS_CONFIGURATION 10104
#define CM_SELECT_ZOOM 10185
#define CM_ZOOM_OUT 10190
#define CM_ACTUAL_SIZE 10160
#define CM_GENERAL_PARAMETERS 10170
#define CM_PROPERTIES_OF_SELECTED 10177
#define CM_CARDINAL_PLANES 10165
#define CM_REAL_BEAMS 10175
#define CM_3D_IMAGE 10150
#define CM_TOOLS_PALETTE 10095
#define CM_ZOOM_PALETTE 10085
#define CM_CONFIGURATIONS_PALETTE 10086
#define CM_SETTINGS 10100

// Help.
#define CM_HELP_CONTENTS 10075
#define CM_ABOUT 10070
#define CM_HELP_EXAMPLES 10076

// Commands without a menu item.
#define CM_PROPERTIES 10090
#define CM_ANIMATION_PAUSE 10016
#define CM_SCALE_SYSTEM 13888
#define CM_NOTHING 13152
// Posted by the frame to itself: deletes the analysis windows that closed
// by themselves, once the message that closed them is done.
#define CM_DELETE_CLOSED_WINDOWS 13890
// The editing view's own command, served by the view alone.
#define CM_VIEW_OWN 10176

// Bitmaps of the Configurations palette's Next and Previous buttons.
#define IDB_NEXT_CONFIGURATION 10200
#define IDB_PREVIOUS_CONFIGURATION 10210

// A palette button's tool tip is the string at its command id + this.
#define CM_TIP_OFFSET 500
