"""The installed package: its library exports the C interface alone, needs
nothing but the C library, and the wheel's platform tag claims no more
than the glibc symbol versions it references."""

import os
import re
import subprocess
import sys

import tharvel
from tharvel import _native


def library() -> str:
    return os.path.join(os.path.dirname(tharvel.__file__), "_libtharvel.so")


def objdump(*options: str) -> str:
    return subprocess.run(["objdump", *options, library()], check=True,
                          capture_output=True, text=True).stdout


def test_the_package_loads_its_own_library() -> None:
    # The wheel installed into this environment, not the source tree.
    assert os.path.commonpath([tharvel.__file__, sys.prefix]) == sys.prefix
    assert sys.prefix != sys.base_prefix
    assert os.path.exists(library())
    assert _native._find_library() == library()


def test_exports_the_c_interface_alone() -> None:
    exported = [line.split()[-1] for line in objdump("-T").splitlines()
                if " DF .text" in line]
    assert exported
    assert [name for name in exported if not name.startswith("tharvel_")] \
        == []


def test_needs_only_the_c_library() -> None:
    needed = set(re.findall(r"NEEDED\s+(\S+)", objdump("-p")))
    assert needed <= {"libc.so.6", "libm.so.6", "libpthread.so.0",
                      "ld-linux-x86-64.so.2", "ld-linux-aarch64.so.1"}
    assert not re.search(r"\b(GLIBCXX|CXXABI|GCC)_\d", objdump("-T"))


def test_the_tag_names_the_newest_glibc_it_uses() -> None:
    # 2.17 at the oldest: installers know no older manylinux tag.
    wheel = os.path.basename(os.environ["THARVEL_WHEEL"])
    tag = re.fullmatch(r"tharvel-[\d.]+-py3-none-(\w+)\.whl", wheel)
    assert tag is not None, wheel
    versions = [tuple(int(part) for part in found.split("."))
                for found in re.findall(r"\bGLIBC_(\d+\.\d+)", objdump("-T"))]
    newest = max(max(versions), (2, 17))
    machine = os.uname().machine
    assert tag.group(1) == f"manylinux_{newest[0]}_{newest[1]}_{machine}"


def test_asks_no_newer_glibc_than_2_17() -> None:
    # A function of the C++ runtime or the engine that glibc gained later
    # would make the wheel refuse to load on older systems: it has to go
    # through older_glibc.cpp, or the tag above would claim too much.
    versions = {found for found in
                re.findall(r"\bGLIBC_(\d+\.\d+(?:\.\d+)?)", objdump("-T"))}
    newer = sorted(v for v in versions
                   if tuple(int(p) for p in v.split(".")) > (2, 17))
    assert newer == [], [line for line in objdump("-T").splitlines()
                         if any(f"GLIBC_{v}" in line for v in newer)]
