import { useT } from '../../../foundation/i18n/useLocale';

export interface ReviewActionsProps {
  readonly busy: boolean;
  /** Rejecting moves the registration to the recycle bin: offered only when the clinic allows it. */
  readonly mayReject: boolean;
  readonly onApprove: () => void;
  readonly onReject: () => void;
}

/** Approve or reject a registration waiting for approval. */
export function ReviewActions({ busy, mayReject, onApprove, onReject }: ReviewActionsProps) {
  const t = useT();
  return (
    <span className="directory-review">
      <button type="button" className="directory-button" disabled={busy} onClick={onApprove}>
        {t('patients.directory.review.approve')}
      </button>
      {mayReject && (
        <button type="button" className="directory-button" disabled={busy} onClick={onReject}>
          {t('patients.directory.review.reject')}
        </button>
      )}
    </span>
  );
}
