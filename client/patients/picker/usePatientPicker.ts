import { useCallback, useRef, useState, type KeyboardEvent } from 'react';
import type { PatientOptionFieldsFragment } from '../../src/gql/graphql';
import { useLocale } from '../../foundation/i18n/useLocale';
import { patientDisplayNames } from '../../foundation/patientNames/displayNames';
import { usePatientSearch, type PickerSearch } from './usePatientSearch';
import { useSelectedPatient, type SelectedPatient } from './useSelectedPatient';

export interface PatientPickerInputs {
  /** The chosen patient's id, or null for none. */
  readonly value: string | null;
  readonly onChange: (id: string | null) => void;
  /** Limits the search to one branch. */
  readonly branchId?: string | null;
  /** Patients never offered (for example the patient being edited). */
  readonly excludeIds?: readonly string[];
}

export interface PatientPickerState {
  readonly open: boolean;
  /** What the text box shows: the typed text while searching, else the chosen patient's name. */
  readonly text: string;
  readonly search: PickerSearch;
  readonly selected: SelectedPatient;
  /** Index of the highlighted option, -1 for none. */
  readonly active: number;
  readonly inputRef: React.RefObject<HTMLInputElement | null>;
  readonly type: (text: string) => void;
  readonly openList: () => void;
  readonly close: () => void;
  readonly choose: (option: PatientOptionFieldsFragment) => void;
  readonly clear: () => void;
  readonly highlight: (index: number) => void;
  readonly onKeyDown: (event: KeyboardEvent<HTMLInputElement>) => void;
}

const NO_OPTIONS: readonly PatientOptionFieldsFragment[] = [];

/** The picker's behaviour: typing, the open list, the highlighted option, choosing and clearing. */
export function usePatientPicker({ value, onChange, branchId, excludeIds }: PatientPickerInputs): PatientPickerState {
  const { locale } = useLocale();
  const inputRef = useRef<HTMLInputElement>(null);
  const [open, setOpen] = useState(false);
  // The typed text; null while the user is not typing, when the box shows the chosen patient.
  const [typed, setTyped] = useState<string | null>(null);
  const [chosen, setChosen] = useState<PatientOptionFieldsFragment | null>(null);
  const [active, setActive] = useState(-1);

  const search = usePatientSearch(typed ?? '', open, branchId, excludeIds);
  const selected = useSelectedPatient(value, chosen);
  const options = search.kind === 'found' ? search.options : NO_OPTIONS;

  // A new answer highlights its first option, so Enter takes the best match. Set while rendering the answer, so no
  // frame shows the list without its highlight.
  const [activeFor, setActiveFor] = useState(options);
  if (activeFor !== options) {
    setActiveFor(options);
    setActive(options.length > 0 ? 0 : -1);
  }

  const close = useCallback(() => {
    setOpen(false);
    setTyped(null);
  }, []);

  const choose = useCallback(
    (option: PatientOptionFieldsFragment) => {
      setChosen(option);
      close();
      onChange(option.id);
    },
    [close, onChange],
  );

  const clear = useCallback(() => {
    setChosen(null);
    close();
    onChange(null);
    inputRef.current?.focus();
  }, [close, onChange]);

  const type = useCallback((next: string) => {
    setTyped(next);
    setOpen(true);
  }, []);

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    switch (event.key) {
      case 'ArrowDown':
      case 'ArrowUp': {
        event.preventDefault();
        if (!open) {
          setOpen(true);
          return;
        }
        if (options.length === 0) return;
        const step = event.key === 'ArrowDown' ? 1 : -1;
        setActive((current) => (current + step + options.length) % options.length);
        return;
      }
      case 'Enter': {
        const option = open ? options[active] : undefined;
        if (option) {
          event.preventDefault();
          choose(option);
        }
        return;
      }
      case 'Escape':
        if (open || typed !== null) {
          // The list closes; a dialog around the field stays open.
          event.preventDefault();
          event.stopPropagation();
          close();
        }
        return;
    }
  };

  const name = selected.patient ? patientDisplayNames(selected.patient, locale).primary : '';
  return {
    open,
    text: typed ?? name,
    search,
    selected,
    active,
    inputRef,
    type,
    openList: () => setOpen(true),
    close,
    choose,
    clear,
    highlight: setActive,
    onKeyDown,
  };
}
