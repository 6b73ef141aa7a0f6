import { useQuery } from '@apollo/client/react';
import { useState } from 'react';
import { useT } from '../../../foundation/i18n/useLocale';
import { hasAnyOf } from '../../../foundation/shell/access/accessLevel';
import { useShell } from '../../../foundation/shell/context/useShell';
import { AppointmentHistoryDocument } from '../../../src/gql/graphql';

export const HISTORY_PAGE_SIZE = 20;

/** The dialog's label of a changed field, by the name the change log gives it. */
const FIELD_LABELS: Readonly<Record<string, string>> = {
  patientId: 'patient',
  doctorId: 'doctor',
  assistantIds: 'assistants',
  roomId: 'room',
  typeId: 'type',
  startsAt: 'start',
  endsAt: 'end',
  status: 'status',
  notifySms: 'notifySms',
  notifyWhatsapp: 'notifyWhatsapp',
  title: 'appointmentTitle',
  details: 'details',
  alertNote: 'alertNote',
  isUrgent: 'urgent',
  isOnline: 'online',
};

function HistoryPage({ appointmentId, page, last, onOlder }: { appointmentId: string; page: number; last: boolean; onOlder: () => void }) {
  const t = useT();
  const { formatters } = useShell();
  const { data } = useQuery(AppointmentHistoryDocument, { variables: { id: appointmentId, page: { page, pageSize: HISTORY_PAGE_SIZE } } });
  const list = data?.userActions;
  if (!list) return null;
  if (page === 1 && list.items.length === 0) return <p>{t('appointments.dialog.history.empty')}</p>;
  return (
    <>
      <ul className="appointment-dialog__history">
        {list.items.map((entry) => {
          const fields = Object.keys((entry.changes ?? {}) as Record<string, unknown>).map((name) =>
            FIELD_LABELS[name] ? t(`appointments.dialog.${FIELD_LABELS[name]}`) : name,
          );
          return (
            <li key={entry.id}>
              {t('appointments.dialog.history.entry', {
                action: t(`appointments.dialog.history.action.${entry.action}`),
                name: entry.actorName || t('appointments.dialog.history.someone'),
              })}{' '}
              <time dateTime={entry.createdAt}>{formatters.dateTime(entry.createdAt)}</time>
              {fields.length > 0 && <span className="dialog__hint"> {fields.join(' · ')}</span>}
            </li>
          );
        })}
      </ul>
      {last && page * HISTORY_PAGE_SIZE < list.total && (
        <button type="button" className="button button--quiet" onClick={onOlder}>
          {t('appointments.dialog.history.older')}
        </button>
      )}
    </>
  );
}

/** "History": who changed the visit and what, newest first, 20 at a time. */
export function AppointmentHistory({ appointmentId }: { readonly appointmentId: string }) {
  const t = useT();
  const { granted } = useShell();
  const [pages, setPages] = useState(1);
  if (!hasAnyOf(granted, ['VIEW_APPOINTMENTS_LOGS'])) return null;
  return (
    <section className="appointment-dialog__section">
      <h3>{t('appointments.dialog.history.title')}</h3>
      {Array.from({ length: pages }, (_, index) => (
        <HistoryPage key={index} appointmentId={appointmentId} page={index + 1} last={index + 1 === pages} onOlder={() => setPages(pages + 1)} />
      ))}
    </section>
  );
}
