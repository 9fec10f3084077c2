BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

# Checked builds share the CPU with everything else: modest parallelism by default.
CHECK_JOBS ?= 3
FUZZ_SECONDS ?= 60

.PHONY: deps checks-deps configure build test run bench sanitize fuzz clean

deps:
	@scripts/install-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: deps build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600

# On a desktop (X11 or Wayland) the application itself; without a display the headless demo,
# which writes the sample project and what it exports into vistrel-demo/.
run: deps build
	@scripts/run-app.sh $(BUILD_DIR) $(CURDIR)/vistrel-demo

bench: deps build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

checks-deps: deps
	@scripts/install-deps.sh scripts/debian-packages-checks.txt

# The checked build: Clang with AddressSanitizer and UndefinedBehaviorSanitizer, optimised
# lightly so it builds and runs in reasonable time, with line tables for the reports. The
# libraries are linked at start, so the sanitizers see their data and the reports their frames.
CHECKED_CONFIGURE = cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
	-DVISTREL_SANITIZE=ON -DVISTREL_EAGER_LINKING=ON

# The whole suite under the sanitizers; any report fails the test that made it.
sanitize: checks-deps
	$(CHECKED_CONFIGURE)
	cmake --build build-asan -j $(CHECK_JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(CHECK_JOBS) --timeout 1800

# Every libFuzzer harness of fuzz/ for FUZZ_SECONDS each, from seed corpora made of the test
# fixtures; a crash, hang or memory blow-up fails it and keeps the input in build-asan/findings.
fuzz: checks-deps
	$(CHECKED_CONFIGURE) -DVISTREL_FUZZ=ON
	cmake --build build-asan -j $(CHECK_JOBS) --target fuzz_harnesses
	fuzz/run-all.sh build-asan $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) build-asan
