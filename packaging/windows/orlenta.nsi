; The Windows installer: per user, without administrator rights, into a
; folder the user can write, so that the settings file beside the program
; keeps working. makensis is given VERSION, PROGRAM, HELP_PAGE,
; ENGLISH_HELP_PAGE, LICENSE and OUTFILE by the build.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma
ManifestDPIAware true

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orlenta"

Name "Orlenta"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Orlenta"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "Orlenta"
VIAddVersionKey /LANG=1041 "FileDescription" "Orlenta セットアップ"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=1033 "ProductName" "Orlenta"
VIAddVersionKey /LANG=1033 "FileDescription" "Orlenta Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COPYRIGHT}"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\orlenta.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The user's display language picks the pages: Japanese, or else the first,
; English.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=orlenta.exe" "${PROGRAM}"
  File "/oname=orlenta.html" "${HELP_PAGE}"
  File "/oname=orlenta.en.html" "${ENGLISH_HELP_PAGE}"
  File "/oname=LICENSE.txt" "${LICENSE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Orlenta.lnk" "$INSTDIR\orlenta.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Orlenta"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Orlenta team"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orlenta.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; What the installer put there goes; orlenta.ini, the user's settings, stays,
; and with it the folder.
Section "Uninstall"
  SetShellVarContext current
  Delete "$INSTDIR\orlenta.exe"
  Delete "$INSTDIR\orlenta.html"
  Delete "$INSTDIR\orlenta.en.html"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Orlenta.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
