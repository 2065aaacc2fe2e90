<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BatchOptions</name>
    <message>
        <source>Number a photo&apos;s files together</source>
        <extracomment>A check entry of the input list&apos;s context menu: a photo&apos;s files share one number.</extracomment>
        <translation>Numerar juntos os arquivos de uma foto</translation>
    </message>
    <message>
        <source>Renumber among themselves</source>
        <extracomment>A check entry of the input list&apos;s context menu: the files are numbered again among themselves.</extracomment>
        <translation>Renumerar entre si</translation>
    </message>
</context>
<context>
    <name>BatchRename</name>
    <message>
        <source>Error: No directory chosen. Choose the directory first with the [Directory:] button.</source>
        <extracomment>[Directory:] is the caption of the button that chooses the directory.</extracomment>
        <translation>Erro: Nenhuma pasta escolhida. Escolha primeiro a pasta com o botão [Pasta:].</translation>
    </message>
    <message>
        <source>Error: New names beginning with this prefix would be hidden files, which the list cannot show. Choose a prefix that does not make hidden files.</source>
        <translation>Erro: Novos nomes começando com este prefixo seriam arquivos ocultos, que a lista não pode mostrar. Escolha um prefixo que não gere arquivos ocultos.</translation>
    </message>
    <message>
        <source>Error: This folder still holds files of the last renumbering under temporary names. Undo the last rename (Ctrl+Z) first: it gives them their old names back.</source>
        <translation>Erro: Esta pasta ainda contém arquivos da última renumeração com nomes temporários. Desfaça primeiro a última renomeação (Ctrl+Z): ela devolve os nomes antigos.</translation>
    </message>
    <message>
        <source>Nothing was renamed: every file of the batch has its old name again.</source>
        <translation>Nada foi renomeado: todos os arquivos do lote voltaram a ter o nome antigo.</translation>
    </message>
    <message>
        <source>Undo the last rename (Ctrl+Z) to give them their old names back.</source>
        <translation>Desfaça a última renomeação (Ctrl+Z) para devolver os nomes antigos.</translation>
    </message>
    <message>
        <source>Error: A prefix with &quot;/&quot; would move the files out of this directory. Choose a prefix without &quot;/&quot;.</source>
        <translation>Erro: Um prefixo com &quot;/&quot; moveria os arquivos para fora desta pasta. Escolha um prefixo sem &quot;/&quot;.</translation>
    </message>
    <message>
        <source>Counting from %1 in steps of %2, the number of &quot;%3&quot; would be %4, outside the range from -2147483648 to 2147483647</source>
        <extracomment>%1: the first number; %2: the step; %3: a file name; %4: the number it would get.</extracomment>
        <translation>Contando a partir de %1 em incrementos de %2, o número de &quot;%3&quot; seria %4, fora do intervalo de -2147483648 a 2147483647</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the new name of &quot;%2&quot; too</source>
        <extracomment>Why a new name cannot be made; %1: the new name; %2: another file.</extracomment>
        <translation>&quot;%1&quot; também é o novo nome de &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Error: The new name of &quot;%1&quot; cannot be made: %2. Change the settings so that every file gets a name of its own that this folder can hold.</source>
        <extracomment>%1: a file name; %2: why its new name cannot be made, such as &quot;COM1 is a device name on Windows&quot;.</extracomment>
        <translation>Erro: Não é possível criar o novo nome de &quot;%1&quot;: %2. Altere as configurações para que cada arquivo receba um nome próprio que esta pasta possa conter.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names.</source>
        <translation>
            <numerusform>%n arquivo recebeu o novo nome.</numerusform>
            <numerusform>%n arquivos receberam os novos nomes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The caption of the note at the end of a rename.</extracomment>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Error: More files than digit places for new name. Increase digit places, or click the [Auto] button.</source>
        <translation>Erro: Há mais arquivos do que os dígitos do novo nome comportam. Aumente os dígitos ou clique no botão [Auto].</translation>
    </message>
