; The installer of Ziffernreigen for Windows, for all users of the machine: it puts the shipped
; folder into the programs' folder, adds an entry to the Start menu and one to the list of
; installed programs, and leaves an uninstaller that takes away exactly what it put there.
; Built by tools/windows-package, which defines:
;   VERSION     the program's version, "1.0.0"
;   BITS        64 or 32
;   STAGE       the shipped folder
;   ICON        the program's icon file, which the installer shows too
;   FILES       a script of its own that installs the shipped files, one File line each
;   REMOVALS    a script that removes them and their folders, one Delete or RMDir line each
;   OUTFILE     the installer to write
; /S installs and uninstalls silently; /D=folder picks another folder for the program.

Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel admin
!include "MUI2.nsh"
!include "x64.nsh"

!define NAME "Ziffernreigen"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"

Name "${NAME}"
OutFile "${OUTFILE}"
!if ${BITS} == 64
InstallDir "$PROGRAMFILES64\${NAME}"
!else
InstallDir "$PROGRAMFILES\${NAME}"
!endif
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1031 "FileDescription" "${NAME} – Installation"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "Copyright (c) 2026 The Ziffernreigen developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\licenses\Ziffernreigen.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

; The 64-bit program's entry belongs in the 64-bit view of the registry, where Windows looks
; for the installed programs; the installer itself is a 32-bit program.
!macro UseProgramsView
!if ${BITS} == 64
    SetRegView 64
!endif
    SetShellVarContext all
!macroend

Function .onInit
!if ${BITS} == 64
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "${NAME} für 64-Bit-Windows läuft nur auf einem 64-Bit-Windows." /SD IDOK
        Abort
    ${EndIf}
!endif
    !insertmacro UseProgramsView
FunctionEnd

Function un.onInit
    !insertmacro UseProgramsView
FunctionEnd

Section
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\ziffernreigen.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Ziffernreigen developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ziffernreigen.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes, file by file, and a folder only once it is empty:
; a folder the user picked may hold files of their own.
Section "Uninstall"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    !include "${REMOVALS}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
