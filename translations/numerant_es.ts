<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BatchTexts</name>
    <message>
        <source>No file got its new name.</source>
        <extracomment>The end of a rename that stopped before its first file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names. Ctrl+Z gives them their old names back.</source>
        <extracomment>The end of a rename that stopped after %n files; Ctrl+Z is the undo key.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left, &quot;LTR&quot; otherwise (not shown).</extracomment>
        <translation>LTR</translation>
    </message>
</context>
</TS>
