<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Tx</name>
    <message>
        <source>The game&apos;s data was not found: no folder holds the map file %1.
Folders looked in:
%2</source>
        <translation>Die Spieldaten wurden nicht gefunden: kein Ordner enthält die Kartendatei %1.
Durchsuchte Ordner:
%2</translation>
    </message>
    <message>
        <source>The game folder cannot be created:</source>
        <translation>Der Spielordner kann nicht angelegt werden:</translation>
    </message>
    <message>
        <source>The installed map file cannot be read:</source>
        <translation>Die installierte Kartendatei kann nicht gelesen werden:</translation>
    </message>
    <message>
        <source>The map file cannot be written in the game folder:</source>
        <translation>Die Kartendatei kann nicht in den Spielordner geschrieben werden:</translation>
    </message>
    <message>
        <source>The scenario %1 cannot be copied into the game folder:</source>
        <translation>Das Szenario %1 kann nicht in den Spielordner kopiert werden:</translation>
    </message>
    <message>
        <source>The game folder cannot be used:</source>
        <translation>Der Spielordner kann nicht benutzt werden:</translation>
    </message>
    <message>
        <source>Internal error: a value out of range before saving
</source>
        <translation>Interner Fehler: ein Wert außerhalb seines Bereichs vor dem Speichern
</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... und %1 weitere</translation>
    </message>
    <message>
        <source>

The game was saved with the nearest legal values.</source>
        <translation>

Das Spiel wurde mit den nächsten zulässigen Werten gespeichert.</translation>
    </message>
    <message>
        <source>Scenario file has changed.
Do you want to save first?</source>
        <translation>Die Szenariodatei wurde geändert.
Vorher speichern?</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Rückfrage</translation>
    </message>
    <message>
        <source>End game?</source>
        <translation>Spiel beenden?</translation>
    </message>
    <message>
        <source>An error occurred while reading
%1

The error number is %2</source>
        <translation>Beim Lesen von
%1
ist ein Fehler aufgetreten.

Fehlernummer: %2</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>The scenario was not saved.
%1</source>
        <translation>Das Szenario wurde nicht gespeichert.
%1</translation>
    </message>
    <message>
        <source>End Turn</source>
        <translation>Zug beenden</translation>
    </message>
    <message>
        <source>Game will be saved at
end of each round.</source>
        <translation>Das Spiel wird am Ende
jeder Runde gespeichert.</translation>
    </message>
    <message>
        <source>Talveron
Version 2.1</source>
        <translation>Talveron
Version 2.1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Talveron</translation>
    </message>
    <message>
        <source>Scenario Editor : %1</source>
        <translation>Szenario-Editor : %1</translation>
    </message>
    <message>
        <source>Save the game (it is saved at the end of every round)</source>
        <translation>Spiel speichern (es wird am Ende jeder Runde gespeichert)</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>Round %1 was not saved.</source>
        <translation>Runde %1 wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>*** ERROR ***
Game not saved!</source>
        <translation>*** FEHLER ***
Spiel nicht gespeichert!</translation>
    </message>
    <message>
        <source>The game has not been saved.
Save it before the game ends?</source>
        <translation>Das Spiel wurde nicht gespeichert.
Vor dem Ende speichern?</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Not connected to court
%1 in unrest</source>
        <translation>Ohne Verbindung zum Hof
%1 in Unruhe</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufalls-</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>ereignis</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Besitz-</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>karte</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>erhalten</translation>
    </message>
    <message>
        <source>%1 has armies</source>
        <translation>%1 hat Armeen</translation>
    </message>
    <message>
        <source>Indep. Audit</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>&amp;Maps</source>
        <translation>&amp;Karten</translation>
    </message>
    <message>
        <source>Political</source>
        <translation>Politisch</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Population</source>
        <translation>Bevölkerung</translation>
    </message>
    <message>
        <source>Social State</source>
        <translation>Sozialstufe</translation>
    </message>
    <message>
        <source>Forts &amp;&amp; Armies</source>
        <translation>Burgen &amp;&amp; Armeen</translation>
    </message>
    <message>
        <source>Ties &amp;&amp; Claims</source>
        <translation>Bande &amp;&amp; Ansprüche</translation>
    </message>
    <message>
        <source>SeaFaring</source>
        <translation>Seefahrt</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>Skip to My Turn	F8</source>
        <translation>Bis zu meinem Zug	F8</translation>
    </message>
    <message>
        <source>Computer Normal</source>
        <translation>Computer normal</translation>
    </message>
    <message>
        <source>Computer Fast</source>
        <translation>Computer schnell</translation>
    </message>
    <message>
        <source>Computer Instant</source>
        <translation>Computer sofort</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Set Save Filename</source>
        <translation>Speicherdatei festlegen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Spiel verlassen</translation>
    </message>
    <message>
        <source>&amp;Status</source>
        <translation>S&amp;tatus</translation>
    </message>
    <message>
        <source>Empire Status</source>
        <translation>Reichsübersicht</translation>
    </message>
    <message>
        <source>Enemy Matrix</source>
        <translation>Feindmatrix</translation>
    </message>
    <message>
        <source>Minor Powers</source>
        <translation>Kleinmächte</translation>
    </message>
    <message>
        <source>VP Chart</source>
        <translation>SP-Diagramm</translation>
    </message>
    <message>
        <source>Since Your Last Turn</source>
        <translation>Seit Ihrem letzten Zug</translation>
    </message>
    <message>
        <source>Area Ranges</source>
        <translation>Reichweiten</translation>
    </message>
    <message>
        <source>Route Costs</source>
        <translation>Wegekosten</translation>
    </message>
    <message>
        <source>S&amp;pecial</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Buy Extra Ops</source>
        <translation>Extra-Aktionen kaufen</translation>
    </message>
    <message>
        <source>Transfer Gold</source>
        <translation>Gold übergeben</translation>
    </message>
    <message>
        <source>Trade Cards</source>
        <translation>Karten tauschen</translation>
    </message>
    <message>
        <source>Claim by Parley</source>
        <translation>Anspruch durch Beratung</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>Load Scenario</source>
        <translation>Szenario laden</translation>
    </message>
    <message>
        <source>Save Scenario</source>
        <translation>Szenario speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Quit Editor</source>
        <translation>Editor verlassen</translation>
    </message>
    <message>
        <source>Empires</source>
        <translation>Reiche</translation>
    </message>
    <message>
        <source>Data Audit</source>
        <translation>Datenprüfung</translation>
    </message>
    <message>
        <source>No problems encountered</source>
        <translation>Keine Probleme gefunden</translation>
    </message>
    <message>
        <source>Court areas cannot be heretical.</source>
        <translation>Hofgebiete dürfen nicht häretisch sein.</translation>
    </message>
    <message>
        <source>Court areas must have a claim.</source>
        <translation>Hofgebiete brauchen einen Anspruch.</translation>
    </message>
    <message>
        <source>An empire has no court specified.</source>
        <translation>Ein Reich hat keinen Hof.</translation>
    </message>
    <message>
        <source>One or more empire colors are the same.</source>
        <translation>Reichsfarben sind mehrfach vergeben.</translation>
    </message>
    <message>
        <source>An empire has no areas.</source>
        <translation>Ein Reich hat keine Gebiete.</translation>
    </message>
    <message>
        <source>No empires specified.</source>
        <translation>Keine Reiche angegeben.</translation>
    </message>
    <message>
        <source>Data Problems</source>
        <translation>Datenprobleme</translation>
    </message>
    <message>
        <source>One or more data problems have been</source>
        <translation>In diesem Szenario wurden Probleme</translation>
    </message>
    <message>
        <source>encountered with this scenario.</source>
        <translation>mit den Daten gefunden.</translation>
    </message>
    <message>
        <source>Press OK to correct this scenario using the</source>
        <translation>OK korrigiert das Szenario mit dem</translation>
    </message>
    <message>
        <source>Scenario Editor or press CANCEL to exit.</source>
        <translation>Szenario-Editor, ABBRECHEN beendet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Select &quot;Computer&quot; or &quot;Player&quot;
for each empire.</source>
        <translation>Wählen Sie „Computer“ oder „Mensch“
für jedes Reich.</translation>
    </message>
    <message>
        <source>Can&apos;t switch to a computer player
until end of current operation.</source>
        <translation>Wechsel zum Computer erst nach
