import { useQuery } from '@apollo/client/react';
import { useEffect, useId, useMemo, useState } from 'react';
import { useSave } from '../../foundation/api/useSave';
import { FormDialog } from '../../foundation/dialogs/FormDialog';
import { useT } from '../../foundation/i18n/useLocale';
import { CancelAppointmentDocument, CancellationReasonsDocument } from '../../src/gql/graphql';
import { appointmentKeys } from '../shared/appointmentKeys';
import { cancelReason, REASON_TEXT_MAX, type CancelProblem, type ReasonChoice } from './cancelReason';

export interface CancelDialogProps {
  /** The visit to cancel; null while the dialog is closed. */
  readonly appointmentId: string | null;
  readonly onClose: () => void;
}

const PROBLEM_TEXT: Readonly<Record<CancelProblem, string>> = {
  missing: 'calendar.cancel.missing',
  tooShort: 'calendar.cancel.tooShort',
  tooLong: 'calendar.cancel.tooLong',
};

/** "Cancel this appointment?": one of the clinic's reasons, or a written one. */
export function CancelDialog({ appointmentId, onClose }: CancelDialogProps) {
  const t = useT();
  const textId = useId();
  const open = appointmentId !== null;
  const reasons = useQuery(CancellationReasonsDocument, { skip: !open });
  const sorted = useMemo(() => [...(reasons.data?.cancellationReasons ?? [])].sort((a, b) => a.order - b.order), [reasons.data]);
  const [choice, setChoice] = useState<ReasonChoice>(null);
  const [text, setText] = useState('');
  const [problem, setProblem] = useState<CancelProblem | null>(null);
  const save = useSave(CancelAppointmentDocument, { invalidates: appointmentKeys.all, idempotencyKey: 'idempotencyKey' });
  useEffect(() => {
    if (!open) return;
    setChoice(null);
    setText('');
    setProblem(null);
    save.clear();
    // A new visit to cancel starts afresh.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [appointmentId]);

  const writing = choice === 'text' || sorted.length === 0;
  const submit = async () => {
    if (appointmentId === null) return;
    const reason = cancelReason(writing ? 'text' : choice, text);
    if (typeof reason === 'string') return setProblem(reason);
    setProblem(null);
    const outcome = await save.run({ id: appointmentId, ...reason }, { success: 'calendar.cancel.done' });
    if (outcome.status === 'saved') onClose();
  };

  return (
    <FormDialog
      open={open}
      onClose={onClose}
      busy={save.busy}
      title={t('calendar.cancel.title')}
      failure={save.failure?.text ?? null}
      dirty={choice !== null || text !== ''}
      submitLabel={t('calendar.cancel.submit')}
      cancelLabel={t('calendar.cancel.keep')}
      onSubmit={() => void submit()}
    >
      {sorted.length > 0 && (
        <fieldset className="dialog__field calendar-cancel__reasons">
          {sorted.map((reason) => (
            <label key={reason.id}>
              <input type="radio" name="cancel-reason" checked={choice === reason.id} disabled={save.busy} onChange={() => setChoice(reason.id)} />
              {reason.value}
            </label>
          ))}
          <label>
            <input type="radio" name="cancel-reason" checked={choice === 'text'} disabled={save.busy} onChange={() => setChoice('text')} />
            {t('calendar.cancel.write')}
          </label>
        </fieldset>
      )}
      <div className="dialog__field">
        <label htmlFor={textId}>{t('calendar.cancel.reason')}</label>
        <textarea
          id={textId}
          rows={3}
          dir="auto"
          maxLength={REASON_TEXT_MAX}
          value={text}
          disabled={save.busy}
          aria-invalid={(writing && problem !== null) || undefined}
          onChange={(event) => {
            setText(event.target.value);
            // Typing a reason chooses the written one.
            setChoice('text');
          }}
        />
      </div>
      {problem !== null && (
        <p className="dialog__error" role="alert">
          {t(PROBLEM_TEXT[problem])}
        </p>
      )}
    </FormDialog>
  );
}
