#!/usr/bin/env python3
"""Tables of ratios of median times from Google Benchmark JSON output.

A benchmark named METHOD/CASE is the time of one method on one case. Each time is the median of
the repetitions in the file (the run's own median when only aggregates were reported).

  ratios.py RUN.json                          every benchmark's median, with its lowest and highest
  ratios.py --over A [--over B] RUN.json      a row per case: each method's median, and each
                                              method's median divided by A's (and by B's)
  ratios.py --over A --counter C RUN.json     the same for the user counter C (a size, say)
  ratios.py BEFORE.json AFTER.json            every benchmark's median in each file, and each
                                              file's median divided by the first file's
  ratios.py --run EXECUTABLE [--benchmark_...] [--over A]
                                              runs the benchmark executable with the
                                              --benchmark_ options given and tables its output

A FILE may also be LABEL=FILE1,FILE2,... : the repetitions of several runs taken together, under
LABEL, so that before/after runs made in turn (A B A B ...) share the machine's drift.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile


def read_runs(paths, counter=None):
    """{benchmark name: [times in ns, or values of the counter]} and {name: label} from one or
    more JSON files."""
    times, labels, aggregates, order = {}, {}, {}, {}
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    for path in paths:
        with open(path) as f:
            data = json.load(f)
        for b in data["benchmarks"]:
            if b.get("error_occurred"):
                continue
            name = b.get("run_name", b["name"])
            order.setdefault(name, (b.get("family_index", 0), b.get("per_family_instance_index", 0)))
            time = b[counter] if counter else b["real_time"] * scale[b.get("time_unit", "ns")]
            if b.get("label"):
                labels[name] = b["label"]
            if b.get("run_type") == "aggregate":
                if b.get("aggregate_name") == "median":
                    aggregates.setdefault(name, []).append(time)
            else:
                times.setdefault(name, []).append(time)
    for name, medians in aggregates.items():
        times.setdefault(name, medians)
    # In the order the benchmarks were registered, not the interleaved order they ran in.
    return dict(sorted(times.items(), key=lambda item: order[item[0]])), labels


COUNTER = None  # set by --counter: the tables show that counter instead of times


def split(name):
    method, _, case = name.partition("/")
    return method, case


def human(ns):
    if COUNTER:
        return f"{ns:.6g}"
    for unit, size in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= size:
            return f"{ns / size:.3g} {unit}"
    return f"{ns:.3g} ns"


def print_table(header, rows):
    widths = [max(len(str(r[i])) for r in [header] + rows) for i in range(len(header))]
    for r in [header] + rows:
        print("  ".join(str(c).ljust(w) if i == 0 else str(c).rjust(w)
                        for i, (c, w) in enumerate(zip(r, widths))))


def medians_table(times, labels):
    rows = []
    for name, t in times.items():
        rows.append([name, human(statistics.median(t)), human(min(t)), human(max(t)), len(t),
                     labels.get(name, "")])
    print_table(["benchmark", "median", "lowest", "highest", "runs", "label"], rows)


def over_table(times, labels, bases):
    methods, cases = [], []
    for name in times:
        method, case = split(name)
        if method not in methods:
            methods.append(method)
        if case not in cases:
            cases.append(case)
    for base in bases:
        if base not in methods:
            sys.exit(f"no benchmark of the method {base}; methods: {', '.join(methods)}")
    header = ["case"] + methods
    header += [f"{m}/{b}" for b in bases for m in methods if m != b]
    rows = []
    for case in cases:
        median = {m: statistics.median(times[f"{m}/{case}" if case else m])
                  for m in methods if (f"{m}/{case}" if case else m) in times}
        label = next((labels[f"{m}/{case}"] for m in methods if f"{m}/{case}" in labels), "")
        row = [f"{case} {label}".strip()] + [human(median[m]) if m in median else "-"
                                             for m in methods]
        for b in bases:
            for m in methods:
                if m == b:
                    continue
                row.append(f"{median[m] / median[b]:.2f}" if m in median and b in median else "-")
        rows.append(row)
    print_table(header, rows)


def files_table(runs):
    names = [n for n in runs[0][1] if all(n in t for _, t, _ in runs)]
    header = ["benchmark"] + [label for label, _, _ in runs]
    header += [f"{label}/{runs[0][0]}" for label, _, _ in runs[1:]]
    rows = []
    for name in names:
        medians = [statistics.median(t[name]) for _, t, _ in runs]
        rows.append([name] + [human(m) for m in medians] +
                    [f"{m / medians[0]:.2f}" for m in medians[1:]])
    print_table(header, rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--over", action="append", default=[], metavar="METHOD")
    parser.add_argument("--counter", metavar="NAME", help="a user counter in place of the time")
    parser.add_argument("--run", action="store_true",
                        help="the first SOURCE is a benchmark executable, the rest its arguments")
    parser.add_argument("sources", nargs="+", metavar="SOURCE")
    args, passed = parser.parse_known_args()
    global COUNTER
    COUNTER = args.counter
    if passed and not args.run:
        parser.error(f"unknown options {' '.join(passed)}")
    if args.run:
        with tempfile.TemporaryDirectory() as folder:
            out = os.path.join(folder, "run.json")
            subprocess.run(args.sources + passed + [f"--benchmark_out={out}",
                                                    "--benchmark_out_format=json"],
                           stdout=subprocess.DEVNULL, check=True)
            runs = [("run",) + read_runs([out], args.counter)]
    else:
        runs = []
        for source in args.sources:
            label, _, files = source.rpartition("=")
            runs.append((label or os.path.basename(files),) +
                        read_runs(files.split(","), args.counter))
    if len(runs) > 1:
        files_table([(label, times, labels) for label, times, labels in runs])
    elif args.over:
        over_table(runs[0][1], runs[0][2], args.over)
    else:
        medians_table(runs[0][1], runs[0][2])


if __name__ == "__main__":
    main()
