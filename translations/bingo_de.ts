<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CallerVoice</name>
    <message>
        <source>%1: no caller&apos;s voice: Qt&apos;s speech-dispatcher plugin (qt6-speech-speechd-plugin) is missing; the game goes on silently</source>
        <extracomment>One line on the terminal when the game was started with --voice and Qt cannot speak through speech-dispatcher: %1 is the program&apos;s name. Keep it and the package&apos;s name as they are.</extracomment>
        <translation>%1: keine Stimme, die die Zahlen ansagt: das speech-dispatcher-Modul von Qt (qt6-speech-speechd-plugin) fehlt; das Spiel geht ohne Ton weiter</translation>
    </message>
    <message>
        <source>%1: no caller&apos;s voice: speech-dispatcher cannot be reached; the game goes on silently</source>
        <extracomment>One line on the terminal when the game was started with --voice and speech-dispatcher does not answer: %1 is the program&apos;s name. Keep it and &quot;speech-dispatcher&quot; as they are.</extracomment>
        <translation>%1: keine Stimme, die die Zahlen ansagt: speech-dispatcher ist nicht erreichbar; das Spiel geht ohne Ton weiter</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A call as a bingo caller says it aloud with the caller&apos;s voice on (--voice): %1 the column&apos;s letter, %2 the number, as in &quot;B, 7&quot;. The comma gives the pause a caller makes between them. Never shown.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: no caller&apos;s voice: the game&apos;s voice module cannot be loaded (%2); the game goes on silently</source>
        <extracomment>One line on the terminal when the game was started with --voice and its own module for the voice cannot be loaded: %1 is the program&apos;s name (keep it), %2 the system&apos;s reason.</extracomment>
        <translation>%1: keine Stimme, die die Zahlen ansagt: das Sprachmodul des Spiels lässt sich nicht laden (%2); das Spiel geht ohne Ton weiter</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2 (see &apos;%1 --help&apos;)</source>
        <extracomment>One line on the terminal when the command line is refused: %1 is the program&apos;s name (keep it, and &quot;--help&quot;, as they are), %2 why, such as &quot;unknown option &apos;--frobnicate&apos;&quot;.</extracomment>
        <translation>%1: %2 (siehe „%1 --help“)</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <extracomment>The option %1 (such as &quot;-style&quot;) needs a value and none follows it.</extracomment>
        <translation>Wert fehlt nach „%1“</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <extracomment>The option %1 (such as &quot;--version&quot;) takes no value and was given one.</extracomment>
        <translation>unerwarteter Wert nach „%1“</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <extracomment>What --help lists beside -h, --help.</extracomment>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the name and version and quit.</source>
        <extracomment>What --help lists beside -v, --version.</extracomment>
        <translation>Namen und Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is an option the game does not know, as typed, such as &quot;--frobnicate&quot;.</extracomment>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 is a word on the command line that is no option, such as a file&apos;s name.</extracomment>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>Heading of the list of options in --help.</extracomment>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>First line of --help: %1 is the program&apos;s name.</extracomment>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Play bingo against the computer: fill in a card, then mark the numbers as they are called.
With --voice a caller says each number aloud. Qt&apos;s own options, such as -style NAME,
-platform NAME and -reverse, are passed on to Qt. See bingo(6) for how to play.</source>
        <extracomment>What --help says of the game, under its usage line. Keep the lines about as long as these, the option names (--voice, -style, -platform, -reverse) and &quot;bingo(6)&quot;, the manual page, as they are.</extracomment>
        <translation>Bingo gegen den Computer spielen: eine Karte ausfüllen, dann die Zahlen markieren,
