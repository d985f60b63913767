<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Tx</name>
    <message>
        <source>The game&apos;s data was not found: no folder holds the map file %1.
Folders looked in:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game folder cannot be created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installed map file cannot be read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map file cannot be written in the game folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scenario %1 cannot be copied into the game folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game folder cannot be used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error: a value out of range before saving
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The game was saved with the nearest legal values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenario file has changed.
Do you want to save first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while reading
%1

The error number is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scenario was not saved.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game will be saved at
end of each round.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talveron
Version 2.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenario Editor : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the game (it is saved at the end of every round)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round %1 was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*** ERROR ***
Game not saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has not been saved.
Save it before the game ends?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected to court
%1 in unrest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has armies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indep. Audit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Political</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Religion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Population</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forts &amp;&amp; Armies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ties &amp;&amp; Claims</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SeaFaring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip to My Turn	F8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Instant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Save Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empire Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enemy Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Powers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VP Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since Your Last Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route Costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;pecial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy Extra Ops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trade Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claim by Parley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Scenario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Scenario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Audit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problems encountered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Court areas cannot be heretical.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Court areas must have a claim.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An empire has no court specified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more empire colors are the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An empire has no areas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No empires specified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more data problems have been</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>encountered with this scenario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press OK to correct this scenario using the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenario Editor or press CANCEL to exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &quot;Computer&quot; or &quot;Player&quot;
for each empire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t switch to a computer player
until end of current operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Minor Powers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Trading of Holding Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduced Language Differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduced Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show what happened since my last turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the empire to play between persons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: since your last turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has happened to your empire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this at the start of each turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click or press a key to begin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show whose turn it is when the turn passes to another person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenario Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg BUG!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Controlled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social State +1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social State -1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrest Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Unrest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friendly Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-3 Social State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsuccessful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Court Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mongol Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have Tie/Claim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Tie/Claim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already Claimed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Have Tie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Relig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increased by 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decreased by 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excommunicated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same Religion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different Religion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Claimed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Controlled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Independent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now Claimed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resuming an earlier game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend another round?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game will end after
a random number of turns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not taxed
End anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining Operations
End anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all taxed
End anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increased Revenue would have
no effect since you have
no remaining taxable areas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot call a parley
when excommunicated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot call a parley
unless Christian religion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May only be played
in the Taxation Phase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May only be played in Parleys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use is automatic during conquests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use is automatic while defending.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral Fortifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social State Increases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Social States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Population Increases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread of Heresy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Religious Conversions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language Conversions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognition of Claim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynastic Inheritance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voluntary Stature Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diplomatic Coup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subversion Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increased Revenue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Votes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Military Advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Religious Fervor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revolution Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improved Defense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all armies maintained.
End anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Army Maintainance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long name is null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empire name is null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid treasury value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statures must be 0,1,2,3,5 or 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No empires to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an empire first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a
Holding Card to trade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no Holding
Cards to trade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no Holding
Cards to trade for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a Holding
Card to receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year of Plenty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year of Famine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tech Advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improved Farming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tech Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreads each turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unless conquered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has accepted
a %2 for a %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Accept a %2
for a %3 card?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trade Proposal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop Val</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnate Appearance : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mongol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The year must not be above %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empire Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treasury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select empire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area must be controlled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colrs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Court</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to add/remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ownership</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>court area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>claims</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete empire?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empire E%d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to set/unset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seafaring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t be SeaFaring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land-locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empire Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empire Colors : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constructing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral Forts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increasing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Independent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Social State Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Population Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heresy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is spreading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heresy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heresy spreads to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adjacent areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Religious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss of Tie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss of Claim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss of Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area in Unrest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Of The</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The King</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has Been</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Murdered!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heirless!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King reigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no longer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Death of King</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 had your king murdered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select King To Assassinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assassination attempt unsuccessful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your king has been murdered!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The King of %1 has been assassinated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Holding Card
To Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 to %3 (%4%5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the minor power of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a minor power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>victory points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decreased by 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Death!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Epidemic!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area heretical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and independent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and in unrest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uprising!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area becomes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Civil War!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss of 1 Fort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss of 1 Army</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CORRUPTION!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Your court is lost!
Relocation not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Exile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select New Court</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Your court is lost!
You must select a new court.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has regained
control of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebellion in
%1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Army Unit Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Reverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to claim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excommunicated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or claim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Enemy Armies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Accept Decision?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>foreign ties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No foreign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ties or claims</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No control or claim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Enemy Ties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to subvert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagan empires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion +5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subvert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Military Check : %1
Old %2  New %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Loss of DefAdv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Military</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diplomatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select stature to check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To allow claim of %1
by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To allow control of %1
by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To readmit %1
to the Church</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result : YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result : NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parley of %1 on %2: %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an area to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to claim by parley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already Tried</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claimed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Claimed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Magnate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mongols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Minor Powers Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introducing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2-%3-%4)
appears in %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Minor Power
 has relocated to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Minor Power
has collapsed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Power Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building Fort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raising Army</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raiding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excess %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to maintain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armies lost: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Army retained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armies retained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to build fort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to raise army</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defend Raid? [%d}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defend? [%d]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does not defend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defends (%d Gold)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loss %d  Gold %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lost %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, booty %1 gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attacked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lost to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 won from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conquered!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relocate to your
original court?
(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has restored
court to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did not accept decision.
%1 is excommunicated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diplomacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has 2 Armies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diplomacy Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s diplomacy in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: a tie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diplomatic Tie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diplomacy Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful Tie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:
Accept Decision?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful Claim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gave you %2 gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propose trade for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a
%2 operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rejects trade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Accept trade?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 traded you %2 for your %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>base area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No armies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target at max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving armies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conquest Attempt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target of Raid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armies moved: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taxation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taxing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or exploit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already Taxed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taxed: %d Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1 and Unrest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to trade with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already Traded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No trade base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold Loss 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold Gained 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold Gained 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catholic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protestant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Islamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heretical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Germanic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slavonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hellenic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finno-Ugric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afro-Asiatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Langue d&apos;Oc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Langue d&apos;Oil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iberian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anglo-Saxon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Frankish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Saxon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Norse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West Slavonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East Slavonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Slavonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaulish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magyar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hamitic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semitic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caucasian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed : %1/%2 Turns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Applicable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not converting : Excommunicated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting to : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not converting : Need Tie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need claim to convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Religious Conversion Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Language Conversion Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probability : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of appearances : %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Power Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Army</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SeaF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Court</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claimed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Claim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Islam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 (Max 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ties &amp; Claims</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seafaring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Areas
with increased
range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range in Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Op</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mtnc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VPs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final Ranking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empires Status Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enemy Rating Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ is Friendly  - is Unfriendly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Raider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Minor Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stature
Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Excom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Victory Point Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 accepts trade</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
