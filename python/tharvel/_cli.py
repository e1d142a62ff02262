"""``python -m tharvel``: tharvel-cli's options, messages and exit statuses,
over this package. The same seed, file and options print the same bytes on
standard output and standard error as tharvel-cli, whose name its messages
carry, so that a script may call either."""

from __future__ import annotations

import ctypes
import os
import secrets
import sys
import warnings
from dataclasses import dataclass, field
from typing import Optional, Sequence

from . import (Error, FileError, Generator, LoadEnd, NameSet, OutOfMemoryError,
               Status, _name_sets)
from ._native import lib

PROGRAM = "tharvel-cli"
EXIT_FAILURE = 1
EXIT_USAGE = 2
MAX_SYLLABLES = 10
MAX_BYTES_PER_FILE = 16 * 1024 * 1024
MIN_NAMES_PER_TABLE = 5
HOPELESS_STREAK = 10000000
# Names a batch asks the library for at once: about a megabyte.
CHUNK_NAMES = 1 << 16


class _Usage(Exception):
    """A bad command line: the one-line message is its text."""


# Quoting of names in messages, as a shell would need them.

def _control_length(text: bytes) -> int:
    c = text[0]
    if c < 0x20 or c == 0x7F:
        return 1
    if c == 0xC2 and len(text) > 1 and 0x80 <= text[1] <= 0x9F:
        return 2
    return 0


def _escaped(control: bytes) -> bytes:
    named = b"\a\b\t\n\v\f\r"
    letters = b"abtnvfr"
    out = b""
    for c in control:
        at = named.find(bytes([c])) if c != 0 else -1
        if at >= 0:
            out += b"\\" + letters[at:at + 1]
        else:
            out += b"\\%d%d%d" % (c >> 6, (c >> 3) & 7, c & 7)
    return out


def _needs_quotes(text: bytes) -> bool:
    if text in (b"", b"{", b"}"):
        return True
    for i, c in enumerate(text):
        if _control_length(text[i:]) != 0:
            return True
        if c in b"#~" and i == 0:
            return True
        if c != 0 and c in b" !\"$&'()*;<=>?[\\^`|":
            return True
    return False


def shell_quoted_always(text: bytes) -> bytes:
    """``text`` quoted for a shell, control characters escaped."""
    if not text:
        return b"''"
    control = any(_control_length(text[i:]) for i in range(len(text)))
    if (not control and b"'" in text and
            not any(c in b"\"$`\\!" for c in text)):
        return b'"' + text + b'"'
    quoted = b"'"
    while text:
        length = _control_length(text)
        if length:
            quoted += b"'$'" + _escaped(text[:length]) + b"''"
            text = text[length:]
            continue
        quoted += b"'\\''" if text[:1] == b"'" else text[:1]
        text = text[1:]
    quoted += b"'"
    if quoted.startswith(b"''"):
        quoted = quoted[2:]
    if len(quoted) >= 2 and quoted.endswith(b"''"):
        quoted = quoted[:-2]
    return quoted


def shell_quoted(text: bytes) -> bytes:
    """``text`` as it is, or quoted where a shell would need it."""
    return shell_quoted_always(text) if _needs_quotes(text) else text


# Output: bytes straight to the descriptors, as tharvel-cli writes them.

def _write_all(fd: int, data: bytes) -> None:
    view = memoryview(data)
    while view:
        view = view[os.write(fd, view):]


def _report(text: bytes) -> None:
    try:
        _write_all(2, PROGRAM.encode() + b": " + text + b"\n")
    except OSError:
        pass


def _one_line(text: bytes) -> bytes:
    text = text.replace(b"\n", b" ").rstrip(b" ")
    return (text + b"; try '" + PROGRAM.encode() + b" --help'")


# The command line, read as tharvel-cli's parser reads it.

@dataclass
class Options:
    count: int = 1
    min_syllables: int = 2
    max_syllables: int = 3
    seed: Optional[int] = None
    print_seed: bool = False
    unique: bool = False
    new_only: bool = False
    exclude_files: list[bytes] = field(default_factory=list)
    letters: str = "ascii"
    ignore_marks: bool = False
    surname_file: Optional[bytes] = None
    surname_max_syllables: int = 0  # 0: max_syllables
    title_file: Optional[bytes] = None
    stats: bool = False
    json: bool = False
    list_sets: bool = False
    # --set: a set's id, in place of name_file; None when not given.
    set_name: Optional[bytes] = None
    no_new_only: bool = False
    name_file: bytes = b""


