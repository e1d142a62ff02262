"""The name sets ``python -m tharvel --set`` and ``--list-sets`` use: the
.gen files of a few folders, each described by its folder's manifest,
name-sets.ini, read exactly as tharvel-cli reads them, so that both list
the same sets in the same order and refuse the same lines.

Everything here is bytes, as tharvel-cli sees its files and environment:
titles are padded and sorted by their bytes, paths are never decoded."""

from __future__ import annotations

import os
import stat
import warnings
from dataclasses import dataclass, field
from typing import Mapping, Optional

from . import Error, LoadEnd, NameSet

MANIFEST_NAME = b"name-sets.ini"
MAX_SYLLABLES = 10
# A manifest is a few kilobytes; anything past this is not one.
MAX_MANIFEST_BYTES = 1024 * 1024
_MOST_COUNTED = 2 ** 64 - 1
_SPACE = b" \t\r\n\f\v"
_PLAIN = frozenset(b"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                   b"0123456789-_.")


@dataclass
class NameSetEntry:
    id: bytes
    title: bytes = b""
    culture: bytes = b""
    kind: bytes = b""
    gender: bytes = b""
    max_syllables: int = 3
    source: bytes = b""
    licence: bytes = b""
    surnames: bytes = b""
    new_only: bool = False
    # The file as the manifest names it, and its full path once found.
    file: bytes = b""
    path: bytes = b""
    # No manifest entry describes it: only its file was found.
    unlisted: bool = False


@dataclass
class Catalogue:
    # Every set found, ordered by culture, then kind, then title.
    sets: list[NameSetEntry] = field(default_factory=list)
    notes: list[bytes] = field(default_factory=list)

    def find(self, set_id: bytes) -> Optional[NameSetEntry]:
        for entry in self.sets:
            if entry.id == set_id:
                return entry
        return None


def plain_name(name: bytes) -> bool:
    """Ids and file names: letters, digits, '-', '_' and '.', not starting
    with a dot, so that neither can leave its folder or hide."""
    return bool(name) and name[:1] != b"." and all(c in _PLAIN for c in name)


def title_from_id(set_id: bytes) -> bytes:
    """b"coastal-kingdom" -> b"Coastal Kingdom"."""
    words = set_id.replace(b"-", b" ").replace(b"_", b" ").split(b" ")
    return b" ".join(word[:1].upper() + word[1:] for word in words)


def _small_number(text: bytes) -> Optional[int]:
    if not text or len(text) > 2 or not all(48 <= c <= 57 for c in text):
        return None
    return int(text)


def _set_key(entry: NameSetEntry, key: bytes, value: bytes) -> Optional[bytes]:
    """Applies ``key`` = ``value``; the reason when it cannot be used."""
    if key == b"file":
        if not plain_name(value):
            return b"file must be a file name in the same folder"
        entry.file = value
    elif key == b"title":
        entry.title = value
    elif key == b"culture":
        entry.culture = value
    elif key == b"kind":
        entry.kind = value
    elif key == b"gender":
        entry.gender = value
    elif key == b"max":
        number = _small_number(value)
        if number is None or not 2 <= number <= MAX_SYLLABLES:
            return b"max must be a whole number from 2 to %d" % MAX_SYLLABLES
        entry.max_syllables = number
    elif key == b"source":
        entry.source = value
    elif key in (b"licence", b"license"):
        entry.licence = value
    elif key == b"surnames":
        entry.surnames = value
    elif key == b"new-only":
        if value not in (b"yes", b"no"):
            return b"new-only must be yes or no"
        entry.new_only = value == b"yes"
    # Any other key is one this reader does not know yet.
    return None


def parse_manifest(text: bytes,
                   origin: bytes) -> tuple[list[NameSetEntry], list[bytes]]:
    """The entries of manifest ``text`` in its order, and a note for each
    line skipped, ``origin`` (the manifest's path) first."""
    entries: list[NameSetEntry] = []
    notes: list[bytes] = []
    ids: set[bytes] = set()
    # None before the first section and inside a refused one.
    entry: Optional[NameSetEntry] = None
    in_refused = False
    lines = text.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()

    def note(number: int, why: bytes) -> None:
        notes.append(origin + b":%d: " % number + why)

    for number, raw in enumerate(lines, 1):
        line = raw.strip(_SPACE)
        if number == 1 and line.startswith(b"\xef\xbb\xbf"):
            line = line[3:].strip(_SPACE)
        if not line or line[:1] in (b";", b"#"):
            continue
        if line[:1] == b"[":
            entry = None
            in_refused = True
            if not line.endswith(b"]"):
                note(number, b"a section needs a ]")
                continue
            set_id = line[1:-1].strip(_SPACE)
            if not plain_name(set_id):
                note(number, b"'" + set_id + b"' is not a set's id: letters, "
                     b"digits, - _ and . only")
                continue
            if set_id in ids:
                note(number, b"[" + set_id + b"] again; the first is kept")
                continue
            ids.add(set_id)
            in_refused = False
            entry = NameSetEntry(id=set_id, file=set_id + b".gen",
                                 title=title_from_id(set_id))
            entries.append(entry)
            continue
        key, equals, value = line.partition(b"=")
        if not equals:
            note(number, b"not key = value")
            continue
        if entry is None:
            if not in_refused:
                note(number, b"a key before the first [section]")
            continue
        why = _set_key(entry, key.strip(_SPACE), value.strip(_SPACE))
        if why is not None:
            note(number, why)
    return entries, notes


def folders(environment: Mapping[bytes, bytes],
            installed: bytes) -> list[bytes]:
    """The folders to search, in order: $XDG_DATA_HOME/tharvel/names (else
    $HOME/.local/share/tharvel/names), each of $XDG_DATA_DIRS (else
    /usr/local/share and /usr/share) with tharvel/names, then
    ``installed``. Relative entries are ignored, as the XDG rules ask; a
    folder is listed once."""
    found: list[bytes] = []
    below = b"/tharvel/names"

    def add(base: bytes, under: bytes) -> None:
        if not base.startswith(b"/"):
            return
        folder = base
        while len(folder) > 1 and folder.endswith(b"/"):
            folder = folder[:-1]
        if under:
            folder += under[1:] if folder == b"/" else under
        if folder not in found:
            found.append(folder)

    data_home = environment.get(b"XDG_DATA_HOME")
    home = environment.get(b"HOME")
    if data_home is not None and data_home.startswith(b"/"):
        add(data_home, below)
    elif home is not None and home.startswith(b"/"):
        add(home + b"/.local/share", below)
    dirs = environment.get(b"XDG_DATA_DIRS") or b"/usr/local/share:/usr/share"
    for base in dirs.split(b":"):
        add(base, below)
    if installed:
        add(os.path.normpath(os.path.abspath(installed)), b"")
    return found


def installed_folder() -> bytes:
    """The sets shipped inside this package."""
    return os.fsencode(os.path.join(os.path.dirname(os.path.abspath(
        __file__)), "names"))


def _read_manifest(path: bytes) -> Optional[bytes]:
    """Its text, or None when it is missing or not a regular file; a read
    that fails keeps what came before it."""
    try:
        fd = os.open(path, os.O_RDONLY | os.O_NONBLOCK | os.O_CLOEXEC)
    except OSError:
        return None
    try:
        if not stat.S_ISREG(os.fstat(fd).st_mode):
            return None
        os.set_blocking(fd, True)
        chunks: list[bytes] = []
        left = MAX_MANIFEST_BYTES
        while left > 0:
            try:
                chunk = os.read(fd, min(left, 1 << 16))
            except OSError:
                break
            if not chunk:
                break
            chunks.append(chunk)
            left -= len(chunk)
        return b"".join(chunks)
    finally:
        os.close(fd)


def read_catalogue(searched: list[bytes]) -> Catalogue:
    """Reads the manifests and lists the .gen files of ``searched``; the
    first folder to hold an id wins, a folder that does not exist is passed
    over, and a listed file that is missing is skipped with a note."""
    catalogue = Catalogue()
    ids: set[bytes] = set()
    for folder in searched:
        if not os.path.isdir(folder):
            continue
        manifest = folder + b"/" + MANIFEST_NAME
        entries: list[NameSetEntry] = []
        text = _read_manifest(manifest)
        if text is not None:
            entries, notes = parse_manifest(text, manifest)
            catalogue.notes += notes
        described: set[bytes] = set()
        for entry in entries:
            described.add(entry.file)
            entry.path = folder + b"/" + entry.file
            if not os.path.isfile(entry.path):
                catalogue.notes.append(manifest + b": [" + entry.id + b"]: " +
                                       entry.file + b" is missing")
                continue
            if entry.id not in ids:
                ids.add(entry.id)
                catalogue.sets.append(entry)
        # Files the manifest does not describe, by name.
        others: list[bytes] = []
        try:
            with os.scandir(folder) as listing:
                for found in listing:
                    name = found.name
                    if (not name.endswith(b".gen") or name in described or
                            not plain_name(name)):
                        continue
                    try:
                        if found.is_file():
                            others.append(name)
                    except OSError:
                        continue
        except OSError:
            pass
        for name in sorted(others):
            set_id = name[:-4]
            if set_id not in ids:
                ids.add(set_id)
                catalogue.sets.append(NameSetEntry(
                    id=set_id, file=name, path=folder + b"/" + name,
                    title=title_from_id(set_id), unlisted=True))
    catalogue.sets.sort(key=lambda entry: (entry.culture, entry.kind,
                                           entry.title))
    return catalogue


def exact_name_count(entry: NameSetEntry) -> int:
    """How many distinct names the set's file can make from 2 to its
    max_syllables syllables, at most 2**64 - 1; 0 when it cannot be read
    whole."""
    try:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            with NameSet.from_file(entry.path, regular_only=True) as names:
                if names.end != LoadEnd.WHOLE_FILE:
                    return 0
                count = names.distinct(entry.max_syllables, 2)
    except (Error, OSError):
        return 0
    return min(count, _MOST_COUNTED)


def _json_quoted(text: bytes) -> bytes:
    quoted = bytearray(b'"')
    for c in text:
        if c in b'"\\':
            quoted += b"\\" + bytes([c])
        elif c < 0x20 or c == 0x7F:
            quoted += b"\\u%04x" % c
        else:
            quoted.append(c)
    return bytes(quoted) + b'"'


def list_text(catalogue: Catalogue) -> bytes:
    """--list-sets: one line a set: id, names at its longest length, title,
    culture, kind (and gender), in columns of bytes."""
    text = (b"set".ljust(22) + b"names".ljust(11) + b"title".ljust(36) +
            b"culture".ljust(18) + b"kind\n")
    for entry in catalogue.sets:
        count = b"%d" % exact_name_count(entry)
        kind = entry.kind
        if entry.gender:
            kind += b", " + entry.gender
        line = (entry.id.ljust(21) + b" " + count.rjust(10) + b" " +
                entry.title.ljust(35) + b" " + entry.culture.ljust(17) +
                b" " + kind)
        # Trailing blanks help nobody.
        text += line.rstrip(b" ") + b"\n"
    return text


def list_json(catalogue: Catalogue) -> bytes:
    """--list-sets --json: an array with every field of every set."""
    items = []
    for entry in catalogue.sets:
        items.append(
            b'  {"id": ' + _json_quoted(entry.id) +
            b', "title": ' + _json_quoted(entry.title) +
            b', "culture": ' + _json_quoted(entry.culture) +
            b', "kind": ' + _json_quoted(entry.kind) +
            b', "gender": ' + _json_quoted(entry.gender) +
            b', "maxSyllables": %d' % entry.max_syllables +
            b', "distinctNames": %d' % exact_name_count(entry) +
            b', "source": ' + _json_quoted(entry.source) +
            b', "licence": ' + _json_quoted(entry.licence) +
            b', "surnames": ' + _json_quoted(entry.surnames) +
            b', "newOnly": ' + (b"true" if entry.new_only else b"false") +
            b', "path": ' + _json_quoted(entry.path) + b"}")
    if not items:
        return b"[]\n"
    return b"[\n" + b",\n".join(items) + b"\n]\n"
