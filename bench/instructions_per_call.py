#!/usr/bin/env python3
"""Instructions per call of one function, counted by callgrind: steadier than times on a shared
machine, for before/after comparisons of the same benchmark.

  valgrind --tool=callgrind --callgrind-out-file=cg.out '--toggle-collect=FUNCTION' \\
      BENCH --benchmark_filter=NAME --benchmark_repetitions=1 --benchmark_min_time=2
  python3 bench/instructions_per_call.py cg.out 'FUNCTION'

Only instructions inside FUNCTION (and what it calls) are collected; the first call, which also
pays for one-time set-up such as glyph caches, is left out when --first gives its cost (the same
run with a minimum time short enough for a single call).
"""
import argparse
import re


def calls_and_total(path, function):
    text = open(path).read()
    ids = {}
    for match in re.finditer(r"\((\d+)\) (.+)", text):
        ids.setdefault(match.group(1), match.group(2))
    wanted = [k for k, name in ids.items() if name.startswith(function)]
    if not wanted:
        raise SystemExit(f"{function} is not in {path}")
    calls = 0
    for key in wanted:
        pattern = r"cfn=\(%s\)(?: .*)?\ncalls=(\d+)" % key
        calls += sum(int(m.group(1)) for m in re.finditer(pattern, text))
    total = int(re.search(r"summary: (\d+)", text).group(1))
    return calls, total


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("callgrind_file")
    parser.add_argument("function", help="the start of its demangled name")
    parser.add_argument("--first", type=int, default=0, help="instructions of the first call")
    args = parser.parse_args()
    calls, total = calls_and_total(args.callgrind_file, args.function)
    if args.first:
        calls, total = calls - 1, total - args.first
    print(f"calls {calls}  instructions {total}  per call {total // max(calls, 1)}")


if __name__ == "__main__":
    main()
