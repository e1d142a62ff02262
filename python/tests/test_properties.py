"""Properties over random small name files: every name is made of the
file's syllables, each at its own position among names of its length; a
unique run gives each name of the space once and then ends."""

from collections import defaultdict

from hypothesis import HealthCheck, assume, given, settings
from hypothesis import strategies as st

import tharvel

VOWELS = "aeiouy"
CONSONANTS = "bcdfgklmnprst"
vowels = st.text(VOWELS, min_size=1, max_size=2)
consonants = st.text(CONSONANTS, min_size=1, max_size=2)


@st.composite
def words(draw: st.DrawFn) -> list[str]:
    """A word as its syllables: consonants may open only the first, and
    every syllable but the last closes with consonants, so that the word
    splits back into exactly these."""
    count = draw(st.integers(2, 4))
    syllables = []
    for at in range(count):
        opening = draw(st.text(CONSONANTS, max_size=2)) if at == 0 else ""
        closing = draw(consonants if at < count - 1 else
                       st.text(CONSONANTS, max_size=2))
        syllables.append(opening + draw(vowels) + closing)
    return syllables


def split(name: str) -> list[str]:
    """The engine's rule: runs of consonants, vowels, consonants."""
    syllables: list[str] = []
    at = 0
    while at < len(name):
        start = at
        if not syllables:
            while at < len(name) and name[at] in CONSONANTS:
                at += 1
        while at < len(name) and name[at] in VOWELS:
            at += 1
        while at < len(name) and name[at] in CONSONANTS:
            at += 1
        syllables.append(name[start:at])
    return syllables


files = st.lists(words(), min_size=5, max_size=40)


def by_position(file: list[list[str]]) -> dict[tuple[int, int], set[str]]:
    found: dict[tuple[int, int], set[str]] = defaultdict(set)
    for syllables in file:
        for at, syllable in enumerate(syllables):
            found[len(syllables), at].add(syllable)
    return found


@settings(max_examples=60, deadline=None,
          suppress_health_check=[HealthCheck.too_slow])
@given(files, st.integers(0, 2 ** 32 - 1), st.integers(2, 4))
def test_every_name_is_made_of_the_files_syllables(
        file: list[list[str]], seed: int, most: int) -> None:
    names = tharvel.NameSet.from_text(" ".join("".join(w) for w in file))
    assume(names.can_make_names(most))
    found = by_position(file)
    made = tharvel.Generator(names, max_syllables=most, seed=seed)
    for name in made.read(300):
        syllables = split(name)
        assert 2 <= len(syllables) <= most, name
        for at, syllable in enumerate(syllables):
            assert syllable in found[len(syllables), at], (name, at)


@settings(max_examples=40, deadline=None,
          suppress_health_check=[HealthCheck.too_slow])
@given(files, st.integers(0, 2 ** 32 - 1))
def test_a_unique_run_gives_the_whole_space_once(file: list[list[str]],
                                                 seed: int) -> None:
    names = tharvel.NameSet.from_text(" ".join("".join(w) for w in file))
    assume(names.can_make_names(4))
    size = names.distinct(4)
    assume(size <= 20000)
    made = tharvel.Generator(names, max_syllables=4, seed=seed, unique=True)
    got = made.read(size + 10)
    assert len(got) == len(set(got)) == size
    assert made.end == tharvel.Status.RAN_DRY
    assert made.read(1) == []
