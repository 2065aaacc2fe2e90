<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>BatchRename</name>
    <message>
        <source>Error: No directory chosen. Choose the directory first with the [Directory:] button.</source>
        <extracomment>[Directory:] is the caption of the button that chooses the directory.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: New names beginning with this prefix would be hidden files, which the list cannot show. Choose a prefix that does not make hidden files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: This folder still holds files of the last renumbering under temporary names. Undo the last rename (Ctrl+Z) first: it gives them their old names back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was renamed: every file of the batch has its old name again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last rename (Ctrl+Z) to give them their old names back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: A prefix with &quot;/&quot; would move the files out of this directory. Choose a prefix without &quot;/&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting from %1 in steps of %2, the number of &quot;%3&quot; would be %4, outside the range from -2147483648 to 2147483647</source>
        <extracomment>%1: the first number; %2: the step; %3: a file name; %4: the number it would get.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the new name of &quot;%2&quot; too</source>
        <extracomment>Why a new name cannot be made; %1: the new name; %2: another file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: The new name of &quot;%1&quot; cannot be made: %2. Change the settings so that every file gets a name of its own that this folder can hold.</source>
        <extracomment>%1: a file name; %2: why its new name cannot be made, such as &quot;COM1 is a device name on Windows&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The caption of the note at the end of a rename.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: More files than digit places for new name. Increase digit places, or click the [Auto] button.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConsoleHost</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A number on the command line that is refused; %1: its option, such as --start; %2: why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineHost</name>
    <message>
        <source>Error</source>
        <extracomment>The caption of a warning box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>A system error without a message of its own; %1 is its code.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtensionFilter</name>
    <message>
        <source>Rename all files</source>
        <extracomment>The caption of the button that chooses the extensions.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename if the file has one of these extensions: %1</source>
        <extracomment>The caption of the button that chooses the extensions; %1: the extensions, such as &quot;JPG txt&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to choose affected extensions</source>
        <extracomment>The caption of the button that chooses the extensions.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameChecks</name>
    <message>
        <source>&quot;%1&quot; holds the control character %2, which names on Windows and on FAT, exFAT and NTFS disks cannot hold</source>
        <extracomment>%1: a file name; %2: the code of a character, such as U+0009.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which names on Windows and on FAT, exFAT and NTFS disks cannot hold</source>
        <extracomment>%1: a file name; %2: a mark in it, such as ?.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a device name on Windows</source>
        <extracomment>%1: a part of a file name, such as COM1.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a dot, which Windows takes off a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a space, which Windows takes off a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;/&quot;, which separates directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; would be a hidden file, which the list cannot show</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n bytes, more than the %2 that a name can have here</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n UTF-16 units, more than the %2 that a name can have on Windows and on FAT, exFAT and NTFS disks</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameFormat</name>
    <message>
        <source>The name format has a brace at character %1 that is not closed</source>
        <extracomment>%1: where the brace is, counted in characters from 1.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name format has an unknown field {%1} at character %2</source>
        <extracomment>%1: the field&apos;s name as the user wrote it; %2: where it is, counted in characters from 1.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NamingRules</name>
    <message>
        <source>Format string too long</source>
        <extracomment>A number of more than 224 digit places was asked for.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1: what the user typed in place of a whole number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1: what the user typed in place of a number.</extracomment>
        <translation type="unfinished"></translation>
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
<context>
    <name>UndoRename</name>
    <message>
        <source>There is no rename to undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is no longer the one that was renamed: nothing was restored.</source>
        <extracomment>%1: the folder&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not get their old names back and were left as they are:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is no longer the file that was renamed</source>
        <extracomment>Why a file did not get its old name back.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; it is left under this temporary name</source>
        <extracomment>Follows why a file did not get its old name back; the name shown is the temporary one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; it is under neither name now and may be left under this temporary name</source>
        <extracomment>Follows why a file did not get its old name back; the name shown is the temporary one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files would not get their old names back and would be left as they are:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; it would be left under this temporary name</source>
        <extracomment>Follows why a file would not get its old name back; the name shown is the temporary one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal could not be marked as undone: another undo would look at these files again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1: an error&apos;s message; %2: the system&apos;s description of it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <extracomment>Ends a list of files that is cut short.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The journal of the last rename cannot be read: nothing was undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (was %2): %3</source>
        <extracomment>A line for a file that did not get its old name back: %1: its name now; %2: its old name; %3: why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file would get its old name back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files would get their old names back.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No file got its old name back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files got their old names back.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <extracomment>The caption of the undo&apos;s boxes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
