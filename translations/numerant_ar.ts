<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>BatchOptions</name>
    <message>
        <source>Number a photo&apos;s files together</source>
        <extracomment>A check entry of the input list&apos;s context menu: a photo&apos;s files share one number.</extracomment>
        <translation>ترقيم ملفات الصورة معًا</translation>
    </message>
    <message>
        <source>Renumber among themselves</source>
        <extracomment>A check entry of the input list&apos;s context menu: the files are numbered again among themselves.</extracomment>
        <translation>إعادة الترقيم فيما بينها</translation>
    </message>
</context>
<context>
    <name>BatchRename</name>
    <message>
        <source>Error: No directory chosen. Choose the directory first with the [Directory:] button.</source>
        <extracomment>[Directory:] is the caption of the button that chooses the directory.</extracomment>
        <translation>خطأ: لم يُختر أي مجلد. اختر المجلد أولًا بالزر [المجلد:].</translation>
    </message>
    <message>
        <source>Error: New names beginning with this prefix would be hidden files, which the list cannot show. Choose a prefix that does not make hidden files.</source>
        <translation>خطأ: الأسماء الجديدة التي تبدأ بهذه البادئة ستكون ملفات مخفية لا يمكن للقائمة عرضها. اختر بادئة لا تنتج ملفات مخفية.</translation>
    </message>
    <message>
        <source>Error: This folder still holds files of the last renumbering under temporary names. Undo the last rename (Ctrl+Z) first: it gives them their old names back.</source>
        <translation>خطأ: لا يزال هذا المجلد يحتوي على ملفات من آخر إعادة ترقيم بأسماء مؤقتة. تراجع عن آخر إعادة تسمية (Ctrl+Z) أولًا: فالتراجع يعيد إليها أسماءها القديمة.</translation>
    </message>
    <message>
        <source>Nothing was renamed: every file of the batch has its old name again.</source>
        <translation>لم تُعَد تسمية أي شيء: استعاد كل ملف في الدفعة اسمه القديم.</translation>
    </message>
    <message>
        <source>Undo the last rename (Ctrl+Z) to give them their old names back.</source>
        <translation>تراجع عن آخر إعادة تسمية (Ctrl+Z) لتعيد إليها أسماءها القديمة.</translation>
    </message>
    <message>
        <source>Error: A prefix with &quot;/&quot; would move the files out of this directory. Choose a prefix without &quot;/&quot;.</source>
        <translation>خطأ: البادئة التي تحتوي على &quot;/&quot; ستنقل الملفات خارج هذا المجلد. اختر بادئة دون &quot;/&quot;.</translation>
    </message>
    <message>
        <source>Counting from %1 in steps of %2, the number of &quot;%3&quot; would be %4, outside the range from -2147483648 to 2147483647</source>
        <extracomment>%1: the first number; %2: the step; %3: a file name; %4: the number it would get.</extracomment>
        <translation>بالعدّ من %1 بخطوة قدرها %2، سيكون رقم &quot;%3&quot; هو %4، خارج النطاق من -2147483648 إلى 2147483647</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the new name of &quot;%2&quot; too</source>
        <extracomment>Why a new name cannot be made; %1: the new name; %2: another file.</extracomment>
        <translation>&quot;%1&quot; هو أيضًا الاسم الجديد لـ &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Error: The new name of &quot;%1&quot; cannot be made: %2. Change the settings so that every file gets a name of its own that this folder can hold.</source>
        <extracomment>%1: a file name; %2: why its new name cannot be made, such as &quot;COM1 is a device name on Windows&quot;.</extracomment>
        <translation>خطأ: يتعذر تكوين الاسم الجديد لـ &quot;%1&quot;: %2. غيّر الإعدادات بحيث يحصل كل ملف على اسم خاص به يمكن لهذا المجلد أن يحمله.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names.</source>
        <translation>
            <numerusform>أُعيدت تسمية %n ملف.</numerusform>
            <numerusform>أُعيدت تسمية %n ملف.</numerusform>
            <numerusform>أُعيدت تسمية %n ملف.</numerusform>
            <numerusform>أُعيدت تسمية %n ملفات.</numerusform>
            <numerusform>أُعيدت تسمية %n ملفًا.</numerusform>
            <numerusform>أُعيدت تسمية %n ملف.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The caption of the note at the end of a rename.</extracomment>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>Error: More files than digit places for new name. Increase digit places, or click the [Auto] button.</source>
        <translation>خطأ: عدد الملفات أكبر مما تتسع له خانات الاسم الجديد. زد عدد الخانات، أو انقر الزر [تلقائي].</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>No file got its new name.</source>
        <extracomment>The end of a rename that stopped before its first file.</extracomment>
        <translation>لم يحصل أي ملف على اسم جديد.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names. Ctrl+Z gives them their old names back.</source>
        <extracomment>The end of a rename that stopped after %n files; Ctrl+Z is the undo key.</extracomment>
        <translation>
            <numerusform>أُعيدت تسمية %n ملف. يعيد Ctrl+Z إليها أسماءها القديمة.</numerusform>
            <numerusform>أُعيدت تسمية %n ملف. يعيد Ctrl+Z إليه اسمه القديم.</numerusform>
            <numerusform>أُعيدت تسمية %n ملف. يعيد Ctrl+Z إليها أسماءها القديمة.</numerusform>
            <numerusform>أُعيدت تسمية %n ملفات. يعيد Ctrl+Z إليها أسماءها القديمة.</numerusform>
            <numerusform>أُعيدت تسمية %n ملفًا. يعيد Ctrl+Z إليها أسماءها القديمة.</numerusform>
            <numerusform>أُعيدت تسمية %n ملف. يعيد Ctrl+Z إليها أسماءها القديمة.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>عرض هذه المساعدة والخروج.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>عرض الإصدار والخروج.</translation>
    </message>
    <message>
        <source>The first part of every new name, {prefix} in a format (required where the format has it).</source>
        <translation>الجزء الأول من كل اسم جديد، وهو {prefix} في التنسيق (مطلوب حيث يحتويه التنسيق).</translation>
    </message>
    <message>
        <source>The first number (default 0).</source>
        <translation>الرقم الأول (الافتراضي 0).</translation>
    </message>
    <message>
        <source>The digit places (default 1).</source>
        <translation>عدد الخانات (الافتراضي 1).</translation>
    </message>
    <message>
        <source>The new name before its extension, with fields in braces: {prefix} (the prefix), {n} (the number), {name} (the old name without its extension), {date} or {date:FORMAT} (the date taken, or the date modified of a file without one; FORMAT of yyyy, yy, MM, dd, HH, mm, ss and other text, yyyy-MM-dd by default); {{ and }} for braces. Default {prefix}{n}.</source>
        <extracomment>Keep the fields in braces, FORMAT and the date&apos;s letters (yyyy, MM...) as they are.</extracomment>
        <translation>الاسم الجديد قبل امتداده، مع حقول بين أقواس معقوفة: {prefix} (البادئة)، و {n} (الرقم)، و {name} (الاسم القديم دون امتداده)، و {date} أو {date:FORMAT} (تاريخ الالتقاط، أو تاريخ التعديل لملف ليس له تاريخ التقاط؛ ويتكون FORMAT من yyyy و yy و MM و dd و HH و mm و ss ونص آخر، والافتراضي yyyy-MM-dd)؛ و {{ و }} للأقواس المعقوفة. الافتراضي {prefix}{n}.</translation>
    </message>
    <message>
        <source>The step from one number to the next; negative counts down (default 1).</source>
        <translation>الخطوة من رقم إلى الذي يليه؛ والقيمة السالبة تعدّ تنازليًا (الافتراضي 1).</translation>
    </message>
    <message>
        <source>day: the number starts again at the first number on each new date, with {date} in the format.</source>
        <translation>day: يبدأ الترقيم من جديد من الرقم الأول عند كل تاريخ جديد، مع وجود {date} في التنسيق.</translation>
    </message>
    <message>
        <source>The digit places that the window&apos;s Auto button proposes for the prefix and the files.</source>
        <translation>عدد الخانات الذي يقترحه الزر &quot;تلقائي&quot; في النافذة للبادئة والملفات.</translation>
    </message>
    <message>
        <source>Only the files with one of these extensions, comma-separated, letter case exact (jpg, .jpg and *.jpg alike); may be given more than once.</source>
        <translation>الملفات التي لها أحد هذه الامتدادات فقط، مفصولة بفواصل، مع مطابقة حالة الأحرف تمامًا (jpg و .jpg و *.jpg سواء)؛ يمكن تحديده أكثر من مرة.</translation>
    </message>
    <message>
        <source>With --ext: every spelling of the extensions, letter case ignored (jpg takes JPG and Jpg too).</source>
        <translation>مع --ext: كل كتابة للامتدادات، مع تجاهل حالة الأحرف (يشمل jpg أيضًا JPG و Jpg).</translation>
    </message>
    <message>
        <source>Every file (the default).</source>
        <translation>كل ملف (الافتراضي).</translation>
    </message>
    <message>
        <source>Print each eligible file&apos;s name and its new name, separated by a tab, one file a line, and move nothing. A name holding a control character or a backslash is written with C escapes (\t, \n, \\).</source>
        <translation>طباعة اسم كل ملف مؤهل واسمه الجديد، يفصل بينهما حرف جدولة، ملف واحد في كل سطر، دون نقل أي شيء. يُكتب الاسم الذي يحتوي على حرف تحكم أو شرطة مائلة عكسية بتسلسلات الهروب في لغة C (\t، \n، \\).</translation>
    </message>
    <message>
        <source>With --dry-run: end each name with a NUL byte instead, and write it as it is, for scripts.</source>
        <translation>مع --dry-run: إنهاء كل اسم ببايت NUL بدلًا من ذلك، وكتابته كما هو، للسكربتات.</translation>
    </message>
    <message>
        <source>Number a photo&apos;s files together: names equal up to the last extension take one number, and a sidecar named after a whole name (IMG_1.CR2.xmp) keeps its double extension.</source>
        <translation>ترقيم ملفات الصورة الواحدة معًا: الأسماء المتطابقة حتى الامتداد الأخير تأخذ رقمًا واحدًا، والملف المرافق المسمى باسم كامل (IMG_1.CR2.xmp) يحتفظ بامتداده المزدوج.</translation>
    </message>
    <message>
        <source>Renumber among themselves: a new name held by another file of the batch is no obstacle; the files move through hidden temporary names first.</source>
        <translation>إعادة الترقيم فيما بينها: الاسم الجديد الذي يحمله ملف آخر من الدفعة ليس عائقًا؛ إذ تمر الملفات أولًا بأسماء مؤقتة مخفية.</translation>
    </message>
    <message>
        <source>Print what would be moved back, as the rename&apos;s dry run prints its names, and move nothing.</source>
        <translation>طباعة ما سيُعاد نقله، كما يطبع التشغيل التجريبي لإعادة التسمية أسماءه، دون نقل أي شيء.</translation>
    </message>
    <message>
        <source>The order in which the files are numbered: name (the listing&apos;s, the default), natural (numbers within names compared by their value: page2 before page10), taken (the date each photo or video was taken, from its metadata; a file without one by its date modified) or modified (each file&apos;s date modified). Equal dates keep the listing&apos;s order, reversed or not.</source>
        <extracomment>Keep name, natural, taken and modified: they are the words that --order takes.</extracomment>
        <translation>الترتيب الذي تُرقَّم به الملفات: name (ترتيب قائمة الملفات، وهو الافتراضي)، أو natural (تُقارَن الأرقام داخل الأسماء بقيمتها: page2 قبل page10)، أو taken (تاريخ التقاط كل صورة أو فيديو، من بياناته الوصفية؛ والملف الذي ليس له تاريخ التقاط يُرتَّب بتاريخ تعديله)، أو modified (تاريخ تعديل كل ملف). التواريخ المتساوية تحتفظ بترتيب قائمة الملفات، معكوسًا أو لا.</translation>
    </message>
    <message>
        <source>Number in the reverse of that order: the latest date first.</source>
        <translation>الترقيم بعكس ذلك الترتيب: أحدث تاريخ أولًا.</translation>
    </message>
    <message>
        <source>--null goes with --dry-run, whose names it separates.</source>
        <translation>يُستخدم --null مع --dry-run فقط، إذ يفصل بين أسمائه.</translation>
    </message>
    <message>
        <source>Too many arguments: &apos;%1&apos;.</source>
        <extracomment>%1: the first argument too many.</extracomment>
        <translation>وسائط كثيرة جدًا: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--digits and --auto exclude each other.</source>
        <translation>لا يجتمع --digits و --auto معًا.</translation>
    </message>
    <message>
        <source>--ext and --all exclude each other.</source>
        <translation>لا يجتمع --ext و --all معًا.</translation>
    </message>
    <message>
        <source>--ext-any-case goes with --ext, whose extensions it takes in any case.</source>
        <translation>يُستخدم --ext-any-case مع --ext فقط، إذ يأخذ امتداداته بأي حالة أحرف.</translation>
    </message>
    <message>
        <source>rename needs the directory whose files it renames.</source>
        <translation>يحتاج الأمر rename إلى المجلد الذي يعيد تسمية ملفاته.</translation>
    </message>
    <message>
        <source>rename needs the directory whose files it renames: &apos;&apos; names none.</source>
        <translation>يحتاج الأمر rename إلى المجلد الذي يعيد تسمية ملفاته: &apos;&apos; لا يسمي أي مجلد.</translation>
    </message>
    <message>
        <source>--restart takes day or never, not &apos;%1&apos;.</source>
        <extracomment>%1: the value given to --restart; day and never are the values it takes.</extracomment>
        <translation>يأخذ --restart القيمة day أو never، وليس &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--restart day needs {date} in the --format.</source>
        <translation>يحتاج --restart day إلى {date} في --format.</translation>
    </message>
    <message>
        <source>--ext: &apos;%1&apos; names no extension.</source>
        <extracomment>%1: one of the comma-separated items given to --ext.</extracomment>
        <translation>--ext: &apos;%1&apos; لا يسمي أي امتداد.</translation>
    </message>
    <message>
        <source>--ext needs at least one extension.</source>
        <translation>يحتاج --ext إلى امتداد واحد على الأقل.</translation>
    </message>
    <message>
        <source>--order takes name, natural, taken or modified, not &apos;%1&apos;.</source>
        <extracomment>%1: the value given to --order; name, natural, taken and modified are those it takes.</extracomment>
        <translation>يأخذ --order القيمة name أو natural أو taken أو modified، وليس &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>undo takes no arguments: &apos;%1&apos;.</source>
        <extracomment>%1: the first argument given.</extracomment>
        <translation>لا يأخذ الأمر undo أي وسائط: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Usage: numerant [DIR]
       numerant rename [--prefix P] [--format TEXT] [--start N] [--step N]
                       [--restart day] [--digits D | --auto]
                       [--ext LIST [--ext-any-case] | --all]
                       [--order name|natural|taken|modified] [--reverse]
                       [--sets] [--renumber] [--dry-run [--null]] DIR
       numerant undo [--dry-run [--null]]
