<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BatchOptions</name>
    <message>
        <source>Number a photo&apos;s files together</source>
        <extracomment>A check entry of the input list&apos;s context menu: a photo&apos;s files share one number.</extracomment>
        <translation>同じ写真のファイルをまとめて番号付け</translation>
    </message>
    <message>
        <source>Renumber among themselves</source>
        <extracomment>A check entry of the input list&apos;s context menu: the files are numbered again among themselves.</extracomment>
        <translation>ファイル同士で番号を振り直す</translation>
    </message>
</context>
<context>
    <name>BatchRename</name>
    <message>
        <source>Error: No directory chosen. Choose the directory first with the [Directory:] button.</source>
        <extracomment>[Directory:] is the caption of the button that chooses the directory.</extracomment>
        <translation>エラー：フォルダーが選択されていません。先に［フォルダー］ボタンでフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Error: New names beginning with this prefix would be hidden files, which the list cannot show. Choose a prefix that does not make hidden files.</source>
        <translation>エラー：この接頭辞で始まる新しい名前は隠しファイルになり、一覧に表示できません。隠しファイルにならない接頭辞を選んでください。</translation>
    </message>
    <message>
        <source>Error: This folder still holds files of the last renumbering under temporary names. Undo the last rename (Ctrl+Z) first: it gives them their old names back.</source>
        <translation>エラー：このフォルダーには、直前の番号の振り直しのファイルが一時名のまま残っています。先に直前の名前の変更を元に戻してください（Ctrl+Z）。それらのファイルが元の名前に戻ります。</translation>
    </message>
    <message>
        <source>Nothing was renamed: every file of the batch has its old name again.</source>
        <translation>何も名前が変更されませんでした：バッチのすべてのファイルが元の名前に戻っています。</translation>
    </message>
    <message>
        <source>Undo the last rename (Ctrl+Z) to give them their old names back.</source>
        <translation>元の名前に戻すには、直前の名前の変更を元に戻してください（Ctrl+Z）。</translation>
    </message>
    <message>
        <source>Error: A prefix with &quot;/&quot; would move the files out of this directory. Choose a prefix without &quot;/&quot;.</source>
        <translation>エラー：「/」を含む接頭辞では、ファイルがこのフォルダーの外に移動してしまいます。「/」を含まない接頭辞を選んでください。</translation>
    </message>
    <message>
        <source>Counting from %1 in steps of %2, the number of &quot;%3&quot; would be %4, outside the range from -2147483648 to 2147483647</source>
        <extracomment>%1: the first number; %2: the step; %3: a file name; %4: the number it would get.</extracomment>
        <translation>%1 から %2 ずつ数えると、「%3」の番号は %4 になり、-2147483648 から 2147483647 の範囲を超えます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the new name of &quot;%2&quot; too</source>
        <extracomment>Why a new name cannot be made; %1: the new name; %2: another file.</extracomment>
        <translation>「%1」は「%2」の新しい名前でもあります</translation>
    </message>
    <message>
        <source>Error: The new name of &quot;%1&quot; cannot be made: %2. Change the settings so that every file gets a name of its own that this folder can hold.</source>
        <extracomment>%1: a file name; %2: why its new name cannot be made, such as &quot;COM1 is a device name on Windows&quot;.</extracomment>
        <translation>エラー：「%1」の新しい名前を作れません：%2。すべてのファイルが、このフォルダーに置ける固有の名前になるように設定を変更してください。</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names.</source>
        <translation>
            <numerusform>%n 個のファイルの名前を変更しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The caption of the note at the end of a rename.</extracomment>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Error: More files than digit places for new name. Increase digit places, or click the [Auto] button.</source>
        <translation>エラー：新しい名前の桁数に対してファイルが多すぎます。桁数を増やすか、［自動］ボタンをクリックしてください。</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>No file got its new name.</source>
        <extracomment>The end of a rename that stopped before its first file.</extracomment>
        <translation>名前を変更したファイルはありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names. Ctrl+Z gives them their old names back.</source>
        <extracomment>The end of a rename that stopped after %n files; Ctrl+Z is the undo key.</extracomment>
        <translation>
            <numerusform>%n 個のファイルの名前を変更しました。Ctrl+Z で元の名前に戻せます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>The first part of every new name, {prefix} in a format (required where the format has it).</source>
        <translation>すべての新しい名前の先頭部分。書式では {prefix}（書式にこれがある場合は必須）。</translation>
    </message>
    <message>
        <source>The first number (default 0).</source>
        <translation>最初の番号（既定値 0）。</translation>
    </message>
    <message>
        <source>The digit places (default 1).</source>
        <translation>桁数（既定値 1）。</translation>
    </message>
    <message>
        <source>The new name before its extension, with fields in braces: {prefix} (the prefix), {n} (the number), {name} (the old name without its extension), {date} or {date:FORMAT} (the date taken, or the date modified of a file without one; FORMAT of yyyy, yy, MM, dd, HH, mm, ss and other text, yyyy-MM-dd by default); {{ and }} for braces. Default {prefix}{n}.</source>
        <extracomment>Keep the fields in braces, FORMAT and the date&apos;s letters (yyyy, MM...) as they are.</extracomment>
        <translation>拡張子より前の新しい名前。フィールドは波かっこで囲みます：{prefix}（接頭辞）、{n}（番号）、{name}（拡張子を除いた元の名前）、{date} または {date:FORMAT}（撮影日時。撮影日時のないファイルでは更新日時。FORMAT は yyyy、yy、MM、dd、HH、mm、ss とその他のテキストからなり、既定値は yyyy-MM-dd）。波かっこには {{ と }} を使います。既定値は {prefix}{n}。</translation>
    </message>
    <message>
        <source>The step from one number to the next; negative counts down (default 1).</source>
        <translation>ある番号から次の番号までの増分。負の値では番号が減っていきます（既定値 1）。</translation>
    </message>
    <message>
        <source>day: the number starts again at the first number on each new date, with {date} in the format.</source>
        <translation>day: 書式に {date} がある場合に、新しい日付ごとに番号を最初の番号から振り直します。</translation>
    </message>
    <message>
        <source>The digit places that the window&apos;s Auto button proposes for the prefix and the files.</source>
        <translation>ウィンドウの［自動］ボタンが接頭辞とファイルに応じて提案する桁数。</translation>
    </message>
    <message>
        <source>Only the files with one of these extensions, comma-separated, letter case exact (jpg, .jpg and *.jpg alike); may be given more than once.</source>
        <translation>これらの拡張子のいずれかを持つファイルのみ。コンマ区切りで、大文字と小文字は区別します（jpg、.jpg、*.jpg は同じ）。複数回指定できます。</translation>
    </message>
    <message>
        <source>With --ext: every spelling of the extensions, letter case ignored (jpg takes JPG and Jpg too).</source>
        <translation>--ext と共に使用：拡張子のあらゆる表記が対象になり、大文字と小文字を区別しません（jpg で JPG や Jpg も対象になります）。</translation>
    </message>
    <message>
        <source>Every file (the default).</source>
        <translation>すべてのファイル（既定）。</translation>
    </message>
    <message>
        <source>Print each eligible file&apos;s name and its new name, separated by a tab, one file a line, and move nothing. A name holding a control character or a backslash is written with C escapes (\t, \n, \\).</source>
        <translation>対象となる各ファイルの名前と新しい名前をタブで区切って 1 行に 1 ファイルずつ出力し、何も移動しません。制御文字またはバックスラッシュを含む名前は C のエスケープ（\t、\n、\\）で書き出します。</translation>
    </message>
    <message>
        <source>With --dry-run: end each name with a NUL byte instead, and write it as it is, for scripts.</source>
        <translation>--dry-run と共に使用：各名前を代わりに NUL バイトで終え、スクリプト向けにそのまま書き出します。</translation>
    </message>
    <message>
        <source>Number a photo&apos;s files together: names equal up to the last extension take one number, and a sidecar named after a whole name (IMG_1.CR2.xmp) keeps its double extension.</source>
        <translation>同じ写真のファイルをまとめて番号付けします：最後の拡張子の前までが同じ名前には 1 つの番号が付き、名前全体に拡張子を付けたサイドカー（IMG_1.CR2.xmp）は二重の拡張子を保ちます。</translation>
    </message>
    <message>
        <source>Renumber among themselves: a new name held by another file of the batch is no obstacle; the files move through hidden temporary names first.</source>
        <translation>ファイル同士で番号を振り直します：新しい名前がバッチ内の別のファイルの名前であっても妨げになりません。ファイルはまず隠し一時名を経由して移動します。</translation>
    </message>
    <message>
        <source>Print what would be moved back, as the rename&apos;s dry run prints its names, and move nothing.</source>
        <translation>元に戻される内容を、名前の変更のドライランと同じ形式で出力し、何も移動しません。</translation>
    </message>
    <message>
        <source>The order in which the files are numbered: name (the listing&apos;s, the default), natural (numbers within names compared by their value: page2 before page10), taken (the date each photo or video was taken, from its metadata; a file without one by its date modified) or modified (each file&apos;s date modified). Equal dates keep the listing&apos;s order, reversed or not.</source>
        <extracomment>Keep name, natural, taken and modified: they are the words that --order takes.</extracomment>
        <translation>ファイルに番号を付ける順序：name（一覧の順、既定）、natural（名前の中の数字を値で比較：page2 は page10 より前）、taken（各写真や動画のメタデータにある撮影日時。撮影日時のないファイルは更新日時）、modified（各ファイルの更新日時）のいずれか。日時が同じファイルは、逆順かどうかにかかわらず一覧の順を保ちます。</translation>
    </message>
    <message>
        <source>Number in the reverse of that order: the latest date first.</source>
        <translation>その順序の逆順で番号を付けます：最も新しい日時が先になります。</translation>
    </message>
    <message>
        <source>--null goes with --dry-run, whose names it separates.</source>
        <translation>--null は --dry-run と共に使い、その名前を区切ります。</translation>
    </message>
    <message>
        <source>Too many arguments: &apos;%1&apos;.</source>
        <extracomment>%1: the first argument too many.</extracomment>
        <translation>引数が多すぎます：「%1」。</translation>
    </message>
    <message>
        <source>--digits and --auto exclude each other.</source>
        <translation>--digits と --auto は同時に指定できません。</translation>
    </message>
    <message>
        <source>--ext and --all exclude each other.</source>
        <translation>--ext と --all は同時に指定できません。</translation>
    </message>
    <message>
        <source>--ext-any-case goes with --ext, whose extensions it takes in any case.</source>
        <translation>--ext-any-case は --ext と共に使い、その拡張子を大文字と小文字を区別せずに扱います。</translation>
    </message>
    <message>
        <source>rename needs the directory whose files it renames.</source>
        <translation>rename には、名前を変更するファイルのあるフォルダーが必要です。</translation>
    </message>
    <message>
        <source>rename needs the directory whose files it renames: &apos;&apos; names none.</source>
        <translation>rename には、名前を変更するファイルのあるフォルダーが必要です：「」はフォルダーを指定していません。</translation>
    </message>
    <message>
        <source>--restart takes day or never, not &apos;%1&apos;.</source>
        <extracomment>%1: the value given to --restart; day and never are the values it takes.</extracomment>
        <translation>--restart には day または never を指定します（「%1」は指定できません）。</translation>
    </message>
    <message>
        <source>--restart day needs {date} in the --format.</source>
        <translation>--restart day には --format に {date} が必要です。</translation>
    </message>
    <message>
        <source>--ext: &apos;%1&apos; names no extension.</source>
        <extracomment>%1: one of the comma-separated items given to --ext.</extracomment>
        <translation>--ext：「%1」は拡張子を指定していません。</translation>
    </message>
    <message>
        <source>--ext needs at least one extension.</source>
        <translation>--ext には少なくとも 1 つの拡張子が必要です。</translation>
    </message>
    <message>
        <source>--order takes name, natural, taken or modified, not &apos;%1&apos;.</source>
        <extracomment>%1: the value given to --order; name, natural, taken and modified are those it takes.</extracomment>
        <translation>--order には name、natural、taken、modified のいずれかを指定します（「%1」は指定できません）。</translation>
    </message>
    <message>
        <source>undo takes no arguments: &apos;%1&apos;.</source>
        <extracomment>%1: the first argument given.</extracomment>
        <translation>undo は引数を取りません：「%1」。</translation>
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
        <translation>使い方：numerant [DIR]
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
        <translation>Numerant は、1 つのフォルダーのファイルの名前を、一覧の順に、共通の接頭辞、
