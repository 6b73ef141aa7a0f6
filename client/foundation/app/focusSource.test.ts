// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { trackFocusSource } from './focusSource';

describe('focus source tracking', () => {
  let stop: (() => void) | undefined;
  afterEach(() => stop?.());

  const source = () => document.documentElement.dataset['focusSource'];
  const press = (init: KeyboardEventInit) => document.dispatchEvent(new KeyboardEvent('keydown', { bubbles: true, ...init }));
  const point = () => document.body.dispatchEvent(new Event('pointerdown', { bubbles: true }));

  it('starts with the keyboard and switches to the pointer on a press', () => {
    stop = trackFocusSource(document);
    expect(source()).toBe('keyboard');
    point();
    expect(source()).toBe('pointer');
  });

  it.each<[KeyboardEventInit, string]>([
    [{ key: 'Tab' }, 'keyboard'],
    [{ key: 'a' }, 'keyboard'],
    [{ key: 'Shift' }, 'pointer'],
    [{ key: 'AltGraph' }, 'pointer'],
    [{ key: 'CapsLock' }, 'pointer'],
    [{ key: 'c', ctrlKey: true }, 'pointer'],
    [{ key: 'k', metaKey: true }, 'pointer'],
    [{ key: 'x', altKey: true }, 'pointer'],
  ])('after a pointer press, the key %j leaves it at %s', (init, expected) => {
    stop = trackFocusSource(document);
    point();
    press(init);
    expect(source()).toBe(expected);
  });
});