</context>
<context>
    <name>BatchTexts</name>
    <message>
        <source>No file got its new name.</source>
        <extracomment>The end of a rename that stopped before its first file.</extracomment>
        <translation>Nenhum arquivo recebeu o novo nome.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their new names. Ctrl+Z gives them their old names back.</source>
        <extracomment>The end of a rename that stopped after %n files; Ctrl+Z is the undo key.</extracomment>
        <translation>
            <numerusform>%n arquivo recebeu o novo nome. Ctrl+Z devolve o nome antigo.</numerusform>
            <numerusform>%n arquivos receberam os novos nomes. Ctrl+Z devolve os nomes antigos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>The first part of every new name, {prefix} in a format (required where the format has it).</source>
        <translation>A primeira parte de cada novo nome, {prefix} em um formato (obrigatório quando o formato o contém).</translation>
    </message>
    <message>
        <source>The first number (default 0).</source>
        <translation>O primeiro número (padrão: 0).</translation>
    </message>
    <message>
        <source>The digit places (default 1).</source>
        <translation>Os dígitos (padrão: 1).</translation>
    </message>
    <message>
        <source>The new name before its extension, with fields in braces: {prefix} (the prefix), {n} (the number), {name} (the old name without its extension), {date} or {date:FORMAT} (the date taken, or the date modified of a file without one; FORMAT of yyyy, yy, MM, dd, HH, mm, ss and other text, yyyy-MM-dd by default); {{ and }} for braces. Default {prefix}{n}.</source>
        <extracomment>Keep the fields in braces, FORMAT and the date&apos;s letters (yyyy, MM...) as they are.</extracomment>
        <translation>O novo nome antes da extensão, com campos entre chaves: {prefix} (o prefixo), {n} (o número), {name} (o nome antigo sem a extensão), {date} ou {date:FORMAT} (a data de captura ou, para um arquivo sem ela, a data de modificação; FORMAT composto de yyyy, yy, MM, dd, HH, mm, ss e outro texto, padrão: yyyy-MM-dd); {{ e }} para as chaves. Padrão: {prefix}{n}.</translation>
    </message>
    <message>
        <source>The step from one number to the next; negative counts down (default 1).</source>
        <translation>O incremento de um número para o próximo; se negativo, conta para trás (padrão: 1).</translation>
    </message>
    <message>
        <source>day: the number starts again at the first number on each new date, with {date} in the format.</source>
        <translation>day: a numeração recomeça no primeiro número a cada nova data, com {date} no formato.</translation>
    </message>
    <message>
        <source>The digit places that the window&apos;s Auto button proposes for the prefix and the files.</source>
        <translation>Os dígitos que o botão Auto da janela sugere para o prefixo e os arquivos.</translation>
    </message>
    <message>
        <source>Only the files with one of these extensions, comma-separated, letter case exact (jpg, .jpg and *.jpg alike); may be given more than once.</source>
        <translation>Somente os arquivos com uma destas extensões, separadas por vírgulas, com maiúsculas e minúsculas exatas (jpg, .jpg e *.jpg são equivalentes); pode ser informado mais de uma vez.</translation>
    </message>
    <message>
        <source>With --ext: every spelling of the extensions, letter case ignored (jpg takes JPG and Jpg too).</source>
        <translation>Com --ext: todas as grafias das extensões, sem diferenciar maiúsculas de minúsculas (jpg inclui também JPG e Jpg).</translation>
    </message>
    <message>
        <source>Every file (the default).</source>
        <translation>Todos os arquivos (padrão).</translation>
    </message>
    <message>
        <source>Print each eligible file&apos;s name and its new name, separated by a tab, one file a line, and move nothing. A name holding a control character or a backslash is written with C escapes (\t, \n, \\).</source>
        <translation>Mostra o nome de cada arquivo afetado e seu novo nome, separados por uma tabulação, um arquivo por linha, e não move nada. Um nome que contém um caractere de controle ou uma barra invertida é escrito com sequências de escape de C (\t, \n, \\).</translation>
    </message>
    <message>
        <source>With --dry-run: end each name with a NUL byte instead, and write it as it is, for scripts.</source>
        <translation>Com --dry-run: termina cada nome com um byte NUL em vez disso e o escreve como está, para scripts.</translation>
    </message>
    <message>
        <source>Number a photo&apos;s files together: names equal up to the last extension take one number, and a sidecar named after a whole name (IMG_1.CR2.xmp) keeps its double extension.</source>
        <translation>Numera juntos os arquivos de uma foto: nomes iguais até a última extensão recebem um só número, e um arquivo auxiliar nomeado a partir de um nome completo (IMG_1.CR2.xmp) mantém a extensão dupla.</translation>
    </message>
    <message>
        <source>Renumber among themselves: a new name held by another file of the batch is no obstacle; the files move through hidden temporary names first.</source>
        <translation>Renumera entre si: um novo nome que já pertence a outro arquivo do lote não é obstáculo; os arquivos passam primeiro por nomes temporários ocultos.</translation>
    </message>
    <message>
        <source>Print what would be moved back, as the rename&apos;s dry run prints its names, and move nothing.</source>
        <translation>Mostra o que seria movido de volta, como a simulação da renomeação mostra seus nomes, e não move nada.</translation>
    </message>
    <message>
        <source>The order in which the files are numbered: name (the listing&apos;s, the default), natural (numbers within names compared by their value: page2 before page10), taken (the date each photo or video was taken, from its metadata; a file without one by its date modified) or modified (each file&apos;s date modified). Equal dates keep the listing&apos;s order, reversed or not.</source>
        <extracomment>Keep name, natural, taken and modified: they are the words that --order takes.</extracomment>
        <translation>A ordem em que os arquivos são numerados: name (a da lista, o padrão), natural (números dentro dos nomes comparados pelo valor: page2 antes de page10), taken (a data em que cada foto ou vídeo foi feito, segundo os metadados; um arquivo sem ela, pela data de modificação) ou modified (a data de modificação de cada arquivo). Datas iguais mantêm a ordem da lista, invertida ou não.</translation>
    </message>
    <message>
        <source>Number in the reverse of that order: the latest date first.</source>
        <translation>Numera na ordem inversa: a data mais recente primeiro.</translation>
    </message>
    <message>
        <source>--null goes with --dry-run, whose names it separates.</source>
        <translation>--null acompanha --dry-run, cujos nomes ele separa.</translation>
    </message>
    <message>
        <source>Too many arguments: &apos;%1&apos;.</source>
        <extracomment>%1: the first argument too many.</extracomment>
        <translation>Argumentos demais: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--digits and --auto exclude each other.</source>
        <translation>--digits e --auto são mutuamente exclusivos.</translation>
    </message>
    <message>
        <source>--ext and --all exclude each other.</source>
        <translation>--ext e --all são mutuamente exclusivos.</translation>
    </message>
    <message>
        <source>--ext-any-case goes with --ext, whose extensions it takes in any case.</source>
        <translation>--ext-any-case acompanha --ext, cujas extensões ele aceita com qualquer combinação de maiúsculas e minúsculas.</translation>
    </message>
    <message>
        <source>rename needs the directory whose files it renames.</source>
        <translation>rename precisa da pasta cujos arquivos renomeia.</translation>
    </message>
    <message>
        <source>rename needs the directory whose files it renames: &apos;&apos; names none.</source>
        <translation>rename precisa da pasta cujos arquivos renomeia: &apos;&apos; não indica nenhuma.</translation>
    </message>
    <message>
        <source>--restart takes day or never, not &apos;%1&apos;.</source>
        <extracomment>%1: the value given to --restart; day and never are the values it takes.</extracomment>
        <translation>--restart aceita day ou never, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--restart day needs {date} in the --format.</source>
        <translation>--restart day precisa de {date} no --format.</translation>
    </message>
    <message>
        <source>--ext: &apos;%1&apos; names no extension.</source>
        <extracomment>%1: one of the comma-separated items given to --ext.</extracomment>
        <translation>--ext: &apos;%1&apos; não indica nenhuma extensão.</translation>
    </message>
    <message>
        <source>--ext needs at least one extension.</source>
        <translation>--ext precisa de pelo menos uma extensão.</translation>
    </message>
    <message>
        <source>--order takes name, natural, taken or modified, not &apos;%1&apos;.</source>
        <extracomment>%1: the value given to --order; name, natural, taken and modified are those it takes.</extracomment>
        <translation>--order aceita name, natural, taken ou modified, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>undo takes no arguments: &apos;%1&apos;.</source>
        <extracomment>%1: the first argument given.</extracomment>
        <translation>undo não aceita argumentos: &apos;%1&apos;.</translation>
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
        <translation>Uso: numerant [DIR]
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
        <translation>O Numerant renomeia os arquivos de uma pasta com um prefixo comum, um número
