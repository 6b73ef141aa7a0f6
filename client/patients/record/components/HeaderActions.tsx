import * as Menu from '@radix-ui/react-dropdown-menu';
import { Link } from '@tanstack/react-router';
import { useState } from 'react';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import { appointmentDialog, mayBook, useAppointmentDialog } from '../../../scheduling/public';
import { RecallDateDialog } from '../../directory/bulk/RecallDateDialog';
import type { RecallDateValue } from '../../directory/bulk/useRecallDate';
import type { HeaderPermissions } from '../useHeaderFacts';
import { ConfirmDialog } from '../../../foundation/dialogs/ConfirmDialog';

type Question = 'assign' | 'disable' | 'delete' | 'recall';

export interface HeaderActionsProps {
  readonly patientId: string;
  readonly name: string;
  readonly fileNumber: number;
  readonly isDisabled: boolean;
  readonly recall: RecallDateValue;
  readonly may: HeaderPermissions;
  readonly busy: boolean;
  readonly onAssignFileNumber: () => Promise<unknown>;
  readonly onSetDisabled: (value: boolean) => Promise<unknown>;
  readonly onMoveToRecycleBin: () => Promise<unknown>;
  readonly onRecallSaved: () => void;
}

/** "Edit" and the menu of the header's actions, each behind its question when it has one. */
export function HeaderActions(props: HeaderActionsProps) {
  const { t, dir } = useLocale();
  const { may, busy, name } = props;
  const [asking, setAsking] = useState<Question | null>(null);
  const { granted } = useShell();
  const { hosted } = useAppointmentDialog();
  const booking = mayBook(granted) && !props.isDisabled && hosted;
  const answer = (action: () => Promise<unknown>) => () => void action().finally(() => setAsking(null));
  const menuItems = [
    may.assignFileNumber && { id: 'assign', label: t('patientProfile.actions.assignFileNumber'), select: () => setAsking('assign') },
    may.edit && !props.isDisabled && { id: 'disable', label: t('patientProfile.actions.disable'), select: () => setAsking('disable') },
    may.edit && props.isDisabled && { id: 'enable', label: t('patientProfile.actions.enable'), select: () => void props.onSetDisabled(false) },
    may.delete && { id: 'delete', label: t('patientProfile.actions.delete'), select: () => setAsking('delete') },
  ].filter((item) => item !== false);

  return (
    <div className="record-header__actions">
      {may.edit && (
        <Link to="/patients/$patientId/edit" params={{ patientId: props.patientId }} className="button">
          {t('patientProfile.actions.edit')}
        </Link>
      )}
      {booking && (
        <button type="button" className="button button--quiet" onClick={() => appointmentDialog.open({ patientId: props.patientId })}>
          {t('patientProfile.actions.bookAppointment')}
        </button>
      )}
      {may.edit && (
        <button type="button" className="button button--quiet" disabled={busy} onClick={() => setAsking('recall')}>
          {t('patientProfile.actions.setRecall')}
        </button>
      )}
      {menuItems.length > 0 && (
        <Menu.Root dir={dir}>
          <Menu.Trigger className="button button--quiet" disabled={busy} aria-label={t('patientProfile.header.menu')}>
            ⋯
          </Menu.Trigger>
          <Menu.Portal>
            <Menu.Content className="menu" align="end" sideOffset={6}>
              {menuItems.map((item) => (
                <Menu.Item key={item.id} className="menu__item" onSelect={item.select}>
                  {item.label}
                </Menu.Item>
              ))}
            </Menu.Content>
          </Menu.Portal>
        </Menu.Root>
      )}
      <ConfirmDialog
        open={asking === 'assign'}
        title={t('patientProfile.actions.assignTitle')}
        body={t('patientProfile.actions.assignBody', { fileNumber: props.fileNumber })}
        confirmLabel={t('patientProfile.actions.assignFileNumber')}
        busy={busy}
        onConfirm={answer(props.onAssignFileNumber)}
        onCancel={() => setAsking(null)}
      />
      <ConfirmDialog
        open={asking === 'disable'}
        title={t('patientProfile.actions.disableTitle', { name })}
        body={t('patientProfile.actions.disableBody')}
        confirmLabel={t('patientProfile.actions.disable')}
        busy={busy}
        onConfirm={answer(() => props.onSetDisabled(true))}
        onCancel={() => setAsking(null)}
      />
      <ConfirmDialog
        open={asking === 'delete'}
        title={t('patientProfile.actions.deleteTitle', { name })}
        body={t('patientProfile.actions.deleteBody')}
        confirmLabel={t('patientProfile.actions.delete')}
        tone="danger"
        busy={busy}
        onConfirm={answer(props.onMoveToRecycleBin)}
        onCancel={() => setAsking(null)}
      />
      <RecallDateDialog
        open={asking === 'recall'}
        onOpenChange={(open) => setAsking(open ? 'recall' : null)}
        patientIds={[props.patientId]}
        current={props.recall}
        onSaved={props.onRecallSaved}
      />
    </div>
  );
}
