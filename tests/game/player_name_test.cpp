#include "game/player_name.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

struct CasoModifica {
    const char* nome;
    QString prima;
    QString dopo;
    int pos;
    QString atteso;
    int posAttesa;
};

// The name box's edits, as the line edit hands them over: the text after the
// edit and the cursor just after what was typed or pasted.
TEST(ModificaNome, KeepsStorableTextAndStopsTypingAtTwelve) {
    const QString dodici = QStringLiteral("ABCDEFGHIJKL");
    const QString diciassette = QStringLiteral("GIANFRANCESCOROSS");
    const CasoModifica casi[] = {
        {"a typed letter", QStringLiteral("ANN"), QStringLiteral("ANNA"), 4, QStringLiteral("ANNA"),
         4},
        {"the thirteenth letter", dodici, dodici + QLatin1Char('M'), 13, dodici, 12},
        {"typed in the middle past twelve", dodici, QStringLiteral("ABCXDEFGHIJKL"), 4, dodici, 3},
        {"a paste cut to fit", QStringLiteral("AB"), QStringLiteral("AB0123456789XYZ"), 15,
         QStringLiteral("AB0123456789"), 12},
        {"a stored long name keeps its length", diciassette, diciassette + QLatin1Char('I'), 18,
         diciassette, 17},
        {"deleting from a stored long name", diciassette, diciassette.left(16), 16,
         diciassette.left(16), 16},
        {"a pasted line break", QStringLiteral("AN"), QStringLiteral("AN\nNA"), 5,
         QStringLiteral("ANNA"), 4},
        {"a tab and a carriage return", QString(), QStringLiteral("A\tB\rC"), 5,
         QStringLiteral("ABC"), 3},
        {"characters the file cannot store", QString(), QString::fromUtf8("Жюль中文ü€ß😀"), 11,
         QString::fromUtf8("üß"), 2},
        {"accents of the 8-bit set", QString(), QString::fromUtf8("NICOLÒ É"), 8,
         QString::fromUtf8("NICOLÒ É"), 8},
    };
    for (const CasoModifica& c : casi) {
        int pos = c.pos;
        EXPECT_EQ(game::modificaNome(c.prima, c.dopo, pos), c.atteso) << c.nome;
        EXPECT_EQ(pos, c.posAttesa) << c.nome;
    }
}

TEST(NomeAmmesso, DropsWhatTheSettingsFileCannotHold) {
    EXPECT_EQ(game::nomeAmmesso(QStringLiteral("PRO\r\nVA\x01")), QStringLiteral("PROVA"));
    EXPECT_EQ(game::nomeAmmesso(QString::fromLatin1("\x85\xc8\xff")),
              QString::fromLatin1("\xc8\xff"));
}

// One upper-case rule for the name box and the settings reader: letter by
// letter, so the name keeps its length and stays storable.
TEST(Maiuscole, LetterByLetterWithinTheEightBitSet) {
    const std::pair<QString, QString> casi[] = {
        {QStringLiteral("anna"), QStringLiteral("ANNA")},
        {QString::fromUtf8("niccolò é"), QString::fromUtf8("NICCOLÒ É")},
        {QString::fromUtf8("straße"), QString::fromUtf8("STRAßE")}, // no "SS"
        {QString::fromUtf8("ÿµ"), QString::fromUtf8("ÿµ")},         // capitals outside the set
    };
    for (const auto& [testo, atteso] : casi)
        EXPECT_EQ(platform::ucase(testo), atteso) << testo.toStdString();
}

} // namespace
