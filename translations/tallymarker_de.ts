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
    <name>Catalogue</name>
    <message>
        <source>Returns the sine of the given angle.</source>
        <translation>Gibt den Sinus des angegebenen Winkels zurück.</translation>
    </message>
    <message>
        <source>Returns the cosine of the given angle.</source>
        <translation>Gibt den Kosinus des angegebenen Winkels zurück.</translation>
    </message>
    <message>
        <source>Returns the tangent of the given angle.</source>
        <translation>Gibt den Tangens des angegebenen Winkels zurück.</translation>
    </message>
    <message>
        <source>Returns the cotangent of the given angle.</source>
        <translation>Gibt den Kotangens des angegebenen Winkels zurück.</translation>
    </message>
    <message>
        <source>Returns the arcsine of a number.</source>
        <translation>Gibt den Arkussinus einer Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns the arccosine of a number.</source>
        <translation>Gibt den Arkuskosinus einer Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns the arctangent of a number.</source>
        <translation>Gibt den Arkustangens einer Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns the arccotangent of a number.</source>
        <translation>Gibt den Arkuskotangens einer Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns the hyperbolic sine of a number.</source>
        <translation>Gibt den Sinus hyperbolicus einer Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns the hyperbolic cosine of a number.</source>
        <translation>Gibt den Kosinus hyperbolicus einer Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns the hyperbolic tangent of a number</source>
        <translation>Gibt den Tangens hyperbolicus einer Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns the inverse hyperbolic sine of a number.</source>
        <translation>Gibt den Areasinus hyperbolicus einer Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns the inverse hyperbolic cosine of a number.</source>
        <translation>Gibt den Areakosinus hyperbolicus einer Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns the inverse hyperbolic tangent of a number.</source>
        <translation>Gibt den Areatangens hyperbolicus einer Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns the secant of the given angle.</source>
        <translation>Gibt den Sekans des angegebenen Winkels zurück.</translation>
    </message>
    <message>
        <source>Returns the cosecant of the given angle.</source>
        <translation>Gibt den Kosekans des angegebenen Winkels zurück.</translation>
    </message>
    <message>
        <source>Returns the arcsecant of a number.</source>
        <translation>Gibt den Arkussekans einer Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns the arc cosecant of a number.</source>
        <translation>Gibt den Arkuskosekans einer Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns the absolute value of the number.</source>
        <translation>Gibt den Betrag der Zahl zurück.</translation>
    </message>
    <message>
        <source>Determines the sign of a number.</source>
        <translation>Bestimmt das Vorzeichen einer Zahl.</translation>
    </message>
    <message>
        <source>Rounds a number down to the next lowest integer.</source>
        <translation>Rundet eine Zahl auf die nächstkleinere ganze Zahl ab.</translation>
    </message>
    <message>
        <source>Returns the integer part of the number.</source>
        <translation>Gibt den ganzzahligen Anteil der Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns the square of a number.</source>
        <translation>Gibt das Quadrat einer Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns the positive square root of a number.</source>
        <translation>Gibt die positive Quadratwurzel einer Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns e raised to the power of number.</source>
        <translation>Gibt e hoch die angegebene Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns the natural logarithm of a number.</source>
        <translation>Gibt den natürlichen Logarithmus einer Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns the logarithm of a number.</source>
        <translation>Gibt den Logarithmus einer Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns a random number between in the range [0, abs(N)).</source>
        <translation>Gibt eine Zufallszahl im Bereich [0, abs(N)) zurück.</translation>
    </message>
    <message>
        <source>Returns the factorial of a number.</source>
        <translation>Gibt die Fakultät einer Zahl zurück.</translation>
    </message>
    <message>
        <source>Returns the maximum of the arguments.</source>
        <translation>Gibt das Maximum der Argumente zurück.</translation>
    </message>
    <message>
        <source>Returns the minimum of the arguments.</source>
        <translation>Gibt das Minimum der Argumente zurück.</translation>
    </message>
    <message>
        <source>make Round Operation for N1 according to the appointed bits N2.</source>
        <translation>Rundet N1 auf N2 Nachkommastellen.</translation>
    </message>
    <message>
        <source>Returns the number of permutations for a given number of objects that can be selected from number objects.</source>
        <translation>Gibt die Anzahl der Permutationen einer gegebenen Anzahl von Objekten zurück, die aus einer Menge von Objekten ausgewählt werden können.</translation>
    </message>
    <message>
        <source>Returns the number of combinations for a given number of items.</source>
        <translation>Gibt die Anzahl der Kombinationen für eine gegebene Anzahl von Elementen zurück.</translation>
    </message>
    <message>
        <source>Returns the average (arithmetic mean) of the arguments.</source>
        <translation>Gibt den Durchschnitt (das arithmetische Mittel) der Argumente zurück.</translation>
    </message>
    <message>
        <source>Returns the covariance of the numbers.</source>
        <translation>Gibt die Kovarianz der Zahlen zurück.</translation>
    </message>
    <message>
        <source>Estimates standard deviation based on a sample.</source>
        <translation>Schätzt die Standardabweichung anhand einer Stichprobe.</translation>
    </message>
    <message>
        <source>Returns the product of the arguments.</source>
        <translation>Gibt das Produkt der Argumente zurück.</translation>
    </message>
    <message>
        <source>Returns the sum of the arguments.</source>
        <translation>Gibt die Summe der Argumente zurück.</translation>
    </message>
    <message>
        <source>Converts angles into radians.</source>
        <translation>Wandelt Grad in Bogenmaß um.</translation>
    </message>
    <message>
        <source>Converts radians into angles.</source>
        <translation>Wandelt Bogenmaß in Grad um.</translation>
    </message>
    <message>
        <source>1. This operator performs logical NOT on its argument.2. performs a bitwise logical NOT for its argument, taking each corresponding bit.</source>
        <translation>1. Dieser Operator bildet die logische Negation (NOT) seines Arguments. 2. Er bildet die bitweise logische Negation seines Arguments, Bit für Bit.</translation>
    </message>
    <message>
        <source>Returns the short format of the number.</source>
        <translation>Gibt die Kurzform der Zahl zurück.</translation>
    </message>
    <message>
        <source>If exp=True then returns N1,else returns N2.</source>
        <translation>Gibt N1 zurück, wenn exp=True ist, sonst N2.</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonometrisch</translation>
    </message>
    <message>
        <source>Mathematical</source>
        <translation>Mathematisch</translation>
    </message>
    <message>
        <source>Statistical</source>
        <translation>Statistisch</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>radians / degree</source>
        <translation>Radiant / Grad</translation>
    </message>
    <message>
        <source>radians / grad</source>
        <translation>Radiant / Gon</translation>
    </message>
    <message>
        <source>degrees / radian</source>
        <translation>Grad / Radiant</translation>
    </message>
    <message>
        <source>degrees / grad</source>
        <translation>Grad / Gon</translation>
    </message>
    <message>
        <source>grads / degree</source>
        <translation>Gon / Grad</translation>
    </message>
    <message>
        <source>grads / radian</source>
        <translation>Gon / Radiant</translation>
    </message>
    <message>
        <source>Gamma(Euler&apos;s Constant)</source>
        <translation>Gamma (Euler-Konstante)</translation>
    </message>
    <message>
        <source>Gravity Acceleration (m/s/s)</source>
        <translation>Erdbeschleunigung (m/s/s)</translation>
    </message>
    <message>
        <source>Speed of Light (m/s)</source>
        <translation>Lichtgeschwindigkeit (m/s)</translation>
    </message>
    <message>
        <source>Avogadro&apos;s Constant (1/mol)</source>
        <translation>Avogadro-Konstante (1/mol)</translation>
    </message>
    <message>
        <source>Elementary Charge (cols)</source>
        <translation>Elementarladung (C)</translation>
    </message>
    <message>
        <source>Faraday&apos;s Constant (col/mol)</source>
        <translation>Faraday-Konstante (C/mol)</translation>
    </message>
    <message>
        <source>Gravitational Constant (m^3/kg/s/s)</source>
        <translation>Gravitationskonstante (m^3/kg/s/s)</translation>
    </message>
    <message>
        <source>Planck&apos;s Constant (j s)</source>
        <translation>Plancksches Wirkungsquantum (J s)</translation>
    </message>
    <message>
        <source>Proton Mass Unit (kg)</source>
        <translation>Protonenmasse (kg)</translation>
    </message>
    <message>
        <source>Electron Mass Unit (kg)</source>
        <translation>Elektronenmasse (kg)</translation>
    </message>
    <message>
        <source>Neutron Mass Unit (kg)</source>
        <translation>Neutronenmasse (kg)</translation>
    </message>
    <message>
        <source>Atomic Mass Unit (kg)</source>
        <translation>Atomare Masseneinheit (kg)</translation>
    </message>
    <message>
        <source>Angles</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Angles Constant:</source>
        <translation>Winkelkonstante:</translation>
    </message>
    <message>
        <source>Mathematical Constant:</source>
        <translation>Mathematische Konstante:</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physikalisch</translation>
    </message>
    <message>
        <source>Physical Constant:</source>
        <translation>Physikalische Konstante:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System Constant:</source>
        <translation>Systemkonstante:</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funktion:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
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
    <name>EngineMessages</name>
    <message>
        <source>Syntax error in the expression!</source>
        <translation>Syntaxfehler im Ausdruck!</translation>
    </message>
    <message>
        <source>Brackets mismatch!</source>
        <translation>Die Klammern passen nicht zusammen!</translation>
    </message>
    <message>
        <source>The expression is empty!</source>
        <translation>Der Ausdruck ist leer!</translation>
    </message>
    <message>
        <source>There are some invalid identifiers in the expression!</source>
        <translation>Der Ausdruck enthält ungültige Bezeichner!</translation>
    </message>
    <message>
        <source>Undefined functions or the identifiers of the variables are invalid!</source>
        <translation>Undefinierte Funktionen oder ungültige Variablenbezeichner!</translation>
    </message>
    <message>
        <source>The parameters of the functions or operators are invalid!</source>
        <translation>Die Parameter der Funktionen oder Operatoren sind ungültig!</translation>
    </message>
    <message>
        <source>Overflow error!</source>
        <translation>Überlauffehler!</translation>
    </message>
    <message>
        <source>Can not redefine the system constants!</source>
        <translation>Systemkonstanten können nicht neu definiert werden!</translation>
    </message>
    <message>
        <source>The identifier&apos;s name is invalid!</source>
        <translation>Der Name des Bezeichners ist ungültig!</translation>
    </message>
    <message>
        <source>Redefine the custom functions!</source>
        <translation>Die benutzerdefinierte Funktion ist bereits definiert!</translation>
    </message>
    <message>
        <source>There are some recursion members in the custom functions!</source>
        <translation>Die benutzerdefinierten Funktionen enthalten eine Rekursion!</translation>
    </message>
    <message>
        <source>Base number converting error!</source>
        <translation>Fehler bei der Umrechnung zwischen Zahlensystemen!</translation>
    </message>
    <message>
        <source>Can not set value to functions!</source>
        <translation>Funktionen kann kein Wert zugewiesen werden!</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Unbekannter Fehler!</translation>
    </message>
    <message>
        <source>Tallymarker Note Line</source>
        <translation>Tallymarker-Notizzeile</translation>
    </message>
    <message>
        <source>Error:%1</source>
        <translation>Fehler:%1</translation>
    </message>
    <message>
        <source>Tallymarker Error Information</source>
        <translation>Tallymarker-Fehlerinformation</translation>
    </message>
    <message>
        <source>ErrNum:%1</source>
        <translation>Fehlernummer:%1</translation>
    </message>
    <message>
        <source>ErrInformation:%1</source>
        <translation>Fehlerinformation:%1</translation>
    </message>
