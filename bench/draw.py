#!/usr/bin/env python3
"""Times the drawing of one frozen frame of a level in a real window, for comparing builds.

    bench/draw.py [--display :57] [--rounds 5] [--fps 60] [--level 60] [BUILD ...]

Starts its own X server with software GL, as run_all.py does, and runs each build's draw_bench in turn, round after
round, so that a change in the machine's load falls on all of them alike. Each run plays the level headless with the
same seed, then paints the same frame again and again in a 720 x 1280 window. Prints each run and the medians of each
build. Run it on cores of its own: taskset -c 12-14 bench/draw.py build/release /tmp/before.
"""

import argparse
import json
import statistics
import subprocess
import sys
from pathlib import Path

from run_all import software_gl_env, start_x_server, stop


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("builds", nargs="*", default=["build/release"], type=Path)
    parser.add_argument("--display", default=":57")
    parser.add_argument("--rounds", default=5, type=int)
    parser.add_argument("--level", default=60, type=int)
    parser.add_argument("--fps", default=60.0, type=float, help="0: as fast as the device goes")
    parser.add_argument("--frames", default=600, type=int)
    parser.add_argument("--shot", default=None, type=Path, help="a folder for each build's first timed frame")
    args = parser.parse_args()
    runs = {build: [] for build in args.builds}
    server = start_x_server(args.display)
    try:
        for round_ in range(args.rounds):
            for index, build in enumerate(args.builds):
                command = [build.resolve() / "draw_bench", "--level", args.level, "--fps", args.fps,
                           "--frames", args.frames]
                if args.shot and round_ == 0:
                    args.shot.mkdir(parents=True, exist_ok=True)
                    command += ["--shot", args.shot / f"build-{index}-level-{args.level}.png"]
                done = subprocess.run(list(map(str, command)), env=software_gl_env(args.display),
                                      capture_output=True, text=True, timeout=300)
                if done.returncode != 0:
                    print(f"{build}: failed: {done.stderr.strip()}", file=sys.stderr, flush=True)
                    continue
                runs[build].append(json.loads(done.stdout.strip().splitlines()[-1]))
                print(build, json.dumps(runs[build][-1]), flush=True)
    finally:
        stop(server)
    for build, results in runs.items():
        if results:
            keys = [key for key, value in results[0].items() if isinstance(value, (int, float)) and key != "level"]
            medians = {key: round(statistics.median(run[key] for run in results), 3) for key in keys}
            spread = {key: [min(run[key] for run in results), max(run[key] for run in results)]
                      for key in ("fps", "gap_p99_ms", "draw_p50_ms", "cpu_percent")}
            print(f"{build}: median of {len(results)}", json.dumps(medians), "spread", json.dumps(spread))


if __name__ == "__main__":
    sys.exit(main())
