#pragma once
// A program folder with the staged pictures and a small Italian dictionary,
// the fakes of the desktop services, and the main window started on it.

#include "app/ui/app.h"
#include "game/ui/form1.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ui/pictures.h"
#include "platform/yield.h"
#include "shared/board.h"
#include "shared/dictionary_file.h"
#include "support/fakes.h"
#include "support/program_folder.h"
#include "support/ui/modal.h"

#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        copyPictures();
        dizionario(1, {"CASA", "CANE", "ORA", "MARE", "ALBERO"});
    }
    void TearDown() override {
        platform::setYieldHook({});
        cancelModalActions();
        app.reset();
        pump();
    }

    void copyPictures() {
        const QDir stage(ProgramFolder::stageDir());
        for (const QString& name : stage.entryList({QStringLiteral("*.gif")}, QDir::Files))
            folder.copyFromStage(name);
    }

    void dizionario(int lingua, const QList<QByteArray>& parole) {
        folder.write(shared::nomeDizionario(lingua), shared::componiDizionario(parole));
    }

    game::Form1& start() {
        app = std::make_unique<app::App>(folder.path());
        game::Form1& f = app->form1();
        return f;
    }

    shared::Veldrin1& s() { return app->s; }
    game::Form1& form() { return *app->principale(); }

    // Puts the 25 letters on the board, each on face 1.
    void tavolo(const char* lettere) {
        for (int i = 0; i < 25; ++i) {
            const QString nome = shared::nomeImmagine(QLatin1Char(lettere[i]), 1);
            s().immaginiDadi[static_cast<size_t>(i)] = nome;
            form().Picture1[static_cast<size_t>(i)]->setPicture(platform::loadPicture(nome));
        }
    }

    // A running game on a fixed board, without the start notice; the timers
    // run but never tick during a test.
    void partita(const char* lettere) {
        form().menuNuovo_Click();
        form().Timer1->setInterval(100000000);
        form().Timer2->setInterval(100000000);
        form().Timer1->start();
        form().Timer2->start();
        tavolo(lettere);
    }

    void premi(std::initializer_list<int> dadi) {
        for (int d : dadi)
            form().Picture1_MouseDown(d, 1);
    }

    QString titoloAvviso() const { return app->s.msgTitolo; }

    ProgramFolder folder;
    FakeServices services;
    CatchProgramEnd catchEnd;
    std::unique_ptr<app::App> app;
};

// The board of most tests: row by row.
//   O R A C E
//   M A R E S
//   C A S A N
//   E L B E R
//   O T I Z U
inline constexpr char kTavolo[] = "ORACEMARESCASANELBEROTIZU";

// A game running on kTavolo from the start of the test, with no sound
// recorded yet.
class RunningGameFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        start();
        partita(kTavolo);
        services.sound.events.clear();
    }
};
