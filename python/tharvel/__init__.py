"""Pronounceable fantasy names made from a file of example names.

A :class:`NameSet` holds the example names of one name file (or text);
a :class:`Generator` draws new names from it, with the filters of
tharvel-cli: no repeats (``unique``), new names only (``new_only``) and a
block list (``exclude``). The same seed, names and options give the same
names as ``tharvel-cli --seed`` on every platform::

    import tharvel
    with tharvel.NameSet.from_file("names.txt") as names:
        print(*tharvel.Generator(names, max_syllables=3, seed=42).read(5),
              sep="\\n")

A generator is an iterator (``for name in generator``,
``itertools.islice(generator, 10)``); :meth:`Generator.read` returns a
batch as a list, much faster than one name at a time.

Every failure raises an :class:`Error`, which carries the C library's
:class:`Status`; a file that cannot be opened raises a :class:`FileError`,
which is also the matching :class:`OSError` (``except FileNotFoundError``
catches a missing name file).

The library inside this package is the engine's C interface
(tharvel/tharvel.h), called through ctypes: no compiler is needed.
"""

from __future__ import annotations

import ctypes
import enum
import errno
import os
import queue
import secrets
import threading
import warnings
from types import TracebackType
from typing import (TYPE_CHECKING, Callable, Iterable, Iterator, Optional,
                    Union)

if TYPE_CHECKING:
    # Python 3.11's; the annotations are never evaluated at run time.
    from typing import Self

from ._native import (COUNT_TEXT_ROOM, LOAD_ANY_LETTERS, LOAD_REGULAR_ONLY,
                      MAX_SYLLABLES, NAME_ROOM, lib)

__all__ = [
    "AccessError", "CannotMakeNamesError", "ClosedError", "CutWarning",
    "Error", "FileCutError", "FileError", "FileErrorCode", "Generator",
    "HopelessError", "IsADirectoryNameFileError", "LimitError", "LoadEnd",
    "MAX_SYLLABLES", "NameFileNotFoundError", "NameSet", "NothingPassesError",
    "OutOfMemoryError", "Status", "TitlesError", "__version__",
    "library_version",
]

PathLike = Union[str, bytes, "os.PathLike[str]", "os.PathLike[bytes]"]


class Status(enum.IntEnum):
    """What a call of the C library did (tharvel_status)."""

    OK = 0
    GAVE_UP = 1
    NULL_ARGUMENT = 2
    OUT_OF_RANGE = 3
    BUFFER_TOO_SMALL = 4
    OPEN_FAILED = 5
    OUT_OF_MEMORY = 6
    RAN_DRY = 7
    NOTHING_PASSES = 8
    HOPELESS = 9

    @property
    def text(self) -> str:
        """The library's short English text for the status."""
        return str(lib.tharvel_status_text(int(self)).decode("ascii"))


class LoadEnd(enum.IntEnum):
    """How the load of a name file ended (tharvel_load_end)."""

    WHOLE_FILE = 0
    BYTE_BUDGET = 1  # stopped after 16 MiB; the file went on
    READ_ERROR = 2
    OPEN_FAILED = 3


class FileErrorCode(enum.IntEnum):
    """Why a file could not be opened or read (tharvel_error), the same on
    every platform."""

    NONE = 0
    NOT_FOUND = 1
    ACCESS = 2
    IS_DIRECTORY = 3
    NOT_REGULAR = 4
    NOT_DIRECTORY = 5
    NAME_TOO_LONG = 6
    LOOP = 7
    TOO_MANY_FILES = 8
    IO = 9
    OTHER = 10

    @property
    def text(self) -> str:
        """The C library's wording, such as "No such file or directory"."""
        return str(lib.tharvel_error_text(int(self)).decode("ascii"))