</context>
<context>
    <name>Eval</name>
    <message>
        <source>usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>print Error# and the error code instead of Error: and the error message</source>
        <translation>Error# und den Fehlercode statt Error: und der Fehlermeldung ausgeben</translation>
    </message>
    <message>
        <source>round every operator and function result to N decimal places (0 to 22, ties to even); default: off, no rounding</source>
        <translation>jedes Ergebnis eines Operators und einer Funktion auf N Nachkommastellen runden (0 bis 22, bei Gleichstand zur geraden Ziffer); Vorgabe: off, keine Rundung</translation>
    </message>
    <message>
        <source>show results in binary ($B), octal ($O), decimal (the default) or hexadecimal ($H)</source>
        <translation>Ergebnisse binär ($B), oktal ($O), dezimal (die Vorgabe) oder hexadezimal ($H) zeigen</translation>
    </message>
    <message>
        <source>in the b, o and h views, show negative results as 32-bit two&apos;s complement: -1 as $HFFFFFFFF</source>
        <translation>in den Ansichten b, o und h negative Ergebnisse als 32-Bit-Zweierkomplement zeigen: -1 als $HFFFFFFFF</translation>
    </message>
    <message>
        <source>angles in degrees for sin, cos, tan, cot, sec and csc, and from arcsin to arccsc; default: radians</source>
        <translation>Winkel in Grad für sin, cos, tan, cot, sec und csc sowie arcsin bis arccsc; Vorgabe: Bogenmaß</translation>
    </message>
    <message>
        <source>how decimal results are written: automatic (the default) with an exponent below 1E-4 and from 10^N on (N the digits shown), fixed never, scientific always, engineering always and a multiple of 3</source>
        <translation>wie Dezimalergebnisse geschrieben werden: automatic (die Vorgabe) mit Exponent unter 1E-4 und ab 10^N (N die gezeigten Stellen), fixed nie, scientific immer, engineering immer und als Vielfaches von 3</translation>
    </message>
    <message>
        <source>significant digits shown in decimal results, 1 to 15 (the default), rounded half away from zero; variables keep the full value</source>
        <translation>in Dezimalergebnissen gezeigte gültige Stellen, 1 bis 15 (die Vorgabe), kaufmännisch gerundet; Variablen behalten den vollen Wert</translation>
    </message>
    <message>
        <source>results up to eps (9.88131291682493E-14) as they are; by default they are 0</source>
        <translation>Ergebnisse bis eps (9.88131291682493E-14) so, wie sie sind; sonst sind sie 0</translation>
    </message>
    <message>
        <source>load every *.cfd custom function document in DIR first; a document that cannot be read or is larger than 1 MiB is skipped with a message on standard error</source>
        <translation>zuerst jedes Dokument *.cfd mit benutzerdefinierten Funktionen in DIR laden; ein Dokument, das nicht gelesen werden kann oder größer als 1 MiB ist, wird mit einer Meldung auf der Standardfehlerausgabe übersprungen</translation>
    </message>
    <message>
        <source>no colours at the terminal; setting NO_COLOR to any value but the empty one does the same</source>
        <translation>keine Farben im Terminal; NO_COLOR auf einen nicht leeren Wert zu setzen, wirkt ebenso</translation>
    </message>
    <message>
        <source>write Error: and the error messages of the result lines in the language of the other messages; by default they are English, for scripts</source>
        <translation>Error: und die Fehlermeldungen der Ergebniszeilen in der Sprache der übrigen Meldungen schreiben; sonst sind sie für Skripte englisch</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>print the version and the licence and exit</source>
        <translation>Version und Lizenz ausgeben und beenden</translation>
    </message>
    <message>
        <source>end the options; every later argument is an expression</source>
        <translation>Ende der Optionen; jedes weitere Argument ist ein Ausdruck</translation>
    </message>
    <message>
        <source>Evaluates expressions with the Tallymarker calculator&apos;s engine and prints one result line for each.</source>
        <translation>Berechnet Ausdrücke mit dem Rechenwerk des Tallymarker-Rechners und gibt für jeden eine Ergebniszeile aus.</translation>
    </message>
    <message>
        <source>Options (a value may also follow an equals sign, as in --round=2):</source>
        <translation>Optionen (ein Wert kann auch nach einem Gleichheitszeichen stehen, wie in --round=2):</translation>
    </message>
    <message>
        <source>Expressions come from the EXPR arguments or, when there are none, from standard input, one per line; variables keep their values from line to line. A line of only spaces is skipped; every other line prints one line: the result, or Error: and the error message. A line longer than the engine takes (32,767 characters) fails with Error:Overflow error!, however long it is.</source>
        <translation>Die Ausdrücke kommen aus den Argumenten EXPR oder, wenn es keine gibt, von der Standardeingabe, einer je Zeile; Variablen behalten ihre Werte von Zeile zu Zeile. Eine Zeile nur aus Leerzeichen wird übersprungen; jede andere gibt eine Zeile aus: das Ergebnis oder Error: und die Fehlermeldung. Eine Zeile, die länger ist, als das Rechenwerk annimmt (32.767 Zeichen), scheitert mit Error:Overflow error!, wie lang sie auch ist.</translation>
    </message>
    <message>
        <source>With no EXPR, standard input a terminal and standard output or standard error one too, it asks for each line with a prompt: the line can be edited, Up and Down recall earlier lines, kept in $XDG_STATE_HOME/Tallymarker/eval_history (~/.local/state/... by default), and Tab completes the names of functions, constants and variables. Results and errors are in colour when standard output is a terminal. Ctrl+D leaves, with status 0 unless the output cannot be written.</source>
        <translation>Ohne EXPR, wenn die Standardeingabe ein Terminal ist und die Standardausgabe oder Standardfehlerausgabe ebenfalls, fragt es mit einer Eingabeaufforderung nach jeder Zeile: Die Zeile kann bearbeitet werden, Auf und Ab holen frühere Zeilen zurück, die in $XDG_STATE_HOME/Tallymarker/eval_history (standardmäßig ~/.local/state/...) aufbewahrt werden, und Tab vervollständigt die Namen von Funktionen, Konstanten und Variablen. Ergebnisse und Fehler sind farbig, wenn die Standardausgabe ein Terminal ist. Strg+D beendet, mit Status 0, sofern die Ausgabe geschrieben werden kann.</translation>
    </message>
    <message>
        <source>The messages and this help are in the language of the LANGUAGE, LC_ALL, LC_MESSAGES and LANG variables where it has been translated (German, Japanese, Simplified Chinese).</source>
        <translation>Die Meldungen und diese Hilfe sind in der Sprache der Variablen LANGUAGE, LC_ALL, LC_MESSAGES und LANG, sofern sie übersetzt ist (Deutsch, Japanisch, vereinfachtes Chinesisch).</translation>
    </message>
    <message>
        <source>Exit status: 0 when every line succeeded, 1 when any line failed, 2 for a usage error, a --functions folder that cannot be read or a standard input that cannot be read at all, 3 when the output cannot be written, memory runs out or reading the standard input fails after some of it was read.</source>
        <translation>Rückgabestatus: 0, wenn jede Zeile gelang, 1, wenn eine Zeile scheiterte, 2 bei einem Aufruffehler, einem Ordner für --functions, der nicht gelesen werden kann, oder einer Standardeingabe, die gar nicht gelesen werden kann, 3, wenn die Ausgabe nicht geschrieben werden kann, der Speicher ausgeht oder das Lesen der Standardeingabe scheitert, nachdem ein Teil gelesen wurde.</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>--notation needs automatic, fixed, scientific or engineering</source>
        <translation>--notation braucht automatic, fixed, scientific oder engineering</translation>
    </message>
    <message>
        <source>--notation takes automatic, fixed, scientific or engineering</source>
        <translation>--notation nimmt automatic, fixed, scientific oder engineering</translation>
    </message>
    <message>
        <source>--digits needs N (1 to 15)</source>
        <translation>--digits braucht N (1 bis 15)</translation>
    </message>
    <message>
        <source>--digits takes a number from 1 to 15</source>
        <translation>--digits nimmt eine Zahl von 1 bis 15</translation>
    </message>
    <message>
        <source>--round needs N (0 to 22) or off</source>
        <translation>--round braucht N (0 bis 22) oder off</translation>
    </message>
    <message>
        <source>--round takes a number from 0 to 22, or off</source>
        <translation>--round nimmt eine Zahl von 0 bis 22 oder off</translation>
    </message>
    <message>
        <source>--base needs b, o, d or h</source>
        <translation>--base braucht b, o, d oder h</translation>
    </message>
    <message>
        <source>--base takes b, o, d or h</source>
        <translation>--base nimmt b, o, d oder h</translation>
    </message>
    <message>
        <source>--functions needs a folder</source>
        <translation>--functions braucht einen Ordner</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>cannot read the custom functions in %1</source>
        <translation>die benutzerdefinierten Funktionen in %1 können nicht gelesen werden</translation>
    </message>
    <message>
        <source>skipped %1: it cannot be read or is larger than 1 MiB</source>
        <translation>%1 übersprungen: Es kann nicht gelesen werden oder ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>cannot read the input: %1</source>
        <translation>die Eingabe kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>cannot write the history %1: %2; it is not kept</source>
        <translation>der Verlauf %1 kann nicht geschrieben werden: %2; er wird nicht aufbewahrt</translation>
    </message>
    <message>
        <source>there is no home folder for the history; it is not kept</source>
        <translation>es gibt keinen Benutzerordner für den Verlauf; er wird nicht aufbewahrt</translation>
    </message>
    <message>
        <source>cannot read the history %1: %2; it is not kept</source>
        <translation>der Verlauf %1 kann nicht gelesen werden: %2; er wird nicht aufbewahrt</translation>
    </message>
    <message>
        <source>cannot make the folder for the history %1: %2; it is not kept</source>
        <translation>der Ordner für den Verlauf %1 kann nicht angelegt werden: %2; er wird nicht aufbewahrt</translation>
    </message>
    <message>
        <source>cannot use GNU Readline: %1</source>
        <translation>GNU Readline kann nicht verwendet werden: %1</translation>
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
        <translation>Ergebnis vorab</translation>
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
    <name>QuickReference</name>
    <message>
        <source>These operators compare their first argument to their second argument to test the validity of the specified relationship.</source>
        <translation>Diese Operatoren vergleichen ihr erstes Argument mit ihrem zweiten und prüfen, ob die angegebene Beziehung gilt.</translation>
    </message>
    <message>
        <source>1. The addition operator performs the standard arithmetical addition. 2. The unar plus always results to its argument and it is supplied only for symmetry.</source>
        <translation>1. Der Additionsoperator führt die übliche arithmetische Addition aus. 2. Das unäre Plus ergibt stets sein Argument und ist nur der Symmetrie halber vorhanden.</translation>
    </message>
    <message>
        <source>1. The subtraction operator performs the standard arithmetical subtraction. 2. The unar minus operator changes the sign of its numeric argument.</source>
        <translation>1. Der Subtraktionsoperator führt die übliche arithmetische Subtraktion aus. 2. Das unäre Minus kehrt das Vorzeichen seines Arguments um.</translation>
    </message>
    <message>
        <source>The multiplication perator perform the standard arithmetical multiplication.</source>
        <translation>Der Multiplikationsoperator führt die übliche arithmetische Multiplikation aus.</translation>
    </message>
    <message>
        <source>The division operator perform the standard arithmetical division.</source>
        <translation>Der Divisionsoperator führt die übliche arithmetische Division aus.</translation>
    </message>
    <message>
        <source>The power operator returns the value of its argument raised to the power of its argument.</source>
        <translation>Der Potenzoperator gibt sein erstes Argument hoch sein zweites Argument zurück.</translation>
    </message>
    <message>
        <source>Return the integer part of (N1/N2).</source>
        <translation>Gibt den ganzzahligen Anteil von (N1/N2) zurück.</translation>
    </message>
    <message>
        <source>Return the modulus of (N1/N2).</source>
        <translation>Gibt den Rest von (N1/N2) zurück.</translation>
    </message>
    <message>
        <source>Let the value N to the variable named varName.</source>
        <translation>Weist der Variablen namens varName den Wert N zu.</translation>
    </message>
    <message>
        <source>This operator performs logical AND on its arguments.</source>
        <translation>Dieser Operator verknüpft seine Argumente mit logischem UND.</translation>
    </message>
    <message>
        <source>This operator performs logical OR on its arguments.</source>
        <translation>Dieser Operator verknüpft seine Argumente mit logischem ODER.</translation>
    </message>
    <message>
        <source>This operator performs logical Exclusive OR on its arguments.</source>
        <translation>Dieser Operator verknüpft seine Argumente mit logischem exklusivem ODER.</translation>
    </message>
    <message>
        <source>This operator performs logical Equivalence on its arguments.</source>
        <translation>Dieser Operator verknüpft seine Argumente mit logischer Äquivalenz.</translation>
    </message>
    <message>
        <source>This operator performs logical Exclusive Implication on its arguments.</source>
        <translation>Dieser Operator verknüpft seine Argumente mit logischer Implikation.</translation>
    </message>
    <message>
        <source>The percentage operator gives a convenient way to state percentage values in formulas.</source>
        <translation>Mit dem Prozentoperator lassen sich Prozentwerte bequem in Formeln angeben.</translation>
    </message>
    <message>
        <source>The comma operator is like the C language comma operator.It returns the last value of list, i.e. Nm.</source>
        <translation>Der Kommaoperator gleicht dem Kommaoperator der Sprache C. Er gibt den letzten Wert der Liste zurück, d. h. Nm.</translation>
    </message>
    <message>
        <source>Left bracket.</source>
        <translation>Linke Klammer.</translation>
    </message>
    <message>
        <source>Right bracket.</source>
        <translation>Rechte Klammer.</translation>
    </message>
    <message>
        <source>Single quotation marks, give the note-line of the expression. The part after it will be see as the note. </source>
        <translation>Ein einfaches Anführungszeichen leitet die Notizzeile des Ausdrucks ein. Der Teil danach gilt als Notiz.</translation>
    </message>
    <message>
        <source>Radix point.</source>
        <translation>Dezimalpunkt.</translation>
    </message>
    <message>
        <source>Numbers.</source>
        <translation>Zahlen.</translation>
    </message>
    <message>
        <source>Scientific notation character.</source>
        <translation>Zeichen der wissenschaftlichen Schreibweise.</translation>
    </message>
    <message>
        <source>System Constants.</source>
        <translation>Systemkonstanten.</translation>
    </message>
    <message>
        <source>Insert Object:</source>
        <translation>Eingefügt:</translation>
    </message>
    <message>
        <source>Quick Reference</source>
        <translation>Kurzreferenz</translation>
    </message>
    <message>
        <source>Tallymarker Built-In Functions.</source>
        <translation>Integrierte Funktionen von Tallymarker.</translation>
    </message>
    <message>
        <source>Expression list item.</source>
        <translation>Eintrag der Ausdrucksliste.</translation>
    </message>
    <message>
        <source>The last answer.</source>
        <translation>Das letzte Ergebnis.</translation>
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
    <message>
        <source>Error Information</source>
        <translation>Fehlerinformation</translation>
    </message>
    <message>
        <source>Some errors occurred when Saving the Custom Function!</source>
        <translation>Beim Speichern der benutzerdefinierten Funktion sind Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Really don&apos;t save the changed information?</source>
        <translation>Die geänderten Angaben wirklich nicht speichern?</translation>
    </message>
    <message>
        <source>The Expression List can not be Empty or only Note Line!</source>
        <translation>Die Ausdrucksliste darf weder leer sein noch nur aus Notizzeilen bestehen!</translation>
    </message>
    <message>
        <source>Some errors occurred when Loading the Custom Function!</source>
        <translation>Beim Laden der benutzerdefinierten Funktion sind Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>CustomFunction</source>
        <translation>Benutzerdefinierte Funktionen</translation>
    </message>
    <message>
        <source>Custom Function Manager</source>
        <translation>Verwaltung der benutzerdefinierten Funktionen</translation>
    </message>
    <message>
        <source>Function Name</source>
        <translation>Funktionsname</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Custom functions</source>
        <translation>Benutzerdefinierte Funktionen</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>Details ausblenden</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Details einblenden</translation>
    </message>
    <message>
        <source>Insert to Input Area</source>
        <translation>In die Eingabe einfügen</translation>
    </message>
    <message>
        <source>Insert the selected custom function to Input Area</source>
        <translation>Die gewählte benutzerdefinierte Funktion in das Eingabefeld einfügen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Create new custom function</source>
        <translation>Neue benutzerdefinierte Funktion anlegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Edit the selected custom function</source>
        <translation>Die gewählte benutzerdefinierte Funktion bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the selected custom function</source>
        <translation>Die gewählte benutzerdefinierte Funktion löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Neu hinzufügen …</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Function Name:</source>
        <translation>Funktionsname:</translation>
    </message>
    <message>
        <source>Parameter List</source>
        <translation>Parameterliste</translation>
    </message>
    <message>
        <source>Parameter List (Splited by comma):</source>
        <translation>Parameterliste (durch Komma getrennt):</translation>
    </message>
    <message>
        <source>Expression List</source>
        <translation>Ausdrucksliste</translation>
    </message>
    <message>
        <source>Expression List (The function&apos;s return value is the last expression&apos;s value):</source>
        <translation>Ausdrucksliste (der Rückgabewert der Funktion ist der Wert des letzten Ausdrucks):</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The Function Name and the Expression List can not be empty!</source>
        <translation>Funktionsname und Ausdrucksliste dürfen nicht leer sein!</translation>
    </message>
    <message>
        <source>Some errors occurred when removing the Custom Function!</source>
        <translation>Beim Entfernen der benutzerdefinierten Funktion sind Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Really removing the selected custom function: %1 ?</source>
        <translation>Die gewählte benutzerdefinierte Funktion %1 wirklich entfernen?</translation>
    </message>
