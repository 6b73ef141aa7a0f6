import { describe, expect, it } from 'vitest';
import { childKey, isQueryKey, queryKey } from './queryKey';

const all = queryKey(['appointments'], [
  { fieldName: 'appointments' },
  { fieldName: 'appointmentDay', args: { branchId: 'b1' } },
]);

describe('query keys', () => {
  it('are frozen copies that later changes to the inputs do not reach', () => {
    const path = ['patients', 7];
    const args = { patientId: '7' };
    const key = queryKey(path, [{ fieldName: 'appointments', args }]);
    path.push('changed');
    args.patientId = '8';
    expect(key).toEqual({ path: ['patients', 7], targets: [{ fieldName: 'appointments', args: { patientId: '7' } }] });
    expect(Object.isFrozen(key) && Object.isFrozen(key.path) && Object.isFrozen(key.targets[0])).toBe(true);
    expect(isQueryKey(key)).toBe(true);
    expect(isQueryKey({ path: ['patients'], targets: [] })).toBe(false);
  });

  it('extends the parent path for a covered child', () => {
    const child = childKey(all, ['patient', '7'], [
      { fieldName: 'appointments', args: { patientId: '7' } },
      { fieldName: 'appointmentDay', args: { branchId: 'b1' } },
      { __typename: 'Patient', id: '7' },
    ]);
    expect(child.path).toEqual(['appointments', 'patient', '7']);
    expect(child.targets).toHaveLength(3);
  });

  it.each([
    [{ fieldName: 'patients' }, 'patients'],
    [{ fieldName: 'appointmentDay' }, 'appointmentDay'],
    [{ fieldName: 'appointmentDay', args: { branchId: 'b2' } }, 'appointmentDay'],
    [{ fieldName: 'appointmentDay', args: { branchId: 'b1', day: '2026-12-16' } }, 'appointmentDay'],
  ])('refuses a child target %j its parent does not cover', (target, fieldName) => {
    expect(() => childKey(all, ['day'], [target])).toThrow(
      new Error(`childKey: [appointments] does not cover ${fieldName}`),
    );
  });

  it('prints a longer parent path joined by commas', () => {
    const day = childKey(all, ['day', 3], [{ fieldName: 'appointmentDay', args: { branchId: 'b1' } }]);
    expect(() => childKey(day, ['x'], [{ fieldName: 'appointments' }])).toThrow(
      new Error('childKey: [appointments,day,3] does not cover appointments'),
    );
  });
});
