/*
 * Runs the dictionary rewrite on files in a test folder and compares the resulting bytes, the
 * index in memory and the drawing calls with exact expectations. A test fills the word lists in
 * stato, calls riscrivi, then reads the dictionary back from the folder and the refreshed index
 * from s. The view and the fixture's yield hook write into one log, so drawing and yielding can be
 * checked as a single sequence. Throwing from the hook stops a rewrite halfway and a file size
 * limit makes one fail; in both cases the old dictionary has to survive.
 */
#include "editors/dictionary_rewrite.h"

#include "editor_fixture.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "shared/cerca_parola.h"
#include "special_entries.h"
#include "support/silent_views.h"

#include <QDir>

#include <gtest/gtest.h>

using editors::EsitoRiscrittura;

namespace {

// Records what the rewrite draws into the fixture's log, beside the yields.
class VistaRegistrata : public editors::VistaRiscrittura {
public:
    explicit VistaRegistrata(QStringList& log) : log_(log) {}
    void comandiAttivi(bool attivi) override { log_ << (attivi ? "comandi on" : "comandi off"); }
    void stato(const QString& testo) override { log_ << "stato " + testo; }
    void conteggio(int k, const QString& testo) override {
        log_ << QStringLiteral("conteggio %1 %2").arg(k).arg(testo);
    }
    void pulisciBarra() override { log_ << "pulisci"; }
    void barra(qint32 j, qint32 n) override { log_ << QStringLiteral("barra %1/%2").arg(j).arg(n); }

private:
    QStringList& log_;
};

// Starts with a dictionary on disk but no index loaded into s, so the starts and counts that a
// test reads after riscrivi come from the rewrite itself.
class Riscrittura : public EditorFixture {
protected:
    Riscrittura() {
        // The old dictionary, with words of 11 letters and more.
        vecchio = shared::componiDizionario({"GATTO", "TOPO", "CANE", "MARGHERITINE", "ORO"});
        folder.write("SLESSICO.1", vecchio);
    }

    // List k holds the words of k + 3 letters: index 0 takes ALA, index 2 takes CASSA. An
    // initializer with fewer than eight lists leaves the remaining ones empty, so a call also
    // clears what an earlier one set.
    void liste(const std::array<QStringList, editors::kListe>& parole) {
        for (int k = 0; k < editors::kListe; ++k)
            stato.liste[static_cast<size_t>(k)] =
                editors::ListaParole(parole[static_cast<size_t>(k)]);
    }

    editors::Riscrittura riscrivi(bool risposta = true) {
        return editors::riscriviDizionario(s, stato, vista, [&](const QString& domanda) {
            domande << domanda;
            return risposta;
        });
    }

