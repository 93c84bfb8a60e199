#pragma once
// The Qt versions of the desktop services.

#include <QString>

namespace platform {

// Installs message boxes titled "Il Verbagora", Qt Multimedia sound and
// QDesktopServices for the run.
void installQtServices();

// Qt's own Italian texts for the standard buttons of its boxes ("Annulla",
// not "Cancel"), from the translations of the Qt installation. They replace
// what an earlier call installed; false, with Qt's English texts, when the
// translation is missing or unreadable.
bool installItalianQtTexts();
// The same from the translation "qtbase_it.qm" of `folder`.
bool installItalianQtTexts(const QString& folder);

} // namespace platform