_ERRNO = {
    FileErrorCode.NOT_FOUND: errno.ENOENT,
    FileErrorCode.ACCESS: errno.EACCES,
    FileErrorCode.IS_DIRECTORY: errno.EISDIR,
    FileErrorCode.NOT_REGULAR: errno.ENXIO,
    FileErrorCode.NOT_DIRECTORY: errno.ENOTDIR,
    FileErrorCode.NAME_TOO_LONG: errno.ENAMETOOLONG,
    FileErrorCode.LOOP: errno.ELOOP,
    FileErrorCode.TOO_MANY_FILES: errno.EMFILE,
    FileErrorCode.IO: errno.EIO,
}


class Error(Exception):
    """A call of the name engine failed; ``status`` says how."""

    status: Status

    def __init__(self, message: str, status: Status) -> None:
        super().__init__(message)
        self.status = status


class LimitError(Error, ValueError):
    """A syllable limit, seed or count outside what the engine takes."""


class TitlesError(LimitError):
    """A list of titles was refused: ``line`` (counted from 1, empty lines
    included) holds no ``{name}``, holds it twice, holds a NUL byte or is
    longer than 200 bytes, or is title 1001; 0 for a list without titles."""

    def __init__(self, message: str, line: int) -> None:
        super().__init__(message, Status.OUT_OF_RANGE)
        self.line = line


class ClosedError(Error, ValueError):
    """The name set or generator was closed."""


class CannotMakeNamesError(Error):
    """No length within the limits has a table of at least five names."""


class NothingPassesError(Error):
    """No name the set can make within the limits passes the filters."""


class HopelessError(Error):
    """No name passed the filters in 10,000,000 draws in a row."""


class OutOfMemoryError(Error, MemoryError):
    """The engine ran out of memory."""


class FileCutError(Error):
    """A name file longer than 16 MiB, loaded with ``strict=True``."""


class CutWarning(UserWarning):
    """A name file went on past 16 MiB: only its start was read."""


class FileError(Error, OSError):
    """A name file could not be opened or read. Also an :class:`OSError`
    with the matching ``errno`` and ``filename``; ``error`` is the
    library's own :class:`FileErrorCode`."""

    error: FileErrorCode

    def __init__(self, path: Optional[str], error: FileErrorCode,
                 status: Status = Status.OPEN_FAILED) -> None:
        OSError.__init__(self, _ERRNO.get(error, 0), error.text, path)
        self.status = status
        self.error = error


class NameFileNotFoundError(FileError, FileNotFoundError):
    """No such name file or directory."""


class AccessError(FileError, PermissionError):
    """Permission to read the name file was denied."""


class IsADirectoryNameFileError(FileError, IsADirectoryError):
    """The path is a directory, which is never read."""


_FILE_ERRORS = {
    FileErrorCode.NOT_FOUND: NameFileNotFoundError,
    FileErrorCode.ACCESS: AccessError,
    FileErrorCode.IS_DIRECTORY: IsADirectoryNameFileError,
}

_ERRORS: dict[int, type[Error]] = {
    Status.GAVE_UP: CannotMakeNamesError,
    Status.NULL_ARGUMENT: ClosedError,
    Status.OUT_OF_RANGE: LimitError,
    Status.OUT_OF_MEMORY: OutOfMemoryError,
    Status.NOTHING_PASSES: NothingPassesError,
    Status.HOPELESS: HopelessError,
}


def _raise_for(status: int, what: str = "") -> None:
    if status == Status.OK:
        return
    known = Status(status)
    text = known.text if not what else f"{what}: {known.text}"
    raise _ERRORS.get(status, Error)(text, known)


def library_version() -> str:
    """The version of the C library inside this package, "2.0.0"."""
    return str(lib.tharvel_version().decode("ascii"))


__version__ = library_version()