sobald sie gezogen werden. Mit --voice sagt ein Ansager jede Zahl laut an. Die Optionen
von Qt selbst, etwa -style NAME, -platform NAME und -reverse, werden an Qt weitergegeben.
Wie gespielt wird, steht in bingo(6).</translation>
    </message>
    <message>
        <source>Speak each call aloud, through speech-dispatcher.</source>
        <extracomment>What --help lists beside --voice; at most 60 characters, so that it keeps to one line. Keep &quot;speech-dispatcher&quot; as it is.</extracomment>
        <translation>Jede gezogene Zahl laut ansagen, über speech-dispatcher.</translation>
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
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>%1: cannot go on: the system would not start a thread for the game (is a memory limit, ulimit -v, too tight?)</source>
        <extracomment>One line on the terminal when the system would not start a thread the game needs: %1 is the program&apos;s name (keep it); &quot;ulimit -v&quot; is a command, kept as it is.</extracomment>
        <translation>%1: kann nicht weiter: das System startet keinen Thread für das Spiel (ist eine Speichergrenze, ulimit -v, zu eng?)</translation>
    </message>
    <message>
        <source>%1: cannot start: it needs %2 files open at once, and the limit of open files (ulimit -n) is %3 with %4 open already</source>
        <extracomment>One line on the terminal when the limit of open files is too low: %1 is the program&apos;s name (keep it), %2 how many files the game may keep open at once, %3 the limit (&quot;ulimit -n&quot; is a command, kept as it is) and %4 how many files were open already when the game started.</extracomment>
        <translation>%1: kann nicht starten: es braucht %2 gleichzeitig offene Dateien, und die Grenze offener Dateien (ulimit -n) ist %3, wovon %4 schon offen sind</translation>
    </message>
