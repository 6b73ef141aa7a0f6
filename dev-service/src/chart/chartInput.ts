import { serviceError } from '../errors.js';
import { canalNames, checkParts, isTooth, type ToothReason } from './toothRules.js';
import type { CanalMeasurementInput } from '../generated/graphql.js';

// The input limits of chart writes. Each check returns the value as stored or throws VALIDATION naming the field
// (with the list index and a tooth reason where there is one).

export const LIMITS = {
  teeth: 32,
  partsPerTooth: 15,
  partLength: 4,
  findingNotes: 2000,
  noteBody: 10000,
  url: 2000,
  canals: 6,
  canalName: 10,
  workingLengthMm: 40,
  referencePoint: 200,
  referencePoints: 2000,
  search: 100,
  id: 100,
} as const;

export function invalid(field: string, details: { index?: number; reason?: ToothReason } = {}) {
  return serviceError('VALIDATION', { field, fields: [field], ...details });
}

export interface ToothParts {
  tooth: number;
  parts: string[];
}

export function checkTooth(tooth: number, field = 'tooth'): number {
  if (!isTooth(tooth)) throw invalid(field, { reason: 'INVALID_TOOTH' });
  return tooth;
}

/** A tooth's parts in the tooth's order. */
export function checkToothParts(tooth: number, parts: readonly string[], field: string, index?: number): string[] {
  if (parts.length > LIMITS.partsPerTooth || parts.some((part) => part.length < 1 || part.length > LIMITS.partLength)) {
    throw invalid(field, { index });
  }
  const checked = checkParts(tooth, parts);
  if (!checked.ok) throw invalid(field, { index, reason: checked.reason });
  return checked.parts;
}

/** 1 to 32 distinct teeth, each with parts it has. */
export function checkTeeth(teeth: readonly ToothParts[]): ToothParts[] {
  if (teeth.length < 1 || teeth.length > LIMITS.teeth) throw invalid('teeth');
  const seen = new Set<number>();
  return teeth.map((item, index) => {
    if (!isTooth(item.tooth)) throw invalid('teeth', { index, reason: 'INVALID_TOOTH' });
    if (seen.has(item.tooth)) throw invalid('teeth', { index });
    seen.add(item.tooth);
    return { tooth: item.tooth, parts: checkToothParts(item.tooth, item.parts, 'teeth', index) };
  });
}

/** Trimmed text, null when blank. */
export function optionalText(value: string | null | undefined, field: string, max: number, index?: number): string | null {
  const trimmed = value?.trim() ?? '';
  if (trimmed.length > max) throw invalid(field, { index });
  return trimmed === '' ? null : trimmed;
}

export function requiredText(value: string, field: string, max: number): string {
  const text = optionalText(value, field, max);
  if (text === null) throw invalid(field);
  return text;
}

/** An http or https address, or null when blank. */
export function optionalLink(value: string | null | undefined, field = 'url'): string | null {
  const text = optionalText(value, field, LIMITS.url);
  if (text === null) return null;
  let parsed: URL;
  try {
    parsed = new URL(text);
  } catch {
    throw invalid(field);
  }
  if (parsed.protocol !== 'http:' && parsed.protocol !== 'https:') throw invalid(field);
  return text;
}

/** Above 0, at most 40 mm, at most one decimal. */
export function isWorkingLength(mm: number): boolean {
  if (!Number.isFinite(mm) || mm <= 0 || mm > LIMITS.workingLengthMm) return false;
  const tenths = mm * 10;
  return Math.abs(tenths - Math.round(tenths)) < 1e-9;
}

export interface CanalMeasurement {
  name: string;
  workingLengthMm: number;
  referencePoint: string | null;
}

/** 1 to 6 canals of the tooth, each name once. */
export function checkCanals(tooth: number, canals: readonly CanalMeasurementInput[]): CanalMeasurement[] {
  if (canals.length < 1 || canals.length > LIMITS.canals) throw invalid('canals');
  const names = canalNames(tooth);
  const seen = new Set<string>();
  return canals.map((canal, index) => {
    if (canal.name.length < 1 || canal.name.length > LIMITS.canalName || seen.has(canal.name)) throw invalid('canals', { index });
    if (!names.includes(canal.name)) throw invalid('canals', { index, reason: 'INVALID_CANAL' });
    seen.add(canal.name);
    if (!isWorkingLength(canal.workingLengthMm)) throw invalid('canals', { index });
    return {
      name: canal.name,
      workingLengthMm: Math.round(canal.workingLengthMm * 10) / 10,
      referencePoint: optionalText(canal.referencePoint, 'canals', LIMITS.referencePoint, index),
    };
  });
}

/** An id of a record this service does not keep (appointments, operations): stored as given. */
export function optionalRef(value: string | null | undefined, field: string): string | null {
  if (value === null || value === undefined || value === '') return null;
  if (value.length > LIMITS.id) throw invalid(field);
  return value;
}
