// For every client test, in Node or in a document.
import signedInTexts from '../app/signedInTexts';
import { addModuleTexts, type ModuleTexts } from '../i18n/catalogues';

// Screens load their module's texts with their code, and the signed-in area the shell's; a test renders pieces
// straight away, so all of these texts are in the catalogue from the start.
addModuleTexts(signedInTexts);
const moduleTexts = import.meta.glob<ModuleTexts>('../../*/texts.ts', { eager: true, import: 'default' });
for (const texts of Object.values(moduleTexts)) addModuleTexts(texts);
