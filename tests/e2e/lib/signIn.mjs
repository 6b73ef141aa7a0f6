// The sign-in form as a user fills it in, with the demo clinic's accounts (dev-service/README.md).
export const DEMO_PASSWORD = 'Demo#2026';

/** Fills the credentials step and presses "Sign in". */
export async function submitSignIn(page, { identifier = 'owner', password = DEMO_PASSWORD } = {}) {
  await page.getByLabel('Clinic login').fill('demo', { timeout: 15_000 });
  await page.getByLabel('Username or email').fill(identifier);
  await page.getByLabel('Password', { exact: true }).fill(password);
  await page.getByRole('button', { name: 'Sign in', exact: true }).click();
}