def _check_limits(min_syllables: int, max_syllables: int) -> None:
    for label, value in (("min_syllables", min_syllables),
                         ("max_syllables", max_syllables)):
        if not isinstance(value, int) or isinstance(value, bool):
            raise TypeError(f"{label} must be an int, not "
                            f"{type(value).__name__}")
        if not 2 <= value <= MAX_SYLLABLES:
            raise LimitError(f"{label} {value} is not in 2 to "
                             f"{MAX_SYLLABLES}", Status.OUT_OF_RANGE)
    if min_syllables > max_syllables:
        raise LimitError(f"min_syllables {min_syllables} is above "
                         f"max_syllables {max_syllables}",
                         Status.OUT_OF_RANGE)


class _Handle:
    """What every object over one of the library's handles shares: close()
    frees the handle, ``with`` closes it at the block's end, and collection
    closes it too."""

    def close(self) -> None:
        raise NotImplementedError

    def _live(self) -> ctypes.c_void_p:
        raise NotImplementedError

    def __enter__(self) -> Self:
        self._live()
        return self

    def __exit__(self, kind: Optional[type[BaseException]],
                 value: Optional[BaseException],
                 traceback: Optional[TracebackType]) -> None:
        self.close()

    def __del__(self) -> None:
        # At interpreter exit the library may be gone before the object.
        try:
            self.close()
        except Exception:  # pragma: no cover
            pass


def _letters_flag(letters: str) -> int:
    """The load flag of a ``letters`` choice: "ascii" or "any"."""
    if letters == "ascii":
        return 0
    if letters != "any":
        raise ValueError(f"letters must be 'ascii' or 'any', not {letters!r}")
    if not lib.tharvel_any_letters_available():
        raise ValueError("this build reads no letters beyond A to Z")
    return LOAD_ANY_LETTERS


