<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Application</name>
    <message>
        <source>The custom functions are now kept in %1. The old folder %2 held documents whose names were taken there already; both were kept, the moved ones renamed:
%3</source>
        <translation>Die benutzerdefinierten Funktionen liegen jetzt in %1. Im alten Ordner %2 lagen Dokumente, deren Namen dort schon vergeben waren; beide wurden behalten, die verschobenen umbenannt:
%3</translation>
    </message>
    <message>
        <source>Neither the runtime folder nor the state folder can hold the lock that keeps a second Tallymarker from writing the same session: this session is not kept.</source>
        <translation>Weder der Laufzeitordner noch der Statusordner kann die Sperre aufnehmen, die ein zweites Tallymarker davon abhält, dieselbe Sitzung zu schreiben: Diese Sitzung wird nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and the licence and exit.</source>
        <translation>Version und Lizenz anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Tallymarker, a desktop expression calculator.</source>
        <translation>Tallymarker, ein Rechner für Ausdrücke auf dem Desktop.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform NAME, -display DISPLAY and -style STYLE, are accepted too.</source>
        <translation>Die Optionen von Qt selbst, etwa -platform NAME, -display DISPLAY und -style STYLE, werden ebenfalls angenommen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>Completion</name>
    <message>
        <source>Custom function %1(%2)</source>
        <translation>Benutzerdefinierte Funktion %1(%2)</translation>
    </message>
    <message>
        <source>Variable = %1</source>
        <translation>Variable = %1</translation>
    </message>
    <message>
        <source>Names that complete the word</source>
        <translation>Namen, die das Wort vervollständigen</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>%1 existiert bereits.<byte value="xd"/>
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Colour the input</source>
        <translation>Eingabe einfärben</translation>
    </message>
    <message>
        <source>Numbers, operators, functions, variables and constants each in a colour</source>
        <translation>Zahlen, Operatoren, Funktionen, Variablen und Konstanten jeweils in einer eigenen Farbe</translation>
    </message>
    <message>
        <source>Match brackets</source>
        <translation>Klammerpaare zeigen</translation>
    </message>
    <message>
        <source>Marks the bracket beside the cursor and its partner</source>
        <translation>Markiert die Klammer neben dem Cursor und ihr Gegenstück</translation>
    </message>
    <message>
        <source>Complete names</source>
        <translation>Namen vervollständigen</translation>
    </message>
    <message>
        <source>Offers matching names after two letters; Ctrl+Space at once</source>
        <translation>Bietet nach zwei Buchstaben passende Namen an; Strg+Leertaste sofort</translation>
    </message>
    <message>
        <source>Answer before Enter</source>
        <translation>Ergebnis vor der Eingabetaste</translation>
    </message>
    <message>
        <source>Shows the answer of the line as it stands, changing nothing</source>
        <translation>Zeigt das Ergebnis der Zeile, wie sie gerade steht, ohne etwas zu ändern</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>undefined</source>
        <translation>nicht definiert</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 is not a regular file. Tallymarker starts with the default settings and keeps no change to them.</source>
        <translation>Die Einstellungsdatei %1 ist keine reguläre Datei. Tallymarker startet mit den Standardeinstellungen und speichert keine Änderung daran.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>This application is running in the memory!Do you want to load another one?</source>
        <translation>Dieses Programm läuft bereits! Möchten Sie ein weiteres starten?</translation>
    </message>
    <message>
        <source>Unknown Error! ErrorNumber:%1</source>
        <translation>Unbekannter Fehler! Fehlernummer: %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Tallymarker is still running in the tray; use Exit to quit</source>
        <translation>Tallymarker läuft im Systembereich weiter; mit „Beenden“ wird es geschlossen</translation>
    </message>
</context>
<context>
    <name>names::CustomFunctionManager</name>
    <message>
        <source>Plot the selected custom function of one parameter</source>
        <translation>Die gewählte benutzerdefinierte Funktion mit einem Parameter zeichnen</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Graph</translation>
    </message>
</context>
<context>
    <name>plot::PlotCanvas</name>
    <message>
        <source>Plot</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>x = %1</source>
        <translation>x = %1</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
