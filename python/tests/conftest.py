"""Where the tests find tharvel-cli, the shipped name files and the wheel;
run-in-venv sets them."""

import os

import pytest


@pytest.fixture(scope="session")
def data() -> str:
    return os.environ["THARVEL_DATA"]


@pytest.fixture(scope="session")
def cli() -> str:
    return os.environ["THARVEL_CLI"]
