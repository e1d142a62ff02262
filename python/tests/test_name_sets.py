"""python -m tharvel --set and --list-sets against the built tharvel-cli:
the same sets found in the same folders, the same bytes and exit status.
Each program's own installed folder (the build tree's copy beside
tharvel-cli, the package's copy inside the wheel) is the one place they
may differ, so it is replaced by one marker before the outputs are
compared; the user's folders are the same folders for both."""

import os
import subprocess
import sys
from typing import Callable

import pytest

import tharvel

Run = Callable[[list[str]], None]
INSTALLED = b"<installed>"


def installed_folders(cli: str) -> list[bytes]:
    # Where each program looks last, as it finds that place itself.
    beside_cli = os.path.join(os.path.dirname(os.path.realpath(cli)),
                              os.pardir, "share", "tharvel", "names")
    in_package = os.path.join(os.path.dirname(tharvel.__file__), "names")
    return [os.fsencode(os.path.normpath(folder))
            for folder in (beside_cli, in_package)]


def write(path: str, data: bytes) -> None:
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


@pytest.fixture
def folders(tmp_path: "os.PathLike[str]") -> dict[str, str]:
    """An empty user folder and data folder, so that no set installed on
    this machine joins in."""
    home = os.path.join(tmp_path, "home")
    dirs = os.path.join(tmp_path, "dirs")
    os.makedirs(home)
    os.makedirs(dirs)
    return {"XDG_DATA_HOME": home, "XDG_DATA_DIRS": dirs}


@pytest.fixture
def both(cli: str, folders: dict[str, str],
         tmp_path: "os.PathLike[str]") -> Run:
    marked = installed_folders(cli)

    def check(arguments: list[str]) -> None:
        environment = dict(os.environ, **folders)
        results = []
        for command, own in (([cli], marked[0]),
                             ([sys.executable, "-m", "tharvel"], marked[1])):
            done = subprocess.run([*command, *arguments], capture_output=True,
                                  cwd=tmp_path, env=environment, timeout=300,
                                  check=False)
            results.append((done.returncode,
                            done.stdout.replace(own, INSTALLED),
                            done.stderr.replace(own, INSTALLED)))
        assert results[0] == results[1], arguments
    return check


def test_the_installed_sets(both: Run, data: str) -> None:
    rows = [
        ["--list-sets"], ["--list-sets", "--json"], ["--json", "--list-sets"],
        ["--set", "elves", "-n", "200", "-s", "5", "-m", "4", "--unique"],
        ["--set=dwarves", "-n", "50", "-s", "9", "--print-seed"],
        ["--set", "nope", "--set", "elves", "-n", "20", "-s", "1"],
        # Real names: new ones only, unless asked otherwise.
        ["--set", "english-female", "-n", "300", "-s", "1"],
        ["--set", "english-female", "-n", "300", "-s", "1", "--no-new-only"],
        ["--set", "english-female", "--stats", "--json"],
        ["--set", "elves", "--stats", "-m", "6"],
        ["--set", "nope"], ["--set", "elves.gen"], ["--set", "../elves"],
        ["--set", os.path.join(data, "elves.gen")], ["--set", ""],
        ["--set"], ["--set="], ["--list-sets=1"], ["--no-new-only=yes"],
        ["--list-sets", "elves"], ["--list-sets", "-n", "3"],
        ["--list-sets", "--stats"], ["--list-sets", "--set", "elves"],
        ["--set", "elves", os.path.join(data, "elves.gen")],
        ["--set", "elves", "--new-only", "--no-new-only"],
        ["--stats", "--no-new-only", "--set", "elves"],
        ["--json", "--set", "elves"], ["--bogus"], ["--no-new-only"],
        ["--list-sets", "--bogus"], ["--list-sets", "-s", "x"],
        ["--list-sets", "-h"],
    ]
    for arguments in rows:
        both(arguments)


