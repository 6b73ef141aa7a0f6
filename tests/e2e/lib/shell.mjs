// The signed-in shell as a user meets it: the module rail, the account menu and the branch switcher, in either
// language. Texts are the product's own, written out here rather than read from the client.

const isolate = (text) => `\u2068${text}\u2069`;

export const SHELL_TEXTS = {
  en: {
    rail: 'Modules',
    accountMenu: (name) => `${isolate(name)}, account menu`,
    themes: ['Light', 'Dark', 'Match system'],
    languages: ['English', 'العربية'],
    myPay: 'My pay',
    signOut: 'Sign out',
    branch: (name) => `Branch: ${name}`,
    switchBranch: 'Switch branch',
    noBranch: 'No branch assigned',
    noBranchHint: 'Ask your clinic administrator to assign you to a branch.',
    notFound: 'Page not found',
    noAccess: 'No access',
    noAccessBody: (module) => `You don’t have access to ${isolate(module)}. Ask your clinic administrator.`,
    comingSoon: 'This part of Corvane isn’t available yet.',
    skipLink: 'Skip to main content',
    appName: 'Corvane',
  },
  ar: {
    rail: 'الأقسام',
    accountMenu: (name) => `${isolate(name)}، قائمة الحساب`,
    themes: ['فاتح', 'داكن', 'حسب النظام'],
    languages: ['English', 'العربية'],
    myPay: 'راتبي',
    signOut: 'تسجيل الخروج',
    branch: (name) => `الفرع: ${name}`,
    switchBranch: 'تبديل الفرع',
    noBranch: 'لا يوجد فرع مُسنَد إليك',
    noBranchHint: 'اطلب من مسؤول العيادة أن يُسنِد إليك فرعًا.',
    notFound: 'الصفحة غير موجودة',
    noAccess: 'لا تملك صلاحية',
    noAccessBody: (module) => `ليست لديك صلاحية الوصول إلى ${isolate(module)}. اطلب ذلك من مسؤول العيادة.`,
    comingSoon: 'هذا الجزء من كورفان غير متاح بعد.',
    skipLink: 'انتقل إلى المحتوى الرئيسي',
    appName: 'كورفان',
  },
};

/** The modules' labels, in the rail's order. */
export const MODULE_LABELS = {
  en: {
    home: 'Home', calendar: 'Calendar', patients: 'Patients', operations: 'Treatments', tasks: 'Tasks',
    finance: 'Finance', labs: 'Labs', messages: 'Messages', inbox: 'Inbox', inventory: 'Inventory', reports: 'Reports',
    attendance: 'Attendance', logs: 'Logs', settings: 'Settings', help: 'Help',
  },
  ar: {
    home: 'الرئيسية', calendar: 'التقويم', patients: 'المرضى', operations: 'العلاجات', tasks: 'المهام',
    finance: 'المالية', labs: 'المختبرات', messages: 'الرسائل', inbox: 'صندوق الوارد', inventory: 'المخزون',
    reports: 'التقارير', attendance: 'الحضور', logs: 'السجلات', settings: 'الإعدادات', help: 'المساعدة',
  },
};

/** The account menu's detail line: the group, and the branch when one is chosen, each in a direction isolate. */
export const accountDetail = (group, branch) => (branch ? `${isolate(group)} · ${isolate(branch)}` : group);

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
