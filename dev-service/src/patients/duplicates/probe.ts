import { normalizeForSearch } from '@corvane/search-text';
import type { Db } from '../../db/database.js';
import { patientInScope, patientScope } from '../access.js';
import type { Caller } from '../../access/caller.js';
import { clinicSettings } from '../../clinic/settings.js';
import { PATIENT_ROW_SELECT, type PatientRecordRow } from '../row.js';
import { checkPatientInput, type RawPatientInput } from '../input.js';
import { storedPhone } from '../phoneNumber.js';
import { MATCH_ORDER, type DuplicateMatch } from './match.js';

export interface PatientDuplicate {
  patient: PatientRecordRow | null;
  fileNumber: number;
  branchName: string;
  matchedOn: DuplicateMatch[];
}

const MAX_DUPLICATES = 10;

/** A name in its comparison form; names of fewer than two words are too weak to match on. */
function comparableName(first: unknown, last: unknown): string | null {
  const words = normalizeForSearch([first, last].filter((part) => typeof part === 'string').join(' '))
    .split(/\s+/)
    .filter(Boolean);
  return words.length >= 2 ? words.join(' ') : null;
}

/** The digits a phone is compared by: of its E.164 form when it reads as a number, else of the text. */
function phoneKey(phone: unknown, country: string | null): string | null {
  if (typeof phone !== 'string' || phone.trim() === '' || phone.includes('•')) return null;
  const digits = storedPhone(phone, country).phone.replace(/\D/g, '');
  return digits.length >= 7 ? digits : null;
}

/**
 * Patients of the clinic who may be the person of the probe: the same phone (either of theirs against either of the
 * probe's), the same national ID (case and spaces ignored), or the same name in either script with the same birth
 * date or no birth date on one side. Matches outside the caller's view come without the patient.
 */
export function findDuplicates(db: Db, caller: Caller, raw: RawPatientInput, excludeId: string | null): PatientDuplicate[] {
  const { companyId } = caller;
  const probe = checkPatientInput(raw, 'update').values;
  const { country } = clinicSettings(db, companyId);
  const phones = new Set([probe.phone1, probe.phone2].map((phone) => phoneKey(phone, country)).filter((key): key is string => key !== null));
  const nationalId = typeof probe.nationalId === 'string' && !probe.nationalId.includes('•') ? probe.nationalId.replace(/\s/g, '').toLowerCase() : null;
  const names = new Set(
    [comparableName(probe.firstName, probe.lastName), comparableName(probe.firstNameEn, probe.lastNameEn)].filter((name): name is string => name !== null),
  );
  const birthDate = typeof probe.birthDate === 'string' ? probe.birthDate : null;
  if (phones.size === 0 && !nationalId && names.size === 0) return [];

  // A coarse filter in SQL (stored phones are E.164 when they read; the search text holds the folded names), the
  // exact rule below.
  const candidates: string[] = [];
  const parameters: unknown[] = [companyId, excludeId];
  const storedForms = [...new Set([probe.phone1, probe.phone2].filter((phone) => phoneKey(phone, country) !== null).flatMap((phone) => [
    phone as string,
    storedPhone(phone as string, country).phone,
  ]))];
  if (storedForms.length > 0) {
    const marks = storedForms.map(() => '?').join(', ');
    candidates.push(`p.phone1 IN (${marks}) OR p.phone2 IN (${marks})`);
    parameters.push(...storedForms, ...storedForms);
  }
  if (nationalId) {
    candidates.push("lower(replace(p.national_id, ' ', '')) = ?");
    parameters.push(nationalId);
  }
  for (const name of names) {
    const words = name.split(' ');
    candidates.push(words.map(() => 'instr(p.search_text, ?) > 0').join(' AND '));
    parameters.push(...words);
  }
  const rows = db
    .prepare(
      `${PATIENT_ROW_SELECT} WHERE p.company_id = ? AND p.deleted_at IS NULL AND p.id IS NOT ?
       AND ((${candidates.join(') OR (')})) ORDER BY p.created_at DESC, p.id`,
    )
    .all(...parameters) as PatientRecordRow[];
  const scope = patientScope(caller);
  const found: PatientDuplicate[] = [];
  for (const row of rows) {
    const matched = new Set<DuplicateMatch>();
    if ([row.phone1, row.phone2].some((phone) => phones.has(phoneKey(phone, country) ?? ''))) matched.add('PHONE');
    if (nationalId && row.national_id && row.national_id.replace(/\s/g, '').toLowerCase() === nationalId) matched.add('NATIONAL_ID');
    const rowNames = [comparableName(row.first_name, row.last_name), comparableName(row.first_name_en, row.last_name_en)];
    if (rowNames.some((name) => name !== null && names.has(name)) && (!birthDate || !row.birth_date || row.birth_date === birthDate)) {
      matched.add('NAME');
    }
    if (matched.size === 0) continue;
    found.push({
      patient: patientInScope(scope, row) ? row : null,
      fileNumber: row.file_number,
      branchName: row.branch_name,
      matchedOn: MATCH_ORDER.filter((match) => matched.has(match)),
    });
  }
  // More reasons first; the newest record first among equals (the rows come newest first).
  return found
    .map((duplicate, index) => ({ duplicate, index }))
    .sort((a, b) => b.duplicate.matchedOn.length - a.duplicate.matchedOn.length || a.index - b.index)
    .slice(0, MAX_DUPLICATES)
    .map(({ duplicate }) => duplicate);
}
