/*
 * Fetches a drag's data in one type over a private X connection. A window is made to receive the
 * answer, the selection's owner is asked to convert its data into a property of that window, and
 * after the notify event, awaited for a limited time, the property is read. A failure along the
 * way gives nothing, and closing the connection also destroys the window.
 */
#include "backends/qt/x_drag_data.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace platform::qt {
namespace {

// A drag source answers a request for its data at once; one that does not
// must not hold up the window for long.
constexpr std::chrono::milliseconds kAnswerTime{1000};
// Far beyond any link; larger data would come in pieces (INCR), which a
// link never needs.
constexpr std::uint32_t kMaxWords = 1 << 20;

struct ConnectionCloser {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, ConnectionCloser>;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
  // Replies from xcb are malloc'd and belong to the caller, hence free.
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The answer to the selection request, or nothing when time runs out.
std::unique_ptr<xcb_selection_notify_event_t, decltype(&std::free)> AwaitNotify(
    xcb_connection_t* connection) {
  const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
  while (true) {
    // The queue is emptied before polling: xcb may already have read the answer from the socket,
    // and poll would then wait for bytes that have come.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      // The top bit marks an event sent by another client, as a selection's answer is: 0x9F masks
      // to 31, XCB_SELECTION_NOTIFY.
      if ((event->response_type & 0x7F) == XCB_SELECTION_NOTIFY) {
        return {reinterpret_cast<xcb_selection_notify_event_t*>(event), &std::free};
      }
      std::free(event);
    }
    // Counted from the fixed deadline each time, so unrelated events can't stretch the wait.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || xcb_connection_has_error(connection)) return {nullptr, &std::free};
    pollfd readable{.fd = xcb_get_file_descriptor(connection), .events = POLLIN};
    ::poll(&readable, 1, static_cast<int>(left.count()));
  }
}

}  // namespace

std::optional<std::string> XDragData(std::string_view mime_type) {
  const Connection connection(xcb_connect(nullptr, nullptr));
  // xcb_connect returns an object even on failure, so the error is asked for and a null test would
  // not do.
  if (xcb_connection_has_error(connection.get())) return std::nullopt;
  xcb_connection_t* const c = connection.get();
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t requestor = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, requestor, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  const xcb_atom_t selection = Atom(c, "XdndSelection");
  const xcb_atom_t target = Atom(c, mime_type);
  const xcb_atom_t property = Atom(c, "ORLENTA_DRAG_DATA");
  xcb_convert_selection(c, requestor, selection, target, property, XCB_CURRENT_TIME);
  // Nothing waits for a reply to the conversion request, so without the flush it could stay in the
  // output buffer.
  xcb_flush(c);

  const auto notify = AwaitNotify(c);
  // A notify without a property means the conversion was refused or the selection has no owner.
  if (!notify || notify->property == XCB_ATOM_NONE) return std::nullopt;
  // The 1 deletes the property once it is read whole; the limit counts 32-bit words, so it stands
  // for 4 MiB.
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(c, 1, requestor, property, XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxWords);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(c, cookie, nullptr), &std::free);
  // A property that doesn't exist has format 0 and fails here too.
  if (!reply || reply->type == Atom(c, "INCR") || reply->format != 8) return std::nullopt;
  const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
  return std::string(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

}  // namespace platform::qt
