// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { isApplePlatform, isDialogOpen, isTypingTarget } from './keyboardContext';

afterEach(() => {
  document.body.innerHTML = '';
});

describe('keyboard context', () => {
  it.each([
    ['Mozilla/5.0 (Macintosh; Intel Mac OS X 14_5) AppleWebKit/605.1.15', true],
    ['Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X)', true],
    ['Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)', false],
    ['Mozilla/5.0 (Windows NT 10.0; Win64; x64)', false],
  ])('%s is Apple: %s', (userAgent, expected) => {
    expect(isApplePlatform(userAgent)).toBe(expected);
  });

  it('sees open dialogs of every kind', () => {
    expect(isDialogOpen()).toBe(false);
    document.body.innerHTML = '<div role="alertdialog"></div>';
    expect(isDialogOpen()).toBe(true);
    document.body.innerHTML = '<dialog></dialog>';
    expect(isDialogOpen()).toBe(false);
    document.body.innerHTML = '<dialog open></dialog>';
    expect(isDialogOpen()).toBe(true);
  });

  it.each([
    ['<input>', true],
    ['<input type="search">', true],
    ['<input type="checkbox">', false],
    ['<textarea></textarea>', true],
    ['<select></select>', true],
    ['<div contenteditable="true"></div>', true],
    ['<div role="combobox"></div>', true],
    ['<button></button>', false],
    ['<a href="/x">x</a>', false],
  ])('%s takes typing: %s', (html, expected) => {
    document.body.innerHTML = html;
    const element = document.body.firstElementChild;
    // jsdom does not compute isContentEditable from the attribute.
    if (element instanceof HTMLElement && element.getAttribute('contenteditable') === 'true') {
      Object.defineProperty(element, 'isContentEditable', { value: true });
    }
    expect(isTypingTarget(element)).toBe(expected);
  });
});
