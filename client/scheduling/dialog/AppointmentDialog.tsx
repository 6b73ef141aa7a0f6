import { QueryErrorNotice } from '../../foundation/api/QueryErrorNotice';
import { FormDialog } from '../../foundation/dialogs/FormDialog';
import { useT } from '../../foundation/i18n/useLocale';
import { dialogMode, type AppointmentDialogInit } from '../dialogStore/appointmentDialogStore';
import { AppointmentForm } from './AppointmentForm';
import { useDialogData } from './useDialogData';
import './appointmentDialog.css';

export interface AppointmentDialogProps {
  readonly open: boolean;
  readonly init: AppointmentDialogInit;
  readonly onClose: () => void;
}

/**
 * The appointment dialog for one opening: it appears once the visit and the branch's calendar are there (so the
 * focus leaves the opener only once), or with the reason they could not be read.
 */
export function AppointmentDialog({ open, init, onClose }: AppointmentDialogProps) {
  const t = useT();
  const data = useDialogData(init);
  if (data.error && !data.ready) {
    return (
      <FormDialog open={open} onClose={onClose} busy={false} title={t(`appointments.dialog.title.${dialogMode(init)}`)} submitLabel={t('common.close')} onSubmit={onClose}>
        <QueryErrorNotice error={data.error} onRetry={data.retry} />
      </FormDialog>
    );
  }
  if (!data.ready || !data.schedule || !data.calendar) return null;
  return (
    <AppointmentForm
      open={open}
      init={init}
      onClose={onClose}
      appointment={data.appointment}
      branchId={data.branchId}
      calendar={data.calendar}
      schedule={data.schedule}
      today={data.today}
      initialStatus={data.initialStatus}
      allowDelete={data.allowDelete}
      customFields={data.customFields}
      firstFree={data.firstFree}
      appointmentTypes={data.appointmentTypes}
    />
  );
}
