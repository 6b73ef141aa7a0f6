import type { ExternalToast } from 'sonner';
import type { Translate } from '../../i18n/translator';
import type { UpdateOffer, UpdateProgress, Updater } from '../../platform/types';

/** The toast id of the update offer and of every toast that follows it. */
export const UPDATE_TOAST_ID = 'app-update';
const FAILURE_DURATION_MS = 10_000;

/** The part of sonner's `toast` the offer uses. */
export interface UpdateToasts {
  (message: string, options?: ExternalToast): string | number;
  error(message: string, options?: ExternalToast): string | number;
}

/** Progress for the toast: the share downloaded, capped at 1, or null while the size is unknown. */
export function downloadShare({ downloadedBytes, totalBytes }: UpdateProgress): number | null {
  if (totalBytes === null || totalBytes <= 0) return null;
  return Math.min(1, downloadedBytes / totalBytes);
}

/**
 * Shows the offer toast; its action downloads and installs the update with a progress toast, releases the offer
 * and restarts the program. A second click while an installation runs is ignored; a failed installation may be
 * tried again.
 */
export function offerUpdate(offer: UpdateOffer, updater: Updater, t: Translate, toasts: UpdateToasts): void {
  let installing = false;

  const showOffer = () => {
    toasts(t('shell.update.ready', { version: offer.version }), {
      id: UPDATE_TOAST_ID,
      duration: Infinity,
      action: { label: t('shell.update.restart'), onClick: (event) => {
        event.preventDefault();
        void install();
      } },
    });
  };

  const showProgress = (share: number | null) => {
    toasts(share === null ? t('shell.update.downloading') : t('shell.update.downloadingPercent', { progress: share }), {
      id: UPDATE_TOAST_ID,
      duration: Infinity,
      dismissible: false,
      closeButton: false,
      action: undefined,
    });
  };

  const install = async () => {
    if (installing) return;
    installing = true;
    let shownPercent: number | null | undefined;
    const onProgress = (progress: UpdateProgress) => {
      const share = downloadShare(progress);
      const percent = share === null ? null : Math.round(share * 100);
      if (percent === shownPercent) return;
      shownPercent = percent;
      showProgress(share);
    };
    onProgress({ downloadedBytes: 0, totalBytes: null });
    try {
      await offer.install(onProgress);
    } catch (error) {
      console.error('Installing the update failed', error);
      installing = false;
      toasts.error(t('shell.update.failed'), {
        id: UPDATE_TOAST_ID,
        duration: FAILURE_DURATION_MS,
        dismissible: true,
        closeButton: true,
        action: { label: t('shell.update.restart'), onClick: (event) => {
          event.preventDefault();
          void install();
        } },
      });
      return;
    }
    try {
      if (!updater.restart) throw new Error('This program cannot restart itself');
      await updater.restart();
    } catch (error) {
      console.error('Restarting after the update failed', error);
      toasts(t('shell.update.restartToFinish'), {
        id: UPDATE_TOAST_ID,
        duration: Infinity,
        dismissible: true,
        closeButton: true,
        action: undefined,
      });
    }
  };

  showOffer();
}
