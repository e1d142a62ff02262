// Resource ids of the desktop program.
#pragma once

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_MAIN 102
#define IDR_MAINFRAME 128
#define IDB_LOGO 129
#define IDD_README 130
#define IDC_GENERATE 1001
#define IDC_NAME_OUTPUT 1002
#define IDC_LOGO 1003
#define IDC_LOAD 1013
#define IDC_README 1014
#define IDC_README_TEXT 1015
#define IDC_MAX_LENGTH 1016
#define IDC_FILE_LABEL 1019

// The about item of the main window's system menu.
#define IDM_ABOUTBOX 0x0010
