<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Files</name>
    <message>
        <source>cannot be used: another program is using it</source>
        <translation>no se puede usar: otro programa lo está usando</translation>
    </message>
    <message>
        <source>cannot be used: it is damaged</source>
        <translation>no se puede usar: está dañado</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>is not written: the player&apos;s record does not say which rounds it holds</source>
        <translation>no se escribe: el registro del jugador no indica qué rondas contiene</translation>
    </message>
    <message>
        <source>cannot be written: the disk is full</source>
        <translation>no se puede escribir: el disco está lleno</translation>
    </message>
    <message>
        <source>cannot be written: the file would be larger than this system allows</source>
        <translation>no se puede escribir: el archivo superaría el tamaño que permite este sistema</translation>
    </message>
    <message>
        <source>cannot be written: you have no permission to change it</source>
        <translation>no se puede escribir: no tiene permiso para modificarlo</translation>
    </message>
    <message>
        <source>cannot be written: the disk is read-only</source>
        <translation>no se puede escribir: el disco es de solo lectura</translation>
    </message>
    <message>
        <source>cannot be written: the disk reported an error</source>
        <translation>no se puede escribir: el disco ha informado de un error</translation>
    </message>
    <message>
        <source>cannot be written: something that is not a folder stands in its folder&apos;s place</source>
        <translation>no se puede escribir: en el lugar de su carpeta hay algo que no es una carpeta</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message>
        <source>cannot be read: you have no permission to read it</source>
        <translation>no se puede leer: no tiene permiso para leerlo</translation>
    </message>
    <message>
        <source>cannot be read: the disk reported an error</source>
        <translation>no se puede leer: el disco ha informado de un error</translation>
    </message>
    <message>
        <source>cannot be read: too many files are open</source>
        <translation>no se puede leer: hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
</context>
<context>
    <name>Payout</name>
    <message>
        <source>Dream Machine !!</source>
        <translation>¡¡Un sueño!!</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Suelta</translation>
    </message>
    <message>
        <source>Realistic</source>
        <translation>Realista</translation>
    </message>
    <message>
        <source>payout level %1</source>
        <translation>nivel de pago %1</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Current Player       </source>
        <translation>Jugador actual       </translation>
    </message>
</context>
</TS>
