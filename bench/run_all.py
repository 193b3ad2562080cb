#!/usr/bin/env python3
"""Measures the game in a real window beside a bare window of the same size, in one run.

    bench/run_all.py [--build build/release] [--size 720x1280] [--runs 3] [--display :57] [--out DIR]

Starts its own X server with software GL, then runs, one after the other: the bare window (bare_window), the game from
launch to its first frame, to a lobby that answers a click on Play, into the busiest level and to the background; and
the headless game through all sixty levels, twice, for its memory. Each number is measured --runs times and the median
shown. Run it on cores of its own: taskset -c 12-14 bench/run_all.py. Nothing here is a test: it prints figures and
writes them to DIR/results.json, with a screenshot of the level to look at.
"""

import argparse
import json
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
GAME_TITLE = "Tidegulp"
BARE_TITLE = "Bare window"
BUSIEST_LEVEL = 60  # the most fish of any dark map, with jellyfish, oysters, the mermaid and five boosters

# The save of a player who has finished the first play and stands before the busiest level, with the lobby's trees.
# A dialog's buttons take taps while it still pops in, smaller than at rest: the trees that give the places to click
# are printed once it has come to rest, or a click aimed at the close button lands on the gift beside it.
SAVE_SCRIPT = f"""set /tutorialStep 99
set /curLevel {BUSIEST_LEVEL}
set /markCanShowTutFishBook 2
set /markCanShowTutInventory 2
set /userDailyReward/markCanShowTutDailyReward 2
until scene Lobby
until tappable DailyRewardDialog/Close
wait 1
tree
tap DailyRewardDialog/Close
until gone DailyRewardDialog
wait 1
tree
"""
# The same on a copy, on into the level's panel of offers.
LEVEL_SCRIPT = SAVE_SCRIPT + """tap Play
until scene Game
until tappable PreBooster/Play
wait 1
tree
"""


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build/release", type=Path)
    parser.add_argument("--size", default="720x1280")
    parser.add_argument("--runs", default=3, type=int)
    parser.add_argument("--display", default=":57")
    parser.add_argument("--level-seconds", default=15.0, type=float, help="how long the busiest level is measured")
    parser.add_argument("--background-seconds", default=8.0, type=float)
    parser.add_argument("--skip-campaign", action="store_true", help="leave out the campaign")
    parser.add_argument("--only-campaign", action="store_true", help="only the campaign, headless")
    parser.add_argument("--only-launch", action="store_true",
                        help="only the first frames and the usable lobby, of the bare window and the game")
    parser.add_argument("--only-level", action="store_true",
                        help="only the game up to the busiest level: no bare window, no background, no campaign")
    parser.add_argument("--level-rounds", default=0, type=int,
                        help="into the busiest level and back that many times in one run of the window, for its memory")
    parser.add_argument("--out", default=None, type=Path)
    return parser.parse_args()


# Processes


def software_gl_env(display, log=None):
    env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1", GALLIUM_DRIVER="llvmpipe")
    env.pop("SDL_VIDEODRIVER", None)
    env.pop("TIDEGULP_FRAME_LOG", None)
    if log:
        env["TIDEGULP_FRAME_LOG"] = str(log)
    return env


def start_x_server(display):
    number = display.lstrip(":")
    socket = Path(f"/tmp/.X11-unix/X{number}")
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1600x1400x24", "-nolisten", "tcp", "-noreset"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(lambda: socket.exists(), 10, "the X server")
    return server


def wait_for(condition, seconds, what, step=0.005):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(step)
    raise RuntimeError(f"timed out waiting for {what}")


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS  # utime and stime of all threads


def memory_mib(pid):
    """Resident memory now and at its peak."""
    status = Path(f"/proc/{pid}/status").read_text()
    now = int(re.search(r"VmRSS:\s+(\d+)", status).group(1)) / 1024
    peak = int(re.search(r"VmHWM:\s+(\d+)", status).group(1)) / 1024
    return now, peak


class FrameLog:
    """Lines of presented frames: wall clock, draw calls, clicks answered so far, scene."""

    def __init__(self, path):
        self.path = path

    def frames(self):
        if not self.path.exists():
            return []
        rows = []
        for line in self.path.read_text().splitlines():
            parts = line.split(" ", 3)
            if len(parts) == 4:
                rows.append((float(parts[0]), int(parts[1]), int(parts[2]), parts[3]))
        return rows

    def first(self, condition=lambda row: True):
        return next((row for row in self.frames() if condition(row)), None)


def window_geometry(display, title):
    env = software_gl_env(display)
    out = subprocess.run(["xdotool", "search", "--sync", "--name", f"^{title}$", "getwindowgeometry", "--shell"],
                         env=env, capture_output=True, text=True, timeout=20, check=True).stdout
    values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WINDOW"])


