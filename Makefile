# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
# Each installs what is missing (scripts/install-deps.sh), configures and builds.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
# The compiler cache lives with the project's other caches, which CI keeps between runs.
export CCACHE_DIR ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/numerant/ccache
export CCACHE_MAXSIZE ?= 3G
# Paths within the clone are hashed relative to it, so that a clone elsewhere finds the objects.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= true

.PHONY: all deps configure build run test test-sanitized test-fuzz test-filesystems test-package test-windows bench package package-windows clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DNUMERANT_WERROR=ON $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run.sh $(BUILD)/src/app/numerant

# The full suite last, so that its summary closes the output.
test: build
	@$(MAKE) --no-print-directory test-package test-windows test-sanitized test-fuzz test-filesystems
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The window-free engine and the platform's file code (reader, mover, rename on disk, property
# test, movie header) once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitized: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUMERANT_WERROR=ON \
		-DNUMERANT_SANITIZE=ON -DNUMERANT_BENCHMARKS=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target engine_tests platform_tests rename_tests \
		movie_header_tests
	@ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -L 'engine|platform'

# The movie header's parser and the journal's decoder under libFuzzer (clang, with ASan and UBSan),
# ten seconds each; a crash fails.
test-fuzz: deps
	@NUMERANT_JOBS=$(JOBS) scripts/test-fuzz.sh $(FUZZ_BUILD)

# The disk rename suite and the listing cases on FAT (fusefat) and NTFS (ntfs-3g) images, where
# FUSE is usable; otherwise a "skipped: ..." line.
test-filesystems: build
	@scripts/test-filesystems.sh $(BUILD)

# Desktop entry, AppStream data and the Debian package: validated, unpacked and started (and,
# under CI, installed, started and removed again).
test-package: build
	@scripts/check-package.sh $(BUILD)

# The whole program cross-built for Windows with MinGW-w64 against a static Qt for Windows (built
# once into ~/.cache/numerant), its suites run under Wine, and numerant.exe started and closed.
test-windows: build
	@scripts/check-windows.sh $(BUILD)

package: build
	@cd $(BUILD) && cpack -G DEB

# The Windows installer (NSIS): build/numerant-<version>-win64-setup.exe.
package-windows: build
	@scripts/package-windows.sh $(BUILD)

bench: build
	@scripts/bench.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
