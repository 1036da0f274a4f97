#!/usr/bin/env python3
"""Measures the game against the floor (build/quorvex_floor) on the same driver and size.

Runs the two programs interleaved, round after round, and prints the median
of each figure as game, floor and their ratio:
  - exec to first present: from just before the program is started to the
    moment its first frame is shown (both write it to standard error when
    QUORVEX_PRESENT_STAMP is set), with the dummy video driver and, when Xvfb
    is there, with x11;
  - peak RSS and CPU per frame, under Xvfb with the software renderer, at
    540x960 and 1080x1920, for each row of STEADY_ROWS: the home screen and
    the unfinished-game pop-up over a busy board once nothing on them moves
    (the game, as shipped, draws nothing then; the floor draws its first frame
    and then only takes events), the same two with every frame drawn (the
    game with --redraw always; the floor's plain loop and its tiles under a
    veil and a panel), and a busy stored board in play, its stack creeping
    (both draw every frame) against the floor's tiles frame. CPU per frame is
    the CPU time of all the program's threads over a window of steady
    running, divided by the 60 Hz frames that window spans, so a program that
    skips frames it need not draw is counted fairly;
  - heap allocations per drawn frame, ours (operator new) and SDL's
    (SDL_malloc), with the dummy driver: the game through
    build/quorvex_allocations (the home screen and the pop-up with every
    frame drawn, the board creeping after a shot), the floor counting its
    own; these repeat from run to run, so one run each;
  - slow frames, under Xvfb (with xdotool) at 1080x1920 with every frame
    drawn: a scripted session of the game (Play, a shot, pause, continue,
    pause, home, pressed into its window) against the floor's busiest
    drawing for as long, each frame's work timed from outside by the frame
    timer (build/libquorvex_frametimer.so, preloaded); the count of frames
    over 16.7 ms of work (a frame dropped at 60 Hz) and the worst frame;
    and the game alone through every other transition, the sessions of
    bench/sessions played paced in the window by its own runner (--paced:
    the home screen, the skin store with a skin bought and put on, the
    settings, the level select, a game paused and left; the milestone, the
    continue offer, game over with its picture, the store from there), with
    each session's peak RSS;
  - install size: the stripped executable and the resources it loads;
  - the browser build's frame time at 1080x1920 in headless Chromium, from
    the page's own timing (bench/web/frames.mjs: each drawn frame's work,
    drawing and showing included), in play with the stack creeping and
    through the pause panel's entrance, mean and worst, beside the desktop's
    CPU per frame in play and on the pop-up with every frame drawn (--no-web
    leaves it out).

Run through scripts/compare, which installs and builds what this needs.
"""

import argparse
import glob
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

FRAME_RATE = 60
SIZES = ["540x960", "1080x1920"]
FIRST_PRESENT_SIZE = "540x960"
# A start-up takes a tenth of a second and varies the most from run to run
# (the floor's by half under the dummy driver): several of each a round.
FIRST_PRESENTS_PER_ROUND = 5
SETTLE_S = 0.1
# A busy board: five rows of bricks of mixed values, none next to an equal
# one; a sixth row would meet the game-over line as soon as the stack creeps.
BOARD_ROWS = 5
BUSY_BOARD = [
    "--pref", "COURSE=i:1",
    "--pref", f"BRICKCOUNT=i:{5 * BOARD_ROWS}",
] + [arg for column in range(5) for arg in
     ("--pref", f"{column}=s:" + ":".join(str(2 << (column + row)) for row in range(BOARD_ROWS)))]
# The shot that sets the stack creeping: when the board waits for it, down in the middle column.
SHOT_AT_S = 2.8
SHOT_HEIGHT = 0.85


# The slow-frames session: what is pressed and when, in seconds after the
# start, at fractions of the window from its top left (where the 9:16 layout
# puts them). The loading bar ends at 2 s and the home screen opens then; the
# frames are counted from there to the end.
SESSION_SIZE = "1080x1920"
SESSION_PRESSES = [
    (4.0, 0.5, 0.652, "Play"),
    (5.5, 0.5, SHOT_HEIGHT, "a shot"),
    (7.0, 0.092, 0.05, "pause"),
    (8.5, 0.5, 0.442, "continue"),
    (10.0, 0.092, 0.05, "pause"),
    (11.5, 0.5, 0.641, "home"),
]
SESSION_S = 13.5
SESSION_COUNTED_FROM_S = 1.9
FRAME_BUDGET_MS = 1000 / FRAME_RATE
# Every other transition, played paced in the window by the game's own
# runner (bench/sessions/NAME.txt, --paced: one fixed step a frame at 60 Hz),
# with the stored data each starts from. Counted from the loading bar's end.
PACED_SESSIONS = [
    ("panels", ["--pref", "userID=i:1", "--pref", "COURSE=i:1", "--pref", "MONEY=i:5000"]),
    ("endings", ["--start", "0", "--pref", "userID=i:1", "--pref", "COURSE=i:1", "--pref", "BRICKCOUNT=i:7",
                 "--pref", "0=s:2:4:2:4:2:4", "--pref", "2=s:1024"]),
]


