import { useLocale } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import type { CalendarVisit } from '../calendarModel';
import { visitName } from '../visitName';

export interface AgendaViewProps {
  readonly visits: readonly CalendarVisit[];
  readonly from: string;
  readonly to: string;
  readonly page: number;
  readonly pages: number;
  readonly onRange: (range: { from?: string; to?: string }) => void;
  readonly onPage: (page: number) => void;
  /** Opens the appointment dialog on a visit; absent while no dialog can show it. */
  readonly onOpen?: (visit: CalendarVisit) => void;
}

/** The agenda: the range's appointments as a table, 50 a page. */
export function AgendaView({ visits, from, to, page, pages, onRange, onPage, onOpen }: AgendaViewProps) {
  const { t, locale } = useLocale();
  const { formatters } = useShell();
  return (
    <div className="calendar-agenda">
      <div className="calendar-agenda__range">
        <label>
          {t('calendar.agenda.from')}
          <input type="date" value={from} onChange={(event) => onRange({ from: event.target.value || undefined })} />
        </label>
        <label>
          {t('calendar.agenda.to')}
          <input type="date" value={to} onChange={(event) => onRange({ to: event.target.value || undefined })} />
        </label>
      </div>
      {visits.length === 0 ? (
        <p className="calendar-empty">{t('calendar.agenda.empty')}</p>
      ) : (
        <table className="calendar-agenda__table">
          <thead>
            <tr>
              {(['when', 'patient', 'doctor', 'room', 'type', 'status'] as const).map((column) => (
                <th key={column} scope="col">
                  {t(`calendar.agenda.${column}`)}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {visits.map((visit) => (
              <tr key={visit.id}>
                <td dir="ltr">{`${formatters.date(visit.startsAt)} ${formatters.time(visit.startsAt)}–${formatters.time(visit.endsAt)}`}</td>
                <td>
                  {onOpen ? (
                    <button type="button" className="calendar-agenda__open" onClick={() => onOpen(visit)}>
                      {visitName(visit, locale, t)}
                    </button>
                  ) : (
                    visitName(visit, locale, t)
                  )}
                </td>
                <td>{visit.doctor.name}</td>
                <td>{visit.room?.name ?? t('calendar.unassigned')}</td>
                <td>{visit.type?.value ?? ''}</td>
                <td>{t(`appointments.status.${visit.status}`)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
      {pages > 1 && (
        <div className="calendar-agenda__pages">
          <button type="button" className="button" disabled={page <= 1} onClick={() => onPage(page - 1)}>
            {t('calendar.agenda.previousPage')}
          </button>
          <span>{t('calendar.agenda.page', { page, pages })}</span>
          <button type="button" className="button" disabled={page >= pages} onClick={() => onPage(page + 1)}>
            {t('calendar.agenda.nextPage')}
          </button>
        </div>
      )}
    </div>
  );
}
