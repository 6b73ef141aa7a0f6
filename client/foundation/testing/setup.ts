// For every client test, in Node or in a document.
import { addModuleTexts, type ModuleTexts } from '../i18n/catalogues';

// Screens load their module's texts with their code; a test renders pieces straight away, so every module's texts
// are in the catalogue from the start.
const moduleTexts = import.meta.glob<ModuleTexts>('../../*/texts.ts', { eager: true, import: 'default' });
for (const texts of Object.values(moduleTexts)) addModuleTexts(texts);
