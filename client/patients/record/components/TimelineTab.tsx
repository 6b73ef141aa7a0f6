import { Link } from '@tanstack/react-router';
import { useRef, useState, type KeyboardEvent } from 'react';
import { Temporal } from 'temporal-polyfill';
import { QueryErrorNotice } from '../../../foundation/api/QueryErrorNotice';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { useNow } from '../../../foundation/locale/dates/useNow';
import { hasAnyOf } from '../../../foundation/shell/access/accessLevel';
import { useShell } from '../../../foundation/shell/context/useShell';
import type { TimelineEntryFieldsFragment, TimelineKind } from '../../../src/gql/graphql';
import { formatTooth, isToothCode, type ToothNotation } from '../../../clinical/public';
import { appointmentDialog, useAppointmentDialog } from '../../../scheduling/public';
import type { RecordTabId } from '../recordTabs';
import { rowTime, timelineDays } from '../timeline/timelineDays';
import { amountShown, rowLines, statusTitle } from '../timeline/timelineRows';
import { useTimeline } from '../timeline/useTimeline';

// The tab an entry of each kind opens in, with the entry as its record.
const OWN_TABS: Partial<Record<TimelineKind, RecordTabId>> = {
  OPERATION: 'operations', NOTE: 'notes', FORM: 'forms', PRESCRIPTION: 'prescriptions', ENCOUNTER: 'encounters', PAYMENT: 'payments',
};

export interface TimelineTabProps {
  readonly offered: readonly RecordTabId[];
  readonly notation: ToothNotation;
  readonly patientId: string;
  readonly onOpenTab: (tab: string, record?: string) => void;
}

