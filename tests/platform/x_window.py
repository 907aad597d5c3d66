#!/usr/bin/env python3
"""Acts on the game's window from outside, as another X client would.

    x_window.py find      prints the id of the top-level window whose title
                          starts with "Velmora" (status 1 when there is none)
    x_window.py destroy   destroys that window (XDestroyWindow)
    x_window.py kill      ends its client's connection (XKillClient, as xkill does)

Uses the X library through ctypes, so it needs nothing beyond libX11.
"""
import ctypes
import sys

x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                         ctypes.POINTER(ctypes.c_uint)]
x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XKillClient.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]


def find_game_window(display):
    root = x.XDefaultRootWindow(display)
    root_out, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children = ctypes.POINTER(ctypes.c_ulong)()
    count = ctypes.c_uint()
    if not x.XQueryTree(display, root, ctypes.byref(root_out), ctypes.byref(parent), ctypes.byref(children),
                        ctypes.byref(count)):
        return None
    for i in range(count.value):
        name = ctypes.c_char_p()
        if x.XFetchName(display, children[i], ctypes.byref(name)) and name.value and \
                name.value.startswith(b"Velmora"):
            return children[i]
    return None


def main():
    if len(sys.argv) != 2 or sys.argv[1] not in ("find", "destroy", "kill"):
        sys.exit(__doc__)
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("x_window.py: cannot open the display")
    window = find_game_window(display)
    if window is None:
        sys.exit(1)
    if sys.argv[1] == "find":
        print(hex(window))
    elif sys.argv[1] == "destroy":
        x.XDestroyWindow(display, window)
    else:
        x.XKillClient(display, window)
    x.XSync(display, 0)


main()
