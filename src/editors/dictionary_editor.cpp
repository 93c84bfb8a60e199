/*
 * Fills the editor's word lists from the language's dictionary file, then edits them in memory one
 * word at a time and builds the texts the window shows. The load goes length by length, reports
 * progress and finished lists to the view, and yields on the way so that a stop request can end
 * it. Insert and delete choose a list, by the word's length or by comboAttiva, and change that
 * list, its count label and the total together so that the three stay in step. Edits stay in
 * StatoDizionario and are not written to the file here.
 */
#include "editors/dictionary_editor.h"

#include "platform/files.h"
#include "platform/names.h"
#include "platform/text.h"
#include "platform/yield.h"
#include "shared/dictionary_file.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace editors {

namespace {

// Every language's input takes the Italian letters.
const QString kLettereAmmesse = QStringLiteral("ABCDEFGHILMNOPQRSTUVZ");
constexpr int kBackspace = 8;
constexpr qint32 kPassoAttesa = 400;
constexpr qint32 kPassoBarra = 200;

} // namespace

EsitoCaricamento caricaDizionario(const shared::Veldrin1& s, StatoDizionario& stato,
                                  VistaCaricamento& vista) {
    vista.clessidra(true);
    // A request left over from before would end this load at its first check.
    stato.interrompiLettura = false;
    for (ListaParole& lista : stato.liste)
        lista.svuota();
    stato.conteggi.fill(QString());
    stato.totaleParole = 0;

    // Closed however the load ends.
    std::optional<platform::OpenFileNumber> file;
    qint64 lunghezzaFile = 0;
    const QString nome = shared::nomeDizionario(s.lingua);
    // Opening a missing file for byte access would create an empty
    // dictionary; a missing one loads as empty instead.
    if (platform::fileExists(nome)) {
        file.emplace(nome, platform::FileMode::Binary);
        lunghezzaFile = platform::fileLength(file->number());
    }
    // The window closes with "&Uscita" only during a yield, and nothing may
    // be drawn on it after that.
    const auto fermata = [&] {
        // Taking the request clears it and closes the file, so the caller only has to return.
        // Lists already finished stay in `stato`; the words of the length in progress go with the
        // local `parole`.
        if (!stato.interrompiLettura)
            return false;
        stato.interrompiLettura = false;
        file.reset();
        return true;
    };

    for (int l = kMinLunghezzaLista; l <= kMaxLunghezzaLista; ++l) {
        const int k = l - kMinLunghezzaLista;
        vista.barraVuota();
        platform::yield();
        if (fermata())
            return EsitoCaricamento::Interrotto;

        const qint32 inizio = s.inizioLunghezza[l];
        // With no file n is 0, so the loop below never touches the empty `file`, and the list
        // still gets its "(0) parole" label.
        const qint32 n =
            !file ? 0 : shared::recordNelFile(inizio, s.numeroParole[l], l, lunghezzaFile);
        QStringList parole;
        parole.reserve(n);
        for (qint32 j = 1; j <= n; ++j) {
            // Records lie end to end without separators: with inizio 1000 and l 5, word 3 starts
            // at 1000 + 2 * 5 = 1010. The qint64 keeps the product and the sum from overflowing 32
            // bits.
            const QByteArray record =
                platform::getBytes(file->number(), inizio + qint64(j - 1) * l, l);
            ++stato.totaleParole;
            if (j % kPassoAttesa == 0) {
                // The arrow shows while events run; the hourglass returns only once the load is
                // known to go on.
                vista.clessidra(false);
                if (fermata())
                    return EsitoCaricamento::Interrotto;
                platform::yield();
                if (fermata())
                    return EsitoCaricamento::Interrotto;
                vista.clessidra(true);
            }
            // The test for j == n completes the bar when n is no multiple of the step: 450 words
            // draw it at 200, 400 and 450.
            if (j % kPassoBarra == 0 || j == n)
                vista.barra(j, n);
            parole.append(platform::fromAnsi(record));
        }
        stato.liste[k] = ListaParole(std::move(parole));
        // The label must be set before listaCaricata, which shows it. Its number follows the
        // parenthesis directly, where conteggioModificato looks for it.
        stato.conteggi[k] = QLatin1Char('(') + QString::number(n) + QStringLiteral(") parole");
        vista.listaCaricata(k);
    }
    file.reset();
    vista.clessidra(false);
    return EsitoCaricamento::Completo;
}

QString titoloDizionario(const QString& nomeLingua) {
    return QStringLiteral("Il Verbagora - Dizionario principale in ") + nomeLingua;
}

QString intestazioneLista(int k) {
    return QString::number(k + kMinLunghezzaLista) + QStringLiteral(" Caratt.");
}