@dataclass
class _Option:
    names: tuple[str, ...]
    key: str
    takes_value: bool

    @property
    def long(self) -> str:
        return self.names[-1]


# In the order tharvel-cli defines them, which is the order of its checks.
_OPTIONS = [
    _Option(("-h", "--help"), "help", False),
    _Option(("-V", "--version"), "version", False),
    _Option(("-n", "--count"), "count", True),
    _Option(("-m", "--max-syllables"), "max", True),
    _Option(("--min-syllables",), "min", True),
    _Option(("-s", "--seed"), "seed", True),
    _Option(("--print-seed",), "print_seed", False),
    _Option(("--unique",), "unique", False),
    _Option(("--new-only",), "new_only", False),
    _Option(("--exclude",), "exclude", True),
    _Option(("--letters",), "letters", True),
    _Option(("--ignore-marks",), "ignore_marks", False),
    _Option(("--surnames",), "surnames", True),
    _Option(("--surname-max-syllables",), "surname_max", True),
    _Option(("--titles",), "titles", True),
    _Option(("--no-new-only",), "no_new_only", False),
    _Option(("--stats",), "stats", False),
    _Option(("--list-sets",), "list_sets", False),
    _Option(("--json",), "json", False),
    _Option(("--set",), "set", True),
]
# The name file's place among the options given, for the checks that name
# the first option they refuse.
_NAME_FILE = _Option(("NAME_FILE",), "name_file", False)
_BY_NAME = {name: option for option in _OPTIONS for name in option.names}
_RANGES = {"count": (0, 2 ** 63 - 1), "max": (2, MAX_SYLLABLES),
           "min": (2, MAX_SYLLABLES), "seed": (0, 2 ** 32 - 1),
           "surname_max": (2, MAX_SYLLABLES)}


def _read_decimal(text: bytes) -> Optional[int]:
    if not text or not text.isdigit():
        return None
    return int(text)


def _range_error(text: bytes, low: int, high: int) -> Optional[bytes]:
    value = _read_decimal(text)
    if value is not None and low <= value <= high:
        return None
    sign = text[:1] in (b"+", b"-")
    digits = text[1:] if sign else text
    if not digits or not digits.isdigit():
        return shell_quoted_always(text) + b" is not a whole number"
    unsigned = _read_decimal(digits)
    if (sign and unsigned is not None and low <= unsigned <= high and
            (text[:1] == b"+" or unsigned == 0)):
        return b"'" + text + b"' must be written without a sign"
    return b"value %s not in range [%d - %d]" % (text, low, high)


def _attached_value_error(argv: Sequence[bytes]) -> Optional[bytes]:
    i = 0
    while i < len(argv):
        argument = argv[i]
        if argument == b"--":
            break
        if b"=" not in argument:
            option = _BY_NAME.get(argument.decode("utf-8", "replace"))
            if option is not None and option.takes_value:
                i += 1
            i += 1
            continue
        if argument.startswith(b"--"):
            name = argument[:argument.index(b"=")]
            option = _BY_NAME.get(name.decode("utf-8", "replace"))
            if option is not None:
                if not option.takes_value:
                    return name + b" takes no value"
                if argument.endswith(b"="):
                    return name + b" needs a value"
        i += 1
    return None


class _Version(Exception):
    pass


_Given = list[tuple[_Option, bytes]]
_Extras = list[tuple[bytes, bool]]


