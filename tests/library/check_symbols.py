#!/usr/bin/env python3
"""Checks the shared engine library for two promises: it holds no writable
data of its own (nothing program-wide that two users could share by
accident), and it exports its interface and nothing else.

Writable data is any symbol in a section the program may write, outside the
part that the loader makes read-only once it has relocated it (RELRO: the
vtables, type information and pointer tables of constants live there).
Thread-local data counts as writable too. What the compiler and linker put
into every shared library (crtstuff's bookkeeping, the exception-handling
references) is allowed.

Exported are the names of namespace tharvel and the tharvel_ functions.

Usage: check_symbols.py LIBRARY"""

import re
import subprocess
import sys

# Put into every shared library by the toolchain, not by our code.
TOOLCHAIN_DATA = re.compile(
    r"^(__dso_handle|__TMC_END__|completed\.\d+|_GLOBAL_OFFSET_TABLE_|"
    r"DW\.ref\..+|_edata|_end|__bss_start)$")
TOOLCHAIN_EXPORTS = re.compile(r"^(_init|_fini|_edata|_end|__bss_start)$")
# Mangled: functions and members of namespace tharvel, the vtables, type
# information and type names of its classes; the C interface.
INTERFACE = re.compile(r"^(_ZNK?7tharvel|_ZT[VIS]N7tharvel|tharvel_)")


def readelf(*args):
    return subprocess.run(["readelf", "--wide", *args], check=True,
                          capture_output=True, text=True).stdout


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


def symbols(library):
    """Table name -> [(address, type, section index or None, name)]."""
    tables = {}
    table = None
    for line in readelf("--syms", library).splitlines():
        header = re.match(r"^Symbol table '([^']+)'", line)
        if header:
            table = tables.setdefault(header.group(1), [])
            continue
        fields = line.split()
        if (table is None or len(fields) < 8 or
                not re.fullmatch(r"\d+:", fields[0])):
            continue
        index = int(fields[6]) if fields[6].isdigit() else None
        name = fields[7].split("@")[0]
        table.append((int(fields[1], 16), fields[3], index, name))
    return tables


def main():
    library = sys.argv[1]
    section_of = sections(library)
    relro_start, relro_end = relro(library)
    tables = symbols(library)
    if ".symtab" not in tables:
        print(f"{library} is stripped: its own symbols cannot be checked")
        return 1

    writable = []
    for address, kind, index, name in tables[".symtab"]:
        if index is None or kind in ("SECTION", "FILE"):
            continue
        section, flags = section_of.get(index, ("?", ""))
        in_relro = relro_start <= address < relro_end
        if kind == "TLS" or ("W" in flags and "A" in flags and not in_relro):
            if not TOOLCHAIN_DATA.match(name):
                writable.append((name, section))

    exported = sorted({name for _, _, index, name in tables.get(".dynsym", [])
                       if index is not None and name})
    foreign = [name for name in exported
               if not INTERFACE.match(name) and not TOOLCHAIN_EXPORTS.match(name)]

    for (name, section), readable in zip(writable,
                                         demangled([n for n, _ in writable])):
        print(f"writable data in {section}: {readable} ({name})")
    for name, readable in zip(foreign, demangled(foreign)):
        print(f"exported, but not the interface: {readable} ({name})")
    if not any(INTERFACE.match(name) for name in exported):
        print("exports nothing of the interface")
        return 1
    if writable or foreign:
        return 1
    print(f"{library}: no writable data; {len(exported)} symbols exported, "
          "all of the interface")
    return 0


if __name__ == "__main__":
    sys.exit(main())
