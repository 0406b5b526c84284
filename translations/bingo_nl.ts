<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CallerVoice</name>
    <message>
        <source>%1: no caller&apos;s voice: Qt&apos;s speech-dispatcher plugin (qt6-speech-speechd-plugin) is missing; the game goes on silently</source>
        <extracomment>One line on the terminal when the game was started with --voice and Qt cannot speak through speech-dispatcher: %1 is the program&apos;s name. Keep it and the package&apos;s name as they are.</extracomment>
        <translation>%1: geen stem die de nummers omroept: de speech-dispatcher-plug-in van Qt (qt6-speech-speechd-plugin) ontbreekt; het spel gaat zonder geluid verder</translation>
    </message>
    <message>
        <source>%1: no caller&apos;s voice: speech-dispatcher cannot be reached; the game goes on silently</source>
        <extracomment>One line on the terminal when the game was started with --voice and speech-dispatcher does not answer: %1 is the program&apos;s name. Keep it and &quot;speech-dispatcher&quot; as they are.</extracomment>
        <translation>%1: geen stem die de nummers omroept: speech-dispatcher is niet bereikbaar; het spel gaat zonder geluid verder</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A call as a bingo caller says it aloud with the caller&apos;s voice on (--voice): %1 the column&apos;s letter, %2 the number, as in &quot;B, 7&quot;. The comma gives the pause a caller makes between them. Never shown.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: no caller&apos;s voice: the game&apos;s voice module cannot be loaded (%2); the game goes on silently</source>
        <extracomment>One line on the terminal when the game was started with --voice and its own module for the voice cannot be loaded: %1 is the program&apos;s name (keep it), %2 the system&apos;s reason.</extracomment>
        <translation>%1: geen stem die de nummers omroept: de spraakmodule van het spel kan niet worden geladen (%2); het spel gaat zonder geluid verder</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2 (see &apos;%1 --help&apos;)</source>
        <extracomment>One line on the terminal when the command line is refused: %1 is the program&apos;s name (keep it, and &quot;--help&quot;, as they are), %2 why, such as &quot;unknown option &apos;--frobnicate&apos;&quot;.</extracomment>
        <translation>%1: %2 (zie &apos;%1 --help&apos;)</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <extracomment>The option %1 (such as &quot;-style&quot;) needs a value and none follows it.</extracomment>
        <translation>waarde ontbreekt na &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <extracomment>The option %1 (such as &quot;--version&quot;) takes no value and was given one.</extracomment>
        <translation>onverwachte waarde na &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <extracomment>What --help lists beside -h, --help.</extracomment>
        <translation>Deze hulptekst tonen en stoppen.</translation>
    </message>
    <message>
        <source>Show the name and version and quit.</source>
        <extracomment>What --help lists beside -v, --version.</extracomment>
        <translation>Naam en versie tonen en stoppen.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is an option the game does not know, as typed, such as &quot;--frobnicate&quot;.</extracomment>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 is a word on the command line that is no option, such as a file&apos;s name.</extracomment>
        <translation>onverwacht argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>Heading of the list of options in --help.</extracomment>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>First line of --help: %1 is the program&apos;s name.</extracomment>
        <translation>Gebruik: %1 [opties]</translation>
    </message>
    <message>
        <source>Play bingo against the computer: fill in a card, then mark the numbers as they are called.
With --voice a caller says each number aloud. Qt&apos;s own options, such as -style NAME,
-platform NAME and -reverse, are passed on to Qt. See bingo(6) for how to play.</source>
        <extracomment>What --help says of the game, under its usage line. Keep the lines about as long as these, the option names (--voice, -style, -platform, -reverse) and &quot;bingo(6)&quot;, the manual page, as they are.</extracomment>
        <translation>Speel bingo tegen de computer: vul een kaart in en streep de nummers af zodra ze
