/*
 * Looks stored settings up in the option tables; an unknown value gives a usable fallback index,
 * except for thickness, which gives -1.
 */
#include "shared/options.h"

namespace shared {

int indiceLingua(int lingua) {
    for (size_t i = 0; i < kLingue.size(); ++i) {
        if (kLingue[i].numero == lingua)
            return static_cast<int>(i);
    }
    return 0;
}

int indiceLivelloIni(double intervallo) {
    for (size_t i = 0; i < kLivelli.size(); ++i) {
        // The fallback row needs no match: its own 500 reaches it through the final return.
        if (static_cast<int>(i) != kLivelloRipiego && kLivelli[i].intervallo == intervallo)
            return static_cast<int>(i);
    }
    return kLivelloRipiego;
}

int indiceDurataIni(const QString& valore) {
    for (size_t i = 0; i < kDurate.size(); ++i) {
        // Digits must match exactly: "30" gives 0, but "030" falls through to 1.
        if (valore == QString::number(kDurate[i].valoreIni))
            return static_cast<int>(i);
    }
    return kDurataRipiego;
}

int indiceSpessore(int valore) {
    for (size_t i = 0; i < kSpessori.size(); ++i) {
        if (kSpessori[i].valore == valore)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace shared
