; The installer's languages: NSIS's own translations of its pages (Modern UI), chosen by the
; user's language where it is one of these, else English (the first); and the installer's own
; texts in each. Saved with a byte order mark, which tells makensis that it is UTF-8.

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Arabic"

; The entry in the context menu of folders in Explorer.
LangString MenuEntry ${LANG_ENGLISH} "Number files with Numerant"
LangString MenuEntry ${LANG_GERMAN} "Dateien mit Numerant nummerieren"
LangString MenuEntry ${LANG_FRENCH} "Numéroter les fichiers avec Numerant"
LangString MenuEntry ${LANG_SPANISH} "Numerar los archivos con Numerant"
LangString MenuEntry ${LANG_ITALIAN} "Numera i file con Numerant"
LangString MenuEntry ${LANG_PORTUGUESEBR} "Numerar os arquivos com o Numerant"
LangString MenuEntry ${LANG_DUTCH} "Bestanden nummeren met Numerant"
LangString MenuEntry ${LANG_POLISH} "Ponumeruj pliki za pomocą programu Numerant"
LangString MenuEntry ${LANG_RUSSIAN} "Пронумеровать файлы с помощью Numerant"
LangString MenuEntry ${LANG_JAPANESE} "Numerant でファイルに連番を付ける"
LangString MenuEntry ${LANG_SIMPCHINESE} "用 Numerant 为文件编号"
LangString MenuEntry ${LANG_ARABIC} "رقّم الملفات باستخدام Numerant"