QString formatoTotale(qint32 totale, const QLocale& locale) {
    if (totale == 0)
        return {};
    // The C locale leaves out its group separator unless asked.
    QLocale conGruppi = locale;
    conGruppi.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return conGruppi.toString(totale);
}

double xBarraCaricamento(qint32 j, qint32 n, double larghezza) {
    if (n <= 0)
        return 0;
    // Dividing first is exact enough because the width is a double: width 300, n 400 and j 200
    // give 0.75 * 200 = 150.
    return larghezza / n * j;
}

int filtroTasto(int codice) {
    if (codice == kBackspace)
        return codice;
    // Codes beyond 16 bits must go before the cast, which would cut 0x10041 down to 0x41, an "A".
    if (codice <= 0 || codice > 0xFFFF)
        return 0;
    // Upper-casing comes before the case-sensitive search: "b" (98) returns 66, while "j" and
    // accented letters return 0.
    const QChar c = QChar(static_cast<char16_t>(codice)).toUpper();
    return kLettereAmmesse.contains(c) ? c.unicode() : 0;
}

Inserimento inserisciParola(StatoDizionario& stato, const QString& testo) {
    Inserimento r;
    const QString parola = platform::trim(platform::ucase(testo));
    // The box holds at most 10 characters; a longer text has no list.
    if (parola.size() < kMinLunghezzaLista || parola.size() > kMaxLunghezzaLista) {
        r.esito = EsitoInserimento::LunghezzaErrata;
        r.messaggio = QStringLiteral(
            "Nel dizionario sono ammesse solamente parole formate da 3 a 10 caratteri.");
        return r;
    }
    // Length is measured after trimming, so " casa " becomes "CASA" and goes to list 1. The check
    // above keeps this index within 0 to 7.
    r.lista = static_cast<int>(parola.size()) - kMinLunghezzaLista;
    ListaParole& lista = stato.liste[static_cast<size_t>(r.lista)];
    if (lista.contiene(parola)) {
        r.esito = EsitoInserimento::GiaPresente;
        r.messaggio =
            QStringLiteral("La parola '") + parola + QStringLiteral("' esiste già nel dizionario.");
        return r;
    }
    r.indice = lista.inserisci(parola);
    r.esito = EsitoInserimento::Aggiunta;
    r.messaggio = QStringLiteral("La parola '") + parola +
                  QStringLiteral("' è stata momentaneamente aggiunta al dizionario, cliccare sul "
                                 "bottone 'Crea dizionario' per la ricostruzione definitiva sul "
                                 "disco.");
    QString& conteggio = stato.conteggi[static_cast<size_t>(r.lista)];
    conteggio = conteggioModificato(conteggio, +1);
    ++stato.totaleParole;
    return r;
}

Eliminazione eliminaParola(StatoDizionario& stato, qsizetype selezionata, const Domanda& chiedi) {
    Eliminazione r;
    const int k = stato.comboAttiva;
    // Both indexes are checked before any access; an empty list refuses every selection, since its
    // count is 0.
    if (k < 0 || k >= kListe || selezionata < 0 ||
        selezionata >= stato.liste[static_cast<size_t>(k)].count()) {
        r.esito = EsitoEliminazione::NessunaSelezione;
        r.messaggio = QStringLiteral("Selezionare prima una parola da eliminare dal dizionario.");
        return r;
    }
    ListaParole& lista = stato.liste[static_cast<size_t>(k)];
    // The question comes before the first change, so a refusal leaves list, label and total as
    // they were.
    if (!chiedi(QStringLiteral("Si desidera veramente eliminare la parola: ") +
                lista.at(selezionata))) {
        r.esito = EsitoEliminazione::Annullata;
        return r;
    }
    lista.rimuovi(selezionata);
    QString& conteggio = stato.conteggi[static_cast<size_t>(k)];
    conteggio = conteggioModificato(conteggio, -1);
    --stato.totaleParole;
    r.esito = EsitoEliminazione::Eliminata;
    r.messaggio = QStringLiteral("Parola eliminata, cliccare su 'Ricostruzione dizionario' per la "
                                 "ricostruzione effettiva del dizionario");
    return r;
}

QString conteggioModificato(const QString& etichetta, int variazione) {
    // Skipping the parenthesis lets the number be read from the start: "(12) parole" with +1
    // becomes "(13) Parole".
    double numero = platform::val(etichetta.mid(1));
    // Only this program writes the labels; anything else counts from 0.
    if (!std::isfinite(numero) || std::fabs(numero) > 1e15)
        numero = 0;
    // The bound above keeps this cast defined, as a double outside the range of qint64 has no
    // valid conversion.
    return QLatin1Char('(') + QString::number(static_cast<qint64>(numero) + variazione) +
           QStringLiteral(") Parole");
}

} // namespace editors
