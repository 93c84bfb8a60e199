/*
 * Runs the private vocabulary editor from load to save against files in a test folder: loading,
 * confirming a typed word, deleting one, and writing the list back. The word list in `stato` is
 * what these steps share: a load fills it, a confirmation may add to it, a deletion takes from it
 * and a save writes it out. A confirmation scans the dictionary of the current language and yields
 * as it goes, so several tests use the yield hook to change the files or the state in the middle
 * of a check.
 */
#include "editors/vocabulary_editor.h"

#include "editor_fixture.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/names.h"
#include "special_entries.h"

#include <QDir>

#include <gtest/gtest.h>

using editors::Conferma;
using editors::DopoConferma;
using editors::EsitoConferma;

namespace {

const QString kVocabolario = QStringLiteral("VeldPriv.1");

class VocabolarioEditor : public EditorFixture {
protected:
    // The number is the language: 1 Italian, 2 English, 3 Latin. The words are chosen so that a
    // hit shows which dictionary was read: JAZZ stands only in the second, and MARE only in the
    // first, so MARE typed in English counts as new.
    VocabolarioEditor() {
        scriviDizionario({"ORO", "CASA", "MARE", "ZETA", "GATTINO"}, 1);
        scriviDizionario({"JAZZ", "CAT", "WAX"}, 2);
        scriviDizionario({"ROSA", "LUX"}, 3);
    }

    // Confirms `testo` with both callbacks replaced by recorders. The length question goes to
    // `domande` and gets `risposta` as its answer, where false stands for Cancel; the hourglass
    // switching goes to `log`. A test can therefore check whether a callback ran at all, and in
    // which order.
    Conferma conferma(const QString& testo, bool risposta = false) {
        return editors::confermaParola(
            s, stato, testo,
            [this, risposta](const QString& domanda) {
                domande << domanda;
                return risposta;
            },
            [this](bool accesa) { log << (accesa ? "clessidra" : "freccia"); });
    }

