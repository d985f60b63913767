<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Tx</name>
    <message>
        <source>The game&apos;s data was not found: no folder holds the map file %1.
Folders looked in:
%2</source>
        <translation>Données du jeu introuvables : aucun dossier ne contient le fichier de carte %1.
Dossiers examinés :
%2</translation>
    </message>
    <message>
        <source>The game folder cannot be created:</source>
        <translation>Impossible de créer le dossier du jeu :</translation>
    </message>
    <message>
        <source>The installed map file cannot be read:</source>
        <translation>Impossible de lire le fichier de carte installé :</translation>
    </message>
    <message>
        <source>The map file cannot be written in the game folder:</source>
        <translation>Impossible d&apos;écrire le fichier de carte dans le dossier du jeu :</translation>
    </message>
    <message>
        <source>The scenario %1 cannot be copied into the game folder:</source>
        <translation>Impossible de copier le scénario %1 dans le dossier du jeu :</translation>
    </message>
    <message>
        <source>The game folder cannot be used:</source>
        <translation>Le dossier du jeu est inutilisable :</translation>
    </message>
    <message>
        <source>Internal error: a value out of range before saving
</source>
        <translation>Erreur interne : une valeur hors limites avant l&apos;enregistrement
</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... et %1 de plus</translation>
    </message>
    <message>
        <source>

The game was saved with the nearest legal values.</source>
        <translation>

La partie a été enregistrée avec les valeurs permises les plus proches.</translation>
    </message>
    <message>
        <source>Scenario file has changed.
Do you want to save first?</source>
        <translation>Le fichier du scénario a changé.
L&apos;enregistrer d&apos;abord ?</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>End game?</source>
        <translation>Quitter la partie ?</translation>
    </message>
    <message>
        <source>An error occurred while reading
%1

The error number is %2</source>
        <translation>Erreur lors de la lecture de
%1

Numéro d&apos;erreur : %2</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>The scenario was not saved.
%1</source>
        <translation>Le scénario n&apos;a pas été enregistré.
%1</translation>
    </message>
    <message>
        <source>End Turn</source>
        <translation>Fin du tour</translation>
    </message>
    <message>
        <source>Game will be saved at
end of each round.</source>
        <translation>La partie sera enregistrée
à la fin de chaque manche.</translation>
    </message>
    <message>
        <source>Talveron
Version 2.1</source>
        <translation>Talveron
Version 2.1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Scenario Editor : %1</source>
        <translation>Éditeur de scénario : %1</translation>
    </message>
    <message>
        <source>Save the game (it is saved at the end of every round)</source>
        <translation>Enregistrer la partie (elle l&apos;est à la fin de chaque manche)</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>enregistrée</translation>
    </message>
    <message>
        <source>Round %1 was not saved.</source>
        <translation>La manche %1 n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>*** ERROR ***
Game not saved!</source>
        <translation>*** ERREUR ***
Partie non enregistrée !</translation>
    </message>
    <message>
        <source>The game has not been saved.
Save it before the game ends?</source>
        <translation>La partie n&apos;a pas été enregistrée.
L&apos;enregistrer avant la fin ?</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de partie</translation>
    </message>
    <message>
        <source>Not connected to court
%1 in unrest</source>
        <translation>Coupée de la cour
%1 en révolte</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>aléatoire</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>en main</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>reçue</translation>
    </message>
    <message>
        <source>%1 has armies</source>
        <translation>%1 a des armées</translation>
    </message>
    <message>
        <source>Indep. Audit</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>&amp;Maps</source>
        <translation>&amp;Cartes</translation>
    </message>
    <message>
        <source>Political</source>
        <translation>Politique</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Population</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>Social State</source>
        <translation>État social</translation>
    </message>
    <message>
        <source>Forts &amp;&amp; Armies</source>
        <translation>Forts &amp;&amp; armées</translation>
    </message>
    <message>
        <source>Ties &amp;&amp; Claims</source>
        <translation>Liens &amp;&amp; prétentions</translation>
    </message>
    <message>
        <source>SeaFaring</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>Skip to My Turn	F8</source>
        <translation>Jusqu&apos;à mon tour	F8</translation>
    </message>
    <message>
        <source>Computer Normal</source>
        <translation>Ordinateur normal</translation>
    </message>
    <message>
        <source>Computer Fast</source>
        <translation>Ordinateur rapide</translation>
    </message>
    <message>
        <source>Computer Instant</source>
        <translation>Ordinateur immédiat</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Set Save Filename</source>
        <translation>Fichier de sauvegarde</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Quitter le jeu</translation>
    </message>
    <message>
        <source>&amp;Status</source>
        <translation>&amp;Bilan</translation>
    </message>
    <message>
        <source>Empire Status</source>
        <translation>État des empires</translation>
    </message>
    <message>
        <source>Enemy Matrix</source>
        <translation>Matrice des ennemis</translation>
    </message>
    <message>
        <source>Minor Powers</source>
        <translation>Puiss. mineures</translation>
    </message>
    <message>
        <source>VP Chart</source>
        <translation>Courbe des PV</translation>
    </message>
    <message>
        <source>Since Your Last Turn</source>
        <translation>Depuis votre dernier tour</translation>
    </message>
    <message>
        <source>Area Ranges</source>
        <translation>Portées</translation>
    </message>
    <message>
        <source>Route Costs</source>
        <translation>Coûts des routes</translation>
    </message>
    <message>
        <source>S&amp;pecial</source>
        <translation>S&amp;pécial</translation>
    </message>
    <message>
        <source>Buy Extra Ops</source>
        <translation>Acheter des actions</translation>
    </message>
    <message>
        <source>Transfer Gold</source>
        <translation>Transférer de l&apos;or</translation>
    </message>
    <message>
        <source>Trade Cards</source>
        <translation>Échanger des cartes</translation>
    </message>
    <message>
        <source>Claim by Parley</source>
        <translation>Prétention par concile</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>É&amp;diteur</translation>
    </message>
    <message>
        <source>Load Scenario</source>
        <translation>Charger un scénario</translation>
    </message>
    <message>
        <source>Save Scenario</source>
        <translation>Enregistrer le scénario</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Quit Editor</source>
        <translation>Quitter l&apos;éditeur</translation>
    </message>
    <message>
        <source>Empires</source>
        <translation>Empires</translation>
    </message>
    <message>
        <source>Data Audit</source>
        <translation>Contrôle des données</translation>
    </message>
    <message>
        <source>No problems encountered</source>
        <translation>Aucun problème trouvé</translation>
    </message>
    <message>
        <source>Court areas cannot be heretical.</source>
        <translation>Une cour ne peut être hérétique.</translation>
    </message>
    <message>
        <source>Court areas must have a claim.</source>
        <translation>Une cour doit être revendiquée.</translation>
    </message>
    <message>
        <source>An empire has no court specified.</source>
        <translation>Un empire n&apos;a pas de cour.</translation>
    </message>
    <message>
        <source>One or more empire colors are the same.</source>
        <translation>Des empires ont les mêmes couleurs.</translation>
    </message>
    <message>
        <source>An empire has no areas.</source>
        <translation>Un empire n&apos;a aucune région.</translation>
    </message>
    <message>
        <source>No empires specified.</source>
        <translation>Aucun empire indiqué.</translation>
    </message>
    <message>
        <source>Data Problems</source>
        <translation>Problèmes de données</translation>
    </message>
    <message>
        <source>One or more data problems have been</source>
        <translation>Des problèmes ont été trouvés</translation>
    </message>
    <message>
        <source>encountered with this scenario.</source>
        <translation>dans les données de ce scénario.</translation>
    </message>
    <message>
        <source>Press OK to correct this scenario using the</source>
        <translation>OK pour corriger ce scénario avec</translation>
    </message>
    <message>
        <source>Scenario Editor or press CANCEL to exit.</source>
        <translation>l&apos;éditeur, ANNULER pour quitter.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Select &quot;Computer&quot; or &quot;Player&quot;
for each empire.</source>
        <translation>Choisissez « Ordinateur » ou « Joueur »
pour chaque empire.</translation>
    </message>
    <message>
        <source>Can&apos;t switch to a computer player
until end of current operation.</source>
        <translation>Passage à l&apos;ordinateur impossible
