// The sign-in form as a user fills it in, with the demo clinic's accounts (dev-service/README.md).
import { DEMO_PASSWORD, SIGN_IN_TEXTS } from './demoClinic.mjs';

export { DEMO_PASSWORD };

/** Fills the credentials step and presses "Sign in". */
export async function submitSignIn(page, { identifier = 'owner', password = DEMO_PASSWORD } = {}) {
  await page.getByLabel('Clinic login').fill('demo', { timeout: 15_000 });
  await page.getByLabel('Username or email').fill(identifier);
  await page.getByLabel('Password', { exact: true }).fill(password);
  await page.getByRole('button', { name: 'Sign in', exact: true }).click();
}

/**
 * On the sign-in screen: chooses the language there, signs in, and answers the two-step step when `secondFactor`
 * is given ({code} from the authenticator app or {backupCode}).
 */
export async function signInAs(page, { identifier, language = 'en', secondFactor, password = DEMO_PASSWORD }) {
  const text = SIGN_IN_TEXTS[language];
  await page.getByRole('radio', { name: text.language, exact: true }).check({ timeout: 15_000 });
  await page.getByLabel(text.companyLogin, { exact: true }).fill('demo');
  await page.getByLabel(text.identifier, { exact: true }).fill(identifier);
  await page.getByLabel(text.password, { exact: true }).fill(password);
  await page.getByRole('button', { name: text.submit, exact: true }).click();
  if (!secondFactor) return;
  await page.getByRole('heading', { name: text.twoStep }).waitFor({ timeout: 15_000 });
  if (secondFactor.backupCode) {
    await page.getByRole('button', { name: text.useBackup }).click();
    await page.getByLabel(text.backupCode, { exact: true }).fill(secondFactor.backupCode);
  } else {
    await page.getByLabel(text.appCode, { exact: true }).fill(secondFactor.code);
  }
  await page.getByRole('button', { name: text.verify, exact: true }).click();
}
