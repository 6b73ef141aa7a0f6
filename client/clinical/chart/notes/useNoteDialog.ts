import { useQuery } from '@apollo/client/react';
import { useState } from 'react';
import { toast } from 'sonner';
import { CreateNoteDocument, DeleteNoteDocument, NoteTemplatePickerDocument, UpdateNoteDocument } from '../../../src/gql/graphql';
import type { ApiError } from '../../../foundation/api/apiError';
import { useSave, useSaveScope } from '../../../foundation/api/useSave';
import { useT } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import { chartKeys } from '../keys';
import { initialNoteDraft, newNoteInput, noteChanges, noteProblems, templateChoice, type NoteDraft, type NoteProblems, type NoteRecord } from './noteForm';
import { recordFieldErrors, type ServerFieldError } from './recordErrors';
import { useRecordDelete } from './useRecordDelete';

const SHOWN_FIELDS = ['body', 'url', 'doctorId', 'appointmentId', 'tooth'];

export interface NoteDialogSettings {
  readonly patientId: string;
  readonly tooth: number | null;
  readonly note: NoteRecord | null;
  readonly defaultDoctorId: string | null;
  readonly appointmentId: string | null;
  readonly onClose: () => void;
}

/** The note dialog's state: the draft, templates with the replace confirmation, checks, deleting, and one request at a time. */
export function useNoteDialog({ patientId, tooth, note, defaultDoctorId, appointmentId, onClose }: NoteDialogSettings) {
  const t = useT();
  const { me } = useShell();
  const scope = useSaveScope();
  const settings = { scope, invalidates: chartKeys.all };
  const create = useSave(CreateNoteDocument, settings);
  const update = useSave(UpdateNoteDocument, settings);
  const remove = useSave(DeleteNoteDocument, settings);
  const templates = useQuery(NoteTemplatePickerDocument);
  const [draft, setDraft] = useState<NoteDraft>(() => initialNoteDraft(note, defaultDoctorId, appointmentId));
  const [problems, setProblems] = useState<NoteProblems>({});
  const [fieldErrors, setFieldErrors] = useState<Record<string, ServerFieldError>>({});
  const [error, setError] = useState<ApiError | null>(null);
  const [pendingTemplate, setPendingTemplate] = useState<string | null>(null);
  const visitId = note?.appointmentId ?? appointmentId;
  const groups = templates.data?.noteTemplateGroups ?? [];
  const templateBodies = groups.flatMap((group) => group.templates.map((template) => template.body));
  const deletion = useRecordDelete({
    send: note && (() => remove.run({ id: note.id }, { success: 'toothPanel.note.deleted', after: onClose })),
    permission: 'DELETE_NOTES',
    onFailed: setError,
  });

  const change = (next: Partial<NoteDraft>) => {
    setDraft((current) => ({ ...current, ...next }));
    setProblems({});
    setFieldErrors({});
  };

  const save = async () => {
    if (scope.flight.busy) return;
    const found = noteProblems(draft);
    if (found.body || found.url) {
      setProblems(found);
      return;
    }
    setError(null);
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
    if (outcome.status !== 'failed') return;
    const placed = recordFieldErrors(outcome.failure.error, SHOWN_FIELDS);
    if (placed) setFieldErrors(placed);
    else setError(outcome.failure.error);
  };

  return {
    draft,
    problems,
    fieldErrors,
    error,
    busy: scope.flight.busy,
    groups,
    visitId,
    pendingTemplate,
    deletion,
    setBody: (body: string) => change({ body }),
    setUrl: (url: string) => change({ url }),
    setStarred: (starred: boolean) => change({ starred }),
    setDoctorId: (doctorId: string | null) => change({ doctorId }),
    setLinked: (linked: boolean) => change({ appointmentId: linked ? visitId : null }),
    /** Fills the body from a template, or asks first when that would replace the user's own text. */
    chooseTemplate: (body: string) => {
      if (templateChoice(draft.body, templateBodies) === 'replace') change({ body });
      else setPendingTemplate(body);
    },
    confirmTemplate: () => {
      if (pendingTemplate !== null) change({ body: pendingTemplate });
      setPendingTemplate(null);
    },
    cancelTemplate: () => setPendingTemplate(null),
    save: () => void save(),
  };
}
