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
	cmake --build build-bench -j $(JOBS) --target plotwise_bench
	build-bench/bench/plotwise_bench

asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPLOTWISE_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) build-bench build-asan build-clang build-fuzz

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
