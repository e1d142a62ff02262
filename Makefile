# The two commands for a fresh Debian machine:
#   make run    installs what is missing, builds, and starts Tharvel
#   make test   installs what is missing, builds, and runs every test
# Both work as root and, through sudo, as a normal user.

BUILD ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
JOBS ?= $(shell nproc)
# Warnings fail the build in CI.
WERROR ?= $(if $(CI),ON,OFF)

CMAKE_CONFIGURE = cmake -G Ninja -DTHARVEL_WERROR=$(WERROR)

FUZZ_BUILD ?= build-fuzz
COVERAGE_BUILD ?= build-coverage
# Seconds per fuzz target: `make fuzz` runs long, `make test` briefly.
FUZZ_SECONDS ?= 60

# Windows: tharvel-cli.exe alone (quick, no Qt), and everything with the
# packages (needs Qt for Windows, built once by scripts/build-qt-windows).
WINDOWS_CLI_BUILD ?= build-windows-cli
WINDOWS_BUILD ?= build-windows
WINDOWS_CMAKE = $(CMAKE_CONFIGURE) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DTHARVEL_BUILD_TESTS=OFF
# Set to build Qt for Windows in `make test-windows` when none is cached.
THARVEL_BUILD_QT_WINDOWS ?=

.PHONY: deps build run test test-asan test-tsan bench fuzz coverage package dsc \
  python clean windows-cli windows test-windows test-windows-packages \
  web test-web

deps:
	scripts/install-deps