Ende der laufenden Aktion.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Allow Minor Powers</source>
        <translation>Kleinmächte zulassen</translation>
    </message>
    <message>
        <source>Allow Trading of Holding Cards</source>
        <translation>Tausch von Karten erlauben</translation>
    </message>
    <message>
        <source>Reduced Language Differences</source>
        <translation>Geringere Sprachunterschiede</translation>
    </message>
    <message>
        <source>Reduced Operations</source>
        <translation>Weniger Aktionen</translation>
    </message>
    <message>
        <source>Free Running</source>
        <translation>Durchlaufen lassen</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Spieloptionen</translation>
    </message>
    <message>
        <source>Computer speed</source>
        <translation>Tempo des Computers</translation>
    </message>
    <message>
        <source>Show what happened since my last turn</source>
        <translation>Zeigen, was seit meinem Zug geschah</translation>
    </message>
    <message>
        <source>Name the empire to play between persons</source>
        <translation>Beim Wechsel das Reich am Zug nennen</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>%1: since your last turn</source>
        <translation>%1: seit Ihrem letzten Zug</translation>
    </message>
    <message>
        <source>Nothing has happened to your empire.</source>
        <translation>Ihrem Reich ist nichts geschehen.</translation>
    </message>
    <message>
        <source>Show this at the start of each turn</source>
        <translation>Zu Beginn jedes Zuges zeigen</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Nächster Spieler</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>Click or press a key to begin.</source>
        <translation>Klicken oder eine Taste drücken.</translation>
    </message>
    <message>
        <source>Show whose turn it is when the turn passes to another person</source>
        <translation>Anzeigen, wer am Zug ist, wenn ein anderer Mensch dran ist</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Spielbeginn</translation>
    </message>
    <message>
        <source> Options</source>
        <translation> Auswahl</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Spiel fortsetzen</translation>
    </message>
    <message>
        <source>Scenario Editor</source>
        <translation>Szenario-Editor</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>Msg BUG!</source>
        <translation>Meldungsfehler!</translation>
    </message>
    <message>
        <source>Insufficient Gold</source>
        <translation>Zu wenig Gold</translation>
    </message>
    <message>
        <source>No Operations</source>
        <translation>Keine Aktionen</translation>
    </message>
    <message>
        <source>Not Controlled</source>
        <translation>Nicht beherrscht</translation>
    </message>
    <message>
        <source>No Route</source>
        <translation>Isoliert</translation>
    </message>
    <message>
        <source>At Maximum</source>
        <translation>Am Maximum</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Gebiet wählen</translation>
    </message>
    <message>
        <source>Social State +1</source>
        <translation>Sozialstufe +1</translation>
    </message>
    <message>
        <source>Social State -1</source>
        <translation>Sozialstufe -1</translation>
    </message>
    <message>
        <source>Unrest Removed</source>
        <translation>Unruhe beendet</translation>
    </message>
    <message>
        <source>No Effect</source>
        <translation>Ohne Wirkung</translation>
    </message>
    <message>
        <source>No remaining</source>
        <translation>Keine übrigen</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>In Unrest</source>
        <translation>In Unruhe</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Gescheitert</translation>
    </message>
    <message>
        <source>Choose Target</source>
        <translation>Ziel wählen</translation>
    </message>
    <message>
        <source>Friendly Area</source>
        <translation>Eigenes Gebiet</translation>
    </message>
    <message>
        <source>-3 Social State</source>
        <translation>Sozialstufe -3</translation>
    </message>
    <message>
        <source>Unsuccessful</source>
        <translation>Erfolglos</translation>
    </message>
    <message>
        <source>Court Area</source>
        <translation>Hofgebiet</translation>
    </message>
    <message>
        <source>Mongol Area</source>
        <translation>Mongolengebiet</translation>
    </message>
    <message>
        <source>Have Tie/Claim</source>
        <translation>Hat Band/Anspruch</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <source>No Tie/Claim</source>
        <translation>Kein Band/Anspr.</translation>
    </message>
    <message>
        <source>Not Possible</source>
        <translation>Nicht möglich</translation>
    </message>
    <message>
        <source>Already Claimed</source>
        <translation>Schon beansprucht</translation>
    </message>
    <message>
        <source>Must Have Tie</source>
        <translation>Band nötig</translation>
    </message>
    <message>
        <source>Invalid Relig</source>
        <translation>Falsche Relig.</translation>
    </message>
    <message>
        <source>Increased by 1</source>
        <translation>um 1 erhöht</translation>
    </message>
    <message>
        <source>Decreased by 1</source>
        <translation>um 1 gesenkt</translation>
    </message>
    <message>
        <source>No Areas</source>
        <translation>Keine Gebiete</translation>
    </message>
    <message>
        <source>Excommunicated</source>
        <translation>Exkommuniziert</translation>
    </message>
    <message>
        <source>Same Religion</source>
        <translation>Gleiche Religion</translation>
    </message>
    <message>
        <source>Different Religion</source>
        <translation>Andere Religion</translation>
    </message>
    <message>
        <source>Area Claimed</source>
        <translation>Beansprucht</translation>
    </message>
    <message>
        <source>Area Controlled</source>
        <translation>Beherrscht</translation>
    </message>
    <message>
        <source>Area Independent</source>
        <translation>Unabhängig</translation>
    </message>
    <message>
        <source>Now Claimed</source>
        <translation>Nun beansprucht</translation>
    </message>
    <message>
        <source>Resuming an earlier game?</source>
        <translation>Ein früheres Spiel fortsetzen?</translation>
    </message>
    <message>
        <source>Continue game?</source>
        <translation>Spiel fortsetzen?</translation>
    </message>
    <message>
        <source>End of Round</source>
        <translation>Rundenende</translation>
    </message>
    <message>
        <source>Extend another round?</source>
        <translation>Um eine Runde verlängern?</translation>
    </message>
    <message>
        <source>Game will end after
a random number of turns.</source>
        <translation>Das Spiel endet nach einer
zufälligen Zahl von Zügen.</translation>
    </message>
    <message>
        <source>You have not taxed
End anyway?</source>
        <translation>Sie haben nicht besteuert.
Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Remaining Operations
End anyway?</source>
        <translation>Aktionen übrig.
Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Not all taxed
End anyway?</source>
        <translation>Nicht alles besteuert.
Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Increased Revenue would have
no effect since you have
no remaining taxable areas.</source>
        <translation>Erhöhte Einnahmen wären
ohne Wirkung: Sie haben keine
besteuerbaren Gebiete mehr.</translation>
    </message>
    <message>
        <source>Cannot call a parley
when excommunicated.</source>
        <translation>Exkommuniziert kann man
keine Beratung einberufen.</translation>
    </message>
    <message>
        <source>Cannot call a parley
unless Christian religion.</source>
        <translation>Nur christliche Reiche können
eine Beratung einberufen.</translation>
    </message>
    <message>
        <source>May only be played
in the Taxation Phase.</source>
        <translation>Nur in der Steuerphase
spielbar.</translation>
    </message>
    <message>
        <source>May only be played in Parleys.</source>
        <translation>Nur in Beratungen spielbar.</translation>
    </message>
    <message>
        <source>Use is automatic during conquests.</source>
        <translation>Wirkt bei Eroberungen von selbst.</translation>
    </message>
    <message>
        <source>Use is automatic while defending.</source>
        <translation>Wirkt von selbst in der Abwehr.</translation>
    </message>
    <message>
        <source>Neutral Fortifications</source>
        <translation>Neutrale Burgen</translation>
    </message>
    <message>
        <source>Social State Increases</source>
        <translation>Sozialstufen steigen</translation>
    </message>
    <message>
        <source>Maximum Social States</source>
        <translation>Höchste Sozialstufen</translation>
    </message>
    <message>
        <source>Population Increases</source>
        <translation>Bevölkerung wächst</translation>
    </message>
    <message>
        <source>Spread of Heresy</source>
        <translation>Ausbreitung der Häresie</translation>
    </message>
    <message>
        <source>Religious Conversions</source>
        <translation>Religiöse Bekehrungen</translation>
    </message>
    <message>
        <source>Language Conversions</source>
        <translation>Sprachwechsel</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Ungültiger Name</translation>
    </message>
    <message>
        <source>Recognition of Claim</source>
        <translation>Anerkennung des Anspruchs</translation>
    </message>
    <message>
        <source>Dynastic Inheritance</source>
        <translation>Dynastisches Erbe</translation>
    </message>
    <message>
        <source>Voluntary Stature Check</source>
        <translation>Freiwillige Rangprobe</translation>
    </message>
    <message>
        <source>Diplomatic Coup</source>
        <translation>Diplomatischer Coup</translation>
    </message>
    <message>
        <source>Subversion Card</source>
        <translation>Umsturzkarte</translation>
    </message>
    <message>
        <source>Increased Revenue</source>
        <translation>Erhöhte Einnahmen</translation>
    </message>
    <message>
        <source>Extra Votes</source>
        <translation>Zusätzliche Stimmen</translation>
    </message>
    <message>
        <source>Military Advance</source>
        <translation>Militärischer Fortschritt</translation>
    </message>
    <message>
        <source>Religious Fervor</source>
        <translation>Glaubenseifer</translation>
    </message>
    <message>
        <source>Extra Operations</source>
        <translation>Zusätzliche Aktionen</translation>
    </message>
    <message>
        <source>Revolution Card</source>
        <translation>Revolutionskarte</translation>
    </message>
    <message>
        <source>Improved Defense</source>
        <translation>Bessere Verteidigung</translation>
    </message>
    <message>
        <source>Not all armies maintained.
End anyway?</source>
        <translation>Nicht alle Armeen unterhalten.
Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Army Maintainance</source>
        <translation>Armeeunterhalt</translation>
    </message>
    <message>
        <source>Long name is null</source>
        <translation>Langer Name fehlt</translation>
    </message>
    <message>
        <source>Empire name is null</source>
        <translation>Reichsname fehlt</translation>
    </message>
    <message>
        <source>Invalid treasury value</source>
        <translation>Ungültiger Schatz</translation>
    </message>
    <message>
        <source>Statures must be 0,1,2,3,5 or 9</source>
        <translation>Ränge müssen 0,1,2,3,5 oder 9 sein</translation>
    </message>
    <message>
        <source>No empires to edit</source>
        <translation>Keine Reiche zu bearbeiten</translation>
    </message>
    <message>
        <source>Select an empire first</source>
        <translation>Erst ein Reich wählen</translation>
    </message>
    <message>
        <source>Choose a
Holding Card to trade</source>
        <translation>Wählen Sie eine
Karte zum Tausch</translation>
    </message>
    <message>
        <source>You have no Holding
Cards to trade.</source>
        <translation>Sie haben keine Karten
zum Tauschen.</translation>
    </message>
    <message>
        <source>There are no Holding
Cards to trade for.</source>
        <translation>Es gibt keine Karten,
die man eintauschen kann.</translation>
    </message>
    <message>
        <source>Please select a Holding
Card to receive</source>
        <translation>Bitte die Karte wählen,
