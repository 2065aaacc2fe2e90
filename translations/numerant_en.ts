<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BatchTexts</name>
    <message numerus="yes">
        <source>%n files got their new names. Ctrl+Z gives them their old names back.</source>
        <extracomment>The end of a rename that stopped after %n files; Ctrl+Z is the undo key.</extracomment>
        <translation>
            <numerusform>%n file got its new name. Ctrl+Z gives it its old name back.</numerusform>
            <numerusform>%n files got their new names. Ctrl+Z gives them their old names back.</numerusform>
        </translation>
    </message>
</context>
</TS>