    editors::StatoVocabolario stato;
    QStringList domande;
};

TEST_F(VocabolarioEditor, LoadCreatesAMissingFileAndClosesEveryFile) {
    // A file left open under an unrelated number shows that the load closes every file, not just
    // the one it opened itself.
    platform::openFile(7, QStringLiteral("SLESSICO.1"), platform::FileMode::Binary);
    editors::caricaVocabolario(1, stato);
    EXPECT_TRUE(folder.exists(kVocabolario));
    EXPECT_EQ(folder.read(kVocabolario), QByteArray());
    EXPECT_TRUE(stato.lista.isEmpty());
    EXPECT_TRUE(nessunFileAperto());
}

TEST_F(VocabolarioEditor, LoadListsEveryLineUpperCasedAndSorted) {
    // Lower case, a blank line, a line with a blank, a long line, bytes that
    // are not letters, a lone LF and no line end at the end.
    const QByteArray lungo(100000, 'q');
    // The explicit length 9 keeps the zero byte inside the text; without it the array would end
    // there and lose "y\nbue". The lone LF ends a line just as CR LF does, so this tail gives two
    // entries.
    const QByteArray contenuto =
        "pesce\r\nCANE\r\n\r\nalbero \r\n" + lungo + "\r\n" + QByteArray("z\x01\xff\0y\nbue", 9);
    folder.write(kVocabolario, contenuto);
    editors::caricaVocabolario(1, stato);
    // Nothing is trimmed or dropped: the blank line becomes an empty entry, which sorts first, and
    // "ALBERO " keeps its trailing blank. Only the case and the order differ from the file.
    const QStringList attese = {
        "",
        "ALBERO ",
        "BUE",
        "CANE",
        "PESCE",
        QString(lungo.size(), QLatin1Char('Q')),
        QString::fromLatin1("Z\x01\xff\x00Y", 5)}; // "ÿ" has no capital in the 8-bit set
    EXPECT_EQ(stato.lista.parole(), attese);
    EXPECT_EQ(folder.read(kVocabolario), contenuto); // only read
}

struct CasoConferma {
    const char* nome;
    int lingua;
    QString testo;
    // The text handed back for the user; empty when the outcome needs none, as for an added word
    // or a wrong length, which has its question instead.
    bool risposta; // to the length question
    EsitoConferma esito;
    QString messaggio;
    DopoConferma dopo;
};

const QString kCaratteri = QStringLiteral("Sono stati utilizzati uno o più caratteri non "
                                          "contemplati dall'alfabeto italiano oppure caratteri "
                                          "numerici!");
const QString kGenerale = QStringLiteral("Parola già inserita nel vocabolario generale!");
const QString kPersonale = QStringLiteral("Parola già inserita nel vocabolario personale!");
constexpr auto kLascia = DopoConferma::LasciaInserimento;

TEST_F(VocabolarioEditor, ConfirmationDecidesInTheOrderOfItsSteps) {
    // Where a word could fail two checks, the row fixes which one wins. "jk" is both too short and
    // outside the Italian alphabet, and gets the letters message without the length question.
    // "ORO" is in the dictionary and in the list, and is reported as a dictionary word. "ab" shows
    // that the answer changes only what follows: OK stays in the entry, Cancel leaves it, and the
    // outcome is the same.
    const CasoConferma casi[] = {
        {"empty", 1, "", false, EsitoConferma::Vuota, "", kLascia},
        {"two letters, OK", 1, "ab", true, EsitoConferma::LunghezzaErrata, "",
         DopoConferma::RestaInserimento},
        {"two letters, Cancel", 1, "ab", false, EsitoConferma::LunghezzaErrata, "", kLascia},
        {"letters before length", 1, "jk", true, EsitoConferma::CaratteriNonValidi, kCaratteri,
         kLascia},
        {"J in Italian", 1, "jazz", false, EsitoConferma::CaratteriNonValidi, kCaratteri, kLascia},
        {"digit", 2, "ca5a", false, EsitoConferma::CaratteriNonValidi, kCaratteri, kLascia},
        {"inner blank", 3, "ca sa", false, EsitoConferma::CaratteriNonValidi, kCaratteri, kLascia},
        {"accented letter", 1, "città", false, EsitoConferma::CaratteriNonValidi, kCaratteri,
         kLascia},
        {"in the dictionary", 1, "Casa", false, EsitoConferma::NelDizionario, kGenerale, kLascia},
        {"last of its block", 1, "zeta", false, EsitoConferma::NelDizionario, kGenerale, kLascia},
        {"in the English dictionary", 2, "jazz", false, EsitoConferma::NelDizionario, kGenerale,
         kLascia},
        {"in the list, lower case", 1, "pesce", false, EsitoConferma::NelVocabolario, kPersonale,
         kLascia},
        {"dictionary before list", 1, "ORO", false, EsitoConferma::NelDizionario, kGenerale,
         kLascia},
        {"new word", 1, "cane", false, EsitoConferma::Aggiunta, "", kLascia},
        {"new word of 10", 1, "abbaiatore", false, EsitoConferma::Aggiunta, "", kLascia},
        {"K, W, X, Y in Latin", 3, "kywx", false, EsitoConferma::Aggiunta, "", kLascia},
        {"Italian dictionary not asked in English", 2, "MARE", false, EsitoConferma::Aggiunta, "",
         kLascia},
    };
    for (const CasoConferma& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each row starts from the same three words, since an added word would otherwise shift the
        // counts of the rows after it.
        stato.lista = editors::ListaParole(QStringList{"PESCE", "ORO", "CASA"});
        s.lingua = static_cast<qint16>(c.lingua);
        // The index belongs to the dictionary of `s.lingua`, so it has to be loaded again after
        // the language changes. A failure stops the test, because later rows would scan with
        // positions from another file.
        ASSERT_EQ(editors::ricaricaIndice(s), QString());
        domande.clear();
        log.clear();

        const Conferma r = conferma(c.testo, c.risposta);
        EXPECT_EQ(r.esito, c.esito);
        EXPECT_EQ(r.messaggio, c.messaggio);
        EXPECT_EQ(r.dopo, c.dopo);
        EXPECT_FALSE(r.fineProgramma);
        const bool domanda = c.esito == EsitoConferma::LunghezzaErrata;
        EXPECT_EQ(domande, domanda ? QStringList{"La parola deve essere composta da 3 a 10 "
                                                 "caratteri, vuoi continuare?"}
                                   : QStringList{});
        // Only these three outcomes come after a search of the dictionary. The hourglass must
        // appear for them and be gone at the end, while input turned down earlier must not touch
        // the pointer.
        const bool cercata = c.esito == EsitoConferma::NelDizionario ||
                             c.esito == EsitoConferma::NelVocabolario ||
                             c.esito == EsitoConferma::Aggiunta;
        if (cercata) {
            EXPECT_EQ(log.front(), "clessidra");
            EXPECT_EQ(log.back(), "freccia");
        } else {
            EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();
        }
        const QString parola = c.testo.toUpper();
        // `indice` is the place where the word landed in the sorted list. For "cane" the list
        // CASA, ORO, PESCE becomes CANE, CASA, ORO, PESCE, so the word stands at 0 and the count
        // goes from 3 to 4.
        if (c.esito == EsitoConferma::Aggiunta) {
            EXPECT_EQ(stato.lista.at(r.indice), parola);
            EXPECT_EQ(stato.lista.count(), 4);
        } else {
            EXPECT_EQ(stato.lista.count(), 3);
        }
        EXPECT_TRUE(nessunFileAperto());
    }
}

TEST_F(VocabolarioEditor, ScanYieldsBeforeEveryRecordOfTheBlock) {
    // Block of 4 letters: CASA MARE ZETA.
    struct Caso {
        const char* parola;
        int yields;
    };
    // The scan stops at an equal record but does not use the order to stop early: ALBA sorts
    // before CASA and still costs all three reads. PESCATORE has nine letters, a length this
    // dictionary has no words of, so there is no read and no yield.
    for (const Caso& c : {Caso{"CASA", 1}, Caso{"MARE", 2}, Caso{"ZETA", 3}, Caso{"ALBA", 3},
                          Caso{"ZZZZ", 3}, Caso{"PESCATORE", 0}}) {
        yields = 0;
        conferma(c.parola);
        EXPECT_EQ(yields, c.yields) << c.parola;
    }
}

TEST_F(VocabolarioEditor, AMissingDictionaryEndsTheProgram) {
    folder.remove("SLESSICO.1");
    stato.lista = editors::ListaParole(QStringList{"PESCE"});
    // The word passes the letter and length checks, so the failure comes from opening the file. It
    // ends the program and leaves the list as it was, although "cane" is in neither place.
    const Conferma r = conferma("cane");
    EXPECT_EQ(r.esito, EsitoConferma::DizionarioMancante);
    EXPECT_EQ(r.messaggio, "Errore 0002: Non trovato file di vocabolario SLESSICO.1");
    EXPECT_TRUE(r.fineProgramma);
    EXPECT_EQ(stato.lista.count(), 1);
}

TEST_F(VocabolarioEditor, ACorruptIndexReadsNothingOutsideTheFile) {
    // A block that runs past the end reads the whole records inside the file.
    const int interi = static_cast<int>((folder.read("SLESSICO.1").size() - 439) / 4);
    // Records start at position 440, counted from 1, so 439 bytes come before them; 22 bytes from
    // there on would hold 22 / 4 = 5 whole records. Only the index in memory is damaged here, not
    // the file. A start before the records or past the end, or a negative count, reads nothing,
    // and the word then counts as new.
    for (const auto& [inizio, numero, lette] :
         {std::tuple{440, 1'000'000, interi}, std::tuple{1'000'000, 3, 0}, std::tuple{1, 5, 0},
          std::tuple{-50, 5, 0}, std::tuple{440, -3, 0}}) {
        s.inizioLunghezza[4] = inizio;
        s.numeroParole[4] = numero;
        // The previous round added ALBA; left in the list, it would be reported as already present
        // instead of added.
        stato.lista.svuota();
        yields = 0;
        const Conferma r = conferma("alba");
        EXPECT_EQ(r.esito, EsitoConferma::Aggiunta) << inizio << " " << numero;
        EXPECT_EQ(yields, lette) << inizio << " " << numero;
    }
}

TEST_F(VocabolarioEditor, AConfirmationDuringAScanAddsNothing) {
    Conferma seconda;
    // The second confirmation starts inside the first one's first yield. It must be turned away
    // without adding or asking anything, and the first must still finish, so ALBA ends up in the
    // list once and not twice. The guard on `n` keeps the hook from firing at later yields.
    allaYield = [&](int n) {
        if (n == 1)
            seconda = conferma("alba");
    };
    const Conferma prima = conferma("alba");
    EXPECT_EQ(seconda.esito, EsitoConferma::Interrotta);
    EXPECT_EQ(seconda.dopo, DopoConferma::Nulla);
    EXPECT_EQ(prima.esito, EsitoConferma::Aggiunta);
    EXPECT_EQ(stato.lista.parole(), QStringList{"ALBA"});
    // The editor takes new checks again.
    allaYield = nullptr;
    EXPECT_EQ(conferma("orca").esito, EsitoConferma::Aggiunta);
}

TEST_F(VocabolarioEditor, ACheckThatOutlivesItsWindowAddsNothing) {
    // The window closed and opened again while the scan waited.
    folder.write(kVocabolario, "PESCE\r\n");
    // Loading again in the middle of the scan stands for the reopened window. The running check
    // belongs to the old window, so it must not put ALBA into the freshly loaded list, and its
    // result asks nothing of the new one.
    allaYield = [&](int n) {
        if (n == 1)
            editors::caricaVocabolario(1, stato);
    };
    const Conferma r = conferma("alba");
    EXPECT_EQ(r.esito, EsitoConferma::Interrotta);
    EXPECT_EQ(r.dopo, DopoConferma::Nulla);
    EXPECT_EQ(stato.lista.parole(), QStringList{"PESCE"});
    EXPECT_TRUE(nessunFileAperto());
    allaYield = nullptr;
    EXPECT_EQ(conferma("alba").esito, EsitoConferma::Aggiunta);
}

TEST_F(VocabolarioEditor, AScanWhoseFileIsClosedEndsQuietly) {
    // A word check of the game closes every file during the yield.
    allaYield = [](int) { platform::closeAll(); };
    // A closed dictionary is an interruption and not a missing file: no error reaches the caller,
    // and the word is not added, since the scan could not show that it is new.
    const Conferma r = conferma("alba");
    EXPECT_EQ(r.esito, EsitoConferma::Interrotta);
    EXPECT_TRUE(stato.lista.isEmpty());
}

TEST(VocabolarioCancella, SelectsTheWordAboveOrTheNewFirst) {
    struct Caso {
        QStringList lista;
        qsizetype selezionata;
        QString messaggio;
        QStringList dopo;
        qsizetype selezione;
    };
    const QString kNessuna = "Non ci sono parole da cancellare dal vocabolario privato!";
    const QString kSeleziona = "Occorre prima selezionare la parola da cancellare!";
    // An empty list is reported before a bad selection, so -1 gives a different message in the
    // first two rows. An index equal to the count is as invalid as -1. After a removal the
    // selection moves up by one but not below 0: removing BUE at 1 selects ALA at 0, removing ALA
    // at 0 selects the new first word, and an emptied list gives -1.
    const Caso casi[] = {
        {{}, -1, kNessuna, {}, -1},
        {{"ALA", "BUE", "CANE"}, -1, kSeleziona, {"ALA", "BUE", "CANE"}, -1},
        {{"ALA", "BUE", "CANE"}, 3, kSeleziona, {"ALA", "BUE", "CANE"}, -1},
        {{"ALA", "BUE", "CANE"}, 0, "", {"BUE", "CANE"}, 0},
        {{"ALA", "BUE", "CANE"}, 1, "", {"ALA", "CANE"}, 0},
        {{"ALA", "BUE", "CANE"}, 2, "", {"ALA", "BUE"}, 1},
        {{"ALA"}, 0, "", {}, -1},
    };
    for (const Caso& c : casi) {
        editors::StatoVocabolario stato;
        stato.lista = editors::ListaParole(c.lista);
        const editors::Cancellazione r = editors::cancellaParola(stato, c.selezionata);
        EXPECT_EQ(r.messaggio, c.messaggio);
        EXPECT_EQ(r.rimossa, c.messaggio.isEmpty());
        EXPECT_EQ(stato.lista.parole(), c.dopo);
        EXPECT_EQ(r.selezione, c.selezione);
    }
}

TEST_F(VocabolarioEditor, ReturnWritesTheSortedUpperCaseLines) {
    folder.write(kVocabolario, "pesce\r\n\r\nbue\r\nCANE");
    editors::caricaVocabolario(1, stato);
    stato.lista.inserisci("ALBA");
    // As with the load, a file open under another number must be closed by the save as well.
    platform::openFile(9, QStringLiteral("SLESSICO.1"), platform::FileMode::Binary);
    EXPECT_EQ(editors::salvaVocabolario(1, stato.lista), QString());
    // The blank line survives the round trip as a leading CR LF, and CANE, which had no line end
    // in the old file, now gets one like the others.
    EXPECT_EQ(folder.read(kVocabolario), QByteArray("\r\nALBA\r\nBUE\r\nCANE\r\nPESCE\r\n"));
    EXPECT_TRUE(nessunFileAperto());

    // An empty list still writes a file, of zero bytes, in place of the old contents.
    EXPECT_EQ(editors::salvaVocabolario(1, editors::ListaParole()), QString());
    EXPECT_TRUE(folder.exists(kVocabolario));
    EXPECT_EQ(folder.read(kVocabolario), QByteArray());
}

TEST_F(VocabolarioEditor, AFailedWriteKeepsTheOldFileAndGivesTheFatalMessage) {
    folder.write(kVocabolario, "PESCE\r\n");
    editors::caricaVocabolario(1, stato);
    // Makes the list far longer than the limit below lets through, so that the write fails.
    for (const QByteArray& p : paroleDistinte(50, 8))
        stato.lista.inserisci(QString::fromLatin1(p));
    QString messaggio;
    {
        // The inner block ends the limit before the checks below read the folder.
        LimiteFile limite(16);
        messaggio = editors::salvaVocabolario(1, stato.lista);
    }
    EXPECT_EQ(messaggio, "Errore non e' possibile scrivere sul disco nella posizione: " +
                             platform::programFolder() + " - Il programma verra' terminato.");
    // The old words must survive the failure, so the save may not empty the file before the new
    // contents are complete. The folder listing then shows that no partial file stays behind.
    EXPECT_EQ(folder.read(kVocabolario), QByteArray("PESCE\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList({"SLESSICO.1", "SLESSICO.2", "SLESSICO.3", kVocabolario}));
}

TEST(VocabolarioSpeciale, ALinkOrASpecialFileReadsAsMissingAndIsNeverWrittenThrough) {
    for (const VoceSpeciale voce : kVociSpeciali) {
        SCOPED_TRACE(nomeVoce(voce));
        ScenaSpeciale scena;
        // Not every kind of entry can be created everywhere; a kind that cannot is skipped.
        if (!scena.crea(voce, kVocabolario))
            continue;
        const auto prima = scena.fotografia();
        editors::StatoVocabolario stato;
        // A word already in the list shows that the load really empties it, instead of returning
        // early with the old words in place.
        stato.lista = editors::ListaParole(QStringList{"VECCHIA"});
        EXPECT_NO_THROW(editors::caricaVocabolario(1, stato));
        EXPECT_TRUE(stato.lista.isEmpty());
        EXPECT_TRUE(nessunFileAperto());

        // The save fails as a full disk does, and writes nothing anywhere.
        stato.lista.inserisci("BOSCO");
        EXPECT_EQ(editors::salvaVocabolario(1, stato.lista),
                  "Errore non e' possibile scrivere sul disco nella posizione: " +
                      scena.folder.path() + " - Il programma verra' terminato.");
        // Compares the whole scene with its state before the load, so a write that went through a
        // link to its target would show up here too.
        EXPECT_EQ(scena.fotografia(), prima);
    }
}

} // namespace
