#!/usr/bin/env python3
"""The C interface driven from Python through ctypes, as a table-top tool's
script would use it: load a shipped name file, make names by press and by
batch, and compare them with what the C++ interface gives for the same seed
(the reference_names program); bad arguments give status codes.

A stream with no repeats, new names only and a block list, read through
the batch call, prints tharvel-cli's bytes.

Usage: ctypes_test.py LIBRARY REFERENCE_NAMES DATA_DIR THARVEL_CLI
       [unittest options]"""

import ctypes
import os
import subprocess
import sys
import tempfile
import unittest

LIBRARY, REFERENCE, DATA, CLI = sys.argv[1:5]

# The values of tharvel.h.
OK, GAVE_UP, NULL_ARGUMENT, OUT_OF_RANGE, BUFFER_TOO_SMALL, OPEN_FAILED, \
    OUT_OF_MEMORY, RAN_DRY, NOTHING_PASSES, HOPELESS = range(10)
LOAD_WHOLE_FILE, LOAD_BYTE_BUDGET, LOAD_READ_ERROR, LOAD_OPEN_FAILED = \
    range(4)
LOAD_REGULAR_ONLY = 1
ERROR_NOT_FOUND, ERROR_ACCESS, ERROR_IS_DIRECTORY, ERROR_NOT_REGULAR = \
    range(1, 5)
NAME_ROOM = 201
COUNT_TEXT_ROOM = 40

c_int_p = ctypes.POINTER(ctypes.c_int)
handle_p = ctypes.POINTER(ctypes.c_void_p)


def bind(library):
    """Declares every function's types, as a script must for ctypes."""
    signatures = {
        "tharvel_status_text": (ctypes.c_char_p, [ctypes.c_int]),
        "tharvel_names_load": (ctypes.c_int, [
            ctypes.c_char_p, ctypes.c_uint, handle_p, c_int_p, c_int_p]),
        "tharvel_names_from_bytes": (ctypes.c_int, [
            ctypes.c_char_p, ctypes.c_size_t, handle_p, c_int_p]),
        "tharvel_names_count": (ctypes.c_int, [
            ctypes.c_void_p, ctypes.c_int, c_int_p]),
        "tharvel_names_distinct": (ctypes.c_int, [
            ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
            ctypes.POINTER(ctypes.c_uint64), c_int_p]),
        "tharvel_names_distinct_text": (ctypes.c_int, [
            ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_char_p,
            ctypes.c_size_t]),
        "tharvel_names_free": (ctypes.c_int, [ctypes.c_void_p]),
        "tharvel_generator_new": (ctypes.c_int, [
            ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_uint32,
            handle_p]),
        "tharvel_generator_can_make_names": (ctypes.c_int, [
            ctypes.c_void_p, c_int_p]),
        "tharvel_generator_press": (ctypes.c_int, [
            ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t]),
        "tharvel_generator_next": (ctypes.c_int, [
            ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t]),
        "tharvel_generator_state": (ctypes.c_int, [
            ctypes.c_void_p, ctypes.POINTER(ctypes.c_uint32)]),
        "tharvel_generator_set_state": (ctypes.c_int, [
            ctypes.c_void_p, ctypes.c_uint32]),
        "tharvel_generator_free": (ctypes.c_int, [ctypes.c_void_p]),
        "tharvel_version": (ctypes.c_char_p, []),
        "tharvel_options_new": (ctypes.c_int, [handle_p]),
        "tharvel_options_set_limits": (ctypes.c_int, [
            ctypes.c_void_p, ctypes.c_int, ctypes.c_int]),
        "tharvel_options_set_unique": (ctypes.c_int, [
            ctypes.c_void_p, ctypes.c_int]),
        "tharvel_options_set_new_only": (ctypes.c_int, [
            ctypes.c_void_p, ctypes.c_int]),
        "tharvel_options_add_exclude": (ctypes.c_int, [
            ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t]),
        "tharvel_options_free": (ctypes.c_int, [ctypes.c_void_p]),
        "tharvel_stream_new": (ctypes.c_int, [
            ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint32, handle_p]),
        "tharvel_stream_read": (ctypes.c_int, [
            ctypes.c_void_p, ctypes.c_size_t, ctypes.c_char_p,
            ctypes.c_size_t, ctypes.POINTER(ctypes.c_size_t),
            ctypes.POINTER(ctypes.c_size_t)]),
        "tharvel_stream_free": (ctypes.c_int, [ctypes.c_void_p]),
    }
    for name, (result, arguments) in signatures.items():
        function = getattr(library, name)
        function.restype = result
        function.argtypes = arguments
    return library


