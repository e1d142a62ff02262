"""NameSet and Generator: loads and their outcome, the names and counts of
the C library, errors as tharvel.Error, lifetimes and threads."""

import gc
import itertools
import os
import subprocess
import sys
import threading
import warnings
import weakref
from typing import Any, Callable

import pytest

import tharvel

README_NAMES = ["Elwith", "Fenworil", "Thalavel", "Kaelim", "Korravor"]
# Five two-syllable names: 5 first syllables and 4 last, 20 names in all.
SMALL = "Abar Ebor Ibir Obur Ubar"


def cli_names(cli: str, *arguments: str) -> list[str]:
    out = subprocess.run([cli, *arguments], capture_output=True,
                         check=False).stdout
    return out.decode("utf-8").split("\n")[:-1]


def test_the_readme_names(data: str) -> None:
    with tharvel.NameSet.from_file(os.path.join(data, "names.txt")) as names:
        generator = tharvel.Generator(names, max_syllables=3, seed=42)
        assert generator.read(5) == README_NAMES
        again = tharvel.Generator(names, max_syllables=3, seed=42)
        assert list(itertools.islice(again, 5)) == README_NAMES


def test_batches_and_single_names_equal_tharvel_cli(data: str,
                                                    cli: str) -> None:
    rows: list[tuple[str, int, int, int, dict[str, Any]]] = [
            ("elves.gen", 2, 4, 7, {}),
            ("dwarves.gen", 2, 10, 4294967295, {}),
            ("desert-towns.gen", 3, 5, 12345, {"unique": True}),
            ("coastal-kingdom.gen", 2, 3, 5, {"new_only": True,
                                             "exclude": ["el", "TH"]})]
    for file, low, high, seed, filters in rows:
        path = os.path.join(data, file)
        options = ["--unique"] if filters.get("unique") else []
        options += ["--new-only"] if filters.get("new_only") else []
        want = cli_names(cli, "-n", "3000", "-s", str(seed),
                         "--min-syllables", str(low), "-m", str(high),
                         *options, path) if "exclude" not in filters else None
        names = tharvel.NameSet.from_file(path)
        made = tharvel.Generator(names, min_syllables=low, max_syllables=high,
                                 seed=seed, **filters)
        batch = made.read(2000) + made.read(1000)
        single = tharvel.Generator(names, min_syllables=low,
                                   max_syllables=high, seed=seed, **filters)
        assert list(itertools.islice(single, 3000)) == batch, file
        if want is not None:
            assert batch == want, file


def test_a_block_list_of_words_equals_one_of_lines(data: str) -> None:
    names = tharvel.NameSet.from_file(os.path.join(data, "elves.gen"))
    words = tharvel.Generator(names, seed=3, exclude=["el", "th", b"AR"])
    lines = tharvel.Generator(names, seed=3, exclude=[b"el\r\n th\n\nAR"])
    got = words.read(500)
    assert got == lines.read(500)
    assert not [n for n in got if any(w in n.lower() for w in
                                      ("el", "th", "ar"))]


LOADS = [
    # text, kept, cut, dropped, more
    ("Arathel Miriel", 2, 0, 0, False),
    ("Abcdefghijabcdefghijabcde Tam", 2, 1, 0, False),
    ("\0abc Tam", 1, 0, 1, False),
    (" ".join(["Tam"] * 401), 400, 0, 0, True),
    ("", 0, 0, 0, False),
]


def test_tells_what_a_load_made_of_the_words() -> None:
    for text, kept, cut, dropped, more in LOADS:
        names = tharvel.NameSet.from_text(text)
        assert (names.kept, names.cut, names.dropped, names.more,
                names.end) == (kept, cut, dropped, more,
                               tharvel.LoadEnd.WHOLE_FILE), text[:20]
    assert tharvel.NameSet.from_text(b"Tam Miriel").kept == 2


