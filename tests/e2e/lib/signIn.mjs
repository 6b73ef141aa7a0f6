// The sign-in form as a user fills it in, with the demo clinic's accounts (dev-service/README.md).
export const DEMO_PASSWORD = 'Demo#2026';

/** Fills the credentials step and presses "Sign in". */
export async function submitSignIn(page, { identifier = 'owner', password = DEMO_PASSWORD } = {}) {
  await page.getByLabel('Clinic login').fill('demo', { timeout: 15_000 });
  await page.getByLabel('Username or email').fill(identifier);
  await page.getByLabel('Password', { exact: true }).fill(password);
  await page.getByRole('button', { name: 'Sign in', exact: true }).click();
}

/** What the sign-in and two-step screens say in each language. */
const TEXTS = {
  en: {
    language: 'English', companyLogin: 'Clinic login', identifier: 'Username or email', password: 'Password',
    submit: 'Sign in', twoStep: 'Two-step verification', appCode: 'Code', useBackup: 'Use a backup code',
    backupCode: 'Backup code', verify: 'Verify',
  },
  ar: {
    language: 'العربية', companyLogin: 'معرّف العيادة', identifier: 'اسم المستخدم أو البريد الإلكتروني',
    password: 'كلمة المرور', submit: 'تسجيل الدخول', twoStep: 'التحقق بخطوتين', appCode: 'الرمز',
    useBackup: 'استخدام رمز احتياطي', backupCode: 'الرمز الاحتياطي', verify: 'تحقّق',
  },
};

/**
 * On the sign-in screen: chooses the language there, signs in, and answers the two-step step when `secondFactor`
 * is given ({code} from the authenticator app or {backupCode}).
 */
export async function signInAs(page, { identifier, language = 'en', secondFactor, password = DEMO_PASSWORD }) {
  const text = TEXTS[language];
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
