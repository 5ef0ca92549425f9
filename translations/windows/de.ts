<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>Tavvy Slots  -  Play Money Edition
</source>
        <translation>Tavvy Slots  -  Spielgeld-Edition
</translation>
    </message>
    <message>
        <source>See More Slots At :-</source>
        <translation>Mehr Slots gibt es bei :-</translation>
    </message>
    <message>
        <source> Feedback ? Please email me </source>
        <translation> Feedback? Mailen Sie mir </translation>
    </message>
    <message>
        <source>To my web site and more slots to chose from.</source>
        <translation>Zu meiner Website, mit weiteren Slots zur Auswahl.</translation>
    </message>
    <message>
        <source>Email Me</source>
        <translation>E-Mail an mich</translation>
    </message>
    <message>
        <source>If you want to make a comment do it here.</source>
        <translation>Hier können Sie mir Ihre Meinung schreiben.</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <translation>Zurück zum Spiel</translation>
    </message>
    <message>
        <source>Space  spin again
M  sound on / off
F11  full screen
Ctrl+Q  quit</source>
        <translation>Leertaste  neu drehen
M  Ton an / aus
F11  Vollbild
Strg+Q  beenden</translation>
    </message>
</context>
<context>
    <name>AutoLimits</name>
    <message>
        <source>Autoplay Limits</source>
        <translation>Autoplay-Limits</translation>
    </message>
    <message>
        <source>Autoplay stops by itself when</source>
        <translation>Autoplay stoppt von selbst, wenn</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>%1 spins</source>
        <translation>%1 Drehungen</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Kein Limit</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 Stunde</translation>
    </message>
    <message>
        <source>Stop when free spins are won</source>
        <translation>Stopp, wenn Freispiele gewonnen sind</translation>
    </message>
    <message>
        <source>Stop after</source>
        <translation>Stopp nach</translation>
    </message>
    <message>
        <source>Stop when the balance has fallen by</source>
        <translation>Stopp bei einem Verlust von</translation>
    </message>
    <message>
        <source>Stop after a single win above</source>
        <translation>Stopp nach einem Gewinn über</translation>
    </message>
    <message>
        <source>Reality check</source>
        <translation>Realitätscheck</translation>
    </message>
    <message>
        <source>A notice of how long you have played and your result; autoplay waits until you answer it.</source>
        <translation>Ein Hinweis, wie lange Sie gespielt haben und mit welchem Ergebnis; Autoplay wartet, bis Sie ihn bestätigen.</translation>
    </message>
    <message>
        <source>Show it every</source>
        <translation>Anzeigen alle</translation>
    </message>
</context>
<context>
    <name>LastGames</name>
    <message>
        <source>the ace of hearts</source>
        <translation>das Herz-Ass</translation>
    </message>
    <message>
        <source>the ace of clubs</source>
        <translation>das Kreuz-Ass</translation>
    </message>
    <message>
        <source>the ace of diamonds</source>
        <translation>das Karo-Ass</translation>
    </message>
    <message>
        <source>the ace of spades</source>
        <translation>das Pik-Ass</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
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
        <source>Balance %1 before, %2 after</source>
        <translation>Kontostand vorher %1, nachher %2</translation>
    </message>
    <message>
        <source>Credit %1 before, %2 after</source>
        <translation>Guthaben vorher %1, nachher %2</translation>
    </message>
    <message>
        <source>
Held in the gamble: </source>
        <translation>
Im Risikospiel: </translation>
    </message>
    <message>
        <source>
Held in the free-spin series: </source>
        <translation>
In der Freispielserie: </translation>
    </message>
    <message>
        <source>%1 before and after</source>
        <translation>vorher und nachher %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>%1 before, %2 after</source>
        <translation>vorher %1, nachher %2</translation>
    </message>
    <message>
        <source>Reels</source>
        <translation>Walzen</translation>
    </message>
    <message>
        <source>reel %1: %2</source>
        <translation>Walze %1: %2</translation>
    </message>
    <message>
        <source>; winning lines %1 drawn</source>
        <translation>; Gewinnlinien %1 eingezeichnet</translation>
    </message>
    <message>
        <source>Reels: %1</source>
        <translation>Walzen: %1</translation>
    </message>
    <message>
        <source>Winning lines</source>
        <translation>Gewinnlinien</translation>
    </message>
    <message>
        <source>Spin: %1 lines x %2 coin, %3 bet</source>
        <translation>Drehung: %1 Linien x %2 Münze, %3 Einsatz</translation>
    </message>
    <message>
        <source>Spin: %1 lines x %2 coins, %3 bet</source>
        <translation>Drehung: %1 Linien x %2 Münzen, %3 Einsatz</translation>
    </message>
    <message>
        <source>Free spin: %1 lines x %2 coin, %3 bet, none taken</source>
        <translation>Freispiel: %1 Linien x %2 Münze, %3 Einsatz, nichts abgezogen</translation>
    </message>
    <message>
        <source>Free spin: %1 lines x %2 coins, %3 bet, none taken</source>
        <translation>Freispiel: %1 Linien x %2 Münzen, %3 Einsatz, nichts abgezogen</translation>
    </message>
    <message>
        <source>
