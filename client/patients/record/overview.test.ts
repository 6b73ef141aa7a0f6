import { expect, it } from 'vitest';
import type { PatientProfileFieldsFragment } from '../../src/gql/graphql';
import { overviewSections } from './overview';

const bare = {
  id: 'p-1', displayName: 'Sara', fileNumber: 0, phone1Valid: true, phone2Valid: true, emergencyPhones: [], isPending: false,
  isDisabled: false, createdAt: '2026-01-01T00:00:00Z', updatedAt: '2026-01-02T00:00:00Z', branch: { id: 'b', name: 'Karrada' },
  tags: [],
} as unknown as PatientProfileFieldsFragment;

const rowsOf = (patient: PatientProfileFieldsFragment) =>
  overviewSections(patient, null).map((section) => [section.id, section.rows.map((row) => row.value)]);

it('leaves out every empty field and section', () => {
  expect(rowsOf({ ...bare, email: '  ', phone2: null })).toEqual([
    ['ids', [{ date: '2026-01-01T00:00:00Z' }, { dateTime: '2026-01-02T00:00:00Z' }]],
  ]);
});

it('shows a birthday without a year as month and day, an ID number under its type, and flags an unreadable phone', () => {
  const sections = overviewSections(
    { ...bare, birthMonth: 3, birthDay: 9, nationalId: 'A123', idType: 'PASSPORT', phone1: '0770', phone1Valid: false },
    null,
  );
  const identity = sections.find((section) => section.id === 'identity')!;
  expect(identity.rows).toEqual([
    { label: { field: 'birthDate' }, value: { monthDay: [3, 9] } },
    { label: { enumGroup: 'idType', value: 'PASSPORT' }, value: { text: 'A123' } },
  ]);
  expect(sections[0]!.rows[0]).toMatchObject({ value: { phone: '0770' }, invalidPhone: true });
});
