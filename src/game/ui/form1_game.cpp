// The main window's game: word entry, the word check, game start and clock.

#include "game/ui/app.h"
#include "game/ui/form1.h"
#include "game/word_check.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/names.h"
#include "platform/services.h"
#include "platform/text.h"
#include "platform/ui/pictures.h"
#include "platform/ui/pointer.h"
#include "shared/board.h"
#include "shared/dictionary_file.h"
#include "shared/ui/suona.h"
#include "shared/vocabulary.h"

#include <cstdlib>

namespace game {

namespace {

// The notice window is passed no text, so the heading, title and body must be in the shared state
// before it is opened. StartPartita passes true instead of false for the notice that announces a
// game.
void avvisa(App& app, const QString& intestazione, const QString& titolo, const QString& testo) {
    app.s.msgIntestazione = intestazione;
    app.s.msgTitolo = titolo;
    app.s.msgTesto = testo;
    app.mostraAvviso(false);
}

} // namespace

// Adds the pressed die to the word. Each test can end the press early, and only a press that
// passes them all adds its letter and becomes ultimoDado, from which the next press is measured.
void Form1::Picture1_MouseDown(int index, int button) {
    shared::Veldrin1& s = app_.s;
    const auto n = static_cast<size_t>(index);
    // 1. No game runs: the press starts one and does nothing else.
    if (!Timer1->isActive()) {
        StartPartita();
        menuNuovo_Click();
        return;
    }
    // 2. A die already in the word.
    if (s.dadoUsato[n] == shared::kVero && button != 2) {
        platform::sound().beep();
        return;
    }
    Dado* dado = Picture1[n];
    // 3. The right button turns the die to its next face.
    if (button == 2) {
        // The new face is stored as well as shown, because a later press reads the die's letter
        // from the stored name.
        s.immaginiDadi[n] = shared::giraDado(s.immaginiDadi[n]);
        dado->setPicture(platform::loadPicture(s.immaginiDadi[n]));
        shared::Suona(QStringLiteral("SND0230.wav"));
        return;
    }
    // 4.
    shared::Suona(QStringLiteral("SND0002.wav"));
    // Marked before the adjacency test, so the refusal below has to take the mark back.
    s.dadoUsato[n] = shared::kVero;
    const double sw = dado->width();
    const double sh = dado->height();
    if (s.ultimoDado == -1) {
        // 5. The first die of a word: a dot at its centre.
        dado->line1.x1 = dado->line1.x2 = sw / 2;
        dado->line1.y1 = dado->line1.y2 = sh / 2;
        dado->update();
    } else {
        // 6. Adjacency to the previous die.
        const int p = s.ultimoDado;
        // Row and column are tested apart because the index alone misleads at the border: dice 4
        // and 5 differ by 1, but their columns are 4 and 0, so the press is refused.
        if (std::abs(shared::riga(index) - shared::riga(p)) > 1 ||
            std::abs(shared::colonna(index) - shared::colonna(p)) > 1) {
            platform::sound().beep();
            // Frees the die for a later press. The word and ultimoDado have not changed yet, so
            // the path still continues from the previous die.
            s.dadoUsato[n] = shared::kFalso;
            avvisa(app_, QStringLiteral("OOPS!"), QStringLiteral("Lettera non adiacente"),
                   QStringLiteral("Attenzione : La lettera deve essere adiacente a quella cliccata "
                                  "in precedenza! Per scrivere una nuova parola cliccare il "
                                  "pulsante <Azzera>"));
            return;
        }
        // 7. The path step, measured on the die just pressed.
        struct Punti {
            double x1, y1, x2, y2;
        };
        Punti e{};
        // The index difference gives the direction on a board five dice wide. From die 6 to die 7
        // it is 1: on 40 by 40 dice the new die's half ends at its left edge (0, 20) and the
        // previous die's half at its right edge (40, 20).
        switch (index - p) {
        case -1:
            e = {sw, sh / 2, 0, sh / 2};
            break;
        case 1:
            e = {0, sh / 2, sw, sh / 2};
            break;
        case -5:
            e = {sw / 2, sh, sw / 2, 0};
            break;
        case 5:
            e = {sw / 2, 0, sw / 2, sh};
            break;
        case 4:
            // From die 2 to die 6 the path goes down and left, so it leaves by the bottom left
            // corner of die 2 and enters by the top right corner of die 6.
            e = {sw, 0, 0, sh};
            break;
        case 6:
            e = {0, 0, sw, sh};
            break;
        case -6:
            e = {sw, sh, 0, 0};
            break;
        case -4:
            e = {0, sh, sw, 0};
            break;
        default:
            break;
        }
        Dado* prima = Picture1[static_cast<size_t>(p)];
        // In each die line1 is the half that comes in and line2 the half that goes out. Both run
        // from the centre, so the two halves meet at the shared edge or corner.
        dado->line1.x2 = e.x1;
        dado->line1.y2 = e.y1;
        prima->line2.x2 = e.x2;
        prima->line2.y2 = e.y2;
        prima->line2.x1 = sw / 2;
        prima->line2.y1 = sh / 2;
        // 8.
        dado->line1.x1 = sw / 2;
        dado->line1.y1 = sh / 2;
        // Timer1_Timer blinks line1 of the last die only. This die stops being the last, so a line
        // caught in its hidden phase would stay hidden.
        prima->line1.visibile = true;
        prima->update();
        dado->update();
    }
    // 9. The letter.
    s.parolaComposta += shared::letteraDado(s.immaginiDadi[n]);
    Label1->setText(s.parolaComposta);
    // Set at the end, because the steps above still need the previous die.
    s.ultimoDado = static_cast<qint16>(index);
}

void Form1::Picture1_KeyPress(int, int keyAscii) {
    // 13 is Enter and submits the word, 27 is Escape and clears it, whichever die has the focus.
    if (keyAscii == 13)
        Command2_Click();
    if (keyAscii == 27)
        Command1_Click();
}

// The clearing with its sound, for the button, the Escape key and a repeated word. Command2_Click
// calls AzzeraParola directly where the sound is not wanted.
void Form1::Command1_Click() {
    shared::Suona(QStringLiteral("COLLAPSE.WAV"));
    AzzeraParola();
}

// Checks the submitted word, cheapest tests first: empty, too short, already listed, then the
// dictionary file, then the personal vocabulary, and last the player's own decision. Other events
// run while the scan yields, so the code guards against a second check and against a game that
// ends meanwhile.
void Form1::Command2_Click() {
    shared::Veldrin1& s = app_.s;
    // 1. A check is already running.
    if (verificaInCorso)
        return;
    // 2. An opponent lookup waiting in a yield loses its file and answers BUSY.
    platform::closeAll();
    verificaInCorso = true;
    // The destructor clears the flag on every way out of the method; one return that left it set
    // would block all later checks.
    struct Fine {
        bool& flag;
        ~Fine() { flag = false; }
    } fine{verificaInCorso};

    auto frecciaSchermo = [] { platform::setScreenPointer(platform::Pointer::Arrow); };
    // Resets both pointers. The early refusals use frecciaSchermo alone, because the window's own
    // pointer is changed only just before the scan.
    auto freccia = [&] {
        platform::setWindowPointer(this, platform::Pointer::Arrow);
        frecciaSchermo();
    };

    s.parolaInserita = platform::trim(Label1->text().toUpper()).left(10);
    platform::setScreenPointer(platform::Pointer::Hourglass);
    // This is a reference into the shared state, not a copy, so parolaInserita must not change
    // while the scan waits; the flag above keeps a second submission from replacing it.
    const QString& parola = s.parolaInserita;
    const int l = static_cast<int>(parola.size());
    if (l == 0) {
        shared::Suona(QStringLiteral("DOOLANE.WAV"));
        frecciaSchermo();
        avvisa(app_, QStringLiteral("OOPS!"), QStringLiteral("Inserisci una parola!"),
               QStringLiteral(
                   "Formare una parola di senso compiuto cliccando su lettere adiacenti tra di "
                   "loro orizzontalmente, verticalmente e diagonalmente, la stessa lettera non "
                   "può essere usata più di una volta per comporre la parola. Le parole già "
                   "trovate (anche dal PC) non possono ovviamente essere riutilizzate."));
        return;
    }
    // Past this test l lies between 3 and 10, since the word was cut to 10 characters above. The
    // two length tables are read only with such values.
    if (l < 3) {
        shared::Suona(QStringLiteral("SHOOT1.WAV"));
        frecciaSchermo();
        avvisa(app_, QStringLiteral("OOPS!"), QStringLiteral("Parola troppo corta!"),
               QStringLiteral("Attenzione: Devi inserire una parola in ") + s.nomeLingua +
                   QStringLiteral(" che deve essere composta almeno da 3 caratteri."));
        return;
    }
    // List1 is filled with lower-case words and inLista compares exactly, so the upper-case word
    // must be lowered first.
    const QString minuscola = parola.toLower();
    if (inLista(List1, minuscola)) {
        shared::Suona(QStringLiteral("ROCHAN3.WAV"));
        frecciaSchermo();
        avvisa(app_, QStringLiteral("OOPS!"), QStringLiteral("Parola già inserita da te!"),
               QStringLiteral("Hai già precedentemente inserito la parola: ") + parola +
                   QStringLiteral(" mi dispiace, punteggio non assegnato."));
        // A repeated word is cleared from the board, while a word that is too short stays so that
        // the player can go on with it.
        Command1_Click();
        return;
    }
    if (inLista(List2, minuscola)) {
        shared::Suona(QStringLiteral("ROCHAN3.WAV"));
        frecciaSchermo();
        avvisa(app_, QStringLiteral("OOPS!"), QStringLiteral("Parola già inserita dalla CPU!"),
               QStringLiteral("Il computer ha già inserito la parola: ") + parola +
                   QStringLiteral(" mi dispiace, punteggio non assegnato"));
        Command1_Click();
        return;
    }
    // 10.
    platform::setWindowPointer(this, platform::Pointer::Hourglass);
    bool trovata = false;
    // 11.
    const QString nomeDiz = shared::nomeDizionario(s.lingua);
    if (!platform::fileExists(nomeDiz)) {
        platform::messages().show(
            QStringLiteral("Errore 0002: Non trovato file di vocabolario SLESSICO.") +
            QString::number(s.lingua));
        platform::endProgram(1);
    }
    // Remembers the game the word belongs to, because a clock tick can end it while the scan
    // yields.
    const qint32 inizioPartita = partita;
    const int numero = platform::freeFile();
    platform::openFile(numero, nomeDiz, platform::FileMode::Binary);
    // 12. The scan yields before every record; the word is the one taken at
    // the start, whatever the board does meanwhile.
    const QByteArray record = platform::toAnsi(parola);
    // The word's length selects the part of the file to search: a word of 5 letters uses entry 5
    // of both tables, the start and the number of words.
    const EsitoScansione esito =
        scansioneBlocco(numero, record, s.inizioLunghezza[l], s.numeroParole[l]);
    if (esito == EsitoScansione::Interrotta || partita != inizioPartita) {
        // Every file was closed under the scan (an editor opened), or the game
        // it was submitted in has ended: the word is dropped.
        if (esito != EsitoScansione::Interrotta)
            platform::closeFile(numero);
        freccia();
        return;
    }
    // The personal vocabulary is consulted only for a word that the main dictionary lacks.
    trovata = esito == EsitoScansione::Trovata;
    // 13.
    if (!trovata)
        trovata = shared::vocabolarioContiene(s.lingua, parola);
    // 14.
    platform::closeFile(numero);
    freccia();
    // 16.
    if (!trovata) {
        shared::Suona(QStringLiteral("perdi.wav"));
        app_.mostraAccettazione();
        // 3 drops the word, 2 stores it without points, and any other choice stores it and goes on
        // to the scoring.
        if (s.sceltaParola == 3) {
            AzzeraParola();
            return;
        }
        platform::closeAll();
        shared::aggiungiVocabolario(s.lingua, parola);
        // A word whose game ended while the window was open is still stored, but its points must
        // not go to the next game.
        if (s.sceltaParola == 2 || partita != inizioPartita) {
            AzzeraParola();
            return;
        }
    }
    // 17. Scoring.
    const qint32 punti = 20 * l * l;
    // Points grow with the square of the length: 3 letters give 180, 5 give 500 and 10 give 2000.
    s.punteggio += punti;
    shared::Suona(QStringLiteral("vinci.wav"));
    avvisa(app_, QStringLiteral("BENE!"), QStringLiteral("Complimenti, parola accettata!"),
           QStringLiteral("Complimenti la parola è presente nel dizionario, verranno aggiunti:") +
               QString::number(punti) + QStringLiteral(" punti"));
    Label10->setText(QString::number(s.punteggio));
    aggiungiInLista(List1, minuscola);
    AzzeraParola();
}

void Form1::aggiungiInLista(QListWidget* lista, const QString& parola) {
    lista->addItem(parola);
    // Making the new row current also scrolls it into view in a full list.
    lista->setCurrentRow(lista->count() - 1);
}

// An empty word counts as found, even in an empty list, so callers must rule it out first, as
// Command2_Click does.
bool Form1::inLista(const QListWidget* lista, const QString& parola) {
    // Indexes 0 up to the count: the one past the end reads empty.
    for (int i = 0; i <= lista->count(); ++i) {
        const QString voce = i < lista->count() ? lista->item(i)->text() : QString();
        if (voce == parola)
            return true;
    }
    return false;
}

// Stops both timers so that no game time passes during the announcement. It does not start the
// game: Picture1_MouseDown calls menuNuovo_Click right after it.
void Form1::StartPartita() {
    shared::Veldrin1& s = app_.s;
    Timer1->stop();
    Timer2->stop();
    QString livello;
    // The ampersand in a menu caption only marks the access key, so it is removed before the level
    // is named in the text. With no level ticked the name stays empty.
    for (QAction* voce : {MenuBim, MenuDubo, MenuMedio, MenuExpert}) {
        if (voce->isChecked()) {
            livello = voce->text().remove(QLatin1Char('&'));
            break;
        }
    }
    s.msgIntestazione = QStringLiteral("START");
    s.msgTesto =
        QStringLiteral("Si inizia una nuova partita di ") + QString::number(s.durataPartita) +
        QStringLiteral(" secondi.\r\n") + QStringLiteral("Il dizionario usato è : ") +
        s.nomeLingua + QStringLiteral("\r\n") + QStringLiteral("Il livello dell'avversario è : ") +
        livello + QStringLiteral("\r\n") + QStringLiteral("Cliccare il pulsante <OK> per giocare.");
    s.msgTitolo = QStringLiteral("Inizio partita");
    app_.mostraAvviso(true);
}

// Starting a running QTimer begins its interval again, so a new game chosen in mid-game gets a
// full first second. An active Timer1 is also what tells Picture1_MouseDown that a game is
// running.
void Form1::menuNuovo_Click() {
    Timer1->start();
    Timer2->start();
    app_.s.secondiTrascorsi = 0;
    Picture2->cancella();
    LanciaDadi(true);
    AzzeraParola();
}

// The test is strictly greater, so a game of 30 seconds shows a full bar at tick 30 and ends at
// tick 31.
void Form1::Timer1_Timer() {
    shared::Veldrin1& s = app_.s;
    ++s.secondiTrascorsi;
    if (s.secondiTrascorsi > s.durataPartita) {
        Timer1->stop();
        Timer2->stop();
        fineTempo();
        LanciaDadi(true);
        AzzeraParola();
        s.secondiTrascorsi = 0;
        Timer1->start();
        Timer2->start();
    }
    // -1 means that no word is being composed, so there is nothing to blink.
    if (s.ultimoDado >= 0) {
        Dado* dado = Picture1[static_cast<size_t>(s.ultimoDado)];
        dado->line1.visibile = !dado->line1.visibile;
        dado->update();
    }
    // The cast keeps the fraction: a bar 120 wide in a game of 300 seconds grows 0.4 per second
    // and is 6 wide at second 15, where whole-number division would leave it at 0.
    const int x = platform::clng(static_cast<double>(Picture2->width()) / s.durataPartita *
                                 s.secondiTrascorsi);
    Picture2->rettangoloPieno(0, 0, x, Picture2->height(), QColor(0x00, 0x00, 0x80));
    Label4->setText(QString::number(s.secondiTrascorsi) + QStringLiteral("s"));
    Label4->adjustSize();
}

void Form1::fineTempo() {
    // The game is over and both timers are off: here the time-up window and,
    // for a record score, the high-score window will show before the next
    // board is dealt.
}

} // namespace game