</context>
<context>
    <name>names::VariableListWindow</name>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Insert the variable to the expression</source>
        <translation>Die Variable in den Ausdruck einfügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear the Variable List</source>
        <translation>Die Variablenliste leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the Variable List</source>
        <translation>Die Variablenliste schließen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Variable List</source>
        <translation>Variablenliste</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Double Click will insert the selected variable to Input Area</source>
        <translation>Ein Doppelklick fügt die gewählte Variable in das Eingabefeld ein</translation>
    </message>
    <message>
        <source>Variable buttons</source>
        <translation>Knöpfe der Variablenliste</translation>
    </message>
    <message>
        <source>Really clear the variable list?</source>
        <translation>Die Variablenliste wirklich leeren?</translation>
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
    <name>shell::AboutWindow</name>
    <message>
        <source>About Tallymarker</source>
        <translation>Über Tallymarker</translation>
    </message>
    <message>
        <source>The Enhanced Expression Calculator - Make Work Easy</source>
        <translation>Der erweiterte Ausdrucksrechner – Arbeit leicht gemacht</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Welcome to use PembrookSoft :&gt;</source>
        <translation>Willkommen bei PembrookSoft :&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Developed by:</source>
        <translation>Entwickelt von:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Bug Report::</source>
        <translation>Fehlerbericht:</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Tallymarker is free software under the GNU GPL, version 3 or later.</source>
        <translation>Tallymarker ist freie Software unter der GNU GPL, Version 3 oder neuer.</translation>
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
        <source>Option</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>Proxy verwenden</translation>
    </message>
    <message>
        <source>Angles in degrees</source>
        <translation>Winkel in Grad</translation>
    </message>
    <message>
        <source>sin, cos, tan, cot, sec, csc and their inverses take and give degrees, not radians</source>
        <translation>sin, cos, tan, cot, sec, csc und ihre Umkehrfunktionen nehmen und geben Grad statt Bogenmaß</translation>
    </message>
    <message>
        <source>Proxy Options</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Keep the session between starts</source>
        <translation>Sitzung zwischen den Starts behalten</translation>
    </message>
    <message>
        <source>The port must be a number from 0 to 65535!</source>
        <translation>Der Port muss eine Zahl von 0 bis 65535 sein!</translation>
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
    <message>
        <source>Decimal comma</source>
        <translation>Dezimalkomma</translation>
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
    <message>
        <source>Expression List</source>
        <translation>Ausdrucksliste</translation>
    </message>
    <message>
        <source>Variable List</source>
        <translation>Variablenliste</translation>
    </message>
    <message>
        <source>Custom Function Manager</source>
        <translation>Verwaltung der benutzerdefinierten Funktionen</translation>
    </message>
    <message>
        <source>Input Panel</source>
        <translation>Tastenfeld</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Control strip</source>
        <translation>Steuerleiste</translation>
    </message>
    <message>
        <source>Auto Round</source>
        <translation>Automatisch runden</translation>
    </message>
    <message>
        <source>Clear Input Expression</source>
        <translation>Eingegebenen Ausdruck löschen</translation>
    </message>
    <message>
        <source>Clear others...</source>
        <translation>Anderes löschen …</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Information...</source>
        <translation>Information …</translation>
    </message>
    <message>
        <source>Help for Tallymarker</source>
        <translation>Hilfe zu Tallymarker</translation>
    </message>
    <message>
        <source>Close Tallymarker</source>
        <translation>Tallymarker schließen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1 (this window system keeps no window on top)</source>
        <translation>%1 (dieses Fenstersystem hält kein Fenster im Vordergrund)</translation>
    </message>
    <message>
        <source>Auto Round Operation according to the appointed bits - [%1]</source>
        <translation>Automatisches Runden auf die gewählten Stellen - [%1]</translation>
    </message>