build: deps
	$(CMAKE_CONFIGURE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTHARVEL_WINDOWS_CLI=$(CURDIR)/$(WINDOWS_CLI_BUILD)/cli/tharvel-cli.exe
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/ui/tharvel

# Also tharvel-cli for Windows, under wine64, against the Linux build.
test: build windows-cli
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-asan
	$(MAKE) --no-print-directory test-tsan
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=10
	$(MAKE) --no-print-directory test-web

# The page and the module in headless Chromium and node, against
# tharvel-cli.
test-web: web
	[ -f $(BUILD)/build.ninja ] || $(CMAKE_CONFIGURE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target tharvel-cli
	web/test/run $(WEB_BUILD) $(BUILD)/cli/tharvel-cli

# Every test once more, the desktop program's windows among them, under
# AddressSanitizer and UndefinedBehaviorSanitizer; not the packages, which
# are never built sanitized. Leaks that Qt and the libraries under it keep
# until exit are suppressed by their frames alone.
test-asan: deps
	$(CMAKE_CONFIGURE) -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/third-party-leaks.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) \
	  -E '^(debian_package|reproducible_packages)$$'

# The engine's tests, among them those that share one set between threads,
# under ThreadSanitizer; any report fails.
TSAN_TESTS = engine_test name_stream_threads_test c_api_test
test-tsan: deps
	$(CMAKE_CONFIGURE) -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTHARVEL_BUILD_GUI=OFF -DCMAKE_CXX_FLAGS="-fsanitize=thread"
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target $(TSAN_TESTS)
	for t in $(TSAN_TESTS); do \
	  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
	    $(TSAN_BUILD)/engine/$$t --gtest_brief=1 || exit 1; \
	done

bench: deps
	$(CMAKE_CONFIGURE) -S . -B build-bench -DCMAKE_BUILD_TYPE=Release \
	  -DTHARVEL_BUILD_TESTS=OFF -DTHARVEL_BUILD_BENCHMARKS=ON
	cmake --build build-bench -j $(JOBS)
	cmake --build build-bench -j $(JOBS) --target tharvel_python
	build-bench/bench/engine_bench
	build-bench/bench/block_list_bench
	QT_QPA_PLATFORM=offscreen build-bench/bench/ui_draw_bench
	QT_QPA_PLATFORM=offscreen build-bench/bench/ui_list_bench
	bench/cli-vs-loop build-bench
	bench/block-list-run build-bench
	bench/long-run build-bench
	bench/cli-vs-before
	bench/startup-vs-dialog build-bench
	bench/letters-run build-bench
	bench/python-vs-cli build-bench

# The Python package's wheel, in $(PYTHON_BUILD)/dist/: its own copy of the
# library inside, built offline with Debian's python3-build.
PYTHON_BUILD ?= build-python
python: deps
	$(CMAKE_CONFIGURE) -S . -B $(PYTHON_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DTHARVEL_BUILD_TESTS=OFF -DTHARVEL_BUILD_GUI=OFF
	cmake --build $(PYTHON_BUILD) -j $(JOBS) --target python_wheel

# libFuzzer targets (clang), each for FUZZ_SECONDS from the committed seeds.
fuzz: deps
	$(CMAKE_CONFIGURE) -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DTHARVEL_BUILD_FUZZERS=ON \
	  -DTHARVEL_BUILD_TESTS=OFF -DTHARVEL_BUILD_GUI=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Lines and branches of the engine and tharvel-cli reached by their tests.
coverage: deps
	$(CMAKE_CONFIGURE) -S . -B $(COVERAGE_BUILD) -DCMAKE_BUILD_TYPE=Debug \
	  -DTHARVEL_BUILD_GUI=OFF -DCMAKE_CXX_FLAGS="--coverage"
	cmake --build $(COVERAGE_BUILD) -j $(JOBS)
	find $(COVERAGE_BUILD) -name '*.gcda' -delete
	ctest --test-dir $(COVERAGE_BUILD) --output-on-failure -j $(JOBS)
	scripts/coverage-report $(COVERAGE_BUILD)

# The Debian packages, <name>_<version>_<arch>.deb and their -dbgsym .ddeb,
# here: built with the compiler and linker flags Debian builds its own
# packages with, for /usr (so libraries go to the multiarch folder),
# reproducibly (file times from the last commit; the build folder's path
# mapped away; programs built without the build tree's RPATH).
PACKAGE_BUILD ?= build-package
# The time the packages' files carry, that rcc writes into the desktop
# program's resources and that the compiler sees: the last commit's, also
# in a tree exported by `git archive` (see scripts/source-date).
SOURCE_DATE_EPOCH ?= $(shell scripts/source-date)
# Always from a fresh build folder, as Debian's build machines build: a file
# kept from an earlier build could carry an earlier time. Needs only what
# building needs, not the tests' tools.
package:
	scripts/install-deps build
	rm -rf $(PACKAGE_BUILD)
	SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH); export SOURCE_DATE_EPOCH; \
	DEB_BUILD_MAINT_OPTIONS=hardening=+all; export DEB_BUILD_MAINT_OPTIONS; \
	$(CMAKE_CONFIGURE) -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=None \
	  -DCMAKE_INSTALL_PREFIX=/usr -DTHARVEL_BUILD_TESTS=OFF \
	  -DTHARVEL_RELATIVE_RPATH=OFF -DCMAKE_BUILD_WITH_INSTALL_RPATH=ON \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  -DCMAKE_SHARED_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" && \
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) && \
	cpack --config $(PACKAGE_BUILD)/CPackConfig.cmake -B $(PACKAGE_BUILD)/packages
	rm -f *.deb *.ddeb
	cp $(PACKAGE_BUILD)/packages/*.deb $(PACKAGE_BUILD)/packages/*.ddeb .

# The page (build-web/index.html, one file that works offline) and the
# JavaScript module (build-web/npm/), with emscripten.
WEB_BUILD ?= build-web
web: deps
	JOBS=$(JOBS) web/build $(WEB_BUILD)

# The Debian source package, for a distribution to build: the .dsc, from
# the last commit's `git archive` as the orig tarball, in $(DSC_BUILD), and
# its binary packages, built from it by dpkg-buildpackage in a clean copy,
# in $(DSC_BUILD)/build.
DSC_BUILD ?= build-dsc
dsc:
	scripts/install-deps build debian
	rm -rf $(DSC_BUILD)
	DEB_BUILD_OPTIONS="parallel=$(JOBS) $$DEB_BUILD_OPTIONS" scripts/make-dsc $(DSC_BUILD)

clean:
	rm -rf $(WEB_BUILD) $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD) $(COVERAGE_BUILD) \
	  build-bench $(PACKAGE_BUILD) $(DSC_BUILD) $(PYTHON_BUILD) $(WINDOWS_CLI_BUILD) $(WINDOWS_BUILD)

# tharvel-cli.exe, cross-built with mingw-w64: quick, needs no Qt.
windows-cli: deps
	$(WINDOWS_CMAKE) -S . -B $(WINDOWS_CLI_BUILD) -DTHARVEL_BUILD_GUI=OFF
	cmake --build $(WINDOWS_CLI_BUILD) -j $(JOBS)

# tharvel.exe, tharvel-cli.exe, the portable zip and the installer, in
# $(WINDOWS_BUILD)/packages. Builds Qt for Windows first when it is not
# cached (about 45 CPU-minutes, once). Reproducible: the same sources give
# the same bytes, with the last commit's time (or the newest NEWS entry's
# day) wherever a time is written.
WINDOWS_EPOCH = $(or $(SOURCE_DATE_EPOCH),$(shell date -u -d "$$(sed -n '1s/^Tharvel [^ ]* (\(.*\))$$/\1/p' NEWS)" +%s))
# rcc writes that time into the compiled-in resources only when it runs,
# so a build folder made with another time is started afresh.
windows: deps
	export SOURCE_DATE_EPOCH=$(WINDOWS_EPOCH) && \
	if [ "$$(cat $(WINDOWS_BUILD)/source-date-epoch 2>/dev/null)" != "$$SOURCE_DATE_EPOCH" ]; then \
	  rm -rf $(WINDOWS_BUILD); fi && \
	qt=$$(JOBS=$(JOBS) scripts/build-qt-windows) && \
	$(WINDOWS_CMAKE) -S . -B $(WINDOWS_BUILD) -DTHARVEL_QT_WINDOWS="$$qt" \
	  -DTHARVEL_WINDOWS_ROOTS="$$qt" -DCMAKE_PREFIX_PATH="$$qt" -DQT_HOST_PATH=/usr \
	  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake && \
	echo "$$SOURCE_DATE_EPOCH" >$(WINDOWS_BUILD)/source-date-epoch && \
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) && \
	cmake --build $(WINDOWS_BUILD) --target windows_packages

# The Windows programs under wine64: the command-line contract always; the
# desktop program and the installer when Qt for Windows is cached (or
# THARVEL_BUILD_QT_WINDOWS=1 asks for it to be built).
test-windows: build windows-cli
	ctest --test-dir $(BUILD) --output-on-failure -L windows
	@if scripts/build-qt-windows --cached >/dev/null || [ -n "$(THARVEL_BUILD_QT_WINDOWS)" ]; then \
	  $(MAKE) --no-print-directory test-windows-packages; \
	else \
	  echo "test-windows: no Qt for Windows cached, so the desktop and installer tests were skipped"; \
	  echo "test-windows: make windows (or THARVEL_BUILD_QT_WINDOWS=1) builds it once"; \
	fi

# The packages' own tests: their file list, a second build's bytes, and the
# desktop program and the installer under wine64. Builds Qt for Windows
# when none is cached. CI runs this after `make test`.
test-windows-packages: windows
	ctest --test-dir $(WINDOWS_BUILD) --output-on-failure
