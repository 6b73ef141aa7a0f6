import { screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { fakeMe } from '../../foundation/testing/fakeMe';
import type { Language } from '../../foundation/i18n/languages';
import type { PatientProfileFieldsFragment } from '../../src/gql/graphql';
import { FakeClinic, renderWithClinic } from '../picker/testing/renderWithClinic';
import { useHeaderFacts } from './useHeaderFacts';

const sara = {
  id: 'p-1', displayName: 'Sara', fileNumber: 12, phone1: '+9647705260181', phone1Valid: true, emergencyPhones: [],
  isPending: false, isDisabled: false, age: null, gender: null, practitioner: null, createdAt: '2026-01-01T00:00:00Z',
  branch: { id: 'branch-a', name: 'Karrada' }, tags: [],
} as unknown as PatientProfileFieldsFragment;

function Facts() {
  const { facts } = useHeaderFacts(sara, false);
  return (
    <ul>
      {facts.map((fact) => (
        <li key={fact}>{fact}</li>
      ))}
    </ul>
  );
}

describe('record header facts', () => {
  it.each<Language>(['en', 'ar'])('isolates the phone left to right as one unit (%s), and nothing else', async (locale) => {
    renderWithClinic(new FakeClinic({}), <Facts />, { locale, me: fakeMe({ company: { currency: 'IQD' } }) });
    const facts = (await screen.findAllByRole('listitem')).map((item) => item.textContent);
    expect(facts).toHaveLength(2);
    const [phone, branch] = facts;
    // U+2066 LEFT-TO-RIGHT ISOLATE … U+2069 POP DIRECTIONAL ISOLATE around the whole number, as displayed.
    expect(phone).toMatch(/^\u2066[+0-9 ]*770 ?526 ?0181\u2069$/);
    expect(branch).toBe('Karrada');
  });
});
