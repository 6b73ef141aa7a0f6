import { describe, expect, it } from 'vitest';
import {
  conditionMatches, defaultFindingDoctor, findingChanges, paintedTeeth, reasonKey, recordFindingsInput, selectedTeeth,
  type StoredFinding,
} from './findingInput';

describe('teeth sent with a finding', () => {
  it.each([
    ['one tooth keeps its parts', { teeth: [16], parts: ['m', 'o'] }, [{ tooth: 16, parts: ['m', 'o'] }]],
    ['several teeth send no parts', { teeth: [16, 26], parts: ['o'] }, [{ tooth: 16, parts: [] }, { tooth: 26, parts: [] }]],
  ])('%s', (_name, selection, teeth) => {
    expect(selectedTeeth(selection)).toEqual(teeth);
  });

  it.each([
    ['caries on 26 without picked parts is occlusal', [26], 'CARIES', { teeth: [], parts: [] }, [{ tooth: 26, parts: ['o'] }]],
    ['the picked parts of the one selected tooth', [26], 'CARIES', { teeth: [26], parts: ['m', 'd'] }, [{ tooth: 26, parts: ['m', 'd'] }]],
    ['picked parts of another tooth do not carry over', [26, 27, 26], 'CARIES', { teeth: [27], parts: ['m'] },
      [{ tooth: 26, parts: ['o'] }, { tooth: 27, parts: ['m'] }]],
    ['an effect off parts sends none', [36, 36], 'MISSING', { teeth: [36], parts: ['o'] }, [{ tooth: 36, parts: [] }]],
  ] as const)('paint: %s', (_name, painted, effect, selection, teeth) => {
    expect(paintedTeeth(painted, effect, { teeth: [...selection.teeth], parts: [...selection.parts] })).toEqual(teeth);
  });
});

describe('recordFindingsInput', () => {
  const teeth = [{ tooth: 11, parts: [] }];
  it('never sends a doctor equal to the user, trims notes and drops blank ones', () => {
    expect(recordFindingsInput('p1', 'c1', teeth, { notes: '  ', doctorId: 'me', appointmentId: null }, 'me')).toEqual({
      patientId: 'p1', conditionId: 'c1', teeth,
    });
    expect(recordFindingsInput('p1', 'c1', teeth, { notes: ' deep ', doctorId: 'dr', appointmentId: 'a1' }, 'me')).toEqual({
      patientId: 'p1', conditionId: 'c1', teeth, doctorId: 'dr', appointmentId: 'a1', notes: 'deep',
    });
  });
});

describe('findingChanges', () => {
  const stored: StoredFinding = { conditionId: 'c1', parts: ['m', 'o'], notes: 'old', doctorId: 'dr', appointmentId: null };
  const same = { conditionId: 'c1', notes: 'old', doctorId: 'dr', appointmentId: null };
  it.each([
    ['nothing changed', same, ['m', 'o'], null],
    ['notes only padded', { ...same, notes: ' old ' }, ['m', 'o'], null],
    ['parts reordered count as a change', same, ['o', 'm'], { parts: ['o', 'm'] }],
    ['blank notes clear them', { ...same, notes: '   ' }, ['m', 'o'], { notes: null }],
    ['condition and doctor', { ...same, conditionId: 'c2', doctorId: null }, ['m', 'o'], { conditionId: 'c2', doctorId: null }],
    ['appointment linked', { ...same, appointmentId: 'a1' }, ['m', 'o'], { appointmentId: 'a1' }],
  ] as const)('%s', (_name, draft, parts, changes) => {
    expect(findingChanges(stored, { ...draft }, [...parts])).toEqual(changes);
  });

  it('treats stored empty notes and blank typed notes as the same', () => {
    expect(findingChanges({ ...stored, notes: null }, { ...same, notes: '' }, ['m', 'o'])).toBeNull();
  });
});

describe('defaults and matching', () => {
  it.each([
    [[{ id: 'me' }, { id: 'dr' }], 'me'],
    [[{ id: 'dr' }], null],
    [undefined, null],
  ])('default doctor from %j is %s', (doctors, expected) => {
    expect(defaultFindingDoctor('me', doctors)).toBe(expected);
  });

  it.each([
    ['car', true], ['CARIES', true], ['تسوس', true], ['k02', true], ['  ', true], ['crown', false],
  ])('"%s" matches caries: %s', (typed, matches) => {
    expect(conditionMatches({ name: 'Caries', nameAr: 'تسوس', code: 'K02.1' }, typed)).toBe(matches);
  });

  it('maps known reasons to their own text and the rest to the general one', () => {
    expect(['INVALID_PART', 'DUPLICATE_PART', 'INVALID_TOOTH', 'INVALID_CANAL', 'TOO_LONG', undefined].map(reasonKey)).toEqual([
      'chart.reason.INVALID_PART', 'chart.reason.DUPLICATE_PART', 'chart.reason.INVALID_TOOTH',
      'chart.reason.INVALID_CANAL', 'chart.reason.other', 'chart.reason.other',
    ]);
  });
});
