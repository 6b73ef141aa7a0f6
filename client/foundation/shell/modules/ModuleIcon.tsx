import type { ModuleId } from './modules';

// Line icons of the modules, drawn on a 24-unit grid in the current text colour. Decorative: the module's label is
// always given beside them or as the control's accessible name.
const PATHS: Readonly<Record<ModuleId, string>> = {
  home: 'M3 11 12 4l9 7v9a1 1 0 0 1-1 1h-5v-6H9v6H4a1 1 0 0 1-1-1Z',
  calendar: 'M4 6h16v14H4Z M4 10h16 M8 3v4 M16 3v4',
  patients: 'M12 12a4 4 0 1 0 0-8 4 4 0 0 0 0 8Z M4 21a8 8 0 0 1 16 0',
  operations:
    'M7.5 3C5.3 3 4 4.7 4 7.2c0 2.6 1.1 4 1.7 6.9.5 2.6 1 6.9 2.6 6.9 1.7 0 1.6-4.6 3.7-4.6s2 4.6 3.7 4.6c1.6 0 2.1-4.3 2.6-6.9.6-2.9 1.7-4.3 1.7-6.9C20 4.7 18.7 3 16.5 3c-1.9 0-2.8 1.1-4.5 1.1S9.4 3 7.5 3Z',
  tasks: 'M10 6h10 M10 12h10 M10 18h10 M4 6l1.5 1.5L8 5 M4 12l1.5 1.5L8 11 M4 18l1.5 1.5L8 17',
  finance: 'M3 7h18v10H3Z M12 14.5a2.5 2.5 0 1 0 0-5 2.5 2.5 0 0 0 0 5Z M6.5 10v4 M17.5 10v4',
  labs: 'M9 3h6 M10 3v6l-5.5 9.5A1.7 1.7 0 0 0 6 21h12a1.7 1.7 0 0 0 1.5-2.5L14 9V3 M7 15h10',
  messages: 'M4 5h16v11H9l-5 4Z M8 9h8 M8 12h5',
  inbox: 'M3 13l3-8h12l3 8v6H3Z M3 13h5l1 3h6l1-3h5',
  inventory: 'M3 7l9-4 9 4v10l-9 4-9-4Z M3 7l9 4 9-4 M12 11v10',
  reports: 'M4 20h16 M7 17v-6 M12 17V6 M17 17V9',
  attendance: 'M12 21a9 9 0 1 0 0-18 9 9 0 0 0 0 18Z M12 7v5l3 2',
  logs: 'M6 3h9l4 4v14H6Z M14 3v5h5 M9 12h7 M9 16h7',
  settings: 'M4 7h9 M17 7h3 M4 17h3 M11 17h9 M15 5v4 M9 15v4',
  help: 'M12 21a9 9 0 1 0 0-18 9 9 0 0 0 0 18Z M9.5 9.5a2.5 2.5 0 1 1 3.4 2.3c-.6.3-.9.9-.9 1.5v.7 M12 17.2v.1',
};

export function ModuleIcon({ module, size = 22 }: { readonly module: ModuleId; readonly size?: number }) {
  return (
    <svg
      className="module-icon"
      width={size}
      height={size}
      viewBox="0 0 24 24"
      aria-hidden="true"
      focusable="false"
      fill="none"
      stroke="currentColor"
      strokeWidth="1.8"
      strokeLinecap="round"
      strokeLinejoin="round"
    >
      <path d={PATHS[module]} />
    </svg>
  );
}
