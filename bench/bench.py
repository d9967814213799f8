#!/usr/bin/env python3
"""Times whole runs of the built fortune-teller against a minimal C program that writes the
same bytes in the same number of write(2) calls, and shows the peak memory and size of each.

Every run is started in a session of its own, so there is no terminal and the pauses return
at once, with the answers piped in. This measures; it checks no time and is not a test.

Usage: bench/bench.py [--program PATH] [--runs N]
Without --program it builds the release preset and times build/release/fortune-teller, the
same build linked the usual way (shared libraries loaded at start) beside it, and the writer
linked both ways too. Needs cc, strip, strace and /usr/bin/time (Debian packages gcc,
binutils, strace, time)."""

import argparse
import os
import pathlib
import re
import subprocess
import sys

# The Latin edition is what is timed, whatever the developer's locale.
os.environ["LC_ALL"] = "C"

ROOT = pathlib.Path(__file__).resolve().parent.parent
HERE = ROOT / "bench"
WORK = ROOT / "build" / "bench"

CASES = [
    ("15 May 1990", "typical", b"15 5 1990\n"),
    ("2 January 00", "costliest", b"2 1 00\n"),
]
WRITE_TO_STDOUT = re.compile(rb"^write\(1, .*\) += (\d+)$")


def run(args, stdin_bytes=b"", **kwargs):
    return subprocess.run(args, input=stdin_bytes, capture_output=True, check=True,
                          start_new_session=True, **kwargs)


def traced_writes(program, answers):
    """The output of one run and the size of each of its writes to standard output."""
    log = WORK / "strace.log"
    output = run(["strace", "-qq", "-o", str(log), "-e", "trace=write", "-e", "signal=none",
                  "-s", "0", str(program)], answers).stdout
    sizes = []
    for line in log.read_bytes().splitlines():
        match = WRITE_TO_STDOUT.match(line)
        if match:
            sizes.append(int(match.group(1)))
    if sum(sizes) != len(output):
        sys.exit(f"the traced writes of {program} do not add up to its output")
    return output, sizes


def build_writers(name, output, sizes, static_too):
    """The minimal writer of one case, linked the usual way and, if asked, statically."""
    folder = WORK / name
    folder.mkdir(parents=True, exist_ok=True)
    payload = ", ".join(str(b if b < 128 else b - 256) for b in output)
    (folder / "payload.h").write_text(
        f"static const char kBytes[] = {{{payload}}};\n"
        f"static const unsigned kWrites[] = {{{', '.join(map(str, sizes))}}};\n")
    writers = []
    for what, flags in (("minimal writer", []), ("writer, static", ["-static-pie"]))[
            :2 if static_too else 1]:
        writer = folder / what.replace(" ", "_")
        subprocess.run(["cc", "-O2", *flags, "-I", str(folder), "-o", str(writer),
                        str(HERE / "minimal_writer.c")], check=True)
        writers.append((what, writer))
    return writers


def build_programs():
    """The release program, linked statically, and the same build linked the usual way."""
    def cmake(*args):
        subprocess.run(["cmake", *args], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)

    cmake("--preset", "release")
    cmake("--build", "--preset", "release", "--target", "fortune-teller")
    shared = WORK / "shared"
    cmake("--preset", "release", "-B", str(shared), "-DFORTUNE_STATIC=OFF",
          "-DBUILD_TESTING=OFF")
    cmake("--build", str(shared), "--target", "fortune-teller")
    return [("fortune-teller", ROOT / "build" / "release" / "fortune-teller"),
            ("fortune-teller, dynamic", shared / "fortune-teller")]


def sizes_of(program):
    """The program's file size and its size once stripped, in bytes."""
    stripped = WORK / "stripped"
    subprocess.run(["strip", "-o", str(stripped), str(program)], check=True)
    return program.stat().st_size, stripped.stat().st_size


def peak_rss_kib(program, answers, runs=20):
    """The highest peak resident set size of a few runs, from GNU time."""
    peaks = []
    for _ in range(runs):
        result = run(["/usr/bin/time", "-v", str(program)], answers)
        match = re.search(rb"Maximum resident set size \(kbytes\): (\d+)", result.stderr)
        peaks.append(int(match.group(1)))
    return max(peaks)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", type=pathlib.Path)
    parser.add_argument("--runs", type=int, default=2000)
    options = parser.parse_args()

    WORK.mkdir(parents=True, exist_ok=True)
    if options.program is None:
        programs = build_programs()
    else:
        programs = [("fortune-teller", options.program)]
    programs = [(what, path.resolve()) for what, path in programs]
    timer = WORK / "time_runs"
    subprocess.run(["cc", "-O2", "-o", str(timer), str(HERE / "time_runs.c")], check=True)

    for what, program in programs:
        size, stripped = sizes_of(program)
        print(f"{what}: {program} ({size} bytes, {stripped} stripped)")
    print(f"{options.runs} runs of each, taking turns; wall time in microseconds, and its"
          " ratio to the minimal writer's\n")
    print(f"{'date':<14}{'writes':>7}{'median':>9}{'p10':>8}{'p90':>8}{'ratio':>7}"
          f"{'peak RSS':>12}  what")
    for title, name, answers in CASES:
        output, sizes = traced_writes(programs[0][1], answers)
        writers = build_writers(name, output, sizes, static_too=len(programs) > 1)
        timed_ones = programs + writers
        answers_file = WORK / name / "answers"
        answers_file.write_bytes(answers)
        timed = run([str(timer), str(options.runs), str(answers_file),
                     *(str(path) for _, path in timed_ones)]).stdout.decode().splitlines()
        medians = [[float(x) for x in line.split()[1:]] for line in timed]
        writer_median = medians[len(programs)][0]
        for (what, path), (median, p10, p90) in zip(timed_ones, medians):
            writes = len(traced_writes(path, answers)[1])
            rss = peak_rss_kib(path, answers)
            print(f"{title:<14}{writes:>7}{median:>9.0f}{p10:>8.0f}{p90:>8.0f}"
                  f"{median / writer_median:>7.2f}{rss / 1024:>8.2f} MiB  {what}")
            title = ""


if __name__ == "__main__":
    main()