</context>
<context>
    <name>UnworkableSettings</name>
    <message>
        <source>&apos;%1&apos;</source>
        <extracomment>How a refusal quotes what the player set (a value, a file&apos;s name, a display): %1 is it, as typed.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 cannot work: the game&apos;s windows can be scaled from %2 to %3 times</source>
        <extracomment>%1 the value the player set, %2 and %3 the least and the largest scale, as in &quot;from 0.5 to 51 times&quot;.</extracomment>
        <translation>QT_SCALE_FACTOR=%1 kann nicht funktionieren: die Fenster des Spiels lassen sich mit einem Faktor von %2 bis %3 skalieren</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS entry %1 cannot work: a screen&apos;s factor is a number from %2 to %3</source>
        <extracomment>%1 one screen&apos;s entry of the list the player set, %2 and %3 the least and the largest factor.</extracomment>
        <translation>QT_SCREEN_SCALE_FACTORS-Eintrag %1 kann nicht funktionieren: der Faktor eines Bildschirms ist eine Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>QT_FONT_DPI=%1 cannot work: it takes a whole number of dots per inch from %2 to %3</source>
        <extracomment>%1 the value the player set, %2 and %3 the least and the largest number of dots per inch.</extracomment>
        <translation>QT_FONT_DPI=%1 kann nicht funktionieren: erwartet wird eine ganze Zahl von Punkten pro Zoll von %2 bis %3</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Stands between two settings, as in &quot;QT_SCALE_FACTOR=40 and QT_FONT_DPI=960&quot;.</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 together scale the game&apos;s windows %2 times: they can be scaled from %3 to %4 times</source>
        <extracomment>%1 two or three settings, as in &quot;QT_SCALE_FACTOR=40 and QT_FONT_DPI=960&quot;, %2 the scale they make, %3 and %4 the least and the largest scale.</extracomment>
        <translation>%1 skalieren die Fenster des Spiels zusammen mit dem Faktor %2: möglich ist ein Faktor von %3 bis %4</translation>
    </message>
    <message>
        <source>this Qt finds no platform at all</source>
        <extracomment>Ends the refusal of a platform when Qt has none installed.</extracomment>
        <translation>dieses Qt findet überhaupt keine Plattform</translation>
    </message>
    <message>
        <source>this Qt has %1</source>
        <extracomment>Ends the refusal of a platform: %1 the platforms Qt has, as in &quot;offscreen, wayland, xcb&quot;.</extracomment>
        <translation>dieses Qt hat %1</translation>
    </message>
    <message>
        <source>%1 %2 names no platform: %3</source>
        <extracomment>%1 where the platform was set (QT_QPA_PLATFORM or -platform), %2 what was set there, %3 the platforms Qt has.</extracomment>
        <translation>%1 %2 nennt keine Plattform: %3</translation>
    </message>
    <message>
        <source>%1 %2: there is no platform %3; %4</source>
        <extracomment>%1 where the platform was set (QT_QPA_PLATFORM or -platform), %2 what was set there, %3 the name Qt has no platform of, %4 the platforms it has.</extracomment>
        <translation>%1 %2: es gibt keine Plattform %3; %4</translation>
    </message>
    <message>
        <source>-stylesheet %1 cannot work: %2</source>
        <extracomment>%1 the style sheet&apos;s file as the player named it, %2 why, as in &quot;it is not a regular file&quot;.</extracomment>
        <translation>-stylesheet %1 kann nicht funktionieren: %2</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <extracomment>Why a style sheet cannot work: %1 the system&apos;s reason, as in &quot;No such file or directory&quot; (English).</extracomment>
        <translation>die Datei ist nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>the X screen %1 shows %2-bit colour, which the game cannot draw: it needs a screen of %3-bit colour or more</source>
        <extracomment>%1 the X display, %2 its screen&apos;s bits of colour, %3 the fewest the game can draw with.</extracomment>
        <translation>der X-Bildschirm %1 zeigt %2-Bit-Farbe, die das Spiel nicht zeichnen kann: es braucht einen Bildschirm mit %3-Bit-Farbe oder mehr</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a style sheet cannot work.</extracomment>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a style sheet is at most %1 kB</source>
        <extracomment>Why a style sheet cannot work: %1 the most it may have, in kilobytes.</extracomment>
        <translation>ein Stylesheet darf höchstens %1 kB groß sein</translation>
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
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <extracomment>Why the game cannot start: %1 is the X display&apos;s name, such as &quot;:0&quot;.</extracomment>
        <translation>die X-Anzeige „%1“ antwortet nicht</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR, where the Wayland display &quot;%1&quot; would be, is not set</source>
        <extracomment>Why the game cannot start: the environment variable XDG_RUNTIME_DIR (keep its name) is not set, and the Wayland display %1, such as &quot;wayland-0&quot;, is looked for there.</extracomment>
        <translation>XDG_RUNTIME_DIR, wo die Wayland-Anzeige „%1“ läge, ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <extracomment>Why the game cannot start: %1 is the Wayland display&apos;s name, such as &quot;wayland-0&quot;.</extracomment>
        <translation>die Wayland-Anzeige „%1“ antwortet nicht</translation>
    </message>
    <message>
        <source>no platform is named in &quot;%1&quot;</source>
        <extracomment>Why the game cannot start: %1 is what the player set as the platform (QT_QPA_PLATFORM or -platform), such as &quot;;&quot;.</extracomment>
        <translation>„%1“ nennt keine Plattform</translation>
    </message>
    <message>
        <source>%1: needs a graphical session to start (%2)</source>
        <extracomment>One line on the terminal when no display can be reached: %1 is the program&apos;s name (keep it), %2 the reasons why.</extracomment>
        <translation>%1: braucht zum Starten eine grafische Sitzung (%2)</translation>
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
        <translation>Zahlen wählen</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <extracomment>Button that fills the whole card with random numbers. &quot;&amp;&quot; marks the access key (Alt and the letter); Random, Play and Exit need three different ones. The button is small: about ten letters at most.</extracomment>
        <translation>&amp;Zufällig</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>Button that starts the game with the card chosen. Its font is large: about five letters at most.</extracomment>
        <translation>&amp;Los!</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Button that leaves the game at once. About five letters at most.</extracomment>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>B&apos;s</source>
        <extracomment>Header over the five lists of column B, which hold 1 to 15: &quot;the B numbers&quot;. Keep the letter.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>I&apos;s</source>
        <extracomment>Header over column I (16 to 30), as for B.</extracomment>
        <translation>I</translation>
    </message>
    <message>
        <source>N&apos;s</source>
        <extracomment>Header over column N (31 to 45), as for B.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>G&apos;s</source>
        <extracomment>Header over column G (46 to 60), as for B.</extracomment>
        <translation>G</translation>
    </message>
    <message>
        <source>O&apos;s</source>
        <extracomment>Header over column O (61 to 75), as for B.</extracomment>
        <translation>O</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <extracomment>What a screen reader calls a list of the card: %1 is its column&apos;s letter, %2 its row, 1 to 5 from the top.</extracomment>
        <translation>%1, Reihe %2</translation>
    </message>
    <message>
        <source>Not played: %1 has no number</source>
        <extracomment>Spoken when Play is refused for an empty list: %1 is the list as a screen reader names it (&quot;B, row 3&quot;). Never shown.</extracomment>
        <translation>Spiel nicht gestartet: %1 hat keine Zahl</translation>
    </message>
    <message>
        <source>Not played: %1 is chosen twice, in %2 and %3</source>
        <extracomment>Spoken when Play is refused for a number chosen twice in a column: %1 the number, %2 and %3 the two lists as a screen reader names them (&quot;B, row 1&quot;). Never shown.</extracomment>
        <translation>Spiel nicht gestartet: Die %1 ist zweimal gewählt, in %2 und %3</translation>
    </message>
