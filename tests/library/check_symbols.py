#!/usr/bin/env python3
"""Checks the shared engine library for its promises: it holds no writable
data of its own (nothing program-wide that two users could share by
accident), and it exports the C interface of tharvel.h and nothing else,
every function under a version node of the library's soname.

Writable data is any symbol in a section the program may write, outside the
part that the loader makes read-only once it has relocated it (RELRO: the
vtables, type information and pointer tables of constants live there).
Thread-local data counts as writable too. What the compiler and linker put
into every shared library (crtstuff's bookkeeping, the exception-handling
references) is allowed.

Exported, as `nm -D --defined-only` lists them, are exactly the functions
that HEADER declares, each as tharvel_NAME@@THARVEL_<major>[.<minor>] for
the soname libtharvel.so.<major>, besides the version nodes themselves.

Usage: check_symbols.py LIBRARY HEADER"""

import re
import subprocess
import sys

# Put into every shared library by the toolchain, not by our code.
TOOLCHAIN_DATA = re.compile(
    r"^(__dso_handle|__TMC_END__|completed\.\d+|_GLOBAL_OFFSET_TABLE_|"
    r"DW\.ref\..+|_edata|_end|__bss_start)$")
# A version node, as the linker defines it: an absolute symbol of its name.
NODE = re.compile(r"^THARVEL_(\d+)(\.\d+)?$")
# A function of the C interface under its default version.
VERSIONED = re.compile(r"^(tharvel_[a-z0-9_]+)@@(THARVEL_(\d+)(\.\d+)?)$")
# A declaration in the header: THARVEL_API, its return type, then the name.
DECLARED = re.compile(r"\bTHARVEL_API\b[^;(]*?\b(tharvel_[a-z0-9_]+)\s*\(")


def tool(*args):
    return subprocess.run(list(args), check=True, capture_output=True,
                          text=True).stdout


def readelf(*args):
    return tool("readelf", "--wide", *args)


def demangled(names):
    if not names:
        return []
    out = subprocess.run(["c++filt"], input="\n".join(names), check=True,
                         capture_output=True, text=True).stdout
    return out.splitlines()


def sections(library):
    """Section index -> (name, flags)."""
    found = {}
    pattern = re.compile(r"^\s*\[\s*(\d+)\]\s+(\S+)\s+\S+\s+[0-9a-f]+\s+"
                         r"[0-9a-f]+\s+[0-9a-f]+\s+[0-9a-f]+\s+([A-Za-z]*)\s+"
                         r"\d+\s+\d+\s+\d+\s*$")
    for line in readelf("--section-headers", library).splitlines():
        match = pattern.match(line)
        if match:
            found[int(match.group(1))] = (match.group(2), match.group(3))
    return found


def relro(library):
    """The address range that becomes read-only after relocation."""
    for line in readelf("--program-headers", library).splitlines():
        fields = line.split()
        if fields and fields[0] == "GNU_RELRO":
            start = int(fields[2], 16)
            return start, start + int(fields[5], 16)
    return 0, 0


def local_symbols(library):
    """[(address, type, section index or None, name)] of .symtab, or None
    when the library has none (stripped)."""
    found = None
    inside = False
    for line in readelf("--syms", library).splitlines():
        header = re.match(r"^Symbol table '([^']+)'", line)
        if header:
            inside = header.group(1) == ".symtab"
            if inside:
                found = []
            continue
        fields = line.split()
        if (not inside or len(fields) < 8 or
                not re.fullmatch(r"\d+:", fields[0])):
            continue
        index = int(fields[6]) if fields[6].isdigit() else None
        found.append((int(fields[1], 16), fields[3], index,
                      fields[7].split("@")[0]))
    return found


def soname_major(library):
    match = re.search(r"\(SONAME\)\s+Library soname: \[libtharvel\.so\.(\d+)\]",
                      readelf("--dynamic", library))
    return match.group(1) if match else None


def exported(library):
    """[(name as nm shows it, nm's type letter)] of the defined dynamic
    symbols."""
    found = []
    for line in tool("nm", "-D", "--defined-only", "--format=posix",
                     library).splitlines():
        fields = line.split()
        if len(fields) >= 2:
            found.append((fields[0], fields[1]))
    return found


def main():
    library, header = sys.argv[1:3]
    problems = []

    symbols = local_symbols(library)
    if symbols is None:
        print(f"{library} is stripped: its own symbols cannot be checked")
        return 1
    section_of = sections(library)
    relro_start, relro_end = relro(library)
    for address, kind, index, name in symbols:
        if index is None or kind in ("SECTION", "FILE"):
            continue
        section, flags = section_of.get(index, ("?", ""))
        in_relro = relro_start <= address < relro_end
        if kind == "TLS" or ("W" in flags and "A" in flags and not in_relro):
            if not TOOLCHAIN_DATA.match(name):
                problems.append(f"writable data in {section}: "
                                f"{demangled([name])[0]} ({name})")

    major = soname_major(library)
    if major is None:
        problems.append("no soname of the form libtharvel.so.N")
    functions = set()
    for name, kind in exported(library):
        node = NODE.match(name)
        if node and kind == "A":
            if node.group(1) != major:
                problems.append(f"version node {name} is not of the soname's "
                                f"major version {major}")
            continue
        versioned = VERSIONED.match(name)
        if not versioned:
            problems.append(f"exported, but not a versioned function of the "
                            f"interface: {demangled([name.split('@')[0]])[0]}"
                            f" ({name}, {kind})")
        elif kind != "T":
            problems.append(f"exported as {kind}, not as a function: {name}")
        elif versioned.group(3) != major:
            problems.append(f"{name} is under {versioned.group(2)}, not a "
                            f"node of libtharvel.so.{major}")
        else:
            functions.add(versioned.group(1))

    with open(header, encoding="utf-8") as text:
        declared = set(DECLARED.findall(text.read()))
    if not declared:
        problems.append(f"{header} declares no function")
    for name in sorted(declared - functions):
        problems.append(f"declared in the header, not exported: {name}")
    for name in sorted(functions - declared):
        problems.append(f"exported, not declared in the header: {name}")

    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"{library}: no writable data; the {len(functions)} functions of "
          f"the header exported, each under a version node of soname "
          f"{major}, and nothing else")
    return 0


if __name__ == "__main__":
    sys.exit(main())
