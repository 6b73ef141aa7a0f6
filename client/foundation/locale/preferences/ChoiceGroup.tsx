import { useId } from 'react';

export interface Choice<Value extends string> {
  readonly value: Value;
  readonly label: string;
  /** The language the label is written in, when it may differ from the page's. */
  readonly lang?: string;
}

export interface ChoiceGroupProps<Value extends string> {
  readonly label: string;
  readonly choices: readonly Choice<Value>[];
  readonly value: Value;
  readonly onChange: (value: Value) => void;
}

/** A labelled group of radio buttons shown as one segmented switch; the arrow keys move between them. */
export function ChoiceGroup<Value extends string>({ label, choices, value, onChange }: ChoiceGroupProps<Value>) {
  const id = useId();
  return (
    <div className="choice-group" role="radiogroup" aria-labelledby={`${id}-label`}>
      <span className="choice-group__label" id={`${id}-label`}>
        {label}
      </span>
      <span className="choice-group__options">
        {choices.map((choice) => (
          <label key={choice.value} className="choice-group__option" lang={choice.lang}>
            <input
              type="radio"
              name={id}
              value={choice.value}
              checked={choice.value === value}
              onChange={() => onChange(choice.value)}
            />
            <span>{choice.label}</span>
          </label>
        ))}
      </span>
    </div>
  );
}
