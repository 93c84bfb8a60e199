#pragma once
// The four files the program rewrites whole, each with the command that
// rewrites it as the program runs it: the settings, the high-score table in
// record mode, the personal vocabulary's save and the dictionary rewrite.

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

struct ProgramRewrite {
    const char* label;
    QString file;   // the name the rewrite replaces
    QByteArray old; // what the file holds before, for a test to write
    // Runs the command: "ok" when it rewrote the file, otherwise what the
    // player is told (the message it returns, "failed" for a false answer,
    // "error N" for the run time's standard error report).
    std::function<QString()> rewrite;
};

std::vector<ProgramRewrite> programRewrites();
