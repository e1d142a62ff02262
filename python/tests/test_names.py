"""NameSet and Generator against the C library's own behaviour."""

import itertools
import os

import pytest

import tharvel

README_NAMES = ["Elwith", "Fenworil", "Thalavel", "Kaelim", "Korravor"]


def test_the_readme_names(data: str) -> None:
    with tharvel.NameSet.from_file(os.path.join(data, "names.txt")) as names:
        generator = tharvel.Generator(names, max_syllables=3, seed=42)
        assert generator.read(5) == README_NAMES
        again = tharvel.Generator(names, max_syllables=3, seed=42)
        assert list(itertools.islice(again, 5)) == README_NAMES
