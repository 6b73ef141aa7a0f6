import * as AlertDialog from '@radix-ui/react-alert-dialog';
import { useLocale } from '../../foundation/i18n/useLocale';
import type { SmsQuestionState } from './useSmsQuestion';

/**
 * "Send an SMS to the patient?" before a change, or the notice that no SMS credits are left. Escape goes back, as
 * "Go back" does: the change waits and nothing is switched off.
 */
export function SmsQuestion({ question }: { readonly question: SmsQuestionState | null }) {
  const { t, dir } = useLocale();
  const name = question?.name ?? t('appointments.sms.thePatient');
  const asking = question?.kind === 'ask';
  return (
    <AlertDialog.Root open={question !== null} onOpenChange={(next) => !next && question?.answer('abort')}>
      <AlertDialog.Portal>
        <AlertDialog.Overlay className="dialog__overlay dialog__overlay--question" />
        <AlertDialog.Content className="dialog dialog--question" dir={dir}>
          <AlertDialog.Title className="dialog__title">{t(asking ? 'appointments.sms.title' : 'appointments.sms.noCredits.title')}</AlertDialog.Title>
          <AlertDialog.Description className="dialog__description">
            {question && (asking ? `${t(`appointments.sms.line.${question.change}`, { name })} ${t('appointments.sms.later')}` : t('appointments.sms.noCredits.body', { name }))}
          </AlertDialog.Description>
          <div className="dialog__footer">
            {asking ? (
              <>
                <button type="button" className="button button--quiet" onClick={() => question?.answer('switchOff')}>
                  {t('appointments.sms.dontSend')}
                </button>
                <button type="button" className="button" onClick={() => question?.answer('goOn')}>
                  {t('appointments.sms.send')}
                </button>
              </>
            ) : (
              <>
                <AlertDialog.Cancel className="button button--quiet">{t('appointments.sms.noCredits.back')}</AlertDialog.Cancel>
                <button type="button" className="button" onClick={() => question?.answer('goOn')}>
                  {t('appointments.sms.noCredits.continue')}
                </button>
              </>
            )}
          </div>
        </AlertDialog.Content>
      </AlertDialog.Portal>
    </AlertDialog.Root>
  );
}