    QByteArray vecchio;
    editors::StatoDizionario stato;
    VistaRegistrata vista{log};
    QStringList domande;
};

QByteArray zeri(int n) {
    return QByteArray(n, '\0');
}

TEST_F(Riscrittura, WritesTheExampleFileByteForByte) {
    liste({QStringList{"ALA", "ORO"}, {}, {"CASSA"}});
    const editors::Riscrittura r = riscrivi();
    EXPECT_EQ(r.esito, EsitoRiscrittura::Riuscita);
    EXPECT_EQ(r.messaggio, QString());
    EXPECT_EQ(domande, QStringList{"Attenzione non interrompere assolutamente la fase di creazione "
                                   "del dizionario! Si desidera veramente ricreare il dizionario "
                                   "principale?"});

    const QByteArray testata = folder.read("SLESSICO.1").left(199);
    for (const char c : testata)
        EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << int(c);
    // After the head and one zero byte come thirteen slots of 16 bytes for the lengths 3 to 15:
    // the 1-based start of the block and the position just after it, each right-aligned in eight
    // columns. Two words of three letters give 440 and 440 + 2 * 3 = 446; CASSA gives 446 and 451.
    // A length without words keeps a zeroed slot. The slots end at byte 408, and 31 more zero
    // bytes put the first word at position 440.
    const QByteArray atteso = testata + zeri(1) + "     440     446" + zeri(16) +
                              "     446     451" + zeri(16 * 10) + zeri(31) + "ALAORO" + "CASSA";
    ASSERT_EQ(atteso.size(), 450);
    EXPECT_EQ(folder.read("SLESSICO.1"), atteso);
    EXPECT_FALSE(folder.exists("SLESSICO.new"));
    EXPECT_TRUE(nessunFileAperto());

    for (int l = 3; l <= 15; ++l) {
        const qint32 inizio = l == 3 ? 440 : l == 5 ? 446 : 0;
        const qint32 numero = l == 3 ? 2 : l == 5 ? 1 : 0;
        EXPECT_EQ(s.inizioLunghezza[l], inizio) << l;
        EXPECT_EQ(s.numeroParole[l], numero) << l;
    }
    EXPECT_EQ(stato.conteggi[0], "(2) Parole");
    EXPECT_EQ(stato.conteggi[1], "(0) Parole");
    EXPECT_EQ(stato.conteggi[2], "(1) Parole");
}

TEST_F(Riscrittura, EmptyListsGiveTheHeadAlone) {
    ASSERT_EQ(riscrivi().esito, EsitoRiscrittura::Riuscita);
    const QByteArray file = folder.read("SLESSICO.1");
    // The head of 199 bytes, one zero byte and 13 * 16 bytes of slots make 408. With no words to
    // follow, the 31 bytes of padding are not written either.
    EXPECT_EQ(file.size(), 408);
    EXPECT_EQ(file.mid(199), zeri(209));
    for (int l = 3; l <= 15; ++l)
        EXPECT_EQ(s.numeroParole[l], 0) << l;
    for (const QString& conteggio : stato.conteggi)
        EXPECT_EQ(conteggio, "(0) Parole");
}

TEST_F(Riscrittura, AnEntryOfAnotherLengthIsLeftOutButCounted) {
    // ALBA has four letters but sits in the lists for three and for ten. Neither block may take
    // it: a word is located by multiplying its row by the length, so an entry of another size
    // would shift those behind it.
    liste({QStringList{"ALA", "ALBA", "ORO"}, {}, {}, {}, {}, {}, {}, {"ALBA"}});
    ASSERT_EQ(riscrivi().esito, EsitoRiscrittura::Riuscita);
    const QByteArray file = folder.read("SLESSICO.1");
    EXPECT_EQ(file.mid(440 - 1), "ALAORO");
    EXPECT_EQ(file.mid(200, 16), "     440     446");
    EXPECT_EQ(file.mid(216, 16), zeri(16));
    // The labels count list entries, skipped ones included, so they differ from the index: three
    // against two here, and one against none for the last list.
    EXPECT_EQ(stato.conteggi[0], "(3) Parole");
    EXPECT_EQ(stato.conteggi[7], "(1) Parole");
    EXPECT_EQ(s.numeroParole[10], 0);
}

TEST_F(Riscrittura, ALeftoverTemporaryFileIsDeletedFirst) {
    // The name differs in case from SLESSICO.new, so it has to be matched without regard to case.
    // Its 5000 bytes exceed what the new file needs, so any remains would show in the size: 439 +
    // 3 = 442.
    folder.write("slessico.NEW", QByteArray(5000, 'X'));
    liste({QStringList{"ALA"}});
    ASSERT_EQ(riscrivi().esito, EsitoRiscrittura::Riuscita);
    EXPECT_EQ(folder.read("SLESSICO.1").size(), 442);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"SLESSICO.1"});
}

TEST_F(Riscrittura, CancelTouchesNothing) {
    liste({QStringList{"ALA"}});
    stato.conteggi[0] = "(7) Parole";
    const editors::Riscrittura r = riscrivi(false);
    EXPECT_EQ(r.esito, EsitoRiscrittura::Annullata);
    EXPECT_EQ(r.messaggio, "Operazione annulata.");
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
    EXPECT_EQ(folder.read("SLESSICO.1"), vecchio);
    EXPECT_FALSE(folder.exists("SLESSICO.new"));
    EXPECT_EQ(stato.conteggi[0], "(7) Parole");
}

TEST_F(Riscrittura, YieldsAndDrawsAtItsFixedPoints) {
    // With 401 entries the bar is due at rows 0, 200 and 400. Row 0 gets an entry of the wrong
    // length, so 200/401 is the first bar drawn, while the single word of the third list does draw
    // 0/1.
    QStringList tre = comeTesto(paroleDistinte(401, 3));
    tre[0] = "A"; // no bar for a skipped entry
    liste({tre, {}, {"CASSA"}});
    ASSERT_EQ(riscrivi().esito, EsitoRiscrittura::Riuscita);

    QStringList atteso = {"comandi off", "stato In corso la scrittura del dizionario ...", "yield"};
    for (int k = 0; k < 8; ++k)
        atteso << QStringLiteral("conteggio %1 ").arg(k);
    atteso << "pulisci"
           << "yield"
           << "yield"
           << "barra 200/401"
           << "barra 400/401"
           << "conteggio 0 (401) Parole"
           << "pulisci";
    atteso << "pulisci"
           << "yield"
           << "yield"
           << "conteggio 1 (0) Parole"
           << "pulisci";
    atteso << "pulisci"
           << "yield"
           << "yield"
           << "barra 0/1"
           << "conteggio 2 (1) Parole"
           << "pulisci";
    for (int k = 3; k < 8; ++k)
        atteso << "pulisci"
               << "yield"
               << "yield" << QStringLiteral("conteggio %1 (0) Parole").arg(k) << "pulisci";
    atteso << "stato Dizionario riscritto correttamente"
           << "comandi on";
    EXPECT_EQ(log, atteso);
    // One yield at the start and two for each of the eight lists: 1 + 2 * 8 = 17. The 401 words
    // add none.
    EXPECT_EQ(yields, 17);

    EXPECT_FLOAT_EQ(editors::xBarraRiscrittura(0, 401, 2295), 1);
    EXPECT_FLOAT_EQ(editors::xBarraRiscrittura(400, 401, 2295), 1 + 400 * (2295.0f / 401));
}

