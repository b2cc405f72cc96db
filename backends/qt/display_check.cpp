#include "backends/qt/display_check.h"

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <cstdlib>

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

}  // namespace

bool DisplayReachable() {
  return Set("QT_QPA_PLATFORM") || WaylandCompositorReachable() || XServerReachable();
}

}  // namespace platform::qt
