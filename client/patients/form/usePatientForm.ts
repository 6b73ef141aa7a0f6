import { useNavigate } from '@tanstack/react-router';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import {
  CreatePatientDocument,
  UpdatePatientDocument,
  type PatientFormFieldsFragment,
  type PatientInput,
} from '../../src/gql/graphql';
import { useSave, useSaveScope } from '../../foundation/api/useSave';
import { useT } from '../../foundation/i18n/useLocale';
import { useUnsavedChangesGuard } from '../../foundation/workspace/guards/useUnsavedChangesGuard';
import { patientListKeys } from '../directory/keys';
import { buildInput, type FormCustomField } from './buildInput';
import { editDiff } from './editDiff';
import type { PatientFormValues } from './formValues';
import { saveFailure } from './saveFailure';
import { ID_DETAIL_FIELDS, initiallyOpenSections, sectionOf, type SectionId } from './sections';
import { validateForm, type FormErrors, type ValidationCustomField } from './validateForm';

export interface PatientFormSetup {
  readonly initialValues: PatientFormValues;
  readonly defaults: PatientFormValues;
  /** The stored record when editing. */
  readonly patient: PatientFormFieldsFragment | null;
  readonly requiredFields: readonly string[];
  readonly customFields: readonly ValidationCustomField[];
}

type IdDetails = Pick<PatientFormValues, (typeof ID_DETAIL_FIELDS)[number]>;

function focusFirstInvalid(form: HTMLFormElement | null, errors: FormErrors): void {
  if (!form) return;
  for (const wrapper of form.querySelectorAll<HTMLElement>('[data-field]')) {
    if (!errors[wrapper.dataset.field ?? '']) continue;
    wrapper.querySelector<HTMLElement>('input:not([type=hidden]), select, textarea, button')?.focus();
    return;
  }
}

/**
 * The form's state and its save: values, errors, the banner, which sections are open, the ID details box, the
 * unsaved-changes guard, and creating or updating the patient with the server's refusals shown on the fields.
 */
export function usePatientForm({ initialValues, defaults, patient, requiredFields, customFields }: PatientFormSetup) {
  const t = useT();
  const navigate = useNavigate();
  const scope = useSaveScope();
  const flight = scope.flight;
  const create = useSave(CreatePatientDocument, { scope, invalidates: patientListKeys.all });
  const update = useSave(UpdatePatientDocument, { scope, invalidates: patientListKeys.all });
  const formRef = useRef<HTMLFormElement>(null);
  const editing = patient !== null;
  const [values, setValues] = useState(initialValues);
  const [errors, setErrors] = useState<FormErrors>({});
  const [banner, setBanner] = useState<string | null>(null);
  const [focusRequest, setFocusRequest] = useState(0);
  const [openSections, setOpenSections] = useState(() =>
    initiallyOpenSections(initialValues, defaults, requiredFields, customFields.some((field) => field.isRequired), editing),
  );
  const [idDetails, setIdDetails] = useState(() =>
    ID_DETAIL_FIELDS.some((field) => requiredFields.includes(field) || initialValues[field].trim() !== ''),
  );
  const idStash = useRef<IdDetails | null>(null);

  const dirty = useMemo(() => JSON.stringify(values) !== JSON.stringify(initialValues), [values, initialValues]);
  const guard = useUnsavedChangesGuard(dirty);

  useEffect(() => {
    if (focusRequest > 0) focusFirstInvalid(formRef.current, errors);
    // Only a new request moves the focus; later edits of the errors must not.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [focusRequest]);

  const setField = useCallback(<K extends keyof PatientFormValues>(field: K, value: PatientFormValues[K]) => {
    setValues((current) => ({ ...current, [field]: value }));
  }, []);

  const setCustomValue = useCallback((id: string, value: string) => {
    setValues((current) => ({ ...current, customValues: { ...current.customValues, [id]: value } }));
  }, []);

  const toggleSection = useCallback((section: SectionId) => {
    setOpenSections((current) => {
      const next = new Set(current);
      if (!next.delete(section)) next.add(section);
      return next;
    });
  }, []);

  /** Clearing the box keeps the ID details aside and empties them; ticking it again brings them back. */
  const showIdDetails = useCallback((show: boolean) => {
    setIdDetails(show);
    setValues((current) => {
      if (show) {
        const stash = idStash.current;
        idStash.current = null;
        return stash ? { ...current, ...stash } : current;
      }
      idStash.current = Object.fromEntries(ID_DETAIL_FIELDS.map((field) => [field, current[field]])) as IdDetails;
      return { ...current, ...Object.fromEntries(ID_DETAIL_FIELDS.map((field) => [field, ''])) };
    });
  }, []);

  const showErrors = (found: FormErrors) => {
    setErrors(found);
    setOpenSections((current) => {
      const next = new Set(current);
      for (const field of Object.keys(found)) {
        const section = sectionOf(field);
        if (section) next.add(section);
      }
      return next;
    });
    if (ID_DETAIL_FIELDS.some((field) => found[field])) setIdDetails(true);
    setFocusRequest((count) => count + 1);
  };

  const openRecord = (patientId: string) => {
    guard.release();
    void navigate({ to: '/patients/$patientId', params: { patientId } });
  };

  const formFields = () =>
    new Set([...(formRef.current?.querySelectorAll<HTMLElement>('[data-field]') ?? [])].map((element) => element.dataset.field ?? ''));

  const save = async () => {
    if (flight.busy) return;
    const fields: readonly FormCustomField[] = customFields;
    const input = buildInput(values, fields);
    const initial = patient ? { values: initialValues, input: buildInput(initialValues, fields) } : undefined;
    const found = validateForm({ values, input, requiredFields, customFields, initial });
    setBanner(null);
    if (Object.keys(found).length > 0) {
      showErrors(found);
      return;
    }
    setErrors({});
    let outcome;
    if (!patient) {
      const { tagIds: _tagIds, ...createInput } = input;
      outcome = await create.run(
        { input: createInput as PatientInput },
        {
          success: ({ createPatient: created }) =>
            created.fileNumber === 0 ? t('patientForm.createdTemporary') : t('patientForm.created', { fileNumber: created.fileNumber }),
          after: ({ createPatient: created }) => openRecord(created.id),
        },
      );
    } else {
      const changes = editDiff(initialValues, initial!.input, input, patient);
      if (Object.keys(changes).length === 0) {
        openRecord(patient.id);
        return;
      }
      outcome = await update.run(
        { id: patient.id, input: changes as PatientInput },
        { success: 'patientForm.updated', after: () => openRecord(patient.id) },
      );
    }
    if (outcome.status !== 'failed') return;
    const failure = saveFailure(outcome.failure.error, formFields(), values.customId.trim() !== '');
    if (failure.kind === 'temporaryDisabled') {
      setField('temporary', false);
      setBanner('patientForm.temporaryDisabled');
    } else if (failure.kind === 'fields') {
      showErrors(failure.errors);
    } else {
      setBanner(failure.messageKey);
    }
  };

  return {
    formRef,
    values,
    errors,
    banner,
    saving: flight.busy,
    openSections,
    idDetails,
    guardPrompt: guard.prompt,
    setField,
    setCustomValue,
    toggleSection,
    showIdDetails,
    save,
  };
}

export type PatientFormState = ReturnType<typeof usePatientForm>;