</context>
<context>
    <name>ui::ExpressionListPanel</name>
    <message>
        <source>Insert the selected expression to Input Area</source>
        <translation>Gewählten Ausdruck ins Eingabefeld einfügen</translation>
    </message>
    <message>
        <source>Clear the Expression List</source>
        <translation>Ausdrucksliste leeren</translation>
    </message>
    <message>
        <source>Copy the selected item to clipboard</source>
        <translation>Gewählten Eintrag in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save the Expression List to file...</source>
        <translation>Ausdrucksliste in Datei speichern …</translation>
    </message>
    <message>
        <source>Unknown error occurred!</source>
        <translation>Ein unbekannter Fehler ist aufgetreten!</translation>
    </message>
    <message>
        <source>Expression list panel</source>
        <translation>Bereich der Ausdrucksliste</translation>
    </message>
    <message>
        <source>Expression list</source>
        <translation>Ausdrucksliste</translation>
    </message>
    <message>
        <source>Double Click will copy the selected expression to Input Area</source>
        <translation>Ein Doppelklick kopiert den gewählten Ausdruck ins Eingabefeld</translation>
    </message>
    <message>
        <source>Really clear the expression list?</source>
        <translation>Die Ausdrucksliste wirklich leeren?</translation>
    </message>
    <message>
        <source>Tallymarker Expression Text</source>
        <translation>Tallymarker-Ausdruckstext</translation>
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
    <message>
        <source>Input Area - Please input expression here</source>
        <translation>Eingabefeld - Bitte hier einen Ausdruck eingeben</translation>
    </message>
