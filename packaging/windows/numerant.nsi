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

; 64-bit, as the program: it runs wherever the program can.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define NAME "Numerant"
!define PUBLISHER "Varnholme Software"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Numerant"
!define MENU_KEY "Software\Classes\Directory\shell\Numerant"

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

Section "Numerant"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "/oname=numerant.exe" "${EXE}"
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

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Numerant.lnk"
    DeleteRegKey HKCU "${MENU_KEY}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    Delete "$INSTDIR\numerant.exe"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd
