# The two set-up commands: `make run` and `make test`. Both install the Debian packages
# they need (as root) or name them, then configure and build.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps deps-test deps-package configure build run test screenshots bench package assets clean \
        windows test-windows

all: build

deps:
	@scripts/deps.sh

deps-test:
	@scripts/deps.sh --test

deps-package:
	@scripts/deps.sh --package

# A new build folder is made for Ninja where it is installed (scripts/deps.sh installs it):
# on many small targets it wastes less time than make between the compiler's runs.
GENERATOR = $(if $(wildcard $(BUILD)/CMakeCache.txt),,$(if $(shell command -v ninja),-G Ninja))

# The compile commands are for the analysers (scripts/analyse.sh) and editors.
configure:
	cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	      -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: deps build
	@scripts/run.sh $(BUILD)/skelvane

# scripts/test.sh builds $(BUILD) itself, with the sanitizer build beside it.
test: deps-test configure
	@scripts/test.sh $(BUILD)

screenshots: deps build
	cmake --build $(BUILD) -j$(JOBS) --target screenshots
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/screenshots $(BUILD)/screenshots
	QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 $(BUILD)/tools/screenshots $(BUILD)/screenshots/2x

bench: deps build
	cmake --build $(BUILD) -j$(JOBS) --target benchmarks
	@scripts/bench.sh $(BUILD)

# A Debian package of the installed program, in $(BUILD)/ (see README, Installing).
package: deps-package build
	cmake --build $(BUILD) --target package

# Paints the pictures under assets/ again (they are committed). The icon and splash
# painters draw from the colour emoji face, which only the tests' packages bring.
assets: deps-test build
	$(BUILD)/tools/runepainter assets
	$(BUILD)/tools/chartpainter assets
	$(BUILD)/tools/helppainter assets
	$(BUILD)/tools/iconpainter assets
	$(BUILD)/tools/splashpainter assets
	cmake --build $(BUILD) -j$(JOBS) --target iconscaler
	$(BUILD)/tools/iconscaler assets/programicon.png --ico assets/programicon.ico

# The Windows program, cross-built with MinGW-w64 on a Qt for Windows built once from Debian's
# source and cached (scripts/windows-qt.sh), into $(BUILD)-windows/Skelvane/; and its tests
# under Wine. Kept apart from `make test`, so that a newcomer on Linux never waits for them.
windows:
	@scripts/windows.sh $(BUILD)-windows

test-windows:
	@scripts/windows.sh $(BUILD)-windows --test

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-windows
