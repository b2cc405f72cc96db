"""A drag source of the test's own: drops data on a point of a window through
the X drag-and-drop protocol (XDND, version 5), as a browser or a file
manager does, and hands the data over through the XdndSelection when the
target asks for it.

It keeps a connection of its own, so that its events never mix with those of
the connection the test drives the display with.
"""

import select
import time

from Xlib import X, Xatom, display, protocol

from harness import STEP_TIMEOUT

XDND_VERSION = 5


class DropRefused(Exception):
    """The target did not accept the drag at that point, or not the drop."""


class XdndSource:
    def __init__(self, display_name):
        self.connection = display.Display(display_name)
        self.root = self.connection.screen().root
        self.window = self.root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent,
                                              X.InputOutput, event_mask=X.PropertyChangeMask)
        self.atom = self.connection.intern_atom

    def close(self):
        self.window.destroy()
        self.connection.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _timestamp(self):
        """A server time, from a property change on the source window."""
        self.window.change_property(self.atom("ORLENTA_DRAG_TIME"), Xatom.STRING, 8, b"")
        self.connection.flush()
        event = self._wait_for(lambda e: e.type == X.PropertyNotify)
        return event.time

    def _send(self, target, message_type, data):
        event = protocol.event.ClientMessage(window=target, client_type=self.atom(message_type),
                                             data=(32, data))
        target.send_event(event, event_mask=0)
        self.connection.flush()

    def _wait_for(self, wanted, offers=None, timeout=STEP_TIMEOUT):
        """The next event `wanted` accepts; requests for the selection are
        answered meanwhile."""
        deadline = time.monotonic() + timeout
        while True:
            while self.connection.pending_events():
                event = self.connection.next_event()
                if event.type == X.SelectionRequest and offers is not None:
                    self._answer(event, offers)
                elif wanted(event):
                    return event
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError(f"no answer from the drop target within {timeout} s")
            select.select([self.connection.fileno()], [], [], left)

    def _client_message(self, name):
        message_type = self.atom(name)
        return lambda e: e.type == X.ClientMessage and e.client_type == message_type

    def _answer(self, request, offers):
        """Gives the target the data in the type it asks for, or refuses."""
        names = {self.atom(mime_type): data for mime_type, data in offers.items()}
        prop = request.property or request.target
        if request.target in names:
            request.requestor.change_property(prop, request.target, 8, names[request.target])
        elif request.target == self.atom("TARGETS"):
            request.requestor.change_property(prop, Xatom.ATOM, 32, list(names))
        else:
            prop = X.NONE
        notify = protocol.event.SelectionNotify(time=request.time, requestor=request.requestor,
                                                selection=request.selection,
                                                target=request.target, property=prop)
        request.requestor.send_event(notify, event_mask=0)
        self.connection.flush()

    def drop(self, target_id, root_x, root_y, offers):
        """Drags `offers` ({MIME type: bytes}, in the source's order of
        preference) to (root_x, root_y) over the top-level window target_id
        and drops them there; DropRefused when the target does not take them.
        """
        target = self.connection.create_resource_object("window", target_id)
        aware = target.get_full_property(self.atom("XdndAware"), Xatom.ATOM)
        if aware is None:
            raise DropRefused(f"window {target_id:#x} takes no drops (no XdndAware)")
        version = min(XDND_VERSION, aware.value[0])
        types = [self.atom(mime_type) for mime_type in offers]
        self.window.change_property(self.atom("XdndTypeList"), Xatom.ATOM, 32, types)

        timestamp = self._timestamp()
        self.window.set_selection_owner(self.atom("XdndSelection"), timestamp)
        source = self.window.id
        more_types = 1 if len(types) > 3 else 0
        self._send(target, "XdndEnter",
                   [source, version << 24 | more_types, *(types[:3] + [0, 0, 0])[:3]])
        self._send(target, "XdndPosition",
                   [source, 0, root_x << 16 | root_y, timestamp, self.atom("XdndActionCopy")])
        status = self._wait_for(self._client_message("XdndStatus"), offers)
        if not status.data[1][1] & 1:
            self._send(target, "XdndLeave", [source, 0, 0, 0, 0])
            raise DropRefused(f"the target refused the drag at ({root_x}, {root_y})")

        self._send(target, "XdndDrop", [source, 0, timestamp, 0, 0])
        finished = self._wait_for(self._client_message("XdndFinished"), offers)
        if version >= 5 and not finished.data[1][1] & 1:
            raise DropRefused("the target did not take the drop")