</context>
<context>
    <name>plot::PlotWindow</name>
    <message>
        <source>Plot</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>New curve</source>
        <translation>Neue Kurve</translation>
    </message>
    <message>
        <source>An expression in x</source>
        <translation>Ein Ausdruck in x</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>x from</source>
        <translation>x von</translation>
    </message>
    <message>
        <source>x to</source>
        <translation>x bis</translation>
    </message>
    <message>
        <source>Aut&amp;omatic</source>
        <translation>Aut&amp;omatisch</translation>
    </message>
    <message>
        <source>y from</source>
        <translation>y von</translation>
    </message>
    <message>
        <source>y to</source>
        <translation>y bis</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Anpassen</translation>
    </message>
    <message>
        <source>The y range from the curves&apos; values</source>
        <translation>Der y-Bereich aus den Werten der Kurven</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Table...</source>
        <translation>Tabelle &amp;speichern …</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>Bild &amp;exportieren …</translation>
    </message>
    <message>
        <source>C&amp;urves (double-click to edit):</source>
        <translation>K&amp;urven (Doppelklick zum Bearbeiten):</translation>
    </message>
    <message>
        <source>&amp;x:</source>
        <translation>&amp;x:</translation>
    </message>
    <message>
        <source>&amp;y:</source>
        <translation>&amp;y:</translation>
    </message>
    <message>
        <source>S&amp;tep:</source>
        <translation>Sc&amp;hrittweite:</translation>
    </message>
    <message>
        <source>Text files|*.txt</source>
        <translation>Textdateien|*.txt</translation>
    </message>
    <message>
        <source>The table could not be saved to %1.</source>
        <translation>Die Tabelle konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>PNG pictures|*.png</source>
        <translation>PNG-Bilder|*.png</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Das Bild konnte nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>shell::DesktopLinks</name>
    <message>
        <source>The address %1 is not a web address!</source>
        <translation>Die Adresse %1 ist keine Webadresse!</translation>
    </message>
    <message>
        <source>Can not open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>shell::OnlineServices</name>
    <message>
        <source>No keyring is available: Tallymarker keeps the password only until it ends.</source>
        <translation>Kein Schlüsselbund verfügbar: Tallymarker behält das Passwort nur, bis es beendet wird.</translation>
    </message>
    <message>
        <source>Can not find the file %1</source>
        <translation>Die Datei %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Can not find the Readme file %1</source>
        <translation>Die Liesmich-Datei %1 wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>shell::OptionsWindow</name>
    <message>
        <source>&amp;Notation:</source>
        <translation>&amp;Schreibweise:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Wissenschaftlich</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Technisch</translation>
    </message>
    <message>
        <source>How decimal answers are written: automatic uses an exponent below 1E-4 and from 10 to the power of the digits shown on; fixed never; scientific always; engineering always, a multiple of three</source>
        <translation>Wie dezimale Ergebnisse geschrieben werden: automatisch mit Exponent unter 1E-4 und ab 10 hoch der Zahl der gezeigten Stellen; fest nie; wissenschaftlich immer; technisch immer, mit einem Vielfachen von drei</translation>
    </message>
    <message>
        <source>Significant &amp;digits shown:</source>
        <translation>Gezeigte gültige &amp;Stellen:</translation>
    </message>
    <message>
        <source>Significant digits shown</source>
        <translation>Gezeigte gültige Stellen</translation>
    </message>
    <message>
        <source>Decimal answers show at most this many digits; the value kept for the next evaluation, the lists and Ctrl+Shift+C keep them all</source>
        <translation>Dezimale Ergebnisse zeigen höchstens so viele Stellen; der für die nächste Auswertung behaltene Wert, die Listen und Strg+Umschalt+C behalten alle</translation>
    </message>
    <message>
        <source>Decimal &amp;groups:</source>
        <translation>Dezimale &amp;Gruppen:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Thin space</source>
        <translation>Schmales Leerzeichen</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Gebietsschema</translation>
    </message>
    <message>
        <source>Gaps between the thousands of a decimal answer in the display; what is copied, saved and inserted has none</source>
        <translation>Abstände zwischen den Tausendern eines dezimalen Ergebnisses in der Anzeige; was kopiert, gespeichert und eingefügt wird, hat keine</translation>
    </message>
    <message>
        <source>&amp;Binary and hex groups:</source>
        <translation>&amp;Binäre und hexadezimale Gruppen:</translation>
    </message>
    <message>
        <source>Nibbles</source>
        <translation>Nibbles</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Gaps in the binary view after every 4 (nibbles) or 8 (bytes) digits, and in the hexadecimal view after every byte; what is copied, saved and inserted has none</source>
        <translation>Abstände in der binären Ansicht nach je 4 (Nibbles) oder 8 (Bytes) Stellen und in der hexadezimalen Ansicht nach jedem Byte; was kopiert, gespeichert und eingefügt wird, hat keine</translation>
    </message>
    <message>
        <source>Show results up to eps as 0</source>
        <translation>Ergebnisse bis eps als 0 zeigen</translation>
    </message>
    <message>
        <source>A result whose magnitude is at most eps (9.88131291682493E-14) is 0, from the next evaluation on</source>
        <translation>Ein Ergebnis, dessen Betrag höchstens eps (9.88131291682493E-14) ist, ist ab der nächsten Auswertung 0</translation>
    </message>
    <message>
        <source>Programmer&apos;s line in the B, O and H views</source>
        <translation>Programmiererzeile in den Ansichten B, O und H</translation>
    </message>
    <message>
        <source>Under the display: the answer&apos;s 32 bits, each one a button that flips it, and the pattern read as a signed and as an unsigned number</source>
        <translation>Unter der Anzeige: die 32 Bits des Ergebnisses, jedes ein Knopf, der es umschaltet, und das Muster als Zahl mit und ohne Vorzeichen gelesen</translation>
    </message>
    <message>
        <source>Speak answers</source>
        <translation>Ergebnisse vorlesen</translation>
    </message>
    <message>
        <source>A screen reader reads each answer, or what went wrong, after Enter (Ctrl+R reads it again)</source>
        <translation>Ein Bildschirmleser liest nach der Eingabetaste jedes Ergebnis oder den Fehler vor (Strg+R liest es noch einmal)</translation>
    </message>
    <message>
        <source>Decimal comma in typing and display</source>
        <translation>Dezimalkomma bei Eingabe und Anzeige</translation>
    </message>
    <message>
        <source>Type and show &quot;,&quot; as the decimal point and &quot;;&quot; between arguments and list items, as in hyp(1,5; 2); saved lists and the session keep &quot;.&quot; and &quot;,&quot;</source>
        <translation>&quot;,&quot; als Dezimalzeichen und &quot;;&quot; zwischen Argumenten und Listeneinträgen eingeben und anzeigen, wie in hyp(1,5; 2); gespeicherte Listen und die Sitzung behalten &quot;.&quot; und &quot;,&quot;</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>The language of the texts; System follows the desktop&apos;s</source>
        <translation>Die Sprache der Texte; System folgt der Sprache der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>A new language applies at the next start.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>shell::SessionKeeper</name>
    <message>
        <source>the folder belongs to another user or others may write to it</source>
        <translation>der Ordner gehört einem anderen Benutzer oder andere dürfen darin schreiben</translation>
    </message>
    <message>
        <source>a symbolic link is in the file&apos;s place, and it is not followed</source>
        <translation>an der Stelle der Datei steht eine symbolische Verknüpfung, und ihr wird nicht gefolgt</translation>
    </message>
    <message>
        <source>The session cannot be kept in %1: %2. The calculator goes on working; the lists will not be there at the next start.</source>
        <translation>Die Sitzung kann nicht in %1 gespeichert werden: %2. Der Rechner arbeitet weiter; beim nächsten Start sind die Listen nicht da.</translation>
    </message>
    <message>
        <source>The kept session was damaged; what could be read of it was restored.</source>
        <translation>Die gespeicherte Sitzung war beschädigt; was davon gelesen werden konnte, wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>The damaged file was kept as %1.</source>
        <translation>Die beschädigte Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>One line could not be read and was left out.</source>
        <translation>Eine Zeile konnte nicht gelesen werden und wurde ausgelassen.</translation>
    </message>
    <message>
        <source>%1 lines could not be read and were left out.</source>
        <translation>%1 Zeilen konnten nicht gelesen werden und wurden ausgelassen.</translation>
    </message>