die Sie erhalten</translation>
    </message>
    <message>
        <source>Year of Plenty</source>
        <translation>Jahr des Überflusses</translation>
    </message>
    <message>
        <source>Year of Famine</source>
        <translation>Hungerjahr</translation>
    </message>
    <message>
        <source>Tech Advance</source>
        <translation>Technischer Fortschritt</translation>
    </message>
    <message>
        <source>Improved Farming</source>
        <translation>Besserer Ackerbau</translation>
    </message>
    <message>
        <source>Tech Failure</source>
        <translation>Technischer Rückschlag</translation>
    </message>
    <message>
        <source>Spreads each turn</source>
        <translation>Breitet sich jeden Zug aus</translation>
    </message>
    <message>
        <source>unless conquered</source>
        <translation>außer nach Eroberung</translation>
    </message>
    <message>
        <source>Invalid String</source>
        <translation>Ungültiger Text</translation>
    </message>
    <message>
        <source>%1 has accepted
a %2 for a %3</source>
        <translation>%1 hat angenommen:
%2 gegen %3</translation>
    </message>
    <message>
        <source>%1: Accept a %2
for a %3 card?</source>
        <translation>%1: %2 gegen
eine Karte %3 annehmen?</translation>
    </message>
    <message>
        <source>Trade Proposal</source>
        <translation>Tauschangebot</translation>
    </message>
    <message>
        <source>to edit</source>
        <translation>bearbeiten</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Pop Val</source>
        <translation>Bev.</translation>
    </message>
    <message>
        <source>Forts</source>
        <translation>Burgen</translation>
    </message>
    <message>
        <source>Armies</source>
        <translation>Armeen</translation>
    </message>
    <message>
        <source>Area Editor</source>
        <translation>Gebiet bearbeiten</translation>
    </message>
    <message>
        <source>Forces</source>
        <translation>Streitkräfte</translation>
    </message>
    <message>
        <source>Unrest</source>
        <translation>Unruhe</translation>
    </message>
    <message>
        <source>Magnate Appearance : %1</source>
        <translation>Magnatenauftritt : %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Raider</source>
        <translation>Plünderer</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Magnat</translation>
    </message>
    <message>
        <source>Mongol</source>
        <translation>Mongolen</translation>
    </message>
    <message>
        <source>Appearances</source>
        <translation>Auftritte</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Höchstens</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Starting Year</source>
        <translation>Anfangsjahr</translation>
    </message>
    <message>
        <source>Invalid year</source>
        <translation>Ungültiges Jahr</translation>
    </message>
    <message>
        <source>Start Year</source>
        <translation>Anfangsjahr</translation>
    </message>
    <message>
        <source>The year must not be above %1</source>
        <translation>Das Jahr darf nicht über %1 liegen</translation>
    </message>
    <message>
        <source>Empire Data</source>
        <translation>Reichsdaten</translation>
    </message>
    <message>
        <source>Long Name</source>
        <translation>Langer Name</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Kurzname</translation>
    </message>
    <message>
        <source>Treasury</source>
        <translation>Schatz</translation>
    </message>
    <message>
        <source>Statures</source>
        <translation>Ränge</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Select empire</source>
        <translation>Reich wählen</translation>
    </message>
    <message>
        <source>Area must be controlled</source>
        <translation>Das Gebiet muss beherrscht sein</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Colrs</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Geb.</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Anspr.</translation>
    </message>
    <message>
        <source>Ties</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Hof</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Select areas</source>
        <translation>Gebiete wählen</translation>
    </message>
    <message>
        <source>to add/remove</source>
        <translation>hinzu/entfernen</translation>
    </message>
    <message>
        <source>ownership</source>
        <translation>Besitz</translation>
    </message>
    <message>
        <source>Select new</source>
        <translation>Neues Hofgebiet</translation>
    </message>
    <message>
        <source>court area</source>
        <translation>wählen</translation>
    </message>
    <message>
        <source>claims</source>
        <translation>Ansprüche</translation>
    </message>
    <message>
        <source>ties</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Delete empire?</source>
        <translation>Reich löschen?</translation>
    </message>
    <message>
        <source>Empire E%d</source>
        <translation>Reich E%d</translation>
    </message>
    <message>
        <source>to set/unset</source>
        <translation>an/aus für</translation>
    </message>
    <message>
        <source>seafaring</source>
        <translation>Seefahrt</translation>
    </message>
    <message>
        <source>Can&apos;t be SeaFaring</source>
        <translation>Seefahrt unmöglich</translation>
    </message>
    <message>
        <source>Land-locked</source>
        <translation>Binnenland</translation>
    </message>
    <message>
        <source>Empire Colors</source>
        <translation>Reichsfarben</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Main Color</source>
        <translation>Hauptfarbe</translation>
    </message>
    <message>
        <source>Alt Color</source>
        <translation>Zweitfarbe</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Empire Colors : %1</source>
        <translation>Reichsfarben : %1</translation>
    </message>
    <message>
        <source>Constructing</source>
        <translation>Bau neutraler</translation>
    </message>
    <message>
        <source>Neutral Forts</source>
        <translation>Burgen</translation>
    </message>
    <message>
        <source>Increases</source>
        <translation>Zuwachs</translation>
    </message>
    <message>
        <source>Fortifications</source>
        <translation>Burgen</translation>
    </message>
    <message>
        <source>Increasing</source>
        <translation>Anstieg</translation>
    </message>
    <message>
        <source>Independent</source>
        <translation>unabhängiger</translation>
    </message>
    <message>
        <source>Social States</source>
        <translation>Sozialstufen</translation>
    </message>
    <message>
        <source>Maximums</source>
        <translation>Höchstwerte</translation>
    </message>
    <message>
        <source>Social State Max</source>
        <translation>Höchste Sozialstufe</translation>
    </message>
    <message>
        <source>Population Value</source>
        <translation>Bevölkerungswert</translation>
    </message>
    <message>
        <source>heresy</source>
        <translation>Die Häresie</translation>
    </message>
    <message>
        <source>is spreading</source>
        <translation>breitet sich aus</translation>
    </message>
    <message>
        <source>Heresy!</source>
        <translation>Häresie!</translation>
    </message>
    <message>
        <source>Heresy spreads to</source>
        <translation>Häresie erreicht</translation>
    </message>
    <message>
        <source>adjacent areas</source>
        <translation>Nachbargebiete</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Selbsttätiger</translation>
    </message>
    <message>
        <source>Religious</source>
        <translation>Glaubens-</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>wechsel</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Bekehrung</translation>
    </message>
    <message>
        <source>Area converted</source>
        <translation>Gebiet bekehrt</translation>
    </message>
    <message>
        <source>Loss of Tie</source>
        <translation>Band verloren</translation>
    </message>
    <message>
        <source>Loss of Claim</source>
        <translation>Anspruch verloren</translation>
    </message>
    <message>
        <source>Loss of Area</source>
        <translation>Gebiet verloren</translation>
    </message>
    <message>
        <source>Area in Unrest</source>
        <translation>Gebiet in Unruhe</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Tod</translation>
    </message>
    <message>
        <source>Of The</source>
        <translation>des</translation>
    </message>
    <message>
        <source>King!</source>
        <translation>Königs!</translation>
    </message>
    <message>
        <source>The King</source>
        <translation>Der König</translation>
    </message>
    <message>
        <source>Has Been</source>
        <translation>wurde</translation>
    </message>
    <message>
        <source>Murdered!</source>
        <translation>ermordet!</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Dies</source>
        <translation>stirbt</translation>
    </message>
    <message>
        <source>Heirless!</source>
        <translation>ohne Erben!</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>King reigned</source>
        <translation>König regierte</translation>
    </message>
    <message>
        <source>no longer</source>
        <translation>nicht mehr</translation>
    </message>
    <message>
        <source>Death of King</source>
        <translation>Tod des Königs</translation>
    </message>
    <message>
        <source>%1 had your king murdered</source>
        <translation>%1 ließ Ihren König ermorden</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Revolution</translation>
    </message>
    <message>
        <source>Select King To Assassinate</source>
        <translation>König zum Attentat wählen</translation>
    </message>
    <message>
        <source>Assassination attempt unsuccessful</source>
        <translation>Das Attentat ist gescheitert</translation>
    </message>
    <message>
        <source>Your king has been murdered!</source>
        <translation>Ihr König wurde ermordet!</translation>
    </message>
    <message>
        <source>The King of %1 has been assassinated!</source>
        <translation>Der König von %1 wurde ermordet!</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abwerfen</translation>
    </message>
    <message>
        <source>Select Holding Card
To Discard</source>
        <translation>Karte zum
Abwerfen wählen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 %2 to %3 (%4%5)</source>
        <translation>%1 %2 auf %3 (%4%5)</translation>
    </message>
    <message>
        <source>the minor power of %1</source>
        <translation>die Kleinmacht von %1</translation>
    </message>
    <message>
        <source>a minor power</source>
        <translation>eine Kleinmacht</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>victory points</source>
        <translation>Siegpunkte</translation>
    </message>
    <message>
        <source>Decreased by 2</source>
        <translation>um 2 gesenkt</translation>
    </message>
    <message>
        <source>Black Death!</source>
        <translation>Schwarzer Tod!</translation>
    </message>
    <message>
        <source>Epidemic!</source>
        <translation>Seuche!</translation>
    </message>
    <message>
        <source>Area heretical</source>
        <translation>Gebiet häretisch</translation>
    </message>
    <message>
        <source>and independent</source>
        <translation>und unabhängig</translation>
    </message>
    <message>
        <source>and in unrest</source>
        <translation>und in Unruhe</translation>
    </message>
    <message>
        <source>Uprising!</source>
        <translation>Aufstand!</translation>
    </message>
    <message>
        <source>Area becomes</source>
        <translation>Gebiet wird</translation>
    </message>
    <message>
        <source>Area now</source>
        <translation>Gebiet jetzt</translation>
    </message>
    <message>
        <source>Civil War!</source>
        <translation>Bürgerkrieg!</translation>
    </message>
    <message>
        <source>Loss of 1 Fort</source>
        <translation>1 Burg verloren</translation>
    </message>
    <message>
        <source>Loss of 1 Army</source>
        <translation>1 Armee verloren</translation>
    </message>
    <message>
        <source>%1 Gold</source>
        <translation>%1 Gold</translation>
    </message>
    <message>
        <source>CORRUPTION!</source>
        <translation>KORRUPTION!</translation>
    </message>
    <message>
        <source>Loss of</source>
        <translation>Verlust von</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Affected</source>
        <translation>betroffen</translation>
    </message>
    <message>
        <source>To %1</source>
        <translation>Nach %1</translation>
    </message>
    <message>
        <source>%1: Your court is lost!