# A user's folder with sets of its own: one in place of an installed set,
# one of real names, one with no entry, and lines that cannot be read.
USER_MANIFEST = (
    b"\xef\xbb\xbf; my sets\r\n"
    b"stray = before any section\n"
    b"[elves]\n"
    b"file = my-elves.gen\n"
    b"title = My elves\n"
    b"culture = Mine\n"
    b"max = 11\n"
    b"new-only = maybe\n"
    b"colour = blue\n"
    b"[kin]\n"
    b"title = Kin \"quoted\"\tand \\ tabbed\n"
    b"culture = Mine\n"
    b"kind = given\n"
    b"gender = mixed\n"
    b"max = 4\n"
    b"licence = CC0-1.0\n"
    b"new-only = yes\n"
    b"[kin]\n"
    b"title = again\n"
    b"[bad id!]\n"
    b"title = refused, and so is this line\n"
    b"[escape]\n"
    b"file = ../elves.gen\n"
    b"[gone]\n"
    b"file = gone.gen\n"
    b"[unclosed\n"
    b"no equals sign here\n"
)
KIN = b"Aldo Berin Corra Dalen Eowa Farin Galen Hesta Iwen Jorin Kalen\n"


def test_a_users_own_sets(both: Run, folders: dict[str, str],
                          data: str) -> None:
    mine = os.path.join(folders["XDG_DATA_HOME"], "tharvel", "names")
    write(os.path.join(mine, "name-sets.ini"), USER_MANIFEST)
    with open(os.path.join(data, "dwarves.gen"), "rb") as dwarves:
        write(os.path.join(mine, "my-elves.gen"), dwarves.read())
    write(os.path.join(mine, "kin.gen"), KIN * 3)
    write(os.path.join(mine, "coastal_watch-towers.gen"), KIN)
    # A data folder below the user's: its dwarves give way to the
    # installed ones only if it is not searched first.
    shared = os.path.join(folders["XDG_DATA_DIRS"], "tharvel", "names")
    write(os.path.join(shared, "dwarves.gen"), KIN * 2)
    write(os.path.join(shared, "elves.gen"), KIN)
    rows = [
        ["--list-sets"], ["--list-sets", "--json"],
        ["--set", "elves", "-n", "100", "-s", "3"],
        ["--set", "dwarves", "-n", "100", "-s", "3"],
        ["--set", "kin", "-n", "100", "-s", "3"],
        ["--set", "kin", "-n", "100", "-s", "3", "--no-new-only"],
        ["--set", "coastal_watch-towers", "-n", "5", "-s", "3"],
        ["--set", "gone"], ["--set", "escape"],
    ]
    for arguments in rows:
        both(arguments)


def test_folders_given_oddly(both: Run, folders: dict[str, str],
                             tmp_path: "os.PathLike[str]") -> None:
    # Relative folders are passed over, a trailing slash is the same
    # folder, and a manifest that is a folder is no manifest.
    shared = os.path.join(folders["XDG_DATA_DIRS"], "tharvel", "names")
    write(os.path.join(shared, "kin.gen"), KIN * 3)
    os.makedirs(os.path.join(shared, "name-sets.ini"))
    write(os.path.join(tmp_path, "here", "tharvel", "names", "here.gen"), KIN)
    folders["XDG_DATA_DIRS"] = ("here::" + folders["XDG_DATA_DIRS"] + "/:" +
                                folders["XDG_DATA_DIRS"])
    # A relative XDG_DATA_HOME: the folder below HOME in its place.
    folders["XDG_DATA_HOME"] = "home"
    folders["HOME"] = os.path.join(tmp_path, "elsewhere")
    write(os.path.join(folders["HOME"], ".local", "share", "tharvel", "names",
                       "home-kin.gen"), KIN)
    for arguments in (["--list-sets"], ["--list-sets", "--json"],
                      ["--set", "here"], ["--set", "kin", "-n", "9", "-s", "4"],
                      ["--set", "home-kin", "-n", "9", "-s", "4"]):
        both(arguments)
