#pragma once
// A running game whose application records the windows the menu opens
// that are not built yet (the high-score window, the two editors), with the
// state of the game at the moment each one would show.

#include "menus/ui/form3.h"
#include "support/ui/game_fixture.h"

#include <QStringList>

class AppRegistrata : public app::App {
public:
    using app::App::App;

    void scaricaRecord() override { eventi << QStringLiteral("scaricaRecord ") + stato(); }
    void mostraRecord(bool modale) override {
        eventi << QStringLiteral("mostraRecord(%1) ").arg(modale) + stato();
    }
    void mostraEditorVocabolario() override {
        eventi << QStringLiteral("editorVocabolario ") + stato();
    }
    void mostraEditorDizionario() override {
        eventi << QStringLiteral("editorDizionario ") + stato();
    }

    // The flags of the high-score window and whether the game stands still
    // on a covered, cleared board.
    QString stato() const {
        const game::Form1& f = *principale();
        bool coperto = true;
        for (const QString& nome : s.immaginiDadi)
            coperto = coperto && nome == shared::kDadoCoperto;
        QStringList parti;
        if (s.nuovoRecord)
            parti << QStringLiteral("nuovoRecord");
        if (s.fineGioco)
            parti << QStringLiteral("fineGioco");
        if (f.Timer1->isActive() || f.Timer2->isActive())
            parti << QStringLiteral("timers");
        if (coperto && s.punteggio == 0 && f.List1->count() == 0 && f.List2->count() == 0 &&
            s.secondiTrascorsi == 0 && s.parolaComposta.isEmpty())
            parti << QStringLiteral("coperto");
        return parti.join(QLatin1Char(' '));
    }

    QStringList eventi;
};

class MenuFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        dizionario(2, {"HOME", "TREE"});
        dizionario(3, {"ROSA", "AMOR"});
        avvia();
    }

    // The main window on the fixture's folder, with the recording
    // application.
    game::Form1& avvia() {
        auto registrata = std::make_unique<AppRegistrata>(folder.path());
        registrata_ = registrata.get();
        app = std::move(registrata);
        return app->form1();
    }

    // A game running on kTavolo at the design's pace, 17 seconds in, with a
    // scored word and a path being composed.
    void inGioco() {
        form().menuNuovo_Click();
        tavolo(kTavolo);
        s().secondiTrascorsi = 17;
        s().punteggio = 180;
        form().Label10->setText(QStringLiteral("180"));
        form().List1->addItem(QStringLiteral("ora"));
        premi({0, 1});
    }

    // Every ticked item of the menu bar, by name.
    QStringList spuntate() {
        QStringList nomi;
        for (QAction* a : form().findChildren<QAction*>())
            if (a->isChecked())
                nomi << a->objectName();
        nomi.sort();
        return nomi;
    }

    QByteArray ini() const { return folder.read(QStringLiteral("VELDRIN.INI")); }

    QStringList& eventi() { return registrata_->eventi; }
    menus::Form3* informazioni() const { return registrata_->informazioni(); }

    AppRegistrata* registrata_ = nullptr;
};
