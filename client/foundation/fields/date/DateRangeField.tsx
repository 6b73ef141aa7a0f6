import * as Popover from '@radix-ui/react-popover';
import { useLocale } from '../../i18n/useLocale';
import { dayLabel } from '../../locale/dates/calendarDays';
import { Calendar } from './Calendar';
import type { Weekday } from './calendarGrid';
import { QUICK_RANGES } from './quickRanges';
import { useDateRange, type DateRangeOptions } from './useDateRange';
import './dateFields.css';

export interface DateRangeFieldProps extends DateRangeOptions {
  /** The field's label; "Dates" when absent. */
  readonly label?: string;
  /** The calendar's first weekday; Sunday unless the screen asks otherwise. */
  readonly weekStart?: Weekday;
  readonly disabled?: boolean;
}

/** Two calendar days picked from a calendar or a quick range, applied together. */
export function DateRangeField({ label, weekStart = 0, disabled = false, ...options }: DateRangeFieldProps) {
  const { t, locale, dir } = useLocale();
  const range = useDateRange(options);
  const { value } = options;
  const shown = value === null
    ? t('finance.controls.dateRange.any')
    : t('finance.controls.dateRange.range', { start: dayLabel(value.start, locale), end: dayLabel(value.end, locale) });
  const fieldLabel = label ?? t('finance.controls.dateRange.label');

  let summary = '';
  if (range.draftLength !== null) summary = t('finance.controls.dateRange.days', { count: range.draftLength });
  else if (range.draft.start !== undefined) summary = t('finance.controls.dateRange.chooseEnd', { date: dayLabel(range.draft.start, locale) });

  return (
    <div className="date-range-field">
      <Popover.Root open={range.open} onOpenChange={range.setOpen}>
        <span className="date-field__label">{fieldLabel}</span>
        <Popover.Trigger className="date-range-field__trigger" disabled={disabled} aria-label={`${fieldLabel}: ${shown}`}>
          {shown}
        </Popover.Trigger>
        <Popover.Portal>
          <Popover.Content
            className="date-popover date-range-popover"
            dir={dir}
            align="start"
            sideOffset={4}
            aria-label={fieldLabel}
            onOpenAutoFocus={(event) => event.preventDefault()}
          >
            <div className="date-range-popover__quick" role="group" aria-label={t('finance.controls.dateRange.quickRanges')}>
              {QUICK_RANGES.map((kind) => (
                <button key={kind} type="button" className="date-range-popover__choice" onClick={() => range.chooseQuick(kind)}>
                  {t(`finance.controls.dateRange.quick.${kind}`)}
                </button>
              ))}
            </div>
            <Calendar
              selection={range.draft}
              today={range.today}
              bounds={range.bounds}
              weekStart={weekStart}
              initialFocus={range.initialFocus}
              onPick={range.pick}
            />
            <div className="date-range-popover__footer">
              <span className="date-range-popover__summary" aria-live="polite">
                {summary}
              </span>
              <button type="button" className="date-range-popover__choice" onClick={range.cancel}>
                {t('finance.controls.dateRange.cancel')}
              </button>
              <button type="button" className="button" disabled={!range.canApply} onClick={range.apply}>
                {t('finance.controls.dateRange.apply')}
              </button>
            </div>
          </Popover.Content>
        </Popover.Portal>
      </Popover.Root>
    </div>
  );
}
