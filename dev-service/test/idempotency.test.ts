import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { codeOf, startHarness, type Harness } from './harness.js';

// A test-only write with a visible effect, keyed both ways a mutation may carry its key.
const effects: string[] = [];
const fixture = {
  typeDefs: `
    input AddNoteInput { idempotencyKey: String, text: String! }
    type Note { id: Int!, text: String! }
    extend type Mutation {
      addNote(input: AddNoteInput!): Note!
      addNoteWithKey(idempotencyKey: String!, text: String!): Note!
      failingNote(idempotencyKey: String!): Note!
    }`,
  resolvers: {
    Mutation: {
      addNote: (_: unknown, { input }: { input: { text: string } }) => {
        effects.push(input.text);
        return { id: effects.length, text: input.text };
      },
      addNoteWithKey: async (_: unknown, { text }: { text: string }) => {
        await new Promise((resolve) => setTimeout(resolve, 20));
        effects.push(text);
        return { id: effects.length, text };
      },
      failingNote: () => {
        effects.push('failed');
        throw new Error('disk full');
      },
    },
  },
};

const ADD = `mutation AddNote($input: AddNoteInput!) { addNote(input: $input) { id text } }`;
const ADD_WITH_KEY = `mutation AddNoteWithKey($key: String!, $text: String!) { addNoteWithKey(idempotencyKey: $key, text: $text) { id text } }`;

let h: Harness;
beforeAll(async () => {
  h = await startHarness({ extensions: [fixture] });
});
afterAll(() => h.close());

describe('idempotency keys', () => {
  it('runs a keyed input once and replays the first answer; other input under the key is refused', async () => {
    effects.length = 0;
    const first = await h.gql(ADD, { input: { idempotencyKey: 'key-1', text: 'hello' } });
    // The same input with its fields in another order is the same input.
    const again = await h.gql(ADD, { input: { text: 'hello', idempotencyKey: 'key-1' } });
    expect(again.data).toEqual(first.data);
    expect(effects).toEqual(['hello']);

    const other = await h.gql(ADD, { input: { idempotencyKey: 'key-1', text: 'changed' } });
    expect(codeOf(other)).toBe('IDEMPOTENCY_KEY_USED');
    expect(effects).toEqual(['hello']);

    // Without a key, every call runs.
    await h.gql(ADD, { input: { text: 'free' } });
    await h.gql(ADD, { input: { text: 'free' } });
    expect(effects).toEqual(['hello', 'free', 'free']);
  });

  it('runs concurrent repeats of a keyed argument once', async () => {
    effects.length = 0;
    const answers = await Promise.all([1, 2, 3].map(() => h.gql(ADD_WITH_KEY, { key: 'key-2', text: 'together' })));
    expect(effects).toEqual(['together']);
    expect(new Set(answers.map((answer) => JSON.stringify(answer.data))).size).toBe(1);
    expect(codeOf(await h.gql(ADD_WITH_KEY, { key: 'key-2', text: 'apart' }))).toBe('IDEMPOTENCY_KEY_USED');
  });

  it('keeps no entry for a failed write, so the same key may try again', async () => {
    effects.length = 0;
    const failing = `mutation FailingNote { failingNote(idempotencyKey: "key-3") { id } }`;
    const first = await h.gql(failing);
    expect(codeOf(first)).toBe('INTERNAL');
    expect(first.errors![0].message).not.toContain('disk full');
    expect(codeOf(await h.gql(failing))).toBe('INTERNAL');
    expect(effects).toEqual(['failed', 'failed']);
  });
});
