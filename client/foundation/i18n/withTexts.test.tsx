import { act, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { addModuleTexts, currentCatalogues, type ModuleTexts } from './catalogues';
import { I18nProvider } from './I18nProvider';
import { useLocale } from './useLocale';
import { withTexts } from './withTexts';

// A namespace no module of the app has filled yet.
const TASK_TEXTS: ModuleTexts = {
  en: [{ tasks: { title: 'Tasks for {name}' } }],
  ar: [{ tasks: { title: 'مهام {name}' } }],
};

function Title() {
  const { t } = useLocale();
  return <h1>{t('tasks.title', { name: 'Rana' })}</h1>;
}

describe('module texts', () => {
  it('reach a page already on screen once the screen that brings them has loaded', async () => {
    render(
      <I18nProvider locale="en">
        <Title />
      </I18nProvider>,
    );
    expect(screen.getByRole('heading').textContent).toBe('tasks.title');

    const load = withTexts(async () => 'the screen', async () => ({ default: TASK_TEXTS }));
    let code = '';
    await act(async () => {
      code = await load();
    });

    expect(code).toBe('the screen');
    expect(screen.getByRole('heading').textContent).toBe('Tasks for \u2068Rana\u2069');
    expect(currentCatalogues().ar).toMatchObject({ tasks: { title: 'مهام {name}' } });
    const again = currentCatalogues();
    addModuleTexts(TASK_TEXTS);
    expect(currentCatalogues()).toBe(again);
  });

  it('refuses texts that define a key again and keeps the catalogue as it was', () => {
    const before = currentCatalogues();
    expect(() => addModuleTexts({ en: [{ common: { retry: 'Retry' } }], ar: [] })).toThrow('The catalogue defines "common.retry" twice');
    expect(currentCatalogues()).toBe(before);
  });

  it('fails the screen when its texts cannot load, adding nothing', async () => {
    const before = currentCatalogues();
    const load = withTexts(async () => 'the screen', () => Promise.reject(new Error('chunk failed')));
    await expect(load()).rejects.toThrow('chunk failed');
    expect(currentCatalogues()).toBe(before);
  });
});
