# Quick start: `make run` plays the game, `make test` runs every test headless,
# `make package` makes the Debian package. Each installs what is missing on
# Debian 12, configures and builds first.

BUILD_DIR ?= build
PACKAGES := cmake make g++ qt6-base-dev libgtest-dev fonts-liberation2 fontconfig \
            desktop-file-utils appstream dpkg-dev file
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build package configure deps clean

run: build
	cd data && ../$(BUILD_DIR)/talveron

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

package: build
	cd $(BUILD_DIR) && cpack -G DEB

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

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
	rm -rf $(BUILD_DIR)
