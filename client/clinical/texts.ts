// The clinical module's texts, loaded with the screens that show the chart.
import type { ModuleTexts } from '../foundation/i18n/catalogues';
import chartAr from './chart/messages.ar.json';
import chartEn from './chart/messages.en.json';
import canalsAr from './chart/canals/messages.ar.json';
import canalsEn from './chart/canals/messages.en.json';
import notesAr from './chart/notes/messages.ar.json';
import notesEn from './chart/notes/messages.en.json';

const clinicalTexts: ModuleTexts = {
  en: [chartEn, notesEn, canalsEn],
  ar: [chartAr, notesAr, canalsAr],
};

export default clinicalTexts;
