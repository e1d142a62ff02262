"""python -m tharvel against the built tharvel-cli: the same bytes on
standard output and standard error, and the same exit status, for the same
arguments and input."""

import glob
import os
import signal
import subprocess
import sys
from typing import Callable, Optional

import pytest

Case = tuple[list[str], Optional[bytes]]


def run(command: list[str], stdin: Optional[bytes],
        cwd: str) -> tuple[int, bytes, bytes]:
    done = subprocess.run(command, input=stdin if stdin is not None else b"",
                          capture_output=True, cwd=cwd, timeout=300,
                          check=False)
    return done.returncode, done.stdout, done.stderr


@pytest.fixture
def both(cli: str, tmp_path: "os.PathLike[str]") -> Callable[[Case], None]:
    def check(case: Case) -> None:
        arguments, stdin = case
        want = run([cli, *arguments], stdin, str(tmp_path))
        got = run([sys.executable, "-m", "tharvel", *arguments], stdin,
                  str(tmp_path))
        assert got == want
    return check


def shipped(data: str) -> list[str]:
    return sorted(glob.glob(os.path.join(data, "*.gen")) +
                  [os.path.join(data, "names.txt")])


# Seeds at both ends of their range and between, each with a maximum.
RUNS = [("0", "2"), ("42", "3"), ("4294967295", "10"), ("2026", "4")]


def test_names_of_every_shipped_file(both: Callable[[Case], None],
                                     data: str) -> None:
    for path in shipped(data):
        for seed, most in RUNS:
            both((["-n", "300", "-s", seed, "-m", most, path], None))


FILTERS = [
    ["--unique"],
    ["--new-only"],
    ["--unique", "--new-only"],
    ["--min-syllables", "3", "-m", "5", "--unique"],
    # No repeats over a small space: every distinct name, then the note.
    ["-m", "2", "--unique", "-n", "100000"],
    ["--print-seed"],
]


def test_filters(both: Callable[[Case], None], data: str) -> None:
    for path in (os.path.join(data, "dwarves.gen"),
                 os.path.join(data, "names.txt")):
        for options in FILTERS:
            both((["-s", "7", "-n", "2000", *options, path], None))


def test_block_lists(both: Callable[[Case], None], data: str,
                     tmp_path: "os.PathLike[str]") -> None:
    elves = os.path.join(data, "elves.gen")
    short = os.path.join(tmp_path, "short.txt")
    with open(short, "wb") as out:
        out.write(b"el\r\n  th \n\nq\xc3\xa9\nAR\n")
    every = os.path.join(tmp_path, "every.txt")
    with open(every, "wb") as out:
        out.write(b"\n".join(bytes([c]) for c in b"aeiouy"))
    # Past 16 MiB, cut inside a word and at a line's end.
    inside = os.path.join(tmp_path, "inside.txt")
    with open(inside, "wb") as out:
        out.write(b"zzzzzzz\n" * (2 * 1024 * 1024) + b"xy\nel\n")
    at_end = os.path.join(tmp_path, "at-end.txt")
    with open(at_end, "wb") as out:
        out.write(b"zzzzzzz\n" * (2 * 1024 * 1024) + b"el\n")
    cases: list[Case] = [
        (["-s", "3", "-n", "500", "--exclude", short, elves], None),
        (["-s", "3", "-n", "500", "--exclude", short, "--exclude", short,
          "--unique", elves], None),
        (["-s", "3", "-n", "50", "--exclude", every, elves], None),
        (["-s", "3", "-n", "50", "--exclude", every, "--new-only", elves],
         None),
        (["-s", "3", "-n", "500", "--exclude", "-", elves], b"el\nth\n"),
        (["-s", "3", "-n", "100", "--exclude", inside, elves], None),
        (["-s", "3", "-n", "100", "--exclude", at_end, elves], None),
        (["-s", "3", "-n", "5", "--exclude", "/nonexistent/list", elves],
         None),
        (["-s", "3", "-n", "5", "--exclude", str(tmp_path), elves], None),
    ]
    for case in cases:
        both(case)