TEST_F(Riscrittura, AKillAtAnyPointLeavesACompleteDictionary) {
    const QList<QByteArray> nuove = paroleDistinte(300, 4) + paroleDistinte(2, 9);
    liste({QStringList{},
           comeTesto(paroleDistinte(300, 4)),
           {},
           {},
           {},
           {},
           comeTesto(paroleDistinte(2, 9))});
    // One rewrite yields seventeen times, so the stops cover each yield. The old file is still in
    // place even at the last one, so the new file may replace it only after that.
    for (int fermata = 1; fermata <= 17; ++fermata) {
        SCOPED_TRACE(fermata);
        allaYield = [fermata](int n) {
            if (n == fermata)
                throw platform::ProgramEnded{1};
        };
        // The hook gets the fixture's running count. Without this reset round 2 would start
        // counting at 2 and stop at its first yield again, as would the rounds after it.
        yields = 0;
        EXPECT_THROW(riscrivi(), platform::ProgramEnded);
        platform::closeAll(); // the end of the program
        EXPECT_EQ(folder.read("SLESSICO.1"), vecchio);
    }
    allaYield = nullptr;
    ASSERT_EQ(riscrivi().esito, EsitoRiscrittura::Riuscita);
    EXPECT_EQ(folder.read("SLESSICO.1"), shared::componiDizionario(nuove));
    EXPECT_FALSE(folder.exists("SLESSICO.new"));
}

TEST_F(Riscrittura, AFailedWriteLeavesTheOldDictionary) {
    // 500 words of ten letters need 5000 bytes, well past the limit of 2000, so the write has to
    // fail.
    liste({QStringList{}, {}, {}, {}, {}, {}, {}, comeTesto(paroleDistinte(500, 10))});
    int numero = 0;
    {
        LimiteFile limite(2000);
        try {
            riscrivi();
        } catch (const platform::RuntimeError& errore) {
            numero = errore.number();
        }
    }
    EXPECT_NE(numero, 0);
    platform::closeAll();
    EXPECT_EQ(folder.read("SLESSICO.1"), vecchio);
}

TEST_F(Riscrittura, RoundTripFindsTheFirstAndLastWordOfEveryBlock) {
    // Blocks of one word, of 200 and 401 (bar steps), of 5000, and empty.
    const std::array<int, editors::kListe> quante = {1, 200, 401, 0, 5000, 2, 0, 37};
    QList<QByteArray> tutte;
    std::array<QStringList, editors::kListe> parole;
    for (int k = 0; k < editors::kListe; ++k) {
        // The leading B keeps each generated word strictly between AAA... and ZZZ..., the two
        // probes used below for a miss before the first word and one after the last.
        const QList<QByteArray> blocco = paroleDistinte(quante[k], k + 3, 'B');
        tutte += blocco;
        parole[k] = comeTesto(blocco);
    }
    liste(parole);
    ASSERT_EQ(riscrivi().esito, EsitoRiscrittura::Riuscita);
    // The same bytes as the build's generator writes for these words.
    EXPECT_EQ(folder.read("SLESSICO.1"), shared::componiDizionario(tutte));

    for (int k = 0; k < editors::kListe; ++k) {
        const int l = k + 3;
        EXPECT_EQ(s.numeroParole[l], quante[k]) << l;
        if (quante[k] == 0)
            continue;
        for (const QString& parola : {parole[k].first(), parole[k].last()})
            EXPECT_EQ(shared::CercaParola(s, parola), shared::EsitoRicerca::Trovata)
                << parola.toStdString();
        EXPECT_EQ(shared::CercaParola(s, QString(l, 'A')), shared::EsitoRicerca::Assente);
        EXPECT_EQ(shared::CercaParola(s, QString(l, 'Z')), shared::EsitoRicerca::Assente);
    }
    // The old dictionary held this word of twelve letters. The lists stop at ten, so the rewrite
    // drops it.
    EXPECT_EQ(shared::CercaParola(s, "MARGHERITINE"), shared::EsitoRicerca::Assente);
    EXPECT_EQ(s.numeroParole[12], 0);
}

