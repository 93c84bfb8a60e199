/*
 * Checks loading and editing of the main dictionary. The load tests write a dictionary file, run
 * caricaDizionario and compare a single log of drawing calls and yields, along with the lists,
 * labels and total left in the state. The editing tests start from a small state made by hand and
 * need no file. The others check texts, key filtering and label arithmetic on plain values. A
 * list's index is the word length minus 3, so list 0 holds 3 letters and list 7 holds 10.
 */
#include "editors/dictionary_editor.h"

#include "editor_fixture.h"
#include "platform/files.h"

#include <gtest/gtest.h>

using editors::EsitoCaricamento;
using editors::EsitoEliminazione;
using editors::EsitoInserimento;

namespace {

// Records what the load draws into the fixture's log, beside the yields.
class VistaRegistrata : public editors::VistaCaricamento {
public:
    explicit VistaRegistrata(QStringList& log) : log_(log) {}
    void clessidra(bool accesa) override { log_ << (accesa ? "clessidra" : "freccia"); }
    void barraVuota() override { log_ << "gialla"; }
    void barra(qint32 j, qint32 n) override { log_ << QStringLiteral("barra %1/%2").arg(j).arg(n); }
    void listaCaricata(int k) override { log_ << QStringLiteral("lista %1").arg(k); }

private:
    // A reference, so that drawings and yields land in the same list and their relative order can
    // be compared.
    QStringList& log_;
};

class DizionarioEditor : public EditorFixture {
protected:
    EsitoCaricamento carica() { return editors::caricaDizionario(s, stato, vista); }

