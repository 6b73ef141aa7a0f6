import { describe, expect, it } from 'vitest';
import { editDifference, editMovesStart } from './editDiff';

const loaded = {
  branchId: 'b1',
  doctorId: 'd1',
  roomId: 'r1',
  startsAt: '2026-12-19T06:00:00.000Z',
  endsAt: '2026-12-19T06:30:00.000Z',
  status: 'PLANNED',
  assistantIds: ['a1', 'a2'],
  customValues: { f1: 'x', f2: 3 },
  title: null as string | null,
};

describe('what an edit sends', () => {
  it.each<[string, Partial<typeof loaded> & { repeat?: unknown }, object]>([
    ['nothing changed: nothing to send', {}, {}],
    ['a room change sends only the room', { roomId: 'r2' }, { roomId: 'r2' }],
    ['never the branch, the status or a repeat', { branchId: 'b2', status: 'OPEN', repeat: { kind: 'DATES' } }, {}],
    ['custom values in another key order are the same', { customValues: { f2: 3, f1: 'x' } }, {}],
    ['a custom value changed sends them all', { customValues: { f1: 'x', f2: 4 } }, { customValues: { f1: 'x', f2: 4 } }],
    ['assistants in another order changed', { assistantIds: ['a2', 'a1'] }, { assistantIds: ['a2', 'a1'] }],
    ['a cleared title', { title: 'Check' }, { title: 'Check' }],
    ['a move sends both times', { startsAt: '2026-12-19T07:00:00.000Z', endsAt: '2026-12-19T07:30:00.000Z' }, { startsAt: '2026-12-19T07:00:00.000Z', endsAt: '2026-12-19T07:30:00.000Z' }],
  ])('%s', (_, change, expected) => {
    expect(editDifference(loaded, { ...loaded, ...change })).toEqual(expected);
  });

  it('asks about an SMS only when the start moves', () => {
    expect(editMovesStart(editDifference(loaded, { ...loaded, roomId: 'r2' }))).toBe(false);
    expect(editMovesStart(editDifference(loaded, { ...loaded, startsAt: '2026-12-19T07:00:00.000Z' }))).toBe(true);
  });
});
