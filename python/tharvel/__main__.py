"""python -m tharvel: tharvel-cli's options, names, messages and exit
statuses (see tharvel._cli)."""

import sys

from ._cli import main

if __name__ == "__main__":
    sys.exit(main())