</source>
        <extracomment>The synopsis of --help. Keep &quot;numerant&quot;, the commands, the options and the values&apos; names (DIR, P, TEXT, N, D, LIST) as they are, and the lines under the first &quot;numerant&quot;.</extracomment>
        <translation>الاستخدام: numerant [DIR]
           numerant rename [--prefix P] [--format TEXT] [--start N] [--step N]
                           [--restart day] [--digits D | --auto]
                           [--ext LIST [--ext-any-case] | --all]
                           [--order name|natural|taken|modified] [--reverse]
                           [--sets] [--renumber] [--dry-run [--null]] DIR
           numerant undo [--dry-run [--null]]
</translation>
    </message>
    <message>
        <source>Numerant renames the files of one directory to a common prefix, a zero-padded
number and each file&apos;s own extension, in the order of the listing; a move never
replaces an existing file.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break.</extracomment>
        <translation>يعيد Numerant تسمية ملفات مجلد واحد إلى بادئة مشتركة ورقم مُكمَّل بالأصفار
والامتداد الخاص بكل ملف، بترتيب قائمة الملفات؛ ولا يستبدل النقل أبدًا ملفًا
موجودًا.
</translation>
    </message>
    <message>
        <source>Without a command it opens its window, on DIR when one is given (a directory
named &quot;rename&quot; or &quot;undo&quot; is given as ./rename).
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. DIR is the synopsis&apos; directory; keep &quot;rename&quot;, &quot;undo&quot; and ./rename.</extracomment>
        <translation>دون أمر يفتح نافذته، على DIR إن حُدِّد (يُحدَّد المجلد المسمى &quot;rename&quot; أو
&quot;undo&quot; بالشكل ./rename).
</translation>
    </message>
    <message>
        <source>rename: numbers the files of DIR as the window&apos;s Rename does, with the same