Relocation not possible.</source>
        <translation>%1: Ihr Hof ist verloren!
Umzug nicht möglich.</translation>
    </message>
    <message>
        <source>In Exile</source>
        <translation>Im Exil</translation>
    </message>
    <message>
        <source>Select New Court</source>
        <translation>Neuen Hof wählen</translation>
    </message>
    <message>
        <source>%1: Your court is lost!
You must select a new court.</source>
        <translation>%1: Ihr Hof ist verloren!
Wählen Sie einen neuen Hof.</translation>
    </message>
    <message>
        <source>%1 has regained
control of %2</source>
        <translation>%1 beherrscht
%2 wieder</translation>
    </message>
    <message>
        <source>Rebellion in
%1!</source>
        <translation>Rebellion in
%1!</translation>
    </message>
    <message>
        <source>Army Unit Lost</source>
        <translation>Armee verloren</translation>
    </message>
    <message>
        <source>Area Reverted</source>
        <translation>Gebiet fällt zurück</translation>
    </message>
    <message>
        <source>to claim</source>
        <translation>beanspruchen</translation>
    </message>
    <message>
        <source>Excommunicated.</source>
        <translation>Exkommuniziert.</translation>
    </message>
    <message>
        <source>Cannot use</source>
        <translation>Karte nicht</translation>
    </message>
    <message>
        <source>this card</source>
        <translation>spielbar</translation>
    </message>
    <message>
        <source>to control</source>
        <translation>beherrschen</translation>
    </message>
    <message>
        <source>or claim</source>
        <translation>oder beanspr.</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Herrsch.</translation>
    </message>
    <message>
        <source>2 Enemy Armies</source>
        <translation>2 Feindarmeen</translation>
    </message>
    <message>
        <source>%1 Accept Decision?</source>
        <translation>%1 Entscheidung annehmen?</translation>
    </message>
    <message>
        <source>Control Failed</source>
        <translation>Herrschaft gescheitert</translation>
    </message>
    <message>
        <source>to remove</source>
        <translation>zum Entfernen</translation>
    </message>
    <message>
        <source>foreign ties</source>
        <translation>fremder Bande</translation>
    </message>
    <message>
        <source>No foreign</source>
        <translation>Keine fremden</translation>
    </message>
    <message>
        <source>ties or claims</source>
        <translation>Bande/Ansprüche</translation>
    </message>
    <message>
        <source>No control or claim</source>
        <translation>Weder beherrscht noch beansprucht</translation>
    </message>
    <message>
        <source>No Enemy Ties</source>
        <translation>Keine Feindbande</translation>
    </message>
    <message>
        <source>to subvert</source>
        <translation>zum Umsturz</translation>
    </message>
    <message>
        <source>Cannot convert</source>
        <translation>Keine Bekehrung</translation>
    </message>
    <message>
        <source>Pagan empires</source>
        <translation>Heidnische Reiche</translation>
    </message>
    <message>
        <source>cannot convert</source>
        <translation>bekehren nicht</translation>
    </message>
    <message>
        <source>to convert</source>
        <translation>zum Bekehren</translation>
    </message>
    <message>
        <source>Conversion +5</source>
        <translation>Bekehrung +5</translation>
    </message>
    <message>
        <source>Area Converted</source>
        <translation>Gebiet bekehrt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entf.</translation>
    </message>
    <message>
        <source>Subvert</source>
        <translation>Umsturz</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Bekehr.</translation>
    </message>
    <message>
        <source>Convert+</source>
        <translation>Bekehr.+</translation>
    </message>
    <message>
        <source>Military Check : %1
Old %2  New %3</source>
        <translation>Militärprobe : %1
Alt %2  Neu %3</translation>
    </message>
    <message>
        <source>%1
Loss of DefAdv</source>
        <translation>%1
Verteidigungsvorteil verloren</translation>
    </message>
    <message>
        <source>Military</source>
        <translation>Militär</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Diplomatic</source>
        <translation>Diplomatie</translation>
    </message>
    <message>
        <source>Select stature to check</source>
        <translation>Welchen Rang prüfen?</translation>
    </message>
    <message>
        <source>Parley</source>
        <translation>Beratung</translation>
    </message>
    <message>
        <source>To allow claim of %1
by %2</source>
        <translation>Anspruch auf %1
durch %2 erlauben</translation>
    </message>
    <message>
        <source>To allow control of %1
by %2</source>
        <translation>Herrschaft über %1
durch %2 erlauben</translation>
    </message>
    <message>
        <source>To readmit %1
to the Church</source>
        <translation>%1 wieder in die
Kirche aufnehmen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Use Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Result : YES</source>
        <translation>Ergebnis : JA</translation>
    </message>
    <message>
        <source>Result : NO</source>
        <translation>Ergebnis : NEIN</translation>
    </message>
    <message>
        <source>Yes
%1</source>
        <translation>Ja
%1</translation>
    </message>
    <message>
        <source>No
%1</source>
        <translation>Nein
%1</translation>
    </message>
    <message>
        <source>Parley of %1 on %2: %3 (%4)</source>
        <translation>Beratung von %1 über %2: %3 (%4)</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>angenommen</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>Select an area to</source>
        <translation>Gebiet wählen, um es</translation>
    </message>
    <message>
        <source>to claim by parley</source>
        <translation>durch Beratung zu beanspruchen</translation>
    </message>
    <message>
        <source>No areas</source>
        <translation>Keine Gebiete</translation>
    </message>
    <message>
        <source>Already Tried</source>
        <translation>Schon versucht</translation>
    </message>
    <message>
        <source>Claimed!</source>
        <translation>Beansprucht!</translation>
    </message>
    <message>
        <source>Not Claimed</source>
        <translation>Nicht beansprucht</translation>
    </message>
    <message>
        <source>Minor Power</source>
        <translation>Kleinmacht</translation>
    </message>
    <message>
        <source>Power Magnate</source>
        <translation>Magnat</translation>
    </message>
    <message>
        <source>Mongols</source>
        <translation>Mongolen</translation>
    </message>
    <message>
        <source>New Minor Powers Phase</source>
        <translation>Phase neuer Kleinmächte</translation>
    </message>
    <message>
        <source>Introducing</source>
        <translation>Auftritt</translation>
    </message>
    <message>
        <source>%1 (%2-%3-%4)
appears in %5</source>
        <translation>%1 (%2-%3-%4)
erscheint in %5</translation>
    </message>
    <message>
        <source>%1 Minor Power
 has relocated to %2</source>
        <translation>Kleinmacht %1
 ist nach %2 umgezogen</translation>
    </message>
    <message>
        <source>%1 Minor Power
has collapsed!</source>
        <translation>Kleinmacht %1
ist zerfallen!</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Actv</source>
        <translation>Akt.</translation>
    </message>
    <message>
        <source>Minor Power Display</source>
        <translation>Kleinmächte</translation>
    </message>
    <message>
        <source>Ruling</source>
        <translation>Herrschen</translation>
    </message>
    <message>
        <source>Building Fort</source>
        <translation>Burgbau</translation>
    </message>
    <message>
        <source>Raising Army</source>
        <translation>Armee ausheben</translation>
    </message>
    <message>
        <source>Raiding</source>
        <translation>Plündern</translation>
    </message>
    <message>
        <source>Attacking</source>
        <translation>Angriff</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Unterhalt</translation>
    </message>
    <message>
        <source>Excess %1</source>
        <translation>Zuviel %1</translation>
    </message>
    <message>
        <source>Maintaining</source>
        <translation>Unterhalt</translation>
    </message>
    <message>
        <source>to maintain</source>
        <translation>unterhalten</translation>
    </message>
    <message>
        <source>Armies lost: %d</source>
        <translation>Armeen verloren: %d</translation>
    </message>
    <message>
        <source>Army retained</source>
        <translation>Armee bleibt</translation>
    </message>
    <message>
        <source>Armies retained</source>
        <translation>Armeen bleiben</translation>
    </message>
    <message>
        <source>Not Required</source>
        <translation>Nicht nötig</translation>
    </message>
    <message>
        <source>to build fort</source>
        <translation>Burg bauen</translation>
    </message>
    <message>
        <source>to raise army</source>
        <translation>Armee ausheben</translation>
    </message>
    <message>
        <source>Defend Raid? [%d}</source>
        <translation>Plünderung abwehren? [%d]</translation>
    </message>
    <message>
        <source>Defend? [%d]</source>
        <translation>Verteidigen? [%d]</translation>
    </message>
    <message>
        <source>Does not defend</source>
        <translation>Keine Verteidigung</translation>
    </message>
    <message>
        <source>Defends (%d Gold)</source>
        <translation>Verteidigt (%d Gold)</translation>
    </message>
    <message>
        <source>Loss %d</source>
        <translation>Verlust %d</translation>
    </message>
    <message>
        <source>Loss %d  Gold %d</source>
        <translation>Verlust %d  Gold %d</translation>
    </message>
    <message>
        <source>lost %1</source>
        <translation>%1 verloren</translation>
    </message>
    <message>
        <source>no loss</source>
        <translation>kein Verlust</translation>
    </message>
    <message>
        <source>, booty %1 gold</source>
        <translation>, Beute %1 Gold</translation>
    </message>
    <message>
        <source>raided</source>
        <translation>plünderte</translation>
    </message>
    <message>
        <source>attacked</source>
        <translation>griff an:</translation>
    </message>
    <message>
        <source>%1 lost to %2</source>
        <translation>%1 an %2 verloren</translation>
    </message>
    <message>
        <source>%1 won from %2</source>
        <translation>%1 von %2 gewonnen</translation>
    </message>
    <message>
        <source>Conquered!</source>
        <translation>Erobert!</translation>
    </message>
    <message>
        <source>Relocate to your
