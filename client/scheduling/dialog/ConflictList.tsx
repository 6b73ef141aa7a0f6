import { useT } from '../../foundation/i18n/useLocale';
import { useShell } from '../../foundation/shell/context/useShell';
import { dayOfInstant } from '../shared/clinicTime';
import type { Conflict } from './conflictKinds';

/** The clashes of the booking as it stands: each with its time, and its date when that is not the form's. */
export function ConflictList({ conflicts, date }: { readonly conflicts: readonly Conflict[]; readonly date: string }) {
  const t = useT();
  const { me, formatters } = useShell();
  if (conflicts.length === 0) return null;
  const when = (instant: string) =>
    dayOfInstant(instant, me.company.timeZone) === date ? formatters.time(instant) : `${formatters.date(instant)} ${formatters.time(instant)}`;
  return (
    <section className="appointment-dialog__conflicts" aria-live="polite">
      <h3>{t('appointments.dialog.conflicts', { count: conflicts.length })}</h3>
      <ul>
        {conflicts.map((conflict, index) => (
          <li key={`${conflict.kind}-${conflict.appointmentId ?? ''}-${index}`}>
            {t(`appointments.dialog.conflict.${conflict.kind}`)}{' '}
            <bdi dir="ltr">{t('appointments.dialog.conflictRange', { from: when(conflict.from), to: when(conflict.to) })}</bdi>
          </li>
        ))}
      </ul>
    </section>
  );
}
