# make        build the game, its tools, its assets and its tests
# make run    build and start the game
# make test   build everything and run every test, then the sanitizer build of the unit tests,
#             then a short smoke of every fuzz harness (when clang is installed)
# make fuzz   fuzz every reader of outside files for FUZZ_SECONDS each; report in build-fuzz/report.md
# make install  install the game under /usr/local (PREFIX=...; DESTDIR=... for a staging folder)
# make playtest  the machine player over eight seeds; reports in build/playtest/
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_GEN  := -G Ninja

.PHONY: all deps configure run test test-main test-asan test-fuzz fuzz bench install playtest clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

# The packages are checked (and installed if missing) only when the build
# folder is set up, so a build that is already configured never asks the
# package manager; `make deps` checks them at any time.
deps:
	@bash scripts/install-deps.sh

configure:
	@test -f $(BUILD)/build.ninja || { bash scripts/install-deps.sh && \
	  cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo; }

run: all
	cd $(BUILD)/game && ./lorvendale

test: test-main test-asan test-fuzz

test-main: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: all
	@test -f $(ASAN_BUILD)/build.ninja || cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug \
	  -DLV_SANITIZE=ON -DLV_BUILD_ASSETS=OFF -DLV_ASSET_DIR=$(abspath $(BUILD))/game
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -L unit

test-fuzz: all
	@if command -v clang++ >/dev/null 2>&1; then JOBS=$(JOBS) bash scripts/fuzz.sh --smoke; \
	else echo "test-fuzz: clang is not installed; the fuzz smoke is left out"; fi

fuzz: all
	JOBS=$(JOBS) bash scripts/fuzz.sh --seconds $(FUZZ_SECONDS)

PREFIX ?= /usr/local
install: all
	cmake --install $(BUILD) --prefix $(PREFIX)

# make bench  every performance goal measured on this machine: build/bench/report.md
bench: all
	cmake --build $(BUILD) --target lv_bench
	python3 tools/perf/bench_report.py --build $(BUILD)

# The plots want Debian's matplotlib, which a Python of one's own may lack.
PLOT_PYTHON ?= $(shell test -x /usr/bin/python3 && echo /usr/bin/python3 || echo python3)
SEEDS ?= 1,2,3,4,5,6,7,8
playtest: all
	$(PLOT_PYTHON) tools/bot/playtest.py --bot $(BUILD)/bot/lorvendale-bot --game-dir $(BUILD)/game \
	  --out $(BUILD)/playtest --seeds $(SEEDS) --jobs $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