avant la fin de l&apos;action en cours.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Allow Minor Powers</source>
        <translation>Puissances mineures</translation>
    </message>
    <message>
        <source>Allow Trading of Holding Cards</source>
        <translation>Échange des cartes permis</translation>
    </message>
    <message>
        <source>Reduced Language Differences</source>
        <translation>Écarts de langue réduits</translation>
    </message>
    <message>
        <source>Reduced Operations</source>
        <translation>Actions réduites</translation>
    </message>
    <message>
        <source>Free Running</source>
        <translation>Jeu continu</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Options de jeu</translation>
    </message>
    <message>
        <source>Computer speed</source>
        <translation>Vitesse de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Show what happened since my last turn</source>
        <translation>Montrer ce qui s&apos;est passé depuis mon tour</translation>
    </message>
    <message>
        <source>Name the empire to play between persons</source>
        <translation>Nommer l&apos;empire qui joue entre personnes</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Manches</translation>
    </message>
    <message>
        <source>%1: since your last turn</source>
        <translation>%1 : depuis votre dernier tour</translation>
    </message>
    <message>
        <source>Nothing has happened to your empire.</source>
        <translation>Rien n&apos;est arrivé à votre empire.</translation>
    </message>
    <message>
        <source>Show this at the start of each turn</source>
        <translation>Afficher au début de chaque tour</translation>
    </message>
    <message>
        <source>Next Player</source>
        <translation>Joueur suivant</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>À %1 de jouer</translation>
    </message>
    <message>
        <source>Click or press a key to begin.</source>
        <translation>Cliquez ou appuyez sur une touche.</translation>
    </message>
    <message>
        <source>Show whose turn it is when the turn passes to another person</source>
        <translation>Indiquer qui joue quand le tour passe à une autre personne</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Immédiat</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source> Options</source>
        <translation> Options</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Reprendre la partie</translation>
    </message>
    <message>
        <source>Scenario Editor</source>
        <translation>Éditeur de scénario</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Erreur fatale</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>Msg BUG!</source>
        <translation>Message erroné !</translation>
    </message>
    <message>
        <source>Insufficient Gold</source>
        <translation>Or insuffisant</translation>
    </message>
    <message>
        <source>No Operations</source>
        <translation>Aucune action</translation>
    </message>
    <message>
        <source>Not Controlled</source>
        <translation>Non contrôlée</translation>
    </message>
    <message>
        <source>No Route</source>
        <translation>Isolée</translation>
    </message>
    <message>
        <source>At Maximum</source>
        <translation>Au maximum</translation>
    </message>
    <message>
        <source>Select area</source>
        <translation>Choisir région</translation>
    </message>
    <message>
        <source>Social State +1</source>
        <translation>État social +1</translation>
    </message>
    <message>
        <source>Social State -1</source>
        <translation>État social -1</translation>
    </message>
    <message>
        <source>Unrest Removed</source>
        <translation>Révolte apaisée</translation>
    </message>
    <message>
        <source>No Effect</source>
        <translation>Sans effet</translation>
    </message>
    <message>
        <source>No remaining</source>
        <translation>Plus aucune</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>In Unrest</source>
        <translation>En révolte</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Choose Target</source>
        <translation>Choisir la cible</translation>
    </message>
    <message>
        <source>Friendly Area</source>
        <translation>Région amie</translation>
    </message>
    <message>
        <source>-3 Social State</source>
        <translation>État social -3</translation>
    </message>
    <message>
        <source>Unsuccessful</source>
        <translation>Sans succès</translation>
    </message>
    <message>
        <source>Court Area</source>
        <translation>Région de cour</translation>
    </message>
    <message>
        <source>Mongol Area</source>
        <translation>Région mongole</translation>
    </message>
    <message>
        <source>Have Tie/Claim</source>
        <translation>A lien/prétent.</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Interdit</translation>
    </message>
    <message>
        <source>No Tie/Claim</source>
        <translation>Ni lien ni prét.</translation>
    </message>
    <message>
        <source>Not Possible</source>
        <translation>Impossible</translation>
    </message>
    <message>
        <source>Already Claimed</source>
        <translation>Déjà revendiquée</translation>
    </message>
    <message>
        <source>Must Have Tie</source>
        <translation>Lien requis</translation>
    </message>
    <message>
        <source>Invalid Relig</source>
        <translation>Relig. invalide</translation>
    </message>
    <message>
        <source>Increased by 1</source>
        <translation>augmenté de 1</translation>
    </message>
    <message>
        <source>Decreased by 1</source>
        <translation>diminué de 1</translation>
    </message>
    <message>
        <source>No Areas</source>
        <translation>Aucune région</translation>
    </message>
    <message>
        <source>Excommunicated</source>
        <translation>Excommunié</translation>
    </message>
    <message>
        <source>Same Religion</source>
        <translation>Même religion</translation>
    </message>
    <message>
        <source>Different Religion</source>
        <translation>Autre religion</translation>
    </message>
    <message>
        <source>Area Claimed</source>
        <translation>Revendiquée</translation>
    </message>
    <message>
        <source>Area Controlled</source>
        <translation>Contrôlée</translation>
    </message>
    <message>
        <source>Area Independent</source>
        <translation>Indépendante</translation>
    </message>
    <message>
        <source>Now Claimed</source>
        <translation>Revendiquée</translation>
    </message>
    <message>
        <source>Resuming an earlier game?</source>
        <translation>Reprendre une partie précédente ?</translation>
    </message>
    <message>
        <source>Continue game?</source>
        <translation>Continuer la partie ?</translation>
    </message>
    <message>
        <source>End of Round</source>
        <translation>Fin de la manche</translation>
    </message>
    <message>
        <source>Extend another round?</source>
        <translation>Prolonger d&apos;une manche ?</translation>
    </message>
    <message>
        <source>Game will end after
a random number of turns.</source>
        <translation>Fin après un nombre
aléatoire de tours.</translation>
    </message>
    <message>
        <source>You have not taxed
End anyway?</source>
        <translation>Vous n&apos;avez pas levé l&apos;impôt.
Terminer quand même ?</translation>
    </message>
    <message>
        <source>Remaining Operations
End anyway?</source>
        <translation>Il reste des actions.
Terminer quand même ?</translation>
    </message>
    <message>
        <source>Not all taxed
End anyway?</source>
        <translation>Tout n&apos;est pas imposé.
Terminer quand même ?</translation>
    </message>
    <message>
        <source>Increased Revenue would have
no effect since you have
no remaining taxable areas.</source>
        <translation>Revenus accrus serait sans
effet : il ne vous reste aucune
région imposable.</translation>
    </message>
    <message>
        <source>Cannot call a parley
when excommunicated.</source>
        <translation>Pas de concile possible
en étant excommunié.</translation>
    </message>
    <message>
        <source>Cannot call a parley
unless Christian religion.</source>
        <translation>Seul un empire chrétien
peut convoquer un concile.</translation>
    </message>
    <message>
        <source>May only be played
in the Taxation Phase.</source>
        <translation>Ne se joue que pendant
la phase d&apos;impôt.</translation>
    </message>
    <message>
        <source>May only be played in Parleys.</source>
        <translation>Ne se joue qu&apos;en concile.</translation>
    </message>
    <message>
        <source>Use is automatic during conquests.</source>
        <translation>S&apos;applique seule aux conquêtes.</translation>
    </message>
    <message>
        <source>Use is automatic while defending.</source>
        <translation>S&apos;applique seule en défense.</translation>
    </message>
    <message>
        <source>Neutral Fortifications</source>
        <translation>Forts neutres</translation>
    </message>
    <message>
        <source>Social State Increases</source>
        <translation>Hausse des états sociaux</translation>
    </message>
    <message>
        <source>Maximum Social States</source>
        <translation>États sociaux maximaux</translation>
    </message>
    <message>
        <source>Population Increases</source>
        <translation>Hausse de population</translation>
    </message>
    <message>
        <source>Spread of Heresy</source>
        <translation>Propagation de l&apos;hérésie</translation>
    </message>
    <message>
        <source>Religious Conversions</source>
        <translation>Conversions religieuses</translation>
    </message>
    <message>
        <source>Language Conversions</source>
        <translation>Conversions de langue</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nom invalide</translation>
    </message>
    <message>
        <source>Recognition of Claim</source>
        <translation>Reconnaissance de prétention</translation>
    </message>
    <message>
        <source>Dynastic Inheritance</source>
        <translation>Héritage dynastique</translation>
    </message>
    <message>
        <source>Voluntary Stature Check</source>
        <translation>Épreuve de rang volontaire</translation>
    </message>
    <message>
        <source>Diplomatic Coup</source>
        <translation>Coup diplomatique</translation>
    </message>
    <message>
        <source>Subversion Card</source>
        <translation>Carte de subversion</translation>
    </message>
    <message>
        <source>Increased Revenue</source>
        <translation>Revenus accrus</translation>
    </message>
    <message>
        <source>Extra Votes</source>
        <translation>Voix supplémentaires</translation>
    </message>
    <message>
        <source>Military Advance</source>
        <translation>Progrès militaire</translation>
    </message>
    <message>
        <source>Religious Fervor</source>
        <translation>Ferveur religieuse</translation>
    </message>
    <message>
        <source>Extra Operations</source>
        <translation>Actions supplémentaires</translation>
    </message>
    <message>
        <source>Revolution Card</source>
        <translation>Carte de révolution</translation>
    </message>
    <message>
        <source>Improved Defense</source>
        <translation>Défense améliorée</translation>
    </message>
    <message>
        <source>Not all armies maintained.
End anyway?</source>
        <translation>Toutes les armées ne sont pas
entretenues. Terminer quand même ?</translation>
    </message>
    <message>
        <source>Army Maintainance</source>
        <translation>Entretien des armées</translation>
    </message>
    <message>
        <source>Long name is null</source>
        <translation>Nom long manquant</translation>
    </message>
    <message>
        <source>Empire name is null</source>
        <translation>Nom de l&apos;empire manquant</translation>
    </message>
    <message>
        <source>Invalid treasury value</source>
        <translation>Trésor invalide</translation>
    </message>
    <message>
        <source>Statures must be 0,1,2,3,5 or 9</source>
        <translation>Les rangs valent 0,1,2,3,5 ou 9</translation>
    </message>
    <message>
        <source>No empires to edit</source>
        <translation>Aucun empire à modifier</translation>
    </message>
    <message>
        <source>Select an empire first</source>
        <translation>Choisissez d&apos;abord un empire</translation>
    </message>
    <message>
        <source>Choose a
Holding Card to trade</source>
        <translation>Choisissez une
carte à échanger</translation>
    </message>
    <message>
        <source>You have no Holding
Cards to trade.</source>
        <translation>Vous n&apos;avez pas de carte
à échanger.</translation>
    </message>
    <message>
        <source>There are no Holding
