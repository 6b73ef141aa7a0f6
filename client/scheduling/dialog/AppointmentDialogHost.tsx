import { lazy, Suspense, useEffect, useState } from 'react';
import { withTexts } from '../../foundation/i18n/withTexts';
import { loadPatientTexts } from '../../patients/public';
import { appointmentDialog, useAppointmentDialog, type AppointmentDialogInit } from '../dialogStore/appointmentDialogStore';
import { loadSchedulingTexts } from '../loadTexts';

// The dialog's code and texts (with the patient picker's) load when it is first opened, not with the screen.
const AppointmentDialog = lazy(async () => {
  const loaded = await withTexts(() => import('./AppointmentDialog'), loadSchedulingTexts, loadPatientTexts)();
  return { default: loaded.AppointmentDialog };
});

/**
 * Shows whatever the appointment dialog store opens while it is mounted. Each opening starts afresh; a closed dialog
 * keeps its content while it goes.
 */
export function AppointmentDialogHost() {
  const { isOpen, init } = useAppointmentDialog();
  const [shown, setShown] = useState<{ readonly init: AppointmentDialogInit; readonly opening: number } | null>(null);
  useEffect(() => appointmentDialog.host(), []);
  if (isOpen && shown?.init !== init) setShown({ init, opening: (shown?.opening ?? 0) + 1 });
  if (shown === null) return null;
  return (
    <Suspense fallback={null}>
      <AppointmentDialog key={shown.opening} open={isOpen && shown.init === init} init={shown.init} onClose={appointmentDialog.close} />
    </Suspense>
  );
}
