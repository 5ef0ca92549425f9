<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Files</name>
    <message>
        <source>cannot be used: another program is using it</source>
        <translation>ne peut pas être utilisé&#xa0;: un autre programme l&apos;utilise</translation>
    </message>
    <message>
        <source>cannot be used: it is damaged</source>
        <translation>ne peut pas être utilisé&#xa0;: il est endommagé</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is not written: the player&apos;s record does not say which rounds it holds</source>
        <translation>n&apos;est pas écrit&#xa0;: la fiche du joueur n&apos;indique pas quelles parties il contient</translation>
    </message>
    <message>
        <source>cannot be written: the disk is full</source>
        <translation>ne peut pas être écrit&#xa0;: le disque est plein</translation>
    </message>
    <message>
        <source>cannot be written: the file would be larger than this system allows</source>
        <translation>ne peut pas être écrit&#xa0;: le fichier dépasserait la taille permise par ce système</translation>
    </message>
    <message>
        <source>cannot be written: you have no permission to change it</source>
        <translation>ne peut pas être écrit&#xa0;: vous n&apos;avez pas le droit de le modifier</translation>
    </message>
    <message>
        <source>cannot be written: the disk is read-only</source>
        <translation>ne peut pas être écrit&#xa0;: le disque est en lecture seule</translation>
    </message>
    <message>
        <source>cannot be written: the disk reported an error</source>
        <translation>ne peut pas être écrit&#xa0;: le disque a signalé une erreur</translation>
    </message>
    <message>
        <source>cannot be written: something that is not a folder stands in its folder&apos;s place</source>
        <translation>ne peut pas être écrit&#xa0;: à la place de son dossier se trouve quelque chose qui n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>ne peut pas être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot be read: you have no permission to read it</source>
        <translation>ne peut pas être lu&#xa0;: vous n&apos;avez pas le droit de le lire</translation>
    </message>
    <message>
        <source>cannot be read: the disk reported an error</source>
        <translation>ne peut pas être lu&#xa0;: le disque a signalé une erreur</translation>
    </message>
    <message>
        <source>cannot be read: too many files are open</source>
        <translation>ne peut pas être lu&#xa0;: trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Payout</name>
    <message>
        <source>Dream Machine !!</source>
        <translation>Machine de rêve&#xa0;!!</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Souple</translation>
    </message>
    <message>
        <source>Realistic</source>
        <translation>Réaliste</translation>
    </message>
    <message>
        <source>payout level %1</source>
        <translation>niveau de gain %1</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Current Player       </source>
        <translation>Joueur actuel       </translation>
    </message>
</context>
</TS>