def screenshot(display, path):
    try:
        from PIL import ImageGrab
        ImageGrab.grab(xdisplay=display).save(path)
    except (ImportError, OSError) as error:
        print(f"no screenshot: {error}", file=sys.stderr)


def xdotool(display, *args):
    subprocess.run(["xdotool", *map(str, args)], env=software_gl_env(display), check=True, timeout=10)


def frame_figures(rows, start, end):
    """Rate, the 99th percentile and the share within 20 ms of the gaps between frames shown in [start, end]."""
    times = [row[0] for row in rows if start <= row[0] <= end]
    gaps = [b - a for a, b in zip(times, times[1:])]
    if len(gaps) < 10:
        return None
    ordered = sorted(gaps)
    return {
        "fps": len(gaps) / (times[-1] - times[0]),
        "p99_ms": ordered[min(len(ordered) - 1, int(0.99 * len(ordered)))] * 1000,
        "within_20ms": sum(gap <= 0.020 for gap in gaps) / len(gaps),
        "draws_median": statistics.median(row[1] for row in rows if start <= row[0] <= end),
        "draws_max": max(row[1] for row in rows if start <= row[0] <= end),
    }


def steady_figures(pid, log, seconds):
    """CPU share, memory and frames over the next `seconds`."""
    start, cpu = time.time(), cpu_seconds(pid)
    samples = []
    while time.time() < start + seconds:
        samples.append(memory_mib(pid)[0])
        time.sleep(0.25)
    end = time.time()
    figures = {
        "cpu_percent": (cpu_seconds(pid) - cpu) / (end - start) * 100,
        "rss_mib": statistics.median(samples),
        "rss_peak_mib": memory_mib(pid)[1],
    }
    frames = frame_figures(log.frames(), start, end)
    if frames:
        figures.update(frames)
    return figures


# The yardstick


def run_bare(args, workdir, index):
    log = FrameLog(workdir / f"bare-{index}.log")
    launch = time.time()
    process = subprocess.Popen([args.build / "bare_window", "--size", args.size],
                               env=software_gl_env(args.display, log.path))
    try:
        first = wait_for(log.first, 20, "the bare window's first frame")
        if args.only_launch:
            return {"first_frame_s": first[0] - launch}
        time.sleep(2)
        figures = steady_figures(process.pid, log, args.level_seconds / 2)
        figures["first_frame_s"] = first[0] - launch
        return figures
    finally:
        stop(process)


# The game


def centre_of(tree, name, after=""):
    """The middle of the last control of that name in a playtest tree, below the last line that names `after`."""
    start = tree.rfind(after + "*") if after else 0
    found = re.findall(rf"^\s*{name}\* .*?\[(\d+) (\d+) (\d+) (\d+)\]", tree[max(start, 0):], re.M)
    if start < 0 or not found:
        raise RuntimeError(f"no {name} on screen:\n{tree}")
    left, top, width, height = map(int, found[-1] if not after else found[0])
    return left + width // 2, top + height // 2


def prepare_save(args, workdir):
    """A data folder before the busiest level, and where the controls on the way into it lie on the window."""
    def play(script, folder):
        return subprocess.run([args.build / "playtest", "--size", args.size, "--data-dir", folder, "-"],
                              input=script, capture_output=True, text=True, timeout=300, check=True).stdout

    folder = workdir / "save"
    lobby = play(SAVE_SCRIPT, folder)
    level = play(LEVEL_SCRIPT, workdir / "discovery")
    spots = {
        "gift_close": centre_of(lobby, "Close", after="DailyRewardDialog"),
        "play": centre_of(lobby, "Play"),
        "offers_play": centre_of(level, "Play", after="PreBooster"),
    }
    return folder, spots


def enter_level(log, click, lobby_deadline, offers_deadline):
    """From the lobby on into the level: what the lobby shows first (the daily gifts, what is new) gives way to the
    same clicks as Play, and then the level's offers to Play on them."""
    while not log.frames()[-1][3].startswith("Game"):
        if time.time() > lobby_deadline:
            raise RuntimeError("Play never led to the level")
        click("gift_close")
        click("play")
        time.sleep(0.25)
    clicks = log.frames()[-1][2]
    while log.frames()[-1][2] == clicks:
        if time.time() > offers_deadline:
            raise RuntimeError("the level's offers never answered")
        click("offers_play")
        time.sleep(0.3)


