#pragma once
// The option tables: the menu items of each option group with the value each
// one sets. The settings file, start-up and the menu commands all read them,
// so the file and the menu can never disagree.

#include <QString>
#include <QtGlobal>
#include <array>

namespace shared {

// Opponent levels: the item, its caption, the interval of the opponent's
// timer (also the value stored after "Livello=") and the opponent's name in
// the time-up window.
struct Livello {
    const char* voce;
    QString caption;
    int intervallo;
    QString persona;
};
inline const std::array<Livello, 4> kLivelli = {{
    {"MenuBim", QStringLiteral("&Junior (Bimbolo)"), 1000, QStringLiteral("Bimbolo (CPU)")},
    {"MenuDubo", QStringLiteral("&Principiante (Dubo)"), 500, QStringLiteral("Dubo (CPU)")},
    {"MenuMedio", QStringLiteral("&Medio (Zolt)"), 300, QStringLiteral("Zolt (CPU)")},
    {"MenuExpert", QStringLiteral("&Esperto (Genialdo)"), 100, QStringLiteral("Genialdo (CPU)")},
}};
// A stored interval that is none of the four takes this level (Dubo).
constexpr int kLivelloRipiego = 1;
// The opponent's pace before any level is chosen or read.
constexpr int kIntervalloIniziale = 200;

// Game lengths: the item (named one step behind its caption), the caption,
// the seconds and the value stored after "Tempo=" (the length minus 30).
struct Durata {
    const char* voce;
    QString caption;
    qint16 secondi;
    int valoreIni;
};
inline const std::array<Durata, 4> kDurate = {{
    {"menu30s", QStringLiteral("&60 Secondi"), 60, 30},
    {"Menu60s", QStringLiteral("&90 Secondi"), 90, 60},
    {"Menu90s", QStringLiteral("&2 Minuti"), 120, 90},
    {"Menu300s", QStringLiteral("&5 minuti"), 300, 270},
}};
// A stored value that is none of the four takes this length (90 seconds).
constexpr int kDurataRipiego = 1;
// The game length before any is chosen or read.
constexpr qint16 kDurataIniziale = 120;

// Path thickness: the item, its caption and the value of spessoreLinea; the
// path lines are drawn that value + 5 pixels wide.
struct Spessore {
    const char* voce;
    QString caption;
    qint16 valore;
};
inline const std::array<Spessore, 3> kSpessori = {{
    {"menuL1", QStringLiteral("&Stretta"), 1},
    {"menuL2", QStringLiteral("&Media"), 7},
    {"menuL3", QStringLiteral("&Larga"), 13},
}};
// Any other stored thickness takes the middle one.
constexpr int kSpessoreRipiego = 1;
inline int larghezzaLinea(int spessoreLinea) {
    return spessoreLinea + 5;
}

// Dictionary languages: the item, its caption, the language number (also the
// extension of the dictionary and personal-vocabulary files), the name shown
// to the player and the letters its words may hold.
struct Lingua {
    const char* voce;
    QString caption;
    qint16 numero;
    QString nome;
    QString alfabeto;
};
inline const std::array<Lingua, 3> kLingue = {{
    {"Menuita", QStringLiteral("&Italiano"), 1, QStringLiteral("Italiano"),
     QStringLiteral("ABCDEFGHILMNOPQRSTUVZ")},
    {"Menuing", QStringLiteral("&English"), 2, QStringLiteral("English"),
     QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")},
    {"Menulat", QStringLiteral("&Latino"), 3, QStringLiteral("Latino"),
     QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")},
}};
constexpr qint16 kLinguaIniziale = 1;

// The index into kLingue of a language number: any number other than 2 or 3
// is shown as Italian (its files keep their own number).
int indiceLingua(int lingua);

// The index into kLivelli of a stored interval: exactly 1000, 300 or 100,
// anything else is Dubo.
int indiceLivelloIni(double intervallo);
// The index into kDurate of a stored "Tempo=" value, compared as text.
int indiceDurataIni(const QString& valore);
// The index into kSpessori of a thickness, or -1 when it is none of the three.
int indiceSpessore(int valore);

} // namespace shared