</context>
<context>
    <name>bingo::frmPlayGame</name>
    <message>
        <source>Play Bingo!</source>
        <extracomment>Title of the window in which the game is played.</extracomment>
        <translation>Bingo spielen!</translation>
    </message>
    <message>
        <source>&amp;END</source>
        <extracomment>Button that ends the game at once, in capitals. &quot;&amp;&quot; marks the access key; END and Pause (or Play) need two different ones. About five letters at most.</extracomment>
        <translation>&amp;ENDE</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Button that stops the calls; it then reads Play. About six letters at most.</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>New Number</source>
        <extracomment>Heading over the number called last.</extracomment>
        <translation>Neue Zahl</translation>
    </message>
    <message>
        <source>The latest number called</source>
        <extracomment>What a screen reader says of the display of the number called last.</extracomment>
        <translation>Die zuletzt gezogene Zahl</translation>
    </message>
    <message>
        <source>The numbers called</source>
        <extracomment>Heading over the board on which every number called so far is shown.</extracomment>
        <translation>Die gezogenen Zahlen</translation>
    </message>
    <message>
        <source>The computers card</source>
        <extracomment>Heading over the computer&apos;s card, top left; the next heading starts close to its right: about twenty letters at most.</extracomment>
        <translation>Karte des Computers</translation>
    </message>
    <message>
        <source>These are your cards!</source>
        <extracomment>Heading over the player&apos;s card.</extracomment>
        <translation>Das ist Ihre Karte!</translation>
    </message>
    <message>
        <source>Computer&apos;s %1 %2</source>
        <extracomment>What a screen reader calls a cell of the computer&apos;s card: %1 is its column&apos;s letter, %2 its number.</extracomment>
        <translation>Feld %1 %2 des Computers</translation>
    </message>
    <message>
        <source>Your %1 %2</source>
        <extracomment>What a screen reader calls a cell of the player&apos;s card: %1 is its column&apos;s letter, %2 its number.</extracomment>
        <translation>Ihr Feld %1 %2</translation>
    </message>
    <message>
        <source>You got Bingo!! You WON!</source>
        <extracomment>The player completed a line first. The box&apos;s title follows.</extracomment>
        <translation>Bingo!! Sie haben GEWONNEN!</translation>
    </message>
    <message>
        <source>Winner</source>
        <extracomment>Title of the box that tells the player they won.</extracomment>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Computer gets  bingo, you lose</source>
        <extracomment>The computer completed a line first. (The English has two blanks after &quot;gets&quot;; a translation needs only one.)</extracomment>
        <translation>Der Computer hat Bingo, Sie haben verloren</translation>
    </message>
    <message>
        <source>Loser</source>
        <extracomment>Title of the box that tells the player they lost.</extracomment>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Play again?</source>
        <extracomment>Asked after either box; the answers are Yes and No.</extracomment>
        <translation>Noch einmal spielen?</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Title of the box that asks &quot;Play again?&quot;.</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <extracomment>The Pause button while the calls are paused: it starts them again. Its access key differs from END&apos;s. About six letters at most.</extracomment>
        <translation>&amp;Los!</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A call as the screen reader speaks it: %1 the column letter, %2 the number, as in &quot;B 7&quot;. Never shown.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>none called</source>
        <extracomment>Spoken for a row of the board of called numbers that has none yet.</extracomment>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the board as the screen reader reads it: %1 the column letter, %2 its called numbers, as in &quot;B: 3, 7, 12&quot;. Never shown.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 marked</source>
        <extracomment>Spoken when the player marks a cell: %1 is the call, as in &quot;B 7&quot;.</extracomment>
        <translation>%1 markiert</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Spoken when Pause stops the calls.</extracomment>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Playing</source>
        <extracomment>Spoken when Play starts the calls again.</extracomment>
        <translation>Es geht weiter</translation>
    </message>
    <message>
        <source>Your card</source>
        <extracomment>What a screen reader calls the player&apos;s card, read as a table of five columns and five rows.</extracomment>
        <translation>Ihre Karte</translation>
    </message>
    <message>
        <source>Arrow keys move from cell to cell, Home and End to the ends of the row, Page Up and Page Down to the ends of the column; Space or Enter daubs the cell&apos;s number once it is called.</source>
        <extracomment>What a screen reader says of the player&apos;s card as it takes the keyboard focus: the keys it takes. Name the keys as the keyboard labels them in the language.</extracomment>
        <translation>Die Pfeiltasten wechseln von Feld zu Feld, Pos1 und Ende springen an den Anfang und das Ende der Reihe, Bild auf und Bild ab an den Anfang und das Ende der Spalte; Leertaste oder Eingabetaste markiert die Zahl des Feldes, wenn sie schon gezogen ist.</translation>
    </message>
    <message>
        <source>daubed</source>
        <extracomment>What a screen reader says of a cell of the player&apos;s card that is daubed (it is no longer shown).</extracomment>
        <translation>markiert</translation>
    </message>
    <message>
        <source>called</source>
        <extracomment>What a screen reader says of a cell of the player&apos;s card whose number is called and not daubed yet.</extracomment>
        <translation>gezogen</translation>
    </message>
    <message>
        <source>not called</source>
        <extracomment>What a screen reader says of a cell of the player&apos;s card whose number is not called yet.</extracomment>
        <translation>noch nicht gezogen</translation>
    </message>
    <message>
        <source>No number called yet</source>
        <extracomment>Spoken on the key that repeats the last call, before the first call.</extracomment>
        <translation>Noch keine Zahl gezogen</translation>
    </message>
    <message>
        <source>Nothing to mark on your card</source>
        <extracomment>Spoken on the key that reads the called numbers of the player&apos;s card not yet marked, when there are none.</extracomment>
        <translation>Auf Ihrer Karte ist nichts zu markieren</translation>
    </message>
    <message>
        <source>To mark on your card: %1</source>
        <extracomment>The same key&apos;s answer: %1 the numbers, as in &quot;B 7, G 52&quot;. Never shown.</extracomment>
        <translation>Auf Ihrer Karte zu markieren: %1</translation>
    </message>
    <message>
        <source>%1 repeats the last call, %2 reads the numbers called so far, %3 the numbers of your card called and not yet marked.</source>
        <extracomment>What a screen reader says of the keys that read the game aloud: %1, %2 and %3 are the names of three keys (F5, F6, F7). Never shown.</extracomment>
        <translation>%1 wiederholt die zuletzt gezogene Zahl, %2 liest die bisher gezogenen Zahlen vor, %3 die gezogenen und noch nicht markierten Zahlen Ihrer Karte.</translation>
    </message>
</context>
</TS>