getrokken worden. Met --voice roept een stem elk nummer hardop om. De eigen opties van
Qt, zoals -style NAAM, -platform NAAM en -reverse, worden aan Qt doorgegeven. Zie bingo(6)
voor de spelregels.</translation>
    </message>
    <message>
        <source>Speak each call aloud, through speech-dispatcher.</source>
        <extracomment>What --help lists beside --voice; at most 60 characters, so that it keeps to one line. Keep &quot;speech-dispatcher&quot; as it is.</extracomment>
        <translation>Elk nummer hardop omroepen, via speech-dispatcher.</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Answer to &quot;Play again?&quot;; &quot;&amp;&quot; marks the access key, which must differ from No&apos;s.</extracomment>
        <translation>J&amp;a</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Answer to &quot;Play again?&quot;: the game ends.</extracomment>
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>%1: cannot go on: the system would not start a thread for the game (is a memory limit, ulimit -v, too tight?)</source>
        <extracomment>One line on the terminal when the system would not start a thread the game needs: %1 is the program&apos;s name (keep it); &quot;ulimit -v&quot; is a command, kept as it is.</extracomment>
        <translation>%1: kan niet verder: het systeem start geen thread voor het spel (is een geheugengrens, ulimit -v, te krap?)</translation>
    </message>
    <message>
        <source>%1: cannot start: it needs %2 files open at once, and the limit of open files (ulimit -n) is %3 with %4 open already</source>
        <extracomment>One line on the terminal when the limit of open files is too low: %1 is the program&apos;s name (keep it), %2 how many files the game may keep open at once, %3 the limit (&quot;ulimit -n&quot; is a command, kept as it is) and %4 how many files were open already when the game started.</extracomment>
        <translation>%1: kan niet starten: het heeft %2 tegelijk geopende bestanden nodig, en de grens voor open bestanden (ulimit -n) is %3 met %4 al open</translation>
    </message>
