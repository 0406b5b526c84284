<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>DesktopServices</name>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Answer to &quot;Play again?&quot;; &quot;&amp;&quot; marks the access key, which must differ from No&apos;s.</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Answer to &quot;Play again?&quot;: the game ends.</extracomment>
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>frmChooseNum</name>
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
</context>
<context>
    <name>frmPlayGame</name>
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
        <translation>%1 gemarkeerd</translation>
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
        <translation>De pijltjestoetsen gaan van vak naar vak, Home en End naar de uiteinden van de rij, Page Up en Page Down naar de uiteinden van de kolom; Spatie of Enter markeert het nummer van het vak zodra het getrokken is.</translation>
    </message>
    <message>
        <source>daubed</source>
        <extracomment>What a screen reader says of a cell of the player&apos;s card that is daubed (it is no longer shown).</extracomment>
        <translation>gemarkeerd</translation>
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
</context>
</TS>
