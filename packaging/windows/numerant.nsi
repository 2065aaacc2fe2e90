; The Windows installer of Numerant, for one user: no administrator rights are asked for, and
; everything it writes lies in that user's profile and registry hive.
;
;   makensis -DVERSION=<a.b.c.d> -DEXE=<numerant.exe> -DICON=<numerant.ico> -DOUTFILE=<setup.exe>
;            numerant.nsi
;
; It installs numerant.exe, a Start menu shortcut, and the entry "Number files with Numerant" in
; the context menu of folders in Explorer, which opens the window on that folder; the
; uninstaller removes all of them. The journals of the renames (%LOCALAPPDATA%\Numerant) are the
; user's own, and stay, so that a rename made before can still be undone after a reinstall.

; A running Numerant holds numerant.exe, which then can be neither replaced nor removed: both the
; installer and the uninstaller close it first, through its window, as its close box would; a user
; is asked to close it where it does not close (a rename running, a box open, the command line).
; In silent mode (/S) nobody is asked: what cannot be replaced or removed ends the run with exit
; code 2 and leaves what was installed as it was. (The uninstaller runs from a copy of itself in
; the temporary folder, whose exit code only `uninstall.exe /S _?=<folder>` waits for.)

!include LogicLib.nsh
!include WinMessages.nsh

; 64-bit, as the program: it runs wherever the program can.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define NAME "Numerant"
!define PUBLISHER "Varnholme Software"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Numerant"
!define MENU_KEY "Software\Classes\Directory\shell\Numerant"
; Where the program keeps its version mark, and its maker's key above it.
!define PROGRAM_KEY "Software\Varnholme Software\Numerant"
!define MAKER_KEY "Software\Varnholme Software"
; The main window's title; how long it is given to close, in tenths of a second.
!define WINDOW_TITLE "Numerant"
!define CLOSE_WAIT 100

Name "${NAME}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\Numerant"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=2057 "ProductName" "${NAME}"
VIAddVersionKey /LANG=2057 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=2057 "FileDescription" "${NAME} installer"
VIAddVersionKey /LANG=2057 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2057 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"

!include MUI2.nsh
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!include "${__FILEDIR__}/languages.nsh"

; Closes every window titled Numerant, as its close box would, and waits for it to go; asks the
; user to close what stays, or, in silent mode, fails with exit code 2. prefix: "" or "un.".
!macro CLOSE_RUNNING prefix
Function ${prefix}CloseRunningNumerant
    Push $0
    Push $1
    retry:
    StrCpy $1 0
    ${Do}
        FindWindow $0 "" "${WINDOW_TITLE}"
        ${If} $0 == 0
            Pop $1
            Pop $0
            Return
        ${EndIf}
        ${If} $1 == 0
            SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=2000
        ${EndIf}
        Sleep 100
        IntOp $1 $1 + 1
    ${LoopUntil} $1 >= ${CLOSE_WAIT}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Numerant is running and did not close. Close \
        it, then choose Retry." /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING ""
!insertmacro CLOSE_RUNNING "un."

; Stops the run where a file could not be written or removed; in silent mode with exit code 2.
!macro FAIL_ON_ERRORS what
    ${If} ${Errors}
        DetailPrint "${what}"
        MessageBox MB_OK|MB_ICONSTOP "${what} Close Numerant and try again." /SD IDOK
        SetErrorLevel 2
        Abort
    ${EndIf}
!macroend

Function .onInit
    Call CloseRunningNumerant
FunctionEnd

Function un.onInit
    Call un.CloseRunningNumerant
FunctionEnd

Section "Numerant"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    ClearErrors
    SetOverwrite on
    File /nonfatal "/oname=numerant.exe" "${EXE}"
    !insertmacro FAIL_ON_ERRORS "$INSTDIR\numerant.exe could not be replaced."
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\Numerant.lnk" "$INSTDIR\numerant.exe"

    ; Explorer passes the folder as %1 (%V would be the folder for its background).
    WriteRegStr HKCU "${MENU_KEY}" "" "$(MenuEntry)"
    WriteRegStr HKCU "${MENU_KEY}" "Icon" "$INSTDIR\numerant.exe,0"
    WriteRegStr HKCU "${MENU_KEY}\command" "" '"$INSTDIR\numerant.exe" "%1"'

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\numerant.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The program first: where it cannot be removed, the rest stays, so that it can still be
; uninstalled once it can.
Section "Uninstall"
    SetShellVarContext current
    ClearErrors
    Delete "$INSTDIR\numerant.exe"
    !insertmacro FAIL_ON_ERRORS "$INSTDIR\numerant.exe could not be removed."
    Delete "$SMPROGRAMS\Numerant.lnk"
    DeleteRegKey HKCU "${MENU_KEY}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "${PROGRAM_KEY}"
    DeleteRegKey /ifempty HKCU "${MAKER_KEY}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd
