# Tessaril: build, run and test.  `make run` and `make test` install what is missing
# (as root, with apt-get), configure with CMake and build.
SHELL := /bin/bash
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
# Seconds each fuzz target runs: a minute for `make fuzz`, a few seconds in `make test`.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := $(patsubst fuzz/%_fuzz.cpp,%,$(wildcard fuzz/*_fuzz.cpp))
JOBS ?= $(shell nproc)
PACKAGES := cmake ninja-build g++ qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-multimedia-dev \
	libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev fonts-liberation2 fonts-dejavu-core libgl-dev locales \
	qpdf poppler-utils python3-xlrd

.PHONY: all deps configure build run test test-engine test-asan test-fuzz fuzz fuzz-build check-includes check-engine-qt bench clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = "0" ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	  else \
	    echo "Missing packages:$$missing"; \
	    echo "Run: sudo apt-get install$$missing"; exit 1; \
	  fi; \
	fi
	@# The number formats are checked under a German system locale too.
	@if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then \
	  if [ "$$(id -u)" = "0" ]; then \
	    echo "Generating the locale de_DE.UTF-8"; localedef -i de_DE -f UTF-8 de_DE.UTF-8; \
	  else \
	    echo "Missing locale de_DE.UTF-8. Run: sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8"; exit 1; \
	  fi; \
	fi

# The benchmarks are compiled with every build, so that they keep up with the code they time;
# `make bench` runs them from their own release build.
configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARIL_BENCH=ON; \
	elif ! grep -q '^TESSARIL_BENCH:BOOL=ON' $(BUILD)/CMakeCache.txt; then \
	  cmake -S . -B $(BUILD) -DTESSARIL_BENCH=ON; fi

build: configure
	@# moc's dependency list misses headers added since its last run; make it look again.
	@rm -f $(BUILD)/*_autogen/timestamp
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD) && ./tessaril

# Engine files include no Qt and every file keeps its layer (cmake/Schichten.cmake).
check-includes: deps
	cmake -P cmake/Pruefen.cmake

check-engine-qt: check-includes

test-engine: build
	cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 900

test-asan: deps
	@if [ ! -f $(ASAN_BUILD)/build.ninja ]; then \
	  cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSARIL_ENGINE_ONLY=ON -DTESSARIL_SANITIZE=ON; fi
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && TESSARIL_SLOW_TESTS=0 ctest -j $(JOBS) --output-on-failure --timeout 900

# The readers under libFuzzer (clang, ASan, UBSan), each from its seeds in fuzz/seeds/;
# new inputs collect in the build folder.
fuzz-build: deps
	@if [ ! -f $(FUZZ_BUILD)/build.ninja ]; then \
	  CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DTESSARIL_ENGINE_ONLY=ON -DTESSARIL_FUZZ=ON; fi
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz: fuzz-build
	@for t in $(FUZZ_TARGETS); do \
	  echo "== fuzz $$t ($(FUZZ_SECONDS) s)"; mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  $(FUZZ_BUILD)/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/ \
	    $(FUZZ_BUILD)/corpus/$$t fuzz/seeds/$$t 2>$(FUZZ_BUILD)/$$t.log \
	    || { tail -40 $(FUZZ_BUILD)/$$t.log; exit 1; }; \
	  grep -E "stat::number_of_executed_units" $(FUZZ_BUILD)/$$t.log || true; \
	done

test-fuzz:
	$(MAKE) fuzz FUZZ_SECONDS=3

test: check-includes test-engine test-asan test-fuzz

bench: deps
	@if [ ! -f $(BENCH_BUILD)/build.ninja ]; then \
	  cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSARIL_BENCH=ON; fi
	@rm -f $(BENCH_BUILD)/*_autogen/timestamp
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BENCH_BUILD)/*_bench $(BENCH_BUILD)/*_uibench; do \
	  [ -x "$$b" ] || continue; echo "== $$b"; \
	  QT_QPA_PLATFORM=offscreen $$b --benchmark_min_time=0.2 || exit 1; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
