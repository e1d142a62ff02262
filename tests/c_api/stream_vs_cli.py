#!/usr/bin/env python3
"""A C program that uses tharvel.h alone (stream_names, through the batch
call) prints the same bytes as tharvel-cli for the same file, seed and
filters, and fails where it fails: no repeats, new names only and block
lists, small buffers that cut batches anywhere, and streams that run dry.

Usage: stream_vs_cli.py STREAM_NAMES THARVEL_CLI DATA_DIR"""

import os
import subprocess
import sys
import tempfile
import unittest

STREAM_NAMES, CLI, DATA = sys.argv[1:4]


def run(command):
    done = subprocess.run(command, capture_output=True, check=False)
    return done.stdout, done.returncode


class StreamAgainstCli(unittest.TestCase):
    def test_the_batch_call_prints_what_tharvel_cli_prints(self):
        folder = tempfile.mkdtemp()
        blocked = os.path.join(folder, "blocked.txt")
        with open(blocked, "w", encoding="ascii") as out:
            out.write("el\nTH\n")
        vowels = os.path.join(folder, "vowels.txt")
        with open(vowels, "w", encoding="ascii") as out:
            out.write("a\ne\ni\no\nu\ny\n")
        rows = [
            # label, file, seed, count, min, max, flags, buffer, exclude
            ("plain, one name a batch", "elves.gen", 7, 300, 2, 3, "", 202,
             []),
            ("no repeats", "elves.gen", 7, 5000, 2, 4, "u", 4096, []),
            ("new names only", "dwarves.gen", 3, 3000, 2, 3, "n", 300, []),
            ("every filter", "elves.gen", 9, 3000, 2, 4, "un", 1000,
             [blocked]),
            ("a block list alone", "coastal-kingdom.gen", 5, 3000, 3, 4, "",
             512, [blocked]),
            ("no repeats until dry", "elves.gen", 1, 100000, 2, 2, "u",
             65536, []),
            ("new names until dry", "orveni-male.gen", 2, 100000, 2, 2, "un",
             333, []),
            ("nothing passes", "elves.gen", 4, 10, 2, 3, "", 4096, [vowels]),
        ]
        for label, name, seed, count, low, high, flags, room, exclude in rows:
            with self.subTest(label):
                path = os.path.join(DATA, name)
                options = ["-s", str(seed), "-n", str(count),
                           "--min-syllables", str(low), "-m", str(high)]
                if "u" in flags:
                    options.append("--unique")
                if "n" in flags:
                    options.append("--new-only")
                for words in exclude:
                    options += ["--exclude", words]
                want = run([CLI, *options, path])
                got = run([STREAM_NAMES, path, str(seed), str(count),
                           str(low), str(high), flags or "-", str(room),
                           *exclude])
                self.assertEqual(got, want)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2)
