# Quick start: `make run` plays the game, `make test` runs every test headless,
# `make package` makes the Debian package. Each installs what is missing on
# Debian 12, configures and builds first.

BUILD_DIR ?= build
PACKAGES := cmake make g++ qt6-base-dev qt6-websockets-dev libgtest-dev libfontconfig-dev libxcb1-dev fonts-liberation2 fontconfig \
            desktop-file-utils appstream dpkg-dev file qt6-tools-dev qt6-l10n-tools
# Only `make sanitize` and `make fuzz` need clang; `make test` builds with g++.
CLANG_PACKAGES := clang-14 libclang-rt-14-dev
# `make test-x` plays the game on an X server of its own.
TEST_X_PACKAGES := xvfb xdotool python3
# `make test-browser` joins a hosted game from the web page in a real browser.
TEST_BROWSER_PACKAGES := chromium chromium-driver python3-selenium
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

.PHONY: run test test-x test-browser test-browser-deps build package configure deps sanitize soak fuzz clang-deps test-x-deps clean

run: build
	cd data && ../$(BUILD_DIR)/talveron

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The built game end to end on Xvfb through real X input (tests/x/run-x.py);
# screenshots in $(BUILD_DIR)/screenshots/x/.
test-x: test-x-deps build
	timeout 600 python3 tests/x/run-x.py $(BUILD_DIR)

# The host's web page in headless Chromium through Selenium
# (tests/browser/run-browser.py); its screenshot is $(BUILD_DIR)/screenshots/browser.png.
test-browser: test-browser-deps build
	timeout 300 /usr/bin/python3 tests/browser/run-browser.py $(BUILD_DIR)

package: build
	cd $(BUILD_DIR) && cpack -G DEB

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The whole suite built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer; the first report stops its test. clang binds a
# reference straight to a packed field, so a misaligned one is caught here.
sanitize: clang-deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=abort_on_error=0:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# Whole games of both scenarios, seeds 1..SOAK_SEEDS, played by the computer
# and again with random persons, under both sanitizers (the sanitized build
# of `make sanitize`), SOAK_JOBS games at a time.
SOAK_SEEDS ?= 10
SOAK_JOBS ?= $(JOBS)
soak: clang-deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_DIR) -j $(JOBS) --target talveron-autoplay
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  SOAK_JOBS=$(SOAK_JOBS) tools/talveron-autoplay/soak.sh $(SANITIZE_DIR)/tools/talveron-autoplay/talveron-autoplay data $(SOAK_SEEDS)

# The coverage-guided fuzz targets (scenario reader, mask reader, scenario
# then audit, network messages), FUZZ_SECONDS each, on a corpus kept in $(FUZZ_DIR)/fuzz.
fuzz: clang-deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVERON_FUZZ=ON -DTALVERON_BUILD_TOOLS=OFF \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_scenario fuzz_mask fuzz_audit fuzz_protocol
	tests/fuzz/run-fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

clang-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(CLANG_PACKAGES)"

test-x-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(TEST_X_PACKAGES)"

test-browser-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(TEST_BROWSER_PACKAGES)"

# Installs the missing packages: directly as root, else through sudo, else
# prints the one line to run.
deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	  elif command -v sudo >/dev/null 2>&1; then \
	    { sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; } || \
	      { echo "Please run: sudo apt-get install -y$$missing"; exit 1; }; \
	  else \
	    echo "Please run as root: apt-get install -y$$missing"; exit 1; \
	  fi; \
	fi

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
