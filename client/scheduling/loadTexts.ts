import type { TextsLoader } from '../foundation/i18n/withTexts';

/** The scheduling module's texts, for its screens and for any screen that shows its pieces. */
export const loadSchedulingTexts: TextsLoader = () => import('./texts');
