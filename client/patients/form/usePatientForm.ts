import { useNavigate } from '@tanstack/react-router';
import { useCallback, useEffect, useRef, useState } from 'react';
import { set, useForm, useWatch, type FieldErrors, type Path, type PathValue, type Resolver } from 'react-hook-form';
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

/** The form's errors as its fields read them: field (or `custom.<id>`) to catalogue key. */
function messagesOf(errors: FieldErrors, prefix = ''): FormErrors {
  const found: FormErrors = {};
  for (const [name, entry] of Object.entries(errors)) {
    if (typeof entry !== 'object' || entry === null || name === 'ref') continue;
    const path = prefix + name;
    if ('message' in entry && typeof entry.message === 'string') found[path] = entry.message;
    else Object.assign(found, messagesOf(entry as FieldErrors, `${path}.`));
  }
  return found;
}

/** Errors found by the form's checks in the form library's shape. */
function asFieldErrors(found: FormErrors): FieldErrors<PatientFormValues> {
  const errors: FieldErrors<PatientFormValues> = {};
  for (const [field, message] of Object.entries(found)) set(errors, field, { type: 'validate', message });
  return errors;
}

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
  const fields: readonly FormCustomField[] = customFields;
  const initial = patient ? { values: initialValues, input: buildInput(initialValues, fields) } : undefined;
  // Every problem of a save at once, checked against the clinic's required fields; a failed check sends nothing.
  const resolver: Resolver<PatientFormValues> = (checked) => {
    const found = validateForm({ values: checked, input: buildInput(checked, fields), requiredFields, customFields, initial });
    return Object.keys(found).length > 0 ? { values: {}, errors: asFieldErrors(found) } : { values: checked, errors: {} };
  };
  // The fields are set by their own components rather than registered; the focus goes to the first shown in page order.
  const form = useForm<PatientFormValues>({ defaultValues: initialValues, resolver, shouldFocusError: false });
  // Without a name the form library hands back every value.
  const values = useWatch({ control: form.control }) as PatientFormValues;
  const errors = messagesOf(form.formState.errors);
  const [banner, setBanner] = useState<string | null>(null);
  const [focusRequest, setFocusRequest] = useState(0);
  const [openSections, setOpenSections] = useState(() =>
    initiallyOpenSections(initialValues, defaults, requiredFields, customFields.some((field) => field.isRequired), editing),
  );
  const [idDetails, setIdDetails] = useState(() =>
    ID_DETAIL_FIELDS.some((field) => requiredFields.includes(field) || initialValues[field].trim() !== ''),
  );
  const idStash = useRef<IdDetails | null>(null);

  const guard = useUnsavedChangesGuard(form.formState.isDirty);

  useEffect(() => {
    if (focusRequest > 0) focusFirstInvalid(formRef.current, errors);
    // Only a new request moves the focus; later edits of the errors must not.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [focusRequest]);

  const { setValue, getValues } = form;
  const setField = useCallback(
    <K extends keyof PatientFormValues>(field: K, value: PatientFormValues[K]) =>
      setValue(field, value as PathValue<PatientFormValues, K>, { shouldDirty: true }),
    [setValue],
  );

  const setCustomValue = useCallback(
    (id: string, value: string) => setValue('customValues', { ...getValues('customValues'), [id]: value }, { shouldDirty: true }),
    [setValue, getValues],
  );

  const toggleSection = useCallback((section: SectionId) => {
    setOpenSections((current) => {
      const next = new Set(current);
      if (!next.delete(section)) next.add(section);
      return next;
    });
  }, []);

  /** Clearing the box keeps the ID details aside and empties them; ticking it again brings them back. */
  const showIdDetails = useCallback(
    (show: boolean) => {
      setIdDetails(show);
      if (show) {
        const stash = idStash.current;
        idStash.current = null;
        for (const field of ID_DETAIL_FIELDS) if (stash) setValue(field, stash[field], { shouldDirty: true });
        return;
      }
      idStash.current = Object.fromEntries(ID_DETAIL_FIELDS.map((field) => [field, getValues(field)])) as IdDetails;
      for (const field of ID_DETAIL_FIELDS) setValue(field, '', { shouldDirty: true });
    },
    [setValue, getValues],
  );

  /** Opens the sections of the fields in error and moves the focus to the first of them. */
  const showErrors = (found: FormErrors) => {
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

  const send = async (checked: PatientFormValues) => {
    if (flight.busy) return;
    const input = buildInput(checked, fields);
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
    const failure = saveFailure(outcome.failure.error, formFields(), checked.customId.trim() !== '');
    if (failure.kind === 'temporaryDisabled') {
      setField('temporary', false);
      setBanner('patientForm.temporaryDisabled');
    } else if (failure.kind === 'fields') {
      // A custom field's message sits at `custom.<id>`, beside the form's own fields.
      for (const [field, message] of Object.entries(failure.errors)) form.setError(field as Path<PatientFormValues>, { type: 'server', message });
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
    save: () => {
      setBanner(null);
      return form.handleSubmit(send, (found) => showErrors(messagesOf(found)))();
    },
  };
}

export type PatientFormState = ReturnType<typeof usePatientForm>;