ゼロ埋めした番号、各ファイル自身の拡張子からなる名前に変更します。移動によって
既存のファイルが置き換えられることはありません。
</translation>
    </message>
    <message>
        <source>Without a command it opens its window, on DIR when one is given (a directory
named &quot;rename&quot; or &quot;undo&quot; is given as ./rename).
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. DIR is the synopsis&apos; directory; keep &quot;rename&quot;, &quot;undo&quot; and ./rename.</extracomment>
        <translation>コマンドを指定しないとウィンドウを開きます。DIR を指定した場合は、その
フォルダーを開きます（「rename」または「undo」という名前のフォルダーは
./rename のように指定します）。
</translation>
    </message>
    <message>
        <source>rename: numbers the files of DIR as the window&apos;s Rename does, with the same
checks and messages, stopping at the first move that fails.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. Keep &quot;rename:&quot;, the command&apos;s name; Rename is the window&apos;s button.</extracomment>
        <translation>rename: ウィンドウの［名前の変更］と同じ確認とメッセージで DIR のファイルに
番号を付けます。最初に失敗した移動で停止します。
</translation>
    </message>
    <message>
        <source>undo: moves the files of the last rename back to their old names.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. Keep &quot;undo:&quot;, the command&apos;s name.</extracomment>
        <translation>undo: 直前の名前の変更のファイルを元の名前に戻します。
