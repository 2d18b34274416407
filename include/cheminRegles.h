#ifndef VRK2TOV_CHEMINREGLES_H
#define VRK2TOV_CHEMINREGLES_H

// Where the katakana transcription rules are read (transcription.h): set
// the path before the first creerTabTransKata that should read it.

// The path of the rules file that creerTabTransKata reads.  The default is
// "/Applications/QuBeRo/Donnees/reglesTrans.txt"; where no file is there,
// the rules shipped with the library are read instead: the installed copy
// (share/vrk2tov/reglesTrans.txt under the install prefix), or the source
// tree's data/reglesTrans.txt for a library that was not installed.
// cheminRegles() answers the path in force, the fallback found included.
// definirCheminRegles copies the path, used then as it stands; a null path
// restores the default and its fallbacks.
void definirCheminRegles(const char* chemin);
const char* cheminRegles();

#endif
