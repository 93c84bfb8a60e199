#pragma once
// What the help command and the links hand to the desktop's default handler:
// the help page of the program folder, the author's mail and the maker's
// home page. The two addresses are placeholders: no mailbox or site is run
// for this program.

#include <QString>

namespace menus {

// The help page, a document of the program folder.
inline constexpr char kPaginaHelp[] = "VERBAGORA.htm";

// The author's mail address, also the text of the about box's mail link.
inline constexpr char kPostaAutore[] = "rinzo@example.org";

// The maker's home page as the links show it, without its scheme.
inline constexpr char kSitoAutore[] = "www.rinzo.example";

// "mailto:" followed by the author's address.
QString linkPosta();
// The home page's web address.
QString linkSito();

} // namespace menus
