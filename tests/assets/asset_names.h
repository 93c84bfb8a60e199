/*
 * Builds the lists of staged file names that the asset tests walk through, the dice names
 * generated and the others written out. allNames() joins the four lists, so a name added to one of
 * them is also looked for by the tests that go through allNames().
 */
#pragma once
// The names under which the build stages the program's pictures, sounds,
// fonts and texts.

#include <QString>
#include <QStringList>

namespace assets {

inline QString dieName(QChar letter, int face) {
    return QStringLiteral("velImg%1%2.gif").arg(letter).arg(face);
}

inline QStringList dieNames() {
    QStringList names;
    // 26 letters by 4 faces give 104 names, from velImgA1.gif to velImgZ4.gif.
    for (char c = 'A'; c <= 'Z'; ++c) {
        for (int face = 1; face <= 4; ++face) {
            names << dieName(QChar(c), face);
        }
    }
    return names;
}

inline QStringList soundNames() {
    return {"COLLAPSE.WAV", "SND0002.wav", "SND0230.wav", "DOOLANE.WAV",  "SHOOT1.WAV",
            "ROCHAN3.WAV",  "perdi.wav",   "vinci.wav",   "explode2.wav", "SND0012.WAV"};
}

inline QStringList fontNames() {
    return {"tahoma.ttf", "ms_sans_serif.ttf", "LiberationMono-Regular.ttf",
            "LiberationMono-Bold.ttf"};
}

inline QStringList otherNames() {
    return {"velDrin.gif", "verbagora.gif", "verbagora.png", "mano.png",     "ok.png",
            "azzera.png",  "nuova.png",     "aiuto.png",     "REGPAROL.TXT", "VERBAGORA.htm"};
}

inline QStringList allNames() {
    return dieNames() + soundNames() + fontNames() + otherNames();
}

} // namespace assets
