import { describe, expect, it } from 'vitest';
import { conflictKinds } from './conflictTexts';

describe('the conflicts of a refusal', () => {
  it.each<[string, Record<string, unknown>, string[]]>([
    ['none listed', {}, []],
    ['each kind once, in the contract’s order, unknown ones dropped', { conflicts: [{ kind: 'DOCTOR_OVERLAP' }, { kind: 'ROOM_OVERLAP' }, { kind: 'DOCTOR_OVERLAP' }, { kind: 'MOON_PHASE' }, null] }, ['ROOM_OVERLAP', 'DOCTOR_OVERLAP']],
  ])('%s', (_, extensions, expected) => {
    expect(conflictKinds(extensions)).toEqual(expected);
  });
});
