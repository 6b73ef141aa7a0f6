import { describe, expect, it } from 'vitest';
import { hiddenColumns, listColumns, storeHiddenColumns, type ColumnId } from './columns';

const sorted = (set: ReadonlySet<ColumnId>) => [...set].sort();

describe('the columns of a list', () => {
  it('puts the recall note right after the recall date in the recalls list', () => {
    const columns = listColumns('recalls', true);
    expect(columns.slice(columns.indexOf('dueDate'), columns.indexOf('dueDate') + 2)).toEqual(['dueDate', 'dueNote']);
    expect(columns).not.toContain('review');
  });

  it.each([
    [true, 'review'],
    [false, 'status'],
  ] as const)('ends the pending list for an approver (%s) with %s', (mayApprove, last) => {
    expect(listColumns('pending', mayApprove).at(-1)).toBe(last);
  });
});

describe('the remembered column choice', () => {
  const defaults = ['age', 'branch', 'createdAt', 'dueDate', 'gender'];
  it.each<[string, string | null, string[]]>([
    ['no choice gives the defaults', null, defaults],
    ['malformed text gives the defaults', '{not json', defaults],
    ['a non-object table entry gives the defaults', JSON.stringify({ patients: ['phone'] }), defaults],
    ['an entry with a true value gives the defaults', JSON.stringify({ patients: { phone: true } }), defaults],
    ['the all-visible mark hides nothing', JSON.stringify({ patients: { '*': false } }), []],
    ['hidden columns are read, unknown ones and the name ignored', JSON.stringify({ patients: { phone: false, shoeSize: false, patient: false } }), ['phone']],
    ['another table’s choice does not apply', JSON.stringify({ 'patients-recalls': { phone: false } }), defaults],
  ])('%s', (_, stored, expected) => {
    expect(sorted(hiddenColumns(stored, 'patients'))).toEqual(expected);
  });

  it('shows the recall date by default in the recalls list', () => {
    expect(hiddenColumns(null, 'patients-recalls').has('dueDate')).toBe(false);
  });

  it('writes every column shown as the all-visible mark and keeps other tables', () => {
    const stored = storeHiddenColumns(JSON.stringify({ 'patients-recalls': { age: false } }), 'patients', new Set());
    expect(JSON.parse(stored)).toEqual({ 'patients-recalls': { age: false }, patients: { '*': false } });
    expect(sorted(hiddenColumns(stored, 'patients'))).toEqual([]);
  });

  it('writes hidden columns as false and reads them back; malformed text is replaced', () => {
    const stored = storeHiddenColumns('[1,2]', 'patients', new Set<ColumnId>(['tags', 'phone']));
    expect(JSON.parse(stored)).toEqual({ patients: { tags: false, phone: false } });
    expect(sorted(hiddenColumns(stored, 'patients'))).toEqual(['phone', 'tags']);
  });
});
