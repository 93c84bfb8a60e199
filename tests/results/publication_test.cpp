/*
 * Checks the web address that publishes a player's record, from the text substitutions up to
 * handing the finished address to the desktop. Most tests build an address from one sample record
 * at a fixed date and time, then compare the whole string or a single key's value cut out by a
 * regular expression. The two text helpers underneath, cmbS and codificaPercento, are run through
 * tables of input and expected output. The last tests use fake services and a seeded random
 * generator, because the three letters in the program name are drawn at random when the record is
 * published.
 */
#include "results/publication.h"

#include "platform/random.h"
#include "support/fakes.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Returned by value, so a test can alter one field without touching the others' sample. The e-mail
// is a null string, which must still yield an empty "E_MAIL=" key.
results::DatiPubblicazione datiEsempio() {
    results::DatiPubblicazione dati;
    dati.nomeGiocatore = QStringLiteral("RINZO");
    dati.punteggio = 1200;
    dati.durataPartita = 120;
    dati.nota = QStringLiteral("Sono il migliore");
    dati.email = QString();
    dati.lingua = 1;
    return dati;
}

// Day and month are different single digits, so a swapped order or a lost zero shows up in
// "07-03-2024".
const QDate kSetteMarzo(2024, 3, 7);
// This is 21:05: a 24-hour value whose minute needs padding, written "21%3A05" in the address.
const QTime kNoveEMezzo(21, 5);

QString indirizzo(const results::DatiPubblicazione& dati) {
    return results::indirizzoPubblicazione(dati, QStringLiteral("QKD"), kSetteMarzo, kNoveEMezzo);
}

// The value of one key of an address.
QString valore(const QString& indirizzo, const QString& chiave) {
    // The leading [?&] ties the match to the start of a key, and the value runs up to the next
    // "&", still percent-encoded. The key goes into the pattern unescaped, so it must not contain
    // regular expression characters.
    const QRegularExpression re(QStringLiteral("[?&]") + chiave + QStringLiteral("=([^&]*)"));
    const auto m = re.match(indirizzo);
    // A key that is there with no value gives an empty string, so a test expecting an empty value
    // also proves the key was not dropped.
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<missing>");
}

TEST(IndirizzoPubblicazione, theExampleByteForByte) {
    EXPECT_EQ(indirizzo(datiEsempio()),
              results::kIndirizzoServerRecord +
                  QStringLiteral("/verbagora.asp?Nome=RINZO&programma=Verbagora_QKD&data=07-03-2024"
                                 "&punti=1200&Tempo=120&Note=Sono_il_migliore&E_MAIL=&ora=21%3A05"
                                 "&Language=1"));
}

TEST(IndirizzoPubblicazione, whatThePlayerTypesNeverChangesItsShape) {
    results::DatiPubblicazione dati = datiEsempio();
    dati.nomeGiocatore = QStringLiteral("  DUE PAROLE ");
    dati.nota = QStringLiteral(" #?+ a&b=c! ");
    dati.email = QStringLiteral(" io@posta.it?x=1&y ");
    const QString a = indirizzo(dati);
    // The outer blanks of the name are trimmed, and the inner one is encoded instead of becoming
    // an underscore.
    EXPECT_EQ(valore(a, QStringLiteral("Nome")), QStringLiteral("DUE%20PAROLE"));
    // The note is trimmed, then cmbS turns it into "#?+_a_b_c_", and only then is it
    // percent-encoded. The last underscore comes from "!", not from the trailing blank.
    EXPECT_EQ(valore(a, QStringLiteral("Note")), QStringLiteral("%23%3F%2B_a_b_c_"));
    // The e-mail is encoded as typed, outer blanks included.
    EXPECT_EQ(valore(a, QStringLiteral("E_MAIL")),
              QStringLiteral("%20io%40posta.it%3Fx%3D1%26y%20"));
    // Nine keys need eight separators; a raw "&" or "?" let through from the typed text would
    // raise these counts.
    EXPECT_EQ(a.count(QLatin1Char('&')), 8);
    EXPECT_EQ(a.count(QLatin1Char('?')), 1);
}

TEST(IndirizzoPubblicazione, aNoteOfBlanksIsEmptyAndTheNoteBoxKeepsItsText) {
    results::DatiPubblicazione dati = datiEsempio();
    // Trimming has to come before the substitution, or four blanks would be published as "____".
    dati.nota = QStringLiteral("    ");
    EXPECT_EQ(valore(indirizzo(dati), QStringLiteral("Note")), QString());
    dati.nota = QStringLiteral("Sono il migliore");
    indirizzo(dati);
    EXPECT_EQ(dati.nota, QStringLiteral("Sono il migliore"));
}