</context>
<context>
    <name>UnworkableSettings</name>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>How a refusal quotes what the player set (a value, a file&apos;s name, a display): %1 is it, as typed.</extracomment>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 cannot work: the game&apos;s windows can be scaled from %2 to %3 times</source>
        <extracomment>%1 the value the player set, %2 and %3 the least and the largest scale, as in &quot;from 0.5 to 51 times&quot;.</extracomment>
        <translation>QT_SCALE_FACTOR=%1 kan niet werken: de vensters van het spel kunnen %2 tot en met %3 keer geschaald worden</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS entry %1 cannot work: a screen&apos;s factor is a number from %2 to %3</source>
        <extracomment>%1 one screen&apos;s entry of the list the player set, %2 and %3 the least and the largest factor.</extracomment>
        <translation>QT_SCREEN_SCALE_FACTORS-item %1 kan niet werken: de factor van een scherm is een getal van %2 tot en met %3</translation>
    </message>
    <message>
        <source>QT_FONT_DPI=%1 cannot work: it takes a whole number of dots per inch from %2 to %3</source>
        <extracomment>%1 the value the player set, %2 and %3 the least and the largest number of dots per inch.</extracomment>
        <translation>QT_FONT_DPI=%1 kan niet werken: het moet een geheel aantal punten per inch zijn, van %2 tot en met %3</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Stands between two settings, as in &quot;QT_SCALE_FACTOR=40 and QT_FONT_DPI=960&quot;.</extracomment>
        <translation> en </translation>
    </message>
    <message>
        <source>%1 together scale the game&apos;s windows %2 times: they can be scaled from %3 to %4 times</source>
        <extracomment>%1 two or three settings, as in &quot;QT_SCALE_FACTOR=40 and QT_FONT_DPI=960&quot;, %2 the scale they make, %3 and %4 the least and the largest scale.</extracomment>
        <translation>%1 schalen de vensters van het spel samen %2 keer: ze kunnen %3 tot en met %4 keer geschaald worden</translation>
    </message>
    <message>
        <source>this Qt finds no platform at all</source>
        <extracomment>Ends the refusal of a platform when Qt has none installed.</extracomment>
        <translation>deze Qt vindt helemaal geen platform</translation>
    </message>
    <message>
        <source>this Qt has %1</source>
        <extracomment>Ends the refusal of a platform: %1 the platforms Qt has, as in &quot;offscreen, wayland, xcb&quot;.</extracomment>
        <translation>deze Qt heeft %1</translation>
    </message>
    <message>
        <source>%1 %2 names no platform: %3</source>
        <extracomment>%1 where the platform was set (QT_QPA_PLATFORM or -platform), %2 what was set there, %3 the platforms Qt has.</extracomment>
        <translation>%1 %2 noemt geen platform: %3</translation>
    </message>
    <message>
        <source>%1 %2: there is no platform %3; %4</source>
        <extracomment>%1 where the platform was set (QT_QPA_PLATFORM or -platform), %2 what was set there, %3 the name Qt has no platform of, %4 the platforms it has.</extracomment>
        <translation>%1 %2: er is geen platform %3; %4</translation>
    </message>
    <message>
        <source>-stylesheet %1 cannot work: %2</source>
        <extracomment>%1 the style sheet&apos;s file as the player named it, %2 why, as in &quot;it is not a regular file&quot;.</extracomment>
        <translation>-stylesheet %1 kan niet werken: %2</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <extracomment>Why a style sheet cannot work: %1 the system&apos;s reason, as in &quot;No such file or directory&quot; (English).</extracomment>
        <translation>het bestand is niet te lezen (%1)</translation>
    </message>
    <message>
        <source>the X screen %1 shows %2-bit colour, which the game cannot draw: it needs a screen of %3-bit colour or more</source>
        <extracomment>%1 the X display, %2 its screen&apos;s bits of colour, %3 the fewest the game can draw with.</extracomment>
        <translation>het X-scherm %1 toont %2-bits kleur, die het spel niet kan tekenen: het heeft een scherm met %3-bits kleur of meer nodig</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a style sheet cannot work.</extracomment>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>a style sheet is at most %1 kB</source>
        <extracomment>Why a style sheet cannot work: %1 the most it may have, in kilobytes.</extracomment>
        <translation>een stijlblad mag hoogstens %1 kB groot zijn</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One line on the terminal refusing a setting: %1 the program&apos;s name (keep it), %2 the setting and why it cannot work.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>DISPLAY is not set</source>
        <extracomment>Why the game cannot start: the environment variable DISPLAY (keep its name) names no X display.</extracomment>
        <translation>DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <extracomment>Why the game cannot start: %1 is the X display&apos;s name, such as &quot;:0&quot;.</extracomment>
        <translation>het X-beeldscherm &apos;%1&apos; reageert niet</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR, where the Wayland display &quot;%1&quot; would be, is not set</source>
        <extracomment>Why the game cannot start: the environment variable XDG_RUNTIME_DIR (keep its name) is not set, and the Wayland display %1, such as &quot;wayland-0&quot;, is looked for there.</extracomment>
        <translation>XDG_RUNTIME_DIR, waar het Wayland-beeldscherm &apos;%1&apos; zou staan, is niet ingesteld</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <extracomment>Why the game cannot start: %1 is the Wayland display&apos;s name, such as &quot;wayland-0&quot;.</extracomment>
        <translation>het Wayland-beeldscherm &apos;%1&apos; reageert niet</translation>
    </message>
    <message>
        <source>no platform is named in &quot;%1&quot;</source>
        <extracomment>Why the game cannot start: %1 is what the player set as the platform (QT_QPA_PLATFORM or -platform), such as &quot;;&quot;.</extracomment>
        <translation>&apos;%1&apos; noemt geen platform</translation>
    </message>
    <message>
        <source>%1: needs a graphical session to start (%2)</source>
        <extracomment>One line on the terminal when no display can be reached: %1 is the program&apos;s name (keep it), %2 the reasons why.</extracomment>
        <translation>%1: heeft een grafische sessie nodig om te starten (%2)</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Stands between two reasons why the game cannot start, as in &quot;DISPLAY is not set; the Wayland display &quot;wayland-0&quot; does not answer&quot;.</extracomment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>bingo::frmChooseNum</name>
    <message>
        <source>Choose Numbers</source>
        <extracomment>Title of the window in which the player fills a bingo card.</extracomment>
        <translation>Kies uw nummers</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <extracomment>Button that fills the whole card with random numbers. &quot;&amp;&quot; marks the access key (Alt and the letter); Random, Play and Exit need three different ones. The button is small: about ten letters at most.</extracomment>
        <translation>&amp;Lukraak</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>Button that starts the game with the card chosen. Its font is large: about five letters at most.</extracomment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Button that leaves the game at once. About five letters at most.</extracomment>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>B&apos;s</source>
        <extracomment>Header over the five lists of column B, which hold 1 to 15: &quot;the B numbers&quot;. Keep the letter.</extracomment>
        <translation>B&apos;s</translation>
    </message>
    <message>
        <source>I&apos;s</source>
        <extracomment>Header over column I (16 to 30), as for B.</extracomment>
        <translation>I&apos;s</translation>
    </message>
    <message>
        <source>N&apos;s</source>
        <extracomment>Header over column N (31 to 45), as for B.</extracomment>
        <translation>N&apos;s</translation>
    </message>
    <message>
        <source>G&apos;s</source>
        <extracomment>Header over column G (46 to 60), as for B.</extracomment>
        <translation>G&apos;s</translation>
    </message>
    <message>
        <source>O&apos;s</source>
        <extracomment>Header over column O (61 to 75), as for B.</extracomment>
        <translation>O&apos;s</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <extracomment>What a screen reader calls a list of the card: %1 is its column&apos;s letter, %2 its row, 1 to 5 from the top.</extracomment>
        <translation>%1, rij %2</translation>
    </message>
    <message>
        <source>Not played: %1 has no number</source>
        <extracomment>Spoken when Play is refused for an empty list: %1 is the list as a screen reader names it (&quot;B, row 3&quot;). Never shown.</extracomment>
        <translation>Spel niet gestart: %1 heeft geen nummer</translation>
    </message>
    <message>
        <source>Not played: %1 is chosen twice, in %2 and %3</source>
        <extracomment>Spoken when Play is refused for a number chosen twice in a column: %1 the number, %2 and %3 the two lists as a screen reader names them (&quot;B, row 1&quot;). Never shown.</extracomment>
        <translation>Spel niet gestart: %1 is twee keer gekozen, in %2 en %3</translation>
    </message>
