import { addDays } from '../../foundation/locale/dates/calendarDays';
import { useT } from '../../foundation/i18n/useLocale';
import { useShell } from '../../foundation/shell/context/useShell';
import type { ZodForm } from '../../foundation/forms/useZodForm';
import { FieldError } from '../../foundation/forms/FieldError';
import { expandSeries, MOST_IN_SERIES } from '../booking/series';
import { repeatRule, wallInstant, type AppointmentDraft } from './appointmentForm';

export interface RepeatFieldsProps {
  readonly form: ZodForm<AppointmentDraft>;
  readonly values: AppointmentDraft;
  readonly error: string | null;
  readonly id: (name: string) => string;
}

/** How a new booking repeats: every so many days a number of times, or on further dates, with what it makes. */
export function RepeatFields({ form, values, error, id }: RepeatFieldsProps) {
  const t = useT();
  const { me, formatters } = useShell();
  const timeZone = me.company.timeZone;
  const set = <K extends keyof AppointmentDraft>(name: K, value: AppointmentDraft[K]) =>
    form.setValue(name as never, value as never, { shouldDirty: true, shouldValidate: form.formState.isSubmitted });
  const dates = values.repeatDates;
  const start = wallInstant(values.date, values.startTime, timeZone);
  const end = wallInstant(values.date, values.endTime, timeZone);
  const rule = repeatRule(values);
  const series = start && end && rule.kind !== 'NONE' ? expandSeries(start, end, rule, timeZone) : null;
  const last = series?.ok ? series.occurrences[series.occurrences.length - 1] : undefined;

  const chooseKind = (kind: AppointmentDraft['repeatKind']) => {
    set('repeatKind', kind);
    if (kind === 'DATES' && dates.length === 0 && values.date !== '') set('repeatDates', [addDays(values.date, 7)]);
  };
  return (
    <div className="dialog__field">
      <label htmlFor={id('repeat')}>{t('appointments.dialog.repeat.label')}</label>
      <select id={id('repeat')} value={values.repeatKind} aria-invalid={error === null ? undefined : true} onChange={(event) => chooseKind(event.target.value as AppointmentDraft['repeatKind'])}>
        <option value="NONE">{t('appointments.dialog.repeat.NONE')}</option>
        <option value="EVERY_N_DAYS">{t('appointments.dialog.repeat.EVERY_N_DAYS')}</option>
        <option value="DATES">{t('appointments.dialog.repeat.DATES')}</option>
      </select>
      {values.repeatKind === 'EVERY_N_DAYS' && (
        <div className="appointment-dialog__times">
          <label>
            {t('appointments.dialog.repeat.everyDays')}
            <input type="number" dir="ltr" min={1} max={365} value={values.everyDays} onChange={(event) => set('everyDays', event.target.value)} />
          </label>
          <label>
            {t('appointments.dialog.repeat.count')}
            <input type="number" dir="ltr" min={2} max={MOST_IN_SERIES} value={values.count} onChange={(event) => set('count', event.target.value)} />
          </label>
        </div>
      )}
      {values.repeatKind === 'DATES' && (
        <ul className="appointment-dialog__dates">
          {dates.map((date, index) => (
            <li key={index}>
              <input
                type="date"
                dir="ltr"
                aria-label={t('appointments.dialog.repeat.dateLabel', { number: String(index + 2) })}
                value={date}
                onChange={(event) => set('repeatDates', dates.map((each, at) => (at === index ? event.target.value : each)))}
              />
              <button type="button" className="button button--quiet" onClick={() => set('repeatDates', dates.filter((_, at) => at !== index))}>
                {t('appointments.dialog.repeat.remove')}
              </button>
            </li>
          ))}
          {dates.length < MOST_IN_SERIES - 1 && (
            <li>
              <button
                type="button"
                className="button button--quiet"
                onClick={() => set('repeatDates', [...dates, addDays(dates[dates.length - 1] || values.date, 7)])}
              >
                {t('appointments.dialog.repeat.add')}
              </button>
            </li>
          )}
        </ul>
      )}
      <FieldError text={error} />
      {last && series?.ok && (
        <p className="dialog__hint">{t('appointments.dialog.repeat.preview', { count: series.occurrences.length, last: formatters.date(last.startsAt) })}</p>
      )}
    </div>
  );
}
