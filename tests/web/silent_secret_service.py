#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds a bus name (the Secret Service's, org.freedesktop.secrets) on the session bus and answers
nothing sent to it, as a keyring that hangs does. Prints "ready" once it holds the name and ends
with the bus."""

import ctypes
import sys

dbus = ctypes.CDLL("libdbus-1.so.3")
dbus.dbus_bus_get.restype = ctypes.c_void_p
dbus.dbus_bus_get.argtypes = [ctypes.c_int, ctypes.c_void_p]
dbus.dbus_bus_request_name.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_uint, ctypes.c_void_p]
dbus.dbus_connection_read_write.argtypes = [ctypes.c_void_p, ctypes.c_int]
dbus.dbus_connection_set_exit_on_disconnect.argtypes = [ctypes.c_void_p, ctypes.c_int]

SESSION_BUS = 0
DO_NOT_QUEUE = 4
PRIMARY_OWNER = 1

connection = dbus.dbus_bus_get(SESSION_BUS, None)
if not connection:
    sys.exit("silent_secret_service: no session bus")
dbus.dbus_connection_set_exit_on_disconnect(connection, 0)
name = (sys.argv[1] if len(sys.argv) > 1 else "org.freedesktop.secrets").encode()
if dbus.dbus_bus_request_name(connection, name, DO_NOT_QUEUE, None) != PRIMARY_OWNER:
    sys.exit("silent_secret_service: the name is taken")
print("ready", flush=True)
# Messages are read, never dispatched, so none is answered; the loop ends when the bus goes.
while dbus.dbus_connection_read_write(connection, 500):
    pass
