import { bilingualName } from '../../../foundation/i18n/languages';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { formatTooth, type ToothNotation } from '../../teeth/notation';
import type { OperationMark } from '../chartTypes';
import type { WholeMouthSummary } from '../summary';

export interface WholeMouthPanelProps {
  summary: WholeMouthSummary<OperationMark>;
  notation: ToothNotation;
  onSelectTooth: (code: number) => void;
}

/** With nothing selected: counts over the whole mouth, what is left to treat, and treatment on no tooth. */
export function WholeMouthPanel({ summary, notation, onSelectTooth }: WholeMouthPanelProps) {
  const { t, locale } = useLocale();
  const procedure = (operation: OperationMark) =>
    operation.accessible && operation.procedureName
      ? bilingualName(operation.procedureName, operation.procedureNameAr, locale)
      : t(`chart.effect.${operation.toothEffect}`);
  const counts: [string, number][] = [
    ['chart.summary.planned', summary.planned],
    ['chart.summary.findings', summary.findings],
    ['chart.summary.done', summary.done],
    ['chart.summary.missing', summary.missing],
  ];
  return (
    <section className="chart-summary" aria-labelledby="chart-summary-title">
      <h3 id="chart-summary-title">{t('chart.summary.title')}</h3>
      <dl className="chart-summary__counts">
        {counts.map(([key, count]) => (
          <div key={key}>
            <dt>{t(key)}</dt>
            <dd>{count}</dd>
          </div>
        ))}
      </dl>
      <h4>{t('chart.summary.toTreat')}</h4>
      {summary.toTreat.length === 0 ? (
        <p className="chart-muted">{t('chart.summary.nothingPlanned')}</p>
      ) : (
        <ul className="chart-list">
          {summary.toTreat.map((operation) => (
            <li key={operation.id}>
              <button type="button" className="chart-link" onClick={() => onSelectTooth(operation.tooth ?? 0)}>
                {t('chart.summary.item', { tooth: formatTooth(operation.tooth ?? 0, notation), procedure: procedure(operation) })}
              </button>
            </li>
          ))}
        </ul>
      )}
      {summary.notOnTooth.length > 0 && (
        <>
          <h4>{t('chart.summary.notOnTooth')}</h4>
          <ul className="chart-list">
            {summary.notOnTooth.map((operation) => (
              <li key={operation.id}>{procedure(operation)}</li>
            ))}
          </ul>
        </>
      )}
    </section>
  );
}