preenchido com zeros e a extensão de cada arquivo, na ordem da lista; uma
movimentação nunca substitui um arquivo existente.
</translation>
    </message>
    <message>
        <source>Without a command it opens its window, on DIR when one is given (a directory
named &quot;rename&quot; or &quot;undo&quot; is given as ./rename).
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. DIR is the synopsis&apos; directory; keep &quot;rename&quot;, &quot;undo&quot; and ./rename.</extracomment>
        <translation>Sem um comando, abre sua janela, em DIR quando informado (uma pasta chamada
&quot;rename&quot; ou &quot;undo&quot; é informada como ./rename).
</translation>
    </message>
    <message>
        <source>rename: numbers the files of DIR as the window&apos;s Rename does, with the same
checks and messages, stopping at the first move that fails.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. Keep &quot;rename:&quot;, the command&apos;s name; Rename is the window&apos;s button.</extracomment>
        <translation>rename: numera os arquivos de DIR como o botão Renomear da janela, com as mesmas
verificações e mensagens, parando na primeira movimentação que falhar.
</translation>
    </message>
    <message>
        <source>undo: moves the files of the last rename back to their old names.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break. Keep &quot;undo:&quot;, the command&apos;s name.</extracomment>
        <translation>undo: devolve os arquivos da última renomeação aos nomes antigos.
</translation>
    </message>
    <message>
        <source>Ctrl+C (SIGINT) or SIGTERM stops a rename or an undo after the file it is
moving; a renumbering and its undo cannot stop halfway, and finish.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break.</extracomment>
        <translation>Ctrl+C (SIGINT) ou SIGTERM interrompe uma renomeação ou um desfazer após o
arquivo que está sendo movido; uma renumeração e seu desfazer não podem parar no
meio, e são concluídos.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 a file operation failed (the file is named on standard
error), the batch was stopped, or another rename was running; 2 invalid
arguments or settings, a DIR that is no directory among them.
</source>
        <extracomment>A paragraph of --help: lines of at most 80 columns (a Chinese or Japanese character takes two), each ended by a line break.</extracomment>
        <translation>Status de saída: 0 concluído; 1 uma operação de arquivo falhou (o arquivo é
indicado na saída de erro padrão), o lote foi interrompido ou outra renomeação
estava em andamento; 2 argumentos ou configurações inválidos, entre eles um DIR
que não é uma pasta.
</translation>
    </message>
    <message>
        <source>Keys in the window:
</source>
        <extracomment>The heading of the list of the main window&apos;s keys that ends --help.</extracomment>
        <translation>Teclas na janela:
</translation>
    </message>
    <message>
        <source>undo the last rename</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>desfazer a última renomeação</translation>
    </message>
    <message>
        <source>stop a running rename or undo</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>interromper a renomeação ou o desfazer em andamento</translation>
    </message>
    <message>
        <source>move the selected file of the input list one place</source>
        <extracomment>What a key of the main window does, in the list at the end of --help.</extracomment>
        <translation>mover uma posição o arquivo selecionado da lista de entrada</translation>
    </message>
    <message>
        <source>Try &apos;numerant --help&apos;.</source>
        <extracomment>Follows a refusal of the arguments on the error stream.</extracomment>
        <translation>Tente &apos;numerant --help&apos;.</translation>
    </message>
</context>
<context>
    <name>ConsoleHost</name>
    <message numerus="yes">
        <source>stopped: %n files renamed</source>
        <translation>
            <numerusform>interrompido: %n arquivo renomeado</numerusform>
            <numerusform>interrompido: %n arquivos renomeados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not a directory</source>
        <extracomment>%1: the directory that the command line gave.</extracomment>
        <translation>%1: não é uma pasta</translation>
    </message>
    <message>
        <source>%1: no such directory</source>
        <extracomment>%1: the directory that the command line gave.</extracomment>
        <translation>%1: a pasta não existe</translation>
    </message>
    <message>
        <source>cannot rename &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <extracomment>%1: a file&apos;s name, %2: its new name, %3: why the move failed.</extracomment>
        <translation>não foi possível renomear &apos;%1&apos; para &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by another program</source>
        <extracomment>%1: a file&apos;s name.</extracomment>
        <translation>&apos;%1&apos; está em uso por outro programa</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by %2</source>
        <extracomment>%1: a file&apos;s name, %2: the programs that hold it open, comma-separated.</extracomment>
        <translation>&apos;%1&apos; está em uso por %2</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files renamed; &apos;numerant undo&apos; gives back the old names</source>
        <translation>
            <numerusform>interrompido: %n arquivo renomeado; &apos;numerant undo&apos; devolve os nomes antigos</numerusform>
            <numerusform>interrompido: %n arquivos renomeados; &apos;numerant undo&apos; devolve os nomes antigos</numerusform>
        </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erro de gravação</translation>
    </message>
    <message>
        <source>the rename would stop at %1: %2 already exists</source>
        <extracomment>%1: the name of the file where the rename would stop, %2: the new name that another file already has.</extracomment>
        <translation>a renomeação pararia em %1: %2 já existe</translation>
    </message>
    <message>
        <source>stops here: %1 already exists</source>
        <extracomment>A third column of the dry run&apos;s line of the file where the rename would stop; %1: the new name that another file already has.</extracomment>
        <translation>para aqui: %1 já existe</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>A third column of the dry run&apos;s lines after the one where the rename would stop.</extracomment>
        <translation>não alcançado</translation>
    </message>
    <message>
        <source>Error: More files than digit places for new name. Increase the digit places with --digits, or give --auto.</source>
        <translation>Erro: Há mais arquivos do que os dígitos do novo nome comportam. Aumente os dígitos com --digits ou informe --auto.</translation>
    </message>
    <message>
        <source>the prefix is empty: give one with --prefix.</source>
        <translation>o prefixo está vazio: informe um com --prefix.</translation>
    </message>
    <message>
        <source>no file has one of the chosen extensions; nothing to rename.</source>
        <translation>nenhum arquivo tem uma das extensões escolhidas; nada a renomear.</translation>
    </message>
    <message numerus="yes">
        <source>%n have %1</source>
        <extracomment>How many files have one spelling of an extension (%1: the spelling, as JPG), in a list of such counts.</extracomment>
        <translation>
            <numerusform>%n tem %1</numerusform>
            <numerusform>%n têm %1</numerusform>
        </translation>
    </message>
    <message>
        <source>no file has the extension %1; %2 (--ext-any-case takes every spelling); nothing to rename.</source>
        <extracomment>%1: the extension asked for, %2: a list of counts of the files that have another spelling of it (&quot;2 have JPG, 1 has Jpg&quot;).</extracomment>
        <translation>nenhum arquivo tem a extensão %1; %2 (--ext-any-case aceita todas as grafias); nada a renomear.</translation>
    </message>
    <message>
        <source>no file has one of the extensions %1; %2 (--ext-any-case takes every spelling); nothing to rename.</source>
        <extracomment>%1: the extensions asked for, comma-separated, %2: a list of counts of the files that have other spellings of them (&quot;1 has JPG, 1 has TXT&quot;).</extracomment>
        <translation>nenhum arquivo tem uma das extensões %1; %2 (--ext-any-case aceita todas as grafias); nada a renomear.</translation>
    </message>
    <message>
        <source>renaming %1%</source>
        <extracomment>The progress of a rename on the terminal; %1: how far it is, in percent.</extracomment>
        <translation>renomeando %1%</translation>
    </message>
    <message>
        <source>renumbering cannot stop halfway; it will finish</source>
        <translation>a renumeração não pode parar no meio; ela será concluída</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n files got their old names back</source>
        <translation>
            <numerusform>interrompido: %n arquivo recuperou o nome antigo</numerusform>
            <numerusform>interrompido: %n arquivos recuperaram os nomes antigos</numerusform>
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
        <translation>, </translation>
    </message>
