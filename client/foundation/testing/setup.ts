import { cleanup } from '@testing-library/react';
import { afterEach } from 'vitest';
import { addModuleTexts, type ModuleTexts } from '../i18n/catalogues';

// Each test renders into a fresh document.
afterEach(() => cleanup());

// jsdom lays nothing out: the router's scroll reset after a navigation has nothing to scroll.
window.scrollTo = () => undefined;

// Screens load their module's texts with their code; a test renders pieces straight away, so every module's texts
// are in the catalogue from the start.
const moduleTexts = import.meta.glob<ModuleTexts>('../../*/texts.ts', { eager: true, import: 'default' });
for (const texts of Object.values(moduleTexts)) addModuleTexts(texts);