class NameSet(_Handle):
    """The example names of one name file, from which generators draw.

    Made with :meth:`from_file` or :meth:`from_text`; never changed, so
    any number of threads may share one. The load's outcome is kept as
    attributes: ``kept`` words were filed in a table, ``cut`` of them had
    more than 20 characters, ``dropped`` were filed nowhere, ``more`` is
    true when the file went on past its 400th word, and ``end`` tells how
    the load ended (:class:`LoadEnd`).

    Use it in a ``with`` block, or call :meth:`close`, to free it at once;
    otherwise it is freed when collected. Generators made from it keep what
    they need, so they outlive it.
    """

    kept: int
    cut: int
    dropped: int
    more: bool
    letters: str
    invalid: int
    beyond_ascii: int
    first_beyond_ascii: str
    end: LoadEnd
    path: Optional[str]
    _handle: Optional[ctypes.c_void_p]

    def __init__(self) -> None:
        raise TypeError("use NameSet.from_file or NameSet.from_text")

    @classmethod
    def _adopt(cls, handle: ctypes.c_void_p, end: int,
               path: Optional[str]) -> NameSet:
        self = cls.__new__(cls)
        self._handle = handle
        self.end = LoadEnd(end)
        self.path = path
        kept, cut, dropped, more = (ctypes.c_int() for _ in range(4))
        _raise_for(lib.tharvel_names_words(handle, ctypes.byref(kept),
                                           ctypes.byref(cut),
                                           ctypes.byref(dropped),
                                           ctypes.byref(more)))
        self.kept, self.cut, self.dropped = kept.value, cut.value, \
            dropped.value
        self.more = bool(more.value)
        any_letters, invalid, beyond = (ctypes.c_int() for _ in range(3))
        _raise_for(lib.tharvel_names_letters(handle, ctypes.byref(any_letters),
                                             ctypes.byref(invalid),
                                             ctypes.byref(beyond)))
        self.letters = "any" if any_letters.value else "ascii"
        self.invalid, self.beyond_ascii = invalid.value, beyond.value
        first = ctypes.create_string_buffer(NAME_ROOM)
        _raise_for(lib.tharvel_names_first_beyond_ascii(handle, first,
                                                        NAME_ROOM))
        self.first_beyond_ascii = first.value.decode("utf-8",
                                                     "surrogateescape")
        return self

    @classmethod
    def from_file(cls, path: PathLike, *, regular_only: bool = False,
                  strict: bool = False, letters: str = "ascii") -> NameSet:
        """Reads the name file at ``path``: plain text, names separated by
        white space. A file that cannot be opened or read raises a
        :class:`FileError`; ``regular_only`` refuses FIFOs and devices,
        so that the load never waits. A file that goes on past 16 MiB is
        read that far, with a :class:`CutWarning`, or raises
        :class:`FileCutError` when ``strict``. ``letters="any"`` reads
        letters beyond A to Z (the file as UTF-8; hyphens and apostrophes
        between letters count as consonants); "ascii" is the default."""
        flags = _letters_flag(letters) | (LOAD_REGULAR_ONLY if regular_only
                                          else 0)
        encoded = os.fsencode(path)
        handle = ctypes.c_void_p()
        end = ctypes.c_int(LoadEnd.OPEN_FAILED)
        error = ctypes.c_int(FileErrorCode.NONE)
        status = lib.tharvel_names_load_with(
            encoded, flags,
            ctypes.byref(handle), ctypes.byref(end), ctypes.byref(error))
        shown = os.fsdecode(encoded)
        if status == Status.OPEN_FAILED or end.value == LoadEnd.READ_ERROR:
            if handle.value is not None:
                lib.tharvel_names_free(handle)
            code = FileErrorCode(error.value)
            raise _FILE_ERRORS.get(code, FileError)(shown, code,
                                                    Status(status))
        _raise_for(status, shown)
        names = cls._adopt(handle, end.value, shown)
        names._note_cut(strict)
        return names

    @classmethod
    def from_text(cls, text: Union[str, bytes], *,
                  strict: bool = False, letters: str = "ascii") -> NameSet:
        """The names of ``text`` (str, encoded as UTF-8, or bytes), read by
        the same rules as a file's, ``letters`` among them."""
        flags = _letters_flag(letters)
        data = text.encode("utf-8") if isinstance(text, str) else bytes(text)
        handle = ctypes.c_void_p()
        end = ctypes.c_int(LoadEnd.WHOLE_FILE)
        _raise_for(lib.tharvel_names_from_bytes_with(data, len(data), flags,
                                                     ctypes.byref(handle),
                                                     ctypes.byref(end)))
        names = cls._adopt(handle, end.value, None)
        names._note_cut(strict)
        return names

    def _note_cut(self, strict: bool) -> None:
        if self.end != LoadEnd.BYTE_BUDGET:
            return
        where = self.path if self.path is not None else "the text"
        message = f"{where}: only the first 16 MiB were read"
        if strict:
            self.close()
            raise FileCutError(message, Status.OK)
        warnings.warn(message, CutWarning, stacklevel=3)

    def _live(self) -> ctypes.c_void_p:
        handle: Optional[ctypes.c_void_p] = getattr(self, "_handle", None)
        if handle is None:
            raise ClosedError("the name set is closed", Status.NULL_ARGUMENT)
        return handle

    @property
    def closed(self) -> bool:
        """True once :meth:`close` was called."""
        return getattr(self, "_handle", None) is None

    def count(self, syllables: int) -> int:
        """How many example names of exactly ``syllables`` syllables (1 to
        10) were read."""
        found = ctypes.c_int()
        _raise_for(lib.tharvel_names_count(self._live(), syllables,
                                           ctypes.byref(found)),
                   f"syllables {syllables}")
        return found.value

    def distinct(self, max_syllables: int = 3, min_syllables: int = 2) -> int:
        """The exact number of distinct names generators with these limits
        can make: the size of the name space, which may exceed 64 bits."""
        _check_limits(min_syllables, max_syllables)
        text = ctypes.create_string_buffer(COUNT_TEXT_ROOM)
        _raise_for(lib.tharvel_names_distinct_text(
            self._live(), min_syllables, max_syllables, text, len(text)))
        return int(text.value)

    def can_make_names(self, max_syllables: int = 3,
                       min_syllables: int = 2) -> bool:
        """True when some length within the limits has a table of at least
        five names, so that generators can make names."""
        _check_limits(min_syllables, max_syllables)
        made = ctypes.c_void_p()
        _raise_for(lib.tharvel_generator_new(self._live(), min_syllables,
                                             max_syllables, 0,
                                             ctypes.byref(made)))
        try:
            can = ctypes.c_int()
            _raise_for(lib.tharvel_generator_can_make_names(
                made, ctypes.byref(can)))
            return bool(can.value)
        finally:
            lib.tharvel_generator_free(made)

    def close(self) -> None:
        """Frees the names now; generators made from them go on."""
        handle = getattr(self, "_handle", None)
        self._handle = None
        if handle is not None:
            lib.tharvel_names_free(handle)

    def __repr__(self) -> str:
        state = "closed" if self.closed else f"{self.kept} words"
        return f"<tharvel.NameSet {self.path or 'from text'!s}: {state}>"


