/*
 * Keeps the high-score table in memory and in its text file, and formats it for the window's list.
 * aggRecord drives one update: it reads the file over the entries already held, and when
 * stato.nuovoRecord is set it inserts the score, sorts and rewrites the file before it builds the
 * rows. The reading has to come first, because the insertion overwrites entry 51 and the sort then
 * moves entries. Lines come in through leggiRigaRecord and go out through testoFileRecord.
 */
#include "results/high_scores.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/names.h"
#include "platform/text.h"
#include "platform/whole_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace results {

namespace {

size_t indice(int voce) {
    // The range is tested before the cast, where entry 0 would otherwise turn into a huge unsigned
    // index.
    if (voce < 1 || voce > kVociRecord)
        platform::raise(platform::kSubscriptOutOfRange);
    return static_cast<size_t>(voce - 1);
}

// Moves `i` past the digits at it; true when there was at least one.
bool saltaCifre(const QString& t, qsizetype& i) {
    const qsizetype inizio = i;
    while (i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'))
        ++i;
    return i > inizio;
}

void saltaSegno(const QString& t, qsizetype& i) {
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
}

// A number as the run time converts a whole text: an optional sign, digits
// with at most one point, an optional exponent. Nothing else may follow.
bool eNumero(const QString& t) {
    qsizetype i = 0;
    saltaSegno(t, i);
    bool cifre = saltaCifre(t, i);
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        // The call stands first so that it runs even when digits came before the point: with the
        // operands swapped, "12.5" would stop at the 5 and be refused.
        cifre = saltaCifre(t, i) || cifre;
    }
    if (!cifre)
        return false;
    // The exponent letter may be E or D in either case, and digits must follow it: "1.5d3" passes,
    // "2E" does not.
    if (i < t.size() &&
        (t[i].toUpper() == QLatin1Char('E') || t[i].toUpper() == QLatin1Char('D'))) {
        ++i;
        saltaSegno(t, i);
        if (!saltaCifre(t, i))
            return false;
    }
    return i == t.size();
}

} // namespace

QString& TabellaRecord::nome(int voce) {
    return nomiRecord[indice(voce)];
}

const QString& TabellaRecord::nome(int voce) const {
    return nomiRecord[indice(voce)];
}

qint32& TabellaRecord::punti(int voce) {
    return puntiRecord[indice(voce)];
}

qint32 TabellaRecord::punti(int voce) const {
    return puntiRecord[indice(voce)];
}

