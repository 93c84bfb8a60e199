#pragma once
// What the windows need of the application: the shared state and the verbs
// that more than one window uses. The application object (src/app/ui) is
// the one implementation; it knows every window, so the windows never reach
// into each other.

#include "shared/veldrin1.h"

#include <QString>
#include <array>

namespace game {

class Form8;

class Applicazione {
public:
    explicit Applicazione(QString cartella) : cartellaProgramma(std::move(cartella)) {}
    virtual ~Applicazione() = default;
    Applicazione(const Applicazione&) = delete;
    Applicazione& operator=(const Applicazione&) = delete;

    shared::Veldrin1 s;
    // The program folder, which start-up makes the current directory.
    const QString cartellaProgramma;

    // What the main window shows of the game, read when a game ends: the
    // player's name as typed (may be empty), the captions of the player's
    // and the opponent's score, and the ticks of the four level items in
    // menu order. Empty texts and no ticks before the main window exists.
    virtual QString nomeGiocatore() const = 0;
    virtual QString etichettaPunteggioGiocatore() const = 0;
    virtual QString etichettaPunteggioAvversario() const = 0;
    virtual std::array<bool, 4> livelliSpuntati() const = 0;
    // A window that stands over the main window disables it, and enables it
    // again when it goes.
    virtual void abilitaPrincipale(bool abilitata) = 0;
    // The hand of the web links (the main window's Picture4) as the
    // screen-wide pointer.
    virtual void puntatoreMano() const = 0;

    // The notice window. `avvisa` fills the three notice texts, then shows
    // it as `mostraAvviso` does: a notice still showing is unloaded, the new
    // one is shown modal (returning when the player has closed it) or
    // modeless.
    void avvisa(const QString& intestazione, const QString& titolo, const QString& testo,
                bool modale = false) {
        s.msgIntestazione = intestazione;
        s.msgTitolo = titolo;
        s.msgTesto = testo;
        mostraAvviso(modale);
    }
    virtual void mostraAvviso(bool modale) = 0;
    // Closes a notice that is still showing; nothing when none is.
    virtual void scaricaAvviso() = 0;
    // The notice showing now, if any.
    virtual Form8* avviso() const = 0;

    // The word-acceptance dialog, unloaded and shown modal; the answer is in
    // s.sceltaParola when it returns.
    virtual void mostraAccettazione() = 0;

    // The game clock (the main window's Timer1) and the opponent (Timer2).
    virtual void orologio(bool acceso) = 0;
    virtual bool orologioAcceso() const = 0;
    virtual void avversario(bool acceso) = 0;
    // One attempt of the opponent on the main window (a tick of Timer2).
    virtual void tentativoAvversario() = 0;

    // The end of a game: the time-up window, hidden and shown modal.
    virtual void mostraTempoScaduto() = 0;
    // The high-score window: unloaded, then shown modal (the end-of-game
    // paths, with s.nuovoRecord set) or modeless (the menu).
    virtual void scaricaRecord() = 0;
    virtual void mostraRecord(bool modale) = 0;

    // The two editors, unloaded and shown modal; they return when closed.
    virtual void mostraEditorVocabolario() = 0;
    virtual void mostraEditorDizionario() = 0;
    // The about box, unloaded and shown modeless.
    virtual void mostraInformazioni() = 0;
};

} // namespace game
