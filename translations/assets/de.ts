<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Pictures</name>
    <message>
        <source>INSERT
CREDIT</source>
        <translation>GELD
EINWERFEN</translation>
    </message>
    <message>
        <source>BET %1</source>
        <translation>EINSATZ %1</translation>
    </message>
    <message>
        <source>AUTO
PLAY</source>
        <translation>AUTO
START</translation>
    </message>
    <message>
        <source>PLAY
1 LINE</source>
        <translation>SPIELE
1 LINIE</translation>
    </message>
    <message>
        <source>PLAY
%1 LINES</source>
        <translation>SPIELE
%1 LINIEN</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>GAMBLE</source>
        <translation>RISIKO</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <translation>GUTHABEN</translation>
    </message>
    <message>
        <source>LINES</source>
        <translation>LINIEN</translation>
    </message>
    <message>
        <source>TOTAL BET</source>
        <translation>GESAMTEINSATZ</translation>
    </message>
    <message>
        <source>WIN</source>
        <translation>GEWINN</translation>
    </message>
    <message>
        <source>GRAND</source>
        <translation>GRAND</translation>
    </message>
    <message>
        <source>MAJOR</source>
        <translation>MAJOR</translation>
    </message>
    <message>
        <source>MINOR</source>
        <translation>MINOR</translation>
    </message>
    <message>
        <source>AUTO ON</source>
        <translation>AUTO AN</translation>
    </message>
    <message>
        <source>AUTO OFF</source>
        <translation>AUTO AUS</translation>
    </message>
    <message>
        <source>HA!</source>
        <translation>HA!</translation>
    </message>
    <message>
        <source>JOKER</source>
        <translation>JOKER</translation>
    </message>
    <message>
        <source>WINNER</source>
        <translation>SIEGER</translation>
    </message>
    <message>
        <source>RETURN TO GAME</source>
        <translation>ZURÜCK ZUM SPIEL</translation>
    </message>
    <message>
        <source>PLAY REAL MONEY SLOTS</source>
        <translation>SLOTS UM ECHTES GELD</translation>
    </message>
    <message>
        <source>NOW PLAYING: the new 25-line slot</source>
        <translation>JETZT NEU: der Slot mit 25 Linien</translation>
    </message>
    <message>
        <source>PLAY NOW</source>
        <translation>JETZT SPIELEN</translation>
    </message>
    <message>
        <source>Free Spins Remaining</source>
        <translation>Verbleibende Freispiele</translation>
    </message>
    <message>
        <source>Free Spins Completed</source>
        <translation>Freispiele beendet</translation>
    </message>
    <message>
        <source>TAKE WIN</source>
        <translation>KASSIEREN</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÜ</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>PAYTABLE</source>
        <translation>GEWINNPLAN</translation>
    </message>
    <message>
        <source>PAYLINES</source>
        <translation>GEWINNLINIEN</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>EXIT PAYS</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>LAST GAMES</source>
        <translation>LETZTE SPIELE</translation>
    </message>
    <message>
        <source>AUTO LIMITS</source>
        <translation>AUTO-LIMITS</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>STATISTIK</translation>
    </message>
    <message>
        <source>Move the cursor over the line markers to see the paylines</source>
        <translation>Zeigen Sie auf die Liniennummern, um die Gewinnlinien zu sehen</translation>
    </message>
    <message>
        <source>Click here to return to the game</source>
        <translation>Hier klicken, um zum Spiel zurückzukehren</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>ROT</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>SCHWARZ</translation>
    </message>
    <message>
        <source>Take Win</source>
        <translation>Kassieren</translation>
    </message>
    <message>
        <source>OK, Save
and EXIT</source>
        <translation>OK, speichern
und BEENDEN</translation>
    </message>
    <message>
        <source>DELETE
Current Player</source>
        <translation>LÖSCHEN
Aktueller Spieler</translation>
    </message>
    <message>
        <source>50 to 1</source>
        <translation>50 zu 1</translation>
    </message>
    <message>
        <source>100 to 1</source>
        <translation>100 zu 1</translation>
    </message>
    <message>
        <source>Substitutes for all symbols</source>
        <translation>Ersetzt alle Symbole</translation>
    </message>
    <message>
        <source>except scatters</source>
        <translation>außer den Scatter</translation>
    </message>
    <message>
        <source>PAYS</source>
        <translation>GEWINNE</translation>
    </message>
    <message>
        <source>1 X Credit</source>
        <translation>1 X Einsatz</translation>
    </message>
    <message>
        <source>SCATTER PAYS  x  COINS BET</source>
        <translation>SCATTER ZAHLT  x  MÜNZEINSATZ</translation>
    </message>
    <message>
        <source>FREE SPINS</source>
        <translation>FREISPIELE</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>VERLAUF</translation>
    </message>
</context>
</TS>
