#pragma once
// The dialog manager: dialogs built from the templates of the resource
// scripts, with the controls placed in dialog units of the dialog's font,
// keyboard navigation (Tab between WS_TABSTOP controls, arrows within a
// WS_GROUP, Enter for the default button, Escape for Cancel), and modal
// dialogs that disable their owner and run a nested message loop.

#include <cstdint>

#include "platform/resources/resource_data.h"
#include "platform/win/messages.h"
#include "platform/win/types.h"

using INT_PTR = std::intptr_t;
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

// Dialog styles.
constexpr DWORD DS_ABSALIGN = 0x0001;
constexpr DWORD DS_SYSMODAL = 0x0002;
constexpr DWORD DS_3DLOOK = 0x0004;
constexpr DWORD DS_LOCALEDIT = 0x0020;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_NOIDLEMSG = 0x0100;
constexpr DWORD DS_CONTROL = 0x0400;
constexpr DWORD DS_CENTER = 0x0800;

// The class of every dialog window.
inline const char* const kDialogClassName = "#32770";

// Window data of dialogs (GetWindowLong), after the class's own.
constexpr int DWL_MSGRESULT = 0;
constexpr int DWL_DLGPROC = 8;
constexpr int DWL_USER = 16;
constexpr int DWLP_MSGRESULT = DWL_MSGRESULT;
constexpr int DWLP_DLGPROC = DWL_DLGPROC;
constexpr int DWLP_USER = DWL_USER;

// WM_GETDLGCODE answers: which keys a control wants for itself.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr WORD DC_HASDEFID = 0x534B;

// Creates a modeless dialog from the template of that name (or number). The
// dialog procedure gets WM_INITDIALOG with init; its TRUE result gives the
// focus to the first tab stop. An unknown template is reported in a message
// box and the result is null.
HWND CreateDialogParam(HINSTANCE module, const char* templateName, HWND owner, DLGPROC proc,
                       LPARAM init);
HWND CreateDialog(HINSTANCE module, const char* templateName, HWND owner, DLGPROC proc);

// Runs the dialog modally: the owner is disabled until EndDialog, and the
// result is EndDialog's; -1 when the template is unknown.
INT_PTR DialogBoxParam(HINSTANCE module, const char* templateName, HWND owner, DLGPROC proc,
                       LPARAM init);
INT_PTR DialogBox(HINSTANCE module, const char* templateName, HWND owner, DLGPROC proc);
// The same from a template made by the program itself.
INT_PTR DialogBoxIndirectParam(HINSTANCE module, const DialogTemplate* dialogTemplate, HWND owner,
                               DLGPROC proc, LPARAM init);

// Ends a modal dialog with that result (the loop ends and the window is
// destroyed); a modeless dialog is only hidden, as usual.
BOOL EndDialog(HWND dialog, INT_PTR result);

// The default procedure of dialog windows: calls the dialog procedure first.
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Keyboard navigation for a dialog: true when the message was the dialog's
// (Tab, arrows, Enter, Escape, mnemonics) and has been handled.
BOOL IsDialogMessage(HWND dialog, MSG* msg);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// Dialog units of a dialog into pixels, by the base units of its font.
BOOL MapDialogRect(HWND dialog, RECT* rect);
LONG GetDialogBaseUnits();

BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);

// The template name a dialog was made from ("ABOUTDLG" or "#300"), so
// tests can answer it by name; empty for other windows.
const char* GetDialogTemplateName(HWND dialog);
