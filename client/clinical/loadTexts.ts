import type { TextsLoader } from '../foundation/i18n/withTexts';

/** The clinical module's texts, for any screen that shows the chart or the tooth panels. */
export const loadClinicalTexts: TextsLoader = () => import('./texts');
