import { fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { GalleryPage } from './GalleryPage';

class NoResizeObserver {
  observe() {}
  unobserve() {}
  disconnect() {}
}

beforeEach(() => vi.stubGlobal('ResizeObserver', NoResizeObserver));
afterEach(() => vi.unstubAllGlobals());

describe('field gallery', () => {
  it('shows every section and switches the whole page between English left to right and Arabic right to left', () => {
    render(<GalleryPage />);
    for (const title of ['Number fields', 'Money fields', 'Date fields']) {
      expect(screen.getByRole('heading', { name: title })).toBeTruthy();
    }
    expect(document.documentElement.dir).toBe('ltr');
    expect(screen.getByRole('textbox', { name: 'Visit date' })).toBeTruthy();

    fireEvent.click(screen.getByRole('radio', { name: 'العربية' }));
    expect(document.documentElement.dir).toBe('rtl');
    expect(document.documentElement.lang).toBe('ar');
    expect(screen.getByRole('textbox', { name: 'تاريخ الزيارة' })).toBeTruthy();
    expect(screen.getAllByRole('button', { name: 'اختر تاريخًا' }).length).toBeGreaterThan(0);
  });
});