_BATCH_BYTES = 1 << 20
# From this many names on, a batch is drawn alongside its splitting.
_DRAW_ALONGSIDE = 200_000


def _split(chunk: bytes) -> list[str]:
    """The names of a chunk the library wrote, each ended by a line feed."""
    return chunk[:-1].decode("utf-8", "surrogateescape").split("\n")


class Generator(_Handle):
    """A stream of new names drawn from a :class:`NameSet`.

    Names have ``min_syllables`` to ``max_syllables`` syllables (2 to 10).
    ``seed`` (0 to 4294967295) starts the random sequence: the same seed,
    names and options give the same names as ``tharvel-cli --seed``; None
    takes a fresh one, which ``seed`` then tells. Filters: ``unique`` never
    gives a name twice, ``new_only`` never one of the file's own names, and
    ``exclude`` none that contains one of its words, ignoring ASCII case
    (each item a word; an item with line feeds is read as one word a line,
    so a block list file's text may be given whole). For names read with
    ``letters="any"`` the words match ignoring case as Unicode folds it,
    and with ``ignore_marks`` ignoring accents too.

    Whole names: ``surnames``, a second :class:`NameSet`, adds a family
    name after a space, of at most ``surname_max_syllables`` syllables
    (default ``max_syllables``), drawn after the given name from the same
    random sequence; ``titles``, the text of a titles file (one title a
    line, each holding ``{name}`` once), sets each name in one title, drawn
    after the name. ``unique`` then holds for the whole name, ``new_only``
    and ``exclude`` for each part of it. A list of titles refused raises
    :class:`TitlesError` with the line at fault.

    Iterating gives one name at a time and ends when every distinct name
    that passes was given (``end`` is then :attr:`Status.RAN_DRY`); when no
    name can pass at all it raises :class:`NothingPassesError`.
    :meth:`read` gives a batch at once. Names given one at a time are drawn
    from the library a few hundred at a time; ``left`` and ``state`` count
    only the names given. A generator may be used from
    several threads: each call holds its lock. It is freed when closed
    (``with``, :meth:`close`) or collected.
    """

    names: NameSet
    seed: int
    min_syllables: int
    max_syllables: int
    unique: bool
    new_only: bool
    end: Optional[Status]

    def __init__(self, names: NameSet, *, max_syllables: int = 3,
                 min_syllables: int = 2, seed: Optional[int] = None,
                 unique: bool = False, new_only: bool = False,
                 exclude: Iterable[Union[str, bytes]] = (),
                 ignore_marks: bool = False,
                 surnames: Optional[NameSet] = None,
                 surname_max_syllables: Optional[int] = None,
                 titles: Union[str, bytes, None] = None) -> None:
        self._stream: Optional[ctypes.c_void_p] = None
        self._lock = threading.Lock()
        _check_limits(min_syllables, max_syllables)
        if seed is None:
            seed = secrets.randbits(32)
        if not isinstance(seed, int) or isinstance(seed, bool):
            raise TypeError(f"seed must be an int, not {type(seed).__name__}")
        if not 0 <= seed <= 0xFFFFFFFF:
            raise LimitError(f"seed {seed} is not in 0 to 4294967295",
                             Status.OUT_OF_RANGE)
        handle = names._live()
        if not names.can_make_names(max_syllables, min_syllables):
            counts = ", ".join(f"{names.count(n)} of {n}" for n in
                               range(min_syllables, max_syllables + 1))
            raise CannotMakeNamesError(
                f"no name of {min_syllables} to {max_syllables} syllables "
                f"can be made: names of each length {counts}; each length "
                "needs at least 5", Status.GAVE_UP)
        family_most = (max_syllables if surname_max_syllables is None
                       else surname_max_syllables)
        if surnames is not None:
            family_fewest = min(min_syllables, family_most)
            _check_limits(family_fewest, family_most)
            if not surnames.can_make_names(family_most, family_fewest):
                raise CannotMakeNamesError(
                    f"no family name of {family_fewest} to {family_most} "
                    "syllables can be made; each length needs at least 5",
                    Status.GAVE_UP)
        title_bytes = (titles.encode("utf-8") if isinstance(titles, str)
                       else titles)
        # The Python reference keeps the set alive beside the stream's own
        # hold, so that `names` always answers.
        self.names = names
        self.seed, self.min_syllables, self.max_syllables = \
            seed, min_syllables, max_syllables
        self.unique, self.new_only = bool(unique), bool(new_only)
        self.end = None
        options = ctypes.c_void_p()
        _raise_for(lib.tharvel_options_new(ctypes.byref(options)))
        try:
            _raise_for(lib.tharvel_options_set_limits(
                options, min_syllables, max_syllables))
            _raise_for(lib.tharvel_options_set_unique(options, int(unique)))
            _raise_for(lib.tharvel_options_set_new_only(options,
                                                        int(new_only)))
            words = b"".join((item.encode("utf-8") if isinstance(item, str)
                              else bytes(item)) + b"\n" for item in exclude)
            _raise_for(lib.tharvel_options_add_exclude(options, words,
                                                       len(words)))
            _raise_for(lib.tharvel_options_set_ignore_marks(
                options, int(bool(ignore_marks))))
            if surnames is not None:
                _raise_for(lib.tharvel_options_set_surnames(
                    options, surnames._live(), family_most))
            if title_bytes is not None:
                line = ctypes.c_int()
                status = lib.tharvel_options_set_titles(
                    options, title_bytes, len(title_bytes), ctypes.byref(line))
                if status == Status.OUT_OF_RANGE:
                    raise TitlesError(
                        f"line {line.value} of the titles cannot be a title"
                        if line.value else "no titles", line.value)
                _raise_for(status)
            stream = ctypes.c_void_p()
            _raise_for(lib.tharvel_stream_new(handle, options, seed,
                                              ctypes.byref(stream)))
            self._stream = stream
        finally:
            lib.tharvel_options_free(options)
        self._exclude = words
        self._ignore_marks = bool(ignore_marks)
        self._batch: Optional[ctypes.Array[ctypes.c_char]] = None
        # Names drawn ahead for one-by-one use, last first so that pop()
        # gives the next; how many the next refill draws; the end the
        # library reported, which the caller meets once `pending` is empty.
        self._pending: list[str] = []
        self._ahead = 1
        self._drawn_end: Optional[Status] = None
        # The names handed out so far, and the random state before the
        # refill that drew `pending`: `state` is worked out from them.
        self._given = 0
        self._refill_state = seed
        self._refilled = 0

    def _live(self) -> ctypes.c_void_p:
        if self._stream is None:
            raise ClosedError("the generator is closed", Status.NULL_ARGUMENT)
        return self._stream

    @property
    def closed(self) -> bool:
        """True once :meth:`close` was called."""
        return self._stream is None

    def __iter__(self) -> Iterator[str]:
        return self

    def __next__(self) -> str:
        # One call of the library per name costs more than the name: names
        # are drawn a few hundred at a time through the batch call and
        # handed out one by one, which `left` and `state` allow for.
        with self._lock:
            pending = self._pending
            if pending:
                self._given += 1
                return pending.pop()
            stream = self._live()
            if self._drawn_end is None:
                self._refill(stream)
                if pending:
                    self._given += 1
                    return pending.pop()
            self.end = end = self._drawn_end
        if end == Status.RAN_DRY:
            raise StopIteration
        assert end is not None
        _raise_for(end)
        raise AssertionError("unreachable")  # pragma: no cover

    def _refill(self, stream: ctypes.c_void_p) -> None:
        state = ctypes.c_uint32()
        _raise_for(lib.tharvel_stream_state(stream, ctypes.byref(state)))
        self._refill_state = state.value
        data, status = self._draw(stream, self._ahead)
        self._ahead = min(2 * self._ahead, 256)
        if data:
            self._pending[:] = _split(data)[::-1]
        self._refilled = len(self._pending)
        if status != Status.OK:
            self._drawn_end = Status(status)

    def _draw_chunks(self, stream: ctypes.c_void_p, count: int,
                     keep: Optional[Callable[[bytes], object]] = None,
                     stop: Optional[threading.Event] = None
                     ) -> tuple[list[bytes], int]:
        """Up to `count` names from the library, as the chunks it wrote
        (each a run of whole names, each name followed by a line feed), and
        its last status. With `keep`, each chunk goes there as it comes
        instead, until `stop` is set."""
        if self._batch is None:
            self._batch = ctypes.create_string_buffer(_BATCH_BYTES)
        batch = self._batch
        given, size = ctypes.c_size_t(), ctypes.c_size_t()
        chunks: list[bytes] = []
        keep = chunks.append if keep is None else keep
        status = Status.OK
        while count > 0 and not (stop is not None and stop.is_set()):
            status = lib.tharvel_stream_read(
                stream, count, batch, _BATCH_BYTES, ctypes.byref(given),
                ctypes.byref(size))
            if size.value:
                keep(ctypes.string_at(batch, size.value))
            count -= given.value
            if status != Status.OK:
                break
        return chunks, status

    def _draw_names(self, stream: ctypes.c_void_p,
                    count: int) -> tuple[list[str], int]:
        """Up to `count` names from the library as strings, and its last
        status. Making the strings costs several times what drawing the
        names does, so a large batch is drawn by a second thread (the
        library's calls let go of the interpreter's lock) while this one
        splits the chunks already written."""
        names: list[str] = []
        if count < _DRAW_ALONGSIDE:
            chunks, status = self._draw_chunks(stream, count)
            for chunk in chunks:
                names.extend(_split(chunk))
            return names, status
        ready: queue.SimpleQueue[Optional[bytes]] = queue.SimpleQueue()
        stop = threading.Event()
        outcome: list[Union[int, BaseException]] = []

        def draw() -> None:
            try:
                outcome.append(
                    self._draw_chunks(stream, count, ready.put, stop)[1])
            except BaseException as error:  # handed to the caller
                outcome.append(error)
            finally:
                ready.put(None)
        worker = threading.Thread(target=draw, name="tharvel-draw",
                                  daemon=True)
        worker.start()
        try:
            for chunk in iter(ready.get, None):
                names.extend(_split(chunk))
        finally:
            stop.set()
            worker.join()
        if isinstance(outcome[0], BaseException):
            raise outcome[0]
        return names, outcome[0]

    def _draw(self, stream: ctypes.c_void_p, count: int) -> tuple[bytes, int]:
        """Up to `count` names from the library, and its last status."""
        chunks, status = self._draw_chunks(stream, count)
        return b"".join(chunks), status

    def _take(self, count: int, text: bool = False
              ) -> tuple[list[str], list[bytes]]:
        """Up to `count` names: those drawn ahead for iteration first, then
        chunks from the library, or with `text` more names. Called with the
        lock held."""
        if not isinstance(count, int) or isinstance(count, bool) or count < 0:
            raise LimitError(f"count {count!r} is not a whole number",
                             Status.OUT_OF_RANGE)
        stream = self._live()
        pending = self._pending
        taken: list[str] = []
        if pending and count > 0:
            taken = pending[:-count - 1:-1]
            del pending[-len(taken):]
            count -= len(taken)
            self._given += len(taken)
        chunks: list[bytes] = []
        if count > 0 and self._drawn_end is not None:
            self.end = self._drawn_end
        elif count > 0:
            if text:
                names, status = self._draw_names(stream, count)
                self._given += len(names)
                taken.extend(names)
            else:
                chunks, status = self._draw_chunks(stream, count)
                self._given += sum(chunk.count(b"\n") for chunk in chunks)
            if status != Status.OK:
                self._drawn_end = self.end = Status(status)
        return taken, chunks

    def read_bytes(self, count: int) -> bytes:
        """Up to ``count`` names, each followed by a line feed, as
        tharvel-cli prints them. Fewer when the stream ended: ``end`` then
        says why (:class:`Status`)."""
        with self._lock:
            taken, chunks = self._take(count)
        if taken:
            chunks.insert(0, "".join(name + "\n" for name in taken).encode(
                "utf-8", "surrogateescape"))
        return b"".join(chunks)

    def read(self, count: int) -> list[str]:
        """A batch of up to ``count`` names, through one call of the
        library per megabyte of names. Fewer when the stream ended (see
        ``end``); an empty batch from a stream that cannot give any name
        raises the reason (:class:`NothingPassesError` and the like)."""
        with self._lock:
            names = self._take(count, text=True)[0]
        if not names and self.end is not None and self.end != Status.RAN_DRY:
            _raise_for(self.end)
        return names

    @property
    def left(self) -> Optional[int]:
        """How many names the generator can still give, exactly: with
        ``unique`` the distinct names that pass and were not given yet,
        else all distinct names that pass; None where that cannot be
        counted (a block list on a set too large to list)."""
        text = ctypes.create_string_buffer(COUNT_TEXT_ROOM)
        known = ctypes.c_int()
        with self._lock:
            _raise_for(lib.tharvel_stream_left(self._live(), text, len(text),
                                               ctypes.byref(known)))
            # Names drawn ahead were not given yet.
            ahead = len(self._pending) if self.unique else 0
        return int(text.value) + ahead if known.value else None

    @property
    def state(self) -> int:
        """The random source's state after the names given so far: a
        generator seeded with it goes on drawing from there."""
        with self._lock:
            stream = self._live()
            if not self._pending:
                state = ctypes.c_uint32()
                _raise_for(lib.tharvel_stream_state(stream,
                                                    ctypes.byref(state)))
                return state.value
            # Names were drawn ahead: the same draws again, up to the names
            # given. Without no repeats a stream remembers nothing, so the
            # last refill's start will do; with it, only the whole run.
            if self.unique:
                start, count = self.seed, self._given
            else:
                start = self._refill_state
                count = self._refilled - len(self._pending)
        again = Generator(self.names, max_syllables=self.max_syllables,
                          min_syllables=self.min_syllables, seed=start,
                          new_only=self.new_only, exclude=[self._exclude],
                          unique=self.unique, ignore_marks=self._ignore_marks)
        again.read_bytes(count)
        return again.state

    def close(self) -> None:
        """Frees the stream now; later calls raise :class:`ClosedError`."""
        lock = getattr(self, "_lock", None)
        if lock is None:
            return
        with lock:
            stream, self._stream = self._stream, None
            if stream is not None:
                lib.tharvel_stream_free(stream)

    def __repr__(self) -> str:
        return (f"<tharvel.Generator {self.min_syllables}-"
                f"{self.max_syllables} syllables, seed {self.seed}"
                f"{', closed' if self.closed else ''}>")
