/*
 * Builds a table of file rewrites that tests can run one after another in the same way. Each entry
 * joins a file name and its earlier content with a command that returns a short text. The commands
 * capture nothing and build their state when called, so they can run after this function has
 * returned, and more than once.
 */
#include "support/program_rewrites.h"

#include "editors/dictionary_rewrite.h"
#include "editors/vocabulary_editor.h"
#include "game/settings_file.h"
#include "platform/errors.h"
#include "results/high_scores.h"
#include "shared/dictionary_file.h"
#include "support/silent_views.h"

namespace {

// Only a platform::RuntimeError becomes text; an exception of an unrelated type passes on to the
// caller.
QString outcome(const std::function<QString()>& command) {
    try {
        return command();
    } catch (const platform::RuntimeError& e) {
        return QStringLiteral("error %1").arg(e.number());
    }
}

} // namespace

std::vector<ProgramRewrite> programRewrites() {
    std::vector<ProgramRewrite> rewrites;
    rewrites.push_back({"settings", "VELDRIN.INI", "Livello=200\r\nSuono=SI\r\n", [] {
                            return outcome([] {
                                return QString(game::scriviIni(game::OpzioniIni()) ? "ok"
                                                                                   : "failed");
                            });
                        }});
    rewrites.push_back({"high scores", "velDrin.HIS", "RINZO, 2000 \r\n", [] {
                            return outcome([] {
                                results::TabellaRecord tabella;
                                shared::Veldrin1 s;
                                // Set by hand, since no game comes before the call. The "ok" below
                                // means that aggRecord returned without a run-time error.
                                s.nuovoRecord = true;
                                s.punteggio = 1500;
                                results::aggRecord(tabella, s, "PROVA");
                                return QStringLiteral("ok");
                            });
                        }});
    rewrites.push_back({"personal vocabulary", "VeldPriv.1", "bosco\r\n", [] {
                            return outcome([] {
                                // An empty message means the save succeeded; any other text is
                                // passed on as the outcome.
                                const QString message = editors::salvaVocabolario(
                                    1, editors::ListaParole(QStringList{"ALBA", "BOSCO"}));
                                return message.isEmpty() ? QStringLiteral("ok") : message;
                            });
                        }});
    // Composed with the program's own function, so the old file is a dictionary in its format,
    // holding the one word GATTO.
    const QByteArray dictionary = shared::componiDizionario({"GATTO"});
    rewrites.push_back({"dictionary", "SLESSICO.1", dictionary, [] {
                            return outcome([] {
                                shared::Veldrin1 s;
                                s.lingua = 1;
                                editors::StatoDizionario lists;
                                // Only the first list gets words; the others stay as the default
                                // state leaves them.
                                lists.liste[0] = editors::ListaParole(QStringList{"ALA", "ORO"});
                                VistaRiscritturaMuta view;
                                // The silent view and a callback that answers true to every text
                                // let the rewrite run without a window or a player.
                                const editors::Riscrittura r = editors::riscriviDizionario(
                                    s, lists, view, [](const QString&) { return true; });
                                // Any result other than Riuscita counts as not rewritten and gives
                                // its message.
                                return r.esito == editors::EsitoRiscrittura::Riuscita
                                           ? QStringLiteral("ok")
                                           : r.messaggio;
                            });
                        }});
    return rewrites;
}