</context>
<context>
    <name>shell::VersionChecker</name>
    <message>
        <source>The port must be a number from 0 to 65535!<byte value="xd"/>
Tallymarker does not connect without the proxy it is set to use.</source>
        <translation>Der Port muss eine Zahl von 0 bis 65535 sein!<byte value="xd"/>
Tallymarker verbindet sich nicht ohne den eingestellten Proxy.</translation>
    </message>
    <message>
        <source>Some errors occurred when Tallymarker connected Internet!</source>
        <translation>Beim Verbinden von Tallymarker mit dem Internet sind Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>This is the lastest version of Tallymarker!</source>
        <translation>Dies ist die neueste Version von Tallymarker!</translation>
    </message>
    <message>
        <source>Can not get the information of the version!</source>
        <translation>Die Versionsinformation kann nicht abgerufen werden!</translation>
    </message>
    <message>
        <source>The latest version of Tallymarker is [%1]<byte value="xd"/>
Upgrade to the latest version now?</source>
        <translation>Die neueste Version von Tallymarker ist [%1]<byte value="xd"/>
Jetzt auf die neueste Version aktualisieren?</translation>
    </message>
    <message>
        <source>Find new version</source>
        <translation>Neue Version suchen</translation>
    </message>
</context>
<context>
    <name>ui::ControlStrip</name>
    <message>
        <source>Rounds nothing. A choice of 0 to 22 rounds the result of every operator and function to that many decimal places.</source>
        <translation>Rundet nichts. Eine Wahl von 0 bis 22 rundet das Ergebnis jedes Operators und jeder Funktion auf so viele Nachkommastellen.</translation>
    </message>
    <message>
        <source>Rounds the result of every operator and function to this many decimal places.</source>
        <translation>Rundet das Ergebnis jedes Operators und jeder Funktion auf so viele Nachkommastellen.</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>Tallymarker Help</source>
        <translation>Tallymarker-Hilfe</translation>
    </message>
    <message>
        <source>Help document</source>
        <translation>Hilfedokument</translation>
    </message>
    <message>
        <source>Find in the help</source>
        <translation>In der Hilfe suchen</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Find result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find next (F3)</source>
        <translation>Weitersuchen (F3)</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <source>Find previous (Shift+F3)</source>
        <translation>Rückwärts suchen (Umschalt+F3)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>ui::InputLine</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message numerus="yes">
        <source>Evaluate the %n pasted lines one after another?</source>
        <translation>
            <numerusform>Die %n eingefügte Zeile nacheinander auswerten?</numerusform>
            <numerusform>Die %n eingefügten Zeilen nacheinander auswerten?</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>The input area holds at most %1 characters; the rest of the pasted text was left out.</source>
        <translation>Das Eingabefeld fasst höchstens %1 Zeichen; der Rest des eingefügten Textes wurde weggelassen.</translation>
    </message>
    <message>
        <source>&quot;,&quot; separates the items of a list, and the value is the last item. For a decimal comma: Options &gt; Decimal comma.</source>
        <translation>&quot;,&quot; trennt die Einträge einer Liste, und der Wert ist der letzte Eintrag. Für ein Dezimalkomma: Einstellungen &gt; Dezimalkomma bei Eingabe und Anzeige.</translation>
    </message>
    <message>
        <source>&quot;,&quot; separates the items of a list, and the value is the last item.</source>
        <translation>&quot;,&quot; trennt die Einträge einer Liste, und der Wert ist der letzte Eintrag.</translation>
    </message>
