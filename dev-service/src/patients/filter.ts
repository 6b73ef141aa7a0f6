import { Temporal } from 'temporal-polyfill';
import { serviceError } from '../errors.js';
import type { PatientFilter } from '../generated/graphql.js';
import { patientSearchTerms } from './searchText.js';
import { EMPTY_PATIENT_QUERY, type PatientQuery } from './store.js';
import { parseDay, parseInstant, weekOf } from '../clinic/calendar.js';

const invalid = (field: string) => serviceError('VALIDATION', { field, fields: [field] });

function day(value: string | null | undefined, field: string): string | null {
  if (value === null || value === undefined) return null;
  const parsed = parseDay(value);
  if (!parsed) throw invalid(field);
  return parsed.toString();
}

function instant(value: string | null | undefined, field: string): string | null {
  if (value === null || value === undefined) return null;
  const parsed = parseInstant(value);
  if (parsed === null) throw invalid(field);
  return parsed;
}

/**
 * Month × 100 + day for every day of the range around today. Someone born on 29 February has their birthday on
 * the 28th in years without one.
 */
export function birthdayKeys(range: 'TODAY' | 'WEEK' | 'MONTH', today: Temporal.PlainDate): number[] {
  const days =
    range === 'TODAY'
      ? [today]
      : range === 'WEEK'
        ? weekOf(today)
        : Array.from({ length: today.daysInMonth }, (_, index) => today.with({ day: index + 1 }));
  const keys = new Set<number>();
  for (const each of days) {
    keys.add(each.month * 100 + each.day);
    if (each.month === 2 && each.day === 28 && !each.inLeapYear) keys.add(229);
  }
  return [...keys];
}

const nonEmpty = (value: string | null | undefined) => (value ? value : null);

/** Checks a filter and turns it into the store's query; VALIDATION names the first field that is wrong. */
export function patientQuery(filter: PatientFilter | null | undefined, today: Temporal.PlainDate): PatientQuery {
  if (!filter) return EMPTY_PATIENT_QUERY;
  const tagIds = [...new Set(filter.tagIds ?? [])];
  if (tagIds.length > 50) throw invalid('tagIds');
  return {
    branchId: nonEmpty(filter.branchId),
    terms: patientSearchTerms(filter.search),
    tagIds,
    gender: filter.gender ?? null,
    temporary: filter.temporary === true,
    practitionerId: nonEmpty(filter.practitionerId),
    referralSourceId: nonEmpty(filter.referralSourceId),
    status: filter.status ?? null,
    dueFrom: day(filter.dueFrom, 'dueFrom'),
    dueTo: day(filter.dueTo, 'dueTo'),
    createdFrom: instant(filter.createdFrom, 'createdFrom'),
    createdTo: instant(filter.createdTo, 'createdTo'),
    birthdays: filter.birthday ? birthdayKeys(filter.birthday, today) : null,
  };
}
