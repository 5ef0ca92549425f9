<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>Tavvy Slots  -  Play Money Edition
</source>
        <translation>Tavvy Slots  -  Édition argent fictif
</translation>
    </message>
    <message>
        <source>See More Slots At :-</source>
        <translation>D&apos;autres machines sur&#xa0;:-</translation>
    </message>
    <message>
        <source> Feedback ? Please email me </source>
        <translation> Un avis&#xa0;? Écrivez-moi </translation>
    </message>
    <message>
        <source>To my web site and more slots to chose from.</source>
        <translation>Vers mon site, avec d&apos;autres machines au choix.</translation>
    </message>
    <message>
        <source>Email Me</source>
        <translation>M&apos;écrire</translation>
    </message>
    <message>
        <source>If you want to make a comment do it here.</source>
        <translation>Pour me laisser un commentaire, c&apos;est ici.</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <translation>Retour au jeu</translation>
    </message>
    <message>
        <source>Space  spin again
M  sound on / off
F11  full screen
Ctrl+Q  quit</source>
        <translation>Espace  relancer
M  son oui / non
F11  plein écran
Ctrl+Q  quitter</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>Internet Connection Status</source>
        <translation>État de la connexion Internet</translation>
    </message>
    <message>
        <source>You need to connect your computer to the internet.</source>
        <translation>Vous devez connecter votre ordinateur à Internet.</translation>
    </message>
    <message>
        <source>Website %1
 Please be Patient as this may take a little time !! You are being taken via Wembra-Slots to a secure web site that encrypts all transmitted  data according to the secure HTTPS protocol.
Security that is provided by an SSL certificate protects sensitive information entered into that site as it travels from the site to a server.
</source>
        <translation>Site web %1
 Patience, cela peut prendre un petit moment&#xa0;! Wembra-Slots vous conduit vers un site web sécurisé qui chiffre toutes les données transmises selon le protocole sécurisé HTTPS.
Un certificat SSL protège les informations sensibles que vous saisissez sur ce site pendant leur trajet du site vers le serveur.
</translation>
    </message>
</context>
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
<context>
    <name>Popup</name>
    <message>
        <source>Play for Real Money </source>
        <translation>Jouer en argent réel</translation>
    </message>
    <message>
        <source>This link will take you to a safe online Casino where  an SSL certificate protects sensitive information entered into that site as it travels from the site to a server.</source>
        <translation>Ce lien vous mène à un casino en ligne sûr, où un certificat SSL protège les informations sensibles que vous y saisissez pendant leur trajet du site vers le serveur.</translation>
    </message>
    <message>
        <source>Play for real money</source>
        <translation>Jouer en argent réel</translation>
    </message>
    <message>
        <source>Return to Wembra-Slots Free  game</source>
        <translation>Retour au jeu gratuit de Wembra-Slots</translation>
    </message>
    <message>
        <source>Return to the free game</source>
        <translation>Retour au jeu gratuit</translation>
    </message>
</context>
</TS>