def test_letters_beyond_a_to_z(both: Callable[[Case], None],
                               tmp_path: "os.PathLike[str]") -> None:
    cyrillic = os.path.join(tmp_path, "cyrillic.txt")
    with open(cyrillic, "wb") as out:
        out.write("Борис Людмила Наталья Александр Владимир Светлана Андрей "
                  "Екатерина Дмитрий Ольга Татьяна Сергей Михаил Анна Иван "
                  "Мария\n".encode())
    accented = os.path.join(tmp_path, "accented.txt")
    with open(accented, "wb") as out:
        out.write("Zoëla Zoëri Manel Toril Kavel Zoeta Éowen Sarel Mara-Lin "
                  "D'arveth D’arwen".encode() + b" Zo\xffe\n")
    words = os.path.join(tmp_path, "words.txt")
    with open(words, "wb") as out:
        out.write("zoe\nA-L\n".encode())
    for case in (["-n", "5", "-s", "1", cyrillic],
                 ["-n", "500", "-s", "1", "--letters", "any", "-m", "4",
                  cyrillic],
                 ["-n", "300", "-s", "2", "--letters", "any", accented],
                 ["-n", "300", "-s", "2", "--letters", "any", "--unique",
                  "--exclude", words, accented],
                 ["-n", "300", "-s", "2", "--letters", "any", "--exclude",
                  words, "--ignore-marks", accented],
                 ["--stats", "--letters", "any", "-m", "5", accented]):
        both((case, None))


def test_name_files_of_every_kind(both: Callable[[Case], None], data: str,
                                  tmp_path: "os.PathLike[str]") -> None:
    with open(os.path.join(data, "elves.gen"), "rb") as file:
        elves = file.read()
    huge = os.path.join(tmp_path, "huge.gen")
    with open(huge, "wb") as out:
        out.write(elves + b" " * (17 * 1024 * 1024))
    binary = os.path.join(tmp_path, "binary.gen")
    with open(binary, "wb") as out:
        out.write(bytes(range(256)) * 64)
    few = os.path.join(tmp_path, "few.gen")
    with open(few, "wb") as out:
        out.write(b"Arathel Miriel Tam Eldor\n")
    odd_name = os.path.join(tmp_path, "it's\nodd")
    cases: list[Case] = [
        (["-s", "5", "-n", "20", "-"], elves),
        (["-s", "5", "-n", "20", huge], None),
        (["-s", "5", "-n", "20", "-"], elves + b" " * (17 * 1024 * 1024)),
        (["-s", "5", "-n", "20", binary], None),
        (["-s", "5", "-n", "20", few], None),
        (["-s", "5", "-n", "20", "--min-syllables", "3", "-m", "4", few],
         None),
        (["-n", "20", "/nonexistent/elves.gen"], None),
        (["-n", "20", odd_name], None),
        (["-n", "20", data], None),
        (["-n", "0", os.path.join(data, "elves.gen")], None),
        (["-n", "3", "-s", "1", "/dev/null"], None),
        (["--stats", os.path.join(data, "elves.gen")], None),
        (["--stats", "--json", "-m", "10", os.path.join(data, "dwarves.gen")],
         None),
        (["--stats", "--min-syllables", "3", "-m", "6", few], None),
        (["--stats", "-"], elves),
    ]
    for case in cases:
        both(case)


def test_command_lines(both: Callable[[Case], None], data: str) -> None:
    elves = os.path.join(data, "elves.gen")
    rows: list[list[str]] = [
            [], ["-h"], ["--help"], ["-V"], ["--version"], ["-V", "-n", "x"],
            ["-n", "x", elves], ["-n", "-5", elves], ["-n", "+5", elves],
            ["-n", "-0", elves], ["-n", "99999999999999999999", elves],
            ["-n", "010", "-s", "3", elves], ["-n", "", elves],
            ["-m", "11", elves], ["-m", "1", elves],
            ["--min-syllables", "4", "-m", "3", elves],
            ["-s", "4294967296", elves], ["-s", "0x10", elves],
            ["--bogus", elves], ["--bogus=3", elves], ["-x", elves],
            ["-un", elves], ["--count=", elves], ["--unique=1", elves],
            ["--help=no", elves], ["-n"], ["-n", "3", "-n"],
            ["--exclude"], ["-n", elves], ["-nx", elves], ["-s=5", elves],
            ["--count=4", "-s", "9", elves], ["-n4", "-s9", elves],
            ["-n", "2", "-n", "6", "-s", "9", elves],
            [elves, "extra"], [elves, "--", "-n"], ["--", "-n"],
            ["--json", elves], ["--stats", "-n", "3", elves],
            ["--stats", "--exclude", elves, elves],
            ["--exclude", "-", "-"], ["-h", "-n", "x"], ["-x", "-h"],
            ["--letters", "greek", elves], ["--letters", "x"],
            ["--letters"], ["--letters=", elves], ["--ignore-marks", elves],
            ["--ignore-marks=1", elves],
            ["--letters", "any", "--letters", "ascii", "--ignore-marks",
             elves],
            ["--stats", "--letters", "any", "--ignore-marks", elves],
            ["--letters", "any", "-n", "50", "-s", "3", elves],
            ["-n", "--unique", elves]]
    for arguments in rows:
        both((arguments, None))