TEST(IndirizzoPubblicazione, dateAndTimeWithLeadingZeros) {
    // Day, hour and minute each need a leading zero here, while the month has two digits of its
    // own.
    const QString a = results::indirizzoPubblicazione(datiEsempio(), QStringLiteral("AAA"),
                                                      QDate(2031, 12, 1), QTime(0, 9));
    EXPECT_EQ(valore(a, QStringLiteral("data")), QStringLiteral("01-12-2031"));
    EXPECT_EQ(valore(a, QStringLiteral("ora")), QStringLiteral("00%3A09"));
}

TEST(CmbS, replacesTheSixCharactersInTheArgumentItself) {
    const struct {
        const char* testo;
        const char* atteso;
    } casi[] = {
        {"Sono il migliore", "Sono_il_migliore"},
        {" %$&!=", "______"},
        {"#?+-*/", "#?+-*/"},
        {"", ""},
    };
    for (const auto& c : casi) {
        QString testo = QString::fromLatin1(c.testo);
        // cmbS rewrites the string it is given and also returns it, so a caller that wants to keep
        // the original must pass a copy.
        const QString risultato = results::cmbS(testo);
        EXPECT_EQ(risultato, QString::fromLatin1(c.atteso)) << c.testo;
        EXPECT_EQ(testo, risultato) << c.testo;
    }
}

TEST(CodificaPercento, unreservedStayEveryOtherByteIsEncoded) {
    // The input is a QString, not a C string, so that the table can hold a NUL character, which
    // would end a C string early.
    const struct {
        QString valore;
        const char* atteso;
    } casi[] = {
        {QStringLiteral("#"), "%23"},
        {QStringLiteral("?"), "%3F"},
        {QStringLiteral("+"), "%2B"},
        {QStringLiteral(" "), "%20"},
        {QStringLiteral(":"), "%3A"},
        {QStringLiteral("%"), "%25"},
        {QStringLiteral("/"), "%2F"},
        {QStringLiteral("AZaz09-._~"), "AZaz09-._~"},
        {QString::fromLatin1("caff\xe8"), "caff%C3%A8"},
        {QString::fromUtf8("\xe2\x82\xac"), "%E2%82%AC"},
        {QString(QChar(0)), "%00"},
    };
    // Encoding works on the UTF-8 bytes: the single Latin-1 character E8 becomes the two bytes C3
    // A8, with upper-case hex digits.
    for (const auto& c : casi)
        EXPECT_EQ(results::codificaPercento(c.valore), QString::fromLatin1(c.atteso)) << c.atteso;
}

class PubblicaRecord : public testing::Test {
protected:
    // The random clock outlives a test, so it is cleared here to keep the fixed 76000 from
    // reaching later tests.
    void TearDown() override { platform::setRandomClock({}); }
    FakeServices servizi;
};

TEST_F(PubblicaRecord, eachClickOpensTheAddressWithItsOwnLetters) {
    platform::setRandomSeed(3);
    platform::setRandomClock([] { return 76000.0; });
    const QDateTime adesso(kSetteMarzo, kNoveEMezzo);
    const results::DatiPubblicazione dati = datiEsempio();
    results::pubblicaRecord(dati, adesso);
    results::pubblicaRecord(dati, adesso);

    // Fatal on purpose, since targets[0] and targets[1] are read below.
    ASSERT_EQ(servizi.desktop.targets.size(), 2);
    const QRegularExpression forma(
        QRegularExpression::escape(results::kIndirizzoServerRecord) +
        QStringLiteral("/verbagora\\.asp\\?Nome=RINZO&programma=Verbagora_[A-Z]{3}&data=07-03-2024"
                       "&punti=1200&Tempo=120&Note=Sono_il_migliore&E_MAIL=&ora=21%3A05"
                       "&Language=1"));
    for (const QString& t : servizi.desktop.targets)
        EXPECT_TRUE(forma.match(t).hasMatch()) << t.toStdString();
    // The same clock reseeds into the running state, so the letters move on.
    EXPECT_NE(servizi.desktop.targets[0], servizi.desktop.targets[1]);
}

TEST_F(PubblicaRecord, lettersCoverAToZ) {
    // The fixed seed makes the 1200 draws (400 rounds of three letters) the same on each run, so
    // the check for all 26 letters cannot fail by chance.
    platform::setRandomSeed(11);
    QString viste;
    for (int i = 0; i < 400; ++i) {
        const QString lettere = results::lettereCasuali();
        ASSERT_EQ(lettere.size(), 3);
        for (const QChar c : lettere) {
            ASSERT_TRUE(c >= QLatin1Char('A') && c <= QLatin1Char('Z')) << lettere.toStdString();
            if (!viste.contains(c))
                viste += c;
        }
    }
    EXPECT_EQ(viste.size(), 26);
}

} // namespace
