import { describe, expect, it } from 'vitest';
import { lookUp } from '../../foundation/i18n/catalogue';
import { currentCatalogues } from '../../foundation/i18n/catalogues';
import type { Language } from '../../foundation/i18n/languages';
import { createTranslator } from '../../foundation/i18n/translator';
import type { FamilyRelation } from '../../src/gql/graphql';
import { logFieldLabel, PATIENT_FIELDS, relationLabel, relationOfLabel } from './patientLabels';

const RELATIONS: readonly FamilyRelation[] = [
  'FATHER', 'MOTHER', 'SON', 'DAUGHTER', 'HUSBAND', 'WIFE', 'BROTHER', 'SISTER', 'GRANDPARENT', 'GRANDCHILD', 'GUARDIAN', 'OTHER',
];
const LANGUAGES: readonly Language[] = ['en', 'ar'];
const strict = (language: Language) =>
  createTranslator(language, currentCatalogues(), (key) => {
    throw new Error(`no message at ${key}`);
  });
const en = strict('en');
const isolated = (text: string) => `\u2068${text}\u2069`;

describe('shared patient labels', () => {
  it.each(LANGUAGES)('every patient field and relation has its own %s text', (language) => {
    const missing = [
      ...PATIENT_FIELDS.map((field) => `patient.field.${field}`),
      ...RELATIONS.flatMap((relation) => [`patient.relation.${relation}`, `patient.relationOf.${relation}`]),
    ].filter((key) => typeof lookUp(currentCatalogues()[language], key) !== 'string');
    expect(missing).toEqual([]);
  });

  it.each<[FamilyRelation, string, string]>([
    ['FATHER', 'Father', 'Father of \u2068Sara Lee\u2069'],
    ['GRANDCHILD', 'Grandchild', 'Grandchild of \u2068Sara Lee\u2069'],
    ['OTHER', 'Other', 'Related to \u2068Sara Lee\u2069'],
  ])('%s reads "%s" and, from the other side, "%s"', (relation, own, inverse) => {
    expect(relationLabel(en, relation)).toBe(own);
    expect(relationOfLabel(en, relation, 'Sara Lee')).toBe(inverse);
  });

  it('puts the name into every Arabic relation text', () => {
    const ar = strict('ar');
    for (const relation of RELATIONS) expect(relationOfLabel(ar, relation, 'سارة')).toContain(isolated('سارة'));
  });
});

describe('logFieldLabel', () => {
  it.each([
    ['a patient field', 'phone1', 'Phone'],
    ['the recall date', 'dueDate', 'Recall date'],
    ['the tag list', 'tagIds', 'Tags'],
    ['a family link', 'familyLink', 'Family link'],
    ['a name that is no patient field', 'isDisabled', 'isDisabled'],
    ['a name from the object prototype', 'constructor', 'constructor'],
  ])('%s: %s reads "%s"', (_case, name, label) => {
    expect(logFieldLabel(en, name)).toBe(label);
  });
});