Cards to trade for.</source>
        <translation>Il n&apos;y a pas de carte
contre laquelle échanger.</translation>
    </message>
    <message>
        <source>Please select a Holding
Card to receive</source>
        <translation>Choisissez la carte
à recevoir</translation>
    </message>
    <message>
        <source>Year of Plenty</source>
        <translation>Année d&apos;abondance</translation>
    </message>
    <message>
        <source>Year of Famine</source>
        <translation>Année de famine</translation>
    </message>
    <message>
        <source>Tech Advance</source>
        <translation>Progrès technique</translation>
    </message>
    <message>
        <source>Improved Farming</source>
        <translation>Agriculture améliorée</translation>
    </message>
    <message>
        <source>Tech Failure</source>
        <translation>Revers technique</translation>
    </message>
    <message>
        <source>Spreads each turn</source>
        <translation>S&apos;étend à chaque tour</translation>
    </message>
    <message>
        <source>unless conquered</source>
        <translation>sauf si conquise</translation>
    </message>
    <message>
        <source>Invalid String</source>
        <translation>Texte invalide</translation>
    </message>
    <message>
        <source>%1 has accepted
a %2 for a %3</source>
        <translation>%1 a accepté
%2 contre %3</translation>
    </message>
    <message>
        <source>%1: Accept a %2
for a %3 card?</source>
        <translation>%1 : accepter %2
contre une carte %3 ?</translation>
    </message>
    <message>
        <source>Trade Proposal</source>
        <translation>Proposition d&apos;échange</translation>
    </message>
    <message>
        <source>to edit</source>
        <translation>à modifier</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Norme</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Pop Val</source>
        <translation>Pop.</translation>
    </message>
    <message>
        <source>Forts</source>
        <translation>Forts</translation>
    </message>
    <message>
        <source>Armies</source>
        <translation>Armées</translation>
    </message>
    <message>
        <source>Area Editor</source>
        <translation>Éditeur de région</translation>
    </message>
    <message>
        <source>Forces</source>
        <translation>Forces</translation>
    </message>
    <message>
        <source>Unrest</source>
        <translation>Révolte</translation>
    </message>
    <message>
        <source>Magnate Appearance : %1</source>
        <translation>Apparition de magnat : %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Raider</source>
        <translation>Pillard</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Magnat</translation>
    </message>
    <message>
        <source>Mongol</source>
        <translation>Mongols</translation>
    </message>
    <message>
        <source>Appearances</source>
        <translation>Apparitions</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilité</translation>
    </message>
    <message>
        <source>Starting Year</source>
        <translation>Année de départ</translation>
    </message>
    <message>
        <source>Invalid year</source>
        <translation>Année invalide</translation>
    </message>
    <message>
        <source>Start Year</source>
        <translation>Année de départ</translation>
    </message>
    <message>
        <source>The year must not be above %1</source>
        <translation>L&apos;année ne peut dépasser %1</translation>
    </message>
    <message>
        <source>Empire Data</source>
        <translation>Données de l&apos;empire</translation>
    </message>
    <message>
        <source>Long Name</source>
        <translation>Nom long</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Nom court</translation>
    </message>
    <message>
        <source>Treasury</source>
        <translation>Trésor</translation>
    </message>
    <message>
        <source>Statures</source>
        <translation>Rangs</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>Select empire</source>
        <translation>Choisir empire</translation>
    </message>
    <message>
        <source>Area must be controlled</source>
        <translation>La région doit être contrôlée</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Colrs</source>
        <translation>Coul.</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Rég.</translation>
    </message>
    <message>
        <source>Claim</source>
        <translation>Prét.</translation>
    </message>
    <message>
        <source>Ties</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Cour</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Select areas</source>
        <translation>Choisir régions</translation>
    </message>
    <message>
        <source>to add/remove</source>
        <translation>à ajouter/retirer</translation>
    </message>
    <message>
        <source>ownership</source>
        <translation>possession</translation>
    </message>
    <message>
        <source>Select new</source>
        <translation>Choisir la</translation>
    </message>
    <message>
        <source>court area</source>
        <translation>nouvelle cour</translation>
    </message>
    <message>
        <source>claims</source>
        <translation>prétentions</translation>
    </message>
    <message>
        <source>ties</source>
        <translation>liens</translation>
    </message>
    <message>
        <source>Delete empire?</source>
        <translation>Supprimer l&apos;empire ?</translation>
    </message>
    <message>
        <source>Empire E%d</source>
        <translation>Empire E%d</translation>
    </message>
    <message>
        <source>to set/unset</source>
        <translation>activer/désactiver</translation>
    </message>
    <message>
        <source>seafaring</source>
        <translation>navigation</translation>
    </message>
    <message>
        <source>Can&apos;t be SeaFaring</source>
        <translation>Navigation impossible</translation>
    </message>
    <message>
        <source>Land-locked</source>
        <translation>Sans littoral</translation>
    </message>
    <message>
        <source>Empire Colors</source>
        <translation>Couleurs de l&apos;empire</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Main Color</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Alt Color</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Empire Colors : %1</source>
        <translation>Couleurs : %1</translation>
    </message>
    <message>
        <source>Constructing</source>
        <translation>Construction</translation>
    </message>
    <message>
        <source>Neutral Forts</source>
        <translation>de forts neutres</translation>
    </message>
    <message>
        <source>Increases</source>
        <translation>Hausse</translation>
    </message>
    <message>
        <source>Fortifications</source>
        <translation>Fortifications</translation>
    </message>
    <message>
        <source>Increasing</source>
        <translation>Hausse des</translation>
    </message>
    <message>
        <source>Independent</source>
        <translation>états sociaux</translation>
    </message>
    <message>
        <source>Social States</source>
        <translation>indépendants</translation>
    </message>
    <message>
        <source>Maximums</source>
        <translation>maximaux</translation>
    </message>
    <message>
        <source>Social State Max</source>
        <translation>État social max.</translation>
    </message>
    <message>
        <source>Population Value</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>heresy</source>
        <translation>l&apos;hérésie</translation>
    </message>
    <message>
        <source>is spreading</source>
        <translation>se répand</translation>
    </message>
    <message>
        <source>Heresy!</source>
        <translation>Hérésie !</translation>
    </message>
    <message>
        <source>Heresy spreads to</source>
        <translation>L&apos;hérésie gagne</translation>
    </message>
    <message>
        <source>adjacent areas</source>
        <translation>les voisines</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Conversions</translation>
    </message>
    <message>
        <source>Religious</source>
        <translation>religieuses</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>automatiques</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Area converted</source>
        <translation>Région convertie</translation>
    </message>
    <message>
        <source>Loss of Tie</source>
        <translation>Lien perdu</translation>
    </message>
    <message>
        <source>Loss of Claim</source>
        <translation>Prétention perdue</translation>
    </message>
    <message>
        <source>Loss of Area</source>
        <translation>Région perdue</translation>
    </message>
    <message>
        <source>Area in Unrest</source>
        <translation>Région en révolte</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Mort</translation>
    </message>
    <message>
        <source>Of The</source>
        <translation>du</translation>
    </message>
    <message>
        <source>King!</source>
        <translation>roi !</translation>
    </message>
    <message>
        <source>The King</source>
        <translation>Le roi</translation>
    </message>
    <message>
        <source>Has Been</source>
        <translation>a été</translation>
    </message>
    <message>
        <source>Murdered!</source>
        <translation>assassiné !</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Dies</source>
        <translation>meurt</translation>
    </message>
    <message>
        <source>Heirless!</source>
        <translation>sans héritier !</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>King reigned</source>
        <translation>Règne du roi</translation>
    </message>
    <message>
        <source>no longer</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>Death of King</source>
        <translation>Mort du roi</translation>
    </message>
    <message>
        <source>%1 had your king murdered</source>
        <translation>%1 a fait assassiner votre roi</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Révolution</translation>
    </message>
    <message>
        <source>Select King To Assassinate</source>
        <translation>Roi à assassiner</translation>
    </message>
    <message>
        <source>Assassination attempt unsuccessful</source>
        <translation>L&apos;attentat a échoué</translation>
    </message>
    <message>
        <source>Your king has been murdered!</source>
        <translation>Votre roi a été assassiné !</translation>
    </message>
    <message>
        <source>The King of %1 has been assassinated!</source>
        <translation>Le roi de %1 a été assassiné !</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Défausse</translation>
    </message>
    <message>
        <source>Select Holding Card
To Discard</source>
        <translation>Carte à
défausser</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 %2 to %3 (%4%5)</source>
        <translation>%1 %2 à %3 (%4%5)</translation>
    </message>
    <message>
        <source>the minor power of %1</source>
        <translation>la puissance mineure de %1</translation>
    </message>
    <message>
        <source>a minor power</source>
        <translation>une puissance mineure</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>victory points</source>
        <translation>points de victoire</translation>
    </message>
    <message>
        <source>Decreased by 2</source>
        <translation>diminué de 2</translation>
    </message>
    <message>
        <source>Black Death!</source>
        <translation>Peste noire !</translation>
    </message>
    <message>
        <source>Epidemic!</source>
        <translation>Épidémie !</translation>
    </message>
    <message>
        <source>Area heretical</source>
        <translation>Région hérétique</translation>
    </message>
    <message>
        <source>and independent</source>
        <translation>et indépendante</translation>
    </message>
    <message>
        <source>and in unrest</source>
        <translation>et en révolte</translation>
    </message>
    <message>
        <source>Uprising!</source>
        <translation>Soulèvement !</translation>
    </message>
    <message>
        <source>Area becomes</source>
        <translation>La région devient</translation>
    </message>
    <message>
        <source>Area now</source>
        <translation>Région désormais</translation>
    </message>
    <message>
        <source>Civil War!</source>
        <translation>Guerre civile !</translation>
    </message>
    <message>
        <source>Loss of 1 Fort</source>
        <translation>1 fort perdu</translation>
    </message>
    <message>
        <source>Loss of 1 Army</source>
        <translation>1 armée perdue</translation>
    </message>
    <message>
        <source>%1 Gold</source>
        <translation>%1 or</translation>
    </message>
    <message>
        <source>CORRUPTION!</source>
        <translation>CORRUPTION !</translation>
    </message>
    <message>
        <source>Loss of</source>
        <translation>Perte de</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Affected</source>
        <translation>touchée</translation>
    </message>
    <message>
        <source>To %1</source>
        <translation>Vers %1</translation>
    </message>
    <message>
        <source>%1: Your court is lost!