class Programs:
    """The command lines of the game and the floor for each scene measured."""

    def __init__(self, build):
        self.build = build
        self.game = os.path.join(build, "quorvex")
        self.floor = os.path.join(build, "quorvex_floor")
        self.allocations = os.path.join(build, "quorvex_allocations")
        self.frame_timer = os.path.join(build, "libquorvex_frametimer.so")
        self.font = os.path.join(build, "resources", "Fonts", "Comfortaa-Bold.ttf")

    def game_command(self, scene, size, frames, data_dir, extra=()):
        command = [self.game, "--size", size, "--frames", str(frames), "--seed", "1", "--data-dir", data_dir]
        if scene == "play":
            command += ["--start", "0"] + BUSY_BOARD
        elif scene == "panel":
            command += BUSY_BOARD  # a stored board opens the unfinished-game pop-up after loading
        return command + list(extra)

    def floor_command(self, drawing, size, frames, extra=()):
        return [self.floor, "--size", size, "--frames", str(frames), "--draw", drawing, "--rows", str(BOARD_ROWS),
                "--font", self.font] + list(extra)


# What is measured steadily: (label, the game's scene, its extra flags, the floor's drawing, its extra flags).
STILL = ["--still"]
EVERY_FRAME = ["--redraw", "always"]
STEADY_ROWS = [
    ("home idle, nothing moves", "home", [], "clear", STILL),
    ("home, every frame drawn", "home", EVERY_FRAME, "clear", []),
    ("play, busy board creeping", "play", [], "tiles", []),
    ("pop-up over a board, nothing moves", "panel", [], "panel", STILL),
    ("pop-up over a board, every frame drawn", "panel", EVERY_FRAME, "panel", []),
]
# Allocations per drawn frame: (label, the game's scene, the counting program's flags, the floor's drawing).
ALLOCATION_ROWS = [
    ("home, every frame drawn", "home", EVERY_FRAME, "clear"),
    ("play, busy board creeping", "play", ["--shot"], "tiles"),
    ("pop-up over a board, every frame drawn", "panel", EVERY_FRAME, "panel"),
]


def base_environment(driver, display=None):
    env = dict(os.environ)
    env.update(SDL_VIDEODRIVER=driver, SDL_AUDIODRIVER="dummy", SDL_FRAMEBUFFER_ACCELERATION="0",
               QUORVEX_PRESENT_STAMP="1")
    if display:
        env["DISPLAY"] = display
    return env


def allocations_per_frame(command, env):
    """Runs a counting program to its end; returns (ours, SDL's) allocations per frame."""
    output = subprocess.run(command, env=env, check=True, capture_output=True, text=True).stdout
    for line in output.splitlines():
        if line.startswith("allocations per "):
            words = line.split()
            return float(words[words.index("ours") + 1]), float(words[words.index("SDL") + 1])
    raise RuntimeError("no allocation counts from " + " ".join(command))


def cpu_ns(pid):
    """CPU time of all the threads of a running process, in nanoseconds."""
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that ended between the listing and the read
    return total


def reap(process):
    """Waits for a child and returns its resource use."""
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    return usage


def first_present_ms(command, env):
    # Each start-up on a machine at rest, as a player's launch is: a program
    # started the moment another ended waits on the X server's clearing up.
    time.sleep(SETTLE_S)
    started = time.monotonic_ns()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    stamp = None
    for line in process.stderr:
        if line.startswith("first present ") and stamp is None:
            stamp = int(line.split()[2])
    reap(process)
    if stamp is None:
        raise RuntimeError("no first present reported by " + " ".join(command))
    return (stamp - started) / 1e6


