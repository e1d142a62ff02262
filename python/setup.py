"""The wheel carries a compiled library, so it is not pure Python: its tag
names the platform the library was checked for (build-wheel sets it), and
any Python 3, since the library is loaded through ctypes."""

import os

from setuptools import setup
from wheel.bdist_wheel import bdist_wheel


class PlatformWheel(bdist_wheel):
    def finalize_options(self) -> None:
        super().finalize_options()
        self.root_is_pure = False

    def get_tag(self) -> "tuple[str, str, str]":
        return "py3", "none", os.environ.get("THARVEL_WHEEL_PLATFORM",
                                             "linux_x86_64")


setup(cmdclass={"bdist_wheel": PlatformWheel})
