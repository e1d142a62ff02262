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

.PHONY: deps build run test test-asan bench package clean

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

# The Debian package, tharvel_<version>_<arch>.deb, here: built with the
# compiler and linker flags Debian builds its own packages with.
PACKAGE_BUILD ?= build-package
package: deps
	DEB_BUILD_MAINT_OPTIONS=hardening=+all; export DEB_BUILD_MAINT_OPTIONS; \
	$(CMAKE_CONFIGURE) -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=None \
	  -DTHARVEL_BUILD_TESTS=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	rm -f $(PACKAGE_BUILD)/tharvel_*.deb
	cd $(PACKAGE_BUILD) && cpack
	cp $(PACKAGE_BUILD)/tharvel_*.deb .

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-bench $(PACKAGE_BUILD)
