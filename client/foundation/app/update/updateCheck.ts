import type { UpdateOffer, Updater } from '../../platform/types';

export type UpdateCheckResult =
  | { readonly status: 'available'; readonly offer: UpdateOffer }
  | { readonly status: 'upToDate' }
  | { readonly status: 'failed' };

const checks = new WeakMap<Updater, Promise<UpdateCheckResult>>();

/** One update check per page load: every caller shares the first check. A failure is logged and shows nothing. */
export function sharedUpdateCheck(updater: Updater): Promise<UpdateCheckResult> {
  let check = checks.get(updater);
  if (!check) {
    check = updater.check().then(
      (offer): UpdateCheckResult => (offer ? { status: 'available', offer } : { status: 'upToDate' }),
      (error: unknown): UpdateCheckResult => {
        console.error('Checking for updates failed', error);
        return { status: 'failed' };
      },
    );
    checks.set(updater, check);
  }
  return check;
}
