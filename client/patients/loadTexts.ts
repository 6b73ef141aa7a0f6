import type { TextsLoader } from '../foundation/i18n/withTexts';

/** The patients module's texts, for its screens and for any screen that shows its pieces, such as the patient picker. */
export const loadPatientTexts: TextsLoader = () => import('./texts');