def test_output_that_fails(cli: str, data: str) -> None:
    elves = os.path.join(data, "elves.gen")
    for arguments in (["-n", "100000", "-s", "1", elves], ["-h"], ["-V"],
                      ["--stats", elves]):
        results = []
        for command in ([cli], [sys.executable, "-m", "tharvel"]):
            with open("/dev/full", "wb") as full:
                done = subprocess.run([*command, *arguments], stdout=full,
                                      stderr=subprocess.PIPE, check=False)
            results.append((done.returncode, done.stderr))
        assert results[0] == results[1], arguments


def test_a_reader_that_goes_away(cli: str, data: str) -> None:
    elves = os.path.join(data, "elves.gen")
    results = []
    for command in ([cli], [sys.executable, "-m", "tharvel"]):
        writer = subprocess.Popen([*command, "-n", "100000000", "-s", "1",
                                   elves], stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE)
        assert writer.stdout is not None and writer.stderr is not None
        first = writer.stdout.readline()
        writer.stdout.close()
        results.append((first, writer.wait(), writer.stderr.read()))
        writer.stderr.close()
    assert results[0] == results[1]


def test_an_interrupt_ends_both_alike(cli: str, data: str) -> None:
    elves = os.path.join(data, "elves.gen")
    results = []
    for command in ([cli], [sys.executable, "-m", "tharvel"]):
        writer = subprocess.Popen([*command, "-n", "9223372036854775807",
                                   "--unique", "-m", "10", elves],
                                  stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE)
        assert writer.stdout is not None
        writer.stdout.readline()
        writer.send_signal(signal.SIGINT)
        _, errors = writer.communicate()
        results.append((writer.returncode, errors))
    assert results[0] == results[1] == (-signal.SIGINT, b"")


def test_a_closed_standard_input(cli: str, data: str) -> None:
    elves = os.path.join(data, "elves.gen")
    results = []
    for command in ([cli], [sys.executable, "-m", "tharvel"]):
        for arguments in (["-n", "2", "-"], ["-n", "2", "--exclude", "-",
                                             elves]):
            done = subprocess.run(["sh", "-c", 'exec <&-; exec "$@"', "sh",
                                   *command, *arguments],
                                  capture_output=True, check=False)
            results.append((done.returncode, done.stdout, done.stderr))
    assert results[:2] == results[2:]


def test_family_names_and_titles(both: Callable[[Case], None], data: str,
                                 tmp_path: "os.PathLike[str]") -> None:
    elves = os.path.join(data, "elves.gen")
    dwarves = os.path.join(data, "dwarves.gen")
    titles = os.path.join(tmp_path, "titles.txt")
    with open(titles, "wb") as out:
        out.write(b"\xef\xbb\xbf{name} the Bold\r\n\r\n  Lady {name} \r\n")
    bad: list[str] = []
    for i, text in enumerate([b"{name}\n\nthe Bold\n", b"{name} of {name}",
                              b"\n\n", b"{name}" + b"x" * 195,
                              b"{name}\nLa\0dy {name}\n",
                              b"".join(b"%d {name}\n" % n
                                       for n in range(1001))]):
        path = os.path.join(tmp_path, "bad%d.txt" % i)
        with open(path, "wb") as out:
            out.write(text)
        bad.append(path)
    rows: list[list[str]] = [
        ["-s", "3", "-n", "500", "--surnames", dwarves, elves],
        ["-s", "3", "-n", "500", "-m", "4", "--surnames", dwarves,
         "--surname-max-syllables", "2", elves],
        ["-s", "9", "-n", "500", "--titles", titles, elves],
        ["-s", "9", "-n", "500", "--surnames", dwarves, "--titles", titles,
         "--unique", "--new-only", elves],
        ["-s", "1", "-n", "100000", "-m", "2", "--unique", "--surnames",
         dwarves, "--surname-max-syllables", "2", elves],
        ["--surname-max-syllables", "3", elves],
        ["--surnames", dwarves, "--surname-max-syllables", "11", elves],
        ["--stats", "--titles", titles, elves],
        ["--surnames", "-", "--titles", "-", elves],
        ["--surnames", os.path.join(tmp_path, "missing"), elves],
        ["-n", "0", "--titles", bad[0], elves],
        *[["--titles", path, elves] for path in bad],
    ]
    for arguments in rows:
        both((arguments, None))