</context>
<context>
    <name>ui::NoticeBar</name>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Notice text</source>
        <translation>Hinweistext</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>Hinweis schließen</translation>
    </message>
</context>
<context>
    <name>ui::ProgrammerLine</name>
    <message>
        <source>Signed: %1</source>
        <translation>Mit Vorzeichen: %1</translation>
    </message>
    <message>
        <source>Unsigned: %1</source>
        <translation>Ohne Vorzeichen: %1</translation>
    </message>
    <message>
        <source>Programmer&apos;s line</source>
        <translation>Programmiererzeile</translation>
    </message>
    <message>
        <source>bits %1 to %2</source>
        <translation>Bits %1 bis %2</translation>
    </message>
    <message>
        <source>Bits %1 to %2</source>
        <translation>Bits %1 bis %2</translation>
    </message>
    <message>
        <source>Bit %1</source>
        <translation>Bit %1</translation>
    </message>
    <message>
        <source>Bit %1: click to flip it; the new pattern goes to the input area</source>
        <translation>Bit %1: Klicken schaltet es um; das neue Muster kommt in den Eingabebereich</translation>
    </message>
    <message>
        <source>Signed reading</source>
        <translation>Mit Vorzeichen gelesen</translation>
    </message>
    <message>
        <source>Unsigned reading</source>
        <translation>Ohne Vorzeichen gelesen</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
</TS>
