#!/usr/bin/env python3
"""Plays the built game end to end on an X server of its own, through real X input.

Usage: tests/x/run-x.py BUILD_DIR

Starts Xvfb on a free display (the server picks it), starts BUILD_DIR/talveron
in a scratch copy of data/ with the scenario that tests/x/attack_scenario.cpp
writes, and plays it with xdotool: a new game with France played by a person,
army maintenance, taxation, a fort, the defence of Lorraine against the
Empire's attack, the end of the round (saved, then "Continue game?" No), Resume
Game, the rounds to the end of the game, and Quit. Between the steps it checks
the windows' titles and pixels at known places of the game's 640 x 480 window.
Screenshots go to BUILD_DIR/screenshots/x/. Exit 0 when every check held,
1 (with what was on the screen) when one failed.
"""

import ctypes
import ctypes.util
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCREEN_W, SCREEN_H = 1024, 768
MAP_HEIGHT = 378  # the map fills the bottom of the game window

# Colours the game draws with (src/app/tlcolors.cpp) and the empires' own.
RED, GOLD, GREEN, LTBLUE, NEUTRAL = (192, 0, 0), (208, 112, 16), (0, 144, 0), (64, 144, 240), (208, 192, 144)
FRANCE_MAIN = (0, 0, 240)


class Failure(Exception):
    pass


def log(text):
    print("test-x: " + text, flush=True)


# ---- the screen ----