lib = bind(ctypes.CDLL(LIBRARY))


def reference(path, low, high, seed, count, mode):
    """The C++ interface's names (or count) for these arguments."""
    out = subprocess.run(
        [REFERENCE, path, str(low), str(high), str(seed), str(count), mode],
        check=True, capture_output=True).stdout
    return out.decode("ascii").split("\n")[:-1]


def load(path, flags=0):
    names = ctypes.c_void_p()
    end = ctypes.c_int(-1)
    error = ctypes.c_int(-1)
    status = lib.tharvel_names_load(os.fsencode(path), flags,
                                    ctypes.byref(names), ctypes.byref(end),
                                    ctypes.byref(error))
    return status, names, end.value, error.value


def from_bytes(data):
    names = ctypes.c_void_p()
    end = ctypes.c_int(-1)
    status = lib.tharvel_names_from_bytes(data, len(data),
                                          ctypes.byref(names),
                                          ctypes.byref(end))
    return status, names, end.value


def generator(names, low, high, seed):
    made = ctypes.c_void_p()
    status = lib.tharvel_generator_new(names, low, high, seed,
                                       ctypes.byref(made))
    assert status == OK, status
    return made


def draw(function, made, count):
    """count names of press or next, as (status, text) pairs."""
    buffer = ctypes.create_string_buffer(NAME_ROOM)
    results = []
    for _ in range(count):
        status = function(made, buffer, len(buffer))
        results.append((status, buffer.value.decode("ascii")))
    return results


def state_of(made):
    state = ctypes.c_uint32()
    assert lib.tharvel_generator_state(made, ctypes.byref(state)) == OK
    return state.value


