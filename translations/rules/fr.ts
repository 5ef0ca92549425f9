<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Autoplay</name>
    <message>
        <source> ..............PLEASE READ.................<byte value="xd"/> When you use this function all other Functions are<byte value="xd"/>   unavailable to you until you turn the Autoplay OFF <byte value="xd"/> To turn Autoplay OFF Click on the Auto On/Off button.<byte value="xd"/>  <byte value="xd"/>  This message will not appear again</source>
        <translation> ..............À LIRE.................<byte value="xd"/> Pendant le jeu auto, toutes les autres fonctions<byte value="xd"/>   restent indisponibles jusqu&apos;à ce que vous l&apos;arrêtiez. <byte value="xd"/> Pour l&apos;arrêter, cliquez sur le bouton AUTO MARCHE/ARRÊT.<byte value="xd"/>  <byte value="xd"/>  Ce message ne s&apos;affichera plus</translation>
    </message>
    <message>
        <source>after %1 spin</source>
        <translation>après %1 tour</translation>
    </message>
    <message>
        <source>after %1 spins</source>
        <translation>après %1 tours</translation>
    </message>
    <message>
        <source>once the balance falls by %1</source>
        <translation>dès que le solde baisse de %1</translation>
    </message>
    <message>
        <source>after a win above %1</source>
        <translation>après un gain de plus de %1</translation>
    </message>
    <message>
        <source>when free spins are won</source>
        <translation>quand des tours gratuits sont gagnés</translation>
    </message>
    <message>
        <source>Autoplay stopped after a single win of %1, above your limit of %2.</source>
        <translation>Jeu auto arrêté&#xa0;: un gain de %1 dépasse votre limite de %2.</translation>
    </message>
    <message>
        <source>Autoplay stopped after %1 spin, the limit you set.</source>
        <translation>Jeu auto arrêté après %1 tour, la limite que vous avez fixée.</translation>
    </message>
    <message>
        <source>Autoplay stopped after %1 spins, the limit you set.</source>
        <translation>Jeu auto arrêté après %1 tours, la limite que vous avez fixée.</translation>
    </message>
    <message>
        <source>Autoplay stopped: the balance fell by %1 since it began, reaching your limit of %2.</source>
        <translation>Jeu auto arrêté&#xa0;: le solde a baissé de %1 depuis le début et atteint votre limite de %2.</translation>
    </message>
    <message>
        <source>Autoplay stopped: free spins were won, as you asked.</source>
        <translation>Jeu auto arrêté&#xa0;: tours gratuits gagnés, comme demandé.</translation>
    </message>
</context>
<context>
    <name>Gamble</name>
    <message>
        <source>At Risk  %1</source>
        <translation>En jeu  %1</translation>
    </message>
    <message>
        <source>Black/Red Win = %1</source>
        <translation>Noir/rouge = %1</translation>
    </message>
    <message>
        <source>Suit Win = %1</source>
        <translation>Gain couleur = %1</translation>
    </message>
    <message>
        <source>    No Win  </source>
        <translation>    Pas de gain  </translation>
    </message>
</context>
<context>
    <name>Race</name>
    <message>
        <source>MINOR</source>
        <translation>MINEUR</translation>
    </message>
    <message>
        <source>MAJOR</source>
        <translation>MAJEUR</translation>
    </message>
    <message>
        <source>GRAND</source>
        <translation>GRAND</translation>
    </message>
    <message>
        <source>50 to 1</source>
        <translation>50 pour 1</translation>
    </message>
    <message>
        <source>100 to 1</source>
        <translation>100 pour 1</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>         No Win</source>
        <translation>    Pas de gain</translation>
    </message>
    <message>
        <source>      Good luck</source>
        <translation>   Bonne chance</translation>
    </message>
    <message>
        <source>  Good luck</source>
        <translation>Bonne chance</translation>
    </message>
    <message>
        <source>No Win</source>
        <translation>Pas de gain</translation>
    </message>
</context>
<context>
    <name>Symbols</name>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>clover</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>rabbit&apos;s foot</source>
        <translation>patte de lapin</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>coin</source>
        <translation>pièce</translation>
    </message>
    <message>
        <source>opal</source>
        <translation>opale</translation>
    </message>
    <message>
        <source>sevens</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>horseshoe</source>
        <translation>fer à cheval</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>chat</translation>
    </message>
    <message>
        <source>well</source>
        <translation>puits</translation>
    </message>
</context>
</TS>