</translation>
    </message>
    <message>
        <source>Ctrl+C (SIGINT) or SIGTERM stops a rename or an undo after the file it is
moving; a renumbering and its undo cannot stop halfway, and finish.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break.</extracomment>
        <translation>Ctrl+C（SIGINT）または SIGTERM を受けると、名前の変更や元に戻す操作は、
移動中のファイルの後で停止します。番号の振り直しとその元に戻す操作は途中で
停止できず、最後まで実行されます。
</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 a file operation failed (the file is named on standard
error), the batch was stopped, or another rename was running; 2 invalid
arguments or settings, a DIR that is no directory among them.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break.</extracomment>
        <translation>終了ステータス：0 完了。1 ファイル操作が失敗した（そのファイルは標準エラー
出力に示されます）、バッチが停止された、または別の名前の変更が実行中だった。
2 引数または設定が無効（フォルダーではない DIR を含む）。
</translation>
    </message>
    <message>
        <source>Keys in the window:
</source>
        <extracomment>The heading of the list of the main window&apos;s keys that ends --help.</extracomment>
        <translation>ウィンドウのキー：
</translation>
    </message>
    <message>
        <source>undo the last rename</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>直前の名前の変更を元に戻す</translation>
    </message>
    <message>
        <source>stop a running rename or undo</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>実行中の名前の変更または元に戻す操作を停止</translation>
    </message>
    <message>
        <source>move the selected file of the input list one place</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>元のファイル名の一覧で選択したファイルを 1 つ上/下へ移動</translation>
    </message>
    <message>
        <source>Try &apos;numerant --help&apos;.</source>
        <extracomment>Follows a refusal of the arguments on the error stream.</extracomment>
        <translation>「numerant --help」を実行してみてください。</translation>
    </message>
