<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BatchRename</name>
    <message numerus="yes">
        <source>%n files got their new names.</source>
        <translation>
            <numerusform>%n file got its new name.</numerusform>
            <numerusform>%n files got their new names.</numerusform>
        </translation>
    </message>
</context>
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
<context>
    <name>ConsoleHost</name>
    <message numerus="yes">
        <source>stopped: %n files renamed</source>
        <translation>
            <numerusform>stopped: %n file renamed</numerusform>
            <numerusform>stopped: %n files renamed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files renamed; &apos;numerant undo&apos; gives back the old names</source>
        <translation>
            <numerusform>stopped: %n file renamed; &apos;numerant undo&apos; gives back the old names</numerusform>
            <numerusform>stopped: %n files renamed; &apos;numerant undo&apos; gives back the old names</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n have %1</source>
        <extracomment>How many files have one spelling of an extension (%1: the spelling, as JPG), in a list of such counts.</extracomment>
        <translation>
            <numerusform>%n has %1</numerusform>
            <numerusform>%n have %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files got their old names back</source>
        <translation>
            <numerusform>stopped: %n file got its old name back</numerusform>
            <numerusform>stopped: %n files got their old names back</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameChecks</name>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n bytes, more than the %2 that a name can have here</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; has %n byte, more than the %2 that a name can have here</numerusform>
            <numerusform>&quot;%1&quot; has %n bytes, more than the %2 that a name can have here</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n UTF-16 units, more than the %2 that a name can have on Windows and on FAT, exFAT and NTFS disks</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; has %n UTF-16 unit, more than the %2 that a name can have on Windows and on FAT, exFAT and NTFS disks</numerusform>
            <numerusform>&quot;%1&quot; has %n UTF-16 units, more than the %2 that a name can have on Windows and on FAT, exFAT and NTFS disks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <source>%1 already exists in this folder: the rename would stop here, after moving %n files.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>
            <numerusform>%1 already exists in this folder: the rename would stop here, after moving %n file.</numerusform>
            <numerusform>%1 already exists in this folder: the rename would stop here, after moving %n files.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoRename</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <extracomment>Ends a list of files that is cut short.</extracomment>
        <translation>
            <numerusform>... and %n more.</numerusform>
            <numerusform>... and %n more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files would get their old names back.</source>
        <translation>
            <numerusform>%n file would get its old name back.</numerusform>
            <numerusform>%n files would get their old names back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files got their old names back.</source>
        <translation>
            <numerusform>%n file got its old name back.</numerusform>
            <numerusform>%n files got their old names back.</numerusform>
        </translation>
    </message>
</context>
</TS>
