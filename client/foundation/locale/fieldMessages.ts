import { lookUp } from '../i18n/catalogue';
import { currentCatalogues } from '../i18n/catalogues';
import type { Translate } from '../i18n/translator';

export type FieldProblem = 'required' | 'invalid';

/** Fields that share a message with another name: both phones are a phone, an id field names what it points at. */
const MESSAGE_NAMES: Readonly<Record<string, string>> = {
  phone1: 'phone',
  phone2: 'phone',
  emergencyPhones: 'emergencyPhone',
  branchId: 'branch',
  doctorId: 'doctor',
  practitionerId: 'practitioner',
  referralSourceId: 'referralSource',
  roomId: 'room',
  groupId: 'group',
  templateId: 'template',
  treasuryId: 'treasury',
  typeId: 'type',
  amountMinor: 'amount',
  unitPriceMinor: 'price',
  priceMinor: 'price',
  basePriceMinor: 'price',
  paidAt: 'date',
  startsOn: 'startDate',
  endsOn: 'endDate',
  startsAt: 'startTime',
  endsAt: 'endTime',
  userId: 'staff',
  taxPercent: 'percent',
  body: 'text',
  label: 'question',
};

export function messageNameOf(field: string): string {
  return Object.hasOwn(MESSAGE_NAMES, field) ? (MESSAGE_NAMES[field] as string) : field;
}

/**
 * The key that words a field's problem: the field's own message when the English catalogue has one, else the
 * general "Fill in this field." or "Check this value.".
 */
export function fieldMessageKey(field: string, problem: FieldProblem): string {
  const key = `validation.${problem}.${messageNameOf(field)}`;
  return lookUp(currentCatalogues().en, key) === undefined ? `validation.general.${problem}` : key;
}

export function fieldMessage(t: Translate, field: string, problem: FieldProblem): string {
  return t(fieldMessageKey(field, problem));
}