</context>
<context>
    <name>ConsoleHost</name>
    <message numerus="yes">
        <source>stopped: %n files renamed</source>
        <translation>
            <numerusform>停止：%n 個のファイルの名前を変更済み</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not a directory</source>
        <extracomment>%1: the directory that the command line gave.</extracomment>
        <translation>%1：フォルダーではありません</translation>
    </message>
    <message>
        <source>%1: no such directory</source>
        <extracomment>%1: the directory that the command line gave.</extracomment>
        <translation>%1：そのようなフォルダーはありません</translation>
    </message>
    <message>
        <source>cannot rename &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <extracomment>%1: a file&apos;s name, %2: its new name, %3: why the move failed.</extracomment>
        <translation>「%1」の名前を「%2」に変更できません：%3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by another program</source>
        <extracomment>%1: a file&apos;s name.</extracomment>
        <translation>「%1」は別のプログラムで使用中です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by %2</source>
        <extracomment>%1: a file&apos;s name, %2: the programs that hold it open, comma-separated.</extracomment>
        <translation>「%1」は %2 で使用中です</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files renamed; &apos;numerant undo&apos; gives back the old names</source>
        <translation>
            <numerusform>停止：%n 個のファイルの名前を変更済み。「numerant undo」で元の名前に戻せます</numerusform>
        </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>書き込みエラー</translation>
    </message>
    <message>
        <source>the rename would stop at %1: %2 already exists</source>
        <extracomment>%1: the name of the file where the rename would stop, %2: the new name that another file already has.</extracomment>
        <translation>名前の変更は「%1」で停止します：「%2」は既に存在します</translation>
    </message>
    <message>
        <source>stops here: %1 already exists</source>
        <extracomment>A third column of the dry run&apos;s line of the file where the rename would stop; %1: the new name that another file already has.</extracomment>
        <translation>ここで停止：「%1」は既に存在します</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>A third column of the dry run&apos;s lines after the one where the rename would stop.</extracomment>
        <translation>未到達</translation>
    </message>
    <message>
        <source>Error: More files than digit places for new name. Increase the digit places with --digits, or give --auto.</source>
        <translation>エラー：新しい名前の桁数に対してファイルが多すぎます。--digits で桁数を増やすか、--auto を指定してください。</translation>
    </message>
    <message>
        <source>the prefix is empty: give one with --prefix.</source>
        <translation>接頭辞が空です：--prefix で指定してください。</translation>
    </message>
    <message>
        <source>no file has one of the chosen extensions; nothing to rename.</source>
        <translation>選択した拡張子のいずれかを持つファイルはありません。名前を変更するものはありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n have %1</source>
        <extracomment>How many files have one spelling of an extension (%1: the spelling, as JPG), in a list of such counts.</extracomment>
        <translation>
            <numerusform>%n 個が %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no file has the extension %1; %2 (--ext-any-case takes every spelling); nothing to rename.</source>
        <extracomment>%1: the extension asked for, %2: a list of counts of the files that have another spelling of it (&quot;2 have JPG, 1 has Jpg&quot;).</extracomment>
        <translation>拡張子 %1 を持つファイルはありません。別の表記では %2 です（--ext-any-case ですべての表記が対象になります）。名前を変更するものはありません。</translation>
    </message>
    <message>
        <source>no file has one of the extensions %1; %2 (--ext-any-case takes every spelling); nothing to rename.</source>
        <extracomment>%1: the extensions asked for, comma-separated, %2: a list of counts of the files that have other spellings of them (&quot;1 has JPG, 1 has TXT&quot;).</extracomment>
        <translation>拡張子 %1 のいずれかを持つファイルはありません。別の表記では %2 です（--ext-any-case ですべての表記が対象になります）。名前を変更するものはありません。</translation>
    </message>
    <message>
        <source>renaming %1%</source>
        <extracomment>The progress of a rename on the terminal; %1: how far it is, in percent.</extracomment>
        <translation>名前を変更しています %1%</translation>
    </message>
    <message>
        <source>renumbering cannot stop halfway; it will finish</source>
        <translation>番号の振り直しは中断できず、最後まで実行されます</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files got their old names back</source>
        <translation>
            <numerusform>停止：%n 個のファイルを元の名前に戻しました</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A number on the command line that is refused; %1: its option, such as --start; %2: why.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list within a sentence (counts of files, extensions, programs&apos; names): a comma and a space in English.</extracomment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>EngineHost</name>
    <message>
        <source>Error</source>
        <extracomment>The caption of a warning box.</extracomment>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Stopped at &quot;%1&quot;, to be renamed &quot;%2&quot;.</source>
        <extracomment>The error box&apos;s details: %1 the file where the rename stopped, %2 its new name.</extracomment>
        <translation>「%2」に名前を変更する予定だった「%1」で停止しました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in use by another program.</source>
        <extracomment>%1: a file&apos;s name.</extracomment>
        <translation>「%1」は別のプログラムで使用中です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in use by %2.</source>
        <extracomment>%1: a file&apos;s name, %2: the programs that hold it open, comma-separated.</extracomment>
        <translation>「%1」は %2 で使用中です。</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The error box&apos;s message (%1) with the full stop that the box adds where the message has none: &quot;%1。&quot; in Japanese and Chinese.</extracomment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>ファイル名が無効です</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>ファイルへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>ファイルの終わりを越えて読み込みました</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>数値の入力が無効です</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>A system error without a message of its own; %1 is its code.</extracomment>
        <translation>I/O エラー %1</translation>
    </message>
</context>
<context>
    <name>ExtensionFilter</name>
    <message>
        <source>Rename all files</source>
        <extracomment>The caption of the button that chooses the extensions.</extracomment>
        <translation>すべてのファイルの名前を変更</translation>
    </message>
    <message>
        <source>Rename if the file has one of these extensions: %1</source>
        <extracomment>The caption of the button that chooses the extensions; %1: the extensions, such as &quot;JPG txt&quot;.</extracomment>
        <translation>次の拡張子のいずれかを持つファイルの名前を変更：%1</translation>
    </message>
    <message>
        <source>Click to choose affected extensions</source>
        <extracomment>The caption of the button that chooses the extensions.</extracomment>
        <translation>クリックして対象の拡張子を選択</translation>
    </message>
</context>
<context>
    <name>InputListOrder</name>
    <message>
        <source>Name</source>
        <extracomment>An order of the input list: by file name.</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Name, numbers by value</source>
        <extracomment>An order of the input list: by file name, the numbers in names by their value (2 before 10).</extracomment>
        <translation>名前（数字は数値で比較）</translation>
    </message>
    <message>
        <source>Date taken</source>
        <extracomment>An order of the input list: by the date a photo was taken.</extracomment>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>Date modified</source>
        <extracomment>An order of the input list: by the date a file was last modified.</extracomment>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Reverse</source>
        <extracomment>A check entry of the order menu: the order in force turned round.</extracomment>
        <translation>逆順</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The input list&apos;s context submenu of the orders in which the files are numbered.</extracomment>
        <translation>順序</translation>
    </message>
    <message>
        <source>No date taken</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date: a file without any date.</extracomment>
        <translation>撮影日時なし</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date; %1 is the date and time the photo was taken.</extracomment>
        <translation>撮影：%1</translation>
    </message>
    <message>
        <source>No date taken; modified %1</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date; %1 is the date and time the file was last modified.</extracomment>
        <translation>撮影日時なし、更新：%1</translation>
    </message>
    <message>
        <source>By hand</source>
        <extracomment>The order in force after a file was moved by hand in the input list.</extracomment>
        <translation>手動</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <extracomment>The order in force, turned round; %1 is its name (&quot;Date taken&quot;).</extracomment>
        <translation>%1（逆順）</translation>
    </message>
