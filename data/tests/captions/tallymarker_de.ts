<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Fixture</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Drag &amp;&amp; drop</source>
        <translation>Ziehen &amp;&amp; &amp;Ablegen</translation>
    </message>
    <message>
        <source>Copy(&amp;C)</source>
        <translation>Kopieren(&amp;C)</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old caption</source>
        <translation type="vanished">Alte Beschriftung</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>eine Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
</context>
</TS>