def _parse(argv: Sequence[bytes]) -> tuple[Options, _Given, set[str],
                                             _Extras]:
    """The options in the order given (with values), the keys of flags
    given, and the arguments left over (each with whether it came after
    "--")."""
    given: list[tuple[_Option, bytes]] = []
    flags: set[str] = set()
    extras: list[tuple[bytes, bool]] = []
    options = Options()
    have_file = False
    after_mark = False

    def take(option: _Option, value: Optional[bytes]) -> None:
        if option.key == "version":
            raise _Version()
        if not option.takes_value:
            flags.add(option.key)
            given.append((option, b""))
            return
        assert value is not None
        given.append((option, value))

    def positional(argument: bytes) -> None:
        nonlocal have_file
        if not have_file:
            options.name_file = argument
            have_file = True
            given.append((_NAME_FILE, argument))
        else:
            extras.append((argument, after_mark))

    i = 0
    while i < len(argv):
        argument = argv[i]
        i += 1
        if after_mark:
            positional(argument)
        elif argument == b"--":
            after_mark = True
        elif argument.startswith(b"--") and len(argument) > 2:
            name, equals, attached = argument.partition(b"=")
            option = _BY_NAME.get(name.decode("utf-8", "replace"))
            if option is None:
                extras.append((argument, False))
            elif not option.takes_value:
                take(option, None)
            elif equals:
                take(option, attached)
            elif i < len(argv):
                take(option, argv[i])
                i += 1
            else:
                raise _Usage(option.long.encode() + b" needs a value")
        elif (argument.startswith(b"-") and len(argument) > 1 and
              not argument[1:2].isdigit()):
            rest = argument[1:]
            while rest:
                option = _BY_NAME.get("-" + chr(rest[0]))
                if option is None:
                    extras.append((b"-" + rest if rest != argument[1:]
                                   else argument, False))
                    break
                rest = rest[1:]
                if not option.takes_value:
                    take(option, None)
                    continue
                if rest:
                    take(option, rest)
                elif i < len(argv):
                    take(option, argv[i])
                    i += 1
                else:
                    raise _Usage(option.long.encode() + b" needs a value")
                break
        else:
            positional(argument)
    if not have_file:
        flags.add("no_file")
    return options, given, flags, extras


HELP_LINES = [
    f"Usage: {PROGRAM} [OPTIONS] NAME_FILE   or   {PROGRAM} [OPTIONS] "
    "--set NAME",
    f"       {PROGRAM} --stats [--json] [-m N] NAME_FILE | --list-sets "
    "[--json]",
    "Prints names in the style of NAME_FILE (plain text; - for standard "
    "input).",
    "",
    "  -n, --count N          names to print (default 1; 0 prints none)",
    f"  -m, --max-syllables N  most syllables of a name, 2 to {MAX_SYLLABLES}"
    " (default 3)",
    f"      --min-syllables N  fewest syllables of a name, 2 to "
    f"{MAX_SYLLABLES} (default 2)",
    "  -s, --seed N           start of the random sequence, 0 to 4294967295",
    "      --print-seed       write the seed used to standard error",
    "      --unique, --new-only  never a name twice; never one of the file's "
    "own",
    "      --exclude FILE     no name that contains a word of FILE (a word a "
    "line;",
    "                         - for standard input); may be given again",
    "      --set NAME         use name set NAME; --no-new-only: its own names "
    "too",
    "      --letters any      letters beyond A to Z, hyphens, apostrophes too",
    "      --ignore-marks     with --letters any: --exclude ignores accents",
    "      --surnames FILE    add a family name from FILE "
    "(--surname-max-syllables N)",
    "      --titles FILE      set each name in a title of FILE: "
    "{name} the Bold",
    "      --stats, --list-sets [--json]  what the file can make; the name "
    "sets",
    "  -h, --help, -V, --version  show this help, or the version, and exit",
    "Exit status: 0 all printed, 1 fewer or output failed, 2 bad usage or "
    "file.",
    f"Details: man {PROGRAM}",
]


def _version_text() -> str:
    try:
        from . import _product
        name, version, notice = (_product.PRODUCT_NAME,
                                 _product.PRODUCT_VERSION, _product.COPYRIGHT)
    except ImportError:  # a source checkout, never built
        from . import __version__
        name, version, notice = "Tharvel", __version__, ""
    return f"{PROGRAM} ({name}) {version}\n{notice}\n"


def _stdout_text(text: str) -> int:
    return _stdout_bytes(text.encode())


def _stdout_bytes(data: bytes) -> int:
    try:
        _write_all(1, data)
    except OSError as error:
        _report(b"write error: " + os.strerror(error.errno or 0).encode())
        return EXIT_FAILURE
    return 0