checks and messages, stopping at the first move that fails.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. Keep &quot;rename:&quot;, the command&apos;s name; Rename is the window&apos;s button.</extracomment>
        <translation>rename: يرقّم ملفات DIR كما يفعل الزر &quot;إعادة تسمية&quot; في النافذة، بالفحوص
والرسائل نفسها، ويتوقف عند أول نقل يفشل.
</translation>
    </message>
    <message>
        <source>undo: moves the files of the last rename back to their old names.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. Keep &quot;undo:&quot;, the command&apos;s name.</extracomment>
        <translation>undo: يعيد ملفات آخر إعادة تسمية إلى أسمائها القديمة.
</translation>
    </message>
    <message>
        <source>Ctrl+C (SIGINT) or SIGTERM stops a rename or an undo after the file it is
moving; a renumbering and its undo cannot stop halfway, and finish.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break.</extracomment>
        <translation>يوقف Ctrl+C (SIGINT) أو SIGTERM إعادة التسمية أو التراجع عنها بعد الملف الجاري
نقله؛ أما إعادة الترقيم والتراجع عنها فلا يمكن إيقافهما في المنتصف، بل يكتملان.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 a file operation failed (the file is named on standard
error), the batch was stopped, or another rename was running; 2 invalid
arguments or settings, a DIR that is no directory among them.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break.</extracomment>
        <translation>حالة الخروج: 0 تم؛ 1 فشلت عملية على ملف (يُذكر الملف في الخطأ القياسي)، أو
أُوقفت الدفعة، أو كانت إعادة تسمية أخرى قيد التشغيل؛ 2 وسائط أو إعدادات غير
صالحة، ومنها DIR ليس مجلدًا.
</translation>
    </message>
    <message>
        <source>Keys in the window:
</source>
        <extracomment>The heading of the list of the main window&apos;s keys that ends --help.</extracomment>
        <translation>المفاتيح في النافذة:
</translation>
    </message>
    <message>
        <source>undo the last rename</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>التراجع عن آخر إعادة تسمية</translation>
    </message>
    <message>
        <source>stop a running rename or undo</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>إيقاف إعادة تسمية أو تراجع قيد التشغيل</translation>
    </message>
    <message>
        <source>move the selected file of the input list one place</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>نقل الملف المحدد في قائمة الأسماء الحالية موضعًا واحدًا</translation>
    </message>
    <message>
        <source>Try &apos;numerant --help&apos;.</source>
        <extracomment>Follows a refusal of the arguments on the error stream.</extracomment>
        <translation>للمساعدة: &apos;numerant --help&apos;.</translation>
    </message>