export function TimelineTab({ offered, notation, patientId, onOpenTab }: TimelineTabProps) {
  const { t, locale } = useLocale();
  const { formatters, me, granted } = useShell();
  const { hosted } = useAppointmentDialog();
  const timeline = useTimeline(patientId);
  const now = Temporal.Instant.fromEpochMilliseconds(useNow(60_000).getTime());
  const [expanded, setExpanded] = useState<string | null>(null);
  const list = useRef<HTMLDivElement>(null);
  const timeZone = me.company.timeZone;

  if (timeline.allowed.length === 0) return <p className="record-tab__empty">{t('patientProfile.timeline.none')}</p>;

  const kindLabel = (kind: TimelineKind) => t(`patientProfile.timeline.kind.${kind}`);
  const amountText = (entry: TimelineEntryFieldsFragment) => {
    const shown = amountShown(entry);
    if (shown === 'hidden') return t('patientProfile.timeline.priceHidden');
    return shown === 'amount' ? formatters.companyMoney(String(entry.amountMinor)) : null;
  };
  const toothText = (tooth: string | null | undefined) => {
    if (!tooth) return null;
    const code = Number(tooth);
    return isToothCode(code) ? formatTooth(code, notation) : tooth;
  };
  const opener = (entry: TimelineEntryFieldsFragment) => {
    if (entry.kind === 'INVOICE') return hasAnyOf(granted, 'VIEW_PATIENTS_INVOICE') ? { href: `/finance/invoices/${encodeURIComponent(entry.id)}` } : null;
    if (entry.kind === 'APPOINTMENT') {
      return hosted && hasAnyOf(granted, ['VIEW_APPOINTMENTS', 'VIEW_ADMIN_APPOINTMENTS']) ? { appointmentId: entry.id } : null;
    }
    if (entry.kind === 'QUOTATION') return hasAnyOf(granted, 'VIEW_PATIENTS_QUOTATION') ? { href: `/finance/quotations/${encodeURIComponent(entry.id)}` } : null;
    const tab = OWN_TABS[entry.kind];
    return tab && offered.includes(tab) ? { tab } : null;
  };
  const timeText = (entry: TimelineEntryFieldsFragment) => {
    const time = rowTime(entry.occurredAt, timeZone, now);
    switch (time.kind) {
      case 'now':
        return { shown: t('patientProfile.timeline.now'), spoken: t('patientProfile.timeline.nowSpoken') };
      case 'minutes':
        return { shown: t('patientProfile.timeline.minutes', { count: time.count }), spoken: t('patientProfile.timeline.minutesSpoken', { count: time.count }) };
      case 'hours':
        return { shown: t('patientProfile.timeline.hours', { count: time.count }), spoken: t('patientProfile.timeline.hoursSpoken', { count: time.count }) };
      case 'clock':
        return { shown: formatters.time(entry.occurredAt), spoken: null };
    }
  };
  const dayHeading = (day: string, relation: string) =>
    relation === 'today' ? t('patientProfile.timeline.today')
    : relation === 'yesterday' ? t('patientProfile.timeline.yesterday')
    : new Intl.DateTimeFormat(formatters.localeTag, { weekday: 'long', month: 'long', day: 'numeric', timeZone: 'UTC' }).format(
        Temporal.PlainDate.from(day).toZonedDateTime('UTC').epochMilliseconds,
      );

  const moveFocus = (event: KeyboardEvent<HTMLDivElement>) => {
    const rows = [...(list.current?.querySelectorAll<HTMLButtonElement>('.record-timeline__row') ?? [])];
    const index = rows.indexOf(document.activeElement as HTMLButtonElement);
    const next =
      event.key === 'ArrowDown' ? Math.min(rows.length - 1, index + 1)
      : event.key === 'ArrowUp' ? Math.max(0, index - 1)
      : event.key === 'Home' ? 0
      : event.key === 'End' ? rows.length - 1
      : null;
    if (next === null || index < 0) return;
    event.preventDefault();
    rows[next]?.focus();
  };

  const days = timelineDays(timeline.entries, timeZone, now);
  return (
    <div className="record-timeline">
      {timeline.allowed.length > 1 && (
        <fieldset className="record-timeline__filter">
          <legend>{t('patientProfile.timeline.show')}</legend>
          {timeline.allowed.map((kind) => (
            <label key={kind}>
              <input type="checkbox" checked={timeline.chosen.includes(kind)} onChange={() => timeline.toggleKind(kind)} />
              {kindLabel(kind)}
            </label>
          ))}
        </fieldset>
      )}
      {timeline.error ? <QueryErrorNotice error={timeline.error} onRetry={timeline.retry} /> : null}
      {!timeline.loading && !timeline.error && timeline.entries.length === 0 && (
        timeline.chosen.length > 0 ? (
          <p className="record-tab__empty">
            {t('patientProfile.timeline.emptyFiltered')}{' '}
            <button type="button" className="button button--quiet" onClick={timeline.showAll}>
              {t('patientProfile.timeline.showAll')}
            </button>
          </p>
        ) : (
          <p className="record-tab__empty">{t('patientProfile.timeline.empty')}</p>
        )
      )}
      <div ref={list} className="record-timeline__list" onKeyDown={moveFocus}>
        {days.map((day) => (
          <section key={day.day} aria-label={dayHeading(day.day, day.relation)}>
            <h3 className="record-timeline__day">
              {dayHeading(day.day, day.relation)} <span>{t('patientProfile.timeline.updates', { count: day.entries.length })}</span>
            </h3>
            <ul>
              {day.entries.map((entry) => {
                const rowKey = `${entry.kind}:${entry.id}`;
                const status = statusTitle(entry.kind, entry.status);
                const title = locale === 'ar' && entry.titleAr ? entry.titleAr : (entry.title ?? null);
                const amount = amountText(entry);
                const lines = rowLines({
                  kind: kindLabel(entry.kind),
                  statusTitle: status.key ? t(`patientProfile.timeline.statusTitle.${status.key}`) : null,
                  title,
                  tooth: toothText(entry.tooth),
                  amount,
                });
                const time = timeText(entry);
                const open = expanded === rowKey;
                const target = opener(entry);
                const statusKey = entry.status ? `patientProfile.timeline.status.${entry.status}` : null;
                return (
                  <li key={rowKey} className={`record-timeline__entry record-timeline__entry--${status.tone}`}>
                    <button type="button" className="record-timeline__row" aria-expanded={open} onClick={() => setExpanded(open ? null : rowKey)}>
                      <span className="record-timeline__title">{lines.title}</span>
                      {lines.meta && <span className="record-timeline__meta">{lines.meta}</span>}
                      {entry.actor && <span className="record-timeline__actor">{entry.actor.name}</span>}
                      <time dateTime={entry.occurredAt} aria-label={time.spoken ?? undefined}>
                        {time.shown}
                      </time>
                    </button>
                    {open && (
                      <dl className="record-timeline__detail">
                        <dt>{kindLabel(entry.kind)}</dt>
                        {statusKey && <dd>{STATUS_LABELS.has(entry.status!) ? t(statusKey) : entry.status}</dd>}
                        <dd>{formatters.dateTime(entry.occurredAt)}</dd>
                        {amount && <dd>{amount}</dd>}
                        {target && (
                          <dd>
                            {'href' in target ? (
                              <Link to={target.href} className="button button--quiet">
                                {t('patientProfile.timeline.open')}
                              </Link>
                            ) : 'appointmentId' in target ? (
                              <button type="button" className="button button--quiet" onClick={() => appointmentDialog.open({ appointmentId: target.appointmentId })}>
                                {t('patientProfile.timeline.open')}
                              </button>
                            ) : (
                              <button type="button" className="button button--quiet" onClick={() => onOpenTab(target.tab, entry.id)}>
                                {t('patientProfile.timeline.open')}
                              </button>
                            )}
                          </dd>
                        )}
                      </dl>
                    )}
                  </li>
                );
              })}
            </ul>
          </section>
        ))}
      </div>
      {timeline.nextCursor && (
        <button type="button" className="button button--quiet" disabled={timeline.loadingOlder} onClick={() => void timeline.loadOlder()}>
          {t('patientProfile.timeline.loadOlder')}
        </button>
      )}
    </div>
  );
}

const STATUS_LABELS: ReadonlySet<string> = new Set(['SIGNED', 'NOT_SIGNED', 'UNPAID', 'PARTIAL', 'PAID', 'DRAFT', 'INVOICED', 'FAILED']);