    editors::StatoDizionario stato;
    VistaRegistrata vista{log};
};

// The log of a length without words, list k.
QStringList lunghezzaVuota(int k) {
    // No bar entry: with no words there is no progress to draw, yet the length still yields once.
    return {"gialla", "yield", QStringLiteral("lista %1").arg(k)};
}

TEST_F(DizionarioEditor, LoadYieldsEvery400WordsAndDrawsEvery200) {
    const QList<QByteArray> quattro = paroleDistinte(401, 4);
    QList<QByteArray> parole = quattro;
    parole << "ORO"
           << "LUNGHISSIMA"
           << "PRECIPITEVOLISSIMEVOLMENTE";
    scriviDizionario(parole);
    stato.interrompiLettura = true; // left by an earlier exit
    // Stale content in a length the new file has no words for; the load must empty it.
    stato.liste[7].inserisci("VECCHIAROBA");

    ASSERT_EQ(carica(), EsitoCaricamento::Completo);
    // One word at length 3 draws only its final bar. At length 4 the yield for word 400 falls
    // between an arrow and an hourglass, and the bar for that word is drawn after it.
    QStringList atteso = {"clessidra", "gialla",        "yield",         "barra 1/1", "lista 0",
                          "gialla",    "yield",         "barra 200/401", "freccia",   "yield",
                          "clessidra", "barra 400/401", "barra 401/401", "lista 1"};
    for (int k = 2; k < editors::kListe; ++k)
        atteso << lunghezzaVuota(k);
    atteso << "freccia";
    EXPECT_EQ(log, atteso);

    EXPECT_EQ(stato.liste[0].parole(), QStringList{"ORO"});
    EXPECT_EQ(stato.liste[1].parole(), comeTesto(quattro));
    EXPECT_TRUE(stato.liste[7].isEmpty());
    EXPECT_EQ(stato.conteggi[0], "(1) parole");
    EXPECT_EQ(stato.conteggi[1], "(401) parole");
    EXPECT_EQ(stato.conteggi[2], "(0) parole");
    EXPECT_EQ(stato.totaleParole, 402); // 11 letters and more are not shown
    EXPECT_FALSE(stato.interrompiLettura);
    EXPECT_TRUE(nessunFileAperto());
}

TEST_F(DizionarioEditor, ExitStopsTheLoadAtItsNextCheck) {
    scriviDizionario(paroleDistinte(1000, 5) + paroleDistinte(10, 6));
    struct Caso {
        const char* nome;
        int yieldFermata; // the yield during which "&Uscita" is clicked
        int yieldsTotali;
    };
    // Yields: 1 at length 3, 2 at length 4, 3 at length 5 (word 400), 4
    // (word 800), 5 at length 6.
    for (const Caso& c : {Caso{"at the start of a length", 2, 2}, Caso{"at word 400", 4, 4},
                          Caso{"at word 800", 5, 5}}) {
        SCOPED_TRACE(c.nome);
        log.clear();
        yields = 0;
        // Sets the flag from inside the yield, as a click handled there would. The load is to stop
        // at that same yield, so the expected total equals the number of the yield that set the
        // flag.
        allaYield = [&](int n) {
            if (n == c.yieldFermata)
                stato.interrompiLettura = true;
        };
        EXPECT_EQ(carica(), EsitoCaricamento::Interrotto);
        EXPECT_EQ(yields, c.yieldsTotali);
        // Nothing is drawn once the window has gone.
        EXPECT_EQ(log.back(), "yield");
        EXPECT_FALSE(stato.interrompiLettura);
        EXPECT_TRUE(nessunFileAperto());
    }
}

TEST_F(DizionarioEditor, MoreThan32767WordsInALengthLoad) {
    scriviDizionario(paroleDistinte(40000, 6));
    ASSERT_EQ(carica(), EsitoCaricamento::Completo);
    EXPECT_EQ(stato.liste[3].count(), 40000);
    EXPECT_EQ(stato.conteggi[3], "(40000) parole");
    EXPECT_EQ(stato.totaleParole, 40000);
    // One yield at the start of each of the 8 lengths, then one for each 400 words: 40000 / 400 =
    // 100.
    EXPECT_EQ(yields, 8 + 100);
}

TEST_F(DizionarioEditor, ACorruptIndexLoadsOnlyRecordsInsideTheFile) {
    scriviDizionario({"ALA", "ORO", "UVA", "CASA"});
    // The index claims more words than the file holds, one block starts in
    // the head of the file, one has a negative count.
    s.numeroParole[3] = 1'000'000;
    // The index arrays are addressed by the word length itself, the lists by length minus 3: entry
    // 5 is checked through liste[2], entry 6 through liste[3].
    s.inizioLunghezza[5] = 100;
    s.numeroParole[5] = 50;
    s.inizioLunghezza[6] = 440;
    s.numeroParole[6] = -4;
    // Even so the load counts as complete. For length 3 it finds 13 bytes, 9 from the first words
    // and 4 from CASA: four records and one byte over. The list is sorted, so CAS stands second
    // although it comes last in the file.
    ASSERT_EQ(carica(), EsitoCaricamento::Completo);
    // Length 3 runs on into the 4-letter block: "ALA ORO UVA CAS" and the
    // last "A" is not a whole record.
    EXPECT_EQ(stato.liste[0].parole(), QStringList({"ALA", "CAS", "ORO", "UVA"}));
    EXPECT_TRUE(stato.liste[2].isEmpty());
    EXPECT_TRUE(stato.liste[3].isEmpty());

    // A missing dictionary loads nothing and is not created.
    folder.remove("SLESSICO.1");
    // The index in s still claims words, yet without the file the load ends as complete and the
    // earlier total goes back to 0.
    ASSERT_EQ(carica(), EsitoCaricamento::Completo);
    EXPECT_EQ(stato.totaleParole, 0);
    EXPECT_FALSE(folder.exists("SLESSICO.1"));
}

TEST(DizionarioTesti, TotalIsGroupedByTheLocale) {
    // Zero gives an empty text, not "0".
    EXPECT_EQ(editors::formatoTotale(0, QLocale::c()), "");
    EXPECT_EQ(editors::formatoTotale(999, QLocale::c()), "999");
    EXPECT_EQ(editors::formatoTotale(105772, QLocale::c()), "105,772");
    EXPECT_EQ(editors::formatoTotale(105772, QLocale(QLocale::Italian)), "105.772");
    EXPECT_EQ(editors::formatoTotale(1234567, QLocale(QLocale::Italian)), "1.234.567");
    EXPECT_EQ(editors::formatoTotale(1000, QLocale(QLocale::English)), "1,000");

    EXPECT_EQ(editors::titoloDizionario("Latino"),
              "Il Verbagora - Dizionario principale in Latino");
    EXPECT_EQ(editors::intestazioneLista(0), "3 Caratt.");
    EXPECT_EQ(editors::intestazioneLista(7), "10 Caratt.");
    // The bar grows in proportion to the words read: 200 of 401 gives about 1144.6 out of 2295,
    // and the last word fills it.
    EXPECT_DOUBLE_EQ(editors::xBarraCaricamento(200, 401, 2295), 2295.0 / 401 * 200);
    EXPECT_DOUBLE_EQ(editors::xBarraCaricamento(401, 401, 2295), 2295);
}

TEST(DizionarioTasti, Only21LettersAndBackspacePass) {
    struct Caso {
        int tasto;
        int risultato;
    };
    // A lower-case letter comes back in upper case, and 0 stands for a refused key. J, K, W, X and
    // Y are outside the 21 letters. Return (13), Escape (27) and the accented 0xE0, which is not
    // folded to its base letter, are refused as well.
    for (const Caso& c : {Caso{'a', 'A'}, Caso{'Z', 'Z'}, Caso{'v', 'V'}, Caso{'h', 'H'},
                          Caso{8, 8}, Caso{'j', 0}, Caso{'K', 0}, Caso{'w', 0}, Caso{'x', 0},
                          Caso{'Y', 0}, Caso{'5', 0}, Caso{' ', 0}, Caso{'.', 0}, Caso{13, 0},
                          Caso{27, 0}, Caso{0xE0, 0}, Caso{0, 0}, Caso{-1, 0}, Caso{0x10000, 0}})
        EXPECT_EQ(editors::filtroTasto(c.tasto), c.risultato) << c.tasto;
}

class DizionarioModifiche : public testing::Test {
protected:
    DizionarioModifiche() {
        stato.liste[2] = editors::ListaParole(QStringList{"CANTO", "PORTA"});
        // The label says 120 while the list holds two words, so a result of 121 or 119 can only
        // come from the label.
        stato.conteggi[2] = "(120) parole";
        stato.totaleParole = 1234;
    }
    editors::StatoDizionario stato;
};

TEST_F(DizionarioModifiche, InsertAddsToTheListOfItsLength) {
    struct Caso {
        QString testo;
        QString parola;
        int lista;
        qsizetype indice;
        QStringList dopo;
        QString conteggio;
    };
    // Input is trimmed and upper-cased before it is filed: "  mosca " has 5 letters, goes to list
    // 2 and lands at index 1, between CANTO and PORTA. Lists 0 and 7 start with an empty label and
    // so reach 1.
    const Caso casi[] = {
        {"  mosca ", "MOSCA", 2, 1, {"CANTO", "MOSCA", "PORTA"}, "(121) Parole"},
        // Both ends of the lengths the lists hold.
        {"ala", "ALA", 0, 0, {"ALA"}, "(1) Parole"},
        {"Abbaiatore", "ABBAIATORE", 7, 0, {"ABBAIATORE"}, "(1) Parole"},
    };
    qint32 totale = stato.totaleParole;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.parola.toStdString());
        const editors::Inserimento r = editors::inserisciParola(stato, c.testo);
        EXPECT_EQ(r.esito, EsitoInserimento::Aggiunta);
        EXPECT_EQ(r.messaggio, "La parola '" + c.parola +
                                   "' è stata momentaneamente aggiunta al dizionario, "
                                   "cliccare sul bottone 'Crea dizionario' per la ricostruzione "
                                   "definitiva sul disco.");
        EXPECT_EQ(r.lista, c.lista);
        EXPECT_EQ(r.indice, c.indice);
        EXPECT_EQ(stato.liste[static_cast<size_t>(c.lista)].parole(), c.dopo);
        EXPECT_EQ(stato.conteggi[static_cast<size_t>(c.lista)], c.conteggio);
        EXPECT_EQ(stato.totaleParole, ++totale);
    }
}

