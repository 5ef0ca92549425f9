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
