# SPDX-License-Identifier: GPL-3.0-or-later
# Two commands set up everything on a fresh Debian 12 machine: `make run` and `make test`.
BUILD    ?= build
JOBS     ?= $(shell nproc)
CMAKE_FLAGS ?=
PREFIX   ?= $(HOME)/.local

.PHONY: all deps build program run install uninstall test deb bench asan format picture clean

all: build

deps:
	@scripts/install-deps run test

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	@! grep -qs '^PLOTWISE_TESTS:BOOL=OFF' $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DPLOTWISE_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)

# The program alone, with only the packages it needs: for `make run` and `make install`.
program:
	@scripts/install-deps run
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLOTWISE_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target plotwise

# Without a display, say so before spending minutes on a build.
run:
	@scripts/run-window --check
	@$(MAKE) --no-print-directory program
	@scripts/run-window $(BUILD)/plotwise

# The program, launcher entry, icons, MIME type, AppStream file, manual page and examples under
# PREFIX, then the desktop's MIME databases there brought up to date. The program goes in
# stripped; the one in the build tree keeps its debug symbols. The install test installs from
# the same build and rewrites install_manifest.txt, so uninstall keeps a copy of its own.
INSTALLED = $(BUILD)/make_install_manifest.txt
install: program
	cmake --install $(BUILD) --strip --prefix $(PREFIX)
	cp $(BUILD)/install_manifest.txt $(INSTALLED)
	@scripts/refresh-desktop-databases "$(PREFIX)"

# Exactly what the last `make install` put in place, with the same PREFIX.
uninstall:
	@scripts/uninstall $(INSTALLED) "$(PREFIX)"
	@scripts/refresh-desktop-databases "$(PREFIX)"
	@rm -f $(INSTALLED)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The Debian package, built in build-deb/ and checked by lintian and tests/deb/check_deb.sh.
deb:
	@scripts/install-deps run deb
	JOBS=$(JOBS) scripts/build-deb build-deb

bench:
	@scripts/install-deps run bench
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPLOTWISE_BENCH=ON -DPLOTWISE_TESTS=OFF
	cmake --build build-bench -j $(JOBS) --target plotwise_bench window_actions_bench window_plot_bench plotwise startup_bench bare_qt_window
	build-bench/bench/plotwise_bench
	build-bench/bench/window_actions_bench
	build-bench/bench/window/window_plot_bench
	xvfb-run -a build-bench/bench/startup/startup_bench build-bench/plotwise build-bench/bench/startup/bare_qt_window

asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPLOTWISE_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The README's picture of the window, drawn offscreen.
picture: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/tests/window_picture docs/plotwise-window.png

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) build-bench build-asan build-clang build-fuzz build-deb

# ---- Robustness: the clang build, and the fuzz targets (clang's libFuzzer, ASan, UBSan) ----
# `make fuzz` runs every target for FUZZ_SECONDS from its seeds in fuzz/corpus/, in parallel.
FUZZ_SECONDS ?= 60
.PHONY: clang fuzz

clang:
	@scripts/install-deps clang
	CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-clang -j $(JOBS)
	cd build-clang && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

fuzz:
	@scripts/install-deps clang
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLOTWISE_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target plotwise_fuzzers
	scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS)