def run_game(args, workdir, save, spots, index):
    """Launch, the lobby, the busiest level and the background, in one run of the real game."""
    folder = workdir / f"data-{index}"
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(save, folder)
    log = FrameLog(workdir / f"game-{index}.log")
    launch = time.time()
    process = subprocess.Popen([args.build / "tidegulp", "--size", args.size, "--data-dir", folder],
                               env=software_gl_env(args.display, log.path), stdout=subprocess.DEVNULL)
    figures = {}
    try:
        # The window's first present comes before the first scene stands, and shows only its background colour.
        first = wait_for(log.first, 30, "the game's first frame")
        figures["first_present_s"] = first[0] - launch
        drawn = wait_for(lambda: log.first(lambda row: row[1] > 0), 30, "the game's first picture")
        figures["first_frame_s"] = drawn[0] - launch
        wait_for(lambda: log.first(lambda row: row[3] == "Lobby"), 30, "the lobby")
        x, y, _ = window_geometry(args.display, GAME_TITLE)

        def click(spot):
            xdotool(args.display, "mousemove", x + spots[spot][0], y + spots[spot][1], "click", "1")
            time.sleep(0.03)

        # From the lobby's first frame on, clicks where the daily gift closes and on Play, until a button answers.
        answered = None
        while not answered:
            if time.time() > launch + 60:
                raise RuntimeError("the lobby never answered a click")
            click("gift_close")
            click("play")
            answered = log.first(lambda row: row[2] > 0)
        figures["lobby_s"] = answered[0] - launch
        if args.only_launch:
            return figures
        enter_level(log, click, launch + 90, launch + 150)
        # The level's banner and the fall into the water; then it plays on, the player's fish idle.
        time.sleep(6)
        level = steady_figures(process.pid, log, args.level_seconds)
        figures.update({f"level_{key}": value for key, value in level.items()})
        shot = workdir / f"level-{index}.png"
        screenshot(args.display, shot)
        if args.only_level:
            return figures

        # The background: another window takes the focus.
        other = subprocess.Popen([args.build / "bare_window", "--size", "200x200"],
                                 env=software_gl_env(args.display))
        try:
            _, _, other_id = window_geometry(args.display, BARE_TITLE)
            xdotool(args.display, "windowfocus", "--sync", other_id)
            time.sleep(2)
            frames_before = len(log.frames())
            start, cpu = time.time(), cpu_seconds(process.pid)
            time.sleep(args.background_seconds)
            figures["background_cpu_percent"] = (cpu_seconds(process.pid) - cpu) / (time.time() - start) * 100
            figures["background_frames"] = len(log.frames()) - frames_before
        finally:
            stop(other)
        return figures
    except RuntimeError as error:
        # Left out of the medians; the screenshot shows what stood in the way.
        screenshot(args.display, workdir / f"failed-{index}.png")
        print(f"game run {index} failed: {error}", file=sys.stderr, flush=True)
        return None
    finally:
        stop(process)


# On into the level and its pause panel, where giving up leads back to the lobby.
PAUSE_SCRIPT = LEVEL_SCRIPT + """tap PreBooster/Play
wait 8
tap Pause
until tappable UiPause/GiveUp
wait 1
tree
"""


def run_rounds(args, workdir, save, spots):
    """The busiest level entered, played and given up --level-rounds times in one run of the game: memory after each."""
    tree = subprocess.run([args.build / "playtest", "--size", args.size, "--data-dir", workdir / "pause", "-"],
                          input=PAUSE_SCRIPT, capture_output=True, text=True, timeout=300, check=True).stdout
    spots = dict(spots, pause=centre_of(tree, "Pause"), give_up=centre_of(tree, "GiveUp", after="UiPause"))
    folder = workdir / "data-rounds"
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(save, folder)
    log = FrameLog(workdir / "rounds.log")
    process = subprocess.Popen([args.build / "tidegulp", "--size", args.size, "--data-dir", folder],
                               env=software_gl_env(args.display, log.path), stdout=subprocess.DEVNULL)
    rounds = []
    try:
        wait_for(lambda: log.first(lambda row: row[3] == "Lobby"), 30, "the lobby")
        x, y, _ = window_geometry(args.display, GAME_TITLE)

        def click(spot):
            xdotool(args.display, "mousemove", x + spots[spot][0], y + spots[spot][1], "click", "1")
            time.sleep(0.03)

        def scene():
            return log.frames()[-1][3]

        for _ in range(args.level_rounds):
            start = time.time()
            enter_level(log, click, start + 60, start + 120)
            time.sleep(6 + args.level_seconds)
            in_level = memory_mib(process.pid)[0]
            while scene() != "Lobby":
                if time.time() > start + 200:
                    raise RuntimeError("giving up never led back to the lobby")
                click("pause")
                time.sleep(0.8)
                click("give_up")
                time.sleep(1)
            time.sleep(3)
            lobby, peak = memory_mib(process.pid)
            rounds.append({"level_rss_mib": round(in_level, 1), "lobby_rss_mib": round(lobby, 1),
                           "peak_rss_mib": round(peak, 1)})
            print("round", json.dumps(rounds[-1]), flush=True)
        return {"rounds": rounds}
    except RuntimeError as error:
        screenshot(args.display, workdir / "failed-rounds.png")
        print(f"rounds stopped: {error}", file=sys.stderr, flush=True)
        return {"rounds": rounds, "error": str(error)}
    finally:
        stop(process)