</context>
<context>
    <name>ConsoleHost</name>
    <message numerus="yes">
        <source>stopped: %n files renamed</source>
        <translation>
            <numerusform>تم الإيقاف: أُعيدت تسمية %n ملف</numerusform>
            <numerusform>تم الإيقاف: أُعيدت تسمية %n ملف</numerusform>
            <numerusform>تم الإيقاف: أُعيدت تسمية %n ملف</numerusform>
            <numerusform>تم الإيقاف: أُعيدت تسمية %n ملفات</numerusform>
            <numerusform>تم الإيقاف: أُعيدت تسمية %n ملفًا</numerusform>
            <numerusform>تم الإيقاف: أُعيدت تسمية %n ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not a directory</source>
        <extracomment>%1: the directory that the command line gave.</extracomment>
        <translation>%1: ليس مجلدًا</translation>
    </message>
    <message>
        <source>%1: no such directory</source>
        <extracomment>%1: the directory that the command line gave.</extracomment>
        <translation>%1: لا يوجد مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>cannot rename &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <extracomment>%1: a file&apos;s name, %2: its new name, %3: why the move failed.</extracomment>
        <translation>تعذرت إعادة تسمية &apos;%1&apos; إلى &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by another program</source>
        <extracomment>%1: a file&apos;s name.</extracomment>
        <translation>الملف &apos;%1&apos; قيد الاستخدام من قِبل برنامج آخر</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by %2</source>
        <extracomment>%1: a file&apos;s name, %2: the programs that hold it open, comma-separated.</extracomment>
        <translation>الملف &apos;%1&apos; قيد الاستخدام من قِبل %2</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files renamed; &apos;numerant undo&apos; gives back the old names</source>
        <translation>
            <numerusform>تم الإيقاف: أُعيدت تسمية %n ملف؛ يعيد &apos;numerant undo&apos; الأسماء القديمة</numerusform>
            <numerusform>تم الإيقاف: أُعيدت تسمية %n ملف؛ يعيد &apos;numerant undo&apos; الاسم القديم</numerusform>
            <numerusform>تم الإيقاف: أُعيدت تسمية %n ملف؛ يعيد &apos;numerant undo&apos; الأسماء القديمة</numerusform>
            <numerusform>تم الإيقاف: أُعيدت تسمية %n ملفات؛ يعيد &apos;numerant undo&apos; الأسماء القديمة</numerusform>
            <numerusform>تم الإيقاف: أُعيدت تسمية %n ملفًا؛ يعيد &apos;numerant undo&apos; الأسماء القديمة</numerusform>
            <numerusform>تم الإيقاف: أُعيدت تسمية %n ملف؛ يعيد &apos;numerant undo&apos; الأسماء القديمة</numerusform>
        </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>نفدت الذاكرة</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>خطأ في الكتابة</translation>
    </message>
    <message>
        <source>the rename would stop at %1: %2 already exists</source>
        <extracomment>%1: the name of the file where the rename would stop, %2: the new name that another file already has.</extracomment>
        <translation>ستتوقف إعادة التسمية عند %1: %2 موجود مسبقًا</translation>
    </message>
    <message>
        <source>stops here: %1 already exists</source>
        <extracomment>A third column of the dry run&apos;s line of the file where the rename would stop; %1: the new name that another file already has.</extracomment>
        <translation>تتوقف هنا: %1 موجود مسبقًا</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>A third column of the dry run&apos;s lines after the one where the rename would stop.</extracomment>
        <translation>لن يُبلَغ</translation>
    </message>
    <message>
        <source>Error: More files than digit places for new name. Increase the digit places with --digits, or give --auto.</source>
        <translation>خطأ: عدد الملفات أكبر مما تتسع له خانات الاسم الجديد. زد عدد الخانات بالخيار --digits، أو حدد --auto.</translation>
    </message>
    <message>
        <source>the prefix is empty: give one with --prefix.</source>
        <translation>البادئة فارغة: حددها بالخيار --prefix.</translation>
    </message>
    <message>
        <source>no file has one of the chosen extensions; nothing to rename.</source>
        <translation>لا يوجد ملف له أحد الامتدادات المختارة؛ لا شيء لإعادة تسميته.</translation>
    </message>
    <message numerus="yes">
        <source>%n have %1</source>
        <extracomment>How many files have one spelling of an extension (%1: the spelling, as JPG), in a list of such counts.</extracomment>
        <translation>
            <numerusform>%n ملف بالامتداد %1</numerusform>
            <numerusform>%n ملف بالامتداد %1</numerusform>
            <numerusform>%n ملف بالامتداد %1</numerusform>
            <numerusform>%n ملفات بالامتداد %1</numerusform>
            <numerusform>%n ملفًا بالامتداد %1</numerusform>
            <numerusform>%n ملف بالامتداد %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no file has the extension %1; %2 (--ext-any-case takes every spelling); nothing to rename.</source>
        <extracomment>%1: the extension asked for, %2: a list of counts of the files that have another spelling of it (&quot;2 have JPG, 1 has Jpg&quot;).</extracomment>
        <translation>لا يوجد ملف له الامتداد %1؛ %2 (يأخذ --ext-any-case كل كتابة)؛ لا شيء لإعادة تسميته.</translation>
    </message>
    <message>
        <source>no file has one of the extensions %1; %2 (--ext-any-case takes every spelling); nothing to rename.</source>
        <extracomment>%1: the extensions asked for, comma-separated, %2: a list of counts of the files that have other spellings of them (&quot;1 has JPG, 1 has TXT&quot;).</extracomment>
        <translation>لا يوجد ملف له أحد الامتدادات %1؛ %2 (يأخذ --ext-any-case كل كتابة)؛ لا شيء لإعادة تسميته.</translation>
    </message>
    <message>
        <source>renaming %1%</source>
        <extracomment>The progress of a rename on the terminal; %1: how far it is, in percent.</extracomment>
        <translation>إعادة التسمية: %1%</translation>
    </message>
    <message>
        <source>renumbering cannot stop halfway; it will finish</source>
        <translation>لا يمكن إيقاف إعادة الترقيم في المنتصف؛ ستكتمل</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files got their old names back</source>
        <translation>
            <numerusform>تم الإيقاف: استُعيدت الأسماء القديمة لـ %n ملف</numerusform>
            <numerusform>تم الإيقاف: استُعيد الاسم القديم لـ %n ملف</numerusform>
            <numerusform>تم الإيقاف: استُعيدت الأسماء القديمة لـ %n ملف</numerusform>
            <numerusform>تم الإيقاف: استُعيدت الأسماء القديمة لـ %n ملفات</numerusform>
            <numerusform>تم الإيقاف: استُعيدت الأسماء القديمة لـ %n ملفًا</numerusform>
            <numerusform>تم الإيقاف: استُعيدت الأسماء القديمة لـ %n ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A number on the command line that is refused; %1: its option, such as --start; %2: why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list within a sentence (counts of files, extensions, programs&apos; names): a comma and a space in English.</extracomment>
        <translation>، </translation>
    </message>
</context>
<context>
    <name>EngineHost</name>
    <message>
        <source>Error</source>
        <extracomment>The caption of a warning box.</extracomment>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Stopped at &quot;%1&quot;, to be renamed &quot;%2&quot;.</source>
        <extracomment>The error box&apos;s details: %1 the file where the rename stopped, %2 its new name.</extracomment>
        <translation>توقفت العملية عند &quot;%1&quot;، الذي كان اسمه الجديد سيصبح &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in use by another program.</source>
        <extracomment>%1: a file&apos;s name.</extracomment>
        <translation>الملف &quot;%1&quot; قيد الاستخدام من قِبل برنامج آخر.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in use by %2.</source>
        <extracomment>%1: a file&apos;s name, %2: the programs that hold it open, comma-separated.</extracomment>
        <translation>الملف &quot;%1&quot; قيد الاستخدام من قِبل %2.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The error box&apos;s message (%1) with the full stop that the box adds where the message has none: &quot;%1。&quot; in Japanese and Chinese.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>اسم ملف غير صالح</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>ملفات مفتوحة كثيرة جدًا</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>رُفض الوصول إلى الملف</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>قراءة بعد نهاية الملف</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>إدخال رقمي غير صالح</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>A system error without a message of its own; %1 is its code.</extracomment>
        <translation>خطأ إدخال/إخراج %1</translation>
    </message>
</context>
<context>
    <name>ExtensionFilter</name>
    <message>
        <source>Rename all files</source>
        <extracomment>The caption of the button that chooses the extensions.</extracomment>
        <translation>إعادة تسمية كل الملفات</translation>
    </message>
    <message>
        <source>Rename if the file has one of these extensions: %1</source>
        <extracomment>The caption of the button that chooses the extensions; %1: the extensions, such as &quot;JPG txt&quot;.</extracomment>
        <translation>إعادة التسمية إذا كان للملف أحد هذه الامتدادات: %1</translation>
    </message>
    <message>
        <source>Click to choose affected extensions</source>
        <extracomment>The caption of the button that chooses the extensions.</extracomment>
        <translation>انقر لاختيار الامتدادات المعنية</translation>
    </message>
</context>
<context>
    <name>InputListOrder</name>
    <message>
        <source>Name</source>
        <extracomment>An order of the input list: by file name.</extracomment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Name, numbers by value</source>
        <extracomment>An order of the input list: by file name, the numbers in names by their value (2 before 10).</extracomment>
        <translation>الاسم، والأرقام بقيمتها</translation>
    </message>
    <message>
        <source>Date taken</source>
        <extracomment>An order of the input list: by the date a photo was taken.</extracomment>
        <translation>تاريخ الالتقاط</translation>
    </message>
    <message>
        <source>Date modified</source>
        <extracomment>An order of the input list: by the date a file was last modified.</extracomment>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Reverse</source>
        <extracomment>A check entry of the order menu: the order in force turned round.</extracomment>
        <translation>عكس الترتيب</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The input list&apos;s context submenu of the orders in which the files are numbered.</extracomment>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>No date taken</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date: a file without any date.</extracomment>
        <translation>لا يوجد تاريخ التقاط</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date; %1 is the date and time the photo was taken.</extracomment>
        <translation>التُقط في %1</translation>
    </message>
    <message>
        <source>No date taken; modified %1</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date; %1 is the date and time the file was last modified.</extracomment>
        <translation>لا يوجد تاريخ التقاط؛ عُدِّل في %1</translation>
    </message>
    <message>
        <source>By hand</source>
        <extracomment>The order in force after a file was moved by hand in the input list.</extracomment>
        <translation>يدويًا</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <extracomment>The order in force, turned round; %1 is its name (&quot;Date taken&quot;).</extracomment>
        <translation>%1، معكوسًا</translation>
    </message>