Relocation not possible.</source>
        <translation>%1 : votre cour est perdue !
Déménagement impossible.</translation>
    </message>
    <message>
        <source>In Exile</source>
        <translation>En exil</translation>
    </message>
    <message>
        <source>Select New Court</source>
        <translation>Nouvelle cour</translation>
    </message>
    <message>
        <source>%1: Your court is lost!
You must select a new court.</source>
        <translation>%1 : votre cour est perdue !
Choisissez une nouvelle cour.</translation>
    </message>
    <message>
        <source>%1 has regained
control of %2</source>
        <translation>%1 a repris
le contrôle de %2</translation>
    </message>
    <message>
        <source>Rebellion in
%1!</source>
        <translation>Rébellion en
%1 !</translation>
    </message>
    <message>
        <source>Army Unit Lost</source>
        <translation>Armée perdue</translation>
    </message>
    <message>
        <source>Area Reverted</source>
        <translation>Région rendue</translation>
    </message>
    <message>
        <source>to claim</source>
        <translation>à revendiquer</translation>
    </message>
    <message>
        <source>Excommunicated.</source>
        <translation>Excommunié.</translation>
    </message>
    <message>
        <source>Cannot use</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>this card</source>
        <translation>inutilisable</translation>
    </message>
    <message>
        <source>to control</source>
        <translation>à contrôler</translation>
    </message>
    <message>
        <source>or claim</source>
        <translation>ou revendiquer</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>2 Enemy Armies</source>
        <translation>2 armées ennemies</translation>
    </message>
    <message>
        <source>%1 Accept Decision?</source>
        <translation>%1 accepte la décision ?</translation>
    </message>
    <message>
        <source>Control Failed</source>
        <translation>Contrôle échoué</translation>
    </message>
    <message>
        <source>to remove</source>
        <translation>à retirer</translation>
    </message>
    <message>
        <source>foreign ties</source>
        <translation>des liens étrangers</translation>
    </message>
    <message>
        <source>No foreign</source>
        <translation>Aucun lien</translation>
    </message>
    <message>
        <source>ties or claims</source>
        <translation>ni prétention</translation>
    </message>
    <message>
        <source>No control or claim</source>
        <translation>Ni contrôle ni prétention</translation>
    </message>
    <message>
        <source>No Enemy Ties</source>
        <translation>Aucun lien ennemi</translation>
    </message>
    <message>
        <source>to subvert</source>
        <translation>à subvertir</translation>
    </message>
    <message>
        <source>Cannot convert</source>
        <translation>Conversion impossible</translation>
    </message>
    <message>
        <source>Pagan empires</source>
        <translation>Un empire païen</translation>
    </message>
    <message>
        <source>cannot convert</source>
        <translation>ne convertit pas</translation>
    </message>
    <message>
        <source>to convert</source>
        <translation>à convertir</translation>
    </message>
    <message>
        <source>Conversion +5</source>
        <translation>Conversion +5</translation>
    </message>
    <message>
        <source>Area Converted</source>
        <translation>Région convertie</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Subvert</source>
        <translation>Subvert.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convert.</translation>
    </message>
    <message>
        <source>Convert+</source>
        <translation>Convert.+</translation>
    </message>
    <message>
        <source>Military Check : %1
Old %2  New %3</source>
        <translation>Épreuve militaire : %1
Avant %2  Après %3</translation>
    </message>
    <message>
        <source>%1
Loss of DefAdv</source>
        <translation>%1
Avantage défensif perdu</translation>
    </message>
    <message>
        <source>Military</source>
        <translation>Militaire</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Diplomatic</source>
        <translation>Diplomatie</translation>
    </message>
    <message>
        <source>Select stature to check</source>
        <translation>Rang à éprouver</translation>
    </message>
    <message>
        <source>Parley</source>
        <translation>Concile</translation>
    </message>
    <message>
        <source>To allow claim of %1
by %2</source>
        <translation>Permettre la prétention
de %2 sur %1</translation>
    </message>
    <message>
        <source>To allow control of %1
by %2</source>
        <translation>Permettre le contrôle
de %1 par %2</translation>
    </message>
    <message>
        <source>To readmit %1
to the Church</source>
        <translation>Réadmettre %1
dans l&apos;Église</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Use Extra</source>
        <translation>Voix +</translation>
    </message>
    <message>
        <source>Result : YES</source>
        <translation>Résultat : OUI</translation>
    </message>
    <message>
        <source>Result : NO</source>
        <translation>Résultat : NON</translation>
    </message>
    <message>
        <source>Yes
%1</source>
        <translation>Oui
%1</translation>
    </message>
    <message>
        <source>No
%1</source>
        <translation>Non
%1</translation>
    </message>
    <message>
        <source>Parley of %1 on %2: %3 (%4)</source>
        <translation>Concile de %1 sur %2 : %3 (%4)</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>adopté</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>rejeté</translation>
    </message>
    <message>
        <source>Select an area to</source>
        <translation>Choisissez une région</translation>
    </message>
    <message>
        <source>to claim by parley</source>
        <translation>à revendiquer en concile</translation>
    </message>
    <message>
        <source>No areas</source>
        <translation>Aucune région</translation>
    </message>
    <message>
        <source>Already Tried</source>
        <translation>Déjà tenté</translation>
    </message>
    <message>
        <source>Claimed!</source>
        <translation>Revendiquée !</translation>
    </message>
    <message>
        <source>Not Claimed</source>
        <translation>Non revendiquée</translation>
    </message>
    <message>
        <source>Minor Power</source>
        <translation>Puiss. mineure</translation>
    </message>
    <message>
        <source>Power Magnate</source>
        <translation>Magnat</translation>
    </message>
    <message>
        <source>Mongols</source>
        <translation>Mongols</translation>
    </message>
    <message>
        <source>New Minor Powers Phase</source>
        <translation>Nouvelles puissances mineures</translation>
    </message>
    <message>
        <source>Introducing</source>
        <translation>Apparition de</translation>
    </message>
    <message>
        <source>%1 (%2-%3-%4)
appears in %5</source>
        <translation>%1 (%2-%3-%4)
apparaît en %5</translation>
    </message>
    <message>
        <source>%1 Minor Power
 has relocated to %2</source>
        <translation>La puissance de %1
 s&apos;est installée en %2</translation>
    </message>
    <message>
        <source>%1 Minor Power
has collapsed!</source>
        <translation>La puissance de %1
s&apos;est effondrée !</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Actv</source>
        <translation>Act.</translation>
    </message>
    <message>
        <source>Minor Power Display</source>
        <translation>Puissances mineures</translation>
    </message>
    <message>
        <source>Ruling</source>
        <translation>Gouverner</translation>
    </message>
    <message>
        <source>Building Fort</source>
        <translation>Construire un fort</translation>
    </message>
    <message>
        <source>Raising Army</source>
        <translation>Lever une armée</translation>
    </message>
    <message>
        <source>Raiding</source>
        <translation>Pillage</translation>
    </message>
    <message>
        <source>Attacking</source>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Excess %1</source>
        <translation>Excès %1</translation>
    </message>
    <message>
        <source>Maintaining</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>to maintain</source>
        <translation>à entretenir</translation>
    </message>
    <message>
        <source>Armies lost: %d</source>
        <translation>Armées perdues : %d</translation>
    </message>
    <message>
        <source>Army retained</source>
        <translation>Armée gardée</translation>
    </message>
    <message>
        <source>Armies retained</source>
        <translation>Armées gardées</translation>
    </message>
    <message>
        <source>Not Required</source>
        <translation>Inutile</translation>
    </message>
    <message>
        <source>to build fort</source>
        <translation>bâtir un fort</translation>
    </message>
    <message>
        <source>to raise army</source>
        <translation>lever une armée</translation>
    </message>
    <message>
        <source>Defend Raid? [%d}</source>
        <translation>Contrer le pillage ? [%d]</translation>
    </message>
    <message>
        <source>Defend? [%d]</source>
        <translation>Défendre ? [%d]</translation>
    </message>
    <message>
        <source>Does not defend</source>
        <translation>Pas de défense</translation>
    </message>
    <message>
        <source>Defends (%d Gold)</source>
        <translation>Défend (%d or)</translation>
    </message>
    <message>
        <source>Loss %d</source>
        <translation>Perte %d</translation>
    </message>
    <message>
        <source>Loss %d  Gold %d</source>
        <translation>Perte %d  Or %d</translation>
    </message>
    <message>
        <source>lost %1</source>
        <translation>%1 perdues</translation>
    </message>
    <message>
        <source>no loss</source>
        <translation>aucune perte</translation>
    </message>
    <message>
        <source>, booty %1 gold</source>
        <translation>, butin %1 or</translation>
    </message>
    <message>
        <source>raided</source>
        <translation>a pillé</translation>
    </message>
    <message>
        <source>attacked</source>
        <translation>a attaqué</translation>
    </message>
    <message>
        <source>%1 lost to %2</source>
        <translation>%1 perdue au profit de %2</translation>
    </message>
    <message>
        <source>%1 won from %2</source>
        <translation>%1 prise à %2</translation>
    </message>
    <message>
        <source>Conquered!</source>
        <translation>Conquise !</translation>
    </message>
    <message>
        <source>Relocate to your
