import { useQuery } from '@apollo/client/react';
import { useT } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import { AppointmentSeriesDocument } from '../../../src/gql/graphql';
import { MOST_IN_SERIES } from '../../booking/series';
import { appointmentDialog } from '../../dialogStore/appointmentDialogStore';

/** "Appointments in this series": each visit of the series by date; the others open the dialog on themselves. */
export function SeriesList({ appointmentId }: { readonly appointmentId: string }) {
  const t = useT();
  const { formatters } = useShell();
  const { data } = useQuery(AppointmentSeriesDocument, { variables: { filter: { appointmentId }, page: { page: 1, pageSize: MOST_IN_SERIES } } });
  const series = data?.repeatedAppointments;
  if (!series || series.items.length < 2) return null;
  return (
    <section className="appointment-dialog__section">
      <h3>{t('appointments.dialog.series.title')}</h3>
      <p className="dialog__hint">{t('appointments.dialog.series.count', { count: series.total })}</p>
      <ul>
        {series.items.map((visit) => {
          const when = <bdi dir="ltr">{`${formatters.date(visit.startsAt)} ${formatters.time(visit.startsAt)}–${formatters.time(visit.endsAt)}`}</bdi>;
          return (
            <li key={visit.id}>
              {visit.id === appointmentId ? (
                <span aria-current="true">{when}</span>
              ) : (
                <button type="button" className="button button--link" onClick={() => appointmentDialog.open({ appointmentId: visit.id })}>
                  {when}
                </button>
              )}{' '}
              {t(`appointments.status.${visit.status}`)}
              {visit.id === appointmentId && <strong> {t('appointments.dialog.series.current')}</strong>}
            </li>
          );
        })}
      </ul>
    </section>
  );
}