Won %1</source>
        <translation>
Gewonnen: %1</translation>
    </message>
    <message>
        <source>
No win</source>
        <translation>
Kein Gewinn</translation>
    </message>
    <message>
        <source>; winning lines %1</source>
        <translation>; Gewinnlinien %1</translation>
    </message>
    <message>
        <source>; scatter pays %1</source>
        <translation>; Scatter zahlt %1</translation>
    </message>
    <message>
        <source>
%1 free spins awarded</source>
        <translation>
%1 Freispiele gewonnen</translation>
    </message>
    <message>
        <source>Gamble: %1 at risk on %2; the card was %3: won</source>
        <translation>Risiko: %1 auf %2 gesetzt; die Karte war %3: gewonnen</translation>
    </message>
    <message>
        <source>Gamble: %1 at risk on %2; the card was %3: lost</source>
        <translation>Risiko: %1 auf %2 gesetzt; die Karte war %3: verloren</translation>
    </message>
    <message>
        <source>Jackpot race: lane %1 (%2) won %3</source>
        <translation>Jackpot-Rennen: Bahn %1 (%2) gewinnt %3</translation>
    </message>
    <message>
        <source>Credit inserted: %1</source>
        <translation>Geld eingeworfen: %1</translation>
    </message>
    <message>
        <source>Last Games</source>
        <translation>Letzte Spiele</translation>
    </message>
    <message>
        <source>&lt; Older</source>
        <translation>&lt; Älter</translation>
    </message>
    <message>
        <source>Older game</source>
        <translation>Älteres Spiel</translation>
    </message>
    <message>
        <source>The game before (Left arrow)</source>
        <translation>Das Spiel davor (Pfeil links)</translation>
    </message>
    <message>
        <source>Newer &gt;</source>
        <translation>Neuer &gt;</translation>
    </message>
    <message>
        <source>Newer game</source>
        <translation>Neueres Spiel</translation>
    </message>
    <message>
        <source>The game after (Right arrow)</source>
        <translation>Das Spiel danach (Pfeil rechts)</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <translation>Zurück zum Spiel</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>No games played yet</source>
        <translation>Noch keine Spiele gespielt</translation>
    </message>
    <message>
        <source>Game %1 of %2, %3</source>
        <translation>Spiel %1 von %2, %3</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>Internet Connection Status</source>
        <translation>Internetverbindung</translation>
    </message>
    <message>
        <source>You need to connect your computer to the internet.</source>
        <translation>Bitte verbinden Sie Ihren Computer mit dem Internet.</translation>
    </message>
    <message>
        <source>Website %1
 Please be Patient as this may take a little time !! You are being taken via Wembra-Slots to a secure web site that encrypts all transmitted  data according to the secure HTTPS protocol.
Security that is provided by an SSL certificate protects sensitive information entered into that site as it travels from the site to a server.
</source>
        <translation>Website %1
 Bitte haben Sie etwas Geduld, das kann einen Moment dauern! Sie werden über Wembra-Slots zu einer sicheren Website gebracht, die alle übertragenen Daten nach dem sicheren HTTPS-Protokoll verschlüsselt.
