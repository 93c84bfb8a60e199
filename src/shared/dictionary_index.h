#pragma once
// Loading the dictionary index of the current language, and the messages for
// a dictionary file that is missing.

#include "shared/veldrin1.h"

#include <QString>

namespace shared {

// The fatal message of the index loading: "Errore fatale! non trovato file di
// vocabolario: SLESSICO.<lingua>".
QString messaggioIndiceMancante(int lingua);
// The message of a word check that finds no dictionary: "Errore 0002: Non
// trovato file di vocabolario SLESSICO.<lingua>".
QString messaggioDizionarioMancante(int lingua);

// Loads s.inizioLunghezza and s.numeroParole from the dictionary file of
// s.lingua, under a free file number that is closed again. A missing file
// shows the fatal message and ends the program.
void Prendidiz(Veldrin1& s);

} // namespace shared