TEST_F(DizionarioModifiche, InsertRefusesLengthsAndDuplicates) {
    struct Caso {
        QString testo;
        EsitoInserimento esito;
        QString messaggio;
    };
    const QString kLunghezza =
        "Nel dizionario sono ammesse solamente parole formate da 3 a 10 caratteri.";
    // The length is taken after trimming: " ab " is 4 characters but counts as 2, and
    // "abcdefghilm" is one over the limit with 11. "porta" is upper-cased before the search, so it
    // meets PORTA.
    for (const Caso& c : {Caso{"ab", EsitoInserimento::LunghezzaErrata, kLunghezza},
                          Caso{"   ", EsitoInserimento::LunghezzaErrata, kLunghezza},
                          Caso{" ab ", EsitoInserimento::LunghezzaErrata, kLunghezza},
                          Caso{"abcdefghilm", EsitoInserimento::LunghezzaErrata, kLunghezza},
                          Caso{"porta", EsitoInserimento::GiaPresente,
                               "La parola 'PORTA' esiste già nel dizionario."}}) {
        const editors::Inserimento r = editors::inserisciParola(stato, c.testo);
        EXPECT_EQ(r.esito, c.esito) << c.testo.toStdString();
        EXPECT_EQ(r.messaggio, c.messaggio);
    }
    EXPECT_EQ(stato.liste[2].count(), 2);
    EXPECT_EQ(stato.conteggi[2], "(120) parole");
    EXPECT_EQ(stato.totaleParole, 1234);
}

