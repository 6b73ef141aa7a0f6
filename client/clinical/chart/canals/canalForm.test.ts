import { describe, expect, it } from 'vitest';
import {
  canalChanges, canalSchema, canalsToSend, initialCanalDraft, newCanalInput, parseLength, sentRowIndex, type CanalDraft, type CanalRecordValue,
} from './canalForm';

describe('working lengths', () => {
  it.each([
    ['40', 40],
    ['40.05', 'invalid'],
    ['0', 'invalid'],
    ['0.1', 0.1],
    ['21.5', 21.5],
    ['٢١٫٥', 21.5],
    ['21,5', 21.5],
    ['  ', null],
    ['40.1', 'invalid'],
    ['-3', 'invalid'],
    ['1e1', 'invalid'],
    ['twelve', 'invalid'],
  ] as const)('%j reads as %s', (text, expected) => {
    expect(parseLength(text)).toBe(expected);
  });
});

/** The rows the schema refuses: those whose length is not a working length, and whether no canal has one. */
function canalProblems(rows: CanalDraft['rows']) {
  const issues = canalSchema.shape.rows.safeParse(rows).error?.issues ?? [];
  return {
    invalidRows: issues.flatMap((issue) => (issue.path.length > 0 ? [issue.path[0]] : [])),
    noLength: issues.some((issue) => issue.path.length === 0),
  };
}

const record: CanalRecordValue = {
  id: 'canal-1', tooth: 46, referencePoints: 'Cusps', doctorId: 'user-2', appointmentId: null,
  canals: [{ name: 'MB', workingLengthMm: 20.5, referencePoint: 'MB cusp' }, { name: 'DL', workingLengthMm: 21, referencePoint: null }],
};

function edited(change: (draft: CanalDraft) => CanalDraft): CanalDraft {
  return change(initialCanalDraft(46, record, null, null));
}

describe('canal rows', () => {
  it('offers one row per canal of the tooth, filled from the record', () => {
    expect(initialCanalDraft(46, record, null, null).rows).toEqual([
      { name: 'MB', length: '20.5', referencePoint: 'MB cusp' },
      { name: 'ML', length: '', referencePoint: '' },
      { name: 'DB', length: '', referencePoint: '' },
      { name: 'DL', length: '21', referencePoint: '' },
    ]);
    expect(initialCanalDraft(14, null, 'user-1', 'visit-1')).toMatchObject({ rows: [{ name: 'B' }, { name: 'P' }], doctorId: 'user-1', appointmentId: 'visit-1' });
  });

  it.each([
    ['no length at all', [{ name: 'B', length: '', referencePoint: 'x' }, { name: 'L', length: ' ', referencePoint: '' }], { invalidRows: [], noLength: true }],
    ['one bad length', [{ name: 'B', length: '12', referencePoint: '' }, { name: 'L', length: '40.05', referencePoint: '' }], { invalidRows: [1], noLength: false }],
    ['a good length', [{ name: 'B', length: '12', referencePoint: '' }, { name: 'L', length: '', referencePoint: '' }], { invalidRows: [], noLength: false }],
  ])('finds %s', (_, rows, expected) => {
    expect(canalProblems(rows)).toEqual(expected);
  });

  it('sends only canals with a length, with their trimmed reference point when not empty', () => {
    const rows = [
      { name: 'MB1', length: '19', referencePoint: '  MB cusp ' },
      { name: 'MB2', length: '', referencePoint: 'ignored' },
      { name: 'DB', length: '18.5', referencePoint: '  ' },
      { name: 'P', length: '', referencePoint: '' },
    ];
    expect(canalsToSend(rows)).toEqual([{ name: 'MB1', workingLengthMm: 19, referencePoint: 'MB cusp' }, { name: 'DB', workingLengthMm: 18.5 }]);
    expect(sentRowIndex(rows, 1)).toBe(2);
    expect(newCanalInput('p-1', 16, { rows, referencePoints: ' ', doctorId: 'user-1', appointmentId: null }, 'user-1')).toEqual({
      patientId: 'p-1', tooth: 16, canals: canalsToSend(rows),
    });
  });

  it.each([
    ['nothing changed', (d: CanalDraft) => d, null],
    ['a reference point changed', (d: CanalDraft) => ({ ...d, rows: d.rows.map((r) => (r.name === 'DL' ? { ...r, referencePoint: 'DL cusp' } : r)) }), {
      canals: [{ name: 'MB', workingLengthMm: 20.5, referencePoint: 'MB cusp' }, { name: 'DL', workingLengthMm: 21, referencePoint: 'DL cusp' }],
    }],
    ['a length typed differently but equal', (d: CanalDraft) => ({ ...d, rows: d.rows.map((r) => (r.name === 'DL' ? { ...r, length: '21.0' } : r)) }), null],
    ['only the reference points cleared', (d: CanalDraft) => ({ ...d, referencePoints: '' }), { referencePoints: null }],
    ['the doctor', (d: CanalDraft) => ({ ...d, doctorId: null }), { doctorId: null }],
  ])('an edit with %s sends %j', (_, change, expected) => {
    expect(canalChanges(record, edited(change))).toEqual(expected);
  });
});
