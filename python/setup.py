"""The wheel carries a compiled library, so it is not pure Python: its tag
names the platform the library was checked for (build-wheel sets it), and
any Python 3, since the library is loaded through ctypes."""

import os

from setuptools import Distribution, setup
from wheel.bdist_wheel import bdist_wheel


class BinaryDistribution(Distribution):
    """Holds a compiled library, so its files go where platform files go."""

    def has_ext_modules(self) -> bool:
        return True


class PlatformWheel(bdist_wheel):
    def finalize_options(self) -> None:
        super().finalize_options()
        self.root_is_pure = False

    def get_tag(self) -> "tuple[str, str, str]":
        return "py3", "none", os.environ.get("THARVEL_WHEEL_PLATFORM",
                                             "linux_x86_64")


setup(distclass=BinaryDistribution, cmdclass={"bdist_wheel": PlatformWheel})
