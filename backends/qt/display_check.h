#pragma once

namespace platform::qt {

// Whether the toolkit will find a display: a platform it is told to use
// (QT_QPA_PLATFORM) that needs no server, or the answering server of one
// that does; else a Wayland compositor that answers (tried first when WAYLAND_DISPLAY is set,
// as the toolkit does), or an X server that does. Asks the servers
// themselves; asked only once the toolkit's start has failed, so that a
// missing display is one clear line rather than the toolkit's abort.
bool DisplayReachable();

}  // namespace platform::qt
