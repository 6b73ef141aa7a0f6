import * as DropdownMenu from '@radix-ui/react-dropdown-menu';
import type { ReactNode } from 'react';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import type { AppointmentStatus } from '../../shared/appointmentStatus';
import { statusChoices } from '../../shared/appointmentRights';
import type { CalendarVisit } from '../calendarModel';

export interface BlockMenuProps {
  readonly visit: CalendarVisit;
  readonly name: string;
  readonly open: boolean;
  readonly onOpenChange: (open: boolean) => void;
  readonly onStatus: (status: AppointmentStatus) => void;
  /** The block: the menu's trigger. */
  readonly children: ReactNode;
}

/** A block's actions: what the visit is, then the statuses it may move to that the user may choose. */
export function BlockMenu({ visit, name, open, onOpenChange, onStatus, children }: BlockMenuProps) {
  const { t, dir } = useLocale();
  const { granted, formatters } = useShell();
  const statuses = statusChoices(granted, visit.allowedNextStatuses);
  return (
    <DropdownMenu.Root dir={dir} open={open} onOpenChange={onOpenChange} modal={false}>
      <DropdownMenu.Trigger asChild>{children}</DropdownMenu.Trigger>
      <DropdownMenu.Portal>
        <DropdownMenu.Content className="calendar-menu" align="start" sideOffset={4} aria-label={t('calendar.block.actions', { name })}>
          <DropdownMenu.Label className="calendar-menu__summary">
            <strong>{name}</strong>
            <span>{t(`appointments.status.${visit.status}`)}</span>
            <span dir="ltr">{`${formatters.time(visit.startsAt)}–${formatters.time(visit.endsAt)}`}</span>
            <span>{visit.doctor.name}</span>
            <span>{visit.room?.name ?? t('calendar.unassigned')}</span>
            {visit.type && <span>{visit.type.value}</span>}
            {visit.alertNote && <span className="calendar-menu__alert">{visit.alertNote}</span>}
          </DropdownMenu.Label>
          {statuses.length > 0 && <DropdownMenu.Separator className="calendar-menu__separator" />}
          {statuses.map((status) => (
            <DropdownMenu.Item key={status} className="calendar-menu__item" onSelect={() => onStatus(status)}>
              {t(`appointments.status.${status}`)}
            </DropdownMenu.Item>
          ))}
        </DropdownMenu.Content>
      </DropdownMenu.Portal>
    </DropdownMenu.Root>
  );
}
