# make run   - install what is missing, build, make the demo collection and open it in Kelvaro
# make test  - install what is missing, build, run every test (no display needed)
# make bench - scan collections made from the demo albums, beside a TagLib scanner and a read-only floor;
#              then fill, sort and thin out a table of 20,000 album rows
# make package - build the Debian package kelvaro_VERSION_ARCH.deb in the build folder
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build run test bench package clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run-demo.sh $(BUILD)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@bash bench/run-scan-bench.sh $(BUILD)
	@$(BUILD)/bench/kelvaro-bench-table
	@$(BUILD)/bench/kelvaro-bench-export

package: build
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
