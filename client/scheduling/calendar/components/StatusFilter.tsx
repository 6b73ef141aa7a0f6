import * as DropdownMenu from '@radix-ui/react-dropdown-menu';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { APPOINTMENT_STATUSES, type AppointmentStatus } from '../../shared/appointmentStatus';

export interface StatusFilterProps {
  readonly statuses: readonly AppointmentStatus[];
  readonly onChange: (statuses: AppointmentStatus[]) => void;
}

/** "All statuses" or "{count} statuses": which appointments the calendar shows. */
export function StatusFilter({ statuses, onChange }: StatusFilterProps) {
  const { t, dir } = useLocale();
  const chosen = new Set(statuses);
  const toggle = (status: AppointmentStatus, on: boolean) =>
    onChange(APPOINTMENT_STATUSES.filter((each) => (each === status ? on : chosen.has(each))));
  return (
    <DropdownMenu.Root dir={dir}>
      <DropdownMenu.Trigger className="button calendar-header__button" aria-label={t('calendar.statusFilter.label')}>
        {statuses.length === 0 ? t('calendar.statusFilter.all') : t('calendar.statusFilter.some', { count: statuses.length })}
      </DropdownMenu.Trigger>
      <DropdownMenu.Portal>
        <DropdownMenu.Content className="calendar-menu" align="start" sideOffset={4}>
          {APPOINTMENT_STATUSES.map((status) => (
            <DropdownMenu.CheckboxItem
              key={status}
              className="calendar-menu__item"
              checked={chosen.has(status)}
              onCheckedChange={(on) => toggle(status, on)}
              onSelect={(event) => event.preventDefault()}
            >
              <DropdownMenu.ItemIndicator className="calendar-menu__check">✓</DropdownMenu.ItemIndicator>
              {t(`appointments.status.${status}`)}
            </DropdownMenu.CheckboxItem>
          ))}
        </DropdownMenu.Content>
      </DropdownMenu.Portal>
    </DropdownMenu.Root>
  );
}
