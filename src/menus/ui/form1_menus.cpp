// The main window's menu commands: the options, each saved at once, the
// word rules, the windows the menu opens, help, the links and the exit.

#include "game/ui/applicazione.h"
#include "game/ui/form1.h"
#include "menus/links.h"
#include "platform/errors.h"
#include "platform/names.h"
#include "platform/services.h"
#include "platform/ui/handlers.h"
#include "shared/options.h"
#include "shared/word_rules.h"

#include <optional>

namespace game {

void Form1::collegaMenu() {
    Label12->setText(QLatin1String(menus::kSitoAutore));

    const std::pair<QAction*, void (Form1::*)()> comandi[] = {
        {MenuHI, &Form1::MenuHI_Click},
        {menuVocabola, &Form1::menuVocabola_Click},
        {MenuVocabPri, &Form1::MenuVocabPri_Click},
        {MenuFine, &Form1::MenuFine_Click},
        {MenuSuono, &Form1::MenuSuono_Click},
        {Menuita, &Form1::Menuita_Click},
        {Menuing, &Form1::Menuing_Click},
        {Menulat, &Form1::Menulat_Click},
        {MenuBim, &Form1::MenuBim_Click},
        {MenuDubo, &Form1::MenuDubo_Click},
        {MenuMedio, &Form1::MenuMedio_Click},
        {MenuExpert, &Form1::MenuExpert_Click},
        {menu30s, &Form1::menu30s_Click},
        {Menu60s, &Form1::Menu60s_Click},
        {Menu90s, &Form1::Menu90s_Click},
        {Menu300s, &Form1::Menu300s_Click},
        {menuL1, &Form1::menuL1_Click},
        {menuL2, &Form1::menuL2_Click},
        {menuL3, &Form1::menuL3_Click},
        {MenuAmmesse, &Form1::MenuAmmesse_Click},
        {menuHelp, &Form1::menuHelp_Click},
        {menuMail, &Form1::menuMail_Click},
        {MenuPHP, &Form1::MenuPHP_Click},
        {MenuInfo, &Form1::MenuInfo_Click},
    };
    for (const auto& [voce, comando] : comandi)
        platform::collega(voce, &QAction::triggered, this, [this, c = comando] { (this->*c)(); });
    collegaPuntatore();
}

// The announced restart of the game-length and language commands: the
// start notice, then a new board and the clock from 0.
void Form1::riavvioAnnunciato() {
    StartPartita();
    LanciaDadi(true);
    AzzeraParola();
    app_.s.secondiTrascorsi = 0;
    Timer1->start();
    Timer2->start();
}

void Form1::sceltaDurata(int indice) {
    spunta(vociDurata(), indice);
    app_.s.durataPartita = shared::kDurate[static_cast<size_t>(indice)].secondi;
    salvaIni();
    riavvioAnnunciato();
}

void Form1::menu30s_Click() {
    sceltaDurata(0);
}
void Form1::Menu60s_Click() {
    sceltaDurata(1);
}
void Form1::Menu90s_Click() {
    sceltaDurata(2);
}
void Form1::Menu300s_Click() {
    sceltaDurata(3);
}

// The opponent's pace changes at once; the game goes on.
void Form1::sceltaLivello(int indice) {
    spunta(vociLivello(), indice);
    Timer2->setInterval(shared::kLivelli[static_cast<size_t>(indice)].intervallo);
    salvaIni();
}

void Form1::MenuBim_Click() {
    sceltaLivello(0);
}
void Form1::MenuDubo_Click() {
    sceltaLivello(1);
}
void Form1::MenuMedio_Click() {
    sceltaLivello(2);
}
void Form1::MenuExpert_Click() {
    sceltaLivello(3);
}

void Form1::sceltaLingua(int indice) {
    const shared::Lingua& lingua = shared::kLingue[static_cast<size_t>(indice)];
    if (vociLingua()[static_cast<size_t>(indice)]->isChecked())
        return;
    app_.s.lingua = lingua.numero;
    // Latin is saved before its dictionary is loaded, the others after: a
    // missing Latin dictionary ends the program with the file already
    // naming Latin.
    if (lingua.numero == 3) {
        salvaIni();
        aggMenudiz();
    } else {
        aggMenudiz();
        salvaIni();
    }
    riavvioAnnunciato();
}

void Form1::Menuita_Click() {
    sceltaLingua(0);
}
void Form1::Menuing_Click() {
    sceltaLingua(1);
}
void Form1::Menulat_Click() {
    sceltaLingua(2);
}

// The path already drawn takes the new width; the game goes on.
void Form1::sceltaSpessore(int indice) {
    spunta(vociSpessore(), indice);
    app_.s.spessoreLinea = shared::kSpessori[static_cast<size_t>(indice)].valore;
    salvaIni();
    settaSpessLinea();
}

void Form1::menuL1_Click() {
    sceltaSpessore(0);
}
void Form1::menuL2_Click() {
    sceltaSpessore(1);
}
void Form1::menuL3_Click() {
    sceltaSpessore(2);
}

void Form1::MenuSuono_Click() {
    MenuSuono->setChecked(!MenuSuono->isChecked());
    salvaIni();
}

void Form1::MenuAmmesse_Click() {
    // Read once per run: a file found empty or missing is looked for again
    // at the next command.
    if (vars.testoRegole.isEmpty()) {
        if (const std::optional<QString> regole = shared::leggiRegole(QStringLiteral("\r\n")))
            vars.testoRegole = *regole;
        else
            platform::messages().show(shared::messaggioRegoleMancanti());
    }
    if (Text1->isVisible())
        Text1->setFocus();
    app_.avvisa(QStringLiteral("INFO!"), QStringLiteral("Informazioni dizionario"),
                vars.testoRegole);
}

void Form1::MenuHI_Click() {
    app_.mostraRecord(false);
}

// The running game is abandoned on a covered board while the editor is open;
// a new one starts when it closes.
void Form1::apriEditor(void (Applicazione::*mostra)()) {
    AzzeraParola();
    LanciaDadi(false);
    app_.s.secondiTrascorsi = 0;
    Timer1->stop();
    Timer2->stop();
    (app_.*mostra)();
    menuNuovo_Click();
}

void Form1::menuVocabola_Click() {
    apriEditor(&Applicazione::mostraEditorVocabolario);
}

void Form1::MenuVocabPri_Click() {
    apriEditor(&Applicazione::mostraEditorDizionario);
}

void Form1::MenuFine_Click() {
    shared::Veldrin1& s = app_.s;
    Timer2->stop();
    Timer1->stop();
    // The exit takes 1000 points as a record; the end of a game asks for
    // more. The high-score window reads fineGioco when it loads.
    if (s.punteggio > 999) {
        s.nuovoRecord = true;
        app_.scaricaRecord();
        s.fineGioco = true;
        app_.mostraRecord(true);
    }
    platform::endProgram(0);
}

void Form1::menuHelp_Click() {
    const QString pagina = QLatin1String(menus::kPaginaHelp);
    if (platform::fileExists(pagina))
        platform::desktop().open(pagina);
    else
        platform::messages().show(QStringLiteral("Non trovato file di documentazione/help ") +
                                  pagina);
}

void Form1::menuMail_Click() {
    platform::desktop().open(menus::linkPosta());
}

void Form1::MenuPHP_Click() {
    platform::desktop().open(menus::linkSito());
}

void Form1::MenuInfo_Click() {
    app_.mostraInformazioni();
}

} // namespace game