std::optional<VoceRecord> leggiRigaRecord(const QString& riga) {
    // Splitting at the last comma lets a name hold commas itself: "A,B, 120" gives the name "A,B"
    // and the score 120.
    const qsizetype virgola = riga.lastIndexOf(QLatin1Char(','));
    if (virgola < 0)
        return std::nullopt;
    const QString testo = platform::trim(riga.mid(virgola + 1));
    if (!eNumero(testo))
        return std::nullopt;
    // The default rounding of nearbyint takes halves to the even neighbour.
    const double valore = std::nearbyint(platform::val(testo));
    // The test is negated as a whole so that a NaN, which fails both comparisons, is refused too.
    // It must precede the cast, since converting an out-of-range double to an integer is
    // undefined.
    if (!(valore >= std::numeric_limits<qint32>::min() &&
          valore <= std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return VoceRecord{riga.left(virgola), static_cast<qint32>(valore)};
}

int leggiFileRecord(TabellaRecord& tabella) {
    if (!platform::fileExists(kNomeFileRecord))
        return 0;
    const platform::OpenFileNumber file(kNomeFileRecord, platform::FileMode::Input);
    int lette = 0;
    // The bound is tested before another line is read; entry 53 would raise.
    while (lette < kVociRecord && !platform::atEnd(file.number())) {
        if (const auto voce = leggiRigaRecord(platform::lineInput(file.number()))) {
            // The count moves only for a usable line, so refused lines leave no gap between
            // entries. It moves first because entries count from 1.
            ++lette;
            tabella.nome(lette) = voce->nome;
            tabella.punti(lette) = voce->punti;
        }
    }
    return lette;
}

void inserisciRecord(TabellaRecord& tabella, const QString& nome, qint32 punteggio) {
    tabella.nome(kVociRecord - 1) = nome;
    tabella.punti(kVociRecord - 1) = punteggio;

    // Names and scores lie in two parallel arrays, so positions are sorted instead and both arrays
    // follow them. Scores 90, 70, 80 give the order 0, 2, 1.
    std::array<size_t, kVociRecord> ordine;
    std::iota(ordine.begin(), ordine.end(), size_t{0});
    // The comparison must stay strict: equal scores then count as equivalent and keep their order,
    // while >= would break what the sort requires.
    std::stable_sort(ordine.begin(), ordine.end(), [&](size_t a, size_t b) {
        return tabella.puntiRecord[a] > tabella.puntiRecord[b];
    });
    // A second table receives the result, because writing in place would overwrite entries still
    // to be copied.
    TabellaRecord ordinata;
    for (size_t i = 0; i < ordine.size(); ++i) {
        ordinata.nomiRecord[i] = tabella.nomiRecord[ordine[i]];
        ordinata.puntiRecord[i] = tabella.puntiRecord[ordine[i]];
    }
    tabella = std::move(ordinata);
}

QString testoFileRecord(const TabellaRecord& tabella) {
    QString testo;
    // Stopping at kVociTabella drops entries 51 and 52 from the file. Entries never filled are
    // still written, with an empty name and 0.
    for (int voce = 1; voce <= kVociTabella; ++voce) {
        testo += tabella.nome(voce) + QLatin1Char(',') +
                 platform::printedNumber(tabella.punti(voce)) + QStringLiteral("\r\n");
    }
    return testo;
}

void scriviFileRecord(const TabellaRecord& tabella) {
    platform::rewriteFile(kNomeFileRecord, platform::toAnsi(testoFileRecord(tabella)));
}

QString puntiRecordTesto(qint32 punti, const QLocale& locale) {
    // Widened to 64 bits so that the lowest 32-bit score, -2147483648, can be negated without
    // overflow.
    const qint64 valore = punti;
    const QString cifre = QString::number(valore < 0 ? -valore : valore).rightJustified(5, '0');
    const QString separatore = locale.groupSeparator();
    QString raggruppate;
    for (qsizetype i = 0; i < cifre.size(); ++i) {
        // A separator goes in wherever the digits left are a multiple of three; i > 0 keeps it off
        // the front of a six-digit score. With a dot as separator, 7 is padded to "00007" and
        // becomes "00.007".
        if (i > 0 && (cifre.size() - i) % 3 == 0)
            raggruppate += separatore;
        raggruppate += cifre[i];
    }
    return QLatin1Char(' ') + (valore < 0 ? QStringLiteral("-") : QString()) + raggruppate;
}

QString rigaRecord(int voce, const QString& nome, qint32 punti, const QLocale& locale) {
    // Only the number goes through arg, so a "%1" inside a name stays as typed.
    return QLatin1Char(' ') + QStringLiteral("%1").arg(voce, 2, 10, QLatin1Char('0')) +
           QStringLiteral(" - ") + nome.leftJustified(12, QLatin1Char(' '), true) +
           QStringLiteral(" - ") + puntiRecordTesto(punti, locale);
}

VoceGiocatore voceGiocatore(const TabellaRecord& tabella, const QString& nomeGiocatore,
                            qint32 punteggio) {
    VoceGiocatore giocatore;
    for (int voce = 1; voce <= kVociTabella; ++voce) {
        // The loop goes on after a match, so the lowest-placed duplicate wins: the same name and
        // score at entries 2 and 3 give entry 3, which is not publishable.
        if (tabella.nome(voce) == nomeGiocatore && tabella.punti(voce) == punteggio) {
            giocatore.voce = voce;
            giocatore.trovata = true;
        }
    }
    return giocatore;
}

EsitoRecord aggRecord(TabellaRecord& tabella, shared::Veldrin1& stato, const QString& nomeGiocatore,
                      const QLocale& locale) {
    leggiFileRecord(tabella);
    if (stato.nuovoRecord) {
        inserisciRecord(tabella, nomeGiocatore, stato.punteggio);
        scriviFileRecord(tabella);
        // Cleared only once the rewrite has returned, so a failed write leaves the flag set;
        // without the clearing, the next showing would insert the same score again.
        stato.nuovoRecord = false;
    }

    EsitoRecord esito;
    // The header takes row 0, which is why an entry number can serve unchanged as the row to
    // select.
    esito.righe.append(kIntestazioneRecord);
    for (int voce = 1; voce <= kVociTabella; ++voce)
        esito.righe.append(rigaRecord(voce, tabella.nome(voce), tabella.punti(voce), locale));
    esito.migliore = tabella.nome(1);
    const VoceGiocatore giocatore = voceGiocatore(tabella, nomeGiocatore, stato.punteggio);
    esito.rigaScelta = giocatore.voce;
    esito.pubblicazione = giocatore.pubblicabile();
    return esito;
}

} // namespace results
