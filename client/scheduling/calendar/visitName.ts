import type { Language } from '../../foundation/i18n/languages';
import type { Translate } from '../../foundation/i18n/translator';
import { patientDisplayNames } from '../../foundation/patientNames/displayNames';
import type { CalendarVisit } from './calendarModel';

/** What a visit is called on the calendar: its patient's name, else its title, else "No patient". */
export function visitName(visit: Pick<CalendarVisit, 'patient' | 'title'>, locale: Language, t: Translate): string {
  if (visit.patient) return patientDisplayNames(visit.patient, locale).primary;
  return visit.title ?? t('calendar.noPatient');
}