</context>
<context>
    <name>EngineHost</name>
    <message>
        <source>Error</source>
        <extracomment>The caption of a warning box.</extracomment>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Stopped at &quot;%1&quot;, to be renamed &quot;%2&quot;.</source>
        <extracomment>The error box&apos;s details: %1 the file where the rename stopped, %2 its new name.</extracomment>
        <translation>Interrompido em &quot;%1&quot;, que seria renomeado para &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in use by another program.</source>
        <extracomment>%1: a file&apos;s name.</extracomment>
        <translation>&quot;%1&quot; está em uso por outro programa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in use by %2.</source>
        <extracomment>%1: a file&apos;s name, %2: the programs that hold it open, comma-separated.</extracomment>
        <translation>&quot;%1&quot; está em uso por %2.</translation>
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
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica inválida</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>A system error without a message of its own; %1 is its code.</extracomment>
        <translation>Erro de E/S %1</translation>
    </message>
</context>
<context>
    <name>ExtensionFilter</name>
    <message>
        <source>Rename all files</source>
        <extracomment>The caption of the button that chooses the extensions.</extracomment>
        <translation>Renomear todos os arquivos</translation>
    </message>
    <message>
        <source>Rename if the file has one of these extensions: %1</source>
        <extracomment>The caption of the button that chooses the extensions; %1: the extensions, such as &quot;JPG txt&quot;.</extracomment>
        <translation>Renomear se o arquivo tiver uma destas extensões: %1</translation>
    </message>
    <message>
        <source>Click to choose affected extensions</source>
        <extracomment>The caption of the button that chooses the extensions.</extracomment>
        <translation>Clique para escolher as extensões afetadas</translation>
    </message>
</context>
<context>
    <name>InputListOrder</name>
    <message>
        <source>Name</source>
        <extracomment>An order of the input list: by file name.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Name, numbers by value</source>
        <extracomment>An order of the input list: by file name, the numbers in names by their value (2 before 10).</extracomment>
        <translation>Nome, números pelo valor</translation>
    </message>
    <message>
        <source>Date taken</source>
        <extracomment>An order of the input list: by the date a photo was taken.</extracomment>
        <translation>Data de captura</translation>
    </message>
    <message>
        <source>Date modified</source>
        <extracomment>An order of the input list: by the date a file was last modified.</extracomment>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Reverse</source>
        <extracomment>A check entry of the order menu: the order in force turned round.</extracomment>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The input list&apos;s context submenu of the orders in which the files are numbered.</extracomment>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>No date taken</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date: a file without any date.</extracomment>
        <translation>Sem data de captura</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date; %1 is the date and time the photo was taken.</extracomment>
        <translation>Data de captura: %1</translation>
    </message>
    <message>
        <source>No date taken; modified %1</source>
        <extracomment>A file&apos;s tooltip in the input list ordered by date; %1 is the date and time the file was last modified.</extracomment>
        <translation>Sem data de captura; data de modificação: %1</translation>
    </message>
    <message>
        <source>By hand</source>
        <extracomment>The order in force after a file was moved by hand in the input list.</extracomment>
        <translation>Manual</translation>
    </message>
    <message>
        <source>%1, reversed</source>
        <extracomment>The order in force, turned round; %1 is its name (&quot;Date taken&quot;).</extracomment>
        <translation>%1, invertida</translation>
    </message>
