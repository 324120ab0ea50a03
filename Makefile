# Two commands set up everything on a fresh Debian 12 machine: `make run` and `make test`.
BUILD    ?= build
JOBS     ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps build run test bench asan format clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-window $(BUILD)/plotwise

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPLOTWISE_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target plotwise_bench plotwise startup_bench bare_qt_window
	build-bench/bench/plotwise_bench
	xvfb-run -a build-bench/bench/startup/startup_bench build-bench/plotwise build-bench/bench/startup/bare_qt_window

asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPLOTWISE_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) build-bench build-asan