</context>
<context>
    <name>ui::InputPanel</name>
    <message>
        <source>Input panel</source>
        <translation>Tastenfeld</translation>
    </message>
    <message>
        <source>Function keys frame</source>
        <translation>Rahmen der Funktionstasten</translation>
    </message>
    <message>
        <source>Digit keys frame</source>
        <translation>Rahmen der Zifferntasten</translation>
    </message>
    <message>
        <source>Operator keys frame</source>
        <translation>Rahmen der Operatortasten</translation>
    </message>
    <message>
        <source>Quick reference frame</source>
        <translation>Rahmen der Kurzreferenz</translation>
    </message>
    <message>
        <source>Function keys</source>
        <translation>Funktionstasten</translation>
    </message>
    <message>
        <source>Digit keys</source>
        <translation>Zifferntasten</translation>
    </message>
    <message>
        <source>Operator keys</source>
        <translation>Operatortasten</translation>
    </message>
    <message>
        <source>Consts</source>
        <translation>Konst.</translation>
    </message>
    <message>
        <source>Built-In Functions</source>
        <translation>Integrierte Funktionen</translation>
    </message>
    <message>
        <source>Custom Functions</source>
        <translation>Eigene Funktionen</translation>
    </message>
    <message>
        <source>More&gt;&gt;</source>
        <translation>Mehr&gt;&gt;</translation>
    </message>
    <message>
        <source>Result List</source>
        <translation>Ergebnisliste</translation>
    </message>
    <message>
        <source>Hide Quick Reference</source>
        <translation>Kurzreferenz ausblenden</translation>
    </message>
    <message>
        <source>Show Quick Reference</source>
        <translation>Kurzreferenz einblenden</translation>
    </message>
    <message>
        <source>Quick Reference</source>
        <translation>Kurzreferenz</translation>
    </message>
