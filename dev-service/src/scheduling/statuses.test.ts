import { describe, expect, it } from 'vitest';
import { APPOINTMENT_STATUSES } from '../generated/contract.js';
import { allowedNextStatuses } from './statuses.js';

describe('the status transition table', () => {
  it.each([
    ['OPEN', ['PLANNED', 'CONFIRMED', 'CHECKEDIN', 'DELAYED', 'CANCELED', 'NOSHOW'], ['REJECTED']],
    ['PLANNED', ['CONFIRMED', 'CHECKEDIN', 'DELAYED', 'CANCELED', 'NOSHOW'], []],
    ['CONFIRMED', ['CHECKEDIN', 'WAITING', 'INPROGRESS', 'DELAYED', 'CANCELED', 'NOSHOW'], []],
    ['CHECKEDIN', ['WAITING', 'INPROGRESS', 'CANCELED', 'NOSHOW'], []],
    ['WAITING', ['CHECKEDIN', 'INPROGRESS', 'CANCELED', 'NOSHOW'], []],
    ['INPROGRESS', ['WAITING', 'COMPLETED', 'CANCELED'], []],
    ['DELAYED', ['CONFIRMED', 'CHECKEDIN', 'WAITING', 'INPROGRESS', 'CANCELED', 'NOSHOW'], []],
    ['COMPLETED', [], []],
    ['CANCELED', [], []],
    ['NOSHOW', [], []],
    ['REJECTED', [], []],
    ['EXISTING', [], []],
  ] as const)('%s may move to %o, and online also to %o', (from, targets, onlineOnly) => {
    expect(allowedNextStatuses(from, false)).toEqual(targets);
    const online = allowedNextStatuses(from, true);
    expect(online).toEqual(APPOINTMENT_STATUSES.filter((status) => [...targets, ...onlineOnly].includes(status as never)));
    expect(online).not.toContain(from);
  });
});
