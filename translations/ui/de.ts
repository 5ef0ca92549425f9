<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Autoplay</name>
    <message>
        <source>LIMITS</source>
        <translation>LIMITS</translation>
    </message>
    <message>
        <source>Stops %1</source>
        <translation>Stoppt %1</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Insert credit</source>
        <translation>Geld einwerfen</translation>
    </message>
    <message>
        <source>Bet 1 coin per line</source>
        <translation>1 Münze pro Linie setzen</translation>
    </message>
    <message>
        <source>Bet 2 coins per line</source>
        <translation>2 Münzen pro Linie setzen</translation>
    </message>
    <message>
        <source>Bet 5 coins per line</source>
        <translation>5 Münzen pro Linie setzen</translation>
    </message>
    <message>
        <source>Bet 10 coins per line</source>
        <translation>10 Münzen pro Linie setzen</translation>
    </message>
    <message>
        <source>Bet 20 coins per line</source>
        <translation>20 Münzen pro Linie setzen</translation>
    </message>
    <message>
        <source>Autoplay on</source>
        <translation>Autoplay an</translation>
    </message>
    <message>
        <source>Autoplay off</source>
        <translation>Autoplay aus</translation>
    </message>
    <message>
        <source>Play 1 line</source>
        <translation>1 Linie spielen</translation>
    </message>
    <message>
        <source>Play 5 lines</source>
        <translation>5 Linien spielen</translation>
    </message>
    <message>
        <source>Play 10 lines</source>
        <translation>10 Linien spielen</translation>
    </message>
    <message>
        <source>Play 15 lines</source>
        <translation>15 Linien spielen</translation>
    </message>
    <message>
        <source>Play 25 lines</source>
        <translation>25 Linien spielen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Gamble</source>
        <translation>Risiko</translation>
    </message>
    <message>
        <source>Take win</source>
        <translation>Kassieren</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Gewinnplan</translation>
    </message>
    <message>
        <source>Paylines</source>
        <translation>Gewinnlinien</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Zurück zum Spiel</translation>
    </message>
    <message>
        <source>Exit pays</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Bet on red</source>
        <translation>Auf Rot setzen</translation>
    </message>
    <message>
        <source>Bet on black</source>
        <translation>Auf Schwarz setzen</translation>
    </message>
    <message>
        <source>Bet on hearts</source>
        <translation>Auf Herz setzen</translation>
    </message>
    <message>
        <source>Bet on clubs</source>
        <translation>Auf Kreuz setzen</translation>
    </message>
    <message>
        <source>Bet on diamonds</source>
        <translation>Auf Karo setzen</translation>
    </message>
    <message>
        <source>Bet on spades</source>
        <translation>Auf Pik setzen</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Credit in money</source>
        <translation>Guthaben in Geld</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Total bet</source>
        <translation>Gesamteinsatz</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Win in money</source>
        <translation>Gewinn in Geld</translation>
    </message>
    <message>
        <source>Grand jackpot</source>
        <translation>Grand-Jackpot</translation>
    </message>
    <message>
        <source>Major jackpot</source>
        <translation>Major-Jackpot</translation>
    </message>
    <message>
        <source>Minor jackpot</source>
        <translation>Minor-Jackpot</translation>
    </message>
    <message>
        <source>Last games</source>
        <translation>Letzte Spiele</translation>
    </message>
    <message>
        <source>Autoplay limits</source>
        <translation>Auto-Limits</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
</context>
<context>
    <name>Credit</name>
    <message>
        <source>Not enough credit for this bet !, reduce your bet or click the &quot;Insert Credit Button&quot; for more credit.</source>
        <translation>Nicht genug Guthaben für diesen Einsatz! Verringern Sie den Einsatz oder klicken Sie auf „Geld einwerfen“.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Progress cannot be saved: %1 %2.

You can go on playing. Until a save works again, what you play is kept only while the game runs.</source>
        <translation>Der Spielstand kann nicht gespeichert werden: %1 %2.

Sie können weiterspielen. Bis das Speichern wieder klappt, bleibt Ihr Spiel nur erhalten, solange das Spiel läuft.</translation>
    </message>
    <message>
        <source>Part of %1 could not be read: it is damaged or too large.

Everything that could be read is used. The file as it was is kept as %2.</source>
        <translation>Ein Teil von %1 konnte nicht gelesen werden: Die Datei ist beschädigt oder zu groß.

Alles Lesbare wird verwendet. Die Datei in ihrem alten Zustand wird als %2 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>Gamble</name>
    <message>
        <source>At Risk</source>
        <translation>Risiko</translation>
    </message>