TEST_F(DizionarioModifiche, DeleteAsksAndActsOnTheLastUsedList) {
    QStringList domande;
    bool risposta = false;
    const auto chiedi = [&](const QString& d) {
        domande << d;
        return risposta;
    };
    stato.comboAttiva = 2;

    // -1 means nothing is selected; index 0 in an empty list gets the same reply. The question is
    // not asked in either case.
    editors::Eliminazione r = editors::eliminaParola(stato, -1, chiedi);
    EXPECT_EQ(r.esito, EsitoEliminazione::NessunaSelezione);
    EXPECT_EQ(r.messaggio, "Selezionare prima una parola da eliminare dal dizionario.");
    stato.comboAttiva = 0; // an empty list
    EXPECT_EQ(editors::eliminaParola(stato, 0, chiedi).esito, EsitoEliminazione::NessunaSelezione);
    EXPECT_TRUE(domande.isEmpty());

    stato.comboAttiva = 2;
    // The index refers to the list named by comboAttiva: 1 in list 2 is PORTA. Answering no leaves
    // the list as it was.
    r = editors::eliminaParola(stato, 1, chiedi);
    EXPECT_EQ(r.esito, EsitoEliminazione::Annullata);
    EXPECT_EQ(r.messaggio, QString());
    EXPECT_EQ(domande, QStringList{"Si desidera veramente eliminare la parola: PORTA"});
    EXPECT_EQ(stato.liste[2].count(), 2);

    risposta = true;
    r = editors::eliminaParola(stato, 1, chiedi);
    EXPECT_EQ(r.esito, EsitoEliminazione::Eliminata);
    EXPECT_EQ(r.messaggio, "Parola eliminata, cliccare su 'Ricostruzione dizionario' per la "
                           "ricostruzione effettiva del dizionario");
    EXPECT_EQ(stato.liste[2].parole(), QStringList{"CANTO"});
    EXPECT_EQ(stato.conteggi[2], "(119) Parole");
    EXPECT_EQ(stato.totaleParole, 1233);
}

TEST(DizionarioConteggi, ReadTheNumberBackFromTheLabel) {
    // The number between the brackets is taken and the label rebuilt, with a capital P whatever
    // the old one had; an empty label counts as 0.
    EXPECT_EQ(editors::conteggioModificato("(120) parole", 1), "(121) Parole");
    EXPECT_EQ(editors::conteggioModificato("(40000) Parole", -1), "(39999) Parole");
    EXPECT_EQ(editors::conteggioModificato("", 1), "(1) Parole");
}

} // namespace
