import { useQuery } from '@apollo/client/react';
import { useT } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import { AppointmentLinkedDocument } from '../../../src/gql/graphql';

/** The chart kinds a visit lists today; a kind this version does not know is left out. */
const KINDS: ReadonlySet<string> = new Set(['FINDING', 'NOTE', 'CANAL']);

/** What was recorded during the visit, newest first; nothing while there is none. */
export function LinkedRecords({ appointmentId }: { readonly appointmentId: string }) {
  const t = useT();
  const { formatters } = useShell();
  const { data } = useQuery(AppointmentLinkedDocument, { variables: { id: appointmentId } });
  const records = (data?.appointmentLinked.records ?? []).filter((record) => KINDS.has(record.kind));
  if (records.length === 0) return null;
  return (
    <section className="appointment-dialog__section">
      <h3>{t('appointments.dialog.linked.title')}</h3>
      <ul>
        {records.map((record) => (
          <li key={`${record.kind}-${record.id}`}>
            {t(`appointments.dialog.linked.kind.${record.kind}`)}
            {record.tooth !== null && record.tooth !== undefined && (
              <>
                {' · '}
                <bdi dir="ltr">{t('appointments.dialog.linked.tooth', { tooth: String(record.tooth) })}</bdi>
              </>
            )}{' '}
            <time dateTime={record.recordedAt}>{formatters.dateTime(record.recordedAt)}</time>
          </li>
        ))}
      </ul>
    </section>
  );
}
