# The two entry points are `make run` and `make test`; the rest are their steps.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_WERROR=ON -DCORVANE_UPDATER_TESTING=ON

.PHONY: run test bootstrap build test-lint test-host test-packages test-client test-service test-e2e test-desktop bench

run: build
	scripts/run

test: build test-lint test-host test-packages test-client test-service test-e2e test-desktop

bootstrap:
	scripts/bootstrap

# The host build runs the client build and embeds its output; the service is built beside it.
build: bootstrap
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR)
	npm --prefix dev-service run --silent build

# The client's lint: TypeScript's and React hooks' rules, and the module boundaries (client/eslint.config.js).
test-lint:
	npm --prefix client run --silent lint

test-host:
	ctest --test-dir $(BUILD_DIR) --output-on-failure

# The small packages both the client and the service import; each runs its own tests with Node's test runner.
test-packages:
	@for package in packages/*/; do npm --prefix "$$package" test --silent || exit 1; done

test-client:
	npm --prefix client test --silent

test-service:
	npm --prefix dev-service test --silent

test-e2e:
	npm --prefix tests/e2e test --silent

test-desktop:
	tests/desktop/run

bench: build
	bench/run