</context>
<context>
    <name>JournalStore</name>
    <message>
        <source>The rename did not start: its journal %1 could not be written (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why, such as &quot;Disk full&quot;.</extracomment>
        <translation>لم تبدأ إعادة التسمية: تعذرت كتابة سجلها %1 (%2).</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Why a journal could not be read.</extracomment>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>larger than %1 GiB</source>
        <extracomment>Why a journal could not be read; %1: a size in GiB.</extracomment>
        <translation>أكبر من %1 GiB</translation>
    </message>
    <message>
        <source>The journal %1 could not be read (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why.</extracomment>
        <translation>تعذرت قراءة السجل %1 (%2).</translation>
    </message>
    <message>
        <source>The journal %1 could not be written (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why, such as &quot;Disk full&quot;.</extracomment>
        <translation>تعذرت كتابة السجل %1 (%2).</translation>
    </message>
    <message>
        <source>The journals in %1 could not be listed (%2).</source>
        <extracomment>%1: the journals&apos; folder; %2: why.</extracomment>
        <translation>تعذر سرد السجلات في %1 (%2).</translation>
    </message>
    <message>
        <source>Another rename is running; try again when it has finished.</source>
        <translation>تجري إعادة تسمية أخرى؛ حاول مجددًا عند اكتمالها.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is a symbolic link.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>يتعذر قفل مخزن السجلات: %1 هو رابط رمزي.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is a directory.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>يتعذر قفل مخزن السجلات: %1 هو مجلد.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is not a regular file.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>يتعذر قفل مخزن السجلات: %1 ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 could not be opened (%2).</source>
        <extracomment>%1: the path of the journal store&apos;s lock; %2: why, such as &quot;File access denied&quot;.</extracomment>
        <translation>يتعذر قفل مخزن السجلات: تعذر فتح %1 (%2).</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 could not be made (%2).</source>
        <extracomment>%1: the path of the journal store&apos;s folder; %2: why, such as &quot;File access denied&quot;.</extracomment>
        <translation>يتعذر قفل مخزن السجلات: تعذر إنشاء %1 (%2).</translation>
    </message>
</context>
<context>
    <name>NameChecks</name>
    <message>
        <source>&quot;%1&quot; holds the control character %2, which names on Windows and on FAT, exFAT and NTFS disks cannot hold</source>
        <extracomment>%1: a file name; %2: the code of a character, such as U+0009.</extracomment>
        <translation>&quot;%1&quot; يحتوي على حرف التحكم %2، الذي لا يمكن أن تحمله الأسماء في Windows وعلى أقراص FAT و exFAT و NTFS</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which names on Windows and on FAT, exFAT and NTFS disks cannot hold</source>
        <extracomment>%1: a file name; %2: a mark in it, such as ?.</extracomment>
        <translation>&quot;%1&quot; يحتوي على &quot;%2&quot;، الذي لا يمكن أن تحمله الأسماء في Windows وعلى أقراص FAT و exFAT و NTFS</translation>
    </message>
    <message>
        <source>%1 is a device name on Windows</source>
        <extracomment>%1: a part of a file name, such as COM1.</extracomment>
        <translation>%1 اسم جهاز في Windows</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a dot, which Windows takes off a name</source>
        <translation>&quot;%1&quot; ينتهي بنقطة، يحذفها Windows من الاسم</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a space, which Windows takes off a name</source>
        <translation>&quot;%1&quot; ينتهي بمسافة، يحذفها Windows من الاسم</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;/&quot;, which separates directories</source>
        <translation>&quot;%1&quot; يحتوي على &quot;/&quot;، الذي يفصل بين المجلدات</translation>
    </message>
    <message>
        <source>&quot;%1&quot; would be a hidden file, which the list cannot show</source>
        <translation>&quot;%1&quot; سيكون ملفًا مخفيًا لا يمكن للقائمة عرضه</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n bytes, more than the %2 that a name can have here</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; طوله %n بايت، والحد الأقصى للاسم هنا %2</numerusform>
            <numerusform>&quot;%1&quot; طوله %n بايت، والحد الأقصى للاسم هنا %2</numerusform>
            <numerusform>&quot;%1&quot; طوله %n بايت، والحد الأقصى للاسم هنا %2</numerusform>
            <numerusform>&quot;%1&quot; طوله %n بايتات، والحد الأقصى للاسم هنا %2</numerusform>
            <numerusform>&quot;%1&quot; طوله %n بايتًا، والحد الأقصى للاسم هنا %2</numerusform>
            <numerusform>&quot;%1&quot; طوله %n بايت، والحد الأقصى للاسم هنا %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n UTF-16 units, more than the %2 that a name can have on Windows and on FAT, exFAT and NTFS disks</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; طوله %n وحدة UTF-16، والحد الأقصى للاسم في Windows وعلى أقراص FAT و exFAT و NTFS هو %2</numerusform>
            <numerusform>&quot;%1&quot; طوله %n وحدة UTF-16، والحد الأقصى للاسم في Windows وعلى أقراص FAT و exFAT و NTFS هو %2</numerusform>
            <numerusform>&quot;%1&quot; طوله %n وحدة UTF-16، والحد الأقصى للاسم في Windows وعلى أقراص FAT و exFAT و NTFS هو %2</numerusform>
            <numerusform>&quot;%1&quot; طوله %n وحدات UTF-16، والحد الأقصى للاسم في Windows وعلى أقراص FAT و exFAT و NTFS هو %2</numerusform>
            <numerusform>&quot;%1&quot; طوله %n وحدةً UTF-16، والحد الأقصى للاسم في Windows وعلى أقراص FAT و exFAT و NTFS هو %2</numerusform>
            <numerusform>&quot;%1&quot; طوله %n وحدة UTF-16، والحد الأقصى للاسم في Windows وعلى أقراص FAT و exFAT و NTFS هو %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameFormat</name>
    <message>
        <source>The name format has a brace at character %1 that is not closed</source>
        <extracomment>%1: where the brace is, counted in characters from 1.</extracomment>
        <translation>في تنسيق الاسم قوس معقوف غير مغلق عند الحرف %1</translation>
    </message>
    <message>
        <source>The name format has an unknown field {%1} at character %2</source>
        <extracomment>%1: the field&apos;s name as the user wrote it; %2: where it is, counted in characters from 1.</extracomment>
        <translation>في تنسيق الاسم حقل غير معروف {%1} عند الحرف %2</translation>
    </message>
</context>
<context>
    <name>NameFormatDialog</name>
    <message>
        <source>Name format</source>
        <extracomment>The caption of the dialog of the new names&apos; format, and of its warnings.
----------
%1 is the name that the user gave the saved format.</extracomment>
        <translation>تنسيق الاسم</translation>
    </message>
    <message>
        <source>The new name before its extension: {prefix} the prefix, {n} the number, {name} the old name without its extension, {date} the date taken, {date:yyyy-MM-dd HH.mm} with a format of its own; {{ and }} for braces</source>
        <extracomment>The fields in braces are the format&apos;s own words: they stay as they are.</extracomment>
        <translation>الاسم الجديد قبل امتداده: {prefix} البادئة، {n} الرقم، {name} الاسم القديم دون امتداده، {date} تاريخ الالتقاط، {date:yyyy-MM-dd HH.mm} بتنسيق خاص به؛ {{ و }} للأقواس المعقوفة</translation>
    </message>
    <message>
        <source>Fields: %1</source>
        <extracomment>Below the format&apos;s field; %1 is the list of the format&apos;s fields, which stay as they are.</extracomment>
        <translation>الحقول: %1</translation>
    </message>
    <message>
        <source>The step from one number to the next; negative counts down</source>
        <translation>الخطوة من رقم إلى الذي يليه؛ والقيمة السالبة تعدّ تنازليًا</translation>
    </message>
    <message>
        <source>Start the number again each day</source>
        <translation>بدء الترقيم من جديد كل يوم</translation>
    </message>
    <message>
        <source>With {date} in the format: the number starts again at the first number on each new date</source>
        <extracomment>{date} is a field of the format: it stays as it is.</extracomment>
        <translation>مع وجود {date} في التنسيق: يبدأ الترقيم من جديد من الرقم الأول عند كل تاريخ جديد</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <extracomment>The label of the format&apos;s field.</extracomment>
        <translation>&amp;تنسيق:</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <extracomment>The label of the field of the step from one number to the next.</extracomment>
        <translation>&amp;خطوة:</translation>
    </message>
    <message>
        <source>Save as…</source>
        <extracomment>A button: saves the format under a name that it asks for.</extracomment>
        <translation>حفظ باسم…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>A button: gives the chosen saved format another name.</extracomment>
        <translation>إعادة تسمية…</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button: deletes the chosen saved format.</extracomment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Saved formats:</source>
        <translation>التنسيقات المحفوظة:</translation>
    </message>
    <message>
        <source>Save as</source>
        <extracomment>The caption and the question of the box that asks for a saved format&apos;s name.</extracomment>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Name of the format:</source>
        <translation>اسم التنسيق:</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The caption and the question of the box that asks for a saved format&apos;s new name.</extracomment>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>New name of the format:</source>
        <translation>الاسم الجديد للتنسيق:</translation>
    </message>
    <message>
        <source>A saved format is named &quot;%1&quot; already.</source>
        <translation>يوجد تنسيق محفوظ باسم &quot;%1&quot; مسبقًا.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A box&apos;s text: why the name format or the step is refused, made a sentence; %1: the reason.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>NameList</name>
    <message>
        <source>names longer than 4 GiB together</source>
        <extracomment>Why a folder cannot be listed: the names of its files take more than 4 GiB.</extracomment>
        <translation>أسماء يتجاوز طولها معًا 4 GiB</translation>
    </message>
</context>
<context>
    <name>NamingRules</name>
    <message>
        <source>Format string too long</source>
        <extracomment>A number of more than 224 digit places was asked for.</extracomment>
        <translation>سلسلة التنسيق طويلة جدًا</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1: what the user typed in place of a whole number.</extracomment>
        <translation>&apos;%1&apos; ليست قيمة عددية صحيحة صالحة</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1: what the user typed in place of a number.</extracomment>
        <translation>&apos;%1&apos; ليست قيمة عشرية صالحة</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left, &quot;LTR&quot; otherwise (not shown).</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RunningBatch</name>
    <message>
        <source>Renumbering cannot stop halfway. Close the window when it has finished.</source>
        <extracomment>The answer to closing the window while files are renumbered.</extracomment>
        <translation>لا يمكن إيقاف إعادة الترقيم في المنتصف. أغلق النافذة عند اكتمالها.</translation>
    </message>
    <message>
        <source>Stop the undo after this file?</source>
        <extracomment>Asked when the window is closed while an undo gives files their old names back.</extracomment>
        <translation>هل تريد إيقاف التراجع بعد هذا الملف؟</translation>
    </message>
    <message>
        <source>Stop renaming after this file?</source>
        <extracomment>Asked when the window is closed while files are renamed.</extracomment>
        <translation>هل تريد إيقاف إعادة التسمية بعد هذا الملف؟</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The caption of the About box.</extracomment>
        <translation>حول</translation>
    </message>
    <message>
        <source>Check for upgrade</source>
        <extracomment>A flat button: runs the update service&apos;s check for a newer Numerant.</extracomment>
        <translation>التحقق من وجود ترقية</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Numerant uses Idyle Software&apos;s DirectUpdate component.</source>
        <extracomment>DirectUpdate is the name of an update service, by Idyle Software: both stay as they are.</extracomment>
        <translation>يستخدم Numerant المكوّن DirectUpdate من Idyle Software.</translation>
    </message>
    <message>
        <source>Download DirectUpdate</source>
        <extracomment>A button: opens the update service&apos;s download page.</extracomment>
        <translation>تنزيل DirectUpdate</translation>
    </message>
    <message>
        <source>Update DirectUpdate</source>
        <extracomment>A button: updates the update service itself.</extracomment>
        <translation>تحديث DirectUpdate</translation>
    </message>
    <message>
        <source>Installed version: %1 (Qt component v%2)</source>
        <extracomment>%1 is the update service&apos;s version (&quot;2.5.1&quot;), %2 that of its component (&quot;1.00&quot;).</extracomment>
        <translation>الإصدار المثبَّت: %1 (مكوّن Qt v%2)</translation>
    </message>
    <message>
        <source>DirectUpdate has not been installed on this PC</source>
        <translation>لم يُثبَّت DirectUpdate على هذا الحاسوب</translation>
    </message>
    <message>
        <source>Error updating Numerant</source>
        <extracomment>The caption of the box that says that the update service is missing.</extracomment>
        <translation>خطأ في تحديث Numerant</translation>
    </message>
    <message>
        <source>DirectUpdate is not installed.</source>
        <translation>DirectUpdate غير مثبَّت.</translation>
    </message>
</context>
<context>
    <name>TDirectUpdate</name>
    <message>
        <source>Please download : 
%1</source>
        <extracomment>Shown when no browser could open the update&apos;s download page; %1: the page&apos;s address.</extracomment>
        <translation>يُرجى التنزيل من: 
%1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1 already exists in this folder: the rename would stop here, before moving any file.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>%1 موجود مسبقًا في هذا المجلد: ستتوقف إعادة التسمية هنا، قبل نقل أي ملف.</translation>
    </message>
    <message numerus="yes">
        <source>%1 already exists in this folder: the rename would stop here, after moving %n files.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>
            <numerusform>%1 موجود مسبقًا في هذا المجلد: ستتوقف إعادة التسمية هنا، بعد نقل %n ملف.</numerusform>
            <numerusform>%1 موجود مسبقًا في هذا المجلد: ستتوقف إعادة التسمية هنا، بعد نقل %n ملف.</numerusform>
            <numerusform>%1 موجود مسبقًا في هذا المجلد: ستتوقف إعادة التسمية هنا، بعد نقل %n ملف.</numerusform>
            <numerusform>%1 موجود مسبقًا في هذا المجلد: ستتوقف إعادة التسمية هنا، بعد نقل %n ملفات.</numerusform>
            <numerusform>%1 موجود مسبقًا في هذا المجلد: ستتوقف إعادة التسمية هنا، بعد نقل %n ملفًا.</numerusform>
            <numerusform>%1 موجود مسبقًا في هذا المجلد: ستتوقف إعادة التسمية هنا، بعد نقل %n ملف.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not reached: the rename would stop before this file, at %1.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>لن يُبلَغ: ستتوقف إعادة التسمية قبل هذا الملف، عند %1.</translation>
    </message>
    <message>
        <source>Not renamed: the rename refuses the whole batch for the name marked above.</source>
        <extracomment>The tooltip of the preview&apos;s rows after the one whose new name the rename refuses.</extracomment>
        <translation>لن تُعاد تسميته: ترفض إعادة التسمية الدفعة كلها بسبب الاسم المعلَّم أعلاه.</translation>
    </message>
    <message>
        <source>Click for About info</source>
        <extracomment>The program&apos;s picture at the top left, which opens the About box.</extracomment>
        <translation>انقر لعرض معلومات حول البرنامج</translation>
    </message>
    <message>
        <source>Refresh listing</source>
        <translation>تحديث قائمة الملفات</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>The button that shows the new names in the output list, and its hint.</extracomment>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Directory:</source>
        <extracomment>The button that opens the folder browser; the chosen folder&apos;s path follows it.</extracomment>
        <translation>المجلد:</translation>
    </message>
    <message>
        <source>Input Filenames</source>
        <translation>أسماء الملفات الحالية</translation>
    </message>
    <message>
        <source>Output Filenames</source>
        <translation>أسماء الملفات الجديدة</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The button that renames the files.</extracomment>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Filename is:</source>
        <extracomment>Before the field of the new names&apos; first part (the prefix).</extracomment>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>plus number, starting at</source>
        <extracomment>Between the prefix&apos;s field and the field of the first number.</extracomment>
        <translation>زائد رقم يبدأ من</translation>
    </message>
    <message>
        <source>with</source>
        <extracomment>Between the first number&apos;s field and the field of the number&apos;s digit places.</extracomment>
        <translation>بعدد</translation>
    </message>
    <message>
        <source>digit places.</source>
        <extracomment>After the field of the number&apos;s digit places.</extracomment>
        <translation>خانات.</translation>
    </message>
    <message>
        <source>e.g.</source>
        <extracomment>&quot;For example&quot;, before the new name of a file as the settings make it.</extracomment>
        <translation>مثلًا</translation>
    </message>
    <message>
        <source>(Type some text to see an example)</source>
        <translation>(اكتب نصًا لترى مثالًا)</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The hint of the button that proposes the digit places for the files listed.</extracomment>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Name format</source>
        <extracomment>The hint of the button that opens the dialog of the new names&apos; format.</extracomment>
        <translation>تنسيق الاسم</translation>
    </message>
    <message>
        <source>Click to choose affected extensions</source>
        <extracomment>The extension button&apos;s caption until extensions are chosen.</extracomment>
        <translation>انقر لاختيار الامتدادات المعنية</translation>
    </message>
    <message>
        <source>Enter the first part of the filename</source>
        <translation>أدخل الجزء الأول من اسم الملف</translation>
    </message>
    <message>
        <source>Enter the number at which files should start being numbered [0-32767]</source>
        <translation>أدخل الرقم الذي يبدأ منه ترقيم الملفات [0-32767]</translation>
    </message>
    <message>
        <source>Enter the number of digit places the numbers should use [0-240]</source>
        <extracomment>The hint of the digit places&apos; field.</extracomment>
        <translation>أدخل عدد الخانات التي تستخدمها الأرقام [0-240]</translation>
    </message>
    <message>
        <source>Enter the number of digit places the numbers should use [1-240]</source>
        <extracomment>The hint of the digit places&apos; up-down arrows.</extracomment>
        <translation>أدخل عدد الخانات التي تستخدمها الأرقام [1-240]</translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <extracomment>The entry of the lists&apos; context menu (Ctrl+Z) that gives the last renamed files their old names back.</extracomment>
        <translation>التراجع عن آخر إعادة تسمية</translation>
    </message>
    <message>
        <source>The order in which the files are numbered</source>
        <translation>الترتيب الذي تُرقَّم به الملفات</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>A check box, short for its hint &quot;Number a photo&apos;s files together&quot;.</extracomment>
        <translation>مجموعات</translation>
    </message>
    <message>
        <source>Renumber</source>
        <extracomment>A check box, short for its hint &quot;Renumber among themselves&quot;.</extracomment>
        <translation>إعادة الترقيم</translation>
    </message>
    <message>
        <source>Order: %1</source>
        <extracomment>A button that opens the menu of orders; %1 is the order in force (&quot;Date taken&quot;).</extracomment>
        <translation>الترتيب: %1</translation>
    </message>
    <message>
        <source>Select directory to order</source>
        <extracomment>The folder browser&apos;s caption.</extracomment>
        <translation>اختر المجلد المراد ترقيمه</translation>
    </message>
    <message>
        <source>er... hello?</source>
        <extracomment>The caption of a playful warning: extensions were asked for before any folder with files was chosen.</extracomment>
        <translation>امم... مرحبًا؟</translation>
    </message>
    <message>
        <source>You know, choosing a directory with some files in it would be a real smart idea right now. So smart, in fact, that I&apos;m not going to let you select some extensions until you do. So there.</source>
        <translation>أتعلم، سيكون اختيار مجلد فيه بعض الملفات فكرة ذكية حقًا الآن. ذكية لدرجة أنني لن أدعك تختار أي امتدادات حتى تفعل ذلك. هكذا إذن.</translation>
    </message>
    <message>
        <source>Renumbering cannot stop halfway; it will finish.</source>
        <extracomment>The line beside the progress bar when a renumbering was asked to stop.</extracomment>
        <translation>لا يمكن إيقاف إعادة الترقيم في المنتصف؛ ستكتمل.</translation>
    </message>
    <message>
        <source>Renaming stopped</source>
        <extracomment>The caption of the box that says how many files a stopped rename renamed.</extracomment>
        <translation>توقفت إعادة التسمية</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>On the progress bar: %1 files of %2 done.</extracomment>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>The undo was stopped: %1 Ctrl+Z gives the other files their old names back.</source>
        <extracomment>%1: how many files got their old names back, a sentence such as &quot;2 files got their old names back.&quot;</extracomment>
        <translation>أُوقف التراجع: %1 يعيد Ctrl+Z إلى الملفات الأخرى أسماءها القديمة.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A preview row&apos;s tooltip: why the rename refuses the row&apos;s new name, made a sentence; %1: the reason, such as &quot;The name is too long&quot;.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Select extensions to rename</source>
        <extracomment>The caption of the dialog that chooses the extensions of the files to rename.</extracomment>
        <translation>اختر الامتدادات المراد إعادة تسميتها</translation>
    </message>
    <message>
        <source>Scanning extensions....</source>
        <extracomment>Shown while the dialog gathers the extensions of the listed files.</extracomment>
        <translation>جارٍ فحص الامتدادات....</translation>
    </message>
    <message>
        <source>* (Everything)</source>
        <extracomment>The choice of every file, whatever its extension.</extracomment>
        <translation>* (الكل)</translation>
    </message>
    <message>
        <source>Files with the following extensions:</source>
        <extracomment>The choice of the files whose extensions are selected in the list below.</extracomment>
        <translation>الملفات ذات الامتدادات التالية:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>D&apos;oh!</source>
        <extracomment>The caption of a playful warning: OK with no extension selected.</extracomment>
        <translation>أوه!</translation>
    </message>
    <message>
        <source>You have chosen the &apos;Files with the Following Extensions...&apos; option. You forgot to select any extensions. You are obviously a fool. Would you like me to take care of it (Yes), Crash (No), or Try Again (Cancel)?</source>
        <extracomment>Yes, No and Cancel are the box&apos;s buttons; the option is the dialog&apos;s second choice.</extracomment>
        <translation>لقد اخترت الخيار &apos;الملفات ذات الامتدادات التالية...&apos;. ونسيت تحديد أي امتداد. من الواضح أنك أحمق. هل تريد أن أتولى الأمر (نعم)، أو أن أنهار (لا)، أو أن تحاول مجددًا (إلغاء)؟</translation>
    </message>
</context>
<context>
    <name>UndoRename</name>
    <message>
        <source>There is no rename to undo.</source>
        <translation>لا توجد إعادة تسمية للتراجع عنها.</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the one that was renamed: nothing was restored.</source>
        <extracomment>%1: the folder&apos;s path.</extracomment>
        <translation>لم يعد المجلد %1 هو المجلد الذي أُعيدت تسمية ملفاته: لم يُستعَد أي شيء.</translation>
    </message>
    <message>
        <source>These files could not get their old names back and were left as they are:</source>
        <translation>تعذرت استعادة الأسماء القديمة لهذه الملفات، وتُركت كما هي:</translation>
    </message>
    <message>
        <source>it is no longer the file that was renamed</source>
        <extracomment>Why a file did not get its old name back.</extracomment>
        <translation>لم يعد هو الملف الذي أُعيدت تسميته</translation>
    </message>
    <message>
        <source>These files would not get their old names back and would be left as they are:</source>
        <translation>لن تُستعاد الأسماء القديمة لهذه الملفات، وستُترك كما هي:</translation>
    </message>
    <message>
        <source>The journal could not be marked as undone: another undo would look at these files again.</source>
        <translation>تعذر تعليم السجل بأنه تم التراجع عنه: سيعود تراجع آخر إلى هذه الملفات مجددًا.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1: an error&apos;s message; %2: the system&apos;s description of it.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <extracomment>Ends a list of files that is cut short.</extracomment>
        <translation>
            <numerusform>... وغيرها: %n.</numerusform>
            <numerusform>... وغيرها: %n.</numerusform>
            <numerusform>... وغيرها: %n.</numerusform>
            <numerusform>... وغيرها: %n.</numerusform>
            <numerusform>... وغيرها: %n.</numerusform>
            <numerusform>... وغيرها: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal of the last rename cannot be read: nothing was undone.</source>
        <translation>تتعذر قراءة سجل آخر إعادة تسمية: لم يُتراجَع عن أي شيء.</translation>
    </message>
    <message>
        <source>%1 (was %2): %3</source>
        <extracomment>A line for a file that did not get its old name back: %1: its name now; %2: its old name; %3: why.</extracomment>
        <translation>%1 (كان %2): %3</translation>
    </message>
    <message>
        <source>No file would get its old name back.</source>
        <translation>لن يستعيد أي ملف اسمه القديم.</translation>
    </message>
    <message numerus="yes">
        <source>%n files would get their old names back.</source>
        <translation>
            <numerusform>ستُستعاد الأسماء القديمة لـ %n ملف.</numerusform>
            <numerusform>سيُستعاد الاسم القديم لـ %n ملف.</numerusform>
            <numerusform>ستُستعاد الأسماء القديمة لـ %n ملف.</numerusform>
            <numerusform>ستُستعاد الأسماء القديمة لـ %n ملفات.</numerusform>
            <numerusform>ستُستعاد الأسماء القديمة لـ %n ملفًا.</numerusform>
            <numerusform>ستُستعاد الأسماء القديمة لـ %n ملف.</numerusform>
        </translation>
    </message>
    <message>
        <source>No file got its old name back.</source>
        <translation>لم يستعد أي ملف اسمه القديم.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their old names back.</source>
        <translation>
            <numerusform>استُعيدت الأسماء القديمة لـ %n ملف.</numerusform>
            <numerusform>استُعيد الاسم القديم لـ %n ملف.</numerusform>
            <numerusform>استُعيدت الأسماء القديمة لـ %n ملف.</numerusform>
            <numerusform>استُعيدت الأسماء القديمة لـ %n ملفات.</numerusform>
            <numerusform>استُعيدت الأسماء القديمة لـ %n ملفًا.</numerusform>
            <numerusform>استُعيدت الأسماء القديمة لـ %n ملف.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <extracomment>The caption of the undo&apos;s boxes.</extracomment>
        <translation>التراجع عن آخر إعادة تسمية</translation>
    </message>
    <message>
        <source>%1; it is left under this temporary name</source>
        <extracomment>Why a file did not get its old name back, and where it is: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1؛ وقد تُرك بهذا الاسم المؤقت</translation>
    </message>
    <message>
        <source>%1; it is under neither name now and may be left under this temporary name</source>
        <extracomment>Why a file did not get its old name back, and where it may be: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1؛ ليس له الآن أي من الاسمين، وقد يبقى بهذا الاسم المؤقت</translation>
    </message>
    <message>
        <source>%1; it would be left under this temporary name</source>
        <extracomment>Why a file would not get its old name back, and where it would be: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1؛ وسيُترك بهذا الاسم المؤقت</translation>
    </message>
</context>
<context>
    <name>VersionMark</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>The error box at start-up when the settings cannot be written; %1: the setting&apos;s name.</extracomment>
        <translation>تعذر حفظ الإعداد &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>choose the directory (Directory:)</source>
        <extracomment>What a key of the main window does, said after the key; the button&apos;s caption in brackets.</extracomment>
        <translation>اختيار المجلد (المجلد:)</translation>
    </message>
    <message>
        <source>refresh the listing</source>
        <translation>تحديث قائمة الملفات</translation>
    </message>
    <message>
        <source>choose the affected extensions</source>
        <translation>اختيار الامتدادات المعنية</translation>
    </message>
    <message>
        <source>propose the digit places (Auto)</source>
        <translation>اقتراح عدد الخانات (تلقائي)</translation>
    </message>
    <message>
        <source>preview the new names (Preview)</source>
        <translation>معاينة الأسماء الجديدة (معاينة)</translation>
    </message>
    <message>
        <source>rename the files (Rename)</source>
        <translation>إعادة تسمية الملفات (إعادة تسمية)</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>What a key of the main window does: opens the About box.</extracomment>
        <translation>حول</translation>
    </message>
</context>
<context>
    <name>WindowReach</name>
    <message>
        <source>%1 up</source>
        <extracomment>The accessible name of an up-down&apos;s upper arrow; %1 names the field it steps (&quot;First number&quot;).</extracomment>
        <translation>%1: للأعلى</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>The accessible name of an up-down&apos;s lower arrow; %1 names the field it steps.</extracomment>
        <translation>%1: للأسفل</translation>
    </message>
    <message>
        <source>About Numerant</source>
        <translation>حول Numerant</translation>
    </message>
    <message>
        <source>No directory chosen</source>
        <translation>لم يُختر أي مجلد</translation>
    </message>
    <message>
        <source>Refresh listing</source>
        <translation>تحديث قائمة الملفات</translation>
    </message>
    <message>
        <source>Directory</source>
        <extracomment>The button that opens the folder browser.</extracomment>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>Input filenames list</source>
        <translation>قائمة أسماء الملفات الحالية</translation>
    </message>
    <message>
        <source>Output filenames list</source>
        <translation>قائمة أسماء الملفات الجديدة</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>بادئة اسم الملف</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>الرقم الأول</translation>
    </message>
    <message>
        <source>First number up-down</source>
        <translation>أسهم الرقم الأول</translation>
    </message>
    <message>
        <source>Digit places</source>
        <translation>عدد الخانات</translation>
    </message>
    <message>
        <source>Digit places up-down</source>
        <translation>أسهم عدد الخانات</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The button that proposes the digit places for the files listed.</extracomment>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Rename progress</source>
        <translation>تقدم إعادة التسمية</translation>
    </message>
    <message>
        <source>The chosen directory</source>
        <translation>المجلد المختار</translation>
    </message>
    <message>
        <source>The files of the chosen directory, in numbering order</source>
        <translation>ملفات المجلد المختار، بترتيب الترقيم</translation>
    </message>
    <message>
        <source>The new names of the last preview</source>
        <translation>الأسماء الجديدة من آخر معاينة</translation>
    </message>
    <message>
        <source>Progress of the last rename</source>
        <translation>تقدم آخر إعادة تسمية</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A control&apos;s accessible description: %1 is its hint or what it does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
</TS>
