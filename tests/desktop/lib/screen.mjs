// The app's screens as the user meets them in the host window: fields by their label, buttons and texts by what
// they say, typing and clicks through WebDriver's own input.
import { waitFor } from './x11.mjs';

// Runs in the page: the visible element of that kind and name, or null. A text is matched on the innermost element
// that says exactly it; a labelled element by its aria-label; a menu item by what it says, check marks left out.
const FIND = `
  const [kind, name] = arguments;
  const text = (element) => element.textContent.replace(/\\s+/g, ' ').trim();
  const ownText = (element) => {
    const copy = element.cloneNode(true);
    for (const hidden of copy.querySelectorAll('[aria-hidden="true"]')) hidden.remove();
    return text(copy);
  };
  const visible = (element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
  const all = (selector) => Array.from(document.querySelectorAll(selector)).filter(visible);
  if (kind === 'field') {
    return all('label').find((label) => text(label) === name)?.control ?? null;
  }
  if (kind === 'button') return all('button').find((button) => text(button) === name) ?? null;
  if (kind === 'labelled') return all('[aria-label]').find((element) => element.getAttribute('aria-label') === name) ?? null;
  if (kind === 'menuitem') {
    return all('[role="menuitem"], [role="menuitemradio"]').find((item) => ownText(item) === name) ?? null;
  }
  if (kind === 'heading') return all('h1, h2, h3, h4, h5, h6, [role="heading"]').find((heading) => text(heading) === name) ?? null;
  return all('body *').find((element) => text(element) === name && !Array.from(element.children).some((child) => text(child) === name)) ?? null;
`;

export class Screen {
  constructor(host) {
    this.host = host;
  }

  find(kind, name) {
    return this.host.run(FIND, [kind, name]);
  }

  async path() {
    return new URL(await this.host.url()).pathname;
  }

  // The element once it shows; fails with the address and what the window shows instead.
  async waitFor(kind, name, ms = 20000) {
    const element = await waitFor(() => this.find(kind, name), ms);
    if (element) return element;
    const shown = await this.host.run('return document.body.innerText').catch((error) => `(unreadable: ${error.message})`);
    throw new Error(`no ${kind} ${JSON.stringify(name)} within ${ms} ms at ${await this.host.url()}; the window shows:\n${shown}`);
  }

  async fill(label, value) {
    const field = await this.waitFor('field', label);
    await this.host.session.clear(field);
    await this.host.session.type(field, value);
  }

  async press(name) {
    await this.click('button', name);
  }

  async click(kind, name) {
    await this.host.session.click(await this.waitFor(kind, name));
  }

  // What the page says there, or null when nothing matches the selector.
  textOf(selector) {
    return this.host.run('return document.querySelector(arguments[0])?.textContent ?? null', [selector]);
  }
}
