#pragma once
// The settings file "VELDRIN.INI": six "key=value" lines that keep the
// player's choices between runs.

#include <QString>
#include <QtGlobal>

namespace game {

inline constexpr char kNomeIni[] = "VELDRIN.INI";

// Every value the file reads or writes, as the main window holds it: the
// interval of Timer2, the ticks of the menu items, the game length, the path
// thickness, the language and the text of the name box. The defaults are
// those that stand before the file is read.
struct OpzioniIni {
    int intervalloTimer2 = 200; // no level chosen yet
    bool suono = true;          // MenuSuono is ticked at design

    // Level items: MenuBim, MenuDubo, MenuMedio, MenuExpert.
    bool bim = false;
    bool dubo = false;
    bool medio = false;
    bool expert = false;

    // Game-length items: menu30s (60 s), Menu60s (90 s), Menu90s (120 s),
    // Menu300s (300 s).
    bool t30s = false;
    bool t60s = false;
    bool t90s = false;
    bool t300s = false;

    qint16 durataPartita = 120;
    qint16 spessoreLinea = 7;
    qint16 lingua = 1;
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
