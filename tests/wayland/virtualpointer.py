"""A virtual pointer on sway's seat, held for as long as this runs.

The headless compositor has no mouse, and `swaymsg seat seat0 cursor press` clicks only
when the seat has a pointer. This client speaks the Wayland wire protocol itself (the
standard library has no binding): it binds wl_seat and zwlr_virtual_pointer_manager_v1,
creates one virtual pointer on the seat and stays connected, as a mouse stays plugged in.

    WAYLAND_DISPLAY=/path/to/socket python3 virtualpointer.py
"""

import os
import socket
import struct
import sys

DISPLAY = 1  # wl_display's object id, fixed by the protocol
# New objects take the next free id, in order.
REGISTRY, CALLBACK, SEAT, MANAGER, POINTER = 2, 3, 4, 5, 6


def request(object_id, opcode, payload=b""):
    return struct.pack("=II", object_id, (8 + len(payload)) << 16 | opcode) + payload


def string(text):
    data = text.encode() + b"\0"
    return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)


def read_string(payload, offset):
    (length,) = struct.unpack_from("=I", payload, offset)
    text = payload[offset + 4:offset + 4 + length - 1].decode()
    return text, offset + 4 + length + (-length % 4)


def bind(globals_, interface, new_id):
    """wl_registry.bind of a global, at version 1: all this client needs of either."""
    return request(REGISTRY, 0, struct.pack("=I", globals_[interface]) + string(interface)
                   + struct.pack("=II", 1, new_id))


class Connection:
    def __init__(self, path):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(path)
        self.buffer = b""

    def send(self, *messages):
        self.socket.sendall(b"".join(messages))

    def events(self):
        """The compositor's events as (object, opcode, payload), until it hangs up."""
        while True:
            while len(self.buffer) >= 8:
                object_id, word = struct.unpack_from("=II", self.buffer)
                size = word >> 16
                if len(self.buffer) < size:
                    break
                yield object_id, word & 0xFFFF, self.buffer[8:size]
                self.buffer = self.buffer[size:]
            data = self.socket.recv(4096)
            if not data:
                return
            self.buffer += data


def main():
    display = os.environ["WAYLAND_DISPLAY"]
    if not display.startswith("/"):
        display = os.path.join(os.environ["XDG_RUNTIME_DIR"], display)
    connection = Connection(display)
    # The registry lists the globals; the sync's callback marks the end of the list.
    connection.send(request(DISPLAY, 1, struct.pack("=I", REGISTRY)),
                    request(DISPLAY, 0, struct.pack("=I", CALLBACK)))
    globals_ = {}
    bound = False
    for object_id, opcode, payload in connection.events():
        if object_id == DISPLAY and opcode == 0:  # wl_display.error
            _, code = struct.unpack_from("=II", payload)
            message, _ = read_string(payload, 8)
            sys.exit(f"virtualpointer: protocol error {code}: {message}")
        if object_id == REGISTRY and opcode == 0:  # wl_registry.global
            (name,) = struct.unpack_from("=I", payload)
            interface, _ = read_string(payload, 4)
            globals_.setdefault(interface, name)
        elif object_id == CALLBACK and opcode == 0 and not bound:  # wl_callback.done
            missing = {"wl_seat", "zwlr_virtual_pointer_manager_v1"} - globals_.keys()
            if missing:
                sys.exit(f"virtualpointer: the compositor offers no {', '.join(sorted(missing))}")
            bound = True
            connection.send(bind(globals_, "wl_seat", SEAT),
                            bind(globals_, "zwlr_virtual_pointer_manager_v1", MANAGER),
                            # create_virtual_pointer(seat, id)
                            request(MANAGER, 0, struct.pack("=II", SEAT, POINTER)))
    # The compositor hung up: it has ended, and so does the pointer.


if __name__ == "__main__":
    main()
