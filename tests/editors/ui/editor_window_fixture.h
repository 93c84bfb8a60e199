#pragma once
// The main window started on a small Italian dictionary, with the editors'
// icons in the program folder, and the steps the editor menu commands run
// around their window.

#include "editors/ui/form5.h"
#include "editors/ui/form9.h"
#include "shared/dictionary_index.h"
#include "support/ui/game_fixture.h"

#include <QTimer>

#include <functional>

class EditorWindowFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (const char* icona :
             {"verbagora.png", "ok.png", "azzera.png", "nuova.png", "aiuto.png"})
            folder.copyFromStage(QString::fromLatin1(icona));
        start();
    }

    // A new dictionary for the current language, its index loaded.
    void nuovoDizionario(const QList<QByteArray>& parole) {
        dizionario(s().lingua, parole);
        shared::Prendidiz(s());
    }

    // What an editor command of the menu does around its window: the game
    // abandoned on a covered board with both timers off, the window shown
    // modal, and a new game once it has closed.
    void comeDalMenu(void (app::App::*mostra)()) {
        form().AzzeraParola();
        form().LanciaDadi(false);
        s().secondiTrascorsi = 0;
        form().Timer1->stop();
        form().Timer2->stop();
        (app.get()->*mostra)();
        form().menuNuovo_Click();
    }

    // Runs `azione` on the vocabulary editor once it shows modal.
    void nelVocabolario(std::function<void(editors::Form5*)> azione) {
        onNextModal([azione](QWidget* w) {
            auto* f = qobject_cast<editors::Form5*>(w);
            ASSERT_NE(f, nullptr);
            azione(f);
            if (f->isVisible()) {
                ADD_FAILURE() << "the editor is still open; closing it";
                f->close();
            }
        });
    }

    // Runs `azione` on the dictionary editor once it shows modal and its
    // lists are loaded; the load runs inside the window's own event loop.
    void nelDizionario(std::function<void(editors::Form9*)> azione) {
        onNextModal([azione](QWidget* w) {
            auto* f = qobject_cast<editors::Form9*>(w);
            ASSERT_NE(f, nullptr);
            auto* attesa = new QTimer(f);
            attesa->setInterval(5);
            QObject::connect(attesa, &QTimer::timeout, f, [f, attesa, azione] {
                if (!f->Command1->isEnabled())
                    return;
                attesa->stop();
                azione(f);
                if (f->isVisible()) {
                    ADD_FAILURE() << "the editor is still open; leaving it";
                    f->Command2_Click();
                }
            });
            attesa->start();
        });
    }
};
