// The signed-in shell as a user meets it in Chromium: the module rail, the account menu and the branch switcher, in
// either language.
import { SHELL_TEXTS } from './demoClinic.mjs';

export const rail = (page, language = 'en') => page.getByRole('navigation', { name: SHELL_TEXTS[language].rail });

/** The rail's links by their names, top to bottom, once the rail shows. */
export async function railLabels(page, language = 'en') {
  const links = rail(page, language).getByRole('link');
  await links.first().waitFor({ state: 'visible', timeout: 15_000 });
  return links.evaluateAll((elements) => elements.map((element) => element.getAttribute('aria-label')));
}

export const accountButton = (page, userName, language = 'en') =>
  page.getByRole('button', { name: SHELL_TEXTS[language].accountMenu(userName), exact: true });

/** Opens the account menu and returns it. */
export async function openAccountMenu(page, userName, language = 'en') {
  await accountButton(page, userName, language).click({ timeout: 15_000 });
  const menu = page.getByRole('menu');
  await menu.waitFor({ state: 'visible' });
  return menu;
}

/** Picks a theme or a language in the account menu. */
export async function chooseInAccountMenu(page, userName, choice, language = 'en') {
  const menu = await openAccountMenu(page, userName, language);
  await menu.getByRole('menuitemradio', { name: choice, exact: true }).click();
  await menu.waitFor({ state: 'hidden' });
}

export async function signOutThroughMenu(page, userName, language = 'en') {
  const menu = await openAccountMenu(page, userName, language);
  await menu.getByRole('menuitem', { name: SHELL_TEXTS[language].signOut, exact: true }).click();
}

/** Goes to another address of the app the way its own links do, so the in-memory session stays. */
export async function goWithinApp(page, path) {
  await page.evaluate((target) => {
    window.history.pushState({}, '', target);
    window.dispatchEvent(new PopStateEvent('popstate', { state: window.history.state }));
  }, path);
  await page.waitForURL((url) => url.pathname === path);
}
