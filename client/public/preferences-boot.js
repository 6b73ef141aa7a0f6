// Runs in the head before the style sheets and before any module, so the first paint already has the stored
// language, its direction and the theme. The React side applies the same rules from then on.
(function () {
  var root = document.documentElement;
  var record = {};
  try {
    var parsed = JSON.parse(window.localStorage.getItem('corvane.preferences') || 'null');
    if (parsed && typeof parsed === 'object' && !Array.isArray(parsed)) record = parsed;
  } catch (ignored) {
    // Unreadable or unreachable: the defaults below.
  }

  var locale = record.locale;
  if (locale !== 'en' && locale !== 'ar') {
    var browser = String(navigator.language || '').split(/[-_]/)[0].toLowerCase();
    locale = browser === 'ar' ? 'ar' : 'en';
  }

  var theme = record.theme;
  if (theme !== 'light' && theme !== 'dark') {
    var dark = typeof window.matchMedia === 'function' && window.matchMedia('(prefers-color-scheme: dark)').matches;
    theme = dark ? 'dark' : 'light';
  }

  root.lang = locale;
  root.dir = locale === 'ar' ? 'rtl' : 'ltr';
  root.setAttribute('data-theme', theme);
})();