</context>
<context>
    <name>JournalStore</name>
    <message>
        <source>The rename did not start: its journal %1 could not be written (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why, such as &quot;Disk full&quot;.</extracomment>
        <translation>名前の変更は開始されませんでした：ジャーナル %1 を書き込めませんでした（%2）。</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Why a journal could not be read.</extracomment>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>larger than %1 GiB</source>
        <extracomment>Why a journal could not be read; %1: a size in GiB.</extracomment>
        <translation>%1 GiB を超えています</translation>
    </message>
    <message>
        <source>The journal %1 could not be read (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why.</extracomment>
        <translation>ジャーナル %1 を読み込めませんでした（%2）。</translation>
    </message>
    <message>
        <source>The journal %1 could not be written (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why, such as &quot;Disk full&quot;.</extracomment>
        <translation>ジャーナル %1 を書き込めませんでした（%2）。</translation>
    </message>
    <message>
        <source>The journals in %1 could not be listed (%2).</source>
        <extracomment>%1: the journals&apos; folder; %2: why.</extracomment>
        <translation>%1 のジャーナルを一覧できませんでした（%2）。</translation>
    </message>
    <message>
        <source>Another rename is running; try again when it has finished.</source>
        <translation>別の名前の変更が実行中です。完了してからもう一度実行してください。</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is a symbolic link.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>ジャーナルの保存場所をロックできません：%1 はシンボリックリンクです。</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is a directory.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>ジャーナルの保存場所をロックできません：%1 はフォルダーです。</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is not a regular file.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>ジャーナルの保存場所をロックできません：%1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 could not be opened (%2).</source>
        <extracomment>%1: the path of the journal store&apos;s lock; %2: why, such as &quot;File access denied&quot;.</extracomment>
        <translation>ジャーナルの保存場所をロックできません：%1 を開けませんでした（%2）。</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 could not be made (%2).</source>
        <extracomment>%1: the path of the journal store&apos;s folder; %2: why, such as &quot;File access denied&quot;.</extracomment>
        <translation>ジャーナルの保存場所をロックできません：%1 を作成できませんでした（%2）。</translation>
    </message>
</context>
<context>
    <name>NameChecks</name>
    <message>
        <source>&quot;%1&quot; holds the control character %2, which names on Windows and on FAT, exFAT and NTFS disks cannot hold</source>
        <extracomment>%1: a file name; %2: the code of a character, such as U+0009.</extracomment>
        <translation>「%1」には制御文字 %2 が含まれていますが、Windows や FAT、exFAT、NTFS のディスクでは名前に使えません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which names on Windows and on FAT, exFAT and NTFS disks cannot hold</source>
        <extracomment>%1: a file name; %2: a mark in it, such as ?.</extracomment>
        <translation>「%1」には「%2」が含まれていますが、Windows や FAT、exFAT、NTFS のディスクでは名前に使えません</translation>
    </message>
    <message>
        <source>%1 is a device name on Windows</source>
        <extracomment>%1: a part of a file name, such as COM1.</extracomment>
        <translation>%1 は Windows のデバイス名です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a dot, which Windows takes off a name</source>
        <translation>「%1」の末尾はピリオドですが、Windows では名前の末尾のピリオドが取り除かれます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a space, which Windows takes off a name</source>
        <translation>「%1」の末尾は空白ですが、Windows では名前の末尾の空白が取り除かれます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;/&quot;, which separates directories</source>
        <translation>「%1」には「/」が含まれていますが、これはフォルダーの区切りです</translation>
    </message>
    <message>
        <source>&quot;%1&quot; would be a hidden file, which the list cannot show</source>
        <translation>「%1」は隠しファイルになり、一覧に表示できません</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n bytes, more than the %2 that a name can have here</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation>
            <numerusform>「%1」は %n バイトあり、ここで名前に使える %2 バイトを超えています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n UTF-16 units, more than the %2 that a name can have on Windows and on FAT, exFAT and NTFS disks</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation>
            <numerusform>「%1」は UTF-16 で %n 単位あり、Windows や FAT、exFAT、NTFS のディスクで名前に使える %2 単位を超えています</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameFormat</name>
    <message>
        <source>The name format has a brace at character %1 that is not closed</source>
        <extracomment>%1: where the brace is, counted in characters from 1.</extracomment>
        <translation>名前の書式の %1 文字目に閉じられていない波かっこがあります</translation>
    </message>
    <message>
        <source>The name format has an unknown field {%1} at character %2</source>
        <extracomment>%1: the field&apos;s name as the user wrote it; %2: where it is, counted in characters from 1.</extracomment>
        <translation>名前の書式の %2 文字目に不明なフィールド {%1} があります</translation>
    </message>
</context>
<context>
    <name>NameFormatDialog</name>
    <message>
        <source>Name format</source>
        <extracomment>The caption of the dialog of the new names&apos; format, and of its warnings.
----------
%1 is the name that the user gave the saved format.</extracomment>
        <translation>名前の書式</translation>
    </message>
    <message>
        <source>The new name before its extension: {prefix} the prefix, {n} the number, {name} the old name without its extension, {date} the date taken, {date:yyyy-MM-dd HH.mm} with a format of its own; {{ and }} for braces</source>
        <extracomment>The fields in braces are the format&apos;s own words: they stay as they are.</extracomment>
        <translation>拡張子より前の新しい名前：{prefix} は接頭辞、{n} は番号、{name} は拡張子を除いた元の名前、{date} は撮影日時、{date:yyyy-MM-dd HH.mm} は独自の書式の日時。波かっこには {{ と }} を使います</translation>
    </message>
    <message>
        <source>Fields: %1</source>
        <extracomment>Below the format&apos;s field; %1 is the list of the format&apos;s fields, which stay as they are.</extracomment>
        <translation>フィールド：%1</translation>
    </message>
    <message>
        <source>The step from one number to the next; negative counts down</source>
        <translation>ある番号から次の番号までの増分。負の値では番号が減っていきます</translation>
    </message>
    <message>
        <source>Start the number again each day</source>
        <translation>日付ごとに番号を振り直す</translation>
    </message>
    <message>
        <source>With {date} in the format: the number starts again at the first number on each new date</source>
        <extracomment>{date} is a field of the format: it stays as it is.</extracomment>
        <translation>書式に {date} がある場合：新しい日付ごとに番号を開始番号から振り直します</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <extracomment>The label of the format&apos;s field.</extracomment>
        <translation>書式(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <extracomment>The label of the field of the step from one number to the next.</extracomment>
        <translation>増分(&amp;S)：</translation>
    </message>
    <message>
        <source>Save as…</source>
        <extracomment>A button: saves the format under a name that it asks for.</extracomment>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>A button: gives the chosen saved format another name.</extracomment>
        <translation>名前の変更…</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button: deletes the chosen saved format.</extracomment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Saved formats:</source>
        <translation>保存した書式：</translation>
    </message>
    <message>
        <source>Save as</source>
        <extracomment>The caption and the question of the box that asks for a saved format&apos;s name.</extracomment>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Name of the format:</source>
        <translation>書式の名前：</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The caption and the question of the box that asks for a saved format&apos;s new name.</extracomment>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>New name of the format:</source>
        <translation>書式の新しい名前：</translation>
    </message>
    <message>
        <source>A saved format is named &quot;%1&quot; already.</source>
        <translation>「%1」という名前の保存した書式が既にあります。</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A box&apos;s text: why the name format or the step is refused, made a sentence; %1: the reason.</extracomment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>NameList</name>
    <message>
        <source>names longer than 4 GiB together</source>
        <extracomment>Why a folder cannot be listed: the names of its files take more than 4 GiB.</extracomment>
        <translation>名前の合計の長さが 4 GiB を超えています</translation>
    </message>
</context>
<context>
    <name>NamingRules</name>
    <message>
        <source>Format string too long</source>
        <extracomment>A number of more than 224 digit places was asked for.</extracomment>
        <translation>書式文字列が長すぎます</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1: what the user typed in place of a whole number.</extracomment>
        <translation>「%1」は有効な整数値ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1: what the user typed in place of a number.</extracomment>
        <translation>「%1」は有効な浮動小数点値ではありません</translation>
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
    <name>RunningBatch</name>
    <message>
        <source>Renumbering cannot stop halfway. Close the window when it has finished.</source>
        <extracomment>The answer to closing the window while files are renumbered.</extracomment>
        <translation>番号の振り直しは中断できません。完了してからウィンドウを閉じてください。</translation>
    </message>
    <message>
        <source>Stop the undo after this file?</source>
        <extracomment>Asked when the window is closed while an undo gives files their old names back.</extracomment>
        <translation>このファイルの後で、元に戻す操作を停止しますか？</translation>
    </message>
    <message>
        <source>Stop renaming after this file?</source>
        <extracomment>Asked when the window is closed while files are renamed.</extracomment>
        <translation>このファイルの後で、名前の変更を停止しますか？</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The caption of the About box.</extracomment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Check for upgrade</source>
        <extracomment>A flat button: runs the update service&apos;s check for a newer Numerant.</extracomment>
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Numerant uses Idyle Software&apos;s DirectUpdate component.</source>
        <extracomment>DirectUpdate is the name of an update service, by Idyle Software: both stay as they are.</extracomment>
        <translation>Numerant は Idyle Software の DirectUpdate を使います。</translation>
    </message>
    <message>
        <source>Download DirectUpdate</source>
        <extracomment>A button: opens the update service&apos;s download page.</extracomment>
        <translation>DirectUpdate のダウンロード</translation>
    </message>
    <message>
        <source>Update DirectUpdate</source>
        <extracomment>A button: updates the update service itself.</extracomment>
        <translation>DirectUpdate の更新</translation>
    </message>
    <message>
        <source>Installed version: %1 (Qt component v%2)</source>
        <extracomment>%1 is the update service&apos;s version (&quot;2.5.1&quot;), %2 that of its component (&quot;1.00&quot;).</extracomment>
        <translation>インストール済み：%1（Qt コンポーネント v%2）</translation>
    </message>
    <message>
        <source>DirectUpdate has not been installed on this PC</source>
        <translation>DirectUpdate はインストールされていません</translation>
    </message>
    <message>
        <source>Error updating Numerant</source>
        <extracomment>The caption of the box that says that the update service is missing.</extracomment>
        <translation>Numerant の更新エラー</translation>
    </message>
    <message>
        <source>DirectUpdate is not installed.</source>
        <translation>DirectUpdate がインストールされていません。</translation>
    </message>
</context>
<context>
    <name>TDirectUpdate</name>
    <message>
        <source>Please download : 
%1</source>
        <extracomment>Shown when no browser could open the update&apos;s download page; %1: the page&apos;s address.</extracomment>
        <translation>ダウンロードしてください：
%1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1 already exists in this folder: the rename would stop here, before moving any file.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>「%1」はこのフォルダーに既に存在するため、名前の変更はファイルを移動する前にここで停止します。</translation>
    </message>
    <message numerus="yes">
        <source>%1 already exists in this folder: the rename would stop here, after moving %n files.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>
            <numerusform>「%1」はこのフォルダーに既に存在するため、名前の変更は %n 個のファイルを移動した後にここで停止します。</numerusform>
        </translation>
    </message>
    <message>
        <source>Not reached: the rename would stop before this file, at %1.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>未到達：名前の変更はこのファイルより前の「%1」で停止します。</translation>
    </message>
    <message>
        <source>Not renamed: the rename refuses the whole batch for the name marked above.</source>
        <extracomment>The tooltip of the preview&apos;s rows after the one whose new name the rename refuses.</extracomment>
        <translation>変更されません：上に示した名前のため、このバッチ全体の名前の変更が拒否されます。</translation>
    </message>
    <message>
        <source>Click for About info</source>
        <extracomment>The program&apos;s picture at the top left, which opens the About box.</extracomment>
        <translation>クリックするとバージョン情報を表示します</translation>
    </message>
    <message>
        <source>Refresh listing</source>
        <translation>一覧を更新</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>The button that shows the new names in the output list, and its hint.</extracomment>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Directory:</source>
        <extracomment>The button that opens the folder browser; the chosen folder&apos;s path follows it.</extracomment>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Input Filenames</source>
        <translation>元のファイル名</translation>
    </message>
    <message>
        <source>Output Filenames</source>
        <translation>新しいファイル名</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The button that renames the files.</extracomment>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Filename is:</source>
        <extracomment>Before the field of the new names&apos; first part (the prefix).</extracomment>
        <translation>ファイル名：</translation>
    </message>
    <message>
        <source>plus number, starting at</source>
        <extracomment>Between the prefix&apos;s field and the field of the first number.</extracomment>
        <translation>＋番号、開始番号</translation>
    </message>
    <message>
        <source>with</source>
        <extracomment>Between the first number&apos;s field and the field of the number&apos;s digit places.</extracomment>
        <translation>桁数</translation>
    </message>
    <message>
        <source>digit places.</source>
        <extracomment>After the field of the number&apos;s digit places.</extracomment>
        <translation>桁。</translation>
    </message>
    <message>
        <source>e.g.</source>
        <extracomment>&quot;For example&quot;, before the new name of a file as the settings make it.</extracomment>
        <translation>例：</translation>
    </message>
    <message>
        <source>(Type some text to see an example)</source>
        <translation>（テキストを入力すると例が表示されます）</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The hint of the button that proposes the digit places for the files listed.</extracomment>
        <translation>自動</translation>
    </message>
    <message>
        <source>Name format</source>
        <extracomment>The hint of the button that opens the dialog of the new names&apos; format.</extracomment>
        <translation>名前の書式</translation>
    </message>
    <message>
        <source>Click to choose affected extensions</source>
        <extracomment>The extension button&apos;s caption until extensions are chosen.</extracomment>
        <translation>クリックして対象の拡張子を選択</translation>
    </message>
    <message>
        <source>Enter the first part of the filename</source>
        <translation>ファイル名の先頭部分を入力してください</translation>
    </message>
    <message>
        <source>Enter the number at which files should start being numbered [0-32767]</source>
        <translation>番号付けを開始する番号を入力してください [0-32767]</translation>
    </message>
    <message>
        <source>Enter the number of digit places the numbers should use [0-240]</source>
        <extracomment>The hint of the digit places&apos; field.</extracomment>
        <translation>番号に使う桁数を入力してください [0-240]</translation>
    </message>
    <message>
        <source>Enter the number of digit places the numbers should use [1-240]</source>
        <extracomment>The hint of the digit places&apos; up-down arrows.</extracomment>
        <translation>番号に使う桁数を入力してください [1-240]</translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <extracomment>The entry of the lists&apos; context menu (Ctrl+Z) that gives the last renamed files their old names back.</extracomment>
        <translation>直前の名前の変更を元に戻す</translation>
    </message>
    <message>
        <source>The order in which the files are numbered</source>
        <translation>ファイルに番号を付ける順序</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>A check box, short for its hint &quot;Number a photo&apos;s files together&quot;.</extracomment>
        <translation>セット</translation>
    </message>
    <message>
        <source>Renumber</source>
        <extracomment>A check box, short for its hint &quot;Renumber among themselves&quot;.</extracomment>
        <translation>番号の振り直し</translation>
    </message>
    <message>
        <source>Order: %1</source>
        <extracomment>A button that opens the menu of orders; %1 is the order in force (&quot;Date taken&quot;).</extracomment>
        <translation>順序：%1</translation>
    </message>
    <message>
        <source>Select directory to order</source>
        <extracomment>The folder browser&apos;s caption.</extracomment>
        <translation>番号を付けるフォルダーの選択</translation>
    </message>
    <message>
        <source>er... hello?</source>
        <extracomment>The caption of a playful warning: extensions were asked for before any folder with files was chosen.</extracomment>
        <translation>えーと……もしもし？</translation>
    </message>
    <message>
        <source>You know, choosing a directory with some files in it would be a real smart idea right now. So smart, in fact, that I&apos;m not going to let you select some extensions until you do. So there.</source>
        <translation>あのですね、今はファイルの入ったフォルダーを選ぶのが本当に賢いやり方ですよ。あまりに賢いので、選んでもらうまでは拡張子を選ばせてあげません。以上です。</translation>
    </message>
    <message>
        <source>Renumbering cannot stop halfway; it will finish.</source>
        <extracomment>The line beside the progress bar when a renumbering was asked to stop.</extracomment>
        <translation>番号の振り直しは中断できず、最後まで実行されます。</translation>
    </message>
    <message>
        <source>Renaming stopped</source>
        <extracomment>The caption of the box that says how many files a stopped rename renamed.</extracomment>
        <translation>名前の変更を停止しました</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>On the progress bar: %1 files of %2 done.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>The undo was stopped: %1 Ctrl+Z gives the other files their old names back.</source>
        <extracomment>%1: how many files got their old names back, a sentence such as &quot;2 files got their old names back.&quot;</extracomment>
        <translation>元に戻す操作を停止しました：%1Ctrl+Z で残りのファイルを元の名前に戻せます。</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A preview row&apos;s tooltip: why the rename refuses the row&apos;s new name, made a sentence; %1: the reason, such as &quot;The name is too long&quot;.</extracomment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Select extensions to rename</source>
        <extracomment>The caption of the dialog that chooses the extensions of the files to rename.</extracomment>
        <translation>名前を変更する拡張子の選択</translation>
    </message>
    <message>
        <source>Scanning extensions....</source>
        <extracomment>Shown while the dialog gathers the extensions of the listed files.</extracomment>
        <translation>拡張子を調べています…</translation>
    </message>
    <message>
        <source>* (Everything)</source>
        <extracomment>The choice of every file, whatever its extension.</extracomment>
        <translation>*（すべて）</translation>
    </message>
    <message>
        <source>Files with the following extensions:</source>
        <extracomment>The choice of the files whose extensions are selected in the list below.</extracomment>
        <translation>次の拡張子を持つファイル：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>D&apos;oh!</source>
        <extracomment>The caption of a playful warning: OK with no extension selected.</extracomment>
        <translation>しまった！</translation>
    </message>
    <message>
        <source>You have chosen the &apos;Files with the Following Extensions...&apos; option. You forgot to select any extensions. You are obviously a fool. Would you like me to take care of it (Yes), Crash (No), or Try Again (Cancel)?</source>
        <extracomment>Yes, No and Cancel are the box&apos;s buttons; the option is the dialog&apos;s second choice.</extracomment>
        <translation>「次の拡張子を持つファイル…」オプションを選びましたが、拡張子を 1 つも選んでいません。どう見てもおばかさんです。こちらで何とかしましょうか（はい）、クラッシュさせますか（いいえ）、それともやり直しますか（キャンセル）？</translation>
    </message>
</context>
<context>
    <name>UndoRename</name>
    <message>
        <source>There is no rename to undo.</source>
        <translation>元に戻す名前の変更はありません。</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the one that was renamed: nothing was restored.</source>
        <extracomment>%1: the folder&apos;s path.</extracomment>
        <translation>フォルダー「%1」は、名前を変更したときのフォルダーではなくなっています：何も復元されませんでした。</translation>
    </message>
    <message>
        <source>These files could not get their old names back and were left as they are:</source>
        <translation>次のファイルは元の名前に戻せなかったため、そのままにしてあります：</translation>
    </message>
    <message>
        <source>it is no longer the file that was renamed</source>
        <extracomment>Why a file did not get its old name back.</extracomment>
        <translation>名前を変更したときのファイルではなくなっています</translation>
    </message>
    <message>
        <source>These files would not get their old names back and would be left as they are:</source>
        <translation>次のファイルは元の名前に戻せず、そのままになります：</translation>
    </message>
    <message>
        <source>The journal could not be marked as undone: another undo would look at these files again.</source>
        <translation>ジャーナルを「元に戻し済み」にできませんでした：次に元に戻すときに、これらのファイルが再び対象になります。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1: an error&apos;s message; %2: the system&apos;s description of it.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <extracomment>Ends a list of files that is cut short.</extracomment>
        <translation>
            <numerusform>…ほか %n 個。</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal of the last rename cannot be read: nothing was undone.</source>
        <translation>直前の名前の変更のジャーナルを読み込めません：何も元に戻されませんでした。</translation>
    </message>
    <message>
        <source>%1 (was %2): %3</source>
        <extracomment>A line for a file that did not get its old name back: %1: its name now; %2: its old name; %3: why.</extracomment>
        <translation>%1（元の名前：%2）：%3</translation>
    </message>
    <message>
        <source>No file would get its old name back.</source>
        <translation>元の名前に戻るファイルはありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n files would get their old names back.</source>
        <translation>
            <numerusform>%n 個のファイルが元の名前に戻ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>No file got its old name back.</source>
        <translation>元の名前に戻ったファイルはありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their old names back.</source>
        <translation>
            <numerusform>%n 個のファイルを元の名前に戻しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <extracomment>The caption of the undo&apos;s boxes.</extracomment>
        <translation>直前の名前の変更を元に戻す</translation>
    </message>
    <message>
        <source>%1; it is left under this temporary name</source>
        <extracomment>Why a file did not get its old name back, and where it is: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1。この一時名のまま残されています</translation>
    </message>
    <message>
        <source>%1; it is under neither name now and may be left under this temporary name</source>
        <extracomment>Why a file did not get its old name back, and where it may be: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1。現在はどちらの名前でもなく、この一時名のまま残されている可能性があります</translation>
    </message>
    <message>
        <source>%1; it would be left under this temporary name</source>
        <extracomment>Why a file would not get its old name back, and where it would be: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1。この一時名のまま残されます</translation>
    </message>
</context>
<context>
    <name>VersionMark</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>The error box at start-up when the settings cannot be written; %1: the setting&apos;s name.</extracomment>
        <translation>設定「%1」を保存できませんでした</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>choose the directory (Directory:)</source>
        <extracomment>What a key of the main window does, said after the key; the button&apos;s caption in brackets.</extracomment>
        <translation>フォルダーを選択（フォルダー）</translation>
    </message>
    <message>
        <source>refresh the listing</source>
        <translation>一覧を更新</translation>
    </message>
    <message>
        <source>choose the affected extensions</source>
        <translation>対象の拡張子を選択</translation>
    </message>
    <message>
        <source>propose the digit places (Auto)</source>
        <translation>桁数を提案（自動）</translation>
    </message>
    <message>
        <source>preview the new names (Preview)</source>
        <translation>新しい名前をプレビュー（プレビュー）</translation>
    </message>
    <message>
        <source>rename the files (Rename)</source>
        <translation>ファイルの名前を変更（名前の変更）</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>What a key of the main window does: opens the About box.</extracomment>
        <translation>バージョン情報を表示</translation>
    </message>
</context>
<context>
    <name>WindowReach</name>
    <message>
        <source>%1 up</source>
        <extracomment>The accessible name of an up-down&apos;s upper arrow; %1 names the field it steps (&quot;First number&quot;).</extracomment>
        <translation>%1を増やす</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>The accessible name of an up-down&apos;s lower arrow; %1 names the field it steps.</extracomment>
        <translation>%1を減らす</translation>
    </message>
    <message>
        <source>About Numerant</source>
        <translation>Numerant のバージョン情報</translation>
    </message>
    <message>
        <source>No directory chosen</source>
        <translation>フォルダーが選択されていません</translation>
    </message>
    <message>
        <source>Refresh listing</source>
        <translation>一覧を更新</translation>
    </message>
    <message>
        <source>Directory</source>
        <extracomment>The button that opens the folder browser.</extracomment>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Input filenames list</source>
        <translation>元のファイル名の一覧</translation>
    </message>
    <message>
        <source>Output filenames list</source>
        <translation>新しいファイル名の一覧</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>ファイル名の接頭辞</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>開始番号</translation>
    </message>
    <message>
        <source>First number up-down</source>
        <translation>開始番号の増減ボタン</translation>
    </message>
    <message>
        <source>Digit places</source>
        <translation>桁数</translation>
    </message>
    <message>
        <source>Digit places up-down</source>
        <translation>桁数の増減ボタン</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The button that proposes the digit places for the files listed.</extracomment>
        <translation>自動</translation>
    </message>
    <message>
        <source>Rename progress</source>
        <translation>名前の変更の進行状況</translation>
    </message>
    <message>
        <source>The chosen directory</source>
        <translation>選択したフォルダー</translation>
    </message>
    <message>
        <source>The files of the chosen directory, in numbering order</source>
        <translation>選択したフォルダーのファイル（番号付けの順）</translation>
    </message>
    <message>
        <source>The new names of the last preview</source>
        <translation>直前のプレビューでの新しい名前</translation>
    </message>
    <message>
        <source>Progress of the last rename</source>
        <translation>直前の名前の変更の進行状況</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A control&apos;s accessible description: %1 is its hint or what it does, %2 its key.</extracomment>
        <translation>%1（%2）</translation>
    </message>
</context>
</TS>