def parse_arguments(argv: Sequence[bytes]) -> tuple[int, Options]:
    """Reads the arguments. Returns -1 and the options when they were
    accepted; else the exit status after help, the version or a one-line
    error has been written."""
    options = Options()
    try:
        error = _attached_value_error(argv)
        if error is not None:
            raise _Usage(error)
        options, given, flags, extras = _parse(argv)
        # The values' checks, in the order the options are defined.
        last: dict[str, bytes] = {}
        for option, value in given:
            if option.takes_value and option.key != "exclude":
                last[option.key] = value
        for option in _OPTIONS:
            if option.key in _RANGES and option.key in last:
                problem = _range_error(last[option.key], *_RANGES[option.key])
                if problem is not None:
                    raise _Usage(option.long.encode() + b": " + problem)
            if option.key == "letters" and "letters" in last and \
                    last["letters"] not in (b"any", b"ascii"):
                raise _Usage(b"--letters: " + last["letters"] +
                             b" not in {any,ascii}")
        if "help" in flags:
            return _stdout_text("".join(line + "\n" for line in HELP_LINES)),\
                options
        if "surname_max" in last and "surnames" not in last:
            raise _Usage(b"--surname-max-syllables requires --surnames")
        if extras:
            raise _Usage(_extra_text(extras))
        # What the names come from: a file, a set, or nothing to make.
        if "list_sets" in flags:
            for option, _ in given:
                if option is _NAME_FILE:
                    raise _Usage(b"--list-sets takes no NAME_FILE")
                if option.key not in ("list_sets", "json"):
                    raise _Usage(option.long.encode() +
                                 b" cannot be used with --list-sets")
            options.list_sets = True
            options.json = "json" in flags
            return -1, options
        has_set = "set" in last
        if "json" in flags and "stats" not in flags:
            raise _Usage(b"--json requires --stats")
        if "no_file" not in flags and has_set:
            raise _Usage(b"give either NAME_FILE or --set NAME, not both")
        if "no_file" in flags and not has_set:
            raise _Usage(b"NAME_FILE is required")
        if "no_new_only" in flags and "new_only" in flags:
            raise _Usage(b"--new-only and --no-new-only contradict each "
                         b"other")
    except _Version:
        return _stdout_text(_version_text()), options
    except _Usage as usage:
        _report(_one_line(usage.args[0]))
        return EXIT_USAGE, options

    options.count = int(last.get("count", b"1"))
    options.max_syllables = int(last.get("max", b"3"))
    options.min_syllables = int(last.get("min", b"2"))
    if "seed" in last:
        options.seed = int(last["seed"])
    options.print_seed = "print_seed" in flags
    options.unique = "unique" in flags
    options.new_only = "new_only" in flags
    options.letters = last.get("letters", b"ascii").decode()
    options.ignore_marks = "ignore_marks" in flags
    options.stats = "stats" in flags
    options.json = "json" in flags
    options.no_new_only = "no_new_only" in flags
    options.set_name = last.get("set")
    options.exclude_files = [value for option, value in given
                             if option.key == "exclude"]
    options.surname_file = last.get("surnames")
    if "surname_max" in last:
        options.surname_max_syllables = int(last["surname_max"])
    options.title_file = last.get("titles")
    try:
        if options.ignore_marks and options.letters != "any":
            raise _Usage(b"--ignore-marks needs --letters any")
        if options.min_syllables > options.max_syllables:
            raise _Usage(b"--min-syllables " + last.get("min", b"2") +
                         b" is above --max-syllables " + last.get("max", b"3"))
        if options.stats:
            for option, _ in given:
                if option.key in ("count", "seed", "print_seed", "unique",
                                  "new_only", "exclude", "no_new_only",
                                  "ignore_marks", "surnames", "surname_max",
                                  "titles"):
                    raise _Usage(option.long.encode() +
                                 b" cannot be used with --stats")
        if (options.exclude_files.count(b"-") +
                (1 if options.name_file == b"-" else 0) +
                (1 if options.surname_file == b"-" else 0) +
                (1 if options.title_file == b"-" else 0) > 1):
            raise _Usage(b"standard input can be read only once: give - to "
                         b"one of NAME_FILE, --exclude, --surnames and "
                         b"--titles")
    except _Usage as usage:
        _report(_one_line(usage.args[0]))
        return EXIT_USAGE, options
    return -1, options


