#!/usr/bin/python3
"""Compares our headless care-room frame with the Godot 3 headless server's frame on a room of the
same size, on this machine: both time the same number of frames after the same warm-up, five
interleaved runs each by default, and the medians and the ratio ours/peer are printed against the
goal of 0.7.

    bench/peer/compare_headless.py build/bench/game/bench_game [--frames N] [--runs R]

It builds nothing: bench_game comes from a build with -DPUP_BUILD_BENCH=ON (an optimised one,
BUILD_TYPE=Release). The peer is Debian's godot3-server, used here only as a benchmark peer: the
game, its tests and CI never need it. When it is missing the script says how to install it, or
installs it with --install-peer (apt-get, as root).

Neither side draws: our headless run builds no frame packet and the server's renderer is a dummy.
Start-up is not timed on either side. How the peer's room is made the same size is written at
the top of make_peer_room.py.
"""

import argparse
import os
import pathlib
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

GOAL = 0.7
PEER = "godot3-server"
PEER_PACKAGE = "godot3-server"
HERE = pathlib.Path(__file__).resolve().parent
TIMED = re.compile(r"timed frames (\d+): ([\d.]+) us a frame, ([\d.]+) us of main-thread CPU a "
                   r"frame, ([\d.]+) us of process CPU a frame")


def fail(message):
    sys.exit(f"compare_headless.py: {message}")


def find_peer(install):
    found = shutil.which(PEER)
    if found or not install:
        return found
    subprocess.run(["apt-get", "install", "-y", PEER_PACKAGE], check=True)
    return shutil.which(PEER)


def run(command, what):
    # The peer warns about the C locale; a UTF-8 one keeps its output to what it measures.
    env = dict(os.environ, LANG="C.UTF-8")
    done = subprocess.run(command, capture_output=True, text=True, env=env)
    if done.returncode != 0:
        fail(f"{what} failed (exit status {done.returncode}):\n{done.stdout}{done.stderr}")
    return done.stdout


def timed(output, what):
    match = TIMED.search(output)
    if not match:
        fail(f"{what} printed no timing line:\n{output}")
    return tuple(float(value) for value in match.groups()[1:])


def load():
    return " ".join(f"{value:.2f}" for value in os.getloadavg())


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("bench_game", help="the bench_game program of an optimised build")
    arguments.add_argument("--frames", type=int, default=3000,
                           help="frames each run times (default 3000)")
    arguments.add_argument("--runs", type=int, default=5,
                           help="interleaved runs of each side (default 5)")
    arguments.add_argument("--install-peer", action="store_true",
                           help=f"apt-get install {PEER_PACKAGE} when it is missing")
    arguments.add_argument("--keep-room", metavar="DIR",
                           help="write the peer's room here and keep it")
    options = arguments.parse_args()
    if options.frames < 1 or options.runs < 1:
        fail("--frames and --runs need a whole number above 0")
    ours = pathlib.Path(options.bench_game)
    if not os.access(ours, os.X_OK):
        fail(f"'{ours}' is not a program; build bench_game with -DPUP_BUILD_BENCH=ON")
    peer = find_peer(options.install_peer)
    if not peer:
        fail(f"no {PEER} on the PATH: install it with `apt-get install -y {PEER_PACKAGE}` (a "
             "benchmark peer only), or run this script with --install-peer")

    with tempfile.TemporaryDirectory(prefix="pupteria-peer-") as scratch:
        room = pathlib.Path(options.keep_room or pathlib.Path(scratch) / "room")
        census = pathlib.Path(scratch) / "census.json"
        census.write_text(run([str(ours), "--room-census"], "bench_game --room-census"))
        print(run([sys.executable, str(HERE / "make_peer_room.py"), str(census), str(room)],
                  "make_peer_room.py").strip())
        our_command = [str(ours), "--time-frames", str(options.frames)]
        peer_command = [peer, "--path", str(room), "--fixed-fps", "60", "--",
                        f"--frames={options.frames}"]
        room_line = next((line for line in run(peer_command[:-1] + ["--frames=1"],
                                                "the peer's first run").splitlines()
                          if line.startswith("peer room:")), "")
        print(room_line)

        print(f"{options.runs} interleaved runs of {options.frames} frames each, at a fixed "
              f"1/60 s step, start-up not timed; neither side draws (our headless run builds no "
              f"frame packet, the server's renderer is a dummy); load average before: {load()}")
        results = {"ours": [], "peer": []}
        for _ in range(options.runs):
            results["ours"].append(timed(run(our_command, "bench_game"), "bench_game"))
            results["peer"].append(timed(run(peer_command, PEER), PEER))
        print(f"load average after: {load()}")

    medians = {side: [statistics.median(run[i] for run in runs) for i in range(3)]
               for side, runs in results.items()}
    fastest = {side: min(run[0] for run in runs) for side, runs in results.items()}
    for side, label in (("ours", "ours, bench_game"), ("peer", f"peer, {PEER}")):
        wall, thread, process = medians[side]
        print(f"{label:>22}: {wall:8.2f} us a frame, {thread:8.2f} us main-thread CPU, "
              f"{process:8.2f} us process CPU (medians); fastest run {fastest[side]:.2f} us a "
              "frame")
    wall_ratio = medians["ours"][0] / medians["peer"][0]
    cpu_ratio = medians["ours"][2] / medians["peer"][2]
    verdict = "met" if wall_ratio <= GOAL else "MISSED"
    # On a busy machine single runs stray upwards; the fastest runs' ratio shows how far.
    print(f"ours/peer: {wall_ratio:.2f} of the peer's frame time, {cpu_ratio:.2f} of its CPU a "
          f"frame (goal <= {GOAL}: {verdict}); fastest runs: "
          f"{fastest['ours'] / fastest['peer']:.2f}")
    return 0 if wall_ratio <= GOAL else 1

if __name__ == "__main__":
    sys.exit(main())