def test_counts_the_name_space_beyond_64_bits() -> None:
    vowels, consonants = "aeiouy", "bcdfghjklmnpqrstvwxz"
    words = []
    for i in range(120):
        syllables = [(i + 7 * j) % 120 for j in range(10)]
        words.append("".join(vowels[s % 6] + consonants[s // 6]
                             for s in syllables))
    names = tharvel.NameSet.from_text("\n".join(words))
    assert names.distinct(10, 2) == 120 ** 10
    assert names.distinct(10, 2) > 2 ** 64
    assert names.distinct(10, 10) == 120 ** 10
    assert names.distinct(9, 2) == 0
    assert names.count(10) == 120


def test_counts_equal_tharvel_cli_stats(data: str, cli: str) -> None:
    for file in ("elves.gen", "dwarves.gen", "orveni-female.gen"):
        path = os.path.join(data, file)
        out = subprocess.run([cli, "--stats", "-m", "10", path],
                             capture_output=True, check=True).stdout
        total = int(out.split(b"\n")[-2].split()[-1])
        assert tharvel.NameSet.from_file(path).distinct(10) == total, file


def test_a_large_batch_drawn_alongside_its_splitting(data: str,
                                                   cli: str) -> None:
    # A batch this large is drawn by a second thread: the same names, in
    # order, and the same end as a small one.
    count = 400_000
    path = os.path.join(data, "elves.gen")
    made = tharvel.Generator(tharvel.NameSet.from_file(path), max_syllables=4,
                             seed=7)
    first = made.read(3)
    got = first + made.read(count)
    assert got == cli_names(cli, "-n", str(count + 3), "-s", "7", "-m", "4",
                            path)
    assert made.read(2) == cli_names(cli, "-n", str(count + 5), "-s", "7",
                                     "-m", "4", path)[-2:]
    small = tharvel.NameSet.from_text(SMALL)
    dry = tharvel.Generator(small, max_syllables=2, seed=1, unique=True)
    assert len(dry.read(count)) == 20
    assert dry.end == tharvel.Status.RAN_DRY
    nothing = tharvel.Generator(small, max_syllables=2, seed=1,
                                exclude=["a", "e", "i", "o", "u"])
    with pytest.raises(tharvel.NothingPassesError):
        nothing.read(count)


def test_a_unique_run_over_a_small_space_gives_each_name_once() -> None:
    names = tharvel.NameSet.from_text(SMALL)
    every = {a + b for a in ("Ab", "Eb", "Ib", "Ob", "Ub")
             for b in ("ar", "or", "ir", "ur")}
    assert names.distinct(2, 2) == len(every)
    batch = tharvel.Generator(names, max_syllables=2, seed=1, unique=True)
    assert batch.left == len(every)
    got = batch.read(1000)
    assert sorted(got) == sorted(every)
    assert batch.end == tharvel.Status.RAN_DRY
    assert batch.left == 0
    assert batch.read(10) == []
    single = tharvel.Generator(names, max_syllables=2, seed=1, unique=True)
    assert list(single) == got
    with pytest.raises(StopIteration):
        next(single)
    # Without no repeats the space never runs dry.
    plain = tharvel.Generator(names, max_syllables=2, seed=1)
    assert len(plain.read(1000)) == 1000
    assert plain.left == len(every)


def test_a_saved_state_resumes_the_names(data: str) -> None:
    names = tharvel.NameSet.from_file(os.path.join(data, "elves.gen"))
    first = tharvel.Generator(names, max_syllables=4, seed=2026)
    want = first.read(60)
    again = tharvel.Generator(names, max_syllables=4, seed=2026)
    again.read(20)
    later = tharvel.Generator(names, max_syllables=4, seed=again.state)
    assert later.read(40) == want[20:]


def test_a_fresh_seed_is_told() -> None:
    names = tharvel.NameSet.from_text(SMALL)
    made = tharvel.Generator(names, max_syllables=2)
    assert 0 <= made.seed <= 0xFFFFFFFF
    again = tharvel.Generator(names, max_syllables=2, seed=made.seed)
    assert made.read(50) == again.read(50)


def test_tells_its_version() -> None:
    assert tharvel.library_version() == tharvel.__version__
    assert [int(part) for part in tharvel.__version__.split(".")][0] >= 2


def expect(error: type[BaseException], call: Callable[[], Any]) -> Any:
    with pytest.raises(error) as raised:
        call()
    return raised.value


def test_bad_files_raise_file_errors(data: str, tmp_path: Any) -> None:
    rows = [
        ("/nonexistent/names.gen", tharvel.NameFileNotFoundError,
         FileNotFoundError, tharvel.FileErrorCode.NOT_FOUND),
        (data, tharvel.IsADirectoryNameFileError, IsADirectoryError,
         tharvel.FileErrorCode.IS_DIRECTORY),
        (os.path.join(data, "elves.gen", "x"), tharvel.FileError,
         OSError, tharvel.FileErrorCode.NOT_DIRECTORY),
    ]
    for path, kind, builtin, code in rows:
        raised: Any = expect(kind, lambda: tharvel.NameSet.from_file(path))
        assert isinstance(raised, builtin)
        assert isinstance(raised, tharvel.FileError)
        assert raised.status == tharvel.Status.OPEN_FAILED
        assert raised.error == code
        assert raised.filename == path
        assert code.text in str(raised)
    raised = expect(tharvel.FileError, lambda: tharvel.NameSet.from_file(
        "/dev/null", regular_only=True))
    assert raised.error == tharvel.FileErrorCode.NOT_REGULAR


def test_a_huge_file_is_read_to_16_mib(data: str, tmp_path: Any) -> None:
    with open(os.path.join(data, "elves.gen"), "rb") as file:
        elves = file.read()
    huge = os.path.join(tmp_path, "huge.gen")
    with open(huge, "wb") as out:
        out.write(elves + b" " * (17 * 1024 * 1024))
    with pytest.warns(tharvel.CutWarning):
        names = tharvel.NameSet.from_file(huge)
    assert names.end == tharvel.LoadEnd.BYTE_BUDGET
    assert names.kept == tharvel.NameSet.from_text(elves).kept
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        expect(tharvel.FileCutError,
               lambda: tharvel.NameSet.from_file(huge, strict=True))
        expect(tharvel.FileCutError, lambda: tharvel.NameSet.from_text(
            elves + b" " * (17 * 1024 * 1024), strict=True))


def test_a_set_that_makes_no_names_says_so(tmp_path: Any) -> None:
    binary = os.path.join(tmp_path, "binary.gen")
    with open(binary, "wb") as out:
        out.write(bytes(range(256)) * 64)
    for names in (tharvel.NameSet.from_file(binary),
                  tharvel.NameSet.from_text("Arathel Miriel Tam"),
                  tharvel.NameSet.from_text("")):
        assert not names.can_make_names(10)
        raised = expect(tharvel.CannotMakeNamesError,
                        lambda: tharvel.Generator(names, max_syllables=10))
        assert raised.status == tharvel.Status.GAVE_UP
        assert "at least 5" in str(raised)


def test_bad_limits_raise_limit_errors() -> None:
    names = tharvel.NameSet.from_text(SMALL)
    rows: list[dict[str, Any]] = [
        {"max_syllables": 11}, {"max_syllables": 1}, {"min_syllables": 1},
        {"min_syllables": 4, "max_syllables": 3}, {"seed": -1},
        {"seed": 2 ** 32}]
    for limits in rows:
        raised = expect(tharvel.LimitError,
                        lambda: tharvel.Generator(names, **limits))
        assert raised.status == tharvel.Status.OUT_OF_RANGE
        assert isinstance(raised, ValueError)
    wrongs: list[dict[str, Any]] = [{"max_syllables": "3"}, {"seed": 1.5},
                                    {"min_syllables": True}]
    for wrong in wrongs:
        expect(TypeError, lambda: tharvel.Generator(names, **wrong))
    expect(tharvel.LimitError, lambda: names.distinct(11))
    expect(tharvel.LimitError, lambda: names.count(11))
    made = tharvel.Generator(names, max_syllables=2, seed=1)
    expect(tharvel.LimitError, lambda: made.read(-1))


def test_nothing_passes_raises() -> None:
    names = tharvel.NameSet.from_text(SMALL)
    made = tharvel.Generator(names, max_syllables=2, seed=1,
                             exclude=["a", "e", "i", "o", "u"])
    raised = expect(tharvel.NothingPassesError, lambda: next(made))
    assert raised.status == tharvel.Status.NOTHING_PASSES
    assert made.end == tharvel.Status.NOTHING_PASSES
    expect(tharvel.NothingPassesError, lambda: made.read(5))


def test_closed_objects_raise_closed_errors() -> None:
    names = tharvel.NameSet.from_text(SMALL)
    made = tharvel.Generator(names, max_syllables=2, seed=1)
    with made:
        assert len(made.read(3)) == 3
    assert made.closed
    calls: list[Callable[[], Any]] = [
        lambda: next(made), lambda: made.read(3), lambda: made.read_bytes(3),
        lambda: made.left, lambda: made.state, made.__enter__]
    for call in calls:
        raised = expect(tharvel.ClosedError, call)
        assert raised.status == tharvel.Status.NULL_ARGUMENT
    made.close()  # twice is no error
    with names:
        pass
    for call in [lambda: names.count(2), lambda: names.distinct(),
                 lambda: names.can_make_names(),
                 lambda: tharvel.Generator(names)]:
        expect(tharvel.ClosedError, call)


def test_a_generator_outlives_its_names(data: str) -> None:
    names = tharvel.NameSet.from_file(os.path.join(data, "elves.gen"))
    made = tharvel.Generator(names, max_syllables=4, seed=7)
    want = tharvel.Generator(names, max_syllables=4, seed=7).read(500)
    names.close()
    del names
    gc.collect()
    assert made.read(500) == want


def test_objects_are_freed_when_collected() -> None:
    names = tharvel.NameSet.from_text(SMALL)
    made = tharvel.Generator(names, max_syllables=2, seed=1)
    watched: list[Any] = [weakref.ref(names), weakref.ref(made)]
    del names, made
    gc.collect()
    assert [ref() for ref in watched] == [None, None]
    # Many made and dropped: each frees its handle.
    for seed in range(2000):
        tharvel.Generator(tharvel.NameSet.from_text(SMALL), max_syllables=2,
                          seed=seed).read(10)


def test_one_generator_shared_by_threads_gives_each_name_once(
        data: str) -> None:
    names = tharvel.NameSet.from_file(os.path.join(data, "dwarves.gen"))
    size = names.distinct(3)
    shared = tharvel.Generator(names, max_syllables=3, seed=11, unique=True)
    got: list[list[str]] = [[] for _ in range(4)]

    def take(into: list[str], batch: bool) -> None:
        while True:
            part = shared.read(7) if batch else list(
                itertools.islice(shared, 5))
            if not part:
                return
            into.extend(part)

    threads = [threading.Thread(target=take, args=(got[i], i % 2 == 0))
               for i in range(4)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    every = [name for part in got for name in part]
    alone = tharvel.Generator(names, max_syllables=3, seed=11, unique=True)
    assert len(every) == size
    assert sorted(every) == sorted(alone.read(size + 1))


MIXES: list[tuple[str, dict[str, Any]]] = [
    ("plain", {}),
    ("no repeats", {"unique": True}),
    ("every filter", {"unique": True, "new_only": True, "exclude": ["el"]}),
    ("new names only, a block list", {"new_only": True, "exclude": ["th"]}),
]


def test_names_one_by_one_and_in_batches_mix(data: str) -> None:
    names = tharvel.NameSet.from_file(os.path.join(data, "elves.gen"))
    for what, filters in MIXES:
        want = tharvel.Generator(names, max_syllables=4, seed=5,
                                 **filters).read(3000)
        mixed = tharvel.Generator(names, max_syllables=4, seed=5, **filters)
        got: list[str] = []
        for step in range(60):
            if step % 3 == 0:
                got += mixed.read(step)
            else:
                got += itertools.islice(mixed, step)
            # The state and the count left are those after the names given
            # so far, whatever was drawn ahead.
            alone = tharvel.Generator(names, max_syllables=4, seed=5,
                                      **filters)
            alone.read(len(got))
            assert (mixed.state, mixed.left) == (alone.state, alone.left), \
                (what, step)
        assert got == want[:len(got)], what
        assert len(got) > 1000


def test_a_saved_state_resumes_after_single_names(data: str) -> None:
    names = tharvel.NameSet.from_file(os.path.join(data, "elves.gen"))
    want = tharvel.Generator(names, max_syllables=4, seed=99).read(100)
    first = tharvel.Generator(names, max_syllables=4, seed=99)
    assert list(itertools.islice(first, 37)) == want[:37]
    later = tharvel.Generator(names, max_syllables=4, seed=first.state)
    assert later.read(63) == want[37:]


def test_the_readme_snippet_prints_the_readme_names(data: str) -> None:
    root = os.path.dirname(data)
    with open(os.path.join(root, "README.md"), encoding="utf-8") as file:
        readme = file.read()
    python = readme[readme.index("## Python"):]
    snippet = python[python.index("```python\n") + 10:]
    snippet = snippet[:snippet.index("```")]
    out = subprocess.run([sys.executable, "-c", snippet], cwd=root,
                         capture_output=True, check=True).stdout
    assert out.decode("ascii").split("\n")[:-1] == README_NAMES


def test_whole_names_equal_tharvel_cli(data: str, cli: str,
                                       tmp_path: "os.PathLike[str]") -> None:
    titles = "{name} the Bold\nLady {name}\n"
    path = os.path.join(tmp_path, "titles.txt")
    with open(path, "w", encoding="utf-8") as out:
        out.write(titles)
    with tharvel.NameSet.from_file(os.path.join(data, "elves.gen")) as names, \
            tharvel.NameSet.from_file(os.path.join(data, "dwarves.gen")) as \
            family:
        generator = tharvel.Generator(names, seed=5, surnames=family,
                                      surname_max_syllables=2, titles=titles)
        assert generator.read(300) == cli_names(
            cli, "-s", "5", "-n", "300", "--surnames",
            os.path.join(data, "dwarves.gen"), "--surname-max-syllables", "2",
            "--titles", path, os.path.join(data, "elves.gen"))
        with pytest.raises(tharvel.TitlesError) as refused:
            tharvel.Generator(names, titles="Lady {name}\n\nthe Bold\n")
        assert refused.value.line == 3
        small = tharvel.NameSet.from_text(SMALL)
        unique = tharvel.Generator(small, max_syllables=2, seed=1,
                                   unique=True, surnames=small,
                                   titles="{name}\nSir {name}")
        assert unique.left == 20 * 20 * 2
        assert len(set(unique)) == 800
