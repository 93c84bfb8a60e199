/*
 * Checks that the table counts as covered by the picture name in slot 0, whatever its letter case.
 */
#include "shared/board.h"

#include <gtest/gtest.h>

namespace {

TEST(TavoloCoperto, DieOneShowsTheCoveredPictureLetterCaseAside) {
    const std::pair<const char*, bool> casi[] = {
        {"velDrin.gif", true}, {"VELDRIN.GIF", true}, {"velImgA1.gif", false}, {"", false}};
    for (const auto& [dado1, coperto] : casi) {
        SCOPED_TRACE(dado1);
        shared::Veldrin1 stato;
        // Every slot starts covered, so a false answer can come from slot 0 alone.
        stato.immaginiDadi.fill(QStringLiteral("velDrin.gif"));
        stato.immaginiDadi[0] = QString::fromLatin1(dado1);
        EXPECT_EQ(shared::tavoloCoperto(stato), coperto);
    }
}

} // namespace