def press(env, size, fx, fy):
    """Presses and releases at fractions of the game's window through the X server."""
    width, height = (int(n) for n in size.split("x"))
    x, y = str(int(width * fx)), str(int(height * fy))
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Quorvex$", "mousemove", "--window", "%1", x, y,
                    "mousedown", "1", "sleep", "0.1", "mouseup", "1"],
                   env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)


def shoot(env, size):
    """Presses and releases low in the middle of the game's window."""
    press(env, size, 0.5, SHOT_HEIGHT)


def frame_work(command, env, timer, counted_from_s=0.0, presses=()):
    """Runs a program to its end with the frame timer preloaded, pressing into
    its window at the given times; returns (the work of each frame shown from
    counted_from_s on, in ms, peak RSS in MiB)."""
    with tempfile.TemporaryDirectory() as tmp:
        times = os.path.join(tmp, "frames")
        timed = dict(env, LD_PRELOAD=timer, QUORVEX_FRAME_TIMES=times)
        started = time.monotonic()
        process = subprocess.Popen(command, env=timed, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for at_s, fx, fy, _ in presses:
            time.sleep(max(0.0, started + at_s - time.monotonic()))
            press(env, SESSION_SIZE, fx, fy)
        usage = reap(process)
        if process.returncode != 0:
            raise RuntimeError("failed: " + " ".join(command))
        with open(times) as f:
            frames = [tuple(float(v) for v in line.split()) for line in f if line.strip()]
    return [work for shown_ms, work in frames if shown_ms >= counted_from_s * 1000], usage.ru_maxrss / 1024


def paced_session(programs, name, stored, env):
    """Plays a bench session paced in the window; returns frame_work's figures
    from the home screen's entrance on."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with tempfile.TemporaryDirectory() as data_dir:
        command = [programs.game, "--paced", "--script", os.path.join(root, "bench", "sessions", name + ".txt"),
                   "--size", SESSION_SIZE, "--seed", "1", "--data-dir", data_dir] + EVERY_FRAME + stored
        return frame_work(command, env, programs.frame_timer, SESSION_COUNTED_FROM_S)


def steady_run(command, env, warm_s, window_s, before=None):
    """Starts a program, waits warm_s, measures CPU over window_s, ends it.

    before, when given, is (seconds after the start, what to do then), done
    during the warm-up. Returns (CPU ms per 60 Hz frame, peak RSS in MiB)."""
    started = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if before:
        time.sleep(max(0.0, started + before[0] - time.monotonic()))
        before[1]()
    time.sleep(max(0.0, started + warm_s - time.monotonic()))
    if process.poll() is not None:
        raise RuntimeError("ended before it was measured: " + " ".join(command))
    wall0, cpu0 = time.monotonic(), cpu_ns(process.pid)
    time.sleep(window_s)
    wall1, cpu1 = time.monotonic(), cpu_ns(process.pid)
    process.send_signal(signal.SIGTERM)  # SDL turns it into a quit event
    try:
        usage = reap_within(process, 10)
    except TimeoutError:
        process.kill()
        usage = reap(process)
    frames = (wall1 - wall0) * FRAME_RATE
    return (cpu1 - cpu0) / 1e6 / frames, usage.ru_maxrss / 1024


def reap_within(process, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pid, status, usage = os.wait4(process.pid, os.WNOHANG)
        if pid != 0:
            process.returncode = os.waitstatus_to_exitcode(status)
            return usage
        time.sleep(0.02)
    raise TimeoutError


class Xvfb:
    """A virtual X server for the whole run, so its start-up is in no figure."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1200x2000x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        if not number:
            self.process.kill()
            self.process.wait()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number

    def close(self):
        self.process.terminate()
        self.process.wait()


def install_size(paths):
    """Bytes of the stripped executable plus the files under the other paths."""
    executable, *folders = paths
    with tempfile.TemporaryDirectory() as tmp:
        stripped = os.path.join(tmp, "stripped")
        subprocess.run(["strip", "-o", stripped, executable], check=True)
        total = os.path.getsize(stripped)
    for folder in folders:
        for root, _, files in os.walk(folder):
            total += sum(os.path.getsize(os.path.join(root, name)) for name in files)
    return total


WEB_SIZE = "1080x1920"
# (row, what the page reports, the desktop row beside it)
WEB_ROWS = [
    ("frame time, play, stack creeping after 9 shots", "play", "CPU per frame, play, busy board creeping"),
    ("frame time, the pause panel's entrance", "entrance", "CPU per frame, pop-up over a board, every frame drawn"),
]


def web_frames(root):
    """One run of the page in Chromium: what bench/web/frames.mjs prints."""
    out = subprocess.run(["node", os.path.join(root, "bench", "web", "frames.mjs"), WEB_SIZE], check=True,
                         capture_output=True, text=True, timeout=300).stdout
    return json.loads(out.strip().splitlines()[-1])


class Figures:
    """Collects the samples of each figure, for game and floor, in the order first seen."""

    def __init__(self, first="game", second="floor"):
        self.rows = {}
        self.first, self.second = first, second

    def add(self, name, unit, who, value):
        row = self.rows.setdefault(name, {"unit": unit, self.first: [], self.second: []})
        row[who].append(value)

    def median(self, name, who):
        return statistics.median(self.rows[name][who])

    def print(self, out):
        width = max(len(name) for name in self.rows)
        out.write(f"{'figure':<{width}}  {self.first:>12}  {self.second:>12}  {'ratio':>7}\n")
        for name, row in self.rows.items():
            unit = row["unit"]
            game = statistics.median(row[self.first])
            if not row[self.second]:  # a figure of the game alone
                out.write(f"{name:<{width}}  {format_value(game, unit):>12}  {'-':>12}  {'-':>7}\n")
                continue
            floor = statistics.median(row[self.second])
            ratio = f"{game / floor:.2f}x" if floor > 0 else "-"
            out.write(f"{name:<{width}}  {format_value(game, unit):>12}  {format_value(floor, unit):>12}  {ratio:>7}\n")


def format_value(value, unit):
    if unit == "bytes":
        return f"{value / 2**20:.2f} MiB"
    return f"{value:.2f} {unit}".rstrip()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="the release build folder (default: build)")
    parser.add_argument("--quick", action="store_true", help="fewer runs and shorter windows")
    parser.add_argument("--no-web", action="store_true", help="without the browser build's rows")
    args = parser.parse_args()

    runs = 3 if args.quick else 5
    window_s = 1.0 if args.quick else 1.5
    # The game's loading bar fills for 2 s; its panels have opened by 3.5 s.
    game_warm_s, floor_warm_s = 3.5, 1.0
    programs = Programs(args.build)
    x11 = None
    if shutil.which("Xvfb"):
        x11 = Xvfb()
    try:
        figures = Figures()
        drivers = [("dummy", base_environment("dummy"))]
        if x11:
            drivers.append(("x11", base_environment("x11", x11.display)))
        steady_env = drivers[-1][1]
        steady_driver = drivers[-1][0]
        # A shot needs an X server to press in; without one the board waits for its first shot.
        creeping = x11 is not None and shutil.which("xdotool") is not None
        steady_frames = int((game_warm_s + window_s + 5) * FRAME_RATE)
        for round_number in range(runs):
            # Alternate who goes first, so neither always runs on a warmer machine.
            order = ["game", "floor"] if round_number % 2 == 0 else ["floor", "game"]
            for driver, env in drivers:
                for _ in range(FIRST_PRESENTS_PER_ROUND):
                    for who in order:
                        with tempfile.TemporaryDirectory() as data_dir:
                            command = (programs.game_command("home", FIRST_PRESENT_SIZE, 1, data_dir)
                                       if who == "game" else programs.floor_command("clear", FIRST_PRESENT_SIZE, 1))
                            figures.add(f"exec to first present, {driver}, {FIRST_PRESENT_SIZE}", "ms", who,
                                        first_present_ms(command, env))
            for size in SIZES:
                for label, scene, game_extra, drawing, floor_extra in STEADY_ROWS:
                    if scene == "play" and not creeping:
                        label = label.replace("creeping", "waiting")
                    for who in order:
                        with tempfile.TemporaryDirectory() as data_dir:
                            if who == "game":
                                command = programs.game_command(scene, size, steady_frames, data_dir, game_extra)
                                shot = (SHOT_AT_S, lambda: shoot(steady_env, size)) if creeping and scene == "play" \
                                    else None
                                cpu, rss = steady_run(command, steady_env, game_warm_s, window_s, shot)
                            else:
                                command = programs.floor_command(drawing, size, steady_frames, floor_extra)
                                cpu, rss = steady_run(command, steady_env, floor_warm_s, window_s)
                        figures.add(f"CPU per frame, {label}, {size}", "ms", who, cpu)
                        figures.add(f"peak RSS, {label}, {size}", "MiB", who, rss)
            if creeping:
                # Both programs run the session's length at 60 Hz; the game's
                # frames are counted from its home screen's entrance.
                frames = int((SESSION_S + 1) * FRAME_RATE)
                for who in order:
                    with tempfile.TemporaryDirectory() as data_dir:
                        if who == "game":
                            command = programs.game_command("home", SESSION_SIZE, frames, data_dir, EVERY_FRAME + [
                                "--pref", "userID=i:1", "--pref", "COURSE=i:1"])
                            work, _ = frame_work(command, steady_env, programs.frame_timer, SESSION_COUNTED_FROM_S,
                                              SESSION_PRESSES)
                        else:
                            command = programs.floor_command("panel", SESSION_SIZE, frames)
                            work, _ = frame_work(command, steady_env, programs.frame_timer)
                    name = "scripted session, every frame drawn, " + SESSION_SIZE
                    figures.add(f"frames over {FRAME_BUDGET_MS:.1f} ms of work, {name}", "", who,
                                sum(ms > FRAME_BUDGET_MS for ms in work))
                    figures.add(f"worst frame's work, {name}", "ms", who, max(work))
                for session, stored in PACED_SESSIONS:
                    work, rss = paced_session(programs, session, stored, steady_env)
                    name = f"{session} session (bench/sessions), paced, every frame drawn, {SESSION_SIZE}"
                    figures.add(f"frames over {FRAME_BUDGET_MS:.1f} ms of work, {name}", "", "game",
                                sum(ms > FRAME_BUDGET_MS for ms in work))
                    figures.add(f"worst frame's work, {name}", "ms", "game", max(work))
                    figures.add(f"peak RSS, {name}", "MiB", "game", rss)
            print(f"round {round_number + 1} of {runs} done", file=sys.stderr)
        dummy = drivers[0][1]
        for label, scene, counting_flags, drawing in ALLOCATION_ROWS:
            with tempfile.TemporaryDirectory() as data_dir:
                game_command = programs.game_command(scene, FIRST_PRESENT_SIZE, 0, data_dir)
                # The counting program takes the game's flags but its own frame counts.
                frames_at = game_command.index("--frames")
                del game_command[frames_at:frames_at + 2]
                game = allocations_per_frame([programs.allocations, "--warm", "240", "--count", "120"]
                                             + game_command[1:] + counting_flags, dummy)
            floor = allocations_per_frame(programs.floor_command(drawing, FIRST_PRESENT_SIZE, 121) + ["--unpaced"],
                                          dummy)
            for index, whose in enumerate(["ours", "SDL's"]):
                name = f"heap allocations per drawn frame, {whose}, {label}, {FIRST_PRESENT_SIZE}"
                figures.add(name, "", "game", game[index])
                figures.add(name, "", "floor", floor[index])
        figures.add("install size (stripped binary + resources)", "bytes", "game",
                    install_size([programs.game, os.path.join(args.build, "resources")]))
        figures.add("install size (stripped binary + resources)", "bytes", "floor", install_size([programs.floor]))
        web = Figures("wasm", "desktop")
        if not args.no_web:
            root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
            for _ in range(runs):
                measured = web_frames(root)
                for label, scene, desktop_row in WEB_ROWS:
                    for kind in ("mean", "worst"):
                        name = f"{label}, {kind}, {WEB_SIZE}"
                        web.add(name, "ms", "wasm", measured[scene][f"{kind}Ms"])
                        if len(web.rows[name]["desktop"]) == 0:
                            web.add(name, "ms", "desktop", figures.median(f"{desktop_row}, {WEB_SIZE}", "game"))
    finally:
        if x11:
            x11.close()

    print(f"medians of {runs} interleaved runs ({runs * FIRST_PRESENTS_PER_ROUND} of each start-up); "
          f"software renderer, SDL_FRAMEBUFFER_ACCELERATION=0; "
          f"CPU and RSS with the {steady_driver} driver{' under Xvfb' if x11 else ''}, "
          f"CPU over {window_s:g} s of steady running, per 60 Hz frame; allocations from one run each")
    figures.print(sys.stdout)
    if web.rows:
        print(f"\nthe browser build in headless Chromium (software renderer), {runs} runs, medians; the page's own "
              f"frame timing (drawn frames), beside the desktop game's CPU per frame")
        web.print(sys.stdout)


if __name__ == "__main__":
    main()
