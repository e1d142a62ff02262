"""python -m tharvel: tharvel-cli's options, names, messages and exit
statuses (see tharvel._cli)."""

import signal
import sys

from ._cli import main

if __name__ == "__main__":
    # As tharvel-cli, end quietly when the reader of the names goes away
    # (head -n 1), instead of reporting a write error, and on Ctrl+C
    # without a traceback.
    if hasattr(signal, "SIGPIPE"):
        signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    sys.exit(main())
