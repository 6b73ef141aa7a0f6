// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { saveFile } from './saveFile';

class ObjectAddresses extends URL {
  static override createObjectURL = vi.fn((_: Blob) => 'blob:app/1');
  static override revokeObjectURL = vi.fn((_: string) => undefined);
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.stubGlobal('URL', ObjectAddresses);
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe('saveFile', () => {
  it('clicks a hidden download link to an object address, then releases the address 30 s later', () => {
    const content = new Blob(['a,b\n1,2\n'], { type: 'text/csv' });
    const clicked: { href: string; download: string; hidden: HTMLElement['hidden']; inDocument: boolean }[] = [];
    const onClick = (event: MouseEvent) => {
      const link = event.target as HTMLAnchorElement;
      clicked.push({ href: link.href, download: link.download, hidden: link.hidden, inDocument: link.isConnected });
      // jsdom cannot follow the link; the engine takes it as a download.
      event.preventDefault();
    };
    document.addEventListener('click', onClick);
    try {
      saveFile(content, 'patients 2026-12.csv');
    } finally {
      document.removeEventListener('click', onClick);
    }

    expect(ObjectAddresses.createObjectURL).toHaveBeenCalledWith(content);
    expect(clicked).toEqual([{ href: 'blob:app/1', download: 'patients 2026-12.csv', hidden: true, inDocument: true }]);
    expect(document.querySelector('a')).toBeNull();
    vi.advanceTimersByTime(29_999);
    expect(ObjectAddresses.revokeObjectURL).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(ObjectAddresses.revokeObjectURL).toHaveBeenCalledWith('blob:app/1');
  });
});