original court?
(%1)</source>
        <translation>Retourner à votre
cour d&apos;origine ?
(%1)</translation>
    </message>
    <message>
        <source>%1 has restored
court to %2</source>
        <translation>%1 a rétabli
sa cour en %2</translation>
    </message>
    <message>
        <source>Did not accept decision.
%1 is excommunicated!</source>
        <translation>Décision refusée.
%1 est excommunié !</translation>
    </message>
    <message>
        <source>Diplomacy</source>
        <translation>Diplomatie</translation>
    </message>
    <message>
        <source>Has 2 Armies</source>
        <translation>A 2 armées</translation>
    </message>
    <message>
        <source>Can&apos;t succeed</source>
        <translation>Vouée à l&apos;échec</translation>
    </message>
    <message>
        <source>Diplomacy Target</source>
        <translation>Cible diplomatique</translation>
    </message>
    <message>
        <source>Diplomatic Tie</source>
        <translation>Lien diplomatique</translation>
    </message>
    <message>
        <source>Diplomacy Failed</source>
        <translation>Échec diplomatique</translation>
    </message>
    <message>
        <source>Successful Tie</source>
        <translation>Lien noué</translation>
    </message>
    <message>
        <source>%1:
Accept Decision?</source>
        <translation>%1 :
Accepter la décision ?</translation>
    </message>
    <message>
        <source>Successful Claim</source>
        <translation>Prétention obtenue</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>%1 gave you %2 gold</source>
        <translation>%1 vous a donné %2 or</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Troc</translation>
    </message>
    <message>
        <source>Propose trade for:</source>
        <translation>Proposer l&apos;échange à :</translation>
    </message>
    <message>
        <source>%1 has a
%2 operation</source>
        <translation>%1 a une
action %2</translation>
    </message>
    <message>
        <source>%1 rejects trade</source>
        <translation>%1 refuse l&apos;échange</translation>
    </message>
    <message>
        <source>%1: Accept trade?</source>
        <translation>%1 : accepter l&apos;échange ?</translation>
    </message>
    <message>
        <source>%1 traded you %2 for your %3</source>
        <translation>%1 vous a cédé %2 contre votre %3</translation>
    </message>
    <message>
        <source>base area</source>
        <translation>région de base</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisissez la</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>No armies</source>
        <translation>Aucune armée</translation>
    </message>
    <message>
        <source>Target at max</source>
        <translation>Cible au maximum</translation>
    </message>
    <message>
        <source>Moving armies</source>
        <translation>Armées en marche</translation>
    </message>
    <message>
        <source>Conquest Attempt</source>
        <translation>Tentative de conquête</translation>
    </message>
    <message>
        <source>Target of Raid</source>
        <translation>Cible du pillage</translation>
    </message>
    <message>
        <source>Base Area</source>
        <translation>Région de base</translation>
    </message>
    <message>
        <source>Armies moved: %d</source>
        <translation>Armées déplacées : %d</translation>
    </message>
    <message>
        <source>to rule</source>
        <translation>à gouverner</translation>
    </message>
    <message>
        <source>Tax All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Taxation</source>
        <translation>Impôt</translation>
    </message>
    <message>
        <source>End Tax</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Amount %1</source>
        <translation>Montant %1</translation>
    </message>
    <message>
        <source>Taxing</source>
        <translation>Impôt</translation>
    </message>
    <message>
        <source>to tax</source>
        <translation>à imposer</translation>
    </message>
    <message>
        <source>or exploit</source>
        <translation>ou exploiter</translation>
    </message>
    <message>
        <source>Already Taxed</source>
        <translation>Déjà imposée</translation>
    </message>
    <message>
        <source>Taxed: %d Gold</source>
        <translation>Impôt : %d or</translation>
    </message>
    <message>
        <source>-1 and Unrest</source>
        <translation>-1 et révolte</translation>
    </message>
    <message>
        <source>to trade with</source>
        <translation>pour commercer</translation>
    </message>
    <message>
        <source>Already Traded</source>
        <translation>Déjà commercé</translation>
    </message>
    <message>
        <source>No trade base</source>
        <translation>Aucune base</translation>
    </message>
    <message>
        <source>Trading</source>
        <translation>Commerce</translation>
    </message>
    <message>
        <source>Gold Loss 1</source>
        <translation>Or -1</translation>
    </message>
    <message>
        <source>Gold Gained 1</source>
        <translation>Or +1</translation>
    </message>
    <message>
        <source>Gold Gained 2</source>
        <translation>Or +2</translation>
    </message>
    <message>
        <source>Catholic</source>
        <translation>Catholique</translation>
    </message>
    <message>
        <source>Protestant</source>
        <translation>Protestant</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>Orthodoxe</translation>
    </message>
    <message>
        <source>Islamic</source>
        <translation>Islamique</translation>
    </message>
    <message>
        <source>Pagan</source>
        <translation>Païen</translation>
    </message>
    <message>
        <source>Heretical</source>
        <translation>Hérétique</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>Romance</source>
        <translation>Romane</translation>
    </message>
    <message>
        <source>Germanic</source>
        <translation>Germanique</translation>
    </message>
    <message>
        <source>Slavonic</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>Hellenic</source>
        <translation>Hellénique</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Balte</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Celtique</translation>
    </message>
    <message>
        <source>Finno-Ugric</source>
        <translation>Finno-ougrienne</translation>
    </message>
    <message>
        <source>Afro-Asiatic</source>
        <translation>Afro-asiatique</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turque</translation>
    </message>
    <message>
        <source>North Italic</source>
        <translation>Italique du Nord</translation>
    </message>
    <message>
        <source>South Italic</source>
        <translation>Italique du Sud</translation>
    </message>
    <message>
        <source>Langue d&apos;Oc</source>
        <translation>Langue d&apos;oc</translation>
    </message>
    <message>
        <source>Langue d&apos;Oil</source>
        <translation>Langue d&apos;oïl</translation>
    </message>
    <message>
        <source>Iberian</source>
        <translation>Ibérique</translation>
    </message>
    <message>
        <source>Vlach</source>
        <translation>Valaque</translation>
    </message>
    <message>
        <source>Anglo-Saxon</source>
        <translation>Anglo-saxon</translation>
    </message>
    <message>
        <source>Low Frankish</source>
        <translation>Bas-francique</translation>
    </message>
    <message>
        <source>Old Saxon</source>
        <translation>Vieux saxon</translation>
    </message>
    <message>
        <source>Old German</source>
        <translation>Vieil allemand</translation>
    </message>
    <message>
        <source>Old Norse</source>
        <translation>Vieux norrois</translation>
    </message>
    <message>
        <source>West Slavonic</source>
        <translation>Slave occidental</translation>
    </message>
    <message>
        <source>East Slavonic</source>
        <translation>Slave oriental</translation>
    </message>
    <message>
        <source>South Slavonic</source>
        <translation>Slave du Sud</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Arménien</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>Gaulish</source>
        <translation>Gaulois</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>Magyar</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>Hamitic</source>
        <translation>Chamitique</translation>
    </message>
    <message>
        <source>Semitic</source>
        <translation>Sémitique</translation>
    </message>
    <message>
        <source>Caucasian</source>
        <translation>Caucasien</translation>
    </message>
    <message>
        <source>Completed : %1/%2 Turns</source>
        <translation>Accompli : %1/%2 tours</translation>
    </message>
    <message>
        <source>Not Applicable</source>
        <translation>Sans objet</translation>
    </message>
    <message>
        <source>Not converting : Excommunicated</source>
        <translation>Pas de conversion : excommunié</translation>
    </message>
    <message>
        <source>Converting to : %1</source>
        <translation>Conversion vers : %1</translation>
    </message>
    <message>
        <source>Not converting : Need Tie</source>
        <translation>Pas de conversion : lien requis</translation>
    </message>
    <message>
        <source>Need claim to convert</source>
        <translation>Prétention requise</translation>
    </message>
    <message>
        <source> Religious Conversion Status</source>
        <translation> Conversion religieuse</translation>
    </message>
    <message>
        <source> Language Conversion Status</source>
        <translation> Conversion de langue</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Type : </source>
        <translation>Type : </translation>
    </message>
    <message>
        <source>Probability : %1</source>
        <translation>Probabilité : %1</translation>
    </message>
    <message>
        <source>Number of appearances : %1/%2</source>
        <translation>Apparitions : %1/%2</translation>
    </message>
    <message>
        <source>Minor Power Appearance</source>
        <translation>Apparition d&apos;une puissance mineure</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Impôt</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>Expl.</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Gouv.</translation>
    </message>
    <message>
        <source>Raid</source>
        <translation>Pill.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mouv.</translation>
    </message>
    <message>
        <source>Fort</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Army</source>
        <translation>Armée</translation>
    </message>
    <message>
        <source>Dip</source>
        <translation>Dipl.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Rég.</translation>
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
        <translation>Lang.</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Pop.</translation>
    </message>
    <message>
        <source>SeaF</source>
        <translation>Nav.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enreg.</translation>
    </message>
    <message>
        <source>No Court</source>
        <translation>Pas de cour</translation>
    </message>
    <message>
        <source>Claimed</source>
        <translation>Revendiquée</translation>
    </message>
    <message>
        <source>No Claim</source>
        <translation>Non revend.</translation>
    </message>
    <message>
        <source>Islam</source>
        <translation>Islam</translation>
    </message>
    <message>
        <source>1 (Max 2)</source>
        <translation>1 (max. 2)</translation>
    </message>
    <message>
        <source>Ties &amp; Claims</source>
        <translation>Liens &amp; prét.</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Seafaring</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Areas
