#pragma once
// The settings file "VELDRIN.INI": six "key=value" lines that keep the
// player's choices between runs.

#include "shared/options.h"

#include <QString>
#include <QtGlobal>
#include <array>

namespace game {

inline constexpr char kNomeIni[] = "VELDRIN.INI";

// Every value the file reads or writes, as the main window holds it: the
// interval of Timer2, the ticks of the menu items, the game length, the path
// thickness, the language and the text of the name box. The defaults are
// those that stand before the file is read.
struct OpzioniIni {
    int intervalloTimer2 = shared::kIntervalloIniziale; // no level chosen yet
    bool suono = true;                                  // MenuSuono is ticked at design

    // The ticks of the level items, in the order of shared::kLivelli.
    std::array<bool, 4> livello{};
    // The ticks of the game-length items, in the order of shared::kDurate.
    std::array<bool, 4> durata{};

    qint16 durataPartita = shared::kDurataIniziale;
    qint16 spessoreLinea = 7;
    qint16 lingua = shared::kLinguaIniziale;
    QString giocatore = QStringLiteral("RINZO");
};

// Applies one line of the file. The first key of the order "Suono=",
// "Livello=", "SpessoreLinea=", "Dizionario=", "Tempo=", "Giocatore1=" that
// occurs anywhere in the line (letter case exact) decides what it sets; the
// value is the text after the first "=" of the line.
void applicaRigaIni(const QString& riga, OpzioniIni& o);

// Reads the file of the program folder and applies its lines in order. A
// missing file changes nothing. Read errors propagate (RuntimeError); the
// file is closed either way.
void leggiIni(OpzioniIni& o);

// The file's whole text: six lines, each ended by CR LF.
QString testoIni(const OpzioniIni& o);

// Rewrites the file whole. The new text goes to a temporary file that then
// replaces the old one, so a failure leaves the previous file as it was.
// False on any failure.
bool scriviIni(const OpzioniIni& o);

} // namespace game
