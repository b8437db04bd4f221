#!/usr/bin/env python3
"""Whole-process times of two commands run in turn (A B A B ...), and the ratio A/B.

  process_ratio.py [-n RUNS] [--warmup N] 'COMMAND A' 'COMMAND B'

Each command is split as a shell splits words and run without a shell, its output thrown away.
Prints the median wall time and CPU time (user + system) of each, and the median of the ratios
of the pairs, which holds when the machine's speed drifts during the runs.
"""

import argparse
import os
import shlex
import statistics
import sys
import time


def run_once(argv):
    """Wall seconds and CPU seconds of one run of argv."""
    devnull = os.open(os.devnull, os.O_WRONLY)
    try:
        start = time.perf_counter()
        pid = os.posix_spawnp(argv[0], argv, os.environ,
                              file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1),
                                            (os.POSIX_SPAWN_DUP2, devnull, 2)])
        _, status, usage = os.wait4(pid, 0)
        wall = time.perf_counter() - start
    finally:
        os.close(devnull)
    if os.waitstatus_to_exitcode(status) < 0:
        sys.exit(f"{argv[0]} ended by a signal")
    return wall, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-n", type=int, default=20, metavar="RUNS", help="runs of each (20)")
    parser.add_argument("--warmup", type=int, default=2, metavar="N", help="runs not counted (2)")
    parser.add_argument("a", metavar="'COMMAND A'")
    parser.add_argument("b", metavar="'COMMAND B'")
    args = parser.parse_args()
    commands = [shlex.split(args.a), shlex.split(args.b)]
    for _ in range(args.warmup):
        for argv in commands:
            run_once(argv)
    runs = [[], []]
    for _ in range(args.n):
        for k, argv in enumerate(commands):
            runs[k].append(run_once(argv))
    for name, command, times in (("A", args.a, runs[0]), ("B", args.b, runs[1])):
        wall = statistics.median(t[0] for t in times)
        cpu = statistics.median(t[1] for t in times)
        print(f"{name}: wall {wall * 1e3:.2f} ms, cpu {cpu * 1e3:.2f} ms (median of {args.n}): "
              f"{command}")
    wall_ratio = statistics.median(a[0] / b[0] for a, b in zip(*runs))
    cpu_ratio = statistics.median(a[1] / b[1] if b[1] > 0 else float("inf")
                                  for a, b in zip(*runs))
    print(f"A/B: wall {wall_ratio:.2f}, cpu {cpu_ratio:.2f} (median of the pairs)")


if __name__ == "__main__":
    main()
