import { useQuery } from '@apollo/client/react';
import { useState } from 'react';
import { toast } from 'sonner';
import { CreateNoteDocument, DeleteNoteDocument, NoteTemplatePickerDocument, UpdateNoteDocument } from '../../../src/gql/graphql';
import { useSave, useSaveScope } from '../../../foundation/api/useSave';
import { showSaveFailure } from '../../../foundation/forms/showSaveFailure';
import { useZodForm } from '../../../foundation/forms/useZodForm';
import { useT } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import { chartKeys } from '../keys';
import { initialNoteDraft, newNoteInput, noteChanges, noteSchema, templateChoice, type NoteDraft, type NoteRecord } from './noteForm';
import { toothRecordPlacement } from './recordErrors';
import { useRecordDelete } from './useRecordDelete';

const PLACEMENT = toothRecordPlacement<NoteDraft>(['body', 'url', 'doctorId', 'appointmentId', 'tooth']);

export interface NoteDialogSettings {
  readonly patientId: string;
  readonly tooth: number | null;
  readonly note: NoteRecord | null;
  readonly defaultDoctorId: string | null;
  readonly appointmentId: string | null;
  readonly onClose: () => void;
}

/** The note dialog's state: the form, templates with the replace confirmation, deleting, and one request at a time. */
export function useNoteDialog({ patientId, tooth, note, defaultDoctorId, appointmentId, onClose }: NoteDialogSettings) {
  const t = useT();
  const { me } = useShell();
  const scope = useSaveScope();
  const settings = { scope, invalidates: chartKeys.all };
  const create = useSave(CreateNoteDocument, settings);
  const update = useSave(UpdateNoteDocument, settings);
  const remove = useSave(DeleteNoteDocument, settings);
  const templates = useQuery(NoteTemplatePickerDocument);
  const form = useZodForm(noteSchema, initialNoteDraft(note, defaultDoctorId, appointmentId));
  const [pendingTemplate, setPendingTemplate] = useState<string | null>(null);
  const visitId = note?.appointmentId ?? appointmentId;
  const groups = templates.data?.noteTemplateGroups ?? [];
  const templateBodies = groups.flatMap((group) => group.templates.map((template) => template.body));
  const deletion = useRecordDelete({
    send: note && (() => remove.run({ id: note.id }, { success: 'toothPanel.note.deleted', after: onClose })),
    permission: 'DELETE_NOTES',
    onFailed: (failure) => showSaveFailure(form, failure),
  });

  const setBody = (body: string) =>
    form.setValue('body', body, { shouldDirty: true, shouldValidate: form.formState.isSubmitted });

  const save = async (draft: NoteDraft) => {
    if (scope.flight.busy) return;
    const done = { success: 'toothPanel.note.saved', after: onClose };
    let outcome;
    if (note) {
      const input = noteChanges(note, draft);
      if (!input) {
        toast.success(t('toothPanel.note.saved'));
        onClose();
        return;
      }
      outcome = await update.run({ id: note.id, input }, done);
    } else {
      outcome = await create.run({ input: newNoteInput(patientId, tooth, draft, me.user.id) }, done);
    }
    if (outcome.status === 'failed') showSaveFailure(form, outcome.failure, PLACEMENT);
  };

  return {
    form,
    busy: scope.flight.busy,
    groups,
    visitId,
    pendingTemplate,
    deletion,
    /** Fills the body from a template, or asks first when that would replace the user's own text. */
    chooseTemplate: (body: string) => {
      if (templateChoice(form.getValues('body'), templateBodies) === 'replace') setBody(body);
      else setPendingTemplate(body);
    },
    confirmTemplate: () => {
      if (pendingTemplate !== null) setBody(pendingTemplate);
      setPendingTemplate(null);
    },
    cancelTemplate: () => setPendingTemplate(null),
    save: () => void form.handleSubmit(save)(),
  };
}