</context>
<context>
    <name>Reality</name>
    <message>
        <source>Reality check

%1.</source>
        <translation>Realitätscheck

%1.</translation>
    </message>
</context>
<context>
    <name>Return</name>
    <message>
        <source>At %1, %2 lines and %3 coin a line, this machine returns on average $ %4 of every $ 1 bet; with the jackpot race, $ %5. Gambling a win changes neither: every card bet is fair.</source>
        <translation>Bei %1, %2 Linien und %3 Münze pro Linie zahlt dieser Automat im Schnitt $ %4 von jedem gesetzten $ 1 aus; mit dem Jackpot-Rennen $ %5. Das Riskieren eines Gewinns ändert daran nichts: Jede Kartenwette ist fair.</translation>
    </message>
    <message>
        <source>At %1, %2 lines and %3 coins a line, this machine returns on average $ %4 of every $ 1 bet; with the jackpot race, $ %5. Gambling a win changes neither: every card bet is fair.</source>
        <translation>Bei %1, %2 Linien und %3 Münzen pro Linie zahlt dieser Automat im Schnitt $ %4 von jedem gesetzten $ 1 aus; mit dem Jackpot-Rennen $ %5. Das Riskieren eines Gewinns ändert daran nichts: Jede Kartenwette ist fair.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Sound on.</source>
        <translation>Ton an.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Ton aus.</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>%1: 3 pay %2, 4 pay %3, 5 pay %4</source>
        <translation>%1: 3 zahlen %2, 4 zahlen %3, 5 zahlen %4</translation>
    </message>
    <message>
        <source>%1 pay %2 times the total bet and %3 free spins</source>
        <translation>%1 zahlen das %2-Fache des Gesamteinsatzes und %3 Freispiele</translation>
    </message>
    <message>
        <source>%1 pay %2 times the total bet</source>
        <translation>%1 zahlen das %2-Fache des Gesamteinsatzes</translation>
    </message>
    <message>
        <source>Pay table, coins per coin bet on a line. %1. Wells anywhere: %2.</source>
        <translation>Gewinnplan, Münzen pro gesetzter Münze auf einer Linie. %1. Brunnen überall: %2.</translation>
    </message>
    <message>
        <source>Reel %1</source>
        <translation>Walze %1</translation>
    </message>
    <message>
        <source>Credit %1, %2.</source>
        <translation>Guthaben %1, %2.</translation>
    </message>
    <message>
        <source>%1 lines, total bet %2.</source>
        <translation>%1 Linien, Gesamteinsatz %2.</translation>
    </message>
    <message>
        <source>Card drawn: %1. Lost %2.</source>
        <translation>Gezogene Karte: %1. %2 verloren.</translation>
    </message>
    <message>
        <source>Jackpot race.</source>
        <translation>Jackpot-Rennen.</translation>
    </message>
    <message>
        <source>Horse %1 wins, %2: %3. %4</source>
        <translation>Pferd %1 gewinnt, %2: %3. %4</translation>
    </message>
    <message>
        <source>Gamble %1. Red or black doubles it, a suit pays four times.</source>
        <translation>Risiko %1. Rot oder Schwarz verdoppelt, eine Farbe zahlt das Vierfache.</translation>
    </message>
    <message>
        <source>Card drawn: %1. Won. At risk %2.</source>
        <translation>Gezogene Karte: %1. Gewonnen. Riskiert: %2.</translation>
    </message>
    <message>
        <source>Paylines. The arrows up and down show each line.</source>
        <translation>Gewinnlinien. Die Pfeiltasten hoch und runter zeigen jede Linie.</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Linie %1: %2.</translation>
    </message>
    <message>
        <source>Card: %1</source>
        <translation>Karte: %1</translation>
    </message>
    <message>
        <source>Card: face down</source>
        <translation>Karte: verdeckt</translation>
    </message>
    <message>
        <source>%1 free spins won.</source>
        <translation>%1 Freispiele gewonnen.</translation>
    </message>
    <message>
        <source>Free spin %1 of %2.</source>
        <translation>Freispiel %1 von %2.</translation>
    </message>
    <message>
        <source>Reel %1: %2</source>
        <translation>Walze %1: %2</translation>
    </message>
    <message>
        <source>Free spins over. </source>
        <translation>Freispiele vorbei. </translation>
    </message>
    <message>
        <source>Series taken. </source>
        <translation>Serie kassiert. </translation>
    </message>
    <message>
        <source>Credit inserted. </source>
        <translation>Geld eingeworfen. </translation>
    </message>
    <message>
        <source>Series total %1</source>
        <translation>Serie gesamt %1</translation>
    </message>
    <message>
        <source>Win %1</source>
        <translation>Gewinn %1</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>TavvySlots cannot make its lock file %1, which keeps two games off the same saved games. Check that the folder can be written to.</source>
        <translation>TavvySlots kann seine Sperrdatei %1 nicht anlegen, die verhindert, dass zwei Spiele dieselben Spielstände nutzen. Prüfen Sie, ob in den Ordner geschrieben werden kann.</translation>
    </message>
    <message>
        <source>TavvySlots is already running on these saved games but does not answer. Close it, or end it, and start the game again.</source>
        <translation>TavvySlots läuft bereits mit diesen Spielständen, antwortet aber nicht. Schließen oder beenden Sie es und starten Sie das Spiel erneut.</translation>
    </message>
    <message>
        <source>Another TavvySlots (process %1) holds these saved games and does not answer. End it and start the game again.</source>
        <translation>Ein anderes TavvySlots (Prozess %1) hält diese Spielstände und antwortet nicht. Beenden Sie es und starten Sie das Spiel erneut.</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>Sound is on: click or press M to mute</source>
        <translation>Ton ist an: Klicken oder M drücken zum Stummschalten</translation>
    </message>
    <message>
        <source>Sound is off: click or press M for sound</source>
        <translation>Ton ist aus: Klicken oder M drücken für Ton</translation>
    </message>
    <message>
        <source>Insert Coins</source>
        <translation>Geld einwerfen</translation>
    </message>
    <message>
        <source>Coins Bet per Line</source>
        <translation>Münzeinsatz pro Linie</translation>
    </message>
    <message>
        <source>Bet 2 coins per Line</source>
        <translation>2 Münzen pro Linie setzen</translation>
    </message>
    <message>
        <source>Bet 5 coins per Line</source>
        <translation>5 Münzen pro Linie setzen</translation>
    </message>
    <message>
        <source>Bet 10 coins per Line</source>
        <translation>10 Münzen pro Linie setzen</translation>
    </message>
    <message>
        <source>Bet 20 coins per Line</source>
        <translation>20 Münzen pro Linie setzen</translation>
    </message>
    <message>
        <source>Play in Auto Mode</source>
        <translation>Automatisch spielen</translation>
    </message>
    <message>
        <source>Play 1 Line</source>
        <translation>1 Linie spielen</translation>
    </message>
    <message>
        <source>Play 5 Lines</source>
        <translation>5 Linien spielen</translation>
    </message>
    <message>
        <source>Play 10 Lines</source>
        <translation>10 Linien spielen</translation>
    </message>
    <message>
        <source>Play 15 Lines</source>
        <translation>15 Linien spielen</translation>
    </message>
    <message>
        <source>Play 25 Lines</source>
        <translation>25 Linien spielen</translation>
    </message>
    <message>
        <source>Change Screen,Payout%,Sound ETC.</source>
        <translation>Anzeige, Auszahlung, Ton usw. ändern</translation>
    </message>
    <message>
        <source>Bet on RED..Pay 2 :1</source>
        <translation>Auf ROT setzen..zahlt 2:1</translation>
    </message>
    <message>
        <source>Bet on HEART SUIT..Pay 4 :1</source>
        <translation>Auf HERZ setzen..zahlt 4:1</translation>
    </message>
    <message>
        <source>Bet on DIAMOND SUIT..Pay 4 :1</source>
        <translation>Auf KARO setzen..zahlt 4:1</translation>
    </message>
    <message>
        <source>Bet on SPADE SUIT..Pay 4 :1</source>
        <translation>Auf PIK setzen..zahlt 4:1</translation>
    </message>
    <message>
        <source>Bet on CLUB SUIT..Pay 4 :1</source>
        <translation>Auf KREUZ setzen..zahlt 4:1</translation>
    </message>
    <message>
        <source>RETURN TO GAME</source>
        <translation>ZURÜCK ZUM SPIEL</translation>
    </message>
    <message>
        <source>For ease  use SPACE BAR to spin reels</source>
        <translation>Bequemer: Walzen mit der LEERTASTE drehen</translation>
    </message>
    <message>
        <source>Turn Auto Mode OFF</source>
        <translation>Automatik AUSSCHALTEN</translation>
    </message>
    <message>
        <source>Gamble your Win</source>
        <translation>Gewinn riskieren</translation>
    </message>
    <message>
        <source>Pay Table, Paylines, About</source>
        <translation>Gewinnplan, Gewinnlinien, Info</translation>
    </message>
</context>
</TS>