class Screen:
    """Reads the root window's pixels with XGetImage, through libX11."""

    class XImage(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                    ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]

    def __init__(self, display):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(Screen.XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise Failure("cannot open display " + display)
        self.root = self.x.XDefaultRootWindow(self.display)
        self.bytes, self.pitch = b"", 0

    def grab(self):
        # xwd -root is no good here: it composes the image window by window and
        # loses dialogs over the game window.
        image = self.x.XGetImage(self.display, self.root, 0, 0, SCREEN_W, SCREEN_H, 0xFFFFFFFF, 2)
        if not image:
            raise Failure("XGetImage failed")
        img = image.contents
        if img.bits_per_pixel != 32:
            raise Failure("the screen has %d bits per pixel, not 32" % img.bits_per_pixel)
        self.pitch = img.bytes_per_line
        self.bytes = ctypes.string_at(img.data, img.bytes_per_line * img.height)
        self.x.XFree(img.data)
        self.x.XFree(image)

    def pixel(self, x, y):
        i = y * self.pitch + x * 4
        b, g, r = self.bytes[i], self.bytes[i + 1], self.bytes[i + 2]
        return (r, g, b)

    def region(self, x, y, w, h):
        return b"".join(self.bytes[(y + row) * self.pitch + x * 4:(y + row) * self.pitch + (x + w) * 4]
                        for row in range(h))

    def save_png(self, path):
        rows = []
        for y in range(SCREEN_H):
            line = self.bytes[y * self.pitch:y * self.pitch + SCREEN_W * 4]
            rgb = bytearray(SCREEN_W * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
            rows.append(b"\0" + bytes(rgb))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", SCREEN_W, SCREEN_H, 8, 2, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) +
                    chunk(b"IEND", b""))


def near(colour, expected, tolerance=24):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


# ---- the run ----


class Run:
    def __init__(self, build_dir):
        self.build_dir = os.path.abspath(build_dir)
        self.game = os.path.join(self.build_dir, "talveron")
        self.shots = os.path.join(self.build_dir, "screenshots", "x")
        self.work = tempfile.mkdtemp(prefix="talveron-x-")
        self.xvfb = None
        self.proc = None
        self.display = None
        self.screen = None
        self.shot_count = 0
        self.boxes = {}  # area name -> (box x, box y) on the map
        self.parleys = 0
        self.france_name = None  # the title bar's name during France's turn
        self.wids = {}  # window title -> X window id, as last listed

    # -- processes --

    def start_server(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (SCREEN_W, SCREEN_H), "-nolisten",
             "tcp", "-noreset"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=open(
                 os.path.join(self.work, "xvfb.log"), "w"), start_new_session=True)
        os.close(write_end)
        number = b""
        deadline = time.time() + 15
        while time.time() < deadline and not number.endswith(b"\n"):
            if self.xvfb.poll() is not None:
                break
            os.set_blocking(read_end, False)
            try:
                number += os.read(read_end, 16)
            except BlockingIOError:
                time.sleep(0.05)
        os.close(read_end)
        if not number.strip():
            raise Failure("Xvfb did not start (see %s)" % os.path.join(self.work, "xvfb.log"))
        self.display = ":" + number.decode().strip()
        log("X server on display " + self.display)
        self.screen = Screen(self.display)

    def env(self):
        env = dict(os.environ)
        env.update({"DISPLAY": self.display, "QT_QPA_PLATFORM": "xcb", "XDG_CONFIG_HOME": os.path.join(
            self.work, "config"), "XDG_DATA_HOME": os.path.join(self.work, "share"), "XDG_RUNTIME_DIR": self.work})
        env.pop("QT_SCALE_FACTOR", None)
        env.pop("WAYLAND_DISPLAY", None)
        return env

    def start_game(self):
        # The run plays a known course: no hints of a first game in its way.
        settings = os.path.join(self.work, "config", "talveron")
        os.makedirs(settings, exist_ok=True)
        conf = os.path.join(settings, "player.conf")
        if not os.path.exists(conf):
            with open(conf, "w") as f:
                f.write("[player]\nshowHints=false\n")
        self.proc = subprocess.Popen([self.game], cwd=os.path.join(self.work, "data"), env=self.env(),
                                     stdout=open(os.path.join(self.work, "game.log"), "a"), stderr=subprocess.STDOUT,
                                     start_new_session=True)

    def stop(self):
        for p in (self.proc, self.xvfb):
            if p and p.poll() is None:
                p.kill()
                try:
                    p.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    pass

    def prepare(self):
        data = os.path.join(self.work, "data")
        os.makedirs(data)
        # The game below is scripted on the 1100 start the suite's fixtures
        # keep, whatever the committed scenario's balance becomes.
        shutil.copy(os.path.join(ROOT, "data", "talveron.amf"), data)
        shutil.copy(os.path.join(ROOT, "tests", "fixtures", "1100.SCN"), data)
        maker = os.path.join(self.build_dir, "talveron_x_scenario")
        out = subprocess.run([maker, os.path.join(data, "1100.SCN"), os.path.join(data, "attack.SCN")],
                             capture_output=True, text=True, timeout=60)
        if out.returncode != 0:
            raise Failure("the scenario was not written: " + out.stderr.strip())
        for line in out.stdout.splitlines():
            parts = line.split()
            if parts and parts[0] == "area":
                self.boxes[parts[1]] = (int(parts[2]), int(parts[3]))
        os.makedirs(self.shots, exist_ok=True)
        for old in os.listdir(self.shots):
            if old.endswith(".png"):
                os.remove(os.path.join(self.shots, old))

    # -- X --

    def xdo(self, *args):
        result = subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env(), capture_output=True, text=True,
                                timeout=20)
        return result.stdout

    def windows(self):
        """The visible top-level windows: name -> (x, y, width, height)."""
        found = {}
        for wid in self.xdo("search", "--onlyvisible", "--name", ".").split():
            name = self.xdo("getwindowname", wid).strip()
            # Without a window manager the geometry is the window's own place on the screen.
            geometry = self.xdo("getwindowgeometry", "--shell", wid)
            values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
            try:
                found[name] = tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
                self.wids[name] = wid
            except (KeyError, ValueError):
                continue
        return found

    def click(self, x, y):
        self.xdo("mousemove", "--sync", x, y)
        time.sleep(0.05)
        self.xdo("click", "1")

    def key(self, *keys):
        self.xdo("key", "--delay", "60", *keys)

    def type(self, text):
        self.xdo("type", "--delay", "40", text)

    def focus(self, title):
        """Gives the window the keyboard, as a window manager would on a click."""
        geometry = self.wait_window(title)
        self.xdo("windowfocus", "--sync", self.wids[title])
        time.sleep(0.1)
        return geometry

    def keys_to(self, title, *keys):
        self.focus(title)
        self.key(*keys)

    def file_name(self, title, name):
        """Types a file name into the file dialog and presses Return."""
        x, y, w, h = self.focus(title)
        self.click(x + 200, y + h - 54)  # the "File name" field
        self.type(name)
        self.key("Return")
        self.wait_gone(title)

    # -- looking --

    def shot(self, name):
        self.screen.grab()
        self.shot_count += 1
        path = os.path.join(self.shots, "%02d-%s.png" % (self.shot_count, name))
        self.screen.save_png(path)
        return path

    def describe(self):
        lines = ["visible windows:"]
        try:
            for name, geometry in sorted(self.windows().items()):
                lines.append("  %r at %s" % (name, geometry))
        except Exception as e:  # the server may be gone
            lines.append("  (cannot list: %s)" % e)
        if self.proc:
            lines.append("game process: " + ("running" if self.proc.poll() is None else "exited %s" % self.proc.poll()))
        return "\n".join(lines)

    def fail(self, what):
        try:
            path = self.shot("failed")
        except Exception as e:  # the server may be gone
            path = "(none: %s)" % e
        raise Failure("%s\n%s\nscreenshot: %s" % (what, self.describe(), path))

    def wait(self, what, test, timeout, grab=True):
        deadline = time.time() + timeout
        while True:
            if grab:
                self.screen.grab()
            result = test()
            if result:
                return result
            if self.proc and self.proc.poll() is not None and not what.startswith("the program"):
                self.fail("the game ended (exit %s) while waiting for %s" % (self.proc.poll(), what))
            if time.time() > deadline:
                self.fail("no %s after %d s" % (what, timeout))
            time.sleep(0.2)

    def wait_window(self, title, timeout=20):
        return self.wait("window %r" % title, lambda: self.windows().get(title), timeout, grab=False)

    def wait_gone(self, title, timeout=20):
        self.wait("closing of %r" % title, lambda: title not in self.windows(), timeout, grab=False)

    # -- the game window's places --

    def origin(self):
        main = self.windows().get("Talveron")
        if not main:
            self.fail("no game window")
        x, y, w, h = main
        self.map_x, self.map_y = x, y + h - MAP_HEIGHT
        self.title_y = y + h - MAP_HEIGHT - 30  # the middle of the title bar

    def at_map(self, x, y):
        return self.map_x + x, self.map_y + y

    def menu_box(self, box, columns):
        """The middle of a command menu box (the menus lie at (0,2) of the map)."""
        row, column = (box // 2, box % 2) if columns == 2 else (box, 0)
        if columns == 2:
            return self.at_map(2 + 44 * column + 20, 4 + 24 * row + 10)
        return self.at_map(44, 4 + 24 * row + 10)

    def menu_columns(self):
        """1 or 2 when a command menu is up, else 0."""
        left = self.screen.pixel(*self.at_map(10, 6))  # above the label
        between = self.screen.pixel(*self.at_map(44, 6))
        if not near(left, NEUTRAL, 40) and not near(left, (240, 144, 48), 40):
            return 0
        # The green and white bands between the first two rows, which the
        # phase panels drawn in the same corner do not have.
        if not near(self.screen.pixel(*self.at_map(10, 25)), GREEN) or \
                not near(self.screen.pixel(*self.at_map(10, 27)), (255, 255, 255)):
            return 0
        return 1 if near(between, NEUTRAL, 40) or near(between, (240, 144, 48), 40) else 2

    def turn_colour(self):
        return self.screen.pixel(self.map_x + 10, self.title_y)

    def title_name(self):
        """The empire's name in the middle of the title bar."""
        return self.screen.region(self.map_x + 95, self.title_y - 10, 235, 20)

    def france_turn(self):
        return self.france_name is not None and self.title_name() == self.france_name and self.menu_columns()

    def area_box(self, name):
        bx, by = self.boxes[name]
        return self.at_map(bx + 5, by + 7)

    # The requesters lie in the bottom strip of an area window: the base window
    # at (2,110) of the map, the target window in its 2-pixel frame at (0,233)
    # or at the top right (ClientWidth - 146, 2).
    def requester_places(self):
        x, y, w, h = self.windows()["Talveron"]
        return {"base": self.at_map(2, 110), "target-low": self.at_map(2, 235),
                "target-high": self.at_map(w - 146 + 2, 4)}

    def requester_at(self, place):
        """The amounts a gold requester offers there (a list of 0..3), or None."""
        left, top = self.requester_places()[place]
        if not near(self.screen.pixel(left + 84, top + 110), RED):
            return None
        offered = []
        for k in range(4):
            colour = self.screen.pixel(left + 20 * k + 3, top + 110)
            if near(colour, GOLD) or near(colour, GREEN):
                offered.append(k)
            elif not near(colour, LTBLUE):
                return None
        return offered

    def answer_requester(self, place, amount):
        left, top = self.requester_places()[place]
        if amount == "cancel":
            self.click(left + 110, top + 110)
        else:
            self.click(left + 20 * amount + 10, top + 110)

    def message_strip(self, place):
        left, top = self.requester_places()[place]
        return self.screen.pixel(left + 3, top + 110)

    # ---- the play ----

    def new_game(self):
        self.start_game()
        x, y, w, h = self.wait_window("Startup Options")
        self.shot("startup-options")
        if set(self.windows()) != {"Talveron", "Startup Options"}:
            self.fail("the start shows other windows than the game window and \"Startup Options\"")
        self.click(x + w - 52, y + 21)  # OK, "New Game" being chosen
        self.wait_window("Open")
        self.wait_gone("Startup Options")
        self.file_name("Open", "attack.SCN")
        self.wait_window("Players")
        self.shot("players")
        self.keys_to("Players", "Return")
        self.wait_window("Game Options")
        self.shot("game-options")
        self.keys_to("Game Options", "Return")
        self.wait_gone("Game Options")
        self.origin()

    def wait_person_turn(self, timeout=60):
        self.wait("France's turn", lambda: near(self.turn_colour(), FRANCE_MAIN) and self.menu_columns(), timeout)
        time.sleep(0.3)
        self.screen.grab()
        self.france_name = self.title_name()

    def maintenance(self):
        self.wait_person_turn()
        if self.menu_columns() != 1:
            self.fail("France's turn began without the maintenance menu")
        self.shot("maintenance")
        self.click(*self.area_box("Burgundy"))
        offered = self.wait("maintenance requester for Burgundy", lambda: self.requester_at("base"), 10)
        if offered not in ([0, 1], [0, 1, 2]):  # one or two armies to pay for
            self.fail("the maintenance requester offers %s, not 0 and 1 or 0 to 2" % offered)
        self.answer_requester("base", max(offered))
        self.wait("\"Army retained\" (green)", lambda: near(self.message_strip("base"), GREEN), 10)
        self.shot("army-retained")
        self.click(*self.menu_box(2, 1))  # End
        self.wait("main command menu", lambda: self.menu_columns() == 2, 10)

    def taxation(self):
        before = self.screen.region(*self.menu_box(0, 2), 12, 8)
        self.click(*self.menu_box(0, 2))  # Tax
        self.wait("taxation menu", lambda: self.menu_columns() == 1, 10)
        self.shot("taxation")
        self.click(*self.menu_box(1, 1))  # Tax All
        time.sleep(1.5)
        self.click(*self.menu_box(2, 1))  # End Tax
        self.wait("main command menu after taxation", lambda: self.menu_columns() == 2, 15)
        time.sleep(0.3)
        self.screen.grab()
        if self.screen.region(*self.menu_box(0, 2), 12, 8) == before:
            self.fail("the first box still reads as before taxing (it should say End)")
        self.shot("taxed")

    def endeavour(self):
        self.click(*self.menu_box(4, 2))  # Fort
        time.sleep(0.5)
        self.click(*self.area_box("Paris"))
        offered = self.wait("gold requester of the fort in Paris", lambda: self.requester_at("base"), 10)
        if 0 not in offered:
            self.fail("the fort's requester offers no 0: %s" % offered)
        self.shot("fort-requester")
        self.answer_requester("base", 0)
        self.wait("the fort's result", lambda: self.requester_at("base") is None, 10)
        time.sleep(1)
        self.shot("fort-built")

    def end_turn(self):
        self.click(*self.menu_box(0, 2))  # End
        self.wait_window("End Turn")
        self.shot("end-turn")
        self.keys_to("End Turn", "alt+y")
        self.wait_gone("End Turn")

    def defence(self):
        # A card's notice may cover the title bar's colour box, not the name.
        self.wait("the Empire's turn", lambda: self.title_name() != self.france_name, 30)
        self.shot("empire-turn")

        def attacked():
            if self.vote_no():  # a parley the Empire called first
                return None
            if self.save_dialog() or "End of Round" in self.windows():
                self.fail("the round ended without an attack on France: this scenario should make it "
                          "certain (tests/x/attack_scenario.cpp)")
            for place in ("target-low", "target-high"):
                offered = self.requester_at(place)
                if offered is not None:
                    return place, offered
            return None

        place, offered = self.wait("defence requester (\"0 1 2 3 Cancel\" in the target window)", attacked, 90)
        if offered != [0, 1, 2, 3]:
            self.fail("the defence requester offers %s, not 0 1 2 3" % offered)
        self.shot("defence-requester")
        log("defence requester in the %s window; answering 3" % place)
        self.answer_requester(place, 3)
        self.wait("the defence to be taken", lambda: self.requester_at(place) is None, 10)
        self.shot("defended")

    def defend_any(self):
        """Answers a defence requester that is up with the most gold it offers; true when there was one."""
        for place in ("target-low", "target-high"):
            offered = self.requester_at(place)
            if offered:
                self.answer_requester(place, max(offered))
                self.wait("the defence to be taken", lambda: self.requester_at(place) is None, 10)
                return True
        return False

    def vote_no(self):
        """Votes No in a parley the computer called, and closes it with Ok once it is over; true when one was up."""
        parley = self.windows().get("Parley")
        if not parley:
            return False
        x, y, w, h = parley
        self.click(x + 215, y + 276)  # "No", which reads "Ok" when the vote is over
        time.sleep(0.7)
        self.parleys += 1
        return True

    def save_dialog(self):
        return next((t for t in self.windows() if t not in ("Talveron", "Final Ranking") and "Save" in t), None)

    def end_first_round(self):
        # The Empire may attack again; then, with no save name yet, the save
        # dialog comes first.
        attacks = 0

        def saving():
            nonlocal attacks
            if self.defend_any():
                attacks += 1
                return None
            if self.vote_no():
                return None
            return self.save_dialog()

        title = self.wait("save dialog at the end of the round", saving, 120)
        log("%d more attacks defended in round 1" % attacks)
        self.shot("save-dialog")
        self.file_name(title, "x.TL")
        self.wait_window("End of Round", 30)
        self.shot("continue-game")
        self.keys_to("End of Round", "alt+n")
        self.wait("the program to end after \"Continue game?\" No", lambda: self.proc.poll() is not None, 20,
                  grab=False)
        saved = os.path.join(self.work, "data", "x.TL")
        if not os.path.isfile(saved):
            self.fail("no saved game x.TL after the round")
        log("round 1 saved to x.TL; the program ended")

    def resume(self):
        self.start_game()
        self.keys_to("Startup Options", "alt+r")
        time.sleep(0.3)
        self.shot("resume-chosen")
        self.keys_to("Startup Options", "Return")
        self.wait_window("Open")
        self.file_name("Open", "x.TL")
        self.keys_to("Players", "Return")
        self.keys_to("Game Options", "alt+f")  # Free Running: no "Continue game?" at each round's end
        time.sleep(0.3)
        self.shot("free-running")
        self.keys_to("Game Options", "Return")
        self.wait_gone("Game Options")
        self.origin()

    def play_to_the_end(self, timeout=300):
        """Plays France's turns (maintenance, End) and answers every question until the game is over."""
        deadline = time.time() + timeout
        turns = attacks = 0
        self.parleys = 0
        self.summaries = 0
        unknown = {}  # windows the run does not answer -> when they were first seen
        while time.time() < deadline:
            if self.proc.poll() is not None:
                self.fail("the game ended before the end of the game")
            windows = self.windows()
            if "Final Ranking" in windows:
                log("game over; on the way %d clicks on France's first box, %d attacks, %d parleys, %d summaries" %
                    (turns, attacks, self.parleys, self.summaries))
                return
            if "Game Over" in windows:
                self.shot("extend-another-round")
                self.keys_to("Game Over", "alt+n")
                self.wait_gone("Game Over")
                continue
            if "End Turn" in windows:
                self.keys_to("End Turn", "alt+y")
                self.wait_gone("End Turn")
                continue
            # An area France cannot tax (or an army it cannot pay) asks before
            # the step ends: yes, end it.
            asked = next((q for q in ("Taxation", "Army Maintainance") if q in windows), None)
            if asked:
                self.keys_to(asked, "alt+y")
                self.wait_gone(asked)
                continue
            if self.vote_no():
                continue
            if "Since Your Last Turn" in windows:
                # What happened to France while it waited: read, then closed with Escape.
                if not self.summaries:
                    self.shot("since-last-turn")
                self.summaries += 1
                self.keys_to("Since Your Last Turn", "Escape")
                self.wait_gone("Since Your Last Turn")
                continue
            saving = self.save_dialog()
            if saving:  # a resumed game has no save name until it is asked for one
                self.shot("save-resumed")
                self.file_name(saving, "resumed.TL")
                continue
            others = tuple(sorted(t for t in windows if t not in ("Talveron", "Empires Status Display")))
            if others:
                # The computer's own dialogs (a card it plays) close by themselves.
                since = unknown.setdefault(others, time.time())
                if others == ("Discard",) and time.time() - since > 8:
                    # France's fourth card (the computer's choice closes by
                    # itself): the card before Ok in the keyboard's order, Ok.
                    self.shot("discard")
                    self.keys_to("Discard", "shift+Tab", "space", "Return")
                    time.sleep(1)
                    continue
                if time.time() - since > 20:
                    self.fail("a question the run does not know, open for 20 s: %s" % list(others))
                time.sleep(0.3)
                continue
            unknown.clear()
            self.screen.grab()
            if self.defend_any():
                attacks += 1
                continue
            if self.france_turn():
                columns = self.menu_columns()
                if columns == 1:  # maintenance or taxation: "All" or "Tax All", then "End" or "End Tax"
                    self.click(*self.menu_box(1, 1))
                    time.sleep(1.5)
                    self.click(*self.menu_box(2, 1))
                    time.sleep(1)
                    continue
                if columns == 2:  # "Tax" opens taxation; once taxed, "End" asks about the operations left
                    turns += 1
                    self.click(*self.menu_box(0, 2))
                    time.sleep(1)
                    continue
            time.sleep(0.3)
        self.fail("the game was not over after %d s" % timeout)

    def game_over_and_quit(self):
        self.wait_window("Final Ranking", 10)
        self.shot("final-ranking")
        x, y, w, h = self.windows()["Talveron"]
        self.click(x + 27, y + 8)  # the Game menu
        time.sleep(0.5)
        self.shot("game-menu")
        self.key("Up", "Return")  # Quit Game, its last entry
        try:
            self.wait("the program to end after Quit", lambda: self.proc.poll() is not None, 15, grab=False)
        except Failure as e:
            raise Failure("Quit after the end of the game did not end the program\n" + str(e))
        if self.proc.returncode != 0:
            self.fail("the program exited with %d" % self.proc.returncode)

    def play(self):
        self.prepare()
        self.start_server()
        log("new game")
        self.new_game()
        log("maintenance")
        self.maintenance()
        log("taxation")
        self.taxation()
        log("an endeavour: a fort in Paris")
        self.endeavour()
        self.end_turn()
        log("the Empire's turn")
        self.defence()
        log("end of round 1")
        self.end_first_round()
        log("resume game")
        self.resume()
        self.play_to_the_end()
        log("quit")
        self.game_over_and_quit()


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print("test-x: %s is missing (make test-x installs it)" % tool)
            return 1
    run = Run(sys.argv[1])
    signal.signal(signal.SIGTERM, lambda *_: (run.stop(), sys.exit(1)))
    started = time.time()
    try:
        run.play()
    except Failure as e:
        print("test-x: FAILED: %s" % e, flush=True)
        log_path = os.path.join(run.work, "game.log")
        if os.path.isfile(log_path):
            print("game output:\n" + open(log_path).read()[-3000:])
        run.stop()
        return 1
    finally:
        run.stop()
    log("screenshots in " + run.shots)
    print("test-x: 1 passed, 0 failed (%d s)" % (time.time() - started))
    shutil.rmtree(run.work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
