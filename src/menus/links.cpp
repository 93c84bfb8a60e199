/*
 * Joins a URL scheme to addresses that the labels show bare.
 */
#include "menus/links.h"

namespace menus {

QString linkPosta() {
    return QStringLiteral("mailto:") + QLatin1String(kPostaAutore);
}

QString linkSito() {
    return QStringLiteral("https://") + QLatin1String(kSitoAutore);
}

} // namespace menus