def _extra_text(extras: list[tuple[bytes, bool]]) -> bytes:
    extra, after_mark = extras[0]
    if not after_mark and len(extra) > 1 and extra.startswith(b"-"):
        return b"unknown option " + shell_quoted_always(extra.split(b"=")[0])
    return b"unexpected argument " + shell_quoted_always(extra)


# Reading the files.

def _catalogue() -> _name_sets.Catalogue:
    """Every name set: the user's folders, then the sets of this package;
    notes on the manifests' skipped lines go to standard error."""
    catalogue = _name_sets.read_catalogue(_name_sets.folders(
        os.environb, _name_sets.installed_folder()))
    for note in catalogue.notes:
        _report(note)
    return catalogue


def _budget_note(path: bytes) -> bytes:
    where = b"standard input" if path == b"-" else shell_quoted(path)
    return where + b": only the first 16 MiB were read"


def _read_input(path: bytes, limit: int) -> bytes:
    """Up to ``limit`` bytes of ``path`` ("-": standard input)."""
    if path == b"-":
        chunks = []
        while limit > 0:
            chunk = os.read(0, min(limit, 1 << 20))
            if not chunk:
                break
            chunks.append(chunk)
            limit -= len(chunk)
        return b"".join(chunks)
    with open(path, "rb") as file:
        return file.read(limit)


def _load_names(path: bytes, letters: str = "ascii") -> Optional[NameSet]:
    try:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            if path == b"-":
                names = NameSet.from_text(_read_input(
                    path, MAX_BYTES_PER_FILE + 1), letters=letters)
            else:
                names = NameSet.from_file(path, letters=letters)
    except FileError as error:
        _report(shell_quoted(path) + b": " + error.error.text.encode())
        return None
    except OutOfMemoryError:
        _report(shell_quoted(path) + b": out of memory")
        return None
    except OSError as error:
        _report(shell_quoted(path) + b": " +
                os.strerror(error.errno or 0).encode())
        return None
    if names.end == LoadEnd.BYTE_BUDGET:
        _report(_budget_note(path) + b"; the rest of the file was ignored")
    if names.invalid > 0:
        where = b"standard input" if path == b"-" else shell_quoted(path)
        _report(where + b": %d %s cut at bytes that are not UTF-8" %
                (names.invalid,
                 b"word was" if names.invalid == 1 else b"words were"))
    return names


def _beyond_ascii_text(names: NameSet) -> bytes:
    """Why a file of letters beyond A to Z makes too few names with the
    default letters; empty when that is not why."""
    n = names.beyond_ascii
    if n == 0:
        return b""
    return (b"%d %s letters outside A to Z, which end a name (as in " %
            (n, b"name has" if n == 1 else b"names have") +
            shell_quoted_always(names.first_beyond_ascii.encode(
                "utf-8", "surrogateescape")) +
            b"); --letters any reads them")


def _load_block_list(path: bytes) -> Optional[bytes]:
    budget = MAX_BYTES_PER_FILE
    try:
        text = _read_input(path, budget + 1)
    except OSError as error:
        _report(shell_quoted(path) + b": " +
                os.strerror(error.errno or 0).encode())
        return None
    cut = len(text) > budget
    after = text[budget:budget + 1] if cut else b"\n"
    if cut:
        text = text[:budget]
    dropped_word = False
    if cut and after != b"\n":
        line_start = text.rfind(b"\n") + 1
        dropped_word = line_start < len(text)
        text = text[:line_start]
    if cut:
        _report(_budget_note(path) + b"; the list was cut there" +
                (b" and the word it cut was dropped" if dropped_word else b""))
    return text


def _title_problem(text: bytes, line: int) -> bytes:
    """Why the library refused line ``line`` of a titles file (0: none),
    by the reader's rules, in tharvel-cli's words."""
    if line == 0:
        return (b"no titles: each line holds one, with {name} where the name "
                b"goes")
    if text.startswith(b"\xef\xbb\xbf"):
        text = text[3:]
    held = text.split(b"\n")[line - 1]
    if held.endswith(b"\r"):
        held = held[:-1]
    held = held.strip(b" \t")
    where = b"line %d" % line
    if b"\0" in held:
        return where + b" holds a NUL byte"
    if len(held) > 200:
        return where + b" is longer than 200 bytes"
    if b"{name}" not in held:
        return where + b" holds no {name}"
    if held.count(b"{name}") > 1:
        return where + b" holds {name} more than once"
    return where + b" is title 1001, beyond the most a list may hold"


