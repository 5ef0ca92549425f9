<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Autoplay</name>
    <message>
        <source>LIMITS</source>
        <translation>LIMITE</translation>
    </message>
    <message>
        <source>Stops %1</source>
        <translation>S&apos;arrête %1</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Insert credit</source>
        <translation>Insérer du crédit</translation>
    </message>
    <message>
        <source>Bet 1 coin per line</source>
        <translation>Miser 1 jeton par ligne</translation>
    </message>
    <message>
        <source>Bet 2 coins per line</source>
        <translation>Miser 2 jetons par ligne</translation>
    </message>
    <message>
        <source>Bet 5 coins per line</source>
        <translation>Miser 5 jetons par ligne</translation>
    </message>
    <message>
        <source>Bet 10 coins per line</source>
        <translation>Miser 10 jetons par ligne</translation>
    </message>
    <message>
        <source>Bet 20 coins per line</source>
        <translation>Miser 20 jetons par ligne</translation>
    </message>
    <message>
        <source>Autoplay on</source>
        <translation>Jeu auto en marche</translation>
    </message>
    <message>
        <source>Autoplay off</source>
        <translation>Jeu auto arrêté</translation>
    </message>
    <message>
        <source>Play 1 line</source>
        <translation>Jouer 1 ligne</translation>
    </message>
    <message>
        <source>Play 5 lines</source>
        <translation>Jouer 5 lignes</translation>
    </message>
    <message>
        <source>Play 10 lines</source>
        <translation>Jouer 10 lignes</translation>
    </message>
    <message>
        <source>Play 15 lines</source>
        <translation>Jouer 15 lignes</translation>
    </message>
    <message>
        <source>Play 25 lines</source>
        <translation>Jouer 25 lignes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Gamble</source>
        <translation>Doubler</translation>
    </message>
    <message>
        <source>Take win</source>
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>Paylines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Retour au jeu</translation>
    </message>
    <message>
        <source>Exit pays</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Bet on red</source>
        <translation>Miser sur rouge</translation>
    </message>
    <message>
        <source>Bet on black</source>
        <translation>Miser sur noir</translation>
    </message>
    <message>
        <source>Bet on hearts</source>
        <translation>Miser sur cœur</translation>
    </message>
    <message>
        <source>Bet on clubs</source>
        <translation>Miser sur trèfle</translation>
    </message>
    <message>
        <source>Bet on diamonds</source>
        <translation>Miser sur carreau</translation>
    </message>
    <message>
        <source>Bet on spades</source>
        <translation>Miser sur pique</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédit</translation>
    </message>
    <message>
        <source>Credit in money</source>
        <translation>Crédit en argent</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Total bet</source>
        <translation>Mise totale</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Win in money</source>
        <translation>Gain en argent</translation>
    </message>
    <message>
        <source>Grand jackpot</source>
        <translation>Jackpot grand</translation>
    </message>
    <message>
        <source>Major jackpot</source>
        <translation>Jackpot majeur</translation>
    </message>
    <message>
        <source>Minor jackpot</source>
        <translation>Jackpot mineur</translation>
    </message>
    <message>
        <source>Last games</source>
        <translation>Derniers jeux</translation>
    </message>
    <message>
        <source>Autoplay limits</source>
        <translation>Limites auto</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
</context>
<context>
    <name>Credit</name>
    <message>
        <source>Not enough credit for this bet !, reduce your bet or click the &quot;Insert Credit Button&quot; for more credit.</source>
        <translation>Pas assez de crédit pour cette mise&#xa0;! Baissez la mise ou cliquez sur «&#xa0;Insérer crédit&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Progress cannot be saved: %1 %2.

You can go on playing. Until a save works again, what you play is kept only while the game runs.</source>
        <translation>La progression ne peut pas être enregistrée&#xa0;: %1 %2.

Vous pouvez continuer à jouer. Tant que l&apos;enregistrement échoue, vos parties ne sont gardées que pendant que le jeu tourne.</translation>
    </message>
    <message>
        <source>Part of %1 could not be read: it is damaged or too large.

Everything that could be read is used. The file as it was is kept as %2.</source>
        <translation>Une partie de %1 n&apos;a pas pu être lue&#xa0;: le fichier est endommagé ou trop grand.

Tout ce qui a pu être lu est utilisé. Le fichier tel qu&apos;il était est gardé sous %2.</translation>
    </message>
</context>
<context>
    <name>Gamble</name>
    <message>
        <source>At Risk</source>
        <translation>En jeu</translation>
    </message>
