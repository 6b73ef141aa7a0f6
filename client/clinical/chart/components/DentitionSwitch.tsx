import { useT } from '../../../foundation/i18n/useLocale';
import type { Dentition } from '../../teeth/chartLayout';

const DENTITIONS: Dentition[] = ['ADULT', 'CHILD', 'MIXED'];

export interface DentitionSwitchProps {
  stored: Dentition | null;
  effective: Dentition;
  age: number | null;
  busy: boolean;
  onChange: (dentition: Dentition) => void;
}

/** Adult, child or mixed teeth; says when the chart follows the patient's age. */
export function DentitionSwitch({ stored, effective, age, busy, onChange }: DentitionSwitchProps) {
  const t = useT();
  return (
    <div className="chart-dentition">
      <div className="chart-segmented" role="radiogroup" aria-label={t('chart.dentition.label')} aria-busy={busy}>
        {DENTITIONS.map((dentition) => (
          <button
            key={dentition}
            type="button"
            role="radio"
            aria-checked={effective === dentition}
            disabled={busy}
            onClick={() => onChange(dentition)}
          >
            {t(`chart.dentition.${dentition}`)}
          </button>
        ))}
      </div>
      {stored === null && age !== null && <span className="chart-muted">{t('chart.dentition.fromAge', { age })}</span>}
    </div>
  );
}
