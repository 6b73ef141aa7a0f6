// The demo clinic's users as its screens should show them, and the product's texts that name them, in both
// languages (dev-service/README.md). Written out by hand, not read from the client, so that a wrong table or text
// there shows up here. Shared by the browser and the desktop suites.
export const DEMO_PASSWORD = 'Demo#2026';

/** What the sign-in and two-step screens say in each language. */
export const SIGN_IN_TEXTS = {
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

const isolate = (text) => `\u2068${text}\u2069`;

export const SHELL_TEXTS = {
  en: {
    rail: 'Modules',
    accountMenu: (name) => `${isolate(name)}, account menu`,
    themes: ['Light', 'Dark', 'Match system'],
    languages: ['English', 'العربية'],
    notificationSettings: 'Notification settings',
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
    notificationSettings: 'إعدادات الإشعارات',
    myPay: 'راتبي',
    signOut: 'تسجيل الخروج',
    branch: (name) => `الفرع: ${name}`,
    switchBranch: 'تبديل الفرع',
    noBranch: 'لا يوجد فرع مُسنَد إليك',
    noBranchHint: 'اطلب من مسؤول العيادة أن يُسنِد إليك فرعًا.',
    notFound: 'الصفحة غير موجودة',
    noAccess: 'لا تملك صلاحية',
    noAccessBody: (module) => `ليست لديك صلاحية الوصول إلى ${isolate(module)}. اطلب ذلك من مسؤول العيادة.`,
    comingSoon: 'هذا الجزء من كورفين غير متاح بعد.',
    skipLink: 'انتقل إلى المحتوى الرئيسي',
    appName: 'كورفين',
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

/** The clinic's branches in the order users meet them, as each language names them (the first is chosen at first). */
export const BRANCH_NAMES = { en: ['Karrada', 'Al-Mansour'], ar: ['الكرادة', 'المنصور'] };

/** A demo role's own name and its group's as a session in the language shows them. */
export const namesIn = (role, language) =>
  language === 'ar' ? { name: role.nameAr, group: role.groupAr } : { name: role.name, group: role.group };

/** The account menu's detail line: the group, and the branch when one is chosen, each in a direction isolate. */
export const accountDetail = (group, branch) => (branch ? `${isolate(group)} · ${isolate(branch)}` : group);

// Each demo role with what it may open, worked out by hand from its group's permissions in the demo clinic. Home,
// Tasks and Help are open to everyone; the inbox never shows in the rail; Reports also needs the clinic to show the
// user analytics. `branches` is how many branches the user works in (the first, Karrada, is chosen at first).
export const DEMO_ROLES = [
  {
    identifier: 'owner', userId: 'user-owner', name: 'Layla Haddad', nameAr: 'ليلى حداد', group: 'Owners', groupAr: 'المالكون',
    branches: 2,
    modules: ['home', 'calendar', 'patients', 'operations', 'tasks', 'finance', 'labs', 'messages', 'inventory', 'reports',
      'attendance', 'logs', 'settings', 'help'],
  },
  {
    // Settings through the recall rules (adding patient reminders); analytics hidden by the clinic.
    identifier: 'reception', userId: 'user-reception', name: 'Omar Saleh', nameAr: 'عمر صالح', group: 'Reception',
    groupAr: 'الاستقبال', branches: 1,
    modules: ['home', 'calendar', 'patients', 'tasks', 'finance', 'messages', 'settings', 'help'],
  },
  {
    // Finance through the invoices they created; Settings through procedures and price lists.
    identifier: 'dentist', userId: 'user-dentist', name: 'Dr. Sara Kareem', nameAr: 'د. سارة كريم', group: 'Dentists',
    groupAr: 'أطباء الأسنان', branches: 2,
    modules: ['home', 'calendar', 'patients', 'operations', 'tasks', 'finance', 'labs', 'reports', 'settings', 'help'],
    twoStep: true,
  },
  {
    // Settings through the stock the assistant sees (the inventory storage settings).
    identifier: 'assistant', userId: 'user-assistant', name: 'Noor Jameel', nameAr: 'نور جميل', group: 'Assistants',
    groupAr: 'المساعدون', branches: 1,
    modules: ['home', 'calendar', 'patients', 'operations', 'tasks', 'labs', 'inventory', 'settings', 'help'],
  },
  {
    // Labs through expenses; Settings through salaries and pay set-up; no appointments.
    identifier: 'accountant', userId: 'user-accountant', name: 'Yousif Naji', nameAr: 'يوسف ناجي', group: 'Accounts',
    groupAr: 'الحسابات', branches: 2,
    modules: ['home', 'patients', 'tasks', 'finance', 'labs', 'reports', 'settings', 'help'],
  },
  {
    // Only what they created: the calendar and patients at the created-only level; no branch.
    identifier: 'trainee', userId: 'user-trainee', name: 'Rana Tariq', nameAr: 'رنا طارق', group: 'Trainees',
    groupAr: 'المتدربون', branches: 0,
    modules: ['home', 'calendar', 'patients', 'tasks', 'help'],
  },
];

/** Where the shell keeps a user's chosen branch. */
export const branchKey = (userId) => `corvane.branch.company-demo.${userId}`;