original court?
(%1)</source>
        <translation>Zurück an den
alten Hof?
(%1)</translation>
    </message>
    <message>
        <source>%1 has restored
court to %2</source>
        <translation>%1 hat den Hof
wieder in %2</translation>
    </message>
    <message>
        <source>Did not accept decision.
%1 is excommunicated!</source>
        <translation>Entscheidung nicht angenommen.
%1 ist exkommuniziert!</translation>
    </message>
    <message>
        <source>Diplomacy</source>
        <translation>Diplomatie</translation>
    </message>
    <message>
        <source>Has 2 Armies</source>
        <translation>Hat 2 Armeen</translation>
    </message>
    <message>
        <source>Can&apos;t succeed</source>
        <translation>Aussichtslos</translation>
    </message>
    <message>
        <source>Diplomacy Target</source>
        <translation>Ziel der Diplomatie</translation>
    </message>
    <message>
        <source>Diplomatic Tie</source>
        <translation>Diplomatisches Band</translation>
    </message>
    <message>
        <source>Diplomacy Failed</source>
        <translation>Diplomatie gescheitert</translation>
    </message>
    <message>
        <source>Successful Tie</source>
        <translation>Band geknüpft</translation>
    </message>
    <message>
        <source>%1:
Accept Decision?</source>
        <translation>%1:
Entscheidung annehmen?</translation>
    </message>
    <message>
        <source>Successful Claim</source>
        <translation>Anspruch erlangt</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>%1 gave you %2 gold</source>
        <translation>%1 gab Ihnen %2 Gold</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Handel</translation>
    </message>
    <message>
        <source>Propose trade for:</source>
        <translation>Tausch anbieten mit:</translation>
    </message>
    <message>
        <source>%1 has a
%2 operation</source>
        <translation>%1 hat eine
Aktion %2</translation>
    </message>
    <message>
        <source>%1 rejects trade</source>
        <translation>%1 lehnt den Tausch ab</translation>
    </message>
    <message>
        <source>%1: Accept trade?</source>
        <translation>%1: Tausch annehmen?</translation>
    </message>
    <message>
        <source>%1 traded you %2 for your %3</source>
        <translation>%1 tauschte Ihnen %2 gegen Ihre %3</translation>
    </message>
    <message>
        <source>base area</source>
        <translation>Ausgangsgebiet</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wählen Sie das</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Marsch</translation>
    </message>
    <message>
        <source>No armies</source>
        <translation>Keine Armeen</translation>
    </message>
    <message>
        <source>Target at max</source>
        <translation>Ziel ist voll</translation>
    </message>
    <message>
        <source>Moving armies</source>
        <translation>Armeen ziehen</translation>
    </message>
    <message>
        <source>Conquest Attempt</source>
        <translation>Eroberungsversuch</translation>
    </message>
    <message>
        <source>Target of Raid</source>
        <translation>Ziel der Plünderung</translation>
    </message>
    <message>
        <source>Base Area</source>
        <translation>Ausgangsgebiet</translation>
    </message>
    <message>
        <source>Armies moved: %d</source>
        <translation>Armeen bewegt: %d</translation>
    </message>
    <message>
        <source>to rule</source>
        <translation>zum Herrschen</translation>
    </message>
    <message>
        <source>Tax All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Taxation</source>
        <translation>Steuern</translation>
    </message>
    <message>
        <source>End Tax</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Amount %1</source>
        <translation>Betrag %1</translation>
    </message>
    <message>
        <source>Taxing</source>
        <translation>Besteuerung</translation>
    </message>
    <message>
        <source>to tax</source>
        <translation>besteuern</translation>
    </message>
    <message>
        <source>or exploit</source>
        <translation>oder ausbeuten</translation>
    </message>
    <message>
        <source>Already Taxed</source>
        <translation>Schon besteuert</translation>
    </message>
    <message>
        <source>Taxed: %d Gold</source>
        <translation>Steuer: %d Gold</translation>
    </message>
    <message>
        <source>-1 and Unrest</source>
        <translation>-1 und Unruhe</translation>
    </message>
    <message>
        <source>to trade with</source>
        <translation>zum Handeln</translation>
    </message>
    <message>
        <source>Already Traded</source>
        <translation>Schon gehandelt</translation>
    </message>
    <message>
        <source>No trade base</source>
        <translation>Keine Handelsbasis</translation>
    </message>
    <message>
        <source>Trading</source>
        <translation>Handel</translation>
    </message>
    <message>
        <source>Gold Loss 1</source>
        <translation>Gold -1</translation>
    </message>
    <message>
        <source>Gold Gained 1</source>
        <translation>Gold +1</translation>
    </message>
    <message>
        <source>Gold Gained 2</source>
        <translation>Gold +2</translation>
    </message>
    <message>
        <source>Catholic</source>
        <translation>Katholisch</translation>
    </message>
    <message>
        <source>Protestant</source>
        <translation>Protest.</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>Orthodox</translation>
    </message>
    <message>
        <source>Islamic</source>
        <translation>Islamisch</translation>
    </message>
    <message>
        <source>Pagan</source>
        <translation>Heidnisch</translation>
    </message>
    <message>
        <source>Heretical</source>
        <translation>Häretisch</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Romance</source>
        <translation>Romanisch</translation>
    </message>
    <message>
        <source>Germanic</source>
        <translation>Germanisch</translation>
    </message>
    <message>
        <source>Slavonic</source>
        <translation>Slawisch</translation>
    </message>
    <message>
        <source>Hellenic</source>
        <translation>Hellenisch</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Keltisch</translation>
    </message>
    <message>
        <source>Finno-Ugric</source>
        <translation>Finno-ugrisch</translation>
    </message>
    <message>
        <source>Afro-Asiatic</source>
        <translation>Afroasiatisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>North Italic</source>
        <translation>Norditalisch</translation>
    </message>
    <message>
        <source>South Italic</source>
        <translation>Süditalisch</translation>
    </message>
    <message>
        <source>Langue d&apos;Oc</source>
        <translation>Langue d&apos;Oc</translation>
    </message>
    <message>
        <source>Langue d&apos;Oil</source>
        <translation>Langue d&apos;Oïl</translation>
    </message>
    <message>
        <source>Iberian</source>
        <translation>Iberisch</translation>
    </message>
    <message>
        <source>Vlach</source>
        <translation>Walachisch</translation>
    </message>
    <message>
        <source>Anglo-Saxon</source>
        <translation>Angelsächsisch</translation>
    </message>
    <message>
        <source>Low Frankish</source>
        <translation>Niederfränkisch</translation>
    </message>
    <message>
        <source>Old Saxon</source>
        <translation>Altsächsisch</translation>
    </message>
    <message>
        <source>Old German</source>
        <translation>Althochdeutsch</translation>
    </message>
    <message>
        <source>Old Norse</source>
        <translation>Altnordisch</translation>
    </message>
    <message>
        <source>West Slavonic</source>
        <translation>Westslawisch</translation>
    </message>
    <message>
        <source>East Slavonic</source>
        <translation>Ostslawisch</translation>
    </message>
    <message>
        <source>South Slavonic</source>
        <translation>Südslawisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenisch</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latein</translation>
    </message>
    <message>
        <source>Gaulish</source>
        <translation>Gallisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Magyar</source>
        <translation>Magyarisch</translation>
    </message>
    <message>
        <source>Hamitic</source>
        <translation>Hamitisch</translation>
    </message>
    <message>
        <source>Semitic</source>
        <translation>Semitisch</translation>
    </message>
    <message>
        <source>Caucasian</source>
        <translation>Kaukasisch</translation>
    </message>
    <message>
        <source>Completed : %1/%2 Turns</source>
        <translation>Erreicht : %1/%2 Züge</translation>
    </message>
    <message>
        <source>Not Applicable</source>
        <translation>Entfällt</translation>
    </message>
    <message>
        <source>Not converting : Excommunicated</source>
        <translation>Kein Wechsel : exkommuniziert</translation>
    </message>
    <message>
        <source>Converting to : %1</source>
        <translation>Wechsel zu : %1</translation>
    </message>
    <message>
        <source>Not converting : Need Tie</source>
        <translation>Kein Wechsel : Band nötig</translation>
    </message>
    <message>
        <source>Need claim to convert</source>
        <translation>Wechsel nur mit Anspruch</translation>
    </message>
    <message>
        <source> Religious Conversion Status</source>
        <translation> Stand des Glaubenswechsels</translation>
    </message>
    <message>
        <source> Language Conversion Status</source>
        <translation> Stand des Sprachwechsels</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Type : </source>
        <translation>Art : </translation>
    </message>
    <message>
        <source>Probability : %1</source>
        <translation>Chance : %1</translation>
    </message>
    <message>
        <source>Number of appearances : %1/%2</source>
        <translation>Zahl der Auftritte : %1/%2</translation>
    </message>
    <message>
        <source>Minor Power Appearance</source>
        <translation>Auftritt einer Kleinmacht</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Zins</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>Ausb.</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Herr.</translation>
    </message>
    <message>
        <source>Raid</source>
        <translation>Raub</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Fort</source>
        <translation>Burg</translation>
    </message>
    <message>
        <source>Army</source>
        <translation>Armee</translation>
    </message>
    <message>
        <source>Dip</source>
        <translation>Dipl.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Gebiet</translation>
    </message>
    <message>
        <source>Emp</source>
        <translation>Emp</translation>
    </message>
    <message>
        <source>Rel</source>
        <translation>Rel.</translation>
    </message>
    <message>
        <source>Lang</source>
        <translation>Spr.</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Bev.</translation>
    </message>
    <message>
        <source>SeaF</source>
        <translation>See</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sich.</translation>
    </message>
    <message>
        <source>No Court</source>
        <translation>Kein Hof</translation>
    </message>
    <message>
        <source>Claimed</source>
        <translation>Beansprucht</translation>
    </message>
    <message>
        <source>No Claim</source>
        <translation>Kein Anspr.</translation>
    </message>
    <message>
        <source>Islam</source>
        <translation>Islam</translation>
    </message>
    <message>
        <source>1 (Max 2)</source>
        <translation>1 (Max 2)</translation>
    </message>
    <message>
        <source>Ties &amp; Claims</source>
        <translation>Bande &amp; Anspr.</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Seafaring</source>
        <translation>Seefahrt</translation>
    </message>
    <message>
        <source>Areas
