#include "backends/qt/display_check.h"

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace platform::qt {
namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

bool XServerReachable() {
  if (!Set("DISPLAY")) return false;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool reachable = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return reachable;
}

// The Wayland client library is loaded only when a compositor is named: an X
// start maps nothing the toolkit would not. The toolkit's Wayland platform
// loads the same library, so it stays.
bool WaylandCompositorReachable() {
  if (!Set("WAYLAND_DISPLAY")) return false;
  void* library = ::dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) return false;
  using Connect = void* (*)(const char*);
  using Disconnect = void (*)(void*);
  const auto connect = reinterpret_cast<Connect>(::dlsym(library, "wl_display_connect"));
  const auto disconnect = reinterpret_cast<Disconnect>(::dlsym(library, "wl_display_disconnect"));
  if (connect == nullptr || disconnect == nullptr) return false;
  void* display = connect(nullptr);
  if (display == nullptr) return false;
  disconnect(display);
  return true;
}

// The toolkit tries the platforms of QT_QPA_PLATFORM in turn ("wayland;xcb",
// each perhaps with ":options"), and aborts when none starts. Only xcb and
// wayland need a server; the others (offscreen, vnc, eglfs, ...) start alone.
bool NamedPlatformReachable(std::string_view platforms) {
  while (!platforms.empty()) {
    const std::string_view entry = platforms.substr(0, platforms.find(';'));
    platforms.remove_prefix(std::min(entry.size() + 1, platforms.size()));
    const std::string_view name = entry.substr(0, entry.find(':'));
    if (name.empty()) continue;
    if (name == "xcb") {
      if (XServerReachable()) return true;
    } else if (name.starts_with("wayland")) {
      if (WaylandCompositorReachable()) return true;
    } else {
      return true;
    }
  }
  return false;
}

}  // namespace

bool DisplayReachable() {
  if (Set("QT_QPA_PLATFORM")) return NamedPlatformReachable(std::getenv("QT_QPA_PLATFORM"));
  return WaylandCompositorReachable() || XServerReachable();
}

}  // namespace platform::qt
