import { lazy, Suspense } from 'react';
import { useT } from '../../foundation/i18n/useLocale';
import { withTexts } from '../../foundation/i18n/withTexts';
import { loadSchedulingTexts } from '../loadTexts';
import type { AppointmentsTabProps } from './AppointmentsTab';

const AppointmentsTab = lazy(async () => {
  const loaded = await withTexts(() => import('./AppointmentsTab'), loadSchedulingTexts)();
  return { default: loaded.AppointmentsTab };
});

/** The record's Appointments tab, whose code and texts load when the tab is first shown. */
export function LazyAppointmentsTab(props: AppointmentsTabProps) {
  const t = useT();
  return (
    <Suspense fallback={<p role="status">{t('common.loading')}</p>}>
      <AppointmentsTab {...props} />
    </Suspense>
  );
}
