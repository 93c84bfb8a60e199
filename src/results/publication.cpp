/*
 * Builds a web address that carries one score as query fields and hands it to the desktop.
 * pubblicaRecord draws the letters, and indirizzoPubblicazione joins a fixed list of fields,
 * passing each value through codificaPercento. The note is also filtered by cmbS, which changes
 * its argument, so a trimmed local copy is given to it.
 */
#include "results/publication.h"

#include "platform/random.h"
#include "platform/services.h"
#include "platform/text.h"

#include <QByteArray>
#include <QChar>

#include <array>

namespace results {

namespace {

bool nonRiservato(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// The characters the score page would take for the address's own syntax.
const QString kCaratteriNota = QStringLiteral(" %$&!=");

} // namespace

QString cmbS(QString& testo) {
    for (QChar& c : testo) {
        if (kCaratteriNota.contains(c))
            c = QLatin1Char('_');
    }
    return testo;
}

QString codificaPercento(const QString& valore) {
    static const char kCifre[] = "0123456789ABCDEF";
    QString codificato;
    for (const char c : valore.toUtf8()) {
        if (nonRiservato(c)) {
            codificato += QLatin1Char(c);
        } else {
            // Plain char may be signed, and a byte above 127 would then give a negative index into
            // kCifre. The two UTF-8 bytes C3 A8 become "%C3%A8".
            const auto b = static_cast<unsigned char>(c);
            codificato += QLatin1Char('%');
            codificato += QLatin1Char(kCifre[b >> 4]);
            codificato += QLatin1Char(kCifre[b & 0x0F]);
        }
    }
    return codificato;
}

QString lettereCasuali() {
    platform::randomize();
    std::array<double, 3> estratti{};
    for (double& r : estratti)
        r = platform::rnd();
    QString lettere;
    // Relies on draws from 0 up to but not including 1: 0.5 gives 13 and so "N", whereas 1 would
    // step past "Z".
    for (const double r : estratti)
        lettere += QChar(u'A' + static_cast<int>(26 * r));
    return lettere;
}

QString indirizzoPubblicazione(const DatiPubblicazione& dati, const QString& lettere,
                               const QDate& data, const QTime& ora) {
    QString nota = platform::trim(dati.nota);
    // In the format strings below, MM is the month and mm the minutes.
    const struct {
        const char* chiave;
        QString valore;
    } voci[] = {
        {"Nome", platform::trim(dati.nomeGiocatore)},
        {"programma", QStringLiteral("Verbagora_") + lettere},
        {"data", data.toString(QStringLiteral("dd-MM-yyyy"))},
        {"punti", QString::number(dati.punteggio)},
        {"Tempo", QString::number(dati.durataPartita)},
        {"Note", cmbS(nota)},
        {"E_MAIL", dati.email},
        {"ora", ora.toString(QStringLiteral("HH:mm"))},
        {"Language", QString::number(dati.lingua)},
    };
    QString indirizzo = kIndirizzoServerRecord + QStringLiteral("/verbagora.asp");
    // The first field follows "?", and the loop switches to "&" for the rest.
    QChar separatore = QLatin1Char('?');
    for (const auto& voce : voci) {
        indirizzo += separatore + QLatin1String(voce.chiave) + QLatin1Char('=') +
                     codificaPercento(voce.valore);
        separatore = QLatin1Char('&');
    }
    return indirizzo;
}

void pubblicaRecord(const DatiPubblicazione& dati, const QDateTime& adesso) {
    // Date and time come from the same instant, so they cannot fall on different sides of
    // midnight.
    platform::desktop().open(
        indirizzoPubblicazione(dati, lettereCasuali(), adesso.date(), adesso.time()));
}

} // namespace results
