// Facts about the keyboard and the page that every shortcut checks before acting.

const APPLE_DEVICES = /Mac|iPhone|iPad|iPod/;

/** Apple systems use Command where others use Control. */
export function isApplePlatform(userAgent: string = navigator.userAgent): boolean {
  return APPLE_DEVICES.test(userAgent);
}

/** True while a dialog or an alert dialog is open anywhere on the page. */
export function isDialogOpen(root: ParentNode = document): boolean {
  return root.querySelector('[role="dialog"], [role="alertdialog"], dialog[open]') !== null;
}

const TYPING_ROLES = new Set(['textbox', 'combobox', 'searchbox', 'spinbutton']);

/** True when keys typed at the target are text: a field, a text area, a select, editable content or a text box. */
export function isTypingTarget(target: EventTarget | null): boolean {
  if (!(target instanceof Element)) return false;
  if (target instanceof HTMLTextAreaElement || target instanceof HTMLSelectElement) return true;
  if (target instanceof HTMLInputElement) {
    return !['button', 'checkbox', 'radio', 'submit', 'reset', 'range', 'color', 'file', 'image'].includes(target.type);
  }
  if (target instanceof HTMLElement && target.isContentEditable) return true;
  const role = target.getAttribute('role');
  return role !== null && TYPING_ROLES.has(role);
}