Ein SSL-Zertifikat schützt vertrauliche Angaben, die Sie dort eingeben, auf dem Weg von der Seite zum Server.
</translation>
    </message>
    <message>
        <source>error Opening Link to %1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Fehler beim Öffnen des Links %1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Current Player    %1</source>
        <translation>Aktueller Spieler    %1</translation>
    </message>
    <message>
        <source>Current Player   %1</source>
        <translation>Aktueller Spieler   %1</translation>
    </message>
    <message>
        <source>Games Played            %1</source>
        <translation>Gespielte Spiele         %1</translation>
    </message>
    <message>
        <source>Games Played      </source>
        <translation>Gespielte Spiele   </translation>
    </message>
    <message>
        <source>Games Played          </source>
        <translation>Gespielte Spiele       </translation>
    </message>
    <message>
        <source>Total Wagered           %1</source>
        <translation>Gesamteinsatz           %1</translation>
    </message>
    <message>
        <source>Total Wagered     </source>
        <translation>Gesamteinsatz     </translation>
    </message>
    <message>
        <source>Total Wagered         </source>
        <translation>Gesamteinsatz         </translation>
    </message>
    <message>
        <source>Total Won                   %1</source>
        <translation>Gesamtgewinn             %1</translation>
    </message>
    <message>
        <source>Total Won      </source>
        <translation>Gesamtgewinn </translation>
    </message>
    <message>
        <source>Total Won          </source>
        <translation>Gesamtgewinn    </translation>
    </message>
    <message>
        <source>Winning/Losing %1</source>
        <translation>Gewinn/Verlust %1</translation>
    </message>
    <message>
        <source>Winning/Losing     </source>
        <translation>Gewinn/Verlust     </translation>
    </message>
    <message>
        <source>Winning/Losing      </source>
        <translation>Gewinn/Verlust      </translation>
    </message>
    <message>
        <source>Returned To Player     % %1</source>
        <translation>Auszahlungsquote      % %1</translation>
    </message>
    <message>
        <source>Returned To Player     </source>
        <translation>Auszahlungsquote      </translation>
    </message>
    <message>
        <source>Returned To Player </source>
        <translation>Auszahlungsquote  </translation>
    </message>
    <message>
        <source>Returned To Player     % </source>
        <translation>Auszahlungsquote      % </translation>
    </message>
    <message>
        <source>Total Invested             %1</source>
        <translation>Eingezahlt                 %1</translation>
    </message>
    <message>
        <source>Total Invested      </source>
        <translation>Eingezahlt          </translation>
    </message>
    <message>
        <source>Total Invested     </source>
        <translation>Eingezahlt         </translation>
    </message>
    <message>
        <source>Freespins Won            %1</source>
        <translation>Freispiele                  %1</translation>
    </message>
    <message>
        <source>Freespins Won     </source>
        <translation>Freispiele           </translation>
    </message>
    <message>
        <source>Freespins Won     %1</source>
        <translation>Freispiele           %1</translation>
    </message>
    <message>
        <source>Grand Jackpots Won     %1</source>
        <translation>Grand-Jackpots           %1</translation>
    </message>
    <message>
        <source>Grand Jackpots Won     </source>
        <translation>Grand-Jackpots           </translation>
    </message>
    <message>
        <source>Major jackpots Won     %1</source>
        <translation>Major-Jackpots          %1</translation>
    </message>
    <message>
        <source>Major jackpots Won     </source>
        <translation>Major-Jackpots          </translation>
    </message>
    <message>
        <source>Minor Jackpots Won     %1</source>
        <translation>Minor-Jackpots           %1</translation>
    </message>
    <message>
        <source>Minor Jackpots Won     </source>
        <translation>Minor-Jackpots           </translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Current Speed =   %1</source>
        <translation>Tempo =   %1</translation>
    </message>
    <message>
        <source>Current Player       %1</source>
        <translation>Aktueller Spieler       %1</translation>
    </message>
    <message>
        <source>Current Player  %1</source>
        <translation>Aktueller Spieler  %1</translation>
    </message>
    <message>
        <source>Input Players Name</source>
        <translation>Name eingeben</translation>
    </message>
    <message>
        <source>Then Enter</source>
        <translation>dann Enter</translation>
    </message>
    <message>
        <source>    Total won does not include any funds from jackpots.</source>
        <translation>    Der Gesamtgewinn enthält keine Jackpotgewinne.</translation>
    </message>
    <message>
        <source>Win Counter</source>
        <translation>Gewinnzähler</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>toggle sound</source>
        <translation>Ton an/aus</translation>
    </message>
    <message>
        <source> ON</source>
        <translation> AN</translation>
    </message>
    <message>
        <source> OFF</source>
        <translation> AUS</translation>
    </message>
    <message>
        <source>Payout %</source>
        <translation>Auszahlung %</translation>
    </message>
    <message>
        <source>Realistic</source>
        <translation>Realistisch</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Locker</translation>
    </message>
    <message>
        <source>Dream Machine !!</source>
        <translation>Traumautomat !!</translation>
    </message>
    <message>
        <source>Reel Speed</source>
        <translation>Walzentempo</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt;Faster                       Slower&gt;&gt;&gt;</source>
        <translation>&lt;&lt;&lt;Schneller           Langsamer&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>OK, Save and EXIT</source>
        <translation>OK, speichern und BEENDEN</translation>
    </message>
    <message>
        <source>DELETE, Current Player</source>
        <translation>LÖSCHEN, aktueller Spieler</translation>
    </message>
    <message>
        <source> ON </source>
        <translation> AN </translation>
    </message>
    <message>
        <source>Name Too Long</source>
        <translation>Name zu lang</translation>
    </message>
    <message>
        <source>Nothing Entered</source>
        <translation>Nichts eingegeben</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete Current Player&apos;s Details ?</source>
        <translation>Möchten Sie die Daten des aktuellen Spielers wirklich löschen?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Desktop (%1)</source>
        <translation>Desktop (%1)</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>Play for Real Money </source>
        <translation>Um echtes Geld spielen</translation>
    </message>
    <message>
        <source>This link will take you to a safe online Casino where  an SSL certificate protects sensitive information entered into that site as it travels from the site to a server.</source>
        <translation>Dieser Link führt Sie zu einem sicheren Online-Casino, in dem ein SSL-Zertifikat Ihre vertraulichen Angaben auf dem Weg von der Seite zum Server schützt.</translation>
    </message>
    <message>
        <source>Play for real money</source>
        <translation>Um echtes Geld spielen</translation>
    </message>
    <message>
        <source>Return to Wembra-Slots Free  game</source>
        <translation>Zurück zum kostenlosen Spiel von Wembra-Slots</translation>
    </message>
    <message>
        <source>Return to the free game</source>
        <translation>Zurück zum kostenlosen Spiel</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>1 in %1</source>
        <translation>1 zu %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keiner</translation>
    </message>
    <message>
        <source>Balance over your play</source>
        <translation>Kontostand im Spielverlauf</translation>
    </message>
    <message>
        <source>Balance over your play: %1</source>
        <translation>Kontostand im Spielverlauf: %1</translation>
    </message>
    <message>
        <source>No rounds played yet</source>
        <translation>Noch keine Runden gespielt</translation>
    </message>
    <message>
        <source>%1 rounds: from %2 to %3, lowest %4, highest %5; credit inserted %6, jackpots won %7</source>
        <translation>%1 Runden: von %2 auf %3, Tiefstand %4, Höchststand %5; eingeworfen %6, Jackpots gewonnen %7</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 Runden</translation>
    </message>
    <message>
        <source>this sitting</source>
        <translation>diese Sitzung</translation>
    </message>
    <message>
        <source>credit inserted</source>
        <translation>Geld eingeworfen</translation>
    </message>
    <message>
        <source>jackpot won</source>
        <translation>Jackpot gewonnen</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Return, base game</source>
        <translation>Quote, Grundspiel</translation>
    </message>
    <message>
        <source>Return, free spins</source>
        <translation>Quote, Freispiele</translation>
    </message>
    <message>
        <source>Return, jackpot race</source>
        <translation>Quote, Jackpot-Rennen</translation>
    </message>
    <message>
        <source>Return in all</source>
        <translation>Quote gesamt</translation>
    </message>
    <message>
        <source>Spins that win</source>
        <translation>Gewinnende Drehungen</translation>
    </message>
    <message>
        <source>Free spins won</source>
        <translation>Freispiele gewonnen</translation>
    </message>
    <message>
        <source>payout level %1</source>
        <translation>Auszahlungsstufe %1</translation>
    </message>
    <message>
        <source>%1 (payout level %2)</source>
        <translation>%1 (Stufe %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source> at %1</source>
        <translation> bei %1</translation>
    </message>
    <message>
        <source>Exact: the machine&apos;s average for the lines you played%1, the race&apos;s pools at their long-run size. Over that many spins, 99 players in 100 measure within the range; over short play most measure below the average, a few far above it.</source>
        <translation>Genau: der Durchschnitt des Automaten für Ihre Linien%1, die Jackpot-Töpfe in ihrer langfristigen Höhe. Über so viele Drehungen liegen 99 von 100 Spielern im Bereich; bei kurzem Spiel liegen die meisten darunter, wenige weit darüber.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>This sitting: %1 played, won %2</source>
        <translation>Sitzung: %1 gespielt, %2 gewonnen</translation>
    </message>
    <message>
        <source>This sitting: %1 played, lost %2</source>
        <translation>Sitzung: %1 gespielt, %2 verloren</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Genau</translation>
    </message>
    <message>
        <source>99 in 100 players</source>
        <translation>99 von 100 Spielern</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <translation>Zurück zum Spiel</translation>
    </message>
    <message>
        <source>Your play: %1 paid spins</source>
        <translation>Ihr Spiel: %1 bezahlte Drehungen</translation>
    </message>
    <message>
        <source>%1, measured: %2</source>
        <translation>%1, gemessen: %2</translation>
    </message>
    <message>
        <source>%1, exact: %2</source>
        <translation>%1, genau: %2</translation>
    </message>
    <message>
        <source>%1, 99 in 100 players between: %2</source>
        <translation>%1, 99 von 100 Spielern zwischen: %2</translation>
    </message>
</context>
</TS>
