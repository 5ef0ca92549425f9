<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Pictures</name>
    <message>
        <source>INSERT
CREDIT</source>
        <translation>INSÉRER
CRÉDIT</translation>
    </message>
    <message>
        <source>BET %1</source>
        <translation>MISE %1</translation>
    </message>
    <message>
        <source>AUTO
PLAY</source>
        <translation>JEU
AUTO</translation>
    </message>
    <message>
        <source>PLAY
1 LINE</source>
        <translation>JOUER
1 LIGNE</translation>
    </message>
    <message>
        <source>PLAY
%1 LINES</source>
        <translation>JOUER
%1 LIGNES</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>GAMBLE</source>
        <translation>DOUBLER</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <translation>CRÉDIT</translation>
    </message>
    <message>
        <source>LINES</source>
        <translation>LIGNES</translation>
    </message>
    <message>
        <source>TOTAL BET</source>
        <translation>MISE TOTALE</translation>
    </message>
    <message>
        <source>WIN</source>
        <translation>GAIN</translation>
    </message>
    <message>
        <source>GRAND</source>
        <translation>GRAND</translation>
    </message>
    <message>
        <source>MAJOR</source>
        <translation>MAJEUR</translation>
    </message>
    <message>
        <source>MINOR</source>
        <translation>MINEUR</translation>
    </message>
    <message>
        <source>AUTO ON</source>
        <translation>AUTO MARCHE</translation>
    </message>
    <message>
        <source>AUTO OFF</source>
        <translation>AUTO ARRÊT</translation>
    </message>
    <message>
        <source>HA!</source>
        <translation>HA&#xa0;!</translation>
    </message>
    <message>
        <source>JOKER</source>
        <translation>JOKER</translation>
    </message>
    <message>
        <source>WINNER</source>
        <translation>GAGNANT</translation>
    </message>
    <message>
        <source>RETURN TO GAME</source>
        <translation>RETOUR AU JEU</translation>
    </message>
    <message>
        <source>PLAY REAL MONEY SLOTS</source>
        <translation>MACHINES À SOUS EN ARGENT RÉEL</translation>
    </message>
    <message>
        <source>NOW PLAYING: the new 25-line slot</source>
        <translation>À L&apos;AFFICHE&#xa0;: la nouvelle machine à 25 lignes</translation>
    </message>
    <message>
        <source>PLAY NOW</source>
        <translation>JOUEZ&#xa0;!</translation>
    </message>
    <message>
        <source>Free Spins Remaining</source>
        <translation>Tours gratuits restants</translation>
    </message>
    <message>
        <source>Free Spins Completed</source>
        <translation>Tours gratuits terminés</translation>
    </message>
    <message>
        <source>TAKE WIN</source>
        <translation>ENCAISSER</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENU</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>À PROPOS</translation>
    </message>
    <message>
        <source>PAYTABLE</source>
        <translation>GAINS</translation>
    </message>
    <message>
        <source>PAYLINES</source>
        <translation>LIGNES</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>EXIT PAYS</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>LAST GAMES</source>
        <translation>DERNIERS JEUX</translation>
    </message>
    <message>
        <source>AUTO LIMITS</source>
        <translation>LIMITES AUTO</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>STATISTIQUES</translation>
    </message>
    <message>
        <source>Move the cursor over the line markers to see the paylines</source>
        <translation>Survolez les numéros de ligne pour voir les lignes de paiement</translation>
    </message>
    <message>
        <source>Click here to return to the game</source>
        <translation>Cliquez ici pour revenir au jeu</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>ROUGE</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>NOIR</translation>
    </message>
    <message>
        <source>Take Win</source>
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>OK, Save
and EXIT</source>
        <translation>OK, enregistrer
et QUITTER</translation>
    </message>
    <message>
        <source>DELETE
Current Player</source>
        <translation>SUPPRIMER
le joueur actuel</translation>
    </message>
    <message>
        <source>50 to 1</source>
        <translation>50 pour 1</translation>
    </message>
    <message>
        <source>100 to 1</source>
        <translation>100 pour 1</translation>
    </message>
    <message>
        <source>Substitutes for all symbols</source>
        <translation>Remplace tous les symboles</translation>
    </message>
    <message>
        <source>except scatters</source>
        <translation>sauf les scatters</translation>
    </message>
    <message>
        <source>PAYS</source>
        <translation>GAINS</translation>
    </message>
    <message>
        <source>1 X Credit</source>
        <translation>1 X Crédit</translation>
    </message>
    <message>
        <source>SCATTER PAYS  x  COINS BET</source>
        <translation>SCATTER PAIE  x  JETONS MISÉS</translation>
    </message>
    <message>
        <source>FREE SPINS</source>
        <translation>TOURS GRATUITS</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>HISTORIQUE</translation>
    </message>
</context>
</TS>
