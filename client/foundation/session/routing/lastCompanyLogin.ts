// The clinic login of the last successful sign-in on this device, offered again on the sign-in and reset screens.
// The local store may refuse to be read or written; that only loses the convenience.

export const LAST_COMPANY_LOGIN_KEY = 'corvane.lastCompanyLogin';

export function readLastCompanyLogin(storage: Storage = window.localStorage): string {
  try {
    return storage.getItem(LAST_COMPANY_LOGIN_KEY) ?? '';
  } catch {
    return '';
  }
}

export function saveLastCompanyLogin(companyLogin: string, storage: Storage = window.localStorage): void {
  try {
    storage.setItem(LAST_COMPANY_LOGIN_KEY, companyLogin);
  } catch {
    // Ignored like every other local-store failure.
  }
}