</context>
<context>
    <name>Reality</name>
    <message>
        <source>Reality check

%1.</source>
        <translation>Point sur votre partie

%1.</translation>
    </message>
</context>
<context>
    <name>Return</name>
    <message>
        <source>At %1, %2 lines and %3 coin a line, this machine returns on average $ %4 of every $ 1 bet; with the jackpot race, $ %5. Gambling a win changes neither: every card bet is fair.</source>
        <translation>En mode %1, avec %2 lignes et %3 jeton par ligne, cette machine rend en moyenne $ %4 pour chaque $ 1 misé&#xa0;; avec la course au jackpot, $ %5. Doubler un gain n&apos;y change rien&#xa0;: chaque mise sur carte est équitable.</translation>
    </message>
    <message>
        <source>At %1, %2 lines and %3 coins a line, this machine returns on average $ %4 of every $ 1 bet; with the jackpot race, $ %5. Gambling a win changes neither: every card bet is fair.</source>
        <translation>En mode %1, avec %2 lignes et %3 jetons par ligne, cette machine rend en moyenne $ %4 pour chaque $ 1 misé&#xa0;; avec la course au jackpot, $ %5. Doubler un gain n&apos;y change rien&#xa0;: chaque mise sur carte est équitable.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Sound on.</source>
        <translation>Son activé.</translation>
    </message>
    <message>
        <source>Sound off.</source>
        <translation>Son coupé.</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>%1: 3 pay %2, 4 pay %3, 5 pay %4</source>
        <translation>%1&#xa0;: 3 paient %2, 4 paient %3, 5 paient %4</translation>
    </message>
    <message>
        <source>%1 pay %2 times the total bet and %3 free spins</source>
        <translation>%1 paient %2 fois la mise totale et %3 tours gratuits</translation>
    </message>
    <message>
        <source>%1 pay %2 times the total bet</source>
        <translation>%1 paient %2 fois la mise totale</translation>
    </message>
    <message>
        <source>Pay table, coins per coin bet on a line. %1. Wells anywhere: %2.</source>
        <translation>Table des gains, jetons par jeton misé sur une ligne. %1. Puits n&apos;importe où&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Reel %1</source>
        <translation>Rouleau %1</translation>
    </message>
    <message>
        <source>Credit %1, %2.</source>
        <translation>Crédit %1, %2.</translation>
    </message>
    <message>
        <source>%1 lines, total bet %2.</source>
        <translation>%1 lignes, mise totale %2.</translation>
    </message>
    <message>
        <source>Card drawn: %1. Lost %2.</source>
        <translation>Carte tirée&#xa0;: %1. %2 perdus.</translation>
    </message>
    <message>
        <source>Jackpot race.</source>
        <translation>Course au jackpot.</translation>
    </message>
    <message>
        <source>Horse %1 wins, %2: %3. %4</source>
        <translation>Le cheval %1 gagne, %2&#xa0;: %3. %4</translation>
    </message>
    <message>
        <source>Gamble %1. Red or black doubles it, a suit pays four times.</source>
        <translation>Doubler %1. Rouge ou noir le double, une couleur paie quatre fois.</translation>
    </message>
    <message>
        <source>Card drawn: %1. Won. At risk %2.</source>
        <translation>Carte tirée&#xa0;: %1. Gagné. En jeu %2.</translation>
    </message>
    <message>
        <source>Paylines. The arrows up and down show each line.</source>
        <translation>Lignes de paiement. Les flèches haut et bas montrent chaque ligne.</translation>
    </message>
    <message>
        <source>top</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>milieu</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>Ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Card: %1</source>
        <translation>Carte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Card: face down</source>
        <translation>Carte&#xa0;: face cachée</translation>
    </message>
    <message>
        <source>%1 free spins won.</source>
        <translation>%1 tours gratuits gagnés.</translation>
    </message>
    <message>
        <source>Free spin %1 of %2.</source>
        <translation>Tour gratuit %1 sur %2.</translation>
    </message>
    <message>
        <source>Reel %1: %2</source>
        <translation>Rouleau %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Free spins over. </source>
        <translation>Tours gratuits terminés. </translation>
    </message>
    <message>
        <source>Series taken. </source>
        <translation>Série encaissée. </translation>
    </message>
    <message>
        <source>Credit inserted. </source>
        <translation>Crédit inséré. </translation>
    </message>
    <message>
        <source>Series total %1</source>
        <translation>Total de la série %1</translation>
    </message>
    <message>
        <source>Win %1</source>
        <translation>Gain %1</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>TavvySlots cannot make its lock file %1, which keeps two games off the same saved games. Check that the folder can be written to.</source>
        <translation>TavvySlots ne peut pas créer son fichier de verrou %1, qui empêche deux jeux d&apos;utiliser les mêmes parties enregistrées. Vérifiez que le dossier est accessible en écriture.</translation>
    </message>
    <message>
        <source>TavvySlots is already running on these saved games but does not answer. Close it, or end it, and start the game again.</source>
        <translation>TavvySlots tourne déjà sur ces parties enregistrées mais ne répond pas. Fermez-le ou arrêtez-le, puis relancez le jeu.</translation>
    </message>
    <message>
        <source>Another TavvySlots (process %1) holds these saved games and does not answer. End it and start the game again.</source>
        <translation>Un autre TavvySlots (processus %1) occupe ces parties enregistrées et ne répond pas. Arrêtez-le, puis relancez le jeu.</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>Sound is on: click or press M to mute</source>
        <translation>Son activé&#xa0;: cliquez ou appuyez sur M pour couper</translation>
    </message>
    <message>
        <source>Sound is off: click or press M for sound</source>
        <translation>Son coupé&#xa0;: cliquez ou appuyez sur M pour le son</translation>
    </message>
    <message>
        <source>Insert Coins</source>
        <translation>Insérer des jetons</translation>
    </message>
    <message>
        <source>Coins Bet per Line</source>
        <translation>Jetons misés par ligne</translation>
    </message>
    <message>
        <source>Bet 2 coins per Line</source>
        <translation>Miser 2 jetons par ligne</translation>
    </message>
    <message>
        <source>Bet 5 coins per Line</source>
        <translation>Miser 5 jetons par ligne</translation>
    </message>
    <message>
        <source>Bet 10 coins per Line</source>
        <translation>Miser 10 jetons par ligne</translation>
    </message>
    <message>
        <source>Bet 20 coins per Line</source>
        <translation>Miser 20 jetons par ligne</translation>
    </message>
    <message>
        <source>Play in Auto Mode</source>
        <translation>Jouer en mode auto</translation>
    </message>
    <message>
        <source>Play 1 Line</source>
        <translation>Jouer 1 ligne</translation>
    </message>
    <message>
        <source>Play 5 Lines</source>
        <translation>Jouer 5 lignes</translation>
    </message>
    <message>
        <source>Play 10 Lines</source>
        <translation>Jouer 10 lignes</translation>
    </message>
    <message>
        <source>Play 15 Lines</source>
        <translation>Jouer 15 lignes</translation>
    </message>
    <message>
        <source>Play 25 Lines</source>
        <translation>Jouer 25 lignes</translation>
    </message>
    <message>
        <source>Change Screen,Payout%,Sound ETC.</source>
        <translation>Changer écran, gains, son, etc.</translation>
    </message>
    <message>
        <source>Bet on RED..Pay 2 :1</source>
        <translation>Miser sur ROUGE..paie 2:1</translation>
    </message>
    <message>
        <source>Bet on HEART SUIT..Pay 4 :1</source>
        <translation>Miser sur CŒUR..paie 4:1</translation>
    </message>
    <message>
        <source>Bet on DIAMOND SUIT..Pay 4 :1</source>
        <translation>Miser sur CARREAU..paie 4:1</translation>
    </message>
    <message>
        <source>Bet on SPADE SUIT..Pay 4 :1</source>
        <translation>Miser sur PIQUE..paie 4:1</translation>
    </message>
    <message>
        <source>Bet on CLUB SUIT..Pay 4 :1</source>
        <translation>Miser sur TRÈFLE..paie 4:1</translation>
    </message>
    <message>
        <source>RETURN TO GAME</source>
        <translation>RETOUR AU JEU</translation>
    </message>
    <message>
        <source>For ease  use SPACE BAR to spin reels</source>
        <translation>Plus simple&#xa0;: lancez les rouleaux avec la BARRE D&apos;ESPACE</translation>
    </message>
    <message>
        <source>Turn Auto Mode OFF</source>
        <translation>ARRÊTER le mode auto</translation>
    </message>
    <message>
        <source>Gamble your Win</source>
        <translation>Doubler votre gain</translation>
    </message>
    <message>
        <source>Pay Table, Paylines, About</source>
        <translation>Gains, lignes, à propos</translation>
    </message>
</context>
</TS>