TEST(RiscritturaSpeciale, NoEntryUnderTheTemporaryNameStopsTheRewriteOrIsFollowed) {
    // A name that cannot be cleared stays as it is; the rewrite goes
    // through another temporary file.
    struct Caso {
        VoceSpeciale voce;
        bool resta;
    };
    const Caso casi[] = {
        {VoceSpeciale::Fifo, false},          {VoceSpeciale::LinkEsterno, false},
        {VoceSpeciale::LinkOrfano, false},    {VoceSpeciale::LinkADispositivo, false},
        {VoceSpeciale::CartellaVuota, false}, {VoceSpeciale::Cartella, true},
        {VoceSpeciale::Dispositivo, true},
    };
    const QByteArray nuovo = shared::componiDizionario({"ALA", "ORO", "CASSA"});
    for (const Caso& c : casi) {
        SCOPED_TRACE(nomeVoce(c.voce));
        ScenaSpeciale scena;
        scena.folder.write("SLESSICO.1", shared::componiDizionario({"GATTO"}));
        if (!scena.crea(c.voce, "SLESSICO.new"))
            continue;
        shared::Veldrin1 s;
        s.lingua = 1;
        ASSERT_EQ(editors::ricaricaIndice(s), QString());
        editors::StatoDizionario stato;
        stato.liste[0] = editors::ListaParole(QStringList{"ALA", "ORO"});
        stato.liste[2] = editors::ListaParole(QStringList{"CASSA"});

        // The picture is taken before the rewrite and then edited to the permitted changes: the
        // cleared entry goes and the dictionary gets its new contents. The rest must match,
        // including the file outside the folder, so writing through a link would show.
        auto atteso = scena.fotografia();
        if (!c.resta)
            atteso.erase(scena.folder.filePath("SLESSICO.new"));
        // The new dictionary, under the old one's permissions.
        QString& dizionario = atteso[scena.folder.filePath("SLESSICO.1")];
        dizionario = dizionario.left(dizionario.indexOf(": ") + 2) +
                     QString::fromLatin1(nuovo.toPercentEncoding());
        VistaRiscritturaMuta vista;
        // Every rewrite, not only the first.
        for (int volta = 1; volta <= 2; ++volta) {
            SCOPED_TRACE(volta);
            const editors::Riscrittura r =
                editors::riscriviDizionario(s, stato, vista, [](const QString&) { return true; });
            EXPECT_EQ(r.esito, EsitoRiscrittura::Riuscita);
            EXPECT_EQ(scena.fotografia(), atteso);
            EXPECT_EQ(s.numeroParole[3], 2);
            EXPECT_EQ(s.inizioLunghezza[5], 446);
            EXPECT_TRUE(nessunFileAperto());
        }
    }
}

TEST_F(Riscrittura, ReloadOfAMissingDictionaryGivesTheFatalMessage) {
    s.lingua = 2;
    EXPECT_EQ(editors::ricaricaIndice(s),
              "Errore fatale! non trovato file di vocabolario: SLESSICO.2");
}

} // namespace

TEST_F(Riscrittura, LoadAndRewriteOfTheDeliveredDictionariesKeepTheirWords) {
    // stato is shared by the three rounds, so a load that added to the earlier lists instead of
    // replacing them would break the total.
    for (int lingua = 1; lingua <= 3; ++lingua) {
        SCOPED_TRACE(lingua);
        const QString nome = shared::nomeDizionario(lingua);
        ASSERT_TRUE(folder.copyFromStage(nome));
        s.lingua = static_cast<qint16>(lingua);
        ASSERT_EQ(editors::ricaricaIndice(s), QString());
        // The words of 3 to 10 letters, straight from the file.
        const QByteArray originale = folder.read(nome);
        QList<QByteArray> parole;
        for (int l = 3; l <= 10; ++l) {
            // Starts are 1-based, hence the - 1: with a start of 440, the second word of three
            // letters is at offset 439 + 3 = 442.
            for (qint32 k = 0; k < s.numeroParole[l]; ++k)
                parole.append(originale.mid(s.inizioLunghezza[l] - 1 + k * l, l));
        }

        VistaCaricamentoMuta muta;
        ASSERT_EQ(editors::caricaDizionario(s, stato, muta), editors::EsitoCaricamento::Completo);
        EXPECT_EQ(stato.totaleParole, parole.size());
        ASSERT_EQ(riscrivi().esito, EsitoRiscrittura::Riuscita);
        EXPECT_EQ(folder.read(nome), shared::componiDizionario(parole));
    }
}
