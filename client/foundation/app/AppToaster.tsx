import { Toaster } from 'sonner';
import { useLocale } from '../i18n/useLocale';

export function AppToaster() {
  const { t, dir } = useLocale();
  return <Toaster dir={dir} closeButton toastOptions={{ closeButtonAriaLabel: t('common.dismissNotification') }} />;
}
