import * as Popover from '@radix-ui/react-popover';
import { useId } from 'react';
import { useLocale } from '../../i18n/useLocale';
import { Calendar } from './Calendar';
import type { Weekday } from './calendarGrid';
import { DATE_PLACEHOLDER } from './dateText';
import { useDateField, type DateFieldOptions } from './useDateField';
import './dateFields.css';

export interface DateFieldProps extends DateFieldOptions {
  readonly label: string;
  /** The calendar's first weekday; Sunday unless the screen asks otherwise. */
  readonly weekStart?: Weekday;
  readonly disabled?: boolean;
  readonly required?: boolean;
}

/** A calendar day typed as DD/MM/YYYY or picked from the calendar; laid out left to right in every language. */
export function DateField({ label, weekStart = 0, disabled = false, required = false, ...options }: DateFieldProps) {
  const { t, dir } = useLocale();
  const field = useDateField(options);
  const id = useId();
  const errorId = `${id}-error`;

  return (
    <div className="date-field">
      <label className="date-field__label" htmlFor={id}>
        {label}
      </label>
      <Popover.Root open={field.open} onOpenChange={field.setOpen}>
        <Popover.Anchor className="date-field__control" dir="ltr">
          <input
            ref={field.input}
            id={id}
            className="date-field__input"
            type="text"
            inputMode="numeric"
            autoComplete="off"
            dir="ltr"
            placeholder={DATE_PLACEHOLDER}
            value={field.text}
            disabled={disabled}
            required={required}
            aria-invalid={field.error !== null}
            aria-describedby={field.error === null ? undefined : errorId}
            onChange={field.onInput}
            onBlur={field.onBlur}
            onKeyDown={field.onKeyDown}
          />
          <Popover.Trigger className="date-field__open" aria-label={t('clinical.date.openCalendar')} disabled={disabled}>
            <span aria-hidden="true">▦</span>
          </Popover.Trigger>
        </Popover.Anchor>
        <Popover.Portal>
          <Popover.Content
            className="date-popover"
            dir={dir}
            align="start"
            sideOffset={4}
            aria-label={t('clinical.date.calendar')}
            onOpenAutoFocus={(event) => event.preventDefault()}
          >
            <Calendar
              selection={{ start: options.value || undefined }}
              today={field.today}
              bounds={field.bounds}
              weekStart={weekStart}
              initialFocus={field.calendar.initialFocus}
              initialView={field.calendar.initialView}
              onPick={field.pick}
            />
          </Popover.Content>
        </Popover.Portal>
      </Popover.Root>
      {field.error !== null && (
        <p id={errorId} className="date-field__error" role="alert">
          {field.error}
        </p>
      )}
    </div>
  );
}