</context>
<context>
    <name>ui::KeptLists</name>
    <message>
        <source>ID</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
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
        <source>Main</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Show/Hide Tallymarker</source>
        <translation>Tallymarker zeigen/ausblenden</translation>
    </message>
    <message>
        <source>Variable List</source>
        <translation>Variablenliste</translation>
    </message>
    <message>
        <source>Custom Function Manager</source>
        <translation>Verwaltung der benutzerdefinierten Funktionen</translation>
    </message>
    <message>
        <source>Plot...</source>
        <translation>Graph zeichnen …</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Clear others</source>
        <translation>Anderes löschen</translation>
    </message>
    <message>
        <source>Clear Expression List</source>
        <translation>Ausdrucksliste leeren</translation>
    </message>
    <message>
        <source>Clear Variables List</source>
        <translation>Variablenliste leeren</translation>
    </message>
    <message>
        <source>Clear History List</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Calculator panels</source>
        <translation>Rechnerbereiche</translation>
    </message>
    <message>
        <source>Calculator panel</source>
        <translation>Rechnerbereich</translation>
    </message>
    <message>
        <source>Input Area</source>
        <translation>Eingabefeld</translation>
    </message>
    <message>
        <source>Evaluate the expression</source>
        <translation>Ausdruck berechnen</translation>
    </message>
    <message>
        <source>Control strip frame</source>
        <translation>Rahmen der Steuerleiste</translation>
    </message>
    <message>
        <source>State strip</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstanten</translation>
    </message>
    <message>
        <source>Really clear all the information, including Input Area, Expression List, Variable List and Input History?</source>
        <translation>Wirklich alles löschen, auch Eingabefeld, Ausdrucksliste, Variablenliste und Eingabeverlauf?</translation>
    </message>
    <message>
        <source>&quot;,&quot; separates the items of a list, and the value is the last item. For a decimal comma: Options &gt; Decimal comma.</source>
        <translation>&quot;,&quot; trennt die Einträge einer Liste, und der Wert ist der letzte Eintrag. Für ein Dezimalkomma: Einstellungen &gt; Dezimalkomma.</translation>
    </message>
    <message>
        <source>&quot;,&quot; separates the items of a list, and the value is the last item.</source>
        <translation>&quot;,&quot; trennt die Einträge einer Liste, und der Wert ist der letzte Eintrag.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Readme</source>
        <translation>Liesmich</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Bug report</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>Suggest a feature</source>
        <translation>Funktion vorschlagen</translation>
    </message>
    <message>
        <source>Tallymarker Home Page</source>
        <translation>Tallymarker-Startseite</translation>
    </message>
    <message>
        <source>Check New</source>
        <translation>Nach neuer Version suchen</translation>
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
        <translation>Bit %1: Klicken schaltet es um; das neue Muster kommt in das Eingabefeld</translation>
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
<context>
    <name>ui::ResultDisplay</name>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktal</translation>
    </message>
    <message>
        <source>HEXadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Format Negative</source>
        <translation>Negativ formatieren</translation>
    </message>
    <message>
        <source>Result display</source>
        <translation>Ergebnisanzeige</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Letztes Ergebnis</translation>
    </message>
    <message>
        <source>Format the negative in Binary, Octal and HEXadecimal mode, in order to delete the minus</source>
        <translation>Negative Werte in der binären, oktalen und hexadezimalen Ansicht ohne Minuszeichen darstellen</translation>
    </message>
    <message>
        <source>Last Ans</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>The last answer</source>
        <translation>Das letzte Ergebnis</translation>
    </message>
    <message>
        <source>DEG</source>
        <translation>DEG</translation>
    </message>
    <message>
        <source>Angles in degrees</source>
        <translation>Winkel in Grad</translation>
    </message>
    <message>
        <source>Angles in degrees: sin, cos, tan, cot, sec, csc and their inverses</source>
        <translation>Winkel in Grad: sin, cos, tan, cot, sec, csc und ihre Umkehrfunktionen</translation>
    </message>
    <message>
        <source>Copy the result to Clipboard</source>
        <translation>Ergebnis in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Error occurred! - [%1]</source>
        <translation>Fehler aufgetreten! - [%1]</translation>
    </message>
    <message>
        <source>The last answer - [%1]</source>
        <translation>Das letzte Ergebnis - [%1]</translation>
    </message>
</context>
<context>
    <name>ui::ResultListMenu</name>
    <message>
        <source>Clear Result List</source>
        <translation>Ergebnisliste leeren</translation>
    </message>
</context>
</TS>
