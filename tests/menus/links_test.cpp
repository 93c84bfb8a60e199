// The targets the links hand to the desktop: a well-formed mail link and web
// address, the home page being the one its link labels show.

#include "menus/links.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(Links, TheMailLinkAddressesTheAuthor) {
    const QUrl url(menus::linkPosta(), QUrl::StrictMode);
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QLatin1String(menus::kPostaAutore));
    EXPECT_EQ(url.path().count(QLatin1Char('@')), 1);
}

TEST(Links, TheHomePageIsTheAddressItsLabelsShow) {
    const QUrl url(menus::linkSito(), QUrl::StrictMode);
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), QStringLiteral("https"));
    EXPECT_EQ(url.host(), QLatin1String(menus::kSitoAutore));
    EXPECT_TRUE(url.path().isEmpty());
}

} // namespace
