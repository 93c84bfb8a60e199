#include "editors/dictionary_rewrite.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/names.h"
#include "platform/system_files.h"
#include "platform/whole_file.h"
#include "platform/yield.h"
#include "shared/dictionary_file.h"

#include <unistd.h>

namespace editors {

namespace {

constexpr qint32 kPassoBarra = 200;

// The bytes of the new dictionary reach the disk before its name replaces
// the old one, so not even a power cut leaves a dictionary without words.
void scriviSuDisco(const QString& nome) {
    const platform::sys::Descriptor file = platform::sys::openToRead(platform::resolveName(nome));
    if (!file || ::fsync(file.get()) != 0)
        platform::raise(platform::kPathFileAccessError);
}

// The bytes [da, a) of the dictionary being built (1-based positions).
QByteArray tratto(const QByteArray& contenuto, qint64 da, qint64 a) {
    return contenuto.mid(static_cast<qsizetype>(da - 1), static_cast<qsizetype>(a - da));
}

} // namespace

Riscrittura riscriviDizionario(shared::Veldrin1& s, StatoDizionario& stato, VistaRiscrittura& vista,
                               const Domanda& chiedi) {
    Riscrittura r;
    if (!chiedi(QStringLiteral("Attenzione non interrompere assolutamente la fase di creazione "
                               "del dizionario! Si desidera veramente ricreare il dizionario "
                               "principale?"))) {
        r.esito = EsitoRiscrittura::Annullata;
        r.messaggio = QStringLiteral("Operazione annulata.");
        return r;
    }
    vista.comandiAttivi(false);

    // A dictionary that cannot be replaced (read-only, a link) refuses the
    // rewrite before a temporary file is made. A "SLESSICO.new" left by a
    // rewrite stopped before its rename goes first; a name that cannot be
    // cleared gives way to another one.
    platform::checkRewritable(shared::nomeDizionario(s.lingua));
    const QString temporaneo = platform::newTemporaryFile(kDizionarioNuovo);
    platform::openFile(kFileRiscrittura, temporaneo, platform::FileMode::Binary);
    vista.stato(QStringLiteral("In corso la scrittura del dizionario ..."));
    platform::yield();

    // The writer holds the whole file as it grows; each part is put at its
    // position as soon as the writer has made it.
    shared::ImpaginatoreDizionario impaginatore;
    const QByteArray& contenuto = impaginatore.contenuto();
    platform::putBytes(kFileRiscrittura, 1, contenuto.left(shared::kTestataLunghezza));
    platform::putBytes(kFileRiscrittura, shared::kInizioIndice,
                       tratto(contenuto, shared::kInizioIndice, shared::kFineIndice + 1));
    for (int k = 0; k < kListe; ++k) {
        stato.conteggi[static_cast<size_t>(k)].clear();
        vista.conteggio(k, QString());
    }

    for (int l = kMinLunghezzaLista; l <= kMaxLunghezzaLista; ++l) {
        const int k = l - kMinLunghezzaLista;
        vista.pulisciBarra();
        platform::yield();
        platform::yield();

        const ListaParole& lista = stato.liste[static_cast<size_t>(k)];
        const qint32 n = static_cast<qint32>(lista.count());
        QList<QByteArray> parole;
        parole.reserve(n);
        for (qint32 j = 0; j < n; ++j) {
            const QString& parola = lista.at(j);
            if (parola.size() != l)
                continue;
            if (j % kPassoBarra == 0)
                vista.barra(j, n);
            parole.append(platform::toAnsi(parola));
        }
        const qint64 prima = impaginatore.posizioneScrittura();
        // Only far more words than any dictionary holds overflow the index.
        if (!impaginatore.aggiungiBlocco(l, parole))
            platform::raise(platform::kOverflow);
        const qint64 dopo = impaginatore.posizioneScrittura();
        if (dopo > prima) {
            platform::putBytes(kFileRiscrittura, prima, tratto(contenuto, prima, dopo));
            const qint64 slot = shared::posizioneSlot(l);
            platform::putBytes(kFileRiscrittura, slot,
                               tratto(contenuto, slot, slot + shared::kSlotLunghezza));
        }
        QString& conteggio = stato.conteggi[static_cast<size_t>(k)];
        conteggio = QLatin1Char('(') + QString::number(n) + QStringLiteral(") Parole");
        vista.conteggio(k, conteggio);
        vista.pulisciBarra();
    }

    platform::closeAll();
    scriviSuDisco(temporaneo);
    platform::replaceFile(temporaneo, shared::nomeDizionario(s.lingua));
    vista.stato(QStringLiteral("Dizionario riscritto correttamente"));

    r.messaggio = ricaricaIndice(s);
    if (!r.messaggio.isEmpty()) {
        r.esito = EsitoRiscrittura::IndiceMancante;
        return r;
    }
    vista.comandiAttivi(true);
    r.esito = EsitoRiscrittura::Riuscita;
    return r;
}

QString ricaricaIndice(shared::Veldrin1& s) {
    const QString nome = shared::nomeDizionario(s.lingua);
    if (!platform::fileExists(nome))
        return QStringLiteral("Errore fatale! non trovato file di vocabolario: SLESSICO.") +
               QString::number(s.lingua);
    const int numero = platform::freeFile();
    platform::openFile(numero, nome, platform::FileMode::Binary);
    shared::leggiIndice(numero, s.inizioLunghezza, s.numeroParole);
    platform::closeAll();
    return {};
}

float xBarraRiscrittura(qint32 j, qint32 n, float larghezza) {
    if (n <= 0)
        return 1.0f;
    return 1.0f + static_cast<float>(j) * (larghezza / static_cast<float>(n));
}

} // namespace editors