class CInterfaceTest(unittest.TestCase):
    def setUp(self):
        self.handles = []

    def tearDown(self):
        for free, handle in reversed(self.handles):
            self.assertEqual(free(handle), OK)

    def names(self, path):
        status, names, end, error = load(path)
        self.assertEqual((status, end, error), (OK, LOAD_WHOLE_FILE, 0), path)
        self.handles.append((lib.tharvel_names_free, names))
        return names

    def generator(self, names, low, high, seed):
        made = generator(names, low, high, seed)
        self.handles.append((lib.tharvel_generator_free, made))
        return made

    def test_names_equal_the_cpp_interface(self):
        rows = [("elves.gen", 2, 4, 7), ("elves.gen", 2, 3, 1),
                ("dwarves.gen", 2, 3, 4294967295),
                ("desert-towns.gen", 3, 10, 12345),
                ("orveni-male.gen", 2, 10, 0)]
        for file, low, high, seed in rows:
            with self.subTest(file=file, low=low, high=high, seed=seed):
                path = os.path.join(DATA, file)
                names = self.names(path)
                pressing = self.generator(names, low, high, seed)
                want = reference(path, low, high, seed, 300, "press")
                got = draw(lib.tharvel_generator_press, pressing, 300)
                self.assertEqual([text for _, text in got], want)
                self.assertEqual([status for status, _ in got],
                                 [OK if text else GAVE_UP for text in want])
                batch = self.generator(names, low, high, seed)
                want = reference(path, low, high, seed, 300, "next")
                self.assertEqual(draw(lib.tharvel_generator_next, batch, 300),
                                 [(OK, text) for text in want])

    def test_bytes_give_the_names_of_the_file(self):
        path = os.path.join(DATA, "coastal-kingdom.gen")
        with open(path, "rb") as file:
            status, names, end = from_bytes(file.read())
        self.assertEqual((status, end), (OK, LOAD_WHOLE_FILE))
        self.handles.append((lib.tharvel_names_free, names))
        made = self.generator(names, 2, 4, 99)
        self.assertEqual(draw(lib.tharvel_generator_next, made, 100),
                         [(OK, text)
                          for text in reference(path, 2, 4, 99, 100, "next")])

    def test_a_saved_state_resumes_the_names(self):
        path = os.path.join(DATA, "elves.gen")
        names = self.names(path)
        want = reference(path, 2, 4, 2026, 60, "next")
        first = self.generator(names, 2, 4, 2026)
        draw(lib.tharvel_generator_next, first, 20)
        saved = state_of(first)
        later = self.generator(names, 2, 4, saved)
        self.assertEqual([text for _, text in
                          draw(lib.tharvel_generator_next, later, 40)],
                         want[20:])
        other = self.generator(names, 2, 4, 1)
        self.assertEqual(lib.tharvel_generator_set_state(other, saved), OK)
        self.assertEqual([text for _, text in
                          draw(lib.tharvel_generator_next, other, 40)],
                         want[20:])

    def test_counts_the_name_space_exactly(self):
        for file, low, high in [("elves.gen", 2, 4), ("dwarves.gen", 2, 10),
                                ("orveni-female.gen", 3, 3)]:
            with self.subTest(file=file, low=low, high=high):
                path = os.path.join(DATA, file)
                names = self.names(path)
                (want,) = reference(path, low, high, 0, 0, "distinct")
                self.assertEqual(self.distinct(names, low, high),
                                 (want, int(want), 0))

    def test_counts_beyond_64_bits(self):
        # Ten-syllable names with 120 distinct syllables at every position.
        vowels, consonants = "aeiouy", "bcdfghjklmnpqrstvwxz"
        words = []
        for i in range(120):
            syllables = [(i + 7 * j) % 120 for j in range(10)]
            words.append("".join(vowels[s % 6] + consonants[s // 6]
                                 for s in syllables))
        status, names, _ = from_bytes("\n".join(words).encode("ascii"))
        self.assertEqual(status, OK)
        self.handles.append((lib.tharvel_names_free, names))
        self.assertEqual(self.distinct(names, 2, 10),
                         (str(120 ** 10), 2 ** 64 - 1, 1))

    def distinct(self, names, low, high):
        text = ctypes.create_string_buffer(COUNT_TEXT_ROOM)
        self.assertEqual(lib.tharvel_names_distinct_text(
            names, low, high, text, len(text)), OK)
        count = ctypes.c_uint64()
        overflow = ctypes.c_int(-1)
        self.assertEqual(lib.tharvel_names_distinct(
            names, low, high, ctypes.byref(count), ctypes.byref(overflow)), OK)
        return text.value.decode("ascii"), count.value, overflow.value

    def test_a_name_too_long_for_the_buffer_is_kept(self):
        path = os.path.join(DATA, "elves.gen")
        names = self.names(path)
        made = self.generator(names, 2, 4, 7)
        (want,) = reference(path, 2, 4, 7, 1, "press")
        small = ctypes.create_string_buffer(len(want))
        self.assertEqual(
            lib.tharvel_generator_press(made, small, len(small)),
            BUFFER_TOO_SMALL)
        self.assertEqual(small.value, b"")
        self.assertEqual(state_of(made), 7)
        self.assertEqual(draw(lib.tharvel_generator_press, made, 1),
                         [(OK, want)])

    def test_tells_how_a_load_ended(self):
        rows = [("a missing file", "/nonexistent/names.gen", 0,
                 (OPEN_FAILED, LOAD_OPEN_FAILED, ERROR_NOT_FOUND)),
                ("a folder", DATA, 0,
                 (OPEN_FAILED, LOAD_OPEN_FAILED, ERROR_IS_DIRECTORY)),
                ("a device, regular only", "/dev/null", LOAD_REGULAR_ONLY,
                 (OPEN_FAILED, LOAD_OPEN_FAILED, ERROR_NOT_REGULAR)),
                ("a name file, regular only", os.path.join(DATA, "elves.gen"),
                 LOAD_REGULAR_ONLY, (OK, LOAD_WHOLE_FILE, 0))]
        for what, path, flags, want in rows:
            with self.subTest(what):
                status, names, end, error = load(path, flags)
                self.assertEqual((status, end, error), want)
                self.assertEqual(names.value is not None, status == OK)
                lib.tharvel_names_free(names)

    def test_refuses_bad_arguments_with_a_status(self):
        names = self.names(os.path.join(DATA, "elves.gen"))
        made = self.generator(names, 2, 3, 1)
        out = ctypes.c_void_p()
        number = ctypes.c_int()
        count = ctypes.c_uint64()
        state = ctypes.c_uint32()
        buffer = ctypes.create_string_buffer(NAME_ROOM)
        path = os.fsencode(os.path.join(DATA, "elves.gen"))
        rows = [
            ("load from no path", lambda: lib.tharvel_names_load(
                None, 0, ctypes.byref(out), None, None), NULL_ARGUMENT),
            ("load into no handle", lambda: lib.tharvel_names_load(
                path, 0, None, None, None), NULL_ARGUMENT),
            ("load with an unknown flag", lambda: lib.tharvel_names_load(
                path, 6, ctypes.byref(out), None, None), OUT_OF_RANGE),
            ("no bytes of a size", lambda: lib.tharvel_names_from_bytes(
                None, 5, ctypes.byref(out), None), NULL_ARGUMENT),
            ("count of no names", lambda: lib.tharvel_names_count(
                None, 2, ctypes.byref(number)), NULL_ARGUMENT),
            ("count of 11 syllables", lambda: lib.tharvel_names_count(
                names, 11, ctypes.byref(number)), OUT_OF_RANGE),
            ("distinct into nothing", lambda: lib.tharvel_names_distinct(
                names, 2, 3, None, None), NULL_ARGUMENT),
            ("distinct below 2 syllables", lambda: lib.tharvel_names_distinct(
                names, 1, 3, ctypes.byref(count), ctypes.byref(number)),
             OUT_OF_RANGE),
            ("distinct text into 0 bytes",
             lambda: lib.tharvel_names_distinct_text(names, 2, 3, buffer, 0),
             BUFFER_TOO_SMALL),
            ("generator of no names", lambda: lib.tharvel_generator_new(
                None, 2, 3, 1, ctypes.byref(out)), NULL_ARGUMENT),
            ("generator into no handle", lambda: lib.tharvel_generator_new(
                names, 2, 3, 1, None), NULL_ARGUMENT),
            ("generator to 11 syllables", lambda: lib.tharvel_generator_new(
                names, 2, 11, 1, ctypes.byref(out)), OUT_OF_RANGE),
            ("generator with the minimum above the maximum",
             lambda: lib.tharvel_generator_new(names, 4, 3, 1,
                                               ctypes.byref(out)),
             OUT_OF_RANGE),
            ("press of no generator", lambda: lib.tharvel_generator_press(
                None, buffer, len(buffer)), NULL_ARGUMENT),
            ("press into no buffer", lambda: lib.tharvel_generator_press(
                made, None, 100), NULL_ARGUMENT),
            ("press into 0 bytes", lambda: lib.tharvel_generator_press(
                made, buffer, 0), BUFFER_TOO_SMALL),
            ("next into 1 byte", lambda: lib.tharvel_generator_next(
                made, buffer, 1), BUFFER_TOO_SMALL),
            ("state of no generator", lambda: lib.tharvel_generator_state(
                None, ctypes.byref(state)), NULL_ARGUMENT),
            ("set the state of no generator",
             lambda: lib.tharvel_generator_set_state(None, 3), NULL_ARGUMENT),
            ("can make names into nothing",
             lambda: lib.tharvel_generator_can_make_names(made, None),
             NULL_ARGUMENT),
            ("free no names", lambda: lib.tharvel_names_free(None), OK),
            ("free no generator", lambda: lib.tharvel_generator_free(None),
             OK),
        ]
        for what, call, want in rows:
            with self.subTest(what):
                self.assertEqual(call(), want)
                # Nothing was drawn.
                self.assertEqual(state_of(made), 1)

    def stream(self, names, low, high, seed, unique, new_only, words):
        options = ctypes.c_void_p()
        self.assertEqual(lib.tharvel_options_new(ctypes.byref(options)), OK)
        self.handles.append((lib.tharvel_options_free, options))
        self.assertEqual(lib.tharvel_options_set_limits(options, low, high),
                         OK)
        self.assertEqual(lib.tharvel_options_set_unique(options, unique), OK)
        self.assertEqual(lib.tharvel_options_set_new_only(options, new_only),
                         OK)
        text = "".join(word + "\n" for word in words).encode("ascii")
        self.assertEqual(
            lib.tharvel_options_add_exclude(options, text, len(text)), OK)
        made = ctypes.c_void_p()
        self.assertEqual(
            lib.tharvel_stream_new(names, options, seed, ctypes.byref(made)),
            OK)
        self.handles.append((lib.tharvel_stream_free, made))
        return made

    def test_a_filtered_batch_prints_what_tharvel_cli_prints(self):
        rows = [("every filter", "elves.gen", 2, 4, 9, 1, 1, ["el", "th"],
                 3000, OK),
                ("no repeats until dry", "dwarves.gen", 2, 2, 3, 1, 0, [],
                 10000, RAN_DRY),
                ("every filter until dry", "elves.gen", 2, 4, 9, 1, 1,
                 ["el", "th"], 100000, RAN_DRY),
                ("new names only, a block list", "desert-towns.gen", 2, 3, 5,
                 0, 1, ["q"], 20000, OK)]
        for what, name, low, high, seed, unique, new_only, words, count, \
                want_status in rows:
            with self.subTest(what):
                path = os.path.join(DATA, name)
                made = self.stream(self.names(path), low, high, seed, unique,
                                   new_only, words)
                buffer = ctypes.create_string_buffer(65536)
                given, size = ctypes.c_size_t(), ctypes.c_size_t()
                got = b""
                left = count
                status = OK
                while left > 0 and status == OK:
                    status = lib.tharvel_stream_read(
                        made, left, buffer, len(buffer), ctypes.byref(given),
                        ctypes.byref(size))
                    got += buffer.raw[:size.value]
                    left -= given.value
                self.assertEqual(status, want_status)
                folder = tempfile.mkdtemp()
                blocked = os.path.join(folder, "blocked.txt")
                with open(blocked, "w", encoding="ascii") as out:
                    out.write("".join(word + "\n" for word in words))
                options = ["-s", str(seed), "-n", str(count),
                           "--min-syllables", str(low), "-m", str(high),
                           "--exclude", blocked]
                if unique:
                    options.append("--unique")
                if new_only:
                    options.append("--new-only")
                want = subprocess.run([CLI, *options, path],
                                      capture_output=True, check=False).stdout
                self.assertEqual(got, want)

    def test_tells_its_version(self):
        self.assertRegex(lib.tharvel_version().decode("ascii"),
                         r"^\d+\.\d+\.\d+$")

    def test_names_each_status(self):
        texts = [lib.tharvel_status_text(s) for s in range(HOPELESS + 1)]
        self.assertEqual(len(set(texts)), HOPELESS + 1)
        self.assertEqual(texts[BUFFER_TOO_SMALL], b"buffer too small")
        self.assertEqual(lib.tharvel_status_text(99), b"unknown status")
        self.assertEqual(lib.tharvel_status_text(-1), b"unknown status")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[5:], verbosity=2)
