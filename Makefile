# The two commands for a fresh Debian machine:
#   make run    installs what is missing, builds, and starts Tharvel
#   make test   installs what is missing, builds, and runs every test
# Both work as root and, through sudo, as a normal user.

BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
# Warnings fail the build in CI.
WERROR ?= $(if $(CI),ON,OFF)

CMAKE_CONFIGURE = cmake -G Ninja -DTHARVEL_WERROR=$(WERROR)

FUZZ_BUILD ?= build-fuzz
COVERAGE_BUILD ?= build-coverage
# Seconds per fuzz target: `make fuzz` runs long, `make test` briefly.
FUZZ_SECONDS ?= 60

.PHONY: deps build run test test-asan bench fuzz coverage package clean

deps:
	scripts/install-deps

build: deps
	$(CMAKE_CONFIGURE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/ui/tharvel

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-asan
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=10

# The engine's tests once more, under AddressSanitizer and
# UndefinedBehaviorSanitizer.
test-asan: deps
	$(CMAKE_CONFIGURE) -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug \
	  -DTHARVEL_BUILD_GUI=OFF \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench: deps
	$(CMAKE_CONFIGURE) -S . -B build-bench -DCMAKE_BUILD_TYPE=Release \
	  -DTHARVEL_BUILD_TESTS=OFF -DTHARVEL_BUILD_GUI=OFF -DTHARVEL_BUILD_BENCHMARKS=ON
	cmake --build build-bench -j $(JOBS)
	build-bench/bench/engine_bench
	bench/cli-vs-loop build-bench
	bench/long-run build-bench
	bench/cli-vs-before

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

# The Debian package, tharvel_<version>_<arch>.deb, here: built with the
# compiler and linker flags Debian builds its own packages with.
PACKAGE_BUILD ?= build-package
package: deps
	DEB_BUILD_MAINT_OPTIONS=hardening=+all; export DEB_BUILD_MAINT_OPTIONS; \
	$(CMAKE_CONFIGURE) -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=None \
	  -DTHARVEL_BUILD_TESTS=OFF -DTHARVEL_RELATIVE_RPATH=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	rm -f $(PACKAGE_BUILD)/tharvel_*.deb
	cd $(PACKAGE_BUILD) && cpack
	cp $(PACKAGE_BUILD)/tharvel_*.deb .

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(COVERAGE_BUILD) build-bench \
	  $(PACKAGE_BUILD)