with increased
range</source>
        <translation>Gebiete
mit größerer
Reichweite</translation>
    </message>
    <message>
        <source>Range in Gold</source>
        <translation>Reichw. in Gold</translation>
    </message>
    <message>
        <source>Select Operation</source>
        <translation>Aktion wählen</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Empire</source>
        <translation>Reich</translation>
    </message>
    <message>
        <source>Op</source>
        <translation>Akt</translation>
    </message>
    <message>
        <source>Mtnc</source>
        <translation>Unt.</translation>
    </message>
    <message>
        <source>Conv</source>
        <translation>Bek.</translation>
    </message>
    <message>
        <source>VPs</source>
        <translation>SP</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Final Ranking</source>
        <translation>Endstand</translation>
    </message>
    <message>
        <source>Empires Status Display</source>
        <translation>Übersicht der Reiche</translation>
    </message>
    <message>
        <source>Enemy Rating Display</source>
        <translation>Feindschaften</translation>
    </message>
    <message>
        <source>+ is Friendly  - is Unfriendly</source>
        <translation>+ ist freundlich  - ist feindlich</translation>
    </message>
    <message>
        <source>%1 Raider</source>
        <translation>Plünderer von %1</translation>
    </message>
    <message>
        <source>%1 Minor Power</source>
        <translation>Kleinmacht %1</translation>
    </message>
    <message>
        <source>Stature
Check</source>
        <translation>Rang-
probe</translation>
    </message>
    <message>
        <source> (Excom)</source>
        <translation> (exkomm.)</translation>
    </message>
    <message>
        <source>Victory Point Chart</source>
        <translation>Siegpunkte</translation>
    </message>
    <message>
        <source>%1 accepts trade</source>
        <translation>%1 nimmt den Tausch an</translation>
    </message>
    <message>
        <source>Language (from the next start)</source>
        <translation>Sprache (ab dem nächsten Start)</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Die des Systems</translation>
    </message>
    <message>
        <source>Talveron scenario (*.SCN)</source>
        <translation>Talveron-Szenario (*.SCN)</translation>
    </message>
    <message>
        <source>Talveron saved game (*.TL)</source>
        <translation>Talveron-Spielstand (*.TL)</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1
File not found.
Check the file name and try again.</source>
        <translation>%1
Datei nicht gefunden.
Bitte den Dateinamen prüfen.</translation>
    </message>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
Der Pfad existiert nicht.
Bitte den Pfad prüfen.</translation>
    </message>
    <message>
        <source>%1
This file or its folder is read-only.
Choose another name.</source>
        <translation>%1