</context>
<context>
    <name>bingo::frmPlayGame</name>
    <message>
        <source>Play Bingo!</source>
        <extracomment>Title of the window in which the game is played.</extracomment>
        <translation>Speel bingo!</translation>
    </message>
    <message>
        <source>&amp;END</source>
        <extracomment>Button that ends the game at once, in capitals. &quot;&amp;&quot; marks the access key; END and Pause (or Play) need two different ones. About five letters at most.</extracomment>
        <translation>&amp;EINDE</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Button that stops the calls; it then reads Play. About six letters at most.</extracomment>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>New Number</source>
        <extracomment>Heading over the number called last.</extracomment>
        <translation>Nieuw nummer</translation>
    </message>
    <message>
        <source>The latest number called</source>
        <extracomment>What a screen reader says of the display of the number called last.</extracomment>
        <translation>Het laatst getrokken nummer</translation>
    </message>
    <message>
        <source>The numbers called</source>
        <extracomment>Heading over the board on which every number called so far is shown.</extracomment>
        <translation>De getrokken nummers</translation>
    </message>
    <message>
        <source>The computers card</source>
        <extracomment>Heading over the computer&apos;s card, top left; the next heading starts close to its right: about twenty letters at most.</extracomment>
        <translation>Computerkaart</translation>
    </message>
    <message>
        <source>These are your cards!</source>
        <extracomment>Heading over the player&apos;s card.</extracomment>
        <translation>Dit is uw kaart!</translation>
    </message>
    <message>
        <source>Computer&apos;s %1 %2</source>
        <extracomment>What a screen reader calls a cell of the computer&apos;s card: %1 is its column&apos;s letter, %2 its number.</extracomment>
        <translation>Vak %1 %2 van de computer</translation>
    </message>
    <message>
        <source>Your %1 %2</source>
        <extracomment>What a screen reader calls a cell of the player&apos;s card: %1 is its column&apos;s letter, %2 its number.</extracomment>
        <translation>Uw vak %1 %2</translation>
    </message>
    <message>
        <source>You got Bingo!! You WON!</source>
        <extracomment>The player completed a line first. The box&apos;s title follows.</extracomment>
        <translation>Bingo!! U hebt GEWONNEN!</translation>
    </message>
    <message>
        <source>Winner</source>
        <extracomment>Title of the box that tells the player they won.</extracomment>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Computer gets  bingo, you lose</source>
        <extracomment>The computer completed a line first. (The English has two blanks after &quot;gets&quot;; a translation needs only one.)</extracomment>
        <translation>De computer heeft bingo, u hebt verloren</translation>
    </message>
    <message>
        <source>Loser</source>
        <extracomment>Title of the box that tells the player they lost.</extracomment>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Play again?</source>
        <extracomment>Asked after either box; the answers are Yes and No.</extracomment>
        <translation>Nog een keer spelen?</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Title of the box that asks &quot;Play again?&quot;.</extracomment>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>The Pause button while the calls are paused: it starts them again. Its access key differs from END&apos;s. About six letters at most.</extracomment>
        <translation>&amp;Speel</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A call as the screen reader speaks it: %1 the column letter, %2 the number, as in &quot;B 7&quot;. Never shown.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>none called</source>
        <extracomment>Spoken for a row of the board of called numbers that has none yet.</extracomment>
        <translation>nog geen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the board as the screen reader reads it: %1 the column letter, %2 its called numbers, as in &quot;B: 3, 7, 12&quot;. Never shown.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 marked</source>
        <extracomment>Spoken when the player marks a cell: %1 is the call, as in &quot;B 7&quot;.</extracomment>
        <translation>%1 afgestreept</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Spoken when Pause stops the calls.</extracomment>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Playing</source>
        <extracomment>Spoken when Play starts the calls again.</extracomment>
        <translation>We gaan verder</translation>
    </message>
    <message>
        <source>Your card</source>
        <extracomment>What a screen reader calls the player&apos;s card, read as a table of five columns and five rows.</extracomment>
        <translation>Uw kaart</translation>
    </message>
    <message>
        <source>Arrow keys move from cell to cell, Home and End to the ends of the row, Page Up and Page Down to the ends of the column; Space or Enter daubs the cell&apos;s number once it is called.</source>
        <extracomment>What a screen reader says of the player&apos;s card as it takes the keyboard focus: the keys it takes. Name the keys as the keyboard labels them in the language.</extracomment>
        <translation>De pijltjestoetsen gaan van vak naar vak, Home en End naar de uiteinden van de rij, Page Up en Page Down naar de uiteinden van de kolom; Spatie of Enter streept het nummer van het vak af als het al getrokken is.</translation>
    </message>
    <message>
        <source>daubed</source>
        <extracomment>What a screen reader says of a cell of the player&apos;s card that is daubed (it is no longer shown).</extracomment>
        <translation>afgestreept</translation>
    </message>
    <message>
        <source>called</source>
        <extracomment>What a screen reader says of a cell of the player&apos;s card whose number is called and not daubed yet.</extracomment>
        <translation>getrokken</translation>
    </message>
    <message>
        <source>not called</source>
        <extracomment>What a screen reader says of a cell of the player&apos;s card whose number is not called yet.</extracomment>
        <translation>nog niet getrokken</translation>
    </message>
    <message>
        <source>No number called yet</source>
        <extracomment>Spoken on the key that repeats the last call, before the first call.</extracomment>
        <translation>Nog geen nummer getrokken</translation>
    </message>
    <message>
        <source>Nothing to mark on your card</source>
        <extracomment>Spoken on the key that reads the called numbers of the player&apos;s card not yet marked, when there are none.</extracomment>
        <translation>Niets af te strepen op uw kaart</translation>
    </message>
    <message>
        <source>To mark on your card: %1</source>
        <extracomment>The same key&apos;s answer: %1 the numbers, as in &quot;B 7, G 52&quot;. Never shown.</extracomment>
        <translation>Af te strepen op uw kaart: %1</translation>
    </message>
    <message>
        <source>%1 repeats the last call, %2 reads the numbers called so far, %3 the numbers of your card called and not yet marked.</source>
        <extracomment>What a screen reader says of the keys that read the game aloud: %1, %2 and %3 are the names of three keys (F5, F6, F7). Never shown.</extracomment>
        <translation>%1 herhaalt het laatst getrokken nummer, %2 leest de tot nu toe getrokken nummers voor, %3 de getrokken en nog niet afgestreepte nummers op uw kaart.</translation>
    </message>
</context>
</TS>