# The bot wins every level twice over: after the sixtieth the levels come round again, so the second round holds
# nothing that the first has not seen.
CAMPAIGN_SCRIPT = """set /tutorialStep 99
until scene Game
play 120
"""


def run_campaign(args, workdir):
    """Resident memory of the headless game after each level, which the bot wins, all sixty twice."""
    process = subprocess.Popen(["stdbuf", "-oL", args.build / "playtest", "--data-dir", workdir / "campaign", "-"],
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    process.stdin.write(CAMPAIGN_SCRIPT)
    process.stdin.close()
    after_level = []
    for line in process.stdout:
        if re.match(r"^\s*\d+\s", line):
            after_level.append(round(memory_mib(process.pid)[0], 1))
    process.wait()
    figures = {"rss_after_each_level_mib": after_level, "exit_code": process.returncode}
    if len(after_level) == 120:
        figures["growth_level_10_to_60_mib"] = round(after_level[59] - after_level[9], 1)
        figures["growth_level_60_to_120_mib"] = round(after_level[119] - after_level[59], 1)
    return figures


def median_of(runs):
    keys = [key for key in runs[0] if all(key in run for run in runs)]
    return {key: statistics.median(run[key] for run in runs) for key in keys}


def machine():
    def first_line(command):
        try:
            return subprocess.run(command, capture_output=True, text=True, timeout=20).stdout.strip().splitlines()[0]
        except (OSError, IndexError, subprocess.TimeoutExpired):
            return "unknown"

    cpu = re.search(r"model name\s*:\s*(.*)", Path("/proc/cpuinfo").read_text())
    return {
        "cpu": cpu.group(1) if cpu else "unknown",
        "cores": os.cpu_count(),
        "cores_used": sorted(os.sched_getaffinity(0)),
        "sdl": first_line(["sdl2-config", "--version"]),
        "mesa": first_line(["dpkg-query", "-W", "-f", "${Version}\\n", "libgl1-mesa-dri"]),
        "compiler": first_line(["clang++-19", "--version"]),
        "kernel": os.uname().release,
    }


def main():
    args = parse_args()
    args.build = args.build.resolve()
    workdir = Path(tempfile.mkdtemp(prefix="tidegulp-bench-"))
    out = (args.out or workdir).resolve()
    out.mkdir(parents=True, exist_ok=True)
    server = start_x_server(args.display)
    try:
        results = {"machine": machine()}
        save, spots = prepare_save(args, workdir)
        bare_runs, game_runs = [], []
        for index in range(0 if args.only_campaign else args.runs):
            if not args.only_level:
                bare_runs.append(run_bare(args, workdir, index))
                print("bare window", json.dumps(bare_runs[-1]), flush=True)
            game = run_game(args, workdir, save, spots, index)
            if game:
                game_runs.append(game)
                print("game", json.dumps(game), flush=True)
        if bare_runs:
            results["bare"] = {"runs": bare_runs, "median": median_of(bare_runs)}
        if bare_runs or game_runs:
            results["game"] = {"runs": game_runs, "median": median_of(game_runs) if game_runs else {}}
        if args.level_rounds and not args.only_launch:
            results["level_rounds"] = run_rounds(args, workdir, save, spots)
        if not (args.skip_campaign or args.only_launch or args.only_level):
            results["campaign"] = run_campaign(args, workdir)
        for index in range(args.runs):
            for name in (f"level-{index}.png", f"failed-{index}.png"):
                if (workdir / name).exists() and out != workdir:
                    shutil.copy(workdir / name, out / name)
        if (workdir / "failed-rounds.png").exists() and out != workdir:
            shutil.copy(workdir / "failed-rounds.png", out / "failed-rounds.png")
        (out / "results.json").write_text(json.dumps(results, indent=2))
        print(json.dumps({key: results[key] for key in results if key not in ("bare", "game")}, indent=2))
        if bare_runs:
            print("bare median", json.dumps(results["bare"]["median"], indent=2))
        if "game" in results:
            print("game median", json.dumps(results["game"]["median"], indent=2))
        print(f"written to {out / 'results.json'}")
    finally:
        stop(server)


if __name__ == "__main__":
    sys.exit(main())
