#!/usr/bin/env python3
"""Times whole runs of the built fortune-teller against a minimal C program that writes the
same bytes in the same number of write(2) calls, and shows the peak memory of each.

Every run is started in a session of its own, so there is no terminal and the pauses return
at once, with the answers piped in. This measures; it checks no time and is not a test.

Usage: bench/bench.py [--program PATH] [--runs N]
Without --program it builds the release preset and times build/release/fortune-teller.
Needs cc, strace and /usr/bin/time (Debian packages gcc, strace, time)."""

import argparse
import pathlib
import re
import subprocess
import sys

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


def build_writer(name, output, sizes):
    folder = WORK / name
    folder.mkdir(parents=True, exist_ok=True)
    payload = ", ".join(str(b if b < 128 else b - 256) for b in output)
    (folder / "payload.h").write_text(
        f"static const char kBytes[] = {{{payload}}};\n"
        f"static const unsigned kWrites[] = {{{', '.join(map(str, sizes))}}};\n")
    writer = folder / "minimal_writer"
    subprocess.run(["cc", "-O2", "-I", str(folder), "-o", str(writer),
                    str(HERE / "minimal_writer.c")], check=True)
    return writer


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

    program = options.program
    if program is None:
        subprocess.run(["cmake", "--preset", "release"], cwd=ROOT, check=True,
                       stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", "--preset", "release"], cwd=ROOT, check=True,
                       stdout=subprocess.DEVNULL)
        program = ROOT / "build" / "release" / "fortune-teller"
    program = program.resolve()

    WORK.mkdir(parents=True, exist_ok=True)
    timer = WORK / "time_runs"
    subprocess.run(["cc", "-O2", "-o", str(timer), str(HERE / "time_runs.c")], check=True)

    print(f"program: {program} ({program.stat().st_size} bytes)")
    print(f"{options.runs} runs of each, taking turns; wall time in microseconds\n")
    print(f"{'date':<14}{'writes':>7}{'median':>9}{'p10':>8}{'p90':>8}{'ratio':>7}"
          f"{'peak RSS':>12}  what")
    for title, name, answers in CASES:
        output, sizes = traced_writes(program, answers)
        writer = build_writer(name, output, sizes)
        _, writer_sizes = traced_writes(writer, answers)
        answers_file = WORK / name / "answers"
        answers_file.write_bytes(answers)
        timed = run([str(timer), str(options.runs), str(answers_file), str(program),
                     str(writer)]).stdout.decode().splitlines()
        (_, prog_median, prog_p10, prog_p90), (_, wr_median, wr_p10, wr_p90) = (
            [float(x) if i else x for i, x in enumerate(line.split())] for line in timed)
        ratio = prog_median / wr_median
        for what, writes, median, p10, p90, rss, shown_ratio in (
                ("fortune-teller", len(sizes), prog_median, prog_p10, prog_p90,
                 peak_rss_kib(program, answers), f"{ratio:.2f}"),
                ("minimal writer", len(writer_sizes), wr_median, wr_p10, wr_p90,
                 peak_rss_kib(writer, answers), "")):
            print(f"{title:<14}{writes:>7}{median:>9.0f}{p10:>8.0f}{p90:>8.0f}{shown_ratio:>7}"
                  f"{rss / 1024:>8.2f} MiB  {what}")
            title = ""


if __name__ == "__main__":
    main()
