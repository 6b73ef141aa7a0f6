import { useT } from '../../../foundation/i18n/useLocale';
import { priceListChoices, priceListHint, type PriceListOption } from '../priceListChoice';
import { SelectInput } from './inputs';

export interface PriceListFieldProps {
  readonly lists: readonly PriceListOption[] | undefined;
  readonly failed: boolean;
  readonly onRetry: () => void;
  readonly branch: { id: string; name: string } | null;
  readonly value: string;
  readonly onChange: (value: string) => void;
  readonly error?: string | undefined;
}

/** The patient's price list among those the chosen branch offers, with what the choice means there. */
export function PriceListField({ lists, failed, onRetry, branch, value, onChange, error }: PriceListFieldProps) {
  const t = useT();
  const label = t('patient.field.priceListId');
  if (failed) {
    return (
      <div className="patient-form__field" data-field="priceListId" role="alert">
        <span className="patient-form__label">{label}</span>
        <p className="field-hint">{t('patientForm.priceList.failed')}</p>
        <button type="button" className="button" onClick={onRetry}>
          {t('common.retry')}
        </button>
      </div>
    );
  }
  if (!lists) return null;
  if (lists.length === 0) {
    return (
      <div className="patient-form__field">
        <span className="patient-form__label">{label}</span>
        <p className="field-hint">{t('patientForm.priceList.none')}</p>
      </div>
    );
  }
  const hint = priceListHint(lists, branch, value);
  return (
    <SelectInput
      field="priceListId"
      label={label}
      value={value}
      onChange={onChange}
      error={error}
      emptyLabel={t('patientForm.priceList.branchDefault')}
      options={priceListChoices(lists, branch?.id ?? '', value).map((list) => ({ value: list.id, label: list.name }))}
      hint={'branch' in hint ? t(hint.key, { branch: hint.branch }) : t(hint.key)}
    />
  );
}
