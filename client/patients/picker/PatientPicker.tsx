import { useId } from 'react';
import { useT } from '../../foundation/i18n/useLocale';
import { PatientOption } from './PatientOption';
import { usePatientPicker, type PatientPickerInputs } from './usePatientPicker';
import type { PickerSearch } from './usePatientSearch';
import './picker.css';

export interface PatientPickerProps extends PatientPickerInputs {
  readonly placeholder?: string;
  readonly disabled?: boolean;
  /** The field's accessible name when no label element names it. */
  readonly label?: string;
  /** The text box's id, for a `<label htmlFor>` outside the field. */
  readonly id?: string;
  /** The id of an element outside the field that names it. */
  readonly labelledBy?: string;
  /** Ids of elements describing the field, such as its error message. */
  readonly describedBy?: string;
  readonly invalid?: boolean;
}

/** A text field that searches the clinic's patients and holds the chosen patient's id. */
export function PatientPicker({ placeholder, disabled = false, label, id, labelledBy, describedBy, invalid, ...inputs }: PatientPickerProps) {
  const t = useT();
  const picker = usePatientPicker(inputs);
  const ownId = useId();
  const inputId = id ?? `${ownId}-input`;
  const listId = `${ownId}-list`;
  const errorId = `${ownId}-error`;
  const optionId = (index: number) => `${ownId}-option-${index}`;
  const { search, selected } = picker;
  const options = search.kind === 'found' ? search.options : [];
  const activeOption = picker.open && picker.active >= 0 && picker.active < options.length ? optionId(picker.active) : undefined;
  const described = [describedBy, selected.error ? errorId : undefined].filter(Boolean).join(' ') || undefined;

  return (
    <div className="patient-picker">
      <div className="patient-picker__box">
        <input
          ref={picker.inputRef}
          id={inputId}
          className="patient-picker__input"
          role="combobox"
          aria-label={id === undefined && labelledBy === undefined ? (label ?? t('patients.picker.label')) : label}
          aria-labelledby={labelledBy}
          aria-expanded={picker.open}
          aria-controls={listId}
          aria-autocomplete="list"
          aria-activedescendant={activeOption}
          aria-describedby={described}
          aria-invalid={invalid || undefined}
          aria-busy={selected.loading || undefined}
          value={picker.text}
          placeholder={placeholder ?? t('patients.picker.placeholder')}
          maxLength={100}
          dir="auto"
          spellCheck={false}
          autoComplete="off"
          disabled={disabled}
          onChange={(event) => picker.type(event.target.value)}
          onClick={picker.openList}
          onKeyDown={picker.onKeyDown}
          onBlur={picker.close}
        />
        {inputs.value !== null && !disabled && (
          <button type="button" className="patient-picker__clear" aria-label={t('patients.picker.clear')} onClick={picker.clear}>
            ×
          </button>
        )}
      </div>
      <div className="patient-picker__list" hidden={!picker.open}>
        <div id={listId} role="listbox" aria-label={t('patients.picker.results')}>
          {picker.open &&
            options.map((option, index) => (
              <PatientOption
                key={option.id}
                id={optionId(index)}
                patient={option}
                active={index === picker.active}
                onHover={() => picker.highlight(index)}
                onChoose={() => picker.choose(option)}
              />
            ))}
        </div>
        {picker.open && <SearchStatus search={search} />}
      </div>
      {selected.error && (
        <p id={errorId} className="patient-picker__error" role="alert">
          {t('patients.picker.loadFailed', { reason: t(`errors.${selected.error.code}`) })}
        </p>
      )}
    </div>
  );
}

function SearchStatus({ search }: { readonly search: PickerSearch }) {
  const t = useT();
  const text = {
    prompt: () => t('patients.picker.prompt'),
    searching: () => t('patients.picker.searching'),
    empty: () => t('patients.picker.empty'),
    failed: () => (search.kind === 'failed' ? t(`errors.${search.error.code}`) : ''),
    found: () => null,
  }[search.kind]();
  if (text === null) return null;
  return (
    <div className="patient-picker__status" role="status">
      {text}
    </div>
  );
}
