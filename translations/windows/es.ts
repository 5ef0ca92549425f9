<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>Tavvy Slots  -  Play Money Edition
</source>
        <translation>Tavvy Slots  -  Edición de juego
</translation>
    </message>
    <message>
        <source>See More Slots At :-</source>
        <translation>Más tragaperras en :-</translation>
    </message>
    <message>
        <source> Feedback ? Please email me </source>
        <translation> ¿Comentarios? Escríbame </translation>
    </message>
    <message>
        <source>To my web site and more slots to chose from.</source>
        <translation>A mi web, con más tragaperras para elegir.</translation>
    </message>
    <message>
        <source>Email Me</source>
        <translation>Escríbame</translation>
    </message>
    <message>
        <source>If you want to make a comment do it here.</source>
        <translation>Si quiere dejar un comentario, hágalo aquí.</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <translation>Volver al juego</translation>
    </message>
    <message>
        <source>Space  spin again
M  sound on / off
F11  full screen
Ctrl+Q  quit</source>
        <translation>Espacio  girar otra vez
M  sonido sí / no
F11  pantalla completa
Ctrl+Q  salir</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>Internet Connection Status</source>
        <translation>Estado de la conexión a Internet</translation>
    </message>
    <message>
        <source>You need to connect your computer to the internet.</source>
        <translation>Tiene que conectar su ordenador a Internet.</translation>
    </message>
    <message>
        <source>Website %1
 Please be Patient as this may take a little time !! You are being taken via Wembra-Slots to a secure web site that encrypts all transmitted  data according to the secure HTTPS protocol.
Security that is provided by an SSL certificate protects sensitive information entered into that site as it travels from the site to a server.
</source>
        <translation>Sitio web %1
 Tenga paciencia, esto puede tardar un poco. Wembra-Slots le lleva a un sitio web seguro que cifra todos los datos transmitidos según el protocolo seguro HTTPS.
Un certificado SSL protege los datos confidenciales que introduzca en ese sitio mientras viajan del sitio al servidor.
</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>Play for Real Money </source>
        <translation>Jugar con dinero real</translation>
    </message>
    <message>
        <source>This link will take you to a safe online Casino where  an SSL certificate protects sensitive information entered into that site as it travels from the site to a server.</source>
        <translation>Este enlace le lleva a un casino en línea seguro, donde un certificado SSL protege los datos confidenciales que introduzca mientras viajan del sitio al servidor.</translation>
    </message>
    <message>
        <source>Play for real money</source>
        <translation>Jugar con dinero real</translation>
    </message>
    <message>
        <source>Return to Wembra-Slots Free  game</source>
        <translation>Volver al juego gratuito de Wembra-Slots</translation>
    </message>
    <message>
        <source>Return to the free game</source>
        <translation>Volver al juego gratuito</translation>
    </message>
</context>
</TS>