def _load_titles(path: bytes) -> Optional[bytes]:
    try:
        text = _read_input(path, MAX_BYTES_PER_FILE)
    except OSError as error:
        _report(shell_quoted(path) + b": " +
                os.strerror(error.errno or 0).encode())
        return None
    # Refused at load, as tharvel-cli refuses it, before any other check.
    options = ctypes.c_void_p()
    if lib.tharvel_options_new(ctypes.byref(options)) != 0:
        _report(shell_quoted(path) + b": out of memory")
        return None
    line = ctypes.c_int()
    status = lib.tharvel_options_set_titles(options, text, len(text),
                                            ctypes.byref(line))
    lib.tharvel_options_free(options)
    if status != 0:
        _report(shell_quoted(path) + b": " + _title_problem(text, line.value))
        return None
    return text


def _no_usable_table_text(names: NameSet, options: Options,
                          family: bool = False) -> bytes:
    low, high = options.min_syllables, options.max_syllables
    if family:
        low = min(low, options.surname_max_syllables)
        high = options.surname_max_syllables
    text = f"no family name of {low}" if family else f"no name of {low}"
    if high > low:
        text += f" to {high}"
    text += " syllables can be made with "
    if low != 2:
        text += f"--min-syllables {low} "
    text += ("--surname-max-syllables" if family else "--max-syllables") + \
        f" {high}: "
    for n in range(low, high + 1):
        stored = names.count(n)
        if n > low:
            text += ", "
        if n == low:
            text += f"{stored} {'name' if stored == 1 else 'names'} of {n} " \
                    "syllables"
        else:
            text += f"{stored} of {n}"
    return (text + f"; each length needs at least {MIN_NAMES_PER_TABLE}"
            ).encode()


# --stats

def _distinct(names: NameSet, n: int, options: Options) -> int:
    if not options.min_syllables <= n <= options.max_syllables:
        return 0
    return names.distinct(n, n)


def _stats_text(names: NameSet, options: Options) -> str:
    total = str(names.distinct(options.max_syllables, options.min_syllables))
    width = max(len(total), len("distinct names"))
    text = "syllables  names  usable  " + "distinct names".rjust(width) + "\n"
    stored_names = 0
    for n in range(1, MAX_SYLLABLES + 1):
        stored = names.count(n)
        stored_names += stored
        distinct = _distinct(names, n, options)
        usable = distinct > 0
        text += (str(n).rjust(9) + "  " + str(stored).rjust(5) + "  " +
                 ("yes   " if usable else "no    ") + "  " +
                 (str(distinct) if usable else "-").rjust(width) + "\n")
    text += ("total".rjust(9) + "  " + str(stored_names).rjust(5) +
             "          " + total.rjust(width) + "\n")
    return text


def _stats_json(names: NameSet, options: Options) -> str:
    text = (f"{{\n  \"minSyllables\": {options.min_syllables},\n"
            f"  \"maxSyllables\": {options.max_syllables},\n  \"tables\": [\n")
    usable = []
    for n in range(1, MAX_SYLLABLES + 1):
        distinct = _distinct(names, n, options)
        text += (f"    {{\"syllables\": {n}, \"names\": {names.count(n)}, "
                 f"\"usable\": {'true' if distinct else 'false'}, "
                 f"\"distinctNames\": {distinct}}}"
                 f"{',' if n < MAX_SYLLABLES else ''}\n")
        if distinct:
            usable.append(str(n))
    total = names.distinct(options.max_syllables, options.min_syllables)
    return (text + f"  ],\n  \"usableSyllables\": [{', '.join(usable)}],\n"
            f"  \"distinctNames\": {total}\n}}\n")