Datei oder Ordner ist schreibgeschützt.
Bitte einen anderen Namen wählen.</translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation>ACHTUNG</translation>
    </message>
    <message>
        <source>excommunicated</source>
        <translation>exkommuniziert</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>armies</source>
        <translation>Armeen</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>niemandem</translation>
    </message>
    <message>
        <source>MONGOLS</source>
        <translation>MONGOLEN</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>RELIGION</source>
        <translation>RELIGION</translation>
    </message>
    <message>
        <source>Show chances</source>
        <translation>Chancen zeigen</translation>
    </message>
    <message>
        <source>Show hints for a first game</source>
        <translation>Hinweise für ein erstes Spiel zeigen</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>Mark each area with its owner&apos;s initial</source>
        <translation>Initiale des Besitzers in jedem Gebiet zeigen</translation>
    </message>
    <message>
        <source>Play the map with the keyboard</source>
        <translation>Die Karte mit der Tastatur spielen</translation>
    </message>
    <message>
        <source>Tie in %1 lost at the king&apos;s death</source>
        <translation>Band in %1 beim Tod des Königs verloren</translation>
    </message>
    <message>
        <source>Claim on %1 lost at the king&apos;s death</source>
        <translation>Anspruch auf %1 beim Tod des Königs verloren</translation>
    </message>
    <message>
        <source>%1 in unrest at the king&apos;s death</source>
        <translation>%1 in Unruhe beim Tod des Königs</translation>
    </message>
    <message>
        <source>Your king died after %1 years, and his heir reigns</source>
        <translation>Ihr König starb nach %1 Jahren, sein Erbe regiert</translation>
    </message>
    <message>
        <source>Your king died after %1 years, heirless: your cards are lost</source>
        <translation>Ihr König starb nach %1 Jahren ohne Erben: Ihre Karten sind verloren</translation>
    </message>
    <message>
        <source>Your king died after %1 years, heirless</source>
        <translation>Ihr König starb nach %1 Jahren ohne Erben</translation>
    </message>
    <message>
        <source>The king of %1 died after %2 years, heirless</source>
        <translation>Der König von %1 starb nach %2 Jahren ohne Erben</translation>
    </message>
    <message>
        <source>The king of %1 died after %2 years</source>
        <translation>Der König von %1 starb nach %2 Jahren</translation>
    </message>
    <message>
        <source>Your court was lost: in exile</source>
        <translation>Ihr Hof ging verloren: im Exil</translation>
    </message>
    <message>
        <source>%1 came back to you</source>
        <translation>%1 gehört wieder Ihnen</translation>
    </message>
    <message>
        <source>Rebellion in %1: an army lost</source>
        <translation>Aufstand in %1: ein Heer verloren</translation>
    </message>
    <message>
        <source>Improved Defense card lost</source>
        <translation>Karte Bessere Verteidigung verloren</translation>
    </message>
    <message>
        <source>%1&apos;s diplomacy in %2: failed</source>
        <translation>Diplomatie von %1 in %2: gescheitert</translation>
    </message>
    <message>
        <source>%1&apos;s diplomacy in %2: a tie</source>
        <translation>Diplomatie von %1 in %2: ein Band</translation>
    </message>
    <message>
        <source>%1&apos;s diplomacy in %2: no effect</source>
        <translation>Diplomatie von %1 in %2: ohne Wirkung</translation>
    </message>
    <message>
        <source>% chance</source>
        <translation>% Chance</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>%1 not connected to court: in unrest</source>
        <translation>%1 ohne Verbindung zum Hof: in Unruhe</translation>
    </message>
    <message>
        <source>Talveron Help</source>
        <translation>Talveron-Hilfe</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Your armies cost more than your areas support. Click an area with a red box to pay for its armies, &quot;All&quot; to pay where the gold allows, or &quot;End&quot;: the armies not paid for are lost.</source>
        <translation>Ihre Armeen kosten mehr, als Ihre Gebiete tragen. Klicken Sie ein Gebiet mit rotem Kästchen, um seine Armeen zu bezahlen, „Alle“, um zu zahlen, soweit das Gold reicht, oder „Ende“: die nicht bezahlten Armeen gehen verloren.</translation>
    </message>
    <message>
        <source>Click your areas to tax them (gold equal to their social state, at a risk of unrest) or exploit them; &quot;Tax All&quot; taxes every safe area, &quot;End Tax&quot; ends the taxation.</source>
        <translation>Klicken Sie Ihre Gebiete, um sie zu besteuern (Gold gleich ihrer Sozialstufe, mit dem Risiko von Unruhe) oder auszubeuten; „Alle“ besteuert jedes sichere Gebiet, „Ende“ beendet die Steuern.</translation>
    </message>
    <message>
        <source>Your turn: start with &quot;Tax&quot;. Then pick an endeavour (each costs an operation and gold) and click an area on the map. &quot;End&quot; ends the turn. F1 opens the help for whatever is under the mouse.</source>
        <translation>Sie sind am Zug: beginnen Sie mit „Zins“. Wählen Sie dann ein Vorhaben (jedes kostet eine Aktion und Gold) und klicken Sie ein Gebiet der Karte. „Ende“ beendet den Zug. F1 öffnet die Hilfe zu dem, was unter der Maus ist.</translation>
    </message>
    <message>
        <source>Extra gold raises the rating, and with it the chance of success. Click 0 to 3, or Cancel to do nothing.</source>
        <translation>Zusätzliches Gold hebt die Wertung und mit ihr die Aussicht auf Erfolg. Klicken Sie 0 bis 3, oder Abbrechen, um nichts zu tun.</translation>
    </message>
    <message>
        <source>Your area is attacked. Click the gold to defend with (it adds to your military stature), or Cancel not to defend.</source>
        <translation>Ihr Gebiet wird angegriffen. Klicken Sie das Gold für die Verteidigung (es zählt zu Ihrem militärischen Rang), oder Abbrechen, um nicht zu verteidigen.</translation>
    </message>
    <message>
        <source>A parley: the Christian empires vote in turn. Press Yes or No when your turn to vote comes; the question passes when the yes votes outnumber the no votes.</source>
        <translation>Eine Beratung: die christlichen Reiche stimmen der Reihe nach ab. Drücken Sie Ja oder Nein, wenn Sie an der Reihe sind; die Frage ist angenommen, wenn die Ja-Stimmen die Nein-Stimmen überwiegen.</translation>
    </message>
    <message>
        <source>You were dealt a holding card. A click on a card in the title bar plays it; the mouse resting on it gives its full name.</source>
        <translation>Sie haben eine Besitzkarte erhalten. Ein Klick auf eine Karte in der Titelleiste spielt sie; ruht die Maus darauf, erscheint ihr voller Name.</translation>
    </message>
    <message>
        <source>The round is over: victory points are counted and the game is saved. Status &gt; Empire Status and VP Chart show how the empires stand.</source>
        <translation>Die Runde ist vorbei: die Siegpunkte werden gezählt und das Spiel wird gespeichert. Status &gt; Reichsübersicht und SP-Diagramm zeigen, wie die Reiche stehen.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>How to Play	F1</source>
        <translation>Spielanleitung	F1</translation>
    </message>
    <message>
        <source>Keys and Mouse</source>
        <translation>Tasten und Maus</translation>
    </message>
    <message>
        <source>Show Hints</source>
        <translation>Hinweise zeigen</translation>
    </message>
    <message>
        <source>About Talveron</source>
        <translation>Über Talveron</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Neuling</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Conqueror</source>
        <translation>Eroberer</translation>
    </message>
    <message>
        <source>Diplomat</source>
        <translation>Diplomat</translation>
    </message>
    <message>
        <source>Merchant</source>
        <translation>Händler</translation>
    </message>
    <message>
        <source>Builder</source>
        <translation>Baumeister</translation>
    </message>
    <message>
        <source>Zealot</source>
        <translation>Eiferer</translation>
    </message>
    <message>
        <source>Social state maximum of %1 up by 1</source>
        <translation>Höchste Sozialstufe von %1 um 1 gestiegen</translation>
    </message>
    <message>
        <source>Population of %1 up by 1</source>
        <translation>Bevölkerung von %1 um 1 gestiegen</translation>
    </message>
    <message>
        <source>Heresy spread to %1</source>
        <translation>Häresie breitet sich nach %1 aus</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <translation>%1 bekehrt</translation>
    </message>
    <message>
        <source>Card received: %1</source>
        <translation>Karte erhalten: %1</translation>
    </message>
    <message>
        <source>Card discarded: %1</source>
        <translation>Karte abgelegt: %1</translation>
    </message>
    <message>
        <source>%1 broke away and went back to %2</source>
        <translation>%1 fiel ab und ging zurück an %2</translation>
    </message>
    <message>
        <source>%1 broke away: independent</source>
        <translation>%1 fiel ab: unabhängig</translation>
    </message>
    <message>
        <source>Your court was lost and moved to %1</source>
        <translation>Ihr Hof ging verloren und zog nach %1</translation>
    </message>
    <message>
        <source>%1 played %2 on %3: %4</source>
        <translation>%1 spielte %2 auf %3: %4</translation>
    </message>
    <message>
        <source>claimed</source>
        <translation>beansprucht</translation>
    </message>
    <message>
        <source>control failed</source>
        <translation>Übernahme gescheitert</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>übernommen</translation>
    </message>
    <message>
        <source>your claim lost</source>
        <translation>Ihr Anspruch verloren</translation>
    </message>
    <message>
        <source>your tie lost</source>
        <translation>Ihr Band verloren</translation>
    </message>
    <message>
        <source>Subversion</source>
        <translation>Umsturz</translation>
    </message>
    <message>
        <source>a rebellion</source>
        <translation>ein Aufstand</translation>
    </message>
    <message>
        <source>unrest</source>
        <translation>Unruhe</translation>
    </message>
    <message>
        <source>no effect</source>
        <translation>ohne Wirkung</translation>
    </message>
    <message>
        <source>Military check after a defence: %1 to %2</source>
        <translation>Militärprüfung nach einer Verteidigung: %1 auf %2</translation>
    </message>
    <message>
        <source>A minor power rose in %1</source>
        <translation>In %1 erhob sich eine Kleinmacht</translation>
    </message>
    <message>
        <source>The minor power&apos;s colour</source>
        <translation>Die Farbe der Kleinmacht</translation>
    </message>
    <message>
        <source>Its seat</source>
        <translation>Ihr Sitz</translation>
    </message>
    <message>
        <source>Its statures: military-administration-diplomatic</source>
        <translation>Ihre Ränge: Militär-Verwaltung-Diplomatie</translation>
    </message>
    <message>
        <source>Years it has been in play</source>
        <translation>Jahre im Spiel</translation>
    </message>
    <message>
        <source>Areas it holds</source>
        <translation>Ihre Gebiete</translation>
    </message>
    <message>
        <source>Forts in its areas</source>
        <translation>Burgen in ihren Gebieten</translation>
    </message>
    <message>
        <source>Armies in its areas</source>
        <translation>Armeen in ihren Gebieten</translation>
    </message>
    <message>
        <source>%1 traded with %2</source>
        <translation>%1 handelte mit %2</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>Ziel: </translation>
    </message>
    <message>
        <source>Area: </source>
        <translation>Gebiet: </translation>
    </message>
    <message>
        <source>A minor power</source>
        <translation>Eine Kleinmacht</translation>
    </message>
    <message>
        <source>%1. Military %2, administration %3, diplomacy %4. Gold %5. Cards: %6.</source>
        <translation>%1. Militär %2, Verwaltung %3, Diplomatie %4. Gold %5. Karten: %6.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>independent</source>
        <translation>unabhängig</translation>
    </message>
    <message>
        <source>, court</source>
        <translation>, Hof</translation>
    </message>
    <message>
        <source>, social state %1</source>
        <translation>, Sozialstufe %1</translation>
    </message>
    <message>
        <source>, in unrest</source>
        <translation>, in Unruhe</translation>
    </message>
    <message>
        <source>, forts %1, armies %2</source>
        <translation>, Burgen %1, Armeen %2</translation>
    </message>
    <message>
        <source>%1 gold</source>
        <translation>%1 Gold</translation>
    </message>
    <message>
        <source>Exploit</source>
        <translation>Ausbeuten</translation>
    </message>
    <message>
        <source>Cancel: nothing is done and nothing is paid</source>
        <translation>Abbrechen: nichts geschieht, nichts wird bezahlt</translation>
    </message>
    <message>
        <source>%1 more gold: the rating rises by %1</source>
        <translation>%1 Gold mehr: die Wertung steigt um %1</translation>
    </message>
    <message>
        <source>; chance of success %1%</source>
        <translation>; Aussicht auf Erfolg %1%</translation>
    </message>
    <message>
        <source>Tax: gold equal to the social state, at a risk of unrest</source>
        <translation>Zins: Gold gleich der Sozialstufe, mit dem Risiko von Unruhe</translation>
    </message>
    <message>
        <source>C: leave the area untaxed</source>
        <translation>C: das Gebiet nicht besteuern</translation>
    </message>
    <message>
        <source>Exp: exploit, 0 to 3 gold for a step of social state and unrest</source>
        <translation>Ausb.: ausbeuten, 0 bis 3 Gold für eine Sozialstufe und Unruhe</translation>
    </message>
    <message>
        <source>Yes: go ahead</source>
        <translation>Ja: ausführen</translation>
    </message>
    <message>
        <source>Cancel: do nothing</source>
        <translation>Abbrechen: nichts tun</translation>
    </message>
    <message>
        <source>%1, a minor power&apos;s area, in its owner&apos;s colour</source>
        <translation>%1, Gebiet einer Kleinmacht, in der Farbe des Besitzers</translation>
    </message>
    <message>
        <source>%1, %2&apos;s area, in its owner&apos;s colour</source>
        <translation>%1, Gebiet von %2, in der Farbe des Besitzers</translation>
    </message>
    <message>
        <source>%1, independent area, in its owner&apos;s colour</source>
        <translation>%1, unabhängiges Gebiet, in der Farbe des Besitzers</translation>
    </message>
    <message>
        <source>Its language (the colour) and religion: a click shows how near a conversion is</source>
        <translation>Seine Sprache (die Farbe) und Religion: ein Klick zeigt, wie nah eine Bekehrung ist</translation>
    </message>
    <message>
        <source>Social state %1 (normal %2)%3, population %4: from -3 to 3</source>
        <translation>Sozialstufe %1 (normal %2)%3, Bevölkerung %4: von -3 bis 3</translation>
    </message>
    <message>
        <source>Population %1: the armies it supports</source>
        <translation>Bevölkerung %1: die Armeen, die sie trägt</translation>
    </message>
    <message>
        <source>Forts: %1 of 3, they defend the area</source>
        <translation>Burgen: %1 von 3, sie verteidigen das Gebiet</translation>
    </message>
    <message>
        <source>Armies: %1 of 3, they move, attack and defend</source>
        <translation>Armeen: %1 von 3, sie ziehen, greifen an und verteidigen</translation>
    </message>
    <message>
        <source>%1 holds a claim here (C)</source>
        <translation>%1 hat hier einen Anspruch (C)</translation>
    </message>
    <message>
        <source>%1 holds a tie here (T)</source>
        <translation>%1 hat hier ein Band (T)</translation>
    </message>
    <message>
        <source>Ties (T) and claims (C) of the empires on this area</source>
        <translation>Bande (T) und Ansprüche (C) der Reiche auf dieses Gebiet</translation>
    </message>
    <message>
        <source>Cost: the gold the endeavour takes</source>
        <translation>Kosten: das Gold, das das Vorhaben braucht</translation>
    </message>
    <message>
        <source>Rating: the higher, the likelier the endeavour succeeds</source>
        <translation>Wertung: je höher, desto eher gelingt das Vorhaben</translation>
    </message>
    <message>
        <source>Tax: tax or exploit your areas, once a turn</source>
        <translation>Zins: Ihre Gebiete besteuern oder ausbeuten, einmal je Zug</translation>
    </message>
    <message>
        <source>Rule: raise an area&apos;s social state or calm its unrest</source>
        <translation>Herrschaft: die Sozialstufe eines Gebiets heben oder seine Unruhe beruhigen</translation>
    </message>
    <message>
        <source>Raid: strike another&apos;s area for booty</source>
        <translation>Raub: das Gebiet eines anderen um Beute überfallen</translation>
    </message>
    <message>
        <source>Move: move armies to your own area, or conquer another&apos;s</source>
        <translation>Zug: Armeen in ein eigenes Gebiet ziehen oder ein fremdes erobern</translation>
    </message>
    <message>
        <source>Fort: build a fort in one of your areas</source>
        <translation>Burg: eine Burg in einem Ihrer Gebiete bauen</translation>
    </message>
    <message>
        <source>Army: raise an army in one of your areas</source>
        <translation>Armee: eine Armee in einem Ihrer Gebiete aufstellen</translation>
    </message>
    <message>
        <source>Trade: a little gold from an area where you hold a tie</source>
        <translation>Handel: etwas Gold aus einem Gebiet, mit dem Sie ein Band haben</translation>
    </message>
    <message>
        <source>Dip: diplomacy from your court: ties, claims and takeovers</source>
        <translation>Dipl.: Diplomatie von Ihrem Hof aus: Bande, Ansprüche und Übernahmen</translation>
    </message>
    <message>
        <source>Area: click areas to edit them</source>
        <translation>Gebiet: Gebiete anklicken, um sie zu bearbeiten</translation>
    </message>
    <message>
        <source>Emp: edit the empires</source>
        <translation>Reich: die Reiche bearbeiten</translation>
    </message>
    <message>
        <source>Rel: pick a religion in the legend, then paint areas with it</source>
        <translation>Rel.: eine Religion in der Legende wählen und Gebiete damit malen</translation>
    </message>
    <message>
        <source>Lang: pick a language in the legend, then paint areas with it</source>
        <translation>Spr.: eine Sprache in der Legende wählen und Gebiete damit malen</translation>
    </message>
    <message>
        <source>Pop: pick a population in the legend, then paint areas with it</source>
        <translation>Bev.: eine Bevölkerung in der Legende wählen und Gebiete damit malen</translation>
    </message>
    <message>
        <source>SeaF: click areas to switch their seafaring</source>
        <translation>Seef.: Gebiete anklicken, um ihre Seefahrt umzuschalten</translation>
    </message>
    <message>
        <source>Year: the scenario&apos;s starting year</source>
        <translation>Jahr: das Anfangsjahr des Szenarios</translation>
    </message>
    <message>
        <source>Save: save the scenario</source>
        <translation>Speichern: das Szenario speichern</translation>
    </message>
    <message>
        <source>End: end the turn</source>
        <translation>Ende: den Zug beenden</translation>
    </message>
    <message>
        <source>Taxation: click your areas to tax or exploit them</source>
        <translation>Steuern: Ihre Gebiete anklicken, um sie zu besteuern oder auszubeuten</translation>
    </message>
    <message>
        <source>Tax All: tax every area where it is safe</source>
        <translation>Alle: jedes Gebiet besteuern, wo es sicher ist</translation>
    </message>
    <message>
        <source>End Tax: end the taxation</source>
        <translation>Ende: die Steuern beenden</translation>
    </message>
    <message>
        <source>The gold taxing every remaining area would bring</source>
        <translation>Das Gold, das die Steuer aller übrigen Gebiete brächte</translation>
    </message>
    <message>
        <source>Maintenance: each army beyond an area&apos;s population costs 1 gold</source>
        <translation>Unterhalt: jede Armee über die Bevölkerung eines Gebiets hinaus kostet 1 Gold</translation>
    </message>
    <message>
        <source>All: pay for every army the gold allows</source>
        <translation>Alle: jede Armee bezahlen, soweit das Gold reicht</translation>
    </message>
    <message>
        <source>End: the armies not paid for are lost</source>
        <translation>Ende: die nicht bezahlten Armeen gehen verloren</translation>
    </message>
    <message>
        <source>The armies not yet paid for</source>
        <translation>Die noch nicht bezahlten Armeen</translation>
    </message>
    <message>
        <source>Empire, in the order of the ranking</source>
        <translation>Reich, in der Reihenfolge der Wertung</translation>
    </message>
    <message>
        <source>The king&apos;s statures: military-administration-diplomatic (between stars: heirless; white: excommunicated)</source>
        <translation>Die Ränge des Königs: Militär-Verwaltung-Diplomatie (zwischen Sternen: ohne Erben; weiß: exkommuniziert)</translation>
    </message>
    <message>
        <source>Years the king has reigned</source>
        <translation>Jahre, die der König regiert</translation>
    </message>
    <message>
        <source>Gold in the treasury</source>
        <translation>Gold im Schatz</translation>
    </message>
    <message>
        <source>Operations left this turn</source>
        <translation>Verbleibende Aktionen dieses Zuges</translation>
    </message>
    <message>
        <source>Areas held</source>
        <translation>Gehaltene Gebiete</translation>
    </message>
    <message>
        <source>Gold from taxing every area of positive social state</source>
        <translation>Gold aus der Steuer jedes Gebiets mit positiver Sozialstufe</translation>
    </message>
    <message>
        <source>Armies beyond what the areas&apos; population supports</source>
        <translation>Armeen über das hinaus, was die Bevölkerung der Gebiete trägt</translation>
    </message>
    <message>
        <source>Victory points from conversions this round</source>
        <translation>Siegpunkte aus Bekehrungen dieser Runde</translation>
    </message>
    <message>
        <source>Victory points of this round: each area&apos;s social state + 3, + 6 when claimed</source>
        <translation>Siegpunkte dieser Runde: Sozialstufe jedes Gebiets + 3, + 6 mit Anspruch</translation>
    </message>
    <message>
        <source>The score: twice the average of the rounds, once this round, over three</source>
        <translation>Die Wertung: zweimal der Schnitt der Runden, einmal diese Runde, durch drei</translation>
    </message>
    <message>
        <source>Below -4 an enemy, above 5 a friend</source>
        <translation>Unter -4 ein Feind, über 5 ein Freund</translation>
    </message>
    <message>
        <source>Each row: how that empire rates the others</source>
        <translation>Jede Zeile: wie dieses Reich die anderen sieht</translation>
    </message>
    <message>
        <source>How each empire rates %1</source>
        <translation>Wie jedes Reich %1 sieht</translation>
    </message>
    <message>
        <source>How %1 rates the others</source>
        <translation>Wie %1 die anderen sieht</translation>
    </message>
    <message>
        <source>How %1 rates %2: below -4 an enemy, above 5 a friend</source>
        <translation>Wie %1 %2 sieht: unter -4 ein Feind, über 5 ein Freund</translation>
    </message>
    <message>
        <source>Military stature: conquests, raids and defence</source>
        <translation>Militärischer Rang: Eroberungen, Raubzüge und Verteidigung</translation>
    </message>
    <message>
        <source>Administration stature: rule, forts and armies</source>
        <translation>Rang der Verwaltung: Herrschaft, Burgen und Armeen</translation>
    </message>
    <message>
        <source>Diplomatic stature: trade, diplomacy and parleys</source>
        <translation>Diplomatischer Rang: Handel, Diplomatie und Beratungen</translation>
    </message>
    <message>
        <source>%1 (0, 1, 2, 3, 5 or 9)</source>
        <translation>%1 (0, 1, 2, 3, 5 oder 9)</translation>
    </message>
    <message>
        <source>An empty place for a holding card</source>
        <translation>Ein freier Platz für eine Besitzkarte</translation>
    </message>
    <message>
        <source>%1 (%2): a click plays it</source>
        <translation>%1 (%2): ein Klick spielt sie</translation>
    </message>
    <message>
        <source>The empire&apos;s language and religion: a click shows them</source>
        <translation>Sprache und Religion des Reichs: ein Klick zeigt sie</translation>
    </message>
    <message>
        <source>Operations left this turn: each endeavour takes one</source>
        <translation>Verbleibende Aktionen dieses Zuges: jedes Vorhaben braucht eine</translation>
    </message>
    <message>
        <source>The court: %1, where diplomacy starts and routes lead</source>
        <translation>Der Hof: %1, wo Diplomatie beginnt und Wege hinführen</translation>
    </message>
    <message>
        <source>The court, where diplomacy starts and routes lead</source>
        <translation>Der Hof, wo Diplomatie beginnt und Wege hinführen</translation>
    </message>
    <message>
        <source>The empire whose turn it is</source>
        <translation>Das Reich am Zug</translation>
    </message>
    <message>
        <source>The empire&apos;s colour; the circle holds the operations left</source>
        <translation>Die Farbe des Reichs; der Kreis zeigt die verbleibenden Aktionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show hints again</source>
        <translation>&amp;Keine Hinweise mehr zeigen</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>zu %1</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>No remote seats: &quot;Remote&quot; gives one.</source>
        <translation>Keine Plätze im Netz: &quot;Netz&quot; richtet einen ein.</translation>
    </message>
    <message>
        <source>Join Network Game</source>
        <translation>Netzwerkspiel beitreten</translation>
    </message>
    <message>
        <source>Host Network Game</source>
        <translation>Netzwerkspiel anbieten</translation>
    </message>
    <message>
        <source>&amp;End Turn</source>
        <translation>Zug &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Leave Game</source>
        <translation>Spiel &amp;verlassen</translation>
    </message>
    <message>
        <source>The host has gone.</source>
        <translation>Der Gastgeber ist nicht mehr da.</translation>
    </message>
    <message>
        <source>The host cannot be reached.</source>
        <translation>Der Gastgeber ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The host sent a message that does not read: %1</source>
        <translation>Der Gastgeber sandte eine unlesbare Nachricht: %1</translation>
    </message>
    <message>
        <source>The host sent a picture that does not read.</source>
        <translation>Der Gastgeber sandte ein unlesbares Bild.</translation>
    </message>
    <message>
        <source>Not a host: %1</source>
        <translation>Kein Gastgeber: %1</translation>
    </message>
    <message>
        <source>The code of your seat at %1:</source>
        <translation>Der Code Ihres Platzes bei %1:</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>Warten auf %1</translation>
    </message>
    <message>
        <source>keeps its code from before</source>
        <translation>behält seinen Code von vorher</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>%1: %2, joined</source>
        <translation>%1: %2, beigetreten</translation>
    </message>
</context>
</TS>
