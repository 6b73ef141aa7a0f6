import { useT } from '../../../foundation/i18n/useLocale';
import { EFFECTS, STATE_STYLES, TOOTH_EFFECTS, type MarkState } from '../../teeth/effects';

const STATES: [MarkState, string][] = [
  ['FINDING', 'chart.legend.finding'],
  ['PLANNED', 'chart.legend.planned'],
  ['IN_PROGRESS', 'chart.legend.inProgress'],
  ['COMPLETED', 'chart.legend.completed'],
  ['EXISTING', 'chart.legend.existing'],
  ['REJECTED', 'chart.legend.rejected'],
];

/** The colours by effect and the look of each state. */
export function Legend() {
  const t = useT();
  return (
    <details className="chart-legend">
      <summary>{t('chart.legend.title')}</summary>
      <ul className="chart-legend__list">
        {TOOTH_EFFECTS.filter((effect) => effect !== 'NONE').map((effect) => (
          <li key={effect}>
            <span className="chart-legend__swatch" style={{ background: `var(--${EFFECTS[effect].color})` }} aria-hidden="true" />
            {t(`chart.effect.${effect}`)}
          </li>
        ))}
      </ul>
      <ul className="chart-legend__list">
        {STATES.map(([state, key]) => {
          const style = STATE_STYLES[state];
          return (
            <li key={state}>
              <svg className="chart-legend__state" viewBox="0 0 28 16" aria-hidden="true">
                <rect
                  x={2} y={2} width={24} height={12} rx={2}
                  fill="var(--tooth-filling)" stroke="var(--text)" fillOpacity={style.fillOpacity}
                  strokeOpacity={style.strokeOpacity} strokeDasharray={style.dash ? '4 3' : undefined} opacity={style.opacity}
                />
              </svg>
              {t(key)}
            </li>
          );
        })}
      </ul>
    </details>
  );
}