def _end_text(end: Optional[Status], written: int, options: Options) -> bytes:
    filtered = options.new_only or bool(options.exclude_files)
    if end == Status.RAN_DRY:
        made = "name can" if written == 1 else "names can"
        where = "with these options" if filtered else "within these limits"
        return (f"only {written} distinct {made} be made {where}; all were "
                "printed").encode()
    if end == Status.NOTHING_PASSES:
        exclude = bool(options.exclude_files)
        why = ("is one of its own names or contains a word of --exclude"
               if exclude and options.new_only else
               "contains a word of --exclude" if exclude else
               "is one of its own names (--new-only)")
        return ("every name the file can make within these limits " + why
                ).encode()
    if end == Status.HOPELESS:
        return (f"no name passed the filters in {HOPELESS_STREAK} draws in a "
                "row; stopping").encode()
    if end == Status.OUT_OF_MEMORY:
        return f"out of memory after {written} names".encode()
    return b""


def main(argv: Optional[Sequence[str]] = None) -> int:
    """Runs as tharvel-cli with ``argv`` (without the program's name;
    default: the process's own) and returns the exit status."""
    arguments = [os.fsencode(a) for a in
                 (sys.argv[1:] if argv is None else argv)]
    status, options = parse_arguments(arguments)
    if status >= 0:
        return status
    if options.list_sets:
        catalogue = _catalogue()
        return _stdout_bytes(_name_sets.list_json(catalogue) if options.json
                             else _name_sets.list_text(catalogue))
    # An empty --set is taken as no set, and the empty file name is then
    # refused as tharvel-cli refuses it.
    if options.set_name:
        catalogue = _catalogue()
        found = catalogue.find(options.set_name)
        if found is None:
            _report(b"no name set " + shell_quoted_always(options.set_name) +
                    b"; try '" + PROGRAM.encode() + b" --list-sets'")
            return EXIT_USAGE
        options.name_file = found.path
        # Real names are examples of a style, not names to hand out.
        if found.new_only and not options.no_new_only and not options.stats:
            options.new_only = True
    seed = options.seed if options.seed is not None else secrets.randbits(32)
    if options.print_seed and not options.stats:
        _report(b"seed %d" % seed)

    names = _load_names(options.name_file, options.letters)
    if names is None:
        return EXIT_USAGE
    block_lists = []
    for path in options.exclude_files:
        words = _load_block_list(path)
        if words is None:
            return EXIT_USAGE
        block_lists.append(words)

    surnames = None
    if options.surname_file is not None:
        surnames = _load_names(options.surname_file, options.letters)
        if surnames is None:
            return EXIT_USAGE
    titles = None
    if options.title_file is not None:
        titles = _load_titles(options.title_file)
        if titles is None:
            return EXIT_USAGE

    if options.stats:
        return _stdout_text(_stats_json(names, options) if options.json
                            else _stats_text(names, options))
    if options.count == 0:
        return 0
    if not names.can_make_names(options.max_syllables,
                                options.min_syllables):
        _report(_no_usable_table_text(names, options))
        why = _beyond_ascii_text(names)
        if why:
            _report(why)
        return EXIT_FAILURE
    if options.surname_max_syllables == 0:
        options.surname_max_syllables = options.max_syllables
    if surnames is not None and not surnames.can_make_names(
            options.surname_max_syllables,
            min(options.min_syllables, options.surname_max_syllables)):
        assert options.surname_file is not None
        _report(shell_quoted(options.surname_file) + b": " +
                _no_usable_table_text(surnames, options, True))
        return EXIT_FAILURE

    generator = Generator(
        names, max_syllables=options.max_syllables,
        min_syllables=options.min_syllables, seed=seed,
        unique=options.unique, new_only=options.new_only,
        exclude=block_lists, ignore_marks=options.ignore_marks,
        surnames=surnames,
        surname_max_syllables=options.surname_max_syllables, titles=titles)
    # A name a line to a terminal, where someone is reading; in big blocks
    # into pipes and files.
    chunk = 1 if os.isatty(1) else CHUNK_NAMES
    left = options.count
    written = 0
    try:
        while left > 0 and generator.end is None:
            data = generator.read_bytes(min(left, chunk))
            _write_all(1, data)
            given = data.count(b"\n")
            written += given
            left -= given
    except OSError as error:
        _report(b"write error: " + os.strerror(error.errno or 0).encode())
        return EXIT_FAILURE
    except Error as error:  # pragma: no cover
        _report(str(error).encode())
        return EXIT_FAILURE
    text = _end_text(generator.end, written, options)
    if text:
        _report(text)
    return 0 if left == 0 else EXIT_FAILURE

