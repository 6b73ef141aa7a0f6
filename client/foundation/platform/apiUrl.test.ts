import { describe, expect, it } from 'vitest';
import { resolveApiUrl, webSocketUrlOf } from './apiUrl';

describe('resolveApiUrl', () => {
  it.each([
    ['desktop', 'https://api.example.test/graphql', 'corvane://app', 'https://api.example.test/graphql'],
    ['desktop', '', 'corvane://app', 'http://127.0.0.1:4000/graphql'],
    ['desktop', undefined, 'corvane://app', 'http://127.0.0.1:4000/graphql'],
    ['web', '', 'http://127.0.0.1:4000', 'http://127.0.0.1:4000/graphql'],
    ['web', '  ', 'https://clinic.example.test', 'https://clinic.example.test/graphql'],
  ] as const)('%s with %j on %s uses %s', (kind, configured, origin, expected) => {
    expect(resolveApiUrl(kind, configured, origin)).toBe(expected);
  });
});

describe('webSocketUrlOf', () => {
  it.each([
    ['https://api.example.test/graphql', 'wss://api.example.test/graphql'],
    ['http://127.0.0.1:4000/graphql', 'ws://127.0.0.1:4000/graphql'],
  ])('%s becomes %s', (apiUrl, expected) => {
    expect(webSocketUrlOf(apiUrl)).toBe(expected);
  });
});
