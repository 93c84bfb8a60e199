#include "game/settings_file.h"

#include "game/player_name.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/names.h"
#include "platform/text.h"
#include "platform/whole_file.h"

#include <cmath>
#include <limits>
#include <optional>

namespace game {

namespace {

enum class Chiave { Suono, Livello, SpessoreLinea, Dizionario, Tempo, Giocatore1 };

struct VoceChiave {
    const char* testo;
    Chiave chiave;
};

// The order in which a line is tested: the first key found wins.
constexpr VoceChiave kChiavi[] = {
    {"Suono=", Chiave::Suono},
    {"Livello=", Chiave::Livello},
    {"SpessoreLinea=", Chiave::SpessoreLinea},
    {"Dizionario=", Chiave::Dizionario},
    {"Tempo=", Chiave::Tempo},
    {"Giocatore1=", Chiave::Giocatore1},
};

QString senzaBlanchiIniziali(const QString& testo) {
    qsizetype i = 0;
    while (i < testo.size() && testo.at(i) == QLatin1Char(' '))
        ++i;
    return testo.mid(i);
}

// A 16-bit setting rounded with halves to the even neighbour. A hand-edited
// number that does not fit in 16 bits cannot be taken: the line is then
// ignored and the setting keeps its value.
std::optional<qint16> numero16(double numero) {
    const double arrotondato = std::nearbyint(numero);
    if (!std::isfinite(arrotondato) || arrotondato < std::numeric_limits<qint16>::min() ||
        arrotondato > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return platform::cint(numero);
}

void impostaLivello(double numero, OpzioniIni& o) {
    // Only the chosen item is ticked; the others stay as they are.
    const int i = shared::indiceLivelloIni(numero);
    o.intervalloTimer2 = shared::kLivelli[static_cast<size_t>(i)].intervallo;
    o.livello[static_cast<size_t>(i)] = true;
}

void impostaTempo(const QString& valore, OpzioniIni& o) {
    const int i = shared::indiceDurataIni(valore);
    o.durata.fill(false);
    o.durata[static_cast<size_t>(i)] = true;
    o.durataPartita = shared::kDurate[static_cast<size_t>(i)].secondi;
}

} // namespace

void applicaRigaIni(const QString& riga, OpzioniIni& o) {
    std::optional<Chiave> trovata;
    for (const VoceChiave& voce : kChiavi) {
        if (riga.contains(QLatin1String(voce.testo), Qt::CaseSensitive)) {
            trovata = voce.chiave;
            break;
        }
    }
    if (!trovata)
        return;

    // Every key ends in "=", so the line holds one.
    const QString v = riga.mid(riga.indexOf(QLatin1Char('=')) + 1);
    const QString valore = senzaBlanchiIniziali(platform::ucase(v));
    const double numero = platform::val(valore);

    switch (*trovata) {
    case Chiave::Suono:
        o.suono = valore == QLatin1String("SI");
        break;
    case Chiave::Livello:
        impostaLivello(numero, o);
        break;
    case Chiave::SpessoreLinea:
        if (const auto n = numero16(numero))
            o.spessoreLinea = *n;
        break;
    case Chiave::Dizionario:
        if (const auto n = numero16(numero))
            o.lingua = *n;
        break;
    case Chiave::Tempo:
        impostaTempo(valore, o);
        break;
    case Chiave::Giocatore1:
        // A control character would break the file's lines when it is saved.
        o.giocatore = nomeAmmesso(platform::ucase(v));
        break;
    }
}

void leggiIni(OpzioniIni& o) {
    const QString nome = QString::fromLatin1(kNomeIni);
    if (!platform::fileExists(nome))
        return;
    const platform::OpenFileNumber file(nome, platform::FileMode::Input);
    while (!platform::atEnd(file.number()))
        applicaRigaIni(platform::lineInput(file.number()), o);
}

QString testoIni(const OpzioniIni& o) {
    const QString fine = QStringLiteral("\r\n");
    QString testo;
    testo += QStringLiteral("Livello=") + QString::number(o.intervalloTimer2) + fine;
    testo +=
        QStringLiteral("Suono=") + (o.suono ? QStringLiteral("SI") : QStringLiteral("NO")) + fine;
    // The stored length is 30 seconds short of the real one.
    testo += QStringLiteral("Tempo=") + QString::number(int(o.durataPartita) - 30) + fine;
    testo += QStringLiteral("Giocatore1=") + o.giocatore + fine;
    testo += QStringLiteral("SpessoreLinea=") + platform::printedNumber(o.spessoreLinea) + fine;
    testo += QStringLiteral("Dizionario=") + platform::printedNumber(o.lingua) + fine;
    return testo;
}

bool scriviIni(const OpzioniIni& o) {
    try {
        platform::rewriteFile(QString::fromLatin1(kNomeIni), platform::toAnsi(testoIni(o)));
    } catch (const platform::RuntimeError&) {
        return false;
    }
    return true;
}

} // namespace game
