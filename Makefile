# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: run test build app configure deps bench clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

# Everything: the program, its application folder, tests, fuzzers, benchmarks.
build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The program and the files it ships beside it, nothing else.
app: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target marquill marquill_app_files

run: app
	./$(BUILD_DIR)/marquill

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD_DIR)