with increased
range</source>
        <translation>Régions
à portée
accrue</translation>
    </message>
    <message>
        <source>Range in Gold</source>
        <translation>Portée en or</translation>
    </message>
    <message>
        <source>Select Operation</source>
        <translation>Choisir l&apos;action</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Empire</source>
        <translation>Empire</translation>
    </message>
    <message>
        <source>Op</source>
        <translation>Act</translation>
    </message>
    <message>
        <source>Mtnc</source>
        <translation>Entr.</translation>
    </message>
    <message>
        <source>Conv</source>
        <translation>Conv.</translation>
    </message>
    <message>
        <source>VPs</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Moy.</translation>
    </message>
    <message>
        <source>Final Ranking</source>
        <translation>Classement final</translation>
    </message>
    <message>
        <source>Empires Status Display</source>
        <translation>État des empires</translation>
    </message>
    <message>
        <source>Enemy Rating Display</source>
        <translation>Inimitiés</translation>
    </message>
    <message>
        <source>+ is Friendly  - is Unfriendly</source>
        <translation>+ amical  - hostile</translation>
    </message>
    <message>
        <source>%1 Raider</source>
        <translation>Pillards de %1</translation>
    </message>
    <message>
        <source>%1 Minor Power</source>
        <translation>Puissance de %1</translation>
    </message>
    <message>
        <source>Stature
Check</source>
        <translation>Épreuve
de rang</translation>
    </message>
    <message>
        <source> (Excom)</source>
        <translation> (excom.)</translation>
    </message>
    <message>
        <source>Victory Point Chart</source>
        <translation>Points de victoire</translation>
    </message>
    <message>
        <source>%1 accepts trade</source>
        <translation>%1 accepte l&apos;échange</translation>
    </message>
    <message>
        <source>Language (from the next start)</source>
        <translation>Langue (au prochain démarrage)</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Celle du système</translation>
    </message>
    <message>
        <source>Talveron scenario (*.SCN)</source>
        <translation>Scénario Talveron (*.SCN)</translation>
    </message>
    <message>
        <source>Talveron saved game (*.TL)</source>
        <translation>Partie Talveron (*.TL)</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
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
Fichier introuvable.
Vérifiez le nom du fichier.</translation>
    </message>
    <message>
        <source>%1
Path does not exist.
Check the path and try again.</source>
        <translation>%1
Le chemin n&apos;existe pas.
Vérifiez le chemin.</translation>
    </message>
    <message>
        <source>%1
This file or its folder is read-only.
Choose another name.</source>
        <translation>%1
