import { describe, expect, it } from 'vitest';
import { amountShown, rowLines, statusTitle } from './timelineRows';

describe('statusTitle', () => {
  it.each([
    ['APPOINTMENT', 'NOSHOW', { key: 'appointmentMissed', tone: 'danger' }],
    ['OPERATION', 'COMPLETED', { key: 'operationCompleted', tone: 'success' }],
    ['INVOICE', 'COMPLETED', { key: null, tone: 'success' }],
    ['PAYMENT', 'FAILED', { key: 'paymentFailed', tone: 'danger' }],
    ['NOTE', null, { key: null, tone: 'neutral' }],
  ] as const)('%s %s', (kind, status, title) => {
    expect(statusTitle(kind, status)).toEqual(title);
  });
});

describe('rowLines', () => {
  it.each([
    ['subject alone: kind in the meta line',
      { kind: 'Operation', statusTitle: null, title: 'Filling', tooth: '16', amount: '$20.00' },
      { title: 'Filling · 16', meta: 'Operation · $20.00' }],
    ['subject with a status title',
      { kind: 'Operation', statusTitle: 'Operation completed', title: 'Filling', tooth: null, amount: 'Price hidden' },
      { title: 'Filling · Operation completed', meta: 'Price hidden' }],
    ['nothing but the kind',
      { kind: 'Note', statusTitle: null, title: null, tooth: null, amount: null },
      { title: 'Note', meta: '' }],
  ])('%s', (_, texts, lines) => {
    expect(rowLines(texts)).toEqual(lines);
  });
});

it.each([
  [{ kind: 'OPERATION', amountMinor: null }, 'hidden'],
  [{ kind: 'OPERATION', amountMinor: 0 }, 'amount'],
  [{ kind: 'INVOICE', amountMinor: null }, null],
  [{ kind: 'NOTE', amountMinor: 500 }, null],
] as const)('shows the amount of %o as %s', (entry, shown) => {
  expect(amountShown(entry)).toBe(shown);
});
