<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Usage: %1 [--help | --version]
Opens the program&apos;s window; any other argument is ignored.

  --help     show this help and end
  --version  show the program&apos;s name and version and end
</source>
        <translation>Aufruf: %1 [--help | --version]
Öffnet das Fenster des Programms; jedes andere Argument wird übergangen.

  --help     diese Hilfe zeigen und enden
  --version  Namen und Version des Programms zeigen und enden
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kann nicht auf die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>cannot open the program&apos;s window: %1</source>
        <translation>kann das Fenster des Programms nicht öffnen: %1</translation>
    </message>
    <message>
        <source>the stored description of a window cannot be read: %1</source>
        <translation>die gespeicherte Beschreibung eines Fensters lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>no display is set (%1 is empty)</source>
        <translation>es ist keine Anzeige gesetzt (%1 ist leer)</translation>
    </message>
    <message>
        <source>%1 (empty)</source>
        <translation>%1 (leer)</translation>
    </message>
    <message>
        <source>the display %1 cannot be opened</source>
        <translation>die Anzeige %1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>%1 cannot be found: XDG_RUNTIME_DIR is not set</source>
        <translation>%1 kann nicht gefunden werden: XDG_RUNTIME_DIR ist nicht gesetzt</translation>
    </message>
    <message>
        <source>%1 names %2, which does not exist</source>
        <translation>%1 nennt %2, das es nicht gibt</translation>
    </message>
    <message>
        <source>%1 names %2, which is no socket</source>
        <translation>%1 nennt %2, das kein Socket ist</translation>
    </message>
    <message>
        <source>%1 names %2, where nothing listens</source>
        <translation>%1 nennt %2, wo nichts lauscht</translation>
    </message>
    <message>
        <source>%1 names %2, where no Wayland compositor answers</source>
        <translation>%1 nennt %2, wo kein Wayland-Compositor antwortet</translation>
    </message>
    <message>
        <source>the Wayland display cannot be opened: %1</source>
        <translation>die Wayland-Anzeige kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>no display can be opened: %1; %2</source>
        <translation>keine Anzeige kann geöffnet werden: %1; %2</translation>
    </message>
    <message>
        <source>the display %1 refused the authorization from %2: %3</source>
        <translation>die Anzeige %1 hat die Berechtigung aus %2 abgelehnt: %3</translation>
    </message>
    <message>
        <source>the connection to the display %1 broke during the start</source>
        <translation>die Verbindung zur Anzeige %1 ist während des Starts abgebrochen</translation>
    </message>
    <message>
        <source>the platform %1 could not start on the display %2</source>
        <translation>die Plattform %1 konnte auf der Anzeige %2 nicht starten</translation>
    </message>
    <message>
        <source>the window system ended the program during its start</source>
        <translation>das Fenstersystem hat das Programm während seines Starts beendet</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen</source>
        <translation>die Plattform %1 bietet keinen Bildschirm</translation>
    </message>
    <message>
        <source>the platform %1 shows the window to nobody</source>
        <translation>die Plattform %1 zeigt das Fenster niemandem</translation>
    </message>
    <message>
        <source>the platform %1 would show the window to anyone on the network, without a password</source>
        <translation>die Plattform %1 würde das Fenster jedem im Netz zeigen, ohne Passwort</translation>
    </message>
    <message>
        <source>the display %1 offers no screen</source>
        <translation>die Anzeige %1 bietet keinen Bildschirm</translation>
    </message>
    <message>
        <source>the display %1 has a colour depth of %2 bits; the program needs at least %3</source>
        <translation>die Anzeige %1 hat eine Farbtiefe von %2 Bit; das Programm braucht mindestens %3</translation>
    </message>
    <message>
        <source>the system makes no window for the program</source>
        <translation>das System erzeugt kein Fenster für das Programm</translation>
    </message>
    <message>
        <source>%1 is no scale factor from %2 to %3</source>
        <translation>%1 ist kein Skalierungsfaktor von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 holds %2, no scale factor from %3 to %4</source>
        <translation>%1 enthält %2, keinen Skalierungsfaktor von %3 bis %4</translation>
    </message>
    <message>
        <source>the limit of %1 open files leaves %2 of them free; the program needs %3</source>
        <translation>die Grenze von %1 offenen Dateien lässt %2 davon frei; das Programm braucht %3</translation>
    </message>
    <message>
        <source>the connection to the display was lost</source>
        <translation>die Verbindung zur Anzeige ist verloren gegangen</translation>
    </message>
    <message>
        <source>no thread can be started: no memory is left for its stack of %1 MB</source>
        <translation>es lässt sich kein Thread starten: für seinen Stack von %1 MB ist kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>no thread can be started: no memory is left for its stack of %1 MB (the address space is limited to %2 MB)</source>
        <translation>es lässt sich kein Thread starten: für seinen Stack von %1 MB ist kein Speicher mehr frei (der Adressraum ist auf %2 MB begrenzt)</translation>
    </message>
    <message>
        <source>no thread can be started: the user&apos;s limit of %1 processes and threads is reached</source>
        <translation>es lässt sich kein Thread starten: die Grenze des Benutzers von %1 Prozessen und Threads ist erreicht</translation>
    </message>
    <message>
        <source>no thread can be started: the system allows no more threads</source>
        <translation>es lässt sich kein Thread starten: das System erlaubt keine weiteren Threads</translation>
    </message>
    <message>
        <source>the window system did not finish closing within %1 s; the program ends without it</source>
        <translation>das Fenstersystem ist nicht binnen %1 s fertig geschlossen worden; das Programm endet ohne es</translation>
    </message>
</context>
</TS>