</context>
<context>
    <name>JournalStore</name>
    <message>
        <source>The rename did not start: its journal %1 could not be written (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why, such as &quot;Disk full&quot;.</extracomment>
        <translation>A renomeação não começou: não foi possível gravar seu registro %1 (%2).</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Why a journal could not be read.</extracomment>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>larger than %1 GiB</source>
        <extracomment>Why a journal could not be read; %1: a size in GiB.</extracomment>
        <translation>maior que %1 GiB</translation>
    </message>
    <message>
        <source>The journal %1 could not be read (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why.</extracomment>
        <translation>Não foi possível ler o registro %1 (%2).</translation>
    </message>
    <message>
        <source>The journal %1 could not be written (%2).</source>
        <extracomment>%1: the journal&apos;s path; %2: why, such as &quot;Disk full&quot;.</extracomment>
        <translation>Não foi possível gravar o registro %1 (%2).</translation>
    </message>
    <message>
        <source>The journals in %1 could not be listed (%2).</source>
        <extracomment>%1: the journals&apos; folder; %2: why.</extracomment>
        <translation>Não foi possível listar os registros em %1 (%2).</translation>
    </message>
    <message>
        <source>Another rename is running; try again when it has finished.</source>
        <translation>Outra renomeação está em andamento; tente novamente quando ela terminar.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is a symbolic link.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>Não é possível bloquear o repositório de registros: %1 é um link simbólico.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is a directory.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>Não é possível bloquear o repositório de registros: %1 é uma pasta.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 is not a regular file.</source>
        <extracomment>%1: the path of the journal store&apos;s lock.</extracomment>
        <translation>Não é possível bloquear o repositório de registros: %1 não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 could not be opened (%2).</source>
        <extracomment>%1: the path of the journal store&apos;s lock; %2: why, such as &quot;File access denied&quot;.</extracomment>
        <translation>Não é possível bloquear o repositório de registros: não foi possível abrir %1 (%2).</translation>
    </message>
    <message>
        <source>Cannot lock the journal store: %1 could not be made (%2).</source>
        <extracomment>%1: the path of the journal store&apos;s folder; %2: why, such as &quot;File access denied&quot;.</extracomment>
        <translation>Não é possível bloquear o repositório de registros: não foi possível criar %1 (%2).</translation>
    </message>
</context>
<context>
    <name>NameChecks</name>
    <message>
        <source>&quot;%1&quot; holds the control character %2, which names on Windows and on FAT, exFAT and NTFS disks cannot hold</source>
        <extracomment>%1: a file name; %2: the code of a character, such as U+0009.</extracomment>
        <translation>&quot;%1&quot; contém o caractere de controle %2, que os nomes não podem conter no Windows nem em discos FAT, exFAT e NTFS</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;%2&quot;, which names on Windows and on FAT, exFAT and NTFS disks cannot hold</source>
        <extracomment>%1: a file name; %2: a mark in it, such as ?.</extracomment>
        <translation>&quot;%1&quot; contém &quot;%2&quot;, que os nomes não podem conter no Windows nem em discos FAT, exFAT e NTFS</translation>
    </message>
    <message>
        <source>%1 is a device name on Windows</source>
        <extracomment>%1: a part of a file name, such as COM1.</extracomment>
        <translation>%1 é um nome de dispositivo no Windows</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a dot, which Windows takes off a name</source>
        <translation>&quot;%1&quot; termina em ponto, que o Windows remove dos nomes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ends in a space, which Windows takes off a name</source>
        <translation>&quot;%1&quot; termina em espaço, que o Windows remove dos nomes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds &quot;/&quot;, which separates directories</source>
        <translation>&quot;%1&quot; contém &quot;/&quot;, que separa pastas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; would be a hidden file, which the list cannot show</source>
        <translation>&quot;%1&quot; seria um arquivo oculto, que a lista não pode mostrar</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n bytes, more than the %2 that a name can have here</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; tem %n byte, mais do que os %2 que um nome pode ter aqui</numerusform>
            <numerusform>&quot;%1&quot; tem %n bytes, mais do que os %2 que um nome pode ter aqui</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; has %n UTF-16 units, more than the %2 that a name can have on Windows and on FAT, exFAT and NTFS disks</source>
        <extracomment>%1: a file name; %n: its length; %2: the most a name can have.</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; tem %n unidade UTF-16, mais do que as %2 que um nome pode ter no Windows e em discos FAT, exFAT e NTFS</numerusform>
            <numerusform>&quot;%1&quot; tem %n unidades UTF-16, mais do que as %2 que um nome pode ter no Windows e em discos FAT, exFAT e NTFS</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameFormat</name>
    <message>
        <source>The name format has a brace at character %1 that is not closed</source>
        <extracomment>%1: where the brace is, counted in characters from 1.</extracomment>
        <translation>O formato do nome tem uma chave não fechada no caractere %1</translation>
    </message>
    <message>
        <source>The name format has an unknown field {%1} at character %2</source>
        <extracomment>%1: the field&apos;s name as the user wrote it; %2: where it is, counted in characters from 1.</extracomment>
        <translation>O formato do nome tem um campo desconhecido {%1} no caractere %2</translation>
    </message>
</context>
<context>
    <name>NameFormatDialog</name>
    <message>
        <source>Name format</source>
        <extracomment>The caption of the dialog of the new names&apos; format, and of its warnings.
----------
%1 is the name that the user gave the saved format.</extracomment>
        <translation>Formato do nome</translation>
    </message>
    <message>
        <source>The new name before its extension: {prefix} the prefix, {n} the number, {name} the old name without its extension, {date} the date taken, {date:yyyy-MM-dd HH.mm} with a format of its own; {{ and }} for braces</source>
        <extracomment>The fields in braces are the format&apos;s own words: they stay as they are.</extracomment>
        <translation>O novo nome antes da extensão: {prefix} o prefixo, {n} o número, {name} o nome antigo sem a extensão, {date} a data de captura, {date:yyyy-MM-dd HH.mm} com um formato próprio; {{ e }} para as chaves</translation>
    </message>
    <message>
        <source>Fields: %1</source>
        <extracomment>Below the format&apos;s field; %1 is the list of the format&apos;s fields, which stay as they are.</extracomment>
        <translation>Campos: %1</translation>
    </message>
    <message>
        <source>The step from one number to the next; negative counts down</source>
        <translation>O incremento de um número para o próximo; se negativo, conta para trás</translation>
    </message>
    <message>
        <source>Start the number again each day</source>
        <translation>Reiniciar a numeração a cada dia</translation>
    </message>
    <message>
        <source>With {date} in the format: the number starts again at the first number on each new date</source>
        <extracomment>{date} is a field of the format: it stays as it is.</extracomment>
        <translation>Com {date} no formato: a numeração recomeça no primeiro número a cada nova data</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <extracomment>The label of the format&apos;s field.</extracomment>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <extracomment>The label of the field of the step from one number to the next.</extracomment>
        <translation>&amp;Incremento:</translation>
    </message>
    <message>
        <source>Save as…</source>
        <extracomment>A button: saves the format under a name that it asks for.</extracomment>
        <translation>Salvar como…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <extracomment>A button: gives the chosen saved format another name.</extracomment>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>A button: deletes the chosen saved format.</extracomment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Saved formats:</source>
        <translation>Formatos salvos:</translation>
    </message>
    <message>
        <source>Save as</source>
        <extracomment>The caption and the question of the box that asks for a saved format&apos;s name.</extracomment>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Name of the format:</source>
        <translation>Nome do formato:</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The caption and the question of the box that asks for a saved format&apos;s new name.</extracomment>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>New name of the format:</source>
        <translation>Novo nome do formato:</translation>
    </message>
    <message>
        <source>A saved format is named &quot;%1&quot; already.</source>
        <translation>Já existe um formato salvo com o nome &quot;%1&quot;.</translation>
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
        <translation>nomes com mais de 4 GiB no total</translation>
    </message>
</context>
<context>
    <name>NamingRules</name>
    <message>
        <source>Format string too long</source>
        <extracomment>A number of more than 224 digit places was asked for.</extracomment>
        <translation>Cadeia de formato longa demais</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1: what the user typed in place of a whole number.</extracomment>
        <translation>&apos;%1&apos; não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1: what the user typed in place of a number.</extracomment>
        <translation>&apos;%1&apos; não é um valor de ponto flutuante válido</translation>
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
        <translation>A renumeração não pode parar no meio. Feche a janela quando ela terminar.</translation>
    </message>
    <message>
        <source>Stop the undo after this file?</source>
        <extracomment>Asked when the window is closed while an undo gives files their old names back.</extracomment>
        <translation>Parar de desfazer após este arquivo?</translation>
    </message>
    <message>
        <source>Stop renaming after this file?</source>
        <extracomment>Asked when the window is closed while files are renamed.</extracomment>
        <translation>Parar de renomear após este arquivo?</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <extracomment>The caption of the About box.</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Check for upgrade</source>
        <extracomment>A flat button: runs the update service&apos;s check for a newer Numerant.</extracomment>
        <translation>Buscar atualizações</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Numerant uses Idyle Software&apos;s DirectUpdate component.</source>
        <extracomment>DirectUpdate is the name of an update service, by Idyle Software: both stay as they are.</extracomment>
        <translation>O Numerant usa o componente DirectUpdate da Idyle Software.</translation>
    </message>
    <message>
        <source>Download DirectUpdate</source>
        <extracomment>A button: opens the update service&apos;s download page.</extracomment>
        <translation>Baixar o DirectUpdate</translation>
    </message>
    <message>
        <source>Update DirectUpdate</source>
        <extracomment>A button: updates the update service itself.</extracomment>
        <translation>Atualizar o DirectUpdate</translation>
    </message>
    <message>
        <source>Installed version: %1 (Qt component v%2)</source>
        <extracomment>%1 is the update service&apos;s version (&quot;2.5.1&quot;), %2 that of its component (&quot;1.00&quot;).</extracomment>
        <translation>Versão instalada: %1 (componente Qt v%2)</translation>
    </message>
    <message>
        <source>DirectUpdate has not been installed on this PC</source>
        <translation>O DirectUpdate não está instalado neste computador</translation>
    </message>
    <message>
        <source>Error updating Numerant</source>
        <extracomment>The caption of the box that says that the update service is missing.</extracomment>
        <translation>Erro ao atualizar o Numerant</translation>
    </message>
    <message>
        <source>DirectUpdate is not installed.</source>
        <translation>O DirectUpdate não está instalado.</translation>
    </message>
</context>
<context>
    <name>TDirectUpdate</name>
    <message>
        <source>Please download : 
%1</source>
        <extracomment>Shown when no browser could open the update&apos;s download page; %1: the page&apos;s address.</extracomment>
        <translation>Baixe em: 
%1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1 already exists in this folder: the rename would stop here, before moving any file.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>%1 já existe nesta pasta: a renomeação pararia aqui, antes de mover qualquer arquivo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 already exists in this folder: the rename would stop here, after moving %n files.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>
            <numerusform>%1 já existe nesta pasta: a renomeação pararia aqui, depois de mover %n arquivo.</numerusform>
            <numerusform>%1 já existe nesta pasta: a renomeação pararia aqui, depois de mover %n arquivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not reached: the rename would stop before this file, at %1.</source>
        <extracomment>A row&apos;s tooltip in the preview; %1 is the name of a file that the folder holds already.</extracomment>
        <translation>Não alcançado: a renomeação pararia antes deste arquivo, em %1.</translation>
    </message>
    <message>
        <source>Not renamed: the rename refuses the whole batch for the name marked above.</source>
        <extracomment>The tooltip of the preview&apos;s rows after the one whose new name the rename refuses.</extracomment>
        <translation>Não renomeado: a renomeação recusa o lote inteiro por causa do nome marcado acima.</translation>
    </message>
    <message>
        <source>Click for About info</source>
        <extracomment>The program&apos;s picture at the top left, which opens the About box.</extracomment>
        <translation>Clique para ver as informações sobre o programa</translation>
    </message>
    <message>
        <source>Refresh listing</source>
        <translation>Atualizar a lista</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>The button that shows the new names in the output list, and its hint.</extracomment>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Directory:</source>
        <extracomment>The button that opens the folder browser; the chosen folder&apos;s path follows it.</extracomment>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Input Filenames</source>
        <translation>Nomes de entrada</translation>
    </message>
    <message>
        <source>Output Filenames</source>
        <translation>Nomes de saída</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>The button that renames the files.</extracomment>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Filename is:</source>
        <extracomment>Before the field of the new names&apos; first part (the prefix).</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>plus number, starting at</source>
        <extracomment>Between the prefix&apos;s field and the field of the first number.</extracomment>
        <translation>mais o número inicial</translation>
    </message>
    <message>
        <source>with</source>
        <extracomment>Between the first number&apos;s field and the field of the number&apos;s digit places.</extracomment>
        <translation>com</translation>
    </message>
    <message>
        <source>digit places.</source>
        <extracomment>After the field of the number&apos;s digit places.</extracomment>
        <translation>dígitos.</translation>
    </message>
    <message>
        <source>e.g.</source>
        <extracomment>&quot;For example&quot;, before the new name of a file as the settings make it.</extracomment>
        <translation>ex.:</translation>
    </message>
    <message>
        <source>(Type some text to see an example)</source>
        <translation>(Digite um texto para ver um exemplo)</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The hint of the button that proposes the digit places for the files listed.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Name format</source>
        <extracomment>The hint of the button that opens the dialog of the new names&apos; format.</extracomment>
        <translation>Formato do nome</translation>
    </message>
    <message>
        <source>Click to choose affected extensions</source>
        <extracomment>The extension button&apos;s caption until extensions are chosen.</extracomment>
        <translation>Clique para escolher as extensões afetadas</translation>
    </message>
    <message>
        <source>Enter the first part of the filename</source>
        <translation>Digite a primeira parte do nome do arquivo</translation>
    </message>
    <message>
        <source>Enter the number at which files should start being numbered [0-32767]</source>
        <translation>Digite o número pelo qual a numeração dos arquivos deve começar [0-32767]</translation>
    </message>
    <message>
        <source>Enter the number of digit places the numbers should use [0-240]</source>
        <extracomment>The hint of the digit places&apos; field.</extracomment>
        <translation>Digite quantos dígitos os números devem ter [0-240]</translation>
    </message>
    <message>
        <source>Enter the number of digit places the numbers should use [1-240]</source>
        <extracomment>The hint of the digit places&apos; up-down arrows.</extracomment>
        <translation>Digite quantos dígitos os números devem ter [1-240]</translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <extracomment>The entry of the lists&apos; context menu (Ctrl+Z) that gives the last renamed files their old names back.</extracomment>
        <translation>Desfazer a última renomeação</translation>
    </message>
    <message>
        <source>The order in which the files are numbered</source>
        <translation>A ordem em que os arquivos são numerados</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>A check box, short for its hint &quot;Number a photo&apos;s files together&quot;.</extracomment>
        <translation>Conjuntos</translation>
    </message>
    <message>
        <source>Renumber</source>
        <extracomment>A check box, short for its hint &quot;Renumber among themselves&quot;.</extracomment>
        <translation>Renumerar</translation>
    </message>
    <message>
        <source>Order: %1</source>
        <extracomment>A button that opens the menu of orders; %1 is the order in force (&quot;Date taken&quot;).</extracomment>
        <translation>Ordem: %1</translation>
    </message>
    <message>
        <source>Select directory to order</source>
        <extracomment>The folder browser&apos;s caption.</extracomment>
        <translation>Selecione a pasta a ordenar</translation>
    </message>
    <message>
        <source>er... hello?</source>
        <extracomment>The caption of a playful warning: extensions were asked for before any folder with files was chosen.</extracomment>
        <translation>hã... alô?</translation>
    </message>
    <message>
        <source>You know, choosing a directory with some files in it would be a real smart idea right now. So smart, in fact, that I&apos;m not going to let you select some extensions until you do. So there.</source>
        <translation>Sabe, escolher uma pasta com alguns arquivos dentro seria uma ideia muito inteligente agora. Tão inteligente, na verdade, que não vou deixar você selecionar extensões até que faça isso. Pronto.</translation>
    </message>
    <message>
        <source>Renumbering cannot stop halfway; it will finish.</source>
        <extracomment>The line beside the progress bar when a renumbering was asked to stop.</extracomment>
        <translation>A renumeração não pode parar no meio; ela será concluída.</translation>
    </message>
    <message>
        <source>Renaming stopped</source>
        <extracomment>The caption of the box that says how many files a stopped rename renamed.</extracomment>
        <translation>Renomeação interrompida</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>On the progress bar: %1 files of %2 done.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>The undo was stopped: %1 Ctrl+Z gives the other files their old names back.</source>
        <extracomment>%1: how many files got their old names back, a sentence such as &quot;2 files got their old names back.&quot;</extracomment>
        <translation>O desfazer foi interrompido: %1 Ctrl+Z devolve os nomes antigos aos outros arquivos.</translation>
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
        <translation>Selecionar extensões para renomear</translation>
    </message>
    <message>
        <source>Scanning extensions....</source>
        <extracomment>Shown while the dialog gathers the extensions of the listed files.</extracomment>
        <translation>Examinando extensões....</translation>
    </message>
    <message>
        <source>* (Everything)</source>
        <extracomment>The choice of every file, whatever its extension.</extracomment>
        <translation>* (Tudo)</translation>
    </message>
    <message>
        <source>Files with the following extensions:</source>
        <extracomment>The choice of the files whose extensions are selected in the list below.</extracomment>
        <translation>Arquivos com as seguintes extensões:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>D&apos;oh!</source>
        <extracomment>The caption of a playful warning: OK with no extension selected.</extracomment>
        <translation>Ops!</translation>
    </message>
    <message>
        <source>You have chosen the &apos;Files with the Following Extensions...&apos; option. You forgot to select any extensions. You are obviously a fool. Would you like me to take care of it (Yes), Crash (No), or Try Again (Cancel)?</source>
        <extracomment>Yes, No and Cancel are the box&apos;s buttons; the option is the dialog&apos;s second choice.</extracomment>
        <translation>Você escolheu a opção &apos;Arquivos com as seguintes extensões...&apos;. Você se esqueceu de selecionar alguma extensão. Obviamente você é um tolo. Quer que eu cuide disso (Sim), Travar (Não) ou Tentar de novo (Cancelar)?</translation>
    </message>
</context>
<context>
    <name>UndoRename</name>
    <message>
        <source>There is no rename to undo.</source>
        <translation>Não há renomeação a desfazer.</translation>
    </message>
    <message>
        <source>The folder %1 is no longer the one that was renamed: nothing was restored.</source>
        <extracomment>%1: the folder&apos;s path.</extracomment>
        <translation>A pasta %1 não é mais a que foi renomeada: nada foi restaurado.</translation>
    </message>
    <message>
        <source>These files could not get their old names back and were left as they are:</source>
        <translation>Estes arquivos não puderam recuperar os nomes antigos e foram deixados como estão:</translation>
    </message>
    <message>
        <source>it is no longer the file that was renamed</source>
        <extracomment>Why a file did not get its old name back.</extracomment>
        <translation>não é mais o arquivo que foi renomeado</translation>
    </message>
    <message>
        <source>These files would not get their old names back and would be left as they are:</source>
        <translation>Estes arquivos não recuperariam os nomes antigos e seriam deixados como estão:</translation>
    </message>
    <message>
        <source>The journal could not be marked as undone: another undo would look at these files again.</source>
        <translation>Não foi possível marcar o registro como desfeito: outro desfazer examinaria estes arquivos novamente.</translation>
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
            <numerusform>... e mais %n.</numerusform>
            <numerusform>... e mais %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal of the last rename cannot be read: nothing was undone.</source>
        <translation>Não é possível ler o registro da última renomeação: nada foi desfeito.</translation>
    </message>
    <message>
        <source>%1 (was %2): %3</source>
        <extracomment>A line for a file that did not get its old name back: %1: its name now; %2: its old name; %3: why.</extracomment>
        <translation>%1 (antes %2): %3</translation>
    </message>
    <message>
        <source>No file would get its old name back.</source>
        <translation>Nenhum arquivo recuperaria o nome antigo.</translation>
    </message>
    <message numerus="yes">
        <source>%n files would get their old names back.</source>
        <translation>
            <numerusform>%n arquivo recuperaria o nome antigo.</numerusform>
            <numerusform>%n arquivos recuperariam os nomes antigos.</numerusform>
        </translation>
    </message>
    <message>
        <source>No file got its old name back.</source>
        <translation>Nenhum arquivo recuperou o nome antigo.</translation>
    </message>
    <message numerus="yes">
        <source>%n files got their old names back.</source>
        <translation>
            <numerusform>%n arquivo recuperou o nome antigo.</numerusform>
            <numerusform>%n arquivos recuperaram os nomes antigos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo last rename</source>
        <extracomment>The caption of the undo&apos;s boxes.</extracomment>
        <translation>Desfazer a última renomeação</translation>
    </message>
    <message>
        <source>%1; it is left under this temporary name</source>
        <extracomment>Why a file did not get its old name back, and where it is: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1; foi deixado com este nome temporário</translation>
    </message>
    <message>
        <source>%1; it is under neither name now and may be left under this temporary name</source>
        <extracomment>Why a file did not get its old name back, and where it may be: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1; agora não tem nenhum dos dois nomes e pode ter ficado com este nome temporário</translation>
    </message>
    <message>
        <source>%1; it would be left under this temporary name</source>
        <extracomment>Why a file would not get its old name back, and where it would be: %1: why; the name shown before the line&apos;s colon is the temporary one.</extracomment>
        <translation>%1; seria deixado com este nome temporário</translation>
    </message>
</context>
<context>
    <name>VersionMark</name>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>The error box at start-up when the settings cannot be written; %1: the setting&apos;s name.</extracomment>
        <translation>Não foi possível salvar a configuração &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>choose the directory (Directory:)</source>
        <extracomment>What a key of the main window does, said after the key; the button&apos;s caption in brackets.</extracomment>
        <translation>escolher a pasta (Pasta:)</translation>
    </message>
    <message>
        <source>refresh the listing</source>
        <translation>atualizar a lista</translation>
    </message>
    <message>
        <source>choose the affected extensions</source>
        <translation>escolher as extensões afetadas</translation>
    </message>
    <message>
        <source>propose the digit places (Auto)</source>
        <translation>sugerir os dígitos (Auto)</translation>
    </message>
    <message>
        <source>preview the new names (Preview)</source>
        <translation>visualizar os novos nomes (Visualizar)</translation>
    </message>
    <message>
        <source>rename the files (Rename)</source>
        <translation>renomear os arquivos (Renomear)</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>What a key of the main window does: opens the About box.</extracomment>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>WindowReach</name>
    <message>
        <source>%1 up</source>
        <extracomment>The accessible name of an up-down&apos;s upper arrow; %1 names the field it steps (&quot;First number&quot;).</extracomment>
        <translation>%1, aumentar</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>The accessible name of an up-down&apos;s lower arrow; %1 names the field it steps.</extracomment>
        <translation>%1, diminuir</translation>
    </message>
    <message>
        <source>About Numerant</source>
        <translation>Sobre o Numerant</translation>
    </message>
    <message>
        <source>No directory chosen</source>
        <translation>Nenhuma pasta escolhida</translation>
    </message>
    <message>
        <source>Refresh listing</source>
        <translation>Atualizar a lista</translation>
    </message>
    <message>
        <source>Directory</source>
        <extracomment>The button that opens the folder browser.</extracomment>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Input filenames list</source>
        <translation>Lista de nomes de entrada</translation>
    </message>
    <message>
        <source>Output filenames list</source>
        <translation>Lista de nomes de saída</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation>Prefixo do nome do arquivo</translation>
    </message>
    <message>
        <source>First number</source>
        <translation>Primeiro número</translation>
    </message>
    <message>
        <source>First number up-down</source>
        <translation>Setas do primeiro número</translation>
    </message>
    <message>
        <source>Digit places</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Digit places up-down</source>
        <translation>Setas dos dígitos</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>The button that proposes the digit places for the files listed.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Rename progress</source>
        <translation>Progresso da renomeação</translation>
    </message>
    <message>
        <source>The chosen directory</source>
        <translation>A pasta escolhida</translation>
    </message>
    <message>
        <source>The files of the chosen directory, in numbering order</source>
        <translation>Os arquivos da pasta escolhida, na ordem de numeração</translation>
    </message>
    <message>
        <source>The new names of the last preview</source>
        <translation>Os novos nomes da última visualização</translation>
    </message>
    <message>
        <source>Progress of the last rename</source>
        <translation>Progresso da última renomeação</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A control&apos;s accessible description: %1 is its hint or what it does, %2 its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
</TS>
