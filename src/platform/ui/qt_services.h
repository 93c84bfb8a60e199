#pragma once
// The Qt versions of the desktop services.

namespace platform {

// Installs message boxes titled "Il Verbagora", Qt Multimedia sound and
// QDesktopServices for the run.
void installQtServices();

} // namespace platform