Ce fichier ou son dossier est en lecture seule.
Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>ALERT</source>
        <translation>ALERTE</translation>
    </message>
    <message>
        <source>excommunicated</source>
        <translation>excommunié</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>armies</source>
        <translation>armées</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>personne</translation>
    </message>
    <message>
        <source>MONGOLS</source>
        <translation>MONGOLS</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LANGUE</translation>
    </message>
    <message>
        <source>RELIGION</source>
        <translation>RELIGION</translation>
    </message>
    <message>
        <source>Show chances</source>
        <translation>Montrer les chances</translation>
    </message>
    <message>
        <source>Show hints for a first game</source>
        <translation>Montrer les conseils d&apos;une première partie</translation>
    </message>
    <message>
        <source>&amp;Colours</source>
        <translation>&amp;Couleurs</translation>
    </message>
    <message>
        <source>Mark each area with its owner&apos;s initial</source>
        <translation>Marquer chaque région de l&apos;initiale de son maître</translation>
    </message>
    <message>
        <source>Play the map with the keyboard</source>
        <translation>Jouer la carte au clavier</translation>
    </message>
    <message>
        <source>Tie in %1 lost at the king&apos;s death</source>
        <translation>Lien en %1 perdu à la mort du roi</translation>
    </message>
    <message>
        <source>Claim on %1 lost at the king&apos;s death</source>
        <translation>Prétention sur %1 perdue à la mort du roi</translation>
    </message>
    <message>
        <source>%1 in unrest at the king&apos;s death</source>
        <translation>%1 en révolte à la mort du roi</translation>
    </message>
    <message>
        <source>Your king died after %1 years, and his heir reigns</source>
        <translation>Votre roi est mort après %1 ans, son héritier règne</translation>
    </message>
    <message>
        <source>Your king died after %1 years, heirless: your cards are lost</source>
        <translation>Votre roi est mort après %1 ans sans héritier : vos cartes sont perdues</translation>
    </message>
    <message>
        <source>Your king died after %1 years, heirless</source>
        <translation>Votre roi est mort après %1 ans sans héritier</translation>
    </message>
    <message>
        <source>The king of %1 died after %2 years, heirless</source>
        <translation>Le roi de %1 est mort après %2 ans sans héritier</translation>
    </message>
    <message>
        <source>The king of %1 died after %2 years</source>
        <translation>Le roi de %1 est mort après %2 ans</translation>
    </message>
    <message>
        <source>Your court was lost: in exile</source>
        <translation>Votre cour est perdue : en exil</translation>
    </message>
    <message>
        <source>%1 came back to you</source>
        <translation>%1 vous est revenue</translation>
    </message>
    <message>
        <source>Rebellion in %1: an army lost</source>
        <translation>Rébellion en %1 : une armée perdue</translation>
    </message>
    <message>
        <source>Improved Defense card lost</source>
        <translation>Carte Défense améliorée perdue</translation>
    </message>
    <message>
        <source>%1&apos;s diplomacy in %2: failed</source>
        <translation>Diplomatie de %1 en %2 : échec</translation>
    </message>
    <message>
        <source>%1&apos;s diplomacy in %2: a tie</source>
        <translation>Diplomatie de %1 en %2 : un lien</translation>
    </message>
    <message>
        <source>%1&apos;s diplomacy in %2: no effect</source>
        <translation>Diplomatie de %1 en %2 : sans effet</translation>
    </message>
    <message>
        <source>% chance</source>
        <translation>% chance</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deutéranopie</translation>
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
        <translation>%1 sans lien avec la cour : en révolte</translation>
    </message>
    <message>
        <source>Talveron Help</source>
        <translation>Aide de Talveron</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Your armies cost more than your areas support. Click an area with a red box to pay for its armies, &quot;All&quot; to pay where the gold allows, or &quot;End&quot;: the armies not paid for are lost.</source>
        <translation>Vos armées coûtent plus que vos régions n&apos;en nourrissent. Cliquez une région à case rouge pour payer ses armées, « Tout » pour payer autant que l&apos;or le permet, ou « Fin » : les armées non payées sont perdues.</translation>
    </message>
    <message>
        <source>Click your areas to tax them (gold equal to their social state, at a risk of unrest) or exploit them; &quot;Tax All&quot; taxes every safe area, &quot;End Tax&quot; ends the taxation.</source>
        <translation>Cliquez vos régions pour les imposer (de l&apos;or égal à leur état social, au risque d&apos;une révolte) ou les exploiter ; « Tout » impose chaque région sûre, « Fin » termine l&apos;impôt.</translation>
    </message>
    <message>
        <source>Your turn: start with &quot;Tax&quot;. Then pick an endeavour (each costs an operation and gold) and click an area on the map. &quot;End&quot; ends the turn. F1 opens the help for whatever is under the mouse.</source>
        <translation>À vous : commencez par « Impôt ». Choisissez ensuite une entreprise (chacune coûte une action et de l&apos;or) et cliquez une région de la carte. « Fin » termine le tour. F1 ouvre l&apos;aide sur ce qui est sous la souris.</translation>
    </message>
    <message>
        <source>Extra gold raises the rating, and with it the chance of success. Click 0 to 3, or Cancel to do nothing.</source>
        <translation>L&apos;or en plus élève la note, et avec elle la chance de succès. Cliquez 0 à 3, ou Annuler pour ne rien faire.</translation>
    </message>
    <message>
        <source>Your area is attacked. Click the gold to defend with (it adds to your military stature), or Cancel not to defend.</source>
        <translation>Votre région est attaquée. Cliquez l&apos;or de la défense (il s&apos;ajoute à votre rang militaire), ou Annuler pour ne pas la défendre.</translation>
    </message>
    <message>
        <source>A parley: the Christian empires vote in turn. Press Yes or No when your turn to vote comes; the question passes when the yes votes outnumber the no votes.</source>
        <translation>Un concile : les empires chrétiens votent à tour de rôle. Appuyez sur Oui ou Non quand vient votre tour ; la question passe quand les oui l&apos;emportent sur les non.</translation>
    </message>
    <message>
        <source>You were dealt a holding card. A click on a card in the title bar plays it; the mouse resting on it gives its full name.</source>
        <translation>Vous avez reçu une carte. Un clic sur une carte de la barre de titre la joue ; la souris posée dessus donne son nom complet.</translation>
    </message>
    <message>
        <source>The round is over: victory points are counted and the game is saved. Status &gt; Empire Status and VP Chart show how the empires stand.</source>
        <translation>La manche est finie : les points de victoire sont comptés et la partie enregistrée. Bilan &gt; État des empires et Courbe des PV montrent où en sont les empires.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>How to Play	F1</source>
        <translation>Comment jouer	F1</translation>
    </message>
    <message>
        <source>Keys and Mouse</source>
        <translation>Touches et souris</translation>
    </message>
    <message>
        <source>Show Hints</source>
        <translation>Montrer les conseils</translation>
    </message>
    <message>
        <source>About Talveron</source>
        <translation>À propos de Talveron</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Conqueror</source>
        <translation>Conquérant</translation>
    </message>
    <message>
        <source>Diplomat</source>
        <translation>Diplomate</translation>
    </message>
    <message>
        <source>Merchant</source>
        <translation>Marchand</translation>
    </message>
    <message>
        <source>Builder</source>
        <translation>Bâtisseur</translation>
    </message>
    <message>
        <source>Zealot</source>
        <translation>Zélote</translation>
    </message>
    <message>
        <source>Social state maximum of %1 up by 1</source>
        <translation>État social maximal de %1 accru de 1</translation>
    </message>
    <message>
        <source>Population of %1 up by 1</source>
        <translation>Population de %1 accrue de 1</translation>
    </message>
    <message>
        <source>Heresy spread to %1</source>
        <translation>L&apos;hérésie gagne %1</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <translation>%1 convertie</translation>
    </message>
    <message>
        <source>Card received: %1</source>
        <translation>Carte reçue : %1</translation>
    </message>
    <message>
        <source>Card discarded: %1</source>
        <translation>Carte défaussée : %1</translation>
    </message>
    <message>
        <source>%1 broke away and went back to %2</source>
        <translation>%1 a fait sécession et revient à %2</translation>
    </message>
    <message>
        <source>%1 broke away: independent</source>
        <translation>%1 a fait sécession : indépendante</translation>
    </message>
    <message>
        <source>Your court was lost and moved to %1</source>
        <translation>Votre cour est perdue et passe à %1</translation>
    </message>
    <message>
        <source>%1 played %2 on %3: %4</source>
        <translation>%1 a joué %2 sur %3 : %4</translation>
    </message>
    <message>
        <source>claimed</source>
        <translation>revendiquée</translation>
    </message>
    <message>
        <source>control failed</source>
        <translation>prise de contrôle échouée</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>prise</translation>
    </message>
    <message>
        <source>your claim lost</source>
        <translation>votre prétention perdue</translation>
    </message>
    <message>
        <source>your tie lost</source>
        <translation>votre lien perdu</translation>
    </message>
    <message>
        <source>Subversion</source>
        <translation>Subversion</translation>
    </message>
    <message>
        <source>a rebellion</source>
        <translation>une rébellion</translation>
    </message>
    <message>
        <source>unrest</source>
        <translation>une révolte</translation>
    </message>
    <message>
        <source>no effect</source>
        <translation>sans effet</translation>
    </message>
    <message>
        <source>Military check after a defence: %1 to %2</source>
        <translation>Épreuve militaire après une défense : %1 à %2</translation>
    </message>
    <message>
        <source>A minor power rose in %1</source>
        <translation>Une puissance mineure est apparue en %1</translation>
    </message>
    <message>
        <source>The minor power&apos;s colour</source>
        <translation>La couleur de la puissance mineure</translation>
    </message>
    <message>
        <source>Its seat</source>
        <translation>Son siège</translation>
    </message>
    <message>
        <source>Its statures: military-administration-diplomatic</source>
        <translation>Ses rangs : militaire-administration-diplomatie</translation>
    </message>
    <message>
        <source>Years it has been in play</source>
        <translation>Ses années en jeu</translation>
    </message>
    <message>
        <source>Areas it holds</source>
        <translation>Ses régions</translation>
    </message>
    <message>
        <source>Forts in its areas</source>
        <translation>Les forts de ses régions</translation>
    </message>
    <message>
        <source>Armies in its areas</source>
        <translation>Les armées de ses régions</translation>
    </message>
    <message>
        <source>%1 traded with %2</source>
        <translation>%1 a commercé avec %2</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Barre de titre</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>Cible : </translation>
    </message>
    <message>
        <source>Area: </source>
        <translation>Région : </translation>
    </message>
    <message>
        <source>A minor power</source>
        <translation>Une puissance mineure</translation>
    </message>
    <message>
        <source>%1. Military %2, administration %3, diplomacy %4. Gold %5. Cards: %6.</source>
        <translation>%1. Militaire %2, administration %3, diplomatie %4. Or %5. Cartes : %6.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>independent</source>
        <translation>indépendante</translation>
    </message>
    <message>
        <source>, court</source>
        <translation>, cour</translation>
    </message>
    <message>
        <source>, social state %1</source>
        <translation>, état social %1</translation>
    </message>
    <message>
        <source>, in unrest</source>
        <translation>, en révolte</translation>
    </message>
    <message>
        <source>, forts %1, armies %2</source>
        <translation>, forts %1, armées %2</translation>
    </message>
    <message>
        <source>%1 gold</source>
        <translation>%1 or</translation>
    </message>
    <message>
        <source>Exploit</source>
        <translation>Exploiter</translation>
    </message>
    <message>
        <source>Cancel: nothing is done and nothing is paid</source>
        <translation>Annuler : rien n&apos;est fait, rien n&apos;est payé</translation>
    </message>
    <message>
        <source>%1 more gold: the rating rises by %1</source>
        <translation>%1 or de plus : la note monte de %1</translation>
    </message>
    <message>
        <source>; chance of success %1%</source>
        <translation> ; chance de succès %1%</translation>
    </message>
    <message>
        <source>Tax: gold equal to the social state, at a risk of unrest</source>
        <translation>Impôt : de l&apos;or égal à l&apos;état social, au risque d&apos;une révolte</translation>
    </message>
    <message>
        <source>C: leave the area untaxed</source>
        <translation>C : ne pas imposer la région</translation>
    </message>
    <message>
        <source>Exp: exploit, 0 to 3 gold for a step of social state and unrest</source>
        <translation>Expl. : exploiter, 0 à 3 or pour un cran d&apos;état social et une révolte</translation>
    </message>
    <message>
        <source>Yes: go ahead</source>
        <translation>Oui : agir</translation>
    </message>
    <message>
        <source>Cancel: do nothing</source>
        <translation>Annuler : ne rien faire</translation>
    </message>
    <message>
        <source>%1, a minor power&apos;s area, in its owner&apos;s colour</source>
        <translation>%1, région d&apos;une puissance mineure, à la couleur de son maître</translation>
    </message>
    <message>
        <source>%1, %2&apos;s area, in its owner&apos;s colour</source>
        <translation>%1, région de %2, à la couleur de son maître</translation>
    </message>
    <message>
        <source>%1, independent area, in its owner&apos;s colour</source>
        <translation>%1, région indépendante, à la couleur de son maître</translation>
    </message>
    <message>
        <source>Its language (the colour) and religion: a click shows how near a conversion is</source>
        <translation>Sa langue (la couleur) et sa religion : un clic montre si une conversion est proche</translation>
    </message>
    <message>
        <source>Social state %1 (normal %2)%3, population %4: from -3 to 3</source>
        <translation>État social %1 (normal %2)%3, population %4 : de -3 à 3</translation>
    </message>
    <message>
        <source>Population %1: the armies it supports</source>
        <translation>Population %1 : les armées qu&apos;elle nourrit</translation>
    </message>
    <message>
        <source>Forts: %1 of 3, they defend the area</source>
        <translation>Forts : %1 sur 3, ils défendent la région</translation>
    </message>
    <message>
        <source>Armies: %1 of 3, they move, attack and defend</source>
        <translation>Armées : %1 sur 3, elles se déplacent, attaquent et défendent</translation>
    </message>
    <message>
        <source>%1 holds a claim here (C)</source>
        <translation>%1 a ici une prétention (C)</translation>
    </message>
    <message>
        <source>%1 holds a tie here (T)</source>
        <translation>%1 a ici un lien (T)</translation>
    </message>
    <message>
        <source>Ties (T) and claims (C) of the empires on this area</source>
        <translation>Liens (T) et prétentions (C) des empires sur cette région</translation>
    </message>
    <message>
        <source>Cost: the gold the endeavour takes</source>
        <translation>Coût : l&apos;or que demande l&apos;entreprise</translation>
    </message>
    <message>
        <source>Rating: the higher, the likelier the endeavour succeeds</source>
        <translation>Note : plus elle est haute, plus l&apos;entreprise a de chances</translation>
    </message>
    <message>
        <source>Tax: tax or exploit your areas, once a turn</source>
        <translation>Impôt : imposer ou exploiter vos régions, une fois par tour</translation>
    </message>
    <message>
        <source>Rule: raise an area&apos;s social state or calm its unrest</source>
        <translation>Gouv. : élever l&apos;état social d&apos;une région ou calmer sa révolte</translation>
    </message>
    <message>
        <source>Raid: strike another&apos;s area for booty</source>
        <translation>Pill. : frapper la région d&apos;un autre pour du butin</translation>
    </message>
    <message>
        <source>Move: move armies to your own area, or conquer another&apos;s</source>
        <translation>Mouv. : mener des armées dans votre région, ou conquérir celle d&apos;un autre</translation>
    </message>
    <message>
        <source>Fort: build a fort in one of your areas</source>
        <translation>Fort : bâtir un fort dans une de vos régions</translation>
    </message>
    <message>
        <source>Army: raise an army in one of your areas</source>
        <translation>Armée : lever une armée dans une de vos régions</translation>
    </message>
    <message>
        <source>Trade: a little gold from an area where you hold a tie</source>
        <translation>Troc : un peu d&apos;or d&apos;une région où vous avez un lien</translation>
    </message>
    <message>
        <source>Dip: diplomacy from your court: ties, claims and takeovers</source>
        <translation>Dipl. : diplomatie depuis votre cour : liens, prétentions et prises</translation>
    </message>
    <message>
        <source>Area: click areas to edit them</source>
        <translation>Rég. : cliquer des régions pour les modifier</translation>
    </message>
    <message>
        <source>Emp: edit the empires</source>
        <translation>Emp : modifier les empires</translation>
    </message>
    <message>
        <source>Rel: pick a religion in the legend, then paint areas with it</source>
        <translation>Rel. : choisir une religion dans la légende, puis en peindre des régions</translation>
    </message>
    <message>
        <source>Lang: pick a language in the legend, then paint areas with it</source>
        <translation>Lang. : choisir une langue dans la légende, puis en peindre des régions</translation>
    </message>
    <message>
        <source>Pop: pick a population in the legend, then paint areas with it</source>
        <translation>Pop. : choisir une population dans la légende, puis en peindre des régions</translation>
    </message>
    <message>
        <source>SeaF: click areas to switch their seafaring</source>
        <translation>Nav. : cliquer des régions pour changer leur navigation</translation>
    </message>
    <message>
        <source>Year: the scenario&apos;s starting year</source>
        <translation>An : l&apos;année de départ du scénario</translation>
    </message>
    <message>
        <source>Save: save the scenario</source>
        <translation>Enreg. : enregistrer le scénario</translation>
    </message>
    <message>
        <source>End: end the turn</source>
        <translation>Fin : terminer le tour</translation>
    </message>
    <message>
        <source>Taxation: click your areas to tax or exploit them</source>
        <translation>Impôt : cliquer vos régions pour les imposer ou les exploiter</translation>
    </message>
    <message>
        <source>Tax All: tax every area where it is safe</source>
        <translation>Tout : imposer chaque région où c&apos;est sûr</translation>
    </message>
    <message>
        <source>End Tax: end the taxation</source>
        <translation>Fin : terminer l&apos;impôt</translation>
    </message>
    <message>
        <source>The gold taxing every remaining area would bring</source>
        <translation>L&apos;or qu&apos;apporterait l&apos;impôt de toutes les régions restantes</translation>
    </message>
    <message>
        <source>Maintenance: each army beyond an area&apos;s population costs 1 gold</source>
        <translation>Entretien : chaque armée au-delà de la population d&apos;une région coûte 1 or</translation>
    </message>
    <message>
        <source>All: pay for every army the gold allows</source>
        <translation>Tout : payer chaque armée que l&apos;or permet</translation>
    </message>
    <message>
        <source>End: the armies not paid for are lost</source>
        <translation>Fin : les armées non payées sont perdues</translation>
    </message>
    <message>
        <source>The armies not yet paid for</source>
        <translation>Les armées pas encore payées</translation>
    </message>
    <message>
        <source>Empire, in the order of the ranking</source>
        <translation>Empire, dans l&apos;ordre du classement</translation>
    </message>
    <message>
        <source>The king&apos;s statures: military-administration-diplomatic (between stars: heirless; white: excommunicated)</source>
        <translation>Les rangs du roi : militaire-administration-diplomatie (entre étoiles : sans héritier ; en blanc : excommunié)</translation>
    </message>
    <message>
        <source>Years the king has reigned</source>
        <translation>Années de règne du roi</translation>
    </message>
    <message>
        <source>Gold in the treasury</source>
        <translation>L&apos;or du trésor</translation>
    </message>
    <message>
        <source>Operations left this turn</source>
        <translation>Actions restantes ce tour</translation>
    </message>
    <message>
        <source>Areas held</source>
        <translation>Régions tenues</translation>
    </message>
    <message>
        <source>Gold from taxing every area of positive social state</source>
        <translation>L&apos;or de l&apos;impôt de chaque région d&apos;état social positif</translation>
    </message>
    <message>
        <source>Armies beyond what the areas&apos; population supports</source>
        <translation>Armées au-delà de ce que nourrit la population des régions</translation>
    </message>
    <message>
        <source>Victory points from conversions this round</source>
        <translation>Points de victoire des conversions de cette manche</translation>
    </message>
    <message>
        <source>Victory points of this round: each area&apos;s social state + 3, + 6 when claimed</source>
        <translation>Points de victoire de cette manche : état social de chaque région + 3, + 6 si revendiquée</translation>
    </message>
    <message>
        <source>The score: twice the average of the rounds, once this round, over three</source>
        <translation>Le score : deux fois la moyenne des manches, plus cette manche, divisé par trois</translation>
    </message>
    <message>
        <source>Below -4 an enemy, above 5 a friend</source>
        <translation>Sous -4 un ennemi, au-dessus de 5 un ami</translation>
    </message>
    <message>
        <source>Each row: how that empire rates the others</source>
        <translation>Chaque ligne : comment cet empire juge les autres</translation>
    </message>
    <message>
        <source>How each empire rates %1</source>
        <translation>Comment chaque empire juge %1</translation>
    </message>
    <message>
        <source>How %1 rates the others</source>
        <translation>Comment %1 juge les autres</translation>
    </message>
    <message>
        <source>How %1 rates %2: below -4 an enemy, above 5 a friend</source>
        <translation>Comment %1 juge %2 : sous -4 un ennemi, au-dessus de 5 un ami</translation>
    </message>
    <message>
        <source>Military stature: conquests, raids and defence</source>
        <translation>Rang militaire : conquêtes, pillages et défense</translation>
    </message>
    <message>
        <source>Administration stature: rule, forts and armies</source>
        <translation>Rang administratif : gouvernement, forts et armées</translation>
    </message>
    <message>
        <source>Diplomatic stature: trade, diplomacy and parleys</source>
        <translation>Rang diplomatique : troc, diplomatie et conciles</translation>
    </message>
    <message>
        <source>%1 (0, 1, 2, 3, 5 or 9)</source>
        <translation>%1 (0, 1, 2, 3, 5 ou 9)</translation>
    </message>
    <message>
        <source>An empty place for a holding card</source>
        <translation>Une place libre pour une carte</translation>
    </message>
    <message>
        <source>%1 (%2): a click plays it</source>
        <translation>%1 (%2) : un clic la joue</translation>
    </message>
    <message>
        <source>The empire&apos;s language and religion: a click shows them</source>
        <translation>La langue et la religion de l&apos;empire : un clic les montre</translation>
    </message>
    <message>
        <source>Operations left this turn: each endeavour takes one</source>
        <translation>Actions restantes ce tour : chaque entreprise en prend une</translation>
    </message>
    <message>
        <source>The court: %1, where diplomacy starts and routes lead</source>
        <translation>La cour : %1, d&apos;où part la diplomatie et où mènent les routes</translation>
    </message>
    <message>
        <source>The court, where diplomacy starts and routes lead</source>
        <translation>La cour, d&apos;où part la diplomatie et où mènent les routes</translation>
    </message>
    <message>
        <source>The empire whose turn it is</source>
        <translation>L&apos;empire dont c&apos;est le tour</translation>
    </message>
    <message>
        <source>The empire&apos;s colour; the circle holds the operations left</source>
        <translation>La couleur de l&apos;empire ; le cercle porte les actions restantes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show hints again</source>
        <translation>&amp;Ne plus montrer les conseils</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>vers %1</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Distant</translation>
    </message>
    <message>
        <source>No remote seats: &quot;Remote&quot; gives one.</source>
        <translation>Aucune place distante : &quot;Distant&quot; en crée une.</translation>
    </message>
    <message>
        <source>Join Network Game</source>
        <translation>Rejoindre une partie en réseau</translation>
    </message>
    <message>
        <source>Host Network Game</source>
        <translation>Héberger une partie en réseau</translation>
    </message>
    <message>
        <source>&amp;End Turn</source>
        <translation>&amp;Fin du tour</translation>
    </message>
    <message>
        <source>&amp;Leave Game</source>
        <translation>&amp;Quitter la partie</translation>
    </message>
    <message>
        <source>The host has gone.</source>
        <translation>L&apos;hôte est parti.</translation>
    </message>
    <message>
        <source>The host cannot be reached.</source>
        <translation>L&apos;hôte est injoignable.</translation>
    </message>
    <message>
        <source>The host sent a message that does not read: %1</source>
        <translation>L&apos;hôte a envoyé un message illisible : %1</translation>
    </message>
    <message>
        <source>The host sent a picture that does not read.</source>
        <translation>L&apos;hôte a envoyé une image illisible.</translation>
    </message>
    <message>
        <source>Not a host: %1</source>
        <translation>Pas un hôte : %1</translation>
    </message>
    <message>
        <source>The code of your seat at %1:</source>
        <translation>Le code de votre place chez %1 :</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>En attente de %1</translation>
    </message>
    <message>
        <source>keeps its code from before</source>
        <translation>garde son code d&apos;avant</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>code %1</translation>
    </message>
    <message>
        <source>%1: %2, joined</source>
        <translation>%1 : %2, connecté</translation>
    </message>
</context>
</TS>
