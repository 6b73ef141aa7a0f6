import { createRequire } from 'node:module';
import { defineConfig } from 'vitest/config';

const require = createRequire(import.meta.url);

export default defineConfig({
  // Node loads graphql's CommonJS build (as the built service does); the bundler would pick its ES build, and two
  // copies of graphql refuse each other's types.
  resolve: { alias: { graphql: require.resolve('graphql') } },
  test: {
    include: ['src/**/*.test.ts', 'test/**/*.test.ts'],
    // Harnesses sign several users in (scrypt) before their tests; on a loaded machine that takes longer than the
    // default ten seconds, which is a slow machine, not a fault.
    testTimeout: 20_000,
    hookTimeout: 60_000,
  },
});
