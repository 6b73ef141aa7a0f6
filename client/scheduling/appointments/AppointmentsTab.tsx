import { QueryErrorNotice } from '../../foundation/api/QueryErrorNotice';
import { useT } from '../../foundation/i18n/useLocale';
import { useShell } from '../../foundation/shell/context/useShell';
import { appointmentDialog, useAppointmentDialog } from '../dialogStore/appointmentDialogStore';
import { mayBook } from '../shared/appointmentRights';
import { usePatientAppointments } from './usePatientAppointments';

export interface AppointmentsTabProps {
  readonly patientId: string;
  /** A disabled patient's visits stay readable, but nothing new is booked for them. */
  readonly patientDisabled: boolean;
}

/**
 * The patient record's Appointments tab: the patient's visits, each opening the appointment dialog (which the record
 * hosts), and "Book".
 */
export function AppointmentsTab({ patientId, patientDisabled }: AppointmentsTabProps) {
  const t = useT();
  const { granted, formatters } = useShell();
  const { hosted } = useAppointmentDialog();
  const list = usePatientAppointments(patientId);
  const booking = mayBook(granted) && !patientDisabled && hosted;
  return (
    <section className="record-appointments">
      {booking && (
        <button type="button" className="button" onClick={() => appointmentDialog.open({ patientId })}>
          {t('appointments.tab.book')}
        </button>
      )}
      {list.error ? (
        <QueryErrorNotice error={list.error} onRetry={list.retry} />
      ) : list.loading ? (
        <p role="status">{t('common.loading')}</p>
      ) : list.items.length === 0 ? (
        <p>{t('appointments.tab.empty')}</p>
      ) : (
        <table className="record-appointments__table">
          <thead>
            <tr>
              <th scope="col">{t('appointments.tab.when')}</th>
              <th scope="col">{t('appointments.tab.doctor')}</th>
              <th scope="col">{t('appointments.tab.room')}</th>
              <th scope="col">{t('appointments.tab.type')}</th>
              <th scope="col">{t('appointments.tab.status')}</th>
            </tr>
          </thead>
          <tbody>
            {list.items.map((visit) => (
              <tr key={visit.id}>
                <td>
                  <button type="button" className="button button--link" onClick={() => appointmentDialog.open({ appointmentId: visit.id })}>
                    <bdi dir="ltr">{`${formatters.date(visit.startsAt)} ${formatters.time(visit.startsAt)}–${formatters.time(visit.endsAt)}`}</bdi>
                  </button>
                </td>
                <td>{visit.doctor.name}</td>
                <td>{visit.room?.name ?? ''}</td>
                <td>{visit.type?.value ?? ''}</td>
                <td>{t(`appointments.status.${visit.status}`)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
      {list.pages > 1 && (
        <nav className="record-appointments__pages" aria-label={t('appointments.tab.pages')}>
          <button type="button" className="button button--quiet" disabled={list.page <= 1} onClick={() => list.setPage(list.page - 1)}>
            {t('calendar.agenda.previousPage')}
          </button>
          <span dir="ltr">{`${list.page} / ${list.pages}`}</span>
          <button type="button" className="button button--quiet" disabled={list.page >= list.pages} onClick={() => list.setPage(list.page + 1)}>
            {t('calendar.agenda.nextPage')}
          </button>
        </nav>
      )}
    </section>
  );
}
