import { bilingualName } from '../../../foundation/i18n/languages';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import { QueryErrorNotice } from '../../../foundation/api/QueryErrorNotice';
import type { ToothFindingFieldsFragment, ToothHistoryQuery } from '../../../src/gql/graphql';
import { toothText } from '../toothText';

export interface ToothHistoryProps {
  tooth: number;
  history: ToothHistoryQuery['toothHistory'] | undefined;
  error: unknown;
  onRetry: () => void;
  onEditFinding: ((finding: ToothFindingFieldsFragment) => void) | null;
  onEditNote: ((note: HistoryNote) => void) | null;
  onEditCanals: ((record: HistoryCanals) => void) | null;
}

type History = ToothHistoryQuery['toothHistory'];
export type HistoryNote = History['notes'][number];
export type HistoryCanals = History['canals'][number];

interface Entry {
  id: string;
  at: string;
  kind: string;
  title: string;
  detail: string | null;
  edit: (() => void) | null;
}

/** Everything recorded on the tooth, newest first: findings (resolved ones too), treatment, notes and canal records. */
export function ToothHistory({ tooth, history, error, onRetry, onEditFinding, onEditNote, onEditCanals }: ToothHistoryProps) {
  const { t, locale } = useLocale();
  const { formatters } = useShell();
  const text = toothText(t, locale);

  const entries: Entry[] = history
    ? [
        ...history.findings.map((finding): Entry => {
          const title = text.findingTitle(bilingualName(finding.condition.name, finding.condition.nameAr, locale), finding.parts, finding.tooth ?? null);
          return {
            id: `finding-${finding.id}`,
            at: finding.recordedAt,
            kind: t('toothPanel.history.finding'),
            title: finding.resolvedAt ? t('toothPanel.finding.resolvedTitle', { finding: title }) : title,
            detail: finding.notes ?? null,
            edit: onEditFinding && !finding.resolvedAt ? () => onEditFinding(finding) : null,
          };
        }),
        ...history.operations.map((operation): Entry => ({
          id: `operation-${operation.id}`,
          at: operation.createdAt,
          kind: t('toothPanel.history.operation'),
          title: operation.accessible && operation.procedureName
            ? bilingualName(operation.procedureName, operation.procedureNameAr, locale)
            : t(`chart.effect.${operation.toothEffect}`),
          detail: t(`chart.status.${operation.status}`),
          edit: null,
        })),
        ...history.notes.map((note): Entry => ({
          id: `note-${note.id}`, at: note.createdAt, kind: t('toothPanel.history.note'), title: note.body, detail: note.url ?? null,
          edit: onEditNote ? () => onEditNote(note) : null,
        })),
        ...history.canals.map((record): Entry => ({
          id: `canal-${record.id}`,
          at: record.recordedAt,
          kind: t('toothPanel.history.canal'),
          title: record.canals
            .map((canal) => t('toothPanel.history.canalLength', { canal: canal.name, length: formatters.number(canal.workingLengthMm, 1) }))
            .join(', '),
          detail: record.referencePoints ?? null,
          edit: onEditCanals ? () => onEditCanals(record) : null,
        })),
      ].sort((a, b) => b.at.localeCompare(a.at))
    : [];

  return (
    <section className="chart-history" aria-labelledby={`chart-history-${tooth}`}>
      <h4 id={`chart-history-${tooth}`}>{t('toothPanel.history.title')}</h4>
      {error !== undefined && error !== null && <QueryErrorNotice error={error} onRetry={onRetry} />}
      {history && entries.length === 0 && <p className="chart-muted">{t('toothPanel.history.none')}</p>}
      {entries.length > 0 && (
        <ol className="chart-timeline">
          {entries.map((entry) => (
            <li key={entry.id} className="chart-timeline__entry">
              <span className="chart-timeline__when">{formatters.date(entry.at)} · {entry.kind}</span>
              <span className="chart-timeline__title">{entry.title}</span>
              {entry.detail && <span className="chart-muted">{entry.detail}</span>}
              {entry.edit && (
                <button type="button" className="chart-link" onClick={entry.edit}>
                  {t('toothPanel.finding.edit')}
                </button>
              )}
            </li>
          ))}
        </ol>
      )}
    </section>
  );
}
